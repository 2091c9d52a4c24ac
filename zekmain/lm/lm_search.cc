// Edit searches by number, timecode, reel, note, record mark and recorder order; list navigation.
//
// Every search walks the list from the current edit (curPos) and examines
// that edit first; the walk is bounded by the list length or the used-cell
// count, so a damaged chain that loops ends the search instead of hanging
// it. Only the navigation functions write curPos.
#include <climits>
#include <cstring>

#include "zekmain/dm_data/dm_data.h"
#include "zekmain/lm/lm_int.h"
#include "zekmain/lm/lm_search_int.h"

namespace {

// No result of a visit can equal this value: edit numbers, 0, -1 and TC_FAIL all lie far above it.
constexpr int32_t GO_ON = INT32_MIN;  // a visit that decides nothing: the walk goes on
// Lies above the highest edit number, 9999, so a caller can tell it from a hit.
constexpr int32_t TC_FAIL = 0xFFFF;   // arithmetic failure or missing basis block
constexpr uint32_t NOTE_TEXT = 60;

// The block directory of the edit being examined (13 KB: kept off the stack).
lm_blk_pointers s_dir;

// Copies the basis block out; the cell number is used as an index unchecked, so callers pass one
// that lm_cellOk has accepted.
bool basis_of(lm_edit_data *l, uint32_t cell, lm_basis *b) {
    const uint8_t *p = lm_GetBlockInEdit(l, &l[cell], LM_BLK_BASIS);
    if (p == nullptr) return false;
    *b = lm_rd<lm_basis>(p);
    return true;
}

// An edit without a split block gives zero offsets. The users test for < 0 or > 0, so zero acts as
// no split.
lm_split split_of(lm_edit_data *l, uint32_t cell) {
    lm_split s{};
    if (const uint8_t *p = lm_GetBlockInEdit(l, &l[cell], LM_BLK_SPLIT)) s = lm_rd<lm_split>(p);
    return s;
}

// Reel names compared over the 8 bytes of the field.
bool reel8(const char *field, const char *name) { return std::strncmp(field, name, 8) == 0; }

// 1 .. 6 characters.
bool reel_len_ok(const char *name) {
    // The scan stops at 8, so longer names count as 7 or 8 and fail. An empty name is refused
    // because it would equal every blank reel field.
    const size_t n = strnlen(name, 8);
    return n >= 1 && n <= 6;
}

// Only builds the position; whether it lies inside the day is left to pos_ok, which covers() and
// rin_judge() ask before comparing.
TCPOS pos_of(int32_t field, uint8_t type) {
    TCPOS p{};
    TcSetPosData(&p, field, type);
    return p;
}

// A position inside the day of a known timecode type. Block fields come
// from lists restored from files; one outside the day is no position and
// matches nothing.
bool pos_ok(const TCPOS &p) { return TcChkPosNorm(&p) == 0; }

// low <= t <= high on the half-day wheel, both ends included.
bool covers(const TCPOS &t, const TCPOS &low, const TCPOS &high) {
    // From its use here, a comparison result of 3 means the first position is not before the
    // second. The two calls therefore swap their arguments: t against low, then high against t.
    if (!pos_ok(t) || !pos_ok(low) || !pos_ok(high)) return false;
    return lm_TcCmpPosPos(&t, &low) == 3 && lm_TcCmpPosPos(&high, &t) == 3;
}

// Visits the slots of an edit in order, main cell first, then its extra
// cells; fn(cell, slot, code) answers true to stop. Returns 1 when stopped,
// 0 when every slot was visited, -1 for a chain that leaves the list or loops.
template <typename F>
int each_slot(lm_edit_data *l, uint32_t mainCell, F fn) {
    // The main cell leads to its extra cells through extraEDIT, and these are chained through
    // nextEDIT. With main cell 5, extraEDIT 9 and nextEDIT 12 in cell 9, the order is 5, 9, 12.
    // The nextEDIT of the main cell is the next edit, so it must not be followed here.
    const uint32_t size = lm_info(l)->EDLsize;
    const uint32_t bound = lm_usedCells(l);
    uint32_t n = 0;
    bool first = true;
    for (uint32_t c = mainCell; c != 0; c = first ? l[c].extraEDIT : l[c].nextEDIT, first = false) {
        // The cell number is checked before it is used as an index, and the count of visited cells
        // ends a chain that loops.
        if (c >= size || ++n > bound) return -1;
        for (uint8_t s = 0; s < LM_CELL_SLOTS; s++) {
            // Code 0 marks an empty slot and is skipped without calling fn.
            const uint16_t code = l[c].blockType[s];
            if (code != 0 && fn(c, s, code)) return 1;
        }
    }
    return 0;
}

// Walks from the current edit forward or backward over at most `bound`
// edits; visit(cell) answers GO_ON or the search's result.
template <typename F>
int32_t walk(lm_edit_data *l, bool fwd, uint32_t bound, F visit) {
    // No list holds more edits than cells, whatever its header counts.
    if (bound > lm_info(l)->EDLsize) bound = lm_info(l)->EDLsize;
    // The current edit is only read here; a search never moves it, so repeating one without moving
    // curPos gives the same edit again.
    uint32_t c = lm_info(l)->curPos;
    for (uint32_t k = 0; k < bound; k++) {
        // A link that leaves the list ends the search as not found, just as its end does.
        if (!lm_cellOk(l, c)) return 0;
        const int32_t r = visit(c);
        if (r != GO_ON) return r;
        c = fwd ? l[c].nextEDIT : l[c].preEDIT;
        // The walk stops at the end of the list and does not wrap round, so edits on the other
        // side of the current one are not seen.
        if (c == 0) return 0;
    }
    return 0;
}

// One source of a block that carries a reel and a range.
struct Src {
    // Points into the block or structure it was taken from and is not a copy, so a Src must not
    // outlive that storage.
    const char *reel;
    int32_t in, out;
    uint8_t type;
    // Speed counts only while this flag is non-zero.
    int8_t flag;
    // In thousandths of normal play: 1000 is normal speed, 500 half speed, and a negative value
    // reverse.
    int32_t speed;
};

// The C rolls take LM_CROLL_MAX consecutive block codes, so the code minus LM_BLK_CROLL would be
// the roll's index.
bool is_croll(uint16_t code) { return code >= LM_BLK_CROLL && code < LM_BLK_CROLL + LM_CROLL_MAX; }

// The reel and range of a basis, A, B, C-roll or audio block; false for any
// other code.
bool src_of(const uint8_t *blk, uint16_t code, Src *s) {
    // The recorder side is given flag 0 and speed 1000, so its range is neither scaled nor turned
    // round.
    if (code == LM_BLK_BASIS) {
        const lm_basis *b = reinterpret_cast<const lm_basis *>(blk);
        *s = Src{b->reelName, b->inpoint, b->outpoint, b->tcType, 0, 1000};
        return true;
    }
    if (code == LM_BLK_AROLL || code == LM_BLK_BROLL) {
        // The numbers come from the copy, but the reel pointer is taken from blk itself: a pointer
        // into the local copy would dangle after the return. A and B rolls share this layout.
        const lm_aroll a = lm_rd<lm_aroll>(blk);
        *s = Src{reinterpret_cast<const lm_aroll *>(blk)->t.reelName, a.arollTimeInpoint, a.arollTimeOutpoint,
                 a.arollTcType, a.arollSpeedFlag, a.arollSpeed};
        return true;
    }
    if (code == LM_BLK_AUDIO || is_croll(code)) {
        const lm_croll c = lm_rd<lm_croll>(blk);
        *s = Src{reinterpret_cast<const lm_croll *>(blk)->t.reelName, c.crollTimeInpoint, c.crollTimeOutpoint,
                 c.crollTcType, c.crollSpeedFlag, c.crollSpeed};
        return true;
    }
    // Nothing was written to *s, so callers must test the result before they use it.
    return false;
}

// The range of a source in play order: reversed for reverse play.
bool src_covers(const Src &s, const TCPOS &in, const TCPOS &out, const TCPOS &t) {
    // In reverse play the out point is the earlier one. With flag 1, speed -1000, in 100 and out
    // 50, position 70 is tested against 50 .. 100; in forward order the range would be read the
    // wrong way round.
    if (s.flag != 0 && s.speed < 0) return covers(t, out, in);
    return covers(t, in, out);
}

// p += d, the duration scaled by the source's speed when its flag is set.
bool add_dur(TCPOS *p, int32_t d, const Src &s) {
    // With the flag set and speed 2000 a d of 50 adds 100; with speed -1000 it adds -50, so a
    // reverse source is widened in its own play direction. The copy q keeps the input apart from
    // the result TcAddPosDur writes to p.
    TCDUR dd{};
    TcSetDurData(&dd, s.flag != 0 ? lm_scaleBySpeed(d, s.speed) : d, p->tctype);
    const TCPOS q = *p;
    return TcAddPosDur(p, &q, &dd) == 0;
}

// The edit number of a basis block when it is 1 .. 9999, else 0.
int32_t valid_no(const lm_basis &b) {
    // Turns a number outside the range into 0, which the searches also return for not found.
    return b.editNumber >= LM_EDITNO_MIN && b.editNumber <= LM_EDITNO_MAX ? b.editNumber : 0;
}

// ------------------------------------------------------------ visits

int32_t visit_tc(lm_edit_data *l, uint32_t c, const char *name, const TCPOS &t) {
    // Looks for the timecode in the edit's own ranges, without splits or transitions. The recorder
    // reel of the basis block matches as well as any source reel.
    lm_basis b;
    // The result is the number in the basis block, so an edit without one ends the whole search
    // with 0.
    if (!basis_of(l, c, &b)) return 0;
    bool hit = false;
    const int r = each_slot(l, c, [&](uint32_t cell, uint8_t slot, uint16_t code) {
        Src s;
        // Returning false only moves on to the next slot; the same reel may appear in several
        // sources of one edit, and each is tested.
        if (!src_of(l[cell].block[slot], code, &s) || !reel8(s.reel, name)) return false;
        hit = src_covers(s, pos_of(s.in, s.type), pos_of(s.out, s.type), t);
        return hit;
    });
    if (r < 0) return 0;
    return hit ? b.editNumber : GO_ON;
}

// Tests the recorder range after widening it by the splits, for edits whose recorder reel is the
// one asked for.
int32_t visit_rec_tc(lm_edit_data *l, uint32_t c, const char *name, const TCPOS &t) {
    lm_basis b;
    if (!basis_of(l, c, &b)) return TC_FAIL;
    // The reel is compared before any arithmetic, so a failing addition can end the search only on
    // an edit of the right reel.
    if (!reel8(b.reelName, name)) return GO_ON;
    const lm_split sp = split_of(l, c);
    TCPOS in = pos_of(b.inpoint, b.tcType), out = pos_of(b.outpoint, b.tcType);
    // Flag 0 makes add_dur take the split offsets as they are: recorder time does not run at a
    // source's speed.
    const Src plain{b.reelName, 0, 0, b.tcType, 0, 1000};
    // Splits only ever widen the range. With in point 1000, an offset of -25 moves it to 975,
    // while +25 leaves it at 1000; the out point likewise moves only for a positive offset.
    if (sp.splitInpoint < 0 && !add_dur(&in, sp.splitInpoint, plain)) return TC_FAIL;
    if (sp.splitOutpoint > 0 && !add_dur(&out, sp.splitOutpoint, plain)) return TC_FAIL;
    return covers(t, in, out) ? b.editNumber : GO_ON;
}

// Widens one source block of the edit by the splits and transitions that
// play it; false when an addition fails.
bool widen_play(const lm_basis &b, const lm_split &sp, uint16_t code, const Src &s, const uint8_t *blk, TCPOS *in,
                TCPOS *out) {
    // The additions differ by block and effect, and all go through add_dur, so they follow the
    // source's speed. For a source in reverse from 200 to 100 at speed -1000, a transition of 20
    // moves the out point to 80, and src_covers then tests 80 .. 200.
    const bool key = b.effectType == DM_EFF_KEY;
    const bool splitOutOnA = b.effectType == DM_EFF_CUT || b.effectType == DM_EFF_MAN || key;
    if (code == LM_BLK_AROLL) {
        // For this key type the A roll runs on through the transition, and the split out is added
        // on top further down.
        if (key && b.key_type == 11 && b.transitionRate > 0 && !add_dur(out, b.transitionRate, s)) return false;
        if (sp.splitInpoint < 0 && !add_dur(in, sp.splitInpoint, s)) return false;
        // What carries the A roll past its out point depends on the effect. For cuts, DM_EFF_MAN
        // and keys it is the split out; otherwise it is the transition. With transitionRate 30 and
        // no speed flag the A roll gains 30, whatever the split out says.
        const int32_t x = splitOutOnA ? sp.splitOutpoint : b.transitionRate;
        if (x > 0 && !add_dur(out, x, s)) return false;
        return true;
    }
    if (code == LM_BLK_BROLL) {
        // Without a key the B roll is the incoming source, so only a positive split out extends
        // it; its in point stays.
        if (!key) return sp.splitOutpoint <= 0 || add_dur(out, sp.splitOutpoint, s);
        // For a key the B roll's recorder out is compared with the edit's own out to see whether
        // it ends early. Both take the basis type, as recorder times do. If either is no position,
        // before and equal are both false.
        const TCPOS rOut = pos_of(b.outpoint, b.tcType);
        const TCPOS rbOut = pos_of(lm_rd<lm_broll>(blk).recorderTimeOutpoint, b.tcType);
        const uint8_t kt = b.key_type;
        const bool valid = pos_ok(rOut) && pos_ok(rbOut);
        const bool before = valid && lm_TcCmpPosPos(&rbOut, &rOut) == 4;
        const bool equal = valid && lm_TcCmpPosPos(&rbOut, &rOut) == 3 && lm_TcCmpPosPos(&rOut, &rbOut) == 3;
        // Key types 1 .. 4 add the transition only when the B roll ends before the edit; types 7
        // .. 11 always do. With type 2, a B roll ending at 900 in an edit ending at 1000 and a
        // rate of 20, the out point gains 20.
        const int32_t x1 = ((kt >= 1 && kt <= 4 && before) || (kt >= 7 && kt <= 11)) ? b.transitionRate : 0;
        if (x1 > 0 && !add_dur(out, x1, s)) return false;
        // Only key types 6 .. 11 let the split in pull the B roll's start earlier; for the lower
        // types it stays.
        if (kt >= 6 && kt <= 11 && sp.splitInpoint < 0 && !add_dur(in, sp.splitInpoint, s)) return false;
        // For types up to 4 the split out counts only when the B roll ends exactly with the edit.
        // Before and equal exclude each other, so such a roll gets either the transition or the
        // split, not both.
        const int32_t x2 = (kt <= 4 && equal) ? sp.splitOutpoint : 0;
        if (x2 > 0 && !add_dur(out, x2, s)) return false;
        return true;
    }
    // C rolls and audio remain: both splits widen them, whatever the effect, and transitions do
    // not.
    if (sp.splitInpoint < 0 && !add_dur(in, sp.splitInpoint, s)) return false;
    if (sp.splitOutpoint > 0 && !add_dur(out, sp.splitOutpoint, s)) return false;
    return true;
}

// Like visit_tc, but over the stretch of each source that is really played, splits and transitions
// included.
int32_t visit_play_tc(lm_edit_data *l, uint32_t c, const char *name, const TCPOS &t) {
    lm_basis b;
    if (!basis_of(l, c, &b)) return TC_FAIL;
    const lm_split sp = split_of(l, c);
    int32_t result = GO_ON;
    const int r = each_slot(l, c, [&](uint32_t cell, uint8_t slot, uint16_t code) {
        // The basis block is passed over because it describes the recorder, not a player. The same
        // filter admits only codes that src_of accepts, which is why its result is not tested
        // below.
        if (code != LM_BLK_AROLL && code != LM_BLK_BROLL && code != LM_BLK_AUDIO && !is_croll(code)) return false;
        const uint8_t *blk = l[cell].block[slot];
        Src s;
        src_of(blk, code, &s);
        TCPOS in = pos_of(s.in, s.type), out = pos_of(s.out, s.type);
        // Widening comes before the reel test, so a failed addition in any source of the edit ends
        // the search with TC_FAIL.
        if (!widen_play(b, sp, code, s, blk, &in, &out)) {
            result = TC_FAIL;
            return true;
        }
        if (std::strncmp(s.reel, name, LM_REEL_LEN) != 0 || !src_covers(s, in, out, t)) return false;
        result = b.editNumber;
        return true;
    });
    // A broken cell chain overrides whatever was set in result.
    if (r < 0) return 0;
    return result;
}

int32_t visit_reel(lm_edit_data *l, uint32_t c, const char *name, bool recOnly) {
    // The directory is rebuilt for each edit in the shared buffer, and the pointers into it are
    // good only until the next edit is examined.
    if (lm_getBlkPointers(l, c, &s_dir) != 0) return 0;
    const uint8_t *bp = lm_blkAt(l, s_dir.basisBlock);
    if (bp == nullptr) return 0;
    const lm_basis b = lm_rd<lm_basis>(bp);
    // A hit whose number is out of range still ends the walk, with 0.
    if (reel8(b.reelName, name)) return valid_no(b);
    if (recOnly) return GO_ON;
    const uint8_t *ap = lm_blkAt(l, s_dir.arollBlock);
    // An edit without an A roll ends the search when sources are wanted. The recorder-only search
    // has already returned by here and does not need one.
    if (ap == nullptr) return 0;
    // Read through lm_aroll for both rolls, which share one layout.
    const lm_blk_pointer *order[2] = {&s_dir.arollBlock, &s_dir.brollBlock};
    for (const lm_blk_pointer *p : order)
        if (const uint8_t *blk = lm_blkAt(l, *p))
            if (reel8(reinterpret_cast<const lm_aroll *>(blk)->t.reelName, name)) return valid_no(b);
    for (const lm_blk_pointer &p : s_dir.crollBlock)
        if (const uint8_t *blk = lm_blkAt(l, p))
            if (reel8(reinterpret_cast<const lm_croll *>(blk)->t.reelName, name)) return valid_no(b);
    if (const uint8_t *blk = lm_blkAt(l, s_dir.audioBlock))
        if (reel8(reinterpret_cast<const lm_audio *>(blk)->t.reelName, name)) return valid_no(b);
    return GO_ON;
}

// The text of a note line: its first min(noteLength, 60) characters.
void note_text(const uint8_t *blk, char text[NOTE_TEXT + 1]) {
    // The buffer has one byte more than the longest text and is cleared first, so the result is
    // terminated even at 60 characters. A noteLength of 200 is taken as 60, and a zero byte inside
    // the field ends the text sooner.
    const lm_note n = lm_rd<lm_note>(blk);
    const size_t len = n.noteLength < NOTE_TEXT ? n.noteLength : NOTE_TEXT;
    std::memset(text, 0, NOTE_TEXT + 1);
    std::memcpy(text, n.noteStrings, strnlen(n.noteStrings, len));
}

// Two ways of matching: topOnly asks whether the first note line begins with the keyword,
// otherwise any line may contain it anywhere. An empty keyword matches the first edit that has a
// note to look at.
int32_t visit_note(lm_edit_data *l, uint32_t c, const char *kw, bool topOnly) {
    if (lm_getBlkPointers(l, c, &s_dir) != 0) return 0;
    const uint8_t *bp = lm_blkAt(l, s_dir.basisBlock);
    if (bp == nullptr) return 0;
    const lm_basis b = lm_rd<lm_basis>(bp);
    char text[NOTE_TEXT + 1];
    if (topOnly) {
        const uint8_t *np = lm_blkAt(l, s_dir.noteBlock[0]);
        // No first line means no match here, even if other lines exist; the walk goes on.
        if (np == nullptr) return GO_ON;
        note_text(np, text);
        return std::strncmp(text, kw, std::strlen(kw)) == 0 ? b.editNumber : GO_ON;
    }
    for (const lm_blk_pointer &p : s_dir.noteBlock) {
        const uint8_t *np = lm_blkAt(l, p);
        if (np == nullptr) continue;
        note_text(np, text);
        if (std::strstr(text, kw) != nullptr) return b.editNumber;
    }
    return GO_ON;
}

int32_t note_search(lm_edit_data *l, const char *kw, bool fwd, bool topOnly) {
    // A line holds at most NOTE_TEXT characters, so a longer keyword cannot match and is turned
    // away at once.
    if (l == nullptr || kw == nullptr || std::strlen(kw) > NOTE_TEXT) return 0;
    return walk(l, fwd, lm_info(l)->EDLsize, [&](uint32_t c) { return visit_note(l, c, kw, topOnly); });
}

int32_t tc_search(lm_edit_data *l, const char *name, const TCPOS *t, bool fwd) {
    if (l == nullptr || name == nullptr || t == nullptr) return 0;
    // The number of used cells serves as the limit because each edit takes at least one cell.
    return walk(l, fwd, lm_usedCells(l), [&](uint32_t c) { return visit_tc(l, c, name, *t); });
}

int32_t reel_search(lm_edit_data *l, const char *name, bool fwd, bool recOnly) {
    // The name's length is checked before the walk, so an empty or overlong name gives 0 without
    // reading the list.
    if (l == nullptr || name == nullptr || !reel_len_ok(name)) return 0;
    return walk(l, fwd, lm_info(l)->listLen, [&](uint32_t c) { return visit_reel(l, c, name, recOnly); });
}

int32_t rmark_search(lm_edit_data *l, int32_t bit_stat, bool fwd) {
    if (l == nullptr) return 0;
    const lm_list_info *h = lm_info(l);
    if (h->EDLsize > LM_CELLS_MAX || h->listLen == 0 || h->listLen >= h->EDLsize) return 0;
    // Any non-zero bit_stat asks for recorded edits. The comparison below needs the masked mark to
    // be exactly 0 or 1, so it holds only while LM_BIT_RECORDED is bit 0.
    const uint32_t want = bit_stat != 0 ? 1u : 0u;
    return walk(l, fwd, h->listLen, [&](uint32_t c) {
        lm_basis b;
        if (!basis_of(l, c, &b)) return 0;
        return (b.bitArray & LM_BIT_RECORDED) == want ? static_cast<int32_t>(b.editNumber) : GO_ON;
    });
}

// Unlike the searches that give 0 on failure, this one keeps failure apart: -1 for a null list or
// an edit without a basis block, 0 when no edit has the mark.
int32_t preread_search(lm_edit_data *l, bool fwd) {
    if (l == nullptr) return -1;
    return walk(l, fwd, lm_info(l)->EDLsize, [&](uint32_t c) {
        lm_basis b;
        if (!basis_of(l, c, &b)) return -1;
        return (b.bitArray & LM_BIT_PREREAD) != 0 ? static_cast<int32_t>(b.editNumber) : GO_ON;
    });
}

// Finds startEdit from the list head and endEdit from the start edit: the
// start cell and the number of edits from start to end; false when either is
// absent or the end lies before the start.
bool find_span(lm_edit_data *l, uint16_t startEdit, uint16_t endEdit, uint32_t *cell, int32_t *count) {
    const lm_list_info *h = lm_info(l);
    if (h->listLen == 0) return false;
    uint32_t s = h->listHead;
    int32_t sp = 0;
    if (lm_searchByEditNo(l, startEdit, &s, &sp) != 0) return false;
    // The second search starts from the cell and position of the first, so ep stays a position in
    // the whole list.
    uint32_t e = s;
    int32_t ep = sp;
    if (lm_searchByEditNo(l, endEdit, &e, &ep) != 0) return false;
    *cell = s;
    *count = ep - sp + 1;
    return *count > 0;
}

// Smallest (want_max false) or largest edit number of n edits from cell c;
// 0 for a failed read.
uint16_t extreme(lm_edit_data *l, uint32_t c, uint32_t n, bool want_max) {
    // Edits need not be in number order, so all n are read. The first one seeds best; starting
    // from 0 instead would make every minimum 0. With n = 0 the result is 0.
    uint16_t best = 0;
    for (uint32_t k = 0; k < n; k++) {
        uint16_t no;
        // One unreadable edit voids the whole result, since an extreme over only some of the edits
        // would look valid.
        if (!lm_cellOk(l, c) || lm_getEditNo(l, c, &no) != 0) return 0;
        if (k == 0 || (want_max ? no > best : no < best)) best = no;
        c = l[c].nextEDIT;
    }
    return best;
}

// 0 is no valid edit number, so it can stand for a cell that cannot be read.
uint16_t number_at(lm_edit_data *l, uint32_t c) {
    uint16_t no = 0;
    if (!lm_cellOk(l, c) || lm_getEditNo(l, c, &no) != 0) return 0;
    return no;
}

const DC_SRC *dc_source_by_reel(const DC_DATA *dc, const char *name) {
    // The order settles which source answers when several carry the same reel: recorder, A, B, C
    // rolls, then audio. The result points into dc and lives as long as it does.
    if (reel8(dc->bkg.rec.reel, name)) return &dc->bkg.rec;
    if (reel8(dc->bkg.aroll.reel, name)) return &dc->bkg.aroll;
    if (reel8(dc->bkg.broll.reel, name)) return &dc->bkg.broll;
    for (const DC_SRC &s : dc->bkg.croll)
        if (reel8(s.reel, name)) return &s;
    if (reel8(dc->bkg.audio.reel, name)) return &dc->bkg.audio;
    return nullptr;
}

// The number of the last edit: where a new edit of another reel belongs.
int32_t last_number(lm_edit_data *l) { return number_at(l, lm_info(l)->listTail); }

using EditStep = int (*)(lm_edit_data *, uint32_t, const char *, const TCPOS *, const TCPOS *);

// Walks from the last edit backward while the edits lie behind the new one.
int32_t rin_walk(lm_edit_data *l, const char *name, const TCPOS &dcIn, const TCPOS &dcOut, EditStep step) {
    // The edit returned is the one the new edit belongs after. With edits 100-200 and 300-400 and
    // a new 200-300, the last edit lies wholly at or after the new one and is passed; 100-200 does
    // not, so its number is returned.
    const lm_list_info *h = lm_info(l);
    uint32_t c = h->listTail;
    for (uint32_t k = 0; k < h->listLen; k++) {
        if (!lm_cellOk(l, c)) return 0;
        const int r = step(l, c, name, &dcIn, &dcOut);
        if (r == LM_RIN_FAIL) return 0;
        if (r != LM_RIN_BEHIND) return number_at(l, c);
        c = l[c].preEDIT;
        // Every edit lies behind the new one; 0 says it belongs before the first.
        if (c == 0) return 0;
    }
    return 0;
}

// The edit's widened range against the new edit's: behind or stop.
int rin_judge(lm_edit_data *l, uint32_t mainCell, uint32_t cell, uint8_t slot, const TCPOS *dcIn,
              const TCPOS *dcOut) {
    // Judges with the range lm_TIMECODE_adjust works out, not with the raw times in the block.
    TCPOS in{}, out{};
    if (lm_TIMECODE_adjust(&in, &out, l, mainCell, cell, slot) != 1) return LM_RIN_FAIL;
    // Comparing positions outside the day would mean nothing, so they count as failure, which ends
    // the walk with 0.
    if (!pos_ok(in) || !pos_ok(out) || !pos_ok(*dcIn) || !pos_ok(*dcOut)) return LM_RIN_FAIL;
    // Behind means that both ends of the edit are at or after both ends of the new one. Ranges
    // that only touch still count as behind; any overlap is a stop.
    const bool behind = lm_TcCmpPosPos(&in, dcIn) == 3 && lm_TcCmpPosPos(&in, dcOut) == 3 &&
                        lm_TcCmpPosPos(&out, dcIn) == 3 && lm_TcCmpPosPos(&out, dcOut) == 3;
    return behind ? LM_RIN_BEHIND : LM_RIN_STOP;
}

// The block test is a template argument, so the recorder-only and with-source versions share one
// slot loop.
template <int (*Block)(lm_edit_data *, uint32_t, uint32_t, uint8_t, const char *, const TCPOS *, const TCPOS *)>
int edit_rin(lm_edit_data *l, uint32_t mainCell, const char *reel, const TCPOS *dcIn, const TCPOS *dcOut) {
    // An edit without any block of the reel keeps this value, so the walk stops at an edit of
    // another reel instead of stepping over it.
    int decided = LM_RIN_STOP;
    const int r = each_slot(l, mainCell, [&](uint32_t cell, uint8_t slot, uint16_t) {
        const int v = Block(l, mainCell, cell, slot, reel, dcIn, dcOut);
        // Only the first block that gives an answer decides; blocks of other kinds or reels are
        // passed over.
        if (v == LM_RIN_NOBLOCK) return false;
        decided = v;
        return true;
    });
    if (r < 0) return LM_RIN_STOP;
    return decided;
}

}  // namespace

