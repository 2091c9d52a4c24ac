// End to end: a text client on port 10001 works the snapshot registers of
// the switchers and the router that the simulator keeps; the real Varnix
// turns the lines into processor messages, the simulator answers and
// reports changes as the processors do, and the register lists come back
// from those answers (all on loopback).
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using procsim::Bytes;
using procsim::Frame;

namespace {

class SnapshotEndToEnd : public varnix_stack::ClientStack {
protected:
    // One switcher (switcher 1 alone in this panel's record, single mode)
    // and a plain text client.
    void start() { ClientStack::start(one_switcher(), false); }

    // Waits until the frames of the link hold every message of want (hex).
    bool frames_hold(procsim::Link link, const std::vector<std::string> &want)
    {
        return sim->wait_received(
            [&](const std::vector<Frame> &fs) {
                for (const std::string &w : want) {
                    bool found = false;
                    for (const Frame &f : fs)
                        found = found || (f.link == link && procsim::to_hex(f.payload) == w);
                    if (!found)
                        return false;
                }
                return true;
            },
            testsupport::kWaitMs);
    }
    // Position of a message among the received frames, -1 when absent.
    int position(const std::string &msg) const
    {
        std::vector<Frame> fs = sim->received();
        for (size_t i = 0; i < fs.size(); i++)
            if (procsim::to_hex(fs[i].payload) == msg)
                return static_cast<int>(i);
        return -1;
    }
    // The lines received that start with prefix, in order.
    std::vector<std::string> lines_with(const std::string &prefix) const
    {
        std::vector<std::string> out;
        for (const std::string &l : lines_of(acc))
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        return out;
    }
};

TEST_F(SnapshotEndToEnd, LockOfTwoRegionsGivesTwoSwitcherMessagesMe1First)
{
    start();
    say("put Snapshot@Snapshot@Lock#6,3,7");
    const std::string me1 = "01 03 08 21 88 86 03 07 00 02 00", me2 = "01 03 08 21 88 86 03 07 00 04 00";
    ASSERT_TRUE(frames_hold(procsim::PROC_LINK, {me1, me2})) << log();
    EXPECT_LT(position(me1), position(me2));
}

TEST_F(SnapshotEndToEnd, RouterMaskGivesFivePanelMessages)
{
    start();
    say("put Snapshot@Snapshot@Lock#100000,3,7");
    std::vector<std::string> want;
    for (int reg = 3; reg <= 7; reg++) {
        char m[64];
        snprintf(m, sizeof m, "00 04 00 07 00 13 80 01 00 %02X 03", reg);
        want.push_back(m);
    }
    EXPECT_TRUE(frames_hold(procsim::PANEL_LINK, want)) << log();
    say("put Snapshot@Snapshot@UnLock#100000,4,4");
    EXPECT_TRUE(frames_hold(procsim::PANEL_LINK, {"00 04 00 07 00 13 80 01 00 04 02"}));
}

// A list subscription: the path with "KILL", then the 99 registers, then
// the region's temporary duration.
TEST_F(SnapshotEndToEnd, ListSubscriptionDeliversKillRegistersAndDuration)
{
    start();
    const std::string list = "Snapshot@Snapshot@Attribute@M/E-1@List#";
    say("add Snapshot@Snapshot@Attribute@M/E-1@List");
    ASSERT_TRUE(line("Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration#0")) << log();
    std::vector<std::string> got = lines_with(list);
    ASSERT_EQ(got.size(), 100u);
    EXPECT_EQ(got[0], list + "KILL");
    for (int reg = 1; reg <= 99; reg++)
        EXPECT_EQ(got[static_cast<size_t>(reg)], list + std::to_string(reg) + ",,E,,,,");
}

// The locked P/P register with holds A and 2, dissolve 30 and GPI 3, made
// by a client's commands and read back from the switcher's reports.
TEST_F(SnapshotEndToEnd, RegisterBuiltByCommandsReadsBackFromTheSwitcher)
{
    start();
    say("add Snapshot@Snapshot@P/P@List");
    ASSERT_TRUE(line("Snapshot@Snapshot@P/P@Temporary Duration#0")) << log();
    say("put Snapshot@Snapshot@Misc@P/P@Store#5");
    say("put Snapshot@Snapshot@Rename#1,5,NEWS");
    say("put Snapshot@Snapshot@Attribute@Xpt Hold#1,5,5,A2");
    say("put Snapshot@Snapshot@Attribute@Effect Dissolve#1,5,5,true");
    say("put Snapshot@Snapshot@Attribute@Duration#1,5,5,30");
    say("put Snapshot@Snapshot@Attribute@GPI#1,5,5,3");
    say("put Snapshot@Snapshot@Lock#1,5,5");
    EXPECT_TRUE(line("Snapshot@Snapshot@P/P@List#5,NEWS,L,A2,30,,3")) << log();
    // A copy to M/E-3 without its name arrives in the M/E-3 list, unlocked.
    say("add Snapshot@Snapshot@M/E-3@List");
    say("put Snapshot@Snapshot@Copy#1,5,5,8,12,true");
    EXPECT_TRUE(line("Snapshot@Snapshot@M/E-3@List#12,,,A2,30,,3")) << log();
    // Deleted: a locked register stays; unlocked it goes.
    say("put Snapshot@Snapshot@UnLock#1,5,5");
    say("put Snapshot@Snapshot@Delete#1,5,5");
    EXPECT_TRUE(line("Snapshot@Snapshot@P/P@List#5,,E,,,,")) << log();
}

// Each region's subscribers get their KILL, even when both subscriptions
// come before one notification pass.
TEST_F(SnapshotEndToEnd, KillReachesTheSubscribersOfEveryRegion)
{
    start();
    int other = client();
    ASSERT_GE(other, 0);
    std::string other_acc;
    ASSERT_TRUE(testsupport::send_all(fd, "add Snapshot@Snapshot@Attribute@M/E-1@List\n"
                                          "add Snapshot@Snapshot@Attribute@M/E-2@List\n"
                                          "add Snapshot@Snapshot@Attribute@User1@List\n"));
    ASSERT_TRUE(testsupport::send_all(other, "add Snapshot@Snapshot@Attribute@M/E-3@List\n"));
    EXPECT_TRUE(line("Snapshot@Snapshot@Attribute@M/E-1@List#KILL")) << log();
    EXPECT_TRUE(line("Snapshot@Snapshot@Attribute@M/E-2@List#KILL"));
    EXPECT_TRUE(line("Snapshot@Snapshot@Attribute@User1@List#KILL"));
    EXPECT_TRUE(line_seen(other, other_acc, "Snapshot@Snapshot@Attribute@M/E-3@List#KILL"));
    EXPECT_TRUE(line("Snapshot@Snapshot@Attribute@User1@List#1,,E,00000000000000000000,,,"));
}

// Two clients on two paths of one region's list: a change of a register
// reaches both paths, once each; and both lists of the region start with
// their own KILL and registers when they are subscribed together.
TEST_F(SnapshotEndToEnd, TwoPathsOfOneRegionBothGetTheChange)
{
    start();
    int other = client();
    ASSERT_GE(other, 0);
    std::string other_acc;
    const std::string a = "Snapshot@Snapshot@P/P@List#", b = "Snapshot@Snapshot@Attribute@P/P@List#";
    say("add Snapshot@Snapshot@P/P@List");
    ASSERT_TRUE(testsupport::send_all(other, "add Snapshot@Snapshot@Attribute@P/P@List\n"));
    EXPECT_TRUE(line(a + "KILL")) << log();
    EXPECT_TRUE(line_seen(other, other_acc, b + "KILL"));
    EXPECT_TRUE(line(a + "99,,E,,,,"));
    EXPECT_TRUE(line_seen(other, other_acc, b + "99,,E,,,,"));
    say("put Snapshot@Snapshot@Misc@P/P@Store#5");
    say("put Snapshot@Snapshot@Rename#1,5,NEWS");
    EXPECT_TRUE(line(a + "5,NEWS,,,,,")) << log();
    EXPECT_TRUE(line_seen(other, other_acc, b + "5,NEWS,,,,,")) << other_acc;
    // Once each: a round trip on each client after the change, and the
    // line of the change came once.
    ASSERT_TRUE(sync(fd, acc));
    ASSERT_TRUE(sync(other, other_acc));
    for (const auto &[text, prefix] : {std::make_pair(&acc, a), std::make_pair(&other_acc, b)}) {
        int n = 0;
        for (const std::string &l : lines_of(*text))
            n += l == prefix + "5,NEWS,,,,,";
        EXPECT_EQ(n, 1) << prefix;
    }
}

// Wipe snapshots: store, rename and lock come back through the bank list;
// the key recall mode through the key list.
TEST_F(SnapshotEndToEnd, WipeAndKeySnapshotLists)
{
    start();
    const std::string list = "Snapshot@Wipe Snapshot@M/E-1@List#";
    say("add Snapshot@Wipe Snapshot@M/E-1@List");
    ASSERT_TRUE(line(list + "10,,E")) << log();
    say("put Snapshot@Wipe Snapshot@Store#2,3");
    EXPECT_TRUE(line(list + "3,,")) << log();
    say("put Snapshot@Wipe Snapshot@Rename#2,3,WIPE3");
    EXPECT_TRUE(line(list + "3,WIPE3,"));
    say("put Snapshot@Wipe Snapshot@Lock#2,3,3");
    EXPECT_TRUE(line(list + "3,WIPE3,L"));

    say("add Snapshot@Key Snapshot@Attribute@M/E-1@Key2@List");
    ASSERT_TRUE(line("Snapshot@Key Snapshot@Attribute@Recall Mode#20,false,false,false")) << log();
    say("put Snapshot@Key Snapshot@Attribute@Recall Mode#20,true,false,true");
    EXPECT_TRUE(line("Snapshot@Key Snapshot@Attribute@Recall Mode#20,true,false,true")) << log();
    say("put Snapshot@Key Snapshot@Store#20,2");
    EXPECT_TRUE(line("Snapshot@Key Snapshot@Attribute@M/E-1@Key2@List#2,,")) << log();
}

// A one-shot read of a region's list: its 597 reads reach the switcher and
// the list comes once.
TEST_F(SnapshotEndToEnd, ReadOfAListSendsItsReads)
{
    start();
    say("read Snapshot@Snapshot@Attribute@M/E-2@List");
    EXPECT_TRUE(frames_hold(procsim::PROC_LINK, {"01 03 05 21 08 02 01 03", "01 03 08 21 08 0D 63 04 00 00 00",
                                                 "01 03 05 21 08 08 00 03", "01 03 05 21 08 88 04 00"}))
        << log();
    EXPECT_TRUE(line("Snapshot@Snapshot@Attribute@M/E-2@Temporary Duration#0"));
    EXPECT_EQ(lines_with("Snapshot@Snapshot@Attribute@M/E-2@List#").size(), 100u);
}

// Refused values send nothing: only the good command after them goes out.
TEST_F(SnapshotEndToEnd, RefusedValuesSendNothing)
{
    start();
    sim->clear_received();
    for (const char *line : {
             "put Snapshot@Snapshot@Lock#6,0,7",
             "put Snapshot@Snapshot@Lock#2000000,3,7",
             "put Snapshot@Snapshot@Lock#XYZ,3,7",
             "put Snapshot@Snapshot@Rename#2,5,A\tB",
             "put Snapshot@Snapshot@Attribute@Duration#2,1,1,1000",
             "put Snapshot@Snapshot@Attribute@GPI#2,1,1,300",
             "put Snapshot@Snapshot@Attribute@Xpt Hold#2,1,1,AQ",
             "put Snapshot@Snapshot@Attribute@Xpt Hold#100000,1,1,12",
             "put Snapshot@Snapshot@Misc@P/P@Store#100",
             "put Snapshot@Wipe Snapshot@Copy#10,1,2,2,3,true",
             "put Snapshot@Key Snapshot@Lock#10000,1,1",
         })
        say(line);
    say("put Snapshot@Snapshot@Lock#2,9,9");
    ASSERT_TRUE(frames_hold(procsim::PROC_LINK, {"01 03 08 21 88 86 09 09 00 02 00"})) << log();
    for (const Frame &f : sim->received()) {
        const Bytes &p = f.payload;
        bool snapshot_write = p.size() > 4 && ((p[1] == 3 && p[3] == 0x21 && (p[4] & 0x80)) ||
                                               (p[1] == 4 && p.size() > 6 && p[5] == 0x13));
        if (snapshot_write) {
            EXPECT_EQ(procsim::to_hex(p), "01 03 08 21 88 86 09 09 00 02 00");
        }
    }
    std::string text = log();
    EXPECT_NE(text.find("register [0] is not a number from 1 to 99, refused."), std::string::npos) << text;
    EXPECT_NE(text.find("duration [1000] is not a number from 0 to 999, refused."), std::string::npos);
    EXPECT_NE(text.find("encode_command: create_command() returns -1."), std::string::npos);
}

} // namespace
