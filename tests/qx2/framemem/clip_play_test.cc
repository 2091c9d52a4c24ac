// The Clip Play page over outputs the switcher reports: the transport and
// point commands by channel mode, the loop state and its lamp, and Trim:
// its refusals, the question's captions, the frames it deletes and the
// recalls that follow.
#include "qx2/draw/window.h"
#include "qx2/draw/window_kinds.h"
#include "qx2/framemem/a_fm2_local.h"
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm2_file.h"
#include "qx2/framemem/pc_fm2_local.h"
#include "qx2/objects/objects.h"
#include "qx2/objects/places.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fmem_file_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using fmem_file_kit::clip_out;
using pages_kit::Reg;

// Feeds the Clip Play page the switcher's notification lines and compares the command lines it
// sends back. The helpers report a clip on a channel, set its points or select a channel; the
// tests then press a button or call the trim functions directly. They read the commands with
// puts(), and often call it once beforehand so that earlier lines do not count. Trimming needs a
// bank, stored registers and a reported output first. Some of the state is in globals, so
// fm2::FMOut_dual and SYS_RefSwrActiveLine are put back after use.
class ClipPlayTest : public fmem_file_kit::FilePagesTest {
protected:
    static std::vector<Reg> clip(const std::string &name, int frames, int first, bool sub = false)
    {
        return fmem_file_kit::clip_regs(name, frames, first, sub);
    }
    static void output(int fm, const std::string &reg)
    {
        // A clip frame's name has to go through clip_out() before it can stand in this line; names
        // that are no clip frame, such as the still Mother or the word Black, are notified as they
        // are.
        notify("Frame Mem@Recall@Recall Thumbnail@FM" + std::to_string(fm) + "#" + clip_out(reg));
    }
    static void points(int fm, int start, int stop)
    {
        // A negative point sends no line at all, which is not the same as position 0: points(1, 0,
        // -1) reports a start at frame 0 and says nothing about the stop.
        if (start >= 0)
            notify("Frame Mem@Clip@Start TC@FM" + std::to_string(fm) + "#0,4," + std::to_string(start));
        if (stop >= 0)
            notify("Frame Mem@Clip@Stop TC@FM" + std::to_string(fm) + "#0,4," + std::to_string(stop));
    }
    // The lines of a trim of clip (with its letter) on FM1 alone: each
    // frame register deleted with its pause, then the recall.
    static std::vector<std::string> trim_lines(const std::string &clip, const std::vector<int> &frames)
    {
        std::vector<std::string> want;
        // The frames are given in the order of deletion, so a trimmed end is passed as 9, 8, 7.
        // With MAB, frame 9 becomes MAB0009.
        for (int f : frames) {
            char t[80];
            std::snprintf(t, sizeof t, "put Frame Mem@File@Delete Thumbnail@Single#%s%04d", clip.c_str(), f);
            want.push_back(t);
            want.push_back("QX2WAIT#1");
        }
        want.push_back("put Frame Mem@Clip@Recall@FM1#0," + clip);
        return want;
    }
    // Channel 0-7 chosen as the FM2 object's touch would.
    static void choose(int channel, bool dual = false)
    {
        // Both globals are set before the message goes out, so a handler of the selection change
        // finds the new values. FMOut_dual has one entry per channel pair: channels 2 and 3 both
        // give index 1.
        fm2::Select = channel;
        fm2::FMOut_dual[channel / 2] = dual ? 1 : 0;
        lmsg(LMSG_FMSELCHANGE, channel);
    }
};

// The two classes add nothing to the fixture; they only group the tests, buttons and lamps here
// and trimming below.
class ClipPlayPage : public ClipPlayTest {};
class ClipTrim : public ClipPlayTest {};

TEST_F(ClipPlayPage, CreationSubscribesTheLoopsAndNamesTheKnobs)
{
    // Channels count from 0 but their names from 1, so index 4 is FM5 and the second knob takes
    // its neighbour FM6. The choice is made before the page opens, so the captions must be right
    // from creation on.
    choose(4);
    open(0x25220000);
    std::vector<std::string> lines = sent();
    for (int n = 1; n <= 8; n++)
        EXPECT_NE(std::find(lines.begin(), lines.end(), "add Frame Mem@Clip@Loop@FM" + std::to_string(n)),
                  lines.end())
            << n;
    const char *caption = nullptr;
    int valid = 0;
    ASSERT_EQ(NB_GetSlot(1, &caption, &valid), 0);
    EXPECT_STREQ(caption, "FM5");
    ASSERT_EQ(NB_GetSlot(2, &caption, &valid), 0);
    EXPECT_STREQ(caption, "FM6");
    // Going to another page must take back each loop subscription that creation made.
    CreatePage(0x00110000);
    lines = sent();
    for (int n = 1; n <= 8; n++)
        EXPECT_NE(std::find(lines.begin(), lines.end(), "remove Frame Mem@Clip@Loop@FM" + std::to_string(n)),
                  lines.end())
            << n;
}

