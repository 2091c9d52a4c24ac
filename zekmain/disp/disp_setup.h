// Setup function-key rows and setup cursor of the editor screen, the
// screen services the setup console calls (disp_setup.cc).
#pragma once

#include <cstdint>

// Sets the function-key row of the setup page from its function mode, the
// cursor position and the function page; only in the setup dialog mode.
void disp_stup_funckey(uint8_t func_mode, uint8_t position, uint8_t sub);
// Marks the cursor item (item 1) of the setup page shown (pages 1-7).
void disp_setup_cursor();
