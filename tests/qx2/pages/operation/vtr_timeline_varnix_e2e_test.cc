// End to end with the real daemon: the processor simulator plays the panel
// (its disk-recorder/VTR channels as a freshly started panel holds them),
// the real Varnix serves the menu text protocol, and qx2 of this build runs
// under Xvfb. The DDR/VTR pages, opened through the daemon's page line,
// show what the panel holds and reports, and their touches reach the panel:
// the timeline's speed of -25 % put back by Variable Set as 8000FA, its
// action and test fire; the cue-up page's Loop mode and a cleared start
// timecode; the rewind action's file and test fire.
#include "tests/procsim/plays_panel_data.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

constexpr uint16_t kDevice = 14, kOperation = 11;

class VtrPagesWithDaemon : public real_stack::RealStack {
protected:
    VtrPagesWithDaemon() : RealStack("LogInitLevel=3\n") {}
    void SetUp() override
    {
        RealStack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(run_qx2(bin_path("qx2")));
        ASSERT_NO_FATAL_FAILURE(wait_started());
    }
    // Opens a page through the daemon's page line and waits for the line
    // it sends last on creation, then until the answers are drawn.
    void page(const char *number, const std::string &last_line)
    {
        size_t from = sent_size();
        ASSERT_TRUE(relay.send_to_client(0, std::string("Page#") + number + "\r\n"));
        ASSERT_TRUE(sent_line(last_line, Long, from)) << tail(from);
    }
    // The daemon sent qx2 the notification `line` (a whole line) at or
    // after offset `from` of what it sent.
    bool answered(const std::string &line, size_t from)
    {
        auto has = [&] {
            std::string a = answers();
            for (size_t p = a.find(line, from); p != std::string::npos; p = a.find(line, p + 1)) {
                size_t e = p + line.size();
                if ((p == 0 || a[p - 1] == '\n') && (e == a.size() || a[e] == '\r' || a[e] == '\n'))
                    return true;
            }
            return false;
        };
        return wait_until(has, Long);
    }
    // What the daemon sent qx2 of the device items (for failure messages).
    std::string device_answers()
    {
        std::string a = answers(), out;
        for (size_t p = 0, e; p < a.size(); p = e + 1) {
            e = a.find('\n', p);
            if (e == std::string::npos)
                e = a.size();
            std::string l = a.substr(p, e - p);
            if (!l.empty() && l.back() == '\r')
                l.pop_back();
            if (l.find("DDR/VTR") != std::string::npos)
                out += l + "\n";
        }
        return "--- device answers:\n" + out + tail(0);
    }
    // A touch of (x, y) that makes qx2 send `line`.
    void touch(int x, int y, const std::string &line)
    {
        size_t from = sent_size();
        click(x, y);
        ASSERT_TRUE(sent_line(line, Long, from)) << tail(from);
    }
    bool panel_holds(uint16_t aid, uint16_t cmd, const procsim::Bytes &index, const procsim::Bytes &value)
    {
        return wait_until([&] { return procsim::panel_value(*sim, aid, cmd, index) == value; }, Long);
    }
    bool panel_got(const procsim::Bytes &msg)
    {
        return sim->wait_received(
            [&](const std::vector<procsim::Frame> &fr) {
                for (const procsim::Frame &f : fr)
                    if (f.link == procsim::PANEL_LINK && f.payload == msg)
                        return true;
                return false;
            },
            Long);
    }
};

