// The bytes of stills made from PNG pictures and the pixels of PNG pictures
// made from stills, pinned for a few pictures of every geometry: any change
// in colour conversion, cropping or layout shows here.
#include "tests/tolm/support/still_kit.h"
#include "tolm/still/still.h"

#include <cinttypes>
#include <cstdio>
#include <ostream>
#include <gtest/gtest.h>

using namespace still_kit;

namespace {

uint64_t fnv1a(const Bytes &b)
{
    uint64_t h = 1469598103934665603ull;
    for (uint8_t c : b) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Every channel varies on its own from pixel to pixel, so that the two
// pixels of a pair differ and all levels show up.
Pic noisy_pic(int w, int h, uint32_t seed)
{
    Pic p = solid(w, h, 0, 0, 0, 0);
    uint32_t s = seed;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            uint8_t *d = p.px(x, y);
            s = s * 1664525u + 1013904223u;
            uint32_t n = s >> 8;
            d[0] = (uint8_t)((x + (int)(n & 0x3F)) & 0xFF);
            d[1] = (uint8_t)((y * 3 + (int)((n >> 6) & 0x1F)) & 0xFF);
            d[2] = (uint8_t)(n >> 11);
            d[3] = (uint8_t)((x ^ y) + (int)(n & 7));
        }
    return p;
}

struct OutputCase {
    const char *what;
    int w, h;
    int colour_type;  // of the source PNG
    int fmt;          // still format
    int voff, hoff;
    int result;        // png2sfm's answer (key still asked for)
    uint64_t video;    // hash of the video still's bytes
    uint64_t key;      // hash of the key still's bytes, 0 for none
    uint64_t exported; // hash of the pixels of the video still exported to PNG
};

const OutputCase kCases[] = {
    {"1080i picture of the frame's size", 1920, 1080, 2, 3, 0, 0, 3, 0xf1c0b275f8ca805, 0, 0x2b1f255a45b851b1},
    {"480i from a smaller RGBA picture", 700, 400, 6, 1, 0, 0, 11, 0x24939684692e55b8, 0x53753e3420900cc8, 0xd0251a3707ccfa81},
    {"576i cropped from a larger RGBA picture", 900, 700, 6, 2, 33, 47, 12, 0x677dcff338804aa2, 0x4c8b675076957212, 0xa5599dcb432a0778},
    {"720p from grey with alpha, offset", 1400, 760, 4, 4, 7, 121, 14, 0x2b5e492606b6f431, 0x5749e33bebc7eb7d, 0xea2eae30008de325},
    {"format 5 from RGB, offset", 1920, 1080, 2, 5, 3, 5, 3, 0x8de4390ee9dd1389, 0, 0x5871a102ceb74101},
    {"format 6 from a smaller RGBA picture", 1280, 720, 6, 6, 0, 0, 13, 0x1835d1e6f4da1e7d,
     0x66074cbdb5bccd11, 0x4781eb1d2abc061a},
};

void PrintTo(const OutputCase &c, std::ostream *os)
{
    *os << c.what;
}

class StillPngOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(StillPngOutput, StillBytesAndExportedPixels)
{
    const OutputCase &c = GetParam();
    TmpDir d;
    write_png(d.at("in.png"), noisy_pic(c.w, c.h, (uint32_t)c.w * 31u + (uint32_t)c.fmt), c.colour_type, 8);
    const std::string v = d.at("MPIN0001.FMEM_001.SFM"), k = d.at("SPIN0001.FMEM_001.SFM");
    ASSERT_EQ(png2sfm(d.at("in.png").c_str(), v.c_str(), k.c_str(), c.fmt, c.voff, c.hoff), c.result)
        << c.what;
    uint64_t hv = fnv1a(read_file(v));
    uint64_t hk = exists(k) ? fnv1a(read_file(k)) : 0;
    ASSERT_GE(sfm2png(v.c_str(), d.at("out.png").c_str()), 1);
    PngInfo out = read_png(d.at("out.png"));
    ASSERT_EQ(out.ok, 1);
    EXPECT_EQ(out.bit_depth, 8);
    EXPECT_EQ(out.colour_type, 2);
    uint64_t he = fnv1a(out.rgb);
    EXPECT_EQ(hv, c.video) << c.what << ": 0x" << std::hex << hv;
    EXPECT_EQ(hk, c.key) << c.what << ": 0x" << std::hex << hk;
    EXPECT_EQ(he, c.exported) << c.what << ": 0x" << std::hex << he;
}

INSTANTIATE_TEST_SUITE_P(Pictures, StillPngOutput, ::testing::ValuesIn(kCases));

} // namespace
