// The scroll keys of every console, the scroll search (edit number, last
// recorded, lowest and highest, reel with repeat), the shuttle of the full
// screen and RET back to the DM console with the scroll area restored.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/PNL/zek_setup_data.h"

namespace {

constexpr uint16_t kEnterTxt = 0x000A;

class ScrollSearch : public key_console_kit::Console {
protected:
    void SetUp() override
    {
        Console::SetUp();
        fullscrl_reset();
        dm_recall_set_last_rec_edtnum(0xFFFF);
        // The DM screen with its scroll area, so that the view takes keys.
        disp_dm_main(dm());
        disp_set_scrl_type(DISP_SCRL_TYP_SCRL);
    }
    // The scroll type in force, set as it stands (disp_scroll_area moves
    // between types by its own table).
    static void in_force(SCROLL_TYPE t) { disp_dm_get_scrl_data()->type = t; }
    void TearDown() override
    {
        txtpad_end();
        if (keycode_get_cons_mode() == CONS_MODE_FULLSCRL)
            fullscrl_ret();
        keycode_init_dlg();
        fullscrl_reset();
        Console::TearDown();
    }
    // The scroll search of the DM console opened from RECALL (HALF SCRL).
    void half_search()
    {
        in_force(SCROLL_TYPE_ON);
        keycode_dmmod_recall();
        keycode_dlgmod_recall(0x105B);
        ASSERT_EQ(mode(), DLG_MODE_SCRL_SRCH);
        ASSERT_EQ(step(), DLG_STEP_RCL_EDIT_NO);
    }
    // The edit the scroll view was last built around.
    static uint16_t view_edit() { return lo_CvtPosNum(disp_dm_get_scrl_data()->edtpos); }
    static void text_typed(const char *t)
    {
        txtpad_data_init(0);
        txtpad_set_data(0, t);
    }
};

struct ScrollKeyRow {
    uint16_t key;
    int blk; // cursor column after the key, from column 1
};

TEST_F(ScrollSearch, CursorKeysMoveTheScrollCursorInAnyDialog)
{
    edits({1, 2, 3, 4, 5, 6, 7, 8});
    in_force(SCROLL_TYPE_ON);
    disp_dm_scroll_edtno(4);
    const ScrollKeyRow rows[] = {
        {0x103C, 0}, {0x1040, 2}, {0x10BC, 0}, {0x113C, 0}, {0x10C0, 3}, {0x1140, 3},
    };
    for (const ScrollKeyRow &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.key);
        disp_dm_get_scrl_data()->cur.blk = 1;
        keycode_scroll(r.key);
        EXPECT_EQ(disp_dm_get_scrl_data()->cur.blk, r.blk);
    }
    // Up and down move the cursor line; TOP and END reach the list's ends.
    const INT at = disp_dm_get_scrl_data()->cur.pos;
    keycode_scroll(0x103E);
    EXPECT_NE(disp_dm_get_scrl_data()->cur.pos, at);
    keycode_scroll(0x103D);
    EXPECT_EQ(disp_dm_get_scrl_data()->cur.pos, at);
    keycode_scroll(0x10C2);
    EXPECT_EQ(get_scroll_edt_num(), 1);
    keycode_scroll(0x10C4);
    EXPECT_EQ(get_scroll_edt_num(), 8);
}

