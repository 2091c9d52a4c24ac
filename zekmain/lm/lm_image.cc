// The EDL image file: save, restore, header readers, bitmaps and merging of lists.
//
// An image is the 36-byte list header followed by the cells of the edits in
// list order, each edit's main cell before its extra cells, byte for byte as
// they are held in memory. The reader checks a whole image before it writes
// anything into the list: a damaged image is refused with the list as it was.
// Every write is checked, so a save or merge that could not be written is
// never reported as done.
#include <cstdio>
#include <cstring>

#include "zekmain/lm/lm_int.h"
#include "zekmain/lm/lm_jobs.h"

namespace {

// Cells follow the header without cell 0, because index 0 in a link means no cell; cell i of a
// merged image therefore starts at HEADER_SIZE + (i - 1) * LM_CELL_SIZE.
constexpr long HEADER_SIZE = sizeof(lm_list_info);
constexpr uint16_t LINK_MAX = LM_EDITNO_MAX;

// Scratch of the readers and the merge (kept off the stack; the engine runs
// on one thread).
lm_edit_data s_cell;
// Holds an edit's main cell while its extra cells pass through s_cell, since the merge writes the
// main cell last.
lm_edit_data s_main;
uint32_t s_target[LM_CELLS_MAX];  // restore: list cell of each image cell, in file order
uint8_t s_used[LM_CELLS_MAX];     // restore: cells an image names
uint16_t s_linkMap[LM_EDITNO_MAX + 1];  // merge: register link numbers already moved

// Link numbers start at 1 and map to bit n - 1, so 33 is bit 0 of word 1. n must not be 0, or the
// index would wrap; callers rule it out first.
bool link_bit(const _LoLinkBit *b, uint32_t n) {
    return (static_cast<uint32_t>(b->bits[(n - 1) / 32]) >> ((n - 1) % 32)) & 1u;
}
void link_set(_LoLinkBit *b, uint32_t n) { b->bits[(n - 1) / 32] |= static_cast<int32_t>(1u << ((n - 1) % 32)); }
void link_clear(_LoLinkBit *b, uint32_t n) { b->bits[(n - 1) / 32] &= ~static_cast<int32_t>(1u << ((n - 1) % 32)); }

// Edit numbers use bit n itself, without the shift by one of the link maps: 33 is bit 1 of word 1.
bool no_bit(const _LoEditNoBit *b, uint32_t n) { return (static_cast<uint32_t>(b->bits[n / 32]) >> (n % 32)) & 1u; }
void no_set(_LoEditNoBit *b, uint32_t n) { b->bits[n / 32] |= static_cast<int32_t>(1u << (n % 32)); }

bool read_exact(FILE *fp, void *dst, size_t n) { return std::fread(dst, 1, n, fp) == n; }
bool write_exact(FILE *fp, const void *src, size_t n) { return std::fwrite(src, 1, n, fp) == n; }

// TC-type families: 30-frame (non-drop and drop frame), 25-frame, 24-frame;
// 0 for a type that belongs to none.
int family(uint8_t type) {
    if (type == TC_TYPE_30ND || type == TC_TYPE_30D) return 1;
    if (type == TC_TYPE_25) return 3;
    if (type == TC_TYPE_24) return 4;
    return 0;
}
// The first test makes two types outside the families differ, even when they are equal.
bool same_family(uint8_t a, uint8_t b) { return family(a) != 0 && family(a) == family(b); }

// The basis block of one cell, null when it holds none.
const lm_basis *cell_basis(const lm_edit_data *c) {
    for (uint32_t s = 0; s < LM_CELL_SLOTS; s++)
        if (c->blockType[s] == LM_BLK_BASIS) return reinterpret_cast<const lm_basis *>(c->block[s]);
    return nullptr;
}
lm_basis *cell_basis(lm_edit_data *c) {
    return const_cast<lm_basis *>(cell_basis(static_cast<const lm_edit_data *>(c)));
}

// FNV-1a, with the running value passed in, so hashing cell by cell gives the same result as
// hashing all bytes at once. It lets the restore notice a file that changed between its two
// passes.
uint32_t fnv(uint32_t h, const void *p, size_t n) {
    const uint8_t *b = static_cast<const uint8_t *>(p);
    for (size_t i = 0; i < n; i++) h = (h ^ b[i]) * 16777619u;
    return h;
}

// First pass of the reader: checks that the image's cells form the list its
// header describes, every cell index inside the image's size, each cell
// named once, the back links as the forward links say, and the last edit
// at the list tail. Fills s_target with the cell of each image cell and
// answers the cell count and a hash of the cells; -8 for a damaged image.
int check_image(FILE *fp, const lm_list_info &hd, uint32_t *cells, uint32_t *hash) {
    const uint32_t size = hd.EDLsize;
    // lm_restoreEDLImage has already compared size with the list's own size. Only this many bytes
    // are cleared, so entries of s_used from size on may be left from an earlier image.
    std::memset(s_used, 0, size);
    uint32_t n = 0, prevMain = 0, c = hd.listHead;
    uint32_t h = 2166136261u;
    for (uint32_t e = 0; e < hd.listLen; e++) {
        if (c == 0) return LM_FILE_FAILED;  // fewer edits than the header counts
        // prev is the back link expected in the next cell: the previous main cell for a main cell,
        // 0 for the first extra cell, and the previous extra cell after that.
        uint32_t x = c, prev = prevMain;
        bool main = true;
        while (x != 0) {
            // Refusing a cell seen before also ends a circular chain, so at most size - 1 cells
            // are read.
            if (x >= size || s_used[x] != 0) return LM_FILE_FAILED;
            if (!read_exact(fp, &s_cell, LM_CELL_SIZE)) return LM_FILE_FAILED;
            if (s_cell.preEDIT != prev || (!main && s_cell.extraEDIT != 0)) return LM_FILE_FAILED;
            h = fnv(h, &s_cell, LM_CELL_SIZE);
            s_used[x] = 1;
            s_target[n++] = x;
            if (main) {
                // A main cell links to the next edit through nextEDIT and to its extra cells
                // through extraEDIT; in an extra cell nextEDIT leads to the next extra cell.
                c = s_cell.nextEDIT;
                prevMain = x;
                prev = 0;
                x = s_cell.extraEDIT;
                main = false;
            } else {
                prev = x;
                x = s_cell.nextEDIT;
            }
        }
    }
    // The links must end exactly where listLen does. For an empty image prevMain is still 0, so
    // head and tail must both be 0.
    if (c != 0 || hd.listTail != prevMain) return LM_FILE_FAILED;
    *cells = n;
    *hash = h;
    return 0;
}

// An image header that can describe a list: its counts inside its size.
bool header_plausible(const lm_list_info &h) {
    // The 1 stands for cell 0, which is neither used nor free: with EDLsize 100, edits and free
    // cells may add up to 99. The sum is taken in 64 bits so that large counts cannot wrap.
    return h.EDLsize >= LM_CELLS_MIN && h.EDLsize <= LM_CELLS_MAX && h.listHead < h.EDLsize &&
           h.listTail < h.EDLsize && h.freeHead < h.EDLsize && h.freeTail < h.EDLsize &&
           static_cast<uint64_t>(h.listLen) + h.freeLen + 1 <= h.EDLsize;
}

// The edit number and register link number of an image edit are in its
// first cell that holds a basis block.
struct EditWriter {
    // Seeking for each cell lets an edit's extra cells go out before its main cell, whose nextEDIT
    // depends on the edit that follows. ok stays false after the first failure.
    FILE *out;
    uint32_t next = 1;       // next new cell index
    uint32_t prevMain = 0;   // new index of the previous main cell
    // Also -1 when that cell has no next link, so cut_last has nothing to undo.
    long lastMainOfs = -1;   // file offset of the previous main cell
    bool ok = true;

