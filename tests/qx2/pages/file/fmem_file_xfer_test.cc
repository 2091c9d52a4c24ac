// Frame-memory File module in-process: the pairs of a save, load and copy
// between the sides, the loads left out for a duplicate name, running out
// of numbers, the report when a list ended, and the rename, delete and
// bank conversion of the File Edit block on the frame memory (the menu
// lines) and in a store (the move and remove lists).
#include "qx2/pages/file/fmem_file_xfer.h"

#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fmem_sides_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace fmem;

// Base fixture for the tests below. They fill side 0 (left, A), side 1 (right, B) or side 2 (File
// Edit, C) through the kit's helpers and call the page functions directly. pairs() gives the
// transfer list as "source > destination"; sent() and puts() hand over the queued lines and empty
// the queue, so a bare call before an action throws away what the setup produced.
class FmemXfer : public fmem_sides_kit::SidesTest {};
using fmem_sides_kit::kHdd;

// Pins the order and the numbering of a save when both switchers are selected: the file numbers
// run 1 to 6 in each switcher's own folder, not 1 to 12 over the whole list.
TEST_F(FmemXfer, ASaveOfThreePairsFromBothSwitchersNumbersEachSwitcherFromOne)
{
    store({{1, "MA"}, {2, "SA"}, {3, "MB"}, {4, "SB"}, {5, "MC"}, {6, "SC"}});
    // Each row is given by the index of its M still alone. The save finds the S partner by name,
    // which is why three rows yield six files per switcher.
    register_rows(0, {FMCtrl_GetStillIdx("MA"), FMCtrl_GetStillIdx("MB"), FMCtrl_GetStillIdx("MC")});
    on_store(1, STORE_HDD);
    ListNum = 3;
    ASSERT_EQ(fmem::dual_a2b_sel(), 0);
    std::vector<std::string> want;
    const char *names[] = {"MA", "SA", "MB", "SB", "MC", "SC"};
    // Row by row, switcher 1's cell before switcher 2's; the client names a
    // switcher's file in its compressed form (".SF2", ".SF4" with ancillary
    // data) once it runs the list.
    for (int row = 0; row < 3; row++)
        for (int sw = 0; sw < 2; sw++)
            for (int ch = 0; ch < 2; ch++) {
                // Row 2, channel 1 gives 2 * 2 + 1 + 1 = 6, the register of SC. The same number
                // serves for the destination file, because the registers run from 1 without gaps
                // and the destination has no files listed.
                int reg = row * 2 + ch + 1;
                char src[32], file[40];
                std::snprintf(src, sizeof src, "SWR001D00%d:FMEM_%03d.SF2", sw + 1, reg);
                std::snprintf(file, sizeof file, "%s.FMEM_%03d.SFM", names[row * 2 + ch], reg);
                // The source device carries the switcher as SWR001D00x, while the destination
                // folder is the generic SWR000D00x with the same last digit. That digit keeps the
                // two switchers' files of equal name and number apart.
                want.push_back(std::string(src) + " > " + hdd(sw ? "SWR000D002" : "SWR000D001", file));
            }
    EXPECT_EQ(pairs(), want);
    // A list that reads from the frame memory counts as a background transfer under this page
    // number. The copy between two stores further down expects no such transfer.
    EXPECT_TRUE(BkgdFileTransfer_Check(0x71510000));
}

TEST_F(FmemXfer, AncillaryModeNamesBothSidesSfaLeftToRightOnly)
{
    // MA has no S partner and the second switcher is deselected, so each direction yields exactly
    // one entry and the extensions can be compared as whole strings.
    store({{1, "MA"}});
    select(897, 0);
    SYS_FmemAncillary = 1;
    register_rows(0, {FMCtrl_GetStillIdx("MA")});
    on_store(1, STORE_HDD);
    ASSERT_EQ(fmem::dual_a2b_sel(), 0);
    EXPECT_EQ(pairs(), (std::vector<std::string>{"SWR001D001:FMEM_001.SF4 > " + hdd("SWR000D001", "MA.FMEM_001.SFA")}));
    // The first direction's list has to go before the second call, or pairs() would not show the
    // second list alone. The head pointer is cleared by hand along with the reset.
    File_Reset();
    fmem::FileXferList = nullptr;
    // Right to left keeps the still's own extension.
    on_store(0, STORE_HDD);
    register_rows(1, {FMCtrl_GetStillIdx("MA")});
    ASSERT_EQ(fmem::dual_b2a_sel(), 0);
    // SYS_FmemAncillary is still 1 here, so .SF2 and .SFM result from the direction and not from a
    // changed mode.
    EXPECT_EQ(pairs(), (std::vector<std::string>{"SWR001D001:FMEM_001.SF2 > " + hdd("SWR000D001", "MA.FMEM_001.SFM")}));
}

