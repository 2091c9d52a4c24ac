// Recorder time ranges: the earliest in point and the latest out point of a
// recorder reel over the whole list or over a range of edits, plain, widened
// by the splits, or as the video points of audio-based edits.
#include <cstring>

#include "zekmain/lm/lm_int.h"
#include "zekmain/lm/lm_jobs.h"

namespace {

// Finds the earliest in point or latest out point recorded for one reel name. The public functions
// are thin wrappers that choose a direction and, for ranges, a kind of split adjustment. One
// walker covers the whole list and another covers the edits between two edit numbers, passing each
// match through the adjustment before comparing. The range walker and the adjustment share one
// static block directory, so range calls must not overlap.
constexpr uint8_t TC_UNSET = 5;  // the running result holds nothing yet
constexpr int32_t SPLIT_MIN_IN = 16;
constexpr int32_t SPLIT_MAX_OUT = 32;

// The block directory of the edit being examined (13 KB: kept off the stack).
lm_blk_pointers s_dir;

// ------------------------------------------------------------ whole list

int whole_list(lm_edit_data *pEDL, const char *name, TCPOS *out, bool want_max) {
    if (pEDL == nullptr || name == nullptr || out == nullptr) return -1;
    const lm_list_info *h = lm_info(pEDL);
    bool found = false;
    TCPOS best{};
    uint32_t c = h->listHead;
    for (uint32_t k = 0; k < h->listLen; k++) {
        // The cell index is checked before it is used to index pEDL, so a broken link ends the
        // walk with -1 instead of reading a bad cell.
        if (!lm_cellOk(pEDL, c)) return -1;
        // lm_searchBlock takes the cell by address, so it gets a copy and c stays on the edit
        // whose nextEDIT continues the walk. An edit without a basis block is skipped here,
        // whereas range fails on one.
        uint32_t cell = c;
        uint8_t slot = 0, extra = 0;
        if (lm_searchBlock(pEDL, LM_BLK_BASIS, &cell, &slot, &extra) == 0) {
            const lm_basis b = lm_rd<lm_basis>(pEDL[cell].block[slot]);
            if (std::strncmp(b.reelName, name, 8) == 0) {
                TCPOS cand{};
                TcSetPosData(&cand, want_max ? b.outpoint : b.inpoint, b.tcType);
                if (TcChkPosNorm(&cand) != 0) return -1;  // not a position: a broken edit
                // The first match is taken unconditionally because best holds no real position
                // yet. After that a compare result of 3 means the first argument is later and 4
                // that it is earlier; on a tie the earlier edit's value stays.
                if (!found)
                    best = cand;
                else if (!want_max && lm_TcCmpPosPos(&best, &cand) == 3)
                    best = cand;
                else if (want_max && lm_TcCmpPosPos(&best, &cand) == 4)
                    best = cand;
                found = true;
            }
        }
        c = pEDL[c].nextEDIT;
    }
    // An empty list or an unmatched reel ends here, leaving *out untouched.
    if (!found) return -1;
    *out = best;
    return 0;
}

// ------------------------------------------------------------ range

enum Adjust { ADJ_NONE, ADJ_SPLIT, ADJ_VIDEO };

// Moves the candidate by the edit's split as the function's kind says;
// false when the addition fails.
bool adjust(lm_edit_data *pEDL, uint32_t mainCell, const lm_basis &b, Adjust kind, bool want_max, TCPOS *cand) {
    int32_t d = 0;
    // Relies on range having just filled s_dir for this same edit; a directory left from another
    // cell would apply the wrong split.
    const uint8_t *sp = lm_blkAt(pEDL, s_dir.splitBlock);
    const lm_split split = sp != nullptr ? lm_rd<lm_split>(sp) : lm_split{};
    if (kind == ADJ_SPLIT) {
        const lm_blk_pointer &multi = want_max ? s_dir.multisplitoutBlock : s_dir.multisplitinBlock;
        int32_t v = 0;
        // A multi split counts only if it widens the edit: positive for an out point, negative for
        // an in point. Otherwise the plain split gets the same test. For a maximum, a multi value
        // of -3 is passed over and a splitOutpoint of 5 gives d = 5; if neither widens, d stays 0.
        const bool multiHit =
            lm_blkAt(pEDL, multi) != nullptr &&
            lm_getSplit_Reprentative(pEDL, mainCell, nullptr, want_max ? SPLIT_MAX_OUT : SPLIT_MIN_IN, &v) == 1 &&
            (want_max ? v > 0 : v < 0);
        if (multiHit)
            d = v;
        else if (sp != nullptr && (want_max ? split.splitOutpoint > 0 : split.splitInpoint < 0))
            d = want_max ? split.splitOutpoint : split.splitInpoint;
    } else if (kind == ADJ_VIDEO) {
        // Unlike the widening case, the sign is not tested, so the video point may move either
        // way. Edits that are not audio-based keep their recorded point.
        if ((b.bitArray & LM_BIT_AUDIO_BASE) != 0 && sp != nullptr)
            d = want_max ? split.splitOutpoint : split.splitInpoint;
    }
    if (d == 0) return true;
    TCDUR dur{};
    TcSetDurData(&dur, d, cand->tctype);
    // The start position is copied because cand is also the destination of the addition.
    const TCPOS p = *cand;
    return TcAddPosDur(cand, &p, &dur) == 0;
}

int range(lm_edit_data *pEDL, const char *name, uint16_t startNum, uint16_t endNum, TCPOS *out, bool want_max,
          Adjust kind) {
    if (pEDL == nullptr || name == nullptr || out == nullptr) return -1;
    const size_t len = strnlen(name, 8);
    // A name with no terminator in its first 8 chars measures 8 and is refused, as are empty names
    // and those of 7 chars.
    if (len < 1 || len > 6) return -1;
    const lm_list_info *h = lm_info(pEDL);
    if (h->listLen == 0) return LM_EDIT_NOT_FOUND;
    if (lm_getValidEditNum(pEDL, &startNum) != 0 || lm_getValidEditNum(pEDL, &endNum) != 0) return LM_EDIT_NOT_FOUND;
    uint32_t start = h->listHead;
    int32_t startPos = 0;
    if (lm_searchByEditNo(pEDL, startNum, &start, &startPos) != 0) return LM_EDIT_NOT_FOUND;
    // The second search is seeded with the start edit's cell and position, so both positions count
    // from the same origin.
    uint32_t end = start;
    int32_t endPos = startPos;
    if (lm_searchByEditNo(pEDL, endNum, &end, &endPos) != 0) return LM_EDIT_NOT_FOUND;
    // Both ends are included: positions 3 and 7 give 5 edits. If the end lies before the start,
    // the count is zero or less, the loop does not run and the result is -1.
    const int32_t count = endPos - startPos + 1;
    TCPOS result{};
    // The type field doubles as the "nothing found" mark, which works only while no accepted
    // tcType equals TC_UNSET.
    result.tctype = TC_UNSET;
    uint32_t c = start;
    for (int32_t k = 0; k < count; k++) {
        if (!lm_cellOk(pEDL, c) || lm_getBlkPointers(pEDL, c, &s_dir) != 0) return -1;
        const uint8_t *bp = lm_blkAt(pEDL, s_dir.basisBlock);
        if (bp == nullptr) return -1;
        const lm_basis b = lm_rd<lm_basis>(bp);
        if (std::strncmp(b.reelName, name, 8) == 0) {
            if (b.tcType > TC_TYPE_MAX) return LM_TC_FAILED;
            TCPOS cand{};
            TcSetPosData(&cand, want_max ? b.outpoint : b.inpoint, b.tcType);
            // Adjustment comes before the comparison, so the widened points compete: an in point
            // of 100 with a split of -20 becomes 80 and beats a plain 90.
            if (TcChkPosNorm(&cand) != 0 || !adjust(pEDL, c, b, kind, want_max, &cand)) return -1;
            if (result.tctype == TC_UNSET)
                result = cand;
            else if (!want_max && lm_TcCmpPosPos(&cand, &result) == 4)
                result = cand;
            else if (want_max && lm_TcCmpPosPos(&result, &cand) == 4)
                result = cand;
        }
        c = pEDL[c].nextEDIT;
    }
    // The caller's TCPOS is written only on success, so it keeps its old value on every error
    // return.
    if (result.tctype == TC_UNSET) return -1;
    *out = result;
    return 0;
}

}  // namespace

