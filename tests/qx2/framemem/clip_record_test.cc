// The Clip Record page (record modes, Box Mask, name, duration, start and
// stop with their limits and greying) and the Clip Ancillary Enable page
// (one command per marked clip) over the switcher's notifications.
#include "qx2/draw/window.h"
#include "qx2/draw/window_kinds.h"
#include "qx2/framemem/a_fm2_local.h"
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm2_file.h"
#include "qx2/framemem/pc_fm2_local.h"
#include "qx2/objects/objects.h"
#include "qx2/objects/places.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fmem_file_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using pages_kit::Reg;

// Opens the Clip Record and Clip Ancillary Enable pages over a reported switcher state, then
// presses buttons, calls the popups' callbacks or sends notifications, and checks the commands,
// lamps and text cells that result. SetUp gives each test the same free space and switcher type,
// on which the longest duration and the greying depend; a test that needs another type sets it
// before open(). Box Mask and Freeze Enable arrive as separate notifications that together decide
// whether the Clip mode is on.
class ClipRecordTest : public fmem_file_kit::FilePagesTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the values below are the ones that stand when a test
        // begins.
        FilePagesTest::SetUp();
        SYS_StoreFree = 200;
        // The two counts differ, so the 300 expected as the longest duration shows that this one
        // sets the limit.
        SYS_StoreFree2 = 300;
        SYS_RefSwrType = 1;
    }
    static bool disabled(int id) { return button_state(id) == 1; }
    // The Clip mode enabled on PROC1 with the Box Mask off.
    static void clip_mode_on()
    {
        // The mask is reported off before the enable, because an enable that arrives under the
        // mask does not light the mode.
        notify("Frame Mem@Edit@Freeze@Box Mask@PROC1#false");
        notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
    }
};

class ClipRecordPage : public ClipRecordTest {};
class ClipAncillaryPage : public ClipRecordTest {};

TEST_F(ClipRecordPage, CreationShowsTheDefaultNameAndSubscribes)
{
    // The count is a global that outlives the page. At 0 the duration cell reads Undefined, which
    // is checked below.
    pcfm2::ClipRec_FrameNum = 0;
    open(0x25230000);
    std::vector<std::string> lines = sent();
    for (const char *want : {"add Frame Mem@Clip@Rec Name@PROC1", "add Frame Mem@Edit@Freeze@Ext Clip Enable@PROC1",
                             "add Frame Mem@Clip@Rec Name@PROC2", "add Frame Mem@Edit@Freeze@Ext Clip Enable@PROC2",
                             "add Frame Mem@Folder@Freeze Folder Set"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
    // Cell 0 holds the clip name and cell 1 the duration; with no name reported by the switcher,
    // the page shows C000.
    EXPECT_EQ(cell(0), "C000");
    EXPECT_EQ(cell(1), "Undefined");
    EXPECT_EQ(BT_GetLamp(33), 0);
    EXPECT_EQ(BT_GetLamp(34), 0);
    ASSERT_NE(pcfm2::Folder_area, nullptr);
    CreatePage(0x00110000);
    lines = sent();
    for (const char *want : {"remove Frame Mem@Clip@Rec Name@PROC1", "remove Frame Mem@Edit@Freeze@Ext Clip Enable@PROC2",
                             "remove Frame Mem@Folder@Freeze Folder Set"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
}

TEST_F(ClipRecordPage, EnableNotificationsLightTheModeOnlyWithTheBoxMaskOff)
{
    open(0x25230000);
    notify("Frame Mem@Edit@Freeze@Box Mask@PROC1#true");
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
    EXPECT_EQ(pcfm2::ClipRec_RecordEnable, 0);
    EXPECT_EQ(BT_GetLamp(33), 0);
    // Button 49 is greyed along with the dark lamp and comes back once the mode is on.
    EXPECT_TRUE(disabled(49));
    clip_mode_on();
    EXPECT_EQ(pcfm2::ClipRec_RecordEnable, 1);
    EXPECT_EQ(BT_GetLamp(33), 1);
    EXPECT_FALSE(disabled(49));
    EXPECT_FALSE(disabled(50));
    // Another processor's enable is not this page's.
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false");
    EXPECT_EQ(BT_GetLamp(33), 1);
    // Processor numbers other than 1 and 2 are refused.
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC3#false");
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC#false");
    EXPECT_EQ(BT_GetLamp(33), 1);
    EXPECT_NE(log().find("names no processor 1 or 2"), std::string::npos);
}

TEST_F(ClipRecordPage, ModeButtonsSwitchTheBoxMaskOffAndTheOtherModeFollowsTheSwitcher)
{
    // The reset comes before the capacity is set, and both before open(): without extended
    // capacity the Ext Clip button would be greyed.
    FMCtrl_Reset();
    Extended_Capacity = 1;
    folders({{0, "Default"}});
    open(0x25230000);
    notify("Frame Mem@Edit@Freeze@Box Mask@PROC1#true");
    puts();
    press("LOCAL@Clip@RecEnable@Clip");
    // The mask goes off before the enable, in the order the page itself needs to light the mode.
    // The folder line closes each switching on; switching off, further down, sends none.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Frame Mem@Edit@Freeze@Box Mask@PROC1#false",
                                                 "put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true",
                                                 "put Frame Mem@Folder@Freeze Folder Set#0"}));
    // Plays the switcher's answer to the commands above, so that Clip is lit before Ext Clip is
    // pressed.
    clip_mode_on();
    ASSERT_EQ(BT_GetLamp(33), 1);
    // Ext Clip while Clip is lit: only its own "true".
    puts();
    press("LOCAL@Clip@RecEnable@ExtClip");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Frame Mem@Edit@Freeze@Ext Clip Enable@PROC1#true",
                                                 "put Frame Mem@Folder@Freeze Folder Set#0"}));
    notify("Frame Mem@Edit@Freeze@Ext Clip Enable@PROC1#true");
    EXPECT_EQ(BT_GetLamp(34), 1);
    EXPECT_EQ(BT_GetLamp(33), 0) << "the page dropped its own record of the Clip mode";
    // A lit button switches its mode off.
    puts();
    press("LOCAL@Clip@RecEnable@ExtClip");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Frame Mem@Edit@Freeze@Ext Clip Enable@PROC1#false"});
}

