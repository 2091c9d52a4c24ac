// End to end: one menu command's road through Varnix with the processor
// simulator playing the panel and the two switcher processors.
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using testsupport::kWaitMs;

const std::string Path = "M/E-1@Status@Xpt Assign@A-BUS";

class CommandRoundTrip : public varnix_stack::VarnixStack {
protected:
    void TearDown() override
    {
        fields_off();
        VarnixStack::TearDown();
    }
    static void say(int fd, const std::string &line) { ASSERT_TRUE(testsupport::send_all(fd, line + "\n")); }
    // The lines of acc about the test's path (plain or with a unit prefix),
    // in order; other lines (the answers of sync()) are left out.
    static std::vector<std::string> path_lines(const std::string &acc)
    {
        std::vector<std::string> out;
        for (const std::string &l : lines_of(acc))
            if (l.find(Path + "#") != std::string::npos)
                out.push_back(l);
        return out;
    }
    // Every switcher read Varnix sent before this call has been answered and
    // its answer handled: a read of another item, asked on text client fd,
    // goes out behind them, the simulator answers in order, and Varnix
    // handles the answers in order.
    void reads_done(int fd, std::string &acc)
    {
        const std::string other = "M/E-2@Status@Xpt Assign@A-BUS";
        say(fd, "read " + other);
        ASSERT_TRUE(line_starting(fd, acc, other + "#")) << acc << log();
    }
    // Video fields sent by the test itself at the panel's rate, for tests
    // that stop them: once fields_off() returns no field is on its way.
    void fields_on()
    {
        pacing = true;
        pacer = std::thread([this] {
            while (pacing) {
                field();
                std::this_thread::sleep_for(std::chrono::microseconds(16683));
            }
        });
    }
    void fields_off()
    {
        pacing = false;
        if (pacer.joinable())
            pacer.join();
    }
    // Bytes the switchers received on the processor link (frame counts
    // included).
    size_t proc_bytes(const std::vector<procsim::Frame> &fr) const
    {
        size_t n = 0;
        for (const auto &f : fr)
            if (f.link == procsim::PROC_LINK)
                n += f.payload.size() + 2;
        return n;
    }

    std::atomic<bool> pacing{false};
    std::thread pacer;
};

const char *Ini = "LogInitLevel=0\nInitialRead=0\n";

procsim::Options test_fields()
{
    procsim::Options o;
    o.fields = false;
    return o;
}

} // namespace

TEST_F(CommandRoundTrip, SubscribePutNotifyAndOneShotRead)
{
    start_varnix(Ini, test_fields());
    fields_on();
    int a = client(), b = client();
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    std::string acc_a, acc_b;
    say(a, "add " + Path);
    // Dual simultaneous operation with both switchers: the read goes to both.
    ASSERT_TRUE(received({128, 3, 2, 1, 0x00})) << log();
    ASSERT_TRUE(line_starting(a, acc_a, Path + "#")) << acc_a;
    EXPECT_EQ(acc_a.rfind(Path + "#", 0), 0u) << acc_a;
    say(b, "add " + Path + "#");
    ASSERT_TRUE(line_starting(b, acc_b, Path + "#")) << acc_b;
    EXPECT_EQ(acc_b.rfind(Path + "#", 0), 0u) << acc_b;

    // With the fields stopped nothing goes out; the first field releases it.
    // The round trip after the last field makes sure Varnix has taken that
    // field before the put comes; the one after the put that the put is
    // queued.
    fields_off();
    ASSERT_TRUE(sync(a, acc_a));
    say(a, "put " + Path + "#5");
    ASSERT_TRUE(sync(a, acc_a));
    const procsim::Bytes put{128, 3, 4, 1, 0x80, 0x00, 0x05};
    EXPECT_FALSE(received(put, 0));
    fields_on();
    ASSERT_TRUE(received(put)) << log();
    // The switchers' status comes back to every subscriber.
    EXPECT_TRUE(line_seen(a, acc_a, Path + "#5")) << acc_a;
    EXPECT_TRUE(line_seen(b, acc_b, Path + "#5")) << acc_b;

    // A one-shot read is answered once; later changes do not reach it.
    int c = client();
    std::string acc_c;
    say(c, "read " + Path);
    ASSERT_TRUE(line_starting(c, acc_c, Path + "#")) << acc_c;
    EXPECT_EQ(path_lines(acc_c), std::vector<std::string>{Path + "#5"});
    ASSERT_TRUE(sim->swr_report(1, {1, 0}, {0, 7}));
    EXPECT_TRUE(line_seen(a, acc_a, Path + "#7")) << acc_a;
    // The change has been handled (a got it): anything it queued for c
    // comes before the answer of this round trip.
    ASSERT_TRUE(sync(c, acc_c));
    EXPECT_EQ(path_lines(acc_c), std::vector<std::string>{Path + "#5"}) << acc_c;
}

