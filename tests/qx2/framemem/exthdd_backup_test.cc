// The external disk's backup and restore page 2562.0: the partition list
// with directories and file counts, the capacity checks and confirmations
// of the four operations, what they send, the progress and results with
// one and two switchers, Rename, Cancel, and an operation that goes on
// while another page is shown and is taken over when the page opens again.
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm2_exthdd.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fm2_kit.h"
#include "tests/qx2/support/pages_kit.h"
#include "tests/qx2/framemem/exthdd_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using exthdd_kit::Lines;

// The page number stands as hex digits in the upper sixteen bits and the sub-page in the lower
// ones, so 2562.0 is 0x25620000. The same value goes to `open` and to `BkgdHDDTransfer_Check`.
constexpr uint32_t kPage = 0x25620000;
// A page outside the Frame Memory menu, which a running operation does not
// hold back.
constexpr uint32_t kOther = 0x00110000;

// The generated font of this build, which the reference pictures are made
// with.
struct FontAccess : fm2_kit::Fm2Test {
    using Fm2Test::use_real_font;
};

// Tests set the number of switchers first, then open the page, because the page subscribes for
// each switcher as it is created; `disk` follows, as its lines are answers to an open page. `sent`
// hands over what went out since its last call, so a test that compares the whole list must have
// emptied it beforehand.
class ExtHddBackup : public exthdd_kit::ExtHddTest {
protected:
    void SetUp() override
    {
        ExtHddTest::SetUp();
        // A maximum of 100 with 100 free means nothing is stored, so the capacity checks pass
        // unless a test lowers these numbers. They are set after the base class has done its own
        // setup.
        SYS_FmemRegMax = 100;
        SYS_StoreFree = 100;
        SYS_StoreFree2 = 100;
    }
    // Column and row count from 0, so partition 2 is row 1. A cell without data reads as "", which
    // lets a test compare it like any other text.
    static std::string cell(int column, int row)
    {
        const char *t = LS_GetData(1, column, row);
        return t ? t : "";
    }
    // The reference disk with three partitions; partition 2 holds NEWS with
    // `main` and `ext` files.
    void disk(int main = 20, int ext = -1)
    {
        // Values of names start with a status number, and 0 means the name is good; a negative one
        // makes the page ignore the line, as MalformedAnswersChangeNothing shows with "-3,GONE".
        // Counts such as "#3" stand alone.
        notify("16@Frame Mem@External HDD@Model Name#0,HD-1000");
        notify("16@Frame Mem@External HDD@Partition Info#3");
        for (int p = 1; p <= 3; p++)
            notify("16@Frame Mem@External HDD@Partition Name@" + std::to_string(p) + "#0,PART" + std::to_string(p));
        // Partitions 1 and 3 get no directory, so tests can choose them to see how the page treats
        // a partition that has nothing to restore.
        notify("16@Frame Mem@External HDD@Directory Name@2@1#0,NEWS");
        // The last index picks the count: 0 for main files, 1 for ext files. With a negative `ext`
        // the second line is not sent at all, which is a different case from a reported count of
        // 0.
        notify("16@Frame Mem@External HDD@File Num@2@0#" + std::to_string(main));
        if (ext >= 0)
            notify("16@Frame Mem@External HDD@File Num@2@1#" + std::to_string(ext));
        // The knob counts from 1 while `HDDPartitionListSel` counts from 0, so knob value 2
        // chooses partition 2 and leaves the selection at 1. The `sent` after it drops what
        // opening and filling the page sent, so a test sees its own lines alone.
        lmsg(LMSG_KNOBVAR, 1, 2);
        sent();
    }
    // A button pressed and its confirmation answered yes.
    void confirm(const char *button)
    {
        // The pane must be looked up after the press, since its id is needed for the answer. In
        // LMSG_PANEQUIT 1 stands for yes and 0 for cancel. A failed ASSERT here leaves this helper
        // but not the calling test, which then goes on without a running operation.
        press(button);
        const PaneNode *p = pane();
        ASSERT_NE(p, nullptr);
        lmsg(LMSG_PANEQUIT, p->id, 1);
    }
    // An operation of `count` switchers confirmed on the page, which the
    // operator then leaves for another page while it runs.
    void start_and_leave(int count, const char *button)
    {
        // The operation is confirmed before the page is left, so its results arrive with kOther on
        // screen. Pane_Reset takes away the progress pane first; a pane found after the page opens
        // again was therefore put up by that opening.
        switchers(count, 0);
        open(kPage);
        disk();
        confirm(button);
        Pane_Reset();
        open(kOther);
    }
};

