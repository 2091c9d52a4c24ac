// Separation of multi-channel insert edits into one edit per channel, the
// copying of an edit's material blocks, and the helpers the advanced
// clean-up jobs share.
#include <cstdio>
#include <cstring>

#include "zekmain/lm/lm_advclean_int.h"

// ------------------------------------------------------------ shared helpers

bool lm_adv_headerOk(lm_edit_data *pEDL) {
    // An empty list fails here, as does a head outside the cell range. The separation step asks
    // this before it follows any link.
    const lm_list_info *h = lm_info(pEDL);
    return h->EDLsize <= 0x10000 && h->listLen < h->EDLsize && h->listHead < h->EDLsize && h->listLen != 0;
}

// The number is taken by value, so whatever lm_getValidEditNum makes of it stays in here. A caller
// that needs the adjusted number, such as lm_initSeparate, has to call that function itself. *cell
// is written only on success.
int lm_adv_findEdit(lm_edit_data *pEDL, uint16_t editNo, uint32_t *cell) {
    if (pEDL == nullptr || cell == nullptr) return -1;
    if (lm_getValidEditNum(pEDL, &editNo) != 0) return -1;
    uint32_t c = lm_info(pEDL)->listHead;
    int32_t pos = 0;
    if (lm_info(pEDL)->listLen == 0 || lm_searchByEditNo(pEDL, editNo, &c, &pos) != 0) return -1;
    *cell = c;
    return 0;
}

// The pointer leads into the list's own storage, so writing through it changes the edit. It is
// null when the edit has no block of this code.
uint8_t *lm_adv_block(lm_edit_data *pEDL, uint32_t mainCell, uint16_t code) {
    uint32_t c;
    uint8_t s;
    if (lm_findBlock(pEDL, mainCell, code, &c, &s) != 0) return nullptr;
    return pEDL[c].block[s];
}

// Hands out a copy of the basis block: changing *b leaves the list as it was, and on failure *b is
// not touched.
int lm_adv_basis(lm_edit_data *pEDL, uint32_t mainCell, lm_basis *b) {
    const uint8_t *p = lm_adv_block(pEDL, mainCell, LM_BLK_BASIS);
    if (p == nullptr) return -1;
    *b = lm_rd<lm_basis>(p);
    return 0;
}

namespace {

// The block directory of the edit being copied (13 KB: kept off the stack).
lm_blk_pointers s_copyDir;

// One kind of block the copy takes: its code and its directory entry.
struct CopyKind {
    uint16_t code;
    const lm_blk_pointer *entry;
};

// The kinds in copying order: basis, splits, A and B roll, audio, key fills
// and sources, the file names of A, B, audio and recorder, the C rolls and
// their file names.
uint32_t copy_kinds(const lm_blk_pointers *d, CopyKind *out) {
    // The array must have room for kCopyKindsMax entries, as nothing here checks its size. Each
    // entry points into *d, so the directory must stay unchanged while the list of kinds is in
    // use.
    uint32_t n = 0;
    out[n++] = {LM_BLK_BASIS, &d->basisBlock};
    out[n++] = {LM_BLK_SPLIT, &d->splitBlock};
    out[n++] = {LM_BLK_MULTI_IN, &d->multisplitinBlock};
    out[n++] = {LM_BLK_MULTI_OUT, &d->multisplitoutBlock};
    out[n++] = {LM_BLK_AROLL, &d->arollBlock};
    out[n++] = {LM_BLK_BROLL, &d->brollBlock};
    out[n++] = {LM_BLK_AUDIO, &d->audioBlock};
    for (uint16_t k = 0; k < 4; k++) out[n++] = {static_cast<uint16_t>(LM_BLK_KFILL + k), &d->kfillBlock[k]};
    for (uint16_t k = 0; k < 4; k++) out[n++] = {static_cast<uint16_t>(LM_BLK_KSOURCE + k), &d->ksourceBlock[k]};
    out[n++] = {LM_BLK_FILENAME + LM_SRC_OFS_A, &d->filenameArollBlock};
    out[n++] = {LM_BLK_FILENAME + LM_SRC_OFS_B, &d->filenameBrollBlock};
    out[n++] = {LM_BLK_FILENAME + LM_SRC_OFS_AUDIO, &d->filenameAudioBlock};
    out[n++] = {LM_BLK_FILENAME_BASIS, &d->filenameBasisBlock};
    for (uint16_t k = 0; k < LM_CROLL_MAX; k++) out[n++] = {static_cast<uint16_t>(LM_BLK_CROLL + k), &d->crollBlock[k]};
    // File name codes of successive C rolls lie 16 apart: k = 2 gives LM_BLK_FILENAME +
    // LM_SRC_OFS_C + 32.
    for (uint16_t k = 0; k < LM_CROLL_MAX; k++)
        out[n++] = {static_cast<uint16_t>(LM_BLK_FILENAME + LM_SRC_OFS_C + 16 * k), &d->filenameCrollBlock[k]};
    return n;
}

// 7 for basis to audio, 8 for the key fills and sources, 4 for the single file names, and two per
// C roll. A kind added to copy_kinds must be counted here too.
constexpr uint32_t kCopyKindsMax = 7 + 8 + 4 + 2 * LM_CROLL_MAX;

// Writes the edit number and the edit mode into the edit's basis block.
int set_number_mode(lm_edit_data *pEDL, uint32_t mainCell, uint16_t editNo, uint32_t editMode) {
    uint8_t *p = lm_adv_block(pEDL, mainCell, LM_BLK_BASIS);
    if (p == nullptr) return -1;
    lm_noIndexDrop(pEDL);
    // Only these two fields are overwritten in place; the reel name and the rest of the block
    // stay.
    lm_wr(p + offsetof(lm_basis, editNumber), editNo);
    lm_wr(p + offsetof(lm_basis, editMode), editMode);
    return 0;
}

}  // namespace

