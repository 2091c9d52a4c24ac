// The register-file pages by kind in-process: the Register side each kind
// builds from the register cache (hosts, groups, columns and rows), the
// reports that keep it current, the File Load Lock on the transfer
// buttons, the entry rules, the door to the File Edit page and the detail
// area of the File Edit pages.
#include "qx2/pages/file/pc_file_kinds.h"

#include "qx2/framemem/file.h"
#include "qx2/objects/ls_status.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Cell = std::tuple<int, int, int>; // group, column, host

// Drives the register-file pages through a headless page kit. A test fills the register cache and
// the device tables, opens a page by id, then reads side lists, buttons or pixels. Store sides are
// fed by answering the requests the page sent. The tables are global, so SetUp and TearDown both
// clear them, and a test that needs other switchers or roles must set them before it opens its
// page.
class FileKinds : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        Register_ResetCache();
        RegionTables_Reset();
        file_lists_Reset();
        // The data path is a global of the runtime, so its value is kept here and put back by
        // TearDown.
        std::snprintf(saved_regist, sizeof saved_regist, "%s", GL_RegistDataPath);
        // The requests and file names in the tests spell out /mnt/data/user/root/..., which holds
        // only with this prefix.
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        GL_AutoLoad = 0;
        GL_VqeModel[0] = 0;
        std::fill(std::begin(GL_FileLock), std::end(GL_FileLock), 0);
        switchers(1);
    }
    void TearDown() override
    {
        // Another page is put up first, so the page under test is left while the tables it was
        // built from are still filled.
        CreatePage(0x00110000);
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "%s", saved_regist);
        std::fill(std::begin(GL_FileLock), std::end(GL_FileLock), 0);
        GL_VqeModel[0] = 0;
        file_lists_Reset();
        DeviceTables_Reset();
        SYS_MySwrMax = SYS_MyVqeMax = 0;
        // -1 marks a role nobody fills, the same value vqes() gives to roles beyond its count.
        SYS_MyVqe1 = SYS_MyVqe2 = SYS_MyVqe1S = SYS_MyVqe2S = -1;
        RegionGrp = 0;
        RegionTables_Reset();
        Register_ResetCache();
        PageTest::TearDown();
    }
    // Fills the first n switcher entries and makes them mine. Host names count modulo 8: the first
    // is SWR001D001, the eighth SWR000D001. Entries left by an earlier, larger call stay in the
    // table but lie beyond SYS_MySwrMax.
    static void switchers(int n, bool dual_link = false)
    {
        for (int i = 0; i < n; i++) {
            std::snprintf(DEV_Swr[i].name, sizeof DEV_Swr[i].name, "SWR%d", i + 1);
            std::snprintf(DEV_Swr[i].hostname, sizeof DEV_Swr[i].hostname, "SWR%03dD001", (i + 1) % 8);
            DEV_MySwr[i] = &DEV_Swr[i];
        }
        // Written on every call, so a later call with the default argument also takes dual link
        // back.
        DEV_Swr[0].funclist[26] = dual_link ? 1 : 0;
        SYS_MySwrMax = n;
    }
    // Roles are filled in the order 1, 2, 1S, 2S and hold an index into the device table. With n =
    // 2 they become 0, 1, -1, -1.
    static void vqes(int n)
    {
        for (int i = 0; i < n; i++) {
            std::snprintf(DEV_Vqe[i].name, sizeof DEV_Vqe[i].name, "VQE%d", i + 1);
            DEV_MyVqe[i] = &DEV_Vqe[i];
        }
        SYS_MyVqeMax = n;
        SYS_MyVqe1 = n > 0 ? 0 : -1;
        SYS_MyVqe2 = n > 1 ? 1 : -1;
        SYS_MyVqe1S = n > 2 ? 2 : -1;
        SYS_MyVqe2S = n > 3 ? 3 : -1;
    }
    // Changes the cache only. An open page learns of it through a report or a direct call of its
    // updater, so a test calls this before open() or sends the report itself.
    static void present(RegisterCacheEntry &e, const char *name, int lock = 0)
    {
        e.exist = 1;
        e.lock = lock;
        std::snprintf(e.name, sizeof e.name, "%s", name);
    }
    // Reduces a row to group, column and host, sorted so that a comparison does not depend on the
    // order in which cells were added. A row past the end gives an empty result; a negative row is
    // not allowed.
    static std::vector<Cell> cells(const std::vector<RegisterFileRow> &list, int row)
    {
        std::vector<Cell> out;
        if (row < static_cast<int>(list.size()))
            for (const RegisterFileCell &c : list[row].cells)
                out.emplace_back(c.group, c.column, c.host);
        std::sort(out.begin(), out.end());
        return out;
    }
    // A button that is not on the page counts as disabled.
    static bool enabled(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b && b->disable[7] == 0;
    }
    static std::string caption(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b && b->caption ? b->caption : "";
    }
    // The button chain ends at a negative id. Every region gets state 1, overwriting earlier
    // choices, so single regions are changed after this call.
    static void select_all(int row)
    {
        for (PaneChoice *b = RegionBtn[row].buttons; b && b->id >= 0; b++)
            b->state = 1;
    }
    // State 2 makes a region the reference, 1 selects it and 0 leaves it out. An id not in the row
    // changes nothing.
    static void region_state(int row, int id, int state)
    {
        for (PaneChoice *b = RegionBtn[row].buttons; b && b->id >= 0; b++)
            if (b->id == id)
                b->state = state;
    }
    // Whether any pixel of the colour lies in the box.
    bool drawn(int x, int y, int w, int h, uint32_t colour) const
    {
        // The right and bottom edges are outside the box. One exact match is enough, so a false
        // result means that no pixel of the box has the colour.
        for (int j = y; j < y + h; j++)
            for (int i = x; i < x + w; i++)
                if (screen.pixel(i, j) == colour)
                    return true;
        return false;
    }
    char saved_regist[256] = {};
};

