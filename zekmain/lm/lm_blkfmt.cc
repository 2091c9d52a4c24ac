// Block formats of the edit itself and its sources: basis, splits, A, B and
// C rolls, audio and file names. Setters fill a block from a checked edit,
// getters put it back into a checked edit during a recall.
#include <cstdio>

#include "zekmain/lm/lm_int.h"

namespace {

// The two maps differ only in bit 3, which get_times adds when the block carries a speed flag.
constexpr uint32_t kSetMapPoints = 0x40003;  // in and out entered, duration derived
constexpr uint32_t kSetMapSpeed = 0x4000B;   // the same with a speed

// Bit 0 is the in point's field and bit 1 the out point's, so an in type of 0 with an out type of
// 1 packs to 2. get_times and lm_getBasisBlock unpack it the same way.
uint8_t field_type(const DC_TIME &t) {
    return static_cast<uint8_t>((t.in_type & 1u) | ((t.out_type & 1u) << 1));
}

// 0 means no speed was entered, 1 a speed with dmctype 0, and 2 a speed with another dmctype. On
// recall, 2 gives dmctype 1 and the others 0.
int8_t speed_flag(const DC_TIME &t) {
    if ((t.set_map & DC_SET_DMC) == 0) return 0;
    return t.dmctype == 0 ? 1 : 2;
}

// Accepts 1 and 2, each with or without the top bit. The setters store 0 for other values.
bool ms_valid(uint8_t ms) { return ms == 1 || ms == 2 || ms == 0x81 || ms == 0x82; }

// Fills the part that A, B, C and audio blocks have in common; get_tail is its counterpart and has
// to change along with it.
void fill_tail(lm_src_tail *t, const DC_SRC &s) {
    lm_putReel(t->reelName, s.reel);
    t->sourceType = lm_getSourceType(s.id);
    t->link = 0;
    t->effectRegNum = s.regno;
    // Kept one higher in 16 bits, so 0xFFFF is stored as 0 and 4 as 5. get_tail takes the one off
    // again, which turns a 0 back into 0xFFFF.
    t->temporaryCrossSwer = static_cast<uint16_t>(s.tmpxpt.swer + 1);
    t->temporaryCrossMixer = static_cast<uint16_t>(s.tmpxpt.mixer + 1);
    // Set only for a source that is valid and not enabled. An enabled one therefore comes back
    // from a recall as not valid.
    t->swvpMap = ((s.swvp.valid & 1u) != 0 && s.swvp.enbl == 0) ? 1 : 0;
    // Bit 15 of the attribute carries the board, so a recall gives back only the lower 15 bits as
    // the attribute.
    t->fm_clip_attribute = static_cast<uint16_t>(s.fmfile.attr | (s.fmfile.board == 1 ? 0x8000u : 0u));
    // The duration means something only with attribute bit 2; otherwise 0 is stored, and get_tail
    // gives back -1.
    t->fm_clip_duration = (s.fmfile.attr & 4u) != 0 ? s.fmfile.dur : 0;
}

// The source's own fields of a C-roll or audio block (offsets 0 .. 15).
template <typename B>
void fill_src(B *b, const DC_SRC &s) {
    b->fieldType = field_type(s.time);
    b->masterSub = ms_valid(s.ms) ? s.ms : 0;
    fill_tail(&b->t, s);
}

// A position plus a duration in the recorder's type, normalised.
int add_rec(int32_t *out, int32_t pos, int32_t dur, uint8_t type) {
    // The output is written only when the addition succeeds.
    TCPOS p, r;
    TCDUR d;
    TcSetPosData(&p, pos, type);
    TcSetDurData(&d, dur, type);
    if (TcAddPosDur(&r, &p, &d) != 0) return -1;
    *out = r.tcfield;
    return 0;
}

// b - a as a normalised duration of the given type.
int sub_dur(int32_t *out, int32_t b, int32_t a, uint8_t type) {
    // Note the order of the arguments: the later point comes first.
    TCPOS pb, pa;
    TCDUR d;
    TcSetPosData(&pb, b, type);
    TcSetPosData(&pa, a, type);
    if (TcSubPosPos(&d, &pb, &pa) < 0) return -1;
    *out = d.tcfield;
    return 0;
}

void get_reel(char dst[8], const char *src) {
    // Clearing the field first leaves no characters of a longer, earlier name behind the new one.
    std::memset(dst, 0, 8);
    std::memcpy(dst, src, strnlen(src, LM_REEL_LEN));
}

// Fields shared by every recalled source: everything of the tail.
void get_tail(DC_SRC *s, const lm_src_tail &t) {
    get_reel(s->reel, t.reelName);
    s->tmpxpt.swer = static_cast<uint16_t>(t.temporaryCrossSwer - 1);
    s->tmpxpt.mixer = static_cast<uint16_t>(t.temporaryCrossMixer - 1);
    s->swvp.enbl = 0;
    s->swvp.valid = static_cast<uint8_t>(t.swvpMap & 1u);
    s->regno = t.effectRegNum;
    s->fmfile.attr = static_cast<uint16_t>(t.fm_clip_attribute & 0x7FFFu);
    s->fmfile.board = static_cast<uint8_t>(t.fm_clip_attribute >> 15);
    s->fmfile.dur = (t.fm_clip_attribute & 4u) != 0 ? t.fm_clip_duration : -1;
}

// Fills the times except the duration, which each caller must set itself because rolls and C
// blocks get it from different places.
void get_times(DC_SRC *s, int32_t in, int32_t out, uint8_t tctype, int8_t flag, int32_t speed, uint8_t fld,
               uint8_t ms) {
    s->err_map = 0;
    s->time.in = in;
    s->time.out = out;
    s->time.dmc = speed;
    s->time.dmctype = flag == 2 ? 1 : 0;
    s->time.tctype = tctype;
    // The speed value is handed over in either case; this map tells whether it was entered.
    s->time.set_map = flag != 0 ? kSetMapSpeed : kSetMapPoints;
    s->time.in_type = fld & 1u;
    s->time.out_type = (fld >> 1) & 1u;
    s->ms = ms_valid(ms) ? ms : 0;
}

bool getter_args(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const DC_DATA *pDC) {
    // Getters call this before they touch the block, so that a bad cell, a bad slot or a missing
    // record ends in -1.
    return pDC != nullptr && lm_slotAt(pEDL, cell, slot) != nullptr;
}

// Representative split value of a side for a single or multi split.
int32_t split_value(lm_edit_data *pEDL, uint32_t cell, const DC_DATA *pDC, int side) {
    const DC_SPLIT_INF &s = pDC->bkg.split.info[side];
    // Types 1 and 3 hold a single value. Types 2 and 4 hold a list, for which one representative
    // value is looked up, with 16 asking for the in side and 32 for the out side. No split and a
    // failed lookup both give 0.
    if (s.type == 1 || s.type == 3) return s.dur;
    if (s.type == 2 || s.type == 4) {
        int32_t v = 0;
        return lm_getSplit_Reprentative(pEDL, cell, pDC, side == 0 ? 16 : 32, &v) == 1 ? v : 0;
    }
    return 0;
}

int set_filename(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const DC_DATA *pDC, uint16_t code,
                 const DC_SRC &s) {
    // The slot is tested before lm_putBlock is used, so a refused call changes nothing in the
    // cell.
    if (pDC == nullptr || lm_slotAt(pEDL, cell, slot) == nullptr) return -1;
    lm_filename b{};
    // The name is copied at its full fixed length, with no search for a terminator.
    std::memcpy(b.name, s.devfile, LM_FILENAME_LEN);
    lm_wr(lm_putBlock(pEDL, cell, slot, code), b);
    return 0;
}

int get_filename(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, DC_SRC *s) {
    if (!getter_args(pEDL, cell, slot, pDC)) return -1;
    std::memcpy(s->devfile, pEDL[cell].block[slot], LM_FILENAME_LEN);
    return 0;
}

}  // namespace

