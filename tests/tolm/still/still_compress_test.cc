// Still compression and decompression.
#include "tests/tolm/support/still_kit.h"
#include "tolm/still/still.h"
#include "common/framing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace still_kit;

namespace {

// A still of a format whose samples follow a seed (or blank with seed 0).
std::string make_still(const TmpDir &d, int fmt, uint32_t seed, const std::string &name)
{
    const SfmGeometry *g = sfm_geometry(fmt);
    SfmHeader h;
    // The header is derived from the path, so the name must have the form set_fmhead accepts, with
    // its M or S marker and FMEM tail. It returns 1 on success, unlike the calls below, which
    // return 0.
    EXPECT_EQ(set_fmhead(d.at(name).c_str(), &h, g->body_length, g->plane_size, fmt), 1);
    SfmFrame fr;
    EXPECT_EQ(sfm_frame_alloc(&fr), 0);
    uint32_t s = seed;
    // Seed 0 skips the loop and leaves the samples as sfm_frame_alloc set them. Otherwise luma
    // reaches at most 64 + 799 + 3 = 866 and chroma 200 + 599 + 1 = 800, so both fit in 10 bits
    // without masking.
    for (size_t i = 0; seed && i < (size_t)g->width * g->lines; i++) {
        s = s * 1664525u + 1013904223u;
        // smooth areas with some noise, as pictures have
        fr.luma[i] = (uint16_t)(64 + (i / 97 % 800) + (s >> 30));
        fr.chroma[i] = (uint16_t)(200 + (i / 1013 % 600) + (s >> 31));
    }
    FILE *f = fopen(d.at(name).c_str(), "w+b");
    EXPECT_EQ(sfm_write_frame(f, &h, g, &fr), 0);
    fclose(f);
    return d.at(name);
}

// A format, a seed for make_still and a compression level. Level 0 is not expected to make the
// file smaller.
struct RoundRow {
    int fmt;
    uint32_t seed;
    int level;
};

class StillCompressRound : public ::testing::TestWithParam<RoundRow> {};

TEST_P(StillCompressRound, CompressThenUncompressGivesSameFile)
{
    TmpDir d;
    std::string src = make_still(d, GetParam().fmt, GetParam().seed, "MSTILL01.FMEM_003.SFM");
    Bytes orig = read_file(src);
    ASSERT_EQ(fmem_compress(src.c_str(), d.at("c.SF2").c_str(), GetParam().level), 0);
    Bytes c = read_file(d.at("c.SF2"));
    EXPECT_EQ(c.size() % 4, 0u);
    uint32_t n = be32(c, 40);
    // Bytes 40-43 now hold the length n of the compressed stream without its padding. The file is
    // rounded up to whole words: n = 1001 gives 48 + 1001 = 1049, stored as 1052 with three zero
    // bytes.
    EXPECT_EQ(c.size(), (48 + n + 3) & ~3u);
    if (GetParam().level > 0) {
        EXPECT_LT(c.size(), orig.size());
    }
    // An ordinary still carries '$' in byte 44 and its compressed form '2'. Decompression has to
    // put '$' back, or the comparison of whole files at the end would fail.
    EXPECT_EQ(c[44], '2');
    // 0-35 and 45-47 are kept.
    EXPECT_TRUE(std::equal(orig.begin(), orig.begin() + 36, c.begin()));
    EXPECT_TRUE(std::equal(orig.begin() + 45, orig.begin() + 48, c.begin() + 45));
    // Checksum: big-endian words over the stream, last word zero-padded.
    uint32_t sum = 0;
    // The byte's place in its word sets the shift: 24, 16, 8, 0. A last group of 1, 2, 3 counts as
    // 0x01020300. Stopping at n gives the same sum as reading the zero padding would.
    for (size_t i = 0; i < n; i++)
        sum ^= (uint32_t)c[48 + i] << (24 - 8 * (i % 4));
    EXPECT_EQ(be32(c, 36), sum);
    // Padding bytes are zero.
    for (size_t i = 48 + n; i < c.size(); i++)
        EXPECT_EQ(c[i], 0);

    ASSERT_EQ(fmem_uncompress(d.at("c.SF2").c_str(), d.at("u.SFM").c_str()), 0);
    Bytes u = read_file(d.at("u.SFM"));
    EXPECT_EQ(u.size(), 48 + be32(orig, 40));
    // Equality of all bytes also covers the length, checksum and id, which compression had
    // replaced in the header.
    EXPECT_EQ(u, orig);
}

// The rows cover all six formats, blank and noisy samples, and levels 0, 1, 6 and 9.
INSTANTIATE_TEST_SUITE_P(Rows, StillCompressRound,
                         ::testing::Values(RoundRow{1, 0, 6}, RoundRow{2, 7, 6}, RoundRow{3, 11, 1},
                                           RoundRow{4, 0, 1}, RoundRow{5, 3, 6},
                                           RoundRow{6, 5, 9}, RoundRow{1, 99, 0}));

TEST(StillCompress, ImportedStillRoundTrips)
{
    TmpDir d;
    Pic p = pattern(300, 200, 42);
    write_file(d.at("p.tga"), tga_bytes(p, 32, false, false));
    // One call turns the picture into two stills, an M file and an S file, and both have to
    // survive the round trip.
    ASSERT_EQ(tga2sfm(d.at("p.tga").c_str(), d.at("MPIC.FMEM_001.SFM").c_str(),
                      d.at("SPIC.FMEM_001.SFM").c_str(), 1, 10, 20),
              11);
    for (const char *name : {"MPIC.FMEM_001.SFM", "SPIC.FMEM_001.SFM"}) {
        Bytes orig = read_file(d.at(name));
        // The second turn writes to the same "c" and "u" as the first, so an existing destination
        // must be replaced in full.
        ASSERT_EQ(fmem_compress(d.at(name).c_str(), d.at("c").c_str(), 1), 0);
        ASSERT_EQ(fmem_uncompress(d.at("c").c_str(), d.at("u").c_str()), 0);
        EXPECT_EQ(read_file(d.at("u")), orig) << name;
    }
}

TEST(StillCompress, AttributeBitChoosesSubsystemIds)
{
    TmpDir d;
    std::string src = make_still(d, 1, 5, "MA.FMEM_001.SFM");
    Bytes b = read_file(src);
    // Byte 48 is the first byte of the body and its top bit selects the id pair: '7' compressed
    // and '6' uncompressed, in place of '2' and '$'. The byte itself travels inside the stream, so
    // it must come back with the bit still set.
    b[48] |= 0x80;
    write_file(src, b);
    ASSERT_EQ(fmem_compress(src.c_str(), d.at("c").c_str(), 6), 0);
    EXPECT_EQ(read_file(d.at("c"))[44], '7');
    ASSERT_EQ(fmem_uncompress(d.at("c").c_str(), d.at("u").c_str()), 0);
    Bytes u = read_file(d.at("u"));
    EXPECT_EQ(u[44], '6');
    EXPECT_EQ(u[48], b[48]);
}

TEST(StillCompress, UncompressingAnUncompressedStillFails)
{
    TmpDir d;
    std::string src = make_still(d, 2, 0, "MA.FMEM_001.SFM");
    // The code is -3, the same as for a damaged stream, and no empty or partial destination may
    // appear.
    EXPECT_EQ(fmem_uncompress(src.c_str(), d.at("u").c_str()), -3);
    EXPECT_FALSE(exists(d.at("u")));
}

TEST(StillCompress, CompressingACompressedStillCompressesAgain)
{
    TmpDir d;
    std::string src = make_still(d, 1, 3, "MA.FMEM_001.SFM");
    ASSERT_EQ(fmem_compress(src.c_str(), d.at("c1").c_str(), 6), 0);
    ASSERT_EQ(fmem_compress(d.at("c1").c_str(), d.at("c2").c_str(), 6), 0);
    ASSERT_EQ(fmem_uncompress(d.at("c2").c_str(), d.at("u1").c_str()), 0);
    // Undoing the outer layer gives the inner stream back (padding aside).
    Bytes c1 = read_file(d.at("c1")), u1 = read_file(d.at("u1"));
    ASSERT_EQ(u1.size(), c1.size());
    // The comparison starts at 48 because bytes 36 to 44 of the header, the checksum, length and
    // id, are rewritten by each conversion. The second decompression shows that the rewritten
    // header still describes the inner stream.
    EXPECT_TRUE(std::equal(c1.begin() + 48, c1.end(), u1.begin() + 48));
    ASSERT_EQ(fmem_uncompress(d.at("u1").c_str(), d.at("u2").c_str()), 0);
    EXPECT_EQ(read_file(d.at("u2")), read_file(src));
}

TEST(StillCompress, FailuresLeaveNoDestinationAndKeepAnOldOne)
{
    TmpDir d;
    std::string src = make_still(d, 1, 3, "MA.FMEM_001.SFM");
    // Missing source.
    EXPECT_EQ(fmem_compress(d.at("none").c_str(), d.at("c").c_str(), 6), -2);
    EXPECT_EQ(fmem_uncompress(d.at("none").c_str(), d.at("c").c_str()), -2);
    EXPECT_FALSE(exists(d.at("c")));
    // Source shorter than the header.
    write_file(d.at("short"), Bytes(20, 1));
    EXPECT_EQ(fmem_compress(d.at("short").c_str(), d.at("c").c_str(), 6), -3);
    EXPECT_EQ(fmem_uncompress(d.at("short").c_str(), d.at("c").c_str()), -3);
    // Destination folder missing.
    EXPECT_EQ(fmem_compress(src.c_str(), d.at("no/dir/c").c_str(), 6), -5);
    // A damaged stream: the old destination stays as it was.
    ASSERT_EQ(fmem_compress(src.c_str(), d.at("c").c_str(), 6), 0);
    Bytes c = read_file(d.at("c"));
    // Offsets 200 and 201 lie past the 48 kept bytes, inside the compressed stream, so the header
    // stays intact and the fault can only be found in the stream.
    c[200] ^= 0x55;
    c[201] ^= 0x55;
    write_file(d.at("bad"), c);
    write_file(d.at("old"), Bytes{1, 2, 3});
    EXPECT_EQ(fmem_uncompress(d.at("bad").c_str(), d.at("old").c_str()), -3);
    EXPECT_EQ(read_file(d.at("old")), (Bytes{1, 2, 3}));
    // Truncated stream.
    c = read_file(d.at("c"));
    // The header still announces the full stream length, while only half of the file is there.
    c.resize(c.size() / 2);
    write_file(d.at("cut"), c);
    EXPECT_EQ(fmem_uncompress(d.at("cut").c_str(), d.at("u").c_str()), -3);
    EXPECT_FALSE(exists(d.at("u")));
    // No side files left.
    for (auto &n : d.files())
        EXPECT_EQ(n.find(".part"), std::string::npos) << n;
}

TEST(StillCompress, DestinationModeIs0644)
{
    TmpDir d;
    std::string src = make_still(d, 1, 0, "MA.FMEM_001.SFM");
    // With the mask cleared, the mode is the one the code asks for. Under a usual mask of 022 a
    // file created as 0666 would end up as 0644 too and the test would prove nothing.
    mode_t old = umask(0);
    int rc = fmem_compress(src.c_str(), d.at("c").c_str(), 6);
    // The mask belongs to the whole process, so it is restored before the first ASSERT, which may
    // leave the test early.
    umask(old);
    ASSERT_EQ(rc, 0);
    struct stat st;
    ASSERT_EQ(stat(d.at("c").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

} // namespace
