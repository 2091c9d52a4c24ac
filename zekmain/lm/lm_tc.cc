// The EDL engine's timecode operations: comparing positions of different
// timecode types, effective source times with splits, single conversions,
// the 2:3 pull-down of a 30-frame list into 24-frame timecode, the frame
// control mode change of one reel, and the video/audio split base.
#include <algorithm>
#include <climits>
#include <initializer_list>

#include "zekmain/lm/lm_int.h"

namespace {

// Twelve hours in the common unit of lm_TcCnvPosUnify: 43200 seconds at 1200 units per second.
constexpr int32_t kUnifyHalfDay = 51840000;

// A type above TC_TYPE_MAX, as a damaged block may hold, uses the 30ND row instead of reading past
// the table.
int32_t half_day(uint8_t type) { return tcinfo[type <= TC_TYPE_MAX ? type : static_cast<uint8_t>(TC_TYPE_30ND)].tc12h; }

// Turns a drop-frame field count into the non-drop count of the same displayed timecode. Ten
// minutes of drop-frame hold 35964 fields and skip 36; inside them, each minute after the first
// skips 4. Field 3600 is 00:01:00:02 and becomes 3604, and one hour, 215784, becomes 216000.
int32_t drop_to_nondrop(int32_t f) {
    const int32_t q = f / 35964, r = f % 35964;
    int32_t v = f + 36 * q;
    if (r > 3) v += 4 * ((r - 4) / 3596);
    return v;
}

// Positions wrap at midnight, so the shorter way round decides. The result is negative when the
// first position is ahead by less than half a day. One second past midnight against one second
// before it gives a large negative difference that stays negative after adding half a day, so it
// counts as later.
int32_t cmp_adjusted(int64_t d, int64_t half) { return static_cast<int32_t>(d >= 0 ? d - half : d + half); }

// Event trigger times keep their second-field bit through a conversion.
int32_t keep_field(int32_t trig, int32_t converted) { return (converted & ~1) | (trig & 1); }

// A split offset moves a source at its own speed (per mille), kept exact for
// speeds below 1000 as well.
int32_t speed_scaled(int32_t d, int8_t flag, int32_t speed) {
    // The product is formed in 64 bits because 216000 fields at speed 10000 already exceed 32
    // bits. The division cuts towards zero: -25 fields at speed 500 give -12. With the flag at 0
    // the speed is ignored.
    return flag != 0 ? static_cast<int32_t>(static_cast<int64_t>(d) * speed / 1000) : d;
}

// The working copy of an edit's main blocks during a list-wide conversion;
// each block starts on an 8-byte boundary so that its 32-bit fields can be
// handed on by address.
struct Work {
    alignas(8) lm_blk_pointers dir;
    alignas(8) lm_basis basis;
    alignas(8) lm_aroll a;
    alignas(8) lm_broll b;
    alignas(8) lm_audio au;
    alignas(8) lm_croll c[LM_CROLL_MAX];
    // These flags tell whether b, au and c[n] belong to the loaded edit. Where a flag is false,
    // the copy still holds data of an earlier edit and must not be read. The basis and A roll need
    // no flag because load fails without them.
    bool hasB, hasAudio, hasC[LM_CROLL_MAX];
};
// One copy shared by the list-wide operations below, which also use its directory alone. Nothing
// in it survives the next load, so these operations must not overlap.
Work g_w;

// Reads the directory, then copies the main blocks it points to. Event and split blocks are not
// copied; code that changes them writes straight into the list.
int load(lm_edit_data *pEDL, uint32_t main, Work *w) {
    if (lm_getBlkPointers(pEDL, main, &w->dir) != 0) return -1;
    const uint8_t *bs = lm_blkAt(pEDL, w->dir.basisBlock);
    const uint8_t *a = lm_blkAt(pEDL, w->dir.arollBlock);
    if (bs == nullptr || a == nullptr) return -1;
    w->basis = lm_rd<lm_basis>(bs);
    w->a = lm_rd<lm_aroll>(a);
    const uint8_t *b = lm_blkAt(pEDL, w->dir.brollBlock);
    w->hasB = b != nullptr;
    if (w->hasB) w->b = lm_rd<lm_broll>(b);
    // The effect branches for mixes, wipes and keys use the B roll without testing hasB, so an
    // effect other than a cut is refused here when it has none.
    if (!w->hasB && w->basis.effectType != DM_EFF_CUT) return -1;
    const uint8_t *au = lm_blkAt(pEDL, w->dir.audioBlock);
    w->hasAudio = au != nullptr;
    if (w->hasAudio) w->au = lm_rd<lm_audio>(au);
    for (uint32_t n = 0; n < LM_CROLL_MAX; n++) {
        const uint8_t *c = lm_blkAt(pEDL, w->dir.crollBlock[n]);
        w->hasC[n] = c != nullptr;
        if (c != nullptr) w->c[n] = lm_rd<lm_croll>(c);
    }
    return 0;
}

// Needs a successful load of the same edit, since the basis and A-roll addresses are not tested
// again. Until this call, changes to the working copy have not reached the list.
void store(lm_edit_data *pEDL, const Work *w) {
    lm_wr(lm_blkAt(pEDL, w->dir.basisBlock), w->basis);
    lm_wr(lm_blkAt(pEDL, w->dir.arollBlock), w->a);
    if (w->hasB) lm_wr(lm_blkAt(pEDL, w->dir.brollBlock), w->b);
    if (w->hasAudio) lm_wr(lm_blkAt(pEDL, w->dir.audioBlock), w->au);
    for (uint32_t n = 0; n < LM_CROLL_MAX; n++)
        if (w->hasC[n]) lm_wr(lm_blkAt(pEDL, w->dir.crollBlock[n]), w->c[n]);
}

int32_t dur_of(int32_t out, int32_t in, uint8_t type) { return lm_subpospos_tcfield(out, in, type); }

// out = in + d at the source's speed, for C rolls and audio.
template <typename F>
void each_cau(Work *w, F f) {
    // Passes the in and out points by reference, so the callback changes the working copy
    // directly.
    if (w->hasAudio) f(w->au.audioTimeInpoint, w->au.audioTimeOutpoint, w->au.audioTcType, w->au.audioSpeedFlag,
                       w->au.audioSpeed);
    for (uint32_t n = 0; n < LM_CROLL_MAX; n++)
        if (w->hasC[n]) f(w->c[n].crollTimeInpoint, w->c[n].crollTimeOutpoint, w->c[n].crollTcType,
                          w->c[n].crollSpeedFlag, w->c[n].crollSpeed);
}
// Gives audio and C rolls the length d of the whole edit, counted from their own inpoints. With d
// at 120, a source at speed 500 ends 60 fields after its inpoint.
void cau_out(Work *w, int32_t d) {
    each_cau(w, [&](int32_t &in, int32_t &out, uint8_t type, int8_t fl, int32_t sp) {
        out = lm_addposdur_tcfield(in, type, d, type, fl, sp);
    });
}

// Trigger times of the extended-GPI and key events of one source code.
template <typename F>
void each_event_of(lm_edit_data *pEDL, const lm_blk_pointers &d, uint8_t source, F f) {
    // An event block holds two 32-byte records: byte 0 is the reference point, with 0 for an
    // unused record, byte 1 the source code and bytes 4 to 7 the time. The source codes are 0 for
    // the A roll, 4 for B, 8 + n for C roll n, 92 for audio and 255 for the recorder.
    auto visit = [&](const lm_blk_pointer &e) {
        uint8_t *p = lm_blkAt(pEDL, e);
        if (p == nullptr) return;
        for (int r = 0; r < 2; r++) {
            uint8_t *ev = p + 32 * r;
            if (ev[0] == 0 || ev[1] != source) continue;
            int32_t t = lm_rd<int32_t>(ev + 4);
            f(t);
            lm_wr(ev + 4, t);
        }
    };
    for (const lm_blk_pointer &e : d.extendgpiBlock) visit(e);
    for (const lm_blk_pointer &e : d.keyevtBlock) visit(e);
}

// ------------------------------------------------------------- pull-down

bool pulldown_types_ok(const Work &w) {
    // Both 30-frame types can be mixed within an edit, because each position is converted from the
    // type of its own block. Missing optional blocks do not count against the edit.
    auto ok = [](uint8_t t) { return t == TC_TYPE_30ND || t == TC_TYPE_30D; };
    if (!ok(w.basis.tcType) || !ok(w.a.arollTcType)) return false;
    if (w.hasB && !ok(w.b.brollTcType)) return false;
    if (w.hasAudio && !ok(w.au.audioTcType)) return false;
    for (uint32_t n = 0; n < LM_CROLL_MAX; n++)
        if (w.hasC[n] && !ok(w.c[n].crollTcType)) return false;
    return true;
}

int pd_pos(int32_t *v, uint8_t type, int32_t phase, int32_t in) {
    return lm_tctype_30to24(v, type, phase, in);
}

// Converts one edit in three steps: single positions and durations, then the outpoints per effect,
// then store. The middle step is needed because positions are rounded one by one, after which
// record and source lengths may no longer agree. Splits and events are written at once, the main
// blocks only at the end.
int pulldown_edit(lm_edit_data *pEDL, uint32_t main, int32_t phase) {
    Work *w = &g_w;
    if (load(pEDL, main, w) != 0) return -1;
    if (!pulldown_types_ok(*w)) return LM_PULLDOWN_TYPES;
    lm_basis &bs = w->basis;
    // Kept because the basis type becomes 24 further down, while recorder times in the rolls and
    // the GPI events still have to be read in the old type.
    const uint8_t ref = bs.tcType;
    // Original types of the event sources, before their blocks change.
    uint8_t srcType[256];
    // Source codes without a block in this edit fall back to the recorder's type.
    std::memset(srcType, ref, sizeof(srcType));
    srcType[0] = w->a.arollTcType;
    if (w->hasB) srcType[4] = w->b.brollTcType;
    if (w->hasAudio) srcType[92] = w->au.audioTcType;
    for (uint32_t n = 0; n < LM_CROLL_MAX; n++)
        if (w->hasC[n]) srcType[8 + n] = w->c[n].crollTcType;

    bs.transitionRate = lm_tctype_Dur30to24(bs.transitionRate);
    bs.key_delay = lm_tctype_Dur30to24(bs.key_delay);
    // Inpoints and outpoints follow different rounding rules, chosen by the last argument.
    if (pd_pos(&bs.inpoint, ref, phase, 1) || pd_pos(&bs.outpoint, ref, phase, 0)) return -1;
    bs.tcType = TC_TYPE_24;
    bs.fieldType = 0;
    if (uint8_t *p = lm_blkAt(pEDL, w->dir.splitBlock)) {
        lm_split s = lm_rd<lm_split>(p);
        s.splitInpoint = lm_tctype_Dur30to24(s.splitInpoint);
        s.splitOutpoint = lm_tctype_Dur30to24(s.splitOutpoint);
        lm_wr(p, s);
    }
    // The outpoint block is read through lm_multi_in as well, so both multi-split blocks must keep
    // the same layout.
    for (const lm_blk_pointer *e : {&w->dir.multisplitinBlock, &w->dir.multisplitoutBlock}) {
        if (uint8_t *p = lm_blkAt(pEDL, *e)) {
            lm_multi_in m = lm_rd<lm_multi_in>(p);
            for (int32_t &v : m.audiosplitInpoint) v = lm_tctype_Dur30to24(v);
            lm_wr(p, m);
        }
    }
    // Recorder times are converted from the basis type and source times from the roll's own type.
    // The type may change only after both source positions are done; otherwise the outpoint would
    // be read as 24-frame timecode.
    auto roll = [&](auto &r, int32_t &recIn, int32_t &recOut, int32_t &in, int32_t &out, uint8_t &type) {
        if (pd_pos(&recIn, ref, phase, 1) || pd_pos(&recOut, ref, phase, 0)) return -1;
        if (pd_pos(&in, type, phase, 1) || pd_pos(&out, type, phase, 0)) return -1;
        type = TC_TYPE_24;
        r.fieldType = 0;
        return 0;
    };
    if (roll(w->a, w->a.recorderTimeInpoint, w->a.recorderTimeOutpoint, w->a.arollTimeInpoint, w->a.arollTimeOutpoint,
             w->a.arollTcType))
        return -1;
    if (w->hasB && roll(w->b, w->b.recorderTimeInpoint, w->b.recorderTimeOutpoint, w->b.brollTimeInpoint,
                        w->b.brollTimeOutpoint, w->b.brollTcType))
        return -1;
    int fail = 0;
    auto cau = [&](auto &r, int32_t &in, int32_t &out, uint8_t &type) {
        if (pd_pos(&in, type, phase, 1) || pd_pos(&out, type, phase, 0)) fail = -1;
        type = TC_TYPE_24;
        r.fieldType = 0;
    };
    if (w->hasAudio) cau(w->au, w->au.audioTimeInpoint, w->au.audioTimeOutpoint, w->au.audioTcType);
    for (uint32_t n = 0; n < LM_CROLL_MAX; n++)
        if (w->hasC[n]) cau(w->c[n], w->c[n].crollTimeInpoint, w->c[n].crollTimeOutpoint, w->c[n].crollTcType);
    if (fail) return -1;
    // Event times: positions (reference 1) or durations (reference 2).
    auto ev_time = [&](uint8_t refPoint, uint8_t type, int32_t &t) {
        // The lowest bit marks the second field. It is removed for the conversion and put back by
        // keep_field, so an event stays on its field. Reference points other than 1 and 2 leave
        // the time as it is.
        int32_t v = t & ~1;
        if (refPoint == 1) {
            if (pd_pos(&v, type, phase, 1) != 0) return -1;
        } else if (refPoint == 2) {
            v = lm_tctype_Dur30to24(v);
        } else {
            return 0;
        }
        t = keep_field(t, v);
        return 0;
    };
    for (const lm_blk_pointer &e : w->dir.gpiBlock) {
        if (uint8_t *p = lm_blkAt(pEDL, e)) {
            lm_gpi g = lm_rd<lm_gpi>(p);
            for (int i = 0; i < 8; i++)
                if (ev_time(g.refPoint[i], ref, g.triggerTime[i]) != 0) return -1;
            lm_wr(p, g);
        }
    }
    auto pair_blocks = [&](const lm_blk_pointer *list, uint32_t count) {
        for (uint32_t k = 0; k < count; k++) {
            uint8_t *p = lm_blkAt(pEDL, list[k]);
            if (p == nullptr) continue;
            for (int r = 0; r < 2; r++) {
                uint8_t *ev = p + 32 * r;
                int32_t t = lm_rd<int32_t>(ev + 4);
                // The source's type comes from srcType because the blocks in the working copy
                // already say 24.
                if (ev_time(ev[0], ev[1] == 255 ? ref : srcType[ev[1]], t) != 0) return -1;
                lm_wr(ev + 4, t);
            }
        }
        return 0;
    };
    if (pair_blocks(w->dir.extendgpiBlock, 128) || pair_blocks(w->dir.keyevtBlock, 64)) return -1;
    // Speed, switcher and mixer events: 16-byte records, time then timeRef.
    auto ev16 = [&](const lm_blk_pointer &e) {
        if (uint8_t *p = lm_blkAt(pEDL, e)) {
            for (int m = 0; m < 4; m++) {
                uint8_t *ev = p + 16 * m;
                // Byte 4 is the time reference; a record with 0 there is left alone. The others
                // hold durations, so neither phase nor timecode type matters.
                if (ev[4] != 0) lm_wr(ev, lm_tctype_Dur30to24(lm_rd<int32_t>(ev)));
            }
        }
    };
    for (const lm_blk_pointer &e : w->dir.dmcArollBlock) ev16(e);
    for (const lm_blk_pointer &e : w->dir.dmcBrollBlock) ev16(e);
    for (const auto &row : w->dir.dmcCrollBlock)
        for (const lm_blk_pointer &e : row) ev16(e);
    for (const lm_blk_pointer &e : w->dir.dmcAudioBlock) ev16(e);
    for (const lm_blk_pointer &e : w->dir.swerBlock) ev16(e);
    for (const lm_blk_pointer &e : w->dir.mixerBlock) ev16(e);

    // Durations made consistent in 24-frame timecode.
    const uint8_t T4 = TC_TYPE_24;
    lm_aroll &A = w->a;
    lm_broll &B = w->b;
    auto add = [&](int32_t pos, int32_t d) { return lm_addposdur_tcfield(pos, T4, d, T4, 0, 1000); };
    // Source outpoints are derived from the record duration at the roll's speed, replacing the
    // ones converted above.
    auto addA = [&](int32_t d) {
        A.arollTimeOutpoint = lm_addposdur_tcfield(A.arollTimeInpoint, T4, d, T4, A.arollSpeedFlag, A.arollSpeed);
    };
    auto addB = [&](int32_t d) {
        B.brollTimeOutpoint = lm_addposdur_tcfield(B.brollTimeInpoint, T4, d, T4, B.brollSpeedFlag, B.brollSpeed);
    };
    const int32_t rate = bs.transitionRate;
    switch (bs.effectType) {
    case DM_EFF_CUT: {
        // In a cut the basis sets the length, and the A roll, C rolls and audio follow it.
        const int32_t v = dur_of(bs.outpoint, bs.inpoint, T4);
        A.recorderTimeInpoint = bs.inpoint;
        A.recorderTimeOutpoint = bs.outpoint;
        addA(v);
        cau_out(w, v);
        break;
    }
    case DM_EFF_MIX: case DM_EFF_WIPE: case DM_EFF_SMIX: case DM_EFF_NAM: {
        int32_t v = dur_of(B.recorderTimeOutpoint, B.recorderTimeInpoint, T4);
        // The B roll must last at least as long as the transition. With a rate of 48, a B part of
        // 40 fields grows to 48; after an A part of 96 the edit then lasts 144.
        if (v < rate) v = rate;
        B.recorderTimeOutpoint = add(B.recorderTimeInpoint, v);
        // Closes the gap or overlap that rounding can leave between the rolls. It has to precede
        // the measurement of the A part.
        A.recorderTimeOutpoint = B.recorderTimeInpoint;
        const int32_t a = dur_of(A.recorderTimeOutpoint, A.recorderTimeInpoint, T4);
        bs.outpoint = add(bs.inpoint, a + v);
        addA(a);
        addB(v);
        cau_out(w, a + v);
        break;
    }
    case DM_EFF_MAN: {
        const int32_t v = dur_of(bs.outpoint, bs.inpoint, T4);
        // Both rolls run side by side over the whole edit here, so they share its record times.
        A.recorderTimeInpoint = B.recorderTimeInpoint = bs.inpoint;
        A.recorderTimeOutpoint = B.recorderTimeOutpoint = bs.outpoint;
        addA(v);
        addB(v);
        cau_out(w, v);
        break;
    }
    case DM_EFF_KEY: {
        const uint8_t kt = bs.key_type;
        if (kt >= DM_KEY_CUT_OUT && kt <= DM_KEY_WIPE_OUT) {
            const int32_t f = dur_of(B.recorderTimeOutpoint, B.recorderTimeInpoint, T4);
            int32_t e = dur_of(A.recorderTimeOutpoint, A.recorderTimeInpoint, T4);
            // For these key-out types the A roll spans the edit and must hold the B part plus the
            // transition. With 96 fields of B, a rate of 24 and an A part of 110, it is stretched
            // to 120. The basis then takes over the A roll's record times.
            if (e < rate + f) e = rate + f;
            A.recorderTimeOutpoint = add(A.recorderTimeInpoint, e);
            bs.inpoint = A.recorderTimeInpoint;
            bs.outpoint = A.recorderTimeOutpoint;
            addA(e);
            addB(f);
            cau_out(w, e);
        } else if (kt == DM_KEY_FADE_OUT) {
            const int32_t m = dur_of(A.recorderTimeOutpoint, A.recorderTimeInpoint, T4);
            B.recorderTimeInpoint = A.recorderTimeInpoint;
            B.recorderTimeOutpoint = A.recorderTimeOutpoint;
            // In a fade-out both rolls share the A roll's record times, and the edit must also
            // hold the fade behind them. An edit that is already longer keeps its length.
            int32_t l = rate + m;
            const int32_t bd = dur_of(bs.outpoint, bs.inpoint, T4);
            if (l < bd) l = bd;
            bs.outpoint = add(bs.inpoint, l);
            addA(m);
            addB(m);
            cau_out(w, l);
        } else if (kt <= DM_KEY_FADE_IN) {
            int32_t b2 = dur_of(B.recorderTimeOutpoint, B.recorderTimeInpoint, T4);
            if (b2 < rate) b2 = rate;
            B.recorderTimeOutpoint = add(B.recorderTimeInpoint, b2);
            int32_t need = bs.key_delay + b2;
            // A second transition is needed when B does not end together with A. With a delay of
            // 24, a B part of 96 and a rate of 24, A needs 120 fields if both end together and 144
            // otherwise. B's outpoint must be final before this comparison.
            if (B.recorderTimeOutpoint != A.recorderTimeOutpoint) need += rate;
            int32_t e = dur_of(A.recorderTimeOutpoint, A.recorderTimeInpoint, T4);
            if (e < need) e = need;
            A.recorderTimeOutpoint = add(A.recorderTimeInpoint, e);
            bs.inpoint = A.recorderTimeInpoint;
            bs.outpoint = A.recorderTimeOutpoint;
            addA(e);
            addB(b2);
            cau_out(w, e);
        }
        break;
    }
    default: break;
    }
    store(pEDL, w);
    return 0;
}

// ------------------------------------------------- frame control mode

struct Fcm {
    // The direction of the change, and keep for holding durations instead of the displayed
    // outpoints. cv keeps the displayed digits and changes the field count behind them.
    uint8_t from, to;
    bool keep;
    int32_t cv(int32_t x) const { return lm_fcm_convert(x, from, to); }
};

void lower_rate(lm_basis &bs, int32_t b) {
    // A transition cannot outlast the B part, which may have become shorter.
    if (bs.transitionRate > b) bs.transitionRate = b;
}

// Changes the recorder timecode of an edit. One hour from 01:00:00:00 to 02:00:00:00 lasts 216000
// fields in 30ND but 215784 in 30D. Without keep the digits stay and the edit becomes 216 fields
// shorter; with keep the duration stays and the outpoint reads 02:00:03:18.
bool fcm_recorder(lm_edit_data *pEDL, Work *w, const Fcm &f) {
    lm_basis &bs = w->basis;
    lm_aroll &A = w->a;
    lm_broll &B = w->b;
    const uint8_t F = f.from, T = f.to;
    const int32_t L = f.cv(bs.inpoint), W = f.cv(bs.outpoint);
    const int32_t D = lm_subpospos_tcfield(W, L, T);
    // The old lengths have to be measured in the old type before the basis and rolls are
    // overwritten.
    const int32_t oldDur = dur_of(bs.outpoint, bs.inpoint, F);
    const int32_t oldA = dur_of(A.recorderTimeOutpoint, A.recorderTimeInpoint, F);
    const int32_t oldAOut = A.recorderTimeOutpoint;
    bs.inpoint = L;
    bs.tcType = T;
    const uint8_t eff = bs.effectType;
    const bool tran = eff >= DM_EFF_MIX && eff <= DM_EFF_NAM;
    // A converted length of 0 would empty the edit, so that case keeps the old duration even
    // without keep.
    if (f.keep || D == 0) {
        bs.outpoint = lm_addposdur_tcfield(L, T, oldDur, T, 0, 1000);
        if (eff == DM_EFF_CUT || eff == DM_EFF_MAN) {
            A.recorderTimeInpoint = bs.inpoint;
            A.recorderTimeOutpoint = bs.outpoint;
        }
        if (eff == DM_EFF_MAN) {
            B.recorderTimeInpoint = bs.inpoint;
            B.recorderTimeOutpoint = bs.outpoint;
        }
        if (tran) {
            A.recorderTimeInpoint = bs.inpoint;
            // The A part keeps its old length and B takes the rest up to the new outpoint. As the
            // durations do not change, the source outpoints need no update in this branch.
            A.recorderTimeOutpoint = lm_addposdur_tcfield(A.recorderTimeInpoint, T, oldA, T, 0, 1000);
            B.recorderTimeInpoint = A.recorderTimeOutpoint;
            B.recorderTimeOutpoint = bs.outpoint;
        }
    } else {
        bs.outpoint = W;
        if (eff == DM_EFF_CUT || eff == DM_EFF_MAN) {
            A.recorderTimeInpoint = L;
            A.recorderTimeOutpoint = W;
            A.arollTimeOutpoint =
                lm_addposdur_tcfield(A.arollTimeInpoint, A.arollTcType, D, T, A.arollSpeedFlag, A.arollSpeed);
            cau_out(w, D);
        }
        if (eff == DM_EFF_MAN) {
            B.recorderTimeInpoint = L;
            B.recorderTimeOutpoint = W;
            B.brollTimeOutpoint =
                lm_addposdur_tcfield(B.brollTimeInpoint, B.brollTcType, D, T, B.brollSpeedFlag, B.brollSpeed);
        }
        if (tran) {
            A.recorderTimeInpoint = L;
            // The joint between the rolls keeps its displayed digits too. Both parts are then
            // measured again, because each may have changed its length.
            A.recorderTimeOutpoint = f.cv(oldAOut);
            B.recorderTimeInpoint = A.recorderTimeOutpoint;
            B.recorderTimeOutpoint = W;
            const int32_t a = dur_of(A.recorderTimeOutpoint, A.recorderTimeInpoint, T);
            const int32_t b = dur_of(B.recorderTimeOutpoint, B.recorderTimeInpoint, T);
            lower_rate(bs, b);
            A.arollTimeOutpoint =
                lm_addposdur_tcfield(A.arollTimeInpoint, A.arollTcType, a, T, A.arollSpeedFlag, A.arollSpeed);
            B.brollTimeOutpoint =
                lm_addposdur_tcfield(B.brollTimeInpoint, B.brollTcType, b, T, B.brollSpeedFlag, B.brollSpeed);
            cau_out(w, D);
        }
    }
    for (const lm_blk_pointer &e : w->dir.gpiBlock) {
        if (uint8_t *p = lm_blkAt(pEDL, e)) {
            lm_gpi g = lm_rd<lm_gpi>(p);
            for (int i = 0; i < 8; i++)
                if (g.refPoint[i] != 0) g.triggerTime[i] = keep_field(g.triggerTime[i], f.cv(g.triggerTime[i] & ~1));
            lm_wr(p, g);
        }
    }
    // Events tied to the recorder, source code 255, follow its new timecode and keep their field.
    each_event_of(pEDL, w->dir, 255, [&](int32_t &t) { t = keep_field(t, f.cv(t & ~1)); });
    return true;
}

// Changes the A roll's timecode. Without keep its outpoint keeps its digits, so the source length
// can change; at normal speed the record side then follows. With a speed set, the record times
// stay as they are.
void fcm_aroll(lm_edit_data *pEDL, Work *w, const Fcm &f) {
    lm_basis &bs = w->basis;
    lm_aroll &A = w->a;
    lm_broll &B = w->b;
    const uint8_t T = f.to;
    const int32_t in = f.cv(A.arollTimeInpoint);
    A.arollTimeInpoint = in;
    A.arollTcType = T;
    const int32_t M = f.cv(A.arollTimeOutpoint);
    const uint8_t rt = bs.tcType;
    const bool speed = A.arollSpeedFlag != 0;
    const bool tran = bs.effectType >= DM_EFF_MIX && bs.effectType <= DM_EFF_NAM;
    bool kept = true;
    if (!tran) {
        // Both points are already in the new type here, so this is the new source length.
        const int32_t d = lm_subpospos_tcfield(M, in, T);
        if (f.keep || d == 0) {
            A.arollTimeOutpoint = lm_addposdur_tcfield(in, T, dur_of(bs.outpoint, bs.inpoint, rt), rt,
                                                       A.arollSpeedFlag, A.arollSpeed);
        } else {
            kept = false;
            A.arollTimeOutpoint = M;
            if (!speed) {
                // The edit takes the new source length, and the record outpoints of both rolls
                // move with the end of the edit.
                bs.outpoint = lm_addposdur_tcfield(bs.inpoint, rt, d, rt, 0, 1000);
                A.recorderTimeOutpoint = bs.outpoint;
                if (w->hasB) B.recorderTimeOutpoint = bs.outpoint;
            }
        }
    } else if (f.keep) {
        A.arollTimeOutpoint = lm_addposdur_tcfield(in, T, dur_of(A.recorderTimeOutpoint, A.recorderTimeInpoint, rt), rt,
                                                   A.arollSpeedFlag, A.arollSpeed);
    } else {
        kept = false;
        A.arollTimeOutpoint = M;
        if (!speed) {
            const int32_t a = lm_subpospos_tcfield(M, in, T);
            A.recorderTimeOutpoint = lm_addposdur_tcfield(A.recorderTimeInpoint, rt, a, rt, 0, 1000);
            // B's length must be taken before its record inpoint moves below. The A part then gets
            // its new length, B keeps its own behind it, and the edit lasts their sum, which C
            // rolls and audio follow.
            const int32_t b = dur_of(B.recorderTimeOutpoint, B.recorderTimeInpoint, rt);
            lower_rate(bs, b);
            bs.outpoint = lm_addposdur_tcfield(bs.inpoint, rt, a + b, rt, 0, 1000);
            B.recorderTimeInpoint = A.recorderTimeOutpoint;
            B.recorderTimeOutpoint = bs.outpoint;
            B.brollTimeOutpoint =
                lm_addposdur_tcfield(B.brollTimeInpoint, B.brollTcType, b, rt, B.brollSpeedFlag, B.brollSpeed);
            cau_out(w, a + b);
        }
    }
    if (speed && !kept) return;
    each_event_of(pEDL, w->dir, 0, [&](int32_t &t) { t = keep_field(t, f.cv(t & ~1)); });
}

// Changes the B roll's timecode. The B part ends the edit, so without keep and at normal speed a
// new source length moves the record outpoint and the edit's end, while the joint with the A roll
// stays in place.
void fcm_broll(lm_edit_data *pEDL, Work *w, const Fcm &f) {
    lm_basis &bs = w->basis;
    lm_broll &B = w->b;
    const uint8_t T = f.to, rt = bs.tcType;
    const int32_t in = f.cv(B.brollTimeInpoint);
    B.brollTimeInpoint = in;
    B.brollTcType = T;
    const int32_t M = f.cv(B.brollTimeOutpoint);
    const bool speed = B.brollSpeedFlag != 0;
    if (f.keep) {
        B.brollTimeOutpoint = lm_addposdur_tcfield(in, T, dur_of(B.recorderTimeOutpoint, B.recorderTimeInpoint, rt), rt,
                                                   B.brollSpeedFlag, B.brollSpeed);
    } else {
        B.brollTimeOutpoint = M;
        if (speed) return;
        const int32_t b = lm_subpospos_tcfield(M, in, T);
        B.recorderTimeOutpoint = lm_addposdur_tcfield(B.recorderTimeInpoint, rt, b, rt, 0, 1000);
        lower_rate(bs, b);
        bs.outpoint = B.recorderTimeOutpoint;
        // The total is measured after the edit's end has moved, since C rolls and audio span the
        // whole edit.
        cau_out(w, dur_of(bs.outpoint, bs.inpoint, rt));
    }
    each_event_of(pEDL, w->dir, 4, [&](int32_t &t) { t = keep_field(t, f.cv(t & ~1)); });
}

}  // namespace