TEST_F(ClipRecordPage, DurationOfOneFrameIsSentAsTwoAndUndefinedSendsTheMaximum)
{
    open(0x25230000);
    press("LOCAL@Clip@Record@Duration");
    ASSERT_EQ(GetWindow(), 2);
    // The maximum is given in frames, not as a time code, and comes from the free space set in
    // SetUp.
    EXPECT_STREQ(popup::MaxText, "300");
    // OKFunc is held under a general type and must be cast to the signature this window uses; the
    // name window below needs WinTextFn instead. It is fetched before the window closes and then
    // called as if the operator had confirmed the text.
    auto cb = reinterpret_cast<WinValueFn>(popup::OKFunc);
    CloseWindow();
    puts();
    // One frame is raised to two, and the stored count, the command and the cell must all show the
    // raised value.
    cb("00:00:00:01");
    EXPECT_EQ(pcfm2::ClipRec_FrameNum, 2);
    EXPECT_EQ(puts(), std::vector<std::string>{"put Frame Mem@Clip@Rec Len@PROC1#0,2"});
    EXPECT_EQ(cell(1), "00:00:00:02");
    // 'T' adds and stops at the maximum.
    cb("T00:00:20:00");
    EXPECT_EQ(pcfm2::ClipRec_FrameNum, 300);
    puts();
    // Zero means undefined: the stored count becomes 0, while the switcher is sent the full 300 as
    // the length.
    cb("00:00:00:00");
    EXPECT_EQ(cell(1), "Undefined");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Frame Mem@Clip@Rec Len@PROC1#0,300"});
    // Text that is no time code changes nothing.
    for (const char *bad : {"xx", "", "T", "1:2:3:4:5", "123:00"})
        cb(bad);
    // The zero entry just before left the count at 0, and none of these texts may alter it or send
    // a command.
    EXPECT_TRUE(puts().empty());
    EXPECT_EQ(pcfm2::ClipRec_FrameNum, 0);
}

TEST_F(ClipRecordPage, NameIsCutToFourAndAnEmptyNameIsRefused)
{
    open(0x25230000);
    press("LOCAL@Clip@Record@Name");
    ASSERT_EQ(GetWindow(), 3);
    EXPECT_EQ(InputMax, 4);
    auto cb = reinterpret_cast<WinTextFn>(popup::OKFunc);
    CloseWindow();
    puts();
    // The slash becomes an underscore and the first four characters stay, giving ab_c. The leading
    // M belongs to the command only, not to the cell.
    cb("ab/cdef");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Frame Mem@Clip@Rec Name@PROC1#0,Mab_c"});
    EXPECT_EQ(cell(0), "ab_c");
    cb("");
    EXPECT_TRUE(puts().empty());
    EXPECT_EQ(GetWindow(), 4);
    EXPECT_STREQ(popup::Caption, "Invalid Name");
    CloseWindow();
    // The switcher's name for this processor is shown; another's is not.
    notify("Frame Mem@Clip@Rec Name@PROC1#0,MZZ01");
    EXPECT_EQ(cell(0), "ZZ01");
    notify("Frame Mem@Clip@Rec Name@PROC2#0,MYY01");
    EXPECT_EQ(cell(0), "ZZ01");
    // This line is for the right processor but lacks the flag before the name, so the shown name
    // stays.
    notify("Frame Mem@Clip@Rec Name@PROC1#MXX");
    EXPECT_EQ(cell(0), "ZZ01");
}

