// FTP transfers against a stand-in processor FTP server at the processor's
// own 10.x address. Each test runs itself again inside a private network
// namespace (unshare -n) whose loopback interface carries that address, so
// no traffic leaves the machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/support/bytes.h"
#include "tests/support/proc_ftp.h"
#include "tests/tolm/support/tolm_kit.h"
#include "tolm/core/log.h"
#include "tolm/ftp/ftp_session.h"
#include "tolm/ftp/ftp_transfer.h"
#include "tolm/ftp/route.h"
#include "tolm/requests/queue.h"

namespace {

const char *const SWR1_ADDR = "10.129.2.1";

using proc_ftp::inside;
using proc_ftp::run_inside;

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
        for (const char *tool : {"/bin/cp", "/bin/mkdir", "/bin/rm", "/bin/mv"})
            rs.root.wrap_tool(tool);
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

// A frame-memory image or a program file closes its upload session right
// after the upload, so its result arrives before the next transfer; an
// ordinary file leaves the session open for the next upload.
TEST(FtpNetns, StillsAndProgramFilesCloseTheirUploadSession)
{
    if (!inside())
        return run_inside("FtpNetns.StillsAndProgramFilesCloseTheirUploadSession");
    NetnsRig rig;
    ASSERT_TRUE(rig.setup());
    struct Row {
        uint32_t uid;
        const char *name;
        bool closes;
    } rows[] = {
        {0x451, "ORD.DAT", false},
        {0x452, "LOGO.SFM", true},
        {0x453, "prog.clf", true},
        {0x454, "lower.sfm", false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        std::string src = std::string("/mnt/data/") + r.name, dst = std::string("/PROC/PUT/") + r.name;
        rig.rs.root.write(src, std::string(100, 'a'));
        TlmQueueRecord *e = rig.queue(r.uid, "MYHOST", src.c_str(), "SWR001D001", dst.c_str());
        exec_ktrvqe_transfer(&gp->child[CHILD_KTR1], e, &ftpinfo);
        std::vector<Note> notes = take_notes();
        const Note *fin = final_of(notes, r.uid);
        if (r.closes) {
            EXPECT_EQ(ftpinfo.control, nullptr);
            ASSERT_NE(fin, nullptr);
            EXPECT_EQ(fin->state, FILEXFER_END);
            EXPECT_EQ(fin->status, 0);
        } else {
            EXPECT_NE(ftpinfo.control, nullptr);
            EXPECT_EQ(fin, nullptr);
            ktrvqe_ftp_terminate(&ftpinfo);
            notes = take_notes();
            fin = final_of(notes, r.uid);
            ASSERT_NE(fin, nullptr);
            EXPECT_EQ(fin->state, FILEXFER_END);
        }
    }
}

namespace {

// The requests the stand-in logged since `from` (a length of its log): one
// entry per login, finished download ("RETR <path>"), upload ("STOR <path>
// <bytes>") and deletion ("DELE <path>"), paths from the processor's root.
std::vector<std::string> server_requests(const NetnsRig &rig, size_t from)
{
    std::string log = testsupport::read_text(rig.rs.root.at("/var/log2/ftpd.out"));
    std::vector<std::string> out;
    size_t pos = from < log.size() ? from : log.size();
    while (pos < log.size()) {
        size_t end = log.find('\n', pos);
        if (end == std::string::npos)
            break;
        std::string line = log.substr(pos, end - pos);
        pos = end + 1;
        if (line.find("logged in.") != std::string::npos) {
            out.push_back("LOGIN");
            continue;
        }
        for (const char *cmd : {"RETR ", "STOR ", "DELE "}) {
            size_t at = line.find(std::string("] ") + cmd);
            if (at == std::string::npos)
                continue;
            std::string rest = line.substr(at + 2 + strlen(cmd));
            std::string path = rest.substr(0, rest.find(' '));
            if (path.compare(0, rig.proc.size(), rig.proc) == 0)
                path = path.substr(rig.proc.size());
            std::string entry = std::string(cmd) + path;
            if (!strcmp(cmd, "STOR ")) {
                size_t b = rest.find("bytes=");
                entry += " " + rest.substr(b + 6, rest.find(' ', b) - b - 6);
            }
            out.push_back(entry);
        }
    }
    return out;
}

// Waits until the stand-in has logged `what` `times` times since `from`.
void wait_until_requests(const NetnsRig &rig, size_t from, const std::string &what, size_t times)
{
    testsupport::wait_until(
        [&] {
            std::vector<std::string> got = server_requests(rig, from);
            return static_cast<size_t>(std::count(got.begin(), got.end(), what)) >= times;
        },
        testsupport::kWaitMs);
}

size_t server_log_size(const NetnsRig &rig)
{
    return testsupport::read_text(rig.rs.root.at("/var/log2/ftpd.out")).size();
}

// Waits until the stand-in has logged `want` requests since `from`.
std::vector<std::string> wait_requests(const NetnsRig &rig, size_t from, size_t want)
{
    std::vector<std::string> got;
    testsupport::wait_until(
        [&] {
            got = server_requests(rig, from);
            return got.size() >= want;
        },
        testsupport::kWaitMs);
    return got;
}

struct NoteRow {
    int state, option, status;
    bool operator==(const NoteRow &o) const { return state == o.state && option == o.option && status == o.status; }
};

std::vector<NoteRow> notes_of(const std::vector<Note> &notes, uint32_t uid)
{
    std::vector<NoteRow> out;
    for (const Note &n : notes)
        if (n.uid == uid)
            out.push_back({n.state, n.option, n.status});
    return out;
}

} // namespace

// Files of sizes around the transfer chunk and of several chunks go up and
// come back byte for byte.
TEST(FtpNetns, FilesOfEverySizeArriveWhole)
{
    if (!inside())
        return run_inside("FtpNetns.FilesOfEverySizeArriveWhole");
    NetnsRig rig;
    ASSERT_TRUE(rig.setup());
    const size_t sizes[] = {1, FTP_XFER_CHUNK - 1, FTP_XFER_CHUNK, FTP_XFER_CHUNK + 1, 3 * 1024 * 1024 + 17};
    uint32_t uid = 0x501;
    for (size_t size : sizes) {
        SCOPED_TRACE(size);
        std::string content = random_bytes(size, static_cast<unsigned>(size));
        rig.rs.root.write("/mnt/data/whole.dat", content);
        TlmQueueRecord *up = rig.queue(uid, "MYHOST", "/mnt/data/whole.dat", "SWR001D001", "/PROC/PUT/WHOLE.DAT");
        exec_ktrvqe_transfer(&gp->child[CHILD_KTR1], up, &ftpinfo);
        ktrvqe_ftp_terminate(&ftpinfo);
        std::vector<Note> notes = take_notes();
        const Note *fin = final_of(notes, uid);
        ASSERT_NE(fin, nullptr);
        EXPECT_EQ(fin->status, TOLM_STAT_OK);
        EXPECT_TRUE(testsupport::read_text(rig.proc + "/PROC/PUT/WHOLE.DAT") == content) << "upload differs";
        uid++;

        std::ofstream(rig.proc + "/FILES/WHOLE.DAT", std::ios::binary | std::ios::trunc) << content;
        TlmQueueRecord *down = rig.queue(uid, "SWR001D001", "WHOLE.DAT", "MYHOST", "/mnt/data/back/WHOLE.DAT");
        exec_ktrvqe_transfer(&gp->child[CHILD_KTR1], down, &ftpinfo);
        ktrvqe_ftp_terminate(&ftpinfo);
        notes = take_notes();
        fin = final_of(notes, uid);
        ASSERT_NE(fin, nullptr);
        EXPECT_EQ(fin->status, TOLM_STAT_OK);
        EXPECT_TRUE(rig.rs.root.read("/mnt/data/back/WHOLE.DAT") == content) << "download differs";
        uid++;
    }
    // Nothing of the transfers and of the control files is left in the work
    // folders.
    EXPECT_NE(system(("ls " + rig.rs.root.at("/var/tmp") + " " + rig.rs.root.at("/tmp") + " | grep -q WHOLE").c_str()),
              0);
    EXPECT_NE(system(("ls " + rig.rs.root.at("/tmp") + " | grep -q ftp").c_str()), 0);
}

// What the processor is asked for, in order, and what the main process is
// told, for an upload session closed when the worker falls idle and for a
// download exchange of two files.
TEST(FtpNetns, ProcessorAndMainProcessSeeTheSameExchange)
{
    if (!inside())
        return run_inside("FtpNetns.ProcessorAndMainProcessSeeTheSameExchange");
    NetnsRig rig;
    ASSERT_TRUE(rig.setup());
    rig.rs.root.write("/mnt/data/a.dat", random_bytes(5000, 1));
    rig.rs.root.write("/mnt/data/b.dat", random_bytes(7000, 2));

    size_t from = server_log_size(rig);
    TlmQueueRecord *a = rig.queue(0x601, "MYHOST", "/mnt/data/a.dat", "SWR001D001", "/PROC/PUT/A.DAT");
    rig.queue(0x602, "MYHOST", "/mnt/data/b.dat", "SWR001D001", "B.DAT");
    exec_ktrvqe_transfer(&gp->child[CHILD_KTR1], a, &ftpinfo);
    TlmQueueRecord *b = read_tlmqueue_bystatus(tlmqueue, FILEXFER_WAIT_START);
    ASSERT_NE(b, nullptr);
    exec_ktrvqe_transfer(&gp->child[CHILD_KTR1], b, &ftpinfo);
    ktrvqe_ftp_terminate(&ftpinfo);
    std::vector<std::string> want_put = {
        "LOGIN", "RETR /PROC/FTP.CNF", "RETR /PROC/CTRL/STATUS", "STOR /PROC/PUT/A.DAT 5000",
        "STOR /PROC/PUT/B.DAT 7000", "LOGIN", "RETR /PROC/CTRL/RESULT", "DELE /PROC/CTRL/RESULT",
    };
    EXPECT_EQ(wait_requests(rig, from, want_put.size()), want_put);
    std::vector<Note> notes = take_notes();
    const std::vector<NoteRow> put_notes = {
        {FILEXFER_ROUTE, 0, 0}, {FILEXFER_PROGRESS, 1, 2}, {FILEXFER_PROGRESS, 2, 2}, {FILEXFER_END, 0, 0}};
    EXPECT_EQ(notes_of(notes, 0x601), put_notes);
    EXPECT_EQ(notes_of(notes, 0x602), put_notes);
    EXPECT_EQ(continuous_xfer_num, 1) << "one session closed";

    for (const char *name : {"C.DAT", "D.DAT"})
        std::ofstream(rig.proc + "/FILES/" + name, std::ios::binary) << random_bytes(3000, 3);
    from = server_log_size(rig);
    TlmQueueRecord *c = rig.queue(0x603, "SWR001D001", "C.DAT", "MYHOST", "/mnt/data/back/C.DAT");
    rig.queue(0x604, "SWR001D001", "D.DAT", "MYHOST", "/mnt/data/back/D.DAT");
    exec_ktrvqe_transfer(&gp->child[CHILD_KTR1], c, &ftpinfo);
    EXPECT_NE(ftpinfo.control, nullptr) << "a download exchange leaves its session open";
    ktrvqe_ftp_terminate(&ftpinfo);
    std::vector<std::string> want_get = {
        "LOGIN",
        "RETR /PROC/FTP.CNF",
        "RETR /PROC/CTRL/STATUS",
        "STOR /PROC/CTRL/COMMAND " + std::to_string(strlen("GET C.DAT\r\nGET D.DAT\r\n")),
        "LOGIN",
        "DELE /PROC/CTRL/COMMAND",
        "RETR /PROC/CTRL/RESULT",
        "DELE /PROC/CTRL/RESULT",
        "RETR /PROC/GET/C.DAT",
        "RETR /PROC/GET/D.DAT",
    };
    EXPECT_EQ(wait_requests(rig, from, want_get.size()), want_get);
    notes = take_notes();
    EXPECT_EQ(notes_of(notes, 0x603), (std::vector<NoteRow>{{FILEXFER_ROUTE, 0, 0},
                                                            {FILEXFER_PROGRESS, 1, 4},
                                                            {FILEXFER_PROGRESS, 2, 4},
                                                            {FILEXFER_PROGRESS, 3, 4},
                                                            {FILEXFER_PROGRESS, 4, 4},
                                                            {FILEXFER_END, 0, 0}}));
    EXPECT_EQ(notes_of(notes, 0x604), (std::vector<NoteRow>{{FILEXFER_ROUTE, 0, 0},
                                                            {FILEXFER_PROGRESS, 3, 4},
                                                            {FILEXFER_PROGRESS, 4, 4},
                                                            {FILEXFER_END, 0, 0}}));
    EXPECT_EQ(continuous_xfer_num, 2) << "two sessions closed";
}

// Sessions closed one after the other, with transfers still waiting, poll
// and wait at 100 ms for the first three and at the full unit from the
// fourth on.
TEST(FtpNetns, ConsecutiveSessionsSlowToTheFullWait)
{
    if (!inside())
        return run_inside("FtpNetns.ConsecutiveSessionsSlowToTheFullWait");
    NetnsRig rig;
    ASSERT_TRUE(rig.setup());
    const int want_wait[] = {100, 100, 100, 1000, 1000};
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(continuous_xfer_num, i);
        EXPECT_EQ(ftp_speedup_wait_time(1000), want_wait[i]);
        rig.rs.root.write("/mnt/data/s.dat", std::string(100, 's'));
        // A frame-memory image closes its session right after its upload.
        TlmQueueRecord *e = rig.queue(0x701 + i, "MYHOST", "/mnt/data/s.dat", "SWR001D001", "/PROC/PUT/S.SFM");
        exec_ktrvqe_transfer(&gp->child[CHILD_KTR1], e, &ftpinfo);
        EXPECT_EQ(ftpinfo.control, nullptr);
        std::vector<Note> notes = take_notes();
        const Note *fin = final_of(notes, 0x701 + i);
        ASSERT_NE(fin, nullptr);
        EXPECT_EQ(fin->status, TOLM_STAT_OK);
    }
    EXPECT_EQ(continuous_xfer_num, 5);
}

namespace {

// Entries still in the worker's queue in the given state, by unique id.
std::vector<uint32_t> queued_in(int state)
{
    std::vector<uint32_t> out;
    for (TlmQueueNode *p = tlmqueue; p; p = p->next)
        if (p->rec.status == state)
            out.push_back(rec_uid(&p->rec));
    return out;
}

// Finishes whatever a case left waiting and forgets every notice, so that
// the next case starts on an empty queue.
void clear_queue()
{
    remove_tlmqueue_all_filetype(-1, FILEXFER_WAIT_START, TOLM_STAT_OK_CANCELED);
    take_notes();
}

size_t count_of(const std::vector<std::string> &requests, const std::string &what)
{
    return static_cast<size_t>(std::count(requests.begin(), requests.end(), what));
}

} // namespace

// One upload session carries at most 30 files: the 30th closes it right
// after its upload and its close collects 30 results; the 31st opens a new
// session. Fewer stay in the open session until the worker falls idle.
TEST(FtpNetns, UploadSessionCarriesAtMostThirtyFiles)
{
    if (!inside())
        return run_inside("FtpNetns.UploadSessionCarriesAtMostThirtyFiles");
    NetnsRig rig;
    ASSERT_TRUE(rig.setup());
    const struct Row {
        int uploads;
        bool open_after;      // a session is open after the last upload
        int numfiles_after;   // files the open session has carried
        int finished_before;  // entries finished before the worker falls idle
        size_t logins;        // sessions opened by uploads and by closes, in all
    } rows[] = {
        {29, true, 29, 0, 2},
        {30, false, 0, 30, 2},
        {31, true, 1, 30, 4},
    };
    rig.rs.root.write("/mnt/data/f.dat", std::string(64, 'f'));
    for (const Row &r : rows) {
        SCOPED_TRACE(r.uploads);
        rig.reset_engine();
        size_t from = server_log_size(rig);
        for (int i = 0; i < r.uploads; i++) {
            std::string dst = "/PROC/PUT/F" + std::to_string(i) + ".DAT";
            TlmQueueRecord *e = rig.queue(0x800 + i, "MYHOST", "/mnt/data/f.dat", "SWR001D001", dst.c_str());
            exec_ktrvqe_transfer(&gp->child[CHILD_KTR1], e, &ftpinfo);
        }
        EXPECT_EQ(ftpinfo.control != nullptr, r.open_after);
        if (r.open_after) {
            EXPECT_EQ(ftpinfo.numfiles, r.numfiles_after);
        }
        std::vector<Note> notes = take_notes();
        for (int i = 0; i < r.uploads; i++) {
            const Note *fin = final_of(notes, 0x800 + i);
            EXPECT_EQ(fin != nullptr, i < r.finished_before) << "upload " << i;
            if (fin) {
                EXPECT_EQ(fin->state, FILEXFER_END) << "upload " << i;
            }
        }
        // The worker falls idle: the open session is closed and its results
        // collected.
        ktrvqe_ftp_terminate(&ftpinfo);
        notes = take_notes();
        for (int i = r.finished_before; i < r.uploads; i++) {
            const Note *fin = final_of(notes, 0x800 + i);
            ASSERT_NE(fin, nullptr) << "upload " << i;
            EXPECT_EQ(fin->state, FILEXFER_END) << "upload " << i;
            EXPECT_EQ(fin->status, TOLM_STAT_OK) << "upload " << i;
        }
        EXPECT_EQ(tlmqueue, nullptr);
        const size_t want = static_cast<size_t>(r.uploads) + r.logins;
        std::vector<std::string> seen = wait_requests(rig, from, want);
        EXPECT_EQ(count_of(seen, "LOGIN"), r.logins);
        EXPECT_EQ(count_of(seen, "RETR /PROC/CTRL/RESULT"), r.logins / 2) << "one result file per session";
    }
}

// The download requests waiting in the queue go into one command file,
// walked from the first: at most max_ftp_transnum lines, ending after the
// first frame-memory image (extension exactly SFM, SF2, SFA or SF4) or
// before the first upload. The entries named get the result lines; the
// others wait for the next exchange.
TEST(FtpNetns, DownloadCommandFileEndsAfterAFrameMemoryImage)
{
    if (!inside())
        return run_inside("FtpNetns.DownloadCommandFileEndsAfterAFrameMemoryImage");
    NetnsRig rig;
    ASSERT_TRUE(rig.setup());
    const struct Row {
        const char *what;
        std::vector<std::string> queue;  // sources; "PUT" stands for an upload
        int max_lines;
        size_t lines;                    // lines of the command file
        std::vector<std::string> missing; // files the processor has not got
    } rows[] = {
        {"five ordinary files", {"A.DAT", "B.DAT", "C.DAT", "D.DAT", "E.DAT"}, 30, 5, {}},
        {"an image third", {"A.DAT", "B.DAT", "C.SFM", "D.DAT", "E.DAT"}, 30, 3, {}},
        {"an image first", {"C.SF2", "A.DAT", "B.DAT"}, 30, 1, {}},
        {"images of every kind", {"A.DAT", "C.SFA", "D.SF4"}, 30, 2, {}},
        {"an image's extension in small letters", {"A.DAT", "c.sfm", "D.DAT"}, 30, 3, {}},
        {"the line limit", {"A.DAT", "B.DAT", "C.DAT", "D.DAT"}, 2, 2, {}},
        {"an upload between downloads", {"A.DAT", "PUT", "B.DAT"}, 30, 1, {}},
        {"a file the processor lacks", {"A.DAT", "B.DAT", "C.DAT"}, 30, 3, {"B.DAT"}},
    };
    const int saved_max = max_ftp_transnum;
    rig.rs.root.write("/mnt/data/up.dat", std::string(10, 'u'));
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        rig.reset_engine();
        max_ftp_transnum = r.max_lines;
        std::remove((rig.proc + "/COMMANDS.LOG").c_str());
        std::vector<TlmQueueRecord *> entries;
        for (size_t i = 0; i < r.queue.size(); i++) {
            const std::string &name = r.queue[i];
            uint32_t uid = 0x900 + static_cast<uint32_t>(i);
            if (name == "PUT") {
                entries.push_back(rig.queue(uid, "MYHOST", "/mnt/data/up.dat", "SWR001D001", "/PROC/PUT/UP.DAT"));
                continue;
            }
            std::string have = rig.proc + "/FILES/" + name;
            if (std::find(r.missing.begin(), r.missing.end(), name) == r.missing.end())
                std::ofstream(have, std::ios::binary | std::ios::trunc) << "data of " << name;
            else
                std::remove(have.c_str());
            std::string dst = "/mnt/data/back/" + name;
            entries.push_back(rig.queue(uid, "SWR001D001", name.c_str(), "MYHOST", dst.c_str()));
        }
        exec_ktrvqe_transfer(&gp->child[CHILD_KTR1], entries[0], &ftpinfo);
        std::string want_file;
        for (size_t i = 0; i < r.lines; i++)
            want_file += "GET " + r.queue[i] + "\r\n";
        EXPECT_EQ(testsupport::read_text(rig.proc + "/COMMANDS.LOG"), want_file);
        std::vector<Note> notes = take_notes();
        std::vector<uint32_t> waiting;
        for (size_t i = 0; i < r.queue.size(); i++) {
            uint32_t uid = 0x900 + static_cast<uint32_t>(i);
            const Note *fin = final_of(notes, uid);
            if (i >= r.lines) {
                EXPECT_EQ(fin, nullptr) << r.queue[i] << " waits";
                waiting.push_back(uid);
                continue;
            }
            ASSERT_NE(fin, nullptr) << r.queue[i];
            const bool lacking = std::find(r.missing.begin(), r.missing.end(), r.queue[i]) != r.missing.end();
            EXPECT_EQ(fin->state, lacking ? FILEXFER_ERROR : FILEXFER_END) << r.queue[i];
            EXPECT_EQ(fin->status, lacking ? TOLM_STAT_ERROR_TRANSFERRESULT : TOLM_STAT_OK) << r.queue[i];
            if (!lacking) {
                EXPECT_EQ(rig.rs.root.read("/mnt/data/back/" + r.queue[i]), "data of " + r.queue[i]);
            }
        }
        EXPECT_EQ(queued_in(FILEXFER_WAIT_START), waiting);
        ktrvqe_ftp_terminate(&ftpinfo);
        clear_queue();
    }
    max_ftp_transnum = saved_max;
}

