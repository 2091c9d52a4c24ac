// Stepwise sorting of the EDL.
#include <algorithm>
#include <random>
#include <string>

#include "tests/zekmain/support/lm_c_kit.h"

using namespace lm_c_kit;

namespace {

enum Kind { kNo, kTC, kB, kC };

struct Sorter {
    lm_sort_info info{};
    std::vector<uint8_t> buf;
    int init(lm_edit_data *l, Kind k, const char *reel = "RL00") {
        info = lm_sort_info{};
        switch (k) {
        case kNo: return lm_initSortEDLByEditNo(l, &info);
        case kTC: return lm_initSortEDLByTC(l, &info, reel);
        case kB: return lm_initSortEDLByBmode(l, &info);
        default: return lm_initSortEDLByCmode(l, &info);
        }
    }
    int step(lm_edit_data *l, Kind k, const char *reel = "RL00") {
        switch (k) {
        case kNo: return lm_stepSortEDLByEditNo(l, &info);
        case kTC: return lm_stepSortEDLByTC(l, &info, reel);
        case kB: return lm_stepSortEDLByBmode(l, &info);
        default: return lm_stepSortEDLByCmode(l, &info);
        }
    }
    // Init, buffer, every step; answers the number of steps run or the failure.
    int run(lm_edit_data *l, Kind k, const char *reel = "RL00") {
        int r = init(l, k, reel);
        if (r != 0) return r;
        buf.assign(info.buffSize, 0xEE);
        info.pSortBuff = buf.data();
        int steps = 0;
        while (info.finishSteps < info.totalSteps) {
            r = step(l, k, reel);
            if (r != 0) return r;
            steps++;
            check_links(l);
            if (steps > 2000) return -99;
        }
        return steps;
    }
};

Sorter g_sorter;

void set_aroll_reel(lm_edit_data *l, uint16_t no, const char *reel) {
    patch<lm_aroll>(l, cell_of(l, no), LM_BLK_AROLL, [&](lm_aroll &a) {
        std::memset(a.t.reelName, 0, 8);
        std::memcpy(a.t.reelName, reel, strnlen(reel, 8));
    });
}

}  // namespace

TEST(Sort, StepCounts) {
    struct Row {
        uint32_t n;
        uint16_t merge, insert;
    };
    const Row rows[] = {{1, 1, 1}, {2, 1, 1}, {3, 2, 1}, {8, 3, 1}, {9, 4, 1}, {10, 4, 1}, {11, 4, 2},
                        {16, 4, 2}, {17, 5, 2}, {9999, 14, 1000}};
    for (const Row &r : rows) {
        EXPECT_EQ(lm_sort_merge_getTotalSteps(r.n), r.merge) << r.n;
        EXPECT_EQ(lm_sort_insert_getTotalSteps(r.n), r.insert) << r.n;
    }
}

TEST(Sort, EditNumberOrder) {
    struct Row {
        std::vector<uint16_t> in;
        int steps;
    };
    const Row rows[] = {
        {{5}, 1},
        {{2, 1}, 1},
        {{8, 3, 6, 1, 7, 2, 5, 4}, 3},
        {{9, 8, 3, 6, 1, 7, 2, 5, 4}, 4},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 4},
    };
    for (const Row &row : rows) {
        List L(64);
        for (uint16_t n : row.in) ASSERT_EQ(store_ins(L.l, n, 1, 0), 0);
        const uint32_t pos = L.h()->curPos;
        EXPECT_EQ(g_sorter.run(L.l, kNo), row.steps);
        std::vector<uint16_t> want = row.in;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(numbers(L.l), want);
        EXPECT_EQ(g_sorter.info.buffSize, 12u * row.in.size());
        EXPECT_EQ(L.h()->curPos, pos);
        // Further steps have nothing to do.
        const auto before = list_state(L.l);
        EXPECT_EQ(g_sorter.step(L.l, kNo), 0);
        EXPECT_EQ(before, list_state(L.l));
    }
}

TEST(Sort, OneEditNothingMoves) {
    for (Kind k : {kNo, kTC, kB, kC}) {
        List L(8);
        ASSERT_EQ(store_ins(L.l, 4, 1, 0), 0);
        const auto before = list_state(L.l);
        EXPECT_EQ(g_sorter.run(L.l, k), 1) << k;
        EXPECT_EQ(before, list_state(L.l)) << k;
    }
}

