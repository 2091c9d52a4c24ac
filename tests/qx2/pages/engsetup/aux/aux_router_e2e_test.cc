// End to end on the real stack: the processor simulator plays the panel,
// the real Varnix serves the menu text protocol and the real qx2 runs under
// Xvfb. A touch on the Aux Assign page, the RTR Mode Setting page and the
// Level Button Assign page puts its item, the panel stores it and the
// daemon reports it back to the page.
#include "tests/qx2/support/swr_daemon_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

const std::string AA = "Engineering Setup@Panel@Aux Assign@";
const std::string RM = AA + "RTR Mode Set@";
const std::string LB = RM + "Level Button Assign@";

class AuxRouterPagesWithDaemon : public swr_daemon_stack::SetupStack {};

TEST_F(AuxRouterPagesWithDaemon, AuxAssignShiftModeAndInhibitReachThePanel)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    ASSERT_NO_FATAL_FAILURE(open("7323", "add " + AA + "Inhibit"));
    size_t from = sent_size(), answers_from = answers().size();
    press(50); // Shift Mode "Lock"
    ASSERT_TRUE(sent_line("put " + AA + "Shift Mode#Lock", Long, from)) << tail(from);
    EXPECT_TRUE(answered(AA + "Shift Mode#Lock", answers_from)) << tail(from);
    // Inhibit of delegation button 1, the row selected at creation.
    from = sent_size();
    answers_from = answers().size();
    press(53);
    ASSERT_TRUE(sent_line("put " + AA + "Inhibit#1,true", Long, from)) << tail(from);
    EXPECT_TRUE(answered(AA + "Inhibit#1,true", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    EXPECT_TRUE(qx2.running());
}

TEST_F(AuxRouterPagesWithDaemon, RtrModeSettingSsEnableReachesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7323.1", "add " + RM + "SS Enable"));
    // Every destination leaves the factory with its SS enabled: the page
    // shows it before the touch turns it off.
    ASSERT_TRUE(answered(RM + "SS Enable#1,true", answers_from));
    ASSERT_TRUE(lines_drawn()); // qx2 has read it
    size_t from = sent_size();
    answers_from = answers().size();
    press(36);
    ASSERT_TRUE(sent_line("put " + RM + "SS Enable#1,false", Long, from)) << tail(from);
    EXPECT_TRUE(answered(RM + "SS Enable#1,false", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    EXPECT_TRUE(qx2.running());
}

TEST_F(AuxRouterPagesWithDaemon, LevelButtonAssignLevelReachesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    ASSERT_NO_FATAL_FAILURE(open("7323.4", "add " + LB + "Level Assign"));
    // Level button 2 (the daemon's panel mirror keeps no element for the
    // first button's wire index 0), which leaves the factory on level 2,
    // then its level 3 besides.
    press(18);
    ASSERT_TRUE(lines_drawn());
    size_t from = sent_size(), answers_from = answers().size();
    press(35);
    ASSERT_TRUE(sent_line("put " + LB + "Level Assign#2,6", Long, from)) << tail(from);
    EXPECT_TRUE(answered(LB + "Level Assign#2,6", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    EXPECT_TRUE(qx2.running());
}

} // namespace
