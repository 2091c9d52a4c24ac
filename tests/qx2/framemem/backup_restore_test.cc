// The frame memory backup and restore page 2547.0: what Backup fetches,
// the restore from the control and folder tables kept on the panel disk
// (stills put back into their registers, folders renamed, stills moved),
// the two-switcher maps, and backups that are missing, short or damaged,
// which delete nothing on the switcher.
#include "qx2/framemem/pc_fm2_backup.h"

#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/file_kit.h"
#include "tests/qx2/support/fm_backup_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

using pages_kit::PageTest;
using Lines = std::vector<std::string>;

// The page id spells the page number in hexadecimal digits: 2547 in the upper half and the .0 in
// the lower half.
constexpr uint32_t kPage = 0x25470000;

// A control table file.
std::string ctrl_file(const std::map<int, std::string> &stored, size_t cut = 0)
{
    // A cut of 0 asks for the whole table; any other value is the length in bytes at which the
    // file ends, header included.
    return fm_backup_kit::ctrl_file(stored, fmbackup::kCtrlSize, cut);
}

using fm_backup_kit::folder_file;
using fm_backup_kit::switcher;

// The folder is named after the switcher's host, so this must match the name given to switcher(0,
// ...) in SetUp. It ends in a slash because file names are appended directly.
const std::string kDir = "/mnt/data/FrameMemory/SWR000D001/";

