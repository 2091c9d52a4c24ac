// Quick trace: the material of an edit traced back through the recordings
// of the list to first-generation material, built as a list of its own.
//
// The destination list starts with a copy of the checked edit; each step
// traces one roll of one destination edit back to the latest source edit
// that recorded it, replacing the roll by that edit's own material (which is
// traced again later), or keeps the roll as first-generation material. The
// source list is only read (an examined edit is turned to video base and
// back within the step).
//
// An edit whose video and audio points differ (a split, in the traced edit
// or in the recording found) is traced side by side: the video side at its
// plain points, the audio side at the split-adjusted ones. The material
// found carries the split offsets that remain; the uncovered parts of each
// side become cuts of that side's channels only.
#include <cstdio>
#include <cstring>

#include "zekmain/lm/lm_int.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/lm/lm_qtrace_int.h"

namespace {

constexpr uint32_t kAllChannels = 0x7FFFC;

TCPOS tp(int32_t f, uint8_t t) {
    TCPOS p{};
    p.tcfield = f;
    p.tctype = t;
    return p;
}

bool before(const TCPOS &a, const TCPOS &b) { return lm_TcCmpPosPos(&a, &b) == 4; }

// a - b in fields on the wheel of a's type.
int32_t diff(const TCPOS &a, const TCPOS &b) {
    TCDUR d{};
    if (TcSubPosPos(&d, &a, &b) < 0) return a.tcfield - b.tcfield;
    return d.tcfield;
}

TCPOS shift(const TCPOS &p, int32_t fields) {
    TCDUR d = tp(fields, p.tctype);
    TCPOS out{};
    if (TcAddPosDur(&out, &p, &d) < 0) return tp(p.tcfield + fields, p.tctype);
    return out;
}

uint32_t channels(uint32_t mode) { return (mode & 0x3u) != 0 ? kAllChannels : mode & kAllChannels; }

bool has_block(lm_edit_data *l, uint32_t cell, uint16_t code) {
    return lm_cellOk(l, cell) && lm_GetBlockInEdit(l, &l[cell], code) != nullptr;
}

bool get_basis(lm_edit_data *l, uint32_t cell, lm_basis *b) {
    const uint8_t *p = lm_cellOk(l, cell) ? lm_GetBlockInEdit(l, &l[cell], LM_BLK_BASIS) : nullptr;
    if (p == nullptr) return false;
    *b = lm_rd<lm_basis>(p);
    return true;
}
void put_basis(lm_edit_data *l, uint32_t cell, const lm_basis &b) {
    if (uint8_t *p = lm_GetBlockInEdit(l, &l[cell], LM_BLK_BASIS)) lm_wr(p, b);
}
// A and B roll blocks share one layout.
bool get_roll(lm_edit_data *l, uint32_t cell, uint16_t code, lm_aroll *r) {
    const uint8_t *p = lm_cellOk(l, cell) ? lm_GetBlockInEdit(l, &l[cell], code) : nullptr;
    if (p == nullptr) return false;
    *r = lm_rd<lm_aroll>(p);
    return true;
}
void put_roll(lm_edit_data *l, uint32_t cell, uint16_t code, const lm_aroll &r) {
    if (uint8_t *p = lm_GetBlockInEdit(l, &l[cell], code)) lm_wr(p, r);
}
// A recorder duration in source fields of a roll at its speed.
int32_t at_speed(int32_t d, const lm_aroll &r) { return r.arollSpeedFlag != 0 ? lm_scaleBySpeed(d, r.arollSpeed) : d; }
uint16_t file_code(uint16_t roll) {
    if (roll == LM_BLK_AROLL) return LM_BLK_FILENAME + LM_SRC_OFS_A;
    if (roll == LM_BLK_BROLL) return LM_BLK_FILENAME + LM_SRC_OFS_B;
    if (roll == LM_BLK_AUDIO) return LM_BLK_FILENAME + LM_SRC_OFS_AUDIO;
    if (roll >= LM_BLK_CROLL && roll < LM_BLK_CROLL + LM_CROLL_MAX)
        return static_cast<uint16_t>(LM_BLK_FILENAME + LM_SRC_OFS_C + 16 * (roll - LM_BLK_CROLL));
    if (roll == LM_BLK_BASIS) return LM_BLK_FILENAME_BASIS;
    return 0;
}
// The file name of a roll (24 characters, terminated here); false when none.
bool file_of(lm_edit_data *l, uint32_t cell, uint16_t roll, char out[25]) {
    std::memset(out, 0, 25);
    const uint8_t *p = lm_GetBlockInEdit(l, &l[cell], file_code(roll));
    if (p == nullptr) return false;
    std::memcpy(out, p, LM_FILENAME_LEN);
    return true;
}
bool reel_eq8(const char *a, const char *b) { return std::strncmp(a, b, 8) == 0; }

// A new one-cell edit linked after `after`; its payload cleared.
int new_edit(lm_edit_data *l, uint32_t after, uint32_t *cell) {
    uint32_t node;
    const int r = lm_makeNode(l, 1, &node);
    if (r != 0) return r == LM_FULL ? LM_FULL : -1;
    if (lm_insAfter(l, after, node, node, 1) != 0) {
        lm_freeNode(l, node);
        return -1;
    }
    std::memset(l[node].reserved, 0, LM_CELL_PAYLOAD);
    *cell = node;
    return 0;
}

void drop_edit(lm_edit_data *l, uint32_t cell) {
    if (lm_remove(l, cell, cell, 1) == 0) lm_freeNode(l, cell);
}

int add_block(lm_edit_data *l, uint32_t cell, uint16_t code, const void *bytes) {
    for (uint8_t s = 0; s < LM_CELL_SLOTS; s++) {
        if (l[cell].blockType[s] == 0) {
            std::memcpy(lm_putBlock(l, cell, s, code), bytes, LM_BLOCK_SIZE);
            return 0;
        }
    }
    return -1;
}

// Copies the named blocks of `from` into the new one-cell edit `to`.
void copy_blocks(lm_edit_data *l, uint32_t from, uint32_t to, const uint16_t *codes, int n) {
    for (int i = 0; i < n; i++)
        if (const uint8_t *p = lm_GetBlockInEdit(l, &l[from], codes[i])) add_block(l, to, codes[i], p);
}

// Reel of a material block.
const char *roll_reel(lm_edit_data *l, uint32_t cell, uint16_t code) {
    const uint8_t *p = lm_GetBlockInEdit(l, &l[cell], code);
    return p != nullptr ? reinterpret_cast<const char *>(p + 32) : nullptr;
}

// The destination cells of the trace must stay below 1000.
bool cell_in_range(uint32_t cell) { return cell < LM_QKT_CELLS; }

// The split offsets (recorder fields, before any speed) by which a roll's
// in and out points move for the channels of mask: none without audio
// channels; else the multi-split offset of the mask's lowest audio channel,
// or the split block's offset (a B roll keeps its in point, the A roll of a
// transition its out point).
void split_offsets(lm_edit_data *l, uint32_t cell, uint16_t type, uint32_t mask, const lm_basis &b, int32_t *dIn,
                   int32_t *dOut) {
    *dIn = 0;
    *dOut = 0;
    if ((mask & 0x7FFF8u) == 0) return;
    int k = 0;
    while (k < 16 && (mask & (1u << (3 + k))) == 0) k++;
    const uint8_t *mi = lm_GetBlockInEdit(l, &l[cell], LM_BLK_MULTI_IN);
    const uint8_t *mo = lm_GetBlockInEdit(l, &l[cell], LM_BLK_MULTI_OUT);
    const uint8_t *sp = lm_GetBlockInEdit(l, &l[cell], LM_BLK_SPLIT);
    const lm_split split = sp != nullptr ? lm_rd<lm_split>(sp) : lm_split{};
    if (mi != nullptr)
        *dIn = lm_rd<lm_multi_in>(mi).audiosplitInpoint[k];
    else if (sp != nullptr && type != LM_BLK_BROLL)
        *dIn = split.splitInpoint;
    const bool aOfTransition = type == LM_BLK_AROLL && b.effectType != 1;
    if (!aOfTransition) {
        if (mo != nullptr)
            *dOut = lm_rd<lm_multi_out>(mo).audiosplitOutpoint[k];
        else if (sp != nullptr)
            *dOut = split.splitOutpoint;
    }
}

// Work of one step, shared by the stages.
struct Step {
    lm_edit_data *src;
    lm_edit_data *dst;
    lm_info_quicktrace *info;
    uint32_t cur;
    lm_basis cb;  // cur's basis
    uint32_t m;
    bool own;
    uint32_t from, stop;
};

// Whether source edit s may have recorded the roll `code` of cur.
bool candidate(const Step &w, uint32_t s, uint16_t code, bool stage16) {
    lm_basis sb;
    if (!get_basis(w.src, s, &sb)) return false;
    const char *reel = roll_reel(w.dst, w.cur, code);
    if (reel == nullptr || !reel_eq8(sb.reelName, reel)) return false;
    char rf[25], sf[25];
    const bool rfile = file_of(w.dst, w.cur, code, rf);
    const bool sfile = file_of(w.src, s, LM_BLK_BASIS, sf);
    if (rfile != sfile || (rfile && std::strcmp(rf, sf) != 0)) return false;
    const char *sa = roll_reel(w.src, s, LM_BLK_AROLL);
    const char *sbr = roll_reel(w.src, s, LM_BLK_BROLL);
    if ((sa != nullptr && reel_eq8(sb.reelName, sa)) || (sbr != nullptr && reel_eq8(sb.reelName, sbr))) return false;
    if (lm_haveEventData(w.src, s, 1) != 0 || (sb.bitArray & LM_BIT_PREREAD) != 0) return false;
    const uint32_t sch = channels(sb.editMode);
    if (stage16 ? (sch & w.m) != w.m : (sch & w.m) == 0) return false;
    if (!stage16) {
        const char *ca = roll_reel(w.dst, w.cur, LM_BLK_AROLL);
        const char *cbr = roll_reel(w.dst, w.cur, LM_BLK_BROLL);
        auto hits = [&](const char *x) {
            return x != nullptr && (reel_eq8(x, w.cb.reelName) || (ca != nullptr && reel_eq8(x, ca)) ||
                                    (cbr != nullptr && reel_eq8(x, cbr)));
        };
        if (hits(sa) || hits(sbr)) return false;
        if (has_block(w.src, s, LM_BLK_MULTI_IN) || has_block(w.src, s, LM_BLK_MULTI_OUT)) return false;
        if (sb.effectType == 6 || sb.effectType == 7) return false;
    }
    return true;
}

// Recorder range of source edit s for channels c, on video base.
int source_range(lm_edit_data *src, uint32_t s, uint32_t c, TCPOS *in, TCPOS *out) {
    lm_basis sb;
    if (!get_basis(src, s, &sb)) return -1;
    const bool turn = (sb.bitArray & LM_BIT_AUDIO_BASE) != 0;
    if (turn) lm_chgVideoAudioBase(src, s);
    const int r = lm_roll_getTCPos(src, s, LM_BLK_BASIS, in, out, c);
    if (turn) lm_chgVideoAudioBase(src, s);
    return r;
}

// Empties the trace: the destination list cleared, nothing to do.
int abandon(Step &w) {
    lm_clearList(w.dst, lm_info(w.dst)->EDLsize);
    w.info->totalCount = 0;
    w.info->editCount = 0;
    w.info->currStage = 0;
    w.info->bFoundMidMaterial = 0;
    return 0;
}

void set_from(lm_info_quicktrace *info, uint32_t cell, uint32_t s) {
    if (cell_in_range(cell)) info->offsetSrchFrom[cell] = s;
}

// The transition of cur made into an edit of its own before cur; B roll
// removed from cur, which becomes a cut of its A roll.
int split_transition(Step &w, const TCPOS &t0, const TCPOS &t1, bool *made) {
    *made = false;
    if (w.cb.effectType >= 2 && w.cb.effectType <= 5 && w.cb.transitionRate != 0) {
        const int t = lm_GetMaterialTransition(w.dst, w.cur, &t0, &t1);
        if (t == LM_FULL) return LM_FULL;
        if (t <= 0) return -1;
        if (!cell_in_range(static_cast<uint32_t>(t))) return -1;
        set_from(w.info, static_cast<uint32_t>(t), w.from);
        w.info->curEditOffset = static_cast<uint32_t>(t);
        w.info->currStage = LM_QKT_STAGE_TRANSITION;
        w.info->bFoundMidMaterial = 0;
        w.info->totalCount++;
        *made = true;
    }
    lm_deleteEditBlock(w.dst, w.cur, LM_BLK_BROLL);
    lm_deleteEditBlock(w.dst, w.cur, LM_BLK_FILENAME + LM_SRC_OFS_B);
    // The split out belonged to the end of the B roll; the cut that is left
    // ends at the transition.
    if (uint8_t *sp = lm_GetBlockInEdit(w.dst, &w.dst[w.cur], LM_BLK_SPLIT)) {
        lm_split split = lm_rd<lm_split>(sp);
        split.splitOutpoint = 0;
        if (split.splitInpoint == 0)
            lm_deleteEditBlock(w.dst, w.cur, LM_BLK_SPLIT);
        else
            lm_wr(sp, split);
    }
    lm_aroll a;
    lm_basis b;
    if (get_roll(w.dst, w.cur, LM_BLK_AROLL, &a) && get_basis(w.dst, w.cur, &b)) {
        b.effectType = 1;
        b.outpoint = a.recorderTimeOutpoint;
        put_basis(w.dst, w.cur, b);
    }
    return 0;
}

constexpr uint32_t kVideo = 0x4;
constexpr uint32_t kAudio = 0x7FFF8;

// A range of positions; absent when `ok` is false.
struct Range {
    TCPOS in{};
    TCPOS out{};
    bool ok = false;
};

bool same(const TCPOS &a, const TCPOS &b) { return a.tcfield == b.tcfield && a.tctype == b.tctype; }
bool same(const Range &a, const Range &b) {
    return a.ok == b.ok && (!a.ok || (same(a.in, b.in) && same(a.out, b.out)));
}
bool overlaps(const Range &a, const Range &b) { return a.ok && b.ok && before(a.in, b.out) && before(b.in, a.out); }
Range intersect(const Range &a, const Range &b) {
    Range o;
    if (!overlaps(a, b)) return o;
    o.in = before(a.in, b.in) ? b.in : a.in;
    o.out = before(b.out, a.out) ? b.out : a.out;
    o.ok = true;
    return o;
}

// The two sides of a roll (or of a recording, for the basis) for the
// channels m: the video side at the plain points, the audio side at the
// split-adjusted points. A side is absent when m has none of its channels.
struct Sides {
    Range v, a;
};

int roll_sides(lm_edit_data *l, uint32_t cell, uint16_t code, uint32_t m, Sides *s) {
    *s = Sides{};
    if ((m & kVideo) != 0) {
        const int r = lm_roll_getTCPos(l, cell, code, &s->v.in, &s->v.out, kVideo);
        if (r != 0) return r;
        s->v.ok = true;
    }
    if ((m & kAudio) != 0) {
        const int r = lm_roll_getTCPos(l, cell, code, &s->a.in, &s->a.out, m & kAudio);
        if (r != 0) return r;
        s->a.ok = true;
    }
    return 0;
}

// The recorded sides of source edit s for channels c, on video base.
int source_sides(lm_edit_data *src, uint32_t s, uint32_t c, Sides *out) {
    lm_basis sb;
    if (!get_basis(src, s, &sb)) return -1;
    const bool turn = (sb.bitArray & LM_BIT_AUDIO_BASE) != 0;
    if (turn) lm_chgVideoAudioBase(src, s);
    const int r = roll_sides(src, s, LM_BLK_BASIS, c, out);
    if (turn) lm_chgVideoAudioBase(src, s);
    return r;
}

// Recorder and source points of the part `part` of cur's roll, whose side
// for the channels `mode` is `ref` (cur's edit mode is `mode` meanwhile).
int partial_for(lm_edit_data *dst, uint32_t cur, uint16_t code, const Range &part, const Range &ref, uint32_t mode,
                Range *rec, Range *src) {
    lm_basis b;
    if (!get_basis(dst, cur, &b)) return -1;
    lm_basis tmp = b;
    tmp.editMode = mode;
    put_basis(dst, cur, tmp);
    const int r = lm_roll_getPatrialRecTC(dst, cur, code, &part.in, &part.out, &ref.in, &ref.out, &rec->in,
                                          &rec->out, &src->in, &src->out, 1);
    put_basis(dst, cur, b);
    rec->ok = src->ok = r == 0;
    return r;
}

// The parts of side r that the recording s leaves uncovered: its head and
// tail, or all of r (as the head) when s misses it.
void uncovered(const Range &r, const Range &s, Range *head, Range *tail) {
    *head = Range{};
    *tail = Range{};
    if (!r.ok) return;
    if (!overlaps(r, s)) {
        *head = r;
        return;
    }
    if (before(r.in, s.in)) *head = Range{r.in, s.in, true};
    if (before(s.out, r.out)) *tail = Range{s.out, r.out, true};
}

// Puts a part of one side of cur's roll aside as a cut of that side's
// channels, linked after `after`; it is traced further from `found` on.
int aside(Step &w, uint16_t code, const Range &part, const Range &ref, uint32_t mode, uint32_t after,
          uint32_t found, uint32_t *cell) {
    const int r = lm_putMaterailAside(w.dst, w.cur, code, &part.in, &part.out, &ref.in, &ref.out, mode, nullptr);
    if (r != 0) return r;
    const uint32_t n = w.dst[w.cur].nextEDIT;
    if (!cell_in_range(n)) return -1;
    if (after != w.cur && lm_move(w.dst, after, n, n) != 0) return -1;
    set_from(w.info, n, found);
    *cell = n;
    return 0;
}

// The roll of cur, one range for all its channels, against the recording
// [sin, sout] of the found edit: the material of the overlap after cur, the
// uncovered head before it and the tail after it.
int trace_plain(Step &w, uint16_t code, uint32_t found, const Range &rr, const Range &sr, int *added) {
    const TCPOS &rin = rr.in, &rout = rr.out, &sin = sr.in, &sout = sr.out;
    const TCPOS oin = before(rin, sin) ? sin : rin;
    const TCPOS oout = before(sout, rout) ? sout : rout;
    TCPOS recIn, recOut, srcIn, srcOut;
    int r = lm_roll_getPatrialRecTC(w.dst, w.cur, code, &oin, &oout, &rin, &rout, &recIn, &recOut, &srcIn, &srcOut,
                                    1);
    if (r != 0) return LM_TC_FAILED;
    const int got =
        lm_getMaterialByTC(w.dst, w.cur, code, w.src, found, &oin, &oout, &recIn, &recOut, w.m, nullptr);
    if (got < 0) return got;
    uint32_t tailAfter = w.cur;
    if (got == 1) {
        tailAfter = w.dst[w.cur].nextEDIT;
        if (!cell_in_range(tailAfter)) return -1;
        set_from(w.info, tailAfter, found);
        (*added)++;
    }
    uint32_t n;
    if (before(sout, rout)) {
        r = aside(w, code, Range{sout, rout, true}, rr, w.m, tailAfter, found, &n);
        if (r != 0) return r;
        (*added)++;
    }
    if (before(rin, sin)) {
        r = aside(w, code, Range{rin, sin, true}, rr, w.m, w.cur, found, &n);
        if (r != 0) return r;
        (*added)++;
    }
    return 0;
}

// The roll of cur whose video and audio sides differ (a split in cur or in
// the found edit), compared with the found edit side by side. The material
// found goes after cur, carrying split offsets when both sides were found;
// the uncovered parts of each side are put aside as cuts of that side's
// channels (video-only edits for the video side): heads before the
// material, tails after it, video before audio.
int trace_sides(Step &w, uint16_t code, uint32_t found, const Sides &rs, const Sides &ss, int *added) {
    const uint32_t audio = w.m & kAudio;
    const Range ov = intersect(rs.v, ss.v), oa = intersect(rs.a, ss.a);
    Range recV, srcV, recA, srcA;
    if (ov.ok && partial_for(w.dst, w.cur, code, ov, rs.v, kVideo, &recV, &srcV) != 0) return LM_TC_FAILED;
    if (oa.ok && partial_for(w.dst, w.cur, code, oa, rs.a, audio, &recA, &srcA) != 0) return LM_TC_FAILED;
    int got = 0;
    if (ov.ok && oa.ok) {
        lm_split sp{};
        sp.splitInpoint = diff(recA.in, recV.in);
        sp.splitOutpoint = diff(recA.out, recV.out);
        const bool any = sp.splitInpoint != 0 || sp.splitOutpoint != 0;
        got = lm_getMaterialByTC(w.dst, w.cur, code, w.src, found, &ov.in, &ov.out, &recV.in, &recV.out, w.m,
                                 any ? &sp : nullptr);
    } else if (ov.ok) {
        got = lm_getMaterialByTC(w.dst, w.cur, code, w.src, found, &ov.in, &ov.out, &recV.in, &recV.out, kVideo,
                                 nullptr);
    } else if (oa.ok) {
        got = lm_getMaterialByTC(w.dst, w.cur, code, w.src, found, &oa.in, &oa.out, &recA.in, &recA.out, audio,
                                 nullptr);
    }
    if (got < 0) return got;
    uint32_t last = w.cur;
    if (got == 1) {
        last = w.dst[w.cur].nextEDIT;
        if (!cell_in_range(last)) return -1;
        set_from(w.info, last, found);
        (*added)++;
    }
    Range hv, tv, ha, ta;
    uncovered(rs.v, ss.v, &hv, &tv);
    uncovered(rs.a, ss.a, &ha, &ta);
    struct Part {
        const Range &part;
        const Range &ref;
        uint32_t mode;
        bool tail;
    };
    // Tails in this order after the material; heads inserted right after cur
    // in reverse, so they read video, audio.
    const Part parts[] = {{tv, rs.v, kVideo, true}, {ta, rs.a, audio, true},
                          {ha, rs.a, audio, false}, {hv, rs.v, kVideo, false}};
    for (const Part &p : parts) {
        if (!p.part.ok) continue;
        uint32_t n;
        const int r = aside(w, code, p.part, p.ref, p.mode, p.tail ? last : w.cur, found, &n);
        if (r != 0) return r;
        if (p.tail) last = n;
        (*added)++;
    }
    return 0;
}

// A roll that no edit of the range recorded, kept as first-generation
// material before cur: one cut, or one cut per side when its sides differ.
int keep_roll(Step &w, uint16_t code) {
    Sides rs;
    if (roll_sides(w.dst, w.cur, code, w.m, &rs) != 0) return LM_TC_FAILED;
    if (rs.v.ok && rs.a.ok && !same(rs.v, rs.a)) {
        const Range *refs[] = {&rs.v, &rs.a};
        const uint32_t modes[] = {kVideo, w.m & kAudio};
        for (int i = 0; i < 2; i++) {
            Range rec, src;
            if (partial_for(w.dst, w.cur, code, *refs[i], *refs[i], modes[i], &rec, &src) != 0) return LM_TC_FAILED;
            const int r = lm_SaveMaterailAsARoll(w.dst, w.cur, code, w.cur, &rec.in, &rec.out, &src.in, &src.out);
            if (r != 0) return r;
            const uint32_t n = w.dst[w.cur].preEDIT;
            lm_basis nb;
            if (!get_basis(w.dst, n, &nb)) return -1;
            nb.editMode = modes[i];
            put_basis(w.dst, n, nb);
            w.info->totalCount++;
            w.info->editCount++;
        }
        return 0;
    }
    const Range &rr = rs.a.ok ? rs.a : rs.v;
    TCPOS recIn, recOut, srcIn, srcOut;
    if (lm_roll_getPatrialRecTC(w.dst, w.cur, code, &rr.in, &rr.out, &rr.in, &rr.out, &recIn, &recOut, &srcIn,
                                &srcOut, 1) != 0)
        return LM_TC_FAILED;
    const int r = lm_SaveMaterailAsARoll(w.dst, w.cur, code, w.cur, &recIn, &recOut, &srcIn, &srcOut);
    if (r != 0) return r;
    w.info->totalCount++;
    w.info->editCount++;
    return 0;
}

// Stage 0: one roll of cur found or kept, or cur finished.
int roll_tracing(Step &w, const TCPOS &t0, const TCPOS &t1) {
    lm_info_quicktrace *info = w.info;
    if (w.cb.effectType == 6 || w.cb.effectType == 7) return abandon(w);
    static const uint16_t kOrder[] = {LM_BLK_AUDIO, LM_BLK_BROLL, LM_BLK_AROLL};
    for (uint16_t code : kOrder) {
        if (code == LM_BLK_AUDIO) {
            if (has_block(w.dst, w.cur, LM_BLK_AUDIO)) return abandon(w);
            for (uint16_t k = 0; k < LM_CROLL_MAX; k++)
                if (has_block(w.dst, w.cur, static_cast<uint16_t>(LM_BLK_CROLL + k))) return abandon(w);
            continue;
        }
        lm_aroll roll;
        if (!get_roll(w.dst, w.cur, code, &roll)) continue;
        if (roll.arollSpeedFlag != 0) return abandon(w);
        Sides rs;
        int r = roll_sides(w.dst, w.cur, code, w.m, &rs);
        if (r != 0) return r;

        // The latest source edit whose recording overlaps the roll, side by side.
        uint32_t found = 0;
        uint32_t c = 0;
        Sides ss;
        const uint32_t bound = lm_info(w.src)->listLen + 1;
        uint32_t s = w.from;
        for (uint32_t k = 0; k < bound && s != w.stop && lm_cellOk(w.src, s); k++, s = w.src[s].preEDIT) {
            if (!candidate(w, s, code, false)) continue;
            lm_basis sb{};
            get_basis(w.src, s, &sb);
            c = w.m & channels(sb.editMode);
            if (source_sides(w.src, s, c, &ss) != 0) continue;
            if (overlaps(rs.v, ss.v) || overlaps(rs.a, ss.a)) {
                found = s;
                break;
            }
        }
        if (found != 0) {
            int added = 0;
            if (c != w.m) {
                r = lm_splitEditByEditMode(w.dst, w.cur, code, c);
                if (r != 0) return r;
                const uint32_t split = w.dst[w.cur].nextEDIT;
                if (!cell_in_range(split)) return -1;
                set_from(info, split, found);
                w.m = c;
                added++;
                r = roll_sides(w.dst, w.cur, code, w.m, &rs);
                if (r != 0) return r;
            }
            if (rs.v.ok && rs.a.ok && (!same(rs.v, rs.a) || !same(ss.v, ss.a)))
                r = trace_sides(w, code, found, rs, ss, &added);
            else
                r = trace_plain(w, code, found, rs.a.ok ? rs.a : rs.v, ss.a.ok ? ss.a : ss.v, &added);
            if (r != 0) return r;
            info->totalCount += added;
            if (lm_getBlocksOfMaterialRemains(w.dst, w.cur) > 1 && code == LM_BLK_BROLL) {
                bool made;
                return split_transition(w, t0, t1, &made);
            }
            info->curEditOffset = w.dst[w.cur].nextEDIT;
            drop_edit(w.dst, w.cur);
            info->totalCount--;
            return 0;
        }
        if (code != LM_BLK_AROLL && !w.own) {
            // First-generation material: kept as a cut of its own before cur.
            r = keep_roll(w, code);
            if (r != 0) return r;
            if (code == LM_BLK_BROLL) {
                bool made;
                return split_transition(w, t0, t1, &made);
            }
            lm_deleteEditBlock(w.dst, w.cur, code);
            lm_deleteEditBlock(w.dst, w.cur, file_code(code));
            return 0;
        }
    }
    // Every roll handled: cur is finished, or dropped when it is own or empty.
    info->curEditOffset = w.dst[w.cur].nextEDIT;
    if (w.own || lm_getBlocksOfMaterialRemains(w.dst, w.cur) <= 0) {
        drop_edit(w.dst, w.cur);
        info->totalCount--;
    } else {
        info->editCount++;
    }
    return 0;
}

// Stage 16: the rolls of a transition edit traced over the transition.
//
// Both rolls search back from the same cell. Of the two, the roll whose
// recording lies latest in the list is replaced first and the search of the
// next step begins at that recording: the other roll's recording cannot lie
// after it, and the roll just replaced cannot match it again (its reel is
// now one the recording played, never the one it recorded), so the search
// only moves back and every chain of recordings ends.
int transition_stage(Step &w) {
    lm_info_quicktrace *info = w.info;
    static const uint16_t kRolls[] = {LM_BLK_BROLL, LM_BLK_AROLL};
    uint16_t bestCode = 0;
    uint32_t bestS = 0, bestK = 0;
    lm_aroll bestRoll{};
    TCPOS bestIn{}, bestOut{};
    for (uint16_t code : kRolls) {
        lm_aroll roll;
        if (!get_roll(w.dst, w.cur, code, &roll)) continue;
        const TCPOS in = tp(roll.arollTimeInpoint, roll.arollTcType);
        const TCPOS out = shift(in, w.cb.transitionRate);
        const uint32_t bound = lm_info(w.src)->listLen + 1;
        uint32_t s = w.from;
        for (uint32_t k = 0; k < bound && s != w.stop && lm_cellOk(w.src, s); k++, s = w.src[s].preEDIT) {
            if (bestCode != 0 && k >= bestK) break;  // not later than the other roll's recording
            if (!candidate(w, s, code, true)) continue;
            TCPOS sin, sout;
            if (source_range(w.src, s, w.m, &sin, &sout) != 0) continue;
            if (before(in, sin) || before(sout, out)) continue;  // must contain the range
            bestCode = code;
            bestS = s;
            bestK = k;
            bestRoll = roll;
            bestIn = in;
            bestOut = out;
            break;
        }
    }
    if (bestCode != 0) {
        const uint16_t code = bestCode;
        lm_aroll roll = bestRoll;
        TCPOS nin, nout;
        char reel[8], file[24];
        int fileFlag = 0;
        uint16_t xpt[2];
        if (lm_roll_getTransitionTC(w.src, bestS, &bestIn, &bestOut, &nin, &nout, w.m, reel, file, &fileFlag, xpt) !=
            0)
            return LM_TC_FAILED;
        roll.arollTcType = nin.tctype;
        roll.arollTimeInpoint = nin.tcfield;
        roll.arollTimeOutpoint = code == LM_BLK_AROLL ? nin.tcfield : nout.tcfield;
        std::memcpy(roll.t.reelName, reel, 8);
        roll.t.temporaryCrossSwer = xpt[0];
        roll.t.temporaryCrossMixer = xpt[1];
        put_roll(w.dst, w.cur, code, roll);
        lm_filename_reset(w.dst, w.cur, code, fileFlag ? file : nullptr, fileFlag);
        info->bFoundMidMaterial = 1;
        set_from(info, w.cur, bestS);
        return 0;
    }
    uint32_t next = w.dst[w.cur].nextEDIT;
    if (info->bFoundMidMaterial != 0) {
        if (!w.own) {
            const int r = lm_insertMaterialAddition(w.dst, w.cur, info->pDC->bkg.rec.reel, w.cur, info->pDC);
            if (r != 0) return r;
            next = w.dst[w.dst[w.cur].nextEDIT].nextEDIT;
            info->totalCount++;
            info->editCount++;
        }
        info->editCount++;
    } else {
        drop_edit(w.dst, w.cur);
        info->totalCount--;
    }
    info->curEditOffset = next;
    info->currStage = 0;
    info->bFoundMidMaterial = 0;
    return 0;
}

// Numbers the result 1 .. n in list order and records every cut to the
// checked edit's recorder; then the reel summary of the result.
int finish(lm_edit_data *dst, lm_info_quicktrace *info) {
    const DC_DATA *dc = info->pDC;
    const lm_list_info *h = lm_info(dst);
    const uint32_t n = h->listLen;
    uint32_t c = h->listTail;
    for (uint32_t k = 0; k < n && lm_cellOk(dst, c); k++, c = dst[c].preEDIT) {
        lm_setEditNo(dst, c, static_cast<uint16_t>(n - k));
        lm_basis b;
        if (!get_basis(dst, c, &b) || b.effectType != 1) continue;
        b.temporaryCrossSwer = static_cast<uint16_t>(dc->bkg.rec.tmpxpt.swer + 1);
        b.temporaryCrossMixer = static_cast<uint16_t>(dc->bkg.rec.tmpxpt.mixer + 1);
        if (std::strncmp(b.reelName, dc->bkg.rec.reel, LM_REEL_LEN) != 0) {
            lm_putReel(b.reelName, dc->bkg.rec.reel);
            put_basis(dst, c, b);
            lm_filename_reset(dst, c, LM_BLK_BASIS, dc->bkg.rec.devfile, dc->bkg.rec.devfile[0] != 0);
        } else {
            put_basis(dst, c, b);
        }
    }
    info->totalCount = static_cast<int32_t>(n);
    info->editCount = static_cast<int32_t>(n);
    if (n == 0) return 0;
    const int r = lm_getReelSummary_quickTrace(dst, info->Reelname, info->Filename, 1, static_cast<uint16_t>(n));
    return r == LM_FULL ? 0 : r;
}

}  // namespace

