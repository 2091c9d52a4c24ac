// Stand-ins for what the list and editor pop-ups, the device file-list
// screen and the programmable function-key screen read from key consoles
// that are not built yet (list_screen_needs.cc): the GPI and key-event
// focus, the current-clip tests
// of the disk-recorder and frame-memory file lists,. Their state lives in g_least_list, which tests fill
// in. The GPI and key-event dialogs, the file-list console
// and the PF-key console replace them, each with its own header.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/lm/lm_jobs.h" // REEL_SUMMARY

// ---- GPI and key-event dialogs ---------------------------------------------
int keycode_gpi_get_gpi_port_focus();
int keycode_gpi_get_gpi_event_focus();
void key_evt_get_focus(uint8_t *a, uint8_t *b, uint8_t *c);

// ---- multi-audio split dialog: zekmain/edit_console/keycode_split.h -------------
#include "zekmain/edit_console/keycode_split.h"

// ---- list-management console ----------------------------------------------------
// The reel summary and gap list pages: zekmain/edit_console/lm_console/lm_result.h.
// LM_QTRACE_MNG and lm_qtrace_mng_get: zekmain/edit_console/lm_console/lmmod.h.


// ---- file-list console ------------------------------------------------------
// Loaded names and the entry under the cursor: zekmain/flist_console/flist_data.h.
#include "zekmain/flist_console/flist_data.h"

// ---- PF-key console: zekmain/pgmpf_console/pgmpf.h ------------------------------
#include "zekmain/pgmpf_console/pgmpf.h"

// State the stand-ins answer with.
struct LeastListState {
    int gpi_port_focus;
    int gpi_event_focus;
    uint8_t keyevt_focus[3]; // region, key, event
};
extern LeastListState g_least_list;
// Back to the start values: focus 0, nothing listed.
void least_list_reset();
