/*
 * Lets a test stand in for the daemon: it listens on the two link ports, launches the menu program
 * with an environment that leads it there, and reads the text link into text until the expected
 * start-up lines are in it. The calls run SetUp, start_qx2, wait_started, as each needs the
 * sockets the one before has opened.
 */
#include "tests/qx2/xvfb_stub.h"

#include "tests/qx2/q1_support.h"

#include <unistd.h>

using namespace testsupport;

namespace xvfbstub {

void XvfbStub::SetUp()
{
    if (!have_tools())
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    ASSERT_NO_FATAL_FAILURE(start_display());
    offset = pick_port_offset({10000, 10001});
    ASSERT_GT(offset, 0);
    lt = tcp_listen(10001 + offset);
    lb = tcp_listen(10000 + offset);
    ASSERT_GE(lt, 0);
    ASSERT_GE(lb, 0);
    // Waiting for Xvfb last lets it start while the ports are opened.
    ASSERT_NO_FATAL_FAILURE(display_ready());
}

void XvfbStub::TearDown()
{
    qx2.stop();
    stop_display();
    // Links that were never accepted are still -1 and are passed over.
    for (int fd : {t, b, lt, lb})
        if (fd >= 0)
            close(fd);
}

void XvfbStub::start_qx2(const std::string &program, const std::map<std::string, std::string> &env)
{
    std::map<std::string, std::string> all = {{"PANEL_ROOT", root.path()},
                                              {"PANEL_PORT_OFFSET", std::to_string(offset)},
                                              {"PANEL_TIME_SCALE_PCT", TimeScalePct},
                                              {"DISPLAY", display},
                                              {"SDL_VIDEODRIVER", "x11"}};
    // Keys already in the map win over env, so a caller can't move the root, the port offset or
    // the display.
    all.insert(env.begin(), env.end());
    ASSERT_TRUE(qx2.start({"/usr/bin/env", "-C", root.path(), program}, all, root.path() + "/qx2.out"));
    // qx2 dials both links once SDL and its settings are up.
    t = q1::accept_within(lt, 2 * Long);
    // Both links are dialled at the same stage, so the slow start is over once the text link is in
    // and a shorter wait does.
    b = q1::accept_within(lb, Long);
    ASSERT_GE(t, 0) << root.read("/qx2.out");
    ASSERT_GE(b, 0) << root.read("/qx2.out");
}

bool XvfbStub::text_has(const std::string &line, int ms, size_t from)
{
    return recv_until(t, text, [&](const std::string &a) { return a.find(line, from) != std::string::npos; }, ms);
}

void XvfbStub::wait_started(const std::string &page_line)
{
    // A text of up to 2000 characters is shown whole, which keeps the unsigned subtraction from
    // wrapping.
    auto last = [&] { return text.substr(text.size() > 2000 ? text.size() - 2000 : 0); };
    // The first set follows the loading of every picture.
    ASSERT_TRUE(text_has("put Info@Initial Read Status#true\n", 2 * Long)) << last();
    // The second set at pass 26 (501 at full time), the third at 176
    // (3501), the end of the sequence at 276 (5501).
    ASSERT_TRUE(text_has("add Info@Processor Status@1\n", Long)) << last();
    ASSERT_TRUE(text_has("add Info@Auto Load@Start@VQE4\n", Long)) << last();
    size_t third = text.find("add Info@Auto Load@Start@VQE4\n");
    // Searching from third passes over a remove sent before the last set.
    ASSERT_TRUE(text_has("remove " + page_line + "\n", Long, third)) << last();
    ASSERT_TRUE(text_has("add " + page_line + "\n", Long, text.find("remove " + page_line + "\n", third))) << last();
    win = wait_window();
    ASSERT_FALSE(win.empty());
}

} // namespace xvfbstub
