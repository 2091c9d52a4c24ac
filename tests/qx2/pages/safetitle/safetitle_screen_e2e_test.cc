// End to end against a scripted peer: the qx2 program of this build under
// Xvfb, told that its switcher is a KTR-6444, opens the Misc Safe Title
// page (3221), is sent the daemon's list lines of ten fields and the
// markers of the first outputs, and draws every output's name and summary
// as the reference tests/qx2/refs/misc_safetitle.png shows (written with
// PANEL_WRITE_REFS=1).
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/swr_page_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The page area below the tab bar: list, button and the knob column.
constexpr xmenu_stack::Rect Area{100, 76, 799, 545};
const std::string kSetup = "Engineering Setup@Switcher@Output@Safe Title@";

class MiscSafeTitleScreen : public xvfb_stub_stack::XvfbPage {};

TEST_F(MiscSafeTitleScreen, DaemonListNamesEveryOutputAndMatchesTheReference)
{
    ASSERT_NO_FATAL_FAILURE(target_switcher("KTR6444"));
    ASSERT_TRUE(lines_read());
    mark_now();
    say({"Page#3221.0"});
    ASSERT_TRUE(has("read " + kSetup + "List\n")) << text.substr(mark);
    ASSERT_TRUE(has("add Misc@Safe Title@1@Safe Title\n")) << text.substr(mark);
    say({kSetup + "List#1,AUX1,16:9,80.00,4:3,90.00,50.00,true,--,--",
         kSetup + "List#2,M/E-1 Out 1,16:9,80.00,4:3,90.00,50.00,false,--,--",
         kSetup + "List#3,Frame Memory 1,--,--,--,--,--,false,--,--",
         kSetup + "List#4,PST,--,--,--,--,--,true,--,--",
         kSetup + "1@Safe Title#true", kSetup + "1@Box1#true", kSetup + "1@Box2#false",
         "Misc@Safe Title@1@Safe Title#true", kSetup + "2@Safe Title#true", kSetup + "2@Box1#false",
         kSetup + "2@Box2#false", kSetup + "3@Safe Title#false", kSetup + "4@Safe Title#true",
         kSetup + "4@Box1#false", kSetup + "4@Box2#true"});
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot s = shot("3221_00");
    ASSERT_NE(s, nullptr) << "no shot of page 3221";
    EXPECT_EQ(swr_page_kit::ref_diff(s.get(), Area.x1, Area.y1, Area.x2, Area.y2, "misc_safetitle"), 0)
        << "the page differs from tests/qx2/refs/misc_safetitle.png";
}

} // namespace
