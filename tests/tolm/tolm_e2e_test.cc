// The daemon run alone in a temporary board root: workers, the request
// port, FIFO clients, file requests with status packets and files, and
// re-forked workers.
#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "tests/support/support.h"
#include "tests/tolm/support/daemon_kit.h"
#include "tests/tolm/support/tolm_kit.h"

namespace {

using namespace testsupport;
using tolm_kit::index_command;
using tolm_kit::parse_replies;
using tolm_kit::Reply;

using daemon_kit::children_of;
using daemon_kit::process_alive;

// Each test gets its own daemon in its own temporary root. The exec in the tar script keeps the
// shell's process id, so the number in tar.pid is that of the sleeping process. root is declared
// before daemon and so outlives it, since members are destroyed in reverse order.
class Daemon : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A tar that never ends, for the worker-kill test.
        root.write("/bin/tar", "#!/bin/sh\necho \"$$\" > '" + root.path() + "/var/tmp/tar.pid'\nexec sleep 60\n");
        chmod(root.at("/bin/tar").c_str(), 0755);
        ASSERT_TRUE(daemon.start(root));
        port = daemon.port();
    }
    void TearDown() override { EXPECT_TRUE(daemon.stop()); }
    int client()
    {
        int fd = daemon.client();
        EXPECT_GE(fd, 0);
        return fd;
    }
    // The tests rely on the result holding the earlier replies as well: BadRequestsGetTheirStatus
    // gets 6 and then 7 replies from it on one connection.
    std::vector<Reply> await(int fd, const std::vector<Reply> &want) { return daemon.await(fd, want); }
    TempRoot root;
    daemon_kit::TolmDaemon daemon;
    int port = 0;
};

