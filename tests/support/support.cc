#include "tests/support/support.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testsupport {

std::string bin_path(const std::string &name) { return std::string(PANEL_BIN_DIR) + "/" + name; }

TempRoot::TempRoot()
{
    std::string tmpl = (fs::temp_directory_path() / "panelroot.XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr)
        abort();
    path_ = buf.data();
    for (const char *d : {"/var/log2", "/var/log", "/var/tmp", "/tmp", "/mnt/data", "/mnt/usb",
                          "/var/nfs", "/usr/local/lib/Varnix", "/usr/local/sbin", "/usr/local/etc",
                          "/proc/scsi", "/sbin", "/bin", "/usr/bin"})
        mkdirs(d);
    // The disk counts as present unless a test says otherwise.
    write("/mnt/data/.HARDDISK_IS_AVAILABLE_1.0.0", "");
}

TempRoot::~TempRoot()
{
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void TempRoot::mkdirs(const std::string &d) const
{
    std::error_code ec;
    fs::create_directories(path_ + d, ec);
}

void TempRoot::write(const std::string &p, const std::string &content) const
{
    fs::path full(path_ + p);
    std::error_code ec;
    fs::create_directories(full.parent_path(), ec);
    std::ofstream f(full, std::ios::binary | std::ios::trunc);
    f << content;
}

std::string TempRoot::read(const std::string &p) const { return read_text(path_ + p); }

bool TempRoot::exists(const std::string &p) const { return fs::exists(path_ + p); }

void TempRoot::stand_in_tool(const std::string &board_path, int status) const
{
    std::string name = fs::path(board_path).filename().string();
    std::ostringstream s;
    s << "#!/bin/sh\necho \"$*\" >> '" << path_ << "/var/tmp/" << name << ".calls'\nexit " << status
      << "\n";
    write(board_path, s.str());
    chmod((path_ + board_path).c_str(), 0755);
}

static bool port_free(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_ANY);
    sa.sin_port = htons(static_cast<uint16_t>(port));
    bool ok = bind(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) == 0;
    close(fd);
    return ok;
}

int pick_port_offset(const std::vector<int> &ports)
{
    // Each offset is reserved by a lock file held until this process ends, so
    // tests running in parallel never pick the same one.
    unsigned seed = static_cast<unsigned>(getpid()) * 2654435761u ^
                    static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Offsets this process already holds are reused first: tests within one
    // process run one after the other.
    static std::vector<int> held;
    for (int k : held) {
        bool ok = true;
        for (int p : ports)
            if (!port_free(p + k * 256)) {
                ok = false;
                break;
            }
        if (ok)
            return k * 256;
    }
    for (int attempt = 0; attempt < 400; attempt++) {
        int k = 1 + static_cast<int>((seed + static_cast<unsigned>(attempt) * 7919u) % 85u);
        int off = k * 256;
        std::string lock = "/tmp/panel-test-port-" + std::to_string(k) + ".lock";
        int lfd = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (lfd < 0)
            continue;
        if (flock(lfd, LOCK_EX | LOCK_NB) != 0) {
            close(lfd);
            continue;
        }
        bool ok = true;
        for (int p : ports)
            if (!port_free(p + off)) {
                ok = false;
                break;
            }
        if (ok) {
            held.push_back(k);
            return off; // lfd stays open: the reservation lasts as long as the process
        }
        close(lfd);
    }
    return 0;
}

Child::~Child()
{
    if (pid_ > 0 && !reaped_)
        stop(SIGKILL, 2000);
}

bool Child::start(const std::vector<std::string> &argv, const std::map<std::string, std::string> &env,
                  const std::string &out_file)
{
    pid_t p = fork();
    if (p < 0)
        return false;
    if (p == 0) {
        setpgid(0, 0);
        for (const auto &[k, v] : env)
            setenv(k.c_str(), v.c_str(), 1);
        int fd = open(out_file.empty() ? "/dev/null" : out_file.c_str(),
                      O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        std::vector<char *> args;
        for (const auto &a : argv)
            args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    pid_ = p;
    reaped_ = false;
    return true;
}

bool Child::running()
{
    if (pid_ <= 0 || reaped_)
        return false;
    int st = 0;
    pid_t r = waitpid(pid_, &st, WNOHANG);
    if (r == pid_) {
        reaped_ = true;
        status_ = st;
        return false;
    }
    return true;
}

bool Child::wait_exit(int ms, int *status)
{
    bool done = wait_until([&] { return !running(); }, ms);
    if (done && status != nullptr)
        *status = status_;
    return done;
}

int Child::stop(int sig, int ms)
{
    if (pid_ <= 0)
        return -1;
    if (!reaped_) {
        kill(-pid_, sig);
        kill(pid_, sig);
        if (!wait_exit(ms, nullptr)) {
            kill(-pid_, SIGKILL);
            kill(pid_, SIGKILL);
            wait_exit(5000, nullptr);
        }
    }
    // Children of the child (tolm's workers, say) go with the group.
    kill(-pid_, SIGKILL);
    return status_;
}

bool wait_until(const std::function<bool()> &cond, int ms)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (cond())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int tcp_connect(int port, int ms)
{
    int result = -1;
    wait_until(
        [&] {
            int fd = socket(AF_INET, SOCK_STREAM, 0);
            if (fd < 0)
                return false;
            sockaddr_in sa{};
            sa.sin_family = AF_INET;
            sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            sa.sin_port = htons(static_cast<uint16_t>(port));
            if (connect(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) == 0) {
                result = fd;
                return true;
            }
            close(fd);
            return false;
        },
        ms);
    return result;
}

int tcp_listen(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sa.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) < 0 || listen(fd, 64) < 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool port_open(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sa.sin_port = htons(static_cast<uint16_t>(port));
    bool ok = connect(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) == 0;
    close(fd);
    return ok;
}

bool recv_until(int fd, std::string &acc, const std::function<bool(const std::string &)> &pred, int ms)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!pred(acc)) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                        .count();
        if (left <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        int r = poll(&p, 1, static_cast<int>(left));
        if (r <= 0)
            continue;
        char buf[4096];
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            return pred(acc);
        acc.append(buf, static_cast<size_t>(n));
    }
    return true;
}

bool wait_closed(int fd, int ms)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                        .count();
        if (left <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0)
            continue;
        char buf[4096];
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            return true;
    }
}

bool send_all(int fd, const void *data, size_t n)
{
    const char *p = static_cast<const char *>(data);
    while (n > 0) {
        ssize_t w = send(fd, p, n, MSG_NOSIGNAL);
        if (w <= 0) {
            if (w < 0 && errno == EINTR)
                continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

bool send_all(int fd, const std::string &s) { return send_all(fd, s.data(), s.size()); }

std::string read_text(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace testsupport
