// The Reposition, Lock and Pair Recombination pages (2531.0, 2532.0,
// 2541.0) with a scripted peer: the commands of the reposition, center and
// lock buttons and knobs by channel and pair mode, the switchers without
// reposition, dual link, and which of Couple and Separate the two outputs
// of a pair allow, with the commands their questions send.
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm2_local.h"
#include "qx2/framemem/pc_fm2_still.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fm2_still_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Each test opens a page by number, feeds it a channel, pair mode or register names through the
// fixture helpers, and compares button commands, greying and recorded traffic with literal
// strings. Channels passed in are zero-based, while the FM numbers in the commands start at 1. The
// recombination tests set what each FM shows with page 0x25110000 open, then open the page under
// test, which takes up that state. Traffic is recorded across steps, so some tests discard it
// before the action they judge.
constexpr uint32_t kReposition = 0x25310000, kLock = 0x25320000, kRecombi = 0x25410000;

// The first two fixtures are empty and only give their tests a suite name of their own.
class RepositionPage : public fm2_still_kit::StillPageTest {};
class LockPage : public RepositionPage {};
class PairRecombinationPage : public RepositionPage {
protected:
    // What channel n (1-8) shows: a still register name, or a clip frame.
    static void output(int n, const std::string &name)
    {
        notify("Frame Mem@Recall@Recall Thumbnail@FM" + std::to_string(n) + "#" + name);
    }
    static void clip_output(int n, const std::string &frame)
    {
        std::string v = frame;
        // Setting the top bit of the first byte marks the name as a clip frame: 'M' (0x4D) goes
        // out as 0xCD. The frame must not be empty, since its first character is rewritten.
        v[0] = static_cast<char>(v[0] | 0x80);
        output(n, v);
    }
    static std::string cell(int c, int row)
    {
        // Column comes before row. A null cell becomes text, because a std::string cannot be built
        // from a null pointer and the failed comparison then shows it.
        const char *t = LS_GetData(1, c, row);
        return t ? t : "(null)";
    }
    // Walks the pane list and returns the id of the first yes/no pane with this title. 0 means
    // there is none, so callers check for it before using the id.
    static int yes_no_pane(const char *title)
    {
        for (PaneNode *p = PaneRoot; p; p = p->next)
            if (p->kind == PANE_YESNO && p->title && !std::strcmp(p->title, title))
                return p->id;
        return 0;
    }
};

TEST_F(RepositionPage, ButtonsAndKnobsFollowTheChannelAndThePair)
{
    // K is the FM that the buttons address: channel + 1 alone, the first of the two in pair mode.
    // P is the PROC number: 1 for even channels, 2 for odd ones, and 1 in pair mode. Channel 5
    // alone gives FM6 and PROC2; channel 3 paired gives FM3 and PROC1.
    struct Case {
        int channel;
        bool pair;
        int K, P;
    } cases[] = {{0, false, 1, 1}, {1, false, 2, 2}, {5, false, 6, 2}, {4, true, 5, 1}, {3, true, 3, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel << " pair " << c.pair);
        open(kReposition);
        channel(c.channel, c.pair);
        std::string K = std::to_string(c.K), P = std::to_string(c.P);
        EXPECT_EQ(command(33), "Frame Mem@Reposition/Lock@Reposition@Reposition@FM" + K + "#Normal");
        EXPECT_EQ(command(33, 1), "Frame Mem@Edit@Composite@Edit Enable@PROC" + P + "#true");
        EXPECT_EQ(command(34), "Frame Mem@Reposition/Lock@Reposition@Reposition@FM" + K + "#Black & White");
        EXPECT_EQ(command(34, 1), "Frame Mem@Edit@Composite@Edit Enable@PROC" + P + "#true");
        EXPECT_EQ(command(35), "Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM" + K + "#*");
        EXPECT_TRUE(was_sent("add Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM" + K));
        EXPECT_TRUE(was_sent("read Frame Mem@Reposition/Lock@Reposition@Reposition@FM" + K));
        // The knobs carry the channel itself, pair or not.
        touch_button(34);
        // Channel 3 paired tells the two rules apart: the buttons go to FM3 while the knobs go to
        // FM4.
        std::string own = std::to_string(c.channel + 1);
        EXPECT_TRUE(was_sent("add Frame Mem@Reposition/Lock@Reposition@Reposition@Position H@FM" + own));
        EXPECT_TRUE(was_sent("add Frame Mem@Reposition/Lock@Reposition@Reposition@Position V@FM" + own));
        // Dropping the recorded lines keeps a later case from passing on this one's traffic.
        seen_.clear();
    }
    EXPECT_EQ(pc_fmem2_reposition_support(), 1);
}

