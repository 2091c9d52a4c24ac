// End to end on loopback: a text client's lines of the set-up items, the
// Info rows and the Engineering Setup tree reach the simulated switchers
// byte for byte; the self-diagnosis notice of a V6.00 switcher asks its
// 161 reads and its answers come back as notices; and the switcher's
// auto-load question reaches the clients that asked for it, not a client
// that took the index of one that left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/procsim/plays_setup.h"
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/switcher_kit.h"
#include "tests/varnix/support/varnix_stack.h"

using procsim::Bytes;

namespace {

const std::string ES = "Engineering Setup@Switcher@";

// A line Varnix refuses, logging the record with the client's index.
const std::string kRefused = "put Info@Board Config@Board Exist Set@SWR1@EEPROM#XYZ";

class SetupEndToEnd : public switcher_kit::Road {
protected:
    // One switcher, single operation, a served client.
    void start_one() { start(one_switcher(), true); }

    // Switcher 1's function list: V6.00 and byte 3 as given. A read of a
    // set-up item after it proves that Varnix holds it (the switcher's
    // messages come in order).
    void report_functionlist(bool v600, uint8_t b3 = 0)
    {
        Bytes list(32, 0);
        list[1] = v600 ? 1 : 0;
        list[3] = b3;
        ASSERT_TRUE(sim->swr_report(1, {0x20, 0x10, 0x11}, list));
        say("get " + ES + "Output@ReEntryAssign@3");
        ASSERT_TRUE(line(ES + "Output@ReEntryAssign@3#0")) << log();
    }
    // The number of the simulator's received switcher frames that match.
    size_t count_frames(bool (*match)(const Bytes &)) const
    {
        size_t n = 0;
        for (const procsim::Frame &f : sim->received())
            n += f.link == procsim::PROC_LINK && match(f.payload);
        return n;
    }
};

struct Example {
    std::string line;
    std::string hex;
};

TEST_F(SetupEndToEnd, HexTableReachesTheSwitcher)
{
    start_one();
    // M/E-1's non-drop key byte as the switcher holds it: 0x0F.
    ASSERT_TRUE(procsim::setup_report(*sim, 1, {0x20, 0x12, 0x07, 0x01}, {0x0F}));
    say("add " + ES + "Transition@Preset Color Mix@Non Drop Key@M/E-1@KEY3");
    ASSERT_TRUE(line(ES + "Transition@Preset Color Mix@Non Drop Key@M/E-1@KEY3#true")) << log();
    const Example examples[] = {
        {"set " + ES + "Key/Wipe@DSK Auto Drop@Key Auto Drop@M/E-2@Key3#On", "01 03 06 20 92 10 02 03 01"},
        {"set " + ES + "Transition@Preset Color Mix@Non Drop Key@M/E-1@KEY3#false", "01 03 05 20 92 07 01 0B"},
        {"set " + ES + "Transition@Preset Color Mix@Non Drop Key@M/E-2@KEY3#true", "01 03 05 20 92 07 02 04"},
        {"set " + ES + "Output@ReEntryAssign@5#12", "01 03 04 20 BE 05 0C"},
        {"get " + ES + "Input@Video Process@10@Video Gain", "01 03 04 20 20 88 09"},
        {"put " + ES + "Device Interface@VQE Type Setting@VQE Assigned Key#Up to 3 Keys", "01 03 03 20 D4 01"},
        {"put " + ES + "Device Interface@VQE Type Setting@VQE Assigned Key#Up to 2 Keys", "01 03 03 20 D4 00"},
        {"put Info@Auto Load@Start@SWR1#false", "01 03 04 20 90 0C 02"},
        {"put Info@Board Config@Board Exist Set@SWR1@Auto Scan#0000FFFF", "01 03 08 20 9B 0A 01 00 00 FF FF"},
        {"put Info@Self Diagnosis Notice@SWR1@Set@Fan Operation Hours#2, 1F40", "01 03 09 20 9B 04 02 00 00 00 1F 40"},
    };
    for (const Example &e : examples) {
        say(e.line);
        EXPECT_TRUE(received_hex(e.hex)) << e.line << "\n" << log();
    }
    // The switcher's reports come back as values.
    say("add " + ES + "Output@ReEntryAssign@5");
    EXPECT_TRUE(line(ES + "Output@ReEntryAssign@5#12")) << log();
    say("get Info@Board Config@Board Exist Set@SWR1@Auto Scan");
    EXPECT_TRUE(line("Info@Board Config@Board Exist Set@SWR1@Auto Scan#0000FFFF")) << log();
    say("get " + ES + "Key/Wipe@DSK Auto Drop@Key Auto Drop@M/E-2@Key3");
    EXPECT_TRUE(line(ES + "Key/Wipe@DSK Auto Drop@Key Auto Drop@M/E-2@Key3#true")) << log();
}

TEST_F(SetupEndToEnd, RefusedValuesSendNothing)
{
    start_one();
    sim->clear_received();
    for (const char *l : {"set Engineering Setup@Switcher@Output@ReEntryAssign@5#12x",
                          "put Info@Board Config@Board Exist Set@SWR1@Auto Scan#0000FFFFF",
                          "put Info@Self Diagnosis Notice@SWR1@Set@Fan Operation Hours#2",
                          "put Info@Auto Load@Start@SWR1#maybe"})
        say(l);
    say("set " + ES + "Output@ReEntryAssign@5#13");
    ASSERT_TRUE(received_hex("01 03 04 20 BE 05 0D")) << log();
    for (const std::string &f : switcher_frames())
        EXPECT_EQ(f, "01 03 04 20 BE 05 0D");
}

bool is_selfdiag_read(const Bytes &p)
{
    return p.size() >= 6 && p[1] == 3 && p[3] == 0x20 && p[4] == 0x1B && (p.size() == 6 || p.size() == 7);
}

TEST_F(SetupEndToEnd, SelfDiagnosisOfAV600Switcher)
{
    start_one();
    report_functionlist(true);
    say("put Info@Self Diagnosis Notice@SWR1#true");
    // Each read, by its content.
    std::vector<std::string> want = switcher_kit::selfdiag_reads("01");
    ASSERT_EQ(want.size(), 161u);
    for (const std::string &w : want)
        ASSERT_TRUE(received_hex(w)) << w << "\n" << log();
    EXPECT_EQ(count_frames(is_selfdiag_read), 161u);
    // The switcher's answers come back as notices for the client.
    EXPECT_TRUE(line("INFORMATION@SWR Self Diagnosis Notice@PSU Operation Hours#SWR1,1,OK,00000000")) << log();
    EXPECT_TRUE(line("INFORMATION@SWR Self Diagnosis Notice@Fan Operation Hours#SWR1,25,OK,00000000"));
    // Operation hours set by the client come back the same way.
    say("put Info@Self Diagnosis Notice@SWR1@Set@Fan Operation Hours#2, 1F40");
    EXPECT_TRUE(line("INFORMATION@SWR Self Diagnosis Notice@Fan Operation Hours#SWR1,02,OK,00001F40")) << log();
    // The Ethernet reads.
    say("put Info@Self Diagnosis Notice@SWR1@Ethernet#true");
    for (int k = 1; k <= 4; k++)
        EXPECT_TRUE(received_hex("01 03 04 20 1B 0B 0" + std::to_string(k)));
}

TEST_F(SetupEndToEnd, NoSelfDiagnosisReadsWithoutV600)
{
    start_one();
    report_functionlist(false);
    sim->clear_received();
    say("put Info@Self Diagnosis Notice@SWR1#true");
    say("put Info@Self Diagnosis Notice@SWR1@Ethernet#true");
    // A later message that does go out: the chance was given.
    say("set " + ES + "Output@ReEntryAssign@1#1");
    ASSERT_TRUE(received_hex("01 03 04 20 BE 01 01")) << log();
    EXPECT_EQ(count_frames(is_selfdiag_read), 0u);
}

// A client that leaves loses its auto-load subscriptions: the client that
// takes its index gets none of the switcher's questions.
TEST_F(SetupEndToEnd, AutoLoadQuestionsDoNotReachAClientThatTookALeaversIndex)
{
    start_one();
    // Client A is the served client, index 0; client C index 1.
    ASSERT_TRUE(index_of_client_is(fd, acc, 0, kRefused));
    std::string acc_c;
    int c = connect(10001);
    ASSERT_GE(c, 0);
    ASSERT_TRUE(sync(c, acc_c));
    ASSERT_TRUE(index_of_client_is(c, acc_c, 1, kRefused));
    say("add Info@Auto Load@Data Exist@SWR1");
    say("add Info@Auto Load@Start@SWR1");
    ASSERT_TRUE(sync(fd, acc));
    send_line(c, "add Info@Auto Load@Data Exist@SWR1");
    ASSERT_TRUE(sync(c, acc_c));
    // Both get the switcher's question.
    ASSERT_TRUE(procsim::setup_autoload_notify(*sim, 1, true, 0));
    EXPECT_TRUE(line("Info@Auto Load@Data Exist@SWR1#")) << log();
    EXPECT_TRUE(line_seen(c, acc_c, "Info@Auto Load@Data Exist@SWR1#"));
    close_client(fd, 0);

    // Client B takes index 0 and asks for nothing.
    std::string acc_b;
    int b = connect(10001);
    ASSERT_GE(b, 0);
    ASSERT_TRUE(sync(b, acc_b));
    ASSERT_TRUE(index_of_client_is(b, acc_b, 0, kRefused));
    acc_c.clear();
    ASSERT_TRUE(procsim::setup_autoload_notify(*sim, 1, true, 0));
    ASSERT_TRUE(procsim::setup_autoload_notify(*sim, 1, false, 2));
    EXPECT_TRUE(line_seen(c, acc_c, "Info@Auto Load@Data Exist@SWR1#")) << log();
    ASSERT_TRUE(sync(b, acc_b));
    EXPECT_EQ(acc_b.find("Auto Load"), std::string::npos) << acc_b;

    // The panel's answer goes to the switcher as it is, and the switcher
    // does not report it back.
    acc_c.clear();
    send_line(b, "put Info@Auto Load@Data Exist@SWR1#true");
    EXPECT_TRUE(received_hex("01 03 04 20 90 0B 01"));
    ASSERT_TRUE(sync(c, acc_c));
    EXPECT_EQ(acc_c.find("Auto Load"), std::string::npos) << acc_c;
}

// With the initial read on, the switcher's auto-load question still
// reaches the client that asked for it once the panel's initial read has
// ended.
TEST_F(SetupEndToEnd, AutoLoadQuestionAfterThePanelsInitialRead)
{
    start_varnix("LogInitLevel=2\nInitialRead=1\nTallyInit=0\nAuxInit=0\nReadTallyDataInterval=0\n",
                 one_switcher());
    fd = served_client(acc);
    ASSERT_GE(fd, 0) << log();
    ASSERT_TRUE(testsupport::wait_until(
        [&] { return log().find("pnl_init_read: Panel Initial Read Finished") != std::string::npos; },
        kInitialReadWaitMs))
        << log();
    say("add Info@Auto Load@Data Exist@SWR1");
    say("add Info@Auto Load@Start@SWR1");
    ASSERT_TRUE(sync(fd, acc));
    ASSERT_TRUE(procsim::setup_autoload_notify(*sim, 1, true, 0));
    EXPECT_TRUE(line("Info@Auto Load@Data Exist@SWR1#")) << log();
    ASSERT_TRUE(procsim::setup_autoload_notify(*sim, 1, false, 1));
    EXPECT_TRUE(line("Info@Auto Load@Start@SWR1#true")) << log();
}

// A unit prefix names the switchers of a set-up item in dual simultaneous
// operation: 48 both, one message each, 16 switcher 1.
TEST_F(SetupEndToEnd, UnitPrefixInDualOperation)
{
    start(procsim::Options(), true);
    say("set 48@" + ES + "Output@ReEntryAssign@5#13");
    EXPECT_TRUE(received_hex("01 03 04 20 BE 05 0D")) << log();
    EXPECT_TRUE(received_hex("02 03 04 20 BE 05 0D"));
    say("set 16@" + ES + "Transition@Preset Color Mix@Non Drop Key@P/P@KEY2#true");
    EXPECT_TRUE(received_hex("01 03 05 20 92 07 00 02")) << log();
}

} // namespace
