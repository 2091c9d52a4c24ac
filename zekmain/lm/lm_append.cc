// Append edit and pull-up: closing time on a recorder reel by moving edits
// with the ripple. The append makes a destination edit follow directly on
// another edit of its reel; the pull-up closes the gaps of a reel one per
// step.
#include <cstdio>

#include "zekmain/lm/lm_clean_int.h"

namespace {

// Gate for the append functions: the list must be non-empty and the head must lie inside the cell
// array before links are followed. A next link of 0 ends the chain, as the walks below rely on.
bool list_ok(lm_edit_data *pEDL) {
    if (pEDL == nullptr) return false;
    const lm_list_info *h = lm_info(pEDL);
    return h->EDLsize <= LM_CELLS_MAX && h->listLen > 0 && h->listLen < h->EDLsize && h->listHead < h->EDLsize;
}

// Video range of an edit: the basis points, moved by the split of an
// audio-based edit (each split value only when not 0, or always with
// `always`). false without a basis block or on a timecode failure.
bool video_range(lm_edit_data *pEDL, uint32_t cell, TCPOS *in, TCPOS *out, bool always = false,
                 lm_basis *basis = nullptr) {
    // The basis is copied out through lm_rd and handed to the caller before the split is applied,
    // so `basis` holds the stored points while `in` and `out` hold the moved ones. On failure `in`
    // and `out` stay unwritten.
    const uint8_t *bp = lmc_block(pEDL, cell, LM_BLK_BASIS);
    if (bp == nullptr) return false;
    const lm_basis b = lm_rd<lm_basis>(bp);
    if (basis != nullptr) *basis = b;
    int32_t i = b.inpoint, o = b.outpoint;
    const uint8_t *sp = lmc_block(pEDL, cell, LM_BLK_SPLIT);
    if ((b.bitArray & LM_BIT_AUDIO_BASE) != 0 && sp != nullptr) {
        const lm_split s = lm_rd<lm_split>(sp);
        if ((always || s.splitInpoint != 0) && !lmc_add(&i, i, b.tcType, s.splitInpoint)) return false;
        if ((always || s.splitOutpoint != 0) && !lmc_add(&o, o, b.tcType, s.splitOutpoint)) return false;
    }
    *in = lmc_pos(i, b.tcType);
    *out = lmc_pos(o, b.tcType);
    return true;
}

// Result 3 of the compare is read as "a is not earlier than b", and result 4, used further down,
// as "a is earlier than b". Equality is tested by calling this in both directions.
bool ge(const TCPOS &a, const TCPOS &b) { return lm_TcCmpPosPos(&a, &b) == 3; }

// Cell of an edit number made valid (0 the first, 10000 on the last),
// searched from `from`.
int valid_cell(lm_edit_data *pEDL, uint16_t no, uint32_t from, uint32_t *cell) {
    // `no` is a by-value copy, so the correction made here never reaches the caller's number.
    if (lm_getValidEditNum(pEDL, &no) != 0) return -1;
    return lmc_find(pEDL, no, from, cell);
}

}  // namespace

