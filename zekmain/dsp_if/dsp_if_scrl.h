// Scroll-area renderer of the DM and full-scroll screens: the list in the
// area (the EDL list of the scroll view with its cursor row, cursor mark and
// timecode-column underline, the note of the edit or its text pad, the GPI
// event list) and the lines below it (unmounted reels, direct set reel,
// event lines, system error).
#pragma once

#include <cstddef>

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"

struct _DSP_SCRL_MSG;

// A part renderer: scroll part record, area layout, mode (0 the background
// is filled already, 1 clear first), immediate flag (flush area 1 not 4).
typedef void (*DSP_IF_SCRL_FUNC)(_DSP_IF_SCRL_DATA *scrl, const DISP_LAYOUT_COL *col, int mode, int imdt);

extern const DSP_IF_SCRL_FUNC DspScrlFunc[DSP_IF_SCRL_MAX];
// Column offsets of the four timecode columns of an EDL line.
extern const UINT DspScrlCurPos[4];

void dsp_if_all_scrl_main(DSP_IF_DATA *d);
void dsp_if_scrl_main(DSP_IF_DATA *d);
void dsp_if_scrl_imdt_main(DSP_IF_DATA *d);

void dsp_if_dm_scrl_evtclr(_DSP_IF_SCRL_DATA *scrl, const DISP_LAYOUT_COL *col, int mode, int imdt);
void dsp_if_dm_scrl_data(_DSP_IF_SCRL_DATA *scrl, const DISP_LAYOUT_COL *col, int mode, int imdt);
void dsp_if_dm_scrl_unmnt(_DSP_IF_SCRL_DATA *scrl, const DISP_LAYOUT_COL *col, int mode, int imdt);
void dsp_if_dm_scrl_drctsetreel(_DSP_IF_SCRL_DATA *scrl, const DISP_LAYOUT_COL *col, int mode, int imdt);
void dsp_if_dm_scrl_dmcevt(_DSP_IF_SCRL_DATA *scrl, const DISP_LAYOUT_COL *col, int mode, int imdt);
void dsp_if_dm_scrl_swevt(_DSP_IF_SCRL_DATA *scrl, const DISP_LAYOUT_COL *col, int mode, int imdt);
void dsp_if_dm_scrl_mxevt(_DSP_IF_SCRL_DATA *scrl, const DISP_LAYOUT_COL *col, int mode, int imdt);
void dsp_if_dm_scrl_syserr(_DSP_IF_SCRL_DATA *scrl, const DISP_LAYOUT_COL *col, int mode, int imdt);

// The text of the system error line (cut to size - 1 characters).
void dsp_if_make_syserr_str(char *text, size_t size, UBYTE code, UINT number);

// The text of the unmounted-reel line (cut to size - 1 characters).
void dsp_if_make_unmnt_str(char *text, size_t size);

// The note in the area: the text pad while the note dialog is open, else the
// note of the current edit. Mode 1 fills the area first; the area is flushed.
void dsp_if_dm_note(const DISP_LAYOUT_COL *col, int mode, int imdt);
void dsp_if_dm_data_note(const DISP_LAYOUT_COL *col, int mode, int imdt);
void dsp_if_dm_dlg_note(const DISP_LAYOUT_COL *col, int mode, int imdt);

// The EDL list in the area; flush area 1 with imdt, else 4.
void dsp_if_dm_edl_scrl(const DISP_LAYOUT_COL *col, int imdt);
// Text colour of a list line: the current-edit colour for the lines of the
// edit at crtpos (and a " ----" run holding it), else normal.
UINT get_msg_color(int crtpos, const _DSP_SCRL_MSG *msg, UINT normal);
