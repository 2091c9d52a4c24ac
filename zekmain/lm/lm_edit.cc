// Operations on whole edits: deleting, moving and copying runs of edits,
// renumbering, and the register link numbers carried by the basis blocks.
#include "zekmain/lm/lm_int.h"

namespace {

// Largest number of cells an edit may take up for copy_run to accept it; one longer edit in the
// run makes the whole copy fail with -1.
constexpr uint32_t kCopyCellsMax = 187;

// First and last edit of a run, with their positions; the last is searched
// from the first on, so a last edit standing before the first is absent.
int find_run(lm_edit_data *pEDL, uint16_t head, uint16_t tail, uint32_t *first, uint32_t *last, int32_t *p1,
             int32_t *p2) {
    const lm_list_info *h = lm_info(pEDL);
    if (h->listLen == 0) return LM_EDIT_NOT_FOUND;
    if (!lm_cellOk(pEDL, h->listHead)) return -1;
    *first = h->listHead;
    *p1 = 0;
    if (lm_searchByEditNo(pEDL, head, first, p1) != 0) return LM_EDIT_NOT_FOUND;
    *last = *first;
    *p2 = *p1;
    if (lm_searchByEditNo(pEDL, tail, last, p2) != 0) return LM_EDIT_NOT_FOUND;
    return 0;
}

// Cell behind which a moved or copied run goes: 0 the head, a number above
// the highest the tail, else that edit.
int find_target(lm_edit_data *pEDL, uint16_t target, uint32_t *after) {
    const lm_list_info *h = lm_info(pEDL);
    if (target == 0) {
        *after = 0;
        return 0;
    }
    // With 5 as the highest number, a target of 9 means the tail, while a target of 3 that no edit
    // carries ends in LM_TARGET_NOT_FOUND.
    if (target > lm_getMaxEditNum(pEDL)) {
        *after = h->listTail;
        return 0;
    }
    uint32_t c = h->listHead;
    int32_t pos = 0;
    if (lm_searchByEditNo(pEDL, target, &c, &pos) != 0) return LM_TARGET_NOT_FOUND;
    *after = c;
    return 0;
}

// Numbers count from 1, so 32 is the top bit of word 0 and 33 the lowest bit of word 1. 0 must not
// be passed, as n - 1 would wrap.
void bit_set(_LoLinkBit *b, uint32_t n) {
    b->bits[(n - 1) / 32] = static_cast<int32_t>(static_cast<uint32_t>(b->bits[(n - 1) / 32]) | (1u << ((n - 1) % 32)));
}
void bit_clr(_LoLinkBit *b, uint32_t n) {
    b->bits[(n - 1) / 32] = static_cast<int32_t>(static_cast<uint32_t>(b->bits[(n - 1) / 32]) & ~(1u << ((n - 1) % 32)));
}

// The pointers lead into the list itself, so a write through raw changes the edit in place.
// Without a basis block raw stays unset, so the return value has to be tested first.
lm_basis *basis_ptr(lm_edit_data *pEDL, uint32_t main, uint8_t **raw) {
    uint32_t c;
    uint8_t s;
    if (lm_findBlock(pEDL, main, LM_BLK_BASIS, &c, &s) != 0) return nullptr;
    *raw = pEDL[c].block[s];
    return reinterpret_cast<lm_basis *>(*raw);
}

int read_link(lm_edit_data *pEDL, uint32_t main, uint16_t *link) {
    uint8_t *raw;
    if (basis_ptr(pEDL, main, &raw) == nullptr) return -1;
    *link = lm_rd<lm_basis>(raw).registerLinkNumber;
    return 0;
}

// Does nothing for an edit without a basis block; a caller that must report this tests for the
// block itself, as lm_setRegLinkNum does.
void write_link(lm_edit_data *pEDL, uint32_t main, uint16_t link) {
    uint8_t *raw;
    if (basis_ptr(pEDL, main, &raw) != nullptr) lm_wr(raw + offsetof(lm_basis, registerLinkNumber), link);
}

// Gives the copies made so far back to the free list, last first, so the
// free list is as it was.
void drop_copies(lm_edit_data *pEDL, const uint32_t *copies, uint32_t count) {
    for (uint32_t k = count; k-- > 0;) {
        // copy_run chains the copies to one another as it goes; the links are cut so that each is
        // freed as an edit of its own.
        lm_lnk(pEDL, copies[k])[LM_NEXT] = 0;
        lm_lnk(pEDL, copies[k])[LM_PRE] = 0;
        lm_freeNode(pEDL, copies[k]);
    }
}

// Main cells of the copies being made, shared by all calls of copy_run, so two copies must not
// overlap. The number check there keeps a run within LM_EDITNO_MAX edits and so within this array.
uint32_t g_copies[LM_EDITNO_MAX + 1];

// Builds the copies apart from the list and links them in with one lm_insAfter at the end. A
// failure before that only has to free the copies, and the walk over the source cannot run into a
// copy even when the target lies inside the run. With freshLinks, a copy whose source has a
// register link number gets a new one; otherwise the number is copied along.
int copy_run(lm_edit_data *pEDL, uint16_t startEditNo, uint16_t endEditNo, uint16_t insertEditNo, uint16_t copyEditNo,
             bool freshLinks) {
    if (pEDL == nullptr) return -1;
    const lm_list_info *h = lm_info(pEDL);
    uint32_t first, last, after;
    int32_t p1, p2;
    int r = find_run(pEDL, startEditNo, endEditNo, &first, &last, &p1, &p2);
    if (r != 0) return r;
    if ((r = find_target(pEDL, insertEditNo, &after)) != 0) return r;
    const uint16_t maxNo = lm_getMaxEditNum(pEDL);
    // The wished number counts only when it is above the highest in use, which keeps the new
    // numbers free: with 20 as the highest, 30 stays 30 but 5 becomes 21.
    uint32_t num = copyEditNo > maxNo ? copyEditNo : maxNo + 1u;
    const uint32_t count = static_cast<uint32_t>(p2 - p1) + 1;
    // Three copies starting at 9998 would end at 10000 and are refused.
    if (num + count - 1 > LM_EDITNO_MAX) return LM_BAD_EDIT_RANGE;
    if ((r = lm_checkCopyEdit(pEDL, first, last, p1, p2)) != 0) return r;
    // Every edit of the run must be copyable before the first cell is taken.
    uint32_t c = first;
    for (uint32_t k = 0; k < count; k++) {
        uint16_t no;
        const int32_t n = lm_chainCells(pEDL, c);
        if (n < 0 || static_cast<uint32_t>(n) > kCopyCellsMax || lm_getEditNo(pEDL, c, &no) != 0) return -1;
        c = pEDL[c].nextEDIT;
    }
    // used holds the link numbers of the whole list, range those of the run; both guide the choice
    // of a new number below.
    _LoLinkBit used{}, range{};
    if (freshLinks) {
        uint16_t headNo, tailNo;
        if (lm_getEditNo(pEDL, h->listHead, &headNo) != 0 || lm_getEditNo(pEDL, h->listTail, &tailNo) != 0) return -1;
        if ((r = lm_getRegLinkBit(pEDL, headNo, tailNo, &used)) != 0) return r;
        if ((r = lm_getRegLinkBit(pEDL, startEditNo, endEditNo, &range)) != 0) return r;
    }
    c = first;
    uint32_t made = 0;
    for (uint32_t k = 0; k < count; k++, num++) {
        const uint32_t n = static_cast<uint32_t>(lm_chainCells(pEDL, c));
        uint32_t copy;
        if ((r = lm_makeNode(pEDL, n, &copy)) != 0) {
            drop_copies(pEDL, g_copies, made);
            return r;
        }
        g_copies[made++] = copy;
        uint32_t s = c, d = copy;
        for (uint32_t i = 0; i < n; i++) {
            // Only the payload is copied, so the new cells keep the links lm_makeNode gave them.
            // The chain leaves the main cell through extraEDIT and the further cells through
            // nextEDIT, and source and copy advance in step.
            std::memcpy(pEDL[d].reserved, pEDL[s].reserved, LM_CELL_PAYLOAD);
            s = i == 0 ? pEDL[s].extraEDIT : pEDL[s].nextEDIT;
            d = i == 0 ? pEDL[d].extraEDIT : pEDL[d].nextEDIT;
        }
        if (made > 1) {
            lm_lnk(pEDL, g_copies[made - 2])[LM_NEXT] = copy;
            lm_lnk(pEDL, copy)[LM_PRE] = g_copies[made - 2];
        }
        lm_setEditNo(pEDL, copy, static_cast<uint16_t>(num));
        uint16_t link = 0;
        if (freshLinks && read_link(pEDL, copy, &link) == 0 && link != 0) {
            uint16_t fresh = 0;
            if (lm_getMinRegLinkNo_Unused(&used, &range, &fresh, link) != 0 || fresh == 0) {
                drop_copies(pEDL, g_copies, made);
                return -1;
            }
            // Marking the new number as used keeps the next copy of this run from getting it too.
            // The source's number leaves range; numbers above LM_EDITNO_MAX have no bit there.
            bit_set(&used, fresh);
            if (link <= LM_EDITNO_MAX) bit_clr(&range, link);
            write_link(pEDL, copy, fresh);
        }
        c = pEDL[c].nextEDIT;
    }
    r = lm_insAfter(pEDL, after, g_copies[0], g_copies[made - 1], count);
    if (r != 0) drop_copies(pEDL, g_copies, made);
    return r;
}

}  // namespace