// Fixture that plays the file daemon and the operator for the page. A restore test writes tables
// and stills under root, calls restore_yes(), takes the search label from the lines with
// label_of(), answers the search through find_answers(), then feeds the resulting lines to
// answer_puts(). Since sent() consumes what it returns, each step sees only the lines that the
// step before it caused.
class BackupRestorePage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The backup module's state lives outside the fixture, so it is cleared before and after
        // each test; otherwise a restore left half answered by one test would carry over into the
        // next.
        fmbackup::reset();
        switcher(0, "SWR000D001");
    }
    void TearDown() override
    {
        fmbackup::reset();
        PageTest::TearDown();
    }
    // The backup of registers 1 (Mabc), 2 (Sabc) and 7 (Mxyz) in folders 1,
    // 1 and 3.
    void one_switcher_backup()
    {
        // The map goes from register to still name. Mabc and Sabc share the name after their first
        // letter and form a pair; Mxyz has no partner, so the moves must show both values of the
        // pair flag.
        root.write(kDir + "restore.DEV_0000.SFC", ctrl_file({{1, "Mabc"}, {2, "Sabc"}, {7, "Mxyz"}}));
        std::map<int, std::string> names;
        for (int f = 1; f <= 11; f++)
            names[f] = "F" + std::to_string(f);
        // The second map goes from register to folder, so register 7 lies in folder 3. All eleven
        // folders get a name because the restore is expected to rename each of them.
        root.write(kDir + "restore.DEV_0000.SFF", folder_file(names, {{1, 1}, {2, 1}, {7, 3}}));
        // The two zeros are fixed text, so this works for one-digit registers only. Each file has
        // its own content, which lets a test tell which still a copy came from.
        for (int r : {1, 2, 7})
            root.write(kDir + "FMEM_00" + std::to_string(r) + ".SFM", "still " + std::to_string(r));
    }
    // What the page sent since the last call.
    Lines sent() { return file_kit::sent_through_marker(daemon.text(), pending); }
    // Kept between calls of sent(), which passes it in again each time.
    std::string pending;
    // The page without its frame-memory browser object, whose many
    // subscriptions the tests do not read.
    void open_page()
    {
        // Works on a copy, so moving the slots about does not alter the page table the program
        // itself uses.
        row = PageRow_Fmem2FileBackupRestore;
        // Slot 6 takes the place of the browser object in slot 5 and is then emptied, so that its
        // object is not on the page twice.
        row.slots[5] = row.slots[6];
        row.slots[6] = {};
        open_row(row);
    }
    PageTable row{}; // the page shown (the page manager keeps its address)
    // Restore pressed and answered yes: the page's lines.
    Lines restore_yes()
    {
        open_page();
        // Throws away the lines sent by opening the page, so that the result holds only what the
        // restore itself sends.
        sent();
        press("LOCAL@Frame Mem@File@Restore@Restore");
        int pane = Pane_GetActiveID();
        EXPECT_NE(pane, 0);
        // The last argument is the answer of the pane: 1 is yes, 0 is no.
        lmsg(LMSG_PANEQUIT, pane, 1);
        return sent();
    }
    // The label of the first line of the form "<prefix>#L<label>,".
    static int label_of(const Lines &lines, const std::string &prefix)
    {
        // The 2 skips "#L", and stoi stops at the comma: "put File@Access@Find#L12,MYHOST:..."
        // gives 12. The result is -1 when no line matches, which is why callers assert a label
        // above 0 before they use it.
        for (const std::string &l : lines)
            if (l.rfind(prefix + "#L", 0) == 0)
                return std::stoi(l.substr(prefix.size() + 2));
        return -1;
    }
    // The search reports these paths, then its end.
    void find_answers(int label, const std::vector<std::string> &paths)
    {
        // The first answer ties the request's label to the id 310. The status lines after it carry
        // only that id, so this one has to come first. Each path is followed by a date field, and
        // OK in place of a path ends the search.
        notify("File@Access@Find#L" + std::to_string(label) + ",310");
        for (const std::string &p : paths)
            notify("File@Access@Status#310," + p + ",Mon Jan  5 12:34:56 2009");
        notify("File@Access@Status#310,OK");
    }
    // The source and destination of every put among the lines.
    static Lines puts_of(const Lines &lines)
    {
        // The text after the first comma is kept, which drops the label: "put File@Frame
        // Memory@PutV3#L5,MYHOST:a,SWR000D001:b" becomes "MYHOST:a,SWR000D001:b". Labels vary with
        // what was sent before, so the tests compare without them.
        Lines puts;
        for (const std::string &l : lines)
            if (l.find("PutV3") != std::string::npos)
                puts.push_back(l.substr(l.find(',') + 1));
        return puts;
    }
    // Every put of the list answered OK until nothing more is sent: the
    // lines sent meanwhile.
    Lines answer_puts(Lines lines)
    {
        Lines all;
        // Ids count up from 901, well away from the 310 used for the search, so each transfer has
        // an id of its own.
        int id = 900;
        // Answering a put may release further lines, so each round works on what the previous
        // round's answers produced. The limit of 20 rounds ends the loop even if the page never
        // stops sending.
        for (int round = 0; round < 20; round++) {
            bool any = false;
            for (const std::string &l : lines) {
                all.push_back(l);
                std::smatch m;
                // Only put requests are answered: first the label is given an id, then that id is
                // reported as done. Other lines are just collected.
                if (std::regex_search(l, m, std::regex("^put File@Frame Memory@PutV3#L([0-9]+),"))) {
                    notify("File@Frame Memory@PutV3#L" + m[1].str() + "," + std::to_string(++id));
                    notify("File@Frame Memory@Status#" + std::to_string(id) + ",OK");
                    any = true;
                }
            }
            lines = sent();
            // An empty batch alone does not end the loop: after a round that answered a put, one
            // more round is run to catch lines that come late.
            if (!any && lines.empty())
                break;
        }
        return all;
    }
};

