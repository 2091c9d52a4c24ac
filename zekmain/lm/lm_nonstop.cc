// Non-stop check: how many consecutive edits from a start edit the recorder
// can record in one pass, and what the plan of that run needs per source and
// per edit. The list is only read.
#include <cstdio>
#include <cstring>

#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/lm/lm_int.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/lm/lm_nonstop_int.h"

namespace {

// Bound of the id-indexed arrays and of the scan in reel_id, so a reel table must have at least
// this many entries. An entry may be null.
constexpr int kIds = static_cast<int>(LOGID_MAX);
// The table checks use these ids as ranges, so the AUX ids must stay consecutive, and so must the
// ids from FM1 through BLACK.
constexpr int kAux1 = LOGID_AUX1, kAux8 = LOGID_AUX8, kFm1 = LOGID_FM1, kFm8 = LOGID_FM8, kBlack = LOGID_BLACK;
constexpr uint8_t kMarked = 15;  // byte 1 of an empty device file: used without a file name
// One A roll, one B roll, the C rolls and one audio block. read_edit adds without a bounds check
// and relies on this size, so a further kind of source must enlarge it.
constexpr uint32_t kSources = 2 + LM_CROLL_MAX + 1;

// One source block of an edit with what the check needs of it.
struct NsSrc {
    uint16_t code;
    const char *reel;       // 8-byte field
    const char *file;       // its file-name block, or null
    TCPOS in;               // source in point
    int32_t recIn;          // recorder in point of the source
    int8_t speedFlag;
    uint8_t fieldType;
    uint16_t tmpSwer, tmpMixer;  // stored + 1, 0 = none
    FMFILEDATA fm;
};

// Basis and B roll are copies, but reel and file of the sources still point into the list. A
// record is therefore usable only while the list stays unchanged and until the next read_edit into
// it.
struct NsEdit {
    lm_basis basis;
    uint32_t n;
    NsSrc src[kSources];
    bool hasB, hasAudio;
    lm_broll b;     // the B roll when hasB
    int32_t aOut;   // the A roll's recorder out point
};

// Splits the stored attribute into the low 15 bits and the top bit. The duration counts only with
// attribute bit 0x4; otherwise -1 replaces it, so an unused stored value cannot make two equal
// clips differ. Example: 0x8004 gives attr 4, board 1 and the stored duration, while 0x0001 gives
// attr 1, board 0 and duration -1.
FMFILEDATA fm_of(const lm_src_tail &t) {
    FMFILEDATA f{};
    f.attr = static_cast<uint16_t>(t.fm_clip_attribute & 0x7FFF);
    f.board = static_cast<uint8_t>(t.fm_clip_attribute >> 15);
    f.dur = (f.attr & 0x4) != 0 ? t.fm_clip_duration : -1;
    return f;
}

bool fm_eq(const FMFILEDATA &a, const FMFILEDATA &b) { return a.attr == b.attr && a.board == b.board && a.dur == b.dur; }

// Reads the basis and the sources of an edit: -1 for a bad cell, a broken
// chain, or an edit without basis block or A roll.
int read_edit(lm_edit_data *pEDL, uint32_t cell, NsEdit *e) {
    // Static, so every call overwrites the directory of the call before. Calls must not overlap.
    static lm_blk_pointers dir;
    if (!lm_cellOk(pEDL, cell) || lm_getBlkPointers(pEDL, cell, &dir) != 0) return -1;
    const uint8_t *bp = lm_blkAt(pEDL, dir.basisBlock);
    const uint8_t *ap = lm_blkAt(pEDL, dir.arollBlock);
    if (bp == nullptr || ap == nullptr) return -1;
    e->basis = lm_rd<lm_basis>(bp);
    e->n = 0;
    e->hasB = false;
    e->hasAudio = false;
    // Appends one source block. The basis must have been read before, because sources without a
    // recorder in point of their own take over the in point of the edit.
    auto add = [&](uint16_t code, const uint8_t *p, const lm_blk_pointer &fileEntry) {
        NsSrc &s = e->src[e->n++];
        s.code = code;
        // The part common to all source blocks starts at byte 32 with the reel name, hence the
        // same address for the reel and the tail.
        s.reel = reinterpret_cast<const char *>(p + 32);
        s.file = reinterpret_cast<const char *>(lm_blkAt(pEDL, fileEntry));
        const lm_src_tail t = lm_rd<lm_src_tail>(p + 32);
        s.tmpSwer = t.temporaryCrossSwer;
        s.tmpMixer = t.temporaryCrossMixer;
        s.fm = fm_of(t);
        s.in = TCPOS{};
        if (code == LM_BLK_AROLL || code == LM_BLK_BROLL) {
            const lm_aroll r = lm_rd<lm_aroll>(p);  // the B roll has the same layout
            s.in.tcfield = r.arollTimeInpoint;
            s.in.tctype = r.arollTcType;
            s.recIn = r.recorderTimeInpoint;
            s.speedFlag = r.arollSpeedFlag;
            s.fieldType = r.fieldType;
        } else {
            const lm_croll r = lm_rd<lm_croll>(p);  // the audio block has the same layout
            s.in.tcfield = r.crollTimeInpoint;
            s.in.tctype = r.crollTcType;
            s.recIn = e->basis.inpoint;
            s.speedFlag = r.crollSpeedFlag;
            s.fieldType = r.fieldType;
        }
    };
    // The A roll has to be added first: accept_edit takes src[0] as the A roll when it works out
    // its duration.
    add(LM_BLK_AROLL, ap, dir.filenameArollBlock);
    e->aOut = lm_rd<lm_aroll>(ap).recorderTimeOutpoint;
    if (const uint8_t *p = lm_blkAt(pEDL, dir.brollBlock)) {
        add(LM_BLK_BROLL, p, dir.filenameBrollBlock);
        e->hasB = true;
        e->b = lm_rd<lm_broll>(p);
    }
    // An empty C roll slot is skipped and does not end the loop. The code keeps the slot number,
    // even though the sources move together in src.
    for (uint32_t k = 0; k < LM_CROLL_MAX; k++)
        if (const uint8_t *p = lm_blkAt(pEDL, dir.crollBlock[k]))
            add(static_cast<uint16_t>(LM_BLK_CROLL + k), p, dir.filenameCrollBlock[k]);
    if (const uint8_t *p = lm_blkAt(pEDL, dir.audioBlock)) {
        add(LM_BLK_AUDIO, p, dir.filenameAudioBlock);
        e->hasAudio = true;
    }
    return 0;
}

// The edits are read into module records: two edits of about 3 KB each.
NsEdit g_k, g_n, g_same;

// The comparison stops at a zero byte or after LM_REEL_LEN characters, so a name that fills its
// field needs no terminator. With duplicate names the lowest id wins.
int reel_id(const uint8_t *const *table, const char *reel) {
    for (int i = 0; i < kIds; i++)
        if (table[i] != nullptr && std::strncmp(reinterpret_cast<const char *>(table[i]), reel, LM_REEL_LEN) == 0)
            return i;
    return -1;
}

TCPOS pos(int32_t f, uint8_t t) {
    TCPOS p{};
    p.tcfield = f;
    p.tctype = t;
    return p;
}

// Duration b - a of one timecode type; -1 when the arithmetic fails.
int sub(TCDUR *out, int32_t b, int32_t a, uint8_t type) {
    const TCPOS pb = pos(b, type), pa = pos(a, type);
    return TcSubPosPos(out, &pb, &pa) < 0 ? -1 : 0;
}

// Lines are read up to the first one missing; a note after a gap is not seen. The words must stand
// at the very start of a line and in capitals.
bool note_stops(lm_edit_data *pEDL, uint32_t cell) {
    for (uint16_t line = 0; line < LM_NOTE_MAX; line++) {
        const uint8_t *p = lm_GetBlockInEdit(pEDL, &pEDL[cell], static_cast<uint16_t>(LM_BLK_NOTE + line));
        if (p == nullptr) break;
        const char *text = reinterpret_cast<const char *>(p + offsetof(lm_note, noteStrings));
        if (std::memcmp(text, "PAUSE", 5) == 0 || std::memcmp(text, "==US", 4) == 0) return true;
    }
    return false;
}

// The tests that concern the next edit alone, from the split block on.
int single_tests(lm_edit_data *pEDL, const NS_REC_SRC *src, uint32_t cell, const NsEdit &e) {
    // The first test that hits decides the code reported, so the order matters when an edit has
    // several obstacles.
    if (lm_GetBlockInEdit(pEDL, &pEDL[cell], LM_BLK_SPLIT) != nullptr) return LM_NS_SPLIT;
    if (lm_GetBlockInEdit(pEDL, &pEDL[cell], LM_BLK_MULTI_IN) != nullptr) return LM_NS_MULTI_IN;
    if (lm_GetBlockInEdit(pEDL, &pEDL[cell], LM_BLK_MULTI_OUT) != nullptr) return LM_NS_MULTI_OUT;
    if (lm_haveEventData(pEDL, cell, 1) != 0) return LM_NS_EVENT;
    if (e.basis.editMode & 0x1) return LM_NS_FIRST_EDIT;
    // Option bit 0x2 selects one of two rules. When clear, any source on an AUX or FM reel stops
    // the run; when set, those reels pass but effect types 6 and 7 are refused.
    if ((src->option & 0x2) == 0) {
        for (uint32_t i = 0; i < e.n; i++)
            if (lm_isInNameTableForCB1(src->pReel, e.src[i].reel) == 1) return LM_NS_AUX_FM;
    } else if (e.basis.effectType == 6 || e.basis.effectType == 7) {
        return LM_NS_MAN_KEY;
    }
    if (e.basis.bitArray & LM_BIT_RECORDED) return LM_NS_RECORDED;
    // This call reads the cell again into g_same, so the edit passed in as e must live in another
    // record.
    if (lm_is1STOfEditField(pEDL, cell) == 0) return LM_NS_FIELD;
    if (e.basis.effectType == 3 && e.basis.wipePatternNumber > 999) return LM_NS_WIPE;
    if (note_stops(pEDL, cell)) return LM_NS_NOTE;
    return 0;
}

// Registers a source of the run; its id, or -1.
int src_id(const NS_REC_SRC *src, NS_REC_INF *inf, const NsSrc &s) {
    // The list field may be full and followed by other data, so the name is copied up to its end
    // and padded with zeros.
    char reel[8] = {};
    std::memcpy(reel, s.reel, strnlen(s.reel, LM_REEL_LEN));
    const int id = lm_getIdFrNameTable(src->pReel, reel, inf, s.file, &s.fm);
    return id >= 0 && id < kIds ? id : -1;
}

// Crosspoints, durations and transition of an accepted edit; first = the
// start edit of the run (whose sources are registered unconditionally).
int accept_edit(const NS_REC_SRC *src, NS_REC_INF *inf, const NsEdit &e, uint32_t k, int32_t runIn, bool first) {
    NS_REC_EDT_INF &x = inf->inf[k];
    // Bits gathered below: 0x01 wipe direction, 0x04 and 0x08 a mixer crosspoint present in
    // mxxpt[0] and mxxpt[1], 0x10 audio comes from an audio block.
    x.edtinf = 0;
    const NsSrc *audio = nullptr;
    int audioId = -1;
    for (uint32_t i = 0; i < e.n; i++) {
        const NsSrc &s = e.src[i];
        const int id = src_id(src, inf, s);
        if (id < 0) return -1;
        // A tctype of 0 means that the id has no position yet. The first use in the run fixes in
        // point and offset; later edits leave them alone, since lm_isSameTerm measures every
        // further use against that first one.
        if (first || inf->inpos[id].tctype == 0) {
            inf->inpos[id] = s.in;
            if (s.code == LM_BLK_AROLL || s.code == LM_BLK_BROLL) {
                TCDUR d{};
                if (sub(&d, s.recIn, runIn, e.basis.tcType) != 0) return -1;
                inf->offset[id] = d.tcfield;
            } else if (first) {
                // In the start edit these sources begin at the edit's in point, which is the
                // origin of the run, so the distance is zero.
                inf->offset[id] = 0;
            } else {
                TCDUR d{};
                if (sub(&d, e.basis.inpoint, runIn, e.basis.tcType) != 0) return -1;
                inf->offset[id] = d.tcfield;
            }
        }
        if (s.code == LM_BLK_AROLL) {
            // A temporary crosspoint overrides the table. It is stored plus one: 5 selects
            // crosspoint 4, and 0 falls back to the entry of the id.
            x.swxpt[0] = static_cast<uint8_t>(s.tmpSwer != 0 ? s.tmpSwer - 1 : src->swxpt[id]);
            // With an audio block the mixer crosspoints are left to the audio branch after the
            // loop. A table entry of 0xFFFF means no crosspoint, so the presence bit stays clear
            // unless a temporary one is given.
            if (!e.hasAudio) {
                x.mxxpt[0] = static_cast<uint8_t>(s.tmpMixer != 0 ? s.tmpMixer - 1 : src->mxxpt[id]);
                if (src->mxxpt[id] != 0xFFFF || s.tmpMixer != 0) x.edtinf |= 0x04;
            }
        } else if (s.code == LM_BLK_BROLL) {
            x.swxpt[1] = static_cast<uint8_t>(s.tmpSwer != 0 ? s.tmpSwer - 1 : src->swxpt[id]);
            if (!e.hasAudio) {
                x.mxxpt[1] = static_cast<uint8_t>(s.tmpMixer != 0 ? s.tmpMixer - 1 : src->mxxpt[id]);
                if (src->mxxpt[id] != 0xFFFF || s.tmpMixer != 0) x.edtinf |= 0x08;
            }
        } else if (s.code == LM_BLK_AUDIO) {
            audio = &s;
            audioId = id;
        }
    }
    // The audio block replaces the sound of both rolls: its crosspoint goes into the first place
    // and the second is set to 0xFF, without a presence bit.
    if (audio != nullptr) {
        x.mxxpt[0] = static_cast<uint8_t>(audio->tmpMixer != 0 ? audio->tmpMixer - 1 : src->mxxpt[audioId]);
        x.edtinf |= 0x10;
        if (src->mxxpt[audioId] != 0xFFFF || audio->tmpMixer != 0) x.edtinf |= 0x04;
        x.mxxpt[1] = 0xFF;
        x.edtinf &= static_cast<uint8_t>(~0x08);
    }
    TCDUR d{};
    if (sub(&d, e.basis.outpoint, e.basis.inpoint, e.basis.tcType) != 0) return -1;
    x.rdur = d.tcfield;
    // The A roll (always the first source) and its recorder duration.
    if (sub(&d, e.aOut, e.src[0].recIn, e.basis.tcType) != 0) return -1;
    x.adur = d.tcfield;
    x.rate = static_cast<uint16_t>(e.basis.transitionRate & 0xFFFF);
    x.ptrn = e.basis.wipePatternNumber;
    x.edtinf |= static_cast<uint8_t>(e.basis.wipeDirection & 1);
    x.efftype = e.basis.effectType;
    return 0;
}

}  // namespace

