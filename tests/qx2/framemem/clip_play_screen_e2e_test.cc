// End to end against a scripted peer: the qx2 program of this build under
// Xvfb, told by the peer that its switcher has the new frame memory with a
// clip of ten frames on FM1 that loops, shows the Clip Play page 2522.0;
// the page's area of the screenshot is compared pixel for pixel with
// tests/qx2/refs/clipplay.png (written with PANEL_WRITE_REFS=1). Its
// buttons then send the transport of FM1, and Trim without points is
// refused without a delete.
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/pages_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/support.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;
using pages_kit::Reg;

// The page right of the column and below the title bar: the FM2 boxes
// and output pairs, the clip time strip, the buttons.
constexpr xmenu_stack::Rect Page{97, 75, 702, 520};
// Button middles.
constexpr int PlayX = 448, PlayY = 480, StopX = 644, StopY = 480, TrimX = 546, TrimY = 392;
// The Loop button's lit face.
constexpr int LoopX = 644, LoopY = 392;

class ClipPlayScreen : public xvfb_stub_stack::XvfbPage {
protected:
    void show_clip_play_page()
    {
        mark_now();
        say(pages_kit::switcher_config("SWR000D001", "10.128.2.1"));
        ASSERT_TRUE(has("read Engineering Setup@System@System Config@Switcher Assign\n"))
            << "the function list did not reach the program";
        std::vector<Reg> regs;
        for (int f = 0; f < 10; f++) {
            char t[16];
            std::snprintf(t, sizeof t, "MCLP%04d", f);
            regs.push_back({f + 1, t});
        }
        say(pages_kit::fmem_lines(16, regs));
        mark_now();
        say({"Page#2522.0"});
        ASSERT_TRUE(has("add Frame Mem@Clip@Loop@FM8\n")) << text.substr(mark);
        // The page's FM2 object reads what the channels output.
        say({std::string("Frame Mem@Recall@Recall Thumbnail@FM1#") + static_cast<char>('M' | 0x80) + "CLP0000",
             "Frame Mem@Clip@Start TC@FM1#0,4,2", "Frame Mem@Clip@Stop TC@FM1#0,4,7",
             "Frame Mem@Clip@Out Time@FM1#0,4,5", "Frame Mem@Clip@Loop@FM1#0,1"});
        ASSERT_TRUE(lines_drawn());
    }
};

TEST_F(ClipPlayScreen, PageMatchesTheReferenceAndSendsTheTransport)
{
    ASSERT_NO_FATAL_FAILURE(show_clip_play_page());
    menu_kit::Shot s = shot_until(
        [&](const menu_kit::Shot &shot) {
            // Loop is lit (the toggle's lit face is not the dark one).
            return menu_kit::surface_rgb(shot.get(), LoopX, LoopY) !=
                   menu_kit::surface_rgb(shot.get(), PlayX, LoopY);
        },
        "2522_00");
    ASSERT_NE(s, nullptr) << "the Clip Play page with Loop lit did not come";
    EXPECT_EQ(pages_kit::ref_diff(s.get(), Page.x1, Page.y1, Page.x2, Page.y2, "clipplay"), 0)
        << "the Clip Play page differs from tests/qx2/refs/clipplay.png";

    mark_now();
    click(PlayX, PlayY);
    EXPECT_TRUE(has("put Frame Mem@Clip@Play@FM1#0,1\n")) << text.substr(mark);
    mark_now();
    click(StopX, StopY);
    EXPECT_TRUE(has("put Frame Mem@Clip@Play@FM1#0,0\n")) << text.substr(mark);
}

TEST_F(ClipPlayScreen, TrimWithoutPointsIsRefusedAndDeletesNothing)
{
    ASSERT_NO_FATAL_FAILURE(show_clip_play_page());
    mark_now();
    say({"Frame Mem@Clip@Start TC@FM1#0,0,0", "Frame Mem@Clip@Stop TC@FM1#0,0,0"});
    ASSERT_TRUE(lines_drawn());
    click(TrimX, TrimY);
    // The message window (its frame at 200,140) comes up.
    menu_kit::Shot s = shot_until(
        [](const menu_kit::Shot &shot) { return menu_kit::surface_rgb(shot.get(), 200, 140) == 0xE8E8E8; },
        "2522_00");
    ASSERT_NE(s, nullptr) << "no message window";
    // Its OK closes it; the page still answers.
    click(200 + 155 + 40, 140 + 248 + 15);
    ASSERT_TRUE(lines_drawn());
    click(PlayX, PlayY);
    EXPECT_TRUE(has("put Frame Mem@Clip@Play@FM1#0,1\n")) << text.substr(mark);
    EXPECT_EQ(text.find("Delete Thumbnail", mark), std::string::npos) << text.substr(mark);
}

} // namespace
