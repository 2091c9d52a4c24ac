// COLOR PALETTE SETUP page of the initial conditions: the fifteen swatches
// with the chosen one enlarged, the cursor beside the component under edit
// and the colour editor, read back from the surface.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/zekmain/dsp_if/set_screen_kit.h"
#include "zekmain/dsp_if/dsp_if_colplt.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/init_console/init_mnd.h"

using namespace set_screen_kit;

namespace {

// Reads the palette page back cell by cell while the tests steer it through three pieces of shared
// state: palette_dtb, the dialog mode and the initial-condition position. The dialog mode decides
// most of what is drawn: selecting shows the stored colour without a cursor, editing shows the
// colour under edit with one, and mode 0 leaves the editor out. SetUp saves the three and starts
// from entry 0, select mode, position 0; TearDown restores them. A renderer that declines to draw
// must also leave the flush data unset.
class ColourPaletteScreen : public SetScreenTest {
protected:
    UINT screen_type() const override { return DISP_TYP_INIT_COLOR_PLT; }
    void SetUp() override
    {
        SetScreenTest::SetUp();
        saved_plt_ = palette_dtb;
        saved_dlg_ = keycode_initmod_get_dlgmod();
        saved_pos_ = keycode_initmod_get_init_position();
        palette_dtb.pltnum = 0;
        keycode_initmod_set_dlgmod(INIT_DLG_MODE_PALETTE_SELECT);
        keycode_initmod_set_init_position(0);
    }
    void TearDown() override
    {
        palette_dtb = saved_plt_;
        keycode_initmod_set_dlgmod(saved_dlg_);
        keycode_initmod_set_init_position(saved_pos_);
        SetScreenTest::TearDown();
    }
    // The colour in the middle of a cell.
    static uint32_t cell(int line, int col) { return pixel(cell_x(col) + 5, cell_y(line) + 8); }
    // Expected colours come from the record on display, so the tests do not depend on particular
    // palette values.
    static uint32_t plt(int i) { return map(zek_init_get_plt_rgb(disp_get_init_data(), i)); }
    template <class F> _DSP_IF_FLSH_DATA flush_of(F f)
    {
        // Old flush data is dropped first; otherwise a renderer that does nothing would seem to
        // have flushed what an earlier one left behind.
        forget_flush();
        f();
        return flushed();
    }
    PALETTE_DTB saved_plt_{};
    int saved_dlg_ = 0, saved_pos_ = 0;
};

TEST_F(ColourPaletteScreen, TitleTexts)
{
    _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_colplt_title(nullptr, &l_, 0); });
    EXPECT_TRUE(text_at(0, 0, "== INITIAL CONDITION ==", 0, kFg, kBg));
    EXPECT_TRUE(text_at(2, 3, "COLOR PALETTE SETUP", 0, kFg, kBg));
    EXPECT_TRUE(text_at(4, 77, "EDIT COLOR", 0, kFg, kBg));
    EXPECT_TRUE(text_at(11, 77, "RED", 0, kFg, kBg));
    EXPECT_TRUE(text_at(13, 77, "GREEN", 0, kFg, kBg));
    EXPECT_TRUE(text_at(15, 77, "BLUE", 0, kFg, kBg));
    EXPECT_EQ(f.line, 0u);
    EXPECT_EQ(f.col, 0u);
    // The widest text starts at column 77 and has ten characters, which gives 87; the last text
    // line is 15, which gives a height of 16.
    EXPECT_EQ(f.width, 87u);
    EXPECT_EQ(f.height, 16u);
}

TEST_F(ColourPaletteScreen, SwatchPlaces)
{
    for (int i = 0; i < DSP_IF_COLPLT_ENTRIES; i++) {
        EXPECT_EQ(PltPos[i].line, UINT(5 + 6 * (i / 5))) << i;
        EXPECT_EQ(PltPos[i].column, UINT(5 + 10 * (i % 5))) << i;
    }
}

