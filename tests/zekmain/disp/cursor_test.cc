// Cursor marks of the DM screen: the wanted type by dialog mode and step,
// the blinking markers beside the source lines and below the scroll area,
// moving, keeping and clearing them.
#include <gtest/gtest.h>

#include <vector>

#include "tests/zekmain/support/func_kit.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/edit_console/keycode_timing_int.h"
#include "zekmain/key_common/keycode.h"

using namespace func_kit;

namespace {

// Each test starts from one DM layout whose backgrounds are already painted, so a cell holds
// either the plain background or a marker. A test picks sources with select() and a dialog state
// with dialog(), runs a cursor pass and reads the result back from the pixels with marked().
class Cursor : public FuncScreen {
protected:
    void SetUp() override
    {
        FuncScreen::SetUp();
        // Six source lines, R and P1-P6 always shown.
        _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
        zek_auxsetup_set_disp_line(aux, 6);
        zek_auxsetup_set_popup_line(aux, 0);
        // Ids 1 to 6 get setting 1 and 7 to 72 get setting 2. The display settings are written
        // before the source lines and the layout are built from them.
        for (int32_t id = 1; id <= 72; id++)
            zek_auxsetup_set_src_disp_data(aux, id, id <= 6 ? 1 : 2);
        disp_dm_make_tcinfo();
        disp_up_layout();
        // No sync-time targets chosen.
        uint32_t *trgt = ms_ctrl_get_sync_trgt_src();
        trgt[0] = trgt[1] = trgt[2] = 0;
        paint_backgrounds();
    }

    // The backgrounds a full redraw would have filled.
    static void paint_backgrounds()
    {
        // marked() takes a cell for empty when it equals the area's background colour, so without
        // this fill untouched cells would be read as wrong markers.
        DISP_LAYOUT_COL a = tc();
        EGL_FillRectS(static_cast<int>(a.line), static_cast<int>(a.column), static_cast<int>(a.width),
                      static_cast<int>(a.height), a.bkgd_col);
        disp_get_layout_col_scrl(&a);
        EGL_FillRectS(static_cast<int>(a.line), static_cast<int>(a.column), static_cast<int>(a.width),
                      static_cast<int>(45 - a.line), a.bkgd_col);
    }

