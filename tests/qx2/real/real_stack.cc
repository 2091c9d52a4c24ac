#include "tests/qx2/real/real_stack.h"

#include "tests/qx2/q1_support.h"

#include <unistd.h>

namespace realstack {

using namespace testsupport;

void RealStack::SetUp()
{
    if (!q1::have("/usr/bin/Xvfb") || !q1::have("/usr/bin/xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    off = pick_port_offset({9800, 9801, 9999, 10000, 10001, 10003, 10004});
    ASSERT_GT(off, 0);
    ASSERT_TRUE(q1::start_xvfb(xvfb, 90 + off / 256 % 400, display));
    // Varnix's tools that would change the machine.
    for (const char *tool : {"/sbin/ifconfig", "/sbin/route"})
        root.stand_in_tool(tool, 0);
    root.write("/usr/local/lib/Varnix/Varnix.ini", varnix_ini_);
    // qx2's fonts, pictures, settings and stand-ins for its board tools.
    ASSERT_TRUE(q1::prepare_qx2_root(root));
    procsim::Options o;
    o.port_offset = off;
    sim = std::make_unique<procsim::Sim>(o);
    ASSERT_TRUE(sim->start());
    // qx2's own offset, where the relay listens (the simulator holds a
    // port of Varnix's offset now, so another one comes back).
    qoff = pick_port_offset({9801, 10000, 10001});
    ASSERT_GT(qoff, 0);
    ASSERT_NE(qoff, off);
    ASSERT_NO_FATAL_FAILURE(start_varnix());
    ASSERT_TRUE(relay.start({{10001 + qoff, 10001 + off}, {10000 + qoff, 10000 + off}}, Long))
        << "Varnix takes no clients\n" << tail(0);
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
    xvfb.stop();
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
        varnix.wait_exit(3000, &st);
        close(e);
    }
    varnix.stop(15, 3000);
}

bool RealStack::run_qx2(const std::string &program, const std::map<std::string, std::string> &env)
{
    std::map<std::string, std::string> all = env;
    all.insert({{"PANEL_ROOT", root.path()}, {"PANEL_PORT_OFFSET", std::to_string(qoff)},
                {"PANEL_TIME_SCALE_PCT", "10"}, {"DISPLAY", display}, {"SDL_VIDEODRIVER", "x11"}});
    return qx2.start({"/usr/bin/env", "-C", root.path(), program}, all, root.path() + "/qx2.out");
}

bool RealStack::log_has(const std::string &text, int ms, size_t from) const
{
    return wait_until([&] { std::string l = log(); return l.size() > from && l.find(text, from) != std::string::npos; }, ms);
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
    std::string l = log();
    if (l.size() > 2000)
        l = l.substr(l.size() - 2000);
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

std::string RealStack::xdo(const std::string &args)
{
    return q1::run_out("DISPLAY=" + display + " xdotool " + args + " 2>/dev/null");
}

std::string RealStack::window()
{
    std::string w = xdo("search --name 'Tarq KTR-6444 GUI'");
    return w.substr(0, w.find('\n'));
}

void RealStack::press_shot_key()
{
    // Through the XTEST extension, with the server's own times: events
    // sent to the window all carry time 0, and SDL takes a release
    // followed by a press of the same key with (nearly) the same time
    // as a key repeat and drops both, so a shot asked for while qx2 is
    // busy would be lost. The key goes where the pointer is: qx2's window.
    xdo("key F10");
}

void RealStack::wait_complete(const std::string &file)
{
    size_t size = 0;
    wait_until([&] { size_t s = read_text(file).size(); bool same = s == size && s > 0; size = s; return same; }, Long);
}

int RealStack::client()
{
    int fd = tcp_connect(10001 + off, 3000);
    if (fd >= 0)
        fds.push_back(fd);
    return fd;
}

} // namespace realstack
