// Subscriptions: blocks and entries, counts in the mirror, one-shot reads
// and the notification pass.
#include "tests/varnix/support/mirror_kit.h"
#include "tests/varnix/support/nb_kit.h"

#include <gtest/gtest.h>
#include <string>

using namespace mirror_kit;

namespace {

std::vector<std::string> queued(int cid)
{
    std::vector<std::string> out;
    for (SendQueue_t *q = client_sendqueue_head(cid); q; q = q->next)
        out.emplace_back(reinterpret_cast<char *>(q->buf), q->length);
    remove_all_client_sendqueue(cid);
    return out;
}

void line(const std::string &l, int cid)
{
    std::string t = l;
    process_client_command(t.data(), cid);
}

int blocks()
{
    int n = 0;
    for (Clientdmb *b = Clientdmb_top; b; b = b->next)
        n++;
    return n;
}

int refcount_bus_a()
{
    KtrAddrWalk w{};
    unsigned char m[] = {1, 3, 2, 1, 0};
    ktr_addr_walk(m, &w);
    return KtrBuf[w.offset];
}

const std::string P = "M/E-1@Status@Xpt Assign@A-BUS";

void change(uint8_t v)
{
    unsigned char m[] = {1, 3, 4, 1, 0, 0, v};
    ktr_bridgefunc_bufaccess(WR_DATA, m);
}

} // namespace

TEST(Subscriptions, TwoClientsOneEntryAndRemove)
{
    reset_daemon();
    panel_with_switchers(0);
    InitInfo.ReadTallyDataInterval = 0;
    line("add " + P, 0);
    line("add " + P, 1);
    EXPECT_EQ(blocks(), 1);
    EXPECT_EQ(Clientdmb_top->strp->cid, 3u);
    EXPECT_EQ(Clientdmb_top->strp->next, nullptr);
    EXPECT_EQ(refcount_bus_a(), 1);
    change(5);
    read_tallydata();
    EXPECT_EQ(queued(0), (std::vector<std::string>{P + "#5\r\n"}));
    EXPECT_EQ(queued(1), (std::vector<std::string>{P + "#5\r\n"}));
    read_tallydata();
    EXPECT_TRUE(queued(0).empty()); // unchanged: silent
    // A remove from one of two answers -1 and keeps the entry for the other.
    ClientCmdData_t rec{};
    std::string path = P;
    analyze_client_arg(CMDID_REMOVE, &rec, path.data());
    rec.cid = 0;
    rec.cmdid = CMDID_REMOVE;
    EXPECT_EQ(remove_from_cdmb(&rec, Clientdmb_top->length, Clientdmb_top->cmd_array), -1);
    change(6);
    read_tallydata();
    EXPECT_TRUE(queued(0).empty());
    EXPECT_EQ(queued(1), (std::vector<std::string>{P + "#6\r\n"}));
    line("remove " + P, 1);
    EXPECT_EQ(blocks(), 0);
    EXPECT_EQ(refcount_bus_a(), 0);
}

TEST(Subscriptions, TwoPathTextsOneCommand)
{
    reset_daemon();
    panel_with_switchers(0);
    InitInfo.ReadTallyDataInterval = 0;
    line("add " + P, 0);
    line("add 0@" + P, 0); // hostinfo 0: the same command
    ASSERT_EQ(blocks(), 1);
    ASSERT_NE(Clientdmb_top->strp->next, nullptr);
    change(2);
    read_tallydata();
    EXPECT_EQ(queued(0), (std::vector<std::string>{P + "#2\r\n", "0@" + P + "#2\r\n"}));
}

TEST(Subscriptions, OneShotAndLastingReaders)
{
    reset_daemon();
    panel_with_switchers(0);
    InitInfo.ReadTallyDataInterval = 0;
    line("get " + P, 3);
    EXPECT_EQ(Clientdmb_top->strp->oneshot, 1u << 3);
    change(1);
    read_tallydata();
    EXPECT_EQ(queued(3).size(), 1u);
    EXPECT_EQ(blocks(), 0); // the one-shot subscription ended
    line("add " + P, 4);
    line("get " + P, 4);
    EXPECT_EQ(Clientdmb_top->strp->oneshot, 0u);
    change(2);
    read_tallydata();
    change(3);
    read_tallydata();
    EXPECT_EQ(queued(4).size(), 2u);
    // A client that goes loses all its paths.
    remove_client_subscriptions(4);
    EXPECT_EQ(blocks(), 0);
}

TEST(Subscriptions, IntervalOfThreeFields)
{
    reset_daemon();
    panel_with_switchers(0);
    InitInfo.ReadTallyDataInterval = 3;
    line("add " + P, 0);
    int lines = 0;
    for (uint32_t f = 1; f <= 9; f++) {
        gPnl_VdCount = f;
        change(static_cast<uint8_t>(f));
        read_tallydata();
        lines += static_cast<int>(queued(0).size());
    }
    EXPECT_EQ(lines, 3);
}

// An encoder without reference counts refuses the first- and last-reference
// notices of a path's subscription: a trace line, never a warning.
TEST(Subscriptions, ReferenceNoticesAnEncoderRefusesAreNoWarning)
{
    reset_daemon();
    panel_with_switchers(0);
    nb_kit::TestLog log;
    const std::string path = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@3@Device Assign";
    line("add " + path, 0);
    EXPECT_EQ(blocks(), 1);
    line("remove " + path, 0);
    EXPECT_EQ(blocks(), 0);
    EXPECT_FALSE(log.has("not supported command")) << log.text();
    // A verb the row has no use for is still told.
    line("default " + path, 0);
    EXPECT_TRUE(log.has("pnl_enc_byte_std_with_numarg1: not supported command, cmdid [14].")) << log.text();
    remove_client_subscriptions(0);
    reset_daemon();
}
