// PNG import and export.
#include "tolm/still/still_png.h"

#include "tolm/still/still.h"
#include "common/framing.h"
#include "tolm/still/still_colour.h"
#include "tolm/still/still_io.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <png.h>

int pngerr;

namespace {

// The largest ratio of inflated to deflated bytes; a picture that would
// need more image data than its file can carry is cut short and refused
// before its rows are allocated.
constexpr uint64_t kMaxInflateRatio = 1032;

void errHandle(png_structp png, png_const_charp)
{
    pngerr = -1;
    png_longjmp(png, 1);
}

// Everything a decode holds, kept outside the function that sets the
// error return so that it stays valid after a libpng error.
struct PngReadState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    uint8_t *rows = nullptr;
    png_bytep *row_ptrs = nullptr;
    uint8_t *rgb = nullptr;
    uint8_t *alpha = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    int colour_type = 0;
    ~PngReadState()
    {
        if (png)
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        free(rows);
        free(row_ptrs);
        free(rgb);
        free(alpha);
    }
};

int read_png_core(FILE *f, PngReadState *st)
{
    st->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, errHandle, nullptr);
    if (!st->png)
        return -1;
    st->info = png_create_info_struct(st->png);
    if (!st->info)
        return -1;
    if (setjmp(png_jmpbuf(st->png)))
        return -1;
    png_init_io(st->png, f);
    png_set_sig_bytes(st->png, 0);
    png_read_info(st->png, st->info);
    if (pngerr == -1)
        return -1;
    png_uint_32 w = 0, h = 0;
    int depth = 0, ct = 0, interlace = 0, compression = 0, filter = 0;
    png_get_IHDR(st->png, st->info, &w, &h, &depth, &ct, &interlace, &compression, &filter);
    if (pngerr == -1)
        return -1;

    int64_t size = still_file_size(f);
    uint64_t channels = png_get_channels(st->png, st->info);
    unsigned __int128 raw = (unsigned __int128)h * (1 + ((uint64_t)w * channels * (uint64_t)depth + 7) / 8);
    if (size >= 0 && raw > (unsigned __int128)kMaxInflateRatio * (uint64_t)size + 65536)
        return -1;

    png_set_strip_16(st->png);
    png_set_packing(st->png);
    if (ct == PNG_COLOR_TYPE_PALETTE || (ct == PNG_COLOR_TYPE_GRAY && depth < 8))
        png_set_expand(st->png);

    double screen_gamma = 2.2;
    if (const char *env = getenv("SCREEN_GAMMA"))
        screen_gamma = strtod(env, nullptr);
    double file_gamma = 0;
    int intent = 0;
    if (png_get_sRGB(st->png, st->info, &intent))
        png_set_gamma(st->png, screen_gamma, 0.45455);
    else if (png_get_gAMA(st->png, st->info, &file_gamma))
        png_set_gamma(st->png, screen_gamma, file_gamma);

    png_read_update_info(st->png, st->info);
    size_t rowbytes = png_get_rowbytes(st->png, st->info);
    if (rowbytes == 0 || h == 0 || rowbytes > SIZE_MAX / h)
        return -1;
    st->rows = (uint8_t *)malloc(rowbytes * h);
    st->row_ptrs = (png_bytep *)malloc(sizeof(png_bytep) * h);
    if (!st->rows || !st->row_ptrs)
        return -1;
    for (png_uint_32 y = 0; y < h; y++)
        st->row_ptrs[y] = st->rows + (size_t)y * rowbytes;
    png_read_image(st->png, st->row_ptrs);
    png_read_end(st->png, nullptr);
    if (pngerr == -1)
        return -1;

    // Reduce every row to R, G, B (and alpha for colour types 4 and 6).
    size_t n = (size_t)w * h;
    int src_step;
    bool grey = false;
    switch (ct) {
    case PNG_COLOR_TYPE_RGB_ALPHA:
        src_step = rowbytes == 4 * (size_t)w ? 4 : 0;
        break;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        src_step = rowbytes == 2 * (size_t)w ? 2 : 0;
        grey = true;
        break;
    case PNG_COLOR_TYPE_PALETTE:
    case PNG_COLOR_TYPE_RGB:
        src_step = rowbytes == 4 * (size_t)w ? 4 : rowbytes == 3 * (size_t)w ? 3 : 0;
        break;
    case PNG_COLOR_TYPE_GRAY:
        src_step = rowbytes == (size_t)w ? 1 : rowbytes == 2 * (size_t)w ? 2 : 0;
        grey = true;
        break;
    default:
        src_step = 0;
        break;
    }
    // Row lengths the reduction does not know would leave the picture undefined.
    if (src_step == 0)
        return -1;
    st->rgb = (uint8_t *)malloc(n * 3);
    if (!st->rgb)
        return -1;
    bool with_alpha = ct == PNG_COLOR_TYPE_RGB_ALPHA || ct == PNG_COLOR_TYPE_GRAY_ALPHA;
    if (with_alpha) {
        st->alpha = (uint8_t *)malloc(n);
        if (!st->alpha)
            return -1;
    }
    for (png_uint_32 y = 0; y < h; y++) {
        const uint8_t *s = st->row_ptrs[y];
        uint8_t *d = st->rgb + (size_t)y * w * 3;
        uint8_t *a = with_alpha ? st->alpha + (size_t)y * w : nullptr;
        for (png_uint_32 x = 0; x < w; x++, s += src_step, d += 3) {
            if (grey) {
                d[0] = d[1] = d[2] = s[0];
            } else {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            }
            if (a)
                a[x] = s[src_step - 1];
        }
    }
    st->width = w;
    st->height = h;
    st->colour_type = ct;
    return 0;
}