// Every swatch in its colour; the chosen one grows by a cell on every side
// over its neighbours.
TEST_F(ColourPaletteScreen, SwatchesWithTheChosenEntryEnlarged)
{
    palette_dtb.pltnum = 7;
    _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_colplt_collist(nullptr, &l_, 0); });
    // The rectangle begins one cell before the first swatch and ends one after the last, so the
    // enlargement fits for corner entries too.
    EXPECT_EQ(f.line, 4u);
    EXPECT_EQ(f.col, 4u);
    EXPECT_EQ(f.width, 52u);
    EXPECT_EQ(f.height, 20u);
    for (int line = 4; line <= 23; line++)
        for (int col = 4; col <= 55; col++) {
            uint32_t want = map(kBg);
            // The enlarged swatch is tested first because it lies over its neighbours' cells,
            // which the grid formula below would give to them.
            if (line >= 10 && line <= 17 && col >= 24 && col <= 35)
                want = plt(7);
            else if (line >= 5 && line <= 22 && col >= 5 && col <= 54)
                want = plt((line - 5) / 6 * 5 + (col - 5) / 10);
            // An assertion ends the scan at the first wrong cell instead of reporting up to 20 *
            // 52 = 1040 of them.
            ASSERT_EQ(cell(line, col), want) << line << "," << col;
        }
}

TEST_F(ColourPaletteScreen, PartialRedrawLeavesNoTraceOfTheOldEnlargement)
{
    palette_dtb.pltnum = 0;
    dsp_if_colplt_collist(nullptr, &l_, 0);
    // Cell 4,4 lies outside the plain grid and is coloured only while entry 0 is enlarged.
    EXPECT_EQ(cell(4, 4), plt(0));
    palette_dtb.pltnum = 14;
    dsp_if_colplt_collist(nullptr, &l_, 1);
    EXPECT_EQ(cell(4, 4), map(kBg));
    // Together with 4,4 these cells sample the top and left rims of the old enlargement, which no
    // plain swatch would paint over.
    EXPECT_EQ(cell(4, 10), map(kBg));
    EXPECT_EQ(cell(10, 4), map(kBg));
    EXPECT_EQ(cell(5, 5), plt(0));
    // Entry 14 starts at 17,45, so its enlargement reaches from 16,44 to 23,55, the last cell of
    // the rectangle.
    EXPECT_EQ(cell(23, 55), plt(14));
    EXPECT_EQ(cell(16, 44), plt(14));
}

TEST_F(ColourPaletteScreen, CursorOnlyWhileEditing)
{
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_PALETTE_EDIT);
    for (int p = 0; p < 3; p++) {
        keycode_initmod_set_init_position(p);
        _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_colplt_cursor(nullptr, &l_, 1); });
        EXPECT_TRUE(text_at(11 + 2 * p, 75, "x", 2, kFg, kBg)) << p;
        EXPECT_EQ(f.line, 11u);
        EXPECT_EQ(f.col, 75u);
        EXPECT_EQ(f.height, 5u);
        if (p > 0) {
            EXPECT_TRUE(blank_at(11 + 2 * (p - 1), 75, 1, kBg));
        }
    }
    // While an entry is chosen the column is cleared and no mark shows.
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_PALETTE_SELECT);
    _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_colplt_cursor(nullptr, &l_, 1); });
    // Clearing changes the surface too, so a flush is due even though no mark is drawn.
    EXPECT_TRUE(f.flsh);
    for (int line = 11; line <= 15; line++)
        EXPECT_TRUE(blank_at(line, 75, 1, kBg)) << line;
    // Past the last component nothing is drawn or cleared.
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_PALETTE_EDIT);
    // A valid mark is drawn first, so that a wrongly made clear at position 3 would have something
    // to remove.
    keycode_initmod_set_init_position(1);
    dsp_if_colplt_cursor(nullptr, &l_, 1);
    const Pixels before = grab_all();
    keycode_initmod_set_init_position(3);
    f = flush_of([&] { dsp_if_colplt_cursor(nullptr, &l_, 1); });
    EXPECT_FALSE(f.flsh);
    EXPECT_TRUE(grab_all() == before);
}

