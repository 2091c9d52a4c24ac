// The Move, Delete and Rename pages over a frame memory the tests fill
// through the switcher's notifications: runs of files, Select All, the
// commands and pauses each operation sends, the file selected again after
// the model's rebuild (also far down a long list), the name checks of
// Rename and the destination grid of Move.
#include "qx2/draw/window.h"
#include "qx2/draw/window_kinds.h"
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm2_file.h"
#include "qx2/framemem/pc_fm2_local.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "tests/qx2/support/fmem_file_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using pages_kit::Reg;

// The helpers read pcfm2 afresh on each call and keep no pointer of their own, so they stay usable
// after a rebuild. File numbers passed to them or returned by them count from 0, while the panel's
// knob values count from 1.
class FilePageTest : public fmem_file_kit::FilePagesTest {
protected:
    static FileList *list() { return pcfm2::area_list(); }
    static int sel() { return pcfm2::selected_index(); }
    // -1 tells "no list" apart from an empty list, which gives 0.
    static int shown() { return list() ? list()->shown : -1; }
    static std::string name(int i)
    {
        // A null name becomes an empty string, because a std::string must not be built from a null
        // pointer.
        const char *n = FM2_GetFileListName(list(), i);
        return n ? n : "";
    }
    // The first argument says which grid was touched. The Move page has a second one,
    // File_area_to, so the file number alone would not be enough.
    static void touch_file(int n) { lmsg(LMSG_FMREGSEL, MsgArg(pcfm2::File_area), n); }
    // The list's place of the clip or still `n` (clip frames are listed as
    // stills too); -1 when not listed.
    static int index_of(const std::string &n, bool clip)
    {
        // With no list the condition fails before items is read, and the search ends in -1. Tests
        // check for -1 before they use the result as an index.
        for (int i = 0; list() && i < list()->shown; i++)
            if (list()->items[i]->clip == (clip ? 1 : 0) && name(i) == n)
                return i;
        return -1;
    }
    static std::vector<int> marked()
    {
        // Filled in list order, so the result can be compared with an ascending run such as {6, 7,
        // 8, 9}.
        std::vector<int> out;
        for (int i = 0; list() && i < list()->shown; i++)
            if (list()->items[i]->selected)
                out.push_back(i);
        return out;
    }
    // Knob n (panel knob n - 1) moved by `steps` (ten counts a step).
    static void knob(int n, int steps)
    {
        // Both numbers are converted here: knob(2, 3) sends Panel@Common@Knob1#30.
        notify("Panel@Common@Knob" + std::to_string(n - 1) + "#" + std::to_string(steps * 10));
    }
    // n stills named Ms000... on the main channel.
    static void many_stills(int n)
    {
        bank(n + 16);
        std::vector<Reg> regs;
        // Registers count from 1 and names from 0: register 3 holds Ms002, which the list shows as
        // s002 at index 2. Three digits keep the order of names and numbers the same up to 999.
        for (int i = 0; i < n; i++) {
            char t[16];
            std::snprintf(t, sizeof t, "Ms%03d", i);
            regs.push_back({i + 1, t});
        }
        store(regs);
    }
    // The open yes/no or message window answered with its first button.
    static void answer_yes()
    {
        // A failed ASSERT leaves this helper but not the test that called it; the return merely
        // keeps QuitFunc from being called with no window open.
        ASSERT_NE(GetWindow(), 0);
        popup::QuitFunc(0);
    }
    // The open keyboard window closed with `text` typed.
    static void type(const char *text)
    {
        ASSERT_EQ(GetWindow(), 3);
        // The callback is read before CloseWindow, so the call below does not depend on what
        // closing leaves in popup::OKFunc.
        auto cb = reinterpret_cast<WinTextFn>(popup::OKFunc);
        CloseWindow();
        ASSERT_NE(cb, nullptr);
        cb(text);
    }
};