    bool put(const lm_edit_data &cell, uint32_t idx) {
        if (std::fseek(out, HEADER_SIZE + static_cast<long>(LM_CELL_SIZE) * (idx - 1), SEEK_SET) != 0 ||
            !write_exact(out, &cell, LM_CELL_SIZE))
            ok = false;
        return ok;
    }
    // Patches the nextEDIT word of the main cell written last.
    bool cut_last() {
        if (lastMainOfs < 0) return true;
        // Writes over the first four bytes of the cell, so it relies on nextEDIT being the first
        // word of a cell.
        const uint32_t zero = 0;
        if (std::fseek(out, lastMainOfs, SEEK_SET) != 0 || !write_exact(out, &zero, sizeof(zero))) ok = false;
        return ok;
    }
};

// Numbering state of one merge, copied as a whole before each edit of the range so that a refused
// edit can be taken back. Once renumbering is set by an accepted edit, it stays set for the rest
// of the range.
struct MergeState {
    _LoEditNoBit nos{};
    uint16_t highest = 0;
    bool renumbering = false;
    uint8_t refType = 0;
    bool haveRef = false;
};
MergeState s_ms;
_LoLinkBit s_imgLinks;
_LoLinkBit s_rangeLinks;

// Reads one edit of the image (main cell into s_main, extras written at once)
// and writes it compacted; the main cell is written by the caller, with the
// next link it decides. The edit's basis block (from its first cell that
// has one) goes to *basis. -1 for a short read, -8 for a failed write.
int copy_image_edit(FILE *in, EditWriter &w, uint32_t *mainIdx, uint32_t *cellCount, lm_basis *basis,
                    bool *hasBasis) {
    if (!read_exact(in, &s_main, LM_CELL_SIZE)) return -1;
    *hasBasis = false;
    if (const lm_basis *b = cell_basis(&s_main)) {
        *basis = *b;
        *hasBasis = true;
    }
    const uint32_t idx = w.next++;
    uint32_t count = 1;
    uint32_t prevExtra = 0;
    bool more = s_main.extraEDIT != 0;
    // The stored links are tested for zero alone and replaced by consecutive new indexes. An edit
    // with two extra cells starting at next = 5 gets main cell 5 with extraEDIT 6, then cells 6
    // and 7.
    s_main.extraEDIT = more ? w.next : 0;
    while (more) {
        if (!read_exact(in, &s_cell, LM_CELL_SIZE)) return -1;
        if (!*hasBasis) {
            if (const lm_basis *b = cell_basis(&s_cell)) {
                *basis = *b;
                *hasBasis = true;
            }
        }
        more = s_cell.nextEDIT != 0;
        const uint32_t x = w.next++;
        s_cell.preEDIT = prevExtra;
        s_cell.extraEDIT = 0;
        s_cell.nextEDIT = more ? w.next : 0;
        if (!w.put(s_cell, x)) return LM_FILE_FAILED;
        prevExtra = x;
        if (++count > LM_CELLS_MAX) return -1;
    }
    s_main.preEDIT = w.prevMain;
    *mainIdx = idx;
    *cellCount = count;
    return 0;
}

// The merge of an image file with a range of the list (see lm_mergeEDL_RegLink).
int merge(lm_edit_data *pEDL, FILE *in, FILE *out, uint16_t firstNum, uint16_t lastNum, bool links) {
    const char *who = links ? "[lm_mergeEDL_RegLink]" : "[lm_mergeEDL]";
    if (pEDL == nullptr) return -1;
    if (in == nullptr || out == nullptr) return LM_FILE_FAILED;
    const lm_list_info *lh = lm_info(pEDL);
    if (lh->listLen == 0) return links ? LM_EDIT_NOT_FOUND : -1;
    uint32_t first = lh->listHead, last;
    int32_t firstPos = 0, lastPos;
    if (lm_searchByEditNo(pEDL, firstNum, &first, &firstPos) != 0) return links ? LM_EDIT_NOT_FOUND : -1;
    last = first;
    lastPos = firstPos;
    if (lm_searchByEditNo(pEDL, lastNum, &last, &lastPos) != 0) return links ? LM_EDIT_NOT_FOUND : -1;
    const int32_t rangeLen = lastPos - firstPos + 1;

    if (links) {
        int r = lm_getRegLinkBit_EDLimage(in, &s_imgLinks);
        if (r != 0) return r;
        r = lm_getRegLinkBit(pEDL, firstNum, lastNum, &s_rangeLinks);
        if (r != 0) return r;
        // Collecting the image's links moved the file position, so the image is read again from
        // its start.
        if (std::fseek(in, 0, SEEK_SET) != 0) return -1;
        std::memset(s_linkMap, 0, sizeof(s_linkMap));
    }
    lm_list_info hd{};
    if (!read_exact(in, &hd, sizeof(hd))) return -1;
    // Cells the range may take so that the merged image still fits a list of this size. A list of
    // 1000 and an image of 400 with 150 free leave 1000 - 250 = 750.
    const int64_t room64 = static_cast<int64_t>(lh->EDLsize) - (static_cast<int64_t>(hd.EDLsize) - hd.freeLen);
    const int32_t room = room64 < 0 ? -1 : room64 > LM_CELLS_MAX ? LM_CELLS_MAX : static_cast<int32_t>(room64);

    s_ms = MergeState{};
    EditWriter w{out};
    int result = 0;

    // The image's edits, compacted.
    for (uint32_t e = 0; e < hd.listLen; e++) {
        uint32_t idx, count;
        lm_basis basis{};
        bool hasBasis = false;
        const int r = copy_image_edit(in, w, &idx, &count, &basis, &hasBasis);
        if (r != 0) {
            if (r == LM_FILE_FAILED) std::fprintf(stderr, "%s the merged image could not be written\n", who);
            else std::fprintf(stderr, "%s the image ends inside edit %u of %u\n", who, e + 1, hd.listLen);
            return r;
        }
        const lm_basis *b = hasBasis ? &basis : nullptr;
        if (b != nullptr) {
            if (!s_ms.haveRef) {
                s_ms.refType = b->tcType;
                s_ms.haveRef = true;
            }
            if (b->editNumber >= LM_EDITNO_MIN && b->editNumber <= LM_EDITNO_MAX) {
                no_set(&s_ms.nos, b->editNumber);
                if (b->editNumber > s_ms.highest) s_ms.highest = b->editNumber;
            }
        }
        // The next edit starts right after this edit's last cell. At the image's last edit the
        // link is kept only if the first edit of the range passes lm_check_mergeConds.
        s_main.nextEDIT = w.next;
        if (e + 1 == hd.listLen &&
            lm_check_mergeConds(pEDL, first, s_ms.refType, room, &s_ms.nos, 0, 1) != 0)
            s_main.nextEDIT = 0;
        if (!w.put(s_main, idx)) return LM_FILE_FAILED;
        w.prevMain = idx;
        w.lastMainOfs = s_main.nextEDIT != 0 ? HEADER_SIZE + static_cast<long>(LM_CELL_SIZE) * (idx - 1) : -1;
    }
    // Kept for the header, because prevMain moves on with each appended edit.
    const uint32_t imageLast = w.prevMain;

    // The range must fit the image's kind of timecode.
    const uint8_t *fb = lm_GetBlockInEdit(pEDL, &pEDL[first], LM_BLK_BASIS);
    if (hd.listLen > 0) {
        if (fb == nullptr) return LM_EDIT_INCOMPLETE;
        // A mismatch skips the append loop, but the header is still written, so out holds the
        // compacted image alone and -24 is answered.
        if (!same_family(lm_rd<lm_basis>(fb).tcType, s_ms.refType)) {
            std::fprintf(stderr, "%s timecode types of different families\n", who);
            result = -24;
        }
    } else if (fb != nullptr) {
        s_ms.refType = lm_rd<lm_basis>(fb).tcType;
    }

    // The range, edit by edit, while it fits.
    uint32_t appended = 0, appendedCells = 0;
    uint32_t c = first;
    // Stops once result is set. The edits appended before that stay in the merged image and are
    // counted in its header; result tells the caller why the range is incomplete.
    for (int32_t k = 0; k < rangeLen && result == 0; k++) {
        const int32_t n = lm_chainCells(pEDL, c);
        if (n < 0) return -1;
        if (static_cast<int64_t>(appendedCells) + n > room) {
            result = -2;
            break;
        }
        uint32_t bcell = 0;
        uint8_t bslot = 0;
        const bool hasBasis = lm_findBlock(pEDL, c, LM_BLK_BASIS, &bcell, &bslot) == 0;
        uint16_t newNo = 0, newLink = 0;
        const MergeState saved = s_ms;
        if (hasBasis) {
            const lm_basis b = lm_rd<lm_basis>(pEDL[bcell].block[bslot]);
            newNo = b.editNumber;
            // A number above the highest is kept. A lower one changes if it is taken, or once an
            // earlier clash has started renumbering. Image 1, 2, 3 with range 2, 3, 7 gives 4, 5,
            // 7; image 1, 5 with range 3 keeps 3.
            if (newNo <= s_ms.highest && (s_ms.renumbering || no_bit(&s_ms.nos, newNo))) {
                s_ms.renumbering = true;
                if (s_ms.highest >= LM_EDITNO_MAX) {
                    s_ms = saved;
                    result = -10;
                    break;
                }
                newNo = static_cast<uint16_t>(s_ms.highest + 1);
            }
            if (newNo > s_ms.highest) s_ms.highest = newNo;
            if (newNo <= LM_EDITNO_MAX) no_set(&s_ms.nos, newNo);
            newLink = b.registerLinkNumber;
            if (links && newLink != 0) {
                const uint16_t old = newLink;
                // Edits that shared a link number before share the new one too, as later ones find
                // it in s_linkMap.
                if (old <= LINK_MAX && s_linkMap[old] != 0) {
                    newLink = s_linkMap[old];
                } else {
                    if (lm_getMinRegLinkNo_Unused(&s_imgLinks, &s_rangeLinks, &newLink, old) != 0) {
                        std::fprintf(stderr, "%s no free register link number for %u\n", who, old);
                        return -1;
                    }
                    if (newLink != 0) link_set(&s_imgLinks, newLink);
                    if (old <= LINK_MAX) {
                        // Taking old out of the range set while newLink joins the used set keeps
                        // the ranks of the remaining numbers right. Used 1, 2 and range 4, 9: if 9
                        // is seen first it has rank 2 and gets 4, then 4 gets 3.
                        link_clear(&s_rangeLinks, old);
                        s_linkMap[old] = newLink;
                    }
                }
            }
        }
        // Cells of the edit, compacted, the main cell last.
        const uint32_t idx = w.next;
        uint32_t x = c;
        // The new numbers and links go into the copy; the list itself stays as it is. With idx 10
        // and n 3, main cell 10 points to 11, cell 11 has preEDIT 0 and nextEDIT 12, and cell 12
        // has preEDIT 11 and nextEDIT 0.
        for (int32_t j = 0; j < n; j++) {
            lm_edit_data &cell = j == 0 ? s_main : s_cell;
            std::memcpy(&cell, &pEDL[x], LM_CELL_SIZE);
            if (hasBasis && x == bcell) {
                lm_wr(cell.block[bslot] + offsetof(lm_basis, editNumber), newNo);
                if (links) lm_wr(cell.block[bslot] + offsetof(lm_basis, registerLinkNumber), newLink);
            }
            const uint32_t nx = j == 0 ? pEDL[x].extraEDIT : pEDL[x].nextEDIT;
            if (j > 0) {
                cell.preEDIT = j == 1 ? 0 : idx + static_cast<uint32_t>(j) - 1;
                cell.extraEDIT = 0;
                cell.nextEDIT = j + 1 < n ? idx + static_cast<uint32_t>(j) + 1 : 0;
                if (!w.put(cell, idx + static_cast<uint32_t>(j))) return LM_FILE_FAILED;
            }
            x = nx;
        }
        s_main.preEDIT = w.prevMain;
        s_main.extraEDIT = n > 1 ? idx + 1 : 0;
        s_main.nextEDIT = 0;
        const uint32_t nextCell = pEDL[c].nextEDIT;
        if (k + 1 < rangeLen) {
            // appendedCells does not yet include this edit, so n is taken off separately. The
            // forward link rests on this look ahead; if the next edit is refused after all,
            // cut_last clears it again.
            const int32_t left = room - static_cast<int32_t>(appendedCells) - n;
            if (lm_check_mergeConds(pEDL, nextCell, s_ms.refType, left, &s_ms.nos, s_ms.renumbering ? 1 : 0, 0) ==
                0)
                s_main.nextEDIT = idx + static_cast<uint32_t>(n);
        }
        if (!w.put(s_main, idx)) return LM_FILE_FAILED;
        w.next = idx + static_cast<uint32_t>(n);
        w.prevMain = idx;
        w.lastMainOfs = s_main.nextEDIT != 0 ? HEADER_SIZE + static_cast<long>(LM_CELL_SIZE) * (idx - 1) : -1;
        appended++;
        appendedCells += static_cast<uint32_t>(n);
        c = nextCell;
    }
    // The edit before a failed one links to nothing.
    if (result != 0 && !w.cut_last()) return LM_FILE_FAILED;

    // Header.
    lm_list_info oh = hd;
    oh.listLen = hd.listLen + appended;
    oh.listHead = oh.listLen != 0 ? 1 : 0;
    oh.listTail = oh.listLen != 0 ? (appended != 0 ? w.prevMain : imageLast) : 0;
    const uint32_t lastIdx = w.next - 1;
    // New cells use up the image's free cells first, and only an excess enlarges it. Size 400 with
    // 150 free: 200 new cells give size 450 and no free ones; 100 new cells leave 50 free, 350 to
    // 399.
    if (appendedCells > hd.freeLen) {
        oh.EDLsize = hd.EDLsize + (appendedCells - hd.freeLen);
        oh.freeHead = oh.freeTail = oh.freeLen = 0;
    } else {
        oh.freeLen = hd.freeLen - appendedCells;
        oh.freeHead = oh.freeLen != 0 ? lastIdx + 1 : 0;
        oh.freeTail = oh.freeLen != 0 ? oh.EDLsize - 1 : 0;
    }
    // The header goes last because its counts are known only now. The flush brings out write
    // errors still held back by buffering.
    if (std::fseek(out, 0, SEEK_SET) != 0 || !write_exact(out, &oh, sizeof(oh)) || std::fflush(out) != 0) {
        std::fprintf(stderr, "%s the merged image could not be written\n", who);
        return LM_FILE_FAILED;
    }
    return result;
}

}  // namespace

