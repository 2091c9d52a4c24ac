// Panel Config page: the reads and subscriptions, the bank rows from the
// notifications, the Main/Sub column of banks that run one program, the
// lamps of the cursor row and the puts of the assignment, operation and
// dual M/E buttons; the DSK Fader Assign page's cells, fader column, lamps
// and puts; and both pages locked.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/config/panel_config.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kConfig = 0x73210000, kDsk = 0x73210001;
const std::string kPC = "Engineering Setup@Panel@Config";
// Built from kPC, so it must stay below it: strings at namespace scope in one file are initialised
// in the order they are written.
const std::string kDP = kPC + "@DSK Fader Assign";

// Drives the page from both ends: notify() plays the daemon's reports, press_value() and press()
// play the operator, and the results are read from list 1, the lamps and the sent lines. A press
// only sends a put; the rows change when a notification arrives, so a test that needs the new
// value must notify it itself.
class PanelConfigPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The bank subscriptions outlive the page, so the reset comes before each test opens one.
        PanelConfig_Reset();
        switcher(64);
    }
    void open_config()
    {
        ASSERT_EQ(open(kConfig), kConfig);
        // Drops the lines sent at creation, so that later checks see only what the test itself
        // causes.
        sent();
    }
    void row_bank(const char *row, const char *bank) { notify(kPC + "@M/E Assign@" + row + "#" + bank); }
    void operation(const char *bank, const char *op) { notify(kPC + "@M/E Operation@" + bank + "#" + op); }
    // r counts from 0 but the knob from 1: cursor(0) sends 1 for the 1st Row.
    void cursor(int r) { SendMessage(LMSG_KNOBVAR, 1, r + 1, 0, 0); }
    // Joins the four columns of row r with "|". A null cell reads as empty, while a cell holding
    // one space stays a space, so "1st Row| | |" and "1st Row| | | " are different results.
    std::string cells(int r)
    {
        std::string out;
        for (int c = 0; c < 4; c++)
            out += std::string(c ? "|" : "") + (LS_GetData(1, c, r) ? LS_GetData(1, c, r) : "");
        return out;
    }
    // Reading the sent lines also uses them up: a second call returns only the puts made since the
    // first.
    Lines puts() { return with_verbs(sent(), {"put"}); }
};

TEST_F(PanelConfigPage, CreationReadsTheRowsAndSubscribesTheBanks)
{
    ASSERT_EQ(open(kConfig), kConfig);
    Lines lines = sent();
    for (const char *row : {"1st Row", "2nd Row", "3rd Row", "4th Row"}) {
        EXPECT_TRUE(has(lines, "read " + kPC + "@M/E Assign@" + row)) << row;
        EXPECT_TRUE(has(lines, "read " + kPC + "@MP2 Main/Sub Assign@Main/Sub Assign@" + row)) << row;
    }
    for (const char *bank : {"M/E-1", "M/E-2", "M/E-3", "P/P"})
        EXPECT_TRUE(has(lines, "add " + kPC + "@M/E Operation@" + bank)) << bank;
    EXPECT_EQ(cells(0), "1st Row| | | ");
    // The page's own subscriptions stay when it is left.
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    // The prefix ends at "@M/E", so it covers both the M/E Assign and the M/E Operation subjects.
    for (const std::string &l : sent())
        EXPECT_EQ(l.find("remove " + kPC + "@M/E"), std::string::npos) << l;
}

TEST_F(PanelConfigPage, RowsFollowTheAssignmentOperationAndMainSub)
{
    // Bank 0 is M/E-1, which now runs two programs; that is why its row can show "Main&Sub" below
    // while P/P cannot.
    mp2(0, true);
    follow_page_request();
    open_config();
    // Operations are reported per bank and assignments per row. These come before any row has a
    // bank, so the page has to keep them and fill the column once the row is assigned.
    operation("M/E-1", "Enable");
    operation("P/P", "Inhibit");
    row_bank("1st Row", "M/E-1");
    row_bank("2nd Row", "P/P");
    notify(kPC + "@MP2 Main/Sub Assign@Main/Sub Assign@1st Row#Main&Sub");
    notify(kPC + "@MP2 Main/Sub Assign@Main/Sub Assign@3rd Row#Sub"); // an unassigned row
    EXPECT_EQ(cells(0), "1st Row|M/E1|Main&Sub|Enable");
    // P/P runs one program: its Main/Sub cell is grey and shows "---".
    EXPECT_EQ(cells(1), "2nd Row|P/P|---|Inhibit");
    EXPECT_EQ(cells(2), "3rd Row| | | ");
    operation("M/E-1", "Disable");
    EXPECT_EQ(cells(0), "1st Row|M/E1|Main&Sub|Disable");
    row_bank("1st Row", "No Assign");
    EXPECT_EQ(cells(0), "1st Row| | |"); // an unassigned row shows no operation
    row_bank("1st Row", "M/E-9"); // no bank: nothing changes
    // A Dual M/E Assign report alone must not move a bank: the 2nd Row stays on P/P.
    notify(kPC + "@Dual M/E Assign@2nd Row#M/E-2");
    EXPECT_EQ(cells(0), "1st Row| | |");
    EXPECT_EQ(cells(1), "2nd Row|P/P|---|Inhibit");
}

