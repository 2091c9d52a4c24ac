// Helpers of the variable-speed, speed-event and reel-name tests: a scratch
// pad filled as the ten-key block fills it, the error on the dialog's error
// line with its text, and the speed-event dialog opened on a source.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/edit_console/keycode_event_int.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dm_data/dm_lib.h"

namespace event_reel_kit {

using key_console_kit::kDigit;
using key_console_kit::kSec;
using key_console_kit::kT0;

// A frame of thirty-frame timecode, in fields.
inline constexpr int32_t kFrame = 2;

class Base : public key_console_kit::Console {
protected:
    // The scratch pad as typed: digits in order, then "." and its digit, a
    // leading '+' or '-' as the sign keys, an 'F' anywhere as the F/TC key.
    static void pad_typed(std::string_view text)
    {
        _SCRPAD_DATA *p = scrpad_get_cur_scrdata();
        scrpad_data_clear(p);
        bool first = true;
        int sign = 0;
        bool ftc = false;
        for (char ch : text) {
            if (ch == '-') {
                sign = 0x104F;
            } else if (ch == '+') {
                sign = 0x1050;
            } else if (ch == 'F') {
                ftc = true;
            } else if (ch == '.') {
                keycode_scrpd_proc(0x10CE, 1);
            } else {
                keycode_scrpd_proc(kDigit[ch - '0'], first ? 0 : 1);
                first = false;
            }
        }
        if (sign)
            keycode_scrpd_proc(static_cast<uint16_t>(sign), 1);
        if (ftc)
            keycode_scrpd_proc(0x103F, 1);
    }
    static void pad_clear() { scrpad_data_clear(scrpad_get_cur_scrdata()); }
    // A mark message of the panel: kind, then (id, value) records.
    static void mark(uint8_t kind, std::initializer_list<std::pair<uint8_t, uint32_t>> recs)
    {
        std::vector<uint8_t> d = {0x00, 0x00, kind};
        for (const auto &r : recs) {
            d.push_back(r.first);
            d.push_back(uint8_t(r.second >> 24));
            d.push_back(uint8_t(r.second >> 16));
            d.push_back(uint8_t(r.second >> 8));
            d.push_back(uint8_t(r.second));
        }
        recieveMarkData(static_cast<int>(d.size()) + 2, d.data());
    }
    // A CUT from P1: recorder IN 01:00:00:00 for ten seconds, P1 IN ten
    // seconds later; the decision check run.
    static void cut_from_p1()
    {
        dm_set_efftype(dm(), DM_EFF_CUT);
        dm_set_fromsrc(dm(), LOGID_P1);
        in(LOGID_R, kT0);
        dur(LOGID_R, 10 * kSec);
        in(LOGID_P1, kT0 + 10 * kSec);
        check();
    }
    // The pad as typed, then a key through the key road.
    void typed_key(std::string_view text, uint16_t code)
    {
        pad_typed(text);
        key(code);
    }
    // Keys pressed from an event dialog's main step and the step they reach.
    struct KeyPath {
        const char *what;
        std::initializer_list<uint16_t> keys;
        int step;
    };
    // CLEAR (F4) forgets the entries and shows the main step, then the
    // path's keys; true when they reach the path's step.
    bool follow(const KeyPath &p)
    {
        key(DMK_F4);
        for (uint16_t k : p.keys)
            key(k);
        return keycode_get_dlg_step() == p.step;
    }
    // The AID 0x2008 messages sent since the last call.
    std::vector<ax_kit::Bytes> sent_2008()
    {
        std::vector<ax_kit::Bytes> out;
        for (const auto &p : pips())
            if (p.aid == 0x2008)
                out.push_back(p.data);
        return out;
    }

    // The error on the dialog's error line (0 none) and its text.
    static int shown_err()
    {
        const _DISP_DLG_INFO &d = disp_get_cur_info()->dlg_info;
        return d.disp_err ? static_cast<int>(d.err) : 0;
    }
    static std::string shown_err_text() { return disp_common_get_str_error_msg(static_cast<UINT>(shown_err())); }
    static UINT func_row() { return disp_get_func(); }

    static void monitor(uint32_t id) { mon_sel_set_mondata(static_cast<int32_t>(id), 1); }

    // The speed-event dialog opened on the monitored source `id`.
    static void open_events(uint32_t id)
    {
        monitor(id);
        keycode_dmmod_dmc_event();
        keycode_dlgmod_dmc_event(DMK_ENTER);
    }
    static DMC_EVT_MNG_DATA *mng() { return dmc_evt_get_mng(); }
    static DMCEVTDATA *events(uint32_t id) { return dm_get_dmcevtdata(dm(), id); }

    // Events of the source stored straight into the list (type STEP).
    static void fill_events(uint32_t id, std::initializer_list<int32_t> times, int32_t spd = 1000)
    {
        DMCEVTDATA *d = events(id);
        for (int32_t t : times) {
            DMCEVT e{spd, t, DM_DMCEVT_TYP_STEP};
            uint8_t why = 0;
            ASSERT_NE(dm_dmcevt_str(dm(), &e, id, &why), 255) << "time " << t;
        }
        (void)d;
    }
    // A key of the speed-event dialog, as the dispatcher hands it on.
    static void ev_key(uint16_t key) { keycode_dlgmod_dmc_event(key); }
};

// The reel-name tests: every source's name blank in both copies, and each
// copy read back.
class ReelBase : public Base {
protected:
    static void blank_reels(bool dev_files_too)
    {
        for (uint32_t id = 0; id <= LOGID_UNMNT21; ++id) {
            zek_auxsetup_set_reel_name(aux(), "", static_cast<int32_t>(id));
            dm_set_reel(dm(), id, reel_undefined_char);
            if (dev_files_too)
                dm_clr_dev_file(dm(), id);
        }
    }
    static std::string dm_name(uint32_t id)
    {
        const uint8_t *r = dm_get_reel(dm(), id);
        return std::string(reinterpret_cast<const char *>(r), strnlen(reinterpret_cast<const char *>(r), 7));
    }
    static std::string aux_name(uint32_t id)
    {
        char b[8] = {0};
        zek_auxsetup_get_reel_name(aux(), b, static_cast<int32_t>(id));
        return b;
    }
};

} // namespace event_reel_kit
