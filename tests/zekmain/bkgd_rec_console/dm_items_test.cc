// Drawing of the DM screen: the full redraw, the marked items of a pass,
// the immediate items (one per pass), the columns of the timecode area and
// their flush rectangles, on SDL's dummy driver with the generated fonts.
#include "tests/zekmain/support/dm_screen_kit.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"

#include "zekmain/disp/disp_str.h"
#include "zekmain/ktr_if/zek_ktr.h"

using namespace dm_screen_kit;

namespace {

// Marker for untouched cells: a cell still in this colour after a call was not drawn, and one in a
// background colour was cleared. That only works while no layout or font setting uses the same
// value.
constexpr uint32_t kPaint = 0x123456; // a colour no setting uses

// Gives every test a freshly reset program with an open screen, then holds copies of the column
// layouts as they stood in SetUp. Tests mark items or change the edit data, run a pass or call one
// item directly, and then compare cells, the leftover mark bits and the flush rectangle. A test
// that changes the layout has to read its columns again, because these copies do not follow.
class DmItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_all();
        // A fatal failure here makes gtest skip the test body, so no test runs against a screen or
        // fonts that are not there.
        ASSERT_TRUE(open_screen()) << "fonts in " << font_dir();
        fill_screen(kPaint);
        d = dsp_if_get_data();
        col_id = layout_id();
        disp_get_layout_col_tc_pos(&col_pos);
        disp_get_layout_col_tc_stat(&col_stat);
        disp_get_layout_col_tc_tc(&col_tc);
        disp_get_layout_col_tc_src(&col_src);
        disp_get_layout_col_tc_fcm(&col_fcm);
        disp_get_layout_col_edt_area(&col_edt);
        title = 0;
        disp_get_font_col_tc_title(&title);
    }
    // The backgrounds a full redraw finds filled.
    void fill_backgrounds()
    {
        // Starts at column 0 and covers 102 cells, the same span as the six timecode columns
        // together (15 + 13 + 6 + 55 + 10 + 3), rather than beginning at the edit area's own
        // column.
        EGL_FillRectS(int(col_edt.line), 0, 102, int(col_edt.height), col_edt.bkgd_col);
        for (const DISP_LAYOUT_COL *c : {&col_id, &col_pos, &col_stat, &col_tc, &col_src, &col_fcm})
            EGL_FillRectS(int(c->line), int(c->column), int(c->width), int(c->height), c->bkgd_col);
    }
    // Returned as int because the fill calls take int; the grab and shows calls cast it back to
    // UINT.
    int line(LOGID id) { return disp_dm_tc_get_src_line(id); }
    DSP_IF_DATA *d = nullptr;
    DISP_LAYOUT_COL col_id{}, col_pos{}, col_stat{}, col_tc{}, col_src{}, col_fcm{}, col_edt{};
    UINT title = 0;
};

TEST_F(DmItems, DefaultLayoutOfTheTimecodeArea)
{
    EXPECT_EQ(col_id.line, 10u);
    EXPECT_EQ(col_id.height, 11u);
    EXPECT_EQ(col_pos.column, 15u);
    EXPECT_EQ(col_tc.column, 34u);
    EXPECT_EQ(col_tc.width, 55u);
    EXPECT_EQ(line(0), 11);
    EXPECT_EQ(line(1), 13);
}

TEST_F(DmItems, FullRedrawDrawsTheFrameLabels)
{
    fill_backgrounds();
    dsp_if_all_dm_main(d);
    // The last line belongs to the area: 10 + 11 - 1 = 20.
    const UINT top = col_id.line, end = col_id.line + col_id.height - 1;
    // The literals are split after each \x escape because C++ would otherwise read following hex
    // digits, such as the a's, into the escape. The \x81 and \x82 bytes take no cell: 3 + 2 + 3 +
    // 4 + 3 letters fill the 15 columns.
    EXPECT_TRUE(shows(top, 0, 15, "daa\x81" "ID\x82" "aaa\x81" "REEL\x82" "aaa", 2, title, col_id.bkgd_col));
    EXPECT_TRUE(shows(top, 15, 13, "aaa\x81" "POSITION\x82" "aa", 2, title, col_pos.bkgd_col));
    EXPECT_TRUE(shows(top, 28, 6, "\x81" "STATUS", 2, title, col_stat.bkgd_col));
    EXPECT_TRUE(shows(top, 34, 55,
                      "aaaaaaa\x81" "IN\x82" "aaaaaaaaaaa\x81" "OUT\x82" "aaaaaaaa\x81" "DURATION\x82" "aaaa\x81"
                      "SPEED\x82" "aaaaaaa",
                      2, title, col_tc.bkgd_col));
    EXPECT_TRUE(shows(top, 89, 10, "aa\x81" "SOURCE\x82" "aa", 2, title, col_src.bkgd_col));
    EXPECT_TRUE(shows(top, 99, 3, "aae", 2, title, col_fcm.bkgd_col));
    EXPECT_TRUE(shows(end, 28, 6, "aaaaaa", 2, title, col_stat.bkgd_col));
    EXPECT_TRUE(shows(end, 89, 10, "aaaaaaaaaa", 2, title, col_src.bkgd_col));
    EXPECT_TRUE(shows(end, 99, 3, "aaf", 2, title, col_fcm.bkgd_col));
    // The ID end line carries the function-key message box (empty: a line).
    EXPECT_TRUE(shows(end, 0, 1, "g", 2, title, col_id.bkgd_col));
    EXPECT_TRUE(shows(end, 1, 14, "\x82" "aaaaaaaaaaaaaa", 0, title, col_id.bkgd_col));
    for (UINT l = top + 1; l < end; ++l) {
        EXPECT_TRUE(shows(l, 0, 1, "b", 2, title, col_id.bkgd_col)) << l;
        EXPECT_TRUE(shows(l, 101, 1, "c", 2, title, col_fcm.bkgd_col)) << l;
    }
    // Every item bit was served.
    for (UINT area = 0; area < DSP_IF_DM_MAX; ++area)
        EXPECT_EQ(part_flags(area), 0u) << area;
}

