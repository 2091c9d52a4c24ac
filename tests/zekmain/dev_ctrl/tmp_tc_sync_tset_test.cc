// The temporary timecode sources ("CTL/TC"), the sync-jog base and the
// panel's sync-jog selection, and the timer set ("T-SET").
#include "tests/zekmain/support/devctrl_kit.h"
#include "zekmain/disp/disp_func.h"


namespace {

using namespace devctrl_kit;

constexpr uint16_t KEY_CTL_TC = 0x113F, KEY_ENTER = 0x102A;

class TmpTcSrc : public DevEnv {};
class SyncJog : public DevEnv {};
class TimerSet : public DevEnv {};

// ---------------------------------------------------------------- CTL/TC

TEST_F(TmpTcSrc, CtlTcTwiceOnAVtrWithVitcSendsCtlThenVitc)
{
    assign(LOGID_P1, 2);
    zek_auxsetup_set_port_tc_source(aux(), 3, 2); // VITC
    select({LOGID_P1});
    pips();
    dev_ctrl_man_ctrl(KEY_CTL_TC, 1);
    EXPECT_EQ(sent(0x2008), (std::vector<Bytes>{Bytes{0x80, 0x08, 0x01, 0x02}}));
    EXPECT_EQ(get_tmp_tc_src(2), 5); // the panel confirms it
    const uint8_t ctl[2] = {0x01, 0x02};
    rcv_tmp_tc_src(2, ctl);
    EXPECT_EQ(get_tmp_tc_src(2), 2);
    EXPECT_EQ(get_aux_tmp_tc_src(aux(), LOGID_P1), 2);
    EXPECT_EQ(get_crt_tmp_tc_src(LOGID_P1), 2);
    dev_ctrl_man_ctrl(KEY_CTL_TC, 1);
    EXPECT_EQ(sent(0x2008), (std::vector<Bytes>{Bytes{0x80, 0x08, 0x01, 0x03}}));
    const uint8_t vitc[2] = {0x01, 0x03};
    rcv_tmp_tc_src(2, vitc);
    EXPECT_EQ(get_aux_tmp_tc_src(aux(), LOGID_P1), 3);
}

TEST_F(TmpTcSrc, ToggleByAuxSetupSource)
{
    struct Row {
        uint8_t aux_src, temp, answer, next;
    } rows[] = {
        {0, 5, 1, 2}, {1, 5, 1, 2}, {3, 5, 1, 2}, // timecode: to CTL
        {0, 2, 1, 0}, {1, 2, 1, 1},                // CTL: back to the aux-setup source
        {3, 0, 1, 2},                              // a temporary LTC: to CTL
        {2, 5, 0, 5},                              // CTL set up: no toggle
        {0, 4, 0, 5},                              // a temporary LIVE: cleared
    };
    assign(P3, 7);
    for (const Row &r : rows) {
        zek_auxsetup_set_port_tc_source(aux(), r.aux_src, 7);
        set_tmp_tc_src(7, r.temp);
        uint8_t s = 99;
        EXPECT_EQ(tgl_tmp_tc_src(P3, &s), r.answer) << int(r.aux_src) << " " << int(r.temp);
        if (r.answer)
            EXPECT_EQ(s, r.next) << int(r.aux_src) << " " << int(r.temp);
        else
            EXPECT_EQ(get_tmp_tc_src(7), r.next) << int(r.aux_src) << " " << int(r.temp);
    }
    uint8_t s = 0;
    EXPECT_EQ(tgl_tmp_tc_src(P4, &s), 0); // no port
}

TEST_F(TmpTcSrc, ManyDevicesInOneMessageAndTheLearnRequest)
{
    assign(LOGID_P1, 1);
    assign(P2, 2);
    assign(R1, 3);
    assign(P4, 4);
    zek_auxsetup_set_port_tc_source(aux(), 0, 1);
    zek_auxsetup_set_port_tc_source(aux(), 1, 2);
    zek_auxsetup_set_port_tc_source(aux(), 3, 3);
    zek_auxsetup_set_port_tc_source(aux(), 2, 4); // CTL set up: left out
    select({LOGID_R, LOGID_P1, P2, R1, P4, ME1});
    pips();
    dev_ctrl_tmp_tc_src(SourceSelect);
    EXPECT_EQ(sent(0x2008), (std::vector<Bytes>{Bytes{0x80, 0x08, 0x01, 0x02, 0x02, 0x02, 0x49, 0x02}}));
    // Nothing to toggle: no message.
    select({P4});
    dev_ctrl_tmp_tc_src(SourceSelect);
    EXPECT_TRUE(sent(0x2008).empty());
}

TEST_F(TmpTcSrc, PortsAbove59KeepNone)
{
    set_tmp_tc_src(60, 2);
    set_tmp_tc_src(255, 2);
    set_tmp_tc_src(-1, 2);
    EXPECT_EQ(get_tmp_tc_src(60), 5);
    EXPECT_EQ(get_tmp_tc_src(255), 5);
    EXPECT_EQ(get_tmp_tc_src(-1), 5);
    for (int port = 0; port < 60; ++port)
        EXPECT_EQ(get_tmp_tc_src(port), 5);
    set_tmp_tc_src(59, 3);
    EXPECT_EQ(get_tmp_tc_src(59), 3);
    dev_ctrl_reset();
    EXPECT_EQ(get_tmp_tc_src(59), 5);
}

TEST_F(TmpTcSrc, ShownSource)
{
    // No port: 6; a port whose device is no VTR: 6.
    EXPECT_EQ(get_aux_tmp_tc_src(aux(), P2), 6);
    EXPECT_EQ(get_crt_tmp_tc_src(P2), 255);
    assign(P2, 9, SERIAL_PORT_DDR);
    zek_auxsetup_set_port_tc_source(aux(), 1, 9);
    EXPECT_EQ(get_aux_tmp_tc_src(aux(), P2), 6);
    assign(P2, 9, SERIAL_PORT_VTR);
    EXPECT_EQ(get_aux_tmp_tc_src(aux(), P2), 1); // the aux-setup source
    set_tmp_tc_src(9, 2);
    EXPECT_EQ(get_aux_tmp_tc_src(aux(), P2), 2); // the temporary one
    EXPECT_EQ(get_crt_tmp_tc_src(P2), 2);
    EXPECT_EQ(get_aux_tmp_tc_src(nullptr, P2), 6);
    // The recorder R reads R1's port.
    assign(R1, 12);
    set_tmp_tc_src(12, 3);
    EXPECT_EQ(get_aux_tmp_tc_src(aux(), LOGID_R), 3);
}

TEST_F(TmpTcSrc, ClearRestoresTheAuxSetupSourceOnThePanel)
{
    assign(P2, 9);
    zek_auxsetup_set_port_tc_source(aux(), 1, 9);
    set_tmp_tc_src(9, 2);
    pips();
    clr_tmp_tc_src(9);
    EXPECT_EQ(get_tmp_tc_src(9), 5);
    EXPECT_EQ(sent(0x2008), (std::vector<Bytes>{Bytes{0x80, 0x08, 0x02, 0x01}}));
    // A port without a device: nothing to restore.
    clr_tmp_tc_src(20);
    clr_tmp_tc_src(60);
    zek_auxsetup_set_port_tc_source(aux(), 0, 9);
    clr_tmp_tc_src(9); // proves the chance was given
    EXPECT_EQ(sent(0x2008), (std::vector<Bytes>{Bytes{0x80, 0x08, 0x02, 0x00}}));
}

// The panel's answers: whole pairs only, ids above 76, ids without a port
// and sources above 5 left out with a line each.
TEST_F(TmpTcSrc, AnswersWithBadPairs)
{
    assign(LOGID_P1, 1);
    assign(P2, 2);
    assign(R1, 3);
    const uint8_t pairs[] = {0x01, 0x02, 0x4D, 0x02, 0x05, 0x02, 0x02, 0x09, 0x49, 0x03, 0x02};
    testing::internal::CaptureStderr();
    rcv_tmp_tc_src(sizeof pairs, pairs);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(get_tmp_tc_src(1), 2);
    EXPECT_EQ(get_tmp_tc_src(2), 5); // source 9 refused
    EXPECT_EQ(get_tmp_tc_src(3), 3); // R1
    EXPECT_NE(err.find("[rcv_tmp_tc_src] odd length 11"), std::string::npos);
    EXPECT_NE(err.find("[rcv_tmp_tc_src] id 77 out of range"), std::string::npos);
    EXPECT_NE(err.find("[rcv_tmp_tc_src] id 5 has no port"), std::string::npos);
    EXPECT_NE(err.find("[rcv_tmp_tc_src] id 2: source 9 out of range"), std::string::npos);
    // Nothing and negative counts are nothing.
    rcv_tmp_tc_src(0, pairs);
    rcv_tmp_tc_src(-4, pairs);
    rcv_tmp_tc_src(4, nullptr);
    EXPECT_EQ(get_tmp_tc_src(1), 2);
}

// ---------------------------------------------------------------- sync jog

TEST_F(SyncJog, BaseOfTheSelection)
{
    assign(LOGID_P1, 1);
    assign(P3, 3);
    assign(P4, 4, SERIAL_PORT_VTR, 0xD002);
    EXPECT_EQ(sync_jog_get_bs_id(), LOGID_PGM_MAX);
    pips();
    // P1 alone: the base.
    select({LOGID_P1});
    EXPECT_EQ(sync_jog_snd_bs(LOGID_P1, SourceSelect), 1);
    EXPECT_EQ(sync_jog_get_bs_id(), int32_t(LOGID_P1));
    // Selecting P3 while P1 is selected and the base: nothing changes.
    select({LOGID_P1, P3});
    EXPECT_EQ(sync_jog_snd_bs(P3, SourceSelect), 0);
    EXPECT_EQ(sync_jog_get_bs_id(), int32_t(LOGID_P1));
    // A device of the 0xD000 class alone: no base.
    select({P4});
    EXPECT_EQ(sync_jog_snd_bs(P4, SourceSelect), 1);
    EXPECT_EQ(sync_jog_get_bs_id(), int32_t(LOGID_PGM_MAX));
    // With no base, another device joining becomes it; the class never does.
    select({P4, P3});
    EXPECT_EQ(sync_jog_snd_bs(P3, SourceSelect), 1);
    EXPECT_EQ(sync_jog_get_bs_id(), int32_t(P3));
    select({LOGID_PGM_MAX});
    EXPECT_EQ(sync_jog_snd_bs(LOGID_PGM_MAX, SourceSelect), 1);
    select({P3, P4});
    EXPECT_EQ(sync_jog_snd_bs(P4, SourceSelect), 0);
    // Regions are no part of it.
    select({ME1});
    EXPECT_EQ(sync_jog_snd_bs(ME1, SourceSelect), 0);
    EXPECT_EQ(sent(0x2008), (std::vector<Bytes>{{0x80, 0x09, 0x01}, {0x80, 0x09, 0x4E}, {0x80, 0x09, 0x03},
                                                {0x80, 0x09, 0x4E}}));
}

TEST_F(SyncJog, RecorderBaseIsSentAsR1)
{
    assign(R1, 10);
    select({LOGID_R, R1});
    pips();
    EXPECT_EQ(sync_jog_snd_bs(LOGID_R, SourceSelect), 1);
    EXPECT_EQ(sync_jog_get_bs_id(), int32_t(LOGID_R)); // R2 has no port
    sync_jog_set_bs_id(R1);
    EXPECT_EQ(sync_jog_get_bs_id(), int32_t(LOGID_R));
    assign(R2, 11);
    sync_jog_set_bs_id(LOGID_R);
    EXPECT_EQ(sync_jog_get_bs_id(), int32_t(R1));
    sync_jog_send_bs(LOGID_R);
    EXPECT_EQ(sent(0x2008), (std::vector<Bytes>{{0x80, 0x09, 0x49}, {0x80, 0x09, 0x49}}));
}

TEST_F(SyncJog, TargetStartsAJogAndBase78EndsIt)
{
    assign(LOGID_P1, 1);
    assign(R1, 10);
    assign(R2, 11);
    select({LOGID_P1});
    sync_jog_snd_bs(LOGID_P1, SourceSelect);
    pips();
    // Target P1 and R1, other R2; bits above 76 are ignored.
    const uint8_t tg[12] = {0, 0, 0, 0x02, 0, 0, 0, 0, 0xFF, 0xFF, 0xE2, 0x00};
    const uint8_t ot[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0x00};
    sync_jog_rcv_tg(tg, ot);
    EXPECT_EQ(sync_jog_get_stat(), 1);
    uint32_t t[3], o[3];
    sync_jog_get_tg_id(t);
    sync_jog_get_other_id(o);
    EXPECT_EQ(t[0], 0x2u);
    EXPECT_EQ(t[2], 0x200u); // R1 only; 77 and above dropped
    EXPECT_EQ(o[2], 0x400u);
    // The selection: both maps, the recorder R, multi-recorder R1.
    EXPECT_EQ(SourceSelect[0], 0x3u);
    EXPECT_EQ(SourceSelect[2], 0x600u);
    EXPECT_EQ(multi_rec_get_lgid(), int32_t(R1));
    EXPECT_EQ(sent(0x2004), (std::vector<Bytes>{Bytes{0x80, 0x00, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 6, 0}}));
    // While it runs the base is not sent; the first recorder key becomes
    // the multi-recorder.
    select({P2});
    EXPECT_EQ(sync_jog_snd_bs(P2, SourceSelect), 1);
    multi_rec_set_lgid(R2);
    EXPECT_EQ(sync_jog_cnv_src_sel(R1), int32_t(R2));
    EXPECT_EQ(sync_jog_cnv_src_sel(R1), int32_t(R1));
    EXPECT_EQ(sync_jog_cnv_src_sel(LOGID_P1), int32_t(LOGID_P1));
    EXPECT_TRUE(sent(0x2008).empty());
    // 78 ends it and the stored base goes out.
    sync_jog_rcv_bs(LOGID_PGM_MAX);
    EXPECT_EQ(sync_jog_get_stat(), 0);
    EXPECT_EQ(sent(0x2008), (std::vector<Bytes>{Bytes{0x80, 0x09, 0x02}}));
    EXPECT_EQ(sync_jog_cnv_src_sel(R1), int32_t(R1));
}

TEST_F(SyncJog, BaseAnswersOutOfRangeAreRefused)
{
    const uint8_t tg[12] = {0, 0, 0, 0x02};
    const uint8_t ot[12] = {};
    sync_jog_rcv_tg(tg, ot);
    pips();
    testing::internal::CaptureStderr();
    sync_jog_rcv_bs(77);
    sync_jog_rcv_bs(200);
    sync_jog_rcv_bs(-1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[sync_jog_rcv_bs] base 77 refused"), std::string::npos);
    EXPECT_NE(err.find("[sync_jog_rcv_bs] base 200 refused"), std::string::npos);
    EXPECT_EQ(sync_jog_get_stat(), 1);
    sync_jog_rcv_bs(5); // an id: the jog goes on
    EXPECT_EQ(sync_jog_get_stat(), 1);
    sync_jog_rcv_bs(LOGID_PGM_MAX);
    EXPECT_EQ(sync_jog_get_stat(), 0);
    EXPECT_EQ(sent(0x2008), (std::vector<Bytes>{Bytes{0x80, 0x09, 0x4E}}));
    // Not running: 78 does nothing.
    sync_jog_rcv_bs(LOGID_PGM_MAX);
    EXPECT_TRUE(sent(0x2008).empty());
    // The reset ends everything.
    sync_jog_rcv_tg(tg, ot);
    sync_jog_set_bs_id(P3);
    dev_ctrl_reset();
    EXPECT_EQ(sync_jog_get_stat(), 0);
    EXPECT_EQ(sync_jog_get_bs_id(), int32_t(LOGID_PGM_MAX));
    uint32_t t[3];
    sync_jog_get_tg_id(t);
    EXPECT_EQ(t[0], 0u);
}

// ---------------------------------------------------------------- T-SET

TEST_F(TimerSet, OpensWithABlankFunctionKeyRow)
{
    // Opened from any console (the fly edit's keys shown, say), the timer
    // set shows no function keys.
    const UINT rows[] = {DISP_FUNC_KEY_FLY_EDIT, DISP_FUNC_KEY_EFF_TYPE, 5};
    for (UINT row : rows) {
        keycode_init_dlg();
        disp_set_func(row);
        dev_ctrl_tset();
        EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_TSET) << row;
        EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_INIT) << row;
        EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_NO)) << row;
    }
}

