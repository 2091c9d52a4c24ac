// End to end: a text client's lines on the M/E bank rows reach the
// simulated switchers as their messages, and the switchers' answers come
// back as notification lines (the Varnix binary and the processor
// simulator on loopback).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/procsim/procsim.h"
#include "tests/support/support.h"

using testsupport::Child;
using testsupport::TempRoot;

namespace {

// How long a frame or line may take under a loaded sanitizer build.
constexpr int Wait = 15000;

using procsim::Bytes;

class SwitcherBankLines : public ::testing::Test {
protected:
    TempRoot root;
    int off = 0;
    Child varnix;
    std::unique_ptr<procsim::Sim> sim;
    int fd = -1;
    std::string acc; // what the text client has received so far

    void SetUp() override
    {
        off = testsupport::pick_port_offset({9800, 9801, 9999, 10000, 10001, 10003});
        ASSERT_GT(off, 0);
        root.stand_in_tool("/sbin/sfdisk", 0);
        root.write("/usr/local/lib/Varnix/Varnix.ini", "LogInitLevel=3\nInitialRead=0\nReadTallyDataInterval=0\n");
    }
    void TearDown() override
    {
        if (fd >= 0)
            close(fd);
        varnix.stop(15, 3000);
        if (sim)
            sim->stop();
    }

    // swr_ids: the switchers of this panel's System Config; opmode: the
    // System Operation Mode (0 single, 2 dual simultaneous).
    void start(uint8_t swr1, uint8_t swr2, uint8_t opmode)
    {
        procsim::Options o;
        o.port_offset = off;
        o.swr_ids[0] = swr1;
        o.swr_ids[1] = swr2;
        o.opmode = opmode;
        sim = std::make_unique<procsim::Sim>(o);
        // The crosspoint assignment of every bus of every bank: two address
        // bytes and a 16-bit value.
        for (uint8_t ea : {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x70, 0x71, 0x72, 0x73})
            for (uint8_t bus = 0; bus < 16; bus++)
                sim->define_swr_item({{ea, bus}, 2});
        ASSERT_TRUE(sim->start());
        std::vector<std::string> argv{testsupport::bin_path("Varnix"), "127.0.0.1"};
        ASSERT_TRUE(varnix.start(argv, {{"PANEL_ROOT", root.path()}, {"PANEL_PORT_OFFSET", std::to_string(off)}},
                                 root.at("/var/tmp/varnix.out")));
        ASSERT_TRUE(sim->wait_for([&] { return sim->startup_sent(); }, Wait));
        fd = testsupport::tcp_connect(10001 + off, Wait);
        ASSERT_GE(fd, 0);
    }

    void send_line(const std::string &line) { ASSERT_TRUE(testsupport::send_all(fd, line + "\n")); }

