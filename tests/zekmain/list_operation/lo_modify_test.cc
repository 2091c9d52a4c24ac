// Modifications and job drivers of the list-operation layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zekmain/support/lo_kit.h"
#include "zekmain/disp/disp_scrl.h"

namespace {

using lo_kit::Lo;
using lo_kit::kSec;
using lo_kit::kT0;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// The tests share the list and helpers of the Lo fixture, and also global state such as
// g_loIntBackupTrigger. A test that checks the trigger more than once sets it back to 0 in
// between.
class LoModify : public Lo {};

TEST_F(LoModify, RenumberFollowsTheCurrentEdit)
{
    uint16_t cur = 2;
    EXPECT_EQ(lo_ModRenumber(1, 10, &cur), 0); // empty list
    EXPECT_EQ(cur, 2);
    EXPECT_EQ(g_loIntBackupTrigger, 0);
    edits({1, 2, 3});
    // The current number follows its edit, not its value: edit 2 is second in the list, the new
    // numbers start at 10, so it becomes 11.
    ASSERT_EQ(lo_ModRenumber(1, 10, &cur), 1);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{10, 11, 12}));
    EXPECT_EQ(cur, 11);
    EXPECT_EQ(g_loIntBackupTrigger, 1);
    // A current number outside the list becomes 0.
    cur = 500;
    ASSERT_EQ(lo_ModRenumber(10, 20, &cur), 1);
    EXPECT_EQ(cur, 0);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{20, 21, 22}));
}

TEST_F(LoModify, EditModeOfOneEditMarksNoBackup)
{
    edits({1, 2});
    // The stored cut is an insert of video (selector video 1, mode 1); the
    // DM bitmap with 1STEDIT gives video 0, audio 0, mode 3.
    ASSERT_EQ(lo_ModEditMode(1, 1u << DM_EDITMODE_VIDEO, 1u << DM_EDITMODE_1STEDIT), 1);
    EXPECT_EQ(lm_kit::basis(edl(), lm_kit::cell_of(edl(), 1)).editMode, 1u);
    // The neighbouring edit keeps the mode it was built with, which shows that the single-edit
    // call changes only its own edit.
    EXPECT_EQ(lm_kit::basis(edl(), lm_kit::cell_of(edl(), 2)).editMode, 4u);
    EXPECT_EQ(g_loIntBackupTrigger, 0);
    ASSERT_EQ(lo_ModEditModeRange(1, 2, 1u << DM_EDITMODE_VIDEO, 1u << DM_EDITMODE_ASSEMBLE), 1);
    EXPECT_EQ(lm_kit::basis(edl(), lm_kit::cell_of(edl(), 2)).editMode, 2u);
    EXPECT_EQ(g_loIntBackupTrigger, 1);
    // There is no edit 7, so the call reports 0.
    EXPECT_EQ(lo_ModEditMode(7, 0, 1), 0);
}

// Which modifications mark the internal EDL for backup and which ask for
// new scroll lines, each done on edits 1 and 2 of the master recorder reel.
struct MarkRow {
    // One row per modification. The lambdas capture nothing, which lets them convert to the plain
    // function pointer, so each must build its own arguments. backup expects a nonzero
    // g_loIntBackupTrigger, refresh expects msgset to be cleared to 0.
    const char *what;
    int (*run)();
    bool backup, refresh;
};

