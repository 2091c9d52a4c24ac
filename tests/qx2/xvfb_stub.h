// The base of the end-to-end tests against a stand-in daemon: Xvfb gives
// the menu program its display, the test listens on both daemon links at a
// free port offset, and the menu program runs as a process in a test root
// that dials them on loopback.
#pragma once

#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace xvfbstub {

class XvfbStub : public ::testing::Test {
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

    std::string xdo(const std::string &args);
    // qx2's window, empty while there is none.
    std::string window();
    // Presses F10, qx2's screenshot key; it goes to the window under the
    // pointer: qx2's.
    void press_shot_key();

    testsupport::TempRoot root;
    testsupport::Child xvfb, qx2;
    std::string display, text;
    // The port offset; the listeners for the text and binary links; the
    // accepted links.
    int offset = 0, lt = -1, lb = -1, t = -1, b = -1;
};

} // namespace xvfbstub
