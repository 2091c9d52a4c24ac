// The two sub pages of Output Assign in process: FC Output Assign (which
// outputs FC outputs 1 and 2 feed) and Simple P/P Re-Entry Assign (the
// primary each P/P output re-enters on), with their refused input.
#include "qx2/pages/engsetup/swr/fc/swr_outfc.h"
#include "qx2/pages/engsetup/swr/output/swr_output.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/input_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace input_kit;

// Plays both sides of the two pages: notifications stand for the switcher's answers, while
// touches, list selections and knob turns stand for the operator. The tests then read back list
// cells, button states and the lines the page sent. Both suites share one fixture, whose helpers
// fill the source table and report where the FC outputs sit. sent() hands over only the lines
// since its last call, so a bare sent() before an action drops older lines that would spoil an
// exact comparison. Rows and FC outputs count from 0 in the messages and from 1 on the screen.
constexpr const char *G = "Engineering Setup@Switcher@Output@FC Adjust";
constexpr const char *kSource = "Engineering Setup@Switcher@Output@Source";
constexpr const char *kAssign = "Engineering Setup@Switcher@Output@Assign";
constexpr const char *kReEntry = "Engineering Setup@Switcher@Output@ReEntryAssign@";

// Reads a cell of list 2. A null pointer becomes "(null)" because building a std::string from null
// is undefined; a missing cell then shows up as an ordinary failed comparison.
std::string cell2(int col, int row)
{
    const char *t = LS_GetData(2, col, row);
    return t ? t : "(null)";
}

