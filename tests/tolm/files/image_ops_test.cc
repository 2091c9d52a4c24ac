// The image worker's requests end to end through do_fio: picture import
// into stills with key, export back, compression and the failure answers.
#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

#include "tests/tolm/support/still_kit.h"
#include "tests/tolm/support/image_rig_kit.h"
#include "tests/tolm/support/tolm_kit.h"
#include "tolm/files/fio.h"
#include "tolm/requests/queue.h"
#include "tolm/still/still.h"

namespace {

struct Rig : image_rig_kit::ImageRig {
    Rig() : image_rig_kit::ImageRig(0x55) {}
};

using image_rig_kit::OK;

} // namespace

TEST(ImageOps, PngWithAlphaImportsWithKeyAndExportsBack)
{
    Rig g;
    const SfmGeometry *geo = sfm_geometry(1);
    still_kit::Pic p = still_kit::pattern(geo->width, geo->lines, 3);
    still_kit::write_png(g.at("/mnt/data/in/logo.png"), p, 6, 8);
    ASSERT_EQ(g.run(INDX_FILE_FMEM_PNG2SFM, "/mnt/data/in/logo.png",
                    "/mnt/data/st/MLOGO.FMEM_001.SFM,MYHOST:/mnt/data/st/SLOGO.FMEM_001.SFM,1,0,0"),
              OK);
    ASSERT_TRUE(g.rs.root.exists("/mnt/data/st/MLOGO.FMEM_001.SFM"));
    ASSERT_TRUE(g.rs.root.exists("/mnt/data/st/SLOGO.FMEM_001.SFM"));
    ASSERT_EQ(g.run(INDX_FILE_FMEM_SFM2PNG, "/mnt/data/st/MLOGO.FMEM_001.SFM", "/mnt/data/out/logo.png"), OK);
    still_kit::PngInfo info = still_kit::read_png(g.at("/mnt/data/out/logo.png"));
    ASSERT_EQ(info.ok, 1);
    EXPECT_EQ(info.w, static_cast<uint32_t>(geo->width));
    EXPECT_EQ(info.h, static_cast<uint32_t>(geo->lines));
    // Export then import gives back the same still.
    ASSERT_EQ(g.run(INDX_FILE_FMEM_PNG2SFM, "/mnt/data/out/logo.png", "/mnt/data/st2/MLOGO.FMEM_001.SFM,MYHOST:NULL,1,0,0"),
              OK);
    EXPECT_TRUE(g.rs.root.read("/mnt/data/st/MLOGO.FMEM_001.SFM") == g.rs.root.read("/mnt/data/st2/MLOGO.FMEM_001.SFM"));
    EXPECT_FALSE(g.rs.root.exists("/var/tmp/Mtemp.FMEM_000.SFM"));
}

