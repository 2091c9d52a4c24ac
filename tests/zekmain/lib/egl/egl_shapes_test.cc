// Line primitives and the shapes of the edit timeline graph, read back
// pixel by pixel.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "tests/zekmain/support/egl_kit.h"
#include "zekmain/lib/egl/egl.h"

using namespace egl_kit;

namespace {

using Pixels = std::map<std::pair<int, int>, uint32_t>;

// Every pixel that is not black.
Pixels lit()
{
    // Scans the whole surface and keys each pixel by (x, y), so the map's size is the number of
    // lit pixels. Anything drawn in black cannot be seen this way.
    Pixels p;
    for (int y = 0; y < 768; y++)
        for (int x = 0; x < 1024; x++)
            if (uint32_t c = pixel(x, y); c != kBlack)
                p[{x, y}] = c;
    return p;
}

// Expected pixels, later lines over earlier ones.
struct Want {
    Pixels px;
    // Returns the object so that shapes can be chained. A length of 0 or less adds nothing.
    Want &h(int x, int y, int len, uint32_t c)
    {
        for (int i = 0; i < len; i++)
            px[{x + i, y}] = c;
        return *this;
    }
    Want &v(int x, int y, int len, uint32_t c)
    {
        for (int i = 0; i < len; i++)
            px[{x, y + i}] = c;
        return *this;
    }
    // Width and height count both edges: box(205, 174, 30, 13) has its lines at x 205 and 234 and
    // at y 174 and 186. The corners are written twice in one colour, and a side of 1 collapses to
    // a line.
    Want &box(int x, int y, int w, int hh, uint32_t c)
    {
        h(x, y, w, c);
        h(x, y + hh - 1, w, c);
        v(x, y, hh, c);
        v(x + w - 1, y, hh, c);
        return *this;
    }
};

// Compares both ways: each wanted pixel must be there in its colour, and no other pixel may be
// lit. The sizes alone would miss a shape that is merely shifted.
void expect_pixels(const Pixels &got, const Pixels &want)
{
    EXPECT_EQ(got.size(), want.size());
    for (const auto &[at, c] : want) {
        auto it = got.find(at);
        if (it == got.end()) {
            ADD_FAILURE() << "missing " << at.first << "," << at.second;
            // Leaves before the iterator is used, since it points at no element here.
            continue;
        }
        EXPECT_EQ(it->second, c) << at.first << "," << at.second;
    }
    for (const auto &[at, c] : got)
        if (!want.count(at))
            ADD_FAILURE() << "extra " << at.first << "," << at.second;
}

class EglShapes : public Screen {
protected:
    // The rows of a table share one screen, so each must start from black or the previous shape
    // would count as extra pixels.
    static void clear() { EGL_Draw_FillRect(0, 0, 1024, 768, kBlack); }
};

// Cell (10, 20) has its top-left pixel at (202, 172); cells are 17 high.

TEST_F(EglShapes, BarOutlineAndThickEdges)
{
    // The offsets 3 and 1 put the box at x 202 + 3 and y 172 + 1 + 1. Flags 1 | 8 thicken the top
    // and right edges by three pixels, 2 | 4 the bottom and left, always inwards, so the outline
    // keeps its size.
    struct Row {
        int flags;
        Want want;
    } rows[] = {
        {0, Want().box(205, 174, 30, 13, kRed)},
        {1 | 8, Want().box(205, 174, 30, 13, kRed).h(206, 175, 28, kRed).h(206, 176, 28, kRed).h(206, 177, 28, kRed)
                     .v(231, 175, 11, kRed).v(232, 175, 11, kRed).v(233, 175, 11, kRed)},
        {2 | 4, Want().box(205, 174, 30, 13, kRed).h(206, 183, 28, kRed).h(206, 184, 28, kRed).h(206, 185, 28, kRed)
                     .v(206, 175, 11, kRed).v(207, 175, 11, kRed).v(208, 175, 11, kRed)},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.flags);
        clear();
        EXPECT_EQ(EGL_Line_BAR(10, 20, 3, 1, 30, r.flags, kRed), 0);
        expect_pixels(lit(), r.want.px);
    }
    clear();
    // Must give the same outline as EGL_Line_BAR with flags 0.
    EXPECT_EQ(EGL_Line_VA(10, 20, 3, 1, 30, kRed), 0);
    expect_pixels(lit(), Want().box(205, 174, 30, 13, kRed).px);
}