// ------------------------------------------------------------ comparisons

int32_t lm_TcCnvPosUnify(const TCPOS *pos) {
    // A damaged block can hold a field count far outside one day: work in
    // 64 bits and saturate, so such a position still compares consistently.
    const int64_t f = pos->tcfield;
    // Brings the types to 1200 units per second: 50 fields times 24, 48 times 25 and 60 times 20.
    // Drop-frame is first made non-drop, so equal digits compare equal: 01:00:00:00 is 215784
    // fields in 30D, becomes 216000 and then 4320000, as in 30ND.
    int64_t u;
    switch (pos->tctype) {
    case TC_TYPE_25: u = f * 24; break;
    case TC_TYPE_24: u = f * 25; break;
    case TC_TYPE_30D: u = static_cast<int64_t>(drop_to_nondrop(pos->tcfield)) * 20; break;
    default: u = f * 20; break;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(u, INT32_MIN, INT32_MAX));
}

// Returns 3 when a is at or after b by less than half a day, otherwise 4. Equal types are compared
// in their own fields and different types in the common unit.
int32_t lm_TcCmpPosPos(const TCPOS *a, const TCPOS *b) {
    int32_t d;
    if (a->tctype == b->tctype)
        d = cmp_adjusted(static_cast<int64_t>(a->tcfield) - b->tcfield, half_day(a->tctype));
    else
        d = cmp_adjusted(static_cast<int64_t>(lm_TcCnvPosUnify(a)) - lm_TcCnvPosUnify(b), kUnifyHalfDay);
    return d < 0 ? 3 : 4;
}