TEST(Sort, EqualKeysKeepTheirOrder) {
    // Two edits with the same number keep their order; so do equal A-roll
    // reels in B mode (cells tell the edits apart).
    List L(16);
    ASSERT_EQ(store_ins(L.l, 3, 1, 0), 0);
    ASSERT_EQ(store_ins(L.l, 1, 1, 0), 0);
    const uint32_t c3 = cell_of(L.l, 3);
    ASSERT_EQ(store_ins(L.l, 2, 1, 0), 0);
    patch<lm_basis>(L.l, cell_of(L.l, 2), LM_BLK_BASIS, [](lm_basis &b) { b.editNumber = 3; });
    const uint32_t c3b = L.h()->listTail;
    EXPECT_EQ(g_sorter.run(L.l, kNo), 2);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1, 3, 3}));
    EXPECT_EQ(L.l[L.h()->listHead].nextEDIT, c3);
    EXPECT_EQ(L.h()->listTail, c3b);

    List M(32);
    const char *reels[] = {"RL05", "RL02", "RL05", "RL02", "RL01"};
    for (uint16_t n = 1; n <= 5; n++) {
        ASSERT_EQ(store_ins(M.l, n, 1, 0), 0);
        set_aroll_reel(M.l, n, reels[n - 1]);
    }
    EXPECT_EQ(g_sorter.run(M.l, kB), 3);
    EXPECT_EQ(numbers(M.l), (std::vector<uint16_t>{5, 2, 4, 1, 3}));
    EXPECT_EQ(g_sorter.info.buffSize, 12u * 5);
}

TEST(Sort, InsertionStepsAndOrder) {
    // Recorder in points descending: the timecode sort reverses the list.
    struct Row {
        uint16_t n;
        int steps;
    };
    for (const Row &row : {Row{10, 1}, Row{11, 2}, Row{25, 3}}) {
        List L(64);
        for (uint16_t i = 1; i <= row.n; i++)
            ASSERT_EQ(store_ins(L.l, i, 1, 0, "RL00", kT0 + 1000 * (row.n - i), 100), 0);
        EXPECT_EQ(g_sorter.run(L.l, kTC), row.steps);
        std::vector<uint16_t> want;
        for (uint16_t i = row.n; i >= 1; i--) want.push_back(i);
        EXPECT_EQ(numbers(L.l), want);
        EXPECT_EQ(g_sorter.info.buffSize, 24u * row.n);
    }
}

TEST(Sort, EqualKeysKeepTheirOrderAcrossSteps) {
    // 25 edits on the same span and the same A-roll reel: three insertion
    // steps (timecode, C mode) and five merge passes (B mode) change nothing.
    for (Kind k : {kTC, kC, kB}) {
        List L(64);
        for (uint16_t n = 25; n >= 1; n--) ASSERT_EQ(store_ins(L.l, n, 1, 0), 0);
        const std::vector<uint16_t> before = numbers(L.l);
        EXPECT_EQ(g_sorter.run(L.l, k), k == kB ? 5 : 3) << k;
        EXPECT_EQ(numbers(L.l), before) << k;
    }
}

TEST(Sort, OverlappingSpansKeepInsertionOrder) {
    // Spans that overlap are not entirely after one another: list order stays.
    List L(16);
    ASSERT_EQ(store_ins(L.l, 1, 1, 0, "RL00", kT0 + 500, 600), 0);
    ASSERT_EQ(store_ins(L.l, 2, 1, 0, "RL00", kT0, 600), 0);
    ASSERT_EQ(store_ins(L.l, 3, 1, 0, "RL00", kT0 + 2000, 100), 0);
    ASSERT_EQ(store_ins(L.l, 4, 1, 0, "RL00", kT0 + 1200, 100), 0);
    EXPECT_EQ(g_sorter.run(L.l, kTC), 1);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1, 2, 4, 3}));
}

TEST(Sort, CModeByReelThenTime) {
    List L(32);
    struct E {
        uint16_t no;
        const char *reel;
        int32_t src;
    };
    const E es[] = {{1, "RL03", 900}, {2, "RL01", 5000}, {3, "RL03", 100}, {4, "RL01", 200}, {5, "RL02", 0}};
    for (const E &e : es) {
        ASSERT_EQ(store_ins(L.l, e.no, 1, 0, "RL00", kT0, 50, e.src), 0);
        set_aroll_reel(L.l, e.no, e.reel);
    }
    EXPECT_EQ(g_sorter.run(L.l, kC), 1);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{4, 2, 5, 3, 1}));
    EXPECT_EQ(g_sorter.info.buffSize, 28u * 5);
}

