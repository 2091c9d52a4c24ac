// End to end: the real qx2 binary in a temporary board root, against a
// stand-in daemon on loopback that records the start-up lines and sends
// notifications, in a real window under Xvfb that the test clicks.
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/support.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <cstdlib>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace testsupport;

class MenuProgram : public xvfb_stub_stack::XvfbStub {};

TEST_F(MenuProgram, StartupTouchNotificationAndScreenShot)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2(bin_path("qx2")));
    ASSERT_NO_FATAL_FAILURE(wait_started());
    // The first command set arrives in its order; the wait line is not sent.
    EXPECT_EQ(text.rfind("put Info@Status Report#true\nread Info@IP Address@Menu CPU\n", 0), 0u) << text.substr(0, 200);
    EXPECT_EQ(text.find("QX2WAIT"), std::string::npos);
    EXPECT_LT(text.find("add Engineering Setup@System@System Config@System Operation Mode@PNL1\n"),
              text.find("add 16@Frame Mem@Status@Max Register\n"));
    EXPECT_LT(text.find("put Info@Initial Read Status#true\n"), text.find("add Info@Processor Status@1\n"));
    // The editor launcher is started once, with the panel model, with the
    // second set.
    EXPECT_TRUE(wait_until([&] { return root.read("/var/tmp/ZEKMenu.calls") == "WDQ-6474A\n"; }, Long))
        << root.read("/var/tmp/ZEKMenu.calls");
    // The binary link's first frame: the start-up request.
    std::string bin;
    recv_until(b, bin, [](const std::string &s) { return s.size() >= 9; }, Long);
    EXPECT_EQ(bin.substr(0, 9), std::string("\x07\x00\x01\xAA\x00\x02\x00\xFF\xFF", 9));
    const std::string dir = menu_kit::shot_dir(root);
    auto px = [](const menu_kit::Shot &s, int x, int y) { return menu_kit::surface_rgb(s.get(), x, y); };
    // The first page is the Top Menu List. A touch on its RTR button travels
    // the dispatch to the page, which shows the Router top menu's last page
    // (Router Control) and tells the daemon the top menu.
    ASSERT_NE(shot("0011_00"), nullptr) << "qx2 did not start on the Top Menu List";
    size_t before = text.size();
    click(217, 372);
    ASSERT_TRUE(text_has("set TopMenu#Router\n", Long, before)) << text.substr(before);
    ASSERT_NE(shot_until([](const menu_kit::Shot &) { return true; }, "5111_00"), nullptr)
        << "the RTR button did not lead to Router Control";
    // The daemon's notification of the panel's Top key brings the Top Menu
    // List back on one of the next ticks, with its grid in its frame; F10
    // saves the screen.
    // As the daemon does, the stand-in first answers the menu's reads of
    // the top menu it wrote at each page change, in order, with the menu
    // written; the menu takes those for answers, not for keys.
    std::string answers;
    for (size_t at = text.find("set TopMenu#"); at != std::string::npos; at = text.find("set TopMenu#", at + 1))
        if (at == 0 || text[at - 1] == '\n')
            answers += text.substr(at + 4, text.find('\n', at) - at - 4) + "\r\n";
    ASSERT_FALSE(answers.empty());
    before = text.size();
    send_all(t, answers + "TopMenu#Top\r\n");
    ASSERT_TRUE(text_has("set TopMenu#Top\n", Long, before)) << text.substr(before);
    menu_kit::Shot s = shot_until([&](const menu_kit::Shot &shot) { return px(shot, 172, 300) == 0x3C5096u; }, "0011_00");
    ASSERT_NE(s, nullptr) << "the notification did not bring the Top Menu List back";
    EXPECT_EQ(s->w, 800);
    EXPECT_EQ(s->h, 600);
    // The title's first name, "Home" at (97, 11), is drawn with our font in
    // white over the title picture: its glyphs give near-white pixels.
    int white = 0;
    for (int y = 10; y < 32; y++)
        for (int x = 95; x < 145; x++) {
            uint32_t v = px(s, x, y);
            white += (v >> 16) >= 0xD0 && ((v >> 8) & 0xFF) >= 0xD0 && (v & 0xFF) >= 0xD0;
        }
    EXPECT_GT(white, 20);
    // The first F10 into the empty folder takes the first name; the next
    // F10 the next name.
    press_shot_key();
    ASSERT_EQ(menu_kit::wait_shot(dir, Long), dir + "/menuss_0011_00_1.bmp");
    press_shot_key();
    EXPECT_TRUE(wait_until([&] { return menu_kit::bmp_complete(dir + "/menuss_0011_00_2.bmp"); }, Long));
}

TEST_F(MenuProgram, DaemonDownAndBackResendsNothingLost)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2(bin_path("qx2")));
    const std::string status = "put Info@Status Report#true\n";
    ASSERT_TRUE(text_has("put Info@Initial Read Status#true\n", StartLong)) << text;
    // The daemon goes away; qx2 keeps running and dials it again.
    close(t);
    t = -1;
    close(b);
    b = -1;
    t = menu_kit::accept_within(lt, Long);
    ASSERT_GE(t, 0);
    EXPECT_TRUE(qx2.running());
    // On the new link qx2 sends its start-up sets again; junk before the
    // daemon's connect notice costs nothing: the notice brings them once
    // more.
    text.clear();
    send_all(t, std::string("Junk without hash\r\n") + std::string(20000, 'j') + "\r\nCONNECT@Status#OK\r\n");
    ASSERT_TRUE(text_has(status, Long));
    EXPECT_TRUE(text_has(status, Long, text.find(status) + 1)) << text.substr(0, 2000);
    EXPECT_TRUE(qx2.running());
}

TEST(MenuProgramIni, MissingIniDoesNotStart)
{
    TempRoot root;
    Child c;
    ASSERT_TRUE(c.start({"/usr/bin/env", "-C", root.path(), bin_path("qx2")}, {{"PANEL_ROOT", root.path()}, {"SDL_VIDEODRIVER", "dummy"}},
                        root.path() + "/out.txt"));
    int status = 0;
    ASSERT_TRUE(c.wait_exit(10000, &status));
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(read_text(root.path() + "/out.txt"), "Error: Can't open qx2.ini\nFatal Error: Couldn't load qx2.ini.\n");
}

} // namespace
