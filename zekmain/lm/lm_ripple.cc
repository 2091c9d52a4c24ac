// Changes of stored edits in place: the ripple that closes or opens time on
// one recorder reel, the correction of a stored edit by a checked edit, and
// the modifications of a range of edits (R mark, reel names, edit mode, a
// reel's times, timecode type and field flags).
#include <cstdio>

#include "zekmain/lm/lm_clean_int.h"

namespace {

// Block directory of the edit being worked on (large: module storage).
lm_blk_pointers g_dir;

// Copies of an edit's blocks, changed and written back together.
struct Edit {
    // Each pointer leads to a block of the edit and is null when the edit has no such block. The
    // matching copy is then left over from an earlier edit, so test the pointer before using the
    // copy.
    uint8_t *bp, *ap, *bbp, *aup, *cp[LM_CROLL_MAX];
    lm_basis b;
    lm_aroll a;
    lm_broll bb;
    lm_audio au;
    lm_croll c[LM_CROLL_MAX];
};
// One shared instance, like g_dir: a single edit is worked on at a time, and a second load
// replaces the first edit's pointers and copies.
Edit g_e;

// Loads the directory and the blocks of the edit; -1 without a directory
// or a basis block.
int load(lm_edit_data *pEDL, uint32_t cell, Edit &e) {
    // g_dir stays filled after the return, and move_gpi and type_fn take the GPI blocks from it,
    // so they must follow the load of the same edit.
    if (lm_getBlkPointers(pEDL, cell, &g_dir) != 0) return -1;
    e.bp = lm_blkAt(pEDL, g_dir.basisBlock);
    if (e.bp == nullptr) return -1;
    e.b = lm_rd<lm_basis>(e.bp);
    e.ap = lm_blkAt(pEDL, g_dir.arollBlock);
    e.bbp = lm_blkAt(pEDL, g_dir.brollBlock);
    e.aup = lm_blkAt(pEDL, g_dir.audioBlock);
    if (e.ap) e.a = lm_rd<lm_aroll>(e.ap);
    if (e.bbp) e.bb = lm_rd<lm_broll>(e.bbp);
    if (e.aup) e.au = lm_rd<lm_audio>(e.aup);
    for (uint32_t n = 0; n < LM_CROLL_MAX; n++) {
        e.cp[n] = lm_blkAt(pEDL, g_dir.crollBlock[n]);
        if (e.cp[n]) e.c[n] = lm_rd<lm_croll>(e.cp[n]);
    }
    return 0;
}

// Writes back through the pointers that load kept. Until this call the changed copies touch
// nothing in the list, so an early return before it drops them. GPI blocks are not part of Edit
// and are written where they are changed.
void store(const Edit &e) {
    lm_wr(e.bp, e.b);
    if (e.ap) lm_wr(e.ap, e.a);
    if (e.bbp) lm_wr(e.bbp, e.bb);
    if (e.aup) lm_wr(e.aup, e.au);
    for (uint32_t n = 0; n < LM_CROLL_MAX; n++)
        if (e.cp[n]) lm_wr(e.cp[n], e.c[n]);
}

// Clears the flag straight in the stored block, for callers that may return without calling store
// or that hold no Edit.
void clear_rmark(uint8_t *bp) {
    lm_basis b = lm_rd<lm_basis>(bp);
    b.bitArray &= ~LM_BIT_RECORDED;
    lm_wr(bp, b);
}

// The ripple matches reels on seven characters at most, the range modifications on eight. Both
// stop at a terminating null.
bool reel7(const char *a, const char *b) { return std::strncmp(a, b, 7) == 0; }
bool reel8(const char *a, const char *b) { return std::strncmp(a, b, 8) == 0; }

// Adds d to a point in its own timecode type; false on a failure.
bool mv(int32_t &p, uint8_t type, int32_t d) { return lmc_add(&p, p, type, d); }

// Adds d to every GPI trigger time that refers to the recorder.
bool move_gpi(lm_edit_data *pEDL, uint8_t type, int32_t d) {
    for (uint32_t port = 0; port < LM_GPI_PORT_MAX; port++) {
        uint8_t *p = lm_blkAt(pEDL, g_dir.gpiBlock[port]);
        if (p == nullptr) continue;
        lm_gpi g = lm_rd<lm_gpi>(p);
        for (uint32_t e = 0; e < 8; e++)
            if (g.refPoint[e] == 2 && !mv(g.triggerTime[e], type, d)) return false;
        lm_wr(p, g);
    }
    return true;
}

// A range test, so it relies on the transition effects lying next to each other from DM_EFF_MIX to
// DM_EFF_NAM. Cut, manual and key edits are handled apart from these.
bool is_trans(uint8_t eff) { return eff >= DM_EFF_MIX && eff <= DM_EFF_NAM; }

// ------------------------------------------------------------------ ripple

struct RippleArgs {
    // The span in and out are compared with each edit's recorder times. A negative shift closes
    // time and a positive one opens it. withSource widens the compared span by splits and changes
    // how key sources move.
    TCPOS in, out;
    const char *reel;
    int32_t shift;
    bool withSource;
};

// The values leave the module as the answer of lm_getRippleCondition, so they must stay fixed. The
// 0x20 group belongs to a negative shift, the 0x10 group to a positive one.
enum RippleCase { kNone = 0, kRemoved = 0x20, kSpans = 0x21, kMovesBack = 0x22, kLengthens = 0x11, kMovesOn = 0x12 };

// The edit's recorder span as the ripple compares it.
int span_of(lm_edit_data *pEDL, uint32_t cell, const lm_basis &b, bool withSource, TCPOS *rIn, TCPOS *rOut) {
    const uint8_t t = b.tcType;
    int32_t in = b.inpoint, out = b.outpoint;
    if (withSource) {
        const uint8_t *sp = lmc_block(pEDL, cell, LM_BLK_SPLIT);
        const lm_split s = sp ? lm_rd<lm_split>(sp) : lm_split{};
        int32_t v = 0;
        if (sp && s.splitInpoint < 0) {
            if (!lmc_add(&in, in, t, s.splitInpoint)) return -1;
        } else if (lm_getSplit_Reprentative(pEDL, cell, nullptr, 16, &v) == 1 && v < 0) {
            if (!lmc_add(&in, in, t, v)) return -1;
        }
        if (sp && s.splitOutpoint > 0) {
            if (!lmc_add(&out, out, t, s.splitOutpoint)) return -1;
        } else if (lm_getSplit_Reprentative(pEDL, cell, nullptr, 32, &v) == 1 && v > 0) {
            if (!lmc_add(&out, out, t, v)) return -1;
        }
    }
    *rIn = lmc_pos(in, t);
    *rOut = lmc_pos(out, t);
    return 0;
}

// An answer of 3 is taken as "a is at or after b". Equality is that test passed in both
// directions.
bool ge(const TCPOS &a, const TCPOS &b) { return lm_TcCmpPosPos(&a, &b) == 3; }
bool eq(const TCPOS &a, const TCPOS &b) { return ge(a, b) && ge(b, a); }

// The case of one edit (ignoring the effect-dependent exceptions).
RippleCase ripple_case(const TCPOS &rIn, const TCPOS &rOut, int32_t recDur, const RippleArgs &r) {
    if (r.shift < 0) {
        const int32_t d = -r.shift;
        // This must come before the kSpans test, which an exactly matching edit would pass as
        // well.
        if (eq(rIn, r.in) && eq(rOut, r.out) && recDur == d) return kRemoved;
        // Also takes an edit that starts right at the ripple in point but lasts at least to the
        // ripple out point, so it is shortened and not moved.
        if (ge(r.in, rIn) && ge(rOut, r.out)) return kSpans;
        if (ge(rIn, r.in)) return kMovesBack;
        return kNone;
    }
    // Both comparisons are strict. With a ripple in point of 100, an edit at 50-100 ends there and
    // is left alone, 50-101 is lengthened and 100-150 moves on. The ripple out point plays no part
    // when time is opened.
    if (!ge(rIn, r.in) && !ge(r.in, rOut)) return kLengthens;
    if (ge(rIn, r.in)) return kMovesOn;
    return kNone;
}

// Pre-read edits whose rolls play the rippled reel keep their sources on
// the recorder times.
void preread(Edit &e, const RippleArgs &r, bool cAndAudio) {
    if ((e.b.bitArray & LM_BIT_PREREAD) == 0) return;
    if (e.ap && reel7(e.a.t.reelName, r.reel)) {
        e.a.arollTimeInpoint = e.a.recorderTimeInpoint;
        e.a.arollTimeOutpoint = e.a.recorderTimeOutpoint;
    }
    if (e.bbp && reel7(e.bb.t.reelName, r.reel)) {
        e.bb.brollTimeInpoint = e.bb.recorderTimeInpoint;
        e.bb.brollTimeOutpoint = e.bb.recorderTimeOutpoint;
    }
    if (!cAndAudio) return;
    if (e.aup && reel7(e.au.t.reelName, r.reel)) {
        e.au.audioTimeInpoint = e.b.inpoint;
        e.au.audioTimeOutpoint = e.b.outpoint;
    }
    for (uint32_t n = 0; n < LM_CROLL_MAX; n++) {
        if (e.cp[n] && reel7(e.c[n].t.reelName, r.reel)) {
            e.c[n].crollTimeInpoint = e.b.inpoint;
            e.c[n].crollTimeOutpoint = e.b.outpoint;
        }
    }
}

// Moves the out side by d (negative shortens): the recorder out point, the
// rolls that end with the edit and every C-roll and audio source out.
bool move_out(Edit &e, int32_t d, bool bEndsWithA) {
    const uint8_t t = e.b.tcType, eff = e.b.effectType;
    bool ok = mv(e.b.outpoint, t, d);
    // In a transition the A roll does not reach the end of the edit, so only these three effects
    // move its out points.
    if (eff == DM_EFF_CUT || eff == DM_EFF_MAN || eff == DM_EFF_KEY) {
        ok = ok && mv(e.a.recorderTimeOutpoint, t, d) &&
             mv(e.a.arollTimeOutpoint, e.a.arollTcType, lmc_scaled(d, e.a.arollSpeedFlag, e.a.arollSpeed));
    }
    // The B roll follows the end of the edit for transitions and manual edits. Under a key it
    // follows only if it ended together with the A roll before the change.
    if (e.bbp && ((eff != DM_EFF_CUT && eff != DM_EFF_KEY) || (eff == DM_EFF_KEY && bEndsWithA))) {
        ok = ok && mv(e.bb.recorderTimeOutpoint, t, d) &&
             mv(e.bb.brollTimeOutpoint, e.bb.brollTcType, lmc_scaled(d, e.bb.brollSpeedFlag, e.bb.brollSpeed));
    }
    for (uint32_t n = 0; n < LM_CROLL_MAX && ok; n++)
        if (e.cp[n])
            ok = mv(e.c[n].crollTimeOutpoint, e.c[n].crollTcType, lmc_scaled(d, e.c[n].crollSpeedFlag, e.c[n].crollSpeed));
    if (e.aup)
        ok = ok && mv(e.au.audioTimeOutpoint, e.au.audioTcType, lmc_scaled(d, e.au.audioSpeedFlag, e.au.audioSpeed));
    return ok;
}

// Moves the sources' in and out points of every roll by d (scaled).
bool move_sources(Edit &e, int32_t d) {
    bool ok = true;
    if (e.ap) {
        const int32_t s = lmc_scaled(d, e.a.arollSpeedFlag, e.a.arollSpeed);
        ok = mv(e.a.arollTimeInpoint, e.a.arollTcType, s) && mv(e.a.arollTimeOutpoint, e.a.arollTcType, s);
    }
    if (e.bbp) {
        const int32_t s = lmc_scaled(d, e.bb.brollSpeedFlag, e.bb.brollSpeed);
        ok = ok && mv(e.bb.brollTimeInpoint, e.bb.brollTcType, s) && mv(e.bb.brollTimeOutpoint, e.bb.brollTcType, s);
    }
    for (uint32_t n = 0; n < LM_CROLL_MAX && ok; n++) {
        if (!e.cp[n]) continue;
        const int32_t s = lmc_scaled(d, e.c[n].crollSpeedFlag, e.c[n].crollSpeed);
        ok = mv(e.c[n].crollTimeInpoint, e.c[n].crollTcType, s) && mv(e.c[n].crollTimeOutpoint, e.c[n].crollTcType, s);
    }
    if (e.aup) {
        const int32_t s = lmc_scaled(d, e.au.audioSpeedFlag, e.au.audioSpeed);
        ok = ok && mv(e.au.audioTimeInpoint, e.au.audioTcType, s) && mv(e.au.audioTimeOutpoint, e.au.audioTcType, s);
    }
    return ok;
}

// Moves the whole edit along the recorder by d.
bool move_edit(lm_edit_data *pEDL, Edit &e, int32_t d, bool keySources) {
    const uint8_t t = e.b.tcType, eff = e.b.effectType;
    bool ok = mv(e.b.inpoint, t, d) && mv(e.b.outpoint, t, d);
    if (eff == DM_EFF_KEY && keySources) ok = ok && move_sources(e, d);
    ok = ok && mv(e.a.recorderTimeInpoint, t, d) && mv(e.a.recorderTimeOutpoint, t, d);
    // A cut can carry a B block, but its times are left as they are.
    if (eff != DM_EFF_CUT && e.bbp) ok = ok && mv(e.bb.recorderTimeInpoint, t, d) && mv(e.bb.recorderTimeOutpoint, t, d);
    // The GPI blocks come last because move_gpi writes them directly: they are not touched when
    // one of the times above has failed.
    return ok && move_gpi(pEDL, t, d);
}

// Applies the ripple to one edit: sort it into a case, change the copies, store them. An edit that
// needs no change also answers 0, so the walk goes on.
int ripple_edit(lm_edit_data *pEDL, uint32_t cell, const RippleArgs &r) {
    Edit &e = g_e;
    if (load(pEDL, cell, e) != 0) return -1;
    // The mark goes from every edit of the range, even one on another reel. The block is changed
    // for the paths that return without store, the copy so that store does not bring the flag
    // back.
    e.b.bitArray &= ~LM_BIT_RECORDED;
    clear_rmark(e.bp);
    if (!reel7(e.b.reelName, r.reel)) return 0;
    const uint8_t t = e.b.tcType, eff = e.b.effectType;
    // move_out and move_edit use the A copy, and the B copy for keys, without testing the
    // pointers, so this check has to come before them.
    if (e.ap == nullptr || (eff != DM_EFF_CUT && e.bbp == nullptr)) {
        std::fprintf(stderr, "[lm_ripple] edit %u lacks its A or B roll\n", e.b.editNumber);
        return -1;
    }
    TCPOS rIn, rOut;
    if (span_of(pEDL, cell, e.b, r.withSource, &rIn, &rOut) != 0) return -1;
    int32_t recDur = 0, bRecDur = 0;
    // recDur is measured on the span widened by span_of, while bRecDur is the B roll's plain
    // recorder length.
    if (!lmc_sub(&recDur, rOut.tcfield, rIn.tcfield, t)) return -1;
    if (e.bbp && !lmc_sub(&bRecDur, e.bb.recorderTimeOutpoint, e.bb.recorderTimeInpoint, t)) return -1;
    // Taken before any point moves, since move_out changes the A out point before it decides about
    // the B roll.
    const bool bEndsWithA = e.bbp && e.a.recorderTimeOutpoint == e.bb.recorderTimeOutpoint;
    const int32_t rate = e.b.transitionRate;
    bool ok = true;
    switch (ripple_case(rIn, rOut, recDur, r)) {
    case kSpans: {
        const int32_t d = -r.shift;
        int32_t dd;
        if (eff == DM_EFF_KEY) {
            if (e.b.outpoint == e.bb.recorderTimeOutpoint) {
                dd = bRecDur - rate;
            } else {
                if (!lmc_sub(&dd, e.b.outpoint, e.bb.recorderTimeOutpoint, t)) return -1;
                dd -= rate;
            }
        } else if (eff == DM_EFF_CUT || eff == DM_EFF_MAN) {
            // A cut or manual edit no longer than the closed time would end up with no length or
            // less, so its times stay unchanged.
            if (recDur <= d) return 0;
            dd = d;
        } else {
            dd = d;
            // Shortening stops where the B roll would become shorter than its transition. With a
            // shift of -30, a B roll of 40 fields and a transition of 20, the edit loses only 20.
            if (e.bbp && bRecDur - rate < dd) dd = bRecDur - rate;
        }
        // dd is the amount to take away, hence the minus sign.
        ok = move_out(e, -dd, bEndsWithA);
        if (ok && r.withSource && eff == DM_EFF_KEY) ok = move_sources(e, -dd);
        preread(e, r, true);
        break;
    }
    case kMovesBack:
        // When the ripple runs with sources, a key edit that moves back keeps its source times;
        // without it they move along.
        ok = move_edit(pEDL, e, r.shift, !r.withSource);
        preread(e, r, false);
        break;
    case kLengthens:
        ok = move_out(e, r.shift, bEndsWithA);
        preread(e, r, true);
        break;
    case kMovesOn:
        ok = move_edit(pEDL, e, r.shift, true);
        preread(e, r, false);
        break;
    // Covers kNone and kRemoved. An edit that matches the closed span exactly is not deleted here:
    // it stays in the list with its times unchanged.
    default: return 0;
    }
    // store is skipped, so the basis and roll blocks keep their old times.
    if (!ok) {
        std::fprintf(stderr, "[lm_ripple] a time of edit %u leaves its day\n", e.b.editNumber);
        return -1;
    }
    store(e);
    return 0;
}

// Walks the range and stops at the first failing edit with its code; edits before it stay rippled.
int ripple(lm_edit_data *pEDL, uint16_t startEdit, uint16_t endEdit, const TCPOS *pIn, const TCPOS *pOut,
           const char *reel, int32_t shift, bool withSource) {
    if (pEDL == nullptr || pIn == nullptr || pOut == nullptr || reel == nullptr) return -1;
    // Answered before the list is looked at, so a zero shift succeeds even for edit numbers that
    // do not exist.
    if (shift == 0) return 0;
    const lm_list_info *h = lm_info(pEDL);
    if (h->listLen == 0) return LM_EDIT_NOT_FOUND;
    if (!lm_cellOk(pEDL, h->listHead)) return -1;
    uint32_t first, last;
    int32_t count = 0;
    if (lmc_find(pEDL, startEdit, h->listHead, &first) != 0) return LM_EDIT_NOT_FOUND;
    // The search for the end starts at the first edit, and count is the number of steps between
    // the two. The loop therefore runs count + 1 times, once when both numbers are equal.
    if (lmc_find(pEDL, endEdit, first, &last, &count) != 0) return LM_EDIT_NOT_FOUND;
    const RippleArgs r{*pIn, *pOut, reel, shift, withSource};
    uint32_t c = first;
    for (int32_t k = 0; k <= count; k++) {
        if (!lm_cellOk(pEDL, c)) return -1;
        const int rr = ripple_edit(pEDL, c, r);
        if (rr != 0) return rr;
        c = pEDL[c].nextEDIT;
    }
    return 0;
}

// ------------------------------------------------------ range modifications

// One edit's change; answers 0 or a failure code.
typedef int (*EditFn)(lm_edit_data *pEDL, uint32_t cell, const void *arg);

// Runs fn over the range, each end made valid first; the first failure
// ends the walk with its code. An EditFn answering 1 ends the walk with 0.
int each_edit(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, EditFn fn, const void *arg) {
    if (pEDL == nullptr) return -1;
    const lm_list_info *h = lm_info(pEDL);
    // The header is checked before any link is followed, because the sizes and the list head are
    // the base of the walk.
    if (h->EDLsize > LM_CELLS_MAX || h->listLen >= h->EDLsize || h->listHead >= h->EDLsize) return -1;
    if (h->listLen == 0) return LM_EDIT_NOT_FOUND;
    if (lm_getValidEditNum(pEDL, &startNum) != 0 || lm_getValidEditNum(pEDL, &endNum) != 0) return LM_EDIT_NOT_FOUND;
    uint32_t first, last;
    int32_t count = 0;
    if (lmc_find(pEDL, startNum, h->listHead, &first) != 0) return LM_EDIT_NOT_FOUND;
    if (lmc_find(pEDL, endNum, first, &last, &count) != 0) return LM_EDIT_NOT_FOUND;
    // A distance as large as the list itself cannot be right: in a list of 5 edits the last is at
    // most 4 steps from the first.
    if (static_cast<uint32_t>(count) >= h->listLen) return -1;
    uint32_t c = first;
    for (int32_t k = 0; k <= count; k++) {
        if (!lm_cellOk(pEDL, c)) return -1;
        const int r = fn(pEDL, c, arg);
        if (r == 1) return 0;
        if (r != 0) return r;
        c = pEDL[c].nextEDIT;
    }
    return 0;
}

// Accepts one to six characters and reads no more than eight, so a text without a terminator in
// its first eight bytes is refused too.
bool name_ok(const char *n) {
    if (n == nullptr) return false;
    const size_t len = strnlen(n, 8);
    return len >= 1 && len <= 6;
}

// Needs only the basis block, so it does not load the whole edit. A missing basis block answers 1,
// which each_edit turns into a normal end of the walk, while the other edit functions fail with
// -1.
int rmark_fn(lm_edit_data *pEDL, uint32_t cell, const void *arg) {
    if (lm_getBlkPointers(pEDL, cell, &g_dir) != 0) return -1;
    uint8_t *bp = lm_blkAt(pEDL, g_dir.basisBlock);
    if (bp == nullptr) return 1;
    lm_basis b = lm_rd<lm_basis>(bp);
    if (*static_cast<const int32_t *>(arg) != 0)
        b.bitArray |= LM_BIT_RECORDED;
    else
        b.bitArray &= ~LM_BIT_RECORDED;
    lm_wr(bp, b);
    return 0;
}

// Both names are put into the stored eight-byte form first, so they can be compared and copied as
// whole fields.
struct Names {
    char from[8], to[8];
};

int reel_fn(lm_edit_data *pEDL, uint32_t cell, const void *arg) {
    const Names &n = *static_cast<const Names *>(arg);
    Edit &e = g_e;
    if (load(pEDL, cell, e) != 0 || e.ap == nullptr) return -1;
    bool any = false;
    auto swap = [&](char *reel) {
        // All eight bytes must agree, fill bytes included, so a name that only begins with the old
        // one is not replaced.
        if (std::memcmp(reel, n.from, 8) == 0) {
            std::memcpy(reel, n.to, 8);
            any = true;
        }
    };
    swap(e.b.reelName);
    swap(e.a.t.reelName);
    if (e.bbp) swap(e.bb.t.reelName);
    if (e.aup) swap(e.au.t.reelName);
    for (uint32_t k = 0; k < LM_CROLL_MAX; k++)
        if (e.cp[k]) swap(e.c[k].t.reelName);
    // The mark is lost only if a name really changed; otherwise store writes back the same
    // contents.
    if (any) e.b.bitArray &= ~LM_BIT_RECORDED;
    store(e);
    return 0;
}

// Gives the word kept in the basis block. Types 0, 2 and 3 become 0, 2 and 1, and any other type
// packs its maps above the two low bits: a_map 3 with v_map 1 gives 24 + 4 = 28. Mapped modes
// therefore never equal the codes 1 and 2.
uint32_t mode_word(const DC_EMD &m) {
    if (m.type == 0) return 0;
    if (m.type == 2) return 2;
    if (m.type == 3) return 1;
    return (m.a_map << 3) | (m.v_map << 2);
}

struct Modes {
    uint32_t from, to;
};

int mode_fn(lm_edit_data *pEDL, uint32_t cell, const void *arg) {
    const Modes &m = *static_cast<const Modes *>(arg);
    uint8_t *bp = lmc_block(pEDL, cell, LM_BLK_BASIS);
    if (bp == nullptr) return -1;
    lm_basis b = lm_rd<lm_basis>(bp);
    // The whole word must match. An edit with the same video but other audio channels is skipped
    // and keeps its R mark.
    if (b.editMode == m.from) {
        b.editMode = m.to;
        b.bitArray &= ~LM_BIT_RECORDED;
        lm_wr(bp, b);
    }
    return 0;
}

struct Shift {
    const char *reel;
    int32_t dur;
};

// The reel may be the recorder, a source or several of them in one edit, so every place is tested
// on its own. The shift is not scaled by speed: the whole reel gets new times, and each in and out
// pair keeps its length.
int time_fn(lm_edit_data *pEDL, uint32_t cell, const void *arg) {
    const Shift &s = *static_cast<const Shift *>(arg);
    Edit &e = g_e;
    if (load(pEDL, cell, e) != 0 || e.ap == nullptr) return -1;
    const uint8_t t = e.b.tcType;
    bool any = false, ok = true;
    // Recorder times are held in the basis, the A roll, the B roll and the GPI triggers, and have
    // to move together to stay in step.
    if (reel8(e.b.reelName, s.reel)) {
        any = true;
        ok = mv(e.b.inpoint, t, s.dur) && mv(e.b.outpoint, t, s.dur) && mv(e.a.recorderTimeInpoint, t, s.dur) &&
             mv(e.a.recorderTimeOutpoint, t, s.dur);
        if (e.bbp) ok = ok && mv(e.bb.recorderTimeInpoint, t, s.dur) && mv(e.bb.recorderTimeOutpoint, t, s.dur);
        ok = ok && move_gpi(pEDL, t, s.dur);
    }
    if (ok && reel8(e.a.t.reelName, s.reel)) {
        any = true;
        ok = mv(e.a.arollTimeInpoint, e.a.arollTcType, s.dur) && mv(e.a.arollTimeOutpoint, e.a.arollTcType, s.dur);
    }
    if (ok && e.bbp && reel8(e.bb.t.reelName, s.reel)) {
        any = true;
        ok = mv(e.bb.brollTimeInpoint, e.bb.brollTcType, s.dur) && mv(e.bb.brollTimeOutpoint, e.bb.brollTcType, s.dur);
    }
    if (ok && e.aup && reel8(e.au.t.reelName, s.reel)) {
        any = true;
        ok = mv(e.au.audioTimeInpoint, e.au.audioTcType, s.dur) && mv(e.au.audioTimeOutpoint, e.au.audioTcType, s.dur);
    }
    for (uint32_t k = 0; k < LM_CROLL_MAX && ok; k++) {
        if (e.cp[k] && reel8(e.c[k].t.reelName, s.reel)) {
            any = true;
            ok = mv(e.c[k].crollTimeInpoint, e.c[k].crollTcType, s.dur) &&
                 mv(e.c[k].crollTimeOutpoint, e.c[k].crollTcType, s.dur);
        }
    }
    if (!ok) {
        std::fprintf(stderr, "[lm_modifyTimebyReel] a time of edit %u leaves its day\n", e.b.editNumber);
        // A code of its own lets the caller tell a time out of range from a missing block, which
        // gives -1.
        return LM_TC_FAILED;
    }
    if (any) e.b.bitArray &= ~LM_BIT_RECORDED;
    store(e);
    return 0;
}

// Converts a field count between the two 30-frame types.
int cnv(int32_t *f, uint8_t from, uint8_t to) {
    TCPOS in, out;
    TcSetPosData(&in, *f, from);
    out.tctype = to;
    if (lm_cnvTimecodeType(&out, &in) != 0) return -1;
    *f = out.tcfield;
    return 0;
}

struct TypeArgs {
    const char *reel;
    uint8_t type;
};

// Converts a roll's source in point and keeps its duration.
bool convert_roll(int32_t &in, int32_t &out, uint8_t &type, uint8_t to, bool *any) {
    // Already in the wanted type is a success without a change, so it does not cost the edit its R
    // mark.
    if (type == to) return true;
    if (type != TC_TYPE_30ND && type != TC_TYPE_30D) return false;
    int32_t d;
    if (!lmc_sub(&d, out, in, type)) return false;
    if (cnv(&in, type, to) != 0) return false;
    if (!lmc_add(&out, in, to, d)) return false;
    type = to;
    *any = true;
    return true;
}

// The recorder side goes first and may change the length of the edit, then the rolls on the same
// reel are converted. Nothing of the Edit copies is stored if a step fails.
int type_fn(lm_edit_data *pEDL, uint32_t cell, const void *arg) {
    const TypeArgs &ta = *static_cast<const TypeArgs *>(arg);
    Edit &e = g_e;
    if (load(pEDL, cell, e) != 0) return -1;
    const uint8_t nt = ta.type;
    bool any = false;
    if (reel8(e.b.reelName, ta.reel) && e.b.tcType != nt) {
        const uint8_t ot = e.b.tcType;
        if (ot != TC_TYPE_30ND && ot != TC_TYPE_30D) return -1;
        if (e.ap == nullptr) return -1;
        // Both recorder points keep their clock reading, so the length can change. A non-drop edit
        // at 3500-3700 becomes 3500-3696 in drop frame: 196 fields in place of 200. The source out
        // points below are worked out again from the new length.
        if (cnv(&e.b.inpoint, ot, nt) != 0 || cnv(&e.b.outpoint, ot, nt) != 0) return -1;
        int32_t recDur, ad;
        if (!lmc_sub(&recDur, e.b.outpoint, e.b.inpoint, nt)) return -1;
        if (cnv(&e.a.recorderTimeInpoint, ot, nt) != 0 || cnv(&e.a.recorderTimeOutpoint, ot, nt) != 0) return -1;
        if (!lmc_sub(&ad, e.a.recorderTimeOutpoint, e.a.recorderTimeInpoint, nt)) return -1;
        if (!lmc_add(&e.a.arollTimeOutpoint, e.a.arollTimeInpoint, e.a.arollTcType,
                     lmc_scaled(ad, e.a.arollSpeedFlag, e.a.arollSpeed)))
            return -1;
        if (e.bbp) {
            // Kept because the next line overwrites the in point, and the end of the transition
            // has to be found in the old type.
            const int32_t oldBin = e.bb.recorderTimeInpoint;
            if (cnv(&e.bb.recorderTimeInpoint, ot, nt) != 0 || cnv(&e.bb.recorderTimeOutpoint, ot, nt) != 0) return -1;
            // The rate is the distance to the end of the transition, so that end is converted and
            // the rate measured again. A B roll in at 3590 with a rate of 20 ends its transition
            // at 3610, which becomes 3606 in drop frame, and the rate becomes 16.
            if (is_trans(e.b.effectType)) {
                int32_t end;
                if (!lmc_add(&end, oldBin, ot, e.b.transitionRate) || cnv(&end, ot, nt) != 0) return -1;
                if (!lmc_sub(&e.b.transitionRate, end, e.bb.recorderTimeInpoint, nt)) return -1;
            }
            int32_t bd;
            if (!lmc_sub(&bd, e.bb.recorderTimeOutpoint, e.bb.recorderTimeInpoint, nt)) return -1;
            if (!lmc_add(&e.bb.brollTimeOutpoint, e.bb.brollTimeInpoint, e.bb.brollTcType,
                         lmc_scaled(bd, e.bb.brollSpeedFlag, e.bb.brollSpeed)))
                return -1;
        }
        // C-rolls and audio last for the whole edit, so they use recDur, while A and B use their
        // own recorder spans.
        for (uint32_t k = 0; k < LM_CROLL_MAX; k++) {
            if (e.cp[k] && !lmc_add(&e.c[k].crollTimeOutpoint, e.c[k].crollTimeInpoint, e.c[k].crollTcType,
                                    lmc_scaled(recDur, e.c[k].crollSpeedFlag, e.c[k].crollSpeed)))
                return -1;
        }
        if (e.aup && !lmc_add(&e.au.audioTimeOutpoint, e.au.audioTimeInpoint, e.au.audioTcType,
                              lmc_scaled(recDur, e.au.audioSpeedFlag, e.au.audioSpeed)))
            return -1;
        for (uint32_t port = 0; port < LM_GPI_PORT_MAX; port++) {
            uint8_t *p = lm_blkAt(pEDL, g_dir.gpiBlock[port]);
            if (p == nullptr) continue;
            lm_gpi g = lm_rd<lm_gpi>(p);
            for (uint32_t k = 0; k < 8; k++)
                if (cnv(&g.triggerTime[k], ot, nt) != 0) return -1;
            lm_wr(p, g);
        }
        e.b.tcType = nt;
        any = true;
    }
    // Runs after the recorder part, so convert_roll keeps the source length that was just worked
    // out and not the old one.
    if (e.ap && reel8(e.a.t.reelName, ta.reel) &&
        !convert_roll(e.a.arollTimeInpoint, e.a.arollTimeOutpoint, e.a.arollTcType, nt, &any))
        return -1;
    if (e.bbp && reel8(e.bb.t.reelName, ta.reel) &&
        !convert_roll(e.bb.brollTimeInpoint, e.bb.brollTimeOutpoint, e.bb.brollTcType, nt, &any))
        return -1;
    for (uint32_t k = 0; k < LM_CROLL_MAX; k++)
        if (e.cp[k] && reel8(e.c[k].t.reelName, ta.reel) &&
            !convert_roll(e.c[k].crollTimeInpoint, e.c[k].crollTimeOutpoint, e.c[k].crollTcType, nt, &any))
            return -1;
    if (e.aup && reel8(e.au.t.reelName, ta.reel) &&
        !convert_roll(e.au.audioTimeInpoint, e.au.audioTimeOutpoint, e.au.audioTcType, nt, &any))
        return -1;
    if (any) e.b.bitArray &= ~LM_BIT_RECORDED;
    store(e);
    return 0;
}

// A flag of 1 means the in side and 2 the out side; a value of 0 clears the bit and 1 sets it.
struct FieldArgs {
    const char *reel;
    int32_t flag;
    uint8_t value;
};

// In fieldType, bit 1 stands for the in side and bit 2 for the out side. Points that coincide must
// agree, so a change on one reel is carried to the roll or recorder point that meets it.
int field_fn(lm_edit_data *pEDL, uint32_t cell, const void *arg) {
    const FieldArgs &fa = *static_cast<const FieldArgs *>(arg);
    Edit &e = g_e;
    if (load(pEDL, cell, e) != 0 || e.ap == nullptr) return -1;
    const bool T = is_trans(e.b.effectType);
    bool any = false;
    // Notes a change only when the byte differs, so asking for the present state leaves the R mark
    // alone.
    auto set = [&](uint8_t &byte, uint8_t bit) {
        const uint8_t want = fa.value ? static_cast<uint8_t>(byte | bit) : static_cast<uint8_t>(byte & ~bit);
        if (want != byte) {
            byte = want;
            any = true;
        }
    };
    const bool in = fa.flag == 1;
    if (reel8(e.b.reelName, fa.reel)) {
        if (in) {
            set(e.b.fieldType, 1);
            set(e.a.fieldType, 1);
        } else {
            set(e.b.fieldType, 2);
            // The edit ends with the A roll unless it is a transition, where the B roll ends it
            // and takes the out bit.
            if (!T) set(e.a.fieldType, 2);
            else if (e.bbp) set(e.bb.fieldType, 2);
        }
    }
    if (reel8(e.a.t.reelName, fa.reel)) {
        if (in) {
            set(e.a.fieldType, 1);
            set(e.b.fieldType, 1);
        } else {
            set(e.a.fieldType, 2);
            // In a transition the A roll goes out where the B roll comes in, so the A out bit is
            // matched by the B in bit.
            if (!T) set(e.b.fieldType, 2);
            else if (e.bbp) set(e.bb.fieldType, 1);
        }
    }
    if (e.bbp && reel8(e.bb.t.reelName, fa.reel)) {
        if (in) {
            set(e.bb.fieldType, 1);
            // The same pairing seen from the B roll: its in side belongs to the A out side, and
            // its out side to the end of the edit.
            if (T) set(e.a.fieldType, 2);
        } else {
            set(e.bb.fieldType, 2);
            if (T) set(e.b.fieldType, 2);
        }
    }
    if (any) e.b.bitArray &= ~LM_BIT_RECORDED;
    store(e);
    return 0;
}

// The old edit's cell contents while a correction replaces it.
uint8_t g_saved[188][LM_CELL_PAYLOAD];
// Works out to 188, the longest cell chain that lm_correctEdit can keep aside and so agrees to
// replace.
constexpr uint32_t kSavedCells = sizeof(g_saved) / sizeof(g_saved[0]);

}  // namespace

