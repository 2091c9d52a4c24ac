// Stand-ins for the screens of the editor screen that are not built yet (see
// screen_renderers.h): the initial-condition and setting screens, the
// programmable function-key screen, the device file-list screen
// and the full-scroll screen, each with its full and its part renderer, and
// the screen makers of the function-key and file-list screens. The
// editor screen's own renderers of those screens replace them, screen by
// screen.
#include "zekmain/stand_ins/screen_renderers.h"

#include <cstring>

#include "common/stand_in.h"
#include "zekmain/key_common/keycode.h"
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
const char kFlistTitle[] = "FILE LIST";
const char kFullscrlTitle[] = "FULL SCREEN SCROLL";

void pgmpf_title(int mode)
{
    DISP_LAYOUT_COL area;
    disp_get_layout_col_flist(&area);
    draw_title(area, 0, 0, kPgmpfTitle, mode);
}

void flist_title(int mode)
{
    DISP_LAYOUT_COL area;
    disp_get_layout_col_flist(&area);
    draw_title(area, 0, 47, kFlistTitle, mode);
}

void fullscrl_title(int mode)
{
    DISP_LAYOUT_COL area;
    disp_get_layout_col_fullscrl_edtarea(&area);
    draw_title(area, 0, 42, kFullscrlTitle, mode);
}

} // namespace

// Programmable function-key and file-list screens: their titles.
PANEL_STAND_IN void dsp_if_all_pgmpf_main(DSP_IF_DATA *) { pgmpf_title(0); }
PANEL_STAND_IN void dsp_if_pgmpf_main(DSP_IF_DATA *d)
{
    if (d->base_data.pgmpf.pgmpf_main_flg & bit(0))
        pgmpf_title(1);
    clear_flags(&d->base_data.pgmpf.pgmpf_main_flg, nullptr, 0);
}

PANEL_STAND_IN void dsp_if_all_flist_main(DSP_IF_DATA *) { flist_title(0); }
PANEL_STAND_IN void dsp_if_flist_main(DSP_IF_DATA *d)
{
    if (d->base_data.flist.flist_main_flg & bit(0))
        flist_title(1);
    clear_flags(&d->base_data.flist.flist_main_flg, nullptr, 0);
}

PANEL_STAND_IN void dsp_if_all_fullscrl_main(DSP_IF_DATA *) { fullscrl_title(0); }
PANEL_STAND_IN void dsp_if_fullscrl_main(DSP_IF_DATA *d)
{
    if (d->base_data.fullscrl.fullscrl_main_flg & bit(0))
        fullscrl_title(1);
    clear_flags(&d->base_data.fullscrl.fullscrl_main_flg, nullptr, 0);
}

PANEL_STAND_IN void disp_pgmpf_main()
{
    disp_set_type(DISP_TYP_PGMPF);
    dsp_if_all_dsp_trg();
}

PANEL_STAND_IN void disp_flist_main()
{
    disp_set_type(DISP_TYP_FLIST);
    dsp_if_all_dsp_trg();
}

PANEL_STAND_IN int disp_flist_popup()
{
    int mode = keycode_get_dlg_mode();
    return (mode == DLG_MODE_FM_FLIST_MAIN || mode == DLG_MODE_FM_FLIST_SORT) ? 1 : 0;
}
