// Reel and file-name summaries and the reel report.
#include <memory>
#include <string>
#include <vector>

#include "tests/zekmain/support/lm_d_kit.h"
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/lm/lm_jobs.h"

namespace {

using lm_d_kit::hmsf;
using lm_d_kit::kMin;

// Clears all eight bytes of the name before copying, so a shorter name ends in zeros and nothing
// of the default reel remains. The length is passed separately and must not exceed 8; with exactly
// 8 the field is left without a terminator, which some tests want.
void set_aroll_reel(lm_edit_data *l, uint32_t cell, const char *reel, size_t n) {
    lm_d_kit::patch<lm_aroll>(l, cell, LM_BLK_AROLL, [&](lm_aroll &a) {
        std::memset(a.t.reelName, 0, 8);
        std::memcpy(a.t.reelName, reel, n);
    });
}

// Edits 1 .. 4: recorder RL00, RL00, ABCDEFG, RL00; A rolls RL01, RL01, RL01, RL02.
void build_four(lm_kit::List &list) {
    lm_d_kit::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    lm_d_kit::add_cut(list, 2, "RL00", hmsf(10, 1), kMin);
    lm_d_kit::add_cut(list, 3, "ABCDEFG", hmsf(10, 2), kMin);
    const uint32_t c4 = lm_d_kit::add_cut(list, 4, "RL00", hmsf(10, 3), kMin);
    // The other A rolls keep RL01, the reel add_cut gives them, so only edit 4 needs changing.
    set_aroll_reel(list, c4, "RL02", 4);
}

// One expected row: the reel, the first edit within the requested range that uses it, and the
// number of recorder and A roll blocks naming it.
struct Entry {
    const char *reel;
    uint16_t editnum, turns;
};

// Compares the table row by row, so the order of entries is checked too. The size check comes
// first and leaves this helper on a mismatch, which keeps the loop from indexing past the expected
// rows; the calling test still carries on.
void expect_entries(const REEL_SUMMARY_DB &t, const std::vector<Entry> &want) {
    ASSERT_EQ(t.total, want.size());
    for (size_t i = 0; i < want.size(); i++) {
        // Reads at most seven characters, so a name that fills all seven is compared without
        // relying on a terminator.
        EXPECT_EQ(std::string(t.summary[i].reelName, strnlen(t.summary[i].reelName, 7)), want[i].reel) << i;
        EXPECT_EQ(t.summary[i].zero, 0) << i;
        EXPECT_EQ(t.summary[i].editnum, want[i].editnum) << i;
        EXPECT_EQ(t.summary[i].turns, want[i].turns) << i;
    }
}

// One requested edit range with the expected return code. The entries are compared only when that
// code is 0, so the failing rows leave them empty.
struct RangeCase {
    const char *name;
    uint16_t start, end;
    int result;
    std::vector<Entry> entries;
};

class Summary_Reel : public ::testing::TestWithParam<RangeCase> {};

TEST_P(Summary_Reel, Entries) {
    const RangeCase &c = GetParam();
    lm_kit::List list(32);
    build_four(list);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 1000, c.start, c.end), c.result);
    if (c.result == 0) expect_entries(*t, c.entries);
}

// Entries come in order of first use, with an edit's recorder reel before its A roll reel. For
// 1..4, RL00 is the recorder in edits 1, 2 and 4 and so gets 3 turns. For 3..4 it is first met in
// edit 4, so its edit number is 4 and not 1: both numbers depend on the range, not on the whole
// list.
const RangeCase kRanges[] = {
    {"All", 1, 4, 0, {{"RL00", 1, 3}, {"RL01", 1, 3}, {"ABCDEFG", 3, 1}, {"RL02", 4, 1}}},
    {"One", 2, 2, 0, {{"RL00", 2, 1}, {"RL01", 2, 1}}},
    {"Tail", 3, 4, 0, {{"ABCDEFG", 3, 1}, {"RL01", 3, 1}, {"RL00", 4, 1}, {"RL02", 4, 1}}},
    {"StartMissing", 7, 4, -4, {}},
    {"EndBeforeStart", 3, 2, -4, {}},
    {"EndMissing", 1, 9, -4, {}},
};

