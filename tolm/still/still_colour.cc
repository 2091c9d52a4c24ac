// Colour conversion between RGB pictures and still samples.
#include "tolm/still/still_colour.h"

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

} // namespace

void rgb2yuvUnit(const uint8_t *src, int key, bool hd, uint8_t *luma, uint8_t *chroma)
{
    const FloatWeights &w = hd ? kHdWeights : kSdWeights;
    float r[4], g[4], b[4];
    for (int i = 0; i < 4; i++) {
        if (key) {
            r[i] = g[i] = b[i] = (float)src[i] / 255.0f;
        } else {
            r[i] = (float)src[3 * i] / 255.0f;
            g[i] = (float)src[3 * i + 1] / 255.0f;
            b[i] = (float)src[3 * i + 2] / 255.0f;
        }
    }
    uint16_t ys[4], cs[4];
    for (int i = 0; i < 4; i++) {
        double l = w.wr * r[i] + w.wg * g[i] + w.wb * b[i];
        ys[i] = (uint16_t)(int)(l * 876 + 64 + 0.5);
    }
    for (int i = 0; i < 4; i += 2) {
        double l = w.wr * r[i] + w.wg * g[i] + w.wb * b[i];
        cs[i] = (uint16_t)(int)((b[i] - l) / w.cb_div * 448 + 512 + 0.5);
        cs[i + 1] = (uint16_t)(int)((r[i] - l) / w.cr_div * 448 + 512 + 0.5);
    }
    sfm_pack4(ys, luma);
    sfm_pack4(cs, chroma);
}

void rgb2yuvRow(const uint8_t *src, int width, int key, bool hd, uint8_t *luma, uint8_t *chroma)
{
    size_t step = key ? 4 : 12;
    for (int x = 0; x + 4 <= width; x += 4) {
        rgb2yuvUnit(src, key, hd, luma, chroma);
        src += step;
        luma += 5;
        chroma += 5;
    }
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

void yuv2rgb_float(const InverseFactors &k, int y, int cb, int cr, uint8_t *rgb)
{
    double yp = (checkYUV(y) - 64) / 876.0;
    double cbp = checkYUV(cb) - 512;
    double crp = checkYUV(cr) - 512;
    rgb[0] = checkRGB(yp + crp * k.kr / 448);
    rgb[1] = checkRGB(yp - cbp * k.kgb / 448 - crp * k.kgr / 448);
    rgb[2] = checkRGB(yp + cbp * k.kb / 448);
}

} // namespace

void tranYUV2RGB_SD(int y, int cb, int cr, uint8_t *rgb)
{
    yuv2rgb_float(kSdInverse, y, cb, cr, rgb);
}

void tranYUV2RGB_HD(int y, int cb, int cr, uint8_t *rgb)
{
    yuv2rgb_float(kHdInverse, y, cb, cr, rgb);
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

int tranYUV2RGB(const uint8_t *body, size_t body_bytes, StillBuf *rgb, size_t *rgb_bytes)
{
    const SfmGeometry *g = body_bytes <= 0xFFFFFFFFu ? sfm_geometry_by_planes((uint32_t)body_bytes)
                                                     : nullptr;
    if (!g)
        return -2;
    pFuncYUV2RGB = g->hd ? tranYUV2RGB_HD : tranYUV2RGB_SD;
    size_t row_bytes = (size_t)g->width * 3;
    size_t n = row_bytes * (size_t)g->lines;
    StillBuf out((uint8_t *)malloc(n));
    if (!out)
        return -1;
    for (int i = 0; i < g->lines; i++) {
        size_t off = sfm_line_offset(g, i);
        int rc = colYUV2RGB(body + off, body + g->plane_size + off, g->width,
                            out.get() + (size_t)i * row_bytes);
        if (rc != 0)
            return rc;
    }
    *rgb = std::move(out);
    *rgb_bytes = n;
    return 0;
}
