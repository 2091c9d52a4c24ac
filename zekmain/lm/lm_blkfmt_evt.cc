// Block formats of the edit's notes and events: note lines, key events,
// GPI and extended GPI triggers, speed events of each source, switcher and
// mixer events, TBC and switcher video-process values.
#include <cstdio>

#include "zekmain/lm/lm_int.h"

namespace {

// These bytes name the source of a reference 1 event inside a block. C rolls take the codes from 8
// upward, one per ordinal, so ordinal 2 is stored as 10. The setters get them from source_code,
// and read_source_time turns them back into a log id through the edit's own blocks and the reel
// log. Both sides must agree on these values, since they are what is written into the blocks.
constexpr uint8_t kSrcRec = 255, kSrcA = 0, kSrcB = 4, kSrcAudio = 92, kSrcC = 8;
// A source whose id equals this value counts as absent. The C-roll ordinals depend on it, because
// absent entries are not counted.
constexpr uint32_t kNoSource = LOGID_PGM_MAX;

bool present(const DC_SRC &s) { return s.id != kNoSource; }

// Guards getters as well as setters. It has to pass before a caller touches pEDL[cell] or
// dereferences pDC, which is why it comes first in the conditions that go on to read a block code.
bool setter_ok(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const DC_DATA *pDC) {
    return pDC != nullptr && lm_slotAt(pEDL, cell, slot) != nullptr;
}

// Source code byte of an event source: the recorder, the A, B or audio source,
// or the C roll of ordinal m. Absent sources never match.
uint8_t source_code(const DC_DATA *dc, uint32_t src) {
    const DC_BKG &k = dc->bkg;
    if (src == k.rec.id) return kSrcRec;
    if (src == k.aroll.id) return kSrcA;
    if (present(k.broll) && src == k.broll.id) return kSrcB;
    if (present(k.audio) && src == k.audio.id) return kSrcAudio;
    uint32_t m = 0;
    // The ordinal is the rank among the present C rolls in log id order, not the log id itself.
    // With C rolls at ids 3 and 7, the source at 7 has m = 1 and gets code 9. The C-roll blocks of
    // the edit must be numbered in the same order, or the code will lead to another reel when it
    // is read back.
    for (uint32_t id = 0; id < LOGID_MAX; id++) {
        if (!present(k.croll[id])) continue;
        if (k.croll[id].id == src) return static_cast<uint8_t>(kSrcC + m);
        m++;
    }
    return 0;
}

// Trigger time of an event: the source time itself (reference 1) or the
// distance from the recorder in point; bit 0 marks the second field.
int trigger_time(const DC_DATA *dc, uint8_t refPoint, const TCPOS &abs, uint8_t fld, int32_t *out) {
    int32_t t = abs.tcfield;
    // For reference 2 both positions are given the recorder's timecode type before they are
    // subtracted, so the distance is counted in one timecode mode. A failed subtraction returns -1
    // and leaves the output untouched.
    if (refPoint != 1) {
        const uint8_t type = dc->bkg.rec.time.tctype;
        TCPOS a, b;
        TCDUR d;
        TcSetPosData(&a, abs.tcfield, type);
        TcSetPosData(&b, dc->bkg.rec.time.in, type);
        if (TcSubPosPos(&d, &a, &b) < 0) return -1;
        t = d.tcfield;
    }
    // The field flag travels in the lowest bit of the time: 100 with field type 1 is stored as
    // 101. The getters split it again with & 1 and & ~1, so an even time survives the round trip
    // unchanged.
    if (fld == 1) t |= 1;
    *out = t;
    return 0;
}

// Working copy of an event's source and times. The getters fill it from the event first and copy
// it back only after the reader succeeds, so a member the reader does not set keeps its former
// value.
struct EvtTimes {
    uint32_t source;
    TCPOS abs;
    TCDUR rel;
};

// Finds the basis block belonging to the edit at mainCell and copies it out. The cell is checked
// before its address is formed, and an edit without a basis block is a failure, because the
// recorder's reel, timecode type and in point come from there.
int basis_in_edit(lm_edit_data *pEDL, uint32_t mainCell, lm_basis *b) {
    if (!lm_cellOk(pEDL, mainCell)) return -1;
    const uint8_t *p = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], LM_BLK_BASIS);
    if (p == nullptr) return -1;
    *b = lm_rd<lm_basis>(p);
    return 0;
}

// Distance from one time to another. Both are set up with the same timecode type so that the
// subtraction does not mix counting modes.
int rel_of(TCDUR *rel, int32_t t, int32_t from, uint8_t type) {
    TCPOS a, b;
    TcSetPosData(&a, t, type);
    TcSetPosData(&b, from, type);
    return TcSubPosPos(rel, &a, &b) < 0 ? -1 : 0;
}

