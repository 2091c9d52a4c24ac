// The wipe, VQE and key snapshot register pages and the key snapshot
// Attribute page: the tables, row filling and refusals, selection, the
// command lines of every operation and the recall-mode switches.
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/registers/keyss_attribute.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/pages/registers/ss_kinds.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/regionpane.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace win_kit {
// Delete and rename windows are worked through window_key, which moves this clock forward by hand.
extern bool FakeClock;
extern uint32_t FakeNow;
} // namespace win_kit

namespace {

// Sets the state of every button of a selector group: the listed ids take
// the given states, all others 0.
void select_regions(int group, const std::vector<std::pair<int, int>> &states)
{
    // Unlike a table reset, this touches one group only, so two groups can be set up one after the
    // other. The table ends at a negative id, and a listed id that is not in it has no effect.
    PaneChoice *b = RegionBtn[group].buttons;
    for (int i = 0; b[i].id >= 0; i++) {
        b[i].state = 0;
        for (auto [id, st] : states)
            if (b[i].id == id)
                b[i].state = st;
    }
}

// Wipe, VQE and key snapshots share the ss_ functions, which take the kind as a parameter, but
// each kind has its own globals for region, block and rows. Tests feed the pages with notify, lmsg
// and press and read those globals or the sent lines.
class SSKinds : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        // select_regions writes into these tables and does not reset them, so each test has to
        // start from a fresh set.
        RegionTables_Reset();
        Register_ResetCache();
        SSKinds_ResetState();
        KeySSAttribute_ResetState();
        win_kit::FakeClock = true;
        win_kit::FakeNow = 100000;
    }
    void TearDown() override
    {
        win_kit::FakeClock = false;
        pages_kit::PageTest::TearDown();
        Register_ResetCache();
        SSKinds_ResetState();
        KeySSAttribute_ResetState();
        RegionTables_Reset();
    }
    // The lines sent while opening are kept. Tests on reads and subscriptions look at them, and
    // the others call sent() first to drop them.
    void open_page(const PageTable &r)
    {
        row = r;
        open_row(row);
        tick();
    }
    static void window_key(int code)
    {
        // Looks the key up in the open window and touches it 2 pixels inside its corner. The ticks
        // after it carry the fake clock 600 further so that the window can act. If no such key is
        // there, the test is marked failed but goes on.
        for (WindowKeyRow *r = Window_Keys(); r && r->code > 0; r++)
            if (r->code == code) {
                WindowProc(MSG_TOUCHDOWN, WinX + r->x + 2, WinY + r->y + 2, 0, 0);
                for (int i = 0; i < 3; i++) {
                    win_kit::FakeNow += 200;
                    WindowProc(MSG_TICK, 0, 0, 0, 0);
                }
                return;
            }
        ADD_FAILURE() << "no window key " << std::hex << code;
    }
    // Each call empties the send record, including the lines that do not match. Two calls in a row
    // with different prefixes would therefore miss the second kind.
    std::vector<std::string> lines(const char *prefix)
    {
        std::vector<std::string> out;
        for (const std::string &l : sent())
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        return out;
    }
    std::vector<std::string> puts() { return lines("put "); }
    PageTable row{};
};

// ---- tables

