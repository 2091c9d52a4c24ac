// DM timeline graph, drawing side: the geometry taken from the edit area,
// the picture of a cut, the split-error marks, the forced and the
// line-by-line redraw, the open-end marks, the key ramps, the sample graph
// of the colour-setting screen, and damaged graphs kept inside the canvas.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "tests/zekmain/support/consoles_kit.h"
#include "tests/zekmain/support/timeline_edits_kit.h"
#include "tests/zekmain/support/popup_screen_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/dsp_if/dsp_if.h"

using namespace popup_kit;

namespace {

// Default DM layout: the edit area is lines 0-9, so the canvas is lines 0-9,
// columns 39-85, and the axis runs from column 44 over 37 cells.
constexpr int kCanvasCol = 39, kCanvasWidth = 47, kCanvasHeight = 10;
constexpr int kAxisCol = 44;

class TimelineDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(open_screen());
        _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
        saved_ = *rec;
        set_test_layout(rec);
        disp_init_info();
        dsp_if_init_data();
        disp_dmg_init();
        init_mnd_reset();
        TCDUR post{};
        TcSetDurData(&post, 60, TC_TYPE_30ND);
        zek_init_set_post_roll_time(rec, &post);
        clear_screen(0x404040);
    }
    void TearDown() override
    {
        *zek_init_get_cur_init_data() = saved_;
        dsp_if_init_data();
        init_mnd_reset();
    }

    static int ax(int px) { return cell_x(kAxisCol) + px; }
    static int ly(int line) { return cell_y(line); }

    // Draws the wanted graph of an edit, forced.
    static void draw(Dc &dc)
    {
        disp_dmg_make(dc.get());
        disp_dmg_draw(1);
    }

    _ZEK_INIT_DATA saved_{};
};

} // namespace

TEST_F(TimelineDraw, GeometryFollowsTheEditArea)
{
    const DMG_INFO &g = g_dmg_info;
    EXPECT_EQ(g.canvas.row_c, 0);
    EXPECT_EQ(g.canvas.col_c, kCanvasCol);
    EXPECT_EQ(g.canvas.width_c, kCanvasWidth);
    EXPECT_EQ(g.canvas.height_c, kCanvasHeight);
    EXPECT_EQ(g.base.col_c, kAxisCol);
    EXPECT_EQ(g.base.row_c, 1);
    EXPECT_EQ(g.base.length_c, 37);
    EXPECT_EQ(g.base.length_pix, 370);
    EXPECT_EQ(g.base.c_width_pix, 10);
    EXPECT_EQ(g.base.c_height_pix, 17);
    const int bars[7] = {0, 0, 0, 1, 2, 0, 0};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(g.base.row[i], i);
        EXPECT_EQ(g.base.bar[i], bars[i]);
    }
    for (const DMG_GPI *x : {&g.base.gpi_x, &g.base.keyevt_x}) {
        EXPECT_EQ(x->pre[0], 39);
        EXPECT_EQ(x->pre[1], 40);
        EXPECT_EQ(x->pre[2], 42);
        EXPECT_EQ(x->edit[0], 44);
        EXPECT_EQ(x->edit[37], 81);
        EXPECT_EQ(x->post[0], 83);
        EXPECT_EQ(x->post[1], 85);
    }
    EXPECT_EQ(std::memcmp(&g.val, &g_dmg_def, sizeof g.val), 0);

    // The edit area moved to the bottom (source area first).
    _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    zek_init_set_edit_area_pos(rec, 1);
    zek_init_set_src_area_pos(rec, 0);
    disp_init_info();
    disp_dmg_init();
    DISP_LAYOUT_COL edit{};
    disp_get_layout_col_edt_area(&edit);
    EXPECT_NE(edit.line, 0u);
    EXPECT_EQ(g_dmg_info.canvas.row_c, static_cast<int32_t>(edit.line));
    EXPECT_EQ(g_dmg_info.base.row[6], static_cast<int32_t>(edit.line) + 6);
    EXPECT_EQ(g_dmg_info.base.row_c, static_cast<int32_t>(edit.line) + 1);
}

