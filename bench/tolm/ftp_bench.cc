// A large upload and a large download through a processor worker of the
// daemon, beside curl moving the same file against the same server in the
// same run. The worker runs its own loop in a process of its own, as the
// daemon forks it, and is handed each transfer as the main process hands
// it one (a record on its socket); a transfer counts from that record to
// the finished record. The server is the stand-in processor of the tests
// (tests/tolm/support/procftp.py) on loopback, which acts on the control
// files as a processor does.
//
// Every benchmark uses a fresh worker and runs a fixed series of transfers,
// so the sessions after the third are measured too. The argument is the
// pause (ms, not timed) after each pair of transfers: 0 hands the worker
// its next transfer as soon as curl is done, so it never falls idle; 1500
// lets it pass through its idle loop once between transfers, as it does
// between requests an operator makes. Printed per benchmark: the daemon's
// and curl's mean time, their ratio (counter "x_curl") and the daemon's
// time of each transfer in order. FTP_BENCH_MB sets the file size
// (default 64).
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/support/equipment.h"
#include "tolm/core/tolm_types.h"
#include "tolm/core/workers.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kFirstUid = 0x7100;

double seconds_since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

bool write_file(const std::string &path, const std::string &bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

long long file_size(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

// The source tree, read from the build folder's cache beside bin/.
std::string source_dir()
{
    if (const char *s = getenv("PANEL_SOURCE_DIR"))
        return s;
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return ".";
    self[n] = '\0';
    std::string build(self);
    for (int i = 0; i < 2; i++)
        build = build.substr(0, build.rfind('/'));
    std::ifstream cache(build + "/CMakeCache.txt");
    std::string line;
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    while (std::getline(cache, line))
        if (line.compare(0, key.size(), key) == 0)
            return line.substr(key.size());
    return ".";
}

pid_t spawn(const std::vector<std::string> &argv, const std::string &out)
{
    pid_t pid = fork();
    if (pid == 0) {
        int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        std::vector<char *> a;
        for (const std::string &s : argv)
            a.push_back(const_cast<char *>(s.c_str()));
        a.push_back(nullptr);
        execv(a[0], a.data());
        _exit(127);
    }
    return pid;
}

int run(const std::vector<std::string> &argv, const std::string &out)
{
    pid_t pid = spawn(argv, out);
    int st = 0;
    if (pid < 0 || waitpid(pid, &st, 0) != pid)
        return -1;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

int free_port()
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof sa;
    int port = -1;
    if (bind(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr *>(&sa), &len) == 0)
        port = ntohs(sa.sin_port);
    close(fd);
    return port;
}

bool port_answers(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(port));
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = connect(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) == 0;
    close(fd);
    return ok;
}

// The board root, the stand-in processor server and the files, made once.
struct Rig {
    std::string root, proc, error;
    bool own_root = false;
    int port = -1;
    pid_t server = -1;
    size_t bytes = 0;

    Rig()
    {
        const char *given = getenv("PANEL_ROOT");
        if (given && *given) {
            root = given;
        } else {
            char tmpl[] = "/tmp/ftp_bench.XXXXXX";
            root = mkdtemp(tmpl) ? tmpl : "";
            own_root = true;
            setenv("PANEL_ROOT", root.c_str(), 1);
        }
        testsupport::make_board_folders(root);
        testsupport::put_board_tools(root);
        testsupport::put_stand_in(root, "/bin/ping", 0); // the processor answers
        proc = root + "/procsim";
        for (const char *d : {"/procsim/PROC/CTRL", "/procsim/PROC/PUT", "/procsim/PROC/GET", "/procsim/FILES",
                              "/mnt/data/bench/back"})
            run({"/bin/mkdir", "-p", root + d}, "/dev/null");
        write_file(proc + "/PROC/FTP.CNF", "COMMAND:/PROC/CTRL/COMMAND\r\nRESULT:/PROC/CTRL/RESULT\r\n"
                                           "STATUS:/PROC/CTRL/STATUS\r\nPUT_DIR:/PROC/PUT\r\nGET_DIR:/PROC/GET\r\n");
        write_file(proc + "/PROC/CTRL/STATUS", "FREE_SPACE:2000000000\r\n");
        const char *mb = getenv("FTP_BENCH_MB");
        bytes = static_cast<size_t>(mb ? atol(mb) : 64) << 20;
        std::string data(bytes, '\0');
        uint64_t x = 0x9E3779B97F4A7C15ull;
        for (size_t i = 0; i + 8 <= data.size(); i += 8) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            memcpy(&data[i], &x, 8);
        }
        write_file(root + "/mnt/data/bench/PUT.DAT", data);
        write_file(proc + "/FILES/GET.DAT", data);

        port = free_port();
        std::string script = source_dir() + "/tests/tolm/support/procftp.py";
        server = spawn({"/usr/bin/python3", script, "127.0.0.1", std::to_string(port), proc},
                       root + "/var/log2/ftpd.out");
        for (int i = 0; i < 400 && !port_answers(port); i++)
            usleep(50000);
        if (!port_answers(port))
            error = "the stand-in server does not answer (" + script + ")";
        // The worker connects to port 21 of its processor; the offset moves
        // that to the stand-in's port.
        setenv("PANEL_PORT_OFFSET", std::to_string(port - 21).c_str(), 1);
    }
    ~Rig()
    {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
        // The large files go; a root made here goes whole.
        if (own_root)
            run({"/bin/rm", "-rf", root}, "/dev/null");
        else
            run({"/bin/rm", "-rf", proc, root + "/mnt/data/bench", root + "/var/tmp/curl_get.dat"}, "/dev/null");
    }
};

