// The list result file and the SORT, REEL SUMMARY and GAP LIST dialogs over
// fixture lists: the file's size and layout after each report, the gap
// search run in the list-management console, and the pop-up pages.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/panel_env.h"
#include "tests/zekmain/support/store_kit.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/key_common/keycode.h"

namespace {

using store_kit::D;
using store_kit::kSec;
using store_kit::kT0;
using Nums = std::vector<uint16_t>;

constexpr uint16_t kSort = 0x1068;
constexpr uint16_t kReelSum = 0x1065;
constexpr uint16_t kGap = 0x1064;

class LmResult : public D {
protected:
    // The result file is mapped once per process and a second init leaves an open mapping alone,
    // so each test closes it first and maps it itself if it needs it. The directory is made here
    // because a missing one makes the init fail.
    void SetUp() override
    {
        D::SetUp();
        lm_close_result_file();
        lm_report_pages_reset();
        std::filesystem::create_directories(panel_path(data_path("LM_LIST/")));
    }
    // The mapping is shared by the whole process and must not reach the next test. The console
    // mode is put back because a gap search that a failed check cut short would leave it in list
    // management.
    void TearDown() override
    {
        lm_close_result_file();
        lm_report_pages_reset();
        keycode_set_cons_mode(CONS_MODE_DM);
        D::TearDown();
    }
    std::string file_path() { return panel_path(data_path("LM_LIST/lmreslist.dat")); }
    // The ASSERT ends this helper alone; after a failure the calling test goes on, with
    // pLmResultList null.
    void map_file() { ASSERT_EQ(lm_init_result_file(data_path("LM_LIST/").c_str()), 1); }
    // Reads the file by its path and not through the mapping, so the checks see what really
    // arrived in the file.
    std::string bytes()
    {
        std::ifstream f(file_path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Puts the number together byte by byte, low byte first, so the offset need not be aligned:
    // the bytes 2C 01 give 0x012C, 300.
    static uint16_t u16(const std::string &b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }
    static uint32_t u32(const std::string &b, size_t at) { return uint32_t(u16(b, at)) | uint32_t(u16(b, at + 2)) << 16; }
    // The edit numbers by position in the list, which is what a sort changes.
    static Nums order()
    {
        Nums n;
        for (int32_t p = 0; p < lo_get_edt_cnt(); ++p)
            n.push_back(lo_CvtPosNum(p));
        return n;
    }
};

TEST_F(LmResult, FileIsMadeEmptyAtItsSize)
{
    {
        // An old file that is longer than the result file and full of x: the init must both cut it
        // to size and clear it, or the next two checks fail.
        std::ofstream f(file_path(), std::ios::binary);
        f << std::string(300000, 'x');
    }
    map_file();
    const std::string b = bytes();
    ASSERT_EQ(b.size(), 212028u);
    EXPECT_EQ(b.find_first_not_of('\0'), std::string::npos);
    EXPECT_EQ(lm_gaplist_chk_list(), 0);
    EXPECT_EQ(lm_gaplist_get_lst(), nullptr);
    EXPECT_EQ(lm_reelsum_get_lst(), nullptr);
    // Mapped once: a second call changes nothing.
    EXPECT_EQ(lm_init_result_file("/no/such/dir/"), 1);
}

TEST_F(LmResult, FileFailureIsLogged)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(lm_init_result_file("/no/such/dir/"), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    // A search from the back limited to position 0 tests for a prefix. The error text after the
    // bracket depends on the system and is left out of the comparison.
    EXPECT_EQ(err.rfind("[lm_init_result_file]:open(/no/such/dir/lmreslist.dat),err=(", 0), 0u) << err;
    EXPECT_EQ(pLmResultList, nullptr);
    // With no mapping the writers return 0 before they use the null pointer.
    EXPECT_EQ(lm_write_gaplist(nullptr, 1), 0);
    EXPECT_EQ(lm_write_reelsum(nullptr, 1), 0);
}

TEST_F(LmResult, WithoutTheFileReportsAreRefused)
{
    // There is a list to report on, so the missing mapping is what stops both reports. Each one
    // closes with an error line and opens no dialog.
    fixture_list({1, 2});
    testing::internal::CaptureStderr();
    key(kReelSum);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("pLmResultList is null"), std::string::npos) << err;
    EXPECT_EQ(err_text(), "INTERNAL ERROR");
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    key(kGap);
    EXPECT_EQ(err_text(), "INTERNAL ERROR");
}

TEST_F(LmResult, ReelSummaryFillsItsBlock)
{
    map_file();
    fixture_list({1, 2, 3});
    key(kReelSum);
    ASSERT_EQ(mode(), DLG_MODE_LM_REELSUM);
    EXPECT_EQ(step(), DLG_STEP_LM_REELSUM_START);
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_LM_REELSUM_END);
    key(DMK_ENTER); // posts the summary; the key's pump runs it
    ASSERT_EQ(step(), DLG_STEP_LM_REELSUM_SELECT);
    EXPECT_EQ(func_row(), 157);
    const std::string b = bytes();
    // The first word holds one bit per valid report: 1 for the gap list, 2 for the reel summary.
    // Here the summary is the sole report.
    EXPECT_EQ(u32(b, 0), 2u);
    // The summary block has its count at 200024 and its entries of 12 bytes from 200026: the name
    // in the first 8, the first edit at 8 and the use count at 10. Entry 2 thus begins at 200050.
    const uint16_t total = u16(b, 200024);
    ASSERT_GE(total, 1);
    std::vector<std::string> reels;
    // The name is read up to its end mark, seven characters at most, so the numbers behind it
    // cannot get into the string.
    for (uint16_t i = 0; i < total; ++i)
        reels.push_back(std::string(b.data() + 200026 + 12 * i, ::strnlen(b.data() + 200026 + 12 * i, 7)));
    EXPECT_NE(std::find(reels.begin(), reels.end(), "RL01"), reels.end());
    for (uint16_t i = 0; i < total; ++i)
        if (reels[i] == "RL01") {
            EXPECT_EQ(u16(b, 200026 + 12 * i + 8), 1) << "first used in edit 1";
            EXPECT_EQ(u16(b, 200026 + 12 * i + 10), 3) << "used three times";
        }
    const LM_REELSUM_INFO *info = lm_reelsum_info_get();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->pageno, 1u);
    EXPECT_EQ(info->totalpage, 1u);
    EXPECT_EQ(lm_reelsum_get_lst(), &pLmResultList->reelsum);
}

