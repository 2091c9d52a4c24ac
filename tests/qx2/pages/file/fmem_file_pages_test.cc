// The frame-memory File pages 7151.200 and 7151.201 in-process, and the Find
// of a side: store listings shown as paired rows, the file-type selector
// with and without extended capacity, the jump to the File Edit page, and
// the search over the shown folder, the other folders of the store or of
// the frame memory, and back.
#include "qx2/pages/file/pc_file_fmem.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/fmem_sides_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace fmem;
using fmem_sides_kit::kHdd;

// The tests drive the page code from outside: they open a page, stand in for the file client by
// sending listing messages with lmsg, and then read the page's own globals. Those globals outlive
// a single test, so SetUp and TearDown both put the ones used by the find and the file-type
// selector back to a known state.
class FmemPages : public fmem_sides_kit::SidesTest {
protected:
    void SetUp() override
    {
        SidesTest::SetUp();
        Extended_Capacity = 0;
        GL_FM_Find_Str[0] = 0;
        GL_FM_Find_Window = GL_FM_Find_Indicator = GL_FM_Find_PaneID = 0;
    }
    void TearDown() override
    {
        // Going to another page comes first, while the kit is still set up, because leaving a File
        // page drops a find that is still waiting for answers. Clearing the globals before that
        // would let the page being left write to them again.
        CreatePage(0x00110000);
        Extended_Capacity = 0;
        GL_FM_Find_Str[0] = 0;
        GL_FM_Find_Window = GL_FM_Find_Indicator = GL_FM_Find_PaneID = 0;
        SidesTest::TearDown();
    }
    // A listing result and the listing's end for a label, as the client
    // reports them.
    static void listing(int label, const std::vector<std::string> &paths)
    {
        // Each path goes out as its own status message, and one end message with the same label
        // closes the listing. An empty vector therefore sends the end alone, which stands for a
        // folder without files.
        for (const std::string &p : paths)
            lmsg(LMSG_FILESTATUS, 64, label, MsgArg(p.c_str()));
        lmsg(LMSG_FINDEND, 64, label);
    }
    // Builds the full path a client would report. DEFAULT is the store's base folder, the other
    // folders lie under FMEMFOL: disk("NEWS", "SWR000D001/MA.FMEM_001.SFM") gives
    // "MYHOST:/mnt/data/user/root/SYSTEM/FMEMFOL/NEWS/SWR000D001/MA.FMEM_001.SFM".
    static std::string disk(const std::string &folder, const std::string &file)
    {
        std::string dir = folder == "DEFAULT" ? std::string(kHdd)
                                              : "/mnt/data/user/root/SYSTEM/FMEMFOL/" + folder + "/";
        return "MYHOST:" + dir + file;
    }
    // Writes the side's folder list straight into the globals instead of having it listed. The
    // order of the names matters, since the search walks the folders by index. There must be no
    // more names than FolListHDD[side] has entries.
    static void folders_of(int side, const std::vector<std::string> &names)
    {
        FolListHDDMax[side] = 0;
        for (const std::string &n : names) {
            FileDirEntry &e = FolListHDD[side][FolListHDDMax[side]++];
            std::snprintf(e.name, sizeof e.name, "%s", n.c_str());
            e.date[0] = 0;
        }
    }
    // Gives the names in row order, so a comparison with it checks the sorting of the rows as well
    // as their content.
    static std::vector<std::string> names(int side)
    {
        std::vector<std::string> out;
        for (const FmemRow &r : *side_rows(side))
            out.push_back(r.name);
        return out;
    }
    // Answers every folder find the search starts with the files the map
    // holds for that folder (none for the others); the folders searched.
    std::vector<std::string> answer_finds(const std::vector<std::pair<std::string, std::vector<std::string>>> &files)
    {
        std::vector<std::string> searched;
        // A finished search sets Find_FileFindID to -1, which ends the loop. The guard stops a
        // search that never ends after 200 folders, so that the test fails on its expectations
        // instead of hanging.
        for (int guard = 0; Find_FileFindID >= 0 && guard < 200; guard++) {
            int side = Sort_Find_ABC, count = 0;
            const FileDirEntry *list = side == 0 ? FolListHDD[0] : FolListHDD[side];
            count = FolListHDDMax[side];
            // An index beyond the list is recorded as "?". It matches no folder in the map, so it
            // is answered as empty and shows up in the returned vector.
            std::string folder = Find_FolListIdx < count ? list[Find_FolListIdx].name : "?";
            searched.push_back(folder);
            // The label is kept for the whole answer, because the end message below makes the
            // search go on to its next folder or finish, and either changes Find_FileFindID.
            int label = Find_FileFindID;
            for (const auto &[f, paths] : files)
                if (f == folder)
                    for (const std::string &p : paths)
                        lmsg(LMSG_FILESTATUS, 64, label, MsgArg(disk(f, p).c_str()));
            lmsg(LMSG_FINDEND, 64, label);
        }
        return searched;
    }
    // Side A on the disk's shown folder with these files listed.
    void side_a_disk(const std::string &folder, const std::vector<std::string> &files)
    {
        on_store(0, STORE_HDD);
        on_store(1, STORE_HDD);
        open(0x71510200);
        // The folder and the remembered store and directory are set after the page is open, and
        // list_init(0) then starts the side again with them. FileFindIDA is read after that call,
        // so the listing carries the label in force at that point.
        std::snprintf(FolA, sizeof FolA, "%s", folder.c_str());
        DevA_OLD = STORE_HDD;
        std::snprintf(DirA_OLD, sizeof DirA_OLD, "SYSTEM");
        fmem::list_init(0);
        std::vector<std::string> paths;
        for (const std::string &f : files)
            paths.push_back(disk(folder, f));
        listing(FileFindIDA, paths);
        GettingFolListHDD[0] = 0;
    }
};