struct PngWriteState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_bytep *row_ptrs = nullptr;
    ~PngWriteState()
    {
        if (png)
            png_destroy_write_struct(&png, info ? &info : nullptr);
        free(row_ptrs);
    }
};

int write_png_core(FILE *f, PngWriteState *st, const SfmGeometry *g, const uint8_t *rgb)
{
    errno = 0;
    st->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!st->png)
        return -1;
    st->info = png_create_info_struct(st->png);
    if (!st->info)
        return -1;
    st->row_ptrs = (png_bytep *)malloc(sizeof(png_bytep) * (size_t)g->lines);
    if (!st->row_ptrs)
        return -1;
    for (int y = 0; y < g->lines; y++)
        st->row_ptrs[y] = (png_bytep)(rgb + (size_t)y * (size_t)g->width * 3);
    if (setjmp(png_jmpbuf(st->png)))
        return -1;
    png_init_io(st->png, f);
    png_set_IHDR(st->png, st->info, (png_uint_32)g->width, (png_uint_32)g->lines, 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(st->png, st->info);
    if (errno != 0 || ferror(f))
        return -1;
    png_write_image(st->png, st->row_ptrs);
    if (errno != 0 || ferror(f))
        return -1;
    png_write_end(st->png, nullptr);
    if (errno != 0 || ferror(f))
        return -1;
    return 0;
}

// Copies the part of a picture (bpp bytes per pixel) that shows at the
// frame's top-left corner: picture row voff + j from pixel hoff on.
void crop_into(const uint8_t *pic, uint32_t pw, uint32_t ph, int bpp, const SfmGeometry *g,
               int64_t voff, int64_t hoff, uint8_t *frame)
{
    if (voff >= ph || hoff >= pw)
        return;
    int64_t rows = std::min<int64_t>(g->lines, ph - voff);
    int64_t cols = std::min<int64_t>(g->width, pw - hoff);
    for (int64_t j = 0; j < rows; j++)
        memcpy(frame + (size_t)j * (size_t)g->width * (size_t)bpp,
               pic + ((size_t)(voff + j) * pw + (size_t)hoff) * (size_t)bpp, (size_t)cols * (size_t)bpp);
}

