// Receive paths over socketpairs: line cutting, frame cutting, illegal and
// over-long input, closed peers.
#include "common/framing.h"
#include "common/socklib.h"
#include "tests/support/support.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/recv.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The recorders below append to these globals instead of acting on what arrives. SetUp empties all
// three, so a test counts just what its own receives handed over.
std::vector<std::string> g_lines;
std::vector<std::vector<unsigned char>> g_frames;
std::vector<std::vector<unsigned char>> g_bin;

// Stores a copy of the line as a string and returns 0 through the comma operator, so the receive
// path sees success.
int record_line(char *line, int) { return g_lines.emplace_back(line), 0; }
// Records the payload and lets the daemon's own processing judge it.
int record_proc(int n, unsigned char *p)
{
    // The payload is stored before it is judged, so a frame that process_proc_command refuses with
    // -1 still shows up in g_frames and counts there.
    g_frames.emplace_back(p, p + n);
    return process_proc_command(n, p);
}
// Stores the payload without its two count bytes and reports success whatever it holds, unlike
// record_proc, which passes a verdict on.
int record_zek(int n, unsigned char *p)
{
    g_frames.emplace_back(p, p + n);
    return 0;
}
// This path hands over the frame with its count still in front, so the length is worked out from
// the little-endian count: 05 00 gives 2 + 5 = 7 bytes.
int record_bin(unsigned char *f, int)
{
    g_bin.emplace_back(f, f + 2 + get_le16(f));
    return 0;
}

// The receive functions read sv[0], and the test plays the remote side on sv[1]. Each test gets a
// new socketpair, a temporary root for the log and emptied receive buffers.
class Receive : public testing::Test {
protected:
    int sv[2] = {-1, -1};
    testsupport::TempRoot root;
    void SetUp() override
    {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
        g_lines.clear();
        g_frames.clear();
        g_bin.clear();
        initinfo_set_defaults(&InitInfo);
        // Both log levels are 0 so that the level-2 lines several tests search for reach the file.
        InitInfo.LogInitLevel = 0;
        Log_Init(root.at("/var/log2/Varnix.log").c_str(), VARNIX_LOG_SIZE);
        Log_SetLevel(0);
        recvbuf_initialize();
        // recv_dispatch is global, so the recorders stay in place until TearDown puts the default
        // handlers back. Without that, a later test in the same program would still run into them.
        recv_dispatch = RecvDispatch{record_line, record_bin, record_zek, record_proc};
    }
    void TearDown() override
    {
        recv_dispatch = recv_dispatch_default;
        close(sv[0]);
        // A test that closes the peer itself sets sv[1] to -1; closing the number a second time
        // could hit a descriptor opened since.
        if (sv[1] >= 0)
            close(sv[1]);
    }
    // A failed ASSERT here leaves put alone: the calling test is marked as failed but goes on to
    // its next statement.
    void put(const std::string &s) { ASSERT_TRUE(testsupport::send_all(sv[1], s)); }
    void put(const std::vector<unsigned char> &b) { ASSERT_TRUE(testsupport::send_all(sv[1], b.data(), b.size())); }
    std::string log() const { return root.read("/var/log2/Varnix.log"); }
};

// Puts a big-endian count in front of the payload. The count leaves out its own two bytes: a
// payload of 7 becomes 00 07 and a frame of 9 bytes.
std::vector<unsigned char> frame_of(const std::vector<unsigned char> &payload)
{
    std::vector<unsigned char> f;
    f.reserve(payload.size() + 2);
    f.push_back(static_cast<unsigned char>(payload.size() >> 8));
    f.push_back(static_cast<unsigned char>(payload.size() & 0xFF));
    for (unsigned char c : payload)
        f.push_back(c);
    return f;
}

// A panel message has a two-byte count, here 00 05 for the five bytes behind it. The switcher
// message below has a one-byte count, 04 for its last four bytes.
const std::vector<unsigned char> VdMessage = {0x00, 0x04, 0x00, 0x05, 0x00, 0x0B, 0x80, 0x00, 0x01};
const std::vector<unsigned char> SwrMessage = {0x01, 0x03, 0x04, 0x00, 0x11, 0x00, 0x05};

