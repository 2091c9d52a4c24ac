// A refused import keeps the stills it was to replace: whatever goes wrong
// with the picture, or with writing the key still, the video and key stills
// made earlier under the same names stay as they were, and no side file is
// left beside them.
#include "tests/tolm/support/still_kit.h"
#include "tolm/still/still.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

using namespace still_kit;

namespace {

const char kV[] = "MKEEP001.FMEM_004.SFM";
const char kK[] = "SKEEP001.FMEM_004.SFM";

using Importer = int (*)(const char *, const char *, const char *, int, int, int);

// The picture makers take the temporary directory because a PNG is built by writing a file and
// reading it back; the makers for the other formats ignore it.
struct RefusedRow {
    const char *what;
    const char *ext;
    Importer import;
    Bytes (*good)(const TmpDir &d);  // a picture with alpha where the format has it
    Bytes (*bad)(const TmpDir &d);   // a picture refused, or a good one when key_fails
    bool key_fails;                  // the key still cannot be written
    int rc;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's text instead of the raw
// bytes of the struct.
void PrintTo(const RefusedRow &r, std::ostream *os)
{
    *os << r.what;
}

Pic first_pic()
{
    return pattern(48, 20, 1);
}

// Same size as first_pic but another pattern argument, so a still wrongly made from this picture
// has the same length and is told apart only by comparing content.
Pic second_pic()
{
    return pattern(48, 20, 2);
}

// Goes through a file because write_png writes to a path. The file made.png stays in the
// directory, and the test's list of expected files has to allow for it.
Bytes png_of(const TmpDir &d, const Pic &p)
{
    write_png(d.at("made.png"), p, 6, 8);
    return read_file(d.at("made.png"));
}

// Four samples per pixel give the picture an alpha channel; without it the first import would make
// no key still and return 1 instead of 11.
Bytes tiff_rgba(const Pic &p)
{
    TiffOpts o;
    o.spp = 4;
    return tiff_bytes(p, o);
}

class StillRefusedImport : public ::testing::TestWithParam<RefusedRow> {};

// A good import sets up the old stills, then a second import under the same video name must fail
// with the row's code. The stills are compared by content, and the directory listing shows whether
// anything extra was left.
TEST_P(StillRefusedImport, KeepsTheOldStills)
{
    const RefusedRow row = GetParam();
    TmpDir d;
    const std::string src = d.at(std::string("in.") + row.ext);
    write_file(src, row.good(d));
    // A bitmap brings no alpha, so its import returns the plain class 1 and makes no key still
    // even though a key path is passed. The other importers add 10 for the key, hence 11.
    const bool keyed = row.import != bmp2sfm;
    // This has to be an ASSERT: without the first stills, the comparisons below would have nothing
    // to protect.
    ASSERT_EQ(row.import(src.c_str(), d.at(kV).c_str(), d.at(kK).c_str(), 1, 0, 0), keyed ? 11 : 1);
    const Bytes video = read_file(d.at(kV));
    const Bytes key = keyed ? read_file(d.at(kK)) : Bytes{};
    // The second picture takes the place of the first at the same source path, so the two imports
    // differ only in picture content and, for key_fails rows, in the key path.
    write_file(src, row.bad(d));
    // The directory "gone" is never created, so the key still cannot be opened there. The picture
    // itself is good in these rows, which shows that the video still must not be replaced before
    // the key still has been written.
    const std::string key_path = row.key_fails ? d.at("gone/" + std::string(kK)) : d.at(kK);
    EXPECT_EQ(row.import(src.c_str(), d.at(kV).c_str(), key_path.c_str(), 1, 0, 0), row.rc);
    EXPECT_TRUE(read_file(d.at(kV)) == video);
    if (keyed) {
        EXPECT_TRUE(read_file(d.at(kK)) == key);
    }
    // The expected listing is the source, the video still, the key still where there is one, and
    // made.png in the PNG rows. A leftover side file would appear as an additional name and fail
    // the comparison.
    std::vector<std::string> want = {kV, std::string("in.") + row.ext};
    if (keyed)
        want.insert(want.begin(), kK);
    if (exists(d.at("made.png")))
        want.push_back("made.png");
    // The names are gathered in no particular order and sorted here, because the comparison with
    // the listing depends on order.
    std::sort(want.begin(), want.end());
    EXPECT_EQ(d.files(), want);
}

// Keeps the front half, so the start of the header survives and the data runs out later. An odd
// size rounds down: 101 bytes become 50.
Bytes cut_half(Bytes b)
{
    b.resize(b.size() / 2);
    return b;
}

// The expected code tells the causes apart: -3 for a picture that is refused, -5 for a key still
// that cannot be written, -1 for a TIFF that cannot be read. The eight-byte TIFF has a valid
// signature, but its directory offset, stored low byte first, is 0x7FFFFFFF, far past its end.
INSTANTIATE_TEST_SUITE_P(
    Rows, StillRefusedImport,
    ::testing::Values(
        RefusedRow{"PNG cut short", "png", png2sfm, [](const TmpDir &d) { return png_of(d, first_pic()); },
                   [](const TmpDir &d) { return cut_half(png_of(d, second_pic())); }, false, -3},
        RefusedRow{"PNG wider than the widest row", "png", png2sfm,
                   [](const TmpDir &d) { return png_of(d, first_pic()); },
                   [](const TmpDir &d) {
                       // The picture is really 1000000 pixels wide and only its claimed width is
                       // raised to 1000001, one more than was written.
                       return png_claiming_size(png_of(d, solid(1000000, 1, 1, 2, 3, 4)), 1000001, 1);
                   },
                   false, -3},
        RefusedRow{"PNG whose compressed pixels fail their own checksum", "png", png2sfm,
                   [](const TmpDir &d) { return png_of(d, first_pic()); },
                   [](const TmpDir &d) { return png_with_bad_zlib_checksum(png_of(d, second_pic())); }, false, -3},
        RefusedRow{"PNG whose key still cannot be written", "png", png2sfm,
                   [](const TmpDir &d) { return png_of(d, first_pic()); },
                   [](const TmpDir &d) { return png_of(d, second_pic()); }, true, -5},
        RefusedRow{"Targa cut short", "tga", tga2sfm,
                   [](const TmpDir &) { return tga_bytes(first_pic(), 32, false, false); },
                   [](const TmpDir &) { return cut_half(tga_bytes(second_pic(), 32, false, false)); }, false, -3},
        RefusedRow{"run-length Targa cut short", "tga", tga2sfm,
                   [](const TmpDir &) { return tga_bytes(first_pic(), 32, true, false); },
                   [](const TmpDir &) { return cut_half(tga_bytes(second_pic(), 32, true, false)); }, false, -3},
        RefusedRow{"Targa whose key still cannot be written", "tga", tga2sfm,
                   [](const TmpDir &) { return tga_bytes(first_pic(), 32, false, false); },
                   [](const TmpDir &) { return tga_bytes(second_pic(), 32, false, false); }, true, -5},
        RefusedRow{"TIFF with separate colour planes", "tif", tiff2sfm,
                   [](const TmpDir &) { return tiff_rgba(first_pic()); },
                   [](const TmpDir &) {
                       TiffOpts o;
                       o.spp = 4;
                       // Planar configuration 2 stores each colour in a plane of its own, unlike
                       // the pixel-by-pixel layout of the good picture. Size and sample count stay
                       // the same, so the layout is the only reason to refuse it.
                       o.planar = 2;
                       return tiff_bytes(second_pic(), o);
                   },
                   false, -3},
        RefusedRow{"TIFF whose strips cannot be read", "tif", tiff2sfm,
                   [](const TmpDir &) { return tiff_rgba(first_pic()); },
                   [](const TmpDir &) { return Bytes{'I', 'I', 42, 0, 0xFF, 0xFF, 0xFF, 0x7F}; }, false, -1},
        RefusedRow{"TIFF whose key still cannot be written", "tif", tiff2sfm,
                   [](const TmpDir &) { return tiff_rgba(first_pic()); },
                   [](const TmpDir &) { return tiff_rgba(second_pic()); }, true, -5},
        RefusedRow{"compressed bitmap", "bmp", bmp2sfm, [](const TmpDir &) { return bmp_bytes(first_pic()); },
                   [](const TmpDir &) {
                       Bytes b = bmp_bytes(second_pic());
                       // Byte 30 is the low byte of the compression field in a BMP header: 14
                       // bytes of file header plus 16 into the info header. Any value but 0 there
                       // says the pixels are not plain RGB.
                       b[30] = 4;
                       return b;
                   },
                   false, -3}));

} // namespace
