// End to end on loopback: a second processor link that arrives while the
// first is still open. The simulator keeps one processor link of its own,
// so the test dials the second itself (a scripted peer that sends nothing).
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::kWaitMs;

class ProcessorLink : public varnix_stack::VarnixStack {};

// The old link is taken for dead and closed; with the cross connection up
// the panel link is dropped and made again, and the daemon goes on serving
// with the links the simulator makes anew.
TEST_F(ProcessorLink, ASecondLinkReplacesTheFirstAndThePanelLinkIsMadeAgain)
{
    start_varnix("LogInitLevel=0\nInitialRead=0\n");
    ASSERT_TRUE(sim->wait_for([&] { return sim->link_up(procsim::PANEL_LINK) && sim->link_up(procsim::PROC_LINK); },
                              kWaitMs));
    const int panel_links = sim->panel_accepts();
    const int proc_links = sim->proc_connects();
    const int second = connect(9800);
    ASSERT_GE(second, 0);
    EXPECT_TRUE(testsupport::wait_until(
        [&] { return log().find("must be the invalid socket, should be closed.") != std::string::npos; }, kWaitMs))
        << log();
    // The simulator's link was closed under it: it dials again.
    EXPECT_TRUE(sim->wait_for([&] { return sim->proc_connects() > proc_links; }, kWaitMs));
    // The panel link went with the cross connection and is made again.
    EXPECT_TRUE(sim->wait_for([&] { return sim->panel_accepts() > panel_links; }, kWaitMs));
    EXPECT_TRUE(sim->wait_for([&] { return sim->link_up(procsim::PANEL_LINK) && sim->link_up(procsim::PROC_LINK); },
                              kWaitMs));
    // The simulator's new link in turn replaced the test's.
    EXPECT_TRUE(testsupport::wait_closed(second, kWaitMs));
    std::string acc;
    EXPECT_GE(served_client(acc), 0) << log();
    EXPECT_TRUE(varnix.running());
}

} // namespace
