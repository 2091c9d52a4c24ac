// Texture tile layout: the worked example and the edge cases.
#include "qx2/pages/registers/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

// (width, height, count): requests by size across and down.
struct Req {
    int width, height, count;
};

// The caller's table: ascending by height, then width.
std::array<TileKind, LAYOUT_KINDS> kinds_of(const std::vector<Req> &reqs)
{
    // The remaining count starts at -99, so a row that LayOut leaves unwritten cannot pass for a
    // real count.
    std::array<TileKind, LAYOUT_KINDS> k{};
    int i = 0;
    for (int h : {1, 2, 4, 8})
        for (int w : {1, 2, 4, 8})
            k[static_cast<size_t>(i++)] = {h, w, 0, -99};
    // Requests name the width first while the table stores the height first, so fields are matched
    // by name. {8, 4, 1} asks for one tile 8 wide and 4 high; if a size is listed twice, the later
    // count wins.
    for (const Req &r : reqs)
        for (TileKind &t : k)
            if (t.width == r.width && t.height == r.height)
                t.requested = r.count;
    return k;
}

// Searches by size instead of by index, so it works in whatever order the table is; -1 means that
// the size is not in it.
int remaining(const std::array<TileKind, LAYOUT_KINDS> &k, int width, int height)
{
    for (const TileKind &t : k)
        if (t.width == width && t.height == height)
            return t.remaining;
    return -1;
}

void expect_height_then_width(const std::array<TileKind, LAYOUT_KINDS> &k)
{
    int i = 0;
    for (int h : {1, 2, 4, 8})
        for (int w : {1, 2, 4, 8}) {
            EXPECT_EQ(k[static_cast<size_t>(i)].height, h) << i;
            EXPECT_EQ(k[static_cast<size_t>(i)].width, w) << i;
            i++;
        }
}

bool same(const TilePlacement &a, const TilePlacement &b)
{
    return a.x == b.x && a.y == b.y && a.height == b.height && a.width == b.width;
}

struct Row {
    const char *what;
    std::vector<Req> reqs;
    int small;
    std::vector<TilePlacement> placements; // x, y, height, width
    std::vector<Req> left;                 // (width, height, remaining) checked
};

const std::vector<Row> &rows()
{
    // In the worked example the 4x4 takes x and y 0 to 3, the two 2x2 follow at y 4 and 6, and the
    // singles fill the next free cells from (2,4) on. In the row with 8x4 and 4x8, the first tile
    // covers x 0 to 7 at y 0 to 3, so nothing 8 high fits any more and one 4x8 remains.
    static const std::vector<Row> r = {
        {"worked example", {{4, 4, 1}, {2, 2, 2}, {1, 1, 4}}, 0,
         {{0, 0, 4, 4}, {0, 4, 2, 2}, {0, 6, 2, 2}, {2, 4, 1, 1}, {2, 5, 1, 1}, {2, 6, 1, 1}, {2, 7, 1, 1}},
         {{4, 4, 0}, {2, 2, 0}, {1, 1, 0}}},
        {"nothing requested", {}, 0, {}, {{1, 1, 0}, {8, 8, 0}}},
        {"one 8x8", {{8, 8, 1}}, 0, {{0, 0, 8, 8}}, {{8, 8, 0}}},
        {"8 wide 4 high, then 4 wide 8 high", {{8, 4, 1}, {4, 8, 1}}, 0, {{0, 0, 4, 8}}, {{8, 4, 0}, {4, 8, 1}}},
        {"small: 8x8 and 8x4 never placed", {{8, 8, 1}, {8, 4, 1}}, 1, {}, {{8, 8, 1}, {8, 4, 1}}},
        {"small: 4x4 at the origin", {{4, 4, 1}, {8, 8, 1}}, 1, {{0, 0, 4, 4}}, {{4, 4, 0}, {8, 8, 1}}},
        {"2 wide 1 high and 1x1", {{2, 1, 1}, {1, 1, 1}}, 0, {{0, 0, 1, 2}, {0, 1, 1, 1}}, {{2, 1, 0}, {1, 1, 0}}},
    };
    return r;
}

