// STORE and CRCT of the DM console: the store into the list, the hand-over
// of STORE to the open dialog, the error lines of store and correct
// failures, QUICK EDIT MODE, the R-IN TC store position, the correction with
// and without the ripple list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zekmain/support/store_kit.h"

namespace {

using store_kit::D;
using store_kit::kSec;
using store_kit::kT0;
using Lines = std::vector<std::string>;

constexpr uint16_t kCrct = 0x1004;

class Store : public D {};
class Crct : public D {};

// ---- the store ---------------------------------------------------------------

TEST_F(Store, StoreAppendsTheComposedEditsInOrder)
{
    // The first two arguments are the record IN and the length: kT0 is 01:00:00:00, so ten seconds
    // give an OUT at 01:00:10:00.
    compose(kT0, 10 * kSec);
    key(DMK_STORE);
    EXPECT_EQ(dump(), (Lines{"0001 R 01:00:00:00 01:00:10:00 from 1"}));
    EXPECT_FALSE(recall_page());
    EXPECT_EQ(cur_num(), 2);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    // The second edit starts where the first one ends, so the list order is also the time order.
    // The number moves on by one with each store.
    compose(kT0 + 10 * kSec, 5 * kSec, kT0 + 100 * kSec);
    key(DMK_STORE);
    EXPECT_EQ(dump(), (Lines{"0001 R 01:00:00:00 01:00:10:00 from 1", "0002 R 01:00:10:00 01:00:15:00 from 1"}));
    EXPECT_EQ(cur_num(), 3);
}

TEST_F(Store, StoreAsksForTheBackupAndPreparesTheNextNewPage)
{
    // The list helper puts edit n at (n - 1) * 20 seconds after kT0 with a length of ten seconds.
    // Edit 1 covers 0 to 10 and edit 2 covers 20 to 30, so an edit at 100 seconds is clear of
    // both.
    fixture_list({1, 2});
    // The trigger is cleared first, so the 1 checked below can only come from this store.
    g_loIntBackupTrigger = 0;
    compose(kT0 + 100 * kSec, 10 * kSec);
    EXPECT_EQ(keycode_dmmod_store(), 1);
    EXPECT_EQ(g_loIntBackupTrigger, 1);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_EQ(cur_num(), 4);
    EXPECT_FALSE(recall_page());
    // The store record keeps the number just stored, 3, while the DM has already moved on to the
    // new page 4.
    EXPECT_EQ(edl_get_edit_str_data()->edt_num, 3);
    EXPECT_EQ(edl_get_edit_str_data()->mode, DM_STR_MODE_STORE);
    EXPECT_EQ(edl_get_edit_str_data()->type, DM_STR_TYPE_NO_REC);
}

// The store is tried twice, by the direct call and by the key. Both must leave the list alone. The
// DM is compared after the first try, before the key can change anything on the display or dialog
// side.
TEST_F(Store, IncompleteEditIsRefusedListAndDmUnchanged)
{
    fixture_list({1});
    dm_set_fromsrc(dm(), LOGID_P1); // no timing at all
    auto before = dm_copy();
    const Lines list_before = dump();
    keycode_dmmod_store();
    EXPECT_EQ(dump(), list_before);
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_NE(err_no(), 0);
    key(DMK_STORE);
    EXPECT_EQ(dump(), list_before);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
}

// The list is built with the 25-frame type while the DM keeps its own, and the type is checked
// before anything is written to the list.
TEST_F(Store, ListOfAnotherFrameRateRefusesTheStore)
{
    fixture_list({1, 2}, TC_TYPE_25);
    compose(kT0 + 100 * kSec);
    const Lines before = dump();
    key(DMK_STORE);
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_FRAME_RATE);
    EXPECT_EQ(err_text(), "CANNOT EXECUTE, FRAME RATE MISMATCH");
}

TEST_F(Store, EditNumberAboveTheLimitIsRefused)
{
    // Both the composed edit and the new page carry 10000, so the number is over the limit
    // wherever the store takes it from.
    compose(kT0, 10 * kSec, kT0 + 10 * kSec, 10000);
    dm_get_new_page_dmdata()->editnum = 10000;
    key(DMK_STORE);
    EXPECT_EQ(lo_get_edt_cnt(), 0);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_STORE_EDIT_NUM);
    EXPECT_EQ(err_text(), "EDIT# REACHED UPPER LIMIT");
}

// Store error lines by the engine's code.
struct StoreErrRow {
    int code;
    uint32_t rec_err_map;
    uint32_t edit_err_map;
    int err;
};

class StoreErr : public D, public testing::WithParamInterface<StoreErrRow> {};

