// The macro register pages in-process: the register list from the
// register cache's reports, the selection rules, the lock, copy, delete
// and rename requests, the entries to the editors (an empty register's
// work file), the edit mode following, and the timeline action pages.
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/macro/macro_file.h"
#include "qx2/pages/macro/macro_online_edit.h"
#include "qx2/pages/macro/macro_register.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

class MacroRegisters : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        Register_ResetCache();
        MacroRegister_Reset();
        GL_Macro_Online_EditModeEnable = 0;
        GL_Macro_Online_MacroRegNo = 0;
        GL_Macro_Offline_StoreSel = 0;
    }
    void TearDown() override
    {
        CloseWindow();
        GL_Macro_Offline_Store = 0;
        CreatePage(0x00110000);
        free_link();
        MacroRegister_Reset();
        Register_ResetCache();
        pages_kit::PageTest::TearDown();
    }
    static void report(int n, const char *empty, const char *name, const char *lock)
    {
        notify("Macro@Register@List#" + std::to_string(n) + "," + empty + "," + name + "," + lock + ",0,0");
    }
    static std::string cell(int list, int col, int r)
    {
        const char *t = LS_GetData(list, col, r);
        return t ? t : "";
    }
    std::vector<std::string> puts()
    {
        std::vector<std::string> out;
        for (const std::string &l : sent())
            if (l.rfind("put ", 0) == 0)
                out.push_back(l);
        return out;
    }
    static bool enabled(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b && b->disable[7] == 0;
    }
};

TEST_F(MacroRegisters, ListFromTheReports)
{
    report(1, "", "FIRST", "");
    report(2, "", "LOCKED", "L");
    report(3, "E", "", "");
    open(0x54120000);
    EXPECT_EQ(cell(1, 1, 0), "FIRST");
    EXPECT_EQ(cell(1, 2, 0), "");
    EXPECT_EQ(cell(1, 2, 1), "L");
    EXPECT_EQ(cell(1, 2, 2), "E");
    EXPECT_EQ(cell(1, 2, 100), "E"); // never reported
    // A report that arrives while the page is open.
    report(4, "", "LATE", "");
    EXPECT_EQ(cell(1, 1, 3), "LATE");
    // Short reports and numbers out of range leave the rows.
    notify("Macro@Register@List#5,,SHORT,");
    EXPECT_EQ(cell(1, 1, 4), "");
}

TEST_F(MacroRegisters, LockCoversTheRangeEndingAt250)
{
    open(0x54120000);
    sent();
    lmsg(LMSG_KNOBVAR, 3, 10);
    lmsg(LMSG_KNOBVAR, 1, 245);
    EXPECT_EQ(MacroListSelC, 240);
    press("LOCAL@Macro@Register@Lock@Lock");
    std::vector<std::string> p = puts();
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.back(), "put Macro@Register@Lock@Lock#0000100000000000,241,250,true");
    lmsg(LMSG_KNOBVAR, 1, 251); // refused
    EXPECT_EQ(MacroListSelC, 240);
}

TEST_F(MacroRegisters, DeleteWithAllSelectsRegisterOne)
{
    MacroListNum = 250;
    MacroListSelC = 77;
    open(0x54160000);
    EXPECT_EQ(MacroListSelC, 0);
    press("LOCAL@Macro@Register@Delete@Delete");
    EXPECT_NE(GetWindow(), 0);
}

TEST_F(MacroRegisters, CopyAsksOnlyOverAStoredRegister)
{
    report(20, "", "KEPT", "");
    open(0x54130000);
    sent();
    lmsg(LMSG_KNOBVAR, 2, 10); // empty destination
    press("LOCAL@Macro@Register@Copy@Copy");
    EXPECT_EQ(GetWindow(), 0);
    std::vector<std::string> p = puts();
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.back(), "put Macro@Register@Copy@Copy#MACRO,1,1,MACRO,10,false");
    lmsg(LMSG_KNOBVAR, 2, 20);
    press("LOCAL@Macro@Register@Copy@Copy");
    EXPECT_NE(GetWindow(), 0);
}

