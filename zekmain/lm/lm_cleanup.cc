// Pairwise clean-up of recorder material recorded over by later edits: every
// pair of a range, one pair per step, front edit earlier in the list, back
// edit later; where the back edit overwrites the front edit the front edit's
// head or tail is cut, the front edit is deleted, or it is split in two.
#include <cstdio>

#include "zekmain/lm/lm_clean_int.h"

namespace {

// Block directories of the two edits of a pair (large: kept off the stack).
lm_blk_pointers g_front, g_back;

// n must be the length of the array, as nothing here can check it.
bool any_entry(const lm_blk_pointer *e, uint32_t n) {
    for (uint32_t i = 0; i < n; i++)
        if (e[i].cellOffset != 0) return true;
    return false;
}

// Reports the first kind of split found in a fixed order, 0 when the edit has none.
int split_reason(const lm_blk_pointers &d) {
    if (d.splitBlock.cellOffset != 0) return LM_PAIR_SPLIT;
    if (d.multisplitinBlock.cellOffset != 0) return LM_PAIR_MULTI_SPLIT_IN;
    if (d.multisplitoutBlock.cellOffset != 0) return LM_PAIR_MULTI_SPLIT_OUT;
    return 0;
}

// The eligibility of a pair; `speeds` adds the variable-speed test.
int check_pair(lm_edit_data *pEDL, uint32_t frontCell, uint32_t backCell, bool speeds) {
    // Gives 0 for a pair that may be cut, -1 for a broken edit or bad argument, or else the code
    // of the first reason found. It fills g_front and g_back, so a later call overwrites the
    // directories of an earlier one.
    if (pEDL == nullptr || !lm_cellOk(pEDL, frontCell) || !lm_cellOk(pEDL, backCell) || frontCell == backCell)
        return -1;
    const lm_blk_pointers &f = g_front;
    if (lm_getBlkPointers(pEDL, frontCell, &g_front) != 0) return -1;
    if (any_entry(f.gpiBlock, 32) || any_entry(f.extendgpiBlock, 128)) return LM_PAIR_GPI_EVENTS;
    if (any_entry(f.keyevtBlock, 64)) return LM_PAIR_KEY_EVENTS;
    const uint8_t *bp = lm_blkAt(pEDL, f.basisBlock);
    if (bp == nullptr) return -1;
    const lm_basis fb = lm_rd<lm_basis>(bp);
    if (fb.registerLinkNumber != 0) return LM_PAIR_REGISTER_LINK;
    // The A roll is required, like the basis block; B roll, C rolls and audio are tested only
    // where present.
    const uint8_t *ap = lm_blkAt(pEDL, f.arollBlock);
    if (ap == nullptr) return -1;
    const lm_aroll a = lm_rd<lm_aroll>(ap);
    const uint8_t *bbp = lm_blkAt(pEDL, f.brollBlock), *aup = lm_blkAt(pEDL, f.audioBlock);
    if (a.t.effectRegNum != 0) return LM_PAIR_EFFECT_REGISTER;
    if (bbp != nullptr && lm_rd<lm_broll>(bbp).t.effectRegNum != 0) return LM_PAIR_EFFECT_REGISTER;
    for (uint32_t n = 0; n < LM_CROLL_MAX; n++) {
        const uint8_t *cp = lm_blkAt(pEDL, f.crollBlock[n]);
        if (cp != nullptr && lm_rd<lm_croll>(cp).t.effectRegNum != 0) return LM_PAIR_EFFECT_REGISTER;
    }
    if (aup != nullptr && lm_rd<lm_audio>(aup).t.effectRegNum != 0) return LM_PAIR_EFFECT_REGISTER;
    if (any_entry(f.dmcArollBlock, 25) || any_entry(f.dmcBrollBlock, 25) || any_entry(f.dmcAudioBlock, 25))
        return LM_HAS_EVENTS;
    for (uint32_t n = 0; n < LM_CROLL_MAX; n++)
        if (any_entry(f.dmcCrollBlock[n], 25)) return LM_HAS_EVENTS;
    if (any_entry(f.swerBlock, 25)) return LM_PAIR_SWITCHER_EVENTS;
    if (any_entry(f.mixerBlock, 25)) return LM_PAIR_MIXER_EVENTS;
    if (f.tbcArollBlock.cellOffset || f.tbcBrollBlock.cellOffset || f.tbcAudioBlock.cellOffset ||
        any_entry(f.tbcCrollBlock, LM_CROLL_MAX))
        return LM_TBC_BLOCKS;
    if (f.ccrArollBlock.cellOffset || f.ccrBrollBlock.cellOffset || f.ccrAudioBlock.cellOffset ||
        any_entry(f.ccrCrollBlock, LM_CROLL_MAX))
        return LM_PAIR_CCR;
    if (f.swvpArollBlock.cellOffset || f.swvpBrollBlock.cellOffset || f.swvpAudioBlock.cellOffset ||
        any_entry(f.swvpCrollBlock, LM_CROLL_MAX))
        return LM_PAIR_SWVP;
    // The speed test is the one difference between the clean-up and the overlap variant, which
    // passes false.
    if (speeds) {
        if (a.arollSpeedFlag != 0) return LM_PAIR_VARIABLE_SPEED;
        if (bbp != nullptr && lm_rd<lm_broll>(bbp).brollSpeedFlag != 0) return LM_PAIR_VARIABLE_SPEED;
        for (uint32_t n = 0; n < LM_CROLL_MAX; n++) {
            const uint8_t *cp = lm_blkAt(pEDL, f.crollBlock[n]);
            if (cp != nullptr && lm_rd<lm_croll>(cp).crollSpeedFlag != 0) return LM_PAIR_VARIABLE_SPEED;
        }
        if (aup != nullptr && lm_rd<lm_audio>(aup).audioSpeedFlag != 0) return LM_PAIR_VARIABLE_SPEED;
    }
    int r = split_reason(f);
    if (r != 0) return r;
    // The back edit is held to fewer tests than the front edit, since it is not cut: splits, reel,
    // edit mode and preread.
    if (lm_getBlkPointers(pEDL, backCell, &g_back) != 0) return -1;
    if ((r = split_reason(g_back)) != 0) return r;
    const uint8_t *cbp = lm_blkAt(pEDL, g_back.basisBlock);
    if (cbp == nullptr) return -1;
    const lm_basis cb = lm_rd<lm_basis>(cbp);
    if (std::strncmp(fb.reelName, cb.reelName, 7) != 0) return LM_REELS_DIFFER;
    const uint32_t fm = fb.editMode, bm = cb.editMode;
    if ((fm & 1u) != 0) return LM_BAD_EDIT_MODE;
    // When both edits have bits above the low two, the back edit must cover every bit of the front
    // edit. Front 0xC with back 0x4 is refused, front 0xC with back 0x1C passes. If either has
    // none of those bits, the comparison is skipped.
    if ((fm & ~3u) != 0 && (bm & ~3u) != 0 && (bm & fm) != fm) return LM_BAD_EDIT_MODE;
    if ((cb.bitArray & LM_BIT_PREREAD) != 0) return LM_PAIR_PREREAD;
    return 0;
}

// Sets up the record for the first pair: the start edit in front, its successor behind. The end
// edit is searched from the start edit on, so a reversed range fails with LM_LAST_EDIT_NOT_FOUND.
int init_job(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, lm_info_cleanup *info, const char *reel,
             bool needReel) {
    if (pEDL == nullptr || info == nullptr || startNum == endNum) return -1;
    if (needReel && reel == nullptr) return -1;
    std::memset(info, 0, sizeof(*info));
    uint32_t s, e;
    if (lmc_find(pEDL, startNum, lm_info(pEDL)->listHead, &s) != 0) return LM_FIRST_EDIT_NOT_FOUND;
    if (lmc_find(pEDL, endNum, s, &e) != 0) return LM_LAST_EDIT_NOT_FOUND;
    uint16_t next;
    if (!lmc_number(pEDL, pEDL[s].nextEDIT, &next)) return -1;
    info->startNum = startNum;
    info->endNum = endNum;
    info->frwdNum = startNum;
    info->cutNum = next;
    if (needReel) std::memcpy(info->recordReelName, reel, strnlen(reel, sizeof(info->recordReelName)));
    return lm_setCleanUpCount(pEDL, info) != 0 ? -1 : 0;
}

// step_job clears cutInfo at its start, so haveCut stays 0 after a step that cut nothing.
void set_cut(lm_info_cleanup *info, int32_t in, int32_t out, const lm_basis &fb) {
    info->cutInfo.haveCut = 1;
    info->cutInfo.cutIn = in;
    info->cutInfo.cutOut = out;
    info->cutInfo.tcType = fb.tcType;
    info->cutInfo.editMode = fb.editMode;
}

// Removes the edit at `cell` (a single edit) from the list.
int drop_edit(lm_edit_data *pEDL, uint32_t cell) {
    uint16_t no;
    if (!lmc_number(pEDL, cell, &no)) return -1;
    return lm_deleteEdit(pEDL, no, no) != 0 ? -1 : 0;
}

// Handles one pair. It returns 0 when the pair was cut or skipped, 1 when the front edit was
// deleted, 2 when it was split, and other values on failure. The job is done once frwdNum equals
// endNum; the caller tests for that.
int step_job(lm_edit_data *pEDL, lm_info_cleanup *info, const char *reel, bool needReel, bool speeds) {
    if (pEDL == nullptr || info == nullptr || (needReel && reel == nullptr)) return -1;
    std::memset(&info->cutInfo, 0, sizeof(info->cutInfo));
    uint32_t F, C;
    if (lmc_find(pEDL, info->frwdNum, lm_info(pEDL)->listHead, &F) != 0) return LM_EDIT_NOT_FOUND;
    if (lmc_find(pEDL, info->cutNum, F, &C) != 0) return LM_EDIT_NOT_FOUND;
    const bool cWasEnd = info->cutNum == info->endNum;
    // The record names the next pair before this one is worked on.
    if (cWasEnd) {
        // The back edit was the last of the range, so the front moves on by one and the back
        // starts right behind it. For edits 1 to 4 the pairs run (1,2), (1,3), (1,4), (2,3),
        // (2,4), (3,4); after the last one frwdNum is 4 and the job is finished.
        uint16_t nf;
        if (!lmc_number(pEDL, pEDL[F].nextEDIT, &nf)) return -1;
        info->frwdNum = nf;
        if (nf != info->endNum) {
            uint16_t nc;
            if (!lmc_number(pEDL, pEDL[pEDL[F].nextEDIT].nextEDIT, &nc)) return -1;
            info->cutNum = nc;
        }
    } else {
        uint16_t nc;
        if (!lmc_number(pEDL, pEDL[C].nextEDIT, &nc)) return -1;
        info->cutNum = nc;
    }
    // Counted before the tests below, so a skipped pair is progress as well.
    info->finishCount++;
    if (needReel) {
        const uint8_t *cbp = lmc_block(pEDL, C, LM_BLK_BASIS);
        if (cbp == nullptr) return -1;
        char name[8];
        std::memcpy(name, cbp + offsetof(lm_basis, reelName), 8);
        // Pairs whose back edit is on another reel are passed over. The comparison stops at 8
        // characters, so the name needs no terminator.
        if (std::strncmp(name, reel, 8) != 0) return 0;
    }
    int r = check_pair(pEDL, F, C, speeds);
    if (r == -1) return -1;
    // An ineligible pair is skipped silently; the reason can be had from lm_chkCleanUpCondition.
    if (r != 0) return 0;
    const uint8_t *fbp = lmc_block(pEDL, F, LM_BLK_BASIS), *cbp = lmc_block(pEDL, C, LM_BLK_BASIS);
    if (fbp == nullptr || cbp == nullptr) return -1;
    // These are copies, so the original in and out points and number stay at hand after the edit
    // is cut or deleted.
    const lm_basis fb = lm_rd<lm_basis>(fbp), cb = lm_rd<lm_basis>(cbp);
    const uint8_t ft = fb.tcType, ct = cb.tcType;
    const TCPOS Fi = lmc_pos(fb.inpoint, ft), Fo = lmc_pos(fb.outpoint, ft);
    const TCPOS Ci = lmc_pos(cb.inpoint, ct), Co = lmc_pos(cb.outpoint, ct);
    auto ge = [](const TCPOS &x, const TCPOS &y) { return lm_TcCmpPosPos(&x, &y) == 3; };
    auto lt = [&](const TCPOS &x, const TCPOS &y) { return !ge(x, y); };
    // Front 10 to 20 and back 15 to 25: the stretch 15 to 20 is reported as cut. A back edit
    // ending exactly at 20 also belongs here.
    if (lt(Fi, Ci) && lt(Ci, Fo) && ge(Co, Fo)) {
        // The back edit records over the front edit's tail.
        r = lm_cutEditTail(pEDL, F, &Ci);
        // A cut that would fall into a transition is not made, and the job carries on with the
        // next pair.
        if (r == LM_CUT_IN_TRANSITION) return 0;
        if (r != 0) return -1;
        set_cut(info, Ci.tcfield, Fo.tcfield, fb);
        return 0;
    }
    // Front 10 to 20 and back 5 to 15: the stretch 10 to 15 is reported. A back edit starting
    // exactly at 10 also belongs here.
    if (ge(Fi, Ci) && lt(Fi, Co) && lt(Co, Fo)) {
        // ... over its head.
        r = lm_cutEditHead(pEDL, F, &Co);
        if (r == LM_CUT_IN_TRANSITION) return 0;
        if (r != 0) return -1;
        set_cut(info, Fi.tcfield, Co.tcfield, fb);
        return 0;
    }
    if (ge(Fi, Ci) && ge(Co, Fo)) {
        // ... over all of it.
        const uint32_t succ = pEDL[F].nextEDIT;
        uint16_t ns;
        // The numbers of the following edits must be read before the deletion, which takes the
        // front edit's links out of the list.
        if (!lmc_number(pEDL, succ, &ns)) return -1;
        uint16_t nss = 0;
        const bool succIsEnd = ns == info->endNum;
        if (!succIsEnd && !lmc_number(pEDL, pEDL[succ].nextEDIT, &nss)) return -1;
        set_cut(info, Fi.tcfield, Fo.tcfield, fb);
        if (lm_deleteEdit(pEDL, fb.editNumber, fb.editNumber) != 0) return -1;
        // With its front edit gone, the pair chosen earlier may no longer exist. The successor
        // becomes the front and the edit after it the back; if the successor is the end edit, the
        // job is finished.
        info->frwdNum = ns;
        if (!succIsEnd) info->cutNum = nss;
        // The range must start at an edit that still exists, or lm_setCleanUpCount could not find
        // it.
        if (info->startNum == fb.editNumber) info->startNum = info->frwdNum;
        return lm_setCleanUpCount(pEDL, info) != 0 ? -1 : 1;
    }
    if (lt(Fi, Ci) && lt(Co, Fo)) {
        // ... inside it: the front edit becomes two pieces.
        lm_list_info *h = lm_info(pEDL);
        // lm_copyNewEdit makes the copy the current position through lm_insAfter, so the old one
        // is kept for the case that the copy is dropped again.
        const uint32_t oldCur = h->curPos;
        r = lm_copyNewEdit(pEDL, F);
        if (r != 0) return r;
        const uint32_t F2 = pEDL[F].nextEDIT;
        r = lm_cutEditTail(pEDL, F, &Ci);
        if (r != 0) {
            // The copy goes again, whatever refused the cut.
            if (drop_edit(pEDL, F2) != 0) return -1;
            h->curPos = oldCur;
            return r == LM_CUT_IN_TRANSITION ? 0 : -1;
        }
        // The front edit keeps the part before the back edit and the copy the part after it. With
        // front 10 to 20 and back 12 to 15, the stretch 12 to 15 is reported as cut.
        r = lm_cutEditHead(pEDL, F2, &Co);
        if (r != 0) {
            // The copy still holds the whole front edit: it takes the place
            // and the number of the shortened one.
            if (lm_deleteEdit(pEDL, fb.editNumber, fb.editNumber) != 0) return -1;
            // The renumbering has to follow the deletion, which goes by number and would otherwise
            // find two edits with the same one.
            if (lm_setEditNo(pEDL, F2, fb.editNumber) != 0) return -1;
            return r == LM_CUT_IN_TRANSITION ? 0 : -1;
        }
        set_cut(info, Ci.tcfield, Co.tcfield, fb);
        // The next front was chosen before the copy existed and would pass over it. If 1 of edits
        // 1 to 4 is split against 4 and the copy gets number 5, the list is 1, 5, 2, 3, 4 and the
        // next pair is (5,2). In the other case the front stays and the copy gets its turn later.
        if (cWasEnd) {
            uint16_t n2, n3;
            if (!lmc_number(pEDL, F2, &n2) || !lmc_number(pEDL, pEDL[F2].nextEDIT, &n3)) return -1;
            info->frwdNum = n2;
            info->cutNum = n3;
        }
        // The range is one edit longer, so both counts are worked out anew: in that example 4 of
        // 10 pairs are done.
        return lm_setCleanUpCount(pEDL, info) != 0 ? -1 : 2;
    }
    // The two edits do not overlap, as with 10 to 20 and 20 to 30.
    return 0;
}

}  // namespace

