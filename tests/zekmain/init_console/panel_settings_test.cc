// Switcher-side settings, system data and the initial data to the panel.
#include <cstring>

#include "tests/zekmain/support/settings_kit.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

using namespace settings_kit;

// Tests feed raw panel or switcher messages to the receivers and read the result back from the
// g_zek_ globals and their getters. Those globals outlive a single call, so a test that changes a
// mode such as g_zek_model sets it back itself.
class PanelSettings : public SettingsFixture {
protected:
    // The receivers take a PIP count two above the number of data bytes, so a 4-byte message goes
    // in as 6. The data begin with the two-byte sub-code, high byte first.
    void dcu(const Bytes &d) { recieve_pip_dcusetup(int(d.size()) + 2, d.data()); }
};

TEST_F(PanelSettings, TallyNumbersToSlotAndPort)
{
    // A slot holds 54 ports and numbering starts at slot 2, so 54 is the last port of slot 2, 55
    // the first of slot 3 and 108 its last. The row for 1 must stay last: it leaves number 1 in
    // record 7 for the clearing step after the loop.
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
    // Byte 2 is the record, byte 6 the action and byte 8 the editor GPI number. The number counts
    // from 1 and the getter from 0, so number 5 is read with 4. The getter hands out the table
    // record itself, hence the pointer comparison.
    dcu({0xA5, 0x00, 9, 1, 0, 0, 30, 0, 5, 0, 10, 0, 2, 0, 1});
    ASSERT_NE(zekKtrGetEditorGPIOUTSetting(4), nullptr);
    EXPECT_EQ(zekKtrGetEditorGPIOUTSetting(4), &g_zek_ktr_gpiout_setting[9]);
    // The same record and number with action 31 instead of 30: the record no longer counts as an
    // editor output and the lookup comes back empty.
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
    // The same code goes to two receivers, which shows that a report by one does not silence the
    // other.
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
        // Searching again from one character past the first hit proves that the line was printed
        // exactly once in the three rounds.
        size_t first = err.find(line);
        EXPECT_NE(first, std::string::npos) << err;
        EXPECT_EQ(err.find(line, first + 1), std::string::npos) << err;
    }
}

TEST_F(PanelSettings, PortNamesAndTypes)
{
    dcu({0xB0, 0x01, 3, 'V', 'T', 'R', '1'}); // PIP count 9
    EXPECT_STREQ(zekKtrGetSerialPortSetting(2)->name, "VTR1");
    // Sub-code 0xB010 addresses DCU 2, so port 2 lands on entry 30 + 2 - 1 = 31. The name message
    // before it was for DCU 1, where port 3 is entry 2.
    dcu({0xB0, 0x10, 2, 4});
    EXPECT_EQ(zekKtrGetSerialPortSetting(31)->type, SERIAL_PORT_VDCP);
    // Entry 31 is the top bit of the first received word, so the mask has to be shifted as
    // unsigned.
    EXPECT_NE(zekGetDcuDevTypRcvd()[0] & (1u << 31), 0u);
    dcu({0xB4, 0x11, 2, 1});
    EXPECT_EQ(zekKtrGetSerialPortSetting(31)->SetupVDCP.VDCPDdrType, 1);
    EXPECT_NE(g_zek_pnlstatus_bit & 0x4000, 0u);
}

