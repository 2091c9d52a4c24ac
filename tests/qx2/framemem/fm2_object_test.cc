// The FM2 object: its subscriptions, the notifications it follows, the
// local messages it sends, the accessors, the touches of its processor
// boxes, output buttons and Pair button, the default name, and bad input.
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/a_fm2_local.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/fm2_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace fm2_kit;
using Lines = std::vector<std::string>;

// Page numbers handed to show together with a tree path. The layout depends on the page:
// ClipRecall has the Pair button, StillRecall and StillFreeze do not, and ClipPlay draws its
// processor boxes at y 80 where the recall pages have them at y 150.
constexpr uint32_t StillRecall = 0x25110000, StillFreeze = 0x25120000, ClipRecall = 0x25210000,
                   ClipPlay = 0x25220000, MeClip = 0x11760001;

// The four output pairs as they appear in the switcher's item names. The object counts channels
// from 0, so entry i covers channels 2i and 2i + 1: FM5&6 is entry 2, channels 4 and 5.
const char *const Pairs[] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};

// The subscription lines of a create ("add") or destroy ("remove").
Lines subscriptions(const std::string &verb, bool create)
{
    Lines l;
    for (const char *p : Pairs)
        l.push_back(verb + " Frame Mem@Clip@Pair@" + p);
    // The two reads belong to a create alone, and they stand at fixed places because the tests
    // compare whole lists. A create therefore has 84 lines and a destroy 82.
    if (create)
        l.push_back("read Frame Mem@Recall@Recall Thumbnail@Pair");
    l.push_back(verb + " Frame Mem@Recall@Recall Thumbnail@Select");
    // Eight items for each of eight channels, grouped by channel: FM1's eight lines come before
    // FM2's first one.
    for (int n = 1; n <= 8; n++) {
        std::string c = std::to_string(n);
        for (const char *item : {"Clip@Recall@FM", "Recall@Recall Thumbnail@FM", "Clip@Out Time@FM",
                                 "Reposition/Lock@Reposition@Reposition@FM", "Reposition/Lock@Lock@Lock@FM",
                                 "Clip@Start TC@FM", "Clip@Stop TC@FM", "Clip@Play@FM"})
            l.push_back(verb + " Frame Mem@" + item + c);
    }
    l.push_back(verb + " Frame Mem@Edit@Freeze@Mask Link");
    l.push_back(verb + " Frame Mem@Edit@Freeze@Box Mask@PROC1");
    l.push_back(verb + " Frame Mem@Edit@Freeze@Box Mask@PROC2");
    // The recording line follows the four edit lines of the same processor, so the order is four
    // and one for PROC1, then four and one for PROC2.
    for (const char *p : {"1", "2"}) {
        for (const char *item : {"Composite@Frgd Color@PROC", "Composite@Bkgd Black@PROC", "Freeze@Freeze Enable@PROC",
                                 "Composite@Edit Enable@PROC"})
            l.push_back(verb + " Frame Mem@Edit@" + item + p);
        l.push_back(verb + " Frame Mem@Clip@Rec@PROC" + p);
    }
    if (create)
        l.push_back("read 16@Frame Mem@Status@Folder Name Sense");
    return l;
}

// The processor reads after a pair change.
Lines proc_reads()
{
    // Eleven lines: the mask link, the two box masks and four items for each processor. The
    // recording items are subscribed to but are not part of this re-read.
    Lines l = {"read Frame Mem@Edit@Freeze@Mask Link", "read Frame Mem@Edit@Freeze@Box Mask@PROC1",
               "read Frame Mem@Edit@Freeze@Box Mask@PROC2"};
    for (const char *p : {"1", "2"})
        for (const char *item : {"Composite@Frgd Color@PROC", "Composite@Bkgd Black@PROC", "Freeze@Freeze Enable@PROC",
                                 "Composite@Edit Enable@PROC"})
            l.push_back(std::string("read Frame Mem@Edit@") + item + p);
    return l;
}

// The pair re-read: 32 channel reads, mask link, two box masks, eight
// processor reads.
Lines pair_reread()
{
    // 43 lines in all: four reads for each of the eight channels, then the eleven of proc_reads. A
    // change of selection reads the same items in another order, so that test builds its own list.
    Lines l;
    for (int n = 1; n <= 8; n++) {
        std::string c = std::to_string(n);
        l.push_back("read Frame Mem@Recall@Recall Thumbnail@FM" + c);
        l.push_back("read Frame Mem@Clip@Recall@FM" + c);
        l.push_back("read Frame Mem@Reposition/Lock@Reposition@Reposition@FM" + c);
        l.push_back("read Frame Mem@Reposition/Lock@Lock@Lock@FM" + c);
    }
    for (const std::string &s : proc_reads())
        l.push_back(s);
    return l;
}

// Makes the output value of a clip from a register name by setting the top bit of its first
// letter: M, 0x4D, becomes 0xCD. Without the bit the same text is taken as a still. The name must
// have at least one character.
std::string clip_value(const std::string &name)
{
    std::string v = name;
    v[0] = static_cast<char>(static_cast<unsigned char>(v[0]) | 0x80);
    return v;
}

// Fixture of the object tests. Tests that need stored stills or clips call model() before show(),
// the others run on whatever the base fixture sets up.
class Fm2Object : public Fm2Test {
protected:
    // A bank of 32 with the still pair ABC (registers 1, 2), the clip CLP of
    // four main and four sub frames (3-10) and the still LOGO12 (11).
    void model()
    {
        bank(32);
        reg(1, "MABC");
        reg(2, "SABC");
        for (int f = 1; f <= 4; f++) {
            // Main frame f lies in register 2 + f and sub frame f in 6 + f, so MCLP0003 is
            // register 5 and SCLP0003 register 9.
            reg(2 + f, "MCLP000" + std::to_string(f));
            reg(6 + f, "SCLP000" + std::to_string(f));
        }
        reg(11, "MLOGO12");
        // Drops the lines and messages caused by building the model, so that a test sees just what
        // its own steps send.
        sent();
        Messages.clear();
    }
    void TearDown() override
    {
        // Some tests change this global to switch on clip skip mode or the dual link. It is put
        // back here and not just at the end of a test, because a failed ASSERT leaves the test
        // early while TearDown still runs.
        SYS_RefSwrActiveLine = 0;
        Fm2Test::TearDown();
    }
};

