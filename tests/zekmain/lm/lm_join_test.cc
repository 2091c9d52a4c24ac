// Joining continuous edits.
#include "tests/zekmain/support/lm_c_kit.h"

using namespace lm_c_kit;

namespace {

// The tests store a few edits with known tape and source times, step the join job over them and
// read the surviving cells back. lm_chkJoinCondition judges one pair, while lm_initJoin and
// lm_stepJoin walk a range, with the current base, the compared cell and the progress kept in the
// shared g_info, which a new init sets up again. Successful joins must leave one edit spanning
// both pieces with its rolls extended to match; refused ones must leave the list byte for byte as
// it was. The last tests damage the arguments, the list header or g_info to pin down the error
// codes.
lm_info_advcleanup g_info;

constexpr int32_t kD = 10 * kSec;  // 600 fields

// Runs the job to the end; answers the last non-zero result or 0.
int run_join(lm_edit_data *l, uint16_t start, uint16_t end) {
    int r = lm_initJoin(l, &g_info, start, end, "RL00");
    if (r != 0) return r;
    for (int guard = 0; guard < 200 && g_info.finishCount < g_info.totalCount; guard++) {
        r = lm_stepJoin(l, &g_info);
        sane(l);
        if (r != 0) return r;
    }
    return 0;
}

// A mix from A (P1, `adur` fields from `asrc`) to B (`bid` from `bsrc`) with `rate`.
void make_mix(DC_DATA *dc, uint16_t no, int32_t in, int32_t dur, int32_t asrc, int32_t adur, uint8_t bid,
              int32_t bsrc, int32_t rate) {
    make_ins(dc, no, 1, 0, "RL00", in, dur, asrc);
    dc->bkg.eff_typ = DM_EFF_MIX;
    dc->bkg.tran.type = 1;
    dc->bkg.tran.rate = rate;
    // The A roll gets adur fields and the B roll the rest, so the two add up to dur. With dur 600,
    // adur 300 and asrc 1000, A runs from 1000 to 1300 and B gets 300 fields from bsrc.
    dc->bkg.aroll.time.dur = adur;
    dc->bkg.aroll.time.out = asrc + adur;
    source(&dc->bkg.broll, bid, bsrc, dur - adur);
}

// Two continuous cuts: 1 on [T0, T0+600) from source 1000, 2 right after from 1600.
void cut_pair(List &L) {
    // The second edit starts 600 fields later on both tape and source, which is what makes the
    // pair joinable. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(store_ins(L.l, 1, 1, 0, "RL00", kT0, kD, 1000), 0);
    ASSERT_EQ(store_ins(L.l, 2, 1, 0, "RL00", kT0 + kD, kD, 1000 + kD), 0);
}

}  // namespace

TEST(Join, ContinuousCutsBecomeOne) {
    List L(32);
    cut_pair(L);
    EXPECT_EQ(lm_chkJoinCondition(L.l, cell_of(L.l, 1), cell_of(L.l, 2), "RL00"), 0);
    ASSERT_EQ(run_join(L.l, 1, 2), 0);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1}));
    const uint32_t c = cell_of(L.l, 1);
    const lm_basis b = basis(L.l, c);
    EXPECT_EQ(b.inpoint, kT0);
    EXPECT_EQ(b.outpoint, kT0 + 2 * kD);
    const auto a = block<lm_aroll>(L.l, c, LM_BLK_AROLL);
    EXPECT_EQ(a.recorderTimeInpoint, kT0);
    EXPECT_EQ(a.recorderTimeOutpoint, kT0 + 2 * kD);
    EXPECT_EQ(a.arollTimeInpoint, 1000);
    // Both 600-field pieces are now one: source 1000 to 2200.
    EXPECT_EQ(a.arollTimeOutpoint, 1000 + 2 * kD);
    // Edit 2 was the end of the range and is gone, so the job's end number has to move to the
    // survivor.
    EXPECT_EQ(g_info.endNum, 1);
}

