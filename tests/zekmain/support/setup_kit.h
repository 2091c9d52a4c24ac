// Shared fixture of the setup console tests: the editor link on a
// socketpair, every settings record at its defaults, a current project and
// EDL (so that leaving the menu returns to the edit console), and keys fed
// through the key road as the panel sends them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/zekmain/support/settings_kit.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_setup.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/file_utility/flo_if.h"

namespace setup_kit {

using link_kit::Bytes;

// Keys of the editing keyboard the tests press.
inline constexpr uint16_t K_SETUP = 0x1101;
inline constexpr uint16_t K_SWER_CTRL = 0x1052;
inline constexpr uint16_t K_MIXER_CTRL = 0x10D2;
inline constexpr uint16_t K_VQE_CTRL = 0x1172;
inline constexpr uint16_t K_RET = 0x100F;
inline constexpr uint16_t K_ENTER = 0x102A;
inline constexpr uint16_t K_ENTER2 = 0x1051;
inline constexpr uint16_t K_ALL_STOP = 0x1039;
inline constexpr uint16_t K_LEFT = 0x103C;
inline constexpr uint16_t K_UP = 0x103D;
inline constexpr uint16_t K_DOWN = 0x103E;
inline constexpr uint16_t K_RIGHT = 0x1040;
inline constexpr uint16_t K_TOP = 0x10C2;
inline constexpr uint16_t K_TOP2 = 0x113D;
inline constexpr uint16_t K_END = 0x10C4;
inline constexpr uint16_t K_END2 = 0x113E;
inline constexpr uint16_t K_LEFT_END = 0x10BC;
inline constexpr uint16_t K_LEFT_END2 = 0x113C;
inline constexpr uint16_t K_RIGHT_END = 0x10C0;
inline constexpr uint16_t K_RIGHT_END2 = 0x1140;
inline constexpr uint16_t K_STORE = 0x1104;
inline constexpr uint16_t K_MINUS = 0x104F;
inline constexpr uint16_t K_CLEAR = 0x10BB;

// F1-F10.
constexpr uint16_t F(int n) { return static_cast<uint16_t>(0x1052 + n); }

// The ten-key digit keys "0"-"9".
constexpr uint16_t DIGIT[10] = {0x1049, 0x1044, 0x1048, 0x104D, 0x1043, 0x1047, 0x104C, 0x1042, 0x1046, 0x104B};

class SetupConsoleFixture : public settings_kit::SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        keycode_set_cons_mode(CONS_MODE_DM);
        g_zek_init_step = ZEK_INIT_STEP_ALL;
        g_zek_scan_step = ZEK_SCAN_ALL;
        file_set_cur_proj("PROJ1");
        file_set_cur_edl("EDL1");
        keycode_stupmod_reset();
        dm_set_rec(dm_get_cur_dmdata(), LOGID_R);
        dsp_if_init_data();
        link.sent();
    }

    // A key-code message as the panel sends it.
    void key(uint16_t code)
    {
        uint8_t d[5] = {uint8_t(code >> 8), uint8_t(code), 0, 0, 0};
        recieve_pip_zek2001(7, d);
    }
    void keys(std::initializer_list<uint16_t> codes)
    {
        for (uint16_t k : codes)
            key(k);
    }
    void type_number(const char *digits)
    {
        for (const char *c = digits; *c; ++c)
            key(DIGIT[*c - '0']);
    }
    // SETUP, then the main-page key of a page.
    void open_page(int fkey)
    {
        key(K_SETUP);
        key(F(fkey));
    }
    // Cursor to a row by TOP and DOWN.
    void to_row(int row)
    {
        key(K_TOP);
        for (int i = 0; i < row; ++i)
            key(K_DOWN);
    }

    _ZEK_SETUP_DATA *work() { return keycode_stupmod_get_work_stup_data(); }
    _ZEK_SETUP_DATA *cur() { return zek_setup_get_cur_setup_data(); }
    _SCRPAD_DATA *pad() { return scrpad_get_cur_scrdata(); }

    // Every PIP message sent since the last call.
    std::vector<link_kit::Link::Pip> pips() { return link.sent_pips(); }
    // The data of the messages of one AID sent since the last call.
    std::vector<Bytes> sent(uint16_t aid)
    {
        std::vector<Bytes> out;
        for (const auto &p : link.sent_pips())
            if (p.aid == aid)
                out.push_back(p.data);
        return out;
    }
    // Sub-codes of the setup messages (AID 0x2007) sent since the last call.
    static uint16_t sub(const Bytes &b) { return b.size() >= 2 ? uint16_t(b[0] << 8 | b[1]) : 0; }

    bool same_record(const _ZEK_SETUP_DATA *a, const _ZEK_SETUP_DATA *b)
    {
        return std::memcmp(a, b, sizeof(_ZEK_SETUP_DATA)) == 0;
    }
    DSP_IF_DATA *dsp() { return dsp_if_get_data(); }
};

} // namespace setup_kit
