// Edit blocks: lookup by type code, the block directory of an edit, edit
// numbers, and finding edits by number and by position.
#include "zekmain/lm/lm_int.h"

namespace {

// Stores a block's place as a cell index plus a slot within that cell; lm_blkAt turns the pair
// back into an address. A cellOffset of 0 means no entry, which works because cell 0 holds the
// list header and no blocks.
void dir_set(lm_blk_pointer *e, uint32_t cell, uint8_t slot) {
    e->cellOffset = cell;
    e->blockNo = slot;
}

// Files one block code into the directory; codes of no entry are skipped.
void dir_file(lm_blk_pointers *d, uint16_t code, uint32_t cell, uint8_t slot) {
    // The code base maps to entry[0] and last is inclusive, so the array behind entry needs last -
    // base + 1 elements.
    struct Range {
        uint16_t base, last;
        lm_blk_pointer *entry;
    };
    switch (code) {
    case LM_BLK_BASIS: dir_set(&d->basisBlock, cell, slot); return;
    case LM_BLK_SPLIT: dir_set(&d->splitBlock, cell, slot); return;
    case LM_BLK_MULTI_IN: dir_set(&d->multisplitinBlock, cell, slot); return;
    case LM_BLK_MULTI_OUT: dir_set(&d->multisplitoutBlock, cell, slot); return;
    case LM_BLK_AROLL: dir_set(&d->arollBlock, cell, slot); return;
    case LM_BLK_BROLL: dir_set(&d->brollBlock, cell, slot); return;
    case LM_BLK_AUDIO: dir_set(&d->audioBlock, cell, slot); return;
    case LM_BLK_TBC + LM_SRC_OFS_A: dir_set(&d->tbcArollBlock, cell, slot); return;
    case LM_BLK_TBC + LM_SRC_OFS_B: dir_set(&d->tbcBrollBlock, cell, slot); return;
    case LM_BLK_TBC + LM_SRC_OFS_AUDIO: dir_set(&d->tbcAudioBlock, cell, slot); return;
    case LM_BLK_SWVP + LM_SRC_OFS_A: dir_set(&d->swvpArollBlock, cell, slot); return;
    case LM_BLK_SWVP + LM_SRC_OFS_B: dir_set(&d->swvpBrollBlock, cell, slot); return;
    case LM_BLK_SWVP + LM_SRC_OFS_AUDIO: dir_set(&d->swvpAudioBlock, cell, slot); return;
    case LM_BLK_CCR + LM_SRC_OFS_A: dir_set(&d->ccrArollBlock, cell, slot); return;
    case LM_BLK_CCR + LM_SRC_OFS_B: dir_set(&d->ccrBrollBlock, cell, slot); return;
    case LM_BLK_CCR + LM_SRC_OFS_AUDIO: dir_set(&d->ccrAudioBlock, cell, slot); return;
    case LM_BLK_FILENAME + LM_SRC_OFS_A: dir_set(&d->filenameArollBlock, cell, slot); return;
    case LM_BLK_FILENAME + LM_SRC_OFS_B: dir_set(&d->filenameBrollBlock, cell, slot); return;
    case LM_BLK_FILENAME + LM_SRC_OFS_AUDIO: dir_set(&d->filenameAudioBlock, cell, slot); return;
    case LM_BLK_FILENAME_BASIS: dir_set(&d->filenameBasisBlock, cell, slot); return;
    default: break;
    }
    // Ranges of one code per instance.
    const Range ranges[] = {
        {0x2200, 0x2248, d->crollBlock},       {0x2500, 0x2503, d->kfillBlock},
        {0x2600, 0x2603, d->ksourceBlock},     {0x3000, 0x303F, d->noteBlock},
        {0x3100, 0x311F, d->gpiBlock},         {0x3200, 0x3218, d->swerBlock},
        {0x3300, 0x3318, d->mixerBlock},       {0x4000, 0x4018, d->dmcArollBlock},
        {0x4100, 0x4118, d->dmcBrollBlock},    {0x5700, 0x5718, d->dmcAudioBlock},
    };
    for (const Range &r : ranges) {
        if (code >= r.base && code <= r.last) {
            dir_set(&r.entry[code - r.base], cell, slot);
            return;
        }
    }
    // C-roll speed events: 64 codes per C roll, 25 of them used; the unused
    // codes would alias other entries and are skipped.
    if (code >= 0x4200 && code <= 0x5418) {
        // For 0x4243 the offset is 67, so n is 1 and i is 3. Taking i from the whole code works
        // because 0x4200 is itself a multiple of 64.
        const uint32_t n = (code - 0x4200u) / 64, i = code % 64u;
        if (i < LM_EVT_BLOCK_MAX) dir_set(&d->dmcCrollBlock[n][i], cell, slot);
        return;
    }
    // Per-C-roll kinds in steps of 16.
    const Range steps16[] = {
        {0x6080, 0x6500, d->tbcCrollBlock}, {0x7080, 0x7500, d->swvpCrollBlock},
        {0x8080, 0x8500, d->ccrCrollBlock}, {0x9080, 0x9500, d->filenameCrollBlock},
    };
    for (const Range &r : steps16) {
        if (code >= r.base && code <= r.last) {
            // 0x60A0 lies 0x20 above its base and gives index 2; the last code of a row lies 0x480
            // above and gives 72. Codes between the steps are dropped, because the division would
            // fold them onto an entry that belongs to another code.
            if ((code & 0xF) == 0) dir_set(&r.entry[(code - r.base) / 16], cell, slot);
            return;
        }
    }
    // Two events per block, four blocks per GPI port or keyer; bit 2 ignored.
    if (code >= 0x3400 && code <= 0x34FB) {
        const uint32_t o = code - 0x3400u;
        // 0x3409 has o = 9, so the index is 4 * 1 + 1 = 5, and 0x340D, which differs in bit 2,
        // gives 5 as well. The top code 0x34FB gives 4 * 31 + 3 = 127.
        dir_set(&d->extendgpiBlock[4 * (o / 8) + o % 4], cell, slot);
    } else if (code >= 0x3600 && code <= 0x367B) {
        const uint32_t o = code - 0x3600u;
        dir_set(&d->keyevtBlock[4 * (o / 8) + o % 4], cell, slot);
    }
}

}  // namespace

