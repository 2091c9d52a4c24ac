// EDL image: save, restore, header readers, bitmaps and merging.
#include <algorithm>
#include <functional>

#include "tests/zekmain/support/lm_a_kit.h"
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/lm/lm_jobs.h"

using namespace lm_a_kit;

namespace {

// The 99 marks a file that could not be opened; it cannot be mistaken for the 0 or negative codes
// expected from the function under test.
int save(lm_edit_data *l, const std::string &path) {
    FILE *f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 99;
    const int r = lm_saveEDLImage(l, f);
    std::fclose(f);
    return r;
}

// Closes the file before returning, so a test can read or rewrite the same path straight away.
int restore(lm_edit_data *l, const std::string &path) {
    FILE *f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return 99;
    const int r = lm_restoreEDLImage(l, f);
    std::fclose(f);
    return r;
}

// Returns void because ASSERT_NE needs it; a failure there leaves only this helper. An empty
// vector still creates the file, which then has length 0 and serves as the empty-file case.
void write_bytes(const std::string &path, const std::vector<uint8_t> &v) {
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!v.empty()) std::fwrite(v.data(), 1, v.size(), f);
    std::fclose(f);
}

// Reads in the machine's own byte order and copies the bytes, so the offset need not be aligned.
// There is no bounds check; the tests assert the size of the buffer beforehand.
uint32_t word(const std::vector<uint8_t> &v, size_t ofs) {
    uint32_t w = 0;
    std::memcpy(&w, v.data() + ofs, 4);
    return w;
}
// The buffer must already reach four bytes past the offset, because nothing is grown here.
void put_word(std::vector<uint8_t> &v, size_t ofs, uint32_t w) { std::memcpy(v.data() + ofs, &w, 4); }

// The free list in order.
std::vector<uint32_t> free_cells(lm_edit_data *l) {
    std::vector<uint32_t> v;
    uint32_t c = hdr(l)->freeHead;
    // Two limits end the walk: the stored length keeps a looping chain finite, and index 0 ends a
    // chain that is shorter than its length says. A test that compares the result's size notices
    // the second case.
    for (uint32_t k = 0; k < hdr(l)->freeLen && c != 0; k++) {
        v.push_back(c);
        c = l[c].nextEDIT;
    }
    return v;
}

// Link numbers in list order, with 0 for an edit that has none. The walk trusts the stored count,
// so the tests that change or rebuild a list call check_links or restore it first.
std::vector<uint16_t> links(lm_edit_data *l) {
    std::vector<uint16_t> v;
    uint32_t c = hdr(l)->listHead;
    for (uint32_t k = 0; k < hdr(l)->listLen; k++) {
        v.push_back(lm_kit::basis(l, c).registerLinkNumber);
        c = l[c].nextEDIT;
    }
    return v;
}

// A list whose edits lie in cells 7, 3 (with the extra cell 4) and 9, the
// free list holding every other cell in ascending order.
void scattered(lm_edit_data *l) {
    // Expects a fresh list of at least ten cells. The links are written by hand, since ordinary
    // insertion would hand out cells in ascending order and the save could not be told from a
    // plain copy.
    lm_list_info *h = hdr(l);
    const uint32_t size = h->EDLsize;
    auto used = [](uint32_t i) { return i == 3 || i == 4 || i == 7 || i == 9; };
    uint32_t prev = 0, n = 0;
    // Starts at 1 because cell 0 holds the list header; index 0 therefore serves as the end mark
    // in the links.
    for (uint32_t i = 1; i < size; i++) {
        if (used(i)) continue;
        l[i].preEDIT = prev;
        l[i].nextEDIT = 0;
        l[i].extraEDIT = 0;
        if (prev != 0) l[prev].nextEDIT = i;
        else h->freeHead = i;
        prev = i;
        n++;
    }
    h->freeTail = prev;
    // For a list of 10240 cells this is 10239 minus the four used ones, 10235, the number the
    // restore test expects back.
    h->freeLen = n;
    auto link = [&](uint32_t c, uint32_t next, uint32_t pre, uint32_t extra) {
        l[c].nextEDIT = next;
        l[c].preEDIT = pre;
        l[c].extraEDIT = extra;
    };
    // The arguments are next, previous and extra. The list runs 7, 3, 9, and cell 4 hangs on cell
    // 3 as its extra cell, belonging to neither the list chain nor the free list.
    link(7, 3, 0, 0);
    link(3, 9, 7, 4);
    link(4, 0, 0, 0);
    link(9, 0, 3, 0);
    h->listHead = 7;
    h->listTail = 9;
    h->listLen = 3;
    h->curPos = 9;
    basis(l, 7, {.no = 1, .reel = "R0"});
    basis(l, 3, {.no = 2, .reel = "R1"});
    // The fifteen rolls use up the main cell, which pushes the note that follows into cell 4. The
    // order matters: a note added first would sit in the main cell.
    for (int k = 0; k < 15; k++) roll(l, 3, LM_BLK_CROLL + k, {.reel = "C"});
    note(l, 3, 0, "in the extra cell");
    basis(l, 9, {.no = 3, .reel = "R2"});
}