// A duplicate is judged per file and not per row: MLOGO is left out, yet its partner SLOGO from
// the same pair is still loaded. The call returns 0 even though something was skipped; the pane is
// what tells the operator.
TEST_F(FmemXfer, ALoadSkipsANameTheFrameMemoryHoldsAndLoadsTheRest)
{
    store({{1, "MLOGO"}});
    select(897, 0);
    on_store(0, STORE_HDD);
    listed(0, {std::string(kHdd) + "SWR000D001/MLOGO.FMEM_010.SFM", std::string(kHdd) + "SWR000D001/SLOGO.FMEM_011.SFM"});
    on_store(1, STORE_REGISTER);
    ASSERT_EQ(fmem::dual_a2b_sel(), 0);
    // The file's own number 011 is not carried over. Register 1 is taken by the stored MLOGO, so
    // the load gets the first free one, 002.
    EXPECT_EQ(pairs(), (std::vector<std::string>{hdd("SWR000D001", "SLOGO.FMEM_011.SFM") + " > SWR001D001:FMEM_002.SF2"}));
    const PaneNode *p = pane_titled("File Frame Memory");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->text, "Some requests are skipped. \nFollowing operation is not permitted.\n"
                          "  - Loading that will cause duplicate\n    register name.");
}

// Here the clash lies within the block itself, as the frame memory is empty. Neither of the two
// MLOGO files wins, since loading one of them would make the result depend on the row order.
TEST_F(FmemXfer, ALoadedBlockWithTwoRowsOfOneNameLeavesBothOut)
{
    select(897, 0);
    on_store(0, STORE_HDD);
    listed(0, {std::string(kHdd) + "SWR000D001/MLOGO.FMEM_001.SFM", std::string(kHdd) + "SWR000D001/MLOGO.FMEM_002.SFM",
               std::string(kHdd) + "SWR000D001/MSKY.FMEM_003.SFM"});
    on_store(1, STORE_REGISTER);
    ListNum = 3;
    ASSERT_EQ(fmem::dual_a2b_sel(), 0);
    // The rows left out use up no register: MSKY is the third file but goes to register 001.
    EXPECT_EQ(pairs(), (std::vector<std::string>{hdd("SWR000D001", "MSKY.FMEM_003.SFM") + " > SWR001D001:FMEM_001.SF2"}));
    EXPECT_NE(pane_titled("File Frame Memory"), nullptr);
}

// The two files are one still, kept once per switcher under different numbers (004 and 009). Both
// must land in the same register so that the switchers stay alike; with MOLD in register 1 that is
// 002 on each.
TEST_F(FmemXfer, BothSwitchersLoadOneStillIntoTheSameRegisters)
{
    store({{1, "MOLD"}});
    on_store(0, STORE_HDD);
    listed(0, {std::string(kHdd) + "SWR000D001/MLOGO.FMEM_004.SFM", std::string(kHdd) + "SWR000D002/MLOGO.FMEM_009.SFM"});
    on_store(1, STORE_REGISTER);
    ASSERT_EQ(fmem::dual_a2b_sel(), 0);
    EXPECT_EQ(pairs(), (std::vector<std::string>{hdd("SWR000D001", "MLOGO.FMEM_004.SFM") + " > SWR001D001:FMEM_002.SF2",
                                                 hdd("SWR000D002", "MLOGO.FMEM_009.SFM") + " > SWR001D002:FMEM_002.SF2"}));
}

