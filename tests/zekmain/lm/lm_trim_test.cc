// Cutting edits at their head or tail, material edits, event data, splits,
// colour correctors, temporary crosspoints and file-name blocks.
#include "tests/zekmain/support/lm_kit.h"

using namespace lm_kit;

namespace {

// Positions count in fields, two to a frame, so kT0 + 5 * kSec + 20 is 10:00:05:10. The tests take
// the address of the result, so each one is kept in a named variable.
TCPOS at(int32_t f) {
    TCPOS p;
    TcSetPosData(&p, f, TC_TYPE_30ND);
    return p;
}

}  // namespace

// Ten seconds of material cut at 4 s: the recorder and source out points both move, and the source
// keeps the same length as the recorder.
TEST(Trim, TailOfACut) {
    List L(8);
    ASSERT_EQ(store(L.l, cut_dc(1).get()), 0);
    const uint32_t m = L.h()->listHead;
    const auto before = list_state(L.l);
    TCPOS end = at(kT0 + 10 * kSec), start = at(kT0);
    // A cut exactly on the existing out or in point would take nothing off, so it is refused with
    // -1. So is cell 0, which is no edit but the end mark of the links. The snapshot shows that a
    // refusal leaves the list as it was.
    EXPECT_EQ(lm_cutEditTail(L.l, m, &end), -1);
    EXPECT_EQ(lm_cutEditHead(L.l, m, &start), -1);
    EXPECT_EQ(lm_cutEditTail(L.l, 0, &end), -1);
    EXPECT_EQ(before, list_state(L.l));
    TCPOS c = at(kT0 + 4 * kSec);
    ASSERT_EQ(lm_cutEditTail(L.l, m, &c), 0);
    const lm_aroll a = block<lm_aroll>(L.l, m, LM_BLK_AROLL);
    // The unary plus passes the macro a promoted copy of the field. The macro then holds no
    // reference into the block's layout, and one-byte fields print as numbers instead of
    // characters.
    EXPECT_EQ(+basis(L.l, m).outpoint, kT0 + 4 * kSec);
    EXPECT_EQ(+a.recorderTimeOutpoint, kT0 + 4 * kSec);
    EXPECT_EQ(+a.arollTimeOutpoint, a.arollTimeInpoint + 4 * kSec);
}

// A cut inside the transition has no valid result, while a cut behind it leaves only B's picture.
// The edit then has to turn into a plain cut with B's material as its A roll.
TEST(Trim, HeadOfAMix) {
    // B in at 10:00:05:00 with a one-second mix.
    auto dc = mix_dc(1, 5 * kSec, kSec);
    List L(8);
    ASSERT_EQ(store(L.l, dc.get()), 0);
    const uint32_t m = L.h()->listHead;
    const auto before = list_state(L.l);
    TCPOS inside = at(kT0 + 5 * kSec + 20);  // 10:00:05:10
    // The mix runs from 5 s to 6 s, and this point lies 20 fields into it, so the answer is -18
    // and nothing changes.
    EXPECT_EQ(lm_cutEditHead(L.l, m, &inside), -18);
    EXPECT_EQ(before, list_state(L.l));
    // Copied before the cut, because the B block is gone afterwards and its reel and source times
    // are needed to check the new A roll.
    const lm_broll oldB = block<lm_broll>(L.l, m, LM_BLK_BROLL);
    TCPOS later = at(kT0 + 7 * kSec);
    ASSERT_EQ(lm_cutEditHead(L.l, m, &later), 0);
    const lm_basis b = basis(L.l, m);
    EXPECT_EQ(+b.effectType, DM_EFF_CUT);
    EXPECT_EQ(+b.inpoint, kT0 + 7 * kSec);
    EXPECT_EQ(lm_GetBlockInEdit(L.l, &L.l[m], LM_BLK_BROLL), nullptr);
    const lm_aroll a = block<lm_aroll>(L.l, m, LM_BLK_AROLL);
    EXPECT_STREQ(a.t.reelName, oldB.t.reelName);
    EXPECT_EQ(+a.recorderTimeInpoint, kT0 + 7 * kSec);
    // Three seconds of B are left behind the cut, from 7 s to 10 s, so the new source in point is
    // B's old source out point minus 3 s.
    EXPECT_EQ(+a.arollTimeInpoint, oldB.brollTimeOutpoint - 3 * kSec);
    check_links(L.l);
}