TEST_F(DmItems, FullRedrawShowsTheLinesOfTheDevices)
{
    // Five letters in a field that shows six: the name is padded, giving "(TAPE1 )" in 8 cells.
    const uint8_t reel[7] = {'T', 'A', 'P', 'E', '1', 0, 0};
    dm_set_reel(edit(), 1, reel);
    dm_set_ms_data(edit(), 1, 2);
    fill_backgrounds();
    dsp_if_all_dm_main(d);
    UINT fg = col_id.font_col, bg = col_id.bkgd_col;
    EXPECT_TRUE(shows(UINT(line(0)), 3, 3, "R", 0, fg, bg));
    EXPECT_TRUE(shows(UINT(line(1)), 3, 3, "P1", 0, fg, bg));
    EXPECT_TRUE(shows(UINT(line(4)), 3, 3, "P4", 0, fg, bg));
    EXPECT_TRUE(shows(UINT(line(1)), 6, 8, "(TAPE1 )", 0, fg, bg));
    EXPECT_TRUE(shows(UINT(line(1)), 14, 1, "S", 0, fg, bg));
    // Nothing reported by the devices: blank positions, status " ----".
    EXPECT_TRUE(all_of(grab(UINT(line(1)), 16, 12, 1), col_pos.bkgd_col));
    UINT normal = 0;
    disp_get_font_col_tc_normal_stat(&normal);
    EXPECT_TRUE(shows(UINT(line(2)), 28, 6, " ----", 0, normal, col_stat.bkgd_col));
    // The line between the recorder and P1 stays empty.
    EXPECT_TRUE(all_of(grab(col_id.line + 2, 1, 14, 1), bg));
    // The labels were remembered.
    EXPECT_EQ(dsp_lgid_chk(1, UINT(line(1)), 0, fg), 0);
}

// The to source, key select and wipe have marks of their own in a full redraw, but whether and
// where they appear depends on the effect type. All three get real values here, so blank cells
// under a cut come from the effect and not from missing data.
TEST_F(DmItems, FullRedrawLeavesTheEffectSubItemsToTheEffectItem)
{
    DM_DATA *dm = edit();
    dm_set_efftype(dm, DM_EFF_CUT);
    dm_set_fromsrc(dm, 1);
    dm_set_tosrc(dm, 2);
    dm_set_keysel(dm, 1);
    dm_set_wipeptn(dm, 0x0123);
    fill_backgrounds();
    dsp_if_all_dm_main(d);
    UINT L = col_edt.line, C = col_edt.column;
    EXPECT_TRUE(shows(L + 3, C + 20, 3, "P1", 0, col_edt.font_col, col_edt.bkgd_col));
    // A cut: the to source, the key select and the wipe stay blank.
    EXPECT_TRUE(all_of(grab(L + 4, C + 20, 3, 1), col_edt.bkgd_col));
    EXPECT_TRUE(all_of(grab(L + 4, C + 10, 5, 1), col_edt.bkgd_col));
    EXPECT_TRUE(shows(L + 3, C + 1, 4, "CUT", 0, col_edt.font_col, col_edt.bkgd_col));
    // A mix draws its to source in its own arrangement.
    dm_set_efftype(dm, DM_EFF_MIX);
    fill_backgrounds();
    // Drops the state left by the first redraw, so the second one starts from its own marks.
    dsp_if_init_data();
    dsp_if_all_dm_main(d);
    EXPECT_TRUE(shows(L + 4, C + 20, 3, "P2", 0, col_edt.font_col, col_edt.bkgd_col));
}

