// End to end against a scripted peer: the qx2 program of this build under
// Xvfb is told the first effects processor's model code and the links Ch1-Ch2
// and Ch2-Ch3, opens the Global Effect combiner priority page (the
// three-channel variant 4211.200) by the peer's page line and is compared
// with its reference picture for a processor with Depth (model 1) and one
// without (model 0: Depth greyed). References: tests/qx2/refs/combiner_*.png,
// written with PANEL_WRITE_REFS=1.
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/swr_page_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace testsupport;

// The page area below the tab bar: status boxes, buttons and the knob column.
constexpr xmenu_stack::Rect Area{100, 76, 799, 545};
const std::string Cp = "Global Effect@Ch1-Ch4@Combiner Priority@";

class CombinerShot : public xvfb_stub_stack::XvfbStub {
protected:
    void start()
    {
        start_qx2(bin_path("qx2"));
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(wait_started());
        ASSERT_TRUE(lines_drawn());
    }
    void compare(const std::string &ref) { compare_page(ref, "4211_00"); }
    void compare_page(const std::string &ref, const std::string &page)
    {
        ASSERT_TRUE(lines_drawn());
        menu_kit::Shot s = shot(page);
        ASSERT_NE(s, nullptr) << "no shot of " << page;
        // With PANEL_WRITE_REFS=1 ref_diff writes the reference first.
        int diff = swr_page_kit::ref_diff(s.get(), Area.x1, Area.y1, Area.x2, Area.y2, ref);
        EXPECT_EQ(diff, 0) << "the page differs from tests/qx2/refs/" << ref << ".png";
    }
    void combiner_page(int model)
    {
        say({"Engineering Setup@VQE@Model@VQE1#" + std::to_string(model),
             "Global Effect@Ch1-Ch4@Combine@Ch2#true", "Global Effect@Ch1-Ch4@Combine@Ch3#true"});
        ASSERT_TRUE(lines_read());
        mark_now();
        say({"Page#4211.0"});
        // The three-channel table subscribes the third priority row.
        ASSERT_TRUE(has("add " + Cp + "Priority3\n")) << text.substr(mark);
        say({Cp + "Priority1#Ch2", Cp + "Priority2#Ch3", Cp + "Priority3#Ch1", Cp + "Auto#false", Cp + "Mix#false",
             Cp + "Depth#false"});
    }
};

TEST_F(CombinerShot, ThreeChannelsWithDepth)
{
    ASSERT_NO_FATAL_FAILURE(start());
    if (IsSkipped())
        return;
    ASSERT_NO_FATAL_FAILURE(combiner_page(1));
    compare("combiner_m1");
}

TEST_F(CombinerShot, ThreeChannelsDepthGreyed)
{
    ASSERT_NO_FATAL_FAILURE(start());
    if (IsSkipped())
        return;
    ASSERT_NO_FATAL_FAILURE(combiner_page(0));
    compare("combiner_m0");
    // The Mix tally greys the priority buttons on a processor without Depth.
    say({Cp + "Mix#true"});
    compare("combiner_m0_mix");
}

// A link change while the combiner page is shown opens the page again on
// the variant of the new links.
TEST_F(CombinerShot, LinkChangeOpensTheNewVariant)
{
    ASSERT_NO_FATAL_FAILURE(start());
    if (IsSkipped())
        return;
    say({"Engineering Setup@VQE@Model@VQE1#1", "Global Effect@Ch1-Ch4@Combine@Ch2#true"});
    ASSERT_TRUE(lines_read());
    mark_now();
    say({"Page#4211.0"});
    // Ch1+Ch2 and two single channels: one combiner. The page's last
    // subscription closes its list.
    const std::string last = "add Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow\n";
    ASSERT_TRUE(has("add " + Cp + "Combiner1 Priority2\n")) << text.substr(mark);
    ASSERT_TRUE(has(last)) << text.substr(mark);
    EXPECT_GT(text.find("add " + Cp + "Combiner2 Priority1\n", mark), text.find(last, mark)) << text.substr(mark);
    mark_now();
    // Ch1+Ch2+Ch3: the page is opened again on the variant with a second
    // combiner.
    say({"Global Effect@Ch1-Ch4@Combine@Ch3#true"});
    EXPECT_TRUE(has("add " + Cp + "Combiner2 Priority1\n")) << text.substr(mark);
}

// Combine Gp Select: a Set value 5 lights Ch1+Ch2 and Ch3+Ch4; a touch on a
// dark group puts Set, on a lit one Reset.
TEST_F(CombinerShot, CombineGroupLampsAndTouches)
{
    ASSERT_NO_FATAL_FAILURE(start());
    if (IsSkipped())
        return;
    const std::string Cg = "Global Effect@Ch1-Ch4@Combine Gp Select@";
    say({"Engineering Setup@VQE@Model@VQE1#4", "Engineering Setup@Switcher@SDI I/F@VQE1#SDI"});
    ASSERT_TRUE(lines_read());
    mark_now();
    say({"Page#4217.0"});
    ASSERT_TRUE(has("add " + Cg + "Set\n")) << text.substr(mark);
    say({Cg + "Available#63", Cg + "Set#5"});
    ASSERT_NO_FATAL_FAILURE(compare_page("combinegp_set5", "4217_00"));
    mark_now();
    click(252, 300); // Ch2+Ch3, dark
    EXPECT_TRUE(has("put " + Cg + "Set#2\n")) << text.substr(mark);
    mark_now();
    click(350, 300); // Ch3+Ch4, lit
    EXPECT_TRUE(has("put " + Cg + "Reset#4\n")) << text.substr(mark);
}

// Shadow with the links Ch2-Ch3 and Ch3-Ch4: the two-channel shadow button
// reads "Ch2+Ch3 Shadow"; a touch puts the Ch2+Ch3 shadow on.
TEST_F(CombinerShot, ShadowOfTheSecondPair)
{
    ASSERT_NO_FATAL_FAILURE(start());
    if (IsSkipped())
        return;
    const std::string Sh = "Global Effect@Ch1-Ch4@Shadow@";
    say({"Global Effect@Ch1-Ch4@Combine@Ch3#true", "Global Effect@Ch1-Ch4@Combine@Ch4#true"});
    ASSERT_TRUE(lines_read());
    mark_now();
    say({"Page#4213.0"});
    ASSERT_TRUE(has("add " + Sh + "Ch2+Ch3 Shadow\n")) << text.substr(mark);
    say({Sh + "Ch2+Ch3 Shadow#false", Sh + "Ch2 Shadow#false", Sh + "Ch3 Shadow#true"});
    ASSERT_NO_FATAL_FAILURE(compare_page("shadow_l23_l34", "4213_00"));
    mark_now();
    click(448, 300); // button 20
    EXPECT_TRUE(has("put " + Sh + "Ch2+Ch3 Shadow#true\n")) << text.substr(mark);
}

} // namespace