// ------------------------------------------------------------ the tables

int lm_getIdFrNameTable(const uint8_t *const *pReelTable, const char *reelName, NS_REC_INF *pRecInfo,
                        const char *p_fileName, const FMFILEDATA *p_fmfile) {
    // An id stands for one device file throughout a run. The first caller claims it; later callers
    // must bring the same file name and the same FM data, or get -1. An entry is free when its
    // first byte is zero and the second is not kMarked, which is the state left by
    // lm_initNonStopCheck.
    if (pReelTable == nullptr || reelName == nullptr || pRecInfo == nullptr || p_fmfile == nullptr) return -1;
    const int id = reel_id(pReelTable, reelName);
    if (id < 0) return -1;
    char *dev = pRecInfo->devfile[id];
    FMFILEDATA &fm = pRecInfo->fmfile[id];
    const bool named = dev[0] != '\0';
    const bool marked = !named && static_cast<uint8_t>(dev[1]) == kMarked;
    if (p_fileName != nullptr) {
        if (marked) return -1;
        if (!named) {
            // The rest of the field is cleared because later calls compare all LM_FILENAME_LEN
            // bytes, padding included.
            std::memset(dev, 0, LM_FILENAME_LEN);
            std::memcpy(dev, p_fileName, strnlen(p_fileName, LM_FILENAME_LEN));
            fm = *p_fmfile;
            return id;
        }
        char name[LM_FILENAME_LEN] = {};
        std::memcpy(name, p_fileName, strnlen(p_fileName, LM_FILENAME_LEN));
        return std::memcmp(dev, name, LM_FILENAME_LEN) == 0 && fm_eq(fm, *p_fmfile) ? id : -1;
    }
    // The id already belongs to a named file, so use without a name is a conflict, just as the
    // reverse case is above.
    if (named) return -1;
    if (!marked) {
        fm = *p_fmfile;
    } else if (!fm_eq(fm, *p_fmfile)) {
        return -1;
    }
    // The first byte stays zero, so the entry still reads as unnamed, and marking it a second time
    // changes nothing.
    dev[1] = static_cast<char>(kMarked);
    return id;
}

