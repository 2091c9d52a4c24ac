// Colour page of the initial-settings console: the palette index of the
// character and background colour of every block of every screen area, the
// block tables of the areas, and the selection checks the display asks.
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_init_func.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/init_console/init_mnd.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"

// Lets the user walk through the blocks of the screen areas and step the palette index of a
// block's character or background colour. Opening the page saves the return point and builds
// p_colinf from the work copy; the key handler then moves crtara and crtblk through that table and
// calls the getter and setter found there. The selection checks read the same two fields, so they
// are stored before a redraw is triggered. The constant block tables fix both what can be selected
// and the order in which left and right visit it.
COLOR_DTB color_dtb = {INIT_MND_COL_ARA_NONE, INIT_MND_COL_BLK_NONE, false, 0, 0, 0, {}};

namespace {

// Builds a getter and setter pair from one item name: COL(edit_char_col) gives
// zek_init_get_edit_char_col and zek_init_set_edit_char_col.
#define COL(name) ZEK_INIT_COL{zek_init_get_##name, zek_init_set_##name}
// Marks a colour that the block does not have. next_colour tests for these null pointers before it
// calls anything.
constexpr ZEK_INIT_COL NO_COL{nullptr, nullptr};

// Blocks, as character colour and background colour.
constexpr COLOR_ATR EDIT{COL(edit_char_col), COL(edit_bkgd_col)};
constexpr COLOR_ATR EDIT_MODE{COL(edit_edm_char_col), NO_COL};
constexpr COLOR_ATR EDIT_ERR_GRAPH{COL(edit_err_gph_char_col), NO_COL};
constexpr COLOR_ATR EDIT_A_GRAPH{COL(edit_asrc_gph_char_col), NO_COL};
constexpr COLOR_ATR EDIT_B_GRAPH{COL(edit_bsrc_gph_char_col), NO_COL};
constexpr COLOR_ATR SRC_TITLE{COL(src_title_char_col), NO_COL};
constexpr COLOR_ATR SRC_ID{COL(src_id_char_col), COL(src_id_bkgd_col)};
constexpr COLOR_ATR SRC_POS{COL(src_pos_char_col), COL(src_pos_bkgd_col)};
constexpr COLOR_ATR SRC_STAT{COL(src_stat_char_col), COL(src_stat_bkgd_col)};
constexpr COLOR_ATR SRC_REC_STAT{COL(src_rec_stat_char_col), NO_COL};
constexpr COLOR_ATR SRC_TC{COL(src_tc_char_col), COL(src_tc_bkgd_col)};
constexpr COLOR_ATR SRC_NAME{COL(src_name_char_col), COL(src_name_bkgd_col)};
constexpr COLOR_ATR SRC_FCM{COL(src_fcm_char_col), COL(src_fcm_bkgd_col)};
constexpr COLOR_ATR SRC_RUN{COL(src_run_time_char_col), NO_COL};
constexpr COLOR_ATR SRC_AUD{COL(src_aud_mon_char_col), NO_COL};
constexpr COLOR_ATR DLG{COL(dlg_char_col), COL(dlg_bkgd_col)};
constexpr COLOR_ATR DLG_RED{COL(dlg_red_char_col), NO_COL};
constexpr COLOR_ATR DLG_ERR{COL(dlg_err_char_col), NO_COL};
constexpr COLOR_ATR SCRL{COL(scrl_char_col), COL(scrl_bkgd_col)};
constexpr COLOR_ATR SCRL_CUR_EDIT{COL(scrl_cur_edit_char_col), NO_COL};
constexpr COLOR_ATR SCRL_CUR{COL(scrl_cur_char_col), COL(scrl_cur_bkgd_col)};
constexpr COLOR_ATR FUNC{COL(func_char_col), COL(func_bkgd_col)};
constexpr COLOR_ATR FUNC_YELLOW{COL(func_yellow_char_col), NO_COL};
constexpr COLOR_ATR POPUP{COL(popup_char_col), COL(popup_bkgd_col)};
constexpr COLOR_ATR POPUP_GRAY{COL(popup_gray_out_char_col), NO_COL};
#undef COL

// The source area in one layout: title, ID, the three layout columns and
// the record status in the layout's order, then name, frame control mode,
// running time and audio monitor.
constexpr COLOR_INF source(COLOR_ATR b2, COLOR_ATR b3, COLOR_ATR b4, COLOR_ATR b5)
{
    // The 9 is the index of the last block, not a count; the ten entries run from 0 to 9. Name to
    // audio monitor stay at 6 to 9 in every layout, so their checks can use fixed numbers.
    return COLOR_INF{INIT_MND_COL_AREA_SOURCE,
                     9,
                     {SRC_TITLE, SRC_ID, b2, b3, b4, b5, SRC_NAME, SRC_FCM, SRC_RUN, SRC_AUD}};
}

// AREAS counts the areas that have a screen position. The pop-up has none and gets its own entry
// in p_colinf.
enum : int { PLT_LAST = ZEK_INIT_MND_COL_PLT_MAX - 1, SRC_LAYOUT_LAST = 5, AREAS = 5 };

enum : uint16_t {
    KEY_UP = 0x103D,
    KEY_DOWN = 0x103E,
    KEY_LEFT = 0x103C,
    KEY_RIGHT = 0x1040,
    KEY_ALL_STOP = 0x1039,
    KEY_BGREC_STOP = 0x10B9,
    KEY_RET = 0x100F,
};

// Blocks of the source area that move with the layout, by layout 0-5.
constexpr int kSrcPosBlk[6] = {2, 3, 5, 4, 5, 2};
// The numbers must match the block order in col_inf_source. Layout 1 lists SRC_TC, SRC_POS,
// SRC_STAT and SRC_REC_STAT as blocks 2 to 5, so its values in the position, status, record status
// and time code tables are 3, 4, 5 and 2.
constexpr int kSrcStsBlk[6] = {3, 4, 3, 2, 2, 4};
// One more than kSrcStsBlk in each layout, because SRC_REC_STAT directly follows SRC_STAT.
constexpr int kSrcStsSpBlk[6] = {4, 5, 4, 3, 3, 5};
constexpr int kSrcTimBlk[6] = {5, 2, 2, 5, 4, 3};

// crtara is 6 while nothing is selected, which lies outside p_colinf, and the entries are null
// until keycode_initmod_mak_col_inf has run with a record. Both cases must be ruled out before an
// entry is dereferenced.
bool entry_ok(int e)
{
    return e >= 0 && e < INIT_MND_COL_INF_MAX && color_dtb.p_colinf[e] != nullptr;
}

// The result is held within 0 to 9 so that it can index colatr. An unusable entry gives 0.
int blkmax(int e)
{
    if (!entry_ok(e))
        return 0;
    const int m = color_dtb.p_colinf[e]->blkmax;
    return m < 0 ? 0 : m >= INIT_MND_COL_BLK_MAX ? INIT_MND_COL_BLK_MAX - 1 : m;
}

// The check of a layout-dependent source block.
int chk_src_layout(const int (&blocks)[6])
{
    const _ZEK_INIT_DATA *rec = keycode_initmod_get_work_init_data();
    if (rec == nullptr)
        return 0;
    // The layout is read afresh from the work copy, while p_colinf keeps the table chosen when it
    // was last built. The two agree only as long as the layout has not changed since then.
    const int layout = zek_init_get_src_layout(rec);
    // A larger layout has no column in the block tables, so the answer is "not selected" instead
    // of a read past their end.
    if (layout > SRC_LAYOUT_LAST)
        return 0;
    return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_SOURCE, blocks[layout]);
}

