// The format converter copy page: its subscriptions, the lists built from
// the crosspoint, source and assignment notifications (bad ones refused
// with a log line, never written past a table), the blocks moved by
// lists and knobs, the Copy button's rules per board and format, the copy,
// undo and data-set commands, and the page locked in dual link or 3D.
#include "qx2/objects/objects.h"
#include "qx2/pages/operation/pc_copy_fc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/input_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;

constexpr uint32_t kFc = 0x31210000;
const std::string SRC = "Engineering Setup@Switcher@Output@Source";
const std::string ASG = "Engineering Setup@Switcher@Output@Assign";
// This prefix ends in "@" because the converter output's index, counted from 0, is appended; the
// format prefix below takes "SWR1" the same way.
const std::string FCA = "Engineering Setup@Switcher@Output@FC Adjust@Output Assign@";
const std::string FMT = "Copy/Swap@Format Converter@Format@";
const std::string XPT = "Engineering Setup@Panel@Xpt Assign@Source@List";
const std::string CMD = "Copy/Swap@Format Converter@";

std::string cell(int list, int column, int row)
{
    // A std::string must not be built from a null pointer, so an empty cell gets a text that also
    // reads well in a failure message.
    const char *t = LS_GetData(list, column, row);
    return t ? t : "(null)";
}

// Keeps the page's own traffic in its original order, so that other lines sent at opening or
// leaving do not disturb an exact comparison.
Lines of_page(const Lines &lines)
{
    Lines out;
    for (const std::string &l : lines)
        if (l.find("Format Converter") != std::string::npos || l.find("Switcher@Output@") != std::string::npos ||
            l.find("Xpt Assign@Source@List") != std::string::npos)
            out.push_back(l);
    return out;
}

size_t count(const std::string &text, const std::string &part)
{
    size_t n = 0;
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1))
        n++;
    return n;
}

class FcCopyPage : public swr_page_kit::PageTest {
protected:
    void SetUp() override
    {
        swr_page_kit::PageTest::SetUp();
        // The page's tables, selections and undo flag are globals, so they are cleared before and
        // after each test.
        pc_copy_fc_Reset();
    }
    void TearDown() override
    {
        swr_page_kit::PageTest::TearDown();
        pc_copy_fc_Reset();
    }
    // The page on switcher type `model` with the given converter and output
    // boards; lists filled on the first tick.
    void open_fc(int model, int fc1, int fc2, int out1 = 1, int out2 = 1)
    {
        // Type and boards are set before the page opens. The tick then fills the lists, and sent()
        // throws away the opening's lines so that a test starts with none pending.
        switcher(model);
        FCBoardExist[0] = fc1;
        FCBoardExist[1] = fc2;
        OutBoardExist[0] = out1;
        OutBoardExist[1] = out2;
        ASSERT_EQ(open(kFc), kFc);
        tick();
        sent();
    }
    // Blocks from rows s and d (from 1), of length n, set with the knobs.
    void blocks(int s, int d, int n)
    {
        // The length goes first because it limits the starts. With 16 rows and a length still at
        // 16, a start of 9 would be pulled back to 1.
        lmsg(LMSG_KNOBVAR, 3, n);
        lmsg(LMSG_KNOBVAR, 1, s);
        lmsg(LMSG_KNOBVAR, 2, d);
        tick();
    }
    // A visible state of 0 is a usable button and 1 a greyed one.
    static bool copy_enabled() { return BT_GetVisible(49) == 0; }
    void data_select(const char *value)
    {
        SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@Copy/Swap@Data Select"), MsgArg(value), 0, 0);
        tick();
    }
    bool refused(const std::string &line, const std::string &mark)
    {
        // Compares counts instead of searching the log, because several bad lines leave the same
        // mark and an earlier one would satisfy a plain search.
        const size_t before = count(log(), mark);
        notify(line);
        return count(log(), mark) > before;
    }
};

