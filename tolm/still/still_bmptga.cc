// BMP and TGA import, export, alpha test and thumbnails.
#include "tolm/still/still_bmptga.h"

#include "tolm/still/still.h"
#include "common/framing.h"
#include "tolm/still/still_colour.h"
#include "tolm/still/still_import.h"
#include "tolm/still/still_io.h"

#include <algorithm>
#include <array>
#include <cstring>

// Turns BMP and TGA pictures into stills and stills back into pictures or small BMP thumbnails. An
// import opens its files, checks the header, hands the pixels two by two to an ImportFrame and
// ends in import_finish. An export loads the whole still, converts it line by line and commits the
// output last, while the thumbnail reads just the lines it samples. Run-length Targa pixels pass
// through the process-wide state below, which init_RLE must reset before the first getRLE of a
// picture.
uint8_t RLE_Buffer[512];
// p_RLE is the byte offset of the next pixel in RLE_Buffer and p_RLE_e the end of the valid bytes.
// The 512 bytes hold the longest packet, 128 pixels of 4 bytes.
int p_RLE;
int p_RLE_e;
int isRleTga;
uint8_t RLE_B, RLE_G, RLE_R, RLE_A;

void bmp_fill_header(BmpHeader *h, uint32_t width, uint32_t height)
{
    memset(h, 0, sizeof *h);
    // Rows are counted without padding, so the width must be a multiple of 4. A 112 x 63 picture
    // has rows of 336 bytes and 21168 bytes in all.
    uint32_t image = width * height * 3;
    h->type[0] = 'B';
    h->type[1] = 'M';
    put_le32(h->file_size, 54 + image);
    put_le32(h->data_offset, 54);
    put_le32(h->info_size, 40);
    put_le32(h->width, width);
    put_le32(h->height, height);
    put_le16(h->planes, 1);
    put_le16(h->bit_count, 24);
    put_le32(h->image_size, image);
    put_le32(h->x_ppm, 3780);
    put_le32(h->y_ppm, 3780);
}

// Equal offsets mark the buffer as used up, so the next getRLE reads a packet header. Without
// this, pixels left from a picture that ended inside a packet would open the next one.
void init_RLE()
{
    p_RLE = 0;
    p_RLE_e = 0;
    isRleTga = 1;
    RLE_B = RLE_G = RLE_R = RLE_A = 0;
}

// Serves one pixel from the buffer into RLE_B, RLE_G, RLE_R and RLE_A, and reads the next packet
// only when the buffer is used up. The pixel size must stay the same through a picture, as the
// offset advances by it. A failed read also gives -1, so callers ask ferror to tell it from the
// end of the file.
int getRLE(FILE *f, int bytes_per_pixel)
{
    size_t bpp = (size_t)bytes_per_pixel;
    if (bpp != 3 && bpp != 4)
        return -1;
    if (p_RLE >= p_RLE_e) {
        int h = fgetc(f);
        if (h == EOF)
            return -1;
        // The low seven bits hold the count less one, the top bit marks a run. 0x83 is one stored
        // pixel repeated 4 times, 0x03 is 4 pixels stored one after another.
        size_t n = (size_t)(h & 0x7F) + 1;
        if (h & 0x80) {
            if (fread(RLE_Buffer, 1, bpp, f) != bpp)
                return -1;
            // A run is expanded in full, so delivery below is the same for both packet kinds.
            for (size_t i = 1; i < n; i++)
                memcpy(RLE_Buffer + i * bpp, RLE_Buffer, bpp);
        } else if (fread(RLE_Buffer, 1, n * bpp, f) != n * bpp) {
            return -1;
        }
        p_RLE = 0;
        p_RLE_e = (int)(n * bpp);
    }
    const uint8_t *p = RLE_Buffer + p_RLE;
    RLE_B = p[0];
    RLE_G = p[1];
    RLE_R = p[2];
    RLE_A = bpp == 4 ? p[3] : 0;
    p_RLE += (int)bpp;
    return 0;
}

