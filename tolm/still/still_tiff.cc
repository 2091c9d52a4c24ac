// TIFF import, export and alpha test.
#include "tolm/still/still_tiff.h"

#include "tolm/still/still.h"
#include "common/framing.h"
#include "tolm/still/still_colour.h"
#include "tolm/still/still_import.h"
#include "tolm/still/still_io.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

uint32_t StripOffsets[TIFF_STRIP_TABLE];
uint32_t StripByteCounts[TIFF_STRIP_TABLE];
int64_t FgetcCount;
int StripCount;
int64_t TotalByteCount;

namespace {

int NumStrips;

uint32_t rd16(const uint8_t *p, bool big)
{
    return big ? get_be16(p) : get_le16(p);
}

uint32_t rd32(const uint8_t *p, bool big)
{
    return big ? get_be32(p) : get_le32(p);
}

int next_strip(FILE *f)
{
    if (StripCount >= NumStrips)
        return -1;
    if (fseek(f, (long)StripOffsets[StripCount], SEEK_SET) != 0)
        return -1;
    TotalByteCount += StripByteCounts[StripCount];
    StripCount++;
    return 0;
}

// What the first IFD says about the picture.
struct TiffDir {
    bool big = false;
    uint32_t width = 0;
    uint32_t height = 0;
    int spp = 0;
};

// Reads the 8-byte header and the first IFD (its first 100 entries).
// 0, or -1 when a seek or read fails. `n` gets the entries read.
int read_first_ifd(FILE *f, bool *big, std::array<uint8_t, TIFF_DIR_ENTRIES * 12> &dir, int *n)
{
    uint8_t head[8];
    if (fread(head, 1, 8, f) != 8)
        return -1;
    *big = !(head[0] == 'I' && head[1] == 'I');
    uint32_t ifd = rd32(head + 4, *big);
    if (fseek(f, (long)ifd, SEEK_SET) != 0)
        return -1;
    uint8_t cnt[2];
    if (fread(cnt, 1, 2, f) != 2)
        return -1;
    int count = (int)rd16(cnt, *big);
    if (count > TIFF_DIR_ENTRIES)
        count = TIFF_DIR_ENTRIES;
    if (fread(dir.data(), 1, (size_t)count * 12, f) != (size_t)count * 12)
        return -1;
    *n = count;
    return 0;
}

// Fills a strip table from a StripOffsets or StripByteCounts entry; returns
// the number of values taken, or -1 on a read failure.
int read_strip_values(FILE *f, const uint8_t *e, bool big, uint32_t *table)
{
    uint32_t type = rd16(e + 2, big);
    uint32_t count = rd32(e + 4, big);
    int step = type == 4 ? 4 : 2;
    if (count == 0)
        return 0;
    if (count == 1) {
        table[0] = step == 4 ? rd32(e + 8, big) : rd16(e + 8, big);
        table[1] = 0;
        return 1;
    }
    int n = (int)std::min<uint32_t>(count, TIFF_MAX_STRIPS);
    if ((uint64_t)count * (uint64_t)step <= 4) {
        // Small arrays sit in the value field itself.
        for (int i = 0; i < n; i++)
            table[i] = rd16(e + 8 + 2 * i, big);
    } else {
        if (fseek(f, (long)rd32(e + 8, big), SEEK_SET) != 0)
            return -1;
        if (fread_data(table, (size_t)n * (size_t)step, step, big, f) != 0)
            return -1;
    }
    table[n] = 0;
    return n;
}

// Walks the first IFD: 0, -1 seek or read failure, -3 unsupported picture.
int parse_tiff(FILE *f, TiffDir *d)
{
    std::array<uint8_t, TIFF_DIR_ENTRIES * 12> dir;
    int n = 0;
    if (read_first_ifd(f, &d->big, dir, &n) != 0)
        return -1;
    bool big = d->big;
    NumStrips = 0;
    int byte_counts = 0;
    StripOffsets[0] = 0;
    StripByteCounts[0] = 0;
    for (int i = 0; i < n; i++) {
        const uint8_t *e = dir.data() + 12 * i;
        uint32_t tag = rd16(e, big);
        uint32_t type = rd16(e + 2, big);
        uint32_t count = rd32(e + 4, big);
        uint32_t value = type == 4 ? rd32(e + 8, big) : rd16(e + 8, big);
        switch (tag) {
        case 256:
            d->width = value;
            break;
        case 257:
            d->height = value;
            break;
        case 258: {
            if (count != 3 && count != 4)
                return -3;
            int step = type == 4 ? 4 : 2;
            if (fseek(f, (long)rd32(e + 8, big), SEEK_SET) != 0)
                return -1;
            uint32_t first;
            if (fread_data(&first, (size_t)step, step, big, f) != 0)
                return -1;
            if (first != 8)
                return -3;
            break;
        }
        case 259:
            if (value != 1)
                return -3;
            break;
        case 262:
            if (value != 2)
                return -3;
            break;
        case 273: {
            int k = read_strip_values(f, e, big, StripOffsets);
            if (k < 0)
                return -1;
            NumStrips = k;
            break;
        }
        case 277:
            if (value != 3 && value != 4)
                return -3;
            d->spp = (int)value;
            break;
        case 279: {
            int k = read_strip_values(f, e, big, StripByteCounts);
            if (k < 0)
                return -1;
            byte_counts = k;
            break;
        }
        case 284:
            // PlanarConfiguration: only samples stored pixel by pixel (1)
            // are read; separate colour planes are not.
            if (value != 1)
                return -3;
            break;
        default:
            break;
        }
    }
    // Strips without a byte count count as empty.
    for (int i = byte_counts; i < NumStrips; i++)
        StripByteCounts[i] = 0;
    // A picture that names no samples per pixel or no strips cannot be read.
    if (d->spp == 0 || NumStrips == 0)
        return -3;
    return 0;
}

} // namespace

