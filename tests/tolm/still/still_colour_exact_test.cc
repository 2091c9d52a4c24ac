// The colour rules of the PNG converter against their floating-point
// formulas, written out here as the reference: every 8-bit RGB triple into
// samples, and every sample value back to each of R, G and B, must come out
// bit for bit as the formulas give them.
#include "tolm/still/still_colour.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct RefWeights {
    double wr, wg, wb, cb_div, cr_div;
};
constexpr RefWeights kRefSd = {0.299, 0.587, 0.114, 0.886, 0.701};
constexpr RefWeights kRefHd = {0.2126, 0.7152, 0.0722, 0.9278, 0.7874};

// One pixel into its luma and (as the even pixel of a pair) its Cb, Cr.
void ref_rgb2yuv(bool hd, int R, int G, int B, uint16_t *y, uint16_t *cb, uint16_t *cr)
{
    const RefWeights &w = hd ? kRefHd : kRefSd;
    float r = (float)R / 255.0f, g = (float)G / 255.0f, b = (float)B / 255.0f;
    double l = w.wr * r + w.wg * g + w.wb * b;
    *y = (uint16_t)(int)(l * 876 + 64 + 0.5);
    *cb = (uint16_t)(int)((b - l) / w.cb_div * 448 + 512 + 0.5);
    *cr = (uint16_t)(int)((r - l) / w.cr_div * 448 + 512 + 0.5);
}

struct RefInverse {
    double kr, kgb, kgr, kb;
};
constexpr RefInverse kRefInvSd = {0.701, 0.1721, 0.3571, 0.886};
constexpr RefInverse kRefInvHd = {0.7874, 0.0937, 0.2341, 0.9278};

int ref_clamp(int v)
{
    return v < 64 ? 64 : v > 960 ? 960 : v;
}

uint8_t ref_channel(double v)
{
    if (v < 0)
        return 0;
    if (v > 1)
        return 255;
    return (uint8_t)(int)(v * 255 + 0.5);
}

uint8_t ref_r(bool hd, int y, int cr)
{
    const RefInverse &k = hd ? kRefInvHd : kRefInvSd;
    double yp = (ref_clamp(y) - 64) / 876.0;
    double crp = ref_clamp(cr) - 512;
    return ref_channel(yp + crp * k.kr / 448);
}

uint8_t ref_g(bool hd, int y, int cb, int cr)
{
    const RefInverse &k = hd ? kRefInvHd : kRefInvSd;
    double yp = (ref_clamp(y) - 64) / 876.0;
    double cbp = ref_clamp(cb) - 512;
    double crp = ref_clamp(cr) - 512;
    return ref_channel(yp - cbp * k.kgb / 448 - crp * k.kgr / 448);
}

uint8_t ref_b(bool hd, int y, int cb)
{
    const RefInverse &k = hd ? kRefInvHd : kRefInvSd;
    double yp = (ref_clamp(y) - 64) / 876.0;
    double cbp = ref_clamp(cb) - 512;
    return ref_channel(yp + cbp * k.kb / 448);
}

// Converts one unit (four RGB pixels, or four key bytes) and counts the
// samples that differ from the formulas, reporting the first few wrong ones.
long unit_mismatches(bool hd, const uint8_t *src, int key, long *reported)
{
    uint8_t l[5], c[5];
    rgb2yuvUnit(src, key, hd, l, c);
    uint16_t ys[4], cs[4];
    sfm_unpack4(l, ys);
    sfm_unpack4(c, cs);
    long wrong = 0;
    for (int i = 0; i < 4; i++) {
        const uint8_t *p = key ? src + i : src + 3 * i;
        const int r = p[0], g = key ? p[0] : p[1], b = key ? p[0] : p[2];
        uint16_t y, cb, cr;
        ref_rgb2yuv(hd, r, g, b, &y, &cb, &cr);
        bool bad = ys[i] != y;
        if (i % 2 == 0)
            bad = bad || cs[i] != cb || cs[i + 1] != cr;
        if (bad && (*reported)++ < 5)
            ADD_FAILURE() << "hd " << hd << " key " << key << " rgb " << r << "," << g << "," << b;
        wrong += bad;
    }
    return wrong;
}

// All 2^24 triples, four pixels per unit: the pixel's own triple, and a
// neighbour so that pixels 1 and 3 carry other colours than 0 and 2.
TEST(StillColourExact, EveryRgbTripleToSamples)
{
    for (bool hd : {false, true}) {
        long wrong = 0, reported = 0;
        for (uint32_t rgb = 0; rgb < (1u << 24); rgb += 4) {
            uint8_t px[12];
            for (uint32_t i = 0; i < 4; i++) {
                uint32_t v = rgb + i;
                px[3 * i] = (uint8_t)(v >> 16);
                px[3 * i + 1] = (uint8_t)(v >> 8);
                px[3 * i + 2] = (uint8_t)v;
            }
            wrong += unit_mismatches(hd, px, 0, &reported);
        }
        EXPECT_EQ(wrong, 0) << "hd " << hd;
    }
}