const MarkRow kMarkRows[] = {
    {"record mark of one edit", [] { return lo_ModRecMarkOn(1); }, false, true},
    {"record marks of a range", [] { return lo_ModRecMark(1, 2, 1); }, false, true},
    {"ripple",
     [] {
         const TCPOS in{kT0, TC_TYPE_30ND, {}}, out{kT0 + kSec, TC_TYPE_30ND, {}};
         const TCDUR dur{-kSec, TC_TYPE_30ND, {}};
         return lo_ModRipple(1, 2, "RL00", &in, &out, &dur);
     },
     false, false},
    {"renumber",
     [] {
         uint16_t cur = 1;
         return lo_ModRenumber(1, 10, &cur);
     },
     true, true},
    {"automatic renumber", [] { return lo_ModAutoRenumber(); }, false, false},
    {"reel name", [] { return lo_ModReelName(1, 2, "RL00", "MASTER"); }, true, true},
    {"edit mode of one edit",
     [] { return lo_ModEditMode(1, 1u << DM_EDITMODE_VIDEO, 1u << DM_EDITMODE_ASSEMBLE); }, false, true},
    {"edit mode of a range",
     [] { return lo_ModEditModeRange(1, 2, 1u << DM_EDITMODE_VIDEO, 1u << DM_EDITMODE_ASSEMBLE); }, true, true},
    {"timecode of a reel",
     [] {
         const TCPOS from{0, TC_TYPE_30ND, {}}, to{kSec, TC_TYPE_30ND, {}};
         return lo_ModTimeCode(1, 2, "RL00", &from, &to);
     },
     true, true},
    {"field flags", [] { return lo_ModFieldEdit(1, 2, "RL00", 3); }, true, true},
    {"temporary crosspoints", [] { return lo_ModTmpXpt(1, 2, "RL01", 0, 7, 9); }, true, true},
    {"frame control mode", [] { return lo_ModFrameCtrlMode(1, 2, "RL00", 1); }, true, true},
};

TEST_F(LoModify, BackupMarkAndScrollRefreshOfEachModification)
{
    DSP_SCRL_BUF *scrl = disp_dm_get_scrl_data();
    for (const MarkRow &r : kMarkRows) {
        SCOPED_TRACE(r.what);
        // The list is rebuilt for each row, since a row such as renumber would otherwise leave
        // edits 1 and 2 missing for the next.
        lm_initEditList(list_.buf.data(), list_.buf.size());
        edits({1, 2});
        // Both flags are preset after the edits are built, so that building them cannot influence
        // the result. msgset starts at 1 because a refresh shows as 0.
        g_loIntBackupTrigger = 0;
        scrl->msgset = 1;
        ASSERT_EQ(r.run(), 1);
        EXPECT_EQ(g_loIntBackupTrigger != 0, r.backup);
        EXPECT_EQ(scrl->msgset == 0, r.refresh);
    }
    // A refused modification marks nothing and keeps the scroll lines.
    g_loIntBackupTrigger = 0;
    scrl->msgset = 1;
    EXPECT_EQ(lo_ModReelName(1, 7, "RL00", "MASTER"), 0);
    EXPECT_EQ(lo_ModRecMark(7, 8, 1), 0);
    EXPECT_EQ(g_loIntBackupTrigger, 0);
    EXPECT_EQ(scrl->msgset, 1);
}

TEST_F(LoModify, TimecodeOffsetOfTwelveHoursIsCarriedOut)
{
    edits({1, 2});
    const int32_t half = tcinfo[TC_TYPE_30ND].tc12h, day = tcinfo[TC_TYPE_30ND].tc24h;
    const TCPOS old_tc{0, TC_TYPE_30ND, {}};
    const TCPOS new_tc{half, TC_TYPE_30ND, {}};
    const TCPOS back_tc{half, TC_TYPE_30ND, {}};
    const TCPOS one{kSec, TC_TYPE_30ND, {}};
    struct Row {
        const char *what;
        const TCPOS *from, *to;
        // Twelve hours later and twelve hours earlier share one expected value, as -12 h and +12 h
        // meet at the same point of a 24-hour wheel.
        int32_t shift; // of the recorder points, on the 24-hour wheel
    } rows[] = {
        {"twelve hours later", &old_tc, &new_tc, half},
        {"twelve hours earlier", &back_tc, &old_tc, half},
        {"one second", &old_tc, &one, kSec},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        g_loIntBackupTrigger = 0;
        // The rows work on the same list and their shifts add up, so the starting points are read
        // again each time.
        const int32_t before = lm_kit::basis(edl(), lm_kit::cell_of(edl(), 1)).inpoint;
        const int32_t before2 = lm_kit::basis(edl(), lm_kit::cell_of(edl(), 2)).outpoint;
        ASSERT_EQ(lo_ModTimeCode(1, 2, "RL00", r.from, r.to), 1);
        EXPECT_EQ(g_loIntBackupTrigger, 1);
        const int32_t after = lm_kit::basis(edl(), lm_kit::cell_of(edl(), 1)).inpoint;
        const int32_t after2 = lm_kit::basis(edl(), lm_kit::cell_of(edl(), 2)).outpoint;
        // The remainder of a negative difference is negative in C++. Adding a day and taking the
        // remainder again brings it into 0 to day - 1: -12 h becomes +12 h.
        EXPECT_EQ(((after - before) % day + day) % day, r.shift);
        EXPECT_EQ(((after2 - before2) % day + day) % day, r.shift);
    }
    // Another reel's edits keep their times.
    const int32_t kept = lm_kit::basis(edl(), lm_kit::cell_of(edl(), 1)).inpoint;
    // The call still succeeds with 1 for the other reel, so the return value alone does not tell
    // that the recorder points moved.
    EXPECT_EQ(lo_ModTimeCode(1, 2, "RL01", &old_tc, &new_tc), 1);
    EXPECT_EQ(lm_kit::basis(edl(), lm_kit::cell_of(edl(), 1)).inpoint, kept);
}