int lm_ripple(lm_edit_data *pEDL, uint16_t startEdit, uint16_t endEdit, const TCPOS *p_rippleIn,
              const TCPOS *p_rippleOut, const char *p_rReel, int32_t shiftTime) {
    return ripple(pEDL, startEdit, endEdit, p_rippleIn, p_rippleOut, p_rReel, shiftTime, false);
}

int lm_rippleWithSource(lm_edit_data *pEDL, uint16_t startEdit, uint16_t endEdit, const TCPOS *p_rippleIn,
                        const TCPOS *p_rippleOut, const char *p_rReel, int32_t shiftTime) {
    return ripple(pEDL, startEdit, endEdit, p_rippleIn, p_rippleOut, p_rReel, shiftTime, true);
}

// Only reports the case and changes nothing. Splits are not counted, so it matches lm_ripple and
// not always lm_rippleWithSource. A zero shift, an unknown edit and another reel all answer 0, as
// kNone does.
int lm_getRippleCondition(lm_edit_data *pEDL, uint16_t editNum, const TCPOS *p_rippleIn, const TCPOS *p_rippleOut,
                          const char *p_rReel, int32_t shiftTime) {
    if (pEDL == nullptr || editNum < LM_EDITNO_MIN || editNum > LM_EDITNO_MAX) return -1;
    if (p_rippleIn == nullptr || p_rippleOut == nullptr || p_rReel == nullptr) return -1;
    if (shiftTime == 0) return 0;
    uint32_t cell;
    if (lmc_find(pEDL, editNum, lm_info(pEDL)->listHead, &cell) != 0) return 0;
    const uint8_t *bp = lmc_block(pEDL, cell, LM_BLK_BASIS);
    if (bp == nullptr) return -1;
    const lm_basis b = lm_rd<lm_basis>(bp);
    if (!reel7(b.reelName, p_rReel)) return 0;
    const TCPOS rIn = lmc_pos(b.inpoint, b.tcType), rOut = lmc_pos(b.outpoint, b.tcType);
    int32_t recDur;
    if (!lmc_sub(&recDur, b.outpoint, b.inpoint, b.tcType)) return -1;
    return ripple_case(rIn, rOut, recDur, RippleArgs{*p_rippleIn, *p_rippleOut, p_rReel, shiftTime, false});
}

