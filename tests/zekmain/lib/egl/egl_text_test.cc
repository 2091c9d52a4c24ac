// Text on the editor screen: cell positions, glyphs from the font files,
// font switches and line feeds, text in a box with its alignment, and the
// rectangles the updating calls push.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/zekmain/support/egl_kit.h"
#include "zekmain/lib/egl/egl.h"

using namespace egl_kit;

namespace {

class EglText : public Screen {
protected:
    static int cx(int column) { return 2 + 10 * column; }
    static int cy(int line) { return 2 + 17 * line; }
    static void clear() { EGL_Draw_FillRect(0, 0, 1024, 768, kBlack); }
};

// Font 2's 'v' is a filled progress cell: rows 4..12 of the cell, all ten
// columns. It makes glyph positions easy to read back.
TEST_F(EglText, FirstCellStartsTwoPixelsIn)
{
    EXPECT_EQ(EGL_TextS(0, 0, "v", 2, kWhite), 0);
    expect_filled(kWhite, {2, 6, 11, 14}); // 10 x 9 = 90 pixels
}

TEST_F(EglText, MarkGlyphsOfFontTwo)
{
    // 'a' a horizontal bar through row 8, 'i' the two bottom rows.
    EGL_TextS(10, 20, "a", 2, kWhite);
    int n = 0;
    Box b = bounds_of(kWhite, &n);
    EXPECT_EQ(n, 10);
    EXPECT_EQ(b.y0, cy(10) + 8);
    EXPECT_EQ(b.x0, cx(20));
    clear();
    EGL_TextS(10, 20, "i", 2, kWhite);
    b = bounds_of(kWhite, &n);
    EXPECT_EQ(n, 20);
    EXPECT_EQ(b.y0, cy(10) + 15);
    EXPECT_EQ(b.y1, cy(10) + 16);
}

TEST_F(EglText, BoxAlignment)
{
    struct Row {
        const char *text;
        int width, align, first, last; // white pixels, x
    } rows[] = {
        {"vvvvv", 8, EGL_ALIGN_CENTER, 117, 166}, // 1.5 cells in: box x + 15
        {"vv", 5, EGL_ALIGN_CENTER, 117, 136},
        {"vv", 6, EGL_ALIGN_CENTER, 122, 141},
        {"vv", 5, EGL_ALIGN_RIGHT, 132, 151},
        {"vv", 5, EGL_ALIGN_LEFT, 102, 121},
        {"vv", 5, 7, 102, 121},
        {"vvvvv", 5, EGL_ALIGN_CENTER, 102, 151},
        {"\x82v\x80", 3, EGL_ALIGN_RIGHT, 122, 131},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.text << " w" << r.width << " a" << r.align);
        clear();
        EXPECT_EQ(EGL_TextFillRectS(5, 10, r.text, 2, kWhite, r.width, kBlue, r.align, 0), 0);
        int n = 0;
        Box b = bounds_of(kWhite, &n);
        EXPECT_EQ(b.x0, r.first);
        EXPECT_EQ(b.x1, r.last);
        EXPECT_EQ(b.y0, cy(5) + 4);
        EXPECT_EQ(n, (r.last - r.first + 1) * 9);
        // The rest of the box takes the background colour.
        Box blue = bounds_of(kBlue, &n);
        EXPECT_EQ(blue.x0, 102);
        EXPECT_EQ(blue.x1, 102 + 10 * r.width - 1);
        EXPECT_EQ(blue.y0, cy(5));
        EXPECT_EQ(blue.y1, cy(6) - 1);
        EXPECT_EQ(n, 10 * r.width * 17 - (r.last - r.first + 1) * 9);
    }
}

TEST_F(EglText, BoxTextLongerThanTheBoxShowsItsFirstCharactersFromTheLeft)
{
    EGL_TextFillRectS(5, 10, "vvwvvv", 2, kWhite, 4, kBlue, EGL_ALIGN_CENTER, 0);
    int n = 0;
    Box b = bounds_of(kWhite, &n);
    EXPECT_EQ(b.x0, 102);
    EXPECT_EQ(b.x1, 141);
    // v v w v: three filled cells and the two lines of the empty one.
    EXPECT_EQ(n, 3 * 90 + 20);
    EXPECT_EQ(pixel(127, cy(5) + 8), kBlue);
    EXPECT_EQ(pixel(127, cy(5) + 4), kWhite);
    EXPECT_EQ(pixel(142, cy(5) + 8), kBlack);
}