TEST_F(RepositionPage, KnobsOnlyForTheRepositionButtons)
{
    open(kReposition);
    // Discards what opening the page sent, so the loop sees only the traffic of the touch.
    sent();
    touch_button(35);
    for (const std::string &l : sent())
        EXPECT_EQ(l.find("Position"), std::string::npos) << l;
}

TEST_F(RepositionPage, WithoutRepositionOnlyPairIsUsable)
{
    for (int type : {512, 1024}) {
        SCOPED_TRACE(type);
        // Must be set before open(), because the buttons are checked as the page comes up.
        SYS_RefSwrType = type;
        open(kReposition);
        EXPECT_EQ(pc_fmem2_reposition_support(), 0);
        for (int id : {18, 33, 34, 35})
            EXPECT_NE(greyed(id), 0) << id;
        EXPECT_EQ(greyed(1), 0);
        EXPECT_STREQ(BT_Find(33)->command[0], "LOCAL");
        // Nothing is installed later either.
        lmsg(LMSG_FMSELCHANGE, 3);
        EXPECT_STREQ(BT_Find(35)->command[0], "LOCAL");
    }
}

TEST_F(RepositionPage, ChannelChangeEmptiesTheKnobColumn)
{
    open(kReposition);
    touch_button(33);
    // Without a knob assignment first, the -1 below would prove nothing.
    ASSERT_EQ(BT_GetKnobAssign(), 33);
    lmsg(LMSG_FMSELCHANGE, 2);
    EXPECT_EQ(BT_GetKnobAssign(), -1);
    // A channel out of range is refused with a log line.
    lmsg(LMSG_FMSELCHANGE, 9);
    // The last valid channel stays selected.
    EXPECT_EQ(pcfm2::Select, 2);
    EXPECT_NE(log().find("channel 9 is not 0-7"), std::string::npos);
}

TEST_F(LockPage, LockAddressesTheChannelOrThePairsFirst)
{
    // Same rounding as for reposition: channel 3 is FM4 alone but FM3 in a pair, and channel 6 is
    // already the first of its pair, so it stays FM7.
    struct Case {
        int channel;
        bool pair;
        int K;
    } cases[] = {{0, false, 1}, {3, false, 4}, {3, true, 3}, {6, true, 7}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel << " pair " << c.pair);
        open(kLock);
        channel(c.channel, c.pair);
        EXPECT_EQ(command(33), "Frame Mem@Reposition/Lock@Lock@Lock@FM" + std::to_string(c.K) + "#Normal");
        EXPECT_TRUE(was_sent("read Frame Mem@Reposition/Lock@Lock@Lock@FM" + std::to_string(c.K)));
        EXPECT_EQ(greyed(33), 0);
    }
}

TEST_F(LockPage, LockIsGreyedInDualLink)
{
    // Dual-processor dual link (the Frame Memory menu is not shown in
    // single-processor dual link).
    DEV_Swr[0].funclist[31] = 1;
    ASSERT_TRUE(isDualProc_DualLink());
    open(kLock);
    EXPECT_NE(greyed(33), 0);
    EXPECT_EQ(greyed(1), 0);
}

