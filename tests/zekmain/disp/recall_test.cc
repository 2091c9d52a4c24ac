// RECALL, BS and FS, the recall shortcuts and the frame-rate checks of a
// recall, over fixture lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/store_kit.h"
#include "zekmain/disp/disp_scrl.h"

namespace {

using store_kit::D;
using store_kit::kSec;
using store_kit::kT0;

class Recall : public D {};

// A typed edit number at step 68.
struct NumberRow {
    // Keys typed into the scratch pad before ENTER.
    const char *typed;
    int recalled; // edit number recalled, 0 none
    // Error number expected after ENTER; a successful recall must leave it at 0, so it is checked
    // on both branches.
    int err;
};

class RecallNumber : public D, public testing::WithParamInterface<NumberRow> {};

TEST_P(RecallNumber, TypedNumber)
{
    const NumberRow &r = GetParam();
    // The gaps in 3, 5, 9 give each kind of input a place: 4 and 7 fall between edits, 0 lies
    // below the first and 12 lies above the last.
    fixture_list({3, 5, 9});
    compose(kT0 + 200 * kSec);
    // Two snapshots serve the refusal case. This one holds the composed edit before the dialog
    // opens; at_enter is taken after typing, so a difference from it can come from ENTER alone.
    auto before = dm_copy();
    key(DMK_RECAL);
    ASSERT_EQ(mode(), DLG_MODE_DM_RECALL);
    ASSERT_EQ(step(), DLG_STEP_RCL_EDIT_NO);
    EXPECT_EQ(func_row(), 143);
    type(r.typed);
    // The refusal leaves the DM as the key found it.
    auto at_enter = dm_copy();
    keycode_dlgmod_recall(DMK_ENTER);
    // 0 can mark a refusal because no edit in the fixture list has that number.
    if (r.recalled != 0) {
        EXPECT_TRUE(recall_page());
        EXPECT_EQ(cur_num(), r.recalled);
        // A successful recall also consumes the typed number, so the pad is empty for the next
        // entry.
        EXPECT_EQ(scrpad_get_cnt(pad()), 0);
        EXPECT_EQ(mode(), DLG_MODE_INIT); // closed by the unmounted-reel check
    } else {
        EXPECT_TRUE(same_dm(at_enter.get()));
        EXPECT_FALSE(recall_page());
        // Opening the dialog and being refused must not cost the operator the in point composed
        // before RECALL.
        EXPECT_EQ(dm_get_inpoint(dm(), LOGID_R)->tcfield, before->tcdata[LOGID_R].inpoint.pos.tcfield);
        EXPECT_EQ(mode(), DLG_MODE_DM_RECALL);
        EXPECT_EQ(step(), DLG_STEP_RCL_EDIT_NO);
    }
    EXPECT_EQ(err_no(), r.err);
}

INSTANTIATE_TEST_SUITE_P(Rows, RecallNumber,
                         testing::Values(NumberRow{"0", 3, 0},  // 0: the first edit
                                         NumberRow{"5", 5, 0},  // an existing number
                                         NumberRow{"9", 9, 0}, NumberRow{"12", 9, 0}, // above the highest: the last
                                         NumberRow{"9999", 9, 0},
                                         NumberRow{"4", 0, DISP_ERROR_MSG_EDIT_NOT_FOUND}, // missing in between
                                         NumberRow{"7", 0, DISP_ERROR_MSG_EDIT_NOT_FOUND}));

// The same error arises at two stages. With no edits the RECALL key itself refuses and the dialog
// stays closed; with one edit the dialog opens, and ENTER on an empty pad is what fails.
TEST_F(Recall, EmptyPadAndEmptyList)
{
    key(DMK_RECAL);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_EDIT_NOT_FOUND);
    fixture_list({1});
    key(DMK_RECAL);
    ASSERT_EQ(mode(), DLG_MODE_DM_RECALL);
    key(DMK_ENTER);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_EDIT_NOT_FOUND);
    EXPECT_EQ(err_text(), "EDIT NOT FOUND");
    EXPECT_FALSE(recall_page());
}

