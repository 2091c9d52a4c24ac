// Paced processor queues: budgets per video field, splitting, host checks,
// the channel filter, analog polling and the text clients' queues.
#include "tests/varnix/support/mirror_kit.h"
#include "tests/varnix/support/nb_kit.h"
#include "varnix/core/util.h"

#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

using namespace mirror_kit;

namespace {

struct Pair {
    int mine = -1, peer = -1;
    Pair()
    {
        int sv[2];
        socketpair(AF_UNIX, SOCK_STREAM, 0, sv);
        mine = sv[0];
        peer = sv[1];
        fcntl(peer, F_SETFL, O_NONBLOCK);
    }
    ~Pair()
    {
        close(mine);
        close(peer);
    }
    size_t drain()
    {
        unsigned char buf[65536];
        ssize_t n = read(peer, buf, sizeof buf);
        return n > 0 ? static_cast<size_t>(n) : 0;
    }
};

Bytes swr_frame(size_t total)
{
    // A switcher frame of `total` bytes (count included), host 1.
    Bytes m(total - 2, 0x11);
    m[0] = 1;
    m[1] = 3;
    m[2] = static_cast<unsigned char>(total - 5);
    return frame(m);
}

void queue(const Bytes &f, int mode = SENDQUE_MODE_NORMAL)
{
    Bytes copy = f;
    add_to_sendqueue(static_cast<int>(copy.size()), copy.data(), mode);
}

} // namespace

TEST(Pacing, NothingWithoutAFieldUnlessSecondBoot)
{
    reset_daemon();
    procstatus_ktr[0] = 1;
    Pair p;
    SOCK_SET s{};
    s.proc_fd = p.mine;
    queue(swr_frame(20));
    send_command(&s);
    EXPECT_EQ(p.drain(), 0u);
    Pnl2ndboot = 1;
    send_command(&s);
    EXPECT_EQ(p.drain(), 20u);
}

TEST(Pacing, InitialReadOffSendsFromTheFirstField)
{
    reset_daemon();
    procstatus_ktr[0] = 1;
    InitInfo.VSendByteCount = 256;
    Pair p;
    SOCK_SET s{};
    s.proc_fd = p.mine;
    queue(swr_frame(100));
    gPnl_VdCount = 1;
    send_command(&s);
    EXPECT_EQ(p.drain(), 100u);
    EXPECT_EQ(VD_Info.vd_sendsize, 256u);
}

TEST(Pacing, ThreeHundredBytesGoIn256And44)
{
    reset_daemon();
    procstatus_ktr[0] = 1;
    Pair p;
    SOCK_SET s{};
    s.proc_fd = p.mine;
    queue(swr_frame(200));
    queue(swr_frame(100));
    gPnl_VdCount = 1;
    send_command(&s);
    EXPECT_EQ(p.drain(), 256u);
    EXPECT_EQ(ProcSendInfo, 1);
    EXPECT_EQ(Procsendqueue->length, 44u); // the split node keeps its tail
    send_command(&s);
    EXPECT_EQ(p.drain(), 0u);
    gPnl_VdCount = 2;
    send_command(&s);
    EXPECT_EQ(p.drain(), 44u);
    EXPECT_EQ(Procsendqueue, nullptr);
    EXPECT_EQ(ProcSendInfo, 0);
}

TEST(Pacing, BothQueuesShareTheBudget)
{
    reset_daemon();
    procstatus_ktr[0] = 1;
    InitInfo.InitialRead = 1;
    VD_Info.vd_sendsize = 256;
    Pair p;
    SOCK_SET s{};
    s.proc_fd = p.mine;
    for (int i = 0; i < 3; i++)
        queue(swr_frame(100), SENDQUE_MODE_INITREAD);
    queue(swr_frame(300)); // more than the normal share of 205
    gPnl_VdCount = 1;
    send_command(&s);
    EXPECT_EQ(p.drain(), 205u); // the normal queue's head is partly sent: the other waits
    EXPECT_EQ(ProcSendInfo, 1);
    EXPECT_EQ(Procsendqueue->length, 95u);
    // Next field: the normal rest (95) and what is left over goes to the
    // initial-read queue: 51 + 110 = 161 of it.
    gPnl_VdCount = 2;
    send_command(&s);
    EXPECT_EQ(p.drain(), 256u);
    EXPECT_EQ(Procsendqueue, nullptr);
    EXPECT_EQ(InitProcsendqueue->length, 39u);
}

