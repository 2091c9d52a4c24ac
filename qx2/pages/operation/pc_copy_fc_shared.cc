// The Copy/Swap menu's tab bar and the state its pages share.
#include "qx2/pages/operation/pc_copy_fc_shared.h"

#include "qx2/objects/hfvf.h"

ColumnDef vf_copy[] = {
    {1, "Copy/Swap", 0x31110000, nullptr},
    {2, "Copy", 0x31210000, nullptr},
    {0, nullptr, 0, nullptr},
};

int CopyMax = 0;
int Undo = 0;

namespace {
// The tab bar's rule (the "Copy" entry only on the switcher types with
// format converters) knows the table from program start on.
[[maybe_unused]] const int kCopyTabRegistered = VF_RegisterTable("vf_copy", vf_copy);
} // namespace
