// The Switcher Input page in process: what it reads and subscribes, the
// list it fills from the notifications, its buttons and knobs by model and
// operating mode, the re-entry rule, the lock and the refused input.
#include "qx2/pages/engsetup/swr/input/swr_input.h"
#include "qx2/pages/engsetup/swr/input/swr_input_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/input_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace input_kit;

class InputPage : public swr_page_kit::PageTest {
protected:
    // The page's notification lines start with P, so a test passes only the tail, such as
    // "@5@Through Mode#false".
    std::string p(const std::string &rest) { return std::string(P) + rest; }
    // The value goes out as a knob message with the knob's id: knob 1 picks the input and knob 2
    // sets the phase.
    void knob(int id, int value) { lmsg(LMSG_KNOBVAR, id, value, 1); }
    // Presses button id through the button object (its rectangle touched).
    void press_id(int id)
    {
        // The rectangle is looked up when the press happens and touched at its midpoint, so no
        // test holds screen coordinates. A failed ASSERT_NE returns from this helper alone; the
        // calling test runs on.
        const ButtonEntry *b = BT_Find(id);
        ASSERT_NE(b, nullptr) << id;
        touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
};

// Builds the lines a model must send on creation, in sending order. The caller compares whole
// vectors, so a changed order fails just as a missing line does.
std::vector<std::string> creation_lines(int model)
{
    std::vector<std::string> want = {std::string("read ") + P + "@List"};
    // Every input is read twice, phase then through mode, which gives 80 x 2 = 160 reads after the
    // one for the list.
    for (int n = 1; n <= 80; n++) {
        want.push_back("read " + std::string(P) + "@" + std::to_string(n) + "@Input Phase Adjust");
        want.push_back("read " + std::string(P) + "@" + std::to_string(n) + "@Through Mode");
    }
    // Converter subscriptions depend on the model alone: 8 for type 256, 16 for types 64 and 128,
    // none for the others.
    int fc = model == 256 ? 8 : model == 64 || model == 128 ? 16 : 0;
    for (int i = 0; i < fc; i++)
        want.push_back("add " + std::string(F) + "@FC Mode@" + std::to_string(i));
    // Only the input under the cursor is subscribed, and here that is input 1, though all 80 were
    // read.
    want.push_back("add " + std::string(P) + "@1@Input Phase Adjust");
    want.push_back("add " + std::string(P) + "@1@Through Mode");
    // Type 256 alone follows the re-entry assignment, one subscription for each of its 23 output
    // rows, 0 to 22.
    if (model == 256)
        for (int r = 0; r < 23; r++)
            want.push_back("add Engineering Setup@Switcher@Output@ReEntryAssign@" + std::to_string(r));
    return want;
}

TEST_F(InputPage, CreationReadsListAnd160ItemsThenSubscribesAndDestructionRemovesThem)
{
    // Each model is paired with the screen row that open() must return for the same requested page
    // number. Type 1 stands for a model with no converter subscriptions.
    struct Row {
        int model;
        uint32_t row;
    } rows[] = {{64, 0x73320200}, {256, 0x73320200}, {512, 0x73320100}, {1, 0x73320100}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.model);
        switcher(r.model);
        ASSERT_EQ(open(0x73320000), r.row);
        std::vector<std::string> lines = sent();
        std::vector<std::string> page;
        // Other traffic sent while the page opens, the Matte lines included, is filtered out so
        // that the exact comparison sees page lines only.
        for (const std::string &l : lines)
            if (l.find("Engineering Setup@Switcher@") != std::string::npos && l.find("Matte") == std::string::npos)
                page.push_back(l);
        std::vector<std::string> want = creation_lines(r.model);
        EXPECT_EQ(page, want);
        // Opening another page destroys this one, and that is when the removals are sent.
        open(0x00110000);
        std::vector<std::string> removed;
        // compare() gives 0 on a match, so the negated test means "starts with remove "; substr(7)
        // then drops the verb and leaves the bare path.
        for (const std::string &l : sent())
            if (!l.compare(0, 7, "remove ") && l.find("Engineering Setup@Switcher@") != std::string::npos &&
                l.find("Matte") == std::string::npos)
                removed.push_back(l.substr(7));
        std::vector<std::string> added;
        for (const std::string &l : want) {
            if (!l.compare(0, 4, "add "))
                added.push_back(l.substr(4));
        }
        // The list path is among the removals although creation only reads it, so it joins the
        // expected set by hand.
        added.push_back(std::string(P) + "@List");
        // The order of the removals is not part of the check, so both sides are sorted. A path
        // removed twice or left subscribed still shows up as a difference.
        std::sort(added.begin(), added.end());
        std::sort(removed.begin(), removed.end());
        EXPECT_EQ(removed, added);
    }
}