TEST_F(BackupRestorePage, RestoreOfOneSwitcherPutsRegistersBackAndMovesStillsIntoTheirFolders)
{
    one_switcher_backup();
    Lines lines = restore_yes();
    // The preparation is 14 lines: two freeze lines, one thumbnail delete and eleven folder
    // deletes. The min keeps the range valid when fewer lines were sent, so the comparison fails
    // with a readable difference.
    Lines prep(lines.begin(), lines.begin() + std::min<size_t>(lines.size(), 14));
    Lines want = {"put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false",
                  "put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false",
                  "put Frame Mem@File@Delete Thumbnail@All#true"};
    for (int f = 1; f <= 11; f++)
        want.push_back("put Frame Mem@Folder@Delete#" + std::to_string(f));
    EXPECT_EQ(prep, want);
    // The label is chosen by the program, so it is read back from the request and not assumed.
    int find = label_of(lines, "put File@Access@Find");
    ASSERT_GT(find, 0) << ::testing::PrintToString(lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "put File@Access@Find#L" + std::to_string(find) + ",MYHOST:/mnt/data/FrameMemory/,*.SF?"),
              lines.end());
    // The wait pane is up while the search runs.
    ASSERT_NE(Pane_GetActiveID(), 0);
    EXPECT_STREQ(Pane_Find(Pane_GetActiveID())->title, "Transfer");

    // The search pattern *.SF? also matches a copy left by an earlier restore and the folder
    // table. Both are reported here to check that neither is taken for a still.
    find_answers(find, {kDir + "FMEM_001.SFM", kDir + "FMEM_002.SFM", kDir + "FMEM_007.SFM",
                        kDir + "Mabc.FMEM_001.SFM", kDir + "restore.DEV_0000.SFF"});
    // Each still is copied under its register name beside its backup.
    EXPECT_EQ(root.read(kDir + "Mabc.FMEM_001.SFM"), "still 1");
    EXPECT_EQ(root.read(kDir + "Sabc.FMEM_002.SFM"), "still 2");
    EXPECT_EQ(root.read(kDir + "Mxyz.FMEM_007.SFM"), "still 7");
    // Had the reported copy been taken as a still, it would have been copied again with the name
    // put in front twice.
    EXPECT_FALSE(root.exists(kDir + "Mabc.Mabc.FMEM_001.SFM"));
    Lines all = answer_puts(sent());
    Lines puts, tail;
    for (const std::string &l : all) {
        std::smatch m;
        if (std::regex_search(l, m, std::regex("^put File@Frame Memory@PutV3#L[0-9]+,(.*)$")))
            puts.push_back(m[1].str());
        else if (l.rfind("put Frame Mem@Folder@", 0) == 0)
            tail.push_back(l);
    }
    // The source is the copy under the still's name, while the destination is the plain register
    // file. The order is that in which the search reported the files.
    EXPECT_EQ(puts, (Lines{"MYHOST:" + kDir + "Mabc.FMEM_001.SFM,SWR000D001:FMEM_001.SFM",
                           "MYHOST:" + kDir + "Sabc.FMEM_002.SFM,SWR000D001:FMEM_002.SFM",
                           "MYHOST:" + kDir + "Mxyz.FMEM_007.SFM,SWR000D001:FMEM_007.SFM"}));
    Lines want_tail;
    for (int f = 1; f <= 11; f++)
        want_tail.push_back("put Frame Mem@Folder@Rename#" + std::to_string(f) + ",F" + std::to_string(f));
    // (The pause after each move stays in the program's queue.)
    for (const char *l : {"put Frame Mem@Folder@Move Still#1,Mabc,1", "put Frame Mem@Folder@Move Still#1,Sabc,1",
                          "put Frame Mem@Folder@Move Still#0,Mxyz,3"})
        want_tail.push_back(l);
    // All renames come before the first move, and comparing the whole list checks that order as
    // well. The flag after # is 1 for Mabc and Sabc, which are a pair, and 0 for Mxyz.
    EXPECT_EQ(tail, want_tail);
}