    static DISP_LAYOUT_COL tc()
    {
        DISP_LAYOUT_COL a{};
        disp_get_layout_col_tc_tc(&a);
        return a;
    }
    static void select(std::vector<int> ids)
    {
        std::memset(SourceSelect, 0, sizeof(uint32_t) * 3);
        // One bit per id, 32 ids to a word: id 73 is bit 9 of word 2.
        for (int id : ids)
            SourceSelect[id / 32] |= 1u << (id % 32);
    }
    static void dialog(int mode, int step)
    {
        keycode_set_dlg_mode(mode);
        keycode_set_dlg_step(step);
    }
    // The marker column: which lines of the timecode area show a blinking
    // marker there, and that the others show the background.
    static std::vector<int> marked(int column, const char *marker = ">")
    {
        const DISP_LAYOUT_COL a = tc();
        std::vector<int> out;
        for (int l = static_cast<int>(a.line) + 1; l <= static_cast<int>(a.line + a.height) - 3; l++) {
            const std::vector<uint32_t> px = grab(l, column, 1);
            bool bkgd = true;
            for (uint32_t p : px)
                bkgd = bkgd && p == a.bkgd_col;
            if (bkgd) {
                // Clearing a marker has two halves, the pixels and the blink entry. A background
                // cell whose entry is still 0 or more would be caught here.
                EXPECT_LT(EGL_Blink_Matrix[l][column], 0) << "line " << l << " still blinks";
                continue;
            }
            EXPECT_TRUE(box_is(l, column, 1, marker, 0x10, a.font_col, a.bkgd_col, 0)) << "line " << l;
            EXPECT_GE(EGL_Blink_Matrix[l][column], 0) << "line " << l << " does not blink";
            out.push_back(l);
        }
        return out;
    }
};

TEST_F(Cursor, WantedTypeByDialogModeAndStep)
{
    // The mode alone does not settle the type: mode 31 gives 4 at steps 22 and 30 but nothing at
    // 21, and mode 37 changes from 4 to 5 at step 66.
    struct Row {
        int mode, step;
        uint8_t type;
    } rows[] = {
        {9, 0, 1},    {10, 5, 2},   {11, 0, 3},   {12, 0, 6},   {31, 22, 4},  {31, 30, 4},
        {31, 21, 0},  {37, 66, 5},  {37, 0, 4},   {37, 67, 4},  {80, 306, 9}, {80, 305, 0},
        {81, 322, 10}, {81, 319, 0}, {82, 329, 8}, {82, 330, 7}, {82, 328, 0}, {0, 0, 0},
        {41, 68, 0},
    };
    for (const Row &r : rows) {
        dialog(r.mode, r.step);
        EXPECT_EQ(dsp_if_cursor_make_type(), r.type) << r.mode << "/" << r.step;
    }
}

TEST_F(Cursor, MarkersAndOffsetsPerType)
{
    EXPECT_STREQ(DspIfCursorStrTbl[4], "<");
    for (int t : {1, 2, 3, 5, 6, 7, 8, 9, 10})
        EXPECT_STREQ(DspIfCursorStrTbl[t], ">") << t;
    // Offsets count from the left column of the area the mark stands in. Type 1 stands at column +
    // 1 of the timecode area, while types 7 to 10 count from the scroll area, as in 53 for an
    // event IN mark.
    const uint8_t off[11] = {0, 1, 15, 29, 1, 1, 42, 43, 53, 53, 53};
    for (int t = 1; t <= 10; t++)
        EXPECT_EQ(DspIfCursorColOffset[t], off[t]) << t;
}

TEST_F(Cursor, SetInMarksTheSelectedSourcesAndSetOutMovesThem)
{
    const DISP_LAYOUT_COL a = tc();
    const int p1 = disp_dm_tc_get_src_line(1), p3 = disp_dm_tc_get_src_line(3);
    ASSERT_GT(p1, 0);
    ASSERT_GT(p3, p1);
    select({1, 3});
    dialog(DLG_MODE_SETIN, 0);
    dsp_if_cursor_main(dsp());
    const int in_col = static_cast<int>(a.column) + 1;
    EXPECT_EQ(marked(in_col), (std::vector<int>{p1, p3}));
    EXPECT_EQ(dsp_if_cursor_get_type(), DSP_IF_CURSOR_TYP_IN);
    // The pass reports the rectangle it touched: one column wide here, because nothing was shown
    // before.
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_TC_AREA);
    EXPECT_TRUE(f->flsh);
    EXPECT_EQ(f->line, a.line + 1);
    EXPECT_EQ(f->col, static_cast<UINT>(in_col));
    EXPECT_EQ(f->width, 1u);
    EXPECT_EQ(f->height, a.height - 3);

    // SET OUT: fourteen columns to the right, the old column cleared.
    dsp_if_init_data();
    // The flush record was reset just before, so what is read below comes from this second pass
    // alone.
    dialog(DLG_MODE_SETOUT, 0);
    dsp_if_cursor_main(dsp());
    EXPECT_EQ(marked(in_col + 14), (std::vector<int>{p1, p3}));
    EXPECT_TRUE(marked(in_col).empty());
    f = dsp_if_get_flsh_data(DSP_IF_FLSH_TC_AREA);
    EXPECT_EQ(f->col, static_cast<UINT>(in_col));
    // One rectangle covers both the erased and the new column: offsets 1 to 15 are 15 columns,
    // starting at the old one.
    EXPECT_EQ(f->width, 15u);
}

TEST_F(Cursor, UnchangedCursorIsNotDrawnAgain)
{
    select({2});
    dialog(DLG_MODE_SETDUR, 0);
    dsp_if_cursor();
    EXPECT_EQ(marked(static_cast<int>(tc().column) + 29), (std::vector<int>{disp_dm_tc_get_src_line(2)}));
    // This resets the flush record but not the remembered cursor. If it forgot the cursor too, the
    // next pass would draw again and the check below would fail.
    dsp_if_init_data();
    dsp_if_cursor();
    EXPECT_FALSE(dsp_if_get_flsh_data(DSP_IF_FLSH_TC_AREA)->flsh);
    // Another selection redraws.
    select({2, 4});
    // The type is the same as before and just the line set differs, which has to be enough for a
    // redraw.
    dsp_if_cursor();
    EXPECT_TRUE(dsp_if_get_flsh_data(DSP_IF_FLSH_TC_AREA)->flsh);
    EXPECT_EQ(marked(static_cast<int>(tc().column) + 29),
              (std::vector<int>{disp_dm_tc_get_src_line(2), disp_dm_tc_get_src_line(4)}));
}

