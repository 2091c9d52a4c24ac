// Opening the editor screen and its blink tick.
#include "zekmain/lib/egl/egl.h"
#include "zekmain/system/zek_sys.h"

// The editor screen: 45 lines of 102 columns on 1024 x 768 pixels in the
// current depth, black at start, fonts from the editor's font folder.
int disp_init()
{
    EGL_InitParam param = {45, 102, 1024, 768, 0, 0, 0, "ZEK Editor", 0, g_zek_font_dir, 0};
    return EGL_Init(&param);
}

// Every 250 ms tick of the steady main loop: one blink step. The heartbeat
// phase the loop hands over plays no part in it.
void disp_cyclic(int phase) { EGL_ExcuteBlink(); }
