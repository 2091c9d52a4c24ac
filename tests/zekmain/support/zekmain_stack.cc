/*
 * Plays the panel's end of the editor link over a loopback socket. StandInVarnix picks a port
 * offset, listens, starts zekmain with that offset in its environment and wraps the accepted
 * connection in a Panel. Panel's waiting calls go through read_until(), which moves received bytes
 * to pending_ and has parse() cut them into frames_, the history that seen() and wait() search.
 * Nothing is read or answered between those calls, so a test has to keep calling one of them while
 * zekmain expects replies. start_xvfb() is separate and supplies a display for tests that need
 * one.
 */
#include "tests/zekmain/support/zekmain_stack.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace testsupport;

namespace zekmain_stack {

namespace {

// Gives -1 when no connection comes within ms or poll fails, so a zekmain that never connects
// cannot block the test in accept.
int accept_one(int lfd, int ms)
{
    struct pollfd p = {lfd, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0)
        return -1;
    return accept(lfd, nullptr, nullptr);
}

} // namespace

// Both lengths are big-endian and leave out their own two bytes: the outer one counts n + 6, the
// inner one the aid and data, n + 2. Three data bytes give an 11-byte frame starting 00 09 00 04
// 00 05. The outer length has 16 bits, so data may hold at most 65529 bytes.
Bytes pip_frame(uint16_t aid, const Bytes &data)
{
    size_t n = data.size();
    Bytes f(n + 8);
    const uint8_t head[8] = {uint8_t((n + 6) >> 8), uint8_t(n + 6), 0, 4, uint8_t((n + 2) >> 8), uint8_t(n + 2),
                             uint8_t(aid >> 8), uint8_t(aid)};
    for (size_t i = 0; i < 8; ++i)
        f[i] = head[i];
    for (size_t i = 0; i < n; ++i)
        f[8 + i] = data[i];
    return f;
}

Panel::~Panel()
{
    if (fd_ >= 0)
        close(fd_);
}

void Panel::close_link()
{
    close(fd_);
    // The destructor closes any fd that is not negative, so this keeps it from closing the same
    // number twice.
    fd_ = -1;
}

void Panel::send_raw(const Bytes &b)
{
    send_all(fd_, b.data(), b.size());
}

void Panel::send(uint16_t aid, const Bytes &data)
{
    send_raw(pip_frame(aid, data));
}

bool Panel::read_until(const std::function<bool()> &found, int ms)
{
    // Frames kept by an earlier call may already satisfy the condition, and then no further bytes
    // need to arrive.
    if (found())
        return true;
    std::string acc;
    bool ok = false;
    recv_until(
        fd_, acc,
        [&](const std::string &a) {
            pending_.insert(pending_.end(), a.begin(), a.end());
            // The bytes now live in pending_; left in acc, they would be appended and parsed again
            // with the next read.
            acc.clear();
            parse();
            ok = found();
            return ok;
        },
        ms);
    return ok;
}

// Reads in slices of 50 ms so that found() is tested again even when the link is silent, which
// matters when it looks at something other than frames. The deadline is checked between slices, so
// the call can run slightly past ms.
bool Panel::pump_until(const std::function<bool()> &found, int ms)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!read_until(found, 50))
        if (std::chrono::steady_clock::now() >= end)
            return found();
    return true;
}

bool Panel::seen(uint16_t aid, const Bytes &data, int ms)
{
    return read_until([&] { return have(aid, data); }, ms);
}

bool Panel::wait(const std::function<bool(const Frame &)> &pred, int ms)
{
    return read_until(
        [&] {
            // taken_ moves past rejected frames too. With A, B, C received, waiting for B leaves
            // taken_ at 2, and a later wait for A fails although seen() still finds it. A wait
            // that times out has taken every frame read so far.
            for (; taken_ < frames_.size(); ++taken_)
                if (pred(frames_[taken_])) {
                    ++taken_;
                    return true;
                }
            return false;
        },
        ms);
}

bool Panel::wait_for(uint16_t aid, const Bytes &data, int ms)
{
    return wait([&](const Frame &f) { return f.aid == aid && f.data == data; }, ms);
}

bool Panel::have(uint16_t aid, const Bytes &data) const
{
    for (const Frame &f : frames_)
        if (f.aid == aid && f.data == data)
            return true;
    return false;
}

// Sends these replies unprompted and in a fixed order, without reading the link first. The reads
// of names are answered in parse() instead, as each one arrives.
void Panel::answer_start_up_reads()
{
    send(0x0009, {10, 129, 0, 1});
    send(0x000A, {0x90, 0x4D, 1});
    send(0x2000, {0x80, 0x01, 0, 1});
    send(0x000A, {0x80, 0x06, 0, 1});
    for (uint8_t item : {1, 2, 17, 18, 19, 20})
        send(0x000A, {0x80, 0x08, 1, item, 1});
}

