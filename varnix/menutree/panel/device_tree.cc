// The menu tables under "Device".
#include "varnix/menutree/panel/panel_tree.h"

const CmdString_t Device_tbl[] = {{nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0}};
