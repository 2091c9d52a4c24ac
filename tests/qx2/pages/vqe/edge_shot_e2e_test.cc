// End to end against a scripted peer: the qx2 program of this build under
// Xvfb, told by the peer the model of its first effects processor and the
// reference channel, opens Border/Crop (4111.0). A TQVW-2014 reference
// lands on the Border Fill variant (4111.200), a JXR-6444 on 4111.100; the
// page area is compared pixel for pixel with tests/qx2/refs/edge_bordercrop_m1.png
// and edge_bordercrop_m0.png (written with PANEL_WRITE_REFS=1).
#include "tests/qx2/support/page_shot_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

class EdgeShot : public page_shot_kit::ShotPage {
protected:
    // The first processor's model and the reference on Ch1, then the
    // Border/Crop page; waits for its last subscription.
    void open_border_crop(int model)
    {
        say({"Engineering Setup@VQE@Model@VQE1#" + std::to_string(model), "Info@VQE@RefCH#1"});
        ASSERT_TRUE(lines_read());
        mark = text.size();
        say({"Page#4111.0"});
        ASSERT_TRUE(has("add VQE@Edge@Border/Crop@Invert/Crop Process\n")) << text.substr(mark);
    }
};

TEST_F(EdgeShot, BorderCropOfATqvw2014ShowsBorderFillAndMatchesTheReference)
{
    ASSERT_NO_FATAL_FAILURE(open_border_crop(1));
    EXPECT_TRUE(has("add VQE@Edge@Border/Crop@Border Fill\n"));
    say({"VQE@Edge@Border/Crop@Border#true", "VQE@Edge@Border/Crop@Border Fill#Mix Color",
         "VQE@Edge@Border/Crop@Crop#false", "VQE@Edge@Border/Crop@Invert/Crop Process#Crop"});
    compare("edge_bordercrop_m1");
}

TEST_F(EdgeShot, BorderCropOfAJxr6444HasNoBorderFillAndMatchesTheReference)
{
    ASSERT_NO_FATAL_FAILURE(open_border_crop(0));
    EXPECT_EQ(text.find("add VQE@Edge@Border/Crop@Border Fill\n", mark), std::string::npos);
    say({"VQE@Edge@Border/Crop@Border#true", "VQE@Edge@Border/Crop@Crop#false",
         "VQE@Edge@Border/Crop@Invert/Crop Process#Invert"});
    compare("edge_bordercrop_m0");
}

} // namespace