TEST_F(PairRecombinationPage, CoupleAndSeparateByWhatThePairShows)
{
    bank(256);
    store({{1, "Mabc"}, {2, "Sabc"}, {3, "Mdef"}, {4, "Mghi"}, {10, "MCL0001"}, {11, "MCL0002"}});
    // Separate needs an M and an S name with the same rest; Couple needs two different M names. A
    // clip or an empty output rules out both. An empty fm2 is sent as "B", so FM2 does not keep
    // the previous case's output.
    struct Case {
        const char *what;
        std::string fm1, fm2;
        bool clip2;
        int couple, separate; // enabled
    } cases[] = {
        {"main and sub of one still", "Mabc", "Sabc", false, 0, 1},
        {"two single stills", "Mdef", "Mghi", false, 1, 0},
        {"the same still twice", "Mdef", "Mdef", false, 0, 0},
        {"a still and a clip", "Mdef", "MCL0001", true, 0, 0},
        {"nothing on FM2", "Mdef", "", false, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        open(0x25110000);
        output(1, c.fm1);
        if (c.clip2)
            clip_output(2, c.fm2);
        else if (!c.fm2.empty())
            output(2, c.fm2);
        else
            output(2, "B");
        open(kRecombi);
        EXPECT_EQ(greyed(49), c.couple ? 0 : 1);
        EXPECT_EQ(greyed(50), c.separate ? 0 : 1);
    }
}

TEST_F(PairRecombinationPage, RowsShowNamePairAndDuration)
{
    bank(256);
    store({{1, "Mabc"}, {2, "Sabc"}, {3, "Mdef"}});
    open(0x25110000);
    output(1, "Mabc");
    output(2, "Sabc");
    open(kRecombi);
    EXPECT_EQ(cell(0, 0), "1");
    EXPECT_EQ(cell(1, 0), "abc");
    EXPECT_EQ(cell(2, 0), "P");
    EXPECT_EQ(cell(6, 0), "Still");
    EXPECT_EQ(cell(0, 1), "2");
    // The leading letter is not displayed; a sub is marked by the suffix instead, while the row's
    // own field keeps the full register name.
    EXPECT_EQ(cell(1, 1), "abc (S)");
    EXPECT_EQ(pc_fmem2_recombi_row(0)->kind, 1);
    EXPECT_STREQ(pc_fmem2_recombi_row(1)->own, "Sabc");
    // The output of FM2 changes: the rows follow.
    output(2, "Mdef");
    EXPECT_EQ(cell(1, 1), "def");
    EXPECT_EQ(cell(2, 1), " ");
    // Couple goes by what the two outputs show: FM1 still has Mabc, whose sub remains stored, yet
    // Mabc and Mdef may be coupled.
    EXPECT_EQ(greyed(49), 0);
    // Another pair: FM3 and FM4 show nothing.
    lmsg(LMSG_FMSELCHANGE, 3);
    // Channel 3 is FM4, the second of its pair, yet the rows start at FM3.
    EXPECT_EQ(cell(0, 0), "3");
    EXPECT_EQ(cell(0, 1), "4");
    EXPECT_EQ(pc_fmem2_recombi_row(0)->kind, 0);
    EXPECT_EQ(greyed(49), 1);
    EXPECT_EQ(greyed(50), 1);
}

TEST_F(PairRecombinationPage, QuestionsSendTheCommandsOnYesOnly)
{
    bank(256);
    store({{1, "Mabc"}, {2, "Sabc"}, {3, "Mdef"}, {4, "Mghi"}});
    open(0x25110000);
    output(5, "Mdef");
    output(6, "Mghi");
    open(kRecombi);
    // Channel 5 is FM6. The commands below carry the zero-based number of the pair's first
    // channel, so 5 becomes 4.
    lmsg(LMSG_FMSELCHANGE, 5);
    sent();
    press("LOCAL@Pair Recombination@Couple");
    int pane = yes_no_pane("Couple");
    ASSERT_NE(pane, 0);
    lmsg(LMSG_PANEQUIT, pane, 0);
    EXPECT_TRUE(puts().empty()) << "No sends nothing";
    Pane_Reset();
    press("LOCAL@Pair Recombination@Couple");
    pane = yes_no_pane("Couple");
    // An answer with a foreign pane id must leave the question pending, so that the real yes after
    // it still sends the command.
    lmsg(LMSG_PANEQUIT, pane + 1000, 1);
    EXPECT_TRUE(puts().empty()) << "another pane's yes";
    lmsg(LMSG_PANEQUIT, pane, 1);
    EXPECT_EQ(puts(), std::vector<std::string>{"put Frame Mem@Clip@Couple#4"});
    Pane_Reset();
    press("LOCAL@Pair Recombination@Separate");
    pane = yes_no_pane("Separate");
    ASSERT_NE(pane, 0);
    lmsg(LMSG_PANEQUIT, pane, 1);
    EXPECT_EQ(puts(), std::vector<std::string>{"put Frame Mem@Clip@Separate#4"});
}

TEST_F(PairRecombinationPage, PairModeIsDroppedWhileThePageIsShown)
{
    open(0x25110000);
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    // Confirms that pair mode was on, so the 0 after opening the page is a real change.
    ASSERT_EQ(FM2_IsPair(), 1);
    open(kRecombi);
    EXPECT_EQ(FM2_IsPair(), 0);
}

} // namespace