uint8_t *lm_slotAt(lm_edit_data *pEDL, uint32_t cell, uint8_t slot) {
    if (!lm_cellOk(pEDL, cell) || slot >= LM_CELL_SLOTS) return nullptr;
    return pEDL[cell].block[slot];
}

// Claims the slot by writing its type code and returns the block's address, or null when cell or
// slot is out of range. The bytes already in the block stay, so the caller has to fill it.
uint8_t *lm_putBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, uint16_t code) {
    uint8_t *b = lm_slotAt(pEDL, cell, slot);
    if (b != nullptr) {
        lm_noIndexDrop(pEDL);
        pEDL[cell].blockType[slot] = code;
    }
    return b;
}

// A directory entry left zeroed by lm_getBlkPointers gives null here, which callers use as the
// test for an absent block.
uint8_t *lm_blkAt(lm_edit_data *pEDL, const lm_blk_pointer &p) {
    if (p.cellOffset == 0) return nullptr;
    return lm_slotAt(pEDL, p.cellOffset, p.blockNo);
}

// Zero-fills all eight bytes first, so shorter names are padded and a null src gives an empty
// name. strnlen bounds the read, so src needs no terminator within LM_REEL_LEN characters.
void lm_putReel(char dst[8], const char *src) {
    std::memset(dst, 0, 8);
    if (src != nullptr) std::memcpy(dst, src, strnlen(src, LM_REEL_LEN));
}

bool lm_reelEq(const char *a, const char *b) { return std::strncmp(a, b, LM_REEL_LEN) == 0; }

// Returns the directory entry, not the block: the pointer is non-null for a source the edit lacks,
// and the caller still has to look at cellOffset. Null means that the code is not a source code.
const lm_blk_pointer *lm_dirSource(const lm_blk_pointers *dir, uint16_t code) {
    if (code == LM_BLK_AROLL) return &dir->arollBlock;
    if (code == LM_BLK_BROLL) return &dir->brollBlock;
    if (code == LM_BLK_AUDIO) return &dir->audioBlock;
    if (code >= LM_BLK_CROLL && code < LM_BLK_CROLL + LM_CROLL_MAX) return &dir->crollBlock[code - LM_BLK_CROLL];
    return nullptr;
}

// The lowest matching slot wins. Asking for code 0 yields the first empty slot, since 0 marks a
// slot without a block.
uint8_t *lm_GetBlockInCell(lm_edit_data *cell, uint16_t code) {
    if (cell == nullptr) return nullptr;
    for (uint32_t s = 0; s < LM_CELL_SLOTS; s++)
        if (cell->blockType[s] == code) return cell->block[s];
    return nullptr;
}

