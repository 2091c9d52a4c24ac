// What the start-up, the panel link and the key road use of the editor
// screen: the screen's own headers, and the parts not built yet (the GPI
// event scroll and the scratch-pad job line) as stand-ins.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/dsp_if/least_screens.h"
#include "zekmain/lib/egl/egl.h"

// GPI event scroll.
void disp_gpi_scroll_exit();
void disp_gpi_scroll_dial(int value);
void disp_gpi_scroll_update_sw_gpi_out();
// Clears the text a job left on the scratch-pad line.
void disp_clr_string();
extern int g_dmg_hidden;
