// Links to the daemon: queues, pacing, wait lines, line and frame cutting,
// the recovery from lines and frames too long to use, bursts of lines and
// lines split across reads, making the binary link again, and the start-up
// command sets sent again when the text link is made again.
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace testsupport;

// A stand-in daemon on loopback for both links.
class Net : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("PANEL_TIME_SCALE_PCT", "5", 1);
        menu_kit::reset_runtime();
        ASSERT_TRUE(daemon.open());
    }
    void TearDown() override
    {
        menu_kit::reset_runtime();
        daemon.close();
        unsetenv("PANEL_TIME_SCALE_PCT");
    }
    std::string received(int fd, size_t n)
    {
        std::string acc;
        recv_until(fd, acc, [&](const std::string &s) { return s.size() >= n; }, 15000);
        return acc;
    }
    menu_kit::StubDaemon daemon;
};

TEST_F(Net, EmptyAndLongLines)
{
    Net_SendCommand("");
    std::string longline(1500, 'x');
    Net_SendCommand(longline.c_str());
    EXPECT_EQ(Net_SendCommandQueue(), 0);
    std::string got = received(daemon.text(), 1 + 1023);
    EXPECT_EQ(got, "\n" + std::string(1023, 'x'));
}

TEST_F(Net, ThirtyThreeLinesPerPass)
{
    for (int i = 0; i < 40; i++)
        Net_SendCommandFormat("add Line@%d", i);
    Net_SendCommandQueue();
    EXPECT_EQ(Net_QueuedLines(), 7);
    Net_SendCommandQueue();
    EXPECT_EQ(Net_QueuedLines(), 0);
}

TEST_F(Net, WaitLineIsNotSent)
{
    Net_SendCommand("add A");
    Net_SendCommand("QX2WAIT#2000");
    Net_SendCommand("add B");
    Net_SendCommandQueue();
    EXPECT_EQ(received(daemon.text(), 12), "add A\nadd B\n");
}

TEST_F(Net, BinaryFrames)
{
    uint8_t big[1025] = {};
    EXPECT_EQ(Net_SendBinCommand(4, 0x008100AA, big, 1025), -1);
    EXPECT_EQ(Net_SendBinCommand(1, 0x000200AA, nullptr, 0), 0);
    const uint8_t d[4] = {1, 0x44, 1, 0};
    EXPECT_EQ(Net_SendBinCommand(4, 0x008200AA, d, 4), 0);
    Net_SendBinCommandQueue();
    std::string got = received(daemon.bin(), 9 + 13);
    const unsigned char expect[] = {0x07, 0x00, 0x01, 0xAA, 0x00, 0x02, 0x00, 0xFF, 0xFF,
                                    0x0B, 0x00, 0x04, 0xAA, 0x00, 0x82, 0x00, 0x01, 0x44, 0x01, 0x00, 0xFF, 0xFF};
    EXPECT_EQ(got, std::string(reinterpret_cast<const char *>(expect), sizeof expect));
}

// Waits up to ms until fd has bytes to read or its peer closed it.
bool readable(int fd, int ms)
{
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, ms) == 1;
}

// The next line the runtime cuts from the text link, waiting up to 15 s for
// its bytes; "<none>" when none came.
std::string next_line()
{
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    for (;;) {
        if (char *l = Net_ReceiveCommand())
            return l;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0 || !readable(SockFD1, static_cast<int>(left)))
            return "<none>";
    }
}

TEST_F(Net, LinesCutAtLineEnds)
{
    send_all(daemon.text(), std::string("A@B#1\r\n\r\nC@D#2\r\n"));
    EXPECT_EQ(next_line(), "A@B#1");
    EXPECT_EQ(next_line(), "C@D#2");
    EXPECT_EQ(Net_ReceiveCommand(), nullptr);
}

TEST_F(Net, SplitLineEndGivesEmptyLine)
{
    send_all(daemon.text(), std::string("A#1\r"));
    EXPECT_EQ(next_line(), "A#1");
    send_all(daemon.text(), std::string("\nB#2\n"));
    EXPECT_EQ(next_line(), "");
    EXPECT_EQ(next_line(), "B#2");
}

TEST_F(Net, OverlongLineSkippedLinkGoesOn)
{
    // The daemon's lines reach 16,368 bytes; one too long to use is
    // dropped and the next line still arrives.
    std::string huge = "Info@Long#" + std::string(16000, 'v') + "\r\n";
    send_all(daemon.text(), huge + "Info@After#ok\r\n");
    EXPECT_EQ(next_line(), "Info@After#ok");
    std::string fits = "Info@Fits#" + std::string(1000, 'w') + "\r\n";
    send_all(daemon.text(), fits);
    EXPECT_EQ(next_line(), fits.substr(0, fits.size() - 2));
}

