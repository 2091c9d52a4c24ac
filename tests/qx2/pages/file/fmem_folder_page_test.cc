// The Frame Memory Folder page in-process: the folder list of a store
// directory as its listing fills it ("DEFAULT" first), the names New and
// Rename refuse and the requests they send, the buttons by row count and
// selection, the delete question and the listing restarted after every
// finished request.
#include "qx2/pages/file/pc_file_fmfolder.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/fmem_file_lists.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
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
using namespace fmem_folder;

// The page number 7152 fills the upper half of the value and the lower half stays zero.
constexpr uint32_t kFolderPage = 0x71520000;

// The tests play the other end of the file service: they read the lines the page sent, pick out
// the request and its label, and feed back replies through notify. The page and its lists live in
// globals, so each test starts from reset lists and fixed store roots, which lets the expected
// paths be written out in full.
class FmemFolderPage : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // These lists and the page's own state outlive a test in the same process, so rows or
        // requests left by one test would otherwise show up in the next.
        file_lists_Reset();
        fmem::lists_Reset();
        pc_file_fmfolder_Reset();
        std::snprintf(saved_regist, sizeof saved_regist, "%s", GL_RegistDataPath);
        std::snprintf(saved_import, sizeof saved_import, "%s", GL_ImportDataPath);
        // The roots end in a slash because the rest of the path is joined straight on:
        // "/mnt/data/" gives "/mnt/data/user/root/SYSTEM/FMEMFOL/", while "/mnt/usb/" gives
        // "/mnt/usb/SYSTEM/FMEMFOL/" without the user part.
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/");
        GL_AutoLoad = 0;
        SYS_FmemV6 = 1; // the page exists only with the newer frame memory
    }
    void TearDown() override
    {
        // Another page is opened first, so the folder page is left while the paths and lists it
        // works on are still in place.
        CreatePage(0x00110000);
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "%s", saved_regist);
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s", saved_import);
        GL_NFS_Mounted = 0;
        SYS_FmemV6 = 0;
        pc_file_fmfolder_Reset();
        fmem::lists_Reset();
        file_lists_Reset();
        PageTest::TearDown();
    }
    // Opens the page on a store (side A's) and answers its folder listing
    // with `names`.
    void open_on(int store, const std::vector<std::string> &names)
    {
        // The page takes its starting store from DevA, so this has to be set before open().
        DevA = store;
        DevB = STORE_HDD;
        // Cleared before the page opens, since a listing still marked as running from an earlier
        // opening could hold back the request that answer_folders needs.
        GettingDirListHDD = GettingDirListMC = GettingDirListNet = 0;
        fmem::GettingFolListHDD[2] = fmem::GettingFolListMC[2] = fmem::GettingFolListNet[2] = 0;
        open(kFolderPage);
        answer_folders(names);
    }
    // Answers the folder listing among the lines sent so far.
    void answer_folders(const std::vector<std::string> &names)
    {
        // Reading the lines also uses them up, so a later sent() returns just what was sent after
        // this point.
        std::vector<std::string> lines = sent();
        int label = -1;
        std::string dir;
        // There is no break, so the newest matching line wins. The "/FMEMFOL/" part tells the
        // folder listing from a plain directory listing sent in the same batch.
        for (const std::string &l : lines)
            if (l.rfind("put File@Access@ListDir#L", 0) == 0 && l.find("/FMEMFOL/") != std::string::npos) {
                // The 2 skips "#L" and stoi stops at the comma, so "#L12,MYHOST:/mnt/..." gives
                // label 12.
                label = std::stoi(l.substr(l.find("#L") + 2));
                // The 8 is the length of ",MYHOST:". What remains is the directory with its
                // closing slash, ready for a folder name to be appended.
                dir = l.substr(l.find(",MYHOST:") + 8);
            }
        // A failed ASSERT returns from this helper alone; the calling test carries on with the
        // list unfilled, so its later failures may just follow from this one.
        ASSERT_GE(label, 0) << "no folder listing";
        // Entries are full paths, and the closing slash marks a directory: "Alpha" becomes
        // "/mnt/data/user/root/SYSTEM/FMEMFOL/Alpha/" on the hard disk.
        std::vector<std::string> entries;
        for (const std::string &n : names)
            entries.push_back(dir + n + "/");
        answer(label, entries);
        tick();
        // The lines are dropped here so that a test's own checks see no request left over from
        // opening the page.
        sent();
    }
    void answer(int label, const std::vector<std::string> &entries)
    {
        file_page_kit::answer_listing(label, entries, notify);
    }
    // The three-digit padding keeps the names distinct and in number order when sorted: many(3)
    // gives F000, F001 and F002.
    static std::vector<std::string> many(int n)
    {
        std::vector<std::string> out;
        for (int i = 0; i < n; i++) {
            char name[16];
            std::snprintf(name, sizeof name, "F%03d", i);
            out.push_back(name);
        }
        return out;
    }
    char saved_regist[256] = {}, saved_import[256] = {};
};

