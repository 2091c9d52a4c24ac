// The file-daemon link end to end: the editor's request layer driven in this
// process, its link connected over loopback to a stand-in server that
// records or scripts the daemon's side, or to the real daemon of this build
// below a temporary board root.
#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/framing.h"
#include "common/panel_env.h"
#include "tests/support/support.h"
#include "tests/zekmain/support/file_kit.h"
#include "tests/zekmain/support/tolm_stack.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/system/zek_sys.h"

using namespace testsupport;

namespace {

class TolmEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        offset = pick_port_offset({10004});
        setenv("PANEL_PORT_OFFSET", std::to_string(offset).c_str(), 1);
        port = 10004 + offset;
        ASSERT_EQ(pipe(g_zek_intpip_fd), 0);
        g_zek_pid = static_cast<int>(getpid());
        g_zek_system_error = 0;
        g_zek_if_tolm_fd = -1;
        g_FloProcInfo = _FloProcInfo{};
        floTolmInit();
        root.mkdirs("/mnt/data/user/root");
    }
    void TearDown() override
    {
        if (g_zek_if_tolm_fd >= 0)
            close(g_zek_if_tolm_fd);
        g_zek_if_tolm_fd = -1;
        for (int fd : {peer, listener})
            if (fd >= 0)
                close(fd);
        file_kit::close_intpipe();
        daemon.stop(SIGKILL);
        unsetenv("PANEL_PORT_OFFSET");
        unsetenv("PANEL_ROOT");
    }
    // A stand-in server on the daemon's port; the link connects to it.
    void stand_in()
    {
        listener = tcp_listen(port);
        ASSERT_GE(listener, 0);
        g_zek_if_tolm_fd = tcp_connect(panel_port(10004));
        ASSERT_GE(g_zek_if_tolm_fd, 0);
        peer = accept(listener, nullptr, nullptr);
        ASSERT_GE(peer, 0);
    }
    // The real daemon below the board root.
    void real_daemon()
    {
        for (const char *tool : {"/usr/bin/find", "/bin/cp", "/bin/mkdir", "/bin/rm", "/bin/mv", "/bin/df"})
            ASSERT_TRUE(root.wrap_tool(tool)) << tool;
        tolm_stack::start_daemon(daemon, root, offset);
    }
    // One turn of the editor's main loop for the two sources this test has:
    // the daemon's link and the internal pipe. Until pred holds.
    bool pump_until(const std::function<bool()> &pred)
    {
        return file_kit::pump_until(pred, [&] { read_keys(); });
    }
    void read_keys()
    {
        uint8_t head[4];
        if (read(g_zek_intpip_fd[0], head, 4) != 4)
            return;
        size_t count = get_be16(head);
        std::vector<uint8_t> data(count - 2);
        if (!data.empty() && read(g_zek_intpip_fd[0], data.data(), data.size()) != static_cast<ssize_t>(data.size()))
            return;
        if (get_be16(head + 2) == 0x2001 && data.size() >= 2)
            keys.push_back(get_be16(data.data()));
    }
    size_t count_of(uint16_t key) const { return static_cast<size_t>(std::count(keys.begin(), keys.end(), key)); }
    std::string req_name(uint32_t id) const
    {
        char name[64];
        snprintf(name, sizeof(name), "/var/tmp/%08X.req", id);
        return name;
    }

    TempRoot root;
    Child daemon;
    int offset = 0, port = 0, listener = -1, peer = -1;
    std::vector<uint16_t> keys;
};

uint32_t first_id() { return (static_cast<uint32_t>(getpid()) & 0xFFFF) << 16 | 0x1000; }

TEST_F(TolmEndToEnd, FirstCopyRequestReachesTheDaemonPort)
{
    stand_in();
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/mnt/usb/usb1/ZEK/A.EDL", "/mnt/data/user/root/A.EDL"), 0);
    std::string got;
    ASSERT_TRUE(recv_until(peer, got, [](const std::string &a) { return a.size() >= 14; }, kWaitMs));
    uint32_t id = first_id();
    std::string want = {0x00, 0x0C, 0x00, 0x00, 0x02, '\xF0', 0x00, 0x00, 0x23};
    want += static_cast<char>(id >> 24);
    want += static_cast<char>(id >> 16);
    want += static_cast<char>(id >> 8);
    want += static_cast<char>(id);
    want += '\x01';
    EXPECT_EQ(got, want);
    char line[128];
    snprintf(line, sizeof(line), "%08X,MYHOST:/mnt/usb/usb1/ZEK/A.EDL,MYHOST:/mnt/data/user/root/A.EDL\n", id + 1);
    EXPECT_EQ(root.read(req_name(id)), line);
}