TEST(Sort, KeylessEditsByTheirInsertion) {
    // 1 at +100, 2 keyless, 3 at +50, 4 at +200 (all 10 fields long).
    List L(32);
    ASSERT_EQ(store_ins(L.l, 1, 1, 0, "RL00", kT0 + 100, 10), 0);
    ASSERT_EQ(store_ins(L.l, 2, 1, 0, "RL07", kT0 + 0, 10), 0);
    ASSERT_EQ(store_ins(L.l, 3, 1, 0, "RL00", kT0 + 50, 10), 0);
    ASSERT_EQ(store_ins(L.l, 4, 1, 0, "RL00", kT0 + 200, 10), 0);
    // The A roll names RL01: by RL00 the recorder decides, edit 2 has neither.
    EXPECT_EQ(g_sorter.run(L.l, kTC, "RL00"), 1);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{3, 1, 2, 4}));
}

TEST(Sort, SwappedInAndOut) {
    List L(16);
    ASSERT_EQ(store_ins(L.l, 1, 1, 0, "RL00", kT0 + 1000, 100), 0);
    ASSERT_EQ(store_ins(L.l, 2, 1, 0, "RL00", kT0 + 500, 100), 0);
    // Edit 1's out lies before its in: [T0+1100 .. T0+0] sorts as [T0 .. T0+1100].
    patch<lm_basis>(L.l, cell_of(L.l, 1), LM_BLK_BASIS, [](lm_basis &b) {
        b.inpoint = kT0 + 1100;
        b.outpoint = kT0;
    });
    EXPECT_EQ(g_sorter.run(L.l, kTC), 1);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1, 2}));
    // Without the swap edit 1 would start at T0+1100, after edit 2.
    patch<lm_basis>(L.l, cell_of(L.l, 1), LM_BLK_BASIS, [](lm_basis &b) {
        b.inpoint = kT0 + 1100;
        b.outpoint = kT0 + 1200;
    });
    EXPECT_EQ(g_sorter.run(L.l, kTC), 1);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{2, 1}));
}

TEST(Sort, CRollInAnExtraCell) {
    List L(32);
    ASSERT_EQ(store_ins(L.l, 1, 1, 0, "RL00", kT0, 100), 0);
    DC_DATA *dc = new DC_DATA;
    make_ins(dc, 2, 1, 0, "RL00", kT0 + 3000, 100);
    dc->note.line = 20;
    for (int i = 0; i < 20; i++) std::snprintf(dc->note.data[i], sizeof(dc->note.data[i]), "line %d", i);
    ASSERT_EQ(store(L.l, dc), 0);
    delete dc;
    ASSERT_EQ(store_ins(L.l, 3, 1, 0, "RL00", kT0 + 100, 100), 0);
    const uint32_t c2 = cell_of(L.l, 2);
    const uint32_t extra = L.l[c2].extraEDIT;
    ASSERT_NE(extra, 0u);
    uint8_t *cr = add_block(L.l, extra, LM_BLK_CROLL + 5);
    ASSERT_NE(cr, nullptr);
    lm_croll c{};
    c.crollTimeInpoint = 4000;
    c.crollTimeOutpoint = 4100;
    c.crollTcType = TC_TYPE_30ND;
    std::memcpy(c.t.reelName, "RL55", 5);
    std::memcpy(cr, &c, sizeof(c));
    // Edit 3 uses RL55 on its A roll from 1000: it sorts before edit 2's
    // 4000. Edit 1 is keyless and was inserted first: it stays ahead of the
    // keys that were in turn put first in the chain (edit 2). Had edit 2 no
    // key, it would follow edit 3 (see below).
    set_aroll_reel(L.l, 3, "RL55");
    EXPECT_EQ(g_sorter.run(L.l, kTC, "RL55"), 1);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1, 3, 2}));
    // Without the C roll edit 2 is keyless too; in the list order 1, 3, 2
    // it is inserted last, so it follows both.
    for (uint32_t s = 0; s < LM_CELL_SLOTS; s++)
        if (L.l[extra].blockType[s] == LM_BLK_CROLL + 5) L.l[extra].blockType[s] = 0;
    EXPECT_EQ(g_sorter.run(L.l, kTC, "RL55"), 1);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1, 3, 2}));
    EXPECT_EQ(L.l[L.h()->listTail].extraEDIT, extra);
}

