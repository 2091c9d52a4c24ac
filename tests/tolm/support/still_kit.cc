/*
 * Makes small pictures in memory, encodes them as BMP, TGA, TIFF or PNG, and reads back what the
 * code under test wrote. Pictures are RGBA, four bytes per pixel with the top row first, and each
 * encoder reorders channels and rows for its format. BMP, TGA and TIFF are laid out byte by byte,
 * so tests can ask for unusual headers, while PNG goes through libpng. Further helpers damage or
 * extend finished PNG bytes and repair the chunk checksums, so that only the intended fault
 * remains. The byte readers index without range checks, so callers must pass offsets inside the
 * buffer.
 */
#include "tests/tolm/support/still_kit.h"
#include "tests/support/equipment.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <png.h>
#include <stdexcept>
#include <zlib.h>

namespace still_kit {

TmpDir::TmpDir()
{
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // literal.
    char tmpl[] = "/tmp/still_test.XXXXXX";
    const char *p = mkdtemp(tmpl);
    if (!p)
        throw std::runtime_error("mkdtemp");
    path_ = p;
    testsupport::watch_root(path_);
}

// The error_code form keeps a failed removal from throwing out of the destructor.
TmpDir::~TmpDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> TmpDir::files() const
{
    std::vector<std::string> v;
    for (const auto &e : std::filesystem::directory_iterator(path_))
        v.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting lets tests compare the list directly.
    std::sort(v.begin(), v.end());
    return v;
}

// A file that cannot be opened gives an empty result, the same as an empty file.
Bytes read_file(const std::string &path)
{
    // In large pieces: the pictures run to several megabytes.
    Bytes b;
    std::error_code ec;
    if (auto n = std::filesystem::file_size(path, ec); !ec)
        b.reserve(static_cast<size_t>(n));
    std::ifstream f(path, std::ios::binary);
    std::vector<char> buf(65536);
    // The last, short read sets the fail state but still delivers bytes, which gcount() reveals.
    // For 70000 bytes the second read fails with 4464 bytes in the buffer, and the third gets none
    // and ends the loop.
    while (f.read(buf.data(), static_cast<std::streamsize>(buf.size())) || f.gcount() > 0)
        b.insert(b.end(), buf.data(), buf.data() + f.gcount());
    return b;
}

void write_file(const std::string &path, const Bytes &b)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write((const char *)b.data(), (std::streamsize)b.size());
}

bool exists(const std::string &path)
{
    return std::filesystem::exists(path);
}

// Returns 0 for a missing file as well as for an empty one.
size_t file_size(const std::string &path)
{
    std::error_code ec;
    auto n = std::filesystem::file_size(path, ec);
    return ec ? 0 : (size_t)n;
}

Pic solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    Pic p;
    p.w = w;
    p.h = h;
    p.rgba.resize((size_t)w * h * 4);
    for (size_t i = 0; i < (size_t)w * h; i++) {
        p.rgba[4 * i] = r;
        p.rgba[4 * i + 1] = g;
        p.rgba[4 * i + 2] = b;
        p.rgba[4 * i + 3] = a;
    }
    return p;
}

// The same seed gives the same picture. Pixels come in equal horizontal pairs, so run-length
// encoders meet both repeats and changes.
Pic pattern(int w, int h, uint32_t seed)
{
    Pic p = solid(w, h, 0, 0, 0, 0);
    uint32_t s = seed;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x += 2) {
            // Only the upper three bytes are used, since the low bits of such a generator repeat
            // after short periods. Alpha comes from the position instead: (2, 1) gives 2 x 7 + 1 x
            // 3 = 17.
            s = s * 1103515245u + 12345u;
            uint8_t v[4] = {(uint8_t)(s >> 24), (uint8_t)(s >> 16), (uint8_t)(s >> 8),
                            (uint8_t)(x * 7 + y * 3)};
            // With an odd width the last pair is cut to one pixel.
            for (int k = 0; k < 2 && x + k < w; k++)
                memcpy(p.px(x + k, y), v, 4);
        }
    }
    return p;
}

static void put16le(Bytes &b, size_t off, uint32_t v)
{
    b[off] = (uint8_t)v;
    b[off + 1] = (uint8_t)(v >> 8);
}

static void put32le(Bytes &b, size_t off, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        b[off + (size_t)i] = (uint8_t)(v >> (8 * i));
}

