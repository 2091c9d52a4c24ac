// Pictures as other programs write them, imported through request files on
// the real daemon: what the requester sees (the status of each line and the
// text the image worker prints) and the stills left on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/support/support.h"
#include "tests/tolm/support/daemon_kit.h"
#include "tests/tolm/support/still_kit.h"
#include "tests/tolm/support/tolm_kit.h"

namespace {

using namespace testsupport;
using still_kit::Bytes;
using tolm_kit::index_command;
using tolm_kit::Reply;

// The string is built from the iterator range, so zero bytes inside the picture stay in it;
// building it from a char pointer would stop at the first zero.
std::string text_of(const Bytes &b)
{
    return std::string(b.begin(), b.end());
}

// The picture is taken by value, so the caller's bytes stay whole. n must not exceed the size: the
// subtraction is unsigned and would wrap round to a huge length.
Bytes cut(Bytes b, size_t n)
{
    b.resize(b.size() - n);
    return b;
}

// The PNG writer works on a path, so the picture takes a detour through a temporary folder and
// comes back as bytes. Colour type 2 is RGB, and 6 is RGB with alpha, the form that can feed a
// key.
Bytes png_of(const still_kit::Pic &p, int colour_type)
{
    still_kit::TmpDir d;
    still_kit::write_png(d.at("p.png"), p, colour_type, 8);
    return still_kit::read_file(d.at("p.png"));
}

class PictureRequests : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.mkdirs("/mnt/data/in");
        ASSERT_TRUE(daemon.start(root));
        // The client connection is opened once the daemon runs and serves the whole test; TearDown
        // closes it before it stops the daemon.
        fd = daemon.client();
        ASSERT_GE(fd, 0);
    }
    void TearDown() override
    {
        close(fd);
        EXPECT_TRUE(daemon.stop());
    }
    // Sends one request file of import lines for `index` (the lines get the
    // ids first, first + 1, ..., written in hexadecimal as request lines
    // carry them) and waits for the answer of every line.
    void import(uint32_t index, uint32_t id, uint32_t first, const std::vector<std::string> &lines,
                const std::vector<int> &statuses)
    {
        // The request text and the expected replies grow in step, so statuses needs an entry for
        // each line; a shorter vector would be read past its end.
        std::string req;
        std::vector<Reply> want;
        for (size_t i = 0; i < lines.size(); i++) {
            char line_id[16];
            // The id goes into the file in hexadecimal but into the expected reply as a number:
            // with first 10 the line starts with "A", and the reply must carry 10.
            snprintf(line_id, sizeof line_id, "%X", (unsigned)(first + i));
            req += std::string(line_id) + "," + lines[i] + "\n";
            want.push_back({index, (uint32_t)(first + i), 0, statuses[i]});
        }
        char name[64];
        // The file is named after the request id, padded to eight digits: id 0x200 gives
        // /var/tmp/00000200.req. It has to be on disk before the command with the same id is sent.
        snprintf(name, sizeof name, "/var/tmp/%08X.req", id);
        root.write(name, req);
        // A fatal assertion here leaves only this helper, not the test that called it, so the
        // checks after the call still run.
        ASSERT_TRUE(send_all(fd, index_command(index, id, 1)));
        std::vector<Reply> got = daemon.await(fd, want);
        // Replies are looked up by value, in whatever order they came. A miss prints the worker's
        // whole output, which tells why the line got another status.
        for (const Reply &w : want)
            EXPECT_NE(std::find(got.begin(), got.end(), w), got.end())
                << "line " << w.id << " status " << w.status << "\n"
                << root.read("/var/tmp/tolm.out");
    }
    // The image worker's printed text holds `text` (it flushes after each import).
    bool printed(const std::string &text)
    {
        // The text is searched for in everything printed since the start, so an earlier import can
        // satisfy the wait too. Texts that name their own picture avoid that.
        return wait_until([&] { return root.read("/var/tmp/tolm.out").find(text) != std::string::npos; }, kWaitMs);
    }
    // Members are destroyed in reverse order, so the folder tree outlives the daemon object that
    // works in it.
    TempRoot root;
    daemon_kit::TolmDaemon daemon;
    // If SetUp fails before a client is connected, TearDown still runs, and close(-1) merely
    // returns an error.
    int fd = -1;
};

