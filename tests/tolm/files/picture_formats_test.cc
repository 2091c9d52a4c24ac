// Pictures in each of PNG, BMP, TGA and TIFF through the image worker's
// requests: a picture (with alpha where the format carries it) imports into a
// video still and a key still, each still exports back, and the exported
// picture imports into the same still again. Every exported picture is then
// opened by ImageMagick, an independent reader, which must see the size,
// depth and channels the exporters promise and the picture's own colours.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/tolm/support/still_kit.h"
#include "tests/tolm/support/image_rig_kit.h"
#include "tests/tolm/support/tolm_kit.h"
#include "tolm/files/fio.h"
#include "tolm/requests/queue.h"
#include "tolm/still/still.h"

extern char **environ;

namespace {

const char *const kIdentify = "/usr/bin/identify";
const char *const kConvert = "/usr/bin/convert";

struct Rig : image_rig_kit::ImageRig {
    Rig() : image_rig_kit::ImageRig(0x66) {}
};

using image_rig_kit::OK;

// Colours that come back exactly through both the integer and the
// floating-point colour rules, in SD and HD stills.
const uint8_t kPalette[][3] = {{0, 0, 0},      {255, 255, 255}, {255, 0, 0},   {0, 255, 0},  {0, 0, 255},
                               {255, 255, 0},  {0, 255, 255},   {255, 0, 255}, {128, 128, 128},
                               {200, 100, 50}, {16, 32, 64},    {90, 180, 30}, {240, 200, 10},
                               {10, 60, 200}};

// Palette colours equal within each pixel pair (chroma is shared by a pair),
// alpha running through every level.
still_kit::Pic palette_pic(int w, int h)
{
    still_kit::Pic p = still_kit::solid(w, h, 0, 0, 0, 0);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const uint8_t *c = kPalette[(size_t)((x / 2 + y * 5) % 14)];
            uint8_t *d = p.px(x, y);
            memcpy(d, c, 3);
            d[3] = (uint8_t)((x + 3 * y) % 256);
        }
    return p;
}

struct Format {
    const char *ext;
    uint32_t import_index;
    uint32_t export_index;
    bool alpha;              // the picture brings alpha into a key still
    const char *magick;      // ImageMagick's name of the exported format
    const char *header;      // format-specific header fields to report, or ""
    const char *header_want; // what they must read
    void (*write)(const std::string &path, const still_kit::Pic &p);
};

const Format kFormats[] = {
    {"png", INDX_FILE_FMEM_PNG2SFM, INDX_FILE_FMEM_SFM2PNG, true, "PNG",
     // colour type 2 (RGB), 8 bits
     " %[png:IHDR.color-type-orig] %[png:IHDR.bit-depth-orig]", " 2 8",
     [](const std::string &path, const still_kit::Pic &p) { still_kit::write_png(path, p, 6, 8); }},
    // A bitmap is 24-bit: video only.
    // ImageMagick names a bitmap with the 40-byte information header "BMP3".
    {"bmp", INDX_FILE_FMEM_BMP2SFM, INDX_FILE_FMEM_SFM2BMP, false, "BMP3", "", "",
     [](const std::string &path, const still_kit::Pic &p) { still_kit::write_file(path, still_kit::bmp_bytes(p, 24)); }},
    {"tga", INDX_FILE_FMEM_TGA2SFM, INDX_FILE_FMEM_SFM2TGA, true, "TGA", "", "",
     [](const std::string &path, const still_kit::Pic &p) {
         still_kit::write_file(path, still_kit::tga_bytes(p, 32, false, false));
     }},
    {"tif", INDX_FILE_FMEM_TIF2SFM, INDX_FILE_FMEM_SFM2TIF, true, "TIFF", " %[tiff:photometric]", " RGB",
     [](const std::string &path, const still_kit::Pic &p) {
         still_kit::TiffOpts o;
         o.spp = 4;
         still_kit::write_file(path, still_kit::tiff_bytes(p, o));
     }},
};

struct Case {
    int format;  // row of kFormats
    int fmt;     // still format 1-6
};

std::string case_name(const ::testing::TestParamInfo<Case> &info)
{
    return std::string(kFormats[info.param.format].ext) + "_format" + std::to_string(info.param.fmt);
}

