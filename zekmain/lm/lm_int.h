// Helpers shared by the EDL engine's own files: header and cell access,
// bounded chain walks and directory entries.
#pragma once

#include <cstdint>
#include <cstring>

#include "zekmain/lm/lm.h"

// The list header at cell 0.
inline lm_list_info *lm_info(lm_edit_data *pEDL) { return reinterpret_cast<lm_list_info *>(pEDL); }

// The three link words of a cell (next, previous, extra). Cell 0's first two
// words are listHead and listTail, so cell 0 is the sentinel of the edit list.
inline uint32_t *lm_lnk(lm_edit_data *pEDL, uint32_t cell) {
    return reinterpret_cast<uint32_t *>(reinterpret_cast<uint8_t *>(pEDL) + static_cast<size_t>(cell) * LM_CELL_SIZE);
}
enum { LM_NEXT = 0, LM_PRE = 1, LM_EXTRA = 2 };

// A cell index that can hold an edit: 1 .. EDLsize - 1.
inline bool lm_cellOk(lm_edit_data *pEDL, uint32_t cell) {
    return pEDL != nullptr && cell > 0 && cell < lm_info(pEDL)->EDLsize;
}

// Cells used by edits and detached nodes: the bound of every walk through an
// edit's chain, which also ends a chain that loops.
inline uint32_t lm_usedCells(lm_edit_data *pEDL) {
    const lm_list_info *h = lm_info(pEDL);
    return h->EDLsize > h->freeLen ? h->EDLsize - h->freeLen : 0;
}

// Number of cells of the edit at mainCell (1 + its extra chain); -1 when the
// cell is bad or the extra chain leaves the list or loops.
int32_t lm_chainCells(lm_edit_data *pEDL, uint32_t mainCell);

// Address of a block named by a directory entry; null when the entry is empty
// or out of range.
uint8_t *lm_blkAt(lm_edit_data *pEDL, const lm_blk_pointer &p);

// Address of a block at (cell, slot) after the setters' argument checks;
// null for a null list, a bad cell or a slot above 14.
uint8_t *lm_slotAt(lm_edit_data *pEDL, uint32_t cell, uint8_t slot);

// Writes the type code into the slot and answers the block's address.
uint8_t *lm_putBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, uint16_t code);

// Index of the edit's first block with the code: cell and slot; -1 if none.
int lm_findBlock(lm_edit_data *pEDL, uint32_t mainCell, uint16_t code, uint32_t *cell, uint8_t *slot);

// Copies a block record out of and into an unaligned 64-byte slot.
template <typename T>
inline T lm_rd(const uint8_t *p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}
template <typename T>
inline void lm_wr(uint8_t *p, const T &v) {
    std::memcpy(p, &v, sizeof(T));
}

// Reel names: 7 characters at most in an 8-byte field.
void lm_putReel(char dst[8], const char *src);
bool lm_reelEq(const char *a, const char *b);

// Directory entry of a source block code: A, B, audio, C roll n.
const lm_blk_pointer *lm_dirSource(const lm_blk_pointers *dir, uint16_t code);

// The index of a list's edit numbers (see lm_editno_index.cc).
struct lm_noIndexMark {
    lm_edit_data *list = nullptr;
    uint64_t epoch = 0;
};
// The list's links, blocks or edit numbers changed: its index is dropped.
void lm_noIndexDrop(const lm_edit_data *pEDL);
// The main cell of the first edit of the number from the list head: 0, or -1
// when none (the answer of lm_searchByEditNo from the head). With a mark, a
// caller that goes on to add an edit of its own can keep the index.
int lm_findEditNo(lm_edit_data *pEDL, uint16_t editNo, uint32_t *cell, lm_noIndexMark *mark = nullptr);
// After the caller of lm_findEditNo linked the edit at mainCell and changed
// nothing else: the index holds it and is valid again.
void lm_noIndexAdded(const lm_noIndexMark &mark, lm_edit_data *pEDL, uint32_t mainCell);
// 1 when the list's index is valid and agrees with the list, 0 when the list
// has no valid index, -1 when the index is wrong.
int lm_noIndexCheck(lm_edit_data *pEDL);
