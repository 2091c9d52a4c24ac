// Stand-ins for the screens and areas of the editor screen that are not
// built yet (screen_renderers.cc): the full and part renderers of the
// initial-condition and setup screens.
//
// A full renderer here draws nothing beyond the background that the render
// pass has already filled; a part renderer clears the parts it was asked
// for.
#pragma once

#include "zekmain/disp/disp_file.h" // the file screen, built
#include "zekmain/disp/disp_flist.h" // the device file list and full-scroll title, built
#include "zekmain/disp/disp_pgmpf.h" // the programmable function-key screen, built
#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"

// Screens 1-20 and 22: full renderer (mode 0, after the background fill)
// and part renderer (the marked parts, mode 1, bits cleared).
void dsp_if_all_sys_main(DSP_IF_DATA *d);
void dsp_if_sys_main(DSP_IF_DATA *d);
void dsp_if_all_exc_main(DSP_IF_DATA *d);
void dsp_if_exc_main(DSP_IF_DATA *d);
void dsp_if_all_edl_main(DSP_IF_DATA *d);
void dsp_if_edl_main(DSP_IF_DATA *d);
void dsp_if_all_asgn1_main(DSP_IF_DATA *d);
void dsp_if_asgn1_main(DSP_IF_DATA *d);
void dsp_if_all_asgn2_main(DSP_IF_DATA *d);
void dsp_if_asgn2_main(DSP_IF_DATA *d);
void dsp_if_all_asgn3_main(DSP_IF_DATA *d);
void dsp_if_asgn3_main(DSP_IF_DATA *d);
void dsp_if_all_gpi_main(DSP_IF_DATA *d);
void dsp_if_gpi_main(DSP_IF_DATA *d);
void dsp_if_all_menudsp_main(DSP_IF_DATA *d);
void dsp_if_menudsp_main(DSP_IF_DATA *d);
void dsp_if_all_coldm_main(DSP_IF_DATA *d);
void dsp_if_coldm_main(DSP_IF_DATA *d);
void dsp_if_all_colplt_main(DSP_IF_DATA *d);
void dsp_if_colplt_main(DSP_IF_DATA *d);
void dsp_if_all_asgnkey_main(DSP_IF_DATA *d);
void dsp_if_asgnkey_main(DSP_IF_DATA *d);
void dsp_if_all_kbd_main(DSP_IF_DATA *d);
void dsp_if_kbd_main(DSP_IF_DATA *d);
void dsp_if_all_audio_main(DSP_IF_DATA *d);
void dsp_if_audio_main(DSP_IF_DATA *d);
void dsp_if_all_swer_main(DSP_IF_DATA *d);
void dsp_if_swer_main(DSP_IF_DATA *d);
void dsp_if_all_mx_main(DSP_IF_DATA *d);
void dsp_if_mx_main(DSP_IF_DATA *d);
void dsp_if_all_super_main(DSP_IF_DATA *d);
void dsp_if_super_main(DSP_IF_DATA *d);
void dsp_if_all_vqe_main(DSP_IF_DATA *d);
void dsp_if_vqe_main(DSP_IF_DATA *d);
void dsp_if_all_vtr_main(DSP_IF_DATA *d);
void dsp_if_vtr_main(DSP_IF_DATA *d);
