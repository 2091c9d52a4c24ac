// Small form of the file-console state that the composer and the screen
// makers read (see least_ctrl_needs.h).
#include "zekmain/disp/least_ctrl_needs.h"

#include "zekmain/neighbours/file_services.h"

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
