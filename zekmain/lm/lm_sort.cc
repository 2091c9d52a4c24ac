// Stepwise sorting of the EDL by edit number, by the timecode of a reel, by
// A-roll reel name (B mode) and by A-roll reel name and timecode (C mode).
// Edit number and B mode merge runs bottom-up, one pass per step; timecode
// and C mode insert ten keys per step into an ordered chain. The last step
// relinks the list's cells; no edit is copied or renumbered.
//
// When the spans of an insertion sort are such that "entirely after" orders
// them consistently (any two spans are equal in rank or one lies entirely
// after the other), the chain's final order is the stable sort of the keys
// by that comparison, with each keyless key behind the key that was last in
// the chain when it was inserted. The first step then sorts the keys once
// and the later steps only report progress; otherwise the chain is walked.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "zekmain/lm/lm_advclean_int.h"

namespace {

enum SortKind { kEditNo = 0, kTC = 1, kBmode = 2, kCmode = 3 };

constexpr uint32_t kKeySize[4] = {sizeof(lm_sort_editno), sizeof(lm_sort_tc), sizeof(lm_sort_bmode),
                                  sizeof(lm_sort_cmode)};
constexpr uint16_t kChainEnd = 0xFFFF;
constexpr uint8_t kKeyless = 6;  // timecode type marking a key without a block of the reel
// sortTail between the steps of an insertion sort whose final order is
// already in pSortIndexDst (no key number reaches it: n < 10000).
constexpr uint16_t kOrderReady = 0xFFFF;

// Comparison answers of the chain walk.
constexpr int kLater = 6, kStop = 9, kKeylessChain = 10, kKeylessNew = 11;

uint8_t *key_at(const lm_sort_info *info, int kind, uint32_t key) {
    return static_cast<uint8_t *>(info->pSortBuff) + static_cast<size_t>(key) * kKeySize[kind];
}

uint32_t key_cell(const lm_sort_info *info, int kind, uint16_t key) {
    return lm_rd<uint32_t>(key_at(info, kind, key));
}
uint32_t cell_editno(const lm_sort_info *info, uint16_t key) { return key_cell(info, kEditNo, key); }
uint32_t cell_tc(const lm_sort_info *info, uint16_t key) { return key_cell(info, kTC, key); }
uint32_t cell_bmode(const lm_sort_info *info, uint16_t key) { return key_cell(info, kBmode, key); }
uint32_t cell_cmode(const lm_sort_info *info, uint16_t key) { return key_cell(info, kCmode, key); }
constexpr lm_sort_key_cell_fn kKeyCell[4] = {cell_editno, cell_tc, cell_bmode, cell_cmode};

const char *reel_at(lm_edit_data *pEDL, uint32_t offset) { return reinterpret_cast<const char *>(pEDL) + offset; }

int init_common(lm_edit_data *pEDL, lm_sort_info *info, int kind) {
    if (pEDL == nullptr || info == nullptr) return -1;
    const uint32_t n = lm_info(pEDL)->listLen;
    if (n == 0 || n >= LM_EDITNO_LAST) return -1;
    uint16_t first = 0;
    if (lm_getValidEditNum(pEDL, &first) != 0) return -1;
    info->finishSteps = 0;
    info->sortTail = 0;
    info->sortListLen = static_cast<uint16_t>(n);
    info->totalSteps = kind == kEditNo || kind == kBmode ? lm_sort_merge_getTotalSteps(n) : lm_sort_insert_getTotalSteps(n);
    info->curEditNum = first;
    info->buffSize = n * (kKeySize[kind] + 2 * sizeof(uint16_t));
    info->pSortBuff = nullptr;
    info->pSortIndexSrc = nullptr;
    info->pSortIndexDst = nullptr;
    return 0;
}

// The A-roll block of the edit in storage order, with a reel name of 1 to 6
// characters.
int aroll_of(lm_edit_data *pEDL, uint32_t cell, uint32_t *blkCell, uint8_t *slot) {
    uint32_t c = cell;
    uint8_t s = 0, x = 0;
    if (lm_searchBlock(pEDL, LM_BLK_AROLL, &c, &s, &x) != 0) return -1;
    const lm_aroll a = lm_rd<lm_aroll>(pEDL[c].block[s]);
    const uint32_t len = lm_adv_reelLen(a.t.reelName);
    if (len == 0 || len > 6) return -1;
    *blkCell = c;
    *slot = s;
    return 0;
}

// In and out of a block, swapped when out lies before in.
int adjusted(lm_edit_data *pEDL, uint32_t mainCell, uint32_t cell, uint8_t slot, TCPOS *in, TCPOS *out) {
    if (lm_TIMECODE_adjust(in, out, pEDL, mainCell, cell, slot) == 0) return -1;
    // A type above 4 is no timecode (and type 6 would read as keyless).
    if (in->tctype > TC_TYPE_MAX || out->tctype > TC_TYPE_MAX) return -1;
    if (lm_TcCmpPosPos(out, in) == 4) {
        const TCPOS t = *in;
        *in = *out;
        *out = t;
    }
    return 0;
}

int build_key(lm_edit_data *pEDL, lm_sort_info *info, int kind, uint16_t key, uint32_t cell, const char *reel) {
    uint8_t *p = key_at(info, kind, key);
    switch (kind) {
    case kEditNo: {
        lm_sort_editno k{};
        if (lm_sort_getKeyEditNo(pEDL, cell, &k) != 0) return -1;
        lm_wr(p, k);
        return 0;
    }
    case kBmode: {
        lm_sort_bmode k{};
        if (lm_sort_getKeyBmode(pEDL, cell, &k) != 0) return -1;
        lm_wr(p, k);
        return 0;
    }
    case kCmode: {
        lm_sort_cmode k{};
        if (lm_sort_getKeyCmode(pEDL, cell, &k) != 0) return -1;
        lm_wr(p, k);
        return 0;
    }
    default: {
        lm_sort_tc k{};
        if (lm_sort_getKeyTC(pEDL, cell, reel, &k) != 0) return -1;
        lm_wr(p, k);
        return 0;
    }
    }
}

// First step: the index arrays are placed after the keys and every key is
// built, in list order from the head. Nothing in the list changes.
int first_step(lm_edit_data *pEDL, lm_sort_info *info, int kind, const char *reel) {
    const uint32_t n = info->sortListLen;
    if (n == 0 || n != lm_info(pEDL)->listLen) return -1;
    uint8_t *base = static_cast<uint8_t *>(info->pSortBuff);
    info->pSortIndexSrc = reinterpret_cast<uint16_t *>(base + static_cast<size_t>(n) * kKeySize[kind]);
    info->pSortIndexDst = info->pSortIndexSrc + n;
    uint32_t c = lm_info(pEDL)->listHead;
    for (uint32_t i = 0; i < n; i++) {
        if (!lm_cellOk(pEDL, c)) return -1;
        if (build_key(pEDL, info, kind, static_cast<uint16_t>(i), c, reel) != 0) {
            std::fprintf(stderr, "[lm_sort] no key for the edit in cell %u\n", c);
            return -1;
        }
        info->pSortIndexSrc[i] = static_cast<uint16_t>(i);
        c = pEDL[c].nextEDIT;
    }
    return 0;
}

// 9 when the left key goes first, 6 otherwise.
int merge_cmp(lm_edit_data *pEDL, const lm_sort_info *info, int kind, uint16_t left, uint16_t right) {
    if (kind == kEditNo) {
        const lm_sort_editno l = lm_rd<lm_sort_editno>(key_at(info, kind, left));
        const lm_sort_editno r = lm_rd<lm_sort_editno>(key_at(info, kind, right));
        return r.editNum < l.editNum ? kLater : kStop;
    }
    const lm_sort_bmode l = lm_rd<lm_sort_bmode>(key_at(info, kind, left));
    const lm_sort_bmode r = lm_rd<lm_sort_bmode>(key_at(info, kind, right));
    return std::strncmp(reel_at(pEDL, l.reelName), reel_at(pEDL, r.reelName), 8) <= 0 ? kStop : kLater;
}

// A chain key against the new key.
int chain_cmp(lm_edit_data *pEDL, const lm_sort_info *info, int kind, uint16_t chainKey, uint16_t newKey) {
    if (kind == kTC) {
        const lm_sort_tc c = lm_rd<lm_sort_tc>(key_at(info, kind, chainKey));
        const lm_sort_tc k = lm_rd<lm_sort_tc>(key_at(info, kind, newKey));
        if (k.inpoint.tctype == kKeyless) return kKeylessNew;
        if (c.inpoint.tctype == kKeyless) return kKeylessChain;
        return lm_TcCmpPosPos(&c.inpoint, &k.outpoint) == 3 ? kLater : kStop;
    }
    const lm_sort_cmode c = lm_rd<lm_sort_cmode>(key_at(info, kind, chainKey));
    const lm_sort_cmode k = lm_rd<lm_sort_cmode>(key_at(info, kind, newKey));
    const int names = std::strncmp(reel_at(pEDL, c.reelName), reel_at(pEDL, k.reelName), 8);
    if (names > 0) return kLater;
    if (names < 0) return kStop;
    return lm_TcCmpPosPos(&c.inpoint, &k.outpoint) == 3 ? kLater : kStop;
}


// An insertion key as the sort by rank reads it: the reel name as a number
// that orders like the name's bytes, the span on one timecode type.
struct RankKey {
    uint64_t reel;
    TCPOS in, out;
    uint16_t key;
    bool keyless;
};

uint64_t reel_rank(const char *name) {
    uint64_t v = 0;
    bool ended = false;
    for (int i = 0; i < 8; i++) {
        const uint8_t b = ended ? 0 : static_cast<uint8_t>(name[i]);
        if (b == 0) ended = true;
        v = v << 8 | b;
    }
    return v;
}

// Whether "entirely after" ranks the keys of one reel, begin..end sorted by
// in point: one timecode type and a spread below half a day (so that every
// timecode comparison is a plain one), every span longer than zero, and a
// span that starts at or after the end of another starting at or after the
// end of every span that starts before it.
bool ranks_spans(const std::vector<RankKey> &k, size_t begin, size_t end) {
    const uint8_t type = k[begin].in.tctype;
    size_t lo = begin, hi = begin;  // keys holding the least in and the greatest out
    for (size_t i = begin; i < end; i++) {
        if (k[i].in.tctype != type || k[i].out.tctype != type) return false;
        if (k[i].out.tcfield <= k[i].in.tcfield) return false;
        if (k[i].in.tcfield < k[lo].in.tcfield) lo = i;
        if (k[i].out.tcfield > k[hi].out.tcfield) hi = i;
    }
    if (lm_TcCmpPosPos(&k[hi].out, &k[lo].in) != 3) return false;
    int32_t minOut = k[begin].out.tcfield, maxOut = k[begin].out.tcfield;
    for (size_t i = begin + 1; i < end; i++) {
        const int32_t in = k[i].in.tcfield, out = k[i].out.tcfield;
        if (in < minOut) {
            // Overlaps every span of the current rank.
            minOut = std::min(minOut, out);
            maxOut = std::max(maxOut, out);
        } else {
            if (in < maxOut) return false;  // after one span of the rank, not after another
            minOut = maxOut = out;
        }
    }
    return true;
}

// The final order of an insertion sort into pSortIndexDst by sorting the keys
// once; false (nothing written) when the spans do not rank.
bool order_by_rank(lm_edit_data *pEDL, lm_sort_info *info, int kind) {
    const uint32_t n = info->sortListLen;
    std::vector<RankKey> keys;
    keys.reserve(n);
    for (uint32_t i = 0; i < n; i++) {
        RankKey r{};
        r.key = static_cast<uint16_t>(i);
        if (kind == kTC) {
            const lm_sort_tc k = lm_rd<lm_sort_tc>(key_at(info, kind, i));
            r.keyless = k.inpoint.tctype == kKeyless;
            r.in = k.inpoint;
            r.out = k.outpoint;
        } else {
            const lm_sort_cmode k = lm_rd<lm_sort_cmode>(key_at(info, kind, i));
            r.reel = reel_rank(reel_at(pEDL, k.reelName));
            r.in = k.inpoint;
            r.out = k.outpoint;
        }
        keys.push_back(r);
    }
    std::vector<RankKey> spans;
    for (const RankKey &r : keys)
        if (!r.keyless) spans.push_back(r);
    std::vector<RankKey> byIn = spans;
    std::sort(byIn.begin(), byIn.end(), [](const RankKey &a, const RankKey &b) {
        return a.reel != b.reel ? a.reel < b.reel : a.in.tcfield < b.in.tcfield;
    });
    for (size_t b = 0; b < byIn.size();) {
        size_t e = b + 1;
        while (e < byIn.size() && byIn[e].reel == byIn[b].reel) e++;
        if (!ranks_spans(byIn, b, e)) return false;
        b = e;
    }
    // The chain's comparison: a key goes before another that lies entirely
    // after it (by reel first in C mode).
    std::stable_sort(spans.begin(), spans.end(), [](const RankKey &a, const RankKey &b) {
        if (a.reel != b.reel) return a.reel < b.reel;
        return b.in.tcfield >= a.out.tcfield;
    });
    // A keyless key follows the key that was last in the chain when it was
    // inserted: the latest-ranked of the keys before it in list order.
    std::vector<uint32_t> place(n, 0);  // rank position + 1 of each key with a span
    for (size_t p = 0; p < spans.size(); p++) place[spans[p].key] = static_cast<uint32_t>(p + 1);
    std::vector<std::vector<uint16_t>> behind(spans.size() + 1);
    uint32_t last = 0;
    for (uint32_t i = 0; i < n; i++) {
        if (keys[i].keyless)
            behind[last].push_back(static_cast<uint16_t>(i));
        else
            last = std::max(last, place[i]);
    }
    uint32_t o = 0;
    for (uint16_t k : behind[0]) info->pSortIndexDst[o++] = k;
    for (size_t p = 0; p < spans.size(); p++) {
        info->pSortIndexDst[o++] = spans[p].key;
        for (uint16_t k : behind[p + 1]) info->pSortIndexDst[o++] = k;
    }
    return o == n;
}

uint16_t edit_number_of(lm_edit_data *pEDL, const lm_sort_info *info, int kind, uint16_t key) {
    uint16_t no = 0;
    lm_getEditNo(pEDL, key_cell(info, kind, key), &no);
    return no;
}



int step_merge(lm_edit_data *pEDL, lm_sort_info *info, int kind) {
    if (pEDL == nullptr || info == nullptr || info->pSortBuff == nullptr) return -1;
    if (info->finishSteps >= info->totalSteps) return 0;
    if (info->finishSteps == 0 && first_step(pEDL, info, kind, nullptr) != 0) return -1;

    if (lm_sort_mergInStep(pEDL, info, kind) != 0) return -1;
    const uint32_t n = info->sortListLen;
    info->curEditNum = edit_number_of(pEDL, info, kind, info->pSortIndexDst[n / 2]);
    info->finishSteps++;
    if (info->finishSteps >= info->totalSteps) return lm_sort_sortEDL(pEDL, info, kKeyCell[kind]);
    uint16_t *t = info->pSortIndexSrc;
    info->pSortIndexSrc = info->pSortIndexDst;
    info->pSortIndexDst = t;
    return 0;
}

int step_insert(lm_edit_data *pEDL, lm_sort_info *info, int kind, const char *reel) {
    if (pEDL == nullptr || info == nullptr || info->pSortBuff == nullptr) return -1;
    if (info->finishSteps >= info->totalSteps) return 0;
    const uint32_t n = info->sortListLen;
    if (info->finishSteps == 0) {
        if (first_step(pEDL, info, kind, reel) != 0) return -1;
        info->sortTail = 0;
        info->pSortIndexSrc[0] = kChainEnd;
        if (order_by_rank(pEDL, info, kind)) info->sortTail = kOrderReady;
    }
    const uint32_t from = 10u * info->finishSteps;
    const uint32_t to = from + 10 < n ? from + 10 : n;
    const bool ready = info->sortTail == kOrderReady;
    uint16_t last = 0;
    for (uint32_t k = from; k < to; k++) {
        last = static_cast<uint16_t>(k);
        if (k == 0 || ready) continue;  // key 0 starts the chain on its own
        if (lm_sort_insert(pEDL, info, kind, static_cast<uint16_t>(k), k) != 0) return -1;
    }
    info->curEditNum = edit_number_of(pEDL, info, kind, last);
    info->finishSteps++;
    if (info->finishSteps < info->totalSteps) return 0;
    if (ready) {
        // The first key of the chain, as the walk would have left it.
        info->sortTail = info->pSortIndexDst[n - 1];
        return lm_sort_sortEDL(pEDL, info, kKeyCell[kind]);
    }
    // The chain runs from the latest key to the earliest: written back to
    // front it gives the final order.
    uint16_t key = info->sortTail;
    for (uint32_t i = n; i-- > 0;) {
        if (key >= n) return -1;
        info->pSortIndexDst[i] = key;
        key = info->pSortIndexSrc[key];
    }
    return lm_sort_sortEDL(pEDL, info, kKeyCell[kind]);
}

}  // namespace

