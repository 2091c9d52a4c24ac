// The GPI PORT SETTING page: the columns drawn from the switcher-side
// settings, the reaction time and name against the record in force, ports
// not in use in gray, and bad ports, rows and items on standard error.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/zekmain/dsp_if/port_page_kit.h"
#include "zekmain/dsp_if/dsp_if_gpi.h"

using namespace set_screen_kit;

namespace {

class GpiPage : public PortPage {
protected:
    UINT screen_type() const override { return DISP_TYP_INIT_GPI; }
    // Gives port p the switcher-side setting in row r of the GPI table.
    static void wire(int p, int r, uint8_t dcu, uint8_t slot, uint8_t port, uint8_t type, uint16_t width,
                     uint16_t timing, bool ours)
    {
        // The lookup takes two steps: the port's entry holds a row number, and that row holds the
        // setting. A test must therefore fill both tables.
        g_zek_ktr_editor_gpiout_setting[static_cast<size_t>(p)] = r;
        _ZekKtrGPIOUTSetting &g = g_zek_ktr_gpiout_setting[static_cast<size_t>(r)];
        // Positional initialisation: width stands before timing, so swapping two values here would
        // compile without complaint.
        g.setting = {dcu, slot, port, type, width, timing};
        // A setting counts for this unit when its target equals the unit's own id. Taking the next
        // number makes the port belong to another unit, which draws it gray.
        g.target = static_cast<uint8_t>(ours ? g_zek_unit_id : g_zek_unit_id + 1);
    }
};

TEST_F(GpiPage, TitleIsNotFlushed)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    dsp_if_gpi_title(nullptr, &l, DSP_SET_MODE_FULL);
    EXPECT_TRUE(text_at(0, 0, "== GPI PORT SETTING ==", 0, kFg, kBg));
    EXPECT_TRUE(text_at(2, 6, "GPI NO   GPI PORT NO     TYPE       TIMING      WIDTH      REACTION      NAME", 0,
                        kFg, kBg));
    EXPECT_FALSE(flushed().flsh);
}

TEST_F(GpiPage, WiredPortInUse)
{
    wire(0, 1, 0, 2, 3, 4, 5, 2, true);
    zek_init_set_gpi_rct_time(&work_, 0, 7);
    // The same reaction time and name go into the work copy and the current record; a difference
    // would turn the fields to the changed colour.
    zek_init_set_gpi_rct_time(zek_init_get_cur_init_data(), 0, 7);
    zek_init_set_gpi_port_name(&work_, 0, "FADER");
    zek_init_set_gpi_port_name(zek_init_get_cur_init_data(), 0, "FADER");
    dsp_if_all_gpi_main(dsp_if_get_data());
    EXPECT_TRUE(text_at(3, 8, " 1", 0, kFg, kBg));
    EXPECT_TRUE(text_at(3, 18, "1-2. 3", 0, kFg, kBg));
    EXPECT_TRUE(text_at(3, 32, "rs", 2, kFg, kBg));
    EXPECT_TRUE(text_at(3, 44, "ANY", 0, kFg, kBg));
    EXPECT_TRUE(text_at(3, 56, " -", 0, kFg, kBg));
    EXPECT_TRUE(text_at(3, 68, " 7", 0, kFg, kBg));
    EXPECT_TRUE(text_at(3, 76, "[FADER   ]", 0, kFg, kBg));
    const _DSP_IF_GPI_DATA &d = dsp_if_get_data()->base_data.gpi;
    // A full pass must leave no request pending in the seven flag words, or the next partial pass
    // would draw the fields again.
    for (UINT w = 0; w < 7; w++)
        EXPECT_EQ(d.gpi_port_flg[w], 0u);
}

TEST_F(GpiPage, TypeTimingAndWidthTexts)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    // The third row shows that timing 2 hides the width 9 behind " -". The last row has a type and
    // a timing without a text, which leave their fields empty while width 0 is still written.
    const struct {
        uint8_t type;
        uint16_t timing, width;
        const char *glyphs, *timing_text, *width_text;
    } rows[] = {
        {2, 0, 5, "pq", "F1", " 5"}, {3, 1, 12, "qp", "F2", "12"}, {4, 2, 9, "rs", "ANY", " -"},
        {1, 3, 0, "", "", " 0"},
    };
    for (const auto &r : rows) {
        wire(4, 2, 1, 5, 10, r.type, r.width, r.timing, true);
        dsp_if_gpi_port_type(&l, 4, DSP_SET_MODE_PART);
        dsp_if_gpi_port_timing(&l, 4, DSP_SET_MODE_PART);
        dsp_if_gpi_port_width(&l, 4, DSP_SET_MODE_PART);
        dsp_if_gpi_port_portno(&l, 4, DSP_SET_MODE_PART);
        EXPECT_TRUE(text_at(7, 32, r.glyphs, 2, kFg, kBg, 2)) << int(r.type);
        EXPECT_TRUE(text_at(7, 44, r.timing_text, 0, kFg, kBg, 3)) << r.timing;
        EXPECT_TRUE(text_at(7, 56, r.width_text, 0, kFg, kBg, 2)) << r.width;
        EXPECT_TRUE(text_at(7, 18, "2-5.10", 0, kFg, kBg, 6));
    }
}

