// The list-management main dialog with its short cuts, and INSERT, MOVE,
// COPY, RENUMBER and APPEND EDIT over fixture lists, with the automatic
// renumbering that follows each list change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zekmain/support/store_kit.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/key_common/keycode.h"

namespace {

using store_kit::D;
using store_kit::kSec;
using store_kit::kT0;
using Nums = std::vector<uint16_t>;

constexpr uint16_t kListMng = 0x1003;
constexpr uint16_t kInsert = 0x1037;
constexpr uint16_t kMove = 0x1067;
constexpr uint16_t kCopy = 0x1066;
constexpr uint16_t kRenumber = 0x1069;
constexpr uint16_t kAppend = 0x1036;
constexpr uint16_t kSaveEdl = 0x106F;

// MOVE and COPY with ripple: the key and the steps that ask for the ripple
// list and take STORE.
struct RippleDialog {
    const char *what;
    uint16_t open;
    int rpl_select, rpl_exec;
};
const RippleDialog kRippleMove{"move", kMove, DLG_STEP_LM_MOVE_RPL_SELECT, DLG_STEP_LM_MOVE_RPL_EXEC};
const RippleDialog kRippleCopy{"copy", kCopy, DLG_STEP_LM_COPY_RPL_SELECT, DLG_STEP_LM_COPY_RPL_EXEC};

class LmDialog : public D {
protected:
    // The edit numbers in list order.
    static Nums order()
    {
        Nums n;
        for (int32_t p = 0; p < lo_get_edt_cnt(); ++p)
            n.push_back(lo_CvtPosNum(p));
        return n;
    }
    // Each edit in list order with its recorder IN and OUT.
    std::vector<std::vector<int32_t>> timeline()
    {
        std::vector<std::vector<int32_t>> v;
        for (uint16_t n : order()) {
            const lm_basis b = lm_kit::basis(edl(), lm_kit::cell_of(edl(), n));
            v.push_back({int32_t(n), int32_t(b.inpoint), int32_t(b.outpoint)});
        }
        return v;
    }
    // MOVE or COPY of edits 2 to 3 after edit 4 with ripple, the ripple
    // range left at its presets, up to the STORE step.
    void ripple_range_2_3_after_4(const RippleDialog &d)
    {
        zek_init_set_edl_ripple_mod(init(), 1);
        master_reel();
        key(d.open);
        enter_number("2");
        enter_number("3");
        enter_number("4");
        ASSERT_EQ(step(), d.rpl_select);
        key(DMK_ENTER);
        key(DMK_ENTER);
        key(DMK_ENTER);
        ASSERT_EQ(step(), d.rpl_exec);
    }
    void enter_number(const char *digits)
    {
        if (*digits)
            type(digits);
        key(DMK_ENTER);
    }
};

TEST_F(LmDialog, MainDialogPagesAndTheEditCheck)
{
    key(kListMng);
    EXPECT_EQ(mode(), DLG_MODE_LM_MAIN);
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(func_row(), 149);
    // Without edits every function but F8 and F10 is refused.
    key(DMK_F1);
    EXPECT_EQ(mode(), DLG_MODE_LM_MAIN);
    EXPECT_EQ(err_no(), DISP_ERROR_MSG_EDIT_NOT_FOUND);
    key(DMK_F10);
    EXPECT_EQ(lm_get_function_page(), 1);
    EXPECT_EQ(func_row(), 150);
    key(DMK_F10);
    EXPECT_EQ(lm_get_function_page(), 0);
    EXPECT_EQ(func_row(), 149);
}

TEST_F(LmDialog, PageOneIgnoresF5F8AndF9)
{
    fixture_list({1, 2});
    key(kListMng);
    key(DMK_F10);
    disp_set_dlg_err(0, 0);
    for (uint16_t k : {DMK_F5, DMK_F8, DMK_F9}) {
        key(k);
        EXPECT_EQ(mode(), DLG_MODE_LM_MAIN);
        EXPECT_EQ(step(), 0);
        EXPECT_EQ(err_no(), 0);
    }
}

TEST_F(LmDialog, SaveEdlShortCutOpensTheFormatStep)
{
    fixture_list({1});
    key(kSaveEdl);
    EXPECT_EQ(mode(), DLG_MODE_SAVE_EDL);
    EXPECT_EQ(step(), DLG_STEP_SAVE_EDL_SEL_FRMT);
    EXPECT_EQ(func_row(), 181);
}

TEST_F(LmDialog, ShortCutsDoNothingWhileABackgroundDialogIsOpen)
{
    fixture_list({1, 2});
    keycode_set_bkgd_dlg_mode(DLG_MODE_DMC_EVENT);
    shrtcut_lm_move();
    keycode_dmmod_lm_main();
    EXPECT_NE(mode(), DLG_MODE_LM_MAIN);
    EXPECT_NE(mode(), DLG_MODE_LM_MOVE);
    keycode_set_bkgd_dlg_mode(0);
}

TEST_F(LmDialog, InsertAfterAnEditAndBeforeTheFirst)
{
    const struct {
        const char *after;
        Nums want;
    } cases[] = {
        {"1", {1, 4, 2, 3}},
        {"0", {4, 1, 2, 3}},
        {"3", {1, 2, 3, 4}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.after);
        fixture_list({1, 2, 3});
        no_master();
        compose(kT0 + 200 * kSec);
        ASSERT_EQ(cur_num(), 4);
        key(kInsert);
        ASSERT_EQ(mode(), DLG_MODE_LM_INSERT);
        EXPECT_EQ(step(), DLG_STEP_LM_INSERT_AFTER);
        EXPECT_EQ(edl_get_edit_num_data()->new_num, 4);
        // A blank ENTER on a new page has no preset: nothing happens.
        key(DMK_ENTER);
        EXPECT_EQ(step(), DLG_STEP_LM_INSERT_AFTER);
        enter_number(c.after);
        ASSERT_EQ(step(), DLG_STEP_LM_INSERT_NO_RPL_EXEC);
        key(DMK_STORE);
        EXPECT_EQ(order(), c.want);
        EXPECT_EQ(mode(), DLG_MODE_INIT);
        EXPECT_TRUE(recall_page());
        EXPECT_EQ(cur_num(), 4);
        EXPECT_EQ(dm_get_editnum(dm_get_new_page_dmdata()), 5);
        lo_DeleteEditAll();
        dm_new_page_recall(13);
    }
}

TEST_F(LmDialog, InsertSetsThePlainStoreTypeFirst)
{
    fixture_list({1, 2});
    no_master();
    compose(kT0 + 200 * kSec);
    // A background-record store before left its type behind.
    edl_get_edit_str_data()->type = DM_STR_TYPE_BKGD;
    key(kInsert);
    enter_number("1");
    key(DMK_STORE);
    EXPECT_EQ(order(), (Nums{1, 3, 2}));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(edl_get_edit_str_data()->type, DM_STR_TYPE_NO_REC);
}

TEST_F(LmDialog, InsertWithAutoRenumber)
{
    zek_init_set_edl_auto_renumber(init(), 1);
    fixture_list({1, 2, 3});
    no_master();
    compose(kT0 + 200 * kSec);
    key(kInsert);
    enter_number("1");
    key(DMK_STORE);
    EXPECT_EQ(order(), (Nums{1, 2, 3, 4}));
    // The inserted edit (numbered 4, now 2) is recalled under its new number.
    EXPECT_EQ(cur_num(), 2);
    EXPECT_EQ(dm_get_editnum(dm_get_new_page_dmdata()), 5);
    zek_init_set_edl_auto_renumber(init(), 0);
}

TEST_F(LmDialog, InsertRefusesAnUnknownAfterEdit)
{
    fixture_list({1, 3});
    no_master();
    compose(kT0 + 200 * kSec);
    key(kInsert);
    // A number the list lacks (numbers above the highest mean the last edit).
    pad_digits("2");
    keycode_dlgmod_lm_insert(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_LM_INSERT_AFTER);
    EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
    EXPECT_EQ(order(), (Nums{1, 3}));
}

TEST_F(LmDialog, MoveARangeAfterAnotherEdit)
{
    const struct {
        const char *start, *end, *after;
        Nums want;
    } cases[] = {
        {"1", "2", "4", {3, 4, 1, 2, 5}},
        {"4", "5", "0", {4, 5, 1, 2, 3}},
        {"3", "3", "1", {1, 3, 2, 4, 5}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        fixture_list({1, 2, 3, 4, 5});
        no_master();
        key(kMove);
        ASSERT_EQ(mode(), DLG_MODE_LM_MOVE);
        EXPECT_EQ(step(), DLG_STEP_LM_MOVE_START);
        enter_number(c.start);
        EXPECT_EQ(step(), DLG_STEP_LM_MOVE_END);
        enter_number(c.end);
        EXPECT_EQ(step(), DLG_STEP_LM_MOVE_AFTER);
        enter_number(c.after);
        ASSERT_EQ(step(), DLG_STEP_LM_MOVE_NO_RPL_EXEC);
        key(DMK_STORE);
        EXPECT_EQ(order(), c.want);
        EXPECT_EQ(mode(), DLG_MODE_INIT);
        lo_DeleteEditAll();
        dm_new_page_recall(13);
    }
}

TEST_F(LmDialog, MoveOntoItsOwnRangeIsRefused)
{
    fixture_list({1, 2, 3, 4});
    no_master();
    key(kMove);
    enter_number("2");
    enter_number("3");
    enter_number("3");
    EXPECT_EQ(step(), DLG_STEP_LM_MOVE_AFTER);
    EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
    // A range typed backwards is refused too.
    key(DMK_RET);
    key(kMove);
    enter_number("3");
    enter_number("2");
    EXPECT_EQ(step(), DLG_STEP_LM_MOVE_END);
    EXPECT_EQ(order(), (Nums{1, 2, 3, 4}));
}

TEST_F(LmDialog, CopyRunsOnItsInternalKey)
{
    fixture_list({1, 2, 3});
    no_master();
    key(kCopy);
    ASSERT_EQ(mode(), DLG_MODE_LM_COPY);
    EXPECT_EQ(edl_get_edit_num_data()->new_num, 4);
    enter_number("1");
    enter_number("2");
    enter_number("3");
    ASSERT_EQ(step(), DLG_STEP_LM_COPY_NO_RPL_EXEC);
    keycode_dlgmod_lm_copy(DMK_STORE);
    EXPECT_EQ(order(), (Nums{1, 2, 3}));
    EXPECT_EQ(pump(), 1);
    EXPECT_EQ(order(), (Nums{1, 2, 3, 4, 5}));
    EXPECT_EQ(cur_num(), 4);
    EXPECT_EQ(dm_get_editnum(dm_get_new_page_dmdata()), 6);
}

TEST_F(LmDialog, CopyAboveTheHighestNumberIsRefused)
{
    fixture_list({1, 2});
    no_master();
    dm_set_editnum(dm(), 9999);
    dm_get_new_page_dmdata()->editnum = 9999;
    key(kCopy);
    enter_number("1");
    enter_number("2");
    enter_number("2");
    ASSERT_EQ(step(), DLG_STEP_LM_COPY_NO_RPL_EXEC);
    keycode_dlgmod_lm_copy(DMK_INT_LM_COPY);
    EXPECT_EQ(order(), (Nums{1, 2}));
    EXPECT_EQ(err_text(), "EDIT# REACHED UPPER LIMIT");
    EXPECT_EQ(mode(), DLG_MODE_INIT);
}

TEST_F(LmDialog, RenumberFromAnEdit)
{
    fixture_list({1, 2, 5, 6});
    key(kRenumber);
    ASSERT_EQ(mode(), DLG_MODE_LM_RENUMBER);
    EXPECT_EQ(edl_get_edit_num_data()->start, 1);
    enter_number("5");
    ASSERT_EQ(step(), DLG_STEP_LM_RENUMBER_NEW);
    // The lowest allowed is one above the highest number before edit 5.
    EXPECT_EQ(edl_get_edit_num_data()->end, 3);
    enter_number("2");
    EXPECT_EQ(step(), DLG_STEP_LM_RENUMBER_NEW);
    EXPECT_EQ(err_text(), "ENTRY ERROR, INVALID EDIT#");
    scrpad_data_clear(pad());
    enter_number("9999");
    EXPECT_EQ(step(), DLG_STEP_LM_RENUMBER_NEW);
    scrpad_data_clear(pad());
    enter_number("10");
    ASSERT_EQ(step(), DLG_STEP_LM_RENUMBER_EXEC);
    key(DMK_STORE);
    EXPECT_EQ(order(), (Nums{1, 2, 10, 11}));
    EXPECT_EQ(cur_num(), 10);
    EXPECT_EQ(dm_get_editnum(dm_get_new_page_dmdata()), 12);
}

TEST_F(LmDialog, RenumberTheWholeListWithTheTypedZero)
{
    fixture_list({3, 4, 7});
    key(kRenumber);
    key(DMK_ENTER);
    enter_number("0");
    ASSERT_EQ(step(), DLG_STEP_LM_RENUMBER_EXEC);
    EXPECT_EQ(edl_get_edit_num_data()->end, 3);
    scrpad_data_clear(pad());
    key(DMK_RET);
    key(kRenumber);
    key(DMK_STORE);
    EXPECT_EQ(order(), (Nums{1, 2, 3}));
}

TEST_F(LmDialog, AppendIsOnlyForARecalledEditBelowTheTop)
{
    fixture_list({1, 2, 3});
    key(kAppend);
    EXPECT_EQ(err_text(), "CANNOT EXECUTE IN NEW PAGE");
    ASSERT_EQ(dm_recall_editnum(1, 0), 0);
    key(kAppend);
    EXPECT_EQ(err_text(), "CANNOT EXECUTE IN TOP PAGE");
    EXPECT_EQ(order(), (Nums{1, 2, 3}));
}

TEST_F(LmDialog, AutoRenumberOffChangesNothing)
{
    fixture_list({3, 5});
    zek_init_set_edl_auto_renumber(init(), 0);
    uint16_t n = 5;
    EXPECT_EQ(exec_auto_renumber(&n), 0);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(order(), (Nums{3, 5}));
    zek_init_set_edl_auto_renumber(init(), 1);
    EXPECT_EQ(exec_auto_renumber(&n), 1);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(order(), (Nums{1, 2}));
    EXPECT_EQ(dm_get_editnum(dm()), 3);
    zek_init_set_edl_auto_renumber(init(), 0);
}

TEST_F(LmDialog, SharedHelpers)
{
    fixture_list({2, 4, 6});
    EXPECT_EQ(lm_get_start_edt_num(), 2);
    EXPECT_EQ(lm_get_rcl_page_edt_num(), 0xFFFF);
    EXPECT_EQ(lm_get_new_page_edt_num(), 7);
    EXPECT_EQ(lm_chk_edt_num_pos(2, 4, 4), 1);
    EXPECT_EQ(lm_chk_edt_num_pos(2, 4, 6), 0);
    EXPECT_EQ(lm_chk_edt_num_pos(2, 4, 9), 1);
    EXPECT_EQ(lm_chk_edt_num_pos(2, 4, 0), 0);
    EXPECT_EQ(lm_cmp_edt_num_pos(4, 2), -1);
    EXPECT_EQ(lm_cmp_edt_num_pos(2, 4), 1);
    EXPECT_EQ(lm_cmp_edt_num_pos(2, 9), 0);
    EXPECT_EQ(lm_qtrace_init_check(), 1);
    ASSERT_EQ(dm_recall_editnum(4, 0), 0);
    EXPECT_EQ(lm_get_start_edt_num(), 4);
    EXPECT_EQ(lm_get_rcl_page_edt_num(), 4);
    EXPECT_EQ(lm_get_new_page_edt_num(), 7);
    EXPECT_EQ(lm_qtrace_init_check(), 1);
    ASSERT_EQ(dm_recall_editnum(2, 0), 0);
    EXPECT_EQ(lm_qtrace_init_check(), 0);
}

TEST_F(LmDialog, CopyARangeAfterAnotherEdit)
{
    const struct {
        const char *start, *end, *after;
        Nums want;
        uint16_t next;
    } cases[] = {
        {"2", "3", "0", {4, 5, 1, 2, 3}, 6},
        {"1", "1", "2", {1, 2, 4, 3}, 5},
        {"3", "3", "1", {1, 4, 2, 3}, 5},
        {"1", "3", "3", {1, 2, 3, 4, 5, 6}, 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.start) + "-" + c.end + " after " + c.after);
        fixture_list({1, 2, 3});
        no_master();
        key(kCopy);
        ASSERT_EQ(mode(), DLG_MODE_LM_COPY);
        enter_number(c.start);
        enter_number(c.end);
        enter_number(c.after);
        ASSERT_EQ(step(), DLG_STEP_LM_COPY_NO_RPL_EXEC);
        key(DMK_STORE);
        EXPECT_EQ(order(), c.want);
        EXPECT_EQ(mode(), DLG_MODE_INIT);
        EXPECT_EQ(cur_num(), 4) << "the first copy recalled";
        EXPECT_EQ(dm_get_editnum(dm_get_new_page_dmdata()), c.next);
        lo_DeleteEditAll();
        dm_new_page_recall(13);
    }
}

TEST_F(LmDialog, RenumberCases)
{
    const struct {
        const char *start, *first_new;
        Nums want; // empty: the new number is refused
    } cases[] = {
        {"", "", {1, 2, 3, 4}},
        {"5", "", {1, 2, 3, 4}},
        {"2", "7", {1, 7, 8, 9}},
        {"6", "100", {1, 2, 5, 100}},
        {"1", "9996", {9996, 9997, 9998, 9999}},
        {"1", "9997", {}},
        {"5", "2", {}},
        {"6", "5", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.start) + " from " + c.first_new);
        fixture_list({1, 2, 5, 6});
        key(kRenumber);
        ASSERT_EQ(mode(), DLG_MODE_LM_RENUMBER);
        enter_number(c.start);
        ASSERT_EQ(step(), DLG_STEP_LM_RENUMBER_NEW);
        enter_number(c.first_new);
        if (c.want.empty()) {
            EXPECT_EQ(step(), DLG_STEP_LM_RENUMBER_NEW);
            EXPECT_EQ(err_text(), "ENTRY ERROR, INVALID EDIT#");
            key(DMK_RET);
            EXPECT_EQ(order(), (Nums{1, 2, 5, 6}));
        } else {
            ASSERT_EQ(step(), DLG_STEP_LM_RENUMBER_EXEC);
            key(DMK_STORE);
            EXPECT_EQ(order(), c.want);
            EXPECT_EQ(mode(), DLG_MODE_INIT);
        }
        scrpad_data_clear(pad());
        disp_set_dlg_err(0, 0);
        lo_DeleteEditAll();
        dm_new_page_recall(13);
    }
}

