// Test helpers: the editor link replaced by a socketpair whose far end the
// test reads, and a reset of the state the key road and handlers keep.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/file_utility/file_cons_int.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/netif/init_read.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/system/zek_sys.h"

namespace link_kit {

using Bytes = std::vector<uint8_t>;

class Link {
public:
    Link()
    {
        int sv[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) == 0) {
            g_zek_if_fd = sv[0];
            far_ = sv[1];
        }
        if (pipe(g_zek_intpip_fd) != 0) {
            g_zek_intpip_fd[0] = g_zek_intpip_fd[1] = -1;
        }
        // No project or EDL is current.
        file_clr_cur_proj();
        file_clr_cur_edl();
        keycode_common_reset();
        pclPipResetLastModes();
        g_zek_system_error = 0;
        g_zek_system_error_disp = 0;
        g_zek_system_error_pre_disp = 0;
        g_zek_init_step = 0;
        g_zek_scan_step = 0;
        g_zek_frame_rate = 2;
        g_zek_kbd_id = 1;
        init_read_clear_bits();
        // The key layers and settings the key road reads start afresh.
        zek_setup_data_init(zek_setup_get_cur_setup_data());
        src_mon_sel_reset();
        pfkey_init();
        txtpad_init();
        TxtpadUseStat = 0;
        scrpad_data_all_clear();
        sys_data_init();
    }
    ~Link()
    {
        if (g_zek_if_fd >= 0)
            close(g_zek_if_fd);
        g_zek_if_fd = -1;
        if (far_ >= 0)
            close(far_);
        for (int &fd : g_zek_intpip_fd) {
            if (fd >= 0)
                close(fd);
            fd = -1;
        }
    }
    // Everything sent on the link since the last call.
    Bytes sent()
    {
        Bytes out;
        uint8_t buf[4096];
        for (;;) {
            ssize_t n = recv(far_, buf, sizeof(buf), MSG_DONTWAIT);
            if (n <= 0)
                break;
            out.insert(out.end(), buf, buf + n);
        }
        return out;
    }
    // The PIP data fields (sub-code and bytes) of every message sent, with
    // their AIDs.
    struct Pip {
        uint16_t aid;
        Bytes data;
    };
    std::vector<Pip> sent_pips()
    {
        Bytes b = sent();
        std::vector<Pip> out;
        size_t i = 0;
        while (i + 8 <= b.size()) {
            size_t n = (size_t(b[i]) << 8 | b[i + 1]) + 2;
            if (i + n > b.size())
                break;
            Pip p;
            p.aid = static_cast<uint16_t>(b[i + 6] << 8 | b[i + 7]);
            p.data.assign(b.begin() + long(i) + 8, b.begin() + long(i + n));
            out.push_back(p);
            i += n;
        }
        return out;
    }
    int far() const { return far_; }

private:
    int far_ = -1;
};

// A PCL frame carrying one PIP message.
inline Bytes pip_frame(uint16_t aid, const Bytes &data)
{
    Bytes f;
    size_t n = data.size();
    f.push_back(uint8_t((n + 6) >> 8));
    f.push_back(uint8_t(n + 6));
    f.push_back(0);
    f.push_back(4);
    f.push_back(uint8_t((n + 2) >> 8));
    f.push_back(uint8_t(n + 2));
    f.push_back(uint8_t(aid >> 8));
    f.push_back(uint8_t(aid));
    f.insert(f.end(), data.begin(), data.end());
    return f;
}

// The file daemon's link with its far end gone: the next request towards the
// daemon cannot be sent and is refused (the link is then down).
inline void refuse_file_requests()
{
    int sv[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0)
        return;
    close(sv[1]);
    if (g_zek_if_tolm_fd >= 0)
        close(g_zek_if_tolm_fd);
    g_zek_if_tolm_fd = sv[0];
}
// No link to the file daemon: list requests are taken locally (they go out).
inline void file_link_down()
{
    if (g_zek_if_tolm_fd >= 0)
        close(g_zek_if_tolm_fd);
    g_zek_if_tolm_fd = -1;
}

// One entry shown on the file screen (its cursor at pos) for the life of the
// object; the screen's list is given back afterwards.
class ShownFileEntry {
public:
    ShownFileEntry(const char *name, int pos) : saved_(File_Disp_Dir), saved_cons_(g_file_cons)
    {
        item_ = _FloDirItem{};
        std::snprintf(item_.name, sizeof(item_.name), "%s", name);
        File_Disp_Dir.data_cnt = 1;
        File_Disp_Dir.cur_pos = pos;
        File_Disp_Dir.disp_data[0] = &item_;
    }
    ~ShownFileEntry()
    {
        File_Disp_Dir = saved_;
        g_file_cons = saved_cons_;
    }
    ShownFileEntry(const ShownFileEntry &) = delete;
    ShownFileEntry &operator=(const ShownFileEntry &) = delete;

private:
    _FILE_DISP_DIR saved_;
    FileConsState saved_cons_;
    _FloDirItem item_;
};

} // namespace link_kit
