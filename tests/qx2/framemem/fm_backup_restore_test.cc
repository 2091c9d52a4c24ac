// The first generation's Backup / Restore page 2145.0: what Backup fetches
// (one bank, SFM stills, one control table per switcher), the restore from
// the 13316-byte control table kept on the panel disk, the two-switcher
// maps, and backups whose table is missing or cut short, which delete
// nothing on the switcher.
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm2_backup.h"

#include "qx2/framemem/file.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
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
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A first-generation control table file.
std::string ctrl_file(const std::map<int, std::string> &stored, size_t cut = 0)
{
    // A cut of 0 leaves the table at its full length; any other value is the size of the whole
    // file in bytes, header included.
    return fm_backup_kit::ctrl_file(stored, fmbackup::kFirstCtrlSize, cut);
}

using fm_backup_kit::switcher;

// One directory for each switcher, named after its host. File names are appended directly, so the
// closing slash is needed.
const std::string kDir = "/mnt/data/FrameMemory/SWR000D001/";
const std::string kDir2 = "/mnt/data/FrameMemory/SWR000D002/";

// Fixture for the Backup / Restore page with one switcher set up. The tests write a backup under
// the test root, press a button, answer its pane, and then play the file daemon by hand through
// find_answers and answer_puts.
class FmBackupRestorePage : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The restore keeps its maps outside the page, so they are cleared before and after a
        // test; a map left by one test would otherwise show up in the next.
        fmbackup1::reset();
        switcher(0, "SWR000D001");
    }
    void TearDown() override
    {
        fmbackup1::reset();
        PageTest::TearDown();
    }
    Lines sent() { return file_kit::sent_through_marker(daemon.text(), pending); }
    std::string pending;
    PageTable row{}; // the page shown (the page manager keeps its address)
    void open_page()
    {
        row = PageRow_FmemFileBackupRestore;
        open_row(row);
    }
    // A button pressed and its question answered: the page's lines.
    Lines answered(const char *button, int answer, const char *question)
    {
        open_page();
        // Drops the lines sent by opening the page, so that the result holds those of the button
        // and its answer.
        sent();
        press(button);
        int pane = Pane_GetActiveID();
        // An ASSERT cannot be used in a function that returns a value, so the check goes on after
        // a failure and the condition below keeps Pane_Find away from a pane that does not exist.
        EXPECT_NE(pane, 0);
        if (pane) {
            EXPECT_STREQ(Pane_Find(pane)->text, question);
        }
        // The answer is 1 for Yes and 0 for No.
        lmsg(LMSG_PANEQUIT, pane, answer);
        return sent();
    }
    Lines restore_yes()
    {
        return answered("LOCAL@Frame Mem@File@Restore@Restore", 1, "Are you sure you want to restore the FM files?");
    }
    // Reads the label the program chose for a request: "put File@Access@Find#L12,MYHOST:..." gives
    // 12, as the number ends at the comma. Without such a line the result is -1, which is why
    // callers check for a value above 0 before they answer.
    static int label_of(const Lines &lines, const std::string &prefix)
    {
        for (const std::string &l : lines)
            if (l.rfind(prefix + "#L", 0) == 0)
                return std::stoi(l.substr(prefix.size() + 2));
        return -1;
    }
    // Plays the daemon's side of a search. The label is first tied to request number 310, then
    // each path found comes as a status of 310, and OK ends the list. The order matters, since the
    // statuses carry the number and not the label.
    void find_answers(int label, const std::vector<std::string> &paths)
    {
        notify("File@Access@Find#L" + std::to_string(label) + ",310");
        for (const std::string &p : paths)
            notify("File@Access@Status#310," + p + ",Mon Jan  5 12:34:56 2009");
        notify("File@Access@Status#310,OK");
    }
    // Every put of the list answered OK until nothing more is sent: the
    // sources and destinations put.
    Lines answer_puts(Lines lines)
    {
        Lines puts;
        // Request numbers count up from 901, so they cannot be mistaken for the search's 310.
        int id = 900;
        // An answered put may bring out further ones, so the lines are read again after each
        // round. The limit of 20 rounds ends the loop even if the program never stops sending.
        for (int round = 0; round < 20; round++) {
            bool any = false;
            for (const std::string &l : lines) {
                std::smatch m;
                // The first group is the label to answer, the second the "source,destination" text
                // that the tests compare.
                if (std::regex_search(l, m, std::regex("^put File@Frame Memory@PutV3#L([0-9]+),(.*)$"))) {
                    puts.push_back(m[2].str());
                    notify("File@Frame Memory@PutV3#L" + m[1].str() + "," + std::to_string(++id));
                    notify("File@Frame Memory@Status#" + std::to_string(id) + ",OK");
                    any = true;
                }
            }
            lines = sent();
            // A round that brought lines but no put does not end the loop; it takes one with no
            // put and nothing new sent.
            if (!any && lines.empty())
                break;
        }
        return puts;
    }
};

