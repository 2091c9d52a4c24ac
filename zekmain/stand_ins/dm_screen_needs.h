// Stand-ins for what the DM screen reads from parts of the editor that are
// not built yet (dm_screen_needs.cc): whether a key code sits on a key of the
// editing keyboard (the key-assignment console's).
#pragma once

#include "zekmain/edit_console/dm_cons.h"

#include <cstdint>

// 1 when the key code is assigned to a key (any layer) of the connected
// editing keyboard in the settings in force.
int chk_asn_key_set_keycode(uint16_t keycode);
