// The recording relay's injection: bytes handed to a link's client as if
// the target had sent them, never splitting a line of the target.
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace testsupport;

TEST(Relay, InjectedLinesReachTheClientBetweenTheTargetsLines)
{
    int offset = pick_port_offset({7101, 7102});
    int target_port = 7101 + offset, relay_port = 7102 + offset;
    int listen_fd = tcp_listen(target_port);
    ASSERT_GE(listen_fd, 0);
    Relay relay;
    ASSERT_TRUE(relay.start({{relay_port, target_port}}));
    // Nothing is joined yet: nowhere to hand the bytes.
    EXPECT_FALSE(relay.send_to_client(0, "early\n"));
    EXPECT_FALSE(relay.send_to_client(1, "no such link\n"));

    int client = tcp_connect(relay_port);
    ASSERT_GE(client, 0);
    // The relay joined the client to the connection it holds to the target.
    int target = accept(listen_fd, nullptr, nullptr);
    ASSERT_GE(target, 0);
    ASSERT_TRUE(wait_until([&] { return relay.joined(0) == 1; }, kWaitMs));

    std::string got;
    ASSERT_TRUE(send_all(target, "one\nha"));
    ASSERT_TRUE(recv_until(client, got, [](const std::string &s) { return s == "one\nha"; }, kWaitMs)) << got;
    // The target stands inside a line: the injected line waits for its end.
    ASSERT_TRUE(relay.send_to_client(0, "Injected@Path#1\n"));
    ASSERT_TRUE(send_all(target, "lf\n"));
    ASSERT_TRUE(recv_until(client, got, [](const std::string &s) { return s.size() >= 25; }, kWaitMs)) << got;
    EXPECT_EQ(got, "one\nhalf\nInjected@Path#1\n");
    // At a line end it goes at once, and the recording holds it.
    ASSERT_TRUE(relay.send_to_client(0, "Second#2\n"));
    ASSERT_TRUE(recv_until(client, got, [](const std::string &s) { return s.size() >= 34; }, kWaitMs)) << got;
    EXPECT_EQ(got, "one\nhalf\nInjected@Path#1\nSecond#2\n");
    EXPECT_EQ(relay.to_client(0), got);
    // The client's own bytes still reach the target.
    ASSERT_TRUE(send_all(client, "read X\n"));
    std::string up;
    EXPECT_TRUE(recv_until(target, up, [](const std::string &s) { return s == "read X\n"; }, kWaitMs)) << up;

    // Once the client is gone there is nobody to hand bytes to.
    close(client);
    EXPECT_TRUE(wait_closed(target, kWaitMs));
    EXPECT_TRUE(wait_until([&] { return !relay.send_to_client(0, "late\n"); }, kWaitMs));
    close(target);
    relay.stop();
    close(listen_fd);
}

// A client that dials again: where its newest connection's bytes begin in
// each recording, so that a test can tell what went on the connection now
// served from what went on one the target closed.
TEST(Relay, TellsWhereTheNewestConnectionBegins)
{
    int offset = pick_port_offset({7101, 7102});
    int target_port = 7101 + offset, relay_port = 7102 + offset;
    int listen_fd = tcp_listen(target_port);
    ASSERT_GE(listen_fd, 0);
    Relay relay;
    ASSERT_TRUE(relay.start({{relay_port, target_port}}));
    EXPECT_EQ(relay.from_client_joined_at(0), 0u);
    EXPECT_EQ(relay.to_client_joined_at(0), 0u);

    // The target greets the connection the relay holds before the first
    // client comes: the greeting is that client's.
    int target = accept(listen_fd, nullptr, nullptr);
    ASSERT_GE(target, 0);
    ASSERT_TRUE(send_all(target, "hello\n"));
    ASSERT_TRUE(wait_until([&] { return relay.to_client(0) == "hello\n"; }, kWaitMs));
    int client = tcp_connect(relay_port);
    ASSERT_GE(client, 0);
    ASSERT_TRUE(wait_until([&] { return relay.joined(0) == 1; }, kWaitMs));
    EXPECT_EQ(relay.from_client_joined_at(0), 0u);
    EXPECT_EQ(relay.to_client_joined_at(0), 0u);
    ASSERT_TRUE(send_all(client, "add A\n"));
    std::string up;
    ASSERT_TRUE(recv_until(target, up, [](const std::string &s) { return s == "add A\n"; }, kWaitMs)) << up;
    ASSERT_TRUE(send_all(target, "A#1\n"));
    ASSERT_TRUE(wait_until([&] { return relay.to_client(0) == "hello\nA#1\n"; }, kWaitMs));

    // The target closes that connection; the client dials again, and the
    // relay joins it to a new one, which the target greets first.
    close(target);
    EXPECT_TRUE(wait_closed(client, kWaitMs));
    close(client);
    target = -1;
    ASSERT_TRUE(wait_until(
        [&] {
            pollfd p{listen_fd, POLLIN, 0};
            return poll(&p, 1, 0) == 1 && (target = accept(listen_fd, nullptr, nullptr)) >= 0;
        },
        kWaitMs));
    ASSERT_TRUE(send_all(target, "hello\n"));
    ASSERT_TRUE(wait_until([&] { return relay.to_client(0) == "hello\nA#1\nhello\n"; }, kWaitMs));
    client = tcp_connect(relay_port);
    ASSERT_GE(client, 0);
    ASSERT_TRUE(wait_until([&] { return relay.joined(0) == 2; }, kWaitMs));
    ASSERT_TRUE(send_all(client, "add A\n"));
    ASSERT_TRUE(wait_until([&] { return relay.from_client(0) == "add A\nadd A\n"; }, kWaitMs));
    EXPECT_EQ(relay.from_client_joined_at(0), 6u);
    EXPECT_EQ(relay.to_client_joined_at(0), 10u);

    close(client);
    close(target);
    relay.stop();
    close(listen_fd);
}

} // namespace
