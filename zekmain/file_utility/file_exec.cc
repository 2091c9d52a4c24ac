// The file module's tool runner: outside tools (/bin/rm, /bin/cp, /bin/tar
// ...) run as children without a shell, every name one argument; wildcards
// are expanded here, and targets are checked to lie inside their tree.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "common/board_tool.h"
#include "common/child.h"
#include "common/panel_env.h"
#include "zekmain/file_utility/file_proj_int.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/system/zek_sys_svc.h"

namespace {

constexpr int ARGV_MAX = 256;

// In the child: stdout (and stderr) to out_path when given, then exec.
[[noreturn]] void exec_child(const char *const argv[], const char *out_path)
{
    if (out_path) {
        int fd = open(out_path, O_WRONLY | O_CREAT | O_TRUNC, 0664);
        if (fd < 0)
            child_finish(127);
        dup2(fd, STDOUT_FILENO);
        close(fd);
    }
    char path[PATH_MAX];
    if (panel_tool_path(argv[0], path, sizeof(path)) < 0)
        child_finish(127);
    char *args[ARGV_MAX + 1];
    int n = 0;
    for (; argv[n] && n < ARGV_MAX; n++)
        args[n] = const_cast<char *>(argv[n]);
    args[n] = nullptr;
    if (const char *slash = std::strrchr(argv[0], '/'))
        args[0] = const_cast<char *>(slash + 1);
    execv(path, args);
    std::fprintf(stderr, "file_run_argv: cannot run %s: %s\n", path, std::strerror(errno));
    child_finish(127);
}

// Whether argv names a tool by its absolute path (reported when not).
bool tool_path_ok(const char *const argv[])
{
    if (!argv || !argv[0] || argv[0][0] != '/') {
        std::fprintf(stderr, "file_run_argv: no tool path\n");
        return false;
    }
    return true;
}

// Runs argv as a child (its output into out_path when given) and waits for
// it: 0 with its wait status in *status, -1 when it could not be forked
// (reported with report_fork) or waited for.
int fork_and_wait(const char *const argv[], const char *out_path, bool report_fork, int *status)
{
    ChildWaitable waitable;
    ChildSignals saved;
    std::fflush(nullptr);
    pid_t pid = child_hold_and_fork(&saved);
    if (pid < 0) {
        if (report_fork)
            std::fprintf(stderr, "file_run_argv: %s: fork failed\n", argv[0]);
        return -1;
    }
    if (pid == 0)
        exec_child(argv, out_path);
    int rc = child_wait(pid, status);
    child_restore_signals(&saved, false);
    return rc < 0 ? -1 : 0;
}

int run(const char *const argv[], const char *out_path)
{
    if (!tool_path_ok(argv))
        return -1;
    int n = 0;
    while (argv[n])
        if (++n > ARGV_MAX) {
            std::fprintf(stderr, "file_run_argv: %s: too many arguments\n", argv[0]);
            return -1;
        }
    int status = 0;
    if (fork_and_wait(argv, out_path, true, &status) != 0)
        return -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "file_run_argv: %s ended with status 0x%x\n", argv[0], status);
        return -1;
    }
    return 0;
}

// The resolved form of path: its longest existing head through realpath,
// the rest appended as written. A ".." or "." in the rest fails.
bool resolve(const char *path, std::string &out)
{
    if (!path || !*path)
        return false;
    std::string head = path;
    std::string tail;
    while (true) {
        char buf[PATH_MAX];
        if (realpath(head.c_str(), buf)) {
            out = buf;
            if (!tail.empty()) {
                if (out != "/")
                    out += '/';
                out += tail;
            }
            return true;
        }
        if (errno != ENOENT && errno != ENOTDIR)
            return false;
        while (head.size() > 1 && head.back() == '/')
            head.pop_back();
        size_t slash = head.rfind('/');
        std::string part = slash == std::string::npos ? head : head.substr(slash + 1);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (!tail.empty())
            part.append(1, '/').append(tail);
        tail.swap(part);
        if (slash == std::string::npos)
            head.assign(1, '.');
        else
            head.resize(slash == 0 ? 1 : slash);
    }
}

} // namespace

int file_run_argv(const char *const argv[]) { return run(argv, nullptr); }

int file_run_argv_out(const char *const argv[], const char *out_path)
{
    if (!out_path)
        return -1;
    return run(argv, out_path);
}

int file_glob_dir(const char *dir, const char *pattern, char (*names)[256], int max, int *count)
{
    if (count)
        *count = 0;
    if (!dir || !pattern || !names || max < 0 || !count)
        return -1;
    DIR *d = opendir(dir);
    if (!d) {
        std::fprintf(stderr, "file_glob_dir: cannot open %s: %s\n", dir, std::strerror(errno));
        return -1;
    }
    std::vector<std::string> found;
    while (struct dirent *e = readdir(d)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, ".."))
            continue;
        if (fnmatch(pattern, e->d_name, FNM_PERIOD) == 0)
            found.emplace_back(e->d_name);
    }
    closedir(d);
    std::sort(found.begin(), found.end());
    int rc = 0;
    if (static_cast<long>(found.size()) > max) {
        std::fprintf(stderr, "file_glob_dir: %s/%s: %zu names, room for %d\n", dir, pattern, found.size(), max);
        rc = -1;
    }
    int n = 0;
    for (const std::string &s : found) {
        if (n >= max)
            break;
        if (s.size() >= 256)
            continue;
        std::memcpy(names[n], s.c_str(), s.size() + 1);
        n++;
    }
    *count = n;
    return rc;
}

int file_path_inside(const char *root, const char *path)
{
    std::string r, p;
    if (!resolve(root, r) || !resolve(path, p))
        return 0;
    if (p == r)
        return 1;
    if (r == "/")
        return 1;
    return p.size() > r.size() && p.compare(0, r.size(), r) == 0 && p[r.size()] == '/';
}

int file_run_argv_status(const char *const argv[], int *status)
{
    if (!tool_path_ok(argv))
        return -1;
    int st = 0;
    if (fork_and_wait(argv, nullptr, false, &st) != 0)
        return -1;
    if (WIFEXITED(st) && WEXITSTATUS(st) == 127)
        return -1; // the tool could not be run
    if (status)
        *status = st;
    return 0;
}