TEST(Join, AudioAndCRollsFollowTheShift) {
    List L(32);
    cut_pair(L);
    const uint32_t b = cell_of(L.l, 1), c = cell_of(L.l, 2);
    for (uint32_t x : {b, c}) {
        lm_audio a{};
        // The audio pieces run 300 to 900 and 900 to 1500, continuous like the picture. The C
        // rolls below do the same from 7000.
        a.audioTimeInpoint = x == b ? 300 : 300 + kD;
        a.audioTimeOutpoint = a.audioTimeInpoint + kD;
        a.audioTcType = TC_TYPE_30ND;
        std::memcpy(add_block(L.l, x, LM_BLK_AUDIO), &a, sizeof(a));
        lm_croll r{};
        r.crollTimeInpoint = x == b ? 7000 : 7000 + kD;
        r.crollTimeOutpoint = r.crollTimeInpoint + kD;
        r.crollTcType = TC_TYPE_30ND;
        std::memcpy(r.t.reelName, "RL09", 5);
        // Both edits use the same C roll position, 9, and the same reel; the Refusals rows show
        // that a C roll on one side only, or with another reel, blocks the join.
        std::memcpy(add_block(L.l, x, LM_BLK_CROLL + 9), &r, sizeof(r));
    }
    ASSERT_EQ(run_join(L.l, 1, 2), 0);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1}));
    // b can still be used as a cell index because edit 1 survives in its own cell; c belonged to
    // the deleted edit.
    const auto a = block<lm_audio>(L.l, b, LM_BLK_AUDIO);
    EXPECT_EQ(a.audioTimeInpoint, 300);
    EXPECT_EQ(a.audioTimeOutpoint, 300 + 2 * kD);
    const auto r = block<lm_croll>(L.l, b, LM_BLK_CROLL + 9);
    EXPECT_EQ(r.crollTimeInpoint, 7000);
    EXPECT_EQ(r.crollTimeOutpoint, 7000 + 2 * kD);
}

TEST(Join, CandidateBeforeInTimeExtendsTheBaseIn) {
    // The list holds the later piece first: the base's in point moves back.
    List L(32);
    // Edit 1 holds tape kT0+600 to kT0+1200 from source 1600, and edit 2 the 600 fields before it
    // from source 1000. Being the base, edit 1 keeps its number while its in points move back.
    ASSERT_EQ(store_ins(L.l, 1, 1, 0, "RL00", kT0 + kD, kD, 1000 + kD), 0);
    ASSERT_EQ(store_ins(L.l, 2, 1, 0, "RL00", kT0, kD, 1000), 0);
    ASSERT_EQ(run_join(L.l, 1, 2), 0);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1}));
    const lm_basis b = basis(L.l, cell_of(L.l, 1));
    EXPECT_EQ(b.inpoint, kT0);
    EXPECT_EQ(b.outpoint, kT0 + 2 * kD);
    EXPECT_EQ(block<lm_aroll>(L.l, cell_of(L.l, 1), LM_BLK_AROLL).arollTimeInpoint, 1000);
}

namespace {

// Each row changes a joinable pair in one respect. NEVER means the base itself rules out joining
// with any candidate, so scanning on is useless; NOT_THIS rejects only the present candidate. The
// lambdas capture nothing, which lets them convert to the plain function pointer.
struct RefusalRow {
    const char *name;
    void (*spoil)(lm_edit_data *l, uint32_t base, uint32_t cand);
    int verdict;
};

}  // namespace

