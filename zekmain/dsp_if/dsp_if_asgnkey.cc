// KEYBOARD ASSIGNMENT screen: texts, the category's function list in seven
// blocks of fifteen with attribute marks and the cursor, and the keyboard
// picture.
#include "zekmain/dsp_if/dsp_if_asgnkey.h"

#include <cstdint>

#include "zekmain/disp/disp_keyboard.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/assignkey_console/assignkey.h"

const DSP_SET_FUNC DspAsgnkeyFunc[DSP_IF_ASGNKEY_MAX] = {
    dsp_if_asgnkey_title, dsp_if_asgnkey_cursor,    dsp_if_asgnkey_function, dsp_if_asgnkey_category,
    dsp_if_asgnkey_list,  dsp_if_asgnkey_attribute, dsp_if_asgnkey_keyboard, dsp_if_asgnkey_button,
};

namespace {

constexpr UINT kListLine = 23;
constexpr UINT kRows = 15;
constexpr UINT kBlocks = 7;
constexpr UINT kBlockWidth = 14;
// Entries that have a place on the screen: seven blocks of fifteen. A list
// or attribute row is read no further than its 106 entries.
constexpr UINT kPlaces = kRows * kBlocks;
constexpr UINT kListMax = 106;
constexpr uint16_t kListEnd = 0xFFFF;
constexpr uint8_t kAttrEnd = 255;

const char *const kCategory[] = {"SYSTEM]", "EDIT]", "CONTROL]", "EDL]", "SOURCE1]", "SOURCE2]"};

int at_line(const DISP_LAYOUT_COL *l, UINT line) { return static_cast<int>(l->line + line); }
int at_col(const DISP_LAYOUT_COL *l, UINT col) { return static_cast<int>(l->column + col); }

void flush(const DISP_LAYOUT_COL *l, UINT line, UINT col, UINT width, UINT height)
{
    dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, l->line + line, l->column + col, width, height);
}

UINT entry_line(UINT i) { return kListLine + i % kRows; }
UINT entry_col(UINT i, UINT first) { return first + kBlockWidth * (i / kRows); }

// Clears one column group of the seven blocks (width w at column `first` of
// block 0), fifteen lines high.
void clear_blocks(const DISP_LAYOUT_COL *l, UINT first, UINT w)
{
    for (UINT b = 0; b < kBlocks; b++)
        EGL_FillRectS(at_line(l, kListLine), at_col(l, first + kBlockWidth * b), static_cast<int>(w),
                      static_cast<int>(kRows), l->bkgd_col);
}

} // namespace

void dsp_if_all_asgnkey_main(DSP_IF_DATA *data)
{
    dsp_if_set_all_main(DspAsgnkeyFunc, DSP_IF_ASGNKEY_MAX, &data->base_data.asgnkey.asgnkey_main_flg);
}

void dsp_if_asgnkey_main(DSP_IF_DATA *data)
{
    dsp_if_set_part_main(DspAsgnkeyFunc, DSP_IF_ASGNKEY_MAX, &data->base_data.asgnkey.asgnkey_main_flg);
}

void dsp_if_asgnkey_title(UINT *, const DISP_LAYOUT_COL *l, int)
{
    const UINT c = l->font_col;
    EGL_TextS(at_line(l, 0), at_col(l, 0), "== KEYBOARD ASSIGNMENT ==", 0, c);
    EGL_TextS(at_line(l, 8), at_col(l, 3), "TARGET KEY", 0, c);
    EGL_TextS(at_line(l, 9), at_col(l, 3), "CURRENT FUNCTION", 0, c);
    EGL_TextS(at_line(l, 10), at_col(l, 4), "[          ]", 0, c);
    EGL_TextS(at_line(l, 20), at_col(l, 3), "CATEGORY", 0, c);
    EGL_TextS(at_line(l, 21), at_col(l, 4), "[", 0, c);
    EGL_TextS(at_line(l, 21), at_col(l, 31), "SELECTED FUNCTION IS ASSIGNED FOR HIGHLIGHTED KEY", 0, c);
    flush(l, 0, 0, 80, 22);
}

// The cursor index is the low byte of the console's cursor; an index past
// the seven blocks has no place and draws nothing.
void dsp_if_asgnkey_cursor(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    if (mode == DSP_SET_MODE_PART) {
        clear_blocks(l, 3, 1);
        flush(l, kListLine, 3, 85, kRows);
    }
    const UINT k = static_cast<UINT>(get_asn_key_dtb_cursor()) & 0xFFu;
    if (k >= kPlaces)
        return;
    EGL_TextS(at_line(l, entry_line(k)), at_col(l, entry_col(k, 3)), "x", 2, l->font_col);
    flush(l, entry_line(k), entry_col(k, 3), 1, 1);
}

void dsp_if_asgnkey_function(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_set_field_clear(l, mode, 10, 5, 10);
    const char *text = get_asn_key_dtb_keynum() != 0 ? disp_get_key_str(get_asn_key_dtb_keycode()) : "NOT SELECT";
    dsp_if_set_field_draw(l, 10, 5, 10, text, l->font_col);
}

void dsp_if_asgnkey_category(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    const int category = get_asn_key_dtb_category();
    const char *text = category >= 0 && category < 6 ? kCategory[category] : "";
    dsp_if_set_value(l, mode, 21, 5, 8, text, l->font_col);
}

void dsp_if_asgnkey_list(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    if (mode == DSP_SET_MODE_PART)
        clear_blocks(l, 5, 10);
    const uint16_t *list = get_asn_key_dtb_list();
    for (UINT i = 0; list && i < kListMax && i < kPlaces && list[i] != kListEnd; i++)
        EGL_TextS(at_line(l, entry_line(i)), at_col(l, entry_col(i, 5)), disp_get_key_str(list[i]), 0, l->font_col);
    flush(l, kListLine, 5, 94, kRows);
}

// "@" for a function on no key, nothing for one key, "#" for several.
void dsp_if_asgnkey_attribute(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    if (mode == DSP_SET_MODE_PART)
        clear_blocks(l, 4, 1);
    const uint8_t *attr = get_asn_key_dtb_attribute();
    for (UINT i = 0; attr && i < kListMax && i < kPlaces && attr[i] != kAttrEnd; i++) {
        if (attr[i] == 1)
            continue;
        EGL_TextS(at_line(l, entry_line(i)), at_col(l, entry_col(i, 4)), attr[i] == 0 ? "@" : "#", 0, l->font_col);
    }
    flush(l, kListLine, 4, 85, kRows);
}

void dsp_if_asgnkey_keyboard(UINT *, const DISP_LAYOUT_COL *, int) { disp_keyboard_all(); }
void dsp_if_asgnkey_button(UINT *, const DISP_LAYOUT_COL *, int) { disp_keyboard_button(); }