TEST_P(StoreErr, ShowsTheLineOfTheCode)
{
    const StoreErrRow &r = GetParam();
    auto dc = std::make_unique<DC_DATA>();
    lm_initDC(dc.get());
    // The maps are filled in after lm_initDC, so the initialisation cannot overwrite them.
    dc->bkg.rec.err_map = r.rec_err_map;
    dc->bkg.err_map = r.edit_err_map;
    keycode_store_err_msg(r.code, dc.get());
    EXPECT_EQ(err_no(), r.err);
    // Every code must also ask for the error beep, not only show its line.
    EXPECT_TRUE(disp_get_cur_info()->dlg_info.disp_err_beep);
}

// With -1, the top bit of the recorder map or DC_ERR_EDITNUM in the edit map means the edit
// number. Other bits of the edit map go to the line of their own decision-check error. Codes
// without a line of their own end as unknown.
INSTANTIATE_TEST_SUITE_P(Rows, StoreErr,
                         testing::Values(StoreErrRow{-4, 0, 0, DISP_ERROR_MSG_FRAME_RATE},
                                         StoreErrRow{-3, 0, 0, DISP_ERROR_MSG_STORE_MEMORY_FULL},
                                         StoreErrRow{-1, 0x80000000u, 0, DISP_ERROR_MSG_STORE_EDIT_NUM},
                                         StoreErrRow{-1, 0, DC_ERR_EDITNUM, DISP_ERROR_MSG_STORE_EDIT_NUM},
                                         // err_map >= 0: the decision-check error of the edit
                                         StoreErrRow{-1, 0, DC_ERR_NO_EMD, DISP_ERROR_MSG_AX_EDIT_MODE},
                                         StoreErrRow{-1, 0, DC_ERR_UNMNT, DISP_ERROR_MSG_UNMNT},
                                         StoreErrRow{-2, 0, 0, DISP_ERROR_MSG_UNKNOWN},
                                         StoreErrRow{-5, 0, 0, DISP_ERROR_MSG_UNKNOWN},
                                         StoreErrRow{-9, 0, 0, DISP_ERROR_MSG_UNKNOWN}));

TEST_F(Store, DecisionCheckErrorClearsTheExecutableBit)
{
    auto dc = std::make_unique<DC_DATA>();
    lm_initDC(dc.get());
    // Both status bits are set beforehand, so the cleared EXEC bit is the work of the call and not
    // of the initial state.
    dc->edt_sts = DC_STS_EXEC | DC_STS_STORE;
    dc->bkg.err_map = DC_ERR_NO_EMD;
    keycode_store_err_msg(-1, dc.get());
    EXPECT_EQ(dc->edt_sts & DC_STS_EXEC, 0u);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_AX_EDIT_MODE);
}

struct CrctErrRow {
    int code;
    int err;
};

class CrctErr : public D, public testing::WithParamInterface<CrctErrRow> {};

TEST_P(CrctErr, MapsTheCorrectCheck)
{
    auto dc = std::make_unique<DC_DATA>();
    lm_initDC(dc.get());
    keycode_correct_err_msg(dm(), dc.get(), GetParam().code);
    EXPECT_EQ(err_no(), GetParam().err);
}

// These codes are not those of the store. Here -4 is a full list, which the store reports as -3,
// while -4 from the store is a frame-rate mismatch. The two mappings must not be merged. Code -2
// has its own test below because its line depends on the decision check.
INSTANTIATE_TEST_SUITE_P(Rows, CrctErr,
                         testing::Values(CrctErrRow{-1, DISP_ERROR_MSG_NOT_MODIFY},
                                         CrctErrRow{-4, DISP_ERROR_MSG_STORE_MEMORY_FULL},
                                         CrctErrRow{-3, DISP_ERROR_MSG_UNKNOWN},
                                         CrctErrRow{-5, DISP_ERROR_MSG_UNKNOWN}));

TEST_F(Store, CorrectCheckFailedShowsTheDecisionCheckError)
{
    // A DM with no edit mode: the forced check names it.
    dm_get_editmode(dm())[0] = 0;
    compose();
    auto dc = std::make_unique<DC_DATA>();
    keycode_correct_err_msg(dm(), dc.get(), -2);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_AX_EDIT_MODE);
}

// STORE by dialog mode: the dialogs that take it, the rest store the DM.
struct StoreModeRow {
    int dlg_mode;
    int bkgd;
    const char *not_built; // the later dialog reached, "" none
    bool stores;
};

class StoreByMode : public D, public testing::WithParamInterface<StoreModeRow> {};

