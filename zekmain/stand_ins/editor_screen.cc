// Stand-ins for parts of the editor screen not built yet (see
// editor_screen.h): the scratch-pad line has no free text to clear. The
// editor screen's scratch-pad field replaces it.
#include "zekmain/stand_ins/editor_screen.h"

#include "common/stand_in.h"

int g_dmg_hidden = 0;

PANEL_STAND_IN void disp_clr_string() {}
