// However a test process ends, nothing it started stays: a test process that
// runs the simulator, Varnix and tolm (with its workers) and is then killed
// outright leaves no process, no Common Area segment or semaphore and no
// root behind.
#include "tests/support/equipment.h"
#include "tests/support/support.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace testsupport;

namespace {

// Set for the inner run: the file it tells what it started.
constexpr const char *kReportVariable = "PANEL_TEST_END_REPORT";

std::string comm_of(pid_t pid)
{
    std::string c = read_text("/proc/" + std::to_string(pid) + "/comm");
    if (!c.empty() && c.back() == '\n')
        c.pop_back();
    return c;
}

pid_t parent_of(pid_t pid)
{
    std::string st = read_text("/proc/" + std::to_string(pid) + "/stat");
    size_t at = st.rfind(')');
    char state = 0;
    int ppid = -1;
    if (at == std::string::npos || sscanf(st.c_str() + at + 1, " %c %d", &state, &ppid) != 2)
        return -1;
    return ppid;
}

int id_of(const char *table, key_t key)
{
    std::istringstream in(read_text(std::string("/proc/sysvipc/") + table));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        long k = 0;
        int id = -1;
        if (sscanf(line.c_str(), "%ld %d", &k, &id) == 2 && static_cast<key_t>(k) == key)
            return id;
    }
    return -1;
}

// The inner run: a stack in a root of its own, told to the outer run, then
// a wait to be killed (it ends by itself only when the outer run has gone).
void run_stack_until_killed(const std::string &report)
{
    TempRoot root;
    const int off = pick_port_offset({9800, 9801, 9999, 10000, 10001, 10003, 10004});
    ASSERT_GT(off, 0);
    ASSERT_TRUE(root.wrap_tool("/usr/local/sbin/tolm", bin_path("tolm")));
    for (const char *tool : {"/usr/bin/find", "/bin/cp", "/bin/mkdir", "/bin/rm", "/bin/mv", "/bin/df"})
        ASSERT_TRUE(root.wrap_tool(tool)) << tool;
    root.write("/usr/local/lib/Varnix/Varnix.ini", "LogInitLevel=3\nInitialRead=0\nReadTallyDataInterval=0\n");
    const std::map<std::string, std::string> env{{"PANEL_ROOT", root.path()},
                                                 {"PANEL_PORT_OFFSET", std::to_string(off)}};
    Child sim, varnix;
    ASSERT_TRUE(sim.start({bin_path("procsim"), "--offset", std::to_string(off)}, env, root.at("/var/tmp/procsim.out")));
    ASSERT_TRUE(wait_until([&] { return port_listening(9801 + off); }, kWaitMs));
    ASSERT_TRUE(varnix.start({bin_path("Varnix"), "127.0.0.1"}, env, root.at("/var/tmp/varnix.out")));
    // Up: the Common Area is there and tolm runs its workers.
    const std::string marker = "PANEL_ROOT=" + root.path();
    ASSERT_TRUE(wait_until(
        [&] {
            if (id_of("shm", ftok(root.path().c_str(), 1)) < 0 || id_of("sem", ftok(root.path().c_str(), 2)) < 0)
                return false;
            for (pid_t p : processes_with(marker))
                if (comm_of(p) == "tolm" && comm_of(parent_of(p)) == "tolm")
                    return true;
            return false;
        },
        4 * kWaitMs))
        << root.read("/var/tmp/varnix.out");
    std::ostringstream out;
    out << "equipment " << std::getenv("PANEL_TEST_EQUIPMENT") << "\nroot " << root.path() << "\nshm "
        << id_of("shm", ftok(root.path().c_str(), 1)) << "\nsem " << id_of("sem", ftok(root.path().c_str(), 2))
        << "\n";
    for (pid_t p : processes_with(marker))
        out << "pid " << p << "\n";
    std::ofstream(report + ".part") << out.str();
    fs::rename(report + ".part", report);
    int outer = static_cast<int>(syscall(SYS_pidfd_open, getppid(), 0));
    pollfd p{outer, POLLIN, 0};
    poll(&p, 1, 40 * kWaitMs);
}

struct Report {
    std::string equipment, root;
    int shm = -1, sem = -1;
    std::vector<pid_t> pids;
};

