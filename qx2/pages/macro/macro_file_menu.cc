// The File menu's frame tables used by the macro editor pages.
#include "qx2/pages/macro/macro_file_menu.h"

// The File groups' own pages are not in this menu's page table yet: their
// rows lead nowhere (page 0) until they are; the row of the group shown
// takes the page shown.
ColumnDef vf_file[] = {
    {1, "Setup, Init,\nVKMem", 0, nullptr},
    {2, "Effect", 0, nullptr},
    {3, "Snapshot", 0, nullptr},
    {4, "Shotbox,\nMacro", 0, nullptr},
    {5, "Frame Mem", 0, nullptr},
    {0, nullptr, 0, nullptr},
};

TabDef hf_file_shotbox[] = {
    {1, "Shotbox", 0, {}},
    {2, "Macro", 0, {}},
    {0, nullptr, 0, {}},
};