// ------------------------------------------------------------- copying edits

int lm_copyEditByCell(lm_edit_data *pEDL, uint32_t cell) {
    if (!lm_cellOk(pEDL, cell)) return -1;
    const uint16_t maxNo = lm_getMaxEditNum(pEDL);
    // The copy takes maxNo + 1, so a highest number equal to LM_EDITNO_MAX already leaves none
    // free.
    if (maxNo > LM_EDITNO_MAX - 1) return LM_EDIT_NUMBERS_USED_UP;
    // The directory and the kinds array are static and shared by all calls, so only one copy may
    // be in progress at a time.
    if (lm_getBlkPointers(pEDL, cell, &s_copyDir) != 0) return -1;
    static CopyKind kinds[kCopyKindsMax];
    const uint32_t nk = copy_kinds(&s_copyDir, kinds);
    uint32_t count = 0;
    for (uint32_t k = 0; k < nk; k++)
        if (lm_blkAt(pEDL, *kinds[k].entry) != nullptr) count++;
    if (count == 0) return -1;
    // Rounded up: LM_CELL_SLOTS blocks fit one cell, one block more needs a second. The count must
    // use the same test as the copying loop below, or the node would not match what is put into
    // it.
    const uint32_t cells = (count + LM_CELL_SLOTS - 1) / LM_CELL_SLOTS;
    uint32_t copy = 0;
    const int made = lm_makeNode(pEDL, cells, &copy);
    if (made != 0) return made;
    if (lm_clearEdit(pEDL, copy) != 0) {
        lm_freeNode(pEDL, copy);
        return -1;
    }
    // Write position in the copy. It moves on before every block except the first, so it never
    // steps past the last block, and kinds the source lacks leave no gap.
    uint32_t dc = copy;
    uint8_t ds = 0;
    bool first = true;
    for (uint32_t k = 0; k < nk; k++) {
        const uint8_t *src = lm_blkAt(pEDL, *kinds[k].entry);
        if (src == nullptr) continue;
        if (!first && lm_gotoNextBlk(pEDL, copy, &dc, &ds) != 0) {
            lm_freeNode(pEDL, copy);
            return -1;
        }
        first = false;
        uint8_t *dst = lm_putBlock(pEDL, dc, ds, kinds[k].code);
        if (dst == nullptr) {
            lm_freeNode(pEDL, copy);
            return -1;
        }
        std::memcpy(dst, src, LM_BLOCK_SIZE);
    }
    // Must follow the copying, because the basis block brought the source's number along.
    lm_setEditNo(pEDL, copy, static_cast<uint16_t>(maxNo + 1));
    // The copy lands directly behind its source; lm_stepSeparate relies on this when it picks the
    // copy up through nextEDIT.
    const int linked = lm_insAfter(pEDL, cell, copy, copy, 1);
    // A copy that cannot be linked goes back to the free list rather than
    // being lost to both lists.
    if (linked != 0) lm_freeNode(pEDL, copy);
    return linked;
}

// -------------------------------------------------------------- the job

int lm_initSeparate(lm_edit_data *pEDL, lm_info_advcleanup *info, uint16_t startNum, uint16_t endNum,
                    const char *recorderReelName) {
    if (pEDL == nullptr || info == nullptr || recorderReelName == nullptr) return LM_BAD_ARGUMENT;
    std::memset(info, 0, sizeof(*info));
    const lm_list_info *h = lm_info(pEDL);
    uint32_t start;
    if (lm_adv_findEdit(pEDL, startNum, &start) != 0) return LM_FIRST_EDIT_NOT_FOUND;
    uint16_t s = startNum, e = endNum;
    if (lm_getValidEditNum(pEDL, &s) != 0) return LM_FIRST_EDIT_NOT_FOUND;
    if (lm_getValidEditNum(pEDL, &e) != 0) return LM_LAST_EDIT_NOT_FOUND;
    // Count from the start edit to the end edit, both included.
    uint32_t count = 0;
    uint32_t c = start;
    for (;;) {
        uint16_t no;
        if (!lm_cellOk(pEDL, c) || lm_getEditNo(pEDL, c, &no) != 0) return LM_LAST_EDIT_NOT_FOUND;
        // Bounds the walk if the links run in a circle: with listLen 5, a sixth edit ends it.
        if (++count > h->listLen) return LM_EDIT_INCOMPLETE;
        if (no == e) break;
        c = pEDL[c].nextEDIT;
        // The range follows list order, not number order, so an end edit that stands before the
        // start edit is not found either.
        if (c == 0) return LM_LAST_EDIT_NOT_FOUND;
    }
    info->startNum = s;
    info->endNum = e;
    info->totalCount = static_cast<uint16_t>(count);
    info->finishCount = 0;
    info->currEditNum = s;
    const uint32_t len = lm_adv_reelLen(recorderReelName);
    std::memcpy(info->recorderReelName, recorderReelName, len <= LM_REEL_LEN ? len : 8);
    return 0;
}