TEST_F(FcCopyPage, SubscribesOnOpeningAndRemovesOnLeaving)
{
    switcher(64);
    ASSERT_EQ(open(kFc), kFc);
    // The crosspoint list is read once and not followed, so it has no "remove" line when the page
    // is left.
    EXPECT_EQ(of_page(sent()), (Lines{"add " + FCA + "0", "add " + FCA + "1", "add " + FMT + "SWR1", "read " + XPT,
                                      "add " + SRC, "add " + ASG}));
    EXPECT_EQ(BT_GetOnOff(51), 1);
    // Type 64 has 16 input rows, and the page opens on the input data set, whose button is 51.
    EXPECT_EQ(CopyMax, 16);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_EQ(of_page(sent()), (Lines{"remove " + FMT + "SWR1", "remove " + SRC, "remove " + ASG,
                                      "remove " + FCA + "0", "remove " + FCA + "1"}));
}

TEST_F(FcCopyPage, OnlyTheFirstBoardGreysTheUpperInputsAndKeepsCopiesBelowThem)
{
    // The first converter board carries inputs 1-8 and the second 9-16, so with the first alone
    // the rows from index 8 on are greyed.
    open_fc(64, 1, 0);
    for (int n = 1; n <= 16; n++)
        notify(XPT + "#" + std::to_string(n) + ",IN" + std::to_string(n) + ",CAM " + std::to_string(n) + ",Red");
    tick();
    EXPECT_EQ(cell(1, 0, 6), "7");
    EXPECT_EQ(cell(1, 1, 6), "CAM 7");
    EXPECT_EQ(cell(2, 1, 15), "CAM 16");
    for (int r = 0; r < 15; r++)
        EXPECT_EQ(input_kit::cell_grey(screen, ls_copy_fc_xxx[0], 1, r), r >= 8 ? 1 : 0) << r;
    // Rows 7-9 reach into the missing board, so this is refused; 1-3 onto 4-6 stays on the first
    // board.
    blocks(7, 1, 3);
    EXPECT_FALSE(copy_enabled());
    blocks(1, 4, 3);
    EXPECT_TRUE(copy_enabled());
}

