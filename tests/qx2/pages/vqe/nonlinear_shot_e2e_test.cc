// Screenshots of the non-linear grid for two processor models under Xvfb, fed by a scripted peer.
//
// The menu program runs under Xvfb against a stand-in daemon on loopback.
// The daemon describes the panel (panel 1, switcher 1, one effects
// processor VQE1), turns the page to 4141.0 and reports the processor's
// model, reference channel and non-linear type. The grid's area of the
// screenshot is compared pixel for pixel with tests/qx2/refs/<name>.png
// (PANEL_WRITE_REFS=1 writes it first):
// - nonlinear_grid_m1: a TQVW-2014 (model 1) referenced on Ch1, the
//   type Ripple on: every cell available, Ripple lit;
// - nonlinear_grid_m5: a WDQ-6014E (model 5) referenced on Ch2 in 1080i:
//   every cell unavailable (darkened).
#include "tests/qx2/support/page_shot_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The six columns and five lines of cells.
constexpr xmenu_stack::Rect Grid{138, 103, 657, 495};
// Cells of the first line: Wave (row 0) and Ripple (row 4).
constexpr xmenu_stack::Rect Wave{138, 103, 207, 175};
constexpr xmenu_stack::Rect Ripple{498, 103, 567, 175};

// Panel 1 with switcher 1; VQE1 (unit 11) in the switcher's first slot,
// its video in 1080i.
const std::vector<std::string> Panel = {
    "Info@IP Address@Menu CPU#10.1.1.1",
    "Engineering Setup@System@Network Config@List#KILL",
    "Engineering Setup@System@Network Config@List#PNL00D001,PNL1,0.0.0.0,0.0.0.0,0.0.0.0",
    "Engineering Setup@System@Network Config@List#SWR00D001,SWR1,0.0.0.0,0.0.0.0,0.0.0.0",
    "Engineering Setup@System@Network Config@List#VQE00D011,VQE1,0.0.0.0,0.0.0.0,0.0.0.0",
    "Engineering Setup@System@System Config@Panel Assign#1,1,0,0,0,0",
    "Engineering Setup@System@System Config@Switcher Assign#1,11,12",
    "Engineering Setup@System@Format@Video Format@VQE1#29.97/59.94,1080i",
};

class NonLinearShot : public xvfb_stub_stack::XvfbPage {
protected:
    // Sends lines and waits until the grid has subscribed its type again
    // (a new build of the page) and is drawn.
    void rebuild_with(const std::vector<std::string> &lines)
    {
        mark_now();
        ASSERT_NO_FATAL_FAILURE(say(lines));
        ASSERT_TRUE(has("add VQE@Non Linear@Type\n")) << text.substr(mark);
        ASSERT_TRUE(lines_drawn());
    }
};

TEST_F(NonLinearShot, GridForTwoModels)
{
    ASSERT_NO_FATAL_FAILURE(say(Panel));
    ASSERT_NO_FATAL_FAILURE(say({"Engineering Setup@VQE@Model@VQE1#1", "Info@VQE@RefCH#1"}));
    ASSERT_NO_FATAL_FAILURE(rebuild_with({"Page#4141.0"}));
    ASSERT_NO_FATAL_FAILURE(say({"VQE@Non Linear@Type#Ripple"}));
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot m1 = shot("4141_00");
    ASSERT_NE(m1, nullptr) << "page 4141.0 not shown";
    EXPECT_EQ(page_shot_kit::ref_diff(m1.get(), Grid, "nonlinear_grid_m1"), 0);

    // Model 5 referenced on Ch2 in 1080i: the reference change builds the
    // page again and every cell is unavailable.
    ASSERT_NO_FATAL_FAILURE(rebuild_with({"Engineering Setup@VQE@Model@VQE1#5", "Info@VQE@RefCH#2"}));
    ASSERT_NO_FATAL_FAILURE(say({"VQE@Non Linear@Type#Ripple"}));
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot m5 = shot("4141_00");
    ASSERT_NE(m5, nullptr) << "page 4141.0 not shown again";
    EXPECT_EQ(page_shot_kit::ref_diff(m5.get(), Grid, "nonlinear_grid_m5"), 0);
    // The two pictures differ in every cell they show: the lit Ripple and
    // the plain Wave cell are both darkened.
    EXPECT_GT(differing(m1, m5, Wave), 0);
    EXPECT_GT(differing(m1, m5, Ripple), 0);

    // A touch on a darkened cell puts nothing.
    mark_now();
    click(173, 139);
    ASSERT_NO_FATAL_FAILURE(say({"VQE@Non Linear@Type#Ripple"}));
    ASSERT_TRUE(lines_drawn());
    EXPECT_EQ(text.find("put VQE@Non Linear@Type#", mark), std::string::npos) << text.substr(mark);
}

} // namespace