TEST_F(EglShapes, AreaBracketsTheSpan)
{
    EXPECT_EQ(EGL_Line_Area(3, 4, 5, 0, 10, 20, 6, kGreen), 0);
    expect_pixels(lit(), Want().v(56, 53, 6, kGreen).v(77, 53, 6, kGreen).px);
}

TEST_F(EglShapes, KeyBarsWithoutRamps)
{
    // A thick edge grows into the bar's own height of 13: the upper one fills rows 173 to 176, the
    // lower one 182 to 185, and the end lines shorten to 11. Width 0 leaves a single vertical
    // line. Kinds other than 1 and 2 draw nothing but still return 0.
    struct Row {
        const char *what;
        int width, kind, thick;
        Want want;
    } rows[] = {
        {"upper", 20, 1, 0,
         Want().h(202, 173, 20, kRed).h(202, 185, 20, kRed).v(202, 173, 13, kRed).v(221, 173, 13, kRed)},
        {"upper thick", 20, 1, 1,
         Want().h(202, 175, 20, kRed).h(202, 173, 20, kRed).h(202, 174, 20, kRed).h(202, 176, 20, kRed)
             .h(202, 185, 20, kRed).v(202, 175, 11, kRed).v(221, 175, 11, kRed)},
        {"lower thick", 20, 2, 1,
         Want().h(202, 173, 20, kRed).h(202, 182, 20, kRed).h(202, 184, 20, kRed).h(202, 185, 20, kRed)
             .h(202, 183, 20, kRed).v(202, 173, 11, kRed).v(221, 173, 11, kRed)},
        {"upper of width 0", 0, 1, 0, Want().v(202, 173, 13, kRed)},
        {"kind 0", 20, 0, 0, Want()},
        {"kind 3", 20, 3, 1, Want()},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        clear();
        EXPECT_EQ(EGL_Line_Key(10, 20, 0, 0, r.width, 0, 0, r.kind, r.thick, kRed), 0);
        expect_pixels(lit(), r.want.px);
    }
}

TEST_F(EglShapes, KeyBarWithRamps)
{
    // Width 20 with a ramp of 5 in and 4 out: the top line runs from 207 to 221, the bottom line
    // from 202 to 225.
    EXPECT_EQ(EGL_Line_Key(10, 20, 0, 0, 20, 5, 4, 2, 0, kRed), 0);
    Pixels got = lit();
    // Top line from x0 + ramp_in, bottom line width + ramp_out long.
    for (int x = 207; x <= 221; x++)
        EXPECT_TRUE(got.count({x, 173})) << x;
    for (int x = 202; x <= 225; x++)
        EXPECT_TRUE(got.count({x, 185})) << x;
    // Diagonals from (206, 173) to (202, 185) and (221, 173) to (224, 185),
    // no vertical line at either end.
    for (auto at : {std::pair{206, 173}, {202, 185}, {221, 173}, {224, 185}})
        EXPECT_TRUE(got.count(at)) << at.first << "," << at.second;
    // These two points would be lit if the ends were still drawn as vertical lines.
    EXPECT_FALSE(got.count({202, 175}));
    EXPECT_FALSE(got.count({221, 181}));
    // The exact steps of the diagonals are left open. Each row between the two lines must have at
    // least one pixel in both ramps and none elsewhere, so a gap or a stray pixel fails.
    for (int y = 174; y <= 184; y++) {
        int start = 0, end = 0;
        for (const auto &[at, c] : got) {
            if (at.second != y)
                continue;
            EXPECT_TRUE((at.first >= 202 && at.first <= 206) || (at.first >= 221 && at.first <= 224))
                << at.first << "," << y;
            start += at.first <= 206;
            end += at.first >= 221;
        }
        EXPECT_GE(start, 1) << y;
        EXPECT_GE(end, 1) << y;
    }
}

