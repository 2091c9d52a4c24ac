// The AUX SETUP dialog and the aux-setup values it sends to the panel: the
// timecode source of a VTR port (AID 0x000C and a current-time request), the
// variable-speed limits (AID 0x2007), one at a time or all at once, the
// panel's reports of a port's timecode source, and the dialog's steps with
// their range checks (error 2, value kept).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

using Bytes = std::vector<uint8_t>;
using key_console_kit::kP2;
using key_console_kit::kP3;

// Plays keys into the dialog, or calls the send and receive functions directly, and compares the
// stored aux-setup values, the dialog step and the messages that went out. open() chooses the
// monitored source and a menu; later keys act on that source, store a value and may send it.
// Reading messages with pips() or sent() also removes them, so tests drop earlier traffic before
// the action they check. Source selection, frame rate, display state and aux data are globals,
// which the fixture saves and puts back.
constexpr uint16_t kAux = 0x1001;
// The recorders R1 to R4 have the four ids from here, 73 to 76, and the tests reach them as kR1 +
// n.
constexpr int32_t kR1 = 73;

class AuxSetup : public key_console_kit::Console {
protected:
    void SetUp() override
    {
        key_console_kit::Console::SetUp();
        keycode_auxsetup_reset();
        saved_aux_ = *aux();
        saved_disp_[0] = Disp_Info[0];
        saved_disp_[1] = Disp_Info[1];
        saved_tc_ = Disp_Tc_Info;
        // The defaults are loaded only after the copy above is taken; the other way round,
        // TearDown would bring back the defaults and not the earlier data.
        zek_auxsetup_data_init(aux());
        rate_ = g_zek_frame_rate;
        // At this rate the menu offers frame control on F8. With TC_TYPE_25 the key does nothing,
        // so the starting rate must be fixed.
        g_zek_frame_rate = TC_TYPE_30ND;
        mon_ = Mon_Sel;
        std::memcpy(sel_, SourceSelect, sizeof sel_);
        // Drops whatever the set-up sent, so that a test's first read holds only its own messages.
        pips();
    }
    void TearDown() override
    {
        g_zek_frame_rate = rate_;
        Mon_Sel = mon_;
        std::memcpy(SourceSelect, sel_, sizeof sel_);
        // A test may end in the middle of a dialog step; closing it keeps the next test from
        // starting there.
        keycode_init_dlg();
        // The source display and the screen's layout as they were.
        *aux() = saved_aux_;
        Disp_Info[0] = saved_disp_[0];
        Disp_Info[1] = saved_disp_[1];
        Disp_Tc_Info = saved_tc_;
        key_console_kit::Console::TearDown();
    }
    static _ZEK_AUXSETUP_DATA *aux() { return zek_auxsetup_get_cur_auxsetup_data(); }
    // The data of the PIP messages of `aid` sent since the last call.
    std::vector<Bytes> sent(uint16_t aid)
    {
        // pips() hands over the messages of all AIDs, so those with another AID are lost here. A
        // test that needs two AIDs has to call pips() once and sort the result itself.
        std::vector<Bytes> out;
        for (const auto &p : pips())
            if (p.aid == aid)
                out.push_back(p.data);
        return out;
    }
    // The AUX dialog opened on the monitored source and one menu key.
    void open(int32_t mon, uint16_t menu_key)
    {
        // The source is set before the keys, because opening a menu already selects the monitored
        // source.
        Mon_Sel = mon;
        key(kAux);
        key(menu_key);
    }
    static Bytes time_read(int32_t id)
    {
        // The expected body is two fixed bytes and a 96-bit map of ids, sent as three words with
        // the high byte first. Id 73 is bit 9 of the third word, so its last four bytes are 00 00
        // 02 00. The id must be from 0 to 95 to stay inside the map.
        Bytes b = {0x00, 0x02};
        uint32_t map[3] = {0, 0, 0};
        map[id / 32] |= 1u << (id % 32);
        for (uint32_t w : map)
            for (int s = 24; s >= 0; s -= 8)
                b.push_back(uint8_t(w >> s));
        return b;
    }
    static void be32(Bytes &b, int32_t v)
    {
        // The cast makes the shift work on the bit pattern of a negative value: -1000 goes out as
        // FF FF FC 18.
        for (int s = 24; s >= 0; s -= 8)
            b.push_back(uint8_t(uint32_t(v) >> s));
    }
    int rate_ = 0;
    int32_t mon_ = 0;
    uint32_t sel_[3] = {};
    _ZEK_AUXSETUP_DATA saved_aux_{};
    _DISP_INFO saved_disp_[2]{};
    DISP_TC_INFO saved_tc_{};
};

