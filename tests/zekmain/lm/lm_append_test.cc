// Append edit and pull-up.
#include <algorithm>
#include <random>

#include "tests/zekmain/support/lm_b_kit.h"

using namespace lm_b_kit;

namespace {

// Checks how an edit is appended to the out point of another and how pull-up closes recorder gaps
// on one reel, then mixes these with other list changes in a random run. Tests fill a List through
// put_cut, call the lm_ function and read the stored blocks back with bas and aroll. Pull-up is a
// job: lm_initPullUp sets the counters in the info object, and lm_stepPullUp must then be called
// until finishCount reaches totalCount. The random run judges the structure of the list after a
// change, not the times.
struct Span {
    uint16_t no;
    int32_t in, out;
    const char *reel;
};

// A failing ASSERT leaves just this helper, so the calling test goes on with a partly filled list.
void build(lm_edit_data *l, std::initializer_list<Span> spans) {
    for (const Span &s : spans) ASSERT_EQ(put_cut(l, s.no, s.in, s.out, s.reel), 0);
}

// Makes an edit audio-based with a split block.
void audio_based(lm_edit_data *l, uint16_t no, int32_t splitIn, int32_t splitOut) {
    patch<lm_basis>(l, no, LM_BLK_BASIS, [](lm_basis &b) { b.bitArray |= LM_BIT_AUDIO_BASE; });
    uint8_t *p = add_block(l, no, LM_BLK_SPLIT);
    ASSERT_NE(p, nullptr);
    // Zeroed first, so the fields of the split block that are not set here hold 0. The block is
    // reached through a byte pointer, hence the memcpy below instead of a cast.
    lm_split s{};
    s.splitInpoint = splitIn;
    s.splitOutpoint = splitOut;
    std::memcpy(p, &s, sizeof(s));
}

// An out point exactly on 3000 wins over the rest. Next come edits that cover 3000, then the
// smallest distance between out point and 3000. In the covering row edit 1 misses by 10 fields and
// edit 2 by 500, yet edit 2 wins because it runs from 2000 to 3500. A tie keeps the first edit
// found.
TEST(Append, ProposedAppendEdit) {
    // The destination (9) starts at 3000 on RL00.
    const struct {
        const char *name;
        std::vector<Span> candidates;
        // 0 stands for no proposal.
        uint16_t want;
    } rows[] = {
        {"out point on the in point wins at once",
         {{1, 1000, 2900, "RL00"}, {2, 2000, 3000, "RL00"}, {3, 2500, 3500, "RL00"}}, 2},
        {"equal distance: the first", {{1, 1000, 2900, "RL00"}, {2, 1200, 2900, "RL00"}, {3, 3050, 3100, "RL00"}}, 1},
        {"covering beats nearer", {{1, 1000, 2990, "RL00"}, {2, 2000, 3500, "RL00"}}, 2},
        {"covering stays before nearer", {{1, 2000, 3500, "RL00"}, {2, 1000, 2990, "RL00"}}, 1},
        {"nearest of the covering", {{1, 2000, 3500, "RL00"}, {2, 2500, 3200, "RL00"}}, 2},
        {"nearer replaces the first", {{1, 1000, 2000, "RL00"}, {2, 1000, 2990, "RL00"}}, 2},
        {"other reels never", {{1, 2000, 3000, "RL05"}, {2, 1000, 2000, "RL00"}}, 2},
        {"nothing on the reel", {{1, 2000, 3000, "RL05"}}, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        List L(32);
        for (const Span &s : r.candidates) ASSERT_EQ(put_cut(L, s.no, s.in, s.out, s.reel), 0);
        ASSERT_EQ(put_cut(L, 9, 3000, 4000), 0);
        EXPECT_EQ(lm_getAppendEditNumber(L, 9, 0, 10000), r.want);
        // This range includes the destination itself. The last row still expects 0, so edit 9 must
        // not be proposed as its own append edit.
        EXPECT_EQ(lm_getAppendEditNumber(L, 9, 1, 9), r.want);
    }
    List L(32);
    // The out points lie 1000, 500 and 100 fields before 3000, so edit 3 wins unless the range
    // shuts it out.
    build(L, {{1, 1000, 2000, "RL00"}, {2, 2000, 2500, "RL00"}, {3, 2500, 2900, "RL00"}, {9, 3000, 4000, "RL00"}});
    EXPECT_EQ(lm_getAppendEditNumber(L, 9, 1, 2), 2);   // the range ends at 2
    EXPECT_EQ(lm_getAppendEditNumber(L, 10000, 0, 10000), 3);  // the last edit is the destination
    EXPECT_EQ(lm_getAppendEditNumber(L, 7, 0, 10000), 0);
    EXPECT_EQ(lm_getAppendEditNumber(nullptr, 9, 0, 10000), 0);
    List E(8);
    EXPECT_EQ(lm_getAppendEditNumber(E, 9, 0, 10000), 0);
}

// For an audio-based edit a positive splitOutpoint is added to the out point: 4000 + 30 = 4030. A
// negative one is ignored, so edit 3 stays at 6000 despite its -30. An absent edit or a null list
// gives 0.
TEST(Append, VideoOutPoint) {
    List L(16);
    build(L, {{1, 1000, 2000, "RL00"}, {2, 3000, 4000, "RL00"}, {3, 5000, 6000, "RL00"}});
    audio_based(L, 2, -10, 30);
    audio_based(L, 3, 10, -30);
    EXPECT_EQ(lm_getAppendEditTime(L, 1), 2000);
    EXPECT_EQ(lm_getAppendEditTime(L, 2), 4030);
    EXPECT_EQ(lm_getAppendEditTime(L, 3), 6000);
    EXPECT_EQ(lm_getAppendEditTime(L, 9), 0);
    EXPECT_EQ(lm_getAppendEditTime(nullptr, 1), 0);
}

TEST(Append, AudioBasedDestination) {
    // 01:00:10:00 is 216600 fields.
    const int32_t T = 216600;
    List L(16);
    build(L, {{1, 216000, T, "RL00"}, {2, 217000, 217500, "RL00"}, {3, 217500, 218000, "RL00"}, {4, 217500, 218000, "RL05"}});
    audio_based(L, 2, -10, 0);
    // Copies taken before the append, since the expected values below are the old ones plus the
    // shift.
    const lm_aroll a2 = aroll(L, 2);
    const lm_basis b1 = bas(L, 1);
    ASSERT_EQ(lm_appendEdit(L, 2, 1, 1, 4), 0);
    // The split puts the start of edit 2 at 217000 - 10 = 216990, and that point must land on T.
    // The shift is therefore 216600 - 216990 = -390, which leaves the stored in point at 216610,
    // ten fields after T.
    const int32_t shift = T - (217000 - 10);
    // The unary plus passes the macro a copy of the value rather than a reference to the field.
    EXPECT_EQ(+bas(L, 2).inpoint, T + 10);
    EXPECT_EQ(+bas(L, 2).outpoint, 217500 + shift);
    EXPECT_EQ(+aroll(L, 2).recorderTimeInpoint, a2.recorderTimeInpoint + shift);
    EXPECT_EQ(+aroll(L, 2).recorderTimeOutpoint, a2.recorderTimeOutpoint + shift);
    EXPECT_STREQ(bas(L, 2).reelName, "RL00");
    // The append edit stays, the later edit of the reel moves along.
    EXPECT_EQ(+bas(L, 1).inpoint, b1.inpoint);
    EXPECT_EQ(+bas(L, 1).outpoint, b1.outpoint);
    EXPECT_STREQ(bas(L, 1).reelName, "RL00");
    EXPECT_EQ(+bas(L, 3).inpoint, 217500 + shift);
    // Edit 4 has the same times as edit 3 but is on RL05, so the shift must not reach it.
    EXPECT_EQ(+bas(L, 4).inpoint, 217500);
    check_links(L);
}

// Two edits on different recorder reels give -14. An append edit that is not in the list and a
// reversed range both give -4, and a null or empty list gives -1. The state taken first proves
// that no refusal leaves a partial change behind.
TEST(Append, Refusals) {
    List L(16);
    build(L, {{1, 1000, 2000, "RL00"}, {2, 3000, 4000, "RL05"}});
    const auto before = list_state(L);
    EXPECT_EQ(lm_appendEdit(L, 2, 1, 1, 2), -14);
    EXPECT_EQ(lm_appendEdit(L, 2, 7, 1, 2), -4);
    EXPECT_EQ(lm_appendEdit(L, 2, 1, 2, 1), -4);
    EXPECT_EQ(lm_appendEdit(nullptr, 2, 1, 1, 2), -1);
    List E(8);
    EXPECT_EQ(lm_appendEdit(E, 2, 1, 1, 2), -1);
    EXPECT_EQ(before, list_state(L));
}

// ------------------------------------------------------------------ pull-up

constexpr int32_t kMin = 3600;  // fields of one minute, 30-frame
// Ten hours, 2160000 fields.
constexpr int32_t H10 = 10 * 60 * kMin;

// Returns the first non-zero step result. The limit of 50 steps ends a job that makes no progress,
// and that also returns 0, so callers have to compare finishCount with totalCount themselves.
int run_pullup(lm_edit_data *l, lm_info_advcleanup *info) {
    for (int steps = 0; info->finishCount < info->totalCount && steps < 50; steps++) {
        const int r = lm_stepPullUp(l, info);
        if (r != 0) return r;
        check_links(l);
    }
    return 0;
}

TEST(PullUp, ClosesOneGapPerStep) {
    List L(16);
    build(L, {{1, H10, H10 + kMin, "RL00"},
              {2, H10 + 2 * kMin, H10 + 3 * kMin, "RL00"},
              {3, H10 + 3 * kMin, H10 + 4 * kMin, "RL00"}});
    static lm_info_advcleanup info;
    ASSERT_EQ(lm_initPullUp(L, &info, 0, 10000, "RL00"), 0);
    EXPECT_EQ(+info.startNum, 1);
    EXPECT_EQ(+info.endNum, 3);
    EXPECT_EQ(+info.totalCount, 3);
    // The first edit stays where it is and counts as done from the start, so three edits take two
    // steps.
    EXPECT_EQ(+info.finishCount, 1);
    ASSERT_EQ(lm_stepPullUp(L, &info), 0);
    EXPECT_EQ(+info.currEditNum, 2);
    EXPECT_EQ(+info.finishCount, 2);
    EXPECT_EQ(+bas(L, 1).inpoint, H10);
    EXPECT_EQ(+bas(L, 2).inpoint, H10 + kMin);
    EXPECT_EQ(+bas(L, 2).outpoint, H10 + 2 * kMin);
    // Edit 3 already moved in the first step, by the same minute as edit 2. The second step finds
    // it touching edit 2 and just counts it.
    EXPECT_EQ(+bas(L, 3).inpoint, H10 + 2 * kMin);
    ASSERT_EQ(lm_stepPullUp(L, &info), 0);
    EXPECT_EQ(+info.finishCount, +info.totalCount);
    EXPECT_EQ(+bas(L, 3).inpoint, H10 + 2 * kMin);
    EXPECT_EQ(lm_stepPullUp(L, &info), 0);  // finished
}

// Touching or overlapping edits keep their times, and edits on other reels stay put. In the last
// row edit 2 lies before edit 1, so it moves later until its out point meets 5000: with 1000
// fields of length its in point becomes 4000.
TEST(PullUp, BackToBackAndOtherReels) {
    const struct {
        const char *name;
        std::vector<Span> edits;
        // Expected in points, in the order of the edits vector.
        std::vector<int32_t> ins;
    } rows[] = {
        {"back to back",
         {{1, 1000, 2000, "RL00"}, {2, 2000, 3000, "RL00"}, {3, 3000, 4000, "RL00"}},
         {1000, 2000, 3000}},
        {"overlapping",
         {{1, 1000, 2500, "RL00"}, {2, 2000, 3000, "RL00"}, {3, 2900, 4000, "RL00"}},
         {1000, 2000, 2900}},
        {"other reels between",
         {{1, 1000, 2000, "RL00"}, {2, 5000, 6000, "RL05"}, {3, 3000, 4000, "RL00"}, {4, 9000, 9500, "RL05"}},
         {1000, 5000, 2000, 9000}},
        {"other reel first",
         {{1, 5000, 6000, "RL05"}, {2, 1000, 2000, "RL00"}, {3, 2500, 4000, "RL00"}},
         {5000, 1000, 2000}},
        {"edit earlier than the stretch moves later",
         {{1, 5000, 6000, "RL00"}, {2, 1000, 2000, "RL00"}},
         {5000, 4000}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        List L(16);
        for (const Span &s : r.edits) ASSERT_EQ(put_cut(L, s.no, s.in, s.out, s.reel), 0);
        // Being static, the object carries the counters of the previous row, so lm_initPullUp has
        // to set them anew.
        static lm_info_advcleanup info;
        ASSERT_EQ(lm_initPullUp(L, &info, 0, 10000, "RL00"), 0);
        // Edits on other reels count towards the total as well, though they do not move.
        EXPECT_EQ(+info.totalCount, r.edits.size());
        ASSERT_EQ(run_pullup(L, &info), 0);
        EXPECT_EQ(+info.finishCount, +info.totalCount);
        for (size_t k = 0; k < r.ins.size(); k++) EXPECT_EQ(+bas(L, r.edits[k].no).inpoint, r.ins[k]) << k;
        check_links(L);
    }
}

// A missing, empty or eight-character reel name gives -26. Seven characters is the longest name
// accepted, even when no edit is on that reel.
TEST(PullUp, Refusals) {
    static lm_info_advcleanup info;
    List L(16);
    build(L, {{3, 1000, 2000, "RL00"}, {4, 3000, 4000, "RL00"}, {5, 5000, 6000, "RL00"}});
    EXPECT_EQ(lm_initPullUp(nullptr, &info, 0, 10000, "RL00"), -26);
    EXPECT_EQ(lm_initPullUp(L, nullptr, 0, 10000, "RL00"), -26);
    EXPECT_EQ(lm_initPullUp(L, &info, 0, 10000, nullptr), -26);
    EXPECT_EQ(lm_initPullUp(L, &info, 0, 10000, ""), -26);
    EXPECT_EQ(lm_initPullUp(L, &info, 0, 10000, "ABCDEFGH"), -26);
    EXPECT_EQ(lm_initPullUp(L, &info, 0, 10000, "ABCDEFG"), 0);
    EXPECT_EQ(lm_initPullUp(L, &info, 4, 3, "RL00"), -23);
    EXPECT_EQ(lm_initPullUp(L, &info, 4, 4, "RL00"), 0);
    EXPECT_EQ(+info.totalCount, 1);
    EXPECT_EQ(lm_initPullUp(L, &info, 4, 10000, "RL00"), 0);
    EXPECT_EQ(+info.totalCount, 2);
    // The upper limit of 10000 is brought down to the last edit present.
    EXPECT_EQ(+info.endNum, 5);
    List E(8);
    EXPECT_EQ(lm_initPullUp(E, &info, 0, 10000, "RL00"), -4);
    // A job whose edits went away.
    ASSERT_EQ(lm_initPullUp(L, &info, 0, 10000, "RL00"), 0);
    // Points the job at an edit number that is not in the list.
    info.currEditNum = 77;
    EXPECT_EQ(lm_stepPullUp(L, &info), -23);
    EXPECT_EQ(lm_stepPullUp(nullptr, &info), -1);
    // An edit of another reel with no edit after it.
    List M(16);
    build(M, {{3, 1000, 2000, "RL00"}, {4, 3000, 4000, "RL05"}});
    ASSERT_EQ(lm_initPullUp(M, &info, 3, 4, "RL00"), 0);
    // Edit 4 is on RL05 and is the last one, so the step has no edit to go on to.
    info.currEditNum = 4;
    EXPECT_EQ(lm_stepPullUp(M, &info), -27);
    // An edit without a basis block cannot be found.
    ASSERT_EQ(lm_initPullUp(L, &info, 0, 10000, "RL00"), 0);
    lm_deleteEditBlock(L, cell_of(L, 4), LM_BLK_BASIS);
    EXPECT_EQ(lm_stepPullUp(L, &info), -23);
}

}  // namespace

// ------------------------------------------------------------- randomised

namespace {

// Every cell used once, every edit number once.
void check_list(lm_edit_data *l) {
    check_links(l);
    auto nums = numbers(l);
    // adjacent_find compares neighbours, so equal numbers must be brought together first. The sort
    // works on a copy and leaves the list order alone.
    std::sort(nums.begin(), nums.end());
    EXPECT_TRUE(std::adjacent_find(nums.begin(), nums.end()) == nums.end()) << "an edit number twice";
}

TEST(EditChangesRandom, ListsKeepTheirLinks) {
    // The fixed seed repeats the run within one build. Another standard library may map the same
    // generator output to other picks, because uniform_int_distribution is not specified that
    // closely.
    std::mt19937 rng(20261214);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const char *reels[] = {"RL00", "RL05"};
    static lm_info_advcleanup adv;
    int failures = 0;
    for (int round = 0; round < 40; round++) {
        SCOPED_TRACE(round);
        // Small lists run out of cells, high numbers run out of edit numbers.
        List L(static_cast<uint32_t>(pick(6, 40)));
        const uint16_t base = round % 4 == 0 ? 9990 : 1;
        const int edits = pick(2, 12);
        for (int k = 0; k < edits && base + k <= LM_EDITNO_MAX; k++) {
            const int32_t in = kT0 + 100 * pick(0, 60);
            // Start times lie on a 100-field grid within 6000 fields and lengths go up to 1200, so
            // overlaps are common. A refused store just ends the filling, and the round goes on
            // with what fitted.
            if (put_cut(L, static_cast<uint16_t>(base + k), in, in + 100 * pick(1, 12), reels[pick(0, 1)]) != 0) break;
        }
        if (lm_getListNum(L) < 2) continue;
        const auto nums = numbers(L);
        const uint16_t first = nums.front(), last = nums.back();
        lm_info_cleanup info;
        // Chosen once per round, because the step must belong to the same kind of clean-up as the
        // init that filled info.
        const int variant = pick(0, 2);
        int r = variant == 0   ? lm_initCleanUp(L, first, last, &info)
                : variant == 1 ? lm_initCleanOlap(L, first, last, &info)
                               : lm_initCleanUp_Rreel(L, first, last, &info, "RL00");
        ASSERT_EQ(r, 0);
        for (int steps = 0; +info.finishCount < +info.totalCount && steps < 2000; steps++) {
            r = variant == 0   ? lm_stepCleanUp(L, &info)
                : variant == 1 ? lm_stepCleanOlap(L, &info)
                               : lm_stepCleanUp_Rreel(L, &info, "RL00");
            // Checked before the result is looked at, so a failed step must leave sound links too.
            check_list(L);
            if (r < 0) {
                EXPECT_TRUE(r == -10 || r == -2) << r;
                failures++;
                break;
            }
        }
        const auto now = numbers(L);
        for (int k = 0; k < 6 && !now.empty(); k++) {
            // a and b may be equal or in reverse order, so refused ranges are part of the run.
            const uint16_t a = now[static_cast<size_t>(pick(0, static_cast<int>(now.size()) - 1))];
            const uint16_t b = now[static_cast<size_t>(pick(0, static_cast<int>(now.size()) - 1))];
            // out is built from in and lies 0 to 500 fields after it.
            const TCPOS in = at(kT0 + 100 * pick(0, 60)), out = at(in.tcfield + 100 * pick(0, 5));
            // Results are ignored here: a call may refuse, but the list must stay sound either
            // way.
            switch (pick(0, 7)) {
            case 0: lm_autoCleanUp(L, a); break;
            case 1: lm_ripple(L, a, b, &in, &out, reels[pick(0, 1)], 100 * pick(-3, 3)); break;
            case 2: lm_modifyReelName(L, a, b, reels[pick(0, 1)], "NEW"); break;
            case 3: lm_modifyTimebyReel(L, a, b, reels[pick(0, 1)], 10 * pick(-5, 5)); break;
            // The temporary record lives until the end of the full expression, so the pointer is
            // valid during the call.
            case 4: lm_correctEdit(L, cut_dc(a, in.tcfield, 100 * pick(1, 40)).get()); break;
            case 5: lm_appendEdit(L, a, b, now.front(), now.back()); break;
            case 6:
                if (lm_initPullUp(L, &adv, 0, 10000, reels[pick(0, 1)]) == 0)
                    for (int s = 0; adv.finishCount < adv.totalCount && s < 100 && lm_stepPullUp(L, &adv) == 0; s++)
                        check_list(L);
                break;
            default: lm_updateRmark(L, a, b, pick(0, 1)); break;
            }
            check_list(L);
        }
    }
    // Lists that run out of edit numbers or cells were among them.
    EXPECT_GT(failures, 0);
}

}  // namespace
