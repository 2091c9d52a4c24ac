// The tab bar of the key-frame menu, shown by every key-frame page.
#include "qx2/pages/keyframe/keyframe.h"

const TabDef hf_kf[] = {
    {1, "Time Line", 0x61110000, {}},
    {3, "Path", 0x61130000, {}},
    {4, "VQE User\nPGM", 0x61140000, {}},
    {5, "Timeline\nAssign", 0x61150000, {}},
    {7, "Region\nSelect", 0x61170000, {}},
    {0, nullptr, 0, {}},
};