// FM2_Create serves both ways: with a function table it builds the object and returns 0, with null
// it destroys it and returns 1. Each line added must be removed again, in the same order, or the
// subscription would outlive the page.
TEST_F(Fm2Object, CreateAndDestroySendTheSubscriptionTwinsInOrder)
{
    Lines add = show(fm_fmem2_still_recall, StillRecall, {"Frame Memory", "Still", "Recall"});
    EXPECT_EQ(add, subscriptions("add", true));
    EXPECT_EQ(FM2_Create(nullptr, 0), 1);
    EXPECT_EQ(sent(), subscriptions("remove", false));
    // A destroy without a create before it sends nothing.
    EXPECT_EQ(FM2_Create(nullptr, 0), 1);
    EXPECT_TRUE(sent().empty());
    // A create after a destroy must send the full list again, reads included, so the destroy has
    // to leave the object as if it had not been built.
    EXPECT_EQ(FM2_Create(fm_fmem2_still_recall, 0), 0);
    EXPECT_EQ(sent(), subscriptions("add", true));
}

TEST_F(Fm2Object, ClipTransitionPageAddsAndRemovesItsTypePath)
{
    Lines add = show(fm_fmem2_clip_recall, MeClip, {"M/E-1", "Misc", "Clip Transition", "Clip"});
    Lines want = subscriptions("add", true);
    // The type path takes the M/E name from the first element of the page's tree and comes after
    // all the common lines.
    want.push_back("add M/E-1@Misc@Transition@Clip Transition Type");
    EXPECT_EQ(add, want);
    // The page request sets the next page before it destroys the shown
    // one: the remove still names the path that was added.
    GL_NowPage = StillRecall;
    // The elements not named here are null. After this switch a remove path built from the current
    // tree would start with Frame Memory, so the object has to keep what it needs from the time of
    // the create.
    const char *fm_tree[8] = {"Frame Memory", "Still", "Recall"};
    GL_NowTree = fm_tree;
    FM2_Create(nullptr, 0);
    Lines rm = subscriptions("remove", false);
    rm.push_back("remove M/E-1@Misc@Transition@Clip Transition Type");
    EXPECT_EQ(sent(), rm);
    // And a menu page left for an M/E page removes no type path.
    GL_NowPage = StillRecall;
    // The reverse case: the object is built on a menu page and the page number is already the M/E
    // one when it is destroyed. What was added decides, not the page that comes next.
    FM2_Create(fm_fmem2_still_recall, 0);
    sent();
    GL_NowPage = MeClip;
    FM2_Create(nullptr, 0);
    EXPECT_EQ(sent(), subscriptions("remove", false));
    // Points the global back at the fixture's own path, because fm_tree is a local array and is
    // gone when the test returns.
    GL_NowTree = row.path;
}

TEST_F(Fm2Object, DeviceNumberOfThePageRequestPreselectsTheChannel)
{
    // The device number counts channels from 0. Number 3 is FM4, the right half of pair 3 / 2 = 1,
    // hence the put of FM3&4 and a selection of 3 rather than 2.
    GL_DeviceNo = 3;
    Lines add = show(fm_fmem2_clip_play, ClipPlay, {"Frame Memory", "Clip", "Play"});
    // Guards the three indexed accesses below; with fewer lines they would read past the end of
    // the vector.
    ASSERT_GE(add.size(), 3u);
    EXPECT_EQ(add[0], "put Frame Mem@Recall@Recall Thumbnail@Select#FM3&4");
    EXPECT_EQ(add[1], "read Frame Mem@Clip@Recall@FM3");
    EXPECT_EQ(add[2], "read Frame Mem@Clip@Recall@FM4");
    EXPECT_EQ(FM2_GetSelect(), 3);
    // The number is used up by the create that takes it. If it stayed, the next page would
    // preselect the same channel again.
    EXPECT_EQ(GL_DeviceNo, -1);
    // Out of range: left for others, no preselection.
    GL_DeviceNo = 9;
    add = show(fm_fmem2_clip_play, ClipPlay, {"Frame Memory", "Clip", "Play"});
    EXPECT_EQ(add, subscriptions("add", true));
    EXPECT_EQ(GL_DeviceNo, 9);
    GL_DeviceNo = -1;
}

TEST_F(Fm2Object, StillPairCopiesFm1ToFm2WithTheSubLetter)
{
    // With still pair mode on, a still for the odd-numbered channel of a pair is copied to its
    // partner with the first letter changed from M to S. The even-numbered channel is not a
    // source: a still for FM2 leaves FM1 alone.
    model();
    show(fm_fmem2_still_freeze, StillFreeze, {"Frame Memory", "Still", "Freeze/Store"});
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    EXPECT_EQ(FM2_IsPair(), 1);
    Messages.clear();
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#MABC");
    ASSERT_NE(FM2_GetOutFilename(0), nullptr);
    ASSERT_NE(FM2_GetOutFilename(1), nullptr);
    EXPECT_STREQ(FM2_GetOutFilename(0)->name, "MABC");
    EXPECT_STREQ(FM2_GetOutFilename(1)->name, "SABC");
    EXPECT_NE(log().find("Copy from FM1 to FM2 (Still)"), std::string::npos);
    // Two messages for one notification. The partner's copy is reported before the channel that
    // was named, so a receiver of the second message finds both outputs up to date.
    ASSERT_EQ(count(LMSG_FMOUTCHANGE), 2);
    EXPECT_EQ(Messages[0].ax, 1); // the copy first
    EXPECT_EQ(Messages[1].ax, 0);
    EXPECT_EQ(Messages[1].text, "MABC");
    // FM2 alone changes only FM2.
    notify("Frame Mem@Recall@Recall Thumbnail@FM2#MLOGO12");
    EXPECT_STREQ(FM2_GetOutFilename(0)->name, "MABC");
    EXPECT_STREQ(FM2_GetOutFilename(1)->name, "MLOGO12");
    EXPECT_EQ(log().find("Copy from FM2"), std::string::npos);
    // Without still pair mode nothing is copied.
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#false");
    notify("Frame Mem@Recall@Recall Thumbnail@FM3#MLOGO12");
    // FM4 has received nothing so far in this test, so a null name here shows that the still of
    // FM3 was not copied.
    EXPECT_EQ(FM2_GetOutFilename(3), nullptr);
}

