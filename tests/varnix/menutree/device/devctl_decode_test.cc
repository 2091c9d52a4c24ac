// The device-control decoders: the panel's answer is put into the panel
// mirror as the panel would report it, then the subscribed read request
// is decoded as the tally pass decodes it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/varnix/support/devctl_kit.h"

using namespace devctl_kit;
using nb_kit::bytes;
using nb_kit::decode_with;
using nb_kit::encode_with;
using nb_kit::Encoded;
using nb_kit::panel_write;
using nb_kit::row;
using nb_kit::subscribe;
using nb_kit::Subscription;
using nb_kit::TestLog;

namespace {

class DevCtlDecode : public DevFixture {
protected:
    // A subscription to the read request `query` by a subscriber with N1.
    void watch(const Bytes &query, DecFunc dec, uint16_t n1 = 0)
    {
        row_ = row(get_be16(query.data() + PNL_POS_CMD), 0, nullptr, dec);
        ClientCmdData_t c = dev_record(&row_, CMDID_ADD, "", get_be16(query.data() + PNL_POS_AID), n1);
        subscribe(sub_, {query}, c);
    }
    std::string decode(DecFunc dec) { return decode_with(dec, sub_); }
    // The item has been reported to its subscribers.
    void sent() { panel_bridgefunc_bufaccess(SUB_SENDCOUNT, sub_.block.cmd_array + 2); }