TEST_F(BackupRestorePage, BackupTablesThatAreMissingOrShortDeleteNothingAndShowTheError)
{
    // ctrl and folder tell whether the file is written at all; the cut values are file lengths,
    // with 0 for the whole file. That is why the "empty" control table has a length of 1.
    struct Case {
        const char *what;
        bool ctrl;
        size_t ctrl_cut;
        bool folder;
        size_t folder_cut;
    };
    // A missing folder table is not among the cases, because a restore goes ahead without one; a
    // folder table that exists but is cut short is refused.
    const Case cases[] = {
        {"no control table", false, 0, true, 0},
        {"control table cut short", true, 5000, true, 0},
        {"control table without its last byte", true, fmbackup::kTableOffset + fmbackup::kCtrlSize - 1, true, 0},
        {"control table of its header only", true, 48, true, 0},
        {"empty control table", true, 1, true, 0},
        {"folder table cut short", true, 0, true, 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the files of the previous case; otherwise a table this case leaves out would
        // still be there.
        std::filesystem::remove_all(root.at("/mnt/data/FrameMemory"));
        if (c.ctrl)
            root.write(kDir + "restore.DEV_0000.SFC", ctrl_file({{1, "Mabc"}}, c.ctrl_cut));
        if (c.folder)
            root.write(kDir + "restore.DEV_0000.SFF", folder_file({{1, "F1"}}, {{1, 1}}, c.folder_cut));
        // The still itself is present in every case, so only the tables can be the cause of the
        // refusal.
        root.write(kDir + "FMEM_001.SFM", "still 1");
        Lines lines = restore_yes();
        // Not even the search request goes out: the tables are checked before anything is sent to
        // the switcher or the file daemon.
        EXPECT_EQ(lines, Lines{});
        ASSERT_NE(Pane_GetActiveID(), 0);
        PaneNode *p = Pane_Find(Pane_GetActiveID());
        EXPECT_STREQ(p->title, "Restore");
        EXPECT_NE(std::string(p->text).find("missing or damaged"), std::string::npos);
        // Closes the error pane and leaves the page, so that the next case opens it anew and finds
        // its own question pane active.
        Pane_Reset();
        CreatePage(0x00110000);
    }
}

TEST_F(BackupRestorePage, WithoutAFolderTableTheStillsAreRestoredIntoTheDefaultFolder)
{
    root.write(kDir + "restore.DEV_0000.SFC", ctrl_file({{3, "Mq"}}));
    root.write(kDir + "FMEM_003.SFM", "still 3");
    Lines lines = restore_yes();
    int find = label_of(lines, "put File@Access@Find");
    ASSERT_GT(find, 0);
    find_answers(find, {kDir + "FMEM_003.SFM"});
    Lines all = answer_puts(sent());
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string &l) { return l.find("PutV3") != std::string::npos; }), 1);
    // This covers deletes as well as renames and moves: without a table to rebuild the folders
    // from, the switcher's own folders are left alone.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string &l) { return l.find("Folder@") != std::string::npos; }), 0);
    EXPECT_NE(log().find("no folder table"), std::string::npos);
}

TEST_F(BackupRestorePage, FoundFilesOutsideTheBackupFolderOrWithUnusableNamesAreNotTaken)
{
    // Names become part of a file name and of a comma-separated put line, so a slash or a comma
    // makes a name unusable. Registers 2 and 4 have usable names: 2 is the one still that must get
    // through, and 4 is refused for its path alone.
    root.write(kDir + "restore.DEV_0000.SFC", ctrl_file({{1, "M/../x"}, {2, "Mok"}, {3, "Ma,b"}, {4, "Mfine"}}));
    root.write(kDir + "FMEM_001.SFM", "still 1");
    root.write(kDir + "FMEM_002.SFM", "still 2");
    root.write(kDir + "FMEM_003.SFM", "still 3");
    root.write("/mnt/data/other/SWR000D001/FMEM_004.SFM", "still 4");
    root.write("/mnt/data/FrameMemory/SWR000D009/FMEM_002.SFM", "other switcher");
    Lines lines = restore_yes();
    int find = label_of(lines, "put File@Access@Find");
    ASSERT_GT(find, 0);
    // Register 4 is reported from another tree, through "..", and from a subfolder; SWR000D009 is
    // not a configured switcher. FMEM_0002 has a digit too many and SFMX a letter too many. The
    // last path is the only proper one and comes at the end, so the refused ones must not stop the
    // search from being read on.
    find_answers(find, {kDir + "FMEM_001.SFM", kDir + "FMEM_003.SFM", "/mnt/data/other/SWR000D001/FMEM_004.SFM",
                        "/mnt/data/FrameMemory/../other/SWR000D001/FMEM_004.SFM",
                        "/mnt/data/FrameMemory/SWR000D001/x/FMEM_004.SFM", "/mnt/data/FrameMemory/SWR000D009/FMEM_002.SFM",
                        kDir + "FMEM_0002.SFM", kDir + "FMEM_002.SFMX", kDir + "FMEM_002.SFM"});
    EXPECT_FALSE(root.exists("/mnt/data/FrameMemory/x.FMEM_001.SFM"));
    EXPECT_FALSE(root.exists(kDir + "Ma,b.FMEM_003.SFM"));
    EXPECT_FALSE(root.exists(kDir + "Mfine.FMEM_004.SFM"));
    EXPECT_EQ(root.read(kDir + "Mok.FMEM_002.SFM"), "still 2");
    Lines puts = puts_of(answer_puts(sent()));
    // Comparing the full list shows that none of the refused files reached the switcher under any
    // name.
    EXPECT_EQ(puts, Lines{"MYHOST:" + kDir + "Mok.FMEM_002.SFM,SWR000D001:FMEM_002.SFM"});
}