TEST(StillColourExact, EveryKeyByteToSamples)
{
    for (bool hd : {false, true}) {
        long wrong = 0, reported = 0;
        for (int k = 0; k < 256; k += 4) {
            const uint8_t key[4] = {(uint8_t)k, (uint8_t)(k + 1), (uint8_t)(k + 2), (uint8_t)(k + 3)};
            wrong += unit_mismatches(hd, key, 1, &reported);
        }
        EXPECT_EQ(wrong, 0) << "hd " << hd;
    }
}

// R and B hang on luma and one chroma sample: every pair of 10-bit values.
TEST(StillColourExact, EverySamplePairToRedAndBlue)
{
    for (bool hd : {false, true}) {
        YUV2RGBFunc f = hd ? tranYUV2RGB_HD : tranYUV2RGB_SD;
        long wrong = 0;
        for (int y = 0; y < 1024; y++)
            for (int c = 0; c < 1024; c++) {
                uint8_t a[3], b[3];
                f(y, c, 512, a);
                f(y, 512, c, b);
                if ((a[2] != ref_b(hd, y, c) || b[0] != ref_r(hd, y, c)) && wrong++ < 5)
                    ADD_FAILURE() << "hd " << hd << " y " << y << " c " << c;
            }
        EXPECT_EQ(wrong, 0) << "hd " << hd;
    }
}

// G hangs on all three: every luma and Cb with Cr swept in steps through its
// range (and at and around its limits), and the other way round; then
// points where the exact value lies on a rounding boundary.
TEST(StillColourExact, SampleTriplesToGreen)
{
    std::vector<int> fixed;
    for (int v = 0; v < 1024; v += 37)
        fixed.push_back(v);
    for (int v : {63, 64, 65, 511, 512, 513, 959, 960, 961, 1023})
        fixed.push_back(v);
    for (bool hd : {false, true}) {
        YUV2RGBFunc f = hd ? tranYUV2RGB_HD : tranYUV2RGB_SD;
        long wrong = 0;
        for (int y = 0; y < 1024; y++)
            for (int c = 0; c < 1024; c++)
                for (int k : fixed) {
                    uint8_t a[3], b[3];
                    f(y, c, k, a);
                    f(y, k, c, b);
                    if ((a[1] != ref_g(hd, y, c, k) || b[1] != ref_g(hd, y, k, c)) && wrong++ < 5)
                        ADD_FAILURE() << "hd " << hd << " y " << y << " c " << c << " k " << k;
                }
        EXPECT_EQ(wrong, 0) << "hd " << hd;
    }
    const int ties[][3] = {{137, 846, 474}, {867, 178, 550}};
    for (auto &t : ties) {
        uint8_t a[3];
        tranYUV2RGB_HD(t[0], t[1], t[2], a);
        EXPECT_EQ(a[1], ref_g(true, t[0], t[1], t[2]));
    }
}

// The per-pixel rules take any int: values beyond the 10 bits clamp as the
// nearest limit does.
TEST(StillColourExact, SamplesBeyondTenBitsToPixels)
{
    const int values[] = {-100000, -1, 0, 63, 64, 512, 960, 961, 1023, 1024, 5000, 1 << 30};
    for (bool hd : {false, true}) {
        YUV2RGBFunc f = hd ? tranYUV2RGB_HD : tranYUV2RGB_SD;
        for (int y : values)
            for (int cb : values)
                for (int cr : values) {
                    uint8_t a[3];
                    f(y, cb, cr, a);
                    EXPECT_EQ(a[0], ref_r(hd, y, cr)) << hd << " " << y << " " << cb << " " << cr;
                    EXPECT_EQ(a[1], ref_g(hd, y, cb, cr)) << hd << " " << y << " " << cb << " " << cr;
                    EXPECT_EQ(a[2], ref_b(hd, y, cb)) << hd << " " << y << " " << cb << " " << cr;
                }
    }
}