// ------------------------------------------------------------------ keys

int lm_sort_getKeyEditNo(lm_edit_data *pEDL, uint32_t cell, lm_sort_editno *key) {
    lm_basis b;
    if (lm_adv_basis(pEDL, cell, &b) != 0) return -1;
    if (b.editNumber < LM_EDITNO_MIN || b.editNumber > LM_EDITNO_MAX) return -1;
    key->offset = cell;
    key->editNum = b.editNumber;
    key->rsv = 0;
    return 0;
}

int lm_sort_getKeyBmode(lm_edit_data *pEDL, uint32_t cell, lm_sort_bmode *key) {
    uint32_t c;
    uint8_t s;
    if (aroll_of(pEDL, cell, &c, &s) != 0) return -1;
    key->offset = cell;
    key->reelName = static_cast<uint32_t>(pEDL[c].block[s] + offsetof(lm_aroll, t) + offsetof(lm_src_tail, reelName) -
                                          reinterpret_cast<uint8_t *>(pEDL));
    return 0;
}

int lm_sort_getKeyCmode(lm_edit_data *pEDL, uint32_t cell, lm_sort_cmode *key) {
    uint32_t c;
    uint8_t s;
    if (aroll_of(pEDL, cell, &c, &s) != 0) return -1;
    TCPOS in, out;
    if (adjusted(pEDL, cell, c, s, &in, &out) != 0) return -1;
    key->offset = cell;
    key->reelName = static_cast<uint32_t>(pEDL[c].block[s] + offsetof(lm_aroll, t) + offsetof(lm_src_tail, reelName) -
                                          reinterpret_cast<uint8_t *>(pEDL));
    key->inpoint = in;
    key->outpoint = out;
    return 0;
}

