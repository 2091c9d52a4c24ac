// RTR Mode Setting and Source Table Assign pages: the destination list
// streamed one name at a time, the delegation rows with destination, table,
// inhibit and SS Enable, the puts of the four buttons, the Source Table knob
// that comes and goes with rows 1-64, and the shift modes of the five
// source tables.
#include "qx2/objects/ls_status.h"
#include "qx2/objects/objects.h"
#include "qx2/objects/places.h"
#include "qx2/pages/engsetup/aux/aux_assign.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

// The low half picks the page within menu 7323: 1 is RTR Mode Setting and 2 is Source Table
// Assign.
constexpr uint32_t kMode = 0x73230001, kTables = 0x73230002;
const std::string kRm = "Engineering Setup@Panel@Aux Assign@RTR Mode Set";
const std::string kList = kRm + "@List", kAssign = kRm + "@Assign", kTableSet = kRm + "@TableSet",
                  kSs = kRm + "@SS Enable";
const std::string kSta = kRm + "@Source Table Assign";
const std::string kXpt = kSta + "@Xpt Shift Mode", kEx = kSta + "@Ex Xpt Shift Mode";

// Whether the knob column holds the Source Table knob.
bool table_knob_shown()
{
    // Goes by the caption, whichever of the five slots holds it, and passes over slots for which
    // NB_GetSlot does not return 0 or gives no caption.
    for (int n = 1; n <= 5; n++) {
        const char *caption = nullptr;
        int valid = 0;
        if (NB_GetSlot(n, &caption, &valid) == 0 && caption && std::string(caption) == "Source\nTable")
            return true;
    }
    return false;
}

class RtrPages : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        AuxPages_Reset();
    }
    void open_page(uint32_t id)
    {
        switcher(64);
        ASSERT_EQ(open(id), id);
        sent();
    }
    // On the mode page knob 1 is the delegation row, 2 the destination and 3 the source table.
    // Values count from 1, rows from 0.
    static void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    // A touch on row `row` of list l: the list moves its cursor, then tells
    // the page.
    static void list(int l, int row)
    {
        LS_SetNowLine(l, row);
        SendMessage(LMSG_LISTSEL, l, row, 0, 0);
    }
    // Adds the path shared by the page's buttons. It hides the base class's press, which therefore
    // has to be called by its full name.
    static void press(const std::string &item) { PageTest::press(("LOCAL@" + kRm + "@" + item).c_str()); }
    Lines puts() { return with_verbs(sent(), {"put"}); }
};

TEST_F(RtrPages, ModeSettingCreationSubscribesInOrderAndLeavesRowsAbove64WithoutTable)
{
    switcher(64);
    ASSERT_EQ(open(kMode), kMode);
    Lines lines = sent();
    EXPECT_TRUE(in_order(lines, {"add " + kTableSet, "add " + kList, "add " + kAssign, "add " + kSs}));
    // This item lies under "RTR Mode Setting", not the "RTR Mode Set" of the others, so it cannot
    // be built from kRm.
    EXPECT_TRUE(has(lines, "add Engineering Setup@Panel@Aux Assign@RTR Mode Setting@Dest Shift Mode"));
    EXPECT_EQ(LS_GetNData(1), 128);
    EXPECT_STREQ(LS_GetData(1, 0, 127), "128");
    EXPECT_EQ(LS_GetStatus(1, 2, 63), 0);
    // Row 64 is delegation button 65, the first without a source table. Only the table column is
    // greyed; the destination column stays at 0.
    EXPECT_EQ(LS_GetStatus(1, 2, 64), 1);
    EXPECT_EQ(LS_GetStatus(1, 2, 127), 1);
    EXPECT_EQ(LS_GetStatus(1, 1, 127), 0);
    EXPECT_EQ(RtrKnobNum, 3);
    EXPECT_TRUE(table_knob_shown());
    for (int k = 1; k <= 3; k++)
        EXPECT_EQ(NB_GetVar(k), 1);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    EXPECT_TRUE(in_order(lines, {"remove " + kTableSet, "remove " + kList, "remove " + kAssign, "remove " + kSs}));
}