// Files coming from a specific folder (SWR001D001) and from the generic one (SWR000D001) both end
// up in the generic folder of the destination. Numbers continue after those listed there: MOLD
// holds 001, so the copies get 002 and 003 in place of 007 and 008.
TEST_F(FmemXfer, ACopyBetweenStoresTakesFreeNumbersOfTheDestination)
{
    select(897, 0);
    on_store(0, STORE_HDD);
    listed(0, {std::string(kHdd) + "SWR001D001/MLOGO.FMEM_007.SFM", std::string(kHdd) + "SWR000D001/SLOGO.FMEM_008.SFM"});
    on_store(1, STORE_HDD, "SHOW1");
    listed(1, {"/mnt/data/user/root/SHOW1/FRAMEMEM/SWR000D001/MOLD.FMEM_001.SFM"});
    sent();
    ListNum = 2;
    ASSERT_EQ(fmem::dual_a2b_sel(), 0);
    const std::string show1 = "MYHOST:/mnt/data/user/root/SHOW1/FRAMEMEM/SWR000D001/";
    EXPECT_EQ(pairs(), (std::vector<std::string>{
                           hdd("SWR001D001", "MLOGO.FMEM_007.SFM") + " > " + show1 + "MLOGO.FMEM_002.SFM",
                           hdd("SWR000D001", "SLOGO.FMEM_008.SFM") + " > " + show1 + "SLOGO.FMEM_003.SFM",
                       }));
    // Building the list also starts it: the first Copy line is already queued when the call
    // returns, without a confirming step.
    std::vector<std::string> s = puts_sent();
    EXPECT_NE(std::find(s.begin(), s.end(),
                        "put File@Access@Copy#L" + hdd("SWR001D001", "MLOGO.FMEM_007.SFM") + "," + show1 + "MLOGO.FMEM_002.SFM"),
              s.end())
        << ::testing::PrintToString(s);
    EXPECT_FALSE(BkgdFileTransfer_Check(0));
}

// Tells two kinds of "nothing to do" apart. The same directory on both sides, or a source without
// entries, returns -1; no selected switcher returns 0 with no list. A caller must therefore look
// at FileXferList and not just at the return value.
TEST_F(FmemXfer, NothingIsSentBetweenTheSamePlaceOrWithoutSwitchers)
{
    on_store(0, STORE_HDD);
    on_store(1, STORE_HDD);
    listed(0, {std::string(kHdd) + "SWR000D001/MA.FMEM_001.SFM"});
    EXPECT_EQ(fmem::dual_a2b_sel(), -1);
    // With a different directory on the right the same-place check no longer applies, so the next
    // call gets as far as the switcher selection.
    std::snprintf(DirB, sizeof DirB, "OTHER");
    select(896, 0);
    select(897, 0);
    EXPECT_EQ(fmem::dual_a2b_sel(), 0);
    EXPECT_EQ(fmem::FileXferList, nullptr);
    // A store without found entries.
    EXPECT_EQ(fmem::dual_b2a_sel(), -1);
}

// Three files meet a bank of two registers. The first two would fit, but a load is all or nothing
// when numbers run out: no partial list is left behind, unlike the duplicate case, where the rest
// still loads.
TEST_F(FmemXfer, RunningOutOfNumbersDiscardsTheWholeList)
{
    bank(2);
    select(897, 0);
    on_store(0, STORE_HDD);
    listed(0, {std::string(kHdd) + "SWR000D001/MA.FMEM_001.SFM", std::string(kHdd) + "SWR000D001/MB.FMEM_002.SFM",
               std::string(kHdd) + "SWR000D001/MC.FMEM_003.SFM"});
    on_store(1, STORE_REGISTER);
    ListNum = 3;
    EXPECT_EQ(fmem::dual_a2b_sel(), -1);
    EXPECT_EQ(fmem::FileXferList, nullptr);
    const PaneNode *p = pane_titled("File Frame Memory");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->text, "No Space");
}

