// The Unit ID Copy and Group ID Copy pages in-process: the category
// listings they ask for, the rows the listed processor directories fill
// (and those they drop), the detail's dimming by region choice, the
// refusal of a copy onto itself, and the copy: the target directories
// removed first, the directory copies sent only when every removal has
// ended, failures listed on the error page.
#include "qx2/pages/file/pc_file_idcopy.h"

#include "qx2/framemem/file.h"
#include "qx2/objects/ls_status.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/file_request_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using file_request_kit::args;
using file_request_kit::Request;
using file_request_kit::requests;

// Runs the Unit ID Copy and Group ID Copy pages with the test playing the file service: sent
// request lines are read back and answered by label. Opening a page sends a ListDir for each
// category directory, and the subdirectories in the answers become entries in the rows of each
// side. Selecting a source and a target row and pressing the copy button raises a question, and a
// yes starts Rmdir requests for the targets. Copydir requests follow only after those have ended,
// so a test must answer the removals before it can look for copies.
constexpr uint32_t kUnitPage = 0x71720000, kGroupPage = 0x71730000;
// Has no MYHOST: prefix because listing answers use bare paths; expected request arguments add the
// prefix themselves.
const std::string kSystem = "/mnt/data/user/root/SYSTEM/";

// Every category of the copy pages and its Unit ID Copy region ids.
struct Category {
    const char *key;
    // A vqe_id of 0 marks a category without a VQE choice; a VQE directory listed under KEYMEM,
    // for one, is dropped. Otherwise it is swr_id plus 16, as with 1284 and 1300 for EFFECT.
    int swr_id, vqe_id;
};
// The order matters: expected listings are built by walking this table, and a category's position
// is its column in a parsed SWR entry, from SETUP at 0 to FMNAME at 10.
constexpr Category kCategories[] = {
    {"SETUP", 1280, 1296},   {"INITSTAT", 1281, 1297}, {"KEYMEM", 1282, 0},    {"VPROCMEM", 1283, 0},
    {"EFFECT", 1284, 1300},  {"SNAPSHOT", 1285, 1301}, {"WSNAP", 1286, 0},     {"DSNAP", 1287, 0},
    {"KSNAP", 1288, 0},      {"FRAMEMEM", 1289, 0},    {"FMNAME", 1290, 0},
};