TEST_F(FcCopyPage, CopyButtonFollowsBoardsFormatsAndFrameDelay)
{
    // Starts count from 1, so 9, 12, 3 means rows 9-11 onto 12-14. The format text holds three
    // values for each board: "1,2,3,1,2,3" is equal and "1,2,3,1,2,4" is not. With both boards and
    // unequal formats, all rows of both blocks must lie on one side of the line between 8 and 9.
    // Frame delay needs the source to start at 8 or lower.
    struct Row {
        const char *what;
        int fc1, fc2, delay;
        const char *format; // empty: never reported
        int s, d, n;
        bool enabled;
    } rows[] = {
        {"same start", 1, 1, 0, "1,2,3,1,2,3", 3, 3, 2, false},
        {"no board", 0, 0, 0, "1,2,3,1,2,3", 1, 4, 1, false},
        {"second board, upper rows", 0, 1, 0, "", 9, 12, 3, true},
        {"second board, crossing", 0, 1, 0, "", 7, 12, 3, false},
        {"second board, frame delay", 0, 1, 1, "", 9, 12, 3, false},
        {"format not reported", 1, 1, 0, "", 1, 4, 1, false},
        {"same formats", 1, 1, 0, "1,2,3,1,2,3", 7, 10, 3, true},
        {"different formats, 7-9 onto 1-3", 1, 1, 0, "1,2,3,1,2,4", 7, 1, 3, false},
        {"different formats, 7-9 onto 12-14", 1, 1, 0, "1,2,3,1,2,4", 7, 12, 3, false},
        {"different formats, 9 onto 1", 1, 1, 0, "1,2,3,1,2,4", 9, 1, 2, false},
        {"different formats, 9 onto 12", 1, 1, 0, "1,2,3,1,2,4", 9, 12, 2, true},
        {"different formats, 1-3 onto 5-7", 1, 1, 0, "1,2,3,1,2,4", 1, 5, 3, true},
        {"frame delay, starts below 9", 1, 1, 1, "1,2,3,1,2,4", 6, 1, 5, true},
        {"frame delay, start above 8", 1, 1, 1, "1,2,3,1,2,3", 9, 1, 1, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        // The state is cleared for each row, since a format reported in one would otherwise still
        // count in "format not reported".
        pc_copy_fc_Reset();
        SYS_FrameDelayMode = r.delay;
        open_fc(64, r.fc1, r.fc2);
        // With a single board the formats are not needed, so the "second board, upper rows" case
        // is allowed without a report.
        if (*r.format)
            notify(FMT + "SWR1#" + r.format);
        blocks(r.s, r.d, r.n);
        EXPECT_EQ(copy_enabled(), r.enabled);
    }
}

// Output rows 1-2 belong to the first output board and 3-4 to the second, and both blocks must lie
// on boards that exist. No format is reported here, yet rows 1-2 onto 3-4 is allowed: the format
// rule is for inputs.
TEST_F(FcCopyPage, OutputRowsFollowTheirBoards)
{
    struct Row {
        int out1, out2, s, d, n;
        bool enabled;
    } rows[] = {
        {1, 1, 1, 3, 2, true}, {0, 0, 1, 3, 1, false}, {1, 0, 1, 2, 1, true},
        {1, 0, 1, 3, 1, false}, {0, 1, 3, 4, 1, true}, {0, 1, 2, 4, 1, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::to_string(r.out1) + std::to_string(r.out2) + " " + std::to_string(r.s) + "->" +
                     std::to_string(r.d));
        pc_copy_fc_Reset();
        open_fc(64, 1, 1, r.out1, r.out2);
        data_select("Output");
        EXPECT_EQ(CopyMax, 4);
        blocks(r.s, r.d, r.n);
        EXPECT_EQ(copy_enabled(), r.enabled);
    }
}

TEST_F(FcCopyPage, FrameDelayCopiesOnlyThePairsOnTheFirstBoard)
{
    SYS_FrameDelayMode = 1;
    open_fc(64, 1, 1);
    // The pairs are 6 to 1, 7 to 2, 8 to 3, 9 to 4 and 10 to 5. The last two start on the second
    // board and are left out, so the command names sources 6 to 8 and the first target, 1.
    blocks(6, 1, 5);
    SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@Copy/Swap@Copy"), MsgArg("*"), 0, 0);
    EXPECT_EQ(sent(), (Lines{"put " + CMD + "Copy In#6,8,1"}));
    // The Undo button is read after a tick, which brings the buttons up to date with the copy.
    tick();
    EXPECT_EQ(BT_GetVisible(54), 0);
    // No pair on the first board: nothing goes out and nothing is undone.
    pc_copy_fc_Reset();
    open_fc(64, 1, 1);
    // Source 9 is already on the second board, so no pair is left to copy.
    blocks(9, 1, 2);
    press("LOCAL@Copy/Swap@Copy");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(Undo, 0);
}

TEST_F(FcCopyPage, CopyUndoAndDataSelectSendTheirCommands)
{
    open_fc(64, 1, 1);
    EXPECT_EQ(BT_GetVisible(54), 1);
    notify(FMT + "SWR1#1,2,3,1,2,3");
    blocks(2, 10, 4);
    ASSERT_TRUE(copy_enabled());
    press("LOCAL@Copy/Swap@Copy");
    // The command carries first source, last source and first target: 2, 2 + 4 - 1 = 5, and 10.
    EXPECT_EQ(sent(), (Lines{"put " + CMD + "Copy In#2,5,10"}));
    tick();
    EXPECT_EQ(BT_GetVisible(54), 0);
    press("LOCAL@Copy/Swap@Undo");
    EXPECT_EQ(sent(), (Lines{"put " + CMD + "Undo#255"}));
    data_select("Output");
    EXPECT_EQ(BT_GetOnOff(52), 1);
    EXPECT_EQ(BT_GetOnOff(51), 0);
    EXPECT_EQ(BT_GetVisible(54), 1);
    EXPECT_EQ(LS_GetNData(1), 4);
    // The length of 4 now fills all four output rows, so the first row is the one possible start.
    EXPECT_EQ(FC_ListSel1, 0);
    EXPECT_EQ(FC_ListNum, 4);
    blocks(1, 3, 2);
    press("LOCAL@Copy/Swap@Copy");
    EXPECT_EQ(sent(), (Lines{"put " + CMD + "Copy Out#1,2,3"}));
    // Another value, or the button of another page: nothing.
    data_select("output");
    // The value is matched with its case, so "output" is ignored and the output data set, held as
    // 1, stays selected.
    EXPECT_EQ(FC_Copy, 1);
    press("LOCAL@Copy/Swap@Swap");
    EXPECT_TRUE(of_page(sent()).empty());
}

TEST_F(FcCopyPage, LengthAndListTouchesKeepTheBlocksInside)
{
    open_fc(64, 1, 1);
    blocks(5, 9, 1);
    lmsg(LMSG_KNOBVAR, 3, 16);
    tick();
    // A length of 16 leaves room for one start, so both blocks move to the top. They then have the
    // same start, which also disables Copy.
    EXPECT_EQ(FC_ListSel1, 0);
    EXPECT_EQ(FC_ListSel2, 0);
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_EQ(NB_GetVar(2), 1);
    EXPECT_FALSE(copy_enabled());
    lmsg(LMSG_KNOBVAR, 3, 3);
    lmsg(LMSG_LISTSEL, 2, 15);
    // With length 3 the last start is row 16 - 3 = 13, so a touch on row 15 selects 13 to 15.
    // Lists count from 0 and knobs from 1, hence 14 on the knob.
    EXPECT_EQ(FC_ListSel2, 13);
    EXPECT_EQ(NB_GetVar(2), 14);
    EXPECT_TRUE(LS_IsSelected(2, 13) && LS_IsSelected(2, 15) && !LS_IsSelected(2, 12));
    // A knob value of 16 is a real row and is pulled back to 14; the 17 further down is no row and
    // is ignored.
    lmsg(LMSG_KNOBVAR, 1, 16);
    EXPECT_EQ(FC_ListSel1, 13);
    EXPECT_EQ(NB_GetVar(1), 14);
    // Outside the rows: nothing moves.
    lmsg(LMSG_LISTSEL, 1, 16);
    lmsg(LMSG_LISTSEL, 1, -1);
    lmsg(LMSG_KNOBVAR, 2, 17);
    lmsg(LMSG_KNOBVAR, 3, 0);
    EXPECT_EQ(FC_ListSel1, 13);
    EXPECT_EQ(FC_ListSel2, 13);
    EXPECT_EQ(FC_ListNum, 3);
}

TEST_F(FcCopyPage, SmallSwitcherHasHalfTheRows)
{
    open_fc(256, 1, 1);
    EXPECT_EQ(CopyMax, 8);
    EXPECT_EQ(LS_GetNData(1), 8);
    data_select("Output");
    EXPECT_EQ(CopyMax, 2);
}

TEST_F(FcCopyPage, OutputRowsTakeTheNamesOfTheirSources)
{
    // A source line holds code, name and a selector, where 0 picks the first table and 9 the
    // second. An assignment holds output, code and the same selector, which is why code 45 gives
    // "CAM 5" on output 39 and "KEY 5" on output 40.
    open_fc(64, 1, 1);
    notify(SRC + "#45,CAM 5,0");
    notify(SRC + "#45,KEY 5,9"); // the same code in the other table
    notify(ASG + "#39,45,0");
    EXPECT_STREQ(FC_SwitcherOutputStatus[2].number, "3");
    EXPECT_STREQ(FC_SwitcherOutputStatus[2].name, "CAM 5");
    notify(ASG + "#40,45,9");
    EXPECT_STREQ(FC_SwitcherOutputStatus[3].name, "KEY 5");
    // Output 5 feeds no row: stored only.
    notify(ASG + "#5,45,0");
    EXPECT_STREQ(FC_OutAssign[4].code, "45");
    for (const FcDispRow &r : FC_Selct_list_name)
        EXPECT_STREQ(r.name, "");
    // Outputs 15-22 and the converter outputs that feed them.
    notify(ASG + "#18,12,0");
    // The assignment came before its source, so the name is filled in when the source arrives;
    // either order works.
    notify(SRC + "#12,VTR 2,0");
    EXPECT_STREQ(FC_Selct_list_name[3].number, "18");
    EXPECT_STREQ(FC_Selct_list_name[3].name, "VTR 2");
    notify(FCA + "1#3");
    // The notified value counts from output 15, so 3 means output 18. Row 2 takes that output's
    // source name.
    EXPECT_EQ(FC_OutAssign_Button[1], 18);
    EXPECT_STREQ(FC_SwitcherOutputStatus[1].number, "2");
    EXPECT_STREQ(FC_SwitcherOutputStatus[1].name, "VTR 2");
    // A known code replaces its entry, and the new name passes through output 18 to the output
    // row.
    notify(SRC + "#12,VTR 9,0");
    EXPECT_STREQ(FC_SwitcherOutputStatus[1].name, "VTR 9");
    data_select("Output");
    EXPECT_EQ(cell(1, 1, 2), "CAM 5");
    EXPECT_EQ(cell(2, 1, 1), "VTR 9");
}

TEST_F(FcCopyPage, PreviewOfASecondProgramBankIsItsFirstProgram)
{
    open_fc(64, 1, 1);
    notify(SRC + "#91,M/E-2 PVW,0");
    EXPECT_STREQ(FC_OutSource[0][0].name, "M/E-2 PVW");
    // The flag is looked at when a source line arrives, so the same line has to be sent again to
    // get its "1". Code 91 reuses its slot, and 97 opens the next one without the suffix.
    multiprogram2_me[2] = 1;
    notify(SRC + "#91,M/E-2 PVW,0");
    EXPECT_STREQ(FC_OutSource[0][0].name, "M/E-2 PVW1");
    notify(SRC + "#97,M/E-2 PVW,0"); // beyond the bank's codes
    EXPECT_STREQ(FC_OutSource[0][1].name, "M/E-2 PVW");
    multiprogram2_me[0] = 1;
    notify(SRC + "#108,P/P PVW,0");
    EXPECT_STREQ(FC_OutSource[0][2].name, "P/P PVW1");
}

TEST_F(FcCopyPage, BadNotificationsAreRefusedWithALogLine)
{
    open_fc(64, 1, 1);
    // Output numbers run from 1 to 48 and converter values from 0 to 7. The log counts converter
    // outputs from 1, so index 0 appears there as output 1.
    struct Row {
        std::string line, mark;
    } rows[] = {
        {SRC + "#45,CAM 5", "FC copy: source line refused"},
        {SRC + "#45,CAM 5,0,1", "FC copy: source line refused"},
        {SRC + "#,CAM 5,0", "FC copy: source line refused"},
        {ASG + "#49,45,0", "FC copy: output assignment refused"},
        {ASG + "#0,45,0", "FC copy: output assignment refused"},
        {ASG + "#x,45,0", "FC copy: output assignment refused"},
        {ASG + "#5,45", "FC copy: output assignment refused"},
        {FCA + "0#8", "FC copy: converter output 1 on output 8+15 refused"},
        {FCA + "0#-1", "FC copy: converter output 1 on output -1+15 refused"},
        {FCA + "0#x", "FC copy: converter output assignment refused"},
        {FCA + "x#1", "FC copy: converter output assignment refused"},
        {FMT + "SWR1#1,2,3,1,2", "FC copy: format line refused"},
        {XPT + "#3,IN3,CAM 3", "FC copy: input line refused"},
        {XPT + "#x,IN3,CAM 3,Red", "FC copy: input line refused"},
    };
    for (const Row &r : rows)
        EXPECT_TRUE(refused(r.line, r.mark)) << r.line;
    // Refused lines leave the tables as they were: no sources, and the first converter output on
    // its default, 15.
    EXPECT_EQ(FC_OutSourceMax[0], 0);
    EXPECT_EQ(FC_OutAssign_Button[0], 15);
    EXPECT_EQ(FC_ListIrregular, -1);
    // Converter outputs above 2 and inputs beyond 16 are not the page's.
    notify(FCA + "2#3");
    notify(XPT + "#17,IN17,CAM 17,Red");
    notify(XPT + "#0,IN0,CAM 0,Red");
    EXPECT_EQ(FC_OutAssign_Button[1], 16);
    for (const FcDispRow &r : FC_SwitcherInputStatus)
        EXPECT_STREQ(r.name, "");
    // A full source table takes no more.
    for (int c = 0; c < FC_SourceRows; c++)
        notify(SRC + "#" + std::to_string(c) + ",S" + std::to_string(c) + ",0");
    EXPECT_EQ(FC_OutSourceMax[0], FC_SourceRows);
    // The codes before this were all different, since a repeated one would replace its entry
    // instead of filling a row. The limit is per table, so the second is still empty.
    EXPECT_TRUE(refused(SRC + "#999,LAST,0", "FC copy: source table 0 full"));
    EXPECT_EQ(FC_OutSourceMax[0], FC_SourceRows);
    EXPECT_EQ(FC_OutSourceMax[1], 0);
    // Long texts keep to their fields.
    notify(SRC + "#1234567," + std::string(100, 'N') + ",9");
    // The code is cut to 3 characters and the name to 19.
    EXPECT_STREQ(FC_OutSource[1][0].code, "123");
    EXPECT_EQ(std::string(FC_OutSource[1][0].name), std::string(19, 'N'));
}

TEST_F(FcCopyPage, KillEmptiesTheSourcesAndTheListsComeBack)
{
    open_fc(64, 1, 1);
    notify(XPT + "#1,IN1,CAM 1,Red");
    notify(SRC + "#45,CAM 5,0");
    notify(SRC + "#KILL");
    EXPECT_EQ(FC_OutSourceMax[0], 0);
    // KILL clears the shown list at once, and the next tick builds it again from the input names,
    // which are kept.
    EXPECT_EQ(LS_GetNData(1), 0);
    tick();
    EXPECT_EQ(LS_GetNData(1), 16);
    EXPECT_EQ(cell(1, 1, 0), "CAM 1");
}

TEST_F(FcCopyPage, DualLinkAnd3DLockThePage)
{
    struct Row {
        int active_line, three_d;
    } rows[] = {{6, 0}, {0, 1}};
    for (const Row &r : rows) {
        pc_copy_fc_Reset();
        SYS_3DMode = r.three_d;
        switcher(64, r.active_line);
        // Both boards are present, so it is the dual link or 3D mode that greys the buttons, not a
        // missing board.
        FCBoardExist[0] = FCBoardExist[1] = 1;
        ASSERT_EQ(open(kFc), kFc);
        tick();
        for (int id : {49, 51, 52, 54})
            EXPECT_EQ(BT_GetVisible(id), 1) << id;
        sent();
        blocks(1, 5, 2);
        // Pressing the greyed buttons must send nothing, and Undo staying 0 shows that no copy was
        // recorded either.
        press("LOCAL@Copy/Swap@Copy");
        press("LOCAL@Copy/Swap@Undo");
        EXPECT_TRUE(of_page(sent()).empty());
        EXPECT_EQ(Undo, 0);
    }
}

} // namespace