TEST_F(EglText, BoxEdgesInsetAndClipping)
{
    struct Row {
        int line, column, width, inset;
        Box px; // the box's background
    } rows[] = {
        {5, 10, 3, 1, {103, 87, 130, 103}},
        {5, 10, 3, 0, {102, 87, 131, 103}},
        {5, 0, 3, 1, {3, 87, 30, 103}},
        {5, 0, 3, 0, {0, 87, 31, 103}},
        {0, 99, 3, 0, {992, 0, 1023, 18}},
        {0, 99, 3, 1, {993, 0, 1020, 18}},
        {44, 10, 3, 1, {103, 750, 130, 767}},
        {5, -2, 5, 0, {0, 87, 31, 103}},
        {5, 100, 5, 0, {1002, 87, 1023, 103}},
        {45, 10, 3, 0, {0, 0, -1, -1}},
        {-1, 10, 3, 0, {0, 0, -1, -1}},
        {5, 102, 3, 0, {0, 0, -1, -1}},
        {5, 10, 0, 0, {0, 0, -1, -1}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.line << "," << r.column << " w" << r.width << " inset" << r.inset);
        clear();
        pushes().clear();
        EXPECT_EQ(EGL_TextFillRect(r.line, r.column, "", 0, kWhite, r.width, kBlue, 0, r.inset), 0);
        expect_filled(kBlue, r.px);
        if (r.px.x1 < r.px.x0) {
            EXPECT_TRUE(pushes().empty());
            continue;
        }
        // The updating call pushes exactly the box.
        ASSERT_EQ(pushes().size(), 1u);
        EXPECT_EQ(pushes()[0].x, r.px.x0);
        EXPECT_EQ(pushes()[0].y, r.px.y0);
        EXPECT_EQ(pushes()[0].w, r.px.x1 - r.px.x0 + 1);
        EXPECT_EQ(pushes()[0].h, r.px.y1 - r.px.y0 + 1);
    }
}

TEST_F(EglText, ClippedBoxPlacesTheTextInItsVisiblePart)
{
    EGL_TextFillRectS(5, -2, "vvv", 2, kWhite, 5, kBlue, 0, 0);
    int n = 0;
    Box b = bounds_of(kWhite, &n);
    EXPECT_EQ(b.x0, 2);
    EXPECT_EQ(b.x1, 31);
}

TEST_F(EglText, LineFeedOnTheLastLineIsSkippedWhenTheGlyphsDoNotFit)
{
    EXPECT_EQ(EGL_Draw_Text(cx(0), cy(44), "v\nv", 2, kWhite), 2);
    clear();
    EXPECT_EQ(EGL_TextS(44, 0, "v\nv", 2, kWhite), 0);
    int n = 0;
    Box b = bounds_of(kWhite, &n);
    EXPECT_EQ(n, 90);
    EXPECT_EQ(b.y0, cy(44) + 4);
    EXPECT_EQ(b.y1, cy(44) + 12);
    // From line 43 the second line lands on line 44, at the start column.
    clear();
    EGL_TextS(43, 7, "vv\nv", 2, kWhite);
    b = bounds_of(kWhite, &n);
    EXPECT_EQ(n, 270);
    EXPECT_EQ(pixel(cx(7), cy(44) + 8), kWhite);
    EXPECT_EQ(pixel(cx(8), cy(44) + 8), kBlack);
}

TEST_F(EglText, LineFeedOnTheLastLineDrawsBelowTheGridWhenTheGlyphsFit)
{
    FontFiles files;
    TinyFont flat(1, 10);
    flat.put(files);
    ASSERT_TRUE(reopen_with(files));
    EXPECT_EQ(EGL_TextS(44, 0, "A\nA", 0, kWhite), 0);
    int n = 0;
    Box b = bounds_of(kWhite, &n);
    EXPECT_EQ(n, 20);
    EXPECT_EQ(b.y0, cy(44));
    EXPECT_EQ(b.y1, 767);
    EXPECT_EQ(pixel(2, 767), kWhite);
}