int lm_isInNameTableForCB1(const uint8_t *const *pReelTable, const char *reelName) {
    if (pReelTable == nullptr || reelName == nullptr) return 0;
    const int id = reel_id(pReelTable, reelName);
    return (id >= kAux1 && id <= kAux8) || (id >= kFm1 && id <= kFm8) ? 1 : 0;
}

// Unlike lm_isInNameTableForCB1 this range runs on to BLACK. lm_isSameTerm uses it to exempt such
// sources from the step check.
int lm_isInNameTable(const uint8_t *const *pReelTable, const char *reelName) {
    if (pReelTable == nullptr || reelName == nullptr) return 0;
    const int id = reel_id(pReelTable, reelName);
    return (id >= kAux1 && id <= kAux8) || (id >= kFm1 && id <= kBlack) ? 1 : 0;
}

// --------------------------------------------------------- edit checks

int lm_haveSpeedSetup(lm_edit_data *pEDL, uint32_t nodeOffset) {
    if (pEDL == nullptr) return LM_BAD_ARGUMENT;
    // Reads into g_same, as the other two edit checks do, so that g_k and g_n of a caller survive
    // the call.
    NsEdit &e = g_same;
    if (read_edit(pEDL, nodeOffset, &e) != 0) return -1;
    for (uint32_t i = 0; i < e.n; i++)
        if (e.src[i].speedFlag != 0) return LM_NS_SPEED;
    return 0;
}

