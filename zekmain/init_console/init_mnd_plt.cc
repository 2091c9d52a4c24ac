// Palette page of the initial-settings console: choosing one of the 15
// palette colours of the work copy and editing its red, green and blue
// components.
#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/init_console/init_mnd.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"

// Runs the palette page in two steps: one key handler picks an entry, the other edits its colour
// one component at a time. Edits are made on colrgb and reach the work copy only when the edit
// step is left with the return key or F9. pltrgb keeps the colours from the opening of the page,
// so the selection step can put the whole palette back. The entry number and the cursor position
// pass through plt_num and component, which turn a value out of range into 0.
PALETTE_DTB palette_dtb;

namespace {

enum : int {
    PLT_LAST = ZEK_INIT_MND_COL_PLT_MAX - 1,
    PLT_ROW = 5, // entries per row of the palette
    COMPONENT_LAST = 2,
    COMPONENT_MAX = 255,
    MSG_OUT_OF_RANGE = 2,
};

// Parts of the palette screen.
enum : UINT { PART_CURSOR = 1, PART_LIST = 2, PART_EDIT = 3 };

enum : uint16_t {
    KEY_RET = 0x100F,
    KEY_LEFT = 0x103C,
    KEY_UP = 0x103D,
    KEY_DOWN = 0x103E,
    KEY_RIGHT = 0x1040,
    KEY_ENTER = 0x102A,
    KEY_F1 = 0x1053,
    KEY_F2 = 0x1054,
    KEY_F3 = 0x1055,
    KEY_F5 = 0x1057,
    KEY_F7 = 0x1059,
    KEY_F9 = 0x105B,
};

_ZEK_INIT_DATA *work() { return keycode_initmod_get_work_init_data(); }

int plt_num()
{
    const int n = palette_dtb.pltnum;
    return n >= 0 && n <= PLT_LAST ? n : 0;
}

// The edit step keeps its component in the console's shared cursor position. That is why opening
// the page saves this position and leaving it restores the old one.
int component()
{
    const int c = keycode_initmod_get_init_position();
    return c >= 0 && c <= COMPONENT_LAST ? c : 0;
}

// The number is stored before the triggers, since the display asks for it through
// keycode_initmod_get_plt_num. Choosing the same entry again triggers nothing.
void select_entry(int n)
{
    if (n == palette_dtb.pltnum)
        return;
    palette_dtb.pltnum = n;
    dsp_if_colplt_trg(PART_LIST);
    dsp_if_colplt_trg(PART_EDIT);
}

void set_component(int c)
{
    keycode_initmod_set_init_position(c);
    dsp_if_colplt_trg(PART_CURSOR);
}

void set_colrgb(uint32_t rgb)
{
    palette_dtb.colrgb = rgb;
    dsp_if_colplt_trg(PART_EDIT);
}

void redraw_page() { disp_init_branch(INIT_FUNC_MODE_PALETTE, 0); }

} // namespace

int keycode_initmod_get_plt_num() { return plt_num(); }
void keycode_initmod_clr_plt_num() { palette_dtb.pltnum = 0; }
void init_col_plt_num_init() { palette_dtb.pltnum = 0; }
uint32_t keycode_initmod_get_plt_col_rgb() { return palette_dtb.colrgb; }

uint32_t keycode_initmod_get_plt_rgb(int n)
{
    const _ZEK_INIT_DATA *rec = work();
    // Without a work copy the colour reads as 0, and the setter below does nothing.
    return rec != nullptr ? zek_init_get_plt_rgb(rec, n) : 0;
}

void keycode_initmod_set_plt_rgb(int n, uint32_t rgb)
{
    _ZEK_INIT_DATA *rec = work();
    if (rec != nullptr)
        zek_init_set_plt_rgb(rec, n, rgb);
}

int keycode_initmod_get_pos_rgb(uint32_t rgb, int pos)
{
    if (pos < 0 || pos > COMPONENT_LAST)
        return 0;
    // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. For 0x102030 and pos 1 the
    // shift is 8 and the result is 0x20, which is 32.
    return static_cast<int>((rgb >> (16 - 8 * pos)) & 0xFF);
}

uint32_t keycode_initmod_set_pos_rgb(uint32_t rgb, int pos, int v)
{
    if (pos < 0 || pos > COMPONENT_LAST || v < 0 || v > COMPONENT_MAX)
        return rgb;
    const int shift = 16 - 8 * pos;
    // Clears the component's byte before inserting the new value and leaves all other bits alone.
    // 0x102030 with pos 1 and v 255 becomes 0x10FF30.
    return (rgb & ~(0xFFu << shift)) | (static_cast<uint32_t>(v) << shift);
}

int keycode_initmod_prv_plt_rgb()
{
    const int c = component();
    const int v = keycode_initmod_get_pos_rgb(palette_dtb.colrgb, c);
    // At the limit nothing is stored and no redraw is triggered.
    if (v <= 0)
        return 0;
    set_colrgb(keycode_initmod_set_pos_rgb(palette_dtb.colrgb, c, v - 1));
    return 1;
}

int keycode_initmod_nxt_plt_rgb()
{
    const int c = component();
    const int v = keycode_initmod_get_pos_rgb(palette_dtb.colrgb, c);
    if (v >= COMPONENT_MAX)
        return 0;
    set_colrgb(keycode_initmod_set_pos_rgb(palette_dtb.colrgb, c, v + 1));
    return 1;
}