TEST_F(CommandRoundTrip, PrefixedAndPlainSubscribersGetEachChangeOncePerPath)
{
    start_varnix(Ini);
    int plain = client(), unit2 = client(), both = client();
    ASSERT_GE(plain, 0);
    ASSERT_GE(unit2, 0);
    ASSERT_GE(both, 0);
    std::string acc_p, acc_u, acc_b;
    const std::string p1 = Path, p2 = "32@" + Path;
    say(plain, "add " + p1);
    say(unit2, "add " + p2);
    say(both, "add " + p1);
    say(both, "add " + p2);
    ASSERT_TRUE(line_starting(plain, acc_p, p1 + "#")) << acc_p;
    ASSERT_TRUE(line_starting(unit2, acc_u, p2 + "#")) << acc_u;
    ASSERT_TRUE(line_starting(both, acc_b, p1 + "#")) << acc_b;
    ASSERT_TRUE(line_starting(both, acc_b, p2 + "#")) << acc_b;
    // A read answer may be reported more than once while the start-up reads
    // are still coming in, and a read answered after a change carries the
    // changed value: the changes start once every read is answered and
    // every line those answers queued has been read.
    reads_done(plain, acc_p);
    for (auto [fd, acc] : {std::pair{plain, &acc_p}, {unit2, &acc_u}, {both, &acc_b}}) {
        ASSERT_TRUE(sync(fd, *acc));
        acc->clear();
    }
    // A change on switcher 2 reaches the prefixed paths.
    ASSERT_TRUE(sim->swr_report(2, {1, 0}, {0, 9}));
    ASSERT_TRUE(line_seen(unit2, acc_u, p2 + "#9")) << acc_u;
    ASSERT_TRUE(line_seen(both, acc_b, p2 + "#9")) << acc_b;
    // A change on switcher 1 reaches the plain paths.
    ASSERT_TRUE(sim->swr_report(1, {1, 0}, {0, 4}));
    ASSERT_TRUE(line_seen(plain, acc_p, p1 + "#4")) << acc_p;
    ASSERT_TRUE(line_seen(both, acc_b, p1 + "#4")) << acc_b;
    // Both changes have been handled: a round trip brings in anything else
    // they queued. Each path got each change once, and no other.
    for (auto [fd, acc] : {std::pair{plain, &acc_p}, {unit2, &acc_u}, {both, &acc_b}})
        ASSERT_TRUE(sync(fd, *acc));
    EXPECT_EQ(path_lines(acc_p), std::vector<std::string>{p1 + "#4"}) << acc_p;
    EXPECT_EQ(path_lines(acc_u), std::vector<std::string>{p2 + "#9"}) << acc_u;
    EXPECT_EQ(path_lines(acc_b), (std::vector<std::string>{p2 + "#9", p1 + "#4"})) << acc_b;
}