// Picks the edit in the range, on the destination's reel, whose video out point lies nearest to
// the destination's in point. An edit that spans the in point is preferred to a nearer one that
// does not. Returns 0 when no edit qualifies and on any failure.
uint16_t lm_getAppendEditNumber(lm_edit_data *pEDL, uint16_t desEditNum, uint16_t startEditNum,
                                uint16_t endEditNum) {
    if (!list_ok(pEDL)) return 0;
    const lm_list_info *h = lm_info(pEDL);
    const uint16_t minNo = lm_getMinEditNum(pEDL), maxNo = lm_getMaxEditNum(pEDL);
    if (minNo == 0 || maxNo == 0) return 0;
    uint32_t des, first, last;
    if (valid_cell(pEDL, desEditNum, h->listHead, &des) != 0) return 0;
    TCPOS desIn, desOut;
    lm_basis db;
    if (!video_range(pEDL, des, &desIn, &desOut, false, &db)) return 0;
    if (startEditNum < minNo)
        first = h->listHead;
    else if (valid_cell(pEDL, startEditNum, h->listHead, &first) != 0)
        return 0;
    if (endEditNum > maxNo)
        last = h->listTail;
    else if (valid_cell(pEDL, endEditNum, first, &last) != 0)
        return 0;
    uint16_t best = 0;
    bool bestCovers = false;
    TCPOS bestDist{};
    uint32_t c = first;
    // The count bounds the walk by the list length, so a chain that loops back on itself still
    // ends.
    for (uint32_t k = 0; k < h->listLen && c != 0; k++, c = pEDL[c].nextEDIT) {
        if (!lm_cellOk(pEDL, c)) return 0;
        TCPOS appIn, appOut;
        lm_basis ab;
        if (!video_range(pEDL, c, &appIn, &appOut, false, &ab)) return 0;
        // The destination itself and edits of other reels are no candidates. The end test is
        // repeated here because `continue` skips the one at the bottom of the loop.
        if (ab.editNumber == db.editNumber || std::memcmp(ab.reelName, db.reelName, 8) != 0) {
            if (c == last) break;
            continue;
        }
        // An out point equal to the destination's in point cannot be bettered, so the search stops
        // at once.
        if (ge(appOut, desIn) && ge(desIn, appOut)) return ab.editNumber;
        const bool covers = ge(desIn, appIn) && ge(appOut, desIn);
        TCDUR d;
        // The later time goes first, so the distance is never negative and distances from both
        // sides compare directly.
        const int r = ge(appOut, desIn) ? TcSubPosPos(&d, &appOut, &desIn) : TcSubPosPos(&d, &desIn, &appOut);
        if (r < 0) return 0;
        TCPOS dist = lmc_pos(d.tcfield, d.tctype);
        if (best == 0) {
            best = ab.editNumber;
            bestCovers = covers;
            bestDist = dist;
        } else if (lm_TcCmpPosPos(&dist, &bestDist) == 4) {
            // Example with the in point at 100: 50-98 is taken first at distance 2; 90-120
            // replaces it, although 20 away, because it covers 100; 40-99 at distance 1 is then
            // refused; 95-105 covers at distance 5 and wins. On equal distance and equal cover the
            // earlier edit in the list stays.
            if (!(bestCovers && !covers)) {
                if (!bestCovers) bestCovers = covers;
                best = ab.editNumber;
                bestDist = dist;
            }
        } else if (!bestCovers && covers) {
            best = ab.editNumber;
            bestCovers = true;
            bestDist = dist;
        }
        if (c == last) break;
    }
    return best;
}

// Gives the time at which an edit appended to this one would start: its out point, including the
// split of an audio-based edit. 0 also reports failure.
int32_t lm_getAppendEditTime(lm_edit_data *pEDL, uint16_t appEditNum) {
    if (!list_ok(pEDL)) return 0;
    uint32_t cell;
    if (lmc_find(pEDL, appEditNum, lm_info(pEDL)->listHead, &cell) != 0) return 0;
    const uint8_t *bp = lmc_block(pEDL, cell, LM_BLK_BASIS);
    if (bp == nullptr) return 0;
    const lm_basis b = lm_rd<lm_basis>(bp);
    int32_t out = b.outpoint;
    const uint8_t *sp = lmc_block(pEDL, cell, LM_BLK_SPLIT);
    if ((b.bitArray & LM_BIT_AUDIO_BASE) != 0 && sp != nullptr) {
        const int32_t so = lm_rd<lm_split>(sp).splitOutpoint;
        // A zero or negative split leaves the basis out point as it is.
        if (so > 0 && !lmc_add(&out, out, b.tcType, so)) return 0;
    }
    return out;
}

