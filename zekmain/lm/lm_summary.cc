// Reel and file-name summaries of a range of edits, and the reel report.
// Every function here only reads the list.
#include <cstdio>
#include <cstring>

#include "zekmain/lm/lm_int.h"
#include "zekmain/lm/lm_jobs.h"

namespace {

// Finds the range: the start edit from the head, the end edit from the start.
int find_range(lm_edit_data *pEDL, uint16_t startNum, uint16_t endNum, uint32_t *first, uint32_t *last) {
    const lm_list_info *h = lm_info(pEDL);
    // An empty list has no edit to search from, so it counts as not found before the head cell is
    // used.
    if (h->listLen == 0) return LM_EDIT_NOT_FOUND;
    uint32_t c = h->listHead;
    int32_t pos = 0;
    if (lm_searchByEditNo(pEDL, startNum, &c, &pos) != 0) return LM_EDIT_NOT_FOUND;
    *first = c;
    // The cell and position still hold the start edit from the first search, so this one begins
    // there. first is already written when the end edit is missing, so callers may use the two
    // outputs only after a 0 result.
    if (lm_searchByEditNo(pEDL, endNum, &c, &pos) != 0) return LM_EDIT_NOT_FOUND;
    *last = c;
    return 0;
}

// The C-roll codes form one run of LM_CROLL_MAX values beginning at LM_BLK_CROLL, upper limit
// excluded. file_entry tests the same run, so the two have to change together.
bool is_source(uint16_t code) {
    return code == LM_BLK_AROLL || code == LM_BLK_BROLL || code == LM_BLK_AUDIO ||
           (code >= LM_BLK_CROLL && code < LM_BLK_CROLL + LM_CROLL_MAX);
}

// The reel a block supplies: the recorder reel of a basis block, the reel of
// a source block; null for other blocks.
const char *block_reel(const uint8_t *blk, uint16_t code) {
    // The result points into the block itself and need not end in a zero, which is why callers
    // copy it with reel7 before comparing.
    if (code == LM_BLK_BASIS) return reinterpret_cast<const char *>(blk + offsetof(lm_basis, reelName));
    // Source blocks share one tail layout 32 bytes into the block, so a single offset serves the
    // A, B and C rolls and audio.
    if (is_source(code)) return reinterpret_cast<const char *>(blk + 32 + offsetof(lm_src_tail, reelName));
    return nullptr;
}

// The file-name block belonging to the source of a block code.
const lm_blk_pointer *file_entry(const lm_blk_pointers *d, uint16_t code) {
    // Must accept the same codes as block_reel: callers dereference the result untested once
    // block_reel has returned a field.
    if (code == LM_BLK_BASIS) return &d->filenameBasisBlock;
    if (code == LM_BLK_AROLL) return &d->filenameArollBlock;
    if (code == LM_BLK_BROLL) return &d->filenameBrollBlock;
    if (code == LM_BLK_AUDIO) return &d->filenameAudioBlock;
    // The range test keeps the index inside the array; code LM_BLK_CROLL + 2 gives entry 2.
    if (code >= LM_BLK_CROLL && code < LM_BLK_CROLL + LM_CROLL_MAX) return &d->filenameCrollBlock[code - LM_BLK_CROLL];
    return nullptr;
}

// Calls fn(code, block) for every block of every edit of the range in lookup
// order: main cell, then extra cells, slots 0 .. 14. Stops at a non-zero
// result of fn and hands it back; -1 when an edit's chain is broken.
template <typename Fn>
int walk_range(lm_edit_data *pEDL, uint32_t first, uint32_t last, Fn fn) {
    const lm_list_info *h = lm_info(pEDL);
    uint32_t c = first;
    // Counting up to listLen ends the walk even if the next links form a loop. An invalid cell
    // number also ends it, with result 0 rather than an error.
    for (uint32_t k = 0; k < h->listLen && lm_cellOk(pEDL, c); k++) {
        const int32_t cells = lm_chainCells(pEDL, c);
        if (cells < 0) return -1;
        uint32_t x = c;
        for (int32_t i = 0; i < cells; i++) {
            for (uint8_t s = 0; s < LM_CELL_SLOTS; s++) {
                const int r = fn(c, pEDL[x].blockType[s], pEDL[x].block[s]);
                if (r != 0) return r;
            }
            // The main cell reaches its first extra cell through extraEDIT, and extra cells are
            // chained through nextEDIT. In the main cell nextEDIT is the next edit, so the two
            // links must not be swapped.
            x = i == 0 ? pEDL[x].extraEDIT : pEDL[x].nextEDIT;
        }
        // Tested after the visit, so the end edit belongs to the range.
        if (c == last) break;
        c = pEDL[c].nextEDIT;
    }
    return 0;
}

// The first 7 characters of a reel field.
void reel7(char out[8], const char *field) {
    // Clearing all 8 bytes first pads short names with zeros and terminates a name that fills its
    // 7 characters.
    std::memset(out, 0, 8);
    std::memcpy(out, field, strnlen(field, LM_REEL_LEN));
}

}  // namespace