TEST_F(Fm2Object, ClipOutputTakesTheMiddleFrameAndCopiesInClipPairMode)
{
    model();
    show(fm_fmem2_clip_recall, ClipRecall, {"Frame Memory", "Clip", "Recall"});
    // On this page copying follows the clip pair flag, not the still pair mode. The sent lines of
    // the change are dropped because another test checks them.
    notify("Frame Mem@Clip@Pair@FM1&2#true");
    sent();
    Messages.clear();
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#" + clip_value("MCLP0001"));
    EXPECT_NE(log().find("Copy from FM1 to FM2 (Clip)"), std::string::npos);
    EXPECT_STREQ(fm2::Out[0].kind, "Clp");
    EXPECT_STREQ(fm2::Out[0].name, "MCLP0003"); // frame 4 / 2 of the main frames
    EXPECT_STREQ(fm2::Out[1].name, "SCLP0003"); // the copy plays the sub frames
    // The count covers the main frames or the sub frames, not both: CLP has eight registers but
    // four frames. The picture is frame 4 / 2 = 2 counted from 0, which is the one named 0003.
    EXPECT_EQ(fm2::ClipStatus[0].count, 4);
    EXPECT_EQ(fm2::ClipStatus[1].sub, 1);
    ASSERT_EQ(count(LMSG_FMOUTCHANGE), 2);
    EXPECT_EQ(last(LMSG_FMOUTCHANGE).text, "MCLP0001"); // top bit cleared
    const FMOutInfo *info = FM2_GetOutInfo(0);
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->name, "MCLP0003");
    EXPECT_EQ(info->pair, 1);
    EXPECT_EQ(info->clip, 1);
    EXPECT_EQ(info->frames, 4);
    // A start or stop of -1 stands for undefined; 0 could not serve, since it is the first frame
    // of the clip.
    EXPECT_EQ(info->start, -1);
    EXPECT_EQ(info->play, 0);
    // The file name accessor answers for stills. A channel that shows a clip gives null here,
    // although FM2_GetOutInfo has a record for it.
    EXPECT_EQ(FM2_GetOutFilename(0), nullptr);
    // Clip skip mode halves the count (4 -> 2).
    SYS_RefSwrActiveLine = 3;
    // The value names a sub frame that is not the first one. The clip is found all the same, the
    // first letter sets the sub flag, and FM3's pair flag is off, so FM4 stays as it was.
    notify("Frame Mem@Recall@Recall Thumbnail@FM3#" + clip_value("SCLP0002"));
    EXPECT_EQ(fm2::ClipStatus[2].count, 2);
    EXPECT_EQ(fm2::ClipStatus[2].sub, 1);
    EXPECT_EQ(FM2_GetOutInfo(2)->frames, 2);
    SYS_RefSwrActiveLine = 0;
    // A clip that is not in the clip list: index -1, count 1.
    notify("Frame Mem@Recall@Recall Thumbnail@FM4#" + clip_value("MXYZ0001"));
    EXPECT_EQ(fm2::ClipStatus[3].clip, -1);
    EXPECT_EQ(fm2::ClipStatus[3].count, 1);
    // The output keeps its clip record with a count of 1, which avoids an empty range, but there
    // is no information to hand out for a clip outside the list. Callers must check for null.
    EXPECT_EQ(FM2_GetOutInfo(3), nullptr);
}

TEST_F(Fm2Object, StatesAndStillsOfTheOutputs)
{
    model();
    show(fm_fmem2_still_freeze, StillFreeze, {"Frame Memory", "Still", "Freeze/Store"});
    struct Row {
        const char *value;
        const char *kind;
    } rows[] = {{"Black", "Blk"}, {"Through", "Thr"}, {"Freeze", "Frz"}, {"Edit", "Com"}, {"MABC", "Fil"}};
    // One channel takes all the values in turn, so each kind must replace the one before it. The
    // still comes last because the information checks below need FM5 to show it.
    for (const Row &r : rows) {
        notify(std::string("Frame Mem@Recall@Recall Thumbnail@FM5#") + r.value);
        EXPECT_STREQ(fm2::Out[4].kind, r.kind) << r.value;
    }
    const FMOutInfo *info = FM2_GetOutInfo(4);
    ASSERT_NE(info, nullptr);
    // This pair flag tells of the stored still, which has both an M and an S register. Pair mode
    // is off in this test, so the flag does not come from the channels.
    EXPECT_EQ(info->pair, 1);
    EXPECT_EQ(info->clip, 0);
    EXPECT_EQ(info->frames, 1);
    EXPECT_EQ(info->start, -1);
    EXPECT_EQ(info->stop, -1);
    // Channels run from 0 to 7, so 8 is the first one past the end. The accessors answer null for
    // it instead of reading behind the table.
    EXPECT_EQ(FM2_GetOutInfo(8), nullptr);
    EXPECT_EQ(FM2_GetOutFilename(8), nullptr);
    EXPECT_EQ(FM2_GetOutFilename(-1), nullptr);
    // A still that the model does not know gives no information.
    notify("Frame Mem@Recall@Recall Thumbnail@FM6#MNONE");
    // The two accessors differ here: the name is whatever the notification said, while the
    // information needs a register of that name in the model.
    EXPECT_NE(FM2_GetOutFilename(5), nullptr);
    EXPECT_EQ(FM2_GetOutInfo(5), nullptr);
    FM2_ClearOutSelect();
    for (int ch = 0; ch < 8; ch++) {
        EXPECT_STREQ(fm2::Out[ch].kind, "Blk");
        EXPECT_STREQ(fm2::Out[ch].name, "");
    }
    // A new register count clears the outputs through the model.
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#MABC");
    bank(16);
    EXPECT_STREQ(fm2::Out[0].kind, "Blk");
}

TEST_F(Fm2Object, ClipRecallRereadsTheTimesOfBothChannelsOfThePair)
{
    // The recall names FM4, yet the reads start at FM3: the partner may have changed too, so both
    // are read, three times each. No bank is set up here, so the reads do not depend on the clip
    // being known.
    show(fm_fmem2_clip_play, ClipPlay, {"Frame Memory", "Clip", "Play"});
    notify("Frame Mem@Clip@Recall@FM4#0,MCLP,1");
    EXPECT_EQ(sent(), (Lines{"read Frame Mem@Clip@Out Time@FM3", "read Frame Mem@Clip@Start TC@FM3",
                              "read Frame Mem@Clip@Stop TC@FM3", "read Frame Mem@Clip@Out Time@FM4",
                              "read Frame Mem@Clip@Start TC@FM4", "read Frame Mem@Clip@Stop TC@FM4"}));
}