int fread_data(uint32_t *values, size_t bytes, int step, bool big_endian, FILE *f)
{
    if (step != 2 && step != 4)
        return -2;
    if (bytes % (size_t)step != 0)
        return -1;
    uint8_t buf[4];
    for (size_t i = 0; i < bytes / (size_t)step; i++) {
        if (fread(buf, 1, (size_t)step, f) != (size_t)step)
            return -1;
        values[i] = step == 4 ? rd32(buf, big_endian) : rd16(buf, big_endian);
    }
    return 0;
}

void fgetc_init(int strips)
{
    FgetcCount = 0;
    StripCount = 0;
    TotalByteCount = 0;
    NumStrips = strips;
}

int fgetc_strip(FILE *f)
{
    while (FgetcCount == TotalByteCount)
        if (next_strip(f) != 0)
            return -1;
    int c = fgetc(f);
    if (c == EOF)
        return -1;
    FgetcCount++;
    return c;
}

int fread_strip(size_t n, uint8_t *buf, FILE *f)
{
    if (FgetcCount == TotalByteCount && next_strip(f) != 0)
        return -1;
    if (FgetcCount + (int64_t)n <= TotalByteCount) {
        if (fread(buf, 1, n, f) != n)
            return -1;
        FgetcCount += (int64_t)n;
        return 0;
    }
    for (size_t i = 0; i < n; i++) {
        int c = fgetc_strip(f);
        if (c < 0)
            return -1;
        buf[i] = (uint8_t)c;
    }
    return 0;
}

int tiff2sfm(const char *src, const char *video, const char *key, int fmFormat, int Voffset,
             int Hoffset)
{
    ImportOpen op;
    int rc = import_open(&op, src, video, key, fmFormat, Voffset, Hoffset);
    if (rc != 0)
        return rc;
    const SfmGeometry *g = op.g;
    FilePtr &in = op.in;
    TiffDir d;
    rc = parse_tiff(in.get(), &d);
    if (rc != 0)
        return rc;

    ImportFrame fr;
    bool with_key = key && d.spp == 4;
    if (import_frame_init(&fr, g, with_key) != 0)
        return 0;
    int64_t voff = Voffset;
    int64_t hoff = import_even(Hoffset);
    size_t spp = (size_t)d.spp;
    const uint8_t zero[4] = {0, 0, 0, 0};

    if (NumStrips == 1) {
        // One strip: the picture lies in one piece; it must be all there.
        uint64_t row_bytes = (uint64_t)d.width * spp;
        int64_t size = still_file_size(in.get());
        if (size < 0 || (uint64_t)StripOffsets[0] + row_bytes * d.height > (uint64_t)size)
            return -1;
        int64_t rows = std::min<int64_t>(g->lines - voff, d.height);
        int64_t cols = std::min<int64_t>(g->width - hoff, d.width);
        if (rows > 0 && cols > 0) {
            size_t stride = (size_t)(d.width + (d.width & 1)) * spp;
            StillBuf pix((uint8_t *)malloc((size_t)rows * stride));
            if (!pix)
                return 0;
            if (fseek(in.get(), (long)StripOffsets[0], SEEK_SET) != 0)
                return -1;
            if (d.width & 1) {
                for (int64_t r = 0; r < rows; r++) {
                    uint8_t *row = pix.get() + (size_t)r * stride;
                    if (still_read_exact(in.get(), row, (size_t)row_bytes) != 0)
                        return -1;
                    memset(row + row_bytes, 0, spp);
                }
            } else if (still_read_exact(in.get(), pix.get(), (size_t)rows * stride) != 0) {
                return -1;
            }
            for (int64_t r = 0; r < rows; r++) {
                const uint8_t *row = pix.get() + (size_t)r * stride;
                for (int64_t x = 0; x < cols; x += 2)
                    import_put_pair(&fr, voff + r, hoff + x, row + (size_t)x * spp,
                                    row + (size_t)(x + 1) * spp, d.spp, false);
            }
        }
    } else if (d.width > 0) {
        // Several strips: pixel pairs in file order across the strips, down
        // to the frame's last line; rows below it are not read.
        fgetc_init(NumStrips);
        uint8_t pair[8];
        const int64_t rows = std::min<int64_t>(d.height, std::max<int64_t>(0, g->lines - voff));
        for (int64_t r = 0; r < rows; r++) {
            for (uint32_t x = 0; x < d.width; x += 2) {
                bool single = x + 1 == d.width;
                if (fread_strip(single ? spp : 2 * spp, pair, in.get()) != 0)
                    return -1;
                if (single)
                    memcpy(pair + spp, zero, spp);
                import_put_pair(&fr, voff + r, hoff + x, pair, pair + spp, d.spp, false);
            }
        }
    }
    return import_finish(&op, &fr, video, key);
}