// A cut with source A's IN and no errors: one two-line bar over lines 3 and
// 4 in the from colour, full width, and the recorder lines full width.
TEST_F(TimelineDraw, CutDrawsFullWidthBars)
{
    Dc dc(DM_EFF_CUT);
    draw(dc);
    const Pixels got = grab_cells(0, kCanvasCol, kCanvasWidth, kCanvasHeight);

    // The same picture drawn with the shapes of the graphics layer.
    clear_screen(0x404040);
    EGL_FillRectS(0, kCanvasCol, kCanvasWidth, kCanvasHeight, kEdtBg);
    EGL_Line_Area(1, kAxisCol, 0, 0, 0, 370, 17, kRed);
    EGL_Line_BAR(1, kAxisCol, 0, 0, 370, 0, kEdtFg);
    EGL_Line_Area(2, kAxisCol, 0, -3, 0, 370, 20, kRed);
    EGL_Line_BAR(2, kAxisCol, 0, -4, 370, 0, kEdtFg);
    EGL_Line_Area(3, kAxisCol, 0, 0, 0, 370, 17, kRed);
    EGL_Line_Wipe(3, kAxisCol, 0, 0, 370, -1, 0, 0, kFrom, kFrom);
    EGL_Line_Area(4, kAxisCol, 0, 0, 0, 370, 17, kRed);
    EGL_Line_Area(5, kAxisCol, 0, 0, 0, 370, 17, kRed);
    const Pixels want = grab_cells(0, kCanvasCol, kCanvasWidth, kCanvasHeight);
    EXPECT_TRUE(got == want);

    // Spot checks: the A-roll bar's top band and the box's far corner in
    // the from colour; the bracket just outside the axis end.
    EXPECT_EQ(pixel(ax(0), ly(3) + 1), map(kFrom));
    EXPECT_EQ(pixel(ax(369), ly(3) + 1), map(kFrom));
    EXPECT_EQ(pixel(ax(369), ly(3) + 30), map(kFrom));
    EXPECT_EQ(pixel(ax(370), ly(3) + 5), map(kRed));
    EXPECT_EQ(pixel(ax(-1), ly(1) + 5), map(kRed));
    EXPECT_EQ(pixel(ax(0), ly(1) + 1), map(kEdtFg));
    EXPECT_EQ(pixel(ax(369), ly(1) + 1), map(kEdtFg));
}

// Split errors after the end and before the start: a mark of 4 cells less
// one pixel on line 2, just right of the axis end or just left of its start.
TEST_F(TimelineDraw, SplitErrorMarks)
{
    struct Row {
        uint32_t err;
        int first, last;  // pixels from the axis start
    } rows[] = {{0x200, 371, 409}, {0x400, -40, -2}};
    for (const Row &r : rows) {
        clear_screen(0x404040);
        Dc dc(DM_EFF_CUT);
        dc->bkg.err_map = r.err;
        draw(dc);
        const int top = ly(2) - 4 + 1;
        EXPECT_EQ(pixel(ax(r.first), top), map(kErr)) << std::hex << r.err;
        EXPECT_EQ(pixel(ax(r.last), top), map(kErr)) << std::hex << r.err;
        EXPECT_EQ(pixel(ax((r.first + r.last) / 2), top), map(kErr)) << std::hex << r.err;
        EXPECT_NE(pixel(ax(r.first - 1), top), map(kErr)) << std::hex << r.err;
        EXPECT_NE(pixel(ax(r.last + 1), top), map(kErr)) << std::hex << r.err;
        // Nothing of the mark between the axis ends.
        EXPECT_NE(pixel(ax(200), top), map(kErr)) << std::hex << r.err;
    }
}

