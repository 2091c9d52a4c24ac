// The page table: the Home page in minimal form (the base frame and one
// lamp button for the memory-card auto scan setting of the operation setup
// data), the Frame Memory status and recall pages and the engineering
// service page of the runtime.
#include "qx2/framemem/pc_fm2.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/diag/debug_page.h"
#include "qx2/runtime/page.h"

namespace {

const ButtonDef bt_home[] = {
    {1, "USB\nScan", nullptr, 1, 175, 105, 259, 170, nullptr, nullptr, nullptr,
     {"Info@Operation Setup Data@Usb Auto Scan"}, 0, 0},
    {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0},
};

} // namespace

PageTable PageTableRows[] = {
    {0x00110000, {"Home", "Top Menu List"}, {{OBJ_BA, &base_main, 0}, {OBJ_BT, bt_home, 0}}, 0},
    PageRow_Fmem2Status,
    PageRow_Fmem2StillRecall,
    PageRow_Fmem2ClipRecall,
    PageRow_Debug,
    {0xFFFFFFFF, {}, {}, 0},
};