TEST_F(Recall, FunctionKeysLowestHighestLastRecorded)
{
    // The numbers are given out of order, so the lowest, 2, is not the first one listed.
    fixture_list({4, 2, 8});
    key(DMK_RECAL);
    key(DMK_F3);
    EXPECT_EQ(cur_num(), 2);
    // RECALL is pressed again because a successful recall closes the dialog. The failed F1 further
    // down leaves it open, so the second F1 there needs no RECALL.
    key(DMK_RECAL);
    key(DMK_F4);
    EXPECT_EQ(cur_num(), 8);
    // F1 without a recorded edit: step 69 and the error.
    key(DMK_RECAL);
    key(DMK_F1);
    EXPECT_EQ(step(), DLG_STEP_RCL_LAST_REC_ERR);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_EDIT_NOT_FOUND);
    EXPECT_EQ(cur_num(), 8);
    // 4 is neither the lowest (2), the highest (8) nor the edit on the page (8), so reaching it
    // shows that the last recorded number was used.
    dm_recall_set_last_rec_edtnum(4);
    key(DMK_F1);
    EXPECT_EQ(cur_num(), 4);
}

TEST_F(Recall, BsFsStepping)
{
    fixture_list({1, 2, 3});
    compose(kT0 + 200 * kSec);
    // The new page has its own number, kept here because stepping back and forth through the list
    // has to end on it again.
    const uint16_t np = cur_num();
    // BS on the new page recalls the last edit.
    key(DMK_BS);
    EXPECT_TRUE(recall_page());
    EXPECT_EQ(cur_num(), 3);
    // From edit 3 two steps back give 2 and then 1, the start of the list.
    key(DMK_BS);
    key(DMK_BS);
    EXPECT_EQ(cur_num(), 1);
    // BS on the first edit does nothing.
    auto first = dm_copy();
    key(DMK_BS);
    EXPECT_TRUE(same_dm(first.get()));
    key(DMK_FS);
    key(DMK_FS);
    EXPECT_EQ(cur_num(), 3);
    // FS on the last edit returns to the new page.
    key(DMK_FS);
    EXPECT_FALSE(recall_page());
    EXPECT_EQ(cur_num(), np);
    // The composed in point returns with the page number: stepping through stored edits keeps the
    // unfinished edit rather than starting an empty one.
    EXPECT_EQ(dm_get_inpoint(dm(), LOGID_R)->tcfield, kT0 + 200 * kSec);
}

// The same key is pressed twice on the same composed edit. Without the setting the list stays at 1
// edit; with the setting at 1 the second press stores the edit and the count becomes 2.
TEST_F(Recall, FsOnTheNewPageStoresOnlyWhenSetSo)
{
    fixture_list({1});
    compose(kT0 + 200 * kSec);
    key(DMK_FS);
    EXPECT_EQ(lo_get_edt_cnt(), 1);
    zek_init_set_edl_str_new_edt_by_fs(init(), 1);
    key(DMK_FS);
    EXPECT_EQ(lo_get_edt_cnt(), 2);
}

// The shortcut opens the recall dialog by itself and lands on the error step, the same state that
// RECALL followed by F1 gives when no edit has been recorded.
TEST_F(Recall, LastRecordedShortcutWithoutRecordedEdit)
{
    fixture_list({1, 2});
    key(0x10F2); // RCL LAST R
    EXPECT_EQ(mode(), DLG_MODE_DM_RECALL);
    EXPECT_EQ(step(), DLG_STEP_RCL_LAST_REC_ERR);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_EDIT_NOT_FOUND);
    EXPECT_FALSE(recall_page());
    dm_recall_set_last_rec_edtnum(2);
    key(DMK_RET);
    key(0x10F2);
    EXPECT_EQ(cur_num(), 2);
}

TEST_F(Recall, LowHighShortcutsAndFailure)
{
    fixture_list({6, 3, 7});
    key(0x10F1); // RCL LOW#
    EXPECT_EQ(cur_num(), 3);
    key(0x10F0); // RCL HIGH#
    EXPECT_EQ(cur_num(), 7);
    EXPECT_EQ(dm_shrtcut_rcl(5), -1);
    // In the scroll search the shortcuts are ignored.
    keycode_set_dlg_mode(DLG_MODE_SCRL_SRCH);
    // Edit 7 is on the page now, so a shortcut that still acted would load edit 3 and the copy
    // would no longer match.
    auto before = dm_copy();
    shrtcut_low_rcl();
    EXPECT_TRUE(same_dm(before.get()));
}

