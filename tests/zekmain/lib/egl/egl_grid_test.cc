// Cell rectangles of the editor screen: fills with the edge rule, outlines,
// and the display pushes that the flush hook records.
#include <gtest/gtest.h>

#include <string>

#include "tests/zekmain/support/egl_kit.h"
#include "zekmain/lib/egl/egl.h"

using namespace egl_kit;

namespace {

class EglGrid : public Screen {};

// Line comes before column, so the first pair runs down and then across, while width comes before
// height; all four count cells. A cell is 10 by 17 pixels and the grid starts at pixel (2,2): row
// {5, 10, 3, 2} covers x from 2 + 100 = 102 to 131 and y from 2 + 85 = 87 to 120.
struct CellRow {
    int line, column, width, height;
    // The empty value {0, 0, -1, -1} gives a size of 0 under the inclusive formula x1 - x0 + 1.
    Box px; // pixels covered, inclusive; x1 < x0 when nothing
};

// The union of the cells, widened to the screen edge where the rectangle
// touches the grid's border, clipped to the grid.
const CellRow kCellRows[] = {
    {0, 0, 1, 1, {0, 0, 11, 18}},
    {5, 10, 3, 2, {102, 87, 131, 120}},
    {44, 101, 1, 1, {1012, 750, 1023, 767}},
    {-3, -3, 5, 5, {0, 0, 21, 35}},
    {0, 100, 10, 1, {1002, 0, 1023, 18}},
    {10, 0, 102, 1, {0, 172, 1023, 188}},
    {43, 50, 1, 5, {502, 733, 511, 767}},
    {0, 0, 102, 45, {0, 0, 1023, 767}},
    {45, 0, 1, 1, {0, 0, -1, -1}},
    {0, 102, 1, 1, {0, 0, -1, -1}},
    {3, -5, 5, 1, {0, 0, -1, -1}},
    {3, 3, 0, 1, {0, 0, -1, -1}},
    {3, 3, 1, -1, {0, 0, -1, -1}},
};

TEST_F(EglGrid, FillCoversTheCellsWithTheEdgeRule)
{
    for (const CellRow &r : kCellRows) {
        SCOPED_TRACE(testing::Message() << r.line << "," << r.column << " " << r.width << "x" << r.height);
        // Black again for each row, or the red of the row before would still be on the surface
        // when this one is measured.
        EGL_Draw_FillRect(0, 0, 1024, 768, kBlack);
        EXPECT_EQ(EGL_FillRectS(r.line, r.column, r.width, r.height, kRed), 0);
        expect_filled(kRed, r.px);
    }
}

TEST_F(EglGrid, UpdateLinePushesTheSameRectangle)
{
    for (const CellRow &r : kCellRows) {
        SCOPED_TRACE(testing::Message() << r.line << "," << r.column << " " << r.width << "x" << r.height);
        pushes().clear();
        EXPECT_EQ(EGL_UpdateLine(r.line, r.column, r.width, r.height), 0);
        // Even a rectangle wholly off the grid yields one push, so the record can be read before
        // the empty case is sorted out.
        ASSERT_EQ(pushes().size(), 1u);
        const EGL_FlushRecord &p = pushes()[0];
        EXPECT_EQ(p.cells, 1);
        // The cell fields repeat the arguments unclipped: a start of -3 is reported as -3, while
        // the pixel fields below hold the clipped result.
        EXPECT_EQ(p.line, r.line);
        EXPECT_EQ(p.column, r.column);
        EXPECT_EQ(p.width, r.width);
        EXPECT_EQ(p.height, r.height);
        if (r.px.x1 < r.px.x0) {
            EXPECT_TRUE(p.w == 0 || p.h == 0);
            continue;
        }
        EXPECT_EQ(p.x, r.px.x0);
        EXPECT_EQ(p.y, r.px.y0);
        EXPECT_EQ(p.w, r.px.x1 - r.px.x0 + 1);
        EXPECT_EQ(p.h, r.px.y1 - r.px.y0 + 1);
    }
}

TEST_F(EglGrid, FullFillColoursEveryPixelAndEmptiesTheBlinkTable)
{
    // Five lines of 102 cells make 510 entries, just under the table's limit of 512, so every cell
    // is registered.
    for (int line = 0; line < 5; line++)
        EGL_TextFillRectS(line, 0, std::string(102, 'v').c_str(), 2 | EGL_FONT_BLINK, kWhite, 102, kBlack, 0, 0);
    ASSERT_EQ(EGL_Blink_ValidChar_Size, 510);
    pushes().clear();
    EXPECT_EQ(EGL_FillRect(0, 0, 102, 45, kGreen), 0);
    int n = 0;
    bounds_of(kGreen, &n);
    // The cells alone span 1020 by 765 pixels; the count also proves that the margins around the
    // grid are painted.
    EXPECT_EQ(n, 1024 * 768);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 0);
    for (int l = 0; l < EGL_BLINK_ROWS; l++)
        for (int c = 0; c < EGL_BLINK_COLS; c++)
            ASSERT_EQ(EGL_Blink_Matrix[l][c], -1) << l << "," << c;
    for (const EGL_BLINK_CHAR_Info &e : EGL_Blink_CharInfo)
        ASSERT_EQ(e.blink, 0);
    // The updating call pushes the whole screen, reported as pixels only.
    ASSERT_EQ(pushes().size(), 1u);
    // A fill of the whole grid is reported without cell fields, unlike EGL_UpdateLine with the
    // same rectangle, which sets cells to 1.
    EXPECT_EQ(pushes()[0].cells, 0);
    EXPECT_EQ(pushes()[0].w, 1024);
    EXPECT_EQ(pushes()[0].h, 768);
}

