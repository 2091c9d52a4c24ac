// Colour rules between RGB pictures and still samples.
#include "tolm/still/still_colour.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// Holds the RGB-to-sample conversions and their inverses to worked values, first for the integer
// rules, then for the float rules and whole frames. The parameterised suites feed one table row
// per test, while the plain tests cover clamping, chroma sharing, refused arguments and line
// placement. Samples are 10-bit, with luma running from 64 to 940 and chroma centred on 512, and
// two neighbouring pixels share one Cb and one Cr. colYUV2RGB converts through the global pointer
// pFuncYUV2RGB, which outlives a test, so a test that calls it directly sets the pointer first.
struct IntRow {
    bool hd;
    int r, g, b;
    uint16_t y, cb, cr;
};

class StillColourInt : public ::testing::TestWithParam<IntRow> {};

TEST_P(StillColourInt, PixelPairToSamples)
{
    const IntRow &w = GetParam();
    uint16_t y0, y1, cb, cr;
    // The second pixel is black, so y1 must be 64 whatever the row holds. Cb and Cr must come from
    // the first pixel alone: any share of the black one would pull them towards 512.
    rgb2yuv_int_pair(w.hd, w.r, w.g, w.b, 0, 0, 0, &y0, &y1, &cb, &cr);
    EXPECT_EQ(y0, w.y);
    EXPECT_EQ(y1, 64);
    EXPECT_EQ(cb, w.cb);
    EXPECT_EQ(cr, w.cr);
}

// SD and HD weigh the channels differently, so one colour gives two results. Blue luma is 0.114 x
// 876 + 64 = 163.9, stored as 164, in SD, but 0.0722 x 876 + 64 = 127.2, stored as 127, in HD. A
// pure primary drives its own chroma to the upper limit of 960. Greys have no colour difference
// and stay at 512.
INSTANTIATE_TEST_SUITE_P(Rows, StillColourInt,
                         ::testing::Values(IntRow{false, 255, 255, 255, 940, 512, 512},
                                           IntRow{true, 255, 255, 255, 940, 512, 512},
                                           IntRow{false, 0, 0, 0, 64, 512, 512},
                                           IntRow{true, 0, 0, 0, 64, 512, 512},
                                           // pure blue: SD Cr = 78588577 / 178755 = 439
                                           IntRow{false, 0, 0, 255, 164, 960, 439},
                                           IntRow{true, 0, 0, 255, 127, 960, 471},
                                           IntRow{false, 255, 0, 0, 326, 361, 960},
                                           IntRow{true, 0, 255, 0, 691, 167, 105}));

TEST(StillColour, KeyFromAlpha)
{
    // The key is 64 + 876 x a / 255, rounded: alpha 128 gives 503.7 and so 504, alpha 1 gives 67.4
    // and so 67. Both ends are exact, 0 at 64 and 255 at 940.
    const struct {
        int a;
        uint16_t key;
    } rows[] = {{0, 64}, {128, 504}, {255, 940}, {1, 67}};
    for (auto &r : rows)
        EXPECT_EQ(alpha2key_int(r.a), r.key) << r.a;
}

// One pixel's samples and the RGB bytes they must turn into. The two blue rows of StillColourInt
// come back here with input and output swapped.
struct BackRow {
    bool hd;
    int y, cb, cr;
    uint8_t r, g, b;
};

class StillColourBack : public ::testing::TestWithParam<BackRow> {};

TEST_P(StillColourBack, SamplesToPixel)
{
    const BackRow &w = GetParam();
    uint8_t r, g, b;
    yuv2rgb_int(w.hd, w.y, w.cb, w.cr, &r, &g, &b);
    EXPECT_EQ(r, w.r);
    EXPECT_EQ(g, w.g);
    EXPECT_EQ(b, w.b);
}

// Luma 1023 lies above the 940 of white and must saturate at 255 rather than wrap in the byte. The
// blue rows start from rounded samples, so the channels that should be 0 or 255 only come out
// exactly if small deviations are rounded or clamped away.
INSTANTIATE_TEST_SUITE_P(Rows, StillColourBack,
                         ::testing::Values(BackRow{false, 940, 512, 512, 255, 255, 255},
                                           BackRow{true, 940, 512, 512, 255, 255, 255},
                                           BackRow{false, 64, 512, 512, 0, 0, 0},
                                           // luma 1023 converts as white
                                           BackRow{false, 1023, 512, 512, 255, 255, 255},
                                           BackRow{true, 1023, 512, 512, 255, 255, 255},
                                           BackRow{false, 164, 960, 439, 0, 0, 255},
                                           BackRow{true, 127, 960, 471, 0, 0, 255}));