// ---- to and from the panel -------------------------------------------------------

TEST_F(AuxSetup, TcSourceOfAPortOnTheSecondUnit)
{
    zek_init_set_logical_id(init(), 78, 3); // P3 leaves port 3 for port 35
    device(kP3, 35);
    send_axstup_tc_src(kP3, 2);
    // The second byte is 0x11 for a port of the second unit and 0x01 for one of the first. The
    // third is the port within its unit, counted from 1: 35 - 30 + 1 = 6. The last is the source.
    EXPECT_EQ(sent(0x000C), (std::vector<Bytes>{{0xB2, 0x11, 0x06, 0x02}}));
    // The current-time request was sent with it.
    device(kP3, 35);
    send_axstup_tc_src(kP3, 1);
    const auto pp = pips();
    ASSERT_EQ(pp.size(), 2u);
    // The order matters: the source setting goes first and the request for the current time
    // follows it.
    EXPECT_EQ(pp[0].aid, 0x000C);
    EXPECT_EQ(pp[1].aid, 0x2005);
    EXPECT_EQ(pp[1].data, time_read(kP3));
}

TEST_F(AuxSetup, TcSourceIsNotSentWhereThePortRefusesIt)
{
    // Each case breaks one condition and keeps the others: the device is a VTR, the editor
    // controls the port, and the source is 0 to 3. The value 4 is the first one refused.
    struct Case {
        const char *what;
        SERIAL_PORT_SETUP_DEV_TYPE type;
        uint8_t enable;
        uint8_t value;
    } cases[] = {
        {"disk recorder", SERIAL_PORT_DDR, 1, 1},
        {"not under the editor's control", SERIAL_PORT_VTR, 0, 1},
        {"value out of range", SERIAL_PORT_VTR, 1, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        device(kP2, 2, c.type);
        zekKtrGetSerialPortSetting(2)->zek_enable = c.enable;
        send_axstup_tc_src(kP2, c.value);
        EXPECT_TRUE(pips().empty());
    }
    // A source without a port.
    send_axstup_tc_src(LOGID_P12, 1);
    EXPECT_TRUE(pips().empty());
}

TEST_F(AuxSetup, AllRangesAtTheirDefaultsGoAsOneMessage)
{
    auxsetup_send_all_data(aux());
    const auto m = sent(0x2007);
    ASSERT_EQ(m.size(), 1u);
    Bytes want = {0x82, 0x00};
    std::vector<int32_t> ids;
    // The ids with a DMC range are 0 to 12, 42 to 45 and 54 to 61. That is 13 + 4 + 8 = 25 records
    // of 18 bytes, which gives the 450 bytes checked below.
    for (int32_t id = 0; id <= 12; ++id)
        ids.push_back(id);
    for (int32_t id = 42; id <= 45; ++id)
        ids.push_back(id);
    for (int32_t id = 54; id <= 61; ++id)
        ids.push_back(id);
    for (int32_t id : ids) {
        want.push_back(uint8_t(id));
        // One bit per limit that follows: 1 for REV, 2 for FWD, 4 for SLOW and 8 for SCAN. With
        // all four set, the values come in that order, in tenths of a percent, so 3000 is 300 %.
        want.push_back(0x0F);
        be32(want, -1000);
        be32(want, 3000);
        be32(want, 200);
        be32(want, 2000);
    }
    EXPECT_EQ(m[0].size(), 2u + 450u);
    EXPECT_EQ(m[0], want);
}

TEST_F(AuxSetup, OneLimitIsOneRecordWithOneValue)
{
    zek_auxsetup_set_dmcrange_slow(aux(), 54, -250);
    auxsetup_send_slow(aux(), 54); // VQE1
    auxsetup_send_rev(aux(), 70);  // no DMC range: nothing
    // The mask 0x04 names SLOW alone, so a single value follows, here -25 %.
    Bytes want = {0x82, 0x00, 54, 0x04};
    be32(want, -250);
    EXPECT_EQ(sent(0x2007), (std::vector<Bytes>{want}));
}

TEST_F(AuxSetup, PanelReportOfATcSource)
{
    device(kP2, 2);
    // A report names the port, not the logical id. The value is read back through kP2, which
    // device() put on port 2.
    rcv_axstup_tc_src(2, 3);
    EXPECT_EQ(zek_auxsetup_get_tc_src(aux(), kP2), 3);
    // A disk recorder's report refreshes nothing in the aux setup.
    device(kP3, 3, SERIAL_PORT_DDR);
    const uint8_t before = zek_auxsetup_get_port_tc_source(aux(), 3);
    // The reported value is chosen to differ from the stored one; an equal value would hide a
    // wrong write.
    rcv_axstup_tc_src(3, before == 1 ? 2 : 1);
    EXPECT_EQ(zek_auxsetup_get_port_tc_source(aux(), 3), before);
    // Ports from 60 up are ignored.
    rcv_axstup_tc_src(60, 1);
    rcv_axstup_tc_src(255, 1);
    // This covers the whole test: a report from the panel must not cause a message back to it.
    EXPECT_TRUE(pips().empty());
}

TEST_F(AuxSetup, EditorControlTakesOverTheReportedSource)
{
    device(kP2, 2);
    _ZekKtrSerialPortSetting *s = zekKtrGetSerialPortSetting(2);
    // The port's own setting and the aux setup start with different sources, 2 and 0, so it shows
    // when one is copied to the other. That happens only with zek_enable set.
    s->SetupVTR.VTRTcSource = 2;
    zek_auxsetup_set_tc_src(aux(), 0, kP2);
    s->zek_enable = 0;
    chg_zek_ctrl_axstup_tc_src(2);
    EXPECT_EQ(zek_auxsetup_get_tc_src(aux(), kP2), 0);
    s->zek_enable = 1;
    chg_zek_ctrl_axstup_tc_src(2);
    EXPECT_EQ(zek_auxsetup_get_tc_src(aux(), kP2), 2);
    EXPECT_EQ(keycode_auxsetup_get_tc_source_panel(2), 2);
    s->type = SERIAL_PORT_DDR;
    // 6 is the answer for a port whose device has no timecode source to show, although VTRTcSource
    // still holds 2.
    EXPECT_EQ(keycode_auxsetup_get_tc_source_panel(2), 6);
    // Port 60 is one past the last; the call only has to return.
    chg_zek_ctrl_axstup_tc_src(60);
}

TEST_F(AuxSetup, SelectedPortsSendTheirSources)
{
    device(LOGID_P1, 1);
    device(kP2, 2);
    zek_auxsetup_set_tc_src(aux(), 3, kP2);
    // Bit 2 selects P2, which also sits on port 2, so this test cannot tell ids from ports. The
    // next one uses ids and ports that differ.
    const uint32_t set[3] = {1u << 2, 0, 0};
    send_axstup_sel_tc_src(set);
    EXPECT_EQ(sent(0x000C), (std::vector<Bytes>{{0xB2, 0x01, 0x03, 0x03}}));
}

TEST_F(AuxSetup, SelectedIdsGoToThePortsOfTheirDevices)
{
    // The set names logical ids: P3 sits on port 7 and the recorder on
    // port 0, so bit 3 goes out on port 7 and bit 0 on port 0; P1's bit is
    // clear and its port stays silent.
    zek_init_set_logical_id(init(), 78, 3);
    device(LOGID_R, 0);
    device(LOGID_P1, 1);
    device(kP3, 7);
    zek_auxsetup_set_tc_src(aux(), 1, LOGID_R);
    zek_auxsetup_set_tc_src(aux(), 2, LOGID_P1);
    zek_auxsetup_set_tc_src(aux(), 3, kP3);
    pips();
    const uint32_t set[3] = {(1u << 0) | (1u << 3), 0, 0};
    send_axstup_sel_tc_src(set);
    // The messages follow the order of the ids: R with port byte 0 + 1 and source 1, then P3 with
    // port byte 7 + 1 and source 3.
    EXPECT_EQ(sent(0x000C), (std::vector<Bytes>{{0xB2, 0x01, 0x01, 0x01}, {0xB2, 0x01, 0x08, 0x03}}));
    // An id without a port and a set of ids above 72 send nothing.
    const uint32_t none[3] = {1u << 20, 0, 0xFFFFFE00u};
    send_axstup_sel_tc_src(none);
    EXPECT_TRUE(sent(0x000C).empty());
}

// ---- the dialog ------------------------------------------------------------------------

TEST_F(AuxSetup, MenuRowFollowsTheFrameRate)
{
    key(kAux);
    EXPECT_EQ(mode(), DLG_MODE_AUXSETUP);
    EXPECT_EQ(step(), DLG_STEP_AUXSETUP_SEL);
    EXPECT_EQ(disp_get_func(), UINT(DISP_FUNC_KEY_AUXSETUP_MENU));
    // Function keys count from DMK_F1, so adding 7 gives F8.
    key(DMK_F1 + 7);
    EXPECT_EQ(step(), DLG_STEP_AUXSETUP_FRAME_CTRL);
    EXPECT_EQ(disp_get_popup_type(), UINT(DISP_POPUP_TYP_FRAME_CTRL));
    keycode_init_dlg();
    // F8 at a PAL frame rate does nothing.
    g_zek_frame_rate = TC_TYPE_25;
    key(kAux);
    EXPECT_EQ(disp_get_func(), UINT(DISP_FUNC_KEY_AUXSETUP_MENU_WITHOUT_FCM));
    key(DMK_F1 + 7);
    EXPECT_EQ(step(), DLG_STEP_AUXSETUP_SEL);
}

TEST_F(AuxSetup, MenuKeysOpenTheirSteps)
{
    // F8 is left out because the test above covers it. The F9 row expects REV, which holds only
    // because SetUp resets the remembered DMC step.
    struct Row {
        uint16_t key;
        int step;
        UINT popup;
        UINT func;
    } rows[] = {
        {DMK_F1 + 1, DLG_STEP_AUXSETUP_TC_SOURCE, DISP_POPUP_TYP_TC_SRC, DISP_FUNC_KEY_AUXSETUP_TC_SOURCE},
        {DMK_F1 + 2, DLG_STEP_AUXSETUP_SYNC_GRD, DISP_POPUP_TYP_SYNC_GRADE, DISP_FUNC_KEY_AUXSETUP_SYNC_GRADE},
        {DMK_F1 + 3, DLG_STEP_AUXSETUP_SRC_DISP, DISP_POPUP_TYP_SRC_DISP, DISP_FUNC_KEY_AUXSETUP_SRC_DISP},
        {DMK_F1 + 4, DLG_STEP_AUXSETUP_TC_JUMP, DISP_POPUP_TYP_TC_JUMP, DISP_FUNC_KEY_AUXSETUP_TC_JUMP},
        {DMK_F1 + 5, DLG_STEP_AUXSETUP_MS, DISP_POPUP_TYP_MS, DISP_FUNC_KEY_AUXSETUP_MS},
        {DMK_F1 + 6, DLG_STEP_AUXSETUP_TMPXPT_SET_SWER, DISP_POPUP_TYP_TMPXPT, DISP_FUNC_KEY_AUXSETUP_TMPXPT},
        {DMK_F1 + 8, DLG_STEP_AUXSETUP_DMCRANGE_REV, DISP_POPUP_TYP_DMC_RANGE, DISP_FUNC_KEY_AUXSETUP_DMC_RANGE},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.step);
        // Without this, P1's bit could be left from the round before and the check below would
        // prove nothing.
        src_sel_clear();
        open(LOGID_P1, r.key);
        EXPECT_EQ(step(), r.step);
        EXPECT_EQ(disp_get_popup_type(), r.popup);
        EXPECT_EQ(disp_get_func(), r.func);
        EXPECT_TRUE(src_sel_get_srcdata()[0] & (1u << LOGID_P1));
        keycode_init_dlg();
    }
    // F9 goes back to the DMC-range step chosen last.
    open(LOGID_P1, DMK_F1 + 8);
    // F4 moves to SCAN. The step is kept when the dialog closes, so opening it again with F9 lands
    // there and not on REV.
    key(DMK_F1 + 3);
    EXPECT_EQ(step(), DLG_STEP_AUXSETUP_DMCRANGE_SCAN);
    keycode_init_dlg();
    open(LOGID_P1, DMK_F1 + 8);
    EXPECT_EQ(step(), DLG_STEP_AUXSETUP_DMCRANGE_SCAN);
}

