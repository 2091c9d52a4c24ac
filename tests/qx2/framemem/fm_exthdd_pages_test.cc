// The first generation's External HDD pages: the switchers chosen in
// region group 23, the reads of the disk's state and their errors, the
// partition table of five records, the one format, the backup and restore
// of a partition's directory with the progress of one or two switchers,
// and the rename.
#include "qx2/draw/window.h"
#include "qx2/draw/window_kinds.h"
#include "qx2/framemem/pc_fm.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/framemem/exthdd_kit.h"
#include "tests/qx2/support/file_kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Drives the disk pages with the user's presses and the switchers' answers, then compares the
// lines sent, the panes opened and the exthdd tables. A test picks switchers with panel(), opens a
// page, feeds the disk's state through disk() or notify(), and reads the traffic with sent().
// Reading the traffic also empties it, so a bare sent() drops what the setup caused before an
// exact comparison. Region states, the partition table and the popup window are globals shared
// with the pages.
class FmExtHddPages : public exthdd_kit::ExtHddTest {
protected:
    void SetUp() override
    {
        // The base goes first here and last in TearDown, so both resets of the disk module run
        // while the base fixture is up.
        ExtHddTest::SetUp();
        exthdd1::reset();
    }
    void TearDown() override
    {
        Window_Reset();
        exthdd1::reset();
        ExtHddTest::TearDown();
    }
    // SWR1 (and SWR2) of type 16 with the region states given (2 the
    // reference) in group 23.
    static void panel(int count, int state0 = 2, int state1 = 1)
    {
        switchers(count, 16);
        PaneRegion_InitID(23);
        // The states are written after PaneRegion_InitID, so the values asked for are the ones in
        // force. With count 1 the second button is left alone and state1 has no effect.
        RegionBtn[23].buttons[0].state = state0;
        if (count > 1)
            RegionBtn[23].buttons[1].state = state1;
    }
    PageTable row{};
    Lines format_page()
    {
        row = PageRow_FmemExternalHddFormat;
        open_row(row);
        return sent();
    }
    Lines backup_page()
    {
        row = PageRow_FmemExternalHddBackupRestore;
        open_row(row);
        return sent();
    }
    // The disk of the first switcher: model name and partitions with
    // directories.
    void disk(const std::vector<std::string> &dirs)
    {
        // The partition count goes out before the names, because an answer for a partition beyond
        // the count is refused. These answers also make the page send reads, so callers drop them
        // with sent() before an exact check.
        notify("16@Frame Mem@External HDD@Model Name#0,DISK-1");
        notify("16@Frame Mem@External HDD@Partition Info#" + std::to_string(dirs.size()));
        // Partitions count from 1 in the messages and from 0 in the table. For {"", "DIR2"}, p = 1
        // gives Partition Name@2#0,FMHDD2 and Directory Name@2@1#0,DIR2.
        for (size_t p = 0; p < dirs.size(); p++) {
            notify("16@Frame Mem@External HDD@Partition Name@" + std::to_string(p + 1) + "#0,FMHDD" +
                   std::to_string(p + 1));
            notify("16@Frame Mem@External HDD@Directory Name@" + std::to_string(p + 1) + "@1#0," + dirs[p]);
        }
    }
    // With no pane the text is empty, so a comparison fails instead of reading through a null
    // pointer.
    static std::string pane_text() { return pane() ? pane()->text : ""; }
    static std::string pane_title() { return pane() ? pane()->title : ""; }
};

TEST_F(FmExtHddPages, RefreshReadsTheChosenSwitchersAndTheReferenceFillsTheTable)
{
    panel(2, 2, 0);
    Lines created = format_page();
    EXPECT_TRUE(has(created, "add 16@Frame Mem@External HDD@Format"));
    EXPECT_FALSE(has(created, "add 32@Frame Mem@External HDD@Format"));
    EXPECT_FALSE(disabled(49));
    press("LOCAL@External HDD@Refresh Status");
    EXPECT_EQ(sent(), Lines{"read 16@Frame Mem@External HDD@Status"});
    notify("16@Frame Mem@External HDD@Status#0");
    // The disk is read in stages: a Status of 0 asks for the model and the partition count, and
    // the count in turn decides how many partitions are read.
    EXPECT_EQ(sent(), (Lines{"read 16@Frame Mem@External HDD@Model Name",
                             "read 16@Frame Mem@External HDD@Partition Info"}));
    notify("16@Frame Mem@External HDD@Model Name#0,HDD MODEL X");
    EXPECT_STREQ(exthdd::HDDModelName, "HDD MODEL X");
    // A count above the five records reads five.
    notify("16@Frame Mem@External HDD@Partition Info#9");
    Lines reads = sent();
    // The reported 9 is cut to 5, and two reads a partition make ten lines.
    EXPECT_EQ(reads.size(), 10u);
    EXPECT_TRUE(has(reads, "read 16@Frame Mem@External HDD@Directory Name@5@1"));
    EXPECT_EQ(exthdd::HDDPartitionMax, 5);
    // The other switcher's answers do not fill the table.
    notify("32@Frame Mem@External HDD@Model Name#0,OTHER");
    EXPECT_STREQ(exthdd::HDDModelName, "HDD MODEL X");
    // Without a switcher chosen the buttons grey.
    RegionBtn[23].buttons[0].state = 0;
    // The state was changed in memory only, so the page learns of it through this message.
    lmsg(LMSG_PANEREGION);
    EXPECT_TRUE(disabled(49));
    EXPECT_TRUE(disabled(51));
}