// The next palette index of one colour of the selected block; false when
// the block has no such colour.
bool next_colour(const ZEK_INIT_COL &col)
{
    _ZEK_INIT_DATA *rec = keycode_initmod_get_work_init_data();
    if (rec == nullptr || col.get == nullptr || col.set == nullptr)
        return false;
    const int v = col.get(rec);
    // Steps up by one and wraps: 13 becomes 14, and 14 becomes 0. The >= also brings a stored
    // index beyond the palette back to 0.
    col.set(rec, v >= PLT_LAST ? 0 : v + 1);
    return true;
}

} // namespace

// The second table adds the two source graph colours and is used when the source colouring item is
// 1. With the first, blkmax 2 keeps the cursor away from them. Slots not listed are zero-filled,
// so their pointers are null.
const COLOR_INF col_inf_edit[2] = {
    {INIT_MND_COL_AREA_EDIT, 2, {EDIT, EDIT_MODE, EDIT_ERR_GRAPH}},
    {INIT_MND_COL_AREA_EDIT, 4, {EDIT, EDIT_MODE, EDIT_ERR_GRAPH, EDIT_A_GRAPH, EDIT_B_GRAPH}},
};

// Indexed by the source layout. A change of order here needs the same change in the kSrc tables
// above, or the checks would report a different block from the one whose colour the keys change.
const COLOR_INF col_inf_source[6] = {
    source(SRC_POS, SRC_STAT, SRC_REC_STAT, SRC_TC), source(SRC_TC, SRC_POS, SRC_STAT, SRC_REC_STAT),
    source(SRC_TC, SRC_STAT, SRC_REC_STAT, SRC_POS), source(SRC_STAT, SRC_REC_STAT, SRC_POS, SRC_TC),
    source(SRC_STAT, SRC_REC_STAT, SRC_TC, SRC_POS), source(SRC_POS, SRC_TC, SRC_STAT, SRC_REC_STAT),
};

