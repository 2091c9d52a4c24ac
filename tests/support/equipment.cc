#include "tests/support/equipment.h"

#include "common/board_tool.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <poll.h>
#include <set>
#include <sstream>
#include <sys/ipc.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace testsupport {

namespace {

void write_file(const std::string &path, const std::string &content)
{
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << content;
}

// The guard's root, removed at exit by the process that made it (children
// that leave through exit() must not take it away). Plain data: the guard
// runs before other static initialisers.
char guard_root[PATH_MAX];
pid_t guard_pid = 0;

void remove_guard_root()
{
    if (getpid() != guard_pid || guard_root[0] == '\0')
        return;
    std::error_code ec;
    fs::remove_all(guard_root, ec);
}

// path lies strictly below folder (both real paths).
bool lies_below(const char *path, const char *folder)
{
    size_t n = strlen(folder);
    return n > 1 && strncmp(path, folder, n) == 0 && path[n] == '/' && path[n + 1] != '\0';
}

bool write_all(int fd, const std::string &text)
{
    size_t off = 0;
    while (off < text.size()) {
        ssize_t w = write(fd, text.data() + off, text.size() - off);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        off += static_cast<size_t>(w);
    }
    return true;
}

// ---------------------------------------------------------------------------
// The watcher of the test's end.

int open_pidfd(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }
int pidfd_kill(int fd) { return static_cast<int>(syscall(SYS_pidfd_send_signal, fd, SIGKILL, nullptr, 0)); }
// The process of a descriptor has ended (it may wait to be reaped).
bool ended(int pidfd)
{
    pollfd p{pidfd, POLLIN, 0};
    return poll(&p, 1, 0) != 0;
}

// The equipment root of this process (made or inherited), and whether a
// watcher takes its messages.
char equipment_root[PATH_MAX];
bool watched = false;

constexpr const char *kWatchSocket = "/.test-end";

bool watch_address(const char *root, sockaddr_un *a)
{
    *a = sockaddr_un{};
    a->sun_family = AF_UNIX;
    int n = snprintf(a->sun_path, sizeof a->sun_path, "%s%s", root, kWatchSocket);
    return n > 0 && static_cast<size_t>(n) < sizeof a->sun_path;
}

// One message to the watcher, with a descriptor when fd is not -1.
void tell_watcher(const std::string &text, int fd)
{
    if (!watched)
        return;
    sockaddr_un a;
    if (!watch_address(equipment_root, &a))
        return;
    static int sock = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sock < 0)
        return;
    iovec v{const_cast<char *>(text.data()), text.size()};
    msghdr m{};
    m.msg_name = &a;
    m.msg_namelen = sizeof a;
    m.msg_iov = &v;
    m.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    if (fd >= 0) {
        m.msg_control = control;
        m.msg_controllen = sizeof control;
        cmsghdr *c = CMSG_FIRSTHDR(&m);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        memcpy(CMSG_DATA(c), &fd, sizeof fd);
    }
    while (sendmsg(sock, &m, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
}

struct WatchedRoot {
    std::string path;
    key_t shm_key, sem_key; // the Common Area's keys of a daemon in that root
};
struct WatchedProgram {
    pid_t pid;
    int fd; // its process descriptor
};

// What the watcher was told.
struct Watch {
    std::vector<WatchedRoot> roots;
    std::vector<WatchedProgram> programs;
};

// Takes the messages that are waiting ("R <shm key> <sem key> <path>", "P
// <pid>" with the program's process descriptor).
void take_messages(int sock, Watch &w)
{
    for (;;) {
        char text[PATH_MAX + 64];
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
        iovec v{text, sizeof text - 1};
        msghdr m{};
        m.msg_iov = &v;
        m.msg_iovlen = 1;
        m.msg_control = control;
        m.msg_controllen = sizeof control;
        ssize_t n = recvmsg(sock, &m, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return;
        text[n] = '\0';
        int fd = -1;
        for (cmsghdr *c = CMSG_FIRSTHDR(&m); c != nullptr; c = CMSG_NXTHDR(&m, c))
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS)
                memcpy(&fd, CMSG_DATA(c), sizeof fd);
        long a = 0, b = 0;
        int used = 0;
        if (text[0] == 'R' && sscanf(text, "R %ld %ld %n", &a, &b, &used) == 2 && used > 0 && text[used] == '/') {
            w.roots.push_back({text + used, static_cast<key_t>(a), static_cast<key_t>(b)});
        } else if (text[0] == 'P' && fd >= 0 && sscanf(text, "P %ld", &a) == 1) {
            // Programs that have ended are let go, so that a long test keeps
            // few descriptors.
            std::erase_if(w.programs, [](const WatchedProgram &p) {
                if (!ended(p.fd))
                    return false;
                close(p.fd);
                return true;
            });
            w.programs.push_back({static_cast<pid_t>(a), fd});
            fd = -1;
        }
        if (fd >= 0)
            close(fd);
    }
}

// Whether one of the NUL-separated entries of env is one of entries.
bool has_entry(const std::string &env, const std::vector<std::string> &entries)
{
    for (size_t at = 0; at < env.size();) {
        size_t end = env.find('\0', at);
        if (end == std::string::npos)
            end = env.size();
        std::string_view e(env.data() + at, end - at);
        for (const std::string &x : entries)
            if (e == x)
                return true;
        at = end + 1;
    }
    return false;
}

std::string read_proc(const std::string &path)
{
    std::string s;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return s;
    char buf[8192];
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

// Calls f with every process but this one.
void each_process(const std::function<void(pid_t)> &f)
{
    DIR *d = opendir("/proc");
    if (d == nullptr)
        return;
    const pid_t self = getpid();
    while (dirent *e = readdir(d)) {
        char *end = nullptr;
        long n = strtol(e->d_name, &end, 10);
        if (n > 0 && *end == '\0' && n != self)
            f(static_cast<pid_t>(n));
    }
    closedir(d);
}

// The process group of pid, or -1.
pid_t group_of(pid_t pid)
{
    std::string st = read_proc("/proc/" + std::to_string(pid) + "/stat");
    size_t close_paren = st.rfind(')');
    if (close_paren == std::string::npos)
        return -1;
    char state = 0;
    int ppid = 0, pgrp = -1;
    if (sscanf(st.c_str() + close_paren + 1, " %c %d %d", &state, &ppid, &pgrp) != 3)
        return -1;
    return pgrp;
}

// Every process that is the test's, each with a descriptor: those whose
// environment carries a marker, the programs the watcher was told of that
// still run, and the members of their process groups (a group whose
// leader runs cannot be another's).
std::vector<WatchedProgram> test_processes(const Watch &w, const std::vector<std::string> &markers)
{
    std::vector<WatchedProgram> found;
    std::set<pid_t> groups;
    for (const WatchedProgram &p : w.programs) {
        if (ended(p.fd))
            continue;
        pid_t g = group_of(p.pid);
        if (g == p.pid)
            groups.insert(g);
        int fd = fcntl(p.fd, F_DUPFD_CLOEXEC, 0);
        if (fd >= 0)
            found.push_back({p.pid, fd});
    }
    const size_t told = found.size();
    each_process([&](pid_t pid) {
        if (std::any_of(found.begin(), found.begin() + static_cast<long>(told),
                        [&](const WatchedProgram &p) { return p.pid == pid; }))
            return;
        // The descriptor first: what is read next is of this process only
        // if it has not ended by the time the reading is done.
        int fd = open_pidfd(pid);
        if (fd < 0)
            return;
        bool ours = (!groups.empty() && groups.count(group_of(pid)) != 0) ||
                    has_entry(read_proc("/proc/" + std::to_string(pid) + "/environ"), markers);
        if (ours && !ended(fd))
            found.push_back({pid, fd});
        else
            close(fd);
    });
    return found;
}

// How long the watcher waits for what it ended to be gone: generous, for a
// loaded machine.
constexpr auto kEndDeadline = std::chrono::seconds(60);

// Ends every process of the test; the processes it ended.
std::set<pid_t> end_test_processes(const Watch &w, const std::vector<std::string> &markers)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + kEndDeadline;
    std::set<pid_t> gone;
    // A process may start another while its turn comes (tolm starts its
    // workers): rounds go on until one finds none.
    for (;;) {
        std::vector<WatchedProgram> found = test_processes(w, markers);
        if (found.empty())
            break;
        std::vector<pollfd> waits;
        for (const WatchedProgram &p : found) {
            if (pidfd_kill(p.fd) == 0 || errno == ESRCH)
                gone.insert(p.pid);
            waits.push_back({p.fd, POLLIN, 0});
        }
        while (!waits.empty()) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                break;
            if (poll(waits.data(), waits.size(), static_cast<int>(left)) < 0 && errno != EINTR)
                break;
            std::erase_if(waits, [](const pollfd &p) { return p.revents != 0; });
        }
        for (const WatchedProgram &p : found)
            close(p.fd);
        if (Clock::now() >= deadline)
            break;
    }
    return gone;
}

// The System V segments and semaphores of the test: the Common Area and its
// semaphore of a daemon in one of its roots (keyed on the root), and the
// segments its programs made, once nothing is attached to them.
void remove_test_ipc(const Watch &w, const std::set<pid_t> &gone)
{
    std::set<key_t> shm_keys, sem_keys;
    for (const WatchedRoot &r : w.roots) {
        if (r.shm_key != -1 && r.shm_key != IPC_PRIVATE)
            shm_keys.insert(r.shm_key);
        if (r.sem_key != -1 && r.sem_key != IPC_PRIVATE)
            sem_keys.insert(r.sem_key);
    }
    std::istringstream shm(read_proc("/proc/sysvipc/shm"));
    std::string line;
    std::getline(shm, line);
    while (std::getline(shm, line)) {
        long key = 0, size = 0, nattch = 0;
        int id = -1, perms = 0, cpid = 0, lpid = 0;
        if (sscanf(line.c_str(), "%ld %d %o %ld %d %d %ld", &key, &id, &perms, &size, &cpid, &lpid, &nattch) != 7)
            continue;
        if (nattch == 0 && (shm_keys.count(static_cast<key_t>(key)) || gone.count(cpid)))
            shmctl(id, IPC_RMID, nullptr);
    }
    std::istringstream sem(read_proc("/proc/sysvipc/sem"));
    std::getline(sem, line);
    while (std::getline(sem, line)) {
        long key = 0;
        int id = -1;
        if (sscanf(line.c_str(), "%ld %d", &key, &id) != 2 || !sem_keys.count(static_cast<key_t>(key)))
            continue;
        // The last to use it is one of the test's processes, or none that runs.
        int last = semctl(id, 0, GETPID);
        if (last <= 0 || gone.count(last) || (kill(last, 0) != 0 && errno == ESRCH))
            semctl(id, 0, IPC_RMID);
    }
}

// A root is removed only when it is a folder below a temporary folder.
void remove_test_root(const std::string &root)
{
    struct stat st {};
    if (lstat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return;
    char real[PATH_MAX];
    if (realpath(root.c_str(), real) == nullptr)
        return;
    std::error_code ec;
    const char *bases[] = {"/tmp", getenv("TMPDIR")};
    for (const char *b : bases) {
        char base[PATH_MAX];
        if (b != nullptr && *b != '\0' && realpath(b, base) != nullptr && lies_below(real, base)) {
            fs::remove_all(real, ec);
            return;
        }
    }
}

// The watcher: waits for the test process (test, its descriptor) to end,
// taking the messages of sock meanwhile, then ends and removes what the
// test left.
[[noreturn]] void watch_test(int test, int sock, const std::string &root)
{
    // Nothing of the test stays open here: CTest reads the test's output
    // until every writer has closed it.
    int keep_test = fcntl(test, F_DUPFD_CLOEXEC, 10);
    int keep_sock = sock >= 0 ? fcntl(sock, F_DUPFD_CLOEXEC, 11) : -1;
    int null = open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; fd++)
        dup2(null, fd);
    test = dup3(keep_test, 3, O_CLOEXEC);
    sock = keep_sock >= 0 ? dup3(keep_sock, 4, O_CLOEXEC) : -1;
    close_range(5, ~0U, 0);
    prctl(PR_SET_NAME, "test-end", 0, 0, 0);
    signal(SIGINT, SIG_IGN);
    signal(SIGHUP, SIG_IGN);
    signal(SIGPIPE, SIG_IGN);
    rlimit lim {};
    if (getrlimit(RLIMIT_NOFILE, &lim) == 0) {
        lim.rlim_cur = lim.rlim_max;
        setrlimit(RLIMIT_NOFILE, &lim);
    }
    Watch w;
    for (;;) {
        pollfd p[2] = {{test, POLLIN, 0}, {sock, POLLIN, 0}};
        if (poll(p, sock >= 0 ? 2 : 1, -1) < 0 && errno != EINTR)
            break;
        if (sock >= 0 && p[1].revents != 0)
            take_messages(sock, w);
        if (p[0].revents != 0)
            break;
    }
    if (sock >= 0)
        take_messages(sock, w);
    std::vector<std::string> markers{"PANEL_TEST_EQUIPMENT=" + root, "PANEL_ROOT=" + root};
    for (const WatchedRoot &r : w.roots)
        markers.push_back("PANEL_ROOT=" + r.path);
    std::set<pid_t> gone = end_test_processes(w, markers);
    remove_test_ipc(w, gone);
    for (const WatchedRoot &r : w.roots)
        remove_test_root(r.path);
    remove_test_root(root);
    _exit(0);
}

// Leaves the watcher of this process's end (double-forked, in a session of
// its own, so that nothing that ends the test or its process group ends it).
void start_watcher(const char *root)
{
    int test = open_pidfd(getpid());
    if (test < 0)
        return;
    int sock = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un a;
    if (sock >= 0 && (!watch_address(root, &a) || bind(sock, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0)) {
        close(sock);
        sock = -1;
    }
    pid_t mid = fork();
    if (mid == 0) {
        setsid();
        if (fork() == 0)
            watch_test(test, sock, root);
        _exit(0);
    }
    close(test);
    if (sock >= 0)
        close(sock);
    if (mid > 0) {
        while (waitpid(mid, nullptr, 0) < 0 && errno == EINTR) {
        }
        watched = sock >= 0;
    }
}

} // namespace

std::string machine_tool(const std::string &board_path)
{
    std::string name = fs::path(board_path).filename().string();
    for (const std::string &p : {board_path, "/usr" + board_path, "/bin/" + name, "/usr/bin/" + name})
        if (access(p.c_str(), X_OK) == 0)
            return p;
    return {};
}

int put_tool_wrapper(const std::string &root, const std::string &board_path, const std::string &program)
{
    if (board_path.size() < 2 || board_path[0] != '/' || board_path.find("/..") != std::string::npos ||
        program.empty() || program[0] != '/' || program.find('\'') != std::string::npos)
        return -1;
    const std::string file = root + board_path;
    const fs::path folder = fs::path(file).parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The folder must be the root's own: a link among the folders of the
    // path would lead the file out of the root.
    char real_root[PATH_MAX], real_folder[PATH_MAX];
    if (realpath(root.c_str(), real_root) == nullptr || realpath(folder.c_str(), real_folder) == nullptr ||
        (strcmp(real_folder, real_root) != 0 && !lies_below(real_folder, real_root)))
        return -1;
    struct stat st {};
    if (lstat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return -1;
    if (unlink(file.c_str()) != 0 && errno != ENOENT)
        return -1;
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0755);
    if (fd < 0)
        return -1;
    bool ok = write_all(fd, "#!/bin/sh\nexec '" + program + "' \"$@\"\n") && fchmod(fd, 0755) == 0;
    // The program's date: the menu shows the daemon's as its version.
    struct stat ps {};
    if (ok && stat(program.c_str(), &ps) == 0) {
        const timespec times[2] = {ps.st_atim, ps.st_mtim};
        futimens(fd, times);
    }
    return close(fd) == 0 && ok ? 0 : -1;
}

void make_board_folders(const std::string &root)
{
    std::error_code ec;
    for (const char *d : {"/var/log2", "/var/log", "/var/tmp", "/tmp", "/mnt/data", "/mnt/usb", "/var/nfs",
                          "/usr/local/lib/Varnix", "/usr/local/sbin", "/usr/local/etc", "/proc/scsi", "/sbin", "/bin",
                          "/usr/bin"})
        fs::create_directories(root + d, ec);
    write_file(root + "/mnt/data/.HARDDISK_IS_AVAILABLE_1.0.0", "");
}

void put_stand_in(const std::string &root, const std::string &board_path, int status)
{
    std::string name = fs::path(board_path).filename().string();
    // The root may hold a link to this machine's own tool at that path:
    // the stand-in replaces the link, never writes through it.
    std::error_code ec;
    fs::remove(root + board_path, ec);
    write_file(root + board_path, "#!/bin/sh\necho \"$*\" >> '" + root + "/var/tmp/" + name + ".calls'\nexit " +
                                      std::to_string(status) + "\n");
    chmod((root + board_path).c_str(), 0755);
}

void put_board_tools(const std::string &root)
{
    for (const BoardTool &t : board_tools()) {
        if (t.kind == TOOL_STAND_IN) {
            put_stand_in(root, t.path, t.status);
            continue;
        }
        std::string real = machine_tool(t.path);
        if (!real.empty())
            put_tool_wrapper(root, t.path, real);
    }
}

void watch_root(const std::string &root)
{
    if (!watched || root.empty() || root[0] != '/')
        return;
    tell_watcher("R " + std::to_string(ftok(root.c_str(), 1)) + " " + std::to_string(ftok(root.c_str(), 2)) + " " +
                     root,
                 -1);
}

std::vector<pid_t> processes_with(const std::string &entry)
{
    std::vector<pid_t> out;
    each_process([&](pid_t pid) {
        if (has_entry(read_proc("/proc/" + std::to_string(pid) + "/environ"), {entry}))
            out.push_back(pid);
    });
    return out;
}

void watch_program(pid_t pid)
{
    if (!watched || pid <= 0)
        return;
    int fd = open_pidfd(pid);
    if (fd < 0)
        return;
    tell_watcher("P " + std::to_string(pid), fd);
    close(fd);
}

std::string guard_equipment(bool tools)
{
    // A binary that test equipment starts as one of the programs (and is
    // often killed at the end) shares the root of the one that started it.
    const char *inherited = std::getenv("PANEL_TEST_EQUIPMENT");
    struct stat st {};
    if (inherited != nullptr && inherited[0] == '/' && stat(inherited, &st) == 0 && S_ISDIR(st.st_mode)) {
        panel_mark_test_equipment(inherited);
        // Its roots and programs are told to the watcher of the process
        // that made the root.
        std::snprintf(equipment_root, sizeof equipment_root, "%s", inherited);
        sockaddr_un a;
        struct stat sock {};
        watched = watch_address(equipment_root, &a) && stat(a.sun_path, &sock) == 0 && S_ISSOCK(sock.st_mode);
        return inherited;
    }
    std::string tmpl = (fs::temp_directory_path() / "panel-equipment.XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) {
        std::perror("test equipment: no temporary root");
        std::abort();
    }
    std::snprintf(guard_root, sizeof guard_root, "%s", buf.data());
    std::snprintf(equipment_root, sizeof equipment_root, "%s", buf.data());
    guard_pid = getpid();
    std::atexit(remove_guard_root);
    start_watcher(guard_root);
    if (tools) {
        make_board_folders(guard_root);
        put_board_tools(guard_root);
    } else {
        const char *given = std::getenv("PANEL_ROOT");
        if (given == nullptr || *given == '\0')
            setenv("PANEL_ROOT", guard_root, 1);
    }
    panel_mark_test_equipment(guard_root);
    return guard_root;
}

ScopedPanelRoot::ScopedPanelRoot(const char *value)
{
    if (const char *r = std::getenv("PANEL_ROOT")) {
        had_ = true;
        old_ = r;
    }
    if (value)
        setenv("PANEL_ROOT", value, 1);
    else
        unsetenv("PANEL_ROOT");
}

ScopedPanelRoot::~ScopedPanelRoot()
{
    if (had_)
        setenv("PANEL_ROOT", old_.c_str(), 1);
    else
        unsetenv("PANEL_ROOT");
}

std::string unmet_calls(const std::string &root, std::span<const StandInCall> calls)
{
    std::string unmet;
    for (const StandInCall &c : calls) {
        if (c.tool == nullptr)
            continue;
        std::ifstream f(root + "/var/tmp/" + c.tool + ".calls", std::ios::binary);
        std::string got(std::istreambuf_iterator<char>(f), {});
        std::string want = c.lines;
        for (size_t at; (at = want.find("%R")) != std::string::npos;)
            want.replace(at, 2, root);
        if (got != want)
            unmet += std::string(c.tool) + ": recorded [" + got + "], should be [" + want + "]\n";
    }
    return unmet;
}

} // namespace testsupport