TEST_F(CommandRoundTrip, ThirtyOneSubscribersAllGetTheChange)
{
    start_varnix(Ini);
    std::vector<int> cl;
    std::vector<std::string> acc(31);
    for (size_t i = 0; i < 31; i++) {
        int fd = client();
        ASSERT_GE(fd, 0);
        cl.push_back(fd);
        say(fd, "add " + Path);
        ASSERT_TRUE(line_starting(fd, acc[i], Path + "#")) << i << " " << acc[i];
    }
    // The reads of the later subscriptions are all answered and their lines
    // read; then a change that every subscriber gets once.
    reads_done(cl[0], acc[0]);
    for (size_t i = 0; i < 31; i++) {
        ASSERT_TRUE(sync(cl[i], acc[i])) << i;
        acc[i].clear();
    }
    ASSERT_TRUE(sim->swr_report(1, {1, 0}, {0, 3}));
    for (size_t i = 0; i < 31; i++)
        ASSERT_TRUE(line_seen(cl[i], acc[i], Path + "#3")) << i << " " << acc[i];
    for (size_t i = 0; i < 31; i++) {
        ASSERT_TRUE(sync(cl[i], acc[i])) << i;
        EXPECT_EQ(path_lines(acc[i]), std::vector<std::string>{Path + "#3"}) << i;
    }
}

TEST_F(CommandRoundTrip, NoFieldReleasesMoreThanTheBudget)
{
    // The test sends each field itself and lets Varnix answer it before the
    // next, so what one field released is never counted against another.
    start_varnix("LogInitLevel=3\nInitialRead=0\nVSendByteCount=64\n", test_fields());
    int a = client();
    ASSERT_GE(a, 0);
    std::string acc;
    std::string burst;
    for (int i = 0; i < 60; i++)
        burst += "put " + Path + "#" + std::to_string(i) + "\n";
    ASSERT_TRUE(testsupport::send_all(a, burst));
    // All 60 are queued; without a field nothing goes out.
    ASSERT_TRUE(sync(a, acc));
    EXPECT_EQ(proc_bytes(sim->received()), 0u);
    // 60 frames of 9 bytes: 540 bytes in at least 9 fields.
    const procsim::Bytes last{128, 3, 4, 1, 0x80, 0x00, 59};
    size_t fields = 0;
    while (!received(last, 0)) {
        ASSERT_LT(fields, 540u) << "the puts do not go out";
        size_t before = proc_bytes(sim->received());
        ASSERT_TRUE(field());
        fields++;
        ASSERT_TRUE(sim->wait_received([&](const std::vector<procsim::Frame> &fr) { return proc_bytes(fr) > before; },
                                       kWaitMs))
            << "field " << fields << " released nothing\n"
            << log();
        EXPECT_LE(proc_bytes(sim->received()), 64 * fields) << "after field " << fields;
    }
    EXPECT_GE(fields, 9u);
}

TEST_F(CommandRoundTrip, ClientThatStopsReadingDoesNotHoldUpTheOthers)
{
    start_varnix("LogInitLevel=3\nInitialRead=0\nReadTallyDataInterval=0\n");
    int slow = client();
    int fine = client();
    ASSERT_GE(slow, 0);
    ASSERT_GE(fine, 0);
    int rcv = 2048;
    setsockopt(slow, SOL_SOCKET, SO_RCVBUF, &rcv, sizeof rcv);
    say(slow, "add " + Path);
    say(fine, "add " + Path);
    std::string acc;
    ASSERT_TRUE(line_starting(fine, acc, Path + "#")) << acc;
    // Many changes while the slow client reads nothing.
    for (int i = 0; i < 3000; i++)
        sim->swr_report(1, {1, 0}, {static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)});
    EXPECT_TRUE(line_seen(fine, acc, Path + "#2999"));
    int late = client();
    ASSERT_GE(late, 0);
    std::string acc_l;
    say(late, "read " + Path);
    EXPECT_TRUE(line_starting(late, acc_l, Path + "#")) << acc_l;
}

