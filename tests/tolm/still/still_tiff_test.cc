// TIFF import, export and alpha test.
#include "tests/tolm/support/still_kit.h"
#include "tolm/still/still.h"
#include "tolm/still/still_colour.h"
#include "tolm/still/still_tiff.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>

using namespace still_kit;

namespace {

const char kV[] = "MTIFFPIC.FMEM_001.SFM";
const char kK[] = "STIFFPIC.FMEM_001.SFM";

// Each call overwrites in.tif and reuses the same still names, so a test must read a still before
// importing the next picture. v is the offset in lines and h in pixels; without key, a null key
// path is passed.
int import(const TmpDir &d, const Bytes &tiff, int fmt, int v, int h, bool key = false)
{
    write_file(d.at("in.tif"), tiff);
    return tiff2sfm(d.at("in.tif").c_str(), d.at(kV).c_str(), key ? d.at(kK).c_str() : nullptr,
                    fmt, v, h);
}

// The pixel is given as both halves of a pair, so y0 is its own luma whatever its neighbour in the
// picture is. Chroma depends on both pixels and is dropped here.
uint16_t expect_y(bool hd, const uint8_t *p)
{
    uint16_t y0, y1, cb, cr;
    rgb2yuv_int_pair(hd, p[0], p[1], p[2], p[0], p[1], p[2], &y0, &y1, &cb, &cr);
    return y0;
}

// The first still is checked sample by sample against expect_y, then serves as the reference that
// each other way of storing the picture must match in full.
TEST(StillTiff, ByteOrderAndStripsGiveTheSameStill)
{
    Pic p = pattern(101, 37, 9);
    TmpDir d;
    ASSERT_EQ(import(d, tiff_bytes(p, {}), 1, 3, 7), 1);
    Bytes le = read_file(d.at(kV));
    EXPECT_EQ(still_sample(le, 0, 3, 8), expect_y(false, p.px(0, 0)));
    EXPECT_EQ(still_sample(le, 0, 3 + 36, 8 + 100), expect_y(false, p.px(100, 36)));
    EXPECT_EQ(still_sample(le, 0, 2, 8), 64);
    TiffOpts be;
    be.big = true;
    ASSERT_EQ(import(d, tiff_bytes(p, be), 1, 3, 7), 1);
    EXPECT_EQ(read_file(d.at(kV)), le);
    // 37 rows do not divide evenly into 2 or 5 strips, so strips of unequal height are covered,
    // and 37 strips hold one row each. The case of 5 also stores its strip table high byte first.
    for (int strips : {2, 5, 37}) {
        TiffOpts o;
        o.strips = strips;
        o.big = strips == 5;
        ASSERT_EQ(import(d, tiff_bytes(p, o), 1, 3, 7), 1) << strips;
        EXPECT_EQ(read_file(d.at(kV)), le) << strips;
    }
    // PlanarConfiguration 1 (samples pixel by pixel) says what no tag says.
    for (int strips : {1, 37}) {
        TiffOpts o;
        o.strips = strips;
        o.planar = 1;
        ASSERT_EQ(import(d, tiff_bytes(p, o), 1, 3, 7), 1) << strips;
        EXPECT_EQ(read_file(d.at(kV)), le) << strips;
    }
}

// Pictures stored one row per strip, as picture libraries write them by
// default for full-width rows: as many strips as the frame has lines, and
// more for a picture taller than the frame, give the same still as the
// picture in one strip. Rows below the frame are not read.
struct RowStripsRow {
    const char *what;
    int w, h;
    int fmt, voff;
    // When set, the strip offsets of rows that fall below the frame point past the end of the
    // file. The import must succeed all the same, which proves those rows are not read.
    bool rows_below_frame_missing;
};

void PrintTo(const RowStripsRow &r, std::ostream *os)
{
    *os << r.what;
}

class StillTiffRowStrips : public ::testing::TestWithParam<RowStripsRow> {};

// The one-strip import is the reference. The same pixels are then stored with one strip per row
// and imported with the same format and offset.
TEST_P(StillTiffRowStrips, SameStillAsOneStrip)
{
    const RowStripsRow row = GetParam();
    TmpDir d;
    Pic p = pattern(row.w, row.h, (uint32_t)row.h);
    ASSERT_EQ(import(d, tiff_bytes(p, {}), row.fmt, row.voff, 0), sfm_geometry(row.fmt)->result_class);
    const Bytes one = read_file(d.at(kV));
    // Removes the reference still from disk so that the comparison at the end can only pass on a
    // file the second import has written.
    std::remove(d.at(kV).c_str());
    TiffOpts o;
    o.strips = row.h;
    Bytes t = tiff_bytes(p, o);
    if (row.rows_below_frame_missing) {
        // The strips of the rows below the frame point beyond the file.
        const int lines = sfm_geometry(row.fmt)->lines;
        // The position of the strip offset table follows the layout tiff_bytes writes: 8 bytes of
        // header, the pixels, then 8 more bytes. For 1280x800 it is 3072016. A change of that
        // layout would make the loop overwrite something else.
        const size_t offs = 8 + (size_t)row.w * (size_t)row.h * 3 + 8;
        // The first row below the frame is the line count less the offset. With 720 lines and
        // offset 100, rows 0 to 619 are visible and strips 620 to 799 are spoiled.
        for (int s = lines - row.voff; s < row.h; s++)
            for (int i = 0; i < 4; i++)
                t[offs + 4 * (size_t)s + (size_t)i] = (uint8_t)(0xF0000000u >> (8 * i));
    }
    ASSERT_EQ(import(d, t, row.fmt, row.voff, 0), sfm_geometry(row.fmt)->result_class) << row.what;
    EXPECT_TRUE(read_file(d.at(kV)) == one) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StillTiffRowStrips,
    ::testing::Values(RowStripsRow{"1920x1080, 1080 strips", 1920, 1080, 3, 0, false},
                      RowStripsRow{"1920x1200, 1200 strips", 1920, 1200, 3, 0, false},
                      RowStripsRow{"1920x1300, 1300 strips", 1920, 1300, 6, 0, false},
                      RowStripsRow{"720x600, 600 strips, offset 40", 720, 600, 1, 40, false},
                      RowStripsRow{"1920x1200, rows below the frame cut off", 1920, 1200, 3, 0, true},
                      RowStripsRow{"1280x800, offset 100, rows below the frame cut off", 1280, 800, 4, 100,
                                   true}));

struct RefuseRow {
    const char *what;
    TiffOpts o;
};

class StillTiffRefuse : public ::testing::TestWithParam<RefuseRow> {};

// Besides the code, the test checks that no video still appears, so the refusal has to come before
// a still is put in place.
TEST_P(StillTiffRefuse, UnsupportedPictureGivesMinus3AndNoStill)
{
    TmpDir d;
    EXPECT_EQ(import(d, tiff_bytes(pattern(16, 8, 1), GetParam().o), 1, 0, 0), -3);
    EXPECT_FALSE(exists(d.at(kV)));
}

// The arguments are TIFF field values. An accepted picture has 8 bits, compression 1 (none),
// photometric 2 (RGB) and three or four samples; each row below departs from that in one respect,
// sometimes with alpha added.
TiffOpts opts(int bits, int bits_count, int compression, int photometric, int spp = 3, int planar = 0)
{
    TiffOpts o;
    o.planar = planar;
    o.bits = bits;
    o.bits_count = bits_count;
    o.compression = compression;
    o.photometric = photometric;
    o.spp = spp;
    return o;
}

// Photometric 3 is a palette and 1 is greyscale, compression 5 is LZW, and planar configuration 2
// means separate planes. The value 3 for the last is not defined by TIFF and is refused as well.
INSTANTIATE_TEST_SUITE_P(Rows, StillTiffRefuse,
                         ::testing::Values(RefuseRow{"16-bit", opts(16, -1, 1, 2)},
                                           RefuseRow{"palette", opts(8, -1, 1, 3)},
                                           RefuseRow{"greyscale", opts(8, -1, 1, 1)},
                                           RefuseRow{"compressed", opts(8, -1, 5, 2)},
                                           RefuseRow{"bits count 1", opts(8, 1, 1, 2)},
                                           RefuseRow{"two samples", opts(8, -1, 1, 2, 2)},
                                           RefuseRow{"separate colour planes", opts(8, -1, 1, 2, 3, 2)},
                                           RefuseRow{"separate colour planes with alpha", opts(8, -1, 1, 2, 4, 2)},
                                           RefuseRow{"planar configuration 3", opts(8, -1, 1, 2, 3, 3)}));

// A key still needs both a fourth sample in the picture and a key path in the call. The three
// imports cover alpha without a path, both together, and a path without alpha.
TEST(StillTiff, AlphaMakesKeyOnlyWhenAsked)
{
    TmpDir d;
    Pic p = solid(40, 20, 10, 200, 30, 255);
    TiffOpts o;
    o.spp = 4;
    ASSERT_EQ(import(d, tiff_bytes(p, o), 2, 0, 0), 2);
    EXPECT_TRUE(exists(d.at(kV)));
    EXPECT_FALSE(exists(d.at(kK)));
    ASSERT_EQ(import(d, tiff_bytes(p, o), 2, 0, 0, true), 12);
    Bytes k = read_file(d.at(kK));
    EXPECT_EQ(k[61], 'S');
    EXPECT_EQ(still_sample(k, 0, 0, 0), 940);
    EXPECT_EQ(still_sample(k, 0, 19, 39), 940);
    EXPECT_EQ(still_sample(k, 0, 20, 0), 64);
    EXPECT_EQ(still_sample(k, 0, 0, 40), 64);
    EXPECT_EQ(still_sample(k, 1, 0, 0), 512);
    EXPECT_EQ(still_sample(k, 1, 0, 1), 512);
    // A three-sample picture with a key path makes the video still only.
    std::remove(d.at(kK).c_str());
    // The key still of the import before has been deleted, so a file found now could only come
    // from this call.
    ASSERT_EQ(import(d, tiff_bytes(p, {}), 2, 0, 0, true), 2);
    EXPECT_FALSE(exists(d.at(kK)));
}

// A picture has to start on an even column because chroma is shared by pixel pairs. Offset 5
// becomes 6, and the 8 white pixels fill columns 6 to 13 with black on both sides.
TEST(StillTiff, OddHoffsetIsRoundedUp)
{
    TmpDir d;
    ASSERT_EQ(import(d, tiff_bytes(solid(8, 2, 255, 255, 255, 255), {}), 4, 0, 5), 4);
    Bytes b = read_file(d.at(kV));
    EXPECT_EQ(still_sample(b, 0, 0, 5), 64);
    EXPECT_EQ(still_sample(b, 0, 0, 6), 940);
    EXPECT_EQ(still_sample(b, 0, 0, 13), 940);
    EXPECT_EQ(still_sample(b, 0, 0, 14), 64);
}

TEST(StillTiff, LargePictureIsCutAndFarOffsetLeavesBlack)
{
    TmpDir d;
    Pic p = solid(1300, 730, 255, 255, 255, 255);
    for (int strips : {1, 3}) {
        TiffOpts o;
        o.strips = strips;
        // The picture reaches past the 1280x720 frame on the right and at the bottom, so only 20
        // lines of 10 pixels remain. With three strips the visible rows all lie in the first one.
        ASSERT_EQ(import(d, tiff_bytes(p, o), 4, 700, 1270), 4);
        Bytes b = read_file(d.at(kV));
        EXPECT_EQ(still_sample(b, 0, 719, 1279), 940);
        EXPECT_EQ(still_sample(b, 0, 700, 1270), 940);
        EXPECT_EQ(still_sample(b, 0, 699, 1279), 64);
        // Offset 720 is the line after the last. It is accepted, not a parameter fault, and gives
        // an entirely black still.
        ASSERT_EQ(import(d, tiff_bytes(p, o), 4, 720, 0), 4);
        b = read_file(d.at(kV));
        for (int line : {0, 360, 719})
            EXPECT_EQ(still_sample(b, 0, line, 100), 64);
    }
}

TEST(StillTiff, ParameterAndNameFaults)
{
    TmpDir d;
    Bytes t = tiff_bytes(solid(4, 4, 1, 2, 3, 4), {});
    write_file(d.at("in.tif"), t);
    const char *src = "in.tif";
    // Formats 0 and 7 lie just outside the valid 1 to 6, and negative offsets give -4 too. A fault
    // in the video name or its directory gives -2 and one in the key name -5: a two-digit number
    // and a lower-case extension are both refused.
    struct Row {
        const char *video;
        const char *key;
        int fmt, v, h, rc;
    } rows[] = {
        {kV, nullptr, 0, 0, 0, -4},
        {kV, nullptr, 7, 0, 0, -4},
        {kV, nullptr, 1, -1, 0, -4},
        {kV, nullptr, 1, 0, -2, -4},
        {"MTIFF.FMEM_01.SFM", nullptr, 1, 0, 0, -2},
        {kV, "SKEY.FMEM_001.sfm", 1, 0, 0, -5},
        {"no/dir/MTIFF.FMEM_001.SFM", nullptr, 1, 0, 0, -2},
    };
    for (auto &r : rows) {
        int rc = tiff2sfm(d.at(src).c_str(), d.at(r.video).c_str(), r.key ? d.at(r.key).c_str() : nullptr,
                          r.fmt, r.v, r.h);
        EXPECT_EQ(rc, r.rc) << r.video << " " << r.fmt;
    }
    // A missing source is tried three times; shorten the waits between tries.
    setenv("PANEL_TIME_SCALE_PCT", "1", 1);
    EXPECT_EQ(tiff2sfm(d.at("missing.tif").c_str(), d.at(kV).c_str(), nullptr, 1, 0, 0), -1);
    unsetenv("PANEL_TIME_SCALE_PCT");
    // Covers all the calls above at once. In the row with the bad key name the video name was
    // good, yet no video still may be left behind.
    EXPECT_EQ(d.files(), std::vector<std::string>{"in.tif"});
}

// First the strip offsets are spoiled in an otherwise valid file, then the file itself is cut. The
// good still made at the start must survive every attempt.
TEST(StillTiff, PixelDataPastTheEndGivesMinus1AndKeepsOldStill)
{
    TmpDir d;
    Pic p = pattern(64, 32, 3);
    ASSERT_EQ(import(d, tiff_bytes(p, {}), 1, 0, 0), 1);
    Bytes good = read_file(d.at(kV));
    const size_t pix = 64 * 32 * 3;
    for (int strips : {1, 4}) {
        TiffOpts o;
        o.strips = strips;
        Bytes t = tiff_bytes(p, o);
        // Point the strips near the end of the file so their bytes run out.
        uint32_t late = (uint32_t)t.size() - 10;
        // A single strip offset fits into the directory entry itself, in the 4 bytes at position 8
        // of the entry. Several offsets are kept in a table elsewhere, so the two cases patch
        // different places.
        if (strips == 1) {
            // entry 273 is the sixth of the IFD, which the header points at
            size_t ifd = le32(t, 4);
            // Skips the 2-byte entry count and five entries of 12 bytes each. The check of the tag
            // stops the test if the entry order ever changes.
            size_t e = ifd + 2 + 12 * 5;
            ASSERT_EQ(le16(t, e), 273);
            for (int i = 0; i < 4; i++)
                t[e + 8 + (size_t)i] = (uint8_t)(late >> (8 * i));
        } else {
            // The table follows the 8-byte header, the 6144 bytes of pixels and 8 further bytes,
            // so it starts at 6160.
            size_t offs = 8 + pix + 8;
            for (int k = 0; k < strips; k++)
                for (int i = 0; i < 4; i++)
                    t[offs + 4 * (size_t)k + (size_t)i] = (uint8_t)(late >> (8 * i));
        }
        write_file(d.at("in.tif"), t);
        EXPECT_EQ(tiff2sfm(d.at("in.tif").c_str(), d.at(kV).c_str(), nullptr, 1, 0, 0), -1) << strips;
        EXPECT_EQ(read_file(d.at(kV)), good);
    }
    // A file cut inside its header or directory.
    Bytes t = tiff_bytes(p, {});
    t.resize(t.size() - 20);
    write_file(d.at("in.tif"), t);
    EXPECT_EQ(tiff2sfm(d.at("in.tif").c_str(), d.at(kV).c_str(), nullptr, 1, 0, 0), -1);
    write_file(d.at("in.tif"), Bytes{'I', 'I', 42});
    EXPECT_EQ(tiff2sfm(d.at("in.tif").c_str(), d.at(kV).c_str(), nullptr, 1, 0, 0), -1);
    EXPECT_EQ(read_file(d.at(kV)), good);
    // Catches a partly written still left under a temporary name.
    for (auto &n : d.files())
        EXPECT_EQ(n.find(".part"), std::string::npos) << n;
}

// Pins the exact bytes of the export. The size is 180 + 1920 * 1080 * 3 = 6220980, and the colour
// is one that survives the conversion to a still and back unchanged.
TEST(StillTiff, ExportWrites180ByteHeaderAndRgbRows)
{
    TmpDir d;
    Pic p = solid(1920, 1080, 200, 100, 50, 255);
    ASSERT_EQ(import(d, tiff_bytes(p, {}), 3, 0, 0), 3);
    ASSERT_EQ(sfm2tiff(d.at(kV).c_str(), d.at("out.tif").c_str()), 3);
    Bytes t = read_file(d.at("out.tif"));
    ASSERT_EQ(t.size(), 6220980u);
    EXPECT_EQ(t[0], 'I');
    EXPECT_EQ(t[1], 'I');
    EXPECT_EQ(le16(t, 2), 42);
    EXPECT_EQ(le32(t, 4), 8u);
    EXPECT_EQ(le16(t, 8), 12);
    // In the order of the file: tag, type, count and value. Type 3 is a 16-bit number, 4 a 32-bit
    // number and 5 a fraction. Where the value does not fit into 4 bytes it is an offset, such as
    // 158 for the three bit depths.
    const struct {
        uint16_t tag, type;
        uint32_t count, value;
    } entries[12] = {{256, 3, 1, 1920}, {257, 3, 1, 1080}, {258, 3, 3, 158}, {259, 3, 1, 1},
                     {262, 3, 1, 2}, {273, 4, 1, 180}, {277, 3, 1, 3}, {278, 3, 1, 1080},
                     {279, 4, 1, 1920 * 1080 * 3}, {282, 5, 1, 164}, {283, 5, 1, 172},
                     {296, 3, 1, 2}};
    for (int i = 0; i < 12; i++) {
        // The directory starts at 8 with a 2-byte count, so entry 0 is at 10. Entry 5, the strip
        // offset, is at 70.
        size_t e = 10 + 12 * (size_t)i;
        EXPECT_EQ(le16(t, e), entries[i].tag);
        EXPECT_EQ(le16(t, e + 2), entries[i].type);
        EXPECT_EQ(le32(t, e + 4), entries[i].count);
        // A single 16-bit value fills only the first half of the 4-byte field, so the other half
        // is checked to be zero separately.
        if (entries[i].type == 3 && entries[i].count == 1) {
            EXPECT_EQ(le16(t, e + 8), entries[i].value);
            EXPECT_EQ(le16(t, e + 10), 0);
        } else {
            EXPECT_EQ(le32(t, e + 8), entries[i].value);
        }
    }
    // The zero ends the list of directories. It sits at 10 + 12 * 12 = 154; the bit depths follow
    // at 158, the two fractions at 164 and 172, and the pixels at 180.
    EXPECT_EQ(le32(t, 154), 0u);
    EXPECT_EQ(le16(t, 158), 8);
    EXPECT_EQ(le16(t, 160), 8);
    EXPECT_EQ(le16(t, 162), 8);
    // 960000 / 10000 is a resolution of 96, per inch by the value 2 of tag 296.
    EXPECT_EQ(le32(t, 164), 960000u);
    EXPECT_EQ(le32(t, 168), 10000u);
    EXPECT_EQ(le32(t, 172), 960000u);
    EXPECT_EQ(le32(t, 176), 10000u);
    EXPECT_EQ(t[180], 200);
    EXPECT_EQ(t[181], 100);
    EXPECT_EQ(t[182], 50);
    EXPECT_EQ(isTiffAlphaChannel(d.at("out.tif").c_str()), 0);
}

// The codes separate a still that cannot be opened (-1), an output that cannot be written (-2) and
// a still whose content is refused (-3).
TEST(StillTiff, ExportOfBadStills)
{
    TmpDir d;
    write_file(d.at("bad.SFM"), Bytes(64, 0));
    write_file(d.at("old.tif"), Bytes{9, 9});
    EXPECT_EQ(sfm2tiff(d.at("bad.SFM").c_str(), d.at("old.tif").c_str()), -3);
    // The output existed before, and a refused still must leave its old content alone.
    EXPECT_EQ(read_file(d.at("old.tif")), (Bytes{9, 9}));
    EXPECT_EQ(sfm2tiff(d.at("none.SFM").c_str(), d.at("x.tif").c_str()), -1);
    EXPECT_FALSE(exists(d.at("x.tif")));
    // A still cut short after a good header.
    ASSERT_EQ(import(d, tiff_bytes(solid(4, 4, 1, 2, 3, 4), {}), 1, 0, 0), 1);
    Bytes s = read_file(d.at(kV));
    // The header is intact, so this fault shows only when the body is read. Even then no output
    // file may remain.
    s.resize(s.size() / 2);
    write_file(d.at("half.SFM"), s);
    EXPECT_EQ(sfm2tiff(d.at("half.SFM").c_str(), d.at("x.tif").c_str()), -3);
    EXPECT_FALSE(exists(d.at("x.tif")));
    EXPECT_EQ(sfm2tiff(d.at(kV).c_str(), d.at("no/dir/x.tif").c_str()), -2);
}

// The answer is 1 for alpha, 0 for none and -1 for a file that cannot be read. The pictures have
// the same all-zero pixels, so the result rests on the number of samples and not on the alpha
// values.
TEST(StillTiff, AlphaTest)
{
    TmpDir d;
    TiffOpts rgba;
    rgba.spp = 4;
    TiffOpts rgba_be = rgba;
    rgba_be.big = true;
    write_file(d.at("a.tif"), tiff_bytes(solid(4, 4, 0, 0, 0, 0), rgba));
    write_file(d.at("b.tif"), tiff_bytes(solid(4, 4, 0, 0, 0, 0), rgba_be));
    write_file(d.at("c.tif"), tiff_bytes(solid(4, 4, 0, 0, 0, 0), {}));
    // The header is complete, but it points to a directory at byte 8, exactly where the file ends.
    write_file(d.at("short.tif"), Bytes{'I', 'I', 42, 0, 8, 0, 0, 0});
    write_file(d.at("garbage.tif"), Bytes(40, 0xEE));
    EXPECT_EQ(isTiffAlphaChannel(d.at("a.tif").c_str()), 1);
    EXPECT_EQ(isTiffAlphaChannel(d.at("b.tif").c_str()), 1);
    EXPECT_EQ(isTiffAlphaChannel(d.at("c.tif").c_str()), 0);
    EXPECT_EQ(isTiffAlphaChannel(d.at("short.tif").c_str()), -1);
    // Forty bytes that are no TIFF at all count as having no alpha rather than as a read error.
    EXPECT_EQ(isTiffAlphaChannel(d.at("garbage.tif").c_str()), 0);
    EXPECT_EQ(isTiffAlphaChannel(d.at("none.tif").c_str()), -1);
}

} // namespace

