// Helpers of the separation, join, maximize, sort and random job tests:
// insert edits on chosen channels, direct block edits and the integrity
// checks run after every step.
#pragma once

#include <set>
#include <string>

#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/lm/lm_jobs.h"

namespace lm_c_kit {

using namespace lm_kit;

// An insert cut on video (v) and audio channels (a_map bit k-1 = channel k),
// recorder reel `rreel`, recorder from `in` for `dur`, A roll P1 from `src`.
inline void make_ins(DC_DATA *dc, uint16_t no, uint32_t v, uint32_t amap, const char *rreel = "RL00",
                     int32_t in = kT0, int32_t dur = 10 * kSec, int32_t src = 1000) {
    make_cut(dc, no, in, dur);
    std::snprintf(dc->bkg.rec.reel, sizeof(dc->bkg.rec.reel), "%s", rreel);
    dc->bkg.aroll.time.in = src;
    dc->bkg.aroll.time.out = src + dur;
    dc->emd.type = 1;
    dc->emd.v_map = v;
    dc->emd.a_map = amap;
}

inline int store_ins(lm_edit_data *l, uint16_t no, uint32_t v, uint32_t amap, const char *rreel = "RL00",
                     int32_t in = kT0, int32_t dur = 10 * kSec, int32_t src = 1000) {
    static DC_DATA dc;
    make_ins(&dc, no, v, amap, rreel, in, dur, src);
    return store(l, &dc);
}

// Address of an edit's first block of a code (main cell, then extras).
inline uint8_t *blk(lm_edit_data *l, uint32_t cell, uint16_t code) {
    return lm_GetBlockInEdit(l, &l[cell], code);
}

// Puts a block of the code into the first free slot of the edit's main cell.
inline uint8_t *add_block(lm_edit_data *l, uint32_t cell, uint16_t code) {
    for (uint32_t s = 0; s < LM_CELL_SLOTS; s++) {
        if (l[cell].blockType[s] == 0) {
            l[cell].blockType[s] = code;
            std::memset(l[cell].block[s], 0, LM_BLOCK_SIZE);
            return l[cell].block[s];
        }
    }
    return nullptr;
}

template <typename T, typename F>
inline void patch(lm_edit_data *l, uint32_t cell, uint16_t code, F f) {
    uint8_t *p = blk(l, cell, code);
    ASSERT_NE(p, nullptr) << std::hex << code;
    T v;
    std::memcpy(&v, p, sizeof(v));
    f(v);
    std::memcpy(p, &v, sizeof(v));
}

// Writes a 32-bit value into an unaligned block field.
inline void put32(uint8_t *p, int32_t v) { std::memcpy(p, &v, sizeof(v)); }

inline uint32_t edit_mode(lm_edit_data *l, uint16_t no) { return basis(l, cell_of(l, no)).editMode; }

// The links of the list and that no edit number is used twice.
inline void sane(lm_edit_data *l) {
    check_links(l);
    std::set<uint16_t> seen;
    for (uint16_t n : numbers(l)) EXPECT_TRUE(seen.insert(n).second) << "edit number " << n << " twice";
}

}  // namespace lm_c_kit