TEST_F(AuxSetup, TcSourceKeysStoreAndSend)
{
    struct Case {
        uint16_t key;
        uint8_t value;
    } cases[] = {{DMK_F1, 0}, {DMK_F1 + 1, 1}, {DMK_F1 + 2, 3}, {DMK_F1 + 3, 2}};
    open(LOGID_P1, DMK_F1 + 1);
    pips();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        key(c.key);
        EXPECT_EQ(zek_auxsetup_get_tc_src(aux(), LOGID_P1), c.value);
        EXPECT_EQ(sent(0x000C), (std::vector<Bytes>{{0xB2, 0x01, 0x02, c.value}}));
    }
}

TEST_F(AuxSetup, RecorderTcSourceGoesToEveryRecorder)
{
    // R2 goes to port 4 and R3 to port 5, while R1 is already on port 0. The port bytes expected
    // below are therefore 1, 5 and 6.
    zek_init_set_logical_id(init(), LOGID_R2, 4);
    device(LOGID_R3, 5);
    zekKtrGetSerialPortSetting(4)->type = SERIAL_PORT_VTR;
    zekKtrGetSerialPortSetting(4)->zek_enable = 1;
    open(kR1, DMK_F1 + 1);
    pips();
    key(DMK_F1 + 2); // VITC
    // Both the settings and the time requests are needed, so the messages are taken once and
    // sorted by AID; calling sent() twice would lose the second kind.
    const auto pp = pips();
    std::vector<Bytes> dcu;
    std::vector<Bytes> times;
    for (const auto &p : pp) {
        if (p.aid == 0x000C)
            dcu.push_back(p.data);
        else if (p.aid == 0x2005)
            times.push_back(p.data);
    }
    EXPECT_EQ(dcu, (std::vector<Bytes>{{0xB2, 0x01, 0x01, 3}, {0xB2, 0x01, 0x05, 3}, {0xB2, 0x01, 0x06, 3}}));
    // One request for each recorder with a port is expected, and only the first is compared byte
    // for byte.
    ASSERT_EQ(times.size(), 3u);
    EXPECT_EQ(times[0], time_read(kR1));
    for (int32_t id = kR1; id <= kR1 + 2; ++id)
        EXPECT_EQ(zek_auxsetup_get_tc_src(aux(), id), 3) << id;
    EXPECT_EQ(zek_auxsetup_get_tc_src(aux(), kR1 + 3), 6); // R4 has no port
}

