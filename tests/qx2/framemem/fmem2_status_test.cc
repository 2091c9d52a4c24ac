// The status page 2500.0 and the page-independent parts of the recall
// pages: Direct Recall mirrored from its setting, what creation and
// destruction send, the status row of an empty folder and refused input.
#include "qx2/draw/window.h"
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm2.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/me_key_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using pages_kit::PageTest;

// The rfind call is anchored at position 0, so it is a starts-with test: a line that only contains
// the prefix further in is not counted, while one that goes on after it is.
size_t count_of(const std::vector<std::string> &lines, const std::string &prefix)
{
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                             [&](const std::string &l) { return l.rfind(prefix, 0) == 0; }));
}

// The status page with one more button: the Unnecessary Thumbnail lamp
// that the operation setup pages carry, which the status page answers.
const ButtonDef kStatusButtons[] = {
    bt_fmem2_status[0],
    {18, "Unnecessary\nThumbnail", nullptr, 1, 207, 272, 291, 337, nullptr, nullptr, nullptr,
     {"LOCAL@Frame Mem@Status@Unnecessary Thumbnail#*"}, 0, 0},
    {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0},
};

class Fmem2PageStatus : public PageTest {};

// The lamp has to come from the setting as it stood before the page opened, so the setting is
// written first and both values are tried. Button 17 must stay dark either way, which shows that
// only button 18 follows the setting.
TEST_F(Fmem2PageStatus, OpensWithTheUnnecessaryThumbnailLampOfTheSetting)
{
    for (int setting : {0, 1}) {
        SCOPED_TRACE(setting);
        GL_UnnecessaryThumb = setting;
        // A copy is changed, so the shared page row keeps its own button table for the other
        // tests. Slot 2 is the one that holds the buttons.
        PageTable row = PageRow_Fmem2Status;
        row.slots[2] = {OBJ_BT, kStatusButtons, 0};
        open_row(row);
        EXPECT_EQ(BT_GetLamp(18), setting);
        EXPECT_EQ(BT_GetLamp(17), 0);
        // Going to another page ends the pass while row, a local of the loop body, still exists.
        CreatePage(0x00110000);
    }
}