// Follows one source name from its mark through the pass to the screen, the flush rectangle and
// the cleared marks.
TEST_F(DmItems, MarkedItemsOfAPassAndTheirFlushRectangles)
{
    fill_backgrounds();
    dsp_if_all_dm_main(d);
    // Without this reset, what the full redraw left behind could widen the rectangle compared
    // below, which must hold the one name alone.
    dsp_if_init_data();
    zekKtrInitPairName();
    zek_init_set_logical_id(init(), 2, 11);
    zek_init_set_swtchr_xpt(init(), 4, 2);
    EGL_FillRectS(line(2), 90, 8, 1, kPaint);
    // A second painted line acts as a control: device 3 is not marked, so its cells must keep the
    // paint.
    EGL_FillRectS(line(3), 90, 8, 1, kPaint);
    disp_src_name(2);
    dsp_if_dm_main(d);
    char name[16];
    // The expected text goes through the same 8-cell string maker as other names, so the test does
    // not hang on the wording of the pair name.
    disp_common_make_str(name, zekKtrGetPairName(4), 8);
    EXPECT_TRUE(shows(UINT(line(2)), 90, 8, name, 0, col_src.font_col, col_src.bkgd_col));
    EXPECT_TRUE(all_of(grab(UINT(line(3)), 90, 8, 1), kPaint)); // another line untouched
    Rect r{};
    ASSERT_TRUE(flushed(DSP_IF_FLSH_TC_AREA, &r));
    // A rectangle reads line, column, width, height. The name starts at 90, one cell inside the
    // source column at 89.
    EXPECT_EQ(r, (Rect{UINT(line(2)), 90, 8, 1}));
    // The area bit, the item bit and the device set must all be empty after the pass; a leftover
    // in one of them would cause another draw or hide a later mark.
    EXPECT_EQ(dmd()->dm_main_flg, 0u);
    EXPECT_EQ(part_flags(DSP_IF_DM_SRC), 0u);
    EXPECT_EQ(ids_of(dmd()->dm_src_id), std::vector<LOGID>{});
}

TEST_F(DmItems, OneImmediateItemPerPass)
{
    fill_backgrounds();
    set_dev_status(2, 3);
    // The negative count travels through an unsigned parameter and must come out negative again:
    // 12 seconds below zero is shown as "-12:00", with the unused hours and minutes left blank.
    disp_dm_running_time(uint32_t(-fields(0, 0, 12, 0)));
    disp_dev_status(2, 1);
    // Both requests must be pending before the first pass, otherwise the test would not show that
    // one of them waits.
    ASSERT_EQ(d->imdt_data.imdt_main_flg, (1u << DSP_IF_IMDT_CNTDN_TIMER) | (1u << DSP_IF_IMDT_STAT));
    DISP_LAYOUT_COL rt{};
    disp_get_layout_col_run_time(&rt);
    UINT red = 0;
    disp_get_font_col_tc_red_stat(&red);
    dsp_if_imdt_dm_main(d);
    EXPECT_TRUE(shows(rt.line, rt.column, 11, "     -12:00", 0, rt.font_col, rt.bkgd_col));
    EXPECT_TRUE(all_of(grab(UINT(line(2)), 28, 6, 1), col_stat.bkgd_col)); // the status waits
    EXPECT_EQ(d->imdt_data.imdt_main_flg, 1u << DSP_IF_IMDT_STAT);
    // The main bit stays up while any immediate bit is left, because it is what brings the next
    // pass back here; the second pass takes both down.
    EXPECT_TRUE(d->dsp_main_flg & (1u << DSP_IF_MAIN_IMDT_AREA));
    Rect r{};
    ASSERT_TRUE(flushed(DSP_IF_FLSH_IMDT_AREA, &r));
    EXPECT_EQ(r, (Rect{rt.line, rt.column, 11, 1}));
    // Forgets the countdown's rectangle, so the next one can be compared with the status cells
    // alone.
    clear_flush();
    dsp_if_imdt_dm_main(d);
    EXPECT_TRUE(shows(UINT(line(2)), 28, 6, " REC", 0, red, col_stat.bkgd_col));
    EXPECT_EQ(d->imdt_data.imdt_main_flg, 0u);
    EXPECT_FALSE(d->dsp_main_flg & (1u << DSP_IF_MAIN_IMDT_AREA));
    ASSERT_TRUE(flushed(DSP_IF_FLSH_IMDT_AREA, &r));
    EXPECT_EQ(r, (Rect{UINT(line(2)), 28, 6, 1}));
}

