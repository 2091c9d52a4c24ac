// Menu-display, palette and colour pages: area positions by swapping, the
// pop-up corner, the source layout and colouring, the set-menu colours, the
// palette editor, the colour blocks of every area and the selection checks
// the display asks.
#include "tests/zekmain/support/pages_kit.h"

#include "zekmain/disp/disp_func.h"
#include "zekmain/key_common/pfkey.h"

namespace {

using namespace pages_kit;

// Drives the set-up pages by simulated key presses and checks the working record, the cursor, the
// stored globals and the redraw flags that follow. Three fixtures open the menu-display page on
// rows 0, 8 and 13; the palette fixture goes on with F7, while the colour tests press F1
// themselves or build the entry table directly. Display flags add up, so dsp_if_init_data() has to
// run just before the key whose redraw is checked. The palette and colour tests also write
// palette_dtb and color_dtb directly to start from a chosen selection.
class MenuDisp : public PagesFixture {
protected:
    void SetUp() override
    {
        PagesFixture::SetUp();
        open(INIT_FUNC_MODE_MENUDISP, INIT_DLG_MODE_OFF, 0);
    }
    // Valid for rows 0 to 4, the area rows. The table is indexed by row and its getter reads the
    // working record, so edits not yet stored are visible.
    int area_pos(int row) { return menudisp_funcptr_tbl[row].get(work()); }
};

TEST_F(MenuDisp, AreaPositionsSwap)
{
    ASSERT_EQ(zek_init_get_edit_area_pos(work()), 0);
    ASSERT_EQ(zek_init_get_src_area_pos(work()), 1);
    // "F2" on row 0 swaps edit and source; both rows are redrawn.
    dsp_if_init_data();
    key(F2);
    EXPECT_EQ(zek_init_get_edit_area_pos(work()), 1);
    EXPECT_EQ(zek_init_get_src_area_pos(work()), 0);
    // Row r sets bit r + 2, so the swapped rows 0 and 1 give bits 2 and 3.
    EXPECT_EQ(dsp_if_get_data()->base_data.menudsp.menudsp_main_flg, (1u << 2) | (1u << 3));
    // "F1" on row 0 gives it position 0 back; "F2" again changes nothing.
    key(F1);
    EXPECT_EQ(zek_init_get_edit_area_pos(work()), 0);
    EXPECT_EQ(zek_init_get_src_area_pos(work()), 1);
    // Without this reset the flags of the swap above would still be set, and the zero below could
    // not show that a repeated F1 is a no-op.
    dsp_if_init_data();
    key(F1);
    EXPECT_EQ(zek_init_get_edit_area_pos(work()), 0);
    EXPECT_EQ(dsp_if_get_data()->base_data.menudsp.menudsp_main_flg, 0u);
    // Row 3 (scroll, position 3): "F5" swaps with the function keys;
    // "ALL STOP" takes the next position, 4 wrapping to 0.
    keycode_initmod_set_init_position(3);
    // Fn asks for position n - 1, so F5 asks for 4. The function keys held 4 and receive the 3
    // that row 3 gives up.
    key(F5);
    EXPECT_EQ(area_pos(3), 4);
    EXPECT_EQ(area_pos(4), 3);
    key(ALL_STOP);
    EXPECT_EQ(area_pos(3), 0);
    // Row 0 held position 0, so the wrap from 4 to 0 is again a swap: row 0 gets the 4.
    EXPECT_EQ(area_pos(0), 4);
    // The five always form a permutation.
    int seen = 0;
    // Five rows each set one bit, so 0x1F comes out only if the positions are 0 to 4 with none
    // used twice. A duplicate would leave a bit clear.
    for (int r = 0; r < 5; ++r)
        seen |= 1 << area_pos(r);
    EXPECT_EQ(seen, 0x1F);
    // F6 and beyond are no positions.
    key(F6);
    EXPECT_EQ(area_pos(3), 0);
}

TEST_F(MenuDisp, PopupLayoutAndSourceColouring)
{
    // The steps share one working record and run in order, so each expected value builds on the
    // one before. Row 5 goes 2, 3, wraps to 0, jumps to 3 with F4, ignores F5 and ends at 0 with
    // F1. Reordering the entries changes the results.
    struct Step {
        int row;
        uint16_t key;
        int value;
    };
    // Defaults: pop-up 2, layout 0, source colouring 0.
    const Step steps[] = {
        {5, ALL_STOP, 3}, {5, ALL_STOP, 0}, {5, F4, 3},       {5, F5, 3},       {5, F1, 0},
        {6, F6, 5},       {6, ALL_STOP, 0}, {6, ALL_STOP, 1}, {6, F7, 1},       {7, F1, 1},
        {7, ALL_STOP, 0}, {7, ALL_STOP, 1}, {7, F2, 0},       {7, F3, 0},
    };
    for (const Step &s : steps) {
        keycode_initmod_set_init_position(s.row);
        dsp_if_init_data();
        key(s.key);
        // Each row edits a different field, so the getter has to follow the row. Row 7 runs
        // against the key numbers: F1 gives 1 and F2 gives 0.
        const int v = s.row == 5 ? zek_init_get_popup_pos(work())
                      : s.row == 6 ? zek_init_get_src_layout(work())
                                   : zek_init_get_src_col(work());
        EXPECT_EQ(v, s.value) << "row " << s.row << " key " << std::hex << s.key;
    }
    // Rows 5-7 redraw display rows 7-9.
    keycode_initmod_set_init_position(6);
    dsp_if_init_data();
    key(ALL_STOP);
    // Row 6 is display row 8, hence bit 8 and no other: changing the layout redraws its own row
    // alone.
    EXPECT_EQ(dsp_if_get_data()->base_data.menudsp.menudsp_main_flg, 1u << 8);
}

TEST_F(MenuDisp, SetMenuColours)
{
    // Row 8 is Char1Col (default 6); "F1" at 0 gives 14, "F2" and "ALL STOP"
    // at 14 give 0.
    struct Step {
        int row;
        uint16_t key;
        int value;
    };
    // Starting at 0 instead of the default makes the first F1 cross the lower end of the range at
    // once.
    zek_init_set_set_char1_col(work(), 0);
    const Step steps[] = {
        {8, F1, 14}, {8, F2, 0}, {8, F1, 14}, {8, ALL_STOP, 0}, {8, ALL_STOP, 1},
        {12, F1, 13}, {12, F2, 14}, {12, ALL_STOP, 0}, {9, F2, 3}, {10, F1, 14}, {11, F1, 12},
    };
    // F1 steps down, F2 and ALL STOP step up, over the 15 colours 0 to 14. Row 12 shows both: F1
    // gives 13, F2 goes back to 14, and ALL STOP wraps to 0.
    for (const Step &s : steps) {
        keycode_initmod_set_init_position(s.row);
        key(s.key);
        EXPECT_EQ(menudisp_color_tbl[s.row - 8].get(work()), s.value) << "row " << s.row;
    }
    EXPECT_EQ(zek_init_get_set_char1_col(work()), 1);
    EXPECT_EQ(zek_init_get_set_bkgd_col(work()), 0);
    // A change redraws the whole page.
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_INIT_MENUDISP));
    // Row 13: nothing on "ALL STOP".
    keycode_initmod_set_init_position(13);
    _ZEK_INIT_DATA before;
    zek_init_cpy_init_data(&before, work());
    key(ALL_STOP);
    // Comparing the whole record also catches a change in a field that no getter in this test
    // reads.
    EXPECT_EQ(std::memcmp(&before, work(), sizeof(before)), 0);
}

