// Switcher-side settings, system data and the initial data to the panel.
#include <cstring>

#include "tests/zekmain/support/settings_kit.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

using namespace settings_kit;

class PanelSettings : public SettingsFixture {
protected:
    void dcu(const Bytes &d) { recieve_pip_dcusetup(int(d.size()) + 2, d.data()); }
};

TEST_F(PanelSettings, TallyNumbersToSlotAndPort)
{
    struct {
        uint16_t n;
        uint8_t slot, port;
    } rows[] = {{54, 2, 54}, {55, 3, 1}, {108, 3, 54}, {1, 2, 1}};
    for (const auto &r : rows) {
        dcu({0xA4, 0x10, uint8_t(r.n >> 8), uint8_t(r.n), 7});
        const auto &s = g_zek_ktr_gpiout_setting[7].setting;
        EXPECT_EQ(s.dcu, 1) << r.n;
        EXPECT_EQ(s.slot, r.slot) << r.n;
        EXPECT_EQ(s.port, r.port) << r.n;
    }
    dcu({0xA4, 0x10, 0, 1, 0}); // output 0 clears the record that held it
    EXPECT_EQ(g_zek_ktr_gpiout_setting[7].setting.slot, 0);
}

TEST_F(PanelSettings, EditorGpiOutputs)
{
    dcu({0xA5, 0x00, 9, 1, 0, 0, 30, 0, 5, 0, 10, 0, 2, 0, 1});
    ASSERT_NE(zekKtrGetEditorGPIOUTSetting(4), nullptr);
    EXPECT_EQ(zekKtrGetEditorGPIOUTSetting(4), &g_zek_ktr_gpiout_setting[9]);
    dcu({0xA5, 0x00, 9, 1, 0, 0, 31, 0, 5, 0, 10, 0, 2, 0, 1});
    EXPECT_EQ(zekKtrGetEditorGPIOUTSetting(4), nullptr);
    // Numbers outside the tables are refused.
    testing::internal::CaptureStderr();
    dcu({0xA5, 0x00, 200, 1, 0, 0, 30, 0, 99, 0, 10, 0, 2, 0, 1});
    dcu({0xB0, 0x01, 31, 'N'});
    EXPECT_NE(testing::internal::GetCapturedStderr().find("out of range"), std::string::npos);
}

// The panel reports its items at every start and for every port: a
// sub-code that no handler takes is told once per receiver.
TEST_F(PanelSettings, AnUnsupportedSubCodeIsToldOncePerReceiver)
{
    testing::internal::CaptureStderr();
    const Bytes unknown = {0x3A, 0xBC, 1, 0};
    const Bytes setup = {0x90, 0x34, 0}; // no start-up or setting handler takes it
    for (int i = 0; i < 3; i++) {
        dcu(unknown);
        recieve_pip_pnloperation(int(unknown.size()) + 2, unknown.data());
        recieve_pip_pnlsetup(int(setup.size()) + 2, setup.data());
    }
    const std::string err = testing::internal::GetCapturedStderr();
    for (const std::string line : {"recieve_pip_dcusetup: 0x3abc is unsupported yet.\n",
                                   "recieve_pip_pnloperation: 0x3abc is unsupported yet.\n",
                                   "recieve_pip_pnlsetup: 0x9034 is unsupported yet.\n"}) {
        size_t first = err.find(line);
        EXPECT_NE(first, std::string::npos) << err;
        EXPECT_EQ(err.find(line, first + 1), std::string::npos) << err;
    }
}

TEST_F(PanelSettings, PortNamesAndTypes)
{
    dcu({0xB0, 0x01, 3, 'V', 'T', 'R', '1'}); // PIP count 9
    EXPECT_STREQ(zekKtrGetSerialPortSetting(2)->name, "VTR1");
    dcu({0xB0, 0x10, 2, 4});
    EXPECT_EQ(zekKtrGetSerialPortSetting(31)->type, SERIAL_PORT_VDCP);
    EXPECT_NE(zekGetDcuDevTypRcvd()[0] & (1u << 31), 0u);
    dcu({0xB4, 0x11, 2, 1});
    EXPECT_EQ(zekKtrGetSerialPortSetting(31)->SetupVDCP.VDCPDdrType, 1);
    EXPECT_NE(g_zek_pnlstatus_bit & 0x4000, 0u);
}

