// Edit timecodes: comparisons on the 24-hour wheel, effective source times,
// single conversions, the 2:3 pull-down and the frame control mode change.
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/lm/lm_int.h"

using namespace lm_kit;

namespace {

TCPOS P(int32_t f, uint8_t t = TC_TYPE_30ND) {
    TCPOS p;
    TcSetPosData(&p, f, t);
    return p;
}

int32_t hmsf(uint32_t bcd, uint8_t type) {
    TCPOS p;
    TcCnvHMSFField(&p, bcd, type);
    return p.tcfield;
}

}  // namespace

TEST(EditTimecode, Comparisons) {
    const int32_t h23 = hmsf(0x23000000, 1), h01 = hmsf(0x01000000, 1);
    struct Row {
        TCPOS a, b;
        int32_t cmp, unify;
    } rows[] = {
        {P(1000), P(1000), 3, 2},
        {P(h23), P(h01), 4, 4},                       // two hours before on the wheel
        {P(h01), P(h23), 3, 1},
        {P(50, TC_TYPE_25), P(60, TC_TYPE_30ND), 3, 2},  // the same second
        {P(48, TC_TYPE_24), P(60, TC_TYPE_30D), 3, 2},
        {P(hmsf(0x00100000, 2), TC_TYPE_30D), P(hmsf(0x00100000, 1), TC_TYPE_30ND), 3, 2},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(lm_TcCmpPosPos(&r.a, &r.b), r.cmp) << r.a.tcfield << " " << r.b.tcfield;
        EXPECT_EQ(lm_TcCmpPosPosUnify(&r.a, &r.b), r.unify) << r.a.tcfield << " " << r.b.tcfield;
    }
    struct U {
        TCPOS p;
        int32_t unified;
    } units[] = {{P(60), 1200}, {P(50, 3), 1200}, {P(48, 4), 1200}, {P(35964, 2), 36000 * 20}};
    for (const U &u : units) EXPECT_EQ(lm_TcCnvPosUnify(&u.p), u.unified);
}

// "Later" means later by more than nothing and at most half a day on the
// wheel of the positions' own type; beyond that the second position counts
// as the earlier one. Different types meet on a wheel of 1200 ticks a second.
TEST(EditTimecode, HalfDayBoundaryOnEachWheel) {
    struct Row {
        uint8_t type;
        int32_t half;  // half a day in fields
    } wheels[] = {
        {0, 2592000}, {TC_TYPE_30ND, 2592000}, {TC_TYPE_30D, 2589408}, {TC_TYPE_25, 2160000}, {TC_TYPE_24, 2073600},
    };
    for (const Row &w : wheels) {
        const int32_t day = 2 * w.half;
        struct Case {
            int32_t a, b, cmp;
        } cases[] = {
            {0, 0, 3},                     // equal
            {0, 1, 4},                     // one field later
            {0, w.half, 4},                // exactly half a day later
            {0, w.half + 1, 3},            // beyond half a day: the first is the later one
            {w.half, 0, 4},                // half a day either way: later
            {w.half - 1, 0, 3},            // the first lies after the second by less than half
            {day - 1, 0, 4},               // across midnight: one field later
            {0, day - 1, 3},
        };
        for (const Case &c : cases) {
            const TCPOS a = P(c.a, w.type), b = P(c.b, w.type);
            EXPECT_EQ(lm_TcCmpPosPos(&a, &b), c.cmp) << "type " << int(w.type) << ": " << c.a << " / " << c.b;
        }
    }
    // Mixed types: a 25-frame position against 30-frame ones, half a day
    // being 51840000 ticks (2592000 fields at 30 frames).
    struct Mixed {
        TCPOS a, b;
        int32_t cmp;
    } mixed[] = {
        {P(0, TC_TYPE_25), P(2592000, TC_TYPE_30ND), 4},
        {P(0, TC_TYPE_25), P(2592001, TC_TYPE_30ND), 3},
        {P(0, TC_TYPE_25), P(1, TC_TYPE_30ND), 4},
        {P(2160000, TC_TYPE_25), P(0, TC_TYPE_24), 4},
        {P(2159999, TC_TYPE_25), P(0, TC_TYPE_24), 3},
    };
    for (const Mixed &m : mixed)
        EXPECT_EQ(lm_TcCmpPosPos(&m.a, &m.b), m.cmp) << m.a.tcfield << " / " << m.b.tcfield;
}