TEST(SSKindsTables, RegionRowsAsTheKindsGiveThem)
{
    // Rows list the main banks first and then the Subs, with P/P after M/E-3, although P/P has the
    // lowest bit. Key selector ids hold the bank in the high hex digit and the key in the low one:
    // 35 is 0x23, M/E-2 Key3, and 1 to 4 are the P/P keys. The name is used in message paths, the
    // caption on the page.
    struct Row {
        const SSRegionRow *t;
        int i, bit, sel;
        const char *name, *caption;
    } rows[] = {
        {WipeSSRegion, 0, 0x2, 257, "M/E-1", "M/E-1"},
        {WipeSSRegion, 3, 0x1, 256, "P/P", "P/P"},
        {WipeSSRegion, 4, 0x400000, 261, "M/E-1 Sub", "M/E-1 Sub"},
        {WipeSSRegion, 6, 0x1000000, 263, "M/E-3 Sub", "M/E-3 Sub"},
        {WipeSSRegion, 7, 0x200000, 260, "P/P Sub", "P/P Sub"},
        {VqeSSRegion, 1, 0x4, 258, "M/E-2", "M/E-2"},
        {VqeSSRegion, 5, 0x800000, 262, "M/E-2 Sub", "M/E-2 Sub"},
        {KeySSRegion, 0, 0x10, 17, "M/E-1@Key1", "M/E1 Key1"},
        {KeySSRegion, 6, 0x400, 35, "M/E-2@Key3", "M/E2 Key3"},
        {KeySSRegion, 11, 0x8000, 52, "M/E-3@Key4", "M/E3 Key4"},
        {KeySSRegion, 12, 0x1, 1, "P/P@Key1", "P/P Key1"},
        {KeySSRegion, 15, 0x8, 4, "P/P@Key4", "P/P Key4"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.t[r.i].bit, r.bit);
        EXPECT_EQ(r.t[r.i].selector, r.sel);
        EXPECT_STREQ(r.t[r.i].name, r.name);
        EXPECT_STREQ(r.t[r.i].caption, r.caption);
    }
    // A bit of -1 ends each table, after 8 regions for wipe and VQE and 16 for keys.
    EXPECT_EQ(WipeSSRegion[8].bit, -1);
    EXPECT_EQ(VqeSSRegion[8].bit, -1);
    EXPECT_EQ(KeySSRegion[16].bit, -1);
    // The region names are the cache's region names, in its order.
    for (int i = 0; i < 8; i++) {
        // The same index is used for the region tables and the register cache, so a change of
        // order in one must be made in the other.
        EXPECT_STREQ(WipeSSRegion[i].name, WipeSSCmd[i]) << i;
        EXPECT_STREQ(VqeSSRegion[i].name, VQESSCmd[i]) << i;
    }
    for (int i = 0; i < 16; i++)
        EXPECT_STREQ(KeySSRegion[i].name, KeySSCmd[i]) << i;
    // The info cells have an order of their own, with each bank next to its Sub and P/P last. An
    // index into the region tables does not fit here.
    const char *cells[8] = {"ME1", "Sub", "ME2", "Sub", "ME3", "Sub", "P/P", "Sub"};
    const int ids[8] = {257, 261, 258, 262, 259, 263, 256, 260};
    for (int c = 0; c < 8; c++) {
        EXPECT_STREQ(MP2WipeSSInfoTbl[c].label, cells[c]);
        EXPECT_EQ(MP2WipeSSInfoTbl[c].selector, ids[c]);
        EXPECT_STREQ(MP2VqeSSInfoTbl[c].label, cells[c]);
    }
}

TEST(SSKindsRows, ValuesFillRowsOrAreRefused)
{
    // Wipe registers run from 1 to 10 and key registers from 1 to 4, so 5 is refused for a key. At
    // least three fields are needed and further ones are ignored. Names are cut to 11 characters.
    // Only the first letter of the mark counts, so "Lx" gives "L", and a small "e" from outside is
    // not accepted as a mark.
    struct Row {
        int kind;
        const char *value;
        int rc, number;
        const char *name, *mark;
    } rows[] = {
        {SSKIND_WIPE, "1,Intro,L", 0, 1, "Intro", "L"},
        {SSKIND_WIPE, "10,,E", 0, 10, "", "E"},
        {SSKIND_WIPE, "3,A name far too long,", 0, 3, "A name far ", ""},
        {SSKIND_WIPE, "4,X,Lx,extra", 0, 4, "X", "L"},
        {SSKIND_VQE, "7,Seven,e", 0, 7, "Seven", ""},
        {SSKIND_KEY, "4,Four,E", 0, 4, "Four", "E"},
        {SSKIND_WIPE, "11,Over,", -1, 0, "", ""},
        {SSKIND_WIPE, "0,Zero,", -1, 0, "", ""},
        {SSKIND_KEY, "5,Five,", -1, 0, "", ""},
        {SSKIND_WIPE, "2,Two", -1, 0, "", ""},
        {SSKIND_WIPE, "x,Name,L", -1, 0, "", ""},
        {SSKIND_WIPE, "", -1, 0, "", ""},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        SSListRow set[10];
        // The filler is not zero, so even a refused value that merely cleared a field would show
        // in the comparison.
        std::memset(set, 0x5A, sizeof set);
        SSListRow before[10];
        std::memcpy(before, set, sizeof set);
        int n = 0;
        // This must hold before going on, because n is used as an index right after it.
        ASSERT_EQ(ss_setdata(r.kind, set, r.value, &n), r.rc);
        if (r.rc == 0) {
            EXPECT_EQ(n, r.number);
            EXPECT_STREQ(set[n - 1].name, r.name);
            EXPECT_STREQ(set[n - 1].mark, r.mark);
        } else {
            EXPECT_EQ(std::memcmp(set, before, sizeof set), 0) << "a refused value changed a row";
        }
    }
}

