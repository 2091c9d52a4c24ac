// The all-delete rows of the effect, shotbox and macro registers and the
// panel's part of the snapshot all-delete: complete messages queued for
// the panel, on a put or set of "true" alone.
#include "tests/varnix/support/effect_kit.h"

#include "varnix/core/statusreport.h"

#include <cstdio>

namespace {

using effect_kit::Msgs;
using panel_stack::panel_frames;
using panel_stack::walk;

class EffectAllDelete : public effect_kit::Fixture {};

std::string timeline_delete(int region, int first, int last)
{
    char t[64];
    snprintf(t, sizeof t, "00 04 00 08 10 00 B2 %02X %02X %02X %02X %02X", region, first >> 8, first & 0xFF, last >> 8,
             last & 0xFF);
    return t;
}

// The effect sequence in its order: the master timelines, then the regions
// and register runs of the timeline group.
Msgs effect_sequence(bool mp2)
{
    Msgs out{"00 04 00 07 00 0F 81 12 01 01 63"};
    auto run = [&](int from, int to, int first, int last) {
        for (int r = from; r <= to; r++)
            out.push_back(timeline_delete(r, first, last));
    };
    run(0, 3, 1, 99);
    if (mp2)
        run(4, 7, 1, 99);
    run(8, 15, 1, 99);
    run(16, 23, 1, 99);
    run(32, 39, 1, 99);
    run(48, 59, 1, 99);
    run(64, 65, 1, 99);
    for (int start : {101, 201, 301})
        for (int r : {16, 20, 32, 36})
            out.push_back(timeline_delete(r, start, start + 98));
    out.push_back(timeline_delete(69, 1, 99));
    run(48, 59, 100, 250);
    out.push_back(timeline_delete(64, 100, 250));
    return out;
}

TEST_F(EffectAllDelete, EffectSequenceInFull)
{
    EXPECT_EQ(walk(CMDID_PUT, "Register@All Delete@Effect#true").result, 0) << log();
    Msgs got = panel_frames();
    EXPECT_EQ(got, effect_sequence(false));
    ASSERT_EQ(got.size(), 69u);
    // A few frames as bytes.
    EXPECT_EQ(got[1], "00 04 00 08 10 00 B2 00 00 01 00 63");
    EXPECT_EQ(got[43], "00 04 00 08 10 00 B2 10 00 65 00 C7"); // region 16, 101-199
    EXPECT_EQ(got[54], "00 04 00 08 10 00 B2 24 01 2D 01 8F"); // region 36, 301-399
    EXPECT_EQ(got[55], "00 04 00 08 10 00 B2 45 00 01 00 63"); // MACRO TL
    EXPECT_EQ(got.back(), "00 04 00 08 10 00 B2 40 00 64 00 FA");
    // MP2 adds the Sub regions after P/P and M/E-1..3.
    EXPECT_EQ(walk(CMDID_SET, "Register@All Delete@Effect@MP2#true").result, 0);
    got = panel_frames();
    EXPECT_EQ(got, effect_sequence(true));
    ASSERT_EQ(got.size(), 73u);
    EXPECT_EQ(got[5], "00 04 00 08 10 00 B2 04 00 01 00 63");
}

TEST_F(EffectAllDelete, ShotboxAndMacro)
{
    EXPECT_EQ(walk(CMDID_PUT, "Register@All Delete@Shotbox#true").result, 0);
    EXPECT_EQ(panel_frames(), Msgs{"00 04 00 08 00 0D 81 12 00 01 00 63"});
    EXPECT_EQ(walk(CMDID_PUT, "Register@All Delete@Macro#true").result, 0);
    EXPECT_EQ(panel_frames(), Msgs{"00 04 00 08 10 00 B2 44 00 01 00 FA"});
}

// The panel's part of the snapshot all-delete: the master snapshots and
// the router snapshots.
TEST_F(EffectAllDelete, SnapshotPanelPart)
{
    ClientCmdData_t r{};
    EXPECT_EQ(alldelete_enc_snapshot_pnl(&r), 0);
    EXPECT_EQ(panel_frames(), (Msgs{"00 04 00 07 00 0F 81 12 00 01 63", "00 04 00 06 00 13 81 12 01 63"}));
}

// The shotbox all-delete with "false" sends nothing; so does every value
// but "true" and every verb but put and set.
TEST_F(EffectAllDelete, OnlyAPutOfTrueDeletes)
{
    for (const char *row : {"Effect", "Effect@MP2", "Shotbox", "Macro"})
        for (const char *value : {"false", "TRUE", "true ", "", "1"}) {
            std::string path = std::string("Register@All Delete@") + row + "#" + value;
            EXPECT_EQ(walk(CMDID_PUT, path).result, -1) << path;
        }
    for (int cmdid : {CMDID_ADD, CMDID_GET, CMDID_READ, CMDID_REMOVE, CMDID_INITREAD})
        for (const char *row : {"Effect", "Shotbox", "Macro"})
            EXPECT_EQ(walk(cmdid, std::string("Register@All Delete@") + row).result, -1) << row;
    EXPECT_TRUE(panel_frames().empty());
    EXPECT_TRUE(logged("alldelete_enc_shotbox: only a put or set of \"true\" deletes.")) << log();
}

// Nothing is queued while the panel link is closed.
TEST_F(EffectAllDelete, NothingQueuedWhileThePanelIsClosed)
{
    procstatus_pnl = 0;
    EXPECT_EQ(walk(CMDID_PUT, "Register@All Delete@Effect#true").result, 0);
    procstatus_pnl = 129;
    EXPECT_TRUE(panel_frames().empty());
}

} // namespace