TEST_F(AuxSetup, SyncGradeAndTcJump)
{
    open(LOGID_P1, DMK_F1 + 2);
    // The grade is the distance from F1, so F6 stores 5 and F3 stores 2.
    key(DMK_F1 + 5);
    EXPECT_EQ(zek_auxsetup_get_sync_grade(aux(), LOGID_P1), 5);
    key(DMK_F1 + 2);
    EXPECT_EQ(zek_auxsetup_get_sync_grade(aux(), LOGID_P1), 2);
    keycode_init_dlg();
    open(LOGID_P1, DMK_F1 + 4);
    key(DMK_F1 + 1);
    EXPECT_EQ(zek_auxsetup_get_tc_jump(aux(), LOGID_P1), 1);
    key(DMK_F1);
    EXPECT_EQ(zek_auxsetup_get_tc_jump(aux(), LOGID_P1), 0);
}

TEST_F(AuxSetup, SourceDisplayStatesAndLines)
{
    open(LOGID_P1, DMK_F1 + 3);
    // The stored state is the distance from F1 plus one: F3 gives 3 and F1 gives 1.
    key(DMK_F1 + 2);
    EXPECT_EQ(zek_auxsetup_get_src_disp_data(aux(), LOGID_P1), 3);
    key(DMK_F1);
    EXPECT_EQ(zek_auxsetup_get_src_disp_data(aux(), LOGID_P1), 1);
    // The recorder and the unmounted ids keep theirs.
    Mon_Sel = kR1;
    // The dialog stays open while the monitored source changes, so the same key now acts on the
    // recorder. R1 is monitored as 73, but the state checked is that of id 0.
    key(DMK_F1 + 2);
    EXPECT_EQ(zek_auxsetup_get_src_disp_data(aux(), 0), 0);
    Mon_Sel = 21;
    key(DMK_F1 + 2);
    EXPECT_EQ(zek_auxsetup_get_src_disp_data(aux(), 21), 0);

    // The display line takes 3 and 22 and refuses 2 and 23, so both ends of its range are tried.
    // The popup line takes 0 and refuses 23.
    struct Case {
        uint16_t fkey;
        const char *entry;
        bool ok;
        uint8_t (*get)(const _ZEK_AUXSETUP_DATA *);
    } cases[] = {
        {DMK_F1 + 3, "3", true, zek_auxsetup_get_disp_line},   {DMK_F1 + 3, "2", false, zek_auxsetup_get_disp_line},
        {DMK_F1 + 3, "23", false, zek_auxsetup_get_disp_line}, {DMK_F1 + 3, "22", true, zek_auxsetup_get_disp_line},
        {DMK_F1 + 4, "0", true, zek_auxsetup_get_popup_line},  {DMK_F1 + 4, "23", false, zek_auxsetup_get_popup_line},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        // Each round starts from the same step, whatever step the last entry left.
        keycode_set_dlg_step(DLG_STEP_AUXSETUP_SRC_DISP);
        key(c.fkey);
        const uint8_t before = c.get(aux());
        type(c.entry);
        key(DMK_ENTER);
        if (c.ok) {
            EXPECT_EQ(c.get(aux()), uint8_t(std::stoi(c.entry)));
            EXPECT_EQ(step(), DLG_STEP_AUXSETUP_SRC_DISP);
            EXPECT_EQ(scrpad_get_cnt(pad()), 0);
        } else {
            EXPECT_EQ(c.get(aux()), before);
            EXPECT_EQ(err(), 2);
            EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
            // A refused entry leaves the pad in its error state, which would disturb the next
            // round's typing.
            scrpad_data_init(pad());
        }
    }
    // An empty entry does nothing.
    keycode_set_dlg_step(DLG_STEP_AUXSETUP_SRC_DISP_DISP_LINE);
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_AUXSETUP_SRC_DISP_DISP_LINE);
}

