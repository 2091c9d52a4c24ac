// Subscriptions: blocks and entries, counts in the mirror, one-shot reads
// and the notification pass.
#include "tests/varnix/support/mirror_kit.h"
#include "tests/varnix/support/nb_kit.h"
#include "varnix/core/log.h"
#include "varnix/core/util.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace mirror_kit;

namespace {

// Returns the lines waiting for a client and empties its queue, so each call sees only what came
// since the last one. The text is copied by its length before the nodes are removed.
std::vector<std::string> queued(int cid)
{
    std::vector<std::string> out;
    for (SendQueue_t *q = client_sendqueue_head(cid); q; q = q->next)
        out.emplace_back(reinterpret_cast<char *>(q->buf), q->length);
    remove_all_client_sendqueue(cid);
    return out;
}

// Runs one command as if the client had sent it. process_client_command gets a writable copy, so
// constants such as P stay usable afterwards.
void line(const std::string &l, int cid)
{
    std::string t = l;
    process_client_command(t.data(), cid);
}

// Counts the blocks in the global list. A block stands for one panel command; the path texts that
// asked for it hang below it as entries on strp.
int blocks()
{
    int n = 0;
    for (Clientdmb *b = Clientdmb_top; b; b = b->next)
        n++;
    return n;
}

// Reads the reference count kept in the mirror for the A-BUS command. The address walk turns the
// message bytes into an offset in KtrBuf, and the byte there is the count. The same five bytes
// appear after 00 05 in the traced cmd_array of P.
int refcount_bus_a()
{
    KtrAddrWalk w{};
    unsigned char m[] = {1, 3, 2, 1, 0};
    ktr_addr_walk(m, &w);
    return KtrBuf[w.offset];
}

const std::string P = "M/E-1@Status@Xpt Assign@A-BUS";

// Writes v straight into the mirror as the new A-BUS value. Clients hear nothing until
// read_tallydata makes its pass; change(5) then becomes a line ending in #5.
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
    // With an interval of 0 each read_tallydata call makes a pass, although the tests using it
    // never advance gPnl_VdCount.
    InitInfo.ReadTallyDataInterval = 0;
    line("add " + P, 0);
    line("add " + P, 1);
    EXPECT_EQ(blocks(), 1);
    // In an entry cid is a bit mask of clients: bit 0 for client 0 plus bit 1 for client 1 gives
    // 3. The second add of the same text sets a bit and makes no new entry.
    EXPECT_EQ(Clientdmb_top->strp->cid, 3u);
    EXPECT_EQ(Clientdmb_top->strp->next, nullptr);
    // The mirror counts the command once, however many clients share it.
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
    // Called directly because line() hands back no result. Here rec.cid is a client number, not a
    // mask, so 0 takes away only the first client.
    EXPECT_EQ(remove_from_cdmb(&rec, Clientdmb_top->length, Clientdmb_top->cmd_array), -1);
    change(6);
    read_tallydata();
    EXPECT_TRUE(queued(0).empty());
    EXPECT_EQ(queued(1), (std::vector<std::string>{P + "#6\r\n"}));
    // With the last client gone the block goes as well, and its reference in the mirror is given
    // back.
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
    // Entries are told apart by their text, so the second spelling gets its own entry in the same
    // block. One change therefore yields two lines, each under the path its client used, in the
    // order they were added.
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
    // The one-shot mask is kept beside cid and uses the same numbering, so client 3 shows up as 8.
    EXPECT_EQ(Clientdmb_top->strp->oneshot, 1u << 3);
    change(1);
    read_tallydata();
    EXPECT_EQ(queued(3).size(), 1u);
    EXPECT_EQ(blocks(), 0); // the one-shot subscription ended
    line("add " + P, 4);
    line("get " + P, 4);
    // A get from a client that already has a lasting subscription must not mark it one-shot, or
    // the first notification would end it. Both later changes have to arrive.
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
    // The value changes in every field, so only the interval can hold lines back. Over nine fields
    // an interval of 3 lets three passes through, and each reports one line; changes in between
    // are merged.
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
    // Checked after both the add and the remove, so it covers the first-reference notice as well
    // as the last-reference one.
    EXPECT_FALSE(log.has("not supported command")) << log.text();
    // A verb the row has no use for is still told.
    line("default " + path, 0);
    EXPECT_TRUE(log.has("pnl_enc_byte_std_with_numarg1: not supported command, cmdid [14].")) << log.text();
    remove_client_subscriptions(0);
    reset_daemon();
}

// The trace of the subscription list that follows every change: with its
// module on at level 0 it writes each block and entry as below; with the
// module off, or a level above 0, it writes nothing and leaves the shared
// log buffer alone (it gathers nothing for lines that would be dropped).
struct TraceCase {
    const char *what;
    int init_level;   // the daemon's configured level (log_get_loglevel)
    int logger_level; // the level the logger writes from
    bool module_on;
    bool traced;
};