// Writes the file header, an info header of info_size bytes, gap zero bytes and then the rows. The
// data offset at byte 10 counts the gap, so a reader has to follow it to find the pixels.
Bytes bmp_bytes(const Pic &p, int bits, bool top_down, int info_size, int gap)
{
    int bpp = bits / 8;
    // Rows are padded to a multiple of four bytes: 10 pixels of 24 bits take 30 bytes and are
    // stored in 32.
    size_t stride = ((size_t)p.w * (size_t)bpp + 3) & ~(size_t)3;
    const size_t data = 14 + (size_t)info_size + (size_t)gap;
    Bytes b(data + stride * (size_t)p.h, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32le(b, 2, (uint32_t)b.size());
    put32le(b, 10, (uint32_t)data);
    put32le(b, 14, (uint32_t)info_size);
    if (info_size >= 108) {
        // The colour-space forms: channel masks and the sRGB colour space.
        put32le(b, 54, 0x00FF0000u);
        put32le(b, 58, 0x0000FF00u);
        put32le(b, 62, 0x000000FFu);
        put32le(b, 70, 0x73524742u);
    }
    if (info_size >= 124)
        put32le(b, 122, 4);  // rendering intent: perceptual
    put32le(b, 18, (uint32_t)p.w);
    // A negative height marks rows stored from the top; 10 becomes 0xFFFFFFF6.
    put32le(b, 22, top_down ? (uint32_t)-p.h : (uint32_t)p.h);
    put16le(b, 26, 1);
    put16le(b, 28, (uint32_t)bits);
    for (int r = 0; r < p.h; r++) {
        // Without top_down the first stored row is the bottom one, so for 60 rows r = 0 reads
        // picture row 59.
        int y = top_down ? r : p.h - 1 - r;
        uint8_t *d = b.data() + data + (size_t)r * stride;
        for (int x = 0; x < p.w; x++) {
            const uint8_t *s = p.px(x, y);
            // An 8-bit file takes channel 0 directly as its index byte.
            if (bpp == 1) {
                d[x] = s[0];
                continue;
            }
            d[(size_t)x * bpp] = s[2];
            d[(size_t)x * bpp + 1] = s[1];
            d[(size_t)x * bpp + 2] = s[0];
            if (bpp == 4)
                d[(size_t)x * bpp + 3] = s[3];
        }
    }
    return b;
}

// The 18-byte header is followed at once by the pixels, since the ID length and colour map fields
// stay 0.
Bytes tga_bytes(const Pic &p, int depth, bool rle, bool top_down, int descriptor_extra)
{
    int bpp = depth / 8;
    Bytes b(18, 0);
    b[2] = rle ? 10 : 2;
    put16le(b, 12, (uint32_t)p.w);
    put16le(b, 14, (uint32_t)p.h);
    b[16] = (uint8_t)depth;
    // Bit 5 means the top row comes first, and the low four bits give the number of alpha bits, 8
    // for 32-bit pixels.
    b[17] = (uint8_t)((top_down ? 0x20 : 0) | (depth == 32 ? 8 : 0) | descriptor_extra);
    // Pixels are first put in file order as blue, green, red, alpha, so that packets can be formed
    // without regard to row ends. Only the first bpp bytes are compared and written, so at 24 bits
    // a difference in alpha does not break a run.
    std::vector<std::array<uint8_t, 4>> stream;
    for (int r = 0; r < p.h; r++) {
        int y = top_down ? r : p.h - 1 - r;
        for (int x = 0; x < p.w; x++) {
            const uint8_t *s = p.px(x, y);
            stream.push_back({s[2], s[1], s[0], s[3]});
        }
    }
    if (!rle) {
        for (auto &q : stream)
            b.insert(b.end(), q.begin(), q.begin() + bpp);
        return b;
    }
    // Run packets for repeats, raw packets otherwise; packets cross rows.
    size_t i = 0;
    while (i < stream.size()) {
        size_t run = 1;
        // A packet header has seven bits for the length minus one, which limits a packet to 128
        // pixels.
        while (i + run < stream.size() && run < 128 &&
               memcmp(stream[i + run].data(), stream[i].data(), (size_t)bpp) == 0)
            run++;
        if (run >= 2) {
            // The top bit marks a run: five equal pixels give 0x84 and one stored pixel.
            b.push_back((uint8_t)(0x80 | (run - 1)));
            b.insert(b.end(), stream[i].begin(), stream[i].begin() + bpp);
            i += run;
            continue;
        }
        size_t n = 1;
        // The raw packet stops before a pixel that equals its successor, leaving that pair to a
        // run. For A B C C it takes A and B under header 0x01, and the next round writes C C as a
        // run.
        while (i + n < stream.size() && n < 128 &&
               !(i + n + 1 < stream.size() &&
                 memcmp(stream[i + n].data(), stream[i + n + 1].data(), (size_t)bpp) == 0))
            n++;
        b.push_back((uint8_t)(n - 1));
        for (size_t k = 0; k < n; k++)
            b.insert(b.end(), stream[i + k].begin(), stream[i + k].begin() + bpp);
        i += n;
    }
    return b;
}

namespace {

// Writes numbers in the byte order chosen for the file. The buffer must already have its full
// size, as nothing here grows it.
struct TiffWriter {
    bool big;
    Bytes b;
    void u16(size_t off, uint32_t v)
    {
        if (big) {
            b[off] = (uint8_t)(v >> 8);
            b[off + 1] = (uint8_t)v;
        } else {
            put16le(b, off, v);
        }
    }
    void u32(size_t off, uint32_t v)
    {
        for (int i = 0; i < 4; i++)
            b[off + (size_t)i] = (uint8_t)(big ? v >> (24 - 8 * i) : v >> (8 * i));
    }
};

} // namespace

Bytes tiff_bytes(const Pic &p, const TiffOpts &o)
{
    TiffWriter t{o.big, {}};
    // Depths below 8 still take one whole byte per sample.
    int bytes_per_sample = o.bits / 8 ? o.bits / 8 : 1;
    size_t row_bytes = (size_t)p.w * (size_t)o.spp * (size_t)bytes_per_sample;
    size_t pix_bytes = row_bytes * (size_t)p.h;
    // Separate colour planes: one strip per plane, each a whole plane.
    const bool planes = o.planar == 2;
    int strips = planes ? o.spp : o.strips;
    // Rounded up so that the strips cover every row: 10 rows in 4 strips give 3, 3, 3 and 1.
    int rows_per_strip = planes ? p.h : (p.h + strips - 1) / strips;
    // Layout: header, pixel data, extra arrays, IFD.
    const size_t pix_off = 8;
    size_t extra = pix_off + pix_bytes;
    size_t bits_off = extra;
    // Eight bytes leave room for four 16-bit depth values, one for each possible sample of a
    // pixel.
    size_t offs_off = bits_off + 8;
    size_t counts_off = offs_off + 4 * (size_t)strips;
    size_t ifd = counts_off + 4 * (size_t)strips;
    // TIFF wants the directory on an even offset, and an odd amount of 8-bit pixel data would
    // otherwise shift it.
    ifd += ifd & 1;
    // Must equal the number of entry() calls below; the tenth is the planar tag, written only when
    // o.planar is set.
    const int n_entries = o.planar ? 10 : 9;
    // Two bytes for the entry count, 12 per entry, and four that stay zero to say that no further
    // directory follows.
    t.b.assign(ifd + 2 + 12 * n_entries + 4, 0);
    t.b[0] = t.b[1] = o.big ? 'M' : 'I';
    t.u16(2, 42);
    t.u32(4, (uint32_t)ifd);
    // pixels
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++)
            for (int c = 0; c < o.spp; c++) {
                // With planes, a sample is found by plane and then by pixel; otherwise the samples
                // of a pixel lie side by side within the row.
                size_t at = planes ? pix_off + (size_t)c * (pix_bytes / (size_t)o.spp) +
                                         ((size_t)y * (size_t)p.w + (size_t)x) * (size_t)bytes_per_sample
                                   : pix_off + (size_t)y * row_bytes +
                                         ((size_t)x * (size_t)o.spp + (size_t)c) * (size_t)bytes_per_sample;
                uint8_t v = p.px(x, y)[c];
                if (bytes_per_sample == 2) {
                    // Multiplying by 257 repeats the byte and so keeps the full range: 0x12
                    // becomes 0x1212 and 0xFF becomes 0xFFFF.
                    t.u16(at, (uint32_t)v * 257);
                } else {
                    t.b[at] = v;
                }
            }
    for (int i = 0; i < 4; i++)
        t.u16(bits_off + 2 * (size_t)i, (uint32_t)o.bits);
    for (int s = 0; s < strips; s++) {
        if (planes) {
            t.u32(offs_off + 4 * (size_t)s, (uint32_t)(pix_off + (size_t)s * (pix_bytes / (size_t)o.spp)));
            t.u32(counts_off + 4 * (size_t)s, (uint32_t)(pix_bytes / (size_t)o.spp));
            continue;
        }
        size_t first = (size_t)s * (size_t)rows_per_strip;
        // Rounding up can leave strips with no rows: 5 rows in 4 strips give 2, 2, 1 and 0. The
        // test also keeps the unsigned subtraction from wrapping below zero.
        size_t rows = first >= (size_t)p.h ? 0 : std::min<size_t>(rows_per_strip, (size_t)p.h - first);
        t.u32(offs_off + 4 * (size_t)s, (uint32_t)(pix_off + first * row_bytes));
        t.u32(counts_off + 4 * (size_t)s, (uint32_t)(rows * row_bytes));
    }
    t.u16(ifd, n_entries);
    size_t e = ifd + 2;
    auto entry = [&](uint32_t tag, uint32_t type, uint32_t count, uint32_t value) {
        t.u16(e, tag);
        t.u16(e + 2, type);
        t.u32(e + 4, count);
        // A single 16-bit value sits in the first two bytes of the four-byte field. In a
        // big-endian file a 32-bit write would put it in the last two.
        if (type == 3 && count == 1)
            t.u16(e + 8, value);
        else
            t.u32(e + 8, value);
        e += 12;
    };
    // A negative bits_count means one depth per sample; other values let the tag disagree with the
    // sample count.
    int bits_count = o.bits_count < 0 ? o.spp : o.bits_count;
    // TIFF requires the entries in ascending tag order, so a new one has to go in its numeric
    // place.
    entry(256, 3, 1, (uint32_t)p.w);
    entry(257, 3, 1, (uint32_t)p.h);
    if (bits_count == 1)
        entry(258, 3, 1, (uint32_t)o.bits);
    else
        entry(258, 3, (uint32_t)bits_count, (uint32_t)bits_off);
    entry(259, 3, 1, (uint32_t)o.compression);
    entry(262, 3, 1, (uint32_t)o.photometric);
    // One offset fits in the entry itself; several are reached through the array written above.
    if (strips == 1)
        entry(273, 4, 1, (uint32_t)pix_off);
    else
        entry(273, 4, (uint32_t)strips, (uint32_t)offs_off);
    entry(277, 3, 1, (uint32_t)o.spp);
    entry(278, 3, 1, (uint32_t)rows_per_strip);
    if (strips == 1)
        entry(279, 4, 1, (uint32_t)pix_bytes);
    else
        entry(279, 4, (uint32_t)strips, (uint32_t)counts_off);
    if (o.planar)
        entry(284, 3, 1, (uint32_t)o.planar);
    return t.b;
}

