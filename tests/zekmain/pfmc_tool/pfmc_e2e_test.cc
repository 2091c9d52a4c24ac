// zekmain against a stand-in Varnix: the panel runs a measurement of the
// main loop (mode 1) and one of simulated monitor-select keys (mode 3); the
// log and the tables appear in the data folder.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/support.h"
#include "tests/zekmain/support/editor_files_kit.h"
#include "tests/zekmain/support/zekmain_stack.h"
#include "zekmain/pfmc_tool/pfmc_main.h"

using namespace testsupport;

namespace {

using zekmain_stack::Bytes;
using zekmain_stack::Panel;
using editor_files_kit::crlf_lines;

class PfmcEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(varnix.listening());
        varnix.root.mkdirs("/data/LOG/PERFORMANCE/COMM");
        varnix.root.mkdirs("/data/LOG/PERFORMANCE/MONSEL_UI");
        log = varnix.log();
        panel = varnix.start(zek, {}, {{"ZEKMAIN_DATA_DIR", "/data/"}}, log);
        ASSERT_TRUE(panel);
        ASSERT_TRUE(panel->wait_for(0x2000, {0x00, 0x01}, kWaitMs)) << read_text(log);
        panel->answer_start_up_reads();
        ASSERT_TRUE(
            panel->pump_until([&] { return read_text(log).find("Initializing Done.") != std::string::npos; }, 30000))
            << read_text(log);
    }
    void TearDown() override { zekmain_stack::end_editor(zek); }

    std::string file(const std::string &dir, const std::string &name)
    {
        return varnix.root.read("/data/LOG/PERFORMANCE/" + dir + name);
    }
    // Sends a measurement message and waits for the editor's reply.
    void pfmc(const Bytes &data, const Bytes &reply)
    {
        panel->send(0x20FF, data);
        ASSERT_TRUE(panel->wait_for(0x20FF, reply, kWaitMs)) << read_text(log);
    }
    // Data messages, each in a pass of its own: the next goes only once the
    // record of the last one is in the log.
    void feed(const std::string &dir, int count, size_t record)
    {
        for (int i = 1; i <= count; ++i) {
            Bytes d = {0x80, 0x01, 0x00, uint8_t(0x40 + i)};
            pfmc(d, d);
            ASSERT_TRUE(wait_until([&] { return file(dir, "main.log").size() == record * size_t(i); }, kWaitMs))
                << i << " " << file(dir, "main.log").size();
        }
    }

    zekmain_stack::StandInVarnix varnix;
    Child zek;
    std::unique_ptr<Panel> panel;
    std::string log;
};

TEST_F(PfmcEditor, MainLoopRunFromThePanel)
{
    pfmc({0x80, 0x00, 1}, {0x80, 0x00, 1});
    feed("COMM/", 3, CommLogLen);
    pfmc({0x80, 0x02}, {0x80, 0x02});
    std::string log_bytes = file("COMM/", "main.log");
    ASSERT_EQ(log_bytes.size(), 132u);
    for (int i = 0; i < 3; ++i) {
        ZEK_PFMC_COMM_DATA d;
        std::memcpy(&d, log_bytes.data() + i * CommLogLen, sizeof(d));
        EXPECT_EQ(d.index, i + 1);
        // Start, the editor link read, end.
        EXPECT_EQ(d.flg & 0x8003, 0x8003) << std::hex << d.flg;
    }
    auto lines = crlf_lines(file("COMM/", "main.txt"));
    ASSERT_EQ(lines.size(), 6u) << file("COMM/", "main.txt");
    EXPECT_EQ(lines[0], "-------+---------+" + std::string(64, '-'));
    EXPECT_EQ(lines[1], " INDEX | INTERVAL| TIME (START => PIP => INT => TOLM => END)");
    EXPECT_EQ(lines[2].substr(0, 19), " 00001 | ------- | ");
    EXPECT_EQ(lines[3].substr(0, 9), " 00002 | ");
    EXPECT_EQ(lines[4].substr(0, 9), " 00003 | ");
    EXPECT_EQ(lines[5], lines[0]);
    auto rslt = crlf_lines(file("COMM/", "result.txt"));
    ASSERT_EQ(rslt.size(), 6u);
    EXPECT_EQ(rslt[1], " INDEX | INTERVAL| PROC ALL (START => PIP => INT => TOLM => END)");
    // Nothing is written into the other modes' folders.
    EXPECT_FALSE(varnix.root.exists("/data/LOG/PERFORMANCE/MONSEL_UI/main.log"));
    EXPECT_TRUE(zek.running());
}

TEST_F(PfmcEditor, MonitorSelectRunPressesP1ToP5AndP1Again)
{
    pfmc({0x80, 0x00, 3}, {0x80, 0x00, 3});
    // A second start while the run goes is refused without a reply.
    panel->send(0x20FF, {0x80, 0x00, 1});
    feed("MONSEL_UI/", 6, UILogLen);
    pfmc({0x80, 0x02}, {0x80, 0x02});
    EXPECT_FALSE(panel->seen(0x20FF, {0x80, 0x00, 1}, 0));
    EXPECT_FALSE(varnix.root.exists("/data/LOG/PERFORMANCE/COMM/main.log"));

    std::string log_bytes = file("MONSEL_UI/", "main.log");
    ASSERT_EQ(log_bytes.size(), 6u * UILogLen);
    const uint16_t keys[] = {0x101F, 0x1020, 0x1021, 0x1022, 0x1023, 0x101F};
    for (int i = 0; i < 6; ++i) {
        ZEK_PFMC_UI_DATA d;
        std::memcpy(&d, log_bytes.data() + i * UILogLen, sizeof(d));
        EXPECT_EQ(d.cmd1[0], 0x2001);
        EXPECT_EQ(d.cmd2[0], keys[i]);
    }
    auto lines = crlf_lines(file("MONSEL_UI/", "main.txt"));
    ASSERT_EQ(lines.size(), 9u) << file("MONSEL_UI/", "main.txt");
    EXPECT_EQ(lines[1], "   KEY (CMD ID)  | INTERVAL| TIME (START => PIP => INT => TOLM => END)");
    const char *names[] = {"[P1]", "[P2]", "[P3]", "[P4]", "[P5]", "[P1]"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lines[2 + i].substr(0, 19), std::string(12, ' ') + names[i] + " | ") << lines[2 + i];
    auto rslt = crlf_lines(file("MONSEL_UI/", "result.txt"));
    ASSERT_EQ(rslt.size(), 9u);
    EXPECT_EQ(rslt[1], "   KEY (CMD ID)  | INTERVAL| PROC ALL (START => PIP => INT => TOLM => END)");
    EXPECT_TRUE(zek.running());
}

} // namespace