TEST_F(PanelSettings, SwitcherSetupMessages)
{
    EXPECT_EQ(SspPrimToPnlPrimNo(0x7B01), 261);
    EXPECT_EQ(SspPrimToPnlPrimNo(0x1234), 264);
    EXPECT_EQ(SspPrimToPnlPrimNo(0x0A27), 211);
    EXPECT_STREQ(zekKtrGetPairName(5), "N/A");
    // SSP3 primary table: pair 5 takes input 3 (0x0002).
    Bytes m = {0x00, 12, 0xA1, 0xB0, 0x00, 0x01, 0x00, 0x05, 1, 2, 0x00, 0x02, 0x7B, 0x02};
    pclSsp3SetupProcess(12, m.data());
    EXPECT_EQ(zekKtrGetPairAssign(5)->v_primary, 2);
    EXPECT_EQ(zekKtrGetPairAssign(5)->k_primary, 262);
    Bytes n = {0x00, 9, 0xA1, 0xB5, 0, 0x00, 0x02, 'C', 'A', '\n', 'M'};
    pclSsp3SetupProcess(9, n.data());
    EXPECT_STREQ(zekKtrGetPairName(5), "CA|M");
    // Smaller switcher: SSP names of 180 and above are ignored silently.
    g_zek_model = 1;
    zekKtrInit();
    EXPECT_STREQ(g_zek_ktr_primary_name[193], "BLAC    ");
    EXPECT_STREQ(g_zek_ktr_primary_name[200], "[200]");
    Bytes s = {6, 0x20, 0xB5, 0, 0, 200, 'X'};
    testing::internal::CaptureStderr();
    pclSspSetupProcess(6, s.data());
    pclSsp3SetupProcess(9, n.data());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "pclSsp3SetupProcess: I'm LQP but I recieved SSP3.\n");
    EXPECT_STREQ(g_zek_ktr_primary_name[200], "[200]");
    g_zek_model = 0;
}

TEST_F(PanelSettings, SystemData)
{
    sys_data_init();
    g_zek_frame_rate = 3;
    EXPECT_EQ(sys_data_get_dev_tc_type(21), 3);
    sys_data_set_dev_tc_type(45, 2);
    EXPECT_EQ(sys_data_get_dev_tc_type(45), 1);
    sys_data_set_dev_tc_type(1, 2);
    EXPECT_EQ(sys_data_get_dev_tc_type(1), 2);
    sys_data_set_dev_tc_type(0, 3);
    EXPECT_EQ(sys_data_get_dev_tc_type(73), 3);
    sys_data_set_dev_df(73, 1); // 25 frames: unchanged
    EXPECT_EQ(sys_data_get_dev_tc_type(73), 3);
    uint8_t msg[7] = {1, 0x20, 0xE0, 70, 0x11, 0x11, 9};
    sys_data_rcv_dev_type(7, msg);
    EXPECT_EQ(sys_data_get_dev_type(1), 0x20E0);
    EXPECT_EQ(sys_data_get_dev_type(60), 0xFFFF);
    char name[9] = "keepkeep";
    getSwerLocalSrcName_forSbus_LQP(100, name);
    EXPECT_STREQ(name, "keepkeep");
    getSwerLocalSrcName_forSbus_LQP(185, name);
    EXPECT_STREQ(name, "        ");
    g_zek_video_format = 1;
    zek_init_set_cf_learn(zek_init_get_cur_init_data(), 1);
    EXPECT_EQ(sys_data_chk_cf_lrn_req(3, 2, "R1"), 1);
    EXPECT_EQ(sys_data_chk_cf_lrn_req(3, 2, "R1"), 1); // req stays until cleared
    sys_data_set_cf_lrn_req(0);
    EXPECT_EQ(sys_data_chk_cf_lrn_req(3, 2, "R1"), 0);
    sys_data_chk_cf_lrn_sts(3, 0);
    EXPECT_EQ(sys_data_chk_cf_lrn_req(3, 2, "R1"), 1);
    EXPECT_EQ(sys_dtb_get_mon_mute(), 0xF0);
    g_zek_frame_rate = 2;
    sys_data_init();
}