TEST(SSKindsRows, KeyListPathsCarryTheKeyWithItsAt)
{
    // A key region contains an "@" itself, so the region is all that stands between the kind's
    // prefix and "@List", not just the next part of the path. A missing "@List" and the prefix of
    // another kind are both refused.
    struct Row {
        int kind;
        const char *path;
        int rc;
        const char *region;
    } rows[] = {
        {SSKIND_KEY, "Snapshot@Key Snapshot@Attribute@M/E-1@Key2@List", 0, "M/E-1@Key2"},
        {SSKIND_KEY, "Snapshot@Key Snapshot@Attribute@P/P@Key4@List", 0, "P/P@Key4"},
        {SSKIND_WIPE, "Snapshot@Wipe Snapshot@M/E-2 Sub@List", 0, "M/E-2 Sub"},
        {SSKIND_VQE, "Snapshot@VQE Snapshot@P/P@List", 0, "P/P"},
        {SSKIND_WIPE, "Snapshot@Wipe Snapshot@M/E-2", -1, ""},
        {SSKIND_WIPE, "Snapshot@VQE Snapshot@M/E-2@List", -1, ""},
    };
    for (const Row &r : rows) {
        char region[64] = "";
        EXPECT_EQ(ss_list_region(r.kind, r.path, region, sizeof region), r.rc) << r.path;
        if (r.rc == 0) {
            EXPECT_STREQ(region, r.region);
            // The text cut out must also be a name that the region table knows.
            EXPECT_GE(ss_region_index(r.kind, region), 0);
        }
    }
}

// ---- pages

TEST_F(SSKinds, TouchNearTheEndMovesTheBlockBack)
{
    // The block length is a global set before the page opens, and opening keeps it. A block of 4
    // touched at row 9 moves back to 10 - 4 = 6, so rows 6 to 9 are selected and knob 1 shows 7.
    WipeSSListNum = 4;
    open_page(PageRow_wipess_lock);
    lmsg(LMSG_LISTSEL, 1, 9);
    EXPECT_EQ(WipeSSListSel1, 6);
    EXPECT_EQ(NB_GetVar(1), 7);
    for (int r = 0; r < 10; r++)
        EXPECT_EQ(LS_IsSelected(1, r) != 0, r >= 6) << r;
    lmsg(LMSG_LISTSEL, 1, 10); // beyond the list
    lmsg(LMSG_LISTSEL, 1, -1);
    EXPECT_EQ(WipeSSListSel1, 6);
    EXPECT_NE(log().find("touched row 10 outside the list"), std::string::npos);
}

TEST_F(SSKinds, KeyPagesHoldAtMostFourRegisters)
{
    open_page(PageRow_keyss_delete);
    // Sets the list's "all" state and then sends the message through which the page learns of it.
    // The block becomes the four key registers from row 0.
    LS_SetALL(1, 1);
    lmsg(LMSG_LISTFLASH, 1);
    EXPECT_EQ(KeySSListNum, 4);
    EXPECT_EQ(KeySSListSel1, 0);
    for (int r = 0; r < 4; r++)
        EXPECT_TRUE(LS_IsSelected(1, r)) << r;
    // On these pages knob 3 is the block length. A 5 is ignored and leaves 4, while a 2 is taken
    // and also ends the "all" state.
    lmsg(LMSG_KNOBVAR, 3, 5);
    EXPECT_EQ(KeySSListNum, 4);
    lmsg(LMSG_KNOBVAR, 3, 2);
    EXPECT_EQ(KeySSListNum, 2);
    EXPECT_FALSE(LS_GetALL(1));
}

TEST_F(SSKinds, ReferenceAndSecondRegionCaptionAndBitmap)
{
    select_regions(SS_REGION_GRP_WIPESS_MP2, {{258, 2}, {261, 1}});
    open_page(PageRow_wipess_lock);
    EXPECT_EQ(WipeSSRegion1, 1);
    EXPECT_STREQ(ss_region_caption(SSKIND_WIPE), "M/E-2\netc...");
    // Bit 0x4 of M/E-2, the reference, joined with 0x400000 of M/E-1 Sub.
    EXPECT_EQ(ss_bitmap(SSKIND_WIPE), 0x400004u);
    // The VQE kind shares the selection.
    open_page(PageRow_vqess_lock);
    EXPECT_EQ(VqeSSRegion1, 1);
    EXPECT_STREQ(ss_region_caption(SSKIND_VQE), "M/E-2\netc...");
    EXPECT_EQ(ss_bitmap(SSKIND_VQE), 0x400004u);
    // With nothing lit the region index falls back to 0, which is also the index of M/E-1. The
    // index alone does not tell the two cases apart; the caption does.
    select_regions(SS_REGION_GRP_WIPESS_MP2, {});
    open_page(PageRow_wipess_delete);
    EXPECT_STREQ(ss_region_caption(SSKIND_WIPE), "Not\nSelected");
    EXPECT_EQ(WipeSSRegion1, 0);
}