int32_t lm_scaleBySpeed(int32_t dur, int32_t speed) {
    // The product is formed in 64 bits: 3000000 at speed 2000 makes 6000000000 before the
    // division, too large for 32 bits. The division drops the fraction towards zero, so 25 at
    // speed 500 gives 12 and -25 gives -12.
    return static_cast<int32_t>(static_cast<int64_t>(dur) * speed / 1000);
}

// ------------------------------------------------ numbers and positions

int32_t lm_searchEditNum(lm_edit_data *pEDL, uint16_t number) {
    // Gives the position counted from 0, so -1 and not 0 must mean absent. It starts at the head,
    // not at the current edit, and the first of equal numbers wins.
    if (pEDL == nullptr) return -1;
    const lm_list_info *h = lm_info(pEDL);
    uint32_t c = h->listHead;
    for (uint32_t k = 0; k < h->listLen; k++) {
        uint16_t no;
        if (!lm_cellOk(pEDL, c) || lm_getEditNo(pEDL, c, &no) != 0) return -1;
        if (no == number) return static_cast<int32_t>(k);
        c = pEDL[c].nextEDIT;
    }
    return -1;
}

// The reverse of lm_searchEditNum: position 0 is the head. A negative position, one past the end
// or a broken link gives 0.
uint16_t lm_getEditNum(lm_edit_data *pEDL, int32_t pos) {
    if (pEDL == nullptr || pos < 0) return 0;
    const lm_list_info *h = lm_info(pEDL);
    if (static_cast<uint32_t>(pos) >= h->listLen) return 0;
    uint32_t c = h->listHead;
    for (int32_t k = 0; k < pos; k++) {
        if (!lm_cellOk(pEDL, c)) return 0;
        c = pEDL[c].nextEDIT;
    }
    return number_at(pEDL, c);
}

