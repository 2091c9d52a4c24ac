// The first generation's FM object: its subscriptions, the register list of
// main/sub pairs, the notifications it follows, the local messages it
// sends, the grid and processor-box touches, scrolling, the animation
// lines, the accessors, and bad input.
#include "qx2/draw/scrollbar.h"
#include "qx2/framemem/a_fm.h"
#include "qx2/framemem/pc_fm.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/fm_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using fm2_kit::Messages;

// These ids are passed to show_fm together with the page's object definition, because the same FM
// object behaves differently from page to page.
constexpr uint32_t RecallThumbnail = 0x21110000, DeleteThumbnail = 0x21410000, Freeze = 0x21210000,
                   CreateKeyFrame = 0x21520000, AnimationRecord = 0x21510000;

// Builds 24 lines, three for each channel FM1 to FM8, grouped by channel and not by item. The
// lists are compared as whole vectors, so this order is part of what the tests check. The verb is
// a parameter because the same items are added, removed and read.
Lines channel_lines(const std::string &verb)
{
    Lines l;
    for (int n = 1; n <= 8; n++) {
        std::string c = std::to_string(n);
        l.push_back(verb + " Frame Mem@Recall@Recall Thumbnail@FM" + c);
        l.push_back(verb + " Frame Mem@Reposition/Lock@Reposition@Reposition@FM" + c);
        l.push_back(verb + " Frame Mem@Reposition/Lock@Lock@Lock@FM" + c);
    }
    return l;
}

// Three lines come first, then five for each processor: 3 + 2 * 5 = 13. The two Box Mask lines
// belong to the leading group and not to the loop, since they are expected before PROC1's other
// items.
Lines proc_lines(const std::string &verb)
{
    Lines l = {verb + " Frame Mem@Edit@Freeze@Mask Link", verb + " Frame Mem@Edit@Freeze@Box Mask@PROC1",
               verb + " Frame Mem@Edit@Freeze@Box Mask@PROC2"};
    for (const char *p : {"1", "2"}) {
        for (const char *item : {"Composite@Frgd Color@PROC", "Composite@Bkgd Black@PROC", "Freeze@Freeze Enable@PROC",
                                 "Composite@Edit Enable@PROC"})
            l.push_back(verb + " Frame Mem@Edit@" + item + p);
        l.push_back(verb + " Frame Mem@Animation@Record@Record@PROC" + p);
    }
    return l;
}

// The full set is 1 + 24 + 13 = 38 lines. The Select line is added here and not in channel_lines,
// so that the re-read after a pair change can be built from the other two helpers without it.
Lines subscriptions(const std::string &verb)
{
    Lines l = {verb + " Frame Mem@Recall@Recall Thumbnail@Select"};
    for (const std::string &s : channel_lines(verb))
        l.push_back(s);
    for (const std::string &s : proc_lines(verb))
        l.push_back(s);
    return l;
}

// One row of the register list as the accessors report it: a register id counted from 0, or -1
// with an empty name for a missing half.
struct Entry {
    int reg;
    std::string name;
};

// Copies the list through the accessors, placeholders included, since FM_GetRegMax counts them as
// well. A null name becomes an empty string because std::string must not be built from a null
// pointer.
std::vector<Entry> entries()
{
    std::vector<Entry> out;
    for (int e = 0; e < FM_GetRegMax(); e++) {
        const char *n = FM_GetRegFilename(e);
        out.push_back({FM_GetRegID(e), n ? n : ""});
    }
    return out;
}

class FmObject : public fm_kit::FmTest {
protected:
    // A bank of 32: the pair ABC with its sub in the lower register (1 SABC,
    // 2 MABC), the main-only XYZ (3), the sub-only DEF (4) and the
    // animation ANIMA000-ANIMA002 as pairs (5-10).
    void model()
    {
        // Registers are numbered from 1 here, while the FM accessors report them from 0: MABC in
        // register 2 comes back as id 1.
        bank(32);
        reg(1, "SABC");
        reg(2, "MABC");
        reg(3, "MXYZ");
        reg(4, "SDEF");
        for (int f = 0; f < 3; f++) {
            reg(5 + f, "MANIMA00" + std::to_string(f));
            reg(8 + f, "SANIMA00" + std::to_string(f));
        }
        // Drops the lines and messages that filling the model caused, so that a test sees just
        // what its own steps produce.
        sent();
        Messages.clear();
    }
};

