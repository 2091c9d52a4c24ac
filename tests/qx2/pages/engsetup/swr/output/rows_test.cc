// The switcher setup rows of the page table and what they share: the setup
// menu built from them, the page request's choice of variant, the base
// frame's lock row of a variant page, the lock, mode and link-B tests, and
// the reset of the shared state.
#include "qx2/pages/engsetup/swr/input/swr_input.h"
#include "qx2/pages/engsetup/swr/output/swr_output.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using swr_page_kit::PageTest;

// The index of the setup menu row with this id, -1 when there is none.
int menu_row(uint32_t id)
{
    for (int r = 0; r < SetupMenu_Max; r++)
        if (SetupMenu[r].id == id)
            return r;
    return -1;
}

class Rows : public PageTest {};

// One setup menu row for each page and one for all variants of a page, in
// page-table order, each lockable, titled by the last name of its path.
TEST_F(Rows, SetupMenuHasOneLockableRowPerSwitcherPage)
{
    // Side Flags is lockable once the system has side flags, Simple P/P
    // Re-Entry Assign on a type-256 target only: neither here.
    struct Row {
        uint32_t id;
        const char *number, *title;
        int lockable;
    } rows[] = {
        {0x73310000, "7331", "Config", 1},           {0x73310003, "7331.3", "K-PVW Config", 1},
        {0x73310002, "7331.2", "PGM Config", 1},     {0x73320000, "7332", "Input", 1},
        {0x73320002, "7332.2", "FC Adjust", 1},      {0x73330000, "7333", "Output", 1},
        {0x73330001, "7333.1", "Output Assign", 1},  {0x73330002, "7333.2", "Video Clip", 1},
        {0x73330003, "7333.3", "V Blank / Through", 1}, {0x73330004, "7333.4", "Safe Title", 1},
        {0x73340000, "7334", "Transition", 1},       {0x73340001, "7334.1", "Preset Color Mix", 1},
        {0x73340002, "7334.2", "Transition Curve", 1}, {0x73350000, "7335", "Key/Wipe/FM/CCR", 1},
        {0x73350001, "7335.1", "Show Key", 1},       {0x73350002, "7335.2", "Key Auto Drop", 1},
        {0x73330006, "7333.6", "FC Adjust", 1},      {0x73330007, "7333.7", "FC Output Assign", 1},
        {0x73330008, "7333.8", "Simple P/P Re-Entry Assign", 0},
        {0x73310001, "7331.1", "M/E Output Assign", 1}, {0x73310004, "7331.4", "User1-8 Config", 1},
        {0x73310005, "7331.5", "Logical M/E Assign", 1}, {0x73310006, "7331.6", "VQE Config", 1},
        {0x73310007, "7331.7", "Side Flags", 0},     {0x73310008, "7331.8", "Switching Timing", 1},
        {0x73310009, "7331.9", "3D Config", 1},      {0x73310010, "7331.10", "Input Link", 1},
        {0x73310012, "7331.12", "FM Output Link", 1}, {0x73320001, "7332.1", "Video Process", 1},
        {0x73330005, "7333.5", "4:3 Crop", 1},
    };
    std::vector<uint32_t> switcher_rows;
    for (int r = 0; r < SetupMenu_Max; r++)
        if ((SetupMenu[r].id >> 16) >= 0x7331 && (SetupMenu[r].id >> 16) <= 0x7335)
            switcher_rows.push_back(SetupMenu[r].id);
    ASSERT_EQ(switcher_rows.size(), std::size(rows));
    int prev = -1;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.number);
        int r = menu_row(row.id);
        ASSERT_GE(r, 0);
        EXPECT_GT(r, prev);
        prev = r;
        EXPECT_STREQ(SetupMenu[r].number, row.number);
        EXPECT_STREQ(SetupMenu[r].title, row.title);
        EXPECT_EQ(SetupMenu[r].lockable, row.lockable);
        EXPECT_EQ(SetupMenu[r].locked, 0);
    }
}