// ------------------------------------------------------------ save, restore

int lm_saveEDLImage(lm_edit_data *pEDL, FILE *fp) {
    if (pEDL == nullptr) return -1;
    if (fp == nullptr) return LM_FILE_FAILED;
    const lm_list_info *h = lm_info(pEDL);
    // The chains are checked before the first byte is written.
    uint32_t c = h->listHead, total = 0;
    // Cell 0 is not available to edits, so the cells used must stay below EDLsize.
    for (uint32_t e = 0; e < h->listLen; e++) {
        const int32_t n = lm_chainCells(pEDL, c);
        if (n < 0 || (total += static_cast<uint32_t>(n)) >= h->EDLsize) {
            std::fprintf(stderr, "[lm_saveEDLImage] the list is broken at edit %u\n", e + 1);
            return -1;
        }
        c = pEDL[c].nextEDIT;
    }
    // Free cells are not stored; the restore builds its own free list.
    bool ok = write_exact(fp, h, sizeof(*h));
    c = h->listHead;
    for (uint32_t e = 0; e < h->listLen && ok; e++) {
        bool main = true;
        // main turns false after the first step, so the walk leaves the main cell through
        // extraEDIT and every later cell through nextEDIT.
        for (uint32_t x = c; x != 0 && ok; x = main ? pEDL[x].extraEDIT : pEDL[x].nextEDIT, main = false)
            ok = write_exact(fp, &pEDL[x], LM_CELL_SIZE);
        c = pEDL[c].nextEDIT;
    }
    if (!ok || std::fflush(fp) != 0) {
        std::fprintf(stderr, "[lm_saveEDLImage] the image could not be written\n");
        return LM_FILE_FAILED;
    }
    return 0;
}

