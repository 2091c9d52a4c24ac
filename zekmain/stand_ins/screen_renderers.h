// Stand-ins for the screens and areas of the editor screen that are not
// built yet (screen_renderers.cc): the full and part renderers of the
// initial-condition, setup, programmable function-key, device file-list
// and full-scroll screens, and the screen makers of the programmable
// function-key and file-list screens.
//
// A full renderer here draws nothing beyond the background that the render
// pass has already filled, except the one-line titles of the programmable
// function-key, file-list and full-scroll screens; a part renderer clears
// the parts it was asked for (and the title part draws its title again).
// The full-scroll renderers, the function-key and file-list screen makers
// and disp_flist_popup already do all their screen asks of them and move as
// they are when their screen is built.
#pragma once

#include "zekmain/disp/disp_file.h" // the file screen, built
#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"

// The programmable function-key and file-list screens: full renderer (mode
// 0, after the background fill) and part renderer (the marked parts, mode 1,
// bits cleared).
void dsp_if_all_pgmpf_main(DSP_IF_DATA *d);
void dsp_if_pgmpf_main(DSP_IF_DATA *d);
void dsp_if_all_flist_main(DSP_IF_DATA *d);
void dsp_if_flist_main(DSP_IF_DATA *d);
// Full-scroll screen: its title (the list itself is the scroll area's).
void dsp_if_all_fullscrl_main(DSP_IF_DATA *d);
void dsp_if_fullscrl_main(DSP_IF_DATA *d);

// Screen makers of the programmable function-key and file-list
// screens: switch the screen type and ask for a full redraw.
void disp_pgmpf_main();
void disp_flist_main();
// 1 while the frame-memory file-list dialog keeps its pop-up (dialog modes
// 97 and 98), else 0.
int disp_flist_popup();
