// A one-edit list image and the reader context of the extended EDL line
// readers, with helpers that build lines column by column as the writer lays
// them out and files of lines for the readers that read on by themselves.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "zekmain/lm/lm_extraEdl.h"

namespace edl_c_kit {

inline constexpr int32_t kSec = 60;        // fields per second, 30-frame
inline constexpr int32_t kHour = 216000;   // one hour in 30-frame fields

// A blank line of `width` characters with texts at 1-based columns.
struct Line {
    std::string s;
    explicit Line(size_t width = 132) : s(width, ' ') {}
    Line &at(size_t col, const std::string &text) {
        if (s.size() < col - 1 + text.size()) s.resize(col - 1 + text.size(), ' ');
        s.replace(col - 1, text.size(), text);
        return *this;
    }
    // The line as read from a file: CR LF SI behind it.
    std::string read() const { return s + "\r\n\x0f"; }
};

// The edit being read: a list image of a few cells, the edit's main cell with
// its basis block in slot 0, and the reader context.
struct Edit {
    std::vector<uint8_t> buf;
    lm_edit_data *l = nullptr;
    lm_edit_data *head = nullptr;
    int nBlock = 1;
    uint16_t iSN = LM_BLK_CROLL;
    uint16_t note = LM_BLK_NOTE;
    uint16_t audio = 0;
    TAG_LM_IN_SPEED speed{};
    FILE *fp = nullptr;

    explicit Edit(uint8_t tcType = 1, const char *reel = "MST") : buf(8 * LM_CELL_SIZE) {
        l = lm_initEditList(buf.data(), buf.size());
        uint32_t c = 0;
        EXPECT_EQ(lm_makeNode(l, 1, &c), 0);
        EXPECT_EQ(lm_insAfter(l, 0, c, c, 1), 0);
        head = &l[c];
        head->blockType[0] = LM_BLK_BASIS;
        basis()->tcType = tcType;
        std::strncpy(basis()->reelName, reel, 7);
        fp = std::tmpfile();
    }
    ~Edit() {
        if (fp != nullptr) std::fclose(fp);
    }
    Edit(const Edit &) = delete;
    Edit &operator=(const Edit &) = delete;

    lm_basis *basis() { return reinterpret_cast<lm_basis *>(head->block[0]); }
    uint8_t *block(uint16_t code) { return lm_GetBlockInEdit(l, head, code); }
    template <class T> T *as(uint16_t code) { return reinterpret_cast<T *>(block(code)); }

    // Runs a reader on `line` (as read from a file).
    int run(FN_LM_READFROMEXTRA r, const std::string &line) {
        std::vector<char> b(LM_LINE_MAX + 1, 0);
        std::memcpy(b.data(), line.data(), std::min(line.size(), static_cast<size_t>(LM_LINE_MAX)));
        return r(fp, b.data(), &nBlock, head, head, l, &iSN, &note, &audio, &speed);
    }
    // Puts the lines that follow the line in hand into the file, rewound.
    void follow(const std::string &bytes) {
        std::fwrite(bytes.data(), 1, bytes.size(), fp);
        std::rewind(fp);
    }
    // The bytes of the file from its current position on.
    std::string rest() {
        std::string out;
        for (int c; (c = std::fgetc(fp)) != EOF;) out.push_back(static_cast<char>(c));
        return out;
    }
};

}  // namespace edl_c_kit
