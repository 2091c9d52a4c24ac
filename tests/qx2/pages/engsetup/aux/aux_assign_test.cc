// Aux Assign page: the delegation list from the notifications, the bus list
// streamed one name at a time with the switcher models' exceptions, Set and
// Inhibit puts, the knobs, the lock, and refused notifications.
#include "qx2/objects/ls_status.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/aux/aux_assign.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kAux = 0x73230000;
const std::string kPath = "Engineering Setup@Panel@Aux Assign";
const std::string kAssign = kPath + "@Assign";
const std::string kBus = kPath + "@Bus";
const std::string kInhibit = kPath + "@Inhibit";
// The LOCAL@ items name the buttons to the page itself. What a press sends goes out under the
// plain path, as kAssign or kInhibit.
const char *const kSet = "LOCAL@Engineering Setup@Panel@Aux Assign@Set";
const char *const kInhibitBtn = "LOCAL@Engineering Setup@Panel@Aux Assign@Inhibit";

class AuxAssignPage : public PageTest {
protected:
    // The bus table, its count and the selected delegation button are globals that would carry
    // over from one test to the next.
    void SetUp() override
    {
        PageTest::SetUp();
        AuxPages_Reset();
    }
    // The model is chosen before the page opens, and the lines of its creation are dropped, so
    // that the first puts() sees only what the test causes.
    void open_aux(int model = 64)
    {
        switcher(model);
        ASSERT_EQ(open(kAux), kAux);
        sent();
    }
    void buses(std::initializer_list<const char *> names)
    {
        for (const char *n : names)
            notify(kBus + "#" + n);
    }
    // Knob 1 selects the delegation button and knob 2 the bus row. Values count from 1 and rows
    // from 0, so knob(1, 7) selects row 6.
    static void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    // A touch on row `row` of the bus list: the list moves its cursor, then
    // tells the page.
    static void select_bus(int row)
    {
        LS_SetNowLine(2, row);
        SendMessage(LMSG_LISTSEL, 2, row, 0, 0);
    }
    // Takes what was sent since the last look, so each comparison covers just the presses made
    // after the one before.
    Lines puts() { return with_verbs(sent(), {"put"}); }
};

TEST_F(AuxAssignPage, CreationSubscribesNumbersTheButtonsAndRemovesOnLeaving)
{
    // Opened by hand, since open_aux throws away the very lines that are checked here.
    switcher(64);
    ASSERT_EQ(open(kAux), kAux);
    Lines lines = sent();
    EXPECT_TRUE(in_order(lines, {"add " + kAssign, "add " + kBus, "add " + kInhibit}));
    EXPECT_TRUE(has(lines, "add " + kPath + "@Shift Mode"));
    EXPECT_EQ(LS_GetNData(1), 128);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "1");
    EXPECT_STREQ(LS_GetData(1, 0, 127), "128");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "");
    EXPECT_EQ(LS_GetNData(2), 0);
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_EQ(NB_GetVar(2), 1);
    for (int id = 49; id <= 54; id++)
        EXPECT_EQ(bt_state(id), 0) << id;
    // Opening another page is what makes this one leave and give up its subscriptions.
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    EXPECT_TRUE(in_order(lines, {"remove " + kAssign, "remove " + kBus, "remove " + kInhibit}));
}

TEST_F(AuxAssignPage, ShiftModeButtonsPutTheItemOnThePagesOwnPath)
{
    open_aux();
    struct Row {
        int id;
        const char *mode;
    };
    for (const Row &r : {Row{49, "Hold"}, Row{50, "Lock"}, Row{51, "Off"}}) {
        // The button is lit by the report before it is touched, and a lit button still puts its
        // mode.
        notify(kPath + "@Shift Mode#" + r.mode);
        EXPECT_EQ(BT_GetOnOff(r.id), 1) << r.mode;
        const ButtonEntry *b = BT_Find(r.id);
        ASSERT_NE(b, nullptr);
        // Aims at the middle of the button's own rectangle, so the test keeps working if the
        // layout moves it.
        touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
        EXPECT_TRUE(has(puts(), "put " + kPath + "@Shift Mode#" + r.mode)) << r.mode;
    }
}

TEST_F(AuxAssignPage, BusListFromTheStreamWithTheUtilityCutOnModel256)
{
    open_aux(256);
    // Five names leave three rows: KILL empties the list and takes no row, AUX49 is refused on
    // this model, and "ME1 UTIL 1" is shown without its last number.
    buses({"KILL", "AUX1", "AUX2", "AUX49", "ME1 UTIL 1"});
    EXPECT_EQ(AuxSourceMax, 3);
    EXPECT_STREQ(LS_GetData(2, 1, 0), "AUX1");
    EXPECT_STREQ(LS_GetData(2, 1, 1), "AUX2");
    EXPECT_STREQ(LS_GetData(2, 1, 2), "ME1 UTIL");
    EXPECT_STREQ(LS_GetData(2, 0, 2), "3");
    EXPECT_EQ(LS_GetNowLine(2), 0); // the first row took the cursor
    // Set puts the cut name back whole.
    knob(1, 12);
    select_bus(2);
    // A touch on the list carries over to the knob, row 2 becoming value 3.
    EXPECT_EQ(NB_GetVar(2), 3);
    press(kSet);
    EXPECT_EQ(puts(), (Lines{"put " + kAssign + "#12,ME1 UTIL 1"}));
    select_bus(0);
    press(kSet);
    EXPECT_EQ(puts(), (Lines{"put " + kAssign + "#12,AUX1"}));
    // Bus knob values past the list are ignored.
    knob(2, 4);
    EXPECT_EQ(LS_GetNowLine(2), 0);
}

