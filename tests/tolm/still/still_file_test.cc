// The still file: sizes and layout, packing, header rules, checks, reader.
#include "tests/tolm/support/still_kit.h"
#include "tolm/still/still.h"
#include "common/framing.h"
#include "tolm/still/still_file.h"
#include "tolm/still/still_io.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace still_kit;

namespace {

// Writes a blank still of a format through the sample-array writer.
std::string write_blank(const TmpDir &d, int fmt, const std::string &name = "MBLANK.FMEM_001.SFM")
{
    const SfmGeometry *g = sfm_geometry(fmt);
    SfmHeader h;
    EXPECT_EQ(set_fmhead(d.at(name).c_str(), &h, g->body_length, g->plane_size, fmt), 1);
    SfmFrame fr;
    // No sample is set after the allocation, so sfm_frame_alloc itself must deliver a blank frame:
    // luma 64 and chroma 512.
    EXPECT_EQ(sfm_frame_alloc(&fr), 0);
    FILE *f = fopen(d.at(name).c_str(), "w+b");
    EXPECT_EQ(sfm_write_frame(f, &h, g, &fr), 0);
    fclose(f);
    return d.at(name);
}

// The expected sizes hang together: the file is a 64-byte header and two planes, and the body
// counts from byte 48, so it is the file less 48. For format 1 that is 2 x 471360 + 64 = 942784
// and 942784 - 48 = 942736.
struct SizeRow {
    int fmt;
    size_t file_size;
    uint32_t plane;
    uint32_t body;
    int result_class;
    int variant;
};

class StillFileSize : public ::testing::TestWithParam<SizeRow> {};

TEST_P(StillFileSize, BlankStillHasExactSizeAndHeader)
{
    const SizeRow &r = GetParam();
    TmpDir d;
    std::string p = write_blank(d, r.fmt);
    Bytes b = read_file(p);
    ASSERT_EQ(b.size(), r.file_size);
    EXPECT_EQ(be32(b, 40), r.body);
    EXPECT_EQ(be32(b, 52), r.plane);
    EXPECT_EQ(be32(b, 56), r.plane);
    EXPECT_EQ(b[49], r.variant);
    EXPECT_EQ(sfm_geometry(r.fmt)->result_class, r.result_class);
    // The stored checksum is the XOR of the big-endian words from 48 on.
    uint32_t sum = 0;
    // The sum also takes in the last 16 header bytes, 48 to 63, and not just the planes. All these
    // file sizes are multiples of 4, so be32 never reads past the end.
    for (size_t i = 48; i < b.size(); i += 4)
        sum ^= be32(b, i);
    EXPECT_EQ(be32(b, 36), sum);
    // And the full reader takes it.
    FILE *f = fopen(p.c_str(), "rb");
    SfmHeader h;
    StillBuf body;
    uint32_t n = 0;
    EXPECT_EQ(readSFM(f, &h, &body, &n), 1);
    // The reader hands back the planes alone, so n is 16 less than the body length in the header.
    EXPECT_EQ(n, 2 * r.plane);
    fclose(f);
}

// Formats 5 and 6 have the sizes and result class of format 3. Only the variant in byte 49 tells
// them apart, so size alone cannot identify them.
INSTANTIATE_TEST_SUITE_P(Rows, StillFileSize,
                         ::testing::Values(SizeRow{1, 942784, 471360, 942736, 1, 0},
                                           SizeRow{2, 1111744, 555840, 1111696, 2, 0},
                                           SizeRow{3, 5188864, 2594400, 5188816, 3, 0},
                                           SizeRow{4, 2307264, 1153600, 2307216, 4, 0},
                                           SizeRow{5, 5188864, 2594400, 5188816, 3, 3},
                                           SizeRow{6, 5188864, 2594400, 5188816, 3, 4}));

TEST(StillFile, SdLinesStartWithSixtyZerosAndFieldGapIsZero)
{
    for (int fmt : {1, 2}) {
        TmpDir d;
        Bytes b = read_file(write_blank(d, fmt));
        // The fields of format 1 are unequal, 244 and 243 lines, which makes the start of field 2
        // depend on the format.
        const int f1 = fmt == 1 ? 244 : 288, f2 = fmt == 1 ? 243 : 288;
        const size_t plane = fmt == 1 ? 471360 : 555840;
        for (int plane_i = 0; plane_i < 2; plane_i++) {
            size_t base = 64 + plane * plane_i;
            for (int l = 0; l < f1 + f2; l++) {
                size_t off = base + (l < f1 ? (size_t)l * 960 : (size_t)f1 * 960 + 2880 + (size_t)(l - f1) * 960);
                for (int k = 0; k < 60; k++)
                    ASSERT_EQ(b[off + k], 0) << "line " << l;
                // A blank sample packs to a first byte of 0x10 or 0x80, so a non-zero byte here
                // shows that the samples begin right after the 60 zeros.
                ASSERT_NE(b[off + 60], 0);
            }
            for (size_t k = 0; k < 2880; k++)
                ASSERT_EQ(b[base + (size_t)f1 * 960 + k], 0);
        }
    }
}

TEST(StillFile, BlankFramePacksToRepeatingBytes)
{
    TmpDir d;
    Bytes b = read_file(write_blank(d, 3));
    // Four 10-bit samples are joined into 40 bits, highest bit first. 64 is 0001000000, and four
    // of them in a row cut into bytes give 10 04 01 00 40.
    const uint8_t luma[5] = {0x10, 0x04, 0x01, 0x00, 0x40};
    const uint8_t chroma[5] = {0x80, 0x20, 0x08, 0x02, 0x00};
    for (size_t i = 0; i < 2400; i++) {
        ASSERT_EQ(b[64 + i], luma[i % 5]);
        ASSERT_EQ(b[64 + 2594400 + i], chroma[i % 5]);
    }
    // The last stored line of each plane is zero.
    for (size_t i = 0; i < 2400; i++)
        ASSERT_EQ(b[64 + 2594400 - 2400 + i], 0);
}

TEST(StillFile, PackingOfFourSamples)
{
    // The uniform rows cannot show samples in the wrong order. The alternating row shows bits
    // leaking into a neighbour, and the last row gives each position its own value, so a swapped
    // pair or a wrong shift changes the bytes.
    struct Row {
        uint16_t s[4];
        uint8_t b[5];
    } rows[] = {
        {{64, 64, 64, 64}, {0x10, 0x04, 0x01, 0x00, 0x40}},
        {{512, 512, 512, 512}, {0x80, 0x20, 0x08, 0x02, 0x00}},
        {{0x3FF, 0, 0x3FF, 0}, {0xFF, 0xC0, 0x0F, 0xFC, 0x00}},
        {{0x201, 0x102, 0x084, 0x048}, {0x80, 0x50, 0x22, 0x10, 0x48}},
    };
    for (auto &r : rows) {
        uint8_t out[5];
        sfm_pack4(r.s, out);
        EXPECT_EQ(0, memcmp(out, r.b, 5));
        uint16_t back[4];
        sfm_unpack4(r.b, back);
        EXPECT_EQ(0, memcmp(back, r.s, sizeof back));
    }
}

// A path with the outcome expected of set_fmhead. For ok 0 only the return value is checked, and
// the remaining fields are fillers.
struct NameRow {
    const char *path;
    int ok;
    int regno;
    const char *name;
    char marker;
    const char *tail;
};

class StillFileName : public ::testing::TestWithParam<NameRow> {};

TEST_P(StillFileName, HeaderFromPath)
{
    const NameRow &r = GetParam();
    SfmHeader h;
    // The header starts full of 0xAA, so fields expected to be zero must really be cleared by
    // set_fmhead and cannot pass by luck.
    memset(&h, 0xAA, sizeof h);
    int ok = set_fmhead(r.path, &h, 942736, 471360, 1);
    ASSERT_EQ(ok, r.ok);
    if (!ok)
        return;
    EXPECT_EQ(get_be16(h.regno), r.regno);
    // An eight-character name fills the field and has no closing zero, which is why the length is
    // bounded. The file tail takes exactly 12 characters and has none either.
    EXPECT_EQ(std::string(h.name, strnlen(h.name, 8)), r.name);
    EXPECT_EQ(h.marker, r.marker);
    EXPECT_EQ(std::string(h.file_tail, 12), r.tail);
    // The fixed fields are compared as raw bytes because some contain zeros, where a string
    // comparison would stop.
    EXPECT_EQ(0, memcmp(h.magic, "KTR 0001", 8));
    EXPECT_EQ(0, memcmp(h.tag, "\x01\x04\x28\x01", 4));
    EXPECT_EQ(0, memcmp(h.flag, "KTR\0", 4));
    EXPECT_EQ(get_be32(h.checksum), 0u);
    EXPECT_EQ(get_be32(h.body_length), 942736u);
    EXPECT_EQ(h.subsystem_id, '$');
    EXPECT_EQ(h.maker[0] | h.maker[1] | h.maker[2], 0);
    EXPECT_EQ(h.attr, 0);
    EXPECT_EQ(get_be16(h.sixteen), 16);
    EXPECT_EQ(get_be32(h.luma_size), 471360u);
    EXPECT_EQ(get_be32(h.chroma_size), 471360u);
    EXPECT_EQ(h.one, 1);
}

// A number is either three digits after an underscore or four digits straight after FMEM. The
// refused paths have a letter among the digits, lower case in a fixed part, no M or S before the
// name, a wrong character in place of the underscore, or nothing ahead of the dot.
INSTANTIATE_TEST_SUITE_P(
    Rows, StillFileName,
    ::testing::Values(
        NameRow{"/var/tmp/Mtemp.FMEM_000.SFM", 1, 0, "temp", 'M', "FMEM_000.SFM"},
        NameRow{"/data/xyzab/SABC.FMEM1234.SFM", 1, 1234, "ABC", 'S', "FMEM1234.SFM"},
        NameRow{"/var/tmp/XPORT/1/MSTILL01.FMEM_042.SFM", 1, 42, "STILL01", 'M', "FMEM_042.SFM"},
        NameRow{"MABCDEFGH.FMEM9999.SFM", 1, 9999, "ABCDEFGH", 'M', "FMEM9999.SFM"},
        // An 'M' of the folder within reach is taken as the marker.
        NameRow{"/x/M/ab.FMEM_001.SFM", 1, 1, "/ab", 'M', "FMEM_001.SFM"},
        NameRow{"/var/tmp/Mtemp.FMEM_0A0.SFM", 0, 0, "", 0, ""},
        NameRow{"/var/tmp/Mtemp.FMEM_000.sfm", 0, 0, "", 0, ""},
        NameRow{"/var/tmp/Mtemp.fmem_000.SFM", 0, 0, "", 0, ""},
        NameRow{"/var/tmp/xtemp.FMEM_000.SFM", 0, 0, "", 0, ""},
        NameRow{"/var/tmp/Mtemp.FMEMx000.SFM", 0, 0, "", 0, ""},
        NameRow{".FMEM_000.SFM", 0, 0, "", 0, ""}));

// A path for checkSFMName, which returns 0 for a good name and -1 for a bad one, where set_fmhead
// returns 1 and 0. The name is eight raw bytes, with a ninth only to close the array.
struct PngNameRow {
    const char *path;
    int rc;
    int regno;
    const char name[9];
    char marker;
};

class StillFilePngName : public ::testing::TestWithParam<PngNameRow> {};

TEST_P(StillFilePngName, HeaderFromBaseName)
{
    const PngNameRow &r = GetParam();
    SfmHeader h;
    memset(&h, 0, sizeof h);
    ASSERT_EQ(checkSFMName(r.path, &h), r.rc);
    if (r.rc)
        return;
    EXPECT_EQ(get_be16(h.regno), r.regno);
    // All eight bytes count, including those behind the first zero. For Mtemp.FMEM_000.SFM the
    // eight characters after the marker are temp.FME, and the dot turns into the zero.
    EXPECT_EQ(0, memcmp(h.name, r.name, 8));
    EXPECT_EQ(h.marker, r.marker);
}

// The rules differ from set_fmhead: only the base name matters and four-digit numbers are refused.
// An empty name passes, eight characters are the longest, and nine fail.
INSTANTIATE_TEST_SUITE_P(
    Rows, StillFilePngName,
    ::testing::Values(
        // The name is cut by a zero; the base name's next characters follow it.
        PngNameRow{"/var/tmp/Mtemp.FMEM_000.SFM", 0, 0, {'t', 'e', 'm', 'p', 0, 'F', 'M', 'E', 0}, 'M'},
        PngNameRow{"/a/SKEY.FMEM_123.SFM", 0, 123, {'K', 'E', 'Y', 0, 'F', 'M', 'E', 'M', 0}, 'S'},
        PngNameRow{"/a/M.FMEM_007.SFM", 0, 7, {0, 'F', 'M', 'E', 'M', '_', '0', '0', 0}, 'M'},
        PngNameRow{"/a/MABCDEFGH.FMEM_999.SFM", 0, 999, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 0}, 'M'},
        PngNameRow{"/a/MABC.FMEM1234.SFM", -1, 0, {}, 0},
        PngNameRow{"/a/XABC.FMEM_123.SFM", -1, 0, {}, 0},
        PngNameRow{"/a/MABCDEFGHI.FMEM_999.SFM", -1, 0, {}, 0},
        PngNameRow{"/a/MABC.FMEM_12.SFM", -1, 0, {}, 0},
        PngNameRow{"/a/MABC.FMEM_123.sfm", -1, 0, {}, 0}));

