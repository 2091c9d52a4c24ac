// Recalling, deleting, moving and copying edits through the list-operation layer.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/zekmain/support/lo_kit.h"

namespace {

using lo_kit::Lo;
using lo_kit::kSec;
using lo_kit::kT0;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Fixture for the recall tests: from_ is the DM a search starts from and out_ receives the
// recalled edit.
class LoRecall : public Lo {
protected:
    // A DM that is the recalled edit n (or a new edit when n is 0).
    DM_DATA *from(uint16_t n)
    {
        dm_init_dmdata(&from_);
        // The recall tag, not the number, marks the DM as a recalled edit; a new edit carries 99
        // with no tag.
        from_.editnum = n == 0 ? 99 : n;
        from_.edittag = n == 0 ? 0u : static_cast<uint32_t>(DM_EDITTAG_RECALL);
        return &from_;
    }
    // Stores edit n playing reel `reel` on the A roll.
    void reel_edit(uint16_t n, const char *reel)
    {
        // The start follows from the number of edits already stored, 20 seconds for each, so
        // appended edits do not overlap on the recorder: the fourth starts at kT0 + 60 seconds.
        lm_kit::make_cut(&work_, n, kT0 + static_cast<int32_t>(head()->listLen) * 20 * kSec);
        std::snprintf(work_.bkg.aroll.reel, sizeof(work_.bkg.aroll.reel), "%s", reel);
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_EQ(lm_storeEdit(edl(), &work_, LM_EDITNO_LAST), 0);
    }
    DM_DATA from_{};
    DM_DATA out_{};
};

// The two recalls report success in opposite ways: lo_RecallEditNumber returns 0 when it worked
// and -1 when the edit is absent, lo_RecallPosition returns 1 when it worked and 0 for a position
// outside the list.
TEST_F(LoRecall, ByNumberAndPosition)
{
    edits({4, 8});
    ASSERT_EQ(lo_RecallEditNumber(8, &out_), 0);
    EXPECT_EQ(out_.editnum, 8);
    EXPECT_EQ(lo_RecallEditNumber(5, &out_), -1);
    DC_DATA d{};
    EXPECT_EQ(lo_RecallPosition(0, &d), 1);
    EXPECT_EQ(d.edt_num, 4u);
    EXPECT_EQ(lo_RecallPosition(2, &d), 0);
    EXPECT_EQ(lo_RecallPosition(-1, &d), 0);
}

struct OffsetRow {
    uint16_t recalled; // 0: a new edit
    int offset;
    int want;
    uint16_t got;      // edit number recalled when want is 0
};

// A new edit counts as standing behind the last one, so -1 reaches edit 3 and +1 finds nothing.
// Running off the front gives 1 and off the back 2, but stepping back in an empty list gives -1,
// as does a recalled edit that is no longer stored.
TEST_F(LoRecall, Offset)
{
    EXPECT_EQ(lo_RecallOffset(from(0), -1, &out_), -1); // empty list
    EXPECT_EQ(lo_RecallOffset(from(0), 1, &out_), 2);
    edits({1, 2, 3});
    const OffsetRow rows[] = {
        {0, 1, 2, 0},  // a new edit has nothing after it
        {0, -1, 0, 3}, // a new edit: the last edit
        {1, -1, 1, 0}, // already at the first edit
        {3, 1, 2, 0},  // already at the last edit
        {2, 1, 0, 3},
        {2, -1, 0, 1},
        {7, 1, -1, 0}, // the recalled edit is gone
    };
    for (const OffsetRow &r : rows) {
        // Clearing the number keeps the result of the row before from passing as the result of
        // this one.
        out_.editnum = 0;
        EXPECT_EQ(lo_RecallOffset(from(r.recalled), r.offset, &out_), r.want) << r.recalled << " " << r.offset;
        if (r.want == 0) {
            EXPECT_EQ(out_.editnum, r.got);
        }
    }
}

// The search goes backwards, starting with the edit in front of the recalled one. From edit 3 it
// passes edit 2 (RL01) and stops at edit 1; from edit 1 it goes on at edit 4 and stops at 3.
TEST_F(LoRecall, ReelNameWrapsRecorderReelDoesNot)
{
    reel_edit(1, "RL05");
    reel_edit(2, "RL01");
    reel_edit(3, "RL05");
    reel_edit(4, "RL01");
    // From the first edit: wraps to the last and finds the latest use.
    ASSERT_EQ(lo_RecallReelName(from(1), "RL05", &out_), 0);
    EXPECT_EQ(out_.editnum, 3);
    // From edit 4 backwards.
    ASSERT_EQ(lo_RecallReelName(from(4), "RL05", &out_), 0);
    EXPECT_EQ(out_.editnum, 3);
    ASSERT_EQ(lo_RecallReelName(from(3), "RL05", &out_), 0);
    EXPECT_EQ(out_.editnum, 1);
    // A new edit starts at the last edit.
    ASSERT_EQ(lo_RecallReelName(from(0), "RL01", &out_), 0);
    EXPECT_EQ(out_.editnum, 4);
    EXPECT_EQ(lo_RecallReelName(from(2), "NOREEL", &out_), -1);
    // Recorder reel: no wrap.
    EXPECT_EQ(lo_RecallRecReelName(from(1), "RL00", &out_), -1);
    ASSERT_EQ(lo_RecallRecReelName(from(3), "RL00", &out_), 0);
    EXPECT_EQ(out_.editnum, 2);
}

// This search goes by editnum alone and ignores the recall tag, unlike lo_RecallOffset. It runs
// towards the front without wrapping; edit 2 covers seconds 20 to 30 and so holds the time at 25.
TEST_F(LoRecall, RecorderTimecodeStartsBeforeTheDmsNumber)
{
    edits({1, 2, 3});
    const TCPOS t{kT0 + 25 * kSec, TC_TYPE_30ND, {}}; // inside edit 2
    // A DM numbered 3 (not marked recalled) starts before edit 3.
    DM_DATA *d = from(0);
    d->editnum = 3;
    ASSERT_EQ(lo_RecallRecTimeCode(d, "RL00", &t, &out_), 0);
    EXPECT_EQ(out_.editnum, 2);
    // Numbered 2: starts before edit 2, edit 1 does not hold the time.
    d->editnum = 2;
    EXPECT_EQ(lo_RecallRecTimeCode(d, "RL00", &t, &out_), -1);
    // Numbered 1, the first edit: -1.
    d->editnum = 1;
    EXPECT_EQ(lo_RecallRecTimeCode(d, "RL00", &t, &out_), -1);
    // Not in the list: from the last edit.
    d->editnum = 50;
    ASSERT_EQ(lo_RecallRecTimeCode(d, "RL00", &t, &out_), 0);
    EXPECT_EQ(out_.editnum, 2);
}

TEST_F(LoRecall, DeleteRange)
{
    edits({5, 6, 7, 8});
    // The filler differs from any expected result, so a 0 in next must have been written by the
    // call.
    uint16_t next = 0xAAAA;
    // On success next is the number of the edit that followed the deleted range, here 8, or 0 when
    // the range reached the end of the list.
    ASSERT_EQ(lo_DeleteEditNumber(5, 7, &next), 1);
    EXPECT_EQ(next, 8);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{8}));
    EXPECT_EQ(g_loIntBackupTrigger, 1);
    // The layer sets the mark and does not clear it here, so it is reset before the next step that
    // looks at it.
    g_loIntBackupTrigger = 0;
    edits({9});
    next = 0xAAAA;
    ASSERT_EQ(lo_DeleteEditNumber(8, 9, &next), 1);
    EXPECT_EQ(next, 0);
    EXPECT_EQ(lo_get_edt_cnt(), 0);
    // The last edit absent: refused.
    g_loIntBackupTrigger = 0;
    edits({1});
    EXPECT_EQ(lo_DeleteEditNumber(1, 5, &next), 0);
    EXPECT_EQ(g_loIntBackupTrigger, 0);
}

