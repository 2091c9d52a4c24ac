// PNG pictures larger than the still: the offsets choose the part shown at
// the still's top-left corner, and that part makes the same stills, byte for
// byte, as a picture holding only that part. The picture is read a row at a
// time: what the import holds stays a few stills' worth, however large the
// picture.
#include "tests/tolm/support/alloc_watch.h"
#include "tests/tolm/support/still_kit.h"
#include "tolm/still/still.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <gtest/gtest.h>

using namespace still_kit;

namespace {

struct LargeCase {
    const char *what;
    int w, h;
    int colour_type, bit_depth;
    bool interlaced;
    int fmt;
    int voff, hoff;
};

void PrintTo(const LargeCase &c, std::ostream *os)
{
    *os << c.what;
}

// Levels that differ from pixel to pixel and from row to row in every
// channel; a palette picture gets 64 colours, a 1-bit one black and white.
Pic large_pic(const LargeCase &c)
{
    Pic p = solid(c.w, c.h, 0, 0, 0, 0);
    uint32_t s = (uint32_t)c.w * 7u + (uint32_t)c.h;
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            uint8_t *d = p.px(x, y);
            s = s * 1664525u + 1013904223u;
            const uint32_t n = s >> 8;
            d[0] = (uint8_t)(x + y * 3 + (int)(n & 0x1F));
            d[1] = (uint8_t)(y + (int)((n >> 5) & 0x3F));
            d[2] = (uint8_t)(n >> 12);
            d[3] = (uint8_t)(x ^ (y * 5));
            if (c.colour_type == 3) {
                for (int k = 0; k < 3; k++)
                    d[k] &= 0xC0;
                d[3] = 255;
            }
            if (c.bit_depth == 1)
                d[0] = (d[0] ^ d[2]) & 0x80 ? 255 : 0;
        }
    return p;
}

// The part of p from row y0 and pixel x0 on, at most w x h pixels.
Pic crop(const Pic &p, int y0, int x0, int w, int h)
{
    const int cw = std::min(w, p.w - x0), ch = std::min(h, p.h - y0);
    Pic out = solid(cw, ch, 0, 0, 0, 0);
    for (int y = 0; y < ch; y++)
        std::copy(p.px(x0, y0 + y), p.px(x0, y0 + y) + 4 * (size_t)cw, out.px(0, y));
    return out;
}

int frame_width(int fmt)
{
    return fmt == 1 || fmt == 2 ? 720 : fmt == 4 ? 1280 : 1920;
}

int frame_lines(int fmt)
{
    return fmt == 1 ? 487 : fmt == 2 ? 576 : fmt == 4 ? 720 : 1080;
}

// Luma of a grey level by the floating-point rule.
int grey_y(int v)
{
    return (int)(v / 255.0 * 876 + 64 + 0.5);
}

// The most an import may hold at once: four still files. The picture
// itself, decoded, is several times that.
constexpr size_t kHeldAtMost = 4 * (size_t)5188864;

const LargeCase kLarge[] = {
    {"3840 x 2160 RGB, top-left part", 3840, 2160, 2, 8, false, 3, 0, 0},
    {"3840 x 2160 RGB, offsets into it", 3840, 2160, 2, 8, false, 3, 517, 1283},
    {"3840 x 2160 RGBA with key, part reaching past the right and bottom edges", 3840, 2160, 6, 8, false, 3, 1500,
     3001},
    {"4000 x 3000 grey, 720p part", 4000, 3000, 0, 8, false, 4, 2000, 999},
    {"4000 x 3000 1-bit grey, 576i part", 4000, 3000, 0, 1, false, 2, 13, 3},
    {"3840 x 2160 16-bit grey, odd offsets", 3840, 2160, 0, 16, false, 3, 1, 1919},
    {"3840 x 2160 grey with alpha, 480i part", 3840, 2160, 4, 8, false, 1, 1700, 3200},
    {"2400 x 1400 palette", 2400, 1400, 3, 8, false, 3, 100, 200},
    {"3840 x 2160 16-bit RGBA", 3840, 2160, 6, 16, false, 5, 7, 11},
    {"3840 x 2160 interlaced RGB, offsets into it", 3840, 2160, 2, 8, true, 3, 517, 1283},
    {"3840 x 2160 interlaced RGBA with key, offsets off the pass grid", 3840, 2160, 6, 8, true, 3, 3, 5},
    {"4000 x 3000 interlaced 1-bit grey, part past the edges", 4000, 3000, 0, 1, true, 4, 2500, 3001},
    {"interlaced picture narrower than its passes", 3, 2000, 2, 8, true, 3, 900, 1},
    {"1 x 2000000 grey, rows near its bottom", 1, 2000000, 0, 8, false, 3, 1999500, 0},
};

