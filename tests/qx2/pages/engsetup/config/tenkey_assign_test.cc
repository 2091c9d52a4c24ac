// 10 Key Region Assign page: the layout of each panel model, the Region
// list of the switcher model, the Set notification and the cell it
// changes, Set, Clear and Default, MASTER on the panel with the
// multi-function pad, the memory-recall area's button numbers, All Select
// mode and the page entered again.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/config/panel_config.h"
#include "qx2/pages/keyframe/tenkey_region.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <cstring>
#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;
using namespace tenkey;

constexpr uint32_t kPage = 0x73210007;
const std::string kTK = "Engineering Setup@Panel@Config@10 Key Region Assign";

class TenKeyAssignPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        TenKeyAssign_Reset();
        switcher(64);
        // The panel type and the pad flag are globals that outlast a test, so they start from the
        // plain panel here and are put back in TearDown. A test that wants another panel sets them
        // before open_page(), because the page picks its layout on entry.
        SYS_RefPnlType = 0;
        SYS_PnlMFVP = 0;
    }
    void TearDown() override
    {
        SYS_RefPnlType = 0;
        SYS_PnlMFVP = 0;
        TenKeyAssign_Reset();
        PageTest::TearDown();
    }
    Lines open_page()
    {
        EXPECT_EQ(open(kPage), kPage);
        return sent();
    }
    // n is the button number on the wire and counts from 1, while BtnNo and the cell index count
    // from 0: set(3, ...) fills BtnNo[2]. The names are four comma-separated fields, one per slot.
    void set(int n, const std::string &names) { notify(kTK + "@Set@" + std::to_string(n) + "#" + names); }
    // A touch on cell i of the shown layout, then the tick that handles it.
    void cell(const CellRect *rects, int i)
    {
        // The offset of 5 puts the touch inside the cell rather than on its border.
        SendMessage(MSG_TOUCHDOWN, rects[i].left + 5, rects[i].top + 5, 1, 0);
        tick(10);
    }
    void region(int row)
    {
        // List 2 holds the regions and list 1 the four slots of the chosen button. The cursor has
        // to move first, as the message only tells the page that a row was selected.
        LS_SetNowLine(2, row);
        SendMessage(LMSG_LISTSEL, 2, row, 0, 0);
    }
    void slot(int s)
    {
        LS_SetNowLine(1, s);
        SendMessage(LMSG_LISTSEL, 1, s, 0, 0);
    }
    int region_row(const char *name)
    {
        for (int r = 0; r < LS_GetNData(2); r++)
            if (!std::strcmp(LS_GetData(2, 1, r), name))
                return r;
        // A name that is not listed gives -1, which the list test uses to show that a region is
        // absent.
        return -1;
    }
    Lines puts() { return with_verbs(sent(), {"put"}); }
};

TEST_F(TenKeyAssignPage, LayoutOfThePanelModel)
{
    struct Case {
        int type, mfvp, mode, buttons;
        const char *gxn;
        int area_buttons; // state of 53 and 54
    };
    // The button count is also the last number read on entry: the third case has 7 buttons, so
    // @Set@7 is read and @Set@8 is not. Area buttons 53 and 54 are usable (state 0) only in that
    // case and hidden (state 2) in the others.
    const Case cases[] = {
        {0, 0, 0, 22, "false", 2},
        {8, 1, 1, 12, "true", 2}, // the 2444 family wins over the pad
        {0, 1, 2, 7, "6444ERegSel", 0},
    };
    for (const Case &c : cases) {
        SYS_RefPnlType = c.type;
        SYS_PnlMFVP = c.mfvp;
        const Lines lines = open_page();
        EXPECT_EQ(GL_GXN_Mode, c.mode) << c.type;
        EXPECT_EQ(RegBtnMax, c.buttons) << c.type;
        EXPECT_TRUE(has(lines, "put " + kTK + "@Gxn#" + c.gxn)) << c.type;
        EXPECT_TRUE(has(lines, "read " + kTK + "@Set@" + std::to_string(c.buttons))) << c.type;
        EXPECT_FALSE(has(lines, "read " + kTK + "@Set@" + std::to_string(c.buttons + 1))) << c.type;
        EXPECT_EQ(bt_state(53), c.area_buttons) << c.type;
        EXPECT_EQ(bt_state(54), c.area_buttons) << c.type;
    }
}

