// The first generation's Animation Record page (Record Enable with the Box
// Mask, the duration in frames, Record and Stop by channel and pair, the
// name from the switcher) and its Create Key Frame page, which works as
// the newer page on the FM object's animation lines.
#include "qx2/draw/window.h"
#include "qx2/draw/window_kinds.h"
#include "qx2/framemem/a_fm.h"
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm2_still.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fm_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Fixture for both animation pages. A test shows a page, plays the switcher's reports with notify
// and the panel's touches with SendMessage, then compares the lines sent or the page's state.
class FmAnimationPages : public fm_kit::FmTest {
protected:
    // Windows, panes and SYS_StoreFree are program-wide state that the tests change, so they are
    // put back here; otherwise the next test would start with an open popup or a leftover register
    // count.
    void TearDown() override
    {
        Window_Reset();
        Pane_Reset();
        FmTest::TearDown();
        SYS_StoreFree = 0;
    }
    Lines record()
    {
        return show_fm(fm_fmem_animation_record, 0x21510000, bt_fmem_animation_record, nullptr, NB_Non,
                       &pc_fmem_animation_record);
    }
    Lines keyframe()
    {
        return show_fm(fm_fmem_animation_createkeyframe, 0x21520000, bt_fmem_animation_createkeyframe, nullptr,
                       nb_fmem_animation, &pc_fmem_animation_createkeyframe);
    }
    static void press(const char *p) { SendMessage(LMSG_BTNSEL, MsgArg(p), MsgArg("*"), 0, 0); }
    // Gives 1 for a disabled button and 0 for an enabled one. A button that is not on the page
    // gives -1, so it fails a comparison with either.
    static int greyed(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b ? b->state : -1;
    }
    // Takes a channel counted from 0, so 3 is FM4: 3 / 2 = 1 picks "FM3&4". The pair and the pair
    // mode are reported before the selection message names the channel itself. The channel must be
    // 0 to 7, as kPairs has four entries.
    static void channel(int ch, bool pair)
    {
        static const char *const kPairs[4] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};
        notify(std::string("Frame Mem@Recall@Recall Thumbnail@Select#") + kPairs[ch / 2]);
        notify(std::string("Frame Mem@Recall@Recall Thumbnail@Pair#") + (pair ? "true" : "false"));
        SendMessage(LMSG_FMSELCHANGE, ch, 0, 0, 0);
    }
    static bool has(const Lines &lines, const std::string &l)
    {
        for (const std::string &x : lines)
            if (x == l)
                return true;
        return false;
    }
};

TEST_F(FmAnimationPages, CreationSubscribesTheNamesAndAChannelItsProcessor)
{
    SYS_StoreFree = 10;
    Lines created = record();
    EXPECT_TRUE(has(created, "add Frame Mem@Animation@Record@Name@PROC1"));
    EXPECT_TRUE(has(created, "add Frame Mem@Animation@Record@Name@PROC2"));
    // Channel 3 is the second of its pair, and with pair mode off it belongs to PROC2; even
    // channels belong to PROC1.
    channel(3, false);
    Lines s = sent();
    EXPECT_TRUE(has(s, "add Frame Mem@Edit@Freeze@Box Mask@PROC2"));
    EXPECT_TRUE(has(s, "add Frame Mem@Edit@Freeze@Freeze Enable@PROC2"));
    // Leaving the page without a successor. The comparison is exact: the two name subscriptions
    // go, and the Freeze ones added by the channel change are not among the lines.
    PC_Create(nullptr, 0);
    EXPECT_EQ(sent(), (Lines{"remove Frame Mem@Animation@Record@Name@PROC1",
                             "remove Frame Mem@Animation@Record@Name@PROC2"}));
}

TEST_F(FmAnimationPages, RecordEnableFollowsFreezeEnableAndTheBoxMask)
{
    SYS_StoreFree = 10;
    record();
    notify("Frame Mem@Edit@Freeze@Box Mask@PROC1#true");
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
    EXPECT_EQ(pc_fmem_record_state().record_enable, 0) << "the Box Mask keeps recording off";
    EXPECT_EQ(greyed(49), 1);
    // Reading the lines also uses them up, so the next comparison sees just what the press sends.
    sent();
    // With the Box Mask on, one press sends two lines, and the mask must go off first because it
    // keeps recording off. The test then plays the switcher's reports that confirm both.
    press("LOCAL@Animation@RecEnable");
    EXPECT_EQ(sent(), (Lines{"put Frame Mem@Edit@Freeze@Box Mask@PROC1#false",
                             "put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true"}));
    notify("Frame Mem@Edit@Freeze@Box Mask@PROC1#false");
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
    EXPECT_EQ(pc_fmem_record_state().record_enable, 1);
    EXPECT_EQ(BT_GetStatus(33), 1);
    EXPECT_EQ(greyed(49), 0);
    EXPECT_EQ(greyed(50), 0);
    // With the mask already off, no Box Mask line is sent. No report answers this press, so
    // record_enable is still 1 at the end of the test.
    press("LOCAL@Animation@RecEnable");
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false"});
    // The other processor's report changes nothing here; a bad one is refused.
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false");
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC9#false");
    EXPECT_EQ(pc_fmem_record_state().record_enable, 1);
}

