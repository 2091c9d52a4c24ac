// The external disk's state and format page 2561.0: which switchers an
// operation goes to, the Refresh Status reads and the answers that fill
// the partition table (only the reference switcher's), the error texts,
// the format with one and two switchers, and answers that are malformed,
// out of range or from the wrong switcher, which change nothing.
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm2_exthdd.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/framemem/exthdd_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using exthdd_kit::Lines;

// The page number sits in the upper 16 bits, read as hex digits: 0x2561 with zeros below is page
// 2561.0.
constexpr uint32_t kFormat = 0x25610000;

// Answers are played in with notify() as "unit@path#value", where unit 16 is the first switcher
// and 32 the second. sent() hands out the lines since its last call, so a bare sent() in a test
// throws away what came before the step under test.
class ExtHddFormat : public exthdd_kit::ExtHddTest {
protected:
    // The reference disk reported: model name and `count` partitions.
    void report(int count)
    {
        // A model name answer is a result code, a comma and the name; code 0 means the name is
        // valid. Partition Info below has no such pair: its value is the count itself, or a
        // negative code.
        notify("16@Frame Mem@External HDD@Model Name#0,HD-1000");
        notify("16@Frame Mem@External HDD@Partition Info#" + std::to_string(count));
    }
};

// Both format results are subscribed per switcher, because a format runs on every chosen one and
// each reports its own end. Opening another page has to take the subscriptions back.
TEST_F(ExtHddFormat, CreationSubscribesTheFormatResultsOfEveryChosenSwitcher)
{
    switchers(2, 0);
    open(kFormat);
    Lines s = sent();
    for (const char *unit : {"16", "32"}) {
        EXPECT_TRUE(has(s, std::string("add ") + unit + "@Frame Mem@External HDD@Format")) << unit;
        EXPECT_TRUE(has(s, std::string("add ") + unit + "@Frame Mem@External HDD@15 Partition Format")) << unit;
    }
    // Entries 2 and 3 hold the units of the first and second chosen switcher. Entry 4 holds the
    // reference, here the first switcher because its region state is 2.
    EXPECT_EQ(exthdd::HDDdev[2], 16);
    EXPECT_EQ(exthdd::HDDdev[3], 32);
    EXPECT_EQ(exthdd::HDDdev[4], 16);
    for (int id : {49, 51, 52})
        EXPECT_FALSE(disabled(id)) << id;
    // Any other page would do here; leaving the format page is what triggers the remove lines.
    open(0x25510000);
    s = sent();
    EXPECT_TRUE(has(s, "remove 16@Frame Mem@External HDD@Format"));
    EXPECT_TRUE(has(s, "remove 32@Frame Mem@External HDD@15 Partition Format"));
}

// With one kind of format left, button 51 needs no partition count in its caption, and button 52
// is hidden instead of only disabled.
TEST_F(ExtHddFormat, ModelType256OffersOnlyTheFivePartitionFormat)
{
    switchers(1, 256);
    open(kFormat);
    Lines s = sent();
    EXPECT_TRUE(has(s, "add 16@Frame Mem@External HDD@Format"));
    EXPECT_FALSE(has(s, "add 16@Frame Mem@External HDD@15 Partition Format"));
    EXPECT_STREQ(BT_Find(51)->caption, "Format");
    EXPECT_EQ(BT_GetVisible(52), 2) << "cut off";
}

// Two switchers are set up, yet none is counted for these types, so neither opening the page nor
// pressing Refresh Status may send anything to a disk.
TEST_F(ExtHddFormat, ModelTypes512And1024ServeNoSwitcher)
{
    for (int type : {512, 1024}) {
        SCOPED_TRACE(type);
        // The page's state outlives a pass of the loop, so it is cleared before the next type is
        // tried.
        exthdd::reset();
        switchers(2, type);
        open(kFormat);
        press("LOCAL@External HDD@Refresh Status");
        Lines s = sent();
        // Matching on the path catches subscriptions, reads and puts alike, while lines the page
        // sends for other purposes are allowed.
        EXPECT_TRUE(std::none_of(s.begin(), s.end(), [](const std::string &l) {
            return l.find("External HDD") != std::string::npos;
        }));
        EXPECT_EQ(exthdd::HDDSwrMax, 0);
        EXPECT_TRUE(disabled(49));
    }
}

