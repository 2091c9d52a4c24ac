// The auto execution console (console mode 4): keys during an execution,
// the panel's answers to it, the out-point tables of record-off answers,
// the error and warning bitmaps, and the answer handlers that the
// panel-message receiver calls.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/key_common/keycode.h" // DLG_MODE_* and DLG_STEP_* of the ax modes
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"

// The console's key handler and the panel's answers during an execution.
void keycode_axmod(uint16_t keycode, int dlg_mode, int cont);
int ax_console_chk_mark();
void ax_console_res_ok();
void ax_console_res_rec_off();
void ax_console_res_stop();
void ax_console_res_err(int code);
void rec_res_edtmod_end(int value);
void fst_ed_rec_end();
void set_rec_off_out_pos(int count, const uint8_t *data);
void init_rec_off_out_pos();
void ax_console_set_err_lgid(const uint8_t *data);
void init_war_lgid();
void set_war_lgid(const uint8_t *map);
void rec_rcv_edtmod(const uint8_t *data);
void rec_set_mark_pos(int out, const uint32_t *map);
void rec_set_mark_spd(const uint32_t *map);

// Entries of the out-point tables (logical ids 0-76) and their "none".
constexpr int AX_OUT_POINT_IDS = 77;
constexpr uint32_t AX_OUT_POINT_NONE = 0xFFFFFFFFu;
constexpr int32_t AX_OUT_SPEED_NONE = 0x7FFFFFFF;

void keycode_set_cur_ax_mode(uint32_t mode, uint32_t step);
void keycode_get_cur_ax_mode(uint32_t *mode, uint32_t *step);
uint32_t keycode_set_next_dlg_mode(uint32_t mode);
uint32_t keycode_set_next_dlg_step(uint32_t step);
int ax_console_res_ok_rec();
uint32_t get_rec_off_out_pos(uint32_t id);
int32_t get_rec_off_dmc_speed(uint32_t id);
void ax_console_clear_err_lgid();
const uint32_t *ax_console_get_err_lgid(); // three words
int disp_war_lgid();
void rvw_post_process();
int ax_src_sel_main(uint16_t key, int group);
int ax_src_sel_ret();
void rec_edtmod_ret(int flag);
