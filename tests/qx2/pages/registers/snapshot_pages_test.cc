// The snapshot register lists and operation pages in-process: region
// selection and bitmap, rows filled from notifications through the
// register cache, the selection rules, region fit, and the lines the lock,
// copy, move, swap, delete and rename pages send.
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/pages/registers/snapshot.h"
#include "qx2/pages/registers/snapshot_ops.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <string>
#include <vector>

namespace win_kit {
// The fixture switches this on for the length of a test, so window timing follows the steps
// window_key makes in FakeNow and not the real time.
extern bool FakeClock;
extern uint32_t FakeNow;
} // namespace win_kit

namespace {

constexpr int kSnapshotGroup = 27; // the region selector group of the snapshot pages

// The value has seven comma-separated fields, the first three being register number, name and
// mark. list("M/E-1", "12,OPEN,,,30,,n") gives
// "Snapshot@Snapshot@Attribute@M/E-1@List#12,OPEN,,,30,,n". The register number counts from 1, so
// this one lands in Snapshot1[11].
std::string list(const char *region, const std::string &value)
{
    return std::string("Snapshot@Snapshot@Attribute@") + region + "@List#" + value;
}

// Region selector: every button off, then the given (selector id, state).
void regions(std::initializer_list<std::pair<int, int>> states)
{
    // The reset comes before the table pointer is taken and before the states are written. State 2
    // marks the reference region, which becomes SnapshotRegion1, and state 1 marks a further
    // region that only joins the bitmap.
    RegionTables_Reset();
    PaneChoice *b = RegionBtn[kSnapshotGroup].buttons;
    for (int i = 0; b && b[i].id >= 0; i++)
        if (b[i].id > 0)
            b[i].state = 0;
    for (auto [id, st] : states)
        for (int i = 0; b && b[i].id >= 0; i++)
            if (b[i].id == id)
                b[i].state = st;
}

// Runs the page code in-process on its global state. A test opens a page row, feeds it with
// notify, lmsg and press, then checks the globals, the list cells and the lines sent. Because that
// state outlives a test, it is reset both before and after each one.
class SnapPage : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        Register_ResetCache();
        Snapshot_ResetState();
        win_kit::FakeClock = true;
        win_kit::FakeNow = 100000;
        // One switcher assigned, single link.
        std::memset(&DEV_Swr[0], 0, sizeof DEV_Swr[0]);
        // The page code sees one switcher, and its zeroed record has no function flag set.
        // RegionFit raises the count to 2 and sets a flag to get dual link.
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = 1;
        GL_VqeModel[0] = 0;
        regions({});
    }
    void TearDown() override
    {
        win_kit::FakeClock = false;
        pages_kit::PageTest::TearDown();
        // The count drops to 0 before the pointer is cleared, so the count never covers a null
        // entry.
        SYS_MySwrMax = 0;
        DEV_MySwr[0] = nullptr;
        Register_ResetCache();
        Snapshot_ResetState();
    }
    // Kept in the fixture and not in open_page, so the row handed to open_row lives as long as the
    // page is in use.
    PageTable row{};
    // Opens the page, runs one tick and throws away the lines sent so far, so that later checks
    // see only what the test itself causes. A test about the opening lines has to call open_row
    // directly, as DualPageSubscribes does.
    void open_page(const PageTable &r)
    {
        row = r;
        open_row(row);
        tick();
        sent();
    }
    static void window_key(int code)
    {
        // Key positions are relative to the window, so its origin is added, plus 2 pixels to land
        // inside the key. Three ticks, each 200 further on the fake clock, then give the window
        // time to act on the touch. With no window table the loop is skipped and the failure below
        // is recorded.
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
    // Empties the whole send record, so lines of other kinds are dropped too and the next call
    // returns only what was sent after this one.
    std::vector<std::string> puts()
    {
        std::vector<std::string> out;
        for (const std::string &l : sent())
            if (l.rfind("put ", 0) == 0)
                out.push_back(l);
        return out;
    }
    static std::string cell(int list, int col, int r)
    {
        // A cell without text comes back as null, which must not reach std::string, so it is
        // turned into an empty string. Rows count from 0.
        const char *t = LS_GetData(list, col, r);
        return t ? t : "";
    }
};

// ---- lists -------------------------------------------------------------------