TEST_F(FmObject, CreateAndDestroySendTheSubscriptionTwinsInOrder)
{
    // show_fm returns what creating the object sent, which is compared line by line with the
    // expected order.
    EXPECT_EQ(show_fm(fm_fmem_edit_freeze, Freeze), subscriptions("add"));
    // A null definition destroys the object. The call returns 1 whether or not there was an object
    // left to destroy, so the sent lines are what tells the two cases apart.
    EXPECT_EQ(FM_Create(nullptr, 0), 1);
    EXPECT_EQ(sent(), subscriptions("remove"));
    EXPECT_EQ(FM_Create(nullptr, 0), 1);
    EXPECT_TRUE(sent().empty()) << "a second destroy sends nothing";
}

TEST_F(FmObject, RegisterListPairsMainBeforeSubAndFillsMissingHalves)
{
    model();
    show_fm(fm_fmem_file_delthumb, DeleteThumbnail);
    // Sorted by name without the letter; main before sub though SABC has
    // the lower register; placeholders (-1) for the missing halves.
    std::vector<Entry> want = {{1, "MABC"}, {0, "SABC"}, {4, "MANIMA000"}, {7, "SANIMA000"},
                               {5, "MANIMA001"}, {8, "SANIMA001"}, {6, "MANIMA002"}, {9, "SANIMA002"},
                               {-1, ""}, {3, "SDEF"}, {2, "MXYZ"}, {-1, ""}};
    std::vector<Entry> got = entries();
    // Asserted before the loop because got[i] would run past the end if the list came out shorter
    // than expected.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); i++) {
        EXPECT_EQ(got[i].reg, want[i].reg) << i;
        EXPECT_EQ(got[i].name, want[i].name) << i;
    }
    // Ten registers are counted, although the list has twelve entries: the two placeholders are
    // left out.
    EXPECT_EQ(FM_GetRegNum(), 10);
    // An index outside the list gives -999, which keeps it apart from the -1 of a placeholder
    // inside the list.
    EXPECT_EQ(FM_GetRegID(12), -999);
    EXPECT_EQ(FM_GetRegID(-1), -999);
    EXPECT_EQ(FM_GetRegID_ByIndex(0), 1);
    // The index counts filled entries and skips placeholders. Entries 0 to 7 are filled and entry
    // 8 is the missing MDEF, so index 8 lands on entry 9, SDEF, with id 3. Index 10 is past the
    // ten filled entries.
    EXPECT_EQ(FM_GetRegID_ByIndex(8), 3);
    EXPECT_EQ(FM_GetRegID_ByIndex(10), -999);
    // Unlike the id, the name does not tell a placeholder (8) from an index past the end (12):
    // both give null.
    EXPECT_EQ(FM_GetRegFilename(8), nullptr);
    EXPECT_EQ(FM_GetRegFilename(12), nullptr);
}

TEST_F(FmObject, PairModeDropsSingleHalvesOnlyWithPairsOnlyRows)
{
    model();
    show_fm(fm_fmem_recall_thumbnail, RecallThumbnail);
    EXPECT_EQ(FM_GetRegMax(), 12);
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    // DEF and XYZ each take two entries, one of them a placeholder, so dropping both leaves 12 - 4
    // = 8.
    EXPECT_EQ(FM_GetRegMax(), 8) << "XYZ and DEF have one half only";
    EXPECT_EQ(FM_IsPair(), 1);
    EXPECT_EQ(count(LMSG_FMPAIRCHANGE), 1);
    Lines reads = channel_lines("read");
    for (const std::string &s : proc_lines("read"))
        reads.push_back(s);
    // The change of mode makes the object read the channel and processor items again, in
    // subscription order. Select is not read again.
    EXPECT_EQ(sent(), reads);
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    EXPECT_EQ(count(LMSG_FMPAIRCHANGE), 1) << "no change, no message";
    EXPECT_TRUE(sent().empty());

    show_fm(fm_fmem_file_delthumb, DeleteThumbnail);
    EXPECT_EQ(FM_GetRegMax(), 12) << "the file grid keeps single halves in pair mode";
}

