// End to end: the real qx2 binary in a temporary board root, against a
// stand-in daemon on loopback that records the start-up lines and sends
// notifications, in a real window under Xvfb that the test clicks.
#include "tests/qx2/q1_support.h"
#include "tests/qx2/xvfb_stub.h"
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

class Q1_EndToEnd : public xvfbstub::XvfbStub {};

TEST_F(Q1_EndToEnd, StartupTouchNotificationAndScreenShot)
{
    start_qx2(bin_path("qx2"));
    // The first command set arrives in its order; the wait line is not sent.
    ASSERT_TRUE(text_has("put Info@Initial Read Status#true\n", 10000)) << text;
    EXPECT_EQ(text.rfind("put Info@Status Report#true\nread Info@IP Address@Menu CPU\n", 0), 0u) << text.substr(0, 200);
    EXPECT_EQ(text.find("QX2WAIT"), std::string::npos);
    EXPECT_LT(text.find("add Engineering Setup@System@System Config@System Operation Mode@PNL1\n"),
              text.find("add 16@Frame Mem@Status@Max Register\n"));
    // The second set at pass 50 (501 unscaled), the third at 350 (3501).
    ASSERT_TRUE(text_has("add Info@Processor Status@1\n", 15000));
    ASSERT_TRUE(text_has("add Info@Auto Load@Start@VQE4\n", 15000));
    // The editor launcher is started once, with the panel model.
    EXPECT_TRUE(wait_until([&] { return root.read("/var/tmp/ZEKMenu.calls") == "WDQ-6474A\n"; }, 5000));
    std::string bin;
    recv_until(b, bin, [](const std::string &s) { return s.size() >= 9; }, 5000);
    EXPECT_EQ(bin.substr(0, 9), std::string("\x07\x00\x01\xAA\x00\x02\x00\xFF\xFF", 9));
    // At the end of the sequence the initial page is built again.
    ASSERT_TRUE(text_has("remove Info@Operation Setup Data@Usb Auto Scan\n", 15000));
    std::string win = window();
    ASSERT_FALSE(win.empty());
    size_t before = text.size();
    // A touch on the Home page's lamp button travels the dispatch to the page.
    xdo("mousemove --window " + win + " 200 120 click 1");
    ASSERT_TRUE(recv_until(t, text, [&](const std::string &a) {
        return a.find("put Info@Operation Setup Data@Usb Auto Scan#true\n", before) != std::string::npos; }, 5000));
    // The daemon's notification lights the lamp; F10 saves the screen.
    send_all(t, std::string("Info@Operation Setup Data@Usb Auto Scan#true\r\n"));
    usleep(300000);
    press_shot_key();
    std::string shot = root.path() + "/mnt/usb/usb1/menuss_0011_00_1.bmp";
    ASSERT_TRUE(wait_until([&] { return access(shot.c_str(), R_OK) == 0; }, 5000));
    usleep(200000);
    SDL_Surface *s = SDL_LoadBMP(shot.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 800);
    EXPECT_EQ(s->h, 600);
    auto px = [&](int x, int y) { return q1::surface_rgb(s, x, y); };
    // The lit lamp: the face of the toggle button's "on" picture.
    EXPECT_EQ(px(178, 108), 0xF0C850u);
    // The title's first name, "Home" at (97, 11), is drawn with our font in
    // white over the title picture: its glyphs give near-white pixels.
    int white = 0;
    for (int y = 10; y < 32; y++)
        for (int x = 95; x < 145; x++) {
            uint32_t v = px(x, y);
            white += (v >> 16) >= 0xD0 && ((v >> 8) & 0xFF) >= 0xD0 && (v & 0xFF) >= 0xD0;
        }
    EXPECT_GT(white, 20);
    SDL_FreeSurface(s);
    // A second F10 takes the next name.
    press_shot_key();
    EXPECT_TRUE(wait_until([&] { return access((root.path() + "/mnt/usb/usb1/menuss_0011_00_2.bmp").c_str(), R_OK) == 0; }, 5000));
}

TEST_F(Q1_EndToEnd, DaemonDownAndBackResendsNothingLost)
{
    start_qx2(bin_path("qx2"));
    ASSERT_TRUE(text_has("put Info@Initial Read Status#true\n", 10000));
    // The daemon goes away; qx2 keeps running and reconnects.
    close(t);
    t = -1;
    close(b);
    b = -1;
    usleep(300000);
    EXPECT_TRUE(qx2.running());
    t = q1::accept_within(lt, 20000);
    ASSERT_GE(t, 0);
    text.clear();
    send_all(t, std::string("Junk without hash\r\n") + std::string(20000, 'j') + "\r\nCONNECT@Status#OK\r\n");
    ASSERT_TRUE(text_has("put Info@Status Report#true\n", 10000));
    EXPECT_TRUE(qx2.running());
}

TEST(Q1_EndToEndIni, MissingIniDoesNotStart)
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