// Every row is checked twice on a fresh list: once through the verdict for the pair, and once by
// running the whole job, which must agree with it. For a refusal the job still returns 0.
TEST(Join, Refusals) {
    const RefusalRow rows[] = {
        {"joinable pair", [](lm_edit_data *, uint32_t, uint32_t) {}, 0},
        {"one field gap on the source",
         [](lm_edit_data *l, uint32_t, uint32_t c) {
             // The base's source ends at 1600 and the candidate now starts at 1601, so even a
             // single field breaks the continuity.
             patch<lm_aroll>(l, c, LM_BLK_AROLL, [](lm_aroll &a) { a.arollTimeInpoint += 1; });
         },
         LM_JOIN_NOT_THIS},
        {"base on another recorder reel",
         [](lm_edit_data *l, uint32_t b, uint32_t) {
             // Four letters, three written zeros and the literal's own terminator make exactly the
             // 8 bytes copied, so nothing of the old name remains.
             patch<lm_basis>(l, b, LM_BLK_BASIS, [](lm_basis &x) { std::memcpy(x.reelName, "RL09\0\0\0", 8); });
         },
         LM_JOIN_NEVER},
        {"candidate on another recorder reel",
         [](lm_edit_data *l, uint32_t, uint32_t c) {
             patch<lm_basis>(l, c, LM_BLK_BASIS, [](lm_basis &x) { std::memcpy(x.reelName, "RL09\0\0\0", 8); });
         },
         LM_JOIN_NOT_THIS},
        {"base is a key", [](lm_edit_data *l, uint32_t b, uint32_t) {
             patch<lm_basis>(l, b, LM_BLK_BASIS, [](lm_basis &x) { x.effectType = DM_EFF_KEY; });
         }, LM_JOIN_NEVER},
        {"candidate is a key", [](lm_edit_data *l, uint32_t, uint32_t c) {
             patch<lm_basis>(l, c, LM_BLK_BASIS, [](lm_basis &x) { x.effectType = DM_EFF_KEY; });
         }, LM_JOIN_NOT_THIS},
        {"base is MAN", [](lm_edit_data *l, uint32_t b, uint32_t) {
             patch<lm_basis>(l, b, LM_BLK_BASIS, [](lm_basis &x) { x.effectType = DM_EFF_MAN; });
         }, LM_JOIN_NEVER},
        {"candidate is MAN", [](lm_edit_data *l, uint32_t, uint32_t c) {
             patch<lm_basis>(l, c, LM_BLK_BASIS, [](lm_basis &x) { x.effectType = DM_EFF_MAN; });
         }, LM_JOIN_NOT_THIS},
        {"different speeds",
         [](lm_edit_data *l, uint32_t b, uint32_t c) {
             patch<lm_aroll>(l, b, LM_BLK_AROLL, [](lm_aroll &a) { a.arollSpeedFlag = 1; a.arollSpeed = 500; });
             patch<lm_aroll>(l, c, LM_BLK_AROLL, [](lm_aroll &a) { a.arollSpeedFlag = 1; a.arollSpeed = 1500; });
         },
         LM_JOIN_NOT_THIS},
        {"equal speeds",
         [](lm_edit_data *l, uint32_t b, uint32_t c) {
             // Equal speeds are no obstacle in themselves; together with the row above this shows
             // that the values are compared, not just the flags.
             patch<lm_aroll>(l, b, LM_BLK_AROLL, [](lm_aroll &a) { a.arollSpeedFlag = 1; a.arollSpeed = 500; });
             patch<lm_aroll>(l, c, LM_BLK_AROLL, [](lm_aroll &a) { a.arollSpeedFlag = 1; a.arollSpeed = 500; });
         },
         0},
        {"different edit modes", [](lm_edit_data *l, uint32_t, uint32_t c) {
             patch<lm_basis>(l, c, LM_BLK_BASIS, [](lm_basis &x) { x.editMode |= 1u << 3; });
         }, LM_JOIN_NOT_THIS},
        {"pre-read on one", [](lm_edit_data *l, uint32_t, uint32_t c) {
             patch<lm_basis>(l, c, LM_BLK_BASIS, [](lm_basis &x) { x.bitArray |= LM_BIT_PREREAD; });
         }, LM_JOIN_NOT_THIS},
        {"audio base on one", [](lm_edit_data *l, uint32_t b, uint32_t) {
             // Although the bit is set on the base, this is a mismatch between the two edits, so
             // the verdict is NOT_THIS rather than NEVER.
             patch<lm_basis>(l, b, LM_BLK_BASIS, [](lm_basis &x) { x.bitArray |= LM_BIT_AUDIO_BASE; });
         }, LM_JOIN_NOT_THIS},
        {"recorded flag differs (not compared)", [](lm_edit_data *l, uint32_t b, uint32_t) {
             patch<lm_basis>(l, b, LM_BLK_BASIS, [](lm_basis &x) { x.bitArray |= LM_BIT_RECORDED; });
         }, 0},
        {"file name on one", [](lm_edit_data *l, uint32_t, uint32_t c) {
             std::memcpy(add_block(l, c, LM_BLK_FILENAME), "clip", 5);
         }, LM_JOIN_NOT_THIS},
        {"different file names",
         [](lm_edit_data *l, uint32_t b, uint32_t c) {
             std::memcpy(add_block(l, b, LM_BLK_FILENAME), "clipA", 6);
             std::memcpy(add_block(l, c, LM_BLK_FILENAME), "clipB", 6);
         },
         LM_JOIN_NOT_THIS},
        {"equal file names",
         [](lm_edit_data *l, uint32_t b, uint32_t c) {
             // A file name blocks the join only when the two differ or one is absent; equal names
             // pass. The 6 bytes include the terminator.
             std::memcpy(add_block(l, b, LM_BLK_FILENAME), "clipA", 6);
             std::memcpy(add_block(l, c, LM_BLK_FILENAME), "clipA", 6);
         },
         0},
        {"different source reels", [](lm_edit_data *l, uint32_t, uint32_t c) {
             patch<lm_aroll>(l, c, LM_BLK_AROLL, [](lm_aroll &a) { a.t.reelName[3] = '9'; });
         }, LM_JOIN_NOT_THIS},
        {"split on the base", [](lm_edit_data *l, uint32_t b, uint32_t) { add_block(l, b, LM_BLK_SPLIT); },
         LM_JOIN_NEVER},
        {"multi split on the candidate", [](lm_edit_data *l, uint32_t, uint32_t c) { add_block(l, c, LM_BLK_MULTI_OUT); },
         LM_JOIN_NOT_THIS},
        {"GPI on the base", [](lm_edit_data *l, uint32_t b, uint32_t) { add_block(l, b, LM_BLK_GPI); }, LM_JOIN_NEVER},
        {"switcher event on the candidate", [](lm_edit_data *l, uint32_t, uint32_t c) { add_block(l, c, LM_BLK_SWER); },
         LM_JOIN_NOT_THIS},
        {"C roll on one", [](lm_edit_data *l, uint32_t b, uint32_t) { add_block(l, b, LM_BLK_CROLL + 3); },
         LM_JOIN_NOT_THIS},
        {"C rolls of different reels",
         [](lm_edit_data *l, uint32_t b, uint32_t c) {
             // The names are written straight to byte 32 of the block, so these rows must follow
             // any change in its layout.
             std::memcpy(add_block(l, b, LM_BLK_CROLL + 3) + 32, "RL03", 5);
             std::memcpy(add_block(l, c, LM_BLK_CROLL + 3) + 32, "RL04", 5);
         },
         LM_JOIN_NOT_THIS},
        {"equal C rolls",
         [](lm_edit_data *l, uint32_t b, uint32_t c) {
             std::memcpy(add_block(l, b, LM_BLK_CROLL + 3) + 32, "RL03", 5);
             std::memcpy(add_block(l, c, LM_BLK_CROLL + 3) + 32, "RL03", 5);
         },
         0},
        {"audio on one", [](lm_edit_data *l, uint32_t, uint32_t c) { add_block(l, c, LM_BLK_AUDIO); },
         LM_JOIN_NOT_THIS},
        {"audio speeds differ",
         [](lm_edit_data *l, uint32_t b, uint32_t c) {
             add_block(l, b, LM_BLK_AUDIO);
             add_block(l, c, LM_BLK_AUDIO)[9] = 1;
         },
         LM_JOIN_NOT_THIS},
        {"candidate's timecode type above 4", [](lm_edit_data *l, uint32_t, uint32_t c) {
             patch<lm_basis>(l, c, LM_BLK_BASIS, [](lm_basis &x) { x.tcType = 7; });
         }, LM_JOIN_NOT_THIS},
        {"source timecode type above 4", [](lm_edit_data *l, uint32_t b, uint32_t) {
             // This value sits on the base and yet gives NOT_THIS, unlike the key, MAN and split
             // rows, so a later candidate would still be tried.
             patch<lm_aroll>(l, b, LM_BLK_AROLL, [](lm_aroll &a) { a.arollTcType = 9; });
         }, LM_JOIN_NOT_THIS},
        {"recorder spans apart",
         [](lm_edit_data *l, uint32_t, uint32_t c) {
             // Tape and source move by the same 100 fields, so their relation stays intact. The
             // candidate now starts at kT0+700 while the base ends at kT0+600, and this gap causes
             // the refusal.
             patch<lm_basis>(l, c, LM_BLK_BASIS, [](lm_basis &x) { x.inpoint += 100; x.outpoint += 100; });
             patch<lm_aroll>(l, c, LM_BLK_AROLL, [](lm_aroll &a) {
                 a.recorderTimeInpoint += 100;
                 a.arollTimeInpoint += 100;
             });
         },
         LM_JOIN_NOT_THIS},
    };
    for (const RefusalRow &row : rows) {
        SCOPED_TRACE(row.name);
        List L(32);
        cut_pair(L);
        const uint32_t b = cell_of(L.l, 1), c = cell_of(L.l, 2);
        row.spoil(L.l, b, c);
        EXPECT_EQ(lm_chkJoinCondition(L.l, b, c, "RL00"), row.verdict);
        // Taken after the spoiling, so the comparison below sees only what the join job does.
        const auto before = list_state(L.l);
        ASSERT_EQ(run_join(L.l, 1, 2), 0);
        if (row.verdict == 0) {
            EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1}));
        } else {
            EXPECT_EQ(before, list_state(L.l));
        }
    }
}

