// Ripple, correct edit and the modifications of a range of edits.
#include "tests/zekmain/support/lm_b_kit.h"

using namespace lm_b_kit;

namespace {

// One cut for build to store. The in and out values are recorder times in fields, and reel is the
// recorder reel, the name lm_ripple compares with its own reel argument.
struct Span {
    uint16_t no;
    int32_t in, out;
    const char *reel;
};

// Stores the cuts in the given order and sets the R mark on each, so that a test can see a ripple
// clear it. An ASSERT in a helper returns from the helper only, so after a failed store the
// calling test still runs on with an incomplete list.
void build(lm_edit_data *l, std::initializer_list<Span> spans) {
    for (const Span &s : spans) {
        ASSERT_EQ(put_cut(l, s.no, s.in, s.out, s.reel), 0);
        set_rmark(l, s.no);
    }
}

// Takes fields 1000 to 1100 out of RL00, which is exactly edit 3. Edits 1 and 2 end at or before
// 1000 and stay, and edit 3 keeps its times. Edits 4 and 6 start at or after 1100 and move by
// -100, so 1100-1300 becomes 1000-1200. Edit 5 has the same times as edit 4 but is on RL09, so the
// reel alone keeps it in place.
TEST(Ripple, RemovedSpanOf100Fields) {
    List L(32);
    build(L, {{1, 500, 800, "RL00"},
              {2, 800, 1000, "RL00"},
              {3, 1000, 1100, "RL00"},
              {4, 1100, 1300, "RL00"},
              {5, 1100, 1300, "RL09"},
              {6, 1300, 1500, "RL00"}});
    const lm_aroll a4 = aroll(L, 4);
    const lm_basis b3 = bas(L, 3);
    const TCPOS in = at(1000), out = at(1100);
    ASSERT_EQ(lm_ripple(L, 1, 6, &in, &out, "RL00", -100), 0);
    const struct {
        uint16_t no;
        int32_t in, out;
    } want[] = {{1, 500, 800}, {2, 800, 1000}, {3, 1000, 1100}, {4, 1000, 1200}, {5, 1100, 1300}, {6, 1200, 1400}};
    for (const auto &w : want) {
        const lm_basis b = bas(L, w.no);
        EXPECT_EQ(+b.inpoint, w.in) << w.no;
        EXPECT_EQ(+b.outpoint, w.out) << w.no;
        // The mark is expected gone on unmoved edits too, even on edit 5 of the other reel: the
        // ripple clears it over the whole range 1 to 6, not just where times change.
        EXPECT_EQ(b.bitArray & LM_BIT_RECORDED, 0u) << w.no;
        EXPECT_EQ(+aroll(L, w.no).recorderTimeInpoint, w.in) << w.no;
        EXPECT_EQ(+aroll(L, w.no).recorderTimeOutpoint, w.out) << w.no;
    }
    // The removed edit keeps everything but its R mark.
    lm_basis b = bas(L, 3);
    // b3 was copied while the R mark was still set. Putting the bit back into the new copy lets
    // memcmp compare the whole basis block, so a change in any other field fails the test.
    b.bitArray |= LM_BIT_RECORDED;
    EXPECT_EQ(0, std::memcmp(&b, &b3, sizeof(b)));
    // Sources of a cut edit that moves stay where they were.
    EXPECT_EQ(+aroll(L, 4).arollTimeInpoint, a4.arollTimeInpoint);
    EXPECT_EQ(+aroll(L, 4).arollTimeOutpoint, a4.arollTimeOutpoint);
    check_links(L);
}

// An empty span (in equals out) with a positive shift opens time at one point. Field 1200 lies
// inside edit 1, so its out moves from 1600 to 1650 while its in stays. Edit 2 starts after the
// point and moves as a whole.
TEST(Ripple, InsertedTimeInsideACut) {
    const struct {
        int8_t flag;
        int32_t speed;
        // Source fields the A roll gains for 50 recorder fields. With the speed flag at 1 the
        // speed counts in thousandths: 50 * 2000 / 1000 = 100 and 50 * 500 / 1000 = 25. With the
        // flag at 0 the speed of 0 is not applied and the gain is the plain 50.
        int32_t srcGain;
    } rows[] = {{0, 0, 50}, {1, 2000, 100}, {1, 500, 25}};
    for (const auto &r : rows) {
        List L(16);
        build(L, {{1, 1000, 1600, "RL00"}, {2, 1600, 1700, "RL00"}});
        // The speed is written straight into the stored block, before a0 is copied, so the source
        // out is compared with the value it had just before the ripple.
        patch<lm_aroll>(L, 1, LM_BLK_AROLL, [&](lm_aroll &a) {
            a.arollSpeedFlag = r.flag;
            a.arollSpeed = r.speed;
        });
        const lm_aroll a0 = aroll(L, 1);
        const TCPOS in = at(1200), out = at(1200);
        ASSERT_EQ(lm_ripple(L, 1, 2, &in, &out, "RL00", 50), 0);
        EXPECT_EQ(+bas(L, 1).outpoint, 1650);
        EXPECT_EQ(+aroll(L, 1).recorderTimeOutpoint, 1650);
        EXPECT_EQ(+aroll(L, 1).arollTimeOutpoint, a0.arollTimeOutpoint + r.srcGain) << r.speed;
        EXPECT_EQ(+aroll(L, 1).arollTimeInpoint, a0.arollTimeInpoint);
        EXPECT_EQ(+bas(L, 2).inpoint, 1650);
        EXPECT_EQ(+bas(L, 2).outpoint, 1750);
    }
}

TEST(Ripple, SpanningEdits) {
    // A cut shorter than the removed amount stays.
    List L(16);
    // The edit is 50 fields long and the span lies within it. The amount taken comes from the
    // shift argument, not from the width of the span: -100 does not fit into 50 fields and changes
    // no times, while -30 fits and gives 1050 - 30 = 1020.
    build(L, {{1, 1000, 1050, "RL00"}});
    auto before = list_state(L);
    TCPOS in = at(1010), out = at(1040);
    ASSERT_EQ(lm_ripple(L, 1, 1, &in, &out, "RL00", -100), 0);
    // The snapshot holds the R mark, so it is set again before the states are compared. What the
    // comparison then proves is that the times and the rest of the edit did not change.
    set_rmark(L, 1);
    EXPECT_EQ(before, list_state(L));
    // A cut longer than it loses the amount at its out side.
    ASSERT_EQ(lm_ripple(L, 1, 1, &in, &out, "RL00", -30), 0);
    EXPECT_EQ(+bas(L, 1).outpoint, 1020);
    EXPECT_EQ(+aroll(L, 1).recorderTimeOutpoint, 1020);
    // A mix with a B roll of 60 fields and a rate of 20 loses at most 40.
    List M(16);
    // The transition starts 100 fields into the edit, so the B roll runs from 1100 to 1160. Of its
    // 60 fields the 20 of the rate must remain, which limits the loss to 40 although the shift
    // asks for 100: the out becomes 1160 - 40 = 1120.
    auto mix = mix_dc(1, 100, 20, 160);
    mix->bkg.rec.time.in = 1000;
    mix->bkg.rec.time.out = 1160;
    ASSERT_EQ(store(M, mix.get()), 0);
    ASSERT_EQ(+broll(M, 1).recorderTimeInpoint, 1100);
    const lm_broll b0 = broll(M, 1);
    const lm_aroll a0 = aroll(M, 1);
    in = at(1020);
    out = at(1030);
    ASSERT_EQ(lm_ripple(M, 1, 1, &in, &out, "RL00", -100), 0);
    EXPECT_EQ(+bas(M, 1).outpoint, 1120);
    EXPECT_EQ(+broll(M, 1).recorderTimeOutpoint, 1120);
    EXPECT_EQ(+broll(M, 1).brollTimeOutpoint, b0.brollTimeOutpoint - 40);
    // The loss comes out of the B roll alone. The A roll must stay identical byte for byte, its
    // source times included.
    EXPECT_EQ(0, std::memcmp(&a0, blk(M, 1, LM_BLK_AROLL), sizeof(a0)));
}

// A key edit over the ripple span loses the A part after its key less the
// rate, or, when the key runs to the edit's end, the key less the rate; the
// key's B roll follows only when it ends with the A roll. Opening time
// inside it lengthens it by the shift.
TEST(Ripple, KeyEditsAcrossTheSpan) {
    // The key starts at 1100 in each row, so a keyDur of 300 ends it at 1400, 200 fields before
    // the edit's out, and one of 500 ends it together with the edit at 1600. For a negative shift
    // the loss follows from these lengths and not from the -50: 200 - 20 = 180 gives an out of
    // 1420, and 500 - 20 = 480 gives 1120.
    struct Row {
        const char *what;
        int32_t keyDur, shift;
        int32_t out, bOut;  // recorder outs of the edit (and A roll) and of the key afterwards
    } rows[] = {
        {"key ends before the edit", 300, -50, 1600 - (200 - 20), 1400},
        {"key ends with the edit", 500, -50, 1600 - (500 - 20), 1600 - (500 - 20)},
        {"time opened, key ends before", 300, 40, 1640, 1400},
        {"time opened, key ends with it", 500, 40, 1640, 1640},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        List L(16);
        auto dc = mix_dc(1, 600, 20, 600);
        dc->bkg.eff_typ = DM_EFF_KEY;
        dc->bkg.key.type = DM_KEY_MIX_IN;
        dc->bkg.key.delay = 100;
        // Overrides the duration given to mix_dc, so that the key's length can differ from that of
        // the edit. The edit itself stays at 1000 to 1600 in each row.
        dc->bkg.broll.time.dur = r.keyDur;
        dc->bkg.rec.time.in = 1000;
        dc->bkg.rec.time.out = 1600;
        ASSERT_EQ(store(L, dc.get()), 0);
        // These three checks pin down the stored layout that the expected values are computed
        // from. If store placed the key elsewhere, the test stops here instead of reporting
        // misleading ripple results.
        ASSERT_EQ(+broll(L, 1).recorderTimeInpoint, 1100);
        ASSERT_EQ(+broll(L, 1).recorderTimeOutpoint, 1100 + r.keyDur);
        ASSERT_EQ(+aroll(L, 1).recorderTimeOutpoint, 1600);
        const lm_aroll a0 = aroll(L, 1);
        const lm_broll b0 = broll(L, 1);
        const TCPOS in = at(1200), out = at(1250);
        ASSERT_EQ(lm_ripple(L, 1, 1, &in, &out, "RL00", r.shift), 0);
        // Change of the edit's out, negative for a loss. The A roll's source out must change by
        // the same number, since no speed is set on this edit.
        const int32_t moved = r.out - 1600;
        EXPECT_EQ(+bas(L, 1).inpoint, 1000);
        EXPECT_EQ(+bas(L, 1).outpoint, r.out);
        EXPECT_EQ(+aroll(L, 1).recorderTimeOutpoint, r.out);
        EXPECT_EQ(+aroll(L, 1).arollTimeOutpoint, a0.arollTimeOutpoint + moved);
        EXPECT_EQ(+aroll(L, 1).arollTimeInpoint, a0.arollTimeInpoint);
        EXPECT_EQ(+broll(L, 1).recorderTimeInpoint, 1100);
        EXPECT_EQ(+broll(L, 1).recorderTimeOutpoint, r.bOut);
        // The source out of the key moves as far as its recorder out did. When the key ends at
        // 1400, before the edit does, the difference is 0 and the source out must be untouched.
        EXPECT_EQ(+broll(L, 1).brollTimeOutpoint, b0.brollTimeOutpoint + (r.bOut - b0.recorderTimeOutpoint));
    }
}

// The mix lies wholly after the removed span, so it moves without changing length: the edit goes
// from 2000 to 1900 and the B roll from 2100-2160 to 2000-2060.
TEST(Ripple, MixMovesWithBothRollsAndGpi) {
    List L(16);
    auto mix = mix_dc(1, 100, 20, 160);
    mix->bkg.rec.time.in = 2000;
    mix->bkg.rec.time.out = 2160;
    ASSERT_EQ(store(L, mix.get()), 0);
    uint8_t *g = add_block(L, 1, 0x3102);
    ASSERT_NE(g, nullptr);
    lm_gpi gpi{};
    // The two entries differ in refPoint. The one with 2 holds a recorder time and has to move
    // with the edit, 2050 to 1950. The one with 1 keeps its value of 30 through the ripple.
    gpi.refPoint[0] = 2;
    gpi.triggerTime[0] = 2050;
    gpi.refPoint[1] = 1;
    gpi.triggerTime[1] = 30;
    std::memcpy(g, &gpi, sizeof(gpi));
    const TCPOS in = at(1000), out = at(1100);
    ASSERT_EQ(lm_ripple(L, 1, 1, &in, &out, "RL00", -100), 0);
    EXPECT_EQ(+bas(L, 1).inpoint, 1900);
    EXPECT_EQ(+aroll(L, 1).recorderTimeInpoint, 1900);
    EXPECT_EQ(+broll(L, 1).recorderTimeInpoint, 2000);
    EXPECT_EQ(+broll(L, 1).recorderTimeOutpoint, 2060);
    const lm_gpi after = block<lm_gpi>(L, cell_of(L, 1), 0x3102);
    EXPECT_EQ(+after.triggerTime[0], 1950);
    EXPECT_EQ(+after.triggerTime[1], 30);
}

// The counterpart of the cut whose sources stay. Here the A roll is on the recorder reel RL00 and
// the preread bit is set, so the source times must end up equal to the moved recorder times, 1900
// to 2000.
TEST(Ripple, PrereadEditsFollowTheRecorder) {
    List L(16);
    auto dc = cut_dc(1, 2000, 100);
    std::snprintf(dc->bkg.aroll.reel, sizeof(dc->bkg.aroll.reel), "RL00");
    ASSERT_EQ(store(L, dc.get()), 0);
    patch<lm_basis>(L, 1, LM_BLK_BASIS, [](lm_basis &b) { b.bitArray |= LM_BIT_PREREAD; });
    const TCPOS in = at(1000), out = at(1100);
    ASSERT_EQ(lm_ripple(L, 1, 1, &in, &out, "RL00", -100), 0);
    EXPECT_EQ(+aroll(L, 1).arollTimeInpoint, 1900);
    EXPECT_EQ(+aroll(L, 1).arollTimeOutpoint, 2000);
}

TEST(Ripple, Refusals) {
    List L(16);
    build(L, {{1, 1000, 1100, "RL00"}, {2, 1100, 1200, "RL00"}});
    const TCPOS in = at(1000), out = at(1100);
    EXPECT_EQ(lm_ripple(nullptr, 1, 2, &in, &out, "RL00", -100), -1);
    EXPECT_EQ(lm_ripple(L, 1, 2, nullptr, &out, "RL00", -100), -1);
    EXPECT_EQ(lm_ripple(L, 1, 9, &in, &out, "RL00", -100), -4);
    // A reversed range gives the same -4 as an end number that is not in the list.
    EXPECT_EQ(lm_ripple(L, 2, 1, &in, &out, "RL00", -100), -4);
    const auto before = list_state(L);
    // A shift of 0 succeeds before the range is looked at: edit 9 is absent here too, yet the
    // result is 0 and not -4.
    EXPECT_EQ(lm_ripple(L, 1, 9, &in, &out, "RL00", 0), 0);
    EXPECT_EQ(before, list_state(L));
    // A mix without its B roll ends the ripple; edits before it stay changed.
    List M(16);
    build(M, {{1, 1200, 1300, "RL00"}, {2, 1300, 1400, "RL00"}});
    // Only the effect type is changed, so the edit claims to be a mix while it still has just the
    // A roll of a cut. Edit 1 is handled first and has moved from 1200 to 1100 by the time the
    // error shows; the ripple does not roll it back.
    patch<lm_basis>(M, 2, LM_BLK_BASIS, [](lm_basis &b) { b.effectType = DM_EFF_MIX; });
    testing::internal::CaptureStderr();
    EXPECT_EQ(lm_ripple(M, 1, 2, &in, &out, "RL00", -100), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[lm_ripple]"), std::string::npos);
    EXPECT_EQ(+bas(M, 1).inpoint, 1100);
    EXPECT_EQ(+bas(M, 2).inpoint, 1300);
    // A timecode type above 4 is a timecode failure.
    List T(16);
    build(T, {{1, 1200, 1300, "RL00"}});
    patch<lm_basis>(T, 1, LM_BLK_BASIS, [](lm_basis &b) { b.tcType = 6; });
    testing::internal::CaptureStderr();
    EXPECT_EQ(lm_ripple(T, 1, 1, &in, &out, "RL00", -100), -1);
    // The text is not checked, but the call is needed: it ends the capture, and googletest allows
    // only one stderr capture at a time.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(+bas(T, 1).inpoint, 1200);
}

// In the result the high digit gives the direction, 2 for removed time and 1 for opened time. The
// low digit gives the place of the edit: 0 for one that fills the removed span, 1 for one that
// reaches over it, 2 for one that moves. For opened time, edit 1 starts at the in point and counts
// as moving, hence 0x12. A plain 0 means not affected, which also covers another reel, a shift of
// 0 and the absent number 9; numbers outside 1 to 9999 give -1.
TEST(Ripple, ConditionOfOneEdit) {
    List L(16);
    build(L, {{1, 1000, 1100, "RL00"}, {2, 900, 1200, "RL00"}, {3, 1200, 1300, "RL00"}, {4, 500, 600, "RL00"},
              {5, 1200, 1300, "RL05"}});
    const TCPOS in = at(1000), out = at(1100);
    const struct {
        uint16_t no;
        int32_t shift;
        int want;
    } rows[] = {{1, -100, 0x20}, {2, -100, 0x21}, {3, -100, 0x22}, {4, -100, 0},   {5, -100, 0},
                {1, 50, 0x12},   {2, 50, 0x11},   {3, 50, 0x12},   {4, 50, 0},     {1, 0, 0},
                {9, -100, 0},    {0, -100, -1},   {10000, 50, -1}};
    for (const auto &r : rows)
        EXPECT_EQ(lm_getRippleCondition(L, r.no, &in, &out, "RL00", r.shift), r.want) << r.no << " " << r.shift;
    EXPECT_EQ(lm_getRippleCondition(nullptr, 1, &in, &out, "RL00", -100), -1);
}

TEST(Ripple, WithSourceWidensBySplits) {
    // An audio-based edit whose split in reaches 50 fields before its in
    // point spans the removed span only with its split.
    List L(16);
    build(L, {{1, 1050, 1300, "RL00"}});
    uint8_t *s = add_block(L, 1, LM_BLK_SPLIT);
    ASSERT_NE(s, nullptr);
    lm_split sp{};
    // Puts the split start at 1050 - 60 = 990, just before the span's in at 1000.
    // lm_getRippleCondition does not count the split and answers 0x22, an edit that moves.
    // lm_rippleWithSource counts it and treats the edit as spanning, so the in stays at 1050 and
    // the out loses the 20 fields.
    sp.splitInpoint = -60;
    std::memcpy(s, &sp, sizeof(sp));
    const TCPOS in = at(1000), out = at(1100);
    EXPECT_EQ(lm_getRippleCondition(L, 1, &in, &out, "RL00", -100), 0x22);
    ASSERT_EQ(lm_rippleWithSource(L, 1, 1, &in, &out, "RL00", -20), 0);
    EXPECT_EQ(+bas(L, 1).inpoint, 1050);
    EXPECT_EQ(+bas(L, 1).outpoint, 1280);
}

// ------------------------------------------------------------ corrections

TEST(Modify, CorrectEdit) {
    List L(32);
    for (uint16_t n = 1; n <= 3; n++) ASSERT_EQ(store(L, cut_dc(n, kT0 + 1000 * n, 600).get()), 0);
    set_rmark(L, 2);
    // lm_correctEdit replaces the edit in place, so the first cell index has to be the same
    // afterwards; a test of the edit order alone would not notice a move to other cells.
    const uint32_t cell = cell_of(L, 2);
    // A change of times clears the R mark; the edit keeps its place and cell.
    auto dc = cut_dc(2, kT0 + 2000, 500);
    // The tag is 1 in both corrections of edit 2. What decides about the R mark is therefore the
    // comparison with the stored edit: the first call shortens it from 600 to 500 fields, the
    // second brings the same times and only adds a note.
    dc->edt_tag = 1;
    ASSERT_EQ(lm_correctEdit(L, dc.get()), 0);
    EXPECT_EQ(numbers(L), (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_EQ(cell_of(L, 2), cell);
    EXPECT_EQ(+bas(L, 2).outpoint, kT0 + 2500);
    EXPECT_EQ(bas(L, 2).bitArray & LM_BIT_RECORDED, 0u);
    // A note alone keeps the record's R mark.
    set_rmark(L, 2);
    dc = cut_dc(2, kT0 + 2000, 500);
    std::snprintf(dc->note.data[0], sizeof(dc->note.data[0]), "note");
    dc->note.line = 1;
    dc->edt_tag = 1;
    ASSERT_EQ(lm_correctEdit(L, dc.get()), 0);
    EXPECT_EQ(bas(L, 2).bitArray & LM_BIT_RECORDED, LM_BIT_RECORDED);
    // The first edit stays first.
    ASSERT_EQ(lm_correctEdit(L, cut_dc(1, kT0, 300).get()), 0);
    EXPECT_EQ(numbers(L), (std::vector<uint16_t>{1, 2, 3}));
    check_links(L);
}

TEST(Modify, CorrectEditRefusalsKeepTheOldEdit) {
    // No room: two one-cell edits fill the list; the new version needs two.
    List L(3);
    ASSERT_EQ(store(L, cut_dc(1).get()), 0);
    ASSERT_EQ(store(L, cut_dc(2, kT0 + 2000).get()), 0);
    auto big = cut_dc(1);
    // Fourteen note lines make the new version need two cells. Taking out the old edit frees just
    // one, so the call answers -19, and the list must still be as it was.
    for (int i = 0; i < 14; i++) std::snprintf(big->note.data[i], sizeof(big->note.data[i]), "line %d", i);
    big->note.line = 14;
    auto before = list_state(L);
    EXPECT_EQ(lm_correctEdit(L, big.get()), -19);
    EXPECT_EQ(before, list_state(L));
    // Timecode types that do not mix, absent edits, missing arguments.
    auto pal = cut_dc(1, 1000, 500, TC_TYPE_25);
    EXPECT_EQ(lm_correctEdit(L, pal.get()), -24);
    EXPECT_EQ(lm_correctEdit(L, cut_dc(7).get()), -4);
    EXPECT_EQ(lm_correctEdit(nullptr, big.get()), -1);
    EXPECT_EQ(lm_correctEdit(L, nullptr), -1);
    EXPECT_EQ(before, list_state(L));
    // A store that fails after the old edit was taken out (its register
    // link belongs to another edit) puts the old edit back unchanged.
    List M(16);
    ASSERT_EQ(store(M, cut_dc(1).get()), 0);
    ASSERT_EQ(store(M, cut_dc(2, kT0 + 2000).get()), 0);
    ASSERT_EQ(store(M, cut_dc(3, kT0 + 4000).get()), 0);
    // Gives register link 7 to edit 3. The correction of edit 2 below asks for the same link,
    // which makes the store step fail at a point where the old edit is already out of the list.
    ASSERT_EQ(lm_setRegLinkNum(M, 3, 7), 0);
    before = list_state(M);
    auto linked = cut_dc(2, kT0 + 2000, 300);
    std::snprintf(reinterpret_cast<char *>(linked->event.reg), sizeof(linked->event.reg), "7");
    testing::internal::CaptureStderr();
    EXPECT_EQ(lm_correctEdit(M, linked.get()), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[lm_correctEdit]"), std::string::npos);
    // Equal states prove that the rollback restored the contents, and check_links then tests the
    // chain of the restored list.
    EXPECT_EQ(before, list_state(M));
    check_links(M);
}

// ----------------------------------------------------------- modifications

TEST(Modify, RmarkOverRanges) {
    // A first of 0 starts at the first edit and a last of 10000 runs to the last one, so neither
    // has to exist: {0, 2} marks edits 1 and 2, {3, 10000} marks edits 3 and 4. A reversed range
    // or an absent number gives -4 and marks nothing.
    const struct {
        uint16_t first, last;
        int want;
        std::vector<int> marks;
    } rows[] = {{2, 3, 0, {0, 1, 1, 0}}, {0, 2, 0, {1, 1, 0, 0}}, {3, 10000, 0, {0, 0, 1, 1}},
                {3, 2, -4, {0, 0, 0, 0}}, {9, 9, -4, {0, 0, 0, 0}}};
    for (const auto &r : rows) {
        List L(16);
        for (uint16_t n = 1; n <= 4; n++) ASSERT_EQ(put_cut(L, n, 1000 * n, 1000 * n + 500), 0);
        EXPECT_EQ(lm_updateRmark(L, r.first, r.last, 1), r.want);
        for (uint16_t n = 1; n <= 4; n++)
            EXPECT_EQ(static_cast<int>(bas(L, n).bitArray & 1), r.marks[n - 1]) << r.first << "-" << r.last << " " << n;
    }
    List L(16);
    ASSERT_EQ(put_cut(L, 1, 1000, 1500), 0);
    set_rmark(L, 1);
    EXPECT_EQ(lm_updateRmark(L, 1, 1, 0), 0);
    EXPECT_EQ(bas(L, 1).bitArray & 1, 0u);
    EXPECT_EQ(lm_updateRmark(nullptr, 1, 1, 0), -1);
    List E(4);
    EXPECT_EQ(lm_updateRmark(E, 1, 1, 0), -4);
}

TEST(Modify, ReelNames) {
    const struct {
        const char *from, *to;
        // Names may have up to six characters: ABCDEFG with seven is refused, while ABCDEF is
        // accepted below. An empty or null name is refused as well, before any edit is touched.
        int want;
    } refusals[] = {{"RL01", "ABCDEFG", -1}, {"", "NEW", -1}, {"RL01", "", -1}, {nullptr, "NEW", -1}};
    List L(16);
    ASSERT_EQ(put_cut(L, 1, 1000, 1500), 0);
    ASSERT_EQ(put_cut(L, 2, 2000, 2500, "RL01"), 0);
    set_rmark(L, 1);
    set_rmark(L, 2);
    const auto before = list_state(L);
    for (const auto &r : refusals) EXPECT_EQ(lm_modifyReelName(L, 1, 2, r.from, r.to), r.want);
    EXPECT_EQ(before, list_state(L));
    // RL01 is edit 1's A roll and edit 2's recorder and A roll.
    ASSERT_EQ(lm_modifyReelName(L, 0, 10000, "RL01", "ABCDEF"), 0);
    EXPECT_STREQ(aroll(L, 1).t.reelName, "ABCDEF");
    EXPECT_STREQ(bas(L, 1).reelName, "RL00");
    EXPECT_STREQ(bas(L, 2).reelName, "ABCDEF");
    EXPECT_EQ(bas(L, 1).bitArray & 1, 0u);
    // A name nothing uses changes nothing, the R mark included.
    set_rmark(L, 1);
    const auto now = list_state(L);
    ASSERT_EQ(lm_modifyReelName(L, 1, 2, "ZZZ", "YYY"), 0);
    EXPECT_EQ(now, list_state(L));
}

TEST(Modify, EditMode) {
    List L(16);
    ASSERT_EQ(put_cut(L, 1, 1000, 1500), 0);
    ASSERT_EQ(put_cut(L, 2, 2000, 2500), 0);
    patch<lm_basis>(L, 2, LM_BLK_BASIS, [](lm_basis &b) { b.editMode = 0x1C; });
    set_rmark(L, 1);
    // The rows build on each other, as the list is not rebuilt between them. The second number of
    // a mode is a mask of audio channels stored from bit 3 up: {1, 3, 1} is 3 << 3 plus the video
    // bit 4, which is 0x1C, and {1, 1, 1} is 8 + 4 = 0x0C. An edit changes only if its whole mode
    // equals from.
    const struct {
        DC_EMD from, to;
        uint32_t mode1, mode2;
    } rows[] = {
        {{1, 0, 1}, {0, 0, 2}, 2, 0x1C},      // V insert becomes assemble
        {{0, 0, 2}, {0, 0, 3}, 1, 0x1C},      // assemble becomes first edit
        {{1, 3, 1}, {1, 1, 1}, 1, 0x0C},      // V + A1A2 insert becomes V + A1
        {{0, 0, 0}, {1, 0, 1}, 1, 0x0C},      // mode 0: nothing has it
    };
    for (const auto &r : rows) {
        ASSERT_EQ(lm_modifyEditMode(L, 1, 2, &r.from, &r.to), 0);
        EXPECT_EQ(bas(L, 1).editMode, r.mode1);
        EXPECT_EQ(bas(L, 2).editMode, r.mode2);
    }
    EXPECT_EQ(bas(L, 1).bitArray & 1, 0u);
    EXPECT_EQ(lm_modifyEditMode(L, 1, 2, nullptr, &rows[0].to), -1);
}

// The shift applies wherever the reel is used. RL00 is only the recorder of edit 1, so its source
// times stay. RL01 is the source of edit 1 and both recorder and source of edit 2, so one call
// moves times in both edits.
TEST(Modify, TimeByReel) {
    List L(16);
    ASSERT_EQ(put_cut(L, 1, 1000, 1500), 0);
    ASSERT_EQ(put_cut(L, 2, 2000, 2500, "RL01"), 0);
    const lm_aroll a1 = aroll(L, 1), a2 = aroll(L, 2);
    ASSERT_EQ(lm_modifyTimebyReel(L, 1, 2, "RL00", 100), 0);
    EXPECT_EQ(+bas(L, 1).inpoint, 1100);
    EXPECT_EQ(+bas(L, 1).outpoint, 1600);
    EXPECT_EQ(+aroll(L, 1).recorderTimeInpoint, 1100);
    EXPECT_EQ(+aroll(L, 1).arollTimeInpoint, a1.arollTimeInpoint);
    EXPECT_EQ(+bas(L, 2).inpoint, 2000);
    // RL01 is a source of edit 1 and the recorder of edit 2 (and its A roll).
    ASSERT_EQ(lm_modifyTimebyReel(L, 1, 2, "RL01", -50), 0);
    EXPECT_EQ(+aroll(L, 1).arollTimeInpoint, a1.arollTimeInpoint - 50);
    EXPECT_EQ(+bas(L, 2).inpoint, 1950);
    EXPECT_EQ(+aroll(L, 2).arollTimeOutpoint, a2.arollTimeOutpoint - 50);
    EXPECT_EQ(lm_modifyTimebyReel(L, 1, 2, "ABCDEFG", 10), -1);
    // A timecode type above 4 cannot be shifted: -22, edit 1 stays shifted.
    patch<lm_basis>(L, 2, LM_BLK_BASIS, [](lm_basis &b) { b.tcType = 5; });
    EXPECT_EQ(lm_modifyTimebyReel(L, 1, 2, "RL00", 10), 0);  // edit 2 is not on RL00
    EXPECT_EQ(+bas(L, 1).inpoint, 1110);
    testing::internal::CaptureStderr();
    // Edit 1 is shifted before edit 2 fails, and that change stays: its source in is now -50 + 10
    // = -40 from the start value. Edit 2 keeps 1950.
    EXPECT_EQ(lm_modifyTimebyReel(L, 1, 2, "RL01", 10), -22);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[lm_modifyTimebyReel]"), std::string::npos);
    EXPECT_EQ(+aroll(L, 1).arollTimeInpoint, a1.arollTimeInpoint - 40);
    EXPECT_EQ(+bas(L, 2).inpoint, 1950);
}

TEST(Modify, DropFrameConversion) {
    const struct {
        int32_t f;
        uint8_t from, to;
        int want;
        // Expected field count; -2 marks a row whose result is not compared. Drop frame skips two
        // frame numbers a minute except in every tenth, so ten minutes of 36000 fields lose 9 * 2
        // frames, or 36 fields, which gives 35964. A day has 5184000 fields without drop and
        // 5178816 with it; the last field of either day is refused.
        int32_t out;
    } rows[] = {
        {36000, TC_TYPE_30ND, TC_TYPE_30D, 0, 35964}, {35964, TC_TYPE_30D, TC_TYPE_30ND, 0, 36000},
        {0, TC_TYPE_30ND, TC_TYPE_30D, 0, 0},         {0, TC_TYPE_30D, TC_TYPE_30ND, 0, 0},
        {1234, TC_TYPE_30ND, TC_TYPE_30ND, 0, 1234},  {1234, TC_TYPE_30D, TC_TYPE_30D, 0, 1234},
        {5183998, TC_TYPE_30ND, TC_TYPE_30D, 0, -2},  {5183999, TC_TYPE_30ND, TC_TYPE_30D, -1, 0},
        {5178815, TC_TYPE_30D, TC_TYPE_30ND, -1, 0},  {-1, TC_TYPE_30ND, TC_TYPE_30D, -1, 0},
        {100, TC_TYPE_25, TC_TYPE_30D, -1, 0},        {100, TC_TYPE_30ND, TC_TYPE_24, -1, 0},
        {100, TC_TYPE_25, TC_TYPE_25, -1, 0},         {100, 7, TC_TYPE_30ND, -1, 0},
    };
    for (const auto &r : rows) {
        TCPOS in = at(r.f, r.from), out{};
        // The target type is passed in through the output argument, so it has to be set before the
        // call.
        out.tctype = r.to;
        EXPECT_EQ(lm_cnvTimecodeType(&out, &in), r.want) << r.f << " " << int(r.from);
        if (r.want == 0 && r.out >= 0) {
            EXPECT_EQ(out.tcfield, r.out) << r.f;
        }
    }
    TCPOS p = at(1);
    EXPECT_EQ(lm_cnvTimecodeType(nullptr, &p), -1);
    EXPECT_EQ(lm_cnvTimecodeType(&p, nullptr), -1);
}

TEST(Modify, TimecodeTypeOfAReel) {
    List L(16);
    ASSERT_EQ(put_cut(L, 1, 36000, 72000), 0);
    ASSERT_EQ(put_cut(L, 2, 100000, 101000, "RL07"), 0);
    const lm_aroll a0 = aroll(L, 1);
    set_rmark(L, 1);
    ASSERT_EQ(lm_modifyTimecodeType(L, 1, 2, "RL00", TC_TYPE_30D), 0);
    const lm_basis b = bas(L, 1);
    EXPECT_EQ(b.tcType, TC_TYPE_30D);
    EXPECT_EQ(+b.inpoint, 35964);
    EXPECT_EQ(+b.outpoint, 71928);
    EXPECT_EQ(b.bitArray & 1, 0u);
    const lm_aroll a = aroll(L, 1);
    EXPECT_EQ(+a.recorderTimeInpoint, 35964);
    // The A roll is on RL01, so its in point is not converted. Its out is set anew from the
    // recorder duration, which shrank from 36000 to 71928 - 35964 = 35964 fields.
    EXPECT_EQ(+a.arollTimeOutpoint, a0.arollTimeInpoint + (71928 - 35964));
    EXPECT_EQ(bas(L, 2).tcType, TC_TYPE_30ND);
    // Back again.
    ASSERT_EQ(lm_modifyTimecodeType(L, 1, 1, "RL00", TC_TYPE_30ND), 0);
    EXPECT_EQ(+bas(L, 1).inpoint, 36000);
    EXPECT_EQ(+bas(L, 1).outpoint, 72000);
    // A source roll of the reel keeps its duration.
    ASSERT_EQ(lm_modifyTimecodeType(L, 1, 2, "RL01", TC_TYPE_30D), 0);
    const lm_aroll s = aroll(L, 1);
    EXPECT_EQ(s.arollTcType, TC_TYPE_30D);
    EXPECT_EQ(s.arollTimeOutpoint - s.arollTimeInpoint, a0.arollTimeOutpoint - a0.arollTimeInpoint);
    EXPECT_EQ(lm_modifyTimecodeType(L, 1, 2, "RL00", TC_TYPE_25), -1);
    // Here a first of 0 is not taken as the start of the list, unlike in lm_updateRmark and
    // lm_modifyReelName, and gives -4.
    EXPECT_EQ(lm_modifyTimecodeType(L, 0, 2, "RL00", TC_TYPE_30D), -4);
    EXPECT_EQ(lm_modifyTimecodeType(L, 2, 1, "RL00", TC_TYPE_30D), -4);
    // A 25-frame edit of the reel cannot be converted.
    patch<lm_basis>(L, 2, LM_BLK_BASIS, [](lm_basis &bb) { bb.tcType = TC_TYPE_25; });
    EXPECT_EQ(lm_modifyTimecodeType(L, 2, 2, "RL07", TC_TYPE_30D), -1);
}

TEST(Modify, FieldFlags) {
    // A wipe whose B roll (RL02) is the reel: the in flag sets B's in-point
    // bit and A's out-point bit.
    List L(16);
    auto w = mix_dc(1, 300, 20);
    w->bkg.eff_typ = DM_EFF_WIPE;
    ASSERT_EQ(store(L, w.get()), 0);
    set_rmark(L, 1);
    // The rows add up on one edit. In fieldType bit 0 is the in point and bit 1 the out point, and
    // points that coincide change together: the edit's in with A's in, A's out with B's in, the
    // edit's out with B's out. So RL02 with flag 2 sets bit 1 in both the basis and B, and RL00
    // with flag 2 and value 0 clears both again.
    const struct {
        const char *reel;
        int32_t flag, value;
        uint8_t basis, a, b;
    } rows[] = {
        {"RL02", 1, 1, 0, 2, 1}, {"RL02", 2, 1, 2, 2, 3}, {"RL01", 1, 1, 3, 3, 3},
        {"RL00", 2, 0, 1, 3, 1}, {"RL00", 1, 0, 0, 2, 1},
    };
    for (const auto &r : rows) {
        ASSERT_EQ(lm_modifyEditField(L, 1, 1, r.reel, r.flag, r.value), 0);
        EXPECT_EQ(bas(L, 1).fieldType, r.basis) << r.reel << r.flag << r.value;
        EXPECT_EQ(aroll(L, 1).fieldType, r.a) << r.reel << r.flag << r.value;
        EXPECT_EQ(broll(L, 1).fieldType, r.b) << r.reel << r.flag << r.value;
    }
    EXPECT_EQ(bas(L, 1).bitArray & 1, 0u);
    EXPECT_EQ(lm_modifyEditField(L, 1, 1, "RL02", 3, 1), -1);
    EXPECT_EQ(lm_modifyEditField(L, 1, 1, "RL02", 1, 2), -1);
    EXPECT_EQ(lm_modifyEditField(L, 1, 1, "ABCDEFGH", 1, 1), -1);
    EXPECT_EQ(lm_modifyEditField(L, 4, 4, "RL02", 1, 1), -4);
}

}  // namespace
