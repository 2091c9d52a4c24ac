// The scheme of the setting screens: layout, entries, and the title, cursor
// and value renderer kinds (see dsp_if_set.h).
#include "zekmain/dsp_if/dsp_if_set.h"

#include <cctype>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/lib/egl/egl.h"

const char DSP_SET_TITLE_INIT[] = "== INITIAL CONDITION ==";
const char DSP_SET_TITLE_STUP[] = "== SYSTEM SETUP ==";

namespace {

constexpr UINT bit(UINT n) { return 1u << n; }
constexpr UINT kMaskBits = 32;

int at_line(const DISP_LAYOUT_COL *l, UINT line) { return static_cast<int>(l->line + line); }
int at_col(const DISP_LAYOUT_COL *l, UINT col) { return static_cast<int>(l->column + col); }

void flush(const DISP_LAYOUT_COL *l, UINT line, UINT col, UINT width, UINT height)
{
    dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, l->line + line, l->column + col, width, height);
}

} // namespace

void dsp_if_set_layout(DISP_LAYOUT_COL *layout) { disp_get_layout_col_flist(layout); }

void dsp_if_set_all_main(const DSP_SET_FUNC *table, UINT parts, UINT *flg)
{
    DISP_LAYOUT_COL layout;
    dsp_if_set_layout(&layout);
    for (UINT part = 0; part < parts; part++)
        if (table[part])
            table[part](flg, &layout, DSP_SET_MODE_FULL);
}

void dsp_if_set_part_main(const DSP_SET_FUNC *table, UINT parts, UINT *flg)
{
    dsp_if_set_port_part_main(table, parts, flg, flg);
}

void dsp_if_set_port_all_main(const DSP_SET_FUNC *table, UINT parts, UINT *port_flg, UINT words)
{
    DISP_LAYOUT_COL layout;
    dsp_if_set_layout(&layout);
    for (UINT w = 0; w < words; w++)
        port_flg[w] = ~0u;
    for (UINT part = 0; part < parts; part++)
        if (table[part])
            table[part](port_flg, &layout, DSP_SET_MODE_FULL);
    for (UINT w = 0; w < words; w++)
        port_flg[w] = 0;
}

void dsp_if_set_port_part_main(const DSP_SET_FUNC *table, UINT parts, UINT *flg, UINT *port_flg)
{
    DISP_LAYOUT_COL layout;
    dsp_if_set_layout(&layout);
    for (UINT part = 0; part < parts && part < kMaskBits; part++) {
        if ((*flg & bit(part)) == 0)
            continue;
        if (table[part])
            table[part](port_flg, &layout, DSP_SET_MODE_PART);
        *flg &= ~bit(part);
    }
}

void dsp_if_set_port_bits(UINT *word, UINT count, UINT first, const DISP_LAYOUT_COL *layout, int mode,
                          void (*field)(const DISP_LAYOUT_COL *, UINT, int))
{
    for (UINT k = 0; k < count && k < kMaskBits; k++) {
        if ((*word & bit(k)) == 0)
            continue;
        field(layout, first + k, mode);
        *word &= ~bit(k);
    }
}

UINT dsp_if_set_item_line(UINT item) { return 2 * item + 2; }

UINT dsp_if_set_label_col(const char *label)
{
    if (label && std::isdigit(static_cast<unsigned char>(label[0])) &&
        std::isdigit(static_cast<unsigned char>(label[1])))
        return 4;
    return 5;
}

void dsp_if_set_title(const DISP_LAYOUT_COL *layout, const DSP_SET_TITLE *title)
{
    EGL_TextS(at_line(layout, DSP_SET_TITLE_LINE), at_col(layout, DSP_SET_TITLE_COL), title->title, 0,
              layout->font_col);
    EGL_TextS(at_line(layout, DSP_SET_PAGE_LINE), at_col(layout, DSP_SET_PAGE_COL), title->page, 0,
              layout->font_col);
    for (UINT i = 0; i < title->count; i++) {
        const DSP_SET_LABEL &row = title->labels[i];
        const UINT colour = row.gray && row.gray() ? dsp_if_set_gray_col() : layout->font_col;
        EGL_TextS(at_line(layout, row.line), at_col(layout, row.column), row.text, 0, colour);
    }
    flush(layout, DSP_SET_TITLE_LINE, DSP_SET_TITLE_COL, title->flsh_width, title->flsh_height);
}

