// The main loop's pass: the press filter (chattering time, the re-arm by a
// pass without an event, the press that only ends the screen saver), the
// wheel's direction, the drags taken from queued motion, the elapsed time
// its tick message carries, the F10 screen shot and the data recovery run
// at start-up.
#include "qx2/runtime/mainloop.h"

#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/service_kit.h"
#include "tests/support/equipment.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <chrono>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct LoopMsg {
    int msg;
    intptr_t ax, bx, cx, dx;
};
std::vector<LoopMsg> LoopGot;

int loop_record(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    LoopGot.push_back({msg, ax, bx, cx, dx});
    return 0;
}
const PageProcDef kLoopRecorder = {loop_record, nullptr};
PageTable LoopPage{};

// A page id that no row of the page table holds: the saver's end asks for
// the page again and keeps the recording page when it cannot be built.
constexpr uint32_t kNoSuchPage = 0x7E7E0000;

std::vector<LoopMsg> loop_messages(int msg)
{
    std::vector<LoopMsg> out;
    for (const LoopMsg &m : LoopGot)
        if (m.msg == msg)
            out.push_back(m);
    return out;
}

SDL_Event press_event(int x, int y, int button = 1)
{
    SDL_Event ev{};
    ev.type = SDL_MOUSEBUTTONDOWN;
    ev.button.button = static_cast<Uint8>(button);
    ev.button.x = static_cast<Uint16>(x);
    ev.button.y = static_cast<Uint16>(y);
    return ev;
}

class MainLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        ScreenSaver_Reset();
        LoopPage = {};
        LoopPage.slots[0] = {OBJ_PC, &kLoopRecorder, 0};
        Page = &LoopPage;
        PC_Create(&kLoopRecorder, 0);
        GL_NowPage = kNoSuchPage;
        old_chattering = GL_ChatteringTime;
        old_interval = GL_ScreenSaverInterval;
        GL_ChatteringTime = 130;
        LoopGot.clear();
    }
    void TearDown() override
    {
        EndScreenSaver();
        ScreenSaver_Reset();
        GL_ChatteringTime = old_chattering;
        GL_ScreenSaverInterval = old_interval;
        PC_Create(nullptr, 0);
        Page = nullptr;
        GL_NowPage = 0;
        menu_kit::reset_runtime();
    }
    static void event(const SDL_Event &ev, uint32_t now)
    {
        int quit = 0;
        MainLoop_Event(ev, &quit, now);
        EXPECT_EQ(quit, 0);
    }
    menu_kit::Screen screen;
    int old_chattering = 130, old_interval = 0;
};

// A press within the chattering time of the previous one is not sent, yet
// it becomes the previous press, counts as a touch and moves the position;
// the time is compared as a signed difference, and a clock below the
// previous press (wrapped) lets the press through.
TEST_F(MainLoop, PressFilter)
{
    struct Row {
        uint32_t before, now;
        bool sent;
    } rows[] = {
        {1000, 1000, false},
        {1000, 1130, false}, // exactly the chattering time
        {1000, 1131, true},
        {5000, 100, true},          // the clock below the previous press
        {0, 0x90000000u, false},    // a difference beyond 2^31 reads negative
        {0x7FFFFF00u, 0x80000000u, true},
    };
    for (const Row &r : rows) {
        LoopGot.clear();
        MBDown = 0;
        MBDownBefore = r.before;
        int touches = MenuMacro_TouchCount;
        event(press_event(300 + static_cast<int>(r.now % 7), 200, 3), r.now);
        std::vector<LoopMsg> down = loop_messages(MSG_TOUCHDOWN);
        ASSERT_EQ(down.size(), r.sent ? 1u : 0u) << r.before << " " << r.now;
        if (r.sent) {
            EXPECT_EQ(down[0].ax, 300 + static_cast<int>(r.now % 7));
            EXPECT_EQ(down[0].bx, 200);
            EXPECT_EQ(down[0].cx, 3); // the button
        }
        EXPECT_EQ(MBDown, r.sent ? 1 : 0);
        EXPECT_EQ(MBDownBefore, r.now);
        EXPECT_EQ(MBDownNow, r.now);
        EXPECT_EQ(MenuMacro_TouchCount, touches + 1);
        EXPECT_EQ(MenuDspPos_X, 300 + static_cast<int>(r.now % 7));
        EXPECT_EQ(MenuDspPos_Y, 200);
    }
    // With a chattering time of 1000 ms the same second press is filtered.
    GL_ChatteringTime = 1000;
    MBDown = 0;
    MBDownBefore = 1000;
    LoopGot.clear();
    event(press_event(10, 10), 1131);
    EXPECT_TRUE(loop_messages(MSG_TOUCHDOWN).empty());
}

