// The common machinery of the register-file pages in-process: a side filled
// from a store listing (the Find request, each file parsed into a cell of
// its row, generic and specific files, late and foreign results), the
// columns a row shows on the dual and the single page, the directory lists
// of the disk stores, the block selection and the store pull-down.
#include "qx2/pages/file/file_lists.h"

#include "qx2/framemem/file.h"
#include "qx2/objects/ls_status.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/file/pc_file_fnamedata.h"
#include "qx2/runtime/childproc.h"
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
#include <vector>

namespace {

// The page object that hands the Find results to the sides, as the
// register-file pages do.
int results_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    if (msg == LMSG_FILESTATUS && ax == FREQ_FIND)
        file_find_status(static_cast<int>(bx), reinterpret_cast<const char *>(cx), reinterpret_cast<const char *>(dx));
    return 0;
}
int results_create(int) { return 0; }
const PageProcDef kResults = {results_proc, results_create};

const ListDef kSingleList[] = {
    {.id = 1, .columns = 11, .rows = 12, .x = 100, .y = 150,
     .caption = {"No", "Name", "Date/Time", "", "", "", "", "", "", "", ""},
     .width = {30, 90, 117, 39, 39, 39, 39, 39, 37, 44, 39}, .single = 1, .scroll_top = 150, .scroll_bottom = 436},
    {},
};
const KnobDef kKnobs[] = {{1, "List L", 16, 1, 99, "Panel@Common@Knob0", 7},
                          {2, "List R", 16, 1, 99, "Panel@Common@Knob0", 7},
                          {3, "Num", 16, 1, 99, "Panel@Common@Knob0", 7},
                          {-1, nullptr, 0, 0, 0, nullptr, 0}};

constexpr char kEffects[] = "/mnt/data/user/root/SYSTEM/EFFECT/";

class FileLists : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        RegionTables_Reset();
        file_lists_Reset();
        std::snprintf(saved_regist, sizeof saved_regist, "%s", GL_RegistDataPath);
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        std::snprintf(DEV_Swr[0].name, sizeof DEV_Swr[0].name, "SWR1");
        std::snprintf(DEV_Swr[0].hostname, sizeof DEV_Swr[0].hostname, "SWR001D001");
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = 1;
        GL_AutoLoad = 0;
        RegionGrp = 28;
        // ME1 is the reference, ME2 selected, the rest off.
        for (PaneChoice *b = RegionBtn[28].buttons; b && b->id >= 0; b++)
            b->state = 0;
        select(28, 257, 2);
        select(28, 258, 1);
    }
    void TearDown() override
    {
        if (GL_NowPage)
            CreatePage(0x00110000);
        file_lists_Reset();
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "%s", saved_regist);
        DeviceTables_Reset();
        SYS_MySwrMax = 0;
        GL_AutoLoad = 0;
        GL_NFS_Mounted = 0;
        RegionGrp = 0;
        RegionTables_Reset();
        PageTest::TearDown();
    }
    static void select(int row, int id, int state)
    {
        for (PaneChoice *b = RegionBtn[row].buttons; b && b->id >= 0; b++)
            if (b->id == id)
                b->state = state;
    }
    // A page of the given id with the dual lists (or the single list).
    void page(uint32_t id, bool single = false)
    {
        // The page manager keeps the row: it lives as long as the fixture.
        PageTable &row = row_;
        row = {};
        row.id = id;
        row.path[0] = "File";
        row.path[1] = "Test";
        row.slots[0] = {OBJ_LS, single ? kSingleList : ls_file_dual, 0};
        row.slots[1] = {OBJ_NB, kKnobs, 0};
        row.slots[2] = {OBJ_PC, &kResults, 0};
        open_row(row);
        sent();
    }
    static std::string cell(int list, int col, int r)
    {
        const char *t = LS_GetData(list, col, r);
        return t ? t : "";
    }
    // The daemon's answers to the request the side sent: its id, the files
    // and the end.
    void answer(const std::string &verb, int label, int id, const std::vector<std::string> &entries, bool end = true)
    {
        notify("File@Access@" + verb + "#L" + std::to_string(label) + "," + std::to_string(id));
        for (const std::string &e : entries)
            notify("File@Access@Status#" + std::to_string(id) + "," + e + ",Mon Jan  5 12:34:56 2009");
        if (end)
            notify("File@Access@Status#" + std::to_string(id) + ",OK");
    }
    // The label of the last request of the given verb among the lines sent.
    static int label_of(const std::vector<std::string> &lines, const std::string &verb)
    {
        int label = -1;
        for (const std::string &l : lines)
            if (l.rfind("put File@Access@" + verb + "#L", 0) == 0)
                label = std::stoi(l.substr(l.find("#L") + 2));
        return label;
    }
    char saved_regist[256] = {};
    PageTable row_{};
};