class StillPngLarge : public ::testing::TestWithParam<LargeCase> {};

TEST_P(StillPngLarge, PartShownIsThePictureAtTheOffsets)
{
    const LargeCase &c = GetParam();
    TmpDir d;
    const Pic pic = large_pic(c);
    write_png(d.at("large.png"), pic, c.colour_type, c.bit_depth, false, c.interlaced);
    const bool keyed = c.colour_type == 4 || c.colour_type == 6;
    const int want = (c.fmt == 1 ? 1 : c.fmt == 2 ? 2 : c.fmt == 4 ? 4 : 3) + (keyed ? 10 : 0);
    const std::string v = d.at("MLARGE01.FMEM_001.SFM"), k = d.at("SLARGE01.FMEM_001.SFM");

    int rc = 0;
    const alloc_watch::Allocations seen =
        alloc_watch::watch([&] { rc = png2sfm(d.at("large.png").c_str(), v.c_str(), k.c_str(), c.fmt, c.voff, c.hoff); });
    ASSERT_EQ(rc, want);
    if (alloc_watch::available()) {
        EXPECT_LE(seen.peak, kHeldAtMost) << "bytes held at once";
    }
    const Bytes video = read_file(v), key = keyed ? read_file(k) : Bytes{};

    // The same part as a picture of its own, stored in sequence, at no offset.
    const Pic part = crop(pic, c.voff, c.hoff, frame_width(c.fmt), frame_lines(c.fmt));
    write_png(d.at("part.png"), part, c.colour_type, c.bit_depth);
    ASSERT_EQ(png2sfm(d.at("part.png").c_str(), v.c_str(), k.c_str(), c.fmt, 0, 0), want);
    EXPECT_TRUE(read_file(v) == video) << "video still";
    if (keyed) {
        EXPECT_TRUE(read_file(k) == key) << "key still";
    }

    // Grey pictures against the picture's own levels, sample by sample.
    if (c.colour_type == 0 && c.bit_depth == 8) {
        for (int j = 0; j < part.h; j += 7)
            for (int x = 0; x < part.w; x += 5)
                ASSERT_EQ(still_sample(video, 0, j, x), grey_y(pic.px(c.hoff + x, c.voff + j)[0])) << j << "," << x;
        if (part.h < frame_lines(c.fmt)) {
            EXPECT_EQ(still_sample(video, 0, part.h, 0), 64);
        }
        if (part.w < frame_width(c.fmt)) {
            EXPECT_EQ(still_sample(video, 0, 0, part.w + 1), 64);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, StillPngLarge, ::testing::ValuesIn(kLarge));

// Offsets beyond a large picture leave the still black; the picture is
// still read whole, and refused when it is broken past the part shown.
TEST(StillPngLarge, NothingShownBeyondThePictureAndBrokenTailsRefused)
{
    TmpDir d;
    const LargeCase c = {"", 3840, 2160, 2, 8, false, 3, 0, 0};
    write_png(d.at("large.png"), large_pic(c), 2, 8);
    const std::string v = d.at("MLARGE02.FMEM_003.SFM");
    const struct {
        int voff, hoff;
    } beyond[] = {{2160, 0}, {0, 3840}, {100000, 100000}};
    for (const auto &o : beyond) {
        ASSERT_EQ(png2sfm(d.at("large.png").c_str(), v.c_str(), nullptr, 3, o.voff, o.hoff), 3);
        const Bytes s = read_file(v);
        for (int j : {0, 539, 1079})
            for (int x : {0, 960, 1919}) {
                EXPECT_EQ(still_sample(s, 0, j, x), 64) << o.voff << "," << o.hoff;
                EXPECT_EQ(still_sample(s, 1, j, x), 512) << o.voff << "," << o.hoff;
            }
    }
    const Bytes black = read_file(v);
    // Cut short far below the part shown at the top-left corner.
    Bytes cut = read_file(d.at("large.png"));
    cut.resize(cut.size() - cut.size() / 10);
    write_file(d.at("cut.png"), cut);
    EXPECT_EQ(png2sfm(d.at("cut.png").c_str(), v.c_str(), nullptr, 3, 0, 0), -3);
    write_file(d.at("adler.png"), png_with_bad_zlib_checksum(read_file(d.at("large.png"))));
    EXPECT_EQ(png2sfm(d.at("adler.png").c_str(), v.c_str(), nullptr, 3, 0, 0), -3);
    EXPECT_TRUE(read_file(v) == black);
}

} // namespace
