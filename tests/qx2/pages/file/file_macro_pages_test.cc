// The Macro File page and its File Edit page in-process: the register list
// from the register cache, the door from side A to the File Edit page, the
// subscriptions of the on-line edit state, the "On Line Edit" and "Off Line
// Edit" doors with the hand-over each editor expects, and the store of the
// work file back into its register when the File Edit page opens again.
#include "qx2/pages/file/pc_file_macro.h"

#include "qx2/objects/objects.h"
#include "qx2/pages/macro/macro_file.h"
#include "qx2/pages/macro/macro_offline_edit.h"
#include "qx2/pages/macro/macro_online_edit.h"
#include "qx2/pages/macro/macro_register.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kFilePage = 0x71420000, kEditPage = 0x71420001, kOnline = 0x71420002, kOffline = 0x71420003;

class MacroFilePages : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        Register_ResetCache();
        MacroRegister_Reset();
        pc_file_macro_Reset();
        GL_Macro_Online_EditModeEnable = 0;
        GL_Macro_Online_MacroRegNo = 0;
        GL_Macro_Offline_StoreSel = 0;
        GL_Macro_Offline_RegStore = 0;
        std::snprintf(DEV_Pnl[0].hostname, sizeof DEV_Pnl[0].hostname, "PNL001D001");
        DEV_MyPnl[0] = &DEV_Pnl[0];
        SYS_MyPnlMax = 1;
    }
    void TearDown() override
    {
        GL_Macro_Offline_Store = 0;
        CreatePage(0x00110000);
        File_XferList_RemoveAll(&FileXferList);
        StoreError_PaneID = 0;
        pc_file_macro_Reset();
        MacroRegister_Reset();
        Register_ResetCache();
        DEV_MyPnl[0] = nullptr;
        SYS_MyPnlMax = 0;
        PageTest::TearDown();
    }
    static void report(int n, const char *empty, const char *name, const char *lock)
    {
        notify("Macro@Register@List#" + std::to_string(n) + "," + empty + "," + name + "," + lock + ",0,0");
    }
    static std::string cell(int col, int r)
    {
        const char *t = LS_GetData(1, col, r);
        return t ? t : "";
    }
    static bool enabled(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b && b->disable[7] == 0;
    }
    static std::vector<std::string> pairs()
    {
        std::vector<std::string> out;
        for (XferNode *n = FileXferList; n; n = n->next)
            out.push_back(std::string(n->source) + " > " + n->destination);
        return out;
    }
    // The File Edit page opened from side A's row `reg` (1-based).
    static void edit_register(int reg)
    {
        open(kFilePage);
        lmsg(LMSG_KNOBVAR, 1, reg);
        press("LOCAL@File@Single@Detail A");
    }
    std::string work() { return root.read(MacroEditFile); }
};

TEST_F(MacroFilePages, RegisterListAndTheDoorToFileEdit)
{
    report(1, "", "FIRST", "");
    report(3, "E", "", "");
    open(kFilePage);
    EXPECT_EQ(cell(0, 0), "1");
    EXPECT_EQ(cell(1, 0), "FIRST");
    EXPECT_EQ(cell(1, 2), "");
    EXPECT_EQ(cell(0, 249), "250");
    EXPECT_EQ(LS_GetNData(1), 250);
    // A report that comes while the page is shown.
    report(2, "", "LATE", "");
    EXPECT_EQ(cell(1, 1), "LATE");
    lmsg(LMSG_KNOBVAR, 1, 2);
    EXPECT_EQ(ListSelA, 1);
    // Rows outside the list are refused.
    lmsg(LMSG_KNOBVAR, 1, 251);
    lmsg(LMSG_LISTSEL, 1, -1);
    EXPECT_EQ(ListSelA, 1);
    press("LOCAL@File@Single@Detail A");
    EXPECT_EQ(GL_NowPage, kEditPage);
    EXPECT_EQ(ListSelC, 1);
    EXPECT_EQ(cell(1, 1), "LATE");
}

