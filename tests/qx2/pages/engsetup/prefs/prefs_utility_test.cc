// Prefs/Utility page: the assignment rows decoded from the Set
// notifications, the action buttons and their command lists, Action Set
// with a GPI test fire, the menu shortcut capture, the register-name
// display, the output rows kept up to date, and the lock.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/prefs/prefs_utility.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

// Drives the page through the support kit's messages, presses and notifications, then compares
// list texts, lamps, button states and globals with what is expected. Two lists take part: list 1
// holds the 16 assignment rows and list 2 the commands of the chosen action. A test usually picks
// a row, an action and a command, presses Set and reads the outgoing put line. Messages pile up
// until sent() is called, so tests empty them before the step they measure. Model, panel type and
// lock have to be in place before the page is opened.
constexpr uint32_t kPrefs = 0x73240000;
const std::string kPU = "Engineering Setup@Panel@Prefs/Utility";
const std::string kSet = kPU + "@Set@";
// The LOCAL@ paths are the page's own buttons as the tests press them; kSet, without that prefix,
// is the path that is subscribed to, notified and put. kSet ends in @ so that a row number can
// follow directly.
const std::string kAction = "LOCAL@" + kPU + "@Action";

class PrefsUtilityPage : public PageTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, then the catalogue and page state are reset. These are
        // globals, so names or selections from an earlier test would otherwise show up in the next
        // one.
        PageTest::SetUp();
        PrefsCatalogue_Reset();
        PrefsUtility_Reset();
        GL_RegNameDisplay = 0;
        GL_SelectButtonID = 0;
        GL_ShortCutMenu = 0;
    }
    void TearDown() override
    {
        GL_RegNameDisplay = 0;
        PageTest::TearDown();
    }
    void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    void action(const char *name) { press_value(kAction.c_str(), name); }
    void open_prefs(int model = 64)
    {
        switcher(model);
        ASSERT_EQ(open(kPrefs), kPrefs);
        // Drops the messages sent while the page was created, so a later puts() or sent() holds
        // only what the test itself caused.
        sent();
    }
    // Empties the message record as well as filtering it: lines other than puts are gone after
    // this call. Use sent() where adds, reads or removes matter too.
    Lines puts() { return with_verbs(sent(), {"put"}); }
    // Lamps of the four action buttons 33-36.
    std::string lamps()
    {
        // One digit for each button, 33 first, so "0100" means that only button 34 is lit.
        std::string out;
        for (int id = 33; id <= 36; id++)
            out += std::to_string(BT_GetOnOff(id));
        return out;
    }
};

TEST_F(PrefsUtilityPage, CreationSubscribesAndRemovesOnLeaving)
{
    switcher(64);
    ASSERT_EQ(open(kPrefs), kPrefs);
    Lines lines = sent();
    for (int n = 0; n < 16; n++)
        EXPECT_TRUE(has(lines, "add " + kSet + std::to_string(n))) << n;
    EXPECT_TRUE(has(lines, "add Engineering Setup@Switcher@Output@Source"));
    EXPECT_TRUE(has(lines, "add Engineering Setup@Switcher@Output@Assign"));
    EXPECT_EQ(LS_GetNData(1), 16);
    // Column 0 counts the rows from 1 while the subscription paths count from 0, so row 15 reads
    // "16".
    EXPECT_STREQ(LS_GetData(1, 0, 15), "16");
    EXPECT_EQ(lamps(), "0000");
    EXPECT_EQ(bt_state(50), 0); // the panel is not of the small family
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    EXPECT_TRUE(has(lines, "remove " + kSet + "15"));
    EXPECT_TRUE(has(lines, "remove Engineering Setup@Switcher@Output@Assign"));
}

