// Least forms of the screen and key-console services that the edit model,
// the auto execution and device control call and that their own consoles
// will provide. The console actions among them note their calls
// (stand_in_note) so that tests can follow them.
#pragma once

#include <cstdint>

#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/dm_cons.h" // EDIT_STR_DATA

// User bits written in the note: a row "UB" and 8 hexadecimal digits.
// 1 with the bits in *out when present, else 0.
int keycode_note_get_ub(const DM_DATA *dm, uint32_t *out);
// With butt editing off, in-point statuses 5 become 4 again.
// Notes the call.
// Notes the call and stores the LAST X set (last_x_buf_store).
// Notes the call; -1 (no master/sub source to synchronise).
// In-point statuses 4 become 1; notes the call.
// Notes the call and runs the decision check (option 7) into the current DC.
// The device's current position (digit bits of its packed timecode): 1 when
// known, else 0.
// Clip-record source of the clip-record settings (62-69), else 78.
uint32_t fm_clip_get_rec_src_id();
// Key-event region of the DC (0 M/E1 .. 3 P/P) to the panel's region
// (0 P/P, 1-3 M/E1-M/E3); 255 for any other index.
uint8_t key_evt_cnv_pnl_rgn(uint32_t rgn);
// Low 8 bits of the mixer channel map in reversed order (bit i to bit 7 - i).
uint8_t mx_evt_cnv_trans_ch(uint16_t map);
// Clears the running-time value (no redraw).
void disp_dm_running_time_init();
