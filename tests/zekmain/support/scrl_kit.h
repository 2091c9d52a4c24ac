// Helpers of the EDL scroll view tests: an internal EDL built edit by edit
// through the EDL engine, the settings the view reads, the window as text
// (font switches shown as ^0..^3), and the panel link replaced by a socket
// pair so that the dial modes sent can be read back.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/edit_console/dm_cons.h"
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
#include "zekmain/system/zek_sys.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/edit_console/keycode_gpi.h"
#include "zekmain/edit_console/keycode_key_event.h"

namespace scrl_kit {

inline constexpr int32_t kSec = 60;         // fields per second, 30-frame
inline constexpr int32_t kFrame = 2;        // fields per frame
inline constexpr int32_t kT0 = 2160000;     // 10:00:00:00

// A line's text with the font switches 0x80..0x83 written ^0..^3.
inline std::string shown(const char *text) {
    std::string s;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; p++) {
        if (*p >= 0x80 && *p <= 0x83) {
            s += '^';
            s += static_cast<char>('0' + (*p - 0x80));
        } else {
            s += static_cast<char>(*p);
        }
    }
    return s;
}

inline const char *kind_name(int typ) {
    static const char *const names[] = {"CLR", "TOP", "END", "MST", "REC", "INV", "ARL", "BRL",
                                        "CRL", "AUD", "NOT", "ARF", "BRF", "CRF", "ASF"};
    return typ >= 0 && typ < 15 ? names[typ] : "???";
}

inline DSP_SCRL_BUF *sb() { return disp_dm_get_scrl_data(); }
inline const DSP_SCRL_MSG &ring_line(int idx) { return sb()->msg[idx & (DSP_SCRL_RING - 1)]; }

// Height of the scroll area of the wanted layout.
inline int area_height() {
    DISP_LAYOUT_COL col{};
    disp_get_layout_col_scrl(&col);
    return static_cast<int>(col.height);
}

// Window rows: kind, position, value, the text; the cursor row marked ">".
inline std::vector<std::string> window_rows(int h = -1) {
    if (h < 0) h = area_height();
    std::vector<std::string> v;
    for (int r = 0; r < h; r++) {
        const int idx = (sb()->top + r) & (DSP_SCRL_RING - 1);
        const DSP_SCRL_MSG &m = sb()->msg[idx];
        char head[40];
        std::snprintf(head, sizeof(head), "%s%s %4d %4d |", idx == (sb()->cur.pos & 63) ? ">" : " ",
                      kind_name(m.typ), m.pos, m.ofs);
        v.push_back(head + shown(m.buf) + "|");
    }
    return v;
}

// Row of the cursor within the window, -1 when it is outside.
inline int cursor_row(int h = -1) {
    if (h < 0) h = area_height();
    for (int r = 0; r < h; r++)
        if (((sb()->top + r) & 63) == (sb()->cur.pos & 63)) return r;
    return -1;
}

inline const DSP_SCRL_MSG &cursor_line() { return ring_line(sb()->cur.pos); }

// Text of a line kind made for a record, as shown.
inline std::string src_text(const SCRL_DATA &r, int typ, int slot = 0) {
    DSP_SCRL_MSG m{};
    disp_scrl_make_src(&m, &r, typ, slot, 0);
    return shown(m.buf);
}

// The visible columns of a text: what the grid shows, font switches dropped.
inline std::string visible(const char *text) {
    std::string s;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; p++)
        if (*p < 0x80 || *p > 0x83) s += static_cast<char>(*p);
    return s;
}

// The visible columns of a line kind made for a record.
inline std::string src_vis(const SCRL_DATA &r, int typ, int slot = 0) {
    DSP_SCRL_MSG m{};
    disp_scrl_make_src(&m, &r, typ, slot, 0);
    return visible(m.buf);
}

// A scroll record of a cut made field by field.
inline SCRL_DATA cut_record(uint16_t num) {
    SCRL_DATA r{};
    std::strcpy(r.rec.reel, "RL00");
    r.rec.time = {kT0, kT0 + 10 * kSec, 1, 0, 0, 0};
    std::strcpy(r.aroll.reel, "RL01");
    r.aroll.src_time = {1000, 1000 + 10 * kSec, 1, 0, 0, 0};
    r.aroll.rec_time = r.rec.time;
    r.edt_mode = 4 | (1u << 3);  // V and audio channel 1
    r.edt_num = num;
    r.eff_type = 1;
    return r;
}