// Cutting the head moves each source by the recorder time removed, scaled by that source's own
// speed. The A roll has 2000, twice normal, so 4 s of recorder time takes 8 s of source: 1000
// becomes 1000 + 8 * kSec. The C roll has no speed set and moves from 500 by just 4 s.
TEST(Trim, HeadWithSpeeds) {
    auto dc = cut_dc(1);
    dc->bkg.aroll.time.dmc = 2000;
    dc->bkg.aroll.time.set_map = 0x4000B;
    source(&dc->bkg.croll[3], 3, 500, 10 * kSec);
    dc->bkg.croll[3].time.set_map = 0x4000B;
    List L(8);
    ASSERT_EQ(store(L.l, dc.get()), 0);
    const uint32_t m = L.h()->listHead;
    TCPOS c = at(kT0 + 4 * kSec);
    ASSERT_EQ(lm_cutEditHead(L.l, m, &c), 0);
    EXPECT_EQ(+block<lm_aroll>(L.l, m, LM_BLK_AROLL).arollTimeInpoint, 1000 + 8 * kSec);
    EXPECT_EQ(+block<lm_croll>(L.l, m, LM_BLK_CROLL).crollTimeInpoint, 500 + 4 * kSec);
}

// The key is up from 2 s to 7 s. A cut therefore falls before it, inside it, behind it, or into
// one of its transitions, and the key type decides what remains. A side that loses the whole key
// ends as a plain cut without a B roll.
TEST(Trim, KeyCutsByKeyType) {
    // Key edit 10 s, B (the key) from 2 s for 5 s, rate 1 s (none for the
    // cut-in and cut-out keys). B's out point lies before the edit's.
    constexpr uint8_t kA = 1, kB = 2;  // the rolls whose recorder point moves to the cut
    struct Case {
        uint8_t keyType;
        bool head;
        // Fields from kT0, not an absolute timecode.
        int32_t cut;
        // 0 when the cut is made, -18 when it would fall into a transition. For a refused row the
        // columns after this one are not compared, since the list must then be unchanged.
        int result;
        uint8_t effect, keyAfter;
        bool bKept;
        // A clear bit is checked too: that roll must keep the recorder point it had before the
        // cut.
        uint8_t trimmed;
    } cases[] = {
        {DM_KEY_CUT_IN, true, 4 * kSec, 0, DM_EFF_KEY, 6, true, kA | kB},    // cut inside the key: it becomes a cut out
        {DM_KEY_CUT_IN, true, 8 * kSec, 0, DM_EFF_CUT, 0, false, kA},        // after the key: dropped
        {DM_KEY_CUT_IN, true, kSec, 0, DM_EFF_KEY, 0, true, kA},             // before the key
        {DM_KEY_CUT_IN, false, kSec, 0, DM_EFF_CUT, 0, false, kA},           // before the key: dropped
        {DM_KEY_CUT_IN, false, 5 * kSec, 0, DM_EFF_KEY, 0, true, kA | kB},
        {DM_KEY_CUT_IN, false, 8 * kSec, 0, DM_EFF_KEY, 0, true, kA},        // after the key
        {DM_KEY_MIX_IN, true, kSec, 0, DM_EFF_KEY, 1, true, kA},
        {DM_KEY_MIX_IN, true, 2 * kSec + 30, -18, DM_EFF_KEY, 1, true, 0},  // inside the key's mix in
        {DM_KEY_MIX_IN, true, 4 * kSec, 0, DM_EFF_KEY, 7, true, kA | kB},    // the key mixes out only
        {DM_KEY_MIX_IN, true, 7 * kSec + 30, -18, DM_EFF_KEY, 1, true, 0},  // just after the key's end
        {DM_KEY_MIX_IN, true, 9 * kSec, 0, DM_EFF_CUT, 0, false, kA},
        {DM_KEY_MIX_IN, false, kSec, 0, DM_EFF_CUT, 0, false, kA},
        {DM_KEY_MIX_IN, false, 2 * kSec + 30, -18, DM_EFF_KEY, 1, true, 0},
        {DM_KEY_MIX_IN, false, 5 * kSec, 0, DM_EFF_KEY, 1, true, kA | kB},
        {DM_KEY_MIX_IN, false, 7 * kSec + 30, -18, DM_EFF_KEY, 1, true, 0},
        {DM_KEY_MIX_IN, false, 9 * kSec, 0, DM_EFF_KEY, 1, true, kA},
        {DM_KEY_FADE_IN, true, 2 * kSec + 30, -18, DM_EFF_KEY, 5, true, 0},
        {DM_KEY_FADE_IN, true, 4 * kSec, 0, DM_EFF_KEY, 0, true, kA | kB},
        {DM_KEY_FADE_IN, false, 4 * kSec, 0, DM_EFF_KEY, 5, true, kA | kB},
        {DM_KEY_CUT_OUT, true, 3 * kSec, 0, DM_EFF_KEY, 6, true, kA | kB},
        {DM_KEY_CUT_OUT, true, 8 * kSec, 0, DM_EFF_CUT, 0, false, kA},
        {DM_KEY_CUT_OUT, false, 8 * kSec, 0, DM_EFF_KEY, 6, true, kA},
        {DM_KEY_MIX_OUT, false, 4 * kSec, 0, DM_EFF_KEY, 6, true, kA | kB},
        {DM_KEY_MIX_OUT, true, 4 * kSec, 0, DM_EFF_KEY, 7, true, kA | kB},
        {DM_KEY_MIX_OUT, true, 7 * kSec + 30, -18, DM_EFF_KEY, 7, true, 0},  // inside the key's mix out
        {DM_KEY_MIX_OUT, true, 9 * kSec, 0, DM_EFF_CUT, 0, false, kA},
        {DM_KEY_MIX_OUT, false, 9 * kSec, 0, DM_EFF_KEY, 7, true, kA},
        {DM_KEY_FADE_OUT, true, 8 * kSec, -18, DM_EFF_KEY, 11, true, 0},
        {DM_KEY_FADE_OUT, true, 4 * kSec, 0, DM_EFF_KEY, 11, true, kA | kB},
        {DM_KEY_FADE_OUT, false, 4 * kSec, 0, DM_EFF_KEY, 11, true, kA | kB},
        {12, true, 4 * kSec, 0, DM_EFF_KEY, 12, true, 0},                     // no key type: no roll trimmed
    };
    // Every row stores a fresh edit, so no row sees the result of another. Example: mix in, head,
    // 4 s. The key is already fully up there, so its mix in is lost and type 7 remains, and the in
    // points of both rolls become kT0 + 4 * kSec.
    for (const Case &c : cases) {
        auto dc = mix_dc(1, 10 * kSec, kSec);
        // The mix material is turned into a key edit here. The key's delay of 2 s and B's duration
        // of 5 s put B at 2 s to 7 s on the recorder.
        dc->bkg.eff_typ = DM_EFF_KEY;
        dc->bkg.key.type = c.keyType;
        dc->bkg.key.delay = 2 * kSec;
        dc->bkg.broll.time.dur = 5 * kSec;
        List L(8);
        ASSERT_EQ(store(L.l, dc.get()), 0);
        const uint32_t m = L.h()->listHead;
        const auto before = list_state(L.l);
        const lm_aroll a0 = block<lm_aroll>(L.l, m, LM_BLK_AROLL);
        const lm_broll b0 = block<lm_broll>(L.l, m, LM_BLK_BROLL);
        // Confirms the position of B before the cut, so that a wrong setup stops the test here and
        // is not mistaken for a wrong trim.
        ASSERT_EQ(+b0.recorderTimeInpoint, kT0 + 2 * kSec);
        ASSERT_EQ(+b0.recorderTimeOutpoint, kT0 + 7 * kSec);
        TCPOS t = at(kT0 + c.cut);
        const int r = c.head ? lm_cutEditHead(L.l, m, &t) : lm_cutEditTail(L.l, m, &t);
        SCOPED_TRACE(testing::Message() << "key " << int(c.keyType) << (c.head ? " head " : " tail ") << c.cut);
        EXPECT_EQ(r, c.result);
        // A refused cut must leave everything untouched. The checks further down describe a cut
        // that was made, so they are skipped.
        if (r != 0) {
            EXPECT_EQ(before, list_state(L.l));
            continue;
        }
        const lm_basis b = basis(L.l, m);
        EXPECT_EQ(+b.effectType, c.effect);
        EXPECT_EQ(+b.key_type, c.keyAfter);
        EXPECT_EQ(c.head ? +b.inpoint : +b.outpoint, kT0 + c.cut);
        EXPECT_EQ(lm_GetBlockInEdit(L.l, &L.l[m], LM_BLK_BROLL) != nullptr, c.bKept);
        const lm_aroll a = block<lm_aroll>(L.l, m, LM_BLK_AROLL);
        // With the A bit clear the old recorder point is expected even though the edit's own point
        // has moved. For key type 12 cut at 4 s, the basis reads kT0 + 4 * kSec while the A roll
        // keeps its old in point.
        const int32_t aWant = (c.trimmed & kA) ? kT0 + c.cut : (c.head ? a0.recorderTimeInpoint : a0.recorderTimeOutpoint);
        EXPECT_EQ(c.head ? +a.recorderTimeInpoint : +a.recorderTimeOutpoint, aWant);
        // B can be read only where the key survives. If the cut misses the key, B's points stay: a
        // cut-in key with its head cut at 1 s still has B in at kT0 + 2 * kSec.
        if (c.bKept) {
            const lm_broll bb = block<lm_broll>(L.l, m, LM_BLK_BROLL);
            const int32_t bWant =
                (c.trimmed & kB) ? kT0 + c.cut : (c.head ? b0.recorderTimeInpoint : b0.recorderTimeOutpoint);
            EXPECT_EQ(c.head ? +bb.recorderTimeInpoint : +bb.recorderTimeOutpoint, bWant);
        }
    }
}

