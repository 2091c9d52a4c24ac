// Stand-ins for the screens of the editor screen that are not built yet (see
// screen_renderers.h): the initial-condition and setting screens and the
// programmable function-key screen, each with its full and its part
// renderer, and the screen maker of the function-key screen. The
// editor screen's own renderers of those screens replace them, screen by
// screen.
#include "zekmain/stand_ins/screen_renderers.h"

#include <cstring>

#include "common/stand_in.h"
#include "zekmain/lib/egl/egl.h"

namespace {

constexpr UINT bit(UINT n) { return 1u << n; }

void clear_flags(UINT *flags, UINT *ports, size_t words)
{
    *flags = 0;
    if (ports)
        std::memset(ports, 0, words * sizeof(UINT));
}

// A one-line title at (line, column) of the area; mode 1 clears its cells
// first. The title goes to the edit area's flush rectangle.
void draw_title(const DISP_LAYOUT_COL &area, UINT line, UINT column, const char *text, int mode)
{
    UINT len = static_cast<UINT>(std::strlen(text));
    int l = static_cast<int>(area.line + line);
    int c = static_cast<int>(area.column + column);
    if (mode == 1)
        EGL_FillRectS(l, c, static_cast<int>(len), 1, area.bkgd_col);
    EGL_TextS(l, c, text, 0, area.font_col);
    dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, area.line + line, area.column + column, len, 1);
}

const char kPgmpfTitle[] = "== PROGRAMMABLE FUNCTION KEY ==";

void pgmpf_title(int mode)
{
    DISP_LAYOUT_COL area;
    disp_get_layout_col_flist(&area);
    draw_title(area, 0, 0, kPgmpfTitle, mode);
}

} // namespace

// Initial-condition and setup screens: the background is all they show.
PANEL_STAND_IN void dsp_if_all_sys_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_sys_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.sys.sys_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_exc_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_exc_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.exc.exc_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_edl_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_edl_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.edl.edl_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_asgn1_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_asgn1_main(DSP_IF_DATA *d)
{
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
PANEL_STAND_IN void dsp_if_swer_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.swer.sw_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_mx_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_mx_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.mixer.mx_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_super_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_super_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.super.super_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_vqe_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_vqe_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.vqe.vqe_main_flg, nullptr, 0); }
PANEL_STAND_IN void dsp_if_all_vtr_main(DSP_IF_DATA *) {}
PANEL_STAND_IN void dsp_if_vtr_main(DSP_IF_DATA *d) { clear_flags(&d->base_data.vtr.vtr_main_flg, nullptr, 0); }

PANEL_STAND_IN void dsp_if_all_pgmpf_main(DSP_IF_DATA *) { pgmpf_title(0); }
PANEL_STAND_IN void dsp_if_pgmpf_main(DSP_IF_DATA *d)
{
    if (d->base_data.pgmpf.pgmpf_main_flg & bit(0))
        pgmpf_title(1);
    clear_flags(&d->base_data.pgmpf.pgmpf_main_flg, nullptr, 0);
}

PANEL_STAND_IN void disp_pgmpf_main()
{
    disp_set_type(DISP_TYP_PGMPF);
    dsp_if_all_dsp_trg();
}