uint8_t lm_getSourceType(uint8_t) { return 0; }

// ------------------------------------------------------------------- basis

int lm_setBasisBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    if (pDC == nullptr || lm_slotAt(pEDL, cell, slot) == nullptr) return -1;
    lm_noIndexDrop(pEDL);
    const DC_BKG &k = pDC->bkg;
    // Fields that aren't set below stay zero. That matters because basis blocks are later compared
    // byte by byte.
    lm_basis b{};
    b.editNumber = static_cast<uint16_t>(pDC->edt_num & 0xFFFF);
    b.blockNumber = 1;
    uint32_t bits = 0;
    if (pDC->edt_tag & 1u) bits |= LM_BIT_RECORDED;
    if (k.split.base != 0) bits |= LM_BIT_AUDIO_BASE;
    if (pDC->edt_tag & 4u) bits |= LM_BIT_TAG2;
    if (pDC->edt_sts & DC_STS_PREREAD) bits |= LM_BIT_PREREAD;
    // Only the lowest three bits of the event map are kept.
    bits |= (pDC->event.map & 7u) << LM_BIT_EVENT_MAP_SHIFT;
    b.bitArray = bits;
    char reg[17] = {};
    // The register text may fill all 16 bytes, so the extra zero byte is what stops sscanf.
    std::memcpy(reg, pDC->event.reg, 16);
    int link = 0;
    // Leading digits count and the rest is ignored: "0012/" gives 12. Text without a number gives
    // 0, which a recall turns into an empty register.
    if (std::sscanf(reg, "%d", &link) != 1) link = 0;
    b.registerLinkNumber = static_cast<uint16_t>(link);
    b.effectType = k.eff_typ;
    b.wipeDirection = k.tran.dir;
    b.wipePatternNumber = k.tran.ptrn;
    const bool key = k.eff_typ == DM_EFF_KEY;
    // Cuts and key cuts are stored with rate 0 whatever the record holds.
    b.transitionRate = k.tran.type != 0 ? k.tran.rate : 0;
    if (key && (k.key.type == DM_KEY_CUT_IN || k.key.type == DM_KEY_CUT_OUT)) b.transitionRate = 0;
    switch (pDC->emd.type) {
    case 3: b.editMode = 1; break;
    case 2: b.editMode = 2; break;
    // Bit 2 is video and bits 3 to 18 are the audio channels. Video with audio map 3 gives 4 + 24
    // = 28. Bits 0 and 1 stay clear, and from that the recall recognises this type.
    case 1: b.editMode = ((pDC->emd.v_map & 1u) << 2) | ((pDC->emd.a_map & 0xFFFFu) << 3); break;
    default: b.editMode = 0; break;
    }
    // For these key types the delay is stored as 0. Other keys, and edits that aren't keys, keep
    // the record's value.
    b.key_delay = key && k.key.type >= DM_KEY_CUT_OUT && k.key.type <= DM_KEY_WIPE_OUT ? 0 : k.key.delay;
    b.key_type = k.key.type;
    b.key_select = k.key.sel;
    b.transition_mode = k.tran.mode;
    b.transition_lever = k.tran.lever;
    lm_putReel(b.reelName, k.rec.reel);
    b.inpoint = k.rec.time.in;
    b.outpoint = k.rec.time.out;
    b.tcType = k.rec.time.tctype;
    b.fieldType = field_type(k.rec.time);
    b.masterSub = ms_valid(k.rec.ms) ? k.rec.ms : 0;
    // One higher than in the record, as in fill_tail; the getter subtracts it again.
    b.temporaryCrossSwer = static_cast<uint16_t>(k.rec.tmpxpt.swer + 1);
    b.temporaryCrossMixer = static_cast<uint16_t>(k.rec.tmpxpt.mixer + 1);
    lm_wr(lm_putBlock(pEDL, cell, slot, LM_BLK_BASIS), b);
    return 0;
}

