#include "tests/qx2/support/real_stack.h"

#include "tests/qx2/support/menu_kit.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace real_stack {

using namespace testsupport;

namespace {

// The daemon keeps at most ten turned logs ("<path>.0" to "<path>.9").
constexpr int kTurnedKept = 10;

// The bytes of file `path` from offset `from` to its end (empty when it
// cannot be read), and its size (0 when it does not exist).
std::string read_from(const std::string &path, size_t from)
{
    std::string out;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return out;
    char buf[65536];
    ssize_t n;
    while ((n = pread(fd, buf, sizeof buf, static_cast<off_t>(from + out.size()))) > 0)
        out.append(buf, static_cast<size_t>(n));
    close(fd);
    return out;
}

size_t file_size(const std::string &path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
}

// What is left to read of the open file fd.
std::string drain(int fd)
{
    std::string out;
    if (fd < 0)
        return out;
    char buf[65536];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0)
        out.append(buf, static_cast<size_t>(n));
    return out;
}

} // namespace

LogTail::LogTail(std::string path, size_t from) : path_(std::move(path))
{
    fd_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0)
        return;
    if (from == std::string::npos) {
        lseek(fd_, 0, SEEK_END);
        return;
    }
    struct stat st {};
    if (fstat(fd_, &st) == 0 && static_cast<size_t>(st.st_size) < from) {
        pending_ = read_from(path_ + ".0", from);
        from = 0;
    }
    lseek(fd_, static_cast<off_t>(from), SEEK_SET);
}

LogTail::~LogTail()
{
    if (fd_ >= 0)
        close(fd_);
}

std::string LogTail::more()
{
    std::string out = std::move(pending_);
    pending_.clear();
    out += drain(fd_);
    struct stat now {}, held {};
    if (stat(path_.c_str(), &now) != 0)
        return out;
    bool holding = fd_ >= 0 && fstat(fd_, &held) == 0;
    if (holding && held.st_ino == now.st_ino && held.st_dev == now.st_dev)
        return out;
    // Turned over, perhaps several times since the last call (a busy
    // daemon on a loaded machine turns a megabyte log every few tenths of a
    // second): what the daemon wrote to the file held before it turned is
    // read now, then every newer file, oldest first.
    out += drain(fd_);
    // Newest first: the log, then "<path>.0", "<path>.1" and on until the
    // file held. A turn while they are opened moves files to higher
    // numbers, so a file may be opened twice but none is passed over.
    std::vector<int> newer;
    auto seen = [&](const struct stat &st) {
        for (int fd : newer) {
            struct stat o {};
            if (fstat(fd, &o) == 0 && o.st_ino == st.st_ino && o.st_dev == st.st_dev)
                return true;
        }
        return false;
    };
    for (int n = -1; n < kTurnedKept; n++) {
        std::string name = n < 0 ? path_ : path_ + "." + std::to_string(n);
        int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue; // not there, or between its removal and a rename
        struct stat st {};
        if (fstat(fd, &st) != 0 || seen(st)) {
            close(fd);
            continue;
        }
        if (holding && st.st_ino == held.st_ino && st.st_dev == held.st_dev) {
            close(fd);
            break;
        }
        newer.push_back(fd);
        // Without a file held, only the log itself is new.
        if (!holding)
            break;
    }
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
    if (newer.empty())
        return out;
    for (size_t i = newer.size() - 1; i > 0; i--) {
        out += drain(newer[i]);
        close(newer[i]);
    }
    fd_ = newer[0];
    return out + drain(fd_);
}

size_t RealStack::log_size() const { return file_size(root.at("/var/log2/Varnix.log")); }

