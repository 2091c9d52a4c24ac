// What the tests of the freeze, field invert, reposition, lock, pair and
// animation pages of the Frame Memory menu share: the in-process runtime of
// pages_kit with the panel's own switcher of the new frame memory, and the
// buttons, lines and channel changes the tests look at and make.
#pragma once

#include "qx2/objects/objects.h"
#include "tests/qx2/support/pages_kit.h"

#include <string>
#include <vector>

namespace fm2_still_kit {

class StillPageTest : public pages_kit::PageTest {
protected:
    // SWR1 is the panel's switcher: model 16 with the new frame memory, an
    // active-line code of 4 (1080i), 100 free store registers; the pages'
    // state as at program start.
    void SetUp() override;
    void TearDown() override;

    // 0 none, 1 single-processor dual link (active line 6), 2
    // dual-processor dual link (1080P 3G).
    static void dual_link(int kind);
    // The button's first-level state (0 usable), -1 without such a button.
    static int greyed(int id);
    // The button's command k with its value, "(none)" without the button.
    static std::string command(int id, int k = 0);
    // A touch in the middle of a button of the page.
    static void touch_button(int id);
    // Channel ch (0-7) in pair mode or not: the still pair mode and the
    // clip pair of the first output pair as the switcher reports them, then
    // the FM2 object's channel change.
    static void channel(int ch, bool pair);
    // The "put" lines of what the pages sent since the last call.
    std::vector<std::string> puts();
    // True when the line was sent since the test began (lines read by
    // puts() or sent() before are not seen).
    bool was_sent(const std::string &line);

    std::vector<std::string> seen_;
};

} // namespace fm2_still_kit
