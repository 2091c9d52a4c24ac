// DELETE EDIT with its ripple choice and the two-phase deletion, and the
// AUTO REC range dialog with its log pages, over fixture lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zekmain/support/store_kit.h"

namespace {

using store_kit::D;
using store_kit::kSec;
using store_kit::kT0;
using Lines = std::vector<std::string>;

// Codes passed to key() to open each dialog. The AUTO REC tests mostly call
// keycode_dmmod_auto_rec() directly instead.
constexpr uint16_t kDel = 0x1005;
constexpr uint16_t kAutoRec = 0x1093;

// Two empty fixtures that add nothing to D; they only give the DELETE and AUTO REC tests separate
// suite names.
class Delete : public D {};
class DeleteAutoRec : public D {};

TEST_F(Delete, WithoutEditsEditNotFound)
{
    key(kDel);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_EDIT_NOT_FOUND);
}

TEST_F(Delete, RecalledEditIsThePresetAndTheNextEditIsRecalled)
{
    fixture_list({1, 2, 3});
    no_master();
    // With edit 2 on the recall page the dialog presets the range 2 to 2, so the two ENTERs below
    // can accept it without any typing.
    ASSERT_EQ(dm_recall_editnum(2, 0), 0);
    key(kDel);
    ASSERT_EQ(mode(), DLG_MODE_EDL_DEL);
    EXPECT_EQ(step(), DLG_STEP_EDIT_DEL_START);
    EXPECT_EQ(func_row(), 0);
    EXPECT_EQ(edl_get_edit_num_data()->start, 2);
    EXPECT_EQ(edl_get_edit_num_data()->end, 2);
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_EDIT_DEL_END);
    key(DMK_ENTER);
    // No master reel: no ripple.
    EXPECT_EQ(step(), DLG_STEP_EDIT_DEL_NO_RPL_EXEC);
    EXPECT_EQ(edl_get_ripple_data()->rpl_flag, 1);
    // Both range steps are done, yet the count is still 3: only STORE may change the list.
    EXPECT_EQ(lo_get_edt_cnt(), 3);
    key(DMK_STORE);
    // Without ripple the hole stays open: edit 3 still starts at 01:00:40:00 although 01:00:20:00
    // to 01:00:30:00 is now free.
    EXPECT_EQ(dump(), (Lines{"0001 R 01:00:00:00 01:00:10:00 from 1", "0003 R 01:00:40:00 01:00:50:00 from 1"}));
    EXPECT_TRUE(recall_page());
    EXPECT_EQ(cur_num(), 3);
}

TEST_F(Delete, StoreOnlyPostsTheDeletion)
{
    fixture_list({1, 2});
    no_master();
    ASSERT_EQ(dm_recall_editnum(1, 0), 0);
    // The handlers are called directly here so that the posted key stays pending until pump().
    // Through key(), as in the other tests, the deletion is already done when the call returns.
    keycode_dmmod_delete();
    keycode_dlgmod_delete(DMK_ENTER);
    keycode_dlgmod_delete(DMK_ENTER);
    keycode_dlgmod_delete(DMK_STORE);
    // Nothing deleted before the internal key comes back.
    EXPECT_EQ(lo_get_edt_cnt(), 2);
    EXPECT_EQ(disp_get_cur_info()->dlg_info.fst_msg, UINT(DISP_DLG_MSG_PROGRESS));
    EXPECT_EQ(pump(), 1);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{2}));
    // The internal key outside the execution steps does nothing.
    keycode_dmmod_delete();
    // The dialog has just been reopened and stands at its start step, so edit 2 must survive.
    keycode_dlgmod_delete(DMK_INT_DELETE);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{2}));
}

TEST_F(Delete, LastEditsReturnToTheNewPage)
{
    fixture_list({1, 2, 3});
    no_master();
    // The new page lies well behind the last edit, which ends at kT0 + 50 s. Its number is kept to
    // prove that the same page comes back.
    compose(kT0 + 200 * kSec);
    const uint16_t np = cur_num();
    key(kDel);
    // The range 2 to 3 runs to the end of the list, so no later edit is left to recall.
    type("2");
    key(DMK_ENTER);
    type("3");
    key(DMK_ENTER);
    key(DMK_STORE);
    EXPECT_EQ(dump(), (Lines{"0001 R 01:00:00:00 01:00:10:00 from 1"}));
    EXPECT_FALSE(recall_page());
    EXPECT_EQ(cur_num(), np);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
}

TEST_F(Delete, OrderInversionAndUnknownNumbersKeepTheStep)
{
    fixture_list({1, 2, 3});
    key(kDel);
    // New page: no preset; blank ENTER is refused.
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_EDIT_DEL_START);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_EDIT_NOT_FOUND);
    type("3");
    key(DMK_ENTER);
    ASSERT_EQ(step(), DLG_STEP_EDIT_DEL_END);
    // End 1 lies before start 3. The refusal leaves the dialog at the end step, where another
    // number can be typed.
    type("1");
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_EDIT_DEL_END);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_EDIT_ODR_INVER);
    EXPECT_EQ(err_text(), "EDIT ORDER INVERSION");
    EXPECT_EQ(lo_get_edt_cnt(), 3);
    key(DMK_RET);
    EXPECT_EQ(lo_get_edt_cnt(), 3);
}

