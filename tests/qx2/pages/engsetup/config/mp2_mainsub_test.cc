// MP2 Main/Sub Assign page: the Panel Config rows read at creation and
// kept from the notifications, the Main/Sub buttons of a row whose bank
// runs two programs, the lamps of the cursor row, the Main/Sub put and the
// Panel Config puts, and the locked page.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/config/mp2_compact_key.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/mainloop.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kMp2 = 0x73210011;
const std::string kPC = "Engineering Setup@Panel@Config";
const std::string kMS = kPC + "@MP2 Main/Sub Assign@Main/Sub Assign@";

class Mp2MainSubPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        PanelConfig_Reset();
        switcher(64);
    }
    void open_mp2()
    {
        ASSERT_EQ(open(kMp2), kMp2);
        sent();
    }
    void row_bank(const char *row, const char *bank) { notify(kPC + "@M/E Assign@" + row + "#" + bank); }
    void mainsub(const char *row, const char *v) { notify(kMS + row + "#" + v); }
    void cursor(int r) { SendMessage(LMSG_KNOBVAR, 1, r + 1, 0, 0); }
    void press_mainsub(const char *v) { press_value(("LOCAL@" + kPC + "@Main/Sub Assign").c_str(), v); }
    static std::string lamps(std::initializer_list<int> ids)
    {
        std::string out;
        for (int id : ids)
            out += BT_GetOnOff(id) ? '1' : '0';
        return out;
    }
    static std::string states(std::initializer_list<int> ids)
    {
        std::string out;
        for (int id : ids)
            out += static_cast<char>('0' + bt_state(id));
        return out;
    }
    Lines puts() { return with_verbs(sent(), {"put"}); }
};

TEST_F(Mp2MainSubPage, CreationReadsThePanelConfigRowsAndLeavesQuietly)
{
    ASSERT_EQ(open(kMp2), kMp2);
    Lines lines = sent();
    for (const char *row : {"1st Row", "2nd Row", "3rd Row", "4th Row"}) {
        EXPECT_TRUE(has(lines, "read " + kPC + "@M/E Assign@" + row)) << row;
        EXPECT_TRUE(has(lines, "read " + kMS + row)) << row;
    }
    for (const char *bank : {"M/E-1", "M/E-2", "M/E-3", "P/P"})
        EXPECT_TRUE(has(lines, "add " + kPC + "@M/E Operation@" + bank)) << bank;
    EXPECT_STREQ(LS_GetData(1, 0, 3), "4th Row");
    EXPECT_STREQ(LS_GetData(1, 1, 0), " ");
    EXPECT_EQ(LS_GetNowLine(1), 0);
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_EQ(PanelConfigNowline, 1);
    for (int id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 38})
        EXPECT_EQ(bt_state(id), 0) << id;
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    // The page's own reads and subscriptions stay (its toggles' own
    // subscriptions go with them).
    for (const std::string &l : sent()) {
        EXPECT_EQ(l.find("remove " + kPC + "@M/E"), std::string::npos) << l;
        EXPECT_EQ(l.find("remove " + kMS), std::string::npos) << l;
    }
}

