// Colour conversion between RGB pictures and still samples.
#include "tolm/still/still_colour.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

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

// The same sums by whole lines of RGB pixels, eight pixels at a time. Each
// 32.32 sum S = T_r[r] + T_g[g] + T_b[b] is stood in for by the 32-bit sum
// A = a_r r + a_g g + a_b b + c with 21 fraction bits, whose distance from S
// is at most d (in units of 2^-21) for every triple: the per-channel
// distances of the tables from their straight lines, added up. Wherever
// A - d and A + d have the same integer part, that is the integer part of S;
// where they do not (about one sample in ten thousand), the sample is taken from
// the tables themselves.
constexpr int kLinearShift = 21;

struct LinearSum {
    int32_t a[3];  // per channel level, R, G, B
    int32_t c;
    int32_t d;
};
struct LinearRule {
    LinearSum y, cb, cr;
};

LinearSum make_linear_sum(const ForwardTables &t, int64_t ForwardTerms::*m)
{
    constexpr int64_t unit = 1ll << (kFixedShift - kLinearShift);
    LinearSum s{};
    int64_t lo = 0, hi = 0;
    for (int ch = 0; ch < 3; ch++) {
        const int64_t span = t.ch[ch][255].*m - t.ch[ch][0].*m;
        s.a[ch] = (int32_t)llround((double)span / 255.0 / (double)unit);
        int64_t emin = INT64_MAX, emax = INT64_MIN;
        for (int v = 0; v < 256; v++) {
            const int64_t e = (int64_t)s.a[ch] * v * unit - t.ch[ch][v].*m;
            emin = std::min(emin, e);
            emax = std::max(emax, e);
        }
        lo += emin;
        hi += emax;
    }
    // A unit - S lies within [lo + c unit, hi + c unit]: c centres it.
    s.c = (int32_t)llround(-(double)(lo + hi) / 2.0 / (double)unit);
    const int64_t far =
        std::max(std::llabs(lo + (int64_t)s.c * unit), std::llabs(hi + (int64_t)s.c * unit));
    s.d = (int32_t)(far / unit + 2);
    return s;
}

LinearRule make_linear(const ForwardTables &t)
{
    return {make_linear_sum(t, &ForwardTerms::y), make_linear_sum(t, &ForwardTerms::cb),
            make_linear_sum(t, &ForwardTerms::cr)};
}

const LinearRule &linear_rule(bool hd)
{
    static const LinearRule sd = make_linear(forward_tables(false));
    static const LinearRule hdr = make_linear(forward_tables(true));
    return hd ? hdr : sd;
}

// One sample of pixel px (R, G, B) straight from the tables.
uint32_t table_sample(const ForwardTables &t, int64_t ForwardTerms::*m, const uint8_t *px)
{
    return fixed_int(t.ch[0][px[0]].*m + t.ch[1][px[1]].*m + t.ch[2][px[2]].*m);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define STILL_LINEAR_AVX2 1

// Eight luma and eight chroma samples (one per 32-bit lane of each) into
// 10 bytes each, as two pack_samples calls lay them out. Each store writes
// 3 bytes beyond its 10: the caller's next block (or its copy of the last)
// writes over them.
__attribute__((target("avx2"))) inline void pack16_avx2(const __m256i &ys, const __m256i &cs, uint8_t *luma,
                                                       uint8_t *chroma)
{
    // 16-bit samples: Y0-3 C0-3 | Y4-7 C4-7; then s0 << 10 | s1 per pair and
    // s0 << 30 | s1 << 20 | s2 << 10 | s3 in the low 40 bits of each 64-bit
    // lane (Y0-3, C0-3, Y4-7, C4-7).
    const __m256i v = _mm256_packus_epi32(ys, cs);
    const __m256i p = _mm256_madd_epi16(v, _mm256_set1_epi32(0x00010400));
    const __m256i q = _mm256_or_si256(_mm256_slli_epi64(p, 20), _mm256_srli_epi64(p, 32));
    // Each half: its luma group's five bytes, big-endian, in its low eight
    // bytes and its chroma group's in its high eight.
    const __m256i order = _mm256_setr_epi8(4, 3, 2, 1, 0, -1, -1, -1, 12, 11, 10, 9, 8, -1, -1, -1,
                                           4, 3, 2, 1, 0, -1, -1, -1, 12, 11, 10, 9, 8, -1, -1, -1);
    const __m256i b = _mm256_shuffle_epi8(q, order);
    const __m128i lo = _mm256_castsi256_si128(b), hi = _mm256_extracti128_si256(b, 1);
    _mm_storel_epi64((__m128i *)luma, lo);
    _mm_storel_epi64((__m128i *)(luma + 5), hi);
    _mm_storel_epi64((__m128i *)chroma, _mm_unpackhi_epi64(lo, lo));
    _mm_storel_epi64((__m128i *)(chroma + 5), _mm_unpackhi_epi64(hi, hi));
}

// The lanes whose integer part the linear sums a (each within d) leave open.
__attribute__((target("avx2"))) inline int unsettled_avx2(const __m256i &a, const __m256i &d)
{
    const __m256i lo = _mm256_srai_epi32(_mm256_sub_epi32(a, d), kLinearShift);
    const __m256i hi = _mm256_srai_epi32(_mm256_add_epi32(a, d), kLinearShift);
    return ~_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(lo, hi))) & 0xFF;
}