// ----------------------------------------------------------- helpers

int lm_roll_getTCPos(lm_edit_data *pEDL, uint32_t cell, uint16_t type, TCPOS *in, TCPOS *out, uint32_t mask) {
    lm_basis b;
    if (in == nullptr || out == nullptr || !get_basis(pEDL, cell, &b)) return LM_EDIT_INCOMPLETE;
    const bool transition = b.effectType != 1;
    if (transition && !has_block(pEDL, cell, LM_BLK_BROLL)) return LM_EDIT_INCOMPLETE;
    int32_t speed = 1000;
    bool variable = false;
    if (type == LM_BLK_BASIS) {
        *in = tp(b.inpoint, b.tcType);
        *out = tp(b.outpoint, b.tcType);
    } else if (type == LM_BLK_AROLL || type == LM_BLK_BROLL) {
        lm_aroll r;
        if (!get_roll(pEDL, cell, type, &r)) return LM_EDIT_INCOMPLETE;
        *in = tp(r.arollTimeInpoint, r.arollTcType);
        *out = tp(r.arollTimeOutpoint, r.arollTcType);
        variable = r.arollSpeedFlag != 0;
        speed = r.arollSpeed;
    } else {
        const uint8_t *p = lm_GetBlockInEdit(pEDL, &pEDL[cell], type);
        if (p == nullptr) return LM_EDIT_INCOMPLETE;
        const lm_croll r = lm_rd<lm_croll>(p);
        *in = tp(r.crollTimeInpoint, r.crollTcType);
        *out = tp(r.crollTimeOutpoint, r.crollTcType);
        variable = r.crollSpeedFlag != 0;
        speed = r.crollSpeed;
    }
    auto scaled = [&](int32_t d) { return variable ? lm_scaleBySpeed(d, speed) : d; };
    if (type == LM_BLK_BROLL && b.effectType >= 2 && b.effectType <= 5) *in = shift(*in, scaled(b.transitionRate));
    int32_t dIn, dOut;
    split_offsets(pEDL, cell, type, mask == 0 ? channels(b.editMode) : mask, b, &dIn, &dOut);
    *in = shift(*in, scaled(dIn));
    *out = shift(*out, scaled(dOut));
    return 0;
}

