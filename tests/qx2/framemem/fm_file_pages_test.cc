// The first generation's Delete and Rename pages: marks on the file grid
// and in the register rows, the one All command when every still is
// marked, Single commands in entry order otherwise, the list's greying,
// and the rename of a row's main and sub register with its name checks.
#include "qx2/draw/window.h"
#include "qx2/draw/window_kinds.h"
#include "qx2/framemem/a_fm.h"
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm_local.h"
#include "qx2/objects/ls_status.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/fm_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Marks stills on the Delete and Rename pages and compares the commands sent to the switcher.
// Entries go in pairs: row r of a list holds entry 2r, the main, and 2r + 1, the sub, and a
// missing half keeps its entry without a register. The grid pages and the list pages share these
// marks and send the same commands, under the Thumbnail names. Delete asks in window 5 and Rename
// takes a name in window 3; the helpers answer by calling the popup's callback, and nothing is
// sent before that answer.
class FmFilePages : public fm_kit::FmTest {
protected:
    // A bank of 32: the pairs ABC (1, 2) and DEF (3, 4), the main-only XYZ
    // (5).
    void model()
    {
        bank(32);
        reg(1, "MABC");
        reg(2, "SABC");
        reg(3, "MDEF");
        reg(4, "SDEF");
        reg(5, "MXYZ");
        sent();
    }
    // Ten stills: the pairs IMG0 to IMG4.
    void ten()
    {
        bank(32);
        for (int i = 0; i < 5; i++) {
            // Pair i takes registers 1 + 2i and 2 + 2i: i = 2 stores MIMG2 in 5 and SIMG2 in 6,
            // which are entries 4 and 5.
            reg(1 + 2 * i, "MIMG" + std::to_string(i));
            reg(2 + 2 * i, "SIMG" + std::to_string(i));
        }
        sent();
    }
    void delthumb()
    {
        show_fm(fm_fmem_file_delthumb, 0x21410000, bt_fmem_file_delthumb, nullptr, nb_fmem_regsel,
                &pc_fmem_file_delthumb);
    }
    void dellist()
    {
        show_fm(fm_fmem_file_dellist, 0x21420000, bt_fmem_file_dellist, ls_fmem_file_dellist, nb_fmem_listsel,
                &pc_fmem_file_dellist);
    }
    void renamethumb()
    {
        show_fm(fm_fmem_file_renamethumb, 0x21430000, bt_fmem_file_renamethumb, nullptr, nb_fmem_regsel,
                &pc_fmem_file_renamethumb);
    }
    void renamelist()
    {
        show_fm(fm_fmem_file_renamelist, 0x21440000, bt_fmem_file_renamelist, ls_fmem_file_renamelist,
                nb_fmem_listsel, &pc_fmem_file_renamelist);
    }
    static void press(const char *path) { SendMessage(LMSG_BTNSEL, MsgArg(path), MsgArg("*"), 0, 0); }
    // Sends the message of a chosen entry without going through touch coordinates. On the delete
    // grid a second one for the same entry takes the mark off.
    static void mark(int e) { SendMessage(LMSG_FMREGSEL, e, FM_GetRegID(e), MsgArg(FM_GetRegFilename(e)), 0); }
    static int greyed(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b ? b->state : -1;
    }
    static void answer_yes()
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(GetWindow(), 5);
        ASSERT_NE(popup::QuitFunc, nullptr);
        // 0 is Yes here and 1 is No, the other way round from an accept flag.
        popup::QuitFunc(0);
    }
    // The name keyboard answered with `name`.
    static void type_name(const std::string &name)
    {
        ASSERT_EQ(GetWindow(), 3);
        ASSERT_NE(popup::OKFunc, 0);
        // The callback is copied before the window is reset, so the call does not rely on what the
        // reset leaves in popup::OKFunc.
        WinTextFn ok = reinterpret_cast<WinTextFn>(popup::OKFunc);
        Window_Reset();
        ok(name.c_str());
    }
    void TearDown() override
    {
        Window_Reset();
        FmTest::TearDown();
    }
};