// Replaces an edit by deleting and storing it again under its number. Every check that can refuse
// comes before the delete, while the list is still untouched.
int lm_correctEdit(lm_edit_data *pEDL, DC_DATA *pDC) {
    if (pEDL == nullptr || pDC == nullptr) return -1;
    lm_list_info *h = lm_info(pEDL);
    if (pDC->edt_num < LM_EDITNO_MIN || pDC->edt_num > LM_EDITNO_MAX) return LM_EDIT_NOT_FOUND;
    const uint16_t no = static_cast<uint16_t>(pDC->edt_num);
    uint32_t cell;
    if (lmc_find(pEDL, no, h->listHead, &cell) != 0) return LM_EDIT_NOT_FOUND;
    const uint8_t *hb = lmc_block(pEDL, h->listHead, LM_BLK_BASIS);
    if (hb == nullptr) return -1;
    const uint8_t o = lm_rd<lm_basis>(hb).tcType, nt = pDC->bkg.rec.time.tctype;
    // The two 30-frame types may be mixed in a list; 24 and 25 go only with themselves.
    if (o != nt && (nt == TC_TYPE_25 || nt == TC_TYPE_24 || o == TC_TYPE_25 || o == TC_TYPE_24)) return LM_FRAME_RATE_MISMATCH;
    const int32_t c = lm_chainCells(pEDL, cell);
    const int32_t s = lm_calcEditSize(pEDL, pDC);
    if (c < 0 || s < 0) return -1;
    // The old edit's cells come free and count as room. With 6 old cells and 2 free ones, a new
    // edit of 8 fits and one of 9 is refused. The sum is made in 64 bits so that it cannot
    // overflow.
    if (c < s && static_cast<int64_t>(c) + h->freeLen < s) return LM_NO_ROOM_FOR_EDIT;
    // The neighbour must be read before the delete. A previous cell of 0 means the edit heads the
    // list, and prev then stays 0.
    const uint32_t prevCell = pEDL[cell].preEDIT;
    uint16_t prev = 0;
    if (prevCell != 0 && !lmc_number(pEDL, prevCell, &prev)) return -1;
    // Asked while the old edit is still stored; its answer is used only at the end, to decide
    // about the R mark.
    const int same = lm_chkCleanRecOver(pEDL, pDC);
    if (same < 0) return -1;
    // The old edit is kept aside so that a store that fails after the
    // delete puts it back into the same cells.
    if (static_cast<uint32_t>(c) > kSavedCells) return -1;
    uint32_t x = cell;
    for (int32_t k = 0; k < c; k++) {
        std::memcpy(g_saved[k], pEDL[x].reserved, LM_CELL_PAYLOAD);
        // The first cell leads to the rest of its chain through extraEDIT, since its nextEDIT is
        // the next edit. The cells after it go on through nextEDIT. Only the payload is copied,
        // not the links.
        x = k == 0 ? pEDL[x].extraEDIT : pEDL[x].nextEDIT;
    }
    const uint32_t oldCur = h->curPos;
    if (lm_deleteEdit(pEDL, no, no) != 0) return -1;
    const int r = lm_storeEdit(pEDL, pDC, prev);
    if (r != 0) {
        std::fprintf(stderr, "[lm_correctEdit] edit %u does not store (%d); the old edit stays\n", no, r);
        uint32_t node;
        if (lm_makeNode(pEDL, static_cast<uint32_t>(c), &node) != 0) return -1;
        x = node;
        for (int32_t k = 0; k < c; k++) {
            // Follows the chain in the same order as the saving loop, so each payload returns to
            // its place in the edit.
            std::memcpy(pEDL[x].reserved, g_saved[k], LM_CELL_PAYLOAD);
            x = k == 0 ? pEDL[x].extraEDIT : pEDL[x].nextEDIT;
        }
        if (lm_insAfter(pEDL, prevCell, node, node, 1) != 0) return -1;
        h->curPos = oldCur;
        // Still a failure, although the old edit is back: the correction did not take place.
        return -1;
    }
    uint32_t now;
    // Searched again because the new edit need not lie in the cell of the old one.
    if (lmc_find(pEDL, no, h->listHead, &now) != 0) return -1;
    uint8_t *bp = lmc_block(pEDL, now, LM_BLK_BASIS);
    if (bp == nullptr) return -1;
    // Only an answer of 0 clears the mark; otherwise the flag stays as lm_storeEdit left it.
    if (same == 0) clear_rmark(bp);
    return 0;
}

