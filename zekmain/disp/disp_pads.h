// Scratch-pad and text-pad field of the dialog area (disp_pads.cc).
#pragma once

#include "zekmain/disp/disp_info.h"

struct _SCRPAD_DATA;

// Draws the scratch pad of the register at the layout's line and column.
void disp_scrpd(DISP_LAYOUT_COL *layout, _SCRPAD_DATA *reg);
// Draws the text pad at the layout's line and column.
void disp_txtpd(DISP_LAYOUT_COL *layout);

// Mark the part that shows the scratch pad (dialog part 4) or the text pad
// (the note's scroll part in the note dialog mode, else dialog part 5).
void disp_scrpd_area();
void disp_txtpd_area();