TEST_F(FmObject, OutputsTakeTheirKindsAndPairModeCopiesTheSubHalf)
{
    model();
    show_fm(fm_fmem_edit_freeze, Freeze);
    struct Row {
        const char *value;
        const char *kind;
    } rows[] = {{"Black", "Blk"}, {"Edit", "Com"}, {"Freeze", "Frz"}, {"Through", "Thr"}, {"MABC", "Fil"}};
    // A still's name yields an output entry; the four keywords yield null. The message carries the
    // channel counted from 0 (FM3 gives 2) and the value as it was received, in either case.
    for (const Row &r : rows) {
        notify(std::string("Frame Mem@Recall@Recall Thumbnail@FM3#") + r.value);
        const FMOutEntry *o = FM_GetOutFilename(2);
        if (std::string(r.kind) == "Fil") {
            ASSERT_NE(o, nullptr);
            EXPECT_STREQ(o->name, "MABC");
        } else {
            EXPECT_EQ(o, nullptr) << r.value;
        }
        EXPECT_EQ(last(LMSG_FMOUTCHANGE).ax, 2);
        EXPECT_EQ(last(LMSG_FMOUTCHANGE).text, r.value);
    }
    EXPECT_EQ(FM_GetOutFilename(3), nullptr) << "outside pair mode FM4 keeps its own output";

    // From here one notification for an odd channel fills both channels of its pair: FM1#MABC
    // stores MABC for FM1 and SABC for FM2, with one change message for each.
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    Messages.clear();
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#MABC");
    ASSERT_NE(FM_GetOutFilename(1), nullptr);
    EXPECT_STREQ(FM_GetOutFilename(1)->name, "SABC");
    EXPECT_STREQ(FM_GetOutFilename(0)->name, "MABC");
    EXPECT_EQ(count(LMSG_FMOUTCHANGE), 2);
    // An even channel's own notification in pair mode names the sub half too.
    notify("Frame Mem@Recall@Recall Thumbnail@FM2#MXYZ");
    EXPECT_STREQ(FM_GetOutFilename(1)->name, "SXYZ");
    EXPECT_STREQ(FM_GetOutFilename(0)->name, "MABC");
    // The message still carries the value received, MXYZ, although the name stored for the channel
    // is SXYZ. A reader that needs the stored half has to ask FM_GetOutFilename.
    EXPECT_EQ(last(LMSG_FMOUTCHANGE).text, "MXYZ");
    // Outside pair mode an even channel takes its value as it is.
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#false");
    notify("Frame Mem@Recall@Recall Thumbnail@FM2#MXYZ");
    EXPECT_STREQ(FM_GetOutFilename(1)->name, "MXYZ");

    FM_ClearOutSelect();
    for (int ch = 0; ch < 8; ch++)
        EXPECT_EQ(FM_GetOutFilename(ch), nullptr);
}

TEST_F(FmObject, SelectNotificationLightsThePagesPairButtonEveryTime)
{
    show_fm(fm_fmem_recall_thumbnail, RecallThumbnail, bt_fmem_recall_thumbnail);
    notify("Frame Mem@Recall@Recall Thumbnail@Select#FM3&4");
    // The selection is a channel counted from 0, and choosing a pair selects its first channel:
    // FM3&4 gives 2.
    EXPECT_EQ(FM_GetSelect(), 2);
    EXPECT_EQ(count(LMSG_FMSELCHANGE), 1);
    EXPECT_EQ(last(LMSG_FMSELCHANGE).ax, 2);
    EXPECT_NE(log().find("LOCAL: LOCAL@Frame Mem@Recall@Recall Thumbnail@Select#FM3&4"), std::string::npos);
    EXPECT_EQ(BT_GetStatus(3), 1);
    EXPECT_EQ(BT_GetStatus(2), 2) << "the other pairs' buttons go dark";

    // The same pair again: no change message, the local notification all the same.
    BT_SetStatus(3, 0);
    // The button was put out by hand just before, so its being lit again shows that the repeated
    // notification still reaches the page.
    notify("Frame Mem@Recall@Recall Thumbnail@Select#FM3&4");
    EXPECT_EQ(count(LMSG_FMSELCHANGE), 1);
    EXPECT_EQ(BT_GetStatus(3), 1);

    // A page button asks the daemon to select its pair.
    touch(505, 200);
    // The touch sends a request to the daemon; the earlier steps show the selection following the
    // daemon's notification.
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Recall@Recall Thumbnail@Select#FM5&6"});
}

