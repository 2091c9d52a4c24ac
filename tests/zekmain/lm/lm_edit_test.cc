// Deleting, moving, copying and renumbering runs of edits, and register link
// numbers.
#include "tests/zekmain/support/lm_kit.h"

using namespace lm_kit;

namespace {

// Stores one cut per number, in the order given. Links are matched to the numbers by position; a
// zero or a missing entry leaves the edit without a link. The link travels as text, so 5 is
// written as "0005/".
void fill(List &L, std::initializer_list<uint16_t> nos, std::initializer_list<uint16_t> links = {}) {
    auto li = links.begin();
    for (uint16_t no : nos) {
        auto dc = cut_dc(no);
        if (li != links.end()) {
            if (*li != 0) std::snprintf(reinterpret_cast<char *>(dc->event.reg), 16, "%.4d/", *li);
            ++li;
        }
        ASSERT_EQ(store(L.l, dc.get()), 0) << no;
    }
}

}  // namespace

TEST(EditOps, DeleteRuns) {
    List L(16);
    fill(L, {1, 3, 5, 7});
    const auto before = list_state(L.l);
    // A run is named in list order: 5 to 3 runs backwards and 2 is absent, and both give -4 with
    // the list unchanged.
    EXPECT_EQ(lm_deleteEdit(L.l, 5, 3), -4);
    EXPECT_EQ(lm_deleteEdit(L.l, 2, 3), -4);
    EXPECT_EQ(before, list_state(L.l));
    // The cells are looked up now because the numbers lead nowhere once the run is deleted.
    const uint32_t c3 = cell_of(L.l, 3), c5 = cell_of(L.l, 5);
    ASSERT_EQ(lm_deleteEdit(L.l, 3, 5), 0);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1, 7}));
    // Freed cells go to the front of the free list, the last freed first.
    EXPECT_EQ(L.h()->freeHead, c5);
    EXPECT_EQ(L.l[c5].nextEDIT, c3);
    check_links(L.l);
    // The next store takes the freed cells again.
    const uint32_t head = L.h()->freeHead;
    ASSERT_EQ(store(L.l, cut_dc(9).get()), 0);
    EXPECT_EQ(cell_of(L.l, 9), head);
    EXPECT_EQ(lm_deleteEdit(nullptr, 1, 1), -1);
}

TEST(EditOps, DeleteRefusesABrokenChainBeforeUnlinking) {
    List L(16);
    auto dc = cut_dc(2);
    dc->note.line = 20;
    fill(L, {1});
    ASSERT_EQ(store(L.l, dc.get()), 0);
    // The twenty note lines give edit 2 an extra cell, which is made to point at itself here, so
    // its chain has no end. Edit 1 is intact and comes first in the run, yet it must survive too.
    L.l[L.l[cell_of(L.l, 2)].extraEDIT].nextEDIT = L.l[cell_of(L.l, 2)].extraEDIT;
    const auto before = list_state(L.l);
    EXPECT_EQ(lm_deleteEdit(L.l, 1, 2), -1);
    EXPECT_EQ(before, list_state(L.l));
}

TEST(EditOps, MoveTargets) {
    struct Case {
        uint16_t first, last, target;
        int result;
        std::vector<uint16_t> order;
    } cases[] = {
        {3, 5, 99, 0, {1, 7, 3, 5}},  // above every number: the tail
        {5, 7, 0, 0, {5, 7, 1, 3}},   // the head
        {5, 7, 4, -5, {1, 3, 5, 7}},  // absent but below the highest
        {5, 7, 3, 0, {1, 3, 5, 7}},   // right before the run
        {3, 7, 5, 0, {1, 3, 5, 7}},   // inside the run
        {7, 5, 1, -4, {1, 3, 5, 7}},
    };
    for (const Case &c : cases) {
        List L(16);
        fill(L, {1, 3, 5, 7});
        // The run lands right behind the target. An absent target means the tail only when it is
        // above the highest number, here 7: 99 is accepted, 4 is not.
        EXPECT_EQ(lm_moveEdit(L.l, c.first, c.last, c.target), c.result) << c.first << "-" << c.last;
        EXPECT_EQ(numbers(L.l), c.order);
        check_links(L.l);
    }
}

TEST(EditOps, CopyNumbersAndRefusals) {
    List L(32);
    fill(L, {1, 2, 3, 10});
    // The last argument is only the lowest number wanted. The highest in use is 10, so the copies
    // become 11 to 13 although 4 was asked for; 50 below is above 13 and is taken as it is.
    ASSERT_EQ(lm_copyEdit(L.l, 1, 3, 99, 4), 0);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1, 2, 3, 10, 11, 12, 13}));
    ASSERT_EQ(lm_copyEdit(L.l, 2, 2, 0, 50), 0);
    EXPECT_EQ(numbers(L.l).front(), 50);
    check_links(L.l);
    List M(32);
    fill(M, {1, 2, 3, 9998});
    auto before = list_state(M.l);
    // Three copies after 9998 would need 9999 to 10001. The next call has the same shortage but
    // answers -5, so the target is checked first.
    EXPECT_EQ(lm_copyEdit(M.l, 1, 3, 0, 1), -6);
    EXPECT_EQ(lm_copyEdit(M.l, 1, 3, 4, 1), -5);
    EXPECT_EQ(before, list_state(M.l));
    List S(5);  // four cells: three edits, one free
    fill(S, {1, 2, 3});
    before = list_state(S.l);
    EXPECT_EQ(lm_copyEdit(S.l, 1, 2, 0, 1), -2);
    EXPECT_EQ(before, list_state(S.l));
    // A copy keeps every block, the R mark and the link number included.
    List R(16);
    auto dc = cut_dc(1);
    dc->edt_tag = 1;
    std::memcpy(dc->event.reg, "0005/", 5);
    ASSERT_EQ(store(R.l, dc.get()), 0);
    ASSERT_EQ(lm_copyEdit(R.l, 1, 1, 1, 1), 0);
    EXPECT_EQ(+basis(R.l, cell_of(R.l, 2)).registerLinkNumber, 5);
    EXPECT_EQ(basis(R.l, cell_of(R.l, 2)).bitArray & 1u, 1u);
}

