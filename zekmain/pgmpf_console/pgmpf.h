// The programmable function key editor (console mode 11): a cursor over the
// steps of the twenty PF keys of the initial-settings record; a key pressed
// is written into the sequence at the cursor (overwriting, or inserting for
// the next key), steps are deleted, and each key's label and loop count are
// set. Every change is written at once into the record's resume file.
#pragma once

#include <cstdint>

#include "zekmain/PNL/zek_init_data.h"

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

// The editor's own function codes: keyboard state 2, keys 0x53-0x5C, in the
// order of the function-key row.
enum : uint16_t {
    PGMPF_FNC_UP = 0x0253,
    PGMPF_FNC_DOWN = 0x0254,
    PGMPF_FNC_LEFT = 0x0255,
    PGMPF_FNC_RIGHT = 0x0256,
    PGMPF_FNC_INSERT = 0x0257,
    PGMPF_FNC_DELETE = 0x0258,
    PGMPF_FNC_DEL_AFTER = 0x0259,
    PGMPF_FNC_TEXT = 0x025A,
    PGMPF_FNC_LABEL = 0x025B,
    PGMPF_FNC_LOOP = 0x025C,
};

// PGM PF (0x1136) in the DM console and the project and EDL selections;
// refused while a PF sequence is learned or replayed.
void keycode_pgmpf_init();
// A key message (_ZEK_PIP_KBD_KEYCODE) in console mode 11.
void keycode_pgmpf_mod(const uint8_t *p_argKey);

PGMPF_CTRL *pgmpf_get_ctrl();
// Screen lines of a key with `argStep` steps: step / 5 + 1, 20 for 100.
int pgmpf_get_step_line(int argStep);
// -1 when the position lies before the last line of a key of `argStepCnt`
// steps, 0 in that line, 1 beyond it.
int pgmpf_chk_lst_line(int argStepCnt, int argCurStep);
// Keeps the cursor shown; true when the shown part moved.
bool pgmpf_chk_scrl();
// Internal-error line on standard error with the editor's positions.
void pgmpf_err(const char *p_argFunc, int argLine);
// Back to the start values (cursor on PF1 step 0, the record in force).
void pgmpf_ctrl_reset();