TEST_F(Fm2Object, ClipPairOfTheSelectedPairRereadsEverythingOnce)
{
    show(fm_fmem2_clip_recall, ClipRecall, {"Frame Memory", "Clip", "Recall"});
    notify("Frame Mem@Clip@Pair@FM1&2#true");
    // FM2_IsPair gives the flag of the selected pair. Nothing has been selected yet, so channel 0
    // and therefore FM1&2 count.
    EXPECT_EQ(FM2_IsPair(), 1);
    EXPECT_EQ(last(LMSG_FMPAIRCHANGE).ax, 1);
    EXPECT_EQ(sent(), pair_reread());
    // A repeated notification with the same value must do nothing. If it started the re-read
    // again, each echo from the switcher would cost 43 lines.
    notify("Frame Mem@Clip@Pair@FM1&2#true");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(count(LMSG_FMPAIRCHANGE), 1);
    // Another pair's flag is kept without a re-read.
    notify("Frame Mem@Clip@Pair@FM5&6#true");
    // FM2_IsFMPair takes a channel, and both channels of a pair give the same answer: 4 and 5 are
    // FM5 and FM6, while 2 belongs to FM3&4.
    EXPECT_EQ(FM2_IsFMPair(4), 1);
    EXPECT_EQ(FM2_IsFMPair(5), 1);
    EXPECT_EQ(FM2_IsFMPair(2), 0);
    EXPECT_TRUE(sent().empty());
    // With word 2 the still pair notification leaves Pair alone.
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#false");
    EXPECT_EQ(FM2_IsPair(), 1);
}

TEST_F(Fm2Object, StillPairWithoutThePairButtonChangesPair)
{
    show(fm_fmem2_still_freeze, StillFreeze, {"Frame Memory", "Still", "Freeze/Store"});
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    EXPECT_EQ(FM2_IsPair(), 1);
    EXPECT_EQ(last(LMSG_FMPAIRCHANGE).ax, 1);
    EXPECT_EQ(sent(), pair_reread());
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    EXPECT_TRUE(sent().empty());
    // Clip pair flags are only kept on a page without the Pair button.
    notify("Frame Mem@Clip@Pair@FM1&2#false");
    // The selected pair's clip flag is now false, but on this page FM2_IsPair follows the still
    // pair notification and stays 1.
    EXPECT_EQ(FM2_IsPair(), 1);
    EXPECT_TRUE(sent().empty());
}

TEST_F(Fm2Object, SelectNotificationChangesThePairOfTheSelection)
{
    show(fm_fmem2_clip_recall, ClipRecall, {"Frame Memory", "Clip", "Recall"});
    // The flag of FM5&6 is stored while FM1&2 is selected. It takes effect later, when the
    // selection moves there and FM2_IsPair changes from 0 to 1 with no new pair notification.
    notify("Frame Mem@Clip@Pair@FM5&6#true");
    touch(242 + 10, 150 + 10); // the right box: channel 1
    EXPECT_EQ(FM2_GetSelect(), 1);
    sent();
    Messages.clear();
    notify("Frame Mem@Recall@Recall Thumbnail@Select#FM5&6");
    // A select notification names a pair, not a channel. The left or right half is kept from the
    // old selection: base 4 for FM5&6 plus bit 0 of channel 1 gives 5.
    EXPECT_EQ(FM2_GetSelect(), 5);
    EXPECT_EQ(last(LMSG_FMSELCHANGE).ax, 5);
    EXPECT_EQ(FM2_IsPair(), 1);
    EXPECT_EQ(last(LMSG_FMPAIRCHANGE).ax, 1);
    // Two re-reads in one: the change of selection reads the eight thumbnails first, then the
    // change of the pair flag reads the rest. The thumbnails are not read twice, so the total is
    // 43 lines, as in pair_reread.
    Lines want;
    for (int n = 1; n <= 8; n++)
        want.push_back("read Frame Mem@Recall@Recall Thumbnail@FM" + std::to_string(n));
    for (int n = 1; n <= 8; n++) {
        std::string c = std::to_string(n);
        want.push_back("read Frame Mem@Clip@Recall@FM" + c);
        want.push_back("read Frame Mem@Reposition/Lock@Reposition@Reposition@FM" + c);
        want.push_back("read Frame Mem@Reposition/Lock@Lock@Lock@FM" + c);
    }
    for (const std::string &s : proc_reads())
        want.push_back(s);
    EXPECT_EQ(sent(), want);
    // The same pair again: nothing.
    notify("Frame Mem@Recall@Recall Thumbnail@Select#FM5&6");
    EXPECT_TRUE(sent().empty());
}

TEST_F(Fm2Object, ClipTransitionTypeSelectsThePairOnMePages)
{
    show(fm_fmem2_clip_recall, MeClip, {"M/E-1", "Misc", "Clip Transition", "Clip"});
    notify("M/E-1@Misc@Transition@Clip Transition Type#FM5&6");
    EXPECT_EQ(FM2_GetSelect(), 4);
    Lines s = sent();
    // On an M/E page the object passes the selection on itself: one put, then the thumbnails of
    // FM1 to FM8.
    ASSERT_EQ(s.size(), 9u);
    EXPECT_EQ(s[0], "put Frame Mem@Recall@Recall Thumbnail@Select#FM5&6");
    EXPECT_EQ(s[8], "read Frame Mem@Recall@Recall Thumbnail@FM8");
    // Bit 0 of the old selection stays.
    touch(242 + 10, 150 + 10);
    EXPECT_EQ(FM2_GetSelect(), 5);
    notify("M/E-1@Misc@Transition@Clip Transition Type#FM1&2");
    EXPECT_EQ(FM2_GetSelect(), 1);
    // The menu's own Select notification is not followed there.
    notify("Frame Mem@Recall@Recall Thumbnail@Select#FM7&8");
    EXPECT_EQ(FM2_GetSelect(), 1);
    // Other type values leave the selection.
    sent();
    // A value that names no pair must not fall back to the first one, which would move the
    // selection whenever the transition is of another type.
    notify("M/E-1@Misc@Transition@Clip Transition Type#Off");
    EXPECT_EQ(FM2_GetSelect(), 1);
    EXPECT_TRUE(sent().empty());
    // The output-select buttons are not drawn on these pages.
    tick(10);
    // The processor boxes are still drawn on this page, so the second check shows that a draw did
    // take place and the missing button is no accident of timing.
    EXPECT_FALSE(menu_kit::picture_at(screen, "FMOUT_up", 386, 150));
    EXPECT_TRUE(menu_kit::picture_at(screen, "FM_off", 110, 150));
}