int32_t lm_TcCmpPosPosUnify(const TCPOS *a, const TCPOS *b) {
    int64_t raw;
    int64_t half;
    if (a->tctype == b->tctype) {
        raw = static_cast<int64_t>(a->tcfield) - b->tcfield;
        half = half_day(a->tctype);
    } else {
        raw = static_cast<int64_t>(lm_TcCnvPosUnify(a)) - lm_TcCnvPosUnify(b);
        half = kUnifyHalfDay;
    }
    // Equality needs its own test: a difference of 0 would come out of cmp_adjusted as negative
    // and be reported as 1, a later than b.
    if (raw == 0) return 2;
    return cmp_adjusted(raw, half) < 0 ? 1 : 4;
}

// Gives the in and out points that a block needs including its splits, and returns 1. A 0 result
// can leave in and out partly filled, so callers must not use them then.
int lm_TIMECODE_adjust(TCPOS *in, TCPOS *out, lm_edit_data *pEDL, uint32_t mainCell, uint32_t cell, uint8_t slot) {
    if (in == nullptr || out == nullptr || !lm_cellOk(pEDL, mainCell)) return 0;
    const uint8_t *blk = lm_slotAt(pEDL, cell, slot);
    if (blk == nullptr) return 0;
    int32_t splitIn = 0, splitOut = 0;
    if (const uint8_t *p = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], LM_BLK_SPLIT)) {
        const lm_split s = lm_rd<lm_split>(p);
        splitIn = s.splitInpoint;
        splitOut = s.splitOutpoint;
    }
    const uint8_t *bp = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], LM_BLK_BASIS);
    const uint8_t eff = bp != nullptr ? lm_rd<lm_basis>(bp).effectType : 0;
    const bool tran = eff >= DM_EFF_MIX && eff <= DM_EFF_NAM;
    const uint16_t code = pEDL[cell].blockType[slot];
    int8_t spFlag = 0;
    int32_t speed = 1000;
    if (code == LM_BLK_BASIS) {
        const lm_basis b = lm_rd<lm_basis>(blk);
        TcSetPosData(in, b.inpoint, b.tcType);
        TcSetPosData(out, b.outpoint, b.tcType);
    } else if (code == LM_BLK_AROLL || code == LM_BLK_BROLL) {
        // B-roll blocks are read through lm_aroll, and audio blocks through lm_croll below, so
        // these pairs must keep matching layouts.
        const lm_aroll a = lm_rd<lm_aroll>(blk);
        TcSetPosData(in, a.arollTimeInpoint, a.arollTcType);
        TcSetPosData(out, a.arollTimeOutpoint, a.arollTcType);
        spFlag = a.arollSpeedFlag;
        speed = a.arollSpeed;
        // In a transition the A roll supplies the start and the B roll the end, so the split at
        // the other end does not concern them.
        if (tran && code == LM_BLK_AROLL) splitOut = 0;
        if (tran && code == LM_BLK_BROLL) splitIn = 0;
    } else if (code == LM_BLK_AUDIO || (code >= LM_BLK_CROLL && code < LM_BLK_CROLL + LM_CROLL_MAX)) {
        const lm_croll c = lm_rd<lm_croll>(blk);
        TcSetPosData(in, c.crollTimeInpoint, c.crollTcType);
        TcSetPosData(out, c.crollTimeOutpoint, c.crollTcType);
        spFlag = c.crollSpeedFlag;
        speed = c.crollSpeed;
    } else {
        return 0;
    }
    TCDUR d;
    // Only splits that widen the range count: a negative one moves the inpoint earlier, a positive
    // one the outpoint later. A split of -30 moves a source at speed 500 by -15 fields.
    if (splitIn < 0) {
        TcSetDurData(&d, speed_scaled(splitIn, spFlag, speed), in->tctype);
        // The position is copied because TcAddPosDur writes its result to the same object it would
        // otherwise read from.
        const TCPOS p = *in;
        if (TcAddPosDur(in, &p, &d) != 0) return 0;
    }
    if (splitOut > 0) {
        TcSetDurData(&d, speed_scaled(splitOut, spFlag, speed), out->tctype);
        const TCPOS p = *out;
        if (TcAddPosDur(out, &p, &d) != 0) return 0;
    }
    return 1;
}