TEST_F(ClipPlayPage, TransportAndPointCommandsByChannelMode)
{
    // Single mode expects one line to FM3 with flag 0, a pair the same line with flag 1, and dual
    // mode one flag 0 line for each channel. Play and Stop differ in dual mode: a single line
    // addresses both channels as FM3&4.
    struct Case {
        const char *button;
        const char *single; // FM3
        const char *pair;   // the pair FM3&4
        std::vector<std::string> dual;
    } cases[] = {
        {"LOCAL@Clip@Start TC@Set", "put Frame Mem@Clip@Start TC@FM3#0,6", "put Frame Mem@Clip@Start TC@FM3#1,6",
         {"put Frame Mem@Clip@Start TC@FM3#0,6", "put Frame Mem@Clip@Start TC@FM4#0,6"}},
        {"LOCAL@Clip@Start TC@Clear", "put Frame Mem@Clip@Start TC@FM3#0,0", "put Frame Mem@Clip@Start TC@FM3#1,0",
         {"put Frame Mem@Clip@Start TC@FM3#0,0", "put Frame Mem@Clip@Start TC@FM4#0,0"}},
        {"LOCAL@Clip@Stop TC@Set", "put Frame Mem@Clip@Stop TC@FM3#0,6", "put Frame Mem@Clip@Stop TC@FM3#1,6",
         {"put Frame Mem@Clip@Stop TC@FM3#0,6", "put Frame Mem@Clip@Stop TC@FM4#0,6"}},
        {"LOCAL@Clip@Stop TC@Clear", "put Frame Mem@Clip@Stop TC@FM3#0,0", "put Frame Mem@Clip@Stop TC@FM3#1,0",
         {"put Frame Mem@Clip@Stop TC@FM3#0,0", "put Frame Mem@Clip@Stop TC@FM4#0,0"}},
        {"LOCAL@Clip@Cue Up", "put Frame Mem@Clip@Out Time@FM3#0,2", "put Frame Mem@Clip@Out Time@FM3#1,2",
         {"put Frame Mem@Clip@Out Time@FM3#0,2", "put Frame Mem@Clip@Out Time@FM4#0,2"}},
        {"LOCAL@Clip@Rewind", "put Frame Mem@Clip@Out Time@FM3#0,0", "put Frame Mem@Clip@Out Time@FM3#1,0",
         {"put Frame Mem@Clip@Out Time@FM3#0,0", "put Frame Mem@Clip@Out Time@FM4#0,0"}},
        {"LOCAL@Clip@FF", "put Frame Mem@Clip@Out Time@FM3#0,1", "put Frame Mem@Clip@Out Time@FM3#1,1",
         {"put Frame Mem@Clip@Out Time@FM3#0,1", "put Frame Mem@Clip@Out Time@FM4#0,1"}},
        {"LOCAL@Clip@Play", "put Frame Mem@Clip@Play@FM3#0,1", "put Frame Mem@Clip@Play@FM3#1,1",
         {"put Frame Mem@Clip@Play@FM3&4#0,1"}},
        {"LOCAL@Clip@Stop", "put Frame Mem@Clip@Play@FM3#0,0", "put Frame Mem@Clip@Play@FM3#1,0",
         {"put Frame Mem@Clip@Play@FM3&4#0,0"}},
    };
    open(0x25220000);
    for (const Case &c : cases) {
        choose(2);
        // Drops whatever the selection itself sent, so that the next puts() holds the button's
        // lines alone.
        puts();
        press(c.button);
        EXPECT_EQ(puts(), std::vector<std::string>{c.single}) << c.button;
        notify("Frame Mem@Clip@Pair@FM3&4#true");
        puts();
        press(c.button);
        EXPECT_EQ(puts(), std::vector<std::string>{c.pair}) << c.button;
        // The pair state has to be withdrawn before the dual step, or the button would still be
        // tried on a pair.
        notify("Frame Mem@Clip@Pair@FM3&4#false");
        // Index 3 selects FM4, yet the expected lines start with FM3: in dual mode the commands
        // cover the whole pair, lower channel first, whichever half is selected.
        choose(3, true);
        puts();
        press(c.button);
        EXPECT_EQ(puts(), c.dual) << c.button;
        fm2::FMOut_dual[1] = 0;
    }
}