TEST_F(SnapPage, NoRegionSelected)
{
    // A leftover value that opening the page has to replace: with no button in state 2 the region
    // goes back to 0.
    SnapshotRegion1 = 5;
    open_page(PageRow_SnapshotLock);
    EXPECT_EQ(SnapshotRegion1, 0);
    ASSERT_NE(BT_Find(1), nullptr);
    EXPECT_STREQ(BT_Find(1)->caption, "Not\nSelected");
    EXPECT_EQ(snapshot_bitmap(), 0u);
}

TEST_F(SnapPage, ReferenceAndMoreRegions)
{
    // The bitmap is the OR of the bits of all lit buttons, while the caption names the one in
    // state 2 and adds "etc..." when there are more. Buttons 257 (0x2) and 256 (0x1) give 0x3
    // under the name M/E-1, although P/P has the lower bit.
    struct Row {
        std::vector<std::pair<int, int>> states;
        int region1;
        const char *caption;
        uint32_t bitmap;
    } rows[] = {
        {{{258, 2}, {274, 1}}, 1, "M/E-2\netc...", 0x44},
        {{{258, 2}}, 1, "M/E-2", 0x4},
        {{{257, 2}, {256, 1}}, 0, "M/E-1\netc...", 0x3},
        {{{352, 2}, {295, 1}, {263, 1}}, 24, "RTR\netc...", 0x1180000},
        {{{289, 2}}, 17, "VQE 2ch", 0x2000},
    };
    for (const Row &r : rows) {
        RegionTables_Reset();
        PaneChoice *b = RegionBtn[kSnapshotGroup].buttons;
        for (int i = 0; b[i].id >= 0; i++)
            b[i].state = 0;
        for (auto [id, st] : r.states)
            for (int i = 0; b[i].id >= 0; i++)
                if (b[i].id == id)
                    b[i].state = st;
        // The page is opened again for each row because it picks up the selector states when it
        // opens.
        open_page(PageRow_SnapshotLock);
        EXPECT_EQ(SnapshotRegion1, r.region1) << r.caption;
        EXPECT_STREQ(BT_Find(1)->caption, r.caption);
        EXPECT_EQ(snapshot_bitmap(), r.bitmap) << r.caption;
    }
}

TEST_F(SnapPage, RowsFromNotifications)
{
    regions({{257, 2}});
    open_page(PageRow_SnapshotLock);
    // Names are cut to 11 characters and dissolve times to 3, so "1234" shows as "123", and the
    // word "null" counts as no time. The attribute text gathers a letter for each part present:
    // "ABU1", "1234", "t" and "3" give " x D T G", while "30" with "n" gives just " D".
    struct Row {
        std::string value;
        int index;
        const char *name, *mark, *dissolve, *attribute;
    } rows[] = {
        {"12,OPEN,,,30,,n", 11, "OPEN", "", "30", " D"},
        {"13,SHUT,L,,null,,", 12, "SHUT", "L", "", ""},
        {"14,A twenty char nam,E,,,,", 13, "A twenty ch", "E", "", ""},
        {"15,HOLD,,ABU1,1234,t,3", 14, "HOLD", "", "123", " x D T G"},
    };
    for (const Row &r : rows) {
        notify(list("M/E-1", r.value));
        SCOPED_TRACE(r.value);
        EXPECT_STREQ(Snapshot1[r.index].name, r.name);
        EXPECT_STREQ(Snapshot1[r.index].mark, r.mark);
        EXPECT_STREQ(Snapshot1[r.index].dissolve, r.dissolve);
        EXPECT_STREQ(Snapshot1[r.index].attribute, r.attribute);
        EXPECT_EQ(cell(1, 1, r.index), r.name);
        EXPECT_EQ(cell(1, 3, r.index), r.dissolve);
    }
    // The summary spaces out the hold letters, but the user number stays with its U.
    EXPECT_STREQ(Snapshot1[14].hold_summary, " A B U1");
    // The class cells of a register stored only in M/E-1.
    EXPECT_EQ(cell(1, 4, 11), "M/E");
    EXPECT_EQ(cell(1, 5, 11), "");
}

