// The File menu's frame tables used by the macro editor pages.
#include "qx2/pages/macro/macro_file_menu.h"

ColumnDef vf_file[] = {
    {1, "Setup, Init,\nVKMem", 0x71110000, nullptr},
    {2, "Effect", 0x71210000, nullptr},
    {3, "Snapshot", 0x71310000, nullptr},
    {4, "Shotbox,\nMacro", 0x71410000, nullptr},
    {5, "Frame Mem", 0x71510000, nullptr},
    {0, nullptr, 0, nullptr},
};

TabDef hf_file_shotbox[] = {
    {1, "Shotbox", 0x71410000, {}},
    {2, "Macro", 0x71420000, {}},
    {0, nullptr, 0, {}},
};