TEST_F(EglGrid, DrawOnlyCallsDoNotPush)
{
    EGL_FillRectS(1, 1, 5, 5, kRed);
    EGL_TextS(1, 1, "abc", 0, kWhite);
    EGL_TextPS(2, 1, "abc", 0, kWhite);
    EGL_TextFillRectS(3, 1, "abc", 0x10, kWhite, 5, kBlue, 1, 0);
    EGL_RectS(4, 1, 5, 5, kGreen);
    EGL_Line_VA(5, 1, 0, 0, 30, kGreen);
    EGL_Line_Wipe(6, 1, 0, 0, 30, -1, 0, 0, kGreen, kRed);
    // The list is not cleared in this test, so it has to be empty when the test starts.
    EXPECT_TRUE(pushes().empty());
}

TEST_F(EglGrid, PartialFillKeepsBlinkOutsideAndClearsInside)
{
    EGL_TextFillRectS(7, 10, "vvvv", 2 | EGL_FONT_BLINK, kWhite, 4, kBlack, 0, 0);
    ASSERT_EQ(EGL_Blink_ValidChar_Size, 4);
    // Columns 11 and 12 are the middle two of the registered 10 to 13, so both neighbours show
    // that the clearing stops at the rectangle.
    EGL_FillRectS(7, 11, 2, 1, kRed);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 2);
    EXPECT_GE(EGL_Blink_Matrix[7][10], 0);
    EXPECT_EQ(EGL_Blink_Matrix[7][11], -1);
    EXPECT_EQ(EGL_Blink_Matrix[7][12], -1);
    EXPECT_GE(EGL_Blink_Matrix[7][13], 0);
    // A pixel fill of all but one column keeps the registrations.
    EGL_Draw_FillRect(0, 0, 1023, 768, kBlack);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 2);
    // The fill before this one already painted over both remaining characters, yet kept them; only
    // covering the full 1024 by 768 surface empties the table.
    EGL_Draw_FillRect(0, 0, 1024, 768, kBlack);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 0);
}

TEST_F(EglGrid, OutlineOfCells)
{
    EXPECT_EQ(EGL_Rect(2, 3, 4, 2, kRed), 0);
    // Cells (2,3)..(3,6): pixels x 32..71, y 36..69.
    int n = 0;
    Box b = bounds_of(kRed, &n);
    EXPECT_EQ(b.x0, 32);
    EXPECT_EQ(b.y0, 36);
    EXPECT_EQ(b.x1, 71);
    EXPECT_EQ(b.y1, 69);
    // Two sides of 40 pixels and two of 34, less the four corners counted twice: 144.
    EXPECT_EQ(n, 2 * 40 + 2 * 34 - 4);
    EXPECT_EQ(pixel(50, 50), kBlack);
    ASSERT_EQ(pushes().size(), 1u);
    EXPECT_EQ(pushes()[0].x, 32);
    EXPECT_EQ(pushes()[0].w, 40);
    // An outline partly off the grid is cut at the surface.
    EXPECT_EQ(EGL_RectS(44, 100, 5, 5, kGreen), 0);
    b = bounds_of(kGreen, &n);
    EXPECT_EQ(b.x0, 1002);
    EXPECT_EQ(b.y0, 750);
    EXPECT_EQ(b.x1, 1023);
    EXPECT_EQ(b.y1, 767);
    // Only the top and left sides are on the surface, 22 and 18 pixels long with one shared
    // corner. The right side would fall at x = 1051 and the bottom at y = 834, and no line is
    // drawn along the cut.
    EXPECT_EQ(n, 22 + 18 - 1);
}

