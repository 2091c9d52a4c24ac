// Switcher events of the DM (their dialog and register transfers) and what
// the mixer-event dialog shares with them:
// the new event's time (a recorder position or an offset), the time entry
// from the scratch pad or a mark of the panel, the transition-rate entry
// and the conversion of an entered time into an event time.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dm_data.h"

// The new event's time: a recorder position or an offset.
typedef struct _SW_EVT_TIME {
    TCPOS pos;
    TCDUR dur;
} SW_EVT_TIME;

// What the operator entered of the new event.
enum : uint8_t {
    SW_EVT_VALID_TYPE = 0x01,
    SW_EVT_VALID_POS = 0x02,
    SW_EVT_VALID_DUR = 0x04,
    SW_EVT_VALID_MAP = 0x08,
    SW_EVT_VALID_REG = 0x10,
};

// The switcher-event dialog's record of the new event.
typedef struct _SW_EVT_MNG_DATA {
    uint8_t rcl_no;  // recalled event number, 0 the top of the list
    uint8_t valid;   // SW_EVT_VALID_* of the new event
    uint8_t type;    // _DM_SWEVT_TYP
    SW_EVT_TIME time;
    SWEVT_TRANS trans;
    SWEVT_SS ss;
} SW_EVT_MNG_DATA;

// Takes the time typed on the scratch pad (read in the timecode type of the
// recorder's IN point) into `valid` and `time`: 0, else the error number
// (68 no recorder IN, 1 no valid timecode, 67 no time can be formed).
int sw_evt_settime(uint8_t *valid, SW_EVT_TIME *time);
// Takes `value` fields of timecode type `type` with scratch-pad sign `sign`:
// without sign a position; with a sign added to an entered position or
// offset, or an offset when nothing was entered. 0, else 67.
int sw_evt_clc_settime(int32_t value, uint8_t type, uint8_t sign, uint8_t *valid, SW_EVT_TIME *time);
// Takes the rate typed on the scratch pad (a duration, or with a sign an
// adjustment of `*rate`) in the editor's frame rate, below one minute and
// not negative: 0 taken (pad cleared), 1 empty pad, -1 invalid (error 1 on
// the pad).
int sw_evt_set_trans_rate(int32_t *rate);
// MARK IN: the recorder leaves the marked set `map` and the other marked
// sources get their IN points (*r -1 when that failed, else 0); 1 when the
// recorder was among the marked sources, else 0.
int sw_evt_mark_others(int *changed, const uint32_t *map, int *r);
// The recorder's marked timecode in the timecode type of its IN point: 0,
// else the error number (68 no recorder IN, 67 no timecode).
int sw_evt_mark_rec_pos(TCPOS *pos);
// The end of a MARK IN: with error e set *err and -1; else one more change
// counted and r.
int sw_evt_mark_result(int e, int r, int *changed, int *err);
// MARK IN while an event dialog is in the background: the recorder leaves
// the marked set `map`, the other sources get their IN points, and the
// recorder's marked timecode becomes the entered time. Returns -1 when a
// mark could not be used; `*err` gets the event's error number (0 none).
int sw_evt_marktime(int *changed, const uint32_t *map, int *err, uint8_t *valid, SW_EVT_TIME *time);
// The event time of the entered time: a position through the time track,
// an offset added to `base` (the recalled event's time, 0 at the top).
// 0 and the time, else 70 (nothing entered), 68 (no recorder IN) or 67.
int sw_evt_entered_time(DM_DATA *dm, uint8_t valid, const SW_EVT_TIME *time, int32_t base, int32_t *out);
// 1 when the entered position is the recorder position of event time `t`.
int sw_evt_same_pos(const DM_DATA *dm, const TCPOS *entered, int32_t t);
// Fields in one second at the editor's frame rate.
int32_t sw_evt_one_second();

// Helpers of all event dialogs.
// The pad's time in fields of timecode type `type` (two digits or the frame
// mode are frames; without sign a position, with one a duration): 0, or
// error 1 when the pad holds no valid time.
int sw_evt_pad_fields(uint8_t type, int32_t *fields);
// An error on the dialog's error line with the error buzzer (68 names the
// recorder); through the scratch pad's error line.
void sw_evt_show_error(int err);
void sw_evt_show_pad_error(int err);
// The event number typed on the pad for a recall (at most the list's
// largest): 1 with it in *n, 0 when the pad is empty or holds no number
// (then error 2 on the pad).
int sw_evt_pad_event_no(int *n);

