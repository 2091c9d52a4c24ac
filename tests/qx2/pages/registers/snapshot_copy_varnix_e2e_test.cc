// End to end with the real daemon: the processor simulator plays the panel
// and the switchers, the real Varnix serves the menu text protocol, and the
// test binary runs as qx2 under Xvfb with the snapshot Copy page (6323)
// installed in place of a test row (see snapshot_copy_e2e_test.cc). The
// page is asked for on the text link through the relay; list 1 is set to
// "M/E-1" and list 2 to "M/E-2" in the region selector by touches; the
// register lists and the knob turns come through the relay as the panel
// would send them. "W/o Name" and "Copy" send the copy line, which Varnix
// encodes for the switchers.
#include "qx2/runtime/regionpane.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using namespace testsupport;

const char *VarnixIni = "InitialRead=0\n";

// What Varnix's snapshot register encoder sends the first switcher (host
// 0x80) for "Copy#2,1,3,4,10,true": registers 1 to 3, to 10 on, from the
// M/E-1 bank to the M/E-2 bank, without their names.
const procsim::Bytes CopyMessage{0x80, 0x03, 0x0B, 0x21, 0x88, 0x82, 0x01, 0x03, 0x0A, 0x02, 0x00, 0x04, 0x00, 0x01};

std::pair<int, int> region_button(int id)
{
    constexpr int kGroup = 27, kColumns = 8, kRows = 4;
    RegionTables_Reset();
    const PaneChoice *b = RegionBtn[kGroup].buttons;
    int w = 64 * kColumns + 26, h = 44 * kRows + 26;
    int px = 400 - w / 2, py = 220 - h / 2;
    for (int i = 0; b[i].id >= 0; i++)
        if (b[i].id == id)
            return {px + 15 + 64 * (i % kColumns) + 30, py + 15 + 44 * (i / kColumns) + 20};
    return {-1, -1};
}

class SnapCopyWithDaemon : public real_stack::RealStack {
protected:
    SnapCopyWithDaemon() : RealStack(VarnixIni) {}
};

TEST_F(SnapCopyWithDaemon, CopyReachesTheSwitchers)
{
    ASSERT_TRUE(run_qx2(menu_kit::self_path(), {{"SNAPSHOT_COPY_RUN_AS_QX2", "fresh"}}));
    ASSERT_NO_FATAL_FAILURE(wait_started());
    ASSERT_TRUE(sent_line("add Info@Processor Status@1", Long, 0)) << tail(0);
    ASSERT_TRUE(lines_drawn());

    size_t from = sent_size();
    ASSERT_TRUE(relay.send_to_client(0, "Page#6323.0\r\n"));
    ASSERT_TRUE(sent_line("add Snapshot@Snapshot@MP2 Auto Correct", Long, from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    auto [x1, y1] = region_button(257);
    auto [x2, y2] = region_button(258);
    ASSERT_GT(x1, 0);
    ASSERT_GT(x2, 0);
    click(150, 107); // region button 1
    ASSERT_TRUE(lines_drawn());
    click(x1, y1);
    ASSERT_TRUE(lines_drawn());
    click(470, 107); // region button 2
    ASSERT_TRUE(lines_drawn());
    click(x2, y2);
    ASSERT_TRUE(lines_drawn());
    ASSERT_TRUE(relay.send_to_client(0, "Snapshot@Snapshot@Attribute@M/E-1@List#12,OPEN,,,30,,n\r\n"
                                        "Snapshot@Snapshot@Attribute@M/E-2@List#10,TEN,,,,,\r\n"
                                        "Panel@Common@Knob1#9\r\nPanel@Common@Knob2#2\r\n"));
    ASSERT_TRUE(lines_drawn());
    from = sent_size();
    click(120, 150 + 22 + 10);
    ASSERT_TRUE(lines_drawn());
    click(252, 480);
    ASSERT_TRUE(lines_drawn());
    click(154, 480);
    ASSERT_TRUE(sent_line("put Snapshot@Snapshot@Copy#2,1,3,4,10,true", Long, from)) << tail(0);
    EXPECT_TRUE(switchers_got(CopyMessage, Long)) << "the copy did not reach the switchers\n" << tail(from);
}

} // namespace
