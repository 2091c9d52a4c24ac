// End to end with the real daemon: the processor simulator plays the panel
// with the P-bus timeline all off and the P-bus control in timeline mode,
// the real Varnix serves the menu text protocol and qx2 of this build runs
// under Xvfb. The P-Bus Timeline page shows the mode and the 24 IDs; when
// the panel turns to trigger mode Set sends nothing; back in timeline mode
// a touch on ID 2, on Recall and on Set assigns Recall 1 to ID 2, which the
// panel reports back, and Direct Store with 17 typed in the ten-key window
// reaches the panel.
#include "tests/qx2/pages/operation/device_timeline_stack.h"

#include <string>

namespace {

class PbusTimelineWithDaemon : public device_timeline_stack::DeviceTimelineWithDaemon {};

const std::string kAct = "Device@P-BUS Timeline@Action Assign@0@";
const std::string kMode = "Engineering Setup@Panel@Device Interface@P-Bus Control";

TEST_F(PbusTimelineWithDaemon, PbusActionsFollowThePanelsControlMode)
{
    ASSERT_NO_FATAL_FAILURE(open_page("5321.0", "add " + kAct + "24"));
    ASSERT_TRUE(told(kMode + "#Timeline")) << answers().substr(0, 4000);
    ASSERT_TRUE(told(kAct + "24#OFF,0")) << answers().substr(0, 4000);
    ASSERT_TRUE(lines_drawn());

    // Trigger mode from the panel: Set sends nothing.
    size_t told_from = answers().size();
    ASSERT_TRUE(procsim::device_report(*sim, 10, 0x102C, {}, {0}));
    ASSERT_TRUE(told(kMode + "#Trigger", told_from));
    ASSERT_TRUE(lines_drawn());
    ASSERT_NO_FATAL_FAILURE(touch_sends_none(154, 480, "put Device@P-BUS"));
    told_from = answers().size();
    ASSERT_TRUE(procsim::device_report(*sim, 10, 0x102C, {}, {1}));
    ASSERT_TRUE(told(kMode + "#Timeline", told_from));
    ASSERT_TRUE(lines_drawn());

    // ID 2 (list 1 row 2), Recall (list 2 row 2), Set.
    click(150, 76 + 22 * 3 + 11);
    click(560, 100 + 22 * 3 + 11);
    ASSERT_TRUE(lines_drawn());
    told_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(touch_sends(154, 480, "put " + kAct + "3#Recall,1"));
    EXPECT_TRUE(panel_got(14, {0x80, 0x00, 0, 3, 2, 1}));
    EXPECT_TRUE(told(kAct + "3#Recall,1", told_from)) << answers().substr(told_from);

    // Direct Store: 17 into the ten-key window for ID 2.
    ASSERT_TRUE(open_window(546, 480, xmenu_stack::ValueKeys));
    size_t from = sent_size();
    click(400 + 17 + 20, 110 + 251 + 20); // 1
    click(400 + 17 + 20, 110 + 133 + 20); // 7
    click(400 + 125 + 20, 110 + 310 + 20); // Enter
    ASSERT_TRUE(sent_line("put Device@P-BUS Timeline@Direct Store@0@3#17", Long, from)) << tail(from);
    EXPECT_TRUE(panel_got(14, {0xA0, 0x00, 0, 3, 1, 17}));
    EXPECT_TRUE(qx2.running());
}

} // namespace