// Gives the bytes as hex for a failure message. Each byte prints as two digits and a space, which
// with the closing NUL fills x exactly.
std::string procsim_hex(const std::vector<unsigned char> &b)
{
    std::string s;
    char x[4];
    for (unsigned char c : b) {
        snprintf(x, sizeof x, "%02X ", c);
        s += x;
    }
    return s;
}

} // namespace

// CR and LF both end a line, and a run of them within one receive counts as one end. The run is
// not followed across receives: after "x\r", the "\n" that opens the next receive gives an empty
// line. A lone "\n" does the same.
TEST_F(Receive, LineCutting)
{
    struct Row {
        std::vector<std::string> receives;
        std::vector<std::string> lines;
        std::string kept;
    } rows[] = {
        {{"put a@b#1\r\nget c\r\n"}, {"put a@b#1", "get c"}, ""},
        {{"x\r", "\ny\n"}, {"x", "", "y"}, ""},
        {{"one\n\n\r\rtwo\r\n", "thr", "ee\n"}, {"one", "two", "three"}, ""},
        {{"\n"}, {""}, ""},
        {{"no end"}, {}, "no end"},
        {{"a\nb"}, {"a"}, "b"},
    };
    for (const Row &r : rows) {
        g_lines.clear();
        // The rows share client slot 0. Without this the "no end" kept by one row would stand in
        // front of the "a" of the next.
        recvbuf_clear_client(0);
        for (const std::string &s : r.receives) {
            // Each piece is received before the next is sent; sent together, the stream could join
            // them and the split under test would be gone.
            put(s);
            EXPECT_EQ(recv_client_command(sv[0], 0), 0);
        }
        EXPECT_EQ(g_lines, r.lines);
        EXPECT_EQ(Clientbufp[0], r.kept.size());
        EXPECT_EQ(std::string(Clientbuf[0], Clientbufp[0]), r.kept);
    }
}

TEST_F(Receive, BurstTakenInPiecesOfClientRecvSize)
{
    std::string burst;
    for (int i = 0; burst.size() < 5000; i++)
        burst += "line" + std::to_string(i) + std::string(40, 'x') + "\r\n";
    // Cutting to 4998 and adding the two end bytes makes exactly 5000, which is 2047 + 2047 + 906.
    // The last line, line104, keeps five of its x characters. Neither 2047 nor 4094 falls between
    // a CR and its LF, which would add an empty line and spoil the comparison with the burst.
    burst.resize(4998);
    burst += "\r\n";
    put(burst);
    // Bytes each receive took, from its level-2 line.
    auto taken = [&] {
        std::vector<size_t> v;
        std::string lg = log();
        const std::string key = "recv_client_command: (cid == [0]): recv [";
        for (size_t pos = 0; (pos = lg.find(key, pos)) != std::string::npos;) {
            // Stepping past the key leaves pos at the digits, where stoul reads up to the bracket,
            // and keeps the next search from finding the same entry again.
            pos += key.size();
            v.push_back(std::stoul(lg.substr(pos)));
        }
        return v;
    };
    for (int pass = 0; pass < 3; pass++)
        ASSERT_EQ(recv_client_command(sv[0], 0), 0);
    EXPECT_EQ(taken(), (std::vector<size_t>{2047, 2047, 906}));
    std::string joined;
    for (const std::string &l : g_lines)
        joined += l + "\r\n";
    EXPECT_EQ(joined, burst);
    EXPECT_EQ(Clientbufp[0], 0u);
}

// RECVBUF_SIZE bytes without a line end are one more than the buffer keeps for a client. The
// receive that finds no room reports RECV_CLOSED and hands no line over.
TEST_F(Receive, OverLongLineEndsTheClient)
{
    std::string noend(RECVBUF_SIZE, 'a');
    // The peer writes from its own thread, since send_all could block on a full socket while
    // nobody reads.
    std::thread writer([&] { testsupport::send_all(sv[1], noend); });
    int r = 0;
    int passes = 0;
    // The limit of 100 passes turns an end that is not reported into a failed check instead of an
    // endless loop.
    while ((r = recv_client_command(sv[0], 0)) == 0 && passes < 100)
        passes++;
    writer.join();
    EXPECT_EQ(r, RECV_CLOSED);
    EXPECT_EQ(Clientbufp[0], static_cast<size_t>(RECVBUF_SIZE - 1));
    EXPECT_TRUE(g_lines.empty());
    EXPECT_NE(log().find("recv_client_command: (cid == [0]): line longer than the receive buffer"),
              std::string::npos);
}