TEST_F(MacroFilePages, FileEditSubscribesTheOnlineEditStateWhileShown)
{
    GL_Macro_Online_MacroRegNo = 8;
    GL_Macro_Online_TrueOrFalse = 1;
    open(kEditPage);
    EXPECT_EQ(GL_Macro_Online_MacroRegNo, 0);
    EXPECT_EQ(GL_Macro_Online_TrueOrFalse, 0);
    std::vector<std::string> s = sent();
    std::vector<std::string> subs;
    for (const std::string &l : s)
        if (l.find("On Line Edit") != std::string::npos)
            subs.push_back(l);
    EXPECT_EQ(subs, (std::vector<std::string>{"add Macro@Reg@On Line Edit@Macro Edit Mode",
                                              "add Macro@Reg@On Line Edit@Recall"}));
    open(0x54120000);
    subs.clear();
    for (const std::string &l : sent())
        if (l.rfind("remove Macro@Reg@On Line Edit", 0) == 0)
            subs.push_back(l);
    ASSERT_GE(subs.size(), 2u);
    EXPECT_EQ(subs[0], "remove Macro@Reg@On Line Edit@Recall");
    EXPECT_EQ(subs[1], "remove Macro@Reg@On Line Edit@Macro Edit Mode");
}

TEST_F(MacroFilePages, OnlineEditDoorHandsOverTheRegisterAndTheNames)
{
    report(5, "", "FIVE", "");
    report(99, "", "LAST", "");
    edit_register(5);
    ASSERT_EQ(GL_NowPage, kEditPage);
    EXPECT_TRUE(enabled(5));
    press("LOCAL@File@Single@OnlineEdit");
    EXPECT_EQ(GL_NowPage, kOnline);
    EXPECT_EQ(GL_Macro_Online_MacroRegNo, 5);
    EXPECT_STREQ(GL_Macro_Online_MacroRegName[4], "FIVE");
    EXPECT_STREQ(GL_Macro_Online_MacroRegName[98], "LAST");
}