// The names come in mixed order and case. Plain byte order would put "SPORT" before "news"; the
// expected rows show that case is ignored. In row(), the first argument is the column and the
// second the row, counted from 0.
TEST_F(FmemFolderPage, ListsDefaultFirstThenTheFoldersInAnyCaseOrder)
{
    open_on(STORE_HDD, {"news", "Alpha", "SPORT"});
    EXPECT_EQ(FolderGetRequest, 0);
    // Three listed folders plus the "DEFAULT" row that the page adds itself.
    ASSERT_EQ(FolderListMax, 4);
    EXPECT_EQ(row(0, 0), "1");
    EXPECT_EQ(row(1, 0), "DEFAULT");
    EXPECT_EQ(row(2, 0), "");
    EXPECT_EQ(row(1, 1), "Alpha");
    EXPECT_EQ(row(1, 2), "news");
    EXPECT_EQ(row(1, 3), "SPORT");
    EXPECT_EQ(row(0, 3), "4");
    EXPECT_FALSE(row(2, 1).empty());
    // With -1 no row is selected, so Rename and Delete (50 and 51) are off while New (49) needs no
    // selection.
    EXPECT_EQ(FolderListSel, -1);
    EXPECT_TRUE(enabled(49));
    EXPECT_FALSE(enabled(50));
    EXPECT_FALSE(enabled(51));
}

TEST_F(FmemFolderPage, TheListingAsksForTheStoreDirectorysFolderDirectory)
{
    struct Case {
        int store;
        const char *dir;
    };
    // The network root does not come from the two paths set by the fixture, and the card's path
    // has no user part.
    const Case cases[] = {{STORE_HDD, "MYHOST:/mnt/data/user/root/SYSTEM/FMEMFOL/"},
                          {STORE_CARD, "MYHOST:/mnt/usb/SYSTEM/FMEMFOL/"},
                          {STORE_NETWORK, "MYHOST:/var/nfs/user/root/SYSTEM/FMEMFOL/"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dir);
        DevA = c.store;
        fmem::GettingFolListHDD[2] = fmem::GettingFolListMC[2] = fmem::GettingFolListNet[2] = 0;
        GettingDirListHDD = GettingDirListMC = GettingDirListNet = 0;
        open(kFolderPage);
        // The listing is left unanswered here, which is why FolderGetRequest is still 1 below and
        // why the flags are cleared again for each case.
        std::vector<std::string> lines = sent();
        bool found = false;
        for (const std::string &l : lines)
            found = found || (l.rfind("put File@Access@ListDir#L", 0) == 0 && l.substr(l.find(',') + 1) == c.dir);
        EXPECT_TRUE(found);
        EXPECT_EQ(FolderDev, c.store);
        EXPECT_EQ(FolderGetRequest, 1);
        CreatePage(0x00110000);
    }
}