TEST_F(EglShapes, WipeBarsWithoutATransition)
{
    // Cell (10, 20): x0 202, y0 172; box top T 176, height 27, bottom 202.
    struct Row {
        // Red has its thick edge above the box, rows 173 to 175; blue has it around the bottom,
        // rows 201 to 204. With split 10, red covers 202 to 210 and blue starts at 202 + 10 + 1 =
        // 213, leaving two dark columns. A split below 0 or beyond the width draws one red bar,
        // and one close to either end shrinks that side to a vertical line.
        const char *what;
        int split;
        Want want;
    } rows[] = {
        {"no split", -1,
         Want().box(202, 176, 40, 27, kRed).h(202, 173, 40, kRed).h(202, 174, 40, kRed).h(202, 175, 40, kRed)},
        {"split beyond the width", 41,
         Want().box(202, 176, 40, 27, kRed).h(202, 173, 40, kRed).h(202, 174, 40, kRed).h(202, 175, 40, kRed)},
        {"negative split", -7,
         Want().box(202, 176, 40, 27, kRed).h(202, 173, 40, kRed).h(202, 174, 40, kRed).h(202, 175, 40, kRed)},
        {"split in the middle", 10,
         Want().box(202, 176, 9, 27, kRed).h(202, 173, 9, kRed).h(202, 174, 9, kRed).h(202, 175, 9, kRed)
             .box(213, 176, 29, 27, kBlue).h(213, 201, 29, kBlue).h(213, 203, 29, kBlue).h(213, 204, 29, kBlue)},
        {"split at the start", 2,
         Want().v(202, 173, 30, kRed).box(205, 176, 37, 27, kBlue).h(205, 201, 37, kBlue).h(205, 203, 37, kBlue)
             .h(205, 204, 37, kBlue)},
        {"split at the end", 37,
         Want().box(202, 176, 37, 27, kRed).h(202, 173, 37, kRed).h(202, 174, 37, kRed).h(202, 175, 37, kRed)
             .v(241, 176, 27, kBlue)},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        clear();
        EXPECT_EQ(EGL_Line_Wipe(10, 20, 0, 0, 40, r.split, 0, 0, kRed, kBlue), 0);
        expect_pixels(lit(), r.want.px);
    }
}

TEST_F(EglShapes, WipeRefusesTransitionsThatDoNotFit)
{
    // The inner check comes first: 30, 15, 20 breaks both rules and gives 1. The last row is one
    // pixel too long, 40 + 1 against 40.
    struct Row {
        int split, trans, inner, result;
    } rows[] = {
        {10, 3, 5, 1},  // trans < inner
        {30, 15, 0, 2}, // split + trans > width
        {30, 15, 20, 1},
        {40, 1, 0, 2},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.split << " " << r.trans << " " << r.inner);
        EXPECT_EQ(EGL_Line_Wipe(10, 20, 0, 0, 40, r.split, r.trans, r.inner, kRed, kBlue), r.result);
        // A refusal must come before any drawing, which is also why the rows need no clearing
        // between them.
        EXPECT_TRUE(lit().empty());
    }
}