TEST_F(FmObject, ProcessorBoxTouchChoosesTheChannelOfThePair)
{
    show_fm(fm_fmem_edit_freeze, Freeze);
    notify("Frame Mem@Recall@Recall Thumbnail@Select#FM5&6");
    Messages.clear();
    // The processor boxes start at y 84 and are 88 high, so y 182 is ten pixels into the second
    // box. With FM5&6 selected, the first box means channel 4 and the second channel 5.
    touch(150, 84 + 88 + 10);
    EXPECT_EQ(FM_GetSelect(), 5);
    EXPECT_EQ(last(LMSG_FMSELCHANGE).ax, 5);
    touch(150, 90);
    EXPECT_EQ(FM_GetSelect(), 4);
    touch(300, 90);
    // The count stays at the two changes made by the touches before, so the touch at x 300 added
    // none.
    EXPECT_EQ(count(LMSG_FMSELCHANGE), 2) << "the status box beside is no processor box";
}

TEST_F(FmObject, RecallGridTouchReportsTheEntryAndFlashesThePartnerInPairMode)
{
    model();
    show_fm(fm_fmem_recall_thumbnail, RecallThumbnail);
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    Messages.clear();
    // Cell 0 (x 110, y 280) holds MABC, entry 0.
    touch(150, 300);
    // On the grid, ax is the entry in the list and bx the register id, both from 0. They differ
    // here because MABC is entry 0 but sits in register 2, id 1.
    auto m = last(LMSG_FMREGSEL);
    EXPECT_EQ(m.ax, 0);
    EXPECT_EQ(m.bx, 1);
    EXPECT_EQ(m.text, "MABC");
    // The pressed look is on the screen only once a tick has drawn it; the later tick(200) is long
    // enough for the flash to end.
    tick(0);
    // A pressed card is drawn one pixel lower and to the right: the name
    // bar's top-left pixel is not the bar's colour then. The sub card
    // (entry 1) flashes with the main card; the next pair does not.
    constexpr uint32_t kBar = 0x1E2832;
    EXPECT_NE(px(119, 282 + 73), kBar);
    EXPECT_NE(px(249, 282 + 73), kBar);
    EXPECT_EQ(px(389, 282 + 73), kBar);
    tick(200);
    EXPECT_EQ(px(119, 282 + 73), kBar);
    EXPECT_EQ(px(249, 282 + 73), kBar);
    // An entry past the end is refused with -1, but passing -1 as the entry is valid and marks the
    // whole list.
    EXPECT_EQ(FM_SetRegSelect(99, 1), -1);
    EXPECT_EQ(FM_GetRegSelect(0), 0);
    EXPECT_EQ(FM_SetRegSelect(0, 1), 0);
    EXPECT_EQ(FM_GetRegSelect(0), 1);
    EXPECT_EQ(FM_SetRegSelect(-1, 1), 0);
    for (int e = 0; e < FM_GetRegMax(); e++)
        EXPECT_EQ(FM_GetRegSelect(e), 1);
}

TEST_F(FmObject, TouchOnAMissingHalfSendsNothing)
{
    model();
    show_fm(fm_fmem_file_delthumb, DeleteThumbnail);
    // File grid: entry 8 (row 2, column 0) has no register.
    touch(150, 80 + 220 + 10);
    EXPECT_EQ(count(LMSG_FMREGSEL), 0);
    // The neighbouring cell in the same row answers, which shows that the first touch did hit the
    // grid and was refused for its missing register.
    touch(250, 80 + 220 + 10);
    EXPECT_EQ(last(LMSG_FMREGSEL).text, "SDEF");
}