TEST_F(InputPage, ListFillsFromNotifications)
{
    switcher(64);
    open(0x73320000);
    // The list value holds number, name, phase and through mode. Input numbers start at 1 and rows
    // at 0, so input 3 fills row 2, and true is shown as Enable.
    notify(p("@List#3,CAM 3,-4,true"));
    notify(p("@5@Input Phase Adjust#7"));
    notify(p("@5@Through Mode#false"));
    EXPECT_EQ(cell(0, 2), "3");
    EXPECT_EQ(cell(1, 2), "CAM 3");
    EXPECT_EQ(cell(2, 2), "-4");
    EXPECT_EQ(cell(3, 2), "Enable");
    EXPECT_EQ(cell(2, 4), "7");
    EXPECT_EQ(cell(3, 4), "Disable");
    EXPECT_EQ(cell(4, 0), "Disable") << "no FC board: the converter column reads Disable";
    // The board flag is set before the page is opened again, and the converter column then follows
    // the notifications instead of reading Disable.
    FCBoardExist[0] = 1;
    open(0x73320000);
    // Converter indexes start at 0, unlike input numbers: index 2 lands in row 2, which is input
    // 3. Row 3 has had no answer yet and shows dashes.
    notify(std::string(F) + "@FC Mode@2#true");
    EXPECT_EQ(cell(4, 2), "Enable");
    EXPECT_EQ(cell(4, 3), "--");
}

TEST_F(InputPage, Type512HidesPhaseButtonAndBlanksPhase)
{
    switcher(512);
    ASSERT_EQ(open(0x73320000), 0x73320100u);
    // Button state 2 is hidden, 1 is disabled and 0 is usable throughout these tests.
    EXPECT_EQ(button_state(49), 2);
    // The phase is blanked whichever way it arrives, inside a list value or as an item of its own.
    notify(p("@List#1,CAM 1,5,true"));
    notify(p("@2@Input Phase Adjust#3"));
    EXPECT_EQ(cell(2, 0), "          ");
    EXPECT_EQ(cell(2, 1), "          ");
}

TEST_F(InputPage, Type256EightFcRowsAndInput12DisablesConverterButtons)
{
    switcher(256);
    FCBoardExist[0] = 1;
    ASSERT_EQ(open(0x73320000), 0x73320200u);
    EXPECT_EQ(swrin::FcInputMax, 8);
    // Rows 8 to 79 have no converter on this model, so they show dashes rather than a state.
    for (int i = 8; i < 80; i++)
        ASSERT_EQ(cell(4, i), "--") << i;
    EXPECT_EQ(button_state(53), 0);
    EXPECT_EQ(button_state(54), 0);
    // Input 12 is row 11, past the eight converters (rows 0 to 7), so both converter buttons
    // become disabled as the cursor moves there.
    knob(1, 12);
    EXPECT_EQ(swrin::SwitcherInputNowline, 11);
    EXPECT_EQ(button_state(53), 1);
    EXPECT_EQ(button_state(54), 1);
}