TEST_F(TimerSet, PlusSignAndADurationSetEachDeviceForItsType)
{
    g_zek_frame_rate = TC_TYPE_30D;
    sys_data_set_dev_tc_type(P2, TC_TYPE_30D);
    select({LOGID_P1, P2, ME1});
    dev_ctrl_tset();
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_TSET);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_INIT);
    enter("+1000"); // ten seconds
    pips();
    dev_ctrl_tset_send(0x1234); // not ENTER
    EXPECT_TRUE(sent(0x2008).empty());
    dev_ctrl_tset_send(KEY_ENTER);
    Bytes want{0x80, 0x06};
    record(want, LOGID_P1, 0x00001000, TC_TYPE_30ND);
    record(want, P2, 0x00001000, TC_TYPE_30D);
    EXPECT_EQ(sent(0x2008), (std::vector<Bytes>{want}));
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INIT);
}

TEST_F(TimerSet, ValuesOfTheScratchPad)
{
    struct Row {
        const char *entry;
        uint8_t type;
        int32_t value;
    } rows[] = {
        {"12", TC_TYPE_30ND, 0x00000012},      // two digits: frames
        {"F75", TC_TYPE_30ND, 0x00000215},     // frame mode: 75 frames
        {"F75", TC_TYPE_25, 0x00000300},
        {"10203", TC_TYPE_30ND, 0x00010203},
        {"-100", TC_TYPE_30ND, 0x23595900},    // before midnight
        {"+F10", TC_TYPE_24, 0x00000010},
        {"", TC_TYPE_30ND, -1},
        {"25000000", TC_TYPE_30ND, -1},
        {"199", TC_TYPE_30ND, -1},
        {"10203", 5, -1},
    };
    for (const Row &r : rows) {
        enter(r.entry);
        EXPECT_EQ(scrpad_timer_set_frame_rate(pad(), r.type), r.value) << r.entry << " " << int(r.type);
    }
    EXPECT_EQ(scrpad_timer_set_frame_rate(nullptr, TC_TYPE_30ND), -1);
}