TEST_F(FmemPages, FileFrameMemoryFindsTheFolderPagesInTheNewMode)
{
    SYS_FmemV6 = 1;
    // The ids asked for end in 000 and 001, while the tables found are those of 200 and 201: with
    // SYS_FmemV6 set, the lookup leads to the frame-memory pages.
    const PageTable *dual = SearchPageTable(0x71510000), *single = SearchPageTable(0x71510001);
    ASSERT_NE(dual, nullptr);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(dual->id, 0x71510200u);
    EXPECT_EQ(single->id, 0x71510201u);
    open(0x71510200);
    EXPECT_EQ(RegionGrp, FMEM_ROW);
}

TEST_F(FmemPages, MainAndSubOfOneStillListAsOnePairedRow)
{
    on_store(0, STORE_HDD);
    on_store(1, STORE_HDD);
    open(0x71510200);
    // A label of 0 or more shows that opening the page has started a listing. Without one the
    // messages below would have nothing to answer.
    ASSERT_GE(FileFindIDA, 0);
    // The two files share directory and name and differ in the leading M or S and in their number.
    // They make one row named LOGO, without the leading letter, and pair is set to 1.
    listing(FileFindIDA, {disk("DEFAULT", "SWR000D001/MLOGO.FMEM_012.SFM"), disk("DEFAULT", "SWR000D001/SLOGO.FMEM_013.SFM")});
    ASSERT_EQ(fmem::ListA.size(), 1u);
    EXPECT_STREQ(fmem::ListA[0].name, "LOGO");
    EXPECT_EQ(fmem::ListA[0].pair, 1);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "LOGO");
    EXPECT_STREQ(LS_GetData(1, 0, 0), "1");
    EXPECT_EQ(ListMaxA, 1);
}

TEST_F(FmemPages, WithoutExtendedCapacityOnlyStillAndClipAreChosen)
{
    // The type is set before the page opens, so that opening has to replace a choice that is not
    // available without extended capacity.
    set_file_type(TYPE_EXTCLIP);
    on_store(0, STORE_HDD);
    open(0x71510200);
    EXPECT_EQ(file_type(), TYPE_STILL);
    EXPECT_EQ(FileTypeX, 334);
    struct Touch {
        int x, y, type;
    };
    // The selectors start at x 334 and repeat every 69 pixels; y 126 and 171 still hit, 125 and
    // 172 miss. For example, 334 + 69 + 60 = 463 lies 60 pixels into the second step, past the
    // selector itself. The order counts: the first five touches must leave Still set, the sixth
    // changes to Clip, and so the last one really has to switch back.
    const Touch touches[] = {
        {334 + 69 * 2 + 10, 140, TYPE_STILL}, // Ext Clip is not offered
        {334 + 69 * 3 + 10, 140, TYPE_STILL}, // nor All
        {334 + 69 + 10, 125, TYPE_STILL},     // above the selectors
        {334 + 69 + 10, 172, TYPE_STILL},     // below them
        {334 + 69 + 60, 140, TYPE_STILL},     // between two selectors
        {334 + 69 + 10, 126, TYPE_CLIP},
        {334 + 10, 171, TYPE_STILL},
    };
    for (const Touch &t : touches) {
        lmsg(MSG_TOUCHDOWN, t.x, t.y);
        EXPECT_EQ(file_type(), t.type) << t.x << "," << t.y;
    }
}