TEST_F(ClipPlayPage, LoopFollowsTheNotificationsAndTheButton)
{
    open(0x25220000);
    choose(2);
    // FM3 is index 2 of LoopEnable. Button 38 carries the loop lamp, which follows the selected
    // channel only.
    notify("Frame Mem@Clip@Loop@FM3#0,1");
    EXPECT_EQ(pcfm2::LoopEnable[2], 1);
    EXPECT_EQ(BT_GetLamp(38), 1);
    // Another channel's state does not light the lamp.
    notify("Frame Mem@Clip@Loop@FM4#0,0");
    EXPECT_EQ(BT_GetLamp(38), 1);
    puts();
    // The button toggles: FM3 was reported as looping, so the press asks for 0.
    press("LOCAL@Clip@Loop");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Frame Mem@Clip@Loop@FM3#0,0"});
    // Dual: both channels take the inverse of the selected one's state.
    choose(3, true);
    puts();
    press("LOCAL@Clip@Loop");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Frame Mem@Clip@Loop@FM3#0,1", "put Frame Mem@Clip@Loop@FM4#0,1"}));
    // The selected channel is FM4, last reported as 0, so both were sent 1. No notification has
    // followed, so LoopEnable shows that the page records the new state on the press itself.
    EXPECT_EQ(pcfm2::LoopEnable[2], 1);
    EXPECT_EQ(pcfm2::LoopEnable[3], 1);
    fm2::FMOut_dual[1] = 0;
    // Values that are not a pair flag and a state are refused.
    struct Bad {
        const char *line;
    } bad[] = {{"Frame Mem@Clip@Loop@FM3#1"}, {"Frame Mem@Clip@Loop@FM3#0,1,2"}, {"Frame Mem@Clip@Loop@FM3#0,x"},
               {"Frame Mem@Clip@Loop@FM9#0,0"}, {"Frame Mem@Clip@Loop@FM0#0,0"}, {"Frame Mem@Clip@Loop@FM3#0,7"},
               {"Frame Mem@Clip@Loop@FM3#"}};
    // The lines fail in turn for a missing value, a value too many, a state that is no number,
    // channels 9 and 0, a state of 7, and no values at all. FM3's state must stay at 1 through all
    // of them.
    for (const Bad &b : bad) {
        notify(b.line);
        EXPECT_EQ(pcfm2::LoopEnable[2], 1) << b.line;
    }
    EXPECT_NE(log().find("Loop: "), std::string::npos);
}

TEST_F(ClipTrim, RefusalsNameTheirReason)
{
    // Start 0 alone and stop 9 alone leave no frame of a ten-frame clip outside the points, so
    // they count as not set, as do equal points. Playback is checked before the points: with
    // neither point set and the channel playing, the result is -2, not -1.
    struct Case {
        int start, stop;
        bool play, lock;
        int result;
        const char *why;
    } cases[] = {
        {-1, -1, false, false, -1, "The Start TC or Stop TC is not properly set."},
        {0, -1, false, false, -1, "The Start TC or Stop TC is not properly set."},
        {-1, 9, false, false, -1, "The Start TC or Stop TC is not properly set."},
        {2, 2, false, false, -1, "The Start TC or Stop TC is not properly set."},
        {2, 7, true, false, -2, "This file is using for playback."},
        {-1, -1, true, false, -2, "This file is using for playback."},
        {2, 7, false, true, -3, "This file is locked."},
    };
    bank(64);
    store(clip("CLP", 10, 1));
    open(0x25220000);
    for (const Case &c : cases) {
        output(1, "MCLP0000");
        points(1, c.start, c.stop);
        // Play and lock are reported in each case, also when false, so that neither carries over
        // from the case before.
        notify(std::string("Frame Mem@Clip@Play@FM1#0,").append(c.play ? "1" : "0"));
        notify(std::string("Frame Mem@Reposition/Lock@Lock@Lock@FM1#").append(c.lock ? "true" : "false"));
        puts();
        EXPECT_EQ(pcfm2::clip_trim_sel(), c.result) << c.start << "," << c.stop;
        // A refusal opens window 4 and sends nothing. It is closed again within the pass, so the
        // next case's window is its own.
        EXPECT_EQ(GetWindow(), 4);
        EXPECT_STREQ(popup::Caption, "Trim");
        CloseWindow();
        EXPECT_NE(log().find(c.why), std::string::npos) << c.why;
        EXPECT_TRUE(puts().empty());
    }
    // Nothing on the channel: nothing shown.
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#Black");
    // An empty channel has a result of its own, -999, and unlike the refusals it opens no window.
    EXPECT_EQ(pcfm2::clip_trim_sel(), -999);
    EXPECT_EQ(GetWindow(), 0);
}

