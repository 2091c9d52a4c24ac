#include "common/framing.h"
#include "common/panel_env.h"
#include "common/socklib.h"
#include "tests/support/support.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct MaxSetCase {
    const char *name;
    std::vector<int> present; // descriptors set before
    int maxfd_before;
    uint16_t mode;
    int fd;
    int maxfd_after;
    bool bit_after;
};

class FdSetMaxSet : public ::testing::TestWithParam<MaxSetCase> {};

TEST_P(FdSetMaxSet, KeepsMaxfdAndBits)
{
    const MaxSetCase &c = GetParam();
    fd_set all;
    FD_ZERO(&all);
    for (int d : c.present)
        FD_SET(d, &all);
    int maxfd = c.maxfd_before;
    fd_set_max_set(c.mode, c.fd, &maxfd, &all);
    EXPECT_EQ(maxfd, c.maxfd_after);
    if (c.fd < FD_SETSIZE)
        EXPECT_EQ(FD_ISSET(c.fd, &all) != 0, c.bit_after);
    else
        EXPECT_EQ(FD_ISSET(9, &all) != 0, true); // the set itself untouched
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FdSetMaxSet,
    ::testing::Values(
        // removing the highest descriptor with no lower bit set leaves maxfd at 0
        MaxSetCase{"RemoveOnlyMax", {9}, 9, 1, 9, 0, false},
        // removing the highest walks down to the next set bit
        MaxSetCase{"RemoveMaxFindsLower", {4, 9}, 9, 1, 9, 4, false},
        // removing a descriptor below the maximum leaves maxfd
        MaxSetCase{"RemoveNotMax", {4, 9}, 9, 1, 4, 9, false},
        // adding below maxfd sets the bit and keeps maxfd
        MaxSetCase{"AddBelowMax", {9}, 9, 0, 5, 9, true},
        MaxSetCase{"AddAboveMax", {9}, 9, 0, 12, 12, true},
        // any other mode changes nothing
        MaxSetCase{"OtherMode", {9}, 9, 2, 9, 9, true},
        // a descriptor select() cannot hold is never written into the set
        MaxSetCase{"BeyondSetSize", {9}, 9, 0, FD_SETSIZE, 9, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SearchAvailableFd, FirstFreeFullAndNegative)
{
    int a[4] = {5, 0, 7, 0};
    EXPECT_EQ(search_available_fd(a, 4), 1);
    int full[3] = {3, 4, 5};
    EXPECT_EQ(search_available_fd(full, 3), -1);
    int neg[3] = {-1, 0, 0};
    EXPECT_EQ(search_available_fd(neg, 3), -1);
    EXPECT_EQ(search_available_fd(nullptr, 3), -1);
}

TEST(SocketLibrary, ListenConnectAcceptRemove)
{
    int off = testsupport::pick_port_offset({9999});
    setenv("PANEL_PORT_OFFSET", std::to_string(off).c_str(), 1);
    int lfd = create_inet_listen_socket(0, 9999);
    ASSERT_GT(lfd, 0);
    // A second listener on the same port cannot bind: reported as no socket.
    EXPECT_EQ(create_inet_listen_socket(0, 9999), 0);
    // "localhost" is not a dotted address: resolved, then connected.
    int cfd = create_inet_connection("localhost", 9999);
    ASSERT_GT(cfd, 0);
    int slot = 0;
    int afd = accept_inet_connection(&slot, lfd);
    EXPECT_GT(afd, 0);
    EXPECT_EQ(slot, afd);
    // The slot is taken: the next connection is accepted and closed at once.
    int cfd2 = create_inet_connection("127.0.0.1", 9999);
    ASSERT_GT(cfd2, 0);
    EXPECT_EQ(accept_inet_connection(&slot, lfd), 0);
    EXPECT_TRUE(testsupport::wait_closed(cfd2, testsupport::kWaitMs));
    EXPECT_EQ(accept_inet_connection(nullptr, lfd), -1);
    EXPECT_EQ(accept_inet_connection(&slot, -1), -1);

    fd_set all;
    FD_ZERO(&all);
    int maxfd = 0;
    fd_set_max_set(FD_SET_ADD, afd, &maxfd, &all);
    EXPECT_EQ(remove_socket(&slot, &all), 0);
    EXPECT_EQ(slot, 0);
    EXPECT_FALSE(FD_ISSET(afd, &all));
    EXPECT_EQ(remove_socket(nullptr, &all), -1);
    int negfd = -3;
    EXPECT_EQ(remove_socket(&negfd, &all), -1);
    EXPECT_EQ(fd_set_nbio(cfd, 1), 0);
    EXPECT_EQ(fd_set_nbio(-1, 1), -1);
    close(cfd);
    close(cfd2);
    close(lfd);
    unsetenv("PANEL_PORT_OFFSET");
}

// A listener that select() reported ready may have no connection left by
// the time accept() runs: accept gives "none" at once instead of waiting for
// the next peer, and what it does accept is a blocking socket as before.
TEST(SocketLibrary, AcceptWithNothingPendingReturnsAtOnce)
{
    int off = testsupport::pick_port_offset({9998});
    setenv("PANEL_PORT_OFFSET", std::to_string(off).c_str(), 1);
    int lfd = create_inet_listen_socket(0, 9998);
    ASSERT_GT(lfd, 0);
    int slot = 0;
    auto none = std::async(std::launch::async, [&] { return accept_inet_connection(&slot, lfd); });
    if (none.wait_for(std::chrono::milliseconds(testsupport::kWaitMs)) != std::future_status::ready) {
        int release = create_inet_connection("127.0.0.1", 9998); // lets the hung accept return
        none.wait();
        close(release);
        FAIL() << "accept_inet_connection waited for a peer on an idle listener";
    }
    EXPECT_EQ(none.get(), 0);
    EXPECT_EQ(slot, 0);

    int cfd = create_inet_connection("127.0.0.1", 9998);
    ASSERT_GT(cfd, 0);
    int afd = -1;
    ASSERT_TRUE(testsupport::wait_until([&] { return (afd = accept_inet_connection(&slot, lfd)) > 0; },
                                        testsupport::kWaitMs));
    EXPECT_EQ(fcntl(afd, F_GETFL) & O_NONBLOCK, 0);
    close(afd);
    close(cfd);
    close(lfd);
    unsetenv("PANEL_PORT_OFFSET");
}

TEST(SocketLibrary, ConnectFailuresGiveZero)
{
    int off = testsupport::pick_port_offset({9801});
    setenv("PANEL_PORT_OFFSET", std::to_string(off).c_str(), 1);
    EXPECT_EQ(create_inet_connection("127.0.0.1", 9801), 0); // nobody listens
    // A name that cannot be resolved; its empty label makes the resolver
    // refuse it before asking any name server, so no query leaves the machine.
    EXPECT_EQ(create_inet_connection("no-such-host..invalid", 9801), 0);
    EXPECT_EQ(create_inet_connection(nullptr, 9801), 0);
    unsetenv("PANEL_PORT_OFFSET");
}

// What create_inet_connection prints, line by line: a host name fails the
// dotted-address test first, then is looked up; tolm's switch adds the
// resolver's own answer to either outcome.
TEST(SocketLibrary, HostNamesAreLookedUpAfterTheDottedAddressTest)
{
    int off = testsupport::pick_port_offset({9997});
    setenv("PANEL_PORT_OFFSET", std::to_string(off).c_str(), 1);
    int lfd = create_inet_listen_socket(0, 9997);
    ASSERT_GT(lfd, 0);
    struct Row {
        const char *host;
        int report;
        std::vector<std::string> starts; // the lines printed, each by its start
    } rows[] = {
        {"localhost",
         0,
         {"create_inet_connection: inet_pton(localhost), FAILED, errno = [", "OK to connect inet_socket = "}},
        {"localhost",
         1,
         {"create_inet_connection: inet_pton(localhost), FAILED, errno = [",
          "create_inet_connection: gethostbyname(localhost), OK, address = [127.0.0.1].",
          "OK to connect inet_socket = "}},
        {"127.0.0.1", 1, {"OK to connect inet_socket = "}},
        {"no-such-host..invalid",
         0,
         {"create_inet_connection: inet_pton(no-such-host..invalid), FAILED, errno = [",
          "create_inet_connection: gethostbyname(no-such-host..invalid), FAILED, errno = ["}},
        {"no-such-host..invalid",
         1,
         {"create_inet_connection: inet_pton(no-such-host..invalid), FAILED, errno = [",
          "create_inet_connection: gethostbyname(no-such-host..invalid), FAILED, errno = [",
          "create_inet_connection: gethostbyname(no-such-host..invalid), resolver error = ["}},
    };
    for (const Row &r : rows) {
        socklib_set_resolver_report(r.report);
        testing::internal::CaptureStdout();
        int fd = create_inet_connection(r.host, 9997);
        const std::string out = testing::internal::GetCapturedStdout();
        socklib_set_resolver_report(0);
        std::vector<std::string> lines;
        for (size_t at = 0, nl; (nl = out.find('\n', at)) != std::string::npos; at = nl + 1)
            lines.push_back(out.substr(at, nl - at));
        ASSERT_EQ(lines.size(), r.starts.size()) << r.host << " " << r.report << ":\n" << out;
        for (size_t k = 0; k < lines.size(); k++)
            EXPECT_EQ(lines[k].rfind(r.starts[k], 0), 0u) << r.host << " " << r.report << ": " << lines[k];
        if (fd > 0) {
            int slot = 0;
            EXPECT_TRUE(testsupport::wait_until([&] { return accept_inet_connection(&slot, lfd) > 0; },
                                                testsupport::kWaitMs));
            close(slot);
            close(fd);
        }
    }
    close(lfd);
    unsetenv("PANEL_PORT_OFFSET");
}

struct PathCase {
    const char *root;
    const char *in;
    const char *out;
};

TEST(PanelEnv, PathsBelowRoot)
{
    const PathCase cases[] = {
        {nullptr, "/var/log2/Varnix.log", "/var/log2/Varnix.log"},
        {"/tmp/r", "/var/log2/Varnix.log", "/tmp/r/var/log2/Varnix.log"},
        {"/tmp/r/", "/mnt/data", "/tmp/r/mnt/data"},
        {"/tmp/r", "relative/file", "relative/file"},
        {"", "/usr/local/lib/Varnix/Varnix.ini", "/usr/local/lib/Varnix/Varnix.ini"},
    };
    for (const auto &c : cases) {
        if (c.root)
            setenv("PANEL_ROOT", c.root, 1);
        else
            unsetenv("PANEL_ROOT");
        char buf[256];
        EXPECT_STREQ(panel_path(c.in, buf, sizeof buf), c.out) << c.in;
        EXPECT_EQ(panel_path(std::string(c.in)), c.out);
    }
    setenv("PANEL_ROOT", "/tmp/r", 1);
    char small[8];
    panel_path("/var/log2/x", small, sizeof small);
    EXPECT_EQ(strlen(small), 7u); // cut, never past the buffer
    unsetenv("PANEL_ROOT");
}

TEST(PanelEnv, PortOffset)
{
    unsetenv("PANEL_PORT_OFFSET");
    EXPECT_EQ(panel_port(9800), 9800);
    setenv("PANEL_PORT_OFFSET", "512", 1);
    EXPECT_EQ(panel_port(9800), 10312);
    setenv("PANEL_PORT_OFFSET", "-5", 1);
    EXPECT_EQ(panel_port(9800), 9800);
    setenv("PANEL_PORT_OFFSET", "60000", 1);
    EXPECT_EQ(panel_port(10001), 10001); // beyond 65535: no shift
    unsetenv("PANEL_PORT_OFFSET");
}

TEST(Framing, FrameNextBothOrders)
{
    const uint8_t be[] = {0x00, 0x03, 1, 2, 3, 0x00};
    size_t n = 0;
    EXPECT_EQ(frame_next(be, sizeof be, FRAME_BE16, &n), 5u);
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(frame_next(be, 4, FRAME_BE16, &n), 0u); // incomplete
    EXPECT_EQ(frame_next(be, 1, FRAME_BE16, &n), 0u); // count split
    const uint8_t le[] = {0x02, 0x00, 9, 9};
    EXPECT_EQ(frame_next(le, sizeof le, FRAME_LE16, &n), 4u);
    EXPECT_EQ(n, 2u);
    uint8_t out[6];
    EXPECT_EQ(frame_build_be16(out, sizeof out, be + 2, 3), 5u);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 3);
    EXPECT_EQ(frame_build_be16(out, 4, be + 2, 3), 0u);
}

} // namespace