class OutputSubPage : public swr_page_kit::PageTest {
protected:
    // Touches the centre of the button's rectangle. A failed ASSERT leaves only this helper, so
    // the calling test runs on and its later checks fail too.
    void press_id(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        ASSERT_NE(b, nullptr) << id;
        touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
    void knob(int id, int value) { lmsg(LMSG_KNOBVAR, id, value, 1); }
    // The list as drawn on the next ticks: 1 greyed, 0 plain (cell_grey).
    int grey(const ListDef *def, int col, int row)
    {
        tick(10);
        tick(10);
        return cell_grey(screen, def[0], col, row);
    }
    // The first field is the number that the Assign lines refer to: after "#18,23,1", output 18 is
    // shown with the name P/P CLEAN.
    void sources()
    {
        notify(std::string(kSource) + "#21,P/P PGM1,1");
        notify(std::string(kSource) + "#22,M/E-1 PGM,1");
        notify(std::string(kSource) + "#23,P/P CLEAN,1");
        notify(std::string(kSource) + "#1,CAM 1,1");
    }
    // i counts the FC outputs from 0 and b is an offset from output 15, so fcout(1, 3) reports FC
    // output 2 on output 18.
    void fcout(int i, int b) { notify(std::string(G) + "@Output Assign@" + std::to_string(i) + "#" + std::to_string(b)); }
};

using FcOutputAssign = OutputSubPage;

TEST_F(FcOutputAssign, BuildSubscribesAndShowsFixedOutputsThreeAndFour)
{
    switcher(64);
    FCBoardExist[0] = 1;
    ASSERT_EQ(open(0x73330007), 0x73330007u);
    std::vector<std::string> lines = sent();
    std::vector<std::string> want = {"add " + std::string(kSource), "add " + std::string(kAssign),
                                     "add " + std::string(G) + "@Output Assign@0",
                                     "add " + std::string(G) + "@Output Assign@1"};
    EXPECT_EQ(starting(lines, "add Engineering Setup"), want);
    EXPECT_EQ(cell(0, 0), "1");
    EXPECT_EQ(cell(1, 0), " ");
    // No assignment has been reported yet, so row 0 is blank, while FC outputs 3 and 4 already
    // show their fixed outputs.
    EXPECT_EQ(cell(1, 2), "39");
    EXPECT_EQ(cell(1, 3), "40");
    EXPECT_EQ(cell(2, 3), "Undefined");
    EXPECT_EQ(cell2(0, 0), "17");
    EXPECT_EQ(cell2(0, 5), "22");
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_EQ(NB_GetVar(2), 17);
    open(0x00110000);
    std::vector<std::string> removed = starting(sent(), "remove Engineering Setup");
    // The sizes must agree before the loop indexes removed by want's range. substr(7) cuts "remove
    // " and substr(4) cuts "add ", so the same items must go in the same order.
    ASSERT_EQ(removed.size(), want.size());
    for (size_t i = 0; i < want.size(); i++)
        EXPECT_EQ(removed[i].substr(7), want[i].substr(4));
}

TEST_F(FcOutputAssign, OutputsSeventeenToTwentyTwoFreeTheSetButton)
{
    switcher(64);
    FCBoardExist[0] = 1;
    ASSERT_EQ(open(0x73330007), 0x73330007u);
    sources();
    notify(std::string(kAssign) + "#15,21,1");
    notify(std::string(kAssign) + "#16,22,1");
    notify(std::string(kAssign) + "#17,22,1");
    notify(std::string(kAssign) + "#18,23,1");
    EXPECT_EQ(cell2(1, 0), "M/E-1 PGM");
    EXPECT_EQ(cell2(1, 1), "P/P CLEAN");
    fcout(0, 0);
    fcout(1, 1);
    // Offsets 0 and 1 are outputs 15 and 16. For this pair the page lights button 49 and keeps Set
    // (51) disabled, since there is nothing to choose.
    EXPECT_EQ(swrout_fcoa::fc_out_assign(), 0);
    EXPECT_EQ(cell(1, 0), "15");
    EXPECT_EQ(cell(2, 1), "M/E-1 PGM");
    EXPECT_EQ(button_state(51), 1);
    EXPECT_EQ(BT_GetLamp(49), 1);
    sent();
    press_id(50);
    // One press moves both FC outputs: offsets 2 and 3 are outputs 17 and 18.
    EXPECT_EQ(starting(sent(), "put"), (std::vector<std::string>{"put " + std::string(G) + "@Output Assign@0#2",
                                                                 "put " + std::string(G) + "@Output Assign@1#3"}));
    fcout(0, 2);
    fcout(1, 3);
    EXPECT_EQ(swrout_fcoa::fc_out_assign(), 1);
    EXPECT_EQ(cell(1, 0), "17");
    EXPECT_EQ(cell(1, 1), "18");
    EXPECT_EQ(cell(2, 1), "P/P CLEAN");
    EXPECT_EQ(BT_GetLamp(50), 1);
    EXPECT_EQ(button_state(51), 0);
    // Set puts the FC output under the cursor on the output under list 2's.
    lmsg(LMSG_LISTSEL, 1, 1);
    lmsg(LMSG_LISTSEL, 2, 4);
    // List 2 starts at output 17, so row 4 is output 21. Set then sends 21 - 15 = 6 for FC output
    // index 1, the row selected in list 1.
    EXPECT_EQ(NB_GetVar(2), 21);
    sent();
    press_id(51);
    EXPECT_EQ(starting(sent(), "put"), std::vector<std::string>{"put " + std::string(G) + "@Output Assign@1#6"});
    // FC output 3 cannot be moved.
    lmsg(LMSG_LISTSEL, 1, 2);
    EXPECT_EQ(button_state(51), 1);
    // Set is given here by its path instead of by a touch, so the page's own refusal is tested as
    // well as the disabled button.
    press("LOCAL@FC Output Assign@Set");
    EXPECT_TRUE(starting(sent(), "put").empty());
    // Knobs move the cursors without the button display.
    knob(1, 1);
    EXPECT_EQ(LS_GetNowLine(1), 0);
    knob(2, 22);
    EXPECT_EQ(LS_GetNowLine(2), 5);
    // FC output 5 is past the four rows and output 16 is below list 2's first, 17. Both cursors
    // must stay where the accepted values put them.
    knob(1, 5);
    knob(2, 16);
    EXPECT_EQ(LS_GetNowLine(1), 0);
    EXPECT_EQ(LS_GetNowLine(2), 5);
}

TEST_F(FcOutputAssign, RefusedNotificationsChangeNothing)
{
    switcher(64);
    FCBoardExist[0] = 1;
    ASSERT_EQ(open(0x73330007), 0x73330007u);
    sources();
    notify(std::string(kAssign) + "#15,21,1");
    // Each line breaks one rule: an FC output above 3, an offset above 7, a negative offset, and
    // two values where one belongs. Row 0 must stay blank after all of them.
    fcout(4, 0);
    fcout(0, 8);
    fcout(0, -1);
    notify(std::string(G) + "@Output Assign@0#1,2");
    EXPECT_EQ(cell(1, 0), " ");
    notify(std::string(kAssign) + "#17,22");
    notify(std::string(kAssign) + "#49,22,1");
    notify(std::string(kAssign) + "#0,22,1");
    EXPECT_EQ(cell2(1, 0), " ");
    EXPECT_NE(log().find("is not an FC output 0-3"), std::string::npos);
    EXPECT_NE(log().find("offset \"8\" is not 0-7"), std::string::npos);
}

TEST_F(FcOutputAssign, LockAnd3dDisableTheChanges)
{
    lock_file(root, {0x73330007});
    switcher(64);
    FCBoardExist[0] = 1;
    ASSERT_EQ(open(0x73330007), 0x73330007u);
    for (int id : {49, 50, 51})
        EXPECT_EQ(button_state(id), 1) << id;
    fcout(1, 3);
    EXPECT_EQ(button_state(51), 1);
}

using ReEntryAssign = OutputSubPage;

TEST_F(ReEntryAssign, BuildListsOutputsAndPrimaries)
{
    switcher(256);
    // This global carries the selection in from outside the page. Its value counts from 0, so 30
    // lies beyond the 24 rows and the page falls back to row 0.
    swrout::OutAssignSelect = 30;
    ASSERT_EQ(open(0x73330008), 0x73330008u);
    std::vector<std::string> adds = starting(sent(), "add Engineering Setup");
    // Four shared items come first, then one re-entry item for each of the outputs 1-24, so index
    // 4 is row 0.
    ASSERT_EQ(adds.size(), 4u + 24u);
    EXPECT_EQ(adds[4], "add " + std::string(kReEntry) + "0");
    EXPECT_EQ(adds.back(), "add " + std::string(kReEntry) + "23");
    EXPECT_EQ(cell(0, 23), "24");
    EXPECT_EQ(cell2(0, 0), "0");
    EXPECT_EQ(cell2(1, 0), "No Assign");
    EXPECT_EQ(cell2(1, 49), "Primary 49");
    EXPECT_EQ(swrout_reentry::selected(), 0) << "selection 30 is not one of outputs 1-24";
    EXPECT_EQ(button_state(51), 1);
    EXPECT_EQ(button_state(52), 1);
    open(0x00110000);
    EXPECT_EQ(starting(sent(), "remove Engineering Setup").size(), adds.size());
    swrout::OutAssignSelect = 6;
    ASSERT_EQ(open(0x73330008), 0x73330008u);
    EXPECT_EQ(swrout_reentry::selected(), 6);
    EXPECT_EQ(LS_GetNowLine(1), 6);
    EXPECT_EQ(NB_GetVar(1), 7);
}

TEST_F(ReEntryAssign, OnlyPpOutputsCanBeReEntered)
{
    switcher(256);
    ASSERT_EQ(open(0x73330008), 0x73330008u);
    // The assignments arrive before any source name is known, so the rows can be judged only once
    // sources() has run. Output 3 is row 2 and output 4, with a camera, is row 3.
    notify(std::string(kAssign) + "#3,23,1");
    notify(std::string(kAssign) + "#4,1,1");
    sources();
    EXPECT_EQ(cell(1, 2), "P/P CLEAN");
    EXPECT_EQ(swrout_reentry::enabled(2), 1);
    EXPECT_EQ(swrout_reentry::enabled(3), 0);
    EXPECT_EQ(grey(ls_engsetup_switcher_output_reentryassign, 0, 2), 0);
    EXPECT_EQ(grey(ls_engsetup_switcher_output_reentryassign, 0, 3), 1);
    // The sources known first and the assignment later enable the row too.
    notify(std::string(kAssign) + "#5,21,1");
    EXPECT_EQ(swrout_reentry::enabled(4), 1);
    notify(std::string(kAssign) + "#5,1,1");
    EXPECT_EQ(swrout_reentry::enabled(4), 0) << "a camera on the output greys it again";
    // Knob 1 takes the output number: 4 selects the camera's row, where both buttons are disabled,
    // and 3 selects row 2, where both are free.
    knob(1, 4);
    EXPECT_EQ(button_state(51), 1);
    EXPECT_EQ(button_state(52), 1);
    knob(1, 3);
    EXPECT_EQ(LS_GetNowLine(1), 2);
    EXPECT_EQ(button_state(51), 0);
    EXPECT_EQ(button_state(52), 0);
}

TEST_F(ReEntryAssign, SetWithoutAChosenPrimarySendsNothing)
{
    switcher(256);
    ASSERT_EQ(open(0x73330008), 0x73330008u);
    sources();
    notify(std::string(kAssign) + "#1,23,1");
    ASSERT_EQ(swrout_reentry::enabled(0), 1);
    // Takes the selection off list 2 while output 1 stays enabled, so Set can be touched but has
    // no primary to send.
    LS_SetNowLine(2, -1); // no primary chosen
    EXPECT_EQ(LS_GetSelected(2), -1);
    sent();
    press_id(51);
    EXPECT_TRUE(starting(sent(), "put").empty());
    EXPECT_NE(log().find("with no primary chosen"), std::string::npos);
    // Row 0 of list 2 is "No Assign", so the row number is the primary number and goes out without
    // an offset.
    lmsg(LMSG_LISTSEL, 2, 7);
    LS_SetNowLine(2, 7);
    EXPECT_EQ(NB_GetVar(2), 7);
    press_id(51);
    EXPECT_EQ(starting(sent(), "put"), std::vector<std::string>{"put " + std::string(kReEntry) + "0#7"});
    knob(2, 12);
    press_id(51);
    EXPECT_EQ(starting(sent(), "put"), std::vector<std::string>{"put " + std::string(kReEntry) + "0#12"});
}

TEST_F(ReEntryAssign, ClearOnlyWithAPrimary)
{
    switcher(256);
    ASSERT_EQ(open(0x73330008), 0x73330008u);
    sources();
    notify(std::string(kAssign) + "#1,23,1");
    sent();
    // Clear is pressed while the row has no primary and must send nothing. Once primary 5 is
    // reported, the same press sends 0, the value for "No Assign".
    press_id(52);
    EXPECT_TRUE(starting(sent(), "put").empty());
    notify(std::string(kReEntry) + "0#5");
    EXPECT_EQ(cell(2, 0), "Primary 5");
    EXPECT_EQ(swrout_reentry::has_primary(0), 1);
    press_id(52);
    EXPECT_EQ(starting(sent(), "put"), std::vector<std::string>{"put " + std::string(kReEntry) + "0#0"});
    notify(std::string(kReEntry) + "0#0");
    EXPECT_EQ(cell(2, 0), "No Assign");
    EXPECT_EQ(swrout_reentry::has_primary(0), 0);
    // Rows above 23 and primaries above 49 are refused.
    notify(std::string(kReEntry) + "24#5");
    notify(std::string(kReEntry) + "0#50");
    notify(std::string(kReEntry) + "0#-1");
    EXPECT_EQ(cell(2, 0), "No Assign");
    EXPECT_NE(log().find("is not an output row 0-23"), std::string::npos);
    EXPECT_NE(log().find("primary \"50\" is not 0-49"), std::string::npos);
}

TEST_F(ReEntryAssign, FcOutputsLabelTheirOutputs)
{
    switcher(256);
    FCBoardExist[0] = 1;
    OutBoardExist[0] = 1;
    ASSERT_EQ(open(0x73330008), 0x73330008u);
    fcout(1, 5);
    EXPECT_EQ(cell(0, 19), "20 (FC2)");
    fcout(0, 0);
    EXPECT_EQ(cell(0, 14), "15 (FC1)");
    // Offset 1 moves FC output 2 from output 20 to 16, so the old row must lose its label as the
    // new one gains it.
    fcout(1, 1);
    EXPECT_EQ(cell(0, 19), "20");
    EXPECT_EQ(cell(0, 15), "16 (FC2)");
    // The next message concerns FC output 2 only, yet row 14 loses FC1 as well: the labels of both
    // are worked out again from the board flag.
    FCBoardExist[0] = 0;
    fcout(1, 2);
    EXPECT_EQ(cell(0, 14), "15");
    EXPECT_EQ(cell(0, 16), "17");
}

} // namespace