// Moves the destination so that its video in point meets the appended-to edit's out point, then
// lets lm_ripple carry the same shift through the given edit range. The basis is moved before the
// ripple, the roll times after it.
int lm_appendEdit(lm_edit_data *pEDL, uint16_t desEditNum, uint16_t appEditNum, uint16_t startEditNum,
                  uint16_t endEditNum) {
    if (!list_ok(pEDL) || !lm_cellOk(pEDL, lm_info(pEDL)->listHead)) return -1;
    const lm_list_info *h = lm_info(pEDL);
    uint32_t des, app, first, last;
    // `first` and `last` only prove that the range exists; the ripple is given the edit numbers.
    if (lmc_find(pEDL, desEditNum, h->listHead, &des) != 0 || lmc_find(pEDL, appEditNum, h->listHead, &app) != 0 ||
        lmc_find(pEDL, startEditNum, h->listHead, &first) != 0 || lmc_find(pEDL, endEditNum, first, &last) != 0)
        return LM_EDIT_NOT_FOUND;
    uint8_t *dbp = lmc_block(pEDL, des, LM_BLK_BASIS), *dap = lmc_block(pEDL, des, LM_BLK_AROLL);
    if (dbp == nullptr || dap == nullptr) return -1;
    TCPOS desIn, desOut, appIn, appOut;
    if (!video_range(pEDL, des, &desIn, &desOut)) return -1;
    uint8_t *abp = lmc_block(pEDL, app, LM_BLK_BASIS);
    if (abp == nullptr) return -1;
    lm_basis db = lm_rd<lm_basis>(dbp), ab = lm_rd<lm_basis>(abp);
    if (std::memcmp(ab.reelName, db.reelName, 8) != 0) return LM_REELS_DIFFER;
    if (!video_range(pEDL, app, &appIn, &appOut)) return -1;
    const uint8_t t = db.tcType;
    // Both times are rebuilt with the destination's timecode type, so that the subtraction works
    // on matching types.
    TCPOS appOutT = lmc_pos(appOut.tcfield, t), desInT = lmc_pos(desIn.tcfield, t);
    TCDUR sd;
    if (TcSubPosPos(&sd, &appOutT, &desInT) < 0) return -1;
    // Negative when there is a gap to close: an out point at 10 s and a destination in point at 15
    // s give -5 s.
    const int32_t shift = sd.tcfield;
    // The ripple needs the range the destination held before the move, so this is taken before
    // `db` is changed.
    const TCPOS rippleIn = desInT, rippleOut = lmc_pos(db.outpoint, t);
    int32_t newIn, newOut;
    // Both sums are made before the first write, so a timecode failure up to here leaves the list
    // untouched.
    if (!lmc_add(&newIn, db.inpoint, t, shift) || !lmc_add(&newOut, db.outpoint, t, shift)) return -1;
    db.inpoint = newIn;
    db.outpoint = newOut;
    lm_wr(dbp, db);
    // Both edits carry a name of no reel while the ripple runs, so that it
    // leaves them alone.
    char appReel[8], desReel[8];
    std::memcpy(appReel, ab.reelName, 8);
    std::memcpy(desReel, db.reelName, 8);
    auto mark = [](uint8_t *bp, const char *reel) {
        // The first character is raised by one and the rest is zeroed: "REC" becomes "S". Only the
        // name bytes are overwritten, so the points written above stay.
        char tmp[8] = {static_cast<char>(reel[0] + 1), 0};
        std::memcpy(bp + offsetof(lm_basis, reelName), tmp, 8);
    };
    mark(abp, appReel);
    mark(dbp, desReel);
    const int r = lm_ripple(pEDL, startEditNum, endEditNum, &rippleIn, &rippleOut, desReel, shift);
    // The names go back before any return, whatever the ripple reported.
    std::memcpy(abp + offsetof(lm_basis, reelName), appReel, 8);
    std::memcpy(dbp + offsetof(lm_basis, reelName), desReel, 8);
    lm_aroll a = lm_rd<lm_aroll>(dap);
    if (!lmc_add(&a.recorderTimeInpoint, a.recorderTimeInpoint, t, shift) ||
        !lmc_add(&a.recorderTimeOutpoint, a.recorderTimeOutpoint, t, shift))
        return -1;
    lm_wr(dap, a);
    // The B-roll block is optional, unlike the A-roll block required above.
    if (uint8_t *bbp = lmc_block(pEDL, des, LM_BLK_BROLL)) {
        lm_broll b = lm_rd<lm_broll>(bbp);
        if (!lmc_add(&b.recorderTimeInpoint, b.recorderTimeInpoint, t, shift) ||
            !lmc_add(&b.recorderTimeOutpoint, b.recorderTimeOutpoint, t, shift))
            return -1;
        lm_wr(bbp, b);
    }
    return r;
}