TEST(Join, EditBetweenCoversTheSharedSpan) {
    List L(32);
    ASSERT_EQ(store_ins(L.l, 1, 1, 0, "RL00", kT0, kD, 1000), 0);
    // Edit 3 is stored between the two and covers kT0+500 to kT0+700, across the joint at kT0+600.
    // The order of the store calls matters, because the check concerns edits lying between base
    // and candidate in the list.
    ASSERT_EQ(store_ins(L.l, 3, 1, 0, "RL00", kT0 + kD - 100, 200, 9000), 0);
    ASSERT_EQ(store_ins(L.l, 2, 1, 0, "RL00", kT0 + kD, kD, 1000 + kD), 0);
    EXPECT_EQ(lm_chkJoinCondition(L.l, cell_of(L.l, 1), cell_of(L.l, 2), "RL00"), LM_JOIN_NOT_THIS);
    // The edit between on another reel does not matter.
    patch<lm_basis>(L.l, cell_of(L.l, 3), LM_BLK_BASIS, [](lm_basis &x) { x.inpoint = kT0 + 5000; x.outpoint = kT0 + 5200; });
    EXPECT_EQ(lm_chkJoinCondition(L.l, cell_of(L.l, 1), cell_of(L.l, 2), "RL00"), 0);
}

TEST(Join, CutThenMixKeepsTheMix) {
    List L(32);
    ASSERT_EQ(store_ins(L.l, 1, 1, 0, "RL00", kT0, kD, 1000), 0);
    DC_DATA *dc = new DC_DATA;
    make_mix(dc, 2, kT0 + kD, kD, 1000 + kD, 300, 2, 5000, 60);
    ASSERT_EQ(store(L.l, dc), 0);
    delete dc;
    ASSERT_EQ(run_join(L.l, 1, 2), 0);
    // A mix cannot be folded into a cut without losing its transition, so the cut is deleted
    // although it was the base, and number 2 remains.
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{2}));
    const uint32_t c = cell_of(L.l, 2);
    const lm_basis b = basis(L.l, c);
    EXPECT_EQ(b.effectType, DM_EFF_MIX);
    EXPECT_EQ(b.inpoint, kT0);
    EXPECT_EQ(b.outpoint, kT0 + 2 * kD);
    const auto a = block<lm_aroll>(L.l, c, LM_BLK_AROLL);
    EXPECT_EQ(a.recorderTimeInpoint, kT0);
    // The mix's A roll began at source 1600 and takes over the cut's 600 fields, which brings it
    // back to 1000.
    EXPECT_EQ(a.arollTimeInpoint, 1000);
    // The range started at edit 1, which no longer exists, so the start number moves to the
    // survivor.
    EXPECT_EQ(g_info.startNum, 2);
}

