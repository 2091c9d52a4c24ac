// Edit searches and navigation.
#include <functional>
#include <string>

#include "tests/zekmain/support/lm_a_kit.h"
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/lm/lm_jobs.h"

using namespace lm_a_kit;

namespace {

// Every search, extreme and navigation on an empty list.
TEST(Search, EmptyListFindsNothing) {
    // One empty list serves all rows. Nothing is ever added to it, so a row that disturbed the
    // header would also be noticed by the rows after it.
    lm_kit::List L(64);
    const TCPOS t = tc(kHour);
    auto dc = lm_kit::cut_dc(1);
    struct Row {
        const char *name;
        std::function<int32_t()> fn;
        int32_t want;
    };
    // The lambdas capture L, t and dc by reference, so those three have to be declared before the
    // table. The casts bring differing return types under one signature. Only searchEditNum
    // expects -1, because it answers a position and 0 is the valid position of the first edit; the
    // other rows answer an edit number or a count, where 0 can stand for nothing found.
    const Row rows[] = {
        {"searchEditNum", [&] { return lm_searchEditNum(L, 1); }, -1},
        {"getEditNum", [&] { return (int32_t)lm_getEditNum(L, 0); }, 0},
        {"min", [&] { return (int32_t)lm_getMinEditNum(L); }, 0},
        {"max", [&] { return (int32_t)lm_getMaxEditNum(L); }, 0},
        {"minPart", [&] { return (int32_t)lm_getMinEditNumPart(L, 1, 2); }, 0},
        {"maxPart", [&] { return (int32_t)lm_getMaxEditNumPart(L, 1, 2); }, 0},
        {"TC", [&] { return lm_getEditNoByTC(L, "R0", &t); }, 0},
        {"TCRev", [&] { return lm_getEditNoByTCRev(L, "R0", &t); }, 0},
        {"RecTC", [&] { return lm_getEditNoByRecTC(L, "R0", &t); }, 0},
        {"PlayTC", [&] { return lm_getEditNoByPlayTC(L, "P1", &t); }, 0},
        {"Reel", [&] { return lm_getEditNoByReel(L, "R0"); }, 0},
        {"ReelRev", [&] { return lm_getEditNoByReelRev(L, "R0"); }, 0},
        {"RecReel", [&] { return lm_getEditNoByRecReel(L, "R0"); }, 0},
        {"RecReelRev", [&] { return lm_getEditNoByRecReelRev(L, "R0"); }, 0},
        {"NoteAll", [&] { return lm_srchNoteAll(L, "x"); }, 0},
        {"NoteAllRev", [&] { return lm_srchNoteAllRev(L, "x"); }, 0},
        {"NoteTop", [&] { return lm_srchNoteTop(L, "x"); }, 0},
        {"NoteTopRev", [&] { return lm_srchNoteTopRev(L, "x"); }, 0},
        {"Rmark", [&] { return lm_getEditNoByRmark(L, 1); }, 0},
        {"RmarkRev", [&] { return lm_getEditNoByRmarkRev(L, 0); }, 0},
        {"Preread", [&] { return lm_srchPreread(L); }, 0},
        {"PrereadRev", [&] { return lm_srchPrereadRev(L); }, 0},
        {"AutoTrack", [&] { return lm_srchAutoTrack(L, "R0", &t, 1); }, 0},
        {"TimeTrack", [&] { return lm_srchTimeTrack(L, "R0", "P1"); }, 0},
        {"countRmark", [&] { return lm_countRmark(L, 0, 10000, 1); }, 0},
        {"RinOrder", [&] { return lm_srchRinOrder(L, dc.get(), "RL00"); }, 0},
        {"RinOrderWithSource", [&] { return lm_srchRinOrderWithSource(L, dc.get(), "RL00"); }, 0},
        {"top", [&] { return (int32_t)lm_gotoTopEdit(L); }, 0},
        {"bottom", [&] { return (int32_t)lm_gotoBottomEdit(L); }, 0},
        {"fwd", [&] { return (int32_t)lm_stepFwdEdit(L); }, 0},
        {"back", [&] { return (int32_t)lm_stepBackEdit(L); }, 0},
        {"goto0", [&] { return (int32_t)lm_gotoEditNum(L, 0); }, 0},
        {"goto5", [&] { return (int32_t)lm_gotoEditNum(L, 5); }, 0},
        {"goto10000", [&] { return (int32_t)lm_gotoEditNum(L, 10000); }, 0},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(r.fn(), r.want) << r.name;
        // Checked after each call, navigation rows included: goto and step calls have nothing to
        // stand on here and must leave curPos at 0 rather than store a cell index.
        EXPECT_EQ(hdr(L)->curPos, 0u) << r.name;
    }
}

// Null lists and null keys give each row's failure result.
TEST(Search, NullArguments) {
    lm_kit::List L(64);
    // The list holds one edit so that a failure result below comes from the null argument and not
    // from the list being empty.
    cut(L, {.no = 1});
    const TCPOS t = tc(kHour);
    auto dc = lm_kit::cut_dc(1);
    EXPECT_EQ(lm_searchEditNum(nullptr, 1), -1);
    EXPECT_EQ(lm_getEditNoByTC(nullptr, "R0", &t), 0);
    EXPECT_EQ(lm_getEditNoByTC(L, nullptr, &t), 0);
    EXPECT_EQ(lm_getEditNoByTC(L, "R0", nullptr), 0);
    EXPECT_EQ(lm_getEditNoByReel(L, nullptr), 0);
    EXPECT_EQ(lm_srchNoteAll(L, nullptr), 0);
    // A null list gives -1 here, while the same search on an empty list gives 0. The two RinOrder
    // searches make the same distinction, so a caller can tell an unusable argument from a search
    // that ran and found nothing.
    EXPECT_EQ(lm_srchPreread(nullptr), -1);
    EXPECT_EQ(lm_srchRinOrder(nullptr, dc.get(), "R0"), -1);
    EXPECT_EQ(lm_srchRinOrder(L, nullptr, "R0"), -1);
    EXPECT_EQ(lm_srchRinOrder(L, dc.get(), nullptr), -1);
    EXPECT_EQ(lm_srchRinOrderWithSource(L, nullptr, "R0"), -1);
    EXPECT_EQ(lm_detectDC_Reel(nullptr, "R0"), 0);
    // Both calls below are expected to fail, so a and b are never read. The first fails on a null
    // output pointer, the second on a reel name that the DC does not carry.
    TCPOS a, b;
    EXPECT_EQ(lm_getDC_InOut(dc.get(), "R0", nullptr, &b), 0);
    EXPECT_EQ(lm_getDC_InOut(dc.get(), "nope", &a, &b), 0);
    EXPECT_EQ(lm_gotoTopEdit(nullptr), 0);
}

// Four edits 11, 12, 13, 14 on reels R0/R1 with sources P1..P4.
struct Four {
    // L is initialised before the constructor body runs, which the cut calls rely on. The array c
    // keeps the cell index of each edit, the value that curPos and the nextEDIT and preEDIT links
    // hold. It is not the edit number: c[0] is the cell of edit 11.
    lm_kit::List L{64};
    uint32_t c[4];
    Four() {
        // Each edit starts at the recorder point where the one before it ends, and the reels
        // alternate: R0 holds 11 and 13, R1 holds 12 and 14. Every source reel occurs once, so a
        // hit on P3 can only mean edit 13.
        c[0] = cut(L, {.no = 11, .reel = "R0", .in = kHour, .out = kHour + 600}, {.reel = "P1"});
        c[1] = cut(L, {.no = 12, .reel = "R1", .in = kHour + 600, .out = kHour + 1200}, {.reel = "P2"});
        c[2] = cut(L, {.no = 13, .reel = "R0", .in = kHour + 1200, .out = kHour + 1800}, {.reel = "P3"});
        c[3] = cut(L, {.no = 14, .reel = "R1", .in = kHour + 1800, .out = kHour + 2400}, {.reel = "P4"});
    }
};

TEST(Search, NumbersPositionsAndExtremes) {
    Four f;
    lm_edit_data *l = f.L;
    // The position counts from 0 at the head of the chain, so edit 11 is at 0 and edit 14 at 3.
    // lm_getEditNum goes the other way, from position 2 to number 13, and answers 0 for the
    // positions 4 and -1 outside the four edits.
    EXPECT_EQ(lm_searchEditNum(l, 11), 0);
    EXPECT_EQ(lm_searchEditNum(l, 14), 3);
    EXPECT_EQ(lm_searchEditNum(l, 15), -1);
    EXPECT_EQ(lm_getEditNum(l, 2), 13);
    EXPECT_EQ(lm_getEditNum(l, 4), 0);
    EXPECT_EQ(lm_getEditNum(l, -1), 0);
    // Renumbering leaves the chain order alone, so the list now reads 11, 30, 5, 14. The smallest
    // and largest numbers sit in the middle, and taking them from the two ends of the chain would
    // give 11 and 14 instead of 5 and 30.
    lm_setEditNo(l, f.c[1], 30);
    lm_setEditNo(l, f.c[2], 5);
    EXPECT_EQ(lm_getMinEditNum(l), 5);
    EXPECT_EQ(lm_getMaxEditNum(l), 30);
    // The two arguments of the Part calls name the first and last edit of a stretch of the chain;
    // they are not numeric bounds. From 11 to 30 covers 11 and 30, so the minimum is 11. From 11
    // to 5 is valid although 5 is smaller, because edit 5 comes later: it covers 11, 30, 5 and the
    // maximum is 30.
    EXPECT_EQ(lm_getMinEditNumPart(l, 11, 30), 11);
    EXPECT_EQ(lm_getMaxEditNumPart(l, 5, 14), 14);
    EXPECT_EQ(lm_getMaxEditNumPart(l, 11, 5), 30);
    EXPECT_EQ(lm_getMinEditNumPart(l, 14, 11), 0) << "the end before the start is not found";
    EXPECT_EQ(lm_getMinEditNumPart(l, 11, 99), 0);
    // A head cell out of range: not found.
    hdr(l)->listHead = 99;
    // With no usable head the calls answer as they do for an empty list, -1 for the position and 0
    // for the extreme, although the four edits are still in their cells.
    EXPECT_EQ(lm_searchEditNum(l, 11), -1);
    EXPECT_EQ(lm_getMaxEditNum(l), 0);
}

TEST(Search, ReelSearchesBothWays) {
    Four f;
    lm_edit_data *l = f.L;
    struct Row {
        const char *what;
        uint32_t cur;
        std::function<int32_t(lm_edit_data *)> fn;
        int32_t want;
    };
    // A search starts with the edit at curPos and goes one way to the end of the chain. From edit
    // 11 on R0, the forward search for R1 passes 11 and stops at 12, without going on to 14. From
    // edit 14, the forward search for P1 gives 0 although edit 11 has that reel, because it lies
    // behind the start.
    const Row rows[] = {
        {"rec reel fwd from first", f.c[0], [](lm_edit_data *x) { return lm_getEditNoByRecReel(x, "R1"); }, 12},
        {"rec reel rev from last", f.c[3], [](lm_edit_data *x) { return lm_getEditNoByRecReelRev(x, "R0"); }, 13},
        {"current edit itself matches", f.c[2], [](lm_edit_data *x) { return lm_getEditNoByRecReel(x, "R0"); }, 13},
        {"source reel fwd", f.c[0], [](lm_edit_data *x) { return lm_getEditNoByReel(x, "P3"); }, 13},
        {"source reel rev, none behind", f.c[1], [](lm_edit_data *x) { return lm_getEditNoByReelRev(x, "P3"); }, 0},
        {"no wrap-around", f.c[3], [](lm_edit_data *x) { return lm_getEditNoByReel(x, "P1"); }, 0},
        {"7 characters", f.c[0], [](lm_edit_data *x) { return lm_getEditNoByReel(x, "ABCDEFG"); }, 0},
        {"8 characters", f.c[0], [](lm_edit_data *x) { return lm_getEditNoByRecReel(x, "ABCDEFGH"); }, 0},
        {"empty name", f.c[0], [](lm_edit_data *x) { return lm_getEditNoByReel(x, ""); }, 0},
        {"6 characters absent", f.c[0], [](lm_edit_data *x) { return lm_getEditNoByReel(x, "ABCDEF"); }, 0},
        {"curPos 0 finds nothing", 0, [](lm_edit_data *x) { return lm_getEditNoByReel(x, "P1"); }, 0},
    };
    for (const Row &r : rows) {
        // Every row sets its own start, so the rows do not depend on their order.
        set_cur(l, r.cur);
        EXPECT_EQ(r.fn(l), r.want) << r.what;
        EXPECT_EQ(hdr(l)->curPos, r.cur) << r.what << ": searches never move curPos";
    }
}

TEST(Search, ReelSearchStopsAtAnEditWithoutARoll) {
    lm_kit::List L(64);
    cut(L, {.no = 1, .reel = "R0"}, {.reel = "P1"});
    // This edit gets a basis block and nothing else, unlike the edits made by cut, which also have
    // an A roll.
    const uint32_t bare = add_edit(L);
    basis(L, bare, {.no = 2, .reel = "R0"});
    // P9 occurs only in this last edit, so a search that went on past the bare edit would answer
    // 3.
    cut(L, {.no = 3, .reel = "R0"}, {.reel = "P9"});
    set_cur(L, hdr(L)->listHead);
    EXPECT_EQ(lm_getEditNoByReel(L, "P9"), 0) << "the edit without A roll ends the search";
    // The same start succeeds for R0, because edit 1 matches before the walk arrives at the bare
    // edit.
    EXPECT_EQ(lm_getEditNoByReel(L, "R0"), 1);
    set_cur(L, bare);
    EXPECT_EQ(lm_getEditNoByReel(L, "R0"), 2) << "the recorder reel is compared before the A roll";
    // The recorder-only search needs no A roll, so the bare edit is an ordinary match for it.
    EXPECT_EQ(lm_getEditNoByRecReel(L, "R0"), 2);
    // B roll, C roll and audio reels are compared too.
    lm_kit::List M(64);
    const uint32_t c = cut(M, {.no = 7});
    roll(M, c, LM_BLK_BROLL, {.reel = "PB"});
    // The index of a C roll is added to the block code, so this is C roll 40. Using a high index
    // shows that the search does not stop after the first few C rolls.
    src(M, c, LM_BLK_CROLL + 40, {.reel = "PC"});
    src(M, c, LM_BLK_AUDIO, {.reel = "PA"});
    set_cur(M, c);
    for (const char *r : {"PB", "PC", "PA"}) EXPECT_EQ(lm_getEditNoByReel(M, r), 7) << r;
    // An edit number outside 1 .. 9999 answers 0.
    lm_setEditNo(M, c, 10000);
    // PB matched this same edit in the loop above, so the 0 is caused by the new number and not by
    // the reel.
    EXPECT_EQ(lm_getEditNoByReel(M, "PB"), 0);
}

TEST(Search, TimecodeSearchRanges) {
    lm_kit::List L(64);
    const uint32_t c1 = cut(L, {.no = 1, .reel = "R0", .in = kHour, .out = kHour + 600},
                            {.reel = "P1", .in = 5000, .out = 5600});
    // Edit 2 is put together block by block so that the recorder, A roll, C roll and audio each
    // have their own reel and range. A hit then shows which block was compared.
    const uint32_t c2 = add_edit(L);
    basis(L, c2, {.no = 2, .reel = "R0", .in = kHour + 600, .out = kHour + 1200});
    // Played in reverse: in point 9000, out point 8400.
    roll(L, c2, LM_BLK_AROLL, {.reel = "P2", .in = 9000, .out = 8400, .flag = 1, .speed = -1000});
    src(L, c2, LM_BLK_CROLL + 3, {.reel = "P3", .in = 100, .out = 200});
    src(L, c2, LM_BLK_AUDIO, {.reel = "P4", .in = 300, .out = 400});
    struct Row {
        const char *reel;
        int32_t t;
        uint32_t cur;
        bool rev;
        int32_t want;
    };
    // Both ends of a range belong to it. The two edits share the point kHour + 600, and the first
    // one met from curPos wins: 600 gives edit 1, 601 gives edit 2, and 1201 is past both. The two
    // P1 rows at 5300 start from edit 2 and differ only in direction: backward reaches edit 1,
    // forward has nothing left to look at.
    const Row rows[] = {
        {"R0", kHour, c1, false, 1},            // at the in point
        {"R0", kHour + 600, c1, false, 1},      // at the out point: the first edit covers it
        {"R0", kHour + 601, c1, false, 2},
        {"R0", kHour + 1201, c1, false, 0},
        {"P1", 5000, c1, false, 1},
        {"P1", 5601, c1, false, 0},
        {"P2", 8700, c1, false, 2},             // between the out and in points of reverse play
        {"P2", 9000, c1, false, 2},
        {"P2", 8400, c1, false, 2},
        {"P2", 9001, c1, false, 0},
        {"P3", 150, c1, false, 2},
        {"P4", 300, c1, false, 2},
        {"P1", 5300, c2, true, 1},
        {"P1", 5300, c2, false, 0},
        {"R0", kHour + 300, c2, true, 1},
    };
    for (const Row &r : rows) {
        set_cur(L, r.cur);
        const TCPOS t = tc(r.t);
        const int32_t got = r.rev ? lm_getEditNoByTCRev(L, r.reel, &t) : lm_getEditNoByTC(L, r.reel, &t);
        EXPECT_EQ(got, r.want) << r.reel << " " << r.t << (r.rev ? " rev" : "");
    }
    // The forward flag alone (speed positive) keeps the order.
    lm_kit::List M(64);
    const uint32_t m = add_edit(M);
    basis(M, m, {.no = 3});
    // The points are those of the reverse roll above, but the flag is 0, so they are not swapped.
    // A time would have to be at least 9000 and at most 8400 to match, which 8700 and every other
    // value fail.
    roll(M, m, LM_BLK_AROLL, {.reel = "P5", .in = 9000, .out = 8400, .flag = 0, .speed = -1000});
    set_cur(M, m);
    const TCPOS t = tc(8700);
    EXPECT_EQ(lm_getEditNoByTC(M, "P5", &t), 0) << "a negative speed without its flag is not reverse play";
}

TEST(Search, RecorderTimecodeWidenedBySplit) {
    lm_kit::List L(64);
    const uint32_t c = cut(L, {.no = 4, .reel = "R0", .in = kHour, .out = kHour + 600});
    // A negative split in moves the start back and a positive split out moves the end on, so edit
    // 4 covers kHour - 20 to kHour + 630. The first four rows probe each end and the field just
    // beyond it.
    split(L, c, -20, 30);
    // Edit 5 has the same times on another reel, so the reel name has to decide between the two.
    const uint32_t d = cut(L, {.no = 5, .reel = "R1", .in = kHour, .out = kHour + 600});
    struct Row {
        int32_t t;
        const char *reel;
        int32_t want;
    };
    const Row rows[] = {{kHour - 20, "R0", 4}, {kHour - 21, "R0", 0}, {kHour + 630, "R0", 4},
                        {kHour + 631, "R0", 0}, {kHour + 100, "R1", 5}, {kHour + 100, "R9", 0}};
    for (const Row &r : rows) {
        // The start is the last edit, yet edit 4 is found: the recorder timecode search walks back
        // toward the head.
        set_cur(L, d);
        const TCPOS t = tc(r.t);
        EXPECT_EQ(lm_getEditNoByRecTC(L, r.reel, &t), r.want) << r.t << " " << r.reel;
    }
    // A positive split in and a negative split out do not widen.
    lm_kit::List M(64);
    const uint32_t e = cut(M, {.no = 6, .reel = "R0", .in = kHour, .out = kHour + 600});
    // Added as they stand, these values would shrink the range to kHour + 20 .. kHour + 570, and
    // both probes below, at the edit's own in and out points, would miss.
    split(M, e, 20, -30);
    set_cur(M, e);
    TCPOS t = tc(kHour);
    EXPECT_EQ(lm_getEditNoByRecTC(M, "R0", &t), 6);
    t = tc(kHour + 600);
    EXPECT_EQ(lm_getEditNoByRecTC(M, "R0", &t), 6);
    // Missing basis block and a failing addition answer 0xFFFF.
    lm_kit::List N(64);
    // An edit with only an A roll gives the search no recorder data to work from. The answer
    // 0xFFFF lies outside the edit numbers 1 .. 9999 and differs from the 0 for no match, so the
    // caller can tell the two apart.
    const uint32_t nb = add_edit(N);
    roll(N, nb, LM_BLK_AROLL, {});
    set_cur(N, nb);
    EXPECT_EQ(lm_getEditNoByRecTC(N, "R0", &t), 0xFFFF);
    EXPECT_EQ(lm_getEditNoByPlayTC(N, "P1", &t), 0xFFFF);
    lm_kit::List P(64);
    const uint32_t bad = cut(P, {.no = 7, .reel = "R0", .type = 6});
    // The negative split in makes the search add to the recorder in point, and that addition fails
    // for timecode type 6.
    split(P, bad, -10, 0);
    set_cur(P, bad);
    EXPECT_EQ(lm_getEditNoByRecTC(P, "R0", &t), 0xFFFF);
}

// The play-timecode search scales every widening by the source's speed:
// speed x duration / 1000, so that slow play widens by less and fast play by more.
TEST(Search, PlayTimecodeSpeedScaling) {
    struct Row {
        int32_t speed;
        int32_t widen;  // fields the split in of -100 reaches before the source in point
    };
    // Each row is 100 x speed / 1000: at speed 2000 the split reaches 200 fields back, at 250 only
    // 25.
    const Row rows[] = {{2000, 200}, {1500, 150}, {1000, 100}, {500, 50}, {250, 25}};
    for (const Row &r : rows) {
        lm_kit::List L(64);
        // The source range is the same for every speed. The split out is 0 and only the in side is
        // probed, so the out point has no influence on the results.
        const uint32_t c = cut(L, {.no = 9, .reel = "R0", .in = kHour, .out = kHour + 600},
                               {.reel = "P1", .in = 10000, .out = 10000 + 1200, .flag = 1, .speed = r.speed});
        split(L, c, -100, 0);
        set_cur(L, c);
        // The last field inside and the first one outside are both tried, which pins the widening
        // exactly. At speed 2000 that is 9800 for a match and 9799 for none.
        TCPOS t = tc(10000 - r.widen);
        EXPECT_EQ(lm_getEditNoByPlayTC(L, "P1", &t), 9) << r.speed;
        t = tc(10000 - r.widen - 1);
        EXPECT_EQ(lm_getEditNoByPlayTC(L, "P1", &t), 0) << r.speed;
        // Without the flag the speed is not applied.
        reinterpret_cast<lm_aroll *>(lm_GetBlockInEdit(L, &L.l[c], LM_BLK_AROLL))->arollSpeedFlag = 0;
        // The speed value is still in the block, but the split now reaches the plain 100 fields
        // for every row. At speed 500, for example, 9900 matches now, while with the flag set the
        // limit was 9950.
        t = tc(10000 - 100);
        EXPECT_EQ(lm_getEditNoByPlayTC(L, "P1", &t), 9) << r.speed;
        t = tc(10000 - 101);
        EXPECT_EQ(lm_getEditNoByPlayTC(L, "P1", &t), 0) << r.speed;
    }
    EXPECT_EQ(lm_scaleBySpeed(100, 500), 50);
    EXPECT_EQ(lm_scaleBySpeed(100, 1500), 150);
    EXPECT_EQ(lm_scaleBySpeed(100, 2000), 200);
    EXPECT_EQ(lm_scaleBySpeed(-100, 1500), -150);
    // 7 x 500 / 1000 is 3.5 and becomes 3. The negative case tells truncation from rounding down,
    // which would give -4.
    EXPECT_EQ(lm_scaleBySpeed(7, 500), 3) << "truncated toward zero";
    EXPECT_EQ(lm_scaleBySpeed(-7, 500), -3);
    // The product is 2000000000000 before the division and does not fit in 32 bits, while the
    // result, 2000000000, does.
    EXPECT_EQ(lm_scaleBySpeed(1000000000, 2000), 2000000000) << "a 64-bit product";
}

TEST(Search, PlayTimecodeTransitionRules) {
    struct Row {
        const char *what;
        uint8_t eff;
        uint8_t keyType;
        int32_t rate;
        int32_t splitIn, splitOut;
        int32_t bRecOut;  // B roll's recorder out, relative to the basis out point
        uint16_t code;    // the block searched
        int32_t lo, hi;   // the widened range around source 10000 .. 10600
    };
    // Each row starts from source 10000 .. 10600 and adds what its block is entitled to. For key
    // 11 the A roll gets rate and split out, 10600 + 30 + 20 = 10650. For key 2 the B roll's own
    // recorder out decides: 10 fields before the basis out point the rate is added, giving 10630;
    // at the out point the split out is added, giving 10620. The mix row for B has a split in of
    // -10 too, but its low end stays at 10000.
    const Row rows[] = {
        {"cut: A takes the split out", 1, 0, 0, -10, 20, 0, LM_BLK_AROLL, 9990, 10620},
        {"mix: A gains the rate", 2, 0, 30, 0, 20, 0, LM_BLK_AROLL, 10000, 10630},
        {"MAN: A takes the split out", 6, 0, 30, 0, 20, 0, LM_BLK_AROLL, 10000, 10620},
        {"key 11: rate and split out on A", 7, 11, 30, 0, 20, 0, LM_BLK_AROLL, 10000, 10650},
        {"mix: B gains the split out", 2, 0, 30, -10, 20, 0, LM_BLK_BROLL, 10000, 10620},
        {"key 2, B before the end: rate", 7, 2, 30, 0, 20, -10, LM_BLK_BROLL, 10000, 10630},
        {"key 2, B at the end: split out", 7, 2, 30, 0, 20, 0, LM_BLK_BROLL, 10000, 10620},
        {"key 8: rate and split in", 7, 8, 30, -10, 20, 0, LM_BLK_BROLL, 9990, 10630},
        {"key 5: nothing", 7, 5, 30, -10, 20, 0, LM_BLK_BROLL, 10000, 10600},
        {"C roll: both splits", 2, 0, 30, -10, 20, 0, LM_BLK_CROLL + 2, 9990, 10620},
        {"audio: both splits", 1, 0, 30, -10, 20, 0, LM_BLK_AUDIO, 9990, 10620},
    };
    for (const Row &r : rows) {
        lm_kit::List L(64);
        const uint32_t c = add_edit(L);
        basis(L, c, {.no = 8, .reel = "R0", .in = kHour, .out = kHour + 600, .eff = r.eff, .rate = r.rate,
                     .keyType = r.keyType});
        split(L, c, r.splitIn, r.splitOut);
        // PX is put only on the block under test and the other A rolls carry PA, so a hit cannot
        // come from a neighbouring block with a different range.
        const Roll v{.reel = "PX", .in = 10000, .out = 10600, .recOut = kHour + 600 + r.bRecOut};
        if (r.code == LM_BLK_AROLL || r.code == LM_BLK_BROLL) {
            if (r.code == LM_BLK_BROLL) roll(L, c, LM_BLK_AROLL, {.reel = "PA"});
            roll(L, c, r.code, v);
        } else {
            roll(L, c, LM_BLK_AROLL, {.reel = "PA"});
            src(L, c, r.code, v);
        }
        set_cur(L, c);
        // Four probes fix both ends of the range: lo and hi must match, lo - 1 and hi + 1 must
        // not. A range that is too wide fails as surely as one that is too narrow.
        TCPOS t = tc(r.lo);
        EXPECT_EQ(lm_getEditNoByPlayTC(L, "PX", &t), 8) << r.what << " low";
        t = tc(r.lo - 1);
        EXPECT_EQ(lm_getEditNoByPlayTC(L, "PX", &t), 0) << r.what << " below";
        t = tc(r.hi);
        EXPECT_EQ(lm_getEditNoByPlayTC(L, "PX", &t), 8) << r.what << " high";
        t = tc(r.hi + 1);
        EXPECT_EQ(lm_getEditNoByPlayTC(L, "PX", &t), 0) << r.what << " above";
    }
}

TEST(Search, NoteSearches) {
    lm_kit::List L(64);
    const uint32_t a = cut(L, {.no = 1});
    note(L, a, 0, "SCENE ONE");
    const uint32_t b = cut(L, {.no = 2});
    note(L, b, 0, "intro");
    note(L, b, 5, "the KEYWORD here");
    const uint32_t c = cut(L, {.no = 3});
    note(L, c, 0, "KEYWORD first");
    // A note whose length stops before the keyword.
    const uint32_t d = cut(L, {.no = 4});
    note(L, d, 1, "xxxxxxxxxxKEYWORD");
    // Only the stored length is cut to 10; the characters after it remain in the block. A search
    // that relied on the terminating zero instead of noteLength would still find the keyword here.
    reinterpret_cast<lm_note *>(lm_GetBlockInEdit(L, &L.l[d], LM_BLK_NOTE + 1))->noteLength = 10;
    // These strings have to outlive the rows, because the lambdas take c_str() from them only when
    // they are called.
    const std::string k61(61, 'k'), k60(60, 'k');
    struct Row {
        const char *what;
        uint32_t cur;
        std::function<int32_t()> fn;
        int32_t want;
    };
    const Row rows[] = {
        {"all: line 5", a, [&] { return lm_srchNoteAll(L, "KEYWORD"); }, 2},
        {"top: line 0 only", a, [&] { return lm_srchNoteTop(L, "KEYWORD"); }, 3},
        {"top: prefix", a, [&] { return lm_srchNoteTop(L, "SCENE"); }, 1},
        {"top: not a prefix", a, [&] { return lm_srchNoteTop(L, "ONE"); }, 0},
        {"all: anywhere", a, [&] { return lm_srchNoteAll(L, "ONE"); }, 1},
        {"all rev", d, [&] { return lm_srchNoteAllRev(L, "KEYWORD"); }, 3},
        {"top rev", d, [&] { return lm_srchNoteTopRev(L, "intro"); }, 2},
        {"note length limits the text", d, [&] { return lm_srchNoteAll(L, "KEYWORD"); }, 0},
        {"empty keyword: first edit with a line 0", b, [&] { return lm_srchNoteTop(L, ""); }, 2},
        {"empty keyword: an edit without line 0 is passed", d, [&] { return lm_srchNoteTopRev(L, ""); }, 3},
        {"61 characters", a, [&] { return lm_srchNoteAll(L, k61.c_str()); }, 0},
        {"60 characters, absent", a, [&] { return lm_srchNoteAll(L, k60.c_str()); }, 0},
    };
    for (const Row &r : rows) {
        set_cur(L, r.cur);
        EXPECT_EQ(r.fn(), r.want) << r.what;
    }
}

TEST(Search, RecordMarkAndPreread) {
    lm_kit::List L(64);
    const uint32_t a = cut(L, {.no = 1, .bits = 0});
    const uint32_t b = cut(L, {.no = 2, .bits = LM_BIT_RECORDED | LM_BIT_PREREAD});
    const uint32_t c = cut(L, {.no = 3, .bits = LM_BIT_RECORDED});
    cut(L, {.no = 4, .bits = 0});
    // Seen from edit 1, the marks along the chain are off, on, on, off, and only edit 2 has the
    // preread bit. The current edit counts as a candidate, so asking for state 0 gives edit 1
    // itself.
    set_cur(L, a);
    EXPECT_EQ(lm_getEditNoByRmark(L, 1), 2);
    EXPECT_EQ(lm_getEditNoByRmark(L, 0), 1);
    EXPECT_EQ(lm_getEditNoByRmark(L, 7), 2) << "any non-zero state means marked";
    EXPECT_EQ(lm_srchPreread(L), 2);
    // From edit 3 the two directions give different answers: backward, the first unmarked edit is
    // 1; forward, it is 4. The preread edit 2 now lies behind, so only the reverse search reaches
    // it.
    set_cur(L, c);
    EXPECT_EQ(lm_getEditNoByRmarkRev(L, 0), 1);
    EXPECT_EQ(lm_getEditNoByRmark(L, 0), 4);
    EXPECT_EQ(lm_srchPreread(L), 0);
    EXPECT_EQ(lm_srchPrereadRev(L), 2);
    // The first two numbers name the first and last edit, both included, and the last argument is
    // the mark state to count. Edits 2 and 3 are marked, 1 and 4 are not.
    EXPECT_EQ(lm_countRmark(L, 1, 4, 1), 2);
    EXPECT_EQ(lm_countRmark(L, 2, 3, 0), 0);
    EXPECT_EQ(lm_countRmark(L, 1, 4, 0), 2);
    // Edits 1 and 4 are unmarked and would give 2 if the count simply ran to the end of the list.
    // An end edit that is absent, or that comes before the start as in the next call, gives 0
    // instead.
    EXPECT_EQ(lm_countRmark(L, 1, 9, 0), 0);
    EXPECT_EQ(lm_countRmark(L, 4, 1, 0), 0);
    // A list length not below the list size: no R-mark search.
    hdr(L)->listLen = hdr(L)->EDLsize;
    set_cur(L, a);
    // The same call from the same edit gave 2 above; only the list length has changed.
    EXPECT_EQ(lm_getEditNoByRmark(L, 1), 0);
    // The true count of four goes back in before another edit is added.
    hdr(L)->listLen = 4;
    // An edit without basis block.
    const uint32_t e = add_edit(L);
    // For the same bare edit the preread search reports -1, while the mark search answers 0 as if
    // nothing had matched.
    set_cur(L, e);
    EXPECT_EQ(lm_srchPreread(L), -1);
    EXPECT_EQ(lm_getEditNoByRmark(L, 0), 0);
    (void)b;
}

TEST(Search, AutoTrackAndTimeTrack) {
    lm_kit::List L(64);
    const uint32_t a = cut(L, {.no = 1, .reel = "R0", .in = kHour, .out = kHour + 600, .mode = 2});
    const uint32_t b = cut(L, {.no = 2, .reel = "R0", .in = kHour, .out = kHour + 600, .mode = 0x18});
    const uint32_t c = cut(L, {.no = 3, .reel = "R1", .in = kHour, .out = kHour + 600, .mode = 1}, {.reel = "P7"});
    struct Row {
        uint32_t cur;
        const char *reel;
        int32_t t;
        uint32_t mode;
        int32_t want;
    };
    // The walk goes back from curPos and takes the first edit whose reel, range and mode all fit.
    // Request 0x08 is contained in 0x18, so edit 2 is taken. Request 0x28 also needs 0x20, which
    // 0x18 lacks, so the walk goes on to edit 1. Modes 1 and 2 do not follow this bit test: the
    // mode 1 edit accepts request 4, although they have no bit in common.
    const Row rows[] = {
        {c, "R0", kHour + 10, 0x08, 2},   // every requested bit is in 0x18
        {c, "R0", kHour + 10, 0x28, 1},   // 0x28 not in 0x18: back to the assemble edit
        {c, "R0", kHour + 10, 1, 0},      // an assemble edit does not fit a first-edit request
        {c, "R1", kHour + 10, 1, 0},      // mode 1 edit refuses request 1
        {c, "R1", kHour + 10, 4, 3},
        {c, "R0", kHour + 700, 0x08, 0},  // outside the range
        {a, "R0", kHour + 600, 2, 1},
    };
    for (const Row &r : rows) {
        set_cur(L, r.cur);
        const TCPOS t = tc(r.t);
        EXPECT_EQ(lm_srchAutoTrack(L, r.reel, &t, r.mode), r.want) << r.reel << " " << r.mode;
    }
    set_cur(L, c);
    // Both reels must be on the same edit. Edits 1 and 2 both fit R0 with P1, and 2 is nearer
    // going back. R0 and P7 both occur in the list, but on different edits, so that pair gives 0.
    EXPECT_EQ(lm_srchTimeTrack(L, "R1", "P7"), 3);
    EXPECT_EQ(lm_srchTimeTrack(L, "R0", "P1"), 2);
    EXPECT_EQ(lm_srchTimeTrack(L, "R0", "P7"), 0);
    // An edit on the recorder reel without A roll ends the search.
    const uint32_t d = add_edit(L);
    basis(L, d, {.no = 4, .reel = "R0"});
    set_cur(L, d);
    // Edit 2 behind it would match R0 with P1, as it did above, so the 0 shows that the walk ended
    // at edit 4.
    EXPECT_EQ(lm_srchTimeTrack(L, "R0", "P1"), 0);
    EXPECT_EQ(lm_srchTimeTrack(L, "R1", "P7"), 3) << "edits of other reels are passed over";
    (void)b;
}

TEST(Search, RecorderInOrder) {
    lm_kit::List L(64);
    cut(L, {.no = 1, .reel = "RL00", .in = kHour, .out = kHour + 600});
    cut(L, {.no = 2, .reel = "RL00", .in = kHour + 600, .out = kHour + 1200});
    cut(L, {.no = 3, .reel = "RL00", .in = kHour + 1200, .out = kHour + 1800});
    struct Row {
        const char *what;
        int32_t in, dur;
        int32_t want;
    };
    // The rows agree with one rule: the answer is the last edit whose in point lies before the
    // DC's out point, or 0 if there is none. A DC of 600 fields from kHour - 600 ends exactly at
    // edit 1's in point and still counts as before it. One from kHour + 550 to kHour + 570 ends
    // ahead of edit 2, so it goes after edit 1.
    const Row rows[] = {
        {"before every edit", kHour - 600, 300, 0},
        {"touching the first edit's in point", kHour - 600, 600, 0},
        {"between 1 and 2", kHour + 550, 20, 1},
        {"after the last", kHour + 1800, 100, 3},
        {"inside edit 2", kHour + 700, 100, 2},
    };
    for (const Row &r : rows) {
        // Here the recorder reel settles the order, so the variant that also looks at sources must
        // give the same number.
        auto dc = lm_kit::cut_dc(9, r.in, r.dur);
        EXPECT_EQ(lm_srchRinOrder(L, dc.get(), "RL00"), r.want) << r.what;
        EXPECT_EQ(lm_srchRinOrderWithSource(L, dc.get(), "RL00"), r.want) << r.what;
    }
    // The DC on another recorder reel: the last edit's number.
    auto dc = lm_kit::cut_dc(9, kHour - 600, 100);
    // By time this DC would come before all three edits, but it does not use RL05, so there is no
    // range to compare and its place is after the last edit.
    EXPECT_EQ(lm_srchRinOrder(L, dc.get(), "RL05"), 3);
    EXPECT_EQ(lm_srchRinOrderWithSource(L, dc.get(), "RL05"), 3);
    // The last edit of another recorder reel stops the walk at once.
    cut(L, {.no = 4, .reel = "OTHER", .in = kHour + 5000, .out = kHour + 5600});
    // The walk begins at the tail and meets edit 4 first. Without that edit the answer would be 0,
    // since the DC lies before edits 1 to 3.
    EXPECT_EQ(lm_srchRinOrder(L, dc.get(), "RL00"), 4);
    // With source: the A roll reel decides with the DC's A-roll range.
    lm_kit::List M(64);
    cut(M, {.no = 1, .reel = "R9"}, {.reel = "RL01", .in = 5000, .out = 5600});
    cut(M, {.no = 2, .reel = "R9"}, {.reel = "RL01", .in = 7000, .out = 7600});
    auto src1 = lm_kit::cut_dc(9);  // A roll RL01 from 1000
    // The DC's A roll starts at 1000, ahead of both edits' source ranges. Moved to 6000 .. 6100
    // below, it lies after edit 1 at 5000 .. 5600 and before edit 2 at 7000, which gives 1.
    EXPECT_EQ(lm_srchRinOrderWithSource(M, src1.get(), "RL01"), 0);
    src1->bkg.aroll.time.in = 6000;
    src1->bkg.aroll.time.out = 6100;
    EXPECT_EQ(lm_srchRinOrderWithSource(M, src1.get(), "RL01"), 1);
    EXPECT_EQ(lm_detectDC_Reel(src1.get(), "RL01"), 1);
    EXPECT_EQ(lm_detectDC_Reel(src1.get(), "RL44"), 0);
    TCPOS in, out;
    // ASSERT rather than EXPECT, because in and out have no value to check if the call fails.
    ASSERT_EQ(lm_getDC_InOut(src1.get(), "RL01", &in, &out), 1);
    EXPECT_EQ(in.tcfield, 6000);
    EXPECT_EQ(out.tcfield, 6100);
    EXPECT_EQ(in.tctype, TC_TYPE_30ND);
    // The field count and the timecode type both differ from those of the A roll, so the checks
    // below show that the result is read from C roll 40 and that the type is taken along with the
    // count.
    src1->bkg.croll[40].time.in = 77;
    src1->bkg.croll[40].time.tctype = TC_TYPE_25;
    std::snprintf(src1->bkg.croll[40].reel, 8, "CR40");
    ASSERT_EQ(lm_getDC_InOut(src1.get(), "CR40", &in, &out), 1);
    EXPECT_EQ(in.tcfield, 77);
    EXPECT_EQ(in.tctype, TC_TYPE_25);
}

TEST(Search, Navigation) {
    Four f;
    lm_edit_data *l = f.L;
    // From here each call starts where the previous one left curPos, so the order of these lines
    // matters.
    set_cur(l, f.c[1]);
    // 0 and 10000 lie just outside the edit numbers 1 .. 9999 and stand for the first and the last
    // edit. Any number between them is looked up, and curPos moves only if it exists.
    EXPECT_EQ(lm_gotoEditNum(l, 0), 11);
    EXPECT_EQ(hdr(l)->curPos, f.c[0]);
    EXPECT_EQ(lm_gotoEditNum(l, 10000), 14);
    EXPECT_EQ(hdr(l)->curPos, f.c[3]);
    EXPECT_EQ(lm_gotoEditNum(l, 13), 13);
    EXPECT_EQ(hdr(l)->curPos, f.c[2]);
    EXPECT_EQ(lm_gotoEditNum(l, 77), 0);
    EXPECT_EQ(hdr(l)->curPos, f.c[2]) << "an absent number leaves curPos";
    EXPECT_EQ(lm_stepFwdEdit(l), 14);
    EXPECT_EQ(lm_stepFwdEdit(l), 14) << "the last edit does not move";
    EXPECT_EQ(hdr(l)->curPos, f.c[3]);
    EXPECT_EQ(lm_gotoTopEdit(l), 11);
    // Stepping back from the first edit stays there and answers its number, the counterpart of
    // stepping forward from the last edit. A 0 is therefore not the sign for having reached an
    // end.
    EXPECT_EQ(lm_stepBackEdit(l), 11);
    EXPECT_EQ(hdr(l)->curPos, f.c[0]);
    EXPECT_EQ(lm_stepFwdEdit(l), 12);
    EXPECT_EQ(lm_gotoBottomEdit(l), 14);
    EXPECT_EQ(lm_stepBackEdit(l), 13);
}

// A damaged chain (an edit linking back to itself, cells out of range)
// ends every search instead of looping or reading outside the list.
TEST(Search, DamagedChainsEndTheWalk) {
    Four f;
    lm_edit_data *l = f.L;
    // Forward, the chain now runs 11, 12, 13, 11 and so on without reaching 14. Backward from 14
    // it runs 13, 12, 13, 12. Each direction needs its own broken link because the two are stored
    // separately.
    l[f.c[2]].nextEDIT = f.c[0];  // forward loop
    l[f.c[1]].preEDIT = f.c[2];   // backward loop
    const TCPOS t = tc(1);
    // Starting from both ends brings the forward and the backward searches into their loops. No
    // edit has the reel or text ZZ, so an early match cannot hide a walk that fails to stop.
    for (uint32_t cur : {f.c[0], f.c[3]}) {
        set_cur(l, cur);
        EXPECT_EQ(lm_getEditNoByTC(l, "ZZ", &t), 0);
        EXPECT_EQ(lm_getEditNoByTCRev(l, "ZZ", &t), 0);
        EXPECT_EQ(lm_getEditNoByReel(l, "ZZ"), 0);
        EXPECT_EQ(lm_getEditNoByReelRev(l, "ZZ"), 0);
        EXPECT_EQ(lm_srchNoteAll(l, "ZZ"), 0);
        EXPECT_EQ(lm_srchNoteAllRev(l, "ZZ"), 0);
        EXPECT_EQ(lm_srchPreread(l), 0);
        EXPECT_EQ(lm_getEditNoByRecTC(l, "ZZ", &t), 0);
        EXPECT_EQ(lm_getEditNoByPlayTC(l, "ZZ", &t), 0);
        EXPECT_EQ(lm_srchTimeTrack(l, "ZZ", "P1"), 0);
        EXPECT_EQ(lm_getEditNoByRmark(l, 1), 0);
    }
    // An extra chain that loops.
    lm_kit::List M(64);
    const uint32_t c = add_edit(M, 2);
    basis(M, c, {.no = 1});
    // The edit's extra cell now names itself as its successor. This loop is inside a single edit,
    // so a limit on the number of edits walked would not end it.
    M.l[M.l[c].extraEDIT].nextEDIT = M.l[c].extraEDIT;
    set_cur(M, c);
    EXPECT_EQ(lm_getEditNoByTC(M, "ZZ", &t), 0);
    EXPECT_EQ(lm_getEditNoByPlayTC(M, "ZZ", &t), 0);
    // A cell index out of range.
    set_cur(M, 9999);
    EXPECT_EQ(lm_getEditNoByReel(M, "R0"), 0);
    EXPECT_EQ(lm_stepFwdEdit(M), 0);
    // The bad index is neither followed nor replaced: a step that cannot start leaves curPos as it
    // found it.
    EXPECT_EQ(hdr(M)->curPos, 9999u);
}

// Field counts outside the day (from a damaged file) are no positions:
// they match nothing and are never compared.
TEST(Search, PositionsOutsideTheDayMatchNothing) {
    lm_kit::List L(64);
    const uint32_t c = add_edit(L);
    // The in point is far beyond a day and the out point is negative. At 60 fields a second a day
    // holds 24 x 3600 x 60 = 5184000 fields, so the A roll's 200000000 is outside as well.
    basis(L, c, {.no = 1, .reel = "R0", .in = 0x7FFFFFF0, .out = -5, .type = 2});
    roll(L, c, LM_BLK_AROLL, {.reel = "P1", .in = 200000000, .out = 200000100, .type = 3});
    // The source range of this roll is valid and only its recorder out point is not, which is what
    // the check after the loop depends on.
    roll(L, c, LM_BLK_BROLL, {.reel = "P2", .in = 100, .out = 200, .recOut = 0x7FFFFFFF});
    set_cur(L, c);
    // The last two probes would hit if the raw numbers were compared: 0x7FFFFFF0 equals the
    // recorder in point, and 200000050 lies between the A roll's points.
    const int32_t probes[] = {0, 100, kHour, 0x7FFFFFF0, 200000050};
    for (int32_t f : probes) {
        const TCPOS t = tc(f);
        EXPECT_EQ(lm_getEditNoByTC(L, "R0", &t), 0) << f;
        EXPECT_EQ(lm_getEditNoByTC(L, "P1", &t), 0) << f;
        EXPECT_EQ(lm_getEditNoByRecTC(L, "R0", &t), 0) << f;
        EXPECT_EQ(lm_getEditNoByPlayTC(L, "P1", &t), 0) << f;
        EXPECT_EQ(lm_srchAutoTrack(L, "R0", &t, 2), 0) << f;
    }
    const TCPOS t = tc(150);
    EXPECT_EQ(lm_getEditNoByPlayTC(L, "P2", &t), 1) << "a sound block of the same edit still matches";
    auto dc = lm_kit::cut_dc(9);
    // The DC is put on the edit's recorder reel so that the ranges have to be compared. On a reel
    // that the DC does not use, the answer would be the last edit's number, 1, and the damaged
    // range would not be tested.
    std::snprintf(dc->bkg.rec.reel, 8, "R0");
    EXPECT_EQ(lm_srchRinOrder(L, dc.get(), "R0"), 0) << "the edit's range is no range: the search ends";
}

}  // namespace