TEST_F(FmemPages, WithExtendedCapacityAllFourAreChosenAndTheSelectorsMoveLeft)
{
    Extended_Capacity = 1;
    on_store(0, STORE_HDD);
    open(0x71510200);
    // This is one step of 69 to the left of the 334 used without extended capacity. The touches
    // below land at x 408 and 477, in the third and fourth selector.
    EXPECT_EQ(FileTypeX, 265);
    lmsg(MSG_TOUCHDOWN, 265 + 69 * 2 + 5, 150);
    EXPECT_EQ(file_type(), TYPE_EXTCLIP);
    lmsg(MSG_TOUCHDOWN, 265 + 69 * 3 + 5, 150);
    EXPECT_EQ(file_type(), TYPE_ALL);
    // Selecting the type already set changes nothing.
    EXPECT_EQ(fmem_filetype_sel(TYPE_ALL), -1);
}

TEST_F(FmemPages, TheConvertButtonFollowsTheFileTypeOnAStore)
{
    Extended_Capacity = 1;
    // The File Edit page works on side C, index 2, so its store is the one that matters here.
    on_store(2, STORE_HDD);
    open(0x71510201);
    struct Case {
        int type;
        bool shown;
        const char *caption;
    };
    const Case cases[] = {{TYPE_CLIP, true, "Clip ->\nExt Clip"}, {TYPE_EXTCLIP, true, "Ext Clip ->\nClip"},
                          {TYPE_ALL, false, nullptr}, {TYPE_STILL, false, nullptr}};
    // Neighbouring cases have different types, so each call is a real change and returns 0;
    // choosing the type already set would not.
    for (const Case &c : cases) {
        ASSERT_EQ(fmem_edit_filetype_sel(c.type), 0);
        const ButtonEntry *b = BT_Find(6);
        ASSERT_NE(b, nullptr);
        // A zero in disable[7] means the button is shown. The caption is compared just for the
        // types that show it.
        EXPECT_EQ(b->disable[7] == 0, c.shown) << c.type;
        if (c.caption) {
            EXPECT_STREQ(b->caption, c.caption);
        }
    }
}

