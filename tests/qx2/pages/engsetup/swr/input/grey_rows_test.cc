// Greyed rows and cells of the two input pages, read from the drawn list:
// the Switcher Input page greys the converter cell of an input that cannot
// pass a converter (dual link, 3D mode, no board); the FC Adjust page greys
// every row whose converter is off, whose board is missing or which a
// re-entry output feeds.
#include "qx2/pages/engsetup/swr/input/swr_input.h"
#include "qx2/pages/engsetup/swr/input/swr_input_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/input_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <gtest/gtest.h>

#include <string>
#include "tests/support/bytes.h"

namespace {

using namespace input_kit;

class InputGreyRows : public swr_page_kit::PageTest {
protected:
    // The list as drawn on the next ticks: 1 greyed, 0 plain (see cell_grey).
    int grey(const ListDef *def, int col, int row)
    {
        tick(10);
        tick(10);
        return cell_grey(screen, def[0], col, row);
    }
    void knob(int id, int value) { lmsg(LMSG_KNOBVAR, id, value, 1); }
    void open_fc(int model, int board1, int board2, const std::string &value)
    {
        switcher(model);
        FCBoardExist[0] = board1;
        FCBoardExist[1] = board2;
        ASSERT_EQ(open(0x73320002), 0x73320002u);
        notify(testsupport::concat({F, "@FC Signal Format#", value}));
        tick(10);
    }
    void item(const std::string &name, int i, const std::string &value)
    {
        notify(testsupport::concat({F, "@", name, "@", std::to_string(i), "#", value}));
    }
    void fc_mode(int i, bool on)
    {
        item("Convert Mode", i, "Frame");
        item("Aspect Type", i, "Edge Crop");
        item("FC Mode", i, on ? "true" : "false");
    }
};

TEST_F(InputGreyRows, ConverterCellGreyedWhereNoConverterCanBeUsed)
{
    // Board 1 only on type 64: inputs 1-8 have their converter, 9-16 none,
    // 17-80 are beyond the converters ("--", not greyed).
    switcher(64);
    FCBoardExist[0] = 1;
    ASSERT_EQ(open(0x73320000), 0x73320200u);
    for (int i = 0; i < 16; i++)
        notify(testsupport::concat({F, "@FC Mode@", std::to_string(i), "#true"}));
    const ListDef *l = ls_engsetup_switcher_input2;
    EXPECT_EQ(cell(4, 0), "Enable");
    EXPECT_EQ(grey(l, 4, 0), 0) << "input 1, under the cursor";
    EXPECT_EQ(grey(l, 4, 7), 0) << "input 8";
    EXPECT_EQ(cell(4, 8), "Disable");
    EXPECT_EQ(grey(l, 4, 8), 1) << "input 9 has no board";
    EXPECT_EQ(grey(l, 4, 14), 1) << "input 15 has no board";
    knob(1, 30);
    EXPECT_EQ(cell(4, 29), "--");
    EXPECT_EQ(grey(l, 0, 29), 0) << "input 30, under the cursor";
    EXPECT_EQ(grey(l, 4, 29), 0) << "input 30 is beyond the converters";
    open(0x00110000);

    // Dual link: every input below FcInputMax greyed, both boards present.
    switcher(64, 6);
    FCBoardExist[0] = FCBoardExist[1] = 1;
    ASSERT_EQ(open(0x73320000), 0x73320300u);
    knob(1, 1); // the cursor kept input 30 from the page before
    l = ls_engsetup_switcher_input3;
    for (int i : {0, 1, 7, 8, 14})
        EXPECT_EQ(grey(l, 4, i), 1) << "input " << i + 1;
    EXPECT_EQ(grey(l, 0, 1), 0) << "the number cell keeps its white text";
    open(0x00110000);

    // 3D mode: all 80 converter cells greyed.
    switcher(64);
    FCBoardExist[0] = 1;
    FCBoardExist[1] = 0;
    SYS_3DMode = 1;
    ASSERT_EQ(open(0x73320000), 0x73320200u);
    knob(1, 1);
    l = ls_engsetup_switcher_input2;
    EXPECT_EQ(grey(l, 4, 0), 1);
    knob(1, 60);
    EXPECT_EQ(grey(l, 4, 59), 1) << "input 60 under the cursor";
    EXPECT_EQ(grey(l, 4, LS_GetTopLine(1)), 1) << "the first row in view";
}

TEST_F(InputGreyRows, FcAdjustRowGreyedUntilItsConverterIsOn)
{
    open_fc(64, 1, 0, "4,1,0,0,0,0,0,1,0");
    const ListDef *l = ls_engsetup_switcher_input_fcadjust;
    ASSERT_EQ(swrin_fca::list_shown(), l);
    for (int row = 0; row < 5; row++)
        EXPECT_EQ(grey(l, 0, row), 1) << "row " << row << " before its FC Mode";
    fc_mode(1, true);
    EXPECT_EQ(grey(l, 0, 1), 0);
    EXPECT_EQ(grey(l, 0, 2), 1);
    fc_mode(0, true);
    EXPECT_EQ(grey(l, 0, 0), 0) << "the cursor row";
    fc_mode(1, false);
    EXPECT_EQ(grey(l, 0, 1), 1);

    // The Enhancer view rebuilds the list: each row greyed again by its own
    // FC Mode.
    touch(100 + 76 + 10, 90);
    ASSERT_EQ(swrin_fca::list_shown(), ls_engsetup_switcher_input_fcadjust2);
    l = ls_engsetup_switcher_input_fcadjust2;
    EXPECT_EQ(grey(l, 0, 0), 0);
    EXPECT_EQ(grey(l, 0, 1), 1);
    EXPECT_EQ(grey(l, 0, 2), 1);
}

TEST_F(InputGreyRows, FcAdjustRowOfAMissingBoardStaysGreyed)
{
    // Board 2 only: inputs 1-8 have no converter; their FC Mode does not
    // un-grey them.
    open_fc(64, 0, 1, "0,0,0,4,1,0,0,1,0");
    const ListDef *l = ls_engsetup_switcher_input_fcadjust;
    ASSERT_EQ(swrin_fca::state().mode, 0);
    fc_mode(0, true);
    fc_mode(2, true);
    EXPECT_EQ(grey(l, 0, 0), 1);
    EXPECT_EQ(grey(l, 0, 2), 1);
    knob(1, 10);
    fc_mode(9, true);
    EXPECT_EQ(grey(l, 0, 9), 0) << "input 10 on board 2";
    fc_mode(8, false);
    EXPECT_EQ(grey(l, 0, 8), 1);
}

TEST_F(InputGreyRows, FcAdjustReEntryInputGreyedWhileFed)
{
    switcher(256);
    FCBoardExist[0] = 1;
    ASSERT_EQ(open(0x73320002), 0x73320002u);
    notify(testsupport::concat({F, "@FC Signal Format#4,1,0,0,0,0,0,1,0"}));
    tick(10);
    const ListDef *l = ls_engsetup_switcher_input_fcadjust;
    fc_mode(0, true);
    fc_mode(1, true);
    EXPECT_EQ(grey(l, 0, 0), 0);
    notify("Engineering Setup@Switcher@Output@ReEntryAssign@2#1");
    EXPECT_EQ(grey(l, 0, 0), 1) << "input 1 fed by re-entry row 2";
    EXPECT_EQ(grey(l, 0, 1), 0);
    notify("Engineering Setup@Switcher@Output@ReEntryAssign@2#0");
    EXPECT_EQ(grey(l, 0, 0), 0) << "re-entry row 2 freed";
}

TEST_F(InputGreyRows, FcAdjustOtherBankRowsUntouched)
{
    // Board 1 up, board 2 down: bank 0 (inputs 1-8) shown; a notification of
    // FC index 11 is stored, the shown row 3 (index 3) keeps its look.
    open_fc(64, 1, 1, "4,1,0,0,2,0,3,2,0");
    ASSERT_EQ(swrin_fca::state().multi, 1);
    const ListDef *l = ls_engsetup_switcher_input_fcadjust;
    fc_mode(11, true);
    EXPECT_EQ(grey(l, 0, 3), 1);
    fc_mode(3, true);
    EXPECT_EQ(grey(l, 0, 3), 0);
    fc_mode(11, false);
    EXPECT_EQ(grey(l, 0, 3), 0);
}

} // namespace