// A header with one fault each, and the bit checkSFM reports.
struct CheckRow {
    // Offset in the 64-byte header, which is the same as the offset in the file.
    size_t off;
    uint32_t value;  // written big-endian over 4 bytes
    int bits;
};

class StillFileCheck : public ::testing::TestWithParam<CheckRow> {};

TEST_P(StillFileCheck, ErrorBits)
{
    SfmHeader h;
    ASSERT_EQ(set_fmhead("/t/Mx.FMEM_001.SFM", &h, 942736, 471360, 1), 1);
    // The unchanged header must give 0 first, so that the bits seen afterwards come from the
    // overwritten field alone.
    ASSERT_EQ(checkSFM(&h), 0);
    put_be32((uint8_t *)&h + GetParam().off, GetParam().value);
    EXPECT_EQ(checkSFM(&h), GetParam().bits);
}

// Bits add up when one change breaks several rules. Length 1111696 is that of format 2, so it is
// known but disagrees with the plane size, giving 0x400. Length 12345 belongs to no format and
// adds 0x080. A changed luma size breaks its match with the length, 0x400, and with the chroma
// size, 0x800, while a changed chroma size breaks only the latter.
INSTANTIATE_TEST_SUITE_P(Rows, StillFileCheck,
                         ::testing::Values(CheckRow{0, 0x4B545221, 0x001},
                                           CheckRow{4, 0x30303032, 0x002},
                                           CheckRow{32, 0x4B545200 | 'X', 0x020},
                                           // another geometry's body length: plane size no longer fits
                                           CheckRow{40, 1111696, 0x400},
                                           CheckRow{40, 12345, 0x080 | 0x400},
                                           CheckRow{52, 555840, 0x400 | 0x800},
                                           CheckRow{56, 555840, 0x800},
                                           CheckRow{56, 4, 0x800},
                                           // not checked: tag, id, 45-51, 60-63
                                           CheckRow{28, 0, 0}, CheckRow{44, 0xFFFFFFFF, 0},
                                           CheckRow{48, 0xFFFFFFFF, 0},
                                           CheckRow{60, 0xFFFFFFFF, 0}));

