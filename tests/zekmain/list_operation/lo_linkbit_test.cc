// Link bitmaps.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zekmain/list_operation/lo.h"

namespace {

// Gives each test a map whose zeros come from lo_linkBitInitBit alone. The bytes are first filled
// with 0xA5, so a word that the init skipped would show up as nonzero instead of passing by luck.
_LoLinkBit empty_map()
{
    _LoLinkBit b;
    std::memset(&b, 0xA5, sizeof(b));
    lo_linkBitInitBit(&b);
    return b;
}

// Looks at whole words, so a stray bit for 10000 to 10016 also counts as not empty.
bool is_empty(const _LoLinkBit &b)
{
    for (int32_t w : b.bits)
        if (w != 0)
            return false;
    return true;
}

// Bit of number n (1 .. 10016) straight in the words.
bool raw(const _LoLinkBit &b, int n) { return (static_cast<uint32_t>(b.bits[(n - 1) / 32]) >> ((n - 1) % 32)) & 1u; }
// Sets a bit without lo_linkBitSetNo, which refuses numbers above 9999. The shift is done unsigned
// because bit 31 is the sign bit of the stored word.
void raw_set(_LoLinkBit &b, int n) { b.bits[(n - 1) / 32] = static_cast<int32_t>(static_cast<uint32_t>(b.bits[(n - 1) / 32]) | (1u << ((n - 1) % 32))); }

TEST(LinkBit, InitClearsAllWords)
{
    _LoLinkBit b = empty_map();
    for (int32_t w : b.bits)
        EXPECT_EQ(w, 0);
    EXPECT_EQ(lo_linkBitInitBit(nullptr), -1);
}

struct NumberRow {
    int n;
    int set_result;
    int word;
    uint32_t mask;
};

TEST(LinkBit, SetClearIsSetOfNumbers)
{
    // Number n sits in word (n - 1) / 32 at bit (n - 1) % 32. For 9999 that is 9998 = 312 * 32 +
    // 14, so word 312 and mask 0x4000. Numbers 32 and 33 lie on either side of a word boundary.
    const NumberRow rows[] = {
        {0, -1, 0, 0},           {1, 1, 0, 0x1u},          {32, 32, 0, 0x80000000u},
        {33, 33, 1, 0x1u},       {9999, 9999, 312, 0x4000u}, {10000, -1, 0, 0},
        {-5, -1, 0, 0},          {64, 64, 1, 0x80000000u},
    };
    for (const NumberRow &r : rows) {
        SCOPED_TRACE(r.n);
        _LoLinkBit b = empty_map();
        EXPECT_EQ(lo_linkBitSetNo(&b, r.n), r.set_result);
        if (r.set_result < 0) {
            EXPECT_EQ(is_empty(b), true) << "nothing changes";
            EXPECT_EQ(lo_linkBitIsSetNo(&b, r.n), -1);
            EXPECT_EQ(lo_linkBitClearNo(&b, r.n), -1);
            continue;
        }
        // Checks every word, so a set that also touched a neighbouring word fails.
        for (int w = 0; w < LO_LINK_BIT_WORDS; ++w)
            EXPECT_EQ(static_cast<uint32_t>(b.bits[w]), w == r.word ? r.mask : 0u) << w;
        EXPECT_EQ(lo_linkBitIsSetNo(&b, r.n), r.n);
        EXPECT_EQ(lo_linkBitClearNo(&b, r.n), r.n);
        EXPECT_EQ(lo_linkBitIsSetNo(&b, r.n), -1);
        EXPECT_EQ(is_empty(b), true);
    }
}

TEST(LinkBit, OperationCodesThroughOneFunction)
{
    _LoLinkBit b = empty_map();
    EXPECT_EQ(llb_ope_link_bit(&b, 7, LLB_SET_NO), 7);
    EXPECT_EQ(llb_ope_link_bit(&b, 7, LLB_IS_SET_NO), 7);
    // Here the search includes the number passed in: 1 is free and is returned itself, while from
    // 7, which is taken, the answer is 8. The lo_linkBitGet functions instead start one past their
    // argument.
    EXPECT_EQ(llb_ope_link_bit(&b, 1, LLB_GET_EMPTY_NO), 1);
    EXPECT_EQ(llb_ope_link_bit(&b, 7, LLB_GET_EMPTY_NO), 8);
    EXPECT_EQ(llb_ope_link_bit(&b, 1, LLB_GET_FILL_NO), 7);
    EXPECT_EQ(llb_ope_link_bit(&b, 7, LLB_SET_EMPTY_NO), 8);
    EXPECT_TRUE(raw(b, 8));
    EXPECT_EQ(llb_ope_link_bit(&b, 1, LLB_CLEAR_FILL_NO), 7);
    EXPECT_FALSE(raw(b, 7));
    EXPECT_EQ(llb_ope_link_bit(&b, 8, LLB_CLEAR_NO), 8);
    EXPECT_EQ(is_empty(b), true);
    EXPECT_EQ(llb_ope_link_bit(nullptr, 7, LLB_SET_NO), -1);
    EXPECT_EQ(llb_ope_link_bit(&b, 0, LLB_SET_NO), -1);
    EXPECT_EQ(llb_ope_link_bit(&b, 10000, LLB_GET_FILL_NO), -1);
}

TEST(LinkBit, UnknownOperationIsAnInternalError)
{
    const int ops[] = {7, -1, 100};
    // Number 5 is valid, so the -1 and the message can only come from the operation code.
    for (int op : ops) {
        _LoLinkBit b = empty_map();
        testing::internal::CaptureStderr();
        EXPECT_EQ(llb_ope_link_bit(&b, 5, op), -1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, "llb_ope_link_bit: internal error. No = 5, ope = " + std::to_string(op) + ".\n");
        EXPECT_EQ(is_empty(b), true);
    }
}

TEST(LinkBit, FillWalkReturnsEachNumberThenMinusOne)
{
    _LoLinkBit b = empty_map();
    lo_linkBitSetNo(&b, 5);
    lo_linkBitSetNo(&b, 9);
    // The walk starts at 0 and passes each answer back in. As the search begins after that number,
    // 5 leads to 9 and not to 5 again.
    EXPECT_EQ(lo_linkBitGetFillNo(&b, 0), 5);
    EXPECT_EQ(lo_linkBitGetFillNo(&b, 5), 9);
    EXPECT_EQ(lo_linkBitGetFillNo(&b, 9), -1);
}

TEST(LinkBit, EmptySearchOnAFullMapGives10000)
{
    _LoLinkBit b = empty_map();
    for (int n = 1; n <= 9999; ++n)
        ASSERT_EQ(lo_linkBitSetNo(&b, n), n);
    // All numbers that may be set are taken, yet the last word still has free bits, and the first
    // of them belongs to 10000.
    EXPECT_EQ(lo_linkBitGetEmptyNo(&b, 0), 10000);
    const _LoLinkBit before = b;
    EXPECT_EQ(lo_linkBitSetEmptyNo(&b, 0), -1);
    EXPECT_EQ(std::memcmp(&b, &before, sizeof(b)), 0);
    EXPECT_EQ(lo_linkBitGetEmptyNo(&b, 9999), -1) << "start 10000 is outside the numbers";
}

// Searches beyond 9999 answer the numbers 10000 .. 10016 that the map has
// room for; the operations that change the map refuse them.
TEST(LinkBit, SearchesReach10000To10016)
{
    for (int n = 10000; n <= 10016; ++n) {
        SCOPED_TRACE(n);
        _LoLinkBit fill = empty_map();
        raw_set(fill, n);
        // 9998 is the highest argument that still works, as the search then starts at 9999. That
        // number is clear here, so the search runs on to n.
        EXPECT_EQ(lo_linkBitGetFillNo(&fill, 9998), n);
        EXPECT_EQ(lo_linkBitClearFillNo(&fill, 9998), -1);
        EXPECT_TRUE(raw(fill, n));
        _LoLinkBit full = empty_map();
        for (int k = 1; k < n; ++k)
            raw_set(full, k);
        EXPECT_EQ(lo_linkBitGetEmptyNo(&full, 0), n);
        EXPECT_EQ(lo_linkBitSetEmptyNo(&full, 0), -1);
        EXPECT_FALSE(raw(full, n));
    }
    _LoLinkBit all;
    std::memset(&all, 0xFF, sizeof(all));
    EXPECT_EQ(lo_linkBitGetEmptyNo(&all, 0), -1);
    // 9999 is set too and is the first number looked at.
    EXPECT_EQ(lo_linkBitGetFillNo(&all, 9998), 9999);
    _LoLinkBit none = empty_map();
    EXPECT_EQ(lo_linkBitGetFillNo(&none, 0), -1);
    EXPECT_EQ(lo_linkBitClearFillNo(&none, 0), -1);
}

TEST(LinkBit, SearchesSkipWholeWords)
{
    _LoLinkBit b = empty_map();
    // 288 is 9 * 32, so words 0 to 8 are full and 289 is bit 0 of word 9. The search from 100
    // enters in the middle of word 3 and must reach the same answer.
    for (int n = 1; n <= 288; ++n)
        lo_linkBitSetNo(&b, n);
    EXPECT_EQ(lo_linkBitGetEmptyNo(&b, 0), 289);
    EXPECT_EQ(lo_linkBitGetEmptyNo(&b, 100), 289);
    EXPECT_EQ(lo_linkBitSetEmptyNo(&b, 0), 289);
    EXPECT_EQ(lo_linkBitGetEmptyNo(&b, 0), 290);
    _LoLinkBit sparse = empty_map();
    lo_linkBitSetNo(&sparse, 5000);
    EXPECT_EQ(lo_linkBitGetFillNo(&sparse, 0), 5000);
    EXPECT_EQ(lo_linkBitGetFillNo(&sparse, 4999), 5000);
    EXPECT_EQ(lo_linkBitClearFillNo(&sparse, 0), 5000);
    EXPECT_EQ(lo_linkBitGetFillNo(&sparse, 0), -1);
}

TEST(LinkBit, PrintShowsTheWordsEightToALine)
{
    _LoLinkBit b = empty_map();
    lo_linkBitSetNo(&b, 1);
    lo_linkBitSetNo(&b, 9999);
    testing::internal::CaptureStderr();
    llb_print_link_bit(&b);
    const std::string out = testing::internal::GetCapturedStderr();
    std::string want = std::string(30, '-').append("\n");
    for (int w = 0; w < LO_LINK_BIT_WORDS; ++w) {
        char word[16];
        std::snprintf(word, sizeof(word), "%08x ", w == 0 ? 1u : w == 312 ? 0x4000u : 0u);
        want += word;
        // Word 312 is the first on its line (312 % 8 is 0), so the newline after the loop ends
        // that short line.
        if (w % 8 == 7)
            want += "\n";
    }
    want += "\n";
    EXPECT_EQ(out, want);
}

} // namespace