TEST_F(FmFilePages, EveryStillMarkedDeletesWithTheOneAllCommand)
{
    model();
    delthumb();
    EXPECT_EQ(BT_GetStatus(54), 2);
    press("LOCAL@Frame Mem@File@Delete Thumbnail@Select All");
    EXPECT_EQ(BT_GetStatus(54), 1);
    press("LOCAL@Frame Mem@File@Delete Thumbnail@Delete");
    EXPECT_STREQ(popup::Caption, "Delete");
    EXPECT_TRUE(sent().empty()) << "nothing before the answer";
    answer_yes();
    EXPECT_EQ(sent(), Lines{"put Frame Mem@File@Delete Thumbnail@All#true"});
    // The marks go as soon as the command is sent, without waiting for the switcher's answer.
    for (int e = 0; e < FM_GetRegMax(); e++)
        EXPECT_EQ(FM_GetRegSelect(e), 0) << e;
    EXPECT_EQ(BT_GetStatus(54), 2);
    // Marking the stills one by one comes to the same.
    for (int e = 0; e < FM_GetRegMax(); e++)
        if (FM_GetRegID(e) >= 0)
            mark(e);
    // Select All lights by itself once the last existing still is marked; XYZ's missing sub does
    // not hold it back.
    EXPECT_EQ(BT_GetStatus(54), 1);
    EXPECT_EQ(pcfm::delthumb_delete_core(), 0);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@File@Delete Thumbnail@All#true"});
}

TEST_F(FmFilePages, SomeMarkedDeleteOneByOneInEntryOrder)
{
    ten();
    delthumb();
    // Marked out of order; entry 7 twice (unmarked again).
    for (int e : {8, 1, 7, 4, 7})
        mark(e);
    press("LOCAL@Frame Mem@File@Delete Thumbnail@Delete");
    answer_yes();
    // Entry order 1, 4, 8 wins over the marking order 8, 1, 4; entry 7 was marked twice and is
    // out.
    EXPECT_EQ(sent(), (Lines{"put Frame Mem@File@Delete Thumbnail@Single#SIMG0",
                             "put Frame Mem@File@Delete Thumbnail@Single#MIMG2",
                             "put Frame Mem@File@Delete Thumbnail@Single#MIMG4"}));
    // Nothing marked: Delete does not ask.
    press("LOCAL@Frame Mem@File@Delete Thumbnail@Delete");
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_TRUE(sent().empty());
    // Select All twice clears again; No keeps the marks.
    press("LOCAL@Frame Mem@File@Delete Thumbnail@Select All");
    press("LOCAL@Frame Mem@File@Delete Thumbnail@Select All");
    EXPECT_EQ(FM_GetRegSelect(0), 0);
    mark(0);
    press("LOCAL@Frame Mem@File@Delete Thumbnail@Delete");
    ASSERT_EQ(GetWindow(), 5);
    popup::QuitFunc(1);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(FM_GetRegSelect(0), 1);
}

TEST_F(FmFilePages, TouchOnTheFileGridMarks)
{
    model();
    delthumb();
    touch(250, 80 + 10);
    EXPECT_EQ(FM_GetRegSelect(1), 1);
    touch(250, 80 + 10);
    EXPECT_EQ(FM_GetRegSelect(1), 0);
}

TEST_F(FmFilePages, DeleteListGreysMissingHalvesAndFollowsTheRow)
{
    model();
    dellist();
    EXPECT_EQ(LS_GetNData(1), 3);
    // The arguments are list, column and row, with the main in column 1 and the sub in column 2; 1
    // greys the cell.
    EXPECT_EQ(LS_GetStatus(1, 2, 2), 1) << "XYZ has no sub";
    EXPECT_EQ(greyed(161), 0);
    EXPECT_EQ(greyed(177), 0);
    // Knob value 3 is row 2, since the knob counts from 1. That row holds entries 4 and 5, main
    // MXYZ and no sub.
    SendMessage(LMSG_KNOBVAR, 1, 3, 0, 0);
    EXPECT_EQ(LS_GetNowLine(1), 2);
    EXPECT_EQ(greyed(161), 0);
    EXPECT_EQ(greyed(177), 1) << "a row with only a main register";
    press("LOCAL@Frame Mem@File@Delete List@Select@Sub");
    EXPECT_EQ(FM_GetRegSelect(5), 0);
    press("LOCAL@Frame Mem@File@Delete List@Select@Main");
    EXPECT_EQ(FM_GetRegSelect(4), 1);
    EXPECT_EQ(LS_GetStatus(1, 1, 2), 3) << "a marked cell has yellow text";
    EXPECT_EQ(BT_GetStatus(161), 1);
    // Another row: its own marks.
    SendMessage(LMSG_LISTSEL, 1, 0, 1, 0);
    EXPECT_EQ(NB_GetVar(1), 1);
    // Button 161 shows the mark of the current row's main, so it goes out on row 0 while MXYZ
    // stays marked.
    EXPECT_EQ(BT_GetStatus(161), 2);
    press("LOCAL@Frame Mem@File@Delete List@Select@Sub");
    press("LOCAL@Frame Mem@File@Delete List@Delete");
    answer_yes();
    EXPECT_EQ(sent(), (Lines{"put Frame Mem@File@Delete Thumbnail@Single#SABC",
                             "put Frame Mem@File@Delete Thumbnail@Single#MXYZ"}));
    EXPECT_EQ(LS_GetStatus(1, 1, 2), 0);
    // Select All and Delete: the All command.
    press("LOCAL@Frame Mem@File@Delete List@Select All");
    EXPECT_EQ(BT_GetStatus(54), 1);
    press("LOCAL@Frame Mem@File@Delete List@Delete");
    answer_yes();
    EXPECT_EQ(sent(), Lines{"put Frame Mem@File@Delete Thumbnail@All#true"});
    // The switcher's answer shrinks the rows: the row follows.
    SendMessage(LMSG_KNOBVAR, 1, 3, 0, 0);
    // An empty name clears register 5, and XYZ had nothing else, so its row goes. Row 2 no longer
    // exists and the choice falls back to the last one, row 1.
    notify("16@Frame Mem@Status@File Name Sense#5,0,");
    EXPECT_EQ(LS_GetNData(1), 2);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    // Out-of-range choices are ignored.
    SendMessage(LMSG_KNOBVAR, 1, 9, 0, 0);
    SendMessage(LMSG_LISTSEL, 1, 7, 1, 0);
    EXPECT_EQ(LS_GetNowLine(1), 1);
}

