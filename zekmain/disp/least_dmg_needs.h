// Small forms of what the timeline graph's sample on the colour-setting
// screen needs from parts of the editor that are not built yet: the
// initial-settings console's choice of the colour block being edited (the
// selection frame itself is dsp_if_coldm_colfrm of least_func_needs.h).
#pragma once

#include "zekmain/disp/disp_info.h"

// 1 when that colour of the edit area is the one being edited.
int keycode_initmod_chk_col_sel_edt_mod();
int keycode_initmod_chk_col_sel_edt_err();
int keycode_initmod_chk_col_sel_edt_fm();
int keycode_initmod_chk_col_sel_edt_to();

// The edit-area colour being edited, for the small forms above:
// 0 none, 1 edit-mode red, 2 error graph, 3 from source, 4 to source.
void least_dmg_set_col_sel(int block);