TEST_F(MenuDisp, CommonKeys)
{
    key(UP);
    // Row 13 is the last of 14 rows, and the cursor wraps at both ends.
    EXPECT_EQ(row(), 13);
    key(DOWN);
    EXPECT_EQ(row(), 0);
    key(END);
    EXPECT_EQ(row(), 13);
    key(TOP);
    EXPECT_EQ(row(), 0);
    key(ENTER);
    EXPECT_EQ(row(), 1);
    key(F2); // source area to position 1... it is there already
    EXPECT_EQ(zek_init_get_src_area_pos(work()), 1);
    key(F1);
    EXPECT_EQ(zek_init_get_src_area_pos(work()), 0);
    // F10 leaves without storing: the working record had the source area at 0, yet the current
    // data still has 1.
    key(F10);
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
    EXPECT_EQ(zek_init_get_src_area_pos(zek_init_get_cur_init_data()), 1);
    open(INIT_FUNC_MODE_MENUDISP, INIT_DLG_MODE_OFF, 1);
    key(F1);
    // RET is the way out that stores. Both halves of the swap must arrive in the current data, or
    // two areas would share a position.
    key(RET);
    EXPECT_EQ(zek_init_get_src_area_pos(zek_init_get_cur_init_data()), 0);
    EXPECT_EQ(zek_init_get_edit_area_pos(zek_init_get_cur_init_data()), 1);
}

// ---- palette --------------------------------------------------------------

class Palette : public PagesFixture {
protected:
    // Row 8 is chosen so that the return row can be told apart from the default row 0.
    void SetUp() override
    {
        PagesFixture::SetUp();
        open(INIT_FUNC_MODE_MENUDISP, INIT_DLG_MODE_OFF, 8);
        key(F7);
    }
    uint32_t plt(int n) { return zek_init_get_plt_rgb(work(), n); }
};

TEST_F(Palette, OpensFromTheMenuDisplayAndReturns)
{
    EXPECT_EQ(page(), INIT_FUNC_MODE_PALETTE);
    EXPECT_EQ(dlg(), INIT_DLG_MODE_PALETTE_SELECT);
    // The palette remembers the page and row it was called from; F9 and RET both use them to go
    // back.
    EXPECT_EQ(palette_dtb.fncmod, INIT_FUNC_MODE_MENUDISP);
    EXPECT_EQ(palette_dtb.curpos, 8);
    // pltrgb is the copy of the 15 entries taken on opening. It equals the defaults here because
    // the record has not been changed yet.
    for (int n = 0; n < 15; ++n)
        EXPECT_EQ(palette_dtb.pltrgb[n], zek_init_get_def_plt_col(n));
    key(F9);
    EXPECT_EQ(page(), INIT_FUNC_MODE_MENUDISP);
    EXPECT_EQ(row(), 8);
    key(F7);
    key(RET);
    EXPECT_EQ(page(), INIT_FUNC_MODE_MENUDISP);
    EXPECT_EQ(row(), 8);
    // Row 13 opens it as well.
    keycode_initmod_set_init_position(13);
    key(F7);
    EXPECT_EQ(page(), INIT_FUNC_MODE_PALETTE);
    key(RET);
    EXPECT_EQ(row(), 13);
}