// The register pages of the effect banks 101-300 number their rows from
// 101, 201 or 301; the frame-memory pages after them count from 1 again:
// knob value v is row v - 1 on every side, and a touched row shows its
// number + 1.
TEST_F(FmemPages, AfterAnEffectBankPageTheRowsCountFromOneAgain)
{
    for (uint32_t bank_page : {0x71220000u, 0x71230000u, 0x71240000u}) {
        on_store(0, STORE_HDD);
        on_store(1, STORE_HDD);
        open(bank_page);
        // Makes sure the bank page really left a first row number above 1. Otherwise the checks
        // below would pass without proving that the numbering starts again.
        ASSERT_GT(ListMinA, 1) << std::hex << bank_page;
        open(0x71510200);
        listing(FileFindIDA, {disk("DEFAULT", "SWR000D001/MA.FMEM_001.SFM"), disk("DEFAULT", "SWR000D001/MB.FMEM_002.SFM"),
                              disk("DEFAULT", "SWR000D001/MC.FMEM_003.SFM")});
        listing(FileFindIDB, {disk("DEFAULT", "SWR000D001/MA.FMEM_001.SFM"), disk("DEFAULT", "SWR000D001/MB.FMEM_002.SFM")});
        ASSERT_EQ(ListMaxA, 3) << std::hex << bank_page;
        ASSERT_EQ(ListMaxB, 2) << std::hex << bank_page;
        // The side decides which function is called, and the knob number serves the failure text.
        // Each side first moves away from row 0 and then back to it: on side A value 3 gives row 2
        // and value 1 gives row 0.
        const struct {
            int knob, value, side, row;
        } turns[] = {{1, 3, 0, 2}, {1, 1, 0, 0}, {2, 2, 1, 1}, {2, 1, 1, 0}};
        for (const auto &t : turns) {
            EXPECT_EQ(t.side == 0 ? dual_knob_listA(t.value) : dual_knob_listB(t.value), 0)
                << std::hex << bank_page << std::dec << " knob " << t.knob << " value " << t.value;
            EXPECT_EQ(t.side == 0 ? ListSelA : ListSelB, t.row)
                << std::hex << bank_page << std::dec << " knob " << t.knob << " value " << t.value;
        }
        // Row 1 is touched, so the number box must read 2, the reverse of the knob's value - 1.
        EXPECT_EQ(dual_listA_sel(1), 0);
        EXPECT_EQ(NB_GetVar(1), 2) << std::hex << bank_page;
        press("LOCAL@File@Single@Detail A");
        open(0x71510201);
        listing(FileFindIDC, {disk("DEFAULT", "SWR000D001/MA.FMEM_001.SFM"), disk("DEFAULT", "SWR000D001/MB.FMEM_002.SFM"),
                              disk("DEFAULT", "SWR000D001/MC.FMEM_003.SFM")});
        ASSERT_EQ(ListMaxC, 3) << std::hex << bank_page;
        EXPECT_EQ(single_knob_list(3), 0) << std::hex << bank_page;
        EXPECT_EQ(ListSelC, 2) << std::hex << bank_page;
    }
}

// Choosing rows on the File Edit page moves the block and leaves Rename
// and Delete as they are: they work on any block of a side with rows.
TEST_F(FmemPages, ChoosingRowsOnTheFileEditPageKeepsRenameAndDelete)
{
    on_store(0, STORE_HDD);
    on_store(1, STORE_HDD);
    open(0x71510200);
    listing(FileFindIDA, {disk("DEFAULT", "SWR000D001/MA.FMEM_001.SFM"), disk("DEFAULT", "SWR000D001/MB.FMEM_002.SFM"),
                          disk("DEFAULT", "SWR000D001/MC.FMEM_003.SFM")});
    press("LOCAL@File@Single@Detail A");
    open(0x71510201);
    listing(FileFindIDC, {disk("DEFAULT", "SWR000D001/MA.FMEM_001.SFM"), disk("DEFAULT", "SWR000D001/MB.FMEM_002.SFM"),
                          disk("DEFAULT", "SWR000D001/MC.FMEM_003.SFM")});
    ASSERT_EQ(ListMaxC, 3);
    // The steps build on each other: the touch goes to row 2, the position knob's value 1 brings
    // the cursor back to row 0, and the block-size knob and select-all must leave it there.
    const struct {
        const char *what;
        int msg, ax, bx, row;
    } steps[] = {
        {"row touched", LMSG_LISTSEL, 1, 2, 2},
        {"position knob", LMSG_KNOBVAR, 1, 1, 0},
        {"block-size knob", LMSG_KNOBVAR, 3, 2, 0},
        {"select-all", LMSG_LISTFLASH, 1, 0, 0},
    };
    for (const auto &st : steps) {
        lmsg(st.msg, st.ax, st.bx);
        EXPECT_EQ(ListSelC, st.row) << st.what;
        // BT_GetVisible gives 0 here for buttons that can be used, the opposite of what its name
        // suggests.
        EXPECT_EQ(BT_GetVisible(3), 0) << st.what << ": Rename";
        EXPECT_EQ(BT_GetVisible(4), 0) << st.what << ": Delete";
    }
}

// Each side's store, directory and folder buttons are joined by short white
// lines across the gaps between them.
TEST_F(FmemPages, TheSideButtonsAreJoinedByLines)
{
    on_store(0, STORE_HDD);
    on_store(1, STORE_HDD);
    open(0x71510200);
    // The page has to be drawn before pixels can be read from the screen.
    tick(200);
    // Three points are read in each of four gaps, two per side. Side B's gaps lie 308 pixels to
    // the right of side A's: 189 + 308 = 497 and 289 + 308 = 597.
    for (int x : {189, 194, 199, 289, 294, 299, 497, 502, 507, 597, 602, 607})
        EXPECT_EQ(screen.pixel(x, 99), 0xFFFFFFu) << x;
    // These points lie between the two sides, which must not be joined to each other.
    for (int x : {398, 402})
        EXPECT_NE(screen.pixel(x, 99), 0xFFFFFFu) << x;
}