// A ripple MOVE or COPY whose last stage fails after the ripples were
// applied leaves the list exactly as it was. The stage is made to fail by
// an AFTER edit that is not in the list, below its highest number (the
// dialog itself takes only edits of the list).
TEST_F(LmDialog, RippleMoveOrCopyFailingHalfWayPutsTheListBack)
{
    for (const RippleDialog &c : {kRippleMove, kRippleCopy}) {
        SCOPED_TRACE(c.what);
        fixture_list({1, 2, 3, 4, 5, 10});
        const auto before = timeline();
        ASSERT_NO_FATAL_FAILURE(ripple_range_2_3_after_4(c));
        ASSERT_EQ(edl_get_ripple_data()->rpl_flag, 0);
        edl_get_edit_num_data()->after = 7; // not in the list
        // STORE runs MOVE at once; COPY runs on the key STORE posts.
        if (c.open == kMove) {
            keycode_dlgmod_lm_move(DMK_STORE);
        } else {
            keycode_dlgmod_lm_copy(DMK_STORE);
            keycode_dlgmod_lm_copy(DMK_INT_LM_COPY);
        }
        EXPECT_EQ(mode(), DLG_MODE_INIT);
        EXPECT_EQ(err_text(), "UNKNOWN ERROR");
        EXPECT_EQ(timeline(), before);
        pump();
        disp_set_dlg_err(0, 0);
        lo_DeleteEditAll();
        dm_new_page_recall(13);
    }
    zek_init_set_edl_ripple_mod(init(), 0);
}