// Seeks to each stored row that lands on the frame and reads it alone, so memory use is one row
// however tall the bitmap is.
int bmp2sfm(const char *src, const char *video, const char *key, int fmFormat, int Voffset,
            int Hoffset)
{
    (void)key; // a bitmap has no alpha: no key still
    ImportOpen op;
    int rc = import_open(&op, src, video, nullptr, fmFormat, Voffset, Hoffset);
    if (rc != 0)
        return rc;
    const SfmGeometry *g = op.g;
    FilePtr &in = op.in;
    // A file too short for the headers is no bitmap; one that cannot be
    // read is a file fault.
    BmpHeader bh;
    if (fread(&bh, 1, sizeof bh, in.get()) != sizeof bh)
        return ferror(in.get()) ? -1 : -3;
    if (get_le16(bh.bit_count) != 24)
        return -3;
    // The information header is 40 bytes or a longer form that begins as
    // it does; the pixels lie where the file header says, behind both.
    // Compressed pixels are not read.
    const uint64_t info_size = get_le32(bh.info_size);
    const uint64_t data = get_le32(bh.data_offset);
    // Both values are 64 bits wide, so 14 + info_size cannot wrap even for 0xFFFFFFFF. With a
    // 40-byte information header the pixels start at 54 or later.
    if (info_size < 40 || data < 14 + info_size || get_le32(bh.compression) != 0)
        return -3;
    int32_t sw = (int32_t)get_le32(bh.width);
    int32_t sh = (int32_t)get_le32(bh.height);
    // Rows stored top-down (negative height) and negative widths are not read.
    if (sw < 0 || sh < 0)
        return -3;
    int64_t width = sw, height = sh;
    // Stored rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and a stride of 16.
    int64_t stride = (width * 3 + 3) & ~(int64_t)3;
    // Every row must lie inside the file (the last one may lack its padding).
    if (width > 0 && height > 0) {
        int64_t size = still_file_size(in.get());
        if (size < 0)
            return -1;
        // Dividing avoids a height times stride product that could overflow, and the first test
        // keeps the dividend from going negative. For 5 x 3 pixels at offset 54 in a 101-byte
        // file, (101 - 54 - 15) / 16 = 2 equals height - 1, so it just fits.
        if ((int64_t)data + width * 3 > size || height - 1 > (size - (int64_t)data - width * 3) / stride)
            return -3;
    }

    ImportFrame fr;
    if (import_frame_init(&fr, g, false) != 0)
        return 0;
    int64_t voff = Voffset;
    int64_t hoff = import_even(Hoffset);
    int64_t cols = std::min<int64_t>(g->width - hoff, width);
    // Stored row r lands on frame line height + voff - r - 1.
    int64_t r_lo = std::max<int64_t>(0, height + voff - g->lines);
    int64_t r_hi = std::min<int64_t>(height - 1, height + voff - 1);
    // An empty picture, or one wholly off the frame, reads no rows and still goes on to
    // import_finish.
    if (cols > 0 && r_lo <= r_hi) {
        StillBuf row((uint8_t *)malloc((size_t)width * 3 + 3));
        if (!row)
            return 0;
        // The spare pixel is the black partner of the last column when the width is odd: for 5
        // pixels the third pair uses bytes 12-14 and these at 15-17.
        memset(row.get() + width * 3, 0, 3);
        for (int64_t r = r_lo; r <= r_hi; r++) {
            if (fseek(in.get(), (long)((int64_t)data + r * stride), SEEK_SET) != 0)
                return -1;
            if (still_read_exact(in.get(), row.get(), (size_t)width * 3) != 0)
                return -1;
            int64_t line = height + voff - r - 1;
            for (int64_t x = 0; x < cols; x += 2)
                import_put_pair(&fr, line, hoff + x, row.get() + 3 * x, row.get() + 3 * (x + 1), 3,
                                true);
        }
    }
    return import_finish(&op, &fr, video, nullptr);
}