TEST_F(FmemPages, FileEditOnSideBOpensItsFolderCursorAndRowCount)
{
    on_store(0, STORE_HDD);
    on_store(1, STORE_HDD);
    open(0x71510200);
    std::snprintf(FolB, sizeof FolB, "NEWS");
    DevB_OLD = STORE_HDD;
    fmem::list_init(1);
    listing(FileFindIDB, {disk("NEWS", "SWR000D001/MA.FMEM_001.SFM"), disk("NEWS", "SWR000D001/MB.FMEM_002.SFM"),
                          disk("NEWS", "SWR000D001/MC.FMEM_003.SFM")});
    ASSERT_EQ(ListMaxB, 3);
    // Knob 3 sets the block size to 2 and knob 2 puts side B's cursor on row 1. Both values must
    // turn up again on side C below.
    lmsg(LMSG_KNOBVAR, 3, 2);
    lmsg(LMSG_KNOBVAR, 2, 2);
    ASSERT_EQ(ListSelB, 1);
    press("LOCAL@File@Single@Detail B");
    // The press just requests the page through GL_CreatePage; the test then opens it itself.
    ASSERT_EQ(GL_CreatePage, 0x71510201u);
    open(0x71510201);
    EXPECT_EQ(DevC, STORE_HDD);
    EXPECT_STREQ(FolC, "NEWS");
    ASSERT_GE(FileFindIDC, 0);
    listing(FileFindIDC, {disk("NEWS", "SWR000D001/MA.FMEM_001.SFM"), disk("NEWS", "SWR000D001/MB.FMEM_002.SFM"),
                          disk("NEWS", "SWR000D001/MC.FMEM_003.SFM")});
    EXPECT_EQ(ListMaxC, 3);
    // Cursor and block size come over from side B and must still hold once side C's own listing
    // has arrived.
    EXPECT_EQ(ListSelC, 1);
    EXPECT_EQ(ListNum, 2);
    EXPECT_EQ(names(2), (std::vector<std::string>{"A", "B", "C"}));
}

// --- find ---------------------------------------------------------------------------

TEST_F(FmemPages, AWholeNameInAnotherFolderComesBeforeAPartOfANameInTheShownOne)
{
    // LOGO2 contains the text but is not the whole name, so the first pass leaves it alone and
    // goes on to the other folders.
    side_a_disk("DEFAULT", {"SWR000D001/MLOGO2.FMEM_001.SFM", "SWR000D001/MSKY.FMEM_002.SFM"});
    folders_of(0, {"DEFAULT", "NEWS", "SPORT"});
    sort_find_sel(0);
    // A result of 1 means the search is waiting for a folder's listing. It is 0 when the match was
    // found within the call and -1 when no search goes on.
    ASSERT_EQ(fmem_find_exec("LOGO"), 1);
    std::vector<std::string> searched = answer_finds({{"SPORT", {"SWR000D001/Mlogo.FMEM_004.SFM"}}});
    // DEFAULT is missing here because its rows are already loaded and need no new listing. The
    // match in SPORT is "logo", so upper and lower case count as equal.
    EXPECT_EQ(searched, (std::vector<std::string>{"NEWS", "SPORT"}));
    EXPECT_STREQ(FolA, "SPORT");
    EXPECT_EQ(names(0), (std::vector<std::string>{"logo"}));
    EXPECT_EQ(ListSelA, 0);
    EXPECT_EQ(GL_FM_Find_Window, 1);
    EXPECT_EQ(GL_FM_Find_Indicator, 0);
    EXPECT_TRUE(FindList.empty());
}