TEST_F(GpiPage, SlotZeroLeavesThePortNumberEmptyAndGray)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    wire(2, 3, 0, 0, 4, 2, 1, 0, true);
    // Red marks are put down first so that the blank check proves the field was cleared, not
    // merely left undrawn.
    EGL_TextS(5, 18, "######", 0, kRedCol);
    dsp_if_gpi_port_portno(&l, 2, DSP_SET_MODE_PART);
    dsp_if_gpi_port_gpino(&l, 2, DSP_SET_MODE_PART);
    EXPECT_TRUE(blank_at(5, 18, 6, kBg));
    // Slot 0 means the port is not in use.
    EXPECT_TRUE(text_at(5, 8, " 3", 0, kGray, kBg));
}

TEST_F(GpiPage, PortWithoutSettingKeepsWhatWasDrawn)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    for (int c : {18, 32, 44, 56})
        EGL_TextS(9, c, "##", 0, kRedCol);
    // From here on, any flush mark can only come from the renderers called below.
    forget_flush();
    // Every bit is set, so the request words cover all 32 ports for the four setting columns.
    UINT words[7] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
    for (UINT p = DSP_IF_GPI_PORTNO; p <= DSP_IF_GPI_WIDTH; p++)
        DspGpiFunc[p](words, &l, DSP_SET_MODE_PART);
    for (int c : {18, 32, 44, 56})
        EXPECT_TRUE(text_at(9, c, "##", 0, kRedCol, kBg)) << c;
    EXPECT_FALSE(flushed().flsh);
    // Requests are used up even when nothing was drawn for them; otherwise they would come back on
    // every pass.
    for (UINT w = DSP_IF_GPI_ITEM_PORTNO; w <= DSP_IF_GPI_ITEM_WIDTH; w++)
        EXPECT_EQ(words[w], 0u);
    // Reaction time and name do not depend on the wiring, so they are drawn and marked for an
    // unwired port too.
    dsp_if_gpi_port_reaction(&l, 6, DSP_SET_MODE_PART);
    dsp_if_gpi_port_name(&l, 6, DSP_SET_MODE_PART);
    EXPECT_TRUE(flushed().flsh);
}

TEST_F(GpiPage, ChangedNameAndReactionColours)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    // The port has to be in use here, since gray would otherwise hide the changed colour.
    wire(1, 4, 0, 2, 2, 2, 1, 0, true);
    zek_init_set_gpi_port_name(&work_, 1, "NEWNAME");
    zek_init_set_gpi_rct_time(&work_, 1, 12);
    dsp_if_gpi_port_name(&l, 1, DSP_SET_MODE_PART);
    dsp_if_gpi_port_reaction(&l, 1, DSP_SET_MODE_PART);
    EXPECT_TRUE(text_at(4, 76, "[NEWNAME ]", 0, kChg, kBg));
    EXPECT_TRUE(text_at(4, 68, "12", 0, kChg, kBg));
    *zek_init_get_cur_init_data() = work_;
    // The current record now equals the work copy, so drawing the same texts again must bring the
    // normal colour back.
    dsp_if_gpi_port_name(&l, 1, DSP_SET_MODE_PART);
    dsp_if_gpi_port_reaction(&l, 1, DSP_SET_MODE_PART);
    EXPECT_TRUE(text_at(4, 76, "[NEWNAME ]", 0, kFg, kBg));
    EXPECT_TRUE(text_at(4, 68, "12", 0, kFg, kBg));
    // Port 5 not in use: gray wins over changed.
    zek_init_set_gpi_port_name(&work_, 5, "OTHER");
    dsp_if_gpi_port_name(&l, 5, DSP_SET_MODE_PART);
    EXPECT_TRUE(text_at(8, 76, "[OTHER   ]", 0, kGray, kBg));
    // Another unit's port is not in use either.
    wire(6, 5, 0, 1, 1, 2, 1, 0, false);
    dsp_if_gpi_port_gpino(&l, 6, DSP_SET_MODE_PART);
    EXPECT_TRUE(text_at(9, 8, " 7", 0, kGray, kBg));
}

