// Recorder time ranges.
#include <functional>

#include "tests/zekmain/support/lm_a_kit.h"
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/lm/lm_jobs.h"

using namespace lm_a_kit;

namespace {

using RangeFn = int (*)(lm_edit_data *, const char *, uint16_t, uint16_t, TCPOS *);

struct Fn {
    const char *name;
    RangeFn fn;
};
const Fn kRange[] = {
    {"MinTCPart", lm_getRecorderMinTCPart},           {"MaxTCPart", lm_getRecorderMaxTCPart},
    {"MinSplitTCPart", lm_getRecorderMinSplitTCPart}, {"MaxSplitTCPart", lm_getRecorderMaxSplitTCPart},
    {"MinVideoTCPart", lm_getRecorderMinVideoTCPart}, {"MaxVideoTCPart", lm_getRecorderMaxVideoTCPart},
};

// Edits 1 .. 4: R0 1:00:00:00-+600, R1 +600-+1200, R0 +1200-+1800, R1 +100-+300.
struct Reels {
    lm_kit::List L{64};
    std::vector<uint8_t> before;
    // The recorder order differs from the list order: edit 4 both begins and ends before edit 2
    // begins. Taking the first R1 edit for the minimum (+600) or the last for the maximum (+300)
    // would give wrong answers; the right ones are +100 and +1200.
    Reels() {
        cut(L, {.no = 1, .reel = "R0", .in = kHour, .out = kHour + 600});
        cut(L, {.no = 2, .reel = "R1", .in = kHour + 600, .out = kHour + 1200});
        cut(L, {.no = 3, .reel = "R0", .in = kHour + 1200, .out = kHour + 1800});
        cut(L, {.no = 4, .reel = "R1", .in = kHour + 100, .out = kHour + 300});
        before = lm_kit::list_state(L);
    }
};

TEST(RecTC, WholeList) {
    Reels r;
    TCPOS p{};
    ASSERT_EQ(lm_getRecorderMinTC(r.L, "R0", &p), 0);
    EXPECT_EQ(p.tcfield, kHour);
    ASSERT_EQ(lm_getRecorderMaxTC(r.L, "R0", &p), 0);
    EXPECT_EQ(p.tcfield, kHour + 1800);
    ASSERT_EQ(lm_getRecorderMinTC(r.L, "R1", &p), 0);
    EXPECT_EQ(p.tcfield, kHour + 100);
    ASSERT_EQ(lm_getRecorderMaxTC(r.L, "R1", &p), 0);
    EXPECT_EQ(p.tcfield, kHour + 1200);
    EXPECT_EQ(lm_getRecorderMinTC(r.L, "R9", &p), -1);
    EXPECT_EQ(lm_getRecorderMaxTC(r.L, "R9", &p), -1);
    EXPECT_EQ(lm_getRecorderMinTC(nullptr, "R0", &p), -1);
    EXPECT_EQ(lm_getRecorderMinTC(r.L, nullptr, &p), -1);
    EXPECT_EQ(lm_getRecorderMaxTC(r.L, "R0", nullptr), -1);
    EXPECT_EQ(lm_kit::list_state(r.L), r.before);
}

// Equal values replace the running minimum and keep the maximum: the
// timecode type tells which edit gave the answer.
TEST(RecTC, WholeListTies) {
    lm_kit::List L(64);
    cut(L, {.no = 1, .reel = "R0", .in = kHour, .out = kHour + 600, .type = 0});
    cut(L, {.no = 2, .reel = "R0", .in = kHour, .out = kHour + 600, .type = 1});
    TCPOS p{};
    ASSERT_EQ(lm_getRecorderMinTC(L, "R0", &p), 0);
    EXPECT_EQ(p.tctype, 1) << "the later equal value replaces the minimum";
    ASSERT_EQ(lm_getRecorderMaxTC(L, "R0", &p), 0);
    EXPECT_EQ(p.tctype, 0) << "the later equal value keeps the maximum";
    // The range functions keep the earlier-found edit for both.
    ASSERT_EQ(lm_getRecorderMinTCPart(L, "R0", 0, 10000, &p), 0);
    EXPECT_EQ(p.tctype, 0);
    ASSERT_EQ(lm_getRecorderMaxTCPart(L, "R0", 0, 10000, &p), 0);
    EXPECT_EQ(p.tctype, 0);
}

// In this table -4 means that the range itself cannot be laid out, with an absent end or an end
// before its start, and -1 that the range holds no edit of the reel. 0 and 10000 take in the whole
// list though no edit has these numbers, while an absent 9 is refused.
TEST(RecTC, RangeRows) {
    Reels r;
    struct Row {
        const char *what;
        RangeFn fn;
        const char *reel;
        uint16_t s, e;
        int want;
        int32_t field;
    };
    // Range 2..4 meets R1 in edits 2 (+600) and 4 (+100) and gives +100; range 2..3 meets R0 in
    // edit 3 alone and gives its out point, +1800.
    const Row rows[] = {
        {"whole list min R0", lm_getRecorderMinTCPart, "R0", 0, 10000, 0, kHour},
        {"whole list max R0", lm_getRecorderMaxTCPart, "R0", 0, 10000, 0, kHour + 1800},
        {"range 2..4 min R1", lm_getRecorderMinTCPart, "R1", 2, 4, 0, kHour + 100},
        {"range 2..3 max R0", lm_getRecorderMaxTCPart, "R0", 2, 3, 0, kHour + 1800},
        {"range 2..2 R0 absent", lm_getRecorderMinTCPart, "R0", 2, 2, -1, 0},
        {"reel of no edit", lm_getRecorderMaxTCPart, "R7", 0, 10000, -1, 0},
        {"end before start", lm_getRecorderMinTCPart, "R0", 3, 1, -4, 0},
        {"start absent", lm_getRecorderMinTCPart, "R0", 9, 4, -4, 0},
        {"end absent", lm_getRecorderMaxTCPart, "R0", 1, 9, -4, 0},
    };
    for (const Row &row : rows) {
        TCPOS p{};
        p.tcfield = -77;
        EXPECT_EQ(row.fn(r.L, row.reel, row.s, row.e, &p), row.want) << row.what;
        if (row.want == 0) EXPECT_EQ(p.tcfield, row.field) << row.what;
        else EXPECT_EQ(p.tcfield, -77) << row.what << ": nothing stored";
    }
    EXPECT_EQ(lm_kit::list_state(r.L), r.before);
}

// Bad names, bad lists and bad timecode types for all six range functions.
TEST(RecTC, RangeRefusals) {
    Reels r;
    for (const Fn &f : kRange) {
        TCPOS p{};
        EXPECT_EQ(f.fn(r.L, "ABCDEFG", 0, 10000, &p), -1) << f.name << " 7 characters";
        EXPECT_EQ(f.fn(r.L, "ABCDEFGH", 0, 10000, &p), -1) << f.name << " 8 characters";
        EXPECT_EQ(f.fn(r.L, "", 0, 10000, &p), -1) << f.name << " empty";
        EXPECT_EQ(f.fn(nullptr, "R0", 0, 10000, &p), -1) << f.name;
        EXPECT_EQ(f.fn(r.L, "R0", 0, 10000, nullptr), -1) << f.name;
        EXPECT_EQ(f.fn(r.L, "R0", 3, 1, &p), -4) << f.name;
        EXPECT_EQ(f.fn(r.L, "R5", 0, 10000, &p), -1) << f.name;
    }
    // A matching edit with timecode type 5 or above.
    for (uint8_t type : {5, 6, 255}) {
        lm_kit::List L(64);
        cut(L, {.no = 1, .reel = "R0"});
        cut(L, {.no = 2, .reel = "R0", .type = type});
        for (const Fn &f : kRange) {
            TCPOS p{};
            // Edit 2 matches the reel, so its type spoils the whole query, although edit 1 alone
            // could answer; the range 1..1 ends before it and succeeds. int() is there because a
            // uint8_t would print as a character.
            EXPECT_EQ(f.fn(L, "R0", 0, 10000, &p), -22) << f.name << " type " << int(type);
            EXPECT_EQ(f.fn(L, "R0", 1, 1, &p), 0) << f.name;
        }
        // An edit of another reel with a bad type does not matter.
        lm_kit::List K(64);
        cut(K, {.no = 1, .reel = "R0"});
        cut(K, {.no = 2, .reel = "R1", .type = type});
        for (const Fn &f : kRange) {
            TCPOS p{};
            EXPECT_EQ(f.fn(K, "R0", 0, 10000, &p), 0) << f.name << " type " << int(type);
        }
    }
    // A broken edit in the range: no basis block, or a chain out of range.
    lm_kit::List M(64);
    cut(M, {.no = 1, .reel = "R0"});
    // This edit has only an A-roll block. Its number would sit in the basis block, so the search
    // for edit numbers cannot get past it: ranges that end at edit 1 still work, while 1..3 gives
    // -4.
    const uint32_t bare = add_edit(M);
    roll(M, bare, LM_BLK_AROLL, {});
    cut(M, {.no = 3, .reel = "R0"});
    TCPOS p{};
    EXPECT_EQ(lm_getRecorderMinTCPart(M, "R0", 1, 1, &p), 0);
    EXPECT_EQ(lm_getRecorderMinTCPart(M, "R0", 0, 1, &p), 0);
    EXPECT_EQ(lm_getRecorderMaxTCPart(M, "R0", 1, 3, &p), -4) << "the number search stops at the broken edit";
    // The basis block gives the edit its number 2 and mends the range. b points into the list's
    // own storage, so the writes through it below break and repair the edit in place.
    lm_basis *b = basis(M, bare, {.no = 2, .reel = "R0"});
    EXPECT_EQ(lm_getRecorderMaxTCPart(M, "R0", 1, 3, &p), 0);
    // A point outside the day is no position: a broken edit.
    b->inpoint = 0x7FFFFFF0;
    b->tcType = 2;
    EXPECT_EQ(lm_getRecorderMinTCPart(M, "R0", 1, 3, &p), -1);
    EXPECT_EQ(lm_getRecorderMinTC(M, "R0", &p), -1);
    // The point is mended first, so that the last refusal can come only from the chain, whose
    // index 200 lies beyond the 64 cells of the list.
    b->inpoint = kHour;
    EXPECT_EQ(lm_getRecorderMinTCPart(M, "R0", 1, 3, &p), 0);
    M.l[bare].extraEDIT = 200;
    EXPECT_EQ(lm_getRecorderMaxTCPart(M, "R0", 1, 3, &p), -1);
}

// The table covers three rules. The split functions let a split widen the range, moving the
// minimum earlier or the maximum later, but not narrow it. The video functions apply the split in
// either direction, but only with LM_BIT_AUDIO_BASE set. The plain functions ignore both.
TEST(RecTC, SplitAndVideoAdjustments) {
    struct Row {
        const char *what;
        uint32_t bits;
        int32_t splitIn, splitOut;
        RangeFn fn;
        int32_t field;
    };
    const int32_t in = kHour, out = kHour + 600;
    // With a split in of +5 on an audio-based edit the split minimum stays at in while the video
    // minimum becomes in + 5: the first wants the earliest point, the second that of the video
    // alone.
    const Row rows[] = {
        {"audio-based, split in -10: video min 10 earlier", LM_BIT_AUDIO_BASE, -10, 0, lm_getRecorderMinVideoTCPart,
         in - 10},
        {"video-based, split in -10: video min unchanged", 0, -10, 0, lm_getRecorderMinVideoTCPart, in},
        {"split in -10: split min 10 earlier", 0, -10, 0, lm_getRecorderMinSplitTCPart, in - 10},
        {"split in +5: split min unchanged", LM_BIT_AUDIO_BASE, 5, 0, lm_getRecorderMinSplitTCPart, in},
        {"audio-based, split in +5: video min 5 later", LM_BIT_AUDIO_BASE, 5, 0, lm_getRecorderMinVideoTCPart,
         in + 5},
        {"split out +8: split max 8 later", 0, 0, 8, lm_getRecorderMaxSplitTCPart, out + 8},
        {"split out -8: split max unchanged", 0, 0, -8, lm_getRecorderMaxSplitTCPart, out},
        {"audio-based, split out -8: video max 8 earlier", LM_BIT_AUDIO_BASE, 0, -8, lm_getRecorderMaxVideoTCPart,
         out - 8},
        {"video-based, split out +8: video max unchanged", 0, 0, 8, lm_getRecorderMaxVideoTCPart, out},
        {"plain min ignores the split", LM_BIT_AUDIO_BASE, -10, 8, lm_getRecorderMinTCPart, in},
        {"plain max ignores the split", LM_BIT_AUDIO_BASE, -10, 8, lm_getRecorderMaxTCPart, out},
    };
    for (const Row &r : rows) {
        // Each row gets a new list with a single edit, so no other edit can hide the adjusted
        // point.
        lm_kit::List L(64);
        const uint32_t c = cut(L, {.no = 1, .reel = "R0", .in = in, .out = out, .bits = r.bits});
        split(L, c, r.splitIn, r.splitOut);
        TCPOS p{};
        ASSERT_EQ(r.fn(L, "R0", 0, 10000, &p), 0) << r.what;
        EXPECT_EQ(p.tcfield, r.field) << r.what;
        EXPECT_EQ(p.tctype, 1) << r.what;
    }
    // Across midnight: a split in before 00:00:00:00 wraps to the previous day.
    lm_kit::List L(64);
    const uint32_t c = cut(L, {.no = 1, .reel = "R0", .in = 4, .out = 600});
    split(L, c, -10, 0);
    TCPOS p{};
    ASSERT_EQ(lm_getRecorderMinSplitTCPart(L, "R0", 0, 10000, &p), 0);
    // 4 - 10 = -6, and a day of 24 * kHour added to it gives this value. The result is not held at
    // 0, so this minimum is a larger number than the in point itself.
    EXPECT_EQ(p.tcfield, 24 * kHour - 6);
}

// The multi-split blocks give the split range: the smallest split in of
// the selected channels, the largest split out.
TEST(RecTC, MultiSplitBlocks) {
    lm_kit::List L(64);
    // Mode 0x18 is binary 11000: bits 3 and 4 select channels 1 and 2, entries 0 and 1 of the
    // arrays below.
    const uint32_t c = cut(L, {.no = 1, .reel = "R0", .in = kHour, .out = kHour + 600, .mode = 0x18});
    // With this plain split block also present, the widest selected channel has to win: -30 beats
    // -20 and -4, while -90 is passed over because its channel is not selected. For the out point
    // 25 beats 12 and 4, and 99 is passed over.
    split(L, c, -4, 4);
    // mi and mo keep pointing into the list's blocks, so the later writes through them change the
    // edit without another put().
    lm_multi_in *mi = reinterpret_cast<lm_multi_in *>(put(L, c, LM_BLK_MULTI_IN));
    lm_multi_out *mo = reinterpret_cast<lm_multi_out *>(put(L, c, LM_BLK_MULTI_OUT));
    mi->audiosplitInpoint[0] = -20;  // channel 1 (bit 3)
    mi->audiosplitInpoint[1] = -30;  // channel 2 (bit 4)
    mi->audiosplitInpoint[2] = -90;  // not selected
    mo->audiosplitOutpoint[0] = 12;
    mo->audiosplitOutpoint[1] = 25;
    mo->audiosplitOutpoint[5] = 99;
    TCPOS p{};
    ASSERT_EQ(lm_getRecorderMinSplitTCPart(L, "R0", 0, 10000, &p), 0);
    EXPECT_EQ(p.tcfield, kHour - 30);
    ASSERT_EQ(lm_getRecorderMaxSplitTCPart(L, "R0", 0, 10000, &p), 0);
    EXPECT_EQ(p.tcfield, kHour + 600 + 25);
    // Multi-split values that do not widen: the plain split block decides.
    mi->audiosplitInpoint[0] = 5;
    mi->audiosplitInpoint[1] = 7;
    mo->audiosplitOutpoint[0] = -5;
    mo->audiosplitOutpoint[1] = -7;
    ASSERT_EQ(lm_getRecorderMinSplitTCPart(L, "R0", 0, 10000, &p), 0);
    EXPECT_EQ(p.tcfield, kHour - 4);
    ASSERT_EQ(lm_getRecorderMaxSplitTCPart(L, "R0", 0, 10000, &p), 0);
    EXPECT_EQ(p.tcfield, kHour + 604);
}

}  // namespace