int lm_roll_getPatrialRecTC(lm_edit_data *pEDL, uint32_t cell, uint16_t rollType, const TCPOS *nin,
                            const TCPOS *nout, const TCPOS *fin, const TCPOS *fout, TCPOS *recIn, TCPOS *recOut,
                            TCPOS *srcIn, TCPOS *srcOut, int useSplit) {
    lm_basis b;
    if (!get_basis(pEDL, cell, &b)) return -1;
    TCPOS rIn, rOut, sIn, sOut;
    bool variable = false;
    int32_t speed = 1000;
    if (rollType == LM_BLK_AROLL || rollType == LM_BLK_BROLL) {
        lm_aroll r;
        if (!get_roll(pEDL, cell, rollType, &r)) return LM_EDIT_INCOMPLETE;
        rIn = tp(r.recorderTimeInpoint, b.tcType);
        rOut = tp(r.recorderTimeOutpoint, b.tcType);
        sIn = tp(r.arollTimeInpoint, r.arollTcType);
        sOut = tp(r.arollTimeOutpoint, r.arollTcType);
        variable = r.arollSpeedFlag != 0;
        speed = r.arollSpeed;
    } else {
        rIn = tp(b.inpoint, b.tcType);
        rOut = tp(b.outpoint, b.tcType);
        sIn = *fin;
        sOut = *fout;
    }
    // With the split the roll's recorder points move by the same offsets as
    // its source points, so both stay on the side the edit mode names.
    int32_t dIn = 0, dOut = 0;
    if (useSplit) {
        if (lm_roll_getTCPos(pEDL, cell, rollType, &sIn, &sOut, 0) != 0) return LM_EDIT_INCOMPLETE;
        TCPOS bin, bout;
        if (lm_roll_getTCPos(pEDL, cell, LM_BLK_BASIS, &bin, &bout, 0) != 0) return LM_EDIT_INCOMPLETE;
        if (rollType != LM_BLK_AROLL && rollType != LM_BLK_BROLL) {
            rIn = bin;
            rOut = bout;
        } else {
            split_offsets(pEDL, cell, rollType, channels(b.editMode), b, &dIn, &dOut);
            rIn = shift(rIn, dIn);
            rOut = shift(rOut, dOut);
        }
    }
    if (b.effectType >= 2 && b.effectType <= 5 && rollType == LM_BLK_BROLL) {
        lm_aroll r{};
        get_roll(pEDL, cell, rollType, &r);
        rIn = shift(tp(r.recorderTimeInpoint, b.tcType), b.transitionRate + dIn);
    }
    const int32_t head = diff(*nin, *fin), tail = diff(*fout, *nout);
    const int32_t rhead = variable && speed != 0 ? static_cast<int32_t>(static_cast<int64_t>(head) * 1000 / speed) : head;
    const int32_t rtail = variable && speed != 0 ? static_cast<int32_t>(static_cast<int64_t>(tail) * 1000 / speed) : tail;
    *srcIn = shift(sIn, head);
    *srcOut = shift(sOut, -tail);
    *recIn = shift(rIn, rhead);
    *recOut = shift(rOut, -rtail);
    return 0;
}

