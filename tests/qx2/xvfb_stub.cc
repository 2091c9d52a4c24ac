#include "tests/qx2/xvfb_stub.h"

#include "tests/qx2/q1_support.h"

#include <unistd.h>

using namespace testsupport;

namespace xvfbstub {

void XvfbStub::SetUp()
{
    if (!q1::have("/usr/bin/Xvfb") || !q1::have("/usr/bin/xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    offset = pick_port_offset({10000, 10001});
    ASSERT_TRUE(q1::start_xvfb(xvfb, 90 + offset / 256 % 400, display));
    lt = tcp_listen(10001 + offset);
    lb = tcp_listen(10000 + offset);
    ASSERT_GE(lt, 0);
    ASSERT_GE(lb, 0);
    // qx2's fonts, pictures, settings and stand-ins for its board tools.
    ASSERT_TRUE(q1::prepare_qx2_root(root));
}

void XvfbStub::TearDown()
{
    qx2.stop();
    xvfb.stop();
    for (int fd : {t, b, lt, lb})
        if (fd >= 0)
            close(fd);
}

void XvfbStub::start_qx2(const std::string &program, const std::map<std::string, std::string> &env)
{
    std::map<std::string, std::string> all = {{"PANEL_ROOT", root.path()},
                                              {"PANEL_PORT_OFFSET", std::to_string(offset)},
                                              {"PANEL_TIME_SCALE_PCT", "10"},
                                              {"DISPLAY", display},
                                              {"SDL_VIDEODRIVER", "x11"}};
    all.insert(env.begin(), env.end());
    ASSERT_TRUE(qx2.start({"/usr/bin/env", "-C", root.path(), program}, all, root.path() + "/qx2.out"));
    t = q1::accept_within(lt, 20000);
    b = q1::accept_within(lb, 20000);
    ASSERT_GE(t, 0);
    ASSERT_GE(b, 0);
}

bool XvfbStub::text_has(const std::string &line, int ms, size_t from)
{
    return recv_until(t, text, [&](const std::string &a) { return a.find(line, from) != std::string::npos; }, ms);
}

std::string XvfbStub::xdo(const std::string &args)
{
    return q1::run_out("DISPLAY=" + display + " xdotool " + args + " 2>/dev/null");
}

std::string XvfbStub::window()
{
    std::string w = xdo("search --name 'Tarq KTR-6444 GUI'");
    return w.substr(0, w.find('\n'));
}

void XvfbStub::press_shot_key()
{
    xdo("key F10");
}

} // namespace xvfbstub