TEST_F(DmItems, ImmediatePositionAndOtherScreens)
{
    fill_backgrounds();
    // The time is held as packed decimal digits: 0x00102030 is shown as 00:10:20:30. A trailing
    // blank fills the twelfth cell.
    set_dev_cur_time(3, 0x00102030u, 3);
    sys_data_set_dev_tc_type(3, TC_TYPE_25);
    disp_dev_cur_time(3, 1);
    dsp_if_imdt_dm_main(d);
    EXPECT_TRUE(shows(UINT(line(3)), 16, 12, "00:10:20:30 ", 0, col_pos.font_col, col_pos.bkgd_col));
    Rect r{};
    ASSERT_TRUE(flushed(DSP_IF_FLSH_IMDT_AREA, &r));
    EXPECT_EQ(r, (Rect{UINT(line(3)), 16, 12, 1}));
    // Off the DM screen a bit is cleared without drawing.
    clear_flush();
    // The bit is set while the DM screen is still current, and the screen type changes afterwards,
    // so it is the pass itself that finds a request for a screen no longer shown.
    disp_dev_cur_time(3, 1);
    fill_screen(kPaint);
    disp_set_type(DISP_TYP_INIT_SYS);
    dsp_if_imdt_dm_main(d);
    EXPECT_EQ(d->imdt_data.imdt_main_flg, 0u);
    EXPECT_TRUE(all_of(grab(UINT(line(3)), 16, 12, 1), kPaint));
    EXPECT_FALSE(flushed(DSP_IF_FLSH_IMDT_AREA));
    // Nothing set: the main bit goes.
    d->dsp_main_flg |= 1u << DSP_IF_MAIN_IMDT_AREA;
    dsp_if_imdt_dm_main(d);
    EXPECT_FALSE(d->dsp_main_flg & (1u << DSP_IF_MAIN_IMDT_AREA));
}

TEST_F(DmItems, InOutDurationWithMarksAndReversedBox)
{
    fill_backgrounds();
    DM_DATA *dm = edit();
    // The in point is stored with its state and field apart from the time itself: the state
    // selects the reversed box, and the field adds the mark behind it.
    TCPOS in = tcpos(fields(1, 0, 0, 0));
    dm_set_inpoint(dm, 1, &in);
    dm_set_inpoint_stat(dm, 1, DM_TCSTAT_TIMETRACK);
    dm->tcdata[1].inpoint.field = 1; // entered on field 2
    TCDUR du{};
    TcSetDurData(&du, fields(0, 0, 12, 5), TC_TYPE_30ND);
    dm_set_duration(dm, 1, &du);
    dm_set_dur_stat(dm, 1, DM_TCSTAT_SET);
    dsp_if_dm_add_tc(1);
    dsp_if_dm_tc(dmd(), &col_tc, 1);
    UINT L = UINT(line(1)), C = col_tc.column, fg = col_tc.font_col, bg = col_tc.bkgd_col;
    // The colours are passed in swapped order, background first, which is how a reversed box is
    // compared.
    EXPECT_TRUE(shows(L, C + 2, 11, "01:00:00.00", 0, bg, fg)); // reversed
    EXPECT_GE(EGL_Blink_Matrix[L][C + 13], 0);                   // a blinking "."
    EXPECT_TRUE(shows(L, C + 13, 1, ".", 0, fg, bg));
    // Leading zero hours and minutes become blanks: 12 seconds 5 frames is "12.05" pushed to the
    // right of 11 cells.
    EXPECT_TRUE(shows(L, C + 30, 11, "      12.05", 0, fg, bg));
    EXPECT_TRUE(all_of(grab(L, C + 16, 11, 1), bg));
    Rect r{};
    ASSERT_TRUE(flushed(DSP_IF_FLSH_TC_AREA, &r));
    // One rectangle spans both boxes: from C + 2 up to the end of the duration at C + 40 is 39
    // cells, including the empty out point between them.
    EXPECT_EQ(r, (Rect{L, C + 2, 39, 1}));
    EXPECT_EQ(ids_of(dmd()->dm_tc_id), std::vector<LOGID>{});
}

TEST_F(DmItems, RecorderDurationFromTheCheck)
{
    fill_backgrounds();
    DC_DATA *dc = dc_get_cur_dcdata();
    dc->edt_sts = 0;
    // The check's duration counts fields, two per frame: (62 * 25 + 3) * 2 = 3106, which is 1553
    // frames and shows as 1:02:03.
    dc->bkg.rec.time.dur = (62 * 25 + 3) * 2; // 1 minute 2 seconds 3 frames at 25
    dc->bkg.rec.time.tctype = TC_TYPE_25;
    UINT L = UINT(line(0)), C = col_tc.column;
    dsp_if_dm_edtdur(dmd(), &col_tc, 1);
    EXPECT_TRUE(shows(L, C + 30, 11, "    1:02:03", 0, col_tc.font_col, col_tc.bkgd_col));
    Rect r{};
    ASSERT_TRUE(flushed(DSP_IF_FLSH_TC_AREA, &r));
    EXPECT_EQ(r, (Rect{L, C + 30, 11, 1}));
    // Not known, or negative: the empty box.
    dc->edt_sts = DC_STS_OPEN_END;
    // Painted again before each call, so a box that was cleared can be told from one that was left
    // alone.
    EGL_FillRectS(int(L), int(C + 30), 11, 1, kPaint);
    dsp_if_dm_edtdur(dmd(), &col_tc, 1);
    EXPECT_TRUE(all_of(grab(L, C + 30, 11, 1), col_tc.bkgd_col));
    dc->edt_sts = 0;
    dc->bkg.rec.time.dur = -4;
    EGL_FillRectS(int(L), int(C + 30), 11, 1, kPaint);
    dsp_if_dm_edtdur(dmd(), &col_tc, 1);
    EXPECT_TRUE(all_of(grab(L, C + 30, 11, 1), col_tc.bkgd_col));
    // A duration entered for the recorder: left to the TC item.
    dm_set_dur_stat(edit(), 0, DM_TCSTAT_SET);
    EGL_FillRectS(int(L), int(C + 30), 11, 1, kPaint);
    dsp_if_dm_edtdur(dmd(), &col_tc, 1);
    // Paint surviving here is the opposite of the two cases above: with an entered duration this
    // item must not even clear the box, or it would wipe what the TC item draws.
    EXPECT_TRUE(all_of(grab(L, C + 30, 11, 1), kPaint));
}