// The page request builds the variant row of the addressed switcher's model.
TEST_F(Rows, PageRequestOpensTheVariantOfTheModel)
{
    struct Row {
        int model, fc1, fc2;
        uint32_t request, built;
    } rows[] = {
        {1, 0, 0, 0x73310000, 0x73310000},   {1, 0, 0, 0x73310002, 0x73310102},
        {1, 0, 0, 0x73310003, 0x73310003},   {1, 0, 0, 0x73320000, 0x73320100},
        {64, 0, 0, 0x73320000, 0x73320200},  {64, 0, 1, 0x73320000, 0x73320300},
        {256, 0, 0, 0x73320000, 0x73320200}, {64, 1, 0, 0x73320002, 0x73320002},
        {1, 0, 0, 0x73330000, 0x73330100},   {64, 0, 0, 0x73330000, 0x73330200},
        {256, 0, 0, 0x73330000, 0x73330300}, {1, 0, 0, 0x73330001, 0x73330101},
        {64, 0, 0, 0x73330001, 0x73330201},  {256, 0, 0, 0x73330001, 0x73330301},
        {1, 0, 0, 0x73330002, 0x73330002},   {1, 0, 0, 0x73330003, 0x73330003},
        {1, 0, 0, 0x73330004, 0x73330004},   {1, 0, 0, 0x73340000, 0x73340000},
        {1, 0, 0, 0x73340001, 0x73340001},   {1, 0, 0, 0x73340002, 0x73340002},
        {1, 0, 0, 0x73350000, 0x73350000},   {1, 0, 0, 0x73350001, 0x73350001},
        {1, 0, 0, 0x73350002, 0x73350002},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << row.request << " model " << std::dec << row.model);
        switcher(row.model);
        FCBoardExist[0] = row.fc1;
        FCBoardExist[1] = row.fc2;
        EXPECT_EQ(open(row.request), row.built);
    }
}

// The base frame names the setup menu row of the page's id with bits 8-15
// cleared, so every variant of a page finds the row of the page, whether
// the page was asked for by its own id or by the variant's.
TEST_F(Rows, VariantPageFindsTheLockRowOfItsPage)
{
    lock_file(root, {0x73310002, 0x73320000, 0x73330001});
    struct Row {
        int model;
        uint32_t request, row;
        int locked;
    } rows[] = {
        {1, 0x73310002, 0x73310002, 1},   {1, 0x73310102, 0x73310002, 1},  {64, 0x73320000, 0x73320000, 1},
        {64, 0x73320200, 0x73320000, 1},  {1, 0x73320100, 0x73320000, 1},  {256, 0x73330001, 0x73330001, 1},
        {256, 0x73330301, 0x73330001, 1}, {64, 0x73330200, 0x73330000, 0}, {64, 0x73330000, 0x73330000, 0},
        {1, 0x73310000, 0x73310000, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << row.request << " model " << std::dec << row.model);
        switcher(row.model);
        SetupLock_id = -1; // the row must come from this page's creation
        ASSERT_NE(open(row.request), 0u);
        EXPECT_EQ(SetupLock_id, menu_row(row.row));
        EXPECT_EQ(SwrSetup_IsLocked(), row.locked);
    }
}

// A page without a row of its own names no row: the previous page's row is
// not kept.
TEST_F(Rows, PageWithoutLockRowNamesNone)
{
    lock_file(root, {0x73310000});
    switcher(1);
    ASSERT_EQ(open(0x73310000), 0x73310000u);
    ASSERT_EQ(SetupLock_id, menu_row(0x73310000));
    ASSERT_EQ(SwrSetup_IsLocked(), 1);

    PageTable link = {0x73360000, {"Engineering Setup", "Switcher", "Link"}, {{OBJ_BA, &base_main, 0}}, 0};
    open_row(link);
    EXPECT_EQ(SetupLock_id, -1);
    EXPECT_EQ(SwrSetup_IsLocked(), 0);

    ASSERT_EQ(open(0x73310000), 0x73310000u);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_EQ(SetupLock_id, -1);
}

// The lock holds only while the lock switch of the record is on.
TEST_F(Rows, MarkedPageIsUnlockedWhileTheLockSwitchIsOff)
{
    switcher(1);
    lock_file(root, {0x73350001}, 0);
    ASSERT_EQ(open(0x73350001), 0x73350001u);
    EXPECT_EQ(SetupLock_id, menu_row(0x73350001));
    EXPECT_EQ(SwrSetup_IsLocked(), 0);
    lock_file(root, {0x73350001}, 1);
    ASSERT_EQ(open(0x73350001), 0x73350001u);
    EXPECT_EQ(SwrSetup_IsLocked(), 1);
    SetupLock_id = SetupMenu_Max;
    EXPECT_EQ(SwrSetup_IsLocked(), 0);
}

class Common : public PageTest {};