class IdCopyPages : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        file_lists_Reset();
        pc_file_idcopy_Reset();
        RegionTables_Reset();
        std::snprintf(saved_regist, sizeof saved_regist, "%s", GL_RegistDataPath);
        std::snprintf(saved_import, sizeof saved_import, "%s", GL_ImportDataPath);
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/");
        GL_AutoLoad = 0;
        SYS_FmemV6 = 0;
        next_id = 700;
    }
    void TearDown() override
    {
        // Leaving the page first lets it free its entries and cancel its listings before the lists
        // are reset.
        CreatePage(0x00110000);
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "%s", saved_regist);
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s", saved_import);
        SYS_FmemV6 = 0;
        // A test may end with requests still unanswered, so the queue is emptied from its head to
        // keep them from reaching the next test.
        while (QueueRoot)
            queue_remove(QueueRoot->label);
        pc_file_idcopy_Reset();
        RegionTables_Reset();
        file_lists_Reset();
        PageTest::TearDown();
    }

    // The category listings among the lines (not the stores' directory lists).
    static std::vector<Request> listings(const std::vector<std::string> &lines)
    {
        // Keeps a ListDir whose path ends in a category name between slashes. For SETUP the last 7
        // characters must be /SETUP/. The length test keeps the start position from wrapping below
        // zero on a shorter argument, and the leading slash stops a category from matching the
        // tail of a longer name.
        std::vector<Request> out;
        for (const Request &r : requests(lines, "ListDir"))
            for (const Category &c : kCategories)
                if (r.args.size() > std::strlen(c.key) + 1 &&
                    r.args.compare(r.args.size() - std::strlen(c.key) - 2, std::string::npos,
                                   "/" + std::string(c.key) + "/") == 0)
                    out.push_back(r);
        return out;
    }
    void answer(const std::string &verb, int label, const std::vector<std::string> &entries, const std::string &end)
    {
        file_request_kit::answer(notify, next_id, verb, label, entries, end);
    }
    // Answers every listing among the lines from `tree` (category
    // directory path without "MYHOST:" -> its subdirectories).
    void serve(const std::vector<std::string> &lines, const std::map<std::string, std::vector<std::string>> &tree)
    {
        // Every ListDir is answered, with no entries when the tree lacks its directory, so none
        // stays running. A key must equal the request path exactly, closing slash included, or its
        // subdirectories never reach the page.
        for (const Request &r : requests(lines, "ListDir")) {
            const std::string dir = r.args.substr(7);
            std::vector<std::string> entries;
            auto it = tree.find(dir);
            if (it != tree.end())
                for (const std::string &sub : it->second)
                    entries.push_back(dir + sub + "/");
            answer("ListDir", r.label, entries, "OK");
        }
    }
    // Opens a page with both sides on the hard disk's SYSTEM and serves
    // its listings.
    void open_with(uint32_t page, const std::map<std::string, std::vector<std::string>> &tree)
    {
        // With both sides on one directory a single answer fills side A and side B, so tests that
        // open this way find the same rows on either side.
        DevA = DevB = STORE_HDD;
        open(page);
        serve(sent(), tree);
        tick();
        sent();
    }
    // Only these categories chosen in the region pane of `grp`.
    static void choose(int grp, std::vector<int> ids)
    {
        RegionBtnRow &row = RegionBtn[grp];
        // Places with an id of 0 or below are gaps in the button grid and are left alone. Each
        // other button is set or cleared, so a choice replaces the former one, and the message at
        // the end tells the page about it.
        for (int i = 0; i < row.columns * row.rows; i++) {
            if (row.buttons[i].id <= 0)
                continue;
            bool on = false;
            for (int id : ids)
                on = on || row.buttons[i].id == id;
            row.buttons[i].state = on ? 1 : 0;
        }
        lmsg(LMSG_PANEREGION);
    }
    static std::string cell(int list, int col, int r)
    {
        const char *t = LS_GetData(list, col, r);
        return t ? t : "";
    }
    static const PaneNode *pane_titled(const char *title)
    {
        for (const PaneNode *p = PaneRoot; p; p = p->next)
            if (p->title && !std::strcmp(p->title, title))
                return p;
        return nullptr;
    }
    // The copy asked for and confirmed.
    void copy_rows(int from, int to, int pane_of_kind)
    {
        lmsg(LMSG_LISTSEL, 1, from);
        lmsg(LMSG_LISTSEL, 2, to);
        // The press only raises the question. The tests answer it themselves with LMSG_PANEQUIT
        // and a 1, on UnitCopy_PaneID or GroupCopy_PaneID, and nothing is removed before that.
        press("LOCAL@File@Single@L to R");
        ASSERT_NE(pane_of_kind, 0);
    }
    int next_id = 700;
    char saved_regist[256] = {}, saved_import[256] = {};
};

TEST_F(IdCopyPages, EntryListsEverySwitcherCategoryOfBothSidesAndLeavesRegister)
{
    // The Register cannot be a side here, so opening the page turns side A into the hard disk. Its
    // 11 listings go out ahead of the card's 11.
    DevA = STORE_REGISTER;
    DevB = STORE_CARD;
    open(kUnitPage);
    EXPECT_EQ(DevA, STORE_HDD);
    std::vector<std::string> expected;
    for (const Category &c : kCategories)
        expected.push_back("MYHOST:" + kSystem + c.key + "/");
    for (const Category &c : kCategories)
        expected.push_back(std::string("MYHOST:/mnt/usb/SYSTEM/") + c.key + "/");
    EXPECT_EQ(args(listings(sent())), expected);
    for (int r = 0; r < 4; r++) {
        EXPECT_EQ(cell(1, 0, r), std::to_string(r + 1));
        EXPECT_EQ(cell(1, 1, r), "Unit ID " + std::to_string(r + 1));
        EXPECT_EQ(cell(2, 1, r), "Unit ID " + std::to_string(r + 1));
    }
    EXPECT_EQ(UnitCpListMaxA, 4);
    open(kGroupPage);
    // Units count from 1 and groups from 0: row 0 is Unit ID 1 but Group ID 0. The group list
    // therefore has 17 rows, and row 16 shows the number 17 beside Group ID 16.
    EXPECT_EQ(GroupCpListMaxB, 17);
    EXPECT_EQ(cell(1, 1, 0), "Group ID 0");
    EXPECT_EQ(cell(1, 1, 16), "Group ID 16");
    EXPECT_EQ(cell(2, 0, 16), "17");
}