// 0 for an empty list, because extreme() then reads no edit.
uint16_t lm_getMinEditNum(lm_edit_data *pEDL) {
    if (pEDL == nullptr) return 0;
    return extreme(pEDL, lm_info(pEDL)->listHead, lm_info(pEDL)->listLen, false);
}

// Reads the whole list, as the last edit need not carry the highest number.
uint16_t lm_getMaxEditNum(lm_edit_data *pEDL) {
    if (pEDL == nullptr) return 0;
    return extreme(pEDL, lm_info(pEDL)->listHead, lm_info(pEDL)->listLen, true);
}

// Covers the edits from startEdit to endEdit in list order, both included; the two numbers only
// mark the ends of the stretch and need not bound the result.
uint16_t lm_getMinEditNumPart(lm_edit_data *pEDL, uint16_t startEdit, uint16_t endEdit) {
    uint32_t c;
    int32_t n;
    if (pEDL == nullptr || !find_span(pEDL, startEdit, endEdit, &c, &n)) return 0;
    return extreme(pEDL, c, static_cast<uint32_t>(n), false);
}

// As lm_getMinEditNumPart for the highest number; 0 when either end is absent or they are in the
// wrong order.
uint16_t lm_getMaxEditNumPart(lm_edit_data *pEDL, uint16_t startEdit, uint16_t endEdit) {
    uint32_t c;
    int32_t n;
    if (pEDL == nullptr || !find_span(pEDL, startEdit, endEdit, &c, &n)) return 0;
    return extreme(pEDL, c, static_cast<uint32_t>(n), true);
}

