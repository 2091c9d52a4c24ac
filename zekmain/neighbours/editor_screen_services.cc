// Stand-ins for the parts of the editor screen not built yet (the GPI event
// scroll, the scratch-pad job line): they note the calls the handlers make.
// Weak, so that the real functions take their place when they are linked in.
#include "zekmain/neighbours/editor_screen_services.h"

#include "zekmain/neighbours/stand_in_trace.h"

#define STAND_IN __attribute__((weak))

int g_dmg_hidden = 0;

STAND_IN void disp_gpi_scroll_exit() { stand_in_note("disp_gpi_scroll_exit"); }
STAND_IN void disp_gpi_scroll_dial(int value) { stand_in_note("disp_gpi_scroll_dial %d", value); }
STAND_IN void disp_clr_string() {}
STAND_IN void disp_gpi_scroll_update_sw_gpi_out() { stand_in_note("disp_gpi_scroll_update_sw_gpi_out"); }