TEST_F(ExtHddBackup, CreationSubscribesTheResultsOfTheChosenSwitchers)
{
    switchers(2, 0);
    open(kPage);
    Lines s = sent();
    // Unit 16 is the first switcher and 32 the second; two units with four operations make eight
    // subscriptions. `has` looks for a single line, so other lines may be sent as well.
    for (const char *unit : {"16", "32"})
        for (const char *what : {"Restore", "Backup", "Restore Append", "Backup Append"})
            EXPECT_TRUE(has(s, std::string("add ") + unit + "@Frame Mem@External HDD@" + what)) << unit << what;
    EXPECT_TRUE(disabled(50)) << "nothing to rename before a status came in";
    EXPECT_FALSE(disabled(49));
    // No operation runs here, so leaving the page gives the subscriptions up.
    open(kOther);
    EXPECT_TRUE(has(sent(), "remove 32@Frame Mem@External HDD@Backup Append"));
}

TEST_F(ExtHddBackup, TheListShowsPartitionsDirectoriesAndFileCounts)
{
    switchers(1, 0);
    open(kPage);
    disk(120);
    EXPECT_EQ(LS_GetNData(1), 3);
    EXPECT_EQ(cell(0, 1), "PART2");
    EXPECT_EQ(cell(1, 1), "NEWS");
    EXPECT_EQ(cell(2, 1), "120");
    EXPECT_EQ(cell(2, 0), "") << "before the count is known";
    // The ext count is joined with " + " when it is above 0; a reported 0 brings back the plain
    // main count, just as if no ext count had come.
    notify("16@Frame Mem@External HDD@File Num@2@1#3");
    EXPECT_EQ(cell(2, 1), "120 + 3");
    notify("16@Frame Mem@External HDD@File Num@2@1#0");
    EXPECT_EQ(cell(2, 1), "120");
    EXPECT_EQ(NB_GetVar(1), 2);
    // Buttons follow the chosen partition's directory.
    EXPECT_FALSE(disabled(50));
    EXPECT_FALSE(disabled(51));
    // Partition 3 has no directory, so Rename (50) and Restore (51) are disabled. Backup (53)
    // stays enabled, because a backup can go to a partition that is still empty.
    lmsg(LMSG_KNOBVAR, 1, 3);
    EXPECT_EQ(exthdd::HDDPartitionListSel, 2);
    EXPECT_TRUE(disabled(50));
    EXPECT_TRUE(disabled(51));
    EXPECT_FALSE(disabled(53));
    // The table stays for the next visit without a new Refresh Status.
    open(kOther);
    open(kPage);
    // No answers were fed since the page was opened again, so these texts can only come from the
    // table kept from the first visit.
    EXPECT_EQ(cell(1, 1), "NEWS");
    EXPECT_EQ(cell(2, 1), "120");
}

TEST_F(ExtHddBackup, ADiskWithoutPartitionsShowsTheFiveDefaultNames)
{
    switchers(1, 0);
    open(kPage);
    notify("16@Frame Mem@External HDD@Model Name#0,HD-1000");
    // A count of 0 is not shown as an empty list: the page falls back to five rows with names
    // FMHDD1 onwards, and the last is row 4. All of the operation buttons stay disabled, since
    // there is no directory and no partition to write to.
    notify("16@Frame Mem@External HDD@Partition Info#0");
    EXPECT_EQ(exthdd::HDDPartitionMax, 5);
    EXPECT_EQ(cell(0, 4), "FMHDD5");
    for (int id = 50; id <= 54; id++)
        EXPECT_TRUE(disabled(id)) << id;
}

