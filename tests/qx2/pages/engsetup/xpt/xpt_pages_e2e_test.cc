// End to end on the real stack: the processor simulator plays the panel and
// the switcher, the real Varnix serves the menu text protocol and the real
// qx2 runs under Xvfb. On each family of the Xpt Assign sub pages a button
// touched in the window sends its put; the side-flags button, which the
// simulator's panel keeps, comes back as the notification the page shows.
// (The simulator's panel keeps no crosspoint button table, inhibit or mixer
// crosspoint: those puts are checked as far as qx2 sends them.)
#include "tests/qx2/support/swr_daemon_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

const std::string XA = "Engineering Setup@Panel@Xpt Assign@";

class XptAssignPagesWithDaemon : public swr_daemon_stack::SetupStack {};

TEST_F(XptAssignPagesWithDaemon, TableButtonAssignSetAndInhibitPut)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size();
    ASSERT_NO_FATAL_FAILURE(open("7322.1", "add " + XA + "Table1 Button Assign@Assign/Inhibit"));
    EXPECT_TRUE(sent_line("put " + XA + "Button Enable#true", Long, from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    from = sent_size();
    press(35); // Set: button 1 of table 1 selects pair 1
    EXPECT_TRUE(sent_line("put " + XA + "Table1 Button Assign@Assign#1,1", Long, from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    press(49); // Inhibit of button 1
    EXPECT_TRUE(sent_line("put " + XA + "Table1 Button Assign@Inhibit#1,true", Long, from)) << tail(from);
    press(51); // Xpt Shift Mode Lock of table 1
    EXPECT_TRUE(sent_line("put " + XA + "Xpt Shift Mode#Sub 1,Lock", Long, from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(XptAssignPagesWithDaemon, MainPairShiftModeAndInhibitPut)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size();
    ASSERT_NO_FATAL_FAILURE(open("7322.5", "read Info@Operation Setup Data@V/K Pair Assign"));
    ASSERT_TRUE(lines_drawn());
    from = sent_size();
    press(50);
    EXPECT_TRUE(sent_line("put " + XA + "Xpt Shift Mode#Main,Hold", Long, from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    press(49);
    EXPECT_TRUE(sent_line("put " + XA + "Inhibit#1,true", Long, from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(XptAssignPagesWithDaemon, SideFlagsButtonReachesThePanelAndComesBack)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7322.10", "add " + XA + "Side Flags Button Assign"));
    EXPECT_TRUE(answered(XA + "Side Flags Button Assign#0", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    from = sent_size();
    answers_from = answers().size();
    press(17);
    ASSERT_TRUE(sent_line("put " + XA + "Side Flags Button Assign#255", Long, from)) << tail(from);
    EXPECT_TRUE(answered(XA + "Side Flags Button Assign#255", answers_from)) << tail(from);
    // The changed value makes the page read the macro attachments again.
    EXPECT_TRUE(sent_line("read Macro@Attachment@List", Long, from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(XptAssignPagesWithDaemon, MixerXptSetPut)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    ASSERT_NO_FATAL_FAILURE(open("7322.11", "put " + XA + "Button Enable#true"));
    ASSERT_TRUE(lines_drawn());
    size_t from = sent_size();
    press(35); // Set: pair 1 gets mixer crosspoint 0
    EXPECT_TRUE(sent_line("put " + XA + "Mixer Xpt Assign#1,0,0", Long, from)) << tail(from);
    press(38); // Clear
    EXPECT_TRUE(sent_line("put " + XA + "Mixer Xpt Assign#1,-1,0", Long, from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
