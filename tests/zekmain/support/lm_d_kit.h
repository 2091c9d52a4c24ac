// Helpers of the gap-list, summary, non-stop and quick-trace tests: edits
// stored from cut records and then patched block by block, report files
// read back as bytes, and the kept golden reports.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/lm/lm_int.h"
#include "zekmain/lm/lm_jobs.h"

namespace lm_d_kit {

inline constexpr int32_t kMin = 60 * lm_kit::kSec;  // fields per minute, 30-frame
inline constexpr int32_t kHour = 60 * kMin;

// A field count of 30-frame non-drop H:M:S:F.
inline int32_t hmsf(int h, int m, int s = 0, int f = 0) { return h * kHour + m * kMin + s * lm_kit::kSec + 2 * f; }

// One record reused for every stored edit (an edit record is over 100 KB).
inline DC_DATA *scratch_dc() {
    static std::unique_ptr<DC_DATA> dc = std::make_unique<DC_DATA>();
    return dc.get();
}

// Stores a cut edit recording `reel` from `in` for `dur` fields with the A
// roll P1 (source in `src`); answers the new edit's main cell.
inline uint32_t add_cut(lm_edit_data *l, uint16_t no, const char *reel, int32_t in, int32_t dur,
                        int32_t src = 1000) {
    DC_DATA *dc = scratch_dc();
    lm_kit::make_cut(dc, no, in, dur);
    std::memset(dc->bkg.rec.reel, 0, sizeof(dc->bkg.rec.reel));
    std::memcpy(dc->bkg.rec.reel, reel, strnlen(reel, 7));
    dc->bkg.aroll.time.in = src;
    dc->bkg.aroll.time.out = src + dur;
    EXPECT_EQ(lm_kit::store(l, dc), 0) << "edit " << no;
    return lm_kit::cell_of(l, no);
}

// Reads a block of an edit, lets fn change it and writes it back.
template <typename T, typename Fn>
inline void patch(lm_edit_data *l, uint32_t cell, uint16_t code, Fn fn) {
    uint8_t *p = lm_GetBlockInEdit(l, &l[cell], code);
    ASSERT_NE(p, nullptr) << "block " << std::hex << code;
    T v = lm_rd<T>(p);
    fn(v);
    lm_wr(p, v);
}

// Adds a block in a free slot of the edit's main cell.
template <typename T>
inline void add_block(lm_edit_data *l, uint32_t cell, uint16_t code, const T &v) {
    for (uint8_t s = 0; s < LM_CELL_SLOTS; s++) {
        if (l[cell].blockType[s] == 0) {
            uint8_t *p = lm_putBlock(l, cell, s, code);
            ASSERT_NE(p, nullptr);
            lm_wr(p, v);
            return;
        }
    }
    FAIL() << "no free slot in cell " << cell;
}

// A file-name block with the given name.
inline lm_filename file_block(const char *name) {
    lm_filename f{};
    std::memcpy(f.name, name, strnlen(name, LM_FILENAME_LEN));
    return f;
}

inline std::string golden_path(const std::string &name) {
    return std::string(PANEL_SOURCE_DIR) + "/tests/zekmain/lm/golden/" + name;
}

inline std::string read_bytes(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Runs fn(FILE *) on a temporary file and answers what it wrote.
template <typename Fn>
inline std::string capture(Fn fn) {
    FILE *fp = std::tmpfile();
    EXPECT_NE(fp, nullptr);
    if (fp == nullptr) return {};
    fn(fp);
    std::fflush(fp);
    std::string out;
    std::rewind(fp);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), fp)) > 0) out.append(buf, n);
    std::fclose(fp);
    return out;
}

}  // namespace lm_d_kit