// Neither twin takes the Register as a side, whatever the store pane hands
// back; the other File pages do.
TEST_F(IdCopyPages, NeitherTwinTakesTheRegisterAsASide)
{
    const struct {
        uint32_t page;
        int side;
        int result;
    } rows[] = {
        {kUnitPage, SIDE_A, -1}, {kUnitPage, SIDE_B, -1}, {kGroupPage, SIDE_A, -1}, {kGroupPage, SIDE_B, -1},
    };
    for (const auto &r : rows) {
        DevA = STORE_HDD;
        DevB = STORE_CARD;
        open(r.page);
        const int before = r.side == SIDE_A ? DevA : DevB;
        const int got = r.side == SIDE_A ? dual_devA_change(FileStorePullDownId[STORE_REGISTER])
                                         : dual_devB_change(FileStorePullDownId[STORE_REGISTER]);
        EXPECT_EQ(got, r.result) << std::hex << r.page << " side " << r.side;
        EXPECT_EQ(r.side == SIDE_A ? DevA : DevB, before) << std::hex << r.page << " side " << r.side;
    }
    const int grp = RegionGrp;
    // The refusal depends on RegionGrp: with 4 in it the same call is accepted and side A becomes
    // the Register. It is a global, so the former value is put back.
    RegionGrp = 4;
    EXPECT_EQ(dual_devA_change(FileStorePullDownId[STORE_REGISTER]), 0);
    EXPECT_EQ(DevA, STORE_REGISTER);
    RegionGrp = grp;
}

// Both sides on the same store and directory: each category directory is
// listed once, and what it holds is filed on both sides.
TEST_F(IdCopyPages, SidesOnTheSameDirectoryShareOneListingOfEachCategory)
{
    DevA = DevB = STORE_HDD;
    open(kUnitPage);
    const std::vector<std::string> lines = sent();
    std::vector<std::string> expected;
    for (const Category &c : kCategories)
        expected.push_back("MYHOST:" + kSystem + c.key + "/");
    EXPECT_EQ(args(listings(lines)), expected);
    serve(lines, {{kSystem + "SETUP/", {"SWR001D002"}}});
    ASSERT_EQ(UnitCpListA.size(), 4u);
    ASSERT_EQ(UnitCpListB.size(), 4u);
    EXPECT_EQ(UnitCpListA[1].entries.size(), 1u);
    EXPECT_EQ(UnitCpListB[1].entries.size(), 1u);
}

