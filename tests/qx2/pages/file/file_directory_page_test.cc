// The Directory page in-process: the store's directory list as its listing
// fills it, the names New and Rename refuse and the requests they send,
// the buttons by store and selection, the delete question and the listing
// restarted after every change.
#include "qx2/pages/file/pc_file_directory.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "tests/qx2/support/file_page_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using file_page_kit::enabled;
using file_page_kit::expect_keyboard;
using file_page_kit::label_of;
using file_page_kit::pane_titled;
using file_page_kit::request;
using file_page_kit::row;
using namespace file_directory;

// Drives the Directory page through its own entry points, with the requests it sends read back as
// text lines and answered by hand. The fixture opens the page on a store, finds the label of the
// ListDir request and answers under it, which fills DirListMax and the rows that tests select by
// index. Reading the sent lines also empties them, so a check sees what was sent since the last
// read. Names, selections and pane answers go in through dir_* calls or messages, and results show
// in globals, panes and request paths.
constexpr uint32_t kDirectoryPage = 0x71710000;

class DirectoryPage : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        file_lists_Reset();
        pc_file_directory_Reset();
        // The data paths are global buffers, so the old contents are kept here and put back in
        // TearDown. The expected request paths in the tests rest on the two fixed paths set below.
        std::snprintf(saved_regist, sizeof saved_regist, "%s", GL_RegistDataPath);
        std::snprintf(saved_import, sizeof saved_import, "%s", GL_ImportDataPath);
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/");
        GL_AutoLoad = 0;
    }
    void TearDown() override
    {
        // The page is left first, while the test's paths and lists are still in place; the resets
        // below then clear its globals.
        CreatePage(0x00110000);
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "%s", saved_regist);
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s", saved_import);
        GL_NFS_Mounted = 0;
        pc_file_directory_Reset();
        file_lists_Reset();
        PageTest::TearDown();
    }
    // Opens the page on a store and answers its listing with `names`.
    void open_on(int store, const std::vector<std::string> &names)
    {
        DevA = store;
        DevB = STORE_HDD;
        open(kDirectoryPage);
        std::vector<std::string> lines = sent();
        int label = label_of(lines, "ListDir");
        ASSERT_GE(label, 0) << "no listing";
        char root[300];
        file_store_root(store, root, sizeof root);
        std::vector<std::string> entries;
        // A request path starts with the seven characters MYHOST:, which a listing entry lacks. On
        // the hard disk Alpha becomes /mnt/data/user/root/Alpha/, with the closing slash of a
        // directory.
        for (const std::string &n : names)
            entries.push_back(std::string(root).substr(7) + n + "/");
        answer(label, entries);
        tick();
        sent();
    }
    void answer(int label, const std::vector<std::string> &entries)
    {
        file_page_kit::answer_listing(label, entries, notify);
    }
    static std::vector<std::string> many(int n)
    {
        std::vector<std::string> out;
        for (int i = 0; i < n; i++) {
            char name[16];
            std::snprintf(name, sizeof name, "D%03d", i);
            out.push_back(name);
        }
        return out;
    }
    char saved_regist[256] = {}, saved_import[256] = {};
};

// The entries arrive as news, Alpha, SYSTEM and come out as SYSTEM, Alpha, news, so the order of
// arrival does not count. The total of 3 shows that the SYSTEM in the listing adds no second row
// to the fixed one.
TEST_F(DirectoryPage, ListsTheStoreWithItsFixedEntriesFirst)
{
    open_on(STORE_HDD, {"news", "Alpha", "SYSTEM"});
    EXPECT_EQ(DirListMax, 3);
    EXPECT_EQ(row(0, 0), "1");
    EXPECT_EQ(row(1, 0), "SYSTEM");
    EXPECT_EQ(row(1, 1), "Alpha");
    EXPECT_EQ(row(1, 2), "news");
    EXPECT_FALSE(row(2, 1).empty());
    EXPECT_EQ(DirListSel, -1);
    EXPECT_FALSE(enabled(50));
    EXPECT_FALSE(enabled(51));
}

