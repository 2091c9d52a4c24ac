// Link/Program Button: the hub's page jumps and the buttons it hides by
// panel type. Key Trans Link: the rows, the link notifications (masks in
// hexadecimal, refused rows and values), the key buttons' puts and lamps,
// the chosen row by list and knob, and the lock.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/progbtn/programbutton.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

// Jump commands carry these ids as hex text behind a '#', so "#73210002" in the hub's table is
// kKtl.
constexpr uint32_t kHub = 0x73210008, kKtl = 0x73210002;
// Ends in '@' so that a row can be appended directly: kSelect + "6#F" reports mask F for row 6.
// Rows in these paths count from 1, while list rows count from 0.
const std::string kSelect = "Engineering Setup@Panel@Config@Key Trans Link@Key Select@";
const std::string kLocal = "LOCAL@" + kSelect;

// The tests here write two panel globals that outlive a page. They are saved after the base set-up
// and put back before the base tear-down, so a later test does not inherit a panel type.
class LinkProgramButton : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        saved_type_ = SYS_RefPnlType;
        saved_mfvp_ = SYS_PnlMFVP;
    }
    void TearDown() override
    {
        SYS_RefPnlType = saved_type_;
        SYS_PnlMFVP = saved_mfvp_;
        PageTest::TearDown();
    }
    int saved_type_ = 0, saved_mfvp_ = 0;
};

TEST_F(LinkProgramButton, ButtonsJumpToTheModuleAndLinkPages)
{
    struct Row {
        int id;
        const char *caption, *group, *jump;
    };
    const Row rows[] = {
        {17, "Transition\nModule", nullptr, "#73210009"},
        {18, "Vorla Pad\nModule", nullptr, "#73210010"},
        {19, "DSK/FTB\nModule", nullptr, "#73210014"},
        {20, "Multi\nFunction\nModule", nullptr, "#73210020"},
        {21, "Compact\nKey Trans\nModule", nullptr, "#73210025"},
        {33, "Xpt\nModule", nullptr, "#73210012"},
        {34, "Fade To\nBlack\nModule", nullptr, "#73210013"},
        {35, "Device\nControl\nModule", nullptr, "#73210016"},
        {36, "Joystick /\nTrackball\nModule", nullptr, "#73210017"},
        {37, "Menu Panel", nullptr, "#73210019"},
        {38, "Extension\nPanel", nullptr, "#73210024"},
        {49, "External\nBus Link", "Link", "#73210003"},
        {50, "Key Trans\nLink", "Link", "#73210002"},
    };
    // The pointer walks the button table in step with rows, so the order of the entries is checked
    // as well as their contents. A button added to the table needs a row at the same place here.
    const ButtonDef *b = bt_engsetup_panel_config_programbutton;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.id);
        // Asserted, not expected: once an id is out of step, the remaining comparisons would pair
        // the wrong buttons.
        ASSERT_EQ(b->id, r.id);
        EXPECT_STREQ(b->caption, r.caption);
        // EXPECT_STREQ takes two null pointers as equal and null against text as different, so a
        // button without a group must hold nullptr, not "".
        EXPECT_STREQ(b->group, r.group);
        EXPECT_EQ(b->type, BT_JMP);
        EXPECT_STREQ(b->command[0], r.jump);
        b++;
    }
    // After the thirteen rows the table has to end, and an id of 0 or less marks the end. An extra
    // button at the tail fails here.
    EXPECT_LE(b->id, 0);
    // A touch on "Key Trans\nLink" opens the page.
    SYS_RefPnlType = 512;
    ASSERT_EQ(open(kHub), kHub);
    const ButtonEntry *ktl = BT_Find(50);
    ASSERT_NE(ktl, nullptr);
    // The point is the middle of the button's own rectangle, so the test does not depend on where
    // the layout puts it.
    touch((ktl->x1 + ktl->x2) / 2, (ktl->y1 + ktl->y2) / 2);
    tick(200);
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(Page->id, kKtl);
}

