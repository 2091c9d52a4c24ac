// End to end on the real stack: the processor simulator plays the panel,
// the real Varnix serves the menu text protocol and the real qx2 runs under
// Xvfb. The GPI Output page reads the panel's ports and its Action Set
// reaches the panel and comes back; the H/L Set page of a level port puts
// its new low value and the panel reports it; the DCU Serial Port Assign
// page reads both DCUs' trees.
#include "tests/qx2/support/swr_daemon_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;
using swr_daemon_stack::grid_x;
using swr_daemon_stack::grid_y;

const std::string GI = "Engineering Setup@Panel@Device Interface@GPI Input@";
const std::string GO = "Engineering Setup@Panel@Device Interface@GPI Output@";
const std::string DS = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@";

class DeviceInterfacePagesWithDaemon : public swr_daemon_stack::SetupStack {
protected:
    // The middle of row r (from 0) of the action list right of the page.
    static int action_y(int r) { return 76 + 22 * (r + 1) + 11; }
};

TEST_F(DeviceInterfacePagesWithDaemon, GpiOutputReadsThePortsAndActionSetReachesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7325.3", "add " + GO + "8"));
    EXPECT_TRUE(answered_prefix(GO + "1#", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // Status, then Common, "PREFS 1" (the fifth action), Action Set: port 1
    // gets the first preference button, which the panel stores and reports.
    from = sent_size();
    answers_from = answers().size();
    press(52);
    ASSERT_TRUE(lines_drawn());
    press(37);
    ASSERT_TRUE(lines_drawn());
    click(546, action_y(4));
    ASSERT_TRUE(lines_drawn());
    press(38);
    ASSERT_TRUE(sent_line("put " + GO + "1#0x01,0x001F,0x0001,0x0000,0x0000,0x0000", Long, from)) << tail(from);
    // (the daemon writes the hexadecimal digits in lower case)
    EXPECT_TRUE(answered(GO + "1#0x01,0x001f,0x0001,0x0000,0x0000,0x0000", answers_from)) << tail(from);
    // Test Fire fires the cursor port.
    from = sent_size();
    press(54);
    EXPECT_TRUE(sent_line("put " + GO + "Test Fire#1", Long, from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(DeviceInterfacePagesWithDaemon, HLSetPutsTheLowValueOfALevelPort)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7325.1", "add " + GI + "8"));
    EXPECT_TRUE(answered_prefix(GI + "1#", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // _LEVEL, Common/Setup, "System Aspect" (the second shown action),
    // Action Set: the panel stores 16:9 high, 4:3 low.
    from = sent_size();
    answers_from = answers().size();
    press(52);
    ASSERT_TRUE(lines_drawn());
    press(37);
    ASSERT_TRUE(lines_drawn());
    click(546, action_y(1));
    ASSERT_TRUE(lines_drawn());
    press(38);
    ASSERT_TRUE(sent_line("put " + GI + "1#0x01,0x1004,0x1003,0xF001", Long, from)) << tail(from);
    ASSERT_TRUE(answered(GI + "1#0x01,0x1004,0x1003,0xf001", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // H/L Set opens the plain page of port 1; "16:9" (row 2) as the low
    // value makes 4:3 the high one.
    from = sent_size();
    answers_from = answers().size();
    press(54);
    ASSERT_TRUE(sent_line("add " + GI + "1", Long, from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    click(546, action_y(1));
    ASSERT_TRUE(lines_drawn());
    from = sent_size();
    press(50);
    ASSERT_TRUE(sent_line("put " + GI + "1#0x01,0x1003,0x1004,0xF001", Long, from)) << tail(from);
    EXPECT_TRUE(answered(GI + "1#0x01,0x1003,0x1004,0xf001", answers_from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(DeviceInterfacePagesWithDaemon, DcuSerialPortAssignReadsBothDcus)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7325.4", "add " + DS + "59@ZEK Editor Enbl"));
    EXPECT_TRUE(sent_line("read Engineering Setup@DCU2@Serial Port Assign@Active Status", Long, from)) << tail(from);
    EXPECT_TRUE(answered_prefix("Engineering Setup@DCU1@Serial Port Assign@Active Status#", answers_from))
        << tail(from);
    EXPECT_TRUE(answered_prefix(DS + "0@Device Assign#", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    EXPECT_TRUE(qx2.running());
}

} // namespace