// An event timed on a source's own timecode (reference 1).
int read_source_time(lm_edit_data *pEDL, uint32_t mainCell, const uint8_t *reelLog, uint8_t code, int32_t t,
                     EvtTimes *e) {
    // Stored before the code is examined, so that a code matching no source can still return
    // success with the absolute time in place.
    e->abs.tcfield = t;
    uint16_t blk;
    if (code == kSrcRec) {
        lm_basis b;
        uint8_t id;
        // The block holds a reel name while the event needs a log id, so the name is looked up in
        // the reel log. A reel that is not found there fails the whole read.
        if (basis_in_edit(pEDL, mainCell, &b) != 0 || lm_getLogID(reelLog, b.reelName, &id) != 0) return -1;
        e->source = id;
        e->abs.tctype = e->rel.tctype = b.tcType;
        return rel_of(&e->rel, t, b.inpoint, b.tcType);
    }
    if (code == kSrcA) {
        blk = LM_BLK_AROLL;
    } else if (code == kSrcB) {
        blk = LM_BLK_BROLL;
    } else if (code == kSrcAudio) {
        blk = LM_BLK_AUDIO;
    } else if (code >= kSrcC && code < kSrcC + LM_CROLL_MAX) {
        // Undoes the numbering of source_code: code 10 leads to the C-roll block at LM_BLK_CROLL +
        // 2.
        blk = static_cast<uint16_t>(LM_BLK_CROLL + code - kSrcC);
    } else {
        return 0;  // no source: the absolute time only
    }
    const uint8_t *p = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], blk);
    // An event that names a source whose block is not in the edit cannot be resolved, since the in
    // point, timecode type and reel all come from that block.
    if (p == nullptr) return -1;
    // A and B roll blocks carry recorder times first; C roll and audio start
    // with their own source times.
    int32_t in;
    uint8_t type;
    int8_t flag;
    int32_t speed;
    const char *reel;
    // Both records are declared outside the branches because reel points into one of them and is
    // still used after the branch has ended.
    lm_aroll a{};
    lm_croll c{};
    if (blk == LM_BLK_AROLL || blk == LM_BLK_BROLL) {
        a = lm_rd<lm_aroll>(p);
        in = a.arollTimeInpoint;
        type = a.arollTcType;
        flag = a.arollSpeedFlag;
        speed = a.arollSpeed;
        reel = a.t.reelName;
    } else {
        c = lm_rd<lm_croll>(p);
        in = c.crollTimeInpoint;
        type = c.crollTcType;
        flag = c.crollSpeedFlag;
        speed = c.crollSpeed;
        reel = c.t.reelName;
    }
    uint8_t id;
    // The reel must be resolved before the relative time is worked out; on failure the caller
    // discards the working copy.
    if (lm_getLogID(reelLog, reel, &id) != 0) return -1;
    e->source = id;
    e->abs.tctype = e->rel.tctype = type;
    if (rel_of(&e->rel, t, in, type) != 0) return -1;
    // The distance on the source is converted to a distance on the recorder. A speed of 1000
    // leaves it unchanged, while 100 at speed 500 becomes 100 * 1000 / 500 = 200. The product is
    // formed in 64 bits so that a long distance does not overflow, and a zero speed is skipped to
    // avoid dividing by it.
    if (flag != 0 && speed != 0)
        e->rel.tcfield = static_cast<int32_t>(static_cast<int64_t>(e->rel.tcfield) * 1000 / speed);
    return 0;
}

// An event timed from the recorder in point (reference 2).
int read_recorder_time(lm_edit_data *pEDL, uint32_t mainCell, const uint8_t *reelLog, int32_t t, EvtTimes *e) {
    lm_basis b;
    uint8_t id;
    if (basis_in_edit(pEDL, mainCell, &b) != 0 || lm_getLogID(reelLog, b.reelName, &id) != 0) return -1;
    e->source = id;
    e->abs.tctype = e->rel.tctype = b.tcType;
    // Here the stored value is already the distance, so it is taken as it is and the absolute time
    // is derived by adding the in point. read_source_time works the other way round.
    e->rel.tcfield = t;
    TCPOS in;
    TcSetPosData(&in, b.inpoint, b.tcType);
    return TcAddPosDur(&e->abs, &in, &e->rel) != 0 ? -1 : 0;
}

// ------------------------------------------------------------ event lists

int set_dmc(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const DC_SRC &s, uint16_t code, uint8_t first) {
    lm_dmc b{};
    // Packs up to four consecutive events, and the list ends at the first entry of type 0. The
    // result tells the caller whether to go on: 0 means the block is full and more may follow.
    // With six events, first = 0 returns 0 and first = 4 stores two and returns LM_DMC_LAST. With
    // exactly four, first = 4 finds nothing and returns LM_DMC_NOBLK.
    for (uint32_t m = 0; m < 4; m++) {
        const uint32_t i = first + m;
        if (i >= DM_EVT_MAX || s.dmcevt[i].type == 0) {
            if (m == 0) {
                // Nothing to store, so the slot's type is cleared and no block is written into it.
                pEDL[cell].blockType[slot] = 0;
                return LM_DMC_NOBLK;
            }
            // The remaining entries are still zero, and their zero time reference is what stops
            // get_dmc.
            lm_wr(lm_putBlock(pEDL, cell, slot, code), b);
            return LM_DMC_LAST;
        }
        b.event[m].triggerTime = s.dmcevt[i].time;
        // A nonzero time reference also marks the entry as used; the reader stops at the first
        // zero.
        b.event[m].timeRef = 1;
        // In the edit data type 0 ends the list, so the block stores the type one lower and
        // get_dmc adds the one back. Type 1 is stored as 0.
        b.event[m].eventType = static_cast<uint8_t>(s.dmcevt[i].type - 1);
        b.event[m].dmcSpeed = s.dmcevt[i].spd;
    }
    lm_wr(lm_putBlock(pEDL, cell, slot, code), b);
    return 0;
}

void get_dmc(const uint8_t *p, DC_SRC *s, uint32_t first) {
    const lm_dmc b = lm_rd<lm_dmc>(p);
    // Stops at the first unused entry or at the end of the event array. Events beyond that point
    // are not cleared, so leftovers from an earlier edit remain unless the caller resets them.
    for (uint32_t m = 0; m < 4 && first + m < DM_EVT_MAX && b.event[m].timeRef != 0; m++) {
        DMCEVT &e = s->dmcevt[first + m];
        e.spd = b.event[m].dmcSpeed;
        e.time = b.event[m].triggerTime;
        e.type = static_cast<uint8_t>(b.event[m].eventType + 1);
    }
}