// Chroma is limited to 64 to 960 before use, so 0 must act as 64 and 1023 as 960. Luma is held at
// 500, inside its range, so that only the chroma limits are at work.
TEST(StillColour, ChromaZeroConvertsAsSixtyFour)
{
    for (bool hd : {false, true}) {
        uint8_t a[3], b[3];
        yuv2rgb_int(hd, 500, 0, 0, &a[0], &a[1], &a[2]);
        yuv2rgb_int(hd, 500, 64, 64, &b[0], &b[1], &b[2]);
        EXPECT_EQ(0, memcmp(a, b, 3));
        yuv2rgb_int(hd, 500, 1023, 1023, &a[0], &a[1], &a[2]);
        yuv2rgb_int(hd, 500, 960, 960, &b[0], &b[1], &b[2]);
        EXPECT_EQ(0, memcmp(a, b, 3));
    }
}

TEST(StillColour, FloatWhiteAndBlack)
{
    for (bool hd : {false, true}) {
        const uint8_t white[12] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
        const uint8_t black[12] = {};
        uint8_t l[5], c[5];
        uint16_t ys[4], cs[4];
        // One unit is four pixels: twelve RGB bytes become five packed luma bytes and five packed
        // chroma bytes, which are unpacked again for the comparison.
        rgb2yuvUnit(white, 0, hd, l, c);
        sfm_unpack4(l, ys);
        sfm_unpack4(c, cs);
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(ys[i], 940);
            EXPECT_EQ(cs[i], 512);
        }
        rgb2yuvUnit(black, 0, hd, l, c);
        sfm_unpack4(l, ys);
        sfm_unpack4(c, cs);
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(ys[i], 64);
            EXPECT_EQ(cs[i], 512);
        }
        // Key mode: one byte per pixel, luma 64 + 876 x key / 255 rounded.
        const uint8_t key[4] = {0, 128, 255, 51};
        // With key 1 the source is four bytes, not twelve, and each byte stands for a grey pixel.
        // That is why every chroma sample must be 512. Byte 51 gives 64 + 876 x 51 / 255 = 239.2,
        // stored as 239.
        rgb2yuvUnit(key, 1, hd, l, c);
        sfm_unpack4(l, ys);
        sfm_unpack4(c, cs);
        EXPECT_EQ(ys[0], 64);
        EXPECT_EQ(ys[1], 504);
        EXPECT_EQ(ys[2], 940);
        EXPECT_EQ(ys[3], 239);
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(cs[i], 512);
    }
}

TEST(StillColour, FloatUnitTakesChromaFromPixelsZeroAndTwo)
{
    // blue, red, green, white: Cb, Cr of blue and of green.
    const uint8_t px[12] = {0, 0, 255, 255, 0, 0, 0, 255, 0, 255, 255, 255};
    uint8_t l[5], c[5];
    uint16_t ys[4], cs[4];
    rgb2yuvUnit(px, 0, false, l, c);
    sfm_unpack4(l, ys);
    sfm_unpack4(c, cs);
    EXPECT_EQ(ys[0], 164);  // 0.114 x 876 + 64.5
    EXPECT_EQ(ys[1], 326);  // 0.299 x 876 + 64.5
    EXPECT_EQ(ys[2], 578);
    EXPECT_EQ(ys[3], 940);
    // Chroma is stored as Cb, Cr, Cb, Cr, one couple for each two pixels. Red and white, at the
    // odd places, leave no trace in it. Green gives Cb = 512 - 0.587 / 0.886 x 448 = 215.2 and Cr
    // = 512 - 0.587 / 0.701 x 448 = 136.9.
    EXPECT_EQ(cs[0], 960);
    EXPECT_EQ(cs[1], 439);
    EXPECT_EQ(cs[2], 215);
    EXPECT_EQ(cs[3], 137);
}

TEST(StillColour, SdIntegerRoundTripKeepsEvenPixelsClose)
{
    // Each pair: the even pixel comes back within a level; the odd one keeps
    // its own luma but takes the even pixel's colour.
    const int pairs[][6] = {{200, 30, 90, 20, 240, 20}, {12, 250, 128, 255, 0, 0}, {77, 77, 200, 77, 77, 200}};
    for (auto &p : pairs) {
        uint16_t y0, y1, cb, cr;
        rgb2yuv_int_pair(false, p[0], p[1], p[2], p[3], p[4], p[5], &y0, &y1, &cb, &cr);
        uint8_t r, g, b;
        yuv2rgb_int(false, y0, cb, cr, &r, &g, &b);
        EXPECT_NEAR(r, p[0], 1);
        EXPECT_NEAR(g, p[1], 1);
        EXPECT_NEAR(b, p[2], 1);
        uint16_t yo, y_unused, cbo, cro;
        // The odd pixel is converted again as the first of a new pair, which shows that its luma
        // does not depend on its place in the pair.
        rgb2yuv_int_pair(false, p[3], p[4], p[5], 0, 0, 0, &yo, &y_unused, &cbo, &cro);
        EXPECT_EQ(y1, yo);
    }
}

