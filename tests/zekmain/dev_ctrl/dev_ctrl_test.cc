// Go to and cue-up from the editing keyboard: the records of the cue-up
// message, pre-rolls (the device's own and the system's, at variable
// speed), targets, master/sub followers, butt editing, and EFV.
#include "tests/zekmain/support/devctrl_kit.h"

#include "zekmain/dev_ctrl/dev_ctrl_local.h"

namespace {

using namespace devctrl_kit;

constexpr uint16_t KEY_GOTO = 0x1015, KEY_PREROL = 0x1115, KEY_EFV = 0x1094;

class DevCtrl : public DevEnv {
protected:
    static void cut()
    {
        in(LOGID_R, kT0);
        dur(LOGID_R, 10 * kSec);
        in(LOGID_P1, kT0);
    }
    // A VTR constant set of a port: its device type in bytes 0-1, the
    // independent pre-roll flag and frames.
    static void constants(uint8_t port, uint16_t type, bool own, uint16_t frames)
    {
        ZEK_SETUP_VTR_CNST_DTB set{};
        set.data[0] = uint8_t(type >> 8);
        set.data[1] = uint8_t(type);
        set.data[2] = uint8_t(frames >> 8);
        set.data[3] = uint8_t(frames);
        set.data[13] = own ? 0x80 : 0x3D;
        zek_setup_set_vtr_cnst(setup(), port, &set);
    }
};

// ---------------------------------------------------------------- pre-roll

TEST_F(DevCtrl, PrerolOnAPlayerAtDmc500With300FieldsSendsOneRecord150FieldsBeforeTheIn)
{
    assign(LOGID_P1, 1);
    preroll(300);
    cut();
    dm_kit::speed(dm(), LOGID_P1, 500);
    select({LOGID_P1});
    pips();
    dev_ctrl_man_ctrl(KEY_PREROL, 1);
    const std::vector<Bytes> m = cueups();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], cueup({{LOGID_P1, kT0 - 150}}));
    EXPECT_EQ(m[0], (Bytes{0x80, 0x00, 0x01, 0x00, 0x59, 0x57, 0x15, 0x01})); // 00:59:57:15
    // A hidden butt-edit in point of a selected source is cleared by the key
    // before the cue-up, which then has no in point to go to.
    dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_INVISIBLE);
    pips();
    dev_ctrl_man_ctrl(KEY_PREROL, 1);
    EXPECT_EQ(dm_get_inpoint_stat(dm(), LOGID_P1), DM_TCSTAT_INVALID);
    EXPECT_TRUE(cueups().empty());
}

TEST_F(DevCtrl, PreRollScaledBySpeedCutTowardZero)
{
    assign(LOGID_P1, 1);
    struct Row {
        int32_t fields, speed, before;
    } rows[] = {
        {300, 500, 150}, {300, 1000, 300}, {300, 1500, 450},
        {301, 500, 150}, {301, 1000, 301}, {301, 1500, 451},
        {300, 0, 300},   // no variable speed
        {300, -500, -150}, // reverse: the pre-roll lies after the point
    };
    for (const Row &r : rows) {
        dm_init_dmdata(dm());
        preroll(r.fields);
        if (r.speed != 0)
            dm_kit::speed(dm(), LOGID_P1, r.speed);
        TCPOS p = dm_kit::pos(kT0);
        ASSERT_EQ(dev_ctrl_clac_preroll(&p, LOGID_P1, dm()), 0);
        EXPECT_EQ(p.tcfield, kT0 - r.before) << r.fields << "@" << r.speed;
    }
}