// Whether every lane of both sums is settled: a - d and a + d agree in
// every bit above the fraction.
__attribute__((target("avx2"))) inline bool all_settled_avx2(const __m256i &y, const __m256i &yd, const __m256i &c,
                                                            const __m256i &cd)
{
    const __m256i ty = _mm256_xor_si256(_mm256_sub_epi32(y, yd), _mm256_add_epi32(y, yd));
    const __m256i tc = _mm256_xor_si256(_mm256_sub_epi32(c, cd), _mm256_add_epi32(c, cd));
    return _mm256_testz_si256(_mm256_or_si256(ty, tc), _mm256_set1_epi32(~((1 << kLinearShift) - 1))) != 0;
}

// Runs of eight RGB pixels (blocks of them) into 10 luma and 10 chroma
// bytes each. Reads 4 bytes beyond each run's 24 and writes 3 beyond each
// block's 10 (see pack16_avx2).
__attribute__((target("avx2"))) void blocks_avx2(const LinearRule &rule, const ForwardTables &t,
                                                 const uint8_t *src, int blocks, uint8_t *luma,
                                                 uint8_t *chroma)
{
    // Per 128-bit half (four pixels): each pixel's R, G or B into a 32-bit
    // lane; for chroma, pixel 0's into lanes 0, 1 and pixel 2's into 2, 3.
#define STILL_PICK(a, b, c, d)                                                                       \
    _mm256_setr_epi8(a, -1, -1, -1, b, -1, -1, -1, c, -1, -1, -1, d, -1, -1, -1, a, -1, -1, -1, b,  \
                     -1, -1, -1, c, -1, -1, -1, d, -1, -1, -1)
    const __m256i pick_r = STILL_PICK(0, 3, 6, 9), pick_g = STILL_PICK(1, 4, 7, 10),
                  pick_b = STILL_PICK(2, 5, 8, 11);
    const __m256i pair_r = STILL_PICK(0, 0, 6, 6), pair_g = STILL_PICK(1, 1, 7, 7),
                  pair_b = STILL_PICK(2, 2, 8, 8);
#undef STILL_PICK
    const __m256i yr = _mm256_set1_epi32(rule.y.a[0]), yg = _mm256_set1_epi32(rule.y.a[1]),
                  yb = _mm256_set1_epi32(rule.y.a[2]), yc = _mm256_set1_epi32(rule.y.c),
                  yd = _mm256_set1_epi32(rule.y.d);
    // Chroma lanes alternate Cb, Cr (one 64-bit pattern, broadcast).
#define STILL_ALTERNATE(f)                                                                           \
    _mm256_set1_epi64x((int64_t)((uint64_t)(uint32_t)rule.cr.f << 32 | (uint32_t)rule.cb.f))
    const __m256i kr = STILL_ALTERNATE(a[0]), kg = STILL_ALTERNATE(a[1]), kb = STILL_ALTERNATE(a[2]),
                  kc = STILL_ALTERNATE(c), kd = STILL_ALTERNATE(d);
#undef STILL_ALTERNATE
    for (int k = 0; k < blocks; k++, src += 24, luma += 10, chroma += 10) {
        const __m256i px = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128((const __m128i *)src)),
            _mm_loadu_si128((const __m128i *)(src + 12)), 1);
        const __m256i y = _mm256_add_epi32(
            _mm256_add_epi32(
                _mm256_add_epi32(_mm256_mullo_epi32(_mm256_shuffle_epi8(px, pick_r), yr),
                                 _mm256_mullo_epi32(_mm256_shuffle_epi8(px, pick_g), yg)),
                _mm256_mullo_epi32(_mm256_shuffle_epi8(px, pick_b), yb)),
            yc);
        const __m256i c = _mm256_add_epi32(
            _mm256_add_epi32(
                _mm256_add_epi32(_mm256_mullo_epi32(_mm256_shuffle_epi8(px, pair_r), kr),
                                 _mm256_mullo_epi32(_mm256_shuffle_epi8(px, pair_g), kg)),
                _mm256_mullo_epi32(_mm256_shuffle_epi8(px, pair_b), kb)),
            kc);
        // Where a lane is settled its integer part is the sample, within 0-1023.
        __m256i ys = _mm256_srai_epi32(y, kLinearShift);
        __m256i cs = _mm256_srai_epi32(c, kLinearShift);
        if (all_settled_avx2(y, yd, c, kd)) {
            pack16_avx2(ys, cs, luma, chroma);
            continue;
        }
        if (int open = unsettled_avx2(y, yd)) {
            alignas(32) uint32_t s[8];
            _mm256_store_si256((__m256i *)s, ys);
            for (int i = 0; i < 8; i++)
                if (open >> i & 1)
                    s[i] = table_sample(t, &ForwardTerms::y, src + 3 * i);
            ys = _mm256_load_si256((const __m256i *)s);
        }
        if (int open = unsettled_avx2(c, kd)) {
            alignas(32) uint32_t s[8];
            _mm256_store_si256((__m256i *)s, cs);
            for (int i = 0; i < 8; i++)
                if (open >> i & 1)
                    s[i] = table_sample(t, i % 2 ? &ForwardTerms::cr : &ForwardTerms::cb,
                                        src + 3 * (i & ~1));
            cs = _mm256_load_si256((const __m256i *)s);
        }
        pack16_avx2(ys, cs, luma, chroma);
    }
}

