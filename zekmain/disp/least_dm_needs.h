// Small forms of what the DM screen reads from parts of the editor that are
// not built yet: whether a key code sits on a key of the editing keyboard
// and the GPI event list's redraw decision.
#pragma once

#include "zekmain/edit_console/dm_cons.h"

#include <cstdint>

// The running background recording's edit number (bkgd_rec_console.h).
uint16_t bkgd_rec_get_edtnum();
// 1 when the key code is assigned to a key (any layer) of the connected
// editing keyboard in the settings in force.
int chk_asn_key_set_keycode(uint16_t keycode);
// GPI event list: with force the scroll area's base part is marked. Returns 1.
int disp_gpi_scroll_area(int force, int port, int event, int unused);
