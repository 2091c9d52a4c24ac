// BMP and TGA import, export, alpha test and thumbnails.
#include "tests/tolm/support/still_kit.h"
#include "tolm/still/still.h"
#include "tolm/still/still_colour.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

using namespace still_kit;

namespace {

// Both names stay the same whatever format a test passes, so a second import in the same folder
// replaces the first one's stills.
const char kV[] = "MBMPTGA1.FMEM_002.SFM";
const char kK[] = "SBMPTGA1.FMEM_002.SFM";

// The converter works on two neighbouring pixels. Passing the same pixel twice gives the luma that
// pixel has on its own, and p must point at its red, green and blue bytes in that order.
uint16_t expect_y(bool hd, const uint8_t *p)
{
    uint16_t y0, y1, cb, cr;
    rgb2yuv_int_pair(hd, p[0], p[1], p[2], p[0], p[1], p[2], &y0, &y1, &cb, &cr);
    return y0;
}

// The key path is handed over even though no key is expected, which lets a test check that none
// appears. On success the result is a positive class, and faults are negative.
int bmp_import(const TmpDir &d, const Bytes &b, int fmt, int v, int h)
{
    write_file(d.at("in.bmp"), b);
    return bmp2sfm(d.at("in.bmp").c_str(), d.at(kV).c_str(), d.at(kK).c_str(), fmt, v, h);
}

// Without key the path is a null pointer, which asks for video only; with it, a result raised by
// 10 tells that a key was written too.
int tga_import(const TmpDir &d, const Bytes &b, int fmt, int v, int h, bool key)
{
    write_file(d.at("in.tga"), b);
    return tga2sfm(d.at("in.tga").c_str(), d.at(kV).c_str(), key ? d.at(kK).c_str() : nullptr, fmt,
                   v, h);
}

TEST(StillBmpTga, FullFrameBitmapFillsFrame)
{
    TmpDir d;
    Pic p = pattern(720, 487, 77);
    ASSERT_EQ(bmp_import(d, bmp_bytes(p), 1, 0, 0), 1);
    EXPECT_FALSE(exists(d.at(kK)));  // a bitmap never makes a key
    Bytes s = read_file(d.at(kV));
    // The pairs are column then line, while still_sample takes the line first, hence second before
    // first. The points are the four corners and the middle of the 720 x 487 frame.
    for (auto xy : {std::pair{0, 0}, {719, 0}, {0, 486}, {719, 486}, {360, 243}})
        EXPECT_EQ(still_sample(s, 0, xy.second, xy.first), expect_y(false, p.px(xy.first, xy.second)));
    // At Voffset 10 the bottom 10 rows are lost.
    ASSERT_EQ(bmp_import(d, bmp_bytes(p), 1, 10, 0), 1);
    s = read_file(d.at(kV));
    EXPECT_EQ(still_sample(s, 0, 9, 100), 64);
    EXPECT_EQ(still_sample(s, 0, 10, 100), expect_y(false, p.px(100, 0)));
    // The frame's last line, 486, shows picture row 486 - 10 = 476; rows 477 to 486 fall off the
    // bottom.
    EXPECT_EQ(still_sample(s, 0, 486, 100), expect_y(false, p.px(100, 476)));
}

TEST(StillBmpTga, BitmapDepthsAndOrders)
{
    TmpDir d;
    Pic p = pattern(30, 10, 5);
    EXPECT_EQ(bmp_import(d, bmp_bytes(p, 8), 1, 0, 0), -3);
    EXPECT_EQ(bmp_import(d, bmp_bytes(p, 32), 1, 0, 0), -3);
    // Rows stored top-down (negative height) are refused.
    EXPECT_EQ(bmp_import(d, bmp_bytes(p, 24, true), 1, 0, 0), -3);
    // Three bytes carry the right signature but end inside the file header, so the signature alone
    // must not be enough.
    EXPECT_EQ(bmp_import(d, Bytes{'B', 'M', 0}, 1, 0, 0), -3);
    EXPECT_FALSE(exists(d.at(kV)));
    // Odd width: rows padded to four bytes.
    Pic odd = pattern(31, 9, 6);
    // A row of 31 pixels takes 93 bytes and is stored as 96. A reader that missed the 3 bytes of
    // padding would drift further with each row, which the check on the last row would show.
    ASSERT_EQ(bmp_import(d, bmp_bytes(odd), 2, 0, 3), 2);
    Bytes s = read_file(d.at(kV));
    // The horizontal offset 3 comes out as column 4, the next even one, because samples go in
    // pairs. Picture column 30 therefore lands in column 34.
    EXPECT_EQ(still_sample(s, 0, 8, 4 + 30), expect_y(false, odd.px(30, 8)));
    EXPECT_EQ(still_sample(s, 0, 8, 4 + 31), 64);  // the zero partner
}

TEST(StillBmpTga, TruncatedBitmapKeepsOldStill)
{
    TmpDir d;
    Pic p = pattern(64, 64, 8);
    ASSERT_EQ(bmp_import(d, bmp_bytes(p), 4, 0, 0), 4);
    Bytes good = read_file(d.at(kV));
    Bytes b = bmp_bytes(p);
    // The cut falls in the pixels, not in the headers, so the refusal must come from the missing
    // data.
    b.resize(b.size() - 100);
    EXPECT_EQ(bmp_import(d, b, 4, 0, 0), -3);
    EXPECT_EQ(read_file(d.at(kV)), good);
    // A refused import must not leave its unfinished side file behind either.
    for (auto &n : d.files())
        EXPECT_EQ(n.find(".part"), std::string::npos) << n;
}

TEST(StillBmpTga, TargaOrdersAndCompressionGiveTheSameStill)
{
    TmpDir d;
    Pic p = pattern(75, 41, 21);
    ASSERT_EQ(tga_import(d, tga_bytes(p, 24, false, false), 1, 5, 9, false), 1);
    Bytes ref = read_file(d.at(kV));
    // The offset 9 is raised to the even column 10, while the vertical offset 5 is used as it is.
    EXPECT_EQ(still_sample(ref, 0, 5, 10), expect_y(false, p.px(0, 0)));
    EXPECT_EQ(still_sample(ref, 0, 45, 10 + 74), expect_y(false, p.px(74, 40)));
    struct Row {
        int depth;
        bool rle, top;
    } rows[] = {{24, false, true}, {24, true, false}, {24, true, true}, {32, false, false}, {32, true, true}};
    // Each variant writes to the same name as the reference, so the whole file can be compared,
    // header included. The 32-bit variants must match as well, since without a key path their
    // alpha has no say in the video.
    for (auto &r : rows) {
        ASSERT_EQ(tga_import(d, tga_bytes(p, r.depth, r.rle, r.top), 1, 5, 9, false), 1);
        EXPECT_EQ(read_file(d.at(kV)), ref) << r.depth << r.rle << r.top;
    }
}

TEST(StillBmpTga, RunPacketsCrossRows)
{
    // A solid picture encodes as runs of 128 pixels that span row ends.
    TmpDir d;
    Pic p = solid(50, 20, 30, 60, 90, 255);
    Bytes rle = tga_bytes(p, 24, true, false);
    // The raw picture has 3000 bytes of pixels and the bound is 18 + 300 = 318, so this proves
    // that runs were really encoded. Runs of 128 need eight packets of 4 bytes for the 1000
    // pixels, and one run covers more than two rows of 50.
    ASSERT_LT(rle.size(), 18 + 50 * 20 * 3 / 10);
    ASSERT_EQ(tga_import(d, tga_bytes(p, 24, false, false), 2, 0, 0, false), 2);
    Bytes ref = read_file(d.at(kV));
    ASSERT_EQ(tga_import(d, rle, 2, 0, 0, false), 2);
    EXPECT_EQ(read_file(d.at(kV)), ref);
    // A stream cut short is refused and leaves the old still.
    rle.resize(rle.size() - 2);
    EXPECT_EQ(tga_import(d, rle, 2, 0, 0, false), -3);
    EXPECT_EQ(read_file(d.at(kV)), ref);
}

TEST(StillBmpTga, TargaKeyAndAlphaTest)
{
    TmpDir d;
    Pic p = solid(20, 10, 255, 0, 0, 128);
    Bytes rle32 = tga_bytes(p, 32, true, false);
    // The result is the format's class 3 plus 10 for the key written beside the video.
    ASSERT_EQ(tga_import(d, rle32, 3, 0, 0, true), 13);
    Bytes k = read_file(d.at(kK));
    // Alpha 128 of 255 lies on the scale from 64 to 940: 64 + 876 * 128 / 255 is 503.7, rounded to
    // 504.
    EXPECT_EQ(still_sample(k, 0, 0, 0), 504);
    EXPECT_EQ(still_sample(k, 0, 9, 19), 504);
    EXPECT_EQ(still_sample(k, 0, 10, 0), 64);
    write_file(d.at("rle32.tga"), rle32);
    // The answer for a run-length file is 0, although the import above made a key from the very
    // same bytes. Only the uncompressed 32-bit form answers 1, so 0 does not mean that an import
    // would yield no key.
    EXPECT_EQ(isTgaAlphaChannel(d.at("rle32.tga").c_str()), 0);
    write_file(d.at("raw32.tga"), tga_bytes(p, 32, false, false));
    EXPECT_EQ(isTgaAlphaChannel(d.at("raw32.tga").c_str()), 1);
    write_file(d.at("raw24.tga"), tga_bytes(p, 24, false, false));
    EXPECT_EQ(isTgaAlphaChannel(d.at("raw24.tga").c_str()), 0);
    // 18 bytes are just the length of a Targa header; a file of zeros that long gets the same
    // answer as one that is absent.
    write_file(d.at("short.tga"), Bytes(18, 0));
    EXPECT_EQ(isTgaAlphaChannel(d.at("short.tga").c_str()), -1);
    EXPECT_EQ(isTgaAlphaChannel(d.at("none.tga").c_str()), -1);
    // 24-bit with a key path: video only.
    std::remove(d.at(kK).c_str());
    ASSERT_EQ(tga_import(d, tga_bytes(p, 24, false, false), 3, 0, 0, true), 3);
    EXPECT_FALSE(exists(d.at(kK)));
}

TEST(StillBmpTga, UnsupportedTargas)
{
    TmpDir d;
    Pic p = pattern(8, 8, 1);
    // Bit 0x10 of the image descriptor says that rows run from right to left; right_top combines
    // it with top-down order.
    Bytes right_to_left = tga_bytes(p, 24, false, false, 0x10);
    Bytes mapped = tga_bytes(p, 24, false, false);
    // Byte 2 is the image type, and 1 stands for a colour-mapped picture.
    mapped[2] = 1;
    Bytes sixteen = tga_bytes(p, 24, false, false);
    // Byte 16 is the depth in bits per pixel; the pixel data stays as 24-bit, so the refusal comes
    // from the header.
    sixteen[16] = 16;
    Bytes right_top = tga_bytes(p, 24, false, true, 0x10);
    for (const Bytes *b : {&right_to_left, &mapped, &sixteen, &right_top})
        EXPECT_EQ(tga_import(d, *b, 1, 0, 0, true), -3);
    EXPECT_EQ(tga_import(d, Bytes(10, 0), 1, 0, 0, false), -3);
    // The same file gave -3 under format 1, so an unknown format number takes precedence over a
    // picture that cannot be used.
    EXPECT_EQ(tga_import(d, mapped, 9, 0, 0, false), -4);
    // in.tga still holds the colour-mapped picture of the call before, yet the answer is -5: the
    // unfit key name is reported ahead of the unsupported picture.
    EXPECT_EQ(tga2sfm(d.at("in.tga").c_str(), d.at(kV).c_str(), d.at("SBAD.FMEM_002.SF").c_str(), 1,
                      0, 0),
              -5);
    EXPECT_FALSE(exists(d.at(kV)));
}

TEST(StillBmpTga, ExportSizesAndHeaders)
{
    TmpDir d;
    ASSERT_EQ(tga_import(d, tga_bytes(solid(1920, 1080, 255, 255, 255, 255), 24, false, false), 3, 0, 0,
                         false),
              3);
    ASSERT_EQ(sfm2bmp(d.at(kV).c_str(), d.at("o.bmp").c_str()), 3);
    ASSERT_EQ(sfm2tga(d.at(kV).c_str(), d.at("o.tga").c_str()), 3);
    Bytes b = read_file(d.at("o.bmp"));
    // The size is 54 header bytes plus 1920 * 1080 * 3 = 6220800 bytes of pixels.
    ASSERT_EQ(b.size(), 6220854u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le32(b, 2), 6220854u);
    EXPECT_EQ(le32(b, 6), 0u);
    EXPECT_EQ(le32(b, 10), 54u);
    EXPECT_EQ(le32(b, 14), 40u);
    EXPECT_EQ(le32(b, 18), 1920u);
    EXPECT_EQ(le32(b, 22), 1080u);
    EXPECT_EQ(le16(b, 26), 1);
    EXPECT_EQ(le16(b, 28), 24);
    EXPECT_EQ(le32(b, 30), 0u);
    EXPECT_EQ(le32(b, 34), 1920u * 1080 * 3);
    EXPECT_EQ(le32(b, 38), 3780u);
    EXPECT_EQ(le32(b, 42), 3780u);
    EXPECT_EQ(le32(b, 46), 0u);
    EXPECT_EQ(le32(b, 50), 0u);
    // The first pixel byte is full white again, so the range survives the way through luma and
    // back.
    EXPECT_EQ(b[54], 255);
    Bytes t = read_file(d.at("o.tga"));
    ASSERT_EQ(t.size(), 6220818u);
    // Sizes are little-endian: 0x80 0x07 is 0x0780 = 1920 and 0x38 0x04 is 0x0438 = 1080. Type 2
    // is uncompressed true colour, and descriptor 0x20 marks the top row as stored first.
    const uint8_t head[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x07, 0x38, 0x04, 24, 0x20};
    EXPECT_TRUE(std::equal(head, head + 18, t.begin()));
}

TEST(StillBmpTga, ExportRowOrderAndColour)
{
    // Top row red, the rest blue: BMP stores it last, TGA first, both B, G, R.
    TmpDir d;
    Pic p = solid(720, 576, 0, 0, 255, 255);
    for (int x = 0; x < 720; x++)
        p.px(x, 0)[0] = 255, p.px(x, 0)[2] = 0;
    ASSERT_EQ(bmp_import(d, bmp_bytes(p), 2, 0, 0), 2);
    ASSERT_EQ(sfm2bmp(d.at(kV).c_str(), d.at("o.bmp").c_str()), 2);
    ASSERT_EQ(sfm2tga(d.at(kV).c_str(), d.at("o.tga").c_str()), 2);
    Bytes b = read_file(d.at("o.bmp")), t = read_file(d.at("o.tga"));
    // A row has 720 * 3 = 2160 bytes, a multiple of four, so there is no padding and the last
    // stored row starts at 54 + 575 * 2160 = 1242054.
    size_t last_row = 54 + 575 * 720 * 3;
    EXPECT_EQ(b[last_row], 0);
    EXPECT_EQ(b[last_row + 2], 255);
    EXPECT_EQ(b[54], 255);
    EXPECT_EQ(b[56], 0);
    EXPECT_EQ(t[18], 0);
    EXPECT_EQ(t[20], 255);
}

TEST(StillBmpTga, ExportFaults)
{
    TmpDir d;
    write_file(d.at("bad.SFM"), Bytes(100, 0));
    EXPECT_EQ(sfm2bmp(d.at("bad.SFM").c_str(), d.at("o.bmp").c_str()), -3);
    EXPECT_EQ(sfm2tga(d.at("bad.SFM").c_str(), d.at("o.tga").c_str()), -3);
    EXPECT_EQ(sfm2bmp(d.at("none").c_str(), d.at("o.bmp").c_str()), -1);
    EXPECT_EQ(sfm2tga(d.at("none").c_str(), d.at("o.tga").c_str()), -1);
    // The list holds only the source, so neither exporter leaves an output file when it fails.
    EXPECT_EQ(d.files(), std::vector<std::string>{"bad.SFM"});
}

TEST(StillBmpTga, Thumbnail)
{
    // The thumbnails are 63 lines high, and the width follows the picture shape: 84 to 63 is 4:3,
    // and 112 to 63 is 16:9. Rows of 252 and 336 bytes need no padding, so the sizes are plain
    // products.
    struct Row {
        int fmt;
        int w;
        size_t size;
        int result;
    } rows[] = {{1, 84, 54 + 84 * 63 * 3, 1}, {2, 84, 54 + 84 * 63 * 3, 2},
                {3, 112, 54 + 112 * 63 * 3, 3}, {4, 112, 54 + 112 * 63 * 3, 4}};
    for (auto &r : rows) {
        // A fresh folder for each format keeps a thumbnail of the round before from standing in
        // for a missing one.
        TmpDir d;
        const SfmGeometry *g = sfm_geometry(r.fmt);
        // White left half, black right half.
        Pic p = solid(g->width, g->lines, 0, 0, 0, 255);
        for (int y = 0; y < g->lines; y++)
            for (int x = 0; x < g->width / 2; x++)
                p.px(x, y)[0] = p.px(x, y)[1] = p.px(x, y)[2] = 255;
        ASSERT_EQ(bmp_import(d, bmp_bytes(p), r.fmt, 0, 0), r.result);
        ASSERT_EQ(mk_thumbnail(d.at(kV).c_str(), d.at("t.bmp").c_str()), r.result);
        Bytes t = read_file(d.at("t.bmp"));
        ASSERT_EQ(t.size(), r.size);
        EXPECT_EQ(le32(t, 2), r.size);
        EXPECT_EQ(le32(t, 18), (uint32_t)r.w);
        EXPECT_EQ(le32(t, 22), 63u);
        EXPECT_EQ(le16(t, 28), 24);
        // The first pixel of a row must be pure white and the last pure black, so scaling must
        // neither mix in the other half nor shift the rows.
        for (int row = 0; row < 63; row++) {
            size_t at = 54 + (size_t)row * r.w * 3;
            EXPECT_EQ(t[at], 255) << row;
            EXPECT_EQ(t[at + (size_t)(r.w - 1) * 3], 0) << row;
        }
    }
    TmpDir d;
    write_file(d.at("bad.SFM"), Bytes(64, 0));
    EXPECT_EQ(mk_thumbnail(d.at("bad.SFM").c_str(), d.at("t.bmp").c_str()), -3);
    EXPECT_EQ(mk_thumbnail(d.at("none").c_str(), d.at("t.bmp").c_str()), -1);
    EXPECT_FALSE(exists(d.at("t.bmp")));
}

} // namespace

