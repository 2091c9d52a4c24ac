// Table Button Assign page: its subscriptions, the pair, source and button
// rows from the notifications and those it refuses, the button selection
// (touch, knob, the panel's crosspoint button), the puts of its buttons,
// the table change, the shift modes and the locked page.
#include "qx2/objects/ls_status.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/xpt/xpt_sub.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

// Plays messages and notifications into the Table Button Assign page and checks the lines it
// sends, its list cells and its button states. Source, pair and table notifications fill shared
// tables (XptSource, XptAssign, SubXptAssign), and a list row is joined from them: button to pair,
// pair to two sources, source to name. Most tests open the page through the fixture, which drains
// the lines of creation, so a later exact comparison sees just what the step under test sent.
// Lists count rows from 0 while buttons, pairs and tables count from 1, so button 9 stands in row
// 8.
constexpr uint32_t kSub = 0x73220001;
const std::string kXA = "Engineering Setup@Panel@Xpt Assign@";
const std::string kAssign = kXA + "Assign";
const std::string kSource = kXA + "Source@List";
const std::string kShift = kXA + "Xpt Shift Mode";
const std::string kDisplay = kXA + "Display Shift Mode";

// Builds the per-table path: t_path(3, "Assign") ends in "Table3 Button Assign@Assign". The Insert
// and Delete commands put the table name after the verb, so they are not built here.
std::string t_path(int t, const char *item)
{
    return kXA + "Table" + std::to_string(t) + " Button Assign@" + item;
}

// Pins the crosspoint button count at 24 for each test, which the expected Shift_Btn and the
// second shift page (25 to 48) depend on.
class TableButtonAssignPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        XptData_Reset();
        // The count is a global shared with other tests: it is saved before it is overwritten and
        // put back in TearDown.
        count = GL_XptButtonCount;
        GL_XptButtonCount = 24;
    }
    void TearDown() override
    {
        GL_XptButtonCount = count;
        PageTest::TearDown();
    }
    void open_sub()
    {
        ASSERT_EQ(open(kSub), kSub);
        // Drops the subscriptions and reads of creation; without this the first exact comparison
        // of a test would see them too.
        sent();
    }
    // Knob 1 selects the table, knob 2 the button and knob 3 the pair, all with values counted
    // from 1.
    static void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    // Takes everything sent since the last look, so reads and subscriptions waiting beside the
    // puts are used up as well.
    Lines puts() { return with_verbs(sent(), {"put"}); }
    // The six cells of list 1 row r.
    static std::string row(int r)
    {
        std::string out;
        for (int c = 0; c < 6; c++) {
            // A null cell becomes an empty field, so a row not yet filled still gives a comparable
            // string.
            const char *t = LS_GetData(1, c, r);
            out += std::string(c ? "|" : "") + (t ? t : "");
        }
        return out;
    }
    int count = 0;
};