Rig &rig()
{
    static Rig r;
    return r;
}

// One processor worker (effects processor 1) serving 127.0.0.1, as the
// daemon forks it, and the main process's end of its socket.
class Worker {
public:
    Worker()
    {
        memset(gp, 0, sizeof *gp);
        gp->groupid = 1;
        gp->unitid = 1;
        // The host table is printed as it is made; not here.
        fflush(stdout);
        int saved = dup(1);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        cal_datalan_hostinfo(gp);
        fflush(stdout);
        dup2(saved, 1);
        close(saved);
        close(null);
        register_childprocess(gp);
        TlmChild &c = gp->child[CHILD_VQE1];
        snprintf(c.ipstr, sizeof c.ipstr, "%s", "127.0.0.1");
        host_ = c.hostname;
        int sv[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0)
            return;
        fflush(stdout);
        pid_ = fork();
        if (pid_ == 0) {
            close(sv[0]);
            int fd = open((rig().root + "/var/log2/worker.out").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (fd >= 0) {
                dup2(fd, 1);
                dup2(fd, 2);
                close(fd);
            }
            tolm_initialize_globals(CHILD_VQE1);
            ktrvqe_proc(&gp->child[CHILD_VQE1], sv[1]);
            _exit(0);
        }
        close(sv[1]);
        fd_ = sv[0];
    }
    ~Worker()
    {
        if (fd_ >= 0)
            close(fd_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool ok() const { return pid_ > 0 && fd_ >= 0; }

    // Hands the worker one transfer and waits for its finished record;
    // the finished record's reply status, or -1.
    int transfer(const char *h1, const char *src, const char *h2, const char *dst)
    {
        TlmQueueRecord r;
        memset(&r, 0, sizeof r);
        rec_set_index(&r, INDX_FILE_TRANSFER);
        uint32_t uid = uid_++;
        rec_set_uid(&r, uid);
        r.status = FILEXFER_WAIT_START;
        r.target = CHILD_VQE1;
        snprintf(r.host1, sizeof r.host1, "%s", h1);
        snprintf(r.host2, sizeof r.host2, "%s", h2);
        snprintf(r.srcpath, sizeof r.srcpath, "%s", src);
        snprintf(r.dstpath, sizeof r.dstpath, "%s", dst);
        if (send(fd_, &r, sizeof r, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof r))
            return -1;
        auto t0 = Clock::now();
        while (seconds_since(t0) < 300) {
            while (buf_.size() >= sizeof r) {
                TlmQueueRecord got;
                memcpy(&got, buf_.data(), sizeof got);
                buf_.erase(0, sizeof got);
                if (rec_uid(&got) == uid && (got.status == FILEXFER_END || got.status == FILEXFER_ERROR))
                    return got.status == FILEXFER_END ? got.reply_status : (got.reply_status ? got.reply_status : -1);
            }
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 1000) <= 0)
                continue;
            char b[8192];
            ssize_t n = recv(fd_, b, sizeof b, 0);
            if (n <= 0)
                return -1;
            buf_.append(b, static_cast<size_t>(n));
        }
        return -1;
    }
    const std::string &host() const { return host_; }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    uint32_t uid_ = kFirstUid;
    std::string buf_;
    std::string host_;
};

int curl(const std::vector<std::string> &args)
{
    std::vector<std::string> argv = {"/usr/bin/curl", "-s", "-S", "--user", "kivorantz:kivorantz"};
    argv.insert(argv.end(), args.begin(), args.end());
    return run(argv, rig().root + "/var/log2/curl.out");
}

void report(benchmark::State &state, const char *what, const std::vector<double> &tolm,
            const std::vector<double> &base)
{
    double st = 0, sb = 0;
    for (double t : tolm)
        st += t;
    for (double t : base)
        sb += t;
    double n = static_cast<double>(tolm.size());
    state.counters["tolm_ms"] = st / n * 1000;
    state.counters["curl_ms"] = sb / n * 1000;
    state.counters["x_curl"] = sb > 0 ? st / sb : 0;
    std::string each;
    for (double t : tolm)
        each += " " + std::to_string(static_cast<int>(t * 1000 + 0.5));
    printf("ftp %s %zu MB, pause %d ms: tolm %.0f ms, curl %.0f ms, ratio %.2f; tolm per transfer (ms):%s\n", what,
           rig().bytes >> 20, static_cast<int>(state.range(0)), st / n * 1000, sb / n * 1000, sb > 0 ? st / sb : 0,
           each.c_str());
}

// One direction of the series: what the worker is handed, where the file
// lands, and curl's arguments for the same file (an upload goes beside the
// processor's upload folder, so that the processor takes no notice of it).
struct Direction {
    const char *what;
    bool up;
    const char *path;   // the worker's source (up) or destination (down)
    const char *remote; // its name on the processor
    const char *landed; // where the file arrives, from the root
    const char *curl_remote;
    const char *curl_local;
};

const Direction kPut = {"put", true, "/mnt/data/bench/PUT.DAT", "/PROC/PUT/PUT.DAT", "/procsim/PROC/PUT/PUT.DAT",
                        "/CURLPUT.DAT", "/mnt/data/bench/PUT.DAT"};
const Direction kGet = {"get", false, "/mnt/data/bench/back/GET.DAT", "GET.DAT", "/mnt/data/bench/back/GET.DAT",
                        "/FILES/GET.DAT", "/var/tmp/curl_get.dat"};

void BM_Ftp(benchmark::State &state, const Direction *d)
{
    Rig &r = rig();
    if (!r.error.empty()) {
        state.SkipWithError(r.error.c_str());
        return;
    }
    Worker w;
    if (!w.ok()) {
        state.SkipWithError("no worker");
        return;
    }
    std::string landed = r.root + d->landed;
    std::string url = "ftp://127.0.0.1:" + std::to_string(r.port) + d->curl_remote;
    std::string local = r.root + d->curl_local;
    std::vector<std::string> curl_args = d->up ? std::vector<std::string>{"-T", local, url}
                                               : std::vector<std::string>{url, "-o", local};
    std::vector<double> tolm, base;
    for (auto _ : state) {
        unlink(landed.c_str());
        auto t0 = Clock::now();
        int st = d->up ? w.transfer("MYHOST", d->path, w.host().c_str(), d->remote)
                       : w.transfer(w.host().c_str(), d->remote, "MYHOST", d->path);
        double t = seconds_since(t0);
        if (st != 0 || file_size(landed) != static_cast<long long>(r.bytes)) {
            state.SkipWithError("the transfer through the worker failed");
            return;
        }
        state.SetIterationTime(t);
        tolm.push_back(t);
        t0 = Clock::now();
        if (curl(curl_args) != 0) {
            state.SkipWithError("the transfer by curl failed");
            return;
        }
        base.push_back(seconds_since(t0));
        usleep(static_cast<useconds_t>(state.range(0)) * 1000);
    }
    report(state, d->what, tolm, base);
}

BENCHMARK_CAPTURE(BM_Ftp, Put, &kPut)->Arg(1500)->Arg(0)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Ftp, Get, &kGet)->Arg(1500)->Arg(0)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

} // namespace