TEST_F(Fm2Object, RepositionAndLockFollowThePairPartner)
{
    show(fm_fmem2_still_freeze, StillFreeze, {"Frame Memory", "Still", "Freeze/Store"});
    notify("Frame Mem@Reposition/Lock@Lock@Lock@FM1#true");
    EXPECT_EQ(fm2::Out[0].lock, 1);
    EXPECT_EQ(fm2::Out[1].lock, 0);
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    // In pair mode a flag for an odd-numbered channel is written to its partner as well. A flag
    // for an even-numbered one is not, so after FM4's false the two halves differ.
    notify("Frame Mem@Reposition/Lock@Lock@Lock@FM3#true");
    EXPECT_EQ(fm2::Out[2].lock, 1);
    EXPECT_EQ(fm2::Out[3].lock, 1);
    notify("Frame Mem@Reposition/Lock@Lock@Lock@FM4#false");
    EXPECT_EQ(fm2::Out[2].lock, 1);
    EXPECT_EQ(fm2::Out[3].lock, 0);
    notify("Frame Mem@Reposition/Lock@Reposition@Reposition@FM5#true");
    EXPECT_EQ(fm2::Out[4].reposition, 1);
    EXPECT_EQ(fm2::Out[5].reposition, 1);
    // Reposition is switched off by the word normal instead of false, and in pair mode the partner
    // is cleared with it.
    notify("Frame Mem@Reposition/Lock@Reposition@Reposition@FM5#normal");
    EXPECT_EQ(fm2::Out[4].reposition, 0);
    EXPECT_EQ(fm2::Out[5].reposition, 0);
}

TEST_F(Fm2Object, ProcessorTalliesAndRecordings)
{
    model();
    show(fm_fmem2_still_freeze, StillFreeze, {"Frame Memory", "Still", "Freeze/Store"});
    notify("Frame Mem@Edit@Composite@Frgd Color@PROC2#true");
    notify("Frame Mem@Edit@Composite@Bkgd Black@PROC1#false");
    // The records start as empty strings, so an empty one means that nothing has been received
    // yet. Before pair mode is on, a value for PROC1 leaves processor 2 empty.
    EXPECT_STREQ(fm2::Proc[1].frgd, "Col");
    EXPECT_STREQ(fm2::Proc[0].bkgd, "Stl");
    EXPECT_STREQ(fm2::Proc[1].bkgd, "");
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    notify("Frame Mem@Edit@Composite@Bkgd Black@PROC1#true");
    notify("Frame Mem@Edit@Composite@Edit Enable@PROC1#true");
    // With pair mode on, the values of PROC1 are copied to processor 2. The mode is read when the
    // notification arrives; switching it on does not copy what is already there.
    EXPECT_STREQ(fm2::Proc[1].bkgd, "Blk");
    EXPECT_EQ(fm2::Proc[1].edit_enable, 1);
    notify("Frame Mem@Edit@Freeze@Box Mask@PROC2#true");
    notify("Frame Mem@Edit@Freeze@Mask Link#true");
    EXPECT_EQ(fm2::BoxMask[1], 1);
    EXPECT_EQ(fm2::FreezeMaskLink, 1);
    // Pair mode is switched off so that each recording below can be seen on a single channel.
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#false");
    // Animation recording of processor 2 (second field 1): channel 2.
    notify("Frame Mem@Animation@Record@Record@PROC2#0,0,0");
    EXPECT_STREQ(fm2::Out[1].kind, "Blk");
    notify("Frame Mem@Animation@Record@Record@PROC2#0,1,0");
    EXPECT_STREQ(fm2::Out[1].kind, "Rec");
    // Clip recording (third field 2): one channel, or both in pair mode.
    notify("Frame Mem@Clip@Rec@PROC1#0,0,1,0");
    EXPECT_STREQ(fm2::Out[0].kind, "Blk");
    notify("Frame Mem@Clip@Rec@PROC1#0,0,2,0");
    EXPECT_STREQ(fm2::Out[0].kind, "Rec");
    // Both channels get a still first, which replaces the Rec left over from above. Without this
    // the check of FM1 would pass even if the recording of PROC2 marked FM2 alone.
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#MABC");
    notify("Frame Mem@Recall@Recall Thumbnail@FM2#SABC");
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    notify("Frame Mem@Clip@Rec@PROC2#0,0,2,0");
    EXPECT_STREQ(fm2::Out[0].kind, "Rec");
    EXPECT_STREQ(fm2::Out[1].kind, "Rec");
}

TEST_F(Fm2Object, FreezeEnableTakesTheDefaultNameBase)
{
    model();
    show(fm_fmem2_still_freeze, StillFreeze, {"Frame Memory", "Still", "Freeze/Store"});
    EXPECT_STREQ(FM2_GetDefaultFname(), "image001");
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#MLOGO12");
    EXPECT_STREQ(FM2_GetDefaultFname(), "image001"); // only after a freeze enable
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
    // The base is the still's name without its M or S letter. The proposal then counts up the
    // number at its end: LOGO12 gives LOGO13.
    EXPECT_STREQ(fm2::DefaultFname, "LOGO12");
    EXPECT_STREQ(FM2_GetDefaultFname(), "LOGO13");
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#Through");
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
    EXPECT_STREQ(fm2::DefaultFname, "LOGO12"); // a state other than black leaves it
    // With FM1 at Black there is no name to take, so the base goes back to image000. The
    // notification here is a false from PROC2, so the reset does not wait for an enable of PROC1.
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#Black");
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false");
    EXPECT_STREQ(fm2::DefaultFname, "image000");
}

// One case of the name proposal: the base to count from, the registers already taken, whether the
// dual-processor dual link is on, and the name expected.
struct NameRow {
    const char *base;
    std::vector<const char *> stored; // register names of the normal bank
    bool dual;
    const char *proposal;
};