// Walks the whole picture in stored order. Rows are not clipped here, so the line passed to
// import_put_pair may lie past the end of the frame.
int tga2sfm(const char *src, const char *video, const char *key, int fmFormat, int Voffset,
            int Hoffset)
{
    ImportOpen op;
    int rc = import_open(&op, src, video, key, fmFormat, Voffset, Hoffset);
    if (rc != 0)
        return rc;
    const SfmGeometry *g = op.g;
    FilePtr &in = op.in;
    TgaHeader th;
    if (fread(&th, 1, sizeof th, in.get()) != sizeof th)
        return ferror(in.get()) ? -1 : -3;
    // Bit 4 means columns stored right to left, so orders 1 and 3 are refused below.
    int order = (th.descriptor >> 4) & 3;
    if ((th.image_type != 2 && th.image_type != 10) || (th.depth != 24 && th.depth != 32) ||
        (order != 0 && order != 2))
        return -3;
    bool rle = th.image_type == 10;
    bool top_down = order == 2;
    int bpp = th.depth / 8;
    int64_t width = get_le16(th.width), height = get_le16(th.height);

    ImportFrame fr;
    // Only 32-bit pixels carry alpha, so a 24-bit picture gets no key samples even when a key name
    // is given.
    bool with_key = key && bpp == 4;
    if (import_frame_init(&fr, g, with_key) != 0)
        return 0;
    long data = 18 + th.id_length;
    printf("fseek RGB = %ld\n", data);
    if (fseek(in.get(), data, SEEK_SET) != 0)
        return -1;
    int64_t voff = Voffset;
    int64_t hoff = import_even(Hoffset);
    auto frame_line = [&](int64_t r) { return top_down ? voff + r : height + voff - r - 1; };
    size_t px = (size_t)bpp;

    if (!rle) {
        // A picture cut short is refused as a picture, not as a file.
        int64_t size = still_file_size(in.get());
        if (size < 0)
            return -1;
        if (data + width * height * bpp > size)
            return -3;
        // The row in memory is rounded up to an even pixel count so that the last pair is
        // complete: 5 pixels of 4 bytes take 24 bytes.
        size_t stride = (size_t)(width + (width & 1)) * px;
        // The extra byte keeps the request above zero for an empty picture; malloc(0) may return
        // null, which would be taken for lack of memory.
        StillBuf pix((uint8_t *)malloc(stride * (size_t)height + 1));
        if (!pix)
            return 0;
        // With an odd width the file rows are one pixel shorter than those in memory, so they are
        // read singly and the gap blanked. With an even width both layouts agree and one read
        // does.
        if (width & 1) {
            for (int64_t r = 0; r < height; r++) {
                uint8_t *row = pix.get() + (size_t)r * stride;
                if (still_read_exact(in.get(), row, (size_t)width * px) != 0)
                    return -1;
                memset(row + (size_t)width * px, 0, px);
            }
        } else if (still_read_exact(in.get(), pix.get(), stride * (size_t)height) != 0) {
            return -1;
        }
        for (int64_t r = 0; r < height; r++) {
            const uint8_t *row = pix.get() + (size_t)r * stride;
            for (int64_t x = 0; x < width; x += 2)
                import_put_pair(&fr, frame_line(r), hoff + x, row + (size_t)x * px,
                                row + (size_t)(x + 1) * px, bpp, true);
        }
    } else {
        init_RLE();
        uint8_t pair[8];
        // Each pixel must be drawn in turn, even one that misses the frame, because the stream has
        // no row index to seek by. Packets may run across row ends, as the reader keeps its place
        // between calls.
        for (int64_t r = 0; r < height; r++) {
            for (int64_t x = 0; x < width; x += 2) {
                for (int k = 0; k < 2; k++) {
                    uint8_t *p = pair + (size_t)k * px;
                    // The missing partner of an odd last column is made up, not read; drawing it
                    // from the stream would shift every later row.
                    if (k == 1 && x + 1 == width) {
                        memset(p, 0, px);
                        continue;
                    }
                    // The stream ending early is a picture cut short;
                    // only a failing read is a file fault.
                    if (getRLE(in.get(), bpp) != 0)
                        return ferror(in.get()) ? -1 : -3;
                    p[0] = RLE_B;
                    p[1] = RLE_G;
                    p[2] = RLE_R;
                    if (bpp == 4)
                        p[3] = RLE_A;
                }
                import_put_pair(&fr, frame_line(r), hoff + x, pair, pair + px, bpp, true);
            }
        }
    }
    return import_finish(&op, &fr, video, key);
}