// A number used by two editor GPI outputs goes to the lowest record.
TEST_F(PanelSettings, EditorGpiNumberUsedTwiceGoesToTheLowestRecord)
{
    auto gpiout = [this](uint8_t record, uint8_t action, uint8_t number) {
        dcu({0xA5, 0x00, record, 1, 0, 0, action, 0, number, 0, 10, 0, 2, 0, 1});
    };
    gpiout(9, 30, 5);
    EXPECT_EQ(zekKtrGetEditorGPIOUTSetting(4), &g_zek_ktr_gpiout_setting[9]);
    gpiout(3, 30, 5);
    EXPECT_EQ(zekKtrGetEditorGPIOUTSetting(4), &g_zek_ktr_gpiout_setting[3]);
    // Record 20 claims number 5 as well but does not displace the lower record 3. Its claim is
    // kept, and it surfaces at the end once records 3 and 9 have both left the number.
    gpiout(20, 30, 5);
    EXPECT_EQ(zekKtrGetEditorGPIOUTSetting(4), &g_zek_ktr_gpiout_setting[3]);
    // The lowest leaves the number: the next lowest takes it.
    gpiout(3, 31, 5);
    EXPECT_EQ(zekKtrGetEditorGPIOUTSetting(4), &g_zek_ktr_gpiout_setting[9]);
    // A record that changes its number frees the old one.
    gpiout(9, 30, 6);
    EXPECT_EQ(zekKtrGetEditorGPIOUTSetting(5), &g_zek_ktr_gpiout_setting[9]);
    EXPECT_EQ(zekKtrGetEditorGPIOUTSetting(4), &g_zek_ktr_gpiout_setting[20]);
}

// The two enable switches of the panel-operation answers and the editor
// enable of an SCU device.
TEST_F(PanelSettings, EnableAnswers)
{
    const struct {
        Bytes data;
        int (*value)();
        int expect;
        uint32_t bit;
    } rows[] = {
        {{0x80, 0x0E, 1}, zekKtrGetEditorEnable, 1, 0x200},
        {{0x80, 0x0F, 2}, zekKtrGetEditorPvwBusEnable, 2, 0x400},
        {{0x80, 0x0E, 0}, zekKtrGetEditorEnable, 0, 0x200},
    };
    for (const auto &r : rows) {
        // Starting from zero lets the equality check below prove that the answer set its own bit
        // and no other. The last row shows that the bit marks an answer received, not an enabled
        // state: value 0 sets 0x200 too.
        g_zek_pnlstatus_bit = 0;
        recieve_pip_pnloperation(int(r.data.size()) + 2, r.data.data());
        EXPECT_EQ(r.value(), r.expect) << int(r.data[1]);
        EXPECT_EQ(g_zek_pnlstatus_bit, r.bit) << int(r.data[1]);
    }
    // 0x9033 through the panel-setup receiver: device 5 may be controlled.
    const Bytes enable = {0x90, 0x33, 5, 1};
    recieve_pip_pnlsetup(int(enable.size()) + 2, enable.data());
    // Device numbers index the table directly, unlike the ports, which count from 1. Reading entry
    // 4 as well would expose a shift by one.
    EXPECT_EQ(zekKtrGetSerialPortSetting(5)->zek_enable, 1);
    EXPECT_EQ(zekKtrGetSerialPortSetting(4)->zek_enable, 0);
    const Bytes disable = {0x90, 0x33, 5, 0};
    recieve_pip_pnlsetup(int(disable.size()) + 2, disable.data());
    EXPECT_EQ(zekKtrGetSerialPortSetting(5)->zek_enable, 0);
    // Device 60 is past the table.
    const Bytes beyond = {0x90, 0x33, 60, 1};
    testing::internal::CaptureStderr();
    recieve_pip_pnlsetup(int(beyond.size()) + 2, beyond.data());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("device 60 out of range"), std::string::npos);
}

