// The background record console (console mode 6): the panel records a
// stored edit while the operator composes the next one.
#pragma once

#include <cstdint>

#include "zekmain/neighbours/edit_model_services.h"

void bkgd_rec_res_common_stop();
uint16_t bkgd_rec_get_edtnum();
void bkgd_rec_set_edtnum(uint16_t num);
