// Stand-ins for what the list and editor pop-ups, the device file-list
// screen and the programmable function-key screen read from key consoles
// that are not built yet (list_screen_needs.cc): the GPI and key-event
// focus, the current-clip tests
// of the disk-recorder and frame-memory file lists, and the control record
// of the PF-key console. Their state lives in g_least_list, which tests fill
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

// ---- PF-key console ----------------------------------------------------------------
// Positions of the PF-key screen: first key and step shown, last key and
// step drawn, lines drawn, screen lines of the "*" mark and of the step
// cursor and its column (-1 none).
typedef struct _PGMPF_DSP_DATA {
    int top_pf_no;
    int top_pf_step;
    int end_pf_no;
    int end_pf_step;
    int dsp_line;
    int ast_line;
    int cur_line;
    int cur_col;
} PGMPF_DSP_DATA;

typedef struct _PGMPF_CTRL {
    int pf_no;   // the PF key with the cursor, 0-19
    int pf_step; // the cursor step
    uint8_t insrt;
    uint8_t text;
    _ZEK_INIT_DATA *pInit;
    PGMPF_DSP_DATA pf_dsp;
} PGMPF_CTRL;

PGMPF_CTRL *pgmpf_get_ctrl();
// Screen lines of a key with `step` recorded steps: step / 5 + 1, 20 for 100.
int pgmpf_get_step_line(int step);
// Reports the PF-key positions on standard error.
void pgmpf_err(const char *name, int number);

// State the stand-ins answer with.
struct LeastListState {
    int gpi_port_focus;
    int gpi_event_focus;
    uint8_t keyevt_focus[3]; // region, key, event
    PGMPF_CTRL pgmpf;
};
extern LeastListState g_least_list;
// Back to the start values: focus 0, nothing listed.
void least_list_reset();