// TEST_F takes the class name as the suite name, so these empty classes group the tests by page
// while sharing one set of helpers.
class FileSelection : public FilePageTest {};
class FileDeletePage : public FilePageTest {};
class FileMovePage : public FilePageTest {};
class FileRenamePage : public FilePageTest {};

// Three knob steps raise the run from 1 to 4. A run of 4 from file 9 would need files 9 to 12, but
// the last is 9, so the start moves back to 10 - 4 = 6. Knob 1 then shows 7, the same file counted
// from 1.
TEST_F(FileSelection, RunThatWouldPassTheEndStartsEarlier)
{
    many_stills(10);
    open(0x25450000);
    ASSERT_EQ(shown(), 10);
    knob(2, 3);
    EXPECT_EQ(NB_GetVar(2), 4);
    touch_file(9);
    EXPECT_EQ(marked(), (std::vector<int>{6, 7, 8, 9}));
    EXPECT_EQ(sel(), 6);
    EXPECT_EQ(NB_GetVar(1), 7);
}

// Select All is a state worked out from the run as well as a button: it lights when the run covers
// the list, however that came about. With a single file the press leaves both the flag and the
// lamp off.
TEST_F(FileSelection, SelectAllLightsByItselfAndDoesNothingForOneFile)
{
    many_stills(1);
    open(0x25450000);
    press("LOCAL@Frame Mem@File@Delete@Select All");
    EXPECT_EQ(pcfm2::Select_all_onoff, 0);
    EXPECT_EQ(BT_GetLamp(22), 0);
    EXPECT_EQ(marked(), std::vector<int>{0});

    many_stills(5);
    // Storing stills while the page is open is followed by this message, which brings the new list
    // to the grid before the count is checked.
    lmsg(LMSG_FMCTRLCHANGE, 0, 0);
    ASSERT_EQ(shown(), 5);
    // Four steps make a run of 5, which is the whole list, so the lamp comes on without a press.
    knob(2, 4);
    EXPECT_EQ(pcfm2::Select_all_onoff, 1);
    EXPECT_EQ(BT_GetLamp(22), 1);
    // Off again: the first file alone.
    press("LOCAL@Frame Mem@File@Delete@Select All");
    EXPECT_EQ(BT_GetLamp(22), 0);
    EXPECT_EQ(marked(), std::vector<int>{0});
    EXPECT_EQ(NB_GetVar(2), 1);
    press("LOCAL@Frame Mem@File@Delete@Select All");
    EXPECT_EQ(marked(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(NB_GetVar(2), 5);
}

// Mabc and Sabc share one list entry, so three registers give two files and index 1 is def.
// Touching the entry already selected flips show_sub to 1; touching another file selects that one
// and puts the first entry back to 0.
TEST_F(FileSelection, TouchingTheSelectedPairFlipsItsHalfAndKeepsTheSelection)
{
    bank(64);
    store({{1, "Mabc"}, {2, "Sabc"}, {3, "Mdef"}});
    open(0x25450000);
    EXPECT_EQ(sel(), 0);
    touch_file(0);
    EXPECT_EQ(list()->items[0]->show_sub, 1);
    EXPECT_EQ(marked(), std::vector<int>{0});
    touch_file(1);
    EXPECT_EQ(list()->items[0]->show_sub, 0);
    EXPECT_EQ(marked(), std::vector<int>{1});
}

// The first shown file is remembered whole: a list scrolled past file 127
// comes back on the same row after the rebuild.
TEST_F(FileSelection, RebuildKeepsTheShownRowsFarDownTheList)
{
    // The first rows are 130, 200, 260 and 5. The first three do not fit a signed byte and 260
    // does not fit an unsigned one either, so a top line stored too narrowly would come back
    // wrong.
    struct Case {
        int top_file; // chosen with knob 1 (1-based), scrolls the grid there
        int touched;  // then touched: still inside the shown 25
    } cases[] = {{131, 140}, {201, 215}, {261, 270}, {6, 12}};
    for (const Case &c : cases) {
        many_stills(300);
        open(0x25450000);
        // Knob 1 stands at 1 after opening, so reaching file 131 takes 130 steps.
        knob(1, c.top_file - 1);
        int top = pcfm2::File_area->first;
        // The grid has five files a row and scrolls by whole rows; the integer division rounds
        // down to the first file of the row, here 130 / 5 * 5 = 130.
        EXPECT_EQ(top, (c.top_file - 1) / 5 * 5) << c.top_file;
        EXPECT_EQ(pcfm2::Restore_top_line, top);
        touch_file(c.touched);
        lmsg(LMSG_FMCTRLCHANGE, 0, 0);
        EXPECT_EQ(sel(), c.touched) << c.top_file;
        EXPECT_EQ(pcfm2::File_area->first, top) << c.top_file;
    }
}

TEST_F(FileSelection, FindSelectsTheHitAndReopensThePane)
{
    bank(64);
    store({{1, "Mabc"}, {2, "Mnews"}, {3, "Mnews2"}});
    open(0x25450000);
    // The run is set to 2 first, so that the later check for 1 shows the hit putting it back to a
    // single file.
    knob(2, 1);
    press("LOCAL@Frame Mem@File@Delete@Find");
    ASSERT_NE(GL_FM_Find_PaneID, 0);
    EXPECT_EQ(pcfm2::file_delete_find_exec("news"), 0);
    EXPECT_EQ(sel(), 1);
    EXPECT_EQ(marked(), std::vector<int>{1});
    EXPECT_EQ(NB_GetVar(2), 1);
    EXPECT_EQ(GL_FM_Find_Window, 1);
    // The hit leaves GL_FM_Find_Window at 1 as a request; the pane itself is there again after a
    // tick has run.
    tick();
    EXPECT_NE(GL_FM_Find_PaneID, 0) << "the pane opens again on the next tick";
    // Next: the following name containing the text.
    lmsg(LMSG_PANEBTNSEL, 18);
    EXPECT_EQ(sel(), 2);
    // An empty text searches nothing.
    EXPECT_EQ(pcfm2::file_delete_find_exec(""), -1);
    EXPECT_EQ(sel(), 2);
    EXPECT_EQ(GL_FM_Find_Window, 1);
}

// A clip goes out as one line for all its frames, with a pause that is longer for the longer clip:
// 101 for 3 frames, 121 for 12. A still goes out as one line and a pause of 1 for each half it
// has, M before S, so jkl, stored as Sjkl alone, sends a single delete.
TEST_F(FileDeletePage, SendsOneDeletePerRegisterOrClipWithItsPause)
{
    struct Case {
        const char *name;
        bool clip;
        std::vector<std::string> lines;
    } cases[] = {
        {"CL", true, {"put Frame Mem@Clip@Delete#0,MCL", "QX2WAIT#101"}},
        {"BIG", true, {"put Frame Mem@Clip@Delete#0,MBIG", "QX2WAIT#121"}},
        {"abc", false,
         {"put Frame Mem@File@Delete Thumbnail@Single#Mabc", "QX2WAIT#1",
          "put Frame Mem@File@Delete Thumbnail@Single#Sabc", "QX2WAIT#1"}},
        {"jkl", false, {"put Frame Mem@File@Delete Thumbnail@Single#Sjkl", "QX2WAIT#1"}},
    };
    bank(64);
    std::vector<Reg> regs = fmem_file_kit::clip_regs("CL", 3, 1);
    std::vector<Reg> big = fmem_file_kit::clip_regs("BIG", 12, 10);
    regs.insert(regs.end(), big.begin(), big.end());
    regs.insert(regs.end(), {{30, "Mabc"}, {31, "Sabc"}, {32, "Sjkl"}});
    store(regs);
    open(0x25450000);
    for (const Case &c : cases) {
        // Looked up by name and kind, so the cases do not rely on how the list orders clips and
        // stills.
        int i = index_of(c.name, c.clip);
        ASSERT_GE(i, 0) << c.name;
        touch_file(i);
        ASSERT_EQ(marked(), std::vector<int>{i});
        // puts() hands over the lines sent so far and empties the store. This call throws away
        // what opening and touching sent, so the later comparison can be exact.
        puts();
        press("LOCAL@Frame Mem@File@Delete@Delete");
        ASSERT_EQ(GetWindow(), 5);
        EXPECT_STREQ(popup::Caption, "Frame Memory Delete");
        EXPECT_TRUE(puts().empty()) << "nothing before the answer";
        answer_yes();
        EXPECT_EQ(puts(), c.lines) << c.name;
    }
}

TEST_F(FileDeletePage, NoAnswerNoDelete)
{
    many_stills(3);
    open(0x25450000);
    puts();
    press("LOCAL@Frame Mem@File@Delete@Delete");
    ASSERT_EQ(GetWindow(), 5);
    // Closing the window without calling its QuitFunc counts as no answer, so the delete is not
    // sent.
    CloseWindow();
    EXPECT_TRUE(puts().empty());
}

// The name to select again is chosen when the delete is confirmed, while the old list still
// exists. Files 2 and 3 marked give s004; files 3 and 4 end the list, so s002 before them is
// taken.
TEST_F(FileDeletePage, TheNeighbourOfTheDeletedFilesIsSelectedAfterTheRebuild)
{
    struct Case {
        int touched, run;
        std::string restored; // "" when nothing is remembered
    } cases[] = {
        {2, 2, "s004"},      // the file after the run
        {3, 2, "s002"},      // the run ends the list: the file before it
        {0, 5, ""},          // every file: nothing remembered
    };
    for (const Case &c : cases) {
        many_stills(5);
        open(0x25450000);
        knob(2, c.run - 1);
        touch_file(c.touched);
        // Restore_name keeps its value from one case to the next, so the case that remembers
        // nothing is compared with the value from before the press.
        std::string before = pcfm2::Restore_name;
        press("LOCAL@Frame Mem@File@Delete@Delete");
        answer_yes();
        EXPECT_EQ(std::string(pcfm2::Restore_name), c.restored.empty() ? before : c.restored) << c.touched;
    }
    // The rebuild after the switcher deleted s002-s004 selects s001.
    many_stills(5);
    open(0x25450000);
    knob(2, 2);
    touch_file(2);
    press("LOCAL@Frame Mem@File@Delete@Delete");
    answer_yes();
    // The press merely sends commands; the test plays the switcher's part by storing what is left.
    // The list is then rebuilt and s001, remembered at the delete, is found at index 1.
    store({{1, "Ms000"}, {2, "Ms001"}});
    lmsg(LMSG_FMCTRLCHANGE, 0, 0);
    ASSERT_EQ(shown(), 2);
    EXPECT_EQ(name(sel()), "s001");
    EXPECT_EQ(marked(), std::vector<int>{1});
}

TEST_F(FileMovePage, MovesToTheDestinationFolderWithClipPauses)
{
    bank(64);
    std::vector<Reg> regs = fmem_file_kit::clip_regs("CL", 3, 1, true);
    regs.insert(regs.end(), {{7, "Mabc"}, {8, "Sabc"}});
    store(regs);
    folders({{0, "Default"}, {5, "Ads"}});
    open(0x25440000);
    ASSERT_NE(pcfm2::File_area_to, nullptr);
    ASSERT_NE(pcfm2::Folder_area_to, nullptr);
    EXPECT_EQ(pcfm2::Folder_area_to->y, 320);
    EXPECT_EQ(pcfm2::File_area_to->top, 390);
    EXPECT_EQ(pcfm2::File_area->top, 150);
    // Both grids show the same folder: Move is greyed and refused.
    EXPECT_EQ(button_state(54), 1);
    puts();
    press("LOCAL@Frame Mem@File@Move@Move");
    EXPECT_TRUE(puts().empty());
    // The destination strip's second folder.
    lmsg(LMSG_FMFOLDERCHANGE, MsgArg(pcfm2::Folder_area_to), 1);
    EXPECT_EQ(pcfm2::Folder_id_to, 5);
    EXPECT_EQ(button_state(54), 0);
    struct Case {
        const char *name;
        bool clip;
        std::vector<std::string> lines;
    } cases[] = {
        {"CL", true, {"put Frame Mem@Folder@Move Clip#1,MCL,5", "QX2WAIT#31"}},
        {"abc", false,
         {"put Frame Mem@Folder@Move Still#1,Mabc,5", "QX2WAIT#1", "put Frame Mem@Folder@Move Still#1,Sabc,5",
          "QX2WAIT#1"}},
    };
    // A clip moves with one line and a pause of 31; a still pair needs a line and a pause of 1 for
    // each half.
    for (const Case &c : cases) {
        int i = index_of(c.name, c.clip);
        ASSERT_GE(i, 0) << c.name;
        touch_file(i);
        puts();
        press("LOCAL@Frame Mem@File@Move@Move");
        EXPECT_EQ(puts(), c.lines) << c.name;
    }
}

// Up to 10 files leave the knob at 1, and each further row of five, even a partly filled one, adds
// a step: 11 and 15 files give 2, 16 and 20 give 3. An empty folder still gives 1, not 0.
TEST_F(FileMovePage, DestinationKnobRangeFollowsItsFileCount)
{
    struct Case {
        int files, max;
    } cases[] = {{10, 1}, {11, 2}, {15, 2}, {16, 3}, {20, 3}, {0, 1}};
    for (const Case &c : cases) {
        bank(64);
        many_stills(c.files);
        if (c.files == 0)
            store({});
        open(0x25440000);
        // Ten steps would go past the largest maximum here, 3, so the value read back is the limit
        // itself.
        knob(5, 10);
        EXPECT_EQ(NB_GetVar(5), c.max) << c.files;
        EXPECT_EQ(pcfm2::Nb_no_val_to, c.max) << c.files;
    }
}

// A clip name is followed by four frame digits in its registers, as in MCL0000, so its limit of 4
// plus those digits comes to the 8 allowed for a still.
TEST_F(FileRenamePage, KeyboardLimitsByKind)
{
    bank(64);
    store({{1, "MCL0000"}, {2, "MCL0001"}, {3, "Mabc"}});
    open(0x25460000);
    ASSERT_GE(index_of("CL", true), 0);
    touch_file(index_of("CL", true));
    press("LOCAL@Frame Mem@File@Rename@Rename");
    ASSERT_EQ(GetWindow(), 3);
    EXPECT_EQ(InputMax, 4);
    CloseWindow();
    touch_file(index_of("abc", false));
    press("LOCAL@Frame Mem@File@Rename@Rename");
    ASSERT_EQ(GetWindow(), 3);
    EXPECT_EQ(InputMax, 8);
    CloseWindow();
}

// A clip has no single rename line: each frame register is renamed by itself with its four digits
// kept, M frames first, then S. Sequence#1 and Sequence#0 must enclose the whole run, with a pause
// after each frame.
TEST_F(FileRenamePage, ClipFramesGetTheNewNamesInsideOneSequence)
{
    bank(64);
    store({{1, "Mab0000"}, {2, "Mab0001"}, {3, "Sab0000"}, {4, "Sab0001"}});
    open(0x25460000);
    touch_file(index_of("ab", true));
    puts();
    press("LOCAL@Frame Mem@File@Rename@Rename");
    type("cd");
    EXPECT_EQ(puts(), (std::vector<std::string>{
                          "put Frame Mem@Clip@Rename Sequence#1",
                          "put Frame Mem@File@Rename Thumbnail@Single#Mab0000,Mcd0000",
                          "QX2WAIT#1",
                          "put Frame Mem@File@Rename Thumbnail@Single#Mab0001,Mcd0001",
                          "QX2WAIT#1",
                          "put Frame Mem@File@Rename Thumbnail@Single#Sab0000,Scd0000",
                          "QX2WAIT#1",
                          "put Frame Mem@File@Rename Thumbnail@Single#Sab0001,Scd0001",
                          "QX2WAIT#1",
                          "put Frame Mem@Clip@Rename Sequence#0",
                      }));
    EXPECT_EQ(std::string(pcfm2::Restore_name), "cd");
    EXPECT_EQ(pcfm2::Restore_file_type, 1);
}

// The space typed is sent as an underscore. Unlike clip frames, the two halves go without pauses
// and without the sequence lines.
TEST_F(FileRenamePage, StillHalvesGetTheNewNames)
{
    bank(64);
    store({{1, "Mabc"}, {2, "Sabc"}});
    open(0x25460000);
    puts();
    press("LOCAL@Frame Mem@File@Rename@Rename");
    type("new one");
    EXPECT_EQ(puts(), (std::vector<std::string>{
                          "put Frame Mem@File@Rename Thumbnail@Single#Mabc,Mnew_one",
                          "put Frame Mem@File@Rename Thumbnail@Single#Sabc,Snew_one",
                      }));
    EXPECT_EQ(pcfm2::Restore_file_type, 0);
}

// rename_core is called directly, so names get past the keyboard's limit and reach its own checks.
// A leading control character counts as no name, and case is ignored when comparing with the
// present name. The result is -2 for a name taken in another folder and -1 for the other refusals.
TEST_F(FileRenamePage, BadNamesAreRefusedAndSendNothing)
{
    struct Case {
        const char *typed;
        int result;
        const char *window; // caption of the refusal, "" none
        const char *logged;
    } cases[] = {
        {"", -1, "Invalid Name", "Please input a name."},
        {"\x01xyz", -1, "Invalid Name", "Please input a name."},
        {"ABC", -1, "", ""},                      // the same name, another case
        {"def", -2, "Invalid Name", "\"Ads\" folder"}, // exists in another folder
        {"toolongname", -1, "", "longer than 8"},
    };
    bank(64);
    store({{1, "Mabc"}, {2, "Mdef"}});
    // The second list puts register 2, Mdef, into folder 4, which is why the refusal names Ads.
    folders({{0, "Default"}, {4, "Ads"}}, {{2, 4}});
    open(0x25460000);
    ASSERT_EQ(name(sel()), "abc");
    for (const Case &c : cases) {
        puts();
        EXPECT_EQ(pcfm2::rename_core(c.typed), c.result) << c.typed;
        EXPECT_TRUE(puts().empty()) << c.typed;
        if (c.window[0]) {
            EXPECT_EQ(GetWindow(), 4) << c.typed;
            EXPECT_STREQ(popup::Caption, c.window);
            // Closed here so that a later case expecting no window does not find this one.
            CloseWindow();
        } else {
            EXPECT_EQ(GetWindow(), 0) << c.typed;
        }
        if (c.logged[0]) {
            EXPECT_NE(log().find(c.logged), std::string::npos) << c.typed;
        }
    }
}

TEST_F(FileRenamePage, PlayingFileIsRefused)
{
    bank(64);
    store({{1, "MCL0000"}, {2, "MCL0001"}});
    open(0x25460000);
    touch_file(index_of("CL", true));
    // FM1 plays the clip.
    notify(std::string("Frame Mem@Recall@Recall Thumbnail@FM1#") + static_cast<char>('M' | 0x80) + "CL0000");
    notify("Frame Mem@Clip@Play@FM1#0,1");
    // Checked first, so that the refusal below comes from the playback and not from the name: XY
    // is short enough and not in use.
    ASSERT_TRUE(FM2_IsFileListPlay(list(), sel()));
    puts();
    EXPECT_EQ(pcfm2::rename_core("XY"), -1);
    EXPECT_TRUE(puts().empty());
    EXPECT_EQ(GetWindow(), 4);
    EXPECT_STREQ(popup::Caption, "Rename");
    EXPECT_NE(log().find("Files currently used for playback cannot be"), std::string::npos);
    CloseWindow();
}

} // namespace