TEST_F(BackupRestorePage, RegistersFromOneThousandAndTheExtendedBankAreRestored)
{
    root.write(kDir + "restore.DEV_0000.SFC", ctrl_file({{1000, "Mbig"}, {5667, "Mlast"}}));
    // The second control table describes the extended bank, whose stills are named FMEX instead of
    // FMEM. Register 4 is stored only there.
    root.write(kDir + "restore.DEV_0001.SFC", ctrl_file({{4, "Mext"}}));
    // From register 1000 on, the number takes four digits and the underscore is dropped. Both
    // still extensions, SFA and SFM, are used, and the put must keep the one it found.
    root.write(kDir + "FMEM1000.SFA", "still 1000");
    root.write(kDir + "FMEM5667.SFM", "still 5667");
    root.write(kDir + "FMEX_004.SFM", "ext 4");
    Lines lines = restore_yes();
    int find = label_of(lines, "put File@Access@Find");
    ASSERT_GT(find, 0);
    // Three of these must be dropped: 5668 is past the last register, 0999 should be written
    // FMEM_999, and register 5 is not stored in the extended table.
    find_answers(find, {kDir + "FMEM1000.SFA", kDir + "FMEM5667.SFM", kDir + "FMEM5668.SFM", kDir + "FMEM0999.SFM",
                        kDir + "FMEX_004.SFM", kDir + "FMEX_005.SFM"});
    Lines puts = puts_of(answer_puts(sent()));
    EXPECT_EQ(puts, (Lines{"MYHOST:" + kDir + "Mbig.FMEM1000.SFA,SWR000D001:FMEM1000.SFA",
                           "MYHOST:" + kDir + "Mlast.FMEM5667.SFM,SWR000D001:FMEM5667.SFM",
                           "MYHOST:" + kDir + "Mext.FMEX_004.SFM,SWR000D001:FMEX_004.SFM"}));
}

TEST_F(BackupRestorePage, TwoSwitchersRestoreOnlyStillsBothHoldAtTheFirstSwitchersRegister)
{
    switcher(1, "SWR000D002");
    const std::string dir2 = "/mnt/data/FrameMemory/SWR000D002/";
    // Mabc is in register 5 of the first switcher and 9 of the second. The other two names are
    // each known to one switcher only and must be left out.
    root.write(kDir + "restore.DEV_0000.SFC", ctrl_file({{5, "Mabc"}, {6, "Monly1"}}));
    root.write(dir2 + "restore.DEV_0000.SFC", ctrl_file({{9, "Mabc"}, {2, "Monly2"}}));
    for (const std::string &f : {kDir + "FMEM_005.SFM", kDir + "FMEM_006.SFM", dir2 + "FMEM_009.SFM", dir2 + "FMEM_002.SFM"})
        root.write(f, "s");
    Lines lines = restore_yes();
    int find = label_of(lines, "put File@Access@Find");
    ASSERT_GT(find, 0);
    find_answers(find, {kDir + "FMEM_005.SFM", kDir + "FMEM_006.SFM", dir2 + "FMEM_009.SFM", dir2 + "FMEM_002.SFM"});
    Lines puts = puts_of(answer_puts(sent()));
    // The second switcher's copy keeps its old register in the source name, FMEM_009, but goes
    // into register 5, so that both switchers hold Mabc in the same register afterwards.
    EXPECT_EQ(puts, (Lines{"MYHOST:" + kDir + "Mabc.FMEM_005.SFM,SWR000D001:FMEM_005.SFM",
                           "MYHOST:" + dir2 + "Mabc.FMEM_009.SFM,SWR000D002:FMEM_005.SFM"}));
}