DSP_SET_CURSOR dsp_if_set_list_cursor(UINT count) { return {DSP_SET_CURSOR_COL, DSP_SET_FIRST_LINE, 2, count}; }

void dsp_if_set_cursor(const DISP_LAYOUT_COL *layout, int mode, int position, const DSP_SET_CURSOR *cursor)
{
    if (position < 0 || static_cast<UINT>(position) >= cursor->count)
        return;
    if (mode == DSP_SET_MODE_PART) {
        const UINT height = (cursor->count - 1) * cursor->step + 1;
        EGL_FillRectS(at_line(layout, cursor->line), at_col(layout, cursor->column), 1, static_cast<int>(height),
                      layout->bkgd_col);
        flush(layout, cursor->line, cursor->column, 1, height);
    }
    const UINT line = cursor->line + static_cast<UINT>(position) * cursor->step;
    EGL_TextS(at_line(layout, line), at_col(layout, cursor->column), "x", 2, layout->font_col);
    flush(layout, line, cursor->column, 1, 1);
}

UINT dsp_if_set_chg_col() { return disp_get_col_set_chg_char_font_col(nullptr); }
UINT dsp_if_set_red_col() { return disp_get_col_set_red_char_font_col(nullptr); }
UINT dsp_if_set_gray_col() { return disp_get_col_set_gray_char_font_col(nullptr); }

UINT dsp_if_set_val_col(const DISP_LAYOUT_COL *layout, bool changed, bool gray)
{
    if (gray)
        return dsp_if_set_gray_col();
    if (changed)
        return dsp_if_set_chg_col();
    return layout->font_col;
}

void dsp_if_set_field_clear(const DISP_LAYOUT_COL *layout, int mode, UINT line, UINT column, UINT width)
{
    if (mode != DSP_SET_MODE_PART)
        return;
    EGL_FillRectS(at_line(layout, line), at_col(layout, column), static_cast<int>(width), 1, layout->bkgd_col);
}

void dsp_if_set_field_draw(const DISP_LAYOUT_COL *layout, UINT line, UINT column, UINT width, const char *text,
                           UINT colour)
{
    if (text && text[0])
        EGL_TextS(at_line(layout, line), at_col(layout, column), text, 0, colour);
    flush(layout, line, column, width, 1);
}

void dsp_if_set_value(const DISP_LAYOUT_COL *layout, int mode, UINT line, UINT column, UINT width,
                      const char *text, UINT colour)
{
    dsp_if_set_field_clear(layout, mode, line, column, width);
    dsp_if_set_field_draw(layout, line, column, width, text, colour);
}

const char *dsp_if_set_code_text(const DSP_SET_CODES *codes, UINT code)
{
    if (code < codes->count)
        return codes->texts[code];
    if (codes->other < 0 || static_cast<UINT>(codes->other) >= codes->count)
        return "";
    return codes->texts[codes->other];
}

void dsp_if_set_code_value(const DISP_LAYOUT_COL *layout, int mode, UINT line, UINT width, UINT drawn, UINT cur,
                           const DSP_SET_CODES *codes, bool gray)
{
    const UINT colour = dsp_if_set_val_col(layout, drawn != cur, gray);
    dsp_if_set_value(layout, mode, line, DSP_SET_VALUE_COL, width, dsp_if_set_code_text(codes, drawn), colour);
}

void dsp_if_set_init_byte(const DISP_LAYOUT_COL *layout, int mode, UINT line, UINT width,
                          uint8_t (*get)(const _ZEK_INIT_DATA *), const DSP_SET_CODES *codes, bool gray)
{
    dsp_if_set_code_value(layout, mode, line, width, get(dsp_if_set_init_drawn()), get(dsp_if_set_init_cur()), codes,
                          gray);
}

_ZEK_INIT_DATA *dsp_if_set_init_drawn() { return disp_get_init_data(); }
_ZEK_INIT_DATA *dsp_if_set_init_cur() { return zek_init_get_cur_init_data(); }
