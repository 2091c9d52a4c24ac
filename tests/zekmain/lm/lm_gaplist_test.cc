// Gap list and its report.
#include <memory>
#include <string>
#include <vector>

#include "tests/zekmain/support/lm_d_kit.h"
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/lm/lm_jobs.h"

namespace {

using lm_d_kit::hmsf;
using lm_d_kit::kMin;

// One cut to put into the test list. The out point is exclusive: build() turns out minus in into
// the length, so 10:00 to 10:01 is a cut of one minute.
struct Edit {
    uint16_t no;
    const char *reel;
    int32_t in, out;
};

// The default range 0 to 10000 encloses the edit numbers the tests use, so a request selects the
// whole list unless a test narrows it. The reel name is kept as a pointer and must outlive the
// returned object; the tests pass string literals. The struct comes value-initialized from
// make_unique, so tests that skip the init set just the members they need.
std::unique_ptr<lm_gap_list> new_gap(const char *reel, uint32_t mode, uint16_t start = 0, uint16_t end = 10000) {
    auto g = std::make_unique<lm_gap_list>();
    g->startEdit = start;
    g->endEdit = end;
    g->p_recorderReelName = reel;
    g->editMode = mode;
    return g;
}

// Init and steps to the end; answers the last result (init's on failure).
int run_gap(lm_edit_data *l, lm_gap_list *g) {
    // A failed init must end the run here, because stepping is only meaningful on a table that
    // init has filled.
    int r = lm_initGapList(l, g);
    if (r != 0) return r;
    // The guard turns a job that makes no progress into a test failure instead of a hang. At least
    // one step is made even when init found no matching edit, so a step on an empty table has to
    // answer 0 and leave the counters level.
    for (int guard = 0; guard < 20000; guard++) {
        r = lm_stepGapList(l, g);
        if (r != 0 || g->curEditNum >= g->numsOfEdits) return r;
    }
    // The last step answered 0 here, which a caller could take for success; the recorded failure
    // is what makes the test fail.
    ADD_FAILURE() << "gap list does not end";
    return r;
}

// Edits are appended in the order of the vector, not by time. That lets a row place a later time
// first and check that the job sorts by itself.
void build(lm_kit::List &list, const std::vector<Edit> &edits) {
    for (const Edit &e : edits) lm_d_kit::add_cut(list, e.no, e.reel, e.in, e.out - e.in);
}

// One expected entry of the finished table: the numbers of the edits that supply its start and its
// end, then the joined time range. Head and tail differ when two or more edits were merged, and
// head may be the higher number, as in 2, 1 for an overlap that extends the start.
struct Stretch {
    uint16_t head, tail;
    int32_t in, out;
};

// The size assertion guards the indexing below, but it leaves only this helper; the calling test
// runs on. Entries are compared in table order, so the time order is checked too. Only tcfield is
// compared, not the other members of a timecode.
void expect_stretches(const lm_gap_list &g, const std::vector<Stretch> &want) {
    ASSERT_EQ(g.linkTotalNum, want.size());
    for (size_t i = 0; i < want.size(); i++) {
        EXPECT_EQ(g.gap[i].headOfEditNum, want[i].head) << i;
        EXPECT_EQ(g.gap[i].tailOfEditNum, want[i].tail) << i;
        EXPECT_EQ(g.gap[i].inpoint.tcfield, want[i].in) << i;
        EXPECT_EQ(g.gap[i].outpoint.tcfield, want[i].out) << i;
    }
}

// ------------------------------------------------------ whole jobs on lists

struct JobCase {
    // The row name becomes part of the test name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char *name;
    std::vector<Edit> edits;
    uint32_t mode;
    // What the last step answers. A value other than 0 does not mean an empty result: the row with
    // -39 still expects a complete stretch.
    int result;
    std::vector<Stretch> stretches;
};

class GapList_Job : public ::testing::TestWithParam<JobCase> {};

TEST_P(GapList_Job, Stretches) {
    const JobCase &c = GetParam();
    lm_kit::List list(64);
    build(list, c.edits);
    auto g = new_gap("RL00", c.mode);
    EXPECT_EQ(run_gap(list, g.get()), c.result);
    // Checked apart from the result, because a job that ends with -39 must also have consumed its
    // entries.
    EXPECT_EQ(g->curEditNum, g->numsOfEdits);
    expect_stretches(*g, c.stretches);
}

// Touching or overlapping edits join, and the order follows the shorter way round the clock. In
// Midnight, 23:50 is 20 minutes before 0:10 but 23 hours 40 minutes after it, so edit 2 comes
// first. In OverlapStartExtends, edit 2 (10:00 to 10:05) supplies the start and edit 1 (10:04 to
// 10:08) the end, which gives head 2, tail 1 and 10:00 to 10:08.
const JobCase kJobs[] = {
    {"BackToBack",
     {{1, "RL00", hmsf(10, 0), hmsf(10, 1)}, {2, "RL00", hmsf(10, 1), hmsf(10, 2)}, {3, "RL00", hmsf(10, 2), hmsf(10, 3)}},
     4, 0, {{1, 3, hmsf(10, 0), hmsf(10, 3)}}},
    {"TwoApart", {{1, "RL00", hmsf(10, 0), hmsf(10, 1)}, {2, "RL00", hmsf(10, 2), hmsf(10, 3)}}, 4, 0,
     {{1, 1, hmsf(10, 0), hmsf(10, 1)}, {2, 2, hmsf(10, 2), hmsf(10, 3)}}},
    {"InsideDisappears", {{1, "RL00", hmsf(10, 0), hmsf(10, 5)}, {2, "RL00", hmsf(10, 1), hmsf(10, 2)}}, 4, 0,
     {{1, 1, hmsf(10, 0), hmsf(10, 5)}}},
    {"OverlapEndExtends", {{1, "RL00", hmsf(10, 0), hmsf(10, 5)}, {2, "RL00", hmsf(10, 4), hmsf(10, 8)}}, 4, 0,
     {{1, 2, hmsf(10, 0), hmsf(10, 8)}}},
    {"OverlapStartExtends", {{1, "RL00", hmsf(10, 4), hmsf(10, 8)}, {2, "RL00", hmsf(10, 0), hmsf(10, 5)}}, 4, 0,
     {{2, 1, hmsf(10, 0), hmsf(10, 8)}}},
    {"CompCoversDest", {{1, "RL00", hmsf(10, 2), hmsf(10, 3)}, {2, "RL00", hmsf(10, 0), hmsf(10, 5)}}, 4, 0,
     {{2, 2, hmsf(10, 0), hmsf(10, 5)}}},
    {"Midnight", {{1, "RL00", hmsf(0, 10), hmsf(0, 20)}, {2, "RL00", hmsf(23, 50), hmsf(23, 55)}}, 4, 0,
     {{2, 2, hmsf(23, 50), hmsf(23, 55)}, {1, 1, hmsf(0, 10), hmsf(0, 20)}}},
    {"Single", {{1, "RL00", hmsf(10, 0), hmsf(10, 1)}}, 4, 0, {{1, 1, hmsf(10, 0), hmsf(10, 1)}}},
    {"OtherReelOnly", {{1, "RL09", hmsf(10, 0), hmsf(10, 1)}}, 4, 0, {}},
    {"OtherReelSkipped",
     {{1, "RL00", hmsf(10, 0), hmsf(10, 1)}, {2, "RL09", hmsf(10, 1), hmsf(10, 2)}, {3, "RL00", hmsf(10, 3), hmsf(10, 4)}},
     4, 0, {{1, 1, hmsf(10, 0), hmsf(10, 1)}, {3, 3, hmsf(10, 3), hmsf(10, 4)}}},
    {"TimeOrder",
     {{1, "RL00", hmsf(10, 6), hmsf(10, 7)}, {2, "RL00", hmsf(10, 0), hmsf(10, 1)}, {3, "RL00", hmsf(10, 3), hmsf(10, 4)}},
     4, 0,
     {{2, 2, hmsf(10, 0), hmsf(10, 1)}, {3, 3, hmsf(10, 3), hmsf(10, 4)}, {1, 1, hmsf(10, 6), hmsf(10, 7)}}},
    // 13 hours from the first in point: the finish ends the job with -39 and
    // keeps the ordered result.
    {"TwelveHours", {{1, "RL00", hmsf(0, 0), hmsf(6, 0)}, {2, "RL00", hmsf(5, 0), hmsf(13, 0)}}, 4, -39,
     {{1, 2, hmsf(0, 0), hmsf(13, 0)}}},
    // Audio-only edits take part for an audio request, video-only ones not.
    {"ChannelMismatch", {{1, "RL00", hmsf(10, 0), hmsf(10, 1)}}, 0x8, 0, {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, GapList_Job, ::testing::ValuesIn(kJobs),
                         [](const auto &i) { return std::string(i.param.name); });

// ----------------------------------------- the status table, entry by entry

struct StatusCase {
    // One pair of entries and the outcome of comparing them. Dest is loaded into entry 0 and comp
    // into entry 1, although the rows name comp's points first.
    const char *name;
    int32_t ci, co, di, dout;  // comp and dest
    int result;
    // Entry 0 after the job; entry 1 empty when absorbed.
    uint16_t head, tail;
    int32_t in, out;
    uint16_t links;
};

class GapList_Status : public ::testing::TestWithParam<StatusCase> {};

TEST_P(GapList_Status, MergeOfTwoEntries) {
    const StatusCase &c = GetParam();
    // The list stays empty because init is skipped: the two entries are written straight into the
    // table and the steps work on those.
    lm_kit::List list(8);
    auto g = new_gap("RL00", 4);
    g->numsOfEdits = 2;
    // Edit number 1 marks dest and 2 marks comp, so head and tail in the result show which of the
    // two supplied each end.
    g->gap[0] = {1, 1, {c.di, 1, {}}, {c.dout, 1, {}}};
    g->gap[1] = {2, 2, {c.ci, 1, {}}, {c.co, 1, {}}};
    int r = lm_stepGapList(list, g.get());
    // A pair may need one step or two, depending on whether the first one absorbs an entry. The
    // second call is left out after an error so that the code in r is not overwritten.
    if (r == 0 && g->curEditNum < 2) r = lm_stepGapList(list, g.get());
    EXPECT_EQ(r, c.result);
    EXPECT_EQ(g->curEditNum, 2);
    EXPECT_EQ(g->linkTotalNum, c.links);
    EXPECT_EQ(g->gap[0].headOfEditNum, c.head);
    EXPECT_EQ(g->gap[0].tailOfEditNum, c.tail);
    EXPECT_EQ(g->gap[0].inpoint.tcfield, c.in);
    EXPECT_EQ(g->gap[0].outpoint.tcfield, c.out);
    // An absorbed entry must be emptied, and head number 0 shows that. With two links left, entry
    // 1 is still in use and is not looked at.
    if (c.links == 1) {
        EXPECT_EQ(g->gap[1].headOfEditNum, 0);
    }
}

// Four points one minute apart. Two ranges built from them can touch, overlap, enclose each other
// or stay apart, which covers the relations in the table below.
const int32_t A = hmsf(10, 0), B = hmsf(10, 1), C = hmsf(10, 2), D = hmsf(10, 3);
// In the two-digit codes the low digit tells where comp starts and the high digit where it ends,
// relative to dest: A before it, 8 at its start, 9 inside, 1 at its end, 5 after it. Row 0x9A has
// comp 10:00 to 10:02 and dest 10:01 to 10:03: comp starts before and ends inside, so the start
// moves to 10:00, the end stays 10:03, and head 2, tail 1 remain.
const StatusCase kStatus[] = {
    // 0x5A comp starts before dest and ends after it.
    {"Covers5A", A, D, B, C, 0, 2, 2, A, D, 1},
    // 0x8A, 0x9A, 0x1A: comp starts before and ends at dest's start, inside it, at its end.
    {"ExtendStart8A", A, B, B, C, 0, 2, 1, A, C, 1},
    {"ExtendStart9A", A, C, B, D, 0, 2, 1, A, D, 1},
    {"ExtendStart1A", A, C, B, C, 0, 2, 1, A, C, 1},
    // 0x58, 0x59, 0x51: comp starts at dest's start, inside it, at its end and ends after it.
    {"ExtendEnd58", B, D, B, C, 0, 1, 2, B, D, 1},
    {"ExtendEnd59", B, D, A, C, 0, 1, 2, A, D, 1},
    {"ExtendEnd51", C, D, B, C, 0, 1, 2, B, D, 1},
    // 0x18, 0x19, 0x98, 0x99: comp within dest.
    {"Inside18", B, C, B, C, 0, 1, 1, B, C, 1},
    {"Inside19", B, C, A, C, 0, 1, 1, A, C, 1},
    {"Inside98", B, C, B, D, 0, 1, 1, B, D, 1},
    {"Inside99", B, C, A, D, 0, 1, 1, A, D, 1},
    // 0xAA and 0x55 change nothing: two stretches ordered by time.
    {"BeforeAA", A, B, C, D, 0, 2, 2, A, B, 2},
    {"After55", C, D, A, B, 0, 1, 1, A, B, 2},
    // A zero-length comp inside dest reads 0x199: the wheel is full; the
    // result is one point at dest's in point.
    {"WheelFull199", B, B, A, C, -39, 1, 1, A, A, 1},
};

INSTANTIATE_TEST_SUITE_P(Rows, GapList_Status, ::testing::ValuesIn(kStatus),
                         [](const auto &i) { return std::string(i.param.name); });

// -------------------------------------------------------- the split rules

struct SplitCase {
    // One request against a single one-minute edit whose split data is switched on by the flags;
    // in and out are the points expected in the table.
    const char *name;
    uint32_t mode;        // requested
    bool audioBased;      // bit 1 of the edit's bitArray
    bool withSplit;       // split block 5 s in, -3 s out
    bool withMulti;       // multi-split blocks: channel k + 1 = k seconds in, -k seconds out
    int32_t in, out;      // the entry
};

class GapList_Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(GapList_Split, EntryPoints) {
    const SplitCase &c = GetParam();
    lm_kit::List list(16);
    const uint32_t cell = lm_d_kit::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    // The edit gets the video bit and all sixteen audio bits (bits 2 to 18), so whichever channels
    // a row requests, the edit takes part and only the split rules decide the points.
    lm_d_kit::patch<lm_basis>(list, cell, LM_BLK_BASIS, [&](lm_basis &b) {
        b.editMode = 0x7FFFC;
        if (c.audioBased) b.bitArray |= LM_BIT_AUDIO_BASE;
    });
    if (c.withSplit) {
        lm_split s{};
        // Offsets are added to the cut's points, and a negative one moves a point earlier:
        // 10:00:00 becomes 10:00:05 and 10:01:00 becomes 10:00:57.
        s.splitInpoint = 5 * lm_kit::kSec;
        s.splitOutpoint = -3 * lm_kit::kSec;
        lm_d_kit::add_block(list.l, cell, LM_BLK_SPLIT, s);
    }
    if (c.withMulti) {
        lm_multi_in mi{};
        lm_multi_out mo{};
        // Each channel gets its own offset, so the result reveals which array entry was used.
        // Index 0 belongs to A1 and has offset 0, which looks the same as no offset.
        for (int k = 0; k < 16; k++) {
            mi.audiosplitInpoint[k] = k * lm_kit::kSec;
            mo.audiosplitOutpoint[k] = -k * lm_kit::kSec;
        }
        lm_d_kit::add_block(list.l, cell, LM_BLK_MULTI_IN, mi);
        lm_d_kit::add_block(list.l, cell, LM_BLK_MULTI_OUT, mo);
    }
    auto g = new_gap("RL00", c.mode);
    ASSERT_EQ(lm_initGapList(list, g.get()), 0);
    // No step is run: the split offsets must already be in the entry when init returns, since the
    // later merging compares those points.
    ASSERT_EQ(g->numsOfEdits, 1);
    EXPECT_EQ(g->gap[0].inpoint.tcfield, c.in);
    EXPECT_EQ(g->gap[0].outpoint.tcfield, c.out);
}

const int32_t T0 = hmsf(10, 0), T1 = hmsf(10, 1), S = lm_kit::kSec;
// A plain split applies when the requested side is not the one the edit is based on: video on an
// audio-based edit, or audio on a video-based one. With multi-split blocks the lowest requested
// audio channel decides: 0x20 and 0x80 are A3 and A5, so index 2 is taken and the entry runs from
// 10:00:02 to 10:00:58. A video-only request ignores the multi-split blocks.
const SplitCase kSplit[] = {
    {"Audio2TakesSecondMultiEntry", 0x10, false, false, true, T0 + S, T1 - S},
    {"Audio1AndVideoTakesFirstEntry", 0xC, false, false, true, T0, T1},
    {"Audio3And5LowestWins", 0x20 | 0x80, false, false, true, T0 + 2 * S, T1 - 2 * S},
    {"VideoOnlyMultiAddsNothing", 0x4, false, true, true, T0, T1},
    {"VideoOnAudioBasedTakesSplit", 0x4, true, true, false, T0 + 5 * S, T1 - 3 * S},
    {"VideoOnVideoBasedNoSplit", 0x4, false, true, false, T0, T1},
    {"AudioOnVideoBasedTakesSplit", 0x8, false, true, false, T0 + 5 * S, T1 - 3 * S},
    {"AudioOnAudioBasedNoSplit", 0x8, true, true, false, T0, T1},
    {"NoSplitBlock", 0x8, false, false, false, T0, T1},
};

INSTANTIATE_TEST_SUITE_P(Rows, GapList_Split, ::testing::ValuesIn(kSplit),
                         [](const auto &i) { return std::string(i.param.name); });

// ---------------------------------------------------------- golden reports

struct GoldenCase {
    // One report to compare byte for byte with a stored file; show is the text handed to the
    // printer as its third argument.
    const char *name;
    std::vector<Edit> edits;
    uint32_t mode;
    const char *show;
    const char *file;
};

class GapList_Report : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GapList_Report, MatchesGolden) {
    const GoldenCase &c = GetParam();
    lm_kit::List list(64);
    build(list, c.edits);
    auto g = new_gap("RL00", c.mode);
    // The printer reads the finished table, so the job has to be run to its end first; a failed
    // job stops the test before a report is compared.
    ASSERT_EQ(run_gap(list, g.get()), 0);
    const std::string out = lm_d_kit::capture([&](FILE *fp) { EXPECT_EQ(lm_printGapList(fp, g.get(), c.show), 0); });
    const std::string want = lm_d_kit::read_bytes(lm_d_kit::golden_path(c.file));
    // An empty golden is refused, as it would otherwise match a report that came out empty.
    ASSERT_FALSE(want.empty()) << c.file;
    EXPECT_EQ(out, want);
}

// In the first row edit 4 vanishes inside edit 1, and edits 2 and 3 join to 10:02 to 10:04. Edit 6
// fills 10:04 to 10:06 but sits on another reel, so that time is still a gap on RL00 before edit 5
// starts at 10:06.
const GoldenCase kGolden[] = {
    {"Gaps",
     {{1, "RL00", hmsf(10, 0), hmsf(10, 1)},
      {2, "RL00", hmsf(10, 2), hmsf(10, 3)},
      {3, "RL00", hmsf(10, 2, 30), hmsf(10, 4)},
      {4, "RL00", hmsf(10, 0, 10), hmsf(10, 0, 30)},
      {6, "RL09", hmsf(10, 4), hmsf(10, 6)},
      {5, "RL00", hmsf(10, 6), hmsf(10, 7)}},
     4, "01:00:00:00", "gap_list_gaps.txt"},
    {"NoGap", {{1, "RL00", hmsf(10, 0), hmsf(10, 1)}, {2, "RL00", hmsf(10, 1), hmsf(10, 2)}}, 0x1C, "UNDEFINED",
     "gap_list_nogap.txt"},
    {"Midnight", {{1, "RL00", hmsf(0, 10), hmsf(0, 20)}, {2, "RL00", hmsf(23, 50), hmsf(23, 55)}}, 4,
     "23:00:00:00:15", "gap_list_midnight.txt"},
    {"NoEdit", {{1, "RL09", hmsf(10, 0), hmsf(10, 1)}}, 0x10, "", "gap_list_noedit.txt"},
};

INSTANTIATE_TEST_SUITE_P(Rows, GapList_Report, ::testing::ValuesIn(kGolden),
                         [](const auto &i) { return std::string(i.param.name); });

// ---------------------------------------------------------- report headers

struct ModeCase {
    // Requested mode bits and the channel names the header must show for them.
    uint32_t mode;
    const char *text;
};

class GapList_ModeText : public ::testing::TestWithParam<ModeCase> {};

TEST_P(GapList_ModeText, Header) {
    auto g = new_gap("RL00", GetParam().mode);
    // With no stretches to print, neither init nor a list is needed; the header depends on the
    // mode alone.
    g->linkTotalNum = 0;
    const std::string out = lm_d_kit::capture([&](FILE *fp) { EXPECT_EQ(lm_printGapList(fp, g.get(), "X"), 0); });
    // Everything before the first line end is compared, so the blank after the closing bracket
    // counts too.
    EXPECT_EQ(out.substr(0, out.find("\r\n")), std::string("GAP-LIST (") + GetParam().text + ") ");
}

// Mode 0 prints V just like the video bit. Bit 0 or bit 1 prints all sixteen audio names, with V
// after them when bit 2 is set as well; with single channel bits V comes first.
const ModeCase kModes[] = {
    {0, "V"},
    {0x4, "V"},
    {0x8, "A1"},
    {0x40000, "A16"},
    {0x4 | 0x8 | 0x40000, "VA1A16"},
    {0x1, "A1A2A3A4A5A6A7A8A9A10A11A12A13A14A15A16"},
    {0x2 | 0x4, "A1A2A3A4A5A6A7A8A9A10A11A12A13A14A15A16V"},
};

INSTANTIATE_TEST_SUITE_P(Rows, GapList_ModeText, ::testing::ValuesIn(kModes));

TEST(GapList, SearchTimeLineOfOneStretchIs49Characters) {
    auto g = new_gap("RL00", 4);
    g->linkTotalNum = 1;
    g->gap[0] = {1, 1, {hmsf(10, 0), 1, {}}, {hmsf(10, 1), 1, {}}};
    const std::string out = lm_d_kit::capture([&](FILE *fp) { lm_printGapList(fp, g.get(), "UNDEFINED"); });
    // Skips the header line and its two-character line end; the second search, started from there,
    // finds the end of the line being checked.
    const size_t a = out.find("\r\n") + 2;
    EXPECT_EQ(out.substr(a, out.find("\r\n", a) - a), "        SEARCH-TIME:   10:00:00:00 - 10:01:00:00 ");
}

// --------------------------------------------------------------- bad input

TEST(GapList, BadArguments) {
    lm_kit::List list(16);
    lm_d_kit::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    auto g = new_gap("RL00", 4);
    EXPECT_EQ(lm_initGapList(nullptr, g.get()), -26);
    EXPECT_EQ(lm_initGapList(list, nullptr), -26);
    // From here on a single argument is bad at a time, so each -26 can be traced to one check. The
    // name is put back before the mode is spoiled.
    g->p_recorderReelName = nullptr;
    EXPECT_EQ(lm_initGapList(list, g.get()), -26);
    g->p_recorderReelName = "RL00";
    g->editMode = 0x3;  // first edit and assemble alone request no channel
    // Values other than 0 are planted so that a failing init has to clear them itself.
    g->numsOfEdits = 5;
    g->linkTotalNum = 3;
    EXPECT_EQ(lm_initGapList(list, g.get()), -26);
    EXPECT_EQ(g->numsOfEdits, 0) << "a failed init leaves the counters at 0";
    EXPECT_EQ(g->linkTotalNum, 0);
    EXPECT_EQ(lm_stepGapList(nullptr, g.get()), -26);
    EXPECT_EQ(lm_stepGapList(list, nullptr), -26);
    EXPECT_EQ(lm_printGapList(nullptr, g.get(), "X"), -26);
    // A real stream is passed, so the refusals below come from the other arguments and not from
    // the file.
    FILE *fp = std::tmpfile();
    EXPECT_EQ(lm_printGapList(fp, nullptr, "X"), -26);
    EXPECT_EQ(lm_printGapList(fp, g.get(), nullptr), -26);
    std::fclose(fp);
}

TEST(GapList, EmptyListAndMissingEdits) {
    lm_kit::List empty(16);
    auto g = new_gap("RL00", 4);
    // An empty list has its own code, distinct from the -23 for a range that does not fit the
    // list.
    EXPECT_EQ(lm_initGapList(empty, g.get()), -27);
    EXPECT_EQ(g->numsOfEdits, 0);

    lm_kit::List list(16);
    lm_d_kit::add_cut(list, 2, "RL00", hmsf(10, 0), kMin);
    lm_d_kit::add_cut(list, 5, "RL00", hmsf(10, 2), kMin);
    lm_d_kit::add_cut(list, 8, "RL00", hmsf(10, 4), kMin);
    // Taken after the list is built and compared at the end, so that it spans the failed inits as
    // well as the complete runs.
    const std::vector<uint8_t> before = lm_kit::list_state(list);
    auto s = new_gap("RL00", 4, 3, 10000);  // 3 lies inside the numbers and is absent
    EXPECT_EQ(lm_initGapList(list, s.get()), -23);
    EXPECT_EQ(s->numsOfEdits, 0);
    EXPECT_EQ(s->linkTotalNum, 0);
    auto e = new_gap("RL00", 4, 5, 4);  // 4 is not after edit 5
    EXPECT_EQ(lm_initGapList(list, e.get()), -23);
    auto bounds = new_gap("RL00", 4, 1, 9999);  // beyond both ends: the whole list
    EXPECT_EQ(run_gap(list, bounds.get()), 0);
    EXPECT_EQ(bounds->linkTotalNum, 3);
    // Both ends of the range are included: 5 and 8 give two stretches, and edit 2 stays out.
    auto part = new_gap("RL00", 4, 5, 8);
    EXPECT_EQ(run_gap(list, part.get()), 0);
    expect_stretches(*part, {{5, 5, hmsf(10, 2), hmsf(10, 3)}, {8, 8, hmsf(10, 4), hmsf(10, 5)}});
    EXPECT_EQ(lm_kit::list_state(list), before) << "the gap list only reads the list";
}

TEST(GapList, ReelNamesOfSevenAndEightCharacters) {
    // A name of seven characters is the longest that leaves room for a terminator in the
    // eight-byte field.
    lm_kit::List list(16);
    lm_d_kit::add_cut(list, 1, "ABCDEFG", hmsf(10, 0), kMin);
    auto seven = new_gap("ABCDEFG", 4);
    EXPECT_EQ(run_gap(list, seven.get()), 0);
    EXPECT_EQ(seven->linkTotalNum, 1);
    // No stored reel holds eight characters: an eight-character request matches nothing.
    auto eight = new_gap("ABCDEFGH", 4);
    EXPECT_EQ(run_gap(list, eight.get()), 0);
    EXPECT_EQ(eight->linkTotalNum, 0);
    // A damaged reel field of eight characters without terminator is read within its field.
    const uint32_t cell = lm_kit::cell_of(list, 1);
    lm_d_kit::patch<lm_basis>(list, cell, LM_BLK_BASIS, [](lm_basis &b) { std::memcpy(b.reelName, "ABCDEFGH", 8); });
    auto again = new_gap("ABCDEFGH", 4);
    EXPECT_EQ(run_gap(list, again.get()), 0);
    EXPECT_EQ(again->linkTotalNum, 1);
}

TEST(GapList, TimecodeTypeAboveFourDoesNotCrash) {
    lm_kit::List list(16);
    const uint32_t cell = lm_d_kit::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    lm_d_kit::add_cut(list, 2, "RL00", hmsf(10, 2), kMin);
    // Only edit 1 gets the odd type, so the two entries that are compared with each other differ
    // in type. The test accepts 0 or -39 and insists on what must hold either way: the job ends
    // and the report reaches its END line.
    lm_d_kit::patch<lm_basis>(list, cell, LM_BLK_BASIS, [](lm_basis &b) { b.tcType = 9; });
    auto g = new_gap("RL00", 4);
    const int r = run_gap(list, g.get());
    EXPECT_TRUE(r == 0 || r == -39) << r;
    EXPECT_EQ(g->curEditNum, g->numsOfEdits);
    const std::string out = lm_d_kit::capture([&](FILE *fp) { EXPECT_EQ(lm_printGapList(fp, g.get(), "X"), 0); });
    EXPECT_NE(out.find("END\r\n"), std::string::npos);
}

TEST(GapList, StepAfterTheEndDoesNothing) {
    lm_kit::List list(16);
    lm_d_kit::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    lm_d_kit::add_cut(list, 2, "RL00", hmsf(10, 2), kMin);
    auto g = new_gap("RL00", 4);
    ASSERT_EQ(run_gap(list, g.get()), 0);
    // Copied by value, because a further step works on the same table and would change a reference
    // along with it.
    const lm_gap_info first = g->gap[0];
    EXPECT_EQ(lm_stepGapList(list, g.get()), 0);
    EXPECT_EQ(g->linkTotalNum, 2);
    EXPECT_EQ(g->gap[0].inpoint.tcfield, first.inpoint.tcfield);
}

TEST(GapList, WriteErrorIsReported) {
    // This device refuses writes as if the disk were full. Systems without it skip the test.
    FILE *fp = std::fopen("/dev/full", "w");
    if (fp == nullptr) GTEST_SKIP() << "no /dev/full";
    // Without buffering the write fails inside the printer; with a buffer the error might not
    // appear before the file is closed, too late for the return value.
    std::setvbuf(fp, nullptr, _IONBF, 0);
    auto g = new_gap("RL00", 4);
    EXPECT_EQ(lm_printGapList(fp, g.get(), "X"), -1);
    std::fclose(fp);
}

}  // namespace
