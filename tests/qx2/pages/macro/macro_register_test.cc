// The macro register pages in-process: the register list from the
// register cache's reports and the macro region's selection, the selection
// rules, the lock, copy, delete and rename requests, the entries to the
// editors (an empty register's work file, a stored register fetched), the
// copy of a stored edit back into its register, the edit mode following,
// the region table and the timeline action pages.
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
#include <cstdint>
#include <cstdio>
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
        RegionTables_Reset();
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
        RegionTables_Reset();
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
    // Types the answer into the open keyboard window and touches Enter.
    static void answer(const char *text)
    {
        std::snprintf(Input, sizeof Input, "%s", text);
        InputPos = static_cast<int>(std::strlen(Input));
        for (WindowKeyRow *r = Window_Keys(); r && r->code > 0; r++)
            if (r->code == 0xE00) {
                lmsg(MSG_TOUCHDOWN, WinX + r->x + 2, WinY + r->y + 2);
                return;
            }
        ADD_FAILURE() << "no Enter key";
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
    EXPECT_EQ(cell(1, 2, 2), "e"); // empty, the macro region selected as at start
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

// Onto an empty register, shown "E" or "e" as the macro region was when a
// single-list page last opened, the copy goes at once.
TEST_F(MacroRegisters, CopyAsksOnlyOverAStoredRegister)
{
    report(10, "E", "", "");
    report(20, "", "KEPT", "");
    for (const char *flag : {"E", "e"}) {
        SCOPED_TRACE(flag);
        if (flag[0] == 'e')
            open(0x54120000);
        open(0x54130000);
        sent();
        lmsg(LMSG_KNOBVAR, 2, 10); // empty destination
        EXPECT_EQ(cell(2, 2, 9), flag);
        press("LOCAL@Macro@Register@Copy@Copy");
        EXPECT_EQ(GetWindow(), 0);
        std::vector<std::string> p = puts();
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p.back(), "put Macro@Register@Copy@Copy#MACRO,1,1,MACRO,10,false");
        lmsg(LMSG_KNOBVAR, 2, 20);
        press("LOCAL@Macro@Register@Copy@Copy");
        EXPECT_NE(GetWindow(), 0);
        CloseWindow();
    }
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

// ---- the work file's transfers

// The panel of these tests is PNL0002001.
class MacroTransfers : public MacroRegisters {
protected:
    void SetUp() override
    {
        MacroRegisters::SetUp();
        for (const std::string &l : pages_kit::switcher_config("SWR0002001", "10.0.0.2"))
            notify(l);
        report(4, "", "FOUR", "");
        sent();
    }
    // The one transfer asked for since the last look, without its label:
    // "source,destination".
    std::string transfer()
    {
        const std::string head = "put File@Transfer@Transfer#L";
        std::string found;
        for (const std::string &l : sent())
            if (l.rfind(head, 0) == 0) {
                EXPECT_TRUE(found.empty()) << "a second transfer: " << l;
                const size_t comma = l.find(',');
                label_ = l.substr(head.size(), comma - head.size());
                found = l.substr(comma + 1);
            }
        return found;
    }
    // The peer's answers to that transfer.
    void transfer_ends(bool ok)
    {
        notify("File@Transfer@Transfer#L" + label_ + ",700");
        notify(std::string("File@Transfer@Status#700,") + (ok ? "OK" : "NG([Error] File not found)"));
    }
    // The message pane open: "title|text", "" without one.
    static std::string pane_shown()
    {
        const PaneNode *p = Pane_Find(Pane_GetActiveID());
        return p ? std::string(p->title ? p->title : "") + "|" + (p->text ? p->text : "") : "";
    }
    // The operator closes the message pane with its OK button.
    static void close_pane()
    {
        PaneProc(LMSG_PANEBTNSEL, 1, 0, 0, 0);
        for (int i = 0; i < 100 && Pane_GetActiveID() > 0; i++)
            tick(20);
        EXPECT_EQ(Pane_GetActiveID(), 0);
    }
    std::string label_;
};

TEST_F(MacroTransfers, OfflineEditFetchesTheRegister)
{
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "fetched" : "not fetched");
        open(0x54170000);
        lmsg(LMSG_KNOBVAR, 1, 4);
        sent();
        press("LOCAL@File@Single@OfflineEdit");
        EXPECT_EQ(transfer(), "PNL0002001:PNL_0004.PMR,MYHOST:/tmp/MacroEdit/MacroEdit.PMR");
        EXPECT_STREQ(GL_MacroEditNoName, "4  Name: FOUR");
        EXPECT_STREQ(GL_Macro_Offline_OriginalName, "FOUR");
        EXPECT_EQ(GL_Macro_Offline_MacroRegNo, 3);
        EXPECT_EQ(GL_NowPage, 0x54170000u); // until the file is there
        GL_Macro_Offline_RegStore = 0;
        if (ok)
            root.write(MacroEditFile, "PNL 0001PNL_0004.PMRFOUR\nEvent?,Stop,Device?,1\n");
        transfer_ends(ok);
        if (ok) {
            EXPECT_EQ(GL_NowPage, 0x71420003u);
            EXPECT_EQ(GL_Macro_Offline_RegStore, 1);
            EXPECT_EQ(pane_shown(), "");
        } else {
            EXPECT_EQ(GL_NowPage, 0x54170000u);
            EXPECT_EQ(GL_Macro_Offline_RegStore, 0);
            EXPECT_EQ(pane_shown(), "Error|The file was not able to be read.");
            close_pane();
            EXPECT_EQ(GL_NowPage, 0x54170000u);
        }
        GL_Macro_Offline_Store = 0;
        open(0x00110000);
    }
}