TEST_F(SSKinds, RegisterOnlyInASubRegionShowsItsSubCell)
{
    // Stored in the cache before the page opens. The later notification for M/E-1 says the
    // register is empty there, and the row then combines the two.
    notify("Snapshot@Wipe Snapshot@M/E-1 Sub@List#3,Three,");
    select_regions(SS_REGION_GRP_WIPESS_MP2, {{257, 2}, {261, 1}});
    open_page(PageRow_wipess_lock);
    notify("Snapshot@Wipe Snapshot@M/E-1@List#3,,E");
    // Cells come in pairs, a bank and then its Sub. They begin at list column 3, so cells[1] is
    // shown in column 4.
    EXPECT_STREQ(WipeSS1[2].cells[1], "Sub");
    EXPECT_STREQ(WipeSS1[2].cells[0], "");
    EXPECT_STREQ(LS_GetData(1, 4, 2), "Sub");
    EXPECT_STREQ(WipeSS1[2].mark, "e"); // empty here, stored in the Sub
}

TEST_F(SSKinds, KeyRegisterInTwoBanksShowsBothBankCells)
{
    open_page(PageRow_keyss_lock);
    // There is one cell per bank, not per key, so the key number is lost here. Both banks show up
    // although neither key is the reference.
    notify("Snapshot@Key Snapshot@Attribute@M/E-2@Key3@List#2,Two,");
    notify("Snapshot@Key Snapshot@Attribute@P/P@Key1@List#2,Two,");
    EXPECT_STREQ(KeySS1[1].cells[0], "");
    EXPECT_STREQ(KeySS1[1].cells[1], "ME2");
    EXPECT_STREQ(KeySS1[1].cells[2], "");
    EXPECT_STREQ(KeySS1[1].cells[3], "P/P");
}

TEST_F(SSKinds, ListNotificationForTheReferenceKeyFillsItsRow)
{
    // Id 18 is 0x12, bank 1 and key 2, which is row 1 of the key table.
    select_regions(SS_REGION_GRP_KEYSS, {{18, 2}});
    open_page(PageRow_keyss_lock);
    EXPECT_EQ(KeySSRegion1, 1);
    notify("Snapshot@Key Snapshot@Attribute@M/E-1@Key2@List#3,Cut,L");
    EXPECT_STREQ(KeySS1[2].name, "Cut");
    EXPECT_STREQ(KeySS1[2].mark, "L");
    EXPECT_STREQ(LS_GetData(1, 1, 2), "Cut");
}

TEST_F(SSKinds, OpeningReadsOnlyWhenTheCacheIsIncomplete)
{
    select_regions(SS_REGION_GRP_WIPESS_MP2, {{259, 2}});
    open_page(PageRow_wipess_lock);
    EXPECT_EQ(lines("read Snapshot@"), (std::vector<std::string>{"read Snapshot@Wipe Snapshot@M/E-3@List"}));
    // Each register is reported as empty. That still counts as known, so after ten of them the
    // cache is complete.
    for (int n = 1; n <= 10; n++)
        notify("Snapshot@Wipe Snapshot@M/E-3@List#" + std::to_string(n) + ",,E");
    sent();
    // Region index 2 is M/E-3, and registers count from 0 here. This proves that the cache is full
    // before the next page is expected to send no read.
    for (int n = 0; n < 10; n++)
        ASSERT_NE(Register_Tally_WipeSS(2, n), nullptr) << n;
    open_page(PageRow_wipess_delete);
    EXPECT_EQ(lines("read Snapshot@"), std::vector<std::string>{});
    // Id 50 is 0x32, M/E-3 Key2. The full wipe cache is of no use to the key kind, which has to
    // ask for its own list.
    select_regions(SS_REGION_GRP_KEYSS, {{50, 2}});
    open_page(PageRow_keyss_lock);
    EXPECT_EQ(lines("read Snapshot@"), (std::vector<std::string>{"read Snapshot@Key Snapshot@Attribute@M/E-3@Key2@List"}));
}

