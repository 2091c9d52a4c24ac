// The yes/no window of a page answered as the operator does: its Yes or No
// key touched, then the clock run until the window has gone (the key's
// highlight runs on the clock before the window closes).
#pragma once

#include "qx2/draw/window.h"
#include "qx2/runtime/dispatch.h"

#include <gtest/gtest.h>

#include <chrono>

namespace yesno_kit {

inline void answer_window(bool yes)
{
    ASSERT_EQ(GetWindow(), 5) << "no yes/no window is open";
    for (const WindowKeyRow *r = Window_Keys(); r && r->code > 0; r++)
        if (r->code == (yes ? 0x10 : 0x20)) {
            SendMessage(MSG_TOUCHDOWN, WinX + r->x + 2, WinY + r->y + 2, 1, 0);
            SendMessage(MSG_TOUCHUP, WinX + r->x + 2, WinY + r->y + 2, 1, 0);
            break;
        }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (GetWindow() == 5 && std::chrono::steady_clock::now() < deadline)
        SendMessage(MSG_TICK, 10, 0, 0, 0);
}

} // namespace yesno_kit
