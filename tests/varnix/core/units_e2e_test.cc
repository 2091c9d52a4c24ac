// End to end on loopback: Varnix with the processor simulator playing the
// panel and the switchers, and the built tolm started by Varnix: the
// initial read at the cross connection, the editor port, "File" commands
// through tolm, and the timeline port.
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class UnitsWithSimulator : public varnix_stack::VarnixStack {
protected:
    UnitsWithSimulator() : VarnixStack({9800, 9801, 9999, 10000, 10001, 10003, 10004}) {}

    void SetUp() override
    {
        VarnixStack::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *tool : {"/usr/bin/find", "/bin/cp", "/bin/mkdir", "/bin/rm", "/bin/mv", "/bin/df"})
            root.wrap_tool(tool);
        root.mkdirs("/usr/local/sbin");
        root.mkdirs("/var/tmp");
        root.mkdirs("/tmp");
    }
    // Stops Varnix by its emergency port (its own way to end), then makes
    // sure of it.
    void stop_varnix() override
    {
        if (varnix.pid() <= 0 || !varnix.running())
            return;
        int e = testsupport::tcp_connect(9999 + off, testsupport::kWaitMs);
        if (e >= 0) {
            int st = 0;
            varnix.wait_exit(testsupport::kWaitMs, &st);
            close(e);
        }
        varnix.stop(15, 3000);
    }
    void start(const std::string &ini, bool with_tolm, procsim::Options o = procsim::Options())
    {
        if (with_tolm)
            root.wrap_tool("/usr/local/sbin/tolm", testsupport::bin_path("tolm"));
        start_varnix(ini, o);
    }
    bool log_has(const std::string &text, int ms)
    {
        return testsupport::wait_until([&] { return log().find(text) != std::string::npos; }, ms);
    }
    static bool line_seen(int fd, std::string &acc, const std::string &want, int ms)
    {
        return testsupport::recv_until(
            fd, acc, [&](const std::string &a) { return a.find(want) != std::string::npos; }, ms);
    }
    // Position of the first panel-link frame equal to msg, -1 when none.
    int panel_frame_index(const procsim::Bytes &msg)
    {
        auto fr = sim->received();
        int i = 0;
        for (const auto &f : fr) {
            if (f.link == procsim::PANEL_LINK) {
                if (f.payload == msg)
                    return i;
                i++;
            }
        }
        return -1;
    }
};

procsim::Bytes pnl_read(uint16_t group, uint16_t cmd, procsim::Bytes idx = {})
{
    return procsim::panel_message(group, cmd, idx);
}

} // namespace

TEST_F(UnitsWithSimulator, InitialReadRunsItsStepsInOrderAndOpensTextClients)
{
    start("LogInitLevel=2\nInitialRead=1\nTallyInit=0\nAuxInit=0\n", false);
    ASSERT_TRUE(log_has("pnl_init_read: Panel Initial Read Finished", kInitialReadWaitMs)) << log();
    std::vector<procsim::Bytes> order = {
        procsim::panel_group_message(9, {}),
        pnl_read(10, 1),
        pnl_read(10, 2),
        pnl_read(18, 0, {0x00, 0x00, 0x00, 0x80}),
        pnl_read(10, 8, {1, 1}),
        pnl_read(10, 8, {1, 2}),
        pnl_read(10, 9),
        pnl_read(20, 1),
        pnl_read(10, 7),
        procsim::panel_group_message(8, {0}),
        pnl_read(10, 8, {1, 17}),
        procsim::panel_group_message(8, {1}),
        pnl_read(11, 2, {1}),
        procsim::panel_group_message(0x1000, {0x82, 0x01, 68, 0x01, 0x00}),
        procsim::panel_group_message(0x1000, {0x81}),
        pnl_read(17, 1),
        pnl_read(11, 0x08, {0}), // the walk's first read
    };
    // The self-diagnosis reads (their last one here) go out through the
    // ordinary send queue, the steps' reads through the initial read's:
    // between the two queues the pacing decides, so only their arrival is
    // checked for them.
    const procsim::Bytes selfdiag = pnl_read(11, 0x1C, {2});
    // The reads are paced: the last ones follow the walk's end by a few
    // fields. Every one has come before the order is judged.
    std::vector<procsim::Bytes> all = order;
    all.push_back(selfdiag);
    EXPECT_TRUE(sim->wait_received(
        [&](const std::vector<procsim::Frame> &fr) {
            for (const auto &m : all) {
                bool seen = false;
                for (const auto &f : fr)
                    if (f.link == procsim::PANEL_LINK && f.payload == m) {
                        seen = true;
                        break;
                    }
                if (!seen)
                    return false;
            }
            return true;
        },
        testsupport::kWaitMs));
    EXPECT_GE(panel_frame_index(selfdiag), 0);
    int last = -1;
    for (const auto &m : order) {
        int at = panel_frame_index(m);
        EXPECT_GT(at, last) << procsim::to_hex(m);
        last = at;
    }
    // Text clients are taken once the panel has answered the first step.
    int fd = connect(10001);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(testsupport::send_all(fd, std::string("put Info@Initial Read Status#true\n")));
    std::string acc;
    EXPECT_TRUE(line_seen(fd, acc, "Info@Initial Read Status#6,end\r\n", testsupport::kWaitMs)) << acc;
    EXPECT_NE(acc.find("Info@Initial Read Status#0,end\r\n"), std::string::npos);
}

