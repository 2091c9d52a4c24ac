// Pairwise clean-up of recorder material recorded over by later edits.
#include "tests/zekmain/support/lm_b_kit.h"

using namespace lm_b_kit;

namespace {

// Recorder times run up to the out point without including it: an edit that starts at F1 or ends
// at F0 does not touch the front edit.
constexpr int32_t F0 = kT0, F1 = kT0 + 600;  // the front edit's span

// One back edit laid against F0..F1, with the list expected after a single step. Zero in in1 or
// in3 marks an edit without a span to check: in1 is zero only in the row where the front edit
// disappears, in3 in the rows without a split.
struct PairRow {
    const char *name;
    int32_t cin, cout;
    // Result of the step: 0 keeps the front edit, trimmed or untouched, 1 removes it, 2 cuts it in
    // two. Zero alone does not tell whether anything changed; haveCut does.
    int want;
    std::vector<uint16_t> numbers;
    int32_t in1, out1;  // front edit (1) afterwards
    int32_t in3, out3;  // the split-off piece (3), when any
    uint8_t haveCut;
    // The part recorded over, clipped to the front edit. A back edit from F0 + 300 to F1 + 200
    // gives F0 + 300 to F1, as its last 200 fields lie beyond the front edit.
    int32_t cutIn, cutOut;
};

TEST(CleanUp, OnePairEveryCase) {
    const PairRow rows[] = {
        {"tail", F0 + 300, F1, 0, {1, 2}, F0, F0 + 300, 0, 0, 1, F0 + 300, F1},
        {"tail, back runs on", F0 + 300, F1 + 200, 0, {1, 2}, F0, F0 + 300, 0, 0, 1, F0 + 300, F1},
        {"head", F0, F0 + 200, 0, {1, 2}, F0 + 200, F1, 0, 0, 1, F0, F0 + 200},
        {"head, back starts earlier", F0 - 100, F0 + 200, 0, {1, 2}, F0 + 200, F1, 0, 0, 1, F0, F0 + 200},
        {"covered", F0, F1, 1, {2}, 0, 0, 0, 0, 1, F0, F1},
        {"inside", F0 + 200, F0 + 400, 2, {1, 3, 2}, F0, F0 + 200, F0 + 400, F1, 1, F0 + 200, F0 + 400},
        {"after", F1, F1 + 100, 0, {1, 2}, F0, F1, 0, 0, 0, 0, 0},
        {"before", F0 - 200, F0, 0, {1, 2}, F0, F1, 0, 0, 0, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        List L(32);
        ASSERT_EQ(put_cut(L, 1, F0, F1), 0);
        ASSERT_EQ(put_cut(L, 2, r.cin, r.cout), 0);
        const auto before = list_state(L);
        lm_info_cleanup info;
        ASSERT_EQ(lm_initCleanUp(L, 1, 2, &info), 0);
        // The unary plus makes a promoted copy of the field. EXPECT_EQ takes references and so
        // binds to the copy, and an 8-bit field prints as a number.
        EXPECT_EQ(+info.totalCount, 1u);
        EXPECT_EQ(+info.finishCount, 0u);
        EXPECT_EQ(lm_stepCleanUp(L, &info), r.want);
        EXPECT_EQ(numbers(L), r.numbers);
        // After a split the piece is the next front edit: one pair is left.
        EXPECT_EQ(+info.finishCount + (r.want == 2 ? 1 : 0), +info.totalCount);
        EXPECT_EQ(+info.cutInfo.haveCut, r.haveCut);
        EXPECT_EQ(+info.cutInfo.cutIn, r.cutIn);
        EXPECT_EQ(+info.cutInfo.cutOut, r.cutOut);
        if (r.haveCut) {
            EXPECT_EQ(+info.cutInfo.tcType, TC_TYPE_30ND);
            EXPECT_EQ(+info.cutInfo.editMode, 4u);
        } else {
            EXPECT_EQ(before, list_state(L));
        }
        if (r.in1 != 0) {
            EXPECT_EQ(+bas(L, 1).inpoint, r.in1);
            EXPECT_EQ(+bas(L, 1).outpoint, r.out1);
            // The out point is held in the basis block and again in the A roll, and a trim has to
            // move both.
            EXPECT_EQ(+aroll(L, 1).recorderTimeOutpoint, r.out1);
        }
        if (r.in3 != 0) {
            EXPECT_EQ(+bas(L, 3).inpoint, r.in3);
            EXPECT_EQ(+bas(L, 3).outpoint, r.out3);
        }
        // The back edit never changes.
        EXPECT_EQ(+bas(L, 2).inpoint, r.cin);
        EXPECT_EQ(+bas(L, 2).outpoint, r.cout);
        check_links(L);
    }
}

// The four edits start 1000 fields apart and last 500, so none overlap; the steps return 0 and the
// walk over the pairs can be checked alone.
TEST(CleanUp, InitialisationAndCounters) {
    List L(32);
    for (uint16_t n = 1; n <= 4; n++) ASSERT_EQ(put_cut(L, n, F0 + 1000 * n, F0 + 1000 * n + 500), 0);
    lm_info_cleanup info;
    // Equal numbers or a null pointer give -1 and an absent start gives -16. An end that is
    // absent, or that stands before the start as 1 does before 3, gives -17.
    EXPECT_EQ(lm_initCleanUp(L, 2, 2, &info), -1);
    EXPECT_EQ(lm_initCleanUp(nullptr, 1, 2, &info), -1);
    EXPECT_EQ(lm_initCleanUp(L, 1, 2, nullptr), -1);
    EXPECT_EQ(lm_initCleanUp(L, 9, 2, &info), -16);
    EXPECT_EQ(lm_initCleanUp(L, 3, 1, &info), -17);
    EXPECT_EQ(lm_initCleanUp(L, 1, 9, &info), -17);
    EXPECT_EQ(lm_initCleanUp_Rreel(L, 1, 2, &info, nullptr), -1);
    // The last edit has no edit after it.
    List E(8);
    ASSERT_EQ(put_cut(E, 1, F0, F1), 0);
    EXPECT_EQ(lm_initCleanUp(E, 1, 2, &info), -17);
    // Four edits: six pairs, taken front by front.
    ASSERT_EQ(lm_initCleanUp(L, 1, 4, &info), 0);
    EXPECT_EQ(+info.totalCount, 6u);
    // The position before each step. The cut edit runs to the end of the range, then the front
    // moves on and the cut restarts right behind it. The last row is the resting place, with both
    // numbers at the end edit, so no step follows it.
    const struct {
        uint16_t frwd, cut;
        uint32_t finished;
    } order[] = {{1, 2, 0}, {1, 3, 1}, {1, 4, 2}, {2, 3, 3}, {2, 4, 4}, {3, 4, 5}, {4, 4, 6}};
    for (const auto &o : order) {
        EXPECT_EQ(+info.frwdNum, o.frwd);
        EXPECT_EQ(+info.cutNum, o.cut);
        EXPECT_EQ(+info.finishCount, o.finished);
        if (+info.finishCount < +info.totalCount) {
            EXPECT_EQ(lm_stepCleanUp(L, &info), 0);
        }
    }
    // The count of a record naming one edit twice away from the end.
    lm_info_cleanup bad = info;
    // One edit may be named twice only at the end of the range, as in 4, 4 above. A cut edit
    // standing before the front edit, 1 before 2 below, gives -6 instead.
    bad.frwdNum = 2;
    bad.cutNum = 2;
    EXPECT_EQ(lm_setCleanUpCount(L, &bad), -1);
    bad.cutNum = 1;
    EXPECT_EQ(lm_setCleanUpCount(L, &bad), -6);
    EXPECT_EQ(lm_setCleanUpCount(nullptr, &bad), -1);
    // A record whose edits are gone.
    bad = info;
    bad.frwdNum = 77;
    EXPECT_EQ(lm_stepCleanUp(L, &bad), -4);
    EXPECT_EQ(lm_stepCleanUp(L, nullptr), -1);
}

TEST(CleanUp, CountsOfPositions) {
    // finishCount counts the pairs before the next pair; the range of n
    // edits holds n(n-1)/2 pairs.
    const struct {
        uint16_t n;
        uint16_t frwd, cut;
        // Before (3, 5) of five edits come four pairs with front 1, three with front 2 and (3, 4):
        // 4 + 3 + 1 = 8 of 10. Before (2, 7) of seven come 6 + 4 = 10 of 21.
        uint32_t total, finished;
    } rows[] = {{2, 1, 2, 1, 0}, {5, 1, 5, 10, 3}, {5, 2, 3, 10, 4}, {5, 3, 5, 10, 8}, {5, 4, 5, 10, 9},
                {5, 5, 5, 10, 10}, {7, 2, 7, 21, 10}};
    for (const auto &r : rows) {
        List L(32);
        for (uint16_t k = 1; k <= r.n; k++) ASSERT_EQ(put_cut(L, k, F0 + 1000 * k, F0 + 1000 * k + 500), 0);
        lm_info_cleanup info{};
        info.startNum = 1;
        info.endNum = r.n;
        info.frwdNum = r.frwd;
        info.cutNum = r.cut;
        ASSERT_EQ(lm_setCleanUpCount(L, &info), 0);
        EXPECT_EQ(+info.totalCount, r.total) << r.n;
        EXPECT_EQ(+info.finishCount, r.finished) << r.n << " " << r.frwd << " " << r.cut;
    }
}

// A plain edit patched so that it may not be cleaned up.
struct RefuseRow {
    const char *name;
    void (*patch)(lm_edit_data *l);
    // Answers of the two condition checks: 0 lets the pair be cleaned, a negative value is the
    // reason against it. They differ in one row only, variable speed, which stops the clean-up
    // with -12 but not the overlap variant.
    int want, wantOlap;
};

void add(lm_edit_data *l, uint16_t no, uint16_t code) { ASSERT_NE(add_block(l, no, code), nullptr); }

TEST(CleanUp, FrontEditsThatStay) {
    const RefuseRow rows[] = {
        {"GPI", [](lm_edit_data *l) { add(l, 1, 0x3105); }, -21, -21},
        {"extended GPI", [](lm_edit_data *l) { add(l, 1, 0x3409); }, -21, -21},
        {"key event", [](lm_edit_data *l) { add(l, 1, 0x3600); }, -47, -47},
        {"register link",
         [](lm_edit_data *l) { patch<lm_basis>(l, 1, LM_BLK_BASIS, [](lm_basis &b) { b.registerLinkNumber = 4; }); },
         -30, -30},
        {"effect register",
         [](lm_edit_data *l) { patch<lm_aroll>(l, 1, LM_BLK_AROLL, [](lm_aroll &a) { a.t.effectRegNum = 2; }); },
         -34, -34},
        {"C-roll effect register",
         [](lm_edit_data *l) {
             // The C-roll block has to be in the edit before patch can write to it.
             add(l, 1, 0x2203);
             patch<lm_croll>(l, 1, 0x2203, [](lm_croll &c) { c.t.effectRegNum = 1; });
         },
         -34, -34},
        {"A-roll speed events", [](lm_edit_data *l) { add(l, 1, 0x4000); }, -35, -35},
        {"C-roll speed events", [](lm_edit_data *l) { add(l, 1, 0x4242); }, -35, -35},
        {"switcher events", [](lm_edit_data *l) { add(l, 1, 0x3201); }, -40, -40},
        {"mixer events", [](lm_edit_data *l) { add(l, 1, 0x3300); }, -42, -42},
        {"TBC", [](lm_edit_data *l) { add(l, 1, 0x6040); }, -41, -41},
        {"C-roll TBC", [](lm_edit_data *l) { add(l, 1, 0x6090); }, -41, -41},
        {"colour corrector", [](lm_edit_data *l) { add(l, 1, 0x85C0); }, -46, -46},
        {"video process", [](lm_edit_data *l) { add(l, 1, 0x7000); }, -45, -45},
        {"variable speed",
         [](lm_edit_data *l) { patch<lm_aroll>(l, 1, LM_BLK_AROLL, [](lm_aroll &a) { a.arollSpeedFlag = 1; }); },
         -12, 0},
        {"split", [](lm_edit_data *l) { add(l, 1, LM_BLK_SPLIT); }, -13, -13},
        {"multi split in", [](lm_edit_data *l) { add(l, 1, LM_BLK_MULTI_IN); }, -28, -28},
        {"multi split out", [](lm_edit_data *l) { add(l, 1, LM_BLK_MULTI_OUT); }, -29, -29},
        {"back edit split", [](lm_edit_data *l) { add(l, 2, LM_BLK_SPLIT); }, -13, -13},
        {"back edit multi split out", [](lm_edit_data *l) { add(l, 2, LM_BLK_MULTI_OUT); }, -29, -29},
        {"other recorder reel",
         [](lm_edit_data *l) { patch<lm_basis>(l, 2, LM_BLK_BASIS, [](lm_basis &b) { std::memcpy(b.reelName, "RL09\0\0\0", 8); }); },
         -14, -14},
        {"first edit",
         [](lm_edit_data *l) { patch<lm_basis>(l, 1, LM_BLK_BASIS, [](lm_basis &b) { b.editMode = 1; }); }, -15, -15},
        {"back edit lacks a channel",
         [](lm_edit_data *l) {
             // Channels are compared as bits. With 0x0C in front and 0x04 behind, 0x08 of the
             // front edit is not recorded over, so the pair is refused. Extra bits in the back
             // edit, as in the next row, do not matter.
             patch<lm_basis>(l, 1, LM_BLK_BASIS, [](lm_basis &b) { b.editMode = 0x0C; });
             patch<lm_basis>(l, 2, LM_BLK_BASIS, [](lm_basis &b) { b.editMode = 0x04; });
         },
         -15, -15},
        {"back edit has more channels",
         [](lm_edit_data *l) { patch<lm_basis>(l, 2, LM_BLK_BASIS, [](lm_basis &b) { b.editMode = 0x1C; }); }, 0, 0},
        {"assemble front", [](lm_edit_data *l) { patch<lm_basis>(l, 1, LM_BLK_BASIS, [](lm_basis &b) { b.editMode = 2; }); },
         0, 0},
        {"pre-read back edit",
         [](lm_edit_data *l) { patch<lm_basis>(l, 2, LM_BLK_BASIS, [](lm_basis &b) { b.bitArray |= LM_BIT_PREREAD; }); },
         -25, -25},
        {"no A roll", [](lm_edit_data *l) { lm_deleteEditBlock(l, cell_of(l, 1), LM_BLK_AROLL); }, -1, -1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        List L(32);
        ASSERT_EQ(put_cut(L, 1, F0, F1), 0);
        // The back edit covers the tail of the front edit, so a pair that is let through shows it
        // by an out point of F0 + 300.
        ASSERT_EQ(put_cut(L, 2, F0 + 300, F1), 0);
        r.patch(L);
        EXPECT_EQ(lm_chkCleanUpCondition(L, cell_of(L, 1), cell_of(L, 2)), r.want);
        EXPECT_EQ(lm_chkCleanOlapCondition(L, cell_of(L, 1), cell_of(L, 2)), r.wantOlap);
        // A refused pair changes nothing in either variant; -1 ends the job.
        for (int olap = 0; olap < 2; olap++) {
            // Both variants can share one list because a refused pair leaves it as it was. Once a
            // pair has been trimmed that no longer holds, so the loop ends there.
            const auto before = list_state(L);
            lm_info_cleanup info;
            ASSERT_EQ(olap ? lm_initCleanOlap(L, 1, 2, &info) : lm_initCleanUp(L, 1, 2, &info), 0);
            const int want = olap ? r.wantOlap : r.want;
            const int got = olap ? lm_stepCleanOlap(L, &info) : lm_stepCleanUp(L, &info);
            if (want == 0) {
                EXPECT_EQ(got, 0);
                EXPECT_EQ(+bas(L, 1).outpoint, F0 + 300);
                break;
            }
            // The step does not pass the reason on: a refusal such as -21 comes back as 0 and the
            // job can continue.
            EXPECT_EQ(got, want == -1 ? -1 : 0);
            EXPECT_EQ(before, list_state(L));
        }
    }
    List L(8);
    ASSERT_EQ(put_cut(L, 1, F0, F1), 0);
    ASSERT_EQ(put_cut(L, 2, F0, F1), 0);
    EXPECT_EQ(lm_chkCleanUpCondition(nullptr, 1, 2), -1);
    // These arguments are cells, not edit numbers. Cell 0 is the list's own header and 8 is one
    // past the last cell of a list of eight; a cell cannot be paired with itself either.
    EXPECT_EQ(lm_chkCleanUpCondition(L, 0, 2), -1);
    EXPECT_EQ(lm_chkCleanUpCondition(L, 1, 8), -1);
    EXPECT_EQ(lm_chkCleanUpCondition(L, 1, 1), -1);
}

TEST(CleanUp, SplitRefusedInsideTheTransition) {
    // Front: a mix whose B roll starts at 5 s with a one-second rate; the
    // back edit starts 20 fields into the mix.
    List L(32);
    auto mix = mix_dc(1, 5 * kSec, kSec);
    ASSERT_EQ(store(L, mix.get()), 0);
    ASSERT_EQ(put_cut(L, 2, kT0 + 5 * kSec + 20, kT0 + 8 * kSec), 0);
    const auto before = list_state(L);
    lm_info_cleanup info;
    ASSERT_EQ(lm_initCleanUp(L, 1, 2, &info), 0);
    EXPECT_EQ(lm_stepCleanUp(L, &info), 0);
    EXPECT_EQ(before, list_state(L));
    EXPECT_EQ(+info.cutInfo.haveCut, 0);
    // The second cut (the piece after the back edit) refused: the front
    // edit comes back whole under its own number.
    List M(32);
    ASSERT_EQ(store(M, mix_dc(1, 5 * kSec, kSec).get()), 0);
    // The back edit now lies inside the front edit, which takes two cuts. The first, at 2 s, falls
    // before the mix and the second, 20 fields after its start, falls within it.
    ASSERT_EQ(put_cut(M, 2, kT0 + 2 * kSec, kT0 + 5 * kSec + 20), 0);
    const auto front = bas(M, 1);
    ASSERT_EQ(lm_initCleanUp(M, 1, 2, &info), 0);
    EXPECT_EQ(lm_stepCleanUp(M, &info), 0);
    EXPECT_EQ(numbers(M), (std::vector<uint16_t>{1, 2}));
    EXPECT_EQ(0, std::memcmp(&front, blk(M, 1, LM_BLK_BASIS), sizeof(front)));
    check_links(M);
}

// Edit 2 reaches 10 fields beyond edit 1 on both sides and so covers it. The range then has to
// start at 2, or startNum would name an edit that is gone.
TEST(CleanUp, DeletingTheFirstEditMovesTheStart) {
    List L(32);
    ASSERT_EQ(put_cut(L, 1, F0, F1), 0);
    ASSERT_EQ(put_cut(L, 2, F0 - 10, F1 + 10), 0);
    ASSERT_EQ(put_cut(L, 3, F1 + 1000, F1 + 2000), 0);
    lm_info_cleanup info;
    ASSERT_EQ(lm_initCleanUp(L, 1, 3, &info), 0);
    EXPECT_EQ(+info.totalCount, 3u);
    EXPECT_EQ(lm_stepCleanUp(L, &info), 1);
    EXPECT_EQ(+info.startNum, 2);
    EXPECT_EQ(+info.frwdNum, 2);
    EXPECT_EQ(+info.cutNum, 3);
    // The counts are taken anew for the two edits left: 2 * 1 / 2 = 1 pair with none finished,
    // where three edits made 3 * 2 / 2 = 3.
    EXPECT_EQ(+info.totalCount, 1u);
    EXPECT_EQ(+info.finishCount, 0u);
    EXPECT_EQ(lm_stepCleanUp(L, &info), 0);
    EXPECT_EQ(+info.finishCount, +info.totalCount);
    EXPECT_EQ(numbers(L), (std::vector<uint16_t>{2, 3}));
    check_links(L);
}

TEST(CleanUp, SplitOfTheLastPairContinuesWithThePiece) {
    List L(32);
    ASSERT_EQ(put_cut(L, 1, F0, F1), 0);
    ASSERT_EQ(put_cut(L, 2, F0 + 100, F0 + 200), 0);
    lm_info_cleanup info;
    ASSERT_EQ(lm_initCleanUp(L, 1, 2, &info), 0);
    ASSERT_EQ(lm_stepCleanUp(L, &info), 2);
    // The piece (3) lies between 1 and 2 and is the next front edit.
    EXPECT_EQ(numbers(L), (std::vector<uint16_t>{1, 3, 2}));
    EXPECT_EQ(+info.frwdNum, 3);
    EXPECT_EQ(+info.cutNum, 2);
    // The order 1, 3, 2 makes three pairs, and (1, 3) and (1, 2) come before the position (3, 2).
    // The pair (1, 3) counts as finished without a step of its own, since two parts of one edit
    // cannot overlap.
    EXPECT_EQ(+info.totalCount, 3u);
    EXPECT_EQ(+info.finishCount, 2u);
    EXPECT_EQ(lm_stepCleanUp(L, &info), 0);
    EXPECT_EQ(+info.finishCount, +info.totalCount);
    check_links(L);
}

TEST(CleanUp, RecorderReelVariant) {
    const struct {
        const char *frontReel, *backReel, *jobReel;
        // The step returns 0 whether or not it trims, so the out point has to tell. It becomes F0
        // + 300 only where front edit, back edit and job name the same reel.
        int32_t out1;
    } rows[] = {
        {"RL00", "RL00", "RL00", F0 + 300}, {"RL00", "RL00", "XX", F1}, {"RL00", "RL07", "RL00", F1},
        {"RL07", "RL07", "RL07", F0 + 300}, {"RL07", "RL00", "RL00", F1},
        // Reel names hold seven characters; an eighth never matches.
        {"ABCDEFG", "ABCDEFG", "ABCDEFG", F0 + 300}, {"ABCDEFG", "ABCDEFG", "ABCDEFGH", F1},
    };
    for (const auto &r : rows) {
        List L(32);
        ASSERT_EQ(put_cut(L, 1, F0, F1, r.frontReel), 0);
        ASSERT_EQ(put_cut(L, 2, F0 + 300, F1, r.backReel), 0);
        lm_info_cleanup info;
        ASSERT_EQ(lm_initCleanUp_Rreel(L, 1, 2, &info, r.jobReel), 0);
        // The limit of eight keeps the comparison in bounds when a name of eight characters leaves
        // no terminator.
        EXPECT_EQ(0, std::strncmp(info.recordReelName, r.jobReel, 8));
        EXPECT_EQ(lm_stepCleanUp_Rreel(L, &info, nullptr), -1);
        EXPECT_EQ(lm_stepCleanUp_Rreel(L, &info, r.jobReel), 0);
        EXPECT_EQ(+bas(L, 1).outpoint, r.out1) << r.frontReel << r.backReel << r.jobReel;
    }
}

TEST(CleanUp, EditNumbersOrCellsRunOut) {
    // Splitting needs a new edit number and the cells of a copy.
    List L(32);
    ASSERT_EQ(put_cut(L, 9999, F0, F1), 0);
    ASSERT_EQ(put_cut(L, 5, F0 + 100, F0 + 200), 0);
    auto before = list_state(L);
    lm_info_cleanup info;
    ASSERT_EQ(lm_initCleanUp(L, 9999, 5, &info), 0);
    // Numbers such as 1 are free, yet the split fails: the piece is not given a number from a gap,
    // and none can follow 9999.
    EXPECT_EQ(lm_stepCleanUp(L, &info), -10);
    EXPECT_EQ(before, list_state(L));
    // Three cells are the header and one for each cut, so none is left for the copy.
    List F(3);
    ASSERT_EQ(put_cut(F, 1, F0, F1), 0);
    ASSERT_EQ(put_cut(F, 2, F0 + 100, F0 + 200), 0);
    before = list_state(F);
    ASSERT_EQ(lm_initCleanUp(F, 1, 2, &info), 0);
    EXPECT_EQ(lm_stepCleanUp(F, &info), -2);
    EXPECT_EQ(before, list_state(F));
}

TEST(CleanUp, FailingCutTakesTheCopyBack) {
    // The front edit's A roll has a timecode type above 4: its source
    // cannot be cut. The copy made for the split goes again.
    List L(32);
    ASSERT_EQ(put_cut(L, 1, F0, F1), 0);
    ASSERT_EQ(put_cut(L, 2, F0 + 100, F0 + 200), 0);
    patch<lm_aroll>(L, 1, LM_BLK_AROLL, [](lm_aroll &a) { a.arollTcType = 7; });
    const auto before = list_state(L);
    lm_info_cleanup info;
    ASSERT_EQ(lm_initCleanUp(L, 1, 2, &info), 0);
    // A cut refused inside a transition gives 0; this failure gives -1, which ends the job.
    EXPECT_EQ(lm_stepCleanUp(L, &info), -1);
    EXPECT_EQ(before, list_state(L));
    EXPECT_EQ(numbers(L), (std::vector<uint16_t>{1, 2}));
}

TEST(CleanUp, WholeJobOverManyEdits) {
    // Each edit records over the second half of the one before it; edit 5
    // lies inside edit 1.
    List L(64);
    // Counted from F0, the edits span 300..900, 600..1200, 900..1500 and 1200..1800. Edit 2 trims
    // edit 1 to 300..600, then edit 5 at 350..400 splits that into 300..350 and 400..600.
    for (uint16_t n = 1; n <= 4; n++) ASSERT_EQ(put_cut(L, n, F0 + 300 * n, F0 + 300 * n + 600), 0);
    ASSERT_EQ(put_cut(L, 5, F0 + 350, F0 + 400), 0);
    lm_info_cleanup info;
    ASSERT_EQ(lm_initCleanUp(L, 1, 5, &info), 0);
    int steps = 0, splits = 0;
    // The bound stops the loop if the position no longer advances. Five edits make 10 pairs and
    // six after the split make 15, so a job that advances stays far below 100.
    while (+info.finishCount < +info.totalCount && steps < 100) {
        const int r = lm_stepCleanUp(L, &info);
        ASSERT_GE(r, 0);
        splits += r == 2;
        steps++;
        check_links(L);
    }
    EXPECT_EQ(splits, 1);
    EXPECT_EQ(+info.frwdNum, +info.endNum);
    EXPECT_EQ(+info.cutNum, +info.endNum);
    // No two edits of the reel overlap any more.
    const auto nums = numbers(L);
    for (size_t i = 0; i < nums.size(); i++)
        for (size_t j = i + 1; j < nums.size(); j++) {
            const lm_basis a = bas(L, nums[i]), b = bas(L, nums[j]);
            // Edits that only touch, such as 300..350 and 350..400, do not overlap, hence the
            // strict comparisons.
            const bool overlap = a.inpoint < b.outpoint && b.inpoint < a.outpoint;
            EXPECT_FALSE(overlap) << nums[i] << " " << nums[j];
        }
}

}  // namespace