TEST_F(FmemPages, WithoutAWholeNameThePartOfANameIsSearchedAgain)
{
    side_a_disk("DEFAULT", {"SWR000D001/MSKY.FMEM_001.SFM", "SWR000D001/MTLOGO.FMEM_002.SFM"});
    folders_of(0, {"DEFAULT", "NEWS"});
    sort_find_sel(0);
    ASSERT_EQ(fmem_find_exec("logo"), 1);
    // Whole names: NEWS; then the part of a name is found in the shown
    // folder at once.
    EXPECT_EQ(answer_finds({}), (std::vector<std::string>{"NEWS"}));
    // Mode 1 is the pass that accepts a part of a name. TLOGO sorts after SKY, hence row 1.
    EXPECT_EQ(Find_Mode, 1);
    EXPECT_STREQ(FolA, "DEFAULT");
    EXPECT_EQ(ListSelA, 1);
}

TEST_F(FmemPages, AFindWhoseShownFolderIsGoneSearchesEachFolderOnceAndEnds)
{
    // GONE is not in the folder list, so the walk has no entry of its own to come back to and must
    // find its end in another way.
    side_a_disk("GONE", {"SWR000D001/MSKY.FMEM_001.SFM"});
    folders_of(0, {"DEFAULT", "NEWS", "SPORT"});
    sort_find_sel(0);
    ASSERT_EQ(fmem_find_exec("LOGO"), 1);
    // Each folder once by whole name, once more by part of the name, then
    // the search ends with the pane coming back.
    EXPECT_EQ(answer_finds({}),
              (std::vector<std::string>{"DEFAULT", "NEWS", "SPORT", "DEFAULT", "NEWS", "SPORT"}));
    EXPECT_EQ(Find_FileFindID, -1);
    EXPECT_STREQ(FolA, "GONE");
    EXPECT_EQ(GL_FM_Find_Window, 1);
    EXPECT_EQ(GL_FM_Find_Indicator, 0);
}

TEST_F(FmemPages, BackwardTheFoldersAreWalkedTheOtherWayAndFoundOnTheLastMatch)
{
    side_a_disk("NEWS", {"SWR000D001/MSKY.FMEM_001.SFM"});
    folders_of(0, {"DEFAULT", "NEWS", "SPORT"});
    std::snprintf(GL_FM_Find_Str, sizeof GL_FM_Find_Str, "LOGO");
    sort_find_sel(0);
    // Argument 0 searches backward and 1 forward, with the text in GL_FM_Find_Str. From NEWS at
    // index 1 the step back leads to DEFAULT at index 0. LOGO1 and LOGO3 are accepted on this
    // first walk although neither is the whole name.
    ASSERT_EQ(fmem_find_exec2(0), 1);
    std::vector<std::string> searched = answer_finds(
        {{"DEFAULT", {"SWR000D001/MLOGO1.FMEM_001.SFM", "SWR000D001/MX.FMEM_002.SFM", "SWR000D001/MLOGO3.FMEM_003.SFM"}}});
    EXPECT_EQ(searched, (std::vector<std::string>{"DEFAULT"}));
    EXPECT_STREQ(FolA, "DEFAULT");
    EXPECT_EQ(names(0), (std::vector<std::string>{"LOGO1", "LOGO3", "X"}));
    // Rows are sorted as LOGO1, LOGO3, X, so the last match is row 1, although its file was
    // reported third.
    EXPECT_EQ(ListSelA, 1);
}

TEST_F(FmemPages, AMatchInTheCursorRowChangesNothing)
{
    side_a_disk("DEFAULT", {"SWR000D001/MLOGO.FMEM_001.SFM", "SWR000D001/MSKY.FMEM_002.SFM"});
    folders_of(0, {"DEFAULT", "NEWS"});
    sort_find_sel(0);
    // The cursor already stands on LOGO in row 0. The call returns -1 without starting a find, and
    // the pane is asked for again.
    EXPECT_EQ(fmem_find_exec("LOGO"), -1);
    EXPECT_EQ(Find_FileFindID, -1);
    EXPECT_EQ(ListSelA, 0);
    EXPECT_EQ(GL_FM_Find_Window, 1);
}

