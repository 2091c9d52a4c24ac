// The cell store: one buffer of 1024-byte cells, the edit list and the free
// list, both doubly linked through the first two words of each cell.
#include "zekmain/lm/lm_int.h"

// Uses the caller's buffer in place and returns it as the list, discarding its contents. Two cells
// are the least: the header and one for an edit. Bytes after the last whole cell stay unused.
lm_edit_data *lm_initEditList(void *buffer, size_t size) {
    if (buffer == nullptr || size < 2 * LM_CELL_SIZE) return nullptr;
    const size_t cells = size / LM_CELL_SIZE;
    if (cells > LM_CELLS_MAX) return nullptr;
    lm_edit_data *pEDL = static_cast<lm_edit_data *>(buffer);
    if (lm_clearList(pEDL, static_cast<uint32_t>(cells)) != 0) return nullptr;
    return pEDL;
}

// Empties the edit list and threads the cells after the header into the free list. With 4 cells,
// freeHead is 1, freeTail 3 and freeLen 3. Payloads are not cleared.
int lm_clearList(lm_edit_data *pEDL, uint32_t cells) {
    if (pEDL == nullptr || cells < LM_CELLS_MIN || cells > LM_CELLS_MAX) return -1;
    lm_noIndexDrop(pEDL);
    lm_list_info *h = lm_info(pEDL);
    h->listHead = 0;
    h->listTail = 0;
    h->extraListInfo = 0;
    h->listLen = 0;
    h->freeHead = 1;
    h->freeTail = cells - 1;
    h->freeLen = cells - 1;
    h->EDLsize = cells;
    h->curPos = 0;
    for (uint32_t i = 1; i < cells; i++) {
        uint32_t *l = lm_lnk(pEDL, i);
        l[LM_NEXT] = i + 1 < cells ? i + 1 : 0;
        l[LM_PRE] = i - 1;
        l[LM_EXTRA] = 0;
    }
    return 0;
}

// Counts edits, not cells: an edit with extra cells still counts once. -1 means no list.
int32_t lm_getListNum(const lm_edit_data *pEDL) {
    if (pEDL == nullptr) return -1;
    return static_cast<int32_t>(reinterpret_cast<const lm_list_info *>(pEDL)->listLen);
}

int32_t lm_getFreeListNum(const lm_edit_data *pEDL) {
    if (pEDL == nullptr) return -1;
    return static_cast<int32_t>(reinterpret_cast<const lm_list_info *>(pEDL)->freeLen);
}

// Takes n cells from the front of the free list and shapes them into one edit, main cell plus
// extra chain. The node belongs to no list until lm_insAfter links it, and its payload still holds
// old bytes. LM_FULL tells a shortage of cells from a damaged list.
int lm_makeNode(lm_edit_data *pEDL, uint32_t n, uint32_t *mainCell) {
    if (pEDL == nullptr || n == 0 || mainCell == nullptr) return -1;
    lm_list_info *h = lm_info(pEDL);
    if (n > h->freeLen) return LM_FULL;
    const uint32_t first = h->freeHead;
    if (!lm_cellOk(pEDL, first)) return -1;
    // Find the node's last cell before changing anything.
    uint32_t last = first;
    for (uint32_t k = 1; k < n; k++) {
        last = lm_lnk(pEDL, last)[LM_NEXT];
        if (!lm_cellOk(pEDL, last)) return -1;
    }
    if (n == h->freeLen) {
        h->freeHead = 0;
        h->freeTail = 0;
        h->freeLen = 0;
    } else {
        // Cells remain, so the one behind the node becomes the new free head. It is checked before
        // the header is touched.
        const uint32_t succ = lm_lnk(pEDL, last)[LM_NEXT];
        if (!lm_cellOk(pEDL, succ)) return -1;
        h->freeHead = succ;
        lm_lnk(pEDL, succ)[LM_PRE] = 0;
        h->freeLen -= n;
    }
    uint32_t *m = lm_lnk(pEDL, first);
    if (n >= 2) {
        // From free cells 1, 2, 3, 4 and n = 3, cell 1 becomes the main cell with extra link 2,
        // the chain 2, 3 ends in 0, and 4 is the free head. The second cell must be read before
        // the main cell's next word is cleared below.
        const uint32_t second = m[LM_NEXT];
        m[LM_EXTRA] = second;
        lm_lnk(pEDL, second)[LM_PRE] = 0;
        lm_lnk(pEDL, last)[LM_NEXT] = 0;
    } else {
        m[LM_EXTRA] = 0;
    }
    m[LM_NEXT] = 0;
    m[LM_PRE] = 0;
    *mainCell = first;
    return 0;
}

// Counts the main cell and its extra cells. A link out of range, a return to the main cell or more
// cells than the store holds gives -1, which callers use to refuse a damaged edit before changing
// it.
int32_t lm_chainCells(lm_edit_data *pEDL, uint32_t mainCell) {
    if (!lm_cellOk(pEDL, mainCell)) return -1;
    const uint32_t size = lm_info(pEDL)->EDLsize;
    int32_t count = 1;
    for (uint32_t c = lm_lnk(pEDL, mainCell)[LM_EXTRA]; c != 0; c = lm_lnk(pEDL, c)[LM_NEXT]) {
        if (c >= size || c == mainCell) return -1;
        if (static_cast<uint32_t>(++count) > size) return -1;
    }
    return count;
}

