// PNG import and export.
#include "tests/tolm/support/alloc_watch.h"
#include "tests/tolm/support/still_kit.h"
#include "tolm/still/still.h"
#include "tolm/still/still_png.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <zlib.h>
#include <gtest/gtest.h>

using namespace still_kit;

namespace {

const char kV[] = "MPNGPIC.FMEM_003.SFM";
const char kK[] = "SPNGPIC.FMEM_003.SFM";

int png_import(const TmpDir &d, int fmt, int v, int h, bool key)
{
    return png2sfm(d.at("in.png").c_str(), d.at(kV).c_str(), key ? d.at(kK).c_str() : nullptr, fmt,
                   v, h);
}

// Luma of a grey level by the floating-point rule.
int grey_y(int v)
{
    return (int)(v / 255.0 * 876 + 64 + 0.5);
}

TEST(StillPng, FullHdRgbaMakesVideoAndKey)
{
    TmpDir d;
    Pic p = solid(1920, 1080, 255, 255, 255, 255);
    for (int x = 0; x < 1920; x++)
        p.px(x, 0)[3] = 0;
    write_png(d.at("in.png"), p, 6, 8);
    EXPECT_EQ(png_import(d, 3, 0, 0, false), 3);
    EXPECT_FALSE(exists(d.at(kK)));
    EXPECT_EQ(png_import(d, 3, 0, 0, true), 13);
    Bytes v = read_file(d.at(kV)), k = read_file(d.at(kK));
    ASSERT_EQ(v.size(), 5188864u);
    ASSERT_EQ(k.size(), 5188864u);
    EXPECT_EQ(still_sample(v, 0, 0, 0), 940);
    EXPECT_EQ(still_sample(k, 0, 0, 0), 64);
    EXPECT_EQ(still_sample(k, 0, 1, 0), 940);
    EXPECT_EQ(still_sample(k, 1, 1, 0), 512);
    // Header as the PNG importer writes it.
    EXPECT_EQ(v[45], 0xFF);
    EXPECT_EQ(v[61], 'M');
    EXPECT_EQ(k[61], 'S');
    EXPECT_EQ(v[63], 3);
    EXPECT_EQ(std::string((const char *)v.data() + 8, 12), "FMEM_003.SFM");
    EXPECT_EQ(std::string((const char *)v.data() + 20, 6), std::string("PNGPIC", 6));
}

TEST(StillPng, ColourTypesReduceToRgb)
{
    TmpDir d;
    Pic p = pattern(64, 16, 4);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 64; x++)
            p.px(x, y)[3] = 255;
    write_png(d.at("in.png"), p, 2, 8);
    ASSERT_EQ(png_import(d, 1, 0, 0, true), 1);
    Bytes rgb8 = read_file(d.at(kV));
    // 16-bit imports as its 8-bit reduction.
    write_png(d.at("in.png"), p, 2, 16);
    ASSERT_EQ(png_import(d, 1, 0, 0, true), 1);
    EXPECT_EQ(read_file(d.at(kV)), rgb8);
    write_png(d.at("in.png"), p, 6, 16);
    ASSERT_EQ(png_import(d, 1, 0, 0, true), 11);
    EXPECT_EQ(read_file(d.at(kV)), rgb8);
    // A palette picture with transparency is video only.
    Pic few = solid(32, 8, 10, 20, 30, 100);
    for (int x = 0; x < 16; x++)
        few.px(x, 0)[0] = 200;
    write_png(d.at("in.png"), few, 3, 8, true);
    std::remove(d.at(kK).c_str());
    ASSERT_EQ(png_import(d, 1, 0, 0, true), 1);
    EXPECT_FALSE(exists(d.at(kK)));
    write_png(d.at("in.png"), few, 2, 8);
    ASSERT_EQ(png_import(d, 1, 0, 0, false), 1);
    Bytes rgb_few = read_file(d.at(kV));
    write_png(d.at("in.png"), few, 3, 8, true);
    ASSERT_EQ(png_import(d, 1, 0, 0, false), 1);
    EXPECT_EQ(read_file(d.at(kV)), rgb_few);
    // Grey, grey + alpha, 1-bit grey.
    Pic g = solid(16, 4, 100, 100, 100, 50);
    write_png(d.at("in.png"), g, 0, 8);
    ASSERT_EQ(png_import(d, 2, 0, 0, true), 2);
    EXPECT_EQ(still_sample(read_file(d.at(kV)), 0, 0, 0), grey_y(100));
    write_png(d.at("in.png"), g, 4, 8);
    ASSERT_EQ(png_import(d, 2, 0, 0, true), 12);
    EXPECT_EQ(still_sample(read_file(d.at(kK)), 0, 0, 0), grey_y(50));
    Pic bw = solid(16, 2, 0, 0, 0, 255);
    for (int x = 0; x < 8; x++)
        bw.px(x, 1)[0] = 255;
    write_png(d.at("in.png"), bw, 0, 1);
    ASSERT_EQ(png_import(d, 4, 0, 0, false), 4);
    Bytes s = read_file(d.at(kV));
    EXPECT_EQ(still_sample(s, 0, 0, 0), 64);
    EXPECT_EQ(still_sample(s, 0, 1, 0), 940);
    EXPECT_EQ(still_sample(s, 0, 1, 8), 64);
}