TEST(Join, MixThenCutOfTheBRoll) {
    List L(32);
    DC_DATA *dc = new DC_DATA;
    make_mix(dc, 1, kT0, kD, 1000, 300, 2, 5000, 60);
    ASSERT_EQ(store(L.l, dc), 0);
    const auto bro = block<lm_broll>(L.l, cell_of(L.l, 1), LM_BLK_BROLL);
    // The cut continues the B roll on tape and on source.
    make_ins(dc, 2, 1, 0, "RL00", kT0 + kD, kD, 0);
    // make_ins gave the cut a placeholder source of 0; this call replaces it with the mix's B
    // source, starting exactly where the stored B roll ends.
    source(&dc->bkg.aroll, 2, bro.brollTimeOutpoint, kD);
    // A precondition rather than a result: the B roll has to end on tape where the cut begins, or
    // the pair would not be continuous.
    ASSERT_EQ(bro.recorderTimeOutpoint, kT0 + kD);
    ASSERT_EQ(store(L.l, dc), 0);
    delete dc;
    ASSERT_EQ(run_join(L.l, 1, 2), 0);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1}));
    const uint32_t c = cell_of(L.l, 1);
    EXPECT_EQ(basis(L.l, c).outpoint, kT0 + 2 * kD);
    const auto b = block<lm_broll>(L.l, c, LM_BLK_BROLL);
    EXPECT_EQ(b.recorderTimeOutpoint, kT0 + 2 * kD);
    EXPECT_EQ(b.brollTimeOutpoint, bro.brollTimeOutpoint + kD);
    // Only the out points may grow. A moved in point would shift the transition.
    EXPECT_EQ(b.recorderTimeInpoint, bro.recorderTimeInpoint);
}

