// Blinking characters: the alternate colours, registration by the text-in-
// box calls, the 512-entry limit, clearing by later drawing, and the blink
// step of the 250 ms tick.
#include <gtest/gtest.h>

#include <string>

#include "tests/zekmain/support/egl_kit.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"

using namespace egl_kit;

namespace {

class EglBlink : public Screen {
protected:
    static int cx(int column) { return 2 + 10 * column; }
    static int cy(int line) { return 2 + 17 * line; }
    static constexpr int kBlinkV = 2 | EGL_FONT_BLINK;
    static int used()
    {
        int n = 0;
        for (const EGL_BLINK_CHAR_Info &e : EGL_Blink_CharInfo)
            n += e.blink != 0;
        return n;
    }
};

TEST(EglBlinkColor, AlternateColours)
{
    struct Row {
        uint32_t in, out;
    } rows[] = {
        {0x202020, 0xD2D2D2}, // (32,32,32) -> (210,210,210)
        {0x000080, 0x0000E5}, // (0,0,128) -> (0,0,229)
        {0x660000, 0xE00000}, // (102,0,0) -> (224,0,0)
        {0x000000, 0xCCCCCC}, // black -> (204,204,204)
        {0xFFFFFF, 0x7F7F7F}, // white -> (127,127,127)
        {0x404040, 0x202020}, // r + 2g + b = 256 -> halved
        {0x334433, 0x192219}, // bright enough: halved
        {0x010000, 0xCC0000}, // m = 1: f = 20420
        {0xCC0000, 0xF40000}, // r + 2g + b = 204: brightened, f = 120
        {0xFF202020, 0xD2D2D2}, // the top eight bits are ignored
    };
    for (const Row &r : rows)
        EXPECT_EQ(_egl_GetBlinkColor(r.in), r.out) << std::hex << r.in;
}

TEST_F(EglBlink, BoxTextRegistersEachCharacter)
{
    EXPECT_EQ(EGL_TextFillRectS(6, 20, "v\x82w\nx", kBlinkV, 0x000080, 6, 0x404040, EGL_ALIGN_RIGHT, 0), 0);
    // Printable length 3 in a box of 6, right: text from column 23.
    ASSERT_EQ(EGL_Blink_ValidChar_Size, 3);
    const char chars[] = {'v', 'w', 'x'};
    for (int i = 0; i < 3; i++) {
        int idx = EGL_Blink_Matrix[6][23 + i];
        ASSERT_EQ(idx, i);
        const EGL_BLINK_CHAR_Info &e = EGL_Blink_CharInfo[idx];
        EXPECT_EQ(e.x, cx(23 + i));
        EXPECT_EQ(e.y, cy(6));
        EXPECT_EQ(e.chr, chars[i]);
        EXPECT_EQ(e.font, 2);
        EXPECT_EQ(e.color_t, 0x000080u);
        EXPECT_EQ(e.color_b, 0x404040u);
        EXPECT_EQ(e.blink, 1);
        EXPECT_EQ(e.funcFlag, 1);
    }
    // The updating call marks its entries with 0.
    EGL_TextFillRect(8, 0, "v", kBlinkV, kWhite, 1, kBlack, 0, 0);
    EXPECT_EQ(EGL_Blink_CharInfo[EGL_Blink_Matrix[8][0]].funcFlag, 0);
}

TEST_F(EglBlink, CentredOddTextRegistersFromTheCellItsXFallsIn)
{
    EGL_TextFillRectS(3, 10, "vv", kBlinkV, kWhite, 5, kBlack, EGL_ALIGN_CENTER, 0);
    // x = cell 11 + 5 pixels: cells 11 and 12, drawn half a cell on.
    EXPECT_GE(EGL_Blink_Matrix[3][11], 0);
    EXPECT_GE(EGL_Blink_Matrix[3][12], 0);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 2);
    EXPECT_EQ(EGL_Blink_CharInfo[EGL_Blink_Matrix[3][11]].x, cx(11) + 5);
    EXPECT_EQ(EGL_Blink_CharInfo[EGL_Blink_Matrix[3][12]].x, cx(12) + 5);
}

