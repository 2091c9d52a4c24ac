// Reel and file-name summaries and the reel report.
#include <memory>
#include <string>
#include <vector>

#include "tests/zekmain/lm/lm_d_fixture.h"
#include "tests/zekmain/lm/lm_fixture.h"
#include "zekmain/lm/lm_jobs.h"

namespace {

using l2d::hmsf;
using l2d::kMin;

void set_aroll_reel(lm_edit_data *l, uint32_t cell, const char *reel, size_t n) {
    l2d::patch<lm_aroll>(l, cell, LM_BLK_AROLL, [&](lm_aroll &a) {
        std::memset(a.t.reelName, 0, 8);
        std::memcpy(a.t.reelName, reel, n);
    });
}

// Edits 1 .. 4: recorder RL00, RL00, ABCDEFG, RL00; A rolls RL01, RL01, RL01, RL02.
void build_four(l1::List &list) {
    l2d::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    l2d::add_cut(list, 2, "RL00", hmsf(10, 1), kMin);
    l2d::add_cut(list, 3, "ABCDEFG", hmsf(10, 2), kMin);
    const uint32_t c4 = l2d::add_cut(list, 4, "RL00", hmsf(10, 3), kMin);
    set_aroll_reel(list, c4, "RL02", 4);
}

struct Entry {
    const char *reel;
    uint16_t editnum, turns;
};

void expect_entries(const REEL_SUMMARY_DB &t, const std::vector<Entry> &want) {
    ASSERT_EQ(t.total, want.size());
    for (size_t i = 0; i < want.size(); i++) {
        EXPECT_EQ(std::string(t.summary[i].reelName, strnlen(t.summary[i].reelName, 7)), want[i].reel) << i;
        EXPECT_EQ(t.summary[i].zero, 0) << i;
        EXPECT_EQ(t.summary[i].editnum, want[i].editnum) << i;
        EXPECT_EQ(t.summary[i].turns, want[i].turns) << i;
    }
}

struct RangeCase {
    const char *name;
    uint16_t start, end;
    int result;
    std::vector<Entry> entries;
};

class L2_Summary_Reel : public ::testing::TestWithParam<RangeCase> {};

TEST_P(L2_Summary_Reel, Entries) {
    const RangeCase &c = GetParam();
    l1::List list(32);
    build_four(list);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 1000, c.start, c.end), c.result);
    if (c.result == 0) expect_entries(*t, c.entries);
}

const RangeCase kRanges[] = {
    {"All", 1, 4, 0, {{"RL00", 1, 3}, {"RL01", 1, 3}, {"ABCDEFG", 3, 1}, {"RL02", 4, 1}}},
    {"One", 2, 2, 0, {{"RL00", 2, 1}, {"RL01", 2, 1}}},
    {"Tail", 3, 4, 0, {{"ABCDEFG", 3, 1}, {"RL01", 3, 1}, {"RL00", 4, 1}, {"RL02", 4, 1}}},
    {"StartMissing", 7, 4, -4, {}},
    {"EndBeforeStart", 3, 2, -4, {}},
    {"EndMissing", 1, 9, -4, {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, L2_Summary_Reel, ::testing::ValuesIn(kRanges),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(L2_Summary, OnlyTheRecorderReel) {
    // Every source plays the recorder's own reel: one entry, turns = blocks using it.
    l1::List list(32);
    for (uint16_t n = 1; n <= 5; n++) {
        const uint32_t c = l2d::add_cut(list, n, "RL00", hmsf(10, n), kMin);
        set_aroll_reel(list, c, "RL00", 4);
    }
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 1000, 1, 5), 0);
    expect_entries(*t, {{"RL00", 1, 10}});
}

TEST(L2_Summary, SameReelAsRecorderAndLaterAsSource) {
    l1::List list(32);
    for (uint16_t n = 1; n <= 7; n++) l2d::add_cut(list, n, n == 5 ? "TAPE5" : "RL00", hmsf(10, n), kMin);
    set_aroll_reel(list, l1::cell_of(list, 7), "TAPE5", 5);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 1000, 5, 7), 0);
    expect_entries(*t, {{"TAPE5", 5, 2}, {"RL01", 5, 2}, {"RL00", 6, 2}});
}

TEST(L2_Summary, EmptyReelNameIsAnEntry) {
    l1::List list(32);
    const uint32_t c = l2d::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    set_aroll_reel(list, c, "", 0);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 1000, 1, 1), 0);
    expect_entries(*t, {{"RL00", 1, 1}, {"", 1, 1}});
}

TEST(L2_Summary, RoomRunsOut) {
    l1::List list(32);
    build_four(list);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 2, 1, 4), -2);
    expect_entries(*t, {{"RL00", 1, 2}, {"RL01", 1, 2}});
}