// The run is cut out of the list as a whole, then freed edit by edit along the links it still has
// inside.
int lm_deleteEdit(lm_edit_data *pEDL, uint16_t headNum, uint16_t tailNum) {
    if (pEDL == nullptr) return -1;
    uint32_t first, last;
    int32_t p1, p2;
    const int r = find_run(pEDL, headNum, tailNum, &first, &last, &p1, &p2);
    if (r != 0) return r;
    const uint32_t count = static_cast<uint32_t>(p2 - p1) + 1;
    // Every chain is checked before the run is unlinked, so freeing cannot
    // fail half way.
    uint32_t c = first;
    for (uint32_t k = 0; k < count; k++) {
        if (lm_chainCells(pEDL, c) < 0) return -1;
        c = pEDL[c].nextEDIT;
    }
    if (lm_remove(pEDL, first, last, count) != 0) return -1;
    c = first;
    for (uint32_t k = 0; k < count; k++) {
        // Read before the free, which puts the cell on the free list and may change its links.
        const uint32_t next = pEDL[c].nextEDIT;
        if (lm_freeNode(pEDL, c) != 0) return -1;
        c = next;
    }
    return 0;
}

// No number is changed here, so the numbers need not rise along the list afterwards.
int lm_moveEdit(lm_edit_data *pEDL, uint16_t headNum, uint16_t tailNum, uint16_t insertNum) {
    if (pEDL == nullptr) return -1;
    uint32_t first, last, after;
    int32_t p1, p2;
    int r = find_run(pEDL, headNum, tailNum, &first, &last, &p1, &p2);
    if (r != 0) return r;
    if ((r = find_target(pEDL, insertNum, &after)) != 0) return r;
    return lm_move(pEDL, after, first, last) != 0 ? -1 : 0;
}

