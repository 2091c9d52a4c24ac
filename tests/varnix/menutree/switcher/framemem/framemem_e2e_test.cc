// End to end on loopback: a text client's Frame Mem lines reach the
// simulated switcher byte for byte, the switcher's answers come back as
// notification lines, refused lines send nothing, and a client that takes
// the index of one that left gets none of its event notices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"
#include "varnix/codecs/scale_conv.h"

using procsim::Bytes;

namespace {

const std::string RT = "Frame Mem@Recall@Recall Thumbnail@";
const std::string REPO = "Frame Mem@Reposition/Lock@Reposition@Reposition@";
const std::string LOCK = "Frame Mem@Reposition/Lock@Lock@Lock@";
const std::string Z9 = " 00 00 00 00 00 00 00 00 00";

// start(): one switcher, not in dual operation (every message goes to
// host 1), and a served text client.
class FrameMemEndToEnd : public varnix_stack::ClientStack {
protected:
    // The switcher received msg at least n times.
    bool received_times(const std::string &hex, int n)
    {
        Bytes want = hex_bytes(hex);
        return sim->wait_received(
            [&](const std::vector<procsim::Frame> &fr) {
                int seen = 0;
                for (const procsim::Frame &f : fr)
                    seen += f.link == procsim::PROC_LINK && f.payload == want;
                return seen >= n;
            },
            testsupport::kWaitMs);
    }
    // Switcher messages of the frame memories and their setup items.
    static bool frame_memory_message(const Bytes &p)
    {
        if (p.size() < 6 || p[1] != 3)
            return false;
        return p[3] == 0x14 || p[3] == 0x15 || (p[3] == 0x20 && (p[4] & 0x7F) == 0x08);
    }
    static std::string position_text(uint16_t code)
    {
        char text[SCV_TEXT_SIZE] = "";
        scv_para2asc(&code, text, 22, SCV_TEXT_SIZE);
        std::string s = text;
        return s.substr(s.find_first_not_of(' '));
    }
};

struct Example {
    std::string line;
    std::string message;
};

TEST_F(FrameMemEndToEnd, HexExamplesReachTheSwitcher)
{
    start();
    const Example examples[] = {
        {"read " + RT + "FM3", "01 03 04 14 20 02 00"},
        {"put " + RT + "FM2#Mabc", "01 03 0E 15 A0 01 00 00 4D 61 62 63 00 00 00 00 00"},
        {"put " + RT + "Select#FM5&6", "01 03 04 14 84 02 02"},
        {"put " + REPO + "FM2#Black & White", "01 03 05 15 A3 01 00 02"},
        {"put " + REPO + "Center@FM4#true", "01 03 05 15 A3 03 02 01"},
        {"put " + REPO + "Position H@FM3#diff-5", "01 03 08 14 A8 02 80 FF FB 00 00"},
        {"default " + REPO + "Position V@FM1", "01 03 08 20 85 01 04 14 A8 00 88"},
        {"put " + LOCK + "FM1#true", "01 03 05 14 A1 00 00 01"},
        {"put Frame Mem@File@Delete Thumbnail@All#true", "01 03 0D 14 83 01 01" + Z9},
        {"put Frame Mem@File@Delete List@Single#Mabc", "01 03 0D 14 83 01 00 4D 61 62 63 00 00 00 00 00"},
        {"put Frame Mem@File@Rename Thumbnail@Pair#Sold,Snew",
         "01 03 16 14 83 00 80 4D 6F 6C 64 00 00 00 00 00 4D 6E 65 77 00 00 00 00 00"},
        {"put Frame Mem@Status@File Name Sense#12", "01 03 05 14 00 81 00 0C"},
        {"get Frame Mem@Status@Register Status@128", "01 03 04 14 00 80 80"},
        {"get Frame Mem@Status@Store Number Sense", "01 03 03 14 01 83"},
        {"put Frame Mem@Recall@Field Invert#03FF",
         "01 03 17 20 88 20 00 00 00 03 FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    };
    for (const Example &e : examples) {
        SCOPED_TRACE(e.line);
        say(e.line);
        EXPECT_TRUE(received_hex(e.message)) << log();
    }

    // Pair mode on: the switcher's own answer puts it into the mirror.
    say("add " + RT + "Pair");
    EXPECT_TRUE(received_hex("01 03 03 14 00 14"));
    EXPECT_TRUE(line("Frame Mem@Recall@Recall Thumbnail@Pair#false"));
    say("put " + RT + "Pair#true");
    EXPECT_TRUE(received_hex("01 03 04 14 80 14 01"));
    ASSERT_TRUE(line("Frame Mem@Recall@Recall Thumbnail@Pair#true"));
    const std::string pair_recall = "01 03 0E 14 A0 00 00 80 4D 61 62 63 00 00 00 00 00";
    say("put " + RT + "FM2#Mabc");
    EXPECT_TRUE(received_times(pair_recall, 1));
    say("put " + RT + "FM2#Sabc");
    EXPECT_TRUE(received_times(pair_recall, 2));
    say("put " + REPO + "FM4#Normal");
    EXPECT_TRUE(received_hex("01 03 05 14 A3 02 00 81"));
    say("put " + LOCK + "FM6#true");
    EXPECT_TRUE(received_hex("01 03 05 14 A1 04 00 81"));
    say("put " + REPO + "Position V@FM4#diff3");
    EXPECT_TRUE(received_hex("01 03 08 14 A8 02 80 00 00 00 03"));
}

TEST_F(FrameMemEndToEnd, RefusedLinesSendNothing)
{
    start();
    sim->clear_received();
    const char *const refused[] = {
        "put Frame Mem@Reposition/Lock@Reposition@Reposition@FM1#normal",
        "put Frame Mem@Recall@Recall Thumbnail@FM1#Mabcdefghij",
        "put Frame Mem@Recall@Recall Thumbnail@Pair#maybe",
        "assign Knob0#Frame Mem@Recall@Recall Thumbnail@FM1",
        "put Frame Mem@Status@Max Register#3",
        "put Frame Mem@Status@Extended Capacity#1",
        "put Frame Mem@Status@File Name Sense#abc",
        "put Frame Mem@Status@File Name Sense#99999",
        "put Frame Mem@Status@File Name Sense#1,2,Mabcdefghij",
        "get Frame Mem@Status@File Name Sense",
        "put Frame Mem@Recall@Field Invert#XYZ",
        "put Frame Mem@Recall@Field Invert#0123456789012345678901234567890123456",
        "add Frame Mem@Recall@Field Invert",
        "remove Frame Mem@Recall@Field Invert",
        "put Frame Mem@Reposition/Lock@Reposition@Reposition@Position H@FM1#diffx",
        "put Frame Mem@Reposition/Lock@Reposition@Reposition@Position H@FM1#far left",
        "add Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM1",
        "put Frame Mem@File@Rename Thumbnail@Single#onlyone",
        "put Frame Mem@File@Delete Thumbnail@Single#",
        "put Frame Memory@Frame Memory#1",
        "put Frame Mem@Recall@Recall List@Main#1",
        "put Frame Mem@Status@Register Status@46",
        "get Frame Mem@Status",
    };
    for (const char *l : refused)
        say(l);
    const Bytes marker = hex_bytes("01 03 05 14 A1 02 00 01");
    say("put " + LOCK + "FM3#true");
    ASSERT_TRUE(received(marker)) << log();
    for (const procsim::Frame &f : sim->received())
        if (f.link == procsim::PROC_LINK && frame_memory_message(f.payload)) {
            EXPECT_EQ(f.payload, marker) << procsim::to_hex(f.payload);
        }
    std::string l = log();
    EXPECT_NE(l.find("ktr_enc_fmem_reposition: illegal value [normal], refused."), std::string::npos) << l;
    EXPECT_NE(l.find("ktr_enc_fmem_out_filename: name [Mabcdefghij] is longer than [9] bytes, refused."),
              std::string::npos);
    EXPECT_NE(l.find("ktr_enc_fmem_filenamesense: illegal register number in [abc], refused."), std::string::npos);
    EXPECT_NE(l.find("ktr_enc_fmem_fieldinvert: [XYZ] is no hexadecimal text, refused."), std::string::npos);
    EXPECT_NE(l.find("ktr_enc_fmem_reposition_an: illegal step [diffx], refused."), std::string::npos);
    EXPECT_NE(l.find("No function available for Encode."), std::string::npos);
    EXPECT_TRUE(sim->link_up(procsim::PROC_LINK));
}

// Every register block of both banks has its place: the first and the
// last of each, as the switcher reports them, read back.
TEST_F(FrameMemEndToEnd, RegisterStatusOfEveryBlockReadsBack)
{
    start();
    for (int b : {0, 44, 45, 128, 172, 173}) {
        const std::string path = "Frame Mem@Status@Register Status@" + std::to_string(b);
        Bytes block(16, 0);
        block[15] = static_cast<uint8_t>(b);
        block[0] = 0x01;
        ASSERT_TRUE(sim->swr_report(1, {0x14, 0x00, 0x80, static_cast<uint8_t>(b)}, block));
        char want[3];
        snprintf(want, sizeof want, "%02X", b);
        std::string got;
        say("read " + path);
        EXPECT_TRUE(line_seen(fd, got, path + "#" + want + std::string(28, '0') + "01")) << got << log();
    }
}

TEST_F(FrameMemEndToEnd, NotificationsFromTheSwitchersAnswers)
{
    start();
    // The state of an output: recalled, then frozen by the switcher.
    say("add " + RT + "FM3");
    ASSERT_TRUE(received_hex("01 03 04 14 20 02 00"));
    say("put " + RT + "FM3#Mlogo");
    EXPECT_TRUE(line("Frame Mem@Recall@Recall Thumbnail@FM3#Mlogo")) << log();
    ASSERT_TRUE(sim->swr_report(1, {0x14, 0x20, 0x02, 0x00}, {0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(line("Frame Mem@Recall@Recall Thumbnail@FM3#Freeze"));

    // A register bitmap: the switcher sends its bytes last first.
    say("add Frame Mem@Status@Register Status@5");
    EXPECT_TRUE(line("Frame Mem@Status@Register Status@5#" + std::string(32, '0')));
    Bytes block(16, 0);
    block[15] = 0x80;
    ASSERT_TRUE(sim->swr_report(1, {0x14, 0x00, 0x80, 0x05}, block));
    EXPECT_TRUE(line("Frame Mem@Status@Register Status@5#80" + std::string(30, '0')));

    // Lock, reposition mode and position of outputs.
    say("add " + LOCK + "FM2");
    EXPECT_TRUE(line(LOCK + "FM2#false"));
    say("put " + LOCK + "FM2#true");
    EXPECT_TRUE(line(LOCK + "FM2#true"));
    say("add " + REPO + "FM1");
    EXPECT_TRUE(line(REPO + "FM1#null"));
    say("put " + REPO + "FM1#Black & White");
    EXPECT_TRUE(line(REPO + "FM1#Black & White"));
    say("add " + REPO + "Position H@FM3");
    EXPECT_TRUE(line(REPO + "Position H@FM3#" + position_text(0)));
    say("put " + REPO + "Position H@FM3#diff5");
    EXPECT_TRUE(line(REPO + "Position H@FM3#" + position_text(5)));
    say("put " + REPO + "Position H@FM3#diff-2");
    EXPECT_TRUE(line(REPO + "Position H@FM3#" + position_text(3)));

    // Counts of the still registers.
    ASSERT_TRUE(sim->swr_report(1, {0x14, 0x01, 0x84}, {0x01, 0x2C}));
    say("get Frame Mem@Status@Max Register");
    EXPECT_TRUE(line("Frame Mem@Status@Max Register#300"));

    // The file name of a register comes as a status report.
    say("put Info@Status Report#true");
    say("put Frame Mem@Status@File Name Sense#300,2,Mlogo");
    EXPECT_TRUE(received_hex("01 03 0F 14 80 81 01 2C 02 4D 6C 6F 67 6F 00 00 00 00"));
    EXPECT_TRUE(line("16@Frame Mem@Status@File Name Sense#300,02,Mlogo"));
    say("put Frame Mem@Status@File Name Sense#301");
    EXPECT_TRUE(line("16@Frame Mem@Status@File Name Sense#301,00,"));
}

TEST_F(FrameMemEndToEnd, BadSwitcherAnswersLeaveTheDaemonServing)
{
    start();
    say("add " + RT + "FM1");
    ASSERT_TRUE(received_hex("01 03 04 14 20 00 00"));
    const char *const bad[] = {
        "01 03 14 14 00 80 2E 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01", // block 46
        "01 03 05 14 20 00 00 03",                                              // state without name
        "01 03 0E 14 20 09 00 01 4D 61 00 00 00 00 00 00 00",                   // output 9
        "01 03 05 20 08 20 00 02",                                              // field invert, short
        "01 03 08 14 28 0A 88 12 34 56 78",                                     // position of output 10
        "01 03 01 14",                                                          // address cut
    };
    for (const char *b : bad)
        ASSERT_TRUE(sim->send_frame(procsim::PROC_LINK, hex_bytes(b)));
    ASSERT_TRUE(sim->swr_report(1, {0x14, 0x20, 0x00, 0x00}, {0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(line("Frame Mem@Recall@Recall Thumbnail@FM1#Through")) << log();
    EXPECT_EQ(acc.find("FM1#Freeze"), std::string::npos);
    EXPECT_TRUE(sim->link_up(procsim::PROC_LINK));
}

// The initial read asks both switchers for the frame-memory items that
// carry their targets, and not for those of V6.00 switchers (these
// switchers report no V6.00) nor for items without initial read.
TEST_F(FrameMemEndToEnd, InitialReadAsksTheFrameMemoryOfBothSwitchers)
{
    start_varnix("LogInitLevel=3\nInitialRead=1\n", procsim::small_system());
    const char *const asked[] = {
        "01 03 03 14 00 00",    // ControlTable
        "01 03 03 14 01 84",    // Max Register
        "01 03 04 14 00 80 00", // Register Status@0
        "01 03 04 14 00 80 2D", // Register Status@45
        "01 03 03 14 00 14",    // Pair
        "01 03 03 14 04 02",    // Select
        "01 03 04 14 20 00 00", // Recall Thumbnail@FM1
        "01 03 04 15 20 07 00", // Recall Thumbnail@FM8
        "01 03 04 14 23 00 00", // Reposition@FM1
        "02 03 03 14 00 14",
        "02 03 04 15 20 07 00",
        "02 03 04 15 21 07 00",
        "01 03 04 15 21 07 00", // Lock@FM8: the last of switcher 1's
    };
    for (const char *a : asked) {
        SCOPED_TRACE(a);
        EXPECT_TRUE(received_hex(a, kInitialReadWaitMs)) << log();
    }
    const char *const not_asked[] = {
        "01 03 04 14 00 80 80", // Register Status@128
        "01 03 03 14 00 A0",    // Extended Capacity
        "01 03 03 14 01 85",    // Store Number2 Sense
        "01 03 04 14 23 00 02", // Center@FM1
        "01 03 04 14 28 00 88", // Position H@FM1
        "01 03 03 14 03 01",    // File@Delete
    };
    for (const procsim::Frame &f : sim->received())
        for (const char *n : not_asked)
            EXPECT_NE(f.payload, hex_bytes(n)) << n;
}

// A client registers for the field-invert reports and leaves; the next
// client takes its index and must not get the reports of the one before.
TEST_F(FrameMemEndToEnd, AClientTakingAFreedIndexGetsNoFieldInvertNotice)
{
    start();
    // The served client is the only one: index 0.
    say("add Frame Mem@Recall@Field Invert");
    ASSERT_TRUE(sync(fd, acc));
    close(fd);
    fds.erase(std::find(fds.begin(), fds.end(), fd));
    ASSERT_TRUE(testsupport::wait_until(
        [&] { return log().find("ERR_CONN_CLOSED occured on client_fd[0]") != std::string::npos; },
        testsupport::kWaitMs));

    // The next client takes index 0 again (the record of a refused line
    // names its index), the one after it index 1.
    std::string acc_b, acc_c;
    int b = connect(10001);
    ASSERT_GE(b, 0);
    ASSERT_TRUE(sync(b, acc_b));
    auto index0_lines = [&] {
        const std::string l = log(), mark = "data->cid =         [0]";
        size_t n = 0;
        for (size_t p = 0; (p = l.find(mark, p)) != std::string::npos; p += mark.size())
            n++;
        return n;
    };
    size_t before = index0_lines();
    send_line(b, "put Frame Mem@Status@Max Register#1");
    ASSERT_TRUE(sync(b, acc_b));
    EXPECT_GT(index0_lines(), before);
    int c = connect(10001);
    ASSERT_GE(c, 0);
    ASSERT_TRUE(sync(c, acc_c));
    send_line(c, "add Frame Mem@Recall@Field Invert");

    // The switcher reports bank 3 done: to client c only.
    send_line(c, "put Frame Mem@Recall@Field Invert#03");
    ASSERT_TRUE(received_hex("01 03 17 20 88 20 00 00 00 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    EXPECT_TRUE(line_seen(c, acc_c, "Frame Mem@Recall@Field Invert#0x0302")) << log();
    ASSERT_TRUE(sync(b, acc_b));
    EXPECT_EQ(acc_b.find("Field Invert"), std::string::npos) << acc_b;

    // Client b asks for them itself: now it gets them.
    send_line(b, "add Frame Mem@Recall@Field Invert");
    ASSERT_TRUE(sync(b, acc_b));
    ASSERT_TRUE(sim->send_frame(procsim::PROC_LINK, hex_bytes("01 03 07 20 08 20 00 00 01 03")));
    EXPECT_TRUE(line_seen(b, acc_b, "Frame Mem@Recall@Field Invert#0x0301"));
    EXPECT_TRUE(line_seen(c, acc_c, "Frame Mem@Recall@Field Invert#0x0301"));
}

} // namespace
