// Queries and checks of the list-operation layer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/lo_kit.h"
#include "zekmain/key_common/scrpad.h"

namespace {

using lo_kit::Lo;
using lo_kit::kSec;
using lo_kit::kT0;

class LoQuery : public Lo {};

// The layer answers in three styles when nothing is found: 0xFFFF for an edit number, -1 for a
// position and 0 for a count or an existence check. A caller has to test for the right one,
// because 0xFFFF and -1 are both non-zero.
TEST_F(LoQuery, EmptyListAnswersNone)
{
    EXPECT_EQ(lo_GetEditNumberTop(), 0xFFFF);
    EXPECT_EQ(lo_GetEditNumberEnd(), 0xFFFF);
    EXPECT_EQ(lo_GetEditNumberMax(), 0xFFFF);
    EXPECT_EQ(lo_GetEditNumberMin(), 0xFFFF);
    EXPECT_EQ(lo_GetEditNumMaxRange(0, 10000), 0xFFFF);
    // A new number is one above the highest in the list, so an empty list starts at 1 rather than
    // answering 0xFFFF.
    EXPECT_EQ(lo_GetEditNumberNew(), 1);
    EXPECT_EQ(lo_CvtPosNum(0), 0xFFFF);
    EXPECT_EQ(lo_CvtNumPos(1), -1);
    EXPECT_EQ(lo_ChkEditExist(), 0);
    EXPECT_EQ(lo_get_edt_cnt(), 0);
    // An empty list and a null list give the same type code, 5, so a caller cannot tell the two
    // apart by it.
    EXPECT_EQ(lo_getTCType(edl()), 5);
    EXPECT_EQ(lo_getTCType(nullptr), 5);
    EXPECT_EQ(lo_GetEditNumNewRange(1), 0xFFFF);
    EXPECT_EQ(lo_GetEditCountRange(1, 2), 0);
}

TEST_F(LoQuery, NoListAnswersNone)
{
    // Before the start-up the layer has no list of its own. Earlier tests
    // of this process may have made one, so the queries run in a fresh
    // process of this binary, which reports each wrong answer.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // The threadsafe style runs the binary again for the child, where the fast style would only
    // fork and inherit the list of this process. The flag is global to gtest, so the old value is
    // kept for the end of the test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            lo_intUseEdl(nullptr);
            int wrong = 0;
            auto check = [&wrong](bool ok, const char *what) {
                // An EXPECT failure in the child would not reach the parent, so a wrong answer is
                // kept in a flag that becomes the exit code. The text goes to stderr, which is
                // flushed by hand because _Exit runs no exit handlers and need not flush streams.
                if (!ok) {
                    std::fprintf(stderr, "wrong: %s\n", what);
                    wrong = 1;
                }
            };
            check(lo_intGetEdl() == nullptr, "a list before the start-up");
            check(lo_GetEditNumberTop() == 0xFFFF, "lo_GetEditNumberTop");
            check(lo_GetEditNumberEnd() == 0xFFFF, "lo_GetEditNumberEnd");
            check(lo_GetEditNumberNew() == 1, "lo_GetEditNumberNew");
            check(lo_CvtNumPos(1) == -1, "lo_CvtNumPos");
            check(lo_ChkEditExist() == 0, "lo_ChkEditExist");
            check(lo_get_edt_cnt() == 0, "lo_get_edt_cnt");
            std::fflush(stderr);
            std::_Exit(wrong);
        },
        testing::ExitedWithCode(0), "");
    // EXPECT_EXIT does not leave the test when it fails, so the style is put back for later tests
    // in either case.
    GTEST_FLAG_SET(death_test_style, style);
}