// Region state 0 means not chosen. With both at 0 there is no unit to address, so the buttons stay
// disabled until a choice is made.
TEST_F(ExtHddFormat, NoChosenSwitcherDisablesTheButtons)
{
    switchers(2, 0, 0, 0);
    open(kFormat);
    for (int id : {49, 51, 52})
        EXPECT_TRUE(disabled(id)) << id;
    // The operator chooses the second switcher as the reference.
    RegionBtn[32].buttons[1].state = 2;
    // Writing the state alone tells the page nothing; this message makes it work out the units
    // again and enable the buttons.
    lmsg(LMSG_PANEREGION);
    EXPECT_EQ(exthdd::HDDdev[4], 32);
    for (int id : {49, 51, 52})
        EXPECT_FALSE(disabled(id)) << id;
}

// Each answer releases the next reads: Status 0 asks for the model name and the partition count,
// and the count asks for the details of each partition. A disk that does not answer the first step
// is asked nothing more.
TEST_F(ExtHddFormat, RefreshStatusReadsTheReferenceDiskStepByStep)
{
    switchers(2, 0);
    open(kFormat);
    sent();
    press("LOCAL@External HDD@Refresh Status");
    Lines s = sent();
    // The whole list is compared, so a read sent too early would fail here.
    EXPECT_EQ(s, Lines{"read 16@Frame Mem@External HDD@Status"});
    notify("16@Frame Mem@External HDD@Status#0");
    EXPECT_EQ(sent(), (Lines{"read 16@Frame Mem@External HDD@Model Name",
                             "read 16@Frame Mem@External HDD@Partition Info"}));
    report(2);
    EXPECT_STREQ(exthdd::HDDModelName, "HD-1000");
    EXPECT_EQ(exthdd::HDDRefreshStatus, 1);
    // The model name answer only raises this flag; the next tick clears it.
    EXPECT_EQ(exthdd::Is_draw_modelname, 1);
    tick();
    EXPECT_EQ(exthdd::Is_draw_modelname, 0);
    EXPECT_EQ(exthdd::HDDPartitionMax, 2);
    EXPECT_EQ(exthdd::HDDPartitionExist, 1);
    Lines expect;
    // Partitions count from 1 in the lines and from 0 in the table, so the answer for partition 2
    // further down lands in HDDPartition[1].
    for (int p = 1; p <= 2; p++) {
        expect.push_back("read 16@Frame Mem@External HDD@Partition Name@" + std::to_string(p));
        expect.push_back("read 16@Frame Mem@External HDD@Directory Name@" + std::to_string(p) + "@1");
        expect.push_back("read 16@Frame Mem@External HDD@File Num@" + std::to_string(p) + "@0");
        expect.push_back("read 16@Frame Mem@External HDD@File Num@" + std::to_string(p) + "@1");
    }
    EXPECT_EQ(sent(), expect);
    notify("16@Frame Mem@External HDD@Partition Name@2#0,DATA2");
    notify("16@Frame Mem@External HDD@Directory Name@2@1#0,NEWS");
    EXPECT_STREQ(exthdd::HDDPartition[1].name, "DATA2");
    EXPECT_STREQ(exthdd::HDDPartition[1].directory, "NEWS");
    // No name has arrived for partition 1, so its entry still shows the default, FMHDD followed by
    // the partition's number.
    EXPECT_STREQ(exthdd::HDDPartition[0].name, "FMHDD1");
}

// Both switchers are chosen and both may answer, but the table describes one disk only. Without
// the check on the unit, the count of 7 would replace the 2 of the reference disk.
TEST_F(ExtHddFormat, AnswersOfTheOtherSwitcherLeaveTheTableAlone)
{
    switchers(2, 0);
    open(kFormat);
    report(2);
    notify("32@Frame Mem@External HDD@Model Name#0,OTHER");
    notify("32@Frame Mem@External HDD@Partition Info#7");
    notify("32@Frame Mem@External HDD@Partition Name@1#0,THEIRS");
    EXPECT_STREQ(exthdd::HDDModelName, "HD-1000");
    EXPECT_EQ(exthdd::HDDPartitionMax, 2);
    EXPECT_STREQ(exthdd::HDDPartition[0].name, "FMHDD1");
    // Drops the partition reads that report(2) caused, so that the last check sees only what the
    // second switcher's Status sets off.
    sent();
    // Only the reference switcher's disk is read.
    notify("32@Frame Mem@External HDD@Status#0");
    EXPECT_TRUE(sent().empty());
}

