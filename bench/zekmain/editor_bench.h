// The common start of the editor console benchmarks: a temporary board root
// with its system folder, the editor link on a socket pair whose far end is
// drained, a non-blocking internal pipe and the key state made new; all of
// it undone again at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_main.h"
#include "zekmain/system/zek_sys.h"

namespace zekbench {

class EditorBase {
protected:
    // made() is false when the root could not be made; nothing else is then
    // set up.
    explicit EditorBase(const char *tmpl_name)
    {
        std::string tmpl = tmpl_name;
        if (!mkdtemp(tmpl.data()))
            return;
        root_ = tmpl;
        setenv("PANEL_ROOT", root_.c_str(), 1);
        std::error_code ec;
        std::filesystem::create_directories(root_ + "/data/SYSTEM", ec);
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "/data/");
        int sv[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) == 0) {
            g_zek_if_fd = sv[0];
            far_ = sv[1];
        }
        if (pipe(g_zek_intpip_fd) == 0)
            for (int fd : g_zek_intpip_fd)
                fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        keycode_common_reset();
        zekInitEditorData();
        pfkey_init();
        txtpad_init();
    }
    ~EditorBase()
    {
        zekResumeReset();
        if (far_ >= 0)
            close(far_);
        if (g_zek_if_fd >= 0)
            close(g_zek_if_fd);
        g_zek_if_fd = -1;
        for (int &fd : g_zek_intpip_fd) {
            if (fd >= 0)
                close(fd);
            fd = -1;
        }
        std::error_code ec;
        if (!root_.empty())
            std::filesystem::remove_all(root_, ec);
        unsetenv("PANEL_ROOT");
    }
    EditorBase(const EditorBase &) = delete;
    EditorBase &operator=(const EditorBase &) = delete;

    bool made() const { return !root_.empty(); }
    // What the editor sent to the panel, thrown away.
    void drain_link()
    {
        uint8_t buf[4096];
        while (far_ >= 0 && recv(far_, buf, sizeof(buf), MSG_DONTWAIT) > 0) {
        }
    }

    std::string root_;
    int far_ = -1;
};

// A device on a serial port of the given kind, ready (status 3), with its
// reel name in the settings and the DM (R1 counts as R).
inline void ready_device(uint32_t id, uint8_t port, SERIAL_PORT_SETUP_DEV_TYPE type, const char *reel)
{
    zek_init_set_logical_id(zek_init_get_cur_init_data(), static_cast<int32_t>(id), port);
    if (_ZekKtrSerialPortSetting *p = zekKtrGetSerialPortSetting(port)) {
        p->enable = 1;
        p->type = type;
        p->zek_enable = 1;
    }
    const uint8_t rec[3] = {port, 0, 0};
    sys_data_rcv_dev_type(3, rec);
    set_dev_status(static_cast<int32_t>(id), 3);
    const uint32_t lg = id == LOGID_R1 ? uint32_t(LOGID_R) : id;
    zek_auxsetup_set_reel_name(zek_auxsetup_get_cur_auxsetup_data(), reel, static_cast<int32_t>(lg));
    dm_set_reel(dm_get_cur_dmdata(), lg, reinterpret_cast<const uint8_t *>(reel));
}

inline void count_keys(benchmark::State &state, int64_t keys)
{
    state.SetItemsProcessed(keys);
    state.counters["keys/s"] = benchmark::Counter(double(keys), benchmark::Counter::kIsRate);
}

} // namespace zekbench