int lm_getBasisBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog, DC_DATA *pDC) {
    if (!getter_args(pEDL, cell, slot, pDC) || reelLog == nullptr) return -1;
    const lm_basis b = lm_rd<lm_basis>(pEDL[cell].block[slot]);
    DC_BKG &k = pDC->bkg;
    uint8_t id;
    // The reel is looked up before anything is written, so an unknown reel returns the lookup's
    // code and leaves the record as it was.
    const int r = lm_getLogID(reelLog, b.reelName, &id);
    if (r != 0) return r;
    k.rec.id = id;
    k.rec.err_map = 0;
    k.rec.time.in = b.inpoint;
    k.rec.time.out = b.outpoint;
    // The duration isn't stored but worked out from the points. C-roll and audio getters copy it
    // later, so the basis has to be recalled before them.
    if (sub_dur(&k.rec.time.dur, b.outpoint, b.inpoint, b.tcType) != 0) return -1;
    k.rec.time.dmc = 1000;
    k.rec.time.dmctype = 0;
    k.rec.time.tctype = b.tcType;
    k.rec.time.set_map = kSetMapPoints;
    get_reel(k.rec.reel, b.reelName);
    k.rec.time.in_type = b.fieldType & 1u;
    k.rec.time.out_type = (b.fieldType >> 1) & 1u;
    const bool key = b.effectType == DM_EFF_KEY;
    switch (b.effectType) {
    case DM_EFF_CUT: k.tran.type = 0; break;
    case DM_EFF_MIX: k.tran.type = 1; break;
    case DM_EFF_WIPE: k.tran.type = 2; break;
    case DM_EFF_SMIX: k.tran.type = 4; break;
    case DM_EFF_NAM: k.tran.type = 3; break;
    case DM_EFF_MAN: k.tran.type = 0; break;
    case DM_EFF_KEY: {
        static const uint8_t by_key[12] = {0, 1, 3, 4, 2, 1, 0, 1, 3, 4, 2, 1};
        // Key types t and t + 6 share one transition type; 2 and 8 both give 3. A type above the
        // limit leaves the record's transition type unchanged.
        if (b.key_type <= DM_KEY_FADE_OUT) k.tran.type = by_key[b.key_type];
        break;
    }
    default: break;
    }
    k.tran.rate = key && (b.key_type == DM_KEY_CUT_IN || b.key_type == DM_KEY_CUT_OUT) ? 0 : b.transitionRate;
    k.tran.point = 0;
    k.tran.ptrn = b.wipePatternNumber;
    k.tran.dir = b.wipeDirection;
    k.eff_typ = b.effectType;
    k.err_map = 0;
    // Reverses the packing of the setter. A mode of 28 has bits 0 and 1 clear, so it becomes type
    // 1 with video 1 and audio map 3.
    if (b.editMode & 1u) {
        pDC->emd.type = 3;
    } else if (b.editMode & 2u) {
        pDC->emd.type = 2;
    } else {
        pDC->emd.type = 1;
    }
    pDC->emd.v_map = (b.editMode >> 2) & 1u;
    pDC->emd.a_map = (b.editMode >> 3) & 0xFFFFu;
    pDC->edt_num = b.editNumber;
    // The status starts over here, so the pre-read and reel bits must be added after this line.
    // The tag bits are only added to, and those already in the record remain.
    pDC->edt_sts = DC_STS_STORE | DC_STS_EXEC;
    if (b.bitArray & LM_BIT_RECORDED) pDC->edt_tag |= 1u;
    if (b.bitArray & LM_BIT_AUDIO_BASE) {
        pDC->edt_tag |= 2u;
        k.split.base = 1;
    } else {
        k.split.base = 0;
    }
    if (b.bitArray & LM_BIT_TAG2) pDC->edt_tag |= 4u;
    if (b.bitArray & LM_BIT_PREREAD) pDC->edt_sts |= DC_STS_PREREAD;
    // The reel log is read from its start as a name, and an edit on a different recorder reel is
    // marked.
    if (!lm_reelEq(b.reelName, reinterpret_cast<const char *>(reelLog))) pDC->edt_sts |= DC_STS_NOT_R;
    std::memset(pDC->event.reg, 0, sizeof(pDC->event.reg));
    if (b.registerLinkNumber != 0) {
        char text[17];
        // A link of 12 becomes "0012/", and the largest 16-bit number takes six characters. The
        // register was cleared first, so the bytes after the text are zero.
        std::snprintf(text, sizeof(text), "%.4d/", b.registerLinkNumber);
        std::memcpy(pDC->event.reg, text, std::strlen(text));
    }
    // Bits above the lowest three belong to the record and are kept.
    pDC->event.map = (pDC->event.map & ~7u) | ((b.bitArray >> LM_BIT_EVENT_MAP_SHIFT) & 7u);
    // An invalid code leaves the record's value alone, unlike in get_times, where it becomes 0.
    if (ms_valid(b.masterSub)) k.rec.ms = b.masterSub;
    k.rec.tmpxpt.mixer = static_cast<uint16_t>(b.temporaryCrossMixer - 1);
    k.rec.tmpxpt.swer = static_cast<uint16_t>(b.temporaryCrossSwer - 1);
    k.key.delay = key && b.key_type >= DM_KEY_CUT_OUT && b.key_type <= DM_KEY_WIPE_OUT ? 0 : b.key_delay;
    k.key.type = b.key_type;
    k.key.sel = b.key_select;
    k.tran.mode = b.transition_mode;
    k.tran.lever = b.transition_lever;
    return 0;
}

