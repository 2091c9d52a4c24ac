// End to end against a scripted peer: the qx2 program of this build under
// Xvfb, told by the peer that its switcher is a KTR-6444 or a KTR-6444G,
// opens Video Clip (7333.2), V Blank / Through (7333.3) and Safe Title
// (7333.4, both tables), reads what they read, and draws them as the
// references tests/qx2/refs/videoclip.png, vblank.png,
// safetitle1.png and safetitle2.png show (written with
// PANEL_WRITE_REFS=1).
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/swr_page_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

// The page area below the tab bar: list, buttons and the knob column.
constexpr xmenu_stack::Rect Area{100, 76, 799, 545};

class OutsubScreen : public xvfb_stub_stack::XvfbPage {
protected:
    // The panel's only switcher, SWR1, of the model the code names
    // ("KTR6444", "KTR6444G"), addressed by the setup pages.
    void target(const std::string &code)
    {
        ASSERT_NO_FATAL_FAILURE(target_switcher(code));
        ASSERT_TRUE(lines_read());
    }
    void open_page(const std::string &page, const std::string &first_line)
    {
        mark = text.size();
        say({"Page#" + page});
        ASSERT_TRUE(has(first_line + "\n")) << text.substr(mark);
    }
    void compare(const std::string &ref, const std::string &page_prefix)
    {
        ASSERT_TRUE(lines_drawn());
        menu_kit::Shot s = shot(page_prefix);
        ASSERT_NE(s, nullptr) << "no shot of " << page_prefix;
        EXPECT_EQ(swr_page_kit::ref_diff(s.get(), Area.x1, Area.y1, Area.x2, Area.y2, ref), 0)
            << "the page differs from tests/qx2/refs/" << ref << ".png";
    }
};

TEST_F(OutsubScreen, VideoClipOnAKTR6444ReadsItsLevelsAndMatchesTheReference)
{
    ASSERT_NO_FATAL_FAILURE(target("KTR6444"));
    ASSERT_NO_FATAL_FAILURE(open_page("7333.2", "read Engineering Setup@Switcher@Output@Video Clip@List"));
    EXPECT_TRUE(has("read Engineering Setup@Switcher@Output@Video Clip@48@Chroma Clip\n"));
    EXPECT_TRUE(has("add Engineering Setup@Switcher@Output@Video Clip@1@Chroma Clip\n"));
    say({"Engineering Setup@Switcher@Output@Video Clip@List#1,Camera 1,100.00,0.00,105.00",
         "Engineering Setup@Switcher@Output@Video Clip@List#2,Camera 2,109.02,-6.85,113.17",
         "Engineering Setup@Switcher@Output@Video Clip@List#3,VTR 1,95.50,2.00,90.00"});
    compare("videoclip", "7333_02");
}

TEST_F(OutsubScreen, VBlankOnAKTR6444MatchesTheReference)
{
    ASSERT_NO_FATAL_FAILURE(target("KTR6444"));
    ASSERT_NO_FATAL_FAILURE(open_page("7333.3", "add Engineering Setup@Switcher@Output@V Blank/Through@List"));
    say({"Engineering Setup@Switcher@Output@V Blank/Through@List#1,Camera 1,10,11,Enable",
         "Engineering Setup@Switcher@Output@V Blank/Through@List#2,Camera 2,12,13,Disable"});
    compare("vblank", "7333_03");
}

TEST_F(OutsubScreen, SafeTitleTable1OnAKTR6444MatchesTheReference)
{
    ASSERT_NO_FATAL_FAILURE(target("KTR6444"));
    ASSERT_NO_FATAL_FAILURE(open_page("7333.4", "read Engineering Setup@Switcher@Output@Safe Title@List"));
    EXPECT_TRUE(has("add Engineering Setup@Switcher@Output@Safe Title@1@Cross\n"));
    say({"Engineering Setup@Switcher@Output@Safe Title@List#1,Camera 1,16:9,80.00,4:3,90.00,50.00,true",
         "Engineering Setup@Switcher@Output@Safe Title@1@Safe Title#true",
         "Engineering Setup@Switcher@Output@Safe Title@1@Box1#true",
         "Engineering Setup@Switcher@Output@Safe Title@1@Box1 Adjust#16:9"});
    compare("safetitle1", "7333_04");
}

TEST_F(OutsubScreen, SafeTitleTable2OnAKTR6444GSubscribesTheGridAndMatchesTheReference)
{
    ASSERT_NO_FATAL_FAILURE(target("KTR6444G"));
    ASSERT_NO_FATAL_FAILURE(open_page("7333.4", "read Engineering Setup@Switcher@Output@Safe Title@List"));
    EXPECT_TRUE(has("add Engineering Setup@Switcher@Output@Safe Title@1@Grid Size\n"));
    say({"Engineering Setup@Switcher@Output@Safe Title@List#1,Camera 1,16:9,80.00,4:3,90.00,50.00,true,16:9,85.00",
         "Engineering Setup@Switcher@Output@Safe Title@1@Safe Title#true",
         "Engineering Setup@Switcher@Output@Safe Title@1@Grid#true",
         "Engineering Setup@Switcher@Output@Safe Title@1@Grid Size#85.00"});
    compare("safetitle2", "7333_04");
}

} // namespace