TEST_F(Cursor, RecorderIdsStandOnTheRecorderLine)
{
    const int rec = disp_dm_tc_get_src_line(0);
    ASSERT_GT(rec, 0);
    for (int id : {0, 73, 74, 76}) {
        select({id});
        UINT line[2] = {0, 0};
        dsp_if_cursor_lgid_cnv_line(SourceSelect, line);
        EXPECT_EQ(line[rec / 32], 1u << (rec % 32)) << id;
    }
    // Ids without a line add nothing.
    select({20, 77, 95});
    UINT line[2] = {0, 0};
    dsp_if_cursor_lgid_cnv_line(SourceSelect, line);
    EXPECT_EQ(line[0] | line[1], 0u);
}

TEST_F(Cursor, StoreMarksTheSyncTargetsAndRecoverTheSameLines)
{
    ms_ctrl_get_sync_trgt_src()[0] = (1u << 5) | 1u;
    // The marker code's view of the targets must be the same data that was written through the
    // other getter, or the rest of the test would prove nothing.
    ASSERT_EQ(keycode_dmmod_get_sync_trgt()[0], (1u << 5) | 1u);
    dialog(DLG_MODE_SYNC_TIME, 0);
    dsp_if_cursor();
    const int col = static_cast<int>(tc().column) + 1;
    const std::vector<int> want = {disp_dm_tc_get_src_line(0), disp_dm_tc_get_src_line(5)};
    EXPECT_EQ(marked(col, "<"), want);
    // Step 66 changes the glyph but neither the column nor the lines, so the new marker has to
    // replace the old one in place.
    dialog(DLG_MODE_SYNC_TIME, 66);
    dsp_if_cursor();
    EXPECT_EQ(marked(col, ">"), want);
}

TEST_F(Cursor, DmcMarksTheMonitoredSource)
{
    Mon_Sel = 4;
    ASSERT_EQ(mon_sel_get_mondata(), 4);
    dialog(DLG_MODE_SETDMC, 0);
    dsp_if_cursor();
    EXPECT_EQ(marked(static_cast<int>(tc().column) + 42), (std::vector<int>{disp_dm_tc_get_src_line(4)}));
}

TEST_F(Cursor, ClosingTheDialogClearsTheMarkers)
{
    select({1});
    dialog(DLG_MODE_SETIN, 0);
    dsp_if_cursor();
    dialog(0, 0);
    dsp_if_init_data();
    dsp_if_cursor();
    EXPECT_EQ(dsp_if_cursor_get_type(), DSP_IF_CURSOR_TYP_NO);
    EXPECT_TRUE(marked(static_cast<int>(tc().column) + 1).empty());
    // Erasing changes pixels as well, so the pass must ask for a flush although no cursor is left.
    EXPECT_TRUE(dsp_if_get_flsh_data(DSP_IF_FLSH_TC_AREA)->flsh);
    // With nothing stored and nothing wanted a pass does nothing.
    dsp_if_init_data();
    dsp_if_cursor();
    EXPECT_FALSE(dsp_if_get_flsh_data(DSP_IF_FLSH_TC_AREA)->flsh);
}

TEST_F(Cursor, LeavingTheDmScreenForgetsTheCursorWithoutDrawing)
{
    select({1});
    dialog(DLG_MODE_SETIN, 0);
    dsp_if_cursor();
    disp_set_type(DISP_TYP_INIT_SYS);
    dsp_if_init_data();
    // The grid now belongs to another screen. Erasing the old marker would punch background cells
    // into it, so the whole 102 by 45 grid is compared.
    const std::vector<uint32_t> before = grab(0, 0, 102, 45);
    dsp_if_cursor();
    EXPECT_EQ(dsp_if_cursor_get_type(), DSP_IF_CURSOR_TYP_NO);
    EXPECT_EQ(grab(0, 0, 102, 45), before);
    for (UINT a = 0; a < DSP_IF_FLSH_MAX; a++)
        EXPECT_FALSE(dsp_if_get_flsh_data(a)->flsh) << a;
}