const COLOR_INF col_inf_dialog = {INIT_MND_COL_AREA_DIALOG, 2, {DLG, DLG_RED, DLG_ERR}};
// Block 1 has no background of its own, so the background key is refused there; blocks 0 and 2
// accept both colour keys.
const COLOR_INF col_inf_scroll = {INIT_MND_COL_AREA_SCROLL, 2, {SCRL, SCRL_CUR_EDIT, SCRL_CUR}};
const COLOR_INF col_inf_function = {INIT_MND_COL_AREA_FUNCTION, 1, {FUNC, FUNC_YELLOW}};
const COLOR_INF col_inf_popup = {INIT_MND_COL_AREA_POPUP, 1, {POPUP, POPUP_GRAY}};

// Clears the state of both pages. p_colinf becomes empty too, so no block counts as selected until
// the table is built again.
void init_mnd_reset()
{
    palette_dtb = PALETTE_DTB{};
    color_dtb = COLOR_DTB{INIT_MND_COL_ARA_NONE, INIT_MND_COL_BLK_NONE, false, 0, 0, 0, {}};
}

int keycode_initmod_chk_col_popup() { return color_dtb.popup ? 1 : 0; }

// The area is matched by aranum and not by its place in p_colinf, because that place depends on
// the screen positions in the record. With crtara at 6 entry_ok fails and the answer is 0 for any
// block.
int keycode_initmod_chk_col_sel(int area, int block)
{
    const int e = color_dtb.crtara;
    return entry_ok(e) && color_dtb.p_colinf[e]->aranum == area && color_dtb.crtblk == block ? 1 : 0;
}

// The block numbers in these checks are indexes into the colatr lists and must follow their order.
// Blocks 3 and 4 of the edit area exist only in col_inf_edit[1].
int keycode_initmod_chk_col_sel_edt_all() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_EDIT, 0); }
int keycode_initmod_chk_col_sel_edt_mod() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_EDIT, 1); }
int keycode_initmod_chk_col_sel_edt_err() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_EDIT, 2); }
int keycode_initmod_chk_col_sel_edt_fm() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_EDIT, 3); }
int keycode_initmod_chk_col_sel_edt_to() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_EDIT, 4); }
int keycode_initmod_chk_col_sel_src_all() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_SOURCE, 0); }
int keycode_initmod_chk_col_sel_src_lid() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_SOURCE, 1); }
int keycode_initmod_chk_col_sel_src_pos() { return chk_src_layout(kSrcPosBlk); }
int keycode_initmod_chk_col_sel_src_sts() { return chk_src_layout(kSrcStsBlk); }
int keycode_initmod_chk_col_sel_src_sts_sp() { return chk_src_layout(kSrcStsSpBlk); }
int keycode_initmod_chk_col_sel_src_tim() { return chk_src_layout(kSrcTimBlk); }
int keycode_initmod_chk_col_sel_src_nam() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_SOURCE, 6); }
int keycode_initmod_chk_col_sel_src_fcm() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_SOURCE, 7); }
int keycode_initmod_chk_col_sel_src_run() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_SOURCE, 8); }
int keycode_initmod_chk_col_sel_src_aud() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_SOURCE, 9); }
int keycode_initmod_chk_col_sel_dlg_all() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_DIALOG, 0); }
int keycode_initmod_chk_col_sel_dlg_sp() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_DIALOG, 1); }
int keycode_initmod_chk_col_sel_dlg_err() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_DIALOG, 2); }
int keycode_initmod_chk_col_sel_scr_all() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_SCROLL, 0); }
int keycode_initmod_chk_col_sel_scr_rcl() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_SCROLL, 1); }
int keycode_initmod_chk_col_sel_scr_crt() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_SCROLL, 2); }
int keycode_initmod_chk_col_sel_fnc_all() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_FUNCTION, 0); }
int keycode_initmod_chk_col_sel_fnc_sp() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_FUNCTION, 1); }
int keycode_initmod_chk_col_sel_pop_all() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_POPUP, 0); }
int keycode_initmod_chk_col_sel_pop_sp() { return keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_POPUP, 1); }

