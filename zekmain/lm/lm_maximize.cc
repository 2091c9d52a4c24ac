// Maximizing insert edits: edits of a range that differ only in their
// channels and notes are merged into one edit recording the union of their
// channels. Three phases: collect the edits that take part, merge runs of
// neighbours, merge across the range.
#include <cstdio>
#include <cstring>

#include "zekmain/lm/lm_advclean_int.h"

namespace {

// Block directories of the two edits compared (13 KB each: off the stack).
lm_blk_pointers s_dirBase;
// notes_of fills this directory as well, so nothing may hold on to an entry in it across a
// comparison or a note count. Being static, the two directories also rule out comparing edits on
// two threads at once.
lm_blk_pointers s_dirCand;

bool same64(const uint8_t *a, const uint8_t *b) {
    // Two missing blocks are equal, one missing block is a difference. Otherwise all bytes of the
    // block count, including those no field uses.
    if (a == nullptr || b == nullptr) return a == b;
    return std::memcmp(a, b, LM_BLOCK_SIZE) == 0;
}

// File names equal: both without block, or both with equal strings.
bool same_name(lm_edit_data *pEDL, const lm_blk_pointer &a, const lm_blk_pointer &b) {
    const uint8_t *pa = lm_blkAt(pEDL, a);
    const uint8_t *pb = lm_blkAt(pEDL, b);
    if (pa == nullptr || pb == nullptr) return pa == pb;
    return std::strncmp(reinterpret_cast<const char *>(pa), reinterpret_cast<const char *>(pb), LM_FILENAME_LEN) ==
           0;
}

// A roll with its file name, every C roll and the audio roll.
bool same_material(lm_edit_data *pEDL, const lm_blk_pointers &x, const lm_blk_pointers &y) {
    // Missing blocks must be missing in both edits. The B roll is left to same_broll because it
    // does not matter for cuts.
    if (!same64(lm_blkAt(pEDL, x.arollBlock), lm_blkAt(pEDL, y.arollBlock)) ||
        !same_name(pEDL, x.filenameArollBlock, y.filenameArollBlock))
        return false;
    for (uint32_t n = 0; n < LM_CROLL_MAX; n++)
        if (!same64(lm_blkAt(pEDL, x.crollBlock[n]), lm_blkAt(pEDL, y.crollBlock[n])) ||
            !same_name(pEDL, x.filenameCrollBlock[n], y.filenameCrollBlock[n]))
            return false;
    return same64(lm_blkAt(pEDL, x.audioBlock), lm_blkAt(pEDL, y.audioBlock)) &&
           same_name(pEDL, x.filenameAudioBlock, y.filenameAudioBlock);
}

bool same_broll(lm_edit_data *pEDL, const lm_blk_pointers &x, const lm_blk_pointers &y) {
    return same64(lm_blkAt(pEDL, x.brollBlock), lm_blkAt(pEDL, y.brollBlock)) &&
           same_name(pEDL, x.filenameBrollBlock, y.filenameBrollBlock);
}

void split_points(lm_edit_data *pEDL, const lm_blk_pointers &d, int32_t *in, int32_t *out) {
    *in = 0;
    *out = 0;
    if (const uint8_t *p = lm_blkAt(pEDL, d.splitBlock)) {
        const lm_split s = lm_rd<lm_split>(p);
        *in = s.splitInpoint;
        *out = s.splitOutpoint;
    }
}

int check_condition(lm_edit_data *pEDL, uint32_t baseCell, uint32_t candCell) {
    // A cell number that is no longer valid makes the pair "not mergeable" rather than an error,
    // so a step simply goes on to the next candidate.
    if (pEDL == nullptr || !lm_cellOk(pEDL, baseCell) || !lm_cellOk(pEDL, candCell)) return 0;
    lm_blk_pointers &x = s_dirBase;
    lm_blk_pointers &y = s_dirCand;
    if (lm_getBlkPointers(pEDL, baseCell, &x) != 0 || lm_getBlkPointers(pEDL, candCell, &y) != 0) return 0;
    const uint8_t *pbx = lm_blkAt(pEDL, x.basisBlock);
    const uint8_t *pby = lm_blkAt(pEDL, y.basisBlock);
    // Both edits need a basis and an A roll. Without this test two edits that both lack an A roll
    // would pass same64 as equal.
    if (pbx == nullptr || pby == nullptr || lm_blkAt(pEDL, x.arollBlock) == nullptr ||
        lm_blkAt(pEDL, y.arollBlock) == nullptr)
        return 0;
    const lm_basis bx = lm_rd<lm_basis>(pbx), by = lm_rd<lm_basis>(pby);
    // Channels and notes may differ, because the merge unites them. Whatever else differs is lost
    // with the candidate, so each remaining difference that matters must refuse the pair here.
    if ((bx.bitArray & LM_BIT_PREREAD) != (by.bitArray & LM_BIT_PREREAD)) return 0;
    const uint8_t *mix = lm_blkAt(pEDL, x.multisplitinBlock);
    const uint8_t *miy = lm_blkAt(pEDL, y.multisplitinBlock);
    const uint8_t *mox = lm_blkAt(pEDL, x.multisplitoutBlock);
    const uint8_t *moy = lm_blkAt(pEDL, y.multisplitoutBlock);
    if (!same64(mix, miy) || !same64(mox, moy)) return 0;
    int32_t sxIn, sxOut, syIn, syOut;
    split_points(pEDL, x, &sxIn, &sxOut);
    split_points(pEDL, y, &syIn, &syOut);
    // A plain split point counts only where there is no multi-split block for that side. If there
    // is one, both edits have it and it is already known to be equal. Testing mix alone is enough,
    // since same64 has ruled out one edit having the block and the other not.
    if (mix == nullptr && sxIn != syIn) return 0;
    if (mox == nullptr && sxOut != syOut) return 0;
    if (bx.effectType != by.effectType) return 0;
    const bool cut = bx.inpoint == by.inpoint && bx.outpoint == by.outpoint && bx.tcType == by.tcType &&
                     same_material(pEDL, x, y);
    switch (bx.effectType) {
    // For a cut the B roll and the transition rate are not compared. If they differ, those of the
    // base survive.
    case DM_EFF_CUT: return cut ? 1 : 0;
    case DM_EFF_MIX:
    case DM_EFF_SMIX:
    case DM_EFF_NAM: return cut && bx.transitionRate == by.transitionRate && same_broll(pEDL, x, y) ? 1 : 0;
    case DM_EFF_WIPE:
        return cut && bx.transitionRate == by.transitionRate && same_broll(pEDL, x, y) &&
                       bx.wipeDirection == by.wipeDirection && bx.wipePatternNumber == by.wipePatternNumber
                   ? 1
                   : 0;
    // Here the transition rate is left out of the comparison, unlike for mixes and wipes.
    case DM_EFF_MAN: return cut && same_broll(pEDL, x, y) ? 1 : 0;
    case DM_EFF_KEY:
        return bx.key_type == by.key_type && bx.key_delay == by.key_delay && cut && same_broll(pEDL, x, y) ? 1 : 0;
    default:
        // An edit of an unknown effect is merged only when it is the same
        // in everything the other types compare.
        return cut && same_broll(pEDL, x, y) ? 1 : 0;
    }
}

// Note blocks of an edit in type order (cells and slots) and their count.
uint32_t notes_of(lm_edit_data *pEDL, uint32_t mainCell, lm_blk_pointer *out) {
    // The positions are copied to out because the next call reuses the directory. lm_unionNoteInfo
    // calls this twice in a row and needs both results.
    lm_blk_pointers &d = s_dirCand;
    if (lm_getBlkPointers(pEDL, mainCell, &d) != 0) return 0;
    uint32_t n = 0;
    for (uint32_t i = 0; i < LM_NOTE_MAX; i++)
        if (d.noteBlock[i].cellOffset != 0) out[n++] = d.noteBlock[i];
    return n;
}

// Free slots of an edit (main cell and extras).
int32_t free_slots(lm_edit_data *pEDL, uint32_t mainCell) {
    const int32_t cells = lm_chainCells(pEDL, mainCell);
    if (cells < 0) return -1;
    int32_t n = 0;
    uint32_t c = mainCell;
    for (int32_t k = 0; k < cells; k++) {
        for (uint32_t s = 0; s < LM_CELL_SLOTS; s++)
            if (pEDL[c].blockType[s] == 0) n++;
        // The main cell leads to the extra cells through extraEDIT; from there on nextEDIT links
        // them. Following nextEDIT from the main cell would end up in the next edit.
        c = k == 0 ? pEDL[c].extraEDIT : pEDL[c].nextEDIT;
    }
    return n;
}

// The edit that precedes the cell (the list's last edit for 0).
uint16_t number_before(lm_edit_data *pEDL, uint32_t cell, bool *ok) {
    // Cell 0 as the successor means the range reached the end of the list, so the edit before it
    // is the tail.
    const uint32_t p = cell == 0 ? lm_info(pEDL)->listTail : pEDL[cell].preEDIT;
    uint16_t no = 0;
    *ok = p != 0 && lm_getEditNo(pEDL, p, &no) == 0;
    return no;
}

// Merges the candidate at index `ci` into the base. Notes first: a failure
// there leaves both edits, the list and the job record as they were.
int merge(lm_edit_data *pEDL, lm_info_advcleanup *info, uint32_t base, uint32_t ci, bool lastMerge) {
    // The base survives with the united channels and notes, and the candidate is taken out of the
    // list and its cells are freed. lastMerge tells that the range may have lost its last edit, so
    // that its end number must be read again.
    const uint32_t cand = info->validOffset[ci];
    lm_basis bb, cb;
    if (lm_adv_basis(pEDL, base, &bb) != 0 || lm_adv_basis(pEDL, cand, &cb) != 0) return -1;
    if (lm_unionNoteInfo(pEDL, base, cand) != 0) {
        std::fprintf(stderr, "[lm_stepMaximize] notes of edit %u cannot join edit %u\n", cb.editNumber,
                     bb.editNumber);
        return LM_NOTES_NOT_UNITED;
    }
    // A zero entry is skipped by lm_getNextValidOffset, so the freed cell is not offered again as
    // a base or candidate.
    info->validOffset[ci] = 0;
    info->finishCount++;
    uint16_t number = bb.editNumber;
    // The merged edit takes the number of the edit that holds the lowest channel bit of the union,
    // and the base wins if both hold it. Base 0x8 and candidate 0x4 give 0xC with lowest bit 2,
    // which only the candidate has, so its number is used.
    for (uint32_t bit = 2; bit <= 18; bit++) {
        const uint32_t m = 1u << bit;
        if (((bb.editMode | cb.editMode) & m) == 0) continue;
        if ((cb.editMode & m) != 0 && (bb.editMode & m) == 0) number = cb.editNumber;
        break;
    }
    uint8_t *p = lm_adv_block(pEDL, base, LM_BLK_BASIS);
    if (p == nullptr) return -1;
    // The number index must go before the number changes and a cell is freed, or a later search
    // could still find the old number.
    lm_noIndexDrop(pEDL);
    lm_wr(p + offsetof(lm_basis, editNumber), number);
    lm_wr(p + offsetof(lm_basis, editMode), bb.editMode | cb.editMode);
    if (lm_remove(pEDL, cand, cand, 1) != 0 || lm_freeNode(pEDL, cand) != 0) return -1;
    if (lastMerge) {
        bool ok;
        const uint16_t no = number_before(pEDL, info->nextEDIT, &ok);
        if (ok) info->endNum = no;
    }
    return 0;
}

void finish_base(lm_info_advcleanup *info) {
    // cmpEditOffset starts at the new base's index. step_across begins one behind it, so earlier
    // edits, which have already been compared with everything after them, are not looked at again.
    info->editIndex++;
    info->finishCount++;
    info->cmpEditOffset = info->editIndex;
}

void to_across(lm_info_advcleanup *info) {
    // In the collect phase cmpEditOffset holds a cell number, in the phase that starts here an
    // index into validOffset. It has to be reset, or the first comparison would start at a cell
    // number.
    info->editIndex = 0;
    info->cmpEditOffset = 0;
    info->currStatus = LM_MAXIMIZE_ACROSS;
}

int step_collect(lm_edit_data *pEDL, lm_info_advcleanup *info) {
    char want[9] = {};
    // The stored name may be eight characters without a NUL; the ninth byte of the local buffers
    // provides it for strcmp.
    std::memcpy(want, info->recorderReelName, 8);
    const uint32_t listLen = lm_info(pEDL)->listLen;
    for (uint32_t guard = 0; info->editIndex < info->totalCount; guard++) {
        const uint32_t c = info->cmpEditOffset;
        if (!lm_cellOk(pEDL, c) || guard > listLen) return -1;
        const uint32_t index = info->editIndex++;
        lm_basis b;
        if (lm_adv_basis(pEDL, c, &b) != 0) return -1;
        char reel[9] = {};
        std::memcpy(reel, b.reelName, 8);
        info->cmpEditOffset = pEDL[c].nextEDIT;
        // An edit on another reel, or with one of the two lowest mode bits set, does not take
        // part. It counts as finished at once and its validOffset entry stays 0. The loop runs
        // over such edits without ending the step.
        if (std::strcmp(reel, want) != 0 || (b.editMode & 3u) != 0) {
            info->finishCount++;
            continue;
        }
        // lm_haveEventData decides whether the edit may be merged, and the index test keeps the
        // write within the entries that lm_getNextValidOffset can read back. Either way the step
        // ends here, after one edit that passed the first test.
        if (lm_haveEventData(pEDL, c, 1) == 0 && index < 9999)
            info->validOffset[index] = c;
        else
            info->finishCount++;
        break;
    }
    // The last edit of the range has been looked at. editIndex now becomes an index into the
    // collected edits and starts over.
    if (info->editIndex >= info->totalCount) {
        info->editIndex = 0;
        info->currStatus = LM_MAXIMIZE_NEIGHBOURS;
    }
    return 0;
}

// The phases keep their place in locals and write it back when the step
// ends, so that a merge that fails leaves the job record as it was.
int step_neighbours(lm_edit_data *pEDL, lm_info_advcleanup *info) {
    const uint32_t total = info->totalCount;
    uint32_t index = info->editIndex;
    // The call moves index on to the entry it found, so index + 1 below is where the search for
    // the neighbour begins.
    const uint32_t base = lm_getNextValidOffset(info, &index, total);
    const uint32_t remaining = info->finishCount < total ? total - info->finishCount : 0;
    if (base == 0 || remaining == 0) {
        to_across(info);
        return 0;
    }
    for (uint32_t k = 0; k < remaining; k++) {
        uint32_t ci = index + 1;
        const uint32_t cand = lm_getNextValidOffset(info, &ci, total);
        if (cand == 0) {
            to_across(info);
            return 0;
        }
        if (!lm_chkMaximizeCondition(pEDL, base, cand)) {
            // The run ends at the first edit that differs, and that edit becomes the base of the
            // next step. For edits of the kinds A A A B one step merges the three A and the next
            // starts at B. finishCount stays as it is, because the base is compared again across
            // the range.
            info->editIndex = ci;
            return 0;
        }
        // remaining was taken before the loop and each merge finishes one edit, so round k + 1 ==
        // remaining is the one that completes the count.
        const int r = merge(pEDL, info, base, ci, k + 1 >= remaining);
        if (r != 0) return r;
        index = ci;
        info->editIndex = ci;
    }
    to_across(info);
    return 0;
}

int step_across(lm_edit_data *pEDL, lm_info_advcleanup *info) {
    const uint32_t total = info->totalCount;
    uint32_t index = info->editIndex;
    const uint32_t base = lm_getNextValidOffset(info, &index, total);
    // finishCount starts at 1, so the job ends while one base is still left. Finding no base here
    // means that the count and the collected entries do not agree.
    if (base == 0) return -1;
    // The comparison resumes where the last step stopped, but never before the base itself.
    uint32_t cmp = info->cmpEditOffset < index ? index : info->cmpEditOffset;
    const uint32_t remaining = info->finishCount < total ? total - info->finishCount : 0;
    uint32_t merges = 0;
    while (merges < remaining) {
        uint32_t ci = cmp + 1;
        const uint32_t cand = lm_getNextValidOffset(info, &ci, total);
        if (cand == 0) break;
        // One mismatch ends the step. The base is kept and cmpEditOffset remembers the candidate,
        // so the next step tries the one after it. For A B A, one step refuses B and the next
        // merges the last edit into the first.
        if (!lm_chkMaximizeCondition(pEDL, base, cand)) {
            info->editIndex = index;
            info->cmpEditOffset = ci;
            return 0;
        }
        const int r = merge(pEDL, info, base, ci, merges + 1 >= remaining);
        if (r != 0) return r;
        cmp = ci;
        info->editIndex = index;
        info->cmpEditOffset = ci;
        merges++;
    }
    // There is no candidate left for this base. It stays in the list as a finished edit and the
    // next collected edit takes over.
    info->editIndex = index;
    finish_base(info);
    return 0;
}

}  // namespace