TEST(EditTimecode, Dur30to24AndPullDownFrames) {
    struct D {
        int32_t in, out;
    } durs[] = {{30, 24}, {31, 26}, {60, 48}, {0, 0}};
    for (const D &d : durs) EXPECT_EQ(lm_tctype_Dur30to24(d.in), d.out) << d.in;
    struct F {
        int32_t phase, frame, in, frame24, extra;
    } frames[] = {
        {1, 0, 1, 0, 0}, {1, 1, 1, 0, 0}, {1, 2, 1, 1, 0}, {1, 5, 1, 4, 0},
        {1, 6, 1, 4, 0}, {1, 7, 1, 5, 0}, {1, 29, 0, 23, 0}, {5, 29, 1, 23, 2},
        {5, 0, 0, 1, 0}, {3, 3, 0, 3, 0},
    };
    const int32_t base30 = hmsf(0x01020300, 1), base24 = hmsf(0x01020300, 4);
    for (const F &f : frames) {
        int32_t pos = base30 + 2 * f.frame;
        ASSERT_EQ(lm_tctype_30to24(&pos, TC_TYPE_30ND, f.phase, f.in), 0);
        EXPECT_EQ(pos, base24 + 2 * f.frame24 + f.extra) << "phase " << f.phase << " frame " << f.frame;
    }
    int32_t bad = 0;
    EXPECT_EQ(lm_tctype_30to24(&bad, 9, 1, 1), -1);
}

TEST(EditTimecode, SingleConversions) {
    // 00:01:00:02 drop frame is 00:01:00:02 non-drop.
    EXPECT_EQ(lm_fcm_convert(hmsf(0x00010002, 2), 2, 1), hmsf(0x00010002, 1));
    EXPECT_EQ(lm_fcm_convert(hmsf(0x01000000, 1), 1, 2), hmsf(0x01000000, 2));
    EXPECT_EQ(lm_subpospos_tcfield(100, 300, 1), -200);
    EXPECT_EQ(lm_subpospos_tcfield(10, 5183990, 1), 20);
    EXPECT_EQ(lm_addposdur_tcfield(1000, 1, 600, 1, 1, 2000), 2200);
    EXPECT_EQ(lm_addposdur_tcfield(1000, 1, 600, 1, 0, 2000), 1600);
    EXPECT_EQ(lm_addposdur_tcfield(5183990, 1, 20, 1, 0, 0), 10);
}

TEST(EditTimecode, EffectiveSourceTimesWithSplits) {
    auto dc = mix_dc(1, 4 * kSec, kSec);
    dc->bkg.split.info[0].type = 1;
    dc->bkg.split.info[0].dur = -60;
    dc->bkg.split.info[1].type = 1;
    dc->bkg.split.info[1].dur = 40;
    List L(8);
    ASSERT_EQ(store(L.l, dc.get()), 0);
    const uint32_t m = L.h()->listHead;
    struct Row {
        uint8_t slot;  // basis 0, split 1, A 2, B 3
        int result;
        int32_t in, out;
    } rows[] = {
        {0, 1, kT0 - 60, kT0 + 600 + 40},
        {1, 0, 0, 0},
        {2, 1, 1000 - 60, 1000 + 240},       // a transition ignores the A roll's split out
        {3, 1, 5000, 5000 + 360 + 40},       // and the B roll's split in
    };
    for (const Row &r : rows) {
        TCPOS in{}, out{};
        EXPECT_EQ(lm_TIMECODE_adjust(&in, &out, L.l, m, m, r.slot), r.result) << int(r.slot);
        if (r.result == 1) {
            EXPECT_EQ(in.tcfield, r.in) << int(r.slot);
            EXPECT_EQ(out.tcfield, r.out) << int(r.slot);
        }
    }
}

// A split moves a variable-speed source by the split times its speed, in
// per mille, so slow speeds move it too (an integer speed factor gave 0).
TEST(EditTimecodeLimits, SplitsMoveVariableSpeedSourcesAtTheirSpeed) {
    struct Row {
        int32_t speed;
        int32_t dIn, dOut;
    } rows[] = {{500, -30, 20}, {1000, -60, 40}, {1500, -90, 60}, {2000, -120, 80}, {-500, 30, -20}};
    for (const Row &r : rows) {
        auto dc = cut_dc(1, 4 * kSec, kSec);
        dc->bkg.split.info[0].type = 1;
        dc->bkg.split.info[0].dur = -60;
        dc->bkg.split.info[1].type = 1;
        dc->bkg.split.info[1].dur = 40;
        List L(8);
        ASSERT_EQ(store(L.l, dc.get()), 0);
        const uint32_t m = L.h()->listHead;
        uint32_t cell = 0;
        uint8_t slot = 0;
        ASSERT_EQ(lm_findBlock(L.l, m, LM_BLK_AROLL, &cell, &slot), 0);
        uint8_t *p = lm_slotAt(L.l, cell, slot);
        lm_aroll a = lm_rd<lm_aroll>(p);
        a.arollSpeedFlag = 1;
        a.arollSpeed = r.speed;
        lm_wr(p, a);
        TCPOS in{}, out{};
        ASSERT_EQ(lm_TIMECODE_adjust(&in, &out, L.l, m, cell, slot), 1) << r.speed;
        EXPECT_EQ(in.tcfield, a.arollTimeInpoint + r.dIn) << r.speed;
        EXPECT_EQ(out.tcfield, a.arollTimeOutpoint + r.dOut) << r.speed;
    }
}