// Derives both counts from where the four edits stand in the list, so they can be renewed after a
// deletion or a split.
int lm_setCleanUpCount(lm_edit_data *pEDL, lm_info_cleanup *info) {
    if (pEDL == nullptr || info == nullptr) return -1;
    if (info->frwdNum == info->cutNum && info->frwdNum != info->endNum) return -1;
    uint32_t s, f, c, e;
    int32_t ps = 0, pf = 0, pc = 0, pe = 0;
    // Each search starts at the previous hit, which enforces the order start, front, back, end; a
    // number out of order gives LM_BAD_EDIT_RANGE.
    if (lmc_find(pEDL, info->startNum, lm_info(pEDL)->listHead, &s, &ps) != 0) return LM_BAD_EDIT_RANGE;
    if (lmc_find(pEDL, info->frwdNum, s, &f, &pf) != 0) return LM_BAD_EDIT_RANGE;
    if (lmc_find(pEDL, info->cutNum, f, &c, &pc) != 0) return LM_BAD_EDIT_RANGE;
    if (lmc_find(pEDL, info->endNum, c, &e, &pe) != 0) return LM_BAD_EDIT_RANGE;
    // Positions in the range, the start edit at 1.
    const uint32_t PF = static_cast<uint32_t>(pf) + 1;
    const uint32_t PC = PF + static_cast<uint32_t>(pc);
    const uint32_t n = PC + static_cast<uint32_t>(pe);
    // n edits form n * (n - 1) / 2 pairs, 6 for four edits. A range shrunk to a single edit would
    // give 0, so it counts as 1.
    info->totalCount = info->startNum == info->endNum ? 1u : n * (n - 1) / 2;
    // Sums the pairs of the fronts already done and those of the current front. With n = 4, front
    // at 2 and back at 4 this is (8 - 2) * 1 / 2 + 4 - 2 - 1 = 4, namely (1,2), (1,3), (1,4) and
    // (2,3).
    if (info->frwdNum == info->endNum)
        info->finishCount = info->totalCount;
    else
        info->finishCount = (2 * n - PF) * (PF - 1) / 2 + PC - PF - 1;
    return 0;
}