// Prepares the state that lm_stepPullUp advances. Both ends of the range are resolved before
// anything is written, so a failed call leaves the structure as it was.
int lm_initPullUp(lm_edit_data *pEDL, lm_info_advcleanup *p_pullInfo, uint16_t startNum, uint16_t endNum,
                  const char *p_recordReelName) {
    if (pEDL == nullptr || p_pullInfo == nullptr || p_recordReelName == nullptr) return LM_BAD_ARGUMENT;
    const size_t len = strnlen(p_recordReelName, 8);
    // strnlen stops at 8, so a name with no terminator within eight bytes is refused along with
    // the empty one.
    if (len < 1 || len > 7) return LM_BAD_ARGUMENT;
    const lm_list_info *h = lm_info(pEDL);
    if (h->listLen == 0) return LM_EDIT_NOT_FOUND;
    uint32_t s, e;
    int32_t ps = 0, pe = 0;
    // A number below the smallest stands for the head; `startNum` then takes the head's real
    // number, which the steps search for.
    if (startNum < lm_getMinEditNum(pEDL)) {
        s = h->listHead;
        if (!lmc_number(pEDL, s, &startNum)) return LM_EDIT_INCOMPLETE;
    } else if (lmc_find(pEDL, startNum, h->listHead, &s, &ps) != 0) {
        return LM_RANGE_NOT_FOUND;
    }
    if (endNum > lm_getMaxEditNum(pEDL)) {
        e = h->listTail;
        if (!lmc_number(pEDL, e, &endNum)) return LM_EDIT_INCOMPLETE;
        pe = static_cast<int32_t>(h->listLen) - 1;
        // Position of the start edit from the head.
        uint32_t c = h->listHead;
        if (lmc_find(pEDL, startNum, c, &c, &ps) != 0) return LM_RANGE_NOT_FOUND;
    } else {
        if (lmc_find(pEDL, endNum, s, &e, &pe) != 0) return LM_RANGE_NOT_FOUND;
        // The find counted from the start edit, so adding `ps` turns the result into a position
        // from the head.
        pe += ps;
    }
    // Clears only the members ahead of validOffset; that one and those behind it keep the caller's
    // contents.
    std::memset(p_pullInfo, 0, offsetof(lm_info_advcleanup, validOffset));
    p_pullInfo->startNum = startNum;
    p_pullInfo->endNum = endNum;
    std::memset(p_pullInfo->recorderReelName, 0, sizeof(p_pullInfo->recorderReelName));
    std::memcpy(p_pullInfo->recorderReelName, p_recordReelName, len);
    // The start edit counts as done, since each step compares later edits with it. Positions 2 to
    // 5 give a total of 4, leaving three to go.
    p_pullInfo->finishCount = 1;
    p_pullInfo->currEditNum = 0;
    p_pullInfo->totalCount = static_cast<uint16_t>(pe - ps + 1);
    return 0;
}