int lm_sort_BLOCK_getKeyTC(lm_edit_data *pEDL, uint32_t mainCell, uint32_t cell, uint8_t slot, const char *reelName,
                           lm_sort_tc *key) {
    const uint16_t code = pEDL[cell].blockType[slot];
    const uint8_t *p = pEDL[cell].block[slot];
    const char *name = nullptr;
    if (code == LM_BLK_BASIS)
        name = reinterpret_cast<const char *>(p + offsetof(lm_basis, reelName));
    else if (code == LM_BLK_AROLL || code == LM_BLK_BROLL || code == LM_BLK_AUDIO ||
             (code >= LM_BLK_CROLL && code < LM_BLK_CROLL + LM_CROLL_MAX))
        name = reinterpret_cast<const char *>(p + 32 + offsetof(lm_src_tail, reelName));
    if (name == nullptr) return 1;
    char n8[9] = {};
    std::memcpy(n8, name, 8);
    if (std::strcmp(n8, reelName) != 0) return 1;
    TCPOS in, out;
    if (adjusted(pEDL, mainCell, cell, slot, &in, &out) != 0) return -1;
    key->inpoint = in;
    key->outpoint = out;
    return 0;
}

int lm_sort_getKeyTC(lm_edit_data *pEDL, uint32_t cell, const char *reelName, lm_sort_tc *key) {
    if (!lm_cellOk(pEDL, cell) || reelName == nullptr) return -1;
    key->offset = cell;
    const int32_t cells = lm_chainCells(pEDL, cell);
    if (cells < 0) return -1;
    uint32_t c = cell;
    for (int32_t k = 0; k < cells; k++) {
        for (uint8_t s = 0; s < LM_CELL_SLOTS; s++) {
            const int r = lm_sort_BLOCK_getKeyTC(pEDL, cell, c, s, reelName, key);
            if (r <= 0) return r;
        }
        c = k == 0 ? pEDL[c].extraEDIT : pEDL[c].nextEDIT;
    }
    key->inpoint = TCPOS{};
    key->inpoint.tcfield = -1;
    key->inpoint.tctype = kKeyless;
    key->outpoint = key->inpoint;
    return 0;
}