TEST_F(FmemXfer, TheReportMovesLoadedStillsIntoTheFolderAndListsFailures)
{
    folders({{0, "DEFAULT"}, {5, "NEWS"}});
    // FolderID is an index into the folder list, not the folder's id. Index 1 is NEWS, whose id is
    // 5, and it is the 5 that ends the Move Still lines.
    FolderID = 1;
    File_XferList_Add(&fmem::FileXferList, (std::string(kHdd) + "SWR000D002/MLOGO.FMEM_001.SFM").c_str(), "SWR001D002:FMEM_004.SFM");
    File_XferList_Add(&fmem::FileXferList, (std::string(kHdd) + "SWR000D001/SLOGO.FMEM_002.SFM").c_str(), "SWR001D001:FMEM_005.SFM");
    File_XferList_Add(&fmem::FileXferList, (std::string(kHdd) + "SWR000D001/MSKY.FMEM_003.SFM").c_str(), "SWR001D001:FMEM_006.SFM");
    // The states are set by hand in place of a real transfer: two entries done and one failed, so
    // that the report has both kinds to sort.
    fmem::FileXferList->state = XFER_DONE;
    fmem::FileXferList->next->state = XFER_DONE;
    fmem::FileXferList->next->next->state = XFER_ERROR;
    std::snprintf(fmem::FileXferList->next->next->message, sizeof fmem::FileXferList->next->next->message, "MSKY:NG(Timeout)");
    sent();
    GL_CreatePage = 0;
    EXPECT_EQ(fmem::xferlist_result_display(1, 0, 1), 1);
    // Each finished entry gives one line, addressed by its destination switcher (32 for D002, 16
    // for D001) and carrying the register name from the source file, prefix letter included. The
    // failed MSKY is not moved, as it never reached a register.
    EXPECT_EQ(sent(), (std::vector<std::string>{"put 32@Frame Mem@Folder@Move Still#0,MLOGO,5",
                                                "put 16@Frame Mem@Folder@Move Still#0,SLOGO,5"}));
    EXPECT_EQ(GL_CreatePage, PAGE_ERROR);
    ASSERT_EQ(Err_GetMax(), 1);
    EXPECT_STREQ(Err_GetText(0), "MSKY:NG(Timeout)");
    // Out of the frame memory nothing moves, and without errors no page opens.
    fmem::FileXferList->next->next->state = XFER_SKIPPED;
    GL_CreatePage = 0;
    // Two entries are still marked done, so it is the last argument, now 0, that holds back the
    // Move Still lines. The skipped entry does not count as an error, hence the return value 0 and
    // no error page.
    EXPECT_EQ(fmem::xferlist_result_display(1, 0, 0), 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(GL_CreatePage, 0u);
}

// The extension is rewritten in place and in both directions. Old and new extensions are equally
// long, so the name does not outgrow its buffer.
TEST_F(FmemXfer, ChangingTheExtensionFollowsTheAncillaryMode)
{
    char name[64] = "SWR001D001:FMEM_001.SFM";
    SYS_FmemAncillary = 1;
    change_framemem_ext(name);
    EXPECT_STREQ(name, "SWR001D001:FMEM_001.SFA");
    SYS_FmemAncillary = 0;
    change_framemem_ext(name);
    EXPECT_STREQ(name, "SWR001D001:FMEM_001.SFM");
}

TEST_F(FmemXfer, AHardDiskSideKeepsItsFolderOnlyForTheSameDirectory)
{
    on_store(0, STORE_HDD);
    // The _OLD values stand for what the side showed last. list_init compares device and directory
    // with them to decide whether the chosen folder still makes sense; equal values keep NEWS.
    DevA_OLD = STORE_HDD;
    std::snprintf(DirA_OLD, sizeof DirA_OLD, "SYSTEM");
    std::snprintf(FolA, sizeof FolA, "NEWS");
    puts();
    ASSERT_EQ(fmem::list_init(0), 0);
    std::vector<std::string> s = puts_sent();
    EXPECT_NE(std::find(s.begin(), s.end(), "put File@Access@Find#LMYHOST:/mnt/data/user/root/SYSTEM/FMEMFOL/NEWS/,*.*.*"),
              s.end())
        << ::testing::PrintToString(s);
    EXPECT_NE(std::find(s.begin(), s.end(), "put File@Access@ListDir#LMYHOST:/mnt/data/user/root/SYSTEM/FMEMFOL/"), s.end());
    // The folder DEFAULT lists the category folder of the directory.
    ASSERT_EQ(fmem::dual_folA_change(1), 0);
    EXPECT_STREQ(FolA, "DEFAULT");
    EXPECT_EQ(fmem::dual_folA_change(2), -1);
    ASSERT_EQ(fmem::list_init(0), 0);
    s = puts_sent();
    EXPECT_NE(std::find(s.begin(), s.end(), "put File@Access@Find#LMYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/,*.*.*"),
              s.end());
    // Another directory starts at DEFAULT; the File Edit page takes the
    // side's folder along.
    std::snprintf(FolA, sizeof FolA, "NEWS");
    // DirA now differs from the directory listed last, so list_init has to drop NEWS: a folder of
    // that name need not exist in SHOW1.
    std::snprintf(DirA, sizeof DirA, "SHOW1");
    ASSERT_EQ(fmem::list_init(0), 0);
    EXPECT_STREQ(FolA, "DEFAULT");
    std::snprintf(FolA, sizeof FolA, "NEWS");
    // The page is only requested here, through GL_CreatePage. The test then calls list_init(2)
    // itself, which picks up the device and folder of side A for side C.
    ASSERT_EQ(fmem::dual_detailA_sel(), 0);
    EXPECT_EQ(GL_CreatePage, 0x71510201u);
    ASSERT_EQ(fmem::list_init(2), 0);
    EXPECT_STREQ(FolC, "NEWS");
    EXPECT_EQ(DevC, STORE_HDD);
}

// Each list_init gives its search a new label, and answers are matched by that label. Results of
// an earlier search that arrive late return 0 and change nothing, so they cannot mix with the rows
// of the current one.
TEST_F(FmemXfer, ListingResultsReachTheSideOfTheirLabel)
{
    on_store(0, STORE_HDD);
    on_store(1, STORE_HDD, "SHOW1");
    ASSERT_EQ(fmem::list_init(0), 0);
    int old_label = FileFindIDA;
    ASSERT_GT(old_label, 0);
    ASSERT_EQ(fmem::list_init(0), 0);
    ASSERT_NE(FileFindIDA, old_label);
    const std::string file = std::string(kHdd) + "SWR000D001/MLOGO.FMEM_001.SFM";
    EXPECT_EQ(fmem::find_status(old_label, file.c_str(), ""), 0);
    EXPECT_EQ(fmem::find_status(FileFindIDA, file.c_str(), "01.02.2026 10:00"), 1);
    EXPECT_EQ(fmem::find_end(old_label), 0);
    EXPECT_EQ(ListMaxA, 0) << "no rows before the listing ends";
    EXPECT_EQ(fmem::find_end(FileFindIDA), 1);
    // The rows are built when the matching end arrives, not file by file. The row shows LOGO, the
    // file name without its M prefix and without number and extension.
    EXPECT_EQ(ListMaxA, 1);
    EXPECT_STREQ(fmem::ListA[0].name, "LOGO");
    EXPECT_TRUE(ListBase[1].empty());
}

// Three ways of counting meet here: the choice passed to dual_folA_change starts at 1, the list
// and the slot from register_num start at 0, and the folder's id is a third number. SPORT is
// choice 3, slot 2, id 7.
TEST_F(FmemXfer, TheRegisterSideChoosesAmongTheFrameMemoryFolders)
{
    folders({{0, "DEFAULT"}, {5, "NEWS"}, {7, "SPORT"}});
    on_store(0, STORE_REGISTER);
    ASSERT_EQ(fmem::get_follist_reg(0), 0);
    ASSERT_EQ(FolListREGMax, 3);
    EXPECT_STREQ(FolListREG[2].name, "SPORT");
    EXPECT_EQ(fmem::dual_folA_sel(), 0);
    EXPECT_EQ(fmem::dual_folA_change(4), -1);
    ASSERT_EQ(fmem::dual_folA_change(3), 0);
    EXPECT_STREQ(FolA, "SPORT");
    int slot = -1, count = -1;
    ASSERT_EQ(fmem::register_num(0, &slot, &count), 0);
    EXPECT_EQ(slot, 2);
    // No directory pane on the Register side.
    EXPECT_EQ(fmem::dual_dirA_sel(), -1);
}

// The block size may go up to the longer side, so it can exceed the rows of the side being copied.
// The copy must then stop at the last row of its source.
TEST_F(FmemXfer, TheBlockSizeReachesTheLongerSide)
{
    on_store(0, STORE_HDD);
    on_store(1, STORE_HDD, "SHOW1");
    std::vector<std::string> a, b;
    char n[128];
    for (int k = 0; k < 12; k++) {
        std::snprintf(n, sizeof n, "/mnt/data/user/root/SHOW1/FRAMEMEM/SWR000D001/MS%02d.FMEM_%03d.SFM", k, k + 1);
        b.push_back(n);
        // Side A gets a file only for the first three rounds, which makes the lists 3 and 12 rows
        // long.
        if (k < 3) {
            std::snprintf(n, sizeof n, "%sSWR000D001/MA%02d.FMEM_%03d.SFM", kHdd, k, k + 1);
            a.push_back(n);
        }
    }
    listed(0, a);
    listed(1, b);
    EXPECT_EQ(ListMaxA, 3);
    EXPECT_EQ(ListMaxB, 12);
    EXPECT_EQ(ListNumMax, 12);
    // A block of 5 on side A covers its 3 rows.
    ListNum = 5;
    ASSERT_EQ(fmem::dual_a2b_sel(), 0);
    // min(5, 3) = 3 rows, with one file each, as there are neither S partners nor files of the
    // second switcher.
    EXPECT_EQ(pairs().size(), 3u);
}

// --- File Edit: rename, delete, convert ------------------------------------------

class FmemFileEdit : public FmemXfer {
protected:
    void SetUp() override
    {
        FmemXfer::SetUp();
        // The File Edit functions are called without creating the page, so the current page number
        // is set by hand. It is the number dual_detailA_sel asks for.
        GL_NowPage = 0x71510201;
    }
    // Fills side C as if a listing had ended: rows, selection on the first row, and row count.
    // ListNum is left alone, so a test that wants a block sets it afterwards.
    static void register_c(const std::vector<int> &models, int kind = KIND_STILL)
    {
        register_rows(2, models, kind);
        ListSelC = 0;
        ListMaxC = static_cast<int>(models.size());
    }
};

// One visible name stands for the pair: the operator sees LOGO, and the rename puts the M and S
// back on both stills. A pause follows each line.
TEST_F(FmemFileEdit, RenamingOneStillOnTheRegisterSide)
{
    folders({{0, "DEFAULT"}});
    store({{1, "MLOGO"}, {2, "SLOGO"}});
    register_c({FMCtrl_GetStillIdx("MLOGO")});
    ASSERT_EQ(fmem::single_rename_sel(), 0);
    EXPECT_STREQ(fmem::FMDefaultName, "LOGO");
    puts();
    // An unchanged name has its own result, -2, apart from the -1 of a refused one. It queues
    // nothing, as the exact comparison after the next call shows.
    EXPECT_EQ(fmem::single_rename_exec("LOGO"), -2);
    EXPECT_EQ(fmem::single_rename_exec("TITLE"), 0);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Frame Mem@File@Rename Thumbnail@Single#MLOGO,MTITLE", "QX2WAIT#1",
                                                "put Frame Mem@File@Rename Thumbnail@Single#SLOGO,STITLE", "QX2WAIT#1"}));
    // A name the frame memory holds already, and one the filter empties.
    EXPECT_EQ(fmem::single_rename_exec("logo2"), 0);
    puts();
    store({{3, "MSKY"}});
    puts();
    EXPECT_EQ(fmem::single_rename_exec("SKY"), -1);
    const PaneNode *p = pane_titled("Invalid Name");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->text, "This name is already existing in\n\"DEFAULT\" folder.\nPlease enter other name.");
    // The newline is filtered out and leaves an empty name, which is refused like the existing
    // one. The empty queue below covers both refusals.
    EXPECT_EQ(fmem::single_rename_exec("\n"), -1);
    EXPECT_TRUE(puts().empty());
}