    // Number of frames received from Varnix whose payload is msg (hex).
    int frames(const std::string &msg) const
    {
        int n = 0;
        for (const procsim::Frame &f : sim->received())
            if (procsim::to_hex(f.payload) == msg)
                n++;
        return n;
    }
    bool wait_frames(const std::string &msg, int count = 1)
    {
        return sim->wait_received(
            [&](const std::vector<procsim::Frame> &fs) {
                int n = 0;
                for (const procsim::Frame &f : fs)
                    if (procsim::to_hex(f.payload) == msg)
                        n++;
                return n >= count;
            },
            Wait);
    }
    // Waits for the notification line; the lines before it stay in acc.
    bool wait_line(const std::string &line)
    {
        std::string want = line + "\r\n";
        return testsupport::recv_until(fd, acc, [&](const std::string &a) { return a.find(want) != std::string::npos; },
                                       Wait);
    }
    int lines(const std::string &line) const
    {
        std::string want = line + "\r\n";
        int n = 0;
        for (size_t p = 0; (p = acc.find(want, p)) != std::string::npos; p += want.size())
            n++;
        return n;
    }
    // Varnix's log with the files its size limit turned over (oldest first).
    std::string log() const
    {
        std::string all;
        for (int n = 9; n >= 0; n--)
            all += root.read("/var/log2/Varnix.log." + std::to_string(n));
        return all + root.read("/var/log2/Varnix.log");
    }
};

TEST_F(SwitcherBankLines, OneSwitcherPutGetAddReadDefaultAssign)
{
    start(1, 0, 0);
    send_line("put M/E-2@Status@Xpt Assign@K3F#5");
    EXPECT_TRUE(wait_frames("01 03 04 02 89 00 05")) << log();
    send_line("put M/E-2@Status@Xpt Assign@K3F#5,KeySrc");
    EXPECT_TRUE(wait_frames("01 03 04 02 89 80 05"));

    // A lasting subscription: read now, then every change.
    send_line("add M/E-2@Status@Xpt Assign@K3F");
    EXPECT_TRUE(wait_frames("01 03 02 02 09"));
    EXPECT_TRUE(wait_line("M/E-2@Status@Xpt Assign@K3F#5,KeySrc"));
    ASSERT_TRUE(sim->swr_report(1, {0x02, 0x09}, {0x00, 0x0C}));
    EXPECT_TRUE(wait_line("M/E-2@Status@Xpt Assign@K3F#12"));

    // Another bus changes: nothing for K3F until K3F itself changes.
    ASSERT_TRUE(sim->swr_report(1, {0x02, 0x0A}, {0x00, 0x03}));
    ASSERT_TRUE(sim->swr_report(1, {0x02, 0x09}, {0x00, 0x06}));
    EXPECT_TRUE(wait_line("M/E-2@Status@Xpt Assign@K3F#6"));
    EXPECT_EQ(acc.find("K3S"), std::string::npos);
    EXPECT_EQ(lines("M/E-2@Status@Xpt Assign@K3F#12"), 1);

    // One-shot reads (of buses never written: crosspoint 1, as a switcher
    // starts): one line each, later changes are not reported to them.
    send_line("get M/E-1@Status@Xpt Assign@K1F");
    EXPECT_TRUE(wait_frames("01 03 02 01 07"));
    EXPECT_TRUE(wait_line("M/E-1@Status@Xpt Assign@K1F#1"));
    send_line("read PGM/PST@Status@Xpt Assign@A-BUS");
    EXPECT_TRUE(wait_frames("01 03 02 00 00"));
    EXPECT_TRUE(wait_line("PGM/PST@Status@Xpt Assign@A-BUS#1"));
    ASSERT_TRUE(sim->swr_report(1, {0x01, 0x07}, {0x80, 0x02}));
    ASSERT_TRUE(sim->swr_report(1, {0x00, 0x00}, {0x00, 0x09}));
    ASSERT_TRUE(sim->swr_report(1, {0x02, 0x09}, {0x00, 0x07}));
    EXPECT_TRUE(wait_line("M/E-2@Status@Xpt Assign@K3F#7"));
    EXPECT_EQ(acc.find("K1F#2,KeySrc"), std::string::npos);
    EXPECT_EQ(acc.find("A-BUS#9"), std::string::npos);

    // default on the banks and branches.
    send_line("default M/E-2@Key3");
    EXPECT_TRUE(wait_frames("01 03 05 20 84 03 03 14"));
    send_line("default M/E-3");
    EXPECT_TRUE(wait_frames("01 03 04 20 84 20 08"));
    send_line("default PGM/PST");
    EXPECT_TRUE(wait_frames("01 03 04 20 84 20 01"));

    // Refused: assign and default on a crosspoint, default on P/P, a
    // branch row read; nothing is sent for them (the put after them is the
    // next message out).
    sim->clear_received();
    send_line("assign Knob0#M/E-2@Status@Xpt Assign@K3F");
    send_line("default M/E-2@Status@Xpt Assign@K3F");
    send_line("default P/P");
    send_line("get M/E-1@Key1");
    send_line("put M/E-1@Status@Xpt Assign@UTIL1#3");
    EXPECT_TRUE(wait_frames("01 03 04 01 8F 00 03"));
    for (const procsim::Frame &f : sim->received()) {
        const Bytes &p = f.payload;
        bool swr = p.size() >= 3 && p[1] == 3 && (p[0] == 1 || p[0] == 2 || p[0] == 128);
        bool knob = p.size() >= 6 && p[0] == 0 && p[1] == 4 && p[4] == 0 && p[5] == 4;
        EXPECT_FALSE(knob) << procsim::to_hex(p);
        if (swr) {
            EXPECT_EQ(procsim::to_hex(p), "01 03 04 01 8F 00 03");
        }
    }
    EXPECT_NE(log().find("ktr_enc_defaultrecall: not supportted command, cmdid [0x05]."), std::string::npos);
}

TEST_F(SwitcherBankLines, BothSwitchersAndUnitPrefixes)
{
    start(1, 2, 2);
    // Both switchers in this panel's record: one message for both.
    send_line("put M/E-2@Status@Xpt Assign@K3F#5");
    EXPECT_TRUE(wait_frames("80 03 04 02 89 00 05")) << log();
    // 48@: one message to each.
    send_line("put 48@M/E-1 SUB@Status@Xpt Assign@UTIL2#4");
    EXPECT_TRUE(wait_frames("01 03 04 05 82 00 04"));
    EXPECT_TRUE(wait_frames("02 03 04 05 82 00 04"));
    EXPECT_EQ(frames("80 03 04 05 82 00 04"), 0);
    send_line("default 48@M/E-3");
    EXPECT_TRUE(wait_frames("01 03 04 20 84 20 08"));
    EXPECT_TRUE(wait_frames("02 03 04 20 84 20 08"));

    // A subscription of switcher 2 reads and reports switcher 2.
    send_line("add 32@M/E-2@Status@Xpt Assign@K2F");
    EXPECT_TRUE(wait_frames("02 03 02 02 0D"));
    EXPECT_TRUE(wait_line("32@M/E-2@Status@Xpt Assign@K2F#1"));
    ASSERT_TRUE(sim->swr_report(2, {0x02, 0x0D}, {0x80, 0x07}));
    EXPECT_TRUE(wait_line("32@M/E-2@Status@Xpt Assign@K2F#7,KeySrc"));

    // Without a prefix the subscription reads switcher 1.
    send_line("add M/E-3@Status@Xpt Assign@K4S");
    EXPECT_TRUE(wait_frames("80 03 02 03 0C"));
    EXPECT_TRUE(wait_line("M/E-3@Status@Xpt Assign@K4S#1"));
    ASSERT_TRUE(sim->swr_report(1, {0x03, 0x0C}, {0x00, 0x21}));
    EXPECT_TRUE(wait_line("M/E-3@Status@Xpt Assign@K4S#33"));
    // The BOTH regions pass their region byte through.
    send_line("put M/E-3 BOTH@Status@Xpt Assign@K4S#2");
    EXPECT_TRUE(wait_frames("80 03 04 73 8C 00 02"));
    EXPECT_EQ(lines("32@M/E-2@Status@Xpt Assign@K2F#7,KeySrc"), 1);
}

} // namespace