TEST_F(TenKeyAssignPage, RegionListOfTheSwitcherModel)
{
    open_page();
    EXPECT_EQ(LS_GetNData(2), 40);
    EXPECT_EQ(region_row("MASTER"), -1);
    switcher(256);
    open_page();
    // The 256 model drops VQE3 and VQE4, so 40 regions become 38. Column 0 counts from 1 without a
    // gap, which is why row 37 shows "38", and the knob's limit follows the new length.
    EXPECT_EQ(LS_GetNData(2), 38);
    EXPECT_EQ(region_row("VQE3"), -1);
    EXPECT_EQ(region_row("VQE4"), -1);
    EXPECT_STREQ(LS_GetData(2, 0, 37), "38");
    EXPECT_STREQ(LS_GetData(2, 1, 18), "VQE5");
    EXPECT_EQ(RegBtn_Knob_Max, 38);
    SYS_PnlMFVP = 1;
    open_page();
    EXPECT_EQ(LS_GetNData(2), 39);
    // MASTER is appended as the last row, so the rows of the other regions stay where they were.
    EXPECT_STREQ(LS_GetData(2, 1, 38), "MASTER");
}

TEST_F(TenKeyAssignPage, SetNotificationFillsTheButtonAndTheList)
{
    open_page();
    set(3, "M/E1,USER2,No Assign,No Assign");
    tick(10);
    // Only real regions count, the two No Assign fields do not. The caption is the name broken
    // over two lines to fit the cell.
    EXPECT_EQ(BtnNo[2].count, 2);
    EXPECT_STREQ(BtnNo[2].caption[0], "M/E\n  1");
    EXPECT_EQ(BtnNo[2].region[1], 5);
    set(3, "M/E1,USER2"); // two fields: ignored
    set(23, "M/E1,USER2,No Assign,No Assign"); // no such button
    // Beyond the int range: refused, not wrapped to button 3.
    notify(kTK + "@Set@4294967299#P/P,No Assign,No Assign,No Assign");
    // The first name still stands after the three notifications above, so a refused line leaves
    // the earlier assignment whole.
    EXPECT_STREQ(BtnNo[2].name[0], "M/E1");
    EXPECT_NE(log().find("10 Key Region Assign: " + kTK + "@Set@4294967299 refused"), std::string::npos);
    set(3, "M/E1,BOGUS,No Assign,No Assign");  // USER2 stays: its region is kept
    EXPECT_STREQ(BtnNo[2].name[1], "USER2");
    EXPECT_EQ(BtnNo[2].count, 2);
    cell(RegBtnRect, 2);
    // Touching a cell makes it the chosen button and copies its names into the slot list.
    EXPECT_EQ(BtnNoSet, 2);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "M/E1");
    EXPECT_STREQ(LS_GetData(1, 1, 1), "USER2");
}

TEST_F(TenKeyAssignPage, SetClearAndDefault)
{
    open_page();
    set(5, "M/E1,No Assign,No Assign,No Assign");
    tick(10);
    cell(RegBtnRect, 4);
    slot(1);
    region(region_row("DEV3"));
    sent();
    press(("LOCAL@" + kTK + "@Set").c_str());
    slot(0);
    press(("LOCAL@" + kTK + "@Clear").c_str());
    press(("LOCAL@" + kTK + "@Default").c_str());
    // Set sends all four fields, not just the changed slot: M/E1 comes from the stored button and
    // DEV3 from the region list. Default needs two puts, in this order. Comparing the whole list
    // also proves that nothing else was put.
    EXPECT_EQ(puts(), (Lines{"put " + kTK + "@Set@5#M/E1,DEV3,No Assign,No Assign",
                             "put " + kTK + "@Set@5#No Assign,No Assign,No Assign,No Assign",
                             "put " + kTK + "@Default#true", "put " + kTK + "@Default Recall#true"}));
}

TEST_F(TenKeyAssignPage, MasterOnlyFirstAndAlone)
{
    // The pad must be present before the page opens, otherwise the region list has no MASTER row
    // to select.
    SYS_PnlMFVP = 1;
    open_page();
    set(2, "M/E2,USER1,No Assign,No Assign");
    tick(10);
    cell(RegBtnRect_6444E_RegSel, 1);
    region(region_row("MASTER"));
    slot(0);
    EXPECT_EQ(bt_state(49), 0);
    sent();
    press(("LOCAL@" + kTK + "@Set").c_str());
    // MASTER pushes out the button's other regions, so USER1 in the second slot is replaced by No
    // Assign.
    EXPECT_EQ(puts(), Lines{"put " + kTK + "@Set@2#MASTER,No Assign,No Assign,No Assign"});
    slot(1);
    // With MASTER under the region cursor, button 49 is enabled for the first slot only.
    EXPECT_EQ(bt_state(49), 1);
    set(2, "MASTER,No Assign,No Assign,No Assign");
    tick(10);
    region(region_row("USER3"));
    EXPECT_EQ(bt_state(49), 1); // the first slot shows MSTR
    slot(0);
    // Another region may still replace MASTER in the first slot, so the button comes back there.
    EXPECT_EQ(bt_state(49), 0);
}