// A stored edit is copied back into its register when a register page
// opens; the row takes the name, the work file goes, and a store made on
// leaving the editor for another page leads on to that page.
TEST_F(MacroTransfers, StoreBackNamesTheRow)
{
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "store on leaving the editor" : "store from the button");
        root.write(MacroEditFile, "PNL 0001PNL_0004.PMRMCRO4\nEvent?,Stop,Device?,1\n");
        GL_Macro_Offline_MacroRegNo = 3;
        std::snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "RENAMED");
        GL_Macro_Offline_StoreSel = asked ? 1 : 0;
        GL_Macro_Offline_ChangePageID = 0x54410000;
        open(0x54120000);
        EXPECT_EQ(transfer(), "MYHOST:/tmp/MacroEdit/MacroEdit.PMR,PNL0002001:PNL_0004.PMR");
        EXPECT_EQ(cell(1, 1, 3), "FOUR");
        GL_CreatePage = 0;
        transfer_ends(true);
        EXPECT_EQ(cell(1, 1, 3), "RENAMED");
        EXPECT_FALSE(root.exists(MacroEditFile));
        EXPECT_EQ(pane_shown(), "");
        EXPECT_EQ(GL_Macro_Offline_StoreSel, 0);
        EXPECT_EQ(GL_CreatePage, asked ? 0x54410000u : 0u);
        // No work file: nothing to copy the next time.
        open(0x54160000);
        EXPECT_EQ(transfer(), "");
    }
}

TEST_F(MacroTransfers, StoreBackFailureReturnsToTheEditor)
{
    const std::string work = "PNL 0001PNL_0004.PMRMCRO4\nEvent?,Stop,Device?,1\n";
    root.write(MacroEditFile, work);
    GL_Macro_Offline_MacroRegNo = 3;
    std::snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "RENAMED");
    open(0x54160000);
    EXPECT_EQ(transfer(), "MYHOST:/tmp/MacroEdit/MacroEdit.PMR,PNL0002001:PNL_0004.PMR");
    transfer_ends(false);
    EXPECT_EQ(pane_shown(), "Error|It was not possible to make a file.");
    EXPECT_EQ(cell(1, 1, 3), "FOUR");
    EXPECT_EQ(root.read(MacroEditFile), work);
    close_pane();
    EXPECT_EQ(GL_NowPage, 0x71420003u);
    EXPECT_NE(pHead, nullptr); // the editor has the edit again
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
    struct Case {
        const char *answer;
        const char *line; // nullptr: nothing sent
    };
    const Case cases[] = {
        {"A/B C", "put Macro@Register@Rename@Rename#0000100000000000,4,A_B_C"},
        {"", nullptr},
    };
    report(4, "", "OLD", "");
    open(0x54170000);
    lmsg(LMSG_KNOBVAR, 1, 4);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        sent();
        press("LOCAL@Macro@Register@Rename@Rename");
        ASSERT_EQ(GetWindow(), 3);
        EXPECT_STREQ(Input, "OLD");
        EXPECT_EQ(InputMax, 8);
        answer(c.answer);
        EXPECT_EQ(GetWindow(), 0);
        EXPECT_EQ(puts(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    }
}

// Rename acts on one register: the "Num" the Lock page left does not pull
// the selection back.
TEST_F(MacroRegisters, RenameSelectsTheRegisterChosen)
{
    report(245, "", "TWO45", "");
    open(0x54120000);
    lmsg(LMSG_KNOBVAR, 3, 10);
    lmsg(LMSG_KNOBVAR, 1, 250);
    EXPECT_EQ(MacroListSelC, 240);
    open(0x54170000);
    EXPECT_EQ(MacroListSelC, 240); // kept on entry
    lmsg(LMSG_KNOBVAR, 1, 245);
    EXPECT_EQ(MacroListSelC, 244);
    lmsg(LMSG_LISTSEL, 1, 249);
    EXPECT_EQ(MacroListSelC, 249);
    lmsg(LMSG_KNOBVAR, 1, 245);
    sent();
    press("LOCAL@Macro@Register@Rename@Rename");
    EXPECT_STREQ(Input, "TWO45");
    answer("NEW");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Macro@Register@Rename@Rename#0000100000000000,245,NEW"}));
    // The editors take the same register.
    press("LOCAL@File@Single@OnlineEdit");
    EXPECT_EQ(GL_Macro_Online_MacroRegNo, 245);
}

