// zekmain against a stand-in Varnix (a loopback listener on the editor link
// port playing the panel): start-up reads, the initial data as bytes, a
// programmable function key learnt and played back, and the resume file
// surviving a restart byte for byte.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/support.h"
#include "tests/zekmain/support/zekmain_stack.h"

using namespace testsupport;

namespace {

using zekmain_stack::Bytes;
using zekmain_stack::Frame;
using zekmain_stack::Panel;

bool sub_is(const Frame &f, uint16_t aid, uint16_t sub)
{
    return f.aid == aid && f.data.size() >= 2 && (f.data[0] << 8 | f.data[1]) == sub;
}

// Starts zekmain with its data in /data/; returns the panel.
std::unique_ptr<Panel> start(zekmain_stack::StandInVarnix &varnix, Child &zek, const std::string &log)
{
    return varnix.start(zek, {}, {{"ZEKMAIN_DATA_DIR", "/data/"}}, log);
}

TEST(EditorSettings, StartUpInitialDataPfKeysAndResume)
{
    zekmain_stack::StandInVarnix varnix;
    ASSERT_TRUE(varnix.listening());
    const TempRoot &root = varnix.root;
    std::string log = varnix.log();
    Child zek;
    auto panel = start(varnix, zek, log);
    ASSERT_TRUE(panel);
    // First group: asked before the panel is ready; the system configuration
    // only after the address.
    ASSERT_TRUE(panel->wait_for(0x000A, {0x10, 0x4D}, kWaitMs)) << read_text(log);
    ASSERT_TRUE(panel->wait_for(0x2000, {0x00, 0x01}, kWaitMs));
    ASSERT_TRUE(panel->wait_for(0x000A, {0x00, 0x06}, kWaitMs));
    panel->answer_start_up_reads();
    ASSERT_TRUE(panel->wait_for(0x000A, {0x00, 0x08, 1, 1}, kWaitMs));
    // Second group, one read per tick, in table order.
    ASSERT_TRUE(panel->wait_for(0x000B, {0x00, 0x0E}, kWaitMs));
    ASSERT_TRUE(panel->wait_for(0x000B, {0x00, 0x0F}, kWaitMs));
    ASSERT_TRUE(panel->wait_for(0x000C, {0x32, 0x01, 1}, kWaitMs));
    ASSERT_TRUE(panel->wait_for(0x000C, {0x25, 0x00, 50}, 20000)) << read_text(log);
    // Initial data: reaction time, 90 slots, keyboard layers 0-3, speeds.
    ASSERT_TRUE(panel->wait([](const Frame &f) { return sub_is(f, 0x2007, 0x8000) && f.data.size() == 3; }, kWaitMs));
    ASSERT_TRUE(panel->wait(
        [](const Frame &f) { return sub_is(f, 0x2007, 0x8001) && f.data.size() == 3 + 720 && f.data[2] == 90; },
        kWaitMs));
    for (uint8_t layer = 0; layer < 4; ++layer)
        ASSERT_TRUE(panel->wait(
            [&](const Frame &f) {
                return sub_is(f, 0x2007, 0x8002) && f.data.size() == 2 + 3 + 3 * 98 && f.data[2] == 1 &&
                       f.data[3] == layer && f.data[4] == 98;
            },
            kWaitMs))
            << int(layer);
    ASSERT_TRUE(panel->wait(
        [](const Frame &f) {
            return sub_is(f, 0x2005, 0x8005) && f.data.size() == 2 + 36 * 5 && f.data[2] == 1 &&
                   Bytes(f.data.begin() + 3, f.data.begin() + 7) == Bytes{0x7F, 0xFF, 0xFF, 0xFF};
        },
        kWaitMs));
    ASSERT_TRUE(panel->pump_until([&] { return read_text(log).find("Initializing Done.") != std::string::npos; }, kWaitMs));
    ASSERT_EQ(root.read("/data//zekresume.dat").size(), 11302u);

    // Learn PF3: "LEARN PF", "PF3", label "A", "ENTER(TXT)", "CUT", "LEARN PF".
    for (uint16_t k : {0x10B6, 0x1255, 0x0041, 0x000A, 0x1018, 0x10B6})
        panel->key(k);
    const size_t pf3 = 1344 + 2308 + 2 * 212;
    ASSERT_TRUE(wait_until(
        [&] {
            std::string f = root.read("/data//zekresume.dat");
            return f.size() == 11302 && f[pf3] == 'A' && f[pf3 + 9] == 1 && uint8_t(f[pf3 + 12]) == 0x18 &&
                   uint8_t(f[pf3 + 13]) == 0x10;
        },
        kWaitMs))
        << read_text(log);
    // Playback: "E PFK EN", the key, and after its echo "E PFK DIS".
    panel->key(0x1255);
    ASSERT_TRUE(panel->wait_for(0x2001, {0xFF, 0x01, 1, 0, 0}, kWaitMs));
    ASSERT_TRUE(panel->wait_for(0x2001, {0x10, 0x18, 1, 0, 0}, kWaitMs));
    panel->key(0x1018, 1);
    ASSERT_TRUE(panel->wait_for(0x2001, {0xFF, 0x00, 1, 0, 0}, kWaitMs));

    // Restart: the resume file is read back and stays byte for byte.
    std::string before = root.read("/data//zekresume.dat");
    zekmain_stack::end_editor(zek);
    panel.reset();
    Child again;
    panel = start(varnix, again, log + "2");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->wait_for(0x2000, {0x00, 0x01}, kWaitMs));
    panel->answer_start_up_reads();
    ASSERT_TRUE(panel->pump_until([&] { return read_text(log + "2").find("Initializing Done.") != std::string::npos; },
                           30000))
        << read_text(log + "2");
    EXPECT_EQ(root.read("/data//zekresume.dat"), before);
    EXPECT_EQ(read_text(log + "2").find("Resume Data was mismatch"), std::string::npos);
    panel->key(0x1255);
    EXPECT_TRUE(panel->wait_for(0x2001, {0x10, 0x18, 1, 0, 0}, kWaitMs));
    EXPECT_TRUE(again.running());
    zekmain_stack::end_editor(again);
}

} // namespace
