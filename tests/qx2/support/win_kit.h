// Shared kit of the pop-up window tests: the synthetic screen with the
// generated pictures, a settable tick clock, key presses by code, a recorder
// of the local messages the windows send and a board root whose log the
// tests read.
#pragma once

#include "qx2/draw/gfx.h"
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace win_kit {

// While FakeClock is on, SDL_GetTicks returns FakeNow and SDL_Delay adds
// to it instead of sleeping (defined in window_test.cc).
extern bool FakeClock;
extern uint32_t FakeNow;

struct LocalMsg {
    int msg;
    intptr_t ax, bx;
    std::string ax_text, bx_text; // for the pull-down choice
};
extern std::vector<LocalMsg> Sent;
// A page procedure slot that records every local message.
extern PageTable RecorderPage;
void install_recorder();

class WinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("PANEL_ROOT", root_.path().c_str(), 1);
        GL_LogFileName[0] = 0;
        Log_Init("/var/log2/qx2.log", 1000000);
        Log_SetLevel(0);
        menu_kit::reset_runtime();
        Objects_Reset();
        Window_Reset();
        ASSERT_TRUE(menu_kit::link_graphics());
        FakeClock = true;
        FakeNow = 100000;
        install_recorder();
        GL_NowPage = GL_CreatePage = 0;
    }
    void TearDown() override
    {
        Window_Reset();
        Objects_Reset();
        menu_kit::reset_runtime();
        GFX_Reset();
        FakeClock = false;
        GL_NowPage = GL_CreatePage = 0;
        Log_Init(nullptr, 1000000);
        unsetenv("PANEL_ROOT");
    }

    // The row of the open window's table with that code.
    static WindowKeyRow *key(int code)
    {
        for (WindowKeyRow *r = Window_Keys(); r && r->code > 0; r++)
            if (r->code == code)
                return r;
        ADD_FAILURE() << "no key " << std::hex << code;
        return nullptr;
    }
    static int touch(int x, int y) { return WindowProc(MSG_TOUCHDOWN, x, y, 0, 0); }
    // Touches the key inside its top-left corner.
    static int press(int code)
    {
        WindowKeyRow *r = key(code);
        return r ? touch(WinX + r->x + 2, WinY + r->y + 2) : -1;
    }
    // Types digits and '.' on the ten-key pad.
    static void type_digits(const char *text)
    {
        for (const char *c = text; *c; c++)
            press(*c == '.' ? 0x1A : 0x10 + (*c - '0'));
    }
    static void tick(uint32_t ms = 0)
    {
        FakeNow += ms;
        WindowProc(MSG_TICK, 0, 0, 0, 0);
    }
    // Lets a key flash run out (and a deferred close happen).
    static void settle()
    {
        tick(0);
        tick(200);
        tick(0);
    }
    static std::string field() { return Input; }
    std::string log() const { return root_.read("/var/log2/qx2.log"); }
    uint32_t px(int x, int y) const { return screen_.pixel(x, y); }

    testsupport::TempRoot root_;
    menu_kit::Screen screen_;
};

} // namespace win_kit