TEST_F(LmResult, ReelSummaryPagesWrap)
{
    map_file();
    // The count alone decides the paging, so it is put straight into the mapped block without any
    // reels behind it.
    pLmResultList->reelsum.total = 25;
    lm_write_reelsum(nullptr, 0);
    lm_reelsum_info_init();
    LM_REELSUM_INFO *i = lm_reelsum_info_record();
    const int per = i->pageline;
    ASSERT_GT(per, 0);
    ASSERT_LT(per, 25);
    // Rounded up, for a last page that is partly filled. If a page held 10 lines, 25 reels would
    // give 3 pages with 5 lines on the last; an exact fit would fill the last page.
    const unsigned pages = 25 / per + (25 % per ? 1 : 0);
    EXPECT_EQ(i->totalpage, pages);
    EXPECT_EQ(i->lastline, 25 % per ? 25 % per : per);
    // No key opened the dialog, so its mode and step are set by hand before its handler is called.
    keycode_set_dlg_mode(DLG_MODE_LM_REELSUM);
    keycode_set_dlg_step(DLG_STEP_LM_REELSUM_SELECT);
    keycode_dlgmod_lm_reelsum(DMK_F8); // before page 1: the last page
    EXPECT_EQ(i->pageno, pages);
    EXPECT_EQ(i->displine, i->lastline);
    // The shown lines are a pointer into the mapped summary, moved on by one full page of entries
    // for each page before.
    EXPECT_EQ(i->dispdata, &pLmResultList->reelsum.summary[size_t(per) * (pages - 1)]);
    keycode_dlgmod_lm_reelsum(DMK_F9); // after the last: page 1
    EXPECT_EQ(i->pageno, 1u);
    EXPECT_EQ(i->displine, per);
    // An empty summary is valid and shows no page.
    pLmResultList->reelsum.total = 0;
    lm_reelsum_info_init();
    EXPECT_EQ(i->pageno, 0u);
    EXPECT_NE(lm_reelsum_info_get(), nullptr);
    keycode_init_dlg();
}