// ------------------------------------------------------- merge and insert

int lm_sort_merg(lm_edit_data *pEDL, lm_sort_info *info, int kind, uint32_t left, uint32_t mid, uint32_t right) {
    const uint16_t *src = info->pSortIndexSrc;
    uint16_t *dst = info->pSortIndexDst;
    uint32_t i = left, j = mid, o = left;
    while (i < mid && j < right) {
        if (merge_cmp(pEDL, info, kind, src[i], src[j]) == kStop)
            dst[o++] = src[i++];
        else
            dst[o++] = src[j++];
    }
    while (i < mid) dst[o++] = src[i++];
    while (j < right) dst[o++] = src[j++];
    return 0;
}

int lm_sort_mergInStep(lm_edit_data *pEDL, lm_sort_info *info, int kind) {
    const uint32_t n = info->sortListLen;
    const uint32_t w = 1u << info->finishSteps;
    uint32_t left = 0;
    for (; left + w < n; left += 2 * w) {
        const uint32_t right = left + 2 * w < n ? left + 2 * w : n;
        if (lm_sort_merg(pEDL, info, kind, left, left + w, right) != 0) return -1;
    }
    // A last run without partner is copied unchanged.
    for (uint32_t i = left; i < n; i++) info->pSortIndexDst[i] = info->pSortIndexSrc[i];
    return 0;
}