namespace {

TEST(StillTiff, ValueReaderStepsAndOrders)
{
    TmpDir d;
    write_file(d.at("v"), Bytes{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC});
    FILE *f = fopen(d.at("v").c_str(), "rb");
    uint32_t v[3] = {};
    // The second argument is the number of bytes and the third the size of one value. Size 3 is
    // not supported, and 5 bytes do not make whole values of 2. Neither call may consume input, as
    // the next one expects to start at the first byte.
    EXPECT_EQ(fread_data(v, 6, 3, false, f), -2);
    EXPECT_EQ(fread_data(v, 5, 2, false, f), -1);
    // Six bytes in steps of 2 fill three entries of v, high byte first: 0x12, 0x34 becomes 0x1234.
    ASSERT_EQ(fread_data(v, 6, 2, true, f), 0);
    EXPECT_EQ(v[0], 0x1234u);
    EXPECT_EQ(v[2], 0x9ABCu);
    rewind(f);
    // The same bytes read low byte first as one 32-bit value give 0x78563412.
    ASSERT_EQ(fread_data(v, 4, 4, false, f), 0);
    EXPECT_EQ(v[0], 0x78563412u);
    EXPECT_EQ(fread_data(v, 4, 4, false, f), -1);  // only 2 bytes left
    fclose(f);
}

TEST(StillTiff, OnlyTheFirstHundredEntriesAreRead)
{
    // 130 entries: the real ones first, then unknown tags up to the end,
    // and a bad Compression entry beyond the hundredth that is never seen.
    TmpDir d;
    Pic p = solid(6, 4, 255, 255, 255, 255);
    Bytes t = tiff_bytes(p, {});
    size_t ifd = le32(t, 4);
    int n = le16(t, ifd);
    // Everything before the directory is copied unchanged, so the strip offset in the copied
    // entries remains valid. Only the directory grows.
    Bytes out(t.begin(), t.begin() + (long)ifd);
    out.push_back(130);
    out.push_back(0);
    out.insert(out.end(), t.begin() + (long)ifd + 2, t.begin() + (long)ifd + 2 + 12 * n);
    for (int i = n; i < 130; i++) {
        // Entry 120 is Compression with value 5, which would be refused with -3 if it were read.
        // The other fillers get tags from 40000 upwards, in rising order and outside the ones the
        // importer uses.
        uint16_t tag = (uint16_t)(i == 120 ? 259 : 40000 + i);
        uint16_t val = (uint16_t)(i == 120 ? 5 : 0);
        // One entry of 12 bytes, low byte first: tag, type 3, count 1 and the value. A single byte
        // is enough for the value as it is only 0 or 5.
        const uint8_t e[12] = {(uint8_t)tag, (uint8_t)(tag >> 8), 3, 0, 1, 0, 0, 0, (uint8_t)val, 0, 0, 0};
        out.insert(out.end(), e, e + 12);
    }
    // The directory ends with a zero offset, meaning that no other directory follows.
    out.insert(out.end(), 4, 0);
    ASSERT_EQ(import(d, out, 1, 0, 0), 1);
    EXPECT_EQ(still_sample(read_file(d.at(kV)), 0, 0, 0), 940);
}

} // namespace