TEST_F(Receive, ClosedPeerAndNothingToRead)
{
    // With nothing sent yet, a blocking read would wait; non-blocking, it gives EWOULDBLOCK, which
    // counts as 0 and not as a closed link.
    ASSERT_EQ(fd_set_nbio(sv[0], 1), 0);
    EXPECT_EQ(recv_client_command(sv[0], 1), 0);
    EXPECT_NE(log().find("recv_client_command: (cid == [1]): EWOULDBLOCK on socket ["), std::string::npos);
    close(sv[1]);
    sv[1] = -1;
    EXPECT_EQ(recv_client_command(sv[0], 1), RECV_CLOSED);
    EXPECT_NE(log().find("recv_client_command: (cid == [1]): connection on socket ["), std::string::npos);
    // End of stream stays readable after the first receive has seen it, so one closed peer serves
    // for all the receive functions.
    EXPECT_EQ(recv_panel_command(sv[0]), RECV_CLOSED);
    EXPECT_EQ(recv_proc_command(sv[0]), RECV_CLOSED);
    EXPECT_EQ(recv_zek_command(sv[0], 2), RECV_CLOSED);
    EXPECT_EQ(recv_bin_command(sv[0], 2), RECV_CLOSED);
}

// One byte is not enough to know the frame's length, so it has to wait in the buffer and be joined
// with the next receive. The 9 in the log is the whole frame: 1 byte kept and 8 that followed.
TEST_F(Receive, FrameSplitAfterFirstCountByte)
{
    std::vector<unsigned char> f = frame_of(SwrMessage);
    put(std::vector<unsigned char>(f.begin(), f.begin() + 1));
    EXPECT_EQ(recv_proc_command(sv[0]), 0);
    EXPECT_TRUE(g_frames.empty());
    EXPECT_EQ(Procbufp, 1u);
    put(std::vector<unsigned char>(f.begin() + 1, f.end()));
    EXPECT_EQ(recv_proc_command(sv[0]), 0);
    ASSERT_EQ(g_frames.size(), 1u);
    EXPECT_EQ(g_frames[0], SwrMessage);
    EXPECT_EQ(Procbufp, 0u);
    EXPECT_NE(log().find("recv_proc_command: this must be sequential packet, must read more [1] bytes, nread == [9]."),
              std::string::npos);
}

TEST_F(Receive, SeveralFramesAndARemainder)
{
    std::vector<unsigned char> bytes = frame_of(SwrMessage);
    std::vector<unsigned char> second = frame_of(VdMessage);
    bytes.insert(bytes.end(), second.begin(), second.end());
    // Five bytes of an 11-byte frame: the count is complete but the payload is not, so the cutter
    // hands over two frames and keeps these five.
    bytes.insert(bytes.end(), second.begin(), second.begin() + 5);
    put(bytes);
    EXPECT_EQ(recv_panel_command(sv[0]), 0);
    ASSERT_EQ(g_frames.size(), 2u);
    EXPECT_EQ(g_frames[1], VdMessage);
    EXPECT_EQ(Panelbufp, 5u);
    EXPECT_NE(log().find("recv_panel_command: commands must to be continued, wait next packet."), std::string::npos);
    // The panel link dumps its frames at level 2, but not the video field.
    EXPECT_NE(log().find("recv_panel_command: data == [00 07 01 03 04 00 11 00 05 ]."), std::string::npos);
    // Only the dump of a 9-byte payload starts with 00 09, so the switcher frame's dump, starting
    // 00 07, cannot match here.
    EXPECT_EQ(log().find("recv_panel_command: data == [00 09"), std::string::npos);
}