TEST_F(LinkProgramButton, HidesTheModulesThePanelLacks)
{
    struct Case {
        int type, mfvp;
        int xpt, multi, extension; // 0 shown, 2 hidden
    };
    // Xpt is shown for types 64 and 512, and the extension panel for 512 alone. The Multi Function
    // button follows mfvp instead: the two 512 rows differ in mfvp and change that button only.
    const Case cases[] = {
        {4, 0, 2, 2, 2}, {8, 1, 2, 0, 2}, {16, 0, 2, 2, 2}, {32, 0, 2, 2, 2},
        {64, 1, 0, 0, 2}, {512, 0, 0, 2, 0}, {512, 1, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        // Type and mfvp are set before the page opens, since the states checked below are those
        // the opening leaves.
        SYS_RefPnlType = c.type;
        SYS_PnlMFVP = c.mfvp;
        ASSERT_EQ(open(kHub), kHub);
        EXPECT_EQ(bt_state(33), c.xpt);
        EXPECT_EQ(bt_state(20), c.multi);
        EXPECT_EQ(bt_state(38), c.extension);
        // Buttons 17 and 50 are the controls: they stay shown in every case, so a page that hid
        // everything would fail.
        EXPECT_EQ(bt_state(17), 0);
        EXPECT_EQ(bt_state(50), 0);
        // Leaves the hub, so that the next case opens it from another page under the new panel
        // type.
        open(0x00110000);
    }
}

class KeyTransLinkPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The chosen row is a global that survives leaving the page, so each test starts from row
        // index 0 by hand.
        KeyTransLinkSelect = 0;
    }
    // Returns void because ASSERT_EQ leaves the function with a plain return. The closing sent()
    // takes away the creation lines, so exact comparisons later see just what the test caused.
    void open_ktl()
    {
        switcher(64);
        ASSERT_EQ(open(kKtl), kKtl);
        sent();
    }
    // Column and row count from 0. A null cell becomes "(null)", which keeps it apart from an
    // empty one and avoids building a string from a null pointer.
    static std::string cell(int c, int r)
    {
        const char *t = LS_GetData(1, c, r);
        return t ? t : "(null)";
    }
    // Knob values count from 1: knob(6) chooses row index 5.
    static void knob(int v) { SendMessage(LMSG_KNOBVAR, 1, v, 0, 0); }
    static void key(int k) { press((kLocal + "Key" + std::to_string(k)).c_str()); }
};

TEST_F(KeyTransLinkPage, CreationSubscribesTheSixteenRowsAndNamesThem)
{
    switcher(64);
    ASSERT_EQ(open(kKtl), kKtl);
    Lines lines = sent();
    Lines want;
    for (int n = 1; n <= 16; n++)
        want.push_back("add " + kSelect + std::to_string(n));
    EXPECT_TRUE(in_order(lines, want));
    EXPECT_FALSE(has(lines, "add " + kSelect + "17"));
    EXPECT_EQ(LS_GetNData(1), 16);
    const char *banks[] = {"M/E-1", "M/E-1", "M/E-2", "M/E-3", "P/P", "P/P", "P/P", "P/P"};
    // Four rows to a bank: index 5 = 4 * 1 + 1 is the second key of the second bank, M/E-2 Key2.
    // Indexes 12 to 15 are P/P, whose masters are named DSK1 to DSK4.
    const int rows[] = {0, 3, 5, 11, 12, 13, 14, 15};
    const char *masters[] = {"Key1", "Key4", "Key2", "Key4", "DSK1", "DSK2", "DSK3", "DSK4"};
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(cell(0, rows[i]), banks[i]);
        EXPECT_EQ(cell(1, rows[i]), masters[i]);
        EXPECT_EQ(cell(2, rows[i]), "");
    }
    EXPECT_EQ(NB_GetVar(1), 1);
    // Row 1's master Key1 is not offered; the others are.
    EXPECT_EQ(bt_state(49), 1);
    EXPECT_EQ(bt_state(50), 0);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    for (int n = 1; n <= 16; n++)
        EXPECT_TRUE(has(lines, "remove " + kSelect + std::to_string(n))) << n;
}

TEST_F(KeyTransLinkPage, NotifiedMaskShowsTheLinksAndTheKeyButtonSendsTheToggledMask)
{
    open_ktl();
    notify(kSelect + "6#F");
    // Bit 0 of the mask belongs to column 2, bit 3 to column 5. F sets all four, but row 6 has
    // Key2 as its master, so column 3 reads "--" whatever its bit says.
    EXPECT_EQ(cell(2, 5), "Link");
    EXPECT_EQ(cell(3, 5), "--");
    EXPECT_EQ(cell(4, 5), "Link");
    EXPECT_EQ(cell(5, 5), "Link");
    // The daemon's own form: two digits and a blank.
    notify(kSelect + "13#02 ");
    EXPECT_EQ(cell(2, 12), "--");
    EXPECT_EQ(cell(3, 12), "Link");
    EXPECT_EQ(cell(4, 12), "");
    knob(6);
    EXPECT_EQ(KeyTransLinkSelect, 5);
    EXPECT_EQ(LS_GetNowLine(1), 5);
    EXPECT_EQ(bt_state(50), 1); // the master Key2
    EXPECT_EQ(bt_state(49), 0);
    EXPECT_EQ(BT_GetOnOff(49), 1);
    // The mask has bit 1 set, yet the lamp of the master's own key stays dark.
    EXPECT_EQ(BT_GetOnOff(50), 0);
    EXPECT_EQ(BT_GetOnOff(51), 1);
    sent();
    key(1);
    // F with bit 0 toggled is E. The master's bit 1 is left out as well, which gives C.
    EXPECT_EQ(sent(), (Lines{"put " + kSelect + "6#C"}));
    // Nothing changes until the daemon reports the row.
    EXPECT_EQ(cell(2, 5), "Link");
    notify(kSelect + "6#C");
    EXPECT_EQ(cell(2, 5), "");
    EXPECT_EQ(BT_GetOnOff(49), 0);
    key(1);
    // The toggle starts from the mask last reported: C with bit 0 set again is D.
    EXPECT_EQ(sent(), (Lines{"put " + kSelect + "6#D"}));
    // A list row chosen moves the knob.
    LS_SetNowLine(1, 10);
    SendMessage(LMSG_LISTSEL, 1, 10, 0, 0);
    EXPECT_EQ(NB_GetVar(1), 11);
    EXPECT_EQ(bt_state(51), 1); // row 11 is M/E-3 Key3
    key(4);
    // No mask was reported for row 11, so it counts as 0 and Key4, bit 3, gives 8.
    EXPECT_EQ(sent(), (Lines{"put " + kSelect + "11#8"}));
}