// ------------------------------------------------------------------ splits

int lm_setSplitBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    if (pDC == nullptr || lm_slotAt(pEDL, cell, slot) == nullptr) return -1;
    lm_split b{};
    // A split block has room for one value a side, so a multi split is reduced to its
    // representative here. The full lists go into the multi split blocks.
    b.splitInpoint = split_value(pEDL, cell, pDC, 0);
    b.splitOutpoint = split_value(pEDL, cell, pDC, 1);
    lm_wr(lm_putBlock(pEDL, cell, slot, LM_BLK_SPLIT), b);
    return 0;
}

int lm_setMultiSplitInBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    if (pDC == nullptr || lm_slotAt(pEDL, cell, slot) == nullptr) return -1;
    lm_multi_in b{};
    // The whole list of the in side is copied as it is; the number of values is fixed by the
    // block's field.
    std::memcpy(b.audiosplitInpoint, pDC->bkg.split.info[0].m_dur, sizeof(b.audiosplitInpoint));
    lm_wr(lm_putBlock(pEDL, cell, slot, LM_BLK_MULTI_IN), b);
    return 0;
}

int lm_setMultiSplitOutBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    if (pDC == nullptr || lm_slotAt(pEDL, cell, slot) == nullptr) return -1;
    lm_multi_out b{};
    std::memcpy(b.audiosplitOutpoint, pDC->bkg.split.info[1].m_dur, sizeof(b.audiosplitOutpoint));
    lm_wr(lm_putBlock(pEDL, cell, slot, LM_BLK_MULTI_OUT), b);
    return 0;
}