// -------------------------------------------------------------- searches

int32_t lm_getEditNoByTC(lm_edit_data *pEDL, const char *p_reelName, const TCPOS *p_tcPos) {
    // Returns the number of the first edit that matches from the current one on, or 0.
    return tc_search(pEDL, p_reelName, p_tcPos, true);
}

// Searches from the current edit towards the head, so the nearest earlier match wins.
int32_t lm_getEditNoByTCRev(lm_edit_data *pEDL, const char *p_reelName, const TCPOS *p_tcPos) {
    return tc_search(pEDL, p_reelName, p_tcPos, false);
}

// Searches backward only. Besides an edit number and 0 it can return 0xFFFF, which callers must
// handle before using the result as a number.
int32_t lm_getEditNoByRecTC(lm_edit_data *pEDL, const char *p_reelName, const TCPOS *p_tcPos) {
    if (pEDL == nullptr || p_reelName == nullptr || p_tcPos == nullptr) return 0;
    return walk(pEDL, false, lm_usedCells(pEDL),
                [&](uint32_t c) { return visit_rec_tc(pEDL, c, p_reelName, *p_tcPos); });
}

// Has the same direction and the same three kinds of result as lm_getEditNoByRecTC, but matches
// source reels only.
int32_t lm_getEditNoByPlayTC(lm_edit_data *pEDL, const char *p_reelName, const TCPOS *p_tcPos) {
    if (pEDL == nullptr || p_reelName == nullptr || p_tcPos == nullptr) return 0;
    return walk(pEDL, false, lm_usedCells(pEDL),
                [&](uint32_t c) { return visit_play_tc(pEDL, c, p_reelName, *p_tcPos); });
}