TEST_F(InputPage, FrameDelayOnType64WithBothBoards)
{
    switcher(64);
    FCBoardExist[0] = FCBoardExist[1] = 1;
    // The signal format is notified before the page is opened, and the global it sets is checked
    // first because the rest of the test depends on it.
    notify(std::string(F) + "@FC Signal Format#4,1,0,0,1,0,0,1,0");
    ASSERT_EQ(SYS_FrameDelayMode, 1);
    ASSERT_EQ(open(0x73320000), 0x73320300u);
    // Input 10 is converter index 9. On this row button 53 changes its caption to Frame Delay and
    // button 54 is disabled.
    knob(1, 10);
    EXPECT_EQ(caption(53), "Frame\nDelay");
    EXPECT_EQ(button_state(54), 1);
    EXPECT_EQ(button_state(53), 0);
    // sent() hands over the lines recorded so far and empties the record, so a bare call discards
    // the earlier traffic before the press under test.
    sent();
    press_id(53);
    EXPECT_TRUE(has(sent(), "put " + std::string(F) + "@FC Mode@9#true"));
    // The put alone does not count as the new state. The notification sets the cell and the lamp,
    // and the next press then asks for false.
    notify(std::string(F) + "@FC Mode@9#true");
    EXPECT_EQ(cell(5, 9), "Enable");
    EXPECT_EQ(BT_GetLamp(53), 1);
    press_id(53);
    EXPECT_TRUE(has(sent(), "put " + std::string(F) + "@FC Mode@9#false"));
    // The caption follows the cursor: input 3, converter index 2, goes back to Format Converter on
    // the same page.
    knob(1, 3);
    EXPECT_EQ(caption(53), "Format\nConverter");
}

TEST_F(InputPage, DualLinkAndThreeDGreyTheConverterColumn)
{
    switcher(64, 6);
    FCBoardExist[0] = FCBoardExist[1] = 1;
    ASSERT_EQ(open(0x73320000), 0x73320300u);
    // In this format all sixteen converter rows read Disable, while row 16, which has no
    // converter, keeps its dashes.
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(cell(4, i), "Disable") << i;
    EXPECT_EQ(cell(4, 16), "--");
    EXPECT_EQ(button_state(53), 1);
    open(0x00110000);
    switcher(64);
    // With the 3D flag set before opening, the whole column of 80 rows reads Disable, including
    // the rows past the converters that showed dashes above.
    SYS_3DMode = 1;
    open(0x73320000);
    for (int i = 0; i < 80; i++)
        ASSERT_EQ(cell(4, i), "Disable") << i;
    EXPECT_EQ(button_state(53), 1);
}

TEST_F(InputPage, ReEntryInputShowsAutoAndGetsItsPhaseBack)
{
    switcher(256);
    FCBoardExist[0] = 1;
    open(0x73320000);
    knob(1, 5);
    notify(p("@5@Input Phase Adjust#-6"));
    EXPECT_EQ(cell(2, 4), "-6");
    // Output row 3 now takes input 5, so row 4 of the list shows Auto and its phase, through mode
    // and converter buttons are disabled. isReentry_e takes the row, not the input number.
    notify("Engineering Setup@Switcher@Output@ReEntryAssign@3#5");
    EXPECT_EQ(cell(2, 4), "Auto");
    EXPECT_EQ(swrin::isReentry_e(4), 1);
    EXPECT_EQ(button_state(49), 1);
    EXPECT_EQ(button_state(50), 1);
    EXPECT_EQ(button_state(53), 1);
    // The new phase is kept though not shown. When the assignment ends, the cell shows 2, the
    // latest value, and not the -6 it had before.
    notify(p("@5@Input Phase Adjust#2"));
    EXPECT_EQ(cell(2, 4), "Auto") << "a re-entry input keeps Auto";
    // The value 0 means that the output row has no re-entry input, so input 5 is released and its
    // buttons work again.
    notify("Engineering Setup@Switcher@Output@ReEntryAssign@3#0");
    EXPECT_EQ(cell(2, 4), "2");
    EXPECT_EQ(swrin::isReentry_e(4), 0);
    EXPECT_EQ(button_state(49), 0);
    EXPECT_EQ(button_state(50), 0);
    EXPECT_EQ(button_state(53), 0);
}