void write_png(const std::string &path, const Pic &p, int colour_type, int bit_depth,
               bool palette_trns, bool interlaced)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        throw std::runtime_error("png open");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, where the file and its structures are released
    // before the exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(f);
        throw std::runtime_error("png write");
    }
    png_init_io(png, f);
    // Pictures as tall as the format allows; the quickest compression, as
    // the test pictures are large.
    png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, (png_uint_32)p.w, (png_uint_32)p.h, bit_depth, colour_type,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Palette pictures: a palette of the distinct colours (at most 256).
    std::vector<std::array<uint8_t, 4>> pal;
    std::map<uint32_t, uint8_t> index_of;  // RGBA as one number to its palette index
    const auto rgba_key = [](const uint8_t *s) {
        return (uint32_t)s[0] << 24 | (uint32_t)s[1] << 16 | (uint32_t)s[2] << 8 | s[3];
    };
    if (colour_type == PNG_COLOR_TYPE_PALETTE) {
        for (size_t i = 0; i < (size_t)p.w * p.h; i++) {
            const uint8_t *s = p.rgba.data() + 4 * i;
            // emplace succeeds only for a colour not met before, so each index is the colour's
            // place in `pal`.
            if (index_of.emplace(rgba_key(s), (uint8_t)pal.size()).second)
                pal.push_back({s[0], s[1], s[2], s[3]});
        }
        std::vector<png_color> pc;
        std::vector<png_byte> tr;
        for (auto &c : pal) {
            pc.push_back({c[0], c[1], c[2]});
            tr.push_back(c[3]);
        }
        png_set_PLTE(png, info, pc.data(), (int)pc.size());
        if (palette_trns)
            png_set_tRNS(png, info, tr.data(), (int)tr.size(), nullptr);
    }
    png_write_info(png, info);
    // Channels per colour type: grey 1, RGB 3, palette 1, grey with alpha 2, RGBA 4.
    int channels = colour_type == 0 ? 1 : colour_type == 2 ? 3 : colour_type == 3 ? 1
                 : colour_type == 4 ? 2 : 4;
    size_t bps = bit_depth == 16 ? 2 : 1;
    // All rows first: an interlaced picture is written in seven passes over them.
    const size_t row_bytes = (size_t)p.w * (size_t)channels * bps + 8;
    Bytes rows((size_t)p.h * row_bytes, 0);
    for (int y = 0; y < p.h; y++) {
        uint8_t *row = rows.data() + (size_t)y * row_bytes;
        for (int x = 0; x < p.w; x++) {
            const uint8_t *s = p.px(x, y);
            uint8_t v[4];
            int nv = 0;
            if (colour_type == 3) {
                v[0] = index_of[rgba_key(s)];
                nv = 1;
            } else if (colour_type == 0 || colour_type == 4) {
                v[0] = s[0];
                v[1] = s[3];
                nv = colour_type == 0 ? 1 : 2;
            } else {
                memcpy(v, s, 4);
                nv = colour_type == 2 ? 3 : 4;
            }
            if (bit_depth < 8) {
                // 1-bit grey: the top bit of the value
                if (v[0] & 0x80)
                    row[(size_t)x / 8] |= (uint8_t)(0x80 >> (x % 8));
                continue;
            }
            for (int c = 0; c < nv; c++) {
                if (bps == 2) {
                    // Both bytes of a 16-bit sample are equal, so their order does not matter.
                    row[((size_t)x * channels + c) * 2] = v[c];
                    row[((size_t)x * channels + c) * 2 + 1] = v[c];
                } else {
                    row[(size_t)x * channels + c] = v[c];
                }
            }
        }
    }
    // For an interlaced picture libpng asks for every row in each pass and picks the pixels it
    // needs itself.
    const int passes = interlaced ? png_set_interlace_handling(png) : 1;
    for (int pass = 0; pass < passes; pass++)
        for (int y = 0; y < p.h; y++)
            png_write_row(png, rows.data() + (size_t)y * row_bytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    fclose(f);
}

