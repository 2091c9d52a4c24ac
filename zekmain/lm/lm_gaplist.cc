// Gap list: covered and uncovered stretches of a recorder reel, and its report.
//
// The init collects one entry per edit of the range that records the reel on
// one of the requested channels; each step merges one entry into the ones
// below it; the last step compacts the result and orders it by time on the
// 24-hour wheel.
#include <cstdio>
#include <cstring>

#include "zekmain/lm/lm_int.h"
#include "zekmain/lm/lm_jobs.h"

namespace {

constexpr uint32_t kChannels = 0x7FFFC;  // video and audio channels 1 .. 16
constexpr uint32_t kAudio = 0x7FFF8;

// Reel field of a block (8 bytes, terminated unless 8 characters long)
// against the requested name: equal as strings.
bool reel_is(const char *field, const char *name) {
    // The field is capped at 8 characters because it may lack a terminator. The name is capped at
    // 9, so a longer name yields length 9, which no field can reach: "ABCDEFGHI" does not match a
    // field holding "ABCDEFGH".
    const size_t fl = strnlen(field, 8);
    const size_t nl = strnlen(name, 9);
    return fl == nl && std::memcmp(field, name, fl) == 0;
}

// Lowest requested audio channel: its index 0 .. 15 in the split tables.
int lowest_audio(uint32_t mode) {
    // Bit 3 + k belongs to index k, so mode 0x10 answers 1. No audio bit answers -1, which callers
    // test before indexing a table.
    for (int k = 0; k < 16; k++)
        if (mode & (1u << (3 + k))) return k;
    return -1;
}

void add_fields(TCPOS *p, int32_t fields) {
    TCDUR d{};
    d.tcfield = fields;
    d.tctype = p->tctype;
    TCPOS out{};
    TcAddPosDur(&out, p, &d);
    *p = out;
}

// One entry of the init: the edit's recorder range adjusted to the channels.
void fill_entry(lm_edit_data *pEDL, uint32_t cell, const lm_basis &b, uint32_t reqMode, lm_gap_info *e) {
    // A fresh entry is a stretch made of a single edit, so both ends carry the same number;
    // merging in lm_stepGapList later moves them apart.
    e->headOfEditNum = b.editNumber;
    e->tailOfEditNum = b.editNumber;
    e->inpoint = TCPOS{};
    e->outpoint = TCPOS{};
    e->inpoint.tcfield = b.inpoint;
    e->inpoint.tctype = b.tcType;
    e->outpoint.tcfield = b.outpoint;
    e->outpoint.tctype = b.tcType;

    const uint8_t *mIn = lm_GetBlockInEdit(pEDL, &pEDL[cell], LM_BLK_MULTI_IN);
    const uint8_t *mOut = lm_GetBlockInEdit(pEDL, &pEDL[cell], LM_BLK_MULTI_OUT);
    const uint8_t *sp = lm_GetBlockInEdit(pEDL, &pEDL[cell], LM_BLK_SPLIT);
    const bool audioBased = (b.bitArray & LM_BIT_AUDIO_BASE) != 0;
    const bool videoReq = (reqMode & 0x4) != 0;
    const int k = lowest_audio(reqMode);
    // The split block applies when the requested side differs from the base.
    const bool splitApplies = sp != nullptr && (videoReq ? audioBased : !audioBased);
    const lm_split split = sp != nullptr ? lm_rd<lm_split>(sp) : lm_split{};

    // A multi block takes precedence over the split, even when no audio channel is requested and
    // the point therefore stays unshifted. In and out are decided separately, so an edit may take
    // its inpoint from a multi block and its outpoint from the split.
    if (mIn != nullptr) {
        if ((reqMode & kAudio) != 0 && k >= 0) add_fields(&e->inpoint, lm_rd<lm_multi_in>(mIn).audiosplitInpoint[k]);
    } else if (splitApplies) {
        add_fields(&e->inpoint, split.splitInpoint);
    }
    if (mOut != nullptr) {
        if ((reqMode & kAudio) != 0 && k >= 0)
            add_fields(&e->outpoint, lm_rd<lm_multi_out>(mOut).audiosplitOutpoint[k]);
    } else if (splitApplies) {
        add_fields(&e->outpoint, split.splitOutpoint);
    }
}

// Relation of two points: 2 p before q, 1 p after q, 0 the same field.
uint32_t rel(const TCPOS &p, const TCPOS &q) {
    if (lm_TcCmpPosPos(&p, &q) == 4) return 2;
    return p.tcfield != q.tcfield ? 1 : 0;
}

enum GapAction { GAP_NONE, GAP_WHEEL_FULL, GAP_COMP_COVERS, GAP_EXTEND_START, GAP_EXTEND_END, GAP_DEST_COVERS };

struct GapRow {
    GapAction action;
    uint16_t codes[24];
    uint8_t n;
};

// Status code of a comparison -> what happens to the two stretches.
constexpr GapRow kGapRows[] = {
    {GAP_WHEEL_FULL,
     {0x181, 0x189, 0x191, 0x199, 0x242, 0x24A, 0x252, 0x25A, 0x345, 0x349, 0x34A, 0x355, 0x359, 0x35A, 0x382,
      0x389, 0x392, 0x399, 0x39A, 0x3A2, 0x3AA},
     21},
    {GAP_COMP_COVERS, {0x5A, 0x155, 0x156, 0x15A, 0x166, 0x16A, 0x1AA, 0x366}, 8},
    {GAP_EXTEND_START,
     {0x1A, 0x86, 0x8A, 0x96, 0x9A, 0x115, 0x116, 0x11A, 0x185, 0x186, 0x195, 0x196, 0x246, 0x256, 0x286, 0x296,
      0x326, 0x396, 0x3A6},
     19},
    {GAP_EXTEND_END,
     {0x51, 0x58, 0x59, 0x61, 0x69, 0x168, 0x169, 0x1A1, 0x1A8, 0x1A9, 0x262, 0x269, 0x26A, 0x364, 0x365, 0x368,
      0x369},
     17},
    {GAP_DEST_COVERS,
     {0x18, 0x19, 0x98, 0x99, 0x229, 0x22A, 0x254, 0x255, 0x294, 0x295, 0x298, 0x299, 0x2A5, 0x2A9, 0x2AA, 0x324,
      0x325, 0x328, 0x329, 0x3A4, 0x3A5},
     21},
};

// A code found in no row means the two stretches stay apart. Example: comp 10..12 against dest
// 20..30 gives 2 + 8 + 32 + 128 = 0xAA, which no row lists.
GapAction gap_action(uint32_t status) {
    for (const GapRow &r : kGapRows)
        for (uint8_t i = 0; i < r.n; i++)
            if (r.codes[i] == status) return r.action;
    return GAP_NONE;
}

// Builds the key of kGapRows from four relations, two bits each. Example with plain field values:
// comp 10..20 against dest 15..30 gives 2 + 4*2 + 16*1 + 64*2 = 154 = 0x9A, a GAP_EXTEND_START
// code, and dest becomes 10..30.
uint32_t gap_status(const lm_gap_info &c, const lm_gap_info &d) {
    uint32_t s = rel(c.inpoint, d.inpoint) + 4 * rel(c.inpoint, d.outpoint) + 16 * rel(c.outpoint, d.inpoint) +
                 64 * rel(c.outpoint, d.outpoint);
    // The four relations add up to 0xAA at most, so the flags 0x100 and 0x200 cannot collide with
    // them. They record that a stretch's own inpoint compares as 3 against its outpoint.
    if (lm_TcCmpPosPos(&c.inpoint, &c.outpoint) == 3) s += 0x100;
    if (lm_TcCmpPosPos(&d.inpoint, &d.outpoint) == 3) s += 0x200;
    return s;
}

void swap_gap(lm_gap_info *a, lm_gap_info *b) {
    const lm_gap_info t = *a;
    *a = *b;
    *b = t;
}

// The last step: compaction, earliest stretch first, then time order.
int gap_finish(lm_gap_list *g) {
    const uint32_t n = g->numsOfEdits;
    lm_gap_info *e = g->gap;
    uint32_t top = n;  // entries at top .. n - 1 have been moved down
    uint32_t left = 0;
    // Each hole is filled with the highest live entry, so order is lost here and restored below.
    // Heads 5, 0, 7, 0: the hole at 1 takes the 7 from slot 2, and left ends as 2.
    for (uint32_t i = 0; i < top; i++) {
        if (e[i].headOfEditNum == 0) {
            while (top > i + 1 && e[top - 1].headOfEditNum == 0) top--;
            if (top <= i + 1) break;
            e[i] = e[top - 1];
            e[top - 1].headOfEditNum = 0;
            top--;
        }
        left = i + 1;
    }
    g->linkTotalNum = static_cast<uint16_t>(left);
    if (left == 0) return 0;

    uint32_t minIdx = 0;
    for (uint32_t i = 1; i < left; i++)
        if (TcCmpPosPos(&e[i].inpoint, &e[minIdx].inpoint) == 4) minIdx = i;
    if (minIdx != 0) swap_gap(&e[0], &e[minIdx]);

    // Two selection passes order the stretches around the wheel: first the inpoints above that of
    // e[0], then those at or below it, each ascending. Inpoints 100, 50, 300, 200 with 100 as the
    // earliest come out as 100, 200, 300, 50.
    const int32_t base = e[0].inpoint.tcfield;
    uint32_t place = 1;
    for (; place < left; place++) {
        uint32_t best = left;
        for (uint32_t i = place; i < left; i++)
            if (e[i].inpoint.tcfield > base && (best == left || e[i].inpoint.tcfield < e[best].inpoint.tcfield))
                best = i;
        if (best == left) break;
        if (best != place) swap_gap(&e[place], &e[best]);
    }
    for (; place < left; place++) {
        uint32_t best = place;
        for (uint32_t i = place + 1; i < left; i++)
            if (e[i].inpoint.tcfield < e[best].inpoint.tcfield) best = i;
        if (best != place) swap_gap(&e[place], &e[best]);
    }

    // The list is already compacted and sorted when this code is answered. With one stretch left,
    // last is e[0] itself and its own two ends are compared.
    const lm_gap_info &last = e[left - 1];
    if (e[0].headOfEditNum != 0 && last.tailOfEditNum != 0 && lm_TcCmpPosPos(&last.outpoint, &e[0].inpoint) == 4)
        return LM_OVER_12_HOURS;
    return 0;
}

// "%.2d:%.2d:%.2d:%.2d" of a position.
void tc_text(char out[12], const TCPOS &p) {
    uint32_t hmsf = 0;
    if (TcCnvPosHMSF(&hmsf, &p) != 0) hmsf = 0;
    std::snprintf(out, 12, "%.2d:%.2d:%.2d:%.2d", GetBinary(static_cast<uint8_t>(hmsf >> 24)),
                  GetBinary(static_cast<uint8_t>(hmsf >> 16)), GetBinary(static_cast<uint8_t>(hmsf >> 8)),
                  GetBinary(static_cast<uint8_t>(hmsf)));
}

// Writes text at a column of a line of spaces.
void put_at(char *line, size_t col, const char *text) { std::memcpy(line + col, text, std::strlen(text)); }

}  // namespace

