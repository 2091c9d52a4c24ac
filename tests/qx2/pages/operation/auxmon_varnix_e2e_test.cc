// End to end: the Aux Bus monitor page through the real Varnix and the
// processor simulator. The page opens, the daemon fills its list from its
// source table and answers the bus reads; the Video Process button's write
// reaches the switcher, whose status echo comes back through Varnix and
// lights the button and brings up the value knobs; a row of the list makes
// bus 5 current; a value typed into the Video Gain knob's window goes out
// with two decimals and reaches the switcher; Unity reaches it too.
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;
using menu_kit::Shot;

const std::string P = "Aux/Mon@Aux Bus";

// The list's first row below its header (rows 22 pixels high) and the
// knob column with the Video Gain knob in its first place.
constexpr int kListX = 130;
int row_y(int row) { return 76 + 22 * (row + 1) + 11; }
constexpr xmenu_stack::Rect KnobColumn{706, 127, 799, 534};

class AuxBusWithDaemon : public real_stack::RealStack {
protected:
    AuxBusWithDaemon() : RealStack("LogInitLevel=1\nInitialRead=0\n") {}

    void start_qx2()
    {
        ASSERT_TRUE(run_qx2(bin_path("qx2")));
        ASSERT_NO_FATAL_FAILURE(wait_started());
        xdo("mousemove --window " + win + " 795 595");
        ASSERT_TRUE(lines_drawn());
    }
    bool told_prefix(const std::string &prefix, size_t from)
    {
        return wait_until([&] { return answers().find(prefix, from) != std::string::npos; }, Long);
    }
    // A switcher frame (class 3) arrived since the last clear.
    bool switcher_frame()
    {
        return sim->wait_received(
            [](const std::vector<procsim::Frame> &fr) {
                for (const procsim::Frame &f : fr)
                    if (f.link == procsim::PROC_LINK && f.payload.size() >= 3 && f.payload[1] == 3)
                        return true;
                return false;
            },
            Long);
    }
    // Touches a button of the grid (ids 49-54 in the bottom row).
    void press(int id) { click(112 + 98 * ((id - 1) % 16) + 42, 448 + 32); }
    // Types a value into the open value window and enters it.
    void type_value(const std::string &text)
    {
        for (char c : text) {
            int x = 0, y = 0;
            switch (c) {
            case '1': x = 17, y = 251; break;
            case '2': x = 71, y = 251; break;
            case '5': x = 71, y = 192; break;
            case '.': x = 71, y = 310; break;
            default: ADD_FAILURE() << "no key for " << c; return;
            }
            click(400 + x + 20, 110 + y + 20);
        }
        click(400 + 125 + 20, 110 + 310 + 20);
    }
};

TEST_F(AuxBusWithDaemon, ListFillsAndTouchesReachTheSwitcher)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    size_t from = sent_size(), told_from = answers().size();
    ASSERT_TRUE(relay.send_to_client(0, "Page#2311.0\r\n"));
    ASSERT_TRUE(sent_line("read " + P + "@List", Long, from)) << tail(from);
    ASSERT_TRUE(sent_line("read " + P + "@48@Unity", Long, from)) << tail(from);
    ASSERT_TRUE(sent_line("add " + P + "@1@Black Level", Long, from)) << tail(from);
    // The daemon's list lines and the switcher's answers to the reads.
    EXPECT_TRUE(told_prefix(P + "@List#1,", told_from)) << tail(from);
    EXPECT_TRUE(told_prefix(P + "@48@Black Level#", told_from)) << tail(from);
    Shot empty = shot("2311_00");
    ASSERT_TRUE(empty);

    // Video Process of bus 1: the write reaches the switcher and its echo
    // lights the button and brings the value knobs.
    sim->clear_received();
    from = sent_size();
    told_from = answers().size();
    press(50);
    ASSERT_TRUE(sent_line("put " + P + "@1@Video Process#true", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
    EXPECT_TRUE(told_prefix(P + "@1@Video Process#true", told_from)) << tail(from);
    EXPECT_TRUE(shot_until([&](const Shot &s) { return differing(empty, s, KnobColumn) > 100; }, "2311_00"))
        << "the value knobs did not come";

    // Bus 5 from the list, its processing on, then 12.5 typed into the
    // Video Gain knob's window.
    from = sent_size();
    click(kListX, row_y(4));
    ASSERT_TRUE(sent_line("add " + P + "@5@Video Gain", Long, from)) << tail(from);
    EXPECT_NE(line_at("remove " + P + "@1@Video Gain", from), std::string::npos) << tail(from);
    from = sent_size();
    told_from = answers().size();
    press(50);
    ASSERT_TRUE(sent_line("put " + P + "@5@Video Process#true", Long, from)) << tail(from);
    ASSERT_TRUE(told_prefix(P + "@5@Video Process#true", told_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    from = sent_size();
    told_from = answers().size();
    ASSERT_TRUE(open_window(750, 170, xmenu_stack::ValueKeys)) << "the value window did not open\n" << tail(from);
    type_value("12.5");
    EXPECT_TRUE(sent_line("put " + P + "@5@Video Gain#12.50", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
    EXPECT_TRUE(told_prefix(P + "@5@Video Gain#", told_from)) << tail(from);

    // Unity of bus 5.
    sim->clear_received();
    from = sent_size();
    press(51);
    EXPECT_TRUE(sent_line("put " + P + "@5@Unity#true", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);

    // Leaving the page drops the followed bus.
    from = sent_size();
    ASSERT_TRUE(relay.send_to_client(0, "Page#0011.0\r\n"));
    EXPECT_TRUE(sent_line("remove " + P + "@5@Unity", Long, from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
