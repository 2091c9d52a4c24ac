// Renderer of the dialog area: serves the marked dialog parts in part order
// and marks what each drew in the dialog flush rectangle.
#include <cstring>

#include "zekmain/disp/disp_dlg.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/disp/disp_info.h"

// Draws the dialog area one part at a time: dsp_if_dlg_main walks the part bits from low to high,
// calls the renderer at the same index of this table and clears the bit. A renderer fetches its
// layout afresh, draws through the disp layer or EGL and reports the touched cells through
// flush_rect. The parts are not independent: the error message can mark the second message again,
// and the scratch pad and text pad share one layout.
const DSP_IF_DLG_FUNC DspDlgFunc[DSP_IF_DLG_MAX] = {
    dsp_if_dlg_title, dsp_if_dlg_fstmsg, dsp_if_dlg_errmsg, dsp_if_dlg_sndmsg,
    dsp_if_dlg_scrpd, dsp_if_dlg_txtpd,  dsp_if_dlg_pfinf,
};

namespace {

constexpr UINT GRID_COLUMNS = 102;
constexpr UINT GRID_LINES = 45;

// Marks a rectangle of the dialog flush area, cut to the grid.
void flush_rect(UINT line, UINT col, UINT width, UINT height)
{
    // A start outside the grid is dropped here, so the unsigned subtractions below cannot wrap. A
    // width of 10 at column 98 is cut to 4.
    if (line >= GRID_LINES || col >= GRID_COLUMNS || width == 0 || height == 0)
        return;
    if (width > GRID_COLUMNS - col)
        width = GRID_COLUMNS - col;
    if (height > GRID_LINES - line)
        height = GRID_LINES - line;
    dsp_if_set_flsh_rect(DSP_IF_FLSH_DLG_AREA, line, col, width, height);
}

} // namespace

void dsp_if_dlg_main(_DSP_IF_DLG_DATA *data)
{
    if (!data)
        return;
    for (UINT part = 0; part < DSP_IF_DLG_MAX; part++) {
        if (data->dlg_main_flg & (1u << part)) {
            DspDlgFunc[part](data);
            // Only this part's bit is cleared, so a bit that a renderer sets for a later part is
            // served in the same pass.
            data->dlg_main_flg &= ~(1u << part);
        }
    }
}

void dsp_if_dlg_title(_DSP_IF_DLG_DATA *)
{
    DISP_LAYOUT_COL col;
    disp_get_layout_col_dlg_title(&col);
    disp_dlg_title(&col);
    // Guards the unsigned width - 1, which would wrap for a width of 0.
    if (col.width > 1)
        flush_rect(col.line, col.column + 1, col.width - 1, 1);
}

void dsp_if_dlg_fstmsg(_DSP_IF_DLG_DATA *)
{
    DISP_LAYOUT_COL col;
    disp_get_layout_col_dlg_msg(&col);
    // Nothing is flushed when the call reports 0.
    if (disp_dlg_fst_msg(&col))
        flush_rect(col.line, col.column, col.width, 1);
}

void dsp_if_dlg_errmsg(_DSP_IF_DLG_DATA *data)
{
    DISP_LAYOUT_COL col;
    disp_get_layout_col_dlg_title(&col);
    disp_get_font_col_dlg_err_msg(&col.font_col);
    _DISP_DLG_INFO *d = &disp_get_cur_info()->dlg_info;
    // Taken before the draw and compared with the length after it, which shows whether a long
    // error has just given way to a short one.
    bool was_long = d->err_len > col.width;
    disp_dlg_err_msg(&col);
    bool is_long = d->err_len > col.width;
    // The whole width drawn reaches the display: a long error runs on
    // across the message span.
    UINT width = is_long ? DISP_DLG_ERR_LONG_WIDTH : (col.width > 0 ? col.width - 1 : 0);
    flush_rect(col.line + 1, col.column + 1, width, 1);
    // A long error covered the second message; it comes back with a short one.
    if (was_long && !is_long && data)
        data->dlg_main_flg |= 1u << DSP_IF_DLG_SNDMSG;
}

void dsp_if_dlg_sndmsg(_DSP_IF_DLG_DATA *)
{
    DISP_LAYOUT_COL col;
    disp_get_layout_col_dlg_msg(&col);
    disp_dlg_snd_msg(&col);
    flush_rect(col.line + 1, col.column, col.width, 1);
}

void dsp_if_dlg_scrpd(_DSP_IF_DLG_DATA *)
{
    DISP_LAYOUT_COL col;
    disp_get_layout_col_scrpd(&col);
    disp_scrpd(&col, scrpad_get_cur_scrdata());
    flush_rect(col.line, col.column, col.width, 1);
}

void dsp_if_dlg_txtpd(_DSP_IF_DLG_DATA *)
{
    DISP_LAYOUT_COL col;
    // Same layout as the scratch pad; when both parts are marked, this one is drawn later and
    // stays on top.
    disp_get_layout_col_scrpd(&col);
    disp_txtpd(&col);
    flush_rect(col.line, col.column, col.width, 1);
}

void dsp_if_dlg_pfinf(_DSP_IF_DLG_DATA *)
{
    UINT type = disp_get_type();
    // On the DM screen the function-key message is an item of the id column instead.
    if (type == DISP_TYP_DM || type == DISP_TYP_INIT_COLOR_DM)
        return;
    DISP_LAYOUT_COL col;
    disp_get_layout_col_dlg_title(&col);
    int line = static_cast<int>(col.line) + 3;
    if (type == DISP_TYP_FULLSCRL || type == DISP_TYP_FLIST)
        line = static_cast<int>(col.line) - 1;
    if (line < 0 || line >= static_cast<int>(GRID_LINES))
        return;
    char msg[64];
    std::memset(msg, 0, sizeof(msg));
    make_pfkey_msg(msg);
    msg[sizeof(msg) - 1] = 0;
    // The fixed-width box also paints over the rest of a longer earlier message.
    EGL_TextFillRectS(line, static_cast<int>(col.column) + 1, msg, 0, col.font_col, DISP_DLG_PFINF_WIDTH,
                      col.bkgd_col, EGL_ALIGN_LEFT, 0);
    flush_rect(static_cast<UINT>(line), col.column + 1, DISP_DLG_PFINF_WIDTH, 1);
}
