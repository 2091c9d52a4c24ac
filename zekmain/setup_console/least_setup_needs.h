// Small forms of the screen services the setup console calls and that are
// not built yet: the cursor redraw of a setup page. The file-console forms
// it uses (loading and saving a setup file, the memory-card scan) are the
// ones the initial-settings console keeps in least_init_needs.h.
#pragma once

#include <cstdint>

#include "zekmain/init_console/least_init_needs.h"

// Provided by the editor screen and the file subsystem.
int file_proj_get_dlg();
void disp_stup_funckey(uint8_t func_mode, uint8_t position, uint8_t sub);
// Marks the cursor item (item 1) of the setup page shown (pages 1-7).
void disp_setup_cursor();
