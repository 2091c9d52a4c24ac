/*
 * Checks the framed channels over real socket pairs and a pipe: bytes written raw at one end must
 * reach the reader's callback as whole frames, and frames queued for sending must leave as the
 * same bytes. A frame is a two-byte length, high byte first, followed by that many payload bytes.
 * The callbacks leave their results in the globals seen and getproc_count, so a test that uses one
 * resets it first. Readers and send queues keep unfinished bytes between calls, which is why the
 * tests write in pieces and call again.
 */
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "tests/tolm/support/tolm_kit.h"
#include "tolm/core/channel.h"

namespace {

// Both ends are non-blocking, so a test with one thread can read until nothing is left, or write
// into a full buffer, without hanging.
struct Pair {
    int a = -1, b = -1;
    Pair()
    {
        int sv[2];
        socketpair(AF_UNIX, SOCK_STREAM, 0, sv);
        a = sv[0];
        b = sv[1];
        fcntl(a, F_SETFL, O_NONBLOCK);
        fcntl(b, F_SETFL, O_NONBLOCK);
    }
    ~Pair()
    {
        close(a);
        close(b);
    }
};

// A payload of 1000 bytes gets the prefix 03 E8. The length has only two bytes, so a payload must
// stay below 65536 bytes.
std::string frame(std::string payload)
{
    std::string f(2, '\0');
    f[0] = static_cast<char>(payload.size() >> 8);
    f[1] = static_cast<char>(payload.size() & 0xFF);
    return f + payload;
}

std::vector<std::string> seen;
// count is the payload length while f points at the length prefix, hence the 2 added to keep the
// whole frame.
int record_frame(int count, const uint8_t *f, int)
{
    seen.emplace_back(reinterpret_cast<const char *>(f), static_cast<size_t>(count) + 2);
    return 0;
}

TEST(Channel, FramesSplitAndJoined)
{
    tolm_kit::RootScope rs;
    Pair p;
    seen.clear();
    // The second literal is split before ab because a and b are hex digits and would be read as
    // part of the escape.
    std::string f1 = frame("\x80\x40\x02xyz"), f2 = frame("\x80\x40\x02" "ab"), f3 = frame("\x80\x40\x02" "q");
    struct {
        std::string chunk;
        size_t dispatched_total;
    } steps[] = {
        {f1.substr(0, 3), 0},                  // split frame: nothing yet
        {f1.substr(3), 1},                     // completed by the next read
        {f2 + f3 + f1.substr(0, 1), 3},        // two frames and one byte of a third
        {f1.substr(1, 1), 3},                  // exactly two bytes held
        {f1.substr(2), 4},
    };
    for (const auto &s : steps) {
        ASSERT_EQ(write(p.b, s.chunk.data(), s.chunk.size()), static_cast<ssize_t>(s.chunk.size()));
        EXPECT_EQ(recv_ui_command_with_cid(p.a, 0, CLIENT_KIND_INET, record_frame), 0);
        EXPECT_EQ(seen.size(), s.dispatched_total);
    }
    EXPECT_EQ(seen[0], f1);
    EXPECT_EQ(seen[1], f2);
    EXPECT_EQ(seen[2], f3);
    EXPECT_EQ(recv_ui_command_with_cid(p.a, 0, CLIENT_KIND_INET, record_frame), 0); // EAGAIN
    close(p.b);
    // ~Pair() closes p.b again, so it needs a fresh descriptor: the old number is already closed.
    p.b = socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(recv_ui_command_with_cid(p.a, 0, CLIENT_KIND_INET, record_frame), TLM_PEER_GONE);
}

TEST(Channel, OversizedFrameIsDroppedAndLaterFramesRead)
{
    tolm_kit::RootScope rs;
    Pair p;
    seen.clear();
    // 20000 is 0x4E20, so the prefix is 4E 20 and big holds 20002 bytes with it.
    std::string big(20002, 'z');
    big[0] = static_cast<char>(20000 >> 8);
    big[1] = static_cast<char>(20000 & 0xFF);
    std::string after = frame("\x80\x40\x02ok");
    std::string all = big + after;
    size_t off = 0;
    while (off < all.size() || seen.empty()) {
        if (off < all.size()) {
            ssize_t w = write(p.b, all.data() + off, all.size() - off);
            if (w > 0)
                off += static_cast<size_t>(w);
        }
        // Reading between the writes makes room, since the socket may not take all bytes at once.
        // An oversized frame must not look like a lost peer, so each call has to answer 0.
        ASSERT_EQ(recv_ui_command_with_cid(p.a, 1, CLIENT_KIND_INET, record_frame), 0);
        if (off >= all.size() && seen.empty()) {
            ASSERT_EQ(recv_ui_command_with_cid(p.a, 1, CLIENT_KIND_INET, record_frame), 0);
        }
        if (off >= all.size())
            break;
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], after);
}

int getproc_count = 0;
int count_getproc(int, const uint8_t *)
{
    getproc_count++;
    return -1;
}