TEST(Image, EmptyListSavesA36ByteHeader) {
    lm_kit::List L(10240);
    TmpFile f;
    ASSERT_EQ(save(L, f.path), 0);
    const std::vector<uint8_t> b = file_bytes(f.path);
    ASSERT_EQ(b.size(), 36u);
    // The words are head, tail, one that stays 0 here, edit count, free head, free tail, free
    // count, size and current position. Of 10240 cells 10239 are free, since cell 0 is the header.
    const uint32_t want[9] = {0, 0, 0, 0, 1, 10239, 10239, 10240, 0};
    for (int k = 0; k < 9; k++) EXPECT_EQ(word(b, 4 * k), want[k]) << "word " << k;
    // Restored into a 10 MiB list: empty, the free list 1 .. 10239 ascending.
    lm_kit::List M(10240);
    // The target holds an edit beforehand, so the test also shows that a restore replaces the old
    // content.
    cut(M, {.no = 5});
    ASSERT_EQ(restore(M, f.path), 0);
    EXPECT_EQ(hdr(M)->listLen, 0u);
    EXPECT_EQ(hdr(M)->curPos, 0u);
    lm_kit::check_links(M);
    const std::vector<uint32_t> fc = free_cells(M);
    ASSERT_EQ(fc.size(), 10239u);
    for (uint32_t i = 0; i < fc.size(); i++) ASSERT_EQ(fc[i], i + 1);
}

TEST(Image, ScatteredCellsComeBackInPlace) {
    lm_kit::List L(10240);
    scattered(L);
    lm_kit::check_links(L);
    TmpFile f, g;
    ASSERT_EQ(save(L, f.path), 0);
    const std::vector<uint8_t> b = file_bytes(f.path);
    // Three main cells and one extra cell follow the header; free cells are not stored.
    ASSERT_EQ(b.size(), 36u + 4 * 1024);
    EXPECT_EQ(word(b, 0), 7u);
    EXPECT_EQ(word(b, 4), 9u);
    EXPECT_EQ(word(b, 12), 3u);
    // Cells in list order: 7, 3, 4, 9.
    const uint32_t order[4] = {7, 3, 4, 9};
    // An extra cell follows its main cell directly, ahead of the next edit. The whole cell is
    // compared, links included, so the links keep the original indices; they are what lets a
    // restore put each cell back where it was.
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(std::memcmp(b.data() + 36 + 1024 * k, &L.l[order[k]], 1024), 0) << "cell " << order[k];

    lm_kit::List M(10240);
    ASSERT_EQ(restore(M, f.path), 0);
    lm_kit::check_links(M);
    // The same indices are compared in both lists: a restore that packed the cells to 1, 2, 3 and
    // 4 would fail here.
    for (uint32_t c : order) EXPECT_EQ(std::memcmp(&M.l[c], &L.l[c], 1024), 0) << "cell " << c;
    const std::vector<uint32_t> fc = free_cells(M);
    ASSERT_GE(fc.size(), 6u);
    // The free list is rebuilt in ascending order, leaving out the used cells 3, 4, 7 and 9.
    EXPECT_EQ(std::vector<uint32_t>(fc.begin(), fc.begin() + 7), (std::vector<uint32_t>{1, 2, 5, 6, 8, 10, 11}));
    EXPECT_EQ(fc.size(), 10235u);
    EXPECT_EQ(hdr(M)->curPos, 9u) << "after a restore the last edit is current";
    EXPECT_EQ(lm_kit::numbers(M), (std::vector<uint16_t>{1, 2, 3}));
    ASSERT_EQ(save(M, g.path), 0);
    EXPECT_EQ(file_bytes(g.path), b) << "saving the restored list gives identical bytes";
    // Saving the restored list again gives identical bytes.
    TmpFile h2;
    lm_kit::List N(10240);
    ASSERT_EQ(restore(N, g.path), 0);
    ASSERT_EQ(save(N, h2.path), 0);
    EXPECT_EQ(file_bytes(h2.path), file_bytes(g.path));
}

TEST(Image, RestoreRefusesASmallerList) {
    lm_kit::List L(10240);
    cut(L, {.no = 1});
    TmpFile f;
    ASSERT_EQ(save(L, f.path), 0);
    // One cell fewer than the size in the header is enough for a refusal, even though the image
    // holds a single edit that would fit.
    lm_kit::List M(10239);
    cut(M, {.no = 8});
    const std::vector<uint8_t> before = lm_kit::list_state(M);
    EXPECT_EQ(restore(M, f.path), -2);
    EXPECT_EQ(lm_kit::list_state(M), before);
    // Into a larger list: the extra cells become free.
    lm_kit::List N(12000);
    ASSERT_EQ(restore(N, f.path), 0);
    EXPECT_EQ(hdr(N)->EDLsize, 12000u);
    lm_kit::check_links(N);
    // 12000 cells less the header and one used cell.
    EXPECT_EQ(hdr(N)->freeLen, 11998u);
    // With both arguments null the list is checked first and answers -1; a null stream alone
    // answers -8.
    EXPECT_EQ(lm_restoreEDLImage(nullptr, nullptr), -1);
    EXPECT_EQ(lm_restoreEDLImage(N, nullptr), -8);
    EXPECT_EQ(lm_saveEDLImage(nullptr, nullptr), -1);
    EXPECT_EQ(lm_saveEDLImage(N, nullptr), -8);
}