TEST_F(Delete, MasterReelRangeOffersTheRippleList)
{
    ASSERT_EQ(ripple_list_with_edit_2({1, 2, 3}), 0);
    key(kDel);
    key(DMK_ENTER);
    key(DMK_ENTER);
    ASSERT_EQ(step(), DLG_STEP_EDIT_DEL_RPL_SELECT);
    EXPECT_EQ(func_row(), 145);
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_EDIT_DEL_RPL_START);
    const RPL_DATA *r = edl_get_ripple_data();
    EXPECT_EQ(r->rpl_flag, 0);
    EXPECT_EQ(r->rpl_start, 2);
    EXPECT_EQ(r->rpl_end, 3);
    EXPECT_EQ(r->rpl_in.tcfield, kT0 + 20 * kSec);
    EXPECT_EQ(r->rpl_out.tcfield, kT0 + 30 * kSec);
    // The shift is in minus out of the deleted edit: 20 s - 30 s = -10 s.
    EXPECT_EQ(r->rpl_shift.tcfield, -10 * kSec);
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_EDIT_DEL_RPL_END);
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_EDIT_DEL_RPL_EXEC);
    key(DMK_STORE);
    const Lines after = dump();
    ASSERT_EQ(after.size(), 2u);
    // Edit 3 moves by the shift: 01:00:40:00 - 10 s = 01:00:30:00, with its length of 10 s
    // unchanged.
    EXPECT_EQ(after[1], "0003 R 01:00:30:00 01:00:40:00 from 1");
}

TEST_F(Delete, RippleOffByF10AndByTheSetting)
{
    ASSERT_EQ(ripple_list_with_edit_2({1, 2, 3}), 0);
    key(kDel);
    key(DMK_ENTER);
    key(DMK_ENTER);
    key(DMK_F10);
    EXPECT_EQ(step(), DLG_STEP_EDIT_DEL_RPL_OFF_EXEC);
    EXPECT_EQ(edl_get_ripple_data()->rpl_flag, 1);
    // Leaving before STORE keeps all three edits, so the second half can use the same list.
    key(DMK_RET);
    zek_init_set_edl_ripple_mod(init(), 0);
    key(kDel);
    key(DMK_ENTER);
    key(DMK_ENTER);
    // With the setting at 0 the ripple question is skipped: the second ENTER lands directly on the
    // step that F10 chose above.
    EXPECT_EQ(step(), DLG_STEP_EDIT_DEL_RPL_OFF_EXEC);
    key(DMK_STORE);
    const Lines after = dump();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1], "0003 R 01:00:40:00 01:00:50:00 from 1");
}

TEST_F(Delete, IgnoredWhileABackgroundDialogIsOpen)
{
    fixture_list({1});
    keycode_set_bkgd_dlg_mode(DLG_MODE_DMC_EVENT);
    keycode_dmmod_delete();
    // EXPECT rather than ASSERT lets a failed check still reach the line that clears the
    // background mode.
    EXPECT_NE(mode(), DLG_MODE_EDL_DEL);
    keycode_set_bkgd_dlg_mode(0);
}

// ---- AUTO REC ---------------------------------------------------------------------

TEST_F(DeleteAutoRec, RangeDialog)
{
    // The numbers leave a gap, so 4 lies inside the range but names no edit. From a new page the
    // preset spans the whole list, 1 to 5.
    fixture_list({1, 2, 5});
    keycode_dmmod_auto_rec();
    ASSERT_EQ(mode(), DLG_MODE_AUTO_REC);
    EXPECT_EQ(step(), DLG_STEP_AUTO_REC_START);
    EXPECT_EQ(func_row(), 137);
    EXPECT_EQ(edl_get_edit_num_data()->start, 1);
    EXPECT_EQ(edl_get_edit_num_data()->end, 5);
    pad_digits("5");
    keycode_dlgmod_auto_rec(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_AUTO_REC_END);
    EXPECT_EQ(edl_get_edit_num_data()->start, 5);
    pad_digits("1");
    keycode_dlgmod_auto_rec(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_AUTO_REC_END);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_EDIT_ODR_INVER);
    // 4 is both unknown and before start 5. The answer is "not found", so a missing number is
    // reported ahead of the order, and the end stays 5.
    pad_digits("4");
    keycode_dlgmod_auto_rec(DMK_ENTER);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_EDIT_NOT_FOUND);
    EXPECT_EQ(edl_get_edit_num_data()->end, 5);
    // Blank ENTER keeps the preset and goes on.
    scrpad_data_clear(pad());
    keycode_dlgmod_auto_rec(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_AUTO_REC_CNT_EDIT);
}

TEST_F(DeleteAutoRec, WithoutEditsAndFromARecallPage)
{
    keycode_dmmod_auto_rec();
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_EDIT_NOT_FOUND);
    fixture_list({4, 5, 6});
    ASSERT_EQ(dm_recall_editnum(5, 0), 0);
    key(kAutoRec);
    EXPECT_EQ(mode(), DLG_MODE_AUTO_REC);
    EXPECT_EQ(edl_get_edit_num_data()->start, 5);
    // Only the start follows the recalled edit; the end is the last edit of the list. DELETE
    // differs, presetting both to the recalled edit.
    EXPECT_EQ(edl_get_edit_num_data()->end, 6);
}

TEST_F(DeleteAutoRec, LogPages)
{
    fixture_list({1});
    keycode_dmmod_auto_rec();
    // F10 switches the dialog mode, so the next key has to go to the log handler,
    // keycode_dlgmod_auto_rec_log().
    keycode_dlgmod_auto_rec(DMK_F10);
    EXPECT_EQ(mode(), DLG_MODE_AUTO_REC_LOG);
    EXPECT_EQ(step(), DLG_STEP_AUTO_REC_LOG_SEL_FUNC);
    EXPECT_EQ(func_row(), 138);
    keycode_dlgmod_auto_rec_log(DMK_F8);
    EXPECT_EQ(step(), DLG_STEP_AUTO_REC_SAVE_LOG);
    EXPECT_EQ(func_row(), 139);
}

} // namespace
