// The checks of the menu's start-up: the hard-disk test that decides
// whether the program runs from the RAM disk, the disk messages raised at
// the end of the start-up sequence, and the Engineering Setup page list
// with the locks stored on the data disk.
#include "qx2/runtime/mainloop.h"

#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/service_kit.h"
#include "tests/support/equipment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char *kDiskMark = "/mnt/data/.HARDDISK_IS_AVAILABLE_1.0.0";

class StartupChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        testsupport::put_board_tools(b.root.path());
        b.root.mkdirs("/var/log");
        b.root.mkdirs("/mnt/data");
        GL_Kvb549_BootMode = 0;
    }
    void TearDown() override
    {
        Pane_Reset();
        GL_Kvb549_BootMode = 0;
        menu_kit::reset_runtime();
    }
    // The disk test with sfdisk ending with status, and the board files
    // present as given.
    void board(int sfdisk, const std::vector<const char *> &files)
    {
        b.tool("/sbin/sfdisk", sfdisk);
        for (const char *f : files)
            b.root.write(f, "");
    }
    struct Shown {
        std::string title;
        int icon;
        std::string text;
    };
    // The message panes open, oldest first.
    static std::vector<Shown> panes()
    {
        std::vector<PaneNode *> nodes;
        for (PaneNode *p = PaneRoot; p; p = p->next)
            if (p->kind == PANE_MESSAGE)
                nodes.push_back(p);
        std::sort(nodes.begin(), nodes.end(), [](PaneNode *a, PaneNode *c) { return a->id < c->id; });
        std::vector<Shown> out;
        for (PaneNode *p : nodes)
            out.push_back({p->title ? p->title : "", p->f[0], p->text ? p->text : ""});
        return out;
    }
    service_kit::BoardRoot b;
    menu_kit::Screen screen;
};

struct HddRow {
    const char *what;
    std::vector<const char *> files;
    int sfdisk;
    int want;
    bool sfdisk_runs;
};

// The four tests of the disk run in order and stop at the first that
// holds: a marker of a damaged partition, a data disk without its mark, and
// only then the partition table read.
TEST_F(StartupChecks, HardDiskTestsInOrder)
{
    const HddRow rows[] = {
        {"healthy disk", {kDiskMark}, 0, 0, true},
        {"temporary partition damaged", {kDiskMark, "/var/log/.tmpdiskerror"}, 0, 1, false},
        {"data partition damaged", {kDiskMark, "/var/log/.datadiskerror"}, 0, 1, false},
        {"data disk without its mark", {}, 0, 1, false},
        {"partition table unreadable", {kDiskMark}, 1, 1, true},
    };
    for (const HddRow &r : rows) {
        SCOPED_TRACE(r.what);
        service_kit::BoardRoot fresh;
        testsupport::put_board_tools(fresh.root.path());
        fresh.root.mkdirs("/var/log");
        fresh.root.mkdirs("/mnt/data");
        fresh.tool("/sbin/sfdisk", r.sfdisk);
        std::remove(fresh.root.at(kDiskMark).c_str());
        for (const char *f : r.files)
            fresh.root.write(f, "");
        EXPECT_EQ(is_hdderror(), r.want);
        EXPECT_EQ(fresh.called("sfdisk"), r.sfdisk_runs);
        if (r.sfdisk_runs) {
            EXPECT_EQ(fresh.args("sfdisk"), (std::vector<std::string>{"[-l]", "[/dev/hdc]", "--"}));
        }
    }
}

constexpr const char *kTemporaryText =
    "The system data partition of hard disk drive\nis damaged. The hard disk drive needs to be\nreformatted. Please "
    "execute HDD format\non Page 9999.\n\nPlease make sure to save all data in the\nuser data partition of hard disk "
    "drive to any\nother device or media, before reformatted.";
constexpr const char *kDataText = "The user data partition of hard disk drive is\ndamaged, and all data is lost. The hard "
                                  "disk\ndrive needs to be reformatted.\nPlease execute HDD format on Page 7317.";
constexpr const char *kRecoveryText = "The recovery data partition of hard disk is damaged, and all data is lost.\nThe "
                                      "data needs to be recovered.\nPlease execute Restore Data on Page 9999.";
constexpr const char *kCompleteText = "System disk has been damaged, and then \nrecovered.\nShutdown and restart the "
                                      "system is\nrecommended to exit from recovery mode.";
constexpr const char *kIncorrectText =
    "Harddisk is incorrect or not formatted.\nTo format the harddisk, please execute\n HDD format on Page 9999.";

struct PaneRow {
    const char *what;
    int sfdisk;
    std::vector<const char *> files;
    int boot_mode;
    std::vector<const char *> titles;
};