// A damaged block's field count far outside one day compares without
// overflowing.
TEST(EditTimecodeLimits, UnifiedPositionsSaturate) {
    TCPOS big{}, small{};
    TcSetPosData(&big, INT32_MAX / 2, TC_TYPE_30ND);
    TcSetPosData(&small, INT32_MIN / 2, TC_TYPE_25);
    EXPECT_EQ(lm_TcCnvPosUnify(&big), INT32_MAX);
    EXPECT_EQ(lm_TcCnvPosUnify(&small), INT32_MIN);
}

TEST(EditTimecode, PullDownOfAList) {
    List L(16);
    auto cut = cut_dc(1, hmsf(0x01000000, 1), 300);
    ASSERT_EQ(store(L.l, cut.get()), 0);
    auto mix = mix_dc(2, 120, 30, 300);
    mix->bkg.rec.time.tctype = TC_TYPE_30D;
    ASSERT_EQ(store(L.l, mix.get()), 0);
    EXPECT_EQ(lm_precheckPulldown(L.l), 1);
    ASSERT_EQ(lm_excutePulldown(L.l, 1), 0);
    const lm_basis b = basis(L.l, cell_of(L.l, 1));
    EXPECT_EQ(+b.tcType, TC_TYPE_24);
    EXPECT_EQ(+b.inpoint, hmsf(0x01000000, 4));
    const lm_aroll a = block<lm_aroll>(L.l, cell_of(L.l, 1), LM_BLK_AROLL);
    EXPECT_EQ(+a.arollTcType, TC_TYPE_24);
    EXPECT_EQ(+a.recorderTimeOutpoint, +b.outpoint);
    EXPECT_EQ(+a.arollTimeOutpoint - a.arollTimeInpoint, +b.outpoint - b.inpoint);
    const lm_basis b2 = basis(L.l, cell_of(L.l, 2));
    const lm_broll bb = block<lm_broll>(L.l, cell_of(L.l, 2), LM_BLK_BROLL);
    EXPECT_EQ(+b2.transitionRate, 24);
    EXPECT_EQ(+bb.recorderTimeOutpoint, +b2.outpoint);
    // A 25-frame source refuses the conversion and changes nothing.
    List M(16);
    ASSERT_EQ(store(M.l, cut_dc(1).get()), 0);
    auto odd = cut_dc(2);
    odd->bkg.aroll.time.tctype = TC_TYPE_25;
    ASSERT_EQ(store(M.l, odd.get()), 0);
    const auto before = list_state(M.l);
    EXPECT_EQ(lm_precheckPulldown(M.l), -48);
    EXPECT_EQ(lm_excutePulldown(M.l, 1), -48);
    EXPECT_EQ(before, list_state(M.l));
    List N(8);
    ASSERT_EQ(store(N.l, cut_dc(1).get()), 0);
    EXPECT_EQ(lm_precheckPulldown(N.l), 0);
}

TEST(EditTimecode, FrameControlModeOfOneReel) {
    List L(16);
    const int32_t in = hmsf(0x01000000, 1), out = hmsf(0x01010000, 1);
    ASSERT_EQ(store(L.l, cut_dc(1, in, out - in).get()), 0);
    auto other = cut_dc(2, in, out - in);
    std::snprintf(other->bkg.rec.reel, 8, "OTHER");
    ASSERT_EQ(store(L.l, other.get()), 0);
    ASSERT_EQ(lm_modifyFrameControlMode(L.l, 1, 2, "RL00", 1), 0);
    const lm_basis b = basis(L.l, cell_of(L.l, 1));
    EXPECT_EQ(+b.tcType, TC_TYPE_30D);
    EXPECT_EQ(+b.inpoint, hmsf(0x01000000, 2));
    EXPECT_EQ(+b.outpoint, hmsf(0x01010000, 2));
    const lm_aroll a = block<lm_aroll>(L.l, cell_of(L.l, 1), LM_BLK_AROLL);
    EXPECT_EQ(+a.recorderTimeOutpoint, +b.outpoint);
    EXPECT_EQ(+basis(L.l, cell_of(L.l, 2)).tcType, TC_TYPE_30ND);  // another reel
    // Mode 2 converts back keeping the duration.
    const int32_t dur = lm_subpospos_tcfield(b.outpoint, b.inpoint, 2);
    ASSERT_EQ(lm_modifyFrameControlMode(L.l, 1, 1, "RL00", 2), 0);
    const lm_basis k = basis(L.l, cell_of(L.l, 1));
    EXPECT_EQ(+k.tcType, TC_TYPE_30ND);
    EXPECT_EQ(+k.outpoint - k.inpoint, dur);
    EXPECT_EQ(lm_modifyFrameControlMode(L.l, 1, 7, "RL00", 1), -4);
    EXPECT_EQ(lm_modifyFrameControlMode(L.l, 1, 2, nullptr, 1), -1);
    List E(4);
    EXPECT_EQ(lm_modifyFrameControlMode(E.l, 1, 1, "RL00", 1), -1);
}