TEST_F(FmBackupRestorePage, RestoreOfOneSwitcherPutsTheStillsBackIntoTheirRegisters)
{
    // Register 1024 is the table's last entry. It has no still file here, so it is mapped but
    // never put.
    root.write(kDir + "restore.DEV_0000.SFC", ctrl_file({{1, "Mabc"}, {2, "Sabc"}, {7, "Mxyz"}, {1024, "Mlast"}}));
    for (int r : {1, 2, 7})
        root.write(kDir + "FMEM_00" + std::to_string(r) + ".SFM", "still " + std::to_string(r));
    Lines lines = restore_yes();
    // Keeps the range of three lines below inside the vector.
    ASSERT_GE(lines.size(), 4u);
    // Both processors leave freeze before the thumbnails are deleted, and these lines come ahead
    // of the rest.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
              (Lines{"put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false",
                     "put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false",
                     "put Frame Mem@File@Delete Thumbnail@All#true"}))
        << "no folder is deleted";
    int find = label_of(lines, "put File@Access@Find");
    ASSERT_GT(find, 0) << ::testing::PrintToString(lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "put File@Access@Find#L" + std::to_string(find) + ",MYHOST:/mnt/data/FrameMemory/,*.SFM"),
              lines.end());
    // The last path is a copy that the restore itself makes, as a search would find it after an
    // earlier restore. It must not be copied again under a doubled name.
    find_answers(find, {kDir + "FMEM_001.SFM", kDir + "FMEM_002.SFM", kDir + "FMEM_007.SFM",
                        kDir + "Mabc.FMEM_001.SFM"});
    // Copied by the program under the register name, beside the backup.
    EXPECT_EQ(root.read(kDir + "Mabc.FMEM_001.SFM"), "still 1");
    EXPECT_EQ(root.read(kDir + "Sabc.FMEM_002.SFM"), "still 2");
    EXPECT_EQ(root.read(kDir + "Mxyz.FMEM_007.SFM"), "still 7");
    EXPECT_FALSE(root.exists(kDir + "Mabc.Mabc.FMEM_001.SFM"));
    // The register name is carried by the source file's name, while the destination keeps the
    // plain register file.
    EXPECT_EQ(answer_puts(sent()), (Lines{"MYHOST:" + kDir + "Mabc.FMEM_001.SFM,SWR000D001:FMEM_001.SFM",
                                          "MYHOST:" + kDir + "Sabc.FMEM_002.SFM,SWR000D001:FMEM_002.SFM",
                                          "MYHOST:" + kDir + "Mxyz.FMEM_007.SFM,SWR000D001:FMEM_007.SFM"}));
    // Registers count from 1 and table entries from 0: register 7 is logged as entry 6, and
    // register 1024 as index 1023. With one switcher an entry maps to itself.
    EXPECT_NE(log().find("FMCTRLTABLE: 6 store=1 fname=Mxyz"), std::string::npos);
    EXPECT_NE(log().find("restore_createdb_single(): Restore_TransDB1[1023] = 1023"), std::string::npos);
}

