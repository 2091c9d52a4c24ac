// The Frame Memory folder page 2551.0: the folder list with its counts,
// the selected run of folders, New, Rename and Delete with the names they
// refuse, and the default folder that is emptied rather than deleted.
#include "qx2/framemem/pc_fm2_folder.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pages_kit::PageTest;
using Lines = std::vector<std::string>;

constexpr uint32_t kPage = 0x25510000;

// Each test opens the page on the model it needs, plays the operator through lmsg(), press() or
// the core functions, and judges the result by the page's controls and by the lines sent()
// returns. sent() hands over what has come since its last call, so a bare sent() after setup
// discards the lines of opening and selecting; without it the exact comparisons would include
// them.
class FolderPage : public PageTest {
protected:
    // The page's own selection is cleared once the base fixture is up and again before the base
    // goes down, so no test inherits a run chosen by another.
    void SetUp() override
    {
        PageTest::SetUp();
        fmfolder::reset();
        bank(128);
    }
    void TearDown() override
    {
        fmfolder::reset();
        PageTest::TearDown();
    }
    // Default folder with registers 1 and 2 (a pair), Logos (id 1) with 3,
    // Backs (id 3) empty.
    void three_folders()
    {
        // The pair shares the name "pic" behind M and S, which makes it one still in the counts.
        // Ids 1 and 3 leave 2 free, and the test for new folders depends on that gap.
        store({{1, "Mpic"}, {2, "Spic"}, {3, "Mlogo"}});
        folders({{1, "Logos"}, {3, "Backs"}}, {{3, 1}});
    }
    // A null cell reads as "", since a std::string must not be built from a null pointer. A blank
    // cell and an absent one therefore look alike here.
    static std::string cell(int column, int row)
    {
        const char *t = LS_GetData(1, column, row);
        return t ? t : "";
    }
    // The button must exist on the open page: the result of BT_Find is dereferenced directly.
    static bool disabled(int id) { return BT_Find(id)->disable[7] != 0; }
};

TEST_F(FolderPage, ListsEveryFolderWithItsCounts)
{
    three_folders();
    open(kPage);
    ASSERT_EQ(FMCtrl_GetFolderNum(), 3);
    EXPECT_EQ(LS_GetNData(1), 3);
    for (int row = 0; row < 3; row++)
        EXPECT_EQ(cell(0, row), std::to_string(row + 1));
    EXPECT_EQ(cell(1, 1), FMCtrl_GetFolderName(1));
    // Rows are looked up by id because the two differ: id 3 has to lie in one of the rows 0 to 2.
    int logos = FMCtrl_GetFolderIdx(1), backs = FMCtrl_GetFolderIdx(3);
    EXPECT_EQ(cell(3, 0), "1"); // the pair is one still
    EXPECT_EQ(cell(3, logos), "1");
    // A folder without stills shows a blank count, not "0".
    EXPECT_EQ(cell(3, backs), "");
    EXPECT_EQ(cell(4, 0), "");
    EXPECT_FALSE(disabled(33));
    // Knob 1 holds the first selected folder counted from 1, knob 2 the length of the run.
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_EQ(NB_GetVar(2), 1);
}

TEST_F(FolderPage, TheRunOfSelectedFoldersEndsAtTheLastFolder)
{
    three_folders();
    open(kPage);
    lmsg(LMSG_KNOBVAR, 2, 3);
    lmsg(LMSG_LISTSEL, 1, 2);
    // The run keeps its length and the start gives way: with 3 folders and a run of 3 the start
    // can be at most 3 - 3 = 0, so touching row 2 still selects from row 0.
    EXPECT_EQ(fmfolder::selected_index(), 0);
    EXPECT_EQ(fmfolder::selected_num(), 3);
    lmsg(LMSG_KNOBVAR, 2, 2);
    lmsg(LMSG_KNOBVAR, 1, 3);
    // Knob value 3 asks for index 2, but a run of 2 must start at 3 - 2 = 1 or before. The knob is
    // written back to match, 1 + 1 = 2.
    EXPECT_EQ(fmfolder::selected_index(), 1);
    EXPECT_EQ(NB_GetVar(1), 2);
    // Out-of-range touches and knob values are kept inside the list.
    lmsg(LMSG_LISTSEL, 1, 99);
    lmsg(LMSG_KNOBVAR, 2, 1 << 30);
    EXPECT_GE(fmfolder::selected_index(), 0);
    // Start and length are each plausible alone, so their sum is what shows that the run ends
    // inside the list.
    EXPECT_LE(fmfolder::selected_index() + fmfolder::selected_num(), 3);
}

TEST_F(FolderPage, DeleteOfTheDefaultFolderNeedsContentsOrARun)
{
    folders({{1, "Logos"}});
    open(kPage);
    // The empty default folder alone: nothing to delete, no rename.
    EXPECT_TRUE(disabled(34));
    EXPECT_TRUE(disabled(35));
    lmsg(LMSG_KNOBVAR, 2, 2);
    // The run now takes in Logos, a user folder, so there is something to delete even though the
    // default folder is empty.
    EXPECT_FALSE(disabled(35));
    // A run of two from the user folder would pass the last folder: it
    // starts at the default folder again.
    lmsg(LMSG_LISTSEL, 1, 1);
    EXPECT_EQ(fmfolder::selected_index(), 0);
    EXPECT_TRUE(disabled(34));
    lmsg(LMSG_KNOBVAR, 2, 1);
    lmsg(LMSG_LISTSEL, 1, 1);
    EXPECT_FALSE(disabled(34));
    EXPECT_FALSE(disabled(35));
}

