// Programmable function-key screen: the 20 PF keys of the initial-settings
// record with label, step count, loop count and recorded key steps, five
// steps a line, with the "*" mark on the key and the step cursor.
#pragma once

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"

struct _ZEK_INIT_DATA;

// Parts of the PF-key screen, in drawing order.
enum _DSP_IF_PGMPF_FLG : UINT {
    DSP_IF_PGMPF_TITLE = 0,
    DSP_IF_PGMPF_PFDATA = 1,
    DSP_IF_PGMPF_CURSOR = 2,
    DSP_IF_PGMPF_MAX = 3,
};

// Steps a PF key holds, and the steps shown on one line.
constexpr int PGMPF_STEP_MAX = 100;
constexpr int PGMPF_LINE_STEPS = 5;

// Switches to the PF-key screen and asks for a full redraw.
void disp_pgmpf_main();

// The list from the console's top key and step, and the two cursor marks;
// clear 1 erases first. Both record what they drew in the console's
// positions.
void disp_pgmpf_data(_ZEK_INIT_DATA *init, int clear);
void disp_pgmpf_cur(_ZEK_INIT_DATA *init, int clear);

// Renderers: the marked parts (cleared first), and all parts in the
// full-screen pass.
typedef void (*DSP_PGMPF_FUNC)(DSP_IF_DATA *data, int clear);
extern const DSP_PGMPF_FUNC DspPgmpfFunc[DSP_IF_PGMPF_MAX];
void dsp_if_pgmpf_main(DSP_IF_DATA *data);
void dsp_if_all_pgmpf_main(DSP_IF_DATA *data);
void dsp_if_pgmpf_title(DSP_IF_DATA *data, int clear);
void dsp_if_pgmpf_data(DSP_IF_DATA *data, int clear);
void dsp_if_pgmpf_cursor(DSP_IF_DATA *data, int clear);