TEST_P(StoreByMode, GoesWhereTheTableSays)
{
    const StoreModeRow &r = GetParam();
    fixture_list({1, 2});
    compose(kT0 + 100 * kSec);
    keycode_set_dlg_mode(r.dlg_mode);
    keycode_set_bkgd_dlg_mode(r.bkgd);
    // The count is read before the call because it is compared as a difference, not as an absolute
    // value.
    const int built = keycode_dmmod_machine_count();
    keycode_dmmod_store();
    EXPECT_EQ(lo_get_edt_cnt(), r.stores ? 3 : 2);
    if (r.not_built[0] != 0) {
        EXPECT_EQ(keycode_dmmod_machine_count(), built + 1);
        EXPECT_STREQ(keycode_dmmod_machine_last(), r.not_built);
    }
    // The background dialog is set apart from the dialog mode, so it is cleared here for whatever
    // runs next.
    keycode_set_bkgd_dlg_mode(0);
}

// The list pages LM_MAIN, LM_REELSUM and LM_GAP let STORE through to the DM, just as no dialog
// does. In the last three rows the main mode is INIT and yet nothing is stored: an open event
// dialog in the background is enough to take the key.
INSTANTIATE_TEST_SUITE_P(
    Rows, StoreByMode,
    testing::Values(StoreModeRow{DLG_MODE_INIT, 0, "", true}, StoreModeRow{DLG_MODE_LM_MAIN, 0, "", true},
                    StoreModeRow{DLG_MODE_LM_REELSUM, 0, "", true}, StoreModeRow{DLG_MODE_LM_GAP, 0, "", true},
                    StoreModeRow{DLG_MODE_REC_SELECT, 0, "", false}, StoreModeRow{DLG_MODE_BKGD_REC, 0, "", false},
                    StoreModeRow{DLG_MODE_EDIT_CRCT, 0, "", false}, StoreModeRow{DLG_MODE_DM_RECALL, 0, "", false},
                    StoreModeRow{DLG_MODE_EDL_DEL, 0, "", false}, StoreModeRow{DLG_MODE_SAVE_EDL, 0, "", false},
                    StoreModeRow{DLG_MODE_MERGE_EDL, 0, "", false},
                    StoreModeRow{DLG_MODE_LM_INSERT, 0, "", false},
                    StoreModeRow{DLG_MODE_LM_MOVE, 0, "", false},
                    StoreModeRow{DLG_MODE_LM_COPY, 0, "", false},
                    StoreModeRow{DLG_MODE_LM_RENUMBER, 0, "", false},
                    StoreModeRow{DLG_MODE_LM_MODIFY, 0, "", false},
                    StoreModeRow{DLG_MODE_LM_CLNUP, 0, "", false},
                    StoreModeRow{DLG_MODE_LM_SORT, 0, "", false},
                    StoreModeRow{DLG_MODE_LM_APP_EDIT, 0, "", false},
                    StoreModeRow{DLG_MODE_LM_ADVCLNUP, 0, "", false},
                    StoreModeRow{DLG_MODE_LM_QTRACE, 0, "", false},
                    StoreModeRow{DLG_MODE_INIT, DLG_MODE_SW_EVENT, "", false},
                    StoreModeRow{DLG_MODE_INIT, DLG_MODE_MX_EVENT, "", false},
                    StoreModeRow{DLG_MODE_INIT, DLG_MODE_DMC_EVENT, "", false}));

// ---- QUICK EDIT MODE and the store position -------------------------------------------------

struct QuickRow {
    int quick;
    bool change; // the recalled edit is changed before STORE
    int err;     // error line after STORE
    int count;   // edits in the list after STORE
    int dlg_mode;
};

class StoreQuick : public D, public testing::WithParamInterface<QuickRow> {};

// Edit 2 is recalled and, if the row asks for it, its OUT is pulled in from 30 to 25 seconds. The
// same change then either opens the correction with the list still at two edits, or is stored at
// once as a third edit, depending on the quick edit mode.
TEST_P(StoreQuick, RecallPageStore)
{
    const QuickRow &r = GetParam();
    zek_init_set_edl_qck_edt_mod(init(), r.quick);
    fixture_list({1, 2});
    // The recall returns 0 when it succeeds. The test ends here otherwise, since STORE on a new
    // page follows other rules.
    ASSERT_EQ(dm_recall_editnum(2, 0), 0);
    ASSERT_TRUE(recall_page());
    if (r.change)
        rec_out(kT0 + 25 * kSec);
    key(DMK_STORE);
    EXPECT_EQ(err_no(), r.err);
    EXPECT_EQ(lo_get_edt_cnt(), r.count);
    EXPECT_EQ(mode(), r.dlg_mode);
}

INSTANTIATE_TEST_SUITE_P(Rows, StoreQuick,
                         testing::Values(
                             // QUICK EDIT MODE 0: STORE is CRCT
                             QuickRow{0, false, DISP_ERROR_MSG_NOT_MODIFY, 2, DLG_MODE_INIT},
                             QuickRow{0, true, 0, 2, DLG_MODE_EDIT_CRCT},
                             // QUICK EDIT MODE 1: unchanged refused, changed stored as a new edit
                             QuickRow{1, false, DISP_ERROR_MSG_NOT_MODIFY, 2, DLG_MODE_INIT},
                             QuickRow{1, true, 0, 3, DLG_MODE_INIT}));