int lm_getRecorderMinTC(lm_edit_data *pEDL, const char *p_reelName, TCPOS *p_Pos) {
    return whole_list(pEDL, p_reelName, p_Pos, false);
}

int lm_getRecorderMaxTC(lm_edit_data *pEDL, const char *p_reelName, TCPOS *p_Pos) {
    return whole_list(pEDL, p_reelName, p_Pos, true);
}

int lm_getRecorderMinTCPart(lm_edit_data *pEDL, const char *p_reelName, uint16_t startNum, uint16_t endNum,
                            TCPOS *p_tcpos) {
    return range(pEDL, p_reelName, startNum, endNum, p_tcpos, false, ADJ_NONE);
}

int lm_getRecorderMaxTCPart(lm_edit_data *pEDL, const char *p_reelName, uint16_t startNum, uint16_t endNum,
                            TCPOS *p_tcpos) {
    return range(pEDL, p_reelName, startNum, endNum, p_tcpos, true, ADJ_NONE);
}

// The result is never later than the plain minimum of the same range, since only negative splits
// are applied.
int lm_getRecorderMinSplitTCPart(lm_edit_data *pEDL, const char *p_reelName, uint16_t startNum, uint16_t endNum,
                                 TCPOS *p_tcpos) {
    return range(pEDL, p_reelName, startNum, endNum, p_tcpos, false, ADJ_SPLIT);
}

int lm_getRecorderMaxSplitTCPart(lm_edit_data *pEDL, const char *p_reelName, uint16_t startNum, uint16_t endNum,
                                 TCPOS *p_tcpos) {
    return range(pEDL, p_reelName, startNum, endNum, p_tcpos, true, ADJ_SPLIT);
}

// Can be later than the plain minimum: an audio-based edit with in point 100 and splitInpoint 10
// counts as 110.
int lm_getRecorderMinVideoTCPart(lm_edit_data *pEDL, const char *p_reelName, uint16_t startNum, uint16_t endNum,
                                 TCPOS *p_tcpos) {
    return range(pEDL, p_reelName, startNum, endNum, p_tcpos, false, ADJ_VIDEO);
}

int lm_getRecorderMaxVideoTCPart(lm_edit_data *pEDL, const char *p_reelName, uint16_t startNum, uint16_t endNum,
                                 TCPOS *p_tcpos) {
    return range(pEDL, p_reelName, startNum, endNum, p_tcpos, true, ADJ_VIDEO);
}