TEST_F(FileLists, AStoreSideIsFilledFromItsFindRequest)
{
    page(0x71210000);
    DevB = STORE_HDD;
    ASSERT_EQ(list_init(SIDE_B), 0);
    EXPECT_EQ(ListMaxB, 99);
    EXPECT_EQ(ListMinB, 1);
    std::vector<std::string> lines = sent();
    int label = label_of(lines, "Find");
    ASSERT_GE(label, 0);
    EXPECT_EQ(FileFindIDB, label);
    const std::string find = "put File@Access@Find#L" + std::to_string(label) + ",MYHOST:" + kEffects + ",*.*.*";
    const std::string listdir = "put File@Access@ListDir#L" + std::to_string(label_of(lines, "ListDir")) +
                                ",MYHOST:/mnt/data/user/root/";
    EXPECT_NE(std::find(lines.begin(), lines.end(), find), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), listdir), lines.end());
    // Rows wait grey for their files.
    EXPECT_EQ(cell(2, 0, 4), "5");
    EXPECT_EQ(LS_GetStatus(2, 1, 4), 1);
    std::string me1 = std::string(kEffects) + "SWR000D001/ME1/SUNRISE.ME1_005.SKF";
    std::string me2 = std::string(kEffects) + "SWR000D001/ME2/DUSK.ME2_005.SKF";
    std::string me1_own = std::string(kEffects) + "SWR001D001/ME1/OWN.ME1_005.SKF";
    std::string usr = std::string(kEffects) + "SWR000D001/USR1/U.USR1_007.SKF";
    std::string foreign = std::string(kEffects) + "SWR002D001/ME1/X.ME1_006.SKF";
    std::string beyond = std::string(kEffects) + "SWR000D001/ME1/X.ME1_100.SKF";
    answer("Find", label, 40, {me1, me1_own, me2, usr, foreign, beyond});
    // Row 5: the generic and the specific ME1 file count once, ME2 once;
    // the name is that of the reference region.
    ASSERT_EQ(ListB[4].cells.size(), 3u);
    EXPECT_EQ(existnum(SIDE_B, 4), 2);
    EXPECT_EQ(cell(2, 1, 4), "SUNRISE");
    EXPECT_EQ(cell(2, 2, 4), "2");
    EXPECT_EQ(LS_GetStatus(2, 1, 4), 0);
    EXPECT_EQ(exist(SIDE_B, 4, 0, 0), 1);
    EXPECT_EQ(ListB[4].cells[1].hidden, 1);
    // USR1 is not selected: its file counts nothing and the row stays grey.
    EXPECT_EQ(exist(SIDE_B, 6, 1, 0), -1);
    EXPECT_EQ(cell(2, 2, 6), "");
    EXPECT_EQ(LS_GetStatus(2, 1, 6), 1);
    // A switcher of no one of mine and a number beyond the list: not listed.
    EXPECT_TRUE(ListB[5].cells.empty());
    EXPECT_NE(log().find("not listed (-6)"), std::string::npos);
    EXPECT_NE(log().find("lies beyond the list"), std::string::npos);
    EXPECT_NE(log().find("cell add (no=4 main=0 sub=0 dev=0)"), std::string::npos);
    // A late result of the side's earlier request is ignored once the side
    // is filled again.
    list_init(SIDE_B);
    EXPECT_NE(FileFindIDB, label);
    notify("File@Access@Status#40," + me1 + ",Mon Jan  5 12:34:56 2009");
    EXPECT_TRUE(ListB[4].cells.empty());
}