// Runs argv[0] with stdout into out_path and stderr into err_path; the exit
// status, or -1 when it could not be started or did not exit normally.
int run_tool(const std::vector<std::string> &args, const std::string &out_path, const std::string &err_path)
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&fa, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid;
    int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0)
        return -1;
    int st = 0;
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// What ImageMagick reports of a picture file.
struct Seen {
    int rc = -1;
    std::string line;  // "<format> <width> <height> <depth> <channels>" and header fields
    std::string err;
};

Seen identify(Rig &g, const std::string &board_path, const std::string &header)
{
    Seen s;
    const std::string out = g.at("/var/tmp/identify.out"), err = g.at("/var/tmp/identify.err");
    s.rc = run_tool({kIdentify, "-format", "%m %w %h %z %[channels]" + header + "\\n", g.at(board_path)}, out, err);
    s.line = g.rs.root.read("/var/tmp/identify.out");
    while (!s.line.empty() && (s.line.back() == '\n' || s.line.back() == '\r'))
        s.line.pop_back();
    s.err = g.rs.root.read("/var/tmp/identify.err");
    return s;
}

// The picture's pixels as ImageMagick decodes them, 8-bit RGB, top row first.
still_kit::Bytes decode_rgb(Rig &g, const std::string &board_path)
{
    const std::string raw = g.at("/var/tmp/decoded.rgb");
    int rc = run_tool({kConvert, g.at(board_path), "-depth", "8", "rgb:" + raw}, g.at("/var/tmp/convert.out"),
                      g.at("/var/tmp/convert.err"));
    if (rc != 0)
        return {};
    return still_kit::read_file(raw);
}

class PictureFormats : public ::testing::TestWithParam<Case> {};

// Import (video + key), export, re-import: the same stills come back.
TEST_P(PictureFormats, ImportExportImportGivesTheSameStills)
{
    const Format &F = kFormats[GetParam().format];
    const int fmt = GetParam().fmt;
    const SfmGeometry *geo = sfm_geometry(fmt);
    Rig g;
    const std::string ext = F.ext;
    const std::string tail = "," + std::to_string(fmt) + ",0,0";
    F.write(g.at("/mnt/data/in/pic." + ext), palette_pic(geo->width, geo->lines));

    ASSERT_EQ(g.run(F.import_index, "/mnt/data/in/pic." + ext,
                    "/mnt/data/st/MPIC.FMEM_001.SFM,MYHOST:/mnt/data/st/SPIC.FMEM_001.SFM" + tail),
              OK);
    ASSERT_TRUE(g.rs.root.exists("/mnt/data/st/MPIC.FMEM_001.SFM"));
    ASSERT_EQ(g.rs.root.exists("/mnt/data/st/SPIC.FMEM_001.SFM"), F.alpha) << "key still made only from alpha";

    // Video still: export, import the export, compare.
    ASSERT_EQ(g.run(F.export_index, "/mnt/data/st/MPIC.FMEM_001.SFM", "/mnt/data/out/pic." + ext), OK);
    ASSERT_EQ(g.run(F.import_index, "/mnt/data/out/pic." + ext, "/mnt/data/st2/MPIC.FMEM_001.SFM,MYHOST:NULL" + tail),
              OK);
    std::string v1 = g.rs.root.read("/mnt/data/st/MPIC.FMEM_001.SFM");
    std::string v2 = g.rs.root.read("/mnt/data/st2/MPIC.FMEM_001.SFM");
    EXPECT_EQ(v1.size(), static_cast<size_t>(geo->body_length) + 48);
    EXPECT_TRUE(v1 == v2) << ext << " video still differs after export and import";

    if (!F.alpha)
        return;
    // Key still: it exports as a grey picture that imports as the same still.
    ASSERT_EQ(g.run(F.export_index, "/mnt/data/st/SPIC.FMEM_001.SFM", "/mnt/data/out/key." + ext), OK);
    ASSERT_EQ(g.run(F.import_index, "/mnt/data/out/key." + ext, "/mnt/data/st2/SPIC.FMEM_001.SFM,MYHOST:NULL" + tail),
              OK);
    std::string k1 = g.rs.root.read("/mnt/data/st/SPIC.FMEM_001.SFM");
    std::string k2 = g.rs.root.read("/mnt/data/st2/SPIC.FMEM_001.SFM");
    EXPECT_EQ(k1.size(), v1.size());
    EXPECT_TRUE(k1 == k2) << ext << " key still differs after export and import";
    EXPECT_FALSE(k1 == v1);
}