TEST_F(KeyTransLinkPage, RefusedNotificationsAndValuesChangeNothing)
{
    open_ktl();
    // Mask 5 is bits 0 and 2: Link, the master's "--", Link, empty. Most of the refused texts name
    // row 2 itself, so a value wrongly taken would show in these cells.
    notify(kSelect + "2#5");
    // Covers rows just past both ends, a number with a letter behind it, a missing row or mask, a
    // hexadecimal value above F, and a row number too large for 32 bits.
    const char *bad[] = {"0#F", "17#F", "-1#F", "2x#F", "#F", "2#G", "2#", "2#-1", "2#1F0", "2#F,1", "99999999999#1"};
    for (const char *b : bad) {
        SCOPED_TRACE(b);
        notify(kSelect + b);
        EXPECT_EQ(cell(2, 1), "Link");
        EXPECT_EQ(cell(3, 1), "--");
        EXPECT_EQ(cell(4, 1), "Link");
        EXPECT_EQ(cell(5, 1), "");
    }
    EXPECT_NE(log().find("Key Trans Link: row 17 outside 1-16"), std::string::npos);
    EXPECT_NE(log().find("is not hexadecimal"), std::string::npos);
    // Other paths of the page are not rows; local lines are not either.
    notify("Engineering Setup@Panel@Config@Key Trans Link@Next Trans Link#true");
    notify(kLocal + "Key1#true");
    EXPECT_EQ(cell(2, 1), "Link");
    // One step past each end: the knob runs 1 to 16, the list rows 0 to 15.
    knob(17);
    knob(0);
    SendMessage(LMSG_LISTSEL, 1, 16, 0, 0);
    SendMessage(LMSG_LISTSEL, 1, -1, 0, 0);
    EXPECT_EQ(KeyTransLinkSelect, 0);
}

TEST_F(KeyTransLinkPage, ChosenRowSurvivesAndLockedPageOnlyChooses)
{
    open_ktl();
    knob(14);
    open(0x00110000);
    lock_file(root, {kKtl});
    open_ktl();
    EXPECT_EQ(KeyTransLinkSelect, 13);
    EXPECT_EQ(LS_GetNowLine(1), 13);
    EXPECT_EQ(NB_GetVar(1), 14);
    for (int id : {49, 50, 51, 52, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
    knob(3);
    // Row index 2 has Key3 as its master, so an unlocked page would now offer Key1. Here the row
    // changes and the four key buttons stay disabled.
    EXPECT_EQ(KeyTransLinkSelect, 2);
    for (int id : {49, 50, 51, 52})
        EXPECT_EQ(bt_state(id), 1) << id;
    // Lamps still follow the chosen row.
    notify(kSelect + "3#1");
    EXPECT_EQ(BT_GetOnOff(49), 1);
}

TEST_F(KeyTransLinkPage, NextTransLinkIsAnOrdinaryToggle)
{
    switcher(64);
    ASSERT_EQ(open(kKtl), kKtl);
    const std::string next = "Engineering Setup@Panel@Config@Key Trans Link@Next Trans Link";
    EXPECT_TRUE(has(sent(), "add " + next));
    notify(next + "#true");
    EXPECT_EQ(BT_GetOnOff(54), 1);
    const ButtonEntry *b = BT_Find(54);
    ASSERT_NE(b, nullptr);
    touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    tick(200);
    // The button was lit by the notification, so the touch puts the opposite value.
    EXPECT_TRUE(has(sent(), "put " + next + "#false"));
}

} // namespace