// The messages of the end of start-up, in their order; a disk that is not
// there (the partition table unreadable, or every partition damaged) only
// says so, and the recovery system's message stands beside any of them.
TEST_F(StartupChecks, DiskMessagesAtTheEndOfStartUp)
{
    struct Expect {
        const char *title;
        int icon;
        const char *text;
    };
    const Expect kAll[] = {
        {"Internal Error: Temporary HDD", 2, kTemporaryText},
        {"Internal Error: Data HDD", 2, kDataText},
        {"Internal Error: Recovery HDD", 2, kRecoveryText},
        {"Recovery Complete", 1, kCompleteText},
        {"Internal Error: HDD is incorrect", 2, kIncorrectText},
    };
    const PaneRow rows[] = {
        {"healthy disk", 0, {kDiskMark}, 0, {}},
        {"temporary partition", 0, {kDiskMark, "/var/log/.tmpdiskerror"}, 0, {"Internal Error: Temporary HDD"}},
        {"data partition", 0, {kDiskMark, "/var/log/.datadiskerror"}, 0, {"Internal Error: Data HDD"}},
        {"data disk without its mark", 0, {}, 0, {"Internal Error: Data HDD"}},
        {"recovery partition", 0, {kDiskMark, "/var/log/.RECOVERYNONE"}, 0, {"Internal Error: Recovery HDD"}},
        {"recovery system", 0, {kDiskMark}, 1, {"Recovery Complete"}},
        {"every partition together",
         0,
         {"/var/log/.tmpdiskerror", "/var/log/.datadiskerror", "/var/log/.RECOVERYNONE"},
         1,
         {"Internal Error: Temporary HDD", "Internal Error: Data HDD", "Internal Error: Recovery HDD",
          "Recovery Complete"}},
        {"partition table unreadable", 1, {kDiskMark, "/var/log/.tmpdiskerror"}, 0, {"Internal Error: HDD is incorrect"}},
        {"whole disk damaged", 0, {kDiskMark, "/var/log/.alldiskerror", "/var/log/.datadiskerror"}, 1,
         {"Recovery Complete", "Internal Error: HDD is incorrect"}},
    };
    for (const PaneRow &r : rows) {
        SCOPED_TRACE(r.what);
        Pane_Reset();
        for (const char *f : {kDiskMark, "/var/log/.tmpdiskerror", "/var/log/.datadiskerror", "/var/log/.RECOVERYNONE",
                              "/var/log/.alldiskerror"})
            std::remove(b.root.at(f).c_str());
        board(r.sfdisk, r.files);
        GL_Kvb549_BootMode = r.boot_mode;
        EXPECT_EQ(check_error(), 0);
        std::vector<Shown> got = panes();
        ASSERT_EQ(got.size(), r.titles.size());
        for (size_t i = 0; i < got.size(); i++) {
            EXPECT_EQ(got[i].title, r.titles[i]) << i;
            for (const Expect &e : kAll)
                if (got[i].title == e.title) {
                    EXPECT_EQ(got[i].icon, e.icon) << e.title;
                    EXPECT_EQ(got[i].text, e.text) << e.title;
                }
        }
        // The recovery partition's marker is taken away once it is told.
        bool told_recovery = std::find(r.titles.begin(), r.titles.end(), std::string("Internal Error: Recovery HDD")) !=
                             r.titles.end();
        if (told_recovery) {
            EXPECT_FALSE(b.root.exists("/var/log/.RECOVERYNONE"));
        }
    }
}

// The setup pages of the page table, each page once whatever its variants:
// what the Engineering Setup page list has to hold.
std::set<uint32_t> setup_pages_of_the_table()
{
    std::set<uint32_t> out;
    for (PageTable *p = PageTableRows; p->id != 0xFFFFFFFFu; p++)
        if (p->id > PAGE_SETUP_GROUP && p->id <= PAGE_SETUP_LAST)
            out.insert(p->id & 0xFFFF00FFu);
    return out;
}

// The page list of the Engineering Setup menus: every page of the page
// table in the six page-number ranges, the System group without its own
// top page, variants of a page standing as one row.
TEST_F(StartupChecks, SetupPageList)
{
    EXPECT_EQ(setupmenu_init(), 0);
    std::set<uint32_t> want = setup_pages_of_the_table();
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(SetupMenu_Max, static_cast<int>(want.size()));
    std::set<uint32_t> got;
    for (int r = 0; r < SetupMenu_Max; r++)
        got.insert(SetupMenu[r].id);
    EXPECT_EQ(got, want);
    EXPECT_EQ(SetupMenuTbl[0].first, 0);
    int total = 0;
    for (int g = 0; g < 6; g++) {
        SCOPED_TRACE(g);
        if (g > 0) {
            EXPECT_EQ(SetupMenuTbl[g].first, SetupMenuTbl[g - 1].first + SetupMenuTbl[g - 1].count);
        }
        total += SetupMenuTbl[g].count;
        uint32_t lo = 0x73100000u + 0x00100000u * static_cast<uint32_t>(g), hi = lo + 0x000FFFFFu;
        for (int r = SetupMenuTbl[g].first; r < SetupMenuTbl[g].first + SetupMenuTbl[g].count; r++) {
            const SetupMenuRow &row = SetupMenu[r];
            EXPECT_GE(row.id, lo) << r;
            EXPECT_LE(row.id, hi) << r;
            EXPECT_EQ(row.id & 0x0000FF00u, 0u) << r;
            EXPECT_NE(row.id, PAGE_SETUP_GROUP) << r;
            EXPECT_NE(row.title[0], '\0') << r;
            EXPECT_EQ(row.locked, 0) << r;
            char number[16];
            if ((row.id & 0xFF) == 0)
                std::snprintf(number, sizeof number, "%04X", row.id >> 16);
            else
                std::snprintf(number, sizeof number, "%04X.%X", row.id >> 16, row.id & 0xFF);
            EXPECT_STREQ(row.number, number) << r;
        }
    }
    EXPECT_EQ(total, SetupMenu_Max);
}