TEST(Sort, Refusals) {
    List L(16);
    EXPECT_EQ(g_sorter.init(L.l, kNo), -1);  // empty list
    for (uint16_t n = 1; n <= 3; n++) ASSERT_EQ(store_ins(L.l, n, 1, 0), 0);
    EXPECT_EQ(lm_initSortEDLByEditNo(nullptr, &g_sorter.info), -1);
    EXPECT_EQ(lm_initSortEDLByEditNo(L.l, nullptr), -1);
    const char *badReels[] = {"", "ABCDEFG", "ABCDEFGH"};
    for (const char *r : badReels) EXPECT_EQ(lm_initSortEDLByTC(L.l, &g_sorter.info, r), -1) << r;
    EXPECT_EQ(lm_initSortEDLByTC(L.l, &g_sorter.info, nullptr), -1);
    EXPECT_EQ(lm_initSortEDLByTC(L.l, &g_sorter.info, "ABCDEF"), 0);
    // 10000 edits or more.
    const uint32_t keep = L.h()->listLen;
    L.h()->listLen = 10000;
    for (Kind k : {kNo, kTC, kB, kC}) EXPECT_EQ(g_sorter.init(L.l, k), -1) << k;
    L.h()->listLen = 9999;
    EXPECT_EQ(g_sorter.init(L.l, kNo), 0);
    EXPECT_EQ(g_sorter.info.buffSize, 12u * 9999);
    L.h()->listLen = keep;
    // No buffer.
    ASSERT_EQ(g_sorter.init(L.l, kNo), 0);
    EXPECT_EQ(g_sorter.step(L.l, kNo), -1);
}

