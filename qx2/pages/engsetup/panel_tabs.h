// The Panel folder's tab bar that every panel Engineering Setup page
// carries beside the Engineering Setup folder column.
#pragma once

#include "qx2/objects/objects.h"

// Tabs 1 "Config" 7321.0, 2 "Xpt Assign" 7322.0, 3 "Aux Assign" 7323.0,
// 4 "Prefs/\nUtility" 7324.0, 5 "Device\nInterface" 7325.0, 6 "Operation"
// 7326.0, 7 "Mainte-\n nance" 7327.0; no commands.
extern const TabDef hf_engsetup_panel[];
