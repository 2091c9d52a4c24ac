// End to end against a scripted peer: the qx2 program of this build under
// Xvfb, told that its switcher is a KTR-6444G with both converter boards,
// goes from the Config page to the "Input" tab and from there, with the
// "FC Adjust" button, to the input FC Adjust page; the test answers the
// reads. Touches on the page's own "Convert" / "Enhancer" selectors and on
// the FC Input bank toggle go through the real window: the lines qx2 sends
// and the screenshots (tests/qx2/refs/input_x300.png and
// fcadjust_x_*.png, written with PANEL_WRITE_REFS=1) show the view and
// bank they chose. Back on the Input tab the page starts on the input the
// FC Adjust page handed back.
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/swr_page_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/bytes.h"
#include "tests/support/support.h"
#include "tests/support/ref_picture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

constexpr const char *P = "Engineering Setup@Switcher@Input";
constexpr const char *F = "Engineering Setup@Switcher@Input@FC Adjust";

// The page below the title: selectors, list and buttons. The knob column
// beside it is left out: its value line is drawn over what stood there
// before without being cleared, so its pixels depend on how the lines
// were split over the program's passes. Its title names the view.
constexpr xmenu_stack::Rect Area{100, 76, 705, 530};
constexpr xmenu_stack::Rect KnobTitle{706, 73, 799, 126};
// The view selectors and the bank toggle (y 76-116), the list header row.
constexpr xmenu_stack::Rect Selectors{100, 76, 249, 116};
constexpr xmenu_stack::Rect Toggle{600, 76, 696, 116};
constexpr xmenu_stack::Rect Header{112, 120, 699, 141};

class InputXvfb : public xvfb_stub_stack::XvfbPage {
protected:
    // SWR1, a KTR-6444G (type 64) addressed by the setup pages, with both
    // converter boards reported present by its self diagnosis (slots 10
    // and 9).
    void switcher()
    {
        ASSERT_NO_FATAL_FAILURE(target_switcher("KTR6444G"));
        say({"INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#SWR1,10,OK,0",
             "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#SWR1,9,OK,0"});
        ASSERT_TRUE(lines_read());
    }
    // Names, phases and converter states of the first 16 inputs.
    void input_answers()
    {
        std::vector<std::string> l;
        for (int n = 1; n <= 16; n++)
            l.push_back(testsupport::concat({P, "@List#", std::to_string(n), ",CAM ", std::to_string(n), ",",
                                             std::to_string(n - 8), ",", (n % 3 ? "true" : "false")}));
        for (int i = 0; i < 16; i++)
            l.push_back(testsupport::concat({F, "@FC Mode@", std::to_string(i), "#", (i % 4 == 3 ? "false" : "true")}));
        say(l);
    }
    // The fifteen items of FC inputs from..to.
    void fc_answers(int from, int to)
    {
        static const char *const aspects[] = {"Edge Crop", "LB 16:9", "Squeeze", "LB 13:9"};
        std::vector<std::string> l;
        for (int i = from; i <= to; i++) {
            std::string n = "@" + std::to_string(i) + "#";
            l.push_back(testsupport::concat({F, "@FC Mode", n, (i % 4 == 3 ? "false" : "true")}));
            l.push_back(testsupport::concat({F, "@Convert Mode", n, (i % 2 ? "Adaptive" : "Frame")}));
            l.push_back(testsupport::concat({F, "@Motion Sel", n, "2"}));
            l.push_back(testsupport::concat({F, "@Aspect Type", n, aspects[i % 4]}));
            l.push_back(testsupport::concat({F, "@EC Pos Mode", n, "true"}));
            l.push_back(testsupport::concat({F, "@EC Pos", n, std::to_string(i * 3 - 10)}));
            l.push_back(testsupport::concat({F, "@LB Pos Mode", n, (i % 2 ? "true" : "false")}));
            l.push_back(testsupport::concat({F, "@LB Pos", n, std::to_string(i - 5)}));
            l.push_back(testsupport::concat({F, "@Enhancer Mode", n, "true"}));
            for (const char *e : {"Detail Gain", "Limiter", "Crisp", "Level", "Freq", "H/V"})
                l.push_back(testsupport::concat({F, "@", e, n, std::to_string(i % 4 + 1)}));
        }
        say(l);
    }
    // Touches (x, y) in qx2's window and remembers when.
    void touch(int x, int y)
    {
        click(x, y);
        touched = std::chrono::steady_clock::now();
    }
    // The shot of `page` whose area matches reference `ref`. A press
    // highlight lasts 150 ms of the program's ticks: with PANEL_WRITE_REFS=1
    // the reference is written from a shot taken once the screen has stood
    // still for two shots after that time.
    menu_kit::Shot matching(const std::string &ref, const std::string &page)
    {
        if (ref_picture::writing()) {
            menu_kit::Shot before(nullptr, SDL_FreeSurface);
            menu_kit::Shot s = shot_until(
                [&](const menu_kit::Shot &x) {
                    bool still = before && differing(before, x, Area) == 0 &&
                                 std::chrono::steady_clock::now() - touched > std::chrono::milliseconds(600);
                    before = menu_kit::Shot(SDL_ConvertSurface(x.get(), x->format, SDL_SWSURFACE), SDL_FreeSurface);
                    return still;
                },
                page);
            if (s)
                swr_page_kit::ref_diff(s.get(), Area.x1, Area.y1, Area.x2, Area.y2, ref);
            return s;
        }
        return shot_until(
            [&](const menu_kit::Shot &x) { return swr_page_kit::ref_diff(x.get(), Area.x1, Area.y1, Area.x2, Area.y2, ref) == 0; },
            page);
    }