// Exported pictures open in ImageMagick with the still's size, 8 bits per
// channel, three colour channels and no alpha, and with the picture's own
// colours; the key exports as grey levels equal to the alpha it came from.
TEST_P(PictureFormats, ExportsOpenInImageMagick)
{
    if (access(kIdentify, X_OK) != 0 || access(kConvert, X_OK) != 0)
        GTEST_SKIP() << "ImageMagick is not installed (" << kIdentify << ", " << kConvert
                     << "): install Debian's imagemagick package to check exported pictures with an outside reader";
    const Format &F = kFormats[GetParam().format];
    const int fmt = GetParam().fmt;
    const SfmGeometry *geo = sfm_geometry(fmt);
    Rig g;
    const std::string ext = F.ext;
    still_kit::Pic pic = palette_pic(geo->width, geo->lines);
    F.write(g.at("/mnt/data/in/pic." + ext), pic);
    ASSERT_EQ(g.run(F.import_index, "/mnt/data/in/pic." + ext,
                    "/mnt/data/st/MPIC.FMEM_001.SFM,MYHOST:/mnt/data/st/SPIC.FMEM_001.SFM," + std::to_string(fmt) +
                        ",0,0"),
              OK);
    ASSERT_EQ(g.run(F.export_index, "/mnt/data/st/MPIC.FMEM_001.SFM", "/mnt/data/out/pic." + ext), OK);

    const std::string want = std::string(F.magick) + " " + std::to_string(geo->width) + " " +
                             std::to_string(geo->lines) + " 8 srgb" + F.header_want;
    Seen s = identify(g, "/mnt/data/out/pic." + ext, F.header);
    ASSERT_EQ(s.rc, 0) << s.err;
    EXPECT_EQ(s.line, want) << s.err;

    const size_t n = static_cast<size_t>(geo->width) * static_cast<size_t>(geo->lines);
    still_kit::Bytes rgb = decode_rgb(g, "/mnt/data/out/pic." + ext);
    ASSERT_EQ(rgb.size(), n * 3) << g.rs.root.read("/var/tmp/convert.err");
    size_t wrong = 0;
    for (size_t i = 0; i < n; i++)
        wrong += memcmp(&rgb[3 * i], &pic.rgba[4 * i], 3) != 0;
    EXPECT_EQ(wrong, 0u) << ext << ": pixels whose decoded colour is not the picture's";

    if (!F.alpha)
        return;
    ASSERT_EQ(g.run(F.export_index, "/mnt/data/st/SPIC.FMEM_001.SFM", "/mnt/data/out/key." + ext), OK);
    s = identify(g, "/mnt/data/out/key." + ext, F.header);
    ASSERT_EQ(s.rc, 0) << s.err;
    // The key exports as an RGB picture like the video; its levels are grey.
    EXPECT_EQ(s.line, want) << s.err;
    rgb = decode_rgb(g, "/mnt/data/out/key." + ext);
    ASSERT_EQ(rgb.size(), n * 3) << g.rs.root.read("/var/tmp/convert.err");
    wrong = 0;
    for (size_t i = 0; i < n; i++) {
        const uint8_t a = pic.rgba[4 * i + 3];
        wrong += !(rgb[3 * i] == a && rgb[3 * i + 1] == a && rgb[3 * i + 2] == a);
    }
    EXPECT_EQ(wrong, 0u) << ext << ": key pixels whose grey level is not the picture's alpha";
}

// Each picture format into an SD and an HD still (all six still formats met).
INSTANTIATE_TEST_SUITE_P(Rows, PictureFormats,
                         ::testing::Values(Case{0, 1}, Case{0, 6}, Case{1, 2}, Case{1, 3}, Case{2, 1}, Case{2, 4},
                                           Case{3, 2}, Case{3, 5}),
                         case_name);

} // namespace
