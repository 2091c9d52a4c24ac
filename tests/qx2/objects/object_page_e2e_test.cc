// End to end: the test binary run as the menu program with the test page in
// the Home row, in a real window under Xvfb, against a stand-in daemon on
// loopback that records the command lines and sends notifications.
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/support.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;
using menu_kit::self_path;

using xmenu_stack::Rect;

// The test page's lamp button and the first knob's slot.
constexpr Rect Lamp{110, 90, 193, 155}, Knob1{706, 127, 799, 208};

class ObjectPageProgram : public xvfb_stub_stack::XvfbStub {
protected:
    void SetUp() override
    {
        XvfbStub::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        start_qx2(self_path(), {{"OBJECT_PAGE_RUN_AS_QX2", "1"}});
        if (HasFatalFailure())
            return;
        // The start-up sequence ends by building the initial page again,
        // drawn on the ticks after.
        ASSERT_NO_FATAL_FAILURE(wait_started("Info@ObjectTest@Lamp"));
        ASSERT_TRUE(lines_drawn());
    }
    // Waits for a line sent after the last mark.
    bool has(const std::string &s, int ms = Long) { return text_has(s, ms, mark); }
    // Lines read so far are older than the next action.
    void mark_now() { mark = text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1; }

    size_t mark = 0;
};

TEST_F(ObjectPageProgram, ObjectsSendLinesAndFollowNotifications)
{
    menu_kit::Shot before = shot("0011_00");
    ASSERT_NE(before, nullptr);
    // A lamp button sends its put; the daemon's answer lights it, not the
    // touch: once the touch feedback is over, the lamp is as before.
    mark_now();
    click(150, 120);
    EXPECT_TRUE(has("put Info@ObjectTest@Lamp#true\n"));
    EXPECT_NE(shot_until([&](const menu_kit::Shot &s) { return differing(before, s, Lamp) == 0; }), nullptr);
    // The notification lights it, and the knob value moves with the one
    // sent with it.
    send_all(t, std::string("Info@ObjectTest@Lamp#true\r\nInfo@ObjectTest@Level#50\r\n"));
    menu_kit::Shot lit = shot_until([&](const menu_kit::Shot &s) { return differing(before, s, Knob1) > 10; });
    ASSERT_NE(lit, nullptr) << "the knob value did not follow the notification";
    EXPECT_GT(differing(before, lit, Lamp), 100);
    // Darkened again.
    send_all(t, std::string("Info@ObjectTest@Lamp#false\r\n"));
    EXPECT_NE(shot_until([&](const menu_kit::Shot &s) { return differing(before, s, Lamp) == 0; }), nullptr);
    // A one-shot button.
    mark_now();
    click(240, 120);
    EXPECT_TRUE(has("put Info@ObjectTest@Take#true\n"));

    // A knob drag with the right button sends the new value. The move
    // follows once the press is handled (its put sent): before, it would be
    // taken for a move without the button.
    mark_now();
    before_touch();
    xdo("mousemove --window " + win + " 750 170 mousedown 3");
    EXPECT_TRUE(has("put Info@ObjectTest@Level#"));
    xdo("mousemove --window " + win + " 790 167");
    xdo("mouseup 3");
    after_touch();
    EXPECT_TRUE(has("read Info@ObjectTest@Level\n"));

    // A tap on the knob opens the value window; 3, 7, Enter sends 37.
    mark_now();
    ASSERT_TRUE(open_window(750, 170, xmenu_stack::ValueKeys)) << "the value window did not open";
    click(400 + 125 + 20, 110 + 251 + 20); // 3
    click(400 + 17 + 20, 110 + 133 + 20);  // 7
    click(400 + 125 + 20, 110 + 310 + 20); // Enter
    EXPECT_TRUE(has("put Info@ObjectTest@Level#37\n")) << text.substr(mark);

    // A list row sends its name.
    mark_now();
    click(200, 170 + 22 * 3 + 11);
    EXPECT_TRUE(has("put Info@ObjectTest@List#Item 03\n")) << text.substr(mark);

    // The keyboard window types a name.
    mark_now();
    ASSERT_TRUE(open_window(330, 120, xmenu_stack::KeyboardKeys)) << "the keyboard did not open";
    click(4 + 318 + 20, 90 + 151 + 20); // T
    click(4 + 510 + 20, 90 + 151 + 20); // O
    click(4 + 684 + 20, 90 + 211 + 20); // Enter
    EXPECT_TRUE(has("put Info@ObjectTest@Name#")) << text.substr(mark);
    size_t at = text.find("put Info@ObjectTest@Name#", mark);
    if (at != std::string::npos) {
        EXPECT_TRUE(text.compare(at, 28, "put Info@ObjectTest@Name#to\n") == 0 || text.compare(at, 28, "put Info@ObjectTest@Name#TO\n") == 0)
            << text.substr(at, 40);
    }

    // A tab switches to its page: the page is built again.
    mark_now();
    click(100 + 86 + 40, 560);
    EXPECT_TRUE(has("remove Info@ObjectTest@Lamp\n"));
    EXPECT_TRUE(has("add Info@ObjectTest@Lamp\n", Long));
}