TEST(StillFile, FullReaderRefusesDamagedStills)
{
    TmpDir d;
    Bytes good = read_file(write_blank(d, 1));
    struct Case {
        const char *what;
        Bytes b;
        int rc;
    };
    Bytes wrong_sum = good;
    // Byte 37 is part of the stored checksum in 36-39. The sum no longer matches although the
    // samples are intact.
    wrong_sum[37] ^= 1;
    Bytes flipped = good;
    flipped[5000] ^= 0x10;
    Bytes flag48 = good;
    flag48[48] = 0x80;  // enters the checksum
    // Four bytes are removed, so the file still ends on a whole word and only its length can give
    // it away.
    Bytes short_file(good.begin(), good.end() - 4);
    Bytes long_file = good;
    long_file.push_back(0);
    Bytes chroma = good;
    chroma[57] ^= 0x01;
    // At 63 bytes the file is one short of a full header.
    Bytes header_only(good.begin(), good.begin() + 63);
    std::vector<Case> cases = {
        {"good", good, 1},
        {"wrong checksum", wrong_sum, -3},
        {"changed sample", flipped, -3},
        {"byte 48 changed", flag48, -3},
        {"short file", short_file, 0},
        {"bytes beyond the planes", long_file, 0},
        {"chroma size", chroma, -3},
        {"short header", header_only, -3},
    };
    for (auto &c : cases) {
        write_file(d.at("x.SFM"), c.b);
        FILE *f = fopen(d.at("x.SFM").c_str(), "rb");
        SfmHeader h;
        StillBuf body;
        uint32_t n = 0;
        EXPECT_EQ(readSFM(f, &h, &body, &n), c.rc) << c.what;
        // The body may only be handed over with result 1. Both kinds of refusal, 0 and -3, must
        // leave it null.
        EXPECT_EQ(body != nullptr, c.rc == 1) << c.what;
        fclose(f);
    }
}