TEST_F(VtrPagesWithDaemon, TimelineSpeedActionAndTestFireReachThePanel)
{
    ASSERT_NO_FATAL_FAILURE(page("5332.0", "put Device@DDR/VTR@Cueup&Play@Tally Back#true"));
    ASSERT_TRUE(answered("Device@DDR/VTR@Timeline@Action@1#No Assign", 0)) << device_answers();
    ASSERT_TRUE(answered("Device@DDR/VTR@Cueup&Play@Current Status@12#NO ASSIGN", 0)) << device_answers();

    // The panel reports a speed of -25 % for device 1: the speed knob
    // follows, and Variable Set puts its word back.
    size_t mark = answers().size();
    ASSERT_TRUE(procsim::device_report(*sim, kDevice, 0x0203, {0}, {0x00, 0x80, 0x00, 0xFA}));
    ASSERT_TRUE(answered("Device@DDR/VTR@Timeline@Speed@1#0x008000FA", mark)) << device_answers();
    ASSERT_TRUE(lines_drawn());
    ASSERT_NO_FATAL_FAILURE(touch(448, 392, "put Device@DDR/VTR@Timeline@Speed@1#8000FA"));
    EXPECT_TRUE(panel_holds(kDevice, 0x0203, {0}, {0x00, 0x80, 0x00, 0xFA}));

    // Start: the panel stores the action and the daemon reports it back.
    mark = answers().size();
    ASSERT_NO_FATAL_FAILURE(touch(252, 392, "put Device@DDR/VTR@Timeline@Action@1#Start"));
    EXPECT_TRUE(panel_holds(kDevice, 0x0204, {0}, {2}));
    EXPECT_TRUE(answered("Device@DDR/VTR@Timeline@Action@1#Start", mark)) << device_answers();

    // Test Fire of device 1's work buffer: buffer 2 (disk recorders), channel 0.
    sim->clear_received();
    ASSERT_NO_FATAL_FAILURE(touch(644, 480, "put Device@DDR/VTR@Timeline@Test Fire@VTR/DDR@1#true"));
    EXPECT_TRUE(panel_got(procsim::panel_message(kDevice, 0x8F01, {2, 0})));
    EXPECT_TRUE(qx2.running());
}

TEST_F(VtrPagesWithDaemon, CueupModeAndClearedStartTimecodeReachThePanel)
{
    ASSERT_NO_FATAL_FAILURE(page("5331.0", "read Device@DDR/VTR@Cueup&Play@Mode@12"));
    ASSERT_TRUE(answered("Device@DDR/VTR@Cueup&Play@Mode@1#Normal", 0)) << device_answers();
    ASSERT_TRUE(lines_drawn());

    size_t mark = answers().size();
    ASSERT_NO_FATAL_FAILURE(touch(154, 480, "put Device@DDR/VTR@Cueup&Play@Mode@1#Grayout_Loop"));
    EXPECT_TRUE(panel_holds(kOperation, 0x001A, {0}, {2}));
    EXPECT_TRUE(answered("Device@DDR/VTR@Cueup&Play@Mode@1#Grayout_Loop", mark)) << device_answers();

    // A start timecode set on the panel, cleared from the page.
    mark = answers().size();
    ASSERT_TRUE(procsim::device_report(*sim, kDevice, 0x1200, {0, 0, 0}, {0x00, 0x10, 0x00, 0x00}));
    ASSERT_TRUE(answered("Device@DDR/VTR@Cueup&Play@Start TC@1#0x00100000", mark)) << device_answers();
    ASSERT_TRUE(lines_drawn());
    mark = answers().size();
    ASSERT_NO_FATAL_FAILURE(touch(252, 392, "put Device@DDR/VTR@Cueup&Play@Start TC@1#FFFFFFFF"));
    EXPECT_TRUE(answered("Device@DDR/VTR@Cueup&Play@Start TC@1#0xFFFFFFFF", mark)) << device_answers();
    EXPECT_TRUE(qx2.running());
}

TEST_F(VtrPagesWithDaemon, RewindActionFileSetAndTestFireReachThePanel)
{
    ASSERT_NO_FATAL_FAILURE(page("5332.1", "read Device@DDR/VTR@Cueup&Play@Mode@12"));
    size_t mark = answers().size();
    procsim::Bytes name(24, 0);
    for (size_t i = 0; i < 5; i++)
        name[i] = static_cast<uint8_t>("CLIP7"[i]);
    ASSERT_TRUE(procsim::device_report(*sim, kDevice, 0x2307, {0}, name));
    ASSERT_TRUE(answered("Device@DDR/VTR@Timeline@Rewind@Current File@1#CLIP7", mark)) << device_answers();
    ASSERT_TRUE(lines_drawn());

    mark = answers().size();
    ASSERT_NO_FATAL_FAILURE(touch(546, 480, "put Device@DDR/VTR@Timeline@Rewind@File Name@1#CLIP7"));
    EXPECT_TRUE(answered("Device@DDR/VTR@Timeline@Rewind@File Name@1#CLIP7", mark)) << device_answers();

    sim->clear_received();
    ASSERT_NO_FATAL_FAILURE(touch(644, 480, "put Device@DDR/VTR@Timeline@Rewind@Test Fire@VTR/DDR@1#0"));
    EXPECT_TRUE(panel_got(procsim::panel_message(kDevice, 0x9F00, {2, 0, 0, 0})));
    EXPECT_TRUE(qx2.running());
}

} // namespace
