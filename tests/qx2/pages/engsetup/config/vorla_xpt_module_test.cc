// Vorla Pad Module page: the UNDO button's setting cell and lamps, the
// locked page. Xpt Module page: the bank rows and their subscriptions, the
// notifications per bank, the lamps and Main/Sub state of the cursor row,
// the puts with the banks' wire numbers, the pad-less panel, the locked
// page and the cursor row back on the first bank after leaving.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/config/vorla_xpt_module.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kVorla = 0x73210010, kXpt = 0x73210012;
const std::string kVP = "Engineering Setup@Panel@Config@Program Button@Vorla Pad Module@UNDO Button Assign@0";
const std::string kXP = "Engineering Setup@Panel@Config@Program Button@Xpt Module@Macro@";

class VorlaPadModulePage : public PageTest {};

TEST_F(VorlaPadModulePage, SettingCellAndLamps)
{
    switcher(64);
    ASSERT_EQ(open(kVorla), kVorla);
    // The setting is subscribed on entry, so the cell stays empty until the first notification
    // arrives.
    EXPECT_TRUE(has(sent(), "add " + kVP));
    EXPECT_STREQ(LS_GetData(1, 0, 0), "UNDO Button");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "");
    notify(kVP + "#MACRO");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "MACRO");
    EXPECT_EQ(BT_GetOnOff(18), 1);
    EXPECT_EQ(BT_GetOnOff(17), 0);
    // This path ends in "@01" and so begins with the whole of the real one. A match on the prefix
    // alone would wrongly take UNDO into the cell.
    notify(kVP + "1#UNDO"); // another path
    notify("LOCAL@" + kVP + "#UNDO");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "MACRO");
    notify(kVP + "#" + std::string(60, 'U')); // cut to the cell
    // Of the 60 characters the cell keeps the first 23.
    EXPECT_EQ(std::string(LS_GetData(1, 1, 0)), std::string(23, 'U'));
}

TEST_F(VorlaPadModulePage, LockedPageDisablesBothButtons)
{
    // The lock has to be in place before the page opens, since the button states are checked
    // straight after entry.
    lock_file(root, {kVorla});
    switcher(64);
    ASSERT_EQ(open(kVorla), kVorla);
    EXPECT_EQ(bt_state(17), 1);
    EXPECT_EQ(bt_state(18), 1);
}

class XptModulePage : public PageTest {
protected:
    void open_xpt()
    {
        switcher(64);
        // ASSERT_EQ leaves only this helper when it fails, not the test that called it. The sent()
        // after it drops the entry traffic, so later checks see only their own lines.
        ASSERT_EQ(open(kXpt), kXpt);
        sent();
    }
    void row(int r)
    {
        LS_SetNowLine(1, r);
        SendMessage(LMSG_LISTSEL, 1, r, 0, 0);
    }
    static std::string lamps()
    {
        // One character per button from 17 to 22, left to right: "001000" means that only button
        // 19 is lit.
        std::string out;
        for (int id = 17; id <= 22; id++)
            out += BT_GetOnOff(id) ? '1' : '0';
        return out;
    }
    Lines puts() { return with_verbs(sent(), {"put"}); }
};