TEST_F(Receive, IllegalHostDropsItsFrameAlone)
{
    std::vector<unsigned char> bad = frame_of({0x07, 0x03, 0x01, 0x00});
    std::vector<unsigned char> after = frame_of(SwrMessage);
    bad.insert(bad.end(), after.begin(), after.end());
    std::vector<unsigned char> next = frame_of(SwrMessage);
    bad.insert(bad.end(), next.begin(), next.begin() + 3); // start of a frame, kept
    testing::internal::CaptureStdout();
    put(bad);
    EXPECT_EQ(recv_panel_command(sv[0]), 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("process_proc_command: Illegal HOST [7].\n"), std::string::npos);
    EXPECT_NE(out.find("##### ERROR PACKET #####"), std::string::npos);
    // The bad frame is dropped, the good one behind it handled.
    ASSERT_EQ(g_frames.size(), 2u);
    // Entry 0 is the refused frame, which record_proc stored before judging it. The three bytes
    // kept are 00 07 01, the count and the first payload byte.
    EXPECT_EQ(g_frames[1], SwrMessage);
    EXPECT_EQ(Panelbufp, 3u);
    EXPECT_NE(log().find("recv_panel_command: process_proc_command returns -1, ignore this packet."),
              std::string::npos);
    // The next receive completes the kept frame.
    put(std::vector<unsigned char>(next.begin() + 3, next.end()));
    EXPECT_EQ(recv_panel_command(sv[0]), 0);
    ASSERT_EQ(g_frames.size(), 3u);
    EXPECT_EQ(g_frames[2], SwrMessage);
    EXPECT_EQ(Panelbufp, 0u);
}

// Calls process_proc_command directly on payloads without the frame count. It walks the messages
// by their own counts, so 01 03 01 00 is followed by a second message at 81. A count must be above
// 0 and fit what is left: 01 03 09 00 announces nine bytes where one follows, giving -1.
TEST_F(Receive, ProcessorMessageChecks)
{
    struct Row {
        std::vector<unsigned char> payload;
        int result;
    } rows[] = {
        {{0x00, 0x04, 0x00, 0x00}, -1},                         // panel count 0
        {{0x01, 0x03, 0x00}, -1},                               // switcher count 0
        {{0x05, 0x08, 0x00, 0x01}, -1},                         // effects-processor count 0
        {{0x07, 0x03, 0x01, 0x00}, -1},                         // host 7
        {{0x83, 0x08, 0x02, 0x01, 0x00}, -1},                   // group id 131 is not taken from the network
        {{0x01, 0x03, 0x09, 0x00}, -1},                         // count beyond the frame
        {{0x00, 0x04, 0x00, 0x40, 0x00, 0x0B}, -1},             // panel count beyond the frame
        {{0x00, 0x04, 0x00}, -1},                               // panel count cut short
        {{0x00, 0x04}, 0},                                      // two or fewer bytes: logged, 0
        {{0x01, 0x03}, 0},                                      // too short
        {SwrMessage, 0},                                        // refused by the mirror, still legal
        {{0x01, 0x03, 0x01, 0x00, 0x81, 0x03, 0x01, 0x00}, 0},  // two messages
        {{0x81, 0x08, 0x02, 0x01, 0x00}, 0},                    // host 129
        {{}, 0},
    };
    for (const Row &r : rows) {
        std::vector<unsigned char> p = r.payload;
        testing::internal::CaptureStdout();
        int res = process_proc_command(static_cast<int>(p.size()), p.data());
        // The capture ends before the check, so that a failure message is not swallowed with the
        // daemon's own output. Only one capture of stdout may be open at a time.
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(res, r.result) << procsim_hex(p);
    }
}

TEST_F(Receive, OverLongFrameIsDropped)
{
    // A frame longer than the buffer can hold: the buffer fills, the next
    // receive finds no room and drops what it kept; the link stays.
    std::vector<unsigned char> big(2 + 20000, 0x01);
    put_be16(big.data(), 20000);
    std::thread writer([&] { testsupport::send_all(sv[1], big.data(), big.size()); });
    testing::internal::CaptureStdout();
    int r = 0;
    bool dropped = false;
    // The loop ends at the drop. The bytes still coming are all 01, and a receive that went on
    // would take 01 01 as a count of 257 and cut frames from them.
    for (int i = 0; i < 50 && !dropped; i++) {
        r = recv_proc_command(sv[0]);
        ASSERT_EQ(r, 0);
        dropped = log().find("recv_proc_command: recvbuf size == 0. recvbuf should be initialized") !=
                  std::string::npos;
    }
    writer.join();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(dropped);
    EXPECT_NE(out.find("recv_proc_command: recvbuf size == 0. recvbuf should be initialized.\n"), std::string::npos);
    EXPECT_TRUE(g_frames.empty());
}