static int basis_of(lm_edit_data *pEDL, uint32_t mainCell, lm_basis *out) {
    // Split blocks don't say what kind of split they hold, so their getters need the edit's basis,
    // found from its main cell.
    if (!lm_cellOk(pEDL, mainCell)) return -1;
    const uint8_t *p = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], LM_BLK_BASIS);
    if (p == nullptr) return -1;
    *out = lm_rd<lm_basis>(p);
    return 0;
}

static uint8_t single_split_type(const lm_basis &b, int32_t value) {
    // Gives 3 when the part that is split off is edited together with the base, otherwise 1. Based
    // on audio, bits 0 to 2 are tested; based on video, every mode bit but video's. A video-based
    // mode of 28 leaves 24 and gives 3, while a mode of 4 leaves 0 and gives 1.
    if (value == 0) return 0;
    if (b.bitArray & LM_BIT_AUDIO_BASE) return (b.editMode & 7u) != 0 ? 3 : 1;
    return (b.editMode & 0x7FFFBu) != 0 ? 3 : 1;
}

int lm_getSplitBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *, DC_DATA *pDC,
                     uint32_t mainCell) {
    lm_basis bs;
    // The basis is read before the record is touched, so an edit without one fails and changes
    // nothing.
    if (!getter_args(pEDL, cell, slot, pDC) || basis_of(pEDL, mainCell, &bs) != 0) return -1;
    const lm_split b = lm_rd<lm_split>(pEDL[cell].block[slot]);
    DC_SPLIT &s = pDC->bkg.split;
    s.info[0].dur = b.splitInpoint;
    s.info[0].type = single_split_type(bs, b.splitInpoint);
    s.info[1].dur = b.splitOutpoint;
    s.info[1].type = single_split_type(bs, b.splitOutpoint);
    return 0;
}

static int get_multi(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint32_t mainCell, int side) {
    lm_basis bs;
    if (!getter_args(pEDL, cell, slot, pDC) || basis_of(pEDL, mainCell, &bs) != 0) return -1;
    DC_SPLIT_INF &s = pDC->bkg.split.info[side];
    // The mask leaves out only the video bit, so this branch is for edits that include audio.
    if (bs.editMode & 0x7FFFBu) {
        s.type = 4;
        // The modes with bit 0 or 1 carry no channel bits, so all sixteen channels are marked.
        // Otherwise the map comes from the mode: 28 gives 3.
        s.m_map = (bs.editMode & 3u) != 0 ? 0xFFFFu : (bs.editMode >> 3) & 0xFFFFu;
    } else {
        s.type = 2;
        s.m_map = 0;
    }
    int32_t v = 0;
    // No record is passed, as this is a recall. A failed lookup leaves the duration at 0, but the
    // list itself is still copied.
    s.dur = lm_getSplit_Reprentative(pEDL, mainCell, nullptr, side == 0 ? 16 : 32, &v) == 1 ? v : 0;
    std::memcpy(s.m_dur, pEDL[cell].block[slot], sizeof(s.m_dur));
    return 0;
}

int lm_getMultiSplitInBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *, DC_DATA *pDC,
                            uint32_t mainCell) {
    return get_multi(pEDL, cell, slot, pDC, mainCell, 0);
}

int lm_getMultiSplitOutBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *, DC_DATA *pDC,
                             uint32_t mainCell) {
    return get_multi(pEDL, cell, slot, pDC, mainCell, 1);
}

// ----------------------------------------------------------------- sources