// Must come first: it fills gap and zeroes the counters that lm_stepGapList works on. They are
// zeroed before the arguments are checked, so a refused call leaves an empty list to step or
// print.
int lm_initGapList(lm_edit_data *pEDL, lm_gap_list *p_gapList) {
    if (p_gapList != nullptr) {
        p_gapList->numsOfEdits = 0;
        p_gapList->curEditNum = 0;
        p_gapList->linkTotalNum = 0;
    }
    if (pEDL == nullptr || p_gapList == nullptr || p_gapList->p_recorderReelName == nullptr ||
        (p_gapList->editMode & kChannels) == 0) {
        std::fprintf(stderr, "[lm_initGapList] bad argument\n");
        return LM_BAD_ARGUMENT;
    }
    lm_gap_list *g = p_gapList;
    const uint16_t minNo = lm_getMinEditNum(pEDL);
    if (minNo == 0) return LM_EDIT_INCOMPLETE;
    const uint16_t maxNo = lm_getMaxEditNum(pEDL);
    const lm_list_info *h = lm_info(pEDL);

    // A startEdit below the lowest number means from the list head, an endEdit above the highest
    // means to the tail; other numbers must exist.
    uint32_t first = h->listHead;
    int32_t pos = 0;
    if (g->startEdit >= minNo && lm_searchByEditNo(pEDL, g->startEdit, &first, &pos) != 0) {
        std::fprintf(stderr, "[lm_initGapList] start edit %u not found\n", g->startEdit);
        return LM_RANGE_NOT_FOUND;
    }
    uint32_t last = h->listTail;
    if (g->endEdit <= maxNo) {
        last = first;
        if (lm_searchByEditNo(pEDL, g->endEdit, &last, &pos) != 0) {
            std::fprintf(stderr, "[lm_initGapList] end edit %u not found\n", g->endEdit);
            return LM_RANGE_NOT_FOUND;
        }
    }

    uint32_t n = 0;
    uint32_t c = first;
    // The count bound ends the walk even if the links form a loop. The test against last comes
    // after the edit is handled, so the end edit belongs to the range.
    for (uint32_t k = 0; k < h->listLen && lm_cellOk(pEDL, c); k++) {
        const uint8_t *bp = lm_GetBlockInEdit(pEDL, &pEDL[c], LM_BLK_BASIS);
        if (bp != nullptr) {
            const lm_basis b = lm_rd<lm_basis>(bp);
            const bool channels = (b.editMode & g->editMode) != 0 || (b.editMode & 0x3) != 0;
            if (channels && reel_is(b.reelName, g->p_recorderReelName) && n < LM_GAP_MAX) {
                fill_entry(pEDL, c, b, g->editMode, &g->gap[n]);
                n++;
            }
        }
        if (c == last) break;
        c = pEDL[c].nextEDIT;
    }
    g->numsOfEdits = static_cast<uint16_t>(n);
    return 0;
}