TEST_F(Palette, OpeningEndsPfKeyLearningAndPlayback)
{
    // The fixture has already opened the palette, so it must be left first; the F7 below is then a
    // real opening.
    key(F9);
    pfk_dtb.lrn.mode = PFK_MODE_LEARN;
    pfk_dtb.lrn.num = 2;
    pfk_dtb.exe.mode = PFK_MODE_EXECUTE;
    link.sent();
    key(F7);
    EXPECT_EQ(pfk_dtb.lrn.mode, PFK_MODE_OFF);
    EXPECT_EQ(pfk_dtb.exe.mode, PFK_MODE_OFF);
    bool dis = false;
    // The wanted message may stand anywhere among those sent, so one match is enough and later
    // ones cannot clear it. The size is tested before the two bytes are read, since other messages
    // may be shorter.
    for (const auto &p : link.sent_pips())
        dis = dis || (p.aid == 0x2001 && p.data.size() >= 2 && p.data[0] == 0xFF && p.data[1] == 0x00);
    EXPECT_TRUE(dis);
}

// The 15 entries behave as three lines of five. UP and DOWN move by 5 and stop at the edge, so 7
// goes up to 2 but 3 stays. LEFT, RIGHT and ENTER move by 1 and wrap between 14 and 0; ENTER2 does
// not move.
TEST_F(Palette, SelectMoves)
{
    struct Move {
        int from;
        uint16_t key;
        int to;
    };
    const Move moves[] = {
        {3, UP, 3},    {12, DOWN, 12}, {0, LEFT, 14}, {14, RIGHT, 0}, {14, ENTER, 0}, {6, ENTER, 7},
        {7, UP, 2},    {5, UP, 0},     {9, DOWN, 14}, {4, DOWN, 9},   {10, DOWN, 10}, {8, LEFT, 7},
        {8, ENTER2, 8},
    };
    for (const Move &m : moves) {
        // Setting the entry directly makes each move independent of the previous one.
        palette_dtb.pltnum = m.from;
        dsp_if_init_data();
        key(m.key);
        EXPECT_EQ(keycode_initmod_get_plt_num(), m.to) << m.from << " key " << std::hex << m.key;
        const UINT flags = dsp_if_get_data()->base_data.colplt.colplt_main_flg;
        // A key that leaves the selection where it was must not cause a redraw.
        EXPECT_EQ(flags, m.to == m.from ? 0u : (1u << 2) | (1u << 3)) << m.from;
    }
}

TEST_F(Palette, EditComponents)
{
    palette_dtb.pltnum = 2; // 0xE6E61F
    key(F1);
    EXPECT_EQ(dlg(), INIT_DLG_MODE_PALETTE_EDIT);
    // In the editor the row is the colour component: 0 is the high byte (red), 1 green, 2 the low
    // byte (blue).
    EXPECT_EQ(row(), 0);
    EXPECT_EQ(keycode_initmod_get_plt_col_rgb(), 0xE6E61Fu);
    key(RIGHT);
    // RIGHT adds 1 to the selected component only, E6 to E7, and LEFT takes 1 away. No carry
    // reaches the neighbouring byte.
    EXPECT_EQ(keycode_initmod_get_plt_col_rgb(), 0xE7E61Fu);
    key(DOWN);
    key(DOWN);
    EXPECT_EQ(row(), 2);
    key(LEFT);
    EXPECT_EQ(keycode_initmod_get_plt_col_rgb(), 0xE7E61Eu);
    key(DOWN);
    EXPECT_EQ(row(), 0);
    key(UP);
    EXPECT_EQ(row(), 2);
    key(F2);
    EXPECT_EQ(row(), 1);
    // The work copy is untouched until the editor is left.
    EXPECT_EQ(plt(2), 0xE6E61Fu);
    type("255");
    key(ENTER);
    // ENTER with digits in the pad sets the component, here green to FF, empties the pad and
    // leaves the cursor on green. The RIGHT that follows depends on that: on blue it would have
    // changed 1E.
    EXPECT_EQ(keycode_initmod_get_plt_col_rgb(), 0xE7FF1Eu);
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    // "RIGHT" at 255 does nothing and redraws nothing; "LEFT" at 0 likewise.
    dsp_if_init_data();
    key(RIGHT);
    EXPECT_EQ(keycode_initmod_get_plt_col_rgb(), 0xE7FF1Eu);
    EXPECT_EQ(dsp_if_get_data()->base_data.colplt.colplt_main_flg, 0u);
    type("0");
    key(ENTER);
    dsp_if_init_data();
    key(LEFT);
    EXPECT_EQ(keycode_initmod_get_plt_col_rgb(), 0xE7001Eu);
    EXPECT_EQ(dsp_if_get_data()->base_data.colplt.colplt_main_flg, 0u);
    // ENTER with an empty pad moves the component cursor down.
    key(ENTER);
    EXPECT_EQ(row(), 2);
    // "F3" blue, "F1" red.
    key(F1);
    EXPECT_EQ(row(), 0);
    key(F3);
    EXPECT_EQ(row(), 2);
    // "F9" stores the edited colour and returns to the choice.
    key(F9);
    EXPECT_EQ(dlg(), INIT_DLG_MODE_PALETTE_SELECT);
    EXPECT_EQ(plt(2), 0xE7001Eu);
}

