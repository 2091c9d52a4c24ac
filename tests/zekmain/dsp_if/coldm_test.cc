// Colour set-up preview of the DM screen: the sample texts of each area in
// the colours of the record being edited, the selection frame's geometry
// and colour, and the full and partial entries.
#include <gtest/gtest.h>

#include "tests/zekmain/dsp_if/set_screen_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/dsp_if/dsp_if_coldm.h"
#include "zekmain/init_console/init_mnd.h"
#include "zekmain/lib/egl/egl.h"

using namespace set_screen_kit;

namespace {

// Palette entry i of the test: a colour of its own.
constexpr uint32_t pal(int i) { return 0x101010u * static_cast<uint32_t>(i + 1); }

// Checks the colour preview by giving the palette entries distinct greys, so that a pixel tells
// which entry painted it. The area renderers draw sample texts in the record's colours and frame
// the block that the global color_dtb names as selected. The tests set that selection with
// select(), draw an area, then read pixels, texts and flush data. Frames are expected in the
// palette entry after the background's index, so they stand out from what they surround. color_dtb
// is shared state, saved in SetUp and put back in TearDown.
class ColourPreview : public SetScreenTest {
protected:
    UINT screen_type() const override { return DISP_TYP_INIT_COLOR_DM; }
    void SetUp() override
    {
        SetScreenTest::SetUp();
        _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
        // Entry 0 becomes 0x101010, entry 1 0x202020 and so on, which lets an off-by-one index
        // show up as a wrong colour.
        for (int i = 0; i < ZEK_INIT_MND_COL_PLT_MAX; i++)
            zek_init_set_plt_rgb(rec, i, pal(i));
        saved_dtb_ = color_dtb;
        // Each test starts with nothing selected, so a frame appears only after the test picks a
        // block.
        select(nullptr, 0);
        // px() and py() depend on these cell measures, hence the assertion that stops the test if
        // they cannot be had.
        ASSERT_EQ(EGL_GetCMInfo(&cm_), 0);
    }
    void TearDown() override
    {
        color_dtb = saved_dtb_;
        SetScreenTest::TearDown();
    }
    // Selects block `blk` of an area's block table, or nothing.
    static void select(const COLOR_INF *area, int blk)
    {
        // The table goes into slot 0 and crtara is set to 0 to match. A null area sets both area
        // and block to their NONE values, so no half-made selection is left.
        color_dtb.p_colinf[0] = area;
        color_dtb.crtara = area ? 0 : INIT_MND_COL_ARA_NONE;
        color_dtb.crtblk = area ? blk : INIT_MND_COL_BLK_NONE;
    }
    int px(int col) const { return cm_.x + cm_.width * col; }
    // The origin is included, so py(n) is the first pixel row of line n and py(n) - 1 the last one
    // of the line above.
    int py(int line) const { return cm_.y + cm_.height * line; }

