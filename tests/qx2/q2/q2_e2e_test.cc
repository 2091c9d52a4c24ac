// End to end: the test binary run as the menu program with the test page in
// the Home row, in a real window under Xvfb, against a stand-in daemon on
// loopback that records the command lines and sends notifications.
#include "tests/qx2/q1_support.h"
#include "tests/qx2/xvfb_stub.h"
#include "tests/support/support.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace testsupport;
using q1::self_path;

class Q2_EndToEnd : public xvfbstub::XvfbStub {
protected:
    void SetUp() override
    {
        XvfbStub::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        start_qx2(self_path(), {{"Q2_RUN_AS_QX2", "1"}});
        if (HasFatalFailure())
            return;
        // The start-up sequence ends by building the initial page again.
        ASSERT_TRUE(has("remove Info@Q2@Lamp\n", 20000)) << text.substr(text.size() > 400 ? text.size() - 400 : 0);
        ASSERT_TRUE(has("add Info@Q2@Lamp\n", 5000));
        win = window();
        ASSERT_FALSE(win.empty());
        usleep(300000);
    }
    // Waits for a line sent after the last mark.
    bool has(const std::string &s, int ms) { return text_has(s, ms, mark); }
    void mark_now()
    {
        recv_until(t, text, [](const std::string &) { return false; }, 200);
        mark = text.size();
    }
    void click(int x, int y, int button = 1)
    {
        xdo("mousemove --window " + win + " " + std::to_string(x) + " " + std::to_string(y) + " click " + std::to_string(button));
        usleep(250000);
    }
    // The screen saved by F10, as 0xRRGGBB pixels.
    std::string shot()
    {
        std::string name = root.path() + "/mnt/usb/usb1/menuss_0011_00_" + std::to_string(++shots) + ".bmp";
        press_shot_key();
        if (!wait_until([&] { return access(name.c_str(), R_OK) == 0; }, 5000))
            return {};
        usleep(200000);
        return name;
    }
    static uint32_t px(SDL_Surface *s, int x, int y) { return q1::surface_rgb(s, x, y); }
    static int differing(const std::string &a, const std::string &b, int x1, int y1, int x2, int y2)
    {
        SDL_Surface *sa = SDL_LoadBMP(a.c_str()), *sb = SDL_LoadBMP(b.c_str());
        int n = -1;
        if (sa && sb) {
            n = 0;
            for (int y = y1; y <= y2; y++)
                for (int x = x1; x <= x2; x++)
                    n += px(sa, x, y) != px(sb, x, y);
        }
        if (sa)
            SDL_FreeSurface(sa);
        if (sb)
            SDL_FreeSurface(sb);
        return n;
    }

    std::string win;
    size_t mark = 0;
    int shots = 0;
};

TEST_F(Q2_EndToEnd, ObjectsSendLinesAndFollowNotifications)
{
    // A lamp button sends its put; the notification lights it.
    std::string before = shot();
    ASSERT_FALSE(before.empty());
    mark_now();
    click(150, 120);
    EXPECT_TRUE(has("put Info@Q2@Lamp#true\n", 5000));
    send_all(t, std::string("Info@Q2@Lamp#true\r\nInfo@Q2@Level#50\r\n"));
    usleep(400000);
    std::string lit = shot();
    EXPECT_GT(differing(before, lit, 110, 90, 193, 155), 100);
    // The knob value moved with the notification.
    EXPECT_GT(differing(before, lit, 706, 127, 799, 208), 10);
    // Darkened again.
    send_all(t, std::string("Info@Q2@Lamp#false\r\n"));
    usleep(400000);
    std::string dark = shot();
    EXPECT_EQ(differing(before, dark, 110, 90, 193, 155), 0);
    // A one-shot button.
    mark_now();
    click(240, 120);
    EXPECT_TRUE(has("put Info@Q2@Take#true\n", 5000));

    // A knob drag with the right button sends the new value.
    mark_now();
    xdo("mousemove --window " + win + " 750 170 mousedown 3");
    usleep(200000);
    xdo("mousemove --window " + win + " 790 167");
    usleep(200000);
    xdo("mouseup 3");
    EXPECT_TRUE(has("put Info@Q2@Level#", 5000));
    EXPECT_TRUE(has("read Info@Q2@Level\n", 5000));

    // A tap on the knob opens the value window; 3, 7, Enter sends 37.
    mark_now();
    click(750, 170);
    click(400 + 125 + 20, 110 + 251 + 20); // 3
    click(400 + 17 + 20, 110 + 133 + 20);  // 7
    click(400 + 125 + 20, 110 + 310 + 20); // Enter
    EXPECT_TRUE(has("put Info@Q2@Level#37\n", 5000)) << text.substr(mark);

    // A list row sends its name.
    mark_now();
    click(200, 170 + 22 * 3 + 11);
    EXPECT_TRUE(has("put Info@Q2@List#Item 03\n", 5000)) << text.substr(mark);

    // The keyboard window types a name.
    mark_now();
    click(330, 120);
    click(4 + 318 + 20, 90 + 151 + 20); // T
    click(4 + 510 + 20, 90 + 151 + 20); // O
    click(4 + 684 + 20, 90 + 211 + 20); // Enter
    EXPECT_TRUE(has("put Info@Q2@Name#", 5000)) << text.substr(mark);
    size_t at = text.find("put Info@Q2@Name#", mark);
    if (at != std::string::npos) {
        EXPECT_TRUE(text.compare(at, 20, "put Info@Q2@Name#to\n") == 0 || text.compare(at, 20, "put Info@Q2@Name#TO\n") == 0)
            << text.substr(at, 40);
    }

    // A tab switches to its page: the page is built again.
    mark_now();
    click(100 + 86 + 40, 560);
    EXPECT_TRUE(has("remove Info@Q2@Lamp\n", 5000));
    EXPECT_TRUE(has("add Info@Q2@Lamp\n", 5000));
}