// A command or result file still on the processor means it is busy:
// preparation looks again for the whole busy budget (60 looks once
// sessions have followed one another), then the waiting transfers on the
// data network fail with 30, all of them when the frame-memory port is not
// offered, else only the ordinary ones. A processor that takes its file
// within the budget gets the transfer.
TEST(FtpNetns, BusyProcessorIsAskedForTheWholeBudget)
{
    if (!inside())
        return run_inside("FtpNetns.BusyProcessorIsAskedForTheWholeBudget");
    NetnsRig rig;
    ASSERT_TRUE(rig.setup());
    const struct Row {
        const char *what;
        const char *left;  // the control file left on the processor
        bool port_offered; // the frame-memory data port may be used
        int taken_after;   // looks after which the processor takes it, 0 never
        std::vector<int> want;  // per queued entry: its final status, -1 still waiting
    } rows[] = {
        {"a command file, no frame-memory port", "COMMAND", false, 0, {30, 30, 30}},
        {"a result file, frame-memory port offered", "RESULT", true, 0, {30, 30, -1}},
        {"a command file taken after three looks", "COMMAND", false, 3, {0, -1, -1}},
    };
    rig.rs.root.write("/mnt/data/up.dat", std::string(10, 'u'));
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        rig.reset_engine();
        // Sessions have followed one another: the budget is 60 looks, 11 s
        // apart (scaled down here).
        continuous_xfer_num = 3;
        fmem_dataportdisable[0] = r.port_offered ? 1 : 0;
        const std::string left = rig.proc + "/PROC/CTRL/" + r.left;
        std::ofstream(left, std::ios::binary) << "GET X.DAT\r\n";
        TlmQueueRecord *first = rig.queue(0xA01, "MYHOST", "/mnt/data/up.dat", "SWR001D001", "/PROC/PUT/UP.DAT");
        rig.queue(0xA02, "SWR001D001", "G.DAT", "MYHOST", "/mnt/data/back/G.DAT");
        TlmQueueRecord *fm = rig.queue(0xA03, "MYHOST", "/mnt/data/up.dat", "SWR001D001", "/PROC/PUT/FM.DAT");
        fm->filetype = FILETYPE_FMDATA;
        size_t from = server_log_size(rig);
        std::thread taker;
        if (r.taken_after > 0)
            taker = std::thread([&] {
                wait_until_requests(rig, from, "RETR /PROC/CTRL/" + std::string(r.left),
                                    static_cast<size_t>(r.taken_after));
                std::remove(left.c_str());
            });
        exec_ktrvqe_transfer(&gp->child[CHILD_KTR1], first, &ftpinfo);
        if (taker.joinable())
            taker.join();
        std::remove(left.c_str());
        ktrvqe_ftp_terminate(&ftpinfo);
        std::vector<Note> notes = take_notes();
        std::vector<uint32_t> waiting;
        for (size_t i = 0; i < r.want.size(); i++) {
            uint32_t uid = 0xA01 + static_cast<uint32_t>(i);
            const Note *fin = final_of(notes, uid);
            if (r.want[i] < 0) {
                EXPECT_EQ(fin, nullptr) << "entry " << i << " waits";
                waiting.push_back(uid);
                continue;
            }
            ASSERT_NE(fin, nullptr) << "entry " << i;
            EXPECT_EQ(fin->status, r.want[i]) << "entry " << i;
            EXPECT_EQ(fin->state, r.want[i] ? FILEXFER_ERROR : FILEXFER_END) << "entry " << i;
        }
        EXPECT_EQ(queued_in(FILEXFER_WAIT_START), waiting);
        const std::vector<std::string> seen = server_requests(rig, from);
        const size_t looks = count_of(seen, "RETR /PROC/CTRL/" + std::string(r.left));
        if (r.taken_after == 0) {
            EXPECT_EQ(looks, 60u) << "the whole budget";
            EXPECT_EQ(count_of(seen, "LOGIN"), 60u);
        } else {
            EXPECT_GE(looks, static_cast<size_t>(r.taken_after));
            EXPECT_LT(looks, 60u);
        }
        clear_queue();
    }
}