TEST_F(DirectoryPage, NamesAreCheckedBeforeAnyDirectoryIsMade)
{
    struct Case {
        const char *what;
        int store;
        const char *typed;
        const char *message; // null: the Mkdir request below goes out
        const char *path;
    };
    // PWON_LD is refused on the hard disk even in small letters, and its message spells it in
    // capitals, while lpt1 is quoted as typed. ALPHA collides with the listed Alpha because case
    // is ignored. In "a.b c:d" the full stop, blank and colon each turn into an underscore instead
    // of causing a refusal.
    const Case cases[] = {
        {"empty", STORE_HDD, "", "Empty...", nullptr},
        {"power-on load on the hard disk", STORE_HDD, "pwon_ld", "The name \"PWON_LD\" cannot be used.", nullptr},
        {"power-on load on the card", STORE_CARD, "PWON_LD", nullptr, "MYHOST:/mnt/usb/PWON_LD"},
        {"power-on load on the network", STORE_NETWORK, "Pwon_Ld", nullptr, "MYHOST:/var/nfs/user/root/Pwon_Ld"},
        {"reserved device name as typed", STORE_HDD, "lpt1", "The name \"lpt1\" cannot be used.", nullptr},
        {"reserved clock name", STORE_CARD, "CLOCK$", "The name \"CLOCK$\" cannot be used.", nullptr},
        {"listed in another case", STORE_HDD, "ALPHA", "The directory exists already...", nullptr},
        {"full stop, blank and colon", STORE_HDD, "a.b c:d", nullptr, "MYHOST:/mnt/data/user/root/a_b_c_d"},
        {"a new name", STORE_HDD, "NEWS", nullptr, "MYHOST:/mnt/data/user/root/NEWS"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GL_NFS_Mounted = 1;
        open_on(c.store, {"Alpha"});
        Pane_Reset();
        int r = dir_new_core(c.typed);
        std::vector<std::string> lines = sent();
        const PaneNode *pane = pane_titled("Invalid Name");
        if (c.message) {
            EXPECT_EQ(r, -1);
            ASSERT_NE(pane, nullptr);
            EXPECT_STREQ(pane->text, c.message);
            EXPECT_EQ(request(lines, "Mkdir"), "");
        } else {
            EXPECT_EQ(r, 0);
            EXPECT_EQ(pane, nullptr);
            EXPECT_EQ(request(lines, "Mkdir"), c.path);
        }
        Pane_Reset();
    }
}

// Tests both sides of each store's limit, given in listed names. With SYSTEM added, 197 names on
// the hard disk make 198 rows and leave button 49 enabled, while 198 names make 199 rows and
// disable it. The network still allows 199 rows and stops at 200. The card adds no row and stops
// at 120.
TEST_F(DirectoryPage, NewIsDisabledWhenTheStoreIsFull)
{
    struct Case {
        int store, listed;
        bool enabled;
    };
    // The hard disk and the network list "SYSTEM" themselves.
    const Case cases[] = {{STORE_HDD, 197, true},     {STORE_HDD, 198, false},    {STORE_NETWORK, 198, true},
                          {STORE_NETWORK, 199, false}, {STORE_CARD, 119, true},    {STORE_CARD, 120, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.store) + " " + std::to_string(c.listed));
        GL_NFS_Mounted = 1;
        open_on(c.store, many(c.listed));
        EXPECT_EQ(enabled(49), c.enabled) << DirListMax;
    }
}

// The fixed SYSTEM row can be selected, but that must not enable buttons 50 and 51. The rename and
// delete calls also refuse it themselves with -1, so the protection does not rest on the buttons
// alone.
TEST_F(DirectoryPage, TheStoresOwnDirectoriesStayOnTheHardDiskAndTheNetwork)
{
    open_on(STORE_HDD, {"Alpha"});
    ASSERT_EQ(dir_list_sel(0), 0); // SYSTEM
    EXPECT_FALSE(enabled(50));
    EXPECT_FALSE(enabled(51));
    EXPECT_EQ(dir_rename_sel(), -1);
    EXPECT_EQ(dir_delete_sel(), -1);
    // The knob counts rows from 1 and the list from 0, so knob 2 is row 1. With two rows, knob 3
    // and list row 5 are both out of range.
    ASSERT_EQ(dir_knob_list(2), 0); // Alpha
    EXPECT_TRUE(enabled(50));
    EXPECT_TRUE(enabled(51));
    EXPECT_EQ(dir_knob_list(3), -1);
    EXPECT_EQ(dir_list_sel(5), -1);

    // The card has no fixed entry. SYSTEM is an ordinary directory there, sorts after Alpha into
    // row 1 and may be renamed or deleted.
    open_on(STORE_CARD, {"SYSTEM", "Alpha"});
    ASSERT_EQ(dir_list_sel(1), 0);
    EXPECT_TRUE(enabled(50));
    EXPECT_TRUE(enabled(51));
}