TEST_F(FileKinds, EffectPageListsTheCacheBesideAStoreFind)
{
    DevA = STORE_REGISTER;
    DevB = STORE_HDD;
    present(RegEffect[0][4], "SUNRISE");
    open(0x71210000);
    EXPECT_EQ(RegionGrp, 28);
    ASSERT_EQ(ListA.size(), 99u);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "1");
    EXPECT_STREQ(LS_GetData(1, 0, 98), "99");
    EXPECT_EQ(cells(ListA, 4), (std::vector<Cell>{{0, 0, 0}}));
    EXPECT_STREQ(ListA[4].cells[0].name, "SUNRISE");
    std::vector<std::string> lines = sent();
    bool found = false;
    // The label differs from run to run, so only the start and the tail are compared, and both
    // must be in the same line.
    for (const std::string &l : lines)
        found |= l.rfind("put File@Access@Find#L", 0) == 0 &&
                 l.find(",MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/,*.*.*") != std::string::npos;
    EXPECT_TRUE(found);
    EXPECT_EQ(caption(5), "Save");
    EXPECT_EQ(caption(6), "Load");
}

TEST_F(FileKinds, AStoreListingThatFailsLeavesTheSideEmptyAndTheNextOneFillsIt)
{
    DevA = STORE_REGISTER;
    DevB = STORE_HDD;
    present(RegEffect[0][4], "SUNRISE");
    open(0x71210000);
    // Returns the label of the last request of the verb, or -1 if there is none. The number is
    // read up to the comma: "put File@Access@Find#L12,MYHOST:..." gives 12.
    auto label_of = [](const std::vector<std::string> &lines, const std::string &verb) {
        int label = -1;
        for (const std::string &l : lines)
            if (l.rfind("put File@Access@" + verb + "#L", 0) == 0)
                label = std::stoi(l.substr(l.find("#L") + 2));
        return label;
    };
    std::vector<std::string> lines = sent();
    const int find = label_of(lines, "Find"), listdir = label_of(lines, "ListDir");
    ASSERT_GT(find, 0);
    ASSERT_GT(listdir, 0);
    ASSERT_EQ(FileFindIDB, find);
    // The daemon cannot read the store: both requests end in failure.
    notify("File@Access@Find#L" + std::to_string(find) + ",60");
    // Once the daemon has tied its own id 60 to the label, results carry that id and no longer the
    // label.
    notify("File@Access@Status#60,NG([Error] Path Info)");
    notify("File@Access@ListDir#L" + std::to_string(listdir) + ",61");
    notify("File@Access@Status#61,NG([Error] Dir Operation)");
    // No row of side B holds anything, none taken from the failure's text;
    // every row stays grey and side A keeps its registers.
    ASSERT_EQ(ListB.size(), 99u);
    for (size_t r = 0; r < ListB.size(); r++) {
        EXPECT_TRUE(ListB[r].cells.empty()) << r;
        EXPECT_STREQ(ListB[r].name, "") << r;
        EXPECT_EQ(LS_GetStatus(2, 1, static_cast<int>(r)), 1) << r;
    }
    EXPECT_EQ(cells(ListA, 4), (std::vector<Cell>{{0, 0, 0}}));
    // Both requests have ended: the directory list holds its fixed entry
    // and may be asked again.
    EXPECT_EQ(QueueRoot, nullptr);
    EXPECT_EQ(GettingDirListHDD, 0);
    ASSERT_EQ(DirListHDDMax, 1);
    EXPECT_STREQ(DirListHDD[0].name, "SYSTEM");
    // A stray entry for the ended request lists nothing.
    const std::string file = "/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/ME1/DUSK.ME1_005.SKF";
    notify("File@Access@Status#60," + file + ",Mon Jan  5 12:34:56 2009");
    EXPECT_TRUE(ListB[4].cells.empty());
    // The next listing of the side fills it.
    list_init(SIDE_B);
    lines = sent();
    const int again = label_of(lines, "Find");
    // A higher label shows that a new request went out; it also rules out the -1 of a missing one.
    ASSERT_GT(again, find);
    notify("File@Access@Find#L" + std::to_string(again) + ",62");
    notify("File@Access@Status#62," + file + ",Mon Jan  5 12:34:56 2009");
    notify("File@Access@Status#62,OK");
    // The file name decides the cell: number 005 is row 4, ME1 is group 0 column 0, and SWR000 is
    // the generic host 0.
    EXPECT_EQ(cells(ListB, 4), (std::vector<Cell>{{0, 0, 0}}));
    EXPECT_STREQ(ListB[4].cells[0].name, "DUSK");
}

