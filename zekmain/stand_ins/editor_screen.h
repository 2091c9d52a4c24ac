// Stand-ins for parts of the editor screen not built yet: the GPI event
// scroll and the hidden state of the DM timeline graph. The editor screen's
// GPI event scroll and timeline graph replace them.
#pragma once

#include "zekmain/disp/disp_pads.h" // disp_clr_string

// GPI event scroll.
void disp_gpi_scroll_exit();
void disp_gpi_scroll_dial(int value);
void disp_gpi_scroll_update_sw_gpi_out();
// 1 while the key road has hidden the DM timeline graph.
extern int g_dmg_hidden;
