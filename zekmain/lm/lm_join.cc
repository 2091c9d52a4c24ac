// Joining continuous edits: two edits that record the same material
// continuously on the same recorder reel become one.
#include <cstdio>
#include <cstring>

#include "zekmain/lm/lm_advclean_int.h"

namespace {

// Block directories of the base and the candidate (13 KB each: off the stack).
lm_blk_pointers s_dirBase;
// Both directories are shared scratch that check_condition refills, so references into them go
// stale with the next check and two checks must not run at the same time.
lm_blk_pointers s_dirCand;

// Durations are built here too: shift_point and cuts_transition store the result in a TCDUR.
TCPOS tc(int32_t field, uint8_t type) {
    TCPOS p{};
    p.tcfield = field;
    p.tctype = type;
    return p;
}
// a >= b and a < b on the 24-hour wheel.
bool ge(const TCPOS &a, const TCPOS &b) { return lm_TcCmpPosPos(&a, &b) == 3; }
// ge and lt each test for one result code, so any other result makes both false. For that reason
// !ge(a, b) is not the same as lt(a, b).
bool lt(const TCPOS &a, const TCPOS &b) { return lm_TcCmpPosPos(&a, &b) == 4; }

bool is_cut(uint8_t eff) { return eff == DM_EFF_CUT; }
// Relies on the effect codes from DM_EFF_MIX to DM_EFF_NAM being contiguous; a code placed between
// them counts as a transition.
bool is_transition(uint8_t eff) { return eff >= DM_EFF_MIX && eff <= DM_EFF_NAM; }
bool joinable_type(uint8_t eff) { return is_cut(eff) || is_transition(eff); }

// The field may fill all 8 bytes without a terminator, so it is copied into 9 zeroed bytes before
// strcmp. A name longer than 8 characters can never match.
bool reel_is(const char *field8, const char *name) {
    char a[9] = {};
    std::memcpy(a, field8, 8);
    return std::strcmp(a, name) == 0;
}

// Compares all 8 bytes, including any that follow a terminator, which makes it stricter than
// reel_is.
bool same_bytes8(const char *a, const char *b) { return std::memcmp(a, b, 8) == 0; }

// File names of a roll: equal when both edits lack the block or both hold
// the same string.
bool same_filename(lm_edit_data *pEDL, const lm_blk_pointer &a, const lm_blk_pointer &b) {
    const uint8_t *pa = lm_blkAt(pEDL, a);
    const uint8_t *pb = lm_blkAt(pEDL, b);
    // With at least one pointer null, pa == pb is true only when both are null.
    if (pa == nullptr || pb == nullptr) return pa == pb;
    return std::strncmp(reinterpret_cast<const char *>(pa), reinterpret_cast<const char *>(pb), LM_FILENAME_LEN) ==
           0;
}

// A cell offset of 0 stands for an absent block.
bool has_split(const lm_blk_pointers &d) {
    return d.splitBlock.cellOffset != 0 || d.multisplitinBlock.cellOffset != 0 ||
           d.multisplitoutBlock.cellOffset != 0;
}

// One roll as the join sees it: recorder and source points, speed, reel.
struct Roll {
    int32_t recIn, recOut, srcIn, srcOut;
    uint8_t srcType;
    int8_t speedFlag;
    int32_t speed;
    char reel[8];
};

// B-rolls are passed in as well and read through the lm_aroll layout, so the recorder, source,
// speed and reel fields of both roll types must stay at the same offsets.
Roll ab_roll(const uint8_t *p) {
    const lm_aroll a = lm_rd<lm_aroll>(p);
    Roll r{};
    r.recIn = a.recorderTimeInpoint;
    r.recOut = a.recorderTimeOutpoint;
    r.srcIn = a.arollTimeInpoint;
    r.srcOut = a.arollTimeOutpoint;
    r.srcType = a.arollTcType;
    r.speedFlag = a.arollSpeedFlag;
    r.speed = a.arollSpeed;
    std::memcpy(r.reel, a.t.reelName, 8);
    return r;
}

// a - b; false when it fails or when either is no timecode (type above 4),
// so that a damaged type never takes part in a join.
bool subtract(TCDUR *out, const TCPOS &a, const TCPOS &b) {
    if (a.tctype > TC_TYPE_MAX || b.tctype > TC_TYPE_MAX) return false;
    return TcSubPosPos(out, &a, &b) >= 0;
}

// The speed value counts only when the flag is set: with both flags 0, speeds 10 and 25 are equal;
// with both flags 1 they differ.
bool same_speed(int8_t fa, int32_t sa, int8_t fb, int32_t sb) { return fa == fb && (fa == 0 || sa == sb); }

// Returns 0 when the pair may be joined and -1 on bad arguments or a damaged list. LM_JOIN_NEVER
// rules out the base for every candidate, while LM_JOIN_NOT_THIS rejects only this candidate.
// lm_stepJoin picks its next move from that difference, so a test on the base alone belongs with
// the first and a test on the pair with the second.
int check_condition(lm_edit_data *pEDL, uint32_t baseCell, uint32_t candCell, const char *reel) {
    if (pEDL == nullptr || reel == nullptr || !lm_cellOk(pEDL, baseCell) || !lm_cellOk(pEDL, candCell) ||
        baseCell == candCell)
        return -1;
    lm_blk_pointers &db = s_dirBase;
    lm_blk_pointers &dc = s_dirCand;
    if (lm_getBlkPointers(pEDL, baseCell, &db) != 0) return -1;
    const uint8_t *bBasis = lm_blkAt(pEDL, db.basisBlock);
    const uint8_t *bA = lm_blkAt(pEDL, db.arollBlock);
    if (bBasis == nullptr || bA == nullptr) return -1;
    const lm_basis bb = lm_rd<lm_basis>(bBasis);
    // These tests look at the base alone and run before the candidate is read, so an unsuitable
    // base ends its scan at the first candidate.
    if (!reel_is(bb.reelName, reel) || has_split(db) || lm_haveEventData(pEDL, baseCell, 1) != 0 ||
        !joinable_type(bb.effectType))
        return LM_JOIN_NEVER;
    if (lm_getBlkPointers(pEDL, candCell, &dc) != 0) return -1;
    const uint8_t *cBasis = lm_blkAt(pEDL, dc.basisBlock);
    const uint8_t *cA = lm_blkAt(pEDL, dc.arollBlock);
    if (cBasis == nullptr || cA == nullptr) return -1;
    const lm_basis cb = lm_rd<lm_basis>(cBasis);
    // Only keys are turned away by type here; other types that cannot be joined fall out at the
    // oneCut test below.
    if (cb.effectType == DM_EFF_KEY || !reel_is(cb.reelName, reel) || has_split(dc) ||
        lm_haveEventData(pEDL, candCell, 1) != 0)
        return LM_JOIN_NOT_THIS;
    const uint8_t *bB = lm_blkAt(pEDL, db.brollBlock);
    const uint8_t *cB = lm_blkAt(pEDL, dc.brollBlock);
    // A transition has to have a B-roll; one without it is treated as a damaged list, not as a
    // mismatch.
    if ((is_transition(bb.effectType) && bB == nullptr) || (is_transition(cb.effectType) && cB == nullptr)) return -1;

    const TCPOS bIn = tc(bb.inpoint, bb.tcType), bOut = tc(bb.outpoint, bb.tcType);
    const TCPOS cIn = tc(cb.inpoint, cb.tcType), cOut = tc(cb.outpoint, cb.tcType);
    // The rolls that carry the continuing material, first and second.
    const uint8_t *first;
    const uint8_t *second;
    const lm_blk_pointer *fnFirst;
    const lm_blk_pointer *fnSecond;
    uint8_t firstRecType, secondRecType;
    // Picks which roll of the transition has to match the cut. A cut 50-150 against a mix 20-100
    // outlasts the mix, so it must continue the mix's B-roll. A cut 0-100 against a mix 80-200
    // ends first, so it falls to the last branch and must match the A-roll. The middle branch is
    // the same case with base and candidate swapped.
    if (is_cut(bb.effectType) && !is_cut(cb.effectType) && ge(bOut, cOut)) {
        first = bA, second = cB, fnFirst = &db.filenameArollBlock, fnSecond = &dc.filenameBrollBlock;
        firstRecType = bb.tcType, secondRecType = cb.tcType;
    } else if (!is_cut(bb.effectType) && is_cut(cb.effectType) && ge(cOut, bOut)) {
        first = cA, second = bB, fnFirst = &dc.filenameArollBlock, fnSecond = &db.filenameBrollBlock;
        firstRecType = cb.tcType, secondRecType = bb.tcType;
    } else {
        first = bA, second = cA, fnFirst = &db.filenameArollBlock, fnSecond = &dc.filenameArollBlock;
        firstRecType = bb.tcType, secondRecType = cb.tcType;
    }
    // second can still be null when the candidate is neither a cut nor a transition, because the
    // B-roll check above covers transitions only.
    if (first == nullptr || second == nullptr) return LM_JOIN_NOT_THIS;
    const Roll rf = ab_roll(first), rs = ab_roll(second);
    TCDUR tcRDur{}, tcPDur{};
    const TCPOS rIn1 = tc(rf.recIn, firstRecType), rIn2 = tc(rs.recIn, secondRecType);
    const TCPOS pIn1 = tc(rf.srcIn, rf.srcType), pIn2 = tc(rs.srcIn, rs.srcType);
    // The material is continuous when recorder and source in points lie equally far apart.
    // Recorder 10:00:00:00 and 10:00:05:00 with source 01:00:00:00 and 01:00:05:00 both differ by
    // 5 seconds and match; a second source point of 01:00:06:00 would not. The two results are
    // compared further down.
    if (!subtract(&tcRDur, rIn1, rIn2) || !subtract(&tcPDur, pIn1, pIn2)) return LM_JOIN_NOT_THIS;

    const uint32_t bitsMask = LM_BIT_AUDIO_BASE | LM_BIT_PREREAD;
    // At least one of the two must be a cut, so two transitions are never joined.
    const bool oneCut = (is_cut(bb.effectType) && joinable_type(cb.effectType)) ||
                        (is_cut(cb.effectType) && joinable_type(bb.effectType));
    if (bb.editMode != cb.editMode || (bb.bitArray & bitsMask) != (cb.bitArray & bitsMask) || !oneCut ||
        tcRDur.tcfield != tcPDur.tcfield)
        return LM_JOIN_NOT_THIS;
    if (!same_bytes8(rf.reel, rs.reel) || !same_filename(pEDL, *fnFirst, *fnSecond) ||
        !same_speed(rf.speedFlag, rf.speed, rs.speedFlag, rs.speed))
        return LM_JOIN_NOT_THIS;
    // C-rolls are compared slot by slot: a slot must be filled in both edits or in neither, and
    // the same roll in a different slot does not match.
    for (uint32_t n = 0; n < LM_CROLL_MAX; n++) {
        const uint8_t *x = lm_blkAt(pEDL, db.crollBlock[n]);
        const uint8_t *y = lm_blkAt(pEDL, dc.crollBlock[n]);
        if ((x == nullptr) != (y == nullptr)) return LM_JOIN_NOT_THIS;
        if (x == nullptr) continue;
        const lm_croll cx = lm_rd<lm_croll>(x), cy = lm_rd<lm_croll>(y);
        if (!same_bytes8(cx.t.reelName, cy.t.reelName) ||
            !same_filename(pEDL, db.filenameCrollBlock[n], dc.filenameCrollBlock[n]) ||
            !same_speed(cx.crollSpeedFlag, cx.crollSpeed, cy.crollSpeedFlag, cy.crollSpeed))
            return LM_JOIN_NOT_THIS;
    }
    const uint8_t *ax = lm_blkAt(pEDL, db.audioBlock);
    const uint8_t *ay = lm_blkAt(pEDL, dc.audioBlock);
    // Audio must be present in both edits or in neither; of its contents only the speed is
    // compared here.
    if ((ax == nullptr) != (ay == nullptr)) return LM_JOIN_NOT_THIS;
    if (ax != nullptr) {
        const lm_audio x = lm_rd<lm_audio>(ax), y = lm_rd<lm_audio>(ay);
        if (!same_speed(x.audioSpeedFlag, x.audioSpeed, y.audioSpeedFlag, y.audioSpeed)) return LM_JOIN_NOT_THIS;
    }
    // Edits that just touch still pass: out 100 and in 100 is no gap, out 100 and in 101 is.
    if (lt(bOut, cIn) || lt(cOut, bIn)) return LM_JOIN_NOT_THIS;
    // The shared span runs from the later in point to the earlier out point: 0-100 and 60-150 give
    // 60-100. For edits that only touch it shrinks to a single point.
    const TCPOS overlapIn = ge(bIn, cIn) ? bIn : cIn;
    const TCPOS overlapOut = ge(bOut, cOut) ? cOut : bOut;
    // No edit between the two may cover either end of the shared span.
    const lm_list_info *h = lm_info(pEDL);
    // The candidate must come after the base in the list. Reaching the end first, or taking more
    // steps than listLen, which a looped chain would do, gives -1.
    uint32_t c = pEDL[baseCell].nextEDIT;
    for (uint32_t steps = 0; c != candCell; steps++) {
        if (c == 0 || !lm_cellOk(pEDL, c) || steps > h->listLen) return -1;
        lm_basis mb;
        if (lm_adv_basis(pEDL, c, &mb) != 0) return -1;
        const TCPOS mIn = tc(mb.inpoint, mb.tcType), mOut = tc(mb.outpoint, mb.tcType);
        // Both ends are inclusive, so an edit that starts exactly at the end of the shared span
        // also blocks the join. The reel of the edit in between plays no part.
        const auto inside = [&](const TCPOS &x) { return ge(x, mIn) && ge(mOut, x); };
        if (inside(overlapIn) || inside(overlapOut)) return LM_JOIN_NOT_THIS;
        c = pEDL[c].nextEDIT;
    }
    return 0;
}

// Adds a shift to a stored point of the given type; -1 on failure.
int shift_point(int32_t *field, uint8_t type, int32_t shift) {
    // The field is written only after the addition succeeds, so a failure leaves the stored point
    // as it was.
    const TCPOS p = tc(*field, type);
    const TCDUR d = tc(shift, type);
    TCPOS out;
    if (TcAddPosDur(&out, &p, &d) < 0) return -1;
    *field = out.tcfield;
    return 0;
}

// Shift of a, b: a - b in fields of the type; -1 on failure.
int diff(int32_t a, int32_t b, uint8_t type, int32_t *shift) {
    const TCPOS pa = tc(a, type), pb = tc(b, type);
    TCDUR d;
    if (TcSubPosPos(&d, &pa, &pb) < 0) return -1;
    *shift = d.tcfield;
    return 0;
}

// Moves the in (out = false) or out point of the kept edit: basis, the
// named roll's recorder and source point, and the source points of the
// audio and C rolls that both edits have.
int shift_kept(lm_edit_data *pEDL, uint32_t kept, uint32_t other, uint16_t rollCode, bool out, int32_t shift) {
    uint8_t *pb = lm_adv_block(pEDL, kept, LM_BLK_BASIS);
    uint8_t *pr = lm_adv_block(pEDL, kept, rollCode);
    if (pb == nullptr || pr == nullptr) return -1;
    // The changes are made on local copies and written back once all three points have been
    // shifted, so a failure in any of them leaves basis and roll untouched.
    lm_basis b = lm_rd<lm_basis>(pb);
    // rollCode may also name the B-roll, which is again read through the lm_aroll layout.
    lm_aroll r = lm_rd<lm_aroll>(pr);
    if (shift_point(out ? &b.outpoint : &b.inpoint, b.tcType, shift) != 0) return -1;
    // The roll's recorder point uses the timecode type of the basis, the source point its own
    // type. Both get the same shift, which keeps recorder and source in step.
    if (shift_point(out ? &r.recorderTimeOutpoint : &r.recorderTimeInpoint, b.tcType, shift) != 0) return -1;
    if (shift_point(out ? &r.arollTimeOutpoint : &r.arollTimeInpoint, r.arollTcType, shift) != 0) return -1;
    lm_wr(pb, b);
    lm_wr(pr, r);
    // Also used for the audio block, so its source points and type must sit where lm_croll has
    // them. A block missing in either edit is skipped and counts as success.
    const auto side = [&](uint16_t code) -> int {
        uint8_t *p = lm_adv_block(pEDL, kept, code);
        if (p == nullptr || lm_adv_block(pEDL, other, code) == nullptr) return 0;
        lm_croll c = lm_rd<lm_croll>(p);
        if (shift_point(out ? &c.crollTimeOutpoint : &c.crollTimeInpoint, c.crollTcType, shift) != 0) return -1;
        lm_wr(p, c);
        return 0;
    };
    if (side(LM_BLK_AUDIO) != 0) return -1;
    // Relies on the block codes of the C-rolls following LM_BLK_CROLL without gaps.
    for (uint16_t n = 0; n < LM_CROLL_MAX; n++)
        if (side(static_cast<uint16_t>(LM_BLK_CROLL + n)) != 0) return -1;
    return 0;
}

// The base's transition span [BRin, BRin + rate) against the other edit's
// A-roll recorder span.
bool cuts_transition(lm_edit_data *pEDL, uint32_t withB, uint32_t withA) {
    const uint8_t *pB = lm_adv_block(pEDL, withB, LM_BLK_BROLL);
    const uint8_t *pA = lm_adv_block(pEDL, withA, LM_BLK_AROLL);
    lm_basis bb, ba;
    // A missing roll means there is nothing to cut, so the caller can ask in both directions
    // without checking which edit is the transition.
    if (pB == nullptr || pA == nullptr || lm_adv_basis(pEDL, withB, &bb) != 0 || lm_adv_basis(pEDL, withA, &ba) != 0)
        return false;
    const lm_broll b = lm_rd<lm_broll>(pB);
    const lm_aroll a = lm_rd<lm_aroll>(pA);
    const TCPOS bRin = tc(b.recorderTimeInpoint, bb.tcType);
    const TCDUR rate = tc(bb.transitionRate, bb.tcType);
    TCPOS tEnd;
    if (TcAddPosDur(&tEnd, &bRin, &rate) < 0) return false;
    const TCPOS aIn = tc(a.recorderTimeInpoint, ba.tcType), aOut = tc(a.recorderTimeOutpoint, ba.tcType);
    // Touching is not cutting. With a B-roll in point of 100 and a rate of 25 the span is 100 to
    // 125: an A-roll at 50-110 cuts it, while 50-100 and 125-200 do not.
    return lt(bRin, aOut) && lt(aIn, tEnd);
}

// Moves the job to the edit after the base as the next base.
int next_base(lm_edit_data *pEDL, lm_info_advcleanup *info, uint32_t base) {
    // The new base also becomes cmpEditOffset, because lm_stepJoin takes the edit after that cell
    // as its next candidate. With no next edit the number becomes 0xFFFF and the result is -1.
    const uint32_t n = pEDL[base].nextEDIT;
    uint16_t no = 0xFFFF;
    if (n == 0 || lm_getEditNo(pEDL, n, &no) != 0) {
        info->currEditNum = 0xFFFF;
        info->cmpEditOffset = n;
        return -1;
    }
    info->currEditNum = no;
    info->cmpEditOffset = n;
    return 0;
}

}  // namespace