// DCU-setup answers that set one byte of a port, each on its entry
// DCU x 30 + port - 1, with the panel bit it brings.
TEST_F(PanelSettings, PortSettingAnswers)
{
    using Field = uint8_t (*)(const _ZekKtrSerialPortSetting &);
    // The rows pair DCU 1 sub-codes with DCU 2 ones, which have 0x10 set in the low byte. For
    // example 0xB012 with port 30 gives 30 + 30 - 1 = 59, the last entry. A bit of 0 means that
    // the answer must leave the panel status untouched.
    const struct {
        uint16_t sub;
        uint8_t port, value;
        int entry;
        Field field;
        uint32_t bit;
    } rows[] = {
        {0xB002, 4, 7, 3, [](const _ZekKtrSerialPortSetting &s) { return s.scu; }, 0},
        {0xB012, 30, 9, 59, [](const _ZekKtrSerialPortSetting &s) { return s.scu; }, 0},
        {0xB201, 2, 3, 1, [](const _ZekKtrSerialPortSetting &s) { return s.SetupVTR.VTRTcSource; }, 0x800},
        {0xB211, 1, 1, 30, [](const _ZekKtrSerialPortSetting &s) { return s.SetupVTR.VTRTcSource; }, 0x800},
        {0xB302, 6, 2, 5, [](const _ZekKtrSerialPortSetting &s) { return s.SetupDDR.DDRTcSource; }, 0x1000},
        {0xB402, 7, 1, 6, [](const _ZekKtrSerialPortSetting &s) { return s.SetupVDCP.VDCPTcSense; }, 0x2000},
        {0xB412, 8, 1, 37, [](const _ZekKtrSerialPortSetting &s) { return s.SetupVDCP.VDCPTcSense; }, 0x2000},
        {0xB403, 9, 1, 8, [](const _ZekKtrSerialPortSetting &s) { return s.SetupVDCP.VDCPNameMode; }, 0x8000},
        {0xB413, 10, 1, 39, [](const _ZekKtrSerialPortSetting &s) { return s.SetupVDCP.VDCPNameMode; }, 0x8000},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.sub);
        // The reset is needed for each row because the loop below expects 0 in the field of the
        // other entries. Without it the 7 that 0xB002 stored in entry 3 would still be there when
        // 0xB012 is checked.
        zekKtrInit();
        g_zek_pnlstatus_bit = 0;
        dcu({uint8_t(r.sub >> 8), uint8_t(r.sub), r.port, r.value});
        for (int e = 0; e < ZEK_KTR_SERIAL_MAX; ++e)
            EXPECT_EQ(r.field(*zekKtrGetSerialPortSetting(e)), e == r.entry ? r.value : 0) << e;
        EXPECT_EQ(g_zek_pnlstatus_bit, r.bit);
    }
    // Active status of the 30 ports of DCU 2 from bytes 2-31; DCU 1 keeps 255.
    zekKtrInit();
    // Two sub-code bytes and 30 status bytes, with the port number as its own status. Entry 30
    // therefore reads 1 and entry 59 reads 30, so a shifted copy cannot pass.
    Bytes act = {0xB0, 0x1F};
    for (uint8_t p = 1; p <= 30; ++p)
        act.push_back(p);
    dcu(act);
    for (int e = 0; e < ZEK_KTR_SERIAL_MAX; ++e)
        EXPECT_EQ(zekKtrGetSerialPortSetting(e)->active_status, e < 30 ? 255 : e - 29) << e;
    // Port 0 and port 31 are refused.
    testing::internal::CaptureStderr();
    // By the entry formula port 0 would give -1, and port 31 would give 30, which belongs to port
    // 1 of DCU 2.
    dcu({0xB0, 0x02, 0, 1});
    dcu({0xB0, 0x02, 31, 1});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("port 0 out of range"), std::string::npos) << err;
    EXPECT_NE(err.find("port 31 out of range"), std::string::npos) << err;
}

