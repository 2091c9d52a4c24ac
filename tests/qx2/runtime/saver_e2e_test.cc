// The screen saver of the real qx2 in a window under Xvfb: it starts after
// the idle time and a touch ends it and brings the page back. The daemon is
// a stand-in on loopback that sets the idle time by its notification.
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/support.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace {

using namespace testsupport;

class SaverXvfb : public xvfb_stub_stack::XvfbStub {
protected:
    // Starts qx2 and waits until its start-up sequence has built the Home
    // page again.
    void start_qx2_home()
    {
        start_qx2(bin_path("qx2"));
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(wait_started());
    }
    // Sends the daemon's operation setting of the idle time (seconds) and
    // waits until qx2 has read it.
    void set_idle_time(int seconds)
    {
        ASSERT_TRUE(send_all(t, "Info@Operation Setup Data@Screen Saver#" + std::to_string(seconds) + "\r\n"));
        ASSERT_TRUE(lines_read());
    }
    // Moves the pointer in the window, which restarts the idle countdown
    // with the idle time read last, and waits until qx2 has handled it.
    void move_pointer()
    {
        xdo("mousemove --window " + win + " 700 500");
        ASSERT_TRUE(settle());
    }
    static uint32_t px(const menu_kit::Shot &s, int x, int y) { return menu_kit::surface_rgb(s.get(), x, y); }
    // Pixels that are not black, outside the box where the saver writes
    // the system name (260,300 to 540,320) and outside the access lamp
    // (70,13 to 80,23): the device-version transfers qx2 asks for at start
    // stay open, as this stand-in never answers them, and the lamp shows
    // an open transfer on any screen.
    static int lit_outside_name(const menu_kit::Shot &s)
    {
        int n = 0;
        for (int y = 0; y < 600; y += 2)
            for (int x = 0; x < 800; x += 2)
                if (!(x >= 260 && x <= 540 && y >= 300 && y <= 320) && !(x >= 70 && x <= 80 && y >= 13 && y <= 23))
                    n += px(s, x, y) != 0;
        return n;
    }
    static int lit_in_name(const menu_kit::Shot &s)
    {
        int lit = 0;
        for (int y = 300; y <= 320; y++)
            for (int x = 260; x <= 540; x++)
                lit += px(s, x, y) != 0;
        return lit;
    }
    // Near-white pixels of the page name "Home" in the title bar.
    static int title_white(const menu_kit::Shot &s)
    {
        int white = 0;
        for (int y = 10; y < 30; y++)
            for (int x = 95; x < 140; x++) {
                uint32_t p = px(s, x, y);
                white += (p >> 16) > 0xD0 && ((p >> 8) & 0xFF) > 0xD0 && (p & 0xFF) > 0xD0;
            }
        return white;
    }
    // The saver: black but for the name.
    static bool saver(const menu_kit::Shot &s) { return lit_outside_name(s) == 0; }
    // The Home page (its shots are named after it while the saver runs too).
    static bool home(const menu_kit::Shot &s) { return title_white(s) > 20 && lit_outside_name(s) > 1000; }
};

TEST_F(SaverXvfb, StartsAfterIdleTimeAndATouchBringsThePageBack)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2_home());
    menu_kit::Shot page = shot("0011_00");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(home(page));
    // The daemon's operation setting makes the idle time 2 s (scaled to
    // 0.1 s); a move of the pointer restarts the countdown with it.
    ASSERT_NO_FATAL_FAILURE(set_idle_time(2));
    ASSERT_NO_FATAL_FAILURE(move_pointer());
    ASSERT_NE(shot_until(saver, "0011_00"), nullptr) << "the screen saver did not start";
    // The saver pulses the system name inside its box.
    EXPECT_NE(shot_until([](const menu_kit::Shot &s) { return saver(s) && lit_in_name(s) > 0; }, "0011_00"), nullptr);
    // A longer idle time, so that the saver cannot start again before the
    // page is looked at; the running saver goes on.
    ASSERT_NO_FATAL_FAILURE(set_idle_time(600));
    menu_kit::Shot still = shot("0011_00");
    ASSERT_NE(still, nullptr);
    EXPECT_TRUE(saver(still)) << "the new idle time ended the saver";
    // A touch ends it and the Home page is drawn again.
    xdo("mousemove --window " + win + " 200 120 click 1");
    EXPECT_NE(shot_until(home, "0011_00"), nullptr) << "the page did not come back after the touch";
    EXPECT_TRUE(qx2.running());
}

TEST_F(SaverXvfb, NoSaverWhenTheDaemonTurnsItOff)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2_home());
    // An idle time of 0 means never: the page stays on screen well past
    // the idle time of 2 s of the test above (scaled to 0.1 s), counted from
    // the pointer's move that qx2 has handled; the shot is saved in a pass
    // after that time.
    ASSERT_NO_FATAL_FAILURE(set_idle_time(0));
    ASSERT_NO_FATAL_FAILURE(move_pointer());
    std::this_thread::sleep_for(std::chrono::seconds(1));
    menu_kit::Shot s = shot("0011_00");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(home(s));
}

} // namespace