TEST(StillPng, CroppingChoosesThePartShown)
{
    TmpDir d;
    // Each picture row has its own grey level: row r is r mod 256.
    Pic p = solid(1920, 1080, 0, 0, 0, 255);
    for (int y = 0; y < 1080; y++)
        for (int x = 0; x < 1920; x++)
            p.px(x, y)[0] = p.px(x, y)[1] = p.px(x, y)[2] = (uint8_t)(y % 256);
    write_png(d.at("in.png"), p, 2, 8);
    ASSERT_EQ(png_import(d, 3, 100, 0, false), 3);
    Bytes s = read_file(d.at(kV));
    EXPECT_EQ(still_sample(s, 0, 0, 5), grey_y(100));
    EXPECT_EQ(still_sample(s, 0, 979, 5), grey_y(1079 % 256));
    EXPECT_EQ(still_sample(s, 0, 980, 5), 64);
    // An odd Hoffset is used unchanged.
    Pic cols = solid(64, 8, 0, 0, 0, 255);
    for (int x = 0; x < 64; x++)
        cols.px(x, 0)[0] = cols.px(x, 0)[1] = cols.px(x, 0)[2] = (uint8_t)(x * 4);
    write_png(d.at("in.png"), cols, 2, 8);
    ASSERT_EQ(png_import(d, 1, 0, 5, false), 1);
    s = read_file(d.at(kV));
    EXPECT_EQ(still_sample(s, 0, 0, 0), grey_y(20));
    EXPECT_EQ(still_sample(s, 0, 0, 58), grey_y(252));
    EXPECT_EQ(still_sample(s, 0, 0, 59), 64);
    EXPECT_EQ(still_sample(s, 0, 8, 0), 64);
    // Offsets at or beyond the picture give a black still.
    for (auto vh : {std::pair{8, 0}, {0, 64}, {500, 500}}) {
        ASSERT_EQ(png_import(d, 1, vh.first, vh.second, false), 1);
        s = read_file(d.at(kV));
        EXPECT_EQ(still_sample(s, 0, 0, 0), 64);
        EXPECT_EQ(still_sample(s, 1, 0, 0), 512);
    }
}

TEST(StillPng, ImportFaults)
{
    TmpDir d;
    write_png(d.at("in.png"), solid(8, 8, 1, 2, 3, 4), 6, 8);
    struct Row {
        const char *video;
        const char *key;
        int fmt, v, h, rc;
    } rows[] = {
        {"MPNG.FMEM1003.SFM", nullptr, 1, 0, 0, -2},  // four-digit form not taken here
        {"XPNG.FMEM_003.SFM", nullptr, 1, 0, 0, -2},
        {kV, "SPNG.FMEM_03.SFM", 1, 0, 0, -5},
        {kV, nullptr, 0, 0, 0, -4},
        {kV, nullptr, 1, -5, 0, -4},
        {"nodir/MPNG.FMEM_003.SFM", nullptr, 1, 0, 0, -2},
    };
    for (auto &r : rows)
        EXPECT_EQ(png2sfm(d.at("in.png").c_str(), d.at(r.video).c_str(), r.key ? d.at(r.key).c_str() : nullptr,
                          r.fmt, r.v, r.h),
                  r.rc)
            << r.video;
    // A missing source is tried three times; shorten the waits between tries.
    setenv("PANEL_TIME_SCALE_PCT", "1", 1);
    EXPECT_EQ(png2sfm(d.at("none.png").c_str(), d.at(kV).c_str(), nullptr, 1, 0, 0), -1);
    unsetenv("PANEL_TIME_SCALE_PCT");
    // Undecodable pictures leave no still.
    Bytes png = read_file(d.at("in.png"));
    Bytes cut(png.begin(), png.begin() + (long)png.size() / 2);
    Bytes garbage(200, 0x42);
    Bytes bad_crc = png;
    bad_crc[20] ^= 1;  // inside IHDR
    for (const Bytes *b : {&cut, &garbage, &bad_crc}) {
        write_file(d.at("bad.png"), *b);
        EXPECT_EQ(png2sfm(d.at("bad.png").c_str(), d.at(kV).c_str(), d.at(kK).c_str(), 1, 0, 0), -3);
    }
    std::vector<std::string> left = d.files();
    EXPECT_EQ(left, (std::vector<std::string>{"bad.png", "in.png"}));
}