// ----------------------------------------------------- single conversions

int32_t lm_fcm_convert(int32_t field, uint8_t fromType, uint8_t toType) {
    TCPOS p;
    TcSetPosData(&p, field, fromType);
    uint32_t hmsf = 0;
    // Goes through the displayed digits, not the elapsed time: field 216000 in 30ND is
    // 01:00:00:00, which in 30D is field 215784. The result is -1 if either step fails.
    if (TcCnvPosHMSF(&hmsf, &p) != 0) return -1;
    p.tctype = toType;
    if (TcCnvHMSFPos(&p, hmsf) < 0) return -1;
    return p.tcfield;
}

int32_t lm_subpospos_tcfield(int32_t a, int32_t b, uint8_t type) {
    TCPOS pa, pb;
    TCDUR d;
    TcSetPosData(&pa, a, type);
    TcSetPosData(&pb, b, type);
    TcSubPosPos(&d, &pa, &pb);
    return d.tcfield;
}

// The duration is scaled before it is added, so callers pass the record duration and get the
// source outpoint. Flag 0 with speed 1000 makes it a plain addition.
int32_t lm_addposdur_tcfield(int32_t pos, uint8_t posType, int32_t dur, uint8_t durType, int8_t speedFlag,
                             int32_t speed) {
    if (speedFlag != 0) dur = static_cast<int32_t>(static_cast<int64_t>(dur) * speed / 1000);
    TCPOS p, r;
    TCDUR d;
    TcSetPosData(&p, pos, posType);
    TcSetDurData(&d, dur, durType);
    TcAddPosDur(&r, &p, &d);
    return r.tcfield;
}