TEST_F(TimelineDraw, ForcedDrawRedrawsTheWholeGraphEachTime)
{
    Dc dc(DM_EFF_CUT);
    draw(dc);
    const Pixels first = grab_cells(0, kCanvasCol, kCanvasWidth, kCanvasHeight);
    _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->flsh);
    EXPECT_EQ(f->line, 0u);
    EXPECT_EQ(f->col, static_cast<UINT>(kCanvasCol));
    EXPECT_EQ(f->width, static_cast<UINT>(kCanvasWidth));
    EXPECT_EQ(f->height, static_cast<UINT>(kCanvasHeight));

    dsp_if_init_data();
    EGL_FillRectS(3, 50, 5, 2, 0xFFFFFF);
    dsp_if_dm_graph(nullptr, nullptr, 1);
    EXPECT_TRUE(grab_cells(0, kCanvasCol, kCanvasWidth, kCanvasHeight) == first);
    EXPECT_TRUE(dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA)->flsh);

    // Not forced and nothing changed: nothing drawn, nothing flushed.
    dsp_if_init_data();
    EGL_FillRectS(3, 50, 5, 2, 0xFFFFFF);
    disp_dmg_draw(0);
    EXPECT_FALSE(dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA)->flsh);
    EXPECT_EQ(pixel(cell_x(52), ly(3) + 8), map(0xFFFFFF));
}

TEST_F(TimelineDraw, HiddenGraphClearsTheCanvas)
{
    Dc dc(DM_EFF_CUT);
    draw(dc);
    ASSERT_EQ(g_dmg_info.val.visible, 1);
    const Pixels before = grab_all();
    Dc none(DM_EFF_CUT);
    none->bkg.rec.time.set_map = 0;  // no recorder IN or OUT
    draw(none);
    EXPECT_EQ(g_dmg_info.val.visible, 0);
    for (int line = 0; line < kCanvasHeight; ++line)
        EXPECT_TRUE(blank_at(line, kCanvasCol, kCanvasWidth, kEdtBg)) << line;
    EXPECT_TRUE(unchanged_outside(before, 0, kCanvasCol, kCanvasWidth, kCanvasHeight));
}

// Not forced: only the lines whose records changed are erased and drawn.
TEST_F(TimelineDraw, UpdateRedrawsOnlyChangedLines)
{
    Dc dc(DM_EFF_CUT, 0, 380);
    draw(dc);
    // A spot on line 5 (audio, hidden) that an update of line 0 must keep.
    EGL_FillRectS(5, 60, 2, 1, 0xFFFFFF);
    dsp_if_init_data();
    dc.gpi_at(0, 0, kT0 + 100);
    disp_dmg_make(dc.get());
    disp_dmg_draw(0);
    EXPECT_EQ(pixel(cell_x(60) + 3, ly(5) + 8), map(0xFFFFFF));
    EXPECT_TRUE(dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA)->flsh);
    // The GPI mark "t" of font 2 in slot 10 (column 54).
    EXPECT_TRUE(text_at(0, 54, "t", 2, kEdtFg, kEdtBg));
    EXPECT_TRUE(blank_at(0, 53, 1, kEdtBg));
    EXPECT_EQ(std::memcmp(&g_dmg_info.val, &g_dmg_by_dc, sizeof g_dmg_by_dc), 0);
}

TEST_F(TimelineDraw, EventMarksUseTheirSlotsColumns)
{
    Dc dc(DM_EFF_CUT, 0, 380);
    dc.gpi_at(0, 0, kT0 - 10).gpi_at(0, 1, kT0 + 380).gpi_at(0, 2, kT0 + 400);
    dc.keyevt_at(0, 0, 0, kT0);
    draw(dc);
    EXPECT_TRUE(text_at(0, 39, "t", 2, kEdtFg, kEdtBg));  // pre[0]
    EXPECT_TRUE(text_at(0, 81, "t", 2, kEdtFg, kEdtBg));  // edit[37]
    EXPECT_TRUE(text_at(0, 85, "t", 2, kEdtFg, kEdtBg));  // post[1]
    EXPECT_TRUE(text_at(6, 44, "u", 2, kEdtFg, kEdtBg));  // key event at IN
    EXPECT_TRUE(blank_at(6, 45, 36, kEdtBg));
}