TEST_F(PanelConfigPage, LampsAndButtonsOfTheCursorRow)
{
    open_config();
    operation("M/E-2", "Enable");
    operation("M/E-3", "Disable");
    row_bank("1st Row", "M/E-2");
    row_bank("2nd Row", "M/E-3");
    cursor(0);
    // Lamp 18 is the row's bank, M/E-2, and lamp 33 its operation, Enable.
    EXPECT_EQ(BT_GetOnOff(18), 1);
    EXPECT_EQ(BT_GetOnOff(33), 1);
    EXPECT_EQ(bt_state(21), 0);
    sent();
    // The lit bank pressed again takes the row off it.
    press_value(("LOCAL@" + kPC + "@M/E Assign").c_str(), "M/E-2");
    press_value(("LOCAL@" + kPC + "@M/E Assign").c_str(), "M/E-1");
    // No report has answered the two puts above, so the row still holds M/E-2 and the operation
    // goes out for that bank, not for M/E-1.
    press_value(("LOCAL@" + kPC + "@M/E Operation").c_str(), "Inhibit");
    press(("LOCAL@" + kPC + "@Dual M/E Assign").c_str()); // the next row is not enabled
    EXPECT_EQ(puts(), (Lines{"put " + kPC + "@M/E Assign@1st Row#No Assign", "put " + kPC + "@M/E Assign@1st Row#M/E-1",
                             "put " + kPC + "@M/E Operation@M/E-2#Inhibit"}));
    operation("M/E-3", "Enable");
    press(("LOCAL@" + kPC + "@Dual M/E Assign").c_str());
    // The put names the row below the cursor and carries the cursor row's bank: from the 1st Row
    // on M/E-2 it is "2nd Row#M/E-2".
    EXPECT_EQ(puts(), Lines{"put " + kPC + "@Dual M/E Assign@2nd Row#M/E-2"});
    // Unassigned and last rows: Dual M/E Assign grey, nothing sent.
    cursor(2);
    EXPECT_EQ(bt_state(21), 1);
    EXPECT_EQ(BT_GetOnOff(17) + BT_GetOnOff(18) + BT_GetOnOff(19) + BT_GetOnOff(20), 0);
    press_value(("LOCAL@" + kPC + "@M/E Operation").c_str(), "Enable");
    press(("LOCAL@" + kPC + "@Dual M/E Assign").c_str());
    // Gives the last row a bank, so that the grey button there comes from having no row below and
    // not from being unassigned.
    row_bank("4th Row", "M/E-1");
    cursor(3);
    EXPECT_EQ(bt_state(21), 1);
    press(("LOCAL@" + kPC + "@Dual M/E Assign").c_str());
    // Covers the presses on both the 3rd and the 4th Row, since the earlier puts were already
    // read.
    EXPECT_TRUE(puts().empty());
}

TEST_F(PanelConfigPage, LockedPageKeepsTheJumps)
{
    // The lock is written before the page is opened, and the buttons are checked as creation left
    // them.
    lock_file(root, {kConfig});
    open_config();
    for (int id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 49, 50})
        EXPECT_EQ(bt_state(id), 1) << id;
    for (int id : {36, 37, 38, 51, 53, 54})
        EXPECT_EQ(bt_state(id), 0) << id;
}

// Reuses the Panel Config set-up and puts(), but list 1 now has a module per row: column 0 is its
// name, 1 to 4 are Key1 to Key4 and 5 is the fader.
class DskFaderAssignPage : public PanelConfigPage {
protected:
    void open_dsk()
    {
        ASSERT_EQ(open(kDsk), kDsk);
        sent();
    }
    // An assignment value is a bank and a key joined by a comma: "M/E-1,Key2" is shown as "M/E1
    // Key2".
    void button(const char *module, const char *key, const char *value)
    {
        notify(kDP + "@Button Assign@" + module + "@" + key + "#" + value);
    }
    // Plays a touch: the list's line and column are set first, then the message reports them. Both
    // count from 0, so cell(0, 2) is Key2 of the 1st Module.
    void cell(int row, int col)
    {
        LS_SetNowLine(1, row);
        LS_SetSplitSel(1, col);
        SendMessage(LMSG_LISTSEL, 1, row, col, 0);
    }
};