// The DC source of the C roll whose block has ordinal n in the edit.
int croll_source(lm_edit_data *pEDL, uint32_t mainCell, const uint8_t *reelLog, DC_DATA *pDC, uint32_t n,
                 DC_SRC **out) {
    // Blocks number C rolls by ordinal, but bkg.croll is indexed by log id. The step between the
    // two goes through the C-roll block of the edit, its reel name and the reel log, so that block
    // must be in the edit for any C-roll value to be read.
    if (!lm_cellOk(pEDL, mainCell) || reelLog == nullptr || n >= LM_CROLL_MAX) return -1;
    const uint8_t *p = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], static_cast<uint16_t>(LM_BLK_CROLL + n));
    if (p == nullptr) return -1;
    uint8_t e;
    const int r = lm_getLogID(reelLog, lm_rd<lm_croll>(p).t.reelName, &e);
    // The lookup's own result is passed on rather than turned into -1, and the C-roll getters hand
    // it on to their callers in turn.
    if (r != 0) return r;
    // The id is about to be used as an array index, so an id outside the table is refused here.
    if (e >= LOGID_MAX) return -1;
    *out = &pDC->bkg.croll[e];
    return 0;
}

int set_tbc(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const DC_SRC &s, uint16_t code) {
    const VPROCDATA &v = s.vproc;
    // Starts from zero, so a value whose valid bit is clear is stored as 0 and the mask tells the
    // reader to ignore it.
    lm_tbc b{};
    b.valid = v.valid;
    if (v.valid & 0x01) b.hdy = v.hdy;
    if (v.valid & 0x02) b.hdpb = v.hdpb;
    if (v.valid & 0x04) b.hdpr = v.hdpr;
    if (v.valid & 0x08) b.hdstup = v.hdstup;
    if (v.valid & 0x10) b.video = v.video;
    if (v.valid & 0x20) b.chroma = v.chroma;
    if (v.valid & 0x40) b.hue = v.hue;
    if (v.valid & 0x80) b.stup = v.stup;
    lm_wr(lm_putBlock(pEDL, cell, slot, code), b);
    return 0;
}

void get_tbc(const uint8_t *p, DC_SRC *s) {
    const lm_tbc b = lm_rd<lm_tbc>(p);
    VPROCDATA &v = s->vproc;
    v.valid = static_cast<uint16_t>(b.valid & 0xFFFF);
    // The mask is taken over even when it is empty. With none of the eight value bits set, the
    // values already in the source stay as they are.
    if ((b.valid & 0xFF) == 0) return;
    if (b.valid & 0x01) v.hdy = b.hdy;
    if (b.valid & 0x02) v.hdpb = b.hdpb;
    if (b.valid & 0x04) v.hdpr = b.hdpr;
    if (b.valid & 0x08) v.hdstup = b.hdstup;
    if (b.valid & 0x10) v.video = b.video;
    if (b.valid & 0x20) v.chroma = b.chroma;
    // The low byte is taken as a signed number, so 0xFF becomes -1.
    if (b.valid & 0x40) v.hue = static_cast<int8_t>(b.hue & 0xFF);
    if (b.valid & 0x80) v.stup = static_cast<int8_t>(b.stup & 0xFF);
    // These four have no valid bit of their own; they are copied as soon as at least one of the
    // eight bits above is set.
    v.h = static_cast<int8_t>(b.h & 0xFF);
    v.sc = b.sc;
    v.hdfn = b.hdfn;
    v.hdsy = b.hdsy;
}

int set_swvp(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const DC_SRC &s, uint16_t code) {
    const SWVPDATA &v = s.swvp;
    // Same scheme as the TBC block with six value bits: an unmarked value is stored as 0 and left
    // alone when it is read.
    lm_vproc b{};
    b.valid = v.valid;
    if (v.valid & 0x01) b.enable = v.enbl;
    if (v.valid & 0x02) b.v_gain = v.v_gain;
    if (v.valid & 0x04) b.y_gain = v.y_gain;
    if (v.valid & 0x08) b.c_gain = v.c_gain;
    if (v.valid & 0x10) b.black = v.black;
    if (v.valid & 0x20) b.hue = v.hue;
    lm_wr(lm_putBlock(pEDL, cell, slot, code), b);
    return 0;
}

void get_swvp(const uint8_t *p, DC_SRC *s) {
    const lm_vproc b = lm_rd<lm_vproc>(p);
    SWVPDATA &v = s->swvp;
    v.enbl = v.valid == 0 ? 1 : 0;
    v.valid = static_cast<uint8_t>(b.valid & 0xFF);
    // The six low bits cover the values of this block. With none of them set, the gains, black and
    // hue of the source keep their former contents.
    if ((b.valid & 0x3F) == 0) return;
    if (b.valid & 0x02) v.v_gain = b.v_gain;
    if (b.valid & 0x04) v.y_gain = b.y_gain;
    if (b.valid & 0x08) v.c_gain = b.c_gain;
    if (b.valid & 0x10) v.black = b.black;
    if (b.valid & 0x20) v.hue = b.hue;
}

// Ordinal n of a C-roll block code of a per-source kind (16 codes apart).
int croll_ordinal(uint16_t code, uint16_t kindBase, uint32_t *n, const char *fn) {
    const uint32_t base = kindBase + LM_SRC_OFS_C;
    // The range is checked before the subtraction, so the unsigned difference cannot wrap. The low
    // four bits must be clear because C-roll codes of one kind are 16 apart: base + 32 gives
    // ordinal 2, while base + 33 is refused.
    if (code < base || code >= base + 16 * LM_CROLL_MAX || (code & 0xF) != 0) {
        std::fprintf(stderr, "[%s] block code 0x%04X refused\n", fn, code);
        return -1;
    }
    *n = (code - base) / 16;
    return 0;
}

}  // namespace

// ------------------------------------------------------------------- notes