TEST_F(FmObject, FieldInvertGridTakesTheChosenEntry)
{
    model();
    show_fm(fm_fmem_recall_fieldinvert, 0x21170000);
    // The third cell of the first row is entry 2. This page also keeps the chosen entry in the
    // global FISelID.
    touch(390, 90);
    EXPECT_EQ(FISelID, 2);
    EXPECT_EQ(last(LMSG_FMREGSEL).text, "MANIMA000");
}

TEST_F(FmObject, KnobAndScrollBarMoveTheGridByRows)
{
    bank(64);
    // Twenty pairs in registers 1 to 40: still i has its main half in 1 + 2i and its sub half in 2
    // + 2i.
    for (int i = 0; i < 20; i++) {
        char n[16];
        std::snprintf(n, sizeof n, "IMG%02d", i);
        reg(1 + 2 * i, std::string("M") + n);
        reg(2 + 2 * i, std::string("S") + n);
    }
    show_fm(fm_fmem_file_delthumb, DeleteThumbnail);
    ASSERT_EQ(FM_GetRegMax(), 40);
    // Ten rows of four, three on the screen: top rows 0 to 7.
    SendMessage(LMSG_KNOBVAR, 1, 5, 0, 0);
    // Each touch hits the first cell on the screen, so the entry reported is the top row times
    // four. The knob counts rows from 1: value 5 is top row 4, entry 16.
    touch(150, 90);
    EXPECT_EQ(last(LMSG_FMREGSEL).ax, 16);
    SendMessage(LMSG_KNOBVAR, 1, 20, 0, 0);
    touch(150, 90);
    EXPECT_EQ(last(LMSG_FMREGSEL).ax, 28) << "clamped to the last top row";
    // With 1 as the first argument the bar's value is a step from the present row: 7 - 3 = 4,
    // entry 16. With 0, as below, it is the row itself.
    SendMessage(LMSG_SBSEL, 1, 0, -3, 0);
    touch(150, 90);
    EXPECT_EQ(last(LMSG_FMREGSEL).ax, 16);
    // The thumb's position is the top row counted from 0, as the bar shows it.
    SendMessage(LMSG_SBSEL, 0, 0, 1, 0);
    touch(150, 90);
    EXPECT_EQ(last(LMSG_FMREGSEL).ax, 4);
    EXPECT_EQ(SB_GetInfo(0).position, 1);
    SendMessage(LMSG_SBSEL, 0, 0, 0, 0);
    touch(150, 90);
    EXPECT_EQ(last(LMSG_FMREGSEL).ax, 0);
    EXPECT_EQ(SB_GetInfo(0).x, 645);
    EXPECT_EQ(SB_GetInfo(0).y, 82);
}

