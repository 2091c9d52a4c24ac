// Pictures with alpha into a video and a key still and back, for each format.
#include "tests/tolm/support/still_kit.h"
#include "tolm/still/still.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using namespace still_kit;

namespace {

// Colours whose integer and floating-point conversions both come back
// exactly (greys and colours checked below).
const uint8_t kPalette[][3] = {{0, 0, 0},       {255, 255, 255}, {255, 0, 0},     {0, 255, 0},
                               {0, 0, 255},     {255, 255, 0},   {0, 255, 255},   {255, 0, 255},
                               {128, 128, 128}, {200, 100, 50},  {16, 32, 64},    {90, 180, 30},
                               {240, 200, 10},  {10, 60, 200}};

// A picture of palette colours, equal within each pixel pair, alpha varied.
Pic palette_pic(int w, int h)
{
    // The picture has to be equal within each pair because two neighbouring pixels share one pair
    // of chroma samples in a still; different colours in a pair would be averaged and not come
    // back exactly.
    Pic p = solid(w, h, 0, 0, 0, 0);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // The 14 must match the number of palette entries. Each line shifts the sequence by
            // three colours: at x 4, y 5 the index is (2 + 15) % 14 = 3, which is pure green.
            const uint8_t *c = kPalette[(size_t)((x / 2 + y * 3) % 14)];
            uint8_t *d = p.px(x, y);
            d[0] = c[0];
            d[1] = c[1];
            d[2] = c[2];
            // Alpha may differ within a pair, since it becomes luma and each pixel has its own
            // luma sample. It wraps at 256, so one line of a frame runs through all the values
            // from 0 to 255.
            d[3] = (uint8_t)((x + 5 * y) % 256);
        }
    return p;
}

using Importer = std::function<int(const std::string &src, const std::string &v, const std::string *k,
                                   int fmt)>;
using Exporter = int (*)(const char *, const char *);

// One picture format with its writer, importer and exporter behind common signatures, so a single
// test body serves all four. A null key pointer given to import is passed on as a null key path.
struct Format {
    const char *name;
    bool alpha;  // the format carries alpha into a key still
    std::function<void(const std::string &, const Pic &)> write_rgba;
    Importer import;
    Exporter exp;
};

// Case refers to these entries by index, so their order matters: 0 is PNG, 1 Targa, 2 TIFF and 3
// bitmap. The name also serves as the file extension.
const Format kFormats[] = {
    {"png", true, [](const std::string &p, const Pic &pic) { write_png(p, pic, 6, 8); },
     [](const std::string &s, const std::string &v, const std::string *k, int f) {
         return png2sfm(s.c_str(), v.c_str(), k ? k->c_str() : nullptr, f, 0, 0);
     },
     sfm2png},
    {"tga", true, [](const std::string &p, const Pic &pic) { write_file(p, tga_bytes(pic, 32, false, false)); },
     [](const std::string &s, const std::string &v, const std::string *k, int f) {
         return tga2sfm(s.c_str(), v.c_str(), k ? k->c_str() : nullptr, f, 0, 0);
     },
     sfm2tga},
    {"tif", true,
     [](const std::string &p, const Pic &pic) {
         TiffOpts o;
         o.spp = 4;
         write_file(p, tiff_bytes(pic, o));
     },
     [](const std::string &s, const std::string &v, const std::string *k, int f) {
         return tiff2sfm(s.c_str(), v.c_str(), k ? k->c_str() : nullptr, f, 0, 0);
     },
     sfm2tiff},
    // A bitmap is 24-bit: it brings no alpha.
    {"bmp", false, [](const std::string &p, const Pic &pic) { write_file(p, bmp_bytes(pic)); },
     [](const std::string &s, const std::string &v, const std::string *k, int f) {
         return bmp2sfm(s.c_str(), v.c_str(), k ? k->c_str() : nullptr, f, 0, 0);
     },
     sfm2bmp},
};

// The numbers do not repeat each other: format picks the picture's file type, fmt the raster of
// the still. Case{2, 6} is a TIFF imported as still format 6.
struct Case {
    int format;  // index in kFormats
    int fmt;     // still format
};

class StillRoundTrip : public ::testing::TestWithParam<Case> {};