void RealStack::SetUp()
{
    if (!have_tools())
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    // Xvfb starts while the daemon side is set up.
    ASSERT_NO_FATAL_FAILURE(start_display());
    off = pick_port_offset({9800, 9801, 9999, 10000, 10001, 10003, 10004});
    ASSERT_GT(off, 0);
    // Varnix's tools that would change the machine.
    for (const char *tool : {"/sbin/ifconfig", "/sbin/route"})
        root.stand_in_tool(tool, 0);
    // The board's RAM size as its start-up notes it: with 32 MB or more the
    // daemon keeps ten turned logs instead of two, so that what a test
    // looks for early is still there when the start-up has logged more.
    root.write("/var/log2/.ramsize.tmp", "65536\n");
    procsim::Options o;
    o.port_offset = off;
    o.sram = panel_sram;
    if (varnix_ini_.find("InitialRead=0") == std::string::npos)
        o.field_rate_hz = start_field_rate_hz;
    sim_options(o);
    // The units' models and boards of the system, then the fixture's own
    // settings (a key of its own comes last and holds). The daemon tells
    // its subscribers every fourth field: each notification pass calls
    // every subscription's decoder, and at one a field those passes were
    // most of what a system cost the machine; a value still comes within
    // 70 ms.
    root.write("/usr/local/lib/Varnix/Varnix.ini",
               "ReadTallyDataInterval=4\n" + procsim::varnix_unit_settings(o) + varnix_ini_);
    sim = std::make_unique<procsim::Sim>(o);
    // A read of the top menu: the page-switch group without text.
    sim->set_receive_hook([this](procsim::Sim &, procsim::Link l, const procsim::Bytes &f) {
        if (l != procsim::PANEL_LINK || f.size() != 6 || f[0] != 0 || f[1] != 4 || f[4] != 0 || f[5] != 5)
            return;
        size_t told = relay_up_ ? answers().size() : 0;
        std::lock_guard<std::mutex> g(topmenu_mu_);
        topmenu_reads_.push_back(told);
    });
    sim_made();
    ASSERT_TRUE(sim->start());
    // qx2's own offset, where the relay listens (the simulator holds a
    // port of Varnix's offset now, so another one comes back).
    qoff = pick_port_offset({9801, 10000, 10001});
    ASSERT_GT(qoff, 0);
    ASSERT_NE(qoff, off);
    ASSERT_NO_FATAL_FAILURE(start_varnix());
    ASSERT_TRUE(relay.start({{10001 + qoff, 10001 + off}, {10000 + qoff, 10000 + off}}, Long))
        << "Varnix takes no clients\n" << tail(0);
    relay_up_ = true;
    ASSERT_NO_FATAL_FAILURE(display_ready());
}

void RealStack::TearDown()
{
    for (int fd : fds)
        close(fd);
    qx2.stop();
    relay.stop();
    stop_varnix();
    if (sim)
        sim->stop();
    stop_display();
}

void RealStack::start_varnix()
{
    int before = sim->panel_accepts();
    ASSERT_TRUE(varnix.start({bin_path("Varnix"), "127.0.0.1"},
                             {{"PANEL_ROOT", root.path()}, {"PANEL_PORT_OFFSET", std::to_string(off)}},
                             root.at("/var/tmp/varnix.out")));
    ASSERT_TRUE(sim->wait_for([&] { return sim->panel_accepts() > before && sim->startup_sent() && sim->fields_sent() > 3; },
                              Long))
        << tail(0);
}

void RealStack::stop_varnix()
{
    if (varnix.pid() <= 0 || !varnix.running())
        return;
    int e = tcp_connect(9999 + off, 1000);
    if (e >= 0) {
        int st = 0;
        varnix.wait_exit(Long, &st);
        close(e);
    }
    varnix.stop(15, Long);
}

bool RealStack::run_qx2(const std::string &program, const std::map<std::string, std::string> &env)
{
    std::map<std::string, std::string> all = env;
    all.insert({{"PANEL_ROOT", root.path()}, {"PANEL_PORT_OFFSET", std::to_string(qoff)},
                {"PANEL_TIME_SCALE_PCT", TimeScalePct}, {"DISPLAY", display}, {"SDL_VIDEODRIVER", "x11"}});
    return qx2.start({"/usr/bin/env", "-C", root.path(), program}, all, root.path() + "/qx2.out");
}