// A component must fit a byte, so 300 is refused as a whole rather than cut down. The error is
// raised and the three digits stay in the pad.
TEST_F(Palette, ComponentOf300IsRefused)
{
    palette_dtb.pltnum = 4;
    key(F1);
    key(F2);
    type("300");
    key(ENTER);
    EXPECT_EQ(disp_get_cur_info()->dlg_info.err, 2u);
    EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
    EXPECT_EQ(scrpad_get_cnt(pad()), 3);
    EXPECT_EQ(keycode_initmod_get_plt_col_rgb(), 0xE600E6u);
    key(RET);
    // The refused number never got into the edited colour, so the entry keeps its value after
    // leaving.
    EXPECT_EQ(plt(4), 0xE600E6u);
}

TEST_F(Palette, F7RecallsAndF5LoadsTheDefault)
{
    zek_init_set_plt_rgb(work(), 0, 0x123456);
    palette_dtb.pltnum = 0;
    key(F1);
    // The record was changed after the palette opened, so this value shows that the editor loads
    // from the working record and not from the copy in pltrgb, which still holds the default.
    EXPECT_EQ(keycode_initmod_get_plt_col_rgb(), 0x123456u);
    key(RIGHT);
    EXPECT_EQ(keycode_initmod_get_plt_col_rgb(), 0x133456u);
    // "F7" before "F9": the stored colour comes back.
    key(F7);
    EXPECT_EQ(keycode_initmod_get_plt_col_rgb(), 0x123456u);
    // F5 takes the default of this one entry. Like any edit it stays in the editor until F9.
    key(F5);
    EXPECT_EQ(keycode_initmod_get_plt_col_rgb(), 0xFF1F1Fu);
    key(F9);
    EXPECT_EQ(plt(0), 0xFF1F1Fu);
}

TEST_F(Palette, ResetAndRecallOfTheWholePalette)
{
    // The palette as it was on opening comes back with "F7"; "F5" gives the
    // defaults.
    zek_init_set_plt_rgb(work(), 3, 0x010203);
    key(F9);
    key(F7); // reopen: pltrgb holds 0x010203 at 3
    zek_init_set_plt_rgb(work(), 3, 0x0A0B0C);
    zek_init_set_plt_rgb(work(), 9, 0x0A0B0C);
    // In the choice dialog F7 restores every entry from pltrgb, while in the editor it restores
    // one colour. Entry 9 had its default on opening, so that is what returns.
    key(F7);
    EXPECT_EQ(plt(3), 0x010203u);
    EXPECT_EQ(plt(9), 0x786400u);
    // Any of the entries may have changed, so the whole page is redrawn.
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_INIT_COLOR_PLT));
    key(F5);
    for (int n = 0; n < 15; ++n)
        EXPECT_EQ(plt(n), zek_init_get_def_plt_col(n)) << n;
}

TEST_F(Palette, ComponentHelpers)
{
    EXPECT_EQ(keycode_initmod_get_pos_rgb(0x123456, 0), 0x12);
    EXPECT_EQ(keycode_initmod_get_pos_rgb(0x123456, 1), 0x34);
    EXPECT_EQ(keycode_initmod_get_pos_rgb(0x123456, 2), 0x56);
    // Components are numbered 0 to 2 from the high byte down; any other number reads as 0.
    EXPECT_EQ(keycode_initmod_get_pos_rgb(0x123456, 3), 0);
    EXPECT_EQ(keycode_initmod_set_pos_rgb(0x123456, 1, 0xFF), 0x12FF56u);
    // A value above 255 or a position out of range returns the colour unchanged, so a bad argument
    // cannot spill into another component.
    EXPECT_EQ(keycode_initmod_set_pos_rgb(0x123456, 1, 256), 0x123456u);
    EXPECT_EQ(keycode_initmod_set_pos_rgb(0x123456, -1, 1), 0x123456u);
    palette_dtb.pltnum = 9;
    keycode_initmod_clr_plt_num();
    EXPECT_EQ(keycode_initmod_get_plt_num(), 0);
    // Set to 9 again so that the zero below comes from this second reset and not from the first.
    palette_dtb.pltnum = 9;
    init_col_plt_num_init();
    EXPECT_EQ(keycode_initmod_get_plt_num(), 0);
    palette_dtb.pltnum = 40; // damaged: entry 0
    EXPECT_EQ(keycode_initmod_get_plt_num(), 0);
}

// ---- colour page ------------------------------------------------------------