TEST_F(ClipTrim, DeletesTheFramesOutsideThePointsAndRecallsEveryChannelShowingIt)
{
    bank(64);
    std::vector<Reg> regs = clip("CLP", 10, 1);
    // The still lies outside the clip's registers and is shown on FM3; neither a deletion nor a
    // recall may name it.
    regs.push_back({40, "Mother"});
    store(regs);
    open(0x25220000);
    output(1, "MCLP0000");
    // FM5 shows frame 4, not the frame FM1 shows, and is still recalled: what counts is the clip,
    // not the frame.
    output(5, "MCLP0004");
    notify("Frame Mem@Recall@Recall Thumbnail@FM3#Mother");
    points(1, 2, 7);
    puts();
    ASSERT_EQ(pcfm2::clip_trim_sel(), 0);
    ASSERT_EQ(GetWindow(), 5);
    EXPECT_STREQ(popup::Caption, "Frame Memory Trim");
    EXPECT_STREQ(pcfm2::Trim_Caption[0], "FM1 : CLP\n");
    EXPECT_TRUE(puts().empty()) << "nothing before the answer";
    // Passing 0 is the yes to the question. Points 2 and 7 are themselves kept, so 9 and 8 go,
    // then 1 and 0, from the end down. The recalls wait until the last deletion is out.
    popup::QuitFunc(0);
    EXPECT_EQ(puts(), (std::vector<std::string>{
                          "put Frame Mem@File@Delete Thumbnail@Single#MCLP0009",
                          "QX2WAIT#1",
                          "put Frame Mem@File@Delete Thumbnail@Single#MCLP0008",
                          "QX2WAIT#1",
                          "put Frame Mem@File@Delete Thumbnail@Single#MCLP0001",
                          "QX2WAIT#1",
                          "put Frame Mem@File@Delete Thumbnail@Single#MCLP0000",
                          "QX2WAIT#1",
                          "put Frame Mem@Clip@Recall@FM1#0,MCLP",
                          "put Frame Mem@Clip@Recall@FM5#0,MCLP",
                      }));
}

TEST_F(ClipTrim, OnlyAStartOrOnlyAStopPointTrimsOneEnd)
{
    // A missing point leaves its end of the clip whole: start 3 keeps frames 3 to 9, stop 6 keeps
    // 0 to 6.
    struct Case {
        int start, stop;
        std::vector<int> deleted;
    } cases[] = {{3, -1, {2, 1, 0}}, {-1, 6, {9, 8, 7}}};
    bank(64);
    store(clip("AB", 10, 1));
    open(0x25220000);
    for (const Case &c : cases) {
        // The second case expects only 9, 8 and 7, so the start point 3 of the first case must no
        // longer count by then.
        output(1, "MAB0000");
        points(1, c.start, c.stop);
        puts();
        // Called directly, this trims at once, without the question that clip_trim_sel() puts
        // first.
        pcfm2::clip_trim_sel_core();
        std::vector<std::string> want = trim_lines("MAB", c.deleted);
        EXPECT_EQ(puts(), want) << c.start << "," << c.stop;
    }
}