// The copies keep the register link numbers of their sources, so source and copy share them.
int lm_copyEdit(lm_edit_data *pEDL, uint16_t startEditNo, uint16_t endEditNo, uint16_t insertEditNo,
                uint16_t copyEditNo) {
    return copy_run(pEDL, startEditNo, endEditNo, insertEditNo, copyEditNo, false);
}

int lm_copyEdit_RegLink(lm_edit_data *pEDL, uint16_t startEditNo, uint16_t endEditNo, uint16_t insertEditNo,
                        uint16_t copyEditNo) {
    return copy_run(pEDL, startEditNo, endEditNo, insertEditNo, copyEditNo, true);
}

// An exact fit passes: two edits of 3 and 5 cells need 8 free cells, and 7 give LM_FULL. A cell
// count of 0 is an error, not an empty edit.
int lm_checkCopyEdit(lm_edit_data *pEDL, uint32_t firstCell, uint32_t, int32_t firstPos, int32_t lastPos) {
    if (pEDL == nullptr || lastPos < firstPos) return -1;
    uint64_t cells = 0;
    uint32_t c = firstCell;
    for (int32_t k = firstPos; k <= lastPos; k++) {
        if (!lm_cellOk(pEDL, c)) return -1;
        const uint16_t n = lm_getCellNumOfEdit(pEDL, &pEDL[c]);
        if (n == 0) return -1;
        cells += n;
        c = pEDL[c].nextEDIT;
    }
    return cells > lm_info(pEDL)->freeLen ? LM_FULL : 0;
}