// Builds one entry per different reel in order of first appearance. For edits 12 and 13 that both
// record on REC from TAPE1, the table holds REC and TAPE1, each with editnum 12 and turns 2. The
// table is cleared only once the range is found, so earlier errors leave it untouched.
int lm_getReelSummary(lm_edit_data *pEDL, REEL_SUMMARY_DB *pReelSummary, int32_t largestNum, uint16_t startNum,
                      uint16_t endNum) {
    if (pEDL == nullptr || pReelSummary == nullptr || largestNum <= 0) {
        std::fprintf(stderr, "[lm_getReelSummary] bad argument\n");
        return LM_BAD_ARGUMENT;
    }
    uint32_t first, last;
    if (find_range(pEDL, startNum, endNum, &first, &last) != 0) {
        std::fprintf(stderr, "[lm_getReelSummary] edits %u..%u not found\n", startNum, endNum);
        return LM_EDIT_NOT_FOUND;
    }
    std::memset(pReelSummary, 0, sizeof(*pReelSummary));
    const uint32_t room = static_cast<uint32_t>(largestNum) < LM_SUMMARY_MAX ? static_cast<uint32_t>(largestNum)
                                                                             : LM_SUMMARY_MAX;
    uint16_t curNo = 0;
    return walk_range(pEDL, first, last, [&](uint32_t, uint16_t code, const uint8_t *blk) -> int {
        const char *field = block_reel(blk, code);
        if (field == nullptr) return 0;
        // Source blocks carry no edit number of their own here; they take the one from the basis
        // block visited before them.
        if (code == LM_BLK_BASIS) curNo = lm_rd<lm_basis>(blk).editNumber;
        char name[8];
        reel7(name, field);
        REEL_SUMMARY_DB *t = pReelSummary;
        for (uint32_t i = 0; i < t->total; i++) {
            if (std::strncmp(t->summary[i].reelName, name, LM_REEL_LEN) == 0) {
                // Turns count blocks, not edits: an edit using the same reel for its A and B rolls
                // adds two. Blank reel fields are counted too, as one entry with an empty name.
                t->summary[i].turns++;
                return 0;
            }
        }
        // A new reel without room ends the walk. The entries gathered so far stay usable, but
        // their turns stop at this block.
        if (t->total >= room) return LM_FULL;
        REEL_SUMMARY &e = t->summary[t->total];
        std::memcpy(e.reelName, name, LM_REEL_LEN);
        e.zero = 0;
        e.editnum = curNo;
        e.turns = 1;
        t->total++;
        return 0;
    });
}