TEST_F(FileKinds, LoadLockDisablesOnlyTheLoadDirection)
{
    struct Case {
        int a, b, lock;
        bool l2r, r2l;
    };
    // Button 5 moves A to B and button 6 moves B to A. With Register on side A the lock closes 6,
    // with Register on side B it closes 5, and between two disk stores it closes neither.
    const Case cases[] = {
        {STORE_REGISTER, STORE_HDD, 1, true, false},
        {STORE_HDD, STORE_REGISTER, 1, false, true},
        {STORE_HDD, STORE_CARD, 1, true, true},
        {STORE_REGISTER, STORE_HDD, 0, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.b) + " lock " + std::to_string(c.lock));
        DevA = c.a;
        DevB = c.b;
        GL_FileLock[4] = c.lock;
        open(0x71210000);
        EXPECT_EQ(enabled(5), c.l2r);
        EXPECT_EQ(enabled(6), c.r2l);
        // Leaves the page so that the next case builds its buttons anew from its own stores and
        // lock.
        CreatePage(0x00110000);
    }
}

TEST_F(FileKinds, WipeBankRegistersGoToTheirRolesColumns)
{
    // Dual-processor dual link, all four roles filled: bank 2 is role 1S.
    switchers(2, true);
    vqes(4);
    ASSERT_TRUE(isDualProc_DualLink());
    present(RegEff100[2][49], "WIPE");
    open(0x71220000);
    EXPECT_EQ(RegionGrp, 36);
    // This list numbers its registers from 101, so row 49 shows 101 + 49 = 150.
    EXPECT_STREQ(LS_GetData(1, 0, 49), "150");
    EXPECT_EQ(cells(ListA, 49), (std::vector<Cell>{{0, 2, 2}}));
    CreatePage(0x00110000);

    // Otherwise bank 0 serves roles 1 and 1S, both at column 0.
    Register_ResetCache();
    // One switcher without the dual link flag makes the page take region row 8 instead of 36,
    // though all four roles remain filled.
    switchers(1);
    vqes(4);
    present(RegEff100[0][49], "WIPE");
    open(0x71220000);
    EXPECT_EQ(RegionGrp, 8);
    // One cache entry yields two cells in the same column, told apart by the host: 0 for role 1
    // and 2 for role 1S.
    EXPECT_EQ(cells(ListA, 49), (std::vector<Cell>{{0, 0, 0}, {0, 0, 2}}));
}

