// Stand-ins for what the pop-up windows need from parts of the editor that
// are not built yet (popup_needs.cc): the aux-setup temporary crosspoint.
#pragma once

#include "zekmain/edit_console/dm_cons.h"

#include <cstdint>

#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"

// ---- key consoles -------------------------------------------------------------
#include "zekmain/edit_console/keycode_vproc.h" // video-process items and cursor

// DMC_EVT_MNG_DATA: zekmain/edit_console/dm_cons.h

#include "zekmain/edit_console/keycode_sync_play.h" // sync_play_get_dur
// The source chosen in the aux-setup temporary-crosspoint dialog: the
// monitored source when it is 0-20 or 72, 0 for 73, otherwise 78.
int32_t keycode_auxsetup_get_tmpxpt_lgid();