TEST(Join, EarlierCutExtendsTheMixBack) {
    // The mix comes first in the list; a cut before it on tape continues its
    // A roll: the mix keeps its number and starts where the cut started.
    List L(32);
    DC_DATA *dc = new DC_DATA;
    make_mix(dc, 1, kT0 + kD, kD, 1000 + kD, 300, 2, 5000, 60);
    ASSERT_EQ(store(L.l, dc), 0);
    delete dc;
    ASSERT_EQ(store_ins(L.l, 2, 1, 0, "RL00", kT0, kD, 1000), 0);
    ASSERT_EQ(run_join(L.l, 1, 2), 0);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1}));
    const uint32_t c = cell_of(L.l, 1);
    EXPECT_EQ(basis(L.l, c).effectType, DM_EFF_MIX);
    EXPECT_EQ(basis(L.l, c).inpoint, kT0);
    EXPECT_EQ(basis(L.l, c).outpoint, kT0 + 2 * kD);
    EXPECT_EQ(block<lm_aroll>(L.l, c, LM_BLK_AROLL).recorderTimeInpoint, kT0);
    EXPECT_EQ(block<lm_aroll>(L.l, c, LM_BLK_AROLL).arollTimeInpoint, 1000);
}

TEST(Join, CutContinuingAnEarlierMixsBRoll) {
    // The cut comes first in the list and continues the B roll of the mix
    // before it on tape: the mix remains, its out point and B roll extended.
    List L(32);
    DC_DATA *dc = new DC_DATA;
    make_mix(dc, 2, kT0, kD, 1000, 300, 2, 5000, 60);
    // The cut must be stored in L before the mix, yet its source depends on the B roll's out point
    // as the library stores it. The scratch list supplies that value without touching L.
    List probe(8);
    ASSERT_EQ(store(probe.l, dc), 0);
    const auto bro = block<lm_broll>(probe.l, cell_of(probe.l, 2), LM_BLK_BROLL);
    make_ins(dc, 1, 1, 0, "RL00", kT0 + kD, kD, 0);
    source(&dc->bkg.aroll, 2, bro.brollTimeOutpoint, kD);
    ASSERT_EQ(store(L.l, dc), 0);
    // dc was overwritten with the cut, so the same mix is built a second time.
    make_mix(dc, 2, kT0, kD, 1000, 300, 2, 5000, 60);
    ASSERT_EQ(store(L.l, dc), 0);
    delete dc;
    ASSERT_EQ(run_join(L.l, 1, 2), 0);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{2}));
    const uint32_t c = cell_of(L.l, 2);
    EXPECT_EQ(basis(L.l, c).inpoint, kT0);
    EXPECT_EQ(basis(L.l, c).outpoint, kT0 + 2 * kD);
    const auto b = block<lm_broll>(L.l, c, LM_BLK_BROLL);
    EXPECT_EQ(b.recorderTimeOutpoint, kT0 + 2 * kD);
    EXPECT_EQ(b.brollTimeOutpoint, bro.brollTimeOutpoint + kD);
    EXPECT_EQ(g_info.startNum, 2);
}