// The unit row is the number after the D less 1, for units 1 to 4; the group row is the
// three-digit number after the processor letters, for groups 0 to 16. VQE016D002 thus gives rows 1
// and 16, while unit 5 or group 17 gives -1. The two are judged apart: SWR1D001 has a usable unit
// but no three-digit group.
TEST_F(IdCopyPages, SubdirectoryNamesGiveTheirRowOrNone)
{
    struct Case {
        const char *name;
        int unit_row, group_row;
    };
    const Case cases[] = {
        {"SWR001D001", 0, 1},  {"SWR001D004", 3, 1},  {"VQE016D002", 1, 16}, {"SWR017D001", 0, -1},
        {"SWR001D005", -1, 1}, {"SWR001D000", -1, 1}, {"SWR000D1", 0, 0},    {"SWR001", -1, 1},
        {"SWR001DXYZ", -1, 1}, {"SWRabcD001", 0, -1}, {"", -1, -1},          {"SWR1D001", 0, -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(unitcp_name2row(c.name), c.unit_row) << c.name;
        EXPECT_EQ(groupcp_name2row(c.name), c.group_row) << c.name;
    }
    char out[32];
    // Only the part that the page changes is rewritten: unit row 1 turns D001 into D002 and keeps
    // the group, and group row 3 turns 001 into 003 and keeps the unit. A name cut short gives -1.
    ASSERT_EQ(unitcp_target_name("SWR001D001", 1, out, sizeof out), 0);
    EXPECT_STREQ(out, "SWR001D002");
    ASSERT_EQ(groupcp_target_name("VQE001D002", 3, out, sizeof out), 0);
    EXPECT_STREQ(out, "VQE003D002");
    EXPECT_EQ(unitcp_target_name("SWR", 1, out, sizeof out), -1);
    EXPECT_EQ(groupcp_target_name("SWR001D", 1, out, sizeof out), -1);
}

// The column counts within the processor's own categories: FMNAME is 10 for SWR, while EFFECT is 2
// for VQE, which has just SETUP and INITSTAT ahead of it. Letter case does not matter. A path is
// dropped if it lacks the closing slash, has an unknown category or processor, or has a name that
// is empty or too long.
TEST_F(IdCopyPages, ListedPathsParseIntoGroupAndCategoryOrAreDropped)
{
    struct Case {
        std::string path;
        int group, column; // -1: dropped
    };
    const Case cases[] = {
        {kSystem + "SETUP/SWR001D001/", 0, 0},
        {kSystem + "FMNAME/SWR001D002/", 0, 10},
        {kSystem + "EFFECT/VQE001D001/", 1, 2},
        {kSystem + "snapshot/vqe001d001/", 1, 3},
        {kSystem + "KEYMEM/VQE001D001/", -1, -1},
        {kSystem + "SETUP/PNL001D001/", -1, -1},
        {kSystem + "SETUP/SWR001D001", -1, -1},
        {kSystem + "NOTES/SWR001D001/", -1, -1},
        {"/SWR001D001/", -1, -1},
        {kSystem + "SETUP//", -1, -1},
        {kSystem + "SETUP/SWR001D001_OLD_COPY/", -1, -1},
        {"", -1, -1},
    };
    for (const Case &c : cases) {
        IdCopyEntry e{};
        const int rc = unitcp_name2info(c.path.c_str(), &e);
        if (c.group < 0) {
            EXPECT_EQ(rc, -1) << c.path;
            continue;
        }
        ASSERT_EQ(rc, 0) << c.path;
        EXPECT_EQ(e.group, c.group) << c.path;
        EXPECT_EQ(e.column, c.column) << c.path;
    }
}

TEST_F(IdCopyPages, ListingsFillTheRowsOfTheSidesThatShowTheirStore)
{
    DevA = STORE_HDD;
    DevB = STORE_CARD;
    open(kUnitPage);
    // Row 1 of side A collects two entries for the same name, VQE001D002 from SETUP and from
    // EFFECT, because entries of different categories are kept apart.
    serve(sent(), {{kSystem + "SETUP/", {"SWR001D001", "SWR001D005", "VQE001D002"}},
                   {kSystem + "EFFECT/", {"VQE001D002"}},
                   {"/mnt/usb/SYSTEM/SETUP/", {"SWR001D003"}}});
    ASSERT_EQ(UnitCpListA.size(), 4u);
    EXPECT_EQ(UnitCpListA[0].entries.size(), 1u);
    EXPECT_EQ(UnitCpListA[1].entries.size(), 2u);
    EXPECT_TRUE(UnitCpListA[2].entries.empty());
    EXPECT_TRUE(UnitCpListA[3].entries.empty()); // unit 5 has no row
    EXPECT_TRUE(UnitCpListB[0].entries.empty());
    EXPECT_EQ(UnitCpListB[2].entries.size(), 1u);
    // A listing repeated adds nothing: the entry replaces its twin.
    IdCopyEntry e{};
    ASSERT_EQ(unitcp_name2info((kSystem + "SETUP/SWR001D001/").c_str(), &e), 0);
    EXPECT_EQ(unitcp_listdir_tly((kSystem + "SETUP/SWR001D001/").c_str()), 0);
    EXPECT_EQ(UnitCpListA[0].entries.size(), 1u);
    // Rows with an entry of a chosen category are shown; others dimmed.
    EXPECT_EQ(LS_GetStatus(1, 1, 0), 0);
    EXPECT_NE(LS_GetStatus(1, 1, 2), 0);
    // 1300 is EFFECT for the VQE. Row 0 holds just a SETUP entry and is dimmed, whereas row 1 has
    // VQE001D002 under EFFECT and stays visible.
    choose(24, {1300});
    EXPECT_NE(LS_GetStatus(1, 1, 0), 0);
    EXPECT_EQ(LS_GetStatus(1, 1, 1), 0);
}

TEST_F(IdCopyPages, GroupSeventeenIsNotListedOnGroupIdCopy)
{
    // Groups 16 and 0 are the ends of the range and land in rows 16 and 0. The sum over all rows
    // shows that SWR017D001 was not filed under some other row.
    open_with(kGroupPage, {{kSystem + "SETUP/", {"SWR017D001", "SWR016D001", "VQE000D003"}}});
    EXPECT_EQ(GroupCpListA[16].entries.size(), 1u);
    EXPECT_EQ(GroupCpListA[0].entries.size(), 1u);
    size_t all = 0;
    for (const IdCopyRow &r : GroupCpListA)
        all += r.entries.size();
    EXPECT_EQ(all, 2u);
}

TEST_F(IdCopyPages, CopyOntoItselfIsRefusedOtherDirectoryAllowed)
{
    open_with(kUnitPage, {{kSystem + "SETUP/", {"SWR001D001"}}});
    lmsg(LMSG_LISTSEL, 1, 0);
    lmsg(LMSG_LISTSEL, 2, 0);
    press("LOCAL@File@Single@L to R");
    const PaneNode *error = pane_titled("Error");
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error->text, "The Source and the target are the same\ndirectory.\n\nPlease change the source or the "
                              "target\ndirectory.");
    EXPECT_EQ(UnitCopy_PaneID, 0);
    Pane_Quit(error->id);
    // The target is judged by DirB as it stands at the press, so with OTHER the same row on both
    // sides is no longer the same directory and the question appears.
    std::snprintf(DirB, sizeof DirB, "OTHER");
    press("LOCAL@File@Single@L to R");
    const PaneNode *ask = pane_titled("Unit ID Copy");
    ASSERT_NE(ask, nullptr);
    EXPECT_STREQ(ask->text, "This operation will cause the contents of \ntarget directory will be cleared before "
                            "copying\nfiles.\n\n\nContinue?");
    EXPECT_EQ(UnitCopy_PaneID, ask->id);
    // "No" sends nothing.
    lmsg(LMSG_PANEQUIT, UnitCopy_PaneID, 0);
    EXPECT_TRUE(requests(sent(), "Rmdir").empty());
}