// The next frame the runtime cuts from the binary link, waiting up to 15 s
// for its bytes; null when none came.
uint8_t *next_frame()
{
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    for (;;) {
        if (uint8_t *f = Net_ReceiveBinCommand())
            return f;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0 || !readable(SockFD2, static_cast<int>(left)))
            return nullptr;
    }
}

std::string frame(int cmd, int payload)
{
    int len = payload + 5;
    std::string f;
    f += static_cast<char>(len & 0xFF);
    f += static_cast<char>(len >> 8);
    f += static_cast<char>(cmd);
    f += std::string("\xAA\x00\x11\x00", 4);
    f += std::string(static_cast<size_t>(payload), 'p');
    return f;
}

TEST_F(Net, FramesInTwoReadsAndLongFrames)
{
    std::string f = frame(0x84, 10);
    send_all(daemon.text(), std::string()); // nothing on the text link
    send_all(daemon.bin(), f.substr(0, 5));
    // Its first five bytes are read and give no frame.
    ASSERT_TRUE(readable(SockFD2, 15000));
    EXPECT_EQ(Net_ReceiveBinCommand(), nullptr);
    EXPECT_FALSE(readable(SockFD2, 0));
    send_all(daemon.bin(), f.substr(5));
    uint8_t *got = next_frame();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got[0], 15);
    // A key-frame status frame of 2,053 payload bytes is the longest the
    // daemon sends; it is delivered, and a following frame too.
    std::string big = frame(0x84, 2048) + frame(0x84, 3);
    send_all(daemon.bin(), big);
    got = next_frame();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got[0] | (got[1] << 8), 2053);
    got = next_frame();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got[0], 8);
    // A length beyond any daemon frame is skipped whole; the stream stays in step.
    std::string bogus = "\xF0\x7F" + std::string(0x7FF0, 'z');
    send_all(daemon.bin(), bogus + frame(0x84, 1));
    got = next_frame();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got[0], 6);
}

TEST_F(Net, QueueSurvivesLostLink)
{
    daemon.drop_text();
    // The client notices the closed link when it reads its end.
    ASSERT_TRUE(readable(SockFD1, 15000));
    EXPECT_EQ(Net_ReceiveCommand(), nullptr);
    ASSERT_EQ(SockFD1, 0);
    Net_SendCommand("add Kept");
    EXPECT_EQ(Net_SendCommandQueue(), -1);
    EXPECT_EQ(Net_QueuedLines(), 1);
    daemon.listen_text();
    EXPECT_EQ(Net_SendCommandQueue(), 0);
    daemon.accept_text();
    EXPECT_EQ(received(daemon.text(), 9), "add Kept\n");
}

// The line cutting as a receive buffer of 1 KiB, topped up with one read
// before each cut, gives it: the behaviour the text link keeps however it
// reads. Fed from `in`, of which `arrived` bytes have come.
struct KiBCutter {
    std::string in;
    size_t arrived = 0, taken = 0;
    char buf[1025] = {};
    int len = 0;
    bool skipping = false;
    std::string line;

    // The next line, or false as Net_ReceiveCommand returns null.
    bool next()
    {
        if (len < 1024) {
            size_t n = std::min(arrived - taken, static_cast<size_t>(1024 - len));
            for (size_t i = 0; i < n; i++)
                buf[len + static_cast<int>(i)] = in[taken + i] ? in[taken + i] : ' ';
            taken += n;
            len += static_cast<int>(n);
            buf[len] = 0;
        }
        for (;;) {
            int end = static_cast<int>(std::strcspn(buf, "\r\n"));
            if (skipping) {
                if (end == len) {
                    len = 0;
                    buf[0] = 0;
                    return false;
                }
                int next = end + static_cast<int>(std::strspn(buf + end, "\r\n"));
                std::memmove(buf, buf + next, static_cast<size_t>(len - next + 1));
                len -= next;
                skipping = false;
                continue;
            }
            if (end == len) {
                if (len >= 1024) {
                    skipping = true;
                    len = 0;
                    buf[0] = 0;
                }
                return false;
            }
            line.assign(buf, static_cast<size_t>(end));
            int next = end + static_cast<int>(std::strspn(buf + end, "\r\n"));
            std::memmove(buf, buf + next, static_cast<size_t>(len - next + 1));
            len -= next;
            return true;
        }
    }
};

// The text link as one end of a socket pair: what is written to the other
// end is all there for the next read.
class NetPair : public Net {
protected:
    void SetUp() override
    {
        Net::SetUp();
        Net_Reset();
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, tp), 0);
        SockFD1 = tp[0];
    }
    void TearDown() override
    {
        Net_Reset(); // closes tp[0]
        close(tp[1]);
        Net::TearDown();
    }
    int tp[2] = {-1, -1};
};