TEST_F(Store, QuickEditStoresTheChangedRecallUnderTheNewPageNumber)
{
    zek_init_set_edl_qck_edt_mod(init(), 1);
    fixture_list({1, 2});
    ASSERT_EQ(dm_recall_editnum(1, 0), 0);
    // The recalled edit 1 is moved to 100 seconds, yet its entry in the list must keep its old
    // times. The change lives only in the new edit 3.
    rec_in_out(kT0 + 100 * kSec, kT0 + 110 * kSec);
    key(DMK_STORE);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_EQ(dump()[0], "0001 R 01:00:00:00 01:00:10:00 from 1");
}

TEST_F(Store, RinOrderStoreNotAtTheEndRecallsTheStoredEdit)
{
    // With this setting the place in the list follows the record IN and no longer the order of
    // storing. The number is still the next free one, so number and position can differ.
    zek_init_set_edl_new_edt_str_pos(init(), 1);
    fixture_list({1, 2});
    master_reel();
    // The new edit covers 10 to 15 seconds and falls between edit 1 (0 to 10) and edit 2 (20 to
    // 30). It becomes number 3 in second place, which gives 1, 3, 2.
    compose(kT0 + 10 * kSec, 5 * kSec, kT0 + 300 * kSec);
    key(DMK_STORE);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{1, 3, 2}));
    // After a store in the middle the DM shows the stored edit, so the number is 3 and not the
    // next new one, 4.
    EXPECT_TRUE(recall_page());
    EXPECT_EQ(cur_num(), 3);
}

TEST_F(Store, RinOrderStoreAtTheEndReturnsToTheNewPage)
{
    zek_init_set_edl_new_edt_str_pos(init(), 1);
    fixture_list({1, 2});
    master_reel();
    // At 100 seconds the edit lands behind edit 2. The order is then the same as without the
    // setting, and the DM goes on to the new page 4.
    compose(kT0 + 100 * kSec, 5 * kSec, kT0 + 300 * kSec);
    key(DMK_STORE);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_FALSE(recall_page());
    EXPECT_EQ(cur_num(), 4);
}

TEST_F(Store, StoreRecordModeOfTheRecordTypeAndTheResetRecord)
{
    // The record is put back to its state before any store, as a store in the same process would
    // leave its own DM pointer behind.
    edl_store_reset();
    // Before any store the record answers the current DM.
    EXPECT_EQ(edl_get_edit_str_data()->pDm, dm());
    edl_init_edit_str_data(dm());
    // Once initialised, the record points to the temporary DM, not to the current one it was
    // initialised from. Code that reads pDm must not expect the two to be the same.
    EXPECT_EQ(edl_get_edit_str_data()->pDm, dm_get_tmp_dmdata());
    make_edt_store_data(DM_STR_MODE_STORE, DM_STR_TYPE_BKGD_REC);
    EXPECT_EQ(edl_get_edit_str_data()->pos, 0);
    edl_set_edit_str_mode(DM_STR_MODE_INSERT);
    EXPECT_EQ(edl_get_edit_str_mode(), DM_STR_MODE_INSERT);
    EXPECT_EQ(edl_get_edit_num_data()->start, 0xFFFF);
    EXPECT_EQ(edl_get_edit_num_data()->end, 0xFFFF);
}

// The options are bits. Argument 1 takes away bit 1 (3 becomes 1), and the master/sub source
// setting adds bit 2 (3 becomes 7, 1 becomes 5). The two do not affect each other.
TEST_F(Store, CheckOptionFollowsMasterSubSourceStore)
{
    EXPECT_EQ(edl_str_chk_option(0), 3);
    EXPECT_EQ(edl_str_chk_option(1), 1);
    zek_init_set_edl_master_sub_src_str(init(), 1);
    EXPECT_EQ(edl_str_chk_option(0), 7);
    EXPECT_EQ(edl_str_chk_option(1), 5);
}

// ---- CORRECT EDIT ------------------------------------------------------------------

TEST_F(Crct, OnTheNewPageCannotExecute)
{
    fixture_list({1, 2});
    compose(kT0 + 100 * kSec);
    // The copy is taken after composing, because the preparation for a correction has to leave a
    // new page exactly as it was composed.
    auto before = dm_copy();
    const Lines list_before = dump();
    keycode_dmmod_pre_crct();
    EXPECT_TRUE(same_dm(before.get()));
    key(kCrct);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_CRCT_NEW_PAGE);
    EXPECT_EQ(err_text(), "CANNOT EXECUTE IN NEW PAGE");
    EXPECT_EQ(dump(), list_before);
}