// Any nonzero bit_stat sets the mark and 0 clears it. Passing the address of the parameter is fine
// because the walk is over before this returns.
int lm_updateRmark(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, int32_t bit_stat) {
    return each_edit(pEDL, startNum, endNum, rmark_fn, &bit_stat);
}

int lm_modifyReelName(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, const char *oldName,
                      const char *newName) {
    if (pEDL == nullptr || !name_ok(oldName) || !name_ok(newName)) return -1;
    Names n;
    lm_putReel(n.from, oldName);
    lm_putReel(n.to, newName);
    return each_edit(pEDL, startNum, endNum, reel_fn, &n);
}

int lm_modifyEditMode(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, const DC_EMD *oldMode,
                      const DC_EMD *newMode) {
    if (pEDL == nullptr || oldMode == nullptr || newMode == nullptr) return -1;
    const Modes m{mode_word(*oldMode), mode_word(*newMode)};
    return each_edit(pEDL, startNum, endNum, mode_fn, &m);
}

int lm_modifyTimebyReel(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, const char *reelName, int32_t dur) {
    if (pEDL == nullptr || !name_ok(reelName)) return -1;
    const Shift s{reelName, dur};
    return each_edit(pEDL, startNum, endNum, time_fn, &s);
}

// The caller sets out->tctype to the wanted type, and only tcfield is written, and only on
// success. The clock reading is kept, not the elapsed time. Counts are fields: a drop-frame minute
// lacks 4 fields, except every tenth, so ten minutes have 35964 fields against 36000. Types other
// than the two 30-frame ones are refused.
int lm_cnvTimecodeType(TCPOS *out, const TCPOS *in) {
    if (out == nullptr || in == nullptr) return -1;
    const int32_t f = in->tcfield;
    const uint8_t from = in->tctype, to = out->tctype;
    if ((from == TC_TYPE_30ND || from == TC_TYPE_30D) && from == to) {
        out->tcfield = f;
        return 0;
    }
    if (from == TC_TYPE_30D && to == TC_TYPE_30ND) {
        if (f < 0 || f > 5178814) return -1;
        // Adds 36 fields for each full ten minutes. In the rest, the first minute is complete with
        // 3600 fields and each later one has 3596: 3600 becomes 3604, 7196 becomes 7204, and the
        // largest count, 5178814, becomes 5183998.
        int32_t r = f + 36 * (f / 35964);
        const int32_t rem = f % 35964;
        if (rem >= 3600) r += 4 * ((rem - 3600) / 3596) + 4;
        out->tcfield = r;
        return 0;
    }
    if (from == TC_TYPE_30ND && to == TC_TYPE_30D) {
        if (f < 0 || f > 5183998) return -1;
        const int32_t rem = f % 36000;
        int32_t r = f - 36 * (f / 36000) - 4 * (rem / 3600);
        if (rem / 3600 > 0) {
            // The first two frames of a dropped minute do not exist in drop frame, so they go to
            // the first one that does: 3600 and 3602 both become 3600, as 3604 does.
            if (rem % 3600 == 0)
                r += 4;
            else if (rem % 3600 == 2)
                r += 2;
        }
        out->tcfield = r;
        return 0;
    }
    return -1;
}