// In clip skip mode a clip frame takes two frame registers and the points
// count clip frames: the registers behind the stop point's pair and before
// the start point's go, by whether the clip has an odd or even number of
// registers.
TEST_F(ClipTrim, ClipSkipDeletesRegisterPairsOutsideThePoints)
{
    // Clip frame p covers registers 2p and 2p+1, so points 1 and 3 keep registers 2 to 7. Ten
    // registers lose 9, 8, 1 and 0; with eleven the unpaired last one, 10, goes too.
    struct Case {
        int registers;            // frame registers of the clip
        std::vector<int> deleted; // register frame numbers, from the end
    } cases[] = {{10, {9, 8, 1, 0}}, {11, {10, 9, 8, 1, 0}}};
    // This value selects clip skip mode. It is global, hence the reset to 0 at the end.
    SYS_RefSwrActiveLine = 3;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.registers);
        bank(64);
        store(clip("SK", c.registers, 1));
        open(0x25220000);
        output(1, "MSK0000");
        points(1, 1, 3);
        puts();
        pcfm2::clip_trim_sel_core();
        std::vector<std::string> want = trim_lines("MSK", c.deleted);
        EXPECT_EQ(puts(), want);
        // Leaves the Clip Play page, so the bank and clip of the next pass are set up while
        // another page is shown.
        open(0x25210000);
    }
    SYS_RefSwrActiveLine = 0;
}

// The pair shows the main half on FM1 and the sub half on FM2: both halves
// are trimmed, and the pair is recalled once.
TEST_F(ClipTrim, APairedChannelGetsOneRecallForThePair)
{
    bank(64);
    store(clip("CLP", 6, 1, true));
    open(0x25220000);
    notify("Frame Mem@Clip@Pair@FM1&2#true");
    output(1, "MCLP0000");
    EXPECT_TRUE(FM2_IsFMPair(0));
    // These lines are written out because points() sends flag 0, and a pair's points carry flag 1.
    notify("Frame Mem@Clip@Start TC@FM1#1,4,1");
    notify("Frame Mem@Clip@Stop TC@FM1#1,4,4");
    puts();
    pcfm2::clip_trim_sel_core();
    std::vector<std::string> lines = puts();
    int recalls = 0;
    // Finding the text at position 0 makes this a prefix test, which adds 1 for each recall line.
    for (const std::string &l : lines)
        recalls += l.rfind("put Frame Mem@Clip@Recall@", 0) == 0;
    EXPECT_EQ(recalls, 1) << testing::PrintToString(lines);
    EXPECT_EQ(lines.back(), "put Frame Mem@Clip@Recall@FM1#1,MCLP");
    // Frames 1 to 4 of both halves stay.
    for (const char *gone : {"MCLP0000", "MCLP0005", "SCLP0000", "SCLP0005"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("put Frame Mem@File@Delete Thumbnail@Single#") + gone),
                  lines.end())
            << gone;
    // Four deletions with a pause each make eight lines, and the recall makes nine, so a deletion
    // of any frame from 1 to 4 would show here.
    EXPECT_EQ(lines.size(), 9u);
}

TEST_F(ClipTrim, PairWithTwoClipsNamesBothUnlessTheOtherIsBusy)
{
    bank(64);
    std::vector<Reg> regs = clip("AA", 10, 1);
    // BB starts at register 20, clear of AA's registers 1 to 10.
    std::vector<Reg> more = clip("BB", 10, 20);
    regs.insert(regs.end(), more.begin(), more.end());
    store(regs);
    open(0x25220000);
    choose(0);
    notify("Frame Mem@Clip@Pair@FM1&2#true");
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#" + clip_out("MAA0000"));
    notify("Frame Mem@Recall@Recall Thumbnail@FM2#" + clip_out("MBB0000"));
    points(1, 2, 7);
    points(2, 1, 8);
    ASSERT_EQ(pcfm2::clip_trim_sel(), 0);
    EXPECT_STREQ(pcfm2::Trim_Caption[0], "FM1 : AA\n");
    EXPECT_STREQ(pcfm2::Trim_Caption[1], "FM2 : BB\n");
    CloseWindow();
    // Playback on FM2 does not refuse the trim as it would for a clip on its own: the question
    // still comes, with the second caption left empty.
    notify("Frame Mem@Clip@Play@FM2#0,1");
    ASSERT_EQ(pcfm2::clip_trim_sel(), 0);
    EXPECT_STREQ(pcfm2::Trim_Caption[0], "FM1 : AA\n");
    EXPECT_STREQ(pcfm2::Trim_Caption[1], "");
    // The yes trims only what is free: AA's frames, AA recalled.
    puts();
    popup::QuitFunc(0);
    std::vector<std::string> lines = puts();
    for (const std::string &l : lines)
        EXPECT_EQ(l.find("BB"), std::string::npos) << l;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "put Frame Mem@Clip@Recall@FM1#1,MAA"), lines.end());
}

} // namespace