TEST(L2_Summary, ThousandAndFirstReel) {
    // 501 edits with two distinct reels each.
    l1::List list(520);
    for (uint16_t n = 1; n <= 501; n++) {
        char rec[8], src[8];
        std::snprintf(rec, sizeof(rec), "R%04u", n);
        std::snprintf(src, sizeof(src), "S%04u", n);
        const uint32_t c = l2d::add_cut(list, n, rec, hmsf(1, 0) + n * kMin, kMin);
        set_aroll_reel(list, c, src, 5);
    }
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 1000, 1, 501), -2);
    EXPECT_EQ(t->total, 1000);
    EXPECT_EQ(std::string(t->summary[999].reelName, 5), "S0500");
    // The report still prints the 1000 entries.
    const std::string out =
        l2d::capture([&](FILE *fp) { EXPECT_EQ(lm_printReelSummary(list, fp, t.get(), 1000, 1, 501), 0); });
    size_t lines = 0;
    for (size_t p = out.find("  0001\r\n"); p != std::string::npos; p = out.find("  0001\r\n", p + 1)) lines++;
    EXPECT_EQ(lines, 1000u);
    EXPECT_NE(out.find("         0500  S0500    0001\r\n"), std::string::npos);
}

TEST(L2_Summary, BadArguments) {
    l1::List list(16);
    l2d::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    EXPECT_EQ(lm_getReelSummary(nullptr, t.get(), 10, 1, 1), -26);
    EXPECT_EQ(lm_getReelSummary(list, nullptr, 10, 1, 1), -26);
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 0, 1, 1), -26);
    EXPECT_EQ(lm_getReelSummary(list, t.get(), -5, 1, 1), -26);
    FILE *fp = std::tmpfile();
    EXPECT_EQ(lm_printReelSummary(nullptr, fp, t.get(), 10, 1, 1), -1);
    EXPECT_EQ(lm_printReelSummary(list, nullptr, t.get(), 10, 1, 1), -1);
    EXPECT_EQ(lm_printReelSummary(list, fp, nullptr, 10, 1, 1), -1);
    // A range that is not found prints nothing.
    EXPECT_EQ(lm_printReelSummary(list, fp, t.get(), 10, 2, 2), -4);
    EXPECT_EQ(lm_printReelSummary(list, fp, t.get(), 0, 1, 1), -26);
    EXPECT_EQ(std::ftell(fp), 0);
    std::fclose(fp);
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

TEST(L2_Summary, RangeFailureLeavesTheTable) {
    l1::List list(16);
    l2d::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    t->total = 7;
    std::memcpy(t->summary[0].reelName, "KEEP", 4);
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 10, 1, 2), -4);
    EXPECT_EQ(t->total, 7);
    EXPECT_EQ(std::string(t->summary[0].reelName, 4), "KEEP");
}

TEST(L2_Summary, EightCharacterReelFieldIsTakenAsSeven) {
    l1::List list(16);
    l2d::add_cut(list, 1, "ABCDEFG", hmsf(10, 0), kMin);
    const uint32_t c = l2d::add_cut(list, 2, "RL00", hmsf(10, 1), kMin);
    set_aroll_reel(list, c, "ABCDEFGH", 8);  // damaged: no terminator in the field
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    EXPECT_EQ(lm_getReelSummary(list, t.get(), 1000, 1, 2), 0);
    expect_entries(*t, {{"ABCDEFG", 1, 2}, {"RL01", 1, 1}, {"RL00", 2, 1}});
}

// ---------------------------------------------------------- golden reports

struct GoldenCase {
    const char *name;
    uint16_t start, end;
    bool longName;  // edit 4's A roll field holds "ABCDEFGH"
    const char *file;
};

class L2_Summary_Report : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(L2_Summary_Report, MatchesGolden) {
    const GoldenCase &c = GetParam();
    l1::List list(32);
    build_four(list);
    if (c.longName) set_aroll_reel(list, l1::cell_of(list, 4), "ABCDEFGH", 8);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    const std::string out =
        l2d::capture([&](FILE *fp) { EXPECT_EQ(lm_printReelSummary(list, fp, t.get(), 1000, c.start, c.end), 0); });
    const std::string want = l2d::read_bytes(l2d::golden_path(c.file));
    ASSERT_FALSE(want.empty()) << c.file;
    EXPECT_EQ(out, want);
}

const GoldenCase kGolden[] = {
    {"Edits", 1, 4, false, "reel_summary_edits.txt"},
    {"SevenCharacters", 3, 4, true, "reel_summary_long.txt"},
};