TEST_F(Daemon, StartsAloneWithItsWorkersPortAndFifos)
{
    EXPECT_EQ(children_of(daemon.pid()).size(), 10u);
    struct stat st;
    ASSERT_EQ(stat(root.at("/tmp/lqpmain.2").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // Stand-alone: no getproc FIFO of the main process.
    EXPECT_FALSE(root.exists("/tmp/lqpmain.1.1." + std::to_string(daemon.pid()) + ".0"));
    std::string out = root.read("/var/tmp/tolm.out");
    EXPECT_NE(out.find("hostname[PNL001D001]"), std::string::npos);
    EXPECT_NE(out.find("ipstr[10.129.1.1]"), std::string::npos);
    EXPECT_NE(out.find("get_send_tlmmainready: send tlm_main ready notify."), std::string::npos);
    EXPECT_TRUE(root.exists("/var/log2/lqpmain.log.tolm"));
    EXPECT_TRUE(wait_until([&] { return root.exists("/var/log2/lqpmain.log.tolm_9"); }, kWaitMs));
}

TEST_F(Daemon, ListAndCopyAnswerWithStatusPacketsAndFiles)
{
    root.write("/mnt/data/dir/a.txt", "hello");
    root.mkdirs("/mnt/data/dir/sub");
    root.write("/mnt/data/dir/with,comma.txt", "x");
    root.write("/var/tmp/00000010.req", "1,MYHOST:/mnt/data/dir\n");
    root.write("/var/tmp/00000020.req",
               "2,MYHOST:/mnt/data/dir/a.txt,MYHOST:/mnt/data/out/LOGO.txt\n3,NOHOST:/a,NOHOST2:/b\n");
    int fd = client();
    ASSERT_TRUE(send_all(fd, index_command(INDX_FILE_LIST, 0x10, 1)));
    ASSERT_TRUE(send_all(fd, index_command(INDX_FILE_COPY2, 0x20, 1)));
    // Acceptances (one per request), the unknown host at once, and the
    // workers' answers per line; nothing else.
    std::vector<Reply> want = {
        {INDX_FILE_LIST, 0x10, 0, 0},
        {INDX_FILE_COPY2, 3, 0, TOLM_STAT_ERROR_ILLEGALHOST},
        {INDX_FILE_COPY2, 0x20, 0, 0},
        {INDX_FILE_LIST, 1, 1, 0},
        {INDX_FILE_COPY2, 2, 0, 0},
    };
    // The order of the answers is left open here, so each is looked for on its own; the size then
    // rules out extra packets.
    auto r = await(fd, want);
    for (const Reply &w : want)
        EXPECT_NE(std::find(r.begin(), r.end(), w), r.end());
    EXPECT_EQ(r.size(), 5u) << root.read("/var/tmp/tolm.out");
    // The raw bytes of one packet.
    const auto *b = reinterpret_cast<const uint8_t *>(daemon.received().data());
    // The count 0x000D is 13, the bytes behind the two count bytes of a 15-byte packet. The next
    // two are the 0x80 0x40 of the command in reverse order; FifoClientThroughTheRendezvous and
    // ThirtySecondClientIsRefused show that the second one is 0x80 plus the client's id, here 0.
    EXPECT_EQ(b[0], 0x00);
    EXPECT_EQ(b[1], 0x0D);
    EXPECT_EQ(b[2], 0x40);
    EXPECT_EQ(b[3], 0x80);
    EXPECT_EQ(b[4], 0x05);
    std::string status = root.read("/var/tmp/00000001.status");
    EXPECT_EQ(status.find("/mnt/data/dir/sub/,"), 0u) << status;
    EXPECT_NE(status.find("\n/mnt/data/dir/a.txt,"), std::string::npos);
    EXPECT_EQ(status.find("comma"), std::string::npos);
    EXPECT_EQ(root.read("/mnt/data/out/LOGO.txt"), "hello");
    // A request file is used up by its command: both have to be gone once the answers are in.
    EXPECT_FALSE(root.exists("/var/tmp/00000010.req"));
    EXPECT_FALSE(root.exists("/var/tmp/00000020.req"));
    close(fd);
}

TEST_F(Daemon, BadRequestsGetTheirStatus)
{
    root.write("/var/tmp/00000031.req", "1,MYHOST:/mnt/data/../../etc\n2,MYHOST:/etc\n");
    int fd = client();
    // Six frames, five of 14 bytes and one of 13 whose count of 11 agrees with its shortened
    // length, so the frame behind it can still be found. The first piece of 20 bytes is frame one
    // and 6 bytes of frame two. Ids 0x34 and 0x35 have no entry in want: those two frames must go
    // without an answer, and comparing the whole of r with want checks that as well as the order.
    std::string bytes = index_command(INDX_FILE_LIST, 0x30, 0) +          // no request file named
                        index_command(INDX_FILE_LIST, 0x32, 1) +          // file missing
                        index_command(0xF0000011u, 0x33, 0) +             // internal index
                        index_command(INDX_FILE_LIST, 0x34, 1, 7) +       // not an index command
                        index_command(INDX_FILE_LIST, 0x35, 1, 2, 11).substr(0, 13) + // too short
                        index_command(INDX_FILE_LIST, 0x31, 1);
    // Sent in pieces, the second one starting inside a frame: the answer
    // to the first frame shows the daemon has read the first piece.
    ASSERT_TRUE(send_all(fd, bytes.substr(0, 20)));
    await(fd, {{INDX_FILE_LIST, 0x30, 0, TOLM_STAT_ERROR_NOREQUEST}});
    ASSERT_TRUE(send_all(fd, bytes.substr(20)));
    std::vector<Reply> want = {
        {INDX_FILE_LIST, 0x30, 0, TOLM_STAT_ERROR_NOREQUEST},
        {INDX_FILE_LIST, 0x32, 0, TOLM_STAT_ERROR_NOREQUESTFILE},
        {0xF0000011u, 0x33, 0, TOLM_STAT_ERROR_NOTSUPPORT},
        {INDX_FILE_LIST, 1, 0, TOLM_STAT_ERROR_SRCFILENAME},
        {INDX_FILE_LIST, 2, 0, TOLM_STAT_ERROR_SRCFILENAME},
        {INDX_FILE_LIST, 0x31, 0, 0},
    };
    auto r = await(fd, want);
    EXPECT_EQ(r, want);
    // The connection stays usable, and a vanishing client harms nobody.
    int fd2 = client();
    // Only 9 of the 14 bytes are sent, so the client goes away in the middle of a frame; the next
    // command on fd must still be read from its own start.
    ASSERT_TRUE(send_all(fd2, index_command(INDX_FILE_LIST, 0x40, 0).substr(0, 9)));
    close(fd2);
    ASSERT_TRUE(send_all(fd, index_command(INDX_FILE_LIST, 0x41, 0)));
    r = await(fd, {{INDX_FILE_LIST, 0x41, 0, TOLM_STAT_ERROR_NOREQUEST}});
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r.back(), (Reply{INDX_FILE_LIST, 0x41, 0, TOLM_STAT_ERROR_NOREQUEST}));
    close(fd);
}

TEST_F(Daemon, KilledWorkerIsReforkedAndItsJobAnswered)
{
    root.write("/var/tmp/00000050.req", "5,MYHOST:/bin/tar zcf /var/tmp/x.tgz -C /var/tmp x\n");
    int fd = client();
    ASSERT_TRUE(send_all(fd, index_command(INDX_FILE_RAW, 0x50, 1)));
    auto r = await(fd, {{INDX_FILE_RAW, 0x50, 0, 0}});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (Reply{INDX_FILE_RAW, 0x50, 0, 0}));
    // The shell creates tar.pid before echo fills it, so the wait is for content and not for the
    // file to exist; from an empty file atoi would return 0.
    ASSERT_TRUE(wait_until([&] { return !root.read("/var/tmp/tar.pid").empty(); }, kWaitMs));
    pid_t tar = atoi(root.read("/var/tmp/tar.pid").c_str());
    // The file worker is the parent of the hanging command.
    pid_t worker = 0;
    std::string st = read_text("/proc/" + std::to_string(tar) + "/stat");
    // The name field of the stat line stands in parentheses and may itself hold spaces or
    // parentheses, so the scan starts behind the last one. There it skips the state letter and
    // reads the parent's process id.
    sscanf(st.c_str() + st.rfind(')') + 1, " %*c %d", &worker);
    ASSERT_GT(worker, 0);
    std::vector<pid_t> before = children_of(daemon.pid());
    ASSERT_NE(std::find(before.begin(), before.end(), worker), before.end());
    kill(worker, SIGKILL);
    r = await(fd, {{INDX_FILE_RAW, 5, 0, TOLM_STAT_ERROR_FTPKILLED}});
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1], (Reply{INDX_FILE_RAW, 5, 0, TOLM_STAT_ERROR_FTPKILLED}));
    EXPECT_TRUE(wait_until([&] { return children_of(daemon.pid()).size() == 10; }, kWaitMs));
    std::vector<pid_t> after = children_of(daemon.pid());
    EXPECT_EQ(std::find(after.begin(), after.end(), worker), after.end());
    // The command the dead worker ran does not linger.
    EXPECT_TRUE(wait_until([&] { return !process_alive(tar); }, kWaitMs));
    // The new worker serves requests.
    root.mkdirs("/mnt/data/d2");
    root.write("/var/tmp/00000060.req", "6,MYHOST:/mnt/data/d2\n");
    ASSERT_TRUE(send_all(fd, index_command(INDX_FILE_LISTDIR, 0x60, 1)));
    r = await(fd, {{INDX_FILE_LISTDIR, 6, 1, 0}});
    // Four in all: acceptance and kill status for the first request, acceptance and answer for the
    // second.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[3], (Reply{INDX_FILE_LISTDIR, 6, 1, 0}));
    close(fd);
}

