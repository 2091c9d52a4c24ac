// EDL load support: insertion of a loaded list, the assemble and replace
// rules of a stepwise load, the recorder timecode shift after an assemble
// load, clearing before a replace load, edit comparison and the audio block
// taken from a source roll.
#include "zekmain/lm/lm_extraEdl.h"

#include <cstdio>
#include <cstring>

#include "zekmain/lm/lm_int.h"
#include "zekmain/lm/lm_jobs.h"

// Joins a list that has been read into a temporary EDL to the list in memory, either behind its
// tail under a number that is still free (assemble) or in place of the edit with the same number
// (replace). Both rules take the new edit from the head of the temporary list, do the first-edit
// checks while fpOffset is still 0, check the room and then copy cell by cell through
// lm_InsertEdlAfterPos. The assemble rule also gathers the smallest recorder in point, from which
// lm_shiftTCAssembleLoad later moves the loaded edits. The shift functions run twice, first as a
// trial and then writing, so that a refused addition changes nothing. gStageOfAssemble is state
// shared by successive assemble steps: 1 keeps the file's numbers, 2 follows the first duplicate.
int gStageOfAssemble = 1;

namespace {

// The links say where a cell sits in its own list, so copies and comparisons of cells start behind
// them. A main cell's nextEDIT is the next edit, while an extra cell's nextEDIT is the next extra
// cell of the same edit.
constexpr size_t kLinkBytes = 12;  // nextEDIT, preEDIT, extraEDIT

// The basis block of the edit at mainCell (any cell of its chain), or null.
lm_basis *basis_of(lm_edit_data *pEDL, uint32_t mainCell) {
    if (!lm_cellOk(pEDL, mainCell)) return nullptr;
    return reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(pEDL, &pEDL[mainCell], LM_BLK_BASIS));
}

bool reel_is(const char *blockReel, const char *reel) {
    // A reel name may fill all eight characters without a NUL, hence the bounded compare. A null
    // reel matches nothing, so a shift without a reel name moves nothing.
    return reel != nullptr && std::strncmp(blockReel, reel, 8) == 0;
}

// One position field plus a duration. With apply false nothing is written:
// the call only tells whether the addition would succeed.
int add_field(uint8_t *field, uint8_t type, const TCDUR *dur, bool apply) {
    // The field is a raw position inside a block, so it is copied in and out instead of being read
    // through an int32_t pointer.
    int32_t v;
    std::memcpy(&v, field, sizeof v);
    TCPOS pos{};
    pos.tcfield = v;
    pos.tctype = type;
    TCPOS out{};
    if (TcAddPosDur(&out, &pos, dur) != 0) return -1;
    if (apply) std::memcpy(field, &out.tcfield, sizeof out.tcfield);
    return 0;
}

// Cells of an edit: the main cell, then its extra cells; the walk is bounded
// by the list size so that a broken chain ends it.
template <typename F>
int each_cell(lm_edit_data *pEDL, uint32_t mainCell, F f) {
    // The chain is checked before f sees the first cell, so a broken chain fails without any cell
    // being visited. A nonzero result of f ends the walk and is passed on.
    if (lm_chainCells(pEDL, mainCell) < 0) return -1;
    if (int r = f(mainCell); r != 0) return r;
    for (uint32_t c = pEDL[mainCell].extraEDIT; c != 0; c = pEDL[c].nextEDIT)
        if (int r = f(c); r != 0) return r;
    return 0;
}