// The row names become part of the test names, so each must be unique and made of characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Rows, Summary_Reel, ::testing::ValuesIn(kRanges),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(Summary, OnlyTheRecorderReel) {
    // Every source plays the recorder's own reel: one entry, turns = blocks using it.
    lm_kit::List list(32);
    for (uint16_t n = 1; n <= 5; n++) {
        const uint32_t c = lm_d_kit::add_cut(list, n, "RL00", hmsf(10, n), kMin);
        set_aroll_reel(list, c, "RL00", 4);
    }
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 1000, 1, 5), 0);
    // Five edits with two blocks each give 10 turns. An edit that names the reel twice counts
    // twice.
    expect_entries(*t, {{"RL00", 1, 10}});
}

TEST(Summary, SameReelAsRecorderAndLaterAsSource) {
    lm_kit::List list(32);
    for (uint16_t n = 1; n <= 7; n++) lm_d_kit::add_cut(list, n, n == 5 ? "TAPE5" : "RL00", hmsf(10, n), kMin);
    // Edit 5 has TAPE5 as recorder and RL01 as source, edit 6 has RL00 and RL01, edit 7 has RL00
    // and now TAPE5. A reel therefore shares one entry across both roles, and each of the three
    // ends with 2 turns.
    set_aroll_reel(list, lm_kit::cell_of(list, 7), "TAPE5", 5);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 1000, 5, 7), 0);
    expect_entries(*t, {{"TAPE5", 5, 2}, {"RL01", 5, 2}, {"RL00", 6, 2}});
}

TEST(Summary, EmptyReelNameIsAnEntry) {
    lm_kit::List list(32);
    const uint32_t c = lm_d_kit::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    // Length 0 copies nothing, so the field stays all zeros. A blank name is counted like any
    // other reel and not skipped.
    set_aroll_reel(list, c, "", 0);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 1000, 1, 1), 0);
    expect_entries(*t, {{"RL00", 1, 1}, {"", 1, 1}});
}

TEST(Summary, RoomRunsOut) {
    lm_kit::List list(32);
    build_four(list);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 2, 1, 4), -2);
    // Edits 1 and 2 bring both rows to 2 turns. Edit 3 then starts with ABCDEFG, a third reel with
    // no room, and counting stops there: RL01 in the same edit is no longer added. After -2 the
    // table holds valid rows, but their turns cover only the part already walked.
    expect_entries(*t, {{"RL00", 1, 2}, {"RL01", 1, 2}});
}

TEST(Summary, ThousandAndFirstReel) {
    // 501 edits with two distinct reels each.
    lm_kit::List list(520);
    for (uint16_t n = 1; n <= 501; n++) {
        char rec[8], src[8];
        std::snprintf(rec, sizeof(rec), "R%04u", n);
        std::snprintf(src, sizeof(src), "S%04u", n);
        // Minutes are added to one o'clock because n runs far past 59. The last edit starts 501
        // minutes later, still within the same day.
        const uint32_t c = lm_d_kit::add_cut(list, n, rec, hmsf(1, 0) + n * kMin, kMin);
        set_aroll_reel(list, c, src, 5);
    }
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    // Edits 1 to 500 fill the 1000 rows, so the recorder reel of edit 501 is the one that finds no
    // room. The last row, index 999, is the source reel of edit 500.
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 1000, 1, 501), -2);
    EXPECT_EQ(t->total, 1000);
    EXPECT_EQ(std::string(t->summary[999].reelName, 5), "S0500");
    // The report still prints the 1000 entries.
    const std::string out =
        lm_d_kit::capture([&](FILE *fp) { EXPECT_EQ(lm_printReelSummary(list, fp, t.get(), 1000, 1, 501), 0); });
    size_t lines = 0;
    // Matches the count column at the end of a row, where every reel has one turn. The edit number
    // 0001 does not match, as a reel name or the range dots follow it and not a line end.
    for (size_t p = out.find("  0001\r\n"); p != std::string::npos; p = out.find("  0001\r\n", p + 1)) lines++;
    EXPECT_EQ(lines, 1000u);
    EXPECT_NE(out.find("         0500  S0500    0001\r\n"), std::string::npos);
}