TEST_F(PrefsUtilityPage, SetNotificationsShowTheActions)
{
    open_prefs();
    struct Case {
        int row;
        const char *value, *want;
    };
    GL_RegNameDisplay = 0;
    // A value is "kind,code": kind 1 is a menu page, 2 a utility command, 3 a macro, 4 a shotbox.
    // Code 1040 is DCU GPI1, so 1051 gives 1051 - 1040 + 1 = GPI12. For a page, 73310102 shows as
    // 7331.2 and a low half of zero adds no suffix. Code 11 is hidden on model 64 and leaves the
    // row blank.
    const Case cases[] = {
        {3, "1,73310010", "Menu Page7331.10"}, {3, "1,73310102", "Menu Page7331.2"}, {4, "1,73240000", "Menu Page7324"},
        {5, "2,7", "2nd System Enbl"},         {6, "2,1051", "DCU GPI12 Test Fire"}, {7, "2,518", "FM Store"},
        {8, "3,12", "Macro 12 Recall"},        {9, "4,99", "Shotbox 99 Recall"},   {10, "2,11", ""},
        {11, "0,0", ""},
    };
    for (const Case &c : cases) {
        notify(kSet + std::to_string(c.row) + "#" + c.value);
        EXPECT_STREQ(LS_GetData(1, 1, c.row), c.want) << c.value;
    }
    // Ignored: the row keeps its text.
    for (const char *bad : {"2,4000", "3,251", "4,100", "5,1", "1", "2,7,9"})
        notify(kSet + "5#" + bad);
    // Row 5 got this text from the "2,7" case. The refused values are an unknown code, a macro
    // above 250, a shotbox above 99, an unknown kind, and one or three fields instead of two.
    EXPECT_STREQ(LS_GetData(1, 1, 5), "2nd System Enbl");
    notify(kSet + "16#2,7");
    EXPECT_EQ(PrefsAssign[5].kind, 0); // reset by the refused values
}

TEST_F(PrefsUtilityPage, Model256ShowsTheFirstRemotes)
{
    open_prefs(256);
    // Codes 1 and 2 are hidden on model 256, so codes 3 and 4 take the names Remote1 and Remote2.
    // The renaming has to reach both the assignment rows and the command list.
    notify(kSet + "0#2,3");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "SWR Remote1 Enbl");
    notify(kSet + "1#2,4");
    EXPECT_STREQ(LS_GetData(1, 1, 1), "SWR Remote2 Enbl");
    action("Utility Command");
    EXPECT_STREQ(LS_GetData(2, 1, 0), "SWR Remote1 Enbl");
    EXPECT_STREQ(LS_GetData(2, 1, 1), "SWR Remote2 Enbl");
}

TEST_F(PrefsUtilityPage, ActionButtonTwiceShowsThenClearsTheList)
{
    open_prefs();
    action("Utility Command");
    EXPECT_EQ(lamps(), "0100");
    EXPECT_GT(LS_GetNData(2), 80);
    EXPECT_STREQ(LS_GetData(2, 1, 0), "SWR Remote1 Enbl");
    EXPECT_EQ(ActionMode, 2);
    action("Utility Command");
    EXPECT_EQ(lamps(), "0000");
    EXPECT_EQ(LS_GetNData(2), 0);
    EXPECT_EQ(ActionMode, 0);
    // Pressing the lit action again emptied the list above; pressing a different one, as with
    // Shotbox Recall below, switches straight over. Macro n stands in row n - 1, so row 249 is
    // macro 250.
    action("Macro Recall");
    EXPECT_EQ(lamps(), "0010");
    EXPECT_EQ(LS_GetNData(2), 250);
    EXPECT_STREQ(LS_GetData(2, 1, 249), "Macro 250 Recall");
    action("Shotbox Recall");
    EXPECT_EQ(lamps(), "0001");
    EXPECT_EQ(LS_GetNData(2), 99);
}

