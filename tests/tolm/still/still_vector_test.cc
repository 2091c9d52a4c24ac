// Bitmap resizing and vector maps.
#include "tests/tolm/support/still_kit.h"
#include "tolm/still/still.h"
#include "tolm/still/still_vector.h"

#include <gtest/gtest.h>

using namespace still_kit;

namespace {

// Reads vector word (x, y) of a vector file: horizontal and vertical parts.
std::pair<int, int> vec(const Bytes &v, int x, int y)
{
    // The file opens with two big-endian words, columns and rows, then holds one 32-bit word per
    // grid point, row by row. In a 10-column file point (3, 2) lies at 8 + 4 x (2 x 10 + 3) = 100.
    uint32_t cols = be32(v, 0);
    uint32_t w = be32(v, 8 + 4 * ((size_t)y * cols + (size_t)x));
    // Nine-bit two's complement: 0x101 is 257 with bit 8 set, which reads as 257 - 512 = -255.
    auto s9 = [](uint32_t b) { return (int)(b & 0x100 ? (int)b - 512 : (int)b); };
    // Each half of the word may use only its low nine bits, so a sign that spills into the upper
    // seven is caught here.
    EXPECT_EQ(w & 0xFE00FE00u, 0u);
    return {s9(w & 0x1FF), s9(w >> 16 & 0x1FF)};
}

TEST(StillVector, ResizeToPowersOfTwo)
{
    TmpDir d;
    Pic p = pattern(100, 60, 2);
    write_file(d.at("a.bmp"), bmp_bytes(p));
    int code = -1;
    ASSERT_EQ(resizebmp(d.at("a.bmp").c_str(), d.at("r.bmp").c_str(), &code), 0);
    // The high hex digit stands for the width and the low one for the height: 128 gives 1, 256
    // gives 2, 512 gives 3 and 1024 gives 4. The 300 x 600 row below grows to 512 x 1024 and so
    // expects 0x34.
    EXPECT_EQ(code, 0x11);
    Bytes r = read_file(d.at("r.bmp"));
    // A row of 128 x 3 = 384 bytes is already a multiple of four, so no row padding enters the
    // size.
    ASSERT_EQ(r.size(), 54u + 128 * 128 * 3);
    EXPECT_EQ(le32(r, 2), 54u + 128 * 128 * 3);
    EXPECT_EQ(le32(r, 18), 128u);
    EXPECT_EQ(le32(r, 22), 128u);
    EXPECT_EQ(le32(r, 34), 128u * 128 * 3);
    EXPECT_EQ(le32(r, 38), 3780u);
    // Top-left corner kept: output row 127 (top) holds picture row 0.
    auto out_px = [&](int x, int y) { return r.data() + 54 + ((size_t)(127 - y) * 128 + x) * 3; };
    // BMP pixels are stored blue, green, red while the picture holds red first, so byte 2 is
    // compared with channel 0.
    EXPECT_EQ(out_px(0, 0)[2], p.px(0, 0)[0]);
    EXPECT_EQ(out_px(99, 59)[0], p.px(99, 59)[2]);
    // Output pixels beyond the 100 x 60 picture are expected to be black.
    EXPECT_EQ(out_px(100, 0)[0], 0);
    EXPECT_EQ(out_px(0, 60)[1], 0);

    // Sides that are both powers of two already return 1, a side above 1024 returns -4 and 8-bit
    // input returns -3.
    struct Row {
        int w, h, bits, rc, code;
    } rows[] = {{256, 128, 24, 1, 0},   {1025, 10, 24, -4, -1}, {10, 1025, 24, -4, -1},
                {300, 600, 24, 0, 0x34}, {10, 10, 8, -3, -1},   {1024, 129, 24, 0, 0x42}};
    for (auto &row : rows) {
        write_file(d.at("b.bmp"), bmp_bytes(solid(row.w, row.h, 1, 2, 3, 4), row.bits));
        // An output left by an earlier row would otherwise make exists() true for a row that must
        // write nothing.
        std::remove(d.at("rb.bmp").c_str());
        int c = -1;
        EXPECT_EQ(resizebmp(d.at("b.bmp").c_str(), d.at("rb.bmp").c_str(), &c), row.rc) << row.w;
        EXPECT_EQ(c, row.code) << row.w;
        EXPECT_EQ(exists(d.at("rb.bmp")), row.rc == 0);
    }
    // A negative height counts as above 1024.
    write_file(d.at("b.bmp"), bmp_bytes(solid(10, 10, 1, 2, 3, 4), 24, true));
    EXPECT_EQ(resizebmp(d.at("b.bmp").c_str(), d.at("rb.bmp").c_str(), &code), -4);
    EXPECT_EQ(resizebmp(d.at("none").c_str(), d.at("rb.bmp").c_str(), &code), -1);
    write_file(d.at("b.bmp"), bmp_bytes(solid(10, 10, 1, 2, 3, 4)));
    EXPECT_EQ(resizebmp(d.at("b.bmp").c_str(), d.at("no/dir/rb.bmp").c_str(), &code), -2);
}

TEST(StillVector, UniformPictureGivesZeroVectors)
{
    TmpDir d;
    write_file(d.at("u.bmp"), bmp_bytes(solid(16, 8, 90, 90, 90, 0)));
    ASSERT_EQ(bmp2vsc(d.at("u.bmp").c_str(), d.at("u.vec").c_str(), 1, 1), 0);
    Bytes v = read_file(d.at("u.vec"));
    // The grid has one extra point on every side of the picture, so 16 x 8 pixels give 18 x 10
    // words.
    ASSERT_EQ(v.size(), 8u + 18 * 10 * 4);
    EXPECT_EQ(be32(v, 0), 18u);
    EXPECT_EQ(be32(v, 4), 10u);
    for (size_t i = 8; i < v.size(); i++)
        ASSERT_EQ(v[i], 0);
}

TEST(StillVector, BlackToWhiteEdge)
{
    TmpDir d;
    Pic p = solid(16, 8, 0, 0, 0, 0);
    // Columns 0 to 7 stay black and 8 to 15 turn white. Each column is uniform, so the vertical
    // part is 0 in every row.
    for (int y = 0; y < 8; y++)
        for (int x = 8; x < 16; x++)
            p.px(x, y)[0] = p.px(x, y)[1] = p.px(x, y)[2] = 255;
    write_file(d.at("e.bmp"), bmp_bytes(p));
    ASSERT_EQ(bmp2vsc(d.at("e.bmp").c_str(), d.at("e.vec").c_str(), 1, 1), 0);
    Bytes v = read_file(d.at("e.vec"));
    // Grid x stands for picture pixel x - 1: left minus right neighbour / 3.
    for (int y = 0; y < 10; y++) {
        // The three channels are summed before the division: (0 - 765) / 3 = -255.
        EXPECT_EQ(vec(v, 8, y), std::make_pair(-255, 0)) << y;   // pixel 7: left 6 black, right 8 white
        EXPECT_EQ(vec(v, 9, y), std::make_pair(-255, 0)) << y;   // pixel 8: left 7 black, right 9 white
        EXPECT_EQ(vec(v, 16, y), std::make_pair(255, 0)) << y;   // pixel 15: right wraps to black 0
        EXPECT_EQ(vec(v, 1, y), std::make_pair(255, 0)) << y;    // pixel 0: left wraps to white 15
        EXPECT_EQ(vec(v, 4, y), std::make_pair(0, 0)) << y;
    }
}

TEST(StillVector, FileSizeAndEightBitGrey)
{
    TmpDir d;
    write_file(d.at("s.bmp"), bmp_bytes(solid(256, 256, 5, 5, 5, 0)));
    ASSERT_EQ(bmp2vsc(d.at("s.bmp").c_str(), d.at("s.vec").c_str(), 1, 1), 0);
    // With the border the grid is 258 x 258, and 8 + 258 x 258 x 4 = 266264.
    EXPECT_EQ(file_size(d.at("s.vec")), 266264u);
    // 8-bit: index bytes read as grey levels (3 x the byte): a step of 30
    // between columns gives (0 - 90) / 3 = -30.
    Pic p = solid(8, 4, 0, 0, 0, 0);
    // Only channel 0 is set, as it is the one that bmp_bytes stores in an 8-bit file.
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 8; x++)
            p.px(x, y)[0] = (uint8_t)(x * 15);
    Bytes b = bmp_bytes(p, 8);
    write_file(d.at("g.bmp"), b);
    ASSERT_EQ(bmp2vsc(d.at("g.bmp").c_str(), d.at("g.vec").c_str(), 1, 1), 0);
    Bytes v = read_file(d.at("g.vec"));
    // Grid x 3 is pixel 2, whose neighbours hold 15 and 45.
    EXPECT_EQ(vec(v, 3, 2), std::make_pair(-30, 0));
    // Vertical: upper minus lower.
    Pic q = solid(4, 8, 0, 0, 0, 0);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 4; x++)
            q.px(x, y)[0] = q.px(x, y)[1] = q.px(x, y)[2] = (uint8_t)(y * 10);
    write_file(d.at("v.bmp"), bmp_bytes(q));
    ASSERT_EQ(bmp2vsc(d.at("v.bmp").c_str(), d.at("v.vec").c_str(), 1, 1), 0);
    v = read_file(d.at("v.vec"));
    EXPECT_EQ(vec(v, 2, 3), std::make_pair(0, -20));  // (3 x 10 - 3 x 30) / 3
}