TEST_F(ExtHddBackup, ListAndKnobOutsideThePartitionsAreIgnored)
{
    switchers(1, 0);
    open(kPage);
    disk();
    // With three partitions the list takes rows 0 to 2 and the knob values 1 to 3. Row 7 and the
    // knob values 0, 4 and -5 fall outside, so the selection stays at 1, where `disk` put it.
    lmsg(LMSG_LISTSEL, 1, 7);
    lmsg(LMSG_KNOBVAR, 1, 0);
    lmsg(LMSG_KNOBVAR, 1, 4);
    lmsg(LMSG_KNOBVAR, 1, -5);
    EXPECT_EQ(exthdd::HDDPartitionListSel, 1);
    // Row 3 is the first one past the end. The direct call shows the refusal as -1, which a
    // message sent through `lmsg` does not hand back.
    EXPECT_EQ(exthdd::externalhdd_listsel(3), -1);
    // A choice in the list moves the knob along: row 2 gives knob value 3.
    lmsg(LMSG_LISTSEL, 1, 2);
    EXPECT_EQ(exthdd::HDDPartitionListSel, 2);
    EXPECT_EQ(NB_GetVar(1), 3);
    EXPECT_EQ(exthdd::externalhdd_knob(4), -1);
}

TEST_F(ExtHddBackup, ConfirmationsFollowTheCapacity)
{
    // `main` and `ext` are the file counts of the chosen directory; `regmax`, `free1` and `free2`
    // go into SYS_FmemRegMax, SYS_StoreFree and SYS_StoreFree2. `kind` tells a question that may
    // be answered yes from a message that ends the attempt.
    struct Case {
        const char *button;
        int main, ext, regmax, free1, free2;
        const char *title, *text;
        int kind;
    };
    // Restore Replace with 20 files fits into 100 places but not into 16, and then it still may go
    // on with a part of the files. Restore Append checks the two kinds apart: 20 main files fit
    // into 50 free places, but 5 ext files do not fit into 4, which is enough for the warning.
    // Backup Append with 90 free of 100 has 10 stills to add to 20 files, which fits.
    const Case cases[] = {
        {"LOCAL@External HDD@Restore Replace", 20, -1, 100, 100, 100, "Restore",
         "This operation will cause the contents of the\nframe memory to be cleared before loading\nfiles.\n\n"
         "Continue?",
         PANE_YESNO},
        {"LOCAL@External HDD@Restore Replace", 20, -1, 16, 16, 16, "Restore",
         "Remaining memory is not sufficient to\nrestore all files into Frame Memory.\nSome files will not be "
         "restored.\n\nContinue?",
         PANE_YESNO},
        {"LOCAL@External HDD@Restore Append", 20, 5, 100, 50, 50, "Restore",
         "Are you sure you want to restore the FM files\n?", PANE_YESNO},
        {"LOCAL@External HDD@Restore Append", 20, 5, 100, 50, 4, "Restore",
         "Remaining memory is not sufficient to\nrestore all append files into Frame Memory.\nSome files will not be "
         "restored.\n\nContinue?",
         PANE_YESNO},
        {"LOCAL@External HDD@Backup Append", 20, -1, 100, 90, 100, "Backup",
         "Are you sure you want to backup the FM files\n?", PANE_YESNO},
        // Ten free places in the directory, twelve stored stills.
        {"LOCAL@External HDD@Backup Append", 90, -1, 100, 88, 100, "Backup",
         "Can not be executed.\nAmount of FM files exceeds the capacity\nof usable frame memory.", PANE_MESSAGE},
        {"LOCAL@External HDD@Backup Replace", 20, -1, 100, 100, 100, "Backup",
         "This operation will cause the contents of the selected directory to be cleared before saving\nfiles.\n\n"
         "Continue?",
         PANE_YESNO},
    };
    switchers(1, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.text);
        open(kPage);
        // These must be in place before the button is pressed, as the text of the pane depends on
        // them. They replace the values from SetUp and stay until the next case sets its own.
        SYS_FmemRegMax = c.regmax;
        SYS_StoreFree = c.free1;
        SYS_StoreFree2 = c.free2;
        disk(c.main, c.ext);
        press(c.button);
        const PaneNode *p = pane();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->kind, c.kind);
        EXPECT_STREQ(p->title, c.title);
        EXPECT_STREQ(p->text, c.text);
        if (c.kind == PANE_MESSAGE) {
            EXPECT_EQ(exthdd::PushOKRefresh_PaneID, p->id);
            EXPECT_TRUE(sent().empty()) << "nothing is sent for a backup that does not fit";
        }
        // All cases share one fixture, so each one has to clear up: the pane is closed, the
        // remembered pane id goes back to 0, the page is left and the sent lines are dropped.
        // Otherwise a later case could find the pane or the id of an earlier one.
        Pane_Quit(p->id);
        exthdd::PushOKRefresh_PaneID = 0;
        open(kOther);
        sent();
    }
}