TEST_F(DmItems, LabelsAreNotDrawnAgainUnchanged)
{
    fill_backgrounds();
    dsp_if_all_dm_main(d);
    // Clears the pending marks but not the label memory; the skipped label below shows that the
    // memory outlives this call.
    dsp_if_init_data();
    EGL_FillRectS(line(1), 3, 3, 1, kPaint);
    disp_dm_src_id(1);
    dsp_if_dm_main(d);
    EXPECT_TRUE(all_of(grab(UINT(line(1)), 3, 3, 1), kPaint)); // already drawn so: skipped
    disp_dm_tc_data_line(edit(), 1); // forgets the label state
    dsp_if_dm_main(d);
    EXPECT_TRUE(shows(UINT(line(1)), 3, 3, "P1", 0, col_id.font_col, col_id.bkgd_col));
}

TEST_F(DmItems, RecorderLineShowsTheCurrentRecorder)
{
    // The array is full and has no terminating zero, so the drawing has to stop by count; six
    // letters fit between the brackets.
    const uint8_t reel[7] = {'M', 'A', 'S', 'T', 'E', 'R', 'X'}; // 7 bytes, no end
    dm_set_reel(edit(), 0, reel);
    fill_backgrounds();
    dsp_if_all_dm_main(d);
    UINT L = UINT(line(0));
    EXPECT_TRUE(shows(L, 3, 3, "R", 0, col_id.font_col, col_id.bkgd_col));
    EXPECT_TRUE(shows(L, 6, 8, "(MASTER)", 0, col_id.font_col, col_id.bkgd_col)); // cut to 6
    // Recorders have logical ids: 73 is R1 and 74 is R2. Whichever is current takes over line(0),
    // so the label there changes from "R" to "R2".
    Multi_Rec_Sel = 74;
    fill_backgrounds();
    dsp_if_init_data();
    dsp_if_all_dm_main(d);
    EXPECT_TRUE(shows(L, 3, 3, "R2", 0, col_id.font_col, col_id.bkgd_col));
    EXPECT_TRUE(shows(L, 6, 8, "(MASTER)", 0, col_id.font_col, col_id.bkgd_col));
    // A label for R1 is ignored.
    dsp_if_init_data();
    // Empties the device sets first, so that id 73 is the one label waiting when the item is
    // called.
    dsp_if_dm_clr_all_tcdm_id_inf();
    dm_idset_on(dmd()->dm_lgid_id, 73);
    EGL_FillRectS(int(L), 3, 3, 1, kPaint);
    dsp_if_dm_lgid(dmd(), &col_id, 1);
    // R1 and R2 share a line. If the waiting label of 73 were drawn while 74 is current, it would
    // overwrite the name of the recorder in use.
    EXPECT_TRUE(all_of(grab(L, 3, 3, 1), kPaint));
    // Both R1 and R2 selected: the selection mark of R2 is reversed.
    dm_idset_on(SourceSelect, 73);
    dm_idset_on(SourceSelect, 74);
    dm_idset_on(dmd()->dm_srcsel_id, 74);
    DISP_LAYOUT_COL t = title_of(col_id);
    dsp_if_dm_srcsel(dmd(), &t, 1);
    EXPECT_TRUE(shows(L, 1, 1, "*", 0, t.bkgd_col, t.font_col));
    // Without a recorder selection the mark follows R1.
    Multi_Rec_Sel = 0;
    // All three words are zeroed to drop both recorder selections made above before R1 alone is
    // selected again.
    SourceSelect[0] = SourceSelect[1] = SourceSelect[2] = 0;
    dm_idset_on(SourceSelect, 73);
    dm_idset_on(SourceSelect, 3);
    // Marks the selected and the unselected lines alike; that is why P2 gets a blank drawn where
    // no selection exists.
    dsp_if_dm_set_all_srcsel();
    dsp_if_dm_srcsel(dmd(), &t, 1);
    EXPECT_TRUE(shows(L, 1, 1, "*", 0, t.font_col, t.bkgd_col));
    EXPECT_TRUE(shows(UINT(line(3)), 1, 1, "*", 0, t.font_col, t.bkgd_col));
    EXPECT_TRUE(shows(UINT(line(2)), 1, 1, " ", 0, t.font_col, t.bkgd_col));
}