TEST_F(SSKinds, CopyLineCarriesBothRegionsAndTheWoNameFlag)
{
    open_page(PageRow_wipess_copy);
    // The assignment inside the call stores the pane id just before the message arrives with it,
    // so the page takes the answer as meant for list 1. The next line does the same for list 2.
    lmsg(LMSG_PANEQUIT, WipeSSPaneID1 = 901, 259); // M/E-3
    lmsg(LMSG_PANEQUIT, WipeSSPaneID2 = 902, 260); // P/P Sub
    lmsg(LMSG_KNOBVAR, 3, 3);
    lmsg(LMSG_KNOBVAR, 1, 2);
    lmsg(LMSG_KNOBVAR, 2, 8);
    press("LOCAL@Wipe Snapshot@Copy@W/o Name");
    sent();
    press("LOCAL@Wipe Snapshot@Copy@Copy");
    // Source bitmap 8 for M/E-3, registers 2 to 2 + 3 - 1 = 4, then 200000 for P/P Sub and its
    // first register 8. Bitmaps are hex without a prefix.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Wipe Snapshot@Copy#8,2,4,200000,8,true"}));
    EXPECT_EQ(WipeSSWOName, 1);
    // The Swap page shows the same flag.
    open_page(PageRow_wipess_swap);
    EXPECT_TRUE(BT_GetLamp(50));
}

TEST_F(SSKinds, UnknownSelectorIdLeavesTheRegion)
{
    open_page(PageRow_vqess_move);
    lmsg(LMSG_PANEQUIT, VqeSSPaneID2 = 903, 258);
    EXPECT_EQ(VqeSSRegion2, 1);
    // No button has id 0, so the pane's answer is dropped and M/E-2 stays. The Move line confirms
    // it with target bitmap 4.
    lmsg(LMSG_PANEQUIT, VqeSSPaneID2 = 904, 0);
    EXPECT_EQ(VqeSSRegion2, 1);
    press("LOCAL@VQE Snapshot@Move@Move");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@VQE Snapshot@Move#2,1,1,4,1,false"}));
}

