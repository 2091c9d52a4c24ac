// Scratch pad, text pad, programmable function keys and source selection
// driven through the key road.
#include <cstring>
#include <vector>

#include "tests/zekmain/support/settings_kit.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pip_recv.h"

namespace {

using namespace settings_kit;

class KeyLayers : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        keycode_set_cons_mode(CONS_MODE_DM);
        g_zek_init_step = ZEK_INIT_STEP_ALL;
        g_zek_scan_step = ZEK_SCAN_ALL;
    }
    // A key-code message as the panel sends it.
    void key(uint16_t code, uint8_t device = 0)
    {
        uint8_t d[5] = {uint8_t(code >> 8), uint8_t(code), device, 0, 0};
        recieve_pip_zek2001(7, d);
    }
    std::vector<uint16_t> sent_keys()
    {
        std::vector<uint16_t> out;
        for (const auto &p : link.sent_pips())
            if (p.aid == 0x2001 && p.data.size() >= 2)
                out.push_back(uint16_t(p.data[0] << 8 | p.data[1]));
        return out;
    }
    _SCRPAD_DATA *pad() { return scrpad_get_cur_scrdata(); }
};

TEST_F(KeyLayers, ScratchPadDigits)
{
    for (uint16_t k : {0x1044, 0x1048, 0x104D, 0x1043}) // 1 2 3 4
        key(k);
    EXPECT_EQ(scrpad_get_num(pad()), 1234);
    EXPECT_EQ(scrpad_get_char(pad(), 0), '4');
    for (uint16_t k : {0x1047, 0x104C, 0x1042, 0x1046, 0x104B}) // 5 6 7 8 9
        key(k);
    EXPECT_EQ(scrpad_get_cnt(pad()), 8);
    EXPECT_EQ(scrpad_get_num(pad()), 23456789);
    EXPECT_EQ(scrpad_get_field_tc_dur(pad(), 3), -1); // 23:45:67:89 is no time
    scrpad_data_clear(pad());
    scrpad_set_char(pad(), 0, '1');
    scrpad_set_char(pad(), 1, '2');
    EXPECT_EQ(scrpad_get_dur(pad(), 1, 1), 24);
    scrpad_set_char(pad(), 1, '3');
    scrpad_set_char(pad(), 1, '4');
    EXPECT_EQ(scrpad_get_dur(pad(), 1, 1), scrpad_get_field_tc_dur(pad(), 1));
    EXPECT_EQ(scrpad_get_hmsf(pad()), 0x1234);
    // "12", decimal point, "5" with minus: -125 tenths.
    scrpad_data_clear(pad());
    key(0x1044);
    key(0x1048);
    key(0x10CE);
    key(0x1047);
    key(0x104F);
    int32_t speed = 0;
    EXPECT_EQ(scrpad_get_speed(pad(), &speed), 0);
    EXPECT_EQ(speed, -125);
    // "00" after the point sets the digit after it.
    key(0x104E);
    EXPECT_EQ(scrpad_get_dot_data(pad()), '0');
    // CLR1 blanks the digit, then the point.
    key(0x103B);
    EXPECT_EQ(scrpad_get_dot_data(pad()), ' ');
    EXPECT_EQ(scrpad_get_dot_f(pad()), 1);
    key(0x103B);
    EXPECT_EQ(scrpad_get_dot_f(pad()), 0);
    // Signs.
    scrpad_data_clear(pad());
    key(0x1050);
    key(0x1050);
    EXPECT_EQ(scrpad_get_sign(pad()), 0);
    key(0x1050);
    key(0x104F);
    EXPECT_EQ(scrpad_get_sign(pad()), 2);
    // CLR1 on one digit clears sign and frame toggle too.
    key(0x103F);
    key(0x1044);
    key(0x103B);
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    EXPECT_EQ(scrpad_get_sign(pad()), 0);
    EXPECT_EQ(scrpad_get_ftc(pad()), 0);
    scrpad_set_bcd(pad(), 0x01020304, 0);
    const char want[] = "01020304";
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(scrpad_get_char(pad(), 7 - i), want[i]);
    EXPECT_EQ(scrpad_get_cnt(pad()), 8);
}

