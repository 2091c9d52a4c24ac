// Helpers of the store, correct, recall and delete tests: the DM console
// fixture with cut edits composed on the current DM, fixture lists stored
// straight into the list and the settings these consoles read (the list as
// text is the DM console fixture's dump()).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/edit_console/keycode_store_int.h"
#include "zekmain/list_operation/lo_int_local.h"

namespace store_kit {

using key_console_kit::kSec;
using key_console_kit::kT0;

class D : public key_console_kit::Console {
protected:
    void SetUp() override
    {
        key_console_kit::Console::SetUp();
        dm_set_editnum(dm(), 1);
        disp_set_dlg_err(0, 0);
        // The fixture lists' reels RL00-RL03 are mounted on R and P1-P3
        // (RL00 is then the master reel); reels on no device would show as
        // unmounted reels, which open no dialog without direct reel setting.
        zek_init_set_edl_direct_set_reel(init(), 0);
        for (int32_t id = 0; id <= 3; ++id) {
            char name[8] = {};
            std::snprintf(name, sizeof name, "RL%02d", int(id));
            zek_auxsetup_set_reel_name(aux(), name, id);
        }
        dm_apply_dmdata_from_auxetup(dm(), aux());
    }
    // The master reel made one no edit of the fixture lists uses.
    static void no_master() { master_reel("MST"); }

    // The error number on the dialog's error line, 0 when none is shown.
    static int err_no()
    {
        const _DISP_DLG_INFO &d = disp_get_cur_info()->dlg_info;
        return d.disp_err ? int(d.err) : 0;
    }
    static std::string err_text() { return disp_common_get_str_error_msg(UINT(err_no())); }
    static int func_row() { return int(disp_get_func()); }

    // A cut from P1 on the current DM: R in at `rin` for `rdur`, P1 in at
    // `pin`; the DM numbered `num` (0 keeps its number).
    static void compose(int32_t rin = kT0, int32_t rdur = 10 * kSec, int32_t pin = kT0 + 10 * kSec, uint16_t num = 0)
    {
        dm_set_fromsrc(dm(), LOGID_P1);
        in(LOGID_R, rin);
        dur(LOGID_R, rdur);
        in(LOGID_P1, pin);
        if (num != 0)
            dm_set_editnum(dm(), num);
    }

    // Fixture list: cut edits with these numbers, ten seconds each, twenty
    // seconds apart on the recorder; the DM then a new page numbered after them.
    void fixture_list(std::initializer_list<uint16_t> nums, uint8_t type = TC_TYPE_30ND)
    {
        edits(nums, type);
        const int32_t next = lo_GetEditNumberNew();
        dm_set_editnum(dm(), uint16_t(next));
        dm_get_new_page_dmdata()->editnum = uint16_t(next);
    }

    // The recorder reel the fixture lists use, made the master reel.
    static void master_reel(const char *name = "RL00")
    {
        uint8_t r[8] = {};
        std::memcpy(r, name, std::strlen(name) < 7 ? std::strlen(name) : 7);
        zek_auxsetup_set_reel_name(aux(), reinterpret_cast<const char *>(r), 0);
        dm_set_reel(dm(), LOGID_R, r);
    }

    // Ripple on, a fixture list with these numbers on the master reel, and
    // edit 2 recalled into the DM: the recall's result.
    int ripple_list_with_edit_2(std::initializer_list<uint16_t> nums)
    {
        zek_init_set_edl_ripple_mod(init(), 1);
        fixture_list(nums);
        master_reel();
        return dm_recall_editnum(2, 0);
    }

    // The recorder OUT of the DM moved (the duration follows).
    static void rec_out(int32_t count)
    {
        const uint32_t r = dm_get_rec(dm());
        out(r, count);
        dm_set_dur_stat(dm(), r, 0);
    }
    // The recorder IN and OUT of the DM moved.
    static void rec_in_out(int32_t in_count, int32_t out_count)
    {
        const uint32_t r = dm_get_rec(dm());
        in(r, in_count);
        out(r, out_count);
        dm_set_dur_stat(dm(), r, 0);
    }

    // Completion beeps sent (the STORE buzzer) since the last call.
    int store_beeps()
    {
        int n = 0;
        for (const auto &p : pips())
            n += p.aid == 0x2003 && p.data == link_kit::Bytes{0x80, 0x03, 10};
        return n;
    }

    static bool recall_page() { return (dm_get_edittag(dm()) & DM_EDITTAG_RECALL) != 0; }
    static uint16_t cur_num() { return dm_get_editnum(dm()); }

    // Digits on the scratch pad without the key road.
    static void pad_digits(const char *digits)
    {
        scrpad_data_clear(pad());
        for (const char *c = digits; *c; ++c)
            scrpad_set_char(pad(), c == digits ? 0 : 1, uint8_t(*c));
    }
};

} // namespace store_kit
