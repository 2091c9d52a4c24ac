#include "tests/qx2/support/xmenu_stack.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

using namespace testsupport;

namespace xmenu_stack {

namespace {
// The least time between a touch seen handled and the next one sent: above
// the menu program's chattering time (130 ms), with room for it to end the
// pass of the shot that showed the touch handled and to run a pass without
// events, which a press needs after the one before.
constexpr auto TouchGap = std::chrono::milliseconds(170);
// The least time between the end of a shot's pass and the next touch: room
// for the pass of the key's release and a pass without events.
constexpr auto ShotGap = std::chrono::milliseconds(80);

// The state letter of a process (/proc/<pid>/stat: 'R' running, 'S'
// sleeping, 'D' in uninterruptible wait, ...); 0 when it is gone.
char process_state(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    FILE *f = std::fopen(path, "r");
    if (!f)
        return 0;
    char buf[1024];
    size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = '\0';
    // The name in brackets may hold anything: the state follows the last ")".
    const char *close = std::strrchr(buf, ')');
    return close && close[1] == ' ' ? close[2] : 0;
}
} // namespace

bool XMenuTest::have_tools() { return menu_kit::have("/usr/bin/Xvfb") && menu_kit::have("/usr/bin/xdotool"); }

void XMenuTest::start_display()
{
    // Xvfb writes the display number it took to this pipe once it takes
    // clients. Only Xvfb gets the write end.
    int p[2];
    ASSERT_EQ(pipe2(p, O_CLOEXEC), 0);
    int w = fcntl(p[1], F_DUPFD, 3);
    close(p[1]);
    ASSERT_GE(w, 0);
    display_fd_ = p[0];
    // -noreset: the server must not reset when a client of the test
    // disconnects, or qx2 may find it closed.
    bool started = xvfb.start({"/usr/bin/Xvfb", "-displayfd", std::to_string(w), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp", "-noreset"},
                              {}, root.at("/var/tmp/xvfb.out"));
    close(w);
    ASSERT_TRUE(started);
    // qx2's fonts, pictures, settings and stand-ins for its board tools.
    ASSERT_TRUE(menu_kit::prepare_qx2_root(root));
}

void XMenuTest::display_ready()
{
    std::string got;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(Long);
    while (got.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        ASSERT_GT(left, 0) << "Xvfb did not take clients\n" << root.read("/var/tmp/xvfb.out");
        pollfd p{display_fd_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0)
            continue;
        char buf[32];
        ssize_t n = read(display_fd_, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        ASSERT_GT(n, 0) << "Xvfb ended\n" << root.read("/var/tmp/xvfb.out");
        got.append(buf, static_cast<size_t>(n));
    }
    display = ":" + got.substr(0, got.find('\n'));
}

void XMenuTest::stop_display()
{
    xdo_end();
    xvfb.stop();
    if (display_fd_ >= 0)
        close(display_fd_);
    display_fd_ = -1;
}

std::string XMenuTest::xdo(const std::string &args)
{
    return menu_kit::run_out("DISPLAY=" + display + " xdotool " + args + " 2>/dev/null");
}

bool XMenuTest::xdo_start()
{
    int sv[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0)
        return false;
    // xdotool reads its commands line by line from its input ("-") and runs
    // each as it comes; its output is not read.
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, sv[1], 0);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env{"DISPLAY=" + display};
    for (char **e = environ; *e; e++)
        if (std::string(*e).rfind("DISPLAY=", 0) != 0)
            env.emplace_back(*e);
    std::vector<char *> envp;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char prog[] = "/usr/bin/xdotool", dash[] = "-";
    char *argv[] = {prog, dash, nullptr};
    pid_t pid = -1;
    int rc = posix_spawn(&pid, prog, &fa, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&fa);
    close(sv[1]);
    if (rc != 0) {
        close(sv[0]);
        return false;
    }
    xdo_pid_ = pid;
    xdo_fd_ = sv[0];
    return true;
}

void XMenuTest::xdo_end()
{
    if (xdo_fd_ >= 0)
        close(xdo_fd_);
    xdo_fd_ = -1;
    if (xdo_pid_ <= 0)
        return;
    // It ends at the end of its input; one that hangs on a dead server is
    // ended.
    int st = 0;
    if (!wait_until([&] { return waitpid(xdo_pid_, &st, WNOHANG) == xdo_pid_; }, 2000)) {
        kill(xdo_pid_, SIGKILL);
        waitpid(xdo_pid_, &st, 0);
    }
    xdo_pid_ = -1;
}

void XMenuTest::xdo_send(const std::string &args)
{
    if (!xdo_feed || (xdo_fd_ < 0 && !xdo_start())) {
        xdo(args);
        return;
    }
    const std::string line = args + "\n";
    size_t done = 0;
    while (done < line.size()) {
        ssize_t n = send(xdo_fd_, line.data() + done, line.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // xdotool ended: the command goes through one of its own, and the
            // next one starts another.
            xdo_end();
            if (done == 0)
                xdo(args);
            return;
        }
        done += static_cast<size_t>(n);
    }
}

std::string XMenuTest::window()
{
    std::string w = xdo("search --name 'Tarq KTR-6444 GUI'");
    return w.substr(0, w.find('\n'));
}

std::string XMenuTest::wait_window()
{
    // Each look runs xdotool: a few looks a second are enough.
    std::string w;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(Long);
    while ((w = window()).empty() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return w;
}

void XMenuTest::press_shot_key() { xdo_send("key F10"); }

std::string XMenuTest::save_shot(const std::string &prefix)
{
    std::string dir = menu_kit::shot_dir(root);
    menu_kit::clear_shots(dir);
    press_shot_key();
    std::string name = menu_kit::wait_shot(dir, Long);
    shot_pass_seen_ = !name.empty() && wait_shot_pass_over();
    last_shot_ = std::chrono::steady_clock::now();
    if (name.empty())
        return {};
    if (name.compare(dir.size() + 1, prefix.size(), prefix) != 0) {
        unlink(name.c_str());
        return {};
    }
    return name;
}

bool XMenuTest::wait_shot_pass_over()
{
    pid_t pid = menu_pid();
    if (pid <= 0)
        return false;
    // The picture is complete before qx2 syncs the disk, which it does in
    // the same pass (in an uninterruptible wait, 'D'). qx2 sleeps ('S')
    // only between passes, once that pass is over.
    return wait_until([&] {
        char st = process_state(pid);
        return st != 'R' && st != 'D';
    }, Long);
}

menu_kit::Shot XMenuTest::shot(const std::string &page)
{
    std::string name = save_shot("menuss_" + page);
    if (name.empty())
        return menu_kit::Shot(nullptr, SDL_FreeSurface);
    menu_kit::Shot s = menu_kit::load_shot(name);
    unlink(name.c_str());
    return s;
}

menu_kit::Shot XMenuTest::shot_until(const std::function<bool(const menu_kit::Shot &)> &cond, const std::string &page)
{
    menu_kit::Shot last(nullptr, SDL_FreeSurface);
    wait_until([&] {
        last = shot(page);
        return last && cond(last);
    }, Long);
    return last && cond(last) ? std::move(last) : menu_kit::Shot(nullptr, SDL_FreeSurface);
}

bool XMenuTest::settle()
{
    std::string name = save_shot();
    if (name.empty())
        return false;
    unlink(name.c_str());
    return true;
}

void XMenuTest::before_touch()
{
    // A shot key or touch that comes while qx2 is still in a shot's pass
    // keeps its passes busy: a press after the shot keys that follow a touch
    // would come in the pass after another event. The touch waits out the
    // chattering gap after the last touch, and a shorter gap after the end
    // of the last shot's pass (the whole gap when that end was not seen).
    auto after_shot = last_shot_ + (shot_pass_seen_ ? ShotGap : TouchGap);
    std::this_thread::sleep_until(std::max(last_touch_ + TouchGap, after_shot));
}

void XMenuTest::after_touch()
{
    EXPECT_TRUE(settle()) << "no screenshot after the touch";
    last_touch_ = std::chrono::steady_clock::now();
}

void XMenuTest::click(int x, int y, int button)
{
    SCOPED_TRACE("touch at " + std::to_string(x) + "," + std::to_string(y));
    before_touch();
    xdo_send("mousemove --window " + (win.empty() ? window() : win) + " " + std::to_string(x) + " " +
             std::to_string(y) + " click " + std::to_string(button));
    after_touch();
}

bool XMenuTest::open_window(int x, int y, const Rect &keys, int shots)
{
    menu_kit::Shot base = shot();
    if (!base)
        return false;
    click(x, y);
    auto drawn = [&](const menu_kit::Shot &s) { return differing(base, s, keys) > 500; };
    if (shots <= 0)
        return shot_until(drawn) != nullptr;
    for (int n = 0; n < shots; n++) {
        menu_kit::Shot s = shot();
        if (s && drawn(s))
            return true;
    }
    return false;
}

int XMenuTest::differing(const menu_kit::Shot &a, const menu_kit::Shot &b, const Rect &r)
{
    if (!a || !b)
        return -1;
    int n = 0;
    for (int y = r.y1; y <= r.y2; y++)
        for (int x = r.x1; x <= r.x2; x++)
            n += menu_kit::surface_rgb(a.get(), x, y) != menu_kit::surface_rgb(b.get(), x, y);
    return n;
}

} // namespace xmenu_stack