int lm_chkJoinCondition(lm_edit_data *pEDL, uint32_t baseCell, uint32_t candCell, const char *recorderReelName) {
    return check_condition(pEDL, baseCell, candCell, recorderReelName);
}

int lm_initJoin(lm_edit_data *pEDL, lm_info_advcleanup *info, uint16_t startNum, uint16_t endNum,
                const char *recorderReelName) {
    // Shares its setup with the separate job. The start is then looked up from info->startNum
    // rather than the argument, so it follows whatever number the setup stored.
    const int r = lm_initSeparate(pEDL, info, startNum, endNum, recorderReelName);
    if (r != 0) return r;
    uint32_t start;
    if (lm_adv_findEdit(pEDL, info->startNum, &start) != 0) return LM_FIRST_EDIT_NOT_FOUND;
    info->cmpEditOffset = start;
    return 0;
}

// One call settles one join, rejects one candidate or moves to the next base; the caller repeats
// it until finishCount reaches totalCount. With three edits where the second joins the first and
// the third does not: the join leaves the count at 1, rejecting the third keeps it at 1, reaching
// the list end makes it 2 and the third the base, and the last call makes it 3 and ends the job.
int lm_stepJoin(lm_edit_data *pEDL, lm_info_advcleanup *info) {
    if (pEDL == nullptr || info == nullptr) return LM_BAD_ARGUMENT;
    if (info->finishCount >= info->totalCount) return 0;
    if (lm_adv_reelLen(info->recorderReelName) == 0 || !lm_adv_headerOk(pEDL)) {
        std::fprintf(stderr, "[lm_stepJoin] bad reel name or list header\n");
        return LM_BAD_ARGUMENT;
    }
    uint16_t cur = info->currEditNum;
    uint32_t base;
    if (lm_getValidEditNum(pEDL, &cur) != 0 || lm_adv_findEdit(pEDL, cur, &base) != 0) return LM_EDIT_NOT_FOUND;
    // The number is stored back because lm_getValidEditNum gets it by pointer and may change it.
    info->currEditNum = cur;
    // Counted in advance; a rejected candidate takes it back below, since the base is then not
    // finished.
    info->finishCount++;
    if (info->finishCount >= info->totalCount) {
        info->endNum = info->currEditNum;
        return 0;
    }
    char reel[9] = {};
    std::memcpy(reel, info->recorderReelName, 8);
    const uint32_t listLen = lm_info(pEDL)->listLen;
    // Goes round again only when a join is refused for cutting a transition; every other path
    // returns. The limit on scanned stops a looped chain.
    for (uint32_t scanned = 0;; scanned++) {
        if (!lm_cellOk(pEDL, info->cmpEditOffset) || scanned > listLen) return -1;
        const uint32_t cand = pEDL[info->cmpEditOffset].nextEDIT;
        // No candidates are left for this base, so it is finished as it stands.
        if (cand == 0) return next_base(pEDL, info, base) == 0 ? 0 : -1;
        const int cond = check_condition(pEDL, base, cand, reel);
        if (cond < 0) return -1;
        if (cond == LM_JOIN_NEVER) return next_base(pEDL, info, base) == 0 ? 0 : -1;
        if (cond == LM_JOIN_NOT_THIS) {
            // The same base stays current, and the next call goes on with the edit after this
            // candidate.
            info->finishCount--;
            info->cmpEditOffset = cand;
            return 0;
        }
        // A join that would cut a transition is refused; the scan goes on.
        if (cuts_transition(pEDL, base, cand) || cuts_transition(pEDL, cand, base)) {
            info->cmpEditOffset = cand;
            continue;
        }
        lm_basis bb, cb;
        if (lm_adv_basis(pEDL, base, &bb) != 0 || lm_adv_basis(pEDL, cand, &cb) != 0) return -1;
        const uint8_t *pbA = lm_adv_block(pEDL, base, LM_BLK_AROLL);
        const uint8_t *pcA = lm_adv_block(pEDL, cand, LM_BLK_AROLL);
        if (pbA == nullptr || pcA == nullptr) return -1;
        const lm_aroll bA = lm_rd<lm_aroll>(pbA), cA = lm_rd<lm_aroll>(pcA);
        const uint8_t ty = bb.tcType;
        const TCPOS bIn = tc(bb.inpoint, ty), bOut = tc(bb.outpoint, ty);
        const TCPOS cIn = tc(cb.inpoint, cb.tcType), cOut = tc(cb.outpoint, cb.tcType);
        int32_t shift = 0;
        // Of a cut and a transition the transition survives and takes over the cut's extra length;
        // of two cuts the base survives.
        bool baseKept = true;
        if (is_cut(bb.effectType) && is_cut(cb.effectType)) {
            // Base 0-100 and candidate 60-150 give a shift of 50, so the base becomes 0-150. A
            // candidate inside the base, such as 20-80, moves nothing.
            if (ge(bOut, cIn) && ge(cOut, bOut) && lt(bOut, cOut)) {
                if (diff(cb.outpoint, bb.outpoint, ty, &shift) != 0 ||
                    shift_kept(pEDL, base, cand, LM_BLK_AROLL, true, shift) != 0)
                    return -1;
            }
            // Tested apart from the out point because a candidate can reach past both ends: 50-100
            // against 30-150 needs both moves. The points compared were read before the first
            // move.
            if (ge(bIn, cIn) && ge(cOut, bIn) && lt(cIn, bIn)) {
                if (diff(cb.inpoint, bb.inpoint, ty, &shift) != 0 ||
                    shift_kept(pEDL, base, cand, LM_BLK_AROLL, false, shift) != 0)
                    return -1;
            }
        } else if (is_cut(bb.effectType) && ge(cOut, bOut)) {
            // The cut leads into the transition: cut 0-100 and mix 80-200 leave a mix of 0-200.
            // Its A-roll in point moves with the basis, while the B-roll stays where it was.
            baseKept = false;
            if (ge(cIn, bIn) && ge(bOut, cIn) && lt(bIn, cIn)) {
                if (diff(bb.inpoint, cb.inpoint, ty, &shift) != 0 ||
                    shift_kept(pEDL, cand, base, LM_BLK_AROLL, false, shift) != 0)
                    return -1;
            }
        } else if (!is_cut(bb.effectType) && ge(bOut, cOut)) {
            // The same case with the base as transition: only its in point can need moving, as the
            // cut ends no later than the base.
            if (ge(bIn, cIn) && ge(cOut, bIn) && lt(cIn, bIn)) {
                if (diff(cb.inpoint, bb.inpoint, ty, &shift) != 0 ||
                    shift_kept(pEDL, base, cand, LM_BLK_AROLL, false, shift) != 0)
                    return -1;
            }
        } else if (is_cut(bb.effectType)) {
            // The cut outlasts the transition, so the B-roll is lengthened: cut 50-150 and mix
            // 20-100 give a shift of 50 and a mix of 20-150.
            baseKept = false;
            const uint8_t *pcB = lm_adv_block(pEDL, cand, LM_BLK_BROLL);
            if (pcB == nullptr) return -1;
            const lm_broll cB = lm_rd<lm_broll>(pcB);
            const TCPOS cBRout = tc(cB.recorderTimeOutpoint, cb.tcType);
            const TCPOS bARin = tc(bA.recorderTimeInpoint, ty), bARout = tc(bA.recorderTimeOutpoint, ty);
            if (ge(cBRout, bARin) && ge(bARout, cBRout) && lt(cBRout, bARout)) {
                if (diff(bA.recorderTimeOutpoint, cB.recorderTimeOutpoint, ty, &shift) != 0 ||
                    shift_kept(pEDL, cand, base, LM_BLK_BROLL, true, shift) != 0)
                    return -1;
            }
        } else {
            // Here the base is the transition and the candidate a cut that ends later, so the
            // base's own B-roll and out point are extended.
            const uint8_t *pbB = lm_adv_block(pEDL, base, LM_BLK_BROLL);
            if (pbB == nullptr) return -1;
            const lm_broll bB = lm_rd<lm_broll>(pbB);
            const TCPOS bBRout = tc(bB.recorderTimeOutpoint, ty);
            const TCPOS cARin = tc(cA.recorderTimeInpoint, cb.tcType), cARout = tc(cA.recorderTimeOutpoint, cb.tcType);
            if (ge(bBRout, cARin) && ge(cARout, bBRout) && lt(bBRout, cARout)) {
                if (diff(cA.recorderTimeOutpoint, bB.recorderTimeOutpoint, ty, &shift) != 0 ||
                    shift_kept(pEDL, base, cand, LM_BLK_BROLL, true, shift) != 0)
                    return -1;
            }
        }
        if (baseKept) {
            if (lm_deleteEdit(pEDL, cb.editNumber, cb.editNumber) != 0) return -1;
            // The scan starts over right behind the base, because its wider span can change the
            // answer for edits that were rejected before.
            info->cmpEditOffset = base;
            if (info->finishCount >= info->totalCount) info->endNum = bb.editNumber;
            return 0;
        }
        // The following edit and its number must be fetched before the deletion, while the base's
        // link still exists. It need not be the candidate, since rejected edits may lie between
        // them.
        const uint32_t after = pEDL[base].nextEDIT;
        uint16_t afterNo = 0xFFFF;
        if (after == 0 || lm_getEditNo(pEDL, after, &afterNo) != 0) return -1;
        if (lm_deleteEdit(pEDL, bb.editNumber, bb.editNumber) != 0) return -1;
        // Keeps the start of the range on an existing edit when the deleted base was the first
        // one.
        if (info->startNum == bb.editNumber) info->startNum = afterNo;
        info->currEditNum = afterNo;
        info->cmpEditOffset = after;
        return 0;
    }
}
