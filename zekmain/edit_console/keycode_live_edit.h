// The LIVE EDIT dialog (mode 28): starts a fly preview or a fly record and
// prepares what the fly-edit console works with: the sources that may be
// switched in, their function keys and the state the run starts from. The
// record itself (LIVE_EDIT_INFO) is the fly-edit console's.
#pragma once

#include <cstdint>

#include "zekmain/dm_data/dc_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"

void keycode_dmmod_live_edit();
void keycode_dlgmod_live_edit(uint16_t key);
// edit 1 fly preview, 0 fly record.
void fly_edit_exec(int edit);
// The run's start state for the fly-edit console.
void fly_edit_init();
void fly_edit_make_trgt(const DC_DATA *dc);
void fly_edit_make_func();
void fly_edit_make_edt_inf(const DC_DATA *dc);