// The numbers are deliberately out of order: list order and numeric order give different answers
// here. The last edit is 15 while the highest number is 20.
TEST_F(LoQuery, NumbersOfAList)
{
    edits({10, 20, 15});
    EXPECT_EQ(lo_GetEditNumberTop(), 10);
    EXPECT_EQ(lo_GetEditNumberEnd(), 15);
    EXPECT_EQ(lo_GetEditNumberMax(), 20);
    EXPECT_EQ(lo_GetEditNumberMin(), 10);
    EXPECT_EQ(lo_GetEditNumMaxRange(10, 20), 20);
    // The ends of a range are places in the list, not numeric bounds. 20 stands at position 1 and
    // 15 at position 2, so 20..15 is a valid range of two edits with 20 as its highest.
    EXPECT_EQ(lo_GetEditNumMaxRange(20, 15), 20);
    EXPECT_EQ(lo_GetEditNumberNew(), 21);
    // Positions count from 0, so the third edit has position 2 and position 3 is already past the
    // end.
    EXPECT_EQ(lo_CvtNumPos(15), 2);
    EXPECT_EQ(lo_CvtNumPos(16), -1);
    EXPECT_EQ(lo_CvtPosNum(1), 20);
    EXPECT_EQ(lo_CvtPosNum(3), 0xFFFF);
    EXPECT_EQ(lo_CvtPosNum(-1), 0xFFFF);
    EXPECT_EQ(lo_get_edt_cnt(), 3);
    EXPECT_EQ(lo_chk_edt_num_ext(20), 1);
    EXPECT_EQ(lo_chk_edt_num_ext(21), 0);
    EXPECT_EQ(lo_ChkEditExist(), 1);
    // Edit 10 is at position 0 and edit 15 at position 2, which makes three edits, including 20.
    // An end that is not stored makes the count 0, even if the other end exists.
    EXPECT_EQ(lo_GetEditCountRange(10, 15), 3);
    EXPECT_EQ(lo_GetEditCountRange(20, 20), 1);
    EXPECT_EQ(lo_GetEditCountRange(10, 99), 0);
    EXPECT_EQ(lo_getTCType(edl()), TC_TYPE_30ND);
}

TEST_F(LoQuery, TcTypeOfA25FrameList)
{
    edits({1}, TC_TYPE_25);
    EXPECT_EQ(lo_getTCType(edl()), TC_TYPE_25);
}

struct NewRangeRow {
    std::vector<uint16_t> list;
    uint16_t n;
    uint16_t want;
};

// The number is one above the highest among the edits in front of n; edits from n onwards do not
// count. With 10, 20, 15 and n = 20 only 10 is in front, so the answer is 11 and not 21.
TEST_F(LoQuery, NewNumberBeforeAnEdit)
{
    const NewRangeRow rows[] = {
        {{10, 20, 15}, 15, 21},    // the highest before 15 is 20
        {{10, 20, 15}, 10, 1},     // the first edit
        {{10, 20, 15}, 20, 11},    // only 10 before it
        {{10, 20, 15}, 99, 0xFFFF}, // absent
        {{9999, 5}, 5, 0xFFFF},    // no number above 9999
        {{9998, 5}, 5, 9999},      // 9999 is still free
        {{3}, 3, 1},
    };
    for (const NewRangeRow &r : rows) {
        // Emptying the list for each row keeps edits of the row before from raising the highest
        // number.
        lm_initEditList(list_.buf.data(), list_.buf.size());
        for (uint16_t n : r.list)
            edits({n});
        EXPECT_EQ(lo_GetEditNumNewRange(r.n), r.want) << "n " << r.n;
    }
}

// Unlike lo_GetEditNumNewRange, which answers 0xFFFF when the result would pass 9999, this query
// simply adds one to the highest number. A caller that needs four digits must check the result
// itself.
TEST_F(LoQuery, NewNumberAfter9999HasNoLimit)
{
    edits({5, 9999});
    EXPECT_EQ(lo_GetEditNumberNew(), 10000);
}

struct RangeRow {
    uint16_t a, b;
    int want;
};

