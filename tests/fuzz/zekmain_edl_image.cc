// The EDL image readers on arbitrary file contents: the edit count, the
// register link bitmap, the restore into a small and a large list and the
// merge of a small list behind the image. Every list a reader accepts must
// be sound: its edit chain, extra chains and free list use each cell once.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zekmain/lm/lm_jobs.h"

namespace {

// Puts the input in a temporary file and passes it to the count, bitmap, restore and merge calls,
// which share one file position and so need rewinds between them. Restored lists live in static
// cell arrays and are walked by check_sound, which aborts on a broken chain. Merge output is
// restored and walked the same way, in the large array again.
alignas(8) uint8_t g_small[64 * LM_CELL_SIZE];
alignas(8) uint8_t g_large[10240 * LM_CELL_SIZE];
alignas(8) uint8_t g_src[32 * LM_CELL_SIZE];
uint8_t g_seen[65536];

// Cell 0 is read as the list header, which leaves index 0 free to mean the end of a chain.
void check_sound(lm_edit_data *l) {
    const lm_list_info *h = reinterpret_cast<const lm_list_info *>(l);
    const uint32_t size = h->EDLsize;
    std::memset(g_seen, 0, size);
    // Aborts on the end mark, an index outside the list or a cell met before, so a looping chain
    // stops at its first repeated cell.
    auto use = [&](uint32_t c) {
        if (c == 0 || c >= size || g_seen[c] != 0) std::abort();
        g_seen[c] = 1;
    };
    uint32_t prev = 0, c = h->listHead;
    for (uint32_t k = 0; k < h->listLen; k++) {
        use(c);
        if (l[c].preEDIT != prev) std::abort();
        // An extra chain starts with preEDIT 0, not with the index of its edit, and its cells may
        // not carry extras themselves.
        uint32_t pe = 0;
        for (uint32_t x = l[c].extraEDIT; x != 0; x = l[x].nextEDIT) {
            use(x);
            if (l[x].preEDIT != pe || l[x].extraEDIT != 0) std::abort();
            pe = x;
        }
        prev = c;
        c = l[c].nextEDIT;
    }
    // Catches a chain longer than listLen; an empty list must have both head and tail 0.
    if (c != 0 || h->listTail != prev) std::abort();
    prev = 0;
    c = h->freeHead;
    for (uint32_t k = 0; k < h->freeLen; k++) {
        use(c);
        if (l[c].preEDIT != prev) std::abort();
        prev = c;
        c = l[c].nextEDIT;
    }
    if (c != 0 || h->freeTail != prev) std::abort();
    // Finds lost cells: with size 32 and four cells in edits, the free chain must hold the other
    // 27.
    for (uint32_t i = 1; i < size; i++)
        if (g_seen[i] == 0) std::abort();
}

// Edits 1 .. 3 with register links 4 .. 6; the second has an extra cell.
lm_edit_data *source_list() {
    lm_edit_data *l = lm_initEditList(g_src, sizeof(g_src));
    for (uint16_t n = 1; n <= 3; n++) {
        uint32_t c = 0;
        if (lm_makeNode(l, n == 2 ? 2 : 1, &c) != 0) std::abort();
        lm_insAfter(l, reinterpret_cast<lm_list_info *>(l)->listTail, c, c, 1);
        l[c].blockType[0] = LM_BLK_BASIS;
        lm_basis b{};
        b.editNumber = n;
        b.registerLinkNumber = static_cast<uint16_t>(n + 3);
        b.tcType = 1;
        std::memcpy(b.reelName, "R0", 3);
        std::memcpy(l[c].block[0], &b, sizeof(b));
    }
    return l;
}

// An empty input gives an empty file, not a failure; the caller closes the file.
FILE *open_input(const uint8_t *data, size_t size) {
    FILE *f = std::tmpfile();
    if (f == nullptr) return nullptr;
    if (size > 0 && std::fwrite(data, 1, size, f) != size) {
        std::fclose(f);
        return nullptr;
    }
    std::rewind(f);
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size > 4 * 1024 * 1024) return 0;
    FILE *in = open_input(data, size);
    if (in == nullptr) return 0;
    lm_countEdit_EDLimage(in);
    _LoLinkBit bits;
    lm_getRegLinkBit_EDLimage(in, &bits);
    lm_edit_data *lists[2] = {lm_initEditList(g_small, sizeof(g_small)), lm_initEditList(g_large, sizeof(g_large))};
    for (lm_edit_data *l : lists) {
        std::rewind(in);
        if (lm_restoreEDLImage(l, in) == 0) check_sound(l);
    }
    lm_edit_data *src = source_list();
    for (int links = 0; links < 2; links++) {
        std::rewind(in);
        FILE *out = std::tmpfile();
        if (out == nullptr) break;
        const int r = links ? lm_mergeEDL_RegLink(src, in, out, 1, 3) : lm_mergeEDL(src, in, out, 1, 3);
        // Output is also restored after -2 and -10; after other nonzero results it is only closed.
        if (r == 0 || r == -2 || r == -10) {
            std::rewind(out);
            lm_edit_data *l = lm_initEditList(g_large, sizeof(g_large));
            if (lm_restoreEDLImage(l, out) == 0) check_sound(l);
        }
        std::fclose(out);
    }
    std::fclose(in);
    return 0;
}