TEST_F(KeyLayers, CalculatorCutsToOneMinute)
{
    TCDUR base{}, result{};
    TcCnvHMSFFieldDur(&base, 0x00001000, 1);
    base.tctype = 0;
    scrpad_data_clear(pad());
    for (char c : {'5', '0', '0', '0'})
        scrpad_set_char(pad(), 1, uint8_t(c));
    scrpad_set_sign(pad(), 1);
    EXPECT_NE(scrpad_calc_1m(&result, &base, pad()), -1);
    EXPECT_EQ(base.tctype, 1);
    EXPECT_EQ(result.tcfield, 0);
}

// The calculator steps against a base duration: a plain entry replaces the
// base, a signed one is added or taken off; the result keeps its sign and
// only what lies below one hour (or one minute).
TEST_F(KeyLayers, CalculatorStepsRows)
{
    struct {
        const char *what;
        bool one_minute;
        int32_t base;
        uint8_t type;
        const char *digits;
        uint8_t sign;
        int32_t want_status;
        int32_t want_field;
        uint8_t want_type;
    } rows[] = {
        {"10:00 + 50 s", false, 36000, 1, "5000", 1, 1, 39000, 1},
        {"59:00 + 2 min wraps the hour", false, 212400, 1, "20000", 1, 1, 3600, 1},
        {"10 s - 20 s keeps the sign", false, 600, 1, "2000", 2, 2, -600, 1},
        {"two digits are frames", false, 36000, 1, "12", 0, 0, 24, 1},
        {"plain entry in 25 frames", false, 0, 3, "1000", 0, 0, 500, 3},
        {"exactly twelve hours", false, 2376000, 1, "1000000", 1, 0, 0, 1},
        {"1:10 + 1 s cut to a minute", true, 4200, 1, "100", 1, 1, 660, 1},
        {"drop frame taken as non-drop", true, 600, 2, "5000", 1, 1, 0, 1},
    };
    for (const auto &r : rows) {
        TCDUR base{}, result{};
        TcSetDurData(&base, r.base, r.type);
        scrpad_data_clear(pad());
        for (const char *c = r.digits; *c; ++c)
            scrpad_set_char(pad(), 1, uint8_t(*c));
        scrpad_set_sign(pad(), r.sign);
        const int32_t status =
            r.one_minute ? scrpad_calc_1m(&result, &base, pad()) : scrpad_calc_1h(&result, &base, pad());
        EXPECT_EQ(status, r.want_status) << r.what;
        EXPECT_EQ(result.tcfield, r.want_field) << r.what;
        EXPECT_EQ(result.tctype, r.want_type) << r.what;
    }
}

// An entry that is no time, or a base of no timecode type, fails; the bad
// entry leaves the result marked as no value.
TEST_F(KeyLayers, CalculatorStepsRefuseBadEntries)
{
    TCDUR base{}, result{};
    TcSetDurData(&base, 600, 1);
    scrpad_data_clear(pad());
    for (char c : {'6', '0', '0', '0'}) // 60 seconds
        scrpad_set_char(pad(), 1, uint8_t(c));
    EXPECT_EQ(scrpad_calc_1h(&result, &base, pad()), -1);
    EXPECT_EQ(result.tcfield, -1);
    EXPECT_EQ(result.tctype, 5);
    TcSetDurData(&result, 77, 1);
    TcSetDurData(&base, 600, 9);
    scrpad_data_clear(pad());
    scrpad_set_char(pad(), 1, '5');
    EXPECT_EQ(scrpad_calc_1m(&result, &base, pad()), -1);
    EXPECT_EQ(scrpad_calc_1h(&result, &base, pad()), -1);
    EXPECT_EQ(result.tcfield, 77);
}