TEST_F(Fm2Object, DefaultNameProposals)
{
    // Without dual link a proposal has at most eight characters, and digits push letters out:
    // image999 becomes imag1000. A base without a number starts at 1, and eight nines wrap to
    // zeros. Numbers taken by a main or a sub register are skipped. Dual link leaves seven
    // characters, because stored names then end in A or B. The last result fits a base cut to
    // x1234567890: plus 1 is 1234567891, of which the last eight digits remain.
    const NameRow rows[] = {
        {"image999", {}, false, "imag1000"},
        {"image", {}, false, "image1"},
        {"image000", {"Mimage001", "Simage002"}, false, "image003"},
        {"ABC9", {"MABC10"}, false, "ABC11"},
        {"99999999", {}, false, "00000000"},
        {"image000", {}, true, "imag001"},
        {"image000", {"Mimag001A", "Simag002B"}, true, "imag003"},
        {"abcdefgh12", {}, false, "abcdef13"},
        {"x123456789012", {}, false, "34567891"},
    };
    for (const NameRow &r : rows) {
        // Each row starts from an empty model. Names left from the row before would count as taken
        // and move the proposal on.
        FMCtrl_Reset();
        FMCtrl_InitClipStillList();
        bank(16);
        for (size_t i = 0; i < r.stored.size(); i++)
            reg(static_cast<int>(i) + 1, r.stored[i]);
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = r.dual ? 1 : 0;
        DEV_Swr[0].funclist[31] = r.dual ? 1 : 0; // 1080P 3G: dual-processor dual link
        // Writes the base directly instead of going through a freeze enable, so that rows can hold
        // bases that no stored register has.
        ktr_strncpy(fm2::DefaultFname, r.base, sizeof fm2::DefaultFname);
        EXPECT_STREQ(FM2_GetDefaultFname(), r.proposal) << r.base;
    }
    // The switcher table and count are shared by the whole test process, so the dual link is
    // switched off again for the tests that follow.
    DEV_Swr[0].funclist[31] = 0;
    SYS_MySwrMax = 0;
}

TEST_F(Fm2Object, ProcessorBoxTouchSelectsAndFlashes)
{
    show(fm_fmem2_still_recall, StillRecall, {"Frame Memory", "Still", "Recall"});
    EXPECT_TRUE(menu_kit::picture_at(screen, "FM_off", 242, 150));
    touch(242 + 60, 150 + 40);
    EXPECT_EQ(FM2_GetSelect(), 1);
    EXPECT_EQ(last(LMSG_FMSELCHANGE).ax, 1);
    // The touch changes the selection at once, but the picture follows on the next tick. The lit
    // picture is a flash that ends after 150 ms; it does not mark the selection.
    tick(10);
    EXPECT_TRUE(menu_kit::picture_at(screen, "FM_on", 242, 150));
    // The selected box again: the message goes out all the same.
    touch(242 + 60, 150 + 40);
    EXPECT_EQ(count(LMSG_FMSELCHANGE), 2);
    tick(150);
    EXPECT_TRUE(menu_kit::picture_at(screen, "FM_off", 242, 150));
    // Choosing a box within the pair is local to the panel, so nothing goes to the switcher.
    EXPECT_TRUE(sent().empty());
    // The box at y 80 is not there in the lowered layout.
    touch(110 + 20, 80 + 20);
    EXPECT_EQ(FM2_GetSelect(), 1);
}

TEST_F(Fm2Object, ClipPlayBoxesSetAndClearTheDualFlag)
{
    show(fm_fmem2_clip_play, ClipPlay, {"Frame Memory", "Clip", "Play"});
    ASSERT_EQ(FM2_GetSelect(), 0);
    // On this page the second box adds itself to the first: both channels become dual and the
    // selection moves right. Touching the right box again clears the flag and returns to the left
    // one. The left box when already selected without dual changes nothing.
    touch(242 + 20, 80 + 20); // right box while the left is selected
    EXPECT_EQ(FM2_IsProcDual(0), 1);
    EXPECT_EQ(FM2_IsProcDual(1), 1);
    EXPECT_EQ(FM2_GetSelect(), 1);
    touch(242 + 20, 80 + 20); // the right box again
    EXPECT_EQ(FM2_IsProcDual(0), 0);
    EXPECT_EQ(FM2_GetSelect(), 0);
    touch(110 + 20, 80 + 20); // the selected left box without dual
    EXPECT_EQ(FM2_GetSelect(), 0);
    EXPECT_EQ(FM2_IsProcDual(0), 0);
    // On other pages a box only selects.
    show(fm_fmem2_clip_recall, ClipRecall, {"Frame Memory", "Clip", "Recall"});
    touch(242 + 20, 150 + 20);
    EXPECT_EQ(FM2_GetSelect(), 1);
    EXPECT_EQ(FM2_IsProcDual(0), 0);
}

TEST_F(Fm2Object, OutputButtonOfTheSelectedPairOnlyFlashes)
{
    show(fm_fmem2_still_recall, StillRecall, {"Frame Memory", "Still", "Recall"});
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMOUT_up", 386, 150, 84, 6));
    // The buttons stand in two rows, 98 apart in x and 52 in y: FM1&2 and FM3&4 above, FM5&6 and
    // FM7&8 below. This one is the pair already selected, so no put is needed.
    touch(386 + 30, 150 + 20);
    EXPECT_TRUE(sent().empty());
    tick(10);
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMOUT_down", 386, 150, 84, 6));
    // 10 + 100 = 110 ms is still inside the flash; the 40 that follow reach its end at 150
    // exactly.
    tick(100);
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMOUT_down", 386, 150, 84, 6));
    tick(40); // 150 ms
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMOUT_up", 386, 150, 84, 6));
    // Another pair: the put and the reads; the selection waits for the
    // switcher's answer.
    touch(484 + 30, 150 + 52 + 20);
    EXPECT_EQ(sent(), (Lines{"put Frame Mem@Recall@Recall Thumbnail@Select#FM7&8", "read Frame Mem@Clip@Recall@FM7",
                              "read Frame Mem@Clip@Recall@FM8"}));
    EXPECT_EQ(FM2_GetSelect(), 0);
}

TEST_F(Fm2Object, SingleProcessorDualLinkRefusesTheLowerPairs)
{
    DEV_MySwr[0] = &DEV_Swr[0];
    SYS_MySwrMax = 1;
    DEV_Swr[0].funclist[26] = 0;
    SYS_RefSwrActiveLine = 6;
    // Proves that the settings above really give the single-processor dual link before the page is
    // built; otherwise the checks below would fail for a misleading reason.
    ASSERT_TRUE(isSingleProc_DualLink());
    show(fm_fmem2_still_recall, StillRecall, {"Frame Memory", "Still", "Recall"});
    EXPECT_FALSE(menu_kit::picture_at(screen, "FMOUT_up", 386, 202, 84, 6));
    touch(386 + 30, 202 + 20);
    touch(484 + 30, 202 + 20);
    EXPECT_TRUE(sent().empty());
    // The upper row works as before: a put of FM3&4 and the clip recall reads of its two channels
    // make three lines.
    touch(484 + 30, 150 + 20);
    EXPECT_EQ(sent().size(), 3u);
    SYS_MySwrMax = 0;
}