// The host prefix goes before "NULL" as well, so a line without a key reads
// "...,MYHOST:NULL,2,0,0" for format 2.
std::string line(const std::string &src, const std::string &video, const std::string &key, int fmt)
{
    return "MYHOST:" + src + ",MYHOST:" + video + ",MYHOST:" + key + "," + std::to_string(fmt) + ",0,0";
}

TEST_F(PictureRequests, PicturesImportAsWrittenOrAreRefusedWithTheirReason)
{
    const still_kit::Pic p = still_kit::pattern(720, 487, 5);
    struct Row {
        const char *what;
        uint32_t index;
        const char *src;
        Bytes picture;
        int fmt;
        int status;
        // This must name the source of a row that is itself imported with status 0, because the
        // two stills are compared.
        const char *same_as;  // a still the import must equal, or ""
    };
    still_kit::TiffOpts planes;
    planes.planar = 2;
    still_kit::TiffOpts row_strips;
    row_strips.strips = 1080;
    still_kit::TiffOpts one_strip;
    const still_kit::Pic full = still_kit::pattern(1920, 1080, 6);
    Bytes rle_bmp = still_kit::bmp_bytes(p);
    // Byte 30 is the low byte of the compression field, 16 bytes into the information header that
    // follows the 14-byte file header. The pixels keep their full length, so only this field can
    // cause the refusal.
    rle_bmp[30] = 4;
    Bytes one_strip_cut = still_kit::tiff_bytes(p, one_strip);
    {
        // The strip's end lies beyond the file.
        size_t e = still_kit::le32(one_strip_cut, 4) + 2 + 12 * 5;
        // The directory entry at e holds the strip's start, its value 8 bytes in. Moving the start
        // to 100 bytes before the end leaves far too little for 720 x 487 pixels, while the
        // directory itself stays readable.
        uint32_t late = (uint32_t)one_strip_cut.size() - 100;
        for (int i = 0; i < 4; i++)
            one_strip_cut[e + 8 + (size_t)i] = (uint8_t)(late >> (8 * i));
    }
    Bytes claim = png_of(still_kit::solid(16, 16, 1, 2, 3, 255), 2);
    // 33 bytes are the 8-byte signature and the 25-byte header chunk, so the file begins as a
    // valid PNG.
    claim.resize(33);
    // The length field is big-endian 0x3FFFFFFF, one byte less than 1 GiB, but only 16 bytes of
    // chunk data follow.
    const char chunk[] = "\x3F\xFF\xFF\xFFtEXtComment\0aaaaaaaa";
    // Copying 24 bytes leaves out the literal's closing zero: 4 for the length, 4 for the type and
    // 16 of data, which makes 33 + 24 = 57.
    claim.insert(claim.end(), chunk, chunk + 24);
    ASSERT_EQ(claim.size(), 57u);
    const Row rows[] = {
        {"bitmap, 40-byte header", INDX_FILE_FMEM_BMP2SFM, "/mnt/data/in/v3.bmp", still_kit::bmp_bytes(p), 1, 0, ""},
        {"bitmap, 108-byte header", INDX_FILE_FMEM_BMP2SFM, "/mnt/data/in/v4.bmp", still_kit::bmp_bytes(p, 24, false, 108),
         1, 0, "/mnt/data/in/v3.bmp"},
        {"bitmap, 124-byte header", INDX_FILE_FMEM_BMP2SFM, "/mnt/data/in/v5.bmp", still_kit::bmp_bytes(p, 24, false, 124),
         1, 0, "/mnt/data/in/v3.bmp"},
        {"run-length bitmap", INDX_FILE_FMEM_BMP2SFM, "/mnt/data/in/rle.bmp", rle_bmp, 1, TOLM_STAT_ERROR_ILLEGALFORMAT, ""},
        {"bitmap cut short", INDX_FILE_FMEM_BMP2SFM, "/mnt/data/in/cut.bmp", cut(still_kit::bmp_bytes(p), 5000), 1,
         TOLM_STAT_ERROR_ILLEGALFORMAT, ""},
        {"Targa cut short", INDX_FILE_FMEM_TGA2SFM, "/mnt/data/in/cut.tga",
         cut(still_kit::tga_bytes(p, 32, false, false), 5000), 1, TOLM_STAT_ERROR_ILLEGALFORMAT, ""},
        {"run-length Targa cut short", INDX_FILE_FMEM_TGA2SFM, "/mnt/data/in/cutrle.tga",
         cut(still_kit::tga_bytes(p, 24, true, false), 5000), 1, TOLM_STAT_ERROR_ILLEGALFORMAT, ""},
        {"TIFF with separate colour planes", INDX_FILE_FMEM_TIF2SFM, "/mnt/data/in/planes.tif",
         still_kit::tiff_bytes(p, planes), 1, TOLM_STAT_ERROR_ILLEGALFORMAT, ""},
        {"TIFF whose strip is cut off", INDX_FILE_FMEM_TIF2SFM, "/mnt/data/in/cut.tif", one_strip_cut, 1,
         TOLM_STAT_ERROR_SRCFILEOPEN, ""},
        {"full-frame TIFF in one strip", INDX_FILE_FMEM_TIF2SFM, "/mnt/data/in/one.tif", still_kit::tiff_bytes(full, one_strip),
         3, 0, ""},
        {"full-frame TIFF, one row per strip", INDX_FILE_FMEM_TIF2SFM, "/mnt/data/in/rows.tif",
         still_kit::tiff_bytes(full, row_strips), 3, 0, "/mnt/data/in/one.tif"},
        {"full-frame PNG", INDX_FILE_FMEM_PNG2SFM, "/mnt/data/in/frame.png",
         png_of(still_kit::solid(1920, 1080, 1, 2, 3, 255), 2), 3, 0, ""},
        {"3840 x 2160 PNG: its top-left part", INDX_FILE_FMEM_PNG2SFM, "/mnt/data/in/uhd.png",
         png_of(still_kit::solid(3840, 2160, 1, 2, 3, 255), 2), 3, 0, "/mnt/data/in/frame.png"},
        {"PNG wider than the widest row", INDX_FILE_FMEM_PNG2SFM, "/mnt/data/in/wide.png",
         still_kit::png_claiming_size(png_of(still_kit::solid(1000000, 1, 1, 2, 3, 255), 2), 1000001, 1), 3,
         TOLM_STAT_ERROR_ILLEGALFORMAT, ""},
        {"57-byte PNG claiming a chunk of 1 GiB", INDX_FILE_FMEM_PNG2SFM, "/mnt/data/in/claim.png", claim, 1,
         TOLM_STAT_ERROR_ILLEGALFORMAT, ""},
    };
    // The still each row makes: named after its picture.
    auto still_of = [](const std::string &src) {
        // "/mnt/data/in/v3.bmp" becomes "v3.bmp", "v3", "V3" and then
        // "/mnt/data/st/MV3.FMEM_001.SFM". The extension is lost, so the three pictures called cut
        // share one still name; that works because all three are refused.
        std::string base = src.substr(src.rfind('/') + 1);
        base = base.substr(0, base.find('.'));
        for (char &c : base)
            c = (char)toupper((unsigned char)c);
        return "/mnt/data/st/M" + base + ".FMEM_001.SFM";
    };
    uint32_t id = 0x100, n = 1;
    for (const Row &r : rows) {
        root.write(r.src, text_of(r.picture));
        import(r.index, id++, n++, {line(r.src, still_of(r.src), "NULL", r.fmt)}, {r.status});
    }
    // Checking starts after the last import, so a row may be compared with a still made by a row
    // before or after it.
    for (const Row &r : rows) {
        const std::string still = still_of(r.src);
        if (r.status == 0) {
            EXPECT_TRUE(root.exists(still)) << r.what;
            // The same picture: the same samples (the 64-byte headers name
            // their own stills).
            if (r.same_as[0]) {
                const std::string a = root.read(still), b = root.read(still_of(r.same_as));
                // The size test comes first because substr throws when the string is shorter than
                // 64; it also keeps two stills without samples from counting as equal.
                EXPECT_TRUE(a.size() > 64 && a.substr(64) == b.substr(64)) << r.what;
            }
            continue;
        }
        EXPECT_FALSE(root.exists(still)) << r.what;
        // A refusal is either an illegal format or a source that cannot be opened; a row with a
        // third status would need its own text here.
        const std::string text =
            std::string(r.status == TOLM_STAT_ERROR_ILLEGALFORMAT ? "ERROR : Illegal format " : "ERROR : Cannot open ") +
            r.src + "\n";
        EXPECT_TRUE(printed(text)) << r.what << ": " << text;
    }
    // The small file with its claimed chunk cost the image worker little:
    // no worker grew anywhere near the gigabyte the chunk claims.
    for (pid_t w : daemon_kit::children_of(daemon.pid()))
        EXPECT_LT(daemon_kit::peak_memory_kb(w), 400L * 1024) << "worker " << w;
}