int lm_restoreEDLImage(lm_edit_data *pEDL, FILE *fp) {
    if (pEDL == nullptr) return -1;
    if (fp == nullptr) return LM_FILE_FAILED;
    lm_list_info *lh = lm_info(pEDL);
    // The image may start anywhere in the file; the second pass returns to this position.
    const long start = std::ftell(fp);
    lm_list_info hd{};
    if (start < 0 || !read_exact(fp, &hd, sizeof(hd))) {
        std::fprintf(stderr, "[lm_restoreEDLImage] short image header\n");
        return LM_FILE_FAILED;
    }
    if (lh->EDLsize < hd.EDLsize) return LM_FULL;
    lm_noIndexDrop(pEDL);
    const bool empty_ok = hd.listLen != 0 || (hd.listHead == 0 && hd.listTail == 0);
    if (hd.EDLsize < LM_CELLS_MIN || hd.listLen >= hd.EDLsize || hd.listHead >= hd.EDLsize ||
        hd.listTail >= hd.EDLsize || !empty_ok) {
        std::fprintf(stderr, "[lm_restoreEDLImage] implausible image header\n");
        return LM_FILE_FAILED;
    }
    uint32_t cells = 0, hash = 0;
    if (check_image(fp, hd, &cells, &hash) != 0) {
        std::fprintf(stderr, "[lm_restoreEDLImage] damaged image: bad cell index, link or length\n");
        return LM_FILE_FAILED;
    }
    if (std::fseek(fp, start + HEADER_SIZE, SEEK_SET) != 0) {
        std::fprintf(stderr, "[lm_restoreEDLImage] the image cannot be read again\n");
        return LM_FILE_FAILED;
    }
    // Second pass: the checked cells into their places.
    const uint32_t size = lh->EDLsize;
    uint32_t h2 = 2166136261u;
    // Each cell goes back to the index it had when saved, so its links hold without being
    // rewritten.
    for (uint32_t k = 0; k < cells; k++) {
        lm_edit_data *dst = &pEDL[s_target[k]];
        if (!read_exact(fp, dst, LM_CELL_SIZE)) {
            // Forces a mismatch, so a short second read takes the same way out as changed
            // contents.
            h2 = ~hash;
            break;
        }
        h2 = fnv(h2, dst, LM_CELL_SIZE);
    }
    if (h2 != hash) {
        // The file changed between the two passes: the list is left empty
        // rather than holding a mix of two images.
        std::fprintf(stderr, "[lm_restoreEDLImage] the image changed while it was read\n");
        lm_clearList(pEDL, size);
        return LM_FILE_FAILED;
    }
    std::memcpy(lh, &hd, sizeof(hd));
    // The list keeps its own size, which may exceed the image's.
    lh->EDLsize = size;
    // Cells the image does not name become the free list, ascending.
    uint32_t freeHead = 0, prev = 0, count = 0;
    for (uint32_t i = 1; i < size; i++) {
        // Cells from the image's size on are free as well, and s_used is not valid there. A list
        // of 10 restored from an image of 6 using 1, 2 and 4 gets the free cells 3, 5, 6, 7, 8, 9.
        if (i < hd.EDLsize && s_used[i] != 0) continue;
        uint32_t *l = lm_lnk(pEDL, i);
        l[LM_PRE] = prev;
        l[LM_NEXT] = 0;
        l[LM_EXTRA] = 0;
        if (prev != 0)
            lm_lnk(pEDL, prev)[LM_NEXT] = i;
        else
            freeHead = i;
        prev = i;
        count++;
    }
    lh->freeHead = freeHead;
    lh->freeTail = prev;
    lh->freeLen = count;
    lh->curPos = lh->listTail;
    return 0;
}