// Multiplies by 24/30, rounding up, then makes the result even so that it covers whole frames. 60
// fields give 48; 6 fields give 5 and then 6. A positive duration cannot shrink to 0.
int32_t lm_tctype_Dur30to24(int32_t dur) {
    int32_t d = static_cast<int32_t>((static_cast<int64_t>(dur) * 24 + 29) / 30);
    if (d & 1) d++;
    return d;
}

// Changes the frame digits alone; hours, minutes and seconds stay. One frame in five has no frame
// of its own in 24-frame timecode, and phase tells which. The position is overwritten only on
// success.
int lm_tctype_30to24(int32_t *pos, uint8_t type, int32_t phase, int32_t inFlag) {
    if (pos == nullptr) return -1;
    uint32_t hmsf = 0;
    if (TcCnvFieldHMSF(&hmsf, *pos, type) != 0) return -1;
    int32_t b = GetBinary(static_cast<uint8_t>(hmsf & 0xFF));
    const int32_t c = phase;
    if (inFlag == 1) {
        // With phase 2, frames 0 and 1 stay, 2 becomes 1, 6 and 7 both become 5, and 29 becomes
        // 23.
        if (b >= c) b = b - (b - c) / 5 - 1;
    } else if (c == 5 && b == 0) {
        b = 1;
    } else if (b > c) {
        // For outpoints the merge comes one frame later: with phase 2, frames 2 and 3 both become
        // 2, and 7 and 8 both become 6.
        b = b - (b - c - 1) / 5 - 1;
    }
    int32_t extra = 0;
    // Frame 24 does not exist in this type. With phase 5, frame 29 leads here and is stored as
    // frame 23 plus 2 fields, the first frame of the next second.
    if (b == 24) {
        b = 23;
        extra = 2;
    }
    TCPOS p;
    p.tctype = TC_TYPE_24;
    if (TcCnvHMSFField(&p, (hmsf & 0xFFFFFF00u) | GetBCDCode(b), TC_TYPE_24) < 0 || p.tcfield < 0) return -1;
    *pos = p.tcfield + extra;
    return 0;
}