TEST_F(InputPage, CommandsOfTheButtonsAndKnobs)
{
    switcher(64);
    FCBoardExist[0] = 1;
    open(0x73320000);
    // Input 4 goes with converter index 3, so the expected paths carry "@4@" for the input items
    // and "@3" for FC Mode.
    knob(1, 4);
    notify(p("@4@Through Mode#true"));
    notify(std::string(F) + "@FC Mode@3#true");
    sent();
    // The button sends the opposite of the last notified state, so each direction needs its own
    // notification first.
    press_id(50);
    EXPECT_TRUE(has(sent(), "put " + std::string(P) + "@4@Through Mode#false"));
    notify(p("@4@Through Mode#false"));
    press_id(50);
    EXPECT_TRUE(has(sent(), "put " + std::string(P) + "@4@Through Mode#true"));
    press_id(53);
    EXPECT_TRUE(has(sent(), "put " + std::string(F) + "@FC Mode@3#false"));
    // Button 49 shows the phase adjustment and takes the knob assignment; a second press hides it
    // again.
    press_id(49);
    EXPECT_EQ(swrin_page::phase_adjust_shown(), 1);
    EXPECT_EQ(BT_GetKnobAssign(), 49);
    sent();
    knob(2, -5);
    EXPECT_TRUE(has(sent(), "put " + std::string(P) + "@4@Input Phase Adjust#-5"));
    // Both 17 and -17 are outside the phase range, and neither of them causes a put.
    knob(2, 17);
    knob(2, -17);
    EXPECT_TRUE(starting(sent(), "put").empty());
    press_id(49);
    EXPECT_EQ(swrin_page::phase_adjust_shown(), 0);
    // Cursor moves: the old input's items removed, the new one's added.
    lmsg(LMSG_LISTSEL, 1, 9);
    // The list selection carries row 9, which is input 10. Both items of input 4 are dropped and
    // both of input 10 added, and knob 1 is set to 10 to match.
    std::vector<std::string> lines = sent();
    EXPECT_TRUE(has(lines, "remove " + std::string(P) + "@4@Input Phase Adjust"));
    EXPECT_TRUE(has(lines, "remove " + std::string(P) + "@4@Through Mode"));
    EXPECT_TRUE(has(lines, "add " + std::string(P) + "@10@Input Phase Adjust"));
    EXPECT_TRUE(has(lines, "add " + std::string(P) + "@10@Through Mode"));
    EXPECT_EQ(NB_GetVar(1), 10);
}

TEST_F(InputPage, SourceKnobOutsideOneToEightyChangesNothing)
{
    switcher(64);
    open(0x73320000);
    knob(1, 7);
    // The lines sent by the valid move to input 7 are discarded, so the empty record below speaks
    // for the refused values alone.
    sent();
    knob(1, 81);
    knob(1, 0);
    EXPECT_TRUE(sent().empty());
    // The cursor stays on row 6, which is input 7.
    EXPECT_EQ(swrin::SwitcherInputNowline, 6);
    EXPECT_NE(log().find("source knob value 81"), std::string::npos);
}

TEST_F(InputPage, LockedPageDisablesEditingButtons)
{
    // The lock file is written before the page is opened, so the page starts out locked.
    lock_file(root, {0x73320000});
    switcher(64);
    FCBoardExist[0] = 1;
    ASSERT_EQ(open(0x73320000), 0x73320200u);
    ASSERT_TRUE(SwrSetup_IsLocked());
    EXPECT_EQ(button_state(49), 1);
    EXPECT_EQ(button_state(50), 1);
    EXPECT_EQ(button_state(52), 1);
    EXPECT_EQ(button_state(53), 1);
    EXPECT_EQ(button_state(51), 0) << "page jumps stay usable";
    // A cursor move sets the button states again, and the lock must still win there: input 2 has a
    // converter, yet button 53 stays disabled.
    knob(1, 2);
    EXPECT_EQ(button_state(53), 1);
}