// Several stills cannot share one name, so each row gets a four-digit number from 0000. The number
// belongs to the row: MA and SA both get 0000, and MB, which has no partner, goes on with 0001.
TEST_F(FmemFileEdit, RenamingABlockOfStillsMakesASequence)
{
    store({{1, "MA"}, {2, "SA"}, {3, "MB"}, {4, "MC"}});
    register_c({FMCtrl_GetStillIdx("MA"), FMCtrl_GetStillIdx("MB"), FMCtrl_GetStillIdx("MC")});
    ListNum = 3;
    ASSERT_EQ(fmem::single_rename_sel(), 0);
    puts();
    EXPECT_EQ(fmem::single_rename_exec("NEWS"), 0);
    // Rename Sequence#1 and #0 must enclose all the renames, so an early exit between them would
    // leave the sequence open.
    EXPECT_EQ(puts(), (std::vector<std::string>{
                          "put Frame Mem@Clip@Rename Sequence#1",
                          "put Frame Mem@File@Rename Thumbnail@Single#MA,MNEWS0000", "QX2WAIT#1",
                          "put Frame Mem@File@Rename Thumbnail@Single#SA,SNEWS0000", "QX2WAIT#1",
                          "put Frame Mem@File@Rename Thumbnail@Single#MB,MNEWS0001", "QX2WAIT#1",
                          "put Frame Mem@File@Rename Thumbnail@Single#MC,MNEWS0002", "QX2WAIT#1",
                          "put Frame Mem@Clip@Rename Sequence#0",
                      }));
}