TEST_F(TimelineDraw, OpenEndMarks)
{
    Dc dc(DM_EFF_CUT);
    dc.open_end().gpi_at(0, 0, kT0 + 90);
    draw(dc);
    EXPECT_TRUE(text_at(1, 84, ">>", 0, kEdtFg, kEdtBg));
    EXPECT_TRUE(text_at(3, 84, ">>", 0, kEdtFg, kEdtBg));
    EXPECT_TRUE(blank_at(4, 84, 2, kEdtBg));

    // Line 1's mark only while the split line ends on the axis.
    clear_screen(0x404040);
    Dc split(DM_EFF_CUT);
    split.open_end().gpi_at(0, 0, kT0 + 90);
    split->edt_sts |= DC_STS_OUT_SPLIT;
    split->bkg.split.info[1].dur = 30;
    draw(split);
    ASSERT_EQ(g_dmg_by_dc.line[DMG_LINE_REC_SP].length, 1001);
    // The split bar runs 4 cells past the axis end, raised into line 1's
    // lowest rows; the rows of a text above it stay empty.
    const Pixels glyph_rows = grab(cell_x(84), ly(1), 20, 10);
    for (uint32_t v : glyph_rows.px)
        EXPECT_EQ(v, map(kEdtBg));
    EXPECT_TRUE(text_at(3, 84, ">>", 0, kEdtFg, kEdtBg));
}

// Key ramps: the pixel rounding goes to the key line's width, and a line
// starting at the axis end is drawn one pixel in.
TEST_F(TimelineDraw, KeyLinesInPixels)
{
    DMG_DYNAMIC g = g_dmg_def;
    g.visible = 1;
    g.type = DMG_TYPE_KEY;
    g.line[DMG_LINE_SRC_B].start = 333;
    g.line[DMG_LINE_SRC_B].length = 334;
    g.key.fg_trans_in = 333;
    g.key.fg_trans_out = 333;
    g.line[DMG_LINE_SRC_A].start = 1000;
    g.line[DMG_LINE_SRC_A].length = 0;
    g_dmg_by_dc = g;
    disp_dmg_draw(1);
    const Pixels got = grab_cells(3, kCanvasCol, kCanvasWidth, 2);

    EGL_FillRectS(3, kCanvasCol, kCanvasWidth, 2, kEdtBg);
    EGL_Line_Area(3, kAxisCol, 0, 0, 0, 370, 17, kRed);
    EGL_Line_Key(3, kAxisCol, 369, 0, 0, 0, 0, 1, 1, kFrom);
    EGL_TextFillRectS(3, 84, "", 0, kEdtFg, 2, kEdtBg, 0, 0);
    EGL_Line_Area(4, kAxisCol, 0, 0, 0, 370, 17, kRed);
    EGL_Line_Key(4, kAxisCol, 123, 0, 124, 123, 123, 2, 1, kTo);
    EGL_TextFillRectS(4, 84, "", 0, kEdtFg, 2, kEdtBg, 0, 0);
    EXPECT_TRUE(got == grab_cells(3, kCanvasCol, kCanvasWidth, 2));
}