namespace {

TEST(StillBmpTga, AbsurdSizesInTinyFilesAreRefused)
{
    TmpDir d;
    Bytes b = bmp_bytes(solid(4, 4, 1, 2, 3, 4));
    // width 0x7FFFFFFF, height 0x7FFFFFFF
    for (size_t off : {18u, 22u})
        for (int i = 0; i < 4; i++)
            b[off + (size_t)i] = i == 3 ? 0x7F : 0xFF;
    EXPECT_EQ(bmp_import(d, b, 1, 0, 0), -3);
    write_file(d.at("big.bmp"), b);
    // The other two bitmap readers answer the same header with codes of their own, -1 and -4, not
    // with the importer's -3.
    EXPECT_EQ(bmp2vsc(d.at("big.bmp").c_str(), d.at("o.vec").c_str(), 1, 1), -1);
    int code = 0;
    EXPECT_EQ(resizebmp(d.at("big.bmp").c_str(), d.at("r.bmp").c_str(), &code), -4);
    Bytes t = tga_bytes(solid(4, 4, 1, 2, 3, 4), 32, false, false);
    // Bytes 12 to 15 hold width and height, now 65535 each. At 4 bytes a pixel that makes
    // 17179344900 bytes, more than 32 bits can count, in a file with 16 pixels.
    t[12] = t[13] = t[14] = t[15] = 0xFF;
    EXPECT_EQ(tga_import(d, t, 1, 0, 0, true), -3);
    Bytes r = tga_bytes(solid(4, 4, 1, 2, 3, 4), 32, true, false);
    // How long a run-length file ought to be cannot be told from its header, so this form needs
    // its own check beside the uncompressed one.
    r[12] = r[13] = r[14] = r[15] = 0xFF;
    EXPECT_EQ(tga_import(d, r, 1, 0, 0, true), -3);
    EXPECT_FALSE(exists(d.at(kV)));
    EXPECT_FALSE(exists(d.at(kK)));
    EXPECT_FALSE(exists(d.at("o.vec")));
}

} // namespace

