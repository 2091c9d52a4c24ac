// Scroll-view conversion: edits of a list into the flat records of the EDL
// scroll area, one edit at a time or as a window forward or backward from a
// list position or an edit number, with runs of recorded edits folded into
// one placeholder record when they are not shown.
#include <cstring>

#include "zekmain/lm/lm_int.h"
#include "zekmain/lm/lm_jobs.h"

namespace {

// The block directory of the edit being converted (13 KB: kept off the stack).
lm_blk_pointers s_dir;

// True as soon as one of the n directory entries resolves to a block; an entry that resolves to
// none counts as absent.
bool has(lm_edit_data *l, const lm_blk_pointer *p, size_t n) {
    for (size_t k = 0; k < n; k++)
        if (lm_blkAt(l, p[k]) != nullptr) return true;
    return false;
}

// Reel names of at most six characters; false for a seventh.
bool put_reel(char dst[SCRL_REEL_LEN], const char *src) {
    // The scan reads up to 8 characters, so a name of seven or more gives 7 or 8 and is refused
    // instead of being cut to six.
    const size_t n = strnlen(src, 8);
    if (n > 6) return false;
    // Clearing the whole field first leaves the copied name zero-padded, with nothing of an
    // earlier name behind a shorter one.
    std::memset(dst, 0, SCRL_REEL_LEN);
    std::memcpy(dst, src, n);
    return true;
}

// A missing file name block leaves dst untouched, so an absent name reads as empty only because
// window() clears the rows first.
void put_file(lm_edit_data *l, char dst[SCRL_FILE_LEN], const lm_blk_pointer &p) {
    if (const uint8_t *b = lm_blkAt(l, p)) std::memcpy(dst, b, SCRL_FILE_LEN);
}

// Splits the attribute word: the low 15 bits go to attr, bit 15 to top, and bit 2 tells whether
// the duration counts. For example 0x8004 gives attr 4, top 1 and the stored duration; 0x8000
// gives attr 0, top 1 and dur -1.
void put_fmfile(SCRL_FMFILE *f, const lm_src_tail &t) {
    f->attr = static_cast<uint16_t>(t.fm_clip_attribute & 0x7FFF);
    f->top = static_cast<uint8_t>(t.fm_clip_attribute >> 15);
    f->dur = (t.fm_clip_attribute & 4) != 0 ? t.fm_clip_duration : -1;
}

// A flag outside 0 .. 2 refuses the block before anything is written, and the caller then gives up
// the whole record.
bool put_dmc(SCRL_DMC *d, int8_t flag, int32_t speed) {
    if (flag < 0 || flag > 2) return false;
    d->speed = speed;
    d->type = static_cast<uint8_t>(flag);
    return true;
}

// The low two bits of field are separate marks, bit 0 for the in point and bit 1 for the out
// point: field 2 gives in_type 0 and out_type 1.
void put_time(SCRL_TIME *t, int32_t in, int32_t out, uint8_t type, uint8_t field) {
    t->in = in;
    t->out = out;
    t->type = type;
    t->in_type = field & 1;
    t->out_type = (field >> 1) & 1;
}

// C rolls and the audio source (one layout).
bool put_src(lm_edit_data *l, SCRL_SRC *s, const uint8_t *b, const lm_blk_pointer &file) {
    // A refusal part way leaves s half filled; the -1 of lm_cnvEDIT2SCRL tells the caller not to
    // use the record.
    const lm_croll c = lm_rd<lm_croll>(b);
    if (!put_reel(s->reel, c.t.reelName)) return false;
    put_file(l, s->file, file);
    put_time(&s->time, c.crollTimeInpoint, c.crollTimeOutpoint, c.crollTcType, c.fieldType);
    if (!put_dmc(&s->dmc, c.crollSpeedFlag, c.crollSpeed)) return false;
    put_fmfile(&s->fmfile, c.t);
    return true;
}

// A and B rolls (one layout).
bool put_roll(lm_edit_data *l, SCRL_ROLL *r, const uint8_t *b, const lm_blk_pointer &file, uint8_t recType) {
    const lm_aroll a = lm_rd<lm_aroll>(b);
    if (!put_reel(r->reel, a.t.reelName)) return false;
    put_file(l, r->file, file);
    put_time(&r->src_time, a.arollTimeInpoint, a.arollTimeOutpoint, a.arollTcType, a.fieldType);
    // The roll's own timecode type belongs to its source times; the recorder times take recType,
    // which the caller reads from the basis block.
    put_time(&r->rec_time, a.recorderTimeInpoint, a.recorderTimeOutpoint, recType, a.fieldType);
    if (!put_dmc(&r->dmc, a.arollSpeedFlag, a.arollSpeed)) return false;
    put_fmfile(&r->fmfile, a.t);
    return true;
}

// A, B and C rolls and the audio block all carry the same tail 32 bytes in, so one accessor serves
// the four kinds. A change to the fields ahead of the tail in any of them must change this offset
// too.
const lm_src_tail *tail_of(const uint8_t *b) { return reinterpret_cast<const lm_src_tail *>(b + 32); }

// Collects the tags for data the flat record can only hint at: one bit for a whole family of
// blocks, whichever source they belong to.
uint32_t flag_bits(lm_edit_data *l, const lm_blk_pointers &d) {
    uint32_t tag = 0;
    if (has(l, d.keyevtBlock, 64)) tag |= SCRL_TAG_KEYEVT;
    if (has(l, &d.ccrArollBlock, 1) || has(l, &d.ccrBrollBlock, 1) || has(l, &d.ccrAudioBlock, 1) ||
        has(l, d.ccrCrollBlock, LM_CROLL_MAX))
        tag |= SCRL_TAG_CCR;
    // Two signs raise this tag: a block of its own for some source, or bit 0 of swvpMap in a
    // source's tail. The lambda below adds the second and gathers the effect register mark in the
    // same pass.
    bool swvp = has(l, &d.swvpArollBlock, 1) || has(l, &d.swvpBrollBlock, 1) || has(l, &d.swvpAudioBlock, 1) ||
                has(l, d.swvpCrollBlock, LM_CROLL_MAX);
    bool reg = false;
    auto roll = [&](const lm_blk_pointer &p) {
        if (const uint8_t *b = lm_blkAt(l, p)) {
            swvp = swvp || (tail_of(b)->swvpMap & 1) != 0;
            reg = reg || tail_of(b)->effectRegNum != 0;
        }
    };
    roll(d.arollBlock);
    roll(d.brollBlock);
    roll(d.audioBlock);
    for (const lm_blk_pointer &p : d.crollBlock) roll(p);
    if (swvp) tag |= SCRL_TAG_SWVP;
    // The tbc blocks share the DMC tag. The two-dimensional C-roll table is handed over as one
    // flat run of LM_CROLL_MAX * LM_EVT_BLOCK_MAX entries.
    if (has(l, d.dmcArollBlock, LM_EVT_BLOCK_MAX) || has(l, d.dmcBrollBlock, LM_EVT_BLOCK_MAX) ||
        has(l, d.dmcAudioBlock, LM_EVT_BLOCK_MAX) || has(l, &d.dmcCrollBlock[0][0], LM_CROLL_MAX * LM_EVT_BLOCK_MAX) ||
        has(l, &d.tbcArollBlock, 1) || has(l, &d.tbcBrollBlock, 1) || has(l, &d.tbcAudioBlock, 1) ||
        has(l, d.tbcCrollBlock, LM_CROLL_MAX))
        tag |= SCRL_TAG_DMC;
    if (reg) tag |= SCRL_TAG_EFFREG;
    if (has(l, d.mixerBlock, LM_EVT_BLOCK_MAX)) tag |= SCRL_TAG_MIXER;
    if (has(l, d.gpiBlock, LM_GPI_PORT_MAX) || has(l, d.extendgpiBlock, 128)) tag |= SCRL_TAG_GPI;
    return tag;
}

// The split offsets of the audio channels the edit mode selects (bit 3 +
// channel; bits 0 and 1 select all): the smallest non-zero in offset or the
// largest non-zero out offset.
bool multi_split(const int32_t off[16], uint32_t mode, bool in, int32_t *out) {
    // With mode 1 and offsets 0, -5, 3 for the first three channels and 0 for the rest, the in
    // search gives -5 and the out search 3. With mode 0x10 only channel 1 is looked at, and both
    // give -5. When nothing is found *out keeps its value.
    bool found = false;
    for (uint32_t ch = 0; ch < 16; ch++) {
        if (!((mode & 3u) != 0 || ((mode >> (3 + ch)) & 1u) != 0) || off[ch] == 0) continue;
        if (!found || (in ? off[ch] < *out : off[ch] > *out)) *out = off[ch];
        found = true;
    }
    return found;
}

// The single split block is read first and the multi split blocks after it, so where both are
// present the multi types and offsets win. The order of the three steps matters.
void put_split(lm_edit_data *l, const lm_blk_pointers &d, const lm_basis &b, SCRL_SPLIT *s) {
    if (const uint8_t *p = lm_blkAt(l, d.splitBlock)) {
        const lm_split sp = lm_rd<lm_split>(p);
        const bool audioBase = (b.bitArray & LM_BIT_AUDIO_BASE) != 0;
        // Which edit mode bits count depends on the audio base mark: bits 0 .. 2 with it, bits 0
        // .. 18 except bit 2 without it. Any of them set gives type 3, none gives type 1.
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
    if (const uint8_t *p = lm_blkAt(l, d.multisplitinBlock)) {
        const lm_multi_in m = lm_rd<lm_multi_in>(p);
        // Type 4 goes with an offset found among the selected channels. Type 2 means none was
        // found, and s->in then still holds what the single split block put there, if anything.
        s->in_type = multi_split(m.audiosplitInpoint, b.editMode, true, &s->in) ? 4 : 2;
    }
    if (const uint8_t *p = lm_blkAt(l, d.multisplitoutBlock)) {
        const lm_multi_out m = lm_rd<lm_multi_out>(p);
        s->out_type = multi_split(m.audiosplitOutpoint, b.editMode, false, &s->out) ? 4 : 2;
    }
}

// A list whose header can be walked.
bool list_ok(lm_edit_data *l) {
    // The null test has to come before lm_info reads the header. Cell number 0 ends a chain and is
    // no edit, hence fewer edits than cells.
    if (l == nullptr) return false;
    const lm_list_info *h = lm_info(l);
    return h->EDLsize >= LM_CELLS_MIN && h->EDLsize <= LM_CELLS_MAX && h->listLen < h->EDLsize;
}

// A window of records from position start, forward (dir 1) or backward (-1).
int32_t window(lm_edit_data *l, SCRL_DATA *rows, uint16_t start, uint16_t n, int32_t all, int dir) {
    // Returns the number of rows filled, 0 for an empty list or a start past its end, and -1 for
    // bad arguments, a broken chain or an edit that cannot be converted.
    if (!list_ok(l) || rows == nullptr || n == 0 || all < 0 || all > 1) return -1;
    const lm_list_info *h = lm_info(l);
    if (h->listLen == 0 || start > 9998 || start >= h->listLen) return 0;
    // Cells are linked, not ordered by position, so the start is reached by counting from the head
    // in both directions.
    uint32_t c = h->listHead;
    for (uint32_t i = 0; i < start; i++) {
        if (!lm_cellOk(l, c)) return -1;
        c = l[c].nextEDIT;
    }
    if (!lm_cellOk(l, c)) return -1;
    // The conversion writes only what an edit has, so the rows must be zero beforehand or absent
    // rolls, splits and notes would show old data.
    std::memset(rows, 0, sizeof(SCRL_DATA) * n);
    int32_t j = 0;
    // While open is true, rows[j] is a placeholder still growing and j does not count it yet. With
    // n = 3 and showAll 0, edits recorded, recorded, unrecorded, unrecorded from position 0 give a
    // placeholder for 0 .. 1, then rows for 2 and 3.
    bool open = false;
    for (int32_t i = start, steps = 0;; i += dir, steps++) {
        // The step count stops a chain that loops: no walk needs more steps than the list has
        // edits.
        if (steps >= static_cast<int32_t>(h->listLen) || !lm_cellOk(l, c)) return -1;
        const uint8_t *bp = lm_GetBlockInEdit(l, &l[c], LM_BLK_BASIS);
        if (bp == nullptr) return -1;
        const bool recorded = (lm_rd<lm_basis>(bp).bitArray & LM_BIT_RECORDED) != 0;
        if (all == 1 || !recorded) {
            // An unrecorded edit closes the run before it. If the placeholder took the last row,
            // the window is full and this edit is left out; until then the placeholder goes on
            // growing, so it covers its run to the end.
            if (open) {
                open = false;
                if (++j == n) return j;
            }
            if (lm_cnvEDIT2SCRL(l, c, &rows[j]) != 0) return -1;
            // A converted row stands for one edit, so both ends carry the same list position.
            rows[j].top = rows[j].end = i;
            if (++j == n) return j;
        } else {
            if (!open) {
                open = true;
                rows[j].edt_tag = SCRL_TAG_INVISIBLE;
                // The end of the range met first is fixed here and the other moves with each
                // further edit, so top <= end holds in both directions. Going backward over
                // positions 5, 4, 3 gives top 3 and end 5.
                if (dir > 0)
                    rows[j].top = i;
                else
                    rows[j].end = i;
            }
            if (dir > 0)
                rows[j].end = i;
            else
                rows[j].top = i;
        }
        c = dir > 0 ? l[c].nextEDIT : l[c].preEDIT;
        // Link 0 is the end of the list in either direction; a placeholder still open there
        // becomes the last row of the count.
        if (c == 0) return j + (open ? 1 : 0);
    }
}

// The position of an edit number: -2 when absent, -1 when not below the list length.
int32_t position_of(lm_edit_data *l, uint16_t editNum) {
    const lm_list_info *h = lm_info(l);
    if (h->listLen == 0) return -2;
    // The cell and position are both start point and result of lm_searchByEditNo, so they begin at
    // the head with position 0.
    uint32_t c = h->listHead;
    int32_t pos = 0;
    if (lm_searchByEditNo(l, editNum, &c, &pos) != 0) return -2;
    if (pos < 0 || static_cast<uint32_t>(pos) >= h->listLen) return -1;
    return pos;
}

int32_t window_by_number(lm_edit_data *l, SCRL_DATA *rows, uint16_t editNum, uint16_t n, int32_t all, int dir) {
    // The list is checked here as well as in window() because position_of reads the header before
    // window() is reached.
    if (!list_ok(l) || rows == nullptr || n == 0 || all < 0 || all > 1) return -1;
    const int32_t pos = position_of(l, editNum);
    // An absent number is an empty window, not an error; -1 is kept for a position that does not
    // fit the list.
    if (pos == -2) return 0;
    if (pos < 0 || pos > 0xFFFF) return -1;
    return window(l, rows, static_cast<uint16_t>(pos), n, all, dir);
}

}  // namespace

// Converts the edit whose main cell is given; 0 when done, -1 when refused. The record must come
// in zeroed, since optional parts are written only when their blocks exist, and after a refusal it
// may be partly filled. The directory is one static buffer, so two conversions must not run at
// once.
int lm_cnvEDIT2SCRL(lm_edit_data *pEDL, uint32_t cell, SCRL_DATA *rec) {
    if (pEDL == nullptr || rec == nullptr) return -1;
    if (lm_getBlkPointers(pEDL, cell, &s_dir) != 0) return -1;
    const lm_blk_pointers &d = s_dir;
    const uint8_t *bp = lm_blkAt(pEDL, d.basisBlock);
    const uint8_t *ap = lm_blkAt(pEDL, d.arollBlock);
    // Basis and A roll are the two blocks an edit cannot do without; all the others are optional.
    if (bp == nullptr || ap == nullptr) return -1;
    const lm_basis b = lm_rd<lm_basis>(bp);
    rec->edt_tag = 0;
    if (b.registerLinkNumber != 0 || has(pEDL, d.swerBlock, LM_EVT_BLOCK_MAX)) rec->edt_tag |= SCRL_TAG_SWER;
    // The low three bits of bitArray pass into the tag unchanged, so the tag's low bits must keep
    // the same meaning as those of the basis block.
    rec->edt_tag |= (b.bitArray & 7u) | flag_bits(pEDL, d);
    if (!put_reel(rec->rec.reel, b.reelName)) return -1;
    put_file(pEDL, rec->rec.file, d.filenameBasisBlock);
    put_time(&rec->rec.time, b.inpoint, b.outpoint, b.tcType, b.fieldType);
    rec->tran.rate = b.transitionRate;
    rec->tran.ptrn = b.wipePatternNumber;
    rec->tran.dir = b.wipeDirection;
    rec->edt_mode = b.editMode;
    rec->edt_num = b.editNumber;
    if (b.editNumber < LM_EDITNO_MIN || b.editNumber > LM_EDITNO_MAX) return -1;
    rec->eff_type = b.effectType;
    // For other effect types key_typ stays at the zero it came with.
    if (b.effectType == 7) rec->key_typ = b.key_type;
    if (!put_roll(pEDL, &rec->aroll, ap, d.filenameArollBlock, b.tcType)) return -1;
    if (const uint8_t *p = lm_blkAt(pEDL, d.brollBlock))
        if (!put_roll(pEDL, &rec->broll, p, d.filenameBrollBlock, b.tcType)) return -1;
    // C rolls are packed: blocks in slots 0, 3 and 5 land in croll[0], croll[1] and croll[2]. The
    // file name is still looked up by slot id, not by n, so that it stays with its roll.
    int n = 0;
    for (uint32_t id = 0; id < LM_CROLL_MAX && n < SCRL_CROLL_MAX; id++)
        if (const uint8_t *p = lm_blkAt(pEDL, d.crollBlock[id]))
            if (!put_src(pEDL, &rec->croll[n++], p, d.filenameCrollBlock[id])) return -1;
    if (const uint8_t *p = lm_blkAt(pEDL, d.audioBlock))
        if (!put_src(pEDL, &rec->audio, p, d.filenameAudioBlock)) return -1;
    put_split(pEDL, d, b, &rec->split);
    uint8_t lines = 0;
    // Each note keeps its slot number as its row, and 60 bytes are copied from the third byte of
    // the block on; lines counts the notes present.
    for (uint32_t k = 0; k < LM_NOTE_MAX; k++) {
        if (const uint8_t *p = lm_blkAt(pEDL, d.noteBlock[k])) {
            std::memcpy(rec->note.data[k], p + 2, 60);
            lines++;
        }
    }
    rec->note.line = lines;
    return 0;
}

// The window runs from startPos, counted from 0, towards the end of the list.
int32_t lm_getScrollEDLbyPos(lm_edit_data *pEDL, SCRL_DATA *rows, uint16_t startPos, uint16_t n, int32_t showAll) {
    return window(pEDL, rows, startPos, n, showAll, 1);
}

// Row 0 holds the edit at startPos, or the run it belongs to, and later rows lie nearer the head.
int32_t lm_getScrollEDLbyPosRev(lm_edit_data *pEDL, SCRL_DATA *rows, uint16_t startPos, uint16_t n,
                                int32_t showAll) {
    return window(pEDL, rows, startPos, n, showAll, -1);
}

// Resolves the edit number to a position first, then fills the same window as the search by
// position.
int32_t lm_getScrollEDL(lm_edit_data *pEDL, SCRL_DATA *rows, uint16_t editNum, uint16_t n, int32_t showAll) {
    return window_by_number(pEDL, rows, editNum, n, showAll, 1);
}

// As lm_getScrollEDL, with the rows running towards the head.
int32_t lm_getScrollEDLRev(lm_edit_data *pEDL, SCRL_DATA *rows, uint16_t editNum, uint16_t n, int32_t showAll) {
    return window_by_number(pEDL, rows, editNum, n, showAll, -1);
}