// A client that sends and then reads nothing for a long while keeps its
// connection: every answer queued for it meanwhile, however many, comes
// once it reads, in order, and the answer to its last line after them.
TEST_F(CommandRoundTrip, ClientThatReadsLateGetsEveryQueuedAnswer)
{
    start_varnix("LogInitLevel=3\nInitialRead=0\nReadTallyDataInterval=0\n");
    int late = client();
    ASSERT_GE(late, 0);
    // A Varnix that stops taking the client's lines fails the send instead
    // of holding the test.
    timeval wait{kWaitMs / 1000, 0};
    setsockopt(late, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    // Each put of the allocation count is answered to the asking client at
    // once with the text put (here its number and a filler, some 100 bytes
    // an answer: far more than the sockets hold) and the count; the read
    // is answered once the switchers have answered it.
    constexpr size_t answers = 200000;
    const std::string filler(64, '-');
    std::string text;
    char number[16];
    for (size_t i = 0; i < answers; i++) {
        snprintf(number, sizeof number, "%06zu", i);
        text.append("put ").append(SyncLine).append(number).append(filler).append("\n");
    }
    text += "read " + Path + "\n";
    ASSERT_TRUE(testsupport::send_all(late, text)) << "Varnix stopped taking the client's lines\n" << log();

    // Now the client reads: as long as lines keep coming the wait goes on.
    size_t counts = 0, in_order = 0, counts_before_read = 0;
    bool read_answered = false, closed = false;
    std::string part, other;
    auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (!read_answered && !closed && std::chrono::steady_clock::now() < give_up) {
        pollfd p{late, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char buf[65536];
        ssize_t n = recv(late, buf, sizeof buf, 0);
        if (n <= 0) {
            closed = true;
            break;
        }
        give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        part.append(buf, static_cast<size_t>(n));
        size_t from = 0;
        for (size_t end = part.find("\r\n"); end != std::string::npos; end = part.find("\r\n", from)) {
            std::string_view l(part.data() + from, end - from);
            from = end + 2;
            const std::string_view sync = SyncLine;
            if (l.substr(0, sync.size()) == sync) {
                snprintf(number, sizeof number, "%06zu", counts);
                in_order += l.substr(sync.size(), 6 + filler.size()) == number + filler;
                counts++;
            } else if (l.substr(0, Path.size() + 1) == Path + "#") {
                read_answered = true;
                counts_before_read = counts;
            } else if (other.size() < 2000) {
                other += std::string(l) + "\n";
            }
        }
        part.erase(0, from);
    }
    EXPECT_FALSE(closed) << "Varnix closed the late reader after " << counts << " answers\n" << log();
    ASSERT_TRUE(read_answered) << counts << " answers, no answer to the read\n" << other;
    EXPECT_EQ(counts_before_read, answers) << other;
    EXPECT_EQ(in_order, answers) << "answers lost, changed or out of order";
}

TEST_F(CommandRoundTrip, BadLinesAreLoggedAndTheConnectionStays)
{
    start_varnix(Ini);
    int a = client();
    ASSERT_GE(a, 0);
    std::string acc;
    for (const char *line : {"put " /*no path*/, "put M/E-1@Status@Xpt Assign@A-BUS" /* put without # */,
                             "add No Such Row", "add 99@M/E-1", "assign Knob9#M/E-1@Status@Xpt Assign@A-BUS",
                             "raw 00 zz", "bogus line", "remove M/E-1@Status@Xpt Assign@A-BUS"})
        say(a, line);
    say(a, "read " + Path);
    ASSERT_TRUE(line_starting(a, acc, Path + "#")) << acc;
    // The bad lines answered nothing: the read's answer is the first line.
    EXPECT_EQ(acc.rfind(Path + "#", 0), 0u) << acc;
    std::string lg = log();
    EXPECT_NE(lg.find("analyze_client_arg: ERROR, could not analyse args."), std::string::npos);
    EXPECT_NE(lg.find("remove_from_cdmb: could not found same queue."), std::string::npos);
}
