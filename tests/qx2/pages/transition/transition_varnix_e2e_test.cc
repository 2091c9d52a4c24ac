// End to end: the transition pages through the real Varnix and the
// processor simulator. The Misc Transition page subscribes the rates and
// the daemon answers them from the switcher; on M/E-1's Misc Transition
// page the next transition the switcher reports makes the page read the
// types; the Wipe button's write reaches the switcher, and the next report
// of the next transition brings the page's reads again, whose answers now
// say Wipe.
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

const std::string T = "M/E-1@Misc@Transition@";

class TransitionWithDaemon : public real_stack::RealStack {
protected:
    TransitionWithDaemon() : RealStack("LogInitLevel=1\nInitialRead=0\n") {}

    void start_qx2()
    {
        ASSERT_TRUE(run_qx2(bin_path("qx2")));
        ASSERT_NO_FATAL_FAILURE(wait_started());
        xdo("mousemove --window " + win + " 795 595");
        ASSERT_TRUE(lines_drawn());
    }
    bool told(const std::string &text, size_t from)
    {
        return wait_until([&] { return answers().find(text, from) != std::string::npos; }, Long);
    }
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
    // Touches a button of the grid (ids 17-22 in the top row).
    void press(int id) { click(112 + 98 * ((id - 1) % 16) + 42, 272 + 32); }
};

TEST_F(TransitionWithDaemon, RatesAnsweredAndWipeWrittenAndLit)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    size_t from = sent_size(), told_from = answers().size();
    ASSERT_TRUE(relay.send_to_client(0, "Page#3231.0\r\n"));
    ASSERT_TRUE(sent_line("add " + T + "Transition Type@Mix@Transition Rate", Long, from)) << tail(from);
    ASSERT_TRUE(sent_line("add PGM/PST@Misc@Transition@FTB@Transition Rate", Long, from)) << tail(from);
    EXPECT_TRUE(told(T + "Transition Type@Mix@Transition Rate#", told_from)) << tail(from);
    EXPECT_TRUE(told("PGM/PST@Misc@Transition@FTB@Transition Rate#", told_from)) << tail(from);

    from = sent_size();
    told_from = answers().size();
    ASSERT_TRUE(relay.send_to_client(0, "Page#1171.0\r\n"));
    ASSERT_TRUE(sent_line("add " + T + "Next Transition", Long, from)) << tail(from);
    ASSERT_TRUE(sent_line("remove " + T + "Transition Type@Mix@Transition Rate", Long, from)) << tail(from);
    // The switcher's next transition of M/E-1 (region 1, item 0x10 without
    // a second command byte) becomes the background.
    ASSERT_TRUE(sim->swr_report(1, {0x01, 0x10}, {0x01}));
    ASSERT_TRUE(told(T + "Next Transition#BKGD, ", told_from)) << tail(from);
    ASSERT_TRUE(sent_line("read " + T + "Transition Type@Wipe", Long, from)) << tail(from);
    ASSERT_TRUE(lines_drawn());

    sim->clear_received();
    from = sent_size();
    told_from = answers().size();
    press(21);
    ASSERT_TRUE(sent_line("put " + T + "Transition Type@Wipe#true", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
    ASSERT_TRUE(sim->swr_report(1, {0x01, 0x10}, {0x03}));
    EXPECT_TRUE(told(T + "Next Transition#BKGD, Key1, ", told_from)) << tail(from);
    EXPECT_TRUE(sent_line("read " + T + "Transition Type@Wipe", Long, from)) << tail(from);
    EXPECT_TRUE(told(T + "Transition Type@Wipe#true", told_from)) << tail(from);
}

// A switcher at its defaults answers the page's subscription of the next
// transition, so the page reads the types at once and the one in use lights.
TEST_F(TransitionWithDaemon, FreshSwitcherLightsItsTypeWhenThePageOpens)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    size_t from = sent_size(), told_from = answers().size();
    ASSERT_TRUE(relay.send_to_client(0, "Page#1171.0\r\n"));
    ASSERT_TRUE(sent_line("add " + T + "Next Transition", Long, from)) << tail(from);
    ASSERT_TRUE(told(T + "Next Transition#BKGD, ", told_from)) << tail(from);
    ASSERT_TRUE(sent_line("read " + T + "Transition Type@Mix", Long, from)) << tail(from);
    EXPECT_TRUE(told(T + "Transition Type@Mix#true", told_from)) << tail(from);
    EXPECT_TRUE(told(T + "Transition Type@Wipe#false", told_from)) << tail(from);
}

} // namespace