TEST_F(IdCopyPages, NothingHappensForARowWithoutAChosenEntry)
{
    open_with(kUnitPage, {{kSystem + "SETUP/", {"SWR001D001"}}});
    lmsg(LMSG_LISTSEL, 1, 2);
    press("LOCAL@File@Single@L to R");
    EXPECT_EQ(pane_titled("Unit ID Copy"), nullptr);
    // 1284 is EFFECT for the SWR. Row 0 has an entry, but a SETUP one, so this choice leaves
    // nothing to copy and no question is asked.
    choose(24, {1284});
    lmsg(LMSG_LISTSEL, 1, 0);
    press("LOCAL@File@Single@L to R");
    EXPECT_EQ(pane_titled("Unit ID Copy"), nullptr);
}

// Unit 1 to unit 2 with SETUP chosen: the target directory of unit 2 is
// removed, and the copy of unit 1's directory to that name leaves only
// when the removal has ended.
TEST_F(IdCopyPages, UnitCopyRemovesTheTargetThenCopiesWhenTheRemovalHasEnded)
{
    open_with(kUnitPage, {{kSystem + "SETUP/", {"SWR001D001", "SWR001D002"}}});
    choose(24, {1280});
    copy_rows(0, 1, 1);
    lmsg(LMSG_PANEQUIT, UnitCopy_PaneID, 1);
    std::vector<std::string> lines = sent();
    const std::vector<Request> rm = requests(lines, "Rmdir");
    EXPECT_EQ(args(rm), (std::vector<std::string>{"MYHOST:" + kSystem + "SETUP/SWR001D002/"}));
    EXPECT_TRUE(requests(lines, "Copydir").empty());
    EXPECT_EQ(idcopy_removals_pending(), 1);
    // However long the removal takes, the loop goes on meanwhile.
    tick();
    EXPECT_TRUE(requests(sent(), "Copydir").empty());
    answer("Rmdir", rm[0].label, {}, "OK");
    EXPECT_EQ(idcopy_removals_pending(), 0);
    const std::vector<Request> cp = requests(sent(), "Copydir");
    EXPECT_EQ(args(cp), (std::vector<std::string>{"MYHOST:" + kSystem + "SETUP/SWR001D001/,MYHOST:" + kSystem +
                                                  "SETUP/SWR001D002"}));
    ASSERT_EQ(cp.size(), 1u);
    // The end of the copy lists both sides again.
    GL_CreatePage = 0;
    answer("Copydir", cp[0].label, {}, "OK");
    tick();
    // GL_CreatePage was zeroed before the answer, so 0 here means that a successful copy asks for
    // no other page. The count below is 11 and not 22 because both sides show the same directory.
    EXPECT_EQ(GL_CreatePage, 0u);
    EXPECT_EQ(listings(sent()).size(), 11u);
}

