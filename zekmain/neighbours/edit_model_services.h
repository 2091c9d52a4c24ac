// What the panel link and the key road use of the edit decision model and
// edit execution: the current edit and its decision check, the auto-edit
// result handlers, marks while recording, sync jog and the console handlers
// of the auto-edit, auto-record and background-record consoles.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"

// The edit record, its accessors and the decision check are the edit
// model's own (zekmain/dm_data), as are its buffers (dm_lib.h); device
// control, the temporary timecode sources and the sync jog are
// zekmain/dev_ctrl's. What follows is still to be built.

int ax_console_chk_mark();
void auto_rec_res_ok();
void auto_rec_res_stop();
void auto_rec_res_err(int code);
void bkgd_rec_res_ok();
void bkgd_rec_res_stop();
void bkgd_rec_res_err(int code);
void ax_console_res_ok();
void ax_console_res_rec_off();
void ax_console_res_stop();
void ax_console_res_err(int code);
void ns_rec_res_ok(int value);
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
void auto_rec_log_clr_popup();
int auto_rec_log_chk_popup();

void keycode_axmod(uint16_t keycode, int dlg_mode, int cont);
void keycode_auto_rec_mod(uint16_t keycode, int dlg_mode, int cont);
void keycode_bkgd_rec_mod(uint16_t keycode, int dlg_mode, int cont);