// The same ripple MOVE and COPY that succeed: the edits land after edit 4
// and the recorder times of the master reel follow them.
TEST_F(LmDialog, RippleMoveAndCopyReorderAndShift)
{
    const struct {
        RippleDialog dialog;
        Nums want;
        size_t first_placed; // list position of the first moved or copied edit
    } cases[] = {
        {kRippleMove, {1, 4, 2, 3, 5}, 2},
        {kRippleCopy, {1, 2, 3, 4, 6, 7, 5}, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dialog.what);
        fixture_list({1, 2, 3, 4, 5});
        const auto before = timeline();
        ASSERT_NO_FATAL_FAILURE(ripple_range_2_3_after_4(c.dialog));
        key(DMK_STORE);
        pump();
        EXPECT_EQ(mode(), DLG_MODE_INIT);
        EXPECT_EQ(err_no(), 0) << err_text();
        EXPECT_EQ(order(), c.want);
        const auto after = timeline();
        // The moved or copied edits start where edit 4 ends.
        ASSERT_EQ(after.size(), c.want.size());
        int32_t end4 = 0;
        for (const auto &e : after)
            if (e[0] == 4)
                end4 = e[2];
        EXPECT_EQ(after[c.first_placed][1], end4);
        EXPECT_NE(after, before);
        lo_DeleteEditAll();
        dm_new_page_recall(13);
    }
    zek_init_set_edl_ripple_mod(init(), 0);
}