TEST(ImageOps, Answers)
{
    Rig g;
    const SfmGeometry *geo = sfm_geometry(1);
    still_kit::Pic opaque = still_kit::solid(geo->width, geo->lines, 10, 200, 30, 255);
    still_kit::write_file(g.at("/mnt/data/in/plain.bmp"), still_kit::bmp_bytes(opaque, 24));
    still_kit::Bytes trunc = still_kit::bmp_bytes(opaque, 24);
    trunc.resize(trunc.size() / 3);
    still_kit::write_file(g.at("/mnt/data/in/trunc.bmp"), trunc);
    g.rs.root.write("/mnt/data/in/notastill.SFM", "not a still at all");
    // A first destination of 114 characters: the rest of the line keeps 127
    // characters, which end right before the format number.
    const std::string long_first = "/mnt/data/" + std::string(85, 'd') + "/MLONG.FMEM_006.SFM";
    const std::string long_rest = long_first + ",MYHOST:NULL,1,0,0";
    struct Row {
        const char *what;
        uint32_t index;
        const char *src, *dst;
        std::pair<int, int> want;
        const char *present; // board path that must exist after, or ""
        const char *absent;  // board path that must not exist after, or ""
    } rows[] = {
        {"no alpha, key named: key removed", INDX_FILE_FMEM_BMP2SFM, "/mnt/data/in/plain.bmp",
         "/mnt/data/a/MP.FMEM_002.SFM,MYHOST:/mnt/data/a/SP.FMEM_002.SFM,1,0,0", OK, "/mnt/data/a/MP.FMEM_002.SFM",
         "/mnt/data/a/SP.FMEM_002.SFM"},
        {"first destination NULL", INDX_FILE_FMEM_BMP2SFM, "/mnt/data/in/plain.bmp", "NULL,MYHOST:NULL,1,0,0", OK, "",
         "/var/tmp/Mtemp.FMEM_000.SFM"},
        {"compressing import leaves only the .SF2", INDX_FILE_FMEM_BMP2SFM_COMPRESS, "/mnt/data/in/plain.bmp",
         "/mnt/data/c/MC.FMEM_003.SF2,MYHOST:NULL,1,0,0", OK, "/mnt/data/c/MC.FMEM_003.SF2",
         "/mnt/data/c/MC.FMEM_003.SFM"},
        {"compressing import to a plain still name: compressed in place", INDX_FILE_FMEM_BMP2SFM_COMPRESS,
         "/mnt/data/in/plain.bmp", "/mnt/data/c/MD.FMEM_007.SFM,MYHOST:/mnt/data/c/SD.FMEM_007.SFM,1,0,0", OK,
         "/mnt/data/c/MD.FMEM_007.SFM", "/mnt/data/c/SD.FMEM_007.SFM"},
        {"truncated picture", INDX_FILE_FMEM_BMP2SFM, "/mnt/data/in/trunc.bmp", "/mnt/data/t/MT.FMEM_004.SFM,MYHOST:NULL,1,0,0",
         {FILEXFER_ERROR, TOLM_STAT_ERROR_ILLEGALFORMAT}, "", "/mnt/data/t/MT.FMEM_004.SFM"},
        {"missing picture", INDX_FILE_FMEM_TGA2SFM, "/mnt/data/in/none.tga", "/mnt/data/t/MN.FMEM_005.SFM,MYHOST:NULL,1,0,0",
         {FILEXFER_ERROR, TOLM_STAT_ERROR_SRCFILEOPEN}, "", "/mnt/data/t/MN.FMEM_005.SFM"},
        {"numbers cut off the end of a long line read as 0", INDX_FILE_FMEM_BMP2SFM, "/mnt/data/in/plain.bmp",
         long_rest.c_str(), {FILEXFER_ERROR, TOLM_STAT_ERROR_ILLEGALFORMAT}, "", long_first.c_str()},
        {"export of a non-still", INDX_FILE_FMEM_SFM2TGA, "/mnt/data/in/notastill.SFM", "/mnt/data/o/x.tga",
         {FILEXFER_ERROR, TOLM_STAT_ERROR_ILLEGALFORMAT}, "", "/mnt/data/o/x.tga"},
        {"compress a non-still", INDX_FILE_FMEM_UNCOMPRESS, "/mnt/data/in/notastill.SFM", "/mnt/data/o/x.SFM",
         {FILEXFER_ERROR, TOLM_STAT_ERROR_UNCOMPRESS}, "", "/mnt/data/o/x.SFM"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(g.run(r.index, r.src, r.dst), r.want) << r.what;
        if (r.present[0]) {
            EXPECT_TRUE(g.rs.root.exists(r.present)) << r.what;
        }
        if (r.absent[0]) {
            EXPECT_FALSE(g.rs.root.exists(r.absent)) << r.what;
        }
    }
    // The side still of the in-place compression went with its folder.
    EXPECT_FALSE(g.rs.root.exists("/var/tmp/import." + std::to_string(getpid())));
    // The compressed still decompresses back to the plain import of the same
    // picture under the same name, byte for byte.
    ASSERT_EQ(g.run(INDX_FILE_FMEM_UNCOMPRESS, "/mnt/data/c/MC.FMEM_003.SF2", "/mnt/data/c2/MC.FMEM_003.SFM"), OK);
    ASSERT_EQ(g.run(INDX_FILE_FMEM_BMP2SFM, "/mnt/data/in/plain.bmp", "/mnt/data/c3/MC.FMEM_003.SFM,MYHOST:NULL,1,0,0"),
              OK);
    EXPECT_TRUE(g.rs.root.read("/mnt/data/c2/MC.FMEM_003.SFM") == g.rs.root.read("/mnt/data/c3/MC.FMEM_003.SFM"));
}

TEST(ImageOps, FindImagesMarksAlpha)
{
    Rig g;
    still_kit::Pic p = still_kit::pattern(8, 4, 1);
    still_kit::write_file(g.at("/mnt/data/in/a.tga"), still_kit::tga_bytes(p, 32, false, false));
    still_kit::write_file(g.at("/mnt/data/in/b.tga"), still_kit::tga_bytes(p, 24, false, false));
    g.rs.root.write("/mnt/data/in/empty.tga", "");
    TlmQueueRecord r = tolm_kit::make_record(INDX_FILE_FINDIMAGE, 0x77, "/mnt/data/in");
    snprintf(r.host2, sizeof r.host2, "%s", "*.tga");
    do_fio(&r);
    tlmmain_remove_childsendqueue(0);
    std::string out = g.rs.root.read("/var/tmp/00000077.status");
    EXPECT_NE(out.find("/mnt/data/in/a.tga,"), std::string::npos);
    EXPECT_NE(out.find(",a\n"), std::string::npos);
    EXPECT_EQ(out.find("empty.tga"), std::string::npos);
    size_t lines = 0;
    for (char c : out)
        lines += c == '\n';
    EXPECT_EQ(lines, 2u);
}

// Vector files from bitmaps: a bitmap that needs no resizing is used as it
// stands and stays; one that does goes through a resized copy; a refused
// bitmap answers with the resize status and leaves no vector file; no
// temporary file is left behind either way.
TEST(ImageOps, VectorFiles)
{
    Rig g;
    still_kit::write_file(g.at("/mnt/data/in/fit.bmp"), still_kit::bmp_bytes(still_kit::pattern(256, 128, 4)));
    still_kit::write_file(g.at("/mnt/data/in/odd.bmp"), still_kit::bmp_bytes(still_kit::pattern(100, 60, 5)));
    still_kit::write_file(g.at("/mnt/data/in/grey.bmp"),
                          still_kit::bmp_bytes(still_kit::solid(10, 10, 1, 2, 3, 4), 8));
    struct Row {
        const char *src, *dst;
        std::pair<int, int> want;
    } rows[] = {
        {"/mnt/data/in/fit.bmp", "/mnt/data/v1/MFIT.WIPE_001.VSC", OK},
        {"/mnt/data/in/odd.bmp", "/mnt/data/v2/MODD.WIPE_002.VSC", OK},
        {"/mnt/data/in/grey.bmp", "/mnt/data/v3/MGREY.WIPE_003.VSC", {FILEXFER_ERROR, TOLM_STAT_ERROR_RESIZEBMP}},
        {"/mnt/data/in/none.bmp", "/mnt/data/v4/MNONE.WIPE_004.VSC", {FILEXFER_ERROR, TOLM_STAT_ERROR_RESIZEBMP}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.src);
        std::string before = g.rs.root.exists(r.src) ? g.rs.root.read(r.src) : "";
        EXPECT_EQ(g.run(INDX_FILE_MAKEVECTOR, r.src, r.dst), r.want);
        EXPECT_EQ(g.rs.root.exists(r.dst), r.want == OK);
        if (!before.empty()) {
            ASSERT_TRUE(g.rs.root.exists(r.src));
            EXPECT_TRUE(g.rs.root.read(r.src) == before);
        }
        // Temporary files are named from the text between the last two
        // dots of the destination and the process id.
        std::string dst = r.dst;
        size_t d1 = dst.rfind('.'), d2 = dst.rfind('.', d1 - 1);
        std::string stem = "/var/tmp/" + dst.substr(d2 + 1, d1 - d2 - 1) + std::to_string(getpid());
        EXPECT_FALSE(g.rs.root.exists(stem + ".vector"));
        EXPECT_FALSE(g.rs.root.exists(stem + ".resize"));
    }
}
