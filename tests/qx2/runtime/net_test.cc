// Links to the daemon: queues, pacing, wait lines, line and frame cutting,
// and the recovery from lines and frames too long to use.
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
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
#include <unistd.h>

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

} // namespace