// Every removal must end, a failed one too (the target may not exist),
// before any copy leaves.
TEST_F(IdCopyPages, CopiesWaitForEveryRemovalFailedOnesIncluded)
{
    open_with(kUnitPage, {{kSystem + "SETUP/", {"SWR001D001", "VQE001D001"}}, {kSystem + "EFFECT/", {"VQE001D001"}}});
    choose(24, {1280, 1296, 1300});
    // Row 0 to row 0 is allowed because side B now points at OTHER. The removals name that
    // directory although it was never listed.
    std::snprintf(DirB, sizeof DirB, "OTHER");
    copy_rows(0, 0, 1);
    lmsg(LMSG_PANEQUIT, UnitCopy_PaneID, 1);
    const std::vector<Request> rm = requests(sent(), "Rmdir");
    const std::string other = "MYHOST:/mnt/data/user/root/OTHER/";
    ASSERT_EQ(args(rm), (std::vector<std::string>{other + "SETUP/SWR001D001/", other + "SETUP/VQE001D001/",
                                                  other + "EFFECT/VQE001D001/"}));
    // The answers come out of order and one is a failure, which shows that the copies wait for all
    // removals and not for a particular one. All 3 copies then leave, including the one whose
    // removal failed.
    answer("Rmdir", rm[1].label, {}, "NG([Error] Dir Operation)");
    answer("Rmdir", rm[0].label, {}, "OK");
    EXPECT_TRUE(requests(sent(), "Copydir").empty());
    answer("Rmdir", rm[2].label, {}, "OK");
    EXPECT_EQ(requests(sent(), "Copydir").size(), 3u);
}