// Gives an edit's cells back to the free list. The edit must be out of the edit list already, see
// lm_remove: the main cell's links are reused here and its neighbours are not repaired.
int lm_freeNode(lm_edit_data *pEDL, uint32_t mainCell) {
    if (!lm_cellOk(pEDL, mainCell)) return -1;
    // The whole chain is checked first, so a broken node is left untouched.
    const int32_t count = lm_chainCells(pEDL, mainCell);
    if (count < 0) return -1;
    lm_list_info *h = lm_info(pEDL);
    uint32_t *m = lm_lnk(pEDL, mainCell);
    // Main cell first, then its extra cells, as one chain. A node without
    // extra cells is the main cell alone, whatever its next word held.
    m[LM_NEXT] = m[LM_EXTRA];
    if (m[LM_EXTRA] != 0) lm_lnk(pEDL, m[LM_EXTRA])[LM_PRE] = mainCell;
    m[LM_EXTRA] = 0;
    uint32_t last = mainCell;
    while (lm_lnk(pEDL, last)[LM_NEXT] != 0) last = lm_lnk(pEDL, last)[LM_NEXT];
    m[LM_PRE] = 0;
    if (h->freeLen != 0 && h->freeHead != 0) lm_lnk(pEDL, h->freeHead)[LM_PRE] = last;
    lm_lnk(pEDL, last)[LM_NEXT] = h->freeLen != 0 ? h->freeHead : 0;
    // Cells go in at the front, so the tail changes only when the free list was empty.
    if (h->freeLen == 0) h->freeTail = last;
    h->freeHead = mainCell;
    h->freeLen += static_cast<uint32_t>(count);
    return 0;
}

// Links the run first to last in behind after. With after 0 it goes to the head of the list: cell
// 0 closes the ring, so its link words serve as head and tail and need no special case. The run
// must already be joined by its next links, and n must be its number of edits.
int lm_insAfter(lm_edit_data *pEDL, uint32_t after, uint32_t first, uint32_t last, uint32_t n) {
    if (pEDL == nullptr || n == 0) return -1;
    lm_list_info *h = lm_info(pEDL);
    if (after >= h->EDLsize || !lm_cellOk(pEDL, first) || !lm_cellOk(pEDL, last)) return -1;
    const uint32_t s = lm_lnk(pEDL, after)[LM_NEXT];
    if (s >= h->EDLsize) return -1;
    lm_noIndexDrop(pEDL);
    lm_lnk(pEDL, last)[LM_NEXT] = s;
    lm_lnk(pEDL, after)[LM_NEXT] = first;
    lm_lnk(pEDL, first)[LM_PRE] = after;
    lm_lnk(pEDL, s)[LM_PRE] = last;
    h->listLen += n;
    h->curPos = first;
    return 0;
}

// Unlinks a run without freeing its cells; the caller can insert it again or pass each edit to
// lm_freeNode.
int lm_remove(lm_edit_data *pEDL, uint32_t first, uint32_t last, uint32_t n) {
    if (pEDL == nullptr || n == 0) return -1;
    lm_list_info *h = lm_info(pEDL);
    if (!lm_cellOk(pEDL, first) || !lm_cellOk(pEDL, last) || h->listLen == 0 || n > h->listLen) return -1;
    const uint32_t p = lm_lnk(pEDL, first)[LM_PRE];
    const uint32_t s = lm_lnk(pEDL, last)[LM_NEXT];
    if (p >= h->EDLsize || s >= h->EDLsize) return -1;
    lm_noIndexDrop(pEDL);
    lm_lnk(pEDL, p)[LM_NEXT] = s;
    lm_lnk(pEDL, s)[LM_PRE] = p;
    h->listLen -= n;
    // The current position moves to the edit behind the run, or to the one before it at the end of
    // the list; it becomes 0 when the list is emptied.
    h->curPos = s != 0 ? s : p;
    lm_lnk(pEDL, last)[LM_NEXT] = 0;
    lm_lnk(pEDL, first)[LM_PRE] = 0;
    return 0;
}

// Moves a run within the list, so listLen stays. With cells 1, 2, 3, 4, moving 1 to 2 behind 4
// gives 3, 4, 1, 2.
int lm_move(lm_edit_data *pEDL, uint32_t after, uint32_t first, uint32_t last) {
    if (pEDL == nullptr) return -1;
    lm_list_info *h = lm_info(pEDL);
    if (after >= h->EDLsize || !lm_cellOk(pEDL, first) || !lm_cellOk(pEDL, last) || h->listLen == 0) return -1;
    uint32_t c = first;
    bool inside = false;
    // Walks the run to prove that last is reachable from first, and notes whether the target lies
    // inside the run.
    for (uint32_t steps = 0;; steps++) {
        if (c == after) inside = true;
        if (c == last) break;
        c = lm_lnk(pEDL, c)[LM_NEXT];
        if (!lm_cellOk(pEDL, c) || steps > h->listLen) return -1;
    }
    // A target inside the run cannot be linked behind itself, so it counts as the run's own end
    // and nothing moves.
    if (inside) after = last;
    if (after == last || lm_lnk(pEDL, after)[LM_NEXT] == first) return 0;
    const uint32_t s = lm_lnk(pEDL, last)[LM_NEXT];
    const uint32_t p = lm_lnk(pEDL, first)[LM_PRE];
    const uint32_t t = lm_lnk(pEDL, after)[LM_NEXT];
    if (s >= h->EDLsize || p >= h->EDLsize || t >= h->EDLsize) return -1;
    lm_lnk(pEDL, s)[LM_PRE] = p;
    lm_lnk(pEDL, p)[LM_NEXT] = s;
    const uint32_t t2 = lm_lnk(pEDL, after)[LM_NEXT];
    lm_lnk(pEDL, t2)[LM_PRE] = last;
    lm_lnk(pEDL, last)[LM_NEXT] = t2;
    lm_lnk(pEDL, first)[LM_PRE] = after;
    lm_lnk(pEDL, after)[LM_NEXT] = first;
    return 0;
}