TEST_F(TimelineDraw, ErrorLinesUseTheErrorColour)
{
    Dc dc(DM_EFF_MIX, 0, 200);
    set_src(dc->bkg.aroll, 1, 1000, 100);
    dc->bkg.tran.rate = 30;
    dc->edt_sts = 0;
    dc->bkg.err_map = DC_ERR_B_TIME;
    dc->bkg.rec.err_map = DC_SRCERR_SHORT;
    draw(dc);
    // Recorder lines of 769 thousandths: 284 pixels, in the error colour.
    EXPECT_EQ(pixel(ax(0), ly(1) + 1), map(kErr));
    EXPECT_EQ(pixel(ax(283), ly(1) + 1), map(kErr));
    EXPECT_NE(pixel(ax(290), ly(1) + 1), map(kErr));
    // The A-roll part of the wipe in the from colour.
    EXPECT_EQ(pixel(ax(0), ly(3) + 1), map(kFrom));
}

TEST_F(TimelineDraw, SampleGraphOfTheColourScreen)
{
    DISP_LAYOUT_COL l{};
    disp_get_layout_col_edt_area(&l);
    EGL_FillRectS(0, 0, 102, 10, kEdtBg);
    disp_dmg_sample(&l);
    const Pixels got = grab_cells(0, 0, 102, 10);

    EGL_FillRectS(0, 0, 102, 10, kEdtBg);
    EGL_Line_BAR(1, 44, 0, 0, 370, 0, kErr);
    EGL_Line_BAR(2, 44, 0, -4, 370, 0, kErr);
    EGL_Line_Wipe(3, 44, 0, 0, 370, 160, 20, 0, kFrom, kTo);
    EGL_Line_Area(1, 44, 0, 0, 0, 370, 85, kRed);
    EXPECT_TRUE(got == grab_cells(0, 0, 102, 10));

    // The error colour chosen: a frame around lines 0-2 from column 43.
    consoles_kit::choose_colour_block(INIT_MND_COL_AREA_EDIT, 2);
    EGL_FillRectS(0, 0, 102, 10, kEdtBg);
    disp_dmg_sample(&l);
    // The frame takes the palette entry after the edit background's (4): 5.
    const uint32_t frame = map(kEdtFg);
    EXPECT_EQ(pixel(cell_x(43), 0), frame);
    EXPECT_EQ(pixel(cell_x(43) + 2, 2), frame);
    EXPECT_EQ(pixel(cell_x(43) + 39 * 10 - 1, 5), frame);
}

// Damaged graphs: whatever the numbers, nothing is drawn outside the canvas.
TEST_F(TimelineDraw, DamagedGraphsStayInsideTheCanvas)
{
    std::mt19937 rng(99);
    const int32_t extremes[] = {INT32_MIN, -100000, -1001, -1, 0, 1, 999, 1000, 1001, 100000, INT32_MAX};
    auto pick = [&] {
        return rng() % 2 ? static_cast<int32_t>(rng()) : extremes[rng() % (sizeof extremes / sizeof *extremes)];
    };
    const Pixels before = grab_all();
    for (int n = 0; n < 300; ++n) {
        DMG_DYNAMIC g{};
        g.visible = 1;
        g.sp_visible = static_cast<int32_t>(rng() % 2);
        g.type = static_cast<int32_t>(rng() % 4);
        for (DMG_LINE &l : g.line) {
            l.visible = static_cast<int32_t>(rng() % 2);
            l.error = static_cast<int32_t>(rng() % 2);
            l.warning = static_cast<int32_t>(rng() % 2);
            l.start = pick();
            l.length = pick();
            l.openEnd = static_cast<int32_t>(rng() % 2);
        }
        g.trans = {pick(), pick(), pick()};
        g.key = {pick(), pick(), pick(), pick(), static_cast<int32_t>(rng() % 2), static_cast<int32_t>(rng() % 2)};
        g.gpi.edit[rng() % 38] = 1;
        g.keyevt.post[rng() % 2] = 1;
        g_dmg_by_dc = g;
        disp_dmg_draw(static_cast<BOOL>(rng() % 2));
    }
    EXPECT_TRUE(unchanged_outside(before, 0, kCanvasCol, kCanvasWidth, kCanvasHeight));
}