int lm_initCleanUp(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, lm_info_cleanup *info) {
    return init_job(pEDL, startNum, endNum, info, nullptr, false);
}

// Keeps the reel name in the record, but lm_stepCleanUp_Rreel filters by its own argument, so the
// same name has to be passed at each step.
int lm_initCleanUp_Rreel(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, lm_info_cleanup *info,
                         const char *recordReelName) {
    return init_job(pEDL, startNum, endNum, info, recordReelName, true);
}

// Sets up the same record as lm_initCleanUp; the variants part ways in the step function.
int lm_initCleanOlap(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, lm_info_cleanup *info) {
    return init_job(pEDL, startNum, endNum, info, nullptr, false);
}

int lm_stepCleanUp(lm_edit_data *pEDL, lm_info_cleanup *info) { return step_job(pEDL, info, nullptr, false, true); }

int lm_stepCleanOlap(lm_edit_data *pEDL, lm_info_cleanup *info) {
    return step_job(pEDL, info, nullptr, false, false);
}

int lm_stepCleanUp_Rreel(lm_edit_data *pEDL, lm_info_cleanup *info, const char *recordReelName) {
    return step_job(pEDL, info, recordReelName, true, true);
}

// Tests a pair without changing the list; the order of the cells matters, as the front edit is the
// one held to the full set of tests.
int lm_chkCleanUpCondition(lm_edit_data *pEDL, uint32_t frontCell, uint32_t backCell) {
    return check_pair(pEDL, frontCell, backCell, true);
}

int lm_chkCleanOlapCondition(lm_edit_data *pEDL, uint32_t frontCell, uint32_t backCell) {
    return check_pair(pEDL, frontCell, backCell, false);
}
