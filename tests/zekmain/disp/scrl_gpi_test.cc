// The GPI event list of the scroll area: the row split around the cursor,
// the walks over the ports in use, the cursor moves and the dial, the
// redraw decision, the row texts and the drawing on the dummy SDL driver.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/zekmain/support/dm_screen_kit.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/edit_console/keycode_gpi.h"
#include "zekmain/ktr_if/zek_ktr.h"

namespace {

using namespace dm_screen_kit;

// Fixture for a short list with a known order. Port 3 has events 1 and 4 and port 7 has none, so
// the rows are (3, 1), (3, 4) and the port line (7, 8), with the cursor starting on (3, 4). Event
// value 8 stands for a port line, and port 32 for no line at all. The settings and the list
// manager are globals, so both SetUp and TearDown reset them.
class GpiScroll : public testing::Test {
protected:
    void SetUp() override
    {
        reset_all();
        // Both setting tables are zeroed before use_port fills them, so that ports 3 and 7 are the
        // only ones in use whatever ran before.
        for (int &r : g_zek_ktr_editor_gpiout_setting)
            r = 0;
        for (auto &g : g_zek_ktr_gpiout_setting)
            g = {};
        use_port(3, 1);
        use_port(7, 2);
        event(3, 1, 2);
        event(3, 4, 2);
        disp_gpi_scroll_get_mng()->cursor = {3, 4};
        disp_gpi_scroll_get_mng()->dial = {0, 0};
        disp_gpi_scroll_get_mng()->updateSwGpiOut = 0;
    }
    void TearDown() override
    {
        for (int &r : g_zek_ktr_editor_gpiout_setting)
            r = 0;
        for (auto &g : g_zek_ktr_gpiout_setting)
            g = {};
        // The manager outlives the test, so the cursor is left on "no line" rather than on a port
        // that is no longer in use.
        disp_gpi_scroll_get_mng()->cursor = {GPI_SCRL_PORT_NONE, GPI_SCRL_EVENT_PORT};
    }
    // Output port as an editor GPI output in use, through record r.
    static void use_port(int port, int r)
    {
        // The editor table maps a port to a record number. Zero means the port is not in use, so r
        // has to be 1 or more.
        g_zek_ktr_editor_gpiout_setting[static_cast<size_t>(port)] = r;
        g_zek_ktr_gpiout_setting[static_cast<size_t>(r)].setting.slot = 1;
        // The record must also name this unit as its target, which is why the running unit's id is
        // stored here.
        g_zek_ktr_gpiout_setting[static_cast<size_t>(r)].target = static_cast<uint8_t>(g_zek_unit_id);
    }
    static void event(int port, int evt, uint8_t ref) { dm_set_gpi_evt_ref_point(edit(), port, evt, ref); }
    static GPI_SCRL_LINE cursor() { return disp_gpi_scroll_get_mng()->cursor; }
    // Reads the one bit that requests a redraw of the list. The bit stays set until something
    // clears it, so tests call clear_marks before the step they want to observe.
    static bool base_marked() { return (dsp_if_get_data()->scrl_data.scrl_main_flg >> DSP_IF_SCRL_BASE) & 1u; }
    static void clear_marks() { dsp_if_get_data()->scrl_data.scrl_main_flg = 0; }
};

TEST_F(GpiScroll, RowsAboveAndBelowTheCursor)
{
    // The cursor row takes one line of the height and the rest is split around it: 9 gives 4 + 1 +
    // 4. An even height puts the odd row above, so 10 gives 5 + 1 + 4. The split stops growing at
    // 11 above and 10 below, as height 40 shows, and heights 1 and 0 both give no rows on either
    // side.
    struct Case {
        UINT height;
        INT up, lo;
    } cases[] = {{9, 4, 4}, {10, 5, 4}, {22, 11, 10}, {21, 10, 10}, {2, 1, 0}, {1, 0, 0}, {0, 0, 0}, {40, 11, 10}};
    for (const Case &c : cases) {
        INT up = -1, lo = -1;
        disp_gpi_scroll_get_up_lo_area_height(c.height, &up, &lo);
        EXPECT_EQ(up, c.up) << c.height;
        EXPECT_EQ(lo, c.lo) << c.height;
    }
}

TEST_F(GpiScroll, LayoutAroundTheCursor)
{
    GPI_SCRL_DISP d;
    // Four rows are asked for on each side, so the cursor lands at index 4, the number of rows
    // above it.
    disp_gpi_scroll_get_scrl_disp(&d, 4, 4);
    EXPECT_EQ(d.line[4].port, 3);
    EXPECT_EQ(d.line[4].event, 4);
    EXPECT_EQ(d.line[3].port, 3) << "the line above is (3, 1)";
    EXPECT_EQ(d.line[3].event, 1);
    EXPECT_EQ(d.line[2].port, GPI_SCRL_PORT_NONE) << "and nothing else";
    EXPECT_EQ(d.line[5].port, 7) << "below: the port line of port 7";
    EXPECT_EQ(d.line[5].event, GPI_SCRL_EVENT_PORT);
    EXPECT_EQ(d.line[6].port, GPI_SCRL_PORT_NONE);
    // The step of an end counts the rows really found, not those asked for: one above the cursor
    // and one below, although four were requested.
    EXPECT_EQ(d.top.step, 1);
    EXPECT_EQ(d.top.port, 3);
    EXPECT_EQ(d.top.event, 1);
    EXPECT_EQ(d.end.step, 1);
    EXPECT_EQ(d.end.port, 7);
    EXPECT_EQ(disp_gpi_scroll_chk_scrl_disp(&d, 3, 1), 1);
    // Event (3, 2) lies between the two ends in list order but has no row, so it does not count as
    // shown. Port 5 has no row either, yet its port line passes because the port number falls
    // between 3 and 7.
    EXPECT_EQ(disp_gpi_scroll_chk_scrl_disp(&d, 3, 2), 0);
    EXPECT_EQ(disp_gpi_scroll_chk_scrl_disp(&d, 5, 8), 1) << "a port between the ends";
    EXPECT_EQ(disp_gpi_scroll_chk_scrl_disp(&d, 9, 8), 0);
    // Walks of zero steps find the cursor itself.
    GPI_SCRL_POS res{};
    const GPI_SCRL_LINE c = cursor();
    // The return value tells success from failure here, since the step is 0 in both cases: a valid
    // cursor gives 1, a cursor port of 32 or more gives 0.
    EXPECT_EQ(disp_gpi_scroll_get_lower_step_pos(&c, 0, nullptr, &res), 1);
    EXPECT_EQ(res.step, 0);
}

// A cursor port of 32 or more: the walks find nothing, the checks fail, the
// redraw decision sends the cursor to the first line, and the list draws
// only the cursor bar.
TEST_F(GpiScroll, CursorPortOf32OrMore)
{
    // 32 is the "no line" value itself, 33 the first number past it, and 255 the largest a UBYTE
    // holds.
    for (int port : {32, 33, 200, 255}) {
        // Event 0 is a valid event number, so the port alone has to make the calls below fail.
        disp_gpi_scroll_get_mng()->cursor = {static_cast<UBYTE>(port), 0};
        const GPI_SCRL_LINE c = cursor();
        GPI_SCRL_POS res{};
        EXPECT_EQ(disp_gpi_scroll_get_lower_step_pos(&c, 3, nullptr, &res), 0) << port;
        EXPECT_EQ(disp_gpi_scroll_get_upper_step_pos(&c, 3, nullptr, &res), 0) << port;
        EXPECT_EQ(res.step, 0) << port;
        EXPECT_EQ(disp_gpi_scroll_chk_cursor_port(), 0) << port;
        EXPECT_EQ(disp_gpi_scroll_chk_cursor_event(port), 0) << port;
        EXPECT_EQ(disp_gpi_scroll_get_top_event(port), GPI_SCRL_EVENT_PORT) << port;
        EXPECT_EQ(disp_gpi_scroll_get_end_event(port), GPI_SCRL_EVENT_PORT) << port;
        GPI_SCRL_DISP d;
        disp_gpi_scroll_get_scrl_disp(&d, 4, 4);
        for (int i = 0; i < GPI_SCRL_LINE_MAX; i++) {
            if (i != 4) {
                EXPECT_EQ(d.line[i].port, GPI_SCRL_PORT_NONE) << port << " row " << i;
            }
        }
        char text[128];
        disp_gpi_scroll_make_line(text, sizeof(text), &c, GPI_SCRL_PORT_NONE);
        EXPECT_STREQ(text, "") << port;
        clear_marks();
        // The second and third arguments name the line that changed, here (3, 1). The result is 0
        // because the cursor port was not usable, and the cursor has been moved to the first line
        // by the time the call returns.
        EXPECT_EQ(disp_gpi_scroll_area(0, 3, 1, 0), 0) << port;
        EXPECT_EQ(cursor().port, 3) << port;
        EXPECT_EQ(cursor().event, 1) << port;
        EXPECT_TRUE(base_marked()) << port;
    }
    // No port in use: the cursor stays on port 32 and the step goes nowhere.
    for (int &r : g_zek_ktr_editor_gpiout_setting)
        r = 0;
    // With an empty list there is no first line to go to, so (40, 2) is replaced by the "no line"
    // pair (32, 8).
    disp_gpi_scroll_get_mng()->cursor = {40, 2};
    EXPECT_EQ(disp_gpi_scroll_area(0, 32, 8, 0), 0);
    EXPECT_EQ(cursor().port, GPI_SCRL_PORT_NONE);
    EXPECT_EQ(cursor().event, GPI_SCRL_EVENT_PORT);
    disp_gpi_scroll_goto_step(3, 0, 0);
    EXPECT_EQ(cursor().port, GPI_SCRL_PORT_NONE);
}

TEST_F(GpiScroll, PortLineCursorMovesToTheFirstEvent)
{
    // Port 3 has events, so it is listed by its event rows and has no port line. The cursor on (3,
    // 8) is therefore stale and goes to the port's first event. The port itself is still valid, so
    // the call returns 1.
    disp_gpi_scroll_get_mng()->cursor = {3, 8};
    clear_marks();
    EXPECT_EQ(disp_gpi_scroll_area(0, 32, 8, 0), 1);
    EXPECT_EQ(cursor().event, 1);
    EXPECT_TRUE(base_marked());
    // Unchanged and not shown: no redraw.
    clear_marks();
    EXPECT_EQ(disp_gpi_scroll_area(0, 32, 8, 0), 1);
    EXPECT_FALSE(base_marked());
    // A change to a shown line redraws.
    EXPECT_EQ(disp_gpi_scroll_area(0, 7, 8, 0), 1);
    // The marks were clear before this call and the cursor did not move, so the redraw comes from
    // the reported line (7, 8) alone.
    EXPECT_TRUE(base_marked());
}

TEST_F(GpiScroll, CursorMovesAndSteps)
{
    use_port(12, 3);
    event(12, 0, 1);
    event(12, 6, 4);
    struct Case {
        // The steps run one after another from (3, 4) over five rows: (3, 1), (3, 4), (7, 8), (12,
        // 0), (12, 6). A step past either end stops on the end row: -5 from (7, 8) gives (3, 1),
        // and 10 from there gives (12, 6).
        int step;
        UBYTE port, event;
    } cases[] = {{1, 7, 8}, {1, 12, 0}, {1, 12, 6}, {1, 12, 6}, {-2, 7, 8}, {-5, 3, 1}, {10, 12, 6}, {0, 12, 6}};
    disp_gpi_scroll_get_mng()->cursor = {3, 4};
    for (const Case &c : cases) {
        disp_gpi_scroll_goto_step(c.step, 0, 0);
        EXPECT_EQ(cursor().port, c.port) << c.step;
        EXPECT_EQ(cursor().event, c.event) << c.step;
    }
    disp_gpi_scroll_goto_top(0, 0);
    EXPECT_EQ(cursor().port, 3);
    EXPECT_EQ(cursor().event, 1);
    disp_gpi_scroll_goto_end(0, 0);
    EXPECT_EQ(cursor().port, 12);
    EXPECT_EQ(cursor().event, 6);
    EXPECT_EQ(disp_gpi_scroll_get_top_port(), 3);
    EXPECT_EQ(disp_gpi_scroll_get_end_port(), 12);
}

TEST_F(GpiScroll, DialStepsEightyCountsAndDropsTheRest)
{
    // The argument is the dial's absolute count, and the list adds up the differences. 50 stays
    // below the 80 needed for a step; 90 adds 40, which makes 90 and moves one row.
    disp_gpi_scroll_dial(50);
    EXPECT_EQ(disp_gpi_scroll_get_mng()->dial.val, 50);
    disp_gpi_scroll_dial(90);
    EXPECT_EQ(cursor().port, 7) << "one step down";
    EXPECT_EQ(disp_gpi_scroll_get_mng()->dial.val, 0) << "10 counts dropped";
    disp_gpi_scroll_dial(140);
    disp_gpi_scroll_dial(130);
    // 140 had left +50 from the last count of 90. Going back to 130 is -10, and the change of sign
    // discards the 50 instead of giving 40.
    EXPECT_EQ(disp_gpi_scroll_get_mng()->dial.val, -10) << "a reversal keeps only the new count";
    // Across the 16-bit wrap: 65530 to 40 is +46.
    disp_gpi_scroll_get_mng()->dial = {65530, 0};
    disp_gpi_scroll_dial(40);
    EXPECT_EQ(disp_gpi_scroll_get_mng()->dial.val, 46);
}

TEST_F(GpiScroll, OpenAndCloseTheList)
{
    disp_gpi_scroll_init(45, 3);
    EXPECT_EQ(disp_get_scrl_type(), static_cast<UINT>(DISP_SCRL_TYP_GPI));
    EXPECT_EQ(cursor().port, 3) << "not a valid port: the first line";
    EXPECT_EQ(cursor().event, 1);
    // Opening the list also hands the line to the GPI key handling, so its focus has to match the
    // corrected cursor and not the port 45 passed in.
    EXPECT_EQ(keycode_gpi_get_gpi_port_focus(), 3);
    EXPECT_EQ(keycode_gpi_get_gpi_event_focus(), 1);
    // A switcher change while shown with a pop-up up: forced redraw.
    disp_gpi_scroll_get_mng()->updateSwGpiOut = 0;
    disp_gpi_scroll_update_sw_gpi_out();
    EXPECT_EQ(disp_gpi_scroll_get_mng()->updateSwGpiOut, 1);
    // (3, 1) is already the cursor line, so the 1 can only come from the pending switcher change.
    // The check uses that flag up, and the same call then gives 0.
    EXPECT_EQ(disp_gpi_scroll_update_chk_cursor(3, 1), 1);
    EXPECT_EQ(disp_gpi_scroll_get_mng()->updateSwGpiOut, 0);
    EXPECT_EQ(disp_gpi_scroll_update_chk_cursor(3, 1), 0);
    disp_gpi_scroll_exit();
    EXPECT_NE(disp_get_scrl_type(), static_cast<UINT>(DISP_SCRL_TYP_GPI));
    // Not shown: a switcher change is not noted.
    disp_gpi_scroll_update_sw_gpi_out();
    EXPECT_EQ(disp_gpi_scroll_get_mng()->updateSwGpiOut, 0);
}

TEST_F(GpiScroll, RowTexts)
{
    zek_init_set_gpi_port_name(init(), 3, "VTR");
    dm_set_gpi_port_enbl(edit(), 3, 1);
    TCDUR ref{};
    TcSetPosData(&ref, -30, TC_TYPE_30ND);
    dm_set_gpi_evt_ref_time(edit(), 3, 1, &ref);
    dm_set_gpi_evt_ref_point(edit(), 3, 1, 3);
    char sign[DISP_SIGN_TCDUR_STR_SIZE] = "";
    ASSERT_EQ(disp_common_make_sign_tcdur(sign, &ref), 0);
    char text[160];
    const GPI_SCRL_LINE first = {3, 1};
    // The last argument is the port of the row above. "No port" makes the name appear, while
    // passing the row's own port, as further down, blanks it. Ports and events are stored from 0
    // and printed from 1, so (3, 1) reads 04-2.
    disp_gpi_scroll_make_line(text, sizeof(text), &first, GPI_SCRL_PORT_NONE);
    // No recorder out point: an empty record time of 13 blanks.
    EXPECT_EQ(std::string(text), std::string("[VTR     ]  * 04-2. RO  ") + sign + "  " + std::string(13, ' '));
    // The next row of the port: twelve blanks for the name.
    const GPI_SCRL_LINE second = {3, 4};
    dm_set_gpi_evt_ref_point(edit(), 3, 4, 2);
    disp_gpi_scroll_make_line(text, sizeof(text), &second, 3);
    EXPECT_EQ(std::string(text).substr(0, 20), "            * 04-5. ");
    // Repeats: 1 shows nothing, 5 shows "  5 X" and the interval.
    GPIEVT *e = dm_get_gpi_event_data(edit(), 3, 4);
    // The interval is set as well, so its absence from the text shows that a repeat of 1
    // suppresses both parts.
    e->repeat = 1;
    e->interval = 60;
    disp_gpi_scroll_make_line(text, sizeof(text), &second, 3);
    EXPECT_EQ(std::string(text).find(" X"), std::string::npos);
    e->repeat = 5;
    disp_gpi_scroll_make_line(text, sizeof(text), &second, 3);
    TCDUR iv{};
    TcSetPosData(&iv, 60, TC_TYPE_30ND);
    char ivtext[DISP_TCDUR_STR_SIZE] = "";
    ASSERT_EQ(disp_common_make_tcdur(ivtext, &iv), 0);
    // The count is right-aligned in three columns, and the interval is printed without the first
    // three characters of the full duration text.
    EXPECT_NE(std::string(text).find(std::string("  5 X") + (ivtext + 3)), std::string::npos) << text;
    // A port line: the port part alone.
    const GPI_SCRL_LINE port_line = {7, 8};
    disp_gpi_scroll_make_line(text, sizeof(text), &port_line, 3);
    // Port 7 has no name and is not enabled, so the brackets hold eight blanks and the star's
    // place is blank too.
    EXPECT_EQ(std::string(text), "[        ]    08");
}

TEST_F(GpiScroll, DrawsTheCursorBarAndTheRows)
{
    ASSERT_TRUE(open_screen());
    DISP_LAYOUT_COL col{};
    disp_get_layout_col_scrl(&col);
    // Nine rows put the cursor at row 4 with four rows on each side, the same layout as in
    // LayoutAroundTheCursor.
    col.height = 9;
    // A colour the list does not use is painted first, so a cell the drawing leaves alone can be
    // recognised. Row 9, just below the list, must still show it.
    EGL_FillRectS(0, 0, 102, 45, 0x7F007F);
    disp_gpi_scroll_data(&col);
    UINT cur_bkgd = col.bkgd_col;
    disp_get_bkgd_col_scrl_cur_edt(&cur_bkgd);
    const auto corner = [](UINT line, UINT column) {
        return pixel(EGL_CM_Offset_X + int(column) * EGL_CM_Width + EGL_CM_Width - 1,
                     EGL_CM_Offset_Y + int(line) * EGL_CM_Height + EGL_CM_Height - 1);
    };
    // Counts the pixels in the font colour over columns c0 to c1, both included, so 0 means that
    // no text was drawn there.
    const auto ink = [&](UINT line, UINT c0, UINT c1) {
        int n = 0;
        for (UINT c = c0; c <= c1; c++)
            for (int y = 0; y < EGL_CM_Height; y++)
                for (int x = 0; x < EGL_CM_Width; x++)
                    if (pixel(EGL_CM_Offset_X + int(c) * EGL_CM_Width + x, EGL_CM_Offset_Y + int(line) * EGL_CM_Height + y) ==
                        col.font_col)
                        n++;
        return n;
    };
    for (UINT r = 0; r < 9; r++)
        EXPECT_EQ(corner(col.line + r, 101), r == 4 ? cur_bkgd : col.bkgd_col) << r;
    EXPECT_EQ(corner(col.line + 9, 101), 0x7F007Fu);
    EXPECT_GT(ink(col.line + 4, 0, 0), 0) << "the cursor mark";
    EXPECT_GT(ink(col.line + 3, 2, 20), 0) << "(3, 1)";
    EXPECT_GT(ink(col.line + 4, 2, 20), 0) << "(3, 4)";
    EXPECT_GT(ink(col.line + 5, 2, 20), 0) << "port 7";
    EXPECT_EQ(ink(col.line + 2, 0, 101), 0);
    EXPECT_EQ(ink(col.line + 6, 0, 101), 0);
    // The name only on the first row of a port.
    EXPECT_GT(ink(col.line + 3, 2, 11), 0);
    // The row text starts at column 2, so the ten characters of the bracketed name fill columns 2
    // to 11.
    EXPECT_EQ(ink(col.line + 4, 2, 11), 0);
    // Cursor port 32: the bar alone.
    disp_gpi_scroll_get_mng()->cursor = {32, 8};
    // The screen is not repainted in between, so the rows drawn before must be wiped by this call
    // itself.
    disp_gpi_scroll_data(&col);
    EXPECT_GT(ink(col.line + 4, 0, 0), 0);
    EXPECT_EQ(ink(col.line + 3, 0, 101), 0);
    EXPECT_EQ(ink(col.line + 4, 1, 101), 0);
}

} // namespace
