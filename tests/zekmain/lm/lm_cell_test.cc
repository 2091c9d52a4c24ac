// The cell store: list set-up, taking and freeing nodes, linking, unlinking
// and moving runs of edits.
#include <algorithm>

#include "tests/zekmain/support/lm_kit.h"

using namespace lm_kit;

namespace {

// Links `n` fresh one-cell nodes at the tail; answers their cells.
std::vector<uint32_t> link_nodes(lm_edit_data *l, int n) {
    std::vector<uint32_t> v;
    for (int i = 0; i < n; i++) {
        uint32_t c;
        EXPECT_EQ(lm_makeNode(l, 1, &c), 0);
        EXPECT_EQ(lm_insAfter(l, reinterpret_cast<lm_list_info *>(l)->listTail, c, c, 1), 0);
        v.push_back(c);
    }
    return v;
}

std::vector<uint32_t> order(lm_edit_data *l) {
    std::vector<uint32_t> v;
    for (uint32_t c = reinterpret_cast<lm_list_info *>(l)->listHead; c != 0; c = l[c].nextEDIT) v.push_back(c);
    return v;
}

}  // namespace

TEST(CellStore, InitRefusesBelowTwoCells) {
    std::vector<uint8_t> buf(4096);
    EXPECT_EQ(lm_initEditList(buf.data(), 2047), nullptr);
    EXPECT_EQ(lm_initEditList(nullptr, 4096), nullptr);
    lm_edit_data *l = lm_initEditList(buf.data(), 2048);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(lm_getFreeListNum(l), 1);
    EXPECT_EQ(lm_getListNum(l), 0);
    // A remainder below one cell is left alone.
    l = lm_initEditList(buf.data(), 3000);
    EXPECT_EQ(reinterpret_cast<lm_list_info *>(l)->EDLsize, 2u);
    // The CMX reader's block of 3072 bytes: the list record and two cells.
    l = lm_initEditList(buf.data(), 3072);
    ASSERT_NE(l, nullptr);
    const lm_list_info *h = reinterpret_cast<lm_list_info *>(l);
    EXPECT_EQ(h->EDLsize, 3u);
    EXPECT_EQ(h->freeLen, 2u);
    EXPECT_EQ(h->freeHead, 1u);
    EXPECT_EQ(h->freeTail, 2u);
    EXPECT_EQ(l[1].nextEDIT, 2u);
    EXPECT_EQ(l[2].nextEDIT, 0u);
    EXPECT_EQ(h->listLen, 0u);
}

TEST(CellStore, ClearListChainsEveryCellBothWays) {
    List L(8);
    const lm_list_info *h = L.h();
    EXPECT_EQ(h->freeHead, 1u);
    EXPECT_EQ(h->freeTail, 7u);
    EXPECT_EQ(h->freeLen, 7u);
    EXPECT_EQ(h->curPos, 0u);
    for (uint32_t i = 1; i < 8; i++) {
        EXPECT_EQ(L.l[i].nextEDIT, i < 7 ? i + 1 : 0u);
        EXPECT_EQ(L.l[i].preEDIT, i - 1);
        EXPECT_EQ(L.l[i].extraEDIT, 0u);
    }
    struct Row {
        uint32_t cells;
        int result;
    } rows[] = {{1, -1}, {65537, -1}, {2, 0}};
    for (const Row &r : rows) EXPECT_EQ(lm_clearList(L.l, r.cells), r.result) << r.cells;
    EXPECT_EQ(lm_clearList(nullptr, 8), -1);
    EXPECT_EQ(lm_getListNum(nullptr), -1);
    EXPECT_EQ(lm_getFreeListNum(nullptr), -1);
}

TEST(CellStore, MakeNodeTakesTheWholeFreeListOrRefuses) {
    List L(6);
    uint32_t c = 99;
    EXPECT_EQ(lm_makeNode(L.l, 6, &c), -2);
    EXPECT_EQ(lm_makeNode(L.l, 0, &c), -1);
    EXPECT_EQ(c, 99u);
    EXPECT_EQ(lm_makeNode(L.l, 5, &c), 0);
    EXPECT_EQ(c, 1u);
    EXPECT_EQ(L.h()->freeHead, 0u);
    EXPECT_EQ(L.h()->freeTail, 0u);
    EXPECT_EQ(L.h()->freeLen, 0u);
    EXPECT_EQ(lm_makeNode(L.l, 1, &c), -2);
}