void RealStack::wait_started()
{
    ASSERT_TRUE(sent_line("put Info@Initial Read Status#true", StartLong, 0)) << tail(0);
    // The last set's last line of its own, then the initial menu built.
    ASSERT_TRUE(sent_line(xmenu_stack::kLastStartupLine, StartLong, 0)) << tail(0);
    ASSERT_TRUE(sent_line(xmenu_stack::kPageBuiltLine, StartLong, line_at(xmenu_stack::kLastStartupLine, 0)))
        << tail(0);
    // qx2 reads the panel's top menu when Home is first built and again in
    // the start-up's commands; the daemon tells it the top menu when the
    // panel has answered, which on a busy machine is long after the
    // start-up ended. An answer still on its way when a test opens a page
    // takes qx2 back to the top menu's last page, so each read must have
    // had its answer. The daemon tells a subscriber of the item's value,
    // not of each answer: two answers that come before it next looks are
    // told as one line. So the reads are answered when there are as many
    // lines as reads, or when the panel has had every read and a line came
    // after it got the last one. The daemon sends a client's reads to the
    // panel only once its initial read of the panel has gone out, which
    // on a loaded two-core machine has taken well over StartLong.
    // Only the reads of the connection qx2 holds now count: while that
    // initial read runs the daemon closes a text client as it accepts it,
    // and what qx2 sent on such a connection never reached it (qx2 dials
    // again and sends its start-up sets once more). That connection has
    // sent its read once the start-up has.
    auto lines_starting = [](const std::string &s, const std::string &head, size_t from = 0) {
        size_t n = 0;
        for (size_t p = s.find(head, from); p != std::string::npos; p = s.find(head, p + 1))
            if (p == 0 || s[p - 1] == '\n')
                n++;
        return n;
    };
    auto all_answered = [&] {
        size_t reads = lines_starting(sent(), "add TopMenu\n", relay.from_client_joined_at(0));
        if (reads == 0)
            return false;
        std::string told = answers();
        size_t told_from = relay.to_client_joined_at(0);
        if (lines_starting(told, "TopMenu#", told_from) >= reads)
            return true;
        std::lock_guard<std::mutex> g(topmenu_mu_);
        return topmenu_reads_.size() >= reads &&
               lines_starting(told, "TopMenu#", std::max(told_from, topmenu_reads_.back())) > 0;
    };
    ASSERT_TRUE(wait_until(all_answered, 3 * StartLong)) << "the top menu's reads had no answer\n" << tail(0);
    win = wait_window();
    ASSERT_FALSE(win.empty());
}

std::string RealStack::log(size_t from) const { return read_from(root.at("/var/log2/Varnix.log"), from); }

bool RealStack::log_has(const std::string &text, int ms, size_t from) const
{
    // Varnix turns its log over at a megabyte: the current file then
    // restarts small and the older text is in "Varnix.log.0" (and on to
    // ".9").
    // Each look reads only what was written since the last one; `carry`
    // keeps the bytes where `text` may have begun.
    const std::string path = root.at("/var/log2/Varnix.log");
    std::string carry;
    auto look = [&](const std::string &chunk) {
        std::string s = carry + chunk;
        if (s.find(text) != std::string::npos)
            return true;
        carry = s.substr(s.size() - std::min(s.size(), text.size()));
        return false;
    };
    if (from == 0)
        for (int n = 9; n >= 0; n--)
            if (look(read_from(path + "." + std::to_string(n), 0)))
                return true;
    LogTail tail(path, from);
    return wait_until([&] { return look(tail.more()); }, ms);
}

size_t RealStack::line_at(const std::string &line, size_t from) const
{
    std::string s = sent(), whole = line + "\n";
    for (size_t p = s.find(whole, from); p != std::string::npos; p = s.find(whole, p + 1))
        if (p == 0 || s[p - 1] == '\n')
            return p;
    return std::string::npos;
}

bool RealStack::sent_line(const std::string &line, int ms, size_t from) const
{
    return wait_until([&] { return line_at(line, from) != std::string::npos; }, ms);
}

std::string RealStack::tail(size_t from) const
{
    std::string s = sent();
    s = from < s.size() ? s.substr(from) : "";
    if (s.size() > 3000)
        s = s.substr(s.size() - 3000);
    size_t size = log_size();
    std::string l = log(size > 2000 ? size - 2000 : 0);
    return "--- qx2 sent:\n" + s + "--- Varnix log:\n" + l + "--- qx2 output:\n" + root.read("/qx2.out");
}

bool RealStack::switchers_got(const procsim::Bytes &msg, int ms) const
{
    return sim->wait_received([&](const std::vector<procsim::Frame> &fr) {
        for (const auto &f : fr)
            if (f.link == procsim::PROC_LINK && f.payload == msg)
                return true;
        return false;
    }, ms);
}

int RealStack::client()
{
    int fd = tcp_connect(10001 + off, Long);
    if (fd >= 0)
        fds.push_back(fd);
    return fd;
}

} // namespace real_stack