// Gives 1 only when the low two field bits are clear in the basis and in every source. An
// unreadable edit also gives 0, which single_tests reports as LM_NS_FIELD.
int lm_is1STOfEditField(lm_edit_data *pEDL, uint32_t nodeOffset) {
    if (pEDL == nullptr) return 0;
    NsEdit &e = g_same;
    if (read_edit(pEDL, nodeOffset, &e) != 0) return 0;
    if (e.basis.fieldType & 0x3) return 0;
    for (uint32_t i = 0; i < e.n; i++)
        if (e.src[i].fieldType & 0x3) return 0;
    return 1;
}

// Tests whether each source runs on in step with its first use: the recorder distance must equal
// the source distance. Example in plain frames: run in point 1000, offset 100, first source in
// point 5000. If the next edit uses the source at recorder 1250, the distance is 1250 - 1100 =
// 150, so its in point must be 5150; 5160 returns LM_NS_OUT_OF_STEP.
int lm_isSameTerm(lm_edit_data *pEDL, const NS_REC_SRC *pRecSrc, NS_REC_INF *pRecInfo, uint32_t nodeOffset) {
    if (pEDL == nullptr || pRecSrc == nullptr || pRecInfo == nullptr) return LM_BAD_ARGUMENT;
    NsEdit &e = g_same;
    if (read_edit(pEDL, nodeOffset, &e) != 0) return -1;
    const uint8_t *sp = lm_cellOk(pEDL, pRecInfo->startpos)
                            ? lm_GetBlockInEdit(pEDL, &pEDL[pRecInfo->startpos], LM_BLK_BASIS)
                            : nullptr;
    const int32_t runIn = sp != nullptr ? lm_rd<lm_basis>(sp).inpoint : -1;
    for (uint32_t i = 0; i < e.n; i++) {
        const NsSrc &s = e.src[i];
        // The lookup also registers the source in pRecInfo, so this check writes to the plan. The
        // repeated lookup in accept_edit then finds the matching entry and returns the same id.
        const int id = src_id(pRecSrc, pRecInfo, s);
        if (id < 0) return LM_NS_NO_ID;
        char reel[8] = {};
        std::memcpy(reel, s.reel, strnlen(s.reel, LM_REEL_LEN));
        // A source not yet positioned has nothing to be compared with; accept_edit gives it its
        // position once the edit is taken.
        if (lm_isInNameTable(pRecSrc->pReel, reel) != 0 || pRecInfo->inpos[id].tctype == 0) continue;
        TCDUR rDur{}, pDur{};
        if (sub(&rDur, s.recIn, pRecInfo->offset[id] + runIn, e.basis.tcType) != 0) return -1;
        if (TcSubPosPos(&pDur, &s.in, &pRecInfo->inpos[id]) < 0) return -1;
        if (rDur.tcfield != pDur.tcfield) return LM_NS_OUT_OF_STEP;
    }
    return 0;
}