TEST_F(FmObject, AnimationLinesGroupPairsByTheirStem)
{
    model();
    show_fm(fm_fmem_animation_createkeyframe, CreateKeyFrame, fm2_kit::KeyFrameButtons);
    // Pairs only in pair mode; outside it: ABC, ANIMA (3 frames), DEF, XYZ.
    EXPECT_EQ(FM_GetAniMax(1), 3);
    EXPECT_EQ(FM_GetAniMax(0), 1);
    EXPECT_EQ(FM_GetAniMax(4), 0) << "the blank line closing the view counts for nothing";
    SendMessage(LMSG_KNOBVAR, 1, 2, 0, 0);
    auto m = last(LMSG_FMREGSEL);
    EXPECT_EQ(m.ax, 1);
    EXPECT_EQ(m.bx, 0);
    EXPECT_EQ(m.text, "MANIMA000");
    // The line has three frames, so from the first frame two steps succeed and the third is
    // refused. Text that is no number is refused too.
    EXPECT_EQ(FM_AnimationViewSel("1"), 0);
    EXPECT_EQ(FM_AnimationViewSel("1"), 0);
    EXPECT_EQ(FM_AnimationViewSel("1"), -1) << "past the last frame";
    EXPECT_EQ(FM_AnimationViewSel("x"), -1);
    EXPECT_EQ(FM_AnimationViewInput(1), 0);
    EXPECT_EQ(FM_GetAniSelect(), -1);
    EXPECT_EQ(FM_SetAniSelect(1, 0, 1), 0);
    EXPECT_EQ(FM_GetAniSelect(), 1);
    EXPECT_EQ(FM_SetAniSelect(9, 0, 1), -1);
    // Animation cell 0 is line 1's main card.
    touch(400, 300);
    EXPECT_EQ(last(LMSG_FMREGSEL).text, "MANIMA000");
    // DEF (line 2) has no main register: its main card refuses the touch.
    SendMessage(LMSG_KNOBVAR, 1, 3, 0, 0);
    m = last(LMSG_FMREGSEL);
    EXPECT_EQ(m.bx, 1);
    EXPECT_EQ(m.text, "SDEF");
    // Turning the knob has itself sent a message for SDEF, so the list is emptied before counting
    // what the touch sends.
    Messages.clear();
    touch(400, 300);
    EXPECT_EQ(count(LMSG_FMREGSEL), 0);
}

TEST_F(FmObject, EmptyAnimationViewDisablesTheKeyFrameButtons)
{
    bank(32);
    show_fm(fm_fmem_animation_createkeyframe, CreateKeyFrame, fm2_kit::KeyFrameButtons);
    // With a bank but no stills there is no line to stand on: zero frames, no selection, and
    // stepping is refused.
    EXPECT_EQ(FM_GetAniMax(0), 0);
    EXPECT_EQ(FM_GetAniSelect(), -1);
    EXPECT_EQ(FM_AnimationViewSel("1"), -1);
}

TEST_F(FmObject, ProcessorTalliesAndAnimationRecording)
{
    show_fm(fm_fmem_animation_record, AnimationRecord);
    // Of the three fields, the middle 1 makes PROC2's status box show the recording. PROC1's box,
    // 88 pixels higher, must stay without red, and no output name comes from it.
    notify("Frame Mem@Animation@Record@Record@PROC2#0,1,0");
    EXPECT_EQ(FM_GetOutFilename(1), nullptr);
    tick(0);
    // The status box of PROC2 shows "Rec" in red.
    EXPECT_GT(pixels(262, 172 + 12, 295, 172 + 30, 0xFF0000), 0);
    EXPECT_EQ(pixels(262, 84 + 12, 295, 84 + 30, 0xFF0000), 0);
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
    notify("Frame Mem@Edit@Composite@Frgd Color@PROC1#true");
    tick(0);
    EXPECT_TRUE(text_at(339, 84 + 22, "Rec", 5, 0xFFFFFF, 0)) << "freeze shown on the Animation Record page";
    EXPECT_TRUE(text_at(262, 84 + 30, "Col", 5, 0xFFFFFF, 0));
}

TEST_F(FmObject, RepositionAndLockBoxesFollowTheirChannels)
{
    show_fm(fm_fmem_reposlock_repos, 0x21310000);
    // Both "on" and "true" switch a box on. The boxes stand in one column per pair, 36 pixels
    // apart: FM1 at 448, FM3 at 448 + 36, FM8 at 448 + 108. White text marks a box that is on,
    // dark grey one that is off.
    notify("Frame Mem@Reposition/Lock@Reposition@Reposition@FM3#on");
    notify("Frame Mem@Reposition/Lock@Lock@Lock@FM8#true");
    tick(0);
    EXPECT_TRUE(text_at(448 + 36, 84 + 6, "FM3", 5, 0xFFFFFF, 0));
    EXPECT_TRUE(text_at(448, 84 + 6, "FM1", 5, 0x323232, 0));
    EXPECT_TRUE(text_at(448 + 108, 124 + 22, "FM8", 5, 0xFFFFFF, 0));
}