// Region 10 is user 3, hence group 1 column 2. The cache holds the register once, and each of the
// two switchers gets its own cell, hosts 0 and 1.
TEST_F(FileKinds, UserRegionsGiveOneEntryPerSwitcher)
{
    switchers(2);
    present(RegEffect[10][6], "USER3");
    open(0x71210000);
    EXPECT_EQ(cells(ListA, 6), (std::vector<Cell>{{1, 2, 0}, {1, 2, 1}}));
}

TEST_F(FileKinds, ReportsAddAndRemoveTheirRegister)
{
    DevA = STORE_REGISTER;
    open(0x71310000);
    EXPECT_EQ(RegionGrp, 29);
    EXPECT_TRUE(cells(ListA, 3).empty());
    present(RegSnapshot[25][3], "MASTER");
    // The report carries only the region and the register number; the page looks up the entry
    // itself, so the cache must be changed before the report is sent.
    lmsg(LMSG_REGISTER, REGREPORT_SNAPSHOT, 25, 3);
    EXPECT_EQ(cells(ListA, 3), (std::vector<Cell>{{4, 0, 0}}));
    RegSnapshot[25][3].exist = 0;
    lmsg(LMSG_REGISTER, REGREPORT_SNAPSHOT, 25, 3);
    EXPECT_TRUE(cells(ListA, 3).empty());
    // Another report kind, or a region beyond the table, changes nothing.
    present(RegSnapshot[0][3], "ME1");
    // Region 0 register 3 does exist in the cache by now, so the row stays empty only because the
    // report is of another kind.
    lmsg(LMSG_REGISTER, REGREPORT_WIPESS, 0, 3);
    EXPECT_TRUE(cells(ListA, 3).empty());
    EXPECT_EQ(snapshot_register_tly(26, 3), -1);
    EXPECT_EQ(snapshot_register_tly(-1, 3), -1);
}

TEST_F(FileKinds, DevPbusUpdaterTakesOnlyItsRegions)
{
    open(0x71250000);
    EXPECT_EQ(RegionGrp, 35);
    ASSERT_EQ(ListA.size(), 250u);
    present(RegEffect[36][200], "PBUS");
    // Called directly rather than through a report so that the result can be checked: 0 when the
    // region belongs to the page, -1 when it does not. Region 36 is still taken, 37 no longer.
    EXPECT_EQ(effect_ex_register_tly(36, 200), 0);
    EXPECT_EQ(cells(ListA, 200), (std::vector<Cell>{{1, 0, 0}}));
    EXPECT_EQ(effect_ex_register_tly(23, 200), -1);
    EXPECT_EQ(effect_ex_register_tly(37, 200), -1);
}

TEST_F(FileKinds, SetupListsTheFormatConverterOutsideDualLink)
{
    DEV_Swr[0].model = 128;
    open(0x71110000);
    EXPECT_EQ(RegionGrp, 0);
    EXPECT_EQ(ListA.size(), 1u);
    std::vector<Cell> got = cells(ListA, 0);
    // Searched for rather than compared whole, because the setup row may hold further cells.
    EXPECT_NE(std::find(got.begin(), got.end(), Cell{0, 1, 0}), got.end());
    ASSERT_NE(PaneRegion_GetGrpFIExt(0, 0, 1), nullptr);
    EXPECT_STREQ(PaneRegion_GetGrpFIExt(0, 0, 1), "SFS");
    CreatePage(0x00110000);

    switchers(2, true);
    DEV_Swr[0].model = 128;
    open(0x71110000);
    got = cells(ListA, 0);
    // In dual link, group 0 must stay within columns 0 and 1 even with two switchers and the same
    // model.
    for (const Cell &c : got)
        EXPECT_FALSE(std::get<0>(c) == 0 && std::get<1>(c) >= 2) << std::get<1>(c);
}