TEST_F(EglShapes, WipeWithATransition)
{
    struct Probe {
        int x, y;
        uint32_t c;
    };
    // Only chosen points are probed, so the exact steps of the slanted edges stay open. In the
    // middle case red's top ends at 202 + 10 + 8 - 2 = 218 and blue's starts at 221, while along
    // the bottom red ends at 210 and blue starts at 213.
    struct Row {
        const char *what;
        int split, trans, inner;
        std::vector<Probe> probes;
    } rows[] = {
        {"middle", 10, 8, 2,
         {{202, 176, kRed},  {218, 176, kRed},  {202, 173, kRed},  {212, 173, kRed},  {213, 173, kBlack},
          {202, 190, kRed},  {202, 202, kRed},  {210, 202, kRed},  {221, 176, kBlue}, {241, 176, kBlue},
          {213, 202, kBlue}, {241, 202, kBlue}, {213, 201, kBlue}, {213, 204, kBlue}, {241, 204, kBlue},
          {241, 190, kBlue}, {230, 190, kBlack}, {219, 176, kBlack}}},
        {"at the start", 1, 6, 0,
         {{202, 175, kRed},  {203, 175, kBlack}, {202, 176, kRed},  {208, 176, kRed},  {202, 202, kRed},
          {211, 176, kBlue}, {241, 176, kBlue}, {205, 202, kBlue}, {241, 202, kBlue}, {206, 201, kBlue},
          {241, 201, kBlue}, {205, 203, kBlue}, {205, 204, kBlue}, {241, 190, kBlue}, {225, 190, kBlack}}},
        {"at the end", 30, 8, 0,
         {{202, 176, kRed},  {238, 176, kRed},  {202, 173, kRed},  {230, 173, kRed},  {231, 173, kBlack},
          {230, 202, kRed},  {202, 202, kRed},  {233, 202, kBlue}, {241, 202, kBlue}, {234, 201, kBlue},
          {233, 204, kBlue}, {241, 190, kBlue}, {241, 176, kBlue}, {215, 190, kBlack}}},
        {"diagonal cut three pixels before the end", 1, 39, 0, {{202, 202, kRed}, {238, 176, kRed}, {241, 176, kBlue}}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        clear();
        EXPECT_EQ(EGL_Line_Wipe(10, 20, 0, 0, 40, r.split, r.trans, r.inner, kRed, kBlue), 0);
        for (const Probe &p : r.probes)
            EXPECT_EQ(pixel(p.x, p.y), p.c) << p.x << "," << p.y;
        // Nothing outside the shape's two lines and width.
        for (const auto &[at, c] : lit()) {
            // The limits are the width of 40 from x 202 and two cell lines of 17 from y 172.
            EXPECT_GE(at.first, 202);
            EXPECT_LE(at.first, 241);
            EXPECT_GE(at.second, 172);
            EXPECT_LE(at.second, 205);
        }
    }
}

TEST_F(EglShapes, ShapesFarOutsideDrawNothing)
{
    // 2000000000 columns of 10 pixels do not fit in 32 bits. A wrapped position could land on the
    // screen, so the black surface at the end is the real check.
    EXPECT_EQ(EGL_Line_BAR(2000000000, 5, 0, 0, 30, 15, kRed), 0);
    EXPECT_EQ(EGL_Line_Key(5, 5, 2000000000, 0, 2000000000, 5, 2000000000, 1, 1, kRed), 0);
    EXPECT_EQ(EGL_Line_Area(5, 5, 0, -2000000000, 0, 2000000000, 2000000000, kRed), 0);
    EXPECT_EQ(EGL_Line_Wipe(5, -2000000000, 0, 0, 40, 10, 8, 2, kRed, kBlue), 0);
    // Split and transition add up to exactly the width, so this is not refused with 2, yet nothing
    // may appear.
    EXPECT_EQ(EGL_Line_Wipe(5, 5, 0, 0, 2000000000, 1000000000, 1000000000, 0, kRed, kBlue), 0);
    EXPECT_TRUE(lit().empty());
}

// Adds nothing to its base; it gives the tests of the plain drawing calls, which take pixels and
// not cells, a suite name of their own.
class EglDraw : public EglShapes {};

TEST_F(EglDraw, HorizontalAndVerticalLines)
{
    // Clipping shortens a line without moving it: from x -3 a length of 5 covers -3 to 1, so 0 and
    // 1 remain. Row 767 is the last one on the surface, and a length of 0 or less draws nothing.
    struct Row {
        bool horizontal;
        int x, y, len;
        Want want;
    } rows[] = {
        {true, 10, 20, 5, Want().h(10, 20, 5, kRed)},
        {true, -3, 20, 5, Want().h(0, 20, 2, kRed)},
        {true, 1020, 767, 10, Want().h(1020, 767, 4, kRed)},
        {true, 10, 768, 5, Want()},
        {true, 10, 20, 0, Want()},
        {true, 10, 20, -4, Want()},
        {false, 10, 20, 5, Want().v(10, 20, 5, kRed)},
        {false, 10, -2, 5, Want().v(10, 0, 3, kRed)},
        {false, 1024, 20, 5, Want()},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.horizontal << " " << r.x << "," << r.y << " " << r.len);
        clear();
        EXPECT_EQ(r.horizontal ? EGL_Draw_HLine(r.x, r.y, r.len, kRed) : EGL_Draw_VLine(r.x, r.y, r.len, kRed), 0);
        expect_pixels(lit(), r.want.px);
    }
}

TEST_F(EglDraw, LinesAreClippedPixelByPixel)
{
    // Want builds only straight lines, so the diagonal rows get their pixels below. Both ends
    // belong to a line: 0 to 5 is six pixels. The last row crosses the surface, but at this length
    // it is expected to draw nothing.
    struct Row {
        int x0, y0, x1, y1;
        Want want;
    } rows[] = {
        {0, 0, 5, 5, Want()},
        {10, 10, 10, 10, Want()},
        {1020, 0, 1030, 10, Want()},
        {-10, 5, 10, 5, Want().h(0, 5, 11, kRed)},
        {30, 40, 30, 30, Want().v(30, 30, 11, kRed)},
        {-100000, 0, 100000, 0, Want()},
    };
    for (int i = 0; i < 6; i++)
        rows[0].want.px[{i, i}] = kRed;
    rows[1].want.px[{10, 10}] = kRed;
    // Of the eleven pixels only columns 1020 to 1023 lie on the surface.
    for (int i = 0; i < 4; i++)
        rows[2].want.px[{1020 + i, i}] = kRed;
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.x0 << "," << r.y0 << "-" << r.x1 << "," << r.y1);
        clear();
        EXPECT_EQ(EGL_Draw_Line(r.x0, r.y0, r.x1, r.y1, kRed), 0);
        expect_pixels(lit(), r.want.px);
        // The same line drawn the other way round.
        clear();
        // Swapping the ends must not change which pixels are chosen.
        EGL_Draw_Line(r.x1, r.y1, r.x0, r.y0, kRed);
        expect_pixels(lit(), r.want.px);
    }
    // A shallow line visits every column once and stays between its ends.
    clear();
    EGL_Draw_Line(100, 100, 140, 110, kRed);
    Pixels got = lit();
    EXPECT_EQ(got.size(), 41u);
    EXPECT_TRUE(got.count({100, 100}));
    EXPECT_TRUE(got.count({140, 110}));
    for (const auto &[at, c] : got) {
        EXPECT_GE(at.second, 100);
        EXPECT_LE(at.second, 110);
    }
}