// Returns 1 if a block in the list uses drop-frame, 0 if none does, LM_PULLDOWN_TYPES for other
// types and -1 for a damaged list. The edits are not changed, but the shared directory is
// overwritten.
int lm_precheckPulldown(lm_edit_data *pEDL) {
    if (pEDL == nullptr) return -1;
    const lm_list_info *h = lm_info(pEDL);
    bool drop = false;
    uint32_t c = h->listHead;
    for (uint32_t k = 0; k < h->listLen; k++) {
        if (!lm_cellOk(pEDL, c)) return -1;
        lm_blk_pointers &d = g_w.dir;
        if (lm_getBlkPointers(pEDL, c, &d) != 0) return -1;
        auto check = [&](const lm_blk_pointer &e, size_t ofs) {
            const uint8_t *p = lm_blkAt(pEDL, e);
            if (p == nullptr) return true;
            const uint8_t t = p[ofs];
            if (t == TC_TYPE_30D) drop = true;
            return t == TC_TYPE_30ND || t == TC_TYPE_30D;
        };
        bool ok = check(d.basisBlock, offsetof(lm_basis, tcType)) && check(d.arollBlock, offsetof(lm_aroll, arollTcType)) &&
                  check(d.brollBlock, offsetof(lm_broll, brollTcType)) &&
                  check(d.audioBlock, offsetof(lm_audio, audioTcType));
        for (const lm_blk_pointer &e : d.crollBlock) ok = ok && check(e, offsetof(lm_croll, crollTcType));
        if (!ok) return LM_PULLDOWN_TYPES;
        c = pEDL[c].nextEDIT;
    }
    return drop ? 1 : 0;
}