TEST_F(MacroFilePages, DoorsClosedForLockedAndHighRegisters)
{
    struct Case {
        const char *what;
        int reg;
        const char *lock;
        int edit_mode, edited;
        bool online, offline;
    };
    const Case cases[] = {
        {"an unlocked register 1-99", 40, "", 0, 0, true, true},
        {"a locked register", 40, "L", 0, 0, false, false},
        {"register 100", 100, "", 0, 0, false, true},
        {"register 250", 250, "", 0, 0, false, true},
        {"another register in on-line edit", 40, "", 1, 41, false, true},
        {"the register in on-line edit", 40, "", 1, 40, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Register_ResetCache();
        report(c.reg, "", "REG", c.lock);
        GL_Macro_Online_EditModeEnable = 0;
        edit_register(c.reg);
        ASSERT_EQ(GL_NowPage, kEditPage);
        GL_Macro_Online_EditModeEnable = c.edit_mode;
        GL_Macro_Online_MacroRegNo = c.edited;
        lmsg(LMSG_KNOBVAR, 1, c.reg);
        EXPECT_EQ(enabled(5), c.online);
        EXPECT_EQ(enabled(6), c.offline);
        GL_Macro_Online_EditModeEnable = 0;
        GL_Macro_Online_MacroRegNo = 0;
    }
}

TEST_F(MacroFilePages, EditModeAndRecallFollowThePanel)
{
    edit_register(1);
    notify("Macro@Reg@On Line Edit@Recall#15");
    EXPECT_EQ(GL_Macro_Online_MacroRegNo, 15);
    EXPECT_EQ(ListSelC, 0); // edit mode off: the row stays
    notify("Macro@Reg@On Line Edit@Macro Edit Mode#true");
    EXPECT_EQ(GL_Macro_Online_EditModeEnable, 1);
    EXPECT_EQ(ListSelC, 14);
    notify("Macro@Reg@On Line Edit@Recall#20");
    EXPECT_EQ(ListSelC, 19);
    // Values that are not "true" or "false", and recalls that are not a
    // register number, change nothing.
    for (const char *bad : {"Macro@Reg@On Line Edit@Macro Edit Mode#1", "Macro@Reg@On Line Edit@Macro Edit Mode#",
                            "Macro@Reg@On Line Edit@Recall#abc", "Macro@Reg@On Line Edit@Recall#251",
                            "Macro@Reg@On Line Edit@Recall#-3", "Macro@Reg@On Line Edit@Recall#7x"}) {
        SCOPED_TRACE(bad);
        notify(bad);
        EXPECT_EQ(GL_Macro_Online_EditModeEnable, 1);
        EXPECT_EQ(GL_Macro_Online_MacroRegNo, 20);
        EXPECT_EQ(ListSelC, 19);
    }
    notify("Macro@Reg@On Line Edit@Macro Edit Mode#false");
    EXPECT_EQ(GL_Macro_Online_EditModeEnable, 0);
    EXPECT_NE(log().find("edit mode \"1\" refused"), std::string::npos);
}

TEST_F(MacroFilePages, OfflineEditOfAnEmptyRegisterWritesTheHeaderOnly)
{
    edit_register(12);
    press("LOCAL@File@Macro@Detail@Off Line Edit");
    EXPECT_EQ(GL_NowPage, kOffline);
    EXPECT_STREQ(GL_MacroEditNoName, "12  Name: MCRO12");
    EXPECT_STREQ(GL_Macro_Offline_OriginalName, "MCRO12");
    EXPECT_EQ(GL_Macro_Offline_MacroRegNo, 11);
    EXPECT_EQ(GL_Macro_Offline_RegStore, 0);
    EXPECT_EQ(MacroOffline_isHDDorMC, 0);
    EXPECT_EQ(work(), "PNL 0001PNL_0012.PMRMCRO12\n");
}

TEST_F(MacroFilePages, OfflineEditOfAStoredRegisterCopiesItsFileFirst)
{
    report(7, "", "SEVEN", "");
    edit_register(7);
    press("LOCAL@File@Macro@Detail@Off Line Edit");
    // The editor waits for the copy.
    EXPECT_EQ(GL_NowPage, kEditPage);
    EXPECT_STREQ(GL_MacroEditNoName, "7  Name: SEVEN");
    EXPECT_EQ(pairs(), (std::vector<std::string>{"PNL001D001:PNL_0007.PMR > MYHOST:/tmp/MacroEdit/MacroEdit.PMR"}));
    // A failed copy: the message and the page stays.
    FileXferList->state = XFER_ERROR;
    macrodetail_offedit_sel_result(0, 0);
    EXPECT_EQ(GL_NowPage, kEditPage);
    EXPECT_NE(Pane_GetActiveID(), 0);
    EXPECT_EQ(FileXferList, nullptr);
    // A done copy opens the editor on the work file.
    press("LOCAL@File@Macro@Detail@Off Line Edit");
    ASSERT_NE(FileXferList, nullptr);
    root.write(MacroEditFile, "PNL 0001PNL_0007.PMRSEVEN\n");
    FileXferList->state = XFER_DONE;
    macrodetail_offedit_sel_result(0, 0);
    EXPECT_EQ(GL_NowPage, kOffline);
    EXPECT_EQ(GL_Macro_Offline_RegStore, 0);
}

TEST_F(MacroFilePages, WorkFileIsStoredBackOnEntryAndRemovedWhenDone)
{
    report(7, "", "SEVEN", "");
    GL_Macro_Offline_MacroRegNo = 6;
    std::snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "SEVEN");
    root.mkdirs("/tmp/MacroEdit");
    root.write(MacroEditFile, "PNL 0001PNL_0007.PMRSEVEN\nEvent?,MECut,ME?,ME1\n");
    MacroOffline_WorkFileHandedOver = 1; // as the editor leaves it
    open(kEditPage);
    EXPECT_EQ(pairs(), (std::vector<std::string>{"MYHOST:/tmp/MacroEdit/MacroEdit.PMR > PNL001D001:PNL_0007.PMR"}));
    FileXferList->state = XFER_DONE;
    macrodetail_offedit_store_result(0, 0);
    EXPECT_FALSE(root.exists(MacroEditFile));
    EXPECT_EQ(GL_NowPage, kEditPage);
    // Nothing waits: the next entry transfers nothing.
    open(kFilePage);
    open(kEditPage);
    EXPECT_TRUE(pairs().empty());
}

