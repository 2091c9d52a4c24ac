// The setup records the SYSTEM SETUP pages draw and the byte value renderer
// they share (see dsp_if_stup.h).
#include "zekmain/dsp_if/dsp_if_stup.h"

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/setup_console/setup_console.h"

// Gives the setup pages their two records, the work copy whose values are drawn and the current
// one they are compared with, and places drawing relative to the layout. The fill and text helpers
// only draw, so the rectangle has to be announced with the flush helper afterwards.
_ZEK_SETUP_DATA *dsp_if_stup_drawn() { return keycode_stupmod_get_work_stup_data(); }
_ZEK_SETUP_DATA *dsp_if_stup_cur() { return zek_setup_get_cur_setup_data(); }

void dsp_if_stup_byte(const DISP_LAYOUT_COL *layout, int mode, UINT line, UINT width,
                      uint8_t (*get)(const _ZEK_SETUP_DATA *), const DSP_SET_CODES *codes)
{
    // Gray is fixed to false: an item drawn through here shows only as changed or unchanged.
    dsp_if_set_code_value(layout, mode, line, width, get(dsp_if_stup_drawn()), get(dsp_if_stup_cur()), codes, false);
}

void dsp_if_stup_flush(const DISP_LAYOUT_COL *layout, UINT line, UINT column, UINT width, UINT height)
{
    dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, layout->line + line, layout->column + column, width, height);
}

void dsp_if_stup_fill(const DISP_LAYOUT_COL *layout, UINT line, UINT column, UINT width, UINT height, UINT colour)
{
    // The line goes before the column, but the width before the height.
    EGL_FillRectS(static_cast<int>(layout->line + line), static_cast<int>(layout->column + column),
                  static_cast<int>(width), static_cast<int>(height), colour);
}

void dsp_if_stup_text(const DISP_LAYOUT_COL *layout, UINT line, UINT column, const char *text, int font,
                      UINT colour)
{
    EGL_TextS(static_cast<int>(layout->line + line), static_cast<int>(layout->column + column), text, font, colour);
}
