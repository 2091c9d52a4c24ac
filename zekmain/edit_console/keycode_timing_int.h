// Inner steps of the timing part of the DM console: timecode entry and
// marks, butt edit, fit and speed fit, master/sub sync and the time-track
// arithmetic. Shared by those files and read by their tests.
#pragma once

#include <cstdint>

#include "zekmain/edit_console/dm_cons.h"

struct _SCRPAD_DATA;

// ---- timecode entry --------------------------------------------------------
// SetFocus values.
enum : uint8_t { SET_FOCUS_NONE = 0, SET_FOCUS_IN = 1, SET_FOCUS_OUT = 2, SET_FOCUS_DUR = 3 };

// The value a pad entry gives the IN (which 0) or OUT (1) of id: 0 with the
// position, field and status (0 for a clear), -1 for an invalid entry.
int keycode_make_set_data(DM_DATA *dm, int which, LOGID id, const _SCRPAD_DATA *pad, TCPOS *pos, uint8_t *fld,
                          uint8_t *stat);
// 1 when the IN of id may be cleared, 0 when the edit uses it as an AUX, KF,
// VQE, FM or colour source.
int keycode_chk_set_data(const DM_DATA *dm, LOGID id);
// The speed the pad gives: 0 with the data, -1 when out of range.
int keycode_make_set_speed(DMCDATA *out);

// ---- butt edit -------------------------------------------------------------
// Targets of a butt edit for run kind `edit` (2 player preview, 3 recorder
// preview, others all): ids whose IN is taken from the device and ids whose
// pending IN is confirmed.
void set_butt_edt_trgt(DM_DATA *dm, int edit, uint32_t *take, uint32_t *confirm);
// IN statuses `from` become `to` in the DM, or in the new-page DM when the DM
// is a recalled edit; 1 when any changed.
int cnv_butt_edit_stat(uint8_t from, uint8_t to);
int cnv_butt_edit_dm_stat(DM_DATA *dm, uint8_t from, uint8_t to);

// ---- fit -------------------------------------------------------------------
// Fit source kind of id: 0 recorder, 1 from and 2 to source (not for CUT or
// MAN), 3 other.
int tc_data_fit_get_edit_src(const DM_DATA *dm, LOGID id);
void tc_fit_make_dm_data(DC_TIME *rec, DM_DATA *dm, LOGID id);
// The current record of id and the records A and B whose durations add up to
// its new one; 0, or -1 when the effect leaves the source no duration.
int tc_fit_get_dm_data(DM_DATA *dm, const DC_DATA *dc, LOGID id, int kind, DC_TIME *cur, DC_TIME *a, DC_TIME *b);
// 0 when a fitted duration may be stored, -1 when it is negative or a zero
// duration of the recorder (kind 0).
int tc_fit_judge_dur(int32_t dur, int kind);
// 1 when the fitted item (which 0 IN, 1 OUT, 2 duration) differs from old.
int tc_fit_judge_last_x(const DC_TIME *rec, int32_t old_value, int which);
void tc_fit_set_dm_data(DM_DATA *dm, LOGID id, const DC_TIME *rec, int which, int in_first);
// The duration a speed fit fills: the pad, else the recorder's share; -1 none.
int32_t tc_get_base_dur_fit_speed(DM_DATA *dm, LOGID id);
int32_t tc_get_base_dur_fit_speed_rec(DM_DATA *dm, LOGID id, int32_t rec_dur);
int32_t tc_get_base_dur_fit_speed_scr(DM_DATA *dm);
int32_t tc_speed_fit_calc(int32_t base, int32_t src_dur, int32_t unit);

// ---- master/sub sync -------------------------------------------------------
typedef struct _MS_CTRL_DATA {
    uint8_t exec_f;
    uint8_t pop_clr_f;
    DM_DATA lst_x_str_dm;
    DM_DATA pre_dm;
    MSDATA pre_ms;
} MS_CTRL_DATA;
MS_CTRL_DATA *ms_ctrl_get_data();
// The set of sync-time targets (writable for the sync-time dialog).
uint32_t *ms_ctrl_get_sync_trgt_src();
// The sync time of id (ids 0-12 by their port), field count 0 of the system
// type when it has none.
void sync_get_sync_time(LOGID id, TCPOS *out);
// The offset of ref's IN from its sync time; field count 0x80000000 when ref
// has no IN. 0, or -1 on a failed conversion.
int sync_calc_trim(const DM_DATA *dm, LOGID ref, TCDUR *offset);
// Sets the INs of the targets from the offset (plus the transition for the
// to source `to`); 0, or -1 when any target failed.
int sync_dm_set_tc(DM_DATA *w, const uint32_t *targets, const TCDUR *offset, LOGID to, const TCDUR *trans);
void sync_dm_clr_tc(DM_DATA *w, const uint32_t *targets);
// 1 when a key left the master/sub step (mode 31, step 29 or 30).
int tc_sync_chk_dlg(int dlg_mode, int dlg_step);
// 1 when the transition of dm differs from that of pre.
int tc_sync_chk_dm_data(const DM_DATA *dm, const DM_DATA *pre);
void ms_make_sync_cursor(const DM_DATA *dm);
void keycode_set_master_sub_data(DM_DATA *dm, LOGID id, uint8_t value);
void keycode_set_enbl_dsbl_data(DM_DATA *dm, LOGID id);

// ---- time track ------------------------------------------------------------
extern uint8_t Att_Store_Type_Rec;
// The speed of a source: its DMC speed when valid, else 1000.
int32_t tt_speed_of(const DM_DATA *dm, LOGID id);
// 1 when id takes part in the automatic time track.
int att_chk_id(LOGID id);
void att_set_new_page_inpos(DM_DATA *dm, LOGID id, const TCPOS *pos, uint8_t fld);
