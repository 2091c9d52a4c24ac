// Helpers shared by the clean-ups, the ripple and list modifications and the
// append and pull-up jobs: finding edits by number from a cell, reading and
// writing blocks by type, and timecode arithmetic on field counts.
#pragma once

#include <cstdint>
#include <cstring>

#include "zekmain/lm/lm_int.h"
#include "zekmain/lm/lm_jobs.h"

// Main cell of edit `no`, searched from the cell `from` on in list order;
// its position relative to `from` in *pos. 0 found, -1 not found.
inline int lmc_find(lm_edit_data *l, uint16_t no, uint32_t from, uint32_t *cell, int32_t *pos = nullptr) {
    if (l == nullptr || cell == nullptr || lm_info(l)->listLen == 0 || !lm_cellOk(l, from)) return -1;
    uint32_t c = from;
    int32_t p = 0;
    if (lm_searchByEditNo(l, no, &c, &p) != 0) return -1;
    *cell = c;
    if (pos != nullptr) *pos = p;
    return 0;
}

// Address of the edit's first block of the type; null when it has none.
inline uint8_t *lmc_block(lm_edit_data *l, uint32_t main, uint16_t code) {
    uint32_t c;
    uint8_t s;
    if (lm_findBlock(l, main, code, &c, &s) != 0) return nullptr;
    return l[c].block[s];
}

inline TCPOS lmc_pos(int32_t f, uint8_t t) {
    TCPOS p;
    TcSetPosData(&p, f, t);
    return p;
}

// a at or after b on the 24-hour wheel.
inline bool lmc_ge(int32_t a, int32_t b, uint8_t t) {
    const TCPOS pa = lmc_pos(a, t), pb = lmc_pos(b, t);
    return lm_TcCmpPosPos(&pa, &pb) == 3;
}
inline bool lmc_lt(int32_t a, int32_t b, uint8_t t) { return !lmc_ge(a, b, t); }

// pos + dur, normalised to the day of the type; false on a timecode failure.
inline bool lmc_add(int32_t *out, int32_t pos, uint8_t type, int32_t dur) {
    TCPOS p, r;
    TCDUR d;
    TcSetPosData(&p, pos, type);
    TcSetDurData(&d, dur, type);
    if (TcAddPosDur(&r, &p, &d) != 0) return false;
    *out = r.tcfield;
    return true;
}

// a - b as a signed duration within half a day; false on a failure.
inline bool lmc_sub(int32_t *out, int32_t a, int32_t b, uint8_t type) {
    TCPOS pa, pb;
    TCDUR d;
    TcSetPosData(&pa, a, type);
    TcSetPosData(&pb, b, type);
    if (TcSubPosPos(&d, &pa, &pb) < 0) return false;
    *out = d.tcfield;
    return true;
}

// A source amount moved by a roll that plays at a speed (per mille).
inline int32_t lmc_scaled(int32_t d, int8_t flag, int32_t speed) {
    return flag != 0 ? static_cast<int32_t>(static_cast<int64_t>(d) * speed / 1000) : d;
}

// Number of the edit at a cell; false when it has none.
inline bool lmc_number(lm_edit_data *l, uint32_t cell, uint16_t *no) {
    return lm_cellOk(l, cell) && lm_getEditNo(l, cell, no) == 0;
}
