// End to end with the real daemon: the processor simulator plays the panel
// and the switchers, the real Varnix serves the menu text protocol and the
// binary timeline link, and the real qx2 runs in a window under Xvfb that
// the test clicks. qx2 dials its links at a port offset of its own, where
// the test's relay joins them to Varnix and records what goes each way.
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace testsupport;

// The Varnix.ini of these tests: no initial read; the binary frames Varnix
// receives logged (level 1: the video-field traffic of level 0 would fill
// the log within seconds).
const char *VarnixIni = "LogInitLevel=1\nInitialRead=0\n";

// The Top Menu List, the first page: its "RTR" button (the Router top
// menu, whose last page is Router Control 5111 at start), the frame around
// its grid, and the Favorites tab of its vertical menu.
constexpr int RouterX = 217, RouterY = 372;
constexpr xmenu_stack::Rect RouterButton{175, 349, 260, 395};
constexpr int FrameX = 172, FrameY = 300;
constexpr uint32_t FrameColour = 0x3C5096;
constexpr int FavoritesX = 45, FavoritesY = 170;
// The page jump window's Add Favorite key (window at (185, 90)), the
// title bar's page key that opens the window, and the Shortcut page's
// first shortcut button.
constexpr int AddFavoriteX = 185 + 350 + 20, AddFavoriteY = 90 + 17 + 15;
constexpr int PageKeyX = 40, PageKeyY = 30;
constexpr xmenu_stack::Rect FirstShortcut{112, 240, 196, 325};
const std::string GroupPath = "Info@Operation Setup Data@Group Name@1";
const std::string ShortcutPath = "Info@Operation Setup Data@Shortcut Name@1";


class MenuWithDaemon : public real_stack::RealStack {
protected:
    MenuWithDaemon() : RealStack(VarnixIni) {}
    void start_qx2() { ASSERT_TRUE(run_qx2(bin_path("qx2"))); }
    // Waits for the end of the start-up sequence and checks that its command
    // sets reached Varnix.
    void wait_started()
    {
        ASSERT_NO_FATAL_FAILURE(RealStack::wait_started());
        ASSERT_TRUE(sent_line("add Info@Processor Status@1", Long, 0)) << tail(0);
        ASSERT_TRUE(sent_line("add Info@Auto Load@Start@VQE4", Long, 0)) << tail(0);
        // The pointer in the window (its bottom right corner, where the Top
        // Menu List has no object): the keys for the shots go there.
        xdo("mousemove --window " + win + " 795 595");
    }
    static uint32_t px(const menu_kit::Shot &s, int x, int y) { return menu_kit::surface_rgb(s.get(), x, y); }
    // Near-white pixels of the page name "Home" in the title bar, drawn
    // with our font.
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
    // Near-white pixels of r: a caption drawn in white.
    static int white_in(const menu_kit::Shot &s, const xmenu_stack::Rect &r)
    {
        int n = 0;
        for (int y = r.y1; y <= r.y2; y++)
            for (int x = r.x1; x <= r.x2; x++) {
                uint32_t p = px(s, x, y);
                n += (p >> 16) > 0xD0 && ((p >> 8) & 0xFF) > 0xD0 && (p & 0xFF) > 0xD0;
            }
        return n;
    }
};

TEST_F(MenuWithDaemon, ConnectsBothLinksSendsStartUpSetsAndDrawsTheTopMenuList)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    // qx2 dials its text and binary links once it is up, and both reach
    // Varnix.
    ASSERT_TRUE(wait_until([&] { return relay.joined(0) >= 1 && relay.joined(1) >= 1; }, 2 * Long)) << tail(0);
    ASSERT_NO_FATAL_FAILURE(wait_started());
    std::string l = sent();
    // The first set in its order; the wait line never reaches the daemon.
    size_t status = line_at("put Info@Status Report#true", 0);
    size_t ip = line_at("read Info@IP Address@Menu CPU", 0);
    ASSERT_NE(status, std::string::npos);
    ASSERT_NE(ip, std::string::npos);
    EXPECT_LT(status, ip);
    size_t mode = line_at("add Engineering Setup@System@System Config@System Operation Mode@PNL1", 0);
    ASSERT_NE(mode, std::string::npos);
    EXPECT_LT(mode, line_at("add Info@Processor Status@1", 0));
    EXPECT_EQ(l.find("QX2WAIT"), std::string::npos);
    // Varnix answers the subscriptions it knows on qx2's own link: the
    // initial read status it queued for its client.
    EXPECT_TRUE(wait_until([&] { return answers().find("Info@Initial Read Status#") != std::string::npos; }, Long))
        << "Varnix sent qx2:\n" << answers() << tail(0);
    // The binary link carries qx2's timeline frames to Varnix: among them
    // the start-up request 0x000200AA (length 7, command 1, the value, the
    // end mark).
    const std::string frame("\x07\x00\x01\xAA\x00\x02\x00\xFF\xFF", 9);
    EXPECT_TRUE(wait_until([&] { return relay.from_client(1).find(frame) != std::string::npos; }, Long))
        << relay.from_client(1).size() << " bytes on the binary link";
    // Varnix took the binary link and read the frame.
    EXPECT_TRUE(log_has("recv_bin_command: data == [07 00 01 AA 00 02 00 FF FF", StartLong)) << tail(0);
    EXPECT_TRUE(qx2.running());

    menu_kit::Shot s = shot("0011_00");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 800);
    EXPECT_EQ(s->h, 600);
    EXPECT_GT(title_white(s), 20);
    // The first page is the Top Menu List: its grid in its frame, its
    // buttons captioned in white.
    EXPECT_EQ(px(s, FrameX, FrameY), FrameColour);
    EXPECT_GT(white_in(s, RouterButton), 20);
}