TEST_F(FileLists, AGenericFileHidesTheSpecificOneWhicheverComesFirst)
{
    page(0x71210000);
    DevB = STORE_HDD;
    list_init(SIDE_B);
    RegisterFileInfo info{};
    info.number = 2;
    info.host = 256;
    std::snprintf(info.name, sizeof info.name, "OWN");
    ASSERT_EQ(cell_add(SIDE_B, &info, "d1"), 0);
    EXPECT_EQ(ListB[2].cells[0].hidden, 0);
    info.host = 0;
    std::snprintf(info.name, sizeof info.name, "GEN");
    ASSERT_EQ(cell_add(SIDE_B, &info, "d2"), 0);
    EXPECT_EQ(ListB[2].cells[0].hidden, 1);
    EXPECT_EQ(existnum(SIDE_B, 2), 1);
    EXPECT_STREQ(ListB[2].name, "GEN");
    // The same region and host again is updated in place.
    std::snprintf(info.name, sizeof info.name, "GEN2");
    cell_add(SIDE_B, &info, "d3");
    EXPECT_EQ(ListB[2].cells.size(), 2u);
    EXPECT_STREQ(ListB[2].date, "d3");
    // A cell of no region id is refused.
    info.group = 0;
    info.column = 11;
    EXPECT_EQ(cell_add(SIDE_B, &info, "d"), -2);
    // Removing the generic file leaves the specific one hidden, as listed.
    info.column = 0;
    EXPECT_EQ(cell_remove(SIDE_B, &info), 0);
    EXPECT_NE(log().find("cell removed (no=2 main=0 sub=0 dev=0)"), std::string::npos);
    EXPECT_EQ(ListB[2].cells.size(), 1u);
    EXPECT_EQ(cell_remove(SIDE_B, &info), -1);
    cell_removeall(SIDE_B);
    EXPECT_TRUE(ListB[2].cells.empty());
    EXPECT_STREQ(ListB[2].name, "");
}

TEST_F(FileLists, TheSinglePageShowsEachGroupAndItsState)
{
    page(0x71210001, true);
    DevC = STORE_HDD;
    list_init(SIDE_C);
    single_init();
    RegisterFileInfo info{};
    info.number = 0;
    std::snprintf(info.name, sizeof info.name, "A");
    cell_add(SIDE_C, &info, "Jan. 5.2009 12:34"); // ME1: reference
    info.group = 1;
    cell_add(SIDE_C, &info, "x"); // USR1: not selected
    EXPECT_EQ(cell(1, 1, 0), "A");
    EXPECT_EQ(cell(1, 2, 0), "Jan. 5.2009 12:34");
    EXPECT_EQ(cell(1, 3, 0), "M/E");
    EXPECT_EQ(LS_GetStatus(1, 3, 0), 0);
    EXPECT_EQ(cell(1, 4, 0), "USR");
    EXPECT_EQ(LS_GetStatus(1, 4, 0), 1);
    EXPECT_EQ(cell(1, 5, 0), "");
    EXPECT_EQ(LS_GetStatus(1, 5, 0), 1);
    // Wipe snapshots: main groups in the odd columns, "Sub" in the even.
    RegionGrp = 30;
    select(30, 261, 1);
    list_init(SIDE_C);
    info = {};
    info.group = 4;
    std::snprintf(info.name, sizeof info.name, "S");
    cell_add(SIDE_C, &info, "");
    EXPECT_EQ(cell(1, 4, 0), "Sub");
    EXPECT_EQ(LS_GetStatus(1, 4, 0), 0);
    EXPECT_EQ(cell(1, 3, 0), "");
    // DEV/P-Bus effects: the two groups in columns 6 and 7, past row 99 too.
    RegionGrp = 35;
    select(35, 320, 1);
    list_init(SIDE_C);
    EXPECT_EQ(ListMaxC, 250);
    info = {};
    info.number = 120;
    info.group = 1;
    std::snprintf(info.name, sizeof info.name, "P");
    cell_add(SIDE_C, &info, "");
    EXPECT_EQ(cell(1, 7, 120), "PBUS");
    EXPECT_EQ(cell(1, 3, 120), "");
}