// Converts one cropped frame into a still and writes it: 0, or -1 after
// printing what failed.
int write_png_still(SfmHeader *header, const uint8_t *frame, int fmFormat, int key,
                    StillOutFile *out)
{
    StillBuf body;
    size_t bytes = 0;
    if (tranRGB2YUV(frame, &body, &bytes, fmFormat, key) != 0) {
        fputs("tranRGB2YUV error.\n", stdout);
        return -1;
    }
    if (writeSFM(out->fp(), header, body.get(), bytes, fmFormat) != 0 || out->commit() != 0) {
        fputs("write SFM file error.\n", stdout);
        return -1;
    }
    return 0;
}

} // namespace

int readPNG(FILE *f, StillBuf *rgb, StillBuf *alpha, uint32_t *height, uint32_t *width,
            int *colour_type)
{
    PngReadState st;
    if (read_png_core(f, &st) != 0)
        return -1;
    rgb->reset(st.rgb);
    st.rgb = nullptr;
    alpha->reset(st.alpha);
    st.alpha = nullptr;
    *height = st.height;
    *width = st.width;
    *colour_type = st.colour_type;
    return 0;
}

int writePNG(FILE *f, const SfmHeader *header, const uint8_t *rgb)
{
    const SfmGeometry *g = sfm_geometry_by_body(get_be32(header->body_length));
    if (!g || !rgb)
        return -1;
    PngWriteState st;
    return write_png_core(f, &st, g, rgb);
}

int png2sfm(const char *src, const char *video, const char *key, int fmFormat, int Voffset,
            int Hoffset)
{
    pngerr = 0;
    SfmHeader vhead, khead;
    memset(&vhead, 0, sizeof vhead);
    memset(&khead, 0, sizeof khead);
    if (checkSFMName(video, &vhead) != 0)
        return -2;
    if (key && checkSFMName(key, &khead) != 0)
        return -5;
    const SfmGeometry *g = sfm_geometry(fmFormat);
    if (!g || Voffset < 0 || Hoffset < 0)
        return -4;
    FilePtr in(still_open_source(src));
    if (!in)
        return -1;
    StillOutFile vout;
    if (vout.create(video) != 0)
        return -2;
    StillBuf rgb, alpha;
    uint32_t ph = 0, pw = 0;
    int ct = 0;
    if (readPNG(in.get(), &rgb, &alpha, &ph, &pw, &ct) != 0) {
        fputs("read PNG file error.\n", stdout);
        return -3;
    }
    in.reset();

    size_t frame_px = (size_t)g->width * (size_t)g->lines;
    StillBuf frame((uint8_t *)calloc(frame_px, 3));
    if (!frame) {
        fputs("Not enough memory.\n", stdout);
        return 0;
    }
    crop_into(rgb.get(), pw, ph, 3, g, Voffset, Hoffset, frame.get());
    if (write_png_still(&vhead, frame.get(), fmFormat, 0, &vout) != 0)
        return 0;
    if (!key || (ct != PNG_COLOR_TYPE_GRAY_ALPHA && ct != PNG_COLOR_TYPE_RGB_ALPHA))
        return g->result_class;

    StillOutFile kout;
    if (kout.create(key) != 0)
        return -5;
    StillBuf kframe((uint8_t *)calloc(frame_px, 1));
    if (!kframe) {
        fputs("Not enough memory.\n", stdout);
        return 0;
    }
    crop_into(alpha.get(), pw, ph, 1, g, Voffset, Hoffset, kframe.get());
    if (write_png_still(&khead, kframe.get(), fmFormat, 1, &kout) != 0)
        return 0;
    return g->result_class + 10;
}

int sfm2png(const char *still, const char *png)
{
    FilePtr in(fopen(still, "rb"));
    if (!in)
        return -1;
    StillOutFile out;
    if (out.create(png) != 0)
        return -2;
    SfmHeader h;
    StillBuf body;
    uint32_t bytes = 0;
    if (readSFM(in.get(), &h, &body, &bytes) != 1)
        return -3;
    in.reset();
    StillBuf rgb;
    size_t rgb_bytes = 0;
    if (tranYUV2RGB(body.get(), bytes, &rgb, &rgb_bytes) != 0)
        return -4;
    if (writePNG(out.fp(), &h, rgb.get()) != 0)
        return -5;
    if (out.commit() != 0)
        return -5;
    return sfm_geometry_by_body(get_be32(h.body_length))->result_class;
}
