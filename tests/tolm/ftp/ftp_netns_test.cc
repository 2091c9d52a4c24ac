// FTP transfers against a stand-in processor FTP server at the processor's
// own 10.x address. Each test runs itself again inside a private network
// namespace (unshare -n) whose loopback interface carries that address, so
// no traffic leaves the machine.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/bytes.h"
#include "tests/tolm/support/tolm_kit.h"
#include "tolm/core/log.h"
#include "tolm/ftp/ftp_session.h"
#include "tolm/ftp/ftp_transfer.h"
#include "tolm/ftp/route.h"
#include "tolm/requests/queue.h"

namespace {

const char *const SWR1_ADDR = "10.129.2.1";

bool inside() { return getenv("FTP_NETNS_INSIDE") != nullptr; }

// Outer run: starts this test again under unshare -n. Returns false (and
// skips) when namespaces cannot be made here.
void run_inside(const char *test)
{
    if (system("unshare -n true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "unshare -n is not permitted here: the FTP tests need a private network namespace";
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    std::string filter = std::string("--gtest_filter=") + test;
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setenv("FTP_NETNS_INSIDE", "1", 1);
        execl("/usr/bin/unshare", "unshare", "-n", self, filter.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFEXITED(st)) << "inner run ended by a signal";
    EXPECT_EQ(WEXITSTATUS(st), 0) << "inner run of " << test << " failed (see its output above)";
}

struct Note {
    int state;
    int option;
    int status;
    uint32_t index;
    uint32_t uid;
    int route;
};

std::vector<Note> take_notes()
{
    std::vector<Note> out;
    for (TlmSendNode *n = tlmsendqueue[0]; n; n = n->next) {
        TlmQueueRecord r;
        memcpy(&r, n->data, sizeof r);
        out.push_back({r.status, r.reply_option, r.reply_status, rec_index(&r), rec_uid(&r), r.route});
    }
    tlmmain_remove_childsendqueue(0);
    return out;
}

std::string random_bytes(size_t n, unsigned seed)
{
    std::mt19937 g(seed);
    std::string s(n, '\0');
    for (auto &c : s)
        c = static_cast<char>(g() & 0xFF);
    return s;
}

// The namespace, the board root with its tools, and the stand-in server.
class NetnsRig {
public:
    tolm_kit::RootScope rs;
    testsupport::Child server;
    std::string proc;

    bool setup()
    {
        signal(SIGPIPE, SIG_IGN);
        setenv("PANEL_TIME_SCALE_PCT", "1", 1);
        unsetenv("PANEL_PORT_OFFSET");
        if (system("ip link set lo up") != 0)
            return false;
        if (system(testsupport::concat({"ip addr add ", SWR1_ADDR, "/32 dev lo"}).c_str()) != 0)
            return false;
        // The processor answers: the ping stand-in records its arguments
        // and succeeds (this machine has no ping of its own).
        rs.root.stand_in_tool("/bin/ping", 0);
        for (const char *tool : {"/bin/cp", "/bin/mkdir", "/bin/rm", "/bin/mv"}) {
            std::string real = access(tool, X_OK) == 0 ? tool : testsupport::concat({"/usr", tool});
            rs.root.mkdirs("/bin");
            symlink(real.c_str(), rs.root.at(tool).c_str());
        }
        proc = rs.root.at("/procsim");
        for (const char *d : {"/procsim/PROC/CTRL", "/procsim/PROC/PUT", "/procsim/PROC/GET", "/procsim/FILES",
                              "/mnt/data/back"})
            rs.root.mkdirs(d);
        rs.root.write("/procsim/PROC/FTP.CNF", "COMMAND:/PROC/CTRL/COMMAND\r\nRESULT:/PROC/CTRL/RESULT\r\n"
                                               "STATUS:/PROC/CTRL/STATUS\r\nPUT_DIR:/PROC/PUT\r\nGET_DIR:/PROC/GET\r\n");
        rs.root.write("/procsim/PROC/CTRL/STATUS", "FREE_SPACE:100000000\r\n");
        if (!start_server())
            return false;
        reset_engine();
        return true;
    }

    bool start_server()
    {
        std::string script = testsupport::concat({PANEL_SOURCE_DIR, "/tests/tolm/support/procftp.py"});
        if (!server.start({"/usr/bin/python3", script, SWR1_ADDR, "21", proc}, {}, rs.root.at("/var/log2/ftpd.out")))
            return false;
        return testsupport::wait_until(
            [] {
                int fd = socket(AF_INET, SOCK_STREAM, 0);
                sockaddr_in sa{};
                sa.sin_family = AF_INET;
                sa.sin_port = htons(21);
                inet_pton(AF_INET, SWR1_ADDR, &sa.sin_addr);
                bool ok = connect(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) == 0;
                close(fd);
                return ok;
            },
            testsupport::kWaitMs);
    }

    void reset_engine()
    {
        ftpinfo_initialize(&gp->child[CHILD_KTR1]);
        gp->child[CHILD_KTR1].procstatus = 1;
        continuous_xfer_num = 0;
        continuous_xfer_route = 0;
        memset(swr_functionlist, 0, sizeof swr_functionlist);
        memset(fmem_dataportdisable, 0, sizeof fmem_dataportdisable);
    }

    TlmQueueRecord *queue(uint32_t uid, const char *h1, const char *src, const char *h2, const char *dst)
    {
        TlmQueueRecord r = tolm_kit::make_record(INDX_FILE_TRANSFER, uid, src);
        snprintf(r.host1, sizeof r.host1, "%s", h1);
        snprintf(r.host2, sizeof r.host2, "%s", h2);
        snprintf(r.dstpath, sizeof r.dstpath, "%s", dst);
        r.target = CHILD_KTR1;
        return tlmqueue_insert_copy(TLMQ_KIND_NORMAL, &r);
    }
};

const Note *final_of(const std::vector<Note> &notes, uint32_t uid)
{
    for (const Note &n : notes)
        if (n.uid == uid && (n.state == FILEXFER_END || n.state == FILEXFER_ERROR))
            return &n;
    return nullptr;
}

std::vector<std::pair<int, int>> progress_of(const std::vector<Note> &notes, uint32_t uid)
{
    std::vector<std::pair<int, int>> out;
    for (const Note &n : notes)
        if (n.uid == uid && n.state == FILEXFER_PROGRESS && n.index == INDX_FILE_TRANSFERPROGRESS)
            out.push_back({n.option, n.status});
    return out;
}

} // namespace

TEST(FtpNetns, UploadThenDownloadComesBackByteForByte)
{
    if (!inside())
        return run_inside("FtpNetns.UploadThenDownloadComesBackByteForByte");
    NetnsRig rig;
    ASSERT_TRUE(rig.setup());
    std::string content = random_bytes(300000, 7);
    rig.rs.root.write("/mnt/data/up.dat", content);

    // Upload: one session, its result collected when the worker falls idle.
    TlmQueueRecord *up = rig.queue(0x101, "MYHOST", "/mnt/data/up.dat", "SWR001D001", "/PROC/PUT/UP.DAT");
    exec_ktrvqe_transfer(&gp->child[CHILD_KTR1], up, &ftpinfo);
    EXPECT_NE(ftpinfo.control, nullptr) << "an ordinary upload keeps its session open";
    ktrvqe_ftp_terminate(&ftpinfo);
    std::vector<Note> notes = take_notes();
    const Note *fin = final_of(notes, 0x101);
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(fin->state, FILEXFER_END);
    EXPECT_EQ(fin->status, TOLM_STAT_OK);
    EXPECT_EQ(progress_of(notes, 0x101), (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
    bool route_seen = false;
    for (const Note &n : notes)
        route_seen = route_seen || (n.uid == 0x101 && n.state == FILEXFER_ROUTE && n.route == 0);
    EXPECT_TRUE(route_seen);
    EXPECT_TRUE(testsupport::read_text(rig.proc + "/PROC/PUT/UP.DAT") == content) << "upload differs";
    EXPECT_EQ(tlmqueue, nullptr);
    EXPECT_NE(rig.rs.root.read("/var/tmp/ping.calls").find("-c 1 10.129.2.1"), std::string::npos);

    // The processor keeps the file; fetch it back.
    std::ofstream(rig.proc + "/FILES/UP.DAT", std::ios::binary) << content;
    TlmQueueRecord *down = rig.queue(0x102, "SWR001D001", "UP.DAT", "MYHOST", "/mnt/data/back/UP.DAT");
    exec_ktrvqe_transfer(&gp->child[CHILD_KTR1], down, &ftpinfo);
    notes = take_notes();
    fin = final_of(notes, 0x102);
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(fin->state, FILEXFER_END);
    EXPECT_EQ(fin->status, TOLM_STAT_OK);
    EXPECT_EQ(progress_of(notes, 0x102), (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    EXPECT_TRUE(rig.rs.root.read("/mnt/data/back/UP.DAT") == content) << "download differs";
    EXPECT_FALSE(rig.rs.root.exists("/procsim/PROC/CTRL/COMMAND")) << "the command file is taken away";
    EXPECT_FALSE(rig.rs.root.exists("/procsim/PROC/CTRL/RESULT")) << "the result file is taken away";
    ktrvqe_ftp_terminate(&ftpinfo);
    EXPECT_EQ(ftpinfo.control, nullptr);
}

TEST(FtpNetns, ServerStoppedMidDownloadLeavesTheOldDestination)
{
    if (!inside())
        return run_inside("FtpNetns.ServerStoppedMidDownloadLeavesTheOldDestination");
    NetnsRig rig;
    ASSERT_TRUE(rig.setup());
    std::ofstream(rig.proc + "/FILES/DROP.DAT", std::ios::binary) << random_bytes(1000000, 9);
    rig.rs.root.write("/mnt/data/back/DROP.DAT", "the good old file");
    TlmQueueRecord *down = rig.queue(0x201, "SWR001D001", "DROP.DAT", "MYHOST", "/mnt/data/back/DROP.DAT");
    exec_ktrvqe_transfer(&gp->child[CHILD_KTR1], down, &ftpinfo);
    ktrvqe_ftp_terminate(&ftpinfo);
    std::vector<Note> notes = take_notes();
    const Note *fin = final_of(notes, 0x201);
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(fin->state, FILEXFER_ERROR);
    EXPECT_EQ(fin->status, TOLM_STAT_ERROR_TRANSFERRESULT);
    EXPECT_TRUE(rig.rs.root.read("/mnt/data/back/DROP.DAT") == "the good old file") << "destination replaced";
    int st = 0;
    EXPECT_TRUE(rig.server.wait_exit(testsupport::kWaitMs, &st)) << "the stand-in stopped mid-transfer";
    // Nothing of the broken fetch is left in the work folder.
    EXPECT_EQ(system(("ls " + rig.rs.root.at("/var/tmp") + " | grep -q DROP").c_str()) == 0, false);
}

TEST(FtpNetns, ServerGoneGivesConnectError)
{
    if (!inside())
        return run_inside("FtpNetns.ServerGoneGivesConnectError");
    NetnsRig rig;
    ASSERT_TRUE(rig.setup());
    rig.server.stop();
    rig.rs.root.write("/mnt/data/x.dat", std::string(500, 'x'));
    TlmQueueRecord *up = rig.queue(0x301, "MYHOST", "/mnt/data/x.dat", "SWR001D001", "/PROC/PUT/X.DAT");
    exec_ktrvqe_transfer(&gp->child[CHILD_KTR1], up, &ftpinfo);
    std::vector<Note> notes = take_notes();
    const Note *fin = final_of(notes, 0x301);
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(fin->state, FILEXFER_ERROR);
    EXPECT_EQ(fin->status, TOLM_STAT_ERROR_FTPCONNECT);
}

TEST(FtpNetns, ResultVerdictsOfUploads)
{
    if (!inside())
        return run_inside("FtpNetns.ResultVerdictsOfUploads");
    NetnsRig rig;
    ASSERT_TRUE(rig.setup());
    // Two ordinary uploads share a session; the close collects both results.
    struct Row {
        uint32_t uid;
        const char *name;
        const char *ng; // detail the processor reports, nullptr for OK
        int state, status;
    } rows[] = {
        {0x401, "A.DAT", nullptr, FILEXFER_END, 0},
        {0x402, "B.DAT", "Busy, try later!", FILEXFER_ERROR, TOLM_STAT_ERROR_VQEBUSY},
    };
    for (const Row &r : rows) {
        rig.rs.root.write(std::string("/mnt/data/") + r.name, std::string(100, 'a'));
        if (r.ng)
            rig.rs.root.write(std::string("/procsim/FILES/NG.") + r.name, r.ng);
        std::string src = std::string("/mnt/data/") + r.name, dst = std::string("/PROC/PUT/") + r.name;
        TlmQueueRecord *e = rig.queue(r.uid, "MYHOST", src.c_str(), "SWR001D001", dst.c_str());
        exec_ktrvqe_transfer(&gp->child[CHILD_KTR1], e, &ftpinfo);
    }
    EXPECT_EQ(ftpinfo.numfiles, 2);
    ktrvqe_ftp_terminate(&ftpinfo);
    std::vector<Note> notes = take_notes();
    for (const Row &r : rows) {
        const Note *fin = final_of(notes, r.uid);
        ASSERT_NE(fin, nullptr) << r.name;
        EXPECT_EQ(fin->state, r.state) << r.name;
        EXPECT_EQ(fin->status, r.status) << r.name;
    }
}