int lm_stepSeparate(lm_edit_data *pEDL, lm_info_advcleanup *info) {
    if (pEDL == nullptr || info == nullptr) return LM_BAD_ARGUMENT;
    if (info->finishCount >= info->totalCount) return 0;
    const uint32_t reelLen = lm_adv_reelLen(info->recorderReelName);
    if (reelLen == 0 || reelLen > 6 || !lm_adv_headerOk(pEDL)) {
        std::fprintf(stderr, "[lm_stepSeparate] bad reel name or list header\n");
        return LM_BAD_ARGUMENT;
    }
    uint16_t cur = info->currEditNum;
    uint32_t e;
    if (lm_getValidEditNum(pEDL, &cur) != 0 || lm_adv_findEdit(pEDL, cur, &e) != 0) return LM_EDIT_NOT_FOUND;
    info->currEditNum = cur;
    // Taken before any copy is linked in behind this edit. The next step thus goes on with the
    // original successor, and the copies use up none of totalCount.
    const uint32_t following = pEDL[e].nextEDIT;
    if (info->currEditNum != info->endNum) {
        // The range's end lies after this edit: an edit without a readable
        // successor means the record no longer fits the list.
        uint16_t no = 0;
        if (following == 0 || lm_getEditNo(pEDL, following, &no) != 0) {
            std::fprintf(stderr, "[lm_stepSeparate] edit %u has no following edit before the range end %u\n",
                         info->currEditNum, info->endNum);
            return -1;
        }
        info->currEditNum = no;
    }
    // Counted before the edit is examined, so an edit that is skipped or fails below is not
    // visited again by the next call.
    info->finishCount++;
    const uint16_t maxNo = lm_getMaxEditNum(pEDL);
    // A highest number equal to the limit still passes, since an edit with a single channel needs
    // no new number. The loop below checks again when one is needed.
    if (maxNo > LM_EDITNO_MAX) return LM_EDIT_NUMBERS_USED_UP;
    lm_basis b;
    if (lm_adv_basis(pEDL, e, &b) != 0) return -1;
    char reel[9] = {};
    std::memcpy(reel, b.reelName, 8);
    char want[9] = {};
    std::memcpy(want, info->recorderReelName, 8);
    // The mode must have bits 0 and 1 clear and at least one of bits 2 to 18 set, the same bits
    // the loop runs through.
    const bool separable = lm_haveEventData(pEDL, e, 1) == 0 && (b.editMode & 3u) == 0 &&
                           (b.editMode & 0x7FFFCu) != 0 && std::strcmp(reel, want) == 0;
    if (!separable) return 0;

    uint32_t holder = e;
    uint16_t holderNo = b.editNumber;
    uint32_t remaining = b.editMode;
    uint32_t nextNo = static_cast<uint32_t>(maxNo) + 1;
    uint32_t copies = 0;
    // Each round leaves the lowest channel with the holder and passes the rest to a new copy,
    // which becomes the holder. Mode 0x1C on edit 10 with highest number 50: edit 10 keeps 0x04
    // and copy 51 gets 0x18; then 51 keeps 0x08 and copy 52 gets 0x10.
    for (uint32_t j = 0; j <= 16; j++) {
        const uint32_t bit = 1u << (j + 2);
        if (remaining & bit) {
            remaining &= ~bit;
            // The last channel needs no copy, as the holder's mode is already exactly this bit.
            if (remaining == 0) continue;
            if (nextNo > LM_EDITNO_MAX) {
                // The holder in the list still carries all channels not yet split off, so none is
                // lost when the numbers run out. The range end moves to it so that the copies
                // already made stay inside the range.
                if (info->endNum == b.editNumber) info->endNum = holderNo;
                return LM_EDIT_NUMBERS_USED_UP;
            }
            const int r = lm_copyEditByCell(pEDL, holder);
            if (r != 0) return r;
            const uint32_t copy = pEDL[holder].nextEDIT;
            set_number_mode(pEDL, holder, holderNo, bit);
            set_number_mode(pEDL, copy, static_cast<uint16_t>(nextNo), remaining);
            holder = copy;
            holderNo = static_cast<uint16_t>(nextNo);
            nextNo++;
            copies++;
        } else if (remaining == 0) {
            break;
        }
    }
    // Copies of the last edit lie behind the old range end, so the end moves to the last of them,
    // 52 in the example above. Copies of earlier edits already lie within the range.
    if (info->finishCount >= info->totalCount && copies > 0) info->endNum = holderNo;
    return 0;
}