// A damaged image is refused before anything is written into the list.
TEST(Image, DamagedImagesLeaveTheListAlone) {
    lm_kit::List S(64);
    const uint32_t a = cut(S, {.no = 1});
    // The middle edit gets two cells, so the rows below can damage the extra link as well as the
    // list links.
    const uint32_t b = add_edit(S, 2);
    basis(S, b, {.no = 2});
    cut(S, {.no = 3});
    TmpFile f;
    ASSERT_EQ(save(S, f.path), 0);
    const std::vector<uint8_t> good = file_bytes(f.path);
    ASSERT_EQ(good.size(), 36u + 4 * 1024);
    // Within a cell the first word is the next index, byte 4 the previous index and byte 8 the
    // extra index. The rows below use these offsets to spoil one link at a time.
    const size_t c0 = 36, c1 = 36 + 1024, c2 = 36 + 2048;  // edit 1, edit 2 main, edit 2 extra
    // Each row changes a fresh copy of the intact image, so the damage of one row does not carry
    // over to the next.
    struct Row {
        const char *what;
        std::function<void(std::vector<uint8_t> &)> damage;
        int want;
    };
    // Bytes 0, 4, 12 and 28 of the header are head, tail, edit count and size. For the looping
    // extra chain, the extra cell's own index is read from its main cell and written as its next
    // index, so it points to itself. A count of 64 cannot be right in 64 cells, because cell 0 is
    // never an edit.
    const Row rows[] = {
        {"empty file", [](std::vector<uint8_t> &v) { v.clear(); }, -8},
        {"short header", [](std::vector<uint8_t> &v) { v.resize(20); }, -8},
        {"short cell", [](std::vector<uint8_t> &v) { v.pop_back(); }, -8},
        {"missing cell", [](std::vector<uint8_t> &v) { v.erase(v.end() - 1024, v.end()); }, -8},
        {"header only", [](std::vector<uint8_t> &v) { v.resize(36); }, -8},
        {"size above the list", [](std::vector<uint8_t> &v) { put_word(v, 28, 100000); }, -2},
        {"size 1", [](std::vector<uint8_t> &v) { put_word(v, 28, 1); }, -8},
        {"head at the size", [](std::vector<uint8_t> &v) { put_word(v, 0, 64); }, -8},
        {"tail beyond the size", [](std::vector<uint8_t> &v) { put_word(v, 4, 1000); }, -8},
        {"count at the size", [](std::vector<uint8_t> &v) { put_word(v, 12, 64); }, -8},
        {"count beyond the cells", [](std::vector<uint8_t> &v) { put_word(v, 12, 4); }, -8},
        {"count huge", [](std::vector<uint8_t> &v) { put_word(v, 12, 0xFFFFFFFFu); }, -8},
        {"count short of the edits", [](std::vector<uint8_t> &v) { put_word(v, 12, 2); }, -8},
        {"empty list with a head", [](std::vector<uint8_t> &v) { put_word(v, 12, 0); }, -8},
        {"tail not the last edit", [&](std::vector<uint8_t> &v) { put_word(v, 4, a); }, -8},
        {"next index out of range", [&](std::vector<uint8_t> &v) { put_word(v, c0, 5000); }, -8},
        {"next index at the size", [&](std::vector<uint8_t> &v) { put_word(v, c0, 64); }, -8},
        {"extra index out of range", [&](std::vector<uint8_t> &v) { put_word(v, c1 + 8, 70000); }, -8},
        {"extra chain loops", [&](std::vector<uint8_t> &v) { put_word(v, c2, word(v, c1 + 8)); }, -8},
        {"list chain loops", [&](std::vector<uint8_t> &v) { put_word(v, c1, a); }, -8},
        {"cell named twice", [&](std::vector<uint8_t> &v) { put_word(v, c1 + 8, a); }, -8},
        {"head index 0", [](std::vector<uint8_t> &v) { put_word(v, 0, 0); }, -8},
        {"bad back link", [&](std::vector<uint8_t> &v) { put_word(v, c1 + 4, 0); }, -8},
        {"extra cell with an extra link", [&](std::vector<uint8_t> &v) { put_word(v, c2 + 8, 9); }, -8},
        {"extra cell with a back link", [&](std::vector<uint8_t> &v) { put_word(v, c2 + 4, 9); }, -8},
    };
    for (const Row &r : rows) {
        std::vector<uint8_t> img = good;
        r.damage(img);
        TmpFile t;
        write_bytes(t.path, img);
        // The target has the same size as the image and two edits of its own, so a partial write
        // of any image cell, link or counter would show in the comparison.
        lm_kit::List M(64);
        cut(M, {.no = 42});
        cut(M, {.no = 43});
        const std::vector<uint8_t> before = lm_kit::list_state(M);
        EXPECT_EQ(restore(M, t.path), r.want) << r.what;
        EXPECT_EQ(lm_kit::list_state(M), before) << r.what;
    }
    // Bytes behind the last cell (a partly merged image) are not read.
    std::vector<uint8_t> img = good;
    // 1500 bytes are more than one cell, so a reader that simply went on to the end of the file
    // would pick up a full cell of junk.
    img.resize(img.size() + 1500, 0xAB);
    TmpFile t;
    write_bytes(t.path, img);
    lm_kit::List M(64);
    ASSERT_EQ(restore(M, t.path), 0);
    lm_kit::check_links(M);
    EXPECT_EQ(lm_kit::numbers(M), (std::vector<uint16_t>{1, 2, 3}));
}