// Recorder-side timecodes of the edit at offset that follow its basis:
// A and B roll recorder points and the trigger times of set GPI events.
int recorder_side(lm_edit_data *pEDL, uint32_t offset, uint8_t type, const TCDUR *dur, bool apply) {
    // The caller passes the basis's timecode type, because recorder times count in that type even
    // when the source roll in the same block has another one. The A roll layout serves for B rolls
    // too.
    return each_cell(pEDL, offset, [&](uint32_t c) -> int {
        for (uint32_t s = 0; s < LM_CELL_SLOTS; s++) {
            const uint16_t t = pEDL[c].blockType[s];
            uint8_t *b = pEDL[c].block[s];
            if (t == LM_BLK_AROLL || t == LM_BLK_BROLL) {
                if (add_field(b + offsetof(lm_aroll, recorderTimeInpoint), type, dur, apply) != 0) return -1;
                if (add_field(b + offsetof(lm_aroll, recorderTimeOutpoint), type, dur, apply) != 0) return -1;
            } else if (t >= LM_BLK_GPI && t < LM_BLK_GPI + LM_GPI_PORT_MAX) {
                for (uint32_t e = 0; e < 8; e++) {
                    // An event whose refPoint is 0 is not set and its trigger time is left alone.
                    // Trigger times are four bytes apart, so event 3 lies 12 bytes behind event 0.
                    if (b[offsetof(lm_gpi, refPoint) + e] == 0) continue;
                    if (add_field(b + offsetof(lm_gpi, triggerTime) + 4 * e, type, dur, apply) != 0) return -1;
                }
            }
        }
        return 0;
    });
}

// In and out point of the block in slot iBlock of cell, in its own type.
int block_points(lm_edit_data *cell, int iBlock, const TCDUR *dur, bool apply) {
    // Each block brings the timecode type its points count in. The audio block is read through the
    // C roll layout, so the two must keep these fields at the same offsets. Other block types have
    // no points here and count as success.
    const uint16_t t = cell->blockType[iBlock];
    uint8_t *b = cell->block[iBlock];
    if (t == LM_BLK_BASIS) {
        const uint8_t type = b[offsetof(lm_basis, tcType)];
        if (add_field(b + offsetof(lm_basis, inpoint), type, dur, apply) != 0) return -1;
        return add_field(b + offsetof(lm_basis, outpoint), type, dur, apply);
    }
    if (t == LM_BLK_AROLL || t == LM_BLK_BROLL) {
        const uint8_t type = b[offsetof(lm_aroll, arollTcType)];
        if (add_field(b + offsetof(lm_aroll, arollTimeInpoint), type, dur, apply) != 0) return -1;
        return add_field(b + offsetof(lm_aroll, arollTimeOutpoint), type, dur, apply);
    }
    if (t == LM_BLK_AUDIO || (t >= LM_BLK_CROLL && t < LM_BLK_CROLL + LM_CROLL_MAX)) {
        const uint8_t type = b[offsetof(lm_croll, crollTcType)];
        if (add_field(b + offsetof(lm_croll, crollTimeInpoint), type, dur, apply) != 0) return -1;
        return add_field(b + offsetof(lm_croll, crollTimeOutpoint), type, dur, apply);
    }
    return 0;
}

// The reel a shiftable block carries, or null for the other block types.
const char *block_reel(lm_edit_data *cell, int iBlock) {
    // For A, B, C and audio blocks the name is found through the A roll layout, which needs the
    // source tail to start at the same offset in all of them.
    const uint16_t t = cell->blockType[iBlock];
    const uint8_t *b = cell->block[iBlock];
    if (t == LM_BLK_BASIS) return reinterpret_cast<const char *>(b + offsetof(lm_basis, reelName));
    if (t == LM_BLK_AROLL || t == LM_BLK_BROLL || t == LM_BLK_AUDIO ||
        (t >= LM_BLK_CROLL && t < LM_BLK_CROLL + LM_CROLL_MAX))
        return reinterpret_cast<const char *>(b + offsetof(lm_aroll, t) + offsetof(lm_src_tail, reelName));
    return nullptr;
}

int shift_slot(lm_edit_data *pEDL, uint32_t offset, lm_edit_data *cell, int iBlock, const char *reel,
               const TCDUR *dur, bool apply) {
    if (cell == nullptr || iBlock < 0 || iBlock >= static_cast<int>(LM_CELL_SLOTS)) return -1;
    const char *r = block_reel(cell, iBlock);
    // Not an error: a slot that is empty, carries no reel or belongs to another reel simply stays
    // as it is.
    if (r == nullptr || !reel_is(r, reel)) return 0;
    if (block_points(cell, iBlock, dur, apply) != 0) return -1;
    // A matching basis takes the edit's recorder-side times along. A source roll on the same reel
    // moves its own points through its own slot, and these are different fields, so nothing is
    // moved twice.
    if (cell->blockType[iBlock] == LM_BLK_BASIS)
        return recorder_side(pEDL, offset, cell->block[iBlock][offsetof(lm_basis, tcType)], dur, apply);
    return 0;
}