// The SSP primary table takes byte 3 plus the count of entries, from the
// first pair on, and ends at a pair past 128.
TEST_F(PanelSettings, SspPrimaryTable)
{
    // Builds one table message and returns what the handler wrote to stderr, so an empty string
    // means no complaint. An entry has six bytes: the two classes, then the V and K primaries,
    // high byte first. Entry 0 is 1, 2, 10, 20.
    auto table = [](uint8_t extra, uint16_t first, uint16_t count, int entries) {
        Bytes m = {0, 0x20, 0xB0, extra, uint8_t(first >> 8), uint8_t(first), uint8_t(count >> 8), uint8_t(count)};
        for (int i = 0; i < entries; ++i) {
            Bytes e = {uint8_t(i + 1), uint8_t(i + 2), 0, uint8_t(10 + i), 0, uint8_t(20 + i)};
            m.insert(m.end(), e.begin(), e.end());
        }
        // The length byte does not count itself and can be filled in only once the entries are
        // appended: three entries make 8 + 18 = 26 bytes and a length of 25.
        m[0] = uint8_t(m.size() - 1);
        testing::internal::CaptureStderr();
        pclSspSetupProcess(m[0], m.data());
        return testing::internal::GetCapturedStderr();
    };
    // Byte 3 = 1 and a count of 1: two of the three entries are taken.
    EXPECT_EQ(table(1, 10, 1, 3), "");
    EXPECT_EQ(zekKtrGetPairAssign(10)->v_primary, 10);
    EXPECT_EQ(zekKtrGetPairAssign(10)->k_primary, 20);
    EXPECT_EQ(zekKtrGetPairAssign(10)->v_class, 1);
    EXPECT_EQ(zekKtrGetPairAssign(10)->k_class, 2);
    EXPECT_EQ(zekKtrGetPairAssign(11)->v_primary, 11);
    // The third entry was in the message but beyond the count, so pair 12 still holds the
    // unassigned values 0xFFFF and 255.
    EXPECT_EQ(zekKtrGetPairAssign(12)->v_primary, 0xFFFF);
    EXPECT_EQ(zekKtrGetPairAssign(12)->v_class, 255);
    // From pair 127: 127 and 128 are stored, 129 ends the message.
    EXPECT_EQ(table(0, 127, 3, 3), "pclSspSetupProcess: xpid = 129\n");
    EXPECT_EQ(zekKtrGetPairAssign(127)->v_primary, 10);
    EXPECT_EQ(zekKtrGetPairAssign(128)->v_primary, 11);
    EXPECT_EQ(zekKtrGetPairAssign(128)->k_primary, 21);
}