TEST_F(EglDraw, RectanglesAndFills)
{
    EXPECT_EQ(EGL_Draw_Rect(100, 100, 5, 3, kRed), 0);
    expect_pixels(lit(), Want().box(100, 100, 5, 3, kRed).px);
    clear();
    EGL_Draw_Rect(100, 100, 1, 1, kRed);
    expect_pixels(lit(), Want().h(100, 100, 1, kRed).px);
    clear();
    // A side of 0 or less draws nothing, and neither does the next but one, whose right edge would
    // pass the largest 32-bit int.
    EGL_Draw_Rect(100, 100, 0, 5, kRed);
    EGL_Draw_Rect(100, 100, 5, -1, kRed);
    EGL_Draw_Rect(2147483600, 100, 100, 5, kRed);
    EXPECT_TRUE(lit().empty());
    // Covers -5 to 4 both ways, which leaves 5 * 5 = 25 pixels on the surface.
    EXPECT_EQ(EGL_Draw_FillRect(-5, -5, 10, 10, kRed), 0);
    int n = 0;
    Box b = bounds_of(kRed, &n);
    EXPECT_EQ(n, 25);
    EXPECT_EQ(b.x1, 4);
    clear();
    // Cut at the right and bottom edges to columns 1000 to 1023 and rows 700 to 767.
    EGL_Draw_FillRect(1000, 700, 100000, 100000, kRed);
    bounds_of(kRed, &n);
    EXPECT_EQ(n, 24 * 68);
}

// The editor asks for the current depth; on the dummy driver that is a
// palette of 8 bits. Every depth draws the mapped colour.
TEST(EglDepth, EveryDepthDrawsTheMappedColour)
{
    // There is no fixture here, so the test picks the driver itself and closes the screen after
    // each depth.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string fonts = font_dir();
    for (int bpp : {0, 8, 16, 24, 32}) {
        SCOPED_TRACE(bpp);
        EGL_InitParam p = editor_param(fonts.c_str());
        p.bpp = bpp;
        ASSERT_EQ(EGL_Init(&p), 0);
        SDL_Surface *s = SDL_GetVideoSurface();
        ASSERT_NE(s, nullptr);
        // Reads a pixel as stored, in the surface's own format. Rows are pitch bytes apart, which
        // may be more than the width needs, and copying byte by byte also suits 3-byte pixels,
        // which have no integer type and may be unaligned.
        auto raw = [s](int x, int y) {
            Uint32 v = 0;
            std::memcpy(&v, static_cast<uint8_t *>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                        s->format->BytesPerPixel);
            return v;
        };
        // SDL maps the expected colours for this surface: a palette index at 8 bits, a packed
        // value at the other depths.
        Uint32 red = SDL_MapRGB(s->format, 255, 0, 0), white = SDL_MapRGB(s->format, 255, 255, 255);
        Uint32 black = SDL_MapRGB(s->format, 0, 0, 0);
        EGL_Draw_Line(0, 0, 20, 20, kRed);
        EXPECT_EQ(raw(7, 7), red);
        EXPECT_EQ(raw(8, 7), black);
        // Cell (5, 5) covers x 52 to 61 and y 87 to 103. The glyph then fills y 91 to 99, so y 95
        // turns white while y 88 stays red: plain text leaves the background alone.
        EGL_FillRectS(5, 5, 1, 1, kRed);
        EXPECT_EQ(raw(55, 90), red);
        EGL_TextS(5, 5, "v", 2, kWhite);
        EXPECT_EQ(raw(55, 95), white);
        EXPECT_EQ(raw(55, 88), red);
        EGL_Quit();
    }
}

} // namespace