TEST_F(AuxSetup, DmcLimits)
{
    // REV and FWD take up to 5000 % either way and SLOW and SCAN up to 999 %. REV and FWD are also
    // held against each other: REV 400 becomes 4000, which is above a FWD limit of 300, and is
    // refused; REV 250 becomes 2500, below 3000, and is stored.
    struct Case {
        int fkey;          // 0 REV .. 3 SCAN
        const char *entry; // whole percent, signed
        int32_t rev, fwd;  // the stored limits before
        bool ok;
        // Accepted does not mean sent. FWD 300 with 3000 already stored clears the pad but sends
        // nothing, and SCAN 200 equals the default of 2000.
        bool sends;
        int32_t want;
    } cases[] = {
        {1, "300", -1000, 5000, true, true, 3000},     {1, "300", -1000, 3000, true, false, 3000},
        {0, "-600", -1000, 3000, true, true, -6000},   {0, "400", -1000, 300, false, false, -1000},
        {0, "250", -1000, 3000, true, true, 2500},     {1, "-200", -1000, 3000, false, false, 3000},
        {0, "-5001", -1000, 3000, false, false, -1000}, {1, "5000", -1000, 3000, true, true, 50000},
        {1, "5001", -1000, 3000, false, false, 3000},  {2, "999", -1000, 3000, true, true, 9990},
        {2, "1000", -1000, 3000, false, false, 200},   {3, "-999", -1000, 3000, true, true, -9990},
        {3, "200", -1000, 3000, true, false, 2000},
    };
    // The order matches fkey, so one index picks the key, the getter and the bit in the message.
    // Each getter starts from 0, so a read that writes nothing shows up as 0.
    int32_t (*const get[4])(int32_t) = {
        [](int32_t id) { int32_t v = 0; zek_auxsetup_get_dmcrange_rev(aux(), id, &v); return v; },
        [](int32_t id) { int32_t v = 0; zek_auxsetup_get_dmcrange_fwd(aux(), id, &v); return v; },
        [](int32_t id) { int32_t v = 0; zek_auxsetup_get_dmcrange_slow(aux(), id, &v); return v; },
        [](int32_t id) { int32_t v = 0; zek_auxsetup_get_dmcrange_scan(aux(), id, &v); return v; },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " in step " + std::to_string(c.fkey));
        // Defaults come first, so that SLOW is 200 and SCAN 2000 in each round, and then the
        // case's own REV and FWD replace theirs.
        zek_auxsetup_data_init(aux());
        zek_auxsetup_set_dmcrange_rev(aux(), LOGID_P1, c.rev);
        zek_auxsetup_set_dmcrange_fwd(aux(), LOGID_P1, c.fwd);
        open(LOGID_P1, DMK_F1 + 8);
        // F9 returns to the DMC step used last, so the step is chosen here and not left to the
        // round before.
        key(uint16_t(DMK_F1 + c.fkey));
        pips();
        signed_entry(c.entry);
        key(DMK_ENTER);
        EXPECT_EQ(get[c.fkey](LOGID_P1), c.want);
        const auto m = sent(0x2007);
        if (c.sends) {
            // The mask has a single bit, shifted by the key: FWD is 0x02, and 300 % follows as 00
            // 00 0B B8.
            Bytes want = {0x82, 0x00, uint8_t(LOGID_P1), uint8_t(1 << c.fkey)};
            be32(want, c.want);
            EXPECT_EQ(m, (std::vector<Bytes>{want}));
        } else {
            EXPECT_TRUE(m.empty());
        }
        if (c.ok) {
            EXPECT_EQ(scrpad_get_cnt(pad()), 0);
        } else {
            EXPECT_EQ(err(), 2);
        }
        scrpad_data_init(pad());
        keycode_init_dlg();
    }
}