void Panel::parse()
{
    size_t i = 0;
    while (i + 2 <= pending_.size()) {
        // n is the whole frame with its two length bytes, so it is at least 2 and the loop always
        // advances.
        size_t n = (size_t(pending_[i]) << 8 | pending_[i + 1]) + 2;
        // An incomplete frame stays in pending_ until a later read brings the rest.
        if (i + n > pending_.size())
            break;
        // Frames too short for an aid, or with another value in byte 3, are skipped without being
        // kept.
        if (n >= 8 && pending_[i + 3] == 4) {
            frames_.push_back({uint16_t(pending_[i + 6] << 8 | pending_[i + 7]),
                               Bytes(pending_.begin() + long(i) + 8, pending_.begin() + long(i + n))});
            // The start-up read of the names loaded on the disk recorders
            // and frame memories: the panel reports none for each slot.
            const Frame &f = frames_.back();
            if (f.aid == 0x200B && f.data.size() >= 3 && f.data[0] == 0x00 && f.data[1] == 0x03) {
                Bytes name = {0x80, 0x03, f.data[2]};
                name.resize(3 + 23, 0);
                send(0x200B, name);
            }
        }
        i += n;
    }
    pending_.erase(pending_.begin(), pending_.begin() + long(i));
}

StandInVarnix::StandInVarnix()
{
    // One offset has to suit both ports, because zekmain gets a single PANEL_PORT_OFFSET; only the
    // first port is listened on here.
    off_ = pick_port_offset({10003, 10004});
    lfd_ = tcp_listen(10003 + off_);
}

StandInVarnix::~StandInVarnix()
{
    if (lfd_ >= 0)
        close(lfd_);
}

std::unique_ptr<Panel> StandInVarnix::start(Child &zek, const std::vector<std::string> &args,
                                            const std::map<std::string, std::string> &env,
                                            const std::string &out_file)
{
    std::vector<std::string> argv = {bin_path("zekmain")};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.push_back("127.0.0.1");
    std::map<std::string, std::string> all = {{"PANEL_ROOT", root.path()},
                                              {"PANEL_PORT_OFFSET", std::to_string(off_)},
                                              {"PANEL_TIME_SCALE_PCT", "1"},
                                              // The data tree inside the board root, never the
                                              // current directory.
                                              {"ZEKMAIN_DATA_DIR", "/data/"},
                                              {"SDL_VIDEODRIVER", "dummy"},
                                              {"ZEKMAIN_FONT_DIR", PANEL_BIN_DIR "/../share/zekmain/"}};
    // Applied last so that a test's own values replace the common ones.
    for (const auto &e : env)
        all[e.first] = e.second;
    if (!zek.start(argv, all, out_file))
        return nullptr;
    // Null means only that the process did not start. If it starts but never connects, the result
    // is a Panel whose fd is -1.
    return accept_panel();
}

void end_editor(Child &zek) { zek.stop(SIGKILL); }

std::string start_xvfb(Child &xvfb, const std::string &screen, const std::string &out_file, std::string *why)
{
    // Xvfb writes the display number it took to a pipe once it takes
    // clients.
    int p[2];
    if (pipe2(p, O_CLOEXEC) != 0) {
        *why = "no pipe";
        return "";
    }
    // Both pipe ends close on exec, but an F_DUPFD copy does not, so w is the one end Xvfb
    // inherits. The minimum of 3 keeps it clear of the standard streams.
    int w = fcntl(p[1], F_DUPFD, 3);
    close(p[1]);
    if (w < 0) {
        close(p[0]);
        *why = "no pipe";
        return "";
    }
    bool started = xvfb.start({"/usr/bin/Xvfb", "-displayfd", std::to_string(w), "-screen", "0", screen, "-nolisten",
                               "tcp", "-noreset"},
                              {}, out_file);
    // While this process held a write end, read() would never report end of file if Xvfb exited
    // early.
    close(w);
    std::string got;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    // The number may arrive in pieces; the newline shows it is complete.
    while (started && got.find('\n') == std::string::npos) {
        auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            *why = "Xvfb did not take clients\n" + read_text(out_file);
            break;
        }
        pollfd pf{p[0], POLLIN, 0};
        // A timeout or an interrupted poll goes back to the deadline check, which ends the loop.
        if (poll(&pf, 1, static_cast<int>(left)) <= 0)
            continue;
        char buf[32];
        ssize_t n = read(p[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *why = "Xvfb ended\n" + read_text(out_file);
            break;
        }
        got.append(buf, static_cast<size_t>(n));
    }
    close(p[0]);
    if (!started)
        *why = "Xvfb did not start";
    if (got.find('\n') == std::string::npos)
        return "";
    // "99\n" becomes ":99".
    return ":" + got.substr(0, got.find('\n'));
}

std::unique_ptr<Panel> StandInVarnix::accept_panel(int ms)
{
    return std::make_unique<Panel>(accept_one(lfd_, ms));
}

} // namespace zekmain_stack