TEST_F(SnapPage, BadListValuesChangeNothing)
{
    regions({{257, 2}});
    open_page(PageRow_SnapshotLock);
    notify(list("M/E-1", "12,OPEN,,,30,,n"));
    // The length is passed so that the copy takes in the zero bytes as well, and a change in any
    // row of the array is noticed.
    const std::string before(reinterpret_cast<const char *>(Snapshot1), sizeof Snapshot1);
    // The first value has six fields instead of seven. The next three have numbers outside 1 to
    // 99, and the last two have no number at all.
    for (const char *v : {"12,WRONG,,,30,n", "0,ZERO,,,,,", "100,HUNDRED,,,,,", "-1,NEG,,,,,", "", "x,y"}) {
        notify(list("M/E-1", v));
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(Snapshot1), sizeof Snapshot1), before) << v;
    }
    // The value itself is well formed; it is the unknown region name that keeps it out.
    notify(list("M/E-9", "12,OTHER,,,,,"));
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(Snapshot1), sizeof Snapshot1), before);
    // The return value is 0 for an unknown region and for a register out of range, so a caller
    // cannot tell a refusal from it. The log has the trace.
    EXPECT_EQ(snapshot_single_list_tly("Nowhere", "12,X,,,,,"), 0);
    EXPECT_EQ(snapshot_single_list_tly("M/E-1", "100,X,,,,,"), 0);
    EXPECT_NE(log().find("snapshot list"), std::string::npos);
    EXPECT_EQ(snapshot_fill_row(Snapshot1, 0, "12,X,,", nullptr), -1);
    // Number and field count are good here, so the refusal comes from region 25. The highest
    // region used in these tests is 24, the router.
    EXPECT_EQ(snapshot_fill_row(Snapshot1, 25, "12,X,,,,,", nullptr), -1);
}

TEST_F(SnapPage, EmptyHereStoredElsewhere)
{
    regions({{257, 2}});
    // This arrives before the page opens and reaches it through the register cache.
    notify(list("User1", "5,FIVE,,,,,"));
    open_page(PageRow_SnapshotLock);
    notify(list("M/E-1", "5,,E,,,,"));
    // A small "e" means empty in the reference region but stored in another one, here User1. A
    // capital "E" means stored nowhere.
    EXPECT_STREQ(Snapshot1[4].mark, "e");
    EXPECT_EQ(cell(1, 2, 4), "e");
    // Deleted everywhere: the next notification turns it back into "E".
    notify(list("User1", "5,,E,,,,"));
    notify(list("M/E-1", "5,,E,,,,"));
    EXPECT_STREQ(Snapshot1[4].mark, "E");
}

TEST_F(SnapPage, SelectionRules)
{
    regions({{257, 2}});
    open_page(PageRow_SnapshotLock);
    lmsg(LMSG_KNOBVAR, 2, 10);
    EXPECT_EQ(SnapshotListNum, 10);
    // Rows count from 0 and knobs from 1. A block of 10 from row 95 would run past the 99
    // registers, so it moves back to start at 99 - 10 = 89, and knob 1 shows 90.
    lmsg(LMSG_LISTSEL, 1, 95);
    EXPECT_EQ(SnapshotListSel1, 89);
    EXPECT_EQ(NB_GetVar(1), 90);
    for (int r = 89; r <= 98; r++)
        EXPECT_TRUE(LS_IsSelected(1, r)) << r;
    EXPECT_FALSE(LS_IsSelected(1, 88));
    // Knob 1 past the end: the block ends at register 99.
    lmsg(LMSG_KNOBVAR, 1, 95);
    EXPECT_EQ(SnapshotListSel1, 89);
    EXPECT_EQ(NB_GetVar(1), 90);
    lmsg(LMSG_KNOBVAR, 1, 3);
    EXPECT_EQ(SnapshotListSel1, 2);
    // Out of range: ignored.
    lmsg(LMSG_LISTSEL, 1, 99);
    // Knob values run from 1 to 99 and rows from 0 to 98, so these three messages each lie just
    // outside and leave both start and length alone.
    lmsg(LMSG_KNOBVAR, 1, 0);
    lmsg(LMSG_KNOBVAR, 2, 100);
    EXPECT_EQ(SnapshotListSel1, 2);
    EXPECT_EQ(SnapshotListNum, 10);
    // Select all and back.
    EXPECT_EQ(snapshot_single_list_all(1), 0);
    EXPECT_EQ(SnapshotListSel1, 0);
    EXPECT_EQ(SnapshotListNum, 99);
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_EQ(NB_GetVar(2), 99);
    // Switching "all" off gives a block of one register and not the 10 that were set before.
    snapshot_single_list_all(0);
    EXPECT_EQ(SnapshotListNum, 1);
}