TEST_F(FmemFolderPage, NewNamesAreCheckedBeforeAnyFolderIsMade)
{
    struct Case {
        const char *what;
        int store;
        const char *typed;
        const char *message; // null: the Mkdir request below goes out
        const char *path;
    };
    // Messages quote the name as typed, whatever its case. The literal "\x01" "ab" is split
    // because a hex escape would otherwise take in the letters after it; the name ends at the
    // control character, so nothing is left. Full stop, comma and blank turn into underscores.
    // COM10 passes because reserved names match as a whole.
    const Case cases[] = {
        {"empty", STORE_HDD, "", "Empty...", nullptr},
        {"only a control character", STORE_HDD, "\x01" "ab", "Empty...", nullptr},
        {"a device name as typed", STORE_HDD, "con", "The name \"con\" cannot be used.", nullptr},
        {"power-on load", STORE_CARD, "pwon_ld", "The name \"pwon_ld\" cannot be used.", nullptr},
        {"the default folder", STORE_HDD, "Default", "The name \"Default\" cannot be used.", nullptr},
        {"flash", STORE_HDD, "FLASH2", "The name \"FLASH2\" cannot be used.", nullptr},
        {"clock", STORE_HDD, "clock$", "The name \"clock$\" cannot be used.", nullptr},
        {"a port", STORE_NETWORK, "Lpt9", "The name \"Lpt9\" cannot be used.", nullptr},
        {"listed in another case", STORE_HDD, "ALPHA", "The folder exists already...", nullptr},
        {"full stop", STORE_HDD, "a.b", nullptr, "MYHOST:/mnt/data/user/root/SYSTEM/FMEMFOL/a_b"},
        {"comma and blank", STORE_CARD, "x,y z", nullptr, "MYHOST:/mnt/usb/SYSTEM/FMEMFOL/x_y_z"},
        {"com with two digits", STORE_NETWORK, "COM10", nullptr, "MYHOST:/var/nfs/user/root/SYSTEM/FMEMFOL/COM10"},
        {"a new name", STORE_HDD, "NEWS", nullptr, "MYHOST:/mnt/data/user/root/SYSTEM/FMEMFOL/NEWS"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The network cases need the share mounted; the other stores are unaffected by it here.
        GL_NFS_Mounted = 1;
        open_on(c.store, {"Alpha"});
        // Clears panes left from opening, so that a pane found below was raised by this name.
        Pane_Reset();
        // The core is called directly, which leaves out the keyboard window and tests just the
        // name check and the request.
        int r = folder_new_core(c.typed);
        std::vector<std::string> lines = sent();
        const PaneNode *pane = pane_titled("Invalid Name");
        if (c.message) {
            EXPECT_EQ(r, -1);
            ASSERT_NE(pane, nullptr);
            EXPECT_STREQ(pane->text, c.message);
            // request() gives an empty string when no such line was sent, so this proves that a
            // refused name reaches no Mkdir.
            EXPECT_EQ(request(lines, "Mkdir"), "");
        } else {
            EXPECT_EQ(r, 0);
            EXPECT_EQ(pane, nullptr);
            EXPECT_EQ(request(lines, "Mkdir"), c.path);
        }
        Pane_Reset();
        CreatePage(0x00110000);
    }
}

TEST_F(FmemFolderPage, TheReservedNamesAreTwentyNine)
{
    int n = 0;
    // The table ends with a null entry, which is not counted.
    while (InvalidFolderName[n])
        n++;
    EXPECT_EQ(n, 29);
    for (const char *name : {"COM0", "com5", "LPT0", "lpt7", "NUL", "prn", "aux", "flash1"})
        EXPECT_EQ(folder_name_invalid(name), 1) << name;
    // These sit just outside the reserved names: a port without its digit, one with two digits, a
    // longer word and the next flash number.
    for (const char *name : {"COM", "LPT10", "DEFAULTS", "FLASH3", "NEWS"})
        EXPECT_EQ(folder_name_invalid(name), 0) << name;
}

TEST_F(FmemFolderPage, NewIsDisabledWithElevenFolders)
{
    struct Case {
        int folders;
        bool enabled;
    };
    // The limit counts listed folders without "DEFAULT": 10 folders make 11 rows and New still
    // works, 11 folders make 12 rows and it does not.
    const Case cases[] = {{0, true}, {10, true}, {11, false}, {30, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folders);
        open_on(STORE_HDD, many(c.folders));
        EXPECT_EQ(FolderListMax, c.folders + 1);
        EXPECT_EQ(enabled(49), c.enabled);
        // The button state and the handler must agree, as the handler can also be reached without
        // the button.
        EXPECT_EQ(folder_new_sel() == 0, c.enabled);
        // An accepted New opens the keyboard window, which must be closed before the next case.
        CloseWindow();
        CreatePage(0x00110000);
    }
}

TEST_F(FmemFolderPage, TheDefaultFolderCanBeNeitherRenamedNorDeleted)
{
    open_on(STORE_HDD, {"Alpha"});
    // Row 0 is "DEFAULT". It can be selected, but the buttons, their handlers and the rename core
    // each refuse it.
    ASSERT_EQ(folder_list_sel(0), 0);
    EXPECT_FALSE(enabled(50));
    EXPECT_FALSE(enabled(51));
    EXPECT_EQ(folder_rename_sel(), -1);
    EXPECT_EQ(folder_delete_sel(), -1);
    EXPECT_EQ(folder_rename_core("OTHER"), -1);
    EXPECT_EQ(request(sent(), "Move"), "");
    // The knob counts rows from 1 and folder_list_sel from 0, so knob value 2 selects row 1,
    // "Alpha". With two rows, knob value 3 and list row 2 both lie past the end.
    ASSERT_EQ(folder_knob_list(2), 0);
    EXPECT_TRUE(enabled(50));
    EXPECT_TRUE(enabled(51));
    EXPECT_EQ(folder_knob_list(3), -1);
    EXPECT_EQ(folder_list_sel(2), -1);
}

TEST_F(FmemFolderPage, RenameMovesTheSelectedFoldersDirectory)
{
    open_on(STORE_HDD, {"Alpha", "Beta"});
    ASSERT_EQ(folder_list_sel(1), 0); // Alpha
    // Its own name in another case: nothing, no message.
    EXPECT_EQ(folder_rename_core("ALPHA"), -1);
    EXPECT_EQ(pane_titled("Invalid Name"), nullptr);
    EXPECT_EQ(request(sent(), "Move"), "");
    // Another folder's name in a different case counts as taken, and unlike the folder's own name
    // it raises the message.
    EXPECT_EQ(folder_rename_core("beta"), -1);
    ASSERT_NE(pane_titled("Invalid Name"), nullptr);
    EXPECT_STREQ(pane_titled("Invalid Name")->text, "The folder exists already...");
    Pane_Reset();
    EXPECT_EQ(folder_rename_core("nul"), -1);
    ASSERT_NE(pane_titled("Invalid Name"), nullptr);
    EXPECT_STREQ(pane_titled("Invalid Name")->text, "The name \"nul\" cannot be used.");
    Pane_Reset();
    // The new name is cleaned as for New, so "Gam.ma" goes out as "Gam_ma".
    EXPECT_EQ(folder_rename_core("Gam.ma"), 0);
    std::vector<std::string> lines = sent();
    EXPECT_EQ(request(lines, "Move"),
              "MYHOST:/mnt/data/user/root/SYSTEM/FMEMFOL/Alpha,MYHOST:/mnt/data/user/root/SYSTEM/FMEMFOL/Gam_ma");
    // The finished move lists the folders again.
    const int label = label_of(lines, "Move");
    // The reply is matched by label and hands out the number 78; the status line that ends the
    // request then refers to that number instead of the label.
    notify("File@Access@Move#L" + std::to_string(label) + ",78");
    notify("File@Access@Status#78,OK");
    EXPECT_EQ(FolderGetRequest, 1);
    EXPECT_EQ(FolderListSel, -1);
    answer_folders({"Beta", "Gam_ma"});
    EXPECT_EQ(row(1, 2), "Gam_ma");
}

TEST_F(FmemFolderPage, DeleteAsksThenRemovesAndListsTheFoldersAgain)
{
    open_on(STORE_CARD, {"Alpha"});
    ASSERT_EQ(folder_list_sel(1), 0);
    press("LOCAL@File@Folder@Delete");
    const PaneNode *question = pane_titled("Delete");
    ASSERT_NE(question, nullptr);
    EXPECT_STREQ(question->text, "This operation will cause the folder and the\ndata to be deleted.\n\nContinue?");
    // An answer of 0 is a refusal and sends nothing.
    EXPECT_EQ(folder_delete_exec(0), -1);
    EXPECT_EQ(request(sent(), "Rmdir"), "");
    Pane_Reset();
    ASSERT_EQ(folder_delete_sel(), 0);
    // The number is read before the panes are cleared, as the quit message below must name the
    // question it answers.
    const int question_id = FolderDelete_PaneID;
    Pane_Reset();
    // The last value, 1, is the consent. The removal is sent from the pane's quit message, as it
    // would be when the user answers.
    lmsg(LMSG_PANEQUIT, question_id, 1);
    std::vector<std::string> lines = sent();
    EXPECT_EQ(request(lines, "Rmdir"), "MYHOST:/mnt/usb/SYSTEM/FMEMFOL/Alpha");
    ASSERT_NE(pane_titled("Delete"), nullptr);
    EXPECT_STREQ(pane_titled("Delete")->text, "Deleting now...");
    const int label = label_of(lines, "Rmdir");
    notify("File@Access@Rmdir#L" + std::to_string(label) + ",77");
    notify("File@Access@Status#77,NG");
    tick();
    // A finished request, failed or not, lists the folders again.
    EXPECT_EQ(pane_titled("Delete"), nullptr);
    // The removal failed, so the folder is still in the answer and the count stays at "DEFAULT"
    // plus one.
    answer_folders({"Alpha"});
    EXPECT_EQ(FolderListMax, 2);
}

TEST_F(FmemFolderPage, AnsweredDeleteOfAFolderNoLongerSelectedDoesNothing)
{
    open_on(STORE_HDD, {"Alpha", "Beta"});
    ASSERT_EQ(folder_list_sel(2), 0);
    ASSERT_EQ(folder_delete_sel(), 0);
    // The list is fetched again while the question is open.
    lmsg(LMSG_FILESTATUS, FREQ_MKDIR, 0);
    answer_folders({"Alpha", "Beta"});
    EXPECT_EQ(folder_delete_exec(1), -1);
    EXPECT_EQ(request(sent(), "Rmdir"), "");
}

TEST_F(FmemFolderPage, DeviceAndDirectoryChoicesListTheirFolders)
{
    GL_NFS_Mounted = 0;
    open_on(STORE_HDD, {"Alpha"});
    // The network share is offered only while it is mounted.
    EXPECT_EQ(folder_dev_change(1024), -1);
    GL_NFS_Mounted = 1;
    // Each store keeps its own last directory; choosing the network must bring this one back into
    // FolderDir, so it is set before the change.
    std::snprintf(FolderDir_Net, sizeof FolderDir_Net, "SHOW");
    ASSERT_EQ(folder_dev_change(1024), 0);
    EXPECT_EQ(FolderDev, STORE_NETWORK);
    EXPECT_STREQ(FolderDevStr, "Network");
    EXPECT_STREQ(FolderDir, "SHOW");
    answer_folders({"Beta"});
    EXPECT_EQ(row(1, 1), "Beta");
    // A directory outside the list does nothing.
    EXPECT_EQ(folder_dir_change(DIRLIST_NET_MAX + 1), -1);
    std::snprintf(DirListNet[0].name, sizeof DirListNet[0].name, "SYSTEM");
    std::snprintf(DirListNet[1].name, sizeof DirListNet[1].name, "EVENING");
    // Choices count from 1, so 2 picks DirListNet[1], "EVENING". The count must cover that entry.
    DirListNetMax = 2;
    ASSERT_EQ(folder_dir_change(2), 0);
    EXPECT_STREQ(FolderDir, "EVENING");
    // The choice is also kept as the network's own directory, for the next return to that store.
    EXPECT_STREQ(FolderDir_Net, "EVENING");
    std::vector<std::string> lines = sent();
    bool found = false;
    for (const std::string &l : lines)
        found = found || l.find(",MYHOST:/var/nfs/user/root/EVENING/FMEMFOL/") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST_F(FmemFolderPage, UnsafeAndSurplusFolderNamesStayOutOfTheList)
{
    // The first two names must be dropped: a comma separates the paths in a request such as Move,
    // and "con" is reserved. The sixty valid names after them overfill the list, which stops at
    // FOLLIST_MAX rows with "DEFAULT" included.
    std::vector<std::string> names = {"A,B", "con", "Good"};
    std::vector<std::string> more = many(60);
    names.insert(names.end(), more.begin(), more.end());
    open_on(STORE_HDD, names);
    EXPECT_EQ(FolderListMax, fmem::FOLLIST_MAX);
    EXPECT_EQ(row(1, 0), "DEFAULT");
    for (int r = 0; r < FolderListMax; r++) {
        EXPECT_NE(row(1, r), "A,B");
        EXPECT_NE(row(1, r), "con");
    }
}

TEST_F(FmemFolderPage, RenameOpensTheKeyboardWithTheSelectedName)
{
    open_on(STORE_HDD, {"Alpha"});
    EXPECT_EQ(folder_rename_sel(), -1); // no selection
    // Without a selection the refusal must come before any window is opened.
    EXPECT_EQ(GetWindow(), 0);
    ASSERT_EQ(folder_list_sel(1), 0);
    expect_keyboard(press, "LOCAL@File@Folder@Rename", "Alpha");
    // New starts with empty text although "Alpha" is still selected.
    expect_keyboard(press, "LOCAL@File@Folder@New", "");
}

} // namespace
