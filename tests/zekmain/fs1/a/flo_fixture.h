// Test set-up for the file-daemon link and request layer: a temporary board
// root made PANEL_ROOT, the internal pipe, and the link to the file daemon
// replaced by a socketpair whose far end the test plays.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "common/framing.h"
#include "tests/support/support.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/file_utility/flo_tolm_int.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/system/zek_sys.h"

namespace fs1a {

using Bytes = std::vector<uint8_t>;

// The 15-byte status reply of the file daemon.
inline Bytes reply(uint32_t index, uint32_t id, int status, uint8_t src = 0x40, uint8_t dst = 0x81)
{
    Bytes b(15, 0);
    put_be16(b.data(), 13);
    b[2] = src;
    b[3] = dst;
    b[4] = 5;
    put_be32(b.data() + 5, index);
    put_be32(b.data() + 9, id);
    b[13] = 0;
    b[14] = static_cast<uint8_t>(status);
    return b;
}

class FloFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char *old = getenv("PANEL_ROOT");
        had_root_ = old != nullptr;
        old_root_ = old ? old : "";
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        root.mkdirs("/var/tmp");
        root.mkdirs("/mnt/data/user/root");
        if (pipe(g_zek_intpip_fd) == 0)
            fcntl(g_zek_intpip_fd[0], F_SETFL, O_NONBLOCK);
        g_zek_pid = 0x1234;
        g_zek_system_error = 0;
        floTolmInit();
        g_FloProcInfo = _FloProcInfo{};
        g_zek_if_tolm_fd = -1;
    }
    void TearDown() override
    {
        if (g_zek_if_tolm_fd >= 0)
            close(g_zek_if_tolm_fd);
        g_zek_if_tolm_fd = -1;
        if (far_ >= 0)
            close(far_);
        far_ = -1;
        for (int &fd : g_zek_intpip_fd) {
            if (fd >= 0)
                close(fd);
            fd = -1;
        }
        if (had_root_)
            setenv("PANEL_ROOT", old_root_.c_str(), 1);
        else
            unsetenv("PANEL_ROOT");
    }
    // Brings the link up over a socketpair.
    void link_up()
    {
        int sv[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
        g_zek_if_tolm_fd = sv[0];
        far_ = sv[1];
    }
    // Everything sent to the daemon since the last call.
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
    void send_far(const Bytes &b) { ASSERT_EQ(write(far_, b.data(), b.size()), static_cast<ssize_t>(b.size())); }
    // Sends a reply and lets the link read it.
    int deliver(const Bytes &b)
    {
        send_far(b);
        return floTolmReceive();
    }
    // The key codes posted into the internal pipe since the last call.
    std::vector<uint16_t> keys()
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
        while (i + 4 <= all.size()) {
            size_t count = get_be16(&all[i]);
            uint16_t aid = get_be16(&all[i + 2]);
            if (aid == 0x2001 && count >= 4 && i + 2 + count <= all.size())
                out.push_back(get_be16(&all[i + 4]));
            i += 2 + count;
        }
        return out;
    }
    uint32_t id_of(int counter) const { return (0x1234u << 16) | (static_cast<uint32_t>(counter & 0xF) << 12); }
    std::string req_file(uint32_t id) const
    {
        char name[64];
        snprintf(name, sizeof(name), "/var/tmp/%08X.req", id);
        return root.exists(name) ? root.read(name) : std::string("<none>");
    }
    void status_file(uint32_t id, const std::string &text) const
    {
        char name[64];
        snprintf(name, sizeof(name), "/var/tmp/%08X.status", id);
        root.write(name, text);
    }
    bool status_exists(uint32_t id) const
    {
        char name[64];
        snprintf(name, sizeof(name), "/var/tmp/%08X.status", id);
        return root.exists(name);
    }

    testsupport::TempRoot root;
    int far_ = -1;

private:
    bool had_root_ = false;
    std::string old_root_;
};

} // namespace fs1a