// The rows are SYSTEM, Alpha, Beta. The two refused names must leave the selection on Alpha,
// because the last rename acts on it without selecting again.
TEST_F(DirectoryPage, RenameMovesTheSelectedDirectory)
{
    open_on(STORE_HDD, {"Alpha", "Beta"});
    ASSERT_EQ(dir_list_sel(1), 0); // Alpha
    // Its own name in other case: nothing, no message.
    EXPECT_EQ(dir_rename_core("ALPHA"), -1);
    EXPECT_EQ(pane_titled("Invalid Name"), nullptr);
    EXPECT_EQ(request(sent(), "Move"), "");
    EXPECT_EQ(dir_rename_core("beta"), -1);
    ASSERT_NE(pane_titled("Invalid Name"), nullptr);
    EXPECT_STREQ(pane_titled("Invalid Name")->text, "The directory exists already...");
    Pane_Reset();
    EXPECT_EQ(dir_rename_core("Gamma"), 0);
    EXPECT_EQ(request(sent(), "Move"), "MYHOST:/mnt/data/user/root/Alpha,MYHOST:/mnt/data/user/root/Gamma");
}

TEST_F(DirectoryPage, DeleteAsksThenRemovesAndListsTheStoreAgain)
{
    open_on(STORE_CARD, {"Alpha"});
    ASSERT_EQ(dir_list_sel(0), 0);
    press("LOCAL@File@Directory@Delete");
    const PaneNode *question = pane_titled("Delete");
    ASSERT_NE(question, nullptr);
    EXPECT_STREQ(question->text, "This operation will cause the directory to be\ndeleted.\n\nContinue?");
    // Any answer but yes does nothing (the answered question closes itself).
    EXPECT_EQ(dir_delete_exec(0), -1);
    EXPECT_EQ(request(sent(), "Rmdir"), "");
    Pane_Reset();
    ASSERT_EQ(dir_delete_sel(), 0);
    const int question_id = DirDelete_PaneID;
    Pane_Reset();
    lmsg(LMSG_PANEQUIT, question_id, 1);
    std::vector<std::string> lines = sent();
    EXPECT_EQ(request(lines, "Rmdir"), "MYHOST:/mnt/usb/Alpha");
    ASSERT_NE(pane_titled("Delete"), nullptr);
    EXPECT_STREQ(pane_titled("Delete")->text, "Deleting now...");
    const int label = label_of(lines, "Rmdir");
    // A request is answered in two steps: this line ties its label to an id, here 77, and the
    // status line after it uses the id alone.
    notify("File@Access@Rmdir#L" + std::to_string(label) + ",77");
    notify("File@Access@Status#77,OK");
    tick();
    // The finished request lists the store again.
    EXPECT_GE(label_of(sent(), "ListDir"), 0);
    EXPECT_EQ(pane_titled("Delete"), nullptr);
}

// GettingDirListHDD marks a running listing of the hard disk. Opening the page while it is set
// sends nothing and leaves DirGetRequest at 1, which the next tick turns into a listing once the
// mark is gone.
TEST_F(DirectoryPage, AListingStartedWhileAnotherRunsIsRetriedOnTheTick)
{
    DevA = STORE_HDD;
    ASSERT_EQ(get_dirlist(STORE_HDD), 0); // one already running
    sent();
    open(kDirectoryPage);
    EXPECT_EQ(DirGetRequest, 1);
    EXPECT_EQ(label_of(sent(), "ListDir"), -1);
    GettingDirListHDD = 0;
    tick();
    EXPECT_EQ(DirGetRequest, 0);
    EXPECT_GE(label_of(sent(), "ListDir"), 0);
}

// Side A's store is taken unless it is the Register, then side B's. The order of the cases
// matters: the third expects the network because the second left it in DirDev.
TEST_F(DirectoryPage, TheStoreComesFromTheFilePagesSides)
{
    struct Case {
        int a, b, expected;
    };
    const Case cases[] = {{STORE_CARD, STORE_HDD, STORE_CARD},
                          {STORE_REGISTER, STORE_NETWORK, STORE_NETWORK},
                          {STORE_REGISTER, STORE_REGISTER, STORE_NETWORK}}; // the last one stays
    DirDev = STORE_CARD;
    for (const Case &c : cases) {
        DevA = c.a;
        DevB = c.b;
        open(kDirectoryPage);
        EXPECT_EQ(DirDev, c.expected);
        // Nothing answers the listings in this loop, so their marks are cleared by hand. Leaving
        // the page then makes the next open a fresh entry.
        GettingDirListHDD = GettingDirListMC = GettingDirListNet = 0;
        CreatePage(0x00110000);
    }
}