int lm_chkNonStopCondition(lm_edit_data *pEDL, const NS_REC_SRC *pRecSrc, NS_REC_INF *pRecInfo,
                           uint32_t curOffset, uint32_t nextOffset) {
    // Returns 0 when the next edit can follow, an LM_NS code for the obstacle, or -1 when
    // something cannot be read or calculated. The sources of the current edit should already be
    // registered by accept_edit, otherwise lm_isSameTerm skips them.
    if (pEDL == nullptr || pRecSrc == nullptr || pRecInfo == nullptr) return LM_BAD_ARGUMENT;
    if (curOffset == nextOffset || read_edit(pEDL, curOffset, &g_k) != 0 || read_edit(pEDL, nextOffset, &g_n) != 0)
        return -1;
    const NsEdit &k = g_k;
    const NsEdit &n = g_n;

    const uint8_t *kf = lm_GetBlockInEdit(pEDL, &pEDL[curOffset], LM_BLK_FILENAME_BASIS);
    const uint8_t *nf = lm_GetBlockInEdit(pEDL, &pEDL[nextOffset], LM_BLK_FILENAME_BASIS);
    // Either both edits name a recorder file or neither does. That test comes before the name
    // comparison and guarantees that nf is not null there.
    if (std::strncmp(k.basis.reelName, n.basis.reelName, LM_REEL_LEN) != 0 || (kf == nullptr) != (nf == nullptr) ||
        (kf != nullptr &&
         std::strncmp(reinterpret_cast<const char *>(kf), reinterpret_cast<const char *>(nf), LM_FILENAME_LEN) != 0))
        return LM_NS_RECORDER;

    const TCPOS kOut = pos(k.basis.outpoint, k.basis.tcType), nIn = pos(n.basis.inpoint, n.basis.tcType);
    // The edits must join without gap or overlap: out point and in point have to compare as 3 in
    // both directions.
    if (lm_TcCmpPosPos(&kOut, &nIn) != 3 || lm_TcCmpPosPos(&nIn, &kOut) != 3) return LM_NS_GAP;

    int r = lm_isSameTerm(pEDL, pRecSrc, pRecInfo, nextOffset);
    if (r != 0) return r;
    r = lm_haveSpeedSetup(pEDL, nextOffset);
    if (r != 0) return r;
    if ((k.basis.bitArray & 0x1A) != (n.basis.bitArray & 0x1A)) return LM_NS_BITS;
    if (k.basis.editMode != n.basis.editMode) return LM_NS_MODE;
    r = single_tests(pEDL, pRecSrc, nextOffset, n);
    if (r != 0) return r;

    // A transition needs enough material in the edit before it. After effect type 1 the whole edit
    // is measured against 20; after another transition its B roll is measured against 20 plus that
    // transition's rate, so a rate of 25 demands 45. Other predecessors are not measured.
    if (n.basis.effectType >= 2 && n.basis.effectType <= 5) {
        TCDUR d{};
        int32_t limit = 20;
        bool check = false;
        if (k.basis.effectType == 1) {
            if (sub(&d, k.basis.outpoint, k.basis.inpoint, k.basis.tcType) != 0) return -1;
            check = true;
        } else if (k.basis.effectType >= 2 && k.basis.effectType <= 5 && k.hasB) {
            if (sub(&d, k.b.recorderTimeOutpoint, k.b.recorderTimeInpoint, k.basis.tcType) != 0) return -1;
            limit += k.basis.transitionRate;
            check = true;
        }
        if (check) {
            // Durations are wrapped as positions so that the position compare can be used; its
            // result 4 is treated as too short.
            const TCPOS have = pos(d.tcfield, k.basis.tcType), need = pos(limit, k.basis.tcType);
            if (lm_TcCmpPosPos(&have, &need) == 4) return LM_NS_SHORT;
        }
    }
    return 0;
}