// ------------------------------------------------------- header readers

int32_t lm_countEdit_EDLimage(FILE *fp) {
    if (fp == nullptr) return LM_FILE_FAILED;
    lm_list_info hd{};
    if (!read_exact(fp, &hd, sizeof(hd)) || !header_plausible(hd)) return LM_FILE_FAILED;
    return static_cast<int32_t>(hd.listLen);
}

int lm_getRegLinkBit_EDLimage(FILE *fp, _LoLinkBit *bits) {
    if (fp == nullptr) return LM_FILE_FAILED;
    if (bits == nullptr) return LM_BAD_ARGUMENT;
    if (std::fseek(fp, 0, SEEK_SET) != 0) return LM_FILE_FAILED;
    lm_list_info hd{};
    if (!read_exact(fp, &hd, sizeof(hd))) return LM_FILE_FAILED;
    std::memset(bits, 0, sizeof(*bits));
    for (uint32_t e = 0; e < hd.listLen; e++) {
        const size_t got = std::fread(&s_main, 1, LM_CELL_SIZE, fp);
        // An end of file between two edits is accepted and the links found so far stand; a partly
        // read cell is a failure.
        if (got == 0 && std::feof(fp)) break;
        if (got != LM_CELL_SIZE) return LM_FILE_FAILED;
        const lm_basis *b = cell_basis(&s_main);
        uint16_t link = b != nullptr ? b->registerLinkNumber : 0;
        bool found = b != nullptr;
        // Extra cells: read past them, the link from the first that has a basis block.
        for (bool more = s_main.extraEDIT != 0; more;) {
            const size_t n = std::fread(&s_cell, 1, LM_CELL_SIZE, fp);
            if (n == 0) break;
            if (n != LM_CELL_SIZE) return LM_FILE_FAILED;
            if (!found) {
                if (const lm_basis *xb = cell_basis(&s_cell)) {
                    link = xb->registerLinkNumber;
                    found = true;
                }
            }
            more = s_cell.nextEDIT != 0;
        }
        // Must come before link_set, which does not check its word index.
        if (link > LINK_MAX) return LM_LINK_NUMBER_RANGE;
        if (link != 0) link_set(bits, link);
    }
    return 0;
}