TEST(Summary, BadArguments) {
    lm_kit::List list(16);
    lm_d_kit::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    EXPECT_EQ(lm_getReelSummary(nullptr, t.get(), 10, 1, 1), -26);
    EXPECT_EQ(lm_getReelSummary(list, nullptr, 10, 1, 1), -26);
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 0, 1, 1), -26);
    EXPECT_EQ(lm_getReelSummary(list, t.get(), -5, 1, 1), -26);
    FILE *fp = std::tmpfile();
    // The report answers a null argument with -1, while the summary functions use -26. A row limit
    // of 0 still gives -26 from the report.
    EXPECT_EQ(lm_printReelSummary(nullptr, fp, t.get(), 10, 1, 1), -1);
    EXPECT_EQ(lm_printReelSummary(list, nullptr, t.get(), 10, 1, 1), -1);
    EXPECT_EQ(lm_printReelSummary(list, fp, nullptr, 10, 1, 1), -1);
    // A range that is not found prints nothing.
    EXPECT_EQ(lm_printReelSummary(list, fp, t.get(), 10, 2, 2), -4);
    EXPECT_EQ(lm_printReelSummary(list, fp, t.get(), 0, 1, 1), -26);
    // Position 0 after all the refused calls shows that not even the report heading was written.
    EXPECT_EQ(std::ftell(fp), 0);
    std::fclose(fp);
    // Four rows are enough here because every call below is refused. The function takes no row
    // count, so calls that succeed use tables of 1000 rows.
    char reels[4][7];
    char files[4][24];
    EXPECT_EQ(lm_getReelSummary_quickTrace(nullptr, reels, files, 1, 1), -26);
    EXPECT_EQ(lm_getReelSummary_quickTrace(list, nullptr, files, 1, 1), -26);
    EXPECT_EQ(lm_getReelSummary_quickTrace(list, reels, nullptr, 1, 1), -26);
    EXPECT_EQ(lm_getReelSummary_quickTrace(list, reels, files, 3, 3), -4);
    auto f = std::make_unique<FILENAME_SUMMARY_LIST>();
    EXPECT_EQ(lm_getFileNameSummary(nullptr, f.get(), 10, 1, 1), -26);
    EXPECT_EQ(lm_getFileNameSummary(list, nullptr, 10, 1, 1), -26);
    EXPECT_EQ(lm_getFileNameSummary(list, f.get(), 0, 1, 1), -26);
    EXPECT_EQ(lm_getFileNameSummary(list, f.get(), 10, 1, 4), -4);
}

TEST(Summary, RangeFailureLeavesTheTable) {
    lm_kit::List list(16);
    lm_d_kit::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    // Marks the table beforehand to show that the range is checked before the total is reset. This
    // differs from running out of room, which leaves a partly filled table.
    t->total = 7;
    std::memcpy(t->summary[0].reelName, "KEEP", 4);
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 10, 1, 2), -4);
    EXPECT_EQ(t->total, 7);
    EXPECT_EQ(std::string(t->summary[0].reelName, 4), "KEEP");
}

TEST(Summary, EightCharacterReelFieldIsTakenAsSeven) {
    lm_kit::List list(16);
    lm_d_kit::add_cut(list, 1, "ABCDEFG", hmsf(10, 0), kMin);
    const uint32_t c = lm_d_kit::add_cut(list, 2, "RL00", hmsf(10, 1), kMin);
    set_aroll_reel(list, c, "ABCDEFGH", 8);  // damaged: no terminator in the field
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 1000, 1, 2), 0);
    // The eighth character is dropped on reading, so edit 2's source joins the entry opened by
    // edit 1's recorder reel and raises it to 2 turns.
    expect_entries(*t, {{"ABCDEFG", 1, 2}, {"RL01", 1, 1}, {"RL00", 2, 1}});
}

// ---------------------------------------------------------- golden reports

struct GoldenCase {
    const char *name;
    uint16_t start, end;
    bool longName;  // edit 4's A roll field holds "ABCDEFGH"
    const char *file;
};

class Summary_Report : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Summary_Report, MatchesGolden) {
    const GoldenCase &c = GetParam();
    lm_kit::List list(32);
    build_four(list);
    // Must come after build_four, which gives edit 4 the reel RL02 that this replaces.
    if (c.longName) set_aroll_reel(list, lm_kit::cell_of(list, 4), "ABCDEFGH", 8);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    // The table is passed in empty: the report fills it itself, so no summary call is needed
    // first.
    const std::string out =
        lm_d_kit::capture([&](FILE *fp) { EXPECT_EQ(lm_printReelSummary(list, fp, t.get(), 1000, c.start, c.end), 0); });
    const std::string want = lm_d_kit::read_bytes(lm_d_kit::golden_path(c.file));
    // Stops with the file's name when the reference text is empty, which is clearer than a
    // mismatch against nothing.
    ASSERT_FALSE(want.empty()) << c.file;
    EXPECT_EQ(out, want);
}