TEST_F(Daemon, FifoClientThroughTheRendezvous)
{
    pid_t me = 123;
    std::string base = root.at("/tmp/lqpmain.2");
    std::string to_tolm = base + "." + std::to_string(me) + ".1", from_tolm = base + "." + std::to_string(me) + ".0";
    ASSERT_EQ(mkfifo(to_tolm.c_str(), 0666), 0);
    ASSERT_EQ(mkfifo(from_tolm.c_str(), 0666), 0);
    // The read end is opened before the client announces itself, and without blocking, as a
    // blocking open would wait for a writer. With a reader in place, the daemon can open the FIFO
    // for writing without waiting.
    int rd = open(from_tolm.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(rd, 0);
    int rv = open(base.c_str(), O_WRONLY);
    ASSERT_GE(rv, 0);
    ASSERT_EQ(write(rv, "123\n", 4), 4);
    close(rv);
    // The FIFO takes a writer once the daemon has opened it for reading.
    int wr = -1;
    ASSERT_TRUE(wait_until(
        [&] {
            wr = open(to_tolm.c_str(), O_WRONLY | O_NONBLOCK);
            return wr >= 0;
        },
        kWaitMs));
    std::string cmd = index_command(INDX_FILE_LIST, 0x70, 0);
    ASSERT_EQ(write(wr, cmd.data(), cmd.size()), static_cast<ssize_t>(cmd.size()));
    std::string got;
    ASSERT_TRUE(wait_until(
        [&] {
            char buf[64];
            ssize_t n = read(rd, buf, sizeof buf);
            if (n > 0)
                got.append(buf, static_cast<size_t>(n));
            return got.size() >= 15;
        },
        kWaitMs));
    auto r = parse_replies(got);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (Reply{INDX_FILE_LIST, 0x70, 0, TOLM_STAT_ERROR_NOREQUEST}));
    EXPECT_EQ(static_cast<uint8_t>(got[3]), 0x80);
    // A TCP client after it gets the next id.
    int fd = client();
    ASSERT_TRUE(send_all(fd, index_command(INDX_FILE_LIST, 0x71, 0)));
    auto r2 = await(fd, {{INDX_FILE_LIST, 0x71, 0, TOLM_STAT_ERROR_NOREQUEST}});
    ASSERT_EQ(r2.size(), 1u);
    EXPECT_EQ(static_cast<uint8_t>(daemon.received()[3]), 0x81);
    close(fd);
    close(wr);
    close(rd);
}

