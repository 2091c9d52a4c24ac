// Shared fixture of the assignment, GPI, menu-display, palette and colour
// page tests: the editor link on a socketpair, the settings at their
// defaults, the initial-settings console prepared and a page opened; keys
// go through the whole key road.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/zekmain/z1/z1_link.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/init_console/init_asgn.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/init_console/init_mnd.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"

namespace z3pages {

// Key codes the tests type.
enum Key : uint16_t {
    RET = 0x100F,
    F1 = 0x1053,
    F2 = 0x1054,
    F3 = 0x1055,
    F4 = 0x1056,
    F5 = 0x1057,
    F6 = 0x1058,
    F7 = 0x1059,
    F9 = 0x105B,
    F10 = 0x105C,
    UP = 0x103D,
    DOWN = 0x103E,
    LEFT = 0x103C,
    RIGHT = 0x1040,
    TOP = 0x10C2,
    END = 0x10C4,
    LEFT_END = 0x10BC,
    RIGHT_END = 0x10C0,
    ENTER = 0x102A,
    ENTER2 = 0x1051,
    ALL_STOP = 0x1039,
    BGREC_STOP = 0x10B9,
    PLUS = 0x1050,
    MINUS = 0x104F,
    FTC = 0x103F,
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

class PagesFixture : public testing::Test {
protected:
    void SetUp() override
    {
        zek_init_data_init(zek_init_get_cur_init_data(), 1);
        zek_setup_set_error_beep(zek_setup_get_cur_setup_data(), 1);
        init_mnd_reset();
        dsp_if_init_data();
        keycode_initmod_init();
        keycode_set_dlg_mode(DLG_MODE_INITIAL);
        keycode_set_dlg_step(0);
        link.sent();
    }
    // Opens a page the way the main page does: the console mode, the page,
    // the sub-dialog, the cursor row.
    void open(int page, int dlg, int row = 0)
    {
        keycode_initmod_set_cons(CONS_MODE_INIT);
        keycode_initmod_set_funcmod(page);
        keycode_initmod_set_dlgmod(dlg);
        keycode_initmod_set_init_position(row);
        link.sent();
    }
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
    // Characters in text input mode.
    void text(const char *s)
    {
        for (const char *p = s; *p; ++p)
            key(static_cast<uint8_t>(*p));
    }
    _ZEK_INIT_DATA *work() { return keycode_initmod_get_work_init_data(); }
    _SCRPAD_DATA *pad() { return scrpad_get_cur_scrdata(); }
    int row() { return keycode_initmod_get_init_position(); }
    int dlg() { return keycode_initmod_get_dlgmod(); }
    int page() { return keycode_initmod_get_funcmod(); }
    std::string line0()
    {
        char buf[TXTPAD_LINE_SIZE] = {};
        txtpad_get_data(0, buf);
        buf[TXTPAD_LINE_SIZE - 1] = 0;
        return buf;
    }
    // Messages of one AID and sub-code sent since the last call.
    std::vector<z1test::Bytes> sent(uint16_t aid, uint16_t sub)
    {
        std::vector<z1test::Bytes> out;
        for (const auto &p : link.sent_pips())
            if (p.aid == aid && p.data.size() >= 2 && (p.data[0] << 8 | p.data[1]) == sub)
                out.emplace_back(p.data.begin() + 2, p.data.end());
        return out;
    }

    z1test::Link link;
};

} // namespace z3pages
