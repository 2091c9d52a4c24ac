// End to end against a scripted peer: the qx2 program of this build under
// Xvfb is told the model of its switcher (KTR-6444, KTR-6444G, KTR-8444),
// opens the Output tab and builds the variant of that model (its
// subscriptions show which), then Output Assign and the three Transition
// pages; each page is compared with its reference picture
// (tests/qx2/refs/<page>.png, written with PANEL_WRITE_REFS=1).
#include "tests/support/bytes.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/swr_page_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

// The page area below the tab bar: lists, buttons and the knob column.
constexpr xmenu_stack::Rect Area{100, 76, 799, 545};

constexpr const char *Src = "Engineering Setup@Switcher@Output@Source#";
constexpr const char *Asg = "Engineering Setup@Switcher@Output@Assign#";

class OutputScreen : public xvfb_stub_stack::XvfbStub {
protected:
    // The deadline of every wait here: the program runs with sanitizers
    // beside every other test, and its start-up, a page and a screenshot
    // may each take far longer than on a quiet machine.
    static constexpr int Slow = 8 * Long;

    void SetUp() override
    {
        XvfbStub::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_NO_FATAL_FAILURE(started());
        ASSERT_TRUE(lines_drawn_slow());
    }
    // qx2 of this build in the root, with both links accepted.
    void start()
    {
        ASSERT_TRUE(qx2.start({"/usr/bin/env", "-C", root.path(), bin_path("qx2")},
                              {{"PANEL_ROOT", root.path()},
                               {"PANEL_PORT_OFFSET", std::to_string(offset)},
                               {"PANEL_TIME_SCALE_PCT", TimeScalePct},
                               {"DISPLAY", display},
                               {"SDL_VIDEODRIVER", "x11"}},
                              root.path() + "/qx2.out"));
        t = menu_kit::accept_within(lt, Slow);
        b = menu_kit::accept_within(lb, Slow);
        ASSERT_GE(t, 0) << root.read("/qx2.out");
        ASSERT_GE(b, 0) << root.read("/qx2.out");
    }
    // The end of the start-up sequence: its three command sets, then the
    // initial page built again, then the window.
    void started()
    {
        auto last = [&] { return text.substr(text.size() > 2000 ? text.size() - 2000 : 0); };
        ASSERT_TRUE(text_has("put Info@Initial Read Status#true\n", Slow)) << last();
        ASSERT_TRUE(text_has("add Info@Processor Status@1\n", Slow)) << last();
        const std::string end = testsupport::concat({xmenu_stack::kLastStartupLine, "\n"});
        ASSERT_TRUE(text_has(end, Slow)) << last();
        ASSERT_TRUE(text_has(testsupport::concat({xmenu_stack::kPageBuiltLine, "\n"}), Slow, text.find(end))) << last();
        ASSERT_TRUE(wait_until([&] { return !(win = window()).empty(); }, Slow)) << "no window of qx2";
    }
    // A screenshot saved after F10 pressed now: every event before it has
    // been handled. Its path, empty when none came.
    std::string save_shot_slow()
    {
        std::string dir = menu_kit::shot_dir(root);
        menu_kit::clear_shots(dir);
        press_shot_key();
        return menu_kit::wait_shot(dir, Slow);
    }
    bool settle_slow()
    {
        std::string name = save_shot_slow();
        if (name.empty())
            return false;
        unlink(name.c_str());
        return true;
    }
    // Lines that reached qx2 before the call have been read after two
    // shots and drawn after three.
    bool lines_read_slow() { return settle_slow() && settle_slow(); }
    bool lines_drawn_slow() { return lines_read_slow() && settle_slow(); }
    bool has(const std::string &s, int ms = Slow) { return text_has(s, ms, mark); }
    // The panel's only switcher, SWR1, of the model named by its code
    // ("KTR6444", "KTR6444G", "KTR8444"), addressed by the setup pages.
    void switcher(const std::string &code)
    {
        ASSERT_NO_FATAL_FAILURE(target_switcher(code, Slow));
        ASSERT_TRUE(lines_read_slow());
    }
    // Opens a page by the daemon's page line and waits for one of its lines.
    void open_page(const std::string &page, const std::string &line)
    {
        mark_now();
        say({"Page#" + page});
        ASSERT_TRUE(has(line + "\n")) << text.substr(mark);
    }
    // Waits until a shot of the page (menuss_<page_prefix>) shows what the
    // reference shows over Area: the page draws the lines it was sent on
    // its next ticks. Fails with the last difference when none does.
    void compare(const std::string &ref, const std::string &page_prefix)
    {
        ASSERT_TRUE(lines_drawn_slow());
        std::string last_name;
        int diff = -1;
        wait_until([&] {
            std::string name = save_shot_slow();
            if (name.empty())
                return false;
            last_name = name.substr(name.rfind('/') + 1);
            menu_kit::Shot s = menu_kit::load_shot(name);
            unlink(name.c_str());
            if (!s || last_name.rfind("menuss_" + page_prefix, 0) != 0)
                return false;
            diff = swr_page_kit::ref_diff(s.get(), Area.x1, Area.y1, Area.x2, Area.y2, ref);
            return diff == 0;
        }, Slow);
        ASSERT_FALSE(last_name.empty()) << "no shot of " << page_prefix;
        ASSERT_EQ(last_name.rfind("menuss_" + page_prefix, 0), 0u) << "the last shot was " << last_name;
        EXPECT_EQ(diff, 0) << "the page differs from tests/qx2/refs/" << ref << ".png";
    }
    void sources()
    {
        using testsupport::concat;
        say({concat({Src, "5,CAM 5,1"}), concat({Src, "6,CAM 6,1"}), concat({Src, "114,RET B,1"}),
             concat({Src, "1,AUX 1,9"}), concat({Src, "2,AUX 2,9"}), concat({Asg, "1,5,1"}), concat({Asg, "2,6,1"}),
             concat({Asg, "3,1,9"}), concat({Asg, "4,114,1"})});
    }
};