TEST_F(LmResult, GapSearchStepByStep)
{
    map_file();
    fixture_list({1, 2, 3});
    master_reel();
    key(kGap);
    ASSERT_EQ(mode(), DLG_MODE_LM_GAP);
    EXPECT_EQ(step(), DLG_STEP_LM_GAP_SEL_FUNC);
    EXPECT_EQ(func_row(), 161);
    // The handler is called directly because key() also pumps the pipe, and the search would be
    // over before the console mode and first step could be checked.
    keycode_dlgmod_lm_gaplist(DMK_F1); // video
    ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_LM);
    EXPECT_EQ(step(), DLG_STEP_LM_GAP_PRE_PROC_LIST);
    // Runs the passes to the end: each takes the key that was posted for it, and the last one
    // hands the console back to DM.
    pump();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(step(), DLG_STEP_LM_GAP_SEL_FUNC);
    EXPECT_EQ(func_row(), 158);
    const std::string b = bytes();
    EXPECT_EQ(u32(b, 0) & 1u, 1u);
    EXPECT_EQ(u32(b, 8), 0u) << "no address in the file";
    // The edit mode is kept as a bit mask, and the search over video sets bit 2.
    EXPECT_EQ(u32(b, 12), 1u << 2);
    const uint16_t segments = u16(b, 20);
    EXPECT_EQ(segments, lm_gaplist_work()->linkTotalNum);
    EXPECT_EQ(segments, 3) << "three edits twenty seconds apart: three segments";
    const LM_GAPLIST_MNG *m = lm_gaplist_get_mng();
    EXPECT_EQ(m->valid, 1);
    EXPECT_EQ(m->cnt, segments);
    // Row 0: no segment before the first; row 1: the gap between 1 and 2.
    EXPECT_EQ(m->inf[0].tailOfEditNum, 10000);
    EXPECT_EQ(m->inf[0].headOfEditNum, 1);
    EXPECT_EQ(m->inf[1].tailOfEditNum, 1);
    EXPECT_EQ(m->inf[1].headOfEditNum, 2);
    // Edit 1 runs ten seconds from kT0 and edit 2 starts at twenty, so the gap lies between those
    // two times.
    EXPECT_EQ(m->inf[1].outpoint.tcfield, kT0 + 10 * kSec);
    EXPECT_EQ(m->inf[1].inpoint.tcfield, kT0 + 20 * kSec);
    EXPECT_EQ(lm_gaplist_get_lst(), lm_gaplist_work());
    // Another EDL made current forgets it.
    lm_clr_gaplist();
    EXPECT_EQ(lm_gaplist_chk_list(), 0);
}