int row_of(uint32_t id)
{
    for (int r = 0; r < SetupMenu_Max; r++)
        if (SetupMenu[r].id == id)
            return r;
    return -1;
}

// The pages that can never be locked, the rows remembered for the setup
// pages and the number texts of a sub-page and of a page.
TEST_F(StartupChecks, SetupPagesThatCannotBeLocked)
{
    setupmenu_init();
    const uint32_t kNever[] = {0x73110099, 0x73160000, 0x73160001, 0x73160005, 0x73160006, 0x73170001, 0x73210008,
                               0x73210011, 0x73210012, 0x73210024, 0x73220010, 0x73310007, 0x73330008, 0x73360000,
                               0x73360004, 0x73370000, 0x73370006, 0x73370008, 0x73430001, 0x73440007, 0x73440008,
                               0x73440009, 0x73440010, 0x73440011, 0x73440012};
    int never = 0;
    for (uint32_t id : kNever) {
        int r = row_of(id);
        if (r < 0)
            continue;
        never++;
        EXPECT_EQ(SetupMenu[r].lockable, 0) << std::hex << id;
    }
    EXPECT_GT(never, 0);
    int lockable = 0;
    for (int r = 0; r < SetupMenu_Max; r++)
        lockable += SetupMenu[r].lockable;
    EXPECT_EQ(lockable, SetupMenu_Max - never);
    const struct {
        uint32_t id;
        int index;
    } kRemembered[] = {
        {0x73210011, SetupMenu_MP2MainSubAssignID}, {0x73210012, SetupMenu_MP2XptModuleID},
        {0x73210024, SetupMenu_ExtensionPanelID},   {0x73220010, SetupMenu_SideFlagsBtnID},
        {0x73310007, SetupMenu_SideFlagsID},        {0x73330008, SetupMenu_ReEntryAssignID},
        {0x73370006, SetupMenu_VqeTypeSettingID},   {0x73370008, SetupMenu_EditIFID},
        {0x73430001, SetupMenu_MonitorOutID},       {0x73440007, SetupMenu_VqeGpiID},
    };
    // Each remembered row is the row of its page, where the page table
    // has the page.
    int remembered = 0;
    for (const auto &m : kRemembered) {
        if (row_of(m.id) < 0)
            continue;
        remembered++;
        EXPECT_EQ(m.index, row_of(m.id)) << std::hex << m.id;
    }
    EXPECT_GT(remembered, 0);
    int r = row_of(0x73160001);
    ASSERT_GE(r, 0);
    EXPECT_STREQ(SetupMenu[r].number, "7316.1");
    // A page that the table holds only in its variants stands once, under
    // its number without the variant.
    r = row_of(0x73160008);
    ASSERT_GE(r, 0);
    EXPECT_STREQ(SetupMenu[r].number, "7316.8");
    EXPECT_EQ(row_of(0x73160108), -1);
    r = row_of(0x73160000);
    ASSERT_GE(r, 0);
    EXPECT_STREQ(SetupMenu[r].number, "7316");
}

// Without a lock file nothing is locked, the password is empty and the
// lock switch on; a stored record locks the pages it names, a page id that
// is no setup page locks nothing.
TEST_F(StartupChecks, StoredSetupLocks)
{
    std::remove(b.root.at("/mnt/data/.setuplock").c_str());
    setupmenu_init();
    for (int r = 0; r < SetupMenu_Max; r++)
        EXPECT_EQ(SetupMenu[r].locked, 0) << r;
    EXPECT_STREQ(SetupLock.password, "");
    EXPECT_EQ(SetupLock.lock, 1);

    SetupLockRecord rec{};
    std::strcpy(rec.password, "abc");
    rec.lock = 0;
    rec.count = 3;
    rec.pages[0] = 0x73210011;
    rec.pages[1] = 0x7E7E0000;
    rec.pages[2] = 0x73310007;
    b.root.write("/mnt/data/.setuplock", std::string(reinterpret_cast<const char *>(&rec), sizeof rec));
    setupmenu_init();
    int locked = 0;
    for (int r = 0; r < SetupMenu_Max; r++)
        locked += SetupMenu[r].locked;
    EXPECT_EQ(locked, 2);
    ASSERT_GE(row_of(0x73210011), 0);
    EXPECT_EQ(SetupMenu[row_of(0x73210011)].locked, 1);
    ASSERT_GE(row_of(0x73310007), 0);
    EXPECT_EQ(SetupMenu[row_of(0x73310007)].locked, 1);
    EXPECT_STREQ(SetupLock.password, "abc");
    EXPECT_EQ(SetupLock.lock, 0);
}

} // namespace