TEST(StillFile, CompressedStillFailsTheFullCheck)
{
    TmpDir d;
    std::string p = write_blank(d, 2);
    ASSERT_EQ(fmem_compress(p.c_str(), d.at("c.SF2").c_str(), 6), 0);
    FILE *f = fopen(d.at("c.SF2").c_str(), "rb");
    SfmHeader h;
    ASSERT_EQ(readSFMHeader(f, &h), 64);
    // Compression puts the stream length where the body length was. That length belongs to no
    // format, which is what bit 0x080 reports.
    EXPECT_NE(checkSFM(&h) & 0x080, 0);
    // Reading the header moved the file position by 64, and readSFM expects to start at the header
    // again.
    rewind(f);
    StillBuf body;
    uint32_t n;
    EXPECT_EQ(readSFM(f, &h, &body, &n), -3);
    fclose(f);
}

TEST(StillFile, ChecksumOfPartialWordsPadsWithZeros)
{
    const uint8_t bytes[7] = {1, 2, 3, 4, 5, 6, 7};
    uint32_t w0, w1;
    const uint8_t last[4] = {5, 6, 7, 0};
    // The words are loaded in the byte order of the machine, as checkSum does. XOR never carries
    // between bytes, so the result has the same bytes in memory as a big-endian sum has.
    memcpy(&w0, bytes, 4);
    memcpy(&w1, last, 4);
    EXPECT_EQ(checkSum(0x11111111, bytes, 7), 0x11111111u ^ w0 ^ w1);
    // An empty run must return the start value unchanged.
    EXPECT_EQ(checkSum(5, bytes, 0), 5u);
}