// With apply false this is the trial for the whole edit. Callers must run it before the writing
// call, since a failure halfway through a writing call would leave the earlier slots shifted.
int shift_edit(lm_edit_data *pEDL, uint32_t offset, const char *reel, const TCDUR *dur, bool apply) {
    return each_cell(pEDL, offset, [&](uint32_t c) -> int {
        for (int s = 0; s < static_cast<int>(LM_CELL_SLOTS); s++)
            if (shift_slot(pEDL, offset, &pEDL[c], s, reel, dur, apply) != 0) return -1;
        return 0;
    });
}

// Cells that the edits of a temporary list use.
int32_t used_cells(lm_edit_data *pTmp) {
    const lm_list_info *h = lm_info(pTmp);
    // Size less free cells less one, the one being cell 0, which no edit can use because 0 means
    // "no cell" in the links. With 100 cells of which 97 are free, the edits use 2.
    return static_cast<int32_t>(h->EDLsize) - static_cast<int32_t>(h->freeLen) - 1;
}

// Timecode type of the EDL's first edit; -1 when the EDL is empty.
int first_edit_type(lm_edit_data *pEDL) {
    if (lm_info(pEDL)->listLen == 0) return -1;
    const lm_basis *b = basis_of(pEDL, lm_info(pEDL)->listHead);
    return b == nullptr ? -1 : b->tcType;
}

// The first-edit bookkeeping of both rules: master reel, frame-rate text and
// the 25/24-frame check. 0 or LM_ERR_TCTYPE.
int first_edit(lm_edit_data *pEDL, LM_INFO_MNG_HEADER *h, const lm_basis *nb) {
    std::memset(h->masterRecorderReelName, 0, sizeof h->masterRecorderReelName);
    // The field was cleared first, so a name shorter than the field ends in zeros. The copy length
    // is bounded because the block's name need not have a NUL.
    std::memcpy(h->masterRecorderReelName, nb->reelName, strnlen(nb->reelName, LM_REEL_LEN));
    if (nb->tcType == TC_TYPE_24) std::snprintf(h->infoTcType, sizeof h->infoTcType, "%s", "24FRAME");
    if (nb->tcType == TC_TYPE_25) std::snprintf(h->infoTcType, sizeof h->infoTcType, "%s", "25FRAME");
    const int have = first_edit_type(pEDL);
    // A type of 24 or 25 frames goes only with itself: a 24-frame file is refused by a 25-frame
    // list. Two different types that are neither 24 nor 25 may meet, and an empty list (-1)
    // accepts any type.
    if (have >= 0 && have != nb->tcType &&
        (have == TC_TYPE_25 || have == TC_TYPE_24 || nb->tcType == TC_TYPE_25 || nb->tcType == TC_TYPE_24)) {
        std::fprintf(stderr, "EDL load: timecode type %d of the file clashes with type %d of the list\n",
                     nb->tcType, have);
        return LM_ERR_TCTYPE;
    }
    return 0;
}

}  // namespace

