// End to end: one menu command's road through Varnix with the processor
// simulator playing the panel and the two switcher processors.
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/varnix_road.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string Path = "M/E-1@Status@Xpt Assign@A-BUS";

class V2_Road : public varnixroad::VarnixRoad {
protected:
    static void say(int fd, const std::string &line) { ASSERT_TRUE(testsupport::send_all(fd, line + "\n")); }
    // Lines received on fd until `n` lines have arrived or ms pass.
    static std::vector<std::string> lines(int fd, std::string &acc, size_t n, int ms)
    {
        testsupport::recv_until(
            fd, acc, [&](const std::string &a) { return count(a) >= n; }, ms);
        std::vector<std::string> out;
        size_t p = 0, q;
        while ((q = acc.find("\r\n", p)) != std::string::npos) {
            out.push_back(acc.substr(p, q - p));
            p = q + 2;
        }
        return out;
    }
    // Waits for the line `want` on fd; true when it came.
    static bool line_seen(int fd, std::string &acc, const std::string &want, int ms)
    {
        return testsupport::recv_until(
            fd, acc, [&](const std::string &a) { return a.find(want + "\r\n") != std::string::npos; }, ms);
    }
    static size_t count(const std::string &a)
    {
        size_t n = 0;
        for (size_t p = 0; (p = a.find("\r\n", p)) != std::string::npos; p += 2)
            n++;
        return n;
    }
};

const char *Ini = "LogInitLevel=0\nInitialRead=0\n";

} // namespace

TEST_F(V2_Road, SubscribePutNotifyAndOneShotRead)
{
    start_varnix(Ini);
    int a = client(), b = client();
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    std::string acc_a, acc_b;
    say(a, "add " + Path);
    // Dual simultaneous operation with both switchers: the read goes to both.
    ASSERT_TRUE(received({128, 3, 2, 1, 0x00}, 3000)) << log();
    auto la = lines(a, acc_a, 1, 3000);
    ASSERT_EQ(la.size(), 1u) << acc_a;
    EXPECT_EQ(la[0].rfind(Path + "#", 0), 0u) << la[0];
    say(b, "add " + Path + "#");
    auto lb = lines(b, acc_b, 1, 3000);
    ASSERT_EQ(lb.size(), 1u);
    EXPECT_EQ(lb[0].rfind(Path + "#", 0), 0u) << lb[0];

    // With the fields stopped nothing goes out; the first field releases it.
    sim->set_fields(false);
    usleep(100000);
    say(a, "put " + Path + "#5");
    const procsim::Bytes put{128, 3, 4, 1, 0x80, 0x00, 0x05};
    EXPECT_FALSE(received(put, 500));
    sim->set_fields(true);
    ASSERT_TRUE(received(put, 3000)) << log();
    // The switchers' status comes back to every subscriber.
    EXPECT_TRUE(line_seen(a, acc_a, Path + "#5", 3000)) << acc_a;
    EXPECT_TRUE(line_seen(b, acc_b, Path + "#5", 3000)) << acc_b;

    // A one-shot read is answered once; later changes do not reach it.
    int c = client();
    std::string acc_c;
    say(c, "read " + Path);
    auto lc = lines(c, acc_c, 1, 3000);
    ASSERT_EQ(lc.size(), 1u) << acc_c;
    EXPECT_EQ(lc[0], Path + "#5");
    ASSERT_TRUE(sim->swr_report(1, {1, 0}, {0, 7}));
    EXPECT_TRUE(line_seen(a, acc_a, Path + "#7", 3000)) << acc_a;
    lc = lines(c, acc_c, 2, 500);
    EXPECT_EQ(lc.size(), 1u) << acc_c;
}

TEST_F(V2_Road, PrefixedAndPlainSubscribersGetEachChangeOncePerPath)
{
    start_varnix(Ini);
    int plain = client(), unit2 = client(), both = client();
    std::string acc_p, acc_u, acc_b;
    say(plain, "add " + Path);
    say(unit2, "add 32@" + Path);
    say(both, "add " + Path);
    say(both, "add 32@" + Path);
    ASSERT_EQ(lines(plain, acc_p, 1, 3000).size(), 1u);
    ASSERT_EQ(lines(unit2, acc_u, 1, 3000).size(), 1u);
    ASSERT_EQ(lines(both, acc_b, 2, 3000).size(), 2u);
    // A read answer may be reported more than once while the start-up reads
    // are still coming in; the changes below carry other values, so start-up
    // values ("#0") that arrive late are left out of the counts.
    auto changes = [](std::vector<std::string> v) {
        std::erase_if(v, [](const std::string &l) { return l.ends_with("#0"); });
        return v;
    };
    acc_p.clear();
    acc_u.clear();
    acc_b.clear();
    // A change on switcher 2 alone.
    ASSERT_TRUE(sim->swr_report(2, {1, 0}, {0, 9}));
    auto lu = changes(lines(unit2, acc_u, 2, 1500));
    ASSERT_EQ(lu.size(), 1u) << acc_u;
    EXPECT_EQ(lu[0], "32@" + Path + "#9");
    auto lb = changes(lines(both, acc_b, 2, 500));
    ASSERT_EQ(lb.size(), 1u) << acc_b;
    EXPECT_EQ(lb[0], "32@" + Path + "#9");
    EXPECT_EQ(changes(lines(plain, acc_p, 1, 300)).size(), 0u) << acc_p;
    // A change on switcher 1 reaches the plain paths once each.
    ASSERT_TRUE(sim->swr_report(1, {1, 0}, {0, 4}));
    auto lp = changes(lines(plain, acc_p, 2, 1500));
    ASSERT_EQ(lp.size(), 1u) << acc_p;
    EXPECT_EQ(lp[0], Path + "#4");
    lb = changes(lines(both, acc_b, 3, 500));
    ASSERT_EQ(lb.size(), 2u) << acc_b;
    EXPECT_EQ(lb[1], Path + "#4");
}