// An empty register shows "e" (and may be chosen for an off-line edit)
// while the macro registers' region is selected in the region group
// "MACRO", "E" greyed when the operator has taken it out.
TEST_F(MacroRegisters, EmptyRowsFollowTheMacroRegion)
{
    report(3, "E", "", "");
    open(0x54120000);
    EXPECT_EQ(Region_Count, 1);
    EXPECT_EQ(cell(1, 2, 2), "e");
    EXPECT_EQ(cell(1, 2, 100), "E"); // never reported
    // The region pane of the macro file pages: the panel's region taken out.
    const int pane = PaneRegion_Create(21, 0);
    ASSERT_GT(pane, 0);
    PaneProc(LMSG_PANEBTNSEL, 512, 0, 0, 0);
    PaneProc(LMSG_PANEBTNSEL, 32769, 0, 0, 0);
    Pane_Reset();
    ASSERT_EQ(PaneRegion_IsSelected(21, 512), 0);
    open(0x54160000);
    EXPECT_EQ(Region_Count, 0);
    EXPECT_EQ(cell(1, 2, 2), "E");
    // The copy page keeps what the last single-list page saw.
    open(0x54130000);
    EXPECT_EQ(cell(2, 2, 2), "E");
    RegionTables_Reset();
    open(0x54130000);
    EXPECT_EQ(cell(2, 2, 2), "E");
    open(0x54170000);
    EXPECT_EQ(cell(1, 2, 2), "e");
}

// The register regions in the order given for the macro pages, each with
// its id and the bits of its mask (the panel's region bitmap).
TEST_F(MacroRegisters, RegionTableRows)
{
    struct Row {
        std::string name;
        int id;
        std::vector<int> bits;
    };
    std::vector<Row> want = {{"P/P", 256, {0}}, {"M/E-1", 257, {1}}, {"M/E-2", 258, {2}}, {"M/E-3", 259, {3}}};
    for (int n = 1; n <= 8; n++)
        want.push_back({"User" + std::to_string(n), 271 + n, {3 + n}});
    for (int n = 1; n <= 8; n++)
        want.push_back({"VQE" + std::to_string(n), 287 + n, {11 + n, 19 + n}});
    for (int n = 1; n <= 12; n++)
        want.push_back({"Dev" + std::to_string(n), 303 + n, {27 + n}});
    want.push_back({"P-Bus", 320, {40}});
    want.push_back({"GPI", 336, {41}});
    want.push_back({"RTR", 352, {42}});
    want.push_back({"MACRO", 368, {44}});
    size_t rows = 0;
    while (MacroRegion[rows].id != -1)
        rows++;
    EXPECT_EQ(rows + 1, 37u); // and the end row
    ASSERT_EQ(rows, want.size());
    for (size_t i = 0; i < rows; i++) {
        const MacroRegionRow &r = MacroRegion[i];
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(r.name, want[i].name);
        EXPECT_NE(r.caption, nullptr);
        EXPECT_EQ(r.id, want[i].id);
        uint64_t mask = 0;
        for (int b : want[i].bits)
            mask |= uint64_t{1} << b;
        EXPECT_EQ((uint64_t{r.mask[0]} << 32) | r.mask[1], mask);
    }
}

// The timeline lists: the action assigned (one row), then the choices. The
// rewind page has two choices; its list keeps the four rows of the
// timeline's so that the scroll bar, y 96 to 206 on both pages, stands
// beside its rows with room for its two arrows.
TEST_F(MacroRegisters, TimelineListRows)
{
    const ListDef *const lists[] = {ls_macro_timeline, ls_macro_timeline_rewind};
    for (const ListDef *c : lists) {
        EXPECT_EQ(c[0].id, 1);
        EXPECT_EQ(c[0].rows, 1);
        EXPECT_EQ(c[1].id, 2);
        EXPECT_EQ(c[1].rows, 4);
        EXPECT_EQ(c[1].scroll_top, 96);
        EXPECT_EQ(c[1].scroll_bottom, 206);
    }
    open(0x54410001);
    EXPECT_EQ(LS_GetNData(2), 2);
    EXPECT_EQ(cell(2, 1, 0), "Recall-1");
    EXPECT_EQ(cell(2, 1, 1), "No Action");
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