TEST_F(AuxSetup, DmcLimitOfASourceWithoutARangeDoesNothing)
{
    open(20, DMK_F1 + 8); // AUX8
    type("100");
    key(DMK_ENTER);
    EXPECT_TRUE(sent(0x2007).empty());
    EXPECT_EQ(err(), 0);
    // The entry is neither taken nor refused: no error is raised and all three digits stay in the
    // pad.
    EXPECT_EQ(scrpad_get_cnt(pad()), 3);
}

TEST_F(AuxSetup, TemporaryCrosspoints)
{
    // Crosspoint 7 becomes P1's assigned one. Typing 7 later therefore means no temporary
    // crosspoint, and the marker 0xFFFF is stored instead of the number.
    zek_init_set_swtchr_xpt(init(), 7, LOGID_P1);
    open(LOGID_P1, DMK_F1 + 6);
    type("9");
    key(DMK_ENTER);
    EXPECT_EQ(dm_get_swer_tmpxpt(dm(), LOGID_P1), 9);
    // The crosspoint assigned in the initial settings stores the marker.
    type("7");
    key(DMK_ENTER);
    EXPECT_EQ(dm_get_swer_tmpxpt(dm(), LOGID_P1), 0xFFFF);
    type("129");
    key(DMK_ENTER);
    EXPECT_EQ(err(), 2);
    // The refused entry leaves the stored value alone, here the marker from the step before.
    EXPECT_EQ(dm_get_swer_tmpxpt(dm(), LOGID_P1), 0xFFFF);
    scrpad_data_init(pad());
    key(DMK_F1 + 1);
    EXPECT_EQ(step(), DLG_STEP_AUXSETUP_TMPXPT_SET_MIXER);
    type("0");
    key(DMK_ENTER);
    // For the mixer 0 is a real crosspoint; only 0xFFFF means that none is set.
    EXPECT_EQ(dm_get_mixer_tmpxpt(dm(), LOGID_P1), 0);
    type("256");
    key(DMK_ENTER);
    EXPECT_EQ(err(), 2);
    scrpad_data_init(pad());
    // F10 only enters the step. The crosspoint is reset by ENTER, which then returns to the mixer
    // step.
    key(DMK_F1 + 9);
    EXPECT_EQ(step(), DLG_STEP_AUXSETUP_TMPXPT_INIT_MIXER);
    key(DMK_ENTER);
    EXPECT_EQ(dm_get_mixer_tmpxpt(dm(), LOGID_P1), 0xFFFF);
    EXPECT_EQ(step(), DLG_STEP_AUXSETUP_TMPXPT_SET_MIXER);
    // The source of the steps.
    const struct {
        int32_t mon;
        int32_t want;
    } src[] = {{LOGID_P1, LOGID_P1}, {20, 20}, {72, 72}, {kR1, 0}, {42, 78}, {78, 78}};
    // Most sources stand for themselves, but R1 (73) is turned into the recorder id 0 and 42 into
    // 78.
    for (const auto &s : src) {
        Mon_Sel = s.mon;
        EXPECT_EQ(keycode_auxsetup_get_tmpxpt_lgid(), s.want) << s.mon;
    }
}

