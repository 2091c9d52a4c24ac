// The auto record console (console mode 5): records the unrecorded edits of
// a range one by one or as non-stop runs, stepping on the internal key
// 0xF001. The answer handlers and the key handler keep the signatures of
// zekmain/neighbours/edit_model_services.h.
#pragma once

#include <cstdint>

#include "zekmain/neighbours/edit_model_services.h"

// Internal key code that advances an auto-record run by one step.
constexpr uint16_t AUTO_REC_STEP_KEY = 0xF001;

void auto_rec_cnt_srch_init();
int auto_rec_get_proc_edit();
int auto_rec_get_total_edit();
void auto_rec_init();
void auto_rec_unknown();
