// The Macro File page and its File Edit page in-process: the register list
// from the register cache, the door from side A to the File Edit page, the
// subscriptions of the on-line edit state, the "On Line Edit" and "Off Line
// Edit" doors with the hand-over each editor expects, and the store of the
// work file back into its register when the File Edit page opens again.
#include "qx2/pages/file/pc_file_macro.h"

#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/pages/macro/macro_file.h"
#include "qx2/pages/macro/macro_offline_edit.h"
#include "qx2/pages/macro/macro_online_edit.h"
#include "qx2/pages/macro/macro_register.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        RegionTables_Reset();
        file_lists_Reset();
        std::snprintf(saved_regist, sizeof saved_regist, "%s", GL_RegistDataPath);
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        std::snprintf(saved_import, sizeof saved_import, "%s", GL_ImportDataPath);
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/usb0/");
        std::fill(std::begin(GL_FileLock), std::end(GL_FileLock), 0);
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
        file_lists_Reset();
        RegionTables_Reset();
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "%s", saved_regist);
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s", saved_import);
        std::fill(std::begin(GL_FileLock), std::end(GL_FileLock), 0);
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
    // The File Edit page opened from side B (the hard disk at program
    // start, directory "SYSTEM") on row `reg` (1-based).
    static void edit_store_register(int reg)
    {
        open(kFilePage);
        lmsg(LMSG_KNOBVAR, 2, reg);
        press("LOCAL@File@Single@Detail B");
    }
    static bool sent_has(const std::vector<std::string> &lines, const std::string &start)
    {
        for (const std::string &l : lines)
            if (l.rfind(start, 0) == 0)
                return true;
        return false;
    }
    std::string work() { return root.read(MacroEditFile); }
    // A work file as the off-line editor leaves it, read from register
    // index `reg` named `name`.
    void handed_over(int reg, const char *name, const std::string &contents)
    {
        GL_Macro_Offline_MacroRegNo = reg;
        std::snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "%s", name);
        root.mkdirs("/tmp/MacroEdit");
        root.write(MacroEditFile, contents);
        MacroOffline_WorkFileHandedOver = 1;
    }
    char saved_regist[256] = "", saved_import[256] = "";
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
        tick();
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
    handed_over(6, "SEVEN", "PNL 0001PNL_0007.PMRSEVEN\nEvent?,MECut,ME?,ME1\n");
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
    handed_over(2, "THREE", "PNL 0001PNL_0003.PMRTHREE\n");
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
    handed_over(0, "ONE", "PNL 0001PNL_0001.PMRONE\n");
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
    sent();
    open(kEditPage);
    EXPECT_TRUE(pairs().empty());
    EXPECT_FALSE(root.exists(MacroEditFile));
    // Nothing reaches register 1: no request names its file, and its row
    // still holds the register as it was.
    for (const std::string &l : sent())
        EXPECT_EQ(l.find("PNL_0001.PMR"), std::string::npos) << l;
    ASSERT_FALSE(ListC.empty());
    ASSERT_EQ(ListC[0].cells.size(), 1u);
    EXPECT_STREQ(ListC[0].cells[0].name, "FIRST");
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

// The stores of the family: side B on the hard disk is listed by a find in
// the directory's MACRO folder, the File Load Lock of macros guards the
// load, and a report of a macro register changes only a side on Register.
TEST_F(MacroFilePages, FilePageOffersTheStoresOfTheFamily)
{
    report(4, "", "FOUR", "");
    GL_FileLock[10] = 1;
    open(kFilePage);
    EXPECT_TRUE(sent_has(sent(), "put File@Access@Find#"));
    EXPECT_EQ(RegionGrp, 21);
    EXPECT_EQ(ListMaxA, 250);
    EXPECT_EQ(ListMaxB, 250);
    EXPECT_TRUE(enabled(5)) << "saving to the store stays open";
    EXPECT_FALSE(enabled(6)) << "loading macros into the panel is locked";
    ASSERT_GE(ListA.size(), 4u);
    ASSERT_EQ(ListA[3].cells.size(), 1u);
    EXPECT_STREQ(ListA[3].cells[0].name, "FOUR");
    // A store file found for register 4 joins side B only.
    find_tly("/mnt/data/user/root/SYSTEM/MACRO/CTRLCPU/STORED.PNL_0004.PMR", "12.18.2026 03:00", SIDE_B);
    ASSERT_GE(ListB.size(), 4u);
    ASSERT_EQ(ListB[3].cells.size(), 1u);
    EXPECT_STREQ(ListB[3].cells[0].name, "STORED");
    report(4, "", "RENAMED", "");
    EXPECT_STREQ(ListA[3].cells[0].name, "RENAMED");
    EXPECT_STREQ(ListB[3].cells[0].name, "STORED");
    EXPECT_EQ(macro_register_tly(250), -1);
    EXPECT_EQ(macro_register_tly(-1), -1);
}

// "L to R" saves the selected macro registers into the store under their
// numbers and names.
TEST_F(MacroFilePages, SaveToTheHardDiskNamesTheFilesByNumberAndName)
{
    report(9, "", "NINE", "");
    open(kFilePage);
    lmsg(LMSG_KNOBVAR, 1, 9);
    lmsg(LMSG_KNOBVAR, 2, 9);
    sent();
    press("LOCAL@File@Single@L to R");
    EXPECT_EQ(pairs(), (std::vector<std::string>{
                           "PNL001D001:PNL_0009.PMR > MYHOST:/mnt/data/user/root/SYSTEM/MACRO/CTRLCPU/NINE.PNL_0009.PMR"}));
    EXPECT_TRUE(sent_has(sent(), "put File@Transfer@Transfer#"));
}