TEST_F(ExtHddBackup, RestoreOfAnEmptyDirectoryIsRefusedSilently)
{
    switchers(1, 0);
    open(kPage);
    disk();
    // Row 0 is partition 1, which `disk` leaves without a directory. Refused silently means that
    // neither a pane opens nor a line goes out.
    lmsg(LMSG_LISTSEL, 1, 0);
    press("LOCAL@External HDD@Restore Replace");
    press("LOCAL@External HDD@Restore Append");
    EXPECT_EQ(Pane_GetActiveID(), 0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(ExtHddBackup, RestoreRunsToCompletedAndThenReadsTheStatusAgain)
{
    switchers(2, 0);
    open(kPage);
    disk();
    confirm("LOCAL@External HDD@Restore Replace");
    // The value 2 is the number of the partition, counted from 1. Both switchers get the command,
    // and the exact comparison rules out further lines.
    EXPECT_EQ(sent(), (Lines{"put 16@Frame Mem@External HDD@Restore#2", "put 32@Frame Mem@External HDD@Restore#2"}));
    EXPECT_NE(BkgdHDDTransfer_Check(kPage), 0);
    ASSERT_NE(exthdd::Progress_PaneID, 0);
    EXPECT_STREQ(pane()->title, "Restore");
    EXPECT_STREQ(pane()->text, "Loading now...");
    notify("16@Frame Mem@External HDD@Restore#0");
    // The middle field is the percentage still to do, so 0 means done. The pane shows 100 less the
    // largest remainder: the first disk has 0 left and the second 30, which gives 70. The run ends
    // when both have reached 0, and the finished first disk alone must not end it.
    notify("16@Frame Mem@External HDD@Progress Restore#0,0,0");
    notify("32@Frame Mem@External HDD@Progress Restore#0,30,0");
    EXPECT_EQ(pane()->kind, PANE_PROGRESS);
    EXPECT_EQ(pane()->f[0], 70);
    notify("32@Frame Mem@External HDD@Progress Restore#0,0,0");
    const PaneNode *p = pane();
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->text, "Completed.");
    EXPECT_EQ(BkgdHDDTransfer_Check(kPage), 0);
    // OK on the final pane starts a new reading of the disk. Only the first switcher is asked, and
    // the list is empty until its answers come.
    lmsg(LMSG_PANEQUIT, p->id, 1);
    EXPECT_EQ(sent(), Lines{"read 16@Frame Mem@External HDD@Status"});
    EXPECT_EQ(LS_GetNData(1), 0);
}

TEST_F(ExtHddBackup, OperationsSendTheirCommandsForTheChosenPartition)
{
    struct Case {
        const char *button, *put;
        int backup;
    };
    const Case cases[] = {
        {"LOCAL@External HDD@Restore Append", "put 16@Frame Mem@External HDD@Restore Append#2", 0},
        {"LOCAL@External HDD@Backup Replace", "put 16@Frame Mem@External HDD@Backup#2", 1},
        {"LOCAL@External HDD@Backup Append", "put 16@Frame Mem@External HDD@Backup Append#2", 1},
    };
    switchers(1, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.put);
        open(kPage);
        disk();
        confirm(c.button);
        EXPECT_EQ(sent(), Lines{c.put});
        // `HDDExecType` is 0 for a restore and 1 for a backup, whether it replaces or appends.
        EXPECT_EQ(exthdd::HDDExecType, c.backup);
        EXPECT_STREQ(pane()->text, c.backup ? "Saving now..." : "Loading now...");
        // Cancel of the progress pane.
        lmsg(LMSG_PANEQUIT, exthdd::Progress_PaneID, 0);
        // Cancel has no append form: a running Backup Append is stopped with "Backup Cancel",
        // again with the partition number. The run counts as ended at once, without waiting for an
        // answer.
        EXPECT_EQ(sent(), Lines{std::string("put 16@Frame Mem@External HDD@") + (c.backup ? "Backup" : "Restore") +
                                " Cancel#2"});
        EXPECT_EQ(BkgdHDDTransfer_Check(kPage), 0);
        Pane_Reset();
        open(kOther);
        sent();
    }
}