TEST_F(LoModify, ReelNameAndSort)
{
    edits({3, 1, 2});
    // The range from 3 to 2 is accepted although 3 is the larger number, as the list was built in
    // the order 3, 1, 2.
    EXPECT_EQ(lo_ModReelName(3, 2, "RL00", "MASTER"), 1);
    EXPECT_EQ(g_loIntBackupTrigger, 1);
    g_loIntBackupTrigger = 0;
    ASSERT_EQ(lo_ModSortEditNumber(), 1);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_EQ(g_loIntBackupTrigger, 1);
}

TEST_F(LoModify, SortOfAnEmptyListFails)
{
    EXPECT_EQ(lo_ModSortEditNumber(), 0);
    EXPECT_EQ(g_loIntBackupTrigger, 0);
}

TEST_F(LoModify, RefusalsArePrinted)
{
    edits({1, 2});
    CaptureStderr();
    // Refusal is reported differently by the two groups: the modifications return 0, the job
    // starters return -1. Both print their arguments to stderr.
    EXPECT_EQ(lo_ModTmpXpt(7, 8, "RL01", 0, 1, 2), 0);
    EXPECT_EQ(lo_ModFrameCtrlMode(7, 8, "RL01", 1), 0);
    EXPECT_EQ(lo_ModInitSeparateCleanUp(7, 9), -1);
    EXPECT_EQ(lo_ModInitOverlapCleanUp(7, 9), -1);
    const std::string err = GetCapturedStderr();
    EXPECT_NE(err.find("[lo_ModTmpXpt]:ret="), std::string::npos) << err;
    EXPECT_NE(err.find("(p1=7/p2=8/p3=RL01/p4=0/p5=1/p6=2)\n"), std::string::npos) << err;
    EXPECT_NE(err.find("[lo_ModFrameCtrlMode]:ret="), std::string::npos) << err;
    EXPECT_NE(err.find("(p1=7/p2=8/p3=RL01/p4=1)\n"), std::string::npos) << err;
    EXPECT_NE(err.find("[lo_ModInitSeparateCleanUp]:errno = "), std::string::npos) << err;
    EXPECT_NE(err.find(" (p1 = 7, p2 = 9)\n"), std::string::npos) << err;
    EXPECT_NE(err.find("[lo_ModInitOverlapCleanUp]:errno = "), std::string::npos) << err;
    EXPECT_EQ(g_loIntBackupTrigger, 0);
}

