// What the initial-settings console tests and its page tests share: the key
// codes both type, the ten-key digits, picking PIP messages by AID and
// sub-code, and a fixture base that feeds keys through the whole key road and
// reads the console's work record, scratch pad, page, sub-dialog and cursor
// row. The editor link sits on a socketpair.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tests/zekmain/support/link_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"

namespace init_console_kit {

// Key codes of the editing keyboard the tests type.
enum Key : uint16_t {
    RET = 0x100F,
    ENTER = 0x102A,
    ENTER2 = 0x1051,
    ALL_STOP = 0x1039,
    UP = 0x103D,
    DOWN = 0x103E,
    TOP = 0x10C2,
    END = 0x10C4,
    F1 = 0x1053,
    F2 = 0x1054,
    F3 = 0x1055,
    F4 = 0x1056,
    F5 = 0x1057,
    F6 = 0x1058,
    F7 = 0x1059,
    F8 = 0x105A,
    F9 = 0x105B,
    F10 = 0x105C,
    PLUS = 0x1050,
    MINUS = 0x104F,
    FTC = 0x103F,
    TOP2 = 0x113D,
    END2 = 0x113E,
    STORE = 0x1104,
    INIT_KEY = 0x1081,
    INT_EDL_CLEAR = 0xF023,
    LEFT = 0x103C,
    RIGHT = 0x1040,
    LEFT_END = 0x10BC,
    RIGHT_END = 0x10C0,
    BGREC_STOP = 0x10B9,
    RECORDER = 0x101E,
    ALL_R = 0x111E,
    P1 = 0x101F,
    P2 = 0x1020,
    P3 = 0x1021,
    P7 = 0x111F,
    R2 = 0x1117,
    R3 = 0x1118,
    R4 = 0x1119,
    // Codes of text input mode.
    ENTER_TXT = 0x0A,
    RET_TXT = 0x0D,
    UP_TXT = 0xAA,
    DOWN_TXT = 0xAB,
    TOP_TXT = 0xA0,
    END_TXT = 0xA1,
    L_END_TXT = 0xA5,
    R_END_TXT = 0xA4,
    F1_TXT = 0xB0,
    F9_TXT = 0xB8,
    F10_TXT = 0xB9,
};

// The ten-key code of a digit.
inline uint16_t digit_key(char d)
{
    static constexpr uint16_t codes[10] = {0x1049, 0x1044, 0x1048, 0x104D, 0x1043,
                                           0x1047, 0x104C, 0x1042, 0x1046, 0x104B};
    return codes[d - '0'];
}

// The data after the sub-code of the PIP messages of an AID and sub-code.
inline std::vector<link_kit::Bytes> pips_of(const std::vector<link_kit::Link::Pip> &pips, uint16_t aid, uint16_t sub)
{
    std::vector<link_kit::Bytes> out;
    for (const auto &p : pips)
        if (p.aid == aid && p.data.size() >= 2 && (p.data[0] << 8 | p.data[1]) == sub)
            out.emplace_back(p.data.begin() + 2, p.data.end());
    return out;
}

class ConsoleFixture : public testing::Test {
protected:
    void key(uint16_t code) { keycode_proc(code, 0); }
    void keys(std::initializer_list<uint16_t> codes)
    {
        for (uint16_t c : codes)
            key(c);
    }
    // Digits on the ten-key block, one entry.
    void type(const char *digits)
    {
        for (const char *p = digits; *p; ++p)
            key(digit_key(*p));
    }

    _ZEK_INIT_DATA *work() { return keycode_initmod_get_work_init_data(); }
    _SCRPAD_DATA *pad() { return scrpad_get_cur_scrdata(); }
    int page() { return keycode_initmod_get_funcmod(); }
    int dlg() { return keycode_initmod_get_dlgmod(); }
    int row() { return keycode_initmod_get_init_position(); }

    link_kit::Link link;
};

} // namespace init_console_kit