uint8_t *lm_GetBlockInEdit(lm_edit_data *pEDL, lm_edit_data *mainCell, uint16_t code) {
    if (pEDL == nullptr || mainCell == nullptr) return nullptr;
    if (uint8_t *b = lm_GetBlockInCell(mainCell, code)) return b;
    const uint32_t size = lm_info(pEDL)->EDLsize;
    uint32_t steps = 0;
    // The main cell's extraEDIT leads to its extra cells, which are joined by nextEDIT. The main
    // cell's own nextEDIT leads to the next edit and must not be followed here. The step count
    // ends a chain that loops.
    for (uint32_t c = mainCell->extraEDIT; c > 0 && c < size && steps < size; c = pEDL[c].nextEDIT, steps++)
        if (uint8_t *b = lm_GetBlockInCell(&pEDL[c], code)) return b;
    return nullptr;
}

// Resumable search through an edit. *cell and *slot say where to start, and *extra says whether
// that cell is the main cell (0) or an extra cell (1). The starting slot is examined too, so to
// find a further block of the same code the caller must first step past the last hit. The three
// values change on success alone.
int lm_searchBlock(lm_edit_data *pEDL, uint16_t code, uint32_t *cell, uint8_t *slot, uint8_t *extra) {
    if (pEDL == nullptr || cell == nullptr || slot == nullptr || extra == nullptr) return -1;
    if (*slot >= LM_CELL_SLOTS || *extra > 1) return -1;
    const uint64_t bound = static_cast<uint64_t>(LM_CELL_SLOTS) * lm_usedCells(pEDL);
    uint32_t c = *cell;
    uint8_t s = *slot, x = *extra;
    for (uint64_t examined = 1;; examined++) {
        if (!lm_cellOk(pEDL, c)) return -1;
        if (pEDL[c].blockType[s] == code) {
            *cell = c;
            *slot = s;
            *extra = x;
            return 0;
        }
        // A chain that loops back on itself has no end mark; once more slots were examined than
        // the used cells can hold, the search gives up.
        if (examined > bound) return -1;
        if (s < LM_CELL_SLOTS - 1) {
            s++;
        } else {
            s = 0;
            // The flag picks the link: extraEDIT out of the main cell, nextEDIT from then on.
            // Following nextEDIT from the main cell would report blocks of the following edit.
            c = x == 0 ? pEDL[c].extraEDIT : pEDL[c].nextEDIT;
            x = 1;
            if (c == 0) return -1;
        }
    }
}

// Steps one slot on without looking at its type. Moving off the last cell also returns 0 and
// leaves *cell at 0, so callers must test *cell for the end of the edit.
int lm_gotoNextBlk(lm_edit_data *pEDL, uint32_t mainCell, uint32_t *cell, uint8_t *slot) {
    if (pEDL == nullptr || cell == nullptr || slot == nullptr) return -1;
    if (*slot < LM_CELL_SLOTS - 1) {
        (*slot)++;
        return 0;
    }
    if (!lm_cellOk(pEDL, *cell)) return -1;
    *slot = 0;
    *cell = *cell == mainCell ? pEDL[*cell].extraEDIT : pEDL[*cell].nextEDIT;
    return 0;
}

// Builds the whole directory in one walk over the chain, which saves a search per block type. When
// a code occurs twice the later block's entry replaces the earlier one, whereas lm_findBlock
// reports the first. The entries are positions and go stale once blocks are moved or deleted.
int lm_getBlkPointers(lm_edit_data *pEDL, uint32_t mainCell, lm_blk_pointers *dir) {
    if (pEDL == nullptr || dir == nullptr) return -1;
    std::memset(dir, 0, sizeof(*dir));
    if (!lm_cellOk(pEDL, mainCell)) return -1;
    const uint32_t size = lm_info(pEDL)->EDLsize;
    const uint32_t bound = lm_usedCells(pEDL);
    uint32_t cells = 0;
    for (uint32_t c = mainCell; c != 0; c = c == mainCell ? pEDL[c].extraEDIT : pEDL[c].nextEDIT) {
        if (c >= size || ++cells > bound) {
            // Wipes what was filed so far, so a broken chain leaves an empty directory and not a
            // partial one.
            std::memset(dir, 0, sizeof(*dir));
            return -1;
        }
        for (uint8_t s = 0; s < LM_CELL_SLOTS; s++) {
            const uint16_t code = pEDL[c].blockType[s];
            if (code != 0) dir_file(dir, code, c, s);
        }
    }
    return 0;
}