TEST_F(FileLists, DirectoryListsAreSortedWithTheirFixedEntriesFirst)
{
    page(0x71210000);
    ASSERT_EQ(get_dirlist_hdd(), 0);
    EXPECT_EQ(get_dirlist_hdd(), -1);
    int label = label_of(sent(), "ListDir");
    const std::string root = "/mnt/data/user/root/";
    answer("ListDir", label, 41,
           {root + "show/", root + "Alpha/", root + "PWON_LD/", root + "SYSTEM/", root + "file.txt", "/elsewhere/X/",
            root + "alpha/", root + "Beta/", root + "show/", root, root + "Alpha/inner/",
            root + "A_NAME_LONGER_THAN_15/inner/"},
           false);
    EXPECT_EQ(GettingDirListHDD, 1);
    notify("File@Access@Status#41,OK");
    EXPECT_EQ(GettingDirListHDD, 0);
    std::vector<std::string> names;
    for (int i = 0; i < DirListHDDMax; i++)
        names.push_back(DirListHDD[i].name);
    EXPECT_EQ(names, (std::vector<std::string>{"SYSTEM", "Alpha", "alpha", "Beta", "show"}));
    EXPECT_STREQ(DirListHDD[0].date, "Jan. 5.2009 12:34");
    EXPECT_NE(log().find("is no directory of the store"), std::string::npos);
    // On the auto-load pages the hard disk lists "PWON_LD" first.
    GL_AutoLoad = 1;
    ASSERT_EQ(get_dirlist_hdd(), 0);
    EXPECT_EQ(DirListHDDMax, 2);
    EXPECT_STREQ(DirListHDD[0].name, "PWON_LD");
    EXPECT_STREQ(DirListHDD[1].name, "SYSTEM");
    // The memory card has no fixed entry and keeps equal names apart.
    ASSERT_EQ(get_dirlist_mc(), 0);
    EXPECT_EQ(DirListMCMax, 0);
}

TEST_F(FileLists, DirectoryAndFolderListsTakeNoDotEntries)
{
    // "." and ".." name the listed folder and the one above it: neither is
    // a directory of the store nor a frame-memory folder of a directory.
    page(0x71210000);
    ASSERT_EQ(get_dirlist_hdd(), 0);
    const std::string root = "/mnt/data/user/root/";
    answer("ListDir", label_of(sent(), "ListDir"), 43, {root + "../", root + "./", root + ".../", root + "SHOW/"});
    std::vector<std::string> names;
    for (int i = 0; i < DirListHDDMax; i++)
        names.push_back(DirListHDD[i].name);
    // "..." is an ordinary name.
    EXPECT_EQ(names, (std::vector<std::string>{"SYSTEM", "...", "SHOW"}));
    EXPECT_NE(log().find("directory list: " + root + "../ is no directory of the store"), std::string::npos);
    ASSERT_EQ(get_folderlist(STORE_HDD, "SYSTEM"), 0);
    const std::string base = root + "SYSTEM/FMEMFOL/";
    answer("ListDir", label_of(sent(), "ListDir"), 44, {base + "../", base + "./", base + "NEWS/"});
    ASSERT_EQ(FileFolderListMax, 1);
    EXPECT_STREQ(FileFolderList[0], "NEWS");
    EXPECT_NE(log().find("folder list: " + base + "../ is no folder of the directory"), std::string::npos);
}

TEST_F(FileLists, AFullDirectoryListDropsItsLastEntry)
{
    page(0x71210000);
    ASSERT_EQ(get_dirlist_mc(), 0);
    int label = label_of(sent(), "ListDir");
    std::vector<std::string> entries;
    char name[16];
    for (int i = 0; i < DIRLIST_MC_MAX; i++) {
        std::snprintf(name, sizeof name, "D%03d", i);
        entries.push_back(std::string(GL_ImportDataPath) + name + "/");
    }
    entries.push_back(std::string(GL_ImportDataPath) + "A0/");
    entries.push_back(std::string(GL_ImportDataPath) + "ZZZ/");
    answer("ListDir", label, 42, entries);
    EXPECT_EQ(DirListMCMax, DIRLIST_MC_MAX);
    EXPECT_STREQ(DirListMC[0].name, "A0");
    EXPECT_STREQ(DirListMC[DIRLIST_MC_MAX - 1].name, "D118");
}

TEST_F(FileLists, TheBlockFollowsTouchesAndKnobs)
{
    page(0x71220000);
    DevA = STORE_REGISTER;
    RegionGrp = 8;
    list_init(SIDE_A);
    DevB = STORE_HDD;
    list_init(SIDE_B);
    dual_init();
    EXPECT_EQ(ListMinA, 101);
    // A touched row shows its number on the knob, as a turned knob does.
    EXPECT_EQ(dual_listA_sel(0), 0);
    EXPECT_EQ(NB_GetVar(1), 101);
    EXPECT_EQ(dual_knob_listA(150), 0);
    EXPECT_EQ(ListSelA, 49);
    EXPECT_EQ(dual_knob_listA(100), -1);
    EXPECT_EQ(dual_knob_listA(200), -1);
    // A block of 5 touched at row 97 starts at row 94.
    EXPECT_EQ(dual_knob_num(5), 0);
    EXPECT_EQ(dual_listB_sel(97), 0);
    EXPECT_EQ(ListSelB, 94);
    EXPECT_EQ(dual_listB_sel(99), -1);
    EXPECT_EQ(dual_knob_num(0), -1);
    EXPECT_EQ(dual_knob_num(100), -1);
    // A block that would run past the end moves back.
    EXPECT_EQ(dual_knob_num(10), 0);
    EXPECT_EQ(ListSelB, 89);
    // "ALL": the whole list from row 0 on both sides, and back to 1 row.
    LS_SetALL(1, 1);
    dual_list_all(1);
    EXPECT_EQ(ListNum, 99);
    EXPECT_EQ(ListSelA, 0);
    EXPECT_EQ(ListSelB, 0);
    EXPECT_EQ(LS_GetALL(2), 1);
    LS_SetALL(1, 0);
    dual_list_all(1);
    EXPECT_EQ(ListNum, 1);
    EXPECT_EQ(LS_GetALL(2), 0);
}