// A node longer than the field's budget is cut there as the queue's
// normal flow: a trace line, not a warning. A socket that takes less than
// it was given is a warning.
TEST(Pacing, ACutAtTheBudgetIsNoWarningAShortWriteIs)
{
    const struct {
        const char *what;
        int frame;      // bytes of the one frame queued
        int budget;     // bytes a field may send
        int sndbuf;     // the socket's send buffer, 0 for the default
        bool warning;   // the partial send shows at the warning level
    } cases[] = {
        {"cut at the budget", 300, 256, 0, false},
        {"a socket that takes less than given", 16000, 16000, 4096, true},
    };
    for (const auto &c : cases) {
        nb_kit::TestLog log;
        reset_daemon();
        procstatus_ktr[0] = 1;
        InitInfo.VSendByteCount = c.budget;
        Pair p;
        if (c.sndbuf > 0) {
            ASSERT_EQ(setsockopt(p.mine, SOL_SOCKET, SO_SNDBUF, &c.sndbuf, sizeof c.sndbuf), 0) << c.what;
        }
        SOCK_SET s{};
        s.proc_fd = p.mine;
        queue(swr_frame(static_cast<size_t>(c.frame)));
        gPnl_VdCount = 1;
        send_command(&s);
        ASSERT_NE(Procsendqueue, nullptr) << c.what; // the rest waits
        EXPECT_EQ(log.has("send_proc_command: nsend ["), c.warning) << c.what << "\n" << log.text();
        if (!c.warning) {
            // The trace level shows it: the next field sends the rest (44)
            // and cuts the next frame after 212 bytes.
            Log_SetLevel(1);
            gPnl_VdCount = 2;
            queue(swr_frame(static_cast<size_t>(c.frame)));
            send_command(&s);
            EXPECT_TRUE(log.has("send_proc_command: nsend [212] != length [300] on send().")) << log.text();
        }
    }
}

TEST(Queueing, AFrameLongerThanTheWorkBufferIsRefused)
{
    reset_daemon();
    procstatus_ktr[0] = 1;
    nb_kit::TestLog log;
    Bytes f = swr_frame(CMD_WORK_SIZE + 1);
    EXPECT_EQ(add_to_sendqueue(static_cast<int>(f.size()), f.data(), SENDQUE_MODE_NORMAL), -1);
    EXPECT_EQ(Procsendqueue, nullptr);
    EXPECT_TRUE(log.has("add_to_sendqueue: frame count [16367] above [16366], frame refused.")) << log.text();
    f = swr_frame(CMD_WORK_SIZE);
    EXPECT_EQ(add_to_sendqueue(static_cast<int>(f.size()), f.data(), SENDQUE_MODE_NORMAL), 0);
    EXPECT_NE(Procsendqueue, nullptr);
}

TEST(Queueing, HostIdsAndClosedProcessors)
{
    reset_daemon();
    procstatus_ktr[0] = 1;
    // Host 7 stops the block; the frame before it stays queued.
    Bytes block = frame({1, 3, 3, 0, 0x10, 1});
    Bytes bad = frame({7, 3, 1, 0});
    block.insert(block.end(), bad.begin(), bad.end());
    EXPECT_EQ(add_to_sendqueue(static_cast<int>(block.size()), block.data(), 1), -1);
    EXPECT_EQ(queue_frames(Procsendqueue).size(), 1u);
    // A frame for a closed effects processor is dropped, the next still queued.
    reset_daemon();
    procstatus_ktr[0] = 1;
    Bytes b2 = frame({3, 8, 4, 0xFF, 0x50, 0, 0});
    Bytes sw = frame({1, 3, 3, 0, 0x10, 1});
    b2.insert(b2.end(), sw.begin(), sw.end());
    EXPECT_EQ(add_to_sendqueue(static_cast<int>(b2.size()), b2.data(), 1), 0);
    ASSERT_EQ(queue_frames(Procsendqueue).size(), 1u);
    EXPECT_EQ(queue_frames(Procsendqueue)[0], sw);
    // Forced mode queues for a closed processor; a closed panel link takes nothing.
    Bytes sw2 = frame({2, 3, 3, 0, 0x10, 1});
    add_to_sendqueue(static_cast<int>(sw2.size()), sw2.data(), SENDQUE_MODE_FORCE);
    EXPECT_EQ(queue_frames(Procsendqueue).size(), 2u);
    procstatus_pnl = 128;
    add_to_sendqueue(static_cast<int>(sw.size()), sw.data(), 1);
    EXPECT_EQ(queue_frames(Procsendqueue).size(), 2u);
    // A frame whose count runs past the block is refused.
    procstatus_pnl = 129;
    Bytes cut{0x00, 0x09, 1, 3};
    EXPECT_EQ(add_to_sendqueue(static_cast<int>(cut.size()), cut.data(), 1), -1);
    // Host 128 is open when either switcher is; switcher 2 alone is closed.
    reset_daemon();
    procstatus_ktr[1] = 1;
    Bytes both = frame({128, 3, 3, 0, 0x10, 1});
    Bytes one = frame({1, 3, 3, 0, 0x10, 1});
    queue(both);
    queue(one);
    EXPECT_EQ(queue_frames(Procsendqueue).size(), 1u);
}