TEST_F(Daemon, ThirtySecondClientIsRefused)
{
    std::vector<int> fds;
    for (int i = 0; i < 31; i++)
        fds.push_back(client());
    // Each of the 31 is served.
    for (int i = 0; i < 31; i++)
        ASSERT_TRUE(send_all(fds[i], index_command(INDX_FILE_LIST, 0x100 + i, 0)));
    for (int i = 0; i < 31; i++) {
        std::string a;
        ASSERT_TRUE(recv_until(fds[i], a, [](const std::string &s) { return s.size() >= 15; }, kWaitMs));
        // Ids are given in the order of connecting, so client i sees 0x80 + i, from 0x80 to 0x9E
        // for the 31 clients.
        EXPECT_EQ(static_cast<uint8_t>(a[3]), 0x80 + i);
    }
    int extra = client();
    EXPECT_TRUE(wait_closed(extra, kWaitMs));
    close(extra);
    close(fds[4]);
    // A round trip on another client: the daemon reads the end of client 4
    // in that pass at the latest, so its id is free when the next comes.
    std::string r0;
    ASSERT_TRUE(send_all(fds[0], index_command(INDX_FILE_LIST, 0x300, 0)));
    ASSERT_TRUE(recv_until(fds[0], r0, [](const std::string &s) { return s.size() >= 15; }, kWaitMs));
    int again = client();
    ASSERT_TRUE(send_all(again, index_command(INDX_FILE_LIST, 0x200, 0)));
    std::string a;
    ASSERT_TRUE(recv_until(again, a, [](const std::string &s) { return s.size() >= 15; }, kWaitMs));
    // Id 4 is the only free one, so the new client has to get 0x80 + 4.
    EXPECT_EQ(static_cast<uint8_t>(a[3]), 0x84);
    // fds[4] is closed already and its number may since have been given to another descriptor, so
    // it must not be closed a second time.
    for (int i = 0; i < 31; i++)
        if (i != 4)
            close(fds[i]);
    close(again);
}

} // namespace
