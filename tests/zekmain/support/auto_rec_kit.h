// Common set-up of the auto execution and auto record console tests: the
// auto-edit environment of the auto-edit tests (the editor link a socketpair the test reads,
// the settings records at their start values), the consoles at their
// start-up state, and helpers that deliver the panel's answers through the
// receiver and read the internal keys the consoles post.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tests/zekmain/support/ax_kit.h"
#include "tests/zekmain/support/auto_ex_kit.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/auto_rec_console/auto_rec_console_local.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/ax_console/ax_console_local.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/edit_console/keycode_gpi.h"

const char *disp_common_get_str_error_msg(UINT index);

namespace auto_rec_kit {

using Bytes = std::vector<uint8_t>;

inline void put32(Bytes &b, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(uint8_t(v >> s));
}

// Three bitmap words with the given ids.
inline std::array<uint32_t, 3> ids_map(std::initializer_list<uint32_t> ids)
{
    std::array<uint32_t, 3> m{};
    for (uint32_t id : ids)
        m[id / 32] |= 1u << (id % 32);
    return m;
}
inline bool has_id(const uint32_t *m, uint32_t id) { return (m[id / 32] >> (id % 32)) & 1u; }

// Data of a result answer (sub-code 0x8002): kind, code, then the rest.
inline Bytes result(uint8_t kind, uint8_t code, const Bytes &rest = {})
{
    Bytes d{0x80, 0x02, kind, code};
    testsupport::append(d, rest);
    return d;
}
// The bitmap bytes of an error answer.
inline Bytes bitmap(std::initializer_list<uint32_t> ids)
{
    Bytes b;
    for (uint32_t w : ids_map(ids))
        put32(b, w);
    return b;
}

class Fixture : public auto_ex_kit::Env {
protected:
    Fixture()
    {
        ax_console_reset();
        auto_rec_reset();
        dm_recall_set_last_rec_edtnum(0xFFFF); // no edit recorded yet
        edl_set_edit_str_dm(nullptr);
        disp_init_info();
        // An insert edit allows every execution kind and part.
        dc()->emd.type = 1;
        fcntl(g_zek_intpip_fd[0], F_SETFL, O_NONBLOCK);
    }
    ~Fixture() override
    {
        ax_console_reset();
        auto_rec_reset();
        edl_set_edit_str_dm(nullptr);
    }

    // A panel answer on AID 0x2006 through the receiver.
    static void answer(const Bytes &data)
    {
        recieve_pip_zek(int(data.size()) + 2, 0x2006, data.data());
    }

    // The internal key codes posted since the last call.
    static std::vector<uint16_t> posted_keys()
    {
        std::vector<uint16_t> out;
        uint8_t buf[4096];
        Bytes all;
        for (;;) {
            ssize_t n = read(g_zek_intpip_fd[0], buf, sizeof(buf));
            if (n <= 0)
                break;
            all.insert(all.end(), buf, buf + n);
        }
        size_t i = 0;
        while (i + 6 <= all.size()) {
            size_t n = (size_t(all[i]) << 8 | all[i + 1]) + 2;
            if (i + n > all.size() || n < 6)
                break;
            out.push_back(uint16_t(all[i + 4] << 8 | all[i + 5]));
            i += n;
        }
        return out;
    }

    // The stop requests (sub-code 0x8003) sent, as their reasons.
    std::vector<int> stop_reasons()
    {
        std::vector<int> out;
        for (const auto &p : pips())
            if (p.aid == 0x2006 && p.data.size() >= 3 && p.data[0] == 0x80 && p.data[1] == 0x03)
                out.push_back(p.data[2]);
        return out;
    }

    static _DISP_DLG_INFO &dlg() { return disp_get_cur_info()->dlg_info; }
    // The text of the error shown in the dialog's error line.
    static std::string err_text() { return disp_common_get_str_error_msg(dlg().err); }

    static void in_exec(uint32_t ax_mode, uint32_t step = 0, int dlg_mode = -1)
    {
        keycode_set_cons_mode(CONS_MODE_AUTOEXEC);
        keycode_set_cur_ax_mode(ax_mode, step);
        keycode_set_dlg_mode(dlg_mode < 0 ? int(ax_mode) : dlg_mode);
        keycode_set_dlg_step(int(step));
    }
    // A cut from P1 to R on the current DM: R in at the start for ten
    // seconds, P1 in ten seconds later; R on port 0 and P1 on port 1, both
    // ready.
    static void cut()
    {
        for (auto [id, port] : {std::pair<uint32_t, uint8_t>{LOGID_R, 0}, {LOGID_P1, 1}}) {
            assign(id, port);
            status(id == LOGID_R ? uint32_t(LOGID_R1) : id, ax_kit::kReady);
        }
        dm_set_fromsrc(dm(), LOGID_P1);
        in(LOGID_R, auto_ex_kit::kT0);
        dur(LOGID_R, 10 * auto_ex_kit::kSec);
        in(LOGID_P1, auto_ex_kit::kT0 + 10 * auto_ex_kit::kSec);
    }
    // The start messages of an auto-edit plan sent since the last look.
    int plan_starts()
    {
        int n = 0;
        for (const auto &p : pips())
            n += p.aid == 0x2006 && p.data.size() >= 2 && p.data[0] == 0x80 && p.data[1] == 0x00;
        return n;
    }
    static uint32_t ax_mode()
    {
        uint32_t m = 0, s = 0;
        keycode_get_cur_ax_mode(&m, &s);
        return m;
    }
};

} // namespace auto_rec_kit