TEST_F(FileKinds, PowerOnLoadDirectoryShowsSystemOnTheSetupGroup)
{
    // With auto-load off, filling a side replaces PWON_LD by SYSTEM on its own account. It is
    // switched on here so that the change can only come from the setup page.
    GL_AutoLoad = 1;
    DevA = STORE_HDD;
    std::snprintf(DirA, sizeof DirA, "PWON_LD");
    std::snprintf(DirA_HDD, sizeof DirA_HDD, "PWON_LD");
    open(0x71130000);
    EXPECT_STREQ(DirA, "SYSTEM");
    EXPECT_STREQ(DirA_HDD, "SYSTEM");
    CreatePage(0x00110000);
    // The effect kinds keep it while the power-on load runs.
    std::snprintf(DirA, sizeof DirA, "PWON_LD");
    open(0x71210000);
    EXPECT_STREQ(DirA, "PWON_LD");
}

TEST_F(FileKinds, FileEditTakesOverTheSide)
{
    DevA = STORE_REGISTER;
    DevB = STORE_CARD;
    open(0x71310000);
    std::snprintf(DirB, sizeof DirB, "ABC");
    ASSERT_EQ(dual_listB_sel(4), 0);
    press("LOCAL@File@Single@Detail B");
    // The first tick brings up the File Edit page, whose id is the list page's plus 1. The detail
    // area is drawn by the second tick, which also clears Detail_Redraw.
    tick();
    EXPECT_EQ(GL_NowPage, 0x71310001u);
    EXPECT_EQ(DevC, STORE_CARD);
    EXPECT_STREQ(DirC, "ABC");
    EXPECT_EQ(ListSelC, 4);
    tick();
    // The detail header: "5:  " and the row's name.
    EXPECT_TRUE(drawn(320, 84, 20, 12, 0xB4FFC8));
    EXPECT_EQ(Detail_Redraw, 0);
}

// On a File Edit page showing a store, Rename and Delete open once the
// store's files of the selected row arrive, and close again when the row's
// file goes.
TEST_F(FileKinds, FileEditButtonsFollowTheStoresFiles)
{
    // Side C is set up directly, without passing through a list page and its Detail button.
    DevC = STORE_HDD;
    ListSelC = 4;
    open(0x71210001);
    ASSERT_EQ(GL_NowPage, 0x71210001u);
    EXPECT_FALSE(enabled(3));
    EXPECT_FALSE(enabled(4));
    int find = -1;
    for (const std::string &l : sent())
        if (l.rfind("put File@Access@Find#L", 0) == 0)
            find = std::stoi(l.substr(l.find("#L") + 2));
    ASSERT_EQ(FileFindIDC, find);
    notify("File@Access@Find#L" + std::to_string(find) + ",70");
    notify("File@Access@Status#70,/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/ME1/DUSK.ME1_005.SKF,"
           "Mon Jan  5 12:34:56 2009");
    notify("File@Access@Status#70,OK");
    // File number 005 lands in row 4, the selected one, which is what opens the two buttons.
    ASSERT_EQ(cells(ListC, 4), (std::vector<Cell>{{0, 0, 0}}));
    EXPECT_TRUE(enabled(3));
    EXPECT_TRUE(enabled(4));
    // The zeroed group, column and host name the very cell the file made. The number is the row
    // counted from 0, so file 005 is removed with 4.
    RegisterFileInfo gone{};
    gone.number = 4;
    ASSERT_EQ(cell_remove(SIDE_C, &gone), 0);
    EXPECT_FALSE(enabled(3));
    EXPECT_FALSE(enabled(4));
}

TEST_F(FileKinds, EffectDetailShowsLocksSubsAndExcludedRegions)
{
    DevA = STORE_REGISTER;
    ListSelA = 4;
    present(RegEffect[1][4], "LOCKED", 1);  // M/E-2, locked
    present(RegEffect[6][4], "SUBONLY");    // M/E-3 Sub only
    present(RegEffect[10][4], "USER3");     // user 3
    select_all(28);
    // The first region becomes the reference and user 3 is left out. Both come after select_all,
    // which would overwrite them.
    region_state(28, PaneRegion_GetGrpID(28, 0, 0), 2);
    region_state(28, PaneRegion_GetGrpID(28, 1, 2), 0);
    open(0x71210000);
    press("LOCAL@File@Single@Detail A");
    tick();
    ASSERT_EQ(GL_NowPage, 0x71210001u);
    tick();
    EXPECT_TRUE(drawn(394, 103, 10, 12, 0xFF0000));  // "ME2" red
    EXPECT_TRUE(drawn(480, 103, 10, 12, 0xFFFFFF));  // "ME3S"
    // x is 330 + 32 * 4 = 458, two steps of 32 past "ME2" at 394. M/E-3 has a Sub register only,
    // so its main place stays blank, and the box ends before "ME3S" at 480.
    EXPECT_FALSE(drawn(330 + 32 * 4, 103, 10, 12, 0xFFFFFF));
    EXPECT_TRUE(drawn(390, 118, 8, 12, 0x464646));    // user "3" grey
    EXPECT_TRUE(drawn(330, 118, 24, 12, 0xE48B1B));   // "USR"

    // A report while list C shows a store changes nothing.
    DevC = STORE_HDD;
    present(RegEffect[0][4], "NEW");
    // The updaters are called directly, since the refusal shows only in their result.
    EXPECT_EQ(effectdetail_register_tly(0, 4), -1);
    EXPECT_EQ(snapshotdetail_register_tly(0, 4), -1);
    EXPECT_EQ(shotboxdetail_register_tly(4), -1);
}