TEST_F(Recall, TimecodeSearchAndEntryErrors)
{
    fixture_list({1, 2, 3});
    master_reel();
    key(DMK_RECAL);
    key(DMK_F2);
    // The later keys mean something else in other steps, so the test stops here if F2 did not open
    // the timecode entry.
    ASSERT_EQ(step(), DLG_STEP_RCL_TC);
    // A source key only changes the source.
    key(DMK_RECORDER);
    EXPECT_EQ(step(), DLG_STEP_RCL_TC);
    EXPECT_EQ(dm_recall_get_rcl_data()->lgid, uint32_t(LOGID_R));
    EXPECT_FALSE(recall_page());
    // An invalid time: error 1, nothing searched.
    type("01006000");
    key(DMK_ENTER);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_SCR_TC_ENTRY);
    EXPECT_EQ(err_text(), "ENTRY ERROR, INVALID TIME");
    EXPECT_FALSE(recall_page());
    // 01:00:25:00 lies in edit 2.
    type("01002500");
    key(DMK_ENTER);
    EXPECT_TRUE(recall_page());
    EXPECT_EQ(cur_num(), 2);
    // Unlike a recall by edit number, a timecode search keeps the dialog open, in a repeat step
    // from which F2 starts a new entry.
    EXPECT_EQ(mode(), DLG_MODE_DM_RECALL);
    EXPECT_EQ(step(), DLG_STEP_RCL_TC_REP);
    // A time in no edit.
    key(DMK_F2);
    // 05:00:00:00 is past the fixture edits. The failed search goes back to the entry step and
    // leaves edit 2, found before, on the page.
    type("05000000");
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_RCL_TC);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_EDIT_NOT_FOUND);
    EXPECT_EQ(cur_num(), 2);
}

TEST_F(Recall, FrameCountEntryOfTheTimecodeStep)
{
    fixture_list({1, 2});
    master_reel();
    key(DMK_RECAL);
    key(DMK_F2);
    dm_recall_set_rcl_tc_lgid(LOGID_R1); // R1 stands for R
    // 108 750 frames = 01:00:25:00 at 30 frames: edit 2.
    pad_digits("108750");
    // This makes the pad's digits a frame count instead of a time. The value comes back in fields,
    // two to a frame: 3625 seconds * 30 = 108750 frames, or 217500 fields.
    scrpad_set_ftc(pad(), 1);
    ASSERT_EQ(scrpad_get_field_frame(pad(), TC_TYPE_30ND), 2 * 108750);
    keycode_dlgmod_recall(DMK_ENTER);
    // The error number is printed if the comparison fails, which tells a refused entry from a
    // wrongly converted one.
    EXPECT_EQ(dm_recall_get_rcl_data()->tc.tcfield, 2 * 108750) << err_no();
    EXPECT_TRUE(recall_page());
    EXPECT_EQ(cur_num(), 2);
}

struct ReelNameRow {
    const char *typed;
    // The name after data_only_number has rewritten it in place.
    const char *searched;
};

class RecallReelName : public D, public testing::WithParamInterface<ReelNameRow> {};

TEST_P(RecallReelName, OnlyShortNumbersArePadded)
{
    char name[90] = {};
    // The buffer starts zeroed and at most 89 characters are copied, so it stays terminated and
    // has room for the added zeros.
    std::strncpy(name, GetParam().typed, sizeof name - 1);
    data_only_number(name);
    EXPECT_STREQ(name, GetParam().searched);
}

// Zeros are added in front of names made of digits alone, up to four characters: "7" becomes
// "0007". A letter anywhere ("7A") or four or more digits leaves the name as typed.
INSTANTIATE_TEST_SUITE_P(Rows, RecallReelName,
                         testing::Values(ReelNameRow{"7", "0007"}, ReelNameRow{"12", "0012"},
                                         ReelNameRow{"123", "0123"}, ReelNameRow{"1234", "1234"},
                                         ReelNameRow{"A", "A"}, ReelNameRow{"7A", "7A"}, ReelNameRow{"", ""},
                                         ReelNameRow{"12345", "12345"}));

