// The base of the end-to-end tests against a stand-in daemon: Xvfb gives
// the menu program its display, the test listens on both daemon links at a
// free port offset, and the menu program runs as a process in a test root
// that dials them on loopback.
#pragma once

#include "tests/qx2/support/xmenu_stack.h"

#include <map>
#include <string>
#include <vector>

namespace xvfb_stub_stack {

class XvfbStub : public xmenu_stack::XMenuTest {
protected:
    // Skipped without Xvfb and xdotool. Starts Xvfb, listens on both links
    // and fills the root; the menu program is the test's to start.
    void SetUp() override;
    // Ends the menu program and Xvfb and closes every socket.
    void TearDown() override;

    // Starts `program` as qx2 in the root, on the port offset and the
    // test's display, with `env` added to its environment, and accepts its
    // text link (t) and binary link (b).
    void start_qx2(const std::string &program, const std::map<std::string, std::string> &env = {});
    // Reads the text link into `text` until `line` stands there at or after
    // offset `from`.
    bool text_has(const std::string &line, int ms, size_t from = 0);
    // Waits for the start-up sequence of qx2 to end: the first command set
    // (start-up of the process included), the second and the third, and
    // the initial page built again, which subscribes `page_line` once more;
    // then for qx2's window (win).
    void wait_started(const std::string &page_line);
    // The same for any initial menu: the initial page built tells the
    // panel the menu site.
    void wait_started();
    // Sends the lines, each ended by CR LF, in one write.
    void say(const std::vector<std::string> &lines);
    // The program's line `s` stands on the text link after the mark.
    bool has(const std::string &s, int ms = Long) { return text_has(s, ms, mark); }
    void mark_now() { mark = text.size(); }
    // Tells the program its only switcher, SWR1 at 10.128.2.1 with every
    // function licensed, of the model `code` names ("KTR6444", "KTR6444G"),
    // addressed by the setup pages; waits up to ms for each answer. The
    // caller waits for the lines to be read.
    void target_switcher(const std::string &code, int ms = Long);

    testsupport::Child qx2;
    pid_t menu_pid() override { return qx2.pid(); }
    std::string text;
    // The port offset; the listeners for the text and binary links; the
    // accepted links.
    int offset = 0, lt = -1, lb = -1, t = -1, b = -1;
    // Where has() starts looking.
    size_t mark = 0;
};

// The common start of the page tests: qx2 runs and its start-up page is
// drawn.
class XvfbPage : public XvfbStub {
protected:
    void SetUp() override;
};

} // namespace xvfb_stub_stack