class Color : public PagesFixture {
protected:
    void SetUp() override
    {
        PagesFixture::SetUp();
        open(INIT_FUNC_MODE_MENUDISP, INIT_DLG_MODE_OFF, 13);
    }
    // Sets the selection without a key, so nothing is redrawn and the pair is not checked. Tests
    // use this to reach blocks an area does not have, and the pair 6, 10 that means nothing is
    // selected.
    void select(int entry, int block)
    {
        color_dtb.crtara = entry;
        color_dtb.crtblk = block;
    }
    // Looks for the error beep among the sent messages. The data must match all three bytes, so a
    // message of the same kind with other contents does not count.
    bool beeped()
    {
        for (const auto &p : link.sent_pips())
            if (p.aid == 0x2003 && p.data == link_kit::Bytes{0x80, 0x03, 3})
                return true;
        return false;
    }
};

TEST_F(Color, OpensWithThePopupAndClosesWithRet)
{
    EXPECT_EQ(keycode_chk_popup_dlg(), false);
    key(F1);
    EXPECT_EQ(page(), INIT_FUNC_MODE_COLOR);
    EXPECT_EQ(color_dtb.crtara, 0);
    EXPECT_EQ(color_dtb.crtblk, 0);
    EXPECT_EQ(keycode_initmod_chk_col_popup(), 1);
    EXPECT_TRUE(keycode_chk_popup_dlg());
    EXPECT_EQ(disp_get_popup_type(), DISP_POPUP_TYP_INIT_COLOR);
    EXPECT_EQ(keycode_initmod_chk_col_sel_edt_all(), 1);
    // The pop-up belongs to the page, not to the selected entry, so moving the selection must
    // leave it up.
    key(DOWN);
    EXPECT_TRUE(keycode_chk_popup_dlg());
    key(RET);
    EXPECT_EQ(keycode_initmod_chk_col_popup(), 0);
    EXPECT_FALSE(keycode_chk_popup_dlg());
    EXPECT_EQ(page(), INIT_FUNC_MODE_MENUDISP);
    EXPECT_EQ(row(), 13);
    // Entries run from 0 to 5 and blocks from 0 to 9, so 6 and 10 are one past the end of each.
    // Once the page is closed, no selection check can match.
    EXPECT_EQ(color_dtb.crtara, 6);
    EXPECT_EQ(color_dtb.crtblk, 10);
    EXPECT_EQ(keycode_initmod_chk_col_sel_edt_all(), 0);
}

TEST_F(Color, EntriesFollowTheScreenPositions)
{
    keycode_initmod_mak_col_inf(work());
    // Entry 0 is the area at position 0, entry 1 is always the pop-up, and positions 1 to 4 follow
    // as entries 2 to 5. The edit table is picked by the source colouring and the source table by
    // the layout.
    EXPECT_EQ(color_dtb.p_colinf[0], &col_inf_edit[0]);
    EXPECT_EQ(color_dtb.p_colinf[1], &col_inf_popup);
    EXPECT_EQ(color_dtb.p_colinf[2], &col_inf_source[0]);
    EXPECT_EQ(color_dtb.p_colinf[3], &col_inf_dialog);
    EXPECT_EQ(color_dtb.p_colinf[4], &col_inf_scroll);
    EXPECT_EQ(color_dtb.p_colinf[5], &col_inf_function);
    // Function keys on top, then scroll, dialog, source, edit; source
    // colouring on and layout 4.
    for (int r = 0; r < 5; ++r)
        menudisp_funcptr_tbl[r].set(work(), 4 - r);
    zek_init_set_src_col(work(), 1);
    zek_init_set_src_layout(work(), 4);
    keycode_initmod_mak_col_inf(work());
    EXPECT_EQ(color_dtb.p_colinf[0], &col_inf_function);
    EXPECT_EQ(color_dtb.p_colinf[2], &col_inf_scroll);
    EXPECT_EQ(color_dtb.p_colinf[3], &col_inf_dialog);
    EXPECT_EQ(color_dtb.p_colinf[4], &col_inf_source[4]);
    // Edit now has position 4 and so is entry 5, with its second table because source colouring is
    // on.
    EXPECT_EQ(color_dtb.p_colinf[5], &col_inf_edit[1]);
    // A damaged record (two areas at one position, layout 9) still gives
    // six entries.
    for (int r = 0; r < 5; ++r)
        menudisp_funcptr_tbl[r].set(work(), 0);
    zek_init_set_src_layout(work(), 9);
    keycode_initmod_mak_col_inf(work());
    for (int e = 0; e < 6; ++e)
        EXPECT_NE(color_dtb.p_colinf[e], nullptr) << e;
    // With all five areas at position 0 the first row keeps it and the others fill the free
    // places. Layout 9 has no table, so layout 0 is used.
    EXPECT_EQ(color_dtb.p_colinf[0], &col_inf_edit[1]);
    EXPECT_EQ(color_dtb.p_colinf[2], &col_inf_source[0]);
    EXPECT_EQ(color_dtb.p_colinf[5], &col_inf_function);
}

