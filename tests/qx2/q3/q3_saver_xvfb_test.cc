// The screen saver of the real qx2 in a window under Xvfb: it starts after
// the idle time and a touch ends it and brings the page back. The daemon is
// a stand-in on loopback that sets the idle time by its notification.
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

class Q3_SaverXvfb : public xvfbstub::XvfbStub {
protected:
    // Starts qx2 and waits until its start-up sequence has built the Home
    // page again.
    void start_qx2_home()
    {
        start_qx2(bin_path("qx2"));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(text_has("remove Info@Operation Setup Data@Usb Auto Scan\n", 20000))
            << text.substr(text.size() > 2000 ? text.size() - 2000 : 0);
        ASSERT_TRUE(wait_until([&] { return !window().empty(); }, 5000));
    }
    // Presses F10 and loads the screenshot it saves (named after the page
    // on screen); null when none came.
    SDL_Surface *screenshot()
    {
        press_shot_key();
        std::string shot;
        auto fresh = [&] {
            // qx2 takes the first free name of nine; each shot is removed
            // once read, so the first name comes back.
            for (int n = 1; n <= 9; n++) {
                std::string f = root.path() + "/mnt/usb/usb1/menuss_" + page_hex + "_00_" + std::to_string(n) + ".bmp";
                if (access(f.c_str(), R_OK) == 0) {
                    shot = f;
                    return true;
                }
            }
            return false;
        };
        if (!wait_until(fresh, 5000))
            return nullptr;
        // The file is complete once its size stops growing.
        size_t size = 0;
        wait_until([&] { size_t s = read_text(shot).size(); bool same = s == size && s > 0; size = s; return same; }, 3000);
        SDL_Surface *s = SDL_LoadBMP(shot.c_str());
        unlink(shot.c_str());
        shots++;
        return s;
    }
    static uint32_t px(SDL_Surface *s, int x, int y) { return q1::surface_rgb(s, x, y); }
    // Pixels that are not black, outside the box where the saver writes
    // the system name (260,300 to 540,320).
    static int lit_outside_name(SDL_Surface *s)
    {
        int n = 0;
        for (int y = 0; y < 600; y += 2)
            for (int x = 0; x < 800; x += 2)
                if (!(x >= 260 && x <= 540 && y >= 300 && y <= 320))
                    n += px(s, x, y) != 0;
        return n;
    }
    // Near-white pixels of the page name "Home" in the title bar.
    static int title_white(SDL_Surface *s)
    {
        int white = 0;
        for (int y = 10; y < 30; y++)
            for (int x = 95; x < 140; x++) {
                uint32_t p = px(s, x, y);
                white += (p >> 16) > 0xD0 && ((p >> 8) & 0xFF) > 0xD0 && (p & 0xFF) > 0xD0;
            }
        return white;
    }
    // True once a screenshot shows the saver: black but for the name.
    bool saver_shown(int ms)
    {
        return wait_until([&] {
            SDL_Surface *s = screenshot();
            if (!s)
                return false;
            bool black = lit_outside_name(s) == 0;
            SDL_FreeSurface(s);
            return black;
        }, ms);
    }

    int shots = 0;
    std::string page_hex = "0011"; // the Home page names the shots
};

TEST_F(Q3_SaverXvfb, StartsAfterIdleTimeAndATouchBringsThePageBack)
{
    start_qx2_home();
    SDL_Surface *page = screenshot();
    ASSERT_NE(page, nullptr);
    EXPECT_GT(lit_outside_name(page), 1000);
    EXPECT_GT(title_white(page), 20);
    SDL_FreeSurface(page);
    // The daemon's operation setting makes the idle time 2 s (scaled to
    // 0.2 s); a move of the pointer restarts the countdown with it.
    ASSERT_TRUE(send_all(t, std::string("Info@Operation Setup Data@Screen Saver#2\r\n")));
    usleep(200000);
    xdo("mousemove --window " + window() + " 700 500");
    ASSERT_TRUE(saver_shown(10000)) << "the screen saver did not start";
    // The saver pulses the system name inside its box.
    bool name_seen = wait_until([&] {
        SDL_Surface *s = screenshot();
        if (!s)
            return false;
        int lit = 0;
        for (int y = 300; y <= 320; y++)
            for (int x = 260; x <= 540; x++)
                lit += px(s, x, y) != 0;
        SDL_FreeSurface(s);
        return lit > 0;
    }, 10000);
    EXPECT_TRUE(name_seen);
    // A longer idle time, so that the saver cannot start again before the
    // page is looked at; the running saver goes on.
    ASSERT_TRUE(send_all(t, std::string("Info@Operation Setup Data@Screen Saver#600\r\n")));
    usleep(300000);
    ASSERT_TRUE(saver_shown(5000)) << "the new idle time ended the saver";
    // A touch ends it and the Home page is drawn again.
    xdo("mousemove --window " + window() + " 200 120 click 1");
    bool back = wait_until([&] {
        SDL_Surface *s = screenshot();
        if (!s)
            return false;
        bool home = title_white(s) > 20 && lit_outside_name(s) > 1000;
        SDL_FreeSurface(s);
        return home;
    }, 15000);
    EXPECT_TRUE(back) << "the page did not come back after the touch";
    EXPECT_TRUE(qx2.running());
}

TEST_F(Q3_SaverXvfb, NoSaverWhenTheDaemonTurnsItOff)
{
    start_qx2_home();
    // An idle time of 0 means never: the page stays on screen well past
    // the scaled idle time of 2 s of the test above.
    ASSERT_TRUE(send_all(t, std::string("Info@Operation Setup Data@Screen Saver#0\r\n")));
    usleep(200000);
    xdo("mousemove --window " + window() + " 700 500");
    EXPECT_FALSE(saver_shown(1500));
    SDL_Surface *s = screenshot();
    ASSERT_NE(s, nullptr);
    EXPECT_GT(title_white(s), 20);
    SDL_FreeSurface(s);
}

} // namespace