TEST_F(SSKinds, OperationLinesOfEveryKind)
{
    struct Row {
        const PageTable *page;
        const char *button;
        const char *line;
    } rows[] = {
        {&PageRow_wipess_lock, "LOCAL@Wipe Snapshot@Lock@Lock", "put Snapshot@Wipe Snapshot@Lock#2,1,1"},
        {&PageRow_vqess_lock, "LOCAL@VQE Snapshot@Lock@Lock", "put Snapshot@VQE Snapshot@Lock#2,1,1"},
        {&PageRow_keyss_lock, "LOCAL@Key Snapshot@Lock@Lock", "put Snapshot@Key Snapshot@Lock#10,1,1"},
        {&PageRow_wipess_swap, "LOCAL@Wipe Snapshot@Swap@Swap", "put Snapshot@Wipe Snapshot@Swap#2,1,1,2,1,false"},
        {&PageRow_keyss_copy, "LOCAL@Key Snapshot@Copy@Copy", "put Snapshot@Key Snapshot@Copy#10,1,1,10,1,false"},
        {&PageRow_keyss_move, "LOCAL@Key Snapshot@Move@Move", "put Snapshot@Key Snapshot@Move#10,1,1,10,1,false"},
        {&PageRow_vqess_swap, "LOCAL@VQE Snapshot@Swap@Swap", "put Snapshot@VQE Snapshot@Swap#2,1,1,2,1,false"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        // Both groups are set each time, whichever page the row opens. The VQE pages follow the
        // wipe selection, so they need no call of their own.
        select_regions(SS_REGION_GRP_WIPESS_MP2, {{257, 2}});
        select_regions(SS_REGION_GRP_KEYSS, {{17, 2}});
        open_page(*r.page);
        sent();
        press(r.button);
        EXPECT_EQ(puts(), (std::vector<std::string>{r.line}));
    }
}

TEST_F(SSKinds, LockedFirstRowSendsUnLockAndLightsTheLamp)
{
    select_regions(SS_REGION_GRP_WIPESS_MP2, {{256, 2}, {260, 1}});
    WipeSSListNum = 3;
    open_page(PageRow_wipess_lock);
    // Only register 1 is locked, yet the button turns to UnLock for the whole block of 3. The
    // first row of the block decides.
    notify("Snapshot@Wipe Snapshot@P/P@List#1,One,L");
    EXPECT_TRUE(BT_GetLamp(49));
    sent();
    press("LOCAL@Wipe Snapshot@Lock@Lock");
    // Bitmap 0x1 of P/P joined with 0x200000 of its Sub.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Wipe Snapshot@UnLock#200001,1,3"}));
}

TEST_F(SSKinds, LockAndDeleteWithoutRegions)
{
    select_regions(SS_REGION_GRP_WIPESS_MP2, {});
    open_page(PageRow_wipess_delete);
    sent();
    press("LOCAL@Wipe Snapshot@Delete@Delete");
    // Without a region, Delete neither opens the confirmation window nor sends a line. Lock on the
    // next page differs: its line goes out with bitmap 0.
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_TRUE(puts().empty());
    open_page(PageRow_wipess_lock);
    sent();
    press("LOCAL@Wipe Snapshot@Lock@Lock");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Wipe Snapshot@Lock#0,1,1"}));
}

TEST_F(SSKinds, DeleteRunsAfterTheConfirmation)
{
    // Selector ids and bitmaps differ: 259 is M/E-3 with bit 8, 256 is P/P with bit 1, and key id
    // 35 is M/E-2 Key3 with bit 400 in hex.
    struct Row {
        const PageTable *page;
        const char *button, *line;
        int group, id;
    } rows[] = {
        {&PageRow_wipess_delete, "LOCAL@Wipe Snapshot@Delete@Delete", "put Snapshot@Wipe Snapshot@Delete#8,1,1",
         SS_REGION_GRP_WIPESS_MP2, 259},
        {&PageRow_vqess_delete, "LOCAL@VQE Snapshot@Delete@Delete", "put Snapshot@VQE Snapshot@Delete#1,1,1",
         SS_REGION_GRP_VQESS_MP2, 256},
        {&PageRow_keyss_delete, "LOCAL@Key Snapshot@Delete@Delete", "put Snapshot@Key Snapshot@Delete#400,1,1",
         SS_REGION_GRP_KEYSS, 35},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        select_regions(r.group, {{r.id, 2}});
        open_page(*r.page);
        sent();
        press(r.button);
        ASSERT_EQ(GetWindow(), 5);
        window_key(0x20); // No
        // No must leave nothing behind, and pressing the button again has to bring the window
        // back.
        EXPECT_TRUE(puts().empty());
        press(r.button);
        ASSERT_EQ(GetWindow(), 5);
        window_key(0x10); // Yes
        EXPECT_EQ(puts(), (std::vector<std::string>{r.line}));
    }
}

TEST_F(SSKinds, RenameSendsTheCleanedName)
{
    // The two ids give 0x800 for M/E-2 Key4 and 0x1 for P/P Key1. The rename line carries both as
    // 801, while the name offered for editing comes from the reference key.
    select_regions(SS_REGION_GRP_KEYSS, {{36, 2}, {1, 1}});
    open_page(PageRow_keyss_rename);
    notify("Snapshot@Key Snapshot@Attribute@M/E-2@Key4@List#3,Cut,");
    lmsg(LMSG_LISTSEL, 1, 2);
    EXPECT_EQ(KeySSListSel1, 2);
    EXPECT_EQ(NB_GetVar(1), 3);
    sent();
    press("LOCAL@Key Snapshot@Rename@Rename");
    ASSERT_EQ(GetWindow(), 3);
    // The window starts with the present name of the register. It is accepted unchanged here, and
    // "Cut" has nothing to replace.
    EXPECT_STREQ(Input, "Cut");
    window_key(0xE00);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Key Snapshot@Rename#801,3,Cut"}));
}

TEST_F(SSKinds, RefusedListValuesChangeNoRowAndAreLogged)
{
    select_regions(SS_REGION_GRP_WIPESS_MP2, {{257, 2}});
    open_page(PageRow_wipess_lock);
    notify("Snapshot@Wipe Snapshot@M/E-1@List#2,Two,");
    SSListRow before[10];
    // Taken after a good value has filled row 1, so the comparison also covers a row with
    // contents.
    std::memcpy(before, WipeSS1, sizeof before);
    // In turn a number above 10, a zero, a value with two fields instead of three, and a negative
    // number.
    const char *bad[] = {"Snapshot@Wipe Snapshot@M/E-1@List#11,Eleven,",
                         "Snapshot@Wipe Snapshot@M/E-1@List#0,Zero,",
                         "Snapshot@Wipe Snapshot@M/E-1@List#2,Two",
                         "Snapshot@Wipe Snapshot@M/E-1@List#-3,Minus,"};
    for (const char *b : bad)
        notify(b);
    EXPECT_EQ(std::memcmp(before, WipeSS1, sizeof before), 0);
    EXPECT_NE(log().find("register \"11\" outside 1-10"), std::string::npos);
    EXPECT_NE(log().find("fewer than 3 fields"), std::string::npos);
}

// ---- key snapshot Attribute page

TEST_F(SSKinds, KeyAttributeSubscribesTheKeyShown)
{
    // The region global is set directly, and opening the page keeps it. Its bit 0x400 goes into
    // the subscription, so the page asks for one key only.
    KeySSRegion1 = 6; // M/E-2 Key3
    open_page(PageRow_keyss_attribute);
    EXPECT_EQ(lines("add Snapshot@Key"), (std::vector<std::string>{"add Snapshot@Key Snapshot@Attribute@Recall Mode#400"}));
    // Going to another page must take back the same subscription with the same bitmap, or
    // notifications for the old key would go on.
    CreatePage(0x00110000);
    EXPECT_EQ(lines("remove Snapshot@Key"),
              (std::vector<std::string>{"remove Snapshot@Key Snapshot@Attribute@Recall Mode#400"}));
}

TEST_F(SSKinds, KeyAttributeSwitchesInvertOnlyTheirOwnFlag)
{
    KeySSRegion1 = 12; // P/P Key1
    open_page(PageRow_keyss_attribute);
    // After the key's bitmap come the flags for XPT, modifier and transition, in this order.
    notify("Snapshot@Key Snapshot@Attribute@Recall Mode#1,true,false,true");
    EXPECT_EQ(KeySSXpt, 1);
    EXPECT_EQ(KeySSModifier, 0);
    EXPECT_EQ(KeySSTransition, 1);
    EXPECT_TRUE(BT_GetLamp(49));
    EXPECT_FALSE(BT_GetLamp(50));
    sent();
    // Each line sends all three flags with one inverted. The presses do not build on each other:
    // every line starts from the notified true, false, true, because a press alone does not change
    // the flags.
    struct Row {
        const char *button, *line;
    } rows[] = {
        {"LOCAL@Key Snapshot@Attribute@Recall Mode@Modifier", "put Snapshot@Key Snapshot@Attribute@Recall Mode#1,true,true,true"},
        {"LOCAL@Key Snapshot@Attribute@Recall Mode@XPT", "put Snapshot@Key Snapshot@Attribute@Recall Mode#1,false,false,true"},
        {"LOCAL@Key Snapshot@Attribute@Recall Mode@Transition", "put Snapshot@Key Snapshot@Attribute@Recall Mode#1,true,false,false"},
    };
    for (const Row &r : rows) {
        press(r.button);
        EXPECT_EQ(puts(), (std::vector<std::string>{r.line}));
    }
    // The page waits for the switcher's answer.
    EXPECT_EQ(KeySSModifier, 0);
}

TEST_F(SSKinds, KeyAttributeNotificationsForAnotherKeyOrShortAreIgnored)
{
    KeySSRegion1 = 0; // M/E-1 Key1, bit 10
    open_page(PageRow_keyss_attribute);
    // The rows run on one open page, so an ignored value shows the flags of the row before. Bitmap
    // 20 is another key, and the second value is one field short. Only a lower-case "true" counts,
    // so "TRUE" and an empty field give 0. The last field runs to the end of the text, so
    // "true,extra" is not "true" either.
    struct Row {
        const char *value;
        int xpt, mod, trans;
    } rows[] = {
        {"20,true,true,true", 0, 0, 0},
        {"10,true,true", 0, 0, 0},
        {"10,true,TRUE,", 1, 0, 0},
        {"10,true,true,true,extra", 1, 1, 0},
        {"10,false,true,true", 0, 1, 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        notify(std::string("Snapshot@Key Snapshot@Attribute@Recall Mode#") + r.value);
        EXPECT_EQ(KeySSXpt, r.xpt);
        EXPECT_EQ(KeySSModifier, r.mod);
        EXPECT_EQ(KeySSTransition, r.trans);
    }
}

TEST_F(SSKinds, KeyAttributeKeyChangeMovesTheSubscription)
{
    KeySSRegion1 = 0;
    open_page(PageRow_keyss_attribute);
    sent();
    // Id 52 is 0x34, M/E-3 Key4, table row 11 with bit 0x8000.
    lmsg(LMSG_PANEQUIT, KeySSPaneID1 = 905, 52); // M/E-3 Key4
    std::vector<std::string> subs;
    // Both kinds of line are picked from one sent() call, since lines() would drop the other kind.
    // This also checks the order: the old key is removed before the new one is added.
    for (const std::string &l : sent())
        if (l.rfind("add ", 0) == 0 || l.rfind("remove ", 0) == 0)
            subs.push_back(l);
    EXPECT_EQ(subs, (std::vector<std::string>{"remove Snapshot@Key Snapshot@Attribute@Recall Mode#10",
                                              "add Snapshot@Key Snapshot@Attribute@Recall Mode#8000"}));
    EXPECT_EQ(KeySSRegion1, 11);
    lmsg(LMSG_PANEQUIT, KeySSPaneID1 = 906, 0); // touch outside the buttons
    EXPECT_EQ(KeySSRegion1, 11);
}

TEST_F(SSKinds, KeyAttributeRowTouchKeepsTheRunLength)
{
    KeySSListNum = 3;
    open_page(PageRow_keyss_attribute);
    lmsg(LMSG_LISTSEL, 1, 3);
    // Three registers from row 3 would pass the end of four, so the start moves back to 4 - 3 = 1
    // and the length stays 3.
    EXPECT_EQ(KeySSListSel1, 1);
    EXPECT_EQ(NB_GetVar(1), 2);
    lmsg(LMSG_KNOBVAR, 1, 5); // outside 1-4
    EXPECT_EQ(KeySSListSel1, 1);
}

} // namespace

namespace {

// Pixels of a colour inside a rectangle of the screen.
int count_colour(const menu_kit::Screen &s, int x1, int y1, int x2, int y2, uint32_t colour)
{
    int n = 0;
    // Both corners belong to the box, so 380 to 410 by 103 to 116 covers 31 x 14 pixels.
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            n += s.pixel(x, y) == colour ? 1 : 0;
    return n;
}

TEST_F(SSKinds, DetailStripShowsTheSubOfAnEmptyMainBank)
{
    // Only the Sub holds the register, while both regions get selected. White is the colour of a
    // selected region, so white at the bank's own place would mean a wrong slot.
    notify("Snapshot@Wipe Snapshot@M/E-1 Sub@List#1,One,");
    select_regions(SS_REGION_GRP_WIPESS_MP2, {{257, 2}, {261, 1}});
    open_page(PageRow_wipess_lock);
    tick();
    // "ME1S" in white at x 380 (the Sub's slot); nothing at the bank's own
    // slot at x 340 or at the Sub label's x 420.
    EXPECT_GT(count_colour(screen, 380, 103, 410, 116, 0xFFFFFF), 0);
    EXPECT_EQ(count_colour(screen, 340, 103, 375, 116, 0xFFFFFF), 0);
    EXPECT_EQ(count_colour(screen, 420, 103, 455, 116, 0xFFFFFF), 0);
    // Row -1 stands for no row, and the call returns 0 for it.
    EXPECT_EQ(ss_detail_redraw(SSKIND_WIPE, -1), 0);
}

TEST_F(SSKinds, KeyDetailStripNumbersByBank)
{
    notify("Snapshot@Key Snapshot@Attribute@M/E-2@Key3@List#1,One,");
    notify("Snapshot@Key Snapshot@Attribute@P/P@Key1@List#1,One,");
    // Ids 35 and 1 are M/E-2 Key3 and P/P Key1, the two keys that hold register 1, so both numbers
    // are drawn in white.
    select_regions(SS_REGION_GRP_KEYSS, {{35, 2}, {1, 1}});
    open_page(PageRow_keyss_lock);
    tick();
    // The strip has a block for each bank, and the key number sets the place within it. Key 3
    // therefore stands further right than key 1 of the bank below.
    EXPECT_GT(count_colour(screen, 600, 103, 612, 116, 0xFFFFFF), 0); // "3" of M/E-2
    EXPECT_GT(count_colour(screen, 570, 118, 582, 131, 0xFFFFFF), 0); // "1" of P/P
    EXPECT_GT(count_colour(screen, 500, 103, 560, 116, 0xE48B1B), 0); // "ME2 Key"
    EXPECT_GT(count_colour(screen, 500, 118, 560, 131, 0xE48B1B), 0); // "P/P Key"
    // A bank without the register gets no label at all, not even in another colour of the strip's
    // text.
    EXPECT_EQ(count_colour(screen, 330, 103, 390, 116, 0xE48B1B), 0); // no M/E-1 key
}

} // namespace