int lm_putMaterailAside(lm_edit_data *pDst, uint32_t cell, uint16_t rollType, const TCPOS *nin, const TCPOS *nout,
                        const TCPOS *fin, const TCPOS *fout, uint32_t editMode, const lm_split *split) {
    lm_basis b;
    lm_aroll roll{};
    if (!get_basis(pDst, cell, &b)) return -1;
    const uint8_t *rp = lm_GetBlockInEdit(pDst, &pDst[cell], rollType);
    if (rp == nullptr) return -1;
    TCPOS recIn, recOut, srcIn, srcOut;
    // The partial range with cur's edit mode set to the given one meanwhile.
    lm_basis tmp = b;
    tmp.editMode = editMode;
    put_basis(pDst, cell, tmp);
    const int r = lm_roll_getPatrialRecTC(pDst, cell, rollType, nin, nout, fin, fout, &recIn, &recOut, &srcIn, &srcOut,
                                          split == nullptr ? 1 : 0);
    put_basis(pDst, cell, b);
    if (r != 0) return -1;
    if (rollType == LM_BLK_AROLL || rollType == LM_BLK_BROLL) {
        roll = lm_rd<lm_aroll>(rp);
    } else {
        std::memcpy(roll.t.reelName, rp + 32, 8);
        roll.arollTcType = srcIn.tctype;
    }
    roll.recorderTimeInpoint = recIn.tcfield;
    roll.recorderTimeOutpoint = recOut.tcfield;
    roll.arollTimeInpoint = srcIn.tcfield;
    roll.arollTimeOutpoint = srcOut.tcfield;
    uint32_t n;
    const int mk = new_edit(pDst, cell, &n);
    if (mk != 0) return mk;
    lm_basis nb = b;
    nb.editMode = editMode;
    nb.effectType = 1;
    nb.transitionRate = 0;
    nb.inpoint = recIn.tcfield;
    nb.outpoint = recOut.tcfield;
    nb.editNumber = static_cast<uint16_t>(n);
    add_block(pDst, n, LM_BLK_BASIS, &nb);
    if (split != nullptr)
        if (const uint8_t *sp = lm_GetBlockInEdit(pDst, &pDst[cell], LM_BLK_SPLIT)) add_block(pDst, n, LM_BLK_SPLIT, sp);
    add_block(pDst, n, LM_BLK_AROLL, &roll);
    const uint16_t codes[] = {LM_BLK_FILENAME_BASIS};
    copy_blocks(pDst, cell, n, codes, 1);
    if (const uint8_t *f = lm_GetBlockInEdit(pDst, &pDst[cell], file_code(rollType)))
        add_block(pDst, n, LM_BLK_FILENAME + LM_SRC_OFS_A, f);
    return 0;
}

