// zekmain against a stand-in Varnix: start-up, keys, marks, the heartbeat,
// reconnection and garbage from the peer.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/support.h"
#include "tests/zekmain/support/zekmain_stack.h"

using namespace testsupport;

namespace {

using zekmain_stack::Bytes;
using zekmain_stack::pip_frame;

size_t count_of(const std::string &text, const std::string &what)
{
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
        ++n;
    return n;
}

const Bytes HEARTBEAT_START = {0x81, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};

// The source selection the editor sends the panel (AID 0x2004, sub-code
// 0x8000).
bool is_source_selection(const zekmain_stack::Frame &f)
{
    return f.aid == 0x2004 && f.data.size() > 2 && f.data[0] == 0x80 && f.data[1] == 0x00;
}

TEST(EditorLink, StartsUpTakesKeysAndReconnects)
{
    zekmain_stack::StandInVarnix varnix;
    ASSERT_TRUE(varnix.listening());
    std::string log = varnix.log();
    Child zek;
    auto panel = varnix.start(zek, {"-m", "WDQ-9474"}, {}, log);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->seen(0x2004, HEARTBEAT_START, kWaitMs)) << read_text(log);
    // The start-up reads go out; the panel answers them.
    ASSERT_TRUE(panel->seen(0x2000, {0x00, 0x01}, kWaitMs));
    panel->answer_start_up_reads();
    // The second group of reads follows, then the data and keyboard set-up;
    // the start-up makes the default project and EDL in the fresh data tree,
    // so the first console is the DM console (lamp 2).
    ASSERT_TRUE(panel->seen(0x000C, {0x25, 0x00, 50}, 20000)) << read_text(log);
    ASSERT_TRUE(panel->seen(0x2003, {0x80, 0x00, 0}, kWaitMs));
    ASSERT_TRUE(panel->seen(0x2004, {0x80, 0x02, 2}, kWaitMs)) << read_text(log);
    ASSERT_TRUE(panel->pump_until([&] { return read_text(log).find("Initializing Done.") != std::string::npos; }, kWaitMs));
    EXPECT_TRUE(varnix.root.exists("/data/PROJ/DEFAULT/projinf"));
    EXPECT_TRUE(varnix.root.exists("/data/PROJ/DEFAULT/DEFAULT/edlinf"));

    // A mark beeps (type 1); the frames up to the beep are taken.
    panel->send(0x2005, {0x80, 0x04, 0, 3, 0x01, 0x00, 0x00, 0x00});
    EXPECT_TRUE(panel->wait_for(0x2003, {0x80, 0x03, 1}, kWaitMs));
    // A key reaches the handler of the current console: CUT opens the CUT
    // dialog, which switches the panel's assign-key control off, and selects
    // the edit's from source, which goes to the panel.
    panel->send(0x2001, {0x10, 0x18, 0, 0, 0});
    ASSERT_TRUE(panel->wait_for(0x2004, {0x80, 0x06, 0}, kWaitMs)) << read_text(log);
    ASSERT_TRUE(panel->wait([](const zekmain_stack::Frame &f) { return is_source_selection(f); }, kWaitMs))
        << read_text(log);
    // The steady heartbeat counts up in steps of 16.
    EXPECT_TRUE(panel->seen(0x2004, {0x81, 0x00, 0, 0, 0, 16}, kWaitMs));
    EXPECT_TRUE(panel->seen(0x2004, {0x81, 0x00, 0, 0, 0, 32}, kWaitMs));

    // The link goes away: the editor connects again and repeats only the
    // link stages.
    size_t buffers = count_of(read_text(log), "initializing buffers...");
    size_t sending = count_of(read_text(log), "sending data to panel...done");
    panel->close_link();
    panel = varnix.accept_panel();
    ASSERT_TRUE(panel->seen(0x2004, HEARTBEAT_START, kWaitMs)) << read_text(log);
    ASSERT_TRUE(panel->seen(0x000A, {0x10, 0x4D}, kWaitMs));
    panel->answer_start_up_reads();
    ASSERT_TRUE(panel->seen(0x2003, {0x80, 0x00, 0}, 30000)) << read_text(log);
    ASSERT_TRUE(
        wait_until([&] { return count_of(read_text(log), "sending data to panel...done") > sending; }, kWaitMs));
    // A mark again marks the point after which frames count; then MIX opens
    // the MIX dialog of the DM console in the same way.
    panel->send(0x2005, {0x80, 0x04, 0, 4, 0x01, 0x00, 0x00, 0x00});
    ASSERT_TRUE(panel->wait_for(0x2003, {0x80, 0x03, 1}, kWaitMs)) << read_text(log);
    panel->send(0x2001, {0x10, 0x19, 0, 0, 0});
    ASSERT_TRUE(panel->wait_for(0x2004, {0x80, 0x06, 0}, kWaitMs)) << read_text(log);
    ASSERT_TRUE(panel->wait([](const zekmain_stack::Frame &f) { return is_source_selection(f); }, kWaitMs))
        << read_text(log);
    std::string text = read_text(log);
    EXPECT_EQ(count_of(text, "initializing buffers..."), buffers);
    EXPECT_GE(count_of(text, "connecting...done"), 2u);
    EXPECT_GE(count_of(text, "initializeng keyboard...done"), 2u);
    EXPECT_TRUE(zek.running());
    zekmain_stack::end_editor(zek);
}

TEST(EditorLink, GarbageFromThePeerNeverEndsTheEditor)
{
    zekmain_stack::StandInVarnix varnix;
    ASSERT_TRUE(varnix.listening());
    std::string log = varnix.log();
    Child zek;
    auto panel = varnix.start(zek, {"-m", "X"}, {}, log);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->seen(0x2004, HEARTBEAT_START, kWaitMs));
    Bytes over(2 + 2000, 0xEE);
    over[0] = 0x07;
    over[1] = 0xD0;
    const Bytes junk[] = {
        {0x00, 0x03, 0x00, 0x07, 0x01},                   // unknown pid
        {0x00, 0x06, 0x00, 0x04, 0x00, 0x09, 0x20, 0x01}, // pip longer than unit
        {0x00, 0x04, 0x00, 0x04, 0x00, 0x02},             // pip count without aid
        {0x00, 0x00},                                     // empty frame
        over,                                             // longer than any frame
        pip_frame(0x2001, {0x10}),                        // key code cut short
        pip_frame(0x2005, {0x80, 0x04, 0, 99, 1, 2, 3}),  // mark of an unknown id, cut short
        pip_frame(0x2005, {0x80, 0x03, 200, 1}),          // status of an unknown id
    };
    for (const Bytes &j : junk)
        panel->send_raw(j);
    // The address and the other answers still count after the junk.
    panel->answer_start_up_reads();
    EXPECT_TRUE(panel->seen(0x000B, {0x00, 0x0E}, kWaitMs)) << read_text(log);
    EXPECT_TRUE(zek.running());
    std::string text = read_text(log);
    EXPECT_NE(text.find("frame too long"), std::string::npos);
    EXPECT_NE(text.find("pclDecode Error"), std::string::npos);
    zekmain_stack::end_editor(zek);
}

} // namespace
