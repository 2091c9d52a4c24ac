// End to end: the banks' VQE Wipe pattern, Edge/Direction and Remove From
// Begin pages through Varnix and the simulator's switchers. qx2 under Xvfb
// opens M/E-1's Edge/Direction page (1164), whose Pattern Limit key puts
// the limit on and the switcher echoes it; the Remove From Begin page
// (1165.1) subscribes the crop transition of the pattern's channels and a
// touch on "Linear" reaches both channels and comes back; on the 2ch page
// (1162) a brick pattern's modifier items are subscribed and a panel knob
// turn steps one of them, which the daemon sends on to the switchers.
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/me_page_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MeVqeWipeTabsWithDaemon : public me_page_stack::MePageStack {};

TEST_F(MeVqeWipeTabsWithDaemon, PatternLimitComesBack)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(open("1164", "add M/E-1@VQE Wipe@Edge/Direction@Pattern Limit Release"));
    const std::string limit = "M/E-1@VQE Wipe@Edge/Direction@Pattern Limit#";
    std::string now = told(limit, 0);
    ASSERT_TRUE(now == "true" || now == "false") << answers();
    const std::string want = now == "true" ? "false" : "true";
    size_t from = sent_size(), told_from = answers().size();
    touch(20);
    ASSERT_TRUE(sent_line("put " + limit + want, Long, from)) << tail(from);
    EXPECT_TRUE(told_line(limit + want, told_from)) << answers().substr(told_from, 4000);
}

TEST_F(MeVqeWipeTabsWithDaemon, RemoveFromBeginCropTransitionComesBack)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(open("1165.1", "add M/E-1@VQE Wipe@Pattern Select@Pattern"));
    const std::string crop = "M/E-1@VQE Wipe@Modify@Remove From Begin@Crop Trans@1";
    size_t from = sent_size();
    // a two-channel pattern as the daemon would report it
    ASSERT_TRUE(relay.send_to_client(0, "M/E-1@VQE Wipe@Pattern Select@Pattern#2651\r\n"));
    ASSERT_TRUE(sent_line("add " + crop, Long, from)) << tail(from);
    ASSERT_TRUE(sent_line("add M/E-1@VQE Wipe@Modify@Remove From Begin@Crop After Trans@2", Long, from)) << tail(from);
    from = sent_size();
    size_t told_from = answers().size();
    touch(19);
    ASSERT_TRUE(sent_line("put " + crop + "#Linear", Long, from)) << tail(from);
    ASSERT_TRUE(sent_line("put M/E-1@VQE Wipe@Modify@Remove From Begin@Crop Trans@2#Linear", Long, from))
        << tail(from);
    EXPECT_TRUE(told_line(crop + "#Linear", told_from)) << answers().substr(told_from, 4000);
}

TEST_F(MeVqeWipeTabsWithDaemon, BrickModifiersAreServed)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(open("1162", "add M/E-1@VQE Wipe@Pattern Select@Pattern"));
    size_t from = sent_size();
    // the pattern as the daemon would report it
    ASSERT_TRUE(relay.send_to_client(0, "M/E-1@VQE Wipe@Pattern Select@Pattern#2801\r\n"));
    for (int item = 0; item <= 4; item++)
        ASSERT_TRUE(sent_line("add M/E-1@VQE Wipe@PatternModifier@1@2801@" + std::to_string(item), Long, from))
            << tail(from);
    // the Height knob (panel knob 3) turned one detent: a step for item 2
    from = sent_size();
    sim->clear_received();
    ASSERT_TRUE(relay.send_to_client(0, "Panel@Common@Knob2#1\r\n"));
    ASSERT_TRUE(sent_line("put M/E-1@VQE Wipe@PatternModifier@1@2801@2#diff8.00", Long, from)) << tail(from);
    // the daemon walks the line to its leaf and sends it on to the switchers
    EXPECT_TRUE(sim->wait_received([](const std::vector<procsim::Frame> &f) { return !f.empty(); }, Long));
}

} // namespace