// Accepts a match on the recorder reel or on any source reel of the edit.
int32_t lm_getEditNoByReel(lm_edit_data *pEDL, const char *p_reelName) {
    return reel_search(pEDL, p_reelName, true, false);
}

int32_t lm_getEditNoByReelRev(lm_edit_data *pEDL, const char *p_reelName) {
    return reel_search(pEDL, p_reelName, false, false);
}

// Looks at the recorder reel alone, so an edit that merely plays the reel is passed.
int32_t lm_getEditNoByRecReel(lm_edit_data *pEDL, const char *p_reelName) {
    return reel_search(pEDL, p_reelName, true, true);
}

int32_t lm_getEditNoByRecReelRev(lm_edit_data *pEDL, const char *p_reelName) {
    return reel_search(pEDL, p_reelName, false, true);
}

// Finds the keyword anywhere in any note line, going forward.
int32_t lm_srchNoteAll(lm_edit_data *pEDL, const char *p_noteKeyword) {
    return note_search(pEDL, p_noteKeyword, true, false);
}

int32_t lm_srchNoteAllRev(lm_edit_data *pEDL, const char *p_noteKeyword) {
    return note_search(pEDL, p_noteKeyword, false, false);
}

// Finds edits whose first note line begins with the keyword, going forward.
int32_t lm_srchNoteTop(lm_edit_data *pEDL, const char *p_noteKeyword) {
    return note_search(pEDL, p_noteKeyword, true, true);
}