TEST_F(ScrollSearch, PageDownInSetInPagesAndKeepsTheDialog)
{
    edits({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    in_force(SCROLL_TYPE_ON);
    disp_dm_scroll_edtno(1);
    keycode_set_dlg_mode(DLG_MODE_SETIN);
    const DSP_SCRL_BUF before = *disp_dm_get_scrl_data();
    key(0x10BE);
    const DSP_SCRL_BUF &after = *disp_dm_get_scrl_data();
    EXPECT_TRUE(after.top != before.top || after.cur.pos != before.cur.pos);
    EXPECT_EQ(mode(), DLG_MODE_SETIN);
}

TEST_F(ScrollSearch, ScrolAndAutoScrollByDialogAndConsole)
{
    edits({1, 2});
    in_force(SCROLL_TYPE_OFF);
    // SCROL in the GPI dialog closes it and shows the scroll area.
    keycode_set_dlg_mode(DLG_MODE_GPI);
    keycode_scroll(0x1009);
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(get_scroll_type(), SCROLL_TYPE_ON);
    // During a scroll search SCROL does nothing.
    in_force(SCROLL_TYPE_AUTO);
    keycode_set_dlg_mode(DLG_MODE_SCRL_SRCH);
    keycode_scroll(0x1009);
    EXPECT_EQ(get_scroll_type(), SCROLL_TYPE_AUTO);
    EXPECT_EQ(mode(), DLG_MODE_SCRL_SRCH);
    keycode_init_dlg();
    // AUT SCR: AUTO, except in the full-scroll console.
    in_force(SCROLL_TYPE_ON);
    keycode_set_cons_mode(CONS_MODE_FULLSCRL);
    keycode_scroll(0x1109);
    EXPECT_EQ(get_scroll_type(), SCROLL_TYPE_ON);
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_scroll(0x1109);
    EXPECT_EQ(get_scroll_type(), SCROLL_TYPE_AUTO);
}

TEST_F(ScrollSearch, EditNumberLowestHighestAndLastRecorded)
{
    edits({10, 20, 30, 40});
    half_search();
    // ENTER with an empty pad.
    keycode_dlgmod_scrlsrch(DMK_ENTER);
    EXPECT_EQ(err_line(), "EDIT NOT FOUND");
    // A typed number moves the view, clears the pad, keeps the DM.
    const auto before = dm_copy();
    type("30");
    keycode_dlgmod_scrlsrch(DMK_ENTER);
    EXPECT_EQ(view_edit(), 30);
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    EXPECT_EQ(step(), DLG_STEP_RCL_EDIT_NO);
    EXPECT_TRUE(same_dm(before.get()));
    keycode_dlgmod_scrlsrch(DMK_F3);
    EXPECT_EQ(view_edit(), 10);
    keycode_dlgmod_scrlsrch(DMK_F4);
    EXPECT_EQ(view_edit(), 40);
    // Nothing recorded yet: step 69 with the error.
    keycode_dlgmod_scrlsrch(DMK_F1);
    EXPECT_EQ(step(), DLG_STEP_RCL_LAST_REC_ERR);
    EXPECT_EQ(err_line(), "EDIT NOT FOUND");
    dm_recall_set_last_rec_edtnum(20);
    keycode_dlgmod_scrlsrch(DMK_F1);
    EXPECT_EQ(step(), DLG_STEP_RCL_EDIT_NO);
    EXPECT_EQ(view_edit(), 20);
    EXPECT_TRUE(same_dm(before.get()));
}

TEST_F(ScrollSearch, ReelSearchRepeatsFromTheEditFoundLast)
{
    edits({1, 2, 3, 4});
    half_search();
    keycode_dlgmod_scrlsrch(DMK_F6);
    ASSERT_EQ(step(), DLG_STEP_RCL_REEL);
    // A reel nobody uses: the step stays.
    text_typed("NONE");
    keycode_dlgmod_scrlsrch(kEnterTxt);
    EXPECT_EQ(step(), DLG_STEP_RCL_REEL);
    EXPECT_EQ(err_line(), "EDIT NOT FOUND");
    keycode_dlgmod_scrlsrch(DMK_F6);
    text_typed("RL01");
    keycode_dlgmod_scrlsrch(kEnterTxt);
    ASSERT_EQ(step(), DLG_STEP_RCL_REEL_REP);
    const uint16_t first = dm_get_editnum(scrl_srch_get_dm());
    EXPECT_EQ(view_edit(), first);
    keycode_dlgmod_scrlsrch(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_RCL_REEL_REP);
    const uint16_t second = dm_get_editnum(scrl_srch_get_dm());
    EXPECT_NE(second, first);
    EXPECT_EQ(view_edit(), second);
}

TEST_F(ScrollSearch, ShuttleScrollsOnlyFromThreeAndRepostsItself)
{
    edits({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    half_search();
    keycode_dlgmod_scrlsrch(0x105C); // FULL SCRL
    ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_FULLSCRL);
    disp_dm_scroll_edtno(10);
    const uint8_t init[3] = {0x80, 0x00, 18};
    recieve_pip_zek2003(5, init);
    EXPECT_EQ(fullscrl_get_dial_mode(), FULLSCRL_DIAL_SHTL);
    for (int pos : {2, -2}) {
        SCOPED_TRACE(pos);
        const INT top = disp_dm_get_scrl_data()->top;
        fullscrl_rcv_shtl(pos);
        EXPECT_EQ(fullscrl_get_snd_int_key(), 1);
        keycode_fullscrl_mod(FULLSCRL_KEY_SHTL, 0, 0);
        EXPECT_EQ(fullscrl_get_snd_int_key(), 0); // not posted again
        EXPECT_EQ(disp_dm_get_scrl_data()->top, top);
        pump();
    }
    fullscrl_rcv_shtl(5);
    EXPECT_EQ(fullscrl_get_dial_pos(), 5);
    for (int i = 0; i < 3; ++i) {
        keycode_fullscrl_mod(FULLSCRL_KEY_SHTL, 0, 0);
        EXPECT_EQ(fullscrl_get_snd_int_key(), 1); // posted itself again
    }
    // A found edit puts the dial back into jog.
    keycode_dlgmod_scrlsrch(DMK_F3);
    EXPECT_EQ(fullscrl_get_dial_mode(), FULLSCRL_DIAL_JOG);
    keycode_fullscrl_mod(FULLSCRL_KEY_SHTL, 0, 0);
    EXPECT_EQ(fullscrl_get_snd_int_key(), 0);
}

// The shuttle position is a signed 16-bit number: one outside it is refused
// with a line in the log, leaving the position and posting no shuttle key;
// the ends of the range are taken.
TEST_F(ScrollSearch, ShuttlePositionOutsideSixteenBitsIsRefused)
{
    struct Row {
        int pos;
        bool taken;
    } rows[] = {
        {32767, true}, {-32768, true}, {32768, false}, {-32769, false}, {INT32_MAX, false}, {INT32_MIN, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.pos);
        fullscrl_reset();
        testing::internal::CaptureStderr();
        fullscrl_rcv_shtl(r.pos);
        const std::string log = testing::internal::GetCapturedStderr();
        pump(); // a posted shuttle key, outside the full-screen console
        if (r.taken) {
            EXPECT_EQ(fullscrl_get_dial_pos(), r.pos);
            EXPECT_EQ(fullscrl_get_snd_int_key(), 1);
            EXPECT_EQ(log.find("out of range"), std::string::npos) << log;
        } else {
            EXPECT_EQ(fullscrl_get_dial_pos(), 0);
            EXPECT_EQ(fullscrl_get_snd_int_key(), 0);
            EXPECT_NE(log.find("[fullscrl_rcv_shtl]:position " + std::to_string(r.pos) + " out of range"),
                      std::string::npos)
                << log;
        }
    }
}

// The edit numbers the scroll view's window lists, top to bottom.
std::vector<uint16_t> listed_edits()
{
    const DSP_SCRL_BUF *b = disp_dm_get_scrl_data();
    std::vector<uint16_t> v;
    for (INT i = b->top; (i & (DSP_SCRL_RING - 1)) != b->end; i++) {
        const DSP_SCRL_MSG &m = b->msg[i & (DSP_SCRL_RING - 1)];
        if (m.pos < 0 || m.typ < DSP_SCRL_MSG_TYP_ARL || m.typ >= DSP_SCRL_MSG_TYP_MAX)
            continue;
        const uint16_t n = lo_CvtPosNum(m.pos);
        if (v.empty() || v.back() != n)
            v.push_back(n);
    }
    return v;
}

// The edit screen as it starts: no scroll type in force, the area showing
// the edit's note. Both searches must list the stored edits, and RET must
// bring the note back.
TEST_F(ScrollSearch, SearchesOpenedOverTheNoteListTheEdits)
{
    edits({1, 2});
    struct Row {
        const char *what;
        uint16_t fkey;
        int cons;
        SCROLL_TYPE shown;
    } rows[] = {
        {"half", 0x105B, CONS_MODE_DM, SCROLL_TYPE_ON},
        {"full", 0x105C, CONS_MODE_FULLSCRL, SCROLL_TYPE_FULL},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        in_force(SCROLL_TYPE_OFF);
        disp_set_scrl_type(DISP_SCRL_TYP_NOTE);
        key(0x100B); // RECAL
        key(r.fkey);
        ASSERT_EQ(mode(), DLG_MODE_SCRL_SRCH);
        EXPECT_EQ(keycode_get_cons_mode(), r.cons);
        EXPECT_EQ(get_scroll_type(), r.shown);
        EXPECT_EQ(disp_get_scrl_type(), DISP_SCRL_TYP_SCRL);
        EXPECT_EQ(listed_edits(), (std::vector<uint16_t>{1, 2}));
        key(DMK_RET);
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
        EXPECT_EQ(mode(), 0);
        EXPECT_EQ(get_scroll_type(), SCROLL_TYPE_OFF);
        EXPECT_EQ(disp_get_scrl_type(), DISP_SCRL_TYP_NOTE);
    }
}

// HALF SCRL from the full screen goes back to the DM screen with the half
// view listing the edits.
TEST_F(ScrollSearch, HalfScrollFromTheFullScreenListsTheEditsOnTheDmScreen)
{
    edits({1, 2});
    in_force(SCROLL_TYPE_OFF);
    disp_set_scrl_type(DISP_SCRL_TYP_NOTE);
    keys({uint16_t(0x100B), uint16_t(0x105C)});
    ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_FULLSCRL);
    key(0x105B);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(mode(), DLG_MODE_SCRL_SRCH);
    EXPECT_EQ(get_scroll_type(), SCROLL_TYPE_ON);
    EXPECT_EQ(disp_get_scrl_type(), DISP_SCRL_TYP_SCRL);
    EXPECT_EQ(listed_edits(), (std::vector<uint16_t>{1, 2}));
    key(DMK_RET);
    EXPECT_EQ(get_scroll_type(), SCROLL_TYPE_OFF);
}

TEST_F(ScrollSearch, RetFromTheFullScreenRestoresTheScrollArea)
{
    struct Row {
        SCROLL_TYPE remembered;
        SCROLL_TYPE in_force;
        SCROLL_TYPE shown;
    } rows[] = {
        {SCROLL_TYPE_ON, SCROLL_TYPE_FULL, SCROLL_TYPE_ON},
        {SCROLL_TYPE_AUTO, SCROLL_TYPE_FULL, SCROLL_TYPE_AUTO},
        {SCROLL_TYPE_OFF, SCROLL_TYPE_FULL, SCROLL_TYPE_OFF},
        {SCROLL_TYPE_OFF, SCROLL_TYPE_ON, SCROLL_TYPE_OFF},
        {SCROLL_TYPE_AUTO, SCROLL_TYPE_ON, SCROLL_TYPE_AUTO},
        {SCROLL_TYPE_OFF, SCROLL_TYPE_AUTO, SCROLL_TYPE_OFF},
        // ON remembered while AUTO is in force: RET asks the scroll area for
        // AUTO, and the area's own switching table turns AUTO asked again
        // while AUTO is in force into ON.
        {SCROLL_TYPE_ON, SCROLL_TYPE_AUTO, SCROLL_TYPE_ON},
    };
    edits({1, 2});
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.remembered << " " << r.in_force);
        in_force(r.remembered);
        scrl_srch_bkup_scrl_type();
        keycode_set_cons_mode(CONS_MODE_FULLSCRL);
        keycode_set_dlg_mode(DLG_MODE_SCRL_SRCH);
        in_force(r.in_force);
        keycode_fullscrl_mod(DMK_RET, 0, 0);
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
        EXPECT_EQ(mode(), 0);
        EXPECT_EQ(fullscrl_get_dial_mode(), FULLSCRL_DIAL_NONE);
        EXPECT_EQ(get_scroll_type(), r.shown);
    }
}

} // namespace