int lm_sort_insert(lm_edit_data *pEDL, lm_sort_info *info, int kind, uint16_t key, uint32_t chainLen) {
    uint16_t *next = info->pSortIndexSrc;
    const uint32_t n = info->sortListLen;
    uint16_t remembered = kChainEnd;
    uint16_t c = info->sortTail;
    for (uint32_t walked = 0; walked < chainLen && c != kChainEnd; walked++) {
        if (c >= n) return -1;
        const int r = chain_cmp(pEDL, info, kind, c, key);
        if (r == kLater)
            remembered = c;
        else if (r != kKeylessChain)
            break;
        c = next[c];
    }
    if (remembered == kChainEnd) {
        next[key] = info->sortTail;
        info->sortTail = key;
    } else {
        next[key] = next[remembered];
        next[remembered] = key;
    }
    return 0;
}

// -------------------------------------------------------------- public

uint16_t lm_sort_merge_getTotalSteps(uint32_t n) {
    uint16_t k = 1;
    while ((1u << k) < n && k < 31) k++;
    return k;
}

uint16_t lm_sort_insert_getTotalSteps(uint32_t n) { return static_cast<uint16_t>((n + 9) / 10); }

int lm_sort_sortEDL(lm_edit_data *pEDL, lm_sort_info *info, lm_sort_key_cell_fn keyCell) {
    if (pEDL == nullptr || info == nullptr || keyCell == nullptr || info->pSortIndexDst == nullptr) return -1;
    lm_list_info *h = lm_info(pEDL);
    const uint32_t savedPos = h->curPos;
    uint32_t prev = 0;
    for (uint32_t i = 0; i < info->sortListLen; i++) {
        const uint32_t c = keyCell(info, info->pSortIndexDst[i]);
        if (!lm_cellOk(pEDL, c)) return -1;
        if (lm_remove(pEDL, c, c, 1) != 0 || lm_insAfter(pEDL, prev, c, c, 1) != 0) return -1;
        prev = c;
    }
    h->curPos = savedPos;
    return 0;
}