TEST_F(FileLists, TheStorePullDownOffersRegisterOnlyBesideADiskStore)
{
    page(0x71210000);
    auto captions = [](int pane) {
        std::vector<std::string> out;
        PaneNode *p = Pane_Find(pane);
        for (PaneButton *b = p ? p->buttons : nullptr; b && b->id >= 0; b++)
            if (b->caption)
                out.push_back(b->caption);
        return out;
    };
    DevA = STORE_REGISTER;
    DevB = STORE_HDD;
    dual_devB_sel();
    EXPECT_EQ(captions(DevB_PaneID), (std::vector<std::string>{"HDD", "Memory\nCard"}));
    Pane_Quit(DevB_PaneID);
    dual_devA_sel();
    EXPECT_EQ(captions(DevA_PaneID), (std::vector<std::string>{"Register", "HDD", "Memory\nCard"}));
    Pane_Quit(DevA_PaneID);
    GL_NFS_Mounted = 1;
    single_dev_sel();
    EXPECT_EQ(captions(DevC_PaneID), (std::vector<std::string>{"Register", "HDD", "Memory\nCard", "Network"}));
    Pane_Quit(DevC_PaneID);
    // A change takes the store's remembered directory.
    std::snprintf(DirB_Net, sizeof DirB_Net, "SHOW1");
    EXPECT_EQ(dual_devB_change(1024), 0);
    EXPECT_EQ(DevB, STORE_NETWORK);
    EXPECT_STREQ(DevStrB, "Network");
    EXPECT_STREQ(DirB, "SHOW1");
    EXPECT_EQ(dual_devB_change(99), -1);
    EXPECT_EQ(DevB, STORE_NETWORK);
    // The unit copy row never takes Register.
    RegionGrp = 24;
    EXPECT_EQ(dual_devA_change(256), -1);
    // Directory choice by list position, remembered for the store.
    DirListNetMax = 2;
    std::snprintf(DirListNet[0].name, sizeof DirListNet[0].name, "SYSTEM");
    std::snprintf(DirListNet[1].name, sizeof DirListNet[1].name, "LIVE");
    EXPECT_EQ(dual_dirB_change(2), 0);
    EXPECT_STREQ(DirB, "LIVE");
    EXPECT_STREQ(DirB_Net, "LIVE");
    EXPECT_EQ(dual_dirB_change(3), -1);
    EXPECT_EQ(dual_dirB_change(0), -1);
}

TEST_F(FileLists, PowerOnLoadDirectoryFallsBackWhileAutoLoadIsOff)
{
    page(0x71210000);
    DevB = STORE_HDD;
    std::snprintf(DirB, sizeof DirB, "PWON_LD");
    std::snprintf(DirB_HDD, sizeof DirB_HDD, "PWON_LD");
    list_init(SIDE_B);
    EXPECT_STREQ(DirB, "SYSTEM");
    EXPECT_STREQ(DirB_HDD, "SYSTEM");
    GL_AutoLoad = 1;
    std::snprintf(DirB, sizeof DirB, "PWON_LD");
    list_init(SIDE_B);
    EXPECT_STREQ(DirB, "PWON_LD");
    // The rule of the auto-load pages.
    EXPECT_EQ(file_autoload_pages(), 1);
    for (uint32_t id : {0x71440000u, 0x71530000u, 0x71110000u, 0x71610000u, 0x63210000u}) {
        GL_NowPage = id;
        EXPECT_EQ(file_autoload_pages(), 0) << std::hex << id;
    }
    GL_NowPage = 0x71550001;
    EXPECT_EQ(file_autoload_pages(), 1);
}

} // namespace