// Copies all edits of pSrcEdl behind the edit at uPos, where 0 means no predecessor. The source
// list is left as it is. LM_FULL means too few free cells, -1 a bad position or a broken chain.
int lm_InsertEdlAfterPos(lm_edit_data *pDstEdl, lm_edit_data *pSrcEdl, uint32_t uPos) {
    if (pDstEdl == nullptr || pSrcEdl == nullptr) return -1;
    lm_list_info *sh = lm_info(pSrcEdl);
    // Every source edit is measured first, so that a list that does not fit
    // (or a broken source chain) leaves the destination untouched.
    int64_t need = 0;
    uint32_t c = sh->listHead;
    for (uint32_t k = 0; k < sh->listLen; k++) {
        const int32_t n = lm_chainCells(pSrcEdl, c);
        if (n < 0) return -1;
        need += n;
        c = pSrcEdl[c].nextEDIT;
    }
    if (need > lm_info(pDstEdl)->freeLen) return LM_FULL;
    if (uPos != 0 && !lm_cellOk(pDstEdl, uPos)) return -1;
    uint32_t after = uPos;
    c = sh->listHead;
    for (uint32_t k = 0; k < sh->listLen; k++) {
        const uint32_t n = static_cast<uint32_t>(lm_chainCells(pSrcEdl, c));
        uint32_t m = 0;
        // lm_makeNode is asked for as many cells as the source edit has, so both extra chains can
        // be walked side by side below. The links of the new cells stay those of the destination
        // list.
        if (lm_makeNode(pDstEdl, n, &m) != 0) return -1;
        std::memcpy(reinterpret_cast<uint8_t *>(&pDstEdl[m]) + kLinkBytes,
                    reinterpret_cast<const uint8_t *>(&pSrcEdl[c]) + kLinkBytes, LM_CELL_SIZE - kLinkBytes);
        uint32_t d = pDstEdl[m].extraEDIT;
        for (uint32_t s = pSrcEdl[c].extraEDIT; s != 0 && d != 0; s = pSrcEdl[s].nextEDIT, d = pDstEdl[d].nextEDIT)
            std::memcpy(reinterpret_cast<uint8_t *>(&pDstEdl[d]) + kLinkBytes,
                        reinterpret_cast<const uint8_t *>(&pSrcEdl[s]) + kLinkBytes, LM_CELL_SIZE - kLinkBytes);
        if (lm_insAfter(pDstEdl, after, m, m, 1) != 0) return -1;
        // The next edit goes behind the one just inserted, which keeps the source order: A and B
        // inserted after X give X, A, B.
        after = m;
        c = pSrcEdl[c].nextEDIT;
    }
    return 0;
}

// Moves the in and out point of one block, whatever its reel, and leaves the recorder-side times
// to lm_TIMECODE_RshiftTC. The trial call comes first so that an out point that cannot be moved
// does not leave a shifted in point behind.
int lm_TIMECODE_shiftTC(lm_edit_data *pEDL, uint32_t offset, lm_edit_data *cell, int iBlock, const TCDUR *dur) {
    (void)offset;
    if (pEDL == nullptr || cell == nullptr || dur == nullptr || iBlock < 0 || iBlock >= static_cast<int>(LM_CELL_SLOTS))
        return -1;
    if (block_points(cell, iBlock, dur, false) != 0) return -1;
    return block_points(cell, iBlock, dur, true);
}

int lm_TIMECODE_RshiftTC(lm_edit_data *pEDL, uint32_t offset, lm_edit_data *cell, int iBlock, const TCDUR *dur) {
    if (pEDL == nullptr || cell == nullptr || dur == nullptr || iBlock < 0 || iBlock >= static_cast<int>(LM_CELL_SLOTS))
        return -1;
    // The recorder-side times hang on the basis, so any other slot is accepted and does nothing.
    // Calling this for every slot of an edit therefore moves them once. The basis's own points are
    // not touched.
    if (cell->blockType[iBlock] != LM_BLK_BASIS) return 0;
    const uint8_t type = cell->block[iBlock][offsetof(lm_basis, tcType)];
    if (recorder_side(pEDL, offset, type, dur, false) != 0) return -1;
    return recorder_side(pEDL, offset, type, dur, true);
}

// The reel-dependent form for one slot. A bad cell or slot number is refused by shift_slot in the
// trial call, before anything is written.
int lm_BLOCK_shiftTC(lm_edit_data *pEDL, uint32_t offset, lm_edit_data *cell, int iBlock,
                     const char *szRecorderReelName, const TCDUR *dur) {
    if (pEDL == nullptr || dur == nullptr) return -1;
    if (shift_slot(pEDL, offset, cell, iBlock, szRecorderReelName, dur, false) != 0) return -1;
    return shift_slot(pEDL, offset, cell, iBlock, szRecorderReelName, dur, true);
}

int lm_EDIT_shiftTC(lm_edit_data *pEDL, uint32_t offset, const char *szRecorderReelName, const TCDUR *dur) {
    if (pEDL == nullptr || dur == nullptr || !lm_cellOk(pEDL, offset)) return -1;
    if (shift_edit(pEDL, offset, szRecorderReelName, dur, false) != 0) return -1;
    return shift_edit(pEDL, offset, szRecorderReelName, dur, true);
}

