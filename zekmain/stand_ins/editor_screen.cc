// Stand-ins for parts of the editor screen not built yet (see
// editor_screen.h): the GPI event scroll notes the calls the handlers make.
// The editor screen's GPI event scroll replaces them.
#include "zekmain/stand_ins/editor_screen.h"

#include "common/stand_in.h"
#include "zekmain/stand_ins/stand_in_trace.h"

int g_dmg_hidden = 0;

PANEL_STAND_IN void disp_gpi_scroll_exit() { stand_in_note("disp_gpi_scroll_exit"); }
PANEL_STAND_IN void disp_gpi_scroll_dial(int value) { stand_in_note("disp_gpi_scroll_dial %d", value); }
PANEL_STAND_IN void disp_gpi_scroll_update_sw_gpi_out() { stand_in_note("disp_gpi_scroll_update_sw_gpi_out"); }