TEST(Subscriptions, ListTraceOnlyWhenItsModuleWrites)
{
    // Only the first case meets every condition. The second switches off just the module and the
    // last raises just the logger's level, so each is shown to be enough to silence the trace.
    const TraceCase cases[] = {
        {"level 0, module on", 0, 0, true, true},
        {"level 0, module off", 0, 0, false, false},
        {"configured level 1, module on", 1, 1, true, false},
        {"configured level 0, logger above it", 0, 6, true, false},
    };
    for (const TraceCase &c : cases) {
        SCOPED_TRACE(c.what);
        reset_daemon();
        panel_with_switchers(0);
        // The first two adds share a block, since 0@ names the same command; B-BUS needs another.
        // That gives two blocks and three entries, which the expected trace walks through.
        line("add " + P, 0);
        line("add 0@" + P, 1);
        line("add M/E-1@Status@Xpt Assign@B-BUS", 1);
        ASSERT_EQ(blocks(), 2);
        nb_kit::TestLog log;
        // Remembers what the log already holds, so that only text appended by the call under test
        // is examined. Levels and module switch are set after the adds, because those trace the
        // list too.
        const std::string before = log.text();
        log_set_loglevel(c.init_level);
        Log_SetLevel(c.logger_level);
        set_modulesw(LOGMOD_SHOW_CDMB_INFO, c.module_on ? 1 : 0);
        // A known text in the shared buffer reveals whether show_cdmb_info formatted anything,
        // even when no line reached the log.
        strcpy(Logbuf, "untouched");
        EXPECT_EQ(show_cdmb_info(), 0);
        std::vector<std::string> got; // the texts of the trace's lines
        std::istringstream in(log.text().substr(before.size()));
        // Keeps only lines bearing the trace's tag and cuts off everything up to its end; the tag
        // is 7 characters long, hence m + 7.
        for (std::string l; std::getline(in, l);)
            if (size_t m = l.find("][ 49] "); m != std::string::npos)
                got.push_back(l.substr(m + 7));
        if (!c.traced) {
            // The streamed message is evaluated only when the check fails, that is when got has an
            // element, so front() is not called on an empty vector.
            EXPECT_TRUE(got.empty()) << got.front();
            EXPECT_STREQ(Logbuf, "untouched");
        } else {
            const Clientdmb *b0 = Clientdmb_top, *b1 = b0->next;
            const ClientReqDataQueue_t *e0 = b0->strp, *e1 = e0->next, *f0 = b1->strp;
            // Addresses differ from run to run, so they are formatted here from the live list.
            // Null goes through %p too, because its spelling depends on the C library.
            auto at = [](const void *p) {
                char t[32];
                snprintf(t, sizeof t, "%p", p);
                return std::string(t);
            };
            const std::string h = "show_cdmb_info: ";
            // The cmd_cs values agree with the sum of the array bytes: 0+5+1+3+2+1+0 is 12, and
            // the final 01 of B-BUS makes it 13. Entry texts are stored with a closing #, to which
            // a notification appends the value. The cid lines are masks again, so client 1 reads
            // 0x00000002.
            const std::vector<std::string> want = {
                h + "ENTER",
                h + "Clientdmb[0]                 = " + at(b0),
                h + "Clientdmb[0]->prev           = " + at(nullptr),
                h + "Clientdmb[0]->next           = " + at(b1),
                h + "Clientdmb[0]->cmd_cs         = 12",
                h + "Clientdmb[0]->length         = 7",
                h + "cmd_array == [00 05 01 03 02 01 00 ].",
                h + "strp[0]                 = " + at(e0),
                h + "strp[0]->strp           = [" + P + "#]",
                h + "strp[0]->cid            = 0x00000001",
                h + "strp[0]->cmd1           = 0x0000",
                h + "strp[0]->cmd2           = 0x0000",
                h + "strp[0]->ea             = 0x01",
                h + "strp[0]->prev           = " + at(nullptr),
                h + "strp[0]->next           = " + at(e1),
                h + "strp[1]                 = " + at(e1),
                h + "strp[1]->strp           = [0@" + P + "#]",
                h + "strp[1]->cid            = 0x00000002",
                h + "strp[1]->cmd1           = 0x0000",
                h + "strp[1]->cmd2           = 0x0000",
                h + "strp[1]->ea             = 0x01",
                h + "strp[1]->prev           = " + at(e0),
                h + "strp[1]->next           = " + at(nullptr),
                h + "Clientdmb[0]->needrefresh    = 0",
                h + "Clientdmb[0]->needread       = 0",
                h + "Clientdmb[0]->scvindex       = -1",
                h + "Clientdmb[1]                 = " + at(b1),
                h + "Clientdmb[1]->prev           = " + at(b0),
                h + "Clientdmb[1]->next           = " + at(nullptr),
                h + "Clientdmb[1]->cmd_cs         = 13",
                h + "Clientdmb[1]->length         = 7",
                h + "cmd_array == [00 05 01 03 02 01 01 ].",
                h + "strp[0]                 = " + at(f0),
                h + "strp[0]->strp           = [M/E-1@Status@Xpt Assign@B-BUS#]",
                h + "strp[0]->cid            = 0x00000002",
                h + "strp[0]->cmd1           = 0x0001",
                h + "strp[0]->cmd2           = 0x0000",
                h + "strp[0]->ea             = 0x01",
                h + "strp[0]->prev           = " + at(nullptr),
                h + "strp[0]->next           = " + at(nullptr),
                h + "Clientdmb[1]->needrefresh    = 0",
                h + "Clientdmb[1]->needread       = 0",
                h + "Clientdmb[1]->scvindex       = -1",
                h + "EXIT",
            };
            EXPECT_EQ(got, want);
        }
        // Both clients hold entries at this point, so both are removed before the next case builds
        // its own list.
        remove_client_subscriptions(0);
        remove_client_subscriptions(1);
        reset_daemon();
    }
}
