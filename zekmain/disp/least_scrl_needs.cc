// The list-operation calls of the EDL scroll view, in a small form over the
// EDL engine: each edit of the internal EDL is converted from its blocks into
// a scroll record; runs of recorded edits fold into one record when the
// recorded edits are not shown. A damaged list (a bad cell, a chain that
// loops, an edit without its basis or A-roll block, a reel name of seven
// characters) ends the read with no record.
#include "zekmain/disp/least_scrl_needs.h"

#include <cstring>

#include "zekmain/key_common/keycode.h"
#include "zekmain/lm/lm.h"

namespace {

lm_edit_data *g_int_edl = nullptr;
VPROC_DIAL g_vproc_dial{};

const lm_list_info *info(lm_edit_data *l) { return reinterpret_cast<const lm_list_info *>(l); }

bool cell_ok(lm_edit_data *l, uint32_t c) { return c > 0 && c < info(l)->EDLsize; }

// A list that can be walked: a header whose counts fit the list.
bool list_ok(lm_edit_data *l) {
    if (l == nullptr) return false;
    const lm_list_info *h = info(l);
    return h->EDLsize >= LM_CELLS_MIN && h->EDLsize <= LM_CELLS_MAX && h->listLen < h->EDLsize;
}

template <typename T>
T rd(const uint8_t *p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

const uint8_t *blk(lm_edit_data *l, const lm_blk_pointer &p) {
    if (p.cellOffset == 0 || !cell_ok(l, p.cellOffset) || p.blockNo >= LM_CELL_SLOTS) return nullptr;
    return l[p.cellOffset].block[p.blockNo];
}

bool has(lm_edit_data *l, const lm_blk_pointer *p, size_t n) {
    for (size_t k = 0; k < n; k++)
        if (blk(l, p[k]) != nullptr) return true;
    return false;
}

// Reel names of at most six characters; false for a seventh.
bool put_reel(char dst[SCRL_REEL_LEN], const char *src) {
    const size_t n = strnlen(src, 8);
    if (n > 6) return false;
    std::memset(dst, 0, SCRL_REEL_LEN);
    std::memcpy(dst, src, n);
    return true;
}

void put_file(lm_edit_data *l, char dst[SCRL_FILE_LEN], const lm_blk_pointer &p) {
    if (const uint8_t *b = blk(l, p)) std::memcpy(dst, b, SCRL_FILE_LEN);
}

void put_fmfile(SCRL_FMFILE *f, const lm_src_tail &t) {
    f->attr = static_cast<uint16_t>(t.fm_clip_attribute & 0x7FFF);
    f->top = static_cast<uint8_t>(t.fm_clip_attribute >> 15);
    f->dur = (t.fm_clip_attribute & 4) ? t.fm_clip_duration : -1;
}

bool put_dmc(SCRL_DMC *d, int8_t flag, int32_t speed) {
    if (flag < 0 || flag > 2) return false;
    d->speed = speed;
    d->type = static_cast<uint8_t>(flag);
    return true;
}

void put_time(SCRL_TIME *t, int32_t in, int32_t out, uint8_t type, uint8_t field) {
    t->in = in;
    t->out = out;
    t->type = type;
    t->in_type = field & 1;
    t->out_type = (field >> 1) & 1;
}

// Source blocks of a C roll or the audio source (the same layout).
bool put_src(lm_edit_data *l, SCRL_SRC *s, const uint8_t *b, const lm_blk_pointer &file) {
    const lm_croll c = rd<lm_croll>(b);
    if (!put_reel(s->reel, c.t.reelName)) return false;
    put_file(l, s->file, file);
    put_time(&s->time, c.crollTimeInpoint, c.crollTimeOutpoint, c.crollTcType, c.fieldType);
    if (!put_dmc(&s->dmc, c.crollSpeedFlag, c.crollSpeed)) return false;
    put_fmfile(&s->fmfile, c.t);
    return true;
}

// A and B rolls (the same layout).
bool put_roll(lm_edit_data *l, SCRL_ROLL *r, const uint8_t *b, const lm_blk_pointer &file, uint8_t recType) {
    const lm_aroll a = rd<lm_aroll>(b);
    if (!put_reel(r->reel, a.t.reelName)) return false;
    put_file(l, r->file, file);
    put_time(&r->src_time, a.arollTimeInpoint, a.arollTimeOutpoint, a.arollTcType, a.fieldType);
    put_time(&r->rec_time, a.recorderTimeInpoint, a.recorderTimeOutpoint, recType, a.fieldType);
    if (!put_dmc(&r->dmc, a.arollSpeedFlag, a.arollSpeed)) return false;
    put_fmfile(&r->fmfile, a.t);
    return true;
}

uint16_t eff_reg(const uint8_t *b) { return b == nullptr ? 0 : rd<lm_src_tail>(b + 32).effectRegNum; }
uint16_t swvp_map(const uint8_t *b) { return b == nullptr ? 0 : rd<lm_src_tail>(b + 32).swvpMap; }

uint32_t learn_tags(lm_edit_data *l, const lm_blk_pointers &d, const lm_basis &basis) {
    uint32_t tag = 0;
    if (has(l, d.keyevtBlock, 64)) tag |= SCRL_TAG_KEYEVT;
    if (has(l, &d.ccrArollBlock, 1) || has(l, &d.ccrBrollBlock, 1) || has(l, &d.ccrAudioBlock, 1) ||
        has(l, d.ccrCrollBlock, 73))
        tag |= SCRL_TAG_CCR;
    bool swvp = has(l, &d.swvpArollBlock, 1) || has(l, &d.swvpBrollBlock, 1) || has(l, &d.swvpAudioBlock, 1) ||
                has(l, d.swvpCrollBlock, 73);
    bool reg = false;
    const lm_blk_pointer *rolls[3] = {&d.arollBlock, &d.brollBlock, &d.audioBlock};
    for (const lm_blk_pointer *p : rolls) {
        const uint8_t *b = blk(l, *p);
        swvp = swvp || (swvp_map(b) & 1);
        reg = reg || eff_reg(b) != 0;
    }
    for (const lm_blk_pointer &p : d.crollBlock) {
        const uint8_t *b = blk(l, p);
        swvp = swvp || (swvp_map(b) & 1);
        reg = reg || eff_reg(b) != 0;
    }
    if (swvp) tag |= SCRL_TAG_SWVP;
    if (has(l, d.dmcArollBlock, 25) || has(l, d.dmcBrollBlock, 25) || has(l, d.dmcAudioBlock, 25) ||
        has(l, &d.dmcCrollBlock[0][0], 73 * 25) || has(l, &d.tbcArollBlock, 1) || has(l, &d.tbcBrollBlock, 1) ||
        has(l, &d.tbcAudioBlock, 1) || has(l, d.tbcCrollBlock, 73))
        tag |= SCRL_TAG_DMC;
    if (reg) tag |= SCRL_TAG_EFFREG;
    if (has(l, d.mixerBlock, 25)) tag |= SCRL_TAG_MIXER;
    if (basis.registerLinkNumber != 0 || has(l, d.swerBlock, 25)) tag |= SCRL_TAG_SWER;
    if (has(l, d.gpiBlock, 32) || has(l, d.extendgpiBlock, 128)) tag |= SCRL_TAG_GPI;
    return tag;
}

// Split offsets of the channels that the edit mode selects (bit 3 + channel;
// bits 0 and 1 select all): the smallest non-zero in or the largest out.
bool multi_split(const int32_t off[16], uint32_t mode, bool in, int32_t *out) {
    bool found = false;
    for (uint32_t ch = 0; ch < 16; ch++) {
        if (!((mode & 3u) || (mode >> (3 + ch)) & 1u) || off[ch] == 0) continue;
        if (!found || (in ? off[ch] < *out : off[ch] > *out)) *out = off[ch];
        found = true;
    }
    return found;
}

void put_split(lm_edit_data *l, const lm_blk_pointers &d, const lm_basis &b, SCRL_SPLIT *s) {
    if (const uint8_t *p = blk(l, d.splitBlock)) {
        const lm_split sp = rd<lm_split>(p);
        const bool audioBase = (b.bitArray & LM_BIT_AUDIO_BASE) != 0;
        const uint8_t type = (audioBase ? (b.editMode & 7u) : (b.editMode & 0x7FFFBu)) != 0 ? 3 : 1;
        if (sp.splitInpoint != 0) {
            s->in = sp.splitInpoint;
            s->in_type = type;
        }
        if (sp.splitOutpoint != 0) {
            s->out = sp.splitOutpoint;
            s->out_type = type;
        }
    }
    if (const uint8_t *p = blk(l, d.multisplitinBlock)) {
        const lm_multi_in m = rd<lm_multi_in>(p);
        s->in_type = multi_split(m.audiosplitInpoint, b.editMode, true, &s->in) ? 4 : 2;
    }
    if (const uint8_t *p = blk(l, d.multisplitoutBlock)) {
        const lm_multi_out m = rd<lm_multi_out>(p);
        s->out_type = multi_split(m.audiosplitOutpoint, b.editMode, false, &s->out) ? 4 : 2;
    }
}

// One edit into one record (all bytes not named stay 0); -1 when the edit
// cannot be shown.
int cnv_edit(lm_edit_data *l, uint32_t cell, SCRL_DATA *r) {
    lm_blk_pointers d;
    if (lm_getBlkPointers(l, cell, &d) != 0) return -1;
    const uint8_t *bp = blk(l, d.basisBlock);
    const uint8_t *ap = blk(l, d.arollBlock);
    if (bp == nullptr || ap == nullptr) return -1;
    const lm_basis b = rd<lm_basis>(bp);
    r->edt_tag = (b.bitArray & 7u) | learn_tags(l, d, b);
    if (!put_reel(r->rec.reel, b.reelName)) return -1;
    put_file(l, r->rec.file, d.filenameBasisBlock);
    put_time(&r->rec.time, b.inpoint, b.outpoint, b.tcType, b.fieldType);
    r->tran.rate = b.transitionRate;
    r->tran.ptrn = b.wipePatternNumber;
    r->tran.dir = b.wipeDirection;
    r->edt_mode = b.editMode;
    r->edt_num = b.editNumber;
    if (b.editNumber < LM_EDITNO_MIN || b.editNumber > LM_EDITNO_MAX) return -1;
    r->eff_type = b.effectType;
    if (b.effectType == 7) r->key_typ = b.key_type;
    if (!put_roll(l, &r->aroll, ap, d.filenameArollBlock, b.tcType)) return -1;
    if (const uint8_t *p = blk(l, d.brollBlock))
        if (!put_roll(l, &r->broll, p, d.filenameBrollBlock, b.tcType)) return -1;
    int n = 0;
    for (uint32_t id = 0; id < LM_CROLL_MAX && n < SCRL_CROLL_MAX; id++)
        if (const uint8_t *p = blk(l, d.crollBlock[id]))
            if (!put_src(l, &r->croll[n++], p, d.filenameCrollBlock[id])) return -1;
    if (const uint8_t *p = blk(l, d.audioBlock))
        if (!put_src(l, &r->audio, p, d.filenameAudioBlock)) return -1;
    put_split(l, d, b, &r->split);
    uint8_t lines = 0;
    for (uint32_t k = 0; k < LM_NOTE_MAX; k++) {
        if (const uint8_t *p = blk(l, d.noteBlock[k])) {
            std::memcpy(r->note.data[k], p + 2, 60);
            lines++;
        }
    }
    r->note.line = lines;
    return 0;
}

// The edit at a position: its main cell; 0 when the walk meets a bad cell.
uint32_t cell_at(lm_edit_data *l, int32_t pos) {
    uint32_t c = info(l)->listHead;
    for (int32_t i = 0; i < pos; i++) {
        if (!cell_ok(l, c)) return 0;
        c = l[c].nextEDIT;
    }
    return cell_ok(l, c) ? c : 0;
}

bool recorded(lm_edit_data *l, uint32_t c, bool *rec) {
    const uint8_t *b = lm_GetBlockInEdit(l, &l[c], LM_BLK_BASIS);
    if (b == nullptr) return false;
    *rec = (rd<lm_basis>(b).bitArray & LM_BIT_RECORDED) != 0;
    return true;
}

// A window of records from pos, forward (dir 1) or backward (dir -1);
// the number of records, 0 when there is none, -1 for a damaged list.
int32_t window(int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows, int dir) {
    lm_edit_data *l = g_int_edl;
    if (!list_ok(l) || rows == nullptr || count <= 0 || disp < 0 || disp > 1) return -1;
    const int32_t len = static_cast<int32_t>(info(l)->listLen);
    if (len == 0 || pos < 0 || pos >= len || pos > 9998) return 0;
    uint32_t c = cell_at(l, pos);
    if (c == 0) return -1;
    std::memset(rows, 0, sizeof(SCRL_DATA) * static_cast<size_t>(count));
    int32_t j = 0;
    bool open = false;
    for (int32_t i = pos, steps = 0;; i += dir, steps++) {
        bool rec;
        if (steps >= len || !cell_ok(l, c) || !recorded(l, c, &rec)) return -1;
        if (disp == 1 || !rec) {
            if (open) {
                open = false;
                if (++j == count) return j;
            }
            if (cnv_edit(l, c, &rows[j]) != 0) return -1;
            rows[j].top = rows[j].end = i;
            if (++j == count) return j;
        } else {
            if (!open) {
                open = true;
                rows[j].edt_tag = SCRL_TAG_INVISIBLE;
                if (dir > 0) rows[j].top = i;
                else rows[j].end = i;
            }
            if (dir > 0) rows[j].end = i;
            else rows[j].top = i;
        }
        c = dir > 0 ? l[c].nextEDIT : l[c].preEDIT;
        if (c == 0) return j + (open ? 1 : 0);
    }
}

int32_t pass_on(int32_t r) { return r > 0 || r < -1 ? r : 0; }

}  // namespace

lm_edit_data *lo_intGetEdl() { return g_int_edl; }
void least_scrl_set_int_edl(lm_edit_data *edl) { g_int_edl = edl; }

int32_t lo_RclScrlDataPosFwd(int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows) {
    const int32_t r = pass_on(window(pos, count, disp, rows, 1));
    return r < 0 ? 0 : r;
}

int32_t lo_RclScrlDataPos(int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows) {
    return lo_RclScrlDataPosFwd(pos, count, disp, rows);
}

int32_t lo_RclScrlDataPosRev(int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows) {
    const int32_t r = pass_on(window(pos, count, disp, rows, -1));
    return r < 0 ? 0 : r;
}

int32_t lo_CvtNumPos(uint16_t num) {
    lm_edit_data *l = g_int_edl;
    if (!list_ok(l) || info(l)->listLen == 0) return -1;
    uint32_t c = info(l)->listHead;
    int32_t pos = 0;
    return lm_searchByEditNo(l, num, &c, &pos) == 0 ? pos : -1;
}

uint16_t lo_CvtPosNum(int32_t pos) {
    lm_edit_data *l = g_int_edl;
    if (!list_ok(l) || pos < 0 || pos >= static_cast<int32_t>(info(l)->listLen)) return 0xFFFF;
    uint32_t c = info(l)->listHead;
    uint16_t no = 0;
    return lm_searchByPos(l, pos, 0, &c, &no) == 0 ? no : 0xFFFF;
}

namespace {
uint16_t number_of(uint32_t c) {
    lm_edit_data *l = g_int_edl;
    uint16_t no = 0;
    if (!cell_ok(l, c) || lm_getEditNo(l, c, &no) != 0) return 0xFFFF;
    return no;
}
}  // namespace

uint16_t lo_GetEditNumberTop() {
    lm_edit_data *l = g_int_edl;
    if (!list_ok(l) || info(l)->listLen == 0) return 0xFFFF;
    return number_of(info(l)->listHead);
}

uint16_t lo_GetEditNumberEnd() {
    lm_edit_data *l = g_int_edl;
    if (!list_ok(l) || info(l)->listLen == 0) return 0xFFFF;
    return number_of(info(l)->listTail);
}

uint16_t lo_GetEditNumTcRev(const char *reel, const TCPOS *pos) {
    lm_edit_data *l = g_int_edl;
    if (!list_ok(l) || reel == nullptr || pos == nullptr) return 0xFFFF;
    const uint32_t len = info(l)->listLen;
    uint32_t c = info(l)->listTail;
    for (uint32_t k = 0; k < len && cell_ok(l, c); k++, c = l[c].preEDIT) {
        const uint8_t *b = lm_GetBlockInEdit(l, &l[c], LM_BLK_BASIS);
        if (b == nullptr) return 0xFFFF;
        const lm_basis basis = rd<lm_basis>(b);
        if (std::strncmp(basis.reelName, reel, SCRL_REEL_LEN) != 0) continue;
        const TCPOS in{basis.inpoint, basis.tcType, {}};
        const TCPOS out{basis.outpoint, basis.tcType, {}};
        int64_t p = pos->tcfield, lo = in.tcfield, hi = out.tcfield;
        if (pos->tctype != basis.tcType) {
            // Counts of a day fit the common scale; others are not compared.
            const auto day = [](int32_t f) { return f >= 0 && f < 0x4000000; };
            if (!day(pos->tcfield) || !day(in.tcfield) || !day(out.tcfield)) continue;
            p = lm_TcCnvPosUnify(pos);
            lo = lm_TcCnvPosUnify(&in);
            hi = lm_TcCnvPosUnify(&out);
        }
        if (lo <= p && p <= hi) return basis.editNumber;
    }
    return 0xFFFF;
}

int split_get_dlg_mode() { return keycode_get_dlg_mode() == DLG_MODE_SPLIT_OUT ? 1 : 0; }

void vproc_init_dial() {
    g_vproc_dial.pos = 0;
    g_vproc_dial.val = 0;
}

VPROC_DIAL *vproc_get_dial() { return &g_vproc_dial; }