TEST_F(MenuWithDaemon, SecondClientSeesTheDaemonAnswerTheSameSubscriptions)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(wait_started());
    // A second menu client subscribes what qx2's first set subscribes and
    // gets Varnix's answer: the daemon serves the lines qx2 sent.
    int c = client();
    ASSERT_GE(c, 0);
    ASSERT_TRUE(send_all(c, std::string("put Info@Initial Read Status#true\n")));
    std::string acc;
    EXPECT_TRUE(recv_until(c, acc, [](const std::string &a) { return a.find("Info@Initial Read Status#") != std::string::npos; },
                           Long))
        << acc;
    EXPECT_TRUE(qx2.running());
}

TEST_F(MenuWithDaemon, TouchOnATopMenuButtonShowsThatTopMenusLastPage)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(wait_started());
    ASSERT_NE(shot("0011_00"), nullptr) << "qx2 did not start on the Top Menu List\n" << tail(0);
    size_t from = sent_size(), answers_from = answers().size();
    click(RouterX, RouterY);
    // The Router top menu's last page is built: the daemon is told the
    // top menu, and answers it.
    ASSERT_TRUE(sent_line("set TopMenu#Router", Long, from)) << tail(from);
    EXPECT_TRUE(sent_line(xmenu_stack::kPageBuiltLine, Long, from)) << tail(from);
    EXPECT_TRUE(wait_until([&] { return answers().find("TopMenu#Router", answers_from) != std::string::npos; }, Long))
        << tail(from);
    ASSERT_TRUE(lines_drawn());
    EXPECT_NE(shot("5111_00"), nullptr) << "the RTR button did not lead to Router Control\n" << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(MenuWithDaemon, FavoriteAddedOnTheShortcutPageComesBackThroughTheDaemon)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(wait_started());
    // The Favorites tab of the Top Menu List opens the Shortcut page, whose
    // buttons of empty slots are hidden.
    size_t from = sent_size();
    click(FavoritesX, FavoritesY);
    ASSERT_TRUE(sent_line(xmenu_stack::kPageBuiltLine, Long, from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot before = shot("0021_00");
    ASSERT_NE(before, nullptr) << "the Favorites tab did not open the Shortcut page\n" << tail(from);
    // The page jump window's Add Favorite key adds the page shown to the
    // first group, which is named first.
    ASSERT_TRUE(open_window(PageKeyX, PageKeyY, xmenu_stack::JumpKeys)) << tail(from);
    from = sent_size();
    size_t answers_from = answers().size();
    click(AddFavoriteX, AddFavoriteY);
    ASSERT_TRUE(sent_line("put " + GroupPath + "#,Group Name|#1", Long, from)) << tail(from);
    ASSERT_TRUE(sent_line("put " + ShortcutPath + "#1,0,00210000,0,Shortcut", Long, from)) << tail(from);
    // The daemon writes both into the panel's setup data and notifies what
    // the panel holds then; the page shows the shortcut only then.
    EXPECT_TRUE(wait_until(
        [&] { return answers().find(ShortcutPath + "#1,0,00210000,0,Shortcut", answers_from) != std::string::npos; },
        Long))
        << "Varnix sent qx2:\n" << answers().substr(answers_from) << tail(from);
    menu_kit::Shot after =
        shot_until([&](const menu_kit::Shot &s) { return differing(before, s, FirstShortcut) > 0; }, "0021_00");
    EXPECT_NE(after, nullptr) << "the first shortcut button did not appear\n" << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(MenuWithDaemon, DaemonRestartReconnectsBothLinks)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(wait_started());
    int text = relay.joined(0), bin = relay.joined(1);
    stop_varnix();
    size_t from = sent_size();
    ASSERT_NO_FATAL_FAILURE(start_varnix());
    // qx2 noticed the loss and lives on: it dials both links again and they
    // reach the new Varnix.
    ASSERT_TRUE(wait_until([&] { return relay.joined(0) > text; }, Long)) << tail(from);
    ASSERT_TRUE(wait_until([&] { return relay.joined(1) > bin; }, Long)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(MenuWithDaemon, DaemonRestartResendsStartUpSets)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(wait_started());
    int text = relay.joined(0);
    stop_varnix();
    size_t from = sent_size();
    ASSERT_NO_FATAL_FAILURE(start_varnix());
    ASSERT_TRUE(wait_until([&] { return relay.joined(0) > text; }, Long)) << tail(from);
    // The new daemon knows none of qx2's subscriptions: qx2 sends its
    // start-up sets again as soon as its text link is made again.
    EXPECT_TRUE(sent_line("put Info@Status Report#true", Long, from)) << tail(from);
    EXPECT_TRUE(sent_line("add Info@Processor Status@1", Long, from)) << tail(from);
    EXPECT_TRUE(sent_line("add Info@Auto Load@Start@VQE4", Long, from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(MenuWithDaemon, PanelLinkDownAndUpResendsStartUpSets)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    ASSERT_NO_FATAL_FAILURE(wait_started());
    size_t from = sent_size();
    // The panel processor restarts its network side: Varnix reports the
    // panel link down and up, and qx2 sends its start-up sets again.
    int accepts = sim->panel_accepts();
    sim->drop_links();
    ASSERT_TRUE(sim->wait_for([&] { return sim->panel_accepts() > accepts; }, Long)) << tail(from);
    EXPECT_TRUE(sent_line("put Info@Status Report#true", Long, from)) << tail(from);
    EXPECT_TRUE(sent_line("add Info@Processor Status@1", Long, from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