int lm_SaveMaterailAsARoll(lm_edit_data *pDst, uint32_t cell, uint16_t rollType, uint32_t before,
                           const TCPOS *recIn, const TCPOS *recOut, const TCPOS *srcIn, const TCPOS *srcOut) {
    lm_basis b;
    if (!get_basis(pDst, cell, &b) || !lm_cellOk(pDst, before)) return -1;
    const uint8_t *rp = lm_GetBlockInEdit(pDst, &pDst[cell], rollType);
    if (rp == nullptr) return -1;
    lm_aroll roll = lm_rd<lm_aroll>(rp);
    roll.recorderTimeInpoint = recIn->tcfield;
    roll.recorderTimeOutpoint = recOut->tcfield;
    roll.arollTimeInpoint = srcIn->tcfield;
    roll.arollTimeOutpoint = srcOut->tcfield;
    uint32_t n;
    const int mk = new_edit(pDst, pDst[before].preEDIT, &n);
    if (mk != 0) return mk;
    lm_basis nb = b;
    nb.effectType = 1;
    nb.transitionRate = 0;
    nb.inpoint = recIn->tcfield;
    nb.outpoint = recOut->tcfield;
    nb.editNumber = static_cast<uint16_t>(n);
    add_block(pDst, n, LM_BLK_BASIS, &nb);
    add_block(pDst, n, LM_BLK_AROLL, &roll);
    const uint16_t codes[] = {LM_BLK_FILENAME_BASIS};
    copy_blocks(pDst, cell, n, codes, 1);
    if (const uint8_t *f = lm_GetBlockInEdit(pDst, &pDst[cell], file_code(rollType)))
        add_block(pDst, n, LM_BLK_FILENAME + LM_SRC_OFS_A, f);
    return 0;
}

