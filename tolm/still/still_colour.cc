// Colour conversion between RGB pictures and still samples.
#include "tolm/still/still_colour.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

YUV2RGBFunc pFuncYUV2RGB = nullptr;

void rgb2yuv_int_pair(bool hd, int r0, int g0, int b0, int r1, int g1, int b1, uint16_t *y0,
                      uint16_t *y1, uint16_t *cb, uint16_t *cr)
{
    if (!hd) {
        *y0 = (uint16_t)(64 + (876 * (299 * r0 + 587 * g0 + 114 * b0) + 127500) / 255000);
        *y1 = (uint16_t)(64 + (876 * (299 * r1 + 587 * g1 + 114 * b1) + 127500) / 255000);
        *cb = (uint16_t)(((886 * b0 - 587 * g0 - 299 * r0) * 448 + 115789125) / 225930);
        *cr = (uint16_t)(((701 * r0 - 587 * g0 - 114 * b0) * 448 + 91611937) / 178755);
    } else {
        *y0 = (uint16_t)(64 + (876 * (1063 * r0 + 3576 * g0 + 361 * b0) + 637500) / 1275000);
        *y1 = (uint16_t)(64 + (876 * (1063 * r1 + 3576 * g1 + 361 * b1) + 637500) / 1275000);
        *cb = (uint16_t)(((4639 * b0 - 3576 * g0 - 1063 * r0) * 448 + 606259312) / 1182945);
        *cr = (uint16_t)(((3937 * r0 - 3576 * g0 - 361 * b0) * 448 + 514516687) / 1003935);
    }
}

uint16_t alpha2key_int(int alpha)
{
    return (uint16_t)(64 + (876000 * alpha + 127500) / 255000);
}

