// Edit numbers of a list, kept beside it so that storing and loading edits
// need not walk the list for every number they check.
//
// A list's index counts the linked edits of each number and holds the main
// cell of a number used once. It is built from the list on the first lookup
// and dropped by every change of the list's links, its cells' blocks or its
// edit numbers; the two callers that look numbers up while adding edits
// (storing an edit, the load's assemble rule) put the index right again after
// their own change. The index ignores the order of the edits, so moving
// edits within the list leaves it valid.
//
// Lookups answer as the linear search from the list head would: a list with
// an edit that has no basis block or a broken link keeps no index, and a
// number used twice is searched for in the list. Builds without NDEBUG check
// every answer against that search.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "zekmain/lm/lm_int.h"

namespace {

constexpr int kSlots = 4;
constexpr size_t kNumbers = 0x10000;

struct NoIndex {
    lm_edit_data *list = nullptr;
    bool valid = false;
    bool broken = false;  // the list as last seen keeps no index
    uint64_t epoch = 0;   // changes whenever the slot is built again or reused
    uint64_t used = 0;    // last use, for reusing the slot used longest ago
    lm_list_info head{};  // the header the index was made for
    std::vector<uint16_t> count;
    std::vector<uint32_t> cell;
    std::vector<uint16_t> numbers;  // numbers with a count, for clearing
};

NoIndex g_slots[kSlots];
uint64_t g_clock = 0;
uint64_t g_epoch = 0;

bool same_head(const lm_list_info &a, const lm_list_info &b) {
    return a.listHead == b.listHead && a.listTail == b.listTail && a.listLen == b.listLen &&
           a.freeHead == b.freeHead && a.freeTail == b.freeTail && a.freeLen == b.freeLen && a.EDLsize == b.EDLsize;
}

NoIndex *slot_of(const lm_edit_data *pEDL) {
    for (NoIndex &s : g_slots)
        if (s.list == pEDL) return &s;
    return nullptr;
}

void clear(NoIndex &s) {
    for (uint16_t no : s.numbers) s.count[no] = 0;
    s.numbers.clear();
}

void note(NoIndex &s, uint16_t no, uint32_t cell) {
    if (s.count[no]++ == 0) s.numbers.push_back(no);
    s.cell[no] = cell;
}

// The list's edits counted from the head, as the linear search walks them.
void build(NoIndex &s, lm_edit_data *pEDL) {
    clear(s);
    s.epoch = ++g_epoch;
    s.head = *lm_info(pEDL);
    s.valid = false;
    s.broken = true;
    const uint32_t len = s.head.listLen;
    uint32_t c = s.head.listHead;
    for (uint32_t k = 0; k < len; k++) {
        uint16_t no;
        if (!lm_cellOk(pEDL, c) || lm_getEditNo(pEDL, c, &no) != 0) return;
        note(s, no, c);
        c = pEDL[c].nextEDIT;
        if (c == 0 && k + 1 < len) return;
    }
    s.valid = true;
    s.broken = false;
}

// The list's index, valid or broken; built now when the list changed.
NoIndex &index_of(lm_edit_data *pEDL) {
    NoIndex *s = slot_of(pEDL);
    if (s == nullptr) {
        s = &g_slots[0];
        for (NoIndex &t : g_slots)
            if (t.used < s->used) s = &t;
        s->list = pEDL;
        s->valid = false;
        s->broken = false;
        if (s->count.empty()) {
            s->count.assign(kNumbers, 0);
            s->cell.assign(kNumbers, 0);
        }
        clear(*s);
    }
    s->used = ++g_clock;
    const bool seen = s->valid || s->broken;
    if (!seen || !same_head(s->head, *lm_info(pEDL))) build(*s, pEDL);
    return *s;
}

int linear_find(lm_edit_data *pEDL, uint16_t editNo, uint32_t *cell) {
    if (lm_info(pEDL)->listLen == 0) return -1;
    uint32_t c = lm_info(pEDL)->listHead;
    int32_t pos = 0;
    if (lm_searchByEditNo(pEDL, editNo, &c, &pos) != 0) return -1;
    *cell = c;
    return 0;
}

}  // namespace

void lm_noIndexDrop(const lm_edit_data *pEDL) {
    if (NoIndex *s = slot_of(pEDL)) {
        s->valid = false;
        s->broken = false;
    }
}

int lm_findEditNo(lm_edit_data *pEDL, uint16_t editNo, uint32_t *cell, lm_noIndexMark *mark) {
    if (mark != nullptr) *mark = lm_noIndexMark{};
    if (pEDL == nullptr || cell == nullptr) return -1;
    NoIndex &s = index_of(pEDL);
    if (!s.valid || s.count[editNo] > 1) return linear_find(pEDL, editNo, cell);
    if (mark != nullptr) *mark = lm_noIndexMark{pEDL, s.epoch};
    const int r = s.count[editNo] == 1 ? 0 : -1;
#ifndef NDEBUG
    uint32_t want = 0;
    const int wr = linear_find(pEDL, editNo, &want);
    if (wr != r || (r == 0 && want != s.cell[editNo])) {
        std::fprintf(stderr, "[lm_findEditNo] index of the list %p answers %d (cell %u) for edit %u, the list %d (cell %u)\n",
                     static_cast<void *>(pEDL), r, r == 0 ? s.cell[editNo] : 0, editNo, wr, want);
        std::abort();
    }
#endif
    if (r == 0) *cell = s.cell[editNo];
    return r;
}

void lm_noIndexAdded(const lm_noIndexMark &mark, lm_edit_data *pEDL, uint32_t mainCell) {
    if (mark.list == nullptr || mark.list != pEDL) return;
    NoIndex *s = slot_of(pEDL);
    if (s == nullptr || s->epoch != mark.epoch) return;
    uint16_t no;
    if (!lm_cellOk(pEDL, mainCell) || lm_getEditNo(pEDL, mainCell, &no) != 0) {
        s->valid = false;
        s->broken = false;
        return;
    }
    note(*s, no, mainCell);
    s->head = *lm_info(pEDL);
    s->valid = true;
    s->broken = false;
}

int lm_noIndexCheck(lm_edit_data *pEDL) {
    if (pEDL == nullptr) return -1;
    const NoIndex *s = slot_of(pEDL);
    if (s == nullptr || !s->valid) return 0;
    if (!same_head(s->head, *lm_info(pEDL))) return 0;
    // Every edit of the list counted, and nothing else.
    std::vector<uint16_t> seen(kNumbers, 0);
    uint32_t c = lm_info(pEDL)->listHead;
    for (uint32_t k = 0; k < lm_info(pEDL)->listLen; k++) {
        uint16_t no;
        if (!lm_cellOk(pEDL, c) || lm_getEditNo(pEDL, c, &no) != 0) return -1;
        if (++seen[no] == 1 && s->count[no] == 1 && s->cell[no] != c) return -1;
        c = pEDL[c].nextEDIT;
    }
    for (size_t no = 0; no < kNumbers; no++)
        if (seen[no] != s->count[no]) return -1;
    return 1;
}