int lm_GetMaterialTransition(lm_edit_data *pDst, uint32_t cell, const TCPOS *recIn, const TCPOS *recOut) {
    lm_basis b;
    lm_aroll a, br;
    if (!get_basis(pDst, cell, &b) || !get_roll(pDst, cell, LM_BLK_AROLL, &a) ||
        !get_roll(pDst, cell, LM_BLK_BROLL, &br))
        return 0;
    uint32_t n;
    const int mk = new_edit(pDst, pDst[cell].preEDIT, &n);
    if (mk == LM_FULL) return LM_FULL;
    if (mk != 0) return 0;
    const int32_t rate = b.transitionRate;
    lm_basis nb = b;
    nb.inpoint = recIn->tcfield;
    nb.outpoint = shift(*recOut, rate).tcfield;
    nb.editNumber = static_cast<uint16_t>(n);
    a.recorderTimeInpoint = nb.inpoint;
    a.recorderTimeOutpoint = nb.inpoint;
    a.arollTimeInpoint = a.arollTimeOutpoint;
    br.recorderTimeInpoint = nb.inpoint;
    br.recorderTimeOutpoint = shift(tp(nb.inpoint, b.tcType), rate).tcfield;
    br.arollTimeOutpoint = shift(tp(br.arollTimeInpoint, br.arollTcType), rate).tcfield;
    add_block(pDst, n, LM_BLK_BASIS, &nb);
    add_block(pDst, n, LM_BLK_AROLL, &a);
    add_block(pDst, n, LM_BLK_BROLL, &br);
    const uint16_t codes[] = {LM_BLK_FILENAME_BASIS, LM_BLK_FILENAME + LM_SRC_OFS_A, LM_BLK_FILENAME + LM_SRC_OFS_B};
    copy_blocks(pDst, cell, n, codes, 3);
    return static_cast<int>(n);
}

int lm_roll_getTransitionTC(lm_edit_data *pSrc, uint32_t srcCell, const TCPOS *rollIn, const TCPOS *rollOut,
                            TCPOS *srcIn, TCPOS *srcOut, uint32_t mask, char reel[8], char fileName[24],
                            int *fileFlag, uint16_t xpt[2]) {
    static const uint16_t kRolls[] = {LM_BLK_AROLL, LM_BLK_BROLL};
    for (uint16_t code : kRolls) {
        lm_aroll r;
        if (!get_roll(pSrc, srcCell, code, &r)) continue;
        lm_basis b{};
        get_basis(pSrc, srcCell, &b);
        const TCPOS ri = tp(r.recorderTimeInpoint, b.tcType), ro = tp(r.recorderTimeOutpoint, b.tcType);
        if (before(*rollIn, ri) || before(ro, *rollOut)) continue;
        const TCPOS s0 = tp(r.arollTimeInpoint, r.arollTcType);
        *srcIn = shift(s0, at_speed(diff(*rollIn, ri), r));
        *srcOut = shift(s0, at_speed(diff(*rollOut, ri), r));
        std::memcpy(reel, r.t.reelName, 8);
        char f[25];
        *fileFlag = file_of(pSrc, srcCell, code, f) ? 1 : 0;
        std::memcpy(fileName, f, 24);
        xpt[0] = r.t.temporaryCrossSwer;
        xpt[1] = r.t.temporaryCrossMixer;
        return 0;
    }
    return LM_TC_FAILED;
}