// Follows one piece of material through its size calculation, into a list and on into a second
// list. Each copy gets its cell number as edit number, which keeps it apart from the numbers of
// the edits already stored.
TEST(Trim, MaterialSizeAndCopies) {
    auto dc = mix_dc(1, 4 * kSec, kSec);
    dc->bkg.split.info[0].type = 1;
    dc->bkg.split.info[0].dur = -10;
    int flag = 0;
    EXPECT_EQ(lm_getCalcEditSize(dc.get(), &flag), 1);
    EXPECT_EQ(flag, 0);
    // A transition event on the switcher makes the material unacceptable: the size call answers
    // -35 and raises the flag, where the same material gave a size of 1 before.
    dc->sw_event[0] = {10, DM_SWEVT_TYP_TRANS, {}};
    EXPECT_EQ(lm_getCalcEditSize(dc.get(), &flag), -35);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(lm_getCalcEditSize(nullptr, &flag), -26);
    // Takes the event away again, so the copy below works on material that the size call accepted.
    dc->sw_event[0].type = 0;
    List L(16);
    ASSERT_EQ(store(L.l, cut_dc(7).get()), 0);
    flag = 0;
    // The result is the new cell when positive and an error code when negative, hence the signed
    // type and the casts below.
    const int32_t m = lm_copyMaterial_fromDC_toEDL(L.l, dc.get(), &flag);
    ASSERT_GT(m, 0);
    EXPECT_EQ(static_cast<uint32_t>(m), L.h()->listHead);
    EXPECT_EQ(L.h()->curPos, static_cast<uint32_t>(m));
    EXPECT_EQ(+basis(L.l, static_cast<uint32_t>(m)).editNumber, m);
    // Only the copy in the list is renumbered; the caller's data keeps number 1.
    EXPECT_EQ(dc->edt_num, 1u);
    EXPECT_NE(lm_GetBlockInEdit(L.l, &L.l[m], LM_BLK_SPLIT), nullptr);
    EXPECT_EQ(lm_getBlocksOfMaterialRemains(L.l, static_cast<uint32_t>(m)), 2);
    EXPECT_EQ(lm_haveEventData(L.l, static_cast<uint32_t>(m), 1), 0);
    // Copy into another list behind its head, with a split of its own.
    List D(16);
    ASSERT_EQ(store(D.l, cut_dc(3).get()), 0);
    lm_split sp{};
    sp.splitInpoint = -5;
    uint32_t out = 0;
    ASSERT_EQ(lm_copyEDIT_fromEDL(D.l, &out, D.h()->listHead, L.l, static_cast<uint32_t>(m), &sp), 0);
    // The copy is linked directly behind the cell that was passed, here the head of the second
    // list.
    EXPECT_EQ(D.l[D.h()->listHead].nextEDIT, out);
    EXPECT_EQ(+basis(D.l, out).editNumber, out);
    // The split passed by the caller is the one that ends up in the copy, not the -10 set in the
    // material above.
    EXPECT_EQ(+block<lm_split>(D.l, out, LM_BLK_SPLIT).splitInpoint, -5);
    EXPECT_NE(lm_GetBlockInEdit(D.l, &D.l[out], LM_BLK_BROLL), nullptr);
    EXPECT_EQ(lm_copyEDIT_fromEDL(D.l, nullptr, 0, L.l, static_cast<uint32_t>(m), nullptr), -26);
    check_links(D.l);
    // No room: refused with the list as it was.
    List S(3);
    ASSERT_EQ(store(S.l, cut_dc(1).get()), 0);
    const auto before = list_state(S.l);
    auto big = cut_dc(2);
    // 38 C rolls with the basis and the A roll make 40 blocks. At 15 slots a cell they need three
    // cells, and the stored edit already holds one of the three.
    for (int id = 2; id < 40; id++) source(&big->bkg.croll[id], static_cast<uint8_t>(id), 0, kSec);
    EXPECT_EQ(lm_copyMaterial_fromDC_toEDL(S.l, big.get(), &flag), -2);
    EXPECT_EQ(before, list_state(S.l));
}