TEST(EditOps, CopyWithFreshRegisterLinks) {
    List L(32);
    fill(L, {1, 2, 3, 4}, {1, 2, 5, 9});
    // Links 1, 2, 5 and 9 are in use, so the copies of edits 3 and 4 get the lowest free ones, 3
    // and 4, instead of repeating 5 and 9.
    ASSERT_EQ(lm_copyEdit_RegLink(L.l, 3, 4, 99, 1), 0);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(lm_getRegLinkNum(L.l, 5), 3);
    EXPECT_EQ(lm_getRegLinkNum(L.l, 6), 4);
    _LoLinkBit used{}, range{};
    // Bit n - 1 stands for link n. The links of the range take the free numbers in order: 5 gets 3
    // and 9 gets 4. With link 4 also used and only 5 in the range, 5 still gets 3.
    used.bits[0] = 0x3;     // 1, 2
    range.bits[0] = 0x110;  // 5, 9
    uint16_t out = 0;
    ASSERT_EQ(lm_getMinRegLinkNo_Unused(&used, &range, &out, 9), 0);
    EXPECT_EQ(out, 4);
    used.bits[0] |= 0x8;
    range.bits[0] &= ~0x100;
    ASSERT_EQ(lm_getMinRegLinkNo_Unused(&used, &range, &out, 5), 0);
    EXPECT_EQ(out, 3);
    ASSERT_EQ(lm_getMinRegLinkNo_Unused(&used, &range, &out, 0), 0);
    EXPECT_EQ(out, 0);
}

TEST(EditOps, RenumberCollisions) {
    struct Case {
        std::vector<uint16_t> nos;
        int result;
    } cases[] = {
        {{11, 4, 5, 6}, -3}, {{4, 5, 6, 11}, -3}, {{2, 4, 5, 6, 9}, 0}, {{4, 5, 6, 13}, 0}, {{20, 4, 5, 6, 1}, 0},
    };
    for (const Case &c : cases) {
        List L(16);
        for (uint16_t no : c.nos) ASSERT_EQ(store(L.l, cut_dc(no).get()), 0);
        const auto before = list_state(L.l);
        // The run takes 10 to 12. Another edit numbered 11 blocks it whether it stands before or
        // behind the run, while 9 and 13 lie just outside.
        EXPECT_EQ(lm_updateEditNum(L.l, 4, 6, 10), c.result);
        if (c.result != 0) {
            EXPECT_EQ(before, list_state(L.l));
        } else {
            auto v = numbers(L.l);
            EXPECT_NE(std::find(v.begin(), v.end(), 12), v.end());
        }
    }
    List L(16);
    fill(L, {4, 5, 6});
    EXPECT_EQ(lm_updateEditNum(L.l, 6, 4, 10), -6);  // last before first
    EXPECT_EQ(lm_updateEditNum(L.l, 7, 6, 10), -6);  // absent
    EXPECT_EQ(lm_updateEditNum(L.l, 4, 6, 9998), -6);  // beyond 9999
    EXPECT_EQ(lm_updateEditNum(nullptr, 4, 6, 1), -1);
    ASSERT_EQ(lm_AutoRenum(L.l), 0);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1, 2, 3}));
    List E(4);
    EXPECT_EQ(lm_AutoRenum(E.l), 0);
}

TEST(EditOps, RegisterLinkNumbers) {
    List L(16);
    fill(L, {1, 2, 3}, {0, 8, 0});
    EXPECT_EQ(lm_srchRegLinkNum(L.l, 8), 2);
    // Zero means no link, so the search answers 0 although edits 1 and 3 hold that value.
    EXPECT_EQ(lm_srchRegLinkNum(L.l, 0), 0);
    EXPECT_EQ(lm_srchRegLinkNum(L.l, 9), 0);
    EXPECT_EQ(lm_getRegLinkNum(L.l, 2), 8);
    EXPECT_EQ(lm_getRegLinkNum(L.l, 4), -4);
    EXPECT_EQ(lm_setRegLinkNum(L.l, 2, 8), 0);  // its own link again
    EXPECT_EQ(lm_setRegLinkNum(L.l, 3, 8), -1);
    EXPECT_EQ(lm_setRegLinkNum(L.l, 4, 7), -4);
    EXPECT_EQ(lm_setRegLinkNum(L.l, 3, 0), 0);
    EXPECT_EQ(lm_getRegLinkNum(L.l, 3), 0);
    ASSERT_EQ(lm_setRegLinkNum(L.l, 3, 9999), 0);
    _LoLinkBit bits;
    ASSERT_EQ(lm_getRegLinkBit(L.l, 1, 3, &bits), 0);
    EXPECT_EQ(bits.bits[0], 1 << 7);
    // Link 9999 is bit 9998: 9998 / 32 = 312, with 14 left over.
    EXPECT_EQ(bits.bits[312], 1 << ((9999 - 1) % 32));
    EXPECT_EQ(lm_getRegLinkBit(L.l, 3, 1, &bits), -4);
    // A second edit with a taken link is refused by the store.
    auto dc = cut_dc(4);
    std::memcpy(dc->event.reg, "9999/", 5);
    EXPECT_EQ(store(L.l, dc.get()), -32);
}