TEST_F(SnapPage, ReadAsksOnlyWhenTheCacheLacksARegister)
{
    regions({{258, 2}});
    open_page(PageRow_SnapshotDelete);
    // SetUp emptied the cache and no notification has filled it, so registers are missing. A
    // single line asks for the whole list of the region, not one line per register.
    SnapshotRegion1 = 1;
    snapshot_single_list_read();
    EXPECT_EQ(sent(), (std::vector<std::string>{"read Snapshot@Snapshot@Attribute@M/E-2@List"}));
}

// ---- region fit -------------------------------------------------------------------

TEST_F(SnapPage, RegionFit)
{
    // Region 2 stays if it fits region 1 and otherwise takes region 1's value. Regions 16 and 19
    // share a group of four, while 20 begins the next. With dual link the group shrinks to a pair,
    // so 16 accepts 17 but 19 is replaced by 16.
    struct Row {
        bool dual_link;
        int r1, r2, expect2;
    } rows[] = {
        {false, 9, 0, 9},    // User2 chosen for list 1 while list 2 is M/E-1
        {false, 0, 5, 5},    // M/E and Sub regions stand together
        {false, 4, 12, 4},
        {false, 16, 19, 19}, // same group of four
        {false, 16, 20, 16},
        {true, 16, 19, 16},  // dual link: same channel pair only
        {true, 16, 17, 17},
        {false, 24, 0, 24},
    };
    for (const Row &r : rows) {
        std::memset(&DEV_Swr[0], 0, sizeof DEV_Swr[0]);
        // The flag is set in every row. It is the switcher count of 2 that turns dual link on, and
        // the assertion below confirms this before the rule is judged.
        DEV_Swr[0].funclist[26] = 1;
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = r.dual_link ? 2 : 1;
        ASSERT_EQ(isDualProc_DualLink() != 0, r.dual_link);
        SnapshotRegion1 = r.r1;
        SnapshotRegion2 = r.r2;
        snapshot_region2_check();
        EXPECT_EQ(SnapshotRegion2, r.expect2) << r.r1 << " " << r.r2;
    }
    // TearDown does not clear DEV_Swr, so the function flag is taken back here.
    std::memset(&DEV_Swr[0], 0, sizeof DEV_Swr[0]);
    SYS_MySwrMax = 1;
}

// ---- operation pages -----------------------------------------------------------------

TEST_F(SnapPage, CopyCheck)
{
    // Both registers are cached before the page opens, so opening it must fill the two lists from
    // the cache.
    notify(list("M/E-1", "12,OPEN,,,30,,n"));
    notify(list("M/E-2", "10,TEN,,,,,"));
    SnapshotRegion1 = 0;
    SnapshotRegion2 = 1;
    open_page(PageRow_SnapshotCopy);
    EXPECT_STREQ(Snapshot1[11].name, "OPEN");
    EXPECT_STREQ(Snapshot2[9].name, "TEN");
    // On the pages with two lists, knob 2 is the start in list 2 and knob 3 the block length. On
    // the lock page knob 2 is the length.
    lmsg(LMSG_KNOBVAR, 3, 3);
    lmsg(LMSG_LISTSEL, 1, 0);
    lmsg(LMSG_LISTSEL, 2, 9);
    press("LOCAL@Snapshot@Copy@W/o Name");
    EXPECT_EQ(SnapshotWOName, 1);
    press("LOCAL@Snapshot@Copy@Copy");
    // Fields are source bitmap, first and last source register, target bitmap, first target
    // register and the without-name flag. Rows 0 and 9 with length 3 give 1 to 3 copied to 10 on.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Copy#2,1,3,4,10,true"}));
}