TEST_F(TenKeyAssignPage, MemoryRecallAreaNumbersFromEight)
{
    SYS_PnlMFVP = 1;
    open_page();
    press_value(("LOCAL@" + kTK + "@VorlaPadSel").c_str(), "Memory Recall");
    Lines lines = sent();
    EXPECT_TRUE(has(lines, "put " + kTK + "@Gxn#6444EMemRcl"));
    EXPECT_TRUE(has(lines, "read " + kTK + "@Set@8"));
    EXPECT_TRUE(has(lines, "read " + kTK + "@Set@22"));
    // The area covers wire numbers 8 to 22, which makes 15 buttons. Cell i has wire number i + 8
    // but label i + 1: BtnNo[2] is labelled "3", is filled by @Set@10 and is put as @Set@10.
    EXPECT_EQ(RegBtnMax, 15);
    tick(10);
    EXPECT_STREQ(BtnNo[2].label, "3");
    set(10, "GPI,No Assign,No Assign,No Assign");
    tick(10);
    EXPECT_STREQ(BtnNo[2].name[0], "GPI");
    cell(RegBtnRect_6444E_MemRcl, 2);
    region(region_row("RTR"));
    slot(0);
    sent();
    press(("LOCAL@" + kTK + "@Set").c_str());
    EXPECT_EQ(puts(), Lines{"put " + kTK + "@Set@10#RTR,No Assign,No Assign,No Assign"});
    press_value(("LOCAL@" + kTK + "@VorlaPadSel").c_str(), "Memory Recall"); // already shown
    EXPECT_TRUE(sent().empty());
}

TEST_F(TenKeyAssignPage, AllSelectSendsTheRegionsOfATouchedButton)
{
    open_page();
    set(1, "M/E1,DEV2,No Assign,No Assign");
    tick(10);
    sent();
    press("LOCAL@All Select");
    Lines lines = sent();
    EXPECT_TRUE(has(lines, "add " + kTK + "@Select@1"));
    EXPECT_TRUE(has(lines, "add " + kTK + "@Select@69"));
    EXPECT_EQ(RegAllSelect, 1);
    EXPECT_EQ(bt_state(49), 1);
    notify(kTK + "@Select@97#true");
    // One selected region is enough to light the button: DEV2 (97) is reported on, M/E1 (1) is
    // not.
    EXPECT_EQ(BtnNo[0].lamp, 1);
    cell(RegBtnRect, 0); // lit: both regions off
    cell(RegBtnRect, 6); // no region: nothing
    // A lit button turns off each of its regions, even M/E1, which was never reported on.
    EXPECT_EQ(puts(), (Lines{"put " + kTK + "@Select@1#false", "put " + kTK + "@Select@97#false"}));
    notify(kTK + "@Select@97#false");
    EXPECT_EQ(BtnNo[0].lamp, 0);
    press("LOCAL@All Select");
    lines = sent();
    EXPECT_TRUE(has(lines, "remove " + kTK + "@Select@97"));
    EXPECT_EQ(RegAllSelect, 0);
    EXPECT_EQ(bt_state(49), 0);
}

TEST_F(TenKeyAssignPage, EnteringAgainKeepsTheListsButChoosesButtonOne)
{
    open_page();
    cell(RegBtnRect, 6);
    slot(2);
    SendMessage(LMSG_KNOBVAR, 2, 9, 0, 0);
    EXPECT_EQ(BtnNoSet, 6);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    // Entering this panel model puts the same line, but open_page() has already taken that one, so
    // this one was sent later.
    EXPECT_TRUE(has(sent(), "put " + kTK + "@Gxn#false"));
    open_page();
    EXPECT_EQ(BtnNoSet, 0);
    EXPECT_EQ(LS_GetNowLine(1), 2);
    // The knob counts from 1 and the row from 0, so knob value 9 is row 8. Both list cursors
    // survive leaving the page, while the chosen button goes back to the first.
    EXPECT_EQ(LS_GetNowLine(2), 8);
}

TEST_F(TenKeyAssignPage, LockedPageTakesNoTouch)
{
    lock_file(root, {kPage});
    open_page();
    for (int id : {49, 50, 51, 52})
        EXPECT_EQ(bt_state(id), 1) << id;
    cell(RegBtnRect, 6);
    // Cell 6 would become the chosen button on an unlocked page.
    EXPECT_EQ(BtnNoSet, 0);
}

} // namespace