TEST_F(RtrPages, DestinationListKeepsFirstRowsAndNarrowsTheKnob)
{
    open_page(kMode);
    // KILL on an empty list does no harm, and the second VTR1 keeps its first row, so two rows
    // remain.
    for (const char *n : {"KILL", "VTR1", "VTR2", "VTR1"})
        notify(kList + "#" + n);
    EXPECT_EQ(RtrDestMax, 2);
    EXPECT_STREQ(LS_GetData(2, 1, 0), "VTR1");
    EXPECT_STREQ(LS_GetData(2, 0, 1), "2");
    knob(2, 3); // past the list: ignored
    knob(2, 2);
    knob(2, 3);
    EXPECT_EQ(LS_GetNowLine(2), 1);
    notify(kList + "#KILL");
    EXPECT_EQ(RtrDestMax, 0);
    EXPECT_EQ(LS_GetNData(2), 0);
    notify(kList + "#ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_STREQ(LS_GetData(2, 1, 0), "ABCDEFGHIJKLMNOP");
}

TEST_F(RtrPages, DestinationListRefusesRowsPastItsTable)
{
    open_page(kMode);
    // D0 to D1023 fill the table, and the last six names are refused and logged without disturbing
    // row 1023.
    for (int i = 0; i < 1030; i++)
        notify(kList + "#D" + std::to_string(i));
    EXPECT_EQ(RtrDestMax, 1024);
    EXPECT_STREQ(LS_GetData(2, 1, 1023), "D1023");
    EXPECT_NE(log().find("list full"), std::string::npos);
}

TEST_F(RtrPages, AssignBeforeTheNameArrivesFillsInLater)
{
    open_page(kMode);
    notify(kList + "#VTR1");
    // The fields are delegation button, destination number and inhibit. Destination 2 has no name
    // yet, so the cell stays blank, but index 1 is kept and the name appears when VTR2 arrives.
    notify(kAssign + "#3,2,false");
    EXPECT_STREQ(LS_GetData(1, 1, 2), "");
    notify(kList + "#VTR2");
    EXPECT_STREQ(LS_GetData(1, 1, 2), "VTR2");
    EXPECT_EQ(RtrAssign[2].dest_index, 1);
    // A rename of the row follows through.
    notify(kAssign + "#4,1,true");
    EXPECT_STREQ(LS_GetData(1, 1, 3), "VTR1");
    EXPECT_EQ(LS_GetStatus(1, 0, 3), 1);
    notify(kAssign + "#4,1,false");
    EXPECT_EQ(LS_GetStatus(1, 0, 3), 0);
    // Rows above 64 keep their status unless inhibited.
    notify(kAssign + "#70,1,true");
    EXPECT_EQ(LS_GetStatus(1, 1, 69), 1);
    notify(kAssign + "#70,1,false");
    EXPECT_EQ(LS_GetStatus(1, 1, 69), 1);
    // Destinations run from 1 to 1024, so 0 and 1025 lie just outside, and exactly three fields
    // are needed. Most of these aim at button 3, whose VTR2 must survive.
    for (const char *bad : {"0,1,true", "129,1,true", "3,0,true", "3,1025,true", "3,-2,true", "3,2", "3,2,true,x",
                            "3,x,true"})
        notify(kAssign + "#" + bad);
    EXPECT_STREQ(LS_GetData(1, 1, 2), "VTR2");
    EXPECT_EQ(RtrAssign[2].dest_index, 1);
}

TEST_F(RtrPages, DestSetInhibitTableSetAndSsEnablePuts)
{
    open_page(kMode);
    press("Set"); // empty destination list: nothing
    EXPECT_TRUE(puts().empty());
    for (const char *n : {"VTR1", "VTR2", "VTR3"})
        notify(kList + "#" + n);
    knob(1, 3);
    press("Inhibit"); // the row's destination not told yet: nothing
    EXPECT_TRUE(puts().empty());
    knob(2, 2);
    EXPECT_EQ(RtrDestListSel, 1);
    press("Set");
    // Set works for a button whose assignment has not been reported, and sends its inhibit as
    // false.
    EXPECT_EQ(puts(), (Lines{"put " + kAssign + "#3,2,false"}));
    notify(kAssign + "#3,3,true");
    EXPECT_EQ(BT_GetOnOff(35), 1);
    // The list still stands on destination 2 while the button is reported on 3. Set sends the
    // list's choice.
    press("Set");
    EXPECT_EQ(puts(), (Lines{"put " + kAssign + "#3,2,true"})); // keeps the inhibit
    // Inhibit sends the button's own destination, 3, and not the 2 selected in the list, with the
    // reported true turned to false.
    press("Inhibit");
    EXPECT_EQ(puts(), (Lines{"put " + kAssign + "#3,3,false"}));
    knob(3, 4);
    // The table is stored from 0 and sent from 1: knob value 4 is kept as 3 and put as 4.
    EXPECT_EQ(RtrSrcTblValue, 3);
    press("TableSet");
    EXPECT_EQ(puts(), (Lines{"put " + kTableSet + "#3,4"}));
    for (int v : {0, 6})
        knob(3, v);
    EXPECT_EQ(RtrSrcTblValue, 3);
    press("SS Enable");
    EXPECT_EQ(puts(), (Lines{"put " + kSs + "#3,true"}));
    notify(kSs + "#3,true");
    EXPECT_STREQ(LS_GetData(1, 3, 2), "Enbl");
    EXPECT_EQ(BT_GetOnOff(36), 1);
    press("SS Enable");
    EXPECT_EQ(puts(), (Lines{"put " + kSs + "#3,false"}));
    // Any word other than "true" counts as off, so "no" turns the cell to Dsbl and the lamp out.
    notify(kSs + "#3,no");
    EXPECT_STREQ(LS_GetData(1, 3, 2), "Dsbl");
    EXPECT_EQ(BT_GetOnOff(36), 0);
    for (const char *bad : {"0,true", "129,true", "3", "3,true,x"})
        notify(kSs + "#" + bad);
    EXPECT_STREQ(LS_GetData(1, 3, 2), "Dsbl");
}

TEST_F(RtrPages, TableSetNotificationTakesTablesOneToFive)
{
    open_page(kMode);
    notify(kTableSet + "#9,5");
    EXPECT_STREQ(LS_GetData(1, 2, 8), "5");
    // Most of these aim at button 9, whose table 5 must stay. Table numbers 0 and 6 are the
    // nearest ones outside the range.
    for (const char *bad : {"9,0", "9,6", "0,3", "129,3", "9", "9,3,1", "9,-1"})
        notify(kTableSet + "#" + bad);
    EXPECT_STREQ(LS_GetData(1, 2, 8), "5");
}

TEST_F(RtrPages, RowsAbove64DropTheSourceTableKnobAndRowsBelowBringItBack)
{
    open_page(kMode);
    // Set to a value other than 1, to show below that the table choice outlives the knob's
    // removal.
    knob(3, 3);
    list(1, 69);
    EXPECT_EQ(NB_GetVar(1), 70);
    EXPECT_EQ(bt_state(34), 1);
    EXPECT_EQ(bt_state(35), 1);
    EXPECT_EQ(RtrKnobNum, 2);
    EXPECT_FALSE(table_knob_shown());
    // Moving between two rows above 64 must not take away a second knob.
    list(1, 100);
    EXPECT_EQ(RtrKnobNum, 2);
    list(1, 9);
    EXPECT_EQ(bt_state(34), 0);
    EXPECT_EQ(bt_state(35), 0);
    EXPECT_EQ(RtrKnobNum, 3);
    EXPECT_TRUE(table_knob_shown());
    EXPECT_EQ(NB_GetVar(3), 3);
    // The exact border: value 65 is row 64, the first without the knob, and value 64 is the last
    // with it.
    knob(1, 65);
    EXPECT_EQ(LS_GetNowLine(1), 64);
    EXPECT_FALSE(table_knob_shown());
    knob(1, 64);
    EXPECT_TRUE(table_knob_shown());
}

TEST_F(RtrPages, LockedModeSettingPageKeepsTheKnobAwayAndTheButtonsOff)
{
    lock_file(root, {kMode});
    open_page(kMode);
    for (int id : {33, 34, 35, 36, 49, 50, 51})
        EXPECT_EQ(bt_state(id), 1) << id;
    EXPECT_EQ(bt_state(52), 0);
    EXPECT_EQ(bt_state(53), 0);
    EXPECT_EQ(RtrKnobNum, 2);
    EXPECT_FALSE(table_knob_shown());
    // Row 5 would bring the knob back and enable button 34 on an unlocked page; the lock outweighs
    // the row.
    list(1, 5);
    EXPECT_FALSE(table_knob_shown());
    EXPECT_EQ(bt_state(34), 1);
    // The lamp still follows reports under the lock, here for button 6, which is the selected row
    // 5.
    notify(kSs + "#6,true");
    EXPECT_EQ(BT_GetOnOff(36), 1);
}

TEST_F(RtrPages, SourceTableAssignModesLampsAndPuts)
{
    switcher(64);
    ASSERT_EQ(open(kTables), kTables);
    Lines lines = sent();
    EXPECT_TRUE(in_order(lines, {"add " + kEx, "add " + kXpt}));
    EXPECT_EQ(LS_GetNData(1), 5);
    EXPECT_STREQ(LS_GetData(1, 0, 4), "5");
    EXPECT_EQ(BT_GetOnOff(33), 1); // Source Table 1
    // Table numbers in these items count from 0, so 4 is the row shown as "5". The Table button's
    // values count from 1: pressing "3" selects row 2, and the puts then carry 2.
    notify(kXpt + "#4,Lock");
    EXPECT_STREQ(LS_GetData(1, 1, 4), "Lock");
    list(1, 4);
    EXPECT_EQ(BT_GetOnOff(37), 1);
    EXPECT_EQ(BT_GetOnOff(50), 1);
    notify(kEx + "#4,Key Button");
    EXPECT_STREQ(LS_GetData(1, 2, 4), "Key Button");
    EXPECT_EQ(BT_GetOnOff(53), 1);
    notify(kXpt + "#4,Off");
    EXPECT_EQ(BT_GetOnOff(51), 1);
    // A word that is neither Lock nor Off lights button 49.
    notify(kXpt + "#4,Other");
    EXPECT_EQ(BT_GetOnOff(49), 1);
    // A Hold press with row 3 selected puts table number 2.
    press_value(("LOCAL@" + kSta + "@Table").c_str(), "3");
    EXPECT_EQ(LS_GetNowLine(1), 2);
    press_value(("LOCAL@" + kSta + "@Xpt Shift Mode").c_str(), "Hold");
    EXPECT_EQ(puts(), (Lines{"put " + kXpt + "#2,Hold"}));
    press_value(("LOCAL@" + kSta + "@Ex Xpt Shift Mode").c_str(), "No Assign");
    EXPECT_EQ(puts(), (Lines{"put " + kEx + "#2,No Assign"}));
    // Tables 0 to 4 are valid, so 5 and -1 fall just outside. The lines for table 2 would fill its
    // blank cell if a wrong field count were accepted.
    for (const char *bad : {"5,Lock", "-1,Lock", "2", "2,Lock,x", "x,Lock"})
        notify(kXpt + "#" + bad);
    EXPECT_STREQ(LS_GetData(1, 1, 2), "");
    for (const char *bad : {"0", "6"})
        press_value(("LOCAL@" + kSta + "@Table").c_str(), bad);
    // The refused 0 and 6 leave the selection on the row chosen by "3".
    EXPECT_EQ(RtrSrcTblSelNo, 2);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    EXPECT_TRUE(in_order(lines, {"remove " + kEx, "remove " + kXpt}));
}

TEST_F(RtrPages, LockedSourceTableAssignPageDisablesEverySettingButTheJump)
{
    lock_file(root, {kTables});
    open_page(kTables);
    for (int id : {33, 34, 35, 36, 37, 49, 50, 51, 52, 53})
        EXPECT_EQ(bt_state(id), 1) << id;
    // Button 38 is the jump, which sets nothing and so stays usable.
    EXPECT_EQ(bt_state(38), 0);
}

} // namespace