TEST(CellStore, ThreeCellNodeAndItsReturn) {
    List L(10);
    uint32_t m;
    ASSERT_EQ(lm_makeNode(L.l, 3, &m), 0);
    EXPECT_EQ(m, 1u);
    EXPECT_EQ(L.l[1].extraEDIT, 2u);
    EXPECT_EQ(L.l[2].preEDIT, 0u);
    EXPECT_EQ(L.l[3].preEDIT, 2u);
    EXPECT_EQ(L.l[3].nextEDIT, 0u);
    EXPECT_EQ(L.l[1].nextEDIT, 0u);
    EXPECT_EQ(L.h()->freeHead, 4u);
    EXPECT_EQ(L.l[4].preEDIT, 0u);
    EXPECT_EQ(L.h()->freeLen, 6u);
    ASSERT_EQ(lm_freeNode(L.l, m), 0);
    EXPECT_EQ(L.h()->freeLen, 9u);
    EXPECT_EQ(L.h()->freeHead, 1u);
    uint32_t again;
    ASSERT_EQ(lm_makeNode(L.l, 3, &again), 0);
    EXPECT_EQ(again, m);
    EXPECT_EQ(L.l[again].extraEDIT, 2u);
    EXPECT_EQ(L.l[2].nextEDIT, 3u);
    ASSERT_EQ(lm_insAfter(L.l, 0, again, again, 1), 0);
    EXPECT_EQ(check_links(L.l), (std::vector<uint32_t>{3}));
}

TEST(CellStore, FreeNodeRefusesBadCellsAndBrokenChains) {
    List L(10);
    EXPECT_EQ(lm_freeNode(L.l, 0), -1);
    EXPECT_EQ(lm_freeNode(L.l, 10), -1);
    EXPECT_EQ(lm_freeNode(nullptr, 1), -1);
    uint32_t m;
    ASSERT_EQ(lm_makeNode(L.l, 3, &m), 0);
    // An extra chain that leaves the list, then one that loops: refused
    // without touching the node.
    L.l[3].nextEDIT = 77;
    std::vector<uint8_t> before(L.buf);
    EXPECT_EQ(lm_freeNode(L.l, m), -1);
    EXPECT_EQ(before, L.buf);
    L.l[3].nextEDIT = 2;
    before = L.buf;
    EXPECT_EQ(lm_freeNode(L.l, m), -1);
    EXPECT_EQ(before, L.buf);
}

TEST(CellStore, InsertIntoEmptyListAndRemoveTheOnlyEdit) {
    List L(6);
    uint32_t m;
    ASSERT_EQ(lm_makeNode(L.l, 1, &m), 0);
    ASSERT_EQ(lm_insAfter(L.l, 0, m, m, 1), 0);
    EXPECT_EQ(L.h()->listHead, m);
    EXPECT_EQ(L.h()->listTail, m);
    EXPECT_EQ(L.h()->listLen, 1u);
    EXPECT_EQ(L.h()->curPos, m);
    ASSERT_EQ(lm_remove(L.l, m, m, 1), 0);
    EXPECT_EQ(L.h()->listHead, 0u);
    EXPECT_EQ(L.h()->listTail, 0u);
    EXPECT_EQ(L.h()->listLen, 0u);
    EXPECT_EQ(L.h()->curPos, 0u);
    EXPECT_EQ(lm_remove(L.l, m, m, 1), -1);  // empty list
}

TEST(CellStore, RemovingTheLastEditLeavesTheCursorOnTheNewLast) {
    List L(8);
    auto v = link_nodes(L.l, 3);
    ASSERT_EQ(lm_remove(L.l, v[2], v[2], 1), 0);
    EXPECT_EQ(L.h()->curPos, v[1]);
    EXPECT_EQ(L.h()->listTail, v[1]);
    ASSERT_EQ(lm_remove(L.l, v[0], v[0], 1), 0);
    EXPECT_EQ(L.h()->curPos, v[1]);
    EXPECT_EQ(L.h()->listHead, v[1]);
}