namespace {

// Reads the geometry (by the plane size) and the samples of a still: 1, 0 no
// memory, -3 unknown or short still.
int load_frame(FILE *f, const SfmGeometry **g, SfmFrame *fr)
{
    SfmHeader h;
    *g = sfm_read_plane_geometry(f, &h);
    if (!*g)
        return -3;
    if (sfm_frame_alloc(fr, *g) != 0)
        return 0;
    if (sfm_read_frame(f, *g, fr) != 0)
        return -3;
    return 1;
}

// Writes the frame lines as B, G, R pixels, last line first when bottom_up.
int write_bgr_rows(FILE *f, const SfmGeometry *g, const SfmFrame *fr, bool bottom_up)
{
    StillBuf row((uint8_t *)malloc((size_t)g->width * 3));
    if (!row)
        return -1;
    for (int i = 0; i < g->lines; i++) {
        int y = bottom_up ? g->lines - 1 - i : i;
        const uint16_t *ly = fr->luma.get() + (size_t)y * (size_t)g->width;
        const uint16_t *lc = fr->chroma.get() + (size_t)y * (size_t)g->width;
        for (int x = 0; x < g->width; x++) {
            // Two neighbouring pixels share one chroma pair, Cb at the even index and Cr at the
            // odd one: pixels 6 and 7 both use samples 6 and 7.
            int c = x & ~1;
            uint8_t *p = row.get() + 3 * (size_t)x;
            yuv2rgb_int(g->hd, ly[x], lc[c], lc[c + 1], &p[2], &p[1], &p[0]);
        }
        if (fwrite(row.get(), 1, (size_t)g->width * 3, f) != (size_t)g->width * 3)
            return -1;
    }
    return 0;
}

// Shared body of the BMP and TGA exports.
int export_bgr(const char *still, const char *pic, bool tga)
{
    FilePtr in(fopen(still, "rb"));
    if (!in)
        return -1;
    const SfmGeometry *g = nullptr;
    SfmFrame fr;
    StillOutFile out;
    if (out.create(pic) != 0)
        return -2;
    int rc = load_frame(in.get(), &g, &fr);
    // Lack of memory becomes -2, since 0 is not among the exporter results; -3 for an unknown or
    // short still passes through.
    if (rc != 1)
        return rc == 0 ? -2 : rc;
    in.reset();
    if (tga) {
        TgaHeader th;
        memset(&th, 0, sizeof th);
        th.image_type = 2;
        put_le16(th.width, (uint16_t)g->width);
        put_le16(th.height, (uint16_t)g->lines);
        th.depth = 24;
        // Bit 5 declares the rows top-down, which must agree with the row order given to
        // write_bgr_rows below. The BMP header has a positive height and so needs the last line
        // first.
        th.descriptor = 0x20;
        if (fwrite(&th, 1, sizeof th, out.fp()) != sizeof th)
            return -2;
    } else {
        BmpHeader bh;
        bmp_fill_header(&bh, (uint32_t)g->width, (uint32_t)g->lines);
        if (fwrite(&bh, 1, sizeof bh, out.fp()) != sizeof bh)
            return -2;
    }
    if (write_bgr_rows(out.fp(), g, &fr, !tga) != 0)
        return -2;
    if (out.commit() != 0)
        return -2;
    return g->result_class;
}

} // namespace

int sfm2bmp(const char *still, const char *bmp)
{
    return export_bgr(still, bmp, false);
}

int sfm2tga(const char *still, const char *tga)
{
    return export_bgr(still, tga, true);
}

// Only type 2 can give 1: a run-length picture (type 10) gives 0 whatever its depth.
int isTgaAlphaChannel(const char *path)
{
    FilePtr f(fopen(path, "rb"));
    if (!f)
        return -1;
    int64_t size = still_file_size(f.get());
    if (size <= 18)
        return -1;
    TgaHeader th;
    if (fread(&th, 1, sizeof th, f.get()) != sizeof th)
        return -1;
    if (th.image_type != 2)
        return 0;
    return th.depth == 32 ? 1 : 0;
}