TEST_F(FmemPages, NextWrapsToTheShownFolderAboveTheCursor)
{
    side_a_disk("DEFAULT", {"SWR000D001/MLOGO1.FMEM_001.SFM", "SWR000D001/MSKY.FMEM_002.SFM"});
    folders_of(0, {"DEFAULT", "NEWS"});
    // Value 2 puts the cursor on SKY in row 1, leaving the sole match above it. The forward search
    // passes NEWS first and then takes the shown folder from its top.
    lmsg(LMSG_KNOBVAR, 1, 2);
    ASSERT_EQ(ListSelA, 1);
    std::snprintf(GL_FM_Find_Str, sizeof GL_FM_Find_Str, "LOGO");
    sort_find_sel(0);
    ASSERT_EQ(fmem_find_exec2(1), 1);
    EXPECT_EQ(answer_finds({}), (std::vector<std::string>{"NEWS"}));
    EXPECT_EQ(ListSelA, 0);
}

TEST_F(FmemPages, AnEmptyNameSearchesNothingAndTheKeyboardGivesWayToThePane)
{
    on_store(0, STORE_HDD);
    open(0x71510200);
    EXPECT_EQ(fmem_find_exec(""), -1);
    EXPECT_EQ(Find_FileFindID, -1);
    EXPECT_EQ(GL_FM_Find_Window, 1);
    EXPECT_EQ(fmem_find_exec2(1), -1);
    // The pane opens again on the next tick, at side A's place.
    sort_find_sel(0);
    // The id is kept because closing the pane sets GL_FM_Find_PaneID to 0, while the quit message
    // must still name the pane.
    int pane = GL_FM_Find_PaneID;
    ASSERT_NE(pane, 0);
    // "Find" closes it with 16: the keyboard for the name opens.
    Pane_Quit(pane);
    lmsg(LMSG_PANEQUIT, pane, 16);
    EXPECT_NE(GetWindow(), 0);
    EXPECT_EQ(GL_FM_Find_PaneID, 0);
    EXPECT_EQ(GL_FM_Find_Window, 1);
}

TEST_F(FmemPages, ResultsOfAnotherLabelOrAfterLeavingArePassedOver)
{
    side_a_disk("DEFAULT", {"SWR000D001/MSKY.FMEM_001.SFM"});
    folders_of(0, {"DEFAULT", "NEWS"});
    sort_find_sel(0);
    ASSERT_EQ(fmem_find_exec("LOGO"), 1);
    int label = Find_FileFindID;
    // A label that is not the search's own must not add to the collected files, even though the
    // name would match.
    lmsg(LMSG_FILESTATUS, 64, label + 1000, MsgArg(disk("NEWS", "SWR000D001/MLOGO.FMEM_001.SFM").c_str()));
    EXPECT_TRUE(FindListBase.empty());
    CreatePage(0x00110000);
    EXPECT_EQ(Find_FileFindID, -1);
    // With no find running, the two handlers are called directly and must return 0 without taking
    // up the late result.
    EXPECT_EQ(find_find_tly(disk("NEWS", "SWR000D001/MLOGO.FMEM_001.SFM").c_str(), ""), 0);
    EXPECT_EQ(find_find_end_tly(), 0);
}

// The Register side searches the frame memory's folders at once.
TEST_F(FmemPages, OnTheRegisterTheOtherFoldersOfTheFrameMemoryAreSearched)
{
    bank(100);
    store({{1, "MSKY"}, {2, "MLOGO"}, {3, "MSEA"}});
    // The second list places stills in folders: still 2 in SPORT and still 3 in NEWS. Still 1 has
    // no entry and appears in DEFAULT, so side A starts with SKY alone.
    folders({{0, "DEFAULT"}, {1, "NEWS"}, {2, "SPORT"}}, {{2, 2}, {3, 1}});
    on_store(0, STORE_REGISTER);
    on_store(1, STORE_HDD);
    open(0x71510200);
    EXPECT_EQ(names(0), (std::vector<std::string>{"SKY"}));
    sort_find_sel(0);
    // The result is 0 and no listing has to be answered. The side has moved to SPORT by the time
    // the call returns, and FolderID follows with 2.
    EXPECT_EQ(fmem_find_exec("logo"), 0);
    EXPECT_STREQ(FolA, "SPORT");
    EXPECT_EQ(names(0), (std::vector<std::string>{"LOGO"}));
    EXPECT_EQ(FolderID, 2);
    // Nothing anywhere: the side stays as it is.
    EXPECT_EQ(fmem_find_exec("CLOUD"), -1);
    EXPECT_STREQ(FolA, "SPORT");
}

} // namespace