TEST(CellStore, ArgumentErrorsChangeNothing) {
    List L(8);
    auto v = link_nodes(L.l, 2);
    const std::vector<uint8_t> before(L.buf);
    struct Row {
        const char *what;
        int result;
    } rows[] = {
        {"insert n 0", lm_insAfter(L.l, 0, v[0], v[0], 0)},
        {"insert first 0", lm_insAfter(L.l, 0, 0, v[0], 1)},
        {"insert after out of range", lm_insAfter(L.l, 8, v[0], v[0], 1)},
        {"remove n 0", lm_remove(L.l, v[0], v[0], 0)},
        {"remove last 0", lm_remove(L.l, v[0], 0, 1)},
        {"remove more than listed", lm_remove(L.l, v[0], v[1], 3)},
        {"move first 0", lm_move(L.l, 0, 0, v[0])},
        {"move after out of range", lm_move(L.l, 9, v[0], v[0])},
        {"move walk does not meet last", lm_move(L.l, 0, v[1], v[0])},
        {"null list", lm_insAfter(nullptr, 0, 1, 1, 1)},
    };
    for (const Row &r : rows) EXPECT_EQ(r.result, -1) << r.what;
    EXPECT_EQ(before, L.buf);
}

TEST(CellStore, MoveRunsToHeadTailAndNowhere) {
    List L(10);
    auto v = link_nodes(L.l, 5);  // a b c d e
    const auto cur = L.h()->curPos;
    // After the predecessor of the run, or inside the run: no change.
    std::vector<uint8_t> before(L.buf);
    EXPECT_EQ(lm_move(L.l, v[0], v[1], v[2]), 0);
    EXPECT_EQ(lm_move(L.l, v[2], v[1], v[3]), 0);
    EXPECT_EQ(before, L.buf);
    // To the head.
    ASSERT_EQ(lm_move(L.l, 0, v[2], v[3]), 0);
    EXPECT_EQ(order(L.l), (std::vector<uint32_t>{v[2], v[3], v[0], v[1], v[4]}));
    EXPECT_EQ(L.h()->listHead, v[2]);
    // The tail run moved to the front changes listTail.
    ASSERT_EQ(lm_move(L.l, 0, v[1], v[4]), 0);
    EXPECT_EQ(order(L.l), (std::vector<uint32_t>{v[1], v[4], v[2], v[3], v[0]}));
    EXPECT_EQ(L.h()->listTail, v[0]);
    // To the tail.
    ASSERT_EQ(lm_move(L.l, v[0], v[1], v[1]), 0);
    EXPECT_EQ(order(L.l), (std::vector<uint32_t>{v[4], v[2], v[3], v[0], v[1]}));
    EXPECT_EQ(L.h()->listLen, 5u);
    EXPECT_EQ(L.h()->curPos, cur);
    check_links(L.l);
}

// A run of edits taken out of the list keeps its inner links; freeing the
// first edit of the run returns that edit's cells only, never the edits
// its next word still names.
TEST(CellStore, FreeingAnEditOfARemovedRunFreesThatEditOnly)
{
    List L(8);
    auto v = link_nodes(L.l, 3); // a b c
    ASSERT_EQ(lm_remove(L.l, v[0], v[1], 2), 0);
    ASSERT_EQ(L.l[v[0]].nextEDIT, v[1]);
    const uint32_t free_before = L.h()->freeLen;
    ASSERT_EQ(lm_freeNode(L.l, v[0]), 0);
    EXPECT_EQ(L.h()->freeLen, free_before + 1);
    EXPECT_EQ(L.h()->freeHead, v[0]);
    EXPECT_NE(L.l[v[0]].nextEDIT, v[1]);
    // The second edit of the run is still its own node: freeing it as well
    // counts one more cell, and the free list then holds every cell once.
    ASSERT_EQ(lm_freeNode(L.l, v[1]), 0);
    EXPECT_EQ(L.h()->freeLen, free_before + 2);
    std::vector<uint32_t> seen;
    for (uint32_t c = L.h()->freeHead; c != 0 && seen.size() < 8; c = L.l[c].nextEDIT)
        seen.push_back(c);
    EXPECT_EQ(seen.size(), L.h()->freeLen);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), v[1]), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), v[2]), 0);
    EXPECT_EQ(L.h()->listLen, 1u);
    EXPECT_EQ(L.h()->listHead, v[2]);
}