// Deleting from an empty list returns 0 and success returns 1. EDLsize is the capacity, not the
// fill, so it has to survive for the list to be used again.
TEST_F(LoRecall, DeleteAll)
{
    EXPECT_EQ(lo_DeleteEditAll(), 0);
    edits({1, 2, 3});
    const uint32_t size = head()->EDLsize;
    ASSERT_EQ(lo_DeleteEditAll(), 1);
    EXPECT_EQ(lo_get_edt_cnt(), 0);
    EXPECT_EQ(head()->EDLsize, size);
    EXPECT_EQ(g_loIntBackupTrigger, 1);
}

TEST_F(LoRecall, MoveCopyAppend)
{
    edits({1, 2, 3});
    // The edits 1..1 go behind edit 3 and keep their number.
    ASSERT_EQ(lo_MoveEdit(1, 1, 3), 0);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{2, 3, 1}));
    EXPECT_EQ(g_loIntBackupTrigger, 1);
    g_loIntBackupTrigger = 0;
    EXPECT_EQ(lo_MoveEdit(7, 8, 3), -1);
    EXPECT_EQ(g_loIntBackupTrigger, 0);
    // Copies of 2..3 go behind edit 1 and are numbered upwards from 10, while the originals stay
    // in place. Only calls that change the list set the backup mark.
    ASSERT_EQ(lo_CopyRegEdit(2, 3, 1, 10), 0);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{2, 3, 1, 10, 11}));
    EXPECT_EQ(g_loIntBackupTrigger, 1);
    g_loIntBackupTrigger = 0;
    EXPECT_EQ(lo_AppendEdit(77, 78, 79, 80), -1);
    EXPECT_EQ(g_loIntBackupTrigger, 0);
}