TEST_F(EglGrid, UpdateRectClampsAndRefusesStartsBeyondTheSurface)
{
    // Both corners are inclusive, so 10,10 to 10,10 is one pixel. A start past the surface returns
    // -1 without a push, whereas an end before the start returns 0 and pushes an empty rectangle.
    struct Row {
        int x0, y0, x1, y1, result;
        int x, y, w, h;
    } rows[] = {
        {-5, -5, 10, 10, 0, 0, 0, 11, 11},
        {1020, 760, 2000, 2000, 0, 1020, 760, 4, 8},
        {0, 0, 1023, 767, 0, 0, 0, 1024, 768},
        {10, 10, 10, 10, 0, 10, 10, 1, 1},
        {1024, 0, 1030, 10, -1, 0, 0, 0, 0},
        {0, 768, 10, 800, -1, 0, 0, 0, 0},
        {50, 50, 40, 60, 0, 0, 0, 0, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.x0 << "," << r.y0 << "-" << r.x1 << "," << r.y1);
        pushes().clear();
        EXPECT_EQ(EGL_UpdateRect(r.x0, r.y0, r.x1, r.y1), r.result);
        if (r.result < 0) {
            EXPECT_TRUE(pushes().empty());
            continue;
        }
        ASSERT_EQ(pushes().size(), 1u);
        EXPECT_EQ(pushes()[0].cells, 0);
        EXPECT_EQ(pushes()[0].w, r.w);
        EXPECT_EQ(pushes()[0].h, r.h);
        // An empty push is checked by its size alone; its position is left open.
        if (r.w > 0) {
            EXPECT_EQ(pushes()[0].x, r.x);
            EXPECT_EQ(pushes()[0].y, r.y);
        }
    }
}

TEST_F(EglGrid, UpdateAreaCountsFromTheGridOrigin)
{
    // Line and column are only range checked and do not move the rectangle: at cell (20,50) the
    // offsets 100,40 land at pixel 102,42, which is the grid origin plus the offsets. Offsets may
    // leave the surface and are clamped, but a negative line or column is refused, where
    // EGL_UpdateLine would clip it.
    struct Row {
        int line, column, x0, y0, x1, y1, result;
        int x, y, w, h;
    } rows[] = {
        {0, 0, 0, 0, 9, 16, 0, 2, 2, 10, 17},
        {20, 50, 100, 40, 199, 59, 0, 102, 42, 100, 20},
        {3, 3, -10, -10, 2000, 2000, 0, 0, 0, 1024, 768},
        {45, 0, 0, 0, 9, 16, -1, 0, 0, 0, 0},
        {0, 102, 0, 0, 9, 16, -1, 0, 0, 0, 0},
        {-1, 0, 0, 0, 9, 16, -1, 0, 0, 0, 0},
        {0, -1, 0, 0, 9, 16, -1, 0, 0, 0, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.line << "," << r.column);
        pushes().clear();
        EXPECT_EQ(EGL_UpdateArea(r.line, r.column, r.x0, r.y0, r.x1, r.y1), r.result);
        if (r.result < 0) {
            EXPECT_TRUE(pushes().empty());
            continue;
        }
        ASSERT_EQ(pushes().size(), 1u);
        EXPECT_EQ(pushes()[0].x, r.x);
        EXPECT_EQ(pushes()[0].y, r.y);
        EXPECT_EQ(pushes()[0].w, r.w);
        EXPECT_EQ(pushes()[0].h, r.h);
    }
}

TEST_F(EglGrid, UpdateScreenPushesEverything)
{
    EXPECT_EQ(EGL_UpdateScreen(), 0);
    ASSERT_EQ(pushes().size(), 1u);
    EXPECT_EQ(pushes()[0].x, 0);
    EXPECT_EQ(pushes()[0].y, 0);
    EXPECT_EQ(pushes()[0].w, 1024);
    EXPECT_EQ(pushes()[0].h, 768);
}

} // namespace
