// What the EDL text loader fuzz targets share: a small list that already
// holds one edit, the fuzzed bytes as a file, and the check that a load
// left the list sound.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "zekmain/lm/lm_extraEdl.h"

namespace loadfuzz {

inline constexpr uint32_t kCells = 48;
inline constexpr int kSteps = 64;

// A list of kCells cells holding edit 2 on the recorder reel `reel`.
inline lm_edit_data *fresh_list(std::vector<uint8_t> &buf, const char *reel, uint8_t tcType, int32_t in, int32_t out)
{
    buf.assign(static_cast<size_t>(kCells) * LM_CELL_SIZE, 0);
    lm_edit_data *l = lm_initEditList(buf.data(), buf.size());
    uint32_t c = 0;
    if (l == nullptr || lm_makeNode(l, 1, &c) != 0 || lm_insAfter(l, 0, c, c, 1) != 0) return l;
    l[c].blockType[0] = LM_BLK_BASIS;
    lm_basis b{};
    b.editNumber = 2;
    b.blockNumber = 1;
    b.tcType = tcType;
    std::memcpy(b.reelName, reel, strnlen(reel, 7));
    b.inpoint = in;
    b.outpoint = out;
    std::memcpy(l[c].block[0], &b, sizeof b);
    return l;
}

// The fuzzed bytes as a file, or null.
inline FILE *file_of(const uint8_t *data, size_t size)
{
    FILE *f = std::tmpfile();
    if (f == nullptr) return nullptr;
    if (size > 0 && std::fwrite(data, 1, size, f) != size) {
        std::fclose(f);
        return nullptr;
    }
    std::fflush(f);
    return f;
}

// The list's edits and free cells account for every cell.
inline void check(lm_edit_data *l)
{
    const lm_list_info *h = reinterpret_cast<const lm_list_info *>(l);
    uint32_t used = 0, c = h->listHead;
    for (uint32_t k = 0; c != 0 && k < h->listLen; k++, c = l[c].nextEDIT) used += lm_getCellNumOfEdit(l, &l[c]);
    if (used + h->freeLen != h->EDLsize - 1) __builtin_trap();
}

}  // namespace loadfuzz
