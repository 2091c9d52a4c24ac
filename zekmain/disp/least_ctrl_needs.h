// Small forms of what the composer and the screen makers read from the
// setup console and the file console while those are not built yet: the
// setup page number, its function-key page and the VTR-constant read-in
// status, and whether a project and an EDL are current. Their state is kept
// in g_least_ctrl, which the consoles (and tests) set.
#pragma once

#include <cstdint>

struct LeastCtrlState {
    int stup_page_number;   // on the VTR CONTROL page: the constant set shown
    int stup_function_page; // function-key page of the setup console
    int stup_vtr_buf_sts;   // 0 nothing read in, 1 the two type bytes, 2 all
};
extern LeastCtrlState g_least_ctrl;

// Back to the start values (all 0).
void least_ctrl_reset();

int keycode_stupmod_get_setup_page_number();
int keycode_stupmod_get_setup_function_page();
int keycode_stupmod_vtr_const_get_buf_sts();

// 63 when no project is current, 66 when a project but no EDL is current,
// 0 when both are set.
int file_proj_get_dlg();