TEST_F(XptModulePage, RowsSubscriptionsAndLeaving)
{
    switcher(64);
    ASSERT_EQ(open(kXpt), kXpt);
    Lines lines = sent();
    for (int b = 0; b < 4; b++)
        EXPECT_TRUE(has(lines, "add " + kXP + std::to_string(b))) << b;
    // The rows do not follow the wire order. Rows 0 to 2 are banks 1 to 3, and P/P in row 3 is
    // bank 0.
    const char *banks[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
    for (int r = 0; r < 4; r++) {
        EXPECT_STREQ(LS_GetData(1, 0, r), std::to_string(r + 1).c_str());
        EXPECT_STREQ(LS_GetData(1, 1, r), banks[r]);
        EXPECT_STREQ(LS_GetData(1, 2, r), "");
    }
    for (int id = 17; id <= 22; id++)
        EXPECT_NE(bt_state(id), -1) << id;
    // The cursor moves off the first row so that the reset to 0 on leaving can be seen.
    row(2);
    EXPECT_EQ(XptModSelect, 2);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    for (int b = 0; b < 4; b++)
        EXPECT_TRUE(has(lines, "remove " + kXP + std::to_string(b))) << b;
    EXPECT_EQ(XptModSelect, 0);
}

TEST_F(XptModulePage, NotificationsFillRowsAndLightTheCursorRow)
{
    open_xpt();
    notify(kXP + "1#Dual Bkgd Bus"); // M/E-1, the cursor row
    EXPECT_STREQ(LS_GetData(1, 2, 0), "Dual Bkgd Bus");
    EXPECT_EQ(lamps(), "001000");
    notify(kXP + "0#Inhibit Set"); // P/P: only its cell
    EXPECT_STREQ(LS_GetData(1, 2, 3), "Inhibit Set");
    EXPECT_EQ(lamps(), "001000");
    // Past the last bank, negative, not a number, empty, and a number with a letter behind it.
    // None may reach a row, so "Main/Sub" must not show up anywhere.
    for (const char *bad : {"4", "-1", "x", "", "01x"})
        notify(kXP + bad + "#Main/Sub");
    for (int r = 0; r < 4; r++)
        EXPECT_STRNE(LS_GetData(1, 2, r), "Main/Sub") << r;
    row(3);
    EXPECT_EQ(lamps(), "000010");
    // The knob counts from 1, so row 3 reads 4. Turning it to 1 takes the cursor back to row 0,
    // and the lamps again show that row's own function.
    EXPECT_EQ(NB_GetVar(1), 4);
    SendMessage(LMSG_KNOBVAR, 1, 1, 0, 0);
    EXPECT_EQ(XptModSelect, 0);
    EXPECT_EQ(lamps(), "001000");
}

TEST_F(XptModulePage, PressedFunctionPutsForTheCursorBank)
{
    open_xpt();
    struct Case {
        int row;
        const char *value;
        const char *line;
    };
    // Each case pairs a row with its wire number: row 3 puts to bank 0, row 0 to bank 1 and row 2
    // to bank 3. The pressed value goes out unchanged.
    const Case cases[] = {
        {3, "Inhibit Set", "put Engineering Setup@Panel@Config@Program Button@Xpt Module@Macro@0#Inhibit Set"},
        {0, "Pre Mcro/Post Mcro", "put Engineering Setup@Panel@Config@Program Button@Xpt Module@Macro@1#Pre Mcro/Post Mcro"},
        {2, "Utility/Shotbox", "put Engineering Setup@Panel@Config@Program Button@Xpt Module@Macro@3#Utility/Shotbox"},
    };
    for (const Case &c : cases) {
        row(c.row);
        sent();
        press_value("LOCAL@Macro", c.value);
        EXPECT_EQ(puts(), Lines{c.line}) << c.row;
    }
}

TEST_F(XptModulePage, MainSubFollowsTheBanksInTwoPrograms)
{
    // The index counts from 0, so 1 is M/E-2, which is row 1 of the list. Button 18 is therefore
    // enabled on that row alone and disabled on its neighbours.
    mp2(1, true); // M/E-2 in Multi Program 2
    follow_page_request();
    open_xpt();
    EXPECT_EQ(bt_state(18), 1); // M/E-1 is not
    row(1);
    EXPECT_EQ(bt_state(18), 0);
    row(2);
    EXPECT_EQ(bt_state(18), 1);
}

TEST_F(XptModulePage, SixthFunctionOnlyWithTheMultiFunctionPad)
{
    const int keep = SYS_PnlMFVP;
    // The page is left at the end of each turn, so the second turn enters it afresh with the pad
    // present.
    for (int pad : {0, 1}) {
        SYS_PnlMFVP = pad;
        open_xpt();
        EXPECT_EQ(bt_state(22), pad ? 0 : 2) << pad;
        ASSERT_EQ(open(0x00110000), 0x00110000u);
    }
    SYS_PnlMFVP = keep;
}

TEST_F(XptModulePage, LockedPageKeepsTheButtonStates)
{
    mp2(1, true);
    follow_page_request();
    lock_file(root, {kXpt});
    // The row is lockable on a system with a switcher.
    for (int r = 0; r < SetupMenu_Max; r++)
        if (SetupMenu[r].id == kXpt)
            SetupMenu[r].lockable = 1;
    ASSERT_EQ(open(kXpt), kXpt);
    // At least 1 rather than exactly 1, because button 22 may be hidden (2) instead of disabled
    // (1) when there is no pad.
    for (int id = 17; id <= 22; id++)
        EXPECT_EQ(bt_state(id) >= 1, true) << id;
    // M/E-2 is in Multi Program 2, so this row would enable button 18 on an unlocked page. Moving
    // the cursor must not undo the lock.
    row(1);
    EXPECT_EQ(bt_state(18), 1);
}

} // namespace
