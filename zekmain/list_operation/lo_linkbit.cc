// Link bitmaps: one bit per register link number 1-9999. Number n is bit
// (n - 1) % 32 of word (n - 1) / 32; the 313 words leave room up to 10016,
// which the searches may answer and callers reject.
#include <cstdio>
#include <cstring>

#include "zekmain/list_operation/lo.h"

namespace {

constexpr int LLB_NO_MIN = 1;
constexpr int LLB_NO_MAX = 9999;
constexpr int LLB_BITS = LO_LINK_BIT_WORDS * 32; // 10016

bool bit_of(const _LoLinkBit *bits, int index) { return ((static_cast<uint32_t>(bits->bits[index / 32]) >> (index % 32)) & 1u) != 0; }

void set_bit(_LoLinkBit *bits, int index)
{
    bits->bits[index / 32] = static_cast<int32_t>(static_cast<uint32_t>(bits->bits[index / 32]) | (1u << (index % 32)));
}

void clear_bit(_LoLinkBit *bits, int index)
{
    bits->bits[index / 32] = static_cast<int32_t>(static_cast<uint32_t>(bits->bits[index / 32]) & ~(1u << (index % 32)));
}

// First number from `number` on whose bit equals `want`, whole words of
// the other value skipped; -1 when there is none up to the end of the map.
int search(const _LoLinkBit *bits, int number, bool want)
{
    const uint32_t skip = want ? 0u : 0xFFFFFFFFu;
    int index = number - 1;
    while (index < LLB_BITS) {
        const uint32_t word = static_cast<uint32_t>(bits->bits[index / 32]);
        if (index % 32 == 0 && word == skip) {
            index += 32;
            continue;
        }
        if (bit_of(bits, index) == want)
            return index + 1;
        ++index;
    }
    return -1;
}

// The first number from `number` on whose bit equals `want`, its bit then
// turned over; -1 when there is none within 1 .. 9999.
int flip_found(_LoLinkBit *bits, int number, bool want)
{
    const int found = search(bits, number, want);
    if (found < LLB_NO_MIN || found > LLB_NO_MAX)
        return -1;
    if (want)
        clear_bit(bits, found - 1);
    else
        set_bit(bits, found - 1);
    return found;
}

} // namespace

int llb_ope_link_bit(_LoLinkBit *bits, int number, int operation)
{
    if (bits == nullptr || number < LLB_NO_MIN || number > LLB_NO_MAX)
        return -1;
    const int index = number - 1;
    switch (operation) {
    case LLB_SET_NO:
        set_bit(bits, index);
        return number;
    case LLB_CLEAR_NO:
        clear_bit(bits, index);
        return number;
    case LLB_IS_SET_NO:
        return bit_of(bits, index) ? number : -1;
    case LLB_GET_EMPTY_NO:
        return search(bits, number, false);
    case LLB_SET_EMPTY_NO:
        return flip_found(bits, number, false);
    case LLB_GET_FILL_NO:
        return search(bits, number, true);
    case LLB_CLEAR_FILL_NO:
        return flip_found(bits, number, true);
    default:
        std::fprintf(stderr, "%s: internal error. No = %d, ope = %d.\n", "llb_ope_link_bit", number, operation);
        return -1;
    }
}

int lo_linkBitInitBit(_LoLinkBit *bits)
{
    if (bits == nullptr)
        return -1;
    std::memset(bits, 0, sizeof(*bits));
    return 0;
}

int lo_linkBitSetNo(_LoLinkBit *bits, int n) { return llb_ope_link_bit(bits, n, LLB_SET_NO); }
int lo_linkBitClearNo(_LoLinkBit *bits, int n) { return llb_ope_link_bit(bits, n, LLB_CLEAR_NO); }
int lo_linkBitIsSetNo(_LoLinkBit *bits, int n) { return llb_ope_link_bit(bits, n, LLB_IS_SET_NO); }
int lo_linkBitGetEmptyNo(_LoLinkBit *bits, int n) { return llb_ope_link_bit(bits, n + 1, LLB_GET_EMPTY_NO); }
int lo_linkBitSetEmptyNo(_LoLinkBit *bits, int n) { return llb_ope_link_bit(bits, n + 1, LLB_SET_EMPTY_NO); }
int lo_linkBitGetFillNo(_LoLinkBit *bits, int n) { return llb_ope_link_bit(bits, n + 1, LLB_GET_FILL_NO); }
int lo_linkBitClearFillNo(_LoLinkBit *bits, int n) { return llb_ope_link_bit(bits, n + 1, LLB_CLEAR_FILL_NO); }

void llb_print_link_bit(const _LoLinkBit *bits)
{
    if (bits == nullptr)
        return;
    std::fprintf(stderr, "------------------------------\n");
    for (int i = 0; i < LO_LINK_BIT_WORDS; ++i) {
        std::fprintf(stderr, "%08x ", static_cast<uint32_t>(bits->bits[i]));
        if (i % 8 == 7)
            std::fprintf(stderr, "\n");
    }
    std::fprintf(stderr, "\n");
}
