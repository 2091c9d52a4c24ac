#include "tests/support/support.h"

#include "tests/support/equipment.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/file.h>
#include <sys/prctl.h>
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
    watch_root(path_);
    // The disk counts as present unless a test says otherwise.
    make_board_folders(path_);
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
    // A link a test made that leads out of the root is replaced, never
    // written through.
    if (fs::is_symlink(full, ec)) {
        const fs::path target = fs::weakly_canonical(full, ec);
        const fs::path root = fs::weakly_canonical(path_, ec);
        const auto rel = target.lexically_relative(root);
        if (rel.empty() || *rel.begin() == "..")
            fs::remove(full, ec);
    }
    std::ofstream f(full, std::ios::binary | std::ios::trunc);
    f << content;
}

std::string TempRoot::read(const std::string &p) const { return read_text(path_ + p); }

bool TempRoot::exists(const std::string &p) const { return fs::exists(path_ + p); }

void TempRoot::stand_in_tool(const std::string &board_path, int status) const
{
    put_stand_in(path_, board_path, status);
}

bool TempRoot::wrap_tool(const std::string &board_path, const std::string &program) const
{
    const std::string real = program.empty() ? machine_tool(board_path) : program;
    return !real.empty() && put_tool_wrapper(path_, board_path, real) == 0;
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
    // As the programs' listeners do: a port that only has connections of
    // earlier tests in TIME-WAIT is free for them.
    int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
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
    // When every offset is taken by tests running alongside, sweep again
    // until one is given back, within the generous wait.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(4 * kWaitMs);
    for (int attempt = 0;; attempt++) {
        if (attempt > 0 && attempt % 85 == 0) {
            if (std::chrono::steady_clock::now() > until)
                break;
            usleep(200 * 1000);
        }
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
    if (argv.empty())
        return false;
    // Everything the child needs is made before fork: the tests run threads
    // (the simulator's), and a child of a threaded process may only make
    // async-signal-safe calls until exec - an allocation there can wait
    // forever on a lock another thread held at the fork.
    std::vector<std::string> envs;
    for (char **e = environ; *e != nullptr; e++) {
        std::string entry(*e);
        std::string key = entry.substr(0, entry.find('='));
        if (env.find(key) == env.end())
            envs.push_back(entry);
    }
    for (const auto &[k, v] : env)
        envs.push_back(k + "=" + v);
    std::vector<char *> envp;
    for (auto &e : envs)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<char *> args;
    for (const auto &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    const char *out = out_file.empty() ? "/dev/null" : out_file.c_str();

    pid_t parent = getpid();
    pid_t p = fork();
    if (p < 0)
        return false;
    if (p == 0) {
        setpgid(0, 0);
        // A test process that is killed takes its programs with it: a
        // program left running would go on connecting to the ports of the
        // next test that picks the same offset and be taken for its own.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        int fd = open(out, O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    pid_ = p;
    reaped_ = false;
    watch_program(p);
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

int tcp_listen(int port, bool nonblocking)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (nonblocking ? SOCK_NONBLOCK : 0), 0);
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

bool port_listening(int port)
{
    std::istringstream in(read_text("/proc/net/tcp"));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string sl, local, remote, state;
        f >> sl >> local >> remote >> state;
        size_t colon = local.find(':');
        if (colon != std::string::npos && state == "0A" &&
            std::stoi(local.substr(colon + 1), nullptr, 16) == port)
            return true;
    }
    return false;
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
    // Read in large pieces: tests read logs many times over while they
    // wait, and pictures of several megabytes.
    std::string s;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return s;
    // The size is only a hint (files in /proc give 0, logs grow).
    struct stat st {};
    if (fstat(fd, &st) == 0 && st.st_size > 0)
        s.reserve(static_cast<size_t>(st.st_size));
    static thread_local char buf[65536];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0)
            s.append(buf, static_cast<size_t>(n));
        else if (!(n < 0 && errno == EINTR))
            break;
    }
    close(fd);
    return s;
}