TEST_F(EglBlink, StepAlternatesTheColour)
{
    EGL_TextFillRectS(5, 10, "v", kBlinkV, 0x000080, 1, 0x404040, 0, 0);
    int x = cx(10), y = cy(5);
    EXPECT_EQ(pixel(x + 5, y + 8), 0x000080u);
    ASSERT_EQ(blink_status, 1);
    pushes().clear();
    EXPECT_EQ(EGL_ExcuteBlink(), 0);
    EXPECT_EQ(blink_status, 0);
    // The first step after the start shows the alternate colour.
    EXPECT_EQ(pixel(x + 5, y + 8), 0x0000E5u);
    EXPECT_EQ(pixel(x + 5, y + 1), 0x404040u);
    ASSERT_EQ(pushes().size(), 1u);
    EXPECT_EQ(pushes()[0].x, x);
    EXPECT_EQ(pushes()[0].y, y);
    EXPECT_EQ(pushes()[0].w, 10);
    EXPECT_EQ(pushes()[0].h, 17);
    EGL_ExcuteBlink();
    EXPECT_EQ(blink_status, 1);
    EXPECT_EQ(pixel(x + 5, y + 8), 0x000080u);
}

TEST_F(EglBlink, TickRunsOneStep)
{
    EGL_TextFillRectS(5, 10, "v", kBlinkV, kWhite, 1, kBlack, 0, 0);
    disp_cyclic(3);
    EXPECT_EQ(blink_status, 0);
    EXPECT_EQ(pixel(cx(10) + 5, cy(5) + 8), 0x7F7F7Fu);
    disp_cyclic(0);
    EXPECT_EQ(blink_status, 1);
    EXPECT_EQ(pixel(cx(10) + 5, cy(5) + 8), kWhite);
}

TEST_F(EglBlink, FontSwitchInsideABlinkingTextRedrawsInThatFont)
{
    EGL_TextFillRectS(5, 10, "\x82v\x80v", 0 | EGL_FONT_BLINK, kWhite, 2, kBlack, 0, 0);
    EXPECT_EQ(EGL_Blink_CharInfo[EGL_Blink_Matrix[5][10]].font, 2);
    EXPECT_EQ(EGL_Blink_CharInfo[EGL_Blink_Matrix[5][11]].font, 0);
    EGL_ExcuteBlink();
    // The mark font's filled cell in grey; font 0's letter is no filled cell.
    for (int dx = 0; dx < 10; dx++)
        ASSERT_EQ(pixel(cx(10) + dx, cy(5) + 8), 0x7F7F7Fu) << dx;
    int grey = 0;
    for (int dx = 0; dx < 10; dx++)
        grey += pixel(cx(11) + dx, cy(5) + 4) == 0x7F7F7Fu;
    EXPECT_LT(grey, 10);
}

TEST_F(EglBlink, TheFiveHundredThirteenthCellIsNotRegistered)
{
    std::string row(102, 'v');
    for (int line = 0; line < 5; line++)
        EGL_TextFillRectS(line, 0, row.c_str(), kBlinkV, kWhite, 102, kBlack, 0, 0);
    EGL_TextFillRectS(5, 0, "vv", kBlinkV, kWhite, 2, kBlack, 0, 0);
    ASSERT_EQ(EGL_Blink_ValidChar_Size, 512);
    EGL_TextFillRectS(6, 0, "v", kBlinkV, kRed, 1, kBlack, 0, 0);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 512);
    EXPECT_EQ(used(), 512);
    EXPECT_EQ(EGL_Blink_Matrix[6][0], -1);
    // Drawn all the same, and it does not blink.
    EXPECT_EQ(pixel(cx(0) + 5, cy(6) + 8), kRed);
    EGL_ExcuteBlink();
    EXPECT_EQ(pixel(cx(0) + 5, cy(6) + 8), kRed);
    EXPECT_EQ(pixel(cx(0) + 5, cy(5) + 8), 0x7F7F7Fu);
    // Freeing one entry makes room again.
    EGL_FillRectS(0, 0, 1, 1, kBlack);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 511);
    EGL_TextFillRectS(6, 0, "v", kBlinkV, kRed, 1, kBlack, 0, 0);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 512);
    EXPECT_EQ(EGL_Blink_Matrix[6][0], 0);
}