// A range is valid when both ends are stored and the first does not stand behind the second. A
// single edit is a range too, as 10..10 shows.
TEST_F(LoQuery, EditNumberRange)
{
    edits({10, 20});
    const RangeRow rows[] = {{20, 10, 0}, {10, 20, 1}, {10, 10, 1}, {10, 30, 0}, {30, 10, 0}};
    for (const RangeRow &r : rows)
        EXPECT_EQ(lo_ChkEditNumberRange(r.a, r.b), r.want) << r.a << ".." << r.b;
}

struct ScrRow {
    const char *typed; // digits as typed (least significant first in the pad)
    uint16_t want;
};

// A typed number above the highest means the end of the list. With 10, 40, 20 the entry 9999 is
// above 40 and gives 20, the edit in last place, while 30 is below 40 and has to match an edit
// exactly.
TEST_F(LoQuery, ScratchPadNumber)
{
    edits({10, 40, 20});
    const ScrRow rows[] = {
        {"9999", 20},  // above the highest: the last edit's number
        {"0", 10},     // the first edit's number
        {"20", 20},    // an existing number
        {"30", 0xFFFF}, // absent
        {"", 0xFFFF},  // empty pad
    };
    for (const ScrRow &r : rows) {
        _SCRPAD_DATA pad{};
        const size_t n = std::strlen(r.typed);
        // The pad holds characters, not digit values, with the last typed one first: "20" becomes
        // '0' in scr_data[0] and '2' in scr_data[1].
        for (size_t i = 0; i < n; i++)
            pad.scr_data[i] = static_cast<uint8_t>(r.typed[n - 1 - i]);
        pad.cnt = static_cast<decltype(pad.cnt)>(n);
        EXPECT_EQ(lo_GetEditNumberScr(&pad), r.want) << "typed '" << r.typed << "'";
    }
    // On an empty list a typed 1 finds neither an edit nor a last edit to fall back on, so the
    // answer is 0xFFFF.
    lm_initEditList(list_.buf.data(), list_.buf.size());
    _SCRPAD_DATA pad{};
    pad.scr_data[0] = '1';
    pad.cnt = 1;
    EXPECT_EQ(lo_GetEditNumberScr(&pad), 0xFFFF);
}

struct RippleRow {
    uint16_t a, b, c, d;
    int want;
    uint16_t c_after, d_after;
};