TEST_F(FmemFileEdit, RenamingAClipNumbersItsFramesAndDeletingPausesByLength)
{
    std::vector<pages_kit::Reg> regs;
    for (int f = 0; f < 5; f++) {
        char n[16];
        std::snprintf(n, sizeof n, "MCL%04d", f);
        regs.push_back({f + 1, n});
    }
    store(regs);
    set_file_type(TYPE_CLIP);
    register_c({FMCtrl_GetClipIdx("MCL0000")}, KIND_CLIP);
    ASSERT_EQ(fmem::single_rename_sel(), 0);
    // The clip's base name is what remains of MCL0000 without the prefix letter and the four frame
    // digits.
    EXPECT_STREQ(fmem::FMDefaultName, "CL");
    puts();
    ASSERT_EQ(fmem::single_rename_exec("RUN"), 0);
    std::vector<std::string> want = {"put Frame Mem@Clip@Rename Sequence#1"};
    for (int f = 0; f < 5; f++) {
        char l[96];
        std::snprintf(l, sizeof l, "put Frame Mem@File@Rename Thumbnail@Single#MCL%04d,MRUN%04d", f, f);
        want.push_back(l);
        want.push_back("QX2WAIT#1");
    }
    want.push_back("put Frame Mem@Clip@Rename Sequence#0");
    EXPECT_EQ(puts(), want);
    ASSERT_EQ(fmem::single_delete_sel(), 0);
    EXPECT_NE(fmem::DetailDelete_PaneID, 0);
    puts();
    ASSERT_EQ(fmem::single_delete_exec(1), 0);
    // A clip is deleted by one line with its base name, not frame by frame. Five frames are
    // followed by a wait of 101; the thirty-frame clip in the next test gets 301.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Frame Mem@Clip@Delete#0,MCL", "QX2WAIT#101"}));
}

