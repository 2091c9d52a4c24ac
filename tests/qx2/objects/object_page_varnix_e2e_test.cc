// End to end with the real daemon: the processor simulator plays the panel
// and the switchers, the real Varnix serves the menu text protocol, and the
// test binary runs as the menu program with the test page on the daemon's
// menu paths (the crosspoint assignments of the first M/E bank) in a window
// under Xvfb. The menu program dials its links at a port offset of its own,
// where the test's relay joins them to Varnix and records every line it
// sends; what reaches the switchers is recorded by the simulator; a second
// text client of the daemon changes the switchers' state as another panel
// would.
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/object_page_kit.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using namespace testsupport;
using menu_kit::self_path;

const std::string Xpt = "M/E-1@Status@Xpt Assign@";

// Bus numbers of the crosspoint assignment rows.
constexpr uint8_t ABus = 0x00, BBus = 0x01, K1F = 0x07;

// A crosspoint put as the switchers receive it.
procsim::Bytes xpt_put(uint8_t bus, int value)
{
    return {128, 3, 4, 1, static_cast<uint8_t>(0x80 | bus), static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(value & 0xFF)};
}

using menu_kit::Shot;
using xmenu_stack::Rect;

// The test page's buttons and the first knob's slot; the pop-up windows'
// keys (xmenu_stack.h) are 40 pixels square and hit at their middle.
constexpr Rect Xpt5{110, 90, 193, 155}, Xpt6{200, 90, 283, 155}, Xpt7{380, 90, 463, 155};
constexpr Rect Knob1{706, 127, 799, 208};
constexpr int NameX = 330, NameY = 120;
int mid_x(const Rect &r) { return (r.x1 + r.x2) / 2; }
int mid_y(const Rect &r) { return (r.y1 + r.y2) / 2; }
int list_row_y(int screen_row) { return 170 + 22 * (screen_row + 1) + 11; }

using xmenu_stack::JumpKeys;
using xmenu_stack::KeyboardKeys;
using xmenu_stack::ValueKeys;

class ObjectPageWithDaemon : public real_stack::RealStack {
protected:
    ObjectPageWithDaemon() : RealStack("InitialRead=0\n") {}
    void SetUp() override
    {
        RealStack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(run_qx2(self_path(), {{"OBJECT_PAGE_RUN_AS_QX2", "1"}, {"OBJECT_PAGE_REAL_PATHS", "1"}}));
        // The start-up sequence ends by building the initial page again;
        // then the subscriptions of the page are answered by the switchers.
        ASSERT_TRUE(sent_line("put Info@Initial Read Status#true", StartLong, 0)) << tail(0);
        size_t rebuilt = std::string::npos;
        ASSERT_TRUE(wait_until([&] {
            rebuilt = line_at("remove " + Xpt + "A-BUS", 0);
            return rebuilt != std::string::npos;
        }, 2 * Long)) << tail(0);
        ASSERT_TRUE(sent_line("add " + Xpt + "UTIL2", Long, rebuilt)) << tail(rebuilt);
        win = wait_window();
        ASSERT_FALSE(win.empty());
        // The pointer in the window (on the knob column's foot, where no
        // object is): the keys for the shots go there.
        xdo("mousemove --window " + win + " 795 595");
        ASSERT_TRUE(switchers_got({128, 3, 2, 1, 0x02}, Long)) << "no read of UTIL2 reached the switchers";
        // The switchers' UTIL2 value has reached qx2 (the answer to either
        // build's subscriptions: when their reads overlap, one answer may
        // serve both); then qx2 draws it.
        ASSERT_TRUE(wait_until([&] { return relay.to_client(0).find(Xpt + "UTIL2#") != std::string::npos; }, Long))
            << "Varnix sent qx2 no UTIL2 value\n" << tail(rebuilt);
        ASSERT_TRUE(lines_drawn());
    }
    // Shots of the test page on Home unless another page is named.
    Shot shot(const std::string &page = "0011_00") { return RealStack::shot(page); }
    Shot shot_until(const std::function<bool(const Shot &)> &cond, const std::string &page = "0011_00")
    {
        return RealStack::shot_until(cond, page);
    }
    void put_by_client(const std::string &line)
    {
        if (other < 0)
            other = client();
        ASSERT_GE(other, 0);
        ASSERT_TRUE(send_all(other, line + "\n"));
    }
    void page_key_digits(const std::string &digits)
    {
        // The page key of the title bar opens the page jump window.
        ASSERT_TRUE(open_window(40, 30, JumpKeys)) << "the page jump window did not open";
        for (char d : digits) {
            static const int kx[10] = {267, 267, 321, 375, 267, 321, 375, 267, 321, 375};
            static const int ky[10] = {371, 312, 312, 312, 253, 253, 253, 194, 194, 194};
            click(185 + kx[d - '0'] + 20, 90 + ky[d - '0'] + 20);
        }
        click(185 + 375 + 20, 90 + 371 + 20); // Enter
    }
    bool page_shown(const std::string &page)
    {
        return wait_until([&] { return shot(page) != nullptr; }, Long);
    }

