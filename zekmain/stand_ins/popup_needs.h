// What the pop-up windows read of the key consoles, gathered in one place:
// the video-process items, the sync-play duration and the aux-setup source.
#pragma once

#include "zekmain/edit_console/dm_cons.h"

#include <cstdint>

#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"

// ---- key consoles -------------------------------------------------------------
#include "zekmain/edit_console/keycode_vproc.h" // video-process items and cursor

// DMC_EVT_MNG_DATA: zekmain/edit_console/dm_cons.h

#include "zekmain/edit_console/keycode_sync_play.h" // sync_play_get_dur
#include "zekmain/edit_console/keycode_auxsetup.h" // keycode_auxsetup_get_tmpxpt_lgid