// The 8-byte payload reaches the recorder without its count, and slot 5 of the editor buffers ends
// up empty.
TEST_F(Receive, EditorFramesGoToTheEditorPath)
{
    put(frame_of({0x00, 0x04, 0x00, 0x04, 0xF0, 0x00, 0x00, 0x01}));
    EXPECT_EQ(recv_zek_command(sv[0], 5), 0);
    ASSERT_EQ(g_frames.size(), 1u);
    EXPECT_EQ(g_frames[0].size(), 8u);
    EXPECT_EQ(ZEKbufp[5], 0u);
}

TEST_F(Receive, TimelineFramesAreLittleEndian)
{
    // The count 05 00 covers 84 and the four bytes behind it, so the first frame takes 7 bytes.
    // The second announces three bytes but has just AA, so its 3 bytes wait in slot 3.
    std::vector<unsigned char> b = {0x05, 0x00, 0x84, 1, 2, 3, 4, 0x03, 0x00, 0xAA};
    put(b);
    EXPECT_EQ(recv_bin_command(sv[0], 3), 0);
    ASSERT_EQ(g_bin.size(), 1u);
    EXPECT_EQ(g_bin[0], std::vector<unsigned char>(b.begin(), b.begin() + 7));
    EXPECT_EQ(BinClientbufp[3], 3u);
    EXPECT_NE(log().find("recv_bin_command: rest of data == [3] bytes, commands must to be continued, wait next packet."),
              std::string::npos);
}

// Here a frame too long for the buffer ends the client with RECV_CLOSED, whereas on the processor
// link the kept bytes are dropped and the link stays.
TEST_F(Receive, OverLongTimelineFrameEndsTheClient)
{
    std::vector<unsigned char> big(2 + 20000, 0x02);
    put_le16(big.data(), 20000);
    std::thread writer([&] { testsupport::send_all(sv[1], big.data(), big.size()); });
    int r = 0;
    for (int i = 0; i < 50 && r == 0; i++)
        r = recv_bin_command(sv[0], 0);
    close(sv[1]);
    sv[1] = -1;
    writer.join();
    EXPECT_EQ(r, RECV_CLOSED);
    EXPECT_TRUE(g_bin.empty());
}

TEST(Framing, VideoFieldNotification)
{
    std::vector<unsigned char> f = frame_of(VdMessage);
    EXPECT_TRUE(is_vd_notification(f.data(), f.size()));
    // The check takes the whole frame: two count bytes and payload offset 6 make index 8, which
    // held 0x80.
    f[8] = 0x00; // the read form of the command id
    EXPECT_FALSE(is_vd_notification(f.data(), f.size()));
    // One more byte, with both counts raised to match, is no longer the notification, though the
    // command bytes are the same.
    std::vector<unsigned char> longer = frame_of({0, 4, 0, 6, 0, 11, 0x80, 0, 1, 2});
    EXPECT_FALSE(is_vd_notification(longer.data(), longer.size()));
}

// A remainder of two bytes or fewer is left alone, even 00 00, a complete empty frame. With more
// behind it the same frame counts: 00 00 00 01 AA is cut into 2 + 3 bytes, giving two frames and 5
// used.
TEST(Framing, CutFramesStopsOnTwoBytesOrAnIncompleteFrame)
{
    struct Row {
        std::vector<unsigned char> bytes;
        size_t used;
        int frames;
    } rows[] = {
        {{0x00, 0x01, 0xAA}, 3, 1},
        {{0x00, 0x00}, 0, 0},
        {{0x00, 0x00, 0x00, 0x01, 0xAA}, 5, 2},
        {{0x00, 0x02, 0xAA}, 0, 0},
        {{0x00}, 0, 0},
        {{}, 0, 0},
    };
    for (const Row &r : rows) {
        std::vector<unsigned char> b = r.bytes;
        int frames = 0;
        // The lambda captures nothing, so the counter reaches it through the context pointer. Its
        // return value is 0, the value after the comma, whatever the count.
        auto count = [](int, unsigned char *, void *c) { return ++*static_cast<int *>(c), 0; };
        EXPECT_EQ(stream_cut_frames(b.data(), b.size(), 0, count, &frames, nullptr), r.used);
        EXPECT_EQ(frames, r.frames);
    }
}