// A closed switcher's messages leave both processor queues; those of
// the other hosts (the pair id of both switchers too) stay, and so does the
// head node whose sending has started: its rest must follow what went.
TEST(Queueing, ClosedHostLeavesTheQueuesButNotAPartlySentHead)
{
    reset_daemon();
    procstatus_ktr[0] = procstatus_ktr[1] = 1;
    Pair p;
    SOCK_SET s{};
    s.proc_fd = p.mine;
    queue(swr_frame(260)); // host 1, cut at the field's 256 bytes
    const Bytes one = frame({1, 3, 3, 0, 0x10, 1});
    const Bytes two = frame({2, 3, 3, 0, 0x10, 2});
    const Bytes both = frame({128, 3, 3, 0, 0x10, 3});
    for (const Bytes &f : {two, one, both, one})
        queue(f);
    gPnl_VdCount = 1;
    send_command(&s);
    ASSERT_EQ(p.drain(), 256u);
    ASSERT_EQ(ProcSendInfo, 1);
    const Bytes rest = queue_frames(Procsendqueue).at(0);
    ASSERT_EQ(rest.size(), 4u);
    for (const Bytes &f : {one, two, one})
        queue(f, SENDQUE_MODE_INITREAD);
    EXPECT_EQ(remove_proc_sendqueue_hostspcfy(1), 0);
    EXPECT_EQ(queue_frames(Procsendqueue), (std::vector<Bytes>{rest, two, both}));
    EXPECT_EQ(queue_frames(InitProcsendqueue), std::vector<Bytes>{two});
    ASSERT_NE(Procsendqueue->next, nullptr);
    EXPECT_EQ(Procsendcmd_top, Procsendqueue->next->buf);
    EXPECT_EQ(InitProcsendcmd_top, InitProcsendqueue->buf);
    // The rest of the head goes first at the next field.
    gPnl_VdCount = 2;
    send_command(&s);
    EXPECT_EQ(p.drain(), rest.size() + two.size() + both.size() + two.size());
    remove_all_proc_sendqueue();
}

TEST(Queueing, ChannelFilter)
{
    // An effects-processor frame with channel mask 0 is dropped.
    Bytes f = frame({3, 8, 4, 0x00, 0x50, 0, 0});
    int len = static_cast<int>(f.size());
    create_real_senddata(&len, f.data());
    EXPECT_EQ(len, 0);
    // The knob message loses its effects-processor messages without channels.
    Bytes inner{1, 3, 2, 1, 0, 3, 8, 3, 0x00, 0x50, 1, 3, 8, 3, 0x0F, 0x51, 2};
    Bytes m{0, 4, 0, static_cast<unsigned char>(3 + inner.size()), 0, 4, 2};
    m.insert(m.end(), inner.begin(), inner.end());
    Bytes k{0, static_cast<unsigned char>(m.size()), 0, 4};
    // [count][00 04][inner count][00 04][knob]...
    Bytes knob{0, static_cast<unsigned char>(7 + inner.size()), 0, 4, 0, static_cast<unsigned char>(3 + inner.size()),
               0, 4, 2};
    knob.insert(knob.end(), inner.begin(), inner.end());
    len = static_cast<int>(knob.size());
    create_real_senddata(&len, knob.data());
    Bytes want{0, static_cast<unsigned char>(7 + 11), 0, 4, 0, static_cast<unsigned char>(3 + 11), 0, 4, 2,
               1, 3, 2, 1, 0, 3, 8, 3, 0x0F, 0x51, 2};
    EXPECT_EQ(Bytes(knob.begin(), knob.begin() + len), want);
    // An unknown class ends the walk; the rest is dropped.
    Bytes odd{0, 12, 0, 4, 0, 8, 0, 4, 1, 1, 9, 1, 2, 3};
    len = static_cast<int>(odd.size());
    create_real_senddata(&len, odd.data());
    EXPECT_EQ(len, 9);
    EXPECT_EQ(odd[1], 7);
    EXPECT_EQ(odd[5], 3);
}