TEST_F(DmItems, CRollMarks)
{
    fill_backgrounds();
    DM_DATA *dm = edit();
    // This is a toggle: one call after the reset turns the mark on, and a second call for the same
    // device would turn it off again.
    dm_tgl_csrc(dm, 2, DM_CSRC);
    dm_tgl_csrc(dm, 0, DM_CSRC);
    DISP_LAYOUT_COL t = title_of(col_id);
    dsp_if_dm_set_all_csrc();
    dsp_if_dm_csrc(dmd(), &t, 1);
    EXPECT_TRUE(shows(UINT(line(2)), 2, 1, "~", 2, t.font_col, t.bkgd_col));
    EXPECT_TRUE(shows(UINT(line(0)), 2, 1, "~", 2, t.font_col, t.bkgd_col));
    EXPECT_TRUE(shows(UINT(line(1)), 2, 1, " ", 0, t.font_col, t.bkgd_col));
}

TEST_F(DmItems, UnusedLinesBelowTheLastSourceAreCleared)
{
    // The area gets 13 lines but just P1 and P5 besides the recorder, which leaves free lines to
    // clear. The display info and the line table are then rebuilt from this choice.
    src_display(8, 3, {1, 5});
    disp_init_info();
    disp_dm_make_tcinfo();
    // The fixture's col_tc still describes the default area, so the layout is read again.
    DISP_LAYOUT_COL tc{};
    disp_get_layout_col_tc_tc(&tc);
    ASSERT_EQ(tc.height, 13u);
    EGL_FillRectS(int(tc.line), int(tc.column), int(tc.width), int(tc.height), kPaint);
    dsp_if_dm_set_all_tcspc();
    dsp_if_dm_area_tc(dmd(), 1); // no item marked: only the spacing
    // R, P1 and P5 use lines L+1, L+3, L+4; L+5 .. L+H-2 are cleared.
    for (UINT l = tc.line; l < tc.line + tc.height; ++l) {
        // With H = 13 the cleared range is L + 5 to L + 11, seven lines as in the rectangle below.
        // L + 12 is the end line of the frame and must survive, as must the device lines and the
        // empty line above.
        bool cleared = l >= tc.line + 5 && l <= tc.line + tc.height - 2;
        EXPECT_TRUE(all_of(grab(l, tc.column, tc.width, 1), cleared ? tc.bkgd_col : kPaint)) << l;
    }
    EXPECT_EQ(dmd()->dm_spc_flg & (1u << DSP_IF_DM_TC), 0u);
    Rect r{};
    ASSERT_TRUE(flushed(DSP_IF_FLSH_TC_AREA, &r));
    EXPECT_EQ(r, (Rect{tc.line + 5, tc.column, tc.width, 7}));
    // The ID column keeps its side line, the FCM column its right line.
    DISP_LAYOUT_COL id = layout_id(), fcm{};
    disp_get_layout_col_tc_fcm(&fcm);
    EGL_FillRectS(int(id.line), int(id.column), int(id.width), int(id.height), kPaint);
    EGL_FillRectS(int(fcm.line), int(fcm.column), int(fcm.width), int(fcm.height), kPaint);
    dsp_if_dm_id_spc(&id, 1);
    dsp_if_dm_fcm_spc(&fcm, 1);
    // Line + 6 lies inside the cleared range. The first cell of the ID column and the last of the
    // FCM column hold the frame's side lines, so the clearing leaves out one cell at each edge.
    EXPECT_TRUE(all_of(grab(id.line + 6, id.column, 1, 1), kPaint));
    EXPECT_TRUE(all_of(grab(id.line + 6, id.column + 1, id.width - 1, 1), id.bkgd_col));
    EXPECT_TRUE(all_of(grab(fcm.line + 6, fcm.column, 2, 1), fcm.bkgd_col));
    EXPECT_TRUE(all_of(grab(fcm.line + 6, fcm.column + 2, 1, 1), kPaint));
    // Mode 0 does nothing.
    EGL_FillRectS(int(tc.line), int(tc.column), int(tc.width), int(tc.height), kPaint);
    dsp_if_dm_tc_spc(&tc, 0);
    EXPECT_TRUE(all_of(grab(tc.line + 6, tc.column, tc.width, 1), kPaint));
}

TEST_F(DmItems, AreaTooSmallForItsLinesIsReported)
{
    DISP_LAYOUT_COL small = col_tc;
    // Five lines for a count of five is already too small, so this tests the limit itself:
    // equality is reported too.
    small.height = 5;
    testing::internal::CaptureStderr();
    dsp_if_dm_tc_spc(&small, 1);
    dsp_if_dm_src_spc(&small, 1);
    std::string err = testing::internal::GetCapturedStderr();
    // Compares the whole captured output, so each function must report once, under its own name,
    // and nothing else may write to stderr in between.
    EXPECT_EQ(err, "dsp_if_dm_tc_spc:h / cnt = 5 / 5\ndsp_if_dm_src_spc:h / cnt = 5 / 5\n");
}

