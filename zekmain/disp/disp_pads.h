// Scratch-pad and text-pad field of the dialog area (disp_pads.cc).
#pragma once

#include "zekmain/disp/disp_info.h"

struct _SCRPAD_DATA;

// A free text line shown on the scratch-pad line in place of the scratch
// pad while its first byte is not 0: at most 102 characters, byte 102 stays 0.
constexpr int SCRPD_AREA_STR_SIZE = 103;
extern char ScrpdAreaStr[SCRPD_AREA_STR_SIZE];
// Keeps at most 102 characters of the text as the free text line.
void disp_set_string(const char *text);
// Forgets the free text, so that the scratch pad shows again.
void disp_clr_string();

// Draws the free text when there is one, else the scratch pad of the
// register, at the layout's line and column.
void disp_scrpd(DISP_LAYOUT_COL *layout, _SCRPAD_DATA *reg);
// 1 when the register's field attribute is set and it holds digits.
int disp_scrpd_get_fld(_SCRPAD_DATA *reg);
// Draws the text pad at the layout's line and column.
void disp_txtpd(DISP_LAYOUT_COL *layout);

// Mark the part that shows the scratch pad (dialog part 4) or the text pad
// (the note's scroll part in the note dialog mode, else dialog part 5).
void disp_scrpd_area();
void disp_txtpd_area();