int lm_getEditNoBit(lm_edit_data *pEDL, _LoEditNoBit *bits) {
    if (pEDL == nullptr || bits == nullptr) return LM_BAD_ARGUMENT;
    std::memset(bits, 0, sizeof(*bits));
    const lm_list_info *h = lm_info(pEDL);
    uint32_t c = h->listHead;
    for (uint32_t e = 0; e < h->listLen; e++) {
        if (!lm_cellOk(pEDL, c)) return -1;
        if (const uint8_t *p = lm_GetBlockInEdit(pEDL, &pEDL[c], LM_BLK_BASIS)) {
            const uint16_t no = lm_rd<lm_basis>(p).editNumber;
            if (no >= LM_EDITNO_MIN && no <= LM_EDITNO_MAX) no_set(bits, no);
        }
        c = pEDL[c].nextEDIT;
    }
    return 0;
}

int lm_getMinRegLinkNo_Unused(_LoLinkBit *used, _LoLinkBit *range, uint16_t *newLink, uint16_t oldLink) {
    if (used == nullptr || range == nullptr || newLink == nullptr) return -1;
    *newLink = 0;
    // An old number of 0 or out of range yields newLink 0 with success, which means no link.
    if (oldLink < 1 || oldLink > LM_EDITNO_MAX) return 0;
    // The n-th lowest number of range gets the n-th unused number, so the numbers keep their
    // relative order. Range 4, 9 with 1, 3 used: 9 has rank 2, the unused numbers begin 2, 4, and
    // the answer is 4.
    uint32_t rank = 0;
    for (uint32_t n = 1; n <= oldLink; n++)
        if (link_bit(range, n)) rank++;
    uint32_t count = 0;
    for (uint32_t k = 1; k <= LM_EDITNO_MAX; k++) {
        if (!link_bit(used, k) && ++count == rank) {
            *newLink = static_cast<uint16_t>(k);
            return 0;
        }
    }
    // Also reached with rank 0, when range holds no number up to oldLink, because count is at
    // least 1 when compared.
    return LM_FULL;
}

