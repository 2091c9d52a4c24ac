// Helpers of the clean-up, ripple, modification and append tests: cut edits
// on a recorder reel at given field counts, and in-place patches of stored
// blocks (a block added to a free slot, a field of a stored block changed).
#pragma once

#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/lm/lm_jobs.h"

namespace lm_b_kit {

using namespace lm_kit;

inline TCPOS at(int32_t f, uint8_t type = TC_TYPE_30ND) {
    TCPOS p;
    TcSetPosData(&p, f, type);
    return p;
}

// Stores a cut edit `number` recording [in, out) on recorder reel `reel`.
inline int put_cut(lm_edit_data *l, uint16_t number, int32_t in, int32_t out, const char *reel = "RL00") {
    auto dc = cut_dc(number, in, out - in);
    std::snprintf(dc->bkg.rec.reel, sizeof(dc->bkg.rec.reel), "%s", reel);
    return store(l, dc.get());
}

// Address of the edit's block of the type, null when absent.
inline uint8_t *blk(lm_edit_data *l, uint16_t no, uint16_t code) {
    const uint32_t c = cell_of(l, no);
    return c == 0 ? nullptr : lm_GetBlockInEdit(l, &l[c], code);
}

// Changes a stored block through a copy.
template <typename T, typename F>
inline void patch(lm_edit_data *l, uint16_t no, uint16_t code, F f) {
    uint8_t *p = blk(l, no, code);
    ASSERT_NE(p, nullptr) << "edit " << no << " block " << code;
    T v;
    std::memcpy(&v, p, sizeof(v));
    f(v);
    std::memcpy(p, &v, sizeof(v));
}

// Adds a block of the type to a free slot of the edit's main cell.
inline uint8_t *add_block(lm_edit_data *l, uint16_t no, uint16_t code) {
    const uint32_t c = cell_of(l, no);
    if (c == 0) return nullptr;
    for (uint32_t s = LM_CELL_SLOTS; s-- > 0;) {
        if (l[c].blockType[s] == 0) {
            l[c].blockType[s] = code;
            std::memset(l[c].block[s], 0, LM_BLOCK_SIZE);
            return l[c].block[s];
        }
    }
    return nullptr;
}

inline lm_basis bas(lm_edit_data *l, uint16_t no) { return basis(l, cell_of(l, no)); }
inline lm_aroll aroll(lm_edit_data *l, uint16_t no) { return block<lm_aroll>(l, cell_of(l, no), LM_BLK_AROLL); }
inline lm_broll broll(lm_edit_data *l, uint16_t no) { return block<lm_broll>(l, cell_of(l, no), LM_BLK_BROLL); }

inline void set_rmark(lm_edit_data *l, uint16_t no) {
    patch<lm_basis>(l, no, LM_BLK_BASIS, [](lm_basis &b) { b.bitArray |= LM_BIT_RECORDED; });
}

}  // namespace lm_b_kit