TEST_F(BackupRestorePage, TheSecondSwitchersTableIsNeededToo)
{
    switcher(1, "SWR000D002");
    // Only the first switcher gets a table. The restore is refused as a whole and does not go
    // ahead for the first switcher alone.
    root.write(kDir + "restore.DEV_0000.SFC", ctrl_file({{5, "Mabc"}}));
    EXPECT_EQ(restore_yes(), Lines{});
    EXPECT_STREQ(Pane_Find(Pane_GetActiveID())->title, "Restore");
}

TEST_F(BackupRestorePage, NoAnswerOrNoSwitcherDoesNothing)
{
    open(kPage);
    CreatePage(0x00110000);
    one_switcher_backup();
    open_page();
    sent();
    press("LOCAL@Frame Mem@File@Restore@Restore");
    // Answer 0 declines the question; the backup is complete here, so nothing but the answer holds
    // the restore back.
    lmsg(LMSG_PANEQUIT, Pane_GetActiveID(), 0);
    EXPECT_EQ(sent(), Lines{});
    // With no switchers the question still appears, as restore_yes() expects a pane, but answering
    // yes sends nothing.
    SYS_MySwrMax = 0;
    EXPECT_EQ(restore_yes(), Lines{});
}

TEST_F(BackupRestorePage, BackupRemovesOldCopiesAndFetchesStillsAndTablesOfEverySwitcher)
{
    bank(16);
    store({{1, "Ma"}, {3, "Sb"}});
    root.write(kDir + "FMEM_002.SFM", "old");
    root.write(kDir + "FMEM_002.SFA", "old");
    // Register 16 of the extended bank is the last one under the limit set below, so this checks
    // that the removal reaches the upper end of both banks.
    root.write(kDir + "FMEX_016.SFA", "old");
    root.write(kDir + "restore.DEV_0000.SFC", "kept until overwritten");
    SYS_FmemRegMax = 16;
    open_page();
    sent();
    press("LOCAL@Frame Mem@File@Restore@Backup");
    int pane = Pane_GetActiveID();
    ASSERT_NE(pane, 0);
    EXPECT_STREQ(Pane_Find(pane)->text, "Are you sure you want to backup the FM files?");
    lmsg(LMSG_PANEQUIT, pane, 1);
    EXPECT_FALSE(root.exists(kDir + "FMEM_002.SFM"));
    EXPECT_FALSE(root.exists(kDir + "FMEM_002.SFA"));
    EXPECT_FALSE(root.exists(kDir + "FMEX_016.SFA"));
    // Old tables are not removed with the stills; they stay until the fetched ones replace them.
    EXPECT_TRUE(root.exists(kDir + "restore.DEV_0000.SFC"));
    // The list's nodes go out: the stills of registers 1 and 3, then
    // the two control tables and the two folder tables.
    Lines pairs;
    for (const std::string &l : sent()) {
        std::smatch m;
        // Keeps the source and destination of each labelled request and skips the Data Port lines,
        // which are not part of the transfers under test.
        if (std::regex_search(l, m, std::regex("#L[0-9]+,(.*)$")) && l.find("Data Port") == std::string::npos)
            pairs.push_back(m[1].str());
    }
    // (The transfer list fetches a still in its compressed form first.)
    EXPECT_EQ(pairs, (Lines{"SWR000D001:FMEM_001.SF2,MYHOST:/var/tmp/FMXfer/SWR000D001/FMEM_001.SFM",
                            "SWR000D001:FMEM_003.SF2,MYHOST:/var/tmp/FMXfer/SWR000D001/FMEM_003.SFM",
                            "SWR000D001:/DEV_0000.SFC,MYHOST:" + kDir + "restore.DEV_0000.SFC",
                            "SWR000D001:/DEV_0001.SFC,MYHOST:" + kDir + "restore.DEV_0001.SFC",
                            "SWR000D001:/DEV_0000.SFF,MYHOST:" + kDir + "restore.DEV_0000.SFF",
                            "SWR000D001:/DEV_0001.SFF,MYHOST:" + kDir + "restore.DEV_0001.SFF"}));
}