TEST_F(ColourPaletteScreen, EditorShowsTheStoredOrTheEditedColour)
{
    palette_dtb.pltnum = 2;
    // The components are 0xFF = 255, 0x80 = 128 and 0, so a swapped order would be seen in the
    // three numbers.
    palette_dtb.colrgb = 0xFF8000;
    // Choosing: the stored colour of the chosen entry.
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_PALETTE_SELECT);
    _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_colplt_coledit(nullptr, &l_, 1); });
    EXPECT_EQ(f.line, 6u);
    EXPECT_EQ(f.col, 75u);
    EXPECT_EQ(f.width, 14u);
    EXPECT_EQ(f.height, 10u);
    const uint32_t stored = zek_init_get_plt_rgb(disp_get_init_data(), 2);
    EXPECT_EQ(cell(6, 75), map(stored));
    EXPECT_EQ(cell(9, 88), map(stored));
    char t[4];
    // Numbers are right-aligned in three places. The mask keeps the value at 255 or below, so
    // three digits and the terminator fill the buffer exactly.
    std::snprintf(t, sizeof t, "%3u", (stored >> 16) & 0xFF);
    EXPECT_TRUE(text_at(11, 85, t, 0, kFg, kBg));
    // Editing: the colour under edit.
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_PALETTE_EDIT);
    dsp_if_colplt_coledit(nullptr, &l_, 1);
    EXPECT_EQ(cell(7, 80), map(0xFF8000));
    EXPECT_TRUE(text_at(11, 85, "255", 0, kFg, kBg));
    EXPECT_TRUE(text_at(13, 85, "128", 0, kFg, kBg));
    EXPECT_TRUE(text_at(15, 85, "  0", 0, kFg, kBg));
    // Any other dialog mode: nothing at all.
    clear_screen(kBg);
    keycode_initmod_set_dlgmod(0);
    // Taken after the clear, so the comparison shows that the editor neither draws nor clears in
    // this mode.
    const Pixels before = grab_all();
    f = flush_of([&] { dsp_if_colplt_coledit(nullptr, &l_, 1); });
    EXPECT_FALSE(f.flsh);
    EXPECT_TRUE(grab_all() == before);
}

TEST_F(ColourPaletteScreen, OtherDialogModeShowsSwatchesAndCursorOnly)
{
    keycode_initmod_set_dlgmod(0);
    keycode_initmod_set_init_position(0);
    dsp_if_all_colplt_main(dsp_if_get_data());
    EXPECT_EQ(cell(5, 5), plt(palette_dtb.pltnum == 0 ? 0 : 0));
    // Only select mode hides the cursor; mode 0 draws it although there is no editor beside it.
    EXPECT_TRUE(text_at(11, 75, "x", 2, kFg, kBg));
    EXPECT_EQ(cell(7, 80), map(kBg));
    EXPECT_TRUE(blank_at(11, 85, 3, kBg));
}

TEST_F(ColourPaletteScreen, PartialEntryServesTheMarkedParts)
{
    DSP_IF_DATA *d = dsp_if_get_data();
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_PALETTE_EDIT);
    palette_dtb.colrgb = 0x102030;
    // Only the editor's bit is set, and its red component 0x10 must then read as 16 with a leading
    // space.
    d->base_data.colplt.colplt_main_flg = 1u << DSP_IF_COLPLT_COLEDIT;
    dsp_if_colplt_main(d);
    EXPECT_EQ(d->base_data.colplt.colplt_main_flg, 0u);
    EXPECT_EQ(cell(7, 80), map(0x102030));
    EXPECT_TRUE(text_at(11, 85, " 16", 0, kFg, kBg));
    EXPECT_EQ(cell(5, 5), map(kBg)); // swatches not drawn
}

} // namespace