int lm_initSortEDLByEditNo(lm_edit_data *pEDL, lm_sort_info *info) { return init_common(pEDL, info, kEditNo); }
int lm_initSortEDLByBmode(lm_edit_data *pEDL, lm_sort_info *info) { return init_common(pEDL, info, kBmode); }
int lm_initSortEDLByCmode(lm_edit_data *pEDL, lm_sort_info *info) { return init_common(pEDL, info, kCmode); }

int lm_initSortEDLByTC(lm_edit_data *pEDL, lm_sort_info *info, const char *reelName) {
    if (reelName == nullptr) return -1;
    const uint32_t len = static_cast<uint32_t>(strnlen(reelName, 8));
    if (len == 0 || len > 6) return -1;
    return init_common(pEDL, info, kTC);
}

int lm_stepSortEDLByEditNo(lm_edit_data *pEDL, lm_sort_info *info) { return step_merge(pEDL, info, kEditNo); }
int lm_stepSortEDLByBmode(lm_edit_data *pEDL, lm_sort_info *info) { return step_merge(pEDL, info, kBmode); }
int lm_stepSortEDLByCmode(lm_edit_data *pEDL, lm_sort_info *info) { return step_insert(pEDL, info, kCmode, nullptr); }

int lm_stepSortEDLByTC(lm_edit_data *pEDL, lm_sort_info *info, const char *reelName) {
    if (reelName == nullptr) return -1;
    const uint32_t len = static_cast<uint32_t>(strnlen(reelName, 8));
    if (len == 0 || len > 6) return -1;
    return step_insert(pEDL, info, kTC, reelName);
}