// Lines of every kind the cutting tells apart: short and long, at and
// around the longest line kept, far too long, line ends of one and two
// characters, runs of line ends, NUL bytes.
std::string mixed_stream()
{
    std::string s;
    const int lengths[] = {0, 1, 40, 1021, 1022, 1023, 1024, 1025, 2047, 2048, 5000, 70000};
    const char *ends[] = {"\r\n", "\n", "\r", "\r\n\r\n", "\n\r"};
    for (int i = 0; i < 400; i++) {
        std::string line = "Info@Burst@" + std::to_string(i) + "#";
        // Every third line of one of the lengths above, short ones between.
        int len = i % 3 ? 30 + i % 70 : lengths[(i / 3) % 12];
        while (static_cast<int>(line.size()) < len)
            line += static_cast<char>('a' + (line.size() + static_cast<size_t>(i)) % 26);
        if (i % 50 == 7)
            line[line.size() / 2] = 0;
        s += line.substr(0, static_cast<size_t>(len));
        s += ends[i % 5];
    }
    return s;
}

// Written in pieces of every size, from single bytes to more than one read
// takes, the lines come out as a 1 KiB buffer topped up before every cut
// gives them: the same lines, empty lines, skipped lines, in the same order.
TEST_F(NetPair, LinesAsKiBBufferGivesForAnyPieceSize)
{
    const std::string stream = mixed_stream();
    ASSERT_GT(stream.size(), 3u * 65536);
    for (size_t piece : {size_t(1), size_t(3), size_t(45), size_t(1000), size_t(1023), size_t(1024), size_t(1025),
                         size_t(4096), size_t(65535), size_t(65536), size_t(100000)}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        Net_Reset();
        close(tp[1]);
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, tp), 0);
        SockFD1 = tp[0];
        KiBCutter ref;
        ref.in = piece < 45 ? stream.substr(0, 60000) : stream; // small pieces: the first part only
        std::vector<std::string> got, want;
        for (size_t at = 0; at < ref.in.size(); at += piece) {
            size_t n = std::min(piece, ref.in.size() - at);
            ASSERT_TRUE(send_all(tp[1], ref.in.data() + at, n));
            ref.arrived += n;
            // Every line there is: the runtime's until it has none; the
            // buffer's until it has none and has taken every byte (skipping
            // a long line, it has none for a while with more to take).
            while (char *l = Net_ReceiveCommand())
                got.push_back(l);
            for (;;) {
                if (ref.next())
                    want.push_back(ref.line);
                else if (ref.taken == ref.arrived)
                    break;
            }
            ASSERT_EQ(got.size(), want.size()) << "after " << at + n << " bytes";
        }
        ASSERT_EQ(got, want);
        ASSERT_GT(want.size(), 30u);
    }
}

// A line split anywhere across two reads comes out whole; its first part is
// read and held. A split between the carriage return and the line feed gives
// the empty line such a split always gave.
TEST_F(NetPair, LineSplitAcrossReadsIsKept)
{
    const std::string text = "Info@Alpha#1\r\nInfo@Beta#two\r\n";
    for (size_t cut = 1; cut < text.size(); cut++) {
        SCOPED_TRACE("cut after " + std::to_string(cut));
        ASSERT_TRUE(send_all(tp[1], text.substr(0, cut)));
        std::vector<std::string> got;
        while (char *l = Net_ReceiveCommand())
            got.push_back(l);
        EXPECT_FALSE(readable(SockFD1, 0)); // the part was read
        ASSERT_TRUE(send_all(tp[1], text.substr(cut)));
        while (char *l = Net_ReceiveCommand())
            got.push_back(l);
        std::vector<std::string> want = {"Info@Alpha#1", "Info@Beta#two"};
        if (text[cut - 1] == '\r')
            want.insert(want.begin() + (cut < 14 ? 1 : 2), "");
        EXPECT_EQ(got, want);
    }
}

// A burst of far more than one read takes, written in pieces that end at
// line ends: every line, in order, 129 of them in one pass of the receive
// step, the rest in the passes after.
TEST_F(NetPair, BurstLargerThanOneReadKeepsEveryLineInOrder)
{
    const int kLines = 3000;
    auto line = [](int i) {
        return "Test@Burst@" + std::to_string(i) + "#" + std::string(static_cast<size_t>(i % 90), 'v');
    };
    size_t total = 0;
    for (int i = 0; i < kLines; i++)
        total += line(i).size() + 2;
    ASSERT_GT(total, 2u * 65536);
    int sent = 0, next = 0; // lines written; the first line not yet taken
    while (next < kLines) {
        // At least 200 lines ahead while there are, written some 90 kB at a time.
        while (sent < kLines && sent - next < 200) {
            std::string piece;
            while (sent < kLines && piece.size() < 90000)
                piece += line(sent++) + "\r\n";
            ASSERT_TRUE(send_all(tp[1], piece));
        }
        ReceiveCommand_Management();
        next += std::min(sent - next, 129);
        if (next == kLines)
            break;
        char *l = Net_ReceiveCommand();
        ASSERT_NE(l, nullptr) << "line " << next;
        ASSERT_EQ(l, line(next));
        next++;
    }
    EXPECT_EQ(Net_ReceiveCommand(), nullptr);
    EXPECT_FALSE(readable(SockFD1, 0));
}

