// The simulator sleeps while idle, and the allocation count reaches the
// menu through the text port.
#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// User plus system CPU time of a process, in clock ticks.
long cpu_ticks(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The command name is in parentheses and may hold spaces: count the
    // fields after its closing parenthesis (state is field 3, utime 14).
    size_t p = s.rfind(')');
    if (p == std::string::npos)
        return -1;
    std::istringstream in(s.substr(p + 2));
    std::string field;
    long utime = -1, stime = -1;
    for (int i = 3; i <= 15 && in >> field; i++) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15)
            stime = std::stol(field);
    }
    return utime < 0 || stime < 0 ? -1 : utime + stime;
}

} // namespace

// The simulator with both links up and nothing to send (no fields, start-up
// messages delivered) waits in poll for its next event instead of spinning.
TEST(ProcsimIdle, SleepsWithBothLinksUpAndNoTraffic)
{
    int off = testsupport::pick_port_offset({9800, 9801});
    ASSERT_GT(off, 0);
    // We play Varnix: the processor link is dialled to our 9800, and we
    // make the panel link to the simulator's 9801.
    int lfd = testsupport::tcp_listen(9800 + off);
    ASSERT_GE(lfd, 0);
    testsupport::TempRoot root;
    testsupport::Child sim;
    ASSERT_TRUE(sim.start({testsupport::bin_path("procsim"), "--no-fields"},
                          {{"PANEL_PORT_OFFSET", std::to_string(off)}, {"PANEL_ROOT", root.path()}},
                          root.at("/var/tmp/procsim.out")));
    int panel = testsupport::tcp_connect(9801 + off, 15000);
    ASSERT_GE(panel, 0);
    int proc = -1;
    ASSERT_TRUE(testsupport::wait_until(
        [&] {
            proc = accept(lfd, nullptr, nullptr);
            return proc >= 0;
        },
        15000));
    // Once both links are up the simulator sends its start-up messages on
    // the panel link; the System Operation Mode is among them.
    std::string acc;
    ASSERT_TRUE(testsupport::recv_until(
        panel, acc, [](const std::string &a) { return a.size() >= 4; }, 15000));

    long before = cpu_ticks(sim.pid());
    ASSERT_GE(before, 0);
    // Two seconds of nothing; a spinning loop would take a whole core.
    usleep(2000000);
    long after = cpu_ticks(sim.pid());
    ASSERT_GE(after, 0);
    long hz = sysconf(_SC_CLK_TCK);
    // Well under a tenth of a core over two seconds: below 0.1 s of CPU.
    EXPECT_LT(after - before, hz / 10) << "CPU ticks used while idle: " << (after - before) << " of " << hz
                                        << " per second";
    EXPECT_TRUE(sim.running());
    close(panel);
    close(proc);
    close(lfd);
}

namespace {

class MemoryCount : public varnix_stack::VarnixStack {
protected:
    static bool say(int fd, const std::string &line) { return testsupport::send_all(fd, line + "\n"); }
    // Waits for the next complete line on fd and takes it out of acc.
    static bool next_line(int fd, std::string &acc, std::string &line)
    {
        if (!testsupport::recv_until(
                fd, acc, [](const std::string &a) { return a.find("\r\n") != std::string::npos; }, 15000))
            return false;
        size_t e = acc.find("\r\n");
        line = acc.substr(0, e);
        acc.erase(0, e + 2);
        return true;
    }
};

// "Option@Debug@Memory count#" and a decimal count.
bool count_line(const std::string &line)
{
    const std::string head = "Option@Debug@Memory count#";
    if (line.size() <= head.size() || line.compare(0, head.size(), head) != 0)
        return false;
    return line.find_first_not_of("0123456789", head.size()) == std::string::npos;
}

} // namespace

// A put of the debug item answers the allocation count to the asking client
// alone; a get of it answers nothing.
TEST_F(MemoryCount, PutAnswersTheCountToTheAskingClientOnly)
{
    start_varnix("LogInitLevel=0\nInitialRead=0\n");
    int a = client(), b = client();
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    std::string acc_a, acc_b, line;

    // A get first, then a put: the first line that comes back is the put's,
    // so the get queued nothing before it.
    ASSERT_TRUE(say(a, "get Option@Debug@Memory count#"));
    ASSERT_TRUE(say(a, "put Option@Debug@Memory count#"));
    ASSERT_TRUE(next_line(a, acc_a, line)) << log();
    EXPECT_TRUE(count_line(line)) << line;

    // The other client asks something else; the first line it gets is its
    // own answer, not the count sent to the first client.
    const std::string path = "M/E-1@Status@Xpt Assign@A-BUS";
    ASSERT_TRUE(say(b, "read " + path));
    ASSERT_TRUE(next_line(b, acc_b, line)) << log();
    EXPECT_EQ(line.rfind(path + "#", 0), 0u) << line;

    // A put from the second client answers it in turn.
    ASSERT_TRUE(say(b, "put Option@Debug@Memory count#"));
    ASSERT_TRUE(next_line(b, acc_b, line)) << log();
    EXPECT_TRUE(count_line(line)) << line;
}