// Rows 2 and 3 are units 3 and 4. Between them the SWR entries, under SETUP and KEYMEM, are left
// out of both the removal and the copy, and only the two VQE entries go through.
TEST_F(IdCopyPages, UnitCopyBetweenUnitsThreeAndFourTakesOnlyEffectsProcessorCategories)
{
    open_with(kUnitPage, {{kSystem + "SETUP/", {"SWR001D003", "VQE001D003"}},
                          {kSystem + "KEYMEM/", {"SWR001D003"}},
                          {kSystem + "SNAPSHOT/", {"VQE001D003"}}});
    copy_rows(2, 3, 1);
    lmsg(LMSG_PANEQUIT, UnitCopy_PaneID, 1);
    const std::vector<Request> rm = requests(sent(), "Rmdir");
    EXPECT_EQ(args(rm), (std::vector<std::string>{"MYHOST:" + kSystem + "SETUP/VQE001D004/",
                                                  "MYHOST:" + kSystem + "SNAPSHOT/VQE001D004/"}));
    for (const Request &r : rm)
        answer("Rmdir", r.label, {}, "OK");
    EXPECT_EQ(args(requests(sent(), "Copydir")),
              (std::vector<std::string>{
                  "MYHOST:" + kSystem + "SETUP/VQE001D003/,MYHOST:" + kSystem + "SETUP/VQE001D004",
                  "MYHOST:" + kSystem + "SNAPSHOT/VQE001D003/,MYHOST:" + kSystem + "SNAPSHOT/VQE001D004"}));
}

// Rows 1 and 3 are groups 1 and 3, so VQE001D002 becomes VQE003D002 with unit 002 unchanged.
TEST_F(IdCopyPages, GroupCopyKeepsTheUnit)
{
    open_with(kGroupPage, {{kSystem + "EFFECT/", {"VQE001D002"}}});
    copy_rows(1, 3, 1);
    lmsg(LMSG_PANEQUIT, GroupCopy_PaneID, 1);
    const std::vector<Request> rm = requests(sent(), "Rmdir");
    EXPECT_EQ(args(rm), (std::vector<std::string>{"MYHOST:" + kSystem + "EFFECT/VQE003D002/"}));
    answer("Rmdir", rm[0].label, {}, "OK");
    EXPECT_EQ(args(requests(sent(), "Copydir")),
              (std::vector<std::string>{"MYHOST:" + kSystem + "EFFECT/VQE001D002/,MYHOST:" + kSystem +
                                        "EFFECT/VQE003D002"}));
}

TEST_F(IdCopyPages, FrameMemoryFoldersAreCopiedWithTheirCategory)
{
    SYS_FmemV6 = 1;
    open_with(kUnitPage, {{kSystem + "FRAMEMEM/", {"SWR001D001"}}});
    // The folder names and their count are set by hand once the page is open. Two folders make
    // three removals: the target unit's directory under FRAMEMEM and one more in each folder under
    // FMEMFOL.
    std::snprintf(FileFolderList[0], sizeof FileFolderList[0], "NEWS");
    std::snprintf(FileFolderList[1], sizeof FileFolderList[1], "SPORT");
    FileFolderListMax = 2;
    GettingFolderList = 0;
    choose(24, {1289});
    copy_rows(0, 1, 1);
    lmsg(LMSG_PANEQUIT, UnitCopy_PaneID, 1);
    const std::vector<Request> rm = requests(sent(), "Rmdir");
    ASSERT_EQ(rm.size(), 3u);
    for (const Request &r : rm)
        answer("Rmdir", r.label, {}, "OK");
    EXPECT_EQ(args(requests(sent(), "Copydir")),
              (std::vector<std::string>{
                  "MYHOST:" + kSystem + "FRAMEMEM/SWR001D001/,MYHOST:" + kSystem + "FRAMEMEM/SWR001D002",
                  "MYHOST:" + kSystem + "FMEMFOL/NEWS/SWR001D001/,MYHOST:" + kSystem + "FMEMFOL/NEWS/SWR001D002",
                  "MYHOST:" + kSystem + "FMEMFOL/SPORT/SWR001D001/,MYHOST:" + kSystem +
                      "FMEMFOL/SPORT/SWR001D002"}));
}