TEST_F(DevCtrl, IndependentPreRollFromTheVtrConstants)
{
    preroll(300);
    struct Row {
        uint32_t id;
        SERIAL_PORT_SETUP_DEV_TYPE serial;
        uint16_t set_type; // device type named by the port's constants
        bool own;
        int has;
    } rows[] = {
        {LOGID_P1, SERIAL_PORT_VTR, 0x2001, true, 1},  // matched to the device type
        {LOGID_P1, SERIAL_PORT_VTR, 0x2001, false, 0}, // no flag
        {LOGID_P1, SERIAL_PORT_DDR, 0x2001, true, 1},
        {LOGID_P1, SERIAL_PORT_VDCP, 0x0000, true, 1}, // its own constants, naming no type
        {LOGID_P1, SERIAL_PORT_VDCP, 0x2001, true, 0},
        {LOGID_P1, SERIAL_PORT_PBUS, 0x2001, true, 0},
        {LOGID_R, SERIAL_PORT_VTR, 0x2001, true, 0},   // the edit's recorder
        {R2, SERIAL_PORT_VTR, 0x2001, true, 0},        // R1-R4 while the recorder is R
    };
    for (const Row &r : rows) {
        assign(r.id, 5, r.serial, 0x2001);
        constants(5, r.set_type, r.own, 100);
        int32_t f = 0;
        EXPECT_EQ(dev_ctrl_get_independent_preroll(r.id, dm(), &f), r.has) << r.id << " " << int(r.serial);
        if (r.has) {
            EXPECT_EQ(f, 200);
            TCPOS p = dm_kit::pos(kT0);
            ASSERT_EQ(dev_ctrl_clac_preroll(&p, r.id, dm()), 0);
            EXPECT_EQ(p.tcfield, kT0 - 200);
        }
        zek_init_set_logical_id(init(), 78, 5);
    }
    // No port: none.
    int32_t f = 0;
    EXPECT_EQ(dev_ctrl_get_independent_preroll(P3, dm(), &f), 0);
    // A player recording: R2 then has its own.
    dm()->rec = P3;
    assign(R2, 5, SERIAL_PORT_VTR, 0x2001);
    constants(5, 0x2001, true, 100);
    EXPECT_EQ(dev_ctrl_get_independent_preroll(R2, dm(), &f), 1);
    EXPECT_EQ(dev_ctrl_get_independent_preroll(P3, dm(), &f), 0);
}

// ---------------------------------------------------------------- go to

TEST_F(DevCtrl, GoToOnR2WithOffsetsGivesItsInPointPlusTwoSeconds)
{
    assign(R1, 10);
    assign(R2, 11);
    offset(10, 10 * kSec);
    offset(11, 12 * kSec);
    cut();
    select({LOGID_R, R2});
    pips();
    dev_ctrl_man_ctrl(KEY_GOTO, 1);
    // The selected recorder brings every recorder with a port.
    const std::vector<Bytes> m = cueups();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], cueup({{R1, kT0}, {R2, kT0 + 2 * kSec}}));
    EXPECT_EQ(m[0], (Bytes{0x80, 0x00, 0x49, 0x01, 0x00, 0x00, 0x00, 0x01, 0x4A, 0x01, 0x00, 0x02, 0x00, 0x01}));
}

TEST_F(DevCtrl, TargetsTransitionOutAndScratchPad)
{
    assign(LOGID_P1, 1);
    cut();
    out(LOGID_P1, kT0 + 10 * kSec);
    select({LOGID_P1});
    // TRANS on a CUT: the in point; the step goes back to "in" afterwards.
    dev_ctrl_set_trgt(DLG_STEP_TRANS);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_TRANS);
    pips();
    dev_ctrl_man_ctrl(KEY_GOTO, 1);
    EXPECT_EQ(cueups(), std::vector<Bytes>{cueup({{LOGID_P1, kT0}})});
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_INIT);
    // OUT.
    dev_ctrl_set_trgt(DLG_STEP_OUT);
    dev_ctrl_man_ctrl(KEY_GOTO, 0);
    EXPECT_EQ(cueups(), std::vector<Bytes>{cueup({{LOGID_P1, kT0 + 10 * kSec}})});
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_OUT); // reset flag 0: the step stays
    // SCRPD: a typed position; a decimal point gives none and nothing is sent.
    dev_ctrl_set_trgt(DLG_STEP_SCRPD);
    enter("1.5");
    dev_ctrl_man_ctrl(KEY_GOTO, 0);
    enter("+F10");
    dev_ctrl_man_ctrl(KEY_GOTO, 0);
    EXPECT_EQ(cueups(), std::vector<Bytes>{cueup({{LOGID_P1, kT0 + 20}})});
    // In a dialog every target counts as "in".
    keycode_set_dlg_mode(DLG_MODE_TSET);
    keycode_set_dlg_step(DLG_STEP_OUT);
    dev_ctrl_man_ctrl(KEY_GOTO, 1);
    EXPECT_EQ(cueups(), std::vector<Bytes>{cueup({{LOGID_P1, kT0}})});
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_OUT);
}