TEST_F(Recall, ReelAndNoteSearches)
{
    fixture_list({1, 2, 3});
    key(DMK_RECAL);
    key(DMK_F6);
    EXPECT_EQ(step(), DLG_STEP_RCL_REEL);
    // The fixture edits' source reel of P1 is RL01.
    txtpad_set_data(0, "RL01");
    keycode_dlgmod_recall(DMK_ENTER_TXT);
    EXPECT_TRUE(recall_page());
    EXPECT_EQ(cur_num(), 3); // searched backwards from the new page
    EXPECT_EQ(step(), DLG_STEP_RCL_REEL_REP);
    // The repeat step takes the plain ENTER, while the text entry is finished with DMK_ENTER_TXT.
    // The search goes on backwards from edit 3, so the next match is 2.
    key(DMK_ENTER);
    EXPECT_EQ(cur_num(), 2);
    // An empty name finds nothing.
    key(DMK_F6);
    keycode_dlgmod_recall(DMK_ENTER_TXT);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_EDIT_NOT_FOUND);
    EXPECT_EQ(cur_num(), 2);
    // A note keyword nobody wrote.
    key(DMK_F7);
    EXPECT_EQ(step(), DLG_STEP_RCL_NOTE);
    // The keyword search follows the same rule as the reel search: no match gives the error and
    // leaves the recalled edit on the page.
    txtpad_set_data(0, "NOWHERE");
    keycode_dlgmod_recall(DMK_ENTER_TXT);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_EDIT_NOT_FOUND);
    EXPECT_EQ(cur_num(), 2);
    // RET(TXT) closes the dialog.
    keycode_dlgmod_recall(DMK_RET_TXT);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
}

TEST_F(Recall, TextPadListsOfTheReelAndKeywordEntry)
{
    EXPECT_STREQ(recall_reel_prohibit_char, " ");
    EXPECT_STREQ(recall_note_prohibit_char, "");
    const unsigned char ctrl[] = {0x0A, 0xA2, 0xA3, 0xA6, 0xA7, 0xAA, 0xAB, 0xA0, 0xA1, 0xAE, 0xAF, 0};
    // The closing 0 is part of the comparison, so extra codes at the end of the list would fail
    // too.
    EXPECT_EQ(std::memcmp(recall_prohibit_ctrl, ctrl, sizeof ctrl), 0);
}

struct FrameRateRow {
    int system;
    uint8_t rec_type;
    // On a match the result is the system's rate, not the recorder's type: system 2 with type 1
    // gives 2.
    int result; // -1 mismatch
};

class RecallFrameRate : public D, public testing::WithParamInterface<FrameRateRow> {};

TEST_P(RecallFrameRate, RecorderTimecodeTypeMustFit)
{
    const FrameRateRow &r = GetParam();
    // The system rate is a global, so each row sets it before the check reads it.
    g_zek_frame_rate = r.system;
    in(LOGID_R, kT0, r.rec_type);
    // The error is cleared first, so the 0 expected for a fitting rate reflects this check and not
    // the setup.
    disp_set_dlg_err(0, 0);
    EXPECT_EQ(dm_recall_chk_frame_rate(dm()), r.result);
    if (r.result < 0) {
        EXPECT_EQ(err_no(), DISP_ERROR_MSG_FRAME_RATE_WAR);
        EXPECT_EQ(err_text(), "FRAME RATE MISMATCH");
        // The mismatch shows its text but does not ask for the error beep.
        EXPECT_FALSE(disp_get_cur_info()->dlg_info.disp_err_beep);
    } else {
        EXPECT_EQ(err_no(), 0);
    }
}