TEST_F(FmAnimationPages, NoFreeRegisterKeepsRecordAndStopDisabled)
{
    SYS_StoreFree = 0;
    record();
    EXPECT_EQ(greyed(49), 1);
    EXPECT_EQ(greyed(50), 1);
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
    // The enable state still follows the report; the lack of registers acts on the two buttons
    // alone.
    EXPECT_EQ(pc_fmem_record_state().record_enable, 1);
    EXPECT_EQ(greyed(49), 1);
    EXPECT_EQ(greyed(50), 1);
}

TEST_F(FmAnimationPages, RecordAndStopSendFramesAndChannel)
{
    SYS_StoreFree = 100;
    record();
    channel(5, false);
    sent();
    press("LOCAL@Animation@Record");
    press("LOCAL@Animation@Stop");
    // With 100 registers free the duration starts at 100 frames. The last number is the channel
    // counted from 0, and odd channel 5 goes to PROC2.
    EXPECT_EQ(sent(), (Lines{"put Frame Mem@Animation@Record@Record@PROC2#0,100,5",
                             "put Frame Mem@Animation@Record@Stop@PROC2#0,100,5"}));
    // In pair mode PROC1, the pair's first channel, half the registers.
    channel(5, true);
    sent();
    press("LOCAL@Animation@Record");
    // A pair uses two registers a frame, so 100 / 2 = 50 frames; channel 5 falls back to 4, the
    // first of FM5&6.
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Animation@Record@Record@PROC1#0,50,4"});
    // A duration of 1 is sent as 1.
    press("LOCAL@Animation@Duration");
    ASSERT_EQ(GetWindow(), 2);
    EXPECT_STREQ(popup::MaxText, "50");
    double one = 1;
    // The popup keeps its callback under a general type, so it must be cast back to the type that
    // takes a pointer to a double before the call.
    reinterpret_cast<WinValueFn>(popup::OKFunc)(&one);
    Window_Reset();
    EXPECT_EQ(pc_fmem_record_state().frames, 1);
    press("LOCAL@Animation@Record");
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Animation@Record@Record@PROC1#0,1,4"});
    // One above the popup's limit of 50. The value is dropped rather than cut down to 50, so the
    // duration stays 1.
    double too_many = 51;
    press("LOCAL@Animation@Duration");
    reinterpret_cast<WinValueFn>(popup::OKFunc)(&too_many);
    EXPECT_EQ(pc_fmem_record_state().frames, 1);
}

TEST_F(FmAnimationPages, TheNameOfTheCurrentProcessorIsTaken)
{
    record();
    // No channel has been chosen in this test, and the page then works on PROC1.
    notify("Frame Mem@Animation@Record@Name@PROC2#0,Mother");
    EXPECT_STREQ(pc_fmem_record_state().name, "") << "the other processor's name changes nothing";
    notify("Frame Mem@Animation@Record@Name@PROC1#0,Mclip");
    EXPECT_STREQ(pc_fmem_record_state().name, "Mclip");
    // Neither form is taken: this text has no number and comma before the name, and the next has a
    // second comma. The earlier name stays.
    notify("Frame Mem@Animation@Record@Name@PROC1#Mnoflag");
    notify("Frame Mem@Animation@Record@Name@PROC1#0,a,b");
    EXPECT_STREQ(pc_fmem_record_state().name, "Mclip");
}

TEST_F(FmAnimationPages, CreateKeyFrameSubscribesAndNeedsAUserRegion)
{
    Lines created = keyframe();
    for (int n = 1; n <= 8; n++) {
        EXPECT_TRUE(has(created, "add Engineering Setup@Switcher@Config@User1-8 Config@User" + std::to_string(n)));
        EXPECT_TRUE(has(created, "add Frame Mem@Animation@Create Key Frame@Clip Data@FM" + std::to_string(n)));
    }
    EXPECT_EQ(NB_GetVar(5), 1);
    // No user region has been reported yet, so the press opens a pane with the refusal.
    press("LOCAL@Animation@Create");
    ASSERT_NE(Pane_GetActiveID(), 0);
    EXPECT_NE(std::string(Pane_Find(Pane_GetActiveID())->text).find("FM1 is not assigned to a user region"),
              std::string::npos);
    Pane_Reset();
    // This report gives FM1 its region, which lets Append below reach its question.
    notify("Engineering Setup@Switcher@Config@User1-8 Config@User3#110");
    // The chosen register name and the knob value 7 are the two parts of the Append line,
    // "7,MANIM".
    SendMessage(LMSG_FMREGSEL, 0, 0, MsgArg("MANIM"), 0);
    SendMessage(LMSG_KNOBVAR, 5, 7, 0, 0);
    sent();
    press("LOCAL@Animation@Append");
    ASSERT_NE(Pane_GetActiveID(), 0);
    // Answering 1 confirms the question. The comparison covers the press and the answer together,
    // so one line in all may go out.
    SendMessage(LMSG_PANEQUIT, Pane_GetActiveID(), 1, 0, 0);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Animation@Create Key Frame@Append@FM1#7,MANIM"});
    PC_Create(nullptr, 0);
    Lines removed = sent();
    EXPECT_TRUE(has(removed, "remove Frame Mem@Animation@Create Key Frame@Clip Data@FM8"));
}

} // namespace