TEST_F(DevCtrl, MasterSubFollowersGoToInButNotToOut)
{
    assign(LOGID_P1, 1);
    assign(P2, 2);
    assign(P3, 3);
    cut();
    out(LOGID_P1, kT0 + 10 * kSec);
    in(P2, 3000);
    out(P2, 4000);
    in(P3, 6000);
    dm_set_ms_data(dm(), LOGID_P1, 1); // master
    dm_set_ms_data(dm(), P2, 2);       // sub
    dm_set_ms_data(dm(), P3, 130);     // a disabled sub
    select({LOGID_P1});
    pips();
    dev_ctrl_man_ctrl(KEY_GOTO, 1);
    EXPECT_EQ(cueups(), std::vector<Bytes>{cueup({{LOGID_P1, kT0}, {P2, 3000}})});
    dev_ctrl_set_trgt(DLG_STEP_OUT);
    dev_ctrl_man_ctrl(KEY_GOTO, 1);
    EXPECT_EQ(cueups(), std::vector<Bytes>{cueup({{LOGID_P1, kT0 + 10 * kSec}})});
    // A selected sub brings nobody.
    select({P2});
    dev_ctrl_man_ctrl(KEY_GOTO, 1);
    EXPECT_EQ(cueups(), std::vector<Bytes>{cueup({{P2, 3000}})});
}

TEST_F(DevCtrl, RecordsCarryTheDeviceTypeAndSkipDevicesWithoutPosition)
{
    assign(LOGID_P1, 1);
    sys_data_set_dev_tc_type(LOGID_P1, TC_TYPE_30D);
    cut();
    in(ME1, 100);
    in(VQE1, 200);
    select({LOGID_P1, P2, ME1, VQE1, 70}); // P2 has no point, Color1 is no device
    pips();
    dev_ctrl_man_ctrl(KEY_GOTO, 1);
    Bytes want{0x80, 0x00};
    record(want, LOGID_P1, bcd(kT0), TC_TYPE_30D);
    record(want, ME1, bcd(100));
    record(want, VQE1, bcd(200));
    EXPECT_EQ(cueups(), std::vector<Bytes>{want});
    // Nothing selected, or nothing with a position: no message.
    select({});
    dev_ctrl_man_ctrl(KEY_GOTO, 1);
    select({P2});
    dev_ctrl_man_ctrl(KEY_PREROL, 1);
    select({LOGID_P1});
    dev_ctrl_man_ctrl(KEY_GOTO, 1); // proves the chance was given
    const std::vector<Bytes> m = cueups();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0][2], LOGID_P1);
}

TEST_F(DevCtrl, AutoRecordCueUpSkipsThePreRollOfTimecodeJumpDevices)
{
    assign(LOGID_P1, 1);
    assign(P2, 2);
    preroll(120);
    cut();
    in(P2, 3000);
    zek_auxsetup_set_port_tc_jump(aux(), 1, 2);
    const uint32_t sel[3] = {1u << LOGID_P1 | 1u << P2, 0, 0};
    const uint32_t none[3] = {0, 0, 0};
    check();
    pips();
    EXPECT_EQ(dev_ctrl_send_goto(DLG_STEP_IN, 2, sel, none, dm(), dc()), 2);
    EXPECT_EQ(cueups(), std::vector<Bytes>{cueup({{LOGID_P1, kT0 - 120}, {P2, 3000}})});
}

TEST_F(DevCtrl, ButtEditGoesToTheRecordersInPoint)
{
    assign(R1, 10);
    cut();
    pips();
    dev_ctrl_butt_edit_goto(); // butt editing off
    zek_init_set_butt_edit(init(), 1);
    dev_ctrl_butt_edit_goto();
    EXPECT_EQ(cueups(), std::vector<Bytes>{cueup({{R1, kT0}})});
}

TEST_F(DevCtrl, ResetBringsTheTargetBackToIn)
{
    dev_ctrl_set_trgt(DLG_STEP_SCRPD);
    dev_ctrl_reset();
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_INIT);
}

// ---------------------------------------------------------------- EFV