int lm_setArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    if (pDC == nullptr || lm_slotAt(pEDL, cell, slot) == nullptr) return -1;
    const DC_BKG &k = pDC->bkg;
    const DC_SRC &s = k.aroll;
    lm_aroll b{};
    b.recorderTimeInpoint = k.rec.time.in;
    // A's end on the recorder comes from its duration and not from the edit's out point: an in of
    // 100 and a duration of 50 give 150.
    if (add_rec(&b.recorderTimeOutpoint, k.rec.time.in, s.time.dur, k.rec.time.tctype) != 0) return -1;
    b.arollTimeInpoint = s.time.in;
    b.arollTimeOutpoint = s.time.out;
    b.arollTcType = s.time.tctype;
    b.arollSpeedFlag = speed_flag(s.time);
    // Stored even when the speed flag is 0; the flag decides whether it counts.
    b.arollSpeed = s.time.dmc;
    b.fieldType = field_type(s.time);
    b.masterSub = ms_valid(s.ms) ? s.ms : 0;
    fill_tail(&b.t, s);
    lm_wr(lm_putBlock(pEDL, cell, slot, LM_BLK_AROLL), b);
    return 0;
}

int lm_setBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    if (pDC == nullptr || lm_slotAt(pEDL, cell, slot) == nullptr) return -1;
    const DC_BKG &k = pDC->bkg;
    const DC_SRC &s = k.broll;
    const uint8_t type = k.rec.time.tctype;
    lm_broll b{};
    // Here B runs the whole length of the edit.
    if (k.eff_typ == DM_EFF_MAN) {
        b.recorderTimeInpoint = k.rec.time.in;
        b.recorderTimeOutpoint = k.rec.time.out;
    } else if (k.eff_typ == DM_EFF_KEY) {
        // A key's B starts after the delay and lasts its own duration. With the edit in at 100, a
        // delay of 20 and a duration of 50, it runs from 120 to 170.
        if (add_rec(&b.recorderTimeInpoint, k.rec.time.in, k.key.delay, type) != 0 ||
            add_rec(&b.recorderTimeOutpoint, b.recorderTimeInpoint, s.time.dur, type) != 0)
            return -1;
    } else {
        // In the other effects B takes over where A's duration ends and runs to the end of the
        // edit. An edit from 100 to 200 with 40 of A gives B 140 to 200.
        if (add_rec(&b.recorderTimeInpoint, k.rec.time.in, k.aroll.time.dur, type) != 0) return -1;
        b.recorderTimeOutpoint = k.rec.time.out;
    }
    b.brollTimeInpoint = s.time.in;
    b.brollTimeOutpoint = s.time.out;
    b.brollTcType = s.time.tctype;
    b.brollSpeedFlag = speed_flag(s.time);
    b.brollSpeed = s.time.dmc;
    b.fieldType = field_type(s.time);
    b.masterSub = ms_valid(s.ms) ? s.ms : 0;
    fill_tail(&b.t, s);
    lm_wr(lm_putBlock(pEDL, cell, slot, LM_BLK_BROLL), b);
    return 0;
}

int lm_setCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t id, uint8_t n) {
    // The id picks the C roll in the record, while n only numbers the block within the edit. The
    // id isn't stored; a recall finds it again through the reel name.
    if (pDC == nullptr || id >= LOGID_MAX || n >= LM_CROLL_MAX || lm_slotAt(pEDL, cell, slot) == nullptr)
        return -1;
    const DC_SRC &s = pDC->bkg.croll[id];
    lm_croll b{};
    b.crollTimeInpoint = s.time.in;
    b.crollTimeOutpoint = s.time.out;
    b.crollTcType = s.time.tctype;
    b.crollSpeedFlag = speed_flag(s.time);
    b.crollSpeed = s.time.dmc;
    fill_src(&b, s);
    lm_wr(lm_putBlock(pEDL, cell, slot, static_cast<uint16_t>(LM_BLK_CROLL + n)), b);
    return 0;
}

int lm_setAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    if (pDC == nullptr || lm_slotAt(pEDL, cell, slot) == nullptr) return -1;
    const DC_SRC &s = pDC->bkg.audio;
    lm_audio b{};
    // Audio blocks, like C-roll blocks, have no recorder points of their own, so a recall gives
    // them the edit's duration.
    b.audioTimeInpoint = s.time.in;
    b.audioTimeOutpoint = s.time.out;
    b.audioTcType = s.time.tctype;
    b.audioSpeedFlag = speed_flag(s.time);
    b.audioSpeed = s.time.dmc;
    fill_src(&b, s);
    lm_wr(lm_putBlock(pEDL, cell, slot, LM_BLK_AUDIO), b);
    return 0;
}