bool has_avx2()
{
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}

// Pixels 0..width-1 (width a multiple of 4): whole runs of eight straight
// from the line, the last run or half run from a copy with room to read
// and write beyond it, which also overwrites what the run before it wrote
// beyond its own bytes.
void row_linear(bool hd, const uint8_t *src, int width, uint8_t *luma, uint8_t *chroma)
{
    const LinearRule &rule = linear_rule(hd);
    const ForwardTables &t = forward_tables(hd);
    const int direct = width > 8 ? (width - 1) / 8 : 0;
    blocks_avx2(rule, t, src, direct, luma, chroma);
    for (int x = direct * 8; x + 4 <= width; x += 8) {
        const int n = std::min(8, width - x) / 4 * 4;
        uint8_t in[32] = {}, l[16], c[16];
        memcpy(in, src + 3 * (size_t)x, 3 * (size_t)n);
        blocks_avx2(rule, t, in, 1, l, c);
        const size_t out = (size_t)x / 4 * 5, bytes = (size_t)n / 4 * 5;
        memcpy(luma + out, l, bytes);
        memcpy(chroma + out, c, bytes);
    }
}
#endif

} // namespace

void rgb2yuvUnit(const uint8_t *src, int key, bool hd, uint8_t *luma, uint8_t *chroma)
{
#ifdef STILL_LINEAR_AVX2
    if (!key && has_avx2()) {
        row_linear(hd, src, 4, luma, chroma);
        return;
    }
#endif
    const ForwardTables &t = forward_tables(hd);
    if (key)
        unit_to_yuv<true>(t, src, luma, chroma);
    else
        unit_to_yuv<false>(t, src, luma, chroma);
}

void rgb2yuvRow(const uint8_t *src, int width, int key, bool hd, uint8_t *luma, uint8_t *chroma)
{
#ifdef STILL_LINEAR_AVX2
    if (!key && has_avx2()) {
        row_linear(hd, src, width, luma, chroma);
        return;
    }
#endif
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