TEST(Channel, GetprocReaderDropsTheRestAfterARefusal)
{
    tolm_kit::RootScope rs;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    std::string two = frame("\x02\x40\x02\x00\x01") + frame("\x02\x40\x02\x00\x01");
    ASSERT_EQ(write(fds[1], two.data(), two.size()), static_cast<ssize_t>(two.size()));
    getproc_count = 0;
    // Both frames are in the pipe before this call; the callback refuses the first, so the count
    // stays at 1, yet the call itself answers 0.
    EXPECT_EQ(tlm_recv_getproc_command(fds[0], count_getproc), 0);
    EXPECT_EQ(getproc_count, 1);
    close(fds[1]);
    EXPECT_EQ(tlm_recv_getproc_command(fds[0], count_getproc), TLM_PEER_GONE);
    close(fds[0]);
}

TEST(Channel, SendQueueKeepsUnsentBytes)
{
    tolm_kit::RootScope rs;
    Pair p;
    int sz = 4096;
    setsockopt(p.a, SOL_SOCKET, SO_SNDBUF, &sz, sizeof sz);
    setsockopt(p.b, SOL_SOCKET, SO_RCVBUF, &sz, sizeof sz);
    std::string sent;
    // Each frame has 1002 bytes with its prefix; 60 of them make 60120, more than the small
    // buffers are meant to take at once, so some must wait in the queue.
    std::string f = frame(std::string(3, '\x01') + std::string(997, 'x'));
    for (int i = 0; i < 60; i++) {
        // Index 5 is the first byte after the prefix and the three 01 bytes. Numbering the frames
        // there makes a swapped or repeated one show.
        f[5] = static_cast<char>(i);
        sent += f;
        ASSERT_EQ(add_ui_sendbuf(p.a, 2, CLIENT_KIND_INET, reinterpret_cast<const uint8_t *>(f.data()), f.size()), 0);
    }
    std::string got;
    for (int round = 0; round < 1000 && got.size() < sent.size(); round++) {
        send_ui_command(p.a, 2, CLIENT_KIND_INET);
        char buf[8192];
        ssize_t n;
        while ((n = read(p.b, buf, sizeof buf)) > 0)
            got.append(buf, static_cast<size_t>(n));
    }
    EXPECT_EQ(got, sent);
    EXPECT_EQ(tlm_sendqueue_held(ui_sendqueue[2]), 0u);
    // A frame longer than a node is refused.
    std::string huge(TLM_RECVBUF_SIZE + 1, 'h');
    EXPECT_EQ(add_ui_sendbuf(p.a, 2, CLIENT_KIND_INET, reinterpret_cast<const uint8_t *>(huge.data()), huge.size()),
              -1);
}

TEST(Channel, ClosedPeerOrNoPeerDiscards)
{
    tolm_kit::RootScope rs;
    const uint8_t f[] = {0, 3, 0x40, 0x80, 5};
    add_ui_sendbuf(0, 3, CLIENT_KIND_INET, f, sizeof f);
    EXPECT_GT(tlm_sendqueue_held(ui_sendqueue[3]), 0u);
    // Descriptor 0 stands for no peer: queueing worked above, and it is the send that empties the
    // queue.
    send_ui_command(0, 3, CLIENT_KIND_INET);
    EXPECT_EQ(tlm_sendqueue_held(ui_sendqueue[3]), 0u);
    // Stand-alone: the ready notice is built and dropped without error.
    EXPECT_EQ(get_send_tlmmainready(gp), 0);
    EXPECT_TRUE(get_sendqueue.nodes.empty());
}

TEST(Channel, FixedFrames)
{
    tolm_kit::RootScope rs;
    Pair get, put;
    gp->getfd = get.a;
    gp->putfd = put.a;
    get_send_tlmmainready(gp);
    get_send_tlmpanelready(gp);
    put_send_reqreadsramope(gp);
    uint8_t b[32];
    ASSERT_EQ(read(get.b, b, sizeof b), 14);
    // The frames carry the low 16 bits of the process id, high byte first.
    uint16_t pid = static_cast<uint16_t>(getpid() & 0xFFFF);
    const uint8_t want_main[] = {0x00, 0x05, 0x40, 0x02, 0x06, static_cast<uint8_t>(pid >> 8),
                                 static_cast<uint8_t>(pid)};
    const uint8_t want_panel[] = {0x00, 0x05, 0x49, 0x02, 0x07, static_cast<uint8_t>(pid >> 8),
                                  static_cast<uint8_t>(pid)};
    EXPECT_EQ(memcmp(b, want_main, 7), 0);
    EXPECT_EQ(memcmp(b + 7, want_panel, 7), 0);
    ASSERT_EQ(read(put.b, b, sizeof b), 5);
    const uint8_t want_put[] = {0x00, 0x03, 0x40, 0x03, 0x34};
    EXPECT_EQ(memcmp(b, want_put, 5), 0);
    // gp outlives this test while both pairs close their descriptors on return, so it must not
    // keep the old numbers.
    gp->getfd = gp->putfd = 0;
}

} // namespace