TEST_F(LoModify, JoinStepsUntilFinished)
{
    zek_auxsetup_set_reel_name(aux(), "RL00", 0);
    edits({1, 2, 3, 4});
    // Success is 0 here, whereas lo_ModInitCleanUp returns 1 for it.
    ASSERT_EQ(lo_ModInitJoinCleanUp(1, 4), 0);
    uint32_t total = 0, finished = 0;
    lo_ModStatJoinCleanUp(&total, &finished);
    ASSERT_GT(total, 0u);
    // r starts at 1 to enter the loop. A step returns 1 while work remains, 0 when the job is
    // finished and -1 on failure with the reason in code. The limit of 100 keeps a job that never
    // finishes from hanging the test.
    int code = 0, r = 1, steps = 0;
    uint16_t first = 0, last = 0;
    while (r == 1 && steps < 100) {
        r = lo_ModStepJoinCleanUp(&code, &first, &last);
        lo_ModStatJoinCleanUp(&total, &finished);
        if (r == 1) {
            // A step that asks for another call must not have reached the total yet; the two
            // counts meet only with the final 0.
            EXPECT_LT(finished, total);
        }
        steps++;
    }
    ASSERT_EQ(r, 0) << "code " << code;
    EXPECT_EQ(finished, total);
    // The finishing step hands out the edit range held in the shared job data.
    EXPECT_EQ(first, lo_get_adv_clnup_data()->startNum);
    EXPECT_EQ(last, lo_get_adv_clnup_data()->endNum);
    // The drivers neither mark nor refresh; the console does when the job ends.
    EXPECT_EQ(g_loIntBackupTrigger, 0);
}

TEST_F(LoModify, JoinStepFailureHandsBackTheCode)
{
    zek_auxsetup_set_reel_name(aux(), "RL00", 0);
    edits({1, 2, 3, 4});
    ASSERT_EQ(lo_ModInitJoinCleanUp(1, 4), 0);
    // The list is emptied under the running job.
    lm_initEditList(list_.buf.data(), list_.buf.size());
    lm_info_advcleanup *job = lo_get_adv_clnup_data();
    // The counts are set by hand so that the job still has work open, 1 of 3 done, when the step
    // meets the empty list.
    job->totalCount = 3;
    job->finishCount = 1;
    int code = 0;
    uint16_t first = 0, last = 0;
    CaptureStderr();
    EXPECT_EQ(lo_ModStepJoinCleanUp(&code, &first, &last), -1);
    const std::string err = GetCapturedStderr();
    EXPECT_LT(code, 0);
    EXPECT_NE(err.find("[lo_ModStepJoinCleanUp]:errno = " + std::to_string(code)), std::string::npos) << err;
    // A failed step leaves the caller's first number at 0.
    EXPECT_EQ(first, 0);
}

TEST_F(LoModify, CleanUpDriver)
{
    zek_auxsetup_set_reel_name(aux(), "RL00", 0);
    edits({1, 2, 3});
    ASSERT_EQ(lo_ModInitCleanUp(1, 3), 1);
    uint32_t total = 0, finished = 0;
    lo_ModStatCleanUp(&total, &finished);
    int code = 0, steps = 0;
    while (lo_ModStepCleanUp(&code) == 1 && steps < 50) {
        lo_ModStatCleanUp(&total, &finished);
        // Progress is checked besides the step result, so the loop also ends once the counts meet.
        if (finished >= total)
            break;
        steps++;
    }
    // Shows that the loop ended by itself and not through the step limit.
    EXPECT_LT(steps, 50);
    // The status call also returns the finished count that it stores through its second pointer.
    EXPECT_EQ(lo_ModStatOverlapCleanUp(&total, &finished), static_cast<int>(finished));
}

TEST_F(LoModify, AutoRenumberAndField)
{
    edits({5, 3, 9});
    EXPECT_EQ(lo_ModAutoRenumber(), 1);
    EXPECT_EQ(g_loIntBackupTrigger, 0);
    // The automatic renumber may have replaced 5, 3 and 9, so the range is asked from the list
    // instead of being written as fixed numbers. The trigger was still 0 before this call, so the
    // mark comes from the field edit.
    EXPECT_EQ(lo_ModFieldEdit(lo_GetEditNumberTop(), lo_GetEditNumberEnd(), "RL00", 3), 1);
    EXPECT_EQ(g_loIntBackupTrigger, 1);
}

} // namespace
