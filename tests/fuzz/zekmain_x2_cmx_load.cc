// Fuzzes the stepwise loads of CMX lists: the input is written to a file and
// loaded one edit per step, assemble and replace, into a small list that
// already holds an edit.
// label: X2
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "zekmain/lm/lm_extraEdl.h"

namespace {

constexpr uint32_t kCells = 48;
constexpr int kSteps = 64;

lm_edit_data *fresh_list(std::vector<uint8_t> &buf) {
    buf.assign(static_cast<size_t>(kCells) * LM_CELL_SIZE, 0);
    lm_edit_data *l = lm_initEditList(buf.data(), buf.size());
    uint32_t c = 0;
    if (l == nullptr || lm_makeNode(l, 1, &c) != 0 || lm_insAfter(l, 0, c, c, 1) != 0) return l;
    l[c].blockType[0] = LM_BLK_BASIS;
    lm_basis b{};
    b.editNumber = 2;
    b.blockNumber = 1;
    b.tcType = 3;
    std::memcpy(b.reelName, "0990", 4);
    b.inpoint = 180000;
    b.outpoint = 180500;
    std::memcpy(l[c].block[0], &b, sizeof b);
    return l;
}

// The list's edits and free cells account for every cell.
void check(lm_edit_data *l) {
    const lm_list_info *h = reinterpret_cast<const lm_list_info *>(l);
    uint32_t used = 0, c = h->listHead;
    for (uint32_t k = 0; c != 0 && k < h->listLen; k++, c = l[c].nextEDIT) used += lm_getCellNumOfEdit(l, &l[c]);
    if (used + h->freeLen != h->EDLsize - 1) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FILE *f = std::tmpfile();
    if (f == nullptr) return 0;
    if (size > 0 && std::fwrite(data, 1, size, f) != size) {
        std::fclose(f);
        return 0;
    }
    std::fflush(f);
    std::vector<uint8_t> buf;
    for (int mode = 0; mode < 2; mode++) {
        lm_edit_data *l = fresh_list(buf);
        if (l == nullptr) break;
        if (mode == 0) {
            LM_INFO_MNG_ASSEMBLE a{};
            if (lm_initAssembleLoad_CMX(l, f, &a, "0990") != 0) continue;
            for (int k = 0; k < kSteps && lm_stepAssembleLoad_CMX(l, &a) == LM_LOAD_MORE; k++) {
            }
        } else {
            LM_INFO_MNG_REPLACE r{};
            if (lm_initReplaceLoad_CMX(l, f, &r) != 0) continue;
            for (int k = 0; k < kSteps && lm_stepReplaceLoad_CMX(l, &r) == LM_LOAD_MORE; k++) {
            }
        }
        check(l);
    }
    std::fclose(f);
    return 0;
}