TEST_F(ExtHddFormat, ModelType256ShowsFivePartitionsAndReadsNoFileCounts)
{
    switchers(1, 256);
    open(kFormat);
    sent();
    report(9);
    // The 9 reported is cut to 5, not refused; the reads then stop at partition 5 as well.
    EXPECT_EQ(exthdd::HDDPartitionMax, 5);
    Lines s = sent();
    EXPECT_TRUE(has(s, "read 16@Frame Mem@External HDD@Partition Name@5"));
    EXPECT_FALSE(has(s, "read 16@Frame Mem@External HDD@Partition Name@6"));
    EXPECT_TRUE(std::none_of(s.begin(), s.end(), [](const std::string &l) { return l.find("File Num") != std::string::npos; }));
}

// Errors are shown for either switcher, unlike good answers, which count only from the reference:
// the third case comes from unit 32 and is named SWR2 in the text.
TEST_F(ExtHddFormat, NegativeRefreshAnswersOpenAPlainErrorPane)
{
    struct Case {
        const char *line;
        const char *text;
    };
    const Case cases[] = {
        {"16@Frame Mem@External HDD@Status#-2", "No external HDD was\nfound (SWR1 : -2)."},
        {"16@Frame Mem@External HDD@Model Name#-22,", "The external HDD is\nbusy (SWR1 : -22)."},
        {"32@Frame Mem@External HDD@Partition Info#-12", "Cannot access the\npartition (SWR2 : -12)."},
    };
    switchers(2, 0);
    open(kFormat);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // Cleared first so that the check after the notify proves this pane is not recorded there,
        // in contrast to the pane of a failed format.
        exthdd::PushOKRefresh_PaneID = 0;
        notify(c.line);
        const PaneNode *p = pane();
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->title, "Refresh Status");
        EXPECT_STREQ(p->text, c.text);
        EXPECT_EQ(exthdd::PushOKRefresh_PaneID, 0);
        EXPECT_EQ(exthdd::IsNotBackupRestore, 0);
        // The pane is closed so that the next case finds its own pane as the active one.
        Pane_Quit(p->id);
    }
}