TEST_F(InputPage, CursorSurvivesLeavingThePage)
{
    switcher(64);
    open(0x73320000);
    knob(1, 33);
    open(0x00110000);
    open(0x73320000);
    // Both the list line and the source knob are set again from the kept cursor when the page is
    // built: row 32, input 33.
    EXPECT_EQ(LS_GetNowLine(1), 32);
    EXPECT_EQ(NB_GetVar(1), 33);
    EXPECT_TRUE(has(sent(), "add " + std::string(P) + "@33@Through Mode"));
}

// Out-of-range numbers and malformed values are refused, logged, and leave
// the table as it was.
TEST_F(InputPage, RefusedInputNumbersAndValuesLeaveTheTable)
{
    switcher(256);
    FCBoardExist[0] = 1;
    open(0x73320000);
    notify(p("@List#2,CAM 2,3,true"));
    // Input 2 is the row to watch, since several of the bad lines below name it. The snapshot is
    // compared byte by byte, so a half-applied line would show.
    const swrin::SwitcherInputRow before = swrin::SwitcherInputStatus[1];
    struct Row {
        std::string line, log;
    } rows[] = {
        {p("@0@Input Phase Adjust#4"), "is not an input 1-80"},
        {p("@81@Through Mode#true"), "is not an input 1-80"},
        {p("@x2@Through Mode#true"), "is not an input 1-80"},
        {p("@2@Through Mode#maybe"), "neither true nor false"},
        {p("@2@Input Phase Adjust#4.5"), "is not a number"},
        {p("@List#2,CAM 2,3"), "has 3 fields"},
        {p("@List#2,CAM 2,3,true,x"), "has 5 fields"},
        {p("@List#81,CAM,3,true"), "not an input 1-80"},
        {p("@List#2,CAM 9,3,yes"), "neither true nor false"},
        {"Engineering Setup@Switcher@Output@ReEntryAssign@23#2", "not a row 0-22"},
        {"Engineering Setup@Switcher@Output@ReEntryAssign@1#81", "not an input 0-80"},
        {"Engineering Setup@Switcher@Output@ReEntryAssign@1#-1", "not an input 0-80"},
        {"Engineering Setup@Switcher@Output@ReEntryAssign@1#two", "not an input 0-80"},
        {std::string(F) + "@FC Mode@8#true", "FC index 8 is outside 0-7"},
    };
    // A line is refused as a whole: "2,CAM 9,3,yes" fails on its last field, and the name before
    // it must not reach the table either.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        notify(r.line);
        EXPECT_NE(log().find(r.log), std::string::npos);
        EXPECT_EQ(std::memcmp(&before, &swrin::SwitcherInputStatus[1], sizeof before), 0);
        EXPECT_EQ(cell(1, 1), "CAM 2");
    }
    // A re-entry row holding a number outside the table is skipped.
    swrin::OutPortStatus[4] = 99;
    // Clearing row 4 would normally release the input it held. 99 is no input, so that step is
    // skipped, while the new value 0 is still stored.
    notify("Engineering Setup@Switcher@Output@ReEntryAssign@4#0");
    EXPECT_NE(log().find("re-entry row 4 held input 99, skipped"), std::string::npos);
    EXPECT_EQ(swrin::OutPortStatus[4], 0);
    // Local tallies and panel knob lines are not the page's.
    notify("LOCAL@Engineering Setup@Switcher@Input@List#2,LOCAL,1,true");
    notify("Panel@Common@Knob0#3");
    EXPECT_EQ(cell(1, 1), "CAM 2");
}

} // namespace