// Rates 1 and 2 go together: system 1 takes types 1 and 2, and system 2 takes type 1. Systems 3
// and 4 are shown accepting their own type and refusing each other's.
INSTANTIATE_TEST_SUITE_P(Rows, RecallFrameRate,
                         testing::Values(FrameRateRow{1, 1, 1}, FrameRateRow{1, 2, 1}, FrameRateRow{2, 1, 2},
                                         FrameRateRow{1, 3, -1}, FrameRateRow{3, 3, 3}, FrameRateRow{3, 1, -1},
                                         FrameRateRow{4, 4, 4}, FrameRateRow{4, 3, -1}, FrameRateRow{3, 4, -1}));

// The recall returns 0 and loads edit 2 although the error number is set, so a caller must not
// take a set error number as a failed recall.
TEST_F(Recall, RecallOfAnotherRateIsAWarningOnly)
{
    fixture_list({1, 2}, TC_TYPE_25);
    ASSERT_EQ(dm_recall_editnum(2, 0), 0);
    EXPECT_TRUE(recall_page());
    EXPECT_EQ(cur_num(), 2);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_FRAME_RATE_WAR);
    EXPECT_EQ(dm_chk_frame_rate(), -1);
}

TEST_F(Recall, EditNumberOfTheScratchPad)
{
    fixture_list({3, 5, 9});
    // The argument is both input and output: it carries a preset in and the found edit number out.
    // 0xFFFF stands for no preset.
    uint16_t n = 0xFFFF;
    EXPECT_EQ(edl_get_edit_num_scr(&n), 0); // empty pad, no preset
    n = 5;
    EXPECT_EQ(edl_get_edit_num_scr(&n), 1); // empty pad keeps the preset
    EXPECT_EQ(n, 5);
    pad_digits("0");
    EXPECT_EQ(edl_get_edit_num_scr(&n), 1);
    EXPECT_EQ(n, 3);
    pad_digits("4");
    EXPECT_EQ(edl_get_edit_num_scr(&n), 0);
    // A number that is not in the list returns 0 and leaves the argument alone, so it still holds
    // 3 from the call before. Callers have to look at the return value first.
    EXPECT_EQ(n, 3);
    pad_digits("99");
    EXPECT_EQ(edl_get_edit_num_scr(&n), 1);
    EXPECT_EQ(n, 9);
    EDIT_NUM_DATA e{};
    // Values other than 0xFFFF are put in first, so the reset of both ends can be seen.
    e.start = 1;
    e.end = 2;
    edl_edit_num_data_init(&e);
    EXPECT_EQ(e.start, 0xFFFF);
    EXPECT_EQ(e.end, 0xFFFF);
}

TEST_F(Recall, ScrollSearchKeys)
{
    fixture_list({1, 2});
    key(DMK_RECAL);
    key(DMK_F9);
    EXPECT_EQ(mode(), DLG_MODE_SCRL_SRCH);
    // The scroll search is a dialog mode of its own but begins at the same edit number step as
    // recall, so the step alone does not tell the two apart.
    EXPECT_EQ(step(), DLG_STEP_RCL_EDIT_NO);
    EXPECT_NE(disp_get_scrl_type(), 0u);
    EXPECT_EQ(get_scroll_type(), SCROLL_TYPE_ON);
}

} // namespace