int lm_chkMaximizeCondition(lm_edit_data *pEDL, uint32_t baseCell, uint32_t candCell) {
    return check_condition(pEDL, baseCell, candCell);
}

// Returns the cell of the first collected edit at or after *index and moves *index there. A result
// of 0 means none is left, with *index set to totalCount; arguments out of range also give 0 but
// leave *index alone.
uint32_t lm_getNextValidOffset(const lm_info_advcleanup *info, uint32_t *index, uint32_t totalCount) {
    if (info == nullptr || index == nullptr || totalCount >= 9999) return 0;
    for (uint32_t i = *index; i < totalCount; i++) {
        if (info->validOffset[i] != 0) {
            *index = i;
            return info->validOffset[i];
        }
    }
    *index = totalCount;
    return 0;
}

// Finds the first free slot in chain order, main cell before extra cells. The result is the slot
// number and *cell is its cell; on a failure *cell is not written.
int lm_getNoUseBlockNoInEdit(lm_edit_data *pEDL, uint32_t mainCell, uint32_t *cell) {
    if (cell == nullptr || !lm_cellOk(pEDL, mainCell)) return LM_BAD_ARGUMENT;
    const int32_t cells = lm_chainCells(pEDL, mainCell);
    if (cells < 0) return LM_BAD_ARGUMENT;
    uint32_t c = mainCell;
    for (int32_t k = 0; k < cells; k++) {
        for (uint32_t s = 0; s < LM_CELL_SLOTS; s++) {
            if (pEDL[c].blockType[s] == 0) {
                *cell = c;
                return static_cast<int>(s);
            }
        }
        c = k == 0 ? pEDL[c].extraEDIT : pEDL[c].nextEDIT;
    }
    return LM_NO_FREE_SLOT;
}