int lm_setNoteBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t line) {
    if (!setter_ok(pEDL, cell, slot, pDC) || line >= LM_NOTE_MAX) return -1;
    const char *text = pDC->note.data[line];
    // The length is bounded by the row size, so a row without a terminating zero is not read past
    // its end.
    const size_t len = strnlen(text, DM_NOTE_COL_MAX);
    // A longer line is refused, not cut, and no block is written for it.
    if (len > 60) return -1;
    lm_note b{};
    b.noteLength = static_cast<uint16_t>(len);
    // No terminator is stored; the length member tells the reader where the text ends.
    std::memcpy(b.noteStrings, text, len);
    lm_wr(lm_putBlock(pEDL, cell, slot, static_cast<uint16_t>(LM_BLK_NOTE + line)), b);
    return 0;
}

int lm_getNoteBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t line) {
    if (!setter_ok(pEDL, cell, slot, pDC) || line >= LM_NOTE_MAX) return -1;
    const lm_note b = lm_rd<lm_note>(pEDL[cell].block[slot]);
    // The length comes from the block and controls the copy below, so it is checked before the
    // note row is touched. On refusal the old text stays.
    if (b.noteLength > 60) {
        std::fprintf(stderr, "[lm_getNoteBlock] note line %u of cell %u: length %u refused\n", line, cell,
                     b.noteLength);
        return -1;
    }
    // The whole row is cleared first, so that a short line does not keep the tail of a longer one
    // read before it.
    std::memset(pDC->note.data[line], 0, DM_NOTE_COL_MAX);
    std::memcpy(pDC->note.data[line], b.noteStrings, b.noteLength);
    pDC->note.line = static_cast<uint8_t>(line + 1);
    return 0;
}

// -------------------------------------------------------------- key events

int lm_setKeyevtBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t keyer,
                      uint8_t firstEvent) {
    if (!setter_ok(pEDL, cell, slot, pDC) || keyer >= LM_KEYER_MAX || firstEvent >= DM_KEYEVT_EVT_MAX)
        return -1;
    // Keyers sit in groups of four, so keyer 6 is found at [1][2].
    const DC_KEYEVT_KEYER &kr = pDC->key_event.keyer[keyer / 4][keyer % 4];
    lm_keyevt b{};
    for (uint32_t r = 0; r < 2; r++) {
        const uint32_t e = firstEvent + r;
        if (e >= DM_KEYEVT_EVT_MAX) break;
        const DC_KEYEVT_EVENT &ev = kr.event[e];
        // An unused event leaves a zero reference in its entry and the loop goes on, so a block
        // may hold its second event without its first. This differs from the speed, switcher and
        // mixer lists, which end at the first gap.
        if (ev.ref_point == 0) continue;
        lm_key_event &o = b.event[r];
        // Any nonzero reference other than 1 is stored as 2, which means a distance from the
        // recorder in point.
        o.refPoint = ev.ref_point == 1 ? 1 : 2;
        // The block is written only after both events are converted, so a failure here leaves the
        // slot as it was.
        if (trigger_time(pDC, o.refPoint, ev.abs_time, ev.fld_type, &o.triggerTime) != 0) return -1;
        o.source = source_code(pDC, ev.source);
        o.eventType = ev.trans;
    }
    // Each keyer owns eight codes, and each code covers two events. Keyer 2 with first event 4
    // gives LM_BLK_KEYEVT + 16 + 2.
    const uint16_t code = static_cast<uint16_t>(LM_BLK_KEYEVT + 8 * keyer + firstEvent / 2);
    lm_wr(lm_putBlock(pEDL, cell, slot, code), b);
    return 0;
}

int lm_getKeyevtBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t index,
                      uint32_t mainCell, const uint8_t *reelLog) {
    if (!setter_ok(pEDL, cell, slot, pDC) || index >= 4 * LM_KEYER_MAX || reelLog == nullptr) return -1;
    // The index counts blocks, four to a keyer: index 9 is keyer 2, block 1, which holds events 2
    // and 3.
    const uint32_t k = index / 4u, j = index % 4u;
    DC_KEYEVT_KEYER &kr = pDC->key_event.keyer[k / 4][k % 4];
    const lm_keyevt b = lm_rd<lm_keyevt>(pEDL[cell].block[slot]);
    for (uint32_t r = 0; r < 2; r++) {
        const lm_key_event &o = b.event[r];
        if (o.refPoint == 0) continue;
        DC_KEYEVT_EVENT &ev = kr.event[2 * j + r];
        ev.fld_type = o.triggerTime & 1;
        // Clearing the bit also works for negative distances in two's complement: -4 with the
        // second field is stored as -3, and -3 & ~1 gives -4 again.
        const int32_t t = o.triggerTime & ~1;
        // Filled with the present values, because read_source_time may leave the source and
        // relative time alone when the code names no source.
        EvtTimes et{ev.source, ev.abs_time, ev.rel_time};
        int rc;
        if (o.refPoint == 1) {
            ev.ref_point = 1;
            rc = read_source_time(pEDL, mainCell, reelLog, o.source, t, &et);
        } else {
            ev.ref_point = 2;
            rc = read_recorder_time(pEDL, mainCell, reelLog, t, &et);
        }
        // The field type and reference of this event, and an event converted before it, have
        // already been changed when this returns -1, so the caller should not use the keyer's
        // events after a failure.
        if (rc != 0) return -1;
        ev.source = et.source;
        ev.abs_time = et.abs;
        ev.rel_time = et.rel;
        ev.trans = o.eventType;
    }
    return 0;
}

// --------------------------------------------------------------------- GPI

