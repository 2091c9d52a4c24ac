// Menu-display page of the initial-settings console: the screen positions
// of the five areas, the pop-up corner, the source area's layout and
// colouring, and the colours of the setting pages.
#include "zekmain/init_console/init_mnd.h"

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/init_console/init_console.h"

const ZEK_INIT_COL menudisp_funcptr_tbl[5] = {
    {zek_init_get_edit_area_pos, zek_init_set_edit_area_pos},
    {zek_init_get_src_area_pos, zek_init_set_src_area_pos},
    {zek_init_get_dlg_area_pos, zek_init_set_dlg_area_pos},
    {zek_init_get_scrl_area_pos, zek_init_set_scrl_area_pos},
    {zek_init_get_func_area_pos, zek_init_set_func_area_pos},
};

const ZEK_INIT_COL menudisp_color_tbl[5] = {
    {zek_init_get_set_char1_col, zek_init_set_set_char1_col},
    {zek_init_get_set_char2_col, zek_init_set_set_char2_col},
    {zek_init_get_set_char3_col, zek_init_set_set_char3_col},
    {zek_init_get_set_char4_col, zek_init_set_set_char4_col},
    {zek_init_get_set_bkgd_col, zek_init_set_set_bkgd_col},
};

namespace {

enum : int {
    ROW_AREA_LAST = 4,
    ROW_POPUP_POS = 5,
    ROW_SRC_LAYOUT = 6,
    ROW_SRC_COL = 7,
    ROW_SET_COL_FIRST = 8,
    ROW_SET_COL_LAST = 12,
    ROW_SCREEN_COLOURS = 13,
    MENUDISP_ROWS = 14,
    AREA_POS_MAX = 5,
    POPUP_POS_MAX = 4,
    SRC_LAYOUT_MAX = 6,
    PLT_LAST = ZEK_INIT_MND_COL_PLT_MAX - 1,
    DISP_ROW_OFFSET = 2, // display row of a page row
};

enum : uint16_t {
    KEY_RET = 0x100F,
    KEY_F10 = 0x105C,
    KEY_UP = 0x103D,
    KEY_DOWN = 0x103E,
    KEY_ENTER = 0x102A,
    KEY_ENTER2 = 0x1051,
    KEY_ALL_STOP = 0x1039,
    KEY_F1 = 0x1053,
    KEY_F2 = 0x1054,
    KEY_F7 = 0x1059,
};

// A cyclic step over count values; a value out of range starts again at 0.
int next_of(int v, int count) { return v < 0 || v >= count - 1 ? 0 : v + 1; }
int prev_of(int v, int count) { return v <= 0 || v >= count ? count - 1 : v - 1; }

// F1 = 0, F2 = 1 ...; -1 for any other key.
int fkey_index(uint16_t key) { return key >= KEY_F1 && key <= KEY_F10 ? key - KEY_F1 : -1; }

// Stores a byte item of rows 5-7 and redraws its display row.
void set_item(int row, int value)
{
    _ZEK_INIT_DATA *rec = keycode_initmod_get_work_init_data();
    if (rec == nullptr)
        return;
    if (row == ROW_POPUP_POS)
        zek_init_set_popup_pos(rec, value);
    else if (row == ROW_SRC_LAYOUT)
        zek_init_set_src_layout(rec, value);
    else
        zek_init_set_src_col(rec, value);
    dsp_if_menudsp_trg(static_cast<UINT>(row + DISP_ROW_OFFSET));
}

void area_row(int row, uint16_t key, const _ZEK_INIT_DATA *rec)
{
    if (key == KEY_ALL_STOP) {
        keycode_initmod_menudisp_change_layout(row, next_of(menudisp_funcptr_tbl[row].get(rec), AREA_POS_MAX));
        return;
    }
    const int f = fkey_index(key);
    if (f >= 0 && f < AREA_POS_MAX)
        keycode_initmod_menudisp_change_layout(row, f);
}

void item_row(int row, uint16_t key, int current, int count)
{
    if (key == KEY_ALL_STOP) {
        set_item(row, next_of(current, count));
        return;
    }
    const int f = fkey_index(key);
    if (f >= 0 && f < count)
        set_item(row, f);
}

void set_col_row(int row, uint16_t key, const _ZEK_INIT_DATA *rec)
{
    const int cur = menudisp_color_tbl[row - ROW_SET_COL_FIRST].get(rec);
    if (key == KEY_ALL_STOP || key == KEY_F2)
        keycode_initmod_menudisp_change_color(row, next_of(cur, PLT_LAST + 1));
    else if (key == KEY_F1)
        keycode_initmod_menudisp_change_color(row, prev_of(cur, PLT_LAST + 1));
    else if (key == KEY_F7)
        keycode_initmod_set_plt_fnc();
}

} // namespace