// FRAME CONTROL: F1 drop frame, F2 non-drop, for the recorder on R1-R4 and
// for a player 1-12 on itself; other sources and devices under control keep
// their type.
TEST_F(AuxSetup, FrameControlSetsTheTypeOfUncontrolledRecordersAndPlayers)
{
    // Neither F1 nor F2 sets this type, so an id that still has it was left alone.
    constexpr uint8_t kOther = TC_TYPE_25;
    const int32_t ids[] = {LOGID_P1, 4, 12, 42, kR1, kR1 + 1, kR1 + 2, kR1 + 3};
    struct Row {
        int32_t mon;
        uint16_t key;
        std::vector<int32_t> changed;
        uint8_t type;
    } rows[] = {
        {0, DMK_F1, {kR1, kR1 + 1, kR1 + 2, kR1 + 3}, TC_TYPE_30D},
        {0, DMK_F1 + 1, {kR1, kR1 + 1, kR1 + 2, kR1 + 3}, TC_TYPE_30ND},
        {4, DMK_F1, {4}, TC_TYPE_30D},
        {12, DMK_F1 + 1, {12}, TC_TYPE_30ND},
        {42, DMK_F1, {}, TC_TYPE_30D},
        {LOGID_P1, DMK_F1, {}, TC_TYPE_30D}, // P1 is under control
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.mon);
        for (int32_t id : ids) {
            // P1 keeps the status that puts it under control, which the last row needs; the others
            // are taken out of control.
            if (id != LOGID_P1)
                set_dev_status(id, 0);
            sys_data_set_dev_tc_type(id, kOther);
        }
        open(r.mon, DMK_F1 + 7);
        ASSERT_EQ(step(), DLG_STEP_AUXSETUP_FRAME_CTRL);
        key(r.key);
        // All ids are checked in each row, so a key that changes a source beyond the listed ones
        // fails too.
        for (int32_t id : ids) {
            const bool changed = std::find(r.changed.begin(), r.changed.end(), id) != r.changed.end();
            EXPECT_EQ(sys_data_get_dev_tc_type(id), changed ? r.type : kOther) << id;
        }
        keycode_init_dlg();
    }
    // The loop took R1 out of control, and the save in this fixture does not cover device status.
    set_dev_status(kR1, ax_kit::kReady);
}