TEST_F(FmObject, BadNotificationsAreRefusedAndLogged)
{
    show_fm(fm_fmem_edit_freeze, Freeze);
    // Channels run from 1 to 8 and processors from 1 to 2, so FM9, FM0 and PROC3 fall just
    // outside. The record lines fail on the number of fields and on a field that is no number, and
    // FM9&10 on the pair.
    notify("Frame Mem@Recall@Recall Thumbnail@FM9#MABC");
    notify("Frame Mem@Recall@Recall Thumbnail@FM0#MABC");
    notify("Frame Mem@Edit@Composite@Frgd Color@PROC3#true");
    notify("Frame Mem@Animation@Record@Record@PROC1#1");
    notify("Frame Mem@Animation@Record@Record@PROC1#0,x,0");
    notify("Frame Mem@Recall@Recall Thumbnail@Select#FM9&10");
    tick(0);
    // Refused input must leave the state as it was: no output message, and the selection still on
    // channel 0.
    EXPECT_EQ(count(LMSG_FMOUTCHANGE), 0);
    EXPECT_EQ(FM_GetSelect(), 0);
    std::string l = log();
    EXPECT_NE(l.find("FM9: number out of range"), std::string::npos);
    EXPECT_NE(l.find("three fields wanted"), std::string::npos);
    EXPECT_NE(l.find("no number"), std::string::npos);
    EXPECT_NE(l.find("[FM9&10] is no output pair"), std::string::npos);
}

// A switcher reporting more stills than the list holds (a main-only still
// takes two entries): the list keeps its 2048 and says how many it left
// out.
TEST_F(FmObject, AListFullerThanItsRoomIsCappedAndLogged)
{
    bank(1200);
    // Each still lacks its sub half and takes two entries: 1100 * 2 = 2200, which is 152 more than
    // the 2048 kept.
    for (int r = 1; r <= 1100; r++) {
        char name[16];
        std::snprintf(name, sizeof name, "MA%04d", r);
        reg(r, name);
    }
    show_fm(fm_fmem_file_delthumb, DeleteThumbnail);
    EXPECT_EQ(FM_GetRegMax(), 2048);
    EXPECT_NE(log().find("FM: 152 list entries left out, past the 2048 the list holds"), std::string::npos);
}

TEST_F(FmObject, WheelOverTheGridMovesToTheScrollBar)
{
    model();
    show_fm(fm_fmem_recall_thumbnail, RecallThumbnail);
    int16_t x = 200, y = 300;
    // The position is passed by pointer and overwritten when the call returns 1, so it is set
    // again before each call. Wheel button 4 moves it to the top of the bar, y 282, and button 5
    // to the bottom, 282 + 207.
    ASSERT_EQ(FM_ConvPosForWheel(&x, &y, 4), 1);
    EXPECT_EQ(x, 645);
    EXPECT_EQ(y, 282);
    x = 200, y = 300;
    ASSERT_EQ(FM_ConvPosForWheel(&x, &y, 5), 1);
    EXPECT_EQ(y, 282 + 207);
    // The grid's first cell starts at x 110, so x 100 is left of it and the wheel is not taken
    // over.
    x = 100, y = 300;
    EXPECT_EQ(FM_ConvPosForWheel(&x, &y, 4), 0);
    // Over the bar itself, up to its right edge at 645 + 45.
    for (int px : {660, 690}) {
        x = static_cast<int16_t>(px), y = 300;
        ASSERT_EQ(FM_ConvPosForWheel(&x, &y, 4), 1) << px;
        EXPECT_EQ(x, 645) << px;
    }
    // One pixel past the right edge, which itself still counts, and below that one pixel past the
    // bottom at 282 + 207.
    x = 691, y = 300;
    EXPECT_EQ(FM_ConvPosForWheel(&x, &y, 4), 0);
    x = 200, y = 282 + 208;
    EXPECT_EQ(FM_ConvPosForWheel(&x, &y, 4), 0) << "below the bar";
    show_fm(fm_fmem_edit_freeze, Freeze);
    x = 200, y = 300;
    EXPECT_EQ(FM_ConvPosForWheel(&x, &y, 4), 0) << "no grid, no scroll bar";
}

} // namespace