// A run cut into pieces at every offset and of every length: the pieces'
// checkSumAt, each at its own offset, add up to the checkSum of the run.
TEST(StillFile, ChecksumOfPiecesAtTheirOffsets)
{
    // 203 bytes are 50 words and 3 bytes, so the run itself ends in a partial word. As 73 is odd,
    // no value repeats within 256 steps, and no two equal bytes can cancel out.
    Bytes run(203);
    for (size_t i = 0; i < run.size(); i++)
        run[i] = (uint8_t)(i * 73 + 11);
    const uint32_t whole = checkSum(0, run.data(), run.size());
    for (size_t first = 0; first < 9; first++)
        for (size_t len = 0; first + len <= 40; len++) {
            const size_t second = first + len;
            // Each piece needs its offset in the run so that its bytes fall in the right place of
            // a word. With first 3 and len 2, the middle piece holds the last byte of word 0 and
            // the first byte of word 1. Empty pieces must add nothing, and the order of the pieces
            // does not matter to XOR.
            const uint32_t pieces = checkSumAt(run.data(), first, 0) ^
                                    checkSumAt(run.data() + first, len, first) ^
                                    checkSumAt(run.data() + second, run.size() - second, second);
            EXPECT_EQ(pieces, whole) << first << " " << len;
        }
}