// While a press is held (MBDown) further presses are ignored whole: not
// sent, not counted, the previous press time kept. The release is never
// filtered.
TEST_F(MainLoop, HeldPressIgnoresFurtherPresses)
{
    MBDown = 1;
    MBDownBefore = 100;
    int touches = MenuMacro_TouchCount;
    event(press_event(40, 50), 90000);
    EXPECT_TRUE(loop_messages(MSG_TOUCHDOWN).empty());
    EXPECT_EQ(MBDownBefore, 100u);
    EXPECT_EQ(MenuMacro_TouchCount, touches);
    SDL_Event up{};
    up.type = SDL_MOUSEBUTTONUP;
    up.button.x = 40;
    up.button.y = 50;
    event(up, 90000);
    ASSERT_EQ(loop_messages(MSG_TOUCHUP).size(), 1u);
    EXPECT_EQ(loop_messages(MSG_TOUCHUP)[0].ax, 40);
}

// A press while the screen saver shows only ends it: nothing is sent and
// the next press is not held back by MBDown.
TEST_F(MainLoop, PressDuringTheSaverOnlyEndsIt)
{
    GL_ScreenSaverInterval = 1;
    EndScreenSaver(); // arms the count: one second
    ScreenSaver(1001);
    ASSERT_EQ(GL_ScreenSaver_Now, 1);
    MBDown = 0;
    MBDownBefore = 0;
    int touches = MenuMacro_TouchCount;
    LoopGot.clear();
    event(press_event(120, 130), 50000);
    EXPECT_EQ(GL_ScreenSaver_Now, 0);
    EXPECT_TRUE(loop_messages(MSG_TOUCHDOWN).empty());
    EXPECT_EQ(MBDown, 0);
    EXPECT_EQ(MBDownBefore, 50000u);
    EXPECT_EQ(MenuMacro_TouchCount, touches + 1);
    // The saver is gone: a later press is the operator's.
    event(press_event(120, 130), 60000);
    EXPECT_EQ(loop_messages(MSG_TOUCHDOWN).size(), 1u);
}

// The wheel: button 4 sends wheel up and 5 wheel down, swapped by the
// wheel direction setting; no object on the page takes the position, so no
// touch follows; a held press holds the wheel back too.
TEST_F(MainLoop, WheelDirection)
{
    int old_direction = GL_MouseWheelDirection;
    struct Row {
        int direction, button, msg;
    } rows[] = {{0, 4, MSG_WHEELUP}, {0, 5, MSG_WHEELDOWN}, {1, 4, MSG_WHEELDOWN}, {1, 5, MSG_WHEELUP}};
    for (const Row &r : rows) {
        GL_MouseWheelDirection = r.direction;
        MBDown = 0;
        LoopGot.clear();
        event(press_event(330, 340, r.button), 1000);
        const int other = r.msg == MSG_WHEELUP ? MSG_WHEELDOWN : MSG_WHEELUP;
        ASSERT_EQ(loop_messages(r.msg).size(), 1u) << r.direction << " " << r.button;
        EXPECT_EQ(loop_messages(r.msg)[0].ax, 330);
        EXPECT_EQ(loop_messages(r.msg)[0].bx, 340);
        EXPECT_TRUE(loop_messages(other).empty());
        EXPECT_TRUE(loop_messages(MSG_TOUCHDOWN).empty());
    }
    MBDown = 1;
    LoopGot.clear();
    event(press_event(330, 340, 4), 1000);
    EXPECT_TRUE(loop_messages(MSG_WHEELUP).empty());
    EXPECT_TRUE(loop_messages(MSG_WHEELDOWN).empty());
    GL_MouseWheelDirection = old_direction;
}

// The tick message carries 10 to 5000 ms: a short pass is topped up to 10
// ms, a clock below the previous reading counts as 0 (then 10), a long pass
// reports at most 5000.
TEST_F(MainLoop, ElapsedTime)
{
    struct Row {
        uint32_t tick, before, elapsed, wait;
    } rows[] = {
        {100, 100, 10, 10},        {105, 100, 10, 5},         {109, 100, 10, 1},
        {110, 100, 10, 0},         {111, 100, 11, 0},         {5100, 100, 5000, 0},
        {5101, 100, 5000, 0},      {4000000000u, 3, 5000, 0}, {99, 100, 10, 10},
        {5, 0xFFFFFFF0u, 10, 10},
    };
    for (const Row &r : rows) {
        uint32_t wait = 77;
        EXPECT_EQ(MainLoop_Elapsed(r.tick, r.before, &wait), r.elapsed) << r.tick << " " << r.before;
        EXPECT_EQ(wait, r.wait) << r.tick << " " << r.before;
    }
}

