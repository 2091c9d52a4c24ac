// End to end with the real daemon: the processor simulator plays the panel
// with the GPI timeline all off, the real Varnix serves the menu text
// protocol and qx2 of this build runs under Xvfb. The GPI Timeline page
// shows all eight outputs (output 8 among them) as the panel holds them; a
// touch on the SCU kind, on output 8 and on Set assigns SCU port 1 to it,
// which the panel reports back; Test Fire reaches the panel; the Rewind
// Action sub-page assigns through its own item.
#include "tests/qx2/pages/operation/device_timeline_stack.h"

#include <string>

namespace {

class GpiTimelineWithDaemon : public device_timeline_stack::DeviceTimelineWithDaemon {};

const std::string kOut = "Device@GPI Timeline@GPI Output Assign@";
const std::string kRw = "Device@GPI Timeline@Rewind Action@Set@";

TEST_F(GpiTimelineWithDaemon, GpiOutputsAssignAndFireThroughThePanel)
{
    ASSERT_NO_FATAL_FAILURE(open_page("5311.0", "add " + kOut + "8"));
    for (int n = 1; n <= 8; n++)
        ASSERT_TRUE(told(kOut + std::to_string(n) + "#OFF,0")) << n << "\n" << answers().substr(0, 4000);
    // List 2 row 1 (SCU), list 1 row 7 (output 8), Set.
    click(500, 100 + 22 * 2 + 11);
    click(200, 76 + 22 * 8 + 11);
    ASSERT_TRUE(lines_drawn());
    size_t told_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(touch_sends(154, 480, "put " + kOut + "8#SCU,1"));
    EXPECT_TRUE(panel_got(14, {0x81, 0x00, 8, 1, 1}));
    EXPECT_TRUE(told(kOut + "8#SCU,1", told_from)) << answers().substr(told_from);
    EXPECT_EQ(procsim::panel_value(*sim, 14, 0x0100, {8}), (procsim::Bytes{1, 1}));
    // Set again on the same port: it is in use at output 8, nothing goes.
    ASSERT_TRUE(lines_drawn());
    click(200, 76 + 22 * 1 + 11);
    ASSERT_NO_FATAL_FAILURE(touch_sends_none(154, 480, "put " + kOut));
    ASSERT_NO_FATAL_FAILURE(touch_sends(644, 480, "put Device@GPI Timeline@Test Fire@GPI#true"));
    EXPECT_TRUE(panel_got(14, {0x8F, 0x01, 1, 0}));

    // The Rewind Action sub-page through its page jump button.
    ASSERT_NO_FATAL_FAILURE(touch_sends(448, 480, "add " + kRw + "8"));
    ASSERT_TRUE(lines_drawn());
    ASSERT_TRUE(told(kRw + "3#OFF,0")) << answers().substr(0, 4000);
    click(500, 100 + 22 * 3 + 11); // DCU
    click(200, 76 + 22 * 3 + 11);  // rewind action 3
    ASSERT_TRUE(lines_drawn());
    told_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(touch_sends(154, 480, "put " + kRw + "3#DCU,1"));
    EXPECT_TRUE(told(kRw + "3#DCU,1", told_from)) << answers().substr(told_from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