    std::chrono::steady_clock::time_point touched = std::chrono::steady_clock::now();
};

TEST_F(InputXvfb, SelectorAndBankTouchesThroughTheRealWindowChangeTheView)
{
    ASSERT_NO_FATAL_FAILURE(switcher());

    // Config page, then its "Input" tab (tab 2 of the tab bar at y 531).
    mark_now();
    say({"Page#7331.0"});
    ASSERT_TRUE(lines_drawn());
    mark_now();
    touch(100 + 86 + 43, 560);
    ASSERT_TRUE(has(testsupport::concat({"read ", P, "@List\n"}))) << "the Input tab did not open the Input page";
    ASSERT_TRUE(has(testsupport::concat({"add ", F, "@FC Mode@15\n"}))) << "no converter rows subscribed";
    ASSERT_TRUE(has(testsupport::concat({"add ", P, "@1@Through Mode\n"}))) << "the cursor input is not input 1";
    input_answers();
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot input = matching("input_x300", "7332_00");
    ASSERT_NE(input, nullptr) << "the Input page (7332.300) differs from its reference";

    // "FC Adjust" (button 54, x 602-686, y 448-513).
    mark_now();
    touch(644, 480);
    ASSERT_TRUE(has(testsupport::concat({"read ", F, "@FC Signal Format\n"}))) << "the FC Adjust page did not open";
    EXPECT_TRUE(has(testsupport::concat({"remove ", P, "@List\n"})));
    // Board 1 up-converts 480i/59.94, board 2 down-converts 1080i/50, on a
    // 576i/50 system: one bank at a time, bank 0 first.
    mark_now();
    say({testsupport::concat({F, "@FC Signal Format#4,1,0,0,2,0,3,2,0"})});
    ASSERT_TRUE(has(testsupport::concat({"add ", F, "@H/V@15\n"})))
        << "the first setup did not subscribe every FC input";
    EXPECT_TRUE(has(testsupport::concat({"read ", P, "@List\n"})));
    fc_answers(0, 15);
    input_answers();
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot convert = matching("fcadjust_x_convert", "7332_02");
    ASSERT_NE(convert, nullptr) << "the Convert view of bank 0 differs from its reference";

    // "Enhancer" selector: the Enhancer view, the shown bank read again.
    mark_now();
    size_t enhancer_from = mark;
    touch(100 + 76 + 37, 96);
    ASSERT_TRUE(has(testsupport::concat({"read ", F, "@H/V@7\n"}))) << "the Enhancer view did not read bank 0 again";
    fc_answers(0, 7);
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot enhancer = matching("fcadjust_x_enhancer", "7332_02");
    ASSERT_NE(enhancer, nullptr) << "the Enhancer view differs from its reference";
    EXPECT_GT(differing(convert, enhancer, Header), 100) << "the list header did not change";
    EXPECT_GT(differing(convert, enhancer, Selectors), 100) << "the selectors did not change their lamps";
    EXPECT_EQ(differing(convert, enhancer, Toggle), 0);
    EXPECT_GT(differing(convert, enhancer, KnobTitle), 50) << "the knob column title did not name the view";

    // The "Convert" selector again: back to the Convert view.
    mark_now();
    touch(100 + 37, 96);
    ASSERT_TRUE(has(testsupport::concat({"read ", F, "@H/V@7\n"}))) << "the Convert view did not read bank 0 again";
    // Every line of the Enhancer touch came before these.
    EXPECT_EQ(text.substr(enhancer_from, mark - enhancer_from).find(testsupport::concat({"read ", F, "@FC Mode@8\n"})),
              std::string::npos)
        << "only the shown bank is read";
    fc_answers(0, 7);
    ASSERT_TRUE(lines_drawn());
    EXPECT_NE(matching("fcadjust_x_convert", "7332_02"), nullptr) << "the Convert view did not come back";

    // The FC Input toggle: bank 1 (inputs 9-16), down-converting.
    mark_now();
    size_t toggle_from = mark;
    touch(648, 96);
    ASSERT_TRUE(has(testsupport::concat({"read ", F, "@H/V@15\n"}))) << "the toggle did not read bank 1";
    fc_answers(8, 15);
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot bank1 = matching("fcadjust_x_bank1", "7332_02");
    ASSERT_NE(bank1, nullptr) << "bank 1 differs from its reference";
    EXPECT_GT(differing(convert, bank1, Toggle), 100) << "the toggle did not change";
    EXPECT_GT(differing(convert, bank1, Header), 100) << "the down-conversion list did not replace the header";

    // The "Input" tab: the FC Adjust page hands its cursor (bank 1, row 0:
    // input 9) back to the Input page.
    mark_now();
    touch(100 + 86 + 43, 560);
    ASSERT_TRUE(has(testsupport::concat({"remove ", F, "@H/V@15\n"}))) << "the FC items were not removed";
    EXPECT_EQ(text.substr(toggle_from, mark - toggle_from).find(testsupport::concat({"read ", F, "@FC Mode@7\n"})),
              std::string::npos)
        << "bank 0 is not read for bank 1";
    ASSERT_TRUE(has(testsupport::concat({"add ", P, "@9@Through Mode\n"}))) << "the Input page is not on input 9";
}

} // namespace