// Off Line Edit on the empty register 12 of list C on the hard disk.
TEST_F(MacroFilePages, OfflineEditOfAnEmptyStoreRowWritesTheHeaderAndMarksTheStore)
{
    edit_store_register(12);
    ASSERT_EQ(GL_NowPage, kEditPage);
    EXPECT_EQ(DevC, STORE_HDD);
    EXPECT_EQ(ListSelC, 11);
    press("LOCAL@File@Macro@Detail@Off Line Edit");
    EXPECT_EQ(GL_NowPage, kOffline);
    EXPECT_STREQ(GL_MacroEditNoName, "12  Name: MCRO12");
    EXPECT_EQ(MacroOffline_isHDDorMC, 1);
    EXPECT_EQ(work(), "PNL 0001PNL_0012.PMRMCRO12\n");
}

// Off Line Edit of a file on the memory card copies it on the panel, and
// the entry after the editor stores it back onto the card as register 7
// with the name it was read with, removes the work file and lists the card
// again.
TEST_F(MacroFilePages, OfflineEditOfACardFileCopiesItAndStoresItBackThere)
{
    file_side(SIDE_B)->dev[0] = STORE_CARD;
    std::snprintf(DirB, sizeof DirB, "STUDIO");
    std::snprintf(DirB_MC, sizeof DirB_MC, "STUDIO");
    edit_store_register(7);
    ASSERT_EQ(GL_NowPage, kEditPage);
    ASSERT_EQ(DevC, STORE_CARD);
    find_tly("/mnt/usb/usb0/STUDIO/MACRO/CTRLCPU/SEVEN.PNL_0007.PMR", "12.18.2026 03:00", SIDE_C);
    tick();
    EXPECT_FALSE(enabled(5)) << "no on-line edit of a store file";
    EXPECT_TRUE(enabled(6));
    sent();
    press("LOCAL@File@Macro@Detail@Off Line Edit");
    EXPECT_EQ(pairs(), (std::vector<std::string>{
                           "MYHOST:/mnt/usb/usb0/STUDIO/MACRO/CTRLCPU/SEVEN.PNL_0007.PMR > MYHOST:/tmp/MacroEdit/MacroEdit.PMR"}));
    EXPECT_TRUE(sent_has(sent(), "put File@Access@Copy#"));
    EXPECT_STREQ(GL_MacroEditNoName, "7  Name: SEVEN");
    root.write(MacroEditFile, "PNL 0001PNL_0007.PMRSEVEN\n");
    FileXferList->state = XFER_DONE;
    macrodetail_offedit_sel_result(0, 0);
    ASSERT_EQ(GL_NowPage, kOffline);
    EXPECT_EQ(MacroOffline_isHDDorMC, 1);
    // The editor stores into the register it was opened on and returns to
    // the File Edit page.
    macro_offline_store_sel(7);
    if (GL_NowPage != kEditPage)
        open(kEditPage);
    ASSERT_EQ(GL_NowPage, kEditPage);
    EXPECT_EQ(DevC, STORE_CARD);
    ASSERT_EQ(pairs(), (std::vector<std::string>{
                           "MYHOST:/tmp/MacroEdit/MacroEdit.PMR > MYHOST:/mnt/usb/usb0/STUDIO/MACRO/CTRLCPU/SEVEN.PNL_0007.PMR"}));
    EXPECT_TRUE(sent_has(sent(), "put File@Access@Copy#"));
    FileXferList->state = XFER_DONE;
    macrodetail_offedit_store_result(0, 0);
    EXPECT_FALSE(root.exists(MacroEditFile));
    EXPECT_TRUE(sent_has(sent(), "put File@Access@Find#")) << "list C is listed again";
}

// An edit started from the macro register pages stores into Register
// whatever list C showed before.
TEST_F(MacroFilePages, EditFromTheRegisterPagesStoresIntoRegister)
{
    DevC = STORE_HDD;
    GL_Macro_Offline_RegStore = 1;
    handed_over(4, "FIVE", "PNL 0001PNL_0005.PMRFIVE\n");
    open(kEditPage);
    EXPECT_EQ(DevC, STORE_REGISTER);
    EXPECT_EQ(GL_Macro_Offline_RegStore, 0);
    EXPECT_EQ(f_is_register, 1);
    EXPECT_EQ(pairs(), (std::vector<std::string>{"MYHOST:/tmp/MacroEdit/MacroEdit.PMR > PNL001D001:PNL_0005.PMR"}));
}

// Back on Register through the store pane while a register is edited on
// line: its row is selected again.
TEST_F(MacroFilePages, BackToRegisterSelectsTheRegisterInOnlineEdit)
{
    edit_store_register(1);
    ASSERT_EQ(DevC, STORE_HDD);
    GL_Macro_Online_EditModeEnable = 1;
    GL_Macro_Online_MacroRegNo = 15;
    press("LOCAL@File@Single@Device C");
    ASSERT_NE(DevC_PaneID, 0);
    lmsg(LMSG_PANEQUIT, DevC_PaneID, FileStorePullDownId[STORE_REGISTER]);
    EXPECT_EQ(DevC, STORE_REGISTER);
    EXPECT_EQ(f_is_register, 1);
    EXPECT_EQ(ListSelC, 14);
    EXPECT_TRUE(enabled(5));
}

} // namespace