int32_t lm_srchNoteTopRev(lm_edit_data *pEDL, const char *p_noteKeyword) {
    return note_search(pEDL, p_noteKeyword, false, true);
}

// The current edit is examined first, so a caller stepping through the marked edits must move on
// before asking again.
int32_t lm_getEditNoByRmark(lm_edit_data *pEDL, int32_t bit_stat) { return rmark_search(pEDL, bit_stat, true); }

int32_t lm_getEditNoByRmarkRev(lm_edit_data *pEDL, int32_t bit_stat) { return rmark_search(pEDL, bit_stat, false); }

// Returns the edit number, 0 when none is marked, or -1 on failure.
int32_t lm_srchPreread(lm_edit_data *pEDL) { return preread_search(pEDL, true); }

int32_t lm_srchPrereadRev(lm_edit_data *pEDL) { return preread_search(pEDL, false); }

// Looks backward for an edit of this recorder reel whose own in and out points, without splits,
// enclose the position and whose edit mode fits.
int32_t lm_srchAutoTrack(lm_edit_data *pEDL, const char *reelName, const TCPOS *p_tcPos, uint32_t editMode) {
    if (pEDL == nullptr || reelName == nullptr || p_tcPos == nullptr) return 0;
    const lm_list_info *h = lm_info(pEDL);
    if (h->listHead == 0 || h->listLen == 0) return 0;
    return walk(pEDL, false, h->listLen, [&](uint32_t c) {
        lm_basis b;
        if (!basis_of(pEDL, c, &b)) return 0;
        if (!reel8(b.reelName, reelName)) return GO_ON;
        if (!covers(*p_tcPos, pos_of(b.inpoint, b.tcType), pos_of(b.outpoint, b.tcType))) return GO_ON;
        // Outside modes 1 and 2, the edit must have every bit asked for: mode 0x18 fits a request
        // for 0x08 but not one for 0x28.
        const bool fits = (b.editMode == 1 || b.editMode == 2) ? editMode != 1 : (b.editMode & editMode) == editMode;
        return fits ? static_cast<int32_t>(b.editNumber) : GO_ON;
    });
}