// Builds length, type, data and checksum, with numbers in big-endian order. `type` must have at
// least four characters.
Bytes png_chunk(const char *type, const Bytes &data)
{
    Bytes c(8, 0);
    uint32_t n = (uint32_t)data.size();
    for (int i = 0; i < 4; i++) {
        c[(size_t)i] = (uint8_t)(n >> (24 - 8 * i));
        c[4 + (size_t)i] = (uint8_t)type[i];
    }
    c.insert(c.end(), data.begin(), data.end());
    // The checksum covers the type and the data but not the length, hence the start at byte 4.
    uint32_t crc = (uint32_t)crc32(0, c.data() + 4, (uInt)(c.size() - 4));
    for (int i = 0; i < 4; i++)
        c.push_back((uint8_t)(crc >> (24 - 8 * i)));
    return c;
}

// Changes only the size stated in IHDR; the compressed pixels stay as they were. The signature,
// length and type take 16 bytes, so the width is at 16 and the height at 20.
Bytes png_claiming_size(Bytes png, uint32_t w, uint32_t h)
{
    for (int i = 0; i < 4; i++) {
        png[16 + (size_t)i] = (uint8_t)(w >> (24 - 8 * i));
        png[20 + (size_t)i] = (uint8_t)(h >> (24 - 8 * i));
    }
    // The 4 type bytes and 13 data bytes are covered, from 12 to 28, and the checksum follows at
    // 29. Left stale, it would get the file refused before its size is looked at.
    const uint32_t crc = (uint32_t)crc32(0, png.data() + 12, 17);
    for (int i = 0; i < 4; i++)
        png[29 + (size_t)i] = (uint8_t)(crc >> (24 - 8 * i));
    return png;
}