// The sources and pairs are read ahead of the table's subscription, whose rows are composed from
// them.
TEST_F(TableButtonAssignPage, CreationSubscribesInOrderFillsTheListsAndLeavingUndoesIt)
{
    ASSERT_EQ(open(kSub), kSub);
    Lines lines = sent();
    EXPECT_TRUE(in_order(lines, {"add " + kXA + "Side Flags Button Assign", "add " + kShift, "read " + kSource,
                                 "read " + kAssign, "read Engineering Setup@Switcher@Config@M/E Output Assign@List",
                                 "add " + kDisplay, "put " + kXA + "Button Enable#true", "read " + kShift,
                                 "read " + kDisplay, "add " + t_path(1, "Assign/Inhibit")}))
        << ::testing::PrintToString(lines);
    EXPECT_EQ(XptAssignMenu, XPTMENU_TABLEBUTTON);
    EXPECT_EQ(Shift_Btn, 24);
    EXPECT_EQ(LS_GetNData(1), 128);
    EXPECT_STREQ(LS_GetData(1, 0, 127), "128");
    EXPECT_EQ(LS_GetNData(2), 128);
    EXPECT_STREQ(LS_GetData(2, 0, 0), "1");
    EXPECT_STREQ(LS_GetData(3, 0, 0), "1");
    EXPECT_STREQ(LS_GetData(3, 1, 0), "Table1");
    EXPECT_EQ(SubXptAssignSelect, 1);
    for (int k : {1, 2, 3})
        EXPECT_EQ(NB_GetVar(k), 1) << k;
    // State 0 is enabled and 1 disabled; the locked page expects 1 for these same ten buttons.
    for (int id : {35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(bt_state(id), 0) << id;
    EXPECT_STREQ(SubAssignCmd, (kXA + "Table1 Button Assign@Assign").c_str());
    EXPECT_STREQ(SubInhibitCmd, (kXA + "Table1 Button Assign@Inhibit").c_str());
    EXPECT_STREQ(SubAssignInsertCmd, (kXA + "Insert@Table1@Assign").c_str());
    EXPECT_STREQ(SubAssignDeleteCmd, (kXA + "Delete@Table1@Assign").c_str());
    // Row 6 is button 7. It is selected here so that the check after leaving can tell a
    // handed-over selection from the initial 1.
    SendMessage(LMSG_LISTSEL, 1, 6, 0, 0);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    for (const std::string &want :
         {"remove " + kXA + "Side Flags Button Assign", "remove " + kShift, "remove " + kDisplay,
          "put " + kXA + "Button Enable#false", "remove " + t_path(1, "Assign/Inhibit")})
        EXPECT_TRUE(has(lines, want)) << want;
    EXPECT_EQ(XptAssignSelect, 7); // the button selected goes to the pair pages
}

TEST_F(TableButtonAssignPage, RowsFromThePairSourceAndButtonNotifications)
{
    open_sub();
    notify(kSource + "#12,IN12 designation,CAM12,Orange");
    notify(kSource + "#3,IN3,VTR3,Green");
    notify(kAssign + "#5,12,3");
    EXPECT_STREQ(LS_GetData(2, 1, 4), "CAM12");
    EXPECT_STREQ(LS_GetData(2, 2, 4), "VTR3");
    notify(t_path(1, "Assign/Inhibit") + "#9,5,false");
    // Button 9 holds pair 5, whose video source is 12 and key source 3; each source shows as its
    // name, then its number.
    EXPECT_EQ(row(8), "9|5|CAM12|12|VTR3|3");
    // The first index is the table less one, the second the button number itself.
    EXPECT_EQ(SubXptAssign[0][9].pair_no, 5);
    // A later name shows in both lists.
    notify(kSource + "#12,IN12,CAM 12 NEW,Orange");
    EXPECT_EQ(row(8), "9|5|CAM 12 NEW|12|VTR3|3");
    EXPECT_STREQ(LS_GetData(2, 1, 4), "CAM 12 NEW");
    // Names and designations are cut to their fields.
    notify(kSource + "#40,0123456789012345678901234567890123456789,ABCDEFGHIJKLMNOPQRSTUVWXYZ,Orange");
    // The name keeps 16 of its 26 letters and the designation 31 of its 40 digits.
    EXPECT_STREQ(XptSource[40].name, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(std::string(XptSource[40].source).size(), 31u);
    // Source 0 is the record of no source.
    notify(kSource + "#0,None,---,Orange");
    EXPECT_STREQ(XptSource[0].name, "---");
}

TEST_F(TableButtonAssignPage, NotificationsOfTheWrongShapeChangeNothing)
{
    open_sub();
    notify(kSource + "#12,IN12,CAM12,Orange");
    notify(kAssign + "#5,12,12");
    notify(t_path(1, "Assign/Inhibit") + "#9,5,false");
    const std::string before = row(8);
    // Sources below 0 were taken as well as the good ones before; they are
    // refused like those above 128.
    for (const char *bad : {"-1,x,EVIL,Orange", "-128,x,EVIL,Orange", "129,x,EVIL,Orange", "12,x,EVIL", "12,x,EVIL,O,P",
                            "1x,x,EVIL,Orange", ",x,EVIL,Orange", "12 ,x,EVIL,Orange"})
        notify(kSource + "#" + bad);
    // Two of the refused lines name the valid source 12 but have three or five fields, so the
    // field count must be checked before anything is stored.
    EXPECT_STREQ(XptSource[12].name, "CAM12");
    for (int s = 0; s <= 128; s++)
        EXPECT_STRNE(XptSource[s].name, "EVIL") << s;
    // A pair runs from 1 to 128, but its sources from 0 to 128, since 0 stands for no source.
    for (const char *bad : {"5,12", "5,12,12,1", "0,1,1", "129,1,1", "-5,1,1", "5,129,1", "5,-1,1", "5,1,200", "5,a,1"})
        notify(kAssign + "#" + bad);
    // A refusal covers the whole line: "5,1,200" has a good video source, and storing it before
    // checking the key source would leave 1 here.
    EXPECT_EQ(XptAssign[5].video_src, 12);
    EXPECT_EQ(XptAssign[5].key_src, 12);
    for (const char *bad : {"9,5", "9,5,true,x", "0,5,true", "129,5,true", "-9,5,true", "9,0,true", "9,129,true",
                            "9,-5,true", "x,5,true"})
        notify(t_path(1, "Assign/Inhibit") + "#" + bad);
    EXPECT_EQ(row(8), before);
    // "9,5,true,x" would have set this flag if surplus fields were ignored.
    EXPECT_EQ(SubXptAssign[0][9].inhibit, 0);
    // Another table's rows are not this page's.
    notify(t_path(2, "Assign/Inhibit") + "#9,7,true");
    EXPECT_EQ(row(8), before);
    EXPECT_NE(log().find("Table Button Assign: source -1,x,EVIL,Orange refused"), std::string::npos);
}

TEST_F(TableButtonAssignPage, InhibitIsTakenOnlyFromLowerCaseTrue)
{
    open_sub();
    notify(t_path(1, "Assign/Inhibit") + "#1,1,TRUE");
    EXPECT_EQ(SubXptAssign[0][1].inhibit, 0);
    EXPECT_EQ(BT_GetOnOff(49), 0);
    notify(t_path(1, "Assign/Inhibit") + "#1,1,true");
    EXPECT_EQ(SubXptAssign[0][1].inhibit, 1);
    EXPECT_EQ(BT_GetOnOff(49), 1); // button 1 is the selected one
    // Bit 0 marks the row of an inhibited button; the same bit marks a row whose pair uses an
    // unavailable source.
    EXPECT_EQ(LS_GetStatus(1, 0, 0) & 1, 1);
    press("LOCAL@Sub@Inhibit");
    EXPECT_EQ(puts(), Lines{"put " + t_path(1, "Inhibit") + "#1,false"});
    // The button puts the opposite of the known state, so the state is brought back to false
    // before the second press, which must then ask for true.
    notify(t_path(1, "Assign/Inhibit") + "#1,1,false");
    press("LOCAL@Sub@Inhibit");
    EXPECT_EQ(puts(), Lines{"put " + t_path(1, "Inhibit") + "#1,true"});
}

TEST_F(TableButtonAssignPage, ButtonSelectionByTouchKnobAndThePanelButton)
{
    open_sub();
    notify(t_path(1, "Assign/Inhibit") + "#5,5,true");
    // The panel counts its buttons from 0: 4 selects button 5, which is row 4 of the list.
    notify(kXA + "Button No#4"); // the panel's fifth button
    EXPECT_EQ(SubXptAssignSelect, 5);
    EXPECT_EQ(LS_GetNowLine(1), 4);
    EXPECT_EQ(NB_GetVar(2), 5);
    EXPECT_EQ(BT_GetOnOff(49), 1);
    struct Case {
        int button;
        int disabled;
    };
    // The order crosses the limit between 120 and 121 in both directions, so buttons 36 and 37
    // must be enabled again as well as disabled.
    for (const Case &c : {Case{121, 1}, Case{120, 0}, Case{128, 1}, Case{1, 0}}) {
        knob(2, c.button);
        EXPECT_EQ(SubXptAssignSelect, c.button);
        EXPECT_EQ(bt_state(36), c.disabled) << c.button;
        EXPECT_EQ(bt_state(37), c.disabled) << c.button;
        EXPECT_EQ(bt_state(35), 0) << c.button;
    }
    EXPECT_EQ(BT_GetOnOff(49), 0);
    SendMessage(LMSG_LISTSEL, 1, 9, 0, 0);
    EXPECT_EQ(SubXptAssignSelect, 10);
    EXPECT_EQ(NB_GetVar(2), 10);
    // Out of range: nothing changes.
    knob(2, 0);
    knob(2, 129);
    // Counted from 0, "128" would be button 129 and "-1" button 0, both outside the table.
    for (const char *bad : {"128", "-1", "x", ""})
        notify(kXA + "Button No#" + bad);
    EXPECT_EQ(SubXptAssignSelect, 10);
    // The pair list and knob 3.
    SendMessage(LMSG_LISTSEL, 2, 6, 0, 0);
    EXPECT_EQ(XptAssignSelect, 7);
    EXPECT_EQ(NB_GetVar(3), 7);
    knob(3, 40);
    EXPECT_EQ(XptAssignSelect, 40);
    EXPECT_EQ(LS_GetNowLine(2), 39);
    knob(3, 129);
    EXPECT_EQ(XptAssignSelect, 40);
}

TEST_F(TableButtonAssignPage, ButtonsPutWithTheSelectedButtonPairAndTable)
{
    open_sub();
    knob(2, 9);
    knob(3, 33);
    struct Case {
        const char *path, *value;
        std::string line;
    };
    // Every line carries button 9 or table 1 as "Sub 1". Delete sends 1 as its second field, not
    // the selected pair 33.
    const Case cases[] = {
        {"LOCAL@Sub@Editing Xpt Assign@Overwrite", "", "put " + t_path(1, "Assign") + "#9,33"},
        {"LOCAL@Sub@Editing Xpt Assign@Insert", "", "put " + kXA + "Insert@Table1@Assign#9,33"},
        {"LOCAL@Sub@Editing Xpt Assign@Delete", "", "put " + kXA + "Delete@Table1@Assign#9,1"},
        {"LOCAL@Sub@Inhibit", "", "put " + t_path(1, "Inhibit") + "#9,true"},
        {"LOCAL@Sub@Xpt Shift Mode", "Hold", "put " + kShift + "#Sub 1,Hold"},
        {"LOCAL@Sub@Xpt Shift Mode", "Lock", "put " + kShift + "#Sub 1,Lock"},
        {"LOCAL@Sub@Xpt Shift Mode", "Off", "put " + kShift + "#Sub 1,Off"},
        {"LOCAL@Sub@Shift Mode", "Display", "put " + kDisplay + "#Sub 1,Display"},
        {"LOCAL@Sub@Shift Mode", "Shift All Bus", "put " + kDisplay + "#Sub 1,Shift All Bus"},
    };
    for (const Case &c : cases) {
        press_value(c.path, c.value);
        EXPECT_EQ(puts(), Lines{c.line}) << c.path;
    }
}

TEST_F(TableButtonAssignPage, DefaultRecallAsksFirst)
{
    open_sub();
    knob(1, 4);
    sent();
    press("LOCAL@Sub@Editing Xpt Assign@Default");
    EXPECT_TRUE(puts().empty());
    // Answer 0 declines the question and must send nothing; answer 1 below lets the recall go out
    // with table number 4.
    PaneSeen seen = answer_pane(0);
    EXPECT_TRUE(seen.open);
    EXPECT_EQ(seen.title, "Default");
    EXPECT_EQ(seen.text, "Are you sure you want to Default the Button Table?");
    EXPECT_TRUE(puts().empty());
    press("LOCAL@Sub@Editing Xpt Assign@Default");
    answer_pane(1);
    EXPECT_EQ(puts(), Lines{"put " + kXA + "Sub Default Recall#4"});
}

TEST_F(TableButtonAssignPage, TableChangeSwapsTheSubscriptionAndReadsTheShiftModes)
{
    open_sub();
    // Table 1 is already the current one, so selecting it again must not renew the subscription.
    knob(1, 1);
    EXPECT_TRUE(sent().empty());
    knob(2, 17);
    knob(1, 3);
    // An exact comparison: the old table is unsubscribed before the new one is added, with both
    // shift modes read in between.
    EXPECT_EQ(sent(), (Lines{"remove " + t_path(1, "Assign/Inhibit"), "read " + kShift, "read " + kDisplay,
                             "add " + t_path(3, "Assign/Inhibit")}));
    EXPECT_EQ(SubXptTableNo, 3);
    EXPECT_STREQ(TableName, "Table3");
    EXPECT_STREQ(LS_GetData(3, 0, 0), "3");
    EXPECT_STREQ(LS_GetData(3, 1, 0), "Table3");
    // Knob 3 was not touched: the pair selection stands at 17, the number of the button selected
    // before the table change.
    EXPECT_EQ(XptAssignSelect, 17);
    EXPECT_EQ(LS_GetNowLine(2), 16);
    for (int bad : {0, 15, -3})
        knob(1, bad);
    EXPECT_TRUE(sent().empty());
    notify(t_path(3, "Assign/Inhibit") + "#2,4,false");
    EXPECT_EQ(SubXptAssign[2][2].pair_no, 4);
    EXPECT_EQ(SubXptAssign[0][2].pair_no, 0);
    knob(2, 2);
    press("LOCAL@Sub@Editing Xpt Assign@Overwrite");
    // Selecting button 2, which holds pair 4, leaves the pair selection at 17, and that is what
    // gets put.
    EXPECT_EQ(puts(), Lines{"put " + t_path(3, "Assign") + "#2,17"});
    // The table is kept between visits.
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    ASSERT_EQ(open(kSub), kSub);
    EXPECT_TRUE(has(sent(), "add " + t_path(3, "Assign/Inhibit")));
    EXPECT_EQ(NB_GetVar(1), 3);
}

TEST_F(TableButtonAssignPage, ShiftModesOfTheCurrentTableOnly)
{
    open_sub();
    knob(1, 3);
    sent();
    // Another table, the main name, a missing field and a surplus field: none may change a lamp or
    // cause a read.
    for (const char *other : {"Sub 2,Hold", "Main,Hold", "Sub 3", "Sub 3,Hold,x"})
        notify(kShift + "#" + other);
    EXPECT_EQ(BT_GetOnOff(50), 0);
    EXPECT_EQ(bt_state(53), 0);
    EXPECT_TRUE(sent().empty());
    notify(kShift + "#Sub 3,Hold");
    EXPECT_EQ(BT_GetOnOff(50), 1);
    // Hold disables the two display shift buttons, and Lock enables them again. Each accepted mode
    // also makes the page read the table's rows anew.
    EXPECT_EQ(bt_state(53), 1);
    EXPECT_EQ(bt_state(54), 1);
    EXPECT_EQ(XptShiftMode_XptShiftMode, 255);
    EXPECT_EQ(sent(), Lines{"read " + t_path(3, "Assign/Inhibit")});
    notify(kShift + "#Sub 3,Lock");
    EXPECT_EQ(BT_GetOnOff(51), 1);
    EXPECT_EQ(bt_state(53), 0);
    EXPECT_EQ(bt_state(54), 0);
    EXPECT_EQ(sent(), Lines{"read " + t_path(3, "Assign/Inhibit")});
    notify(kShift + "#Sub 3,Off");
    EXPECT_EQ(XptShiftMode_XptShiftMode, 0);
    notify(kDisplay + "#Sub 1,Display");
    EXPECT_EQ(BT_GetOnOff(53), 0);
    notify(kDisplay + "#Sub 3,Shift All Bus");
    EXPECT_EQ(BT_GetOnOff(54), 1);
}

TEST_F(TableButtonAssignPage, SecondShiftPageAndUnavailableSourcesMarkTheRows)
{
    open_sub();
    notify(kXA + "Side Flags Button Assign#0");
    notify(kShift + "#Sub 1,Off");
    for (int b = 1; b <= 128; b++)
        notify(t_path(1, "Assign/Inhibit") + "#" + std::to_string(b) + ",1,false");
    // With 24 buttons the second shift page covers 25 to 48, and those rows carry status 4.
    for (int b = 1; b <= 128; b++)
        EXPECT_EQ(LS_GetStatus(1, 0, b - 1), b >= 25 && b <= 48 ? 4 : 0) << b;
    // Pair 2 uses M/E-1 out 3, which the output assignment leaves unknown.
    notify(kAssign + "#2,99,1");
    notify("Engineering Setup@Switcher@Config@M/E Output Assign@List#M/E-1,PGM1,PVW,N/A,CLEAN,PGM2,PGM3");
    notify(t_path(1, "Assign/Inhibit") + "#30,2,false");
    // Both marks add up: 4 because button 30 lies on the second shift page, 1 for the unavailable
    // source of pair 2. Button 3 below gets the 1 alone.
    EXPECT_EQ(LS_GetStatus(1, 0, 29), 5);
    notify(t_path(1, "Assign/Inhibit") + "#3,2,false");
    EXPECT_EQ(LS_GetStatus(1, 0, 2), 1);
}

TEST_F(TableButtonAssignPage, LockedPageKeepsEveryEditButtonDisabled)
{
    // The lock is written before the page opens, so that it already holds at creation.
    lock_file(root, {kSub});
    open_sub();
    for (int id : {35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
    EXPECT_EQ(bt_state(33), 0);
    knob(2, 5);
    notify(kShift + "#Sub 1,Lock");
    EXPECT_EQ(BT_GetOnOff(51), 1);
    // On an unlocked page, button 5 would enable 36 and 37, and Lock would enable 53 and 54; the
    // page lock must win over both, though the Lock lamp still follows.
    for (int id : {36, 37, 53, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
    // Unlike on the unlocked page, the accepted shift mode brings no new read of the rows.
    EXPECT_TRUE(with_verbs(sent(), {"read"}).empty());
}

} // namespace