// The panel link as a socket pair; frames sent by the editor are read back.
class PanelLink {
public:
    PanelLink() {
        int sv[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) == 0) {
            saved_ = g_zek_if_fd;
            g_zek_if_fd = sv[0];
            far_ = sv[1];
            fcntl(far_, F_SETFL, O_NONBLOCK);
        }
    }
    ~PanelLink() {
        if (far_ >= 0) {
            close(far_);
            close(g_zek_if_fd);
            g_zek_if_fd = saved_;
        }
    }
    // Dial modes sent since the last call (AID 0x2003, sub-code 0x8000).
    std::vector<int> dial_modes() {
        uint8_t buf[4096];
        ssize_t n;
        while ((n = read(far_, buf, sizeof(buf))) > 0) bytes_.insert(bytes_.end(), buf, buf + n);
        std::vector<int> modes;
        // A frame: its length after the first two bytes, 0, the PIP id, the
        // length after those four, the AID, the data.
        size_t i = 0;
        while (i + 2 <= bytes_.size()) {
            const size_t len = static_cast<size_t>((bytes_[i] << 8) | bytes_[i + 1]) + 2;
            if (len < 8 || i + len > bytes_.size()) break;
            const uint8_t *f = &bytes_[i];
            if (len >= 11 && f[6] == 0x20 && f[7] == 0x03 && f[8] == 0x80 && f[9] == 0x00) modes.push_back(f[10]);
            i += len;
        }
        bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<long>(i));
        return modes;
    }

private:
    int far_ = -1;
    int saved_ = -1;
    std::vector<uint8_t> bytes_;
};

// The settings, layout and list the view reads; each test starts afresh.
class ScrlTest : public ::testing::Test {
protected:
    // The panel link, so that what the view sends goes somewhere.
    PanelLink link;
    lm_kit::List list{2048};
    // The shared settings records, put back after each test.
    _ZEK_INIT_DATA saved_init_{};
    _ZEK_AUXSETUP_DATA saved_aux_{};
    int saved_rate_ = 0;
    uint32_t saved_syserr_ = 0;

    void SetUp() override {
        saved_syserr_ = g_zek_system_error;
        saved_init_ = *zek_init_get_cur_init_data();
        saved_aux_ = *zek_auxsetup_get_cur_auxsetup_data();
        saved_rate_ = g_zek_frame_rate;
        g_zek_frame_rate = TC_TYPE_30ND;
        _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
        zek_init_data_init(init, 1);
        zek_init_set_edl_disp_rec_edt(init, 0);
        zek_init_set_edl_scroll_follow_edt(init, 1);
        zek_init_set_edl_file_name_disp_scrl(init, 0);
        _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
        zek_auxsetup_data_init(aux);
        zek_auxsetup_set_reel_name(aux, "RL00", 0);
        keycode_set_dlg_mode(DLG_MODE_INIT);
        keycode_set_dlg_step(DLG_STEP_INIT);
        keycode_set_bkgd_dlg_mode(DLG_MODE_INIT);
        keycode_const_reg_set_index(0);
        // The edit records start without reels (an unmounted reel would take
        // two lines of the scroll area).
        dm_env_set(nullptr);
        dm_standin_reset();
        dm_init_dmdata(dm_get_cur_dmdata());
        dm_init_dmdata(dm_get_new_page_dmdata());
        disp_init_info();
        disp_set_scrl_type(DISP_SCRL_TYP_SCRL);
        dsp_if_init_data();
        lo_intUseEdl(list);
        clr_scroll_data();
        sync_settings();
        link.dial_modes();
    }
    void TearDown() override {
        lo_intUseEdl(nullptr);
        clr_scroll_data();
        set_dev_cur_time(0, 0xFFFFFFFF, 0);
        keycode_set_dlg_mode(DLG_MODE_INIT);
        keycode_set_dlg_step(DLG_STEP_INIT);
        keycode_const_reg_set_index(0);
        disp_init_info();
        dsp_if_init_data();
        *zek_init_get_cur_init_data() = saved_init_;
        *zek_auxsetup_get_cur_auxsetup_data() = saved_aux_;
        g_zek_frame_rate = saved_rate_;
        g_zek_system_error = saved_syserr_;
    }

    // The setting copies of the window as the area build takes them.
    void sync_settings() {
        DSP_SCRL_BUF *b = sb();
        b->dsprec = get_init_disp_recorder_edit();
        b->dspfil = get_init_disp_file_name();
        get_master_rec_reel_name(b->reel);
        get_master_rec_file_name(b->file);
    }

    // Appends an edit made by `make` from a fresh cut record.
    template <typename F>
    void add(uint16_t number, F make) {
        auto dc = lm_kit::cut_dc(number, kT0 + number * 20 * kSec, 10 * kSec);
        make(dc.get());
        ASSERT_EQ(lm_kit::store(list, dc.get()), 0) << "edit " << number;
    }
    void add_cut(uint16_t number) {
        add(number, [](DC_DATA *) {});
    }
    static void recorded(DC_DATA *dc) { dc->edt_tag |= 1; }
    static void with_b(DC_DATA *dc, uint8_t eff, int32_t rate) {
        dc->bkg.eff_typ = eff;
        dc->bkg.tran.type = 1;
        dc->bkg.tran.rate = rate;
        lm_kit::source(&dc->bkg.broll, 2, 5000, 10 * kSec);
    }

    // Shows the scroll area in a type and makes the window around a position.
    void show(INT type, INT pos) {
        sb()->type = type;
        make_scroll_msg(pos);
        disp_scroll_msg(0);
    }
};

}  // namespace scrl_kit
