// Test set-up for the file-daemon link and request layer: a temporary board
// root made PANEL_ROOT, the internal pipe, and the link to the file daemon
// replaced by a socketpair whose far end the test plays.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <initializer_list>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "common/framing.h"
#include "tests/support/support.h"
#include "tests/zekmain/support/file_kit.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/file_utility/flo_tolm_int.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/system/zek_sys.h"

namespace flo_kit {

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

// Sets the bits of logical ids in a 3-word id set.
inline void add_ids(uint32_t *set, std::initializer_list<int> ids)
{
    for (int id : ids)
        set[id / 32] |= 1u << (id % 32);
}

// The line-id tables a register transfer fills: one for each kind, and one
// for each region's register bits.
struct LineIds {
    uint32_t kind[FLO_REG_KINDS][FLO_REG_LGID_MAX] = {};
    uint32_t bits[FLO_REG_REGIONS][FLO_REG_REG_MAX] = {};
    // Hands t the table of every kind.
    void to_kinds(_FloRegTransfer &t)
    {
        for (int k = 0; k < FLO_REG_KINDS; k++)
            t.reqid[k] = kind[k];
    }
    // Hands t the table of every region.
    void to_regions(_FloRegTransfer &t)
    {
        for (int r = 0; r < FLO_REG_REGIONS; r++)
            t.reqidbit[r] = bits[r];
    }
};

class FloFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_root_.set(root.path());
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
        file_kit::link_down(far_);
        file_kit::close_intpipe();
        saved_root_.restore();
    }
    // Brings the link up over a socketpair.
    void link_up() { file_kit::link_up(far_); }
    // Everything sent to the daemon since the last call.
    Bytes sent() { return file_kit::recv_all(far_); }
    void send_far(const Bytes &b) { ASSERT_EQ(write(far_, b.data(), b.size()), static_cast<ssize_t>(b.size())); }
    // Sends a reply and lets the link read it.
    int deliver(const Bytes &b)
    {
        send_far(b);
        return floTolmReceive();
    }
    // The key codes posted into the internal pipe since the last call.
    std::vector<uint16_t> keys() { return file_kit::drain_keys(); }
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
    file_kit::SavedRoot saved_root_;
};

} // namespace flo_kit
