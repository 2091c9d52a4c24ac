// Small forms of the setup-console and file-console state that the composer
// and the screen makers read (see least_ctrl_needs.h).
#include "zekmain/disp/least_ctrl_needs.h"

#include "zekmain/neighbours/file_services.h"

LeastCtrlState g_least_ctrl;

void least_ctrl_reset() { g_least_ctrl = LeastCtrlState{}; }

__attribute__((weak)) int keycode_stupmod_get_setup_page_number() { return g_least_ctrl.stup_page_number; }
__attribute__((weak)) int keycode_stupmod_get_setup_function_page() { return g_least_ctrl.stup_function_page; }
__attribute__((weak)) int keycode_stupmod_vtr_const_get_buf_sts() { return g_least_ctrl.stup_vtr_buf_sts; }

int file_proj_get_dlg()
{
    const char *proj = file_get_cur_proj();
    if (!proj || !*proj)
        return 63;
    const char *edl = file_get_cur_edl();
    if (!edl || !*edl)
        return 66;
    return 0;
}