    CmdString_t row_{};
    Subscription sub_{};
};

struct Reported {
    const char *what;
    Bytes data; // the panel's report behind the command id
    const char *text;
};

TEST_F(DevCtlDecode, PbusActions)
{
    const std::vector<Reported> work = {
        {"store 5", {0, 5, 1, 5}, "Store,5"},
        {"recall 200", {0, 5, 2, 200}, "Recall,200"},
        {"trigger", {0, 5, 3, 0}, "Trigger,0"},
        {"off with a number", {0, 5, 0, 9}, "OFF,0"},
        {"unknown action", {0, 5, 4, 1}, ""},
    };
    watch(panel_msg(14, 0x0000, {0, 5}), pnl_dec_dev_pbusworkbufstatus);
    for (const Reported &r : work) {
        ASSERT_GE(panel_write(panel_msg(14, 0x0000, r.data)), 0) << r.what;
        EXPECT_EQ(decode(pnl_dec_dev_pbusworkbufstatus), r.text) << r.what;
    }
    // Reported: nothing new until the panel reports again, unless TallyMode.
    ASSERT_GE(panel_write(panel_msg(14, 0x0000, {0, 5, 1, 7})), 0);
    sent();
    EXPECT_EQ(decode(pnl_dec_dev_pbusworkbufstatus), "");
    TallyMode = 1;
    EXPECT_EQ(decode(pnl_dec_dev_pbusworkbufstatus), "Store,7");
    TallyMode = 0;

    // The rewind action: N1, N1 (16-bit), device.
    watch(panel_msg(14, 0x1000, {0, 0, 0, 9}), pnl_dec_dev_pbusrewindaction);
    ASSERT_GE(panel_write(panel_msg(14, 0x1000, {0, 0, 0, 9, 2, 3})), 0);
    EXPECT_EQ(decode(pnl_dec_dev_pbusrewindaction), "Recall,3");
    ASSERT_GE(panel_write(panel_msg(14, 0x1000, {0, 0, 0, 9, 0, 3})), 0);
    EXPECT_EQ(decode(pnl_dec_dev_pbusrewindaction), "OFF,0");
}

// An item the mirror does not hold (it has no room for device 25) adds
// nothing to the answer: the decoder reports nothing, even in TallyMode,
// and does not take the request's own bytes for a value.
TEST_F(DevCtlDecode, NothingBeyondTheMirrorsReply)
{
    TestLog log;
    ASSERT_LT(panel_write(panel_msg(14, 0x0000, {0, 25, 1, 5})), 1);
    TallyMode = 1;
    struct Unheld {
        Bytes query;
        DecFunc dec;
        uint16_t n1;
    } cases[] = {
        {panel_msg(14, 0x0000, {0, 25}), pnl_dec_dev_pbusworkbufstatus, 0},
        {panel_msg(14, 0x1000, {0, 0, 0, 0}), pnl_dec_dev_pbusrewindaction, 0},
        {panel_msg(14, 0x1100, {0, 0, 9}), pnl_dec_dev_gpirewindaction, 0},
        {panel_msg(14, 0x1200, {12, 0, 0}), pnl_dec_data4, 12},
        {panel_msg(14, 0x1203, {0, 0, 100}), pnl_dec_data4, 0},
        {panel_msg(14, 0x2307, {12}), pnl_dec_dev_currentfilename, 12},
        {panel_msg(14, 0x0205, {12}), pnl_dec_dev_ddrvtr_filename, 12},
        {panel_msg(14, 0x1205, {12, 0, 0}), pnl_dec_tlrwact_filename, 12},
        {panel_msg(14, 0x2303, {12}), pnl_dec_dev_filenoticeinfo, 12},
        // A request shorter than the item's index bytes.
        {panel_msg(14, 0x1205, {1}), pnl_dec_tlrwact_filename, 1},
        {panel_msg(14, 0x0000, {0}), pnl_dec_dev_pbusworkbufstatus, 0},
        // Items the mirror does not know at all.
        {panel_msg(14, 0x7777, {1}), pnl_dec_data4, 1},
        {panel_msg(99, 0x0001, {1}), pnl_dec_dev_filenoticeinfo, 1},
    };
    for (const Unheld &u : cases) {
        watch(u.query, u.dec, u.n1);
        int result = 9;
        EXPECT_EQ(decode_with(u.dec, sub_, &result), "") << nb_kit::hex(u.query);
        EXPECT_EQ(result, 0);
    }
    EXPECT_TRUE(log.has("pnl_dec_dev_currentfilename: reply of [0] bytes, [24] needed.")) << log.text();
    EXPECT_TRUE(log.has("pnl_dec_data4: the panel mirror holds no such item.")) << log.text();
}

TEST_F(DevCtlDecode, GpiSources)
{
    watch(panel_msg(14, 0x0100, {3}), pnl_dec_dev_gpioutputassign, 3);
    const std::vector<Reported> out = {
        {"off keeps no number", {3, 0, 9}, "OFF,0"},
        {"scu", {3, 1, 12}, "SCU,12"},
        {"dcu", {3, 2, 255}, "DCU,255"},
        {"unknown source", {3, 3, 1}, ""},
    };
    for (const Reported &r : out) {
        ASSERT_GE(panel_write(panel_msg(14, 0x0100, r.data)), 0) << r.what;
        EXPECT_EQ(decode(pnl_dec_dev_gpioutputassign), r.text) << r.what;
    }
    // Rewind action: N2 (16-bit), GPI.
    watch(panel_msg(14, 0x1100, {0, 0, 4}), pnl_dec_dev_gpirewindaction, 4);
    ASSERT_GE(panel_write(panel_msg(14, 0x1100, {0, 0, 4, 1, 12})), 0);
    EXPECT_EQ(decode(pnl_dec_dev_gpirewindaction), "SCU,12");
    ASSERT_GE(panel_write(panel_msg(14, 0x1100, {0, 0, 4, 0, 12})), 0);
    EXPECT_EQ(decode(pnl_dec_dev_gpirewindaction), "OFF,0");
}

// Each of the eight GPI outputs is an item of its own: output 8 keeps its
// value beside the P-bus rewind action of device 1, which follows the
// outputs in the mirror; 0 and 9 name no output and are refused.
TEST_F(DevCtlDecode, GpiOutputsOneToEightEachHoldTheirOwnValue)
{
    for (uint8_t n = 1; n <= 8; n++)
        ASSERT_GE(panel_write(panel_msg(14, 0x0100, {n, 1, static_cast<uint8_t>(10 + n)})), 1) << int(n);
    ASSERT_GE(panel_write(panel_msg(14, 0x1000, {0, 0, 0, 1, 2, 77})), 1);
    for (uint8_t n = 1; n <= 8; n++) {
        watch(panel_msg(14, 0x0100, {n}), pnl_dec_dev_gpioutputassign, n);
        EXPECT_EQ(decode(pnl_dec_dev_gpioutputassign), "SCU," + std::to_string(10 + n)) << int(n);
    }
    watch(panel_msg(14, 0x1000, {0, 0, 0, 1}), pnl_dec_dev_pbusrewindaction);
    EXPECT_EQ(decode(pnl_dec_dev_pbusrewindaction), "Recall,77");
    TestLog log;
    for (uint8_t n : {0, 9, 255})
        EXPECT_LT(panel_write(panel_msg(14, 0x0100, {n, 2, 3})), 1) << int(n);
    EXPECT_TRUE(log.has("panel_dec_gpioutputassign: illegal GPI output = [9] > 8 or 0.")) << log.text();
    watch(panel_msg(14, 0x1000, {0, 0, 0, 1}), pnl_dec_dev_pbusrewindaction);
    EXPECT_EQ(decode(pnl_dec_dev_pbusrewindaction), "Recall,77");
}

// The three work-buffer Tally Back leaves and the disk-recorder one read
// one item.
TEST_F(DevCtlDecode, TallyBack)
{
    const Bytes query = panel_msg(14, 0x0F00, {});
    watch(query, pnl_dec_dev_workbuftallyconfig);
    ASSERT_GE(panel_write(panel_msg(14, 0x0F00, {1, 0, 3, 0, 0})), 0);
    EXPECT_EQ(decode(pnl_dec_dev_workbuftallyconfig), "true");
    EXPECT_EQ(decode(pnl_dec_dev_newworkbuftallyconfig), "0x01,0x00,0x03,0x00,0x00");
    ASSERT_GE(panel_write(panel_msg(14, 0x0F00, {0, 0, 1, 0x0F, 0xFF})), 0);
    EXPECT_EQ(decode(pnl_dec_dev_workbuftallyconfig), "false");
    EXPECT_EQ(decode(pnl_dec_dev_newworkbuftallyconfig), "0x00,0x00,0x01,0x0F,0xFF");

    // VTR: "true" goes out as the mask twice and reads back as 0x0FFF.
    CmdString_t r = row(0x2200, 0, pnl_enc_dev_vtrtallyconfig, pnl_dec_dev_vtrtallyconfig);
    ClientCmdData_t c = dev_record(&r, CMDID_PUT, "true", 14);
    Encoded e = encode_with(pnl_enc_dev_vtrtallyconfig, c);
    ASSERT_EQ(e.messages, std::vector<std::string>{"00 04 00 08 00 0E A2 00 0F FF 0F FF"});
    ASSERT_GE(panel_write(bytes(e.messages[0])), 0); // the panel's echo of the write
    watch(panel_msg(14, 0x2200, {}), pnl_dec_dev_vtrtallyconfig);
    EXPECT_EQ(decode(pnl_dec_dev_vtrtallyconfig), "0x0FFF");
    // Two different masks: the first one on the wire is told.
    ASSERT_GE(panel_write(panel_msg(14, 0x2200, {0x01, 0x23, 0x0A, 0xBC})), 0);
    EXPECT_EQ(decode(pnl_dec_dev_vtrtallyconfig), "0x0123");
    ASSERT_GE(panel_write(panel_msg(14, 0x2200, {0, 0, 0, 0})), 0);
    EXPECT_EQ(decode(pnl_dec_dev_vtrtallyconfig), "0x0000");
}

TEST_F(DevCtlDecode, MacroTimeline)
{
    const std::vector<Reported> reports = {
        {"action 2 number 5", {2, 0, 5}, "2,5"},
        {"action 2 number 0", {2, 0, 0}, ""},
        {"action 1 number 251", {1, 0, 251}, ""},
        {"action 1 number 250", {1, 0, 250}, "1,250"},
        {"action 3 number 999", {3, 0x03, 0xE7}, "3,999"},
        {"action 0 number 0", {0, 0, 0}, "0,0"},
        {"action 5", {5, 0, 1}, ""},
    };
    for (uint16_t cmd : {uint16_t{0x0301}, uint16_t{0x1301}}) {
        watch(panel_msg(14, cmd, {}), pnl_dec_dev_macrotimeline);
        for (const Reported &r : reports) {
            ASSERT_GE(panel_write(panel_msg(14, cmd, r.data)), 0) << r.what;
            EXPECT_EQ(decode(pnl_dec_dev_macrotimeline), r.text) << cmd << " " << r.what;
        }
    }
}

TEST_F(DevCtlDecode, FourAndEightByteValues)
{
    struct Four {
        uint16_t aid, cmd;
        Bytes index;
        Bytes value;
        const char *text;
    } fours[] = {
        {14, 0x1200, {3, 0, 0}, {0x01, 0x02, 0x03, 0x04}, "0x01020304"},
        {14, 0x1201, {11, 0, 7}, {0x00, 0x00, 0x00, 0x1F}, "0x0000001F"},
        {14, 0x1202, {0, 0, 99}, {0xFF, 0xEE, 0xDD, 0xCC}, "0xFFEEDDCC"},
        {14, 0x1203, {5, 0, 0}, {0x80, 0x00, 0x00, 0x01}, "0x80000001"},
        {14, 0x2201, {2}, {0x10, 0x20, 0x30, 0x40}, "0x10203040"},
        {14, 0x0200, {4}, {0x01, 0x00, 0x00, 0x00}, "0x01000000"},
    };
    for (const Four &f : fours) {
        Bytes report = f.index;
        for (uint8_t b : f.value)
            report.push_back(b);
        ASSERT_GE(panel_write(panel_msg(f.aid, f.cmd, report)), 0) << f.cmd;
        watch(panel_msg(f.aid, f.cmd, f.index), pnl_dec_data4, f.index[0]);
        EXPECT_EQ(decode(pnl_dec_data4), f.text) << f.cmd;
    }
    // The 8-byte value of a Setup item.
    ASSERT_GE(panel_write(panel_msg(10, 0x1037, {2, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF})), 0);
    watch(panel_msg(10, 0x1037, {2}), pnl_dec_data8, 2);
    EXPECT_EQ(decode(pnl_dec_data8), "0123456789ABCDEF");
    sent();
    EXPECT_EQ(decode(pnl_dec_data8), "");
}

TEST_F(DevCtlDecode, FileNames)
{
    struct NameCase {
        uint16_t cmd;
        Bytes index;
        std::string name;
        const char *text;
    } cases[] = {
        {0x2307, {2}, "CLIP01", "CLIP01"},
        {0x2307, {2}, "", " "},
        {0x2307, {2}, std::string(24, 'W'), "WWWWWWWWWWWWWWWWWWWWWWWW"},
        {0x0205, {7}, "TL NAME", "TL NAME"},
        {0x0205, {7}, "", " "},
        {0x1205, {3, 0, 5}, "REWIND", "REWIND"},
        {0x1205, {3, 0, 5}, std::string(24, 'R'), "RRRRRRRRRRRRRRRRRRRRRRRR"},
    };
    for (const NameCase &k : cases) {
        ASSERT_GE(panel_write(panel_msg(14, k.cmd, with_name(k.index, k.name, 24))), 0);
        DecFunc dec = k.cmd == 0x2307 ? pnl_dec_dev_currentfilename
                      : k.cmd == 0x0205 ? pnl_dec_dev_ddrvtr_filename
                                        : pnl_dec_tlrwact_filename;
        watch(panel_msg(14, k.cmd, k.index), dec, k.index[0]);
        EXPECT_EQ(decode(dec), k.text) << k.cmd << " " << k.name;
    }
}

// Row 3 of the DDR/VTR file-name leaves (N1 2) reports only channel 2.
TEST_F(DevCtlDecode, FileNameOfOneChannelOnly)
{
    ASSERT_GE(panel_write(panel_msg(14, 0x2307, with_name({2}, "ROW3", 24))), 0);
    watch(panel_msg(14, 0x2307, {2}), pnl_dec_dev_currentfilename, 2);
    EXPECT_EQ(decode(pnl_dec_dev_currentfilename), "ROW3");
    watch(panel_msg(14, 0x2307, {2}), pnl_dec_dev_currentfilename, 3);
    EXPECT_EQ(decode(pnl_dec_dev_currentfilename), "");
    // A subscriber record that is missing reports nothing either.
    char value[64] = "x";
    EXPECT_EQ(pnl_dec_dev_currentfilename(&sub_.block, nullptr, value, sizeof value), 0);
    EXPECT_STREQ(value, "");
}

TEST_F(DevCtlDecode, FileNoticeInformation)
{
    Bytes data = {4, 0x00, 0x07, 0x01, 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC};
    ASSERT_GE(panel_write(panel_msg(14, 0x2303, with_name(data, "FILE", 24))), 0);
    watch(panel_msg(14, 0x2303, {4}), pnl_dec_dev_filenoticeinfo, 4);
    EXPECT_EQ(decode(pnl_dec_dev_filenoticeinfo), "7,256,0x11223344,0x55667788,0x99AABBCC,FILE");
    // A name that fills its field has no end byte: it is cut at the field.
    data[1] = 0xFF;
    data[2] = 0xFF;
    ASSERT_GE(panel_write(panel_msg(14, 0x2303, with_name(data, std::string(30, 'Q'), 24))), 0);
    EXPECT_EQ(decode(pnl_dec_dev_filenoticeinfo),
              "65535,256,0x11223344,0x55667788,0x99AABBCC,QQQQQQQQQQQQQQQQQQQQQQQQ");
    // Another channel's subscriber hears nothing.
    watch(panel_msg(14, 0x2303, {4}), pnl_dec_dev_filenoticeinfo, 5);
    EXPECT_EQ(decode(pnl_dec_dev_filenoticeinfo), "");
    // The notice read is the byte encoder with N1.
    CmdString_t r = row(0x2303, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_dev_filenoticeinfo);
    ClientCmdData_t c = dev_record(&r, CMDID_ADD, "", 14, 4);
    EXPECT_EQ(encode_with(pnl_enc_byte_std_with_numarg1, c).messages,
              std::vector<std::string>{"00 04 00 05 00 0E 23 03 04"});
}

TEST_F(DevCtlDecode, KeyFrameDuration)
{
    struct Kf {
        uint8_t second; // video format: 2 gives 25 frames per second, 3 gives 30
        Bytes bcd;
        const char *text;
    } cases[] = {
        {3, {0x00, 0x00, 0x03, 0x00}, "90"},
        {3, {0x01, 0x00, 0x00, 0x00}, "108000"},
        {3, {0x12, 0x34, 0x56, 0x07}, "1358887"},
        // Hours, minutes and seconds keep 7 bits, frames 6 bits.
        {3, {0x81, 0x80, 0x83, 0x40}, "108090"},
        // Frames above the rate count as the last frame.
        {3, {0x00, 0x00, 0x00, 0x35}, "29"},
        {2, {0x00, 0x00, 0x03, 0x15}, "90"},
        {2, {0x00, 0x00, 0x00, 0x29}, "24"},
    };
    for (const Kf &k : cases) {
        ASSERT_GE(set_video_format(k.second), 0);
        Bytes data = {6};
        for (uint8_t b : k.bcd)
            data.push_back(b);
        ASSERT_GE(panel_write(panel_msg(10, 0x1021, data)), 0);
        watch(panel_msg(10, 0x1021, {6}), pnl_dec_kfduration, 6);
        EXPECT_EQ(decode(pnl_dec_kfduration), k.text) << k.text;
    }
    watch(panel_msg(10, 0x1021, {6}), pnl_dec_kfduration, 7);
    EXPECT_EQ(decode(pnl_dec_kfduration), "");
}

// A frame count goes out and reads back the same at every rate.
TEST_F(DevCtlDecode, KeyFrameDurationRoundTrip)
{
    for (uint8_t second : {uint8_t{2}, uint8_t{3}, uint8_t{6}}) {
        ASSERT_GE(set_video_format(second), 0);
        int rate = pnl_read_framerate();
        // Up to 79 hours: the hours byte is read back with 7 bits.
        for (const char *frames : {"0", "1", "90", "1439", "107999", "1358887", "5000000"}) {
            CmdString_t r = row(0x1021, 0, pnl_enc_kfduration, pnl_dec_kfduration);
            ClientCmdData_t c = dev_record(&r, CMDID_PUT, frames, 10, 13);
            Encoded e = encode_with(pnl_enc_kfduration, c);
            ASSERT_EQ(e.messages.size(), 1u) << frames;
            ASSERT_GE(panel_write(bytes(e.messages[0])), 0);
            watch(panel_msg(10, 0x1021, {13}), pnl_dec_kfduration, 13);
            EXPECT_EQ(decode(pnl_dec_kfduration), frames) << frames << " at " << rate;
        }
    }
    // The "MACRO" duration (14) has its place too: it goes out and is read
    // back.
    TallyMode = 1;
    CmdString_t r = row(0x1021, 0, pnl_enc_kfduration, pnl_dec_kfduration);
    ClientCmdData_t c = dev_record(&r, CMDID_PUT, "90", 10, 14);
    Encoded e = encode_with(pnl_enc_kfduration, c);
    ASSERT_EQ(e.messages, std::vector<std::string>{"00 04 00 09 00 0A 90 21 0E 00 00 03 18"});
    panel_write(bytes(e.messages[0]));
    watch(panel_msg(10, 0x1021, {14}), pnl_dec_kfduration, 14);
    EXPECT_EQ(decode(pnl_dec_kfduration), "90");
}

TEST_F(DevCtlDecode, ThreeDTransitionModeStatus)
{
    ASSERT_GE(panel_write(panel_msg(11, 0x0008, {0, 0x0A, 0x0B, 0xFF})), 0);
    watch(panel_msg(11, 0x0008, {0}), pnl_dec_3dtran_mode_status);
    EXPECT_EQ(decode(pnl_dec_3dtran_mode_status), "0x0a,0x0b,0xff");
    sent();
    EXPECT_EQ(decode(pnl_dec_3dtran_mode_status), "");
    // What the encoder sends, the panel echoes and the decoder tells.
    CmdString_t r = row(0x0008, 0, pnl_enc_3dtran_mode_status, pnl_dec_3dtran_mode_status);
    ClientCmdData_t c = dev_record(&r, CMDID_PUT, "0x1,2,C0", 11);
    Encoded e = encode_with(pnl_enc_3dtran_mode_status, c);
    ASSERT_EQ(e.messages.size(), 1u);
    ASSERT_GE(panel_write(bytes(e.messages[0])), 0);
    EXPECT_EQ(decode(pnl_dec_3dtran_mode_status), "0x01,0x02,0xc0");
}

// The rewind action and the module button read back through the byte
// decoder with the tables the byte converter picks by aid and command.
TEST_F(DevCtlDecode, ByteDecoderTables)
{
    const char *actions[] = {"No Assign", "Cueup", "Start", "Stop"};
    for (uint8_t code = 0; code < 4; code++) {
        ASSERT_GE(panel_write(panel_msg(14, 0x1204, {1, 0, 0, code})), 0);
        watch(panel_msg(14, 0x1204, {1, 0, 0}), pnl_dec_byte_std, 1);
        EXPECT_EQ(decode(pnl_dec_byte_std), actions[code]);
    }
    const PnlValRow *t = pnl_value_table("val_devctrlmodule");
    ASSERT_NE(t, nullptr);
    for (int i = 0; t[i].text != nullptr; i++) {
        CmdString_t r = row(0x105A, 0, pnl_enc_devctrlbtnassign, pnl_dec_byte_std);
        ClientCmdData_t c = dev_record(&r, CMDID_PUT, t[i].text, 10, 1, 3);
        Encoded e = encode_with(pnl_enc_devctrlbtnassign, c);
        ASSERT_EQ(e.messages.size(), 1u) << t[i].text;
        ASSERT_GE(panel_write(bytes(e.messages[0])), 0);
        watch(panel_msg(10, 0x105A, {1, 3}), pnl_dec_byte_std, 1);
        EXPECT_EQ(decode(pnl_dec_byte_std), t[i].text);
    }
}

TEST_F(DevCtlDecode, BrokenStoredRequestFails)
{
    TestLog log;
    const DecFunc all[] = {
        pnl_dec_dev_gpioutputassign, pnl_dec_dev_gpirewindaction, pnl_dec_dev_workbuftallyconfig,
        pnl_dec_dev_newworkbuftallyconfig, pnl_dec_dev_macrotimeline, pnl_dec_dev_pbusworkbufstatus,
        pnl_dec_dev_pbusrewindaction, pnl_dec_dev_vtrtallyconfig, pnl_dec_dev_currentfilename,
        pnl_dec_dev_ddrvtr_filename, pnl_dec_tlrwact_filename, pnl_dec_dev_filenoticeinfo,
        pnl_dec_kfduration, pnl_dec_3dtran_mode_status, pnl_dec_data4, pnl_dec_data8,
    };
    for (DecFunc dec : all) {
        watch(panel_msg(14, 0x0000, {0, 5}), dec);
        sub_.block.cmd_array[1] = 200; // the frame length no longer matches
        int result = 0;
        EXPECT_EQ(decode_with(dec, sub_, &result), "");
        EXPECT_EQ(result, -1);
        sub_.block.length = 1;
        EXPECT_EQ(decode_with(dec, sub_, &result), "");
        EXPECT_EQ(result, -1);
        char value[8];
        EXPECT_EQ(dec(nullptr, &sub_.entry, value, sizeof value), -1);
        EXPECT_EQ(dec(&sub_.block, &sub_.entry, nullptr, 8), -1);
        EXPECT_EQ(dec(&sub_.block, &sub_.entry, value, 0), -1);
    }
    EXPECT_TRUE(log.has("pnl_dec_dev_pbusworkbufstatus: pnl_dec_pack_pnlcommand returns -1, EXIT")) << log.text();
    EXPECT_TRUE(log.has("pnl_dec_kfduration: pnl_dec_pack_pnlcommand returns -1, EXIT")) << log.text();
}

// A short value buffer gets a cut, terminated text.
TEST_F(DevCtlDecode, TextIsCutToTheValueBuffer)
{
    Bytes data = {4, 0x00, 0x07, 0x01, 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC};
    ASSERT_GE(panel_write(panel_msg(14, 0x2303, with_name(data, std::string(24, 'L'), 24))), 0);
    watch(panel_msg(14, 0x2303, {4}), pnl_dec_dev_filenoticeinfo, 4);
    char value[9];
    memset(value, 'x', sizeof value);
    EXPECT_EQ(pnl_dec_dev_filenoticeinfo(&sub_.block, &sub_.entry, value, 8), 0);
    EXPECT_STREQ(value, "7,256,0");
    EXPECT_EQ(value[8], 'x');
}

} // namespace