// A or B roll block into a DC source: the reel's log id, the times and the
// duration between the recorder's points. 0, the log-id lookup's result, or -1.
template <typename B>
static int get_roll(DC_SRC *s, const B &b, const uint8_t *reelLog, int32_t in, int32_t out, uint8_t tc, int8_t flag,
                    int32_t spd, const DC_DATA *pDC) {
    uint8_t id;
    // Nothing is written to the source until its reel has been found in the log.
    const int r = lm_getLogID(reelLog, b.t.reelName, &id);
    if (r != 0) return r;
    s->id = id;
    get_times(s, in, out, tc, flag, spd, b.fieldType, b.masterSub);
    // The difference is taken in the recorder's time code type from the record, so the basis must
    // have been recalled first.
    if (sub_dur(&s->time.dur, b.recorderTimeOutpoint, b.recorderTimeInpoint, pDC->bkg.rec.time.tctype) != 0)
        return -1;
    get_tail(s, b.t);
    return 0;
}

int lm_getArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog, DC_DATA *pDC) {
    if (!getter_args(pEDL, cell, slot, pDC) || reelLog == nullptr) return -1;
    const lm_aroll b = lm_rd<lm_aroll>(pEDL[cell].block[slot]);
    DC_SRC &s = pDC->bkg.aroll;
    const int r = get_roll(&s, b, reelLog, b.arollTimeInpoint, b.arollTimeOutpoint, b.arollTcType, b.arollSpeedFlag,
                           b.arollSpeed, pDC);
    if (r != 0) return r;
    return 0;
}

int lm_getBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog, DC_DATA *pDC) {
    if (!getter_args(pEDL, cell, slot, pDC) || reelLog == nullptr) return -1;
    const lm_broll b = lm_rd<lm_broll>(pEDL[cell].block[slot]);
    DC_SRC &s = pDC->bkg.broll;
    const int r = get_roll(&s, b, reelLog, b.brollTimeInpoint, b.brollTimeOutpoint, b.brollTcType, b.brollSpeedFlag,
                           b.brollSpeed, pDC);
    if (r != 0) return r;
    // Depends on the effect type that lm_getBasisBlock put into the record, and on the field type
    // that get_roll has just set.
    if (pDC->bkg.eff_typ >= DM_EFF_MIX && pDC->bkg.eff_typ <= DM_EFF_NAM) pDC->bkg.tran.fld_type = s.time.in_type;
    return 0;
}

// C roll or audio block into a DC source; the duration is the recorder's.
template <typename B>
static void get_cblock(DC_SRC *s, const B &b, int32_t in, int32_t out, uint8_t tc, int8_t flag, int32_t spd,
                       const DC_DATA *pDC) {
    get_times(s, in, out, tc, flag, spd, b.fieldType, b.masterSub);
    // Valid only once the basis getter has worked out the recorder's duration.
    s->time.dur = pDC->bkg.rec.time.dur;
    get_tail(s, b.t);
}

int lm_getCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog, DC_DATA *pDC) {
    if (!getter_args(pEDL, cell, slot, pDC) || reelLog == nullptr) return -1;
    const lm_croll b = lm_rd<lm_croll>(pEDL[cell].block[slot]);
    uint8_t e;
    const int r = lm_getLogID(reelLog, b.t.reelName, &e);
    if (r != 0) return r;
    // The id becomes an index into the C rolls, so it is checked before use. Two C-roll blocks
    // with the same reel would land in one entry, and the later one would stay.
    if (e >= LOGID_MAX) return -1;
    DC_SRC &s = pDC->bkg.croll[e];
    s.id = e;
    get_cblock(&s, b, b.crollTimeInpoint, b.crollTimeOutpoint, b.crollTcType, b.crollSpeedFlag, b.crollSpeed, pDC);
    return 0;
}

int lm_getAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog, DC_DATA *pDC,
                     uint32_t mainCell) {
    // Besides the block itself, the main cell is needed to look up the A and B rolls' reels.
    if (!getter_args(pEDL, cell, slot, pDC) || reelLog == nullptr || !lm_cellOk(pEDL, mainCell)) return -1;
    const lm_audio b = lm_rd<lm_audio>(pEDL[cell].block[slot]);
    uint8_t e;
    const int r = lm_getLogID(reelLog, b.t.reelName, &e);
    if (r != 0) return r;
    DC_SRC &s = pDC->bkg.audio;
    s.id = e;
    get_cblock(&s, b, b.audioTimeInpoint, b.audioTimeOutpoint, b.audioTcType, b.audioSpeedFlag, b.audioSpeed, pDC);
    // Audio played from the A or B roll's reel follows that roll's timing.
    const DC_SRC *from = nullptr;
    if (const uint8_t *a = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], LM_BLK_AROLL))
        if (lm_reelEq(lm_rd<lm_aroll>(a).t.reelName, b.t.reelName)) from = &pDC->bkg.aroll;
    // Tested after A, so B wins when both rolls use the audio's reel.
    if (const uint8_t *bb = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], LM_BLK_BROLL))
        if (lm_reelEq(lm_rd<lm_broll>(bb).t.reelName, b.t.reelName)) from = &pDC->bkg.broll;
    // The times come from the record and not from the blocks, so the A and B rolls have to be
    // recalled before the audio. The time code type, set map and field types remain those of the
    // audio block.
    if (from != nullptr) {
        s.time.in = from->time.in;
        s.time.out = from->time.out;
        s.time.dur = from->time.dur;
        s.time.dmc = from->time.dmc;
        s.time.dmctype = from->time.dmctype;
    }
    return 0;
}

