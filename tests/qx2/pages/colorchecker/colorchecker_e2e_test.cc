// End to end: the menu program of this build under Xvfb against a scripted
// peer; the page jump window's digits 7777 open the colour checker page,
// whose sample boxes and option buttons are compared pixel for pixel with
// the page drawn in process (tests/qx2/refs/colorchecker.png); a touch on
// an option button turns the option on and the boxes follow.
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/bytes.h"
#include "tests/support/support.h"
#include "tests/support/ref_picture.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

using namespace testsupport;

// The twelve sample boxes and the row of option buttons.
constexpr xmenu_stack::Rect Boxes{100, 75, 699, 254};
constexpr xmenu_stack::Rect Buttons{112, 448, 475, 513};

class ColorCheckerEndToEnd : public xvfb_stub_stack::XvfbStub {
protected:
    void SetUp() override
    {
        XvfbStub::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The root holds only the first wipe patterns; the page's samples
        // show two more.
        for (const char *n : {"1005", "1101"}) {
            std::string f = std::string("/graphics/ptn/") + n + ".png";
            ASSERT_EQ(symlink((menu_kit::data_dir() + f).c_str(), root.at(f).c_str()), 0) << f;
        }
        start_qx2(bin_path("qx2"));
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(wait_started());
        ASSERT_TRUE(lines_drawn());
    }
    // Opens the page jump window by the page key of the title bar and
    // enters the page number.
    void jump_to(const std::string &digits)
    {
        ASSERT_TRUE(open_window(40, 30, xmenu_stack::JumpKeys)) << "the page jump window did not open";
        static const int kx[10] = {267, 267, 321, 375, 267, 321, 375, 267, 321, 375};
        static const int ky[10] = {371, 312, 312, 312, 253, 253, 253, 194, 194, 194};
        for (char d : digits)
            click(185 + kx[d - '0'] + 20, 90 + ky[d - '0'] + 20);
        click(185 + 375 + 20, 90 + 371 + 20); // Enter
    }
    // Pixels of r that differ from the same place of the reference.
    static int against(const menu_kit::Shot &ref, const menu_kit::Shot &s, const xmenu_stack::Rect &r) { return differing(ref, s, r); }
};

TEST_F(ColorCheckerEndToEnd, PageJump7777ShowsTheColourCheckerPageAsItsReference)
{
    std::string path = testsupport::concat({PANEL_SOURCE_DIR, "/tests/qx2/refs/colorchecker.png"});
    menu_kit::Shot ref(ref_picture::load(path), SDL_FreeSurface);
    ASSERT_NE(ref, nullptr) << path;
    ASSERT_EQ(ref->w, 800);
    ASSERT_EQ(ref->h, 600);

    ASSERT_NO_FATAL_FAILURE(jump_to("7777"));
    menu_kit::Shot page = shot_until([&](const menu_kit::Shot &s) { return against(ref, s, Boxes) == 0; }, "7777_00");
    menu_kit::Shot last = shot("7777_00");
    ASSERT_NE(last, nullptr) << "the colour checker page did not come";
    ASSERT_NE(page, nullptr) << against(ref, last, Boxes)
                             << " pixels of the sample boxes differ from tests/qx2/refs/colorchecker.png";
    EXPECT_EQ(against(ref, page, Buttons), 0) << "the option buttons differ from the reference";

    // Grey-out on: every box is veiled below its caption.
    click((298 + 382) / 2, (448 + 513) / 2);
    EXPECT_NE(shot_until([&](const menu_kit::Shot &s) { return against(page, s, Boxes) > 2000; }, "7777_00"), nullptr)
        << "the grey-out button did not veil the sample boxes";
}

} // namespace
