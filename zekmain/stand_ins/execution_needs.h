// Stand-ins for the key-console services that the edit model, the auto
// execution and device control call and that their own consoles will provide
// (execution_needs.cc): the
// key-event and mixer-event dialogs.
#pragma once

#include <cstdint>

#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/dm_cons.h" // EDIT_STR_DATA

#include "zekmain/edit_console/keycode_note.h" // keycode_note_get_ub
#include "zekmain/frec_console/frec_console.h" // fm_clip_get_rec_src_id
// Key-event region of the DC (0 M/E1 .. 3 P/P) to the panel's region
// (0 P/P, 1-3 M/E1-M/E3); 255 for any other index.
uint8_t key_evt_cnv_pnl_rgn(uint32_t rgn);
// Low 8 bits of the mixer channel map in reversed order (bit i to bit 7 - i).
uint8_t mx_evt_cnv_trans_ch(uint16_t map);