// Gives the run consecutive numbers from newNum on. Both ends are searched from outside in, so the
// walks pass the edits outside the run and note the lowest number there that is not below newNum.
// In the list 1 2 3 10 11, edits 2 to 3 can become 8 and 9, but starting at 9 would reach 10 and
// gives LM_EDIT_NUMBER_TAKEN.
int lm_updateEditNum(lm_edit_data *pEDL, uint16_t headNum, uint16_t tailNum, uint16_t newNum) {
    if (pEDL == nullptr) return -1;
    const lm_list_info *h = lm_info(pEDL);
    const uint32_t len = h->listLen;
    // One above the highest number a run of the whole list could reach, so with no edit in the way
    // the test against lastNew passes.
    uint32_t m1 = newNum + len, m2 = newNum + len;
    // Forward from the head to the first edit of the run.
    uint32_t first = h->listHead, p1 = 0;
    for (;; p1++) {
        uint16_t no;
        if (p1 >= len || !lm_cellOk(pEDL, first) || lm_getEditNo(pEDL, first, &no) != 0) return LM_BAD_EDIT_RANGE;
        if (no == headNum) break;
        // Meeting the other end first means the run was given backwards.
        if (no == tailNum) return LM_BAD_EDIT_RANGE;
        if (no >= newNum && no < m1) m1 = no;
        first = pEDL[first].nextEDIT;
    }
    // Backward from the tail to the last edit of the run.
    uint32_t last = h->listTail, back = 0;
    for (;; back++) {
        uint16_t no;
        if (back >= len || !lm_cellOk(pEDL, last) || lm_getEditNo(pEDL, last, &no) != 0) return LM_BAD_EDIT_RANGE;
        if (no == tailNum) break;
        if (no == headNum) return LM_BAD_EDIT_RANGE;
        if (no >= newNum && no < m2) m2 = no;
        last = pEDL[last].preEDIT;
    }
    // back counts from the tail: with 5 edits and back at 2, the last edit stands at position 2,
    // counted from 0.
    const uint32_t p2 = len - 1 - back;
    if (p2 < p1) return LM_BAD_EDIT_RANGE;
    const uint32_t lastNew = newNum + (p2 - p1);
    // Numbers outside 1 .. 9999 are not edit numbers.
    if (newNum < LM_EDITNO_MIN || lastNew > LM_EDITNO_MAX) return LM_BAD_EDIT_RANGE;
    if (lastNew >= m1 || lastNew >= m2) return LM_EDIT_NUMBER_TAKEN;
    uint32_t c = first;
    // Every number of the run is read before the first is written, so a broken cell cannot leave
    // it half renumbered.
    for (uint32_t k = 0; k <= p2 - p1; k++) {
        uint16_t no;
        if (!lm_cellOk(pEDL, c) || lm_getEditNo(pEDL, c, &no) != 0) return -1;
        c = pEDL[c].nextEDIT;
    }
    c = first;
    for (uint32_t k = 0; k <= p2 - p1; k++) {
        lm_setEditNo(pEDL, c, static_cast<uint16_t>(newNum + k));
        c = pEDL[c].nextEDIT;
    }
    return 0;
}

// Numbers the edits from 1 in list order. The first pass only checks, so a broken list keeps its
// old numbers.
int lm_AutoRenum(lm_edit_data *pEDL) {
    if (pEDL == nullptr) return -1;
    const lm_list_info *h = lm_info(pEDL);
    if (h->listLen >= h->EDLsize || h->listHead >= h->EDLsize) return -1;
    uint32_t c = h->listHead;
    for (uint32_t k = 0; k < h->listLen; k++) {
        uint16_t no;
        if (!lm_cellOk(pEDL, c) || lm_getEditNo(pEDL, c, &no) != 0) return -1;
        c = pEDL[c].nextEDIT;
    }
    c = h->listHead;
    for (uint32_t k = 0; k < h->listLen; k++) {
        lm_setEditNo(pEDL, c, static_cast<uint16_t>(k + 1));
        c = pEDL[c].nextEDIT;
    }
    return 0;
}