TEST_F(Fmem2PageStatus, UnnecessaryThumbnailTogglesTheSettingAndTellsTheDaemon)
{
    GL_UnnecessaryThumb = 0;
    PageTable row = PageRow_Fmem2Status;
    row.slots[2] = {OBJ_BT, kStatusButtons, 0};
    open_row(row);
    // The result is dropped on purpose: sent() hands over the lines since its last call, so this
    // clears what opening the page sent and the next comparison sees only the press.
    sent();
    press("LOCAL@Frame Mem@Status@Unnecessary Thumbnail");
    EXPECT_EQ(GL_UnnecessaryThumb, 1);
    EXPECT_EQ(BT_GetLamp(18), 1);
    // Comparing the whole vector checks two things at once: the new value is put, and nothing else
    // goes out with it.
    EXPECT_EQ(sent(), std::vector<std::string>{"put Info@Operation Setup Data@Unnecessary Thumbnail#1"});
    press("LOCAL@Frame Mem@Status@Unnecessary Thumbnail");
    EXPECT_EQ(GL_UnnecessaryThumb, 0);
    EXPECT_EQ(BT_GetLamp(18), 0);
    EXPECT_EQ(sent(), std::vector<std::string>{"put Info@Operation Setup Data@Unnecessary Thumbnail#0"});
    // Only the whole path counts.
    press("LOCAL@Frame Mem@Status@Unnecessary Thumbnail@More");
    // The press before runs past the command path and this one stops a word short. The setting is
    // 0 at this point, so a loose match on either would leave it at 1 or send a put.
    press("LOCAL@Frame Mem@Status@Unnecessary");
    EXPECT_EQ(GL_UnnecessaryThumb, 0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(Fmem2PageStatus, CreationAndDestructionOfTheStatusPage)
{
    open(0x25000000);
    EXPECT_EQ(GL_NowPage, 0x25000000u);
    sent();
    // Leaving sends nothing of the page's own and answers 1.
    EXPECT_EQ(pc_fmem2_status.create(0), 1);
    EXPECT_TRUE(sent().empty());
    // Other messages are not the page's.
    EXPECT_EQ(pc_fmem2_status.proc(MSG_TICK, 10, 0, 0, 0), 0);
    // A return of 0 marks a message the page leaves alone, in contrast to the 1 that create(0)
    // answers.
    EXPECT_EQ(pc_fmem2_status.proc(LMSG_BTNSEL, 0, 0, 0, 0), 0);
}

class RecallPage : public PageTest {};

// Each subscription must be matched by one removal. The counts are exact, so a doubled add fails
// as well as a missing one, and the opposite verb is counted too in order to catch an add on
// leaving or a remove on opening.
TEST_F(RecallPage, CreationSubscribesDirectRecallAndDestructionRemovesIt)
{
    for (uint32_t id : {0x25110000u, 0x25210000u}) {
        // The trace shows the id in decimal: 0x25110000 appears as 621871104 and 0x25210000 as
        // 622919680.
        SCOPED_TRACE(std::to_string(id));
        open(id);
        std::vector<std::string> lines = sent();
        EXPECT_EQ(count_of(lines, "add Info@Operation Setup Data@Direct Recall"), 1u);
        EXPECT_EQ(count_of(lines, "remove Info@Operation Setup Data@Direct Recall"), 0u);
        CreatePage(0x00110000);
        lines = sent();
        EXPECT_EQ(count_of(lines, "remove Info@Operation Setup Data@Direct Recall"), 1u);
        EXPECT_EQ(count_of(lines, "add Info@Operation Setup Data@Direct Recall"), 0u);
    }
}

// Button 12 has two roles, chosen by the notified setting. With Direct Recall off it is "Recall"
// with type 4; with it on it is "Sub\nDisplay" with type 1, and its lamp starts dark. The test
// goes there and back, so both changes are covered.
TEST_F(RecallPage, DirectRecallSettingLightsItsButtonAndTurnsRecallIntoSubDisplay)
{
    open(0x25110000);
    EXPECT_EQ(BT_GetLamp(11), 0);
    EXPECT_STREQ(BT_Find(12)->caption, "Recall");
    EXPECT_EQ(BT_Find(12)->type, 4);
    notify("Info@Operation Setup Data@Direct Recall#true");
    EXPECT_EQ(BT_GetLamp(11), 1);
    EXPECT_STREQ(BT_Find(12)->caption, "Sub\nDisplay");
    EXPECT_EQ(BT_Find(12)->type, 1);
    EXPECT_EQ(BT_GetLamp(12), 0);
    // Sub Display is the page's own toggle while Direct Recall is on.
    sent();
    // The command path is the same in both roles, so the page has to look at the setting to decide
    // what a press means. Here two presses take the lamp 0, 1, 0 and nothing is sent.
    press("LOCAL@Frame Mem@Recall@Recall");
    EXPECT_EQ(BT_GetLamp(12), 1);
    press("LOCAL@Frame Mem@Recall@Recall");
    EXPECT_EQ(BT_GetLamp(12), 0);
    EXPECT_TRUE(sent().empty());
    notify("Info@Operation Setup Data@Direct Recall#false");
    EXPECT_EQ(BT_GetLamp(11), 0);
    EXPECT_STREQ(BT_Find(12)->caption, "Recall");
    EXPECT_EQ(BT_Find(12)->type, 4);
    EXPECT_EQ(BT_GetLamp(12), 0);
}

// The value put is the inverse of the last one notified, not a fixed one: with no notification yet
// the press puts true, and after true has been notified it puts false.
TEST_F(RecallPage, DirectRecallButtonPutsTheInverseOfTheSetting)
{
    open(0x25210000);
    sent();
    press("LOCAL@Frame Mem@Recall@Direct Recall");
    EXPECT_EQ(sent(), std::vector<std::string>{"put Info@Operation Setup Data@Direct Recall#true"});
    notify("Info@Operation Setup Data@Direct Recall#true");
    press("LOCAL@Frame Mem@Recall@Direct Recall");
    EXPECT_EQ(sent(), std::vector<std::string>{"put Info@Operation Setup Data@Direct Recall#false"});
}

TEST_F(RecallPage, DirectRecallSettingSurvivesPageChanges)
{
    open(0x25110000);
    notify("Info@Operation Setup Data@Direct Recall#true");
    // No second notification follows this open, so the lit lamp and the changed caption on the
    // clip page must come from the value received while the still page was shown.
    open(0x25210000);
    EXPECT_EQ(BT_GetLamp(11), 1);
    EXPECT_STREQ(BT_Find(12)->caption, "Sub\nDisplay");
}

TEST_F(RecallPage, OddDirectRecallValuesAreRefusedWithALogLine)
{
    open(0x25110000);
    // The setting is put to true first so that a wrongly accepted value shows up: reading any of
    // the bad ones as false would darken lamp 11 and bring back the "Recall" caption.
    notify("Info@Operation Setup Data@Direct Recall#true");
    sent();
    size_t before = log().size();
    // The values cover an empty one, an unrelated word, wrong case, a mere beginning, trailing
    // text, and a word that starts with "false". Only an exact, lower-case word may pass.
    for (const char *bad : {"", "maybe", "TRUE", "t", "true,1", "falsehood"}) {
        SCOPED_TRACE(bad);
        notify(std::string("Info@Operation Setup Data@Direct Recall#") + bad);
        EXPECT_EQ(BT_GetLamp(11), 1);
        EXPECT_STREQ(BT_Find(12)->caption, "Sub\nDisplay");
    }
    EXPECT_TRUE(sent().empty());
    // Cutting the log at the size noted earlier keeps lines from opening the page out of the
    // search.
    std::string l = log().substr(before);
    EXPECT_NE(l.find("Direct Recall: value \"maybe\" is neither true nor false"), std::string::npos) << l;
    EXPECT_NE(l.find("Direct Recall: value \"\" is neither true nor false"), std::string::npos);
    // The page keeps working.
    tick();
    notify("Info@Operation Setup Data@Direct Recall#false");
    EXPECT_EQ(BT_GetLamp(11), 0);
}

TEST_F(RecallPage, EmptyFolderShowsBlanksAndKnobsOfOne)
{
    for (uint32_t id : {0x25110000u, 0x25210000u}) {
        SCOPED_TRACE(std::to_string(id));
        open(id);
        // Column 5 is left out; it is the one without a caption in the list's table. An empty cell
        // reads as a single space, not as an empty string.
        for (int c : {0, 1, 2, 3, 4, 6})
            EXPECT_STREQ(LS_GetData(1, c, 0), " ") << c;
        EXPECT_EQ(NB_GetVar(1), 1);
        // Only the clip page has knob 3, the viewer. With no clip selected it stands at -1, while
        // the file knob stands at 1 even for an empty list.
        if (id == 0x25210000u) {
            EXPECT_EQ(NB_GetVar(3), -1);
        }
        // The knobs do not move past their single value.
        size_t before = log().size();
        // The knob rows divide the panel count by 10, so 500 asks for 50 steps up and -500 for 50
        // down. Both run into the end of a range that holds one value, and each reports its limit
        // with the knob id in ax and the value in bx.
        notify("Panel@Common@Knob0#500");
        notify("Panel@Common@Knob0#-500");
        EXPECT_EQ(NB_GetVar(1), 1);
        std::string l = log().substr(before);
        EXPECT_NE(l.find("LMSG: LMSG_KNOBUPPER ax=1, bx=1"), std::string::npos) << l;
        EXPECT_NE(l.find("LMSG: LMSG_KNOBLOWER ax=1, bx=1"), std::string::npos) << l;
        if (id == 0x25210000u) {
            notify("Panel@Common@Knob2#500");
            EXPECT_EQ(NB_GetVar(3), -1);
            // The whole log is searched here because l was copied before the viewer knob was
            // turned.
            EXPECT_NE(log().find("LMSG: LMSG_KNOBUPPER ax=3, bx=-1"), std::string::npos);
        }
    }
}

TEST_F(RecallPage, RecallWithoutASelectionSendsNothing)
{
    for (uint32_t id : {0x25110000u, 0x25210000u}) {
        SCOPED_TRACE(std::to_string(id));
        open(id);
        sent();
        // Taken anew in each pass, so the line logged by the first page cannot satisfy the check
        // for the second.
        size_t before = log().size();
        press("LOCAL@Frame Mem@Recall@Recall");
        EXPECT_TRUE(sent().empty());
        EXPECT_NE(log().substr(before).find("Recall: no file is selected"), std::string::npos);
    }
}

TEST_F(RecallPage, ExtAndAncCaptionsFollowCapacityAndDualLink)
{
    // The captions drawn in the header cells: the list's header text
    // colour inside a column's cell.
    auto caption_drawn = [&](int column) {
        // Each left edge is the one before plus its width, starting at the list's x of 109: 109 +
        // 50 = 159, 159 + 220 = 379, and so on to 605. If the list's column widths change, both
        // tables here must change with them.
        static const int left[7] = {109, 159, 379, 411, 443, 475, 605};
        static const int width[7] = {50, 220, 32, 32, 32, 130, 65};
        tick();
        // Counts the pixels of the header text colour. One is enough for a caption to count as
        // drawn, and the last pixel column of the cell is left out of the scan.
        int n = 0;
        for (int x = left[column]; x < left[column] + width[column] - 1; x++)
            for (int y = 272; y < 293; y++)
                n += screen.pixel(x, y) == 0xB4FFC8;
        return n > 0;
    };
    // Extended capacity on: every caption of the clip page stays.
    notify("Frame Mem@Status@Extended Capacity#1");
    // The page is opened after each capacity notification, so every check looks at captions drawn
    // under the new value. Columns 3, 4 and 6 are "Ext", "Anc" and "Duration".
    open(0x25210000);
    EXPECT_TRUE(caption_drawn(3));
    EXPECT_TRUE(caption_drawn(4));
    EXPECT_TRUE(caption_drawn(6));
    // Without it "Ext" is blank.
    notify("Frame Mem@Status@Extended Capacity#0");
    open(0x25210000);
    EXPECT_FALSE(caption_drawn(3));
    EXPECT_TRUE(caption_drawn(4));
    // The still page never shows "Anc".
    notify("Frame Mem@Status@Extended Capacity#1");
    open(0x25110000);
    EXPECT_TRUE(caption_drawn(3));
    EXPECT_FALSE(caption_drawn(4));
}

TEST_F(RecallPage, ExtAndAncBlankInSingleProcessorDualLink)
{
    // The panel's own switcher with the new frame memory (flag 8) and
    // without the dual-link flag (26).
    notify("Engineering Setup@System@Network Config@List#SWR001D001,SWR1,10.1.2.1,10.129.2.1,0.0.0.0");
    notify("Engineering Setup@System@System Config@Panel Assign#1,1,0,0,0,0");
    // The eight written digits and the 56 zeros make a flag string of 64 characters.
    notify("Engineering Setup@System@Install@License@Function List@SWR1#00010000" + std::string(56, '0'));
    notify("Frame Mem@Status@Extended Capacity#1");
    open(0x25210000);
    auto drawn = [&](int left) {
        tick();
        int n = 0;
        for (int y = 272; y < 293; y++)
            for (int x = 0; x < 31; x++)
                n += screen.pixel(left + x, y) == 0xB4FFC8;
        return n;
    };
    // Both captions must be there first; otherwise the zero counts at the end would prove nothing.
    // 411 and 443 are the left edges of "Ext" and "Anc".
    EXPECT_GT(drawn(411), 0);
    EXPECT_GT(drawn(443), 0);
    // The reference switcher goes to active-line code 6 while the page is
    // shown: the next status row leaves both captions blank.
    SYS_RefSwrActiveLine = 6;
    // The blank captions only mean something if the dual-link condition really holds, so the test
    // stops here when it does not.
    ASSERT_TRUE(isSingleProc_DualLink());
    // The active-line variable was written directly, so this message is what makes the page fill
    // its status row again without being reopened.
    lmsg(LMSG_FMCTRLCHANGE, 0, 2);
    EXPECT_EQ(drawn(411), 0);
    EXPECT_EQ(drawn(443), 0);
}

TEST_F(RecallPage, LocalMessagesOutOfRangeAreRefusedAndTheLoopGoesOn)
{
    open(0x25210000);
    sent();
    size_t before = log().size();
    // The channel bounds are tried one step outside each end, 8 and -1. The knob and folder
    // messages that follow name a file, a frame and a folder strip that the page does not have.
    lmsg(LMSG_FMSELCHANGE, 8);
    lmsg(LMSG_FMSELCHANGE, -1);
    lmsg(LMSG_FMOUTCHANGE, 12);
    lmsg(LMSG_KNOBVAR, 1, 7);
    lmsg(LMSG_KNOBVAR, 3, 99);
    lmsg(LMSG_FMFOLDERCHANGE, 0x1234, 3);
    lmsg(LMSG_PANEBTNSEL, 17);
    lmsg(LMSG_PANEQUIT, 999, 16);
    press("LOCAL@Frame Mem@Recall@Nothing");
    tick();
    EXPECT_TRUE(sent().empty());
    std::string l = log().substr(before);
    EXPECT_NE(l.find("Channel change: channel 8 is not 0-7"), std::string::npos) << l;
    EXPECT_NE(l.find("Channel change: channel -1 is not 0-7"), std::string::npos);
    EXPECT_NE(l.find("Output change: channel 12 is not 0-7"), std::string::npos);
    EXPECT_NE(l.find("Knob No: 7 is not a file of the list of 0"), std::string::npos);
    EXPECT_NE(l.find("Knob Viewer: frame 99 is not a frame of the selected clip"), std::string::npos);
    EXPECT_NE(l.find("Folder change: the folder strip is not this page's"), std::string::npos);
    // The two pane messages and the unknown command have no log line checked; for them the test
    // asks that nothing is sent and no window is open.
    EXPECT_EQ(GetWindow(), 0);
    // A model change still rebuilds the page's list.
    lmsg(LMSG_FMCTRLCHANGE, 0, 0);
    tick();
    notify("Info@Operation Setup Data@Direct Recall#true");
    EXPECT_EQ(BT_GetLamp(11), 1);
}

TEST_F(RecallPage, FolderReReadAsksForThePageAgain)
{
    open(0x25110000);
    // Cleared first, so the id found afterwards can only have been written by the folder message.
    // It is the id of the page already shown, which means the page asks to be created again.
    GL_CreatePage = 0;
    lmsg(LMSG_FMFOLDERCHANGE, 0, 0);
    EXPECT_EQ(GL_CreatePage, 0x25110000u);
}

} // namespace

namespace {

struct AssignCase {
    uint32_t page;
    int mp2;    // Multi Program 2 mode of M/E-1
    int assign; // 0 main, 1 sub
    int disabled;
};

class RecallMeClip : public PageTest {};

TEST_F(RecallMeClip, SubAssignedMainTreeAndMainAssignedSubTreeCannotRecall)
{
    // With mp2 at 1 the two pages are mirror images: 0x11760001 is disabled for assign 1 and
    // 0x15760001 for assign 0. With mp2 at 0 neither is disabled, even for the assign value that
    // would otherwise do it.
    const AssignCase cases[] = {
        {0x11760001, 1, 1, 1}, {0x11760001, 1, 0, 0}, {0x15760001, 1, 0, 1},
        {0x15760001, 1, 1, 0}, {0x11760001, 0, 1, 0}, {0x15760001, 0, 0, 0},
    };
    for (const AssignCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " mp2 " + std::to_string(c.mp2) + " assign " + std::to_string(c.assign));
        multiprogram2_me[1] = c.mp2;
        GL_MEAssign[0] = 1;
        GL_MainSubAssign[0] = c.assign;
        PageTable *row = me_key_kit::page_row(c.page);
        // The row is dereferenced next, so a page id without a row has to end the test here.
        ASSERT_NE(row, nullptr);
        open_row(*row);
        // Button 10 is expected at 0 in every case, whereas buttons 11 and 12 change together with
        // the disabled column.
        EXPECT_EQ(BT_GetVisible(10), 0);
        EXPECT_EQ(BT_GetVisible(11), c.disabled);
        EXPECT_EQ(BT_GetVisible(12), c.disabled);
        CreatePage(0x00110000);
    }
    // These are globals that outlive the fixture object, so they are put back to 0 for the tests
    // that run later.
    multiprogram2_me[1] = 0;
    GL_MEAssign[0] = GL_MainSubAssign[0] = 0;
}

} // namespace