// ------------------------------------------------------------- the job

int lm_initNonStopCheck(lm_edit_data *pEDL, const NS_REC_SRC *pRecSrc, NS_REC_INF *pRecInfo, uint16_t startNum,
                        uint16_t endNum) {
    if (pEDL == nullptr || pRecSrc == nullptr || pRecInfo == nullptr) {
        std::fprintf(stderr, "[lm_initNonStopCheck] bad argument\n");
        return LM_BAD_ARGUMENT;
    }
    const lm_list_info *h = lm_info(pEDL);
    uint32_t start = h->listHead;
    int32_t p = 0;
    if (h->listLen == 0 || lm_searchByEditNo(pEDL, startNum, &start, &p) != 0) {
        std::fprintf(stderr, "[lm_initNonStopCheck] start edit %u not found\n", startNum);
        return LM_FIRST_EDIT_NOT_FOUND;
    }
    // The search for the end begins at the start edit with a count of 0. An end found three edits
    // further on gives pe = 3 and a total of 4, both ends included.
    uint32_t end = start;
    int32_t pe = 0;
    if (lm_searchByEditNo(pEDL, endNum, &end, &pe) != 0) {
        std::fprintf(stderr, "[lm_initNonStopCheck] end edit %u not found\n", endNum);
        return LM_LAST_EDIT_NOT_FOUND;
    }
    // Happens after both searches, so a failed lookup leaves the previous plan untouched. Clearing
    // also frees all device file entries and sets cnt to 0, which makes the next step begin with
    // the start edit.
    std::memset(pRecInfo, 0, sizeof(*pRecInfo));
    pRecInfo->startpos = start;
    pRecInfo->curEditOffset = start;
    pRecInfo->totalCount = static_cast<uint32_t>(pe) + 1;
    for (int i = 0; i < kIds; i++) {
        pRecInfo->offset[i] = -1;
        pRecInfo->inpos[i].tcfield = -1;
        pRecInfo->inpos[i].tctype = 0;
    }
    // Zero could be taken for a real duration, so slots not yet filled carry -1.
    for (NS_REC_EDT_INF &x : pRecInfo->inf) {
        x.rdur = -1;
        x.adur = -1;
    }
    return 0;
}

