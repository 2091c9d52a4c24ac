/*
 * Runs the daemon as a child process and watches it from outside through /proc and its request
 * port. start() sets the port that client() connects to, so it must come first. Bytes received by
 * await() gather in one buffer that lasts across calls and is parsed again from its beginning each
 * time.
 */
#include "tests/tolm/support/daemon_kit.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <unistd.h>

namespace daemon_kit {

using namespace testsupport;

std::vector<pid_t> children_of(pid_t ppid)
{
    std::vector<pid_t> out;
    DIR *d = opendir("/proc");
    if (!d)
        return out;
    while (dirent *e = readdir(d)) {
        // Names that are not numbers, such as "self", convert to 0 and are skipped.
        pid_t pid = atoi(e->d_name);
        if (pid <= 0)
            continue;
        std::string st = read_text("/proc/" + std::string(e->d_name) + "/stat");
        // The command name stands in parentheses and may itself hold spaces or ')', so the fields
        // are counted from the last ')'.
        size_t rp = st.rfind(')');
        if (rp == std::string::npos)
            continue;
        char state = 0;
        int parent = 0;
        if (sscanf(st.c_str() + rp + 1, " %c %d", &state, &parent) == 2 && parent == ppid)
            out.push_back(pid);
    }
    closedir(d);
    return out;
}

bool process_alive(pid_t pid)
{
    std::string st = read_text("/proc/" + std::to_string(pid) + "/stat");
    if (st.empty())
        return false;
    size_t rp = st.rfind(')');
    // The state letter follows ") ", two places after the parenthesis. A zombie keeps its entry
    // until it is reaped.
    return rp != std::string::npos && st[rp + 2] != 'Z';
}

long peak_memory_kb(pid_t pid)
{
    std::string st = read_text("/proc/" + std::to_string(pid) + "/status");
    size_t at = st.find("VmHWM:");
    return at == std::string::npos ? -1 : atol(st.c_str() + at + 6);
}

bool TolmDaemon::start(TempRoot &root)
{
    for (const char *tool : {"/usr/bin/find", "/bin/cp", "/bin/mkdir", "/bin/rm", "/bin/mv", "/bin/df"})
        if (!root.wrap_tool(tool))
            return false;
    // The daemon gets this same offset in its environment, so both sides agree on the port.
    int offset = pick_port_offset({10004});
    port_ = 10004 + offset;
    if (!daemon_.start({bin_path("tolm")}, {{"PANEL_ROOT", root.path()}, {"PANEL_PORT_OFFSET", std::to_string(offset)}},
                       root.at("/var/tmp/tolm.out")))
        return false;
    // The port is watched in the kernel's table, not probed: a probe
    // connection would take a client id of its own for a while.
    return wait_until([&] { return port_listening(port_); }, kWaitMs) &&
           wait_until([&] { return children_of(daemon_.pid()).size() >= 10; }, kWaitMs);
}

bool TolmDaemon::stop()
{
    pid_t main_pid = daemon_.pid();
    // Listed before the kill, because orphans get a new parent and could no longer be found by
    // this one.
    std::vector<pid_t> workers = children_of(main_pid);
    daemon_.stop(SIGKILL);
    // No worker and no command outlives the main process.
    return wait_until(
        [&] {
            for (pid_t w : workers)
                if (process_alive(w))
                    return false;
            return true;
        },
        kWaitMs);
}

int TolmDaemon::client() const
{
    return tcp_connect(port_, kWaitMs);
}

// A reply read by an earlier call counts at once, and one received reply satisfies equal entries
// in `want`. The outcome of the wait is not reported, so after a timeout the caller sees only what
// came.
std::vector<tolm_kit::Reply> TolmDaemon::await(int fd, const std::vector<tolm_kit::Reply> &want)
{
    recv_until(
        fd, acc_,
        [&](const std::string &a) {
            std::vector<tolm_kit::Reply> got = tolm_kit::parse_replies(a);
            for (const tolm_kit::Reply &w : want)
                if (std::find(got.begin(), got.end(), w) == got.end())
                    return false;
            return true;
        },
        kWaitMs);
    return tolm_kit::parse_replies(acc_);
}

} // namespace daemon_kit