// The check uses the same load and type test as pulldown_edit. If the second pass still fails, it
// stops there and the edits before that point stay converted. An empty list gives 0.
int lm_excutePulldown(lm_edit_data *pEDL, int32_t phase) {
    if (pEDL == nullptr) return -1;
    const lm_list_info *h = lm_info(pEDL);
    // The whole list is checked before the first edit changes.
    uint32_t c = h->listHead;
    for (uint32_t k = 0; k < h->listLen; k++) {
        if (!lm_cellOk(pEDL, c) || load(pEDL, c, &g_w) != 0) return -1;
        if (!pulldown_types_ok(g_w)) return LM_PULLDOWN_TYPES;
        c = pEDL[c].nextEDIT;
    }
    c = h->listHead;
    for (uint32_t k = 0; k < h->listLen; k++) {
        const int r = pulldown_edit(pEDL, c, phase);
        if (r != 0) return r;
        c = pEDL[c].nextEDIT;
    }
    return 0;
}

int lm_modifyFrameControlMode(lm_edit_data *pEDL, uint16_t first, uint16_t last, const char *reel, int32_t mode) {
    if (pEDL == nullptr || reel == nullptr) return -1;
    const lm_list_info *h = lm_info(pEDL);
    if (h->listLen == 0 || !lm_cellOk(pEDL, h->listHead)) return -1;
    Fcm f;
    // Modes 0 and 2 go from drop to non-drop, modes 1 and 3 the other way; 2 and 3 keep the
    // durations.
    f.from = (mode == 1 || mode >= 3) ? TC_TYPE_30ND : TC_TYPE_30D;
    f.to = f.from == TC_TYPE_30ND ? TC_TYPE_30D : TC_TYPE_30ND;
    f.keep = mode >= 2;
    uint32_t fc = h->listHead, lc;
    int32_t p1 = 0, p2;
    if (lm_searchByEditNo(pEDL, first, &fc, &p1) != 0) return LM_EDIT_NOT_FOUND;
    lc = fc;
    p2 = p1;
    if (lm_searchByEditNo(pEDL, last, &lc, &p2) != 0) return LM_EDIT_NOT_FOUND;
    // Both positions count from the same start, because the second search continues from the
    // first. Positions 4 and 6 make 3 edits.
    const uint32_t count = static_cast<uint32_t>(p2 - p1) + 1;
    // Every edit of the range must have what the conversion needs before the
    // first one changes.
    uint32_t c = fc;
    for (uint32_t k = 0; k < count; k++) {
        if (!lm_cellOk(pEDL, c) || load(pEDL, c, &g_w) != 0) return -1;
        c = pEDL[c].nextEDIT;
    }
    c = fc;
    for (uint32_t k = 0; k < count; k++) {
        Work *w = &g_w;
        load(pEDL, c, w);
        // A block already in the target type does not match, so it is not converted a second time.
        auto applies = [&](const char *name, uint8_t type) { return lm_reelEq(name, reel) && type == f.from; };
        const uint8_t eff = w->basis.effectType;
        const bool basic = eff >= DM_EFF_CUT && eff <= DM_EFF_MAN;
        bool done = true;
        // The first match decides: recorder, then A roll, then B roll. C rolls and audio are
        // looked at when none of these matched, and there every matching block is converted.
        // Recorder and A roll are limited to the effects from cut to MAN.
        if (basic && applies(w->basis.reelName, w->basis.tcType)) {
            fcm_recorder(pEDL, w, f);
        } else if (basic && applies(w->a.t.reelName, w->a.arollTcType)) {
            fcm_aroll(pEDL, w, f);
        } else if (w->hasB && applies(w->b.t.reelName, w->b.brollTcType)) {
            fcm_broll(pEDL, w, f);
        } else {
            done = false;
            const int32_t bd = dur_of(w->basis.outpoint, w->basis.inpoint, w->basis.tcType);
            const uint8_t rt = w->basis.tcType;
            for (uint32_t n = 0; n < LM_CROLL_MAX; n++) {
                lm_croll &cr = w->c[n];
                if (!w->hasC[n] || !applies(cr.t.reelName, cr.crollTcType)) continue;
                // The inpoint is converted before the type changes. The outpoint is rebuilt from
                // the edit's duration, so modes with and without keep give the same result here.
                cr.crollTimeInpoint = f.cv(cr.crollTimeInpoint);
                cr.crollTcType = f.to;
                cr.crollTimeOutpoint =
                    lm_addposdur_tcfield(cr.crollTimeInpoint, f.to, bd, rt, cr.crollSpeedFlag, cr.crollSpeed);
                each_event_of(pEDL, w->dir, static_cast<uint8_t>(8 + n),
                              [&](int32_t &t) { t = keep_field(t, f.cv(t & ~1)); });
                done = true;
            }
            lm_audio &au = w->au;
            if (w->hasAudio && applies(au.t.reelName, au.audioTcType)) {
                au.audioTimeInpoint = f.cv(au.audioTimeInpoint);
                au.audioTcType = f.to;
                au.audioTimeOutpoint =
                    lm_addposdur_tcfield(au.audioTimeInpoint, f.to, bd, rt, au.audioSpeedFlag, au.audioSpeed);
                each_event_of(pEDL, w->dir, 92, [&](int32_t &t) { t = keep_field(t, f.cv(t & ~1)); });
                done = true;
            }
        }
        // The recorded mark no longer fits an edit whose timecodes have changed.
        if (done) w->basis.bitArray &= ~LM_BIT_RECORDED;
        store(pEDL, w);
        c = pEDL[c].nextEDIT;
    }
    return 0;
}