// The table is emptied first, so a null record leaves nothing to select. Its entries point to
// constant tables and need no freeing. Changing a colour needs no rebuild, but changing an area
// position, the source layout or the source colouring does.
void keycode_initmod_mak_col_inf(const _ZEK_INIT_DATA *rec)
{
    for (const COLOR_INF *&p : color_dtb.p_colinf)
        p = nullptr;
    if (rec == nullptr)
        return;
    const int layout = zek_init_get_src_layout(rec);
    // Must be in the row order of menudisp_funcptr_tbl, since the same index a is used for both. A
    // source layout above 5 takes the table of layout 0, so the area always has one.
    const COLOR_INF *by_area[AREAS] = {
        &col_inf_edit[zek_init_get_src_col(rec) == 1 ? 1 : 0],
        &col_inf_source[layout <= SRC_LAYOUT_LAST ? layout : 0],
        &col_inf_dialog,
        &col_inf_scroll,
        &col_inf_function,
    };
    // The area at each screen position; positions that are not a
    // permutation (a damaged record) take the areas left over, in order.
    const COLOR_INF *at[AREAS] = {};
    // Keeps an area from being placed twice. If rows 0 and 1 both hold position 0, row 0 gets it
    // and row 1 waits for the second pass, which puts it into a position still empty.
    bool used[AREAS] = {};
    for (int pos = 0; pos < AREAS; ++pos)
        for (int a = 0; a < AREAS; ++a)
            if (!used[a] && menudisp_funcptr_tbl[a].get(rec) == pos) {
                at[pos] = by_area[a];
                used[a] = true;
                break;
            }
    // Filling at[pos] ends the inner loop, so each empty position takes one area. There are as
    // many areas as positions, so none is left null.
    for (int pos = 0; pos < AREAS; ++pos)
        for (int a = 0; a < AREAS && at[pos] == nullptr; ++a)
            if (!used[a]) {
                at[pos] = by_area[a];
                used[a] = true;
            }
    color_dtb.p_colinf[0] = at[0];
    // The pop-up comes second, between screen positions 0 and 1, and the later positions move up
    // by one. With the positions in area order the entries are edit, pop-up, source, dialog,
    // scroll and function.
    color_dtb.p_colinf[1] = &col_inf_popup;
    for (int pos = 1; pos < AREAS; ++pos)
        color_dtb.p_colinf[pos + 1] = at[pos];
}

// Only triggers drawing. The selection itself lives in color_dtb; block merely decides whether the
// edit area needs its second trigger.
void keycode_initmod_dsp_col_fnc(int entry, int block)
{
    if (!entry_ok(entry))
        return;
    switch (color_dtb.p_colinf[entry]->aranum) {
    case INIT_MND_COL_AREA_EDIT:
        dsp_if_coldm_trg(0);
        // Blocks 3 and 4 are the source graph colours, and for them the trigger of the source area
        // is fired as well.
        if (block == 3 || block == 4)
            dsp_if_coldm_trg(1);
        break;
    case INIT_MND_COL_AREA_SOURCE:
        dsp_if_coldm_trg(1);
        break;
    case INIT_MND_COL_AREA_DIALOG:
        dsp_if_coldm_trg(2);
        break;
    case INIT_MND_COL_AREA_SCROLL:
        dsp_if_coldm_trg(3);
        break;
    case INIT_MND_COL_AREA_FUNCTION:
        disp_init_funckey(INIT_FUNC_MODE_COLOR);
        break;
    case INIT_MND_COL_AREA_POPUP:
        disp_popup();
        break;
    }
}