// Each row adds one kind of event data to a plain cut. The two GPI rows hold the same data and
// differ only in the argument that decides whether GPI counts.
TEST(Trim, EventDataKinds) {
    struct Case {
        const char *name;
        // Lambdas without captures convert to this plain function pointer, so each row can carry
        // its own setup.
        void (*set)(DC_DATA *);
        int withGpi, result;
    } cases[] = {
        {"nothing", [](DC_DATA *) {}, 1, 0},
        {"register link", [](DC_DATA *d) { std::memcpy(d->event.reg, "0003/", 5); }, 0, 1},
        {"GPI counted", [](DC_DATA *d) { d->gpi.port[0].event[0] = {{kT0, 1}, {}, 0, 0, 0, 1, 0}; }, 1, 1},
        {"GPI not counted", [](DC_DATA *d) { d->gpi.port[0].event[0] = {{kT0, 1}, {}, 0, 0, 0, 1, 0}; }, 0, 0},
        {"effect register", [](DC_DATA *d) { d->bkg.aroll.regno = 4; }, 0, 1},
        {"speed event", [](DC_DATA *d) { d->bkg.aroll.dmcevt[0] = {500, 0, 1}; }, 0, 1},
        {"TBC", [](DC_DATA *d) { d->bkg.aroll.vproc.valid = 1; }, 0, 1},
        {"mixer event", [](DC_DATA *d) { d->mx_event[0] = {0, 1, {}}; }, 0, 1},
    };
    for (const Case &c : cases) {
        auto dc = cut_dc(1);
        // The change has to come before the store, because the query reads the stored blocks and
        // never sees this data.
        c.set(dc.get());
        List L(8);
        ASSERT_EQ(store(L.l, dc.get()), 0);
        EXPECT_EQ(lm_haveEventData(L.l, L.h()->listHead, c.withGpi), c.result) << c.name;
    }
}

