// Helpers of the timing tests of the DM console: the console fixture with
// source selection, scratch-pad entries, mark messages as the panel sends
// them, and readers of the points of the current edit.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_timing_int.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pip_recv.h"

namespace timing_kit {

using key_console_kit::kSec;
using key_console_kit::kT0;
using key_console_kit::kP2;
using key_console_kit::kP3;
inline constexpr uint32_t kP5 = 5;
inline constexpr int32_t kFrame = 2; // fields per frame
inline constexpr int32_t kMin = 60 * kSec;

// Text of error line entry n.
std::string err_table_text(int n);

class Timing : public key_console_kit::Console {
protected:
    void SetUp() override
    {
        key_console_kit::Console::SetUp();
        zek_init_set_butt_edit(init(), 0);
        last_x_buf_init();
    }

    // Selects the ids (the first replaces the selection) and monitors the
    // first one.
    static void select(std::initializer_list<uint32_t> ids)
    {
        bool first = true;
        for (uint32_t id : ids) {
            src_sel_add_lgid(static_cast<int32_t>(id), first ? 0 : 1);
            if (first)
                mon_sel_set_mondata(static_cast<int32_t>(id), 1);
            first = false;
        }
    }
    // Scratch-pad entry: digits, with an optional leading '+' or '-'.
    void enter(const std::string &text) { signed_entry(text); }
    // A mark message of the panel (AID 0x2005, sub-code 0x8004): type 0 IN,
    // 1 OUT, 5 speed; records of id and a 32-bit value.
    static void mark(uint8_t type, std::initializer_list<std::pair<uint8_t, uint32_t>> recs)
    {
        std::vector<uint8_t> d = {0x80, 0x04, type};
        for (auto &r : recs) {
            d.push_back(r.first);
            d.push_back(uint8_t(r.second >> 24));
            d.push_back(uint8_t(r.second >> 16));
            d.push_back(uint8_t(r.second >> 8));
            d.push_back(uint8_t(r.second));
        }
        recieve_pip_zek2005(static_cast<int>(d.size()) + 2, d.data());
    }
    static int32_t in_of(uint32_t id) { return dm_get_inpoint(dm(), id)->tcfield; }
    static int32_t out_of(uint32_t id) { return dm_get_outpoint(dm(), id)->tcfield; }
    static int32_t dur_of(uint32_t id) { return dm_get_duration(dm(), id)->tcfield; }
    static uint8_t in_stat(uint32_t id) { return dm_get_inpoint_stat(dm(), id); }
    static uint8_t out_stat(uint32_t id) { return dm_get_outpoint_stat(dm(), id); }
    static uint8_t dur_stat(uint32_t id) { return dm_get_dur_stat(dm(), id); }
    // The timecode types of the DM follow the devices (as every entry makes
    // them), so that a refused entry can be compared byte for byte.
    static void settle_types()
    {
        for (uint32_t id = 0; id < LOGID_MAX; ++id)
            dc_set_tc_typ(dm(), id, static_cast<uint8_t>(sys_data_get_dev_tc_type(static_cast<int32_t>(id))));
        check();
    }
};

inline std::string err_table_text(int n) { return Disp_Common_Str_Error_Msg[n]; }

} // namespace timing_kit
