// Least forms of the screen and key-console services that the edit model,
// the auto execution and device control call and that their own consoles
// will provide. The console actions among them note their calls
// (stand_in_note) so that tests can follow them.
#pragma once

#include <cstdint>

#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"

// User bits written in the note: a row "UB" and 8 hexadecimal digits.
// 1 with the bits in *out when present, else 0.
int keycode_note_get_ub(const DM_DATA *dm, uint32_t *out);
// With butt editing off, in-point statuses 5 become 4 again.
void butt_edit_stat_cnvt(DM_DATA *dm);
// Notes the call.
void butt_edit_stat_clear(const uint32_t *ids, uint16_t keycode);
// Notes the call and stores the LAST X set (last_x_buf_store).
void ms_last_x_buf_store();
// Notes the call; -1 (no master/sub source to synchronise).
int sync_tc_ms(DM_DATA *dm, uint32_t id, uint32_t flags);
// In-point statuses 4 become 1; notes the call.
void auto_time_track(DM_DATA *dm, DC_DATA *dc);
// Notes the call and runs the decision check (option 7) into the current DC.
void time_track_trim(DM_DATA *dm);
// The device's current position (digit bits of its packed timecode): 1 when
// known, else 0.
int tt_get_dev_pos(uint32_t id, TCPOS *out);
// Clip-record source of the clip-record settings (62-69), else 78.
uint32_t fm_clip_get_rec_src_id();
// Key-event region of the DC (0 M/E1 .. 3 P/P) to the panel's region
// (0 P/P, 1-3 M/E1-M/E3); 255 for any other index.
uint8_t key_evt_cnv_pnl_rgn(uint32_t rgn);
// Low 8 bits of the mixer channel map in reversed order (bit i to bit 7 - i).
uint8_t mx_evt_cnv_trans_ch(uint16_t map);
// The EDL store record: its DM is the edit being executed.
struct EDIT_STR_DATA {
    DM_DATA *dm;
    uint8_t type; // store type, DM_STR_TYPE_*
};
// Store types of the edit-string record.
enum : uint8_t {
    DM_STR_TYPE_NO_REC = 0,
    DM_STR_TYPE_REC = 1,
    DM_STR_TYPE_BKGD_REC = 2,
    DM_STR_TYPE_BKGD = 3,
    DM_STR_TYPE_AUTO_REC = 4,
};
// The record points at the current DM until a console points it elsewhere
// (the auto record console at the temporary record); null points it back.
EDIT_STR_DATA *edl_get_edit_str_data();
void edl_set_edit_str_dm(DM_DATA *dm);
// Clears the running-time value (no redraw).
void disp_dm_running_time_init();