// The return value is the number of rows filled, which may be less than the five asked for.
// Forwards from position 0 the last edit lands in rows[2], backwards from position 2 it lands in
// rows[0]; a start past the end fills none.
TEST_F(LoRecall, ScrollRows)
{
    edits({1, 2, 3});
    auto rows = std::make_unique<SCRL_DATA[]>(5);
    EXPECT_EQ(lo_RclScrlDataPos(0, 5, 1, rows.get()), 3);
    EXPECT_EQ(rows[2].edt_num, 3);
    EXPECT_EQ(lo_RclScrlDataPosRev(2, 5, 1, rows.get()), 3);
    EXPECT_EQ(rows[0].edt_num, 3);
    EXPECT_EQ(lo_RclScrlDataNum(2, 5, 1, rows.get()), 2);
    EXPECT_EQ(lo_RclScrlDataPos(9, 5, 1, rows.get()), 0);
}

TEST_F(LoRecall, GapListAndReelSummary)
{
    zek_auxsetup_set_reel_name(aux(), "RL00", 0);
    edits({1, 2, 3});
    auto gap = std::make_unique<lm_gap_list>();
    ASSERT_EQ(lo_GapList_init(gap.get(), 0xFFFFFFFF), 0);
    EXPECT_EQ(gap->startEdit, 1);
    EXPECT_EQ(gap->endEdit, 3);
    EXPECT_STREQ(gap->p_recorderReelName, "RL00");
    int code = 0, r = 2, steps = 0;
    // A step returns 2 while work remains and 1 when the list is complete. The limit of 100 turns
    // a job that never ends into a failed check instead of a hang.
    while (r == 2 && steps++ < 100)
        r = lo_GapList_step(gap.get(), &code);
    EXPECT_EQ(r, 1) << code;
    // With a start time of -1 the printout has to say UNDEFINED instead of showing a timecode.
    TCPOS none{-1, TC_TYPE_30ND, {}};
    zek_init_set_show_start_time(init(), &none);
    FILE *fp = std::tmpfile();
    ASSERT_NE(fp, nullptr);
    EXPECT_EQ(lo_GapList_print(fp, gap.get()), 0);
    // A stream must be repositioned between writing and reading, and the text is wanted from its
    // beginning.
    std::rewind(fp);
    std::string text(4096, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), fp));
    std::fclose(fp);
    EXPECT_NE(text.find("UNDEFINED"), std::string::npos) << text;

    auto db = std::make_unique<REEL_SUMMARY_DB>();
    ASSERT_EQ(lo_ReelSummary(1, 3, db.get()), 0);
    EXPECT_GT(db->total, 0);
}

