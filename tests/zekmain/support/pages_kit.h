// Shared fixture of the assignment, GPI, menu-display, palette and colour
// page tests: the editor link on a socketpair, the settings at their
// defaults, the initial-settings console prepared and a page opened; keys
// go through the whole key road.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/zekmain/support/link_kit.h"
#include "tests/zekmain/support/init_console_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/init_console/init_asgn.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/init_console/init_mnd.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"

namespace pages_kit {

using namespace init_console_kit; // key codes, digit keys, messages by sub-code, the fixture base

class PagesFixture : public ConsoleFixture {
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
    // Characters in text input mode.
    void text(const char *s)
    {
        for (const char *p = s; *p; ++p)
            key(static_cast<uint8_t>(*p));
    }
    std::string line0()
    {
        char buf[TXTPAD_LINE_SIZE] = {};
        txtpad_get_data(0, buf);
        buf[TXTPAD_LINE_SIZE - 1] = 0;
        return buf;
    }
    // Messages of one AID and sub-code sent since the last call.
    std::vector<link_kit::Bytes> sent(uint16_t aid, uint16_t sub) { return pips_of(link.sent_pips(), aid, sub); }
};

} // namespace pages_kit