TEST(StillPng, AbsurdSizeIsRefusedBeforeAllocating)
{
    // Headers that claim far more pixels than a tiny file can carry, among
    // them sizes within every limit the import sets: each is refused before
    // anything of the picture's or a still's size is allocated.
    const struct {
        uint32_t w, h;
        int colour_type, bit_depth;
    } claims[] = {
        {100000, 100000, 2, 8},  {1000000, 0x7FFFFFFF, 6, 16}, {1, 0x7FFFFFFF, 0, 1},
        {1000000, 1, 6, 16},     {3840, 2160, 2, 8},
    };
    for (const auto &c : claims) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        TmpDir d;
        write_png(d.at("in.png"), solid(4, 4, 0, 0, 0, 0), c.colour_type, c.bit_depth);
        write_file(d.at("in.png"), png_claiming_size(read_file(d.at("in.png")), c.w, c.h));
        FILE *f = fopen(d.at("in.png").c_str(), "rb");
        StillBuf rgb, alpha;
        uint32_t h, w;
        int ct;
        EXPECT_EQ(readPNG(f, &rgb, &alpha, &h, &w, &ct), -1);
        fclose(f);
        int rc = 0;
        const alloc_watch::Allocations seen = alloc_watch::watch([&] { rc = png_import(d, 3, 0, 0, true); });
        EXPECT_EQ(rc, -3);
        if (alloc_watch::available()) {
            EXPECT_LT(seen.largest, (size_t)1 << 20);
        }
        EXPECT_FALSE(exists(d.at(kV)));
    }
}

TEST(StillPng, ExportIsAnEightBitRgbPng)
{
    struct Row {
        int fmt;
        uint32_t w, h;
        int result;
    } rows[] = {{1, 720, 487, 1}, {2, 720, 576, 2}, {4, 1280, 720, 4}, {6, 1920, 1080, 3}};
    for (auto &r : rows) {
        TmpDir d;
        Pic p = pattern(100, 50, 3);
        write_png(d.at("in.png"), p, 6, 8);
        ASSERT_EQ(png_import(d, r.fmt, 0, 0, false), r.result);
        ASSERT_EQ(sfm2png(d.at(kV).c_str(), d.at("out.png").c_str()), r.result);
        PngInfo info = read_png(d.at("out.png"));
        ASSERT_EQ(info.ok, 1);
        EXPECT_EQ(info.w, r.w);
        EXPECT_EQ(info.h, r.h);
        EXPECT_EQ(info.bit_depth, 8);
        EXPECT_EQ(info.colour_type, 2);
        // Pair-equal colours come back exactly.
        for (auto xy : {std::pair{0, 0}, {99, 49}, {50, 20}})
            for (int c = 0; c < 3; c++)
                EXPECT_EQ(info.rgb[((size_t)xy.second * r.w + xy.first) * 3 + c], p.px(xy.first, xy.second)[c]);
        EXPECT_EQ(info.rgb[((size_t)60 * r.w + 5) * 3], 0);
    }
}