TEST_F(FmFilePages, RenameThumbnailRenamesTheTouchedPair)
{
    model();
    renamethumb();
    // The page opens with the first pair chosen, and choosing either half moves both marks: entry
    // 3 selects 2 and 3.
    EXPECT_EQ(FM_GetRegSelect(0), 1);
    EXPECT_EQ(FM_GetRegSelect(1), 1);
    mark(3);
    EXPECT_EQ(FM_GetRegSelect(0), 0);
    EXPECT_EQ(FM_GetRegSelect(2), 1);
    EXPECT_EQ(FM_GetRegSelect(3), 1);
    press("LOCAL@Frame Mem@File@Rename Thumbnail@Rename");
    ASSERT_EQ(GetWindow(), 3);
    EXPECT_STREQ(Input, "DEF") << "the sub's name less its letter";
    EXPECT_EQ(InputMax, 8);
    type_name("NEWS");
    // The typed name gets the letters of the two halves back: NEWS becomes MNEWS for the main and
    // SNEWS for the sub.
    EXPECT_EQ(sent(), (Lines{"put Frame Mem@File@Rename Thumbnail@Single#MDEF,MNEWS",
                             "put Frame Mem@File@Rename Thumbnail@Single#SDEF,SNEWS"}));
}

TEST_F(FmFilePages, RenameListRenamesOnlyTheHalvesThatExist)
{
    model();
    renamelist();
    EXPECT_EQ(LS_GetStatus(1, 2, 2), 1);
    SendMessage(LMSG_LISTSEL, 1, 2, 1, 0);
    press("LOCAL@Frame Mem@File@Rename List@Rename");
    ASSERT_EQ(GetWindow(), 3);
    EXPECT_STREQ(Input, "XYZ") << "the main's name when there is no sub";
    type_name("Q");
    EXPECT_EQ(sent(), Lines{"put Frame Mem@File@Rename Thumbnail@Single#MXYZ,MQ"});
}

TEST_F(FmFilePages, RenameRefusesTakenEmptyAndOverlongNames)
{
    model();
    renamelist();
    // Whichever half of the new name exists, the rename is refused.
    // "The file exists already..." answers 1, "Empty..." -1.
    struct Case {
        const char *name;
        int result;
    };
    // ONLY exists as a sub alone, which shows that the check looks at both halves and not just the
    // main.
    reg(7, "SONLY");
    sent();
    for (const Case &c : {Case{"ABC", 1}, Case{"ONLY", 1}, Case{"", -1}, Case{"\x01", -1}}) {
        Window_Reset();
        EXPECT_EQ(pcfm::renamexxx_rename_core(c.name), c.result) << c.name;
        EXPECT_EQ(GetWindow(), 4) << c.name;
        EXPECT_STREQ(popup::Caption, "Invalid Name") << c.name;
    }
    Window_Reset();
    // Ten characters are over the limit of 8. This refusal opens no window and leaves a log line,
    // unlike the ones above.
    EXPECT_EQ(pcfm::renamexxx_rename_core("abcdefghij"), -1);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_NE(log().find("is longer than 8 characters"), std::string::npos);
    EXPECT_TRUE(sent().empty());
    // A row without any register asks nothing.
    for (int r : {1, 2, 3, 4, 5, 7})
        notify("16@Frame Mem@Status@File Name Sense#" + std::to_string(r) + ",0,");
    sent();
    press("LOCAL@Frame Mem@File@Rename List@Rename");
    EXPECT_EQ(GetWindow(), 0);
}

} // namespace