// The order is import, export, import again, and then the same circle for the key still. Each step
// works on the file the step before has made, hence the ASSERTs on the return codes.
TEST_P(StillRoundTrip, PictureToStillsAndBack)
{
    const Format &F = kFormats[GetParam().format];
    const int fmt = GetParam().fmt;
    const SfmGeometry *g = sfm_geometry(fmt);
    TmpDir d;
    // The picture fills the frame exactly and is imported at offset 0, 0, so no sample of the
    // still is border and the export can be compared position by position.
    Pic p = palette_pic(g->width, g->lines);
    std::string src = d.at(std::string("in.") + F.name);
    F.write_rgba(src, p);
    const std::string v0 = d.at("MROUNDTRP.FMEM_010.SFM"), k0 = d.at("SROUNDTRP.FMEM_010.SFM");
    int rc = F.import(src, v0, &k0, fmt);
    // A key still adds 10 to the class of the raster: format 3 gives 13 with alpha and 3 from a
    // bitmap. The key path is passed for bitmaps too, and the next check expects that no file
    // appears there.
    ASSERT_EQ(rc, g->result_class + (F.alpha ? 10 : 0));
    ASSERT_EQ(exists(k0), F.alpha);

    // Video export: the picture's colours come back exactly.
    std::string out = d.at(std::string("out.") + F.name);
    ASSERT_EQ(F.exp(v0.c_str(), out.c_str()), g->result_class);
    // Only PNG is decoded and compared pixel by pixel here; the other formats are covered by the
    // byte comparison of the stills below.
    if (std::string(F.name) == "png") {
        PngInfo info = read_png(out);
        ASSERT_EQ(info.ok, 1);
        EXPECT_EQ(info.w, (uint32_t)g->width);
        EXPECT_EQ(info.h, (uint32_t)g->lines);
        EXPECT_EQ(info.bit_depth, 8);
        // Colour type 2 is RGB without alpha: a video still exports with three samples per pixel,
        // which is why the index below steps by 3.
        EXPECT_EQ(info.colour_type, 2);
        // A sample of the pixels keeps the test quick. The column step is odd, so both the first
        // and the second pixel of pairs are visited.
        for (int y = 0; y < g->lines; y += 7)
            for (int x = 0; x < g->width; x += 5)
                for (int c = 0; c < 3; c++)
                    ASSERT_EQ(info.rgb[((size_t)y * g->width + x) * 3 + c], p.px(x, y)[c]) << x << "," << y;
    }

    // Export then import gives back the same still, byte for byte.
    const std::string v1 = d.at("sub/MROUNDTRP.FMEM_010.SFM");
    // The second still has the same file name in another directory, so the first one stays for
    // comparison and the name cannot be a cause of difference. The directory must exist before the
    // import, which does not get a still into a missing one.
    std::filesystem::create_directory(d.at("sub"));
    ASSERT_EQ(F.import(out, v1, nullptr, fmt), g->result_class);
    Bytes a = read_file(v0), b = read_file(v1);
    // A still is its body plus 48 bytes. Checking the size first keeps two equally truncated files
    // from counting as a match.
    ASSERT_EQ(a.size(), (size_t)g->body_length + 48);
    EXPECT_TRUE(a == b) << F.name << " format " << fmt;

    if (!F.alpha)
        return;
    // The key still: luma from alpha, chroma 512; it exports as grey and
    // comes back the same.
    Bytes k = read_file(k0);
    for (int y = 0; y < g->lines; y += 13)
        for (int x = 0; x < g->width; x += 11) {
            int alpha = p.px(x, y)[3];
            // Both expressions scale 0..255 to 64..940 and round to nearest, one in floating point
            // as for PNG and one in integers. Alpha 0 gives 64, 128 gives 504 and 255 gives 940.
            int want = std::string(F.name) == "png" ? (int)(alpha / 255.0 * 876 + 64 + 0.5)
                                                    : 64 + (876000 * alpha + 127500) / 255000;
            ASSERT_EQ(still_sample(k, 0, y, x), want);
            ASSERT_EQ(still_sample(k, 1, y, x), 512);
        }
    std::string kout = d.at(std::string("key.") + F.name);
    ASSERT_EQ(F.exp(k0.c_str(), kout.c_str()), g->result_class);
    const std::string k1 = d.at("sub/SROUNDTRP.FMEM_010.SFM");
    // The exported key is an ordinary grey picture without alpha, so it is imported as if it were
    // video and returns the class without the 10. Its luma now comes from RGB rather than alpha
    // and must still match every byte.
    ASSERT_EQ(F.import(kout, k1, nullptr, fmt), g->result_class);
    EXPECT_TRUE(read_file(k1) == k);
}

// Not every pairing is run, but each of the six still formats and each of the four picture formats
// occurs at least once.
INSTANTIATE_TEST_SUITE_P(Rows, StillRoundTrip,
                         ::testing::Values(Case{0, 1}, Case{0, 3}, Case{0, 4}, Case{1, 2}, Case{1, 3},
                                           Case{2, 1}, Case{2, 4}, Case{2, 6}, Case{3, 2}, Case{3, 5},
                                           Case{3, 4}));

TEST(StillRoundTripPalette, PaletteColoursComeBackExactly)
{
    // The palette used above keeps its colours through the integer rules of
    // both SD and HD stills (and through the floating-point rules).
    for (int fmt : {1, 3}) {
        TmpDir d;
        // Each of the 14 colours takes two neighbouring columns, making 28, and both lines. The
        // pairs start at even columns, so no chroma sample mixes two colours.
        Pic p = solid(28, 2, 0, 0, 0, 255);
        for (int i = 0; i < 14; i++)
            for (int k = 0; k < 2; k++)
                for (int y = 0; y < 2; y++)
                    for (int c = 0; c < 3; c++)
                        p.px(2 * i + k, y)[c] = kPalette[i][c];
        write_file(d.at("p.tga"), tga_bytes(p, 24, false, true));
        ASSERT_EQ(tga2sfm(d.at("p.tga").c_str(), d.at("MPAL.FMEM_001.SFM").c_str(), nullptr, fmt, 0, 0),
                  fmt);
        ASSERT_EQ(sfm2tga(d.at("MPAL.FMEM_001.SFM").c_str(), d.at("o.tga").c_str()), fmt);
        Bytes o = read_file(d.at("o.tga"));
        const SfmGeometry *g = sfm_geometry(fmt);
        // Targa pixels follow an 18-byte header and are stored blue, green, red, hence 2 - c. The
        // red of pixel 5 is at byte 18 + 15 + 2 = 35.
        for (int x = 0; x < 28; x++)
            for (int c = 0; c < 3; c++)
                EXPECT_EQ(o[18 + (size_t)x * 3 + (size_t)(2 - c)], p.px(x, 0)[c]) << fmt << " " << x;
        // The exported line is as wide as the frame, not the 28 pixels of the source. With 1920
        // pixels the second line starts at byte 18 + 5760 = 5778.
        EXPECT_EQ(o[18 + (size_t)g->width * 3], p.px(0, 1)[2]);
    }
}

} // namespace
