// An 8-bit RGB or palette PNG picture makes the same video still as the same
// pixels written with an alpha channel: the one is converted row by row
// while it is decoded, the other from the whole decoded picture. Pictures
// of and beside the frame's size, with offsets that crop them, that leave
// black lines and columns, and that leave nothing of them shown.
#include "tests/tolm/support/still_kit.h"
#include "tolm/still/still.h"

#include <ostream>
#include <gtest/gtest.h>

using namespace still_kit;

namespace {

// Every channel varies from pixel to pixel; with few_colours, at most 256
// colours (for a palette picture).
Pic varied_pic(int w, int h, bool few_colours)
{
    Pic p = solid(w, h, 0, 0, 0, 255);
    uint32_t s = (uint32_t)w * 7919u + (uint32_t)h;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            uint8_t *d = p.px(x, y);
            s = s * 1664525u + 1013904223u;
            if (few_colours) {
                d[0] = (uint8_t)(x / 5 % 16 * 17);
                d[1] = (uint8_t)(y % 16 * 16);
                d[2] = (uint8_t)(((x / 5 % 16) ^ (y % 16)) * 15);
            } else {
                d[0] = (uint8_t)(x + (int)(s >> 26));
                d[1] = (uint8_t)(y * 5 + (int)(s >> 28));
                d[2] = (uint8_t)(s >> 16);
            }
        }
    return p;
}

struct RowsCase {
    const char *what;
    int w, h;
    int colour_type;  // 2 RGB or 3 palette
    int fmt;
    int voff, hoff;
};

const RowsCase kRowsCases[] = {
    {"1080i of the frame's size", 1920, 1080, 2, 3, 0, 0},
    {"480i from a smaller picture", 700, 400, 2, 1, 0, 0},
    {"576i cropped from a larger picture", 900, 700, 2, 2, 33, 47},
    {"720p, offset leaving black columns", 1400, 760, 2, 4, 7, 121},
    {"format 5 from a full-size picture, offset", 1920, 1080, 2, 5, 3, 5},
    {"format 6 from a narrow tall picture", 640, 900, 2, 6, 10, 0},
    {"offset below the picture", 300, 200, 2, 1, 200, 0},
    {"offset beside the picture", 300, 200, 2, 1, 0, 300},
    {"offset to the picture's last row and column", 300, 200, 2, 2, 199, 299},
    {"palette picture, offset", 800, 600, 3, 1, 9, 17},
};

void PrintTo(const RowsCase &c, std::ostream *os)
{
    *os << c.what;
}

class StillPngRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(StillPngRows, SameStillAsFromTheWholePicture)
{
    const RowsCase &c = GetParam();
    TmpDir d;
    const Pic p = varied_pic(c.w, c.h, c.colour_type == 3);
    write_png(d.at("rows.png"), p, c.colour_type, 8);
    write_png(d.at("whole.png"), p, 6, 8);
    const std::string v = d.at("MROWS001.FMEM_001.SFM");
    const int result = png2sfm(d.at("rows.png").c_str(), v.c_str(), nullptr, c.fmt, c.voff, c.hoff);
    ASSERT_GE(result, 1) << c.what;
    const Bytes rows = read_file(v);
    ASSERT_EQ(png2sfm(d.at("whole.png").c_str(), v.c_str(), nullptr, c.fmt, c.voff, c.hoff), result)
        << c.what;
    const Bytes whole = read_file(v);
    ASSERT_EQ(rows.size(), whole.size()) << c.what;
    EXPECT_TRUE(rows == whole) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Pictures, StillPngRows, ::testing::ValuesIn(kRowsCases));

} // namespace
