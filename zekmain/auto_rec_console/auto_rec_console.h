// The auto record console (console mode 5): records the unrecorded edits of
// a range one by one or as non-stop runs, stepping on the internal key
// 0xF001.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"

// The console's key handler and the panel's answers to its records.
void keycode_auto_rec_mod(uint16_t keycode, int dlg_mode, int cont);
void auto_rec_res_ok();
void auto_rec_res_stop();
void auto_rec_res_err(int code);
void ns_rec_res_ok(int value);

// Internal key code that advances an auto-record run by one step.
constexpr uint16_t AUTO_REC_STEP_KEY = 0xF001;

void auto_rec_cnt_srch_init();
int auto_rec_get_proc_edit();
int auto_rec_get_total_edit();
void auto_rec_init();
void auto_rec_unknown();