// Moves the edit's points by its splits and reverses the split signs, so a second call restores
// them. An inpoint of 600 with a split of -20 becomes 580 with +20, and then 600 with -20 again.
int lm_chgVideoAudioBase(lm_edit_data *pEDL, uint32_t mainCell) {
    if (!lm_cellOk(pEDL, mainCell)) return LM_BAD_ARGUMENT;
    Work *w = &g_w;
    if (lm_getBlkPointers(pEDL, mainCell, &w->dir) != 0) return LM_BAD_ARGUMENT;
    uint8_t *bp = lm_blkAt(pEDL, w->dir.basisBlock);
    if (bp == nullptr) return LM_BAD_ARGUMENT;
    lm_basis bs = lm_rd<lm_basis>(bp);
    bs.bitArray ^= LM_BIT_AUDIO_BASE;
    uint8_t *sp = lm_blkAt(pEDL, w->dir.splitBlock);
    uint8_t *ap = lm_blkAt(pEDL, w->dir.arollBlock);
    uint8_t *bbp = lm_blkAt(pEDL, w->dir.brollBlock);
    // Without a split both bases have the same points, and changing the bit is enough.
    if (sp == nullptr) {
        lm_wr(bp, bs);
        return 0;
    }
    lm_split s = lm_rd<lm_split>(sp);
    lm_aroll a{};
    lm_broll b{};
    if (ap != nullptr) a = lm_rd<lm_aroll>(ap);
    if (bbp != nullptr) b = lm_rd<lm_broll>(bbp);
    const uint8_t rt = bs.tcType;
    auto add = [](int32_t *v, int32_t d, uint8_t type) {
        TCPOS p, r;
        TCDUR dd;
        TcSetPosData(&p, *v, type);
        TcSetDurData(&dd, d, type);
        if (TcAddPosDur(&r, &p, &dd) != 0) return false;
        *v = r.tcfield;
        return true;
    };
    auto scaled = [](int32_t d, int8_t flag, int32_t speed) {
        return flag != 0 ? static_cast<int32_t>(static_cast<int64_t>(d) * speed / 1000) : d;
    };
    const int32_t si = s.splitInpoint, so = s.splitOutpoint;
    if (si != 0) {
        if (!add(&bs.inpoint, si, rt)) return -1;
        if (ap != nullptr) {
            a.recorderTimeInpoint = bs.inpoint;
            if (!add(&a.arollTimeInpoint, scaled(si, a.arollSpeedFlag, a.arollSpeed), a.arollTcType)) return -1;
        }
        s.splitInpoint = -si;
    }
    if (so != 0) {
        if (!add(&bs.outpoint, so, rt)) return -1;
        // The end of the edit belongs to the B roll if there is one, otherwise to the A roll.
        if (bbp != nullptr) {
            if (!add(&b.recorderTimeOutpoint, so, rt) ||
                !add(&b.brollTimeOutpoint, scaled(so, b.brollSpeedFlag, b.brollSpeed), b.brollTcType))
                return -1;
        } else if (ap != nullptr) {
            if (!add(&a.recorderTimeOutpoint, so, rt) ||
                !add(&a.arollTimeOutpoint, scaled(so, a.arollSpeedFlag, a.arollSpeed), a.arollTcType))
                return -1;
        }
        s.splitOutpoint = -so;
    }
    // Nothing is written until the additions have succeeded, so a -1 result leaves the edit as it
    // was, including its base bit.
    lm_wr(bp, bs);
    lm_wr(sp, s);
    if (ap != nullptr) lm_wr(ap, a);
    if (bbp != nullptr) lm_wr(bbp, b);
    return 0;
}