int lm_shiftTCAssembleLoad(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo) {
    if (pEDL == nullptr || pInfo == nullptr) return -1;
    const lm_list_info *h = lm_info(pEDL);
    const lm_basis *last = h->listLen != 0 ? basis_of(pEDL, h->listTail) : nullptr;
    // Without a last edit, a recorder in point of the load or a recorder out point, there is
    // nothing to measure a shift from, and the list stays as loaded.
    if (last == nullptr || pInfo->validRecIn == 0 || pInfo->validRecOut == 0) return 0;
    TCPOS maxOut{}, minIn{};
    TcSetPosData(&maxOut, pInfo->maxRecorderOutpoint, last->tcType);
    TcSetPosData(&minIn, pInfo->h.minRecorderInpoint, last->tcType);
    TCDUR shift{};
    // The shift carries the earliest loaded in point to the held out point. With an out point of
    // 01:00:10:00 and a smallest in point of 01:00:00:00 it is ten seconds, and an edit loaded at
    // 01:00:03:00 lands at 01:00:13:00.
    if (TcSubPosPos(&shift, &maxOut, &minIn) < 0) return -1;
    // The loaded edits follow curPos. Every shift is tried first: one that
    // fails leaves the whole list as it was.
    const uint32_t first = pInfo->curPos == 0 ? h->listHead : pEDL[pInfo->curPos].nextEDIT;
    // Pass 0 tries, pass 1 writes. Both start from the same cell, and the count k ends the walk
    // even if the links form a ring.
    for (int pass = 0; pass < 2; pass++) {
        uint32_t c = first;
        for (uint32_t k = 0; c != 0 && k < h->listLen; k++) {
            if (!lm_cellOk(pEDL, c)) return -1;
            if (shift_edit(pEDL, c, pInfo->recorderReelName, &shift, pass == 1) != 0) {
                std::fprintf(stderr, "EDL load: timecode shift failed in the edit at cell %u; nothing shifted\n", c);
                return -1;
            }
            c = pEDL[c].nextEDIT;
        }
    }
    return 0;
}

int lm_clearEDLReplaceLoad(lm_edit_data *pEDL, void *pInfo) {
    (void)pInfo;
    if (pEDL == nullptr || lm_info(pEDL)->listLen == 0) return 0;
    uint16_t headNo = 0, tailNo = 0;
    // A list whose first or last number cannot be read is left as it is. The result is 0 in every
    // case, so the caller cannot tell from it whether anything was cleared.
    if (lm_getEditNo(pEDL, lm_info(pEDL)->listHead, &headNo) != 0 ||
        lm_getEditNo(pEDL, lm_info(pEDL)->listTail, &tailNo) != 0)
        return 0;
    (void)lm_deleteEdit(pEDL, headNo, tailNo);
    return 0;
}

// Returns 100 for equal edits and 200 for different ones, bad cells or broken chains. The edit
// number does not count, everything else behind the links does. Extra cells are compared pairwise
// in chain order, so the same blocks spread differently over the cells count as different.
int lm_compareEDIT(lm_edit_data *pMem, uint32_t memOffset, lm_edit_data *pObj, uint32_t objOffset) {
    if (!lm_cellOk(pMem, memOffset) || !lm_cellOk(pObj, objOffset)) return 200;
    // The main cells with the object's edit number taken as the first's.
    lm_edit_data a, b;
    // Work on copies, because the edit number is overwritten for the comparison and neither list
    // may change.
    std::memcpy(&a, &pMem[memOffset], sizeof a);
    std::memcpy(&b, &pObj[objOffset], sizeof b);
    const lm_basis *ba = reinterpret_cast<const lm_basis *>(lm_GetBlockInCell(&a, LM_BLK_BASIS));
    lm_basis *bb = reinterpret_cast<lm_basis *>(lm_GetBlockInCell(&b, LM_BLK_BASIS));
    if (ba != nullptr && bb != nullptr) bb->editNumber = ba->editNumber;
    if (std::memcmp(reinterpret_cast<uint8_t *>(&a) + kLinkBytes, reinterpret_cast<uint8_t *>(&b) + kLinkBytes,
                    LM_CELL_SIZE - kLinkBytes) != 0)
        return 200;
    const int32_t na = lm_chainCells(pMem, memOffset), nb = lm_chainCells(pObj, objOffset);
    if (na < 0 || nb < 0 || na != nb) return 200;
    for (uint32_t x = pMem[memOffset].extraEDIT, y = pObj[objOffset].extraEDIT; x != 0 && y != 0;
         x = pMem[x].nextEDIT, y = pObj[y].nextEDIT)
        if (std::memcmp(reinterpret_cast<uint8_t *>(&pMem[x]) + kLinkBytes,
                        reinterpret_cast<uint8_t *>(&pObj[y]) + kLinkBytes, LM_CELL_SIZE - kLinkBytes) != 0)
            return 200;
    return 100;
}