TEST_F(MacroFilePages, FailedStoreKeepsTheWorkFileAndReturnsToTheEditor)
{
    GL_Macro_Offline_MacroRegNo = 2;
    std::snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "THREE");
    root.mkdirs("/tmp/MacroEdit");
    root.write(MacroEditFile, "PNL 0001PNL_0003.PMRTHREE\n");
    MacroOffline_WorkFileHandedOver = 1;
    open(kEditPage);
    ASSERT_FALSE(pairs().empty());
    FileXferList->state = XFER_ERROR;
    macrodetail_offedit_store_result(0, 0);
    EXPECT_TRUE(root.exists(MacroEditFile));
    ASSERT_NE(StoreError_PaneID, 0);
    // Closing the message reopens the off-line editor on the work file.
    lmsg(LMSG_PANEQUIT, StoreError_PaneID);
    EXPECT_EQ(GL_NowPage, kOffline);
    EXPECT_EQ(StoreError_PaneID, 0);
}

TEST_F(MacroFilePages, StoreOnLeavingTheEditorGoesOnToTheAskedPage)
{
    GL_Macro_Offline_MacroRegNo = 0;
    std::snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "ONE");
    root.mkdirs("/tmp/MacroEdit");
    root.write(MacroEditFile, "PNL 0001PNL_0001.PMRONE\n");
    MacroOffline_WorkFileHandedOver = 1;
    GL_Macro_Offline_StoreSel = 1;
    GL_Macro_Offline_ChangePageID = 0x54120000;
    open(kEditPage);
    ASSERT_FALSE(pairs().empty());
    FileXferList->state = XFER_DONE;
    GL_CreatePage = 0;
    macrodetail_offedit_store_result(0, 0);
    EXPECT_EQ(GL_Macro_Offline_StoreSel, 0);
    EXPECT_EQ(GL_CreatePage, 0x54120000u);
}

// A work file that no hand-over of this run made (left when the program
// stopped while the editor was open) is removed on entry, not stored: after
// a restart the register number and name it would be stored under are
// those of program start, register 1.
TEST_F(MacroFilePages, WorkFileLeftFromAnEarlierRunIsRemovedNotStored)
{
    report(1, "", "FIRST", "");
    root.mkdirs("/tmp/MacroEdit");
    root.write(MacroEditFile, "PNL 0001PNL_0009.PMRNINE\n");
    open(kEditPage);
    EXPECT_TRUE(pairs().empty());
    EXPECT_FALSE(root.exists(MacroEditFile));
    EXPECT_NE(log().find("a work file left from an earlier run was removed unstored"), std::string::npos);
}

// The whole round in one run: the door hands the work file over, the
// editor returns and the entry stores it into the register it came from.
TEST_F(MacroFilePages, WorkFileHandedOverInThisRunIsStoredIntoItsRegister)
{
    edit_register(12);
    press("LOCAL@File@Macro@Detail@Off Line Edit");
    ASSERT_EQ(GL_NowPage, kOffline);
    // The editor stores into the register it was opened on and returns.
    macro_offline_store_sel(12);
    if (GL_NowPage != kEditPage)
        open(kEditPage);
    ASSERT_TRUE(root.exists(MacroEditFile));
    EXPECT_EQ(pairs(), (std::vector<std::string>{"MYHOST:/tmp/MacroEdit/MacroEdit.PMR > PNL001D001:PNL_0012.PMR"}));
    FileXferList->state = XFER_DONE;
    macrodetail_offedit_store_result(0, 0);
    EXPECT_FALSE(root.exists(MacroEditFile));
    // A work file appearing afterwards was not handed over: removed.
    root.write(MacroEditFile, "PNL 0001PNL_0012.PMRMCRO12\n");
    open(kFilePage);
    open(kEditPage);
    EXPECT_TRUE(pairs().empty());
    EXPECT_FALSE(root.exists(MacroEditFile));
}

} // namespace