TEST_F(GpiPage, UnterminatedNameIsCutToEight)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    // Nine letters run past the eight cells between the brackets, with no terminator among them.
    // Port 3 is not wired, hence the gray.
    std::memset(work_.Gpi_Data.GpiPortName[3], 'Q', 9);
    dsp_if_gpi_port_name(&l, 3, DSP_SET_MODE_PART);
    EXPECT_TRUE(text_at(6, 76, "[QQQQQQQQ]", 0, kGray, kBg));
}

TEST_F(GpiPage, CursorColumnsAndBadRowsOrItems)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_GPI_PORT_NAME);
    keycode_initmod_set_init_position(31);
    dsp_if_gpi_cursor(nullptr, &l, DSP_SET_MODE_FULL);
    EXPECT_TRUE(text_at(34, 75, "x", 2, kFg, kBg));
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_GPI_REACTION);
    keycode_initmod_set_init_position(0);
    forget_flush();
    dsp_if_gpi_cursor(nullptr, &l, DSP_SET_MODE_PART);
    EXPECT_TRUE(blank_at(34, 75, 1, kBg));
    EXPECT_TRUE(text_at(3, 63, "x", 2, kFg, kBg));
    const _DSP_IF_FLSH_DATA f = flushed();
    EXPECT_EQ(f.line, 3u);
    EXPECT_EQ(f.col, 63u);
    EXPECT_EQ(f.width, 13u);
    EXPECT_EQ(f.height, 32u);
    const Pixels before = grab_all();
    const std::string err = stderr_of([&] {
        keycode_initmod_set_init_position(32);
        dsp_if_gpi_cursor(nullptr, &l, DSP_SET_MODE_PART);
        keycode_initmod_set_init_position(0x120);
        dsp_if_gpi_cursor(nullptr, &l, DSP_SET_MODE_PART);
        // Row 2 is valid again, so the dialog mode is the one thing left to report.
        keycode_initmod_set_init_position(2);
        keycode_initmod_set_dlgmod(INIT_DLG_MODE_ASSIGN_LOGID);
        dsp_if_gpi_cursor(nullptr, &l, DSP_SET_MODE_PART);
    });
    // Only the low byte of the position counts: 0x120 is row 32 as well.
    EXPECT_EQ(err, "dsp_if_gpi_cursor : Pos(32) Undef.\n"
                   "dsp_if_gpi_cursor : Pos(32) Undef.\n"
                   "dsp_if_gpi_cursor : DlgMode(1) Undef.\n");
    // Rejected calls leave the old cursor in place too; the checks come before the erasing.
    EXPECT_TRUE(grab_all() == before);
}

TEST_F(GpiPage, PortsOfThirtyTwoOrMoreAreReported)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    const Pixels before = grab_all();
    const std::string err = stderr_of([&] {
        dsp_if_gpi_port_gpino(&l, 32, DSP_SET_MODE_PART);
        dsp_if_gpi_port_portno(&l, 33, DSP_SET_MODE_PART);
        dsp_if_gpi_port_type(&l, 40, DSP_SET_MODE_PART);
        dsp_if_gpi_port_timing(&l, 255, DSP_SET_MODE_PART);
        // Unlike the cursor position, a port number is not cut to its low byte: 256 is reported as
        // 256 and not drawn as port 0.
        dsp_if_gpi_port_width(&l, 256, DSP_SET_MODE_PART);
        dsp_if_gpi_port_reaction(&l, 1000, DSP_SET_MODE_PART);
        dsp_if_gpi_port_name(&l, 32, DSP_SET_MODE_PART);
    });
    EXPECT_EQ(err, "dsp_if_gpi_port_gpino : Port(32) Undef.\n"
                   "dsp_if_gpi_port_portno : Port(33) Undef.\n"
                   "dsp_if_gpi_port_type : Port(40) Undef.\n"
                   "dsp_if_gpi_port_timing : Port(255) Undef.\n"
                   "dsp_if_gpi_port_width : Port(256) Undef.\n"
                   "dsp_if_gpi_port_reaction : Port(1000) Undef.\n"
                   "dsp_if_gpi_port_name : Port(32) Undef.\n");
    EXPECT_TRUE(grab_all() == before);
    EXPECT_FALSE(flushed().flsh);
}

TEST_F(GpiPage, TriggerDrawsOneField)
{
    wire(9, 6, 0, 3, 1, 2, 4, 1, true);
    dsp_if_all_gpi_main(dsp_if_get_data());
    zek_init_set_gpi_rct_time(&work_, 9, 5);
    const Pixels before = grab_all();
    dsp_if_gpi_trg(DSP_IF_GPI_REACTION, 9);
    dsp_if_ctrl_main();
    EXPECT_TRUE(text_at(12, 68, " 5", 0, kChg, kBg));
    // Ties the trigger to its one field: outside the two cells of the reaction time, no pixel may
    // differ from the full draw.
    EXPECT_TRUE(unchanged_outside(before, 12, 68, 2, 1));
}

} // namespace