TEST_F(DmItems, CountdownBackgroundRecordAndMonitorMute)
{
    fill_backgrounds();
    DISP_LAYOUT_COL rt{}, b{}, a{};
    disp_get_layout_col_run_time(&rt);
    disp_get_layout_col_bkgdrec_num(&b);
    disp_get_layout_col_aud_mon(&a);
    // No value: the frame line in the title colour.
    dsp_if_dm_runtime(dmd(), nullptr, 1, 0);
    EXPECT_TRUE(shows(rt.line, rt.column, 11, "\x82" "aaaaaaaaaaa", 0, title, rt.bkgd_col));
    // Minus 75 seconds: nothing shown.
    Disp_Tc_Running_Time = -fields(0, 1, 15, 0);
    dsp_if_dm_runtime(dmd(), nullptr, 1, 0);
    EXPECT_TRUE(all_of(grab(rt.line, rt.column, 11, 1), rt.bkgd_col));
    Disp_Tc_Running_Time = fields(1, 2, 3, 4);
    dsp_if_dm_runtime(dmd(), nullptr, 1, 0);
    EXPECT_TRUE(shows(rt.line, rt.column, 11, " 1:02:03:04", 0, rt.font_col, rt.bkgd_col));

    dsp_if_dm_bkgdrecedtnum(dmd(), nullptr, 1);
    EXPECT_TRUE(shows(b.line, b.column, b.width, "\x82" "aaaaaaaaaa", 0, title, b.bkgd_col));
    // The edit number is shown in this console mode; the call just above, made before the switch,
    // gets the frame line instead.
    keycode_set_cons_mode(CONS_MODE_BKGDREC);
    // The number lives outside the fixture, so it is put back at the end. The checks in between
    // are EXPECTs, which do not leave the test early and skip that.
    const uint16_t saved_edtnum = bkgd_rec_get_edtnum();
    bkgd_rec_set_edtnum(12);
    dsp_if_dm_bkgdrecedtnum(dmd(), nullptr, 1);
    EXPECT_TRUE(shows(b.line, b.column, b.width, "[REC 0012]", 0, b.font_col, b.bkgd_col));
    // The box has room for four digits. 10000 needs five, so the frame line is drawn instead of a
    // cut number.
    bkgd_rec_set_edtnum(10000);
    dsp_if_dm_bkgdrecedtnum(dmd(), nullptr, 1);
    EXPECT_TRUE(shows(b.line, b.column, b.width, "\x82" "aaaaaaaaaa", 0, title, b.bkgd_col));
    bkgd_rec_set_edtnum(saved_edtnum);

    // Mute marks only for the monitor keys on the keyboard.
    zek_init_set_key_data(init(), 1, 0, 5, 0x1070);
    zek_init_set_key_data(init(), 1, 2, 6, 0x1072);
    // The top bit mutes monitor 1 and the next one monitor 2. Monitor 1 is muted and has a key, so
    // "1" appears; 2 is muted without a key and its cell is not touched; 3 has a key but is not
    // muted and gets a blank.
    sys_dtb_set_mon_mute(0x80 | 0x40);
    EGL_FillRectS(int(a.line), int(a.column), int(a.width), 1, kPaint);
    clear_flush();
    dsp_if_dm_monmute(dmd(), nullptr, 1);
    EXPECT_TRUE(shows(a.line, a.column, 1, "1", 3, a.font_col, a.bkgd_col));
    EXPECT_TRUE(all_of(grab(a.line, a.column + 1, 1, 1), kPaint)); // key 2 not assigned
    EXPECT_TRUE(shows(a.line, a.column + 2, 1, " ", 3, a.font_col, a.bkgd_col));
    Rect r{};
    ASSERT_TRUE(flushed(DSP_IF_FLSH_TC_AREA, &r));
    // The flush covers the full width of the column, even though the cell of monitor 2 was
    // skipped.
    EXPECT_EQ(r, (Rect{a.line, a.column, a.width, 1}));
    // Hidden while the mixer control setting is 1.
    zek_setup_set_mixer_control(zek_setup_get_cur_setup_data(), 1);
    EGL_FillRectS(int(a.line), int(a.column), int(a.width), 1, kPaint);
    clear_flush();
    dsp_if_dm_monmute(dmd(), nullptr, 1);
    EXPECT_TRUE(all_of(grab(a.line, a.column, a.width, 1), kPaint));
    EXPECT_FALSE(flushed(DSP_IF_FLSH_TC_AREA));
}