// Closes at most one gap per call and is to be called until finishCount reaches totalCount. 0
// means the step went well, not that the job is finished.
int lm_stepPullUp(lm_edit_data *pEDL, lm_info_advcleanup *p_pullInfo) {
    if (pEDL == nullptr || p_pullInfo == nullptr) return -1;
    lm_info_advcleanup &in = *p_pullInfo;
    if (in.finishCount >= in.totalCount) return 0;
    const lm_list_info *h = lm_info(pEDL);
    uint32_t S, E;
    int32_t span = 0;
    if (lmc_find(pEDL, in.currEditNum != 0 ? in.currEditNum : in.startNum, h->listHead, &S) != 0) return LM_RANGE_NOT_FOUND;
    if (lmc_find(pEDL, in.endNum, S, &E, &span) != 0) return LM_RANGE_NOT_FOUND;
    const uint8_t *sbp = lmc_block(pEDL, S, LM_BLK_BASIS);
    if (sbp == nullptr) return LM_EDIT_INCOMPLETE;
    const lm_basis sb = lm_rd<lm_basis>(sbp);
    // A starting edit on another reel cannot serve as reference, so the step only moves on to its
    // successor.
    if (std::strncmp(sb.reelName, in.recorderReelName, 8) != 0) {
        uint16_t next;
        if (!lmc_number(pEDL, pEDL[S].nextEDIT, &next)) return LM_EDIT_INCOMPLETE;
        in.currEditNum = next;
        in.finishCount++;
        return 0;
    }
    // Pin and Pout are the range of the last edit seen on the reel, the reference for the next
    // one.
    TCPOS Pin, Pout;
    if (!video_range(pEDL, S, &Pin, &Pout, true)) return LM_EDIT_INCOMPLETE;
    bool gap = false;
    uint16_t moved = 0, merged = 0;
    int32_t shift = 0;
    TCPOS rippleIn{}, rippleOut{};
    uint32_t c = S;
    for (int32_t k = 0; k < span; k++) {
        c = pEDL[c].nextEDIT;
        if (!lm_cellOk(pEDL, c)) return LM_EDIT_INCOMPLETE;
        const uint8_t *bp = lmc_block(pEDL, c, LM_BLK_BASIS);
        if (bp == nullptr) return LM_EDIT_INCOMPLETE;
        const lm_basis b = lm_rd<lm_basis>(bp);
        if (std::strncmp(b.reelName, in.recorderReelName, 8) != 0) {
            in.finishCount++;
            continue;
        }
        TCPOS Ein, Eout;
        if (!video_range(pEDL, c, &Ein, &Eout, true)) return LM_EDIT_INCOMPLETE;
        const bool eBefore = lm_TcCmpPosPos(&Eout, &Pin) == 4, pBefore = lm_TcCmpPosPos(&Pout, &Ein) == 4;
        // Neither holds when the two ranges touch or overlap; then there is no gap and the edit
        // becomes the new reference.
        if (eBefore || pBefore) {
            moved = b.editNumber;
            in.finishCount++;
            const TCPOS EinP = lmc_pos(Ein.tcfield, Pout.tctype), EoutP = lmc_pos(Eout.tcfield, Pout.tctype);
            TCDUR d;
            int r;
            if (pBefore) {
                // Reference 10-20 and edit 25-30 give 20 - 25 = -5, pulling the edit back.
                r = TcSubPosPos(&d, &Pout, &EinP);
                rippleIn = Pin;
            } else {
                // Reference 50-60 and edit 30-40 give 50 - 40 = +10, pushing the edit up against
                // the reference.
                r = TcSubPosPos(&d, &Pin, &EoutP);
                rippleIn = Ein;
            }
            if (r < 0) return -1;
            shift = d.tcfield;
            rippleOut = Pout;
            gap = true;
            break;
        }
        Pin = Ein;
        Pout = Eout;
        merged = b.editNumber;
        in.finishCount++;
    }
    // The next step resumes at the moved edit, so its successor is measured against the new
    // position. Without a gap it resumes at the last touching edit, or else at the successor of
    // the start.
    if (gap) {
        in.currEditNum = moved;
    } else if (merged != 0) {
        in.currEditNum = merged;
    } else if (pEDL[S].nextEDIT != 0) {
        uint16_t next;
        if (!lmc_number(pEDL, pEDL[S].nextEDIT, &next)) return LM_EDIT_INCOMPLETE;
        in.currEditNum = next;
    }
    if (!gap) return 0;
    // The ripple begins at the moved edit, so the edits before it in the list are outside its
    // range.
    return lm_ripple(pEDL, moved, in.endNum, &rippleIn, &rippleOut, in.recorderReelName, shift);
}