TEST_F(Crct, UnchangedRecallIsNotModified)
{
    fixture_list({1, 2});
    // The recall fills the DM from the list, and no point is touched afterwards. The correct check
    // compares the two and finds no difference.
    ASSERT_EQ(dm_recall_editnum(1, 0), 0);
    const Lines before = dump();
    key(kCrct);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_NOT_MODIFY);
    EXPECT_EQ(err_text(), "EDIT NOT MODIFIED");
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(dump(), before);
}

// The engine answers 1 (nothing to ripple) when the stored edit's recorder
// OUT point and reel stay: such a correction never offers the ripple list.
TEST_F(Crct, CorrectionWithNothingToRippleNeverOffersTheRipple)
{
    ASSERT_EQ(ripple_list_with_edit_2({1, 2, 3}), 0);
    // The IN moves from 20 to 22 seconds but the OUT stays at 30, so nothing behind this edit has
    // to move and the dialog goes straight to the execute step.
    rec_in_out(kT0 + 22 * kSec, kT0 + 30 * kSec);
    key(kCrct);
    EXPECT_EQ(mode(), DLG_MODE_EDIT_CRCT);
    EXPECT_EQ(step(), DLG_STEP_EDIT_CRCT_EXEC);
    EXPECT_EQ(func_row(), 0);
    // Flag 2 means that there is nothing to ripple. It is kept apart from 1, where the ripple is
    // switched off, and 0, where it is on.
    EXPECT_EQ(edl_get_ripple_data()->rpl_flag, 2);
    EXPECT_EQ(edl_get_edit_num_data()->start, 2);
    EXPECT_EQ(edl_get_edit_num_data()->end, 2);
    key(DMK_STORE);
    // Only edit 2 has changed. Edit 3 still starts at 40 seconds.
    EXPECT_EQ(dump(), (Lines{"0001 R 01:00:00:00 01:00:10:00 from 1", "0002 R 01:00:22:00 01:00:30:00 from 1",
                             "0003 R 01:00:40:00 01:00:50:00 from 1"}));
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    // A correction stays on the corrected edit, unlike a plain store, which goes on to the new
    // page.
    EXPECT_TRUE(recall_page());
    EXPECT_EQ(cur_num(), 2);
}

TEST_F(Crct, RecorderInChangedOffersTheRippleListAndShiftsTheRest)
{
    ASSERT_EQ(ripple_list_with_edit_2({1, 2, 3}), 0);
    // Edit 2 moves from 20-30 to 25-35 seconds. Its OUT is five seconds later, and that difference
    // is the shift offered for the edits behind it.
    rec_in_out(kT0 + 25 * kSec, kT0 + 35 * kSec);
    key(kCrct);
    ASSERT_EQ(mode(), DLG_MODE_EDIT_CRCT);
    EXPECT_EQ(step(), DLG_STEP_EDIT_CRCT_RPL_SELECT);
    EXPECT_EQ(func_row(), 145);
    // STORE is no key of the selection step.
    key(DMK_STORE);
    EXPECT_EQ(step(), DLG_STEP_EDIT_CRCT_RPL_SELECT);
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_EDIT_CRCT_RPL_START);
    const RPL_DATA *r = edl_get_ripple_data();
    EXPECT_EQ(r->rpl_flag, 0);
    EXPECT_EQ(r->rpl_start, 2);
    EXPECT_EQ(r->rpl_end, 3);
    // Four characters are compared by length, so the check does not depend on how the reel field
    // is terminated.
    EXPECT_EQ(std::string(r->rpl_reel, 4), "RL00");
    EXPECT_EQ(r->rpl_shift.tcfield, 5 * kSec);
    key(DMK_ENTER); // blank: the preset start
    EXPECT_EQ(step(), DLG_STEP_EDIT_CRCT_RPL_END);
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_EDIT_CRCT_RPL_EXEC);
    key(DMK_STORE);
    const Lines after = dump();
    ASSERT_EQ(after.size(), 3u);
    // The preset range starts at edit 2, but edit 2 is not shifted on top of its own correction:
    // it ends at 25 to 35 and not at 30 to 40. Edit 3 goes from 40-50 to 45-55.
    EXPECT_EQ(after[1], "0002 R 01:00:25:00 01:00:35:00 from 1");
    EXPECT_EQ(after[2], "0003 R 01:00:45:00 01:00:55:00 from 1");
}