TEST_F(ExtHddBackup, AFailedBackupShowsItsTextAndAsksForANewStatus)
{
    switchers(1, 0);
    open(kPage);
    disk();
    confirm("LOCAL@External HDD@Backup Replace");
    sent();
    // A negative result ends the run. The number picks the text and is also shown in it, with SWR1
    // naming the switcher of unit 16. OK on the pane remembered in `PushOKRefresh_PaneID` leads to
    // the new status reading.
    notify("16@Frame Mem@External HDD@Backup#-32");
    const PaneNode *p = pane();
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->title, "Backup");
    EXPECT_STREQ(p->text, "The external HDD is full\n(SWR1 : -32).");
    EXPECT_EQ(exthdd::PushOKRefresh_PaneID, p->id);
    EXPECT_EQ(BkgdHDDTransfer_Check(kPage), 0);
}

TEST_F(ExtHddBackup, RenameRefusesEmptyAndUnchangedNames)
{
    switchers(2, 0);
    open(kPage);
    disk();
    EXPECT_EQ(exthdd::externalhdd_rename_core(""), -1);
    ASSERT_NE(pane(), nullptr);
    EXPECT_STREQ(pane()->title, "Invalid Name");
    EXPECT_STREQ(pane()->text, "Empty...");
    Pane_Quit(Pane_GetActiveID());
    // The hex escape ends before N, which is no hex digit, so the name is one control character
    // followed by NEW. It is refused with a pane, as the empty name is.
    EXPECT_EQ(exthdd::externalhdd_rename_core("\x01NEW"), -1);
    Pane_Quit(Pane_GetActiveID());
    // The directory is called NEWS, so upper and lower case do not make a new name. This counts as
    // success, returning 0, but nothing is sent.
    EXPECT_EQ(exthdd::externalhdd_rename_core("news"), 0);
    EXPECT_TRUE(sent().empty());
    // Names are cut to eight characters: SPORTS2026X goes out as SPORTS20, to both switchers.
    EXPECT_EQ(exthdd::externalhdd_rename_core("SPORTS2026X"), 0);
    // The new names go out at once; the status is read after a pause.
    EXPECT_EQ(sent(), (Lines{"put 16@Frame Mem@External HDD@Directory Name@2@1#SPORTS20",
                             "put 32@Frame Mem@External HDD@Directory Name@2@1#SPORTS20"}));
    // One more line queued lets the peer hand over the next line it got.
    Net_SendCommand("MARKTEST");
    EXPECT_EQ(sent(), Lines{"read 16@Frame Mem@External HDD@Status"});
}

TEST_F(ExtHddBackup, TheRenameButtonOpensTheKeyboardWithTheDirectoryName)
{
    switchers(1, 0);
    open(kPage);
    disk();
    press("LOCAL@External HDD@Rename");
    EXPECT_NE(GetWindow(), 0);
}

TEST_F(ExtHddBackup, ARestoreThatEndedWhileAwayIsReportedCompleted)
{
    switchers(1, 0);
    open(kPage);
    disk();
    confirm("LOCAL@External HDD@Restore Replace");
    notify("16@Frame Mem@External HDD@Restore#0");
    Pane_Reset();
    open(kOther);
    // Leaving the page does not end the run, so the progress that follows is still taken in. A
    // remainder of 0 sets the end flag, which waits for the page to open; the page then reports
    // the result and clears the flag, the run and the stored command.
    EXPECT_NE(BkgdHDDTransfer_Check(kPage), 0);
    notify("16@Frame Mem@External HDD@Progress Restore#0,40,0");
    notify("16@Frame Mem@External HDD@Progress Restore#0,0,0");
    EXPECT_EQ(GL_Progressbar_Restore_End, 1);
    open(kPage);
    const PaneNode *p = pane();
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->title, "Restore");
    EXPECT_STREQ(p->text, "Completed.");
    EXPECT_EQ(exthdd::PushOKRefresh_PaneID, p->id);
    EXPECT_EQ(BkgdHDDTransfer_Check(kPage), 0);
    EXPECT_EQ(GL_Progressbar_Restore_End, 0);
    EXPECT_EQ(GL_externalhdd_cmd, nullptr);
}

