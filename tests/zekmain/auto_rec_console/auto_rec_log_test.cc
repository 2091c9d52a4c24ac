// The auto-record log file and its pop-up pages.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/zekmain/support/ring_kit.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/disp/disp_info.h"

namespace {

using namespace ring_kit;

// Drives the auto-record log against a real file under the fixture's data directory and compares
// the bytes on disk with the state kept in the global Auto_Rec_Log. Lines enter through
// auto_rec_wr_log or, at a non-stop edit boundary, ns_rec_wr_log. auto_rec_log_sync_popup then
// derives the page count from cnt, the fs and bs calls turn the pages, and
// auto_rec_log_get_msg_popup parses the current page back out of the file. The log state and the
// pop-up type are global, so the fixture resets both around a test.
class AutoRecLog : public RingEnv {
protected:
    void SetUp() override
    {
        RingEnv::SetUp();
        // The directory has to exist before auto_rec_init_log, which reports an fopen error when
        // it cannot create the file.
        root_.mkdirs("/data/LOG/AUTOREC");
        log_ = data_ + "LOG/AUTOREC/AUTO_REC_LOG.TXT";
        auto_rec_init_log();
        auto_rec_log_clr_popup();
        // The page keys look at the pop-up type on the screen as well as at the log's own pop-up
        // state. A foreign type left over here would make them close the log's pop-up instead of
        // turning its page.
        disp_set_popup_info(0);
    }
    void TearDown() override
    {
        disp_set_popup_info(0);
        auto_rec_log_clr_popup();
        RingEnv::TearDown();
    }
    std::string log() const { return read_file(log_); }
    std::string log_;
};

TEST_F(AutoRecLog, LinesHaveTheirExactBytes)
{
    EXPECT_STREQ(auto_rec_log_path(), log_.c_str());
    EXPECT_EQ(log(), "");
    // The arguments are the error code, the edit number and whether the call comes from an answer.
    // Code 5 gives the synchronize text and code 4 the execute text, followed by two spaces, the
    // number padded to four digits, and CR LF.
    auto_rec_wr_log(5, 2, 1);
    EXPECT_EQ(log(), "NOT SYNCHRONIZE  0002\r\n");
    auto_rec_wr_log(4, 3, 1);
    EXPECT_EQ(log(), "NOT SYNCHRONIZE  0002\r\nNOT EXECUTE  0003\r\n");
    auto_rec_wr_log(4, 9999, 0);
    // Text, spaces, digits and CR LF add up to 15 + 2 + 4 + 2 = 23 bytes for a synchronize line
    // and 11 + 2 + 4 + 2 = 19 for an execute line.
    EXPECT_EQ(log().size(), 23u + 19u + 19u);
    EXPECT_EQ(auto_rec_get_log_cnt(), 3);
    // The last number is kept per kind: 9999 has replaced 3 for the execute lines, while the 2 of
    // the synchronize line stands.
    EXPECT_EQ(Auto_Rec_Log.lst_edtnum[AUTO_REC_SY_GR_DN], 2);
    EXPECT_EQ(Auto_Rec_Log.lst_edtnum[AUTO_REC_REC_ERR], 9999);
}

TEST_F(AutoRecLog, ErrorCodesMapToKinds)
{
    for (int code = 0; code < 256; ++code) {
        const int want = code == 5 ? AUTO_REC_SY_GR_DN : code == 4 ? AUTO_REC_REC_ERR : AUTO_REC_LOG_MAX;
        EXPECT_EQ(auto_rec_cnv_err_stat(static_cast<uint8_t>(code)), want) << code;
        // Codes without a kind are written with a valid edit number, so it is the code alone that
        // keeps them out of the file and the count.
        if (want == AUTO_REC_LOG_MAX)
            auto_rec_wr_log(static_cast<uint8_t>(code), 1, 1);
    }
    EXPECT_EQ(log(), "");
    EXPECT_EQ(auto_rec_get_log_cnt(), 0);
}

TEST_F(AutoRecLog, SameEditIsNotLoggedTwiceForOneKind)
{
    auto_rec_wr_log(5, 2, 1);
    auto_rec_wr_log(5, 2, 1);
    EXPECT_EQ(log(), "NOT SYNCHRONIZE  0002\r\n");
    auto_rec_wr_log(4, 2, 1);
    EXPECT_EQ(log(), "NOT SYNCHRONIZE  0002\r\nNOT EXECUTE  0002\r\n");
    // A line of the other kind in between does not reset the check.
    auto_rec_wr_log(5, 2, 1);
    EXPECT_EQ(auto_rec_get_log_cnt(), 2);
    // Edit 3 replaces 2 as the last synchronize number, which lets edit 2 in again on the next
    // call. The check compares with the last number of the kind, not with the whole file.
    auto_rec_wr_log(5, 3, 1);
    auto_rec_wr_log(5, 2, 1);
    EXPECT_EQ(log(), "NOT SYNCHRONIZE  0002\r\nNOT EXECUTE  0002\r\nNOT SYNCHRONIZE  0003\r\nNOT SYNCHRONIZE  0002\r\n");
    EXPECT_EQ(Auto_Rec_Log.rec.err, 1u);
}

TEST_F(AutoRecLog, EditNumbersOutsideTheRangeAreRefused)
{
    // Valid numbers run from 1 to 9999, which is what the four-digit field holds. These are the
    // values just outside both ends and the largest uint16_t.
    for (uint16_t n : {uint16_t(0), uint16_t(10000), uint16_t(0xFFFF)}) {
        testing::internal::CaptureStderr();
        auto_rec_wr_log(4, n, 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "[auto_rec_wr_log]:edt num err (" + std::to_string(n) + ")\n");
    }
    EXPECT_EQ(log(), "");
    EXPECT_EQ(Auto_Rec_Log.rec.err, 0u);
}

TEST_F(AutoRecLog, LostSyncFromAnAnswerTakesTheErrorIds)
{
    auto_rec_wr_log(5, 4, 1);
    const uint32_t *ids = ax_console_get_err_lgid();
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(std::memcmp(Auto_Rec_Log.sync.lgid, ids, 12), 0);
    Auto_Rec_Log.sync.lgid[0] = 0x12345678;
    // Edit 5 differs from edit 4, so the repeat check lets this line through and the marker in
    // word 0 shows the effect of the third argument: with 0 the ids stay, with 1 the console's 12
    // bytes are copied over them.
    auto_rec_wr_log(5, 5, 0);
    EXPECT_EQ(Auto_Rec_Log.sync.lgid[0], 0x12345678u) << "not from an answer: ids kept";
    auto_rec_clr_err_inf();
    EXPECT_EQ(Auto_Rec_Log.sync.lgid[0], 0u);
    auto_rec_wr_log(4, 5, 0);
    EXPECT_EQ(Auto_Rec_Log.rec.err, 1u);
    auto_rec_clr_err_inf();
    EXPECT_EQ(Auto_Rec_Log.rec.err, 0u);
}

TEST_F(AutoRecLog, NonStopLinesAtEachEditBoundary)
{
    struct Row {
        const char *name;
        uint32_t lgid[3];
        uint32_t used[3];
        uint32_t rec_err;
        const char *lines;
    };
    // Both bitmaps hold id n in word n / 32, bit n % 32, so R1 (73) is bit 9 of word 2. Ids up to
    // 12 must be set in both maps to give a line, while R1 to R4 are matched against id 0, the
    // plain R, in the used map.
    const Row rows[] = {
        {"player in both", {1u << 3, 0, 0}, {1u << 3, 0, 0}, 0, "NOT SYNCHRONIZE  0010\r\n"},
        {"P12 in both", {1u << 12, 0, 0}, {1u << 12, 0, 0}, 0, "NOT SYNCHRONIZE  0010\r\n"},
        {"other player", {1u << 3, 0, 0}, {1u << 4, 0, 0}, 0, ""},
        {"aux id 13 not counted", {1u << 13, 0, 0}, {1u << 13, 0, 0}, 0, ""},
        {"R1 with R used", {0, 0, 1u << (73 - 64)}, {1u, 0, 0}, 0, "NOT SYNCHRONIZE  0010\r\n"},
        {"R4 with R used", {0, 0, 1u << (76 - 64)}, {1u, 0, 0}, 0, "NOT SYNCHRONIZE  0010\r\n"},
        {"R1 without R", {0, 0, 1u << (73 - 64)}, {1u << 1, 0, 0}, 0, ""},
        {"record error", {0, 0, 0}, {1u, 0, 0}, 1, "NOT EXECUTE  0010\r\n"},
        {"both", {1u, 0, 0}, {1u, 0, 0}, 1, "NOT SYNCHRONIZE  0010\r\nNOT EXECUTE  0010\r\n"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Every row logs edit 10, so without a fresh log the repeat check would swallow the lines
        // of later rows. It also zeroes Auto_Rec_Log and therefore has to come before the ids and
        // the error are planted.
        auto_rec_init_log();
        std::memcpy(Auto_Rec_Log.sync.lgid, r.lgid, 12);
        Auto_Rec_Log.rec.err = r.rec_err;
        ns_rec_wr_log(10, r.used);
        EXPECT_EQ(log(), r.lines);
    }
}

TEST_F(AutoRecLog, PopUpPagesWrapBothWays)
{
    // An empty log opens no pop-up at the end of a run.
    auto_rec_log_sync_popup(1);
    EXPECT_EQ(auto_rec_log_chk_popup(), 0);
    EXPECT_NE(disp_get_popup_type(), 24u);
    // The log dialog opens one page all the same.
    auto_rec_log_sync_popup(0);
    int total = 0, cur = 0;
    auto_rec_log_get_page_popup(&total, &cur);
    EXPECT_EQ(total, 1);
    EXPECT_EQ(cur, 1);
    EXPECT_EQ(disp_get_popup_type(), 24u);
    uint8_t kinds[12];
    uint16_t numbers[12];
    EXPECT_EQ(auto_rec_log_get_msg_popup(12, kinds, numbers), 0);
    // Slots without a line are filled with the "no kind" value and number 0, so a caller can draw
    // the whole array.
    EXPECT_EQ(kinds[0], AUTO_REC_LOG_MAX);
    EXPECT_EQ(numbers[0], 0);
    auto_rec_log_fs_popup();
    auto_rec_log_get_page_popup(&total, &cur);
    EXPECT_EQ(cur, 1);

    // Thirteen lines are one more than a page holds. Odd edits get code 4 and even ones code 5, so
    // a slot's kind can be worked out from its number.
    for (uint16_t n = 1; n <= 13; ++n)
        auto_rec_wr_log(n % 2 ? 4 : 5, n, 0);
    ASSERT_EQ(auto_rec_get_log_cnt(), 13);
    auto_rec_log_sync_popup(1);
    EXPECT_EQ(auto_rec_log_chk_popup(), 1);
    auto_rec_log_get_page_popup(&total, &cur);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(cur, 1);
    ASSERT_EQ(auto_rec_log_get_msg_popup(12, kinds, numbers), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(numbers[i], i + 1);
        EXPECT_EQ(kinds[i], (i + 1) % 2 ? AUTO_REC_REC_ERR : AUTO_REC_SY_GR_DN);
    }
    auto_rec_log_fs_popup();
    auto_rec_log_get_page_popup(&total, &cur);
    EXPECT_EQ(cur, 2);
    ASSERT_EQ(auto_rec_log_get_msg_popup(12, kinds, numbers), 1);
    EXPECT_EQ(numbers[0], 13);
    EXPECT_EQ(kinds[1], AUTO_REC_LOG_MAX);
    auto_rec_log_fs_popup();
    auto_rec_log_get_page_popup(&total, &cur);
    EXPECT_EQ(cur, 1);
    // Going back from page 1 wraps to the last page, 2, just as going forward from page 2 wrapped
    // to 1.
    auto_rec_log_bs_popup();
    auto_rec_log_get_page_popup(&total, &cur);
    EXPECT_EQ(cur, 2);
    auto_rec_log_bs_popup();
    auto_rec_log_get_page_popup(&total, &cur);
    EXPECT_EQ(cur, 1);
    // Fewer slots than lines: reading stops when they are full.
    EXPECT_EQ(auto_rec_log_get_msg_popup(5, kinds, numbers), 5);
    EXPECT_EQ(numbers[4], 5);
    // Another pop-up on the screen: the page keys only close ours.
    disp_set_popup_info(3);
    auto_rec_log_fs_popup();
    EXPECT_EQ(auto_rec_log_chk_popup(), 0);
    // The page is still 1, not 2: with a foreign pop-up showing, the key closes the log's pop-up
    // without turning the page.
    auto_rec_log_get_page_popup(&total, &cur);
    EXPECT_EQ(cur, 1);
    auto_rec_log_sync_popup(1);
    EXPECT_EQ(auto_rec_log_chk_popup(), 1);
    disp_set_popup_info(3);
    auto_rec_log_bs_popup();
    EXPECT_EQ(auto_rec_log_chk_popup(), 0);
}

TEST_F(AutoRecLog, PageCountsOfTwelveLines)
{
    const struct {
        uint16_t cnt;
        int total;
    } rows[] = {{1, 1}, {12, 1}, {13, 2}, {24, 2}, {25, 3}, {144, 12}};
    for (const auto &r : rows) {
        // Nothing is written to the file, since the page count comes from cnt alone, rounded up to
        // whole pages of 12: 24 lines give 2 pages and 25 give 3.
        Auto_Rec_Log.cnt = r.cnt;
        auto_rec_log_sync_popup(1);
        int total = 0, cur = 0;
        auto_rec_log_get_page_popup(&total, &cur);
        EXPECT_EQ(total, r.total) << r.cnt;
        EXPECT_EQ(cur, 1);
    }
}

TEST_F(AutoRecLog, LinesThatDoNotParseAreLeftOut)
{
    write_file(log_, std::string("NOT EXECUTE  0000\r\n") + "garbage line\r\n" + "NOT SYNCHRONIZE  0042\r\n" +
                         "NOT EXE\r\n" + "NOT SYNCHRONIZE  00x2\r\n" + "\r\n" + "NOT EXECUTE  0007\r\n");
    // cnt stands for lines in the file, good or bad. The file was written behind the log's back,
    // so the counter is set by hand, and it must be 7 for the last line to be reached.
    Auto_Rec_Log.cnt = 7;
    auto_rec_log_sync_popup(0);
    uint8_t kinds[12];
    uint16_t numbers[12];
    testing::internal::CaptureStderr();
    // Edit 0, the garbage, the short line, the number with a letter and the blank line drop out.
    // The two good lines are packed into slots 0 and 1 with no gaps.
    ASSERT_EQ(auto_rec_log_get_msg_popup(12, kinds, numbers), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[auto_rec_cnv_err_log]:msg=[NOT EXECUTE  0000\r\n]"), std::string::npos) << err;
    EXPECT_EQ(kinds[0], AUTO_REC_SY_GR_DN);
    EXPECT_EQ(numbers[0], 42);
    EXPECT_EQ(kinds[1], AUTO_REC_REC_ERR);
    EXPECT_EQ(numbers[1], 7);
    // Only cnt lines are read.
    Auto_Rec_Log.cnt = 3;
    // The first three lines are edit 0, garbage and edit 42, so one entry is left.
    ASSERT_EQ(auto_rec_log_get_msg_popup(12, kinds, numbers), 1);
    // A missing file gives nothing.
    std::remove(log_.c_str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(auto_rec_log_get_msg_popup(12, kinds, numbers), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[auto_rec_log_get_msg_popup]:fopen err (" + log_ + ")\n");
}

TEST_F(AutoRecLog, ConvertingOneLine)
{
    struct Row {
        const char *line;
        int result, kind;
        uint16_t number;
    };
    // The kind follows from the first seven characters and the number from the four before CR LF.
    // "NOT EXE0001" therefore passes, while "NOT EXE000" would need "E000" as its number and
    // fails. The colon is the character right after '9' and tests the upper edge of the digit
    // check.
    const Row rows[] = {
        {"NOT SYNCHRONIZE  0002\r\n", 1, 0, 2},
        {"NOT EXECUTE  0003\r\n", 1, 1, 3},
        {"NOT EXECUTE  9999\r\n", 1, 1, 9999},
        {"NOT SYN  0005\r\n", 1, 0, 5},
        {"NOT EXECUTE  0000\r\n", 0, 2, 0},
        {"NOT EXECUTE  0003", 0, 2, 0},
        {"NOT EXE", 0, 2, 0},
        {"NOT EX", 0, 2, 0},
        {"", 0, 2, 0},
        {"not execute  0003\r\n", 0, 2, 0},
        {"NOT EXECUTE  -003\r\n", 0, 2, 0},
        {"NOT EXECUTE  12:4\r\n", 0, 2, 0},
        {"NOT EXE000\r\n", 0, 2, 0},
        {"NOT EXE0001\r\n", 1, 1, 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        // No row expects -1 or 77, so a refused line must really have set kind 2 and number 0.
        int kind = -1;
        uint16_t number = 77;
        testing::internal::CaptureStderr();
        EXPECT_EQ(auto_rec_cnv_err_log(r.line, &kind, &number), r.result);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(kind, r.kind);
        EXPECT_EQ(number, r.number);
    }
    int kind = -1;
    uint16_t number = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(auto_rec_cnv_err_log(nullptr, &kind, &number), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(kind, 2);
}

TEST_F(AutoRecLog, MakeAndInitEmptyTheFile)
{
    write_file(log_, "old\r\n");
    ASSERT_EQ(auto_rec_make_log((data_ + "LOG/AUTOREC/").c_str()), 0);
    EXPECT_EQ(log(), "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(auto_rec_make_log((data_ + "NO/SUCH/").c_str()), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[auto_rec_make_log]:make err (" + data_ + "NO/SUCH/AUTO_REC_LOG.TXT)\n");
    // A logged line and an id make the count, the last number, the error and the bitmap nonzero,
    // so the comparison with a zeroed struct below proves that init clears them.
    auto_rec_wr_log(4, 1, 0);
    Auto_Rec_Log.sync.lgid[1] = 9;
    auto_rec_init_log();
    EXPECT_EQ(log(), "");
    const _AUTO_REC_LOG_CTRL zero{};
    EXPECT_EQ(std::memcmp(&Auto_Rec_Log, &zero, sizeof(zero)), 0);
    // The start-up makes the log directory and an empty log.
    fs::remove_all(data_ + "LOG");
    file_make_work_dir();
    EXPECT_TRUE(fs::exists(log_));
    EXPECT_EQ(log(), "");
}

TEST_F(AutoRecLog, LineThatCannotBeWrittenIsNotCounted)
{
    fs::remove_all(data_ + "LOG");
    testing::internal::CaptureStderr();
    auto_rec_wr_log(4, 3, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[auto_rec_wr_log]:fopen err (" + log_ + ")\n");
    EXPECT_EQ(auto_rec_get_log_cnt(), 0);
    // A failed write must not leave its number behind, or a later attempt for edit 3 would be
    // dropped as a repeat.
    EXPECT_EQ(Auto_Rec_Log.lst_edtnum[1], 0);
    testing::internal::CaptureStderr();
    auto_rec_init_log();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[auto_rec_init_log]:fopen err (" + log_ + ")\n");
}

} // namespace