TEST_F(EglBlink, OccupiedCellReusesItsEntryAndFreeCellsTakeTheFirstUnused)
{
    EGL_TextFillRectS(3, 10, "vv", kBlinkV, kWhite, 2, kBlack, 0, 0); // entries 0, 1
    EGL_TextFillRectS(3, 20, "v", kBlinkV, kWhite, 1, kBlack, 0, 0);  // entry 2
    ASSERT_EQ(EGL_Blink_Matrix[3][10], 0);
    ASSERT_EQ(EGL_Blink_Matrix[3][11], 1);
    ASSERT_EQ(EGL_Blink_Matrix[3][20], 2);
    // A control byte takes a column without counting as printable: the box
    // of one cell at column 9 registers columns 9 and 10, and column 10 (its
    // entry 0, outside the box) is reused.
    EGL_TextFillRectS(3, 9, "\x01w", kBlinkV, kBlue, 1, kBlack, 0, 0);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 4);
    EXPECT_EQ(EGL_Blink_Matrix[3][9], 3);
    EXPECT_EQ(EGL_Blink_Matrix[3][10], 0);
    EXPECT_EQ(EGL_Blink_CharInfo[0].chr, 'w');
    EXPECT_EQ(EGL_Blink_CharInfo[0].color_t, kBlue);
    EXPECT_EQ(EGL_Blink_CharInfo[0].x, cx(10));
    // Re-drawing the same box reuses its cells' entries.
    EGL_TextFillRectS(3, 20, "x", kBlinkV, kWhite, 1, kBlack, 0, 0);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 4);
    EXPECT_EQ(EGL_Blink_Matrix[3][20], 2);
    // Clearing entry 1 lets the next new cell take it.
    EGL_FillRectS(3, 11, 1, 1, kBlack);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 3);
    EGL_TextFillRectS(9, 50, "v", kBlinkV, kWhite, 1, kBlack, 0, 0);
    EXPECT_EQ(EGL_Blink_Matrix[9][50], 1);
    EXPECT_EQ(used(), EGL_Blink_ValidChar_Size);
}

TEST_F(EglBlink, RegistrationStopsAfterTheLastColumn)
{
    // Two control bytes push the letters past the box and the grid.
    EGL_TextFillRectS(2, 100, "\x01\x01vv", kBlinkV, kWhite, 2, kBlack, 0, 0);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 2);
    EXPECT_GE(EGL_Blink_Matrix[2][100], 0);
    EXPECT_GE(EGL_Blink_Matrix[2][101], 0);
    EXPECT_EQ(EGL_Blink_Matrix[3][0], -1);
}

TEST_F(EglBlink, TextCallsClearTheCellsTheyLandOn)
{
    EGL_TextFillRectS(4, 3, "vvv", kBlinkV, kWhite, 3, kBlack, 0, 0);
    EGL_TextFillRectS(5, 3, "vvv", kBlinkV, kWhite, 3, kBlack, 0, 0);
    ASSERT_EQ(EGL_Blink_ValidChar_Size, 6);
    // Font switches take no cell, a line feed goes back to the start column.
    EGL_TextS(4, 3, "\x82\x80w\nw", 0, kWhite);
    EXPECT_EQ(EGL_Blink_Matrix[4][3], -1);
    EXPECT_GE(EGL_Blink_Matrix[4][4], 0);
    EXPECT_EQ(EGL_Blink_Matrix[5][3], -1);
    EXPECT_GE(EGL_Blink_Matrix[5][4], 0);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 4);
    EGL_TextP(4, 4, "ww", 0, kWhite);
    EXPECT_EQ(EGL_Blink_Matrix[4][4], -1);
    EXPECT_EQ(EGL_Blink_Matrix[4][5], -1);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 2);
    // A box clears all its cells, a text without the blink bit registers
    // nothing.
    EGL_TextFillRectS(5, 0, "", 0, kWhite, 10, kBlack, 0, 0);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 0);
    EXPECT_EQ(used(), 0);
    // Text running off the grid clears only cells on it.
    EGL_TextS(44, 100, "www\nw", 0, kWhite);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 0);
}

TEST_F(EglBlink, InitBlinkEmptiesTheTable)
{
    EGL_TextFillRectS(4, 3, "vvv", kBlinkV, kWhite, 3, kBlack, 0, 0);
    EXPECT_EQ(EGL_InitBlink(), 0);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 0);
    EXPECT_EQ(used(), 0);
    EXPECT_EQ(EGL_Blink_Matrix[4][3], -1);
    EXPECT_EQ(EGL_Blink_Matrix[49][101], -1);
    EXPECT_EQ(EGL_Blink_CharInfo[0].chr, 0);
}

} // namespace