TEST_F(FolderPage, DeletingARunDeletesUserFoldersAndEmptiesTheDefaultFolder)
{
    three_folders();
    open(kPage);
    lmsg(LMSG_KNOBVAR, 2, 3);
    sent();
    press("LOCAL@Frame Mem@Folder@Delete");
    int pane = Pane_GetActiveID();
    ASSERT_NE(pane, 0);
    EXPECT_STREQ(Pane_Find(pane)->text, "This operation will cause the folder and the data to be deleted.\nContinue?");
    lmsg(LMSG_PANEQUIT, pane, 1);
    Lines lines = sent();
    // (The pauses after each deletion stay in the program's queue.)
    Lines want = {"put Frame Mem@File@Delete Thumbnail@Single#Mpic", "put Frame Mem@File@Delete Thumbnail@Single#Spic"};
    // The default folder is emptied register by register, both halves of the pair by name, and
    // gets no folder delete. User folders go by id in list order, and Mlogo has no line of its
    // own.
    for (int i = 1; i < 3; i++)
        want.push_back("put Frame Mem@Folder@Delete#" + std::to_string(FMCtrl_GetFolderId(i)));
    EXPECT_EQ(lines, want);
    // No answers nothing.
    press("LOCAL@Frame Mem@Folder@Delete");
    // The pane's last argument is the answer: 1 above went ahead, 0 here must send nothing.
    lmsg(LMSG_PANEQUIT, Pane_GetActiveID(), 0);
    EXPECT_EQ(sent(), Lines{});
}

TEST_F(FolderPage, NamesThatAFolderMayNotTakeAreRefused)
{
    three_folders();
    open(kPage);
    sent();
    struct Case {
        const char *name;
        const char *why;
    };
    const Case cases[] = {
        {"default", "reserved"}, {"Pwon_ld", "reserved"}, {"com5", "reserved"}, {"LPT0", "reserved"},
        {"clock$", "reserved"},  {"logos", "exists"},     {"", "empty"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fmfolder::folder_new_core(c.name), -1);
        EXPECT_EQ(sent(), Lines{});
        // A refusal may show as a pane or as a window; both are cleared below so that the next
        // name can't pass on this one's message.
        EXPECT_TRUE(Pane_GetActiveID() != 0 || GetWindow() != 0);
        Pane_Reset();
        Window_Reset();
    }
}

TEST_F(FolderPage, ANewFolderTakesTheLowestFreeId)
{
    three_folders();
    open(kPage);
    sent();
    EXPECT_EQ(fmfolder::folder_new_core("Titles"), 0);
    // A new folder goes out as a rename of an unused id: 1 and 3 are taken, so 2 is used.
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Folder@Rename#2,Titles"});
}

TEST_F(FolderPage, RenameSendsTheSelectedFoldersIdUnlessTheNameIsUnchanged)
{
    three_folders();
    open(kPage);
    int logos = FMCtrl_GetFolderIdx(1);
    lmsg(LMSG_LISTSEL, 1, logos);
    sent();
    // Case is ignored when names are compared, so "LOGOS" counts as the unchanged "Logos", just as
    // "logos" counts as existing for a new folder.
    EXPECT_EQ(fmfolder::folder_rename_core("LOGOS"), -1);
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(fmfolder::folder_rename_core("Backs"), -1);
    EXPECT_EQ(sent(), Lines{});
    Pane_Reset();
    Window_Reset();
    EXPECT_EQ(fmfolder::folder_rename_core("Logo2"), 0);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Folder@Rename#1,Logo2"});
}

TEST_F(FolderPage, WithTwelveFoldersNewIsDisabled)
{
    std::vector<std::pair<int, std::string>> names;
    // Eleven user folders and the default one make the twelve that fill the table.
    for (int id = 1; id < 12; id++)
        names.emplace_back(id, "F" + std::to_string(id));
    folders(names);
    open(kPage);
    EXPECT_EQ(FMCtrl_GetFolderNum(), 12);
    EXPECT_TRUE(disabled(33));
    sent();
    // The call returns 0 although nothing is sent, so its result alone doesn't tell whether a
    // folder was asked for.
    EXPECT_EQ(fmfolder::folder_new_core("More"), 0);
    EXPECT_EQ(sent(), Lines{});
}

TEST_F(FolderPage, TheListFollowsTheModel)
{
    three_folders();
    open(kPage);
    EXPECT_EQ(LS_GetNData(1), 3);
    folders({{2, "Extra"}});
    // folders() added id 2 beside the three already there; this message has the page read the
    // model again, and 3 rows become 4.
    lmsg(LMSG_FMFOLDERCHANGE, 0, 0);
    EXPECT_EQ(LS_GetNData(1), 4);
}

} // namespace