TEST(StillPng, ExportRefusesBadStills)
{
    TmpDir d;
    write_png(d.at("in.png"), solid(8, 8, 1, 2, 3, 4), 2, 8);
    ASSERT_EQ(png_import(d, 1, 0, 0, false), 1);
    Bytes s = read_file(d.at(kV));
    Bytes wrong = s;
    wrong[36] ^= 0x40;
    write_file(d.at("wrong.SFM"), wrong);
    write_file(d.at("old.png"), Bytes{7});
    EXPECT_EQ(sfm2png(d.at("wrong.SFM").c_str(), d.at("old.png").c_str()), -3);
    EXPECT_EQ(read_file(d.at("old.png")), Bytes{7});
    ASSERT_EQ(fmem_compress(d.at(kV).c_str(), d.at("c.SF2").c_str(), 6), 0);
    EXPECT_EQ(sfm2png(d.at("c.SF2").c_str(), d.at("x.png").c_str()), -3);
    EXPECT_EQ(sfm2png(d.at("none").c_str(), d.at("x.png").c_str()), -1);
    EXPECT_EQ(sfm2png(d.at(kV).c_str(), d.at("nodir/x.png").c_str()), -2);
    EXPECT_FALSE(exists(d.at("x.png")));
}

TEST(StillPng, GammaOfTheFileIsApplied)
{
    TmpDir d;
    // Our own writer gives no gamma chunk; add sRGB through libpng here.
    write_png(d.at("plain.png"), solid(8, 2, 128, 128, 128, 255), 2, 8);
    FILE *f = fopen(d.at("plain.png").c_str(), "rb");
    StillBuf rgb, alpha;
    uint32_t h, w;
    int ct;
    ASSERT_EQ(readPNG(f, &rgb, &alpha, &h, &w, &ct), 0);
    fclose(f);
    EXPECT_EQ(rgb[0], 128);
    EXPECT_EQ(alpha, nullptr);
    EXPECT_EQ(ct, 2);
    // A gAMA of 1/2.2 with screen gamma 2.2 leaves values; 1.0 brightens.
    Bytes b = read_file(d.at("plain.png"));
    const uint8_t gama[16] = {0, 0, 0, 4, 'g', 'A', 'M', 'A', 0, 1, 0x86, 0xA0};
    Bytes chunk(gama, gama + 12);
    uint32_t crc = (uint32_t)crc32(0, chunk.data() + 4, 8);
    for (int i = 0; i < 4; i++)
        chunk.push_back((uint8_t)(crc >> (24 - 8 * i)));
    b.insert(b.begin() + 33, chunk.begin(), chunk.end());
    write_file(d.at("gamma.png"), b);
    setenv("SCREEN_GAMMA", "2.2", 1);
    f = fopen(d.at("gamma.png").c_str(), "rb");
    ASSERT_EQ(readPNG(f, &rgb, &alpha, &h, &w, &ct), 0);
    fclose(f);
    unsetenv("SCREEN_GAMMA");
    EXPECT_GT(rgb[0], 128);
}

} // namespace