TEST(Layout, Rows)
{
    for (const Row &r : rows()) {
        SCOPED_TRACE(r.what);
        auto k = kinds_of(r.reqs);
        std::array<TilePlacement, LAYOUT_MAX_PLACEMENTS> out{};
        int n = LayOut(out.data(), k.data(), r.small);
        // This has to stop the test on a mismatch, because the loop below indexes the output by
        // the expected placements.
        ASSERT_EQ(n, static_cast<int>(r.placements.size()));
        for (size_t i = 0; i < r.placements.size(); i++)
            EXPECT_TRUE(same(out[i], r.placements[i]))
                << i << ": " << out[i].x << "," << out[i].y << " " << out[i].width << "x" << out[i].height;
        for (const Req &l : r.left)
            EXPECT_EQ(remaining(k, l.width, l.height), l.count) << l.width << "x" << l.height;
        expect_height_then_width(k);
    }
}

// 65 tiles of 1 x 1: 64 placed column by column, one left.
TEST(Layout, SixtyFiveSmallTiles)
{
    auto k = kinds_of({{1, 1, 65}});
    std::array<TilePlacement, LAYOUT_MAX_PLACEMENTS> out{};
    ASSERT_EQ(LayOut(out.data(), k.data(), 0), 64);
    // y runs fastest: tile 9 lies at x 1, y 1.
    for (int i = 0; i < 64; i++)
        EXPECT_TRUE(same(out[static_cast<size_t>(i)], {i / 8, i % 8, 1, 1})) << i;
    EXPECT_EQ(remaining(k, 1, 1), 1);
}

// The kinds table in any order comes back in height-then-width order with
// the same rows; placements never overlap or leave the square.
TEST(Layout, AnyOrderComesBackSorted)
{
    // The fixed seed makes each run use the same counts and shuffles.
    std::mt19937 rng(31);
    for (int round = 0; round < 20; round++) {
        auto k = kinds_of({{1, 1, 3}, {2, 4, 1}, {4, 2, 2}, {8, 1, 1}, {1, 8, 1}, {2, 2, 5}});
        // Adds 0 to 2 to every size, so sizes not listed above can be requested too.
        for (TileKind &t : k)
            t.requested += static_cast<int>(rng() % 3);
        // Copied before the shuffle, while the table is still in height-then-width order. Row i
        // can then be compared with row i of the sorted result.
        std::vector<TileKind> before(k.begin(), k.end());
        std::shuffle(k.begin(), k.end(), rng);
        // Odd rounds use the small square with side 4, even rounds the one with side 8.
        int small = round % 2;
        std::array<TilePlacement, LAYOUT_MAX_PLACEMENTS> out{};
        int n = LayOut(out.data(), k.data(), small);
        expect_height_then_width(k);
        int side = small ? 4 : 8;
        int map[8][8] = {};
        int placed_total = 0;
        for (size_t i = 0; i < before.size(); i++) {
            EXPECT_EQ(k[i].requested, before[i].requested);
            placed_total += k[i].requested - k[i].remaining;
        }
        // Requested minus remaining, summed over the sizes, must equal the number of placements
        // returned.
        EXPECT_EQ(placed_total, n);
        for (int i = 0; i < n; i++) {
            const TilePlacement &p = out[static_cast<size_t>(i)];
            // These two limits end the test before the loops below could index the map past its
            // edge.
            ASSERT_LE(p.x + p.width, side);
            ASSERT_LE(p.y + p.height, side);
            for (int x = p.x; x < p.x + p.width; x++)
                for (int y = p.y; y < p.y + p.height; y++)
                    EXPECT_EQ(map[x][y]++, 0) << "overlap at " << x << "," << y;
        }
    }
}

} // namespace