TEST_F(ExtHddFormat, ErrorTextsNameTheSwitcherAndTheirIcon)
{
    // `n` is the switcher's place, 1 or 2, and `name1` the name of the second switcher, which the
    // printed number depends on. Icon 1 goes with the codes that report a partial success, 2 with
    // every other code.
    struct Case {
        int code, n;
        const char *name1;
        const char *text;
        int icon;
    };
    // With n = 2 the name SWR2 gives "SWR2", but FCX gives "SWR0"; a place of 3 gives "SWR0" too.
    // Codes without a row, such as -99 or the positive 5, fall back to the plain "ERROR" text with
    // icon 2.
    const Case cases[] = {
        {-22, 2, "SWR2", "The external HDD is\nbusy (SWR2 : -22).", 2},
        {-22, 2, "FCX", "The external HDD is\nbusy (SWR0 : -22).", 2},
        {-40, 1, "SWR2", "No file was found (SWR1 : -40).", 2},
        {-13, 1, "SWR2", "Success!!\n\nBut some partitions cannot be created\nbecause the capacity of the HDD is not\nenough.", 1},
        {-44, 2, "SWR2", "Success!!\n\nBut some files were not restored.", 1},
        {-99, 1, "SWR2", "ERROR (SWR1 : -99).", 2},
        {-7, 3, "SWR2", "ERROR (SWR0 : -7).", 2},
        // Every row of both tables, for the second switcher.
        {-2, 2, "SWR2", "No external HDD was\nfound (SWR2 : -2).", 2},
        {-10, 2, "SWR2", "Format operation failed\n(SWR2 : -10).", 2},
        {-11, 2, "SWR2", "Format operation failed\n(SWR2 : -11).", 2},
        {-12, 2, "SWR2", "Cannot access the\npartition (SWR2 : -12).", 2},
        {-20, 2, "SWR2", "Cannot access the\ndirectory (SWR2 : -20).", 2},
        {-21, 2, "SWR2", "Cannot access the\ndirectory (SWR2 : -21).", 2},
        {-22, 2, "SWR2", "The external HDD is\nbusy (SWR2 : -22).", 2},
        {-32, 2, "SWR2", "The external HDD is full\n(SWR2 : -32).", 2},
        {-33, 2, "SWR2", "Backup operation failed\n(SWR2 : -33).", 2},
        {-34, 2, "SWR2", "Backup operation failed\n(SWR2 : -34).", 2},
        {-36, 2, "SWR2", "Backup operation failed\n(SWR2 : -36).", 2},
        {-40, 2, "SWR2", "No file was found (SWR2 : -40).", 2},
        {-42, 2, "SWR2", "Restore operation failed\n(SWR2 : -42).", 2},
        {-43, 2, "SWR2", "Restore operation failed\n(SWR2 : -43).", 2},
        {-46, 2, "SWR2", "Restore operation failed\n(SWR2 : -46).", 2},
        {-50, 2, "SWR2", "No directory exists\n(SWR2 : -50).", 2},
        {-52, 2, "SWR2", "Rename operation failed\n(SWR2 : -52).", 2},
        {-53, 2, "SWR2", "Rename operation failed\n(SWR2 : -53).", 2},
        {-13, 2, "SWR2", "Success!!\n\nBut some partitions cannot be created\nbecause the capacity of the HDD is not\nenough.", 1},
        {-35, 2, "SWR2", "Success!!\n\nBut the number of folder exceeds the limit\n(12) and the files expected for the folders\nwere "
              "backed up in the default folder.\nOr the name was changed because it was\nthe same file name.",
         1},
        {-44, 2, "SWR2", "Success!!\n\nBut some files were not restored.", 1},
        {-45, 2, "SWR2", "Success!!\n\nBut the number of folder exceeds the limit\n(12) and the files expected for the folders\nwere "
              "restored in the default folder.\nOr the name was changed because it was\nthe same file name.",
         1},
        {-1, 2, "SWR2", "ERROR (SWR2 : -1).", 2},
        {-14, 2, "SWR2", "ERROR (SWR2 : -14).", 2},
        {5, 2, "SWR2", "ERROR (SWR2 : 5).", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        switchers(2, 0, 2, 1, c.name1);
        // No case expects 0, so a match shows that the call wrote the icon.
        int icon = 0;
        EXPECT_STREQ(exthdd::externalhdd_get_error_message(c.code, c.n, &icon), c.text);
        EXPECT_EQ(icon, c.icon);
    }
}

// A valid state is built first, 3 partitions with the first one named KEEP, and is checked again
// after each bad line, so damage is pinned to the line that did it.
TEST_F(ExtHddFormat, MalformedAnswersChangeNothing)
{
    switchers(1, 0);
    open(kFormat);
    report(3);
    notify("16@Frame Mem@External HDD@Partition Name@1#0,KEEP");
    sent();
    // The lines cover values that are no number or too large, a count above 15, partitions outside
    // 1 to 3, a negative code, a missing comma or index, trailing characters, too few progress
    // fields, a percentage above 100, and format results while no format runs.
    const char *const bad[] = {
        "16@Frame Mem@External HDD@Status#busy",
        "16@Frame Mem@External HDD@Model Name#no code",
        "16@Frame Mem@External HDD@Model Name#x,NAME",
        "16@Frame Mem@External HDD@Partition Info#three",
        "16@Frame Mem@External HDD@Partition Info#16",
        "16@Frame Mem@External HDD@Partition Info#99999999999999",
        "16@Frame Mem@External HDD@Partition Name@0#0,ZERO",
        "16@Frame Mem@External HDD@Partition Name@4#0,FOUR",
        "16@Frame Mem@External HDD@Partition Name@1#-1,NEG",
        "16@Frame Mem@External HDD@Partition Name@1#0",
        "16@Frame Mem@External HDD@Partition Name@#0,NONE",
        "16@Frame Mem@External HDD@Partition Name@1x#0,JUNK",
        "16@Frame Mem@External HDD@Directory Name@99999@1#0,BIG",
        "16@Frame Mem@External HDD@Progress Format#1,2",
        "16@Frame Mem@External HDD@Progress Format#1,x,3",
        "16@Frame Mem@External HDD@Progress Format#1,101,3",
        "16@Frame Mem@External HDD@Format#",
        "16@Frame Mem@External HDD@Format#-5",
    };
    for (const char *line : bad) {
        SCOPED_TRACE(line);
        notify(line);
        EXPECT_EQ(exthdd::HDDPartitionMax, 3);
        EXPECT_STREQ(exthdd::HDDPartition[0].name, "KEEP");
        // Entry 3 is partition 4, one past the reported count; it must keep its default although a
        // name for it was sent.
        EXPECT_STREQ(exthdd::HDDPartition[3].name, "FMHDD4");
        EXPECT_STREQ(exthdd::HDDModelName, "HD-1000");
        // A refused answer goes to the log and not to the operator, so no pane may open, not even
        // for the negative code of a partition name.
        EXPECT_EQ(Pane_GetActiveID(), 0);
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_NE(log().find("External HDD: partition count \"three\" is not a number"), std::string::npos);
    EXPECT_NE(log().find("External HDD: 16 partitions reported, at most 15 exist"), std::string::npos);
}

// The way through a format: the press opens a question, a yes sends one put to each chosen
// switcher, and the progress pane stays until both have ended.
TEST_F(ExtHddFormat, FormatOfTwoSwitchersSucceedsWhenBothHaveEnded)
{
    switchers(2, 0);
    open(kFormat);
    sent();
    press("LOCAL@External HDD@15 Partition Format");
    const PaneNode *q = pane();
    ASSERT_NE(q, nullptr);
    EXPECT_STREQ(q->title, "15 Partition Format");
    EXPECT_STREQ(q->text, "This operation will cause all data to be\nerased in the HDD.\n\nContinue?");
    // The 1 is the yes to the question. The exact list that follows also shows that nothing was
    // sent while the question was open.
    lmsg(LMSG_PANEQUIT, q->id, 1);
    EXPECT_EQ(sent(), (Lines{"put 16@Frame Mem@External HDD@15 Partition Format#0",
                             "put 32@Frame Mem@External HDD@15 Partition Format#0"}));
    ASSERT_NE(exthdd::Progress_PaneID, 0);
    EXPECT_STREQ(pane()->title, "Format");
    EXPECT_STREQ(pane()->text, "Formatting now...");
    // Result 0 from the first switcher does not end the run while the second is still working.
    notify("16@Frame Mem@External HDD@15 Partition Format#0");
    notify("16@Frame Mem@External HDD@Progress Format#0,0,0");
    notify("32@Frame Mem@External HDD@Progress Format#0,40,0");
    // The bar follows the slower switcher.
    EXPECT_EQ(pane()->f[0], 60);
    EXPECT_EQ(pane()->kind, PANE_PROGRESS);
    // The second switcher never sends a format result here; progress with nothing left is enough
    // to end its part, and with it the run.
    notify("32@Frame Mem@External HDD@Progress Format#0,0,0");
    const PaneNode *done = pane();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->kind, PANE_MESSAGE);
    EXPECT_STREQ(done->title, "Format");
    EXPECT_STREQ(done->text, "Success!!");
    EXPECT_EQ(exthdd::Progress_PaneID, 0);
}

// A result is kept until the other switcher has reported too, then both texts share one message.
// The partial success of the first does not soften the failure of the second.
TEST_F(ExtHddFormat, AFailureOfOneOfTwoSwitchersWaitsForTheOtherAndShowsBothTexts)
{
    switchers(2, 0);
    open(kFormat);
    press("LOCAL@External HDD@5 Partition Format");
    lmsg(LMSG_PANEQUIT, Pane_GetActiveID(), 1);
    // The subscriptions from opening the page are still in the list, so only its last line is
    // compared. The five-partition format uses the path "Format", without a count.
    EXPECT_EQ(sent().back(), "put 32@Frame Mem@External HDD@Format#0");
    notify("32@Frame Mem@External HDD@Format#-10");
    EXPECT_EQ(pane()->kind, PANE_PROGRESS); // the first switcher still runs
    notify("16@Frame Mem@External HDD@Format#-13");
    const PaneNode *p = pane();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, PANE_MESSAGE);
    EXPECT_STREQ(p->title, "HDD Format");
    // Each text is followed by a blank line, the last one included, and the earlier result stands
    // first here. A run with one switcher shows its text without that tail.
    EXPECT_STREQ(p->text, "Format operation failed\n(SWR2 : -10).\n\nSuccess!!\n\nBut some partitions cannot be "
                          "created\nbecause the capacity of the HDD is not\nenough.\n\n");
    EXPECT_EQ(p->f[0], 2) << "fatal icon when any text is fatal";
    EXPECT_EQ(exthdd::PushOKRefresh_PaneID, p->id);
}