// One delay stands for all edited audio channels. The delays of those channels are 5, -3 and 8;
// kind 16 reads the smallest, -3, and kind 48 the largest, 8. Were the edit mode's channel mask
// ignored, the -50 of the fourth channel would win for kind 16.
TEST(Trim, RepresentativeSplits) {
    auto dc = cut_dc(1);
    dc->emd = {1, 0x7, 1};
    dc->bkg.split.info[0].type = 4;
    dc->bkg.split.info[0].m_map = 0x7;
    dc->bkg.split.info[0].m_dur[0] = 5;
    dc->bkg.split.info[0].m_dur[1] = -3;
    dc->bkg.split.info[0].m_dur[2] = 8;
    dc->bkg.split.info[0].m_dur[3] = -50;  // not an edited channel
    struct Row {
        int32_t kind;
        int result;
        int32_t value;
    } rows[] = {{16, 1, -3}, {48, 1, 8}, {32, 0, 0}, {7, 0, 0}};
    List L(8);
    for (const Row &r : rows) {
        // A start value that no row expects, so a 0 read back was really written by the call and
        // not just left over.
        int32_t v = 77;
        // With cell 0 the delays come from the material passed in. The second loop passes a cell
        // and no material, and both ways must give the same answers.
        EXPECT_EQ(lm_getSplit_Reprentative(L.l, 0, dc.get(), r.kind, &v), r.result) << r.kind;
        EXPECT_EQ(v, r.value) << r.kind;
    }
    // The same from the stored edit's own blocks.
    ASSERT_EQ(store(L.l, dc.get()), 0);
    for (const Row &r : rows) {
        int32_t v = 77;
        EXPECT_EQ(lm_getSplit_Reprentative(L.l, L.h()->listHead, nullptr, r.kind, &v), r.result) << r.kind;
        EXPECT_EQ(v, r.value) << r.kind;
    }
}