TEST_F(Color, BlockTables)
{
    // blkmax is the highest block number, not the count: 2 means blocks 0, 1 and 2.
    EXPECT_EQ(col_inf_edit[0].blkmax, 2);
    EXPECT_EQ(col_inf_edit[1].blkmax, 4);
    EXPECT_EQ(col_inf_dialog.blkmax, 2);
    EXPECT_EQ(col_inf_scroll.blkmax, 2);
    EXPECT_EQ(col_inf_function.blkmax, 1);
    EXPECT_EQ(col_inf_popup.blkmax, 1);
    EXPECT_EQ(col_inf_edit[1].colatr[4].fnt.get, &zek_init_get_edit_bsrc_gph_char_col);
    EXPECT_EQ(col_inf_edit[0].colatr[0].bkg.get, &zek_init_get_edit_bkgd_col);
    // A null background getter marks a block that has a character colour only.
    EXPECT_EQ(col_inf_edit[0].colatr[1].bkg.get, nullptr);
    EXPECT_EQ(col_inf_scroll.colatr[2].bkg.set, &zek_init_set_scrl_cur_bkgd_col);
    EXPECT_EQ(col_inf_popup.colatr[1].fnt.get, &zek_init_get_popup_gray_out_char_col);
    EXPECT_EQ(col_inf_function.colatr[1].fnt.get, &zek_init_get_func_yellow_char_col);
    EXPECT_EQ(col_inf_dialog.colatr[2].fnt.get, &zek_init_get_dlg_err_char_col);
    // Source blocks 1-5 by layout: I ID, P position, S status, R record
    // status, T timecode; every layout ends with name, FCM, running time and
    // audio monitor.
    const char *orders[6] = {"IPSRT", "ITPSR", "ITSRP", "ISRPT", "ISRTP", "IPTSR"};
    for (int layout = 0; layout < 6; ++layout) {
        const COLOR_INF &inf = col_inf_source[layout];
        EXPECT_EQ(inf.aranum, INIT_MND_COL_AREA_SOURCE);
        EXPECT_EQ(inf.blkmax, 9);
        EXPECT_EQ(inf.colatr[0].fnt.get, &zek_init_get_src_title_char_col);
        EXPECT_EQ(inf.colatr[0].bkg.get, nullptr);
        for (int b = 1; b <= 5; ++b) {
            const COLOR_ATR &a = inf.colatr[b];
            switch (orders[layout][b - 1]) {
            case 'I': EXPECT_EQ(a.bkg.get, &zek_init_get_src_id_bkgd_col) << layout << b; break;
            case 'P': EXPECT_EQ(a.bkg.get, &zek_init_get_src_pos_bkgd_col) << layout << b; break;
            case 'S': EXPECT_EQ(a.bkg.get, &zek_init_get_src_stat_bkgd_col) << layout << b; break;
            case 'T': EXPECT_EQ(a.bkg.get, &zek_init_get_src_tc_bkgd_col) << layout << b; break;
            default:
                // The record status has no background, so it is recognised by its character
                // colour.
                EXPECT_EQ(a.fnt.get, &zek_init_get_src_rec_stat_char_col) << layout << b;
                EXPECT_EQ(a.bkg.get, nullptr);
            }
        }
        EXPECT_EQ(inf.colatr[6].bkg.get, &zek_init_get_src_name_bkgd_col);
        EXPECT_EQ(inf.colatr[7].bkg.get, &zek_init_get_src_fcm_bkgd_col);
        EXPECT_EQ(inf.colatr[8].fnt.get, &zek_init_get_src_run_time_char_col);
        EXPECT_EQ(inf.colatr[9].fnt.get, &zek_init_get_src_aud_mon_char_col);
    }
}

