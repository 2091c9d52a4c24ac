// Pieces shared by the file-utility fixtures: PANEL_ROOT saved and put back, the
// link to the file daemon as a socketpair, the internal pipe drained and
// its posted keys read, and one turn of the editor's main loop.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/framing.h"
#include "common/panel_env.h"
#include "tests/support/support.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/system/zek_sys.h"

namespace file_kit {

// PANEL_ROOT as it was before a test, put back after it.
class SavedRoot {
public:
    void set(const std::string &path)
    {
        const char *old = std::getenv("PANEL_ROOT");
        had_root_ = old != nullptr;
        old_root_ = old ? old : "";
        setenv("PANEL_ROOT", path.c_str(), 1);
    }
    void restore() const
    {
        if (had_root_)
            setenv("PANEL_ROOT", old_root_.c_str(), 1);
        else
            unsetenv("PANEL_ROOT");
    }

private:
    bool had_root_ = false;
    std::string old_root_;
};

// The link to the file daemon: up with a socketpair whose far end the test
// plays, or down.
inline void link_up(int &far)
{
    int sv[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
    g_zek_if_tolm_fd = sv[0];
    far = sv[1];
}
inline void link_down(int &far)
{
    if (g_zek_if_tolm_fd >= 0)
        close(g_zek_if_tolm_fd);
    g_zek_if_tolm_fd = -1;
    if (far >= 0)
        close(far);
    far = -1;
}

inline void close_intpipe()
{
    for (int &fd : g_zek_intpip_fd) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
}

// Everything waiting on a socket, without blocking.
inline std::vector<uint8_t> recv_all(int fd)
{
    std::vector<uint8_t> out;
    uint8_t buf[4096];
    for (;;) {
        ssize_t n = recv(fd, buf, sizeof(buf), MSG_DONTWAIT);
        if (n <= 0)
            break;
        out.insert(out.end(), buf, buf + n);
    }
    return out;
}

// The key codes posted into the (non-blocking) internal pipe since the last
// call, read until it is empty.
inline std::vector<uint16_t> drain_keys()
{
    std::vector<uint16_t> out;
    std::vector<uint8_t> all;
    uint8_t buf[4096];
    for (;;) {
        ssize_t n = read(g_zek_intpip_fd[0], buf, sizeof(buf));
        if (n <= 0)
            break;
        all.insert(all.end(), buf, buf + n);
    }
    size_t i = 0;
    while (i + 4 <= all.size()) {
        size_t count = get_be16(&all[i]);
        uint16_t aid = get_be16(&all[i + 2]);
        if (aid == 0x2001 && count >= 4 && i + 2 + count <= all.size())
            out.push_back(get_be16(&all[i + 4]));
        i += 2 + count;
    }
    return out;
}

// The key codes posted into the internal pipe since the last call, taken
// with one read that does not block.
inline std::vector<uint16_t> read_keys_once()
{
    std::vector<uint16_t> keys;
    uint8_t buf[1024];
    int fl = fcntl(g_zek_intpip_fd[0], F_GETFL);
    fcntl(g_zek_intpip_fd[0], F_SETFL, fl | O_NONBLOCK);
    ssize_t n = ::read(g_zek_intpip_fd[0], buf, sizeof buf);
    fcntl(g_zek_intpip_fd[0], F_SETFL, fl);
    for (ssize_t i = 0; i + 6 <= n;) {
        size_t len = (size_t(buf[i]) << 8 | buf[i + 1]) + 2;
        if (buf[i + 2] == 0x20 && buf[i + 3] == 0x01)
            keys.push_back(uint16_t(buf[i + 4] << 8 | buf[i + 5]));
        i += static_cast<ssize_t>(len);
    }
    return keys;
}

// The editor's main loop for the daemon's link and the internal pipe:
// replies are received, on_pipe handles what is posted, until pred.
inline bool pump_until(const std::function<bool()> &pred, const std::function<void()> &on_pipe)
{
    return testsupport::wait_until(
        [&] {
            pollfd fds[2] = {{g_zek_if_tolm_fd, POLLIN, 0}, {g_zek_intpip_fd[0], POLLIN, 0}};
            if (poll(fds, 2, 50) > 0) {
                if (fds[0].revents & (POLLIN | POLLHUP))
                    floTolmReceive();
                if (fds[1].revents & POLLIN)
                    on_pipe();
            }
            return pred();
        },
        testsupport::kWaitMs);
}

// Puts wrappers of this machine's tools below the board root.
inline void link_tools(const testsupport::TempRoot &root, std::initializer_list<const char *> tools)
{
    for (const char *tool : tools)
        root.wrap_tool(tool);
}

} // namespace file_kit