TEST_F(SnapPage, DualPagesSendTheirWord)
{
    struct Row {
        const PageTable *page;
        const char *word;
    } rows[] = {{&PageRow_SnapshotMove, "Move"}, {&PageRow_SnapshotSwap, "Swap"}};
    for (const Row &r : rows) {
        // The globals keep their values between the two pages, so each round sets its own starting
        // point. Region 4 has bit 0x400000, written in hex without a prefix, and two registers
        // from 7 end at 8.
        SnapshotRegion1 = 4;
        SnapshotRegion2 = 0;
        SnapshotWOName = 0;
        SnapshotListNum = 1;
        open_page(*r.page);
        lmsg(LMSG_KNOBVAR, 1, 7);
        lmsg(LMSG_KNOBVAR, 2, 20);
        lmsg(LMSG_KNOBVAR, 3, 2);
        press((std::string("LOCAL@Snapshot@") + r.word + "@" + r.word).c_str());
        EXPECT_EQ(puts(), (std::vector<std::string>{std::string("put Snapshot@Snapshot@") + r.word +
                                                    "#400000,7,8,2,20,false"}));
    }
}

TEST_F(SnapPage, AutoCorrect)
{
    SnapshotRegion1 = 4; // M/E-1 Sub
    SnapshotRegion2 = 0;
    open_page(PageRow_SnapshotCopy);
    EXPECT_EQ(BT_Find(52)->state, 0); // enabled
    // Choosing M/E-2 for list 1 from the region selector: both main, disabled.
    SnapshotPaneID1 = 77;
    lmsg(LMSG_PANEQUIT, 77, 258);
    EXPECT_EQ(SnapshotRegion1, 1);
    EXPECT_EQ(BT_Find(52)->state, 1);
    sent();
    press("LOCAL@Snapshot@Copy@MP2 Auto Correct");
    // The flag flips at once, without waiting for an answer. A notification that comes later
    // overrides it.
    EXPECT_EQ(SnapshotMP2AutoCorrect, 0);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@MP2 Auto Correct#false"}));
    notify("Snapshot@Snapshot@MP2 Auto Correct#true");
    EXPECT_EQ(SnapshotMP2AutoCorrect, 1);
    // Closing the page removes the subscription.
    CreatePage(0x00110000);
    std::vector<std::string> lines = sent();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "remove Snapshot@Snapshot@MP2 Auto Correct"), lines.end());
}

TEST_F(SnapPage, DualPageSubscribes)
{
    SnapshotRegion1 = 0;
    SnapshotRegion2 = 0;
    row = PageRow_SnapshotCopy;
    // Opened without open_page, which would throw away the subscription line looked for here.
    open_row(row);
    std::vector<std::string> lines = sent();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "add Snapshot@Snapshot@MP2 Auto Correct"), lines.end());
}

TEST_F(SnapPage, LockAndUnlock)
{
    regions({{257, 2}, {256, 1}});
    open_page(PageRow_SnapshotLock);
    lmsg(LMSG_KNOBVAR, 2, 3);
    lmsg(LMSG_KNOBVAR, 1, 5);
    press("LOCAL@Snapshot@Lock@Lock");
    // Bitmap 0x2 | 0x1 = 3, then first and last register: three from 5 end at 5 + 3 - 1 = 7.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Lock#3,5,7"}));
    // A lock on the first register of the block, in the reference region, is enough to make the
    // same button send UnLock for the whole block and both regions.
    notify(list("M/E-1", "5,FIVE,L,,,,"));
    press("LOCAL@Snapshot@Lock@Lock");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@UnLock#3,5,7"}));
}

TEST_F(SnapPage, DeleteConfirmation)
{
    // No region selected: no window opens.
    open_page(PageRow_SnapshotDelete);
    press("LOCAL@Snapshot@Delete@Delete");
    EXPECT_EQ(GetWindow(), 0);
    regions({{272, 2}, {273, 1}});
    open_page(PageRow_SnapshotDelete);
    lmsg(LMSG_KNOBVAR, 1, 4);
    press("LOCAL@Snapshot@Delete@Delete");
    ASSERT_EQ(GetWindow(), 5);
    // Key 0x20 answers No and key 0x10 answers Yes. Only Yes may send the delete line, whose
    // bitmap 30 joins 0x10 and 0x20 of the two user regions.
    window_key(0x20);
    EXPECT_TRUE(puts().empty());
    press("LOCAL@Snapshot@Delete@Delete");
    ASSERT_EQ(GetWindow(), 5);
    window_key(0x10);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Delete#30,4,4"}));
}

