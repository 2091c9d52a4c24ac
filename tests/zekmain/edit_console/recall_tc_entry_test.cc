// The time typed at the timecode step of RECALL: two digits or the F/TC
// frame mode are a frame count, other entries HH:MM:SS:FF.
#include <gtest/gtest.h>

#include "tests/zekmain/support/store_kit.h"

namespace {

using store_kit::D;

struct TcEntryRow {
    const char *typed;
    bool ftc;
    int32_t field; // -1: refused with "ENTRY ERROR, INVALID TIME"
};

class RecallTcEntry : public D, public testing::WithParamInterface<TcEntryRow> {};

TEST_P(RecallTcEntry, TypedTime)
{
    const TcEntryRow &row = GetParam();
    fixture_list({1, 2});
    master_reel();
    key(DMK_RECAL);
    key(DMK_F2);
    ASSERT_EQ(step(), DLG_STEP_RCL_TC);
    dm_recall_set_rcl_tc_lgid(LOGID_R);
    pad_digits(row.typed);
    if (row.ftc)
        scrpad_set_ftc(pad(), 1);
    const int r = dm_recall_timecode_entry();
    if (row.field < 0) {
        EXPECT_EQ(r, -1);
        EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
        EXPECT_EQ(err_no(), DISP_ERROR_MSG_SCR_TC_ENTRY);
        return;
    }
    ASSERT_EQ(r, 0) << err_no();
    EXPECT_EQ(dm_recall_get_rcl_data()->tc.tcfield, row.field);
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, RecallTcEntry,
                         testing::Values(
                             // 45 frames, more than a second, not a frames field of 45.
                             TcEntryRow{"45", false, 90},
                             TcEntryRow{"10", false, 20},
                             // Three digits are HH:MM:SS:FF from the right: 1 s 20 f.
                             TcEntryRow{"120", false, 2 * 50},
                             // A frames field above the rate.
                             TcEntryRow{"145", false, -1},
                             TcEntryRow{"145", true, 2 * 145},
                             // 01:00:25:00 at thirty frames.
                             TcEntryRow{"01002500", false, 2 * 108750}));

} // namespace
