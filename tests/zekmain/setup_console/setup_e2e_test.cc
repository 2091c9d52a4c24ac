// zekmain against a stand-in Varnix playing the panel: the setup menu opened
// from the edit console with the SETUP key, pages changed and confirmed with
// the panel's keys, what reaches the panel, and the confirmed setup kept in
// the resume file over a restart.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "tests/support/support.h"
#include "tests/zekmain/support/editor_files_kit.h"
#include "tests/zekmain/support/zekmain_stack.h"
#include "zekmain/PNL/zek_setup_data.h"

using namespace testsupport;

namespace {

using zekmain_stack::Bytes;
using zekmain_stack::Frame;
using zekmain_stack::Panel;

constexpr uint16_t K_SETUP = 0x1101, K_RET = 0x100F, K_DOWN = 0x103E, K_ALL_STOP = 0x1039;
constexpr uint16_t F(int n) { return static_cast<uint16_t>(0x1052 + n); }

// The lamp pattern sent when the console mode changes: 1 for the setup
// console, 2 for the edit console.
const Bytes LAMP_SETUP = {0x80, 0x02, 0x01};
const Bytes LAMP_EDIT = {0x80, 0x02, 0x02};

class SetupConsoleEndToEnd : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(varnix.listening());
        varnix.root.mkdirs("/data");
        varnix.root.write("/data/zekprojresume.dat", editor_files_kit::proj_resume("PROJ1", "EDL1"));
    }
    // Starts zekmain and answers the start-up reads; the panel once it is
    // ready for keys.
    std::unique_ptr<Panel> start(Child &zek, const std::string &log)
    {
        auto panel = varnix.start(zek, {}, {{"ZEKMAIN_DATA_DIR", "/data/"}}, log);
        if (!panel)
            return nullptr;
        EXPECT_TRUE(panel->wait_for(0x2000, {0x00, 0x01}, kWaitMs)) << read_text(log);
        panel->answer_start_up_reads();
        EXPECT_TRUE(panel->pump_until([&] { return read_text(log).find("Initializing Done.") != std::string::npos; },
                               30000))
            << read_text(log);
        return panel;
    }
    // Opens a page from the edit console: SETUP, then its main-page key; the
    // setup console's lamp pattern shows the console mode changed.
    bool open_page(Panel &panel, int fkey)
    {
        panel.key(K_SETUP);
        panel.key(F(fkey));
        return panel.wait_for(0x2004, LAMP_SETUP, kWaitMs);
    }
    std::string setup_in_file()
    {
        std::string f = varnix.root.read("/data//zekresume.dat");
        return f.size() == 11302 ? f.substr(8, sizeof(_ZEK_SETUP_DATA)) : std::string();
    }

    zekmain_stack::StandInVarnix varnix;
};

TEST_F(SetupConsoleEndToEnd, PagesConfirmedFromThePanelReachItAndSurviveARestart)
{
    std::string log = varnix.log();
    Child zek;
    auto panel = start(zek, log);
    ASSERT_TRUE(panel);

    // KEYBOARD SETTING: JOG DIAL RESPONSE (row 3) to HIGH, RET.
    // The setup console's lamp pattern comes only when zekmain holds the
    // setup console (its start-up send, setup_send_all_data, links it in).
    ASSERT_TRUE(open_page(*panel, 1)) << "no setup console in zekmain\n" << read_text(log);
    for (uint16_t k : {K_DOWN, K_DOWN, K_DOWN, F(3), K_RET})
        panel->key(k);
    ASSERT_TRUE(panel->wait_for(0x2007, {0x81, 0x10, 0x02}, kWaitMs)) << read_text(log);
    EXPECT_TRUE(panel->wait_for(0x2007, {0x81, 0x11, 0x00}, kWaitMs));
    EXPECT_TRUE(panel->wait_for(0x2004, LAMP_EDIT, kWaitMs)); // back in the edit console
    // The frame it came in: PCL length 9, PIP, PIP length 5, AID 0x2007.
    EXPECT_EQ(zekmain_stack::pip_frame(0x2007, {0x81, 0x10, 0x02}),
              (Bytes{0x00, 0x09, 0x00, 0x04, 0x00, 0x05, 0x20, 0x07, 0x81, 0x10, 0x02}));

    // SWITCHER CONTROL: monitoring (row 1) from PVW BUS to RECORDER takes the
    // mixer monitoring along; both are sent.
    ASSERT_TRUE(open_page(*panel, 3));
    for (uint16_t k : {K_DOWN, F(1), K_RET})
        panel->key(k);
    EXPECT_TRUE(panel->wait_for(0x2007, {0x81, 0x20, 0x00}, kWaitMs));
    EXPECT_TRUE(panel->wait_for(0x2007, {0x81, 0x21, 0x00}, kWaitMs));
    EXPECT_TRUE(panel->wait_for(0x2007, {0x81, 0x22, 0x01}, kWaitMs));
    EXPECT_TRUE(panel->wait_for(0x2007, {0x81, 0x23, 0x00}, kWaitMs));
    EXPECT_TRUE(panel->wait_for(0x2007, {0x81, 0x31, 0x00}, kWaitMs));

    // ALL STOP on row 0 steps the control: EVT ONLY, PVW BUS+EVT, XPT DSBL,
    // DISABLE, PVW BUS ONLY, ENABLE; each confirmed and sent.
    for (uint8_t v : {3, 4, 5, 1, 2, 0}) {
        ASSERT_TRUE(open_page(*panel, 3));
        panel->key(K_ALL_STOP);
        panel->key(K_RET);
        EXPECT_TRUE(panel->wait_for(0x2007, {0x81, 0x20, v}, kWaitMs)) << int(v);
    }

    // The resume file holds what the console set.
    _ZEK_SETUP_DATA want;
    zek_setup_data_init(&want);
    want.ctrl_pnl.jog_dial_response = 2;
    want.swer_ctrl.monitoring = 0;
    want.mixer_ctrl.monitoring = 0;
    const std::string want_bytes(reinterpret_cast<const char *>(&want), sizeof(want));
    ASSERT_TRUE(wait_until([&] { return setup_in_file() == want_bytes; }, kWaitMs));

    // Restart: the setup is read back from the resume file.
    std::string before = varnix.root.read("/data//zekresume.dat");
    zekmain_stack::end_editor(zek);
    panel.reset();
    Child again;
    panel = start(again, log + "2");
    ASSERT_TRUE(panel);
    EXPECT_EQ(read_text(log + "2").find("Resume Data was mismatch"), std::string::npos);
    EXPECT_EQ(varnix.root.read("/data//zekresume.dat"), before);
    // Confirming the pages unchanged sends the restored values.
    ASSERT_TRUE(open_page(*panel, 1));
    panel->key(K_RET);
    EXPECT_TRUE(panel->wait_for(0x2007, {0x81, 0x10, 0x02}, kWaitMs)) << read_text(log + "2");
    ASSERT_TRUE(open_page(*panel, 3));
    panel->key(K_RET);
    EXPECT_TRUE(panel->wait_for(0x2007, {0x81, 0x20, 0x00}, kWaitMs));
    EXPECT_TRUE(panel->wait_for(0x2007, {0x81, 0x21, 0x00}, kWaitMs));
    EXPECT_TRUE(panel->wait_for(0x2007, {0x81, 0x31, 0x00}, kWaitMs));
    EXPECT_EQ(setup_in_file(), want_bytes);
    EXPECT_TRUE(again.running());
    zekmain_stack::end_editor(again);
}

} // namespace