TEST(StillVector, SmoothingAndLinearEdges)
{
    TmpDir d;
    // A horizontal ramp continues linearly at the edges in mode 0, so the
    // gradient is the same everywhere; smoothing keeps it (weights sum 16).
    Pic p = solid(8, 6, 0, 0, 0, 0);
    for (int y = 0; y < 6; y++)
        for (int x = 0; x < 8; x++)
            p.px(x, y)[0] = p.px(x, y)[1] = p.px(x, y)[2] = (uint8_t)(20 + x * 10);
    write_file(d.at("r.bmp"), bmp_bytes(p));
    ASSERT_EQ(bmp2vsc(d.at("r.bmp").c_str(), d.at("a.vec").c_str(), 0, 1), 0);
    // Only the last argument differs from the call above: 0 turns the smoothing on.
    ASSERT_EQ(bmp2vsc(d.at("r.bmp").c_str(), d.at("b.vec").c_str(), 0, 0), 0);
    Bytes a = read_file(d.at("a.vec")), b = read_file(d.at("b.vec"));
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 10; x++) {
            EXPECT_EQ(vec(a, x, y), std::make_pair(-20, 0)) << x << "," << y;  // (-60) / 3
            EXPECT_EQ(vec(b, x, y), std::make_pair(-20, 0)) << x << "," << y;  // (-60 x 16) / 48
        }
}