TEST_F(DmItems, FrameControlAndDmcColumns)
{
    fill_backgrounds();
    sys_data_set_dev_tc_type(4, TC_TYPE_30D);
    dsp_if_dm_add_fcm(4);
    dsp_if_dm_fcm(dmd(), &col_fcm, 1);
    EXPECT_TRUE(shows(UINT(line(4)), 100, 1, "D", 0, col_fcm.font_col, col_fcm.bkgd_col));
    DM_DATA *dm = edit();
    dm_set_dmc_valid_flag(dm, 4, 1);
    // The speed is in tenths of a percent-style figure with one decimal: -505 is printed as
    // -050.5, with a sign and three whole digits.
    dm_set_dmc_speed(dm, 4, -505);
    DMCEVTDATA *e = dm_get_dmcevtdata(dm, 4);
    // Written through the pointer into the edit data itself, so the event item finds the count and
    // prints it as "D3".
    e->cnt = 3;
    dsp_if_dm_add_spd(4);
    dsp_if_dm_add_dmcevt(4);
    dsp_if_dm_dmcspd(dmd(), &col_tc, 1);
    dsp_if_dm_dmcevt(dmd(), &col_tc, 1);
    UINT C = col_tc.column;
    EXPECT_TRUE(shows(UINT(line(4)), C + 43, 7, "-050.5", 0, col_tc.font_col, col_tc.bkgd_col));
    EXPECT_TRUE(shows(UINT(line(4)), C + 51, 4, "D3  ", 0, col_tc.font_col, col_tc.bkgd_col));
}

TEST_F(DmItems, SourceColoursOnTheirLines)
{
    // The label colours follow the from and to source only with this setting on. It is set before
    // the redraw, since the colour is chosen as a label is drawn.
    zek_init_set_src_col(init(), 1);
    DM_DATA *dm = edit();
    dm_set_efftype(dm, DM_EFF_MIX);
    dm_set_fromsrc(dm, 1);
    dm_set_tosrc(dm, 2);
    UINT from = 0, to = 0;
    disp_get_font_col_frm_src_col(&from);
    disp_get_font_col_to_src_col(&to);
    fill_backgrounds();
    dsp_if_all_dm_main(d);
    EXPECT_TRUE(shows(UINT(line(1)), 3, 3, "P1", 0, from, col_id.bkgd_col));
    EXPECT_TRUE(shows(UINT(line(2)), 3, 3, "P2", 0, to, col_id.bkgd_col));
    // P3 has no part in the effect and keeps the normal ID colour, which shows that the colouring
    // goes by device and not by column.
    EXPECT_TRUE(shows(UINT(line(3)), 3, 3, "P3", 0, col_id.font_col, col_id.bkgd_col));
}

// Sets every mark, including bits and device ids that stand for nothing, to check that the pass
// bounds its own table and line lookups.
TEST_F(DmItems, DamagedRenderDataStaysInside)
{
    fill_backgrounds();
    DSP_IF_DM_DATA *dm = dmd();
    dm->dm_main_flg = 0xFFFFFFFF;
    for (UINT &w : dm->dm_part_flg)
        w = 0xFFFFFFFF;
    dm->dm_spc_flg = 0xFFFFFFFF;
    for (UINT *set : {dm->dm_srcsel_id, dm->dm_csrc_id, dm->dm_lgid_id, dm->dm_reel_id, dm->dm_ms_id,
                      dm->dm_pos_id, dm->dm_stat_id, dm->dm_tc_id, dm->dm_spd_id, dm->dm_dmcevt_id, dm->dm_src_id,
                      dm->dm_fcm_id})
        set[0] = set[1] = set[2] = 0xFFFFFFFF;
    dm->dm_recsrc_id = 0xFFFFFFFF;
    d->imdt_data.imdt_main_flg = 0xFFFFFFFF;
    dsp_if_dm_main(d);
    EXPECT_EQ(dm->dm_main_flg & 0x7Fu, 0u);
    // The mask keeps the bits of items that exist: a count of 3 gives (1 << 3) - 1 = 7. Higher
    // bits have no item to serve them and are not compared.
    for (UINT area = 0; area < DSP_IF_DM_MAX; ++area)
        EXPECT_EQ(part_flags(area) & ((1u << DspDmItemCnt[area]) - 1u), 0u) << area;
    // One call serves at most one immediate item, so the word needs several passes to reach zero,
    // undefined bits included.
    for (int i = 0; i < 4; ++i)
        dsp_if_imdt_dm_main(d);
    EXPECT_EQ(d->imdt_data.imdt_main_flg, 0u);
    // Damaged device data.
    set_dev_status(1, 250);
    // INT32_MIN has no positive counterpart in 32 bits, so plain negation to get a magnitude would
    // overflow.
    updateDeviceSpeed(1, INT32_MIN);
    set_dev_status(2, 31);
    updateDeviceSpeed(2, INT32_MIN);
    dsp_if_dm_add_stat(1);
    dsp_if_dm_add_stat(2);
    dsp_if_dm_stat(dm, &col_stat, 1, 0);
    // An unknown status such as 250 must end as six blanks, not as text read from beyond the
    // status names.
    EXPECT_TRUE(shows(UINT(line(1)), 28, 6, "      ", 0, col_stat.font_col, col_stat.bkgd_col));
}

} // namespace