TEST_F(Crct, RippleOffAndOrderInversion)
{
    // Number 4 is left out on purpose, so that a number inside the range can still be missing from
    // the list.
    ASSERT_EQ(ripple_list_with_edit_2({1, 2, 3, 5}), 0);
    rec_in_out(kT0 + 25 * kSec, kT0 + 35 * kSec);
    key(kCrct);
    key(DMK_ENTER);
    type("3");
    key(DMK_ENTER);
    EXPECT_EQ(edl_get_ripple_data()->rpl_start, 3);
    // End 2 lies before start 3 and is refused as an inversion. End 4 has the right order but is
    // not in the list. After both errors the dialog stays in the end step, and the preset end, 5,
    // is not overwritten.
    type("2");
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_EDIT_CRCT_RPL_END);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_EDIT_ODR_INVER);
    EXPECT_EQ(err_text(), "EDIT ORDER INVERSION");
    type("4");
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_EDIT_CRCT_RPL_END);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_EDIT_NOT_FOUND);
    EXPECT_EQ(edl_get_ripple_data()->rpl_end, 5);
}

TEST_F(Crct, RippleModeOffOrF10SwitchesTheRippleOff)
{
    // With the ripple mode off the selection step is skipped although the OUT has moved by five
    // seconds. The flag is 1 then, as it also is after F10 further down.
    zek_init_set_edl_ripple_mod(init(), 0);
    fixture_list({1, 2, 3});
    master_reel();
    ASSERT_EQ(dm_recall_editnum(2, 0), 0);
    rec_in_out(kT0 + 25 * kSec, kT0 + 35 * kSec);
    key(kCrct);
    EXPECT_EQ(step(), DLG_STEP_EDIT_CRCT_EXEC);
    EXPECT_EQ(edl_get_ripple_data()->rpl_flag, 1);
    // RET leaves the dialog but keeps the changed DM, so the next CRCT starts from the same
    // change, now with the ripple mode on.
    key(DMK_RET);
    zek_init_set_edl_ripple_mod(init(), 1);
    key(kCrct);
    ASSERT_EQ(step(), DLG_STEP_EDIT_CRCT_RPL_SELECT);
    key(DMK_F10);
    EXPECT_EQ(step(), DLG_STEP_EDIT_CRCT_EXEC);
    EXPECT_EQ(edl_get_ripple_data()->rpl_flag, 1);
    key(DMK_STORE);
    const Lines after = dump();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[1], "0002 R 01:00:25:00 01:00:35:00 from 1");
    // Edit 3 stays at 40 seconds, since without the ripple the five seconds are not passed on.
    EXPECT_EQ(after[2], "0003 R 01:00:40:00 01:00:50:00 from 1");
}

} // namespace

namespace {

class RecSelect : public D {};

TEST_F(RecSelect, UnchangedRecalledEditIsRecordedWithoutTheSelection)
{
    fixture_list({1, 2});
    ASSERT_EQ(dm_recall_editnum(2, 0), 0);
    keycode_dmmod_pre_sel_rec();
    // The -1 is the answer of the last correct check, kept for later use. It marks an unchanged
    // edit, for which there is nothing to choose between correcting and storing.
    EXPECT_EQ(edl_get_last_crct_chk(), -1);
    EXPECT_NE(mode(), DLG_MODE_REC_SELECT);
    EXPECT_EQ(rec_backup_check_data(), 0);
    EXPECT_EQ(lo_get_edt_cnt(), 2);
}

struct RecSelRow {
    int quick;
    bool change_out; // the recorder OUT moves (engine answer 0), else the IN only (1)
    int step;
    int func;
};

class RecSelectStep : public D, public testing::WithParamInterface<RecSelRow> {};

// Background record is off, so the dialog is the plain record selection. With it on, the same call
// opens DLG_MODE_BKGD_REC instead.
TEST_P(RecSelectStep, ChangedRecalledEditOpensTheSelection)
{
    const RecSelRow &r = GetParam();
    zek_init_set_edl_qck_edt_mod(init(), r.quick);
    zek_init_set_bkgd_rec(init(), 0);
    fixture_list({1, 2});
    ASSERT_EQ(dm_recall_editnum(2, 0), 0);
    if (r.change_out)
        rec_out(kT0 + 25 * kSec);
    else
        rec_in_out(kT0 + 22 * kSec, kT0 + 30 * kSec);
    keycode_dmmod_pre_sel_rec();
    EXPECT_EQ(mode(), DLG_MODE_REC_SELECT);
    EXPECT_EQ(step(), r.step);
    EXPECT_EQ(func_row(), r.func);
    EXPECT_EQ(lo_get_edt_cnt(), 2);
}

// With quick edit on, the selection is offered whichever point has moved. With it off, a change of
// the IN alone goes to the step without a choice, and a moved OUT, which would ripple, ends in the
// error step.
INSTANTIATE_TEST_SUITE_P(Rows, RecSelectStep,
                         testing::Values(RecSelRow{1, true, DLG_STEP_REC_SELECT_ON, 146},
                                         RecSelRow{1, false, DLG_STEP_REC_SELECT_ON, 146},
                                         RecSelRow{0, false, DLG_STEP_REC_SELECT_OFF, 0},
                                         RecSelRow{0, true, DLG_STEP_REC_ERROR, 0}));

TEST_F(RecSelect, CorrectFirstGoesToTheCorrectStep)
{
    zek_init_set_edl_qck_edt_mod(init(), 1);
    zek_init_set_bkgd_rec(init(), 0);
    zek_init_set_edl_ripple_mod(init(), 0);
    fixture_list({1, 2});
    ASSERT_EQ(dm_recall_editnum(2, 0), 0);
    rec_in_out(kT0 + 22 * kSec, kT0 + 30 * kSec);
    keycode_dmmod_pre_sel_rec();
    ASSERT_EQ(step(), DLG_STEP_REC_SELECT_ON);
    // F10 leaves the selection for the correction. This opens no second dialog by way of CRCT; it
    // goes on directly to the execute step.
    keycode_dlgmod_sel_rec(DMK_F10);
    EXPECT_EQ(step(), DLG_STEP_EDIT_CRCT_EXEC);
    // The ripple mode is off, but the flag is 2 and not 1: the OUT stays at 30 seconds, and having
    // nothing to ripple comes before the setting.
    EXPECT_EQ(edl_get_ripple_data()->rpl_flag, 2);
    EXPECT_EQ(edl_get_edit_num_data()->start, 2);
}

TEST_F(RecSelect, NewPageWithoutAllowedAutoEditShowsTheRecordTitle)
{
    zek_init_set_bkgd_rec(init(), 0);
    // The new page has a source but no points. The record title must still be shown along with the
    // error, and nothing may reach the list.
    dm_set_fromsrc(dm(), LOGID_P1); // no timing: no auto edit possible
    keycode_dmmod_pre_sel_rec();
    EXPECT_NE(err_no(), 0);
    EXPECT_EQ(disp_get_cur_info()->dlg_info.title, UINT(DISP_DLG_TITLE_REC));
    EXPECT_EQ(lo_get_edt_cnt(), 0);
}

} // namespace