// In the second row, edit 4's A roll name is cut to ABCDEFG and so falls together with edit 3's
// recorder reel.
const GoldenCase kGolden[] = {
    {"Edits", 1, 4, false, "reel_summary_edits.txt"},
    {"SevenCharacters", 3, 4, true, "reel_summary_long.txt"},
};

INSTANTIATE_TEST_SUITE_P(Rows, Summary_Report, ::testing::ValuesIn(kGolden),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(Summary, ReportHeaderOfEdits1To25) {
    lm_kit::List list(40);
    for (uint16_t n = 1; n <= 25; n++) lm_d_kit::add_cut(list, n, "RL00", hmsf(10, n), kMin);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    const std::string out =
        lm_d_kit::capture([&](FILE *fp) { EXPECT_EQ(lm_printReelSummary(list, fp, t.get(), 1000, 1, 25), 0); });
    EXPECT_EQ(out.substr(0, out.find("\r\n")), "REEL SUMMARY LIST : EDIT # 0001..0025");
}

TEST(Summary, ReportPrintsAtMostLargestNumLines) {
    lm_kit::List list(32);
    build_four(list);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    const std::string out =
        lm_d_kit::capture([&](FILE *fp) { EXPECT_EQ(lm_printReelSummary(list, fp, t.get(), 2, 1, 4), 0); });
    // The limit also bounds the counting, so RL00 shows 2 and not the 3 it has over the full
    // range. The report still closes with END and returns 0.
    EXPECT_EQ(out,
              "REEL SUMMARY LIST : EDIT # 0001..0004\r\n\r\n"
              "        EDIT#   REEL#  COUNT\r\n"
              "         0001  RL00     0002\r\n"
              "         0001  RL01     0002\r\n"
              "\r\nEND\r\n\r\n\r\n");
}

TEST(Summary, ReportWriteError) {
    FILE *fp = std::fopen("/dev/full", "w");
    if (fp == nullptr) GTEST_SKIP() << "no /dev/full";
    // Without a buffer each write reaches the device and fails at once. With one, the error might
    // only show at fclose, after the report has returned. The mode must be set before the first
    // write.
    std::setvbuf(fp, nullptr, _IONBF, 0);
    lm_kit::List list(16);
    lm_d_kit::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    EXPECT_EQ(lm_printReelSummary(list, fp, t.get(), 10, 1, 1), -1);
    std::fclose(fp);
}

// ----------------------------------------------- quick-trace reel tables

TEST(Summary, QuickTraceTablesPairReelAndFile) {
    lm_kit::List list(32);
    const uint32_t c1 = lm_d_kit::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    const uint32_t c2 = lm_d_kit::add_cut(list, 2, "RL00", hmsf(10, 1), kMin);
    lm_d_kit::add_cut(list, 3, "RL00", hmsf(10, 2), kMin);
    // A file block belongs to one role of the edit: this kind names the A roll's file, the basis
    // kind below names the recorder's.
    lm_d_kit::add_block(list.l, c1, LM_BLK_FILENAME + LM_SRC_OFS_A, lm_d_kit::file_block("clip_a.mxf"));
    lm_d_kit::add_block(list.l, c2, LM_BLK_FILENAME_BASIS, lm_d_kit::file_block("rec_b.mxf"));
    static char reels[1000][7];
    static char files[1000][24];
    // Fills both tables with marker bytes so that rows the call does not write can be recognised
    // afterwards.
    std::memset(reels, 'x', sizeof(reels));
    std::memset(files, 'y', sizeof(files));
    // Rows are distinct pairs of reel and file, so RL00 and RL01 each appear twice. Edit 3 has no
    // file blocks and repeats (RL00, -) and (RL01, -), so it adds no fifth row.
    EXPECT_EQ(lm_getReelSummary_quickTrace(list, reels, files, 1, 3), 0);
    // (RL00, -), (RL01, clip_a.mxf), (RL00, rec_b.mxf), (RL01, -)
    const char *wantReel[] = {"RL00", "RL01", "RL00", "RL01"};
    const char *wantFile[] = {"", "clip_a.mxf", "rec_b.mxf", ""};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(std::string(reels[i], strnlen(reels[i], 7)), wantReel[i]) << i;
        EXPECT_EQ(std::string(files[i], strnlen(files[i], 24)), wantFile[i]) << i;
    }
    // Entries beyond the last pair keep what they held.
    EXPECT_EQ(reels[4][0], 'x');
    EXPECT_EQ(files[4][0], 'y');
}