TEST(StillFile, LineWriterRefusesWidthsNotDivisibleByFour)
{
    TmpDir d;
    FILE *f = fopen(d.at("w").c_str(), "w+b");
    uint16_t samples[8] = {64, 64, 64, 64, 64, 64};
    uint8_t scratch[16];
    Checksum = 0;
    // Four samples make five bytes, so six samples have no whole packed form. The call has to fail
    // before it writes, which the unchanged file position shows.
    EXPECT_EQ(cs_fwrite(0, 960, 6, samples, scratch, f), -1);
    EXPECT_EQ(ftell(f), 0);
    // Eight samples pack to 10 bytes, and the line of 20 is filled up with zeros in front. The SD
    // lines get their 60 zeros the same way: 960 less 900 packed bytes.
    EXPECT_EQ(cs_fwrite(0, 20, 8, samples, scratch, f), 0);
    EXPECT_EQ(ftell(f), 20);  // 10 leading zero bytes and 10 packed
    fclose(f);
    Bytes b = read_file(d.at("w"));
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(b[(size_t)i], 0);
    EXPECT_EQ(b[10], 0x10);
}

TEST(StillFile, WrittenSamplesReadBackThroughFields)
{
    for (int fmt : {1, 2, 3, 4}) {
        TmpDir d;
        const SfmGeometry *g = sfm_geometry(fmt);
        SfmHeader h;
        ASSERT_EQ(set_fmhead(d.at("MA.FMEM_001.SFM").c_str(), &h, g->body_length, g->plane_size, fmt), 1);
        SfmFrame fr;
        ASSERT_EQ(sfm_frame_alloc(&fr), 0);
        for (size_t i = 0; i < (size_t)g->width * g->lines; i++) {
            // The samples run through all values from 0 to 1023, beyond the limits of the colour
            // rules, so storing and reading must neither clamp nor round them.
            fr.luma[i] = (uint16_t)((i * 7 + 3) & 0x3FF);
            fr.chroma[i] = (uint16_t)((i * 13 + 1) & 0x3FF);
        }
        FILE *f = fopen(d.at("MA.FMEM_001.SFM").c_str(), "w+b");
        ASSERT_EQ(sfm_write_frame(f, &h, g, &fr), 0);
        fclose(f);
        Bytes b = read_file(d.at("MA.FMEM_001.SFM"));
        // Our own layout reader agrees with the samples written.
        for (int line : {0, 1, 2, g->lines - 1})
            for (int x : {0, 1, 5, g->width - 1}) {
                size_t i = (size_t)line * g->width + x;
                ASSERT_EQ(still_sample(b, 0, line, x), fr.luma[i]) << fmt << " " << line << " " << x;
                ASSERT_EQ(still_sample(b, 1, line, x), fr.chroma[i]);
            }
        f = fopen(d.at("MA.FMEM_001.SFM").c_str(), "rb");
        SfmHeader h2;
        const SfmGeometry *g2 = sfm_read_plane_geometry(f, &h2);
        // The pointers themselves are compared: the geometry found from the header must be the
        // very entry sfm_geometry returns.
        ASSERT_EQ(g2, g);
        SfmFrame back;
        ASSERT_EQ(sfm_frame_alloc(&back), 0);
        // There is no seek in between, so reading goes on from where sfm_read_plane_geometry left
        // the file.
        ASSERT_EQ(sfm_read_frame(f, g, &back), 0);
        fclose(f);
        EXPECT_EQ(0, memcmp(back.luma.get(), fr.luma.get(), (size_t)g->width * g->lines * 2));
        EXPECT_EQ(0, memcmp(back.chroma.get(), fr.chroma.get(), (size_t)g->width * g->lines * 2));
    }
}