TEST(Queueing, ChecksumAndChannelMaskHelpers)
{
    Bytes b{1, 2, 3, 250};
    uint32_t sum = 0;
    calculate_cs(4, b.data(), &sum);
    EXPECT_EQ(sum, 256u);
    Bytes blk = frame({3, 8, 4, 0x01, 0x50, 0, 0});
    Bytes sw = frame({1, 3, 3, 0, 0x10, 1});
    blk.insert(blk.end(), sw.begin(), sw.end());
    convert_vqe_cm(static_cast<int>(blk.size()), blk.data());
    EXPECT_EQ(blk[5], 255);
    EXPECT_EQ(blk[9 + 5], 0);
}

TEST(Analog, OneItemReadEveryThirdField)
{
    reset_daemon();
    panel_with_switchers(0);
    // A subscription block with a scale type, as an analog row makes.
    static CmdString_t row = {"Analog", 0, 0, 0, nullptr, nullptr, nullptr, 3, 0, 0, 0};
    ClientCmdData_t rec{};
    rec.cmdargp = &row;
    rec.cmdid = CMDID_ADD;
    strcpy(rec.arg, "Analog#");
    Bytes cmd = frame({1, 3, 2, 1, 0});
    add_to_cdmb(&rec, static_cast<int>(cmd.size()), cmd.data());
    EXPECT_EQ(Clientdmb_analogcnt, 1);
    int polls = 0;
    for (uint32_t f = 1; f <= 9; f++) {
        gPnl_VdCount = f;
        initial_panel_sendqueue();
        read_analogdata();
        if (Procsendqueue != nullptr)
            polls++;
    }
    EXPECT_EQ(polls, 3);
    cdmb_clear_all();
}

// A text client that reads slowly, or stops reading for a while, keeps its
// connection and gets every line queued for it, in order, however long its
// queue grows meanwhile: the socket takes what it can at each sending pass
// and the rest waits for the next.
struct SlowReader {
    const char *what;
    int lines;
    int idle_passes; // sending passes before the reader takes anything
    size_t take;     // what the reader takes after each pass from then on
};

TEST(ClientQueue, SlowReaderKeepsItsConnectionAndGetsEveryLine)
{
    const SlowReader cases[] = {
        {"takes a few bytes at each pass", 40000, 0, 64},
        {"takes less than a line at each pass", 5000, 0, 5},
        {"stops for many passes, then reads on", 40000, 200, 4096},
        {"stops for many passes, then takes a few bytes at each pass", 20000, 100, 3},
    };
    for (const SlowReader &c : cases) {
        SCOPED_TRACE(c.what);
        reset_daemon();
        Pair p;
        // Small socket buffers: the socket takes a few lines at a pass.
        int small = 4096;
        setsockopt(p.mine, SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
        setsockopt(p.peer, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        SOCK_SET s{};
        FD_ZERO(&s.allset);
        const int fd = dup(p.mine);
        s.client_fd[4] = fd;
        std::string want;
        for (int i = 0; i < c.lines; i++) {
            std::string l = "M/E-1@Key1@Line#" + std::to_string(i);
            ASSERT_EQ(queue_client_line(1u << 4, l.c_str(), "\r\n"), 1u << 4);
            want += l + "\r\n";
        }
        std::string got;
        std::vector<char> buf(c.take);
        // Once the reader reads, every pass moves lines on: a long run of
        // passes that moves nothing means the sender has lost them.
        int still = 0;
        for (int pass = 0; got.size() < want.size() && still < 1000; pass++) {
            const int queued = client_sendqueue_nodes(4);
            send_client_command(&s);
            if (pass == 0) {
                EXPECT_GT(client_sendqueue_nodes(4), c.lines / 2) << "the socket took most lines at once";
            }
            if (pass < c.idle_passes)
                continue;
            ssize_t n = read(p.peer, buf.data(), buf.size());
            if (n > 0)
                got.append(buf.data(), static_cast<size_t>(n));
            still = n > 0 || client_sendqueue_nodes(4) != queued ? 0 : still + 1;
        }
        EXPECT_EQ(s.client_fd[4], fd) << "the slow reader lost its connection";
        EXPECT_EQ(got.size(), want.size());
        EXPECT_TRUE(got == want) << "lines lost or out of order from byte "
                                 << std::mismatch(got.begin(), got.end(), want.begin(), want.end()).first - got.begin();
        EXPECT_EQ(client_sendqueue_nodes(4), 0);
        if (s.client_fd[4] == fd)
            close(fd);
    }
}