namespace {

// Each conversion blanks its frame before the picture goes in, whatever an
// earlier conversion (of a larger or smaller format, video and key) left in
// the process's sample arrays: what the picture does not cover is black.
struct FrameReuseRow {
    int first_format;  // a full white picture of this format's size, with key
    int second_format; // then a small white picture at the top left
};

class StillFrameReuse : public ::testing::TestWithParam<FrameReuseRow> {};

TEST_P(StillFrameReuse, UncoveredSamplesOfTheNextStillAreBlank)
{
    const FrameReuseRow row = GetParam();
    const SfmGeometry *g1 = sfm_geometry(row.first_format);
    const SfmGeometry *g2 = sfm_geometry(row.second_format);
    TmpDir d;
    Pic full = solid(g1->width, g1->lines, 255, 255, 255, 255);
    // The white, opaque picture fills the frame with 940 in video and key, so any sample left over
    // from it would stand out from the blank values below.
    ASSERT_EQ(tga_import(d, tga_bytes(full, 32, false, false), row.first_format, 0, 0, true),
              g1->result_class + 10);
    Pic small = solid(16, 4, 255, 255, 255, 255);
    ASSERT_EQ(tga_import(d, tga_bytes(small, 32, false, false), row.second_format, 0, 0, true),
              g2->result_class + 10);
    const int right = g2->width - 1, bottom = g2->lines - 1;
    for (const char *name : {kV, kK}) {
        Bytes s = read_file(d.at(name));
        // The last pixel of the 16 x 4 picture has to be white, which shows that the second import
        // did reach both stills.
        EXPECT_EQ(still_sample(s, 0, 3, 15), 940) << name;
        // The points are the first column to the right of the picture, the first line below it,
        // and three corners of the frame. Blank means 64 in plane 0 and the neutral 512 in plane
        // 1, for the key as for the video.
        for (auto xy : {std::pair{16, 0}, {0, 4}, {right, 0}, {0, bottom}, {right, bottom}}) {
            EXPECT_EQ(still_sample(s, 0, xy.second, xy.first), 64) << name << " " << xy.first << "," << xy.second;
            EXPECT_EQ(still_sample(s, 1, xy.second, xy.first), 512) << name << " " << xy.first << "," << xy.second;
        }
    }
}

// The first two pairs go from a larger format to a smaller one and the last two from smaller to
// larger, so leftovers are looked for in both directions.
INSTANTIATE_TEST_SUITE_P(Formats, StillFrameReuse,
                         ::testing::Values(FrameReuseRow{3, 1}, FrameReuseRow{4, 2}, FrameReuseRow{1, 3},
                                           FrameReuseRow{2, 4}));

} // namespace