TEST_F(ClipRecordPage, RecordStartLimitsAndFrames)
{
    // A recording adds one clip, or two on a pair, and the total may not pass 100. So 99 + 1 and
    // 98 + 2 are let through, while 100 + 1 and 99 + 2 are refused.
    struct Case {
        int clips;
        bool pair;
        bool refused;
    } cases[] = {{99, false, false}, {100, false, true}, {98, true, false}, {99, true, true}};
    for (const Case &c : cases) {
        bank(256);
        std::vector<Reg> regs;
        // Two frames make a clip.
        for (int i = 0; i < c.clips; i++)
            for (int f = 0; f < 2; f++) {
                char t[24];
                std::snprintf(t, sizeof t, "MC%02d%04d", i, f);
                // Registers count from 1 and each clip takes two: frame 1 of clip 1 lands in
                // register 4, and 100 clips fill 200 of the bank's 256.
                regs.push_back({2 * i + f + 1, t});
            }
        store(regs);
        // The limit is tested on this count, so the case means nothing unless the registers were
        // really grouped into the intended clips.
        ASSERT_EQ(FMCtrl_GetClipNum2(), c.clips);
        notify(std::string("Frame Mem@Clip@Pair@FM1&2#") + (c.pair ? "true" : "false"));
        open(0x25230000);
        puts();
        EXPECT_EQ(pcfm2::clip_record_sel(1), c.refused ? -1 : 0) << c.clips;
        std::vector<std::string> lines = puts();
        if (c.refused) {
            EXPECT_TRUE(lines.empty());
            // This refusal comes up as a pane, not a window, and has to be quit before the next
            // case begins.
            EXPECT_NE(Pane_GetActiveID(), 0);
            Pane_Quit(Pane_GetActiveID());
        } else {
            // A pair shares the 300 free frames, so each half may record 150.
            EXPECT_EQ(lines, std::vector<std::string>{c.pair ? "put Frame Mem@Clip@Rec@PROC1#1,0,1,150"
                                                             : "put Frame Mem@Clip@Rec@PROC1#0,0,1,300"});
        }
        // Stop always goes out.
        EXPECT_EQ(pcfm2::clip_record_sel(0), 0);
        EXPECT_EQ(puts().size(), 1u);
    }
}

TEST_F(ClipRecordPage, ModelTypeRules)
{
    // Type 256 cuts the Ext Clip button off and captions button 33 anew. Type 4 keeps Ext Clip but
    // greys it even with extended capacity, and type 1 greys it only without that capacity. The
    // page is opened again after each change, so it is built under the new values.
    SYS_RefSwrType = 256;
    open(0x25230000);
    EXPECT_EQ(BT_GetVisible(34), 2) << "cut off";
    for (int i = 0; const ButtonEntry *b = BT_GetEntry(i); i++)
        if (b->id == 33) {
            EXPECT_STREQ(b->caption, "Record\nEnable");
        }
    SYS_RefSwrType = 4;
    FMCtrl_Reset();
    Extended_Capacity = 1;
    open(0x25230000);
    EXPECT_TRUE(disabled(34));
    SYS_RefSwrType = 1;
    open(0x25230000);
    EXPECT_FALSE(disabled(34));
    Extended_Capacity = 0;
    open(0x25230000);
    EXPECT_TRUE(disabled(34));
}

TEST_F(ClipAncillaryPage, OneCommandPerMarkedClipSkippingUnreported)
{
    SYS_FmemAncillary = 1;
    SYS_RefSwrType = 16;
    bank(64);
    store({{1, "MAA0000"}, {2, "MAA0001"}, {3, "MBB0000"}, {4, "MBB0001"}, {5, "SCC0000"}, {6, "SCC0001"},
           {7, "Mstill"}});
    // AA is reported as 0 and CC as 1, while BB is never reported. With all three marked, BB gets
    // no command, and CC is sent its 1 although it has it already.
    notify("Frame Mem@Clip@Ancillary Playback Enable#0,MAA,0");
    notify("Frame Mem@Clip@Ancillary Playback Enable#0,SCC,1");
    open(0x25250000);
    ASSERT_NE(pcfm2::area_list(), nullptr);
    ASSERT_EQ(pcfm2::area_list()->shown, 3) << "clips only";
    press("LOCAL@Frame Mem@File@Delete@Select All");
    puts();
    press("LOCAL@Frame Mem@Clip@Ancillary Enable@Ancillary Enable");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Frame Mem@Clip@Ancillary Playback Enable#0,MAA,1",
                                                 "put Frame Mem@Clip@Ancillary Playback Enable#0,SCC,1"}));
}

TEST_F(ClipAncillaryPage, ButtonGreyedWithoutAncillarySupport)
{
    SYS_FmemAncillary = 0;
    // The type is the same 16 as in the test above, so the greying here comes from the missing
    // ancillary support alone.
    SYS_RefSwrType = 16;
    bank(64);
    store({{1, "MAA0000"}, {2, "MAA0001"}});
    open(0x25250000);
    EXPECT_TRUE(disabled(54));
}

} // namespace