// A new page numbered 2, a number the list already holds: the list numbers
// the copies of 2 to 3 from 6, and the console ripples, moves, recalls and
// renumbers those copies, not edit 2 and what follows it.
TEST_F(LmDialog, CopyWhoseFirstNumberIsTakenFollowsTheCopies)
{
    const struct {
        const char *what;
        int ripple;
        Nums want;
    } cases[] = {
        {"no ripple", 0, {1, 2, 3, 4, 6, 7, 5}},
        {"ripple", 1, {1, 2, 3, 4, 6, 7, 5}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fixture_list({1, 2, 3, 4, 5});
        dm_set_editnum(dm(), 2);
        dm_get_new_page_dmdata()->editnum = 2;
        if (c.ripple) {
            ASSERT_NO_FATAL_FAILURE(ripple_range_2_3_after_4(kRippleCopy));
        } else {
            no_master();
            key(kCopy);
            enter_number("2");
            enter_number("3");
            enter_number("4");
            ASSERT_EQ(step(), DLG_STEP_LM_COPY_NO_RPL_EXEC);
        }
        key(DMK_STORE);
        pump();
        EXPECT_EQ(mode(), DLG_MODE_INIT);
        EXPECT_EQ(err_no(), 0) << err_text();
        EXPECT_EQ(order(), c.want);
        EXPECT_TRUE(recall_page());
        EXPECT_EQ(cur_num(), 6) << "the first copy recalled";
        lo_DeleteEditAll();
        dm_new_page_recall(13);
    }
    zek_init_set_edl_ripple_mod(init(), 0);
}

// APPEND EDIT moves a recalled edit on the recorder to start where the
// edit nearest before it ends: edit 3 (recorded from 25 seconds) to follow
// edit 1 (ending at 10 seconds); the list order stays.
TEST_F(LmDialog, AppendMovesTheEditToFollowTheOneBeforeIt)
{
    const int32_t at[] = {0, 40, 25};
    for (uint16_t n = 1; n <= 3; ++n) {
        lm_kit::make_cut(&work_, n, kT0 + at[n - 1] * kSec, 10 * kSec);
        ASSERT_EQ(lm_storeEdit(edl(), &work_, LM_EDITNO_LAST), 0) << "edit " << n;
    }
    master_reel();
    dm_get_new_page_dmdata()->editnum = 4;
    ASSERT_EQ(dm_recall_editnum(3, 0), 0);
    key(kAppend);
    ASSERT_EQ(mode(), DLG_MODE_LM_APP_EDIT) << err_text();
    EXPECT_EQ(step(), DLG_STEP_LM_APP_EDIT);
    EXPECT_EQ(func_row(), 163);
    EXPECT_EQ(edl_get_edit_num_data()->after, 1);
    EXPECT_EQ(edl_get_ripple_data()->rpl_start, 1);
    EXPECT_EQ(edl_get_ripple_data()->rpl_end, 3);
    const auto before = timeline();
    // STORE shows the progress and posts the work; the posted key runs it.
    keycode_dlgmod_lm_appedit(DMK_STORE);
    EXPECT_EQ(step(), DLG_STEP_LM_APP_EDIT_PROGRESS);
    EXPECT_EQ(timeline(), before);
    keycode_dlgmod_lm_appedit(DMK_INT_LM_EXEC);
    EXPECT_EQ(err_no(), 0) << err_text();
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    const auto after = timeline();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[2], (std::vector<int32_t>{3, kT0 + 10 * kSec, kT0 + 20 * kSec}));
    EXPECT_EQ(order(), (Nums{1, 2, 3}));
    EXPECT_TRUE(recall_page());
    EXPECT_EQ(cur_num(), 3);
}

} // namespace
