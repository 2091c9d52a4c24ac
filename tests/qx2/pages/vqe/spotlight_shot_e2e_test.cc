// End to end against a scripted peer: the qx2 program of this build under
// Xvfb, told by the peer the model of its first effects processor and the
// reference channel, opens the Light 1 page (4156.3). A TQVW-2014 reference
// shows every button active and follows the Shape and its pattern; a
// JXR-6444 greys every button and subscribes nothing of the page's own. The
// page area is compared pixel for pixel with
// tests/qx2/refs/spotlight_light1_m1.png and spotlight_light1_m0.png
// (written with PANEL_WRITE_REFS=1).
#include "tests/qx2/support/page_shot_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

class SpotShot : public page_shot_kit::ShotPage {
protected:
    // The first processor's model and the reference on Ch1, then the
    // Light 1 page; waits for the line the page sends last.
    void open_light1(int model, const std::string &last)
    {
        say({"Engineering Setup@VQE@Model@VQE1#" + std::to_string(model), "Info@VQE@RefCH#1"});
        ASSERT_TRUE(lines_read());
        mark = text.size();
        say({"Page#4156.3"});
        ASSERT_TRUE(has(last + "\n")) << text.substr(mark);
    }
};

TEST_F(SpotShot, Light1OfATqvw2014IsActiveAndMatchesTheReference)
{
    ASSERT_NO_FATAL_FAILURE(open_light1(1, "add VQE@Light/Trail@Spot Lighting@Light 1@Shape@Angle@Shape Ptn"));
    EXPECT_TRUE(has("add VQE@Light/Trail@Spot Lighting@Light 1@Shape\n"));
    say({"VQE@Light/Trail@Spot Lighting@Light 1@Light 1#true", "VQE@Light/Trail@Spot Lighting@Light 1@Spot Mode#Whole",
         "VQE@Light/Trail@Spot Lighting@Light 1@Shape#false", "VQE@Light/Trail@Spot Lighting@Light 1@Axis Select#Target",
         "VQE@Light/Trail@Spot Lighting@Light 1@Area Select#Both"});
    compare("spotlight_light1_m1");
}

TEST_F(SpotShot, Light1OfAJxr6444IsGreyedAndMatchesTheReference)
{
    ASSERT_NO_FATAL_FAILURE(open_light1(0, "add VQE@Light/Trail@Spot Lighting@Light 1@Light Invert"));
    EXPECT_EQ(text.find("@Shape@Angle@Shape Ptn\n", mark), std::string::npos);
    say({"VQE@Light/Trail@Spot Lighting@Light 1@Light 1#true", "VQE@Light/Trail@Spot Lighting@Light 1@Spot Mode#Point"});
    compare("spotlight_light1_m0");
}

} // namespace
