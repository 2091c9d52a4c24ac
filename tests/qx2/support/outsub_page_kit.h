// What the tests of the Output sub pages (Video Clip, V Blank / Through,
// Safe Title) add to the switcher page fixture: the lines of one kind the
// pages sent, the knob column and the button states.
#pragma once

#include "qx2/pages/engsetup/swr/outsub/swr_outsub_local.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>
#include <vector>

namespace outsub_page_kit {

class OutsubTest : public swr_page_kit::PageTest {
protected:
    void TearDown() override;

    // The lines sent since the last call that contain `part`.
    std::vector<std::string> sent_with(const std::string &part);
    // Knob with this caption in the knob column.
    static bool has_knob(const char *caption);
    // Button id is shown and disabled.
    static bool disabled(int id);
    // Lamp of button id.
    static bool lit(int id);
    // A touch in the middle of button id.
    static void press_button(int id);
    // A second switcher of the panel with its active-line code and 1080P
    // 3G word (the first is made by switcher()).
    static void second_switcher(int active_line, int p3g = 0);
    static void knob_f(int id, double v);
    static void knob_i(int id, int v);
    static void list_sel(int row);
};

// Count of lines equal to `line`.
int count(const std::vector<std::string> &lines, const std::string &line);

} // namespace outsub_page_kit