class MainLoopPass : public MainLoop {
protected:
    void SetUp() override
    {
        MainLoop::SetUp();
        ASSERT_TRUE(daemon.open());
        GL_ScreenSaverInterval = 0; // the saver stays out of these passes
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
        }
    }
    void TearDown() override
    {
        daemon.close();
        MainLoop::TearDown();
    }
    static int pass()
    {
        LoopGot.clear();
        return MainLoop_Pass();
    }
    static void push(SDL_Event ev) { ASSERT_EQ(SDL_PushEvent(&ev), 0); }
    menu_kit::StubDaemon daemon;
};

// The clock below the previous pass's reading: the pass waits and its tick
// message carries 10 ms.
TEST_F(MainLoopPass, WrappedClockTicksTen)
{
    TickBefore = 0xFFFFFFFFu;
    EXPECT_EQ(pass(), 0);
    std::vector<LoopMsg> ticks = loop_messages(MSG_TICK);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].ax, 10);
    EXPECT_LT(TickBefore, 0xFFFFFFFFu);
}

// Two presses in consecutive passes: the second is ignored because the
// first still holds; a pass without an event lets the next one through.
TEST_F(MainLoopPass, PassWithoutEventRearmsThePress)
{
    // The previous press "in the future" (a wrapped clock) lets a press
    // through the chattering filter whatever the clock reads.
    MBDownBefore = SDL_GetTicks() + 100000;
    push(press_event(200, 210));
    pass();
    EXPECT_EQ(loop_messages(MSG_TOUCHDOWN).size(), 1u);
    EXPECT_EQ(MBDown, 1);
    MBDownBefore = SDL_GetTicks() + 100000;
    push(press_event(220, 230));
    pass();
    EXPECT_TRUE(loop_messages(MSG_TOUCHDOWN).empty());
    EXPECT_EQ(MBDown, 1);
    pass(); // no event pending
    EXPECT_EQ(MBDown, 0);
    MBDownBefore = SDL_GetTicks() + 100000;
    push(press_event(240, 250));
    pass();
    std::vector<LoopMsg> down = loop_messages(MSG_TOUCHDOWN);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].ax, 240);
    // The quit event ends the loop after its pass.
    SDL_Event q{};
    q.type = SDL_QUIT;
    push(q);
    EXPECT_EQ(pass(), 1);
}

// Queued pointer motion is taken into at most 9 drag messages a pass (the
// buttons held in cx and dx); the rest waits for the next pass.
TEST_F(MainLoopPass, MotionDrainsUpToNineDrags)
{
    for (int i = 0; i < 12; i++) {
        SDL_Event m{};
        m.type = SDL_MOUSEMOTION;
        m.motion.x = static_cast<Uint16>(100 + i);
        m.motion.y = 50;
        m.motion.state = SDL_BUTTON(1) | SDL_BUTTON(3);
        push(m);
    }
    pass();
    std::vector<LoopMsg> drags = loop_messages(MSG_DRAG);
    ASSERT_EQ(drags.size(), 9u);
    for (int i = 0; i < 9; i++) {
        EXPECT_EQ(drags[static_cast<size_t>(i)].ax, 100 + i);
        EXPECT_EQ(drags[static_cast<size_t>(i)].cx, 1);
        EXPECT_EQ(drags[static_cast<size_t>(i)].dx, 4);
    }
    pass();
    drags = loop_messages(MSG_DRAG);
    ASSERT_EQ(drags.size(), 3u);
    EXPECT_EQ(drags[0].ax, 109);
    EXPECT_EQ(drags[2].ax, 111);
}

class ScreenShotKey : public MainLoop {
protected:
    void SetUp() override
    {
        MainLoop::SetUp();
        GL_USB_AutoScan = 0;
        ktr_strncpy(GL_ImportDataPath, "/mnt/usb/usb1", sizeof GL_ImportDataPath);
        GL_NowPage = 0x11510003; // shots named menuss_1151_03_n.bmp
    }
    void TearDown() override
    {
        GL_USB_AutoScan = old_scan;
        ktr_strncpy(GL_ImportDataPath, old_path.c_str(), sizeof GL_ImportDataPath);
        MainLoop::TearDown();
    }
    static std::string shot(int n) { return "/mnt/usb/usb1/menuss_1151_03_" + std::to_string(n) + ".bmp"; }
    static void f10()
    {
        SDL_Event k{};
        k.type = SDL_KEYDOWN;
        k.key.keysym.sym = SDLK_F10;
        event(k, 1000);
    }
    service_kit::BoardRoot b;
    int old_scan = GL_USB_AutoScan;
    std::string old_path = GL_ImportDataPath;
};