class Efv : public DevCtrl {
protected:
    // A mix from P1 (monitored) to P2 with M/E1 as a C roll; P2 is a player
    // of the 0xD000 class, P3 (a C roll too) an ordinary VTR.
    void compose()
    {
        reels();
        assign(LOGID_P1, 1);
        assign(P2, 2, SERIAL_PORT_VTR, 0xD002);
        assign(P3, 3, SERIAL_PORT_VTR, 0x2001);
        dm()->efftype.type = DM_EFF_MIX;
        dm()->efftype.tosrc = P2;
        dm_kit::trans(dm(), 30);
        in(LOGID_R, kT0);
        dur(LOGID_R, 10 * kSec);
        in(LOGID_P1, kT0);
        dur(LOGID_P1, 4 * kSec);
        in(P2, 3000);
        in(P3, 6000);
        in(ME1, 9000);
        dm_tgl_csrc(dm(), P3, DM_CSRC);
        dm_tgl_csrc(dm(), ME1, DM_CSRC);
        Mon_Sel = LOGID_P1;
        for (uint32_t id : {uint32_t(LOGID_P1), P2, P3, ME1}) {
            status(id, 9);
            cur_time(id, 0x00000000);
        }
    }
};

TEST_F(Efv, LinesUpTheOtherDevicesWithTheMonitoredPosition)
{
    compose();
    cur_time(LOGID_P1, bcd(kT0 + 240)); // four seconds into the edit
    const DC_DATA *c = check();
    const int32_t a_dur = c->bkg.aroll.time.dur;
    pips();
    dev_ctrl_man_ctrl(KEY_EFV, 1);
    // P2 (the B roll) less the A roll's duration, M/E1 at the offset; P3
    // is not of the class.
    EXPECT_EQ(cueups(), std::vector<Bytes>{cueup({{P2, 3000 + 240 - a_dur}, {ME1, 9000 + 240}})});
}

TEST_F(Efv, SpeedsOfTheMonitoredAndTheOtherDevices)
{
    compose();
    dm_kit::speed(dm(), LOGID_P1, 500);   // monitored at half speed: its tape time is half the edit time
    dm_kit::speed(dm(), ME1, 1500);
    cur_time(LOGID_P1, bcd(kT0 + 120));
    check();
    pips();
    dev_ctrl_efv();
    const std::vector<Bytes> m = cueups();
    ASSERT_EQ(m.size(), 1u);
    const Bytes want = cueup({{P2, 3000 + 240 - dc()->bkg.aroll.time.dur}, {ME1, 9000 + 360}});
    EXPECT_EQ(m[0], want);
}

TEST_F(Efv, ErrorsOfTheEditAndOfTheReferencePoint)
{
    compose();
    // The edit cannot be executed: its error with its ids.
    dm_set_dur_stat(dm(), LOGID_R, 0);
    dm_clr_inpoint(dm(), LOGID_P1);
    clear_dlg_err();
    pips();
    dev_ctrl_efv();
    EXPECT_EQ(dlg().disp_err, 1u);
    EXPECT_NE(dlg().err, uint32_t(DISP_ERROR_MSG_DEF_REF_POINT));
    // Executable, but the monitored device's time is not known.
    dm_init_dmdata(dm());
    compose();
    set_dev_cur_time(LOGID_P1, 0xFFFFFFFFu, TC_TYPE_30ND);
    clear_dlg_err();
    dev_ctrl_efv();
    EXPECT_EQ(dlg().err, uint32_t(DISP_ERROR_MSG_DEF_REF_POINT));
    // Nothing monitored.
    cur_time(LOGID_P1, bcd(kT0));
    Mon_Sel = LOGID_PGM_MAX;
    clear_dlg_err();
    dev_ctrl_efv();
    EXPECT_EQ(dlg().err, uint32_t(DISP_ERROR_MSG_DEF_REF_POINT));
    // The monitored device has no in point: P4 is not part of the edit.
    Mon_Sel = P4;
    assign(P4, 4);
    cur_time(P4, bcd(kT0));
    clear_dlg_err();
    dev_ctrl_efv();
    EXPECT_EQ(dlg().err, uint32_t(DISP_ERROR_MSG_DEF_REF_POINT));
    EXPECT_TRUE(cueups().empty());
    // Outside the DM console the key does nothing.
    Mon_Sel = LOGID_P1;
    keycode_set_cons_mode(CONS_MODE_AUTOEXEC);
    dev_ctrl_man_ctrl(KEY_EFV, 1);
    keycode_set_cons_mode(CONS_MODE_DM);
    dev_ctrl_man_ctrl(KEY_EFV, 1); // proves the chance was given
    EXPECT_EQ(cueups().size(), 1u);
}

} // namespace
