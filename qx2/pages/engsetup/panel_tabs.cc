// The Panel folder's tab bar.
#include "qx2/pages/engsetup/panel_tabs.h"

// Lists the Panel folder's seven numbered tabs, each with its page number, ended by the entry
// numbered -1.
const TabDef hf_engsetup_panel[] = {
    {1, "Config", 0x73210000, {}},
    {2, "Xpt Assign", 0x73220000, {}},
    {3, "Aux Assign", 0x73230000, {}},
    {4, "Prefs/\nUtility", 0x73240000, {}},
    {5, "Device\nInterface", 0x73250000, {}},
    {6, "Operation", 0x73260000, {}},
    {7, "Mainte-\n nance", 0x73270000, {}},
    {-1, nullptr, 0, {}},
};
