// Background fills of a full redraw: every area of the wanted screen type
// in its own background colour, drawn without a display update (the full
// redraw pushes the whole grid once at its end).
#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"

namespace {

void fill(const DISP_LAYOUT_COL &c)
{
    EGL_FillRectS(static_cast<int>(c.line), static_cast<int>(c.column), static_cast<int>(c.width),
                  static_cast<int>(c.height), c.bkgd_col);
}

// A band of whole lines.
void fill_band(UINT line, UINT height, UINT colour)
{
    EGL_FillRectS(static_cast<int>(line), 0, static_cast<int>(DISP_SCREEN_COLUMNS), static_cast<int>(height),
                  colour);
}

void fill_dm()
{
    DISP_LAYOUT_COL edit, dlg, scrl, func, tc[6];
    disp_get_layout_col_edt_area(&edit);
    disp_get_layout_col_tc_area(tc);
    disp_get_layout_col_dlg_title(&dlg);
    disp_get_layout_col_scrl(&scrl);
    disp_get_layout_col_func(&func);

    fill_band(edit.line, edit.height, edit.bkgd_col);
    for (const DISP_LAYOUT_COL &c : tc)
        fill(c);
    fill_band(dlg.line, dlg.height, dlg.bkgd_col);
    // The scroll band also covers the lines a reduced scroll area leaves.
    int band = static_cast<int>(DISP_SCREEN_LINES) -
               static_cast<int>(edit.height + tc[0].height + dlg.height + func.height);
    if (band > 0)
        fill_band(scrl.line, static_cast<UINT>(band), scrl.bkgd_col);
    fill_band(func.line, func.height, func.bkgd_col);
}

void fill_fullscrl()
{
    DISP_LAYOUT_COL head, dlg, scrl, func;
    disp_get_layout_col_fullscrl_edtarea(&head);
    disp_get_layout_col_scrl(&scrl);
    disp_get_layout_col_dlg_title(&dlg);
    disp_get_layout_col_func(&func);

    fill_band(head.line, head.height, scrl.bkgd_col);
    fill_band(scrl.line, scrl.height, scrl.bkgd_col);
    // From the empty line above the dialog down to the dialog's end.
    UINT top = dlg.line > 0 ? dlg.line - 1 : 0;
    fill_band(top, dlg.line + dlg.height - top, dlg.bkgd_col);
    fill_band(func.line, func.height, func.bkgd_col);
}

} // namespace

void dsp_if_all_fill(UINT type)
{
    switch (type) {
    case DISP_TYP_DM:
    case DISP_TYP_INIT_COLOR_DM:
        fill_dm();
        break;
    case DISP_TYP_FULLSCRL:
        fill_fullscrl();
        break;
    default:
        fill_band(0, DISP_SCREEN_LINES, disp_get_col_set_bkgd_col(nullptr));
        break;
    }
}