TEST_F(Cursor, EventMarkerBelowTheScrollArea)
{
    // A background dialog shortens the scroll area by two lines, which makes room for the marker
    // below it.
    keycode_set_bkgd_dlg_mode(DLG_MODE_SW_EVENT);
    disp_up_layout();
    paint_backgrounds();
    DISP_LAYOUT_COL s{};
    disp_get_layout_col_scrl(&s);
    ASSERT_FALSE(disp_chk_scrl_area_heightmax());
    const int line = static_cast<int>(s.line + s.height) + 1;
    const int col = static_cast<int>(s.column) + 53;
    dialog(DLG_MODE_SW_EVENT, 306);
    dsp_if_cursor();
    EXPECT_EQ(dsp_if_cursor_get_type(), DSP_IF_CURSOR_TYP_SWEVT_IN);
    EXPECT_TRUE(box_is(line, col, 1, ">", 0x10, s.font_col, s.bkgd_col, 0));
    EXPECT_GE(EGL_Blink_Matrix[line][col], 0);
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_SCRL_AREA);
    EXPECT_TRUE(f->flsh);
    EXPECT_EQ(f->line, static_cast<UINT>(line));
    EXPECT_EQ(f->col, static_cast<UINT>(col));
    EXPECT_EQ(f->width, 1u);
    EXPECT_EQ(f->height, 1u);

    // The speed mark of the DMC event sits ten columns left of the IN mark.
    dsp_if_init_data();
    dialog(DLG_MODE_DMC_EVENT, 330);
    dsp_if_cursor();
    EXPECT_EQ(dsp_if_cursor_get_type(), DSP_IF_CURSOR_TYP_DMCEVT_SPD);
    EXPECT_TRUE(box_is(line, col - 10, 1, ">", 0x10, s.font_col, s.bkgd_col, 0));
    // The mark moved from offset 53 to 43, so its former cell must be background again.
    for (uint32_t p : grab(line, col, 1))
        ASSERT_EQ(p, s.bkgd_col);

    // Back to the main step: the mark is cleared.
    dsp_if_init_data();
    dialog(DLG_MODE_DMC_EVENT, 328);
    dsp_if_cursor();
    EXPECT_EQ(dsp_if_cursor_get_type(), DSP_IF_CURSOR_TYP_NO);
    for (uint32_t p : grab(line, col - 10, 1))
        ASSERT_EQ(p, s.bkgd_col);
    EXPECT_LT(EGL_Blink_Matrix[line][col - 10], 0);
    keycode_set_bkgd_dlg_mode(0);
}

TEST_F(Cursor, StoredStateSettersAndCheck)
{
    const UINT l[2] = {0x10, 0x2};
    dsp_if_cursor_set_info(3, l);
    EXPECT_EQ(dsp_if_cursor_get_type(), 3);
    EXPECT_EQ(dsp_if_cursor_chk_info(3, l), 0);
    // Each of the two differs from the stored lines in one word, so a check that compared a single
    // word would miss one of them.
    const UINT other0[2] = {0x11, 0x2}, other1[2] = {0x10, 0x0};
    EXPECT_EQ(dsp_if_cursor_chk_info(3, other0), 1);
    EXPECT_EQ(dsp_if_cursor_chk_info(3, other1), 1);
    EXPECT_EQ(dsp_if_cursor_chk_info(2, l), 1);
    // Type 11 lies past the last type, 10. It is stored as no cursor, with both line words
    // cleared.
    dsp_if_cursor_set_info(11, nullptr);
    EXPECT_EQ(dsp_if_cursor_get_type(), 0);
    EXPECT_EQ(DspIfCursorInfo.line[0] | DspIfCursorInfo.line[1], 0u);
}

} // namespace