TEST_F(EglText, FontSwitchesTakeNoCell)
{
    // 0x82 switches to the mark font, 0x80 back; 0x90 is skipped and
    // changes nothing.
    EGL_TextS(3, 3, "\x82v\x90v\x80v", 0, kWhite);
    int y = cy(3) + 8;
    for (int x = cx(3); x < cx(5); x++)
        ASSERT_EQ(pixel(x, y), kWhite) << x;
    // The third character is font 0's letter, not a filled cell.
    int lit = 0;
    for (int x = cx(5); x < cx(6); x++)
        lit += pixel(x, cy(3) + 4) == kWhite;
    EXPECT_LT(lit, 10);
    // The height of the call's font holds after the switch.
    clear();
    EXPECT_EQ(EGL_Draw_Text(100, 100, "\x82v", 0, kWhite), 1);
    int n = 0;
    bounds_of(kWhite, &n);
    EXPECT_EQ(n, 90);
}

TEST_F(EglText, GlyphsCrossingTheSurfaceEdgeAreSkippedOneByOne)
{
    struct Row {
        int x, y;
        const char *text;
        int lit;
    } rows[] = {
        {1014, 100, "v", 90}, {1015, 100, "v", 0}, {-1, 100, "v", 0},  {100, -1, "v", 0},
        {100, 751, "v", 90},  {100, 752, "v", 0},  {-5, 100, "vv", 90}, {1004, 100, "vvv", 180},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y << " " << r.text);
        clear();
        EXPECT_EQ(EGL_Draw_Text(r.x, r.y, r.text, 2, kWhite), 1);
        int n = 0;
        bounds_of(kWhite, &n);
        EXPECT_EQ(n, r.lit);
    }
}

TEST_F(EglText, NullTextsDrawNothing)
{
    EXPECT_EQ(EGL_Draw_Text(10, 10, nullptr, 0, kWhite), -1);
    EXPECT_EQ(EGL_Draw_TextP(10, 10, nullptr, 0, kWhite), -1);
    EXPECT_EQ(EGL_TextS(1, 1, nullptr, 0, kWhite), 0);
    EXPECT_EQ(EGL_Text(1, 1, nullptr, 0, kWhite), 0);
    EXPECT_EQ(EGL_TextPS(1, 1, nullptr, 0, kWhite), 0);
    EXPECT_EQ(EGL_TextFillRect(1, 1, nullptr, 0, kWhite, 5, kBlue, 0, 0), 0);
    int n = 0;
    bounds_of(kBlack, &n);
    EXPECT_EQ(n, 1024 * 768);
    EXPECT_TRUE(pushes().empty());
}

TEST_F(EglText, FontNumbersBeyondTheTenDrawNothing)
{
    EXPECT_EQ(EGL_Draw_Text(100, 100, "vv\nv", 12, kWhite), 2);
    EXPECT_EQ(EGL_Draw_TextP(100, 100, "vv", 15, kWhite), 1);
    int n = 0;
    bounds_of(kWhite, &n);
    EXPECT_EQ(n, 0);
    // The blink bit and higher bits do not change the font number.
    EXPECT_EQ(EGL_Draw_Text(100, 100, "v", 0x32, kWhite), 1);
    bounds_of(kWhite, &n);
    EXPECT_EQ(n, 90);
}

TEST_F(EglText, PrintableLength)
{
    struct Row {
        const char *text;
        int len;
    } rows[] = {{"", 0}, {"abc", 3}, {"a\nb", 2}, {"\x82z\x80", 1}, {"\x01\x7f~ ", 2}, {nullptr, 0}, {"\xff\x83 x", 2}};
    for (const Row &r : rows)
        EXPECT_EQ(EGL_TextLen(r.text), r.len) << (r.text ? r.text : "(null)");
}