// Call it until curEditNum reaches numsOfEdits; the last call compacts and sorts. Candidates are
// taken from the top down, at index n - linkTotalNum - 1 or the next live entry below. With n = 4,
// entry 3 absorbed and entry 2 kept, the third step starts at 4 - 1 - 1 = 2 and repeats entry 2
// with the same outcome, and the fourth takes entry 1.
int lm_stepGapList(lm_edit_data *pEDL, lm_gap_list *p_gapList) {
    if (pEDL == nullptr || p_gapList == nullptr) return LM_BAD_ARGUMENT;
    lm_gap_list *g = p_gapList;
    const uint32_t n = g->numsOfEdits;
    if (n > LM_GAP_MAX) return LM_BAD_ARGUMENT;
    // Nothing to merge: setting curEditNum to n lets a calling loop end, and a lone entry counts
    // as one stretch.
    if (g->curEditNum >= n || n <= 1) {
        g->curEditNum = static_cast<uint16_t>(n);
        if (n == 1) g->linkTotalNum = 1;
        return 0;
    }
    const uint32_t L = g->linkTotalNum;
    lm_gap_info *e = g->gap;
    int64_t c = static_cast<int64_t>(n) - L - 1;
    if (c < 0) c = 0;
    while (c > 0 && e[c].headOfEditNum == 0) c--;

    bool absorbed = false;
    lm_gap_info &comp = e[c];
    // Merging stops at the first dest that takes comp. The widened dest meets the entries between
    // j and c when those become comp, and the ones below j when it is comp itself.
    for (int64_t j = 0; j < c && !absorbed; j++) {
        lm_gap_info &dest = e[j];
        if (dest.headOfEditNum == 0) continue;
        switch (gap_action(gap_status(comp, dest))) {
        case GAP_WHEEL_FULL: {
            // The whole list collapses to one empty stretch at dest's inpoint, and curEditNum
            // jumps to n so that gap_finish is not run. dest may be e[0] itself, hence the copy.
            const lm_gap_info d = dest;
            e[0].headOfEditNum = d.headOfEditNum;
            e[0].tailOfEditNum = d.headOfEditNum;
            e[0].inpoint = d.inpoint;
            e[0].outpoint = d.inpoint;
            e[1].headOfEditNum = 0;
            e[1].tailOfEditNum = 0;
            g->linkTotalNum = 1;
            g->curEditNum = static_cast<uint16_t>(n);
            return LM_OVER_12_HOURS;
        }
        case GAP_COMP_COVERS:
            dest.headOfEditNum = comp.headOfEditNum;
            dest.inpoint = comp.inpoint;
            dest.tailOfEditNum = comp.tailOfEditNum;
            dest.outpoint = comp.outpoint;
            absorbed = true;
            break;
        // Touching ends count as joined: comp 10..20 against dest 20..30 gives 2 + 8 + 0 + 128 =
        // 0x8A, so dest becomes 10..30 and no gap remains.
        case GAP_EXTEND_START:
            dest.headOfEditNum = comp.headOfEditNum;
            dest.inpoint = comp.inpoint;
            absorbed = true;
            break;
        case GAP_EXTEND_END:
            dest.tailOfEditNum = comp.tailOfEditNum;
            dest.outpoint = comp.outpoint;
            absorbed = true;
            break;
        // Also the case of two equal stretches: 0 + 8 + 16 + 0 = 0x18. dest keeps its own edit
        // numbers.
        case GAP_DEST_COVERS: absorbed = true; break;
        case GAP_NONE: break;
        }
        // A head of 0 marks the entry as a hole, which later steps skip and gap_finish fills.
        if (absorbed) comp.headOfEditNum = 0;
    }
    g->curEditNum++;
    if (!absorbed) g->linkTotalNum++;
    if (g->curEditNum < n) return 0;
    return gap_finish(g);
}

