// COLOR PALETTE SETUP page of the initial conditions: the fifteen palette
// colours as swatches, the chosen one enlarged, and the colour under edit
// with its red, green and blue components.
#include <cstdio>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/dsp_if/dsp_if_colplt.h"
#include "zekmain/dsp_if/dsp_if_stup.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/init_console/init_mnd.h"

// Draws the palette page through four part renderers, which the shared set-up scheme calls from
// DspColpltFunc for a full draw or for the marked parts. The dialog mode steers them: in palette
// select there is no cursor mark and the preview follows the chosen swatch, while in palette edit
// the preview shows the working colour held by the key-code state. Swatch colours come from the
// record that dsp_if_set_init_drawn returns. In part mode a renderer first clears what an earlier
// draw may have left outside the cells it is about to fill.
const DSP_IF_PLT_POS PltPos[DSP_IF_COLPLT_ENTRIES] = {
    {5, 5},  {5, 15},  {5, 25},  {5, 35},  {5, 45},  {11, 5}, {11, 15}, {11, 25},
    {11, 35}, {11, 45}, {17, 5}, {17, 15}, {17, 25}, {17, 35}, {17, 45},
};

// Indexed by the part numbers of _DSP_IF_COLPLT_FLG, so the order here has to follow that enum.
const DSP_SET_FUNC DspColpltFunc[DSP_IF_COLPLT_MAX] = {
    dsp_if_colplt_title, dsp_if_colplt_cursor, dsp_if_colplt_collist, dsp_if_colplt_coledit,
};

namespace {

constexpr UINT kSwatchW = 10, kSwatchH = 6;
constexpr UINT kCursorLine = 11, kCursorCol = 75;
constexpr UINT kValueLine = 11, kValueCol = 85;
constexpr UINT kPreviewLine = 6, kPreviewCol = 75;

const DSP_SET_LABEL kLabels[] = {
    {4, 77, "EDIT COLOR", nullptr},
    {11, 77, "RED", nullptr},
    {13, 77, "GREEN", nullptr},
    {15, 77, "BLUE", nullptr},
};
const DSP_SET_TITLE kTitle = {DSP_SET_TITLE_INIT, "COLOR PALETTE SETUP", kLabels, 4, 87, 16};

// The chosen palette entry; -1 when the console holds none in range.
int chosen_entry()
{
    const int n = keycode_initmod_get_plt_num();
    return (n >= 0 && n < DSP_IF_COLPLT_ENTRIES) ? n : -1;
}

} // namespace

void dsp_if_all_colplt_main(DSP_IF_DATA *data)
{
    dsp_if_set_all_main(DspColpltFunc, DSP_IF_COLPLT_MAX, &data->base_data.colplt.colplt_main_flg);
}

void dsp_if_colplt_main(DSP_IF_DATA *data)
{
    dsp_if_set_part_main(DspColpltFunc, DSP_IF_COLPLT_MAX, &data->base_data.colplt.colplt_main_flg);
}

void dsp_if_colplt_title(UINT *, const DISP_LAYOUT_COL *layout, int) { dsp_if_set_title(layout, &kTitle); }

void dsp_if_colplt_cursor(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    const int position = keycode_initmod_get_init_position();
    if (position < 0 || position > 2)
        return;
    if (mode == DSP_SET_MODE_PART) {
        dsp_if_stup_fill(l, kCursorLine, kCursorCol, 1, 5, l->bkgd_col);
        dsp_if_stup_flush(l, kCursorLine, kCursorCol, 1, 5);
    }
    if (keycode_initmod_get_dlgmod() == INIT_DLG_MODE_PALETTE_SELECT)
        return;
    // The component lines are two apart: position 2 gives 11 + 4 = 15, the BLUE line.
    const UINT line = kCursorLine + 2 * static_cast<UINT>(position);
    dsp_if_stup_text(l, line, kCursorCol, "x", 2, l->font_col);
    dsp_if_stup_flush(l, line, kCursorCol, 1, 1);
}

void dsp_if_colplt_collist(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    if (mode == DSP_SET_MODE_PART) {
        // The frame the enlarged swatch may reach into.
        dsp_if_stup_fill(l, 4, 4, 52, 1, l->bkgd_col);
        dsp_if_stup_fill(l, 23, 4, 52, 1, l->bkgd_col);
        dsp_if_stup_fill(l, 5, 4, 1, 18, l->bkgd_col);
        dsp_if_stup_fill(l, 5, 55, 1, 18, l->bkgd_col);
    }
    const _ZEK_INIT_DATA *rec = dsp_if_set_init_drawn();
    for (int i = 0; i < DSP_IF_COLPLT_ENTRIES; i++)
        dsp_if_stup_fill(l, PltPos[i].line, PltPos[i].column, kSwatchW, kSwatchH, zek_init_get_plt_rgb(rec, i));
    // Drawn after all fifteen, because the enlarged swatch overlaps its neighbours by one cell.
    // Entry 0 at 5,5 becomes 12 by 8 cells from 4,4.
    const int n = chosen_entry();
    if (n >= 0)
        dsp_if_stup_fill(l, PltPos[n].line - 1, PltPos[n].column - 1, kSwatchW + 2, kSwatchH + 2,
                         zek_init_get_plt_rgb(rec, n));
    dsp_if_stup_flush(l, 4, 4, 52, 20);
}

void dsp_if_colplt_coledit(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    uint32_t colour;
    const int dlg = keycode_initmod_get_dlgmod();
    if (dlg == INIT_DLG_MODE_PALETTE_SELECT) {
        const int n = chosen_entry();
        if (n < 0)
            return;
        colour = zek_init_get_plt_rgb(dsp_if_set_init_drawn(), n);
    } else if (dlg == INIT_DLG_MODE_PALETTE_EDIT) {
        colour = keycode_initmod_get_plt_col_rgb();
    } else {
        return;
    }
    if (mode == DSP_SET_MODE_PART)
        dsp_if_stup_fill(l, kValueLine, kValueCol, 3, 5, l->bkgd_col);
    dsp_if_stup_fill(l, kPreviewLine, kPreviewCol, 14, 4, colour);
    // Red is in the high byte: 0xFF8000 gives 255, 128 and 0.
    const unsigned rgb[3] = {(colour >> 16) & 0xFFu, (colour >> 8) & 0xFFu, colour & 0xFFu};
    for (int c = 0; c < 3; c++) {
        char text[4];
        std::snprintf(text, sizeof text, "%3u", rgb[c]);
        dsp_if_stup_text(l, kValueLine + 2 * static_cast<UINT>(c), kValueCol, text, 0, l->font_col);
    }
    dsp_if_stup_flush(l, kPreviewLine, kPreviewCol, 14, 10);
}