// Builds an audio block from the block of type iAudio in the edit. The result is 1 in every case:
// a missing source shows only in pDst being all zeros. pDst needs LM_BLOCK_SIZE bytes and must not
// be the source block, as it is cleared before the source is read.
int lm_GetAudioFromSource(uint8_t *pDst, lm_edit_data *pHeadOfEdit, lm_edit_data *pListHead, uint16_t iAudio) {
    if (pDst == nullptr) return 1;
    std::memset(pDst, 0, LM_BLOCK_SIZE);
    if (pHeadOfEdit == nullptr || pListHead == nullptr) return 1;
    const uint8_t *src = lm_GetBlockInEdit(pListHead, pHeadOfEdit, iAudio);
    if (src == nullptr) return 1;
    lm_audio au{};
    if (iAudio == LM_BLK_AROLL || iAudio == LM_BLK_BROLL) {
        const lm_aroll r = lm_rd<lm_aroll>(src);
        std::memcpy(au.t.reelName, r.t.reelName, strnlen(r.t.reelName, sizeof r.t.reelName));
        au.audioTimeInpoint = r.arollTimeInpoint;
        au.audioTimeOutpoint = r.arollTimeOutpoint;
        au.audioTcType = r.arollTcType;
        au.audioSpeedFlag = r.arollSpeedFlag;
        au.audioSpeed = r.arollSpeed;
        au.masterSub = r.masterSub;
    } else {
        // Every type other than A and B roll is read through the C roll layout, which also covers
        // an existing audio block.
        const lm_croll r = lm_rd<lm_croll>(src);
        std::memcpy(au.t.reelName, r.t.reelName, strnlen(r.t.reelName, sizeof r.t.reelName));
        au.audioTimeInpoint = r.crollTimeInpoint;
        au.audioTimeOutpoint = r.crollTimeOutpoint;
        au.audioTcType = r.crollTcType;
        au.audioSpeedFlag = r.crollSpeedFlag;
        au.audioSpeed = r.crollSpeed;
        au.masterSub = r.masterSub;
    }
    lm_wr(pDst, au);
    return 1;
}

