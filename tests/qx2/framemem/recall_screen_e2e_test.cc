// End to end against a scripted peer: the qx2 program of this build under
// Xvfb, told by the peer that its switcher has the new frame memory, shows
// the still recall page 2511.0 with nine folders (the folder strip is
// compared with tests/qx2/refs/folders.png, written with
// PANEL_WRITE_REFS=1), and finds a still by the name typed on the keyboard.
#include "tests/qx2/support/pages_kit.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/support.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;
using pages_kit::Reg;

// The still recall page's folder strip: x 115 and y 80, seven buttons of
// 60 x 46 at a pitch of 70 and More at x 620.
constexpr xmenu_stack::Rect Strip{114, 79, 681, 127};
// Recall page buttons and the find pane.
constexpr int FindX = 644, FindY = 347, RecallX = 644, RecallY = 480;
constexpr int PaneX = 600, PaneY = 376;

class RecallScreen : public xvfb_stub_stack::XvfbPage {
protected:
    // The frame memory of these tests and the still recall page shown.
    void show_recall_page(const std::vector<Reg> &regs, const std::vector<std::pair<int, std::string>> &names,
                          const std::vector<std::pair<int, int>> &reg_folder)
    {
        mark_now();
        say(pages_kit::switcher_config("SWR000D001", "10.128.2.1"));
        ASSERT_TRUE(has("read Engineering Setup@System@System Config@Switcher Assign\n"))
            << "the function list did not reach the program";
        say(pages_kit::fmem_lines(256, regs));
        say(pages_kit::folder_lines(names, reg_folder));
        mark_now();
        say({"Page#2511.0"});
        ASSERT_TRUE(has("add Info@Operation Setup Data@Direct Recall\n")) << text.substr(mark);
        ASSERT_TRUE(lines_drawn());
    }
};

// Eight named folders besides the default one, and the stills of the tests.
const std::vector<std::pair<int, std::string>> Folders = {
    {1, "Ads"}, {2, "Bumpers"}, {3, "Credits"}, {4, "Drama"}, {5, "Events"}, {6, "Fillers"}, {7, "Games"},
    {8, "Headline"},
};
const std::vector<Reg> Stills = {{1, "Mback"}, {2, "Mlogo1"}, {3, "Slogo1"}, {4, "Mnews"}, {5, "Mweather"},
                                 {6, "Mcredit"}};

TEST_F(RecallScreen, FolderStripOfNineFoldersShowsMoreAndMatchesReference)
{
    ASSERT_NO_FATAL_FAILURE(show_recall_page(Stills, Folders, {{6, 3}}));
    menu_kit::Shot s = shot_until(
        [&](const menu_kit::Shot &shot) {
            // "More >" is drawn in amber at the More button.
            int amber = 0;
            for (int y = 80; y < 126; y++)
                for (int x = 620; x < 680; x++)
                    amber += menu_kit::surface_rgb(shot.get(), x, y) == 0xE48B1B;
            return amber > 0;
        },
        "2511_00");
    ASSERT_NE(s, nullptr) << "the folder strip with More did not come";
    EXPECT_EQ(pages_kit::ref_diff(s.get(), Strip.x1, Strip.y1, Strip.x2, Strip.y2, "folders"), 0)
        << "the folder strip differs from tests/qx2/refs/folders.png";
}

TEST_F(RecallScreen, FindTypedOnTheKeyboardSelectsTheStillAndRecallPutsIt)
{
    ASSERT_NO_FATAL_FAILURE(show_recall_page(Stills, Folders, {{6, 3}}));
    // Find opens the find pane; its Find button the keyboard.
    click(FindX, FindY);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(open_window(PaneX + 60, PaneY + 25, xmenu_stack::KeyboardKeys)) << "the keyboard did not open";
    // n, e, w, Enter: the keys' middles in the window at (4, 90).
    click(4 + 372 + 20, 90 + 271 + 20);
    click(4 + 186 + 20, 90 + 151 + 20);
    click(4 + 132 + 20, 90 + 151 + 20);
    click(4 + 684 + 20, 90 + 211 + 20);
    ASSERT_TRUE(lines_drawn());
    // The find pane is up again; a touch beside it closes it, then Recall.
    click(300, 200);
    ASSERT_TRUE(lines_drawn());
    mark_now();
    click(RecallX, RecallY);
    EXPECT_TRUE(has("put Frame Mem@Recall@Recall Thumbnail@FM1#Mnews\n")) << text.substr(mark);
}

TEST_F(RecallScreen, FindContinuesInTheNextFolder)
{
    // credit lies in the folder Credits; "cred" from the default folder's
    // pane finds it there.
    ASSERT_NO_FATAL_FAILURE(show_recall_page(Stills, Folders, {{6, 3}}));
    click(FindX, FindY);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(open_window(PaneX + 60, PaneY + 25, xmenu_stack::KeyboardKeys)) << "the keyboard did not open";
    click(4 + 210 + 20, 90 + 271 + 20); // c
    click(4 + 240 + 20, 90 + 151 + 20); // r
    click(4 + 186 + 20, 90 + 151 + 20); // e
    click(4 + 198 + 20, 90 + 211 + 20); // d
    click(4 + 684 + 20, 90 + 211 + 20); // Enter
    ASSERT_TRUE(lines_drawn());
    click(300, 200);
    ASSERT_TRUE(lines_drawn());
    mark_now();
    click(RecallX, RecallY);
    EXPECT_TRUE(has("put Frame Mem@Recall@Recall Thumbnail@FM1#Mcredit\n")) << text.substr(mark);
}

} // namespace
