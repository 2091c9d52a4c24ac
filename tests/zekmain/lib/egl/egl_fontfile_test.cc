// The generated font files of the editor screen: their layout, the shared
// glyph size, and the mark glyphs of font 2 that the screens rely on.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/zekmain/support/egl_kit.h"

using namespace egl_kit;

namespace {

class EglFontFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        img = read(font_dir() + "/zekfont.dat");
        std::vector<uint8_t> raw = read(font_dir() + "/zekfont_ofs.dat");
        ASSERT_EQ(raw.size(), 5120u);
        for (size_t i = 0; i < 1280; i++)
            ofs.push_back(int32_t(uint32_t(raw[4 * i]) | (uint32_t(raw[4 * i + 1]) << 8) |
                                  (uint32_t(raw[4 * i + 2]) << 16) | (uint32_t(raw[4 * i + 3]) << 24)));
    }
    static std::vector<uint8_t> read(const std::string &path)
    {
        std::ifstream f(path, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    int32_t word(int font, int k) const { return ofs[size_t(font) * 128 + size_t(k)]; }
    int width(int font, int code) const { return (word(font, code + 1) - word(font, code)) / word(font, 0); }
    // Coverage of a glyph's pixel.
    uint8_t at(int font, int code, int x, int y) const
    {
        return img[size_t(word(font, code) + y * width(font, code) + x)];
    }
    // The glyph as rows of '#' (full coverage) and '.' (anything else).
    std::vector<std::string> rows(int font, int code) const
    {
        std::vector<std::string> out;
        for (int y = 0; y < 17; y++) {
            std::string r;
            for (int x = 0; x < width(font, code); x++)
                r += at(font, code, x, y) == 255 ? '#' : '.';
            out.push_back(r);
        }
        return out;
    }
    std::vector<uint8_t> img;
    std::vector<int32_t> ofs;
};

TEST_F(EglFontFiles, LayoutAndSize)
{
    EXPECT_GT(img.size(), 0u);
    EXPECT_LE(img.size(), 120000u);
    for (int f = 0; f < 4; f++) {
        SCOPED_TRACE(f);
        EXPECT_EQ(word(f, 0), 17);
        for (int c = 1; c < 32; c++)
            EXPECT_EQ(width(f, c), 0) << c;
        for (int c = 32; c < 127; c++)
            EXPECT_EQ(width(f, c), 10) << c;
        EXPECT_LE(word(f, 127), int32_t(img.size()));
    }
    // Fonts 4 to 9 repeat font 0.
    for (int f = 4; f < 10; f++)
        for (int k = 0; k < 128; k++)
            ASSERT_EQ(word(f, k), word(0, k)) << f << " " << k;
}

TEST_F(EglFontFiles, FontsDiffer)
{
    // Bold carries more ink than regular; the mark font keeps ordinary
    // glyphs for letters that are not marks.
    long regular = 0, bold = 0;
    for (int c = 'A'; c <= 'Z'; c++)
        for (int y = 0; y < 17; y++)
            for (int x = 0; x < 10; x++) {
                regular += at(0, c, x, y);
                bold += at(1, c, x, y);
            }
    EXPECT_GT(bold, regular + regular / 5);
    EXPECT_EQ(rows(2, 'A'), rows(0, 'A'));
    EXPECT_EQ(rows(2, 'Q'), rows(0, 'Q'));
    EXPECT_NE(rows(3, 'A'), rows(0, 'A'));
    EXPECT_NE(rows(0, 'A'), rows(0, 'B'));
}

TEST_F(EglFontFiles, MarkGlyphs)
{
    const std::string empty(10, '.'), full(10, '#');
    // 'a': one horizontal bar across the cell.
    auto a = rows(2, 'a');
    for (int y = 0; y < 17; y++)
        EXPECT_EQ(a[size_t(y)], y == 8 ? full : empty) << y;
    // 'i': the underline, the two bottom rows.
    auto i = rows(2, 'i');
    for (int y = 0; y < 17; y++)
        EXPECT_EQ(i[size_t(y)], y >= 15 ? full : empty) << y;
    // 'v' filled, 'w' only the outline of the same cell.
    auto v = rows(2, 'v'), w = rows(2, 'w');
    for (int y = 0; y < 17; y++) {
        EXPECT_EQ(v[size_t(y)], y >= 4 && y <= 12 ? full : empty) << y;
        EXPECT_EQ(w[size_t(y)], y == 4 || y == 12 ? full : empty) << y;
    }
    // Arrows: right and left mirror each other, up and down too.
    auto z = rows(2, 'z'), left = rows(2, '{'), up = rows(2, '|'), down = rows(2, '}');
    for (int y = 0; y < 17; y++) {
        EXPECT_EQ(z[size_t(y)], std::string(left[size_t(y)].rbegin(), left[size_t(y)].rend())) << y;
        EXPECT_EQ(up[size_t(y)], down[size_t(16 - y)]) << y;
    }
    // The right arrow: a three-row shaft on the left, a one-pixel tip on
    // the right; the up arrow's tip is at the top.
    auto column = [&](const std::vector<std::string> &g, int x) {
        int n = 0;
        for (const std::string &r : g)
            n += r[size_t(x)] == '#';
        return n;
    };
    EXPECT_EQ(column(z, 1), 3);
    EXPECT_EQ(column(z, 8), 1);
    EXPECT_EQ(column(z, 9), 0);
    int top = 0;
    while (top < 17 && up[size_t(top)] == empty)
        top++;
    EXPECT_EQ(std::count(up[size_t(top)].begin(), up[size_t(top)].end(), '#'), 2);
    EXPECT_EQ(std::count(up[14].begin(), up[14].end(), '#'), 4);
    // 'x' the pointer: a solid triangle pointing right.
    auto x = rows(2, 'x');
    EXPECT_EQ(column(x, 1), 13);
    EXPECT_EQ(column(x, 7), 1);
    EXPECT_EQ(column(x, 9), 0);
    // Every mark is pure: full coverage or none.
    for (char c : std::string("zwvxia{|}"))
        for (int y = 0; y < 17; y++)
            for (int xx = 0; xx < 10; xx++) {
                uint8_t cov = at(2, c, xx, y);
                ASSERT_TRUE(cov == 0 || cov == 255) << c;
            }
}

} // namespace
