// Stand-ins for parts of the editor screen not built yet (see
// editor_screen.h). The editor screen's timeline graph replaces them.
#include "zekmain/stand_ins/editor_screen.h"

int g_dmg_hidden = 0;