int lm_findBlock(lm_edit_data *pEDL, uint32_t mainCell, uint16_t code, uint32_t *cell, uint8_t *slot) {
    uint32_t c = mainCell;
    uint8_t s = 0, x = 0;
    if (lm_searchBlock(pEDL, code, &c, &s, &x) != 0) return -1;
    *cell = c;
    *slot = s;
    return 0;
}

// The number lives in the basis block, so an edit without that block has no number and the call
// fails with *editNo untouched.
int lm_getEditNo(lm_edit_data *pEDL, uint32_t mainCell, uint16_t *editNo) {
    uint32_t c;
    uint8_t s;
    if (editNo == nullptr || lm_findBlock(pEDL, mainCell, LM_BLK_BASIS, &c, &s) != 0) return -1;
    *editNo = lm_rd<lm_basis>(pEDL[c].block[s]).editNumber;
    return 0;
}

// Overwrites just the number inside the basis block. Nothing checks that the number is unused;
// keeping numbers unique is up to the caller.
int lm_setEditNo(lm_edit_data *pEDL, uint32_t mainCell, uint16_t editNo) {
    uint32_t c;
    uint8_t s;
    if (lm_findBlock(pEDL, mainCell, LM_BLK_BASIS, &c, &s) != 0) return -1;
    lm_noIndexDrop(pEDL);
    lm_wr(pEDL[c].block[s] + offsetof(lm_basis, editNumber), editNo);
    return 0;
}

uint16_t lm_getCellNumOfEdit(lm_edit_data *pEDL, lm_edit_data *mainCell) {
    if (pEDL == nullptr || mainCell == nullptr) return 0;
    const ptrdiff_t idx = mainCell - pEDL;
    // Index 0 is the header cell and cannot be an edit. The result 0 stands for failure, as a
    // valid edit has at least its main cell; counts above 65535 give 0 as well.
    if (idx <= 0 || idx >= static_cast<ptrdiff_t>(lm_info(pEDL)->EDLsize)) return 0;
    const int32_t n = lm_chainCells(pEDL, static_cast<uint32_t>(idx));
    return n < 0 || n > 0xFFFF ? 0 : static_cast<uint16_t>(n);
}

int lm_clearEdit(lm_edit_data *pEDL, uint32_t mainCell) {
    const int32_t n = lm_chainCells(pEDL, mainCell);
    if (n < 0 || static_cast<uint32_t>(n) > lm_usedCells(pEDL)) return -1;
    uint32_t c = mainCell;
    for (int32_t k = 0; k < n; k++) {
        // Clears the payload and leaves the link words alone, since the next line still reads them
        // and the edit keeps its cells and its place in the list.
        std::memset(pEDL[c].reserved, 0, LM_CELL_PAYLOAD);
        c = k == 0 ? pEDL[c].extraEDIT : pEDL[c].nextEDIT;
    }
    return 0;
}

// Duplicates an edit directly behind the original, under a number one above lm_getMaxEditNum.
// step_job relies on that place when it reads the copy from nextEDIT.
int lm_copyNewEdit(lm_edit_data *pEDL, uint32_t mainCell) {
    if (!lm_cellOk(pEDL, mainCell)) return -1;
    const uint16_t maxNo = lm_getMaxEditNum(pEDL);
    if (maxNo > LM_EDITNO_MAX - 1) return LM_EDIT_NUMBERS_USED_UP;
    uint16_t own;
    const int32_t n = lm_chainCells(pEDL, mainCell);
    // Reading the number up front proves that a basis block exists, so the copy will have one for
    // lm_setEditNo to write to. It also comes before lm_makeNode, so a failure here takes no
    // cells.
    if (n < 0 || lm_getEditNo(pEDL, mainCell, &own) != 0) return -1;
    uint32_t copy;
    const int r = lm_makeNode(pEDL, static_cast<uint32_t>(n), &copy);
    if (r != 0) return r;
    uint32_t s = mainCell, d = copy;
    for (int32_t k = 0; k < n; k++) {
        // Both chains have n cells and are walked in step. Copying the payload alone keeps the
        // links that lm_makeNode gave the copy.
        std::memcpy(pEDL[d].reserved, pEDL[s].reserved, LM_CELL_PAYLOAD);
        s = k == 0 ? pEDL[s].extraEDIT : pEDL[s].nextEDIT;
        d = k == 0 ? pEDL[d].extraEDIT : pEDL[d].nextEDIT;
    }
    lm_insAfter(pEDL, mainCell, copy, copy, 1);
    // Until this call the copy carries the original's number, and a search by number would stop at
    // the original.
    lm_setEditNo(pEDL, copy, static_cast<uint16_t>(maxNo + 1));
    return 0;
}