int lm_setGpiBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t port) {
    if (!setter_ok(pEDL, cell, slot, pDC) || port >= LM_GPI_PORT_MAX) return -1;
    const DC_GPI_PORT &gp = pDC->gpi.port[port];
    lm_gpi b{};
    for (uint32_t e = 0; e < DM_GPI_EVT_MAX; e++) {
        const DC_GPI_EVENT &ev = gp.event[e];
        // This block has no room for a repeat count, so repeating events are left to
        // lm_setExtendGpiBlock. A time of -1 counts as not set.
        if (ev.ref_point == 0 || ev.abs_time.tcfield == -1 || ev.repeat != 0) continue;
        // The block carries no source code either. An event timed on a source other than the
        // recorder therefore goes to the extended block as well.
        if (ev.ref_point == 1 && ev.source != pDC->bkg.rec.id) continue;
        b.refPoint[e] = ev.ref_point == 1 ? 1 : 2;
        // Unlike trigger_time, this stores the absolute time for both references. The getter
        // relies on that and derives the relative time itself.
        b.triggerTime[e] = ev.abs_time.tcfield | (ev.fld_type == 1 ? 1 : 0);
    }
    lm_wr(lm_putBlock(pEDL, cell, slot, static_cast<uint16_t>(LM_BLK_GPI + port)), b);
    return 0;
}

int lm_getGpiBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t port,
                   uint32_t mainCell, const uint8_t *reelLog) {
    if (!setter_ok(pEDL, cell, slot, pDC) || port >= LM_GPI_PORT_MAX || reelLog == nullptr) return -1;
    DC_GPI_PORT &gp = pDC->gpi.port[port];
    // The port's control members are reset even if the block turns out to hold no used event.
    gp.data_ctrl = 0;
    gp.exec_ctrl = 0;
    const lm_gpi b = lm_rd<lm_gpi>(pEDL[cell].block[slot]);
    for (uint32_t e = 0; e < DM_GPI_EVT_MAX; e++) {
        if (b.refPoint[e] == 0) continue;
        DC_GPI_EVENT &ev = gp.event[e];
        // Only the two known references are taken over; with another nonzero value the event keeps
        // its old reference, but its times are still read.
        if (b.refPoint[e] == 1 || b.refPoint[e] == 2) ev.ref_point = b.refPoint[e];
        lm_basis bs;
        uint8_t id;
        // Looked up inside the loop, so a block without used events is read successfully even when
        // the edit has no basis block.
        if (basis_in_edit(pEDL, mainCell, &bs) != 0 || lm_getLogID(reelLog, bs.reelName, &id) != 0) return -1;
        ev.source = id;
        ev.fld_type = b.triggerTime[e] & 1;
        // The time is on the recorder's timecode whatever the reference, so it gets the type of
        // the basis block, and its distance from the in point follows from it.
        TcSetPosData(&ev.abs_time, b.triggerTime[e] & ~1, bs.tcType);
        if (rel_of(&ev.rel_time, ev.abs_time.tcfield, bs.inpoint, bs.tcType) != 0) return -1;
    }
    return 0;
}

int lm_setExtendGpiBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t port,
                         uint8_t firstEvent) {
    if (!setter_ok(pEDL, cell, slot, pDC) || port >= LM_GPI_PORT_MAX || firstEvent >= DM_GPI_EVT_MAX) return -1;
    const DC_GPI_PORT &gp = pDC->gpi.port[port];
    lm_extend_gpi b{};
    for (uint32_t r = 0; r < 2; r++) {
        const uint32_t e = firstEvent + r;
        if (e >= DM_GPI_EVT_MAX) break;
        const DC_GPI_EVENT &ev = gp.event[e];
        if (ev.ref_point == 0) continue;
        // Mirrors the two filters of lm_setGpiBlock: what the plain block can hold is skipped
        // here, so a trigger is not stored in both. An event passes if it repeats or if it is
        // timed on a source other than the recorder.
        if (ev.repeat == 0 && !(ev.ref_point == 1 && ev.source != pDC->bkg.rec.id)) continue;
        lm_extend_gpi_event &o = b.event[r];
        o.refPoint = ev.ref_point == 1 ? 1 : 2;
        if (trigger_time(pDC, o.refPoint, ev.abs_time, ev.fld_type, &o.triggerTime) != 0) return -1;
        o.source = source_code(pDC, ev.source);
        o.repeatTime = static_cast<int32_t>(ev.repeat);
        o.repeatInterval = ev.interval;
    }
    // Eight codes per port and two events per code: port 1 with first event 6 gives LM_BLK_EXTGPI
    // + 8 + 3.
    const uint16_t code = static_cast<uint16_t>(LM_BLK_EXTGPI + 8 * port + firstEvent / 2);
    lm_wr(lm_putBlock(pEDL, cell, slot, code), b);
    return 0;
}

int lm_getExtendGpiBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t index,
                         uint32_t mainCell, const uint8_t *reelLog) {
    if (!setter_ok(pEDL, cell, slot, pDC) || index >= 4 * LM_GPI_PORT_MAX || reelLog == nullptr) return -1;
    // Four blocks per port: index 6 is port 1, block 2, which holds events 4 and 5.
    const uint32_t p = index / 4u, j = index % 4u;
    DC_GPI_PORT &gp = pDC->gpi.port[p];
    gp.data_ctrl = 0;
    gp.exec_ctrl = 0;
    const lm_extend_gpi b = lm_rd<lm_extend_gpi>(pEDL[cell].block[slot]);
    for (uint32_t r = 0; r < 2; r++) {
        const lm_extend_gpi_event &o = b.event[r];
        if (o.refPoint == 0) continue;
        DC_GPI_EVENT &ev = gp.event[2 * j + r];
        // With an unknown reference the times and source are left alone, and just the repeat count
        // and interval below are read.
        if (o.refPoint == 1 || o.refPoint == 2) {
            ev.fld_type = o.triggerTime & 1;
            const int32_t t = o.triggerTime & ~1;
            EvtTimes et{ev.source, ev.abs_time, ev.rel_time};
            ev.ref_point = o.refPoint;
            const int rc = o.refPoint == 1 ? read_source_time(pEDL, mainCell, reelLog, o.source, t, &et)
                                           : read_recorder_time(pEDL, mainCell, reelLog, t, &et);
            if (rc != 0) return -1;
            ev.source = et.source;
            ev.abs_time = et.abs;
            ev.rel_time = et.rel;
        }
        ev.repeat = static_cast<uint32_t>(o.repeatTime);
        ev.interval = o.repeatInterval;
    }
    return 0;
}