// Looks backward for an edit that records on the one reel and plays from the other; both must
// match in the same edit.
int32_t lm_srchTimeTrack(lm_edit_data *pEDL, const char *p_recorderReelName, const char *p_sourceReelName) {
    if (pEDL == nullptr || p_recorderReelName == nullptr || p_sourceReelName == nullptr) return 0;
    return walk(pEDL, false, lm_info(pEDL)->listLen, [&](uint32_t c) {
        if (lm_getBlkPointers(pEDL, c, &s_dir) != 0) return 0;
        const uint8_t *bp = lm_blkAt(pEDL, s_dir.basisBlock);
        if (bp == nullptr) return 0;
        const lm_basis b = lm_rd<lm_basis>(bp);
        // Edits on other recorder reels are passed before the A roll is required, so a missing A
        // roll matters only on the right reel.
        if (!reel8(b.reelName, p_recorderReelName)) return GO_ON;
        if (lm_blkAt(pEDL, s_dir.arollBlock) == nullptr) return 0;
        const lm_blk_pointer *rolls[2] = {&s_dir.arollBlock, &s_dir.brollBlock};
        for (const lm_blk_pointer *p : rolls)
            if (const uint8_t *blk = lm_blkAt(pEDL, *p))
                if (reel8(reinterpret_cast<const lm_aroll *>(blk)->t.reelName, p_sourceReelName))
                    return static_cast<int32_t>(b.editNumber);
        for (const lm_blk_pointer &p : s_dir.crollBlock)
            if (const uint8_t *blk = lm_blkAt(pEDL, p))
                if (reel8(reinterpret_cast<const lm_croll *>(blk)->t.reelName, p_sourceReelName))
                    return static_cast<int32_t>(b.editNumber);
        if (const uint8_t *blk = lm_blkAt(pEDL, s_dir.audioBlock))
            if (reel8(reinterpret_cast<const lm_audio *>(blk)->t.reelName, p_sourceReelName))
                return static_cast<int32_t>(b.editNumber);
        return GO_ON;
    });
}

// Counts the edits from startEdit to endEdit, both included, that are recorded (iREC non-zero) or
// not (0).
int32_t lm_countRmark(lm_edit_data *pEDL, uint16_t startEdit, uint16_t endEdit, int32_t iREC) {
    uint32_t c;
    int32_t n;
    if (pEDL == nullptr || !find_span(pEDL, startEdit, endEdit, &c, &n)) return 0;
    // As in rmark_search, the comparison relies on LM_BIT_RECORDED being bit 0.
    const uint32_t want = iREC != 0 ? 1u : 0u;
    int32_t count = 0;
    for (int32_t k = 0; k < n; k++) {
        lm_basis b;
        // A damaged chain or missing basis block ends the count early and returns what was counted
        // so far.
        if (!lm_cellOk(pEDL, c) || !basis_of(pEDL, c, &b)) return count;
        if ((b.bitArray & LM_BIT_RECORDED) == want) count++;
        c = pEDL[c].nextEDIT;
    }
    return count;
}

// ------------------------------------------------------ recorder-in order

int lm_BLOCK_srchRin(lm_edit_data *pEDL, uint32_t mainCell, uint32_t cell, uint8_t slot, const char *reel,
                     const TCPOS *dcIn, const TCPOS *dcOut) {
    // Cell and slot are checked before the block is touched, since this function can also be
    // called directly. Anything but a basis block of the right reel reports no block, which lets
    // the slot loop go on.
    if (!lm_cellOk(pEDL, cell) || slot >= LM_CELL_SLOTS || pEDL[cell].blockType[slot] != LM_BLK_BASIS)
        return LM_RIN_NOBLOCK;
    if (!reel8(reinterpret_cast<const lm_basis *>(pEDL[cell].block[slot])->reelName, reel)) return LM_RIN_NOBLOCK;
    return rin_judge(pEDL, mainCell, cell, slot, dcIn, dcOut);
}

int lm_EDIT_srchRin(lm_edit_data *pEDL, uint32_t mainCell, const char *reel, const TCPOS *dcIn, const TCPOS *dcOut) {
    return edit_rin<lm_BLOCK_srchRin>(pEDL, mainCell, reel, dcIn, dcOut);
}