// Fills the caller's table and prints it. A full table is still printed and gives 0, while other
// errors are handed back before anything is written to fp.
int lm_printReelSummary(lm_edit_data *pEDL, FILE *fp, REEL_SUMMARY_DB *pReelSummary, uint16_t largestNum,
                        uint16_t startNum, uint16_t endNum) {
    if (pEDL == nullptr || fp == nullptr || pReelSummary == nullptr) {
        std::fprintf(stderr, "[lm_printReelSummary] bad argument\n");
        return -1;
    }
    const int r = lm_getReelSummary(pEDL, pReelSummary, largestNum, startNum, endNum);
    if (r != 0 && r != LM_FULL) return r;

    static const char kEol[] = "\r\n";
    char head[64];
    std::snprintf(head, sizeof(head), "%s%.4d..%.4d ", "REEL SUMMARY LIST : EDIT # ", startNum, endNum);
    // The title has 27 characters and two four-digit numbers with their dots take 10 more, so the
    // cut at index 37 removes the trailing blank.
    head[37] = '\0';
    std::fprintf(fp, "%s%s%s", head, kEol, kEol);
    const REEL_SUMMARY_DB *t = pReelSummary;
    if (t->total == 0) {
        std::fprintf(fp, "        NO EDIT%s", kEol);
    } else {
        std::fprintf(fp, "        EDIT#   REEL#  COUNT%s", kEol);
        uint32_t lines = t->total;
        if (lines > largestNum) lines = largestNum;
        if (lines > LM_SUMMARY_MAX) lines = LM_SUMMARY_MAX;
        for (uint32_t i = 0; i < lines; i++) {
            const REEL_SUMMARY &e = t->summary[i];
            char line[31];
            // Each row is 28 columns plus CR and LF, written as 30 bytes without a terminator. The
            // number fills columns 9 to 12, the reel 15 to 21 and the count 24 to 27, so number
            // and count end under the last characters of EDIT# and COUNT.
            std::memset(line, ' ', 28);
            char num[16];
            std::snprintf(num, sizeof(num), "%.4d", e.editnum);
            std::memcpy(line + 9, num, 4);
            std::memcpy(line + 15, e.reelName, strnlen(e.reelName, LM_REEL_LEN));
            std::snprintf(num, sizeof(num), "%.4d", e.turns);
            std::memcpy(line + 24, num, 4);
            line[28] = '\r';
            line[29] = '\n';
            std::fwrite(line, 1, 30, fp);
        }
    }
    std::fprintf(fp, "%sEND%s%s%s", kEol, kEol, kEol, kEol);
    // The stream's error indicator stays set once a write fails, so one test here covers the
    // writes above.
    if (std::ferror(fp)) {
        std::fprintf(stderr, "[lm_printReelSummary] write error\n");
        return -1;
    }
    return 0;
}

// Lists different pairs of reel and file name; row i of both arrays belongs together. Both arrays
// need LM_SUMMARY_MAX rows. The number of pairs is not returned and rows behind the last pair are
// not touched, so a caller who needs to find the end must preset the arrays.
int lm_getReelSummary_quickTrace(lm_edit_data *pEDL, char (*reelNameArray)[7], char (*fileNameArray)[24],
                                 uint16_t startNum, uint16_t endNum) {
    if (pEDL == nullptr || reelNameArray == nullptr || fileNameArray == nullptr) {
        std::fprintf(stderr, "[lm_getReelSummary_quickTrace] bad argument\n");
        return LM_BAD_ARGUMENT;
    }
    uint32_t first, last;
    if (find_range(pEDL, startNum, endNum, &first, &last) != 0) return LM_EDIT_NOT_FOUND;
    static lm_blk_pointers dir;
    uint32_t pairs = 0;
    // Zero stands for no directory loaded yet, which relies on cell 0 not being an edit. The
    // directory is then read once per edit instead of once per slot.
    uint32_t dirCell = 0;
    return walk_range(pEDL, first, last, [&](uint32_t edit, uint16_t code, const uint8_t *blk) -> int {
        if (edit != dirCell) {
            if (lm_getBlkPointers(pEDL, edit, &dir) != 0) {
                std::fprintf(stderr, "[lm_getReelSummary_quickTrace] no directory of cell %u\n", edit);
                return -1;
            }
            dirCell = edit;
        }
        const char *field = block_reel(blk, code);
        if (field == nullptr) return 0;
        char name[8];
        reel7(name, field);
        char file[LM_FILENAME_LEN] = {};
        // A reel without a file-name block is still listed, with a name of zeros.
        // lm_getFileNameSummary leaves such blocks out.
        if (const uint8_t *f = lm_blkAt(pEDL, *file_entry(&dir, code))) std::memcpy(file, f, LM_FILENAME_LEN);
        for (uint32_t i = 0; i < pairs; i++)
            if (std::strncmp(reelNameArray[i], name, LM_REEL_LEN) == 0 &&
                std::memcmp(fileNameArray[i], file, LM_FILENAME_LEN) == 0)
                return 0;
        if (pairs >= LM_SUMMARY_MAX) return LM_FULL;
        std::memcpy(reelNameArray[pairs], name, LM_REEL_LEN);
        std::memcpy(fileNameArray[pairs], file, LM_FILENAME_LEN);
        pairs++;
        return 0;
    });
}