// --------------------------------------------------------------- merging

int lm_check_mergeConds(lm_edit_data *pEDL, uint32_t mainCell, uint8_t refTcType, int32_t roomCells,
                        _LoEditNoBit *editNos, int32_t renumber, int32_t tcCheck) {
    // Asks whether an edit could be appended and writes neither to the list nor to editNos, so the
    // merge can set a forward link before it handles the edit.
    if (!lm_cellOk(pEDL, mainCell)) return -1;
    if (editNos == nullptr) return LM_BAD_ARGUMENT;
    uint8_t type = refTcType;
    if (const uint8_t *p = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], LM_BLK_BASIS)) {
        const lm_basis b = lm_rd<lm_basis>(p);
        type = b.tcType;
        const bool clash = b.editNumber <= LM_EDITNO_MAX && no_bit(editNos, b.editNumber);
        // A new number is one above the highest, so none is left once LM_EDITNO_MAX is taken.
        if ((renumber != 0 || clash) && no_bit(editNos, LM_EDITNO_MAX)) return LM_EDIT_NUMBERS_USED_UP;
    }
    const int32_t n = lm_chainCells(pEDL, mainCell);
    if (n < 0) return -1;
    // An edit that uses up the room exactly still fits; a timecode mismatch replaces LM_FULL as
    // the answer.
    int result = roomCells - n < 0 ? LM_FULL : 0;
    if (tcCheck != 0 && !same_family(type, refTcType)) result = -24;
    return result;
}

int lm_mergeEDL_RegLink(lm_edit_data *pEDL, FILE *imageIn, FILE *imageOut, uint16_t firstNum, uint16_t lastNum) {
    return merge(pEDL, imageIn, imageOut, firstNum, lastNum, true);
}

// Register link numbers are carried over unchanged here, and a range that is not found answers -1
// instead of LM_EDIT_NOT_FOUND.
int lm_mergeEDL(lm_edit_data *pEDL, FILE *imageIn, FILE *imageOut, uint16_t firstNum, uint16_t lastNum) {
    return merge(pEDL, imageIn, imageOut, firstNum, lastNum, false);
}

