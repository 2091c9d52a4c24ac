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

// Rows are read and cropped one at a time, so the picture's height costs no
// memory: it may be as tall as the format allows. Its width sets the size
// of a row, which libpng holds twice; at most a million pixels keep a row
// within a few megabytes.
constexpr png_uint_32 kWidestPicture = 1000000, kTallestPicture = 0x7FFFFFFF;
// The most any one chunk may ask libpng to allocate.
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

// A still body kept from one picture to the next, and the geometry whose
// blank bytes it holds zeroed, at the size it had then.
struct KeptBody {
    KeptBuffer buf;
    const SfmGeometry *layout = nullptr;
    size_t layout_size = 0;
};

KeptBuffer kept_row;        // one decoded row
KeptBuffer kept_window;     // the shown part of an interlaced picture, as decoded
KeptBuffer kept_line_rgb;   // one shown row reduced to R, G, B
KeptBuffer kept_line_alpha; // and its alpha bytes
KeptBody kept_video;        // the video still's two planes
KeptBody kept_key;          // the key still's
KeptBuffer kept_frame_rgb;  // an exported still's pixels

void trim_kept_buffers()
{
    for (KeptBuffer *b : {&kept_row, &kept_window, &kept_line_rgb, &kept_line_alpha, &kept_frame_rgb})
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

// What a picture's header says, once libpng has read it.
struct PngHeader {
    uint32_t width, height;
    int colour_type;
    bool alpha;  // colour types 4 and 6
};

// The part of a picture handed on: rows y0 .. y0 + rows - 1, pixels x0 ..
// x0 + cols - 1 of each (rows 0: nothing of it).
struct PictureWindow {
    uint32_t y0 = 0, rows = 0, x0 = 0, cols = 0;
};

// Where a decoded picture goes. window chooses the part of it wanted once
// the header is known (it may take memory now: the picture is known to fit
// its file); line takes row j of that part as cols pixels of R, G, B and,
// for pictures with alpha, their alpha bytes (nullptr otherwise). Both
// return 0, or -1 to stop the decode.
struct PictureSink {
    void *ctx;
    int (*window)(void *ctx, const PngHeader *hd, PictureWindow *win);
    int (*line)(void *ctx, uint32_t j, const uint8_t *rgb, const uint8_t *alpha);
};

// How a decoded row reduces to R, G, B: bytes per decoded pixel (0 for a
// row length the reduction does not know), whether the pixel is grey, and
// whether its last byte is alpha.
struct Reduction {
    int step;
    bool grey;
    bool alpha;
};

Reduction reduction_of(int ct, size_t rowbytes, uint32_t w)
{
    const auto is = [&](size_t bytes) { return rowbytes == bytes * (size_t)w; };
    switch (ct) {
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return {is(4) ? 4 : 0, false, true};
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return {is(2) ? 2 : 0, true, true};
    case PNG_COLOR_TYPE_PALETTE:
    case PNG_COLOR_TYPE_RGB:
        return {is(4) ? 4 : is(3) ? 3 : 0, false, false};
    case PNG_COLOR_TYPE_GRAY:
        return {is(1) ? 1 : is(2) ? 2 : 0, true, false};
    default:
        return {0, false, false};
    }
}

// Hands on cols decoded pixels from src as one row of the shown part.
int hand_on_line(const PictureSink *sink, const Reduction &red, uint32_t j, const uint8_t *src, uint32_t cols,
                 uint8_t *rgb, uint8_t *alpha)
{
    if (!red.grey && !red.alpha && red.step == 3)
        return sink->line(sink->ctx, j, src, nullptr);  // rows of R, G, B as they stand
    const uint8_t *s = src;
    uint8_t *d = rgb;
    if (red.grey) {
        for (uint32_t x = 0; x < cols; x++, s += red.step, d += 3)
            d[0] = d[1] = d[2] = s[0];
    } else {
        for (uint32_t x = 0; x < cols; x++, s += red.step, d += 3) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
    }
    if (red.alpha) {
        const uint8_t *sa = src + red.step - 1;
        for (uint32_t x = 0; x < cols; x++, sa += red.step)
            alpha[x] = *sa;
    }
    return sink->line(sink->ctx, j, rgb, red.alpha ? alpha : nullptr);
}

// A picture stored in sequence: each row goes on from libpng's own row
// buffer as soon as it is decoded (as its last transformation), so it is
// neither copied out nor read again from memory.
struct RowHandOn {
    const PictureSink *sink;
    Reduction red;
    PictureWindow win;
    uint8_t *rgb, *alpha;
};

void hand_on_decoded_row(png_structp png, png_row_infop, png_bytep data)
{
    const RowHandOn *h = (const RowHandOn *)png_get_user_transform_ptr(png);
    const png_uint_32 y = png_get_current_row_number(png);
    if (y < h->win.y0 || y - h->win.y0 >= h->win.rows)
        return;
    if (hand_on_line(h->sink, h->red, y - h->win.y0, data + (size_t)h->win.x0 * (size_t)h->red.step, h->win.cols,
                     h->rgb, h->alpha) != 0)
        png_error(png, "row refused");
}

// Decodes a PNG and hands the part its sink wants on, row by row. Rows of
// a picture stored in sequence go on as they are decoded; an interlaced
// picture's pixels arrive over seven passes through all rows, so its
// wanted part is gathered first, pixel by pixel, and handed on at the end.
// Only one picture row and the wanted part are ever held. 0 or -1.
int read_png_core(FILE *f, PngReadState *st, const PictureSink *sink)
{
    st->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, errHandle, nullptr);
    if (!st->png)
        return -1;
    st->info = png_create_info_struct(st->png);
    if (!st->info)
        return -1;
    if (setjmp(png_jmpbuf(st->png)))
        return -1;
    // A small file costs little: no chunk's claimed length is taken as an
    // allocation, and a picture that its file cannot hold is refused below
    // before anything of its size is allocated.
    png_set_user_limits(st->png, kWidestPicture, kTallestPicture);
    png_set_chunk_malloc_max(st->png, kChunkMallocMax);
    png_set_keep_unknown_chunks(st->png, PNG_HANDLE_CHUNK_NEVER, kSkippedChunks,
                                (int)(sizeof kSkippedChunks / 5));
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
    const int passes = interlace == PNG_INTERLACE_NONE ? 1 : png_set_interlace_handling(st->png);
    RowHandOn hand_on = {sink, {}, {}, nullptr, nullptr};
    if (passes == 1) {
        png_set_read_user_transform_fn(st->png, hand_on_decoded_row);
        png_set_user_transform_info(st->png, &hand_on, 0, 0);
    }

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
    const size_t rowbytes = png_get_rowbytes(st->png, st->info);
    // Row lengths the reduction does not know would leave the picture undefined.
    const Reduction red = reduction_of(ct, rowbytes, w);
    if (rowbytes == 0 || h == 0 || red.step == 0)
        return -1;
    const PngHeader hd = {w, h, ct, red.alpha};
    PictureWindow win;
    if (sink->window(sink->ctx, &hd, &win) != 0)
        return -1;
    if (win.y0 >= h || win.x0 >= w || win.rows == 0 || win.cols == 0)
        win.rows = win.cols = 0;
    win.rows = std::min<uint32_t>(win.rows, h - win.y0);
    win.cols = std::min<uint32_t>(win.cols, w - win.x0);
    const size_t step = (size_t)red.step, line_bytes = (size_t)win.cols * step;
    uint8_t *rgb = kept_buffer(&kept_line_rgb, (size_t)win.cols * 3 + 1);
    uint8_t *alpha = kept_buffer(&kept_line_alpha, (size_t)win.cols + 1);
    if (!rgb || !alpha)
        return -1;
    if (passes == 1) {
        hand_on = {sink, red, win, rgb, alpha};
        for (png_uint_32 y = 0; y < h; y++)
            png_read_row(st->png, nullptr, nullptr);
        png_read_end(st->png, nullptr);
        return pngerr == -1 ? -1 : 0;
    }
    uint8_t *row = kept_buffer(&kept_row, rowbytes);
    uint8_t *gathered = kept_buffer(&kept_window, line_bytes * win.rows + 1);
    if (!row || !gathered)
        return -1;
    for (int pass = 0; pass < passes; pass++) {
        // The wanted pixels of this pass: every col_step-th from first on.
        const uint32_t start = PNG_PASS_START_COL(pass), col_step = 1u << PNG_PASS_COL_SHIFT(pass);
        const uint32_t first =
            win.x0 <= start ? start : win.x0 + (col_step - (win.x0 - start) % col_step) % col_step;
        for (png_uint_32 y = 0; y < h; y++) {
            png_read_row(st->png, row, nullptr);
            if (y < win.y0 || y - win.y0 >= win.rows || !PNG_ROW_IN_INTERLACE_PASS(y, pass))
                continue;
            uint8_t *dst = gathered + (size_t)(y - win.y0) * line_bytes;
            for (uint64_t x = first; x < (uint64_t)win.x0 + win.cols; x += col_step)
                memcpy(dst + (x - win.x0) * step, row + x * step, step);
        }
    }
    png_read_end(st->png, nullptr);
    if (pngerr == -1)
        return -1;
    for (uint32_t j = 0; j < win.rows; j++)
        if (hand_on_line(sink, red, j, gathered + (size_t)j * line_bytes, win.cols, rgb, alpha) != 0)
            return -1;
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

// Body memory for a still of geometry g, its blank bytes zero: nullptr when
// there is no memory. Every conversion of the same geometry writes the same
// sample bytes, so the blanks are zeroed only when the layout changes.
uint8_t *still_body(KeptBody *kb, const SfmGeometry *g)
{
    size_t bytes = 2 * (size_t)g->plane_size;
    uint8_t *body = kept_buffer(&kb->buf, bytes);
    if (!body)
        return nullptr;
    if (kb->layout != g || kb->layout_size != kb->buf.size) {
        memset(body, 0, bytes);
        kb->layout = g;
        kb->layout_size = kb->buf.size;
    }
    return body;
}

// A still body that the shown part of a picture goes into as it is decoded.
struct StillBody {
    uint8_t *body = nullptr;
    uint32_t sum = 0;  // the body's checkSum so far
};

// The video still, and the key still when one is asked for and the picture
// has alpha, made from the part of a picture shown at the frame's top-left
// corner: picture row voff + j from pixel hoff on on frame line j.
struct StillPair {
    const SfmGeometry *g;
    int64_t voff, hoff;
    bool want_key;
    bool out_of_memory = false;
    bool keyed = false;  // the picture has alpha and a key still is made
    uint32_t cols = 0;   // pixels shown of each row
    uint32_t shown = 0;  // frame lines showing the picture
    StillBody video, key;
};

int still_pair_window(void *ctx, const PngHeader *hd, PictureWindow *win)
{
    StillPair *sp = (StillPair *)ctx;
    sp->keyed = sp->want_key && hd->alpha;
    sp->video.body = still_body(&kept_video, sp->g);
    sp->key.body = sp->keyed ? still_body(&kept_key, sp->g) : nullptr;
    if (!sp->video.body || (sp->keyed && !sp->key.body)) {
        sp->out_of_memory = true;
        return -1;
    }
    sp->shown = (uint32_t)shown_lines(hd->width, hd->height, sp->g, sp->voff, sp->hoff);
    sp->cols = sp->shown ? (uint32_t)std::min<int64_t>(sp->g->width, hd->width - sp->hoff) : 0;
    win->y0 = (uint32_t)std::min<int64_t>(sp->voff, hd->height);
    win->x0 = (uint32_t)std::min<int64_t>(sp->hoff, hd->width);
    win->rows = sp->shown;
    win->cols = sp->cols;
    return 0;
}

int still_pair_line(void *ctx, uint32_t j, const uint8_t *rgb, const uint8_t *alpha)
{
    StillPair *sp = (StillPair *)ctx;
    sp->video.sum ^= picture_line_to_body(rgb, sp->cols, 3, sp->g, 0, (int)j, sp->video.body);
    if (sp->keyed && alpha)
        sp->key.sum ^= picture_line_to_body(alpha, sp->cols, 1, sp->g, 0, (int)j, sp->key.body);
    return 0;
}

// The frame lines below the picture, black.
void still_pair_finish(StillPair *sp)
{
    for (int j = (int)sp->shown; j < sp->g->lines; j++) {
        sp->video.sum ^= picture_line_to_body(nullptr, 0, 3, sp->g, 0, j, sp->video.body);
        if (sp->keyed)
            sp->key.sum ^= picture_line_to_body(nullptr, 0, 1, sp->g, 0, j, sp->key.body);
    }
}

// Writes a converted still beside its name, sealed but not placed: 0, or -1
// after printing what failed.
int write_png_still(SfmHeader *header, const StillBody &b, int fmFormat, StillOutFile *out)
{
    const SfmGeometry *g = sfm_geometry(fmFormat);
    if (writeSFMSummed(out->fp(), header, b.body, 2 * (size_t)g->plane_size, fmFormat, b.sum) != 0 ||
        out->seal() != 0) {
        fputs("write SFM file error.\n", stdout);
        return -1;
    }
    return 0;
}

// A whole picture, for readPNG.
struct WholePicture {
    StillBuf rgb;
    StillBuf alpha;
    PngHeader hd = {};
};

int whole_window(void *ctx, const PngHeader *hd, PictureWindow *win)
{
    WholePicture *wp = (WholePicture *)ctx;
    const size_t n = (size_t)hd->width * hd->height;
    wp->hd = *hd;
    wp->rgb.reset((uint8_t *)malloc(n * 3));
    wp->alpha.reset(hd->alpha ? (uint8_t *)malloc(n) : nullptr);
    if (!wp->rgb || (hd->alpha && !wp->alpha))
        return -1;
    *win = {0, hd->height, 0, hd->width};
    return 0;
}

int whole_line(void *ctx, uint32_t j, const uint8_t *rgb, const uint8_t *alpha)
{
    WholePicture *wp = (WholePicture *)ctx;
    const size_t w = wp->hd.width;
    memcpy(wp->rgb.get() + (size_t)j * w * 3, rgb, w * 3);
    if (wp->alpha && alpha)
        memcpy(wp->alpha.get() + (size_t)j * w, alpha, w);
    return 0;
}

} // namespace