TEST_F(AuxAssignPage, BusListRepeatsKeepTheirRowAndKillEmptiesIt)
{
    open_aux(64);
    // Seven names give five rows: the second AUX1 and the empty name add none, and the last name
    // is cut to sixteen characters.
    buses({"AUX1", "AUX2", "AUX1", "", "AUX48", "ME1 UTIL 1", "ABCDEFGHIJKLMNOPQRST"});
    EXPECT_EQ(AuxSourceMax, 5);
    EXPECT_STREQ(LS_GetData(2, 1, 2), "AUX48");
    EXPECT_STREQ(LS_GetData(2, 1, 3), "ME1 UTIL 1"); // cut only on 256
    EXPECT_STREQ(LS_GetData(2, 1, 4), "ABCDEFGHIJKLMNOP");
    buses({"ABCDEFGHIJKLMNOPXYZ"}); // the same sixteen characters
    // Names are compared by the sixteen characters that are kept, so this one matches row 4
    // although its tail differs.
    EXPECT_EQ(AuxSourceMax, 5);
    buses({"KILL"});
    EXPECT_EQ(AuxSourceMax, 0);
    EXPECT_EQ(LS_GetNData(2), 0);
    // An empty list leaves no bus to assign, so Set sends nothing.
    press(kSet);
    EXPECT_TRUE(puts().empty());
    buses({"AUX7"});
    // After KILL the list fills again from row 0.
    EXPECT_STREQ(LS_GetData(2, 1, 0), "AUX7");
}

TEST_F(AuxAssignPage, BusListRefusesRowsPastItsTable)
{
    open_aux(64);
    // BUS0 to BUS255 fill the 256 rows. The last four names are logged and refused, and row 255
    // keeps its name.
    for (int i = 0; i < 260; i++)
        notify(kBus + "#BUS" + std::to_string(i));
    EXPECT_EQ(AuxSourceMax, 256);
    EXPECT_STREQ(LS_GetData(2, 1, 255), "BUS255");
    EXPECT_EQ(LS_GetNData(2), 256);
    EXPECT_NE(log().find("bus list full"), std::string::npos);
}

TEST_F(AuxAssignPage, UnavailableBusesAreGreyAndDisableSet)
{
    struct Case {
        int model;
        const char *name, *shown;
        int unavailable;
    };
    // Two kinds of unavailable bus appear: monitor buses on 512 and 1024 lose their name to "--",
    // while those on 256 keep it and are greyed. The rows with 0 are the counterchecks; VQE3 stays
    // available beside VQE3V and VQE3K, so a shared beginning is not enough to match.
    const Case cases[] = {
        {1024, "MON3", "--", 1},          {512, "MON1", "--", 1},          {64, "MON3", "MON3", 0},
        {256, "ME2 UTIL 2", "ME2 UTIL 2", 1}, {256, "VQE3V", "VQE3V", 1},   {256, "VQE3K", "VQE3K", 1},
        {256, "VQE4V", "VQE4V", 1},       {256, "VQE4K", "VQE4K", 1},      {256, "VQE UTIL1", "VQE UTIL1", 1},
        {256, "VQE UTIL2", "VQE UTIL2", 1}, {256, "VQE3", "VQE3", 0},      {1024, "AUX3", "AUX3", 0},
    };
    for (const Case &c : cases) {
        // Each case is another model in the same test, so the list of the case before has to go
        // first.
        AuxPages_Reset();
        open_aux(c.model);
        // AUX1 takes row 0 as an available bus to move to and from. The case sits in row 1, which
        // is knob value 2.
        buses({"AUX1", c.name});
        EXPECT_STREQ(LS_GetData(2, 1, 1), c.shown) << c.name;
        EXPECT_EQ(LS_GetStatus(2, 1, 1), c.unavailable) << c.name;
        EXPECT_EQ(AuxSource[1].unavailable, c.unavailable) << c.name;
        select_bus(1);
        // Button 52 is Set. It follows the selected row, whether the selection came from a touch
        // or from the knob.
        EXPECT_EQ(bt_state(52), c.unavailable) << c.name;
        knob(2, 1);
        EXPECT_EQ(bt_state(52), 0) << c.name;
        EXPECT_EQ(LS_GetNowLine(2), 0);
        knob(2, 2);
        EXPECT_EQ(bt_state(52), c.unavailable) << c.name;
    }
}