namespace {

void set_entry(TiffIfdEntry *e, uint16_t tag, uint16_t type, uint32_t count, uint32_t value)
{
    put_le16(e->tag, tag);
    put_le16(e->type, type);
    put_le32(e->count, count);
    memset(e->value, 0, 4);
    if (type == 3 && count == 1)
        put_le16(e->value, (uint16_t)value);
    else
        put_le32(e->value, value);
}

} // namespace

int sfm2tiff(const char *still, const char *tiff)
{
    FilePtr in(fopen(still, "rb"));
    if (!in)
        return -1;
    StillOutFile out;
    if (out.create(tiff) != 0)
        return -2;
    SfmHeader h;
    const SfmGeometry *g = sfm_read_plane_geometry(in.get(), &h);
    if (!g)
        return -3;
    SfmFrame fr;
    if (sfm_frame_alloc(&fr, g) != 0)
        return -2;
    if (sfm_read_frame(in.get(), g, &fr) != 0)
        return -3;
    in.reset();

    TiffExportHeader th;
    memset(&th, 0, sizeof th);
    th.order[0] = th.order[1] = 'I';
    put_le16(th.magic, 42);
    put_le32(th.ifd_offset, 8);
    put_le16(th.entry_count, 12);
    uint32_t w = (uint32_t)g->width, l = (uint32_t)g->lines;
    set_entry(&th.entry[0], 256, 3, 1, w);
    set_entry(&th.entry[1], 257, 3, 1, l);
    set_entry(&th.entry[2], 258, 3, 3, 158);
    set_entry(&th.entry[3], 259, 3, 1, 1);
    set_entry(&th.entry[4], 262, 3, 1, 2);
    set_entry(&th.entry[5], 273, 4, 1, 180);
    set_entry(&th.entry[6], 277, 3, 1, 3);
    set_entry(&th.entry[7], 278, 3, 1, l);
    set_entry(&th.entry[8], 279, 4, 1, w * l * 3);
    set_entry(&th.entry[9], 282, 5, 1, 164);
    set_entry(&th.entry[10], 283, 5, 1, 172);
    set_entry(&th.entry[11], 296, 3, 1, 2);
    for (auto &b : th.bits)
        put_le16(b, 8);
    put_le32(th.xres, 960000);
    put_le32(th.xres + 4, 10000);
    put_le32(th.yres, 960000);
    put_le32(th.yres + 4, 10000);
    FILE *f = out.fp();
    if (fwrite(&th, 1, sizeof th, f) != sizeof th)
        return -2;

    std::vector<uint8_t> row((size_t)g->width * 3);
    for (int y = 0; y < g->lines; y++) {
        const uint16_t *ly = fr.luma.get() + (size_t)y * (size_t)g->width;
        const uint16_t *lc = fr.chroma.get() + (size_t)y * (size_t)g->width;
        for (int x = 0; x < g->width; x++) {
            int c = x & ~1;
            uint8_t *p = row.data() + 3 * (size_t)x;
            yuv2rgb_int(g->hd, ly[x], lc[c], lc[c + 1], &p[0], &p[1], &p[2]);
        }
        if (fwrite(row.data(), 1, row.size(), f) != row.size())
            return -2;
    }
    if (out.commit() != 0)
        return -2;
    return g->result_class;
}

int isTiffAlphaChannel(const char *path)
{
    FilePtr f(fopen(path, "rb"));
    if (!f)
        return -1;
    int64_t size = still_file_size(f.get());
    if (size <= 8)
        return -1;
    std::array<uint8_t, TIFF_DIR_ENTRIES * 12> dir;
    bool big = false;
    int n = 0;
    if (read_first_ifd(f.get(), &big, dir, &n) != 0)
        return 0;
    int noted = 0;
    for (int i = 0; i < n; i++) {
        const uint8_t *e = dir.data() + 12 * i;
        if (rd16(e, big) != 277)
            continue;
        uint32_t type = rd16(e + 2, big);
        uint32_t value = type == 4 ? rd32(e + 8, big) : rd16(e + 8, big);
        if (value != 3 && value != 4)
            return 0;
        noted = (int)value;
    }
    return noted == 4 ? 1 : 0;
}
