// Small forms of the colour-block choice used by the sample timeline graph
// of the colour-setting screen.
#include "zekmain/disp/least_dmg_needs.h"

namespace {
int col_sel = 0;
}

__attribute__((weak)) int keycode_initmod_chk_col_sel_edt_mod() { return col_sel == 1 ? 1 : 0; }
__attribute__((weak)) int keycode_initmod_chk_col_sel_edt_err() { return col_sel == 2 ? 1 : 0; }
__attribute__((weak)) int keycode_initmod_chk_col_sel_edt_fm() { return col_sel == 3 ? 1 : 0; }
__attribute__((weak)) int keycode_initmod_chk_col_sel_edt_to() { return col_sel == 4 ? 1 : 0; }

void least_dmg_set_col_sel(int block) { col_sel = block; }