TEST_F(TolmEndToEnd, RealDaemonCopiesAndOneKeyComes)
{
    root.write("/mnt/data/user/root/SRC.EDL", "an edit list\n");
    real_daemon();
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/mnt/data/user/root/SRC.EDL", "/mnt/data/user/root/DST.EDL"), 0);
    ASSERT_TRUE(pump_until([&] { return count_of(FLO_KEY_COPY) >= 1; })) << root.read("/var/tmp/tolm.out");
    int err = -1;
    EXPECT_EQ(floResCopy(&err), FloResDoneOk);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(root.read("/mnt/data/user/root/DST.EDL"), "an edit list\n");
    EXPECT_EQ(g_flo_src_id, 0x40);
    EXPECT_FALSE(root.exists(req_name(first_id())));
    // A later job's key comes after every reply of the copy.
    ASSERT_EQ(floReqMakeDir(FLO_KEY_MAKE_DIR, "/mnt/data/user/root/NEWDIR"), 0);
    ASSERT_TRUE(pump_until([&] { return count_of(FLO_KEY_MAKE_DIR) >= 1; })) << root.read("/var/tmp/tolm.out");
    EXPECT_EQ(floResMakeDir(&err), FloResDoneOk);
    EXPECT_TRUE(root.exists("/mnt/data/user/root/NEWDIR"));
    EXPECT_EQ(keys, (std::vector<uint16_t>{FLO_KEY_COPY, FLO_KEY_MAKE_DIR}));
    EXPECT_GE(g_zek_if_tolm_fd, 0);
}

TEST_F(TolmEndToEnd, RealDaemonListsADirectory)
{
    root.write("/mnt/data/user/root/SHOW/A.EDL", "a");
    root.write("/mnt/data/user/root/SHOW/notes", "n");
    root.mkdirs("/mnt/data/user/root/SHOW/SUB");
    real_daemon();
    ASSERT_EQ(floReqScanDir(FLO_KEY_DIR_SCAN, "/mnt/data/user/root/SHOW", FloFileTypeEdl), 0);
    ASSERT_TRUE(pump_until([&] { return count_of(FLO_KEY_DIR_SCAN) >= 1; })) << root.read("/var/tmp/tolm.out");
    int err = 0;
    _FloDirInfo *info = nullptr;
    ASSERT_EQ(floResScanDir(&err, &info), FloResDoneOk) << err;
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->parts[0].num, 1);
    EXPECT_STREQ(info->parts[0].items[0].name, "SUB");
    ASSERT_EQ(info->parts[1].num, 1);
    EXPECT_STREQ(info->parts[1].items[0].name, "A.EDL");
    EXPECT_EQ(strlen(info->parts[1].items[0].time), 16u);
    floFreeDir(&info);
}

TEST_F(TolmEndToEnd, StatusNineOnLineOneShowsNoSpace)
{
    stand_in();
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/mnt/data/user/root/A.EDL", "/mnt/usb/usb1/A.EDL"), 0);
    std::string got;
    ASSERT_TRUE(recv_until(peer, got, [](const std::string &a) { return a.size() >= 14; }, kWaitMs));
    uint32_t id = get_be32(reinterpret_cast<const uint8_t *>(got.data()) + 9);
    auto reply = [&](uint32_t info, uint8_t status) {
        uint8_t b[15] = {0x00, 0x0D, 0x40, 0x81, 0x05, 0xF0, 0x00, 0x00, 0x23};
        put_be32(b + 9, info);
        b[13] = 0;
        b[14] = status;
        return std::string(reinterpret_cast<char *>(b), 15);
    };
    // Acceptance, then the line's failure, split across two writes.
    std::string both = reply(id, 0);
    both += reply(id + 1, 9);
    ASSERT_TRUE(send_all(peer, both.substr(0, 20)));
    ASSERT_TRUE(send_all(peer, both.substr(20)));
    ASSERT_TRUE(pump_until([&] { return count_of(FLO_KEY_COPY) >= 1; }));
    int err = 0;
    EXPECT_EQ(floResCopy(&err), FloResDoneError);
    EXPECT_EQ(err, 9);
    EXPECT_STREQ(file_err_res_text(err), "NO SPACE");
    EXPECT_EQ(keys, std::vector<uint16_t>{FLO_KEY_COPY});
    // The next request carries the ids of the replies.
    ASSERT_EQ(floReqDelete(FLO_KEY_DELETE, "/mnt/usb/usb1/A.EDL"), 0);
    got.clear();
    ASSERT_TRUE(recv_until(peer, got, [](const std::string &a) { return a.size() >= 14; }, kWaitMs));
    EXPECT_EQ(static_cast<uint8_t>(got[2]), 0x81);
    EXPECT_EQ(static_cast<uint8_t>(got[3]), 0x40);
}

TEST_F(TolmEndToEnd, DaemonGoneLeavesTheLinkDown)
{
    stand_in();
    close(peer);
    peer = -1;
    ASSERT_TRUE(pump_until([&] { return g_zek_if_tolm_fd < 0; }));
    EXPECT_EQ(g_zek_system_error & 1u, 1u);
    // Now the work is done locally.
    root.write("/mnt/data/user/root/L.EDL", "local");
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/mnt/data/user/root/L.EDL", "/mnt/data/user/root/M.EDL"), 0);
    ASSERT_TRUE(pump_until([&] { return count_of(FLO_KEY_COPY) >= 1; }));
    int err = 0;
    EXPECT_EQ(floResCopy(&err), FloResDoneOk);
    EXPECT_EQ(root.read("/mnt/data/user/root/M.EDL"), "local");
}

} // namespace