    int other = -1; // the second text client of the daemon
};

// A selector button sends its put through the daemon to the switchers; their
// answer lights it and darkens the button of the previous source.
TEST_F(ObjectPageWithDaemon, CrosspointButtonsSendTheirPutAndFollowTheSwitchers)
{
    Shot before = shot();
    ASSERT_TRUE(before);
    size_t from = sent_size();
    sim->clear_received();
    click(mid_x(Xpt5), mid_y(Xpt5));
    EXPECT_TRUE(sent_line("put " + Xpt + "A-BUS#5", Long, from)) << tail(from);
    EXPECT_TRUE(switchers_got(xpt_put(ABus, 5), Long)) << tail(from);
    Shot five = shot_until([&](const Shot &s) { return differing(before, s, Xpt5) > 100; });
    ASSERT_TRUE(five) << "the A bus answer did not light Xpt 5\n" << tail(from);
    EXPECT_EQ(differing(before, five, Xpt6), 0);

    from = sent_size();
    sim->clear_received();
    click(mid_x(Xpt6), mid_y(Xpt6));
    EXPECT_TRUE(sent_line("put " + Xpt + "A-BUS#6", Long, from)) << tail(from);
    EXPECT_TRUE(switchers_got(xpt_put(ABus, 6), Long)) << tail(from);
    Shot six = shot_until([&](const Shot &s) { return differing(before, s, Xpt6) > 100 && differing(before, s, Xpt5) == 0; });
    ASSERT_TRUE(six) << "Xpt 6 not lit or Xpt 5 not darkened\n" << tail(from);

    // Another panel's change of the bus moves the lamp the same way. (The
    // shot `five` may hold the touch's own feedback on Xpt 5, so the lamp
    // is judged as above, against the picture before any touch.)
    put_by_client("put " + Xpt + "A-BUS#5");
    EXPECT_TRUE(shot_until([&](const Shot &s) { return differing(before, s, Xpt5) > 100 && differing(before, s, Xpt6) == 0; }));
}

// A button whose watched bus carries the source of its disable condition is
// greyed and ignores touches until the condition no longer holds.
TEST_F(ObjectPageWithDaemon, DisableConditionGreysTheButton)
{
    Shot normal = shot();
    ASSERT_TRUE(normal);
    put_by_client("put " + Xpt + "UTIL2#9");
    Shot grey = shot_until([&](const Shot &s) { return differing(normal, s, Xpt7) > 100; });
    ASSERT_TRUE(grey) << tail(0);
    EXPECT_EQ(differing(normal, grey, Xpt5), 0);
    size_t from = sent_size();
    sim->clear_received();
    // The click has been handled once it returns; a put would follow on
    // the next pass.
    click(mid_x(Xpt7), mid_y(Xpt7));
    EXPECT_FALSE(sent_line("put " + Xpt + "A-BUS#7", 2000, from)) << tail(from);
    EXPECT_FALSE(switchers_got(xpt_put(ABus, 7), 500));

    // Another source on UTIL2 enables it again.
    put_by_client("put " + Xpt + "UTIL2#3");
    EXPECT_TRUE(shot_until([&](const Shot &s) { return differing(normal, s, Xpt7) == 0; })) << tail(from);
    from = sent_size();
    click(mid_x(Xpt7), mid_y(Xpt7));
    EXPECT_TRUE(sent_line("put " + Xpt + "A-BUS#7", Long, from)) << tail(from);
    EXPECT_TRUE(switchers_got(xpt_put(ABus, 7), Long));
}