TEST_F(Color, SelectionChecks)
{
    typedef int (*Check)();
    struct Row {
        Check check;
        // These area numbers are fixed: edit, source, dialog, scroll, function keys, pop-up. They
        // are not entry numbers, which depend on the screen positions; entry_of_area translates
        // them.
        int area, layout, block;
    };
    const Row rows[] = {
        {keycode_initmod_chk_col_sel_edt_all, 0, 0, 0}, {keycode_initmod_chk_col_sel_edt_mod, 0, 0, 1},
        {keycode_initmod_chk_col_sel_edt_err, 0, 0, 2}, {keycode_initmod_chk_col_sel_edt_fm, 0, 0, 3},
        {keycode_initmod_chk_col_sel_edt_to, 0, 0, 4},  {keycode_initmod_chk_col_sel_src_all, 1, 0, 0},
        {keycode_initmod_chk_col_sel_src_lid, 1, 3, 1}, {keycode_initmod_chk_col_sel_src_nam, 1, 0, 6},
        {keycode_initmod_chk_col_sel_src_fcm, 1, 0, 7}, {keycode_initmod_chk_col_sel_src_run, 1, 0, 8},
        {keycode_initmod_chk_col_sel_src_aud, 1, 0, 9}, {keycode_initmod_chk_col_sel_dlg_all, 2, 0, 0},
        {keycode_initmod_chk_col_sel_dlg_sp, 2, 0, 1},  {keycode_initmod_chk_col_sel_dlg_err, 2, 0, 2},
        {keycode_initmod_chk_col_sel_scr_all, 3, 0, 0}, {keycode_initmod_chk_col_sel_scr_rcl, 3, 0, 1},
        {keycode_initmod_chk_col_sel_scr_crt, 3, 0, 2}, {keycode_initmod_chk_col_sel_fnc_all, 4, 0, 0},
        {keycode_initmod_chk_col_sel_fnc_sp, 4, 0, 1},  {keycode_initmod_chk_col_sel_pop_all, 5, 0, 0},
        {keycode_initmod_chk_col_sel_pop_sp, 5, 0, 1},
        // The layout-dependent source blocks.
        {keycode_initmod_chk_col_sel_src_pos, 1, 0, 2}, {keycode_initmod_chk_col_sel_src_pos, 1, 1, 3},
        {keycode_initmod_chk_col_sel_src_pos, 1, 2, 5}, {keycode_initmod_chk_col_sel_src_pos, 1, 3, 4},
        {keycode_initmod_chk_col_sel_src_pos, 1, 4, 5}, {keycode_initmod_chk_col_sel_src_pos, 1, 5, 2},
        {keycode_initmod_chk_col_sel_src_sts, 1, 0, 3}, {keycode_initmod_chk_col_sel_src_sts, 1, 1, 4},
        {keycode_initmod_chk_col_sel_src_sts, 1, 2, 3}, {keycode_initmod_chk_col_sel_src_sts, 1, 3, 2},
        {keycode_initmod_chk_col_sel_src_sts, 1, 4, 2}, {keycode_initmod_chk_col_sel_src_sts, 1, 5, 4},
        {keycode_initmod_chk_col_sel_src_sts_sp, 1, 0, 4}, {keycode_initmod_chk_col_sel_src_sts_sp, 1, 1, 5},
        {keycode_initmod_chk_col_sel_src_sts_sp, 1, 2, 4}, {keycode_initmod_chk_col_sel_src_sts_sp, 1, 3, 3},
        {keycode_initmod_chk_col_sel_src_sts_sp, 1, 4, 3}, {keycode_initmod_chk_col_sel_src_sts_sp, 1, 5, 5},
        {keycode_initmod_chk_col_sel_src_tim, 1, 0, 5}, {keycode_initmod_chk_col_sel_src_tim, 1, 1, 2},
        {keycode_initmod_chk_col_sel_src_tim, 1, 2, 2}, {keycode_initmod_chk_col_sel_src_tim, 1, 3, 5},
        {keycode_initmod_chk_col_sel_src_tim, 1, 4, 4}, {keycode_initmod_chk_col_sel_src_tim, 1, 5, 3},
    };
    // Entry of each area with the default positions.
    const int entry_of_area[6] = {0, 2, 3, 4, 5, 1};
    for (const Row &r : rows) {
        zek_init_set_src_layout(work(), r.layout);
        zek_init_set_src_col(work(), 1);
        // Rebuilt for every row, since the entries point at tables chosen by the layout and
        // colouring just set.
        keycode_initmod_mak_col_inf(work());
        // Exactly the wanted block of the wanted area, and no neighbour.
        for (int e = 0; e < 6; ++e)
            for (int b = 0; b < 10; ++b) {
                // All 60 pairs are tried, including blocks beyond an area's blkmax, so a check
                // that looks at only the area or only the block fails.
                select(e, b);
                const bool want = e == entry_of_area[r.area] && b == r.block;
                EXPECT_EQ(r.check() != 0, want) << "area " << r.area << " layout " << r.layout << " entry " << e
                                                << " block " << b;
            }
    }
    // Nothing selected, or a layout above 5: false.
    select(6, 10);
    EXPECT_EQ(keycode_initmod_chk_col_sel_edt_all(), 0);
    select(2, 2);
    // The entry table is deliberately not rebuilt. The four checks still turn false, so they read
    // the layout from the record themselves, whereas the general check below compares only area
    // and block and stays true.
    zek_init_set_src_layout(work(), 6);
    EXPECT_EQ(keycode_initmod_chk_col_sel_src_pos(), 0);
    EXPECT_EQ(keycode_initmod_chk_col_sel_src_sts(), 0);
    EXPECT_EQ(keycode_initmod_chk_col_sel_src_sts_sp(), 0);
    EXPECT_EQ(keycode_initmod_chk_col_sel_src_tim(), 0);
    EXPECT_EQ(keycode_initmod_chk_col_sel(INIT_MND_COL_AREA_SOURCE, 2), 1);
}

TEST_F(Color, Moves)
{
    key(F1);
    struct Move {
        int entry, block;
        uint16_t key;
        int to_entry, to_block;
    };
    // UP and DOWN change the entry, wrap between 0 and 5 and land on block 0. LEFT and RIGHT walk
    // the blocks and run over into the next entry: RIGHT enters at block 0, LEFT at the last
    // block, so 3/0 goes left to 2/9.
    const Move moves[] = {
        {0, 0, UP, 5, 0},   {5, 1, DOWN, 0, 0},  {2, 5, UP, 1, 0},   {0, 0, LEFT, 5, 1},
        {0, 1, LEFT, 0, 0}, {1, 1, RIGHT, 2, 0}, {1, 0, RIGHT, 1, 1}, {2, 9, RIGHT, 3, 0},
        {3, 0, LEFT, 2, 9}, {5, 1, RIGHT, 0, 0}, {1, 0, LEFT, 0, 2},  {0, 2, RIGHT, 1, 0},
    };
    for (const Move &m : moves) {
        select(m.entry, m.block);
        key(m.key);
        EXPECT_EQ(color_dtb.crtara, m.to_entry) << m.entry << "/" << m.block << " key " << std::hex << m.key;
        EXPECT_EQ(color_dtb.crtblk, m.to_block) << m.entry << "/" << m.block;
    }
}