    COLOR_DTB saved_dtb_{};
    EGL_CM_Info cm_{};
};

// A cell rectangle as a layout.
DISP_LAYOUT_COL cells(UINT line, UINT col, UINT width, UINT height) { return {line, col, width, height, 0, 0}; }

TEST_F(ColourPreview, FrameOfAFullWidthRectangleReachesBothScreenEdges)
{
    const DISP_LAYOUT_COL r = cells(10, 0, 102, 2);
    // The last argument is a background index and the frame takes the entry after it: 3 is drawn
    // in entry 4.
    dsp_if_coldm_colfrm(&r, 0, 0, 3);
    const uint32_t c = map(pal(4));
    const int top = py(10), bottom = py(12) - 1;
    for (int x : {0, 1, 2, 500, 1021, 1022, 1023})
        EXPECT_EQ(pixel(x, top), c) << x;
    EXPECT_EQ(pixel(0, bottom), c);
    EXPECT_EQ(pixel(1023, bottom), c);
    // Three outlines, and nothing inside them.
    EXPECT_EQ(pixel(2, top + 5), c);
    EXPECT_EQ(pixel(1021, top + 5), c);
    EXPECT_EQ(pixel(3, top + 5), map(kBg));
    EXPECT_EQ(pixel(1020, top + 5), map(kBg));
}

TEST_F(ColourPreview, FrameColourIndexWrapsAboveFourteen)
{
    const DISP_LAYOUT_COL r = cells(5, 10, 4, 1);
    // 14 + 1 would be 15, past the last colour used for frames, and comes back to entry 0. Index
    // 13 is the highest that does not wrap and gives entry 14.
    dsp_if_coldm_colfrm(&r, 0, 0, 14);
    EXPECT_EQ(pixel(px(10), py(5)), map(pal(0)));
    dsp_if_coldm_colfrm(&r, 0, 0, 13);
    EXPECT_EQ(pixel(px(10), py(5)), map(pal(14)));
}

TEST_F(ColourPreview, FrameInsetsAndExtraHeight)
{
    const DISP_LAYOUT_COL r = cells(20, 10, 4, 1);
    // The second argument moves the top edge down and the third adds height at the bottom.
    dsp_if_coldm_colfrm(&r, 2, 4, 0);
    const uint32_t c = map(pal(1));
    // The inset shortens the frame, so the bottom edge depends on the extra height alone. With a
    // cell 24 pixels high, h would be 24 + 4 - 2 = 26 and the last row 27 pixels below the top of
    // the line.
    const int y = py(20) + 2, h = cm_.height + 4 - 2;
    EXPECT_EQ(pixel(px(10), y), c);
    // Sampling five pixels in keeps clear of the side lines, so only the horizontal edges can
    // decide the result.
    EXPECT_NE(pixel(px(10) + 5, y - 1), c);
    EXPECT_EQ(pixel(px(10) + 5, y + h - 1), c);
    EXPECT_NE(pixel(px(10) + 5, y + h), c);
    // Line 0 starts at the top edge.
    const DISP_LAYOUT_COL t = cells(0, 10, 4, 1);
    dsp_if_coldm_colfrm(&t, 0, 0, 0);
    // The expected row is plain 0 and not py(0), so the frame must begin at the screen edge
    // whatever the cell origin is.
    EXPECT_EQ(pixel(px(10) + 5, 0), c);
}

TEST_F(ColourPreview, EditAreaSamplesAndFrames)
{
    DISP_LAYOUT_COL l{}, red{};
    disp_get_layout_col_edt_area(&l);
    // The red layout lends only its font colour; place and background of the sample still come
    // from the area.
    disp_get_layout_col_edt_mod_red(&red);
    clear_screen(l.bkgd_col);
    dsp_if_coldm_edt_area(&l, 1);
    EXPECT_TRUE(text_at(static_cast<int>(l.line), static_cast<int>(l.column) + 1, "N 0000", 0, l.font_col,
                        l.bkgd_col));
    EXPECT_TRUE(text_at(static_cast<int>(l.line) + 1, static_cast<int>(l.column) + 6, "ASSEMBLE", 0, red.font_col,
                        l.bkgd_col));
    // The second \x81 stands in a literal of its own because the F of FM is a hex digit and would
    // be read as part of the escape. The T of TR is not, so that one needs no split.
    EXPECT_TRUE(text_at(static_cast<int>(l.line) + 3, static_cast<int>(l.column) + 1,
                        "MIX   \x81TR\x80  1:00  \x81" "FM\x80 P1", 0, l.font_col, l.bkgd_col));
    const uint32_t frame = map(pal(zek_init_get_edit_bkgd_col(zek_init_get_cur_init_data()) + 1));
    const int y = py(static_cast<int>(l.line) + 1);
    // Checked before anything is selected, so that the same pixel taking the frame colour later
    // can only come from the selection.
    EXPECT_NE(pixel(px(static_cast<int>(l.column) + 6), y), frame);
    // Block 1 of the edit table is the one at line + 1, column + 6, where the ASSEMBLE sample
    // stands.
    select(&col_inf_edit[0], 1);
    dsp_if_coldm_edt_area(&l, 1);
    EXPECT_EQ(pixel(px(static_cast<int>(l.column) + 6), y), frame);
    const _DSP_IF_FLSH_DATA f = flushed();
    EXPECT_EQ(f.line, l.line);
    EXPECT_EQ(f.height, l.height);
}

TEST_F(ColourPreview, ScrollAreaCursorLineFrameIsFourPixelsTaller)
{
    DISP_LAYOUT_COL l{};
    disp_get_layout_col_scrl(&l);
    clear_screen(l.bkgd_col);
    dsp_if_coldm_scrl_area(&l, 1);
    // The cursor line is the ninth of the scroll area, eight below its top.
    const int line = static_cast<int>(l.line) + 8;
    const uint32_t frame = map(pal(zek_init_get_scrl_cur_bkgd_col(zek_init_get_cur_init_data()) + 1));
    // No selection: no frame.
    EXPECT_NE(pixel(px(static_cast<int>(l.column) + 50), py(line)), frame);
    // Block 2 of the scroll table is the cursor line, and its frame colour follows the cursor
    // line's own background index.
    select(&col_inf_scroll, 2);
    dsp_if_coldm_scrl_area(&l, 1);
    EXPECT_EQ(pixel(px(static_cast<int>(l.column) + 50), py(line)), frame);
    // With four extra pixels the last frame row is at cell height + 4 - 1, hence the 3.
    EXPECT_EQ(pixel(px(static_cast<int>(l.column) + 50), py(line) + cm_.height + 3), frame);
    // The side lines run at x 0 and 1023 although the sample pixels above were taken at column 50:
    // the frame spans the whole screen.
    EXPECT_EQ(pixel(0, py(line) + 5), frame);
    EXPECT_EQ(pixel(1023, py(line) + 5), frame);
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_SCRL_AREA);
    EXPECT_TRUE(f->flsh);
    EXPECT_EQ(f->line, l.line);
}