// SSP primary names outside smaller-switcher mode.
TEST_F(PanelSettings, SspPrimaryNames)
{
    auto name = [](uint16_t primary, const std::string &text) {
        // The length covers the five bytes between itself and the text, plus the text. The len in
        // the handler's complaints is this number, so one character gives 6 and seventeen give 22.
        Bytes m = {uint8_t(text.size() + 5), 0x20, 0xB5, 0, uint8_t(primary >> 8), uint8_t(primary)};
        m.insert(m.end(), text.begin(), text.end());
        testing::internal::CaptureStderr();
        pclSspSetupProcess(m[0], m.data());
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(name(200, "AB\nC\n"), "");
    // The newline between the two lines of the name is stored as a bar, while the one at the end
    // stays.
    EXPECT_STREQ(g_zek_ktr_primary_name[200], "AB|C\n");
    EXPECT_EQ(name(263, "0123456789ABCDEF"), ""); // 16 characters: bc 21
    EXPECT_STREQ(g_zek_ktr_primary_name[263], "0123456789ABCDEF");
    EXPECT_EQ(name(264, "X"), "pclSspSetupProcess: primary = 264, len = 6\n");
    EXPECT_EQ(name(5, "0123456789ABCDEFG"), "pclSspSetupProcess: primary = 5, len = 22\n");
    // A refused name leaves the default in place; it is not stored cut short.
    EXPECT_STREQ(g_zek_ktr_primary_name[5], "[5]");
    g_zek_ktr_pair_assign[7].v_primary = 200;
    EXPECT_STREQ(zekKtrGetPairName(7), "AB|C\n");
}

TEST_F(PanelSettings, SwitcherSetupMessages)
{
    EXPECT_EQ(SspPrimToPnlPrimNo(0x7B01), 261);
    // A code with no panel primary comes back as 264, the first number that the name handler
    // refuses.
    EXPECT_EQ(SspPrimToPnlPrimNo(0x1234), 264);
    EXPECT_EQ(SspPrimToPnlPrimNo(0x0A27), 211);
    EXPECT_STREQ(zekKtrGetPairName(5), "N/A");
    // SSP3 primary table: pair 5 takes input 3 (0x0002).
    Bytes m = {0x00, 12, 0xA1, 0xB0, 0x00, 0x01, 0x00, 0x05, 1, 2, 0x00, 0x02, 0x7B, 0x02};
    pclSsp3SetupProcess(12, m.data());
    EXPECT_EQ(zekKtrGetPairAssign(5)->v_primary, 2);
    // The K primary goes through the same conversion as above: 0x7B02 follows 0x7B01 and gives
    // 262.
    EXPECT_EQ(zekKtrGetPairAssign(5)->k_primary, 262);
    Bytes n = {0x00, 9, 0xA1, 0xB5, 0, 0x00, 0x02, 'C', 'A', '\n', 'M'};
    pclSsp3SetupProcess(9, n.data());
    // The name was sent for primary 2. Pair 5 shows it because the table message before made 2 its
    // V primary.
    EXPECT_STREQ(zekKtrGetPairName(5), "CA|M");
    // Smaller switcher: SSP names of 180 and above are ignored silently.
    g_zek_model = 1;
    // The init has to run after the model is changed, since the default names depend on it: 193
    // now has a fixed name while 200 keeps its number.
    zekKtrInit();
    EXPECT_STREQ(g_zek_ktr_primary_name[193], "BLAC    ");
    EXPECT_STREQ(g_zek_ktr_primary_name[200], "[200]");
    Bytes s = {6, 0x20, 0xB5, 0, 0, 200, 'X'};
    testing::internal::CaptureStderr();
    pclSspSetupProcess(6, s.data());
    pclSsp3SetupProcess(9, n.data());
    std::string err = testing::internal::GetCapturedStderr();
    // Comparing the whole text proves two things: the SSP name for 200 was dropped without a word,
    // and the SSP3 message was turned away with this one line.
    EXPECT_EQ(err, "pclSsp3SetupProcess: I'm LQP but I recieved SSP3.\n");
    EXPECT_STREQ(g_zek_ktr_primary_name[200], "[200]");
    g_zek_model = 0;
}

TEST_F(PanelSettings, SystemData)
{
    sys_data_init();
    g_zek_frame_rate = 3;
    // The rate was set after sys_data_init, so the type of device 21 follows the current frame
    // rate without a new init.
    EXPECT_EQ(sys_data_get_dev_tc_type(21), 3);
    sys_data_set_dev_tc_type(45, 2);
    // Device 45 does not keep the value given to it: 2 is set and 1 is read, whereas device 1
    // below returns its 2.
    EXPECT_EQ(sys_data_get_dev_tc_type(45), 1);
    sys_data_set_dev_tc_type(1, 2);
    EXPECT_EQ(sys_data_get_dev_tc_type(1), 2);
    sys_data_set_dev_tc_type(0, 3);
    // A type set on device 0 is read back on device 73.
    EXPECT_EQ(sys_data_get_dev_tc_type(73), 3);
    sys_data_set_dev_df(73, 1); // 25 frames: unchanged
    EXPECT_EQ(sys_data_get_dev_tc_type(73), 3);
    // Entries are three bytes, a device and its type with the high byte first, so device 1 gets
    // 0x20E0. The seventh byte is left over and makes no entry.
    uint8_t msg[7] = {1, 0x20, 0xE0, 70, 0x11, 0x11, 9};
    sys_data_rcv_dev_type(7, msg);
    EXPECT_EQ(sys_data_get_dev_type(1), 0x20E0);
    EXPECT_EQ(sys_data_get_dev_type(60), 0xFFFF);
    // The filler shows whether the call wrote at all: source 100 leaves the buffer alone, while
    // 185 fills it with eight blanks.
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
    // Cleared first, so that the bits checked further down can come only from this send.
    std::memset(InitSendLgIdBitMap, 0, sizeof(InitSendLgIdBitMap));
    init_send_all_data(rec);
    auto pips = link.sent_pips();
    ASSERT_GE(pips.size(), 6u);
    EXPECT_EQ(pips[0].aid, 0x2007);
    ASSERT_EQ(pips[1].data.size(), 2u + 1 + 90 * 8);
    EXPECT_EQ(pips[1].data[2], 90);
    // Entry 40 starts after the sub-code and the count, at 3 + 40 * 8 = 323. Within it, byte 0 is
    // the slot, byte 1 the logical ID, bytes 4-5 the switcher crosspoint and bytes 6-7 the mixer
    // crosspoint.
    const uint8_t *e = pips[1].data.data() + 3 + 40 * 8;
    EXPECT_EQ(e[0], 40);
    EXPECT_EQ(e[1], uint8_t(zek_init_get_logical_id(rec, 40)));
    EXPECT_EQ(e[4] << 8 | e[5], zek_init_get_index_swtchr_xpt(rec, 40));
    for (int l = 0; l < 4; ++l) {
        const Bytes &k = pips[2 + size_t(l)].data;
        // After the sub-code come keyboard, layer and count, then three bytes for each of the 98
        // keys: the key number from 1 and its code.
        ASSERT_EQ(k.size(), 2u + 3 + 3 * 98);
        EXPECT_EQ(k[2], g_zek_kbd_id);
        EXPECT_EQ(k[3], l);
        EXPECT_EQ(k[4], 98);
        EXPECT_EQ(k[5], 1);
    }
    // The IDs span two words of the bitmap: 42 is bit 10 of word 1 and 69 is bit 5 of word 2. The
    // status request below uses the marks up and leaves the map empty.
    for (int id = 42; id <= 69; ++id)
        EXPECT_NE(InitSendLgIdBitMap[id / 32] & (1u << (id % 32)), 0u) << id;
    init_send_tc_status_request();
    EXPECT_EQ(InitSendLgIdBitMap[0] | InitSendLgIdBitMap[1] | InitSendLgIdBitMap[2], 0u);
    // Reading the link empties it. This drops the status requests so that the next check sees only
    // what follows.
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
    // The sub-code is copied from the sent message, so this compares just the block: keyboard,
    // layer 1, two entries, then key 5 with 0x1018 and key 6 with 0x1019. The unchanged layers
    // still go out, as blocks without entries, 5 bytes long.
    EXPECT_EQ(pips[1].data, (Bytes{pips[1].data[0], pips[1].data[1], uint8_t(g_zek_kbd_id), 1, 2, 5, 0x10, 0x18, 6, 0x10, 0x19}));
    // Initial speeds: 36 entries, 0x7FFFFFFF without a valid DMC speed.
    writeInitialSpeed();
    pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 1u);
    ASSERT_EQ(pips[0].data.size(), 2u + 36 * 5);
    EXPECT_EQ(pips[0].data[2], 1);
    // An entry is five bytes, an ID and a four-byte speed. The last of the 36 starts at 2 + 35 * 5
    // = 177 and carries ID 76, so the IDs do not run without gaps.
    EXPECT_EQ(pips[0].data[2 + 35 * 5], 76);
}