TEST_F(AuxAssignPage, DelegationRowsFromTheAssignNotification)
{
    open_aux(256);
    notify(kAssign + "#5,AUX3");
    notify(kAssign + "#128,ME2 UTIL 1");
    notify(kAssign + "#1,ABCDEFGHIJKLMNOPQRST");
    EXPECT_STREQ(LS_GetData(1, 1, 4), "AUX3");
    EXPECT_STREQ(LS_GetData(1, 1, 127), "ME2 UTIL");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "ABCDEFGHIJKLMNOP");
    // The number must be 1 to 128 and written in digits alone, and exactly two fields are needed.
    // Several of these aim at button 5, whose AUX3 would be replaced if "05x" or a leading space
    // were accepted.
    for (const char *bad : {"0,AUX1", "129,AUX1", "-1,AUX1", "x,AUX1", "5", "5,AUX1,AUX2", "", "05x,AUX1", " 5,AUX1"})
        notify(kAssign + "#" + bad);
    EXPECT_STREQ(LS_GetData(1, 1, 4), "AUX3");
    EXPECT_STREQ(LS_GetData(1, 1, 127), "ME2 UTIL");
    EXPECT_NE(log().find("outside 1-128"), std::string::npos);
    EXPECT_NE(log().find("fields where 2 belong"), std::string::npos);
}

TEST_F(AuxAssignPage, InhibitPressNotificationAndLamp)
{
    open_aux();
    knob(1, 7);
    EXPECT_EQ(AuxAssignSelect, 6);
    EXPECT_EQ(LS_GetNowLine(1), 6);
    press(kInhibitBtn);
    EXPECT_EQ(puts(), (Lines{"put " + kInhibit + "#7,true"}));
    EXPECT_EQ(LS_GetStatus(1, 0, 6), 0); // only the notification greys it
    notify(kInhibit + "#7,true");
    EXPECT_EQ(LS_GetStatus(1, 0, 6), 1);
    EXPECT_EQ(LS_GetStatus(1, 1, 6), 1);
    EXPECT_EQ(BT_GetOnOff(53), 1);
    press(kInhibitBtn);
    // The put is the opposite of the last reported state: button 7 was reported true, so this
    // press sends false.
    EXPECT_EQ(puts(), (Lines{"put " + kInhibit + "#7,false"}));
    // Another button's inhibit leaves the lamp alone.
    notify(kInhibit + "#9,true");
    EXPECT_EQ(BT_GetOnOff(53), 1);
    // Selecting another row sets the lamp from that row's own inhibit. Row 0 has none, while row 8
    // was inhibited by the report for button 9.
    SendMessage(LMSG_LISTSEL, 1, 0, 0, 0);
    EXPECT_EQ(BT_GetOnOff(53), 0);
    EXPECT_EQ(NB_GetVar(1), 1);
    SendMessage(LMSG_LISTSEL, 1, 8, 0, 0);
    EXPECT_EQ(BT_GetOnOff(53), 1);
    EXPECT_EQ(NB_GetVar(1), 9);
    // Anything but "true" clears it.
    notify(kInhibit + "#9,TRUE");
    EXPECT_EQ(LS_GetStatus(1, 0, 8), 0);
    EXPECT_EQ(BT_GetOnOff(53), 0);
    // Row 8 has just been cleared, so "9" or "9,true,x" would grey it again if a wrong field count
    // were let through.
    for (const char *bad : {"0,true", "129,true", "-7,true", "9", "9,true,x"})
        notify(kInhibit + "#" + bad);
    EXPECT_EQ(LS_GetStatus(1, 0, 8), 0);
}

TEST_F(AuxAssignPage, KnobsAndListTouchesOutsideTheirRangesAreIgnored)
{
    open_aux();
    buses({"AUX1", "AUX2"});
    knob(1, 20);
    for (int v : {0, 129, -1})
        knob(1, v);
    EXPECT_EQ(AuxAssignSelect, 19);
    SendMessage(LMSG_LISTSEL, 1, 128, 0, 0);
    EXPECT_EQ(AuxAssignSelect, 19);
    knob(2, 2);
    knob(2, 3);
    EXPECT_EQ(LS_GetNowLine(2), 1);
    press(kSet);
    // Set uses the last accepted values of both knobs: 20 from before the refused 0, 129 and -1,
    // and row 1 from before the refused 3.
    EXPECT_EQ(puts(), (Lines{"put " + kAssign + "#20,AUX2"}));
}

TEST_F(AuxAssignPage, LockedPageDisablesTheSettingButtonsButNotTheJump)
{
    // The lock has to be in place before the page opens, because the buttons are already disabled
    // when first looked at.
    lock_file(root, {kAux});
    open_aux(1024);
    for (int id = 49; id <= 53; id++)
        EXPECT_EQ(bt_state(id), 1) << id;
    EXPECT_EQ(bt_state(54), 0);
    buses({"AUX1", "MON1"});
    select_bus(0);
    EXPECT_EQ(bt_state(52), 1); // stays disabled under the lock
    // Selection still moves the lamps.
    notify(kInhibit + "#3,true");
    // Row 2 is delegation button 3, reported as inhibited just above.
    SendMessage(LMSG_LISTSEL, 1, 2, 0, 0);
    EXPECT_EQ(BT_GetOnOff(53), 1);
}

} // namespace