TEST_F(DskFaderAssignPage, SubscribesTheModulesAndRemovesOnLeaving)
{
    ASSERT_EQ(open(kDsk), kDsk);
    Lines lines = sent();
    EXPECT_TRUE(has(lines, "add " + kDP + "@Button Assign@4th Module@Key4"));
    EXPECT_TRUE(has(lines, "add " + kDP + "@Fader Assign@1st Module"));
    EXPECT_STREQ(LS_GetData(1, 0, 2), "3rd Module");
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    EXPECT_TRUE(has(lines, "remove " + kDP + "@Button Assign@1st Module@Key1"));
    EXPECT_TRUE(has(lines, "remove " + kDP + "@Fader Assign@4th Module"));
}

TEST_F(DskFaderAssignPage, CellsAndTheFaderColumn)
{
    open_dsk();
    button("2nd Module", "Key3", "M/E-1,Key2");
    button("2nd Module", "Key1", "P/P,DSK4");
    button("2nd Module", "Key2", "M/E-1"); // one field: ignored
    EXPECT_STREQ(LS_GetData(1, 3, 1), "M/E1 Key2");
    EXPECT_STREQ(LS_GetData(1, 1, 1), "P/P DSK4");
    EXPECT_STREQ(LS_GetData(1, 2, 1), " ");
    struct Case {
        const char *fader, *shown;
    };
    // A fader set to a key shows that key's cell, so Key3 gives "M/E1 Key2"; "All" and "Disable"
    // show as they are, and an unknown value blanks the column.
    const Case cases[] = {{"Key3", "M/E1 Key2"}, {"All", "All"}, {"Disable", "Disable"}, {"Key1", "P/P DSK4"},
                          {"none", " "}};
    for (const Case &c : cases) {
        notify(kDP + "@Fader Assign@2nd Module#" + c.fader);
        EXPECT_STREQ(LS_GetData(1, 5, 1), c.shown) << c.fader;
    }
}

TEST_F(DskFaderAssignPage, LampsAndPutsOfTheChosenCell)
{
    open_dsk();
    button("1st Module", "Key2", "M/E-3,Key4");
    notify(kDP + "@Fader Assign@1st Module#Key2");
    cell(0, 2);
    EXPECT_EQ(BT_GetOnOff(19), 1); // M/E3
    EXPECT_EQ(BT_GetOnOff(36), 1); // Key4
    EXPECT_EQ(BT_GetOnOff(51), 1); // fader Key2
    sent();
    press_value(("LOCAL@" + kDP + "@M/E Select").c_str(), "P/P");
    press_value(("LOCAL@" + kDP + "@Key Link Select").c_str(), "Key1");
    press_value(("LOCAL@" + kDP + "@Fader Assign").c_str(), "All");
    cell(0, 3); // a cell naming nothing
    press_value(("LOCAL@" + kDP + "@M/E Select").c_str(), "M/E-2");
    press_value(("LOCAL@" + kDP + "@Key Link Select").c_str(), "Key3");
    // Each put replaces one half of the pair and takes the other from the last report. The second
    // line therefore has M/E-3 and not the P/P just pressed, and a cell naming nothing leaves the
    // other half empty, as in "M/E-2,".
    EXPECT_EQ(puts(), (Lines{
                          "put " + kDP + "@Button Assign@1st Module@Key2#P/P,Key4",
                          "put " + kDP + "@Button Assign@1st Module@Key2#M/E-3,Key1",
                          "put " + kDP + "@Fader Assign@1st Module#All",
                          "put " + kDP + "@Button Assign@1st Module@Key3#M/E-2,",
                          "put " + kDP + "@Button Assign@1st Module@Key3#,Key3",
                      }));
    // The Fader column puts the cursor back on the cell chosen before.
    cell(2, 5);
    // The touch was on row 2, column 5, yet row 0, column 3 is selected again, so the fader column
    // never becomes the chosen cell.
    EXPECT_EQ(LS_GetNowLine(1), 0);
    EXPECT_EQ(LS_GetSplitSel(1), 3);
    EXPECT_EQ(PanConDskNowcell, 3);
}

TEST_F(DskFaderAssignPage, LockedPageSetsNothing)
{
    lock_file(root, {kDsk});
    open_dsk();
    // Unlike the locked Panel Config page, buttons 36, 51, 53 and 54 are grey here too.
    for (int id : {17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
}

} // namespace