namespace {

int clampi(int v, int lo, int hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

uint8_t channel_int(int value)
{
    int v = value + 2056;
    if (v < 0)
        return 0;
    if (v > 1048575)
        return 255;
    return (uint8_t)(v * 255 / 1048576);
}

} // namespace

void yuv2rgb_int(bool hd, int y, int cb, int cr, uint8_t *r, uint8_t *g, uint8_t *b)
{
    int a = clampi(y, 64, 940) - 64;
    int cbp = clampi(cb, 64, 960) - 512;
    int crp = clampi(cr, 64, 960) - 512;
    int e = ((a * 1024 + 438) / 4 / 219) * 1024;
    int f = cbp * 1024 / 448;
    int d = crp * 1024 / 448;
    if (!hd) {
        *r = channel_int(e + 717 * d);
        *g = channel_int(e - 176 * f - 365 * d);
        *b = channel_int(e + 907 * f);
    } else {
        *r = channel_int(e + 805 * d);
        *g = channel_int(e - 96 * f - 239 * d);
        *b = channel_int(e + 950 * f);
    }
}

namespace {

struct FloatWeights {
    double wr, wg, wb, cb_div, cr_div;
};
constexpr FloatWeights kSdWeights = {0.299, 0.587, 0.114, 0.886, 0.701};
constexpr FloatWeights kHdWeights = {0.2126, 0.7152, 0.0722, 0.9278, 0.7874};

struct InverseFactors {
    double kr, kgb, kgr, kb;
};
constexpr InverseFactors kSdInverse = {0.701, 0.1721, 0.3571, 0.886};
constexpr InverseFactors kHdInverse = {0.7874, 0.0937, 0.2341, 0.9278};

// The floating-point rule of the PNG importer, for one pixel of levels
// r, g, b (each the float nearest level / 255):
//   l  = wr r + wg g + wb b
//   Y  = (int)(l 876 + 64.5)
//   Cb = (int)((b - l) / cb_div 448 + 512.5)
//   Cr = (int)((r - l) / cr_div 448 + 512.5)
// Each is a sum of one term per channel, so it is kept as three tables of
// 256 terms in 32.32 fixed point (the constant folded into one of them),
// summed and cut to the integer part. With 32 fraction bits the sum lands
// on the same integer as the floating-point rule for every one of the 2^24
// RGB triples (the colour tests go through all of them).
constexpr int kFixedShift = 32;

// The terms one channel level adds to Y, Cb and Cr.
struct ForwardTerms {
    int64_t y, cb, cr;
};
struct ForwardTables {
    ForwardTerms ch[3][256];  // R, G, B
};

int64_t fixed(long double v)
{
    return llroundl(v * (long double)(1ull << kFixedShift));
}

ForwardTables make_forward(const FloatWeights &w)
{
    ForwardTables t{};
    const long double wr = w.wr, wg = w.wg, wb = w.wb;
    const long double kb = 448.0L / (long double)w.cb_div, kr = 448.0L / (long double)w.cr_div;
    for (int v = 0; v < 256; v++) {
        const long double f = (float)v / 255.0f;
        t.ch[0][v] = {fixed(876.0L * wr * f + 64.5L), fixed(-kb * wr * f),
                      fixed(kr * (1.0L - wr) * f + 512.5L)};
        t.ch[1][v] = {fixed(876.0L * wg * f), fixed(-kb * wg * f), fixed(-kr * wg * f)};
        t.ch[2][v] = {fixed(876.0L * wb * f), fixed(kb * (1.0L - wb) * f + 512.5L),
                      fixed(-kr * wb * f)};
    }
    return t;
}

const ForwardTables &forward_tables(bool hd)
{
    static const ForwardTables sd = make_forward(kSdWeights);
    static const ForwardTables hdt = make_forward(kHdWeights);
    return hd ? hdt : sd;
}

inline uint32_t fixed_int(int64_t sum)
{
    return (uint32_t)(sum >> kFixedShift) & 0x3FFu;
}

// Four 10-bit samples into 5 bytes, as sfm_pack4 lays them out.
inline void pack_samples(uint32_t s0, uint32_t s1, uint32_t s2, uint32_t s3, uint8_t *out)
{
    const uint64_t v = (uint64_t)s0 << 30 | (uint64_t)s1 << 20 | (uint64_t)s2 << 10 | s3;
    out[0] = (uint8_t)(v >> 32);
    out[1] = (uint8_t)(v >> 24);
    out[2] = (uint8_t)(v >> 16);
    out[3] = (uint8_t)(v >> 8);
    out[4] = (uint8_t)v;
}

// Four pixels (three bytes each, or one key byte each) into 5 luma and 5
// chroma bytes: four lumas, and Cb, Cr of pixels 0 and 2.
template <bool Key>
inline void unit_to_yuv(const ForwardTables &t, const uint8_t *src, uint8_t *luma, uint8_t *chroma)
{
    const ForwardTerms *p[4][3];
    for (int i = 0; i < 4; i++) {
        const uint8_t *px = Key ? src + i : src + 3 * i;
        p[i][0] = &t.ch[0][px[0]];
        p[i][1] = &t.ch[1][Key ? px[0] : px[1]];
        p[i][2] = &t.ch[2][Key ? px[0] : px[2]];
    }
    uint32_t y[4];
    for (int i = 0; i < 4; i++)
        y[i] = fixed_int(p[i][0]->y + p[i][1]->y + p[i][2]->y);
    pack_samples(y[0], y[1], y[2], y[3], luma);
    pack_samples(fixed_int(p[0][0]->cb + p[0][1]->cb + p[0][2]->cb),
                 fixed_int(p[0][0]->cr + p[0][1]->cr + p[0][2]->cr),
                 fixed_int(p[2][0]->cb + p[2][1]->cb + p[2][2]->cb),
                 fixed_int(p[2][0]->cr + p[2][1]->cr + p[2][2]->cr), chroma);
}

template <bool Key>
void row_to_yuv(const ForwardTables &t, const uint8_t *src, int width, uint8_t *luma, uint8_t *chroma)
{
    constexpr size_t step = Key ? 4 : 12;
    for (int x = 0; x + 4 <= width; x += 4) {
        unit_to_yuv<Key>(t, src, luma, chroma);
        src += step;
        luma += 5;
        chroma += 5;
    }
}

} // namespace

void rgb2yuvUnit(const uint8_t *src, int key, bool hd, uint8_t *luma, uint8_t *chroma)
{
    const ForwardTables &t = forward_tables(hd);
    if (key)
        unit_to_yuv<true>(t, src, luma, chroma);
    else
        unit_to_yuv<false>(t, src, luma, chroma);
}

void rgb2yuvRow(const uint8_t *src, int width, int key, bool hd, uint8_t *luma, uint8_t *chroma)
{
    const ForwardTables &t = forward_tables(hd);
    if (key)
        row_to_yuv<true>(t, src, width, luma, chroma);
    else
        row_to_yuv<false>(t, src, width, luma, chroma);
}

int tranRGB2YUV(const uint8_t *rgb, StillBuf *body, size_t *body_bytes, int fmFormat, int key)
{
    const SfmGeometry *g = sfm_geometry(fmFormat);
    if (!g || !rgb)
        return -1;
    size_t plane = g->plane_size;
    StillBuf out((uint8_t *)calloc(2, plane));
    if (!out)
        return -1;
    size_t row_bytes = (size_t)g->width * (key ? 1 : 3);
    for (int i = 0; i < g->lines; i++) {
        size_t off = sfm_line_offset(g, i);
        rgb2yuvRow(rgb + (size_t)i * row_bytes, g->width, key, g->hd, out.get() + off,
                   out.get() + plane + off);
    }
    *body = std::move(out);
    *body_bytes = 2 * plane;
    return 0;
}

int checkYUV(int v)
{
    return clampi(v, 64, 960);
}

uint8_t checkRGB(double v)
{
    if (v < 0)
        return 0;
    if (v > 1)
        return 255;
    return (uint8_t)(int)(v * 255 + 0.5);
}

namespace {

// The floating-point rule back to R, G, B, with every term that hangs on one
// sample alone computed once per sample value, by the same operations on the
// same values as the rule itself, so each pixel comes out bit for bit as
// before; only the divisions and the per-pixel call are gone.
struct InverseTables {
    double y[1024];     // (Y - 64) / 876
    double r_cr[1024];  // Cr' kr / 448
    double g_cb[1024];  // Cb' kgb / 448
    double g_cr[1024];  // Cr' kgr / 448
    double b_cb[1024];  // Cb' kb / 448
};

InverseTables make_inverse(const InverseFactors &k)
{
    InverseTables t{};
    for (int v = 0; v < 1024; v++) {
        t.y[v] = (checkYUV(v) - 64) / 876.0;
        double c = checkYUV(v) - 512;
        t.r_cr[v] = c * k.kr / 448;
        t.g_cb[v] = c * k.kgb / 448;
        t.g_cr[v] = c * k.kgr / 448;
        t.b_cb[v] = c * k.kb / 448;
    }
    return t;
}

const InverseTables &inverse_tables(bool hd)
{
    static const InverseTables sd = make_inverse(kSdInverse);
    static const InverseTables hdt = make_inverse(kHdInverse);
    return hd ? hdt : sd;
}

// y, cb, cr within 0-1023.
inline void pixel_to_rgb(const InverseTables &t, int y, int cb, int cr, uint8_t *rgb)
{
    const double yp = t.y[y];
    rgb[0] = checkRGB(yp + t.r_cr[cr]);
    rgb[1] = checkRGB(yp - t.g_cb[cb] - t.g_cr[cr]);
    rgb[2] = checkRGB(yp + t.b_cb[cb]);
}

// Any sample value: those outside 0-1023 are clamped by the rule just as 0 or 1023 are.
inline void sample_to_rgb(bool hd, int y, int cb, int cr, uint8_t *rgb)
{
    pixel_to_rgb(inverse_tables(hd), clampi(y, 0, 1023), clampi(cb, 0, 1023), clampi(cr, 0, 1023),
                 rgb);
}

void line_to_rgb(const InverseTables &t, const uint8_t *luma, const uint8_t *chroma, int width,
                 uint8_t *rgb)
{
    uint16_t ys[4], cs[4];
    for (int x = 0; x + 4 <= width; x += 4) {
        sfm_unpack4(luma, ys);
        sfm_unpack4(chroma, cs);
        pixel_to_rgb(t, ys[0], cs[0], cs[1], rgb);
        pixel_to_rgb(t, ys[1], cs[0], cs[1], rgb + 3);
        pixel_to_rgb(t, ys[2], cs[2], cs[3], rgb + 6);
        pixel_to_rgb(t, ys[3], cs[2], cs[3], rgb + 9);
        luma += 5;
        chroma += 5;
        rgb += 12;
    }
}

} // namespace

void tranYUV2RGB_SD(int y, int cb, int cr, uint8_t *rgb)
{
    sample_to_rgb(false, y, cb, cr, rgb);
}

void tranYUV2RGB_HD(int y, int cb, int cr, uint8_t *rgb)
{
    sample_to_rgb(true, y, cb, cr, rgb);
}

int colYUV2RGB(const uint8_t *luma, const uint8_t *chroma, int width, uint8_t *rgb)
{
    if (!pFuncYUV2RGB)
        return -1;
    if (!luma || !chroma)
        return -2;
    uint16_t ys[4], cs[4];
    for (int x = 0; x + 4 <= width; x += 4) {
        sfm_unpack4(luma, ys);
        sfm_unpack4(chroma, cs);
        pFuncYUV2RGB(ys[0], cs[0], cs[1], rgb);
        pFuncYUV2RGB(ys[1], cs[0], cs[1], rgb + 3);
        pFuncYUV2RGB(ys[2], cs[2], cs[3], rgb + 6);
        pFuncYUV2RGB(ys[3], cs[2], cs[3], rgb + 9);
        luma += 5;
        chroma += 5;
        rgb += 12;
    }
    return 0;
}

int yuv2rgbFrame(const uint8_t *body, size_t body_bytes, uint8_t *rgb)
{
    const SfmGeometry *g = body_bytes <= 0xFFFFFFFFu ? sfm_geometry_by_planes((uint32_t)body_bytes)
                                                     : nullptr;
    if (!g)
        return -2;
    pFuncYUV2RGB = g->hd ? tranYUV2RGB_HD : tranYUV2RGB_SD;
    const InverseTables &t = inverse_tables(g->hd);
    size_t row_bytes = (size_t)g->width * 3;
    for (int i = 0; i < g->lines; i++) {
        size_t off = sfm_line_offset(g, i);
        line_to_rgb(t, body + off, body + g->plane_size + off, g->width, rgb + (size_t)i * row_bytes);
    }
    return 0;
}

int tranYUV2RGB(const uint8_t *body, size_t body_bytes, StillBuf *rgb, size_t *rgb_bytes)
{
    const SfmGeometry *g = body_bytes <= 0xFFFFFFFFu ? sfm_geometry_by_planes((uint32_t)body_bytes)
                                                     : nullptr;
    if (!g)
        return -2;
    pFuncYUV2RGB = g->hd ? tranYUV2RGB_HD : tranYUV2RGB_SD;
    size_t n = (size_t)g->width * 3 * (size_t)g->lines;
    StillBuf out((uint8_t *)malloc(n));
    if (!out)
        return -1;
    yuv2rgbFrame(body, body_bytes, out.get());
    *rgb = std::move(out);
    *rgb_bytes = n;
    return 0;
}