// Appends the range directly to pDst, edit by edit. Edits appended before a failure stay in the
// destination.
int lm_mergeEDLonMem(lm_edit_data *pSrc, lm_edit_data *pDst, uint16_t firstNum, uint16_t lastNum) {
    if (pSrc == nullptr || pDst == nullptr) return LM_BAD_ARGUMENT;
    const lm_list_info *sh = lm_info(pSrc);
    lm_list_info *dh = lm_info(pDst);
    if (sh->listLen == 0) return LM_EDIT_NOT_FOUND;
    uint32_t first = sh->listHead, last;
    int32_t firstPos = 0, lastPos;
    if (lm_searchByEditNo(pSrc, firstNum, &first, &firstPos) != 0) return LM_EDIT_NOT_FOUND;
    last = first;
    lastPos = firstPos;
    if (lm_searchByEditNo(pSrc, lastNum, &last, &lastPos) != 0) return LM_EDIT_NOT_FOUND;
    const int32_t rangeLen = lastPos - firstPos + 1;

    if (lm_getRegLinkBit(pSrc, firstNum, lastNum, &s_rangeLinks) != 0) return LM_EDIT_INCOMPLETE;
    std::memset(&s_imgLinks, 0, sizeof(s_imgLinks));
    if (dh->listLen != 0) {
        uint16_t dFirst, dLast;
        if (lm_getEditNo(pDst, dh->listHead, &dFirst) != 0 || lm_getEditNo(pDst, dh->listTail, &dLast) != 0 ||
            lm_getRegLinkBit(pDst, dFirst, dLast, &s_imgLinks) != 0)
            return LM_EDIT_INCOMPLETE;
    }
    s_ms = MergeState{};
    if (lm_getEditNoBit(pDst, &s_ms.nos) != 0) return LM_EDIT_INCOMPLETE;
    s_ms.highest = lm_getMaxEditNum(pDst);
    std::memset(s_linkMap, 0, sizeof(s_linkMap));

    // Checked once, with the first edit of the range against the first of the destination; an
    // empty destination has no type to match.
    if (dh->listLen != 0) {
        const uint8_t *a = lm_GetBlockInEdit(pSrc, &pSrc[first], LM_BLK_BASIS);
        const uint8_t *b = lm_GetBlockInEdit(pDst, &pDst[dh->listHead], LM_BLK_BASIS);
        if (a == nullptr || b == nullptr) return LM_EDIT_INCOMPLETE;
        if (!same_family(lm_rd<lm_basis>(a).tcType, lm_rd<lm_basis>(b).tcType)) return LM_FRAME_RATE_MISMATCH;
    }

    uint32_t c = first;
    for (int32_t k = 0; k < rangeLen; k++) {
        const int32_t n = lm_chainCells(pSrc, c);
        if (n < 0) return -1;
        const uint32_t nextCell = pSrc[c].nextEDIT;
        uint16_t newNo = 0, newLink = 0;
        const uint8_t *bp = lm_GetBlockInEdit(pSrc, &pSrc[c], LM_BLK_BASIS);
        const MergeState saved = s_ms;
        if (bp != nullptr) {
            const lm_basis b = lm_rd<lm_basis>(bp);
            newNo = b.editNumber;
            if (newNo <= s_ms.highest && (s_ms.renumbering || no_bit(&s_ms.nos, newNo))) {
                s_ms.renumbering = true;
                if (s_ms.highest >= LM_EDITNO_MAX) return LM_EDIT_NUMBERS_USED_UP;
                newNo = static_cast<uint16_t>(s_ms.highest + 1);
            }
            newLink = b.registerLinkNumber;
            // Link numbers of 0 or above LINK_MAX are carried over as they are.
            if (newLink >= 1 && newLink <= LINK_MAX) {
                const uint16_t old = newLink;
                if (s_linkMap[old] != 0) {
                    newLink = s_linkMap[old];
                } else if (lm_getMinRegLinkNo_Unused(&s_imgLinks, &s_rangeLinks, &newLink, old) != 0) {
                    s_ms = saved;
                    return -1;
                }
            }
        }
        uint32_t node;
        // The link sets and s_linkMap are not touched until the node exists, so a failed
        // lm_makeNode leaves them as they were.
        const int r = lm_makeNode(pDst, static_cast<uint32_t>(n), &node);
        if (r != 0) {
            s_ms = saved;
            return r == LM_FULL ? LM_FULL : -1;
        }
        uint32_t s = c, d = node;
        for (int32_t j = 0; j < n; j++) {
            // Copies from reserved on, past the links, so the destination's own chain survives.
            // Both chains are walked in step, through extraEDIT first and nextEDIT after that.
            std::memcpy(pDst[d].reserved, pSrc[s].reserved, LM_CELL_PAYLOAD);
            s = j == 0 ? pSrc[s].extraEDIT : pSrc[s].nextEDIT;
            d = j == 0 ? pDst[d].extraEDIT : pDst[d].nextEDIT;
        }
        // listTail is read anew for each edit, so the range keeps its order behind the last edit.
        lm_insAfter(pDst, dh->listTail, node, node, 1);
        if (bp != nullptr) {
            if (newNo > s_ms.highest) s_ms.highest = newNo;
            no_set(&s_ms.nos, newNo);
            lm_setEditNo(pDst, node, newNo);
            const uint16_t old = lm_rd<lm_basis>(bp).registerLinkNumber;
            if (old >= 1 && old <= LINK_MAX) {
                uint32_t bc;
                uint8_t bs;
                if (lm_findBlock(pDst, node, LM_BLK_BASIS, &bc, &bs) == 0)
                    lm_wr(pDst[bc].block[bs] + offsetof(lm_basis, registerLinkNumber), newLink);
                // The first edit of a link group enters the new number; later ones have already
                // taken it from s_linkMap.
                if (s_linkMap[old] == 0) {
                    if (newLink != 0) link_set(&s_imgLinks, newLink);
                    link_clear(&s_rangeLinks, old);
                    s_linkMap[old] = newLink;
                }
            }
        }
        c = nextCell;
    }
    return 0;
}