// A whole line pair back to pixels, by the rule the last frame chose.
TEST(StillColourExact, LinePairToPixels)
{
    const uint16_t ys[8] = {64, 940, 1023, 0, 300, 301, 700, 64};
    const uint16_t cs[8] = {960, 64, 512, 512, 100, 900, 0, 1023};
    uint8_t luma[10], chroma[10];
    sfm_pack4(ys, luma);
    sfm_pack4(ys + 4, luma + 5);
    sfm_pack4(cs, chroma);
    sfm_pack4(cs + 4, chroma + 5);
    for (bool hd : {false, true}) {
        pFuncYUV2RGB = hd ? tranYUV2RGB_HD : tranYUV2RGB_SD;
        uint8_t rgb[24];
        ASSERT_EQ(colYUV2RGB(luma, chroma, 8, rgb), 0);
        for (int x = 0; x < 8; x++) {
            int cb = cs[x & ~1], cr = cs[x | 1];
            EXPECT_EQ(rgb[3 * x], ref_r(hd, ys[x], cr)) << x;
            EXPECT_EQ(rgb[3 * x + 1], ref_g(hd, ys[x], cb, cr)) << x;
            EXPECT_EQ(rgb[3 * x + 2], ref_b(hd, ys[x], cb)) << x;
        }
    }
}

// Whole lines through the line converter: every 8-bit RGB triple as the
// even pixel of a pair (whose Cb, Cr are stored) and as the odd one, in
// lines of the widths the stills have and in short lines whose end is not a
// whole run of eight pixels.

// Converts a line of width pixels and counts the samples that differ from
// the formula, reporting the first few.
long line_mismatches(bool hd, const std::vector<uint8_t> &rgb, int width, long *reported)
{
    std::vector<uint8_t> luma((size_t)width / 4 * 5), chroma((size_t)width / 4 * 5);
    rgb2yuvRow(rgb.data(), width, 0, hd, luma.data(), chroma.data());
    long wrong = 0;
    for (int x = 0; x < width; x += 4) {
        uint16_t ys[4], cs[4];
        sfm_unpack4(luma.data() + (size_t)x / 4 * 5, ys);
        sfm_unpack4(chroma.data() + (size_t)x / 4 * 5, cs);
        for (int i = 0; i < 4; i++) {
            const uint8_t *p = rgb.data() + 3 * (size_t)(x + i);
            uint16_t y, cb, cr;
            ref_rgb2yuv(hd, p[0], p[1], p[2], &y, &cb, &cr);
            bool bad = ys[i] != y;
            if (i % 2 == 0)
                bad = bad || cs[i] != cb || cs[i + 1] != cr;
            if (bad && (*reported)++ < 5)
                ADD_FAILURE() << "hd " << hd << " width " << width << " x " << x + i << " rgb "
                              << (int)p[0] << "," << (int)p[1] << "," << (int)p[2];
            wrong += bad;
        }
    }
    return wrong;
}

// Fills a line with consecutive triples from first on, pixel x taking
// first + x / 2 at even x and first + x / 2 + shift at odd x.
void fill_line(std::vector<uint8_t> *rgb, int width, uint32_t first, uint32_t shift)
{
    rgb->assign(3 * (size_t)width, 0);
    for (int x = 0; x < width; x++) {
        const uint32_t v = (first + (uint32_t)x / 2 + (x % 2 ? shift : 0)) & 0xFFFFFFu;
        (*rgb)[3 * (size_t)x] = (uint8_t)(v >> 16);
        (*rgb)[3 * (size_t)x + 1] = (uint8_t)(v >> 8);
        (*rgb)[3 * (size_t)x + 2] = (uint8_t)v;
    }
}

// Every triple once as an even pixel and once as an odd one, in lines of
// 1920 pixels.
TEST(StillColourLines, EveryRgbTripleInFullLines)
{
    constexpr int kWidth = 1920;
    std::vector<uint8_t> rgb;
    for (bool hd : {false, true}) {
        long wrong = 0, reported = 0;
        for (uint32_t first = 0; first < (1u << 24); first += kWidth / 2) {
            fill_line(&rgb, kWidth, first, 0);
            wrong += line_mismatches(hd, rgb, kWidth, &reported);
        }
        EXPECT_EQ(wrong, 0) << "hd " << hd;
    }
}

// Lines of every width the stills have and short ones, each pixel of them
// checked, from a spread of starting triples.
TEST(StillColourLines, LineWidths)
{
    const int widths[] = {4, 8, 12, 16, 20, 28, 36, 720, 1280, 1920};
    std::vector<uint8_t> rgb;
    for (bool hd : {false, true})
        for (int width : widths) {
            long wrong = 0, reported = 0;
            for (uint32_t first = 0; first < (1u << 24); first += 0x10101 * 7 + 911)
                for (uint32_t shift : {1u, 0x5A5A5Au}) {
                    fill_line(&rgb, width, first, shift);
                    wrong += line_mismatches(hd, rgb, width, &reported);
                }
            EXPECT_EQ(wrong, 0) << "hd " << hd << " width " << width;
        }
}

} // namespace