int lm_insertMaterialAddition(lm_edit_data *pDst, uint32_t cell, const char *recReel, uint32_t after,
                              const DC_DATA *pDC) {
    lm_basis b;
    if (!get_basis(pDst, cell, &b) || pDC == nullptr) return -1;
    const int32_t rate = b.transitionRate;
    lm_aroll a{};
    std::memcpy(a.t.reelName, b.reelName, 8);
    a.arollTcType = b.tcType;
    a.arollTimeInpoint = b.inpoint;
    a.arollTimeOutpoint = shift(tp(b.inpoint, b.tcType), rate).tcfield;
    a.recorderTimeOutpoint = b.outpoint;
    a.recorderTimeInpoint = shift(tp(b.outpoint, b.tcType), -rate).tcfield;
    a.t.temporaryCrossSwer = static_cast<uint16_t>(pDC->bkg.rec.tmpxpt.swer + 1);
    a.t.temporaryCrossMixer = static_cast<uint16_t>(pDC->bkg.rec.tmpxpt.mixer + 1);
    uint32_t n;
    const int mk = new_edit(pDst, after, &n);
    if (mk != 0) return mk;
    lm_basis nb = b;
    nb.effectType = 1;
    nb.transitionRate = 0;
    nb.inpoint = a.recorderTimeInpoint;
    nb.outpoint = a.recorderTimeOutpoint;
    nb.editNumber = static_cast<uint16_t>(n);
    lm_putReel(nb.reelName, recReel);
    add_block(pDst, n, LM_BLK_BASIS, &nb);
    add_block(pDst, n, LM_BLK_AROLL, &a);
    if (const uint8_t *f = lm_GetBlockInEdit(pDst, &pDst[cell], LM_BLK_FILENAME_BASIS))
        add_block(pDst, n, LM_BLK_FILENAME + LM_SRC_OFS_A, f);
    b.outpoint = shift(tp(b.inpoint, b.tcType), rate).tcfield;
    put_basis(pDst, cell, b);
    return 0;
}

int lm_getMaterialByTC(lm_edit_data *pDst, uint32_t cell, uint16_t rollType, lm_edit_data *pSrc, uint32_t srcCell,
                       const TCPOS *rollIn, const TCPOS *rollOut, const TCPOS *recIn, const TCPOS *recOut,
                       uint32_t mask, const lm_split *split) {
    lm_basis sb;
    if (!get_basis(pSrc, srcCell, &sb)) return LM_EDIT_INCOMPLETE;
    if (sb.effectType != 1 && !has_block(pSrc, srcCell, LM_BLK_BROLL)) return LM_EDIT_INCOMPLETE;
    // The copy carries the source edit's own split while it is mapped, and is
    // turned to video base, so each roll can be read on the side of the
    // channels traced (the video side, or the audio side for audio only).
    const uint8_t *ssp = lm_GetBlockInEdit(pSrc, &pSrc[srcCell], LM_BLK_SPLIT);
    const lm_split own = ssp != nullptr ? lm_rd<lm_split>(ssp) : lm_split{};
    uint32_t n;
    const int r = lm_copyEDIT_fromEDL(pDst, &n, cell, pSrc, srcCell, ssp != nullptr ? &own : split);
    if (r != 0) return r == LM_FULL ? LM_FULL : -1;
    lm_basis cb;
    get_basis(pDst, n, &cb);
    if (ssp != nullptr && (cb.bitArray & LM_BIT_AUDIO_BASE) != 0) {
        if (lm_chgVideoAudioBase(pDst, n) != 0) {
            drop_edit(pDst, n);
            return -1;
        }
        get_basis(pDst, n, &cb);
    }
    const uint32_t side = (mask & kVideo) != 0 ? kVideo : mask & kAudio;
    // Map every roll onto the traced range: clip its recorder range to the
    // range, move its source points by the same amounts at the roll's speed,
    // then move its recorder points into the destination's frame.
    const int32_t delta = diff(*recIn, *rollIn);
    int rolls = 0;
    static const uint16_t kRolls[] = {LM_BLK_AROLL, LM_BLK_BROLL};
    for (uint16_t code : kRolls) {
        lm_aroll ro;
        if (!get_roll(pDst, n, code, &ro)) continue;
        int32_t dIn, dOut;
        split_offsets(pDst, n, code, side, cb, &dIn, &dOut);
        const TCPOS a = shift(tp(ro.recorderTimeInpoint, cb.tcType), dIn);
        const TCPOS z = shift(tp(ro.recorderTimeOutpoint, cb.tcType), dOut);
        const TCPOS sa = shift(tp(ro.arollTimeInpoint, ro.arollTcType), at_speed(dIn, ro));
        const TCPOS sz = shift(tp(ro.arollTimeOutpoint, ro.arollTcType), at_speed(dOut, ro));
        const TCPOS na = before(a, *rollIn) ? *rollIn : a;
        const TCPOS nz = before(*rollOut, z) ? *rollOut : z;
        if (!before(na, nz)) {
            lm_deleteEditBlock(pDst, n, code);
            lm_deleteEditBlock(pDst, n, file_code(code));
            continue;
        }
        ro.arollTimeInpoint = shift(sa, at_speed(diff(na, a), ro)).tcfield;
        ro.arollTimeOutpoint = shift(sz, -at_speed(diff(z, nz), ro)).tcfield;
        ro.recorderTimeInpoint = shift(na, delta).tcfield;
        ro.recorderTimeOutpoint = shift(nz, delta).tcfield;
        put_roll(pDst, n, code, ro);
        rolls++;
    }
    if (rolls == 0) {
        drop_edit(pDst, n);
        return 0;
    }
    // The split of the result: the given pair, or none.
    if (ssp != nullptr) {
        if (uint8_t *p = lm_GetBlockInEdit(pDst, &pDst[n], LM_BLK_SPLIT)) {
            if (split != nullptr)
                std::memcpy(p, split, LM_BLOCK_SIZE);
            else
                lm_deleteEditBlock(pDst, n, LM_BLK_SPLIT);
        }
    }
    lm_basis b;
    get_basis(pDst, n, &b);
    if (!has_block(pDst, n, LM_BLK_AROLL)) {
        // Only the B roll is left: it plays as the A roll of a cut.
        lm_aroll br;
        get_roll(pDst, n, LM_BLK_BROLL, &br);
        lm_deleteEditBlock(pDst, n, LM_BLK_BROLL);
        add_block(pDst, n, LM_BLK_AROLL, &br);
        lm_filename_replace(pDst, n, LM_BLK_AROLL, LM_BLK_BROLL);
    }
    if (rolls == 1) {
        b.effectType = 1;
        b.transitionRate = 0;
    }
    b.editMode = mask;
    // The copy's points are the video side (a roll's recorder and source
    // points map one to one on either base), and a given split pair is
    // measured from them: the copy is video-based.
    b.bitArray &= ~LM_BIT_AUDIO_BASE;
    b.inpoint = recIn->tcfield;
    b.outpoint = recOut->tcfield;
    b.tcType = recIn->tctype;
    put_basis(pDst, n, b);
    return 1;
}

int lm_splitEditOfMultiSplit(lm_edit_data *pEDL, uint32_t cell) {
    if (pEDL == nullptr || cell < 1 || cell >= lm_info(pEDL)->EDLsize) return LM_BAD_ARGUMENT;
    if (!has_block(pEDL, cell, LM_BLK_MULTI_IN) && !has_block(pEDL, cell, LM_BLK_MULTI_OUT)) return 0;
    lm_basis b;
    if (!get_basis(pEDL, cell, &b)) return -1;
    static lm_info_advcleanup job;
    char reel[8] = {};
    std::memcpy(reel, b.reelName, strnlen(b.reelName, LM_REEL_LEN));
    if (lm_initSeparate(pEDL, &job, b.editNumber, b.editNumber, reel) != 0) return -1;
    while (job.finishCount < job.totalCount)
        if (lm_stepSeparate(pEDL, &job) < 0) return -1;
    int ch = 0;
    for (int bit = 2; bit <= 18; bit++) ch += (b.editMode >> bit) & 1;
    return ch > 0 ? ch - 1 : 0;
}

