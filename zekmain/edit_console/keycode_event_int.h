// Inner steps of the variable-speed dialog, the variable-speed event dialog
// and the reel-name dialog of the DM console. The console's other parts reach
// these dialogs through dm_cons.h; the steps here are for the dialogs' own
// files and their tests.
#pragma once

#include <cstdint>

#include "zekmain/edit_console/dm_cons.h"

// ---------------------------------------------------------------- speed entry

// Speed range by speed type (row 0 variable speed, row 1 programme play):
// lowest and highest speed, both allowed.
extern const int32_t Dmc_Type_Range[2][2];

// ---------------------------------------------------------- speed events

// Function-key row of the event dialog and the saved recall number.
int dmc_evt_get_rsm_rcl_no();

// The main step with the dialog's function-key row; the event count and
// event area drawn again.
void dmc_evt_set_main_step();
void dmc_evt_redraw_event_lines();

void dmc_evt_srcsel(uint16_t key);
void dmc_evt_main(uint16_t key);
void dmc_evt_ret();
void dmc_evt_clr_new();
void dmc_evt_clr();
void dmc_evt_event(uint16_t key);
void dmc_evt_set_type(uint8_t type);
void dmc_evt_copy();
void dmc_evt_setin();
void dmc_evt_settime();
// Takes the time typed on the scratch pad; 0 taken, else the error number.
int dmc_evt_clc_settime();
// 0 when `offset` (fields from the recorder IN) may carry an event, else -1.
int dmc_evt_chk_dur_range(int32_t offset, uint8_t tctype, int shifted);
// The shift of the source's event times: 1 with the shift in fields when the
// source's events count from a later point, 0 (and 0 fields) otherwise.
int dm_evt_get_shift_dur(DM_DATA *dm, LOGID id, int32_t *shift);
void dmc_evt_setspd();
void dmc_evt_setdmcspd();
// Takes the speed typed on the scratch pad; 0 taken, else the error number.
int dmc_evt_clc_setdmcspd();
void dmc_evt_regno();
void dmc_evt_setregno();
void dmc_evt_store();
void dmc_evt_mod();
// 1 when the entries differ from the recalled event, 0 when they do not,
// -1 when the recalled event cannot be read.
int dmc_evt_pre_chk_mod();
void dmc_evt_mod_exec();
void dmc_evt_del();
void dmc_evt_del_init();
void dmc_evt_del_exec();
void dmc_evt_all_del();
void dmc_evt_all_del_init();
void dmc_evt_all_del_exec();
void dmc_evt_all_en_dis();
void dmc_evt_rcl();
void dmc_evt_idx_rcl(int number);
void dmc_evt_offset_rcl(int step);
void dmc_evt_rcl_pst_proc();
// The event time of an entered recorder position: 0 and the time, else the
// error number (68 no recorder IN, 67 no time can be formed).
int dmc_evt_pos_to_time(DM_DATA *dm, LOGID id, const TCPOS *pos, int32_t *time);

// ------------------------------------------------------------- reel names

enum : int { REEL_PAGE_MAX = 2, REEL_POSITION_MAX = 16 };
extern const LOGID reel_cnv_logid[REEL_PAGE_MAX][REEL_POSITION_MAX];
extern const char reel_prohibit_char[];
extern const char reel_prohibit_ctrl[];
extern const uint8_t reel_undefined_char[7];

void reel_dlg_init(LOGID id);
LOGID reel_get_sel_lgid();
void keycode_dmmod_reel_set_txtpad();
// The dialog a direct reel setting interrupted (0, 0 when none).
void drct_set_reel_get_dlg(int *dlg_mode, int *dlg_step);
void drct_set_reel_ax();
// Page, position and the interrupted dialog back to their start.
void keycode_reel_reset_state();