namespace {

class RecSelectStored : public D {};

// An edit stored from the DM and recalled unchanged is answered "unchanged"
// (-1) by the list's correct check: an edit without register files takes no
// register link when it is stored, so the recalled DM gives back all the
// stored edit holds.
TEST_F(RecSelectStored, StoredThenRecalledEditIsUnchanged)
{
    compose(kT0, 10 * kSec, kT0 + 10 * kSec, 1);
    keycode_dmmod_store();
    ASSERT_EQ(lo_get_edt_cnt(), 1);
    ASSERT_EQ(dm_recall_editnum(1, 0), 0);
    EXPECT_EQ(dm_get_reg_path(dm()), nullptr); // no register link
    // The list is asked directly first. If this check fails, the fault is in storing or recalling,
    // not in the record selection tested below it.
    EXPECT_EQ(lo_ChkCorrectEdit(dm(), 3), -1);
    keycode_dmmod_pre_sel_rec();
    EXPECT_EQ(edl_get_last_crct_chk(), -1);
    EXPECT_NE(mode(), DLG_MODE_REC_SELECT);
}

} // namespace

namespace {

class RecSelectKey : public D {};

// The same rule as for the direct call, but reached through the REC key, so the way from the key
// to the selection is covered as well.
TEST_F(RecSelectKey, UnchangedRecalledEditByTheRecKey)
{
    fixture_list({1, 2});
    ASSERT_EQ(dm_recall_editnum(2, 0), 0);
    auto before = dm_copy();
    key(DMK_REC);
    EXPECT_EQ(edl_get_last_crct_chk(), -1);
    EXPECT_NE(mode(), DLG_MODE_REC_SELECT);
    EXPECT_EQ(lo_get_edt_cnt(), 2);
}

} // namespace

