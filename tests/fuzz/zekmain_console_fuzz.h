// The common start of the editor console fuzzers: the target's root, the
// editor link as a socket pair whose far end is drained, the internal pipe,
// and the editor's key state made new.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <initializer_list>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/system/zek_main.h"
#include "zekmain/system/zek_sys.h"
#include "tests/fuzz/fuzz_guard.h"

namespace zekfuzz {

inline int far_fd = -1;

inline void close_far_end()
{
    if (far_fd >= 0)
        close(far_fd);
}

// The board root: the target's own with the folders given below it; the
// editor's data folder is "/data/".
inline void make_root(std::initializer_list<const char *> dirs)
{
    static bool made = false;
    if (made)
        return;
    made = true;
    std::atexit(close_far_end);
    fuzzguard::root_with(dirs);
    std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "/data/");
}

inline void set_nonblock(int fd)
{
    if (fd >= 0)
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// The editor link and the internal pipe; made again when an error closed
// them.
inline void make_links()
{
    if (g_zek_if_fd < 0) {
        if (far_fd >= 0)
            close(far_fd);
        far_fd = -1;
        int sv[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) == 0) {
            g_zek_if_fd = sv[0];
            far_fd = sv[1];
            set_nonblock(g_zek_if_fd);
        }
    }
    if (g_zek_intpip_fd[0] < 0 || g_zek_intpip_fd[1] < 0) {
        for (int &fd : g_zek_intpip_fd) {
            if (fd >= 0)
                close(fd);
            fd = -1;
        }
        if (pipe(g_zek_intpip_fd) == 0) {
            set_nonblock(g_zek_intpip_fd[0]);
            set_nonblock(g_zek_intpip_fd[1]);
        }
    }
}

// The replies on the link thrown away, then up to pipe_reads messages of
// the internal pipe run.
inline void drain(int pipe_reads)
{
    uint8_t buf[4096];
    while (far_fd >= 0 && recv(far_fd, buf, sizeof(buf), MSG_DONTWAIT) > 0) {
    }
    for (int i = 0; i < pipe_reads && g_zek_intpip_fd[0] >= 0; ++i) {
        int avail = 0;
        if (ioctl(g_zek_intpip_fd[0], FIONREAD, &avail) != 0 || avail < 2)
            break;
        zekIntIfReceive();
    }
}

// The editor's key state, pads and start-up state made new. The stand-ins
// of subsystems not built yet keep a trace of calls: it is cleared too.
inline void reset_editor()
{
    keycode_common_reset();
    zekInitEditorData();
    pfkey_init();
    txtpad_init();
    TxtpadUseStat = 0;
    g_zek_init_step = ZEK_INIT_STEP_ALL;
    g_zek_system_error = 0;
}

} // namespace zekfuzz
