// The File menu's frame tables.
#include "qx2/pages/file/file_menu.h"

// Each group leads to its first kind's page; a group whose pages are not
// in the page table yet is refused by the page manager with its log line.
ColumnDef vf_file[] = {
    {1, "Setup, Init,\nVKMem", 0x71110000, nullptr},
    {2, "Effect", 0x71210000, nullptr},
    {3, "Snapshot", 0x71310000, nullptr},
    {4, "Shotbox,\nMacro", 0x71410000, nullptr},
    {5, "Frame Mem", 0x71510000, nullptr},
    {6, "All,\nExternal File", 0x71610000, nullptr},
    {7, "Configure", 0x71710000, nullptr},
    {0, nullptr, 0, nullptr},
};

TabDef hf_file_shotbox[] = {
    {1, "Shotbox", 0x71410000, {}},
    {2, "Macro", 0x71420000, {}},
    {3, "Macro\nAttachment", 0x71430000, {}},
    {4, "Menu Macro", 0x71440000, {}},
    {0, nullptr, 0, {}},
};