// One key's assignment goes out as a block of one entry: keyboard, layer,
// count 1, key number and the code; a keyboard ID of 2 or more sends nothing.
TEST_F(PanelSettings, OneKeyAssignmentIsABlockOfOneEntry)
{
    _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    zek_init_set_key_data(rec, 0, 2, 7, 0x11C3);
    zek_init_set_key_data(rec, 1, 3, 98, 0x0A5F);
    link.sent();
    struct {
        uint8_t kbd, layer, key;
        Bytes want; // after the sub-code
    } rows[] = {
        {0, 2, 7, {0, 2, 1, 7, 0x11, 0xC3}},
        {1, 3, 98, {1, 3, 1, 98, 0x0A, 0x5F}},
        {1, 0, 99, {1, 0, 1, 99, 0xFF, 0xFF}}, // no such key: no code
        {2, 0, 7, {}},
    };
    for (const auto &r : rows) {
        init_send_keyboard_assign(rec, r.kbd, r.layer, r.key);
        auto pips = link.sent_pips();
        // An empty expectation stands for nothing sent. The row has to end here because the checks
        // below read the first message.
        if (r.want.empty()) {
            EXPECT_TRUE(pips.empty()) << int(r.kbd);
            continue;
        }
        ASSERT_EQ(pips.size(), 1u);
        EXPECT_EQ(pips[0].aid, 0x2007);
        Bytes want{0x80, 0x02};
        want.insert(want.end(), r.want.begin(), r.want.end());
        EXPECT_EQ(pips[0].data, want) << int(r.key);
    }
    // Without a record the call sends nothing, even for a valid keyboard, layer and key.
    init_send_keyboard_assign(nullptr, 0, 0, 1);
    EXPECT_TRUE(link.sent_pips().empty());
}

} // namespace