TEST_F(PrefsUtilityPage, GpiTestFireSetWithTheChosenNumber)
{
    open_prefs();
    SendMessage(LMSG_LISTSEL, 1, 5, 0, 0);
    action("Utility Command");
    int row = -1;
    // The row is looked up by name because hidden commands shift the positions in list 2.
    for (int r = 0; r < LS_GetNData(2); r++)
        if (std::string(LS_GetData(2, 1, r)) == "DCU GPI ? Test Fire")
            row = r;
    ASSERT_GE(row, 0);
    SendMessage(LMSG_LISTSEL, 2, row, 0, 0);
    EXPECT_EQ(UtlGpiMode, 3);
    EXPECT_EQ(UtlGpiMax, 50);
    // Knob 4 supplies the number for the "?" in the command name. Set then sends the code of that
    // one GPI: 1040 + 12 - 1 = 1051.
    knob(4, 12);
    sent();
    press(("LOCAL@" + kPU + "@Set").c_str());
    EXPECT_EQ(puts(), (Lines{"put " + kSet + "5#2,1051"}));
    // A plain command takes the GPI knob away again.
    knob(3, 1);
    EXPECT_EQ(UtlGpiMode, 0);
    press(("LOCAL@" + kPU + "@Set").c_str());
    EXPECT_EQ(puts(), (Lines{"put " + kSet + "5#2,1"}));
    press(("LOCAL@" + kPU + "@Clear").c_str());
    EXPECT_EQ(puts(), (Lines{"put " + kSet + "5#0,0"}));
}

TEST_F(PrefsUtilityPage, MacroSetAndNamesFollowTheDisplaySwitch)
{
    open_prefs();
    notify("Macro@Register@List#12,x,INTRO,y");
    notify(kSet + "2#3,12");
    EXPECT_STREQ(LS_GetData(1, 1, 2), "Macro 12 Recall");
    action("Macro Recall");
    // Knobs count from 1 and rows from 0: knob 1 at 3 picks assignment row 2, and knob 3 at 12
    // picks list row 11, macro 12.
    knob(1, 3);
    knob(3, 12);
    sent();
    press(("LOCAL@" + kPU + "@Set").c_str());
    EXPECT_EQ(puts(), (Lines{"put " + kSet + "2#3,12"}));
    press(("LOCAL@" + kPU + "@Reg Name Display").c_str());
    EXPECT_EQ(GL_RegNameDisplay, 1);
    EXPECT_EQ(BT_GetOnOff(51), 1);
    Lines lines = sent();
    // The two lists change by different routes. The command list is rewritten at once and keeps
    // its line, while the assignment rows are read again and change when the answer arrives, which
    // the notification below plays.
    EXPECT_TRUE(has(lines, "read " + kSet + "2"));
    EXPECT_TRUE(has(lines, "put Info@Operation Setup Data@Reg Name Display#1"));
    EXPECT_STREQ(LS_GetData(2, 1, 11), "Macro INTRO Rcl");
    EXPECT_EQ(LS_GetNowLine(2), 11);
    notify(kSet + "2#3,12");
    EXPECT_STREQ(LS_GetData(1, 1, 2), "Macro INTRO Rcl");
    // A new name shows at once in both lists.
    notify("Macro@Register@List#12,x,OUTRO,y");
    EXPECT_STREQ(LS_GetData(1, 1, 2), "Macro OUTRO Rcl");
    EXPECT_STREQ(LS_GetData(2, 1, 11), "Macro OUTRO Rcl");
}