// The list in memory is TC_TYPE_30ND, so the image of the same type gives 1 and the 25 frame image
// gives 0.
TEST_F(LoRecall, MergePreCheckComparesTimecodeTypes)
{
    edits({1});
    const std::string p25 = data_path("e25.img"), p30 = data_path("e30.img");
    for (const auto &[path, type] : {std::pair{p25, TC_TYPE_25}, std::pair{p30, TC_TYPE_30ND}}) {
        lm_kit::List other(16);
        lm_kit::make_cut(&work_, 1, kT0, 10 * kSec, type);
        ASSERT_EQ(lm_storeEdit(other.l, &work_, LM_EDITNO_LAST), 0);
        FILE *fp = std::fopen(path.c_str(), "wb");
        ASSERT_NE(fp, nullptr);
        ASSERT_EQ(lm_saveEDLImage(other.l, fp), 0);
        std::fclose(fp);
    }
    EXPECT_EQ(lo_MergePreChk(p25.c_str()), 0);
    EXPECT_EQ(lo_MergePreChk(p30.c_str()), 1);
    CaptureStderr();
    // A path that cannot be opened also returns 0, like a type clash; only the message on stderr
    // tells them apart.
    EXPECT_EQ(lo_MergePreChk(data_path("missing.img").c_str()), 0);
    const std::string err = GetCapturedStderr();
    EXPECT_NE(err.find("lo_MergePreChk: fopen() error("), std::string::npos) << err;
}


TEST_F(LoRecall, TimecodeWrapsOnce)
{
    // Every edit plays RL01 from field 1000 for ten seconds.
    edits({1, 2, 3});
    const TCPOS t{1200, TC_TYPE_30ND, {}};
    // The time 1200 lies inside all three edits, so the starting point alone decides: from edit 3
    // the one in front is 2, from edit 1 the search wraps to 3.
    ASSERT_EQ(lo_RecallTimeCode(from(3), "RL01", &t, &out_), 0);
    EXPECT_EQ(out_.editnum, 2);
    ASSERT_EQ(lo_RecallTimeCode(from(1), "RL01", &t, &out_), 0);
    EXPECT_EQ(out_.editnum, 3);
    ASSERT_EQ(lo_RecallTimeCode(from(0), "RL01", &t, &out_), 0);
    EXPECT_EQ(out_.editnum, 3);
    // No edit holds this time, so the search has to end with -1 after going round once instead of
    // circling.
    const TCPOS far{900000, TC_TYPE_30ND, {}};
    EXPECT_EQ(lo_RecallTimeCode(from(2), "RL01", &far, &out_), -1);
    EXPECT_EQ(lo_GetEditNumTcRev("RL01", &t), 3);
    EXPECT_EQ(lo_GetEditNumTcRev("RL01", &far), 0xFFFF);
}

// The failure shows up in three places: the return value, the code, which starts at 0 so that -1
// must have been written, and a line on stderr naming the call that failed.
TEST_F(LoRecall, JobDriverFailuresArePrinted)
{
    int code = 0;
    CaptureStderr();
    EXPECT_EQ(lo_QuickTrace_init(nullptr, nullptr, 0, &code), -1);
    EXPECT_EQ(code, -1);
    const std::string err = GetCapturedStderr();
    EXPECT_NE(err.find("[lo_QuickTrace_init]:lm_initQuickTrace ret=-1\n"), std::string::npos) << err;
}

} // namespace
