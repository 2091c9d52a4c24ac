// The device-control encoders: index bytes by row, the verbs each
// accepts, the value texts they take and the ones they refuse, and the
// bounds of their name fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/devctl_kit.h"

using namespace devctl_kit;
using nb_kit::encode_with;
using nb_kit::Encoded;
using nb_kit::row;
using nb_kit::TestLog;

namespace {

class DevCtlEncode : public DevFixture {};

struct EncCase {
    const char *what;
    EncFunc enc;
    uint16_t aid, cmd1, cmd2;
    int cmdid;
    uint16_t n1, n2;
    const char *value;
    int result;
    const char *sent; // the one message as hex, nullptr: nothing is sent
};

void run_cases(const std::vector<EncCase> &cases)
{
    for (const EncCase &k : cases) {
        CmdString_t r = row(k.cmd1, k.cmd2, k.enc);
        ClientCmdData_t c = dev_record(&r, k.cmdid, k.value, k.aid, k.n1, k.n2);
        Encoded e = encode_with(k.enc, c);
        EXPECT_EQ(e.result, k.result) << k.what;
        if (k.sent == nullptr) {
            EXPECT_TRUE(e.messages.empty()) << k.what << ": " << (e.messages.empty() ? "" : e.messages[0]);
        } else {
            EXPECT_EQ(e.messages, std::vector<std::string>{k.sent}) << k.what;
        }
    }
}

constexpr int PUT = CMDID_PUT, SET = CMDID_SET, GET = CMDID_GET, READ = CMDID_READ, ADD = CMDID_ADD,
              REMOVE = CMDID_REMOVE, ASSIGN = CMDID_ASSIGN, INITREAD = CMDID_INITREAD;

TEST_F(DevCtlEncode, PbusWorkBufferAction)
{
    auto *e = pnl_enc_dev_pbusworkbufstatus;
    run_cases({
        // Store with number 5 on device 24: data 0, 24, 1, 5 under the write bit.
        {"store 5 on 24", e, 14, 0x0000, 0, PUT, 0, 24, "Store,5", 0, "00 04 00 08 00 0E 80 00 00 18 01 05"},
        {"device 0", e, 14, 0x0000, 0, PUT, 0, 0, "Store,5", -1, nullptr},
        {"device 25", e, 14, 0x0000, 0, PUT, 0, 25, "Store,5", -1, nullptr},
        {"read of device 0", e, 14, 0x0000, 0, READ, 0, 0, "", -1, nullptr},
        {"device 1", e, 14, 0x0000, 0, SET, 0, 1, "Recall,2", 0, "00 04 00 08 00 0E 80 00 00 01 02 02"},
        {"off", e, 14, 0x0000, 0, PUT, 0, 3, "OFF,0", 0, "00 04 00 08 00 0E 80 00 00 03 00 00"},
        {"trigger", e, 14, 0x0000, 0, PUT, 0, 3, "Trigger,7", 0, "00 04 00 08 00 0E 80 00 00 03 03 07"},
        // The number keeps its low 8 bits.
        {"number 300", e, 14, 0x0000, 0, PUT, 0, 3, "Recall,300", 0, "00 04 00 08 00 0E 80 00 00 03 02 2C"},
        {"blank before number", e, 14, 0x0000, 0, PUT, 0, 3, "Store, 9", 0, "00 04 00 08 00 0E 80 00 00 03 01 09"},
        {"word in lower case", e, 14, 0x0000, 0, PUT, 0, 3, "store,5", -1, nullptr},
        {"unknown word", e, 14, 0x0000, 0, PUT, 0, 3, "Run,5", -1, nullptr},
        {"no comma", e, 14, 0x0000, 0, PUT, 0, 3, "Store", -1, nullptr},
        {"no number", e, 14, 0x0000, 0, PUT, 0, 3, "Store,", -1, nullptr},
        {"number with junk", e, 14, 0x0000, 0, PUT, 0, 3, "Store,5x", -1, nullptr},
        {"negative number", e, 14, 0x0000, 0, PUT, 0, 3, "Store,-5", -1, nullptr},
        {"empty", e, 14, 0x0000, 0, PUT, 0, 3, "", -1, nullptr},
        {"read", e, 14, 0x0000, 0, READ, 0, 24, "", 0, "00 04 00 06 00 0E 00 00 00 18"},
        {"add", e, 14, 0x0000, 0, ADD, 2, 7, "", 0, "00 04 00 06 00 0E 00 00 02 07"},
        {"initread", e, 14, 0x0000, 0, INITREAD, 0, 7, "", 0, "00 04 00 06 00 0E 00 00 00 07"},
        {"assign", e, 14, 0x0000, 0, ASSIGN, 0, 7, "Store,5", 0, "00 04 00 06 00 0E 80 00 00 07"},
        {"login", e, 14, 0x0000, 0, CMDID_LOGIN, 0, 7, "", -1, nullptr},
        {"unknown verb", e, 14, 0x0000, 0, CMDID_UNKNOWN, 0, 7, "", -1, nullptr},
        {"first reference", e, 14, 0x0000, 0, CMDID_FIRSTREF, 0, 7, "", -1, nullptr},
        {"last reference", e, 14, 0x0000, 0, CMDID_LASTREF, 0, 7, "", -1, nullptr},
        {"raw", e, 14, 0x0000, 0, CMDID_RAW, 0, 7, "", -1, nullptr},
        {"default", e, 14, 0x0000, 0, CMDID_DEFAULT, 0, 7, "", -1, nullptr},
    });
}

TEST_F(DevCtlEncode, PbusRewindAction)
{
    auto *e = pnl_enc_dev_pbusrewindaction;
    run_cases({
        // Set@0@0@24: index bytes 0, 0, 0, 24.
        {"read of 24", e, 14, 0x1000, 0, READ, 0, 24, "", 0, "00 04 00 08 00 0E 10 00 00 00 00 18"},
        {"recall 3", e, 14, 0x1000, 0, PUT, 0, 24, "Recall,3", 0, "00 04 00 0A 00 0E 90 00 00 00 00 18 02 03"},
        {"N1 twice", e, 14, 0x1000, 0, GET, 1, 2, "", 0, "00 04 00 08 00 0E 10 00 01 00 01 02"},
        {"device 0", e, 14, 0x1000, 0, PUT, 0, 0, "Recall,3", -1, nullptr},
        {"device 25", e, 14, 0x1000, 0, GET, 0, 25, "", -1, nullptr},
        {"bad word", e, 14, 0x1000, 0, PUT, 0, 1, "OFF ,0", -1, nullptr},
        {"default verb", e, 14, 0x1000, 0, CMDID_DEFAULT, 0, 1, "", -1, nullptr},
    });
}

TEST_F(DevCtlEncode, GpiOutputAndRewindAction)
{
    auto *o = pnl_enc_dev_gpioutputassign;
    auto *w = pnl_enc_dev_gpirewindaction;
    run_cases({
        {"scu 3", o, 14, 0x0100, 0, PUT, 1, 0, "SCU,3", 0, "00 04 00 07 00 0E 81 00 01 01 03"},
        {"dcu", o, 14, 0x0100, 0, SET, 8, 0, "DCU,12", 0, "00 04 00 07 00 0E 81 00 08 02 0C"},
        {"off", o, 14, 0x0100, 0, PUT, 2, 0, "OFF,0", 0, "00 04 00 07 00 0E 81 00 02 00 00"},
        // No range check of the output index.
        {"output 200", o, 14, 0x0100, 0, PUT, 200, 0, "SCU,1", 0, "00 04 00 07 00 0E 81 00 C8 01 01"},
        {"number 256", o, 14, 0x0100, 0, PUT, 1, 0, "DCU,256", 0, "00 04 00 07 00 0E 81 00 01 02 00"},
        {"not a source", o, 14, 0x0100, 0, PUT, 1, 0, "GPI,1", -1, nullptr},
        {"source with blank", o, 14, 0x0100, 0, PUT, 1, 0, " SCU,1", -1, nullptr},
        {"no comma", o, 14, 0x0100, 0, PUT, 1, 0, "SCU", -1, nullptr},
        {"hex number", o, 14, 0x0100, 0, PUT, 1, 0, "SCU,0x1", -1, nullptr},
        {"read", o, 14, 0x0100, 0, READ, 4, 0, "", 0, "00 04 00 05 00 0E 01 00 04"},
        {"assign", o, 14, 0x0100, 0, ASSIGN, 4, 0, "", 0, "00 04 00 05 00 0E 81 00 04"},
        {"raw", o, 14, 0x0100, 0, CMDID_RAW, 4, 0, "", -1, nullptr},
        // N2 as 16 bits, then N1.
        {"rewind dcu 2", w, 14, 0x1100, 0, PUT, 8, 0, "DCU,2", 0, "00 04 00 09 00 0E 91 00 00 00 08 02 02"},
        {"rewind N2 wide", w, 14, 0x1100, 0, READ, 1, 0x0102, "", 0, "00 04 00 07 00 0E 11 00 01 02 01"},
        {"rewind bad source", w, 14, 0x1100, 0, PUT, 1, 0, "scu,2", -1, nullptr},
    });
}

TEST_F(DevCtlEncode, TallyBack)
{
    auto *wb = pnl_enc_dev_workbuftallyconfig;
    auto *nw = pnl_enc_dev_newworkbuftallyconfig;
    auto *vt = pnl_enc_dev_vtrtallyconfig;
    run_cases({
        {"work buffer true", wb, 14, 0x0F00, 0, PUT, 0, 0, "true", 0, "00 04 00 07 00 0E 8F 00 01 00 03"},
        {"work buffer other", wb, 14, 0x0F00, 0, PUT, 0, 0, "yes", 0, "00 04 00 07 00 0E 8F 00 00 00 00"},
        {"work buffer false", wb, 14, 0x0F00, 0, SET, 0, 0, "false", 0, "00 04 00 07 00 0E 8F 00 00 00 00"},
        {"work buffer read", wb, 14, 0x0F00, 0, READ, 3, 3, "", 0, "00 04 00 04 00 0E 0F 00"},
        {"new true", nw, 14, 0x0F00, 0, PUT, 0, 0, "true", 0, "00 04 00 09 00 0E 8F 00 01 00 01 0F FF"},
        {"new false", nw, 14, 0x0F00, 0, PUT, 0, 0, "false", 0, "00 04 00 09 00 0E 8F 00 00 00 00 00 00"},
        {"new five", nw, 14, 0x0F00, 0, PUT, 0, 0, "1,2,3,A,ff", 0, "00 04 00 09 00 0E 8F 00 01 02 03 0A FF"},
        {"new with 0x", nw, 14, 0x0F00, 0, PUT, 0, 0, "0x10,0,0,0,0X7", 0, "00 04 00 09 00 0E 8F 00 10 00 00 00 07"},
        {"new four", nw, 14, 0x0F00, 0, PUT, 0, 0, "1,2,3,4", -1, nullptr},
        {"new six", nw, 14, 0x0F00, 0, PUT, 0, 0, "1,2,3,4,5,6", -1, nullptr},
        {"new above a byte", nw, 14, 0x0F00, 0, PUT, 0, 0, "1,2,3,4,100", -1, nullptr},
        {"new empty field", nw, 14, 0x0F00, 0, PUT, 0, 0, "1,,3,4,5", -1, nullptr},
        {"new not hex", nw, 14, 0x0F00, 0, PUT, 0, 0, "1,2,3,4,G", -1, nullptr},
        {"new empty", nw, 14, 0x0F00, 0, PUT, 0, 0, "", -1, nullptr},
        {"new read", nw, 14, 0x0F00, 0, INITREAD, 0, 0, "", 0, "00 04 00 04 00 0E 0F 00"},
        // The mask twice.
        {"vtr true", vt, 14, 0x2200, 0, PUT, 0, 0, "true", 0, "00 04 00 08 00 0E A2 00 0F FF 0F FF"},
        {"vtr false", vt, 14, 0x2200, 0, PUT, 0, 0, "false", 0, "00 04 00 08 00 0E A2 00 00 00 00 00"},
        {"vtr hex", vt, 14, 0x2200, 0, PUT, 0, 0, "1234", 0, "00 04 00 08 00 0E A2 00 12 34 12 34"},
        {"vtr 0x", vt, 14, 0x2200, 0, SET, 0, 0, "0xabc", 0, "00 04 00 08 00 0E A2 00 0A BC 0A BC"},
        {"vtr above 16 bits", vt, 14, 0x2200, 0, PUT, 0, 0, "12345", -1, nullptr},
        {"vtr not hex", vt, 14, 0x2200, 0, PUT, 0, 0, "zz", -1, nullptr},
        {"vtr empty", vt, 14, 0x2200, 0, PUT, 0, 0, "", -1, nullptr},
        {"vtr read", vt, 14, 0x2200, 0, ADD, 0, 0, "", 0, "00 04 00 04 00 0E 22 00"},
    });
}

TEST_F(DevCtlEncode, MacroTimeline)
{
    auto *e = pnl_enc_dev_macrotimeline;
    run_cases({
        {"action 2 number 0", e, 14, 0x0301, 0, PUT, 0, 0, "2,0", -1, nullptr},
        {"action 0 number 0", e, 14, 0x0301, 0, PUT, 0, 0, "0,0", 0, "00 04 00 07 00 0E 83 01 00 00 00"},
        {"action 3 number 999", e, 14, 0x0301, 0, PUT, 0, 0, "3,999", 0, "00 04 00 07 00 0E 83 01 03 03 E7"},
        {"action 1 number 250", e, 14, 0x0301, 0, PUT, 0, 0, "1,250", 0, "00 04 00 07 00 0E 83 01 01 00 FA"},
        {"action 1 number 251", e, 14, 0x0301, 0, PUT, 0, 0, "1,251", -1, nullptr},
        {"action 2 number 1", e, 14, 0x1301, 0, SET, 0, 0, "2,1", 0, "00 04 00 07 00 0E 93 01 02 00 01"},
        {"action 4", e, 14, 0x0301, 0, PUT, 0, 0, "4,1", -1, nullptr},
        {"number above 16 bits", e, 14, 0x0301, 0, PUT, 0, 0, "3,65536", -1, nullptr},
        {"empty value", e, 14, 0x0301, 0, PUT, 0, 0, "", 0, nullptr},
        {"one number", e, 14, 0x0301, 0, PUT, 0, 0, "2", -1, nullptr},
        {"not a number", e, 14, 0x0301, 0, PUT, 0, 0, "a,1", -1, nullptr},
        {"read", e, 14, 0x1301, 0, READ, 5, 5, "", 0, "00 04 00 04 00 0E 13 01"},
        {"assign", e, 14, 0x0301, 0, ASSIGN, 0, 0, "", 0, "00 04 00 04 00 0E 83 01"},
    });
}

TEST_F(DevCtlEncode, TimecodeAndVariableSpeed)
{
    auto *tc = pnl_enc_dev_timecode;
    auto *vs = pnl_enc_dev_variable_speed;
    run_cases({
        {"start tc", tc, 14, 0x1200, 0, PUT, 3, 0, "0x01020304", 0, "00 04 00 0B 00 0E 92 00 03 00 00 01 02 03 04"},
        {"stop tc short", tc, 14, 0x1201, 0, PUT, 11, 0, "1F", 0, "00 04 00 0B 00 0E 92 01 0B 00 00 00 00 00 1F"},
        {"delay with N2", tc, 14, 0x1202, 0, SET, 0, 0x0105, "ffffffff", 0,
         "00 04 00 0B 00 0E 92 02 00 01 05 FF FF FF FF"},
        {"read", tc, 14, 0x1200, 0, READ, 3, 0, "", 0, "00 04 00 07 00 0E 12 00 03 00 00"},
        {"above 32 bits", tc, 14, 0x1200, 0, PUT, 3, 0, "100000000", -1, nullptr},
        {"empty", tc, 14, 0x1200, 0, PUT, 3, 0, "", -1, nullptr},
        {"0x alone", tc, 14, 0x1200, 0, PUT, 3, 0, "0x", -1, nullptr},
        {"trailing blank", tc, 14, 0x1200, 0, PUT, 3, 0, "12 ", -1, nullptr},
        {"not hex", tc, 14, 0x1200, 0, PUT, 3, 0, "12:00:00:00", -1, nullptr},
        {"speed read", vs, 14, 0x1203, 0, INITREAD, 5, 9, "", 0, "00 04 00 07 00 0E 12 03 05 00 00"},
        {"speed put", vs, 14, 0x1203, 0, PUT, 5, 9, "FFFFFFFF", 0, "00 04 00 0B 00 0E 92 03 05 00 00 FF FF FF FF"},
        {"speed bad", vs, 14, 0x1203, 0, PUT, 5, 0, "-1", -1, nullptr},
    });
}

TEST_F(DevCtlEncode, ByteConverterCommands)
{
    auto *ta = pnl_enc_dev_tlrwact_action;
    auto *bt = pnl_enc_devctrlbtnassign;
    run_cases({
        {"rewind start", ta, 14, 0x1204, 0, PUT, 1, 0, "Start", 0, "00 04 00 08 00 0E 92 04 01 00 00 02"},
        {"rewind no assign", ta, 14, 0x1204, 0, PUT, 11, 99, "No Assign", 0,
         "00 04 00 08 00 0E 92 04 0B 00 63 00"},
        {"rewind unknown word", ta, 14, 0x1204, 0, PUT, 1, 0, "Bogus", 0, nullptr},
        {"rewind read", ta, 14, 0x1204, 0, READ, 1, 0, "", 0, "00 04 00 07 00 0E 12 04 01 00 00"},
        {"rewind default verb", ta, 14, 0x1204, 0, CMDID_DEFAULT, 1, 0, "", -1, nullptr},
        {"button sbox99", bt, 10, 0x105A, 0, PUT, 1, 255, "SBOX99", 0, "00 04 00 07 00 0A 90 5A 01 FF 76"},
        {"button dev1", bt, 10, 0x105A, 0, SET, 0, 3, "DEV1", 0, "00 04 00 07 00 0A 90 5A 00 03 00"},
        {"button no assign", bt, 10, 0x105A, 0, PUT, 0, 3, "NO ASSIGN", 0, "00 04 00 07 00 0A 90 5A 00 03 FF"},
        {"button unknown", bt, 10, 0x105A, 0, PUT, 0, 3, "SBOX100", 0, nullptr},
        {"button read", bt, 10, 0x105A, 0, GET, 1, 2, "", 0, "00 04 00 06 00 0A 10 5A 01 02"},
    });
}

TEST_F(DevCtlEncode, SpeedFit)
{
    auto *e = pnl_enc_dev_variable_fit;
    run_cases({
        {"channel 1", e, 14, 0x0206, 0, PUT, 0, 0, "1", 0, "00 04 00 05 00 0E 82 06 00"},
        {"channel 12", e, 14, 0x0206, 0, SET, 0, 0, "12", 0, "00 04 00 05 00 0E 82 06 0B"},
        {"channel 13", e, 14, 0x0206, 0, PUT, 0, 0, "13", 0, nullptr},
        {"channel 0", e, 14, 0x0206, 0, PUT, 0, 0, "0", 0, nullptr},
        {"not a number", e, 14, 0x0206, 0, PUT, 0, 0, "x", 0, nullptr},
        {"empty", e, 14, 0x0206, 0, PUT, 0, 0, "", 0, nullptr},
        {"read", e, 14, 0x0206, 0, READ, 0, 0, "", 0, "00 04 00 04 00 0E 02 06"},
    });
}

TEST_F(DevCtlEncode, TriggerCommands)
{
    auto *tf = pnl_enc_dev_workbuftestfire;
    auto *rt = pnl_enc_dev_rewindactiontestfire;
    auto *ds = pnl_enc_dev_pbusdirectcommand;
    auto *fl = pnl_enc_dev_filelistdemand;
    run_cases({
        {"test fire ddr 12", tf, 14, 0x0F01, 0, PUT, 2, 11, "", 0, "00 04 00 06 00 0E 8F 01 02 0B"},
        {"test fire gpi", tf, 14, 0x0F01, 0, SET, 1, 0, "", 0, "00 04 00 06 00 0E 8F 01 01 00"},
        {"test fire read", tf, 14, 0x0F01, 0, READ, 1, 0, "", -1, nullptr},
        {"test fire add", tf, 14, 0x0F01, 0, ADD, 1, 0, "", -1, nullptr},
        {"test fire assign", tf, 14, 0x0F01, 0, ASSIGN, 1, 0, "", -1, nullptr},
        {"test fire initread", tf, 14, 0x0F01, 0, INITREAD, 1, 0, "", -1, nullptr},
        {"rewind fire 300", rt, 14, 0x1F00, 0, PUT, 1, 0, "300", 0, "00 04 00 08 00 0E 9F 00 01 00 01 2C"},
        {"rewind fire not a number", rt, 14, 0x1F00, 0, PUT, 1, 0, "x", -1, nullptr},
        {"rewind fire empty", rt, 14, 0x1F00, 0, PUT, 1, 0, "", -1, nullptr},
        {"rewind fire above 16 bits", rt, 14, 0x1F00, 0, PUT, 1, 0, "70000", -1, nullptr},
        {"rewind fire get", rt, 14, 0x1F00, 0, GET, 1, 0, "", -1, nullptr},
        {"direct store", ds, 14, 0x2000, 1, PUT, 0, 24, "7", 0, "00 04 00 08 00 0E A0 00 00 18 01 07"},
        {"direct store device 0", ds, 14, 0x2000, 1, PUT, 0, 0, "7", -1, nullptr},
        {"direct store device 25", ds, 14, 0x2000, 1, PUT, 0, 25, "7", -1, nullptr},
        {"direct store 256", ds, 14, 0x2000, 1, PUT, 0, 1, "256", -1, nullptr},
        {"direct store read", ds, 14, 0x2000, 1, READ, 0, 1, "", -1, nullptr},
        // The command id comes from N2.
        {"list update", fl, 14, 0x2300, 0, PUT, 4, 0, "", 0, "00 04 00 05 00 0E A3 00 04"},
        {"list cancel", fl, 14, 0x2300, 0, PUT, 4, 1, "", 0, "00 04 00 05 00 0E A3 01 04"},
        {"list unload", fl, 14, 0x2300, 0, SET, 11, 2, "", 0, "00 04 00 05 00 0E A3 08 0B"},
        {"list demand 3", fl, 14, 0x2300, 0, PUT, 4, 3, "", -1, nullptr},
        {"list read", fl, 14, 0x2300, 0, READ, 4, 0, "", -1, nullptr},
    });
}

TEST_F(DevCtlEncode, OtherTrees)
{
    auto *kf = pnl_enc_kfduration;
    auto *td = pnl_enc_3dtran_mode_status;
    auto *oh = pnl_selfdiag_enc_operation_hours;
    run_cases({
        // 90 frames at 30 per second: 0 h 0 min 3 s 0 frames.
        {"kf 90", kf, 10, 0x1021, 0, PUT, 0, 0, "90", 0, "00 04 00 09 00 0A 90 21 00 00 00 03 00"},
        {"kf one hour", kf, 10, 0x1021, 0, PUT, 14, 0, "108000", 0, "00 04 00 09 00 0A 90 21 0E 01 00 00 00"},
        {"kf mixed", kf, 10, 0x1021, 0, SET, 12, 0, "1358887", 0, "00 04 00 09 00 0A 90 21 0C 12 34 56 07"},
        {"kf 99 hours", kf, 10, 0x1021, 0, PUT, 0, 0, "10799999", 0, "00 04 00 09 00 0A 90 21 00 99 59 59 29"},
        {"kf 100 hours", kf, 10, 0x1021, 0, PUT, 0, 0, "10800000", -1, nullptr},
        {"kf not a number", kf, 10, 0x1021, 0, PUT, 0, 0, "1:00", -1, nullptr},
        {"kf empty", kf, 10, 0x1021, 0, PUT, 0, 0, "", -1, nullptr},
        {"kf read", kf, 10, 0x1021, 0, READ, 13, 0, "", 0, "00 04 00 05 00 0A 10 21 0D"},
        {"3d put", td, 11, 0x0008, 0, PUT, 0, 0, "1,2,ff", 0, "00 04 00 08 00 0B 80 08 00 01 02 FF"},
        {"3d 0x", td, 11, 0x0008, 0, PUT, 0, 0, "0x0a,0X0B,0", 0, "00 04 00 08 00 0B 80 08 00 0A 0B 00"},
        {"3d two", td, 11, 0x0008, 0, PUT, 0, 0, "1,2", -1, nullptr},
        {"3d above a byte", td, 11, 0x0008, 0, PUT, 0, 0, "1,2,100", -1, nullptr},
        {"3d read", td, 11, 0x0008, 0, READ, 0, 0, "", 0, "00 04 00 05 00 0B 00 08 00"},
        {"hours psu", oh, 11, 0x001B, 3, PUT, 0, 0, "1, 3E8", 0, "00 04 00 0C 00 0B 80 1B 00 03 01 00 00 00 03 E8"},
        {"hours fan", oh, 11, 0x001B, 4, SET, 0, 0, "ff,FFFFFFFF", 0,
         "00 04 00 0C 00 0B 80 1B 00 04 FF 00 FF FF FF FF"},
        {"hours empty", oh, 11, 0x001B, 3, PUT, 0, 0, "", 0, "00 04 00 0C 00 0B 80 1B 00 03 00 00 00 00 00 00"},
        {"hours one value", oh, 11, 0x001B, 3, PUT, 0, 0, "1", -1, nullptr},
        {"hours first above a byte", oh, 11, 0x001B, 3, PUT, 0, 0, "100, 1", -1, nullptr},
        {"hours not hex", oh, 11, 0x001B, 3, PUT, 0, 0, "1, 1h", -1, nullptr},
        {"hours read", oh, 11, 0x001B, 3, READ, 0, 0, "", 0, "00 04 00 06 00 0B 00 1B 00 03"},
        {"hours remove", oh, 11, 0x001B, 3, REMOVE, 0, 0, "", 0, "00 04 00 06 00 0B 00 1B 00 03"},
        {"hours assign", oh, 11, 0x001B, 4, ASSIGN, 0, 0, "", 0, "00 04 00 06 00 0B 80 1B 00 04"},
        {"hours initread", oh, 11, 0x001B, 3, INITREAD, 0, 0, "", -1, nullptr},
    });
}

TEST_F(DevCtlEncode, KeyFrameDurationFollowsTheFrameRate)
{
    struct Rate {
        uint8_t second; // the video format's second byte
        const char *frames;
        const char *sent;
    } rates[] = {
        {2, "90", "00 04 00 09 00 0A 90 21 00 00 00 03 15"}, // 25: 3 s 15 frames
        {5, "25", "00 04 00 09 00 0A 90 21 00 00 00 01 00"},
        {6, "90", "00 04 00 09 00 0A 90 21 00 00 00 03 18"}, // 24: 3 s 18 frames
        {7, "1440", "00 04 00 09 00 0A 90 21 00 00 01 00 00"},
        {3, "90", "00 04 00 09 00 0A 90 21 00 00 00 03 00"}, // 30
        // 99 hours and more at 25 and 24 frames per second.
        {2, "8999999", "00 04 00 09 00 0A 90 21 00 99 59 59 24"},
        {2, "9000000", nullptr},
        {6, "10799999", nullptr},
    };
    for (const Rate &x : rates) {
        ASSERT_GE(set_video_format(x.second), 0);
        CmdString_t r = row(0x1021, 0, pnl_enc_kfduration);
        ClientCmdData_t c = dev_record(&r, CMDID_PUT, x.frames, 10, 0);
        Encoded e = encode_with(pnl_enc_kfduration, c);
        if (x.sent == nullptr) {
            EXPECT_EQ(e.result, -1) << x.frames;
            EXPECT_TRUE(e.messages.empty()) << x.frames;
        } else {
            EXPECT_EQ(e.messages, std::vector<std::string>{x.sent}) << int(x.second);
        }
    }
}

TEST_F(DevCtlEncode, FileNamesAreCutToTheirField)
{
    const std::string longname(40, 'N');
    const std::string full(511, 'Z');
    struct NameCase {
        EncFunc enc;
        uint16_t cmd1;
        uint16_t n1, n2;
        int cmdid;
        std::string name;
        std::string sent;
    } cases[] = {
        {pnl_enc_dev_currentfilename, 0x2307, 2, 0, CMDID_PUT, "CLIP01", "00 04 00 1D 00 0E A3 07 02" + name_hex("CLIP01", 24)},
        {pnl_enc_dev_currentfilename, 0x2307, 2, 0, CMDID_PUT, longname, "00 04 00 1D 00 0E A3 07 02" + name_hex(longname, 24)},
        {pnl_enc_dev_currentfilename, 0x2307, 2, 0, CMDID_SET, full, "00 04 00 1D 00 0E A3 07 02" + name_hex(full, 24)},
        {pnl_enc_dev_currentfilename, 0x2307, 2, 0, CMDID_PUT, "", "00 04 00 1D 00 0E A3 07 02" + name_hex("", 24)},
        {pnl_enc_dev_currentfilename, 0x2307, 2, 0, CMDID_READ, "x", "00 04 00 05 00 0E 23 07 02"},
        {pnl_enc_dev_ddrvtr_filename, 0x0205, 1, 0, CMDID_PUT, "A", "00 04 00 1D 00 0E 82 05 01" + name_hex("A", 24)},
        {pnl_enc_dev_ddrvtr_filename, 0x0205, 1, 0, CMDID_PUT, longname, "00 04 00 1D 00 0E 82 05 01" + name_hex(longname, 24)},
        {pnl_enc_tlrwact_filename, 0x1205, 2, 5, CMDID_PUT, "TL", "00 04 00 1F 00 0E 92 05 02 00 05" + name_hex("TL", 24)},
        {pnl_enc_tlrwact_filename, 0x1205, 2, 5, CMDID_PUT, full, "00 04 00 1F 00 0E 92 05 02 00 05" + name_hex(full, 24)},
        {pnl_enc_tlrwact_filename, 0x1205, 2, 5, CMDID_GET, "", "00 04 00 07 00 0E 12 05 02 00 05"},
        // File open: a 26-byte field; a first byte 0x81 goes out as "#".
        {pnl_enc_dev_fileopendemand, 0x2305, 3, 0, CMDID_PUT, "\x81" "ABC", "00 04 00 20 00 0E A3 05 03 00" + name_hex("#ABC", 26)},
        {pnl_enc_dev_fileopendemand, 0x2305, 3, 1, CMDID_PUT, "NEW", "00 04 00 20 00 0E A3 05 03 01" + name_hex("NEW", 26)},
        {pnl_enc_dev_fileopendemand, 0x2305, 3, 1, CMDID_PUT, longname, "00 04 00 20 00 0E A3 05 03 01" + name_hex(longname, 26)},
        {pnl_enc_dev_fileopendemand, 0x2305, 3, 1, CMDID_PUT, "A\x81", "00 04 00 20 00 0E A3 05 03 01" + name_hex("A\x81", 26)},
    };
    for (const NameCase &k : cases) {
        CmdString_t r = row(k.cmd1, 0, k.enc);
        ClientCmdData_t c = dev_record(&r, k.cmdid, k.name, 14, k.n1, k.n2);
        Encoded e = encode_with(k.enc, c);
        EXPECT_EQ(e.result, 0) << k.name;
        EXPECT_EQ(e.messages, std::vector<std::string>{k.sent}) << k.cmd1 << " " << k.name.size();
    }
    // A file-open read is refused.
    CmdString_t r = row(0x2305, 0, pnl_enc_dev_fileopendemand);
    ClientCmdData_t c = dev_record(&r, CMDID_READ, "", 14, 3, 0);
    EXPECT_EQ(encode_with(pnl_enc_dev_fileopendemand, c).result, -1);
}

TEST_F(DevCtlEncode, RefusalsAreLogged)
{
    TestLog log;
    struct Refusal {
        EncFunc enc;
        uint16_t aid, cmd1, cmd2;
        uint16_t n1, n2;
        const char *value;
        const char *line;
    } cases[] = {
        {pnl_enc_dev_pbusworkbufstatus, 14, 0x0000, 0, 0, 0, "Store,5",
         "pnl_enc_dev_pbusworkbufstatus: illegal device id = [0], 1 to 24 only."},
        {pnl_enc_dev_gpioutputassign, 14, 0x0100, 0, 1, 0, "GPI,1", "pnl_enc_dev_gpioutputassign: illegal source [GPI,1]."},
        {pnl_enc_dev_gpioutputassign, 14, 0x0100, 0, 1, 0, "SCU", "pnl_enc_dev_gpioutputassign: illegal value, no comma in [SCU]."},
        {pnl_enc_dev_pbusrewindaction, 14, 0x1000, 0, 0, 1, "Store,5x",
         "pnl_enc_dev_pbusrewindaction: illegal number in [Store,5x]."},
        {pnl_enc_dev_pbusworkbufstatus, 14, 0x0000, 0, 0, 1, "Hold,1", "pnl_enc_dev_pbusworkbufstatus: illegal action [Hold,1]."},
        {pnl_enc_dev_macrotimeline, 14, 0x0301, 0, 0, 0, "2,0", "pnl_enc_dev_macrotimeline: illegal number of action in [2,0]."},
        {pnl_enc_dev_vtrtallyconfig, 14, 0x2200, 0, 0, 0, "on", "pnl_enc_dev_vtrtallyconfig: illegal tally back mask [on]."},
        {pnl_enc_dev_newworkbuftallyconfig, 14, 0x0F00, 0, 0, 0, "1,2",
         "pnl_enc_dev_newworkbuftallyconfig: illegal tally back bytes [1,2]."},
        {pnl_enc_dev_timecode, 14, 0x1200, 0, 0, 0, "1h", "pnl_enc_dev_timecode: illegal hexadecimal value [1h]."},
        {pnl_enc_dev_variable_fit, 14, 0x0206, 0, 0, 0, "13", "pnl_enc_dev_variable_fit: illegal channel [13], 1 to 12 only."},
        {pnl_enc_dev_rewindactiontestfire, 14, 0x1F00, 0, 1, 0, "x", "pnl_enc_dev_rewindactiontestfire: illegal number [x]."},
        {pnl_enc_dev_filelistdemand, 14, 0x2300, 0, 1, 7, "", "pnl_enc_dev_filelistdemand: illegal demand [7], 0 to 2 only."},
        {pnl_enc_kfduration, 10, 0x1021, 0, 0, 0, "ten", "pnl_enc_kfduration: illegal frame count [ten]."},
        {pnl_enc_3dtran_mode_status, 11, 0x0008, 0, 0, 0, "1;2;3", "pnl_enc_3dtran_mode_status: illegal mode status [1;2;3]."},
        {pnl_selfdiag_enc_operation_hours, 11, 0x001B, 3, 0, 0, "5",
         "pnl_selfdiag_enc_operation_hours: illegal value, no comma in [5]."},
        {pnl_enc_dev_tlrwact_action, 14, 0x1204, 0, 1, 0, "Go", "pnl_convert_byte_std: could not found [Go]."},
        {pnl_enc_devctrlbtnassign, 10, 0x105A, 0, 1, 0, "DEV13", "pnl_convert_byte_std: could not found [DEV13]."},
    };
    for (const Refusal &k : cases) {
        CmdString_t r = row(k.cmd1, k.cmd2, k.enc);
        ClientCmdData_t c = dev_record(&r, CMDID_PUT, k.value, k.aid, k.n1, k.n2);
        EXPECT_TRUE(encode_with(k.enc, c).messages.empty()) << k.line;
        EXPECT_TRUE(log.has(k.line)) << k.line << "\n" << log.text();
    }
    CmdString_t r = row(0x0F01, 0, pnl_enc_dev_workbuftestfire);
    ClientCmdData_t c = dev_record(&r, CMDID_GET, "", 14, 1, 0);
    EXPECT_EQ(encode_with(pnl_enc_dev_workbuftestfire, c).result, -1);
    EXPECT_TRUE(log.has("pnl_enc_dev_workbuftestfire: not supported command, cmdid [5].")) << log.text();
}

// Every word of the device-control module table goes out as its code.
TEST_F(DevCtlEncode, EveryModuleButtonWord)
{
    const PnlValRow *t = pnl_value_table("val_devctrlmodule");
    ASSERT_NE(t, nullptr);
    int n = 0;
    for (; t[n].text != nullptr; n++) {
        CmdString_t r = row(0x105A, 0, pnl_enc_devctrlbtnassign);
        ClientCmdData_t c = dev_record(&r, CMDID_PUT, t[n].text, 10, 0, 4);
        Encoded e = encode_with(pnl_enc_devctrlbtnassign, c);
        char want[64];
        snprintf(want, sizeof want, "00 04 00 07 00 0A 90 5A 00 04 %02X", static_cast<unsigned>(t[n].code));
        EXPECT_EQ(e.messages, std::vector<std::string>{want}) << t[n].text;
    }
    EXPECT_EQ(n, 124);
    EXPECT_STREQ(t[0].text, "DEV1");
    EXPECT_STREQ(t[19].text, "FM8 CLIP");
    EXPECT_STREQ(t[20].text, "SBOX1");
    EXPECT_STREQ(t[118].text, "SBOX99");
    EXPECT_STREQ(t[119].text, "DELAY");
    EXPECT_STREQ(t[122].text, "FM LOOP");
    EXPECT_STREQ(t[123].text, "NO ASSIGN");
}

TEST_F(DevCtlEncode, EveryTimelineRewindActionWord)
{
    const struct {
        const char *word;
        uint8_t code;
    } words[] = {{"No Assign", 0}, {"Cueup", 1}, {"Start", 2}, {"Stop", 3}};
    for (const auto &w : words) {
        CmdString_t r = row(0x1204, 0, pnl_enc_dev_tlrwact_action);
        ClientCmdData_t c = dev_record(&r, CMDID_PUT, w.word, 14, 4, 2);
        char want[64];
        snprintf(want, sizeof want, "00 04 00 08 00 0E 92 04 04 00 02 %02X", w.code);
        EXPECT_EQ(encode_with(pnl_enc_dev_tlrwact_action, c).messages, std::vector<std::string>{want}) << w.word;
    }
}

// Records without a row or list are refused, and a node never grows past
// its room.
TEST_F(DevCtlEncode, NoRowNoMessage)
{
    const EncFunc all[] = {
        pnl_enc_dev_gpioutputassign,     pnl_enc_dev_gpirewindaction,    pnl_enc_dev_workbuftallyconfig,
        pnl_enc_dev_newworkbuftallyconfig, pnl_enc_dev_macrotimeline,    pnl_enc_dev_pbusworkbufstatus,
        pnl_enc_dev_pbusrewindaction,    pnl_enc_dev_vtrtallyconfig,     pnl_enc_dev_timecode,
        pnl_enc_dev_variable_speed,      pnl_enc_dev_currentfilename,    pnl_enc_dev_ddrvtr_filename,
        pnl_enc_tlrwact_filename,        pnl_enc_dev_tlrwact_action,     pnl_enc_dev_variable_fit,
        pnl_enc_dev_workbuftestfire,     pnl_enc_dev_rewindactiontestfire, pnl_enc_dev_pbusdirectcommand,
        pnl_enc_dev_filelistdemand,      pnl_enc_dev_fileopendemand,     pnl_enc_devctrlbtnassign,
        pnl_enc_kfduration,              pnl_enc_3dtran_mode_status,     pnl_selfdiag_enc_operation_hours,
    };
    for (EncFunc enc : all) {
        ClientCmdData_t c = dev_record(nullptr, CMDID_PUT, "true", 14, 1, 1);
        CmdData *list = nullptr;
        EXPECT_EQ(enc(&c, &list), -1);
        cmddata_free(&list);
        CmdString_t r = row(0x0000, 1, enc);
        c = dev_record(&r, CMDID_PUT, "true", 14, 1, 1);
        EXPECT_EQ(enc(&c, nullptr), -1);
        EXPECT_EQ(enc(nullptr, &list), -1);
        // Every verb on a full-length value: the message stays within its node.
        std::string big(CMD_VALUE_SIZE - 1, '7');
        for (int verb = CMDID_LOGIN; verb <= CMDID_DEFAULT; verb++) {
            c = dev_record(&r, verb, big, 14, 1, 1);
            list = nullptr;
            enc(&c, &list);
            for (CmdData *n = list; n != nullptr; n = n->next) {
                EXPECT_LE(n->length, 8 + 4 + DEV_FILEOPEN_SIZE);
                if (n->length > 0) {
                    EXPECT_EQ(get_be16(n->data + PNL_POS_COUNT) + 4, n->length);
                }
            }
            cmddata_free(&list);
        }
    }
}

} // namespace
