// The auto execution console (console mode 4): keys during an execution,
// the panel's answers to it, the out-point tables of record-off answers,
// the error and warning bitmaps. The answer handlers that the panel-message
// receiver calls keep the signatures of
// zekmain/neighbours/edit_model_services.h.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/key_common/keycode.h" // DLG_MODE_* and DLG_STEP_* of the ax modes
#include "zekmain/neighbours/edit_model_services.h"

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