namespace {

class RecallMore : public D {};

TEST_F(RecallMore, TypedReelSevenSearchesReel0007)
{
    fixture_list({1, 2});
    auto c = lm_kit::cut_dc(3, kT0 + 40 * kSec);
    // The reel is changed before the edit is stored. Edit 4 is stored behind it, so a backward
    // search from the new page has to pass over 4 to reach 3.
    std::snprintf(c->bkg.aroll.reel, sizeof c->bkg.aroll.reel, "0007");
    ASSERT_EQ(lm_storeEdit(edl(), c.get(), LM_EDITNO_LAST), 0);
    auto d = lm_kit::cut_dc(4, kT0 + 60 * kSec);
    ASSERT_EQ(lm_storeEdit(edl(), d.get(), LM_EDITNO_LAST), 0);
    key(DMK_RECAL);
    key(DMK_F6);
    txtpad_set_data(0, "7");
    keycode_dlgmod_recall(DMK_ENTER_TXT);
    // The padded form is what the dialog keeps as its search text, not the "7" that was typed.
    EXPECT_STREQ(dm_recall_get_rcl_data()->Rcl_Text_Data, "0007");
    EXPECT_TRUE(recall_page());
    EXPECT_EQ(cur_num(), 3);
}

TEST_F(RecallMore, ShortcutsOpenRecallAndPressTheirKey)
{
    fixture_list({1, 2});
    shrtcut_tc_rcl();
    EXPECT_EQ(mode(), DLG_MODE_DM_RECALL);
    EXPECT_EQ(step(), DLG_STEP_RCL_TC);
    // The dialog is closed between the shortcuts, so each one has to open recall itself before it
    // reaches its step.
    keycode_init_dlg();
    shrtcut_reel_rcl();
    EXPECT_EQ(step(), DLG_STEP_RCL_REEL);
    keycode_dlgmod_recall(DMK_RET_TXT);
    shrtcut_note_rcl();
    EXPECT_EQ(step(), DLG_STEP_RCL_NOTE);
    keycode_dlgmod_recall(DMK_RET_TXT);
    // In the scroll search they are ignored.
    keycode_set_dlg_mode(DLG_MODE_SCRL_SRCH);
    shrtcut_tc_rcl();
    EXPECT_EQ(mode(), DLG_MODE_SCRL_SRCH);
}

// The edit under the scroll cursor, recalled by the RCL SCRL shortcut and
// by F8 in the recall dialog; a cursor on no edit does nothing.
struct ScrollCursorRow {
    // Becomes the last part of the test name, so it must be unique and use characters that gtest
    // accepts in names.
    const char *label;
    int scroll_type;  // the scroll area's type
    int cursor_edit;  // the edit the window is made around, -1 none (the cursor on the end line)
    bool by_f8;       // F8 in the recall dialog, else the shortcut
    uint16_t recalled; // 0 nothing
};

class RecallScrollCursor : public D, public testing::WithParamInterface<ScrollCursorRow> {
protected:
    // Runs even when an ASSERT ends the test early, so the scroll data built here does not outlive
    // the row. The base teardown comes last.
    void TearDown() override
    {
        clr_scroll_data();
        D::TearDown();
    }
};

TEST_P(RecallScrollCursor, EditUnderTheCursor)
{
    const ScrollCursorRow &r = GetParam();
    fixture_list({1, 2, 3});
    clr_scroll_data();
    // The rows with scrolling off build no window, so their cursor_edit of 2 has no effect and the
    // cursor must report no edit.
    if (r.scroll_type != SCROLL_TYPE_OFF) {
        disp_dm_get_scrl_data()->type = r.scroll_type;
        // The window is built around a list position, not an edit number, hence the conversion; -1
        // puts the cursor on the end line.
        make_scroll_msg(r.cursor_edit > 0 ? lo_CvtNumPos(uint16_t(r.cursor_edit)) : -1);
        disp_scroll_msg(0);
    }
    // Checks the setup before any key is pressed: the cursor reports 0xFFFF when it is on no edit,
    // which the rows write as 0.
    ASSERT_EQ(get_scroll_edt_num(), r.recalled ? r.recalled : 0xFFFF);
    if (r.by_f8)
        key(DMK_RECAL);
    // Taken after RECALL, so for F8 the unchanged mode is the open recall dialog, and for the
    // shortcut it is the mode from before the key.
    const int dlg = mode();
    auto before = dm_copy();
    if (r.by_f8)
        keycode_dlgmod_recall(DMK_F8);
    else
        shrtcut_scrl_rcl();
    if (r.recalled) {
        EXPECT_TRUE(recall_page());
        EXPECT_EQ(cur_num(), r.recalled);
    } else {
        EXPECT_TRUE(same_dm(before.get()));
        EXPECT_FALSE(recall_page());
        EXPECT_EQ(mode(), dlg);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RecallScrollCursor,
                         testing::Values(ScrollCursorRow{"ShortcutOnEdit", SCROLL_TYPE_ON, 2, false, 2},
                                         ScrollCursorRow{"F8OnEdit", SCROLL_TYPE_ON, 2, true, 2},
                                         ScrollCursorRow{"ShortcutOnEndLine", SCROLL_TYPE_ON, -1, false, 0},
                                         ScrollCursorRow{"F8OnEndLine", SCROLL_TYPE_ON, -1, true, 0},
                                         ScrollCursorRow{"ShortcutScrollOff", SCROLL_TYPE_OFF, 2, false, 0},
                                         ScrollCursorRow{"F8ScrollOff", SCROLL_TYPE_OFF, 2, true, 0}),
                         [](const testing::TestParamInfo<ScrollCursorRow> &i) { return std::string(i.param.label); });

struct UnmntRow {
    int direct;
    // True gives the DM a from source in the unmounted range, false gives it P1.
    bool unmounted;
    int result;
    int dlg_mode;
};

class RecallUnmnt : public D, public testing::WithParamInterface<UnmntRow> {};

TEST_P(RecallUnmnt, DirectSetReelDialog)
{
    const UnmntRow &r = GetParam();
    zek_init_set_edl_direct_set_reel(init(), r.direct);
    dm_set_fromsrc(dm(), r.unmounted ? uint32_t(LOGID_UNMNT1 + 2) : uint32_t(LOGID_P1));
    // The recall mode is set first, so ending in DLG_MODE_INIT shows that the check itself closed
    // the dialog.
    keycode_set_dlg_mode(DLG_MODE_DM_RECALL);
    // The result is 1 when the setting is on and the source is unmounted, and the reel dialog then
    // takes over from its step 0. In the other three combinations it is 0 and the recall dialog is
    // closed.
    EXPECT_EQ(dm_recall_unmnt(dm()), r.result);
    EXPECT_EQ(mode(), r.dlg_mode);
    if (r.result != 0) {
        EXPECT_EQ(step(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RecallUnmnt,
                         testing::Values(UnmntRow{1, true, 1, DLG_MODE_DRCT_SET_REEL},
                                         UnmntRow{0, true, 0, DLG_MODE_INIT}, UnmntRow{1, false, 0, DLG_MODE_INIT},
                                         UnmntRow{0, false, 0, DLG_MODE_INIT}));

} // namespace

namespace {

class RecallBkgd : public D {};

TEST_F(RecallBkgd, BackgroundRecordConsoleRowAndNoScrollSearch)
{
    fixture_list({1, 2});
    // Has to come before RECALL: opening the dialog in background record shows function row 144
    // instead of 143.
    keycode_set_cons_mode(CONS_MODE_BKGDREC);
    keycode_dmmod_recall();
    EXPECT_EQ(mode(), DLG_MODE_DM_RECALL);
    EXPECT_EQ(func_row(), 144);
    // Neither F9 nor F10 may leave recall here, since the scroll search would replace the
    // background record console mode.
    keycode_dlgmod_recall(DMK_F9);
    EXPECT_EQ(mode(), DLG_MODE_DM_RECALL);
    keycode_dlgmod_recall(DMK_F10);
    EXPECT_EQ(mode(), DLG_MODE_DM_RECALL);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_BKGDREC);
    // The console mode is put back so that the test does not end in background record.
    keycode_set_cons_mode(CONS_MODE_DM);
}

TEST_F(RecallBkgd, FullScrollSearchKey)
{
    fixture_list({1, 2});
    keycode_dmmod_recall();
    // F10 differs from F9 in that it also switches the console mode, and the scroll type becomes
    // full instead of on.
    keycode_dlgmod_recall(DMK_F10);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FULLSCRL);
    EXPECT_EQ(mode(), DLG_MODE_SCRL_SRCH);
    EXPECT_EQ(step(), DLG_STEP_RCL_EDIT_NO);
    // The full scroll type is in force (the scroll area is not turned to
    // the GPI list).
    EXPECT_EQ(get_scroll_type(), SCROLL_TYPE_FULL);
    EXPECT_NE(disp_get_scrl_type(), static_cast<UINT>(DISP_SCRL_TYP_GPI));
    // Both halves of the switch are undone, the console mode and the full scroll display.
    keycode_set_cons_mode(CONS_MODE_DM);
    disp_full_scrl(0);
}

} // namespace