// A right-button drag on the knob puts the new value of its bus; another
// client's put moves the value shown too. A tap opens the value window,
// whose digits and Enter put that value.
TEST_F(ObjectPageWithDaemon, KnobDragAndValueWindowPutTheBus)
{
    Shot before = shot();
    ASSERT_TRUE(before);
    size_t from = sent_size();
    sim->clear_received();
    const std::string put = "put " + Xpt + "B-BUS#";
    // The press puts the knob's own value where the pointer is placed on
    // the bar; the move to the right puts a higher one. The move follows
    // once the press is handled (its put sent): before, it would be taken
    // for a move without the button, and the pointer placed back.
    before_touch();
    xdo("mousemove --window " + win + " 750 170 mousedown 3");
    ASSERT_TRUE(wait_until([&] { return sent().find(put, from) != std::string::npos; }, Long)) << tail(from);
    xdo("mousemove --window " + win + " 790 167");
    int value = 0;
    ASSERT_TRUE(wait_until([&] {
        std::string l = sent();
        for (size_t p = l.find(put, from); p != std::string::npos; p = l.find(put, p + 1))
            if (p == 0 || l[p - 1] == '\n')
                value = std::max(value, std::atoi(l.c_str() + p + put.size()));
        return value > 0;
    }, Long)) << tail(from);
    xdo("mouseup 3");
    after_touch();
    EXPECT_LE(value, 100);
    EXPECT_NE(line_at(put + std::to_string(value), from), std::string::npos) << tail(from);
    EXPECT_TRUE(switchers_got(xpt_put(BBus, value), Long)) << value;
    EXPECT_TRUE(sent_line("read " + Xpt + "B-BUS", Long, from)) << tail(from);
    Shot dragged = shot_until([&](const Shot &s) { return differing(before, s, Knob1) > 10; });
    ASSERT_TRUE(dragged);

    put_by_client("put " + Xpt + "B-BUS#" + std::to_string(value == 40 ? 41 : 40));
    Shot moved = shot_until([&](const Shot &s) { return differing(dragged, s, Knob1) > 10; });
    EXPECT_TRUE(moved) << tail(from);

    from = sent_size();
    sim->clear_received();
    ASSERT_TRUE(open_window(750, 170, ValueKeys)) << "the value window did not open\n" << tail(from);
    click(400 + 125 + 20, 110 + 251 + 20); // 3
    click(400 + 17 + 20, 110 + 133 + 20);  // 7
    click(400 + 125 + 20, 110 + 310 + 20); // Enter
    EXPECT_TRUE(sent_line("put " + Xpt + "B-BUS#37", Long, from)) << tail(from);
    EXPECT_TRUE(switchers_got(xpt_put(BBus, 37), Long));
    EXPECT_TRUE(shot_until([&](const Shot &s) { return differing(moved, s, Knob1) > 10; }));
}

// The list's row, a wheel notch and its down arrow select rows; each
// selection puts the row's number to the K1F bus.
TEST_F(ObjectPageWithDaemon, ListRowsPutTheirNumbers)
{
    struct Step {
        const char *what;
        int x, y, button, number;
    };
    const Step steps[] = {
        {"row 3", 200, list_row_y(2), 1, 3},
        {"row 6", 200, list_row_y(5), 1, 6},
        {"wheel", 200, list_row_y(5), 5, 7},
        {"down arrow", 385, 355, 1, 8},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        size_t from = sent_size();
        sim->clear_received();
        click(s.x, s.y, s.button);
        EXPECT_TRUE(sent_line("put " + Xpt + "K1F#" + std::to_string(s.number), Long, from)) << tail(from);
        EXPECT_TRUE(switchers_got(xpt_put(K1F, s.number), Long));
    }
}

