// What the end-to-end tests of the menu program share, whatever daemon it
// talks to: a test root for it, Xvfb as its screen, xdotool for touches and
// keys, and the screenshots F10 makes it save.
#pragma once

#include "tests/qx2/support/menu_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/types.h>
#include <functional>
#include <string>

namespace xmenu_stack {

struct Rect {
    int x1, y1, x2, y2;
};
// The end of qx2's start-up on its text link: the last line of the last
// command set that is its own, then the line every page sends when it is
// built, which the initial menu sends then, whatever page it is.
constexpr const char *kLastStartupLine = "add Info@Auto Load@Start@VQE4";
constexpr const char *kPageBuiltLine = "put TopMenu@SubMenuSite#false";

// The keys of the pop-up windows, covered with keys once the window is
// open: the page jump window's digits (window at (185, 90)), the value
// window's keys (at (400, 110)) and the keyboard's (at (4, 90)). Keys are
// 40 pixels square and hit at their middle.
constexpr Rect JumpKeys{185 + 267, 90 + 194, 185 + 415, 90 + 411};
constexpr Rect ValueKeys{400 + 17, 110 + 133, 400 + 165, 110 + 350};
constexpr Rect KeyboardKeys{4 + 318, 90 + 151, 4 + 550, 90 + 250};

class XMenuTest : public ::testing::Test {
protected:
    // Waits on what the X server, qx2 and the daemon do: generous, as the
    // tests run beside many others.
    static constexpr int Long = 15000;
    // The wait for the program's first lines after it starts: start-up
    // loads every picture, which takes long on a loaded machine.
    static constexpr int StartLong = 6 * Long;
    // qx2's times in these tests in per cent of its own
    // (PANEL_TIME_SCALE_PCT): its start-up sequence ends after 275 passes
    // instead of 5500, and the screen saver's idle time is 5 % of the
    // daemon's setting.
    static constexpr const char *TimeScalePct = "5";

    // False without Xvfb and xdotool (the test skips).
    static bool have_tools();
    // Starts Xvfb and fills the root; Xvfb picks a free display itself and
    // names it once it takes clients (display_ready), so the rest of the
    // set-up runs meanwhile.
    void start_display();
    // Waits until Xvfb takes clients and sets `display`.
    void display_ready();
    // Ends Xvfb.
    void stop_display();

    std::string xdo(const std::string &args);
    // Gives xdotool a command whose output nobody reads (touches, keys,
    // pointer moves). With xdo_feed set, one xdotool for the whole test
    // takes them in order from a socket, so a touch costs no new process:
    // the command is on its way when this returns, and what qx2 made of it
    // shows in its next shot. Without it, as xdo.
    void xdo_send(const std::string &args);
    bool xdo_feed = false;
    // qx2's window, empty while there is none.
    std::string window();
    // Waits until qx2's window is there and returns it (empty when none
    // came).
    std::string wait_window();
    // Presses F10, qx2's key for a screenshot, through the XTEST extension:
    // events sent to a window all carry time 0, and SDL takes a release
    // followed by a press of the same key with (nearly) the same time as a
    // key repeat and drops both. The key goes where the pointer is: qx2's
    // window.
    void press_shot_key();

    // Presses F10 and returns the saved file's name once it is complete;
    // empty when none came or its name does not start with `prefix` (the
    // shot of another page). Only the shot asked for now is in the folder
    // then.
    std::string save_shot(const std::string &prefix = "menuss_");
    // The menu program's process, once a stack has started it (-1 before,
    // or in a stack that runs none).
    virtual pid_t menu_pid() { return -1; }
    // A shot is saved in the pass of its key, and qx2 syncs the disk before
    // that pass ends, which on a busy disk takes long: a touch sent
    // meanwhile would come with no pass without events after the one
    // before it, and be dropped. Waits until qx2 has ended the pass; false
    // when that was not seen.
    bool wait_shot_pass_over();
    // A shot of `page` ("0011_00"; "" any page); null when qx2 saved none
    // or showed another page.
    menu_kit::Shot shot(const std::string &page = "");
    // Takes shots until `cond` holds for one of them (the screen follows a
    // notification or a touch on the next ticks); that shot, or null.
    menu_kit::Shot shot_until(const std::function<bool(const menu_kit::Shot &)> &cond, const std::string &page = "");
    // qx2 handles its events in order, one a pass: once the shot of an F10
    // pressed now is saved, every event before it has been handled.
    bool settle();
    // A pass reads the links before it takes its event and draws on its
    // tick after it. A line that reached qx2 before the call has been read
    // once two shots, pressed one after the other, are saved, and drawn
    // once three are.
    bool lines_read() { return settle() && settle(); }
    bool lines_drawn() { return lines_read() && settle(); }
    // Touches (x, y) in qx2's window with `button` and waits until qx2 has
    // handled it (settle).
    void click(int x, int y, int button = 1);
    // A press handled within the chattering time of the one before, or
    // while every pass since that one had an event, is dropped: a touch is
    // sent a while after the one before and after the last shot were
    // handled. before_touch waits for that time; after_touch waits until
    // qx2 has handled the touch (settle) and starts it.
    void before_touch();
    void after_touch();
    // Touches (x, y) to open a pop-up window and waits until its keys
    // (`keys`) are drawn over the page. With `shots` above 0 the window is
    // taken as not opened when that many shots after the touch was handled
    // show no keys: a window the touch opens is drawn on the tick after it
    // (lines_drawn), so one that has not come by then stays away (a box in
    // the way takes the touch, or the touch was lost).
    bool open_window(int x, int y, const Rect &keys, int shots = 0);
    // Pixels of r that differ between two shots; -1 without both.
    static int differing(const menu_kit::Shot &a, const menu_kit::Shot &b, const Rect &r);

    testsupport::TempRoot root;
    testsupport::Child xvfb;
    std::string display, win;

private:
    int display_fd_ = -1;
    // The long-lived xdotool and the socket it reads its commands from.
    pid_t xdo_pid_ = -1;
    int xdo_fd_ = -1;
    bool xdo_start();
    void xdo_end();
    std::chrono::steady_clock::time_point last_touch_{}, last_shot_{};
    bool shot_pass_seen_ = false; // the last shot's pass was seen ended
};

} // namespace xmenu_stack