// Returns the offset of the chunk's length field, or 0 when there is none, which cannot be
// mistaken for a chunk because the signature lies there.
size_t png_last_idat(const Bytes &png)
{
    size_t at = 8, last = 0;
    // Length, type and checksum make 12 bytes, the least a chunk can take.
    while (at + 12 <= png.size()) {
        const uint32_t len = be32(png, at);
        if (std::equal(png.begin() + (long)at + 4, png.begin() + (long)at + 8, "IDAT"))
            last = at;
        // Comparing with the bytes left, instead of adding to `at`, keeps a huge length from
        // overflowing.
        if (len > png.size() - at - 12)
            break;
        at += 12 + len;
    }
    return last;
}

// A zlib stream ends with a four-byte checksum, so the last data byte of the last IDAT belongs to
// it. A final IDAT shorter than four bytes is refused.
Bytes png_with_bad_zlib_checksum(Bytes png)
{
    const size_t at = png_last_idat(png);
    const uint32_t len = at ? be32(png, at) : 0;
    if (len < 4)
        throw std::runtime_error("png without a zlib checksum");
    png[at + 8 + len - 1] ^= 0x5A;
    // The chunk's own checksum is made right again, so that only the zlib check inside can fail.
    const uLong c = crc32(0, png.data() + at + 4, (uInt)len + 4);
    for (int i = 0; i < 4; i++)
        png[at + 8 + len + (size_t)i] = (uint8_t)(c >> (24 - 8 * i));
    return png;
}