// Has its own walk, with the given edit numbers taken exactly. The first edit that cannot be
// converted ends it, and the edits before that one stay converted.
int lm_modifyTimecodeType(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, const char *reelName,
                          uint8_t newType) {
    if (pEDL == nullptr || reelName == nullptr) return -1;
    if (newType != TC_TYPE_30ND && newType != TC_TYPE_30D) return -1;
    const lm_list_info *h = lm_info(pEDL);
    if (h->listLen == 0) return LM_EDIT_NOT_FOUND;
    uint32_t first, last;
    int32_t count = 0;
    if (lmc_find(pEDL, startNum, h->listHead, &first) != 0) return LM_EDIT_NOT_FOUND;
    if (lmc_find(pEDL, endNum, first, &last, &count) != 0) return LM_EDIT_NOT_FOUND;
    const TypeArgs ta{reelName, newType};
    uint32_t c = first;
    for (int32_t k = 0; k <= count; k++) {
        if (!lm_cellOk(pEDL, c)) return -1;
        const int r = type_fn(pEDL, c, &ta);
        if (r != 0) return r;
        c = pEDL[c].nextEDIT;
    }
    return 0;
}

int lm_modifyEditField(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, const char *reelName,
                       int32_t editFlag, int32_t newFieldType) {
    if (pEDL == nullptr || (editFlag != 1 && editFlag != 2) || (newFieldType != 0 && newFieldType != 1) ||
        !name_ok(reelName))
        return -1;
    // The value is known to be 0 or 1 here, so the narrowing loses nothing.
    const FieldArgs fa{reelName, editFlag, static_cast<uint8_t>(newFieldType)};
    return each_edit(pEDL, startNum, endNum, field_fn, &fa);
}