TEST_F(PanelSettings, InitialDataBytes)
{
    _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    std::memset(InitSendLgIdBitMap, 0, sizeof(InitSendLgIdBitMap));
    init_send_all_data(rec);
    auto pips = link.sent_pips();
    ASSERT_GE(pips.size(), 6u);
    EXPECT_EQ(pips[0].aid, 0x2007);
    ASSERT_EQ(pips[1].data.size(), 2u + 1 + 90 * 8);
    EXPECT_EQ(pips[1].data[2], 90);
    const uint8_t *e = pips[1].data.data() + 3 + 40 * 8;
    EXPECT_EQ(e[0], 40);
    EXPECT_EQ(e[1], uint8_t(zek_init_get_logical_id(rec, 40)));
    EXPECT_EQ(e[4] << 8 | e[5], zek_init_get_index_swtchr_xpt(rec, 40));
    for (int l = 0; l < 4; ++l) {
        const Bytes &k = pips[2 + size_t(l)].data;
        ASSERT_EQ(k.size(), 2u + 3 + 3 * 98);
        EXPECT_EQ(k[2], g_zek_kbd_id);
        EXPECT_EQ(k[3], l);
        EXPECT_EQ(k[4], 98);
        EXPECT_EQ(k[5], 1);
    }
    for (int id = 42; id <= 69; ++id)
        EXPECT_NE(InitSendLgIdBitMap[id / 32] & (1u << (id % 32)), 0u) << id;
    init_send_tc_status_request();
    EXPECT_EQ(InitSendLgIdBitMap[0] | InitSendLgIdBitMap[1] | InitSendLgIdBitMap[2], 0u);
    link.sent();
    // Nothing changed: nothing sent.
    _ZEK_INIT_DATA work;
    zek_init_cpy_init_data(&work, rec);
    init_send_device_assign(&work);
    EXPECT_TRUE(link.sent_pips().empty());
    // Only the mixer crosspoint of slot 40: one entry and the requests.
    zek_init_set_index_mixer_xpt(&work, 0x0123, 40);
    init_send_device_assign(&work);
    pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 3u);
    EXPECT_EQ(pips[0].data.size(), 2u + 1 + 8);
    EXPECT_EQ(pips[0].data[2], 1);
    EXPECT_EQ(pips[0].data[3], 40);
    EXPECT_EQ(pips[0].data[9] << 8 | pips[0].data[10], 0x0123);
    // Two keys of layer 1 changed: four blocks, layer 1 with two entries.
    zek_init_cpy_init_data(&work, rec);
    zek_init_set_key_data(&work, uint8_t(g_zek_kbd_id), 1, 5, 0x1018);
    zek_init_set_key_data(&work, uint8_t(g_zek_kbd_id), 1, 6, 0x1019);
    init_send_cmp_keyboard_assign(&work, rec);
    pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 4u);
    EXPECT_EQ(pips[0].data.size(), 5u);
    EXPECT_EQ(pips[1].data, (Bytes{pips[1].data[0], pips[1].data[1], uint8_t(g_zek_kbd_id), 1, 2, 5, 0x10, 0x18, 6, 0x10, 0x19}));
    // Initial speeds: 36 entries, 0x7FFFFFFF without a valid DMC speed.
    writeInitialSpeed();
    pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 1u);
    ASSERT_EQ(pips[0].data.size(), 2u + 36 * 5);
    EXPECT_EQ(pips[0].data[2], 1);
    EXPECT_EQ(pips[0].data[2 + 35 * 5], 76);
}

} // namespace