TEST(Trim, RepresentativeSplitNoneReadsZero) {
    // An edit without multi-split blocks, and one whose edit mode selects no
    // audio channel: no representative split, and the delay read is 0.
    List L(8);
    ASSERT_EQ(store(L.l, cut_dc(1).get()), 0);
    auto dc = cut_dc(2);
    // The middle value is the edit mode's audio channel mask. With 0 no channel is edited, so the
    // delays of 5 and 9 below must not be picked up.
    dc->emd = {1, 0, 1};
    dc->bkg.split.info[0].type = 4;
    dc->bkg.split.info[0].m_map = 0x7;
    dc->bkg.split.info[0].m_dur[0] = 5;
    dc->bkg.split.info[1].type = 4;
    dc->bkg.split.info[1].m_map = 0x7;
    dc->bkg.split.info[1].m_dur[0] = 9;
    ASSERT_EQ(store(L.l, dc.get()), 0);
    const uint32_t first = L.h()->listHead;
    const uint32_t second = L.l[first].nextEDIT;
    ASSERT_NE(second, 0u);
    // Pins down the two different reasons for a zero: the first edit has no multi-split blocks at
    // all, the second has both but no channel that counts.
    EXPECT_EQ(lm_GetBlockInEdit(L.l, &L.l[first], LM_BLK_MULTI_IN), nullptr);
    EXPECT_NE(lm_GetBlockInEdit(L.l, &L.l[second], LM_BLK_MULTI_IN), nullptr);
    EXPECT_NE(lm_GetBlockInEdit(L.l, &L.l[second], LM_BLK_MULTI_OUT), nullptr);
    const int32_t kinds[] = {16, 48, 32, 64};
    for (uint32_t cell : {first, second}) {
        for (int32_t kind : kinds) {
            int32_t v = 77;
            EXPECT_EQ(lm_getSplit_Reprentative(L.l, cell, nullptr, kind, &v), 0) << cell << " " << kind;
            EXPECT_EQ(v, 0) << cell << " " << kind;
        }
    }
}