TEST_F(KeyLayers, TextPad)
{
    ASSERT_EQ(txtpad_set_condition(6, 1, "", ""), 0);
    EXPECT_EQ(txtpad_set_condition(90, 1, "", ""), -1);
    EXPECT_EQ(txtpad_get_use_stat(0xF016), 0);
    EXPECT_EQ(txtpad_get_use_stat(0x1018), 1);
    txtpad_set_data(0, "ABCDEF");
    txtpad_set_column(0);
    txtpad_main(0xA8);
    txtpad_main('X');
    EXPECT_STREQ(Txtpad_Data.data[0], "AXBCDE");
    txtpad_set_data(0, "ABCDEF");
    txtpad_set_column(0);
    txtpad_init_enter_mode();
    txtpad_main('X');
    EXPECT_STREQ(Txtpad_Data.data[0], "X");
    txtpad_set_data(0, "ABCDEF");
    txtpad_set_column(6);
    txtpad_main(0x08);
    EXPECT_STREQ(Txtpad_Data.data[0], "ABCDE");
    txtpad_set_column(0);
    txtpad_main(0x08);
    EXPECT_STREQ(Txtpad_Data.data[0], "ABCDE");
    g_zek_kbd_caps_lock = 1;
    txtpad_set_data(0, "");
    txtpad_set_column(0);
    txtpad_main('a');
    txtpad_main('A');
    txtpad_main('1');
    EXPECT_STREQ(Txtpad_Data.data[0], "Aa1");
    g_zek_kbd_caps_lock = 0;
    txtpad_end();
}

TEST_F(KeyLayers, LearnAndPlayBack)
{
    key(0x10B6); // LEARN PF
    key(0x1255); // PF3
    key('A');
    key('B');
    key(0x0A); // ENTER(TXT)
    EXPECT_EQ(pfk_dtb.lrn.mode, PFK_MODE_LEARN);
    key(0x1018); // CUT
    char line[32] = {};
    make_pfkey_msg(line);
    EXPECT_STREQ(line, "LEARN PF3 :001");
    key(0x1019); // MIX
    make_pfkey_msg(line);
    EXPECT_STREQ(line, "LEARN PF3 :002");
    key(0x10B6);
    ZEK_PFK_BUF pf{};
    zek_init_get_pfk_data(zek_init_get_cur_init_data(), 2, &pf);
    EXPECT_EQ(pf.step, 2);
    EXPECT_EQ(pf.key[0], 0x1018);
    EXPECT_EQ(pf.key[1], 0x1019);
    EXPECT_STREQ(reinterpret_cast<char *>(pf.label), "AB");
    // Playback: each key is sent and the next waits for its echo.
    pf.loop = 3;
    zek_init_set_pfk_data(zek_init_get_cur_init_data(), 2, &pf);
    link.sent();
    key(0x1255);
    EXPECT_EQ(sent_keys(), (std::vector<uint16_t>{0xFF01, 0x1018}));
    std::vector<uint16_t> played;
    for (int i = 0; i < 6; ++i) {
        uint16_t k = i % 2 ? 0x1019 : 0x1018;
        key(k, 1);
        for (uint16_t s : sent_keys())
            played.push_back(s);
    }
    EXPECT_EQ(played, (std::vector<uint16_t>{0x1019, 0x1018, 0x1019, 0x1018, 0x1019, 0xFF00}));
    EXPECT_EQ(pfk_dtb.exe.mode, PFK_MODE_OFF);
}

TEST_F(KeyLayers, NestedSequenceReturnsAndAllStopEnds)
{
    ZEK_PFK_BUF outer{}, inner{};
    outer.step = 3;
    outer.loop = 1;
    outer.key[0] = 0x101E; // P1
    outer.key[1] = 0x1257; // PF5
    outer.key[2] = 0x101F; // P2
    inner.step = 1;
    inner.loop = 1;
    inner.key[0] = 0x1018;
    zek_init_set_pfk_data(zek_init_get_cur_init_data(), 0, &outer);
    zek_init_set_pfk_data(zek_init_get_cur_init_data(), 4, &inner);
    key(0x1253);
    std::vector<uint16_t> all = sent_keys();
    for (uint16_t echo : {0x101E, 0x1257, 0x1018, 0x101F}) {
        key(echo, 1);
        for (uint16_t s : sent_keys())
            all.push_back(s);
    }
    EXPECT_EQ(all, (std::vector<uint16_t>{0xFF01, 0x101E, 0x1257, 0x1018, 0x101F, 0xFF00}));
    // ALL STOP typed during playback ends it and is not handled further:
    // in the DM console it would bring back the background switcher-event
    // dialog (no dialog open), which stays away.
    key(0x1253);
    link.sent();
    keycode_init_dlg();
    keycode_set_bkgd_dlg_mode(DLG_MODE_SW_EVENT);
    key(0x1039, 0);
    EXPECT_EQ(pfk_dtb.exe.mode, PFK_MODE_OFF);
    EXPECT_NE(keycode_get_dlg_mode(), DLG_MODE_SW_EVENT);
    EXPECT_EQ(sent_keys(), (std::vector<uint16_t>{0xFF00}));
    // Without playback the DM console takes the same key.
    key(0x1039, 0);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_SW_EVENT);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SW_EVENT_SEL);
    keycode_set_bkgd_dlg_mode(0);
    // Pause while idle only blocks starting until continue.
    pause_pfkey();
    key(0x1253);
    EXPECT_EQ(pfk_dtb.exe.mode, PFK_MODE_OFF);
    continue_pfkey();
    EXPECT_FALSE(pfk_dtb.busy);
}