TEST_F(Common, FolderColumnAndTabBar)
{
    struct Col {
        const char *caption;
        uint32_t page;
    } cols[] = {{"System", 0x73110000},   {"Panel", 0x73210000}, {"Switcher", 0x73310000},
                {"VQE", 0x73410000},      {"DCU", 0x73510000},   {"Router\n /Tally", 0x73610000}};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(vf_engsetup[i].id, i + 1);
        EXPECT_STREQ(vf_engsetup[i].caption, cols[i].caption);
        EXPECT_EQ(vf_engsetup[i].page, cols[i].page);
        EXPECT_EQ(vf_engsetup[i].command, nullptr);
    }
    EXPECT_LE(vf_engsetup[6].id, 0);
    Col tabs[] = {{"Config", 0x73310000},           {"Input", 0x73320000}, {"Output", 0x73330000},
                  {"Transition", 0x73340000},       {"Key/Wipe/\nFM/CCR", 0x73350000},
                  {"Link", 0x73360000},             {"Device\nInterface", 0x73370000}};
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(hf_engsetup_switcher[i].id, i + 1);
        EXPECT_STREQ(hf_engsetup_switcher[i].caption, tabs[i].caption);
        EXPECT_EQ(hf_engsetup_switcher[i].page, tabs[i].page);
        for (const char *c : hf_engsetup_switcher[i].command)
            EXPECT_EQ(c, nullptr);
    }
    EXPECT_LE(hf_engsetup_switcher[7].id, 0);
    EXPECT_LE(bt_non[0].id, 0);
    EXPECT_LE(ls_non[0].id, 0);
}

TEST_F(Common, ModelTest)
{
    struct Row {
        int model, mask, in;
    } rows[] = {
        {64, 64 | 128 | 512 | 1024, 1}, {128, 64 | 128 | 512 | 1024, 1}, {256, 64 | 128 | 512 | 1024, 0},
        {1, 1 | 2, 1},                  {2, 1, 0},                       {0, 64 | 128 | 256, 0},
        {0, 0, 0},                      {192, 64, 0},
    };
    for (const Row &row : rows) {
        SYS_TargetSwrType = row.model;
        EXPECT_EQ(SwrSetup_ModelIn(row.mask), row.in) << row.model << " in " << row.mask;
    }
}

TEST_F(Common, DualLinkAnd3DTests)
{
    struct Row {
        int active_line, dual_flag, dual_link;
    } rows[] = {{6, 0, 1}, {6, 1, 0}, {0, 0, 0}, {3, 0, 0}};
    for (const Row &row : rows) {
        switcher(1, row.active_line, row.dual_flag);
        EXPECT_EQ(SwrSetup_DualLink(), row.dual_link) << row.active_line << "/" << row.dual_flag;
    }
    SYS_MySwrMax = 0;
    SYS_RefSwrActiveLine = 6;
    EXPECT_EQ(SwrSetup_DualLink(), 0); // no switcher of the panel
    EXPECT_EQ(SwrSetup_3D(), 0);
    SYS_3DMode = 1;
    EXPECT_EQ(SwrSetup_3D(), 1);
}

// Link-B outputs: with 3D and paired connectors the even output numbers,
// else outputs 25-48; rows outside 0-47 never.
TEST_F(Common, LinkBOutputRows)
{
    struct Row {
        int mode3d, pair, row, link_b;
    } rows[] = {
        {0, 0, 0, 0},  {0, 0, 23, 0}, {0, 0, 24, 1}, {0, 0, 47, 1}, {0, 0, -1, 0}, {0, 0, 48, 0},
        {0, 1, 1, 0},  {0, 1, 24, 1}, {1, 0, 1, 0},  {1, 0, 24, 1}, {1, 1, 0, 0},  {1, 1, 1, 1},
        {1, 1, 24, 0}, {1, 1, 47, 1}, {1, 1, 48, 0},
    };
    for (const Row &row : rows) {
        SYS_3DMode = row.mode3d;
        SYS_ConnectorPair = row.pair;
        EXPECT_EQ(swrout::isLinkB_OutputRow(row.row), row.link_b)
            << "3D " << row.mode3d << " pair " << row.pair << " row " << row.row;
    }
}

// The folder column keeps the last Switcher page shown; the reset of the
// switcher pages puts the start-up pages and shared values back.
TEST_F(Common, ResetRestoresStartUpState)
{
    switcher(64);
    ASSERT_EQ(open(0x73330000), 0x73330200u);
    EXPECT_EQ(vf_engsetup[2].page, 0x73330000u);
    swrout::SwitcherOutputNowline = 7;
    swrout::LinkB_Mask = 8;
    swrout::FCOutSelect[2] = 3;
    swrin::FcInputMax = 8;
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    SwrPages_Reset();
    EXPECT_EQ(vf_engsetup[2].page, 0x73310000u);
    EXPECT_EQ(swrout::SwitcherOutputNowline, 0);
    EXPECT_EQ(swrout::LinkB_Mask, 1);
    EXPECT_EQ(swrout::FCOutSelect[2], -1);
    EXPECT_EQ(swrin::FcInputMax, 16);
}

} // namespace