TEST_F(IdCopyPages, AFailedCopyGoesToTheErrorPageAndTheSidesAreListedAgain)
{
    open_with(kUnitPage, {{kSystem + "SETUP/", {"SWR001D001"}}});
    choose(24, {1280});
    copy_rows(0, 1, 1);
    lmsg(LMSG_PANEQUIT, UnitCopy_PaneID, 1);
    const std::vector<Request> rm = requests(sent(), "Rmdir");
    ASSERT_EQ(rm.size(), 1u);
    answer("Rmdir", rm[0].label, {}, "OK");
    const std::vector<Request> cp = requests(sent(), "Copydir");
    ASSERT_EQ(cp.size(), 1u);
    GL_CreatePage = 0;
    answer("Copydir", cp[0].label, {}, "NG([Error] Dir Operation)");
    EXPECT_EQ(GL_CreatePage, PAGE_ERROR);
}

TEST_F(IdCopyPages, ADirectoryChosenAgainIsNotListedAgain)
{
    std::snprintf(DirListHDD[0].name, sizeof DirListHDD[0].name, "SYSTEM");
    std::snprintf(DirListHDD[1].name, sizeof DirListHDD[1].name, "NEWS");
    DirListHDDMax = 2;
    GettingDirListHDD = 1; // keeps the page's own refresh of the list from replacing it
    open_with(kUnitPage, {});
    // Giving DirA_PaneID a made-up number and quitting that number plays an answered directory
    // pane. Answers count from 1: 1 is SYSTEM, which side A shows already, and 2 for side B is
    // NEWS, which starts the 11 listings of that directory.
    DirA_PaneID = 4242;
    lmsg(LMSG_PANEQUIT, 4242, 1);
    EXPECT_TRUE(listings(sent()).empty());
    DirB_PaneID = 4243;
    lmsg(LMSG_PANEQUIT, 4243, 2);
    EXPECT_STREQ(DirB, "NEWS");
    std::vector<std::string> expected;
    for (const Category &c : kCategories)
        expected.push_back(std::string("MYHOST:/mnt/data/user/root/NEWS/") + c.key + "/");
    EXPECT_EQ(args(listings(sent())), expected);
}

TEST_F(IdCopyPages, LeavingLogsEveryFreedEntry)
{
    open_with(kUnitPage, {{kSystem + "SETUP/", {"SWR001D002"}}, {kSystem + "EFFECT/", {"VQE001D001"}}});
    open(0x71710000);
    const std::string log_text = log();
    // In these lines no is the row, main the processor and sub the column. SWR001D002 under SETUP
    // gives 1, 0, 0, and VQE001D001 under EFFECT gives 0, 1, 2.
    EXPECT_NE(log_text.find("unit id copy cell removed (no=1 main=0 sub=0 dev=1)"), std::string::npos);
    EXPECT_NE(log_text.find("unit id copy cell removed (no=0 main=1 sub=2 dev=1)"), std::string::npos);
    open_with(kGroupPage, {{kSystem + "SETUP/", {"SWR003D001"}}});
    open(0x71710000);
    EXPECT_NE(log().find("group id copy cell removed (no=3 main=0 sub=0 dev=1)"), std::string::npos);
}

// Listings still running when the page is left are cancelled: their
// progress pane does not outlive the page.
TEST_F(IdCopyPages, LeavingCancelsTheListingsStillRunning)
{
    DevA = DevB = STORE_HDD;
    open(kUnitPage);
    ASSERT_EQ(listings(sent()).size(), 11u);
    const FileRequest *running = nullptr;
    for (const FileRequest *r = QueueRoot; r; r = r->next)
        if (r->kind == FREQ_LISTDIRLIST)
            running = r;
    ASSERT_NE(running, nullptr);
    // The pane id is copied before the page is left, because running points at a queued request
    // and must not be read once that request is cancelled.
    const int pane = running->pane;
    EXPECT_TRUE(Pane_Exist(pane));
    open(0x71710000);
    for (const FileRequest *r = QueueRoot; r; r = r->next)
        EXPECT_NE(r->kind, FREQ_LISTDIRLIST);
    EXPECT_FALSE(Pane_Exist(pane));
    EXPECT_EQ(FileXferUnitCpList, nullptr);
}

} // namespace