int lm_unionNoteInfo(lm_edit_data *pEDL, uint32_t toCell, uint32_t fromCell) {
    if (!lm_cellOk(pEDL, toCell) || !lm_cellOk(pEDL, fromCell) || toCell == fromCell) return LM_BAD_ARGUMENT;
    static lm_blk_pointer have[LM_NOTE_MAX];
    static lm_blk_pointer give[LM_NOTE_MAX];
    const uint32_t count = notes_of(pEDL, toCell, have);
    const uint32_t giving = notes_of(pEDL, fromCell, give);
    // At most LM_NOTE_MAX notes fit into one edit. If only 2 places are left and 5 notes are
    // offered, the first 2 move and the result is still 0.
    const uint32_t moving = giving < LM_NOTE_MAX - count ? giving : LM_NOTE_MAX - count;
    // Everything the union needs is counted first, so that it either
    // completes or leaves the receiving edit and the list as they were.
    const int32_t slots = free_slots(pEDL, toCell);
    if (slots < 0) return LM_NOTES_NOT_UNITED;
    if (moving > static_cast<uint32_t>(slots)) {
        // Rounded up to whole cells. If a cell had 3 slots, 5 notes with 1 free slot would leave 4
        // notes, and (4 + 2) / 3 gives 2 cells. The subtraction cannot wrap, as moving is the
        // larger value here.
        const uint32_t cells = (moving - static_cast<uint32_t>(slots) + LM_CELL_SLOTS - 1) / LM_CELL_SLOTS;
        if (cells > lm_info(pEDL)->freeLen) return LM_FULL;
    }
    uint32_t next = count;
    for (uint32_t i = 0; i < moving; i++) {
        uint32_t cell = 0;
        int slot = lm_getNoUseBlockNoInEdit(pEDL, toCell, &cell);
        if (slot == LM_NO_FREE_SLOT) {
            uint32_t fresh = 0;
            const int r = lm_makeNode(pEDL, 1, &fresh);
            if (r != 0) return r;
            // A block type of 0 marks a free slot, so leftovers in the new cell would look like
            // occupied slots. Once cleared, slot 0 is used now and the following notes find the
            // others.
            std::memset(pEDL[fresh].reserved, 0, LM_CELL_PAYLOAD);
            const uint32_t first = pEDL[toCell].extraEDIT;
            // The new cell goes to the front of the extra cells and therefore has no predecessor.
            // The cell that was first so far must point back to it, if there was one.
            pEDL[fresh].nextEDIT = first;
            pEDL[fresh].preEDIT = 0;
            if (first != 0) pEDL[first].preEDIT = fresh;
            pEDL[toCell].extraEDIT = fresh;
            cell = fresh;
            slot = 0;
        } else if (slot < 0) {
            return LM_NOTES_NOT_UNITED;
        }
        const uint8_t *src = lm_blkAt(pEDL, give[i]);
        // The note type carries its number, so the moved notes continue behind those the edit
        // already has: with 3 present, the first one moved gets LM_BLK_NOTE + 3.
        uint8_t *dst = lm_putBlock(pEDL, cell, static_cast<uint8_t>(slot), static_cast<uint16_t>(LM_BLK_NOTE + next));
        if (src == nullptr || dst == nullptr) return LM_NOTES_NOT_UNITED;
        std::memcpy(dst, src, LM_BLOCK_SIZE);
        next++;
    }
    return 0;
}