namespace {

// One connection attempt to 127.0.0.1:port; the descriptor (non-blocking)
// or -1.
int connect_once(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sa.sin_port = htons(static_cast<uint16_t>(port));
    if (connect(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) != 0) {
        close(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    return fd;
}

} // namespace

struct Relay::Impl {
    using Clock = std::chrono::steady_clock;
    // One end of a joined connection and the bytes still to be written to it.
    struct End {
        int fd = -1;
        std::string out;
    };
    struct Pair {
        size_t link;
        End client, target;
        bool mid_line = false; // the target's bytes so far end inside a line
    };
    struct LinkState {
        Link cfg;
        int listen_fd = -1;
        int spare = -1;      // connected to the target, waiting for a client
        std::string held;    // what the target sent on the spare
        Clock::time_point probe{};
        std::string from, to; // guarded by mu
        int joined = 0;       // guarded by mu
        size_t from_at = 0, to_at = 0; // the newest joined connection's start in from and to; guarded by mu
        int live = 0;         // joined pairs still open; guarded by mu
        std::string inject;   // bytes for the newest client; guarded by mu
    };

    std::vector<LinkState> links;
    std::vector<Pair> pairs;
    mutable std::mutex mu;
    int wake[2] = {-1, -1};
    bool stopping = false; // guarded by mu
    std::thread thread;

    // Moves injected bytes to the newest open pair of each link once that
    // pair's target stream stands at a line end.
    void deliver_injected()
    {
        for (size_t i = 0; i < links.size(); i++) {
            Pair *newest = nullptr;
            for (Pair &p : pairs)
                if (p.link == i && p.client.fd >= 0)
                    newest = &p;
            std::lock_guard<std::mutex> g(mu);
            LinkState &l = links[i];
            if (l.inject.empty())
                continue;
            if (!newest) {
                l.inject.clear();
                continue;
            }
            if (newest->mid_line)
                continue;
            newest->client.out += l.inject;
            l.to += l.inject;
            l.inject.clear();
        }
    }

    // Connects to the target where the link does not listen, and listens
    // once it did.
    void open_links()
    {
        auto now = Clock::now();
        for (LinkState &l : links) {
            if (l.listen_fd >= 0 || now < l.probe)
                continue;
            if (l.spare < 0)
                l.spare = connect_once(l.cfg.target);
            if (l.spare >= 0)
                l.listen_fd = tcp_listen(l.cfg.port, true);
            if (l.listen_fd < 0)
                l.probe = now + std::chrono::milliseconds(20);
        }
    }
    // The target went away (or refused): refuse clients until it is back.
    void close_link(LinkState &l)
    {
        if (l.listen_fd >= 0)
            close(l.listen_fd);
        if (l.spare >= 0)
            close(l.spare);
        l.listen_fd = l.spare = -1;
        l.held.clear();
        l.probe = Clock::now() + std::chrono::milliseconds(20);
    }
    // Writes what is pending; false when the peer is gone.
    static bool flush(End &e)
    {
        while (!e.out.empty()) {
            ssize_t w = send(e.fd, e.out.data(), e.out.size(), MSG_NOSIGNAL);
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return true;
            if (w <= 0)
                return false;
            e.out.erase(0, static_cast<size_t>(w));
        }
        return true;
    }
    // Reads what is there into acc: false on end of stream or error.
    static bool drain(int fd, std::string &acc)
    {
        char buf[65536];
        for (;;) {
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n > 0) {
                acc.append(buf, static_cast<size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }
    // Ends a pair: what one side sent before it closed still reaches the
    // other (within a short time), then both close.
    static void finish(Pair &p)
    {
        for (End *e : {&p.client, &p.target}) {
            auto end = Clock::now() + std::chrono::milliseconds(500);
            while (!e->out.empty() && flush(*e) && Clock::now() < end) {
                pollfd w{e->fd, POLLOUT, 0};
                poll(&w, 1, 20);
            }
            close(e->fd);
            e->fd = -1;
        }
    }
    // How long the thread may sleep: until the next connection attempt of
    // a link that does not listen yet, or until something happens.
    int wait_ms() const
    {
        int ms = -1;
        auto now = Clock::now();
        for (const LinkState &l : links) {
            if (l.listen_fd >= 0)
                continue;
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(l.probe - now).count();
            int w = left < 0 ? 0 : static_cast<int>(left) + 1;
            if (ms < 0 || w < ms)
                ms = w;
        }
        return ms;
    }
    void accept_client(LinkState &l, size_t link)
    {
        int c = accept4(l.listen_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (c < 0)
            return;
        int t = l.spare >= 0 ? l.spare : connect_once(l.cfg.target);
        l.spare = -1;
        if (t < 0) {
            close(c);
            close_link(l);
            return;
        }
        bool mid = !l.held.empty() && l.held.back() != '\n' && l.held.back() != '\r';
        size_t held = l.held.size();
        Pair p{link, {c, std::move(l.held)}, {t, {}}, mid};
        l.held.clear();
        flush(p.client);
        pairs.push_back(std::move(p));
        std::lock_guard<std::mutex> g(mu);
        l.joined++;
        l.live++;
        l.from_at = l.from.size();
        l.to_at = l.to.size() - held;
    }
    void run()
    {
        for (;;) {
            open_links();
            // What each polled descriptor is: -1 the wake pipe, then per link
            // its listener and spare, then per pair its two ends.
            std::vector<pollfd> fds{{wake[0], POLLIN, 0}};
            for (LinkState &l : links) {
                fds.push_back({l.listen_fd, POLLIN, 0});
                fds.push_back({l.spare, POLLIN, 0});
            }
            for (Pair &p : pairs) {
                fds.push_back({p.client.fd, static_cast<short>(POLLIN | (p.client.out.empty() ? 0 : POLLOUT)), 0});
                fds.push_back({p.target.fd, static_cast<short>(POLLIN | (p.target.out.empty() ? 0 : POLLOUT)), 0});
            }
            size_t polled = pairs.size();
            if (poll(fds.data(), fds.size(), wait_ms()) < 0 && errno != EINTR)
                break;
            if (fds[0].revents) {
                char b[64];
                while (read(wake[0], b, sizeof b) < 0 && errno == EINTR) {
                }
                std::lock_guard<std::mutex> g(mu);
                if (stopping)
                    break;
            }
            size_t k = 1;
            for (size_t i = 0; i < links.size(); i++, k += 2) {
                LinkState &l = links[i];
                if (l.spare >= 0 && fds[k + 1].revents) {
                    std::string got;
                    bool open = drain(l.spare, got);
                    l.held += got;
                    {
                        std::lock_guard<std::mutex> g(mu);
                        l.to += got;
                    }
                    if (!open)
                        close_link(l);
                }
                if (l.listen_fd >= 0 && (fds[k].revents & POLLIN))
                    accept_client(l, i);
            }
            std::vector<Pair> kept;
            for (size_t i = 0; k < fds.size(); i++, k += 2) {
                Pair &p = pairs[i];
                LinkState &l = links[p.link];
                bool open = true, target_gone = false;
                if (fds[k].revents & (POLLIN | POLLHUP | POLLERR)) {
                    std::string got;
                    open = drain(p.client.fd, got);
                    p.target.out += got;
                    std::lock_guard<std::mutex> g(mu);
                    l.from += got;
                }
                if (fds[k + 1].revents & (POLLIN | POLLHUP | POLLERR)) {
                    std::string got;
                    bool up = drain(p.target.fd, got);
                    p.client.out += got;
                    if (!got.empty())
                        p.mid_line = got.back() != '\n' && got.back() != '\r';
                    {
                        std::lock_guard<std::mutex> g(mu);
                        l.to += got;
                    }
                    target_gone = !up;
                }
                if (!flush(p.target))
                    target_gone = true;
                if (!flush(p.client) || target_gone)
                    open = false;
                if (open) {
                    kept.push_back(std::move(p));
                    continue;
                }
                finish(p);
                {
                    std::lock_guard<std::mutex> g(mu);
                    l.live--;
                }
                if (target_gone)
                    close_link(l);
            }
            // Pairs joined in this round are polled in the next.
            for (size_t i = polled; i < pairs.size(); i++)
                kept.push_back(std::move(pairs[i]));
            pairs.swap(kept);
            deliver_injected();
            for (Pair &p : pairs)
                if (!p.client.out.empty())
                    flush(p.client);
        }
        for (Pair &p : pairs)
            finish(p);
        pairs.clear();
        for (LinkState &l : links)
            close_link(l);
    }
};

Relay::Relay() = default;
Relay::~Relay() { stop(); }

bool Relay::start(const std::vector<Link> &links, int ms)
{
    stop();
    impl_ = std::make_unique<Impl>();
    if (pipe2(impl_->wake, O_CLOEXEC) != 0)
        return false;
    for (const Link &l : links)
        impl_->links.push_back({l});
    // The first connections are made here, so the caller knows the links
    // listen when this returns.
    bool up = wait_until([&] {
        impl_->open_links();
        for (const Impl::LinkState &l : impl_->links)
            if (l.listen_fd < 0)
                return false;
        return true;
    }, ms);
    Impl *i = impl_.get();
    impl_->thread = std::thread([i] { i->run(); });
    return up;
}

void Relay::stop()
{
    if (!impl_)
        return;
    if (impl_->thread.joinable()) {
        {
            std::lock_guard<std::mutex> g(impl_->mu);
            impl_->stopping = true;
        }
        char b = 1;
        while (write(impl_->wake[1], &b, 1) < 0 && errno == EINTR) {
        }
        impl_->thread.join();
    } else {
        for (Impl::LinkState &l : impl_->links)
            impl_->close_link(l);
    }
    for (int fd : impl_->wake)
        if (fd >= 0)
            close(fd);
    impl_.reset();
}

std::string Relay::from_client(size_t link) const
{
    if (!impl_ || link >= impl_->links.size())
        return {};
    std::lock_guard<std::mutex> g(impl_->mu);
    return impl_->links[link].from;
}

std::string Relay::to_client(size_t link) const
{
    if (!impl_ || link >= impl_->links.size())
        return {};
    std::lock_guard<std::mutex> g(impl_->mu);
    return impl_->links[link].to;
}

int Relay::joined(size_t link) const
{
    if (!impl_ || link >= impl_->links.size())
        return 0;
    std::lock_guard<std::mutex> g(impl_->mu);
    return impl_->links[link].joined;
}

size_t Relay::from_client_joined_at(size_t link) const
{
    if (!impl_ || link >= impl_->links.size())
        return 0;
    std::lock_guard<std::mutex> g(impl_->mu);
    return impl_->links[link].from_at;
}

size_t Relay::to_client_joined_at(size_t link) const
{
    if (!impl_ || link >= impl_->links.size())
        return 0;
    std::lock_guard<std::mutex> g(impl_->mu);
    return impl_->links[link].to_at;
}

bool Relay::send_to_client(size_t link, const std::string &bytes)
{
    if (!impl_ || link >= impl_->links.size() || !impl_->thread.joinable())
        return false;
    {
        std::lock_guard<std::mutex> g(impl_->mu);
        if (impl_->links[link].live <= 0)
            return false;
        impl_->links[link].inject += bytes;
    }
    char b = 1;
    while (write(impl_->wake[1], &b, 1) < 0 && errno == EINTR) {
    }
    return true;
}

} // namespace testsupport
