// Scroll types of the EDL scroll view, the area build with its following of
// the recalled edit and the recorder, the dial modes sent to the panel, the
// triggers it sets, and the permission checks of the cursor keys.
#include "tests/zekmain/support/scrl_kit.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_vproc.h"

namespace scrl_kit {
namespace {

// Cuts are numbered from 1 and list positions from 0, so a recalled edit 4 is expected at position
// 3 throughout these tests.
class ScrollType : public ScrlTest {
protected:
    void ten() {
        for (uint16_t n = 1; n <= 10; n++) add_cut(n);
    }
    static void recall(uint16_t num) {
        DM_DATA *dm = dm_get_cur_dmdata();
        dm_set_editnum(dm, num);
        dm_set_recall_page(dm, 1);
    }
};

// The window is first built at position 4 while edit 2 is recalled, so the position afterwards
// tells what happened: 1 after a rebuild, 4 if the window stayed. Requesting the current type
// turns ON to OFF and AUTO to ON, but leaves FULL and OFF as they are. The unknown requests 4, 7
// and 9 end in OFF.
TEST_F(ScrollType, TypeChangesFollowTheTable) {
    ten();
    recall(2);
    // Takes the recorder's time away, or AUTO would place the window by the recorder instead of by
    // the recalled edit.
    set_dev_cur_time(0, 0xFFFFFFFF, 0);
    // rebuilt: the window was made valid again around the recalled edit (the
    // scroll area is rebuilt at once on the DM screen); re-centred: the
    // cursor moved back to the middle row.
    struct Row {
        INT from, req, to;
        int rebuilt, recentred;
    } rows[] = {
        {SCROLL_TYPE_OFF, SCROLL_TYPE_ON, SCROLL_TYPE_ON, 1, 0},
        {SCROLL_TYPE_OFF, SCROLL_TYPE_AUTO, SCROLL_TYPE_AUTO, 0, 0},
        {SCROLL_TYPE_OFF, SCROLL_TYPE_FULL, SCROLL_TYPE_FULL, 1, 0},
        {SCROLL_TYPE_OFF, SCROLL_TYPE_OFF, SCROLL_TYPE_OFF, 0, 0},
        {SCROLL_TYPE_OFF, 4, SCROLL_TYPE_OFF, 0, 0},
        {SCROLL_TYPE_ON, SCROLL_TYPE_OFF, SCROLL_TYPE_OFF, 0, 0},
        {SCROLL_TYPE_ON, SCROLL_TYPE_ON, SCROLL_TYPE_OFF, 0, 0},
        {SCROLL_TYPE_ON, SCROLL_TYPE_AUTO, SCROLL_TYPE_AUTO, 0, 0},
        {SCROLL_TYPE_ON, SCROLL_TYPE_FULL, SCROLL_TYPE_FULL, 0, 1},
        {SCROLL_TYPE_ON, 7, SCROLL_TYPE_OFF, 0, 0},
        {SCROLL_TYPE_AUTO, SCROLL_TYPE_OFF, SCROLL_TYPE_OFF, 0, 0},
        {SCROLL_TYPE_AUTO, SCROLL_TYPE_ON, SCROLL_TYPE_OFF, 0, 0},
        {SCROLL_TYPE_AUTO, SCROLL_TYPE_AUTO, SCROLL_TYPE_ON, 1, 0},
        {SCROLL_TYPE_AUTO, SCROLL_TYPE_FULL, SCROLL_TYPE_FULL, 0, 1},
        {SCROLL_TYPE_AUTO, 4, SCROLL_TYPE_OFF, 0, 0},
        {SCROLL_TYPE_FULL, SCROLL_TYPE_FULL, SCROLL_TYPE_FULL, 0, 0},
        {SCROLL_TYPE_FULL, SCROLL_TYPE_ON, SCROLL_TYPE_ON, 0, 1},
        {SCROLL_TYPE_FULL, SCROLL_TYPE_AUTO, SCROLL_TYPE_AUTO, 0, 1},
        {SCROLL_TYPE_FULL, SCROLL_TYPE_OFF, SCROLL_TYPE_OFF, 0, 1},
        {SCROLL_TYPE_FULL, 9, SCROLL_TYPE_OFF, 0, 1},
    };
    for (const Row &r : rows) {
        // A row that ends in OFF leaves the area on the note, so it is put back before the next
        // one.
        disp_set_scrl_type(DISP_SCRL_TYP_SCRL);
        show(SCROLL_TYPE_ON, 4);
        // The cursor off the middle row, so that a re-centre shows.
        sb()->cur.pos = (sb()->cur.pos + 3) & 63;
        sb()->type = r.from;
        // Has to match the starting type: a FULL left over from an earlier row would make the next
        // area build keep its window instead of rebuilding.
        sb()->pre_type = r.from;
        sb()->msgset = 1;
        disp_scroll_area(r.req);
        EXPECT_EQ(get_scroll_type(), r.to) << r.from << " " << r.req;
        EXPECT_EQ(get_scroll_edtpos(), r.rebuilt ? 1 : 4) << r.from << " " << r.req;
        EXPECT_EQ(sb()->msgset, 1) << r.from << " " << r.req;
        EXPECT_EQ(cursor_row(), r.rebuilt || r.recentred ? 9 : 12) << r.from << " " << r.req;
        EXPECT_EQ(disp_get_scrl_type(), r.to == SCROLL_TYPE_OFF ? DISP_SCRL_TYP_NOTE : DISP_SCRL_TYP_SCRL)
            << r.from << " " << r.req;
    }
}

// The counterpart to the OFF rows of the table, where following causes a rebuild. Here FULL only
// brings the cursor back from row 12 to row 9, and ON leaves the window marked valid.
TEST_F(ScrollType, WithoutFollowingOffToFullRecentresAndOnKeepsTheWindow) {
    ten();
    zek_init_set_edl_scroll_follow_edt(zek_init_get_cur_init_data(), 0);
    show(SCROLL_TYPE_ON, 4);
    sb()->cur.pos = (sb()->cur.pos + 3) & 63;
    sb()->type = SCROLL_TYPE_OFF;
    sb()->msgset = 1;
    disp_scroll_area(SCROLL_TYPE_FULL);
    EXPECT_EQ(sb()->msgset, 1);
    EXPECT_EQ(cursor_row(), 9);
    sb()->type = SCROLL_TYPE_OFF;
    disp_scroll_area(SCROLL_TYPE_ON);
    EXPECT_EQ(sb()->msgset, 1);
}

// The code sent to the panel follows the type reached, not the one requested: 20 for ON and AUTO,
// 17 for FULL, 16 for OFF. The second ON request ends in OFF and so sends 16.
TEST_F(ScrollType, ScrolKeyTogglesAndAutoScrollSwitches) {
    sb()->type = SCROLL_TYPE_OFF;
    disp_scroll_area(SCROLL_TYPE_ON);
    EXPECT_EQ(get_scroll_type(), SCROLL_TYPE_ON);
    disp_scroll_area(SCROLL_TYPE_ON);
    EXPECT_EQ(get_scroll_type(), SCROLL_TYPE_OFF);
    disp_scroll_area(SCROLL_TYPE_AUTO);
    EXPECT_EQ(get_scroll_type(), SCROLL_TYPE_AUTO);
    disp_scroll_area(SCROLL_TYPE_AUTO);
    EXPECT_EQ(get_scroll_type(), SCROLL_TYPE_ON);
    disp_scroll_area(SCROLL_TYPE_AUTO);
    EXPECT_EQ(get_scroll_type(), SCROLL_TYPE_AUTO);
    disp_scroll_area(SCROLL_TYPE_FULL);
    disp_scroll_area(SCROLL_TYPE_OFF);
    EXPECT_EQ(link.dial_modes(), (std::vector<int>{20, 16, 20, 20, 20, 17, 16}));
}

// While the area lists something else the type still changes, but the panel gets no code and the
// area keeps its list.
TEST_F(ScrollType, DialModeIsSentOnlyWhileTheAreaListsTheEdlOrTheNote) {
    disp_set_scrl_type(DISP_SCRL_TYP_GPI);
    sb()->type = SCROLL_TYPE_OFF;
    disp_scroll_area(SCROLL_TYPE_ON);
    EXPECT_EQ(get_scroll_type(), SCROLL_TYPE_ON);
    EXPECT_TRUE(link.dial_modes().empty());
    EXPECT_EQ(disp_get_scrl_type(), DISP_SCRL_TYP_GPI);
}

// FULL clears the scroll dial. dial_modes() hands out the codes sent since its last call, as {20}
// after {17, 16} shows, so moving one of these checks changes what the next one sees.
TEST_F(ScrollType, DialModesAndTheVideoProcessDial) {
    sb()->dial = {33, 44};
    set_scroll_dial_mode(SCROLL_TYPE_FULL);
    EXPECT_EQ(sb()->dial.val, 0);
    EXPECT_EQ(sb()->dial.pos, 0);
    sb()->dial = {33, 44};
    set_scroll_dial_mode(SCROLL_TYPE_OFF);
    EXPECT_EQ(sb()->dial.val, 33) << "OFF leaves the dial alone";
    EXPECT_EQ(sb()->dial.pos, 44);
    EXPECT_EQ(link.dial_modes(), (std::vector<int>{17, 16}));
    // In a video-process adjust step the OFF mode is not sent and ON resets
    // that dial too.
    keycode_set_dlg_step(DLG_STEP_VPROC_RCL);
    vproc_get_dial()->pos = 9;
    vproc_get_dial()->val = 9;
    set_scroll_dial_mode(SCROLL_TYPE_OFF);
    // An unknown type counts as OFF and is held back in this step too, so the single 20 expected
    // below comes from the AUTO call.
    set_scroll_dial_mode(7);
    set_scroll_dial_mode(SCROLL_TYPE_AUTO);
    EXPECT_EQ(vproc_get_dial()->pos, 0);
    EXPECT_EQ(vproc_get_dial()->val, 0);
    EXPECT_EQ(link.dial_modes(), std::vector<int>{20});
    // Outside the adjust step ON leaves the video-process dial at 9, and the unknown type -1 sends
    // the 16 of OFF again.
    keycode_set_dlg_step(DLG_STEP_INIT);
    vproc_get_dial()->val = 9;
    set_scroll_dial_mode(SCROLL_TYPE_ON);
    EXPECT_EQ(vproc_get_dial()->val, 9);
    set_scroll_dial_mode(-1);
    EXPECT_EQ(link.dial_modes(), (std::vector<int>{20, 16}));
}

// Both positions become -1 and the 64 lines blank, so nothing refers to an edit any more.
// req_scroll_data at the end takes back just the valid mark, which makes the next area build set
// up the window again.
TEST_F(ScrollType, ClearLeavesTypeOffAndBlankLines) {
    ten();
    show(SCROLL_TYPE_ON, 3);
    sb()->msgset = 1;
    clr_scroll_data();
    EXPECT_EQ(get_scroll_type(), SCROLL_TYPE_OFF);
    EXPECT_EQ(sb()->crtpos, -1);
    EXPECT_EQ(get_scroll_edtpos(), -1);
    EXPECT_EQ(sb()->msgset, 0);
    for (const DSP_SCRL_MSG &m : sb()->msg) {
        EXPECT_EQ(m.typ, DSP_SCRL_MSG_TYP_CLR);
        EXPECT_STREQ(m.buf, "");
    }
    sb()->msgset = 1;
    req_scroll_data();
    EXPECT_EQ(sb()->msgset, 0);
}

// Takes one window through a series of builds, each resting on the state the last one left. crtpos
// is the position of the recalled edit, edtpos the position the window was built around; the two
// part once following is off.
TEST_F(ScrollType, AreaBuildFollowsTheRecalledEdit) {
    ten();
    sb()->type = SCROLL_TYPE_ON;
    sb()->pre_type = SCROLL_TYPE_ON;
    recall(4);
    // Resets the display flags, so the base bit checked below must come from this build.
    dsp_if_init_data();
    EXPECT_EQ(disp_dm_scroll_area(dm_get_cur_dmdata()), 0);
    EXPECT_EQ(sb()->crtpos, 3);
    EXPECT_EQ(get_scroll_edtpos(), 3);
    EXPECT_EQ(sb()->msgset, 1);
    EXPECT_EQ(get_scroll_edt_num(), 4);
    EXPECT_NE(dsp_if_get_data()->scrl_data.scrl_main_flg & (1u << DSP_IF_SCRL_BASE), 0u);
    // Another recalled edit: with following on the window moves to it.
    recall(7);
    disp_dm_scroll_area(dm_get_cur_dmdata());
    EXPECT_EQ(get_scroll_edt_num(), 7);
    // With following off it stays until the list changes.
    zek_init_set_edl_scroll_follow_edt(zek_init_get_cur_init_data(), 0);
    recall(2);
    disp_dm_scroll_area(dm_get_cur_dmdata());
    EXPECT_EQ(get_scroll_edt_num(), 7);
    // The recalled edit is tracked although the window stays: crtpos is at edit 2 while the lines
    // still stand around edit 7.
    EXPECT_EQ(sb()->crtpos, 1);
    req_scroll_data();
    disp_dm_scroll_area(dm_get_cur_dmdata());
    EXPECT_EQ(get_scroll_edt_num(), 2);
    // Coming back from full scroll the full-scroll window is kept.
    zek_init_set_edl_scroll_follow_edt(zek_init_get_cur_init_data(), 1);
    sb()->pre_type = SCROLL_TYPE_FULL;
    recall(9);
    disp_dm_scroll_area(dm_get_cur_dmdata());
    EXPECT_EQ(get_scroll_edt_num(), 2);
    EXPECT_EQ(sb()->msgset, 1);
    // The build copies the current type into pre_type, so the full-scroll window is kept for this
    // one build and following applies again from the next.
    EXPECT_EQ(sb()->pre_type, SCROLL_TYPE_ON);
}

// Edit 5 is at position 4. The tests write 1 into edtpos as a mark: a rebuild replaces it with 4,
// a build that keeps the window leaves it. The second build of each row shows that the new setting
// was remembered and does not count as a change twice.
TEST_F(ScrollType, SettingChangesRebuildTheWindow) {
    ten();
    sb()->type = SCROLL_TYPE_ON;
    recall(5);
    disp_dm_scroll_area(dm_get_cur_dmdata());
    ASSERT_EQ(sb()->msgset, 1);
    struct Row {
        const char *what;
        void (*change)();
        void (*undo)();
    } rows[] = {
        {"recorded edits", [] { zek_init_set_edl_disp_rec_edt(zek_init_get_cur_init_data(), 1); },
         [] { zek_init_set_edl_disp_rec_edt(zek_init_get_cur_init_data(), 0); }},
        {"file names", [] { zek_init_set_edl_file_name_disp_scrl(zek_init_get_cur_init_data(), 1); },
         [] { zek_init_set_edl_file_name_disp_scrl(zek_init_get_cur_init_data(), 0); }},
        {"master reel", [] { zek_auxsetup_set_reel_name(zek_auxsetup_get_cur_auxsetup_data(), "MAST", 0); },
         [] { zek_auxsetup_set_reel_name(zek_auxsetup_get_cur_auxsetup_data(), "RL00", 0); }},
    };
    for (const Row &r : rows) {
        // Following is off so that only the change rebuilds.
        zek_init_set_edl_scroll_follow_edt(zek_init_get_cur_init_data(), 0);
        sb()->edtpos = 1;
        r.change();
        disp_dm_scroll_area(dm_get_cur_dmdata());
        EXPECT_EQ(get_scroll_edtpos(), 4) << r.what;
        sb()->edtpos = 1;
        disp_dm_scroll_area(dm_get_cur_dmdata());
        EXPECT_EQ(get_scroll_edtpos(), 1) << r.what << ": no second rebuild";
        r.undo();
        // Takes in the restored setting, so that the rebuild in the next row comes from that row's
        // own change.
        disp_dm_scroll_area(dm_get_cur_dmdata());
    }
    // The master file counts only while file names are shown.
    zek_init_set_edl_file_name_disp_scrl(zek_init_get_cur_init_data(), 1);
    // Showing the names is a change that rebuilds by itself. It is used up here, before edtpos is
    // marked, so the rebuild checked below is due to the master file.
    disp_dm_scroll_area(dm_get_cur_dmdata());
    sb()->edtpos = 1;
    dm_set_dev_file(dm_get_new_page_dmdata(), 0, reinterpret_cast<const uint8_t *>("MASTER_FILE"));
    disp_dm_scroll_area(dm_get_cur_dmdata());
    EXPECT_EQ(get_scroll_edtpos(), 4) << "the recalled edit's master file is the new page's";
    EXPECT_STREQ(sb()->file, "MASTER_FILE");
}

// In AUTO the recorder goes before the recalled edit: edit 2 is recalled, yet the window lands on
// position 8, edit 9. Since this build leaves msgset at 0, the later build without a recorder time
// still sets the window up, at position 1 for edit 2.
TEST_F(ScrollType, AreaBuildInAutoFollowsTheRecorder) {
    ten();
    sb()->type = SCROLL_TYPE_AUTO;
    recall(2);
    // The recorder at 10:03:05:00 lies in edit 9 (from 10:03:00:00).
    set_dev_cur_time(0, 0x10030500, TC_TYPE_30ND);
    disp_dm_scroll_area(dm_get_cur_dmdata());
    EXPECT_EQ(get_scroll_edtpos(), 8);
    EXPECT_EQ(get_scroll_edt_num(), 9);
    EXPECT_EQ(sb()->msgset, 0) << "a recorder build does not set the window valid";
    // A manual move forgets where the window was built.
    disp_scroll_dial(1, 0);
    EXPECT_EQ(get_scroll_edtpos(), -1);
    // Without a recorder time the recalled edit is used, once.
    set_dev_cur_time(0, 0xFFFFFFFF, 0);
    disp_dm_scroll_area(dm_get_cur_dmdata());
    EXPECT_EQ(get_scroll_edtpos(), 1);
    EXPECT_EQ(sb()->msgset, 1);
    // Another mark: msgset is 1 by now, so the next build must leave 5 standing and not return to
    // position 1.
    sb()->edtpos = 5;
    disp_dm_scroll_area(dm_get_cur_dmdata());
    EXPECT_EQ(get_scroll_edtpos(), 5);
}

// FULL builds around the recalled edit, 6 at position 5, and then keeps that window while msgset
// is set, so scrolling is not undone by the next display. OFF returns its type, leaves msgset at 0
// and raises no scroll flag.
TEST_F(ScrollType, AreaBuildInFullAndOff) {
    ten();
    recall(6);
    sb()->type = SCROLL_TYPE_FULL;
    disp_dm_scroll_area(dm_get_cur_dmdata());
    EXPECT_EQ(get_scroll_edtpos(), 5);
    sb()->edtpos = 2;
    disp_dm_scroll_area(dm_get_cur_dmdata());
    EXPECT_EQ(get_scroll_edtpos(), 2) << "a valid full-scroll window stays";
    sb()->type = SCROLL_TYPE_OFF;
    sb()->msgset = 0;
    dsp_if_init_data();
    EXPECT_EQ(disp_dm_scroll_area(dm_get_cur_dmdata()), SCROLL_TYPE_OFF);
    EXPECT_EQ(sb()->msgset, 0);
    EXPECT_EQ(dsp_if_get_data()->scrl_data.scrl_main_flg, 0u);
}

// The mark needs both AUTO and the scroll list in the area; each of the three other rows breaks
// exactly one of these conditions.
TEST_F(ScrollType, RecorderTimeChangeMarksTheImmediateScrollOnlyInAuto) {
    struct Row {
        INT type;
        UINT area;
        bool marked;
    } rows[] = {{SCROLL_TYPE_AUTO, DISP_SCRL_TYP_SCRL, true},
                {SCROLL_TYPE_ON, DISP_SCRL_TYP_SCRL, false},
                {SCROLL_TYPE_AUTO, DISP_SCRL_TYP_NOTE, false},
                {SCROLL_TYPE_FULL, DISP_SCRL_TYP_SCRL, false}};
    for (const Row &r : rows) {
        dsp_if_init_data();
        sb()->type = r.type;
        disp_set_scrl_type(r.area);
        chk_scroll_time();
        const DSP_IF_DATA *d = dsp_if_get_data();
        EXPECT_EQ((d->imdt_data.imdt_main_flg >> DSP_IF_IMDT_SCRL) & 1u, r.marked ? 1u : 0u) << r.type;
    }
}

// The flags are reset first, so the bit found afterwards must have been set by
// disp_dm_scroll_type.
TEST_F(ScrollType, ScrollTypeItemIsMarked) {
    dsp_if_init_data();
    disp_dm_scroll_type();
    const DSP_IF_DATA *d = dsp_if_get_data();
    EXPECT_NE(d->base_data.dm.dm_part_flg[DSP_IF_DM_EDT] & (1u << DSP_IF_EDT_SCRLTYPE), 0u);
}

// The two keys of a pair share one answer, so a row holds four values. A constant register refuses
// everything but the line ends; GPI and key events allow top and end as well. The split steps MAA,
// MAD and MA refuse up, down, top and end. MAA and MAD also refuse left, right and the line ends
// when the other side is in state 3, while state 1 in MAA lifts that. The DMC event dialog refuses
// keys only in the video-process step.
TEST_F(ScrollType, CursorKeyPermissions) {
    // left/right, left end/right end, up/down, top/end
    struct Row {
        const char *what;
        int const_reg, mode, step, other_side;
        int lr, most, ud, te;
    } rows[] = {
        {"nothing", 0, DLG_MODE_INIT, DLG_STEP_INIT, 0, 1, 1, 1, 1},
        {"constant register", 3, DLG_MODE_INIT, DLG_STEP_INIT, 0, 0, 1, 0, 0},
        {"GPI", 0, DLG_MODE_GPI, DLG_STEP_INIT, 0, 0, 1, 0, 1},
        {"key events", 0, DLG_MODE_KEYEVT, DLG_STEP_INIT, 0, 0, 1, 0, 1},
        {"split in, MAA, other fixed", 0, DLG_MODE_SPLIT_IN, DLG_STEP_SPLIT_MAA, 3, 0, 0, 0, 0},
        {"split out, MAD, other fixed", 0, DLG_MODE_SPLIT_OUT, DLG_STEP_SPLIT_MAD, 3, 0, 0, 0, 0},
        {"split in, MAA, other free", 0, DLG_MODE_SPLIT_IN, DLG_STEP_SPLIT_MAA, 1, 1, 1, 0, 0},
        {"split in, MA", 0, DLG_MODE_SPLIT_IN, DLG_STEP_SPLIT_MA, 3, 1, 1, 0, 0},
        {"split in, AA", 0, DLG_MODE_SPLIT_IN, DLG_STEP_SPLIT_AA, 3, 1, 1, 1, 1},
        {"DMC event, video process", 0, DLG_MODE_DMC_EVENT, DLG_STEP_VPROC_MAIN, 0, 0, 1, 0, 0},
        {"DMC event", 0, DLG_MODE_DMC_EVENT, DLG_STEP_INIT, 0, 1, 1, 1, 1},
    };
    for (const Row &r : rows) {
        keycode_const_reg_set_index(r.const_reg);
        keycode_set_dlg_mode(r.mode);
        keycode_set_dlg_step(r.step);
        DM_DATA *dm = dm_get_cur_dmdata();
        // The other side of the split dialog: out for split in, in for split out.
        const int other = r.mode == DLG_MODE_SPLIT_OUT ? 0 : 1;
        dm_set_split_data_stat(dm, other, static_cast<uint8_t>(r.other_side));
        // Clears the side being edited, because an earlier row may have left a 3 there: a split-in
        // row puts it on side 1, which is the edited side of the split-out row that follows.
        dm_set_split_data_stat(dm, 1 - other, 0);
        EXPECT_EQ(chk_allow_cursor_left(), r.lr) << r.what;
        EXPECT_EQ(chk_allow_cursor_right(), r.lr) << r.what;
        EXPECT_EQ(chk_allow_cursor_most_left(), r.most) << r.what;
        EXPECT_EQ(chk_allow_cursor_most_right(), r.most) << r.what;
        EXPECT_EQ(chk_allow_cursor_up(), r.ud) << r.what;
        EXPECT_EQ(chk_allow_cursor_down(), r.ud) << r.what;
        EXPECT_EQ(chk_allow_cursor_top(), r.te) << r.what;
        EXPECT_EQ(chk_allow_cursor_end(), r.te) << r.what;
    }
    keycode_const_reg_set_index(0);
    keycode_set_dlg_mode(DLG_MODE_INIT);
    keycode_set_dlg_step(DLG_STEP_INIT);
}

// The key handlers ask the permission checks themselves, so a refused down or right returns with
// line and block unchanged. The window is built first, as the comparison needs a cursor that could
// have moved.
TEST_F(ScrollType, RefusedKeysLeaveTheWindow) {
    ten();
    show(SCROLL_TYPE_ON, 4);
    keycode_set_dlg_mode(DLG_MODE_GPI);
    const int cur = sb()->cur.pos;
    disp_scroll_cur_down();
    disp_scroll_cur_right();
    EXPECT_EQ(sb()->cur.pos, cur);
    EXPECT_EQ(sb()->cur.blk, 0);
    disp_scroll_cur_right_most();
    EXPECT_EQ(sb()->cur.blk, 3) << "right end is allowed in the GPI dialog";
    disp_scroll_page_down();
    EXPECT_NE(sb()->cur.pos, cur) << "pages are not checked";
    keycode_set_dlg_mode(DLG_MODE_INIT);
}

}  // namespace
}  // namespace scrl_kit