namespace {

TEST(StillPng, PicturesWiderThanTheWidestRowAreRefused)
{
    // A row of a million pixels is the most held; a wider picture is refused
    // from its header and leaves the still it would have replaced.
    TmpDir d;
    write_png(d.at("in.png"), solid(1000000, 1, 255, 255, 255, 255), 0, 1);
    ASSERT_EQ(png_import(d, 3, 0, 999000, true), 3);
    EXPECT_EQ(still_sample(read_file(d.at(kV)), 0, 0, 999), 940);
    EXPECT_EQ(still_sample(read_file(d.at(kV)), 0, 0, 1000), 64);
    ASSERT_EQ(png_import(d, 3, 0, 0, false), 3);
    const Bytes wide_ok = read_file(d.at(kV));
    // libpng writes no wider picture: the same file claiming one pixel more.
    write_file(d.at("in.png"), png_claiming_size(read_file(d.at("in.png")), 1000001, 1));
    EXPECT_EQ(png_import(d, 3, 0, 0, true), -3);
    EXPECT_TRUE(read_file(d.at(kV)) == wide_ok);
    EXPECT_FALSE(exists(d.at(kK)));
}

// A small file whose chunk claims a length of 0x3FFFFFFF (the 57-byte
// picture: signature, header, then a chunk of that claimed length and 16
// bytes of it) is refused, and what it costs is small.
class StillPngClaimedChunk : public ::testing::TestWithParam<const char *> {};

TEST_P(StillPngClaimedChunk, CostsLittle)
{
    TmpDir d;
    write_png(d.at("in.png"), solid(16, 16, 1, 2, 3, 255), 2, 8);
    Bytes b = read_file(d.at("in.png"));
    b.resize(33);
    const uint8_t claim[8] = {0x3F, 0xFF, 0xFF, 0xFF, (uint8_t)GetParam()[0], (uint8_t)GetParam()[1],
                              (uint8_t)GetParam()[2], (uint8_t)GetParam()[3]};
    b.insert(b.end(), claim, claim + 8);
    const char text[] = "Comment\0aaaaaaaa";
    b.insert(b.end(), text, text + 16);
    ASSERT_EQ(b.size(), 57u);
    write_file(d.at("in.png"), b);
    int rc = 0;
    const alloc_watch::Allocations seen = alloc_watch::watch([&] { rc = png_import(d, 1, 0, 0, true); });
    EXPECT_EQ(rc, -3);
    if (alloc_watch::available()) {
        // The picture's own buffers and libpng's are far below a megabyte
        // for a 16 x 16 picture; the still body is frame-sized (about 1 MB
        // here).
        EXPECT_LT(seen.largest, (size_t)4 << 20) << GetParam();
    }
    EXPECT_FALSE(exists(d.at(kV)));
    EXPECT_FALSE(exists(d.at(kK)));
}

INSTANTIATE_TEST_SUITE_P(Chunks, StillPngClaimedChunk,
                         ::testing::Values("tEXt", "zTXt", "iTXt", "sPLT", "pCAL", "sCAL", "eXIf", "iCCP",
                                           "prVt"));

// An RGB pattern picture written as in.png and imported at offsets v, h:
// the PNG's bytes and the still's (empty when the import failed).
std::pair<Bytes, Bytes> imported_pattern(const TmpDir &d, uint32_t seed, int v, int h)
{
    write_png(d.at("in.png"), pattern(64, 20, seed), 2, 8);
    Bytes png = read_file(d.at("in.png"));
    if (png_import(d, 1, v, h, false) != 1)
        return {png, {}};
    return {png, read_file(d.at(kV))};
}

// Large ancillary chunks of real content leave the picture as it is.
TEST(StillPng, LargeAncillaryChunksLeaveThePicture)
{
    TmpDir d;
    const auto [plain, ref] = imported_pattern(d, 9, 2, 4);
    ASSERT_FALSE(ref.empty());
    Bytes text(2u << 20, 'x');
    const char key[] = "Comment";
    std::copy(key, key + 8, text.begin());
    Bytes many(4u << 20, 'y');
    uLongf zn = compressBound((uLong)many.size());
    Bytes z(zn);
    ASSERT_EQ(compress(z.data(), &zn, many.data(), (uLong)many.size()), Z_OK);
    z.resize(zn);
    Bytes ztxt = {'C', 0, 0};
    ztxt.insert(ztxt.end(), z.begin(), z.end());
    const Bytes chunks[] = {png_chunk("tEXt", text), png_chunk("zTXt", ztxt),
                            png_chunk("iTXt", Bytes{'T', 0, 0, 0, 0, 0, 'v'}), png_chunk("prVt", text)};
    for (const Bytes &c : chunks) {
        write_file(d.at("in.png"), png_after_ihdr(plain, c));
        ASSERT_EQ(png_import(d, 1, 2, 4, false), 1);
        EXPECT_TRUE(read_file(d.at(kV)) == ref);
    }
}

// Both checksums guard the pixel data: the zlib stream's own checksum and
// every chunk's CRC-32. A picture that fails either is refused and leaves
// the still as it was.
TEST(StillPng, ChunkChecksumsGuardThePixelData)
{
    TmpDir d;
    const auto [plain, ref] = imported_pattern(d, 5, 0, 0);
    ASSERT_FALSE(ref.empty());
    const Bytes adler = png_with_bad_zlib_checksum(plain);
    write_file(d.at("in.png"), adler);
    EXPECT_EQ(png_import(d, 1, 0, 0, false), -3);
    EXPECT_TRUE(read_file(d.at(kV)) == ref);
    // A changed byte without a CRC-32 to match.
    Bytes changed = plain;
    changed[png_last_idat(plain) + 8] ^= 0x01;
    write_file(d.at("in.png"), changed);
    EXPECT_EQ(png_import(d, 1, 0, 0, false), -3);
    EXPECT_TRUE(read_file(d.at(kV)) == ref);
}

} // namespace