// Removes the first block of the code; an edit without one counts as success. The slot becomes
// empty but the cell stays in the chain, even if it holds no more blocks.
int lm_deleteEditBlock(lm_edit_data *pEDL, uint32_t mainCell, uint16_t code) {
    if (!lm_cellOk(pEDL, mainCell)) return LM_BAD_ARGUMENT;
    uint32_t c;
    uint8_t s;
    if (lm_findBlock(pEDL, mainCell, code, &c, &s) != 0) return 0;
    lm_noIndexDrop(pEDL);
    pEDL[c].blockType[s] = 0;
    if (c == mainCell) std::memset(pEDL[c].block[s], 0, LM_BLOCK_SIZE);
    return 0;
}

int lm_getValidEditNum(lm_edit_data *pEDL, uint16_t *editNo) {
    if (pEDL == nullptr || editNo == nullptr) return -1;
    // A number within the limits is accepted without looking for the edit. Otherwise 0 is replaced
    // by the number of the first edit and other values by that of the last.
    if (*editNo >= LM_EDITNO_MIN && *editNo <= LM_EDITNO_MAX) return 0;
    const lm_list_info *h = lm_info(pEDL);
    const uint32_t cell = *editNo == 0 ? h->listHead : h->listTail;
    uint16_t no;
    if (lm_getEditNo(pEDL, cell, &no) != 0) return -1;
    *editNo = no;
    return 0;
}

// Searches forward from *cell, so an edit before it is not found. *pos is raised by one per edit
// passed: starting at edit 10 with *pos 1 in the list 10, 20, 30, the search for 30 ends with 3.
// On failure *cell is unchanged but *pos may have moved.
int lm_searchByEditNo(lm_edit_data *pEDL, uint16_t editNo, uint32_t *cell, int32_t *pos) {
    if (pEDL == nullptr || cell == nullptr || pos == nullptr) return -1;
    const uint32_t len = lm_info(pEDL)->listLen;
    uint32_t c = *cell;
    for (uint32_t steps = 0; steps < len; steps++) {
        uint16_t no;
        if (!lm_cellOk(pEDL, c) || lm_getEditNo(pEDL, c, &no) != 0) return -1;
        if (no == editNo) {
            *cell = c;
            return 0;
        }
        c = pEDL[c].nextEDIT;
        if (c == 0) return -1;
        (*pos)++;
    }
    return -1;
}

// start is the position of *cell, and the walk goes wanted - start edits forward; lower positions
// are refused.
int lm_searchByPos(lm_edit_data *pEDL, int32_t wanted, int32_t start, uint32_t *cell, uint16_t *editNo) {
    if (pEDL == nullptr || cell == nullptr || editNo == nullptr || wanted < start) return -1;
    const int64_t len = lm_info(pEDL)->listLen;
    // The subtraction is done in 64 bits so that extreme positions cannot overflow. With three
    // edits and start 1, wanted 3 passes and wanted 4 is refused.
    if (wanted - static_cast<int64_t>(start) >= len) return -1;
    uint32_t c = *cell;
    for (int32_t p = start;; p++) {
        if (!lm_cellOk(pEDL, c)) return -1;
        if (p == wanted) {
            uint16_t no;
            if (lm_getEditNo(pEDL, c, &no) != 0) return -1;
            *cell = c;
            *editNo = no;
            return 0;
        }
        c = pEDL[c].nextEDIT;
    }
}

// Meant for 0 to 99: 59 becomes 0x59. From 100 on the tens no longer fit a decimal digit.
uint8_t GetBCDCode(int32_t value) {
    return static_cast<uint8_t>(((value / 10) << 4) | (value % 10));
}

// Inverse of GetBCDCode: 0x59 gives 9 + 10 * 5 = 59. Digits above 9 are not refused, so 0x1F gives
// 25.
int32_t GetBinary(uint8_t bcd) { return (bcd & 0x0F) + 10 * (bcd >> 4); }
