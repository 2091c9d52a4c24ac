// Small form of the setup-page cursor redraw that the setup console calls
// (see least_setup_needs.h).
#include "zekmain/setup_console/least_setup_needs.h"

#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/setup_console/setup_console.h"

// Marks the cursor item of the shown setup page for redraw. The definition is weak, so an ordinary
// definition of the same function elsewhere in the program replaces it at link time without a
// duplicate-symbol error.
#define LEAST_FORM __attribute__((weak))

LEAST_FORM void disp_setup_cursor()
{
    switch (keycode_stupmod_get_funcmod()) {
    case SETUP_FUNC_MODE_CTRL_PNL: dsp_if_kbd_trg(1); break;
    case SETUP_FUNC_MODE_AUD_INSERT_KEY: dsp_if_audio_trg(1); break;
    case SETUP_FUNC_MODE_SWER_CTRL: dsp_if_swer_trg(1); break;
    case SETUP_FUNC_MODE_MIXER_CTRL: dsp_if_mixer_trg(1); break;
    case SETUP_FUNC_MODE_SUPER_IMPOSE: dsp_if_super_trg(1); break;
    case SETUP_FUNC_MODE_VTR_CONST: dsp_if_vtr_trg(1); break;
    case SETUP_FUNC_MODE_VQE_CTRL: dsp_if_vqe_trg(1); break;
    // The main, handle-file and initialise pages trigger nothing here.
    default: break;
    }
}