INSTANTIATE_TEST_SUITE_P(Rows, L2_Summary_Report, ::testing::ValuesIn(kGolden),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(L2_Summary, ReportHeaderOfEdits1To25) {
    l1::List list(40);
    for (uint16_t n = 1; n <= 25; n++) l2d::add_cut(list, n, "RL00", hmsf(10, n), kMin);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    const std::string out =
        l2d::capture([&](FILE *fp) { EXPECT_EQ(lm_printReelSummary(list, fp, t.get(), 1000, 1, 25), 0); });
    EXPECT_EQ(out.substr(0, out.find("\r\n")), "REEL SUMMARY LIST : EDIT # 0001..0025");
}

TEST(L2_Summary, ReportPrintsAtMostLargestNumLines) {
    l1::List list(32);
    build_four(list);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    const std::string out =
        l2d::capture([&](FILE *fp) { EXPECT_EQ(lm_printReelSummary(list, fp, t.get(), 2, 1, 4), 0); });
    EXPECT_EQ(out,
              "REEL SUMMARY LIST : EDIT # 0001..0004\r\n\r\n"
              "        EDIT#   REEL#  COUNT\r\n"
              "         0001  RL00     0002\r\n"
              "         0001  RL01     0002\r\n"
              "\r\nEND\r\n\r\n\r\n");
}

TEST(L2_Summary, ReportWriteError) {
    FILE *fp = std::fopen("/dev/full", "w");
    if (fp == nullptr) GTEST_SKIP() << "no /dev/full";
    std::setvbuf(fp, nullptr, _IONBF, 0);
    l1::List list(16);
    l2d::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    auto t = std::make_unique<REEL_SUMMARY_DB>();
    EXPECT_EQ(lm_printReelSummary(list, fp, t.get(), 10, 1, 1), -1);
    std::fclose(fp);
}

// ----------------------------------------------- quick-trace reel tables

TEST(L2_Summary, QuickTraceTablesPairReelAndFile) {
    l1::List list(32);
    const uint32_t c1 = l2d::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    const uint32_t c2 = l2d::add_cut(list, 2, "RL00", hmsf(10, 1), kMin);
    l2d::add_cut(list, 3, "RL00", hmsf(10, 2), kMin);
    l2d::add_block(list.l, c1, LM_BLK_FILENAME + LM_SRC_OFS_A, l2d::file_block("clip_a.mxf"));
    l2d::add_block(list.l, c2, LM_BLK_FILENAME_BASIS, l2d::file_block("rec_b.mxf"));
    static char reels[1000][7];
    static char files[1000][24];
    std::memset(reels, 'x', sizeof(reels));
    std::memset(files, 'y', sizeof(files));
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

TEST(L2_Summary, QuickTraceThousandAndFirstPair) {
    l1::List list(520);
    for (uint16_t n = 1; n <= 501; n++) {
        char rec[8], src[8];
        std::snprintf(rec, sizeof(rec), "R%04u", n);
        std::snprintf(src, sizeof(src), "S%04u", n);
        const uint32_t c = l2d::add_cut(list, n, rec, hmsf(1, 0) + n * kMin, kMin);
        set_aroll_reel(list, c, src, 5);
    }
    static char reels[1000][7];
    static char files[1000][24];
    EXPECT_EQ(lm_getReelSummary_quickTrace(list, reels, files, 1, 501), -2);
    EXPECT_EQ(std::string(reels[999], 5), "S0500");
}

TEST(L2_Summary, QuickTraceBrokenDirectory) {
    l1::List list(16);
    const uint32_t c = l2d::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    list.l[c].extraEDIT = 9999;  // leaves the list
    static char reels[1000][7];
    static char files[1000][24];
    EXPECT_EQ(lm_getReelSummary_quickTrace(list, reels, files, 1, 1), -1);
    auto f = std::make_unique<FILENAME_SUMMARY_LIST>();
    EXPECT_EQ(lm_getFileNameSummary(list, f.get(), 10, 1, 1), -1);
}

// ------------------------------------------------------ file-name summary

TEST(L2_Summary, FileNamesOnlyWithFileBlocks) {
    l1::List list(32);
    const uint32_t c1 = l2d::add_cut(list, 1, "RL00", hmsf(10, 0), kMin);
    const uint32_t c2 = l2d::add_cut(list, 2, "RL00", hmsf(10, 1), kMin);
    const uint32_t c3 = l2d::add_cut(list, 3, "RL00", hmsf(10, 2), kMin);
    l2d::add_block(list.l, c1, LM_BLK_FILENAME + LM_SRC_OFS_A, l2d::file_block("clip_a.mxf"));
    l2d::add_block(list.l, c2, LM_BLK_FILENAME + LM_SRC_OFS_A, l2d::file_block("clip_a.mxf"));
    l2d::add_block(list.l, c3, LM_BLK_FILENAME + LM_SRC_OFS_A, l2d::file_block("clip_b.mxf"));
    l2d::add_block(list.l, c3, LM_BLK_FILENAME_BASIS, l2d::file_block("master.mxf"));
    auto f = std::make_unique<FILENAME_SUMMARY_LIST>();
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
    EXPECT_EQ(lm_getFileNameSummary(list, f.get(), 1, 1, 3), -2);
    EXPECT_EQ(f->total, 1);
}

}  // namespace