// A lost binary link is dialled again at once by the next receive.
TEST_F(Net, BinaryLinkMadeAgainAtOnceAfterLoss)
{
    ASSERT_GT(SockFD2, 0);
    shutdown(daemon.bin(), SHUT_RDWR);
    ASSERT_TRUE(readable(SockFD2, 15000));
    EXPECT_EQ(Net_ReceiveBinCommand(), nullptr);
    ASSERT_EQ(SockFD2, 0);
    EXPECT_EQ(Net_ReceiveBinCommand(), nullptr);
    EXPECT_GT(SockFD2, 0);
}

// With the daemon not listening the binary link stays down and its frames
// queued; once the daemon listens, the link is made and the frames go.
TEST_F(Net, BinaryLinkMadeWhenDaemonListensAgain)
{
    Net_Reset();
    daemon.close();
    int offset = pick_port_offset({10000});
    setenv("PANEL_PORT_OFFSET", std::to_string(offset).c_str(), 1);
    ASSERT_EQ(Net_SendBinCommand(1, 0x000200AA, nullptr, 0), 0);
    EXPECT_EQ(Net_SendBinCommandQueue(), -1);
    EXPECT_EQ(Net_ReceiveBinCommand(), nullptr);
    EXPECT_EQ(SockFD2, 0);
    EXPECT_EQ(Net_QueuedFrames(), 1);
    int listener = tcp_listen(10000 + offset);
    ASSERT_GE(listener, 0);
    EXPECT_TRUE(wait_until(
        [] {
            Net_ReceiveBinCommand();
            return Net_SendBinCommandQueue() == 0 && Net_QueuedFrames() == 0;
        },
        15000));
    int link = menu_kit::accept_within(listener, 15000);
    ASSERT_GE(link, 0);
    std::string got = received(link, 9);
    EXPECT_EQ(got, std::string("\x07\x00\x01\xAA\x00\x02\x00\xFF\xFF", 9));
    close(link);
    close(listener);
    unsetenv("PANEL_PORT_OFFSET");
}

// A daemon started again knows none of the subscriptions: once the text link
// is made again, the main loop sends the start-up command sets 0, 1 and 2
// again, each once.
class NetRenewal : public Net {
protected:
    void SetUp() override
    {
        Net::SetUp();
        saved_interval = GL_ScreenSaverInterval;
        GL_ScreenSaverInterval = 0; // the saver stays out of these passes
        GL_TextLinkRenewed = 0;
    }
    void TearDown() override
    {
        GL_ScreenSaverInterval = saved_interval;
        GL_TextLinkRenewed = 0;
        Net::TearDown();
    }
    int saved_interval = 0;
    menu_kit::Screen screen;
};

size_t occurrences(const std::string &text, const std::string &line)
{
    size_t n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        n++;
    return n;
}

TEST_F(NetRenewal, LinkMadeAgainSendsTheStartUpSetsOnce)
{
    daemon.drop_text();
    ASSERT_TRUE(readable(SockFD1, 15000));
    EXPECT_EQ(Net_ReceiveCommand(), nullptr);
    ASSERT_EQ(SockFD1, 0);
    // Passes while the daemon is away make nothing and send nothing.
    MainLoop_Pass();
    EXPECT_EQ(SockFD1, 0);
    EXPECT_EQ(Net_QueuedLines(), 0);
    daemon.listen_text();
    MainLoop_Pass();
    ASSERT_GT(SockFD1, 0);
    daemon.accept_text();
    EXPECT_EQ(GL_TextLinkRenewed, 0);
    EXPECT_TRUE(wait_until(
        [] {
            MainLoop_Pass();
            return Net_QueuedLines() == 0;
        },
        15000));
    // More passes send nothing again; a last line marks the end.
    MainLoop_Pass();
    Net_SendCommand("add Renewal@End");
    MainLoop_Pass();
    std::string got;
    ASSERT_TRUE(recv_until(
        daemon.text(), got, [](const std::string &s) { return s.find("add Renewal@End\n") != std::string::npos; },
        15000));
    EXPECT_EQ(occurrences(got, "put Info@Status Report#true\n"), 1u);         // set 0
    EXPECT_EQ(occurrences(got, "put Info@Menu Macro@Report#true\n"), 1u);     // set 1
    EXPECT_EQ(occurrences(got, "add Info@Operation Setup Data@Auto Load\n"), 1u); // set 2
}

} // namespace