Bytes png_after_ihdr(const Bytes &png, const Bytes &extra)
{
    // Signature (8) and IHDR (4 + 4 + 13 + 4).
    Bytes b(png.begin(), png.begin() + 33);
    b.insert(b.end(), extra.begin(), extra.end());
    b.insert(b.end(), png.begin() + 33, png.end());
    return b;
}

uint32_t be32(const Bytes &b, size_t off)
{
    return (uint32_t)b[off] << 24 | (uint32_t)b[off + 1] << 16 | (uint32_t)b[off + 2] << 8 |
           b[off + 3];
}

uint16_t le16(const Bytes &b, size_t off)
{
    return (uint16_t)(b[off] | b[off + 1] << 8);
}

uint32_t le32(const Bytes &b, size_t off)
{
    return (uint32_t)b[off] | (uint32_t)b[off + 1] << 8 | (uint32_t)b[off + 2] << 16 |
           (uint32_t)b[off + 3] << 24;
}

// The plane size at byte 52 selects the layout. In the 720-sample forms a 960-byte row is 60
// leading bytes plus 720 samples of 10 bits, 900 bytes.
Geo still_geo(const Bytes &still)
{
    switch (be32(still, 52)) {
    case 471360:
        return {720, 487, 960, 60, 244, 2880, 243, 471360};
    case 555840:
        return {720, 576, 960, 60, 288, 2880, 288, 555840};
    case 2594400:
        return {1920, 1080, 2400, 0, 540, 0, 540, 2594400};
    case 1153600:
        return {1280, 720, 1600, 0, 720, 0, 0, 1153600};
    default:
        throw std::runtime_error("unknown plane size");
    }
}

int still_sample(const Bytes &still, int plane, int line, int x)
{
    Geo g = still_geo(still);
    size_t off;
    if (g.f2 == 0)
        off = (size_t)line * g.pitch;
    else if (line % 2 == 0)
        off = (size_t)(line / 2) * g.pitch;
    else
        off = (size_t)g.f1 * g.pitch + g.gap1 + (size_t)(line / 2) * g.pitch;
    off += 64 + (size_t)plane * g.plane + g.lead;
    // 10 bits per sample, most significant bit first.
    size_t bit = (size_t)x * 10;
    const uint8_t *p = still.data() + off + bit / 8;
    uint32_t v = (uint32_t)p[0] << 8 | p[1];
    // Samples begin at bit 0, 2, 4 or 6 of a byte, so two bytes hold one completely. For x = 1
    // that is bit 10: byte 1, offset 2, shift right by 4.
    return (int)((v >> (6 - bit % 8)) & 0x3FF);
}

// Pixels are fetched only for 8-bit RGB. Other forms still succeed, with the header values filled
// in and `rgb` left empty.
PngInfo read_png(const std::string &path)
{
    PngInfo r;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return r;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // A libpng error at any later step lands here and clears `ok`, even if some rows were already
    // read.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        fclose(f);
        r.ok = 0;
        return r;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    int interlace, comp, filter;
    png_get_IHDR(png, info, &r.w, &r.h, &r.bit_depth, &r.colour_type, &interlace, &comp, &filter);
    if (r.bit_depth == 8 && r.colour_type == PNG_COLOR_TYPE_RGB) {
        r.rgb.resize((size_t)r.w * r.h * 3);
        // libpng writes through these pointers straight into `rgb`, which must not be resized
        // before the reading ends.
        std::vector<png_bytep> rows(r.h);
        for (uint32_t y = 0; y < r.h; y++)
            rows[y] = r.rgb.data() + (size_t)y * r.w * 3;
        png_read_image(png, rows.data());
        png_read_end(png, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    fclose(f);
    r.ok = 1;
    return r;
}

} // namespace still_kit