// With one switcher in the run there is nobody to wait for, so its failure replaces the progress
// pane directly.
TEST_F(ExtHddFormat, OneSwitcherFailureShowsItsTextAtOnce)
{
    switchers(1, 0);
    open(kFormat);
    press("LOCAL@External HDD@5 Partition Format");
    lmsg(LMSG_PANEQUIT, Pane_GetActiveID(), 1);
    // A result from a switcher the format does not use changes nothing.
    notify("32@Frame Mem@External HDD@Format#-10");
    EXPECT_EQ(pane()->kind, PANE_PROGRESS);
    notify("16@Frame Mem@External HDD@Format#-11");
    EXPECT_STREQ(pane()->text, "Format operation failed\n(SWR1 : -11).");
}

// In this mode the region choice is read from group 39 in place of 32, and the second switcher's
// number comes from its place: FCX with n = 2 gives "SWR2", where it otherwise gives "SWR0".
TEST_F(ExtHddFormat, DualProcessorDualLinkUsesItsRegionGroupAndSwitcherNumbers)
{
    switchers(2, 0, 2, 1, "FCX");
    // This flag, together with the second switcher named FCX, makes the mode true.
    DEV_Swr[0].funclist[26] = 1;
    ASSERT_TRUE(isDualProc_DualLink());
    PaneRegion_InitID(39);
    RegionBtn[39].buttons[0].state = 2;
    open(kFormat);
    EXPECT_EQ(exthdd::HDDRegionGrp, 39);
    EXPECT_EQ(exthdd::HDDdev[4], 16);
    // A caller that needs no icon may pass a null pointer.
    EXPECT_STREQ(exthdd::externalhdd_get_error_message(-22, 2, nullptr), "The external HDD is\nbusy (SWR2 : -22).");
    // switchers() rewrites only the name and model of the record, so the flag is put back by hand.
    DEV_Swr[0].funclist[26] = 0;
}

// Being offered the menu is a wider condition than being served by it: types 512 and 1024 count
// here, although the format page finds no switcher to work with for them.
TEST_F(ExtHddFormat, TheMenuIsOfferedForKnownSwitcherModels)
{
    SYS_MySwrMax = 0;
    EXPECT_EQ(pc_fmem2_externalhdd_is_disp_menu(), 0);
    for (int type : {0, 16, 32, 64, 128, 256, 512, 1024}) {
        switchers(1, type);
        EXPECT_EQ(pc_fmem2_externalhdd_is_disp_menu(), 1) << type;
    }
    // 2048 stands for a type outside the known ones; having a switcher at all is not enough.
    switchers(1, 2048);
    EXPECT_EQ(pc_fmem2_externalhdd_is_disp_menu(), 0);
}

// Outside the dual link mode the group is 32, the one whose buttons switchers() sets.
TEST_F(ExtHddFormat, ExternalDevicePageShowsTheRegionGroup)
{
    switchers(1, 0);
    open(0x25600000);
    EXPECT_EQ(exthdd::HDDRegionGrp, 32);
}

} // namespace