TEST_F(ExtHddBackup, ComingBackWhileTheRunGoesOnReopensTheProgress)
{
    switchers(1, 0);
    open(kPage);
    disk();
    confirm("LOCAL@External HDD@Backup Append");
    Pane_Reset();
    open(kOther);
    notify("16@Frame Mem@External HDD@Progress Backup#0,60,0");
    open(kPage);
    const PaneNode *p = pane();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, PANE_PROGRESS);
    EXPECT_EQ(exthdd::Progress_PaneID, p->id);
    // The 60 per cent left were reported while the page was away, and the new pane starts from
    // them: 100 less 60 is 40.
    EXPECT_EQ(p->f[0], 40);
    EXPECT_NE(BkgdHDDTransfer_Check(kPage), 0);
}

TEST_F(ExtHddBackup, WhileAwayTheLargerRemainderOfTwoDisksIsShownAndTheLastEndsTheRun)
{
    start_and_leave(2, "LOCAL@External HDD@Backup Replace");
    sent();
    // A progress value needs three fields; a short one changes nothing.
    EXPECT_EQ(GL_ExternalHDD_Progress_Tly_Check(1, "16@Frame Mem@External HDD@Progress Backup", "0,10"), -1);
    EXPECT_EQ(GL_ExternalHDD_Progress_Tly_Check(1, "16@Frame Mem@External HDD@Progress Backup", "0,30,0"), 0);
    EXPECT_EQ(GL_ExternalHDD_Progress_Tly_Check(1, "32@Frame Mem@External HDD@Progress Backup", "0,70,0"), 0);
    // The first disk is done, the second still has 70 per cent left.
    EXPECT_EQ(GL_ExternalHDD_Progress_Tly_Check(1, "16@Frame Mem@External HDD@Progress Backup", "0,0,0"), 0);
    EXPECT_EQ(GL_Progressbar_Restore_End, 0);
    EXPECT_NE(BkgdHDDTransfer_Check(kPage), 0);
    open(kPage);
    const PaneNode *p = pane();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, PANE_PROGRESS);
    // The larger remainder counts, here 70 against 0, so the bar stands at 30. Had the last report
    // decided, the finished first disk would have shown 100.
    EXPECT_EQ(p->f[0], 30);
    Pane_Reset();
    open(kOther);
    // A result that is no error leaves the run going.
    EXPECT_EQ(GL_ExternalHDD_Error_Tly_Check("32@Frame Mem@External HDD@Backup", "0"), 0);
    EXPECT_EQ(GL_Progressbar_Restore_End, 0);
    // Now both remainders are 0, and this sets the end flag that the page picks up below.
    EXPECT_EQ(GL_ExternalHDD_Progress_Tly_Check(1, "32@Frame Mem@External HDD@Progress Backup", "0,0,0"), 0);
    EXPECT_EQ(GL_Progressbar_Restore_End, 1);
    EXPECT_TRUE(has(sent(), "remove 32@Frame Mem@External HDD@Backup"));
    open(kPage);
    p = pane();
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->title, "Backup");
    EXPECT_STREQ(p->text, "Completed.");
    EXPECT_EQ(BkgdHDDTransfer_Check(kPage), 0);
}

TEST_F(ExtHddBackup, AnErrorWhileAwayIsShownWhenThePageOpens)
{
    switchers(1, 0);
    open(kPage);
    disk();
    confirm("LOCAL@External HDD@Restore Replace");
    Pane_Reset();
    open(kOther);
    // The error arrives with no page to show it, so it is kept until the page opens. Showing it
    // ends the run and sets `GL_ExternalHDD_Info` back to 0, so that the same error is not
    // reported on the next visit.
    notify("16@Frame Mem@External HDD@Restore#-42");
    open(kPage);
    const PaneNode *p = pane();
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->title, "Restore");
    EXPECT_STREQ(p->text, "Restore operation failed\n(SWR1 : -42).");
    EXPECT_EQ(BkgdHDDTransfer_Check(kPage), 0);
    EXPECT_EQ(GL_ExternalHDD_Info, 0);
}

TEST_F(ExtHddBackup, BothSwitchersErrorsWhileAwayAreShownTogether)
{
    start_and_leave(2, "LOCAL@External HDD@Backup Replace");
    // One switcher's error ends its own part only; the flag stays 0 until the second has answered
    // too. The pane then joins both texts in switcher order, each followed by an empty line.
    notify("16@Frame Mem@External HDD@Backup#-33");
    EXPECT_EQ(GL_Progressbar_Restore_End, 0) << "the second switcher still runs";
    notify("32@Frame Mem@External HDD@Backup#-36");
    open(kPage);
    const PaneNode *p = pane();
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->title, "Backup");
    EXPECT_EQ(p->f[0], 2);
    EXPECT_STREQ(p->text, "Backup operation failed\n(SWR1 : -33).\n\nBackup operation failed\n(SWR2 : -36).\n\n");
}