TEST_F(OutputScreen, Ktr6444Opens7333_100WithThePhaseList)
{
    ASSERT_NO_FATAL_FAILURE(switcher("KTR6444"));
    ASSERT_NO_FATAL_FAILURE(open_page("7333.0", "add Engineering Setup@Switcher@Output@Ref Output Phase@Time"));
    EXPECT_TRUE(has("assign Knob1#Panel@Common@Knob1\n"));
    EXPECT_EQ(text.find("FC Adjust@Output Assign@0", mark), std::string::npos);
    sources();
    say({"Engineering Setup@Switcher@Output@Ref Output Phase@Line#-12",
         "Engineering Setup@Switcher@Output@Ref Output Phase@Time#3.25"});
    compare("output100", "7333_00");
}

TEST_F(OutputScreen, Ktr6444GOpens7333_200WithTheConverterLabels)
{
    ASSERT_NO_FATAL_FAILURE(switcher("KTR6444G"));
    ASSERT_NO_FATAL_FAILURE(
        open_page("7333.0", "add Engineering Setup@Switcher@Output@FC Adjust@Output Assign@1"));
    EXPECT_EQ(text.find("Ref Output Phase", mark), std::string::npos);
    EXPECT_EQ(text.find("ReEntryAssign", mark), std::string::npos);
    sources();
    compare("output200", "7333_00");
}

TEST_F(OutputScreen, Ktr8444Opens7333_300WithTheReEntryColumn)
{
    ASSERT_NO_FATAL_FAILURE(switcher("KTR8444"));
    ASSERT_NO_FATAL_FAILURE(open_page("7333.0", "add Engineering Setup@Switcher@Output@ReEntryAssign@23"));
    sources();
    say({"Engineering Setup@Switcher@Output@ReEntryAssign@0#12"});
    compare("output300", "7333_00");
}

TEST_F(OutputScreen, OutputAssignWithItsArrow)
{
    ASSERT_NO_FATAL_FAILURE(switcher("KTR6444"));
    ASSERT_NO_FATAL_FAILURE(open_page("7333.1", "add Engineering Setup@Switcher@Output@Inhibit"));
    sources();
    say({"Engineering Setup@Switcher@Output@Inhibit#2,true"});
    compare("outassign", "7333_01");
}

TEST_F(OutputScreen, TransitionPages)
{
    ASSERT_NO_FATAL_FAILURE(switcher("KTR6444"));
    ASSERT_NO_FATAL_FAILURE(open_page("7334.0", "read Engineering Setup@Switcher@Transition@Key Transition@P/P"));
    say({"Engineering Setup@Switcher@Transition@Transition Preview@M/E-1#Normal",
         "Engineering Setup@Switcher@Transition@Key Transition@M/E-1#Same",
         "Engineering Setup@Switcher@Transition@Bus Toggle@M/E-1#true",
         "Engineering Setup@Switcher@Transition@Split Fader@M/E-1#false"});
    compare("transition", "7334_00");
    ASSERT_NO_FATAL_FAILURE(open_page(
        "7334.1", "add Engineering Setup@Switcher@Transition@Preset Color Mix@One Time Enable@P/P Sub"));
    say({"Engineering Setup@Switcher@Transition@Preset Color Mix@Stroke Mode@M/E-1#Normal",
         "Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@M/E-1@KEY2#true",
         "Engineering Setup@Switcher@Transition@Preset Color Mix@One Time Enable@M/E-1#true"});
    compare("presetcolormix", "7334_01");
    ASSERT_NO_FATAL_FAILURE(open_page(
        "7334.2", "add Engineering Setup@Switcher@Transition@Transition Curve@Fader Curve@M/E-1"));
    say({"Engineering Setup@Switcher@Transition@Transition Curve@Fader Curve@M/E-1#Adv Tally Mode"});
    compare("transitioncurve", "7334_02");
}

} // namespace