TEST(Join, CutInsideTheTransitionIsRefused) {
    List L(32);
    DC_DATA *dc = new DC_DATA;
    make_mix(dc, 1, kT0, kD, 1000, 300, 2, 5000, 60);
    ASSERT_EQ(store(L.l, dc), 0);
    const auto bro = block<lm_broll>(L.l, cell_of(L.l, 1), LM_BLK_BROLL);
    // Continues the B roll but starts 20 fields into the transition.
    make_ins(dc, 2, 1, 0, "RL00", bro.recorderTimeInpoint + 20, kD, 0);
    source(&dc->bkg.aroll, 2, bro.brollTimeInpoint + 20, kD);
    ASSERT_EQ(store(L.l, dc), 0);
    delete dc;
    EXPECT_EQ(lm_chkJoinCondition(L.l, cell_of(L.l, 1), cell_of(L.l, 2), "RL00"), 0);
    const auto before = list_state(L.l);
    ASSERT_EQ(lm_initJoin(L.l, &g_info, 1, 2, "RL00"), 0);
    EXPECT_EQ(lm_stepJoin(L.l, &g_info), 0);
    // The scan went past the refused candidate to the end: the next base.
    EXPECT_EQ(before, list_state(L.l));
    EXPECT_EQ(g_info.currEditNum, 2);
    // Edit 2 is the last base and has no candidate after it, so this step completes the count
    // without a change.
    EXPECT_EQ(lm_stepJoin(L.l, &g_info), 0);
    EXPECT_EQ(g_info.finishCount, g_info.totalCount);
    EXPECT_EQ(before, list_state(L.l));
}

TEST(Join, OneEditRangeFinishesAtOnce) {
    List L(32);
    cut_pair(L);
    const auto before = list_state(L.l);
    ASSERT_EQ(lm_initJoin(L.l, &g_info, 1, 1, "RL00"), 0);
    // With no scan done yet, the compared cell is the base's own. The unary plus hands the macro a
    // plain value instead of a reference to the field.
    EXPECT_EQ(+g_info.cmpEditOffset, cell_of(L.l, 1));
    EXPECT_EQ(lm_stepJoin(L.l, &g_info), 0);
    EXPECT_EQ(g_info.finishCount, 1);
    EXPECT_EQ(g_info.endNum, 1);
    EXPECT_EQ(before, list_state(L.l));
    // A further step after the end is harmless and answers 0 again.
    EXPECT_EQ(lm_stepJoin(L.l, &g_info), 0);
}

TEST(Join, CandidateOutsideTheRangeCounts) {
    // Range 1..2; edit 3 continues edit 1 and lies outside the range. Its
    // deletion counts as one finished edit, so the job ends without edit 2
    // (the range's last edit) ever being a base.
    List L(32);
    ASSERT_EQ(store_ins(L.l, 1, 1, 0, "RL00", kT0, kD, 1000), 0);
    // Edit 2 lies far off at kT0+9000, so it can neither join edit 1 nor cover the joint at
    // kT0+600.
    ASSERT_EQ(store_ins(L.l, 2, 0, 1, "RL00", kT0 + 9000, kD, 1000), 0);
    ASSERT_EQ(store_ins(L.l, 3, 1, 0, "RL00", kT0 + kD, kD, 1000 + kD), 0);
    ASSERT_EQ(lm_initJoin(L.l, &g_info, 1, 2, "RL00"), 0);
    struct Step {
        uint16_t finish, curr;
        std::vector<uint16_t> numbers;
    };
    const Step steps[] = {
        {0, 1, {1, 2, 3}},  // candidate 2 refused: the step does not count
        {1, 1, {1, 2}},     // candidate 3 joined into 1
        {2, 1, {1, 2}},     // the job ends
    };
    for (const Step &st : steps) {
        ASSERT_EQ(lm_stepJoin(L.l, &g_info), 0);
        sane(L.l);
        EXPECT_EQ(g_info.finishCount, st.finish);
        EXPECT_EQ(g_info.currEditNum, st.curr);
        EXPECT_EQ(numbers(L.l), st.numbers);
    }
    // The end number finishes at the surviving base 1, although edit 2 is still in the list.
    EXPECT_EQ(g_info.endNum, 1);
    EXPECT_EQ(basis(L.l, cell_of(L.l, 1)).outpoint, kT0 + 2 * kD);
}