TEST_F(TimerSet, EmptyPadAndValuesThatDoNotConvert)
{
    select({LOGID_P1, P2, R1, P5});
    sys_data_set_dev_tc_type(P2, TC_TYPE_30D);
    dev_ctrl_tset();
    enter("");
    pips();
    keycode_TSet_ENTER();
    EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
    EXPECT_TRUE(sent(0x2008).empty());
    // 2,590,000 frames are less than a day of non-drop fields but not of
    // drop-frame ones: P2 fails, the others are sent, the pad shows an error.
    enter("F2590000");
    keycode_TSet_ENTER();
    const uint32_t v = bcd(2 * 2590000);
    Bytes want{0x80, 0x06};
    record(want, LOGID_P1, v);
    record(want, P5, v);
    record(want, R1, v);
    EXPECT_EQ(sent(0x2008), (std::vector<Bytes>{want}));
    EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_TSET);
    // Nothing convertible at all: an empty timer set.
    enter("25000000");
    keycode_TSet_ENTER();
    EXPECT_EQ(sent(0x2008), (std::vector<Bytes>{Bytes{0x80, 0x06}}));
}

TEST_F(TimerSet, OneValueAtTwentyFiveFrames)
{
    g_zek_frame_rate = TC_TYPE_25;
    sys_data_set_dev_tc_type(LOGID_P1, TC_TYPE_25);
    select({LOGID_P1});
    dev_ctrl_tset();
    enter("F30");
    pips();
    keycode_TSet_ENTER();
    Bytes want{0x80, 0x06};
    record(want, LOGID_P1, 0x00000105, TC_TYPE_25);
    EXPECT_EQ(sent(0x2008), (std::vector<Bytes>{want}));
}

} // namespace