// -------------------------------------------------------------- file names

int lm_setFilenameRecorderBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    // The record is tested here as well as in the helper, because the argument already reaches
    // into it before the helper runs.
    return pDC == nullptr ? -1 : set_filename(pEDL, cell, slot, pDC, LM_BLK_FILENAME_BASIS, pDC->bkg.rec);
}
int lm_setFilenameArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    return pDC == nullptr ? -1 : set_filename(pEDL, cell, slot, pDC, LM_BLK_FILENAME + LM_SRC_OFS_A, pDC->bkg.aroll);
}
int lm_setFilenameBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    return pDC == nullptr ? -1 : set_filename(pEDL, cell, slot, pDC, LM_BLK_FILENAME + LM_SRC_OFS_B, pDC->bkg.broll);
}
int lm_setFilenameCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC, uint8_t id,
                             uint16_t codeOffset) {
    // File names of C rolls lie 16 codes apart, so the offset must be a multiple of 16. The third
    // C roll, n = 2, has offset 32.
    if (pDC == nullptr || id >= LOGID_MAX || codeOffset >= 16 * LM_CROLL_MAX || (codeOffset & 0xF) != 0) return -1;
    return set_filename(pEDL, cell, slot, pDC, static_cast<uint16_t>(LM_BLK_FILENAME + LM_SRC_OFS_C + codeOffset),
                        pDC->bkg.croll[id]);
}
int lm_setFilenameAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, DC_DATA *pDC) {
    return pDC == nullptr ? -1
                          : set_filename(pEDL, cell, slot, pDC, LM_BLK_FILENAME + LM_SRC_OFS_AUDIO, pDC->bkg.audio);
}

// The file name getters for recorder, A, B and audio have a fixed place in the record, so they
// ignore the reel log.
int lm_getFilenameRecorderBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *, DC_DATA *pDC) {
    return pDC == nullptr ? -1 : get_filename(pEDL, cell, slot, pDC, &pDC->bkg.rec);
}
int lm_getFilenameArollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *, DC_DATA *pDC) {
    return pDC == nullptr ? -1 : get_filename(pEDL, cell, slot, pDC, &pDC->bkg.aroll);
}
int lm_getFilenameBrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *, DC_DATA *pDC) {
    return pDC == nullptr ? -1 : get_filename(pEDL, cell, slot, pDC, &pDC->bkg.broll);
}
int lm_getFilenameAudioBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *, DC_DATA *pDC) {
    return pDC == nullptr ? -1 : get_filename(pEDL, cell, slot, pDC, &pDC->bkg.audio);
}

int lm_getFilenameCrollBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, const uint8_t *reelLog,
                             DC_DATA *pDC, uint32_t mainCell) {
    if (!getter_args(pEDL, cell, slot, pDC) || reelLog == nullptr || !lm_cellOk(pEDL, mainCell)) return -1;
    // The block's own type code tells which C roll the name belongs to.
    const uint16_t code = pEDL[cell].blockType[slot];
    const uint32_t base = LM_BLK_FILENAME + LM_SRC_OFS_C;
    if (code < base || code >= base + 16 * LM_CROLL_MAX) return -1;
    // Turns the setter's offset back into the C-roll number: 32 gives 2, and so the block
    // LM_BLK_CROLL + 2. Name codes go up in steps of 16, C-roll codes in steps of 1.
    const uint32_t n = (code - base) / 16;
    const uint8_t *c = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], static_cast<uint16_t>(LM_BLK_CROLL + n));
    if (c == nullptr) return -1;
    uint8_t e;
    // The reel is read from the stored C-roll block, so this works whether or not that C roll has
    // been recalled yet. The id it gives is the same index that lm_getCrollBlock uses.
    const int r = lm_getLogID(reelLog, lm_rd<lm_croll>(c).t.reelName, &e);
    if (r != 0) return r;
    if (e >= LOGID_MAX) return -1;
    std::memcpy(pDC->bkg.croll[e].devfile, pEDL[cell].block[slot], LM_FILENAME_LEN);
    return 0;
}