TEST_F(EglText, UpdatingTextPushesLengthByLines)
{
    EXPECT_EQ(EGL_Text(2, 3, "ab\ncd", 0, kWhite), 0);
    ASSERT_EQ(pushes().size(), 1u);
    EXPECT_EQ(pushes()[0].cells, 0);
    EXPECT_EQ(pushes()[0].x, 32);
    EXPECT_EQ(pushes()[0].y, 36);
    EXPECT_EQ(pushes()[0].w, 40);
    EXPECT_EQ(pushes()[0].h, 34);
    pushes().clear();
    EXPECT_EQ(EGL_TextP(44, 100, "abc", 0, kWhite), 0);
    ASSERT_EQ(pushes().size(), 1u);
    EXPECT_EQ(pushes()[0].x, 1002);
    EXPECT_EQ(pushes()[0].w, 22); // cut at the surface's edge
    EXPECT_EQ(pushes()[0].h, 17);
}

TEST_F(EglText, PlainTextIgnoresTheBlinkBit)
{
    EGL_Text(4, 4, "vv", 2 | EGL_FONT_BLINK, kWhite);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 0);
    EXPECT_EQ(pixel(cx(4) + 3, cy(4) + 8), kWhite);
}

TEST_F(EglText, SingleCharacterOnlyForPrintableCodes)
{
    EXPECT_EQ(_egl_Draw_Char(100, 100, 'v', 2, kWhite), 0);
    int n = 0;
    bounds_of(kWhite, &n);
    EXPECT_EQ(n, 90);
    clear();
    for (int code : {0, 10, 31, 127, 200, -5})
        EXPECT_EQ(_egl_Draw_Char(100, 100, code, 2, kWhite), -1) << code;
    bounds_of(kWhite, &n);
    EXPECT_EQ(n, 0);
}

// A font of the test's own with glyphs of different widths.
TEST_F(EglText, ProportionalAdvanceByGlyphWidth)
{
    FontFiles files;
    TinyFont t(17, 0);
    // Rebuild font 0 with 'A' 3 columns wide and 'B' 5, every other glyph
    // empty; full coverage.
    std::vector<uint8_t> img;
    for (int c = 1; c < 128; c++) {
        t.word(0, c) = int32_t(img.size());
        int w = c == 'A' ? 3 : c == 'B' ? 5 : 0;
        img.insert(img.end(), size_t(w * 17), 255);
    }
    t.img = img;
    t.put(files);
    ASSERT_TRUE(reopen_with(files));
    EXPECT_EQ(EGL_Draw_TextP(100, 100, "AB", 0, kWhite), 1);
    int n = 0;
    Box b = bounds_of(kWhite, &n);
    EXPECT_EQ(n, 8 * 17);
    EXPECT_EQ(b.x0, 100);
    EXPECT_EQ(b.x1, 107);
    // Fixed pitch puts B a whole cell on.
    clear();
    EGL_Draw_Text(100, 100, "AB", 0, kWhite);
    EXPECT_EQ(pixel(102, 100), kWhite);
    EXPECT_EQ(pixel(103, 100), kBlack);
    EXPECT_EQ(pixel(110, 100), kWhite);
    EXPECT_EQ(pixel(114, 100), kWhite);
    // Grid version: cell position, proportional advance.
    clear();
    EGL_TextPS(1, 1, "BA", 0, kWhite);
    b = bounds_of(kWhite, &n);
    EXPECT_EQ(b.x0, cx(1));
    EXPECT_EQ(b.x1, cx(1) + 7);
}

TEST_F(EglText, ProportionalLineFeedAdvancesByTheGlyphHeight)
{
    FontFiles files;
    TinyFont flat(1, 10);
    flat.put(files);
    ASSERT_TRUE(reopen_with(files));
    EXPECT_EQ(EGL_Draw_TextP(0, 0, "A\nA", 0, kWhite), 2);
    EXPECT_EQ(pixel(0, 0), kWhite);
    EXPECT_EQ(pixel(0, 1), kWhite);
    EXPECT_EQ(pixel(0, 2), kBlack);
    clear();
    EXPECT_EQ(EGL_Draw_Text(0, 0, "A\nA", 0, kWhite), 2);
    EXPECT_EQ(pixel(0, 1), kBlack);
    EXPECT_EQ(pixel(0, 17), kWhite);
}

} // namespace
