// Scratch-pad and text-pad field of the dialog area: the drawers of the two
// fields and the markers that ask the render pass to draw them again. A job
// may leave a free text (the EDL name while an EDL is moved or copied) on
// the scratch-pad line; while it is set it is shown in place of the pad.
#include "zekmain/disp/disp_pads.h"

#include <cstdio>
#include <cstring>

#include "zekmain/disp/disp_str.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/system/zek_sys.h"

char ScrpdAreaStr[SCRPD_AREA_STR_SIZE];

void disp_set_string(const char *text)
{
    if (!text) {
        disp_clr_string();
        return;
    }
    size_t n = strnlen(text, SCRPD_AREA_STR_SIZE - 1);
    std::memcpy(ScrpdAreaStr, text, n);
    std::memset(ScrpdAreaStr + n, 0, SCRPD_AREA_STR_SIZE - n);
}

void disp_clr_string() { std::memset(ScrpdAreaStr, 0, SCRPD_AREA_STR_SIZE - 1); }

int disp_scrpd_get_fld(_SCRPAD_DATA *reg)
{
    if (!reg)
        return 0;
    return scrpad_get_attr_fld(reg) == 1 && scrpad_get_cnt(reg) != 0 ? 1 : 0;
}

namespace {

// The free text cut at the field width and drawn over the whole field.
void disp_string_part(const DISP_LAYOUT_COL *layout)
{
    int width = static_cast<int>(layout->width);
    if (width < 0)
        width = 0;
    if (width < SCRPD_AREA_STR_SIZE - 1)
        ScrpdAreaStr[width] = 0;
    EGL_TextFillRectS(static_cast<int>(layout->line), static_cast<int>(layout->column), ScrpdAreaStr, 0,
                      layout->font_col, width, layout->bkgd_col, EGL_ALIGN_LEFT, 0);
}

} // namespace

// Scratch pad: sign cell, the eight digits in pairs (reversed while a field
// value is entered), the decimal point or FRAME or the value's source, then
// the rest of the line cleared. A free text line takes its place.
void disp_scrpd(DISP_LAYOUT_COL *layout, _SCRPAD_DATA *reg)
{
    if (!layout)
        return;
    if (ScrpdAreaStr[0] != 0) {
        disp_string_part(layout);
        return;
    }
    if (!reg)
        return;
    int line = static_cast<int>(layout->line);
    int col = static_cast<int>(layout->column);
    uint32_t fg = layout->font_col, bg = layout->bkgd_col;
    uint8_t sign = scrpad_get_sign(reg);
    const char *s = sign == SCRPAD_SIGN_MINUS ? "-" : sign == SCRPAD_SIGN_PLUS ? "+" : " ";
    EGL_TextFillRectS(line, col, s, 0, fg, 1, bg, EGL_ALIGN_LEFT, 0);
    char digits[12];
    int k = 0;
    for (int pair = 0; pair < 4; pair++) {
        for (int d = 7 - 2 * pair; d >= 6 - 2 * pair; d--) {
            uint8_t c = reg->scr_data[d];
            digits[k++] = c >= 0x20 && c < 0x7F ? static_cast<char>(c) : ' ';
        }
        if (pair < 3)
            digits[k++] = ' ';
    }
    digits[k] = 0;
    bool fld = disp_scrpd_get_fld(reg) == 1;
    EGL_TextFillRectS(line, col + 1, digits, 0, fld ? bg : fg, 11, fld ? fg : bg, EGL_ALIGN_LEFT, 0);
    char tail[32];
    if (scrpad_get_dot_f(reg) == 1)
        std::snprintf(tail, sizeof(tail), ".%c ", scrpad_get_dot_data(reg));
    else
        std::snprintf(tail, sizeof(tail), "   ");
    if (scrpad_get_ftc(reg) == 1) {
        std::strcat(tail, "FRAME");
    } else {
        int32_t id = scrpad_get_attr_lgid(reg);
        if (id != LOGID_PGM_MAX) {
            size_t n = std::strlen(tail);
            std::snprintf(tail + n, sizeof(tail) - n, "(%-3s)", disp_common_get_str_lgid(id));
        }
    }
    EGL_TextFillRectS(line, col + 12, tail, 0, fg, 10, bg, EGL_ALIGN_LEFT, 0);
    if (col + 22 <= 101)
        EGL_FillRectS(line, col + 22, 102 - (col + 22), 1, bg);
}

// Text pad: "[" text "]" and CAPS, the cursor cell, hidden again in the
// programmable-key console unless a label is entered.
void disp_txtpd(DISP_LAYOUT_COL *layout)
{
    if (!layout)
        return;
    int line = static_cast<int>(layout->line);
    int col = static_cast<int>(layout->column);
    int width = static_cast<int>(layout->width);
    char text[TXTPAD_LINE_SIZE];
    std::memset(text, 0, sizeof(text));
    txtpad_get_data(0, text);
    text[TXTPAD_LINE_SIZE - 1] = 0;
    uint32_t cnt = txtpad_get_data_cnt_max();
    if (cnt > TXTPAD_LINE_SIZE - 1)
        cnt = TXTPAD_LINE_SIZE - 1;
    char field[TXTPAD_LINE_SIZE];
    disp_common_make_str(field, text, static_cast<int>(cnt));
    char line_text[TXTPAD_LINE_SIZE + 16];
    std::snprintf(line_text, sizeof(line_text), "[%s]%s", field,
                  g_zek_kbd_caps_lock == 1 && keycode_get_dlg_step() != DLG_STEP_FILE_OP_COMMENT ? " CAPS"
                                                                                               : "");
    EGL_TextFillRectS(line, col, line_text, 0, layout->font_col, width, layout->bkgd_col, EGL_ALIGN_LEFT, 0);
    uint32_t cur = txtpad_get_column();
    if (cur + 1 < static_cast<uint32_t>(width))
        EGL_TextS(line, col + 1 + static_cast<int>(cur), "\x82 ", 0, layout->font_col);
    if (keycode_get_cons_mode() == CONS_MODE_PGMPF && keycode_get_dlg_step() != DLG_STEP_PGMPF_LBL)
        EGL_FillRectS(line, col, width, 1, layout->bkgd_col);
}

void disp_scrpd_area() { dsp_if_dlg_trg(DSP_IF_DLG_SCRPD); }

void disp_txtpd_area()
{
    if (keycode_get_dlg_mode() == DLG_MODE_NOTE)
        dsp_if_scrl_trg(DSP_IF_SCRL_BASE);
    else
        dsp_if_dlg_trg(DSP_IF_DLG_TXTPD);
}
