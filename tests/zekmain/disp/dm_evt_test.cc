// The DM event lines: the DMC, switcher and mixer event texts, the recalled
// and new lines made from the dialogs' records, and their drawing below the
// scroll area.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/zekmain/support/dm_screen_kit.h"
#include "zekmain/disp/disp_dm_evt.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/edit_console/keycode_swer_event.h"

namespace {

using namespace dm_screen_kit;

// Width of one event text column. In the joined lines it follows a 10-character prefix, so it
// covers columns 10 to 52.
const std::string kBlank43(43, ' ');

// The makers read shared manager records and the edit's event lists rather than taking them as
// arguments, so each test starts from cleared managers and fills in only what its lines should
// show.
class DmEventLines : public testing::Test {
protected:
    void SetUp() override
    {
        reset_all();
        *sw_evt_get_mng() = {};
        *mx_evt_get_mng() = {};
        DMC_EVT_MNG_DATA *m = dmc_evt_get_mng();
        // The same number the tests pass to dm_get_dmcevtdata, so the lines are made from the list
        // that the test fills.
        m->id = 1;
        // Zero stands for the TOP line; a recalled event counts from 1.
        m->rcl_no = 0;
        // With no valid bit set, the new line shows only its NEW label and blanks.
        m->valid = 0;
    }
    void TearDown() override
    {
        *sw_evt_get_mng() = {};
        *mx_evt_get_mng() = {};
        dmc_evt_get_mng()->rcl_no = 0;
        dmc_evt_get_mng()->valid = 0;
    }
    // A text maker's text of a field count at the system frame rate.
    static std::string text_of(int (*maker)(char *, const TCDUR *), int32_t fields)
    {
        TCDUR d{};
        // The rate is taken from the running system, so the wanted texts follow whatever frame
        // rate is set instead of fixing one.
        TcSetPosData(&d, fields, static_cast<uint8_t>(g_zek_frame_rate));
        char t[DISP_TCDUR_STR_SIZE] = "";
        maker(t, &d);
        // The return makes a std::string copy, so the result outlives the local buffer.
        return t;
    }
    static std::string ssff(int32_t fields) { return text_of(disp_common_make_ssff, fields); }
    static std::string dur(int32_t fields) { return text_of(disp_common_make_tcdur, fields); }
};

// Speeds are held in tenths: 505 gives +0050.5 and -1234 gives -0123.4. Only STEP and LINEAR show
// one, and only when it is given; otherwise seven blanks keep the column width. INT32_MIN is the
// edge case, as its magnitude does not fit in an int32_t, and its text grows past seven characters
// instead of being cut.
TEST_F(DmEventLines, DmcTypeAndSpeedTexts)
{
    struct Case {
        uint8_t type;
        int32_t spd;
        int given;
        const char *type_text;
        const char *speed;
    } cases[] = {
        {1, 505, 1, "STEP", "+0050.5"},     {2, -1234, 1, "LINEAR", "-0123.4"}, {2, 505, 0, "LINEAR", "       "},
        {3, 505, 1, "FREEZE OFF", "       "}, {4, 0, 1, "FREEZE ON", "       "},  {0, 10, 1, "", "       "},
        {9, 10, 1, "", "       "},         {1, INT32_MIN, 1, "STEP", "-214748364.8"},
    };
    for (const Case &c : cases) {
        DMCEVT e{};
        e.type = c.type;
        e.spd = c.spd;
        char text[DISP_EVT_STR_SIZE];
        disp_make_dmc_evt(text, &e);
        // An unknown type such as 0 or 9 must still fill all 33 columns, or the speed after it
        // would shift left.
        EXPECT_EQ(std::strlen(text), 33u) << int(c.type);
        std::string want = c.type_text;
        want.resize(33, ' ');
        EXPECT_EQ(std::string(text), want) << int(c.type);
        disp_make_dmc_spd(text, &e, c.given);
        EXPECT_STREQ(text, c.speed) << int(c.type) << " " << c.spd;
    }
}

TEST_F(DmEventLines, DmcRecalledAndTopLines)
{
    DMCEVTDATA *list = dm_get_dmcevtdata(edit(), 1);
    list->cnt = 4;
    list->regno = 120;
    // Index 1 is the second event, shown when rcl_no is 2.
    list->dmc[1].type = DM_DMCEVT_TYP_LINEAR;
    list->dmc[1].spd = 505;
    char text[DISP_EVT_STR_SIZE];
    disp_make_dmc_rcl_line(text);
    EXPECT_STREQ(text, " TOP/004") << "register 120, no video process";
    // Register 7 adds the recall text to the TOP line, where 120 above left the count alone.
    list->regno = 7;
    disp_make_dmc_rcl_line(text);
    EXPECT_STREQ(text, " TOP/004  EFFECT REGISTER RECALL                  7");
    dmc_evt_get_mng()->rcl_no = 2;
    disp_make_dmc_rcl_line(text);
    const std::string line = text;
    // The line is prefix 10, type 33, then from column 43 one blank, the seven-character speed and
    // four blanks.
    EXPECT_EQ(line.substr(0, 10), " 002/004  ");
    EXPECT_EQ(line.substr(10, 33), std::string("LINEAR").append(27, ' '));
    EXPECT_EQ(line.substr(43, 12), " +0050.5    ");
}

// The new line comes back as three separate strings. Without valid bits the type and speed are
// blanks of full width, but the time is empty.
TEST_F(DmEventLines, DmcNewLine)
{
    DMC_EVT_MNG_DATA *m = dmc_evt_get_mng();
    char type[DISP_EVT_STR_SIZE], speed[DISP_EVT_STR_SIZE], time[DISP_EVT_STR_SIZE];
    disp_make_dmc_new_line(type, speed, time);
    EXPECT_EQ(std::string(type), " NEW      " + std::string(33, ' '));
    EXPECT_STREQ(speed, "       ");
    EXPECT_STREQ(time, "");
    m->valid = DMC_EVT_VALID_TYPE | DMC_EVT_VALID_SPD | DMC_EVT_VALID_DUR;
    m->type = DM_DMCEVT_TYP_STEP;
    m->spd = -100;
    TcSetPosData(&m->time.dur, -30, TC_TYPE_30ND);
    disp_make_dmc_new_line(type, speed, time);
    EXPECT_EQ(std::string(type).substr(0, 14), " NEW      STEP");
    EXPECT_STREQ(speed, "-0010.0");
    // A negative offset is written as a minus sign before the text of its magnitude, so -30 fields
    // reads as "-" and the text of 30.
    EXPECT_EQ(std::string(time), "-" + dur(30));
}

TEST_F(DmEventLines, SwitcherEventTexts)
{
    // Region bits 0 to 2 name E1 to E3, bit 3 PP and bits 4 to 11 US1 to US8, with the US prefix
    // written once: 0x1 | 0x40 gives E1/US3. Higher bits add nothing. Flag 0x08 lets the regions
    // show and 0x10 the register; in_store puts a D before the number.
    struct Case {
        uint8_t type;
        uint32_t rgn;
        uint16_t trans_type;
        uint16_t regno;
        UINT flags;
        int in_store;
        const char *target;
        const char *reg;
    } cases[] = {
        {2, 0x1 | 0x40, 0, 12, 0x18, 1, "SNAP-E1/US3", "D12"},
        {2, 0x1 | 0x40, 0, 12, 0x18, 0, "SNAP-E1/US3", "12"},
        {2, 0x8 | 0x10 | 0x800, 0, 5, 0x08, 1, "SNAP-PP/US1/8", ""},
        {2, 0x7, 0, 123, 0x10, 1, "SNAP-", "D12"},
        {2, 0xFFFFFFFF, 0, 65535, 0x18, 0, "SNAP-E1/E2/E3/PP/US1/2/3/4/5/6/7/8", "655"},
    };
    for (const Case &c : cases) {
        SWEVT e{};
        e.type = c.type;
        e.evt.ss.rgn = c.rgn;
        e.evt.ss.regno = c.regno;
        char text[DISP_EVT_STR_SIZE];
        disp_make_sw_evt_ss(text, &e, c.flags, c.in_store);
        char want[DISP_EVT_STR_SIZE];
        // The columns add up to 34 + 4 + 3 + 2 = 43. The full region list fills its 34 exactly,
        // and register 65535 is cut to its first three digits.
        std::snprintf(want, sizeof(want), "%-34.34s    %3.3s  ", c.target, c.reg);
        EXPECT_STREQ(text, want) << c.target;
        EXPECT_EQ(std::strlen(text), 43u);
    }
    // Regions 42 to 45 name P/P and ME1 to ME3; 9 leaves the name empty. Type 0 is AUTO, bit 0
    // FTB, bit 1 BG, bits 2 to 5 K1 to K4 and bit 6 KP, so 0x6 gives BG/K1. 0x80 is not zero and
    // has no named bit, so nothing follows the dash.
    struct Trans {
        uint8_t rgn;
        uint16_t type;
        const char *target;
    } trans[] = {
        {44, 0x6, "ME2-TRANS-BG/K1"}, {42, 0, "P/P-TRANS-AUTO"}, {43, 1, "ME1-TRANS-FTB"},
        {45, 0x7E, "ME3-TRANS-BG/K1/K2/K3/K4/KP"}, {9, 0x40, "-TRANS-KP"}, {45, 0x80, "ME3-TRANS-"},
    };
    for (const Trans &t : trans) {
        SWEVT e{};
        e.type = DM_SWEVT_TYP_TRANS;
        e.evt.trans.rgn = t.rgn;
        e.evt.trans.type = t.type;
        e.evt.trans.rate = 45;
        char text[DISP_EVT_STR_SIZE];
        disp_make_sw_evt_trans(text, &e);
        char want[DISP_EVT_STR_SIZE];
        // 27 + 9 + 5 + 2 again makes 43, and the longest target is exactly 27 characters.
        std::snprintf(want, sizeof(want), "%-27.27s         %5.5s  ", t.target, ssff(45).c_str());
        EXPECT_STREQ(text, want) << t.target;
    }
}

TEST_F(DmEventLines, SwitcherLines)
{
    SWEVTDATA *list = dm_get_swevtdata(edit());
    list->cnt = 3;
    list->swer[0].type = DM_SWEVT_TYP_SS;
    list->swer[0].evt.ss.rgn = 0x1 | 0x40;
    list->swer[0].evt.ss.regno = 12;
    char text[DISP_EVT_STR_SIZE];
    disp_make_sw_rcl_line(text);
    EXPECT_STREQ(text, " TOP/003");
    // No register files are held with the edit: the number alone (the
    // switcher-event tests show the held form).
    sw_evt_get_mng()->rcl_no = 1;
    disp_make_sw_rcl_line(text);
    std::string line = text;
    EXPECT_EQ(line.substr(0, 10), " 001/003  ");
    EXPECT_EQ(line.substr(10, 11), "SNAP-E1/US3");
    // Offset 38 within the event text is the 34-column target plus four blanks, where the
    // right-aligned register begins.
    EXPECT_EQ(line.substr(10 + 38, 3), " 12");
    // An event of no known type: 43 blanks.
    sw_evt_get_mng()->rcl_no = 2;
    disp_make_sw_rcl_line(text);
    EXPECT_EQ(std::string(text).substr(10, 45), kBlank43 + "  ");
    // The new line: no type given, then an offset of minus 30 fields.
    char event[DISP_EVT_STR_SIZE], time[DISP_EVT_STR_SIZE];
    disp_make_sw_new_line(event, time);
    EXPECT_EQ(std::string(event), " NEW      " + kBlank43);
    EXPECT_STREQ(time, "");
    SW_EVT_MNG_DATA *m = sw_evt_get_mng();
    m->valid = SW_EVT_VALID_DUR;
    TcSetPosData(&m->time.dur, -30, TC_TYPE_30ND);
    disp_make_sw_new_line(event, time);
    EXPECT_EQ(std::string(time), "-" + dur(30));
    // A snapshot being entered: only the parts given, never from the store.
    m->valid = SW_EVT_VALID_TYPE | SW_EVT_VALID_MAP | SW_EVT_VALID_REG;
    m->type = DM_SWEVT_TYP_SS;
    m->ss.rgn = 0x2;
    m->ss.regno = 12;
    disp_make_sw_new_line(event, time);
    EXPECT_EQ(std::string(event).substr(0, 17), " NEW      SNAP-E2");
    EXPECT_EQ(std::string(event).substr(10 + 38, 3), " 12");
    // The initial-panel event on the top line.
    sw_evt_get_mng()->rcl_no = 0;
    // The list still holds three events; setting this adds the INITIAL PANEL text after the
    // unchanged count.
    dm_set_evt(edit(), 1);
    disp_make_sw_rcl_line(text);
    EXPECT_STREQ(text, " TOP/003  INITIAL PANEL");
}

TEST_F(DmEventLines, MixerTextsAndLines)
{
    MXEVT e{};
    e.type = DM_MXEVT_TYP_TRANS;
    // 0x85 sets bits 0, 2 and 7, and channels count from 1, so the text lists 1, 3 and 8.
    e.evt.trans.ch = 0x85;
    e.evt.trans.rate = 30;
    char text[DISP_EVT_STR_SIZE], want[DISP_EVT_STR_SIZE];
    disp_make_mx_evt_trans(text, &e, 0x08);
    std::snprintf(want, sizeof(want), "%-27.27s         %5.5s  ", "AUD-TRANS-CH1/3/8", ssff(30).c_str());
    EXPECT_STREQ(text, want);
    // Without flag 0x08 the channel list is left out, but the rate still shows.
    disp_make_mx_evt_trans(text, &e, 0);
    std::snprintf(want, sizeof(want), "%-27.27s         %5.5s  ", "AUD-TRANS-CH", ssff(30).c_str());
    EXPECT_STREQ(text, want);
    e.type = DM_MXEVT_TYP_RCL;
    e.evt.rcl.regno = 42;
    disp_make_mx_evt_regrcl(text, &e, 0x10);
    EXPECT_STREQ(text, "REGISTER RECALL                        42  ");
    // Without flag 0x10 the number turns to blanks and the text keeps its 43 columns.
    disp_make_mx_evt_regrcl(text, &e, 0);
    EXPECT_STREQ(text, "REGISTER RECALL                            ");
    MXEVTDATA *list = dm_get_mxevtdata(edit());
    list->cnt = 1;
    list->mixer[0] = e;
    disp_make_mx_rcl_line(text);
    EXPECT_STREQ(text, " TOP/001");
    mx_evt_get_mng()->rcl_no = 1;
    disp_make_mx_rcl_line(text);
    EXPECT_EQ(std::string(text).substr(0, 53), " 001/001  REGISTER RECALL                        42  ");
    char event[DISP_EVT_STR_SIZE], time[DISP_EVT_STR_SIZE];
    MX_EVT_MNG_DATA *m = mx_evt_get_mng();
    // The mixer's manager takes the same SW_EVT_VALID bits as the switcher's.
    m->valid = SW_EVT_VALID_TYPE | SW_EVT_VALID_MAP;
    m->type = DM_MXEVT_TYP_TRANS;
    m->trans.ch = 0x2;
    disp_make_mx_new_line(event, time);
    EXPECT_EQ(std::string(event).substr(0, 25), " NEW      AUD-TRANS-CH2  ");
}

TEST_F(DmEventLines, LinesDrawnBelowTheArea)
{
    ASSERT_TRUE(open_screen());
    DISP_LAYOUT_COL col{};
    disp_get_layout_col_scrl(&col);
    // Shortening the area by two leaves its last two lines free for the recalled and new event
    // lines.
    col.height -= 2;
    // A marker colour laid down first, so that a cell the draws did not touch can be told from one
    // they filled.
    EGL_FillRectS(0, 0, 102, 45, 0x7F007F);
    dsp_if_init_data();
    dm_get_dmcevtdata(edit(), 1)->cnt = 4;
    disp_dmc_rcl_evt(&col);
    disp_dmc_new_evt(&col);
    // Samples the bottom right pixel of a character cell, where the checks look for background
    // rather than glyph.
    const auto corner = [](UINT line, UINT column) {
        return pixel(EGL_CM_Offset_X + int(column) * EGL_CM_Width + EGL_CM_Width - 1,
                     EGL_CM_Offset_Y + int(line) * EGL_CM_Height + EGL_CM_Height - 1);
    };
    const UINT l = col.line + col.height;
    // The columns include both ends of the 102-wide line, so a fill that stops short would show.
    for (UINT c : {0u, 43u, 53u, 101u}) {
        EXPECT_EQ(corner(l, c), col.bkgd_col) << c;
        EXPECT_EQ(corner(l + 1, c), col.bkgd_col) << c;
    }
    // The area's own last line must keep the marker, which shows that the draws start no higher
    // than l.
    EXPECT_EQ(corner(l - 1, 50), 0x7F007Fu);
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_SCRL_AREA);
    EXPECT_TRUE(f->flsh);
    EXPECT_EQ(f->line, l);
    // Two separate draws of one line each must leave one flush region that covers both.
    EXPECT_EQ(f->height, 2u);
    EXPECT_EQ(f->width, 102u);
}

} // namespace