// Fixes the range and fills the job record for lm_stepMaximize. A startNum below the smallest
// number begins at the head of the list, an endNum above the largest runs to its end, and other
// numbers must exist. The record is left untouched by a refused call.
int lm_initMaximize(lm_edit_data *pEDL, lm_info_advcleanup *info, uint16_t startNum, uint16_t endNum,
                    const char *recorderReelName) {
    if (pEDL == nullptr || info == nullptr || recorderReelName == nullptr) return LM_BAD_ARGUMENT;
    const size_t len = strnlen(recorderReelName, 9);
    if (len == 0 || len > LM_REEL_LEN) return LM_BAD_ARGUMENT;
    const lm_list_info *h = lm_info(pEDL);
    if (h->listLen == 0) return LM_EDIT_NOT_FOUND;
    uint32_t start = h->listHead;
    if (startNum >= lm_getMinEditNum(pEDL)) {
        int32_t pos = 0;
        if (lm_searchByEditNo(pEDL, startNum, &start, &pos) != 0) return LM_RANGE_NOT_FOUND;
    }
    // The search for the end starts from the first edit of the range, so pos counts from there. An
    // end found 4 edits further on gives a count of 5.
    uint32_t end = start;
    uint32_t count = 1;
    if (endNum > lm_getMaxEditNum(pEDL)) {
        for (; pEDL[end].nextEDIT != 0 && count <= h->listLen; count++) end = pEDL[end].nextEDIT;
    } else {
        int32_t pos = 0;
        if (lm_searchByEditNo(pEDL, endNum, &end, &pos) != 0) return LM_RANGE_NOT_FOUND;
        count = static_cast<uint32_t>(pos) + 1;
    }
    if (count > h->listLen) return LM_RANGE_NOT_FOUND;
    lm_basis sb, eb;
    if (lm_adv_basis(pEDL, start, &sb) != 0) return -1;
    if (lm_adv_basis(pEDL, end, &eb) != 0) return LM_RANGE_NOT_FOUND;
    std::memset(info, 0, sizeof(*info));
    info->startNum = sb.editNumber;
    info->endNum = eb.editNumber;
    // A name shorter than eight characters is copied with its NUL, a full one without it.
    std::memcpy(info->recorderReelName, recorderReelName, len < 8 ? len + 1 : 8);
    info->totalCount = static_cast<uint16_t>(count);
    // One edit counts as finished from the start, because the last one left has nothing to be
    // compared with. A range of one edit is thus done before the first step, and in a range of
    // three, two more finished edits end the job.
    info->finishCount = 1;
    info->currEditNum = sb.editNumber;
    info->cmpEditOffset = start;
    info->nextEDIT = pEDL[end].nextEDIT;
    info->editIndex = 0;
    info->currStatus = LM_MAXIMIZE_COLLECT;
    return 0;
}

// Does one small portion of the job per call, and lm_initMaximize must have filled the record. The
// result 0 means both "go on" and "done", so the caller has to compare finishCount with
// totalCount.
int lm_stepMaximize(lm_edit_data *pEDL, lm_info_advcleanup *info) {
    if (pEDL == nullptr || info == nullptr) return LM_BAD_ARGUMENT;
    if (info->finishCount >= info->totalCount) return 0;
    switch (info->currStatus) {
    case LM_MAXIMIZE_COLLECT: return step_collect(pEDL, info);
    case LM_MAXIMIZE_NEIGHBOURS: return step_neighbours(pEDL, info);
    case LM_MAXIMIZE_ACROSS: return step_across(pEDL, info);
    default: return -1;
    }
}
