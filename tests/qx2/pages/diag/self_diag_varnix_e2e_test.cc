// End to end: the menu under Xvfb against the real Varnix and the
// simulator's default system. Its start-up asks for the switchers'
// self-diagnosis notices; the circuit-board notices that answer it (the
// boards of the installer's settings, then the switchers' own) set the
// menu's converter and output boards, and the pages those boards allow
// open: Input FC Adjust, reached by the page line.
#include "tests/qx2/support/real_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string CB = "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#";

class SelfDiagWithDaemon : public real_stack::RealStack {
protected:
    SelfDiagWithDaemon() : RealStack("LogInitLevel=2\nInitialRead=0\n") {}
    bool answered(const std::string &line, size_t from)
    {
        return testsupport::wait_until([&] { return answers().find(line + "\r\n", from) != std::string::npos; },
                                       Long);
    }
};

TEST_F(SelfDiagWithDaemon, TheSwitchersBoardsOpenTheInputConverterPage)
{
    ASSERT_TRUE(run_qx2(testsupport::bin_path("qx2")));
    ASSERT_TRUE(testsupport::wait_until([&] { return relay.joined(0) >= 1; }, 4 * Long))
        << "qx2 did not connect\n" << tail(0);
    ASSERT_NO_FATAL_FAILURE(wait_started());
    ASSERT_TRUE(sent_line("put Info@Self Diagnosis Notice@SWR1#true", Long, 0)) << tail(0);
    ASSERT_TRUE(sent_line("put Info@Self Diagnosis Notice@SWR2#true", Long, 0)) << tail(0);
    for (const char *swr : {"SWR1", "SWR2"})
        for (const char *board : {",10,OK,0000", ",9,OK,0000", ",13,OK,0000", ",11,OK,0000"})
            EXPECT_TRUE(answered(CB + swr + board, 0)) << swr << board << "\n" << tail(0);
    size_t from = sent_size();
    ASSERT_TRUE(relay.send_to_client(0, "Page#7332.2\r\n"));
    EXPECT_TRUE(sent_line("read Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format", Long, from))
        << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