TEST(Summary, QuickTraceThousandAndFirstPair) {
    lm_kit::List list(520);
    for (uint16_t n = 1; n <= 501; n++) {
        char rec[8], src[8];
        std::snprintf(rec, sizeof(rec), "R%04u", n);
        std::snprintf(src, sizeof(src), "S%04u", n);
        const uint32_t c = lm_d_kit::add_cut(list, n, rec, hmsf(1, 0) + n * kMin, kMin);
        set_aroll_reel(list, c, src, 5);
    }
    static char reels[1000][7];
    static char files[1000][24];
    // No edit has a file block, so the pairs differ by reel alone. The limit of 1000 is built into
    // the function, as the call passes none.
    EXPECT_EQ(lm_getReelSummary_quickTrace(list, reels, files, 1, 501), -2);
    EXPECT_EQ(std::string(reels[999], 5), "S0500");
}

TEST(Summary, QuickTraceBrokenDirectory) {
    lm_kit::List list(16);
    const uint32_t c = lm_d_kit::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    list.l[c].extraEDIT = 9999;  // leaves the list
    static char reels[1000][7];
    static char files[1000][24];
    // Edit 1 itself is still found, so the result is -1 for the broken chain and not -4 for a
    // missing range.
    EXPECT_EQ(lm_getReelSummary_quickTrace(list, reels, files, 1, 1), -1);
    auto f = std::make_unique<FILENAME_SUMMARY_LIST>();
    EXPECT_EQ(lm_getFileNameSummary(list, f.get(), 10, 1, 1), -1);
}

// ------------------------------------------------------ file-name summary

TEST(Summary, FileNamesOnlyWithFileBlocks) {
    lm_kit::List list(32);
    const uint32_t c1 = lm_d_kit::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    const uint32_t c2 = lm_d_kit::add_cut(list, 2, "RL00", hmsf(10, 1), kMin);
    const uint32_t c3 = lm_d_kit::add_cut(list, 3, "RL00", hmsf(10, 2), kMin);
    lm_d_kit::add_block(list.l, c1, LM_BLK_FILENAME + LM_SRC_OFS_A, lm_d_kit::file_block("clip_a.mxf"));
    lm_d_kit::add_block(list.l, c2, LM_BLK_FILENAME + LM_SRC_OFS_A, lm_d_kit::file_block("clip_a.mxf"));
    lm_d_kit::add_block(list.l, c3, LM_BLK_FILENAME + LM_SRC_OFS_A, lm_d_kit::file_block("clip_b.mxf"));
    lm_d_kit::add_block(list.l, c3, LM_BLK_FILENAME_BASIS, lm_d_kit::file_block("master.mxf"));
    auto f = std::make_unique<FILENAME_SUMMARY_LIST>();
    // Only blocks with a file are counted: the recorder reel of edits 1 and 2 leaves no trace.
    // Both uses of clip_a.mxf share a row with 2 turns, and in edit 3 the recorder's master.mxf
    // comes before the source's clip_b.mxf.
    EXPECT_EQ(lm_getFileNameSummary(list, f.get(), 1000, 1, 3), 0);
    ASSERT_EQ(f->total, 3);
    EXPECT_STREQ(f->summary[0].devfile, "clip_a.mxf");
    EXPECT_STREQ(f->summary[0].reelname, "RL01");
    EXPECT_EQ(f->summary[0].editnum, 1);
    EXPECT_EQ(f->summary[0].turns, 2);
    EXPECT_STREQ(f->summary[1].devfile, "master.mxf");
    EXPECT_STREQ(f->summary[1].reelname, "RL00");
    EXPECT_EQ(f->summary[1].editnum, 3);
    EXPECT_STREQ(f->summary[2].devfile, "clip_b.mxf");
    EXPECT_EQ(f->summary[2].editnum, 3);
    EXPECT_EQ(f->summary[2].turns, 1);
    // Reuses the filled table with room for one row. The total starts again from nothing,
    // clip_a.mxf takes the row, and master.mxf in edit 3 runs out of room.
    EXPECT_EQ(lm_getFileNameSummary(list, f.get(), 1, 1, 3), -2);
    EXPECT_EQ(f->total, 1);
}

}  // namespace