TEST_F(Mp2MainSubPage, RowsButtonsAndLampsOfTheCursorRow)
{
    mp2(0, true); // M/E-1 runs two programs, P/P one
    follow_page_request();
    open_mp2();
    notify(kPC + "@M/E Operation@M/E-1#Disable");
    row_bank("1st Row", "M/E-1");
    row_bank("2nd Row", "P/P");
    mainsub("1st Row", "Sub");
    mainsub("2nd Row", "Main");
    EXPECT_STREQ(LS_GetData(1, 2, 0), "Sub");
    EXPECT_STREQ(LS_GetData(1, 2, 1), "---");
    struct Case {
        int row;
        const char *assign_lamps, *mainsub_lamps, *states_21_33_34_35;
    };
    const Case cases[] = {
        {0, "1000", "010", "0000"}, // M/E1 in MP2: Main/Sub usable, Sub lit
        {1, "0001", "100", "0111"}, // P/P in one program: Main/Sub grey
        {2, "0000", "000", "1000"}, // unassigned: no Dual M/E Assign
        {3, "0000", "000", "1000"}, // the last row never pairs
    };
    for (const Case &c : cases) {
        cursor(c.row);
        EXPECT_EQ(PanelConfigNowline, c.row + 1);
        EXPECT_EQ(lamps({17, 18, 19, 20}), c.assign_lamps) << c.row;
        EXPECT_EQ(lamps({33, 34, 35}), c.mainsub_lamps) << c.row;
        EXPECT_EQ(states({21, 33, 34, 35}), c.states_21_33_34_35) << c.row;
        // A bank whose operation was never reported shows none.
        EXPECT_STREQ(LS_GetData(1, 3, c.row), c.row == 0 ? "Disable" : c.row == 1 ? "" : " ") << c.row;
    }
    // A list touch moves the cursor and shows the row on the knob.
    LS_SetNowLine(1, 1);
    SendMessage(LMSG_LISTSEL, 1, 1, 0, 0);
    EXPECT_EQ(NB_GetVar(1), 2);
    EXPECT_EQ(PanelConfigNowline, 2);
    // A knob value outside 1-4 keeps the cursor.
    SendMessage(LMSG_KNOBVAR, 1, 9, 0, 0);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    // A later notification redraws the lamps of the cursor row.
    mainsub("2nd Row", "Main&Sub");
    EXPECT_EQ(lamps({33, 34, 35}), "001");
    // Local lines are not the daemon's.
    notify("LOCAL@" + kPC + "@M/E Assign@2nd Row#M/E-2");
    EXPECT_STREQ(LS_GetData(1, 1, 1), "P/P");
}

TEST_F(Mp2MainSubPage, MainSubPutOnlyForAnAssignedRowAndANewValue)
{
    mp2(0, true);
    follow_page_request();
    open_mp2();
    row_bank("1st Row", "M/E-1");
    mainsub("1st Row", "Sub");
    cursor(0);
    sent();
    press_mainsub("Main");
    press_mainsub("Sub");      // the row's value already
    press_mainsub("Main&Sub");
    press_mainsub("Both");     // not a Main/Sub value
    cursor(2);                 // unassigned
    press_mainsub("Main");
    EXPECT_EQ(puts(), (Lines{"put " + kMS + "1st Row#Main", "put " + kMS + "1st Row#Main&Sub"}));
    // Nothing changes before the daemon answers.
    EXPECT_STREQ(LS_GetData(1, 2, 0), "Sub");
}

TEST_F(Mp2MainSubPage, PanelConfigButtonsPutAsOnTheConfigPage)
{
    open_mp2();
    notify(kPC + "@M/E Operation@M/E-2#Enable");
    row_bank("1st Row", "M/E-3");
    row_bank("2nd Row", "M/E-2");
    cursor(0);
    sent();
    press_value(("LOCAL@" + kPC + "@M/E Assign").c_str(), "M/E-3");
    press_value(("LOCAL@" + kPC + "@M/E Assign").c_str(), "P/P");
    press(("LOCAL@" + kPC + "@Dual M/E Assign").c_str());
    press_value(("LOCAL@" + kPC + "@M/E Assign Extra").c_str(), "P/P"); // no such column
    EXPECT_EQ(puts(), (Lines{"put " + kPC + "@M/E Assign@1st Row#No Assign", "put " + kPC + "@M/E Assign@1st Row#P/P",
                             "put " + kPC + "@Dual M/E Assign@2nd Row#M/E-3"}));
}

TEST_F(Mp2MainSubPage, LockedPageKeepsEveryButtonGrey)
{
    mp2(0, true);
    follow_page_request();
    lock_file(root, {kMp2});
    // The row is lockable on a system with a switcher.
    for (int r = 0; r < SetupMenu_Max; r++)
        if (SetupMenu[r].id == kMp2)
            SetupMenu[r].lockable = 1;
    open_mp2();
    row_bank("1st Row", "M/E-1");
    cursor(0);
    for (int id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 38})
        EXPECT_EQ(bt_state(id), 1) << id;
    // The cursor still moves and the lamps still follow.
    mainsub("1st Row", "Main");
    EXPECT_EQ(lamps({33, 34, 35}), "100");
    cursor(3);
    EXPECT_EQ(bt_state(21), 1);
    EXPECT_EQ(PanelConfigNowline, 4);
}

} // namespace