TEST_F(V2_Road, ThirtyOneSubscribersAllGetTheChange)
{
    start_varnix(Ini);
    std::vector<int> cl;
    std::vector<std::string> acc(31);
    for (int i = 0; i < 31; i++) {
        int fd = client();
        ASSERT_GE(fd, 0);
        cl.push_back(fd);
        say(fd, "add " + Path);
        ASSERT_EQ(lines(fd, acc[static_cast<size_t>(i)], 1, 3000).size(), 1u) << i;
    }
    // Let the reads of the later subscriptions settle, then one change.
    usleep(300000);
    for (int i = 0; i < 31; i++) {
        lines(cl[static_cast<size_t>(i)], acc[static_cast<size_t>(i)], 1000, 50);
        acc[static_cast<size_t>(i)].clear();
    }
    ASSERT_TRUE(sim->swr_report(1, {1, 0}, {0, 3}));
    for (int i = 0; i < 31; i++) {
        auto l = lines(cl[static_cast<size_t>(i)], acc[static_cast<size_t>(i)], 1, 3000);
        ASSERT_EQ(l.size(), 1u) << i;
        EXPECT_EQ(l[0], Path + "#3");
    }
}

TEST_F(V2_Road, NoFieldReleasesMoreThanTheBudget)
{
    procsim::Options o;
    o.field_rate_hz = 59.94;
    start_varnix("LogInitLevel=3\nInitialRead=0\nVSendByteCount=64\n", o);
    int a = client();
    sim->set_fields(false);
    usleep(100000);
    sim->reset_field_bytes();
    std::string burst;
    for (int i = 0; i < 60; i++)
        burst += "put " + Path + "#" + std::to_string(i) + "\n";
    ASSERT_TRUE(testsupport::send_all(a, burst));
    usleep(300000);
    EXPECT_EQ(sim->max_field_bytes(), 0u);
    sim->set_fields(true);
    // 60 frames of 9 bytes: 540 bytes in at least 9 fields.
    ASSERT_TRUE(received({128, 3, 4, 1, 0x80, 0x00, 59}, 8000)) << log();
    EXPECT_LE(sim->max_field_bytes(), 64u);
    EXPECT_GT(sim->max_field_bytes(), 0u);
}

TEST_F(V2_Road, ClientThatStopsReadingDoesNotHoldUpTheOthers)
{
    start_varnix("LogInitLevel=3\nInitialRead=0\nReadTallyDataInterval=0\n");
    int slow = client();
    int fine = client();
    int rcv = 2048;
    setsockopt(slow, SOL_SOCKET, SO_RCVBUF, &rcv, sizeof rcv);
    say(slow, "add " + Path);
    say(fine, "add " + Path);
    std::string acc;
    ASSERT_GE(lines(fine, acc, 1, 3000).size(), 1u);
    // Many changes while the slow client reads nothing.
    for (int i = 0; i < 3000; i++)
        sim->swr_report(1, {1, 0}, {static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)});
    EXPECT_TRUE(line_seen(fine, acc, Path + "#2999", 10000));
    int late = client();
    std::string acc_l;
    say(late, "read " + Path);
    EXPECT_EQ(lines(late, acc_l, 1, 5000).size(), 1u);
}

TEST_F(V2_Road, BadLinesAreLoggedAndTheConnectionStays)
{
    start_varnix(Ini);
    int a = client();
    std::string acc;
    for (const char *line : {"put " /*no path*/, "put M/E-1@Status@Xpt Assign@A-BUS" /* put without # */,
                             "add No Such Row", "add 99@M/E-1", "assign Knob9#M/E-1@Status@Xpt Assign@A-BUS",
                             "raw 00 zz", "bogus line", "remove M/E-1@Status@Xpt Assign@A-BUS"})
        say(a, line);
    say(a, "read " + Path);
    auto l = lines(a, acc, 1, 3000);
    ASSERT_EQ(l.size(), 1u) << acc;
    EXPECT_EQ(l[0].rfind(Path + "#", 0), 0u);
    std::string lg = log();
    EXPECT_NE(lg.find("analyze_client_arg: ERROR, could not analyse args."), std::string::npos);
    EXPECT_NE(lg.find("remove_from_cdmb: could not found same queue."), std::string::npos);
}