TEST_F(Color, RightFromTheLastPopupBlockGoesToTheAreaAtPositionOne)
{
    key(F1);
    select(1, 1);
    dsp_if_init_data();
    key(RIGHT);
    EXPECT_EQ(color_dtb.crtara, 2);
    EXPECT_EQ(color_dtb.crtblk, 0);
    EXPECT_EQ(keycode_initmod_chk_col_sel_src_all(), 1);
    // The source area is marked for redraw.
    EXPECT_TRUE(dsp_if_get_data()->base_data.coldm.coldm_main_flg & (1u << 1));
}

TEST_F(Color, ColoursOfTheSelectedBlock)
{
    key(F1);
    // Edit area, block 0: background and character colour.
    zek_init_set_edit_bkgd_col(work(), 13);
    key(ALL_STOP);
    EXPECT_EQ(zek_init_get_edit_bkgd_col(work()), 14);
    key(ALL_STOP);
    EXPECT_EQ(zek_init_get_edit_bkgd_col(work()), 0);
    // ALL STOP steps the background and BGREC STOP the character colour of the same block.
    key(BGREC_STOP);
    EXPECT_EQ(zek_init_get_edit_char_col(work()), 7);
    // Source title (entry 2, block 0) has no background: error beep, nothing
    // changes.
    select(2, 0);
    _ZEK_INIT_DATA before;
    zek_init_cpy_init_data(&before, work());
    link.sent();
    key(ALL_STOP);
    EXPECT_TRUE(beeped());
    EXPECT_EQ(std::memcmp(&before, work(), sizeof(before)), 0);
    key(BGREC_STOP);
    EXPECT_EQ(zek_init_get_src_title_char_col(work()), 7);
    // The B-source graph colour (edit block 4 with source colouring) marks
    // the source area too.
    zek_init_set_src_col(work(), 1);
    // Block 4 exists only in the edit table for source colouring. The page is left and reopened so
    // that entry 0 points at that table before the block is selected.
    key(RET);
    key(F1);
    select(0, 4);
    dsp_if_init_data();
    key(BGREC_STOP);
    EXPECT_EQ(zek_init_get_edit_bsrc_gph_char_col(work()), 10);
    EXPECT_EQ(dsp_if_get_data()->base_data.coldm.coldm_main_flg, (1u << 0) | (1u << 1));
    // Scroll cursor background.
    select(4, 2);
    key(ALL_STOP);
    EXPECT_EQ(zek_init_get_scrl_cur_bkgd_col(work()), 0);
}

TEST_F(Color, AreaRedraws)
{
    key(F1);
    struct Redraw {
        int entry;
        UINT coldm;
    };
    // The bits follow the area, not the entry number: entry 2 is the source area and sets bit 1.
    // Entries 1 and 5 set none because they are drawn by other means.
    const Redraw redraws[] = {{0, 1u << 0}, {2, 1u << 1}, {3, 1u << 2}, {4, 1u << 3}, {5, 0}, {1, 0}};
    for (const Redraw &r : redraws) {
        dsp_if_init_data();
        keycode_initmod_dsp_col_fnc(r.entry, 0);
        EXPECT_EQ(dsp_if_get_data()->base_data.coldm.coldm_main_flg, r.coldm) << r.entry;
    }
    // The pop-up entry redraws the pop-up, the function-key entry the
    // function keys of the colour page.
    dsp_if_init_data();
    keycode_initmod_dsp_col_fnc(1, 0);
    EXPECT_TRUE(dsp_if_get_data()->popup_data.popup_main_flg & 1u);
    keycode_initmod_dsp_col_fnc(5, 1);
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_COLOR));
    // Moving between entries redraws the old entry's area and the new one.
    select(3, 1);
    dsp_if_init_data();
    key(DOWN);
    // DOWN goes from entry 3 to 4. The old area needs its redraw as well, or its selection mark
    // would stay on the screen.
    EXPECT_EQ(dsp_if_get_data()->base_data.coldm.coldm_main_flg, (1u << 2) | (1u << 3));
}

TEST_F(Color, OtherKeysChangeNothing)
{
    key(F1);
    // Block 1 is the middle one of the dialog's three, so an unwanted step in any direction would
    // show.
    select(3, 1);
    _ZEK_INIT_DATA before;
    zek_init_cpy_init_data(&before, work());
    for (uint16_t k : std::initializer_list<uint16_t>{F2, F10, ENTER, uint16_t(0x1044), TOP})
        key(k);
    EXPECT_EQ(std::memcmp(&before, work(), sizeof(before)), 0);
    EXPECT_EQ(color_dtb.crtara, 3);
    EXPECT_EQ(color_dtb.crtblk, 1);
    EXPECT_EQ(page(), INIT_FUNC_MODE_COLOR);
}

} // namespace