// The A roll's reel converted to drop frame: a minute of labels that spans
// two dropped labels is 3596 fields in drop frame. Converting both ends
// moves the cut's recorder out with the player; keeping durations keeps
// the recorder.
TEST(EditTimecode, FrameControlModeOfTheARollReel) {
    const int32_t in30 = hmsf(0x01003000, 1), out30 = hmsf(0x01013000, 1);
    const int32_t inDf = hmsf(0x01003000, 2), outDf = hmsf(0x01013000, 2);
    ASSERT_EQ(outDf - inDf, 3596);
    struct Row {
        int32_t mode;
        int32_t playerOut, recOut;
    } rows[] = {
        {1, outDf, kT0 + 3596},             // both ends converted
        {3, inDf + 3600, kT0 + 3600},       // durations kept
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.mode);
        auto dc = cut_dc(1, kT0, out30 - in30);
        dc->bkg.aroll.time.in = in30;
        dc->bkg.aroll.time.out = out30;
        dc->edt_tag = 1;  // recorded
        List L(8);
        ASSERT_EQ(store(L.l, dc.get()), 0);
        const uint32_t m = L.h()->listHead;
        ASSERT_EQ(basis(L.l, m).bitArray & LM_BIT_RECORDED, LM_BIT_RECORDED);
        ASSERT_EQ(lm_modifyFrameControlMode(L.l, 1, 1, "RL01", r.mode), 0);
        const lm_aroll a = block<lm_aroll>(L.l, m, LM_BLK_AROLL);
        const lm_basis b = basis(L.l, m);
        EXPECT_EQ(+a.arollTcType, TC_TYPE_30D);
        EXPECT_EQ(+a.arollTimeInpoint, inDf);
        EXPECT_EQ(+a.arollTimeOutpoint, r.playerOut);
        EXPECT_EQ(+b.tcType, TC_TYPE_30ND);  // the recorder is on another reel
        EXPECT_EQ(+b.inpoint, kT0);
        EXPECT_EQ(+b.outpoint, r.recOut);
        EXPECT_EQ(+a.recorderTimeOutpoint, r.recOut);
        EXPECT_EQ(b.bitArray & LM_BIT_RECORDED, 0u);
        // Converting drop frame back to non-drop (mode 0) restores the labels.
        ASSERT_EQ(lm_modifyFrameControlMode(L.l, 1, 1, "RL01", 0), 0);
        const lm_aroll back = block<lm_aroll>(L.l, m, LM_BLK_AROLL);
        EXPECT_EQ(+back.arollTcType, TC_TYPE_30ND);
        EXPECT_EQ(+back.arollTimeInpoint, in30);
    }
}

TEST(EditTimecode, VideoAudioBaseTwiceRestores) {
    auto dc = cut_dc(1);
    dc->bkg.split.info[0].type = 1;
    dc->bkg.split.info[0].dur = -30;
    dc->bkg.split.info[1].type = 1;
    dc->bkg.split.info[1].dur = 20;
    List L(8);
    ASSERT_EQ(store(L.l, dc.get()), 0);
    const uint32_t m = L.h()->listHead;
    const auto before = list_state(L.l);
    ASSERT_EQ(lm_chgVideoAudioBase(L.l, m), 0);
    const lm_basis b = basis(L.l, m);
    EXPECT_EQ(b.bitArray & LM_BIT_AUDIO_BASE, LM_BIT_AUDIO_BASE);
    EXPECT_EQ(+b.inpoint, kT0 - 30);
    EXPECT_EQ(+block<lm_split>(L.l, m, LM_BLK_SPLIT).splitInpoint, 30);
    EXPECT_EQ(+block<lm_aroll>(L.l, m, LM_BLK_AROLL).arollTimeOutpoint, 1000 + 600 + 20);
    ASSERT_EQ(lm_chgVideoAudioBase(L.l, m), 0);
    EXPECT_EQ(before, list_state(L.l));
    EXPECT_EQ(lm_chgVideoAudioBase(L.l, 0), -26);
}