TEST_F(KeyLayers, PfPopupAndLabelCancel)
{
    key(0x1236);
    EXPECT_TRUE(disp_pfkey_popup());
    key(0x103D); // UP keeps it open
    EXPECT_TRUE(disp_pfkey_popup());
    key(0x1018); // CUT closes it
    EXPECT_FALSE(disp_pfkey_popup());
    ZEK_PFK_BUF before{};
    zek_init_get_pfk_data(zek_init_get_cur_init_data(), 2, &before);
    key(0x10B6);
    key(0x1255);
    key(0x0D); // RET(TXT)
    EXPECT_EQ(pfk_dtb.lrn.mode, PFK_MODE_OFF);
    ZEK_PFK_BUF after{};
    zek_init_get_pfk_data(zek_init_get_cur_init_data(), 2, &after);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof(before)), 0);
}

TEST_F(KeyLayers, PlusSourceKeysAddOnlyRightAfterAnotherPlusKey)
{
    // Keys from the panel through the key road of the DM console: a PLUS key
    // adds its source only while the PLUS group continues (right after
    // another PLUS key); after any other key, a source key among them, it
    // replaces the selection.
    constexpr uint16_t kRec = 0x101E, kP3 = 0x1021, kPlusR = 0x109E, kPlusP1 = 0x109F, kPlusP2 = 0x10A0;
    constexpr uint16_t kDigit1 = 0x1044;
    struct Row {
        const char *what;
        std::vector<uint16_t> keys;
        uint32_t selected; // bits of ids 0-31
    };
    const Row rows[] = {
        {"RECORDER then PLUS P1", {kRec, kPlusP1}, 1u << LOGID_P1},
        {"PLUS R then PLUS P1", {kPlusR, kPlusP1}, 1u << LOGID_R | 1u << LOGID_P1},
        {"PLUS P2 then PLUS P1", {kPlusP2, kPlusP1}, 1u << LOGID_P1 | 1u << 2},
        {"PLUS R, PLUS P2, PLUS P1", {kPlusR, kPlusP2, kPlusP1}, 1u << LOGID_R | 1u << LOGID_P1 | 1u << 2},
        {"PLUS P2, P3, PLUS P1", {kPlusP2, kP3, kPlusP1}, 1u << LOGID_P1},
        {"PLUS P2, a digit, PLUS P1", {kPlusP2, kDigit1, kPlusP1}, 1u << LOGID_P1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        keycode_init_dlg();
        scrpad_data_all_clear();
        key(0x103B); // CLR1: a key of another group before each row
        for (uint16_t k : r.keys)
            key(k);
        EXPECT_EQ(src_sel_get_srcdata()[0] & 0x7FFFu, r.selected);
        EXPECT_EQ(mon_sel_get_mondata(), LOGID_P1);
    }
    keycode_init_dlg();
    scrpad_data_all_clear();
}

TEST_F(KeyLayers, RecorderKeyStepsThroughAssignedRecorders)
{
    _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    for (int s = 0; s < 90; ++s)
        zek_init_set_logical_id(rec, 78, s);
    zek_init_set_logical_id(rec, 73, 0);
    zek_init_set_logical_id(rec, 74, 1);
    mon_sel_init_mondata();
    multi_rec_init_lgid();
    EXPECT_EQ(multi_rec_make_lgid(0, 0), 73);
    select_lgid(73, 0);
    EXPECT_EQ(multi_rec_make_lgid(0, 0), 74);
    select_lgid(74, 0);
    EXPECT_EQ(multi_rec_make_lgid(0, 0), 73);
    // PGM is sent but never stored.
    mon_sel_set_mondata(77, 1);
    EXPECT_EQ(Mon_Sel, 74);
    src_sel_add_lgid(78, 1);
    EXPECT_FALSE(src_sel_chk_src(src_sel_get_srcdata()));
    // "PLUS P1" right after "PLUS P2" adds.
    keycode_src_sel(0x10A0, 0, 0);
    keycode_src_sel(0x109F, 1, 0);
    const uint32_t *m = src_sel_get_srcdata();
    EXPECT_EQ(m[0] & 0x6u, 0x6u);
    keycode_set_dlg_mode(DLG_MODE_REEL_CCR);
    keycode_src_sel(0x101E, 0, 0);
    EXPECT_EQ(m[0] & 0x6u, 0x6u);
    keycode_init_dlg();
    // Removing the selected R3 while the monitor shows the recorder.
    zek_init_set_logical_id(rec, 75, 2);
    Multi_Rec_Sel = 75;
    Mon_Sel = 75;
    SourceSelect[2] = 1u << (75 - 64);
    zek_init_set_logical_id(rec, 78, 2);
    multi_rec_cnv_lgid();
    EXPECT_EQ(Multi_Rec_Sel, 73);
    EXPECT_EQ(Mon_Sel, 73);
    EXPECT_EQ(SourceSelect[2], 1u << (73 - 64));
}

// "ALL R" selects every assigned recorder in place of the selection; "PLUS
// ALL R" adds them while the PLUS group continues. With multi-record the
// monitor goes to R1, else to the recorder.
TEST_F(KeyLayers, AllRecorderKeysSelectTheAssignedRecorders)
{
    _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    struct {
        const char *what;
        bool multi;
        uint16_t key;
        int cont;
        bool keeps_p5;
        int32_t monitor; // Mon_Sel as stored
    } rows[] = {
        {"ALL R, multi-record", true, 0x111E, 1, false, 73},
        {"PLUS ALL R continuing", true, 0x119E, 1, true, 73},
        {"PLUS ALL R anew", true, 0x119E, 0, false, 73},
        {"ALL R, one recorder", false, 0x111E, 0, false, 73},
        {"PLUS ALL R, one recorder", false, 0x119E, 1, true, 73},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        for (int s = 0; s < 90; ++s)
            zek_init_set_logical_id(rec, 78, s);
        zek_init_set_logical_id(rec, 73, 0);
        if (r.multi)
            zek_init_set_logical_id(rec, 74, 1);
        multi_rec_init_lgid();
        ASSERT_EQ(multi_rec_get_lgid(), r.multi ? 73 : 0);
        src_sel_add_lgid(5, 0);
        EXPECT_EQ(keycode_src_sel(r.key, r.cont, 1), 0);
        const uint32_t *m = src_sel_get_srcdata();
        EXPECT_TRUE(m[0] & 1u);                        // the recorder
        EXPECT_EQ((m[0] >> 5) & 1u, r.keeps_p5 ? 1u : 0u);
        EXPECT_TRUE(m[2] & (1u << (73 - 64)));         // R1
        EXPECT_EQ((m[2] >> (74 - 64)) & 1u, r.multi ? 1u : 0u); // R2 when assigned
        EXPECT_EQ(m[2] & (1u << (75 - 64)), 0u);       // R3 and R4 have no slot
        EXPECT_EQ(m[2] & (1u << (76 - 64)), 0u);
        EXPECT_EQ(Mon_Sel, r.monitor);
        EXPECT_EQ(mon_sel_get_mondata(), 0);
    }
    EXPECT_EQ(src_sel_all_rec(0), 0);
    zek_init_set_logical_id(rec, 74, 1);
    multi_rec_init_lgid();
    EXPECT_EQ(src_sel_all_rec(1), 73);
    EXPECT_TRUE(src_sel_get_srcdata()[2] & (1u << (74 - 64)));
}

} // namespace