TEST_F(SnapPage, RenameCleansTheName)
{
    regions({{257, 2}});
    notify(list("M/E-1", "8,EIGHT,,,,,"));
    open_page(PageRow_SnapshotRename);
    lmsg(LMSG_LISTSEL, 1, 7);
    EXPECT_EQ(SnapshotListSel1, 7);
    press("LOCAL@Snapshot@Rename@Rename");
    ASSERT_EQ(GetWindow(), 3);
    EXPECT_STREQ(Input, "EIGHT");
    // The text is written straight into the input buffer, so InputPos has to be set to its length
    // of 5 by hand. Key 0xE00 then accepts it, and the full stop and the space are sent as
    // underscores.
    ktr_strncpy(Input, "A.B C", sizeof Input);
    InputPos = 5;
    window_key(0xE00);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Rename#2,8,A_B_C"}));
}

TEST_F(SnapPage, DetailStrip)
{
    // Register 5 will be stored in M/E-1, User1 and VQE3, but only the first two are selected.
    // That way the strip has to show both selected and unselected colours.
    regions({{257, 2}, {272, 1}});
    notify(list("M/E-1", "5,FIVE,L,,,,"));
    notify(list("User1", "5,FIVE,,,,,"));
    notify(list("VQE3", "5,FIVE,,,,,"));
    open_page(PageRow_SnapshotLock);
    lmsg(LMSG_LISTSEL, 1, 4);
    tick();
    SDL_Surface *s = screen.surface();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(menu_kit::surface_rgb(s, 311, 81), 0x003241u);  // header bar
    EXPECT_EQ(menu_kit::surface_rgb(s, 696, 145), 0x081928u); // body
    // Counts pixels of one colour with both corners included. The checks ask only for some or none
    // in a box around a label, so they do not depend on the exact glyph shapes.
    auto count = [&](int x1, int y1, int x2, int y2, uint32_t c) {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                n += menu_kit::surface_rgb(s, x, y) == c;
        return n;
    };
    EXPECT_GT(count(320, 84, 420, 95, 0xB4FFC8), 0);  // "5:  FIVE"
    EXPECT_GT(count(330, 103, 365, 115, 0xFF0000), 0); // "ME1": selected and locked
    EXPECT_GT(count(330, 118, 358, 130, 0xE48B1B), 0); // "USR"
    EXPECT_GT(count(360, 118, 374, 130, 0xFFFFFF), 0); // user 1: selected
    EXPECT_GT(count(500, 118, 528, 130, 0xE48B1B), 0); // "VQE"
    EXPECT_GT(count(560, 118, 574, 130, 0x464646), 0); // channel 3: not selected
    // Neither the selected nor the unselected colour may appear, since the register is not stored
    // in the router.
    EXPECT_EQ(count(638, 103, 670, 115, 0xFFFFFF) + count(638, 103, 670, 115, 0x464646), 0); // not in RTR
}

TEST_F(SnapPage, RefusedHoldTextsAreLogged)
{
    uint8_t flags[XPTHOLD_MAX_FLAGS];
    // The router text of 200 characters is refused for its length. The one of 256 passes that
    // check and fails on its last character: the g is at index 255, and the message names 254, the
    // even index before it.
    struct Row {
        int region;
        std::string text;
        const char *logged;
    } rows[] = {
        {8, "0000", "is not a user hold text"},
        {9, "0000XXXXFFFF0000000000", "is not a user hold text"},
        {24, std::string(200, '0'), "router text of 200 characters"},
        {24, std::string(255, '0').append("g"), "router text has a non-hex digit at 254"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(snapshot_xpthold_decode(r.region, r.text.c_str(), flags), -1) << r.text;
        EXPECT_NE(log().find(r.logged), std::string::npos) << r.logged;
    }
    // A row whose hold text is refused shows no hold summary and no mark.
    regions({{272, 2}});
    open_page(PageRow_SnapshotLock);
    SnapshotSingleListType = 0;
    notify(list("User1", "6,SIX,,0000XXXXFFFF0000000000,,,"));
    // Only the hold part is lost. The register number and name in the same value are still taken
    // over.
    EXPECT_STREQ(Snapshot1[5].name, "SIX");
    EXPECT_STREQ(Snapshot1[5].hold_summary, "");
    EXPECT_STREQ(Snapshot1[5].attribute, "");
}

} // namespace