// A wheel notch over the list and a press on its down arrow each move the
// cursor of the single-selection list by one; the view follows once the
// cursor reaches the two-row margin at the bottom (8 visible rows: a cursor
// at row 6 or below with the top at 0 moves the top to row - 5).
TEST_F(ObjectPageProgram, ListScrollsByOne)
{
    auto row_y = [](int screen_row) { return 170 + 22 * (screen_row + 1) + 11; };
    struct Step {
        const char *what;
        int x, y, button;
        const char *line; // "" for none awaited
    };
    const Step steps[] = {
        {"row 6", 200, row_y(5), 1, "put Info@ObjectTest@List#Item 06\n"},
        {"wheel: cursor 6, top 1", 200, row_y(5), 5, "put Info@ObjectTest@List#Item 07\n"},
        {"row 5 of the view", 200, row_y(3), 1, "put Info@ObjectTest@List#Item 05\n"},
        {"row 7 of the view", 200, row_y(5), 1, ""},
        {"down arrow: row 7, top 2", 385, 355, 1, "put Info@ObjectTest@List#Item 08\n"},
        {"row 5 of the view", 200, row_y(3), 1, "put Info@ObjectTest@List#Item 06\n"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        mark_now();
        click(s.x, s.y, s.button);
        if (*s.line) {
            EXPECT_TRUE(has(s.line)) << text.substr(mark);
        }
    }
}

TEST_F(ObjectPageProgram, PageJumpByNumber)
{
    // The page key opens the window; 1, 1, Enter jumps to page 0011.
    mark_now();
    ASSERT_TRUE(open_window(40, 30, xmenu_stack::JumpKeys)) << "the page jump window did not open";
    click(185 + 267 + 20, 90 + 312 + 20); // 1
    click(185 + 267 + 20, 90 + 312 + 20); // 1
    click(185 + 375 + 20, 90 + 371 + 20); // Enter
    EXPECT_TRUE(has("remove Info@ObjectTest@Lamp\n")) << text.substr(mark);
    EXPECT_TRUE(has("add Info@ObjectTest@Lamp\n"));
    // A page the table does not offer is refused: nothing is built. Once
    // the Close key is handled, a page built on the Enter before it would
    // have sent its lines.
    mark_now();
    ASSERT_TRUE(open_window(40, 30, xmenu_stack::JumpKeys)) << "the page jump window did not open";
    click(185 + 375 + 20, 90 + 194 + 20); // 9
    click(185 + 375 + 20, 90 + 371 + 20); // Enter
    click(185 + 425 + 20, 90 + 10 + 20);  // Close
    EXPECT_FALSE(has("remove Info@ObjectTest@Lamp\n", 500)) << text.substr(mark);
}

// The top-menu key "M/E 1" of the page jump window closes the window and
// opens the first M/E bank's page (0x11110000, the test page's copy there).
TEST_F(ObjectPageProgram, PageJumpFromTheTopMenu)
{
    mark_now();
    ASSERT_TRUE(open_window(40, 30, xmenu_stack::JumpKeys)) << "the page jump window did not open";
    click(185 + 17 + 20, 90 + 17 + 20); // M/E 1
    EXPECT_TRUE(has("set TopMenu#M/E-1\n")) << text.substr(mark);
    EXPECT_TRUE(has("remove Info@ObjectTest@Lamp\n")) << text.substr(mark);
    EXPECT_TRUE(has("add Info@ObjectTest@Lamp\n")) << text.substr(mark);
    // F10 names the shot after the page shown.
    EXPECT_FALSE(save_shot("menuss_1111_00_").empty());
    // The window is closed: the page's buttons take touches again.
    mark_now();
    click(150, 120);
    EXPECT_TRUE(has("put Info@ObjectTest@Lamp#true\n")) << text.substr(mark);
}

} // namespace