TEST_F(PictureRequests, RefusedPictureKeepsTheStillsItWasToReplace)
{
    const std::string v = "/mnt/data/st/MLOGO.FMEM_002.SFM", k = "/mnt/data/st/SLOGO.FMEM_002.SFM";
    const std::string c = "/mnt/data/st/MLOGO.FMEM_003.SF2";
    // Colour type 6 brings alpha along, so this import makes both the video and the key still.
    root.write("/mnt/data/in/logo.png", text_of(png_of(still_kit::pattern(300, 100, 8), 6)));
    import(INDX_FILE_FMEM_PNG2SFM, 0x200, 1, {line("/mnt/data/in/logo.png", v, k, 2)}, {0});
    import(INDX_FILE_FMEM_PNG2SFM_COMPRESS, 0x201, 2, {line("/mnt/data/in/logo.png", c, "NULL", 2)}, {0});
    ASSERT_TRUE(printed("SD 576i image -> Video/Key\n"));
    // The contents are taken before the refused imports, and the checks for emptiness keep the
    // later comparisons from holding between empty strings.
    const std::string video = root.read(v), key = root.read(k), packed = root.read(c);
    ASSERT_FALSE(video.empty());
    ASSERT_FALSE(key.empty());
    ASSERT_FALSE(packed.empty());

    // A corrupt picture, a picture whose compressed pixels fail their own
    // checksum and a compressed bitmap, each to the same names: refused,
    // and the stills stay.
    Bytes corrupt = png_of(still_kit::pattern(300, 100, 9), 6);
    // Half the file keeps a valid beginning, so the fault shows only once reading is under way.
    // The pattern differs from the first logo's, so a still made from it would not pass for the
    // old one.
    corrupt.resize(corrupt.size() / 2);
    root.write("/mnt/data/in/corrupt.png", text_of(corrupt));
    root.write("/mnt/data/in/adler.png",
               text_of(still_kit::png_with_bad_zlib_checksum(png_of(still_kit::pattern(300, 100, 10), 6))));
    Bytes rle = still_kit::bmp_bytes(still_kit::pattern(720, 576, 3));
    rle[30] = 4;
    root.write("/mnt/data/in/rle.bmp", text_of(rle));
    import(INDX_FILE_FMEM_PNG2SFM, 0x202, 3,
           {line("/mnt/data/in/corrupt.png", v, k, 2), line("/mnt/data/in/adler.png", v, k, 2)},
           {TOLM_STAT_ERROR_ILLEGALFORMAT, TOLM_STAT_ERROR_ILLEGALFORMAT});
    import(INDX_FILE_FMEM_BMP2SFM, 0x203, 5, {line("/mnt/data/in/rle.bmp", v, k, 2)}, {TOLM_STAT_ERROR_ILLEGALFORMAT});
    import(INDX_FILE_FMEM_PNG2SFM_COMPRESS, 0x204, 6, {line("/mnt/data/in/corrupt.png", c, "NULL", 2)},
           {TOLM_STAT_ERROR_ILLEGALFORMAT});
    EXPECT_TRUE(printed("ERROR : Illegal format /mnt/data/in/corrupt.png\n"));
    EXPECT_TRUE(printed("ERROR : Illegal format /mnt/data/in/adler.png\n"));
    EXPECT_TRUE(printed("ERROR : Illegal format /mnt/data/in/rle.bmp\n"));
    EXPECT_TRUE(root.read(v) == video);
    EXPECT_TRUE(root.read(k) == key);
    EXPECT_TRUE(root.read(c) == packed);
    // Nothing else is left in the stills' folder: no side file, and no
    // uncompressed still of the compressing form.
    std::vector<std::string> left;
    for (const auto &e : std::filesystem::directory_iterator(root.at("/mnt/data/st")))
        left.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared
    // with the list.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"MLOGO.FMEM_002.SFM", "MLOGO.FMEM_003.SF2", "SLOGO.FMEM_002.SFM"}));
}

} // namespace