// ------------------------------------------------------------ speed events

int lm_setDMCArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t firstEvent) {
    if (!setter_ok(pEDL, cell, slot, pDC)) return -1;
    // One code covers four events, so first event 8 gives LM_BLK_DMC_A + 2. get_dmc_at multiplies
    // the offset by four again, so firstEvent has to be a multiple of four for the events to
    // return to their places.
    return set_dmc(pEDL, cell, slot, pDC->bkg.aroll, static_cast<uint16_t>(LM_BLK_DMC_A + firstEvent / 4), firstEvent);
}
int lm_setDMCBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t firstEvent) {
    if (!setter_ok(pEDL, cell, slot, pDC)) return -1;
    return set_dmc(pEDL, cell, slot, pDC->bkg.broll, static_cast<uint16_t>(LM_BLK_DMC_B + firstEvent / 4), firstEvent);
}
int lm_setDMCCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t id, uint8_t n,
                        uint8_t firstEvent) {
    // The two numbers do different jobs: id, a log id, picks the source data, while n, the
    // ordinal, goes into the block code. They must belong to the same C roll, because the getter
    // finds its way back from n through the reel name.
    if (!setter_ok(pEDL, cell, slot, pDC) || id >= LOGID_MAX || n >= LM_CROLL_MAX) return -1;
    // Each C roll owns 64 codes: ordinal 2 with first event 12 gives LM_BLK_DMC_C + 128 + 3.
    return set_dmc(pEDL, cell, slot, pDC->bkg.croll[id],
                   static_cast<uint16_t>(LM_BLK_DMC_C + 64 * n + firstEvent / 4), firstEvent);
}
int lm_setDMCAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t firstEvent) {
    if (!setter_ok(pEDL, cell, slot, pDC)) return -1;
    return set_dmc(pEDL, cell, slot, pDC->bkg.audio, static_cast<uint16_t>(LM_BLK_DMC_AUDIO + firstEvent / 4),
                   firstEvent);
}

static int get_dmc_at(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, DC_SRC *s, uint16_t base,
                      const char *fn) {
    if (!setter_ok(pEDL, cell, slot, pDC)) return -1;
    const uint16_t code = pEDL[cell].blockType[slot];
    // The position of the events is known only from the block code, so a code outside this
    // source's range is refused before the offset is taken.
    if (code < base || code >= base + LM_EVT_BLOCK_MAX) {
        std::fprintf(stderr, "[%s] block code 0x%04X of cell %u refused\n", fn, code, cell);
        return -1;
    }
    get_dmc(pEDL[cell].block[slot], s, 4u * (code - base));
    return 0;
}
int lm_getDMCArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    // The pointer is tested here because the source's address is formed from it in the argument
    // list, before get_dmc_at can check anything.
    return pDC == nullptr ? -1 : get_dmc_at(pEDL, cell, slot, pDC, &pDC->bkg.aroll, LM_BLK_DMC_A, __func__);
}
int lm_getDMCBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    return pDC == nullptr ? -1 : get_dmc_at(pEDL, cell, slot, pDC, &pDC->bkg.broll, LM_BLK_DMC_B, __func__);
}
int lm_getDMCAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    return pDC == nullptr ? -1 : get_dmc_at(pEDL, cell, slot, pDC, &pDC->bkg.audio, LM_BLK_DMC_AUDIO, __func__);
}
int lm_getDMCCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint32_t mainCell,
                        const uint8_t *reelLog) {
    if (!setter_ok(pEDL, cell, slot, pDC)) return -1;
    const uint16_t code = pEDL[cell].blockType[slot];
    // The low six bits number the block within one C roll, so they are checked apart from the
    // overall range.
    if (code < LM_BLK_DMC_C || code > 0x5418 || (code & 0x3F) >= LM_EVT_BLOCK_MAX) {
        std::fprintf(stderr, "[lm_getDMCCrollBlock] block code 0x%04X of cell %u refused\n", code, cell);
        return -1;
    }
    // The bits above the low six hold the ordinal plus 8. Code 0x5418 gives 80 there, so n is 72,
    // and its low six bits are 24, so its events start at 96. A value below 8 would wrap to a very
    // large number, which croll_source refuses.
    const uint32_t n = ((code / 64u) & 0x7Fu) - 8u;
    DC_SRC *s = nullptr;
    const int r = croll_source(pEDL, mainCell, reelLog, pDC, n, &s);
    if (r != 0) return r;
    get_dmc(pEDL[cell].block[slot], s, 4u * (code & 0x3Fu));
    return 0;
}

// ------------------------------------------------- switcher and mixer events

