// The fixture of the System Maintenance pages' tests: the switcher page kit
// with the System pages reset, a writable /mnt/data, and the keyboard
// window's entry typed and confirmed.
#pragma once

#include "qx2/draw/window.h"
#include "qx2/draw/window_kinds.h"
#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/pages/engsetup/system/sys_pages.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/pane.h"
#include "tests/qx2/support/input_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sys_fixture {

using namespace input_kit;

class SysPage : public swr_page_kit::PageTest {
protected:
    void SetUp() override
    {
        swr_page_kit::PageTest::SetUp();
        SysPages_Reset();
        root.mkdirs("/mnt/data");
    }
    void press_id(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        ASSERT_NE(b, nullptr) << id;
        touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
    void knob(int id, int value) { lmsg(LMSG_KNOBVAR, id, value, 1); }
    std::vector<std::string> puts() { return starting(sent(), "put "); }
    // Types text into the open keyboard window and presses Enter, which
    // runs the window's OK routine.
    void type(const std::string &text)
    {
        ASSERT_EQ(GetWindow(), 3);
        std::memset(Input, 0, sizeof Input);
        std::strncpy(Input, text.c_str(), sizeof Input - 1);
        InputPos = static_cast<int>(std::strlen(Input));
        popup::keyboard_key(13); // Enter
    }
    // Answers the open yes/no pane: the pane goes, the page hears the button.
    void answer(int pane, int button)
    {
        Pane_Reset();
        lmsg(LMSG_PANEQUIT, pane, button);
    }
    // Touches the Yes key of the open yes/no window; its OK routine runs
    // inside the touch. Ticks until the window has gone.
    void touch_yes()
    {
        ASSERT_EQ(GetWindow(), 5);
        const WindowKeyRow *key = nullptr;
        for (const WindowKeyRow *r = Window_Keys(); r && r->code > 0; r++)
            if (r->code == 0x10)
                key = r;
        ASSERT_NE(key, nullptr);
        touch(WinX + key->x + 2, WinY + key->y + 2);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (GetWindow() != 0 && std::chrono::steady_clock::now() < deadline)
            tick(10);
        ASSERT_EQ(GetWindow(), 0);
    }
    std::string lock_record() const
    {
        std::ifstream f(root.path() + "/mnt/data/.setuplock", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Pixels of the changed-state yellow in list 1's cell (col, row) (the
    // row in view, not selected).
    int yellow(const ListDef &def, int col, int row)
    {
        int x = def.x;
        for (int c = 0; c < col; c++)
            x += def.width[c];
        int top = def.y + 22 * (row - LS_GetTopLine(1) + 1);
        int n = 0;
        for (int y = top + 1; y <= top + 20; y++)
            for (int px = x + 1; px <= x + def.width[col] - 3; px++)
                n += screen.pixel(px, y) == 0xFFFF00;
        return n;
    }
};

} // namespace sys_fixture
