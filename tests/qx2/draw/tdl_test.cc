// Bitmap-font drawing library.
#include "qx2/draw/tdl.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

namespace {

class Tdl : public ::testing::Test {
protected:
    menu_kit::Screen scr;
    int count(uint32_t colour, int x1 = 0, int y1 = 0, int x2 = 799, int y2 = 599)
    {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                n += scr.pixel(x, y) == colour;
        return n;
    }
};

TEST_F(Tdl, SymbolSizes)
{
    EXPECT_EQ(TDL_GetSymbolSize(nullptr, 4), 1u);
    EXPECT_EQ(TDL_GetSymbolSize("", 4), static_cast<uint32_t>(14 << 16));
    EXPECT_EQ(TDL_GetSymbolSize("ab\nW", 4), static_cast<uint32_t>((28 << 16) | 12));
    EXPECT_EQ(TDL_GetSymbolSize("a\n", 0), static_cast<uint32_t>((20 << 16) | 6));
    EXPECT_EQ(TDL_GetSymbolWidth(nullptr, 0), 1);
    EXPECT_EQ(TDL_GetSymbolWidth("Wi", 0), 11);
    // The font number is the low 24 bits.
    EXPECT_EQ(TDL_GetSymbolSize("a", 0x7F000004), TDL_GetSymbolSize("a", 4));
    int pitch = 0;
    EXPECT_EQ(TDL_GetSymbolSize_PRO("ab\nc", 0, &pitch), static_cast<uint32_t>((20 << 16) | 16));
    EXPECT_EQ(pitch, 8);
}

TEST_F(Tdl, GlyphsDrawAndStopAtEdge)
{
    EXPECT_EQ(TDL_SymbolS(0, 0, nullptr, 0, 0xFFFFFF), -1);
    TDL_SymbolS(10, 10, "ab", 0, 0xFF0000);
    EXPECT_EQ(count(0xFF0000), 2 * 6 * 10);
    // A glyph that would pass the right edge ends the whole text, later lines too.
    TDL_FillRectS(0, 0, 799, 599, 0);
    TDL_SymbolS(790, 100, "ab\ncd", 0, 0x00FF00);
    EXPECT_EQ(count(0x00FF00), 6 * 10);
    TDL_FillRectS(0, 0, 799, 599, 0);
    TDL_SymbolS(788, 590, "ab", 0, 0x00FF00); // ends exactly at both edges
    EXPECT_EQ(count(0x00FF00), 2 * 6 * 10);
    // Bytes without a glyph draw nothing.
    TDL_FillRectS(0, 0, 799, 599, 0);
    TDL_SymbolS(0, 0, "\x7f\x80\xff", 0, 0x00FF00);
    EXPECT_EQ(count(0x00FF00), 0);
}

TEST_F(Tdl, WidthLimitedAndWrapped)
{
    TDL_SymbolWS(0, 0, 12, "ab", 0, 0x0000FF); // exact width cuts the last glyph
    EXPECT_EQ(count(0x0000FF), 6 * 10);
    TDL_FillRectS(0, 0, 799, 599, 0);
    TDL_SymbolBS(0, 0, 13, 30, "abcdef", 0, 0x0000FF, 0); // box of three heights: two lines
    EXPECT_EQ(count(0x0000FF), 4 * 6 * 10);
    EXPECT_EQ(TDL_GetSymbolLine(13, "abcdef", 0), 3);
    EXPECT_EQ(TDL_GetSymbolLine(100, "", 0), 1);
    EXPECT_EQ(TDL_GetSymbolLine(100, nullptr, 0), 0);
    TDL_FillRectS(0, 0, 799, 599, 0);
    TDL_SymbolBS(0, 0, 13, 100, "abcdef", 0, 0x0000FF, 1); // first line skipped
    EXPECT_EQ(count(0x0000FF, 0, 0, 799, 9), 12 * 10);
}

// Lines of a text: one more than its line feeds.
int line_count(const char *text)
{
    int lines = 1;
    for (const char *p = text; *p; p++)
        lines += *p == '\n';
    return lines;
}

// Captions and box widths and the lines the word wrap makes of them, in
// the synthetic font (every glyph 6 pixels wide, "i" 3, "W" 8): a line
// holds glyphs while they stay below the width, so 61 takes ten, 73
// twelve.
TEST_F(Tdl, WordWrap)
{
    struct Case {
        const char *text;
        int width;
        const char *lines; // the lines joined by line feeds
    } cases[] = {
        {"10Key Reg Assign", 73, "10Key Reg\nAssign"},      // not "10Key Reg As" / "sign"
        {"10Key Reg Assign", 61, "10Key Reg\nAssign"},      // the blank before "Assign" fits
        {"Setup>PNL\n10Key Reg Assign", 73, "Setup>PNL\n10Key Reg\nAssign"},
        {"Reg Assign", 37, "Reg\nAssign"},
        {"Reg Assign", 19, "Reg\nAss\nign"},               // the blank that does not fit ends the line
        {"M/E  Key", 37, "M/E\nKey"},                       // the whole run of blanks goes
        {"Key Frame", 25, "Key\nFram\ne"},                 // "Frame" alone is wider than a line
        {"Transition", 31, "Trans\nition"},                 // one long word: by characters
        {"VQE\n   3", 61, "VQE\n   3"},                    // leading blanks stay
        {"Key\n\nFrame", 61, "Key\n\nFrame"},              // line feeds stay as they are
        {"abcdef", 37, "abcdef"},
        {"abcdef", 36, "abcde\nf"},
        {"Wiii Wiii", 31, "Wiii\nWiii"},                    // by glyph widths, not characters
        {"", 61, ""},
    };
    for (const Case &c : cases) {
        char out[64];
        ASSERT_EQ(TDL_WordWrap(c.width, c.text, 0, out, sizeof out), 0) << c.text;
        EXPECT_STREQ(out, c.lines) << c.text << " in " << c.width;
        // Drawn in the same box, the wrapped text breaks nowhere else.
        EXPECT_EQ(TDL_GetSymbolLine(c.width, out, 0), line_count(out)) << c.text << " in " << c.width;
        char laid[64];
        ASSERT_EQ(TDL_BoxLines(c.width, out, 0, laid, sizeof laid), 0) << c.text;
        EXPECT_STREQ(laid, out) << c.text << " in " << c.width;
    }
    char small[8];
    EXPECT_EQ(TDL_WordWrap(61, nullptr, 0, small, sizeof small), -1);
    EXPECT_EQ(TDL_WordWrap(61, "abc", 0, nullptr, 8), -1);
    EXPECT_EQ(TDL_WordWrap(61, "abcdefgh", 0, small, sizeof small), -1); // no room for the end
    EXPECT_EQ(TDL_WordWrap(61, "abcdefg", 0, small, sizeof small), 0);
    EXPECT_STREQ(small, "abcdefg");
}

// The box's own wrap, by glyphs: a line ends before the glyph that would
// reach the width, wherever that falls in a word.
TEST_F(Tdl, BoxLinesAreTheBoxWrap)
{
    struct Case {
        const char *text;
        int width;
        const char *lines;
    } cases[] = {
        {"10Key Reg Assign", 73, "10Key Reg As\nsign"},
        {"abcdef", 37, "abcdef"},
        {"abcdef", 36, "abcde\nf"},
        {"Key\n\nFrame", 61, "Key\n\nFrame"},
        {"Wiii Wiii", 31, "Wiii \nWiii"},
        {"WWW", 5, "W\nW\nW"}, // a glyph wider than the box keeps a line of its own
        {"", 61, ""},
    };
    for (const Case &c : cases) {
        char out[64];
        ASSERT_EQ(TDL_BoxLines(c.width, c.text, 0, out, sizeof out), 0) << c.text;
        EXPECT_STREQ(out, c.lines) << c.text << " in " << c.width;
        EXPECT_EQ(TDL_GetSymbolLine(c.width, c.text, 0), line_count(out)) << c.text << " in " << c.width;
    }
    char small[8];
    EXPECT_EQ(TDL_BoxLines(61, nullptr, 0, small, sizeof small), -1);
    EXPECT_EQ(TDL_BoxLines(61, "abc", 0, nullptr, 8), -1);
    EXPECT_EQ(TDL_BoxLines(36, "abcdefg", 0, small, sizeof small), -1); // "abcde\nfg" and its end
    EXPECT_EQ(TDL_BoxLines(61, "abcdefg", 0, small, sizeof small), 0);
}

TEST_F(Tdl, PutFitKeepsThePictureEdges)
{
    // A 60 x 60 picture: a one-pixel red rim, a green face and a blue
    // middle column and row.
    SDL_Surface *pic = SDL_CreateRGBSurface(SDL_SWSURFACE, 60, 60, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    ASSERT_NE(pic, nullptr);
    SDL_FillRect(pic, nullptr, 0x00FF00);
    SDL_Rect rim[4] = {{0, 0, 60, 1}, {0, 59, 60, 1}, {0, 0, 1, 60}, {59, 0, 1, 60}};
    for (SDL_Rect &r : rim)
        SDL_FillRect(pic, &r, 0xFF0000);
    SDL_Rect mid[2] = {{30, 1, 1, 58}, {1, 30, 58, 1}};
    for (SDL_Rect &r : mid)
        SDL_FillRect(pic, &r, 0x0000FF);
    TDL_FillRectS(0, 0, 799, 599, 0);
    // Into a 47 x 48 cell: the rim stays on the cell's edge, the middle
    // goes, and nothing is drawn outside the cell.
    EXPECT_EQ(TDL_PutFitS(100, 200, 146, 247, pic), 0);
    EXPECT_EQ(count(0, 0, 0, 799, 599), 800 * 600 - 47 * 48);
    for (int x = 100; x <= 146; x++) {
        EXPECT_EQ(scr.pixel(x, 200), 0xFF0000u) << x;
        EXPECT_EQ(scr.pixel(x, 247), 0xFF0000u) << x;
    }
    for (int y = 200; y <= 247; y++) {
        EXPECT_EQ(scr.pixel(100, y), 0xFF0000u) << y;
        EXPECT_EQ(scr.pixel(146, y), 0xFF0000u) << y;
    }
    EXPECT_EQ(count(0x0000FF, 100, 200, 146, 247), 0);
    // A cell the picture fits into takes it whole at its corner.
    TDL_FillRectS(0, 0, 799, 599, 0);
    EXPECT_EQ(TDL_PutFitS(10, 10, 99, 99, pic), 0);
    EXPECT_EQ(count(0, 0, 0, 799, 599), 800 * 600 - 60 * 60);
    EXPECT_EQ(scr.pixel(40, 20), 0x0000FFu);
    EXPECT_EQ(scr.pixel(69, 69), 0xFF0000u);
    EXPECT_EQ(TDL_PutFitS(10, 10, 99, 99, nullptr), 1);
    SDL_FreeSurface(pic);
}

TEST_F(Tdl, WidthWithSuffix)
{
    const char *t20 = "aaaaaaaaaaaaaaaaaaaa";
    EXPECT_EQ(TDL_SymbolWAddS(0, 0, 50, t20, "............", 0, 0xFFFFFF), -1);
    EXPECT_EQ(TDL_SymbolWAddS(0, 0, 200, t20, "............", 0, 0xFFFFFF), 0);
    EXPECT_EQ(count(0xFFFFFF), 20 * 6 * 10);
    TDL_FillRectS(0, 0, 799, 599, 0);
    EXPECT_EQ(TDL_SymbolWAddS(0, 0, 30, "abcdefgh", "..", 0, 0xFFFFFF), 0);
    EXPECT_EQ(count(0xFFFFFF), 5 * 6 * 10);
    EXPECT_EQ(TDL_SymbolWAddS(0, 0, 5, "abcdefgh", "..", 0, 0xFFFFFF), -1);
    EXPECT_EQ(TDL_SymbolWAddS(0, 0, 5, "abcdefgh", nullptr, 0, 0xFFFFFF), -1);
}

TEST_F(Tdl, FixedPitch)
{
    TDL_SymbolPS(100, 0, 12, "a", 0, 0x00FF00);
    EXPECT_EQ(scr.pixel(102, 0), 0u);
    EXPECT_EQ(scr.pixel(103, 0), 0x00FF00u);
    EXPECT_EQ(scr.pixel(108, 0), 0x00FF00u);
    EXPECT_EQ(scr.pixel(109, 0), 0u);
    TDL_SymbolP(200, 0, 12, "ab", 0, 0xFF0000);
    EXPECT_EQ(scr.pixel(200, 0), 0xFF0000u);
    EXPECT_EQ(scr.pixel(212, 0), 0xFF0000u);
    EXPECT_EQ(scr.pixel(206, 0), 0u);
}

TEST_F(Tdl, Centred)
{
    TDL_SymbolCS(0, 0, 100, 40, "ab", 0, 0xFF0000); // 12 x 10 at 44, 15
    EXPECT_EQ(scr.pixel(44, 15), 0xFF0000u);
    EXPECT_EQ(scr.pixel(43, 15), 0u);
    EXPECT_EQ(scr.pixel(55, 24), 0xFF0000u);
    EXPECT_EQ(scr.pixel(56, 24), 0u);
}

TEST_F(Tdl, Lines)
{
    EXPECT_EQ(TDL_Line(10, 10, 20, 10, 0xFFFFFF), 0);
    EXPECT_EQ(count(0xFFFFFF), 11);
    TDL_FillRectS(0, 0, 799, 599, 0);
    EXPECT_EQ(TDL_Line(10, 10, 10, 10, 0xFFFFFF), 0);
    EXPECT_EQ(count(0xFFFFFF), 1);
    EXPECT_EQ(TDL_Line(10, 10, 800, 10, 0xFFFFFF), 1);
    EXPECT_EQ(count(0xFFFFFF), 1);
    TDL_FillRectS(0, 0, 799, 599, 0);
    TDL_LineS(0, 0, 1, 3, 0xFFFFFF);
    EXPECT_EQ(scr.pixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(scr.pixel(1, 3), 0xFFFFFFu);
    EXPECT_EQ(count(0xFFFFFF), 4);
    EXPECT_EQ(TDL_LineH(5, 5, 0, 0xFFFFFF), 0);
    EXPECT_EQ(TDL_LineH(800, 5, 10, 0xFFFFFF), 1);
    TDL_FillRectS(0, 0, 799, 599, 0);
    TDL_LineHS(795, 0, 20, 0xFFFFFF);
    EXPECT_EQ(count(0xFFFFFF), 5);
}

TEST_F(Tdl, Rectangles)
{
    EXPECT_EQ(TDL_FillRect(5, 5, 4, 9, 0xFFFFFF), -1);
    EXPECT_EQ(TDL_FillRect(5, 9, 9, 5, 0xFFFFFF), -2);
    EXPECT_EQ(TDL_FillRect(-20, -20, 10, 10, 0xFFFFFF), 0);
    EXPECT_EQ(count(0xFFFFFF), 11 * 11);
    TDL_FillRectS(0, 0, 799, 599, 0);
    TDL_RectS(10, 10, 19, 14, 0xFFFFFF);
    EXPECT_EQ(count(0xFFFFFF), 2 * 10 + 2 * 3);
    EXPECT_EQ(TDL_UpdateRect(790, 590, 900, 700), 0);
    TDL_FillRectS(0, 0, 799, 599, 0);
    TDL_FillRectAS(0, 0, 9, 9, 0xFFFFFF, 0);
    EXPECT_EQ(count(0xFFFFFF), 0);
    TDL_FillRectAS(0, 0, 9, 9, 0xFFFFFF, 255);
    EXPECT_EQ(count(0xFFFFFF), 100);
}

TEST_F(Tdl, Parallelograms)
{
    EXPECT_EQ(TDL_FillParaS(10, 10, 14, 14, 5, 0xFFFFFF), 0);
    for (int r = 0; r < 5; r++) {
        EXPECT_EQ(scr.pixel(10 + r, 10 + r), 0xFFFFFFu);
        EXPECT_EQ(scr.pixel(14 + r, 10 + r), 0xFFFFFFu);
    }
    EXPECT_EQ(count(0xFFFFFF), 25);
    EXPECT_EQ(TDL_FillPara(0, 0, 900, 5, 5, 0xFFFFFF), 1);
    TDL_FillRectS(0, 0, 799, 599, 0);
    EXPECT_EQ(TDL_FillParaVS(10, 10, 14, 14, 3, 0xFFFFFF), 0);
    EXPECT_EQ(count(0xFFFFFF), 15);
}

TEST_F(Tdl, SavedAreaIsSingle)
{
    TDL_FillRectS(0, 0, 9, 9, 0xFF0000);
    TDL_PushScreen(0, 0, 10, 10);
    TDL_FillRectS(100, 100, 109, 109, 0x00FF00);
    TDL_PushScreen(100, 100, 10, 10); // replaces the first
    TDL_FillRectS(0, 0, 799, 599, 0);
    TDL_PopScreen();
    EXPECT_EQ(count(0x00FF00), 100);
    EXPECT_EQ(count(0xFF0000), 0);
    TDL_PopScreenXY(300, 300);
    EXPECT_EQ(scr.pixel(300, 300), 0x00FF00u);
}

TEST_F(Tdl, Pictures)
{
    EXPECT_EQ(TDL_Put(0, 0, nullptr), 1);
    EXPECT_EQ(TDL_PutAS(0, 0, nullptr, 10), 1);
    SDL_Surface *p = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(p, nullptr, SDL_MapRGB(p->format, 0, 0, 255));
    SDL_Surface *d = SDL_DisplayFormat(p);
    EXPECT_EQ(TDL_PutS(798, 598, d), 0);
    EXPECT_EQ(count(0x0000FF), 4);
    SDL_Surface *s = TDL_CreateSmallSurface(d);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 2);
    EXPECT_EQ(s->h, 2);
    TDL_FillRectS(0, 0, 799, 599, 0);
    EXPECT_EQ(TDL_PutSmallS(10, 10, d), 0);
    EXPECT_EQ(count(0x0000FF), 4);
    EXPECT_EQ(TDL_LoadBmp("/nonexistent.png"), nullptr);
    SDL_FreeSurface(s);
    SDL_FreeSurface(d);
    SDL_FreeSurface(p);
}

TEST(TdlInit, MissingFontFails)
{
    menu_kit::ScratchDir d;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Surface *s = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
    testing::internal::CaptureStdout();
    EXPECT_EQ(TDL_Init(s), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Screen Format = 32 [bpp]\n");
    TDL_Quit();
    SDL_Quit();
}

} // namespace