TEST_F(FileKinds, WipeBankDetailNeverShowsRed)
{
    vqes(2);
    // This model makes the page use region row 9, the row selected below; the page's choice is
    // checked after opening.
    GL_VqeModel[0] = 5;
    DevA = STORE_REGISTER;
    ListSelA = 0;
    // The same lock turns an effect's label red; here the label must stay white.
    present(RegEff100[0][0], "LOCKED", 1);
    select_all(9);
    open(0x71220000);
    EXPECT_EQ(RegionGrp, 9);
    press("LOCAL@File@Single@Detail A");
    tick();
    ASSERT_EQ(GL_NowPage, 0x71220001u);
    tick();
    EXPECT_TRUE(drawn(330, 103, 20, 12, 0xFFFFFF));
    // The box is wider than the one for white, so red is ruled out beside the first label too.
    EXPECT_FALSE(drawn(330, 103, 80, 12, 0xFF0000));
}

TEST_F(FileKinds, SetupDetailMovesPastTheFormatConverterLabel)
{
    switchers(2);
    // Only the first switcher gets this model, so one extra label stands between the two switchers
    // and "SWR2" begins at 440.
    DEV_Swr[0].model = 128;
    DevA = STORE_REGISTER;
    select_all(0);
    open(0x71110000);
    press("LOCAL@File@Single@Detail A");
    tick();
    ASSERT_EQ(GL_NowPage, 0x71110001u);
    tick();
    EXPECT_TRUE(drawn(330, 103, 6, 12, 0xFFFFFF)); // SWR1
    EXPECT_TRUE(drawn(380, 103, 6, 12, 0xFFFFFF)); // SWR1FC
    EXPECT_TRUE(drawn(440, 103, 6, 12, 0xFFFFFF)); // SWR2
}

TEST_F(FileKinds, FrameMemoryListsTheStoredStillsAndFollowsTheModel)
{
    switchers(2);
    bank(20);
    // The first letter of a stored name is its type and is not shown as such: "MLOGO" lists as
    // "LOGO", "SSKY" as "SKY (S)". Register 3 is row 2 and register 5 is row 4.
    store({{3, "MLOGO"}, {5, "SSKY"}});
    DevA = STORE_REGISTER;
    open(0x71510100);
    EXPECT_EQ(RegionGrp, 23);
    // Each switcher has its own column here, so the second one's cell is column 1, host 1.
    EXPECT_EQ(cells(ListA, 2), (std::vector<Cell>{{0, 0, 0}, {0, 1, 1}}));
    ASSERT_FALSE(ListA[2].cells.empty());
    EXPECT_STREQ(ListA[2].cells[0].name, "LOGO");
    ASSERT_FALSE(ListA[4].cells.empty());
    EXPECT_STREQ(ListA[4].cells[0].name, "SKY (S)");
    EXPECT_TRUE(cells(ListA, 3).empty());
    // The model loses register 3: the page rebuilds its Register side.
    store({{5, "SSKY"}});
    lmsg(LMSG_FMCTRLCHANGE, 2);
    EXPECT_TRUE(cells(ListA, 2).empty());
    // Still one cell per switcher: the rebuild starts from an empty side and does not add to the
    // old cells.
    EXPECT_EQ(cells(ListA, 4).size(), 2u);
}

} // namespace
