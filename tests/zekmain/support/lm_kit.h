// Helpers of the EDL engine tests: lists in owned buffers, checked edits
// built field by field, the reel log of the sources, and a walk that checks
// every link of a list.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "zekmain/lm/lm.h"

namespace lm_kit {

inline constexpr int32_t kSec = 60;     // fields per second, 30-frame
inline constexpr int32_t kT0 = 2160000;  // 10:00:00:00

// A list in a buffer of its own.
struct List {
    std::vector<uint8_t> buf;
    lm_edit_data *l = nullptr;
    explicit List(uint32_t cells) : buf(static_cast<size_t>(cells) * LM_CELL_SIZE) {
        l = lm_initEditList(buf.data(), buf.size());
    }
    lm_list_info *h() const { return reinterpret_cast<lm_list_info *>(l); }
    operator lm_edit_data *() const { return l; }
};

// Reel names "RL00" .. "RL72", one for each logical id.
inline const uint8_t *reel_log() {
    static uint8_t log[LM_REELLOG_SIZE];
    static bool done = false;
    if (!done) {
        for (uint32_t id = 0; id < LOGID_MAX; id++) std::snprintf(reinterpret_cast<char *>(log + 7 * id), 7, "RL%02u", id);
        done = true;
    }
    return log;
}

inline std::unique_ptr<DC_DATA> new_dc() {
    auto dc = std::make_unique<DC_DATA>();
    lm_initDC(dc.get());
    return dc;
}

// A source slot present under its own id with the reel of that id.
inline void source(DC_SRC *s, uint8_t id, int32_t in, int32_t dur, uint8_t type = TC_TYPE_30ND) {
    s->id = id;
    std::snprintf(s->reel, sizeof(s->reel), "RL%02u", id);
    s->time.in = in;
    s->time.out = in + dur;
    s->time.dur = dur;
    s->time.tctype = type;
    s->time.dmc = 1000;
    s->time.set_map = 0x40003;
    s->tmpxpt.swer = 0xFFFF;
    s->tmpxpt.mixer = 0xFFFF;
    s->fmfile.dur = -1;
}

// Makes *dc a cut edit: recorder R from 10:00:00:00 for `dur`, A roll P1.
// Everything else is as new_dc() leaves it. For loops that build many edits
// in one record (an edit record is over 100 KB).
inline void make_cut(DC_DATA *dc, uint16_t number, int32_t in = kT0, int32_t dur = 10 * kSec,
                     uint8_t type = TC_TYPE_30ND) {
    *dc = DC_DATA{};
    lm_initDC(dc);
    dc->edt_num = number;
    dc->edt_sts = 3;
    dc->bkg.eff_typ = DM_EFF_CUT;
    source(&dc->bkg.rec, 0, in, dur, type);
    dc->bkg.rec.fmfile.dur = 0;
    source(&dc->bkg.aroll, 1, 1000, dur, type);
    dc->emd.type = 1;
    dc->emd.v_map = 1;
}

// A cut edit: recorder R from 10:00:00:00 for `dur`, A roll P1.
inline std::unique_ptr<DC_DATA> cut_dc(uint16_t number, int32_t in = kT0, int32_t dur = 10 * kSec,
                                       uint8_t type = TC_TYPE_30ND) {
    auto dc = std::make_unique<DC_DATA>();
    make_cut(dc.get(), number, in, dur, type);
    return dc;
}

// A mix from A (P1) to B (P2) starting `adur` into the edit.
inline std::unique_ptr<DC_DATA> mix_dc(uint16_t number, int32_t adur, int32_t rate, int32_t dur = 10 * kSec) {
    auto dc = cut_dc(number, kT0, dur);
    dc->bkg.eff_typ = DM_EFF_MIX;
    dc->bkg.tran.type = 1;
    dc->bkg.tran.rate = rate;
    dc->bkg.aroll.time.dur = adur;
    dc->bkg.aroll.time.out = dc->bkg.aroll.time.in + adur;
    source(&dc->bkg.broll, 2, 5000, dur - adur);
    return dc;
}

inline int store(lm_edit_data *l, DC_DATA *dc, uint16_t pos = LM_EDITNO_LAST) { return lm_storeEdit(l, dc, pos); }

// Main cell of an edit number, 0 when absent.
inline uint32_t cell_of(lm_edit_data *l, uint16_t no) {
    const lm_list_info *h = reinterpret_cast<lm_list_info *>(l);
    uint32_t c = h->listHead;
    int32_t pos = 0;
    if (h->listLen == 0 || lm_searchByEditNo(l, no, &c, &pos) != 0) return 0;
    return c;
}

inline lm_basis basis(lm_edit_data *l, uint32_t cell) {
    lm_basis b{};
    if (const uint8_t *p = lm_GetBlockInEdit(l, &l[cell], LM_BLK_BASIS)) std::memcpy(&b, p, sizeof(b));
    return b;
}
template <typename T>
inline T block(lm_edit_data *l, uint32_t cell, uint16_t code) {
    T v{};
    if (const uint8_t *p = lm_GetBlockInEdit(l, &l[cell], code)) std::memcpy(&v, p, sizeof(v));
    return v;
}

// Edit numbers in list order.
inline std::vector<uint16_t> numbers(lm_edit_data *l) {
    std::vector<uint16_t> v;
    const lm_list_info *h = reinterpret_cast<lm_list_info *>(l);
    uint32_t c = h->listHead;
    for (uint32_t k = 0; k < h->listLen && c != 0; k++) {
        uint16_t no = 0;
        lm_getEditNo(l, c, &no);
        v.push_back(no);
        c = l[c].nextEDIT;
    }
    return v;
}

// What a list holds: its header, the links of every cell and the payload of
// the cells of listed edits (free cells carry nothing). Written into v, whose
// storage is kept: a loop that takes the state at every step reuses it
// instead of allocating (and faulting in) a list-sized buffer each time.
inline void list_state(lm_edit_data *l, std::vector<uint8_t> &v) {
    const lm_list_info *h = reinterpret_cast<lm_list_info *>(l);
    v.assign(reinterpret_cast<const uint8_t *>(h), reinterpret_cast<const uint8_t *>(h) + sizeof(*h));
    for (uint32_t i = 1; i < h->EDLsize; i++) {
        const uint8_t *p = reinterpret_cast<const uint8_t *>(&l[i]);
        v.insert(v.end(), p, p + 12);
    }
    uint32_t c = h->listHead;
    for (uint32_t k = 0; k < h->listLen && c != 0 && c < h->EDLsize; k++) {
        uint32_t n = 0;
        for (uint32_t x = c; x != 0 && x < h->EDLsize && n < h->EDLsize; x = x == c ? l[x].extraEDIT : l[x].nextEDIT, n++) {
            const uint8_t *p = reinterpret_cast<const uint8_t *>(&l[x]);
            v.insert(v.end(), p + 12, p + LM_CELL_SIZE);
        }
        c = l[c].nextEDIT;
    }
}

inline std::vector<uint8_t> list_state(lm_edit_data *l) {
    std::vector<uint8_t> v;
    list_state(l, v);
    return v;
}

// Checks every link of the list: the edit list both ways, each extra chain,
// the free list both ways, and that every cell is used exactly once. Answers
// the cell count of each edit in list order.
inline std::vector<uint32_t> check_links(lm_edit_data *l) {
    const lm_list_info *h = reinterpret_cast<lm_list_info *>(l);
    const uint32_t size = h->EDLsize;
    std::vector<int> seen(size, 0);
    std::vector<uint32_t> cells;
    uint32_t prev = 0, c = h->listHead;
    for (uint32_t k = 0; k < h->listLen; k++) {
        EXPECT_TRUE(c > 0 && c < size) << "edit " << k;
        if (c == 0 || c >= size) return cells;
        EXPECT_EQ(l[c].preEDIT, prev) << "edit " << k;
        seen[c]++;
        uint32_t n = 1;
        uint32_t pe = 0;
        for (uint32_t x = l[c].extraEDIT; x != 0; x = l[x].nextEDIT) {
            EXPECT_LT(x, size);
            if (x >= size || n > size) return cells;
            EXPECT_EQ(l[x].preEDIT, pe);
            EXPECT_EQ(l[x].extraEDIT, 0u);
            seen[x]++;
            pe = x;
            n++;
        }
        cells.push_back(n);
        prev = c;
        c = l[c].nextEDIT;
    }
    EXPECT_EQ(c, 0u) << "the last edit links on";
    EXPECT_EQ(h->listTail, prev);
    prev = 0;
    c = h->freeHead;
    for (uint32_t k = 0; k < h->freeLen; k++) {
        EXPECT_TRUE(c > 0 && c < size) << "free " << k;
        if (c == 0 || c >= size) return cells;
        EXPECT_EQ(l[c].preEDIT, prev);
        EXPECT_EQ(l[c].extraEDIT, 0u);
        seen[c]++;
        prev = c;
        c = l[c].nextEDIT;
    }
    EXPECT_EQ(c, 0u) << "the free list runs on";
    EXPECT_EQ(h->freeTail, prev);
    for (uint32_t i = 1; i < size; i++) EXPECT_EQ(seen[i], 1) << "cell " << i;
    return cells;
}

}  // namespace lm_kit
