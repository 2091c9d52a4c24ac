// Stand-ins for what the pop-up windows need from parts of the editor that
// are not built yet (popup_needs.cc): the key consoles' sync-play offsets
// and aux-setup temporary crosspoint. Their state lives in one record that tests set.
#pragma once

#include "zekmain/edit_console/dm_cons.h"

#include <cstdint>

#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"

// ---- key consoles -------------------------------------------------------------
#include "zekmain/edit_console/keycode_vproc.h" // video-process items and cursor

// DMC_EVT_MNG_DATA: zekmain/edit_console/dm_cons.h

// Sync-play offset of logical id 0-12 in fields; 0x80000000 for others.
int32_t sync_play_get_dur(int32_t id);
// The source chosen in the aux-setup temporary-crosspoint dialog: the
// monitored source when it is 0-20 or 72, 0 for 73, otherwise 78.
int32_t keycode_auxsetup_get_tmpxpt_lgid();

// State of the stand-ins above.
typedef struct _LEAST_POPUP_STATE {
    int32_t sync_play_dur[13];
} LEAST_POPUP_STATE;
LEAST_POPUP_STATE *least_popup_state();
// Back to the start state: cursor 0, no offsets.
void least_popup_reset();