// A name typed on the keyboard window reaches the daemon.
TEST_F(ObjectPageWithDaemon, KeyboardWindowSendsTheName)
{
    size_t from = sent_size();
    ASSERT_TRUE(open_window(NameX, NameY, KeyboardKeys)) << "the keyboard did not open\n" << tail(from);
    click(4 + 318 + 20, 90 + 151 + 20); // T
    click(4 + 510 + 20, 90 + 151 + 20); // O
    click(4 + 684 + 20, 90 + 211 + 20); // Enter
    EXPECT_TRUE(wait_until([&] {
        return line_at("put Info@ObjectTest@Name#TO", from) != std::string::npos ||
               line_at("put Info@ObjectTest@Name#to", from) != std::string::npos;
    }, Long)) << tail(from);
}

// A tab builds its page again: the subscriptions are removed and made again,
// and the switchers are read again.
TEST_F(ObjectPageWithDaemon, TabBuildsThePageAgain)
{
    size_t from = sent_size();
    sim->clear_received();
    click(100 + 86 + 40, 560);
    ASSERT_TRUE(sent_line("remove " + Xpt + "A-BUS", Long, from)) << tail(from);
    size_t removed = line_at("remove " + Xpt + "A-BUS", from);
    EXPECT_TRUE(sent_line("add " + Xpt + "A-BUS", Long, removed)) << tail(from);
    EXPECT_TRUE(sent_line("add " + Xpt + "B-BUS", Long, removed)) << tail(from);
    EXPECT_TRUE(switchers_got({128, 3, 2, 1, ABus}, Long));
}

// The page jump window opens a page by its number and from its top-menu
// keys: the M/E 1 key opens the first M/E bank's page.
TEST_F(ObjectPageWithDaemon, PageJumpByNumberAndFromTheTopMenu)
{
    char me_one[16];
    std::snprintf(me_one, sizeof me_one, "%04X_00", object_page_kit::MeOnePage >> 16);
    size_t from = sent_size();
    page_key_digits("1111");
    EXPECT_TRUE(page_shown(me_one)) << tail(from);
    EXPECT_TRUE(sent_line("set TopMenu#M/E-1", Long, from)) << tail(from);
    ASSERT_TRUE(sent_line("remove " + Xpt + "A-BUS", Long, from)) << tail(from);
    size_t removed = line_at("remove " + Xpt + "A-BUS", from);
    EXPECT_TRUE(sent_line("add " + Xpt + "A-BUS", Long, removed)) << tail(from);

    // Back to Home by number, then to M/E-1 from the top menu.
    from = sent_size();
    page_key_digits("11");
    ASSERT_TRUE(page_shown("0011_00")) << tail(from);
    from = sent_size();
    ASSERT_TRUE(open_window(40, 30, JumpKeys)) << "the page jump window did not open\n" << tail(from);
    click(185 + 17 + 20, 90 + 17 + 20); // M/E 1
    EXPECT_TRUE(page_shown(me_one)) << tail(from);
    EXPECT_TRUE(sent_line("set TopMenu#M/E-1", Long, from)) << tail(from);
    // The window closed: once the page has made its subscriptions, its
    // buttons answer touches again.
    ASSERT_TRUE(sent_line("remove " + Xpt + "A-BUS", Long, from)) << tail(from);
    EXPECT_TRUE(sent_line("add " + Xpt + "UTIL2", Long, line_at("remove " + Xpt + "A-BUS", from))) << tail(from);
    from = sent_size();
    click(mid_x(Xpt6), mid_y(Xpt6));
    EXPECT_TRUE(sent_line("put " + Xpt + "A-BUS#6", Long, from)) << tail(from);
}

} // namespace
