// The screen saver of the real qx2 in a window under Xvfb: it starts after
// the idle time and a touch ends it and brings the page back. The daemon is
// a stand-in on loopback that sets the idle time by its notification.
#include "tests/qx2/q1_support.h"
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
using q1::have;
using q1::run_out;
using q1::start_xvfb;


class Q3_SaverXvfb : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!have("/usr/bin/Xvfb") || !have("/usr/bin/xdotool"))
            GTEST_SKIP() << "Xvfb and xdotool are needed";
        offset = pick_port_offset({10000, 10001});
        ASSERT_TRUE(start_xvfb(xvfb, 90 + offset / 256 % 400, display));
        lt = tcp_listen(10001 + offset);
        lb = tcp_listen(10000 + offset);
        ASSERT_GE(lt, 0);
        ASSERT_GE(lb, 0);
        // qx2's fonts, pictures, settings and stand-ins for its board tools.
        ASSERT_TRUE(q1::prepare_qx2_root(root));
    }
    void TearDown() override
    {
        qx2.stop();
        xvfb.stop();
        for (int fd : {t, b, lt, lb})
            if (fd >= 0)
                close(fd);
    }
    // Starts qx2 and waits until its start-up sequence has built the Home
    // page again.
    void start_qx2()
    {
        ASSERT_TRUE(qx2.start({"/usr/bin/env", "-C", root.path(), bin_path("qx2")},
                              {{"PANEL_ROOT", root.path()}, {"PANEL_PORT_OFFSET", std::to_string(offset)},
                               {"PANEL_TIME_SCALE_PCT", "10"}, {"DISPLAY", display}, {"SDL_VIDEODRIVER", "x11"}},
                              root.path() + "/qx2.out"));
        t = accept(lt, nullptr, nullptr);
        b = accept(lb, nullptr, nullptr);
        ASSERT_GE(t, 0);
        ASSERT_GE(b, 0);
        ASSERT_TRUE(recv_until(t, text, [](const std::string &a) {
            return a.find("remove Info@Operation Setup Data@Usb Auto Scan\n") != std::string::npos; }, 20000))
            << text.substr(text.size() > 2000 ? text.size() - 2000 : 0);
        ASSERT_TRUE(wait_until([&] { return !window().empty(); }, 5000));
    }
    std::string xdo(const std::string &args) { return run_out("DISPLAY=" + display + " xdotool " + args + " 2>/dev/null"); }
    std::string window()
    {
        std::string w = xdo("search --name 'Tarq KTR-6444 GUI'");
        return w.substr(0, w.find('\n'));
    }
    // Presses F10 and loads the screenshot it saves (named after the page
    // on screen); null when none came.
    SDL_Surface *screenshot()
    {
        xdo("key F10"); // to the window under the pointer: qx2's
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

    TempRoot root;
    Child xvfb, qx2;
    std::string display, text;
    int offset = 0, lt = -1, lb = -1, t = -1, b = -1, shots = 0;
    std::string page_hex = "0011"; // the Home page names the shots
};

TEST_F(Q3_SaverXvfb, StartsAfterIdleTimeAndATouchBringsThePageBack)
{
    start_qx2();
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
    start_qx2();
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