// ---------------------------------------------------------------------------
// The switcher-event dialog (dialog mode 80). SW_EVT_MNG_DATA, its record of
// the new event, is declared with the screen's event lines; its rate
// survives clearing and re-opening.
struct _FloRegTransfer;

void keycode_dmmod_swer_event();
void keycode_dlgmod_swer_event(uint16_t key);
// The main step; with fresh = 1 also the top recalled and the records of
// what is on the switcher emptied.
void sw_evt_set_dlg(int fresh);
void sw_evt_set_top_rcl_no();
SW_EVT_MNG_DATA *sw_evt_get_mng();
// The event built at the last STORE or MODIFY.
const SWEVT *sw_evt_get_built();
// An event time as a recorder position: 0, or -1 when it cannot be made.
int sw_evt_cnv_recin(const DM_DATA *dm, int32_t time, TCPOS *out);
// 1 when the DM holds snapshot files and the file of at least one region of
// snapshot event `ss` with its register is in the edit's register directory.
int sw_evt_dm_chk_ss_regno(const SWEVT *ss);
int sw_evt_markin(int *changed, const uint32_t *map, int *err);

// The register transfers' notes and their ends (called by the file console).
void sw_evt_bkup_transfer_data(const _FloRegTransfer *record);
void sw_evt_ip_bitoff_bkup_transfer_data(uint32_t id);
void sw_evt_ss_bitoff_bkup_transfer_data(uint32_t id, uint32_t regno);
void sw_evt_ip_str_transfer_pst_proc(const uint32_t *failed);
void sw_evt_ss_str_transfer_pst_proc(const uint32_t *failed);
void sw_evt_rcl_transfer_pst_proc(const uint32_t *ip_failed, const uint32_t *ss_failed);

// What is known to be on the switcher: the initial panel, and register
// `regno` of region `region` (0-11).
void sw_evt_set_ip_snd();
void sw_evt_set_ss_snd();
void sw_evt_all_clr_snd();
int sw_evt_get_ip_snd();
int sw_evt_chk_ss_snd(uint32_t region, uint32_t regno);

// The dialog's steps, for its own file and its tests.
void sw_evt_init_mng();
void sw_evt_clr_new();
void sw_evt_set_type(uint8_t type);
void sw_evt_main(uint16_t key);
void sw_evt_ret();
void sw_evt_dlg_end();
void sw_evt_dlg_ret();
void sw_evt_dlg_step_branch(uint16_t key);
void sw_evt_set_dlg_step(int step);
void sw_evt_disp_set_func(int row);
void sw_evt_setin();
// ENTER on the time prompt: the pad's time, or with an empty pad none.
void sw_evt_settime_step();
void sw_evt_trans_init_step();
void sw_evt_trans_sel_rgn(uint16_t key);
void sw_evt_trans_sel_mode(uint16_t key);
void sw_evt_set_trans_mode(uint16_t mode);
void sw_evt_ss_init_step();
void sw_evt_ss_sel_rgn(uint16_t key);
void sw_evt_set_ss_rgn(uint32_t regions);
void sw_evt_set_ss_regno();
void sw_evt_clr();
void sw_evt_copy();
void sw_evt_store();
// 0 when the entries make an event, else the error number.
int sw_evt_store_data_chk(DM_DATA *dm, SWEVT *evt);
// Stores the built event; with_files: its snapshot files wait in the
// staging folder.
void sw_evt_store_exec(int with_files);
void sw_evt_mod();
// 1 when the entries differ from the recalled event, 0 when not, -1 when the
// recalled event cannot be read.
int sw_evt_pre_chk_mod();
int sw_evt_mod_data_chk(DM_DATA *dm, SWEVT *evt);
void sw_evt_mod_exec();
void sw_evt_mod_dm_exec(int with_files);
void sw_evt_del();
void sw_evt_del_exec();
void sw_evt_all_del();
void sw_evt_all_del_exec();
void sw_evt_all_en_dis();
void sw_evt_ip();
void sw_evt_rcl();
// After a recall: the files the switcher lacks are sent, or the event runs.
void sw_evt_rcl_pst_proc();
void sw_evt_idx_rcl(int number);
void sw_evt_offset_rcl(int step);
void sw_evt_exec();
// Sends event `evt` to the switcher: 0 sent, -1 not.
int sw_evt_exec_pip_snd(const SWEVT *evt);
// The dialog back to its start (saved step, row, entries, first rate, the
// transfer notes and what is on the switcher).
void sw_evt_reset();