TEST(StillFile, PackedBodyWriterSetsPngHeader)
{
    TmpDir d;
    const SfmGeometry *g = sfm_geometry(5);
    Bytes body(2 * (size_t)g->plane_size, 0);
    for (size_t i = 0; i < body.size(); i++)
        body[i] = (uint8_t)(i * 31);
    SfmHeader h;
    memset(&h, 0, sizeof h);
    ASSERT_EQ(checkSFMName("/q/MPIC.FMEM_005.SFM", &h), 0);
    FILE *f = fopen(d.at("o").c_str(), "w+b");
    // Format 7 does not exist. The refused call uses the same file as the good one after it, so
    // the exact size checked below also covers what it leaves behind.
    EXPECT_EQ(writeSFMHead(f, &h, body.data(), 7), -1);
    ASSERT_EQ(writeSFM(f, &h, body.data(), body.size(), 5), 0);
    fclose(f);
    Bytes b = read_file(d.at("o"));
    ASSERT_EQ(b.size(), 5188864u);
    EXPECT_EQ(b[44], '$');
    // This writer puts 0xFF in bytes 45 to 47, while set_fmhead leaves them zero.
    EXPECT_EQ(b[45], 0xFF);
    EXPECT_EQ(b[46], 0xFF);
    EXPECT_EQ(b[47], 0xFF);
    EXPECT_EQ(b[49], 3);
    EXPECT_EQ(b[61], 'M');
    EXPECT_EQ(b[63], 5);
    f = fopen(d.at("o").c_str(), "rb");
    StillBuf rb;
    uint32_t n;
    EXPECT_EQ(readSFM(f, &h, &rb, &n), 1);
    fclose(f);
}

// The writer given the body's checkSum writes what writeSFM writes.
TEST(StillFile, PackedBodyWriterWithItsChecksum)
{
    TmpDir d;
    const SfmGeometry *g = sfm_geometry(1);
    Bytes body(2 * (size_t)g->plane_size, 0);
    for (size_t i = 0; i < body.size(); i++)
        body[i] = (uint8_t)(i * 131 + 7);
    SfmHeader h;
    memset(&h, 0, sizeof h);
    ASSERT_EQ(checkSFMName("/q/MPIC.FMEM_001.SFM", &h), 0);
    FILE *f = fopen(d.at("a").c_str(), "wb");
    ASSERT_EQ(writeSFM(f, &h, body.data(), body.size(), 1), 0);
    fclose(f);
    // The sum covers the planes only. The stored checksum begins at byte 48, so the writer still
    // has to add the 16 header bytes in front of them. These are four whole words, so both parts
    // can be summed apart and joined by XOR.
    const uint32_t sum = checkSum(0, body.data(), body.size());
    f = fopen(d.at("b").c_str(), "wb");
    // Both refusals, for an unknown format and for a body one byte short of its planes, happen on
    // the file that is compared afterwards, so they may not leave a byte in it.
    EXPECT_EQ(writeSFMSummed(f, &h, body.data(), body.size(), 7, sum), -1);
    EXPECT_EQ(writeSFMSummed(f, &h, body.data(), body.size() - 1, 1, sum), -1);
    // The header was already filled in by writeSFM above, so its fields must be set anew and not
    // added to, or the two files would differ.
    ASSERT_EQ(writeSFMSummed(f, &h, body.data(), body.size(), 1, sum), 0);
    fclose(f);
    EXPECT_TRUE(read_file(d.at("a")) == read_file(d.at("b")));
}

} // namespace