TEST_F(FmemFileEdit, DeletingAThirtyFrameClipPausesLonger)
{
    std::vector<pages_kit::Reg> regs;
    for (int f = 0; f < 30; f++) {
        char n[16];
        std::snprintf(n, sizeof n, "MLG%04d", f);
        regs.push_back({f + 1, n});
        std::snprintf(n, sizeof n, "SLG%04d", f);
        // The S frames sit in registers 41 to 70, away from the M frames in 1 to 30. The two
        // halves of a clip belong together by name, not by neighbouring numbers.
        regs.push_back({f + 41, n});
    }
    store(regs);
    set_file_type(TYPE_CLIP);
    register_c({FMCtrl_GetClipIdx("MLG0000")}, KIND_CLIP);
    ASSERT_EQ(fmem::single_delete_sel(), 0);
    puts();
    // Declining returns 0 as well and queues nothing. On the Register side the selection survives
    // it, so the confirmed call below works without a new single_delete_sel.
    ASSERT_EQ(fmem::single_delete_exec(0), 0);
    EXPECT_TRUE(puts().empty());
    ASSERT_EQ(fmem::single_delete_exec(1), 0);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Frame Mem@Clip@Delete#1,MLG", "QX2WAIT#301"}));
}

// A rename in a store is a move. Bank (FMEX), number and extension stay as they were; the name
// changes, and the file leaves SWR001D001 for the generic SWR000D001.
TEST_F(FmemFileEdit, AStoreRenameKeepsNumbersAndMovesIntoTheGenericFolder)
{
    select(897, 0);
    on_store(2, STORE_HDD);
    listed(2, {std::string(kHdd) + "SWR001D001/MLOGO.FMEX_007.SFA", std::string(kHdd) + "SWR001D001/SLOGO.FMEX_008.SFA"});
    ListSelC = 0;
    set_file_type(TYPE_ALL);
    ASSERT_EQ(list_type_init(2), 0);
    // MLOGO and SLOGO form a single row, so the one selected row renames two files.
    ASSERT_EQ(ListMaxC, 1);
    ASSERT_EQ(fmem::single_rename_sel(), 0);
    sent();
    ASSERT_EQ(fmem::single_rename_exec("TITLE"), 0);
    EXPECT_EQ(pairs(), (std::vector<std::string>{
                           hdd("SWR001D001", "MLOGO.FMEX_007.SFA") + " > " + hdd("SWR000D001", "MTITLE.FMEX_007.SFA"),
                           hdd("SWR001D001", "SLOGO.FMEX_008.SFA") + " > " + hdd("SWR000D001", "STITLE.FMEX_008.SFA"),
                       }));
    std::vector<std::string> s = puts_sent();
    EXPECT_NE(std::find(s.begin(), s.end(),
                        "put File@Access@Move#L" + hdd("SWR001D001", "MLOGO.FMEX_007.SFA") + "," +
                            hdd("SWR000D001", "MTITLE.FMEX_007.SFA")),
              s.end());
}