TEST_F(PrefsUtilityPage, MenuShortcutCaptureStoresThePageOnReturn)
{
    open_prefs();
    SendMessage(LMSG_LISTSEL, 1, 7, 0, 0);
    // Set to a nonzero value beforehand so that the check further down proves that Menu Shortcut
    // clears it.
    UtlActionMode = 1;
    action("Menu Shortcut");
    Lines lines = sent();
    EXPECT_TRUE(has(lines, "put " + kPU + "@Short Cut#1,0"));
    EXPECT_TRUE(has(lines, "add " + kPU + "@Panel Select"));
    EXPECT_EQ(lamps(), "1000");
    EXPECT_EQ(UtlActionMode, 0);
    // The panel reports the button; the runtime returns to this page.
    GL_SelectButtonID = 7;
    GL_ShortCutMenu = 0x73310010;
    // Leaving and reopening the page is what completes the capture: on creation it stores the
    // reported menu in the reported row, 7, and keeps that row and the action selected.
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    ASSERT_EQ(open(kPrefs), kPrefs);
    lines = sent();
    EXPECT_TRUE(has(lines, "put " + kSet + "7#1,0x73310010"));
    EXPECT_EQ(PrefsAssignSelect, 7);
    EXPECT_EQ(lamps(), "1000");
    // Another action ends the capture.
    action("Macro Recall");
    EXPECT_TRUE(has(sent(), "put " + kPU + "@Short Cut#0,0"));
    EXPECT_EQ(MenuShortCutSelect, 0);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    ASSERT_EQ(open(kPrefs), kPrefs);
    EXPECT_EQ(ActionMode, 0);
    EXPECT_EQ(PrefsAssignSelect, 0);
}

TEST_F(PrefsUtilityPage, OutputRowsFollowTheirSources)
{
    open_prefs();
    notify("Engineering Setup@Switcher@Output@Source#12,CAM 12,0");
    notify("Engineering Setup@Switcher@Output@Assign#3,12,0");
    // Code 258 is output 3, since the output codes start at 256. Its text is the name of source 12
    // plus " ST", so renaming the source alone must rewrite the row without a new Set
    // notification.
    notify(kSet + "1#2,258");
    EXPECT_STREQ(LS_GetData(1, 1, 1), "CAM 12 ST");
    notify("Engineering Setup@Switcher@Output@Source#12,Camera 12,0");
    EXPECT_STREQ(LS_GetData(1, 1, 1), "Camera 12 ST");
}

TEST_F(PrefsUtilityPage, LinkBOutputsMarkedInDualLink)
{
    open_prefs();
    notify("Engineering Setup@Switcher@Output@Assign#2,114,0");
    SYS_3DMode = 1;
    action("Utility Command");
    EXPECT_EQ(ActionMode, 2);
    // SToffset counts the commands offered before the outputs and knob 3 counts from 1, so
    // SToffset + 2 lands on output 2, the one fed by source 114.
    knob(3, SToffset + 2);
    EXPECT_EQ(bt_state(37), 1);
    knob(3, SToffset + 1);
    EXPECT_EQ(bt_state(37), 0);
    notify(kSet + "0#2,257");
    SYS_3DMode = 0;
}

TEST_F(PrefsUtilityPage, SmallPanelsHaveNoKeyBusJump)
{
    const int panel = SYS_RefPnlType;
    SYS_RefPnlType = 8;
    open_prefs();
    // Button 50 reads -1 here against 0 in the creation test, where the panel is of another type.
    EXPECT_EQ(bt_state(50), -1);
    EXPECT_EQ(bt_state(49), 0);
    SYS_RefPnlType = panel;
}

TEST_F(PrefsUtilityPage, LockedPageSelectsButSetsNothing)
{
    lock_file(root, {kPrefs});
    open_prefs();
    for (int id : {33, 34, 35, 36, 37, 38, 51})
        EXPECT_EQ(bt_state(id), 1) << id;
    EXPECT_EQ(bt_state(49), 0);
    knob(1, 4);
    EXPECT_EQ(PrefsAssignSelect, 3);
    SendMessage(LMSG_LISTSEL, 1, 9, 0, 0);
    EXPECT_EQ(PrefsAssignSelect, 9);
    // The touch lands at x = 112 + 98 + 40 = 250, on the second action button. Choosing rows still
    // works on a locked page, but the action must not start.
    touch(112 + 98 * 1 + 40, 390); // Utility Command
    EXPECT_EQ(ActionMode, 0);
    EXPECT_TRUE(puts().empty());
}

} // namespace