// A wheel notch over the list and a press on its down arrow each move the
// cursor of the single-selection list by one; the view follows once the
// cursor reaches the two-row margin at the bottom (8 visible rows: a cursor
// at row 6 or below with the top at 0 moves the top to row - 5).
TEST_F(Q2_EndToEnd, ListScrollsByOne)
{
    auto row_y = [](int screen_row) { return 170 + 22 * (screen_row + 1) + 11; };
    mark_now();
    click(200, row_y(5));
    EXPECT_TRUE(has("put Info@Q2@List#Item 06\n", 5000)) << text.substr(mark);
    // The wheel: cursor 6, top 1.
    mark_now();
    click(200, row_y(5), 5);
    EXPECT_TRUE(has("put Info@Q2@List#Item 07\n", 5000)) << text.substr(mark);
    mark_now();
    click(200, row_y(3));
    EXPECT_TRUE(has("put Info@Q2@List#Item 05\n", 5000)) << text.substr(mark);
    // The down arrow: from row 6 to row 7, top 2.
    click(200, row_y(5));
    mark_now();
    click(385, 355);
    EXPECT_TRUE(has("put Info@Q2@List#Item 08\n", 5000)) << text.substr(mark);
    mark_now();
    click(200, row_y(3));
    EXPECT_TRUE(has("put Info@Q2@List#Item 06\n", 5000)) << text.substr(mark);
}

TEST_F(Q2_EndToEnd, PageJumpByNumber)
{
    // The page key opens the window; 1, 1, Enter jumps to page 0011.
    mark_now();
    click(40, 30);
    click(185 + 267 + 20, 90 + 312 + 20); // 1
    click(185 + 267 + 20, 90 + 312 + 20); // 1
    click(185 + 375 + 20, 90 + 371 + 20); // Enter
    EXPECT_TRUE(has("remove Info@Q2@Lamp\n", 5000)) << text.substr(mark);
    EXPECT_TRUE(has("add Info@Q2@Lamp\n", 5000));
    // A page the table does not offer is refused: nothing is built.
    mark_now();
    click(40, 30);
    click(185 + 375 + 20, 90 + 194 + 20); // 9
    click(185 + 375 + 20, 90 + 371 + 20); // Enter
    click(185 + 425 + 20, 90 + 10 + 20);  // Close
    EXPECT_FALSE(has("remove Info@Q2@Lamp\n", 1000));
}

// The top-menu key "M/E 1" of the page jump window closes the window and
// opens the first M/E bank's page (0x11110000, the test page's copy there).
TEST_F(Q2_EndToEnd, PageJumpFromTheTopMenu)
{
    mark_now();
    click(40, 30);
    click(185 + 17 + 20, 90 + 17 + 20); // M/E 1
    EXPECT_TRUE(has("set TopMenu#M/E-1\n", 5000)) << text.substr(mark);
    EXPECT_TRUE(has("remove Info@Q2@Lamp\n", 5000)) << text.substr(mark);
    EXPECT_TRUE(has("add Info@Q2@Lamp\n", 5000)) << text.substr(mark);
    // F10 names the shot after the page shown.
    std::string name = root.path() + "/mnt/usb/usb1/menuss_1111_00_1.bmp";
    press_shot_key();
    EXPECT_TRUE(wait_until([&] { return access(name.c_str(), R_OK) == 0; }, 5000));
    // The window is closed: the page's buttons take touches again.
    mark_now();
    click(150, 120);
    EXPECT_TRUE(has("put Info@Q2@Lamp#true\n", 5000)) << text.substr(mark);
}

} // namespace