void keycode_initmod_menudisp_change_layout(int row, int pos)
{
    _ZEK_INIT_DATA *rec = keycode_initmod_get_work_init_data();
    if (rec == nullptr || row < 0 || row > ROW_AREA_LAST || pos < 0 || pos >= AREA_POS_MAX)
        return;
    const int old = menudisp_funcptr_tbl[row].get(rec);
    for (int other = 0; other <= ROW_AREA_LAST; ++other) {
        if (other == row || menudisp_funcptr_tbl[other].get(rec) != pos)
            continue;
        menudisp_funcptr_tbl[other].set(rec, old);
        menudisp_funcptr_tbl[row].set(rec, pos);
        dsp_if_menudsp_trg(static_cast<UINT>(other + DISP_ROW_OFFSET));
        dsp_if_menudsp_trg(static_cast<UINT>(row + DISP_ROW_OFFSET));
        return;
    }
}

void keycode_initmod_menudisp_change_color(int row, int idx)
{
    _ZEK_INIT_DATA *rec = keycode_initmod_get_work_init_data();
    if (rec == nullptr || row < ROW_SET_COL_FIRST || row > ROW_SET_COL_LAST || idx < 0 || idx > PLT_LAST)
        return;
    menudisp_color_tbl[row - ROW_SET_COL_FIRST].set(rec, idx);
    disp_init_branch(INIT_FUNC_MODE_MENUDISP, 0);
}

void keycode_initmod_funcmod_menudisp(uint16_t key)
{
    if (keycode_initmod_get_funcmod() != INIT_FUNC_MODE_MENUDISP)
        return;
    switch (key) {
    case KEY_RET:
        keycode_initmod_return_exe();
        return;
    case KEY_F10:
        keycode_initmod_cancel_exe();
        return;
    case KEY_UP:
    case KEY_DOWN:
        keycode_initmod_position_exe(key, MENUDISP_ROWS);
        return;
    case 0x10C2: // TOP
    case 0x113D:
    case 0x10C4: // END
    case 0x113E:
        keycode_initmod_position_top_end_exe(key, MENUDISP_ROWS - 1);
        return;
    case KEY_ENTER:
    case KEY_ENTER2:
        keycode_initmod_enter_exe(MENUDISP_ROWS);
        return;
    default:
        break;
    }
    const _ZEK_INIT_DATA *rec = keycode_initmod_get_work_init_data();
    const int row = keycode_initmod_get_init_position();
    if (rec == nullptr)
        return;
    if (row >= 0 && row <= ROW_AREA_LAST)
        area_row(row, key, rec);
    else if (row == ROW_POPUP_POS)
        item_row(row, key, zek_init_get_popup_pos(rec), POPUP_POS_MAX);
    else if (row == ROW_SRC_LAYOUT)
        item_row(row, key, zek_init_get_src_layout(rec), SRC_LAYOUT_MAX);
    else if (row == ROW_SRC_COL) {
        if (key == KEY_ALL_STOP)
            set_item(row, zek_init_get_src_col(rec) == 0 ? 1 : 0);
        else if (key == KEY_F1)
            set_item(row, 1);
        else if (key == KEY_F2)
            set_item(row, 0);
    } else if (row >= ROW_SET_COL_FIRST && row <= ROW_SET_COL_LAST)
        set_col_row(row, key, rec);
    else if (row == ROW_SCREEN_COLOURS) {
        if (key == KEY_F1)
            keycode_initmod_set_col_fnc();
        else if (key == KEY_F7)
            keycode_initmod_set_plt_fnc();
    }
}