TEST(Join, BadArguments) {
    List L(32);
    cut_pair(L);
    const uint32_t b = cell_of(L.l, 1), c = cell_of(L.l, 2);
    EXPECT_EQ(lm_chkJoinCondition(nullptr, b, c, "RL00"), -1);
    // Cell 0 is not accepted as an edit, and 32 is one past the last index of a 32-cell list.
    EXPECT_EQ(lm_chkJoinCondition(L.l, 0, c, "RL00"), -1);
    EXPECT_EQ(lm_chkJoinCondition(L.l, b, 32, "RL00"), -1);
    EXPECT_EQ(lm_chkJoinCondition(L.l, b, b, "RL00"), -1);
    // The candidate before the base: the walk reaches the list's end.
    EXPECT_EQ(lm_chkJoinCondition(L.l, c, b, "RL00"), -1);
    // A base without A roll.
    List M(32);
    cut_pair(M);
    lm_deleteEditBlock(M.l, cell_of(M.l, 1), LM_BLK_AROLL);
    EXPECT_EQ(lm_chkJoinCondition(M.l, cell_of(M.l, 1), cell_of(M.l, 2), "RL00"), -1);
    // The init does not notice the lost A roll; the step meets it through the pair check and
    // passes the -1 on, without changing the list.
    ASSERT_EQ(lm_initJoin(M.l, &g_info, 1, 2, "RL00"), 0);
    const auto before = list_state(M.l);
    EXPECT_EQ(lm_stepJoin(M.l, &g_info), -1);
    EXPECT_EQ(before, list_state(M.l));
    // Empty reel name and broken header.
    ASSERT_EQ(lm_initJoin(L.l, &g_info, 1, 2, ""), 0);
    EXPECT_EQ(lm_stepJoin(L.l, &g_info), -26);
    ASSERT_EQ(lm_initJoin(L.l, &g_info, 1, 2, "RL00"), 0);
    // 40 lies outside the 32 cells. The head is put back before the next case, which needs a sound
    // list to reach the search for the edit number.
    L.h()->listHead = 40;
    EXPECT_EQ(lm_stepJoin(L.l, &g_info), -26);
    L.h()->listHead = b;
    // No edit has number 9, so the current base cannot be found.
    g_info.currEditNum = 9;
    EXPECT_EQ(lm_stepJoin(L.l, &g_info), -4);
    EXPECT_EQ(lm_initJoin(L.l, &g_info, 5, 2, "RL00"), -16);
}

TEST(Join, BaseWithoutFollowingEditFails) {
    // A record whose current base is the list's last edit while edits of the
    // range remain: the scan meets the list's end and there is no next base
    // to move to, so the step fails and the list stays as it was.
    List L(32);
    cut_pair(L);
    ASSERT_EQ(lm_initJoin(L.l, &g_info, 1, 2, "RL00"), 0);
    // The number and the compared cell are set together so that the record is consistent in
    // itself. The finished count still lags behind the total, and that makes the step look for a
    // following base instead of ending the job as in OneEditRangeFinishesAtOnce.
    g_info.currEditNum = 2;
    g_info.cmpEditOffset = cell_of(L.l, 2);
    const auto before = list_state(L.l);
    EXPECT_EQ(lm_stepJoin(L.l, &g_info), -1);
    EXPECT_EQ(before, list_state(L.l));
}
