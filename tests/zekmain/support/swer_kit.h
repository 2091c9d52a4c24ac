// Switcher and mixer share of the auto-edit plan under test: the devices on
// ports with switcher and mixer crosspoints, a standard edit per effect, the
// source record of the checked edit, and whole records as bytes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/zekmain/support/auto_ex_kit.h"
#include "zekmain/auto_ex/ax_swer.h"
#include "zekmain/auto_ex/ax_swer_local.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/edit_console/keycode_track_menu.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"

namespace swer_kit {

using Bytes = std::vector<uint8_t>;

// Hex digits, blanks and bars ignored: "01 3F80 | 0048".
inline Bytes hex(const std::string &s)
{
    Bytes out;
    int hi = -1;
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            continue;
        const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        if (hi < 0) {
            hi = v;
        } else {
            out.push_back(static_cast<uint8_t>(hi << 4 | v));
            hi = -1;
        }
    }
    return out;
}

template <typename T> Bytes bytes_of(const T &rec)
{
    const auto *p = reinterpret_cast<const uint8_t *>(&rec);
    return Bytes(p, p + sizeof(T));
}

inline Bytes bytes_of(const uint8_t *p, size_t n) { return Bytes(p, p + n); }

inline std::string show(const Bytes &b)
{
    std::string s;
    char buf[4];
    for (size_t i = 0; i < b.size(); ++i) {
        std::snprintf(buf, sizeof(buf), "%02X", b[i]);
        s += buf;
        if (i + 1 < b.size())
            s += ' ';
    }
    return s;
}

// Crosspoints of the initial settings.
enum : uint16_t {
    XR = 0x0010, // recorder (R1's row)
    XP1 = 0x0011,
    XP2 = 0x0012,
    XP3 = 0x0013,
    XP4 = 0x0014,
    XBLK = 0x0048,
    XPGM = 0x004D,
    XCCR1 = 0x0088,
    XCCR2 = 0x0089,
    MR = 0x0110, // mixer
    MP1 = 0x0111,
    MP2 = 0x0112,
    MP3 = 0x0113,
    MP4 = 0x0114,
    MBLK = 0x0148,
};

// Effects of the standard edit: the DM effect type and key type.
struct Eff {
    uint8_t type;
    uint8_t key;
};
// Effect code 1-18 (as the checked edit gives it) to the DM effect.
inline Eff eff_of(int code) { return code <= 6 ? Eff{uint8_t(code), 0} : Eff{7, uint8_t(code - 7)}; }

class SwerEnv : public auto_ex_kit::Env {
protected:
    SwerEnv()
    {
        assign(LOGID_R, 0);
        for (uint8_t id = 1; id <= 4; ++id)
            assign(id, id);
        _ZEK_INIT_DATA *i = init();
        zek_init_set_swtchr_xpt(i, XR, LOGID_R);
        zek_init_set_swtchr_xpt(i, XP1, 1);
        zek_init_set_swtchr_xpt(i, XP2, 2);
        zek_init_set_swtchr_xpt(i, XP3, 3);
        zek_init_set_swtchr_xpt(i, XP4, 4);
        zek_init_set_swtchr_xpt(i, XBLK, LOGID_BLACK);
        zek_init_set_swtchr_xpt(i, XPGM, LOGID_PGM);
        zek_init_set_index_swtchr_xpt(i, XCCR1, 88);
        zek_init_set_index_swtchr_xpt(i, XCCR2, 89);
        zek_init_set_mixer_xpt(i, MR, LOGID_R);
        zek_init_set_mixer_xpt(i, MP1, 1);
        zek_init_set_mixer_xpt(i, MP2, 2);
        zek_init_set_mixer_xpt(i, MP3, 3);
        zek_init_set_mixer_xpt(i, MP4, 4);
        zek_init_set_mixer_xpt(i, MBLK, LOGID_BLACK);
        g_zek_ktr_editor_enable = 1;
    }
    ~SwerEnv() override { g_zek_ktr_editor_enable = 0; }

    // The standard edit: R 01:00:00:00 for 600 fields; A = P1 from 1000,
    // B = P2 from 5000; a transition of 61 fields; A plays 300 fields
    // before a transition, B 240 fields under a key; key delay 120 for
    // the keys coming in.
    void edit(int code)
    {
        DM_DATA *d = dm();
        const Eff e = eff_of(code);
        in(LOGID_R, auto_ex_kit::kT0);
        out(LOGID_R, auto_ex_kit::kT0 + 600);
        in(1, 1000);
        dm_set_efftype(d, e.type);
        if (e.type == DM_EFF_CUT)
            return;
        if (e.type != DM_EFF_KEY)
            dur(1, 300);
        in(2, 5000);
        dm_set_tosrc(d, 2);
        TCDUR t{};
        TcSetDurData(&t, 61, TC_TYPE_30ND);
        dm_set_trans(d, &t);
        dm_set_keytrans(d, &t);
        if (e.type == DM_EFF_KEY) {
            dm_set_keytype(d, e.key);
            dm_set_keysel(d, 1);
            dur(2, 240);
            if (e.key <= DM_KEY_WIPE_IN)
                dm_kit::keydly(d, 120);
        }
        if (code == 3 || code == 11 || code == 17) {
            dm_set_wipeptn(d, 0x0123);
            dm_set_wipedir(d, 1);
        }
    }

    // The checked edit's source record of the kind, from the in point.
    AX_SRC_DATA &source(uint8_t kind)
    {
        check();
        ax_create_src_data(&src_, kind);
        return src_;
    }

    AX_DATA *plan() { return plan_.get(); }
    void fresh_plan() { std::memset(plan_.get(), 0, sizeof(AX_DATA)); }

    static void control(int v) { zek_setup_set_swer_control(setup(), v); }
    static void monitoring(int v) { zek_setup_set_swer_monitoring(setup(), v); }
    static void mixer_control(int v) { zek_setup_set_mixer_control(setup(), v); }
    static void mixer_monitoring(int v) { zek_setup_set_mixer_monitoring(setup(), v); }

    Bytes before() const { return bytes_of(plan_->ax_swer_before_data); }
    Bytes track() const { return bytes_of(plan_->ax_swer_track_data); }

private:
    std::unique_ptr<AX_DATA> plan_ = std::make_unique<AX_DATA>();
    AX_SRC_DATA src_{};
};

} // namespace swer_kit