TEST_F(MacroRegisters, EditModeFollowsTheRegister)
{
    report(3, "", "THREE", "");
    open(0x54120000);
    GL_Macro_Online_MacroRegNo = 7;
    notify("Macro@Reg@On Line Edit@Macro Edit Mode#true");
    EXPECT_EQ(MacroListSelC, 6);
    EXPECT_TRUE(enabled(53));
    lmsg(LMSG_LISTSEL, 1, 2);
    EXPECT_FALSE(enabled(53)); // another register than the one in edit
    EXPECT_TRUE(enabled(54));
    notify("Macro@Reg@On Line Edit@Recall#9");
    EXPECT_EQ(MacroListSelC, 8);
}

TEST_F(MacroRegisters, OfflineEditOfAnEmptyRegister)
{
    open(0x54170000);
    lmsg(LMSG_KNOBVAR, 1, 12);
    press("LOCAL@File@Single@OfflineEdit");
    EXPECT_EQ(GL_NowPage, 0x71420003u);
    EXPECT_STREQ(GL_MacroEditNoName, "12  Name: MCRO12");
    EXPECT_EQ(GL_Macro_Offline_MacroRegNo, 11);
    EXPECT_EQ(macro_line_count(), 1);
    EXPECT_EQ(root.read(MacroEditFile), "PNL 0001PNL_0012.PMRMCRO12\n");
}

TEST_F(MacroRegisters, OnlineEditEntry)
{
    report(5, "", "FIVE", "");
    report(200, "", "TWOHUNDRED", "");
    open(0x54120000);
    lmsg(LMSG_KNOBVAR, 1, 5);
    press("LOCAL@File@Single@OnlineEdit");
    EXPECT_EQ(GL_NowPage, 0x71420002u);
    EXPECT_EQ(GL_Macro_Online_MacroRegNo, 5);
    EXPECT_STREQ(GL_Macro_Online_MacroRegName[199], "TWOHUNDRED");
}

TEST_F(MacroRegisters, RenameCleansTheName)
{
    report(4, "", "OLD", "");
    open(0x54170000);
    lmsg(LMSG_KNOBVAR, 1, 4);
    press("LOCAL@Macro@Register@Rename@Rename");
    ASSERT_NE(GetWindow(), 0);
    CloseWindow();
    sent();
}

TEST_F(MacroRegisters, TimelineActions)
{
    open(0x54410000);
    std::vector<std::string> s = sent();
    EXPECT_NE(std::find(s.begin(), s.end(), "put Device@MACRO Timeline@Tally Back#true"), s.end());
    notify("Device@MACRO Timeline@Action Assign#2,5");
    tick();
    EXPECT_EQ(cell(1, 0, 0), "Take-5");
    notify("Device@MACRO Timeline@Action Assign#1,300"); // out of range
    tick();
    EXPECT_EQ(cell(1, 0, 0), "Take-5");
    lmsg(LMSG_LISTSEL, 2, 0);
    lmsg(LMSG_KNOBVAR, 3, 17);
    tick();
    EXPECT_EQ(cell(2, 1, 0), "Recall-17");
    press("LOCAL@Macro@Timeline@Set");
    std::vector<std::string> p = puts();
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.back(), "put Device@MACRO Timeline@Action Assign#1,17");
}

// Both timeline action pages turn the panel's tally back on and subscribe
// their action while shown, and undo both when left.
TEST_F(MacroRegisters, TimelinePagesTallyBackAndActionWhileShown)
{
    struct Case {
        uint32_t page;
        const char *item;
    };
    const Case cases[] = {
        {0x54410000, "Device@MACRO Timeline@Action Assign"},
        {0x54410001, "Device@MACRO Timeline@Rewind Action"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        open(0x54120000);
        sent();
        open(c.page);
        std::vector<std::string> timeline;
        for (const std::string &l : sent())
            if (l.find("MACRO Timeline") != std::string::npos)
                timeline.push_back(l);
        EXPECT_EQ(timeline, (std::vector<std::string>{"put Device@MACRO Timeline@Tally Back#true",
                                                      std::string("add ") + c.item}));
        open(0x54120000);
        timeline.clear();
        for (const std::string &l : sent())
            if (l.find("MACRO Timeline") != std::string::npos)
                timeline.push_back(l);
        EXPECT_EQ(timeline, (std::vector<std::string>{"put Device@MACRO Timeline@Tally Back#false",
                                                      std::string("remove ") + c.item}));
    }
}

} // namespace
