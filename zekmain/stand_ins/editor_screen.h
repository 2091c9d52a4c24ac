// Stand-ins for parts of the editor screen not built yet: the hidden state
// of the DM timeline graph. The editor screen's timeline graph replaces it.
#pragma once

#include "zekmain/disp/disp_pads.h" // disp_clr_string

// 1 while the key road has hidden the DM timeline graph.
extern int g_dmg_hidden;
