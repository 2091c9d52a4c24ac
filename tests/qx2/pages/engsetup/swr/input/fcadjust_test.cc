// The input FC Adjust page in process: nothing before the FC Signal Format,
// the page set up by the boards' direction (lists, button tables, knob
// ranges), the item notifications, the knob sets, the views, the bank
// toggle, re-entry inputs, the lock and the refused input.
#include "qx2/pages/engsetup/swr/fc/fc_engine.h"
#include "qx2/pages/engsetup/swr/input/swr_input.h"
#include "qx2/pages/engsetup/swr/input/swr_input_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/input_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace input_kit;

// Opens the page, answers its format read and then checks what the operator sees and what the page
// sends. The answer settles the mode, the list, the button table and the knob ranges, so open_fc()
// comes before any item notification. Items fill a table indexed by input, of which the screen may
// show just one bank; the cursor picks the input that buttons and knobs act on. sent() returns the
// lines since its last call, so a bare sent() clears them before an action. A put is the page's
// request; the tests report the resulting value themselves with item().
class FcAdjust : public swr_page_kit::PageTest {
protected:
    // Opens 7332.2 on model with the given boards and answers the FC Signal
    // Format read with value; the tick runs the page setup.
    void open_fc(int model, int board1, int board2, const std::string &value)
    {
        switcher(model);
        FCBoardExist[0] = board1;
        FCBoardExist[1] = board2;
        ASSERT_EQ(open(0x73320002), 0x73320002u);
        fmt(value);
    }
    void fmt(const std::string &value)
    {
        notify(std::string(F) + "@FC Signal Format#" + value);
        tick(10);
    }
    void item(const std::string &name, int i, const std::string &value)
    {
        notify(std::string(F) + "@" + name + "@" + std::to_string(i) + "#" + value);
    }
    void knob(int id, int value) { lmsg(LMSG_KNOBVAR, id, value, 1); }
    void press_id(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        ASSERT_NE(b, nullptr) << id;
        touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
    // An input whose converter is on with the given aspect.
    void fc_on(int i, const std::string &aspect)
    {
        item("FC Mode", i, "true");
        item("Convert Mode", i, "Frame");
        item("Aspect Type", i, aspect);
        item("EC Pos Mode", i, "false");
        item("LB Pos Mode", i, "false");
        item("EC Pos", i, "0");
        item("LB Pos", i, "0");
    }
    // Tells whether a knob with this caption is on show now: the lookup returns a positive number
    // when it finds one. The path and value it fills in are not used.
    bool knob_named(const char *caption)
    {
        char path[128];
        double v = 0;
        return NB_GetKnob_info(caption, path, &v, sizeof path) > 0;
    }
    // put lines of knob 2 at the two ends of a range and just outside.
    void expect_knob2_range(const std::string &item_name, int lo, int hi)
    {
        sent();
        knob(2, hi);
        knob(2, lo);
        knob(2, hi + 1);
        knob(2, lo - 1);
        std::vector<std::string> puts = starting(sent(), "put");
        std::vector<std::string> want = {"put " + std::string(F) + "@" + item_name + "@0#" + std::to_string(hi),
                                         "put " + std::string(F) + "@" + item_name + "@0#" + std::to_string(lo)};
        EXPECT_EQ(puts, want);
    }
};

TEST_F(FcAdjust, NothingBeforeTheSignalFormatArrives)
{
    switcher(64);
    FCBoardExist[0] = 1;
    ASSERT_EQ(open(0x73320002), 0x73320002u);
    std::vector<std::string> lines = sent();
    EXPECT_EQ(starting(lines, "read " + std::string(F)), std::vector<std::string>{"read " + std::string(F) +
                                                                                   "@FC Signal Format"});
    EXPECT_TRUE(starting(lines, "add Engineering Setup").empty());
    // A tick without an answer must not start the set-up: it is the format value that releases it,
    // not time.
    tick(10);
    EXPECT_TRUE(starting(sent(), "add Engineering Setup").empty());
    EXPECT_EQ(cell(0, 0), "1");
    EXPECT_EQ(cell(1, 0), " ");
    // Eight fields, ten fields, a letter among nine and an empty value: each fails the nine-number
    // rule, and entry must still be 0 after them.
    fmt("4,1,0,0,0,0,0,1");
    fmt("4,1,0,0,0,0,0,1,0,0");
    fmt("4,1,0,x,0,0,0,1,0");
    fmt("");
    EXPECT_TRUE(starting(sent(), "add Engineering Setup").empty());
    EXPECT_EQ(swrin_fca::state().entry, 0);
    EXPECT_NE(log().find("is not nine decimal numbers"), std::string::npos);
}

TEST_F(FcAdjust, FirstSetupSubscribesEveryFcInputAndDestructionRemovesIt)
{
    open_fc(64, 1, 0, "4,1,0,0,0,0,0,1,0");
    std::vector<std::string> lines = sent();
    EXPECT_TRUE(has(lines, "read " + std::string(P) + "@List"));
    std::vector<std::string> adds = starting(lines, "add " + std::string(F));
    // 16 inputs with 15 items each give 240 lines, although just one board is present. The first
    // two show that the items of one input are sent together before the next input.
    ASSERT_EQ(adds.size(), 16u * 15u);
    EXPECT_EQ(adds.front(), "add " + std::string(F) + "@FC Mode@0");
    EXPECT_EQ(adds[1], "add " + std::string(F) + "@Convert Mode@0");
    EXPECT_EQ(adds.back(), "add " + std::string(F) + "@H/V@15");
    // A second format value reads the shown range instead.
    fmt("4,1,0,0,0,0,0,1,0");
    lines = sent();
    EXPECT_TRUE(starting(lines, "add " + std::string(F)).empty());
    EXPECT_EQ(starting(lines, "read " + std::string(F)).size(), 16u * 15u);
    open(0x00110000);
    std::vector<std::string> removed = starting(sent(), "remove " + std::string(F));
    // The loop indexes both vectors, so their sizes are asserted first. Removal must follow the
    // order of subscription.
    ASSERT_EQ(removed.size(), adds.size());
    for (size_t k = 0; k < adds.size(); k++)
        EXPECT_EQ(removed[k].substr(7), adds[k].substr(4));
}

TEST_F(FcAdjust, Type256SubscribesEightInputsAndTheReEntryRows)
{
    switcher(256);
    FCBoardExist[0] = 1;
    open(0x73320002);
    std::vector<std::string> lines = sent();
    // The 23 re-entry rows are subscribed when the page opens, before the format answer; the FC
    // items still wait for it.
    EXPECT_EQ(starting(lines, "add Engineering Setup@Switcher@Output@ReEntryAssign@").size(), 23u);
    fmt("4,1,0,0,0,0,0,1,0");
    EXPECT_EQ(swrin::FcInputMax, 8);
    // This model has eight FC inputs, so the set-up makes 8 * 15 = 120 subscriptions. Leaving must
    // take back these and the 23 re-entry rows.
    EXPECT_EQ(starting(sent(), "add " + std::string(F)).size(), 8u * 15u);
    open(0x00110000);
    lines = sent();
    EXPECT_EQ(starting(lines, "remove " + std::string(F)).size(), 8u * 15u);
    EXPECT_EQ(starting(lines, "remove Engineering Setup@Switcher@Output@ReEntryAssign@").size(), 23u);
}

// The FC cases through the page: list table, button table, knob
// ranges after "Position", every button disabled when unavailable.
TEST_F(FcAdjust, OneTableOfFcCasesGivesModesAndRangesOnThePage)
{
    {
        SCOPED_TRACE("1080i/59.94 with a 480i/59.94 board: up, table 1, EC -120..120, LB -31..32");
        open_fc(64, 1, 0, "4,1,0,0,0,0,0,1,0");
        EXPECT_EQ(swrin_fca::state().mode, fceng::kUp);
        EXPECT_EQ(swrin_fca::list_shown(), ls_engsetup_switcher_input_fcadjust);
        EXPECT_STREQ(ls_engsetup_switcher_input_fcadjust[0].caption[6], "LB Pos");
        // Button 51, the LB position, belongs to the up table, and button 36, a third letter box
        // ratio, to the down table. Finding one and not the other shows which table is loaded.
        EXPECT_NE(BT_Find(51), nullptr);
        EXPECT_EQ(BT_Find(36), nullptr);
        EXPECT_EQ(caption(34), "Letter Box");
        fc_on(0, "Edge Crop");
        // The aspect decides which position can be set: Edge Crop frees 49 and disables 51, and a
        // letter box aspect does the reverse further down.
        EXPECT_EQ(button_state(49), 0);
        EXPECT_EQ(button_state(51), 1);
        press_id(49);
        EXPECT_TRUE(knob_named("EC Position"));
        expect_knob2_range("EC Pos", -120, 120);
        item("Aspect Type", 0, "LB 16:9");
        // The up direction has a single letter box button, so the value "LB 16:9" is shown without
        // its ratio.
        EXPECT_STREQ(swrin_fca::status_text(0, 3), "Letter Box");
        EXPECT_EQ(button_state(49), 1);
        EXPECT_EQ(button_state(51), 0);
        press_id(51);
        EXPECT_TRUE(knob_named("LB Position"));
        expect_knob2_range("LB Pos", -31, 32);
        open(0x00110000);
    }
    {
        SCOPED_TRACE("720P/50 with a 576i/50 board: EC -80..80, LB -30..30");
        open_fc(64, 1, 0, "3,2,0,0,0,0,2,2,1");
        EXPECT_EQ(swrin_fca::state().mode, fceng::kUp);
        fc_on(0, "Edge Crop");
        press_id(49);
        expect_knob2_range("EC Pos", -80, 80);
        item("Aspect Type", 0, "LB 16:9");
        press_id(51);
        expect_knob2_range("LB Pos", -30, 30);
        open(0x00110000);
    }
    {
        SCOPED_TRACE("576i/50 with a 1080i/50 board: down, table 2, no LB Pos column, EC -30..30");
        open_fc(64, 1, 0, "0,2,0,0,0,0,3,2,0");
        EXPECT_EQ(swrin_fca::state().mode, fceng::kDown);
        EXPECT_EQ(swrin_fca::state().button_table, 1);
        EXPECT_EQ(swrin_fca::list_shown(), ls_engsetup_switcher_input_fcadjust3);
        EXPECT_EQ(ls_engsetup_switcher_input_fcadjust3[0].columns, 6);
        // The down list has six columns, and none of them may offer the LB position, just as
        // button 51 is absent.
        for (int c = 0; c < 6; c++)
            EXPECT_STRNE(ls_engsetup_switcher_input_fcadjust3[0].caption[c], "LB Pos");
        EXPECT_EQ(caption(34), "Letter Box\n13:9");
        EXPECT_EQ(caption(35), "Letter Box\n14:9");
        EXPECT_EQ(caption(36), "Letter Box\n16:9");
        EXPECT_EQ(BT_Find(51), nullptr);
        fc_on(0, "Edge Crop");
        press_id(49);
        expect_knob2_range("EC Pos", -30, 30);
        open(0x00110000);
    }
    {
        SCOPED_TRACE("1080P/50: unavailable, every button disabled, nothing subscribed");
        open_fc(64, 1, 0, "4,1,0,0,0,0,0,2,1");
        EXPECT_EQ(swrin_fca::state().mode, fceng::kNone);
        for (int id : {17, 18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53, 54})
            EXPECT_EQ(button_state(id), 1) << id;
        // The range checks of the blocks above have already taken their subscriptions out of the
        // record, so an "add" found here could come only from this unavailable format.
        EXPECT_TRUE(starting(sent(), "add Engineering Setup").empty());
        EXPECT_EQ(swrin_fca::state().sel_disable[0], 1);
        EXPECT_EQ(swrin_fca::state().sel_disable[1], 1);
    }
}

TEST_F(FcAdjust, TwoBoardsInOppositeDirectionsShowOneBank)
{
    // The Input page's line is split into bank and row: 10 = 1 * 8 + 2, so the page opens on bank
    // 1 with the cursor on row 2.
    swrin::SwitcherInputNowline = 10;
    open_fc(64, 1, 1, "4,1,0,0,2,0,3,2,0");
    swrin_fca::PageState s = swrin_fca::state();
    EXPECT_EQ(s.multi, 1);
    EXPECT_EQ(s.bank, 1);
    EXPECT_EQ(s.cursor, 2);
    EXPECT_EQ(s.mode, fceng::kDown);
    EXPECT_EQ(LS_GetNData(1), 8);
    EXPECT_EQ(cell(0, 0), "9");
    // The value goes into the table even though its row is hidden. Input index 11 is 8 + 3, so it
    // appears in row 3 of the bank on show.
    item("Aspect Type", 3, "Squeeze");
    EXPECT_STREQ(swrin_fca::status_text(3, 3), "Squeeze");
    EXPECT_EQ(cell(4, 3), " ") << "index 3 is in the bank not shown";
    item("Aspect Type", 11, "LB 14:9");
    EXPECT_EQ(cell(4, 3), "LB 14:9");
    // The toggle shows the other bank in its direction.
    touch(640, 90);
    s = swrin_fca::state();
    EXPECT_EQ(s.bank, 0);
    EXPECT_EQ(s.mode, fceng::kUp);
    EXPECT_EQ(s.cursor, 0);
    EXPECT_EQ(cell(4, 3), "Squeeze");
    EXPECT_EQ(swrin_fca::list_shown(), ls_engsetup_switcher_input_fcadjust);
    EXPECT_EQ(s.button_table, 0);
    // The cursor goes back to the Input page as bank * 8 + row.
    lmsg(LMSG_LISTSEL, 1, 5);
    open(0x00110000);
    EXPECT_EQ(swrin::SwitcherInputNowline, 5);
}

TEST_F(FcAdjust, HdModeLeavesOnlyTheConverterButton)
{
    open_fc(64, 1, 0, "2,1,1,0,0,0,0,1,0");
    swrin_fca::PageState s = swrin_fca::state();
    EXPECT_EQ(s.mode, fceng::kHD);
    EXPECT_EQ(s.view, 1);
    EXPECT_EQ(s.sel_disable[0], 1);
    EXPECT_EQ(s.sel_disable[1], 0);
    EXPECT_EQ(swrin_fca::list_shown(), ls_engsetup_switcher_input_fcadjust2);
    item("FC Mode", 0, "true");
    item("Enhancer Mode", 0, "true");
    item("Detail Gain", 0, "40");
    // The converter and the enhancer are reported on, but in HD these columns must hide the stored
    // values behind "--".
    for (int c = 2; c <= 7; c++)
        EXPECT_EQ(cell(c, 0), "--") << c;
    EXPECT_EQ(button_state(17), 0);
    for (int id : {18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53})
        EXPECT_EQ(button_state(id), 1) << id;
    // The touch lands on the first selector, which sel_disable[0] blocks, so the view must stay at
    // 1.
    touch(110, 90); // the disabled Convert selector
    EXPECT_EQ(swrin_fca::state().view, 1);
}

TEST_F(FcAdjust, SourceKnobOnTheSelectedValueChangesNothing)
{
    open_fc(64, 1, 0, "4,1,0,0,0,0,0,1,0");
    fc_on(2, "Edge Crop");
    knob(1, 3);
    EXPECT_EQ(LS_GetNowLine(1), 2);
    sent();
    // The cursor is already on row 2, so the same value must not start another round of reads or
    // puts.
    knob(1, 3);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(swrin_fca::state().cursor, 2);
    // The knob runs from 1 to 16, so 17 and 0 are the nearest refused values.
    knob(1, 17);
    knob(1, 0);
    EXPECT_EQ(swrin_fca::state().cursor, 2);
    EXPECT_NE(log().find("source knob value 17"), std::string::npos);
}

TEST_F(FcAdjust, EdgeCropPositionSequence)
{
    open_fc(64, 1, 0, "4,1,0,0,0,0,0,1,0");
    fc_on(0, "Edge Crop");
    fc_on(1, "Edge Crop");
    // Input 2 starts with its mode on and input 1 with it off, so the test can compare a set built
    // by a press with one built by a cursor move.
    item("EC Pos Mode", 1, "true");
    sent();
    press_id(49);
    EXPECT_TRUE(has(sent(), "put " + std::string(F) + "@EC Pos Mode@0#true"));
    EXPECT_EQ(swrin_fca::state().knob_set, 3);
    EXPECT_EQ(BT_GetKnobAssign(), -1) << "the EC set is built with no owner";
    // The switcher's confirmation redraws the buttons. As the press left the column without an
    // owner, the redraw falls back to set 1, but the active item is kept.
    item("EC Pos Mode", 0, "true");
    EXPECT_EQ(swrin_fca::state().knob_set, 1) << "the button display returns the column to the basic set";
    EXPECT_EQ(swrin_fca::state().item, fceng::kItemEC) << "while the EC item stays active";
    // The cursor comes to an input whose mode is on while the EC item is active, so the EC set is
    // built again, this time with 49 as owner.
    knob(1, 2);
    EXPECT_EQ(swrin_fca::state().knob_set, 3);
    EXPECT_EQ(BT_GetKnobAssign(), 49);
    item("EC Pos", 1, "-7");
    EXPECT_EQ(NB_GetVar(2), -7);
    // Pressed again while owning the column with the mode on: off.
    sent();
    // The same button now sends false, because 49 owns the column and the mode is on. The basic
    // set returns at once, before any confirmation.
    press_id(49);
    EXPECT_TRUE(has(sent(), "put " + std::string(F) + "@EC Pos Mode@1#false"));
    EXPECT_EQ(swrin_fca::state().knob_set, 1);
}

TEST_F(FcAdjust, CommandsOfTheButtons)
{
    open_fc(64, 1, 0, "4,1,0,0,0,0,0,1,0");
    fc_on(0, "Edge Crop");
    struct Row {
        int id;
        std::string line;
    } rows[] = {
        {17, "put " + std::string(F) + "@FC Mode@0#false"},
        {18, "put " + std::string(F) + "@Default#0"},
        {19, "put " + std::string(F) + "@Convert Mode@0#Frame"},
        {20, "put " + std::string(F) + "@Convert Mode@0#Field"},
        {33, "put " + std::string(F) + "@Aspect Type@0#Edge Crop"},
        {34, "put " + std::string(F) + "@Aspect Type@0#LB 16:9"},
        {35, "put " + std::string(F) + "@Aspect Type@0#Squeeze"},
        {50, "put " + std::string(F) + "@EC Pos@0#0"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.id);
        sent();
        press_id(r.id);
        EXPECT_TRUE(has(sent(), r.line));
    }
    sent();
    // Adaptive is the one convert mode with a knob of its own: the press also reads Motion Sel
    // afresh and brings in knob set 2, where 3 is accepted and 4 is not.
    press_id(21);
    std::vector<std::string> lines = sent();
    EXPECT_TRUE(has(lines, "put " + std::string(F) + "@Convert Mode@0#Adaptive"));
    EXPECT_TRUE(has(lines, "read " + std::string(F) + "@Motion Sel@0"));
    EXPECT_EQ(swrin_fca::state().knob_set, 2);
    knob(2, 3);
    knob(2, 4);
    EXPECT_EQ(starting(sent(), "put"), std::vector<std::string>{"put " + std::string(F) + "@Motion Sel@0#3"});
    // Enhancer: the Enhancer view and the five enhancer knobs.
    press_id(53);
    lines = sent();
    EXPECT_TRUE(has(lines, "put " + std::string(F) + "@Enhancer Mode@0#true"));
    EXPECT_EQ(swrin_fca::state().view, 1);
    EXPECT_EQ(swrin_fca::list_shown(), ls_engsetup_switcher_input_fcadjust2);
    EXPECT_EQ(swrin_fca::state().knob_set, 5);
    // Each enhancer knob is turned to a value that must be accepted, and knob 19 once more to 8,
    // one past its top. The exact comparison below fails if that 8 is sent or clamped.
    knob(2, 127);
    knob(3, 63);
    knob(4, 15);
    knob(5, 15);
    knob(18, 3);
    knob(19, 7);
    knob(19, 8);
    std::vector<std::string> want = {
        "put " + std::string(F) + "@Detail Gain@0#127", "put " + std::string(F) + "@Limiter@0#63",
        "put " + std::string(F) + "@Crisp@0#15",        "put " + std::string(F) + "@Level@0#15",
        "put " + std::string(F) + "@Freq@0#3",          "put " + std::string(F) + "@H/V@0#7",
    };
    EXPECT_EQ(starting(sent(), "put"), want);
    // Frame goes back to the Convert view.
    press_id(19);
    EXPECT_EQ(swrin_fca::state().view, 0);
    EXPECT_EQ(swrin_fca::list_shown(), ls_engsetup_switcher_input_fcadjust);
}

TEST_F(FcAdjust, SelectorTouchChangesTheView)
{
    open_fc(64, 1, 0, "4,1,0,0,0,0,0,1,0");
    sent();
    // The selectors start at x = 100 and are 76 wide, so 186 hits the second and 110 the first.
    // The last touch, at 257, is past the end of the second at 252.
    touch(100 + 76 + 10, 90);
    EXPECT_EQ(swrin_fca::state().view, 1);
    EXPECT_EQ(swrin_fca::list_shown(), ls_engsetup_switcher_input_fcadjust2);
    // Changing the view reads all 16 * 15 values again but adds no subscription check here.
    EXPECT_EQ(starting(sent(), "read " + std::string(F)).size(), 16u * 15u);
    touch(100 + 10, 90);
    EXPECT_EQ(swrin_fca::state().view, 0);
    EXPECT_EQ(swrin_fca::list_shown(), ls_engsetup_switcher_input_fcadjust);
    touch(100 + 76 * 2 + 5, 90); // beside the selectors
    EXPECT_EQ(swrin_fca::state().view, 0);
}

TEST_F(FcAdjust, ListFillByItem)
{
    open_fc(64, 1, 0, "4,1,0,0,0,0,0,1,0");
    // The List line numbers inputs from 1, so input 2 fills row 1, while item() counts from 0.
    notify(std::string(P) + "@List#2,VTR 2,0,true");
    EXPECT_EQ(cell(1, 1), "VTR 2");
    item("Convert Mode", 1, "Adaptive");
    item("Motion Sel", 1, "2");
    item("Aspect Type", 1, "Edge Crop");
    item("EC Pos Mode", 1, "true");
    item("EC Pos", 1, "-12");
    item("LB Pos Mode", 1, "false");
    item("LB Pos", 1, "5");
    EXPECT_EQ(cell(2, 1), "Adaptive");
    EXPECT_EQ(cell(3, 1), "2");
    EXPECT_EQ(cell(4, 1), "Edge Crop");
    EXPECT_EQ(cell(5, 1), "-12");
    // The position 5 has been reported, but with LB Pos Mode off the column shows "--"; EC Pos
    // shows -12 because its mode is on.
    EXPECT_EQ(cell(6, 1), "--");
    // Motion Sel counts only in Adaptive, so its column turns to "--" when the mode changes,
    // without a new Motion Sel message.
    item("Convert Mode", 1, "Field");
    EXPECT_EQ(cell(3, 1), "--");
}

TEST_F(FcAdjust, LockedPageDisablesEveryControl)
{
    lock_file(root, {0x73320002});
    open_fc(64, 1, 0, "4,1,0,0,0,0,0,1,0");
    ASSERT_TRUE(SwrSetup_IsLocked());
    // Edge Crop with the converter on would free these buttons on an unlocked page, so the lock
    // alone must account for their state.
    fc_on(0, "Edge Crop");
    for (int id : {17, 18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53})
        EXPECT_EQ(button_state(id), 1) << id;
    EXPECT_EQ(button_state(54), 0) << "the page jump stays usable";
}

TEST_F(FcAdjust, ReEntryInputGreysTheCursorRowAndItsButtons)
{
    switcher(256);
    FCBoardExist[0] = 1;
    open(0x73320002);
    fmt("4,1,0,0,0,0,0,1,0");
    fc_on(0, "Edge Crop");
    EXPECT_EQ(button_state(17), 0);
    // The row's value is a primary number from 1, so 1 marks input index 0, where the cursor
    // stands. Reporting 0 on the same row releases the input and frees its button again.
    notify("Engineering Setup@Switcher@Output@ReEntryAssign@2#1");
    EXPECT_EQ(swrin::isReentry_e(0), 1);
    EXPECT_EQ(button_state(17), 1);
    notify("Engineering Setup@Switcher@Output@ReEntryAssign@2#0");
    EXPECT_EQ(swrin::isReentry_e(0), 0);
    EXPECT_EQ(button_state(17), 0);
}

TEST_F(FcAdjust, RefusedItemsLeaveTheTable)
{
    switcher(256);
    FCBoardExist[0] = 1;
    open(0x73320002);
    fmt("4,1,0,0,0,0,0,1,0");
    // Gives index 2 a known EC Pos, which every refused line below must leave at "4".
    item("EC Pos", 2, "4");
    struct Row {
        std::string line, log;
    } rows[] = {
        {std::string(F) + "@EC Pos@8#5", "is not an FC input 0-7"},
        {std::string(F) + "@EC Pos@-1#5", "is not an FC input 0-7"},
        {std::string(F) + "@EC Pos@2x#5", "is not an FC input 0-7"},
        {std::string(F) + "@EC Pos@2#1.5", "is not a whole number"},
        {std::string(F) + "@EC Pos@2#", "is not a whole number"},
        {std::string(F) + "@FC Mode@2#on", "neither true nor false"},
        {"Engineering Setup@Switcher@Output@ReEntryAssign@23#1", "not a row 0-22"},
        {"Engineering Setup@Switcher@Output@ReEntryAssign@0#81", "not an input 0-80"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        notify(r.line);
        EXPECT_NE(log().find(r.log), std::string::npos);
        // Column 5 is EC Pos here, one further than on the output page, because the input table
        // has FC Mode in front.
        EXPECT_STREQ(swrin_fca::status_text(2, 5), "4");
    }
}

} // namespace