// F10 writes the screen under the first free number of the page; with all
// nine names taken, or no memory card folder, it writes nothing.
TEST_F(ScreenShotKey, TakesTheFirstFreeNameOfNine)
{
    f10(); // no folder: nothing
    EXPECT_FALSE(b.root.exists("/mnt/usb/usb1"));
    b.root.mkdirs("/mnt/usb/usb1");
    for (int n = 1; n <= 9; n++)
        if (n != 4)
            b.root.write(shot(n), "kept");
    f10();
    ASSERT_EQ(loop_messages(MSG_KEY).size(), 2u);
    EXPECT_EQ(loop_messages(MSG_KEY)[1].ax, SDLK_F10);
    ASSERT_TRUE(b.root.exists(shot(4)));
    EXPECT_EQ(b.root.read(shot(4)).substr(0, 2), "BM");
    // Nine there: F10 writes nothing and changes none of them.
    f10();
    for (int n = 1; n <= 9; n++)
        EXPECT_EQ(b.root.read(shot(n)).substr(0, 2), n == 4 ? "BM" : "ke") << n;
    EXPECT_FALSE(b.root.exists("/mnt/usb/usb1/menuss_1151_03_10.bmp"));
    EXPECT_EQ(ScreenShot(), 0);
}

class DataRecovery : public MainLoop {
protected:
    void SetUp() override
    {
        MainLoop::SetUp();
        testsupport::put_board_tools(b.root.path());
        setenv("PANEL_TIME_SCALE_PCT", "1", 1);
        b.root.write("/proc/cmdline", "root=/dev/hda1\n");
        b.root.write("/proc/version", "Linux version 2.4.17\n");
    }
    void TearDown() override
    {
        unsetenv("PANEL_TIME_SCALE_PCT");
        CloseWindow();
        MainLoop::TearDown();
    }
    service_kit::BoardRoot b;
};

// A pending recovery (.RECOVERYNOW): the marker is taken away, the start
// marker set for the recovery scripts, and the menu waits until they report
// done (.RECOVERYDONE), which it removes; then the progress window closes.
TEST_F(DataRecovery, WaitsForTheRecoveryToReportDone)
{
    b.root.write("/var/tmp/.RECOVERYNOW", "");
    // The recovery scripts: once the menu has set the start marker, they
    // report done. The menu removes that marker only where it waits for it,
    // so a menu that went on without waiting leaves it behind.
    using Clock = std::chrono::steady_clock;
    std::atomic<bool> seen_start{false};
    Clock::time_point done_at{};
    std::thread scripts([&] {
        testsupport::wait_until([&] { return b.root.exists("/var/tmp/.RECOVERYSTART"); }, testsupport::kWaitMs);
        seen_start = b.root.exists("/var/tmp/.RECOVERYSTART") && !b.root.exists("/var/tmp/.RECOVERYNOW");
        done_at = Clock::now();
        b.root.write("/var/tmp/.RECOVERYDONE", "");
    });
    EXPECT_EQ(kvb549_recovery_check(), 0);
    Clock::time_point returned = Clock::now();
    scripts.join();
    // The menu came back only after the scripts had reported done.
    EXPECT_GE(returned, done_at);
    EXPECT_TRUE(seen_start);
    EXPECT_FALSE(b.root.exists("/var/tmp/.RECOVERYNOW"));
    EXPECT_TRUE(b.root.exists("/var/tmp/.RECOVERYSTART"));
    // Removed by the menu once it had waited for it: had the menu not
    // waited, the scripts' marker would still be here.
    EXPECT_FALSE(b.root.exists("/var/tmp/.RECOVERYDONE"));
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(GL_Kvb549_BootMode, 0);
    EXPECT_EQ(GL_Kvb549_OsMode, 0);
}

// Without the marker nothing of the recovery runs.
TEST_F(DataRecovery, NothingPendingNothingRuns)
{
    EXPECT_EQ(kvb549_recovery_check(), 0);
    EXPECT_FALSE(b.root.exists("/var/tmp/.RECOVERYSTART"));
    EXPECT_EQ(GetWindow(), 0);
}

} // namespace