// The bits are cleared before the search, so they are empty when the run is not found. Link
// numbers outside 1 to 9999, 0 among them, set no bit.
int lm_getRegLinkBit(lm_edit_data *pEDL, uint16_t headNum, uint16_t tailNum, _LoLinkBit *bits) {
    if (pEDL == nullptr || bits == nullptr) return -1;
    std::memset(bits, 0, sizeof(*bits));
    uint32_t first, last;
    int32_t p1, p2;
    const int r = find_run(pEDL, headNum, tailNum, &first, &last, &p1, &p2);
    if (r != 0) return r;
    uint32_t c = first;
    for (int32_t k = p1; k <= p2; k++) {
        uint16_t link;
        if (!lm_cellOk(pEDL, c) || read_link(pEDL, c, &link) != 0) return -1;
        if (link >= LM_EDITNO_MIN && link <= LM_EDITNO_MAX) bit_set(bits, link);
        c = pEDL[c].nextEDIT;
    }
    return 0;
}

// The wide return type keeps the error -1 apart from link numbers up to 65535.
int32_t lm_getRegLinkNum(lm_edit_data *pEDL, uint16_t applyEditNo) {
    if (pEDL == nullptr) return -1;
    const lm_list_info *h = lm_info(pEDL);
    if (h->listLen == 0) return LM_EDIT_NOT_FOUND;
    if (!lm_cellOk(pEDL, h->listHead)) return -1;
    uint32_t c = h->listHead;
    int32_t pos = 0;
    if (lm_searchByEditNo(pEDL, applyEditNo, &c, &pos) != 0) return LM_EDIT_NOT_FOUND;
    uint16_t link;
    if (read_link(pEDL, c, &link) != 0) return -1;
    return link;
}

int lm_setRegLinkNum(lm_edit_data *pEDL, uint16_t applyEditNo, uint16_t regLinkNO) {
    if (pEDL == nullptr) return -1;
    // 0 succeeds without looking for the edit, so a link number cannot be removed through this
    // call.
    if (regLinkNO == 0) return 0;
    const lm_list_info *h = lm_info(pEDL);
    if (h->listLen == 0) return LM_EDIT_NOT_FOUND;
    if (!lm_cellOk(pEDL, h->listHead)) return -1;
    uint32_t c = h->listHead;
    int32_t pos = 0;
    if (lm_searchByEditNo(pEDL, applyEditNo, &c, &pos) != 0) return LM_EDIT_NOT_FOUND;
    // Setting a number again on the edit that already has it is allowed; if the first edit found
    // with it is another one, the call fails.
    const uint16_t owner = lm_srchRegLinkNum(pEDL, regLinkNO);
    if (owner != 0 && owner != applyEditNo) return -1;
    uint8_t *raw;
    if (basis_ptr(pEDL, c, &raw) == nullptr) return -1;
    write_link(pEDL, c, regLinkNO);
    return 0;
}

// Answers with the first match from the head. 0 stands for no match, and is also the answer when
// the walk meets a broken cell or an edit without a basis block.
uint16_t lm_srchRegLinkNum(lm_edit_data *pEDL, uint16_t regLinkNO) {
    if (pEDL == nullptr || regLinkNO == 0) return 0;
    const lm_list_info *h = lm_info(pEDL);
    uint32_t c = h->listHead;
    for (uint32_t k = 0; k < h->listLen; k++) {
        uint8_t *raw;
        if (!lm_cellOk(pEDL, c) || basis_ptr(pEDL, c, &raw) == nullptr) return 0;
        const lm_basis b = lm_rd<lm_basis>(raw);
        if (b.registerLinkNumber == regLinkNO) return b.editNumber;
        c = pEDL[c].nextEDIT;
    }
    return 0;
}