Report read_report(const std::string &file)
{
    Report r;
    std::istringstream in(read_text(file));
    for (std::string word; in >> word;) {
        if (word == "equipment")
            in >> r.equipment;
        else if (word == "root")
            in >> r.root;
        else if (word == "shm")
            in >> r.shm;
        else if (word == "sem")
            in >> r.sem;
        else if (word == "pid") {
            pid_t p = 0;
            in >> p;
            r.pids.push_back(p);
        }
    }
    return r;
}

bool segment_there(int id)
{
    shmid_ds ds{};
    return id >= 0 && shmctl(id, IPC_STAT, &ds) == 0;
}

bool semaphore_there(int id) { return id >= 0 && semctl(id, 0, GETVAL) >= 0; }

// What of the inner run is still there, one line each; empty when nothing.
std::string what_stays(const Report &r, const std::vector<int> &pidfds, const std::string &report_entry)
{
    std::string left;
    for (size_t i = 0; i < pidfds.size(); i++) {
        pollfd p{pidfds[i], POLLIN, 0};
        if (poll(&p, 1, 0) == 0)
            left += "process " + std::to_string(r.pids[i]) + " (" + comm_of(r.pids[i]) + ")\n";
    }
    for (const std::string &entry : {"PANEL_TEST_EQUIPMENT=" + r.equipment, "PANEL_ROOT=" + r.root, report_entry})
        for (pid_t p : processes_with(entry))
            left += "process " + std::to_string(p) + " (" + comm_of(p) + ") with " + entry + "\n";
    if (segment_there(r.shm))
        left += "Common Area segment " + std::to_string(r.shm) + "\n";
    if (semaphore_there(r.sem))
        left += "semaphore " + std::to_string(r.sem) + "\n";
    for (const std::string &d : {r.root, r.equipment})
        if (fs::exists(d))
            left += "root " + d + "\n";
    return left;
}

TEST(TestEnd, NothingOfAKilledTestStays)
{
    if (const char *report = std::getenv(kReportVariable)) {
        run_stack_until_killed(report);
        return;
    }
    TempRoot dir;
    const std::string report = dir.at("/report");
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    // The inner run is a test process of its own: it does not share this
    // one's equipment root, so it makes its own and leaves its own watcher.
    Child inner;
    ASSERT_TRUE(inner.start({self, "--gtest_filter=TestEnd.NothingOfAKilledTestStays"},
                            {{kReportVariable, report}, {"PANEL_TEST_EQUIPMENT", ""}}, dir.at("/inner.out")));
    ASSERT_TRUE(wait_until([&] { return fs::exists(report) || !inner.running(); }, 8 * kWaitMs));
    ASSERT_TRUE(fs::exists(report)) << "the inner run started no stack:\n" << dir.read("/inner.out");
    const Report r = read_report(report);
    ASSERT_FALSE(r.equipment.empty());
    ASSERT_FALSE(r.root.empty());
    ASSERT_GE(r.shm, 0);
    ASSERT_GE(r.sem, 0);
    // The processes of the stack (a tool tolm ran may have ended since).
    Report held = r;
    held.pids.clear();
    std::vector<int> pidfds;
    for (pid_t p : r.pids) {
        int fd = static_cast<int>(syscall(SYS_pidfd_open, p, 0));
        if (fd >= 0) {
            held.pids.push_back(p);
            pidfds.push_back(fd);
        }
    }
    ASSERT_FALSE(pidfds.empty());

    inner.stop(SIGKILL);
    const std::string report_entry = std::string(kReportVariable).append("=").append(report);
    std::string left;
    EXPECT_TRUE(wait_until([&] { return (left = what_stays(held, pidfds, report_entry)).empty(); }, 4 * kWaitMs))
        << "left behind by the killed test:\n" << left;

    // Whatever stayed goes now, so that a failure here leaves nothing either.
    for (int fd : pidfds) {
        syscall(SYS_pidfd_send_signal, fd, SIGKILL, nullptr, 0);
        close(fd);
    }
    for (const std::string &entry : {"PANEL_TEST_EQUIPMENT=" + r.equipment, "PANEL_ROOT=" + r.root, report_entry})
        for (pid_t p : processes_with(entry))
            kill(p, SIGKILL);
    if (segment_there(r.shm))
        shmctl(r.shm, IPC_RMID, nullptr);
    if (semaphore_there(r.sem))
        semctl(r.sem, 0, IPC_RMID);
    std::error_code ec;
    for (const std::string &d : {r.root, r.equipment})
        if (d.rfind("/tmp/", 0) == 0)
            fs::remove_all(d, ec);
}

} // namespace