int lm_assembleRuleLoad(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo, lm_edit_data *pTmp, int32_t newOffset,
                        int status) {
    if (pEDL == nullptr || pInfo == nullptr || pTmp == nullptr) return -1;
    // nb points into the temporary list. The number written there further down reaches the EDL
    // with the copy of the cells.
    lm_basis *nb = basis_of(pTmp, lm_info(pTmp)->listHead);
    if (nb == nullptr) return -1;
    uint16_t no = nb->editNumber;
    uint32_t cell = 0;
    lm_noIndexMark mark;
    // Stage 1 keeps the file's number until one is already in the list. With a maximum of 10 and a
    // duplicate 5, the edit becomes 11 and stage 2 begins. There a following 7 becomes 12, whereas
    // a 20 stays 20 and is the new maximum.
    if (gStageOfAssemble == 1) {
        if (lm_findEditNo(pEDL, no, &cell, &mark) == 0) {
            no = static_cast<uint16_t>(pInfo->maxEditNum + 1);
            gStageOfAssemble = 2;
        }
        if (no > pInfo->maxEditNum) pInfo->maxEditNum = no;
    } else {
        if (no <= pInfo->maxEditNum) no = static_cast<uint16_t>(pInfo->maxEditNum + 1);
        pInfo->maxEditNum = no;
    }
    if (pInfo->maxEditNum > LM_EDIT_NUM_MAX) {
        std::fprintf(stderr, "EDL load: edit number %u above %d\n", pInfo->maxEditNum, LM_EDIT_NUM_MAX);
        return LM_EDIT_NUMBERS_USED_UP;
    }
    nb->editNumber = no;
    pInfo->h.editCount++;
    // fpOffset 0 marks the first edit of the load. It is set to newOffset only after the checks,
    // so a refused first edit leaves it at 0.
    if (pInfo->h.fpOffset == 0) {
        pInfo->validRecIn = 0;
        if (int r = first_edit(pEDL, &pInfo->h, nb); r != 0) return r;
    }
    pInfo->h.fpOffset = newOffset;
    const size_t nameLen = strnlen(nb->reelName, LM_REEL_LEN);
    if (std::strncmp(nb->reelName, pInfo->recorderReelName, nameLen) == 0) {
        TCPOS held{}, in{};
        TcSetPosData(&held, pInfo->h.minRecorderInpoint, nb->tcType);
        TcSetPosData(&in, nb->inpoint, nb->tcType);
        // The first edit on the recorder reel sets the minimum without a comparison, because
        // nothing valid is held yet.
        if (pInfo->validRecIn == 0 || lm_TcCmpPosPos(&in, &held) == 4) pInfo->h.minRecorderInpoint = nb->inpoint;
        pInfo->validRecIn = 1;
    }
    if (lm_info(pEDL)->freeLen < static_cast<uint32_t>(used_cells(pTmp))) return LM_FULL;
    if (lm_InsertEdlAfterPos(pEDL, pTmp, lm_info(pEDL)->listTail) != 0) return LM_FULL;
    // The loaded edit is the new tail; a number found in the list above
    // gives no mark (the index is searched again on the next step).
    if (lm_info(pTmp)->listLen == 1) lm_noIndexAdded(mark, pEDL, lm_info(pEDL)->listTail);
    return status;
}

int lm_replaceRuleLoad(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo, lm_edit_data *pTmp, int32_t newOffset,
                       int status) {
    if (pEDL == nullptr || pInfo == nullptr || pTmp == nullptr) return -1;
    const lm_basis *nb = basis_of(pTmp, lm_info(pTmp)->listHead);
    if (nb == nullptr) return -1;
    const uint32_t need = static_cast<uint32_t>(used_cells(pTmp));
    // An edit whose number is not yet in the list goes behind the one loaded last, at curPos.
    uint32_t insertPos = pInfo->curPos;
    uint32_t old = lm_info(pEDL)->listHead;
    int32_t pos = 0;
    const bool found = lm_info(pEDL)->listLen != 0 && lm_searchByEditNo(pEDL, nb->editNumber, &old, &pos) == 0;
    int32_t oldCells = found ? lm_chainCells(pEDL, old) : 0;
    if (oldCells < 0) return -1;
    // The cells of the old edit count as room because it is deleted before the insertion. With 1
    // free cell, an old edit of 2 and a need of 3 the load goes ahead. With a need of 4 it ends in
    // LM_FULL and the old edit stays.
    const bool canDelete = found && lm_info(pEDL)->freeLen + static_cast<uint32_t>(oldCells) >= need;
    const uint32_t room = lm_info(pEDL)->freeLen + (canDelete ? static_cast<uint32_t>(oldCells) : 0);
    if (room < need) return LM_FULL;
    pInfo->h.editCount++;
    // The first-edit checks come before the old edit is removed, so that a
    // refused edit leaves the list as it was.
    if (pInfo->h.fpOffset == 0) {
        if (int r = first_edit(pEDL, &pInfo->h, nb); r != 0) return r;
    }
    pInfo->h.fpOffset = newOffset;
    if (found) {
        // The predecessor must be read before the deletion, which gives up the old edit's cell.
        // The new edit then takes the old one's place, and 0 means that the old edit was the
        // first.
        insertPos = pEDL[old].preEDIT;
        if (canDelete && lm_deleteEdit(pEDL, nb->editNumber, nb->editNumber) != 0) return -1;
        if (insertPos != 0 && !lm_cellOk(pEDL, insertPos)) insertPos = 0;
    }
    if (lm_InsertEdlAfterPos(pEDL, pTmp, insertPos) != 0) return LM_FULL;
    // The following edit with an unknown number is inserted behind this one, so new edits keep the
    // order of the file.
    pInfo->curPos = pEDL[insertPos].nextEDIT;
    return status;
}