TEST(StillColour, FloatRuleRestoresEveryPairConstantColour)
{
    // A spread of colours through both float rules comes back exactly.
    for (bool hd : {false, true}) {
        // colYUV2RGB takes no SD or HD argument, so the inverse must be chosen here to match the
        // flag given to rgb2yuvUnit. A mismatched rule would return other colours.
        pFuncYUV2RGB = hd ? tranYUV2RGB_HD : tranYUV2RGB_SD;
        for (int r = 0; r < 256; r += 17)
            for (int g = 0; g < 256; g += 15)
                for (int b = 0; b < 256; b += 5) {
                    uint8_t px[12];
                    // All four pixels get the same colour because an odd pixel keeps no chroma of
                    // its own. With mixed colours, an exact comparison would fail at pixels 1 and
                    // 3.
                    for (int i = 0; i < 4; i++) {
                        px[3 * i] = (uint8_t)r;
                        px[3 * i + 1] = (uint8_t)g;
                        px[3 * i + 2] = (uint8_t)b;
                    }
                    uint8_t l[5], c[5], out[12];
                    rgb2yuvUnit(px, 0, hd, l, c);
                    ASSERT_EQ(colYUV2RGB(l, c, 4, out), 0);
                    ASSERT_EQ(0, memcmp(out, px, 12)) << r << " " << g << " " << b;
                }
    }
}

TEST(StillColour, FloatBackClampsSamples)
{
    uint8_t rgb[3];
    tranYUV2RGB_SD(1023, 512, 512, rgb);
    EXPECT_EQ(rgb[0], 255);
    tranYUV2RGB_SD(0, 512, 512, rgb);
    EXPECT_EQ(rgb[0], 0);
    // checkYUV limits luma and chroma alike to 64 to 960, so luma 1023 becomes 960, still above
    // white, and checkRGB then cuts the result to 255. For 0.5 checkRGB gives 0.5 x 255 + 0.5 =
    // 128.
    EXPECT_EQ(checkYUV(0), 64);
    EXPECT_EQ(checkYUV(1023), 960);
    EXPECT_EQ(checkRGB(-0.1), 0);
    EXPECT_EQ(checkRGB(1.2), 255);
    EXPECT_EQ(checkRGB(0.5), 128);
}

TEST(StillColour, FrameConversionsRefuseBadArguments)
{
    StillBuf body;
    size_t n = 0;
    uint8_t rgb[12] = {};
    EXPECT_EQ(tranRGB2YUV(rgb, &body, &n, 0, 0), -1);
    EXPECT_EQ(tranRGB2YUV(rgb, &body, &n, 7, 0), -1);
    StillBuf out;
    uint8_t small[16] = {};
    // Format 1 has two planes of 471360 bytes, 942720 together, while its body length is 16 more.
    // The buffer really holds 16 bytes, so the length must be refused before any sample is read.
    EXPECT_EQ(tranYUV2RGB(small, 942736, &out, &n), -2);  // a body length, not the planes
    EXPECT_EQ(tranYUV2RGB(small, 16, &out, &n), -2);
    pFuncYUV2RGB = nullptr;
    EXPECT_EQ(colYUV2RGB(small, small, 4, rgb), -1);
    // The pointer is set again so that the next call gets as far as the null source, which has its
    // own code, -2. It also leaves a usable rule behind for later tests.
    pFuncYUV2RGB = tranYUV2RGB_SD;
    EXPECT_EQ(colYUV2RGB(nullptr, small, 4, rgb), -2);
}

TEST(StillColour, FrameRoundTripPlacesLinesByField)
{
    // A frame of one colour per line through tranRGB2YUV and tranYUV2RGB.
    for (int fmt : {1, 2, 3, 4}) {
        const SfmGeometry *g = sfm_geometry(fmt);
        size_t row = (size_t)g->width * 3;
        StillBuf rgb((uint8_t *)malloc(row * (size_t)g->lines));
        for (int y = 0; y < g->lines; y++)
            for (size_t i = 0; i < row; i += 3) {
                // Each line has a single colour, so shared chroma loses nothing, and neighbouring
                // lines differ, so a line put in the wrong place shows up in the comparison.
                rgb[(size_t)y * row + i] = (uint8_t)y;
                rgb[(size_t)y * row + i + 1] = (uint8_t)(255 - y);
                rgb[(size_t)y * row + i + 2] = (uint8_t)(y * 3);
            }
        StillBuf body;
        size_t n = 0;
        ASSERT_EQ(tranRGB2YUV(rgb.get(), &body, &n, fmt, 0), 0);
        ASSERT_EQ(n, 2 * (size_t)g->plane_size);
        // Frame line 1 lies in field 2 for interlaced formats.
        const size_t line1[5] = {0, 237120 + 60, 279360 + 60, 1296000, 1600};
        EXPECT_EQ(sfm_line_offset(g, 1), line1[fmt]);
        StillBuf back;
        size_t bn = 0;
        // No format is passed on the way back: the geometry has to be found from the length n.
        ASSERT_EQ(tranYUV2RGB(body.get(), n, &back, &bn), 0);
        ASSERT_EQ(bn, row * (size_t)g->lines);
        EXPECT_EQ(0, memcmp(back.get(), rgb.get(), bn)) << fmt;
    }
}

} // namespace