TEST_F(LmResult, AllStopKeepsThePartialGapList)
{
    map_file();
    fixture_list({1, 2, 3});
    master_reel();
    key(kGap);
    keycode_dlgmod_lm_gaplist(DMK_F1);
    ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_LM);
    // The stop is given straight to the console while a search pass is still waiting. The list
    // found so far stays valid and is marked so in the file.
    keycode_lmmod(DMK_ALL_STOP, DLG_MODE_LM_GAP, 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(lm_gaplist_chk_list(), 1);
    EXPECT_EQ(u32(bytes(), 0) & 1u, 1u);
    // The key posted for the next pass may still be in the pipe; running it must not bring the
    // stopped search back.
    pump();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

TEST_F(LmResult, GapPageWithFewerThanTwoSegmentsIsEmpty)
{
    map_file();
    lm_gap_list *g = lm_gaplist_work();
    std::memset(g, 0, sizeof *g);
    g->editMode = 1u << 3;
    // One segment has no second one to leave a gap to. Its edits 4 and 5 must therefore show in no
    // row, though the list is valid and counts one page.
    g->linkTotalNum = 1;
    g->gap[0].headOfEditNum = 4;
    g->gap[0].tailOfEditNum = 5;
    lm_write_gaplist(nullptr, 0);
    lm_gaplist_make_mng();
    const LM_GAPLIST_MNG *m = lm_gaplist_get_mng();
    EXPECT_EQ(m->valid, 1);
    EXPECT_EQ(m->total_page, 1);
    for (const LM_GAP_INFO &r : m->inf) {
        EXPECT_EQ(r.headOfEditNum, 10000);
        EXPECT_EQ(r.tailOfEditNum, 10000);
    }
}

// The first page of a list of n segments: the gap before each segment and,
// when all of them fit on it, the gap after the last.
struct GapPageRow {
    uint16_t segments;
    int filled; // rows with a segment on one side at least
};

// Takes over the fixture of the other tests, so each row starts with a closed mapping and maps a
// new file.
class LmResultGapPage : public LmResult, public testing::WithParamInterface<GapPageRow> {};

TEST_P(LmResultGapPage, FirstPageRows)
{
    const GapPageRow &row = GetParam();
    map_file();
    lm_gap_list *g = lm_gaplist_work();
    std::memset(g, 0, sizeof *g);
    g->linkTotalNum = row.segments;
    // The edit numbers tell the segment and the side: segment i, from 0, has head 2i + 1 and tail
    // 2i + 2, so segment 1 has 3 and 4.
    for (uint16_t i = 0; i < row.segments; ++i) {
        g->gap[i].headOfEditNum = uint16_t(2 * i + 1);
        g->gap[i].tailOfEditNum = uint16_t(2 * i + 2);
    }
    lm_write_gaplist(nullptr, 0);
    lm_gaplist_make_mng();
    const LM_GAPLIST_MNG *m = lm_gaplist_get_mng();
    for (int r = 0; r < LM_GAPLIST_PAGE_MAX; ++r) {
        const LM_GAP_INFO &i = m->inf[r];
        // Row r lies between segments r - 1 and r, so it shows the tail of the one and the head of
        // the other. With three segments, row 2 has tail 4 and head 5, and row 3 has tail 6 and no
        // head.
        const uint16_t tail = r >= 1 && r <= row.segments ? uint16_t(2 * r) : 10000;
        const uint16_t head = r < row.segments ? uint16_t(2 * r + 1) : 10000;
        EXPECT_EQ(i.tailOfEditNum, r < row.filled ? tail : 10000) << "row " << r;
        EXPECT_EQ(i.headOfEditNum, r < row.filled ? head : 10000) << "row " << r;
    }
}

// n segments need n + 1 rows. Nine fill the ten rows exactly; with ten the gap after the last
// segment no longer fits, and with twelve the page is full as well.
INSTANTIATE_TEST_SUITE_P(Rows, LmResultGapPage,
                         testing::Values(GapPageRow{2, 3}, GapPageRow{3, 4}, GapPageRow{9, 10},
                                         GapPageRow{10, 10}, GapPageRow{12, 10}));

TEST_F(LmResult, GapPagesMoreWrapsToTheFirst)
{
    map_file();
    lm_gap_list *g = lm_gaplist_work();
    std::memset(g, 0, sizeof *g);
    // Twelve segments need 13 rows: ten on page 1 and three on page 2.
    g->linkTotalNum = 12;
    for (uint16_t i = 0; i < 12; ++i) {
        g->gap[i].headOfEditNum = uint16_t(2 * i + 1);
        g->gap[i].tailOfEditNum = uint16_t(2 * i + 2);
    }
    lm_write_gaplist(nullptr, 0);
    lm_gaplist_make_mng();
    LM_GAPLIST_MNG *m = lm_gaplist_get_mng();
    EXPECT_EQ(m->total_page, 2);
    // The last row of page 1 lies between segments 8 and 9, whose edits are 18 and 19. Page 2 goes
    // on from there and leaves no gap out.
    EXPECT_EQ(m->inf[9].headOfEditNum, 19);
    EXPECT_EQ(m->inf[9].tailOfEditNum, 18);
    lm_gaplist_more_mng();
    EXPECT_EQ(m->cur_page, 2);
    // Row 0 of page 2: the gap after segment 9.
    EXPECT_EQ(m->inf[0].tailOfEditNum, 20);
    EXPECT_EQ(m->inf[0].headOfEditNum, 21);
    // Row 2 of page 2 is row 12 of the whole list, the gap after the last segment, so it has a
    // tail and no head. The rows after it are empty.
    EXPECT_EQ(m->inf[2].tailOfEditNum, 24);
    EXPECT_EQ(m->inf[2].headOfEditNum, 10000);
    EXPECT_EQ(m->inf[3].tailOfEditNum, 10000);
    lm_gaplist_more_mng();
    EXPECT_EQ(m->cur_page, 1);
}

TEST_F(LmResult, SortByEditNumberAndRecorderTime)
{
    fixture_list({3, 1, 2});
    ASSERT_EQ(order(), (Nums{3, 1, 2}));
    // A sort by recorder time needs the master reel. With an empty name it is refused at the
    // choice and the dialog closes, while the sort by edit number goes ahead without it.
    master_reel("");
    key(kSort);
    ASSERT_EQ(mode(), DLG_MODE_LM_SORT);
    EXPECT_EQ(func_row(), 156);
    key(DMK_F2);
    EXPECT_EQ(err_text(), "REEL NOT SET");
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    key(kSort);
    key(DMK_F1);
    ASSERT_EQ(step(), DLG_STEP_LM_SORT_EDIT_NUM);
    // Called directly, without the pump of key(): STORE just posts the work and shows the progress
    // step, and the order stays as it was until the pump runs the sort.
    keycode_dlgmod_lm_sort(DMK_STORE);
    EXPECT_EQ(step(), DLG_STEP_LM_SORT_EDIT_NUM_PROGRESS);
    EXPECT_EQ(order(), (Nums{3, 1, 2}));
    pump();
    EXPECT_EQ(order(), (Nums{1, 2, 3}));
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    // By recorder time the first-stored edit (3) leads again.
    master_reel();
    key(kSort);
    key(DMK_F2);
    // This time key() pumps as well, so the sort is done when it returns.
    key(DMK_STORE);
    EXPECT_EQ(order(), (Nums{3, 1, 2}));
}

} // namespace