int lm_splitEditByEditMode(lm_edit_data *pEDL, uint32_t cell, uint16_t rollType, uint32_t kept) {
    lm_basis b;
    if (pEDL == nullptr) return LM_BAD_ARGUMENT;
    if (!get_basis(pEDL, cell, &b)) return -1;
    const uint8_t *rp = lm_GetBlockInEdit(pEDL, &pEDL[cell], rollType);
    if (rp == nullptr) return -1;
    lm_aroll roll{};
    if (rollType == LM_BLK_AROLL || rollType == LM_BLK_BROLL) {
        roll = lm_rd<lm_aroll>(rp);
    } else {
        const lm_croll c = lm_rd<lm_croll>(rp);
        std::memcpy(roll.t.reelName, c.t.reelName, 8);
        roll.arollTcType = c.crollTcType;
        roll.arollTimeInpoint = c.crollTimeInpoint;
        roll.arollTimeOutpoint = c.crollTimeOutpoint;
        roll.recorderTimeInpoint = b.inpoint;
        roll.recorderTimeOutpoint = b.outpoint;
    }
    uint32_t n;
    const int mk = new_edit(pEDL, cell, &n);
    if (mk != 0) return mk;
    lm_basis nb = b;
    nb.editMode = channels(b.editMode) & ~kept;
    nb.effectType = 1;
    nb.transitionRate = 0;
    nb.inpoint = roll.recorderTimeInpoint;
    nb.outpoint = roll.recorderTimeOutpoint;
    nb.editNumber = static_cast<uint16_t>(n);
    add_block(pEDL, n, LM_BLK_BASIS, &nb);
    const uint16_t codes[] = {LM_BLK_SPLIT, LM_BLK_MULTI_IN, LM_BLK_MULTI_OUT};
    copy_blocks(pEDL, cell, n, codes, 3);
    add_block(pEDL, n, LM_BLK_AROLL, &roll);
    const uint16_t rec[] = {LM_BLK_FILENAME_BASIS};
    copy_blocks(pEDL, cell, n, rec, 1);
    if (const uint8_t *f = lm_GetBlockInEdit(pEDL, &pEDL[cell], file_code(rollType)))
        add_block(pEDL, n, LM_BLK_FILENAME + LM_SRC_OFS_A, f);
    b.editMode = kept;
    put_basis(pEDL, cell, b);
    return 0;
}

// ------------------------------------------------------------- the job

int lm_initQuickTrace(lm_edit_data *pSrc, lm_edit_data *pDst, DC_DATA *pDC, lm_info_quicktrace *info,
                      uint16_t startNum, uint16_t endNum, uint32_t editMode) {
    if (pSrc == nullptr || pDst == nullptr || pDC == nullptr || info == nullptr) {
        std::fprintf(stderr, "[lm_initQuickTrace] bad argument\n");
        return LM_BAD_ARGUMENT;
    }
    const lm_list_info *h = lm_info(pSrc);
    uint32_t first = h->listHead;
    int32_t pos = 0;
    if (h->listLen == 0 || lm_searchByEditNo(pSrc, startNum, &first, &pos) != 0) return LM_FIRST_EDIT_NOT_FOUND;
    uint32_t last = first;
    int32_t count = 1;
    if (lm_searchByEditNo(pSrc, endNum, &last, &count) != 0) return LM_LAST_EDIT_NOT_FOUND;

    int eventFlag = 0;
    const int32_t copy = lm_copyMaterial_fromDC_toEDL(pDst, pDC, &eventFlag);
    std::memset(info, 0, sizeof(*info));
    if (copy <= 0 || eventFlag != 0) return 0;
    const uint32_t cell = static_cast<uint32_t>(copy);
    lm_basis b;
    if (!get_basis(pDst, cell, &b)) return LM_BAD_ARGUMENT;
    const uint32_t want = channels(editMode);
    const uint32_t own = channels(b.editMode);
    const uint32_t common = want & own;
    const char *a = roll_reel(pDst, cell, LM_BLK_AROLL);
    const char *br = roll_reel(pDst, cell, LM_BLK_BROLL);
    const bool drop = common == 0 || has_block(pDst, cell, LM_BLK_MULTI_IN) ||
                      has_block(pDst, cell, LM_BLK_MULTI_OUT) || b.effectType == 6 || b.effectType == 7 ||
                      (a != nullptr && reel_eq8(a, b.reelName)) || (br != nullptr && reel_eq8(br, b.reelName)) ||
                      (b.bitArray & LM_BIT_PREREAD) != 0;
    if (drop) {
        drop_edit(pDst, cell);
        return 0;
    }
    b.editMode = common;
    put_basis(pDst, cell, b);
    info->editMode = common;
    const int extra = lm_splitEditOfMultiSplit(pDst, cell);
    info->startNum = startNum;
    info->endNum = endNum;
    info->totalCount = (extra > 0 ? extra : 0) + 1;
    info->curEditOffset = cell;
    info->editCount = 0;
    info->pDC = pDC;
    info->srcEDLOffset = last;
    info->srcEDLCount = count;
    for (uint32_t &f : info->offsetSrchFrom) f = last;
    info->srchStopEDLOffset = pSrc[first].preEDIT;
    info->currStage = 0;
    info->bFoundMidMaterial = 0;
    return 0;
}

int lm_stepQuickTrace(lm_edit_data *pSrc, lm_edit_data *pDst, lm_info_quicktrace *info) {
    if (pSrc == nullptr || pDst == nullptr || info == nullptr) return LM_BAD_ARGUMENT;
    if (info->editCount >= info->totalCount) return 0;
    if (info->pDC == nullptr) return LM_BAD_ARGUMENT;
    Step w{};
    w.src = pSrc;
    w.dst = pDst;
    w.info = info;
    w.cur = info->curEditOffset;
    if (!cell_in_range(w.cur)) {
        std::fprintf(stderr, "[lm_stepQuickTrace] destination cell %u out of range\n", w.cur);
        return -1;
    }
    if (!get_basis(pDst, w.cur, &w.cb) || !has_block(pDst, w.cur, LM_BLK_AROLL)) return -1;
    w.cb.bitArray &= ~LM_BIT_RECORDED;
    put_basis(pDst, w.cur, w.cb);
    if (w.cb.bitArray & LM_BIT_AUDIO_BASE) {
        lm_chgVideoAudioBase(pDst, w.cur);
        get_basis(pDst, w.cur, &w.cb);
    }
    w.m = channels(w.cb.editMode);
    w.own = std::strncmp(w.cb.reelName, info->pDC->bkg.rec.reel, 8) == 0;
    w.from = info->offsetSrchFrom[w.cur];
    w.stop = info->srchStopEDLOffset;

    lm_aroll a;
    get_roll(pDst, w.cur, LM_BLK_AROLL, &a);
    const TCPOS t1 = tp(a.recorderTimeOutpoint, w.cb.tcType);
    TCPOS t0 = t1;
    if (!w.own) {
        t0 = tp(a.recorderTimeInpoint, w.cb.tcType);
        a.recorderTimeInpoint = w.cb.inpoint;
        put_roll(pDst, w.cur, LM_BLK_AROLL, a);
    }
    if (a.arollTimeInpoint == a.arollTimeOutpoint && w.cb.effectType >= 2 && w.cb.effectType <= 5)
        info->currStage = LM_QKT_STAGE_TRANSITION;

    const int r = info->currStage == LM_QKT_STAGE_TRANSITION ? transition_stage(w) : roll_tracing(w, t0, t1);
    if (r != 0) {
        std::fprintf(stderr, "[lm_stepQuickTrace] trace failed (%d)\n", r);
        return r;
    }
    if (info->totalCount > 0 && info->editCount >= info->totalCount) return finish(pDst, info);
    return 0;
}