TEST(BackupTables, BackupFileNamesGiveBankAndRegister)
{
    struct Case {
        const char *name;
        int result, bank, number;
    };
    // A valid name has an underscore and three digits, 001 to 999, or four digits without it, 1000
    // to 5667. Extensions match in either case. The refused names include a sign and a letter
    // among the digits, which a lenient number conversion could let through.
    const Case cases[] = {
        {"FMEM_001.SFM", 0, 0, 1},    {"FMEM_999.sfa", 0, 0, 999},  {"FMEX_012.SFA", 0, 1, 12},
        {"FMEM1000.SFM", 0, 0, 1000}, {"FMEX5667.SFM", 0, 1, 5667}, {"FMEM5668.SFM", -1, 0, 0},
        {"FMEM_000.SFM", -1, 0, 0},   {"FMEM0999.SFM", -1, 0, 0},   {"FMEM_01.SFM", -1, 0, 0},
        {"FMEM_001.SFC", -1, 0, 0},   {"FMEM_001.SFM.x", -1, 0, 0}, {"Mabc.FMEM_001.SFM", -1, 0, 0},
        {"FMEM_0a1.SFM", -1, 0, 0},   {"", -1, 0, 0},               {"FMEM_-01.SFM", -1, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from -1, which no valid case expects, shows that the call really wrote both
        // values.
        int bank = -1, number = -1;
        EXPECT_EQ(fmbackup::parse_backup_name(c.name, &bank, &number), c.result);
        if (c.result == 0) {
            EXPECT_EQ(bank, c.bank);
            EXPECT_EQ(number, c.number);
        }
    }
}

TEST(BackupTables, DualMapsFollowTheFirstSwitchersRegisterOfEachName)
{
    auto t1 = std::make_unique<fmbackup::CtrlTable>(), t2 = std::make_unique<fmbackup::CtrlTable>();
    // Mabc is in two registers of the first table, to see which one the second switcher follows.
    // Mlongname and Mlongnamx in the second table differ only in their ninth character, so the
    // whole name has to be compared.
    std::string f1 = ctrl_file({{5, "Mabc"}, {7, "Mabc"}, {8, "Mone"}, {1, "Mlongname"}});
    std::string f2 = ctrl_file({{9, "Mabc"}, {3, "Mtwo"}, {4, "Mlongnamx"}});
    ASSERT_EQ(fmbackup::ctrl_table_from(reinterpret_cast<const uint8_t *>(f1.data()), f1.size(), t1.get()), 0);
    ASSERT_EQ(fmbackup::ctrl_table_from(reinterpret_cast<const uint8_t *>(f2.data()), f2.size(), t2.get()), 0);
    std::vector<int32_t> m1(fmbackup::kEntries), m2(fmbackup::kEntries);
    fmbackup::build_dual(*t1, *t2, m1.data(), m2.data());
    // Maps count from 0: index 4 is register 5, and the value is the target register less one.
    // Both of the first switcher's Mabc registers, 5 and 7, stay where they are.
    EXPECT_EQ(m1[4], 4);
    EXPECT_EQ(m1[6], 6);
    EXPECT_EQ(m1[7], fmbackup::kUnmapped);
    EXPECT_EQ(m1[0], fmbackup::kUnmapped);
    // Register 9 of the second switcher goes to register 5: of the two places the first switcher
    // has for Mabc, the lower one wins.
    EXPECT_EQ(m2[8], 4);
    EXPECT_EQ(m2[2], fmbackup::kUnmapped);
    EXPECT_EQ(m2[3], fmbackup::kUnmapped);
    // The counts cover the entries not checked one by one, so a stray mapping in an empty register
    // would be noticed.
    EXPECT_EQ(std::count_if(m1.begin(), m1.end(), [](int32_t v) { return v != fmbackup::kUnmapped; }), 2);
    EXPECT_EQ(std::count_if(m2.begin(), m2.end(), [](int32_t v) { return v != fmbackup::kUnmapped; }), 1);
    // A short image is refused and left empty.
    EXPECT_EQ(fmbackup::ctrl_table_from(reinterpret_cast<const uint8_t *>(f1.data()), f1.size() - 1, t1.get()), -1);
    // t1 was filled from the whole image above, so the refused call has to clear the table and not
    // just return early.
    EXPECT_EQ(fmbackup::ctrl_stored(*t1, 4), 0);
}

} // namespace