int lm_setSwerBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t firstEvent) {
    if (!setter_ok(pEDL, cell, slot, pDC)) return -1;
    const uint16_t code = static_cast<uint16_t>(LM_BLK_SWER + firstEvent / 4);
    lm_swer b{};
    for (uint32_t m = 0; m < 4; m++) {
        const uint32_t i = firstEvent + m;
        // Same list rules and results as set_dmc: type 0 ends the list, an empty start frees the
        // slot, and a short block reports that it is the last.
        if (i >= DM_EVT_MAX || pDC->sw_event[i].type == 0) {
            if (m == 0) {
                pEDL[cell].blockType[slot] = 0;
                return LM_SWER_NOBLK;
            }
            lm_wr(lm_putBlock(pEDL, cell, slot, code), b);
            return LM_SWER_LAST;
        }
        const SWEVT &ev = pDC->sw_event[i];
        lm_swer_event &o = b.event[m];
        o.triggerTime = ev.time;
        o.timeRef = 1;
        // The event type selects which member of the parameters is filled. Stored type 0 goes with
        // trans and 1 with ss, and lm_getSwerBlock must use the same pairing to read the right
        // member.
        if (ev.type == DM_SWEVT_TYP_TRANS) {
            o.eventType = 0;
            o.eventPar.trans.rate = ev.evt.trans.rate;
            o.eventPar.trans.bitmapType = ev.evt.trans.type;
            o.eventPar.trans.logIDType = ev.evt.trans.rgn;
        } else if (ev.type == DM_SWEVT_TYP_SS) {
            o.eventType = 1;
            o.eventPar.ss.rgn = ev.evt.ss.rgn;
            o.eventPar.ss.regno = ev.evt.ss.regno;
        }
    }
    lm_wr(lm_putBlock(pEDL, cell, slot, code), b);
    return 0;
}

int lm_getSwerBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    if (!setter_ok(pEDL, cell, slot, pDC)) return -1;
    const uint16_t code = pEDL[cell].blockType[slot];
    if (code < LM_BLK_SWER || code >= LM_BLK_SWER + LM_EVT_BLOCK_MAX) {
        std::fprintf(stderr, "[lm_getSwerBlock] block code 0x%04X of cell %u refused\n", code, cell);
        return -1;
    }
    const lm_swer b = lm_rd<lm_swer>(pEDL[cell].block[slot]);
    // The first event follows from the code: LM_BLK_SWER + 3 holds events 12 to 15.
    const uint32_t first = 4u * (code - LM_BLK_SWER);
    for (uint32_t m = 0; m < 4 && b.event[m].timeRef != 0; m++) {
        SWEVT &ev = pDC->sw_event[first + m];
        const lm_swer_event &o = b.event[m];
        ev.time = o.triggerTime;
        // An entry with a stored type other than 0 or 1 updates the time but leaves the event's
        // type and parameters as they were.
        if (o.eventType == 0) {
            ev.type = DM_SWEVT_TYP_TRANS;
            ev.evt.trans.rate = o.eventPar.trans.rate;
            ev.evt.trans.type = o.eventPar.trans.bitmapType;
            ev.evt.trans.rgn = o.eventPar.trans.logIDType;
        } else if (o.eventType == 1) {
            ev.type = DM_SWEVT_TYP_SS;
            ev.evt.ss.rgn = o.eventPar.ss.rgn;
            ev.evt.ss.regno = o.eventPar.ss.regno;
        }
    }
    return 0;
}

int lm_setMixerBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t firstEvent) {
    if (!setter_ok(pEDL, cell, slot, pDC)) return -1;
    const uint16_t code = static_cast<uint16_t>(LM_BLK_MIXER + firstEvent / 4);
    lm_mixer b{};
    for (uint32_t m = 0; m < 4; m++) {
        const uint32_t i = firstEvent + m;
        // The bound is tested before the type, so a start at or past the end of the table reads
        // nothing and reports no block.
        if (i >= DM_EVT_MAX || pDC->mx_event[i].type == 0) {
            if (m == 0) {
                pEDL[cell].blockType[slot] = 0;
                return LM_MIXER_NOBLK;
            }
            lm_wr(lm_putBlock(pEDL, cell, slot, code), b);
            return LM_MIXER_LAST;
        }
        const MXEVT &ev = pDC->mx_event[i];
        lm_mixer_event &o = b.event[m];
        o.triggerTime = ev.time;
        o.timeRef = 1;
        if (ev.type == DM_MXEVT_TYP_TRANS) {
            o.eventType = 0;
            o.eventPar.trans.rate = ev.evt.trans.rate;
            // The channel is stored as a signed 16-bit number and cast back to unsigned on
            // reading, so 65535 is held as -1 and comes back as 65535. The register number is
            // treated the same way.
            o.eventPar.trans.channel = static_cast<int16_t>(ev.evt.trans.ch);
        } else if (ev.type == DM_MXEVT_TYP_RCL) {
            o.eventType = 1;
            o.eventPar.rcl.regNumber = static_cast<int16_t>(ev.evt.rcl.regno);
        }
    }
    lm_wr(lm_putBlock(pEDL, cell, slot, code), b);
    return 0;
}

int lm_getMixerBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    if (!setter_ok(pEDL, cell, slot, pDC)) return -1;
    const uint16_t code = pEDL[cell].blockType[slot];
    if (code < LM_BLK_MIXER || code >= LM_BLK_MIXER + LM_EVT_BLOCK_MAX) {
        std::fprintf(stderr, "[lm_getMixerBlock] block code 0x%04X of cell %u refused\n", code, cell);
        return -1;
    }
    const lm_mixer b = lm_rd<lm_mixer>(pEDL[cell].block[slot]);
    // Undoes the division by four in lm_setMixerBlock, so LM_BLK_MIXER + 1 starts at event 4.
    const uint32_t first = 4u * (code - LM_BLK_MIXER);
    for (uint32_t m = 0; m < 4 && b.event[m].timeRef != 0; m++) {
        MXEVT &ev = pDC->mx_event[first + m];
        const lm_mixer_event &o = b.event[m];
        ev.time = o.triggerTime;
        if (o.eventType == 0) {
            ev.type = DM_MXEVT_TYP_TRANS;
            ev.evt.trans.rate = o.eventPar.trans.rate;
            ev.evt.trans.ch = static_cast<uint16_t>(o.eventPar.trans.channel);
        } else if (o.eventType == 1) {
            ev.type = DM_MXEVT_TYP_RCL;
            ev.evt.rcl.regno = static_cast<uint16_t>(o.eventPar.rcl.regNumber);
        }
    }
    return 0;
}

