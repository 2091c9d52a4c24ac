// The background record console (console mode 6): the panel records a
// stored edit while the operator composes the next one.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"

// The console's key handler and the panel's answers to its record.
void keycode_bkgd_rec_mod(uint16_t keycode, int dlg_mode, int cont);
void bkgd_rec_res_ok();
void bkgd_rec_res_stop();
void bkgd_rec_res_err(int code);

void bkgd_rec_res_common_stop();
uint16_t bkgd_rec_get_edtnum();
void bkgd_rec_set_edtnum(uint16_t num);