// A corrector's 288 bytes of control data are too long for one block and are spread over five
// parts. Each part has its own block type, counted up from 0x8040 for the B roll.
TEST(Trim, ColourCorrectorBlocks) {
    auto dc = mix_dc(1, 4 * kSec, kSec);
    List L(8);
    ASSERT_EQ(store(L.l, dc.get()), 0);
    const uint32_t m = L.h()->listHead;
    EXPECT_EQ(lm_getBlockTypeFromReel(L.l, m, "RL02"), LM_BLK_BROLL);
    EXPECT_EQ(lm_getBlockTypeFromReel(L.l, m, "RL01"), LM_BLK_AROLL);
    EXPECT_EQ(lm_getBlockTypeFromReel(L.l, m, "RL99"), 0);
    // The values wrap at 256 (i = 37 gives 259, stored as 3), so the pattern does not repeat at a
    // short distance, and parts stored in the wrong order would fail the comparison.
    for (int i = 0; i < 288; i++) dc->ccrdata.ccr[1].ctldata[i] = static_cast<uint8_t>(i * 7);
    for (uint8_t part = 0; part < 5; part++)
        ASSERT_EQ(lm_setCCRBlock(L.l, m, static_cast<uint8_t>(5 + part), LM_BLK_BROLL, part, 1, dc.get()), 0);
    EXPECT_EQ(L.l[m].blockType[5], 0x8040);
    EXPECT_EQ(L.l[m].blockType[9], 0x8044);
    const lm_ccr_header hd = block<lm_ccr_header>(L.l, m, 0x8040);
    EXPECT_EQ(+hd.ctl_size, 288);
    EXPECT_EQ(+hd.ccrResNum, 1);
    // Refused with -1: the basis is no source that could carry a corrector, and the part number
    // must be 0 to 4.
    EXPECT_EQ(lm_setCCRBlock(L.l, m, 10, LM_BLK_BASIS, 0, 0, dc.get()), -1);
    EXPECT_EQ(lm_setCCRBlock(L.l, m, 10, LM_BLK_AROLL, 5, 0, dc.get()), -1);
    auto r = new_dc();
    ASSERT_EQ(lm_getCCRBlock(L.l, m, LM_BLK_BROLL, 0, r.get()), 0);
    EXPECT_EQ(r->ccrdata.valid, 1);
    // The data was stored from corrector 1 and is read back into entry 0. The index in the
    // caller's data is thus independent of the corrector number kept in the block.
    EXPECT_EQ(0, std::memcmp(r->ccrdata.ccr[0].ctldata, dc->ccrdata.ccr[1].ctldata, 288));
    EXPECT_EQ(0, std::memcmp(r->ccrdata.ccr[0].reel, "RL02", 4));
    EXPECT_EQ(lm_getCCRBlock(L.l, m, LM_BLK_AROLL, 0, r.get()), -1);
    L.l[m].block[5][2] = 2;  // corrector number above 1
    EXPECT_EQ(lm_getCCRBlock(L.l, m, LM_BLK_BROLL, 0, r.get()), -1);
}

// The change goes to every edit in the number range whose A roll uses the reel. Crosspoints are
// stored one higher than they are passed: 9 becomes 10 for the switcher and 7 becomes 8 for the
// mixer.
TEST(Trim, TemporaryCrosspoints) {
    List L(8);
    for (uint16_t no : {1, 2}) {
        auto dc = cut_dc(no);
        dc->bkg.aroll.tmpxpt = {7, 7};
        dc->edt_tag = 1;
        ASSERT_EQ(store(L.l, dc.get()), 0);
    }
    ASSERT_EQ(lm_modifyTemporaryCrosspoint(L.l, 1, 2, "RL01", 0, 7, 9), 0);
    for (uint16_t no : {1, 2}) {
        const lm_aroll a = block<lm_aroll>(L.l, cell_of(L.l, no), LM_BLK_AROLL);
        EXPECT_EQ(+a.t.temporaryCrossSwer, 10);
        EXPECT_EQ(+a.t.temporaryCrossMixer, 8);
        EXPECT_EQ(basis(L.l, cell_of(L.l, no)).bitArray & 1u, 0u);
    }
    // The list has no edit 5 to end the range, which gives -4; a missing reel name gives -1.
    EXPECT_EQ(lm_modifyTemporaryCrosspoint(L.l, 1, 5, "RL01", 1, 7, 9), -4);
    EXPECT_EQ(lm_modifyTemporaryCrosspoint(L.l, 1, 2, nullptr, 1, 7, 9), -1);
}