namespace {

class RecSelectRows : public D {};

// A new page has no stored edit to correct, so with background record on there is no selection to
// show. The edit goes into the list within this one call.
TEST_F(RecSelectRows, NewPageWithBackgroundRecordStoresAtOnce)
{
    zek_init_set_bkgd_rec(init(), 1);
    zek_init_set_butt_edit(init(), 0);
    fixture_list({1});
    compose(kT0 + 100 * kSec);
    keycode_dmmod_pre_sel_rec();
    EXPECT_EQ(lo_get_edt_cnt(), 2);
    EXPECT_EQ(edl_get_edit_str_data()->type, DM_STR_TYPE_BKGD_REC);
    EXPECT_EQ(edl_get_edit_str_data()->pos, 0);
}

TEST_F(RecSelectRows, BackgroundSelectionEnterStoresANewEdit)
{
    zek_init_set_bkgd_rec(init(), 1);
    zek_init_set_butt_edit(init(), 0);
    zek_init_set_edl_qck_edt_mod(init(), 1);
    fixture_list({1, 2});
    ASSERT_EQ(dm_recall_editnum(2, 0), 0);
    // Edit 2 is moved from 20 to 100 seconds before the selection opens. ENTER then stores this as
    // edit 3, and the list entry of edit 2 must keep its old times.
    rec_in_out(kT0 + 100 * kSec, kT0 + 110 * kSec);
    keycode_dmmod_pre_sel_rec();
    ASSERT_EQ(mode(), DLG_MODE_BKGD_REC);
    ASSERT_EQ(step(), DLG_STEP_REC_SELECT_ON);
    keycode_dlgmod_bkgd_rec(DMK_ENTER);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_EQ(dump()[1], "0002 R 01:00:20:00 01:00:30:00 from 1");
}

// With quick edit off, ENTER corrects the edit in place and goes on to record. The record then
// says CRCT with type REC, and the backup mark is set because a stored edit has been overwritten.
TEST_F(RecSelectRows, CorrectAndRecordMarksTheBackup)
{
    zek_init_set_bkgd_rec(init(), 0);
    zek_init_set_edl_qck_edt_mod(init(), 0);
    fixture_list({1, 2});
    ASSERT_EQ(dm_recall_editnum(2, 0), 0);
    rec_in_out(kT0 + 22 * kSec, kT0 + 30 * kSec);
    keycode_dmmod_pre_sel_rec();
    ASSERT_EQ(step(), DLG_STEP_REC_SELECT_OFF);
    keycode_dlgmod_sel_rec(DMK_ENTER);
    EXPECT_EQ(dump()[1], "0002 R 01:00:22:00 01:00:30:00 from 1");
    EXPECT_EQ(rec_backup_check_data(), 1);
    EXPECT_EQ(edl_get_edit_str_data()->mode, DM_STR_MODE_CRCT);
    EXPECT_EQ(edl_get_edit_str_data()->type, DM_STR_TYPE_REC);
    // The flag ends at 1 here, although only the IN has moved and the CRCT dialog would give 2 for
    // the same change. Code reading the flag after a record should accept both as no ripple.
    EXPECT_EQ(edl_get_ripple_data()->rpl_flag, 1);
}

TEST_F(RecSelectRows, CreateNewEditTakesTheRecallToTheNewPage)
{
    zek_init_set_bkgd_rec(init(), 0);
    zek_init_set_edl_qck_edt_mod(init(), 1);
    fixture_list({1, 2});
    // The new page number is noted before the recall replaces it, because ENTER has to come back
    // to exactly this page.
    const uint16_t np = cur_num();
    ASSERT_EQ(dm_recall_editnum(2, 0), 0);
    rec_in_out(kT0 + 100 * kSec, kT0 + 110 * kSec);
    keycode_dmmod_pre_sel_rec();
    ASSERT_EQ(step(), DLG_STEP_REC_SELECT_ON);
    keycode_dlgmod_sel_rec(DMK_ENTER);
    EXPECT_FALSE(recall_page());
    EXPECT_EQ(cur_num(), np);
    // The changed points travel with the DM to the new page. A jump to the new page alone would
    // lose the 100 seconds set on the recall.
    EXPECT_EQ(dm_get_inpoint(dm(), LOGID_R)->tcfield, kT0 + 100 * kSec);
    EXPECT_EQ(lo_get_edt_cnt(), 2); // stored by the recording, not before
    EXPECT_EQ(edl_get_edit_str_data()->type, DM_STR_TYPE_REC);
    EXPECT_EQ(edl_get_edit_str_data()->mode, DM_STR_MODE_STORE);
    // No stored edit has been changed, so there is no backup mark, in contrast to correcting and
    // recording.
    EXPECT_EQ(rec_backup_check_data(), 0);
}

// The type in the store record decides which console is entered. Type BKGD changes to the
// background record console, and NO_REC returns 1 and stays where it is.
TEST_F(RecSelectRows, EntryOfTheStoreRecord)
{
    fixture_list({1});
    edl_init_edit_str_data(dm());
    make_edt_store_data(DM_STR_MODE_STORE, DM_STR_TYPE_BKGD);
    keycode_set_cons_mode(CONS_MODE_DM);
    edl_entry_dmdata();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_BKGDREC);
    // The console is set back to the DM first, so that the last check is not looking at the result
    // of the first entry.
    keycode_set_cons_mode(CONS_MODE_DM);
    edl_set_edit_str_mode(DM_STR_MODE_INSERT);
    edl_get_edit_str_data()->type = DM_STR_TYPE_NO_REC;
    EXPECT_EQ(edl_entry_dmdata(), 1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

} // namespace