// The range c..d is trimmed so that neither of its ends lies inside a..b. For a..b = 5..8, an end
// d = 6 moves back to 4 and a start c = 6 moves on to 9. The result is 0, with c and d left alone,
// when c..d lies wholly inside a..b or an end is not stored.
TEST_F(LoQuery, RippleRange)
{
    edits({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const RippleRow rows[] = {
        {5, 8, 3, 6, 1, 3, 4},    // d becomes the edit before a
        {5, 8, 6, 7, 0, 6, 7},    // inside a .. b
        {1, 10, 1, 10, 0, 1, 10}, // the same range
        {5, 8, 1, 10, 1, 1, 10},  // around a .. b: unchanged
        {5, 8, 1, 2, 1, 1, 2},    // before a .. b
        {5, 8, 9, 10, 1, 9, 10},  // after a .. b
        {5, 8, 6, 10, 1, 9, 10},  // c becomes the edit after b
        {5, 8, 5, 9, 1, 9, 9},
        {1, 3, 2, 5, 1, 4, 5},    // a is the first edit
        {5, 8, 3, 11, 0, 3, 11},  // d absent
        {5, 12, 3, 6, 0, 3, 6},   // b absent
    };
    for (const RippleRow &r : rows) {
        // The call writes through the pointers, so each row works on copies. They are compared
        // after a 0 result as well, which pins down that a refused range stays as it was.
        uint16_t c = r.c, d = r.d;
        EXPECT_EQ(lo_CvtRippleRange(r.a, r.b, &c, &d), r.want) << r.a << ".." << r.b << " / " << r.c << ".." << r.d;
        EXPECT_EQ(c, r.c_after);
        EXPECT_EQ(d, r.d_after);
    }
}

// The count is of edits without the record mark. Marking edit 2 and then 3..4 takes it from 4 to
// 1, leaving edit 1.
TEST_F(LoQuery, RecordMarkCount)
{
    edits({1, 2, 3, 4});
    EXPECT_EQ(lo_GetNoRecMarkCount(1, 4), 4);
    ASSERT_EQ(lo_ModRecMarkOn(2), 1);
    ASSERT_EQ(lo_ModRecMark(3, 4, 1), 1);
    EXPECT_EQ(lo_GetNoRecMarkCount(1, 4), 1);
    EXPECT_EQ(lo_GetNoRecMarkCount(2, 2), 0);
    // An absent edit gives 0, the same answer as a range in which every edit is marked, so 0 alone
    // does not prove that the range exists.
    EXPECT_EQ(lo_GetNoRecMarkCount(9, 9), 0);
    // Record marks change neither the backup mark nor the numbers.
    EXPECT_EQ(g_loIntBackupTrigger, 0);
}

// dm_mode is a set of DM_EDITMODE_ bits; the other fields are the expected v_map, a_map and type
// of the DC_EMD.
struct ModeRow {
    uint32_t dm_mode;
    uint32_t video, audio;
    uint8_t mode;
};

// First edit wins over assemble, and both win over single tracks, whose maps then stay 0.
// Otherwise the audio bits are shifted down so that AUDIO1 becomes bit 0: AUDIO1 with AUDIO16
// gives 0x8001, and AUDIO1 + 2 gives 0x4. Any track gives type 1, no bit at all gives type 0.
TEST_F(LoQuery, EditModeSelector)
{
    const uint32_t first = 1u << DM_EDITMODE_1STEDIT, assemble = 1u << DM_EDITMODE_ASSEMBLE,
                   video = 1u << DM_EDITMODE_VIDEO, a1 = 1u << DM_EDITMODE_AUDIO1,
                   a16 = 1u << DM_EDITMODE_AUDIO16;
    const ModeRow rows[] = {
        {first, 0, 0, 3},
        {first | video | a1, 0, 0, 3},
        {assemble, 0, 0, 2},
        {assemble | first, 0, 0, 3},
        {assemble | video, 0, 0, 2},
        {video, 1, 0, 1},
        {a1 | a16, 0, 0x8001, 1},
        {video | (1u << (DM_EDITMODE_AUDIO1 + 2)), 1, 0x4, 1},
        {0, 0, 0, 0},
    };
    for (const ModeRow &r : rows) {
        // Starting from 0xFF shows that the conversion writes all three fields, including those
        // that end up 0.
        DC_EMD e{0xFF, 0xFF, 0xFF};
        lo_cvt_edit_mode(r.dm_mode, &e);
        EXPECT_EQ(e.v_map, r.video) << std::hex << r.dm_mode;
        EXPECT_EQ(e.a_map, r.audio) << std::hex << r.dm_mode;
        EXPECT_EQ(e.type, r.mode) << std::hex << r.dm_mode;
    }
}

// A temporary crosspoint equal to the one assigned to the source in the init data is replaced by
// 0xFFFF. Switcher and mixer are compared separately: with 7 and 9 assigned, {8, 9} keeps its 8
// and loses only the 9.
TEST_F(LoQuery, RepeatedTemporaryCrosspointsAreCleared)
{
    device(LOGID_P1, 1);
    zek_init_set_swtchr_xpt(init(), 7, LOGID_P1);
    zek_init_set_mixer_xpt(init(), 9, LOGID_P1);
    DC_DATA d{};
    lm_initDC(&d);
    d.bkg.aroll.id = LOGID_P1;
    d.bkg.aroll.tmpxpt = {7, 9};   // both repeat the assignment
    d.bkg.broll.id = LOGID_P1;
    d.bkg.broll.tmpxpt = {8, 9};   // the switcher one is a real choice
    d.bkg.croll[3].id = LOGID_PGM_MAX; // no source: untouched
    d.bkg.croll[3].tmpxpt = {0, 0};
    d.bkg.croll[4].id = LOGID_P1;
    d.bkg.croll[4].tmpxpt = {7, 1};
    lo_clr_tmpxpt(&d);
    EXPECT_EQ(d.bkg.aroll.tmpxpt.swer, 0xFFFF);
    EXPECT_EQ(d.bkg.aroll.tmpxpt.mixer, 0xFFFF);
    EXPECT_EQ(d.bkg.broll.tmpxpt.swer, 8);
    EXPECT_EQ(d.bkg.broll.tmpxpt.mixer, 0xFFFF);
    EXPECT_EQ(d.bkg.croll[3].tmpxpt.swer, 0);
    EXPECT_EQ(d.bkg.croll[3].tmpxpt.mixer, 0);
    EXPECT_EQ(d.bkg.croll[4].tmpxpt.swer, 0xFFFF);
    EXPECT_EQ(d.bkg.croll[4].tmpxpt.mixer, 1);
}

TEST_F(LoQuery, MasterRecorderReel)
{
    zek_auxsetup_set_reel_name(aux(), "MASTER1", 0);
    char reel[8];
    // The name takes seven characters and the terminator the eighth byte. The fill makes sure that
    // the terminator comes from the call and not from a buffer that happened to hold zeros.
    std::memset(reel, 'x', sizeof(reel));
    lo_get_mst_rec_reel(reel);
    EXPECT_STREQ(reel, "MASTER1");
}

// Only edits recorded on the reel named in the aux setup count. The edits start 20 seconds apart
// and last 10, so edit 3 ends at 40 + 10 seconds, and the range 1..2 ends at 20 + 10.
TEST_F(LoQuery, RecorderTimeRanges)
{
    zek_auxsetup_set_reel_name(aux(), "RL00", 0);
    edits({1, 2, 3});
    TCPOS t{};
    ASSERT_EQ(lo_GetTCRecMin(&t), 1);
    EXPECT_EQ(t.tcfield, kT0);
    ASSERT_EQ(lo_GetTCRecMax(&t), 1);
    EXPECT_EQ(t.tcfield, kT0 + 40 * kSec + 10 * kSec);
    ASSERT_EQ(lo_GetTCRecMinRange(2, 3, &t), 1);
    EXPECT_EQ(t.tcfield, kT0 + 20 * kSec);
    ASSERT_EQ(lo_GetTCRecMaxRange(1, 2, &t), 1);
    EXPECT_EQ(t.tcfield, kT0 + 30 * kSec);
    // With a reel name that no edit was recorded on, both queries return 0 although the list is
    // full of edits.
    zek_auxsetup_set_reel_name(aux(), "OTHER", 0);
    EXPECT_EQ(lo_GetTCRecMin(&t), 0);
    EXPECT_EQ(lo_GetTCRecMaxRange(1, 2, &t), 0);
}

TEST_F(LoQuery, ReelRange)
{
    // Edit 1 plays RL01, edit 2 RL05, edit 3 RL01.
    edits({1});
    lm_kit::make_cut(&work_, 2, kT0 + 20 * kSec);
    std::snprintf(work_.bkg.aroll.reel, sizeof(work_.bkg.aroll.reel), "RL05");
    ASSERT_EQ(lm_storeEdit(edl(), &work_, LM_EDITNO_LAST), 0);
    // make_cut fills work_ anew, which puts RL01 back after the RL05 written for edit 2.
    lm_kit::make_cut(&work_, 3, kT0 + 40 * kSec);
    ASSERT_EQ(lm_storeEdit(edl(), &work_, LM_EDITNO_LAST), 0);
    // Both ends have to be stored: 1..9 gives 0 although edit 2 in front of it plays RL05.
    const struct {
        uint16_t a, b;
        const char *reel;
        int want;
    } rows[] = {
        {1, 3, "RL05", 1}, {2, 2, "RL05", 1}, {3, 3, "RL05", 0}, {1, 1, "RL05", 0},
        {1, 3, "RL09", 0}, {1, 9, "RL05", 0}, {9, 3, "RL05", 0}, {2, 3, "RL01", 1},
    };
    for (const auto &r : rows)
        EXPECT_EQ(lo_ChkReelRange(r.a, r.b, r.reel), r.want) << r.a << ".." << r.b << " " << r.reel;
    // The edit-controller reels of the init data.
    EXPECT_EQ(lo_ChkVqeReelRange(1, 3), 0);
    // Once RL05 is entered in the init data, edit 2 makes the range 1..3 match. The range 3..3
    // still fails, as edit 3 plays RL01.
    zek_init_set_xjl_reel(init(), 84, "RL05");
    EXPECT_EQ(lo_ChkVqeReelRange(1, 3), 1);
    EXPECT_EQ(lo_ChkVqeReelRange(3, 3), 0);
}


TEST_F(LoQuery, DamagedHeaderIsAnUnusableList)
{
    edits({1, 2, 3});
    lm_list_info *h = list_.h();
    const uint32_t len = h->listLen;
    // An edit takes at least one cell, so a length above EDLsize cannot be true. The queries then
    // answer as for an empty list instead of walking past its end.
    h->listLen = h->EDLsize + 5;
    EXPECT_EQ(lo_GetEditNumberTop(), 0xFFFF);
    EXPECT_EQ(lo_GetEditNumberEnd(), 0xFFFF);
    EXPECT_EQ(lo_CvtNumPos(3), -1);
    EXPECT_EQ(lo_CvtPosNum(0), 0xFFFF);
    EXPECT_EQ(lo_ChkEditExist(), 0);
    EXPECT_EQ(lo_get_edt_cnt(), 0);
    EXPECT_EQ(lo_GetEditNumberNew(), 1);
    // Putting the length back brings the old answers back, so the refusal rests on the header and
    // the queries changed nothing in the list.
    h->listLen = len;
    EXPECT_EQ(lo_CvtNumPos(3), 2);
}

// ------------------------------------------------------------ DM checks

class LoCheck : public Lo {};

// The two checks use different codes for the same state: an edit that is not stored is -3 from
// lo_ChkCorrectEdit and -6 from lo_ChkModEdit. For an edit that can be corrected, the first also
// tells whether the end stays (1) or moves (0), while the second returns 0 for both.
TEST_F(LoCheck, CorrectionCheckCodes)
{
    cut_of(TC_TYPE_30ND, 5);
    // No edit 5: the correction check's -4 gives -3.
    EXPECT_EQ(lo_ChkCorrectEdit(dm(), 7), -3);
    EXPECT_EQ(lo_ChkModEdit(dm(), 7), -6);
    check();
    ASSERT_EQ(lm_storeEdit(edl(), dc(), LM_EDITNO_LAST), 0);
    // The same edit: nothing to correct.
    EXPECT_EQ(lo_ChkCorrectEdit(dm(), 7), -1);
    EXPECT_EQ(lo_ChkModEdit(dm(), 7), -1);
    // Another player in point with the recorder points kept: a correction
    // that ends where the stored edit does.
    in(LOGID_P1, kT0 + 11 * kSec);
    EXPECT_EQ(lo_ChkCorrectEdit(dm(), 7), 1);
    EXPECT_EQ(lo_ChkModEdit(dm(), 7), 0);
    // A later recorder out point: a correction.
    dur(LOGID_R, 12 * kSec);
    EXPECT_EQ(lo_ChkCorrectEdit(dm(), 7), 0);
    EXPECT_EQ(lo_ChkModEdit(dm(), 7), 0);
    // A null DM shares the code -2 with a DM whose check is incomplete.
    EXPECT_EQ(lo_ChkCorrectEdit(nullptr, 7), -2);
}

TEST_F(LoCheck, IncompleteCheck)
{
    // A DM without recorder points does not complete its check.
    dm_set_editnum(dm(), 5);
    EXPECT_EQ(lo_ChkCorrectEdit(dm(), 7), -2);
    EXPECT_EQ(lo_ChkModEdit(dm(), 7), -2);
}

} // namespace