TEST(StillVector, Faults)
{
    TmpDir d;
    EXPECT_EQ(bmp2vsc(d.at("none").c_str(), d.at("o.vec").c_str(), 1, 1), -1);
    write_file(d.at("x.bmp"), bmp_bytes(solid(4, 4, 0, 0, 0, 0), 32));
    EXPECT_EQ(bmp2vsc(d.at("x.bmp").c_str(), d.at("o.vec").c_str(), 1, 1), -1);
    Bytes b = bmp_bytes(solid(40, 40, 0, 0, 0, 0));
    // Rows of 40 x 3 = 120 bytes have no padding, so the cut takes real pixel bytes while the
    // header still claims the full size.
    b.resize(b.size() - 7);
    write_file(d.at("cut.bmp"), b);
    EXPECT_EQ(bmp2vsc(d.at("cut.bmp").c_str(), d.at("o.vec").c_str(), 1, 1), -1);
    write_file(d.at("zero.bmp"), bmp_bytes(solid(0, 0, 0, 0, 0, 0)));
    EXPECT_EQ(bmp2vsc(d.at("zero.bmp").c_str(), d.at("o.vec").c_str(), 1, 1), -1);
    write_file(d.at("ok.bmp"), bmp_bytes(solid(4, 4, 0, 0, 0, 0)));
    EXPECT_EQ(bmp2vsc(d.at("ok.bmp").c_str(), d.at("no/dir/o.vec").c_str(), 1, 1), -1);
    // The failed calls that named this output must not have left it behind.
    EXPECT_FALSE(exists(d.at("o.vec")));
}

TEST(StillVector, VectorWordPacking)
{
    // -255 cut to nine bits is 0x101. The first argument fills the low half of the word and the
    // second the high half.
    EXPECT_EQ(vector_word(-255, 0), 0x101u);
    EXPECT_EQ(vector_word(255, -1), 0x01FF00FFu);
    EXPECT_EQ(vector_word(0, -255), 0x01010000u);
}

} // namespace