// INIT SWER: ENTER puts every temporary switcher crosspoint back to the
// assigned one (the mixer ones stay) and returns to the SWER step.
TEST_F(AuxSetup, InitSwerResetsEverySwitcherCrosspoint)
{
    const uint32_t ids[] = {0, LOGID_P1, 12, 20, 72};
    for (uint32_t id : ids) {
        // The values differ by id and between the two tables: id 12 gets 15 for the switcher and
        // 17 for the mixer. After the reset the 17 must still be there.
        dm_set_swer_tmpxpt(dm(), id, static_cast<uint16_t>(id + 3));
        dm_set_mixer_tmpxpt(dm(), id, static_cast<uint16_t>(id + 5));
    }
    open(LOGID_P1, DMK_F1 + 6);
    key(DMK_F1 + 8);
    EXPECT_EQ(step(), DLG_STEP_AUXSETUP_TMPXPT_INIT_SWER);
    // Entering the step changes no crosspoint by itself in this sequence; the reset is checked
    // after ENTER, for all ids and not just the monitored P1.
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_AUXSETUP_TMPXPT_SET_SWER);
    for (uint32_t id : ids) {
        EXPECT_EQ(dm_get_swer_tmpxpt(dm(), id), 0xFFFF) << id;
        EXPECT_EQ(dm_get_mixer_tmpxpt(dm(), id), id + 5) << id;
    }
}

} // namespace