TEST_F(FmemFileEdit, AStoreDeleteAsksThenRemovesEveryFile)
{
    on_store(2, STORE_HDD);
    listed(2, {std::string(kHdd) + "SWR000D001/MA.FMEM_001.SFM", std::string(kHdd) + "SWR000D002/MA.FMEM_004.SFM"});
    ListSelC = 0;
    ASSERT_EQ(fmem::single_delete_sel(), 0);
    const PaneNode *p = pane_titled("Delete");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->text, "This operation will cause the data to be\ndeleted in the file.\n\nContinue?");
    // The list is built before the question is answered. An entry without a destination stands for
    // a removal, and one row covers the files of both switchers.
    EXPECT_EQ(pairs(), (std::vector<std::string>{hdd("SWR000D001", "MA.FMEM_001.SFM") + " > ",
                                                 hdd("SWR000D002", "MA.FMEM_004.SFM") + " > "}));
    sent();
    ASSERT_EQ(fmem::single_delete_exec(1), 0);
    std::vector<std::string> s = puts_sent();
    EXPECT_NE(std::find(s.begin(), s.end(), "put File@Access@Remove#L" + hdd("SWR000D001", "MA.FMEM_001.SFM")), s.end());
    // Declined: the list is dropped.
    File_Reset();
    fmem::FileXferList = nullptr;
    ASSERT_EQ(fmem::single_delete_sel(), 0);
    // Unlike on the Register side, declining here has a list to throw away. If it stayed, a later
    // transfer would find the pending removals still in place.
    ASSERT_EQ(fmem::single_delete_exec(0), 0);
    EXPECT_EQ(fmem::FileXferList, nullptr);
}

// Converting moves files from FMEM to FMEX within their folder and numbers them anew, frame by
// frame with M before S. Frame f gets 2f + 1 and 2f + 2, so the S file of frame 9 goes from 049 to
// 020.
TEST_F(FmemFileEdit, ConvertingAStoredClipNumbersItsFilesInTheOtherBank)
{
    select(897, 0);
    on_store(2, STORE_HDD);
    std::vector<std::string> files;
    for (int f = 0; f < 10; f++) {
        char n[128];
        std::snprintf(n, sizeof n, "%sSWR000D001/MRUN%04d.FMEM_%03d.SFM", kHdd, f, 20 + f);
        files.push_back(n);
        std::snprintf(n, sizeof n, "%sSWR000D001/SRUN%04d.FMEM_%03d.SFM", kHdd, f, 40 + f);
        files.push_back(n);
    }
    listed(2, files);
    set_file_type(TYPE_CLIP);
    ASSERT_EQ(list_type_init(2), 0);
    ListSelC = 0;
    // There is no separate exec step for a conversion: the complete list of 10 frames times 2
    // files exists once this returns.
    ASSERT_EQ(single_convert_sel(), 0);
    std::vector<std::string> p = pairs();
    ASSERT_EQ(p.size(), 20u);
    EXPECT_EQ(p[0], hdd("SWR000D001", "MRUN0000.FMEM_020.SFM") + " > " + hdd("SWR000D001", "MRUN0000.FMEX_001.SFM"));
    EXPECT_EQ(p[1], hdd("SWR000D001", "SRUN0000.FMEM_040.SFM") + " > " + hdd("SWR000D001", "SRUN0000.FMEX_002.SFM"));
    EXPECT_EQ(p[19], hdd("SWR000D001", "SRUN0009.FMEM_049.SFM") + " > " + hdd("SWR000D001", "SRUN0009.FMEX_020.SFM"));
    // Not on the Register side, not for stills.
    File_Reset();
    fmem::FileXferList = nullptr;
    set_file_type(TYPE_STILL);
    EXPECT_EQ(single_convert_sel(), -1);
    on_store(2, STORE_REGISTER);
    EXPECT_EQ(single_convert_sel(), -1);
}

TEST_F(FmemFileEdit, ARenameOfAnAllBlockMixingBanksIsRefused)
{
    on_store(2, STORE_HDD);
    listed(2, {std::string(kHdd) + "SWR000D001/MA.FMEM_001.SFM", std::string(kHdd) + "SWR000D001/MB.FMEX_001.SFM"});
    set_file_type(TYPE_ALL);
    ASSERT_EQ(list_type_init(2), 0);
    ListSelC = 0;
    // The block must span both rows for the refusal, since either file alone belongs to one bank.
    // The check comes at selection time, before a new name is asked for.
    ListNum = 2;
    EXPECT_EQ(fmem::single_rename_sel(), -1);
    const PaneNode *p = pane_titled("Rename");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->text, "This operation is inhibited because of the\nillegal combination in the selected files.");
}

} // namespace