TEST_F(ColourPreview, DialogSamples)
{
    DISP_LAYOUT_COL l{}, m{};
    disp_get_layout_col_dlg_title(&l);
    disp_get_layout_col_dlg_msg(&m);
    clear_screen(l.bkgd_col);
    // Only the title layout is passed in, yet the message sample must appear at the place and in
    // the colours of the message layout.
    dsp_if_coldm_dlg_area(&l, 1);
    EXPECT_TRUE(text_at(static_cast<int>(l.line), static_cast<int>(l.column) + 1, "RECORD", 0,
                        disp_get_font_col_dlg_red_title(nullptr), l.bkgd_col));
    EXPECT_TRUE(text_at(static_cast<int>(m.line) + 2, static_cast<int>(m.column) + 28, "-00 00 00 00   FRAME", 0,
                        m.font_col, m.bkgd_col));
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_DLG_AREA);
    EXPECT_TRUE(f->flsh);
    // The flush covers all 102 columns, not only the columns with text.
    EXPECT_EQ(f->width, 102u);
}

TEST_F(ColourPreview, SourceAreaTitlesAndSamples)
{
    DISP_LAYOUT_COL sub[6];
    disp_get_layout_col_tc_area(sub);
    DISP_LAYOUT_COL l{};
    disp_get_layout_col_tc_id(&l);
    clear_screen(kBg);
    // The renderer receives the layout of the id field, while the samples are looked up at the six
    // sub-areas.
    dsp_if_coldm_tc_area(&l, 1);
    const uint32_t title = disp_get_font_col_tc_title(nullptr);
    EXPECT_TRUE(text_at(static_cast<int>(sub[2].line), static_cast<int>(sub[2].column), "STATUS", 1, title,
                        sub[2].bkgd_col));
    EXPECT_TRUE(text_at(static_cast<int>(sub[2].line) + 1, static_cast<int>(sub[2].column) + 1, "REC", 0,
                        disp_get_font_col_tc_red_stat(nullptr), sub[2].bkgd_col));
    // Sources run one per line from P1 at offset 3 to P12 at offset 3 + 11 = 14. P1 has the source
    // colour, P12 the plain font colour of its sub-area.
    EXPECT_TRUE(text_at(static_cast<int>(sub[0].line) + 3, static_cast<int>(sub[0].column) + 3, "P1 (XXXXXX)M", 0,
                        disp_get_font_col_frm_src_col(nullptr), sub[0].bkgd_col));
    EXPECT_TRUE(text_at(static_cast<int>(sub[0].line) + 14, static_cast<int>(sub[0].column) + 3, "P12(XXXXXX)", 0,
                        sub[0].font_col, sub[0].bkgd_col));
    EXPECT_TRUE(text_at(static_cast<int>(sub[3].line) + 14, static_cast<int>(sub[3].column) + 2,
                        "12:00:00:00.  12:00:12:00.  00:00:12:00", 0, sub[3].font_col, sub[3].bkgd_col));
    EXPECT_TRUE(text_at(static_cast<int>(sub[5].line) + 5, static_cast<int>(sub[5].column) + 1, "N", 0,
                        sub[5].font_col, sub[5].bkgd_col));
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_TC_AREA);
    EXPECT_TRUE(f->flsh);
    EXPECT_EQ(f->width, 102u);
}

TEST_F(ColourPreview, EntriesServeTheMarkedAreas)
{
    DSP_IF_DATA *d = dsp_if_get_data();
    // Bits 0 and 2 are set, marking two areas that are not neighbours.
    d->base_data.coldm.coldm_main_flg = 0x5;
    dsp_if_all_coldm_main(d);
    // The full entry leaves the marks as they are; only the partial entry below uses them up and
    // clears the word.
    EXPECT_EQ(d->base_data.coldm.coldm_main_flg, 0x5u);
    dsp_if_coldm_main(d);
    EXPECT_EQ(d->base_data.coldm.coldm_main_flg, 0u);
    EXPECT_TRUE(dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA)->flsh);
    EXPECT_TRUE(dsp_if_get_flsh_data(DSP_IF_FLSH_DLG_AREA)->flsh);
}

} // namespace