TEST_F(DirectoryPage, TheStorePullDownOffersTheNetworkOnlyWhileItIsMounted)
{
    struct Case {
        int mounted;
        std::vector<int> ids;
        std::vector<std::string> captions;
    };
    const Case cases[] = {{0, {512, 768}, {"HDD", "Memory\nCard"}},
                          {1, {512, 768, 1024}, {"HDD", "Memory\nCard", "Network"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mounted);
        GL_NFS_Mounted = c.mounted;
        open_on(STORE_HDD, {"Alpha"});
        press("LOCAL@File@Directory@Device");
        const PaneNode *pane = Pane_Find(DirDev_PaneID);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->x, 110);
        EXPECT_EQ(pane->y, 130);
        std::vector<int> ids;
        std::vector<std::string> captions;
        // The button array carries no count; an entry with a negative id ends it.
        for (const PaneButton *b = pane->buttons; b && b->id >= 0; b++) {
            ids.push_back(b->id);
            captions.push_back(b->caption ? b->caption : "");
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(captions, c.captions);
        Pane_Reset();
    }
}

// The cases build on each other: 1024 moves the page to the network, so -1 and 256, which pick no
// store, are expected to stay there. They still return 0, clear the selection and start a listing.
TEST_F(DirectoryPage, EveryStoreAnswerListsTheStoreAgain)
{
    struct Case {
        int id, store;
        const char *caption;
    };
    // An answer that names no store keeps the store shown.
    const Case cases[] = {{768, STORE_CARD, "Memory\nCard"},
                          {1024, STORE_NETWORK, "Network"},
                          {-1, STORE_NETWORK, "Network"},
                          {256, STORE_NETWORK, "Network"},
                          {512, STORE_HDD, "HDD"}};
    open_on(STORE_HDD, {"Alpha"});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        GettingDirListHDD = GettingDirListMC = GettingDirListNet = 0;
        // No listing is answered inside the loop, so the list can be empty here. A row is selected
        // only if there is one.
        if (DirListMax > 0) {
            ASSERT_EQ(dir_list_sel(0), 0);
        }
        EXPECT_EQ(dir_dev_change(c.id), 0);
        EXPECT_EQ(DirDev, c.store);
        EXPECT_STREQ(DirDevStr, c.caption);
        EXPECT_EQ(DirListSel, -1);
        char root[300];
        file_store_root(c.store, root, sizeof root);
        EXPECT_EQ(request(sent(), "ListDir"), root);
    }
}

TEST_F(DirectoryPage, RenameOpensTheKeyboardWithTheSelectedName)
{
    open_on(STORE_HDD, {"Alpha"});
    EXPECT_EQ(dir_rename_sel(), -1); // no selection
    EXPECT_EQ(GetWindow(), 0);
    ASSERT_EQ(dir_list_sel(1), 0);
    expect_keyboard(press, "LOCAL@File@Directory@Rename", "Alpha");
    expect_keyboard(press, "LOCAL@File@Directory@New", "");
}

// The listing inserts each directory at its place in the order, so the rows
// move while it fills in: a selection stays only on the directory it was
// made on, and Rename and Delete never reach another one.
TEST_F(DirectoryPage, ARowMovedByTheFillingListingIsNeitherRenamedNorDeleted)
{
    DevA = STORE_HDD;
    DevB = STORE_HDD;
    open(kDirectoryPage);
    const int label = label_of(sent(), "ListDir");
    ASSERT_GE(label, 0);
    const std::string id = std::to_string(900 + label);
    auto entry = [&](const char *name) {
        notify("File@Access@Status#" + id + ",/mnt/data/user/root/" + name + "/,Mon Jan  5 12:34:56 2009");
    };
    notify("File@Access@ListDir#L" + std::to_string(label) + "," + id);
    entry("Gamma");
    ASSERT_EQ(row(1, 1), "Gamma");
    ASSERT_EQ(dir_list_sel(1), 0);
    ASSERT_EQ(dir_delete_sel(), 0);
    const int question = DirDelete_PaneID;
    // Alpha sorts before Gamma and takes row 1, pushing Gamma to row 2. The selection was made on
    // Gamma, so it is dropped instead of passing to Alpha.
    entry("Alpha");
    EXPECT_EQ(row(1, 1), "Alpha");
    EXPECT_EQ(DirListSel, -1);
    EXPECT_FALSE(enabled(50));
    EXPECT_FALSE(enabled(51));
    // This yes belongs to the question asked about Gamma before the rows moved. With the selection
    // gone, neither it nor a rename may send a request.
    lmsg(LMSG_PANEQUIT, question, 1);
    EXPECT_EQ(dir_rename_core("Delta"), -1);
    std::vector<std::string> lines = sent();
    EXPECT_EQ(request(lines, "Rmdir"), "");
    EXPECT_EQ(request(lines, "Move"), "");
    // A row chosen again is acted on as shown.
    notify("File@Access@Status#" + id + ",OK");
    // Knob 3 is row 2, where Gamma now stands.
    ASSERT_EQ(dir_knob_list(3), 0);
    ASSERT_EQ(dir_delete_sel(), 0);
    EXPECT_EQ(dir_delete_exec(1), 0);
    EXPECT_EQ(request(sent(), "Rmdir"), "MYHOST:/mnt/data/user/root/Gamma");
}

} // namespace