TEST_F(UnitsWithSimulator, EditorPortLivesWithThePanelLink)
{
    start("LogInitLevel=2\nInitialRead=0\n", false);
    ASSERT_TRUE(testsupport::wait_until([&] { return testsupport::port_open(10003 + off); }, testsupport::kWaitMs))
        << log();
    int ed = connect(10003);
    ASSERT_GE(ed, 0);
    // An editor frame reaches the panel unchanged; the panel's answer for
    // the editors (group 0xF000) comes back framed with its count + 4.
    procsim::Bytes pip = procsim::panel_group_message(0xF000, {0x00, 0x21, 1, 2, 3});
    ASSERT_TRUE(testsupport::send_all(ed, procsim::frame(pip).data(), procsim::frame(pip).size()));
    EXPECT_TRUE(sim->wait_received(
        [&](const std::vector<procsim::Frame> &fr) {
            for (const auto &f : fr)
                if (f.link == procsim::PANEL_LINK && f.payload == pip)
                    return true;
            return false;
        },
        testsupport::kWaitMs));
    std::string acc;
    std::string want(reinterpret_cast<const char *>(procsim::frame(pip).data()), procsim::frame(pip).size());
    EXPECT_TRUE(line_seen(ed, acc, want, testsupport::kWaitMs));
    // The panel link drops: the editor is disconnected and the port closed.
    sim->drop_links();
    EXPECT_TRUE(testsupport::wait_closed(ed, testsupport::kWaitMs));
    EXPECT_TRUE(log_has("recv_command: ERR_CONN_CLOSED occured on zek_fd[", testsupport::kWaitMs) ||
                log_has("ERR_CONN_CLOSED occured on panel_fd", 1)) << log();
}

TEST_F(UnitsWithSimulator, FileCommandGoesThroughTolm)
{
    root.write("/mnt/data/dir/a.txt", "hello");
    start("LogInitLevel=1\nInitialRead=0\n", true);
    ASSERT_TRUE(log_has("ifd_recv_tolm_notify_command: data == [00 05 40 02 06 ", 15000)) << log();
    // The Common Area and its semaphore are the daemon's own.
    key_t key = ftok(root.path().c_str(), 1);
    int shmid = shmget(key, 0, 0);
    ASSERT_GE(shmid, 0);
    struct shmid_ds ds {};
    ASSERT_EQ(shmctl(shmid, IPC_STAT, &ds), 0);
    EXPECT_EQ(ds.shm_segsz, 17204u);
    EXPECT_EQ(ds.shm_perm.mode & 0777, 0600u);
    ASSERT_TRUE(testsupport::wait_until(
        [&] { return root.read("/var/tmp/varnix.out").find("Write FD2 = ") != std::string::npos; }, 15000))
        << root.read("/var/tmp/varnix.out");
    int fd = connect(10001);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(testsupport::send_all(fd, std::string("put File@Access@List#L2,MYHOST:/mnt/data/dir\n")));
    std::string acc;
    ASSERT_TRUE(line_seen(fd, acc, "File@Access@List#L2,", testsupport::kWaitMs)) << acc;
    size_t p = acc.find("File@Access@List#L2,") + 20;
    std::string id = acc.substr(p, acc.find("\r\n", p) - p);
    EXPECT_TRUE(line_seen(fd, acc, "File@Access@Status#" + id + ",OK\r\n", 15000)) << acc << log();
    EXPECT_NE(acc.find("File@Access@Status#" + id + ",/mnt/data/dir/a.txt,"), std::string::npos) << acc;
    stop_varnix();
    EXPECT_LT(shmget(key, 0, 0), 0);
    EXPECT_LT(semget(ftok(root.path().c_str(), 2), 0, 0), 0);
}

TEST_F(UnitsWithSimulator, TimelineFramesBothWays)
{
    start("LogInitLevel=2\nInitialRead=0\n", false);
    int tl = connect(10000);
    ASSERT_GE(tl, 0);
    procsim::Bytes sub{7, 0, 1, 0xAA, 0, 7, 0, 0xFF, 0xFF};
    ASSERT_TRUE(testsupport::send_all(tl, sub.data(), sub.size()));
    procsim::Bytes put{9, 0, 0, 0xAA, 0, 7, 0, 0x11, 0x22, 0xFF, 0xFF};
    ASSERT_TRUE(testsupport::send_all(tl, put.data(), put.size()));
    procsim::Bytes want = procsim::panel_group_message(0x1000, {7, 0x11, 0x22});
    EXPECT_TRUE(sim->wait_received(
        [&](const std::vector<procsim::Frame> &fr) {
            for (const auto &f : fr)
                if (f.link == procsim::PANEL_LINK && f.payload == want)
                    return true;
            return false;
        },
        testsupport::kWaitMs));
    // The panel's key-frame data for item 7 comes back as command 0x84
    // without end mark.
    ASSERT_TRUE(sim->send_frame(procsim::PANEL_LINK, procsim::panel_group_message(0x1000, {7, 1, 2, 3})));
    std::string acc;
    std::string back{'\x08', '\x00', '\x84', '\xAA', '\x00', '\x07', '\x00', '\x01', '\x02', '\x03'};
    EXPECT_TRUE(line_seen(tl, acc, back, testsupport::kWaitMs));
}
