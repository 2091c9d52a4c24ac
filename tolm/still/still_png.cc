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

// The largest picture a still can take, and the most any one chunk may ask
// libpng to allocate.
constexpr png_uint_32 kLargestWidth = 1920, kLargestHeight = 1080;
constexpr png_alloc_size_t kChunkMallocMax = 1u << 20;
// Chunks libpng would read whole into memory before looking at them; none
// of them touches the pixels, so they are skipped unread.
constexpr png_byte kSkippedChunks[] = "tEXt\0zTXt\0iTXt\0sPLT\0pCAL\0sCAL\0eXIf";
static_assert(sizeof kSkippedChunks == 7 * 5);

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
    ~PngReadState()
    {
        if (png)
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

// A decoded picture: R, G, B (and alpha for colour types 4 and 6) in memory
// kept for the next picture, valid until the next decode.
struct PngPicture {
    const uint8_t *rgb = nullptr;
    const uint8_t *alpha = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    int colour_type = 0;
    bool converted = false;  // already in the still body (rgb, alpha unset)
};

KeptBuffer kept_rows;      // libpng's rows
KeptBuffer kept_row_ptrs;
KeptBuffer kept_rgb;       // rows reduced to R, G, B when they are not that already
KeptBuffer kept_alpha;
KeptBuffer kept_body;      // a still's two planes
// The geometry whose blank bytes kept_body holds zeroed, at the size it had then.
const SfmGeometry *kept_body_layout = nullptr;
size_t kept_body_layout_size = 0;
KeptBuffer kept_frame_rgb; // an exported still's pixels

void trim_kept_buffers()
{
    for (KeptBuffer *b : {&kept_rows, &kept_row_ptrs, &kept_rgb, &kept_alpha, &kept_frame_rgb})
        kept_buffer_trim(b);
}

// A frame line of a still body from the picture row shown on it (bpp 3:
// R, G, B; 1: key bytes), from pixel hoff on, or black where row is nullptr.
// Returns what the line adds to the body's checkSum, taken while it is in cache.
uint32_t picture_line_to_body(const uint8_t *row, uint32_t pw, int bpp, const SfmGeometry *g,
                          int64_t hoff, int j, uint8_t *body)
{
    const size_t line_bytes = (size_t)g->width * (size_t)bpp;
    // One frame line where the picture does not fill it.
    uint8_t line[1920 * 3];
    const uint8_t *src = line;
    if (row) {
        const int64_t cols = std::min<int64_t>(g->width, pw - hoff);
        row += (size_t)hoff * (size_t)bpp;
        if (cols == g->width) {
            src = row;
        } else {
            memcpy(line, row, (size_t)cols * (size_t)bpp);
            memset(line + (size_t)cols * (size_t)bpp, 0, line_bytes - (size_t)cols * (size_t)bpp);
        }
    } else {
        memset(line, 0, line_bytes);
    }
    const size_t off = sfm_line_offset(g, j), chroma = g->plane_size + off;
    const size_t bytes = (size_t)g->width / 4 * 5;
    rgb2yuvRow(src, g->width, bpp == 1, g->hd, body + off, body + chroma);
    return checkSumAt(body + off, bytes, off) ^ checkSumAt(body + chroma, bytes, chroma);
}

// Frame lines showing picture rows voff on (none when the picture lies
// beyond the frame's top-left corner).
int64_t shown_lines(uint32_t pw, uint32_t ph, const SfmGeometry *g, int64_t voff, int64_t hoff)
{
    return voff < ph && hoff < pw ? std::min<int64_t>(g->lines, ph - voff) : 0;
}

// A still body that an 8-bit RGB picture is converted into row by row while
// it is decoded, each row while it is still in cache.
struct BodySink {
    const SfmGeometry *g;
    int64_t voff, hoff;
    uint8_t *body;
    uint32_t *body_sum;  // the body's checkSum once it is whole
};

int read_png_core(FILE *f, PngReadState *st, PngPicture *pic, const BodySink *sink = nullptr)
{
    st->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, errHandle, nullptr);
    if (!st->png)
        return -1;
    st->info = png_create_info_struct(st->png);
    if (!st->info)
        return -1;
    if (setjmp(png_jmpbuf(st->png)))
        return -1;
    // A small file costs little: a picture larger than the largest still
    // is refused from its header, and no chunk's claimed length is taken
    // as an allocation.
    png_set_user_limits(st->png, kLargestWidth, kLargestHeight);
    png_set_chunk_malloc_max(st->png, kChunkMallocMax);
    png_set_keep_unknown_chunks(st->png, PNG_HANDLE_CHUNK_NEVER, kSkippedChunks,
                                (int)(sizeof kSkippedChunks / 5));
#ifdef PNG_IGNORE_ADLER32
    // The pixel data's zlib checksum is not computed: every chunk's CRC-32,
    // which libpng checks, already covers the compressed bytes, and the
    // checksum was a tenth of the import's time.
    png_set_option(st->png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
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
    pic->converted = false;
    if (sink && interlace == PNG_INTERLACE_NONE && rowbytes == 3 * (size_t)w &&
        (ct == PNG_COLOR_TYPE_RGB || ct == PNG_COLOR_TYPE_PALETTE)) {
        // Rows of R, G, B: each into the body as it comes.
        uint8_t *row = kept_buffer(&kept_rows, rowbytes);
        if (!row)
            return -1;
        const SfmGeometry *g = sink->g;
        const int64_t shown = shown_lines(w, h, g, sink->voff, sink->hoff);
        uint32_t *sum = sink->body_sum;
        *sum = 0;
        for (png_uint_32 y = 0; y < h; y++) {
            png_read_row(st->png, row, nullptr);
            const int64_t j = (int64_t)y - sink->voff;
            if (j >= 0 && j < shown)
                *sum ^= picture_line_to_body(row, w, 3, g, sink->hoff, (int)j, sink->body);
        }
        png_read_end(st->png, nullptr);
        if (pngerr == -1)
            return -1;
        for (int64_t j = shown; j < g->lines; j++)
            *sum ^= picture_line_to_body(nullptr, w, 3, g, sink->hoff, (int)j, sink->body);
        pic->rgb = nullptr;
        pic->alpha = nullptr;
        pic->width = w;
        pic->height = h;
        pic->colour_type = ct;
        pic->converted = true;
        return 0;
    }
    uint8_t *rows = kept_buffer(&kept_rows, rowbytes * h);
    png_bytep *row_ptrs = (png_bytep *)kept_buffer(&kept_row_ptrs, sizeof(png_bytep) * h);
    if (!rows || !row_ptrs)
        return -1;
    for (png_uint_32 y = 0; y < h; y++)
        row_ptrs[y] = rows + (size_t)y * rowbytes;
    png_read_image(st->png, row_ptrs);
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
    bool with_alpha = ct == PNG_COLOR_TYPE_RGB_ALPHA || ct == PNG_COLOR_TYPE_GRAY_ALPHA;
    pic->alpha = nullptr;
    if (!grey && !with_alpha && src_step == 3) {
        // Rows of R, G, B back to back: the picture as it stands.
        pic->rgb = rows;
    } else {
        uint8_t *rgb = kept_buffer(&kept_rgb, n * 3);
        if (!rgb)
            return -1;
        uint8_t *alpha = nullptr;
        if (with_alpha) {
            alpha = kept_buffer(&kept_alpha, n);
            if (!alpha)
                return -1;
        }
        for (png_uint_32 y = 0; y < h; y++) {
            const uint8_t *s = row_ptrs[y];
            uint8_t *d = rgb + (size_t)y * w * 3;
            if (grey) {
                for (png_uint_32 x = 0; x < w; x++, s += src_step, d += 3)
                    d[0] = d[1] = d[2] = s[0];
            } else {
                for (png_uint_32 x = 0; x < w; x++, s += src_step, d += 3) {
                    d[0] = s[0];
                    d[1] = s[1];
                    d[2] = s[2];
                }
            }
            if (alpha) {
                const uint8_t *sa = row_ptrs[y] + src_step - 1;
                uint8_t *a = alpha + (size_t)y * w;
                for (png_uint_32 x = 0; x < w; x++, sa += src_step)
                    a[x] = *sa;
            }
        }
        pic->rgb = rgb;
        pic->alpha = alpha;
    }
    pic->width = w;
    pic->height = h;
    pic->colour_type = ct;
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

// Converts the part of a picture (bpp 3: R, G, B; 1: key bytes) that shows
// at the frame's top-left corner, picture row voff + j from pixel hoff on,
// into the still body (both planes, blank bytes already zero); the rest of
// the frame is black. Returns the body's checkSum.
uint32_t picture_to_body(const uint8_t *pic, uint32_t pw, uint32_t ph, int bpp,
                         const SfmGeometry *g, int64_t voff, int64_t hoff, uint8_t *body)
{
    const int64_t rows = shown_lines(pw, ph, g, voff, hoff);
    uint32_t sum = 0;
    for (int j = 0; j < g->lines; j++) {
        const uint8_t *row = j < rows ? pic + (size_t)(voff + j) * pw * (size_t)bpp : nullptr;
        sum ^= picture_line_to_body(row, pw, bpp, g, hoff, j, body);
    }
    return sum;
}

// Body memory for a still of geometry g, its blank bytes zero: nullptr when
// there is no memory. Every conversion of the same geometry writes the same
// sample bytes, so the blanks are zeroed only when the layout changes.
uint8_t *still_body(const SfmGeometry *g)
{
    size_t bytes = 2 * (size_t)g->plane_size;
    uint8_t *body = kept_buffer(&kept_body, bytes);
    if (!body)
        return nullptr;
    if (kept_body_layout != g || kept_body_layout_size != kept_body.size) {
        memset(body, 0, bytes);
        kept_body_layout = g;
        kept_body_layout_size = kept_body.size;
    }
    return body;
}

// Converts the shown part of a picture into a still and writes it beside
// its name, sealed but not placed (pic nullptr: the still body holds it
// already, its checkSum body_sum): 0, or -1 after printing what failed.
int write_png_still(SfmHeader *header, const uint8_t *pic, uint32_t pw, uint32_t ph, int bpp,
                    int fmFormat, int64_t voff, int64_t hoff, StillOutFile *out,
                    uint32_t body_sum = 0)
{
    const SfmGeometry *g = sfm_geometry(fmFormat);
    uint8_t *body = g ? still_body(g) : nullptr;
    if (!body) {
        fputs("tranRGB2YUV error.\n", stdout);
        return -1;
    }
    if (pic)
        body_sum = picture_to_body(pic, pw, ph, bpp, g, voff, hoff, body);
    if (writeSFMSummed(out->fp(), header, body, 2 * (size_t)g->plane_size, fmFormat, body_sum) != 0 ||
        out->seal() != 0) {
        fputs("write SFM file error.\n", stdout);
        return -1;
    }
    return 0;
}

} // namespace

int readPNG(FILE *f, StillBuf *rgb, StillBuf *alpha, uint32_t *height, uint32_t *width,
            int *colour_type)
{
    PngPicture pic;
    {
        PngReadState st;
        if (read_png_core(f, &st, &pic) != 0)
            return -1;
    }
    size_t n = (size_t)pic.width * pic.height;
    StillBuf out_rgb((uint8_t *)malloc(n * 3));
    StillBuf out_alpha(pic.alpha ? (uint8_t *)malloc(n) : nullptr);
    if (!out_rgb || (pic.alpha && !out_alpha))
        return -1;
    memcpy(out_rgb.get(), pic.rgb, n * 3);
    if (pic.alpha)
        memcpy(out_alpha.get(), pic.alpha, n);
    *rgb = std::move(out_rgb);
    *alpha = std::move(out_alpha);
    *height = pic.height;
    *width = pic.width;
    *colour_type = pic.colour_type;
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
    // An RGB picture goes into the video still's body while it is decoded.
    uint8_t *body = still_body(g);
    uint32_t body_sum = 0;
    const BodySink sink = {g, Voffset, Hoffset, body, &body_sum};
    PngPicture pic;
    {
        PngReadState st;
        if (read_png_core(in.get(), &st, &pic, body ? &sink : nullptr) != 0) {
            fputs("read PNG file error.\n", stdout);
            return -3;
        }
    }
    in.reset();
    int rc = write_png_still(&vhead, pic.converted ? nullptr : pic.rgb, pic.width, pic.height, 3,
                             fmFormat, Voffset, Hoffset, &vout, body_sum);
    // Both stills are whole beside their names before either replaces what
    // stands there: a picture that fails half-way keeps the old pair.
    StillOutFile kout;
    if (rc == 0 && key &&
        (pic.colour_type == PNG_COLOR_TYPE_GRAY_ALPHA || pic.colour_type == PNG_COLOR_TYPE_RGB_ALPHA)) {
        if (kout.create(key) != 0)
            rc = -5;
        else if (write_png_still(&khead, pic.alpha, pic.width, pic.height, 1, fmFormat, Voffset,
                                 Hoffset, &kout) != 0)
            rc = -1;
        else
            rc = 10;
    }
    trim_kept_buffers();
    if (rc == 0 || rc == 10) {
        if (vout.place() != 0) {
            fputs("write SFM file error.\n", stdout);
            return 0;
        }
        if (rc == 10 && kout.place() != 0) {
            fputs("write SFM file error.\n", stdout);
            return 0;
        }
    }
    if (rc == -1)
        return 0;
    if (rc == -5)
        return -5;
    return g->result_class + rc;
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
    uint32_t bytes = 0;
    // The still is read over whatever blanks an import had laid out there.
    kept_body_layout = nullptr;
    if (readSFMKept(in.get(), &h, &kept_body, &bytes) != 1)
        return -3;
    in.reset();
    const SfmGeometry *g = sfm_geometry_by_planes(bytes);
    uint8_t *rgb = g ? kept_buffer(&kept_frame_rgb, (size_t)g->width * 3 * (size_t)g->lines) : nullptr;
    if (!rgb || yuv2rgbFrame(kept_body.data, bytes, rgb) != 0)
        return -4;
    int rc = writePNG(out.fp(), &h, rgb);
    trim_kept_buffers();
    if (rc != 0)
        return -5;
    if (out.commit() != 0)
        return -5;
    return sfm_geometry_by_body(get_be32(h.body_length))->result_class;
}