int lm_stepNonStopCheck(lm_edit_data *pEDL, const NS_REC_SRC *pRecSrc, NS_REC_INF *pRecInfo) {
    // Call repeatedly while the result is positive. 0 means the run is finished, either complete
    // or ended by an edit that cannot follow, with its length in cnt; negative means failure.
    // Example with 25 edits: the first call returns 11 (start edit plus ten), the second 21, the
    // third 0.
    if (pEDL == nullptr || pRecSrc == nullptr || pRecInfo == nullptr) return LM_BAD_ARGUMENT;
    NS_REC_INF *inf = pRecInfo;
    if (inf->cnt >= inf->totalCount) return 0;
    const uint8_t *sp =
        lm_cellOk(pEDL, inf->startpos) ? lm_GetBlockInEdit(pEDL, &pEDL[inf->startpos], LM_BLK_BASIS) : nullptr;
    if (sp == nullptr) {
        // Every offset of the run is measured from the start edit's in point:
        // without it nothing of the run can be judged.
        std::fprintf(stderr, "[lm_stepNonStopCheck] start edit at cell %u unreadable\n", inf->startpos);
        return -1;
    }
    const int32_t runIn = lm_rd<lm_basis>(sp).inpoint;

    if (inf->cnt == 0) {
        // A single edit is no run, so equal start and end numbers end here.
        if (inf->totalCount < 2) return -1;
        NsEdit &e = g_n;
        if (read_edit(pEDL, inf->startpos, &e) != 0) return -1;
        // The start edit has no predecessor in the run, so only the tests that look at one edit
        // apply.
        int r = lm_haveSpeedSetup(pEDL, inf->startpos);
        if (r == 0) r = single_tests(pEDL, pRecSrc, inf->startpos, e);
        if (r != 0) {
            std::fprintf(stderr, "[lm_stepNonStopCheck] start edit refused (%d)\n", r);
            return -1;
        }
        const uint32_t m = e.basis.editMode;
        // Unpacks the edit mode once for the run, since later edits must have the same mode. Bit 2
        // is v_map and the 16 bits from bit 3 on are a_map. Example: 0x1E gives type 2, v_map 1
        // and a_map 3.
        inf->edtmd.type = (m & 1u) ? 3 : (m & 2u) ? 2 : 1;
        inf->edtmd.v_map = (m >> 2) & 1u;
        inf->edtmd.a_map = (m & 0x7FFF8u) >> 3;
        if (accept_edit(pRecSrc, inf, e, 0, runIn, true) != 0) {
            inf->cnt = 0;
            return -1;
        }
        inf->cnt = 1;
    }
    for (int accepted = 0; accepted < 10; accepted++) {
        const uint32_t k = inf->curEditOffset;
        const uint32_t n = lm_cellOk(pEDL, k) ? pEDL[k].nextEDIT : 0;
        const int r = lm_chkNonStopCondition(pEDL, pRecSrc, inf, k, n);
        if (r != 0) {
            // An obstacle after at least two accepted edits just ends the run there. With the
            // start edit alone there is no run, and cnt returns to 0.
            if (inf->cnt > 1) return 0;
            inf->cnt = 0;
            return -1;
        }
        // The count is checked before accept_edit, because it is the index of the slot to be
        // written.
        if (read_edit(pEDL, n, &g_n) != 0 || inf->cnt >= 9999 ||
            accept_edit(pRecSrc, inf, g_n, inf->cnt, runIn, false) != 0)
            return -1;
        // Position and count advance only after the edit is fully accepted, so the next call
        // resumes from the last accepted edit.
        inf->curEditOffset = n;
        inf->cnt++;
        if (inf->cnt >= inf->totalCount) return 0;
    }
    return inf->cnt;
}