// Counts pairs of reel and file name the way lm_getReelSummary counts reels. The same reel with
// two different file names gives two entries.
int lm_getFileNameSummary(lm_edit_data *pEDL, FILENAME_SUMMARY_LIST *pFileNameSummary, int32_t largestNum,
                          uint16_t startNum, uint16_t endNum) {
    if (pEDL == nullptr || pFileNameSummary == nullptr || largestNum <= 0) {
        std::fprintf(stderr, "[lm_getFileNameSummary] bad argument\n");
        return LM_BAD_ARGUMENT;
    }
    uint32_t first, last;
    if (find_range(pEDL, startNum, endNum, &first, &last) != 0) return LM_EDIT_NOT_FOUND;
    std::memset(pFileNameSummary, 0, sizeof(*pFileNameSummary));
    const uint32_t room = static_cast<uint32_t>(largestNum) < LM_SUMMARY_MAX ? static_cast<uint32_t>(largestNum)
                                                                             : LM_SUMMARY_MAX;
    static lm_blk_pointers dir;
    uint32_t dirCell = 0;
    uint16_t curNo = 0;
    return walk_range(pEDL, first, last, [&](uint32_t edit, uint16_t code, const uint8_t *blk) -> int {
        if (edit != dirCell) {
            if (lm_getBlkPointers(pEDL, edit, &dir) != 0) {
                std::fprintf(stderr, "[lm_getFileNameSummary] no directory of cell %u\n", edit);
                return -1;
            }
            dirCell = edit;
        }
        const char *field = block_reel(blk, code);
        if (field == nullptr) return 0;
        // Has to come before the file-name test below: a basis block without a file name must
        // still pass its edit number on to the sources of its edit.
        if (code == LM_BLK_BASIS) curNo = lm_rd<lm_basis>(blk).editNumber;
        const uint8_t *f = lm_blkAt(pEDL, *file_entry(&dir, code));
        if (f == nullptr) return 0;
        char name[8];
        reel7(name, field);
        FILENAME_SUMMARY_LIST *t = pFileNameSummary;
        for (uint32_t i = 0; i < t->total; i++) {
            if (std::strncmp(t->summary[i].reelname, name, LM_REEL_LEN) == 0 &&
                std::strncmp(t->summary[i].devfile, reinterpret_cast<const char *>(f), LM_FILENAME_LEN) == 0) {
                t->summary[i].turns++;
                return 0;
            }
        }
        if (t->total >= room) return LM_FULL;
        FILENAME_SUMMARY &e = t->summary[t->total];
        std::memcpy(e.devfile, f, LM_FILENAME_LEN);
        std::memcpy(e.reelname, name, LM_REEL_LEN);
        e.zero = 0;
        e.editnum = curNo;
        e.turns = 1;
        t->total++;
        return 0;
    });
}