namespace {

// The recorder reel of the fixture edits, given to the recorder in the aux
// setup, so that a timecode search on R looks for it.
void recorder_reel()
{
    const char r[8] = "RL00";
    zek_auxsetup_set_reel_name(zek_auxsetup_get_cur_auxsetup_data(), r, 0);
}

} // namespace

// The timecode search moves the view and keeps the DM; a search that finds
// nothing goes back to the timecode step with the error.
TEST_F(ScrollSearch, TimecodeSearchMovesTheViewOrReturnsToItsStep)
{
    edits({1, 2, 3}); // recorder from 01:00:00:00, 01:00:20:00, 01:00:40:00, 10 s each
    recorder_reel();
    half_search();
    const auto before = dm_copy();
    keycode_dlgmod_scrlsrch(DMK_F2);
    ASSERT_EQ(step(), DLG_STEP_RCL_TC);
    dm_recall_set_rcl_tc_lgid(LOGID_R);
    // 01:00:25:00 lies in edit 2.
    type("01002500");
    keycode_dlgmod_scrlsrch(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_RCL_TC_REP);
    EXPECT_EQ(err_line(), "");
    EXPECT_EQ(view_edit(), 2);
    EXPECT_EQ(dm_get_editnum(scrl_srch_get_dm()), 2);
    EXPECT_TRUE(same_dm(before.get()));
    // A new search for a time in no edit.
    keycode_dlgmod_scrlsrch(DMK_F2);
    ASSERT_EQ(step(), DLG_STEP_RCL_TC);
    dm_recall_set_rcl_tc_lgid(LOGID_R);
    type("05000000");
    keycode_dlgmod_scrlsrch(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_RCL_TC);
    EXPECT_EQ(err_line(), "EDIT NOT FOUND");
    EXPECT_EQ(view_edit(), 2);
    // 01:00:45:00, in edit 3, from the timecode step again.
    type("01004500");
    keycode_dlgmod_scrlsrch(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_RCL_TC_REP);
    EXPECT_EQ(view_edit(), 3);
    EXPECT_TRUE(same_dm(before.get()));
}