// The return point is read before the function mode is changed; otherwise leaving would lead back
// to this page. The table is rebuilt on each opening, so entry 0, block 0 refers to the
// arrangement now in the work copy.
void keycode_initmod_set_col_fnc()
{
    color_dtb.fncmod = keycode_initmod_get_funcmod();
    color_dtb.dlgmod = keycode_initmod_get_dlgmod();
    color_dtb.curpos = keycode_initmod_get_init_position();
    keycode_initmod_mak_col_inf(keycode_initmod_get_work_init_data());
    color_dtb.crtara = 0;
    color_dtb.crtblk = 0;
    color_dtb.popup = true;
    keycode_initmod_set_funcmod(INIT_FUNC_MODE_COLOR);
    disp_set_popup_info(DISP_POPUP_TYP_INIT_COLOR);
    scrpad_data_init(scrpad_get_cur_scrdata());
    stop_learn_pfkey();
    stop_execute_pfkey();
}

// Clears the selection and puts the saved return point back. Colours already stepped stay in the
// work copy, as nothing is undone here.
void keycode_initmod_ret_col_fnc()
{
    color_dtb.crtara = INIT_MND_COL_ARA_NONE;
    color_dtb.crtblk = INIT_MND_COL_BLK_NONE;
    color_dtb.popup = false;
    keycode_initmod_set_funcmod(color_dtb.fncmod);
    keycode_initmod_set_dlgmod(color_dtb.dlgmod);
    keycode_initmod_set_init_position(color_dtb.curpos);
    scrpad_data_init(scrpad_get_cur_scrdata());
}

// The new entry and block are worked out in locals and stored once at the end, so a refused or
// unknown key returns with the selection unchanged.
void keycode_initmod_funcmod_color(uint16_t key)
{
    if (keycode_initmod_get_funcmod() != INIT_FUNC_MODE_COLOR)
        return;
    if (key == KEY_RET) {
        keycode_initmod_ret_col_fnc();
        return;
    }
    // A selection that is out of range starts again from entry 0 or block 0, which keeps the
    // colatr indexes below within the table.
    const int old = entry_ok(color_dtb.crtara) ? color_dtb.crtara : 0;
    int entry = old;
    int block = color_dtb.crtblk < 0 || color_dtb.crtblk > blkmax(old) ? 0 : color_dtb.crtblk;
    constexpr int last = INIT_MND_COL_INF_MAX - 1;
    switch (key) {
    case KEY_UP:
        entry = old == 0 ? last : old - 1;
        block = 0;
        break;
    case KEY_DOWN:
        entry = old == last ? 0 : old + 1;
        block = 0;
        break;
    case KEY_LEFT:
        if (block > 0) {
            --block;
        } else {
            // Left from block 0 lands on the last block of the entry before, so it retraces the
            // path of the right key. From the pop-up's block 0 with the source area in entry 0, it
            // goes to block 9.
            entry = old == 0 ? last : old - 1;
            block = blkmax(entry);
        }
        break;
    case KEY_RIGHT:
        if (block < blkmax(old)) {
            ++block;
        } else {
            entry = old == last ? 0 : old + 1;
            block = 0;
        }
        break;
    case KEY_ALL_STOP:
        // Steps the background colour. entry_ok has to come first, as the second operand
        // dereferences the entry. A block with NO_COL as background makes next_colour return
        // false, and the buzzer sounds.
        if (!entry_ok(old) || !next_colour(color_dtb.p_colinf[old]->colatr[block].bkg)) {
            alarmKeyboardBuzzer_ERROR();
            return;
        }
        break;
    case KEY_BGREC_STOP:
        // Steps the character colour, with the same order of tests.
        if (!entry_ok(old) || !next_colour(color_dtb.p_colinf[old]->colatr[block].fnt))
            return;
        break;
    default:
        return;
    }
    // Stored before the triggers below, because the selection checks read these fields. When the
    // cursor changes area, the one it left is triggered too, so that it can be drawn without the
    // selection.
    color_dtb.crtara = entry;
    color_dtb.crtblk = block;
    if (entry != old)
        keycode_initmod_dsp_col_fnc(old, INIT_MND_COL_BLK_NONE);
    keycode_initmod_dsp_col_fnc(entry, block);
}
