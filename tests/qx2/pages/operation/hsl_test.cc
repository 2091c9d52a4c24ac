// The HSL to RGB conversion of the colour swatches: the worked examples, the
// default colour table in both formats, and colours that cannot be shown.
#include "qx2/draw/palette/palette.h"
#include "qx2/pages/operation/operation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// One conversion case. The format, hue, saturation and luminance go in, and both outputs are
// checked: the stored colour as 0xRRGGBB and the return value, 0 for a colour that can be shown
// and -1 for one that had to be clamped. Hue is in degrees, saturation and luminance in percent.
struct HslRow {
    const char *what;
    int format;
    double hue, sat, lum;
    uint32_t rgb;
    int result;
};

// Codes worked out from the conversion by hand (hundredths by truncation,
// channels truncated, blue stopping at 254).
constexpr HslRow kRows[] = {
    {"HD white from hue 0 sat 0 lum 100", 0, 0.0, 0.0, 100.0, 0xFFFFFE, 0},
    {"SD white from hue 0 sat 0 lum 100", 1, 0.0, 0.0, 100.0, 0xFFFFFE, 0},
    {"black", 0, 0.0, 0.0, 0.0, 0x000000, 0},
    {"HD hue 180", 0, 180.0, 20.0, 50.0, 0x7F8447, 0},
    {"HD hue -180 is hue 180", 0, -180.0, 20.0, 50.0, 0x7F8447, 0},
    {"SD hue 180", 1, 180.0, 20.0, 50.0, 0x7F894F, 0},
    {"HD hue 359.99", 0, 359.99, 20.0, 50.0, 0x7F7AB7, 0},
    {"HD hue -0.01 is hue 359.99", 0, -0.01, 20.0, 50.0, 0x7F7AB7, 0},
    {"HD pastel", 0, 45.0, 30.0, 60.0, 0xCC84D3, 0},
    {"SD pastel", 1, 45.0, 30.0, 60.0, 0xC17ACC, 0},
    {"HD saturated at full luminance: red clamped", 0, 90.0, 100.0, 100.0, 0xFFB7FE, -1},
    {"SD saturated at full luminance: red clamped", 1, 90.0, 100.0, 100.0, 0xFF9EFE, -1},
    {"HD saturated at zero luminance: green below 0, blue above 1", 0, 0.0, 100.0, 0.0, 0x0000FE, -1},
    {"HD hue 180 at half luminance: blue below 0", 0, 180.0, 50.0, 50.0, 0x7F8E00, -1},
    {"HD hue -180 at half luminance: the same", 0, -180.0, 50.0, 50.0, 0x7F8E00, -1},
    {"any format other than 0 is SD", 7, 45.0, 30.0, 60.0, 0xC17ACC, 0},
};

TEST(HslToRgb, WorkedExamplesHoldIncludingHdWhiteAs0xFFFFFE)
{
    for (const HslRow &r : kRows) {
        // The start value matches no row's colour, so a conversion that stores nothing fails here.
        uint32_t rgb = 0x123456;
        EXPECT_EQ(HSLtoRGB(r.format, &rgb, r.hue, r.sat, r.lum), r.result) << r.what;
        // Checked for the -1 rows too, because a clamped colour is still stored: hue 180 at 50, 50
        // returns -1 and gives 0x7F8E00.
        EXPECT_EQ(rgb, r.rgb) << r.what << std::hex << " got 0x" << rgb;
    }
}

// The default colours are the colour bars: white, yellow, cyan, green,
// magenta, red, blue, then black, in both formats and all legal.
TEST(HslToRgb, DefaultColourTableGivesTheColourBarsInBothFormats)
{
    // Indexed by table entry. Full blue reads FE, never FF, so cyan is 0x00FFFE while yellow stays
    // 0xFFFF00.
    constexpr uint32_t kBars[12] = {0xFFFFFE, 0xFFFF00, 0x00FFFE, 0x00FF00, 0xFF00FE, 0xFF0000,
                                    0x0000FE, 0, 0, 0, 0, 0};
    for (int e = 0; e < 12; e++)
        for (int f = 0; f < 2; f++) {
            const double *c = color_data[e][f];
            uint32_t rgb = 1;
            // A table row holds luminance, saturation, hue, the reverse of the argument order,
            // hence c[2], c[1], c[0].
            EXPECT_EQ(HSLtoRGB(f, &rgb, c[2], c[1], c[0]), 0) << "entry " << e << " format " << f;
            EXPECT_EQ(rgb, kBars[e]) << "entry " << e << " format " << f;
        }
}

// Channels are truncated to whole bytes, so a slightly altered table value could still give the
// right bar; the numbers themselves are pinned here.
TEST(HslToRgb, DefaultTableRowsAreAsWritten)
{
    EXPECT_DOUBLE_EQ(color_data[2][0][0], 78.7);
    EXPECT_DOUBLE_EQ(color_data[2][0][1], 86.1);
    EXPECT_DOUBLE_EQ(color_data[2][0][2], 282.9);
    EXPECT_DOUBLE_EQ(color_data[2][1][0], 70.1);
    EXPECT_DOUBLE_EQ(color_data[2][1][1], 98.8);
    EXPECT_DOUBLE_EQ(color_data[2][1][2], 288.6);
    EXPECT_DOUBLE_EQ(color_data[6][1][2], 350.7);
    EXPECT_DOUBLE_EQ(color_data[4][0][0], 28.4);
    for (int e = 7; e < 12; e++)
        for (int f = 0; f < 2; f++)
            for (int v = 0; v < 3; v++)
                EXPECT_EQ(color_data[e][f][v], 0.0);
}

TEST(HslToRgb, NotANumberIsIllegalBlackAndHugeValuesStayInRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    uint32_t rgb = 5;
    EXPECT_EQ(HSLtoRGB(0, &rgb, nan, 0, 50), -1);
    EXPECT_EQ(rgb, 0u);
    rgb = 5;
    // An infinite input ends as black like a NaN, unlike the huge but finite luminances below,
    // which clamp to white or black.
    EXPECT_EQ(HSLtoRGB(1, &rgb, 0, inf, 50), -1);
    EXPECT_EQ(rgb, 0u);
    EXPECT_EQ(HSLtoRGB(0, nullptr, 0, 0, 50), -1);
    // No reset is needed from here on: each expected colour differs from the one the previous call
    // left.
    EXPECT_EQ(HSLtoRGB(0, &rgb, 0, 0, 1e300), -1);
    EXPECT_EQ(rgb, 0xFFFFFEu);
    EXPECT_EQ(HSLtoRGB(0, &rgb, 0, 0, -1e300), -1);
    EXPECT_EQ(rgb, 0u);
}

} // namespace
