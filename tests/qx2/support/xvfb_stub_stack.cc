/*
 * Plays the daemon for one run of the menu program. SetUp opens the screen and both listening
 * sockets, start_qx2 launches the program and accepts its links, and wait_started follows the text
 * link until start-up is over. What arrives on that link gathers in text, which text_has searches;
 * mark_now and has narrow the search to what came after a chosen point. say writes the other way,
 * and target_switcher uses both directions.
 */
#include "tests/support/bytes.h"
#include "tests/qx2/support/xvfb_stub_stack.h"

#include "tests/qx2/support/menu_kit.h"

#include <unistd.h>

using namespace testsupport;

namespace xvfb_stub_stack {

void XvfbStub::SetUp()
{
    if (!have_tools())
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    // Xvfb comes up while the ports are opened; display_ready waits for it at the end.
    ASSERT_NO_FATAL_FAILURE(start_display());
    offset = pick_port_offset({10000, 10001});
    ASSERT_GT(offset, 0);
    lt = tcp_listen(10001 + offset);
    lb = tcp_listen(10000 + offset);
    ASSERT_GE(lt, 0);
    ASSERT_GE(lb, 0);
    ASSERT_NO_FATAL_FAILURE(display_ready());
}

void XvfbStub::TearDown()
{
    qx2.stop();
    stop_display();
    // TearDown also runs after a skipped or failed SetUp, when some of these are still -1.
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
    // insert keeps keys that are already there, so env can add variables but can't replace the
    // five above.
    all.insert(env.begin(), env.end());
    ASSERT_TRUE(qx2.start({"/usr/bin/env", "-C", root.path(), program}, all, root.path() + "/qx2.out"));
    // qx2 dials both links once SDL and its settings are up.
    t = menu_kit::accept_within(lt, StartLong);
    b = menu_kit::accept_within(lb, StartLong);
    ASSERT_GE(t, 0) << root.read("/qx2.out");
    ASSERT_GE(b, 0) << root.read("/qx2.out");
}

bool XvfbStub::text_has(const std::string &line, int ms, size_t from)
{
    return recv_until(t, text, [&](const std::string &a) { return a.find(line, from) != std::string::npos; }, ms);
}

void XvfbStub::wait_started()
{
    // The tail for failure messages: of 2600 characters it starts at 600. A text of up to 2000 is
    // taken whole, as the unsigned subtraction would wrap.
    auto last = [&] { return text.substr(text.size() > 2000 ? text.size() - 2000 : 0); };
    ASSERT_TRUE(text_has("put Info@Initial Read Status#true\n", StartLong)) << last();
    const std::string end = testsupport::concat({xmenu_stack::kLastStartupLine, "\n"});
    ASSERT_TRUE(text_has(end, StartLong)) << last();
    // Every page sends this line when it is built, so only one after the last start-up line
    // counts.
    ASSERT_TRUE(text_has(testsupport::concat({xmenu_stack::kPageBuiltLine, "\n"}), StartLong, text.find(end))) << last();
    win = wait_window();
    ASSERT_FALSE(win.empty());
}

void XvfbStub::wait_started(const std::string &page_line)
{
    auto last = [&] { return text.substr(text.size() > 2000 ? text.size() - 2000 : 0); };
    // The first set follows the loading of every picture.
    ASSERT_TRUE(text_has("put Info@Initial Read Status#true\n", StartLong)) << last();
    // The second set at pass 26 (501 at full time), the third at 176
    // (3501), the end of the sequence at 276 (5501).
    ASSERT_TRUE(text_has("add Info@Processor Status@1\n", Long)) << last();
    ASSERT_TRUE(text_has("add Info@Auto Load@Start@VQE4\n", Long)) << last();
    // The page may have been subscribed before this point, so the remove must come after it and
    // the add after that remove.
    size_t third = text.find("add Info@Auto Load@Start@VQE4\n");
    ASSERT_TRUE(text_has("remove " + page_line + "\n", Long, third)) << last();
    ASSERT_TRUE(text_has("add " + page_line + "\n", Long, text.find("remove " + page_line + "\n", third))) << last();
    win = wait_window();
    ASSERT_FALSE(win.empty());
}

void XvfbPage::SetUp()
{
    XvfbStub::SetUp();
    // A skip or a failed ASSERT in the base SetUp only returns from that function, so its outcome
    // is checked here before going on.
    if (IsSkipped() || HasFatalFailure())
        return;
    start_qx2(testsupport::bin_path("qx2"));
    if (HasFatalFailure())
        return;
    ASSERT_NO_FATAL_FAILURE(wait_started());
    ASSERT_TRUE(lines_drawn());
}

void XvfbStub::say(const std::vector<std::string> &lines)
{
    std::string all;
    for (const std::string &l : lines)
        all += l + "\r\n";
    ASSERT_TRUE(testsupport::send_all(t, all));
}

void XvfbStub::target_switcher(const std::string &code, int ms)
{
    // A Switcher Assign read from before this call must not count as the answer.
    mark_now();
    say({
        "Engineering Setup@System@Network Config@List#KILL",
        "Engineering Setup@System@Network Config@List#PNL000D001,PNL1,0.0.0.0,0.0.0.0,0.0.0.0",
        "Engineering Setup@System@Network Config@List#SWR000D001,SWR1,0.0.0.0,10.128.2.1,0.0.0.0",
        "Engineering Setup@System@System Config@Panel Assign#1,1,0,0,0,0",
        "Engineering Setup@System@Install@License@Function List@SWR1#0001" + std::string(60, '0'),
    });
    // This read is the sign that the program took the function list; the model code and the target
    // go out only after it.
    ASSERT_TRUE(has("read Engineering Setup@System@System Config@Switcher Assign\n", ms))
        << "the function list did not reach the program";
    say({"Engineering Setup@System@Install@License@Model Code ID@SWR1#xxxxx" + code,
         "Engineering Setup@System@System Config@Setup Target#1"});
}

} // namespace xvfb_stub_stack