// A save that cannot be written is never reported as done.
TEST(Image, FailedWritesAreReported) {
    lm_kit::List L(64);
    cut(L, {.no = 1});
    // Where the device does not exist the check is passed over and the rest of the test still
    // runs.
    FILE *full = std::fopen("/dev/full", "wb");
    if (full != nullptr) {
        // The image is 1060 bytes, which a stream buffer may hold back entirely, so the error may
        // show only when the buffer is flushed. It has to be found before the function returns.
        EXPECT_EQ(lm_saveEDLImage(L, full), -8);
        std::fclose(full);
    }
    TmpFile f;
    write_bytes(f.path, {});
    // A stream opened for reading makes each write fail, which works on systems without the device
    // as well.
    FILE *ro = std::fopen(f.path.c_str(), "rb");
    ASSERT_NE(ro, nullptr);
    EXPECT_EQ(lm_saveEDLImage(L, ro), -8);
    // The merge writes its output the same way.
    TmpFile img;
    ASSERT_EQ(save(L, img.path), 0);
    FILE *in = std::fopen(img.path.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(lm_mergeEDL_RegLink(L, in, ro, 1, 1), -8);
    std::fclose(in);
    std::fclose(ro);
    // A broken list is not saved.
    L.l[hdr(L)->listHead].extraEDIT = 500;
    TmpFile g;
    // The extra link now points to cell 500 of 64. The list is checked before the header is
    // written, and that is why the file is still empty afterwards.
    EXPECT_EQ(save(L, g.path), -1);
    EXPECT_EQ(file_bytes(g.path).size(), 0u);
}

TEST(Image, CountEdits) {
    struct Row {
        const char *what;
        std::vector<uint32_t> hdr;  // nine words; empty = no header
        int32_t want;
    };
    // Cell 0, the edits and the free cells must fit into the size: 3 + 10236 + 1 is exactly 10240,
    // and one edit more is refused. In the overflow row 0xFFFFFFFF + 2 + 1 wraps to 2 in 32 bits
    // and would look small, so the sum must be checked without wrapping.
    const Row rows[] = {
        {"empty 10 MiB list", {0, 0, 0, 0, 1, 10239, 10239, 10240, 0}, 0},
        {"three edits", {7, 9, 0, 3, 1, 10239, 10236, 10240, 9}, 3},
        {"count + free + 1 above the size", {7, 9, 0, 4, 1, 10239, 10236, 10240, 9}, -8},
        {"head at the size", {10240, 9, 0, 3, 1, 10239, 10236, 10240, 9}, -8},
        {"tail at the size", {7, 10240, 0, 3, 1, 10239, 10236, 10240, 9}, -8},
        {"free head at the size", {7, 9, 0, 3, 10240, 10239, 10236, 10240, 9}, -8},
        {"free tail at the size", {7, 9, 0, 3, 1, 10240, 10236, 10240, 9}, -8},
        {"counts overflowing 32 bits", {7, 9, 0, 0xFFFFFFFFu, 1, 10239, 2, 10240, 9}, -8},
        {"no header", {}, -8},
    };
    for (const Row &r : rows) {
        // A row without words produces an empty file, the case of no header at all.
        std::vector<uint8_t> v(r.hdr.size() * 4);
        for (size_t k = 0; k < r.hdr.size(); k++) put_word(v, 4 * k, r.hdr[k]);
        TmpFile t;
        write_bytes(t.path, v);
        FILE *f = std::fopen(t.path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(lm_countEdit_EDLimage(f), r.want) << r.what;
        std::fclose(f);
    }
    EXPECT_EQ(lm_countEdit_EDLimage(nullptr), -8);
}

TEST(Image, LinkBitmapOfAnImage) {
    lm_kit::List L(64);
    cut(L, {.no = 1, .link = 5});
    // A two-cell edit, needed to have a basis block outside the main cell: a reader that looks
    // only at main cells would miss link 12.
    const uint32_t x = add_edit(L, 2);
    // The basis block in the extra cell: fill the main cell first.
    for (int k = 0; k < 15; k++) roll(L, x, LM_BLK_CROLL + k, {});
    basis(L, x, {.no = 2, .link = 12});
    cut(L, {.no = 3, .link = 77});
    cut(L, {.no = 4, .link = 0});
    TmpFile f;
    ASSERT_EQ(save(L, f.path), 0);
    FILE *in = std::fopen(f.path.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    _LoLinkBit bits;
    // Filled with ones, so leftover bits show unless the function clears the bitmap itself.
    std::memset(&bits, 0xFF, sizeof(bits));
    ASSERT_EQ(lm_getRegLinkBit_EDLimage(in, &bits), 0);
    int set = 0;
    // Link n is bit n - 1, so 77 is bit 76: word 2, bit 12. The loop covers all 313 words, and the
    // cast to unsigned keeps the shift from dragging a sign bit along.
    for (uint32_t n = 1; n <= 10016; n++) set += (static_cast<uint32_t>(bits.bits[(n - 1) / 32]) >> ((n - 1) % 32)) & 1;
    // Four edits but three bits, because link 0 means no link and sets none.
    EXPECT_EQ(set, 3);
    EXPECT_TRUE(bits.bits[0] & (1 << 4)) << "link 5 is bit 4";
    EXPECT_TRUE(bits.bits[0] & (1 << 11)) << "link 12 from the extra cell";
    EXPECT_TRUE(bits.bits[2] & (1 << 12)) << "link 77 is bit 76";
    EXPECT_EQ(lm_getRegLinkBit_EDLimage(in, nullptr), -26);
    EXPECT_EQ(lm_getRegLinkBit_EDLimage(nullptr, &bits), -8);
    std::fclose(in);
    // A link number of 10000 or more.
    reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(L, &L.l[hdr(L)->listTail], LM_BLK_BASIS))->registerLinkNumber =
        10000;
    // The change was made in the list, not in the first file, so the list has to be saved again.
    // Link 10000 is still accepted by the save and refused by the bitmap reader with -31.
    TmpFile g;
    ASSERT_EQ(save(L, g.path), 0);
    in = std::fopen(g.path.c_str(), "rb");
    EXPECT_EQ(lm_getRegLinkBit_EDLimage(in, &bits), -31);
    std::fclose(in);
    // A short cell and a short header.
    std::vector<uint8_t> v = file_bytes(f.path);
    // The header stays complete and promises four edits, but the first cell breaks off after 500
    // of its 1024 bytes.
    v.resize(36 + 500);
    TmpFile h;
    write_bytes(h.path, v);
    in = std::fopen(h.path.c_str(), "rb");
    EXPECT_EQ(lm_getRegLinkBit_EDLimage(in, &bits), -8);
    std::fclose(in);
    v.resize(30);
    write_bytes(h.path, v);
    in = std::fopen(h.path.c_str(), "rb");
    EXPECT_EQ(lm_getRegLinkBit_EDLimage(in, &bits), -8);
    std::fclose(in);
    // An image that ends at a cell boundary before its count: what was read counts.
    v = file_bytes(f.path);
    // Only the cell of edit 1 is left, so just link 5 is set. This reader is more lenient than the
    // restore, which refuses an image with a cell missing.
    v.resize(36 + 1024);
    write_bytes(h.path, v);
    in = std::fopen(h.path.c_str(), "rb");
    ASSERT_EQ(lm_getRegLinkBit_EDLimage(in, &bits), 0);
    EXPECT_EQ(bits.bits[0], 1 << 4);
    std::fclose(in);
}

TEST(Image, EditNumberBitmapOfAList) {
    lm_kit::List L(64);
    cut(L, {.no = 3});
    cut(L, {.no = 9999});
    cut(L, {.no = 33});
    _LoEditNoBit bits;
    ASSERT_EQ(lm_getEditNoBit(L, &bits), 0);
    // Here number n is bit n, unlike the link bitmap with its n - 1. So 33 is word 1, bit 1, and
    // 9999 is 312 * 32 + 15.
    EXPECT_EQ(bits.bits[0], 1 << 3);
    EXPECT_EQ(bits.bits[1], 1 << 1);
    EXPECT_EQ(bits.bits[312], 1 << 15) << "9999 is bit 15 of word 312";
    EXPECT_EQ(lm_getEditNoBit(nullptr, &bits), -26);
    EXPECT_EQ(lm_getEditNoBit(L, nullptr), -26);
    L.l[hdr(L)->listHead].nextEDIT = 64;
    // The list has 64 cells, so index 64 is the first one outside it; the walk must stop there
    // instead of reading on.
    EXPECT_EQ(lm_getEditNoBit(L, &bits), -1);
}

TEST(Image, UnusedLinkNumbers) {
    // The first set holds the numbers already taken, the second the link numbers still waiting for
    // a new one.
    _LoLinkBit used{}, range{};
    auto set = [](_LoLinkBit &b, uint32_t n) { b.bits[(n - 1) / 32] |= 1 << ((n - 1) % 32); };
    auto clr = [](_LoLinkBit &b, uint32_t n) { b.bits[(n - 1) / 32] &= ~(1 << ((n - 1) % 32)); };
    set(range, 5);
    set(range, 9);
    set(used, 1);
    set(used, 2);
    uint16_t out = 77;
    // The rank among the waiting numbers decides, not just the lowest free number. With 1 and 2
    // taken, the free ones are 3, 4 and so on; 5 is the first in the range and would get 3, so 9
    // as the second gets 4.
    ASSERT_EQ(lm_getMinRegLinkNo_Unused(&used, &range, &out, 9), 0);
    EXPECT_EQ(out, 4);
    set(used, 4);
    clr(range, 9);
    // This continues as if 9 had been served first: its new number 4 is taken and 9 no longer
    // waits. Number 5 still gets 3, so the order in which edits are served does not change the
    // outcome.
    ASSERT_EQ(lm_getMinRegLinkNo_Unused(&used, &range, &out, 5), 0);
    EXPECT_EQ(out, 3);
    // 0 means no link and 10000 is beyond the valid numbers; both are answered with 0 and success,
    // not with an error.
    ASSERT_EQ(lm_getMinRegLinkNo_Unused(&used, &range, &out, 0), 0);
    EXPECT_EQ(out, 0);
    ASSERT_EQ(lm_getMinRegLinkNo_Unused(&used, &range, &out, 10000), 0);
    EXPECT_EQ(out, 0);
    // No free number left.
    _LoLinkBit all{};
    // With all bits set there is nothing to hand out, and the answer is -2 rather than a number
    // that is in use.
    std::memset(all.bits, 0xFF, sizeof(all.bits));
    EXPECT_EQ(lm_getMinRegLinkNo_Unused(&all, &range, &out, 5), -2);
    EXPECT_EQ(lm_getMinRegLinkNo_Unused(nullptr, nullptr, nullptr, 5), -1);
}

TEST(Image, MergeConditions) {
    lm_kit::List L(64);
    const uint32_t a = cut(L, {.no = 5, .type = 1});
    // Three cells, so the amount of room matters for this edit, and a type of another family than
    // the first edit's.
    const uint32_t big = add_edit(L, 3);
    basis(L, big, {.no = 6, .type = 3});
    const uint32_t bare = add_edit(L);
    roll(L, bare, LM_BLK_AROLL, {});
    _LoEditNoBit none{}, five{}, full{};
    // The bit position is the edit number itself: bit 5 for edit 5, and bit 15 of word 312 for
    // 9999.
    five.bits[0] = 1 << 5;
    full.bits[0] = 1 << 5;
    full.bits[312] = 1 << 15;
    struct Row {
        const char *what;
        uint32_t cell;
        uint8_t ref;
        int32_t room;
        _LoEditNoBit *bits;
        int32_t renum, check;
        int want;
    };
    // A clash by itself is no obstacle; it becomes -10 once 9999 is in use, because new numbers
    // are taken above the highest one. An edit that needs three cells passes with room 3 and fails
    // with room 2. Given room 1 and a foreign type at once, the answer is -24, so the type
    // outranks the room. An edit without a basis block has no number to clash and takes the
    // reference type.
    const Row rows[] = {
        {"fits", a, 1, 1, &none, 0, 1, 0},
        {"drop frame with non-drop", a, 2, 1, &none, 0, 1, 0},
        {"no room", big, 3, 2, &none, 0, 1, -2},
        {"room exactly", big, 3, 3, &none, 0, 0, 0},
        {"clash below 9999", a, 1, 5, &five, 0, 1, 0},
        {"clash with 9999 used", a, 1, 5, &full, 0, 1, -10},
        {"renumbering with 9999 used", big, 3, 5, &full, 1, 0, -10},
        {"no clash, 9999 used", big, 3, 5, &full, 0, 0, 0},
        {"other family", a, 3, 5, &none, 0, 1, -24},
        {"other family, not checked", a, 3, 5, &none, 0, 0, 0},
        {"family check after room", big, 1, 1, &none, 0, 1, -24},
        {"24-frame against 25", big, 4, 5, &none, 0, 1, -24},
        {"no basis takes the reference type", bare, 0, 5, &full, 1, 1, -24},
        {"no basis, 25-frame reference", bare, 3, 5, &full, 1, 1, 0},
        {"bad cell", 0, 1, 5, &none, 0, 1, -1},
    };
    for (const Row &r : rows)
        EXPECT_EQ(lm_check_mergeConds(L, r.cell, r.ref, r.room, r.bits, r.renum, r.check), r.want) << r.what;
}

// An image of edits 3, 4, 10 (links 1, 2) and a list of edits 3, 4, 20
// (links 5, 9).
struct MergeCase {
    lm_kit::List img{64};
    lm_kit::List list{64};
    TmpFile in, out;
    // The list's timecode type is a parameter, so a test can make the two sides incompatible.
    // EXPECT is used because the fatal assertions cannot stand in a constructor.
    explicit MergeCase(uint8_t listType = 1) {
        cut(img, {.no = 3, .reel = "I", .link = 1});
        cut(img, {.no = 4, .reel = "I", .link = 2});
        const uint32_t x = add_edit(img, 2);
        basis(img, x, {.no = 10, .reel = "I"});
        note(img, x, 0, "ten");
        cut(list, {.no = 3, .reel = "L", .type = listType, .link = 5});
        cut(list, {.no = 4, .reel = "L", .type = listType, .link = 9});
        cut(list, {.no = 20, .reel = "L", .type = listType});
        EXPECT_EQ(save(img, in.path), 0);
    }
    // The range is given by edit numbers, and the flag picks the variant with or without new link
    // numbers. Both streams are closed before returning, so the output is complete on disk when
    // the test reads it. Each call truncates the output.
    int run(uint16_t first, uint16_t last, bool links = true) {
        FILE *i = std::fopen(in.path.c_str(), "rb");
        FILE *o = std::fopen(out.path.c_str(), "w+b");
        const int r = links ? lm_mergeEDL_RegLink(list, i, o, first, last) : lm_mergeEDL(list, i, o, first, last);
        std::fclose(i);
        std::fclose(o);
        return r;
    }
};

TEST(Image, MergeRenumbersClashingEdits) {
    MergeCase m;
    const std::vector<uint8_t> listBefore = lm_kit::list_state(m.list);
    ASSERT_EQ(m.run(3, 20), 0);
    EXPECT_EQ(lm_kit::list_state(m.list), listBefore) << "the list is only read";
    const std::vector<uint8_t> b = file_bytes(m.out.path);
    // Four cells come from the image and three from the list.
    ASSERT_EQ(b.size(), 36u + 7 * 1024);
    // Compacted: head 1, tail the last main cell, free cells after the last written one.
    EXPECT_EQ(word(b, 0), 1u);
    EXPECT_EQ(word(b, 4), 7u);
    // Tail 7 is a cell index while the count is 6, because edit 10 takes cells 3 and 4.
    EXPECT_EQ(word(b, 12), 6u);
    EXPECT_EQ(word(b, 16), 8u);
    EXPECT_EQ(word(b, 20), 63u);
    // Cells 8 to 63 are free, which makes 56.
    EXPECT_EQ(word(b, 24), 56u);
    EXPECT_EQ(word(b, 28), 64u);
    lm_kit::List R(64);
    ASSERT_EQ(restore(R, m.out.path), 0);
    lm_kit::check_links(R);
    // The image's highest number is 10, so the clashing 3 and 4 become 11 and 12; 20 clashes with
    // nothing and is kept. Links 1 and 2 are taken, so 5 and 9 become 3 and 4.
    EXPECT_EQ(lm_kit::numbers(R), (std::vector<uint16_t>{3, 4, 10, 11, 12, 20}));
    EXPECT_EQ(links(R), (std::vector<uint16_t>{1, 2, 0, 3, 4, 0}));
    // Without link renumbering the links stay.
    MergeCase n;
    ASSERT_EQ(n.run(3, 20, false), 0);
    lm_kit::List S(64);
    ASSERT_EQ(restore(S, n.out.path), 0);
    EXPECT_EQ(lm_kit::numbers(S), (std::vector<uint16_t>{3, 4, 10, 11, 12, 20}));
    EXPECT_EQ(links(S), (std::vector<uint16_t>{1, 2, 0, 5, 9, 0}));
    // Two edits of the range sharing a link number keep sharing one.
    MergeCase d;
    reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(d.list, &d.list.l[hdr(d.list)->listTail], LM_BLK_BASIS))
        ->registerLinkNumber = 5;
    // Edit 20 now shares link 5 with edit 3. Both must end up with 3, so the new number is
    // assigned per old link and not per edit.
    ASSERT_EQ(d.run(3, 20), 0);
    lm_kit::List T(64);
    ASSERT_EQ(restore(T, d.out.path), 0);
    EXPECT_EQ(links(T), (std::vector<uint16_t>{1, 2, 0, 3, 4, 3}));
}

TEST(Image, MergeRefusalsAndPartialMerges) {
    {
        MergeCase m(3);
        EXPECT_EQ(m.run(3, 20), -24) << "a 25-frame list into a 30-frame image";
        lm_kit::List R(64);
        // Even after a refusal the output is a complete image: the input's edits were copied and
        // the header is valid.
        ASSERT_EQ(restore(R, m.out.path), 0);
        EXPECT_EQ(lm_kit::numbers(R), (std::vector<uint16_t>{3, 4, 10}));
    }
    {
        MergeCase m;
        EXPECT_EQ(m.run(3, 77), -4);
        EXPECT_EQ(m.run(77, 3), -4);
        EXPECT_EQ(m.run(20, 3), -4) << "the last edit before the first";
        // The variant without links answers the same bad range with -1 instead of -4.
        EXPECT_EQ(m.run(3, 77, false), -1);
        EXPECT_EQ(lm_mergeEDL_RegLink(nullptr, nullptr, nullptr, 1, 1), -1);
        EXPECT_EQ(lm_mergeEDL_RegLink(m.list, nullptr, nullptr, 1, 1), -8);
    }
    {
        // The image's highest number is 9999: a clashing edit stops with -10
        // and the image's last edit links to nothing.
        lm_kit::List img(64), list(64);
        cut(img, {.no = 1});
        cut(img, {.no = 9999});
        cut(list, {.no = 1});
        TmpFile in, out;
        ASSERT_EQ(save(img, in.path), 0);
        FILE *i = std::fopen(in.path.c_str(), "rb");
        FILE *o = std::fopen(out.path.c_str(), "w+b");
        // Edit 1 clashes and would need a number above 9999.
        EXPECT_EQ(lm_mergeEDL_RegLink(list, i, o, 1, 1), -10);
        std::fclose(i);
        std::fclose(o);
        const std::vector<uint8_t> b = file_bytes(out.path);
        ASSERT_GE(b.size(), 36u + 2 * 1024);
        // This is the next link of the second cell. Had it already been pointed at the cell that
        // was to follow, the image would refer to a cell that was not written.
        EXPECT_EQ(word(b, 36 + 1024), 0u) << "the image's last edit has nextEDIT 0";
        lm_kit::List R(64);
        ASSERT_EQ(restore(R, out.path), 0);
        lm_kit::check_links(R);
        EXPECT_EQ(lm_kit::numbers(R), (std::vector<uint16_t>{1, 9999}));
    }
    {
        // Room for five of six cells: a partial merge that is a complete image.
        lm_kit::List img(8), list(8);
        cut(img, {.no = 1});
        cut(img, {.no = 2});
        // Of eight cells seven can hold edits and the image uses two, so 10 to 14 fit and 15 does
        // not.
        for (uint16_t n = 10; n < 16; n++) cut(list, {.no = n});
        TmpFile in, out;
        ASSERT_EQ(save(img, in.path), 0);
        FILE *i = std::fopen(in.path.c_str(), "rb");
        FILE *o = std::fopen(out.path.c_str(), "w+b");
        EXPECT_EQ(lm_mergeEDL_RegLink(list, i, o, 10, 15), -2);
        std::fclose(i);
        std::fclose(o);
        const std::vector<uint8_t> b = file_bytes(out.path);
        // The header must describe what was really written, seven edits and no free cell, for the
        // restore below to accept the file.
        EXPECT_EQ(word(b, 12), 7u);
        EXPECT_EQ(word(b, 24), 0u);
        lm_kit::List R(8);
        ASSERT_EQ(restore(R, out.path), 0);
        lm_kit::check_links(R);
        EXPECT_EQ(lm_kit::numbers(R), (std::vector<uint16_t>{1, 2, 10, 11, 12, 13, 14}));
    }
    {
        // An image shorter than its header says.
        MergeCase m;
        std::vector<uint8_t> v = file_bytes(m.in.path);
        // The last cell is the extra cell of edit 10, so the loss shows only when the chain of
        // that edit is followed.
        v.erase(v.end() - 1024, v.end());
        write_bytes(m.in.path, v);
        EXPECT_EQ(m.run(3, 20, false), -1);
    }
    {
        // Into an empty image.
        lm_kit::List img(64), list(64);
        cut(list, {.no = 4});
        cut(list, {.no = 2});
        TmpFile in, out;
        ASSERT_EQ(save(img, in.path), 0);
        FILE *i = std::fopen(in.path.c_str(), "rb");
        FILE *o = std::fopen(out.path.c_str(), "w+b");
        // The range goes by position in the list, not by number: 4 stands before 2, so first 4 and
        // last 2 is a valid range.
        EXPECT_EQ(lm_mergeEDL_RegLink(list, i, o, 4, 2), 0);
        std::fclose(i);
        std::fclose(o);
        lm_kit::List R(64);
        ASSERT_EQ(restore(R, out.path), 0);
        lm_kit::check_links(R);
        EXPECT_EQ(lm_kit::numbers(R), (std::vector<uint16_t>{4, 2})) << "2 clashes with nothing and is kept";
    }
}

// lm_mergeEDL reads the image from where the file stands.
TEST(Image, MergeWithoutLinksReadsFromTheCurrentPosition) {
    MergeCase m;
    // The filler bytes in front would make a nonsense header if the merge went back to the start
    // of the file.
    std::vector<uint8_t> v(100, 0xEE);
    const std::vector<uint8_t> img = file_bytes(m.in.path);
    v.insert(v.end(), img.begin(), img.end());
    write_bytes(m.in.path, v);
    FILE *i = std::fopen(m.in.path.c_str(), "rb");
    FILE *o = std::fopen(m.out.path.c_str(), "w+b");
    ASSERT_EQ(std::fseek(i, 100, SEEK_SET), 0);
    EXPECT_EQ(lm_mergeEDL(m.list, i, o, 3, 4), 0);
    std::fclose(i);
    std::fclose(o);
    lm_kit::List R(64);
    ASSERT_EQ(restore(R, m.out.path), 0);
    lm_kit::check_links(R);
    // Only 3 and 4 were asked for, so 20 is absent; the output starts at its own beginning,
    // without the filler.
    EXPECT_EQ(lm_kit::numbers(R), (std::vector<uint16_t>{3, 4, 10, 11, 12}));
    EXPECT_EQ(links(R), (std::vector<uint16_t>{1, 2, 0, 5, 9}));
    // A header cut short there.
    i = std::fopen(m.in.path.c_str(), "rb");
    o = std::fopen(m.out.path.c_str(), "w+b");
    // Twenty bytes before the end there is less than a 36-byte header left.
    ASSERT_EQ(std::fseek(i, static_cast<long>(v.size()) - 20, SEEK_SET), 0);
    EXPECT_EQ(lm_mergeEDL(m.list, i, o, 3, 4), -1);
    std::fclose(i);
    std::fclose(o);
}

TEST(Image, MergeInMemory) {
    lm_kit::List dst(64), src(64);
    cut(dst, {.no = 3, .link = 1});
    cut(dst, {.no = 4, .link = 2});
    cut(dst, {.no = 10});
    cut(src, {.no = 3, .link = 5});
    const uint32_t x = add_edit(src, 2);
    basis(src, x, {.no = 4, .link = 9});
    note(src, x, 0, "four");
    cut(src, {.no = 20});
    // The source comes first and the destination second. The outcome is the same as for the merge
    // by files: 3 and 4 turn into 11 and 12, links 5 and 9 into 3 and 4.
    ASSERT_EQ(lm_mergeEDLonMem(src, dst, 3, 20), 0);
    lm_kit::check_links(dst);
    EXPECT_EQ(lm_kit::numbers(dst), (std::vector<uint16_t>{3, 4, 10, 11, 12, 20}));
    EXPECT_EQ(links(dst), (std::vector<uint16_t>{1, 2, 0, 3, 4, 0}));
    // Edit 12 is the source's edit 4. The length 4 is that of the text "four" in its note.
    EXPECT_EQ(lm_kit::block<lm_note>(dst, lm_kit::cell_of(dst, 12), LM_BLK_NOTE).noteLength, 4) << "the extra cell came along";
    // Refusals.
    EXPECT_EQ(lm_mergeEDLonMem(nullptr, dst, 3, 20), -26);
    EXPECT_EQ(lm_mergeEDLonMem(src, dst, 3, 77), -4);
    lm_kit::List other(64);
    cut(other, {.no = 1, .type = 3});
    std::vector<uint8_t> before = lm_kit::list_state(dst);
    EXPECT_EQ(lm_mergeEDLonMem(other, dst, 1, 1), -24);
    // The type is checked before the first change, so a refusal leaves the destination as it was.
    EXPECT_EQ(lm_kit::list_state(dst), before);
    // A full destination: the edits that fitted stay.
    lm_kit::List small(5);
    cut(small, {.no = 1});
    EXPECT_EQ(lm_mergeEDLonMem(src, small, 3, 20), -2);
    lm_kit::check_links(small);
    EXPECT_EQ(lm_kit::numbers(small), (std::vector<uint16_t>{1, 3, 4}));
    // Numbers run out.
    lm_kit::List top(64);
    cut(top, {.no = 3});
    cut(top, {.no = 9999});
    // Edit 3 clashes and 9999 is in use, so there is no number left for it; nothing is added.
    EXPECT_EQ(lm_mergeEDLonMem(src, top, 3, 3), -10);
    EXPECT_EQ(lm_kit::numbers(top), (std::vector<uint16_t>{3, 9999}));
}

// Round trips of generated lists: save, restore, save again.
TEST(Image, RoundTripsOfGeneratedLists) {
    // A fixed seed gives the same lists on each run, so a failure can be repeated.
    uint32_t seed = 12345;
    auto rnd = [&](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so they are shifted out
        // before the remainder is taken.
        return (seed >> 8) % n;
    };
    for (int round = 0; round < 20; round++) {
        lm_kit::List L(200);
        std::vector<uint32_t> cells;
        for (int e = 0; e < 30; e++) {
            const uint32_t n = 1 + rnd(3);
            uint32_t c = 0;
            if (lm_makeNode(L, n, &c) != 0) break;
            // Insert at a random place.
            const uint32_t after = hdr(L)->listLen == 0 ? 0 : (rnd(2) ? hdr(L)->listTail : hdr(L)->listHead);
            ASSERT_EQ(lm_insAfter(L, after, c, c, 1), 0);
            basis(L, c, {.no = static_cast<uint16_t>(1 + rnd(9999))});
            if (rnd(3) == 0) {
                // Free an earlier edit so that cells scatter.
                const uint32_t h = hdr(L)->listHead;
                // The edit just inserted is spared. The cells are released only after the edit has
                // been unlinked, since freeing a linked edit would leave the list pointing into
                // the free list.
                if (h != 0 && h != c && lm_remove(L, h, h, 1) == 0) lm_freeNode(L, h);
            }
        }
        lm_kit::check_links(L);
        TmpFile f, g;
        ASSERT_EQ(save(L, f.path), 0);
        // 200 to 249 cells: never smaller than the source, which would be refused.
        lm_kit::List M(200 + rnd(50));
        ASSERT_EQ(restore(M, f.path), 0);
        lm_kit::check_links(M);
        EXPECT_EQ(lm_kit::numbers(M), lm_kit::numbers(L));
        ASSERT_EQ(save(M, g.path), 0);
        std::vector<uint8_t> a = file_bytes(f.path), b = file_bytes(g.path);
        ASSERT_EQ(a.size(), b.size());
        // Header words 4 .. 8 (free list, size, curPos) may differ.
        EXPECT_EQ(std::vector<uint8_t>(a.begin(), a.begin() + 16), std::vector<uint8_t>(b.begin(), b.begin() + 16));
        // Apart from the header the two files must be identical, which holds only if the edits
        // kept their cells and links.
        EXPECT_EQ(std::vector<uint8_t>(a.begin() + 36, a.end()), std::vector<uint8_t>(b.begin() + 36, b.end()));
    }
}

}  // namespace