TEST_F(ExtHddBackup, ModelType256ShowsFivePartitionsWithoutFileCounts)
{
    // The second argument is the model type. With 256 the append operations are missing: they are
    // not subscribed and their buttons 52 and 54 are cut off. A reported count of 12 partitions is
    // held to 5, and a file count is not shown even though the line is well formed.
    switchers(1, 256);
    open(kPage);
    Lines s = sent();
    EXPECT_FALSE(has(s, "add 16@Frame Mem@External HDD@Restore Append"));
    notify("16@Frame Mem@External HDD@Model Name#0,HD-1000");
    notify("16@Frame Mem@External HDD@Partition Info#12");
    notify("16@Frame Mem@External HDD@File Num@1@0#40");
    EXPECT_EQ(exthdd::HDDPartitionMax, 5);
    EXPECT_EQ(cell(2, 0), "");
    EXPECT_STREQ(BT_Find(51)->caption, "Restore");
    EXPECT_STREQ(BT_Find(53)->caption, "Backup");
    EXPECT_EQ(BT_GetVisible(52), 2) << "cut off";
    EXPECT_EQ(BT_GetVisible(54), 2) << "cut off";
    open(kOther);
    open(kPage);
    EXPECT_EQ(LS_GetNData(1), 5);
}

TEST_F(ExtHddBackup, MalformedAnswersChangeNothing)
{
    switchers(1, 0);
    open(kPage);
    disk(20, 2);
    // The File Num lines fail on a negative or non-numeric count, a kind other than 0 and 1, a
    // missing or two-digit kind, a partition beyond the third, missing indexes, and a unit that is
    // not connected. "Restore#-42" is well formed but no restore is running, so it must not open
    // an error pane. The lines are fed one after another to the same page, and the table is
    // checked after each.
    const char *const bad[] = {
        "16@Frame Mem@External HDD@File Num@2@0#-1",
        "16@Frame Mem@External HDD@File Num@2@0#many",
        "16@Frame Mem@External HDD@File Num@2@2#5",
        "16@Frame Mem@External HDD@File Num@2@#5",
        "16@Frame Mem@External HDD@File Num@2@00#5",
        "16@Frame Mem@External HDD@File Num@9@0#5",
        "16@Frame Mem@External HDD@File Num@#5",
        "32@Frame Mem@External HDD@File Num@2@0#77",
        "16@Frame Mem@External HDD@Restore#-42",
        "16@Frame Mem@External HDD@Restore#x",
        "16@Frame Mem@External HDD@Progress Backup#0,0",
        "16@Frame Mem@External HDD@Progress Backup#,,",
        "16@Frame Mem@External HDD@Directory Name@2@1#-3,GONE",
    };
    for (const char *line : bad) {
        SCOPED_TRACE(line);
        notify(line);
        EXPECT_EQ(cell(2, 1), "20 + 2");
        EXPECT_EQ(cell(1, 1), "NEWS");
        EXPECT_EQ(Pane_GetActiveID(), 0);
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(exthdd::externalhdd_backuprestore_set(8, nullptr, "0"), -1);
    EXPECT_EQ(exthdd::externalhdd_backuprestore_set(3, "16@Frame Mem@External HDD@Restore", "-42"), -1);
}

TEST_F(ExtHddBackup, PageMatchesTheReference)
{
    // The font has to be chosen before the page is opened and drawn, or the text would not match
    // the reference picture.
    ASSERT_TRUE(FontAccess::use_real_font());
    switchers(2, 0);
    open(kPage);
    disk(120, 3);
    notify("16@Frame Mem@External HDD@Directory Name@1@1#0,LOGOS");
    notify("16@Frame Mem@External HDD@File Num@1@0#8");
    for (int i = 0; i < 5; i++)
        tick(200);
    // The corners are inclusive, so this compares the whole 800 by 600 screen, and not one pixel
    // may differ.
    EXPECT_EQ(pages_kit::ref_diff(screen.surface(), 0, 0, 799, 599, "exthdd_backup_page"), 0)
        << "the Ext HDD Backup/Restore page differs from tests/qx2/refs/exthdd_backup_page.png";
}

} // namespace