int lm_printGapList(FILE *fp, const lm_gap_list *p_gapList, const char *showStTime) {
    if (fp == nullptr || p_gapList == nullptr || showStTime == nullptr) return LM_BAD_ARGUMENT;
    const lm_gap_list *g = p_gapList;
    const uint32_t n = g->linkTotalNum > LM_GAP_MAX ? LM_GAP_MAX : g->linkTotalNum;
    static const char kEol[] = "\r\n";

    // Channel names of the edit mode: bits 0 and 1 stand for all sixteen audio
    // channels, bit 2 is video, bits 3 .. 18 are audio channels 1 .. 16.
    char mode[200] = "";
    // Text that would not fit with its terminator is left out whole. All channels together need 39
    // + 39 + 1 + 39 = 118 characters, so mode holds them.
    size_t ml = 0;
    auto add = [&](const char *t) {
        const size_t l = std::strlen(t);
        if (ml + l < sizeof(mode)) {
            std::memcpy(mode + ml, t, l + 1);
            ml += l;
        }
    };
    if (g->editMode == 0) add("V");
    for (int bit = 0; bit <= 18; bit++) {
        if ((g->editMode & (1u << bit)) == 0) continue;
        char t[16];
        if (bit <= 1) {
            for (int a = 1; a <= 16; a++) {
                std::snprintf(t, sizeof(t), "A%d", a);
                add(t);
            }
        } else if (bit == 2) {
            add("V");
        } else {
            std::snprintf(t, sizeof(t), "A%d", bit - 2);
            add(t);
        }
    }
    std::fprintf(fp, "GAP-LIST (%s) %s", mode, kEol);

    char t1[12], t2[12];
    if (n == 0) {
        std::fprintf(fp, "        SEARCH-TIME: %s", kEol);
    } else {
        tc_text(t1, g->gap[0].inpoint);
        tc_text(t2, g->gap[n - 1].outpoint);
        std::fprintf(fp, "        SEARCH-TIME:   %s - %s %s", t1, t2, kEol);
    }
    char show[13];
    std::memset(show, ' ', 12);
    show[12] = '\0';
    std::memcpy(show, showStTime, strnlen(showStTime, 11));
    std::fprintf(fp, "        SHOW-START :   %s%s%s", show, kEol, kEol);

    if (n == 0) {
        std::fprintf(fp, "NO EDIT%s%s", kEol, kEol);
    } else if (n == 1) {
        std::fprintf(fp, "NO GAP%s%s", kEol, kEol);
    } else {
        std::fprintf(fp, "                EDIT#       OUT      GAP      IN         EDIT#%s", kEol);
        // n stretches give n + 1 lines: line k shows the end of stretch k - 1 on the left and the
        // start of stretch k on the right, the gap lying between. The first line has no left half
        // and the last no right half.
        for (uint32_t k = 0; k <= n; k++) {
            char line[64];
            std::memset(line, ' ', sizeof(line));
            char num[16];
            size_t len = 63;
            if (k > 0) {
                const lm_gap_info &p = g->gap[k - 1];
                put_at(line, 15, "(");
                std::snprintf(num, sizeof(num), "%.4d", p.tailOfEditNum);
                put_at(line, 16, num);
                put_at(line, 20, ")");
                tc_text(t1, p.outpoint);
                put_at(line, 24, t1);
                put_at(line, 36, ">");
            }
            if (k < n) {
                const lm_gap_info &q = g->gap[k];
                put_at(line, 40, "<");
                tc_text(t2, q.inpoint);
                put_at(line, 42, t2);
                put_at(line, 56, "(");
                std::snprintf(num, sizeof(num), "%.4d", q.headOfEditNum);
                put_at(line, 57, num);
                put_at(line, 61, ")");
            } else {
                len = 38;
            }
            std::fwrite(line, 1, len, fp);
            std::fputs(kEol, fp);
        }
        std::fputs(kEol, fp);
    }
    std::fprintf(fp, "END%s%s%s", kEol, kEol, kEol);
    // The stream's error flag stays set once a write fails, so this one test covers the output
    // above.
    if (std::ferror(fp)) {
        std::fprintf(stderr, "[lm_printGapList] write error\n");
        return -1;
    }
    return 0;
}