int readPNG(FILE *f, StillBuf *rgb, StillBuf *alpha, uint32_t *height, uint32_t *width,
            int *colour_type)
{
    WholePicture wp;
    int rc;
    {
        PngReadState st;
        const PictureSink sink = {&wp, whole_window, whole_line};
        rc = read_png_core(f, &st, &sink);
    }
    trim_kept_buffers();
    if (rc != 0)
        return -1;
    *rgb = std::move(wp.rgb);
    *alpha = std::move(wp.alpha);
    *height = wp.hd.height;
    *width = wp.hd.width;
    *colour_type = wp.hd.colour_type;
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
    // The shown part of the picture goes into the still bodies while it is
    // decoded; nothing of the picture beyond one row is held.
    StillPair sp = {g, Voffset, Hoffset, key != nullptr};
    {
        PngReadState st;
        const PictureSink sink = {&sp, still_pair_window, still_pair_line};
        if (read_png_core(in.get(), &st, &sink) != 0) {
            trim_kept_buffers();
            if (sp.out_of_memory) {
                fputs("Not enough memory.\n", stdout);
                return 0;
            }
            fputs("read PNG file error.\n", stdout);
            return -3;
        }
    }
    in.reset();
    trim_kept_buffers();
    still_pair_finish(&sp);
    int rc = write_png_still(&vhead, sp.video, fmFormat, &vout);
    // Both stills are whole beside their names before either replaces what
    // stands there: a picture that fails half-way keeps the old pair.
    StillOutFile kout;
    if (rc == 0 && sp.keyed) {
        if (kout.create(key) != 0)
            rc = -5;
        else if (write_png_still(&khead, sp.key, fmFormat, &kout) != 0)
            rc = -1;
        else
            rc = 10;
    }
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
    kept_video.layout = nullptr;
    if (readSFMKept(in.get(), &h, &kept_video.buf, &bytes) != 1)
        return -3;
    in.reset();
    const SfmGeometry *g = sfm_geometry_by_planes(bytes);
    uint8_t *rgb = g ? kept_buffer(&kept_frame_rgb, (size_t)g->width * 3 * (size_t)g->lines) : nullptr;
    if (!rgb || yuv2rgbFrame(kept_video.buf.data, bytes, rgb) != 0)
        return -4;
    int rc = writePNG(out.fp(), &h, rgb);
    trim_kept_buffers();
    if (rc != 0)
        return -5;
    if (out.commit() != 0)
        return -5;
    return sfm_geometry_by_body(get_be32(h.body_length))->result_class;
}