TEST_F(Fm2Object, PairButtonTogglesUntilDisabled)
{
    show(fm_fmem2_clip_recall, ClipRecall, {"Frame Memory", "Clip", "Recall"});
    EXPECT_TRUE(menu_kit::picture_at(screen, "TGL_p0o0", 602, 169));
    touch(602 + 40, 169 + 30);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Clip@Pair@FM1&2#true"});
    tick(10);
    // The touch changes the pressed look alone. The on state waits for the switcher's
    // notification, and so does the value of the next put, which is the opposite of the flag
    // received.
    EXPECT_TRUE(menu_kit::picture_at(screen, "TGL_p1o0", 602, 169));
    notify("Frame Mem@Clip@Pair@FM1&2#true");
    sent();
    tick(150);
    EXPECT_TRUE(menu_kit::picture_at(screen, "TGL_p0o1", 602, 169));
    touch(602 + 40, 169 + 30);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Clip@Pair@FM1&2#false"});
    notify("Frame Mem@Clip@Pair@FM3&4#true");
    // Disabling clears the flags of all four pairs, not just the selected one; FM3&4 was set above
    // to show that.
    FM2_PairBtDisable(1);
    EXPECT_EQ(FM2_IsPair(), 0);
    for (int ch = 0; ch < 8; ch++)
        EXPECT_EQ(FM2_IsFMPair(ch), 0);
    tick(150);
    EXPECT_TRUE(menu_kit::picture_at(screen, "TGL_o0_dis", 602, 169));
    touch(602 + 40, 169 + 30);
    EXPECT_TRUE(sent().empty());
    FM2_PairBtDisable(0);
    touch(602 + 40, 169 + 30);
    // Enabling does not bring the old flag back. The touch starts from off and therefore puts
    // true.
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Clip@Pair@FM1&2#true"});
    // Without the Pair button the place takes no touch.
    show(fm_fmem2_still_recall, StillRecall, {"Frame Memory", "Still", "Recall"});
    touch(602 + 40, 169 + 30);
    EXPECT_TRUE(sent().empty());
}

TEST_F(Fm2Object, PlayFlagsAndIsPlay)
{
    model();
    show(fm_fmem2_clip_play, ClipPlay, {"Frame Memory", "Clip", "Play"});
    notify("Frame Mem@Recall@Recall Thumbnail@FM3#" + clip_value("MCLP0001"));
    notify("Frame Mem@Clip@Play@FM3#1,1");
    EXPECT_EQ(fm2::ClipStatus[2].play, 1);
    EXPECT_EQ(fm2::ClipStatus[3].play, 1); // pair flag 1 on an odd channel
    EXPECT_EQ(FM2_IsPlay(), 1);
    EXPECT_EQ(FM2_GetOutInfo(2)->play, 1);
    // The first field is 0 here, so FM4 keeps its play flag of 1. FM2_IsPlay still gives 0,
    // because FM4 shows no clip: the flag and a clip are needed together.
    notify("Frame Mem@Clip@Play@FM3#0,0");
    EXPECT_EQ(FM2_IsPlay(), 0);
    EXPECT_EQ(fm2::ClipStatus[3].play, 1);
    // A play flag of a channel that shows no clip does not count.
    notify("Frame Mem@Clip@Play@FM8#0,1");
    EXPECT_EQ(FM2_IsPlay(), 0);
}

// Bad notifications: refused with a level-3 line, nothing changes, nothing
// is sent, and the object draws on the next tick.
TEST_F(Fm2Object, BadNotificationsAreRefusedAndTheObjectKeepsDrawing)
{
    model();
    show(fm_fmem2_still_recall, StillRecall, {"Frame Memory", "Still", "Recall"});
    // Gives FM1 a known still, so that the checks after the loop can tell an output left alone
    // from one that was cleared.
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#MABC");
    sent();
    Log_SetLevel(3);
    struct Row {
        const char *line;
        const char *logged;
    } rows[] = {
        {"Frame Mem@Recall@Recall Thumbnail@FM9#MLOGO12", "channel number"},
        {"Frame Mem@Recall@Recall Thumbnail@FM0#MLOGO12", "channel number"},
        {"Frame Mem@Recall@Recall Thumbnail@FMx#MLOGO12", "channel number"},
        {"Frame Mem@Recall@Recall Thumbnail@FM1x#MLOGO12", "channel number"},
        {"Frame Mem@Recall@Recall Thumbnail@FM#MLOGO12", "channel number"},
        {"Frame Mem@Recall@Recall Thumbnail@FM-1#MLOGO12", "channel number"},
        {"Frame Mem@Recall@Recall Thumbnail@FM01x#MLOGO12", "channel number"},
        {"Frame Mem@Recall@Recall Thumbnail@FM1#", "empty output"},
        {"Frame Mem@Edit@Composite@Frgd Color@PROC3#true", "processor number"},
        {"Frame Mem@Edit@Composite@Frgd Color@PROC#true", "processor number"},
        {"Frame Mem@Clip@Recall@FM1#0,MCLP", "2 fields, 3 wanted"},
        {"Frame Mem@Clip@Recall@FM1#0,MCLP,1,2", "4 fields, 3 wanted"},
        {"Frame Mem@Clip@Recall@FM1#", "0 fields, 3 wanted"},
        {"Frame Mem@Animation@Record@Record@PROC1#0,1", "2 fields, 3 wanted"},
        {"Frame Mem@Animation@Record@Record@PROC1#0,one,0", "no number"},
        {"Frame Mem@Clip@Rec@PROC1#0,0,2", "3 fields, 4 wanted"},
        {"Frame Mem@Clip@Out Time@FM1#0,4", "2 fields, 3 wanted"},
        {"Frame Mem@Clip@Out Time@FM1#0,4,1x", "must be numbers"},
        {"Frame Mem@Clip@Start TC@FM1#0,4,-5", "negative frame"},
        {"Frame Mem@Clip@Stop TC@FM12#0,4,5", "channel number"},
        {"Frame Mem@Clip@Play@FM1#1", "1 fields, 2 wanted"},
        {"Frame Mem@Clip@Play@FM1#1,yes", "must be a number"},
        {"Frame Mem@Clip@Pair@FM9&10#true", "no output pair"},
        {"Frame Mem@Recall@Recall Thumbnail@Select#FM2&3", "no output pair"},
    };
    for (const Row &r : rows) {
        // The search starts where this row's log begins. Several rows expect the same text, and a
        // line from an earlier row would otherwise satisfy a later one.
        size_t before = log().size();
        notify(r.line);
        EXPECT_NE(log().find(r.logged, before), std::string::npos) << r.line;
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_STREQ(fm2::Out[0].name, "MABC");
    EXPECT_STREQ(fm2::Out[0].kind, "Fil");
    EXPECT_STREQ(fm2::Proc[0].frgd, "");
    EXPECT_EQ(fm2::ClipStatus[0].start, -1);
    EXPECT_EQ(FM2_GetSelect(), 0);
    for (int ch = 0; ch < 8; ch++)
        EXPECT_EQ(FM2_IsFMPair(ch), 0);
    // A value longer than the field is cut to it, never written past it.
    std::string long_name = "MABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    notify("Frame Mem@Recall@Recall Thumbnail@FM3#" + long_name);
    // The record keeps 11 characters and the message 12, since each is cut to its own field. The
    // two texts can therefore differ for an overlong name.
    EXPECT_STREQ(fm2::Out[2].name, "MABCDEFGHIJ");
    EXPECT_EQ(last(LMSG_FMOUTCHANGE).text, "MABCDEFGHIJK");
    // A recall that is accepted sends six reads of the pair's times, so the empty list shows that
    // this one was refused. The two fields after the long one are well formed.
    notify("Frame Mem@Clip@Recall@FM1#" + std::string(3000, 'x') + ",1,1");
    EXPECT_TRUE(sent().empty());
    // The boxes are drawn on the next tick all the same.
    TDL_FillRectS(110, 150, 400, 250, 0x123456);
    fm2::redraw_boxes();
    tick(10);
    EXPECT_TRUE(menu_kit::picture_at(screen, "FM_off", 110, 150));
    EXPECT_EQ(px(200, 150 + 77), 0x00DDD4u); // the selected box's bar
}

} // namespace

