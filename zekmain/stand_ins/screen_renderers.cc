// Stand-ins for the screens of the editor screen that are not built yet (see
// screen_renderers.h): the initial-condition and setting screens, each with
// its full and its part renderer. The editor screen's own renderers of
// those screens replace them, screen by screen.
#include "zekmain/stand_ins/screen_renderers.h"

#include <cstring>

#include "common/stand_in.h"

namespace {

// Drops the marks a part renderer was called with. flags is written without a test, so it must
// point to a real word; words counts UINTs and not bytes, so 9 clears 9 * sizeof(UINT) bytes from
// ports on.
void clear_flags(UINT *flags, UINT *ports, size_t words)
{
    *flags = 0;
    // Screens without per-port words pass a null pointer and 0; the test keeps memset away from
    // the null pointer, and words is then not read.
    if (ports)
        std::memset(ports, 0, words * sizeof(UINT));
}

} // namespace

// Initial-condition and setup screens: the background is all they show.
PANEL_STAND_IN void dsp_if_all_sys_main(DSP_IF_DATA *) {}
// The pairs below follow one pattern: the full renderer leaves its argument alone and so changes
// no flag, while the part renderer zeroes the whole flag word. Marks for several parts set at once
// therefore go in a single call.
PANEL_STAND_IN void dsp_if_sys_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.sys.sys_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_exc_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_exc_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.exc.exc_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_edl_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_edl_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.edl.edl_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_asgn1_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_asgn1_main(DSP_IF_DATA *d)
{
    // The port array reaches clear_flags as a bare pointer, so the literal 9 is the only bound on
    // the write. It has to follow the length of asgn1_port_flg: too large a count would overwrite
    // what lies behind the array, too small a one would leave ports marked.
    clear_flags(&d->base_data.asgn1.asgn1_main_flg, d->base_data.asgn1.asgn1_port_flg, 9);
}
PANEL_STAND_IN void dsp_if_all_asgn2_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_asgn2_main(DSP_IF_DATA *d)
{
    clear_flags(&d->base_data.asgn2.asgn2_main_flg, d->base_data.asgn2.asgn2_port_flg, 9);
}
PANEL_STAND_IN void dsp_if_all_asgn3_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_asgn3_main(DSP_IF_DATA *d)
{
    // The count belongs to the array and not to the kind of screen: 4 words here, against 9 for
    // asgn1 and asgn2.
    clear_flags(&d->base_data.asgn3.asgn3_main_flg, d->base_data.asgn3.asgn3_port_flg, 4);
}
PANEL_STAND_IN void dsp_if_all_gpi_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_gpi_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.gpi.gpi_main_flg, d->base_data.gpi.gpi_port_flg, 7); }
PANEL_STAND_IN void dsp_if_all_menudsp_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_menudsp_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.menudsp.menudsp_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_coldm_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_coldm_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.coldm.coldm_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_colplt_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_colplt_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.colplt.colplt_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_asgnkey_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_asgnkey_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.asgnkey.asgnkey_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_kbd_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_kbd_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.keyboard.kbd_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_audio_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_audio_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.audio.audio_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_swer_main(DSP_IF_DATA *) {}
// Record and flag carry different prefixes here (swer, sw_main_flg), as they do for the mixer and
// the keyboard, so the names cannot be derived from the function name.
PANEL_STAND_IN void dsp_if_swer_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.swer.sw_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_mx_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_mx_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.mixer.mx_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_super_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_super_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.super.super_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_vqe_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_vqe_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.vqe.vqe_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_vtr_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_vtr_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.vtr.vtr_main_flg, nullptr, 0); }