// Puts a typed number into the component under the cursor. The result is -1 when there is no pad
// or the page is not in its edit step, 2 when the number is outside 0 to 255, and 0 when colrgb
// was set.
int keycode_initmod_enter_exe_plt(_SCRPAD_DATA *pad)
{
    if (pad == nullptr || keycode_initmod_get_funcmod() != INIT_FUNC_MODE_PALETTE ||
        keycode_initmod_get_dlgmod() != INIT_DLG_MODE_PALETTE_EDIT)
        return -1;
    const int32_t v = scrpad_get_num(pad);
    if (v < 0 || v > COMPONENT_MAX)
        return MSG_OUT_OF_RANGE;
    set_colrgb(keycode_initmod_set_pos_rgb(palette_dtb.colrgb, component(), v));
    return 0;
}

void keycode_initmod_set_plt_fnc()
{
    palette_dtb.fncmod = keycode_initmod_get_funcmod();
    palette_dtb.dlgmod = keycode_initmod_get_dlgmod();
    palette_dtb.curpos = keycode_initmod_get_init_position();
    // Has to be copied before any entry is edited, because F7 in the selection step goes back to
    // exactly these colours.
    for (int n = 0; n <= PLT_LAST; ++n)
        palette_dtb.pltrgb[n] = keycode_initmod_get_plt_rgb(n);
    keycode_initmod_set_funcmod(INIT_FUNC_MODE_PALETTE);
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_PALETTE_SELECT);
    scrpad_data_init(scrpad_get_cur_scrdata());
    stop_learn_pfkey();
    stop_execute_pfkey();
}

// Restores only the return point; changed palette colours stay in the work copy.
void keycode_initmod_ret_plt_fnc()
{
    keycode_initmod_set_funcmod(palette_dtb.fncmod);
    keycode_initmod_set_dlgmod(palette_dtb.dlgmod);
    keycode_initmod_set_init_position(palette_dtb.curpos);
}

void keycode_initmod_funcmod_plt_sel(uint16_t key)
{
    if (keycode_initmod_get_funcmod() != INIT_FUNC_MODE_PALETTE)
        return;
    const int n = plt_num();
    switch (key) {
    case KEY_RIGHT:
    case KEY_ENTER:
        select_entry(n == PLT_LAST ? 0 : n + 1);
        break;
    case KEY_LEFT:
        select_entry(n == 0 ? PLT_LAST : n - 1);
        break;
    case KEY_UP:
        // Up and down keep the column and do not wrap: up from 7 gives 2, while down from 12 would
        // give 17 and is ignored. Left and right do wrap, between 0 and 14.
        if (n >= PLT_ROW)
            select_entry(n - PLT_ROW);
        break;
    case KEY_DOWN:
        if (n + PLT_ROW <= PLT_LAST)
            select_entry(n + PLT_ROW);
        break;
    case KEY_F1:
        // Stores the range-checked number and loads that entry's colour. colrgb must be loaded
        // before the edit step starts, because leaving that step writes it back to the entry.
        palette_dtb.pltnum = n;
        palette_dtb.colrgb = keycode_initmod_get_plt_rgb(n);
        keycode_initmod_set_init_position(0);
        keycode_initmod_set_dlgmod(INIT_DLG_MODE_PALETTE_EDIT);
        scrpad_data_init(scrpad_get_cur_scrdata());
        break;
    case KEY_F5:
        if (work() != nullptr)
            zek_init_mnd_col_plt_data_init(work());
        redraw_page();
        break;
    case KEY_F7:
        for (int i = 0; i <= PLT_LAST; ++i)
            keycode_initmod_set_plt_rgb(i, palette_dtb.pltrgb[i]);
        redraw_page();
        break;
    case KEY_RET:
    case KEY_F9:
        keycode_initmod_ret_plt_fnc();
        break;
    default:
        break;
    }
}

void keycode_initmod_funcmod_plt_edt(uint16_t key)
{
    if (keycode_initmod_get_funcmod() != INIT_FUNC_MODE_PALETTE)
        return;
    const int c = component();
    switch (key) {
    case KEY_LEFT:
        keycode_initmod_prv_plt_rgb();
        break;
    case KEY_RIGHT:
        keycode_initmod_nxt_plt_rgb();
        break;
    case KEY_UP:
        set_component(c == 0 ? COMPONENT_LAST : c - 1);
        break;
    case KEY_DOWN:
        set_component(c == COMPONENT_LAST ? 0 : c + 1);
        break;
    case KEY_F1:
    case KEY_F2:
    case KEY_F3:
        // F1 to F3 have consecutive codes, so the difference is the component: 0x1055 - 0x1053
        // gives 2, blue.
        set_component(key - KEY_F1);
        break;
    case KEY_F5:
        // F5 and F7 replace only the colour being edited, with the default or with the colour
        // still in the work copy. Unlike in the selection step, the record is not touched.
        set_colrgb(zek_init_get_def_plt_col(plt_num()));
        break;
    case KEY_F7:
        set_colrgb(keycode_initmod_get_plt_rgb(plt_num()));
        break;
    case KEY_ENTER:
        keycode_initmod_enter_exe(COMPONENT_LAST + 1);
        break;
    case KEY_RET:
    case KEY_F9:
        // Both leaving keys store the edited colour. To drop an edit, F7 has to be pressed first.
        // The store comes before the redraw so that the page shows the new colour.
        keycode_initmod_set_plt_rgb(plt_num(), palette_dtb.colrgb);
        keycode_initmod_set_dlgmod(INIT_DLG_MODE_PALETTE_SELECT);
        redraw_page();
        break;
    default:
        break;
    }
}
