// End to end: one change of an item gives a text client one line per
// subscribed path: a key's chroma auto byte that one of its two paths
// cannot show, and a panel setting the client writes and the panel echoes
// (the Varnix binary and the processor simulator on loopback).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"

namespace notification_road_test {

class NotificationLinesEndToEnd : public varnix_stack::ClientStack {
protected:
    // The values of the lines of path the client received, in order.
    std::vector<std::string> values_of(const std::string &path) const
    {
        std::vector<std::string> out;
        const std::string head = path + "#";
        for (const std::string &l : lines_of(acc))
            if (l.compare(0, head.size(), head) == 0)
                out.push_back(l.substr(head.size()));
        return out;
    }
};

const std::string SampleMark = "M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark";
const std::string AutoStart = "M/E-1@Key1@Type@Chroma Adjust@Auto@Auto Start";

TEST_F(NotificationLinesEndToEnd, ChromaAutoByteGivesEachPathOneLine)
{
    start();
    // The sample mark at 0, which neither path has a name for: the
    // subscriptions give no line.
    ASSERT_TRUE(sim->swr_report(1, {0x01, 0x50, 0x00}, {0x00}));
    say("add " + SampleMark);
    say("add " + AutoStart);
    // A later message on the same queue: the two reads went out before it
    // and their answers came back before anything the test sends next.
    say("set M/E-1@Wipe@Edge/Direction@Split#On");
    ASSERT_TRUE(received_hex("01 03 04 01 9B 1B 01"));
    // 2: the sample mark on, which "Auto Start" has no name for.
    ASSERT_TRUE(sim->swr_report(1, {0x01, 0x50, 0x00}, {0x02}));
    ASSERT_TRUE(line(SampleMark + "#true")) << acc << log();
    ASSERT_TRUE(sync(fd, acc));
    // 1: off, which both paths show; after it, every line of the change
    // before has come.
    ASSERT_TRUE(sim->swr_report(1, {0x01, 0x50, 0x00}, {0x01}));
    ASSERT_TRUE(line(SampleMark + "#false")) << acc << log();
    ASSERT_TRUE(line(AutoStart + "#false")) << acc << log();
    EXPECT_EQ(values_of(SampleMark), (std::vector<std::string>{"true", "false"})) << acc;
    EXPECT_EQ(values_of(AutoStart), (std::vector<std::string>{"false"})) << acc;
}

TEST_F(NotificationLinesEndToEnd, UsbAutoScanWriteIsToldOnce)
{
    // The panel's SRAM in the current layout.
    procsim::Options o = one_switcher();
    o.sram.assign(16256, 0);
    const std::string version = "V300R3_4";
    for (size_t i = 0; i < version.size(); i++)
        o.sram[3968 + 384 + i] = static_cast<uint8_t>(version[i]);
    start(o);
    const std::string usb = "Info@Operation Setup Data@Usb Auto Scan";
    say("read Info@Operation Setup Data@Version");
    ASSERT_TRUE(line("Info@Operation Setup Data@Version#" + version)) << acc << log();
    say("add " + usb);
    ASSERT_TRUE(line(usb + "#false")) << acc << log();
    say("put " + usb + "#true");
    ASSERT_TRUE(line(usb + "#true")) << acc << log();
    // A read behind the write on the panel's queue: once its answer is
    // here, the echo of the write has been taken.
    say("read Info@Operation Setup Data@Touch Buzz");
    ASSERT_TRUE(line_starting(fd, acc, "Info@Operation Setup Data@Touch Buzz#")) << acc;
    ASSERT_TRUE(sync(fd, acc));
    EXPECT_EQ(values_of(usb), (std::vector<std::string>{"false", "true"})) << acc;
}

} // namespace notification_road_test