// Feeds each thumbnail row from a single frame line and averages four samples across it, so just
// the chosen lines of each plane are read from the still.
int mk_thumbnail(const char *still, const char *bmp)
{
    FilePtr in(fopen(still, "rb"));
    if (!in)
        return -1;
    StillOutFile out;
    if (out.create(bmp) != 0)
        return -2;
    SfmHeader h;
    const SfmGeometry *g = sfm_read_plane_geometry(in.get(), &h);
    if (!g)
        return -3;
    constexpr int kRows = 63;
    // Both widths are multiples of 4, giving rows of 336 or 252 bytes that need no BMP padding.
    const int tw = g->hd ? 112 : 84;
    // Averages per thumbnail pixel: luma, Cb, Cr (blank where nothing fed).
    std::array<std::array<uint16_t, 112>, kRows> ty, tcb, tcr;
    // Luma 64 with both chroma values at 512 converts to black.
    for (int e = 0; e < kRows; e++) {
        ty[(size_t)e].fill(64);
        tcb[(size_t)e].fill(512);
        tcr[(size_t)e].fill(512);
    }
    StillBuf line((uint8_t *)malloc((size_t)g->pitch));
    SampleBuf s((uint16_t *)malloc(sizeof(uint16_t) * (size_t)g->width));
    if (!line || !s)
        return -2;
    // Four 10-bit samples take 5 bytes, so 1920 samples take 2400.
    const size_t packed = (size_t)g->width * 10 / 8;
    const int stored = g->field1_lines + g->field2_lines;
    for (int plane = 0; plane < 2; plane++) {
        for (int k = 0; k < stored; k++) {
            int n;
            size_t off;
            if (g->field2_lines == 0) {
                n = k - 1;
                off = (size_t)k * (size_t)g->pitch;
            } else if (k < g->field1_lines) {
                // First-field lines are the even frame lines; the second field, stored gap1 bytes
                // after the first, fills the odd ones.
                n = 2 * k;
                off = (size_t)k * (size_t)g->pitch;
            } else {
                int k2 = k - g->field1_lines;
                n = 2 * k2 + 1;
                off = (size_t)g->field1_lines * (size_t)g->pitch + (size_t)g->gap1 +
                      (size_t)k2 * (size_t)g->pitch;
            }
            if (n < 0)
                continue;
            int e = kRows * (n + 1) / g->lines;
            if (e >= kRows || n != g->lines * e / kRows + 2)
                continue;
            long at = 64 + (long)plane * (long)g->plane_size + (long)off;
            if (fseek(in.get(), at, SEEK_SET) != 0)
                return -3;
            if (still_read_exact(in.get(), line.get(), (size_t)g->pitch) != 0)
                return -3;
            // The samples sit at the end of the stored line, so the leading bytes of the pitch are
            // passed over.
            const uint8_t *p = line.get() + (g->pitch - (int)packed);
            for (int x = 0; x < g->width; x += 4, p += 5)
                sfm_unpack4(p, s.get() + x);
            for (int j = 0; j < tw; j++) {
                // Taking 8 off the width keeps the samples up to 7 past the start inside the line:
                // at 1920 wide, column 111 starts at 1894.
                int q = (g->width - 8) * j / tw;
                if (plane == 0) {
                    ty[(size_t)e][(size_t)j] =
                        (uint16_t)((s[q] + s[q + 2] + s[q + 4] + s[q + 6]) / 4);
                } else {
                    // Starting on an even index keeps Cb and Cr apart, since they alternate along
                    // the line; each average spans four chroma pairs.
                    int c = q & ~1;
                    tcb[(size_t)e][(size_t)j] =
                        (uint16_t)((s[c] + s[c + 2] + s[c + 4] + s[c + 6]) / 4);
                    tcr[(size_t)e][(size_t)j] =
                        (uint16_t)((s[c + 1] + s[c + 3] + s[c + 5] + s[c + 7]) / 4);
                }
            }
        }
    }
    in.reset();
    BmpHeader bh;
    bmp_fill_header(&bh, (uint32_t)tw, kRows);
    if (fwrite(&bh, 1, sizeof bh, out.fp()) != sizeof bh)
        return -2;
    std::array<uint8_t, 112 * 3> row;
    // The last row goes out first, as the header's positive height promises.
    for (int e = kRows - 1; e >= 0; e--) {
        for (int j = 0; j < tw; j++) {
            uint8_t *p = row.data() + 3 * (size_t)j;
            yuv2rgb_int(g->hd, ty[(size_t)e][(size_t)j], tcb[(size_t)e][(size_t)j],
                        tcr[(size_t)e][(size_t)j], &p[2], &p[1], &p[0]);
        }
        if (fwrite(row.data(), 1, (size_t)tw * 3, out.fp()) != (size_t)tw * 3)
            return -2;
    }
    // Commit comes after the last write, so a failed write returns before the picture is
    // completed.
    if (out.commit() != 0)
        return -2;
    return g->result_class;
}