// ------------------------------------------------------------------- TBC

int lm_setTBCArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    return setter_ok(pEDL, cell, slot, pDC) ? set_tbc(pEDL, cell, slot, pDC->bkg.aroll, LM_BLK_TBC + LM_SRC_OFS_A) : -1;
}
int lm_setTBCBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    return setter_ok(pEDL, cell, slot, pDC) ? set_tbc(pEDL, cell, slot, pDC->bkg.broll, LM_BLK_TBC + LM_SRC_OFS_B) : -1;
}
int lm_setTBCCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t id, uint8_t n) {
    if (!setter_ok(pEDL, cell, slot, pDC) || id >= LOGID_MAX || n >= LM_CROLL_MAX) return -1;
    // C-roll codes are 16 apart, so ordinal 3 adds 48. croll_ordinal divides by the same step when
    // the block is read.
    return set_tbc(pEDL, cell, slot, pDC->bkg.croll[id], static_cast<uint16_t>(LM_BLK_TBC + LM_SRC_OFS_C + 16 * n));
}
int lm_setTBCAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    return setter_ok(pEDL, cell, slot, pDC) ? set_tbc(pEDL, cell, slot, pDC->bkg.audio, LM_BLK_TBC + LM_SRC_OFS_AUDIO)
                                            : -1;
}
int lm_getTBCArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    // The block code is not compared here, so the caller must already have picked this getter by
    // the slot's type; the record is read as a TBC block whatever the slot holds.
    if (!setter_ok(pEDL, cell, slot, pDC)) return -1;
    get_tbc(pEDL[cell].block[slot], &pDC->bkg.aroll);
    return 0;
}
int lm_getTBCBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    if (!setter_ok(pEDL, cell, slot, pDC)) return -1;
    get_tbc(pEDL[cell].block[slot], &pDC->bkg.broll);
    return 0;
}
int lm_getTBCAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    if (!setter_ok(pEDL, cell, slot, pDC)) return -1;
    get_tbc(pEDL[cell].block[slot], &pDC->bkg.audio);
    return 0;
}
int lm_getTBCCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint32_t mainCell,
                        const uint8_t *reelLog) {
    uint32_t n;
    // The order matters: the block code may be read only once the cell and slot are known to
    // exist. The ordinal is set only when both tests pass.
    if (!setter_ok(pEDL, cell, slot, pDC) || croll_ordinal(pEDL[cell].blockType[slot], LM_BLK_TBC, &n, __func__) != 0)
        return -1;
    DC_SRC *s = nullptr;
    // The block itself does not name its reel, so mainCell must be the edit whose C-roll block has
    // the same ordinal.
    const int r = croll_source(pEDL, mainCell, reelLog, pDC, n, &s);
    if (r != 0) return r;
    get_tbc(pEDL[cell].block[slot], s);
    return 0;
}

// ------------------------------------------------ switcher video process

int lm_setSWVPArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    return setter_ok(pEDL, cell, slot, pDC) ? set_swvp(pEDL, cell, slot, pDC->bkg.aroll, LM_BLK_SWVP + LM_SRC_OFS_A)
                                            : -1;
}
int lm_setSWVPBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    return setter_ok(pEDL, cell, slot, pDC) ? set_swvp(pEDL, cell, slot, pDC->bkg.broll, LM_BLK_SWVP + LM_SRC_OFS_B)
                                            : -1;
}
int lm_setSWVPCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t id, uint8_t n) {
    if (!setter_ok(pEDL, cell, slot, pDC) || id >= LOGID_MAX || n >= LM_CROLL_MAX) return -1;
    // Uses the same per-source offsets as the TBC codes on a different base, which lets
    // croll_ordinal serve both kinds.
    return set_swvp(pEDL, cell, slot, pDC->bkg.croll[id], static_cast<uint16_t>(LM_BLK_SWVP + LM_SRC_OFS_C + 16 * n));
}
int lm_setSWVPAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    return setter_ok(pEDL, cell, slot, pDC)
               ? set_swvp(pEDL, cell, slot, pDC->bkg.audio, LM_BLK_SWVP + LM_SRC_OFS_AUDIO)
               : -1;
}
int lm_getSWVPArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    // As with the TBC getters, the slot's type is not tested, so choosing the right getter is up
    // to the caller.
    if (!setter_ok(pEDL, cell, slot, pDC)) return -1;
    get_swvp(pEDL[cell].block[slot], &pDC->bkg.aroll);
    return 0;
}
int lm_getSWVPBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    if (!setter_ok(pEDL, cell, slot, pDC)) return -1;
    get_swvp(pEDL[cell].block[slot], &pDC->bkg.broll);
    return 0;
}
int lm_getSWVPAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    if (!setter_ok(pEDL, cell, slot, pDC)) return -1;
    get_swvp(pEDL[cell].block[slot], &pDC->bkg.audio);
    return 0;
}
int lm_getSWVPCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint32_t mainCell,
                         const uint8_t *reelLog) {
    uint32_t n;
    if (!setter_ok(pEDL, cell, slot, pDC) ||
        croll_ordinal(pEDL[cell].blockType[slot], LM_BLK_SWVP, &n, __func__) != 0)
        return -1;
    DC_SRC *s = nullptr;
    const int r = croll_source(pEDL, mainCell, reelLog, pDC, n, &s);
    if (r != 0) return r;
    get_swvp(pEDL[cell].block[slot], s);
    return 0;
}