namespace {

// Bitmaps as other programs write them: the information header in its
// 40-byte form or the longer colour-space forms, the pixels where the file
// header's data offset puts them.
struct BmpLayoutRow {
    const char *what;
    int info_size;
    int gap;  // bytes between the headers and the pixels
};

// GoogleTest finds this overload through the argument's type and prints the row's words; without
// it a failure would show the struct as raw bytes.
void PrintTo(const BmpLayoutRow &r, std::ostream *os)
{
    *os << r.what;
}

class StillBmpLayouts : public ::testing::TestWithParam<BmpLayoutRow> {};

TEST_P(StillBmpLayouts, PixelsAreReadWhereTheHeaderSays)
{
    const BmpLayoutRow row = GetParam();
    TmpDir d;
    Pic p = pattern(75, 33, 12);
    // The reference comes from the plain header form. The second import uses the same offsets and
    // the same name, so the two files must agree in every byte.
    ASSERT_EQ(bmp_import(d, bmp_bytes(p), 2, 4, 6), 2);
    const Bytes ref = read_file(d.at(kV));
    // With the old still gone, the comparison below can only succeed on one that the second import
    // wrote.
    std::remove(d.at(kV).c_str());
    Bytes b = bmp_bytes(p, 24, false, row.info_size, row.gap);
    // This checks the test's own input: a 108-byte header without a gap must put the pixels at 14
    // + 108 = 122, and 124 with a gap of 1024 at 1162.
    ASSERT_EQ(le32(b, 10), (uint32_t)(14 + row.info_size + row.gap));
    ASSERT_EQ(bmp_import(d, b, 2, 4, 6), 2) << row.what;
    EXPECT_TRUE(read_file(d.at(kV)) == ref) << row.what;
}

INSTANTIATE_TEST_SUITE_P(Rows, StillBmpLayouts,
                         ::testing::Values(BmpLayoutRow{"40-byte header", 40, 0},
                                           BmpLayoutRow{"108-byte header, pixels at 122", 108, 0},
                                           BmpLayoutRow{"124-byte header, pixels at 138", 124, 0},
                                           BmpLayoutRow{"pixels after a gap", 40, 10},
                                           BmpLayoutRow{"124-byte header and a gap", 124, 1024}));

// A bitmap that cannot be read as one is refused as an illegal format and
// leaves the still it would have replaced.
struct BmpRefusedRow {
    const char *what;
    // A plain function pointer is enough because the lambdas in the table capture nothing; each
    // changes the bitmap in place.
    void (*spoil)(Bytes &b);
};

// The lowest byte goes first, so 0x7FFFFFFF is stored as FF FF FF 7F. The four bytes from off on
// must already exist, as nothing here extends the vector.
void set_le32(Bytes &b, size_t off, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        b[off + (size_t)i] = (uint8_t)(v >> (8 * i));
}

void PrintTo(const BmpRefusedRow &r, std::ostream *os)
{
    *os << r.what;
}

class StillBmpRefused : public ::testing::TestWithParam<BmpRefusedRow> {};

TEST_P(StillBmpRefused, IllegalFormatKeepsTheOldStill)
{
    const BmpRefusedRow row = GetParam();
    TmpDir d;
    // The old still is made from a different pattern than the spoilt bitmap, so a replaced still
    // could not pass for the kept one.
    ASSERT_EQ(bmp_import(d, bmp_bytes(pattern(64, 40, 3)), 1, 0, 0), 1);
    const Bytes old = read_file(d.at(kV));
    Bytes b = bmp_bytes(pattern(64, 40, 4), 24, false, 124);
    row.spoil(b);
    EXPECT_EQ(bmp_import(d, b, 1, 0, 0), -3) << row.what;
    EXPECT_TRUE(read_file(d.at(kV)) == old) << row.what;
    // The exact list rules out a key still and a side file as well as a missing video still.
    EXPECT_EQ(d.files(), (std::vector<std::string>{"MBMPTGA1.FMEM_002.SFM", "in.bmp"})) << row.what;
}

// The spoilers start from a 124-byte header, whose pixels begin at 138; offset 54, right for a
// 40-byte header, thus points into it. Rows of 64 pixels take 192 bytes without padding, so moving
// the offset by 4 is enough to push the last row over the end.
INSTANTIATE_TEST_SUITE_P(
    Rows, StillBmpRefused,
    ::testing::Values(
        BmpRefusedRow{"12-byte core header", [](Bytes &b) { set_le32(b, 14, 12); }},
        BmpRefusedRow{"39-byte header", [](Bytes &b) { set_le32(b, 14, 39); }},
        BmpRefusedRow{"data offset inside the information header", [](Bytes &b) { set_le32(b, 10, 54); }},
        BmpRefusedRow{"data offset 0", [](Bytes &b) { set_le32(b, 10, 0); }},
        BmpRefusedRow{"data offset beyond the end", [](Bytes &b) { set_le32(b, 10, (uint32_t)b.size()); }},
        BmpRefusedRow{"last row beyond the end", [](Bytes &b) { set_le32(b, 10, le32(b, 10) + 4); }},
        BmpRefusedRow{"cut inside the pixels", [](Bytes &b) { b.resize(b.size() - 100); }},
        BmpRefusedRow{"cut inside the headers", [](Bytes &b) { b.resize(40); }},
        BmpRefusedRow{"run-length 8", [](Bytes &b) { set_le32(b, 30, 1); }},
        BmpRefusedRow{"bit fields", [](Bytes &b) { set_le32(b, 30, 3); }},
        BmpRefusedRow{"run-length 24, full length", [](Bytes &b) { set_le32(b, 30, 4); }},
        BmpRefusedRow{"run-length 24, as short as its runs",
                      [](Bytes &b) {
                          set_le32(b, 30, 4);
                          // The file shrinks to 138 + 200 bytes, as a compressed one might, so the
                          // length and the compression field both speak against it.
                          b.resize(le32(b, 10) + 200);
                      }},
        BmpRefusedRow{"absurd width and height",
                      [](Bytes &b) {
                          set_le32(b, 18, 0x7FFFFFFF);
                          set_le32(b, 22, 0x7FFFFFFF);
                      }}));

// A picture cut short is an illegal format for a bitmap and a Targa; the
// TIFF reader answers a failing read of its strips; a source that opens but
// cannot be read (a folder) is a file fault for all three.
struct CutRow {
    const char *what;
    const char *ext;
    // A null pointer stands for a source that is to be a folder instead of a file.
    Bytes (*make)();
    int rc;
};

// Any extension other than bmp and tga goes to the TIFF reader. A key path is passed in all three
// cases, so the test can check that no key appears.
int import_by_ext(const TmpDir &d, const std::string &src, const char *ext)
{
    const std::string v = d.at(kV), k = d.at(kK);
    if (std::string(ext) == "bmp")
        return bmp2sfm(src.c_str(), v.c_str(), k.c_str(), 1, 0, 0);
    if (std::string(ext) == "tga")
        return tga2sfm(src.c_str(), v.c_str(), k.c_str(), 1, 0, 0);
    return tiff2sfm(src.c_str(), v.c_str(), k.c_str(), 1, 0, 0);
}

// n may be at most the size, since the unsigned difference would wrap; the rows below remove no
// more than the pixel data.
Bytes cut(Bytes b, size_t n)
{
    b.resize(b.size() - n);
    return b;
}

void PrintTo(const CutRow &r, std::ostream *os)
{
    *os << r.what;
}

class StillCutPictures : public ::testing::TestWithParam<CutRow> {};

TEST_P(StillCutPictures, RefusedWithTheirReason)
{
    const CutRow row = GetParam();
    TmpDir d;
    const std::string src = d.at(std::string("in.") + row.ext);
    // The folder is made under the source's own name, so opening it for reading can succeed and
    // the fault shows up only at the read.
    if (row.make)
        write_file(src, row.make());
    else
        ASSERT_EQ(mkdir(src.c_str(), 0755), 0);
    EXPECT_EQ(import_by_ext(d, src, row.ext), row.rc) << row.what;
    EXPECT_FALSE(exists(d.at(kV))) << row.what;
    EXPECT_FALSE(exists(d.at(kK))) << row.what;
}

// At 40 pixels, a 24-bit row takes 120 bytes and needs no padding, so cutting 40 * 3 bytes removes
// exactly one bitmap row and cutting 40 * 30 * 3 leaves only the headers.
Pic cut_pic()
{
    return pattern(40, 30, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StillCutPictures,
    ::testing::Values(
        CutRow{"bitmap cut by a row", "bmp", [] { return cut(bmp_bytes(cut_pic()), 40 * 3); }, -3},
        CutRow{"bitmap of its headers only", "bmp", [] { return cut(bmp_bytes(cut_pic()), 40 * 30 * 3); }, -3},
        CutRow{"Targa cut by a pixel", "tga", [] { return cut(tga_bytes(cut_pic(), 24, false, false), 3); }, -3},
        CutRow{"Targa of its header only", "tga", [] { return cut(tga_bytes(cut_pic(), 32, false, true), 40 * 30 * 4); }, -3},
        CutRow{"run-length Targa cut in a packet", "tga", [] { return cut(tga_bytes(cut_pic(), 32, true, false), 5); }, -3},
        CutRow{"TIFF cut in its one strip", "tif", [] {
                   TiffOpts o;
                   Bytes t = tiff_bytes(cut_pic(), o);
                   // The directory sits behind the pixels: move the strip's
                   // start so that its end lies beyond the file.
                   size_t e = le32(t, 4) + 2 + 12 * 5;
                   // The strip now starts 100 bytes before the end, too few for 40 x 30 pixels.
                   // The directory stays intact, so the header is accepted and the read of the
                   // strip fails, which gives -1 and not -3.
                   uint32_t late = (uint32_t)t.size() - 100;
                   for (int i = 0; i < 4; i++)
                       t[e + 8 + (size_t)i] = (uint8_t)(late >> (8 * i));
                   return t;
               }, -1},
        CutRow{"bitmap that is a folder", "bmp", nullptr, -1},
        CutRow{"Targa that is a folder", "tga", nullptr, -1},
        CutRow{"TIFF that is a folder", "tif", nullptr, -1}));

} // namespace