// ENTER on the repeat step searches on from the edit found last: with two
// edits over the same recorder time, a repeat finds the other one.
TEST_F(ScrollSearch, TimecodeSearchRepeatFindsTheOtherEdit)
{
    for (uint16_t n : {1, 2}) {
        DC_DATA dc{};
        lm_kit::make_cut(&dc, n, key_console_kit::kT0); // from 01:00:00:00 for 10 s
        ASSERT_EQ(lm_storeEdit(edl(), &dc, LM_EDITNO_LAST), 0);
    }
    recorder_reel();
    half_search();
    keycode_dlgmod_scrlsrch(DMK_F2);
    dm_recall_set_rcl_tc_lgid(LOGID_R);
    type("01000500");
    keycode_dlgmod_scrlsrch(DMK_ENTER);
    ASSERT_EQ(step(), DLG_STEP_RCL_TC_REP);
    const uint16_t first = dm_get_editnum(scrl_srch_get_dm());
    EXPECT_EQ(view_edit(), first);
    keycode_dlgmod_scrlsrch(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_RCL_TC_REP);
    const uint16_t second = dm_get_editnum(scrl_srch_get_dm());
    EXPECT_NE(second, first);
    EXPECT_EQ(view_edit(), second);
}

// F8 and RCL SCRL recall the edit under the scroll cursor and leave the
// scroll search; the full screen goes back to the DM console.
TEST_F(ScrollSearch, RecallOfTheEditUnderTheScrollCursor)
{
    edits({10, 20, 30});
    struct Row {
        const char *what;
        uint16_t fscrl_key; // 0 stays on the half view
        uint16_t key;
    } rows[] = {
        {"half F8", 0, DMK_F8},
        {"full F8", 0x105C, DMK_F8},
        {"full RCL SCRL", 0x105C, 0x10F5},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        half_search();
        if (r.fscrl_key != 0) {
            keycode_dlgmod_scrlsrch(r.fscrl_key);
            ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_FULLSCRL);
        }
        type("20");
        if (r.fscrl_key != 0)
            keycode_fullscrl_mod(DMK_ENTER, mode(), 0);
        else
            keycode_dlgmod_scrlsrch(DMK_ENTER);
        ASSERT_EQ(view_edit(), 20);
        const uint16_t under = get_scroll_edt_num();
        ASSERT_NE(under, 0xFFFF);
        if (r.fscrl_key != 0)
            keycode_fullscrl_mod(r.key, mode(), 0);
        else
            keycode_dlgmod_scrlsrch(r.key);
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
        EXPECT_EQ(dm_get_editnum(dm()), under);
        EXPECT_NE(dm_get_edittag(dm()) & DM_EDITTAG_RECALL, 0u);
        EXPECT_NE(mode(), DLG_MODE_SCRL_SRCH);
        keycode_init_dlg();
    }
}