namespace {

using namespace fm2_kit;

// Needs no model or cleanup of its own; the name groups the tests on faces that are switched off
// and on the reset.
class Fm2Faces : public Fm2Test {};

// Elements of faces the row switches off take no touch, and a touch outside
// every element does nothing.
TEST_F(Fm2Faces, TouchesOnSwitchedOffFacesDoNothing)
{
    show(fm_fmem2_file_move, 0x25440000, {"Frame Memory", "File", "Move"});
    touch(242 + 20, 80 + 20);  // a processor box's place
    touch(242 + 20, 150 + 20); // and in the lowered layout
    touch(484 + 20, 150 + 20); // an output button's place
    touch(602 + 20, 169 + 20); // the Pair button's place
    touch(426 + 91 + 20, 193 + 20); // a time button's place
    touch(5, 5);
    touch(790, 590);
    // Neither a local message nor a switcher line may come out: either would mean that an element
    // which is not drawn still reacts.
    EXPECT_TRUE(Messages.empty());
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(FM2_GetSelect(), 0);
    EXPECT_EQ(GetWindow(), 0);
}

// The reset for tests brings every record back and frees areas, strips and
// animation lines.
TEST_F(Fm2Faces, ResetFreesEverything)
{
    // The two registers differ only in the number at the end and make up one animation line, hence
    // the Ani_max of 1 below.
    bank(16);
    reg(1, "MSEQAA001");
    reg(2, "MSEQAA002");
    show(fm_fmem2_still_createkeyframe, 0x25150000, {"Frame Memory", "Still", "Create Key Frame"});
    FileArea *a = FM2_CreateFileArea();
    ASSERT_NE(a, nullptr);
    FM2_InitFileListFolder(a->list, 1, 0, 0);
    // A second file area, so that the count of 0 after the reset covers more than one area.
    FM2_CreateFileArea();
    FM2_CreateFolderArea(80, 0);
    FM2_AnimationSetData(0);
    ASSERT_EQ(fm2::Ani_max, 1);
    // From here to the default name each record is moved away from its starting value; a check on
    // a record that had not changed would prove nothing. The pair is selected first, so that its
    // flag also turns FM2_IsPair on.
    notify("Frame Mem@Recall@Recall Thumbnail@Select#FM3&4");
    notify("Frame Mem@Clip@Pair@FM3&4#true");
    notify("Frame Mem@Recall@Recall Thumbnail@FM3#MSEQAA001");
    notify("Frame Mem@Clip@Play@FM3#0,1");
    FM2_PairBtDisable(0);
    ktr_strncpy(fm2::DefaultFname, "LOGO7", sizeof fm2::DefaultFname);
    sent();
    FM2_Reset();
    EXPECT_EQ(fm2::File_area_num, 0);
    EXPECT_EQ(fm2::Folder_area_num, 0);
    EXPECT_EQ(fm2::Ani_max, 0);
    EXPECT_EQ(fm2::Ani, nullptr);
    EXPECT_EQ(fm2::Awake, 0);
    EXPECT_EQ(FM2_GetSelect(), 0);
    EXPECT_EQ(FM2_IsPair(), 0);
    EXPECT_EQ(FM2_IsFMPair(2), 0);
    EXPECT_EQ(fm2::ClipStatus[2].play, 0);
    // The starting values of a channel without a clip: index -1, since 0 would name an entry of
    // the clip list, and a count of 1.
    EXPECT_EQ(fm2::ClipStatus[2].clip, -1);
    EXPECT_EQ(fm2::ClipStatus[2].count, 1);
    EXPECT_STREQ(fm2::Out[2].name, "");
    EXPECT_STREQ(fm2::DefaultFname, "image000");
    // Nothing of the reset object draws or answers; a new page builds anew.
    EXPECT_EQ(FM2_Create(nullptr, 0), 1);
    EXPECT_TRUE(sent().empty());
    EXPECT_NE(FM2_CreateFileArea(), nullptr);
    EXPECT_NE(FM2_CreateFileArea(), nullptr);
}

} // namespace