TEST_F(FmExtHddPages, ErrorsOfTheReadsOpenTheirPanes)
{
    panel(1);
    backup_page();
    // Partition Info starts with a count rather than a result code, so its 0 means a disk without
    // partitions and is an error, while Status#0 is a success.
    struct Case {
        const char *line, *text;
    } cases[] = {
        {"16@Frame Mem@External HDD@Status#-2", "Status ERROR: SWR1 -2"},
        {"16@Frame Mem@External HDD@Model Name#-3,", "Model Name ERROR: SWR1 -3"},
        {"16@Frame Mem@External HDD@Partition Info#0", "Partition Info ERROR: SWR1 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        Pane_Reset();
        notify(c.line);
        EXPECT_EQ(pane_title(), "Refresh Status");
        EXPECT_EQ(pane_text(), c.text);
    }
    EXPECT_EQ(LS_GetNData(1), 0) << "no partitions, no rows";
    // Answers outside the table or without their fields are refused.
    disk({"DIR1"});
    // With one partition reported, number 2 lies outside the table; the next line has a negative
    // code, and the last has no name after its code.
    notify("16@Frame Mem@External HDD@Directory Name@2@1#0,NOPE");
    notify("16@Frame Mem@External HDD@Directory Name@1@1#-1,NOPE");
    notify("16@Frame Mem@External HDD@Directory Name@1@1#0");
    EXPECT_STREQ(exthdd::HDDPartition[0].directory, "DIR1");
    EXPECT_STREQ(exthdd::HDDPartition[1].directory, "");
}

TEST_F(FmExtHddPages, BothFormatButtonsSendTheOneFormat)
{
    panel(2, 2, 1);
    format_page();
    for (const char *button : {"LOCAL@External HDD@5 Partition Format", "LOCAL@External HDD@15 Partition Format"}) {
        SCOPED_TRACE(button);
        press(button);
        ASSERT_EQ(pane_title(), "Format");
        EXPECT_EQ(pane_text(), "This operation will cause all data to be erased in the HDD.\n\nContinue?");
        // The last argument is the reply: 1 accepts the question, 0 closes or cancels.
        lmsg(LMSG_PANEQUIT, Pane_GetActiveID(), 1);
        EXPECT_EQ(sent(), (Lines{"put 16@Frame Mem@External HDD@Format#0", "put 32@Frame Mem@External HDD@Format#0"}));
        EXPECT_EQ(pane_text(), "Formatting now...");
        notify("16@Frame Mem@External HDD@Progress Format#0,0,0");
        notify("32@Frame Mem@External HDD@Progress Format#0,0,0");
        EXPECT_EQ(pane_title(), "Format");
        EXPECT_EQ(pane_text(), "Completed.");
        Pane_Reset();
    }
}

TEST_F(FmExtHddPages, RestoreNeedsADirectoryBackupDoesNot)
{
    panel(1);
    backup_page();
    disk({"", "DIR2"});
    EXPECT_TRUE(disabled(51)) << "partition 1 has no directory";
    EXPECT_FALSE(disabled(53));
    sent();
    press("LOCAL@External HDD@Restore Replace");
    EXPECT_EQ(Pane_GetActiveID(), 0);
    press("LOCAL@External HDD@Backup Append");
    ASSERT_EQ(pane_title(), "Backup");
    lmsg(LMSG_PANEQUIT, Pane_GetActiveID(), 1);
    EXPECT_EQ(sent(), Lines{"put 16@Frame Mem@External HDD@Backup#1"});
    EXPECT_EQ(pane_text(), "Saving now...");
    // Closing the progress pane cancels.
    lmsg(LMSG_PANEQUIT, Pane_GetActiveID(), 0);
    EXPECT_EQ(sent(), Lines{"put 16@Frame Mem@External HDD@Backup Cancel#1"});
    // Partition 2 chosen by knob: Restore of its directory.
    Pane_Reset();
    // The knob counts from 1 and the list's rows from 0, so 2 selects row 1, the partition with
    // DIR2.
    lmsg(LMSG_KNOBVAR, 1, 2);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    EXPECT_FALSE(disabled(51));
    press("LOCAL@External HDD@Restore Replace");
    ASSERT_EQ(pane_title(), "Restore");
    lmsg(LMSG_PANEQUIT, Pane_GetActiveID(), 1);
    EXPECT_EQ(sent(), Lines{"put 16@Frame Mem@External HDD@Restore#2"});
    EXPECT_EQ(pane_text(), "Loading now...");
    notify("16@Frame Mem@External HDD@Progress Restore#0,40,0");
    EXPECT_EQ(pane_title(), "Restore");
    notify("16@Frame Mem@External HDD@Progress Restore#0,0,0");
    EXPECT_EQ(pane_text(), "Completed.");
}

TEST_F(FmExtHddPages, OneOfTwoFailingKeepsTheProgressBothFailingShowTheCode)
{
    panel(2, 2, 1);
    backup_page();
    disk({"DIR1"});
    sent();
    press("LOCAL@External HDD@Backup Replace");
    lmsg(LMSG_PANEQUIT, Pane_GetActiveID(), 1);
    EXPECT_EQ(sent(), (Lines{"put 16@Frame Mem@External HDD@Backup#1", "put 32@Frame Mem@External HDD@Backup#1"}));
    int progress = Pane_GetActiveID();
    notify("32@Frame Mem@External HDD@Backup#-33");
    // The pane keeps its id because switcher 1 is still working; the error is searched for within
    // the text, which may hold more.
    EXPECT_EQ(Pane_GetActiveID(), progress);
    EXPECT_NE(pane_text().find("Backup ERROR: SWR2 -33"), std::string::npos);
    notify("16@Frame Mem@External HDD@Backup#-34");
    EXPECT_EQ(pane_title(), "Backup");
    // With no switcher left working, the pane shows the last code alone, without a device name.
    EXPECT_EQ(pane_text(), "Backup ERROR: -34");
    // One switcher: the device name with the code.
    Pane_Reset();
    RegionBtn[23].buttons[1].state = 0;
    lmsg(LMSG_PANEREGION);
    press("LOCAL@External HDD@Backup Replace");
    lmsg(LMSG_PANEQUIT, Pane_GetActiveID(), 1);
    sent();
    notify("16@Frame Mem@External HDD@Backup#-32");
    EXPECT_EQ(pane_text(), "Backup ERROR: SWR1 -32");
}

TEST_F(FmExtHddPages, RenameSendsWaitsAndReadsTheDiskAgain)
{
    panel(1);
    backup_page();
    disk({"OLD"});
    sent();
    press("LOCAL@External HDD@Rename");
    ASSERT_EQ(GetWindow(), 3);
    EXPECT_STREQ(Input, "OLD");
    EXPECT_EQ(InputMax, 8);
    // The callback is copied out before Window_Reset, so the call does not depend on what the
    // reset leaves in popup::OKFunc. Calling it with the text stands for typing on the keyboard
    // window.
    WinTextFn ok = reinterpret_cast<WinTextFn>(popup::OKFunc);
    ASSERT_NE(ok, nullptr);
    Window_Reset();
    ok("NEWDIR");
    // The rename is sent at once, before the wait; the read follows.
    std::string pending;
    EXPECT_EQ(file_kit::sent_through_marker(daemon.text(), pending), (Lines{"put 16@Frame Mem@External HDD@Directory Name@1@1#NEWDIR",
                             "read 16@Frame Mem@External HDD@Status"}));
    // The old model name and rows are gone until the new Status answer starts the reads again.
    EXPECT_STREQ(exthdd::HDDModelName, "");
    EXPECT_EQ(LS_GetNData(1), 0);
}

// The Format and Backup/Restore pages open, by their ids or their page
// numbers, on the switcher types that have them; on the others the page
// request shows the entry page.
TEST_F(FmExtHddPages, TheDiskPagesOpenOnlyOnSwitcherTypesThatHaveThem)
{
    // Of the types listed, 1, 2, 4, 8, 256 and 2048 end on 0x21600000 and the rest on the page
    // asked for. So 0x21610099 stays as it is on type 16 but becomes 0x21600000 on type 1.
    struct Case {
        uint32_t asked;
        int type;
        uint32_t shown;
    } cases[] = {
        {0x21610099, 0, 0x21610099},     {0x21620099, 0, 0x21620099},     {0x21610099, 16, 0x21610099},
        {0x21620099, 32, 0x21620099},    {0x21610099, 64, 0x21610099},    {0x21620099, 128, 0x21620099},
        {0x21610099, 512, 0x21610099},   {0x21620099, 1024, 0x21620099},  {0x21610099, 1, 0x21600000},
        {0x21620099, 2, 0x21600000},     {0x21610099, 4, 0x21600000},     {0x21620099, 8, 0x21600000},
        {0x21610099, 256, 0x21600000},   {0x21620099, 2048, 0x21600000},  {0x21610000, 256, 0x21600000},
        {0x21620000, 1, 0x21600000},
    };
    SYS_FmemV6 = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.asked << " type " << std::dec << c.type);
        panel(1);
        // panel() builds switchers of type 16, so the case's type has to be written after it.
        SYS_RefSwrType = c.type;
        // Cleared so that the 23 checked below must come from this page request, also when it ends
        // on the entry page.
        exthdd::HDDRegionGrp = 0;
        GL_CreatePage = 0;
        EXPECT_EQ(CreatePage(c.asked), 0);
        EXPECT_EQ(GL_NowPage, c.shown);
        EXPECT_EQ(exthdd::HDDRegionGrp, 23);
        CreatePage(0x00110000);
        sent();
    }
}

} // namespace
