// Texts of the timecode area's columns: positions, status, IN and OUT with
// their marks, durations, DMC speed and event count, source names,
// frame-control marks and the countdown timer.
#include "tests/zekmain/support/dm_screen_kit.h"

#include "zekmain/disp/disp_str.h"
#include "zekmain/ktr_if/zek_ktr.h"

using namespace dm_screen_kit;

namespace {

// The makers only write text, so no screen is opened here. The fixture is built anew for each test
// and buf starts empty, but within a test it keeps the last text; a check for an empty text after
// a filled one therefore shows that the maker cleared it.
class DmTimecodeText : public ::testing::Test {
protected:
    void SetUp() override { reset_all(); }
    char buf[DSP_IF_DM_TXT_SIZE] = {};
};

TEST_F(DmTimecodeText, PositionOfADevice)
{
    dsp_if_dm_make_pos_str(buf, 3);
    EXPECT_STREQ(buf, "            "); // nothing reported: 12 blanks
    // The time is packed with two decimal digits to a byte, hours first, so 0x01020304 reads
    // 01:02:03.04. The device's timecode type picks the last separator: "." for 30 non-drop, ","
    // for drop, ":" for 25.
    set_dev_cur_time(3, 0x01020304u, 1);
    sys_data_set_dev_tc_type(3, TC_TYPE_30ND);
    set_dev_status(3, 9);
    dsp_if_dm_make_pos_str(buf, 3);
    EXPECT_STREQ(buf, "01:02:03.04 ");
    sys_data_set_dev_tc_type(3, TC_TYPE_30D);
    dsp_if_dm_make_pos_str(buf, 3);
    EXPECT_STREQ(buf, "01:02:03,04 ");
    // A flag bit above the time is not part of it.
    set_dev_cur_time(3, 0x81020304u, 2);
    // The hours byte is now 0x81; with its top bit masked off it still reads 01.
    dsp_if_dm_make_pos_str(buf, 3);
    EXPECT_STREQ(buf, "01:02:03,04 ");
    // The temporary timecode source 2 of a usable device: a "C" in font 1.
    zek_init_set_logical_id(init(), 3, 5); // P3 on port 5
    // The source is set for port 5, not for device 3, so the logical id given to that port is what
    // links the two.
    set_tmp_tc_src(5, 2);
    dsp_if_dm_make_pos_str(buf, 3);
    // The literal is split because "C" is a hex digit and would become part of the \x81 escape.
    EXPECT_STREQ(buf, "01:02:03,04\x81" "C\x80");
    // The temporary source stays set; losing the usable status is enough to turn the mark back
    // into a blank.
    set_dev_status(3, 0); // not usable
    dsp_if_dm_make_pos_str(buf, 3);
    EXPECT_STREQ(buf, "01:02:03,04 ");
    // The recorder line reads the device data of R1.
    set_dev_cur_time(73, 0x10000000u, 1);
    sys_data_set_dev_tc_type(73, TC_TYPE_25);
    dsp_if_dm_make_pos_str(buf, 0);
    EXPECT_STREQ(buf, "10:00:00:00 ");
}

TEST_F(DmTimecodeText, StatusTextsAndColours)
{
    UINT normal = 0, red = 0;
    disp_get_font_col_tc_normal_stat(&normal);
    disp_get_font_col_tc_red_stat(&red);
    zek_init_set_src_rec_stat_char_col(init(), 1);
    zek_init_set_src_stat_char_col(init(), 2);
    disp_get_font_col_tc_normal_stat(&normal);
    disp_get_font_col_tc_red_stat(&red);
    // Were the two colours equal, the colour check of each row below could not tell a red status
    // from a normal one.
    ASSERT_NE(normal, red);
    // The four statuses 30, 31, 34 and 35 show the speed divided by ten and cut, not rounded: 9999
    // gives +999. At least three digits are printed, and a blank fills the place of the fourth, so
    // " -150 " and " +2000" are equally long.
    struct Row {
        uint8_t status;
        int32_t speed;
        const char *text;
        bool red;
    } rows[] = {
        {31, -1500, " -150 ", false}, {31, 20000, " +2000", false}, {30, 0, " +000 ", false},
        {34, 9999, " +999 ", false},  {35, -10000, " -1000", false}, {255, 0, " ----", false},
        {46, 0, "      ", false},     {200, 0, "      ", false},     {3, 0, " REC", true},
        {45, 0, " ERROR", true},      {8, 0, " STOP", false},        {41, 0, " \x82~\x80JOG", false},
        {43, 0, " \x82~\x80JOG<", false}, {29, 0, "  000", false},   {32, 0, " PLAY+", false},
    };
    for (const Row &r : rows) {
        set_dev_status(6, r.status);
        updateDeviceSpeed(6, r.speed);
        // Starts with a value that is neither expected colour, so a maker that leaves the colour
        // unwritten fails the check.
        UINT colour = 0xABCDEF;
        dsp_if_dm_make_stat_str(buf, 6, &colour);
        EXPECT_STREQ(buf, r.text) << int(r.status) << " " << r.speed;
        EXPECT_EQ(colour, r.red ? red : normal) << int(r.status);
    }
    set_dev_status(73, 3); // the recorder line reads R1
    // A caller that needs only the text may pass no colour pointer.
    dsp_if_dm_make_stat_str(buf, 0, nullptr);
    EXPECT_STREQ(buf, " REC");
}

TEST_F(DmTimecodeText, InAndOutPointsWithTheirMarks)
{
    DM_DATA *dm = edit();
    TCPOS p = tcpos(fields(1, 0, 0, 0));
    dm_set_inpoint(dm, 2, &p);
    // Field 2 gives reverse for a set point and also for an invisible one, whose digits are blank
    // but whose "." still blinks. Invalid and undefined points ignore the field: no digits, no
    // reverse and no mark.
    struct Row {
        uint8_t stat;
        uint8_t fld;
        const char *text;
        int reverse;
        const char *mark;
        int blink;
    } rows[] = {
        {DM_TCSTAT_SET, 0, "01:00:00.00", 0, " ", 0},
        {DM_TCSTAT_SET, 1, "01:00:00.00", 1, " ", 0}, // entered on field 2
        {DM_TCSTAT_MARK, 0, "01:00:00.00", 0, " ", 0},
        {DM_TCSTAT_IMAGINARY, 0, "01:00:00.00", 0, ".", 0},
        {DM_TCSTAT_TIMETRACK, 0, "01:00:00.00", 0, ".", EGL_FONT_BLINK},
        {DM_TCSTAT_INVISIBLE, 1, "           ", 1, ".", EGL_FONT_BLINK},
        {DM_TCSTAT_INVALID, 1, "           ", 0, " ", 0},
        {DM_TCSTAT_UNDEF, 1, "           ", 0, " ", 0},
    };
    for (const Row &r : rows) {
        dm_set_inpoint_stat(dm, 2, r.stat);
        dm->tcdata[2].inpoint.field = r.fld;
        // Starts at -1, so a maker that never writes the flag is not mistaken for one that reports
        // 0.
        int reverse = -1;
        dsp_if_dm_make_tc_pos(buf, dm, 2, 0, &reverse);
        EXPECT_STREQ(buf, r.text) << int(r.stat);
        EXPECT_EQ(reverse, r.reverse) << int(r.stat);
        // This call overwrites the time in buf with the mark, so the time has to be checked before
        // it. The return value carries the blink attribute and the text carries the mark.
        EXPECT_EQ(dsp_if_dm_make_tc_stat(buf, dm, 2, 0), r.blink) << int(r.stat);
        EXPECT_STREQ(buf, r.mark) << int(r.stat);
    }
    // OUT reads the out point.
    TCPOS q = tcpos(fields(1, 0, 10, 0));
    dm_set_outpoint(dm, 2, &q);
    dm_set_outpoint_stat(dm, 2, DM_TCSTAT_SET);
    // The argument before the pointer picks the point, 0 for IN and 1 for OUT. The reverse flag
    // may be left out with a null pointer.
    dsp_if_dm_make_tc_pos(buf, dm, 2, 1, nullptr);
    EXPECT_STREQ(buf, "01:00:10.00"); // 30-frame non-drop: "." before the frames
    // 3610 seconds of 25 frames plus 3 frames, at two fields a frame, make 180506 fields, which is
    // 01:00:10:03.
    TCPOS r = tcpos((3610 * 25 + 3) * 2, TC_TYPE_25);
    dm_set_outpoint(dm, 2, &r);
    dsp_if_dm_make_tc_pos(buf, dm, 2, 1, nullptr);
    EXPECT_STREQ(buf, "01:00:10:03");
    // An unset field count leaves the blanks.
    TCPOS unset = tcpos(-1);
    dm_set_inpoint(dm, 3, &unset);
    // The state is one that normally shows the time, so the blanks can come only from the field
    // count of -1.
    dm_set_inpoint_stat(dm, 3, DM_TCSTAT_SET);
    dsp_if_dm_make_tc_pos(buf, dm, 3, 0, nullptr);
    EXPECT_STREQ(buf, "           ");
}

TEST_F(DmTimecodeText, DurationOnlyWhenEnteredOrImagined)
{
    DM_DATA *dm = edit();
    TCDUR d{};
    // The hours and minutes are zero and print as blanks, so 12 seconds and 5 frames stand at the
    // right end of the 11 characters.
    TcSetDurData(&d, fields(0, 0, 12, 5), TC_TYPE_30ND);
    dm_set_duration(dm, 4, &d);
    for (uint8_t stat : {DM_TCSTAT_SET, DM_TCSTAT_IMAGINARY}) {
        dm_set_dur_stat(dm, 4, stat);
        dsp_if_dm_make_tc_dur(buf, dm, 4);
        EXPECT_STREQ(buf, "      12.05") << int(stat);
    }
    // A marked or time-tracked IN point still shows its time, but a duration in the same state has
    // to stay blank.
    for (uint8_t stat : {DM_TCSTAT_INVALID, DM_TCSTAT_MARK, DM_TCSTAT_TIMETRACK}) {
        dm_set_dur_stat(dm, 4, stat);
        dsp_if_dm_make_tc_dur(buf, dm, 4);
        EXPECT_STREQ(buf, "           ") << int(stat);
    }
}

TEST_F(DmTimecodeText, DmcSpeed)
{
    DM_DATA *dm = edit();
    // Without the valid flag no speed is shown, not even a zero.
    dsp_if_dm_make_dmc_spd(buf, dm, 5);
    EXPECT_STREQ(buf, "");
    dm_set_dmc_valid_flag(dm, 5, 1);
    // Speeds are in tenths and print with a sign, three whole digits and one decimal: -505 gives
    // "-050.5" and 1000 gives "+100.0". Type 1 adds a "P" in font 1.
    dm_set_dmc_speed(dm, 5, -505);
    dsp_if_dm_make_dmc_spd(buf, dm, 5);
    EXPECT_STREQ(buf, "-050.5");
    dm_set_dmc_speed(dm, 5, 1000);
    dm_set_dmc_type(dm, 5, 1);
    dsp_if_dm_make_dmc_spd(buf, dm, 5);
    EXPECT_STREQ(buf, "+100.0\x81P");
    dsp_if_dm_make_dmc_spd(buf, dm, 200); // out of range
    EXPECT_STREQ(buf, "");
}

TEST_F(DmTimecodeText, DmcEventCount)
{
    DM_DATA *dm = edit();
    DMCEVTDATA *e = dm_get_dmcevtdata(dm, 6);
    ASSERT_NE(e, nullptr);
    // A register number other than 0 and 0xFFFF gives "E" and keeps the count even with enbl set.
    // Otherwise the letter is "D", and enbl replaces the count with underscores. With count, enbl
    // and register all zero there is no text.
    struct Row {
        uint8_t cnt, enbl;
        uint16_t regno;
        const char *text;
    } rows[] = {
        {3, 0, 0, "D3  "},  {3, 1, 0, "D___"}, {0, 0, 0, ""},       {0, 0, 12, "E0  "},
        {5, 0, 12, "E5  "}, {0, 1, 99, "E0  "}, {12, 0, 0xFFFF, "D12 "},
    };
    // All three members are written for each row because the record belongs to the edit and keeps
    // the values of the row before.
    for (const Row &r : rows) {
        e->cnt = r.cnt;
        e->enbl = r.enbl;
        e->regno = r.regno;
        dsp_if_dm_make_dmcevtcnt(buf, dm, 6);
        EXPECT_STREQ(buf, r.text) << int(r.cnt) << " " << r.regno;
    }
    // A video process makes it a "V".
    e->cnt = 0;
    e->enbl = 0;
    // The last row left 0xFFFF here. With everything at zero the text would be empty, so the "V"
    // that follows comes from the video process alone.
    e->regno = 0;
    VPROCDATA *vp = dm_get_vproc(dm, 6);
    ASSERT_NE(vp, nullptr);
    dm_set_vproc_video(vp, 1, 10);
    dsp_if_dm_make_dmcevtcnt(buf, dm, 6);
    EXPECT_STREQ(buf, "V0  "); // a pending video process
    e->enbl = 1;
    dsp_if_dm_make_dmcevtcnt(buf, dm, 6);
    EXPECT_STREQ(buf, "V___"); // the list is switched on: nothing pending
    e->enbl = 0;
    e->cnt = 2;
    dsp_if_dm_make_dmcevtcnt(buf, dm, 6);
    EXPECT_STREQ(buf, "V2  ");
    dsp_if_dm_make_dmcevtcnt(buf, dm, 99); // no record
    EXPECT_STREQ(buf, "");
}

TEST_F(DmTimecodeText, SourceNameFromTheCrosspoint)
{
    // Needed first, because the expected texts below are read back through the pair names.
    zekKtrInitPairName();
    DM_DATA *dm = edit();
    dsp_if_dm_make_srcname(buf, dm, 7);
    EXPECT_STREQ(buf, ""); // neither a temporary nor a configured crosspoint
    zek_init_set_logical_id(init(), 7, 10);
    zek_init_set_swtchr_xpt(init(), 3, 7);
    dsp_if_dm_make_srcname(buf, dm, 7);
    char want[16];
    // Uses the same width of 8 as the item, so a shorter pair name is expected with blanks up to
    // eight characters.
    disp_common_make_str(want, zekKtrGetPairName(3), 8);
    EXPECT_STREQ(buf, want);
    EXPECT_EQ(std::strlen(buf), 8u);
    // The configured crosspoint 3 is still in place, so getting the name of pair 5 shows that the
    // temporary one wins.
    dm_set_swer_tmpxpt(dm, 7, 5); // the edit's temporary crosspoint first
    dsp_if_dm_make_srcname(buf, dm, 7);
    disp_common_make_str(want, zekKtrGetPairName(5), 8);
    EXPECT_STREQ(buf, want);
    // A long name is cut to 8.
    std::snprintf(g_zek_ktr_primary_name[g_zek_ktr_pair_assign[5].v_primary], 17, "%s", "ABCDEFGHIJKLMNOP");
    // The new name was stored in the primary name that pair 5 is assigned to, so this also shows
    // that the name is looked up through the assignment on each call and not kept from before.
    dsp_if_dm_make_srcname(buf, dm, 7);
    EXPECT_STREQ(buf, "ABCDEFGH");
    dsp_if_dm_make_srcname(buf, dm, 99);
    EXPECT_STREQ(buf, "");
}

TEST_F(DmTimecodeText, FrameControlMarkOnNtscRates)
{
    // The letter follows the device, "D" for drop and "N" for non-drop, and is small when the
    // device agrees with the system rate. A 25-frame type on either side gives no mark.
    struct Row {
        int rate;
        uint8_t type;
        const char *text;
    } rows[] = {
        {TC_TYPE_30ND, TC_TYPE_30ND, "n"}, {TC_TYPE_30ND, TC_TYPE_30D, "D"}, {TC_TYPE_30D, TC_TYPE_30D, "d"},
        {TC_TYPE_30D, TC_TYPE_30ND, "N"},  {TC_TYPE_30ND, TC_TYPE_25, ""},   {TC_TYPE_25, TC_TYPE_30ND, ""},
    };
    for (const Row &r : rows) {
        g_zek_frame_rate = r.rate;
        sys_data_set_dev_tc_type(8, r.type);
        dsp_if_dm_make_fcm(buf, 8);
        EXPECT_STREQ(buf, r.text) << r.rate << " " << int(r.type);
    }
}

TEST_F(DmTimecodeText, CountdownTimer)
{
    // Texts are right-aligned in 11 characters. Leading hours and minutes are dropped while zero,
    // and the first part printed has no leading zero, but seconds and frames always remain: zero
    // gives "0:00". A minus stands directly before the first digit.
    struct Row {
        int32_t value;
        int kind;
        const char *text;
    } rows[] = {
        {fields(1, 2, 3, 4), 1, " 1:02:03:04"},
        {fields(12, 0, 0, 0), 1, "12:00:00:00"},
        {fields(0, 12, 0, 0), 1, "   12:00:00"},
        {fields(0, 5, 3, 0), 1, "    5:03:00"},
        {fields(0, 0, 45, 1), 1, "      45:01"},
        {fields(0, 0, 0, 0), 1, "       0:00"},
        {-fields(0, 0, 5, 2), 1, "      -5:02"},
        {-fields(0, 0, 12, 0), 1, "     -12:00"},
        {-fields(0, 0, 59, 29), 1, "     -59:29"},
    };
    for (const Row &r : rows) {
        std::memset(buf, 0, sizeof(buf));
        EXPECT_EQ(dsp_if_dm_make_runtime(buf, r.value), r.kind) << r.value;
        EXPECT_STREQ(buf, r.text) << r.value;
    }
    // Minus a minute or more: nothing.
    EXPECT_EQ(dsp_if_dm_make_runtime(buf, -fields(0, 1, 15, 0)), 0);
    EXPECT_EQ(dsp_if_dm_make_runtime(buf, -fields(0, 1, 0, 0)), 0);
    // No value: the frame line.
    EXPECT_EQ(dsp_if_dm_make_runtime(buf, DISP_TC_RUNNING_TIME_NONE), 2);
    // Split after \x82 since "a" is a hex digit too and would extend the escape.
    EXPECT_STREQ(buf, "\x82" "aaaaaaaaaaa");
}

} // namespace