// A file name takes a block slot of its own, with a type derived from the roll it belongs to. With
// a single free slot, the test shows when that slot is taken, reused and released.
TEST(Trim, FileNameBlocks) {
    auto dc = cut_dc(1);
    dc->note.line = 12;  // basis, A roll and 12 notes: slot 14 is the only free one
    List L(8);
    ASSERT_EQ(store(L.l, dc.get()), 0);
    const uint32_t m = L.h()->listHead;
    ASSERT_EQ(L.l[m].blockType[14], 0);
    ASSERT_EQ(lm_filename_reset(L.l, m, LM_BLK_AROLL, "CLIP0001.MXF", 1), 0);
    EXPECT_EQ(L.l[m].blockType[14], 0x9000);
    EXPECT_STREQ(reinterpret_cast<const char *>(L.l[m].block[14]), "CLIP0001.MXF");
    // A second name for the same roll overwrites its block in place, so it succeeds although no
    // slot is free any more.
    ASSERT_EQ(lm_filename_reset(L.l, m, LM_BLK_AROLL, "CLIP0002.MXF", 1), 0);
    EXPECT_STREQ(reinterpret_cast<const char *>(L.l[m].block[14]), "CLIP0002.MXF");
    // Full: nothing happens.
    EXPECT_EQ(lm_filename_reset(L.l, m, LM_BLK_BASIS, "REC", 1), 0);
    EXPECT_EQ(lm_GetBlockInEdit(L.l, &L.l[m], 0x9FF0), nullptr);
    // Moving the A roll's name to the B roll's code, and deleting.
    ASSERT_EQ(lm_filename_replace(L.l, m, LM_BLK_BROLL, LM_BLK_AROLL), 0);
    EXPECT_EQ(L.l[m].blockType[14], 0x9040);
    EXPECT_STREQ(reinterpret_cast<const char *>(L.l[m].block[14]), "CLIP0002.MXF");
    // Deleting sets the slot's type back to 0, which marks it free; that is why the C roll's name
    // can take it next.
    ASSERT_EQ(lm_filename_reset(L.l, m, LM_BLK_BROLL, nullptr, 0), 0);
    EXPECT_EQ(L.l[m].blockType[14], 0);
    ASSERT_EQ(lm_filename_reset(L.l, m, LM_BLK_CROLL + 2, "C", 1), 0);
    EXPECT_EQ(L.l[m].blockType[14], 0x90A0);
}

// The trace's note goes in front, a separator with the edit number padded to four digits follows,
// and the old note comes last: 1 + 1 + 1 = 3 lines.
TEST(Trim, QuickTraceNoteLines) {
    auto dc = cut_dc(1);
    dc->note.line = 1;
    std::snprintf(dc->note.data[0], 61, "old note");
    List L(8);
    ASSERT_EQ(store(L.l, dc.get()), 0);
    const uint32_t old = L.h()->listHead;
    auto src = new_dc();
    src->note.line = 1;
    std::snprintf(src->note.data[0], 61, "from the trace");
    const uint32_t m = lm_qkt_noteline(L.l, old, src.get(), 12);
    // The edit is replaced by a new cell while the list length stays 1. Callers have to go on with
    // the returned cell, not the one they passed.
    ASSERT_NE(m, old);
    EXPECT_EQ(L.h()->listLen, 1u);
    auto r = new_dc();
    ASSERT_EQ(lm_recallEdit(L.l, 1, reel_log(), r.get()), 0);
    EXPECT_EQ(r->note.line, 3);
    EXPECT_STREQ(r->note.data[0], "from the trace");
    EXPECT_STREQ(r->note.data[1], "===== EDIT 0012 =====");
    EXPECT_STREQ(r->note.data[2], "old note");
    check_links(L.l);
}