TEST(Sort, BadKeysFailTheFirstStep) {
    struct Row {
        const char *name;
        Kind kind;
        void (*spoil)(lm_edit_data *l);
    };
    const Row rows[] = {
        {"B mode, no A roll", kB, [](lm_edit_data *l) { lm_deleteEditBlock(l, cell_of(l, 2), LM_BLK_AROLL); }},
        {"C mode, no A roll", kC, [](lm_edit_data *l) { lm_deleteEditBlock(l, cell_of(l, 2), LM_BLK_AROLL); }},
        {"B mode, 7-character reel", kB, [](lm_edit_data *l) { set_aroll_reel(l, 2, "ABCDEFG"); }},
        {"C mode, 7-character reel", kC, [](lm_edit_data *l) { set_aroll_reel(l, 2, "ABCDEFG"); }},
        {"B mode, empty reel", kB, [](lm_edit_data *l) { set_aroll_reel(l, 2, ""); }},
        {"edit number 0", kNo,
         [](lm_edit_data *l) { patch<lm_basis>(l, cell_of(l, 2), LM_BLK_BASIS, [](lm_basis &b) { b.editNumber = 0; }); }},
        {"edit number 10000", kNo,
         [](lm_edit_data *l) {
             patch<lm_basis>(l, cell_of(l, 2), LM_BLK_BASIS, [](lm_basis &b) { b.editNumber = 10000; });
         }},
        {"timecode type above 4", kTC,
         [](lm_edit_data *l) { patch<lm_basis>(l, cell_of(l, 2), LM_BLK_BASIS, [](lm_basis &b) { b.tcType = 7; }); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        List L(16);
        for (uint16_t n : {3, 2, 1}) ASSERT_EQ(store_ins(L.l, n, 1, 0), 0);
        row.spoil(L.l);
        const auto before = list_state(L.l);
        EXPECT_EQ(g_sorter.run(L.l, row.kind), -1);
        EXPECT_EQ(g_sorter.info.finishSteps, 0);
        EXPECT_EQ(before, list_state(L.l));
    }
}

TEST(Sort, ProgressEditNumbers) {
    // Merge: the edit at the middle of the merged order; insertion: the last key inserted.
    List L(64);
    for (uint16_t n = 20; n >= 1; n--) ASSERT_EQ(store_ins(L.l, n, 1, 0, "RL00", kT0 + 100 * n, 10), 0);
    ASSERT_EQ(g_sorter.init(L.l, kNo), 0);
    EXPECT_EQ(g_sorter.info.curEditNum, 20);
    g_sorter.buf.assign(g_sorter.info.buffSize, 0);
    g_sorter.info.pSortBuff = g_sorter.buf.data();
    ASSERT_EQ(g_sorter.step(L.l, kNo), 0);
    // After pairs are merged, entry 10 of (19 20)(17 18)... is edit 9's pair head: 9.
    EXPECT_EQ(g_sorter.info.curEditNum, 9);
    ASSERT_EQ(g_sorter.init(L.l, kTC), 0);
    g_sorter.buf.assign(g_sorter.info.buffSize, 0);
    g_sorter.info.pSortBuff = g_sorter.buf.data();
    ASSERT_EQ(g_sorter.step(L.l, kTC), 0);
    EXPECT_EQ(g_sorter.info.curEditNum, 11);  // key 9 is the tenth edit in list order: 11
    ASSERT_EQ(g_sorter.step(L.l, kTC), 0);
    EXPECT_EQ(numbers(L.l).front(), 1);
}

namespace {

// What an insertion sort sees of an edit: its span on the sorted reel, or
// none (timecode sort by a reel the edit does not use).
struct SpanKey {
    uint16_t no;
    bool keyless;
    std::string reel;  // C mode: the A-roll reel
    int32_t in, out;
};

// The order of the insertion chain, earliest first: each key in list order
// walks back from the latest over the keys that lie entirely after it
// (passing keyless ones) and goes before the earliest of them; a keyless key
// goes last.
std::vector<uint16_t> chain_order(const std::vector<SpanKey> &keys, bool cmode) {
    std::vector<size_t> order;
    for (size_t k = 0; k < keys.size(); k++) {
        const SpanKey &n = keys[k];
        ptrdiff_t at = -1;
        if (!n.keyless) {
            for (ptrdiff_t i = static_cast<ptrdiff_t>(order.size()) - 1; i >= 0; i--) {
                const SpanKey &c = keys[order[static_cast<size_t>(i)]];
                if (c.keyless) continue;
                const bool later = cmode && c.reel != n.reel ? c.reel > n.reel : c.in >= n.out;
                if (!later) break;
                at = i;
            }
        }
        if (at < 0)
            order.push_back(k);
        else
            order.insert(order.begin() + at, k);
    }
    std::vector<uint16_t> nos;
    for (size_t i : order) nos.push_back(keys[i].no);
    return nos;
}

struct SpanCase {
    const char *name;
    Kind kind;
    uint16_t edits;
    bool aligned;       // spans on a grid of equal lengths, or free lengths that overlap
    int keylessPct;     // timecode sort: edits on another recorder reel
    int oddSpanPct;     // spans patched to zero length or to out before in
    int longPct;        // edits with an extra cell of notes
};

// A list of the case's edits in shuffled number order; answers the keys the
// insertion sort should see.
std::vector<SpanKey> build_span_list(lm_edit_data *l, const SpanCase &sc, std::mt19937 &rng) {
    std::vector<uint16_t> nos;
    for (uint16_t n = 1; n <= sc.edits; n++) nos.push_back(n);
    std::shuffle(nos.begin(), nos.end(), rng);
    auto pct = [&](int p) { return static_cast<int>(rng() % 100) < p; };
    std::vector<SpanKey> keys;
    static DC_DATA dc;
    for (uint16_t no : nos) {
        int32_t at, dur;
        if (sc.aligned) {
            at = 100 * static_cast<int32_t>(rng() % 12);
            dur = 100;
        } else {
            at = static_cast<int32_t>(rng() % 1200);
            dur = 1 + static_cast<int32_t>(rng() % 300);
        }
        const bool keyless = sc.kind == kTC && pct(sc.keylessPct);
        static const char *const kAreels[] = {"RL01", "RL02", "RL03"};
        const char *areel = sc.kind == kC ? kAreels[rng() % 3] : "RL01";
        make_ins(&dc, no, 1, 0, keyless ? "RL07" : "RL00", kT0 + at, dur, 5000 + at);
        if (pct(sc.longPct)) {
            dc.note.line = 20;
            for (int i = 0; i < 20; i++) std::snprintf(dc.note.data[i], sizeof(dc.note.data[i]), "line %d", i);
        }
        if (store(l, &dc) != 0) {
            ADD_FAILURE() << "store " << no;
            return keys;
        }
        set_aroll_reel(l, no, areel);
        const int32_t base = sc.kind == kC ? 5000 : kT0;
        int32_t in = base + at, out = base + at + dur;
        if (pct(sc.oddSpanPct)) {
            const bool zero = pct(50);
            const int32_t pin = zero ? in : out, pout = in;
            if (sc.kind == kC)
                patch<lm_aroll>(l, cell_of(l, no), LM_BLK_AROLL, [&](lm_aroll &a) {
                    a.arollTimeInpoint = pin;
                    a.arollTimeOutpoint = pout;
                });
            else
                patch<lm_basis>(l, cell_of(l, no), LM_BLK_BASIS, [&](lm_basis &b) {
                    b.inpoint = pin;
                    b.outpoint = pout;
                });
            // Out before in sorts as the swapped pair.
            in = std::min(pin, pout);
            out = std::max(pin, pout);
        }
        keys.push_back(SpanKey{no, keyless, areel, in, out});
    }
    return keys;
}

}  // namespace

TEST(Sort, InsertionOrderOfSpans) {
    // Grid spans (every two spans equal or entirely apart) and free spans
    // that overlap, with keyless edits, zero-length and swapped spans, and
    // edits of one and of two cells: the chain's order, the cells relinked
    // and nothing renumbered.
    const SpanCase cases[] = {
        {"timecode, grid", kTC, 60, true, 0, 0, 20},
        {"timecode, grid, keyless", kTC, 60, true, 25, 0, 20},
        {"timecode, grid, mostly keyless", kTC, 40, true, 80, 0, 0},
        {"timecode, grid, odd spans", kTC, 60, true, 10, 15, 10},
        {"timecode, free spans", kTC, 60, false, 0, 0, 20},
        {"timecode, free spans, keyless", kTC, 60, false, 25, 10, 20},
        {"timecode, grid, many steps", kTC, 250, true, 10, 0, 10},
        {"timecode, free, many steps", kTC, 250, false, 10, 5, 10},
        {"C mode, grid", kC, 60, true, 0, 0, 20},
        {"C mode, grid, odd spans", kC, 60, true, 0, 15, 10},
        {"C mode, free spans", kC, 60, false, 0, 5, 20},
        {"C mode, grid, many steps", kC, 250, true, 0, 0, 10},
        {"C mode, free, many steps", kC, 250, false, 0, 0, 10},
        {"timecode, one edit", kTC, 1, true, 0, 0, 0},
        {"timecode, two edits", kTC, 2, false, 0, 0, 0},
        {"C mode, eleven edits", kC, 11, true, 0, 0, 50},
    };
    for (const SpanCase &sc : cases) {
        for (uint32_t seed = 1; seed <= 6; seed++) {
            SCOPED_TRACE(std::string(sc.name) + ", seed " + std::to_string(seed));
            std::mt19937 rng(seed);
            List L(2u * sc.edits + 8);
            const std::vector<SpanKey> keys = build_span_list(L.l, sc, rng);
            ASSERT_EQ(keys.size(), sc.edits);
            const std::vector<uint16_t> want = chain_order(keys, sc.kind == kC);
            std::vector<uint32_t> cells;
            for (uint16_t no : want) cells.push_back(cell_of(L.l, no));
            const uint32_t pos = L.h()->curPos;
            EXPECT_EQ(g_sorter.run(L.l, sc.kind), static_cast<int>(lm_sort_insert_getTotalSteps(sc.edits)));
            EXPECT_EQ(numbers(L.l), want);
            std::vector<uint32_t> got;
            for (uint32_t c = L.h()->listHead; c != 0; c = L.l[c].nextEDIT) got.push_back(c);
            EXPECT_EQ(got, cells);
            EXPECT_EQ(L.h()->curPos, pos);
        }
    }
}

TEST(Sort, InsertionProgressEveryStep) {
    // The progress number of every step is the edit of the last key inserted,
    // in list order, whatever the spans.
    for (bool aligned : {true, false}) {
        std::mt19937 rng(7);
        const SpanCase sc{"progress", kTC, 95, aligned, 20, 0, 10};
        List L(2u * sc.edits + 8);
        const std::vector<SpanKey> keys = build_span_list(L.l, sc, rng);
        ASSERT_EQ(g_sorter.init(L.l, kTC), 0);
        g_sorter.buf.assign(g_sorter.info.buffSize, 0);
        g_sorter.info.pSortBuff = g_sorter.buf.data();
        for (uint16_t s = 0; s < 10; s++) {
            ASSERT_EQ(g_sorter.step(L.l, kTC), 0);
            EXPECT_EQ(g_sorter.info.finishSteps, s + 1);
            const size_t last = std::min<size_t>(10u * s + 9, keys.size() - 1);
            EXPECT_EQ(g_sorter.info.curEditNum, keys[last].no) << s;
        }
        EXPECT_EQ(numbers(L.l), chain_order(keys, false));
    }
}
