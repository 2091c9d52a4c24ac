// The output FC Adjust page in process: the mirrored direction rule, the
// number of FC outputs by model, the output boards greying rows and
// disabling the buttons, the names of the outputs the converters feed, the
// Default numbering, the knob-column owner rule and the refused input.
#include "qx2/pages/engsetup/swr/fc/fc_engine.h"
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

// Checks the page from its first format read to the lines its buttons and knobs send. The page
// subscribes nothing until the switcher answers the format read; that answer fixes the direction,
// and with it the list, the button table and the knob ranges. Item notifications then fill the
// rows, and the cursor decides which FC output a press or a knob turn addresses. The order is
// therefore boards, open, format, tick, items, action. sent() returns only the lines since its
// last call, so a bare sent() clears the record before an exact comparison.
constexpr const char *G = "Engineering Setup@Switcher@Output@FC Adjust";
// The format is read from the Input branch although the page's own items are in the Output branch,
// so the item() helper cannot send it.
constexpr const char *kFormat = "Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format";

class OutputFcAdjust : public swr_page_kit::PageTest {
protected:
    // The page state is read through swrout_fca rather than held by the fixture, so it is reset
    // before each test to keep one test's cursor or mode out of the next.
    void SetUp() override
    {
        swr_page_kit::PageTest::SetUp();
        swrout_fca::reset();
    }
    // Opens 7333.6 on model with the given output boards and answers the
    // FC Signal Format read with value; the tick runs the page setup.
    void open_fc(int model, int board1, int board2, const std::string &value)
    {
        switcher(model);
        FCBoardExist[0] = 1; // the page is offered with FC board 1
        OutBoardExist[0] = board1;
        OutBoardExist[1] = board2;
        ASSERT_EQ(open(0x73330006), 0x73330006u);
        fmt(value);
    }
    void fmt(const std::string &value)
    {
        notify(std::string(kFormat) + "#" + value);
        tick(10);
    }
    // k counts from 0. No tick follows, because the tests expect a notified item to take effect at
    // once, unlike the format value.
    void item(const std::string &name, int k, const std::string &value)
    {
        notify(std::string(G) + "@" + name + "@" + std::to_string(k) + "#" + value);
    }
    void knob(int id, int value) { lmsg(LMSG_KNOBVAR, id, value, 1); }
    // The list as drawn on the next ticks: 1 greyed, 0 plain (cell_grey).
    int grey(const ListDef *def, int col, int row)
    {
        tick(10);
        tick(10);
        return cell_grey(screen, def[0], col, row);
    }
    void press_id(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        ASSERT_NE(b, nullptr) << id;
        touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
    // Puts FC output k into the state in which Position (49) can be used. ec_mode is the reported
    // position mode, which decides how the knob column behaves when the cursor comes to the row.
    void edge_crop(int k, const std::string &ec_mode)
    {
        item("Convert Mode", k, "Frame");
        item("Aspect Type", k, "Edge Crop");
        item("EC Pos Mode", k, ec_mode);
        item("EC Pos", k, "0");
    }
    // put lines of knob 2 at the two ends of a range and just outside.
    void expect_knob2_range(const std::string &item_name, int k, int lo, int hi)
    {
        // Knob 2 must already hold the item. For -30..30 it is turned to 30, -30, 31 and -31, and
        // exactly the first two may be sent, in that order; a clamped value would add a line and
        // fail.
        sent();
        knob(2, hi);
        knob(2, lo);
        knob(2, hi + 1);
        knob(2, lo - 1);
        std::string pre = "put " + std::string(G) + "@" + item_name + "@" + std::to_string(k) + "#";
        EXPECT_EQ(starting(sent(), "put"), (std::vector<std::string>{pre + std::to_string(hi), pre + std::to_string(lo)}));
    }
};

TEST_F(OutputFcAdjust, BuildReadsTheFormatAndSubscribesOnlyAfterIt)
{
    switcher(64);
    FCBoardExist[0] = 1;
    OutBoardExist[0] = OutBoardExist[1] = 1;
    ASSERT_EQ(open(0x73330006), 0x73330006u);
    std::vector<std::string> lines = sent();
    EXPECT_TRUE(has(lines, "read " + std::string(kFormat)));
    EXPECT_TRUE(starting(lines, "add Engineering Setup").empty());
    EXPECT_EQ(cell(0, 3), "4");
    EXPECT_EQ(cell(1, 2), "Undefined") << "the output tables are still empty";
    // Ten numbers, then three: neither has the nine fields the page needs, so neither may start
    // the set-up or its subscriptions.
    fmt("4,1,0,0,0,0,0,1,0,1");
    fmt("4,1,0");
    EXPECT_TRUE(starting(sent(), "add Engineering Setup").empty());
    EXPECT_NE(log().find("is not nine decimal numbers"), std::string::npos);
    fmt("0,1,0,0,1,0,4,1,0");
    lines = sent();
    std::vector<std::string> adds = starting(lines, "add Engineering Setup");
    // Four shared items, then 14 items for each of four FC outputs, 60 in all. The items of one
    // output stay together, so the list runs from Convert Mode@0 to H/V@3.
    ASSERT_EQ(adds.size(), 4u + 4u * 14u);
    EXPECT_EQ(adds[0], "add Engineering Setup@Switcher@Output@Source");
    EXPECT_EQ(adds[1], "add Engineering Setup@Switcher@Output@Assign");
    EXPECT_EQ(adds[2], "add " + std::string(G) + "@Output Assign@0");
    EXPECT_EQ(adds[3], "add " + std::string(G) + "@Output Assign@1");
    EXPECT_EQ(adds[4], "add " + std::string(G) + "@Convert Mode@0");
    EXPECT_EQ(adds.back(), "add " + std::string(G) + "@H/V@3");
    for (const std::string &a : adds)
        EXPECT_EQ(a.find("FC Mode"), std::string::npos) << a;
    // A second valid answer must not subscribe again; the page reads the 4 * 14 values it already
    // follows.
    fmt("0,1,0,0,1,0,4,1,0");
    lines = sent();
    EXPECT_TRUE(starting(lines, "add Engineering Setup").empty());
    EXPECT_EQ(starting(lines, "read " + std::string(G)).size(), 4u * 14u);
    open(0x00110000);
    std::vector<std::string> removed = starting(sent(), "remove Engineering Setup");
    ASSERT_EQ(removed.size(), adds.size());
    // Cutting "remove " (7 characters) and "add " (4) leaves the bare paths, which must match one
    // for one and in order.
    for (size_t i = 0; i < adds.size(); i++)
        EXPECT_EQ(removed[i].substr(7), adds[i].substr(4));
}

// The direction is seen from the system: a board with more lines than the
// system is up-conversion, and the position ranges follow board 1's format.
TEST_F(OutputFcAdjust, DirectionAndRangesFollowBoardOne)
{
    // One row gives a format answer and all that must follow from it. The fourth row is the tie:
    // equal line codes count as down, so only a board with strictly more lines gives up.
    struct Case {
        const char *name, *value;
        int mode;
        const ListDef *list;
        int table, ec_lo, ec_hi;
    } cases[] = {
        {"480i system, 1080i board: up, EC -120..120", "0,1,0,0,1,0,4,1,0", fceng::kUp,
         ls_engsetup_switcher_output_fcadjust, 0, -120, 120},
        {"1080i system, 480i board: down, EC -30..30", "4,1,0,4,1,0,0,1,0", fceng::kDown,
         ls_engsetup_switcher_output_fcadjust3, 1, -30, 30},
        {"576i system, 720P board: up, EC -80..80", "2,2,1,0,0,0,3,2,0", fceng::kUp,
         ls_engsetup_switcher_output_fcadjust, 0, -80, 80},
        {"same line code on both: down", "4,1,0,0,0,0,4,1,0", fceng::kDown, ls_engsetup_switcher_output_fcadjust3,
         1, -30, 30},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open_fc(64, 1, 1, c.value);
        swrout_fca::PageState s = swrout_fca::state();
        EXPECT_EQ(s.mode, c.mode);
        EXPECT_EQ(s.view, 0);
        EXPECT_EQ(swrout_fca::list_shown(), c.list);
        EXPECT_EQ(s.button_table, c.table);
        EXPECT_EQ(BT_Find(17), nullptr) << "an output converter has no on/off";
        edge_crop(0, "false");
        EXPECT_EQ(button_state(49), 0);
        press_id(49);
        // With the position mode off, the press brings in knob set 3, in which knob 2 is the EC
        // position. The range check depends on this step.
        EXPECT_EQ(swrout_fca::state().knob_set, 3);
        expect_knob2_range("EC Pos", 0, c.ec_lo, c.ec_hi);
        // Leaves the page so that the next case is set up by its own format answer and not treated
        // as a second answer to this one.
        open(0x00110000);
    }
}

TEST_F(OutputFcAdjust, HdAndUnsupportedSystemFormats)
{
    open_fc(64, 1, 1, "2,1,1,0,0,0,0,1,0");
    swrout_fca::PageState s = swrout_fca::state();
    EXPECT_EQ(s.mode, fceng::kHD);
    EXPECT_EQ(s.view, 1);
    EXPECT_EQ(s.sel_disable[0], 1);
    EXPECT_EQ(swrout_fca::list_shown(), ls_engsetup_switcher_output_fcadjust2);
    // The values are reported as valid and on, yet the HD list must still show "--" for them.
    item("Enhancer Mode", 0, "true");
    item("Detail Gain", 0, "40");
    EXPECT_EQ(cell(2, 0), "--");
    for (int id : {18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53})
        EXPECT_EQ(button_state(id), 1) << id;
    open(0x00110000);
    // Drops the lines of the first opening; otherwise its subscriptions would be counted against
    // the unsupported format, which must make none.
    sent();

    open_fc(64, 1, 1, "4,1,0,0,0,0,0,2,1");
    s = swrout_fca::state();
    EXPECT_EQ(s.mode, fceng::kNone);
    EXPECT_EQ(s.sel_disable[0], 1);
    EXPECT_EQ(s.sel_disable[1], 1);
    for (int id : {18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(button_state(id), 1) << id;
    EXPECT_TRUE(starting(sent(), "add Engineering Setup").empty());
}

TEST_F(OutputFcAdjust, ModelsWithTwoFcOutputs)
{
    for (int model : {128, 256}) {
        SCOPED_TRACE(model);
        open_fc(model, 1, 1, "0,1,0,0,1,0,4,1,0");
        EXPECT_EQ(swrout_fca::state().max, 2);
        EXPECT_EQ(starting(sent(), "add " + std::string(G) + "@Convert Mode@").size(), 2u);
        EXPECT_EQ(LS_GetNData(1), 2);
        knob(1, 2);
        EXPECT_EQ(swrout_fca::state().cursor, 1);
        knob(1, 3);
        EXPECT_EQ(swrout_fca::state().cursor, 1);
        EXPECT_NE(log().find("FC Output knob value 3 is outside 1..2"), std::string::npos);
        // Index 2 is the third FC output, which these models lack, so the value must not reach the
        // table either.
        item("Aspect Type", 2, "Squeeze");
        EXPECT_EQ(swrout_fca::status_text(2, 2), std::string(" "));
        open(0x00110000);
    }
    open_fc(64, 1, 1, "0,1,0,0,1,0,4,1,0");
    EXPECT_EQ(swrout_fca::state().max, 4);
}

TEST_F(OutputFcAdjust, MissingOutputBoardGreysItsRowsAndDisablesTheButtons)
{
    open_fc(64, 1, 0, "0,1,0,0,1,0,4,1,0");
    // All four rows get the same values, so a difference in greying can come only from the boards.
    // Board 1 carries rows 0 and 1, board 2 rows 2 and 3.
    for (int k = 0; k < 4; k++)
        edge_crop(k, "false");
    EXPECT_EQ(grey(ls_engsetup_switcher_output_fcadjust, 0, 0), 0);
    EXPECT_EQ(grey(ls_engsetup_switcher_output_fcadjust, 0, 1), 0);
    EXPECT_EQ(grey(ls_engsetup_switcher_output_fcadjust, 0, 2), 1);
    EXPECT_EQ(grey(ls_engsetup_switcher_output_fcadjust, 0, 3), 1);
    EXPECT_EQ(button_state(18), 0);
    EXPECT_EQ(button_state(33), 0);
    // Moves the cursor to a row of the missing board, which disables the adjustments; going back
    // to row 0 must free them again.
    lmsg(LMSG_LISTSEL, 1, 2);
    for (int id : {18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53})
        EXPECT_EQ(button_state(id), 1) << id;
    EXPECT_EQ(button_state(54), 0) << "the copy page stays reachable";
    knob(1, 1);
    EXPECT_EQ(button_state(18), 0);
}

TEST_F(OutputFcAdjust, DefaultNumbersTheFcOutputsFromSixteen)
{
    open_fc(64, 1, 1, "0,1,0,0,1,0,4,1,0");
    edge_crop(1, "false");
    knob(1, 2);
    sent();
    press_id(18);
    // Default takes 16 + index, here 16 + 1 = 17, while the other items take the plain index, as
    // Aspect Type@1 below shows.
    EXPECT_EQ(starting(sent(), "put"), std::vector<std::string>{"put " + std::string(G) + "@Default#17"});
    press_id(33);
    EXPECT_EQ(starting(sent(), "put"), std::vector<std::string>{"put " + std::string(G) + "@Aspect Type@1#Edge Crop"});
}

TEST_F(OutputFcAdjust, OutputNamesComeFromTheOutputTables)
{
    // Tables filled before the page: outputs 39 and 40 name FC outputs 3 and 4.
    switcher(64);
    swrout::OutSourceMax[0] = 0;
    notify("Engineering Setup@Switcher@Output@Source#0,Dummy,1"); // no page yet: ignored by the menu
    FCBoardExist[0] = 1;
    OutBoardExist[0] = OutBoardExist[1] = 1;
    ASSERT_EQ(open(0x73330006), 0x73330006u);
    fmt("0,1,0,0,1,0,4,1,0");
    notify("Engineering Setup@Switcher@Output@Source#21,P/P PGM1,1");
    notify("Engineering Setup@Switcher@Output@Source#22,M/E-1 PGM,1");
    notify("Engineering Setup@Switcher@Output@Assign#39,21,1");
    notify("Engineering Setup@Switcher@Output@Assign#40,22,1");
    notify("Engineering Setup@Switcher@Output@Assign#17,22,1");
    EXPECT_STREQ(swrout_fca::output_name(2), "Undefined") << "the list is not touched by the tables";
    // The assignment of FC output 1 to offset 2 (output 17) names it.
    notify(std::string(G) + "@Output Assign@0#2");
    // Offset 2 means output 15 + 2 = 17, which carries source 22. The assignment message is what
    // makes the page look the name up in the tables.
    EXPECT_STREQ(swrout_fca::output_name(0), "M/E-1 PGM");
    EXPECT_EQ(cell(1, 0), "M/E-1 PGM");
    // Offset 8 is above 7, index 4 is above 3 and "x" is no number, so FC output 2 keeps its old
    // name.
    notify(std::string(G) + "@Output Assign@1#8");
    notify(std::string(G) + "@Output Assign@4#1");
    notify(std::string(G) + "@Output Assign@1#x");
    EXPECT_STREQ(swrout_fca::output_name(1), "Undefined");
    open(0x00110000);
    // The tables outlive the page: on reopening, the names of outputs 39 and 40 are there without
    // a new notification.
    ASSERT_EQ(open(0x73330006), 0x73330006u);
    EXPECT_STREQ(swrout_fca::output_name(2), "P/P PGM1");
    EXPECT_STREQ(swrout_fca::output_name(3), "M/E-1 PGM");
    EXPECT_EQ(cell(1, 3), "M/E-1 PGM");
}

TEST_F(OutputFcAdjust, OwnerOverAShownSetIsClearedByAnotherFcOutput)
{
    open_fc(64, 1, 1, "0,1,0,0,1,0,4,1,0");
    edge_crop(0, "true");
    edge_crop(1, "true");
    // "Position" pressed with the mode on: the press makes 49 the owner,
    // the page puts the mode off; build the set through the other output.
    knob(1, 2);
    sent();
    press_id(49);
    // The mode of FC output 2 is already on, yet the press sends true again, and the EC set comes
    // up without an owner.
    EXPECT_EQ(starting(sent(), "put"), std::vector<std::string>{"put " + std::string(G) + "@EC Pos Mode@1#true"});
    EXPECT_EQ(swrout_fca::state().knob_set, 3);
    EXPECT_EQ(BT_GetKnobAssign(), -1);
    // Each cursor move below lands on an output whose mode is on, but the outcome depends on the
    // owner: the first makes 49 the owner, the second clears it and drops to set 1 while the EC
    // item stays active.
    knob(1, 1);
    EXPECT_EQ(swrout_fca::state().knob_set, 3);
    EXPECT_EQ(BT_GetKnobAssign(), 49) << "no owner and the set stays: 49 owns it";
    knob(1, 2);
    EXPECT_EQ(swrout_fca::state().knob_set, 1)
        << "the owner is cleared over the shown set and the button display returns to the basic set";
    EXPECT_EQ(BT_GetKnobAssign(), -1);
    EXPECT_EQ(swrout_fca::state().item, fceng::kItemEC);
}

TEST_F(OutputFcAdjust, KnobsAndItemsOutOfRangeAreRefused)
{
    open_fc(64, 1, 1, "0,1,0,0,1,0,4,1,0");
    edge_crop(0, "false");
    item("Aspect Type", 4, "Squeeze");
    item("Aspect Type", -1, "Squeeze");
    item("EC Pos", 0, "12x");
    item("Level@", 0, "3");
    // Column 4 is EC Pos. It still holds the "0" from edge_crop, so "12x" was refused whole
    // instead of being read as 12.
    EXPECT_STREQ(swrout_fca::status_text(0, 4), "0");
    EXPECT_NE(log().find("is not an FC output 0-3"), std::string::npos);
    EXPECT_NE(log().find("is not a whole number"), std::string::npos);
    sent();
    knob(2, 5); // no item active
    knob(3, 5);
    // Knob 1 counts from 1 to 4 and the list from 0 to 3; the values here lie just outside those
    // ends or far beyond, and the cursor must stay at 0.
    knob(1, 0);
    knob(1, 5);
    knob(1, 1000000);
    lmsg(LMSG_LISTSEL, 1, 4);
    lmsg(LMSG_LISTSEL, 1, -1);
    EXPECT_TRUE(starting(sent(), "put").empty());
    EXPECT_EQ(swrout_fca::state().cursor, 0);
    press_id(53);
    EXPECT_EQ(swrout_fca::state().knob_set, 5);
    sent();
    // In the enhancer set knob 2 is Detail Gain up to 127 and knob 19 is H/V up to 7; one step
    // more sends nothing.
    knob(2, 127);
    knob(2, 128);
    knob(19, 7);
    knob(19, 8);
    EXPECT_EQ(starting(sent(), "put"), (std::vector<std::string>{"put " + std::string(G) + "@Detail Gain@0#127",
                                                                 "put " + std::string(G) + "@H/V@0#7"}));
}

TEST_F(OutputFcAdjust, LockedPageKeepsEveryAdjustmentDisabled)
{
    lock_file(root, {0x73330006});
    open_fc(64, 1, 1, "0,1,0,0,1,0,4,1,0");
    // These values would free Position (49) on an unlocked page, so the disabled state below comes
    // from the lock.
    edge_crop(0, "false");
    for (int id : {18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53})
        EXPECT_EQ(button_state(id), 1) << id;
    EXPECT_EQ(button_state(54), 0);
}

} // namespace