// Accepts any block with a reel and a range, the basis block included, where lm_BLOCK_srchRin
// takes the basis block alone.
int lm_BLOCK_srchRinWithSource(lm_edit_data *pEDL, uint32_t mainCell, uint32_t cell, uint8_t slot,
                               const char *reel, const TCPOS *dcIn, const TCPOS *dcOut) {
    if (!lm_cellOk(pEDL, cell) || slot >= LM_CELL_SLOTS) return LM_RIN_NOBLOCK;
    const uint16_t code = pEDL[cell].blockType[slot];
    Src s;
    if (code == 0 || !src_of(pEDL[cell].block[slot], code, &s) || !reel8(s.reel, reel)) return LM_RIN_NOBLOCK;
    return rin_judge(pEDL, mainCell, cell, slot, dcIn, dcOut);
}

int lm_EDIT_srchRinWithSource(lm_edit_data *pEDL, uint32_t mainCell, const char *reel, const TCPOS *dcIn,
                              const TCPOS *dcOut) {
    return edit_rin<lm_BLOCK_srchRinWithSource>(pEDL, mainCell, reel, dcIn, dcOut);
}

// Finds the edit after which new data belongs by recorder time: an edit number, 0 for before the
// first or on failure, -1 for a null argument.
int32_t lm_srchRinOrder(lm_edit_data *pEDL, const DC_DATA *pDCData, const char *szRecorderReelName) {
    if (pEDL == nullptr || pDCData == nullptr || szRecorderReelName == nullptr) return -1;
    // Times on different reels cannot be compared, so data for another recorder reel goes to the
    // end of the list.
    if (!reel8(pDCData->bkg.rec.reel, szRecorderReelName)) return last_number(pEDL);
    const DC_TIME &t = pDCData->bkg.rec.time;
    return rin_walk(pEDL, szRecorderReelName, pos_of(t.in, t.tctype), pos_of(t.out, t.tctype), lm_EDIT_srchRin);
}

// As lm_srchRinOrder, but the reel may be any source of the new data, and the range used is that
// of the first source carrying it.
int32_t lm_srchRinOrderWithSource(lm_edit_data *pEDL, const DC_DATA *pDCData, const char *szRecorderReelName) {
    if (pEDL == nullptr || pDCData == nullptr || szRecorderReelName == nullptr) return -1;
    if (lm_detectDC_Reel(pDCData, szRecorderReelName) != 1) return last_number(pEDL);
    TCPOS in{}, out{};
    if (lm_getDC_InOut(pDCData, szRecorderReelName, &in, &out) != 1) return 0;
    return rin_walk(pEDL, szRecorderReelName, in, out, lm_EDIT_srchRinWithSource);
}

int32_t lm_detectDC_Reel(const DC_DATA *pDCData, const char *szReelName) {
    if (pDCData == nullptr || szReelName == nullptr) return 0;
    return dc_source_by_reel(pDCData, szReelName) != nullptr ? 1 : 0;
}

// The outputs are written only when the reel is found. They are not checked for lying inside the
// day; rin_judge does that.
int32_t lm_getDC_InOut(const DC_DATA *pDCData, const char *szReelName, TCPOS *pIn, TCPOS *pOut) {
    if (pDCData == nullptr || szReelName == nullptr || pIn == nullptr || pOut == nullptr) return 0;
    const DC_SRC *s = dc_source_by_reel(pDCData, szReelName);
    if (s == nullptr) return 0;
    *pIn = pos_of(s->time.in, s->time.tctype);
    *pOut = pos_of(s->time.out, s->time.tctype);
    return 1;
}

// ------------------------------------------------------------ navigation

uint16_t lm_gotoTopEdit(lm_edit_data *pEDL) {
    // Returns the number of the edit now current; an empty list gives 0 and leaves curPos alone.
    if (pEDL == nullptr) return 0;
    lm_list_info *h = lm_info(pEDL);
    if (h->listLen == 0) return 0;
    h->curPos = h->listHead;
    return number_at(pEDL, h->curPos);
}

uint16_t lm_gotoBottomEdit(lm_edit_data *pEDL) {
    if (pEDL == nullptr) return 0;
    lm_list_info *h = lm_info(pEDL);
    if (h->listLen == 0) return 0;
    // Uses the stored tail, so it needs no walk along the list.
    h->curPos = h->listTail;
    return number_at(pEDL, h->curPos);
}

uint16_t lm_stepFwdEdit(lm_edit_data *pEDL) {
    if (pEDL == nullptr) return 0;
    lm_list_info *h = lm_info(pEDL);
    if (!lm_cellOk(pEDL, h->curPos)) return 0;
    const uint32_t next = pEDL[h->curPos].nextEDIT;
    // At the last edit, or before a bad link, curPos stays and the same edit number is returned
    // again; 0 means only that the current edit itself cannot be read.
    if (next != 0 && lm_cellOk(pEDL, next)) h->curPos = next;
    return number_at(pEDL, h->curPos);
}

uint16_t lm_stepBackEdit(lm_edit_data *pEDL) {
    if (pEDL == nullptr) return 0;
    lm_list_info *h = lm_info(pEDL);
    if (!lm_cellOk(pEDL, h->curPos)) return 0;
    const uint32_t prev = pEDL[h->curPos].preEDIT;
    // Stays at the first edit in the same way.
    if (prev != 0 && lm_cellOk(pEDL, prev)) h->curPos = prev;
    return number_at(pEDL, h->curPos);
}

uint16_t lm_gotoEditNum(lm_edit_data *pEDL, uint16_t editNum) {
    if (pEDL == nullptr) return 0;
    // Numbers outside the valid range are requests for an end of the list: 0 goes to the first
    // edit, anything above 9999 to the last.
    if (editNum == 0) return lm_gotoTopEdit(pEDL);
    if (editNum > LM_EDITNO_MAX) return lm_gotoBottomEdit(pEDL);
    lm_list_info *h = lm_info(pEDL);
    if (h->listLen == 0) return 0;
    uint32_t c = h->listHead;
    int32_t pos = 0;
    // curPos is written only after the number was found, so a failed jump returns 0 and leaves the
    // current edit as it was.
    if (lm_searchByEditNo(pEDL, editNum, &c, &pos) != 0) return 0;
    h->curPos = c;
    return editNum;
}