TEST_F(FmBackupRestorePage, AControlTableMissingOrCutShortDeletesNothing)
{
    struct Case {
        const char *what;
        bool present;
        size_t cut;
    };
    // Sizes at and around the edges of the header and table. The longest one refused lacks a
    // single byte of the full file.
    const Case cases[] = {
        {"no control table", false, 0},
        {"cut short", true, 5000},
        {"without its last byte", true, fmbackup::kTableOffset + fmbackup::kFirstCtrlSize - 1},
        {"its header only", true, 48},
        {"one byte", true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from an empty backup, so a table from the case before cannot stand in
        // for this one.
        std::filesystem::remove_all(root.at("/mnt/data/FrameMemory"));
        if (c.present)
            root.write(kDir + "restore.DEV_0000.SFC", ctrl_file({{1, "Mabc"}}, c.cut));
        root.write(kDir + "FMEM_001.SFM", "still 1");
        // Not even the freeze lines go out, so the table is checked before anything is sent to the
        // switcher.
        EXPECT_EQ(restore_yes(), Lines{});
        ASSERT_NE(Pane_GetActiveID(), 0);
        PaneNode *p = Pane_Find(Pane_GetActiveID());
        EXPECT_STREQ(p->title, "Restore");
        EXPECT_NE(std::string(p->text).find("missing or damaged"), std::string::npos);
        // A refused table leaves register 1 unmapped, so no still can be given a destination from
        // it.
        EXPECT_EQ(fmbackup1::restore_map(0)[0], fmbackup::kUnmapped);
        // The message pane and the page are put away so that the next case opens the page anew.
        Pane_Reset();
        CreatePage(0x00110000);
    }
    // A table of exactly its size (the newer, longer table is not needed).
    root.write(kDir + "restore.DEV_0000.SFC", ctrl_file({{1, "Mabc"}}));
    // Called directly for one switcher: 0 means the table was accepted, and register 1 then maps
    // to entry 0.
    EXPECT_EQ(fmbackup1::restore_createdb_tables(1), 0);
    EXPECT_EQ(fmbackup1::restore_map(0)[0], 0);
}

TEST_F(FmBackupRestorePage, OnlyTheBackupsOwnStillFilesAreTaken)
{
    root.write(kDir + "restore.DEV_0000.SFC", ctrl_file({{1, "M/../x"}, {2, "Mok"}, {3, "Ma,b"}, {4, "Mfine"}}));
    for (const char *f : {"FMEM_000.SFM", "FMEM_001.SFM", "FMEM_002.SFM", "FMEM_003.SFM", "FMEM_004.SFA"})
        root.write(kDir + f, "s");
    Lines lines = restore_yes();
    int find = label_of(lines, "put File@Access@Find");
    ASSERT_GT(find, 0);
    // A result of -1 means the path was refused. A result of 0 does not mean a copy was made:
    // three paths give 0, and of these FMEM_002 alone is put.
    struct Case {
        std::string path;
        int result;
    };
    const Case cases[] = {
        {kDir + "FMEM_000.SFM", -1},
        {kDir + "FMEM_001.SFM", -1}, // its register name holds "/"
        {kDir + "FMEM_003.SFM", -1}, // and ","
        {kDir + "FMEM_004.SFA", -1},
        {kDir + "FMEM0004.SFM", -1},
        {kDir + "FMEX_004.SFM", -1},
        {kDir + "FMEM_1000.SFM", -1},
        {"/mnt/data/other/SWR000D001/FMEM_002.SFM", -1},
        {"/mnt/data/FrameMemory/SWR000D001/x/FMEM_002.SFM", -1},
        {"/mnt/data/FrameMemory/SWR000D009/FMEM_002.SFM", 0}, // no switcher of the panel
        {kDir + "FMEM_005.SFM", 0},                           // not in the table
        {kDir + "FMEM_002.SFM", 0},
    };
    // The paths are handed straight to the search's callback under the label the program is
    // waiting for, which lets the test see the result for each path.
    for (const Case &c : cases)
        EXPECT_EQ(fmbackup1::restore_find_tly(find, 0, c.path.c_str(), ""), c.result) << c.path;
    EXPECT_FALSE(root.exists("/mnt/data/FrameMemory/x.FMEM_001.SFM"));
    // The put line separates source and destination with a comma, so a name holding one would
    // split in the wrong place.
    EXPECT_FALSE(root.exists(kDir + "Ma,b.FMEM_003.SFM"));
    EXPECT_EQ(root.read(kDir + "Mok.FMEM_002.SFM"), "s");
    // A null path ends the search before the puts are collected.
    fmbackup1::restore_find_tly(find, 0, nullptr, nullptr);
    EXPECT_EQ(answer_puts(sent()), Lines{"MYHOST:" + kDir + "Mok.FMEM_002.SFM,SWR000D001:FMEM_002.SFM"});
}

TEST_F(FmBackupRestorePage, TwoSwitchersRestoreOnlyStillsBothHold)
{
    switcher(1, "SWR000D002");
    // Stills are matched by name, not by register: Mabc is in register 5 on the first switcher and
    // 9 on the second. Monly1 and Monly2 each stand in one table and are left out.
    root.write(kDir + "restore.DEV_0000.SFC", ctrl_file({{5, "Mabc"}, {6, "Monly1"}}));
    root.write(kDir2 + "restore.DEV_0000.SFC", ctrl_file({{9, "Mabc"}, {2, "Monly2"}}));
    for (const std::string &f : {kDir + "FMEM_005.SFM", kDir + "FMEM_006.SFM", kDir2 + "FMEM_009.SFM",
                                 kDir2 + "FMEM_002.SFM"})
        root.write(f, "s");
    Lines lines = restore_yes();
    int find = label_of(lines, "put File@Access@Find");
    ASSERT_GT(find, 0);
    find_answers(find, {kDir + "FMEM_005.SFM", kDir + "FMEM_006.SFM", kDir2 + "FMEM_009.SFM", kDir2 + "FMEM_002.SFM"});
    // Both copies go to register 5, the first switcher's number, so the second switcher's FMEM_009
    // arrives as FMEM_005 and the two hold the same still in the same register.
    EXPECT_EQ(answer_puts(sent()), (Lines{"MYHOST:" + kDir + "Mabc.FMEM_005.SFM,SWR000D001:FMEM_005.SFM",
                                          "MYHOST:" + kDir2 + "Mabc.FMEM_009.SFM,SWR000D002:FMEM_005.SFM"}));
}

TEST_F(FmBackupRestorePage, AnEmptyBackupEndsTheRestoreWithNothingToPutAndNoFailure)
{
    // A complete table with no names in it is valid, unlike a damaged one, so the restore goes on
    // to its search.
    root.write(kDir + "restore.DEV_0000.SFC", ctrl_file({}));
    Lines lines = restore_yes();
    int find = label_of(lines, "put File@Access@Find");
    ASSERT_GT(find, 0);
    // The search is still answered with its number and OK; the empty list is what ends the
    // restore.
    find_answers(find, {});
    EXPECT_EQ(answer_puts(sent()), Lines{});
    EXPECT_EQ(log().find("could not be put"), std::string::npos);
}

TEST_F(FmBackupRestorePage, NoAnswerOrNoSwitcherDoesNothing)
{
    root.write(kDir + "restore.DEV_0000.SFC", ctrl_file({{1, "Mabc"}}));
    // Answering 0 sends nothing, neither here nor for Backup below.
    EXPECT_EQ(answered("LOCAL@Frame Mem@File@Restore@Restore", 0, "Are you sure you want to restore the FM files?"),
              Lines{});
    EXPECT_EQ(answered("LOCAL@Frame Mem@File@Restore@Backup", 0, "Are you sure you want to backup the FM files?"),
              Lines{});
    // Without a switcher the question is still asked, and Yes then sends nothing.
    SYS_MySwrMax = 0;
    EXPECT_EQ(restore_yes(), Lines{});
}

TEST_F(FmBackupRestorePage, BackupRemovesOldCopiesAndFetchesStillsAndTheControlTable)
{
    bank(16);
    // Registers 1 and 3 are in use, while the old files belong to 2 and 16, which are empty now.
    // Left in place, they would be found by a later restore as part of the new backup.
    store({{1, "Ma"}, {3, "Sb"}});
    root.write(kDir + "FMEM_002.SFM", "old");
    root.write(kDir + "FMEM_016.SFM", "old");
    root.write(kDir + "restore.DEV_0000.SFC", "kept until overwritten");
    // The bank has 16 registers, so FMEM_016 shows that the removal reaches the last one.
    SYS_FmemRegMax = 16;
    Lines lines =
        answered("LOCAL@Frame Mem@File@Restore@Backup", 1, "Are you sure you want to backup the FM files?");
    EXPECT_FALSE(root.exists(kDir + "FMEM_002.SFM"));
    EXPECT_FALSE(root.exists(kDir + "FMEM_016.SFM"));
    // The old control table is not removed beforehand; the fetch writes over it.
    EXPECT_TRUE(root.exists(kDir + "restore.DEV_0000.SFC"));
    Lines pairs;
    // The labels are the program's own choice, so they are stripped and the "source,destination"
    // text is compared.
    for (const std::string &l : lines) {
        std::smatch m;
        if (std::regex_search(l, m, std::regex("#L[0-9]+,(.*)$")))
            pairs.push_back(m[1].str());
    }
    // (The transfer list fetches a still in its compressed form first.)
    EXPECT_EQ(pairs, (Lines{"SWR000D001:FMEM_001.SF2,MYHOST:/var/tmp/FMXfer/SWR000D001/FMEM_001.SFM",
                            "SWR000D001:FMEM_003.SF2,MYHOST:/var/tmp/FMXfer/SWR000D001/FMEM_003.SFM",
                            "SWR000D001:/DEV_0000.SFC,MYHOST:" + kDir + "restore.DEV_0000.SFC"}));
}

} // namespace
