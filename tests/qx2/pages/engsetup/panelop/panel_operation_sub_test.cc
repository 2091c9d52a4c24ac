// The Operation tab's sub-pages: Vorla Pad Mode rows; Custom Button's Next
// Trans All row, its rows with and without the new frame-memory mode, its
// model button; the GXN-8444/6444 and GXN-2444 pages; Sensitivity's
// exclusive rows; Search Dial's subscriptions, puts and lamps; Macro's
// subscriptions, four Vorla Pad puts, lamps and On/Off row; the locked
// pages.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/panelop/panelop.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/panelop_kit.h"

#include <string>

namespace {

using namespace config_kit;

// The high half of an id is the menu page, 7326 for this whole group, and the low half is the
// sub-page. Where a test compares the result of open with the id it asked for, a page that does
// not open stops the test at that point.
constexpr uint32_t kVorla = 0x73260003, kCustom = 0x73260004, kSens = 0x73260005, kMacro = 0x73260006,
                   kGxn6444 = 0x73260007, kGxn2444 = 0x73260008, kDial = 0x73260010;
const std::string kPO = "Engineering Setup@Panel@Operation";
const std::string kCB = kPO + "@Custom Button";
const std::string kSD = kPO + "@Sensitivity@Search Dial";
const std::string kMA = kPO + "@Macro";

class OperationSubPages : public panelop_kit::OperationPageTest {};

TEST_F(OperationSubPages, VorlaPadModeRows)
{
    open_page(kVorla);
    const std::string vp = kPO + "@Vorla Pad Mode";
    notify(vp + "@Wipe/VQE Auto Delegation#true");
    notify(vp + "@Wipe/VQE Display#Register Name");
    // The value is longer than its row accepts: of the 21 characters in Register No. and more, 15
    // stay, which ends the cell in the middle of the word and.
    notify(vp + "@Snapshot/Effect Display#Register No. and more");
    EXPECT_EQ(cell(0), "Enable");
    EXPECT_EQ(cell(1), "Register Name");
    EXPECT_EQ(cell(2), "Register No. an");
    notify(vp + "@Wipe/VQE Auto Delegation#false");
    EXPECT_EQ(cell(0), "Disable");
    // The second argument of cell picks the column: 0 is the item name, and leaving it out reads
    // the value.
    EXPECT_EQ(cell(0, 0), "Wipe/VQE Auto Delegation");
    EXPECT_EQ(BT_GetOnOff(50), 1); // the button object lights itself
}

TEST_F(OperationSubPages, NextTransAllJoinsTheSetFlags)
{
    open_page(kCustom);
    // The flags come in as Bkgd and Key2 and later Key1, but the text follows a fixed order with
    // Key Priority last, so the cell does not depend on the order of arrival. Neighbours are
    // joined by a comma and two blanks.
    notify(kCB + "@Next Trans All@Bkgd#true");
    notify(kCB + "@Next Trans All@Key2#true");
    EXPECT_EQ(cell(0), "Bkgd,  Key2");
    notify(kCB + "@Next Trans All@Key9#true"); // no such flag: redrawn, nothing set
    EXPECT_EQ(cell(0), "Bkgd,  Key2");
    for (const char *n : {"Key1", "Key3", "Key4", "Key Priority"})
        notify(kCB + "@Next Trans All@" + n + "#true");
    EXPECT_EQ(cell(0), "Bkgd,  Key1,  Key2,  Key3,  Key4,  Key Priority");
    notify(kCB + "@Next Trans All@Bkgd#false");
    EXPECT_EQ(cell(0), "Key1,  Key2,  Key3,  Key4,  Key Priority");
    // The flags live on between visits.
    open_page(kCustom);
    EXPECT_EQ(cell(0), "Key1,  Key2,  Key3,  Key4,  Key Priority");
}

TEST_F(OperationSubPages, CustomButtonRowsWithoutTheNewFrameMemoryMode)
{
    // SYS_FmemV6 is not touched here, so the test depends on the mode being off when the page
    // opens. The list then has six rows and Auto Trans/Cut Swap sits in row 5; with the mode on,
    // Key Source Bus Select Mode takes row 5 and moves it down to row 6.
    open_page(kCustom);
    EXPECT_EQ(LS_GetNData(1), 6);
    EXPECT_EQ(cell(5, 0), "Auto Trans/Cut Swap");
    EXPECT_EQ(bt_state(51), 2);
    EXPECT_EQ(bt_state(52), 2);
    notify(kCB + "@Key Source Bus#Key"); // ignored
    notify(kCB + "@Auto Trans/Cut Swap#true");
    EXPECT_EQ(cell(5), "Enable");
    // The cases run in order on one open page, so each starts from what the one before left in its
    // row. Auto Trans/Take keeps 11 characters (ABCDEFGHIJKLMN ends at K) and Trans Pvw keeps 7
    // (ABCDEFGHIJ ends at G). The empty Key On Stats value follows Enable and still expects
    // Enable, so it does not blank the cell.
    struct Case {
        const char *item, *value;
        int row;
        const char *shown;
    } cases[] = {
        {"@Auto Trans/Take", "Continue", 1, "Continue"},
        {"@Auto Trans/Take", "ABCDEFGHIJKLMN", 1, "ABCDEFGHIJK"},
        {"@Run", "Cancel", 2, "Cancel"},
        {"@Auto Trans/Take Key On Stats", "Disable", 3, "Disable"},
        {"@Auto Trans/Take Key On Stats", "Enable", 3, "Enable"},
        {"@Auto Trans/Take Key On Stats", "", 3, "Enable"},
        {"@Trans Pvw", "Hold", 4, "Hold"},
        {"@Trans Pvw", "ABCDEFGHIJ", 4, "ABCDEFG"},
    };
    for (const Case &c : cases) {
        notify(kCB + c.item + "#" + c.value);
        EXPECT_EQ(cell(c.row), c.shown) << c.item << " " << c.value;
    }
}

TEST_F(OperationSubPages, CustomButtonRowsInTheNewFrameMemoryMode)
{
    SYS_FmemV6 = 1;
    open_page(kCustom);
    EXPECT_EQ(LS_GetNData(1), 7);
    EXPECT_EQ(cell(5, 0), "Key Source Bus Select Mode");
    EXPECT_EQ(cell(6, 0), "Auto Trans/Cut Swap");
    EXPECT_EQ(bt_state(51), 0);
    notify(kCB + "@Key Source Bus#Key");
    EXPECT_EQ(cell(5), "Key");
    notify(kCB + "@Key Source Bus#VideoKey");
    EXPECT_EQ(cell(5), "Video & Key");
    notify(kCB + "@Auto Trans/Cut Swap#false");
    EXPECT_EQ(cell(6), "Disable");
}

TEST_F(OperationSubPages, ModelButtonLeadsToThePanelsPage)
{
    // Panel types 2 and 64 lead to the GXN-8444/6444 page, 4 and 32 to the GXN-2444 page. The
    // caption and the jump target are checked together because both depend on the type.
    struct Case {
        int panel;
        const char *caption;
        uint32_t page;
    } cases[] = {{2, "GXN-8444/\n6444\nButton", kGxn6444}, {4, "GXN-2444\nButton", kGxn2444},
                 {32, "GXN-2444\nButton", kGxn2444},        {64, "GXN-8444/\n6444\nButton", kGxn6444}};
    for (const Case &c : cases) {
        SYS_RefPnlType = c.panel;
        open_page(kCustom);
        ASSERT_NE(BT_Find(54), nullptr);
        EXPECT_STREQ(BT_Find(54)->caption, c.caption) << c.panel;
        touch_button(54);
        // The touch only leaves a page request behind; follow_page_request carries it out, and
        // Page is compared with the new id after that.
        ASSERT_TRUE(follow_page_request()) << c.panel;
        EXPECT_EQ(Page ? Page->id : 0u, c.page) << c.panel;
    }
}

TEST_F(OperationSubPages, PanelModelPages)
{
    open_page(kGxn6444);
    const std::string g6 = kCB + "@GXN-6444 Button";
    notify(g6 + "@FTB#Continue");
    notify(g6 + "@Key Bus Xpt Hold#Protect and more");
    notify(g6 + "@Util Button#Lock");
    EXPECT_EQ(cell(0), "Continue");
    EXPECT_EQ(cell(1), "Protect");
    EXPECT_EQ(cell(2), "Lock");
    EXPECT_EQ(BT_GetOnOff(17), 1);
    touch_button(20);
    EXPECT_EQ(puts(), Lines{"put " + g6 + "@Key Bus Xpt Hold#Protect"});

    SYS_RefPnlType = 4; // the GXN-2444 page opens only for that family
    open_page(kGxn2444);
    const std::string g2 = kCB + "@GXN-2444 Button";
    notify(g2 + "@VQE Select#Pre Select");
    notify(g2 + "@Xpt Hold#A/B Bus");
    EXPECT_EQ(cell(0), "Pre Select");
    EXPECT_EQ(cell(1), "A/B Bus");
    touch_button(20);
    EXPECT_EQ(puts(), Lines{"put " + g2 + "@Xpt Hold#All Bus"});
}

TEST_F(OperationSubPages, SensitivityRowsAreExclusive)
{
    open_page(kSens);
    const char *groups[5] = {"Trackball Normal Mode", "Trackball Fine Mode", "Joystick Normal Mode",
                             "Joystick Fine Mode", "Double Click"};
    const char *values[5] = {"x2", "1/8", "x4", "1/2", "Slow"};
    for (int r = 0; r < 5; r++)
        notify(kPO + "@Sensitivity@" + groups[r] + "#" + values[r]);
    for (int r = 0; r < 5; r++) {
        EXPECT_EQ(cell(r, 0), groups[r]);
        EXPECT_EQ(cell(r), values[r]) << r;
    }
    touch_button(36);
    EXPECT_EQ(puts(), Lines{"put " + kPO + "@Sensitivity@Joystick Fine Mode#1/2"});
    touch_button(54);
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(Page ? Page->id : 0u, kDial);
}

TEST_F(OperationSubPages, SearchDialPutsAndLamps)
{
    // The paths stand in the order of subscription. Leaving for another page must send the removes
    // in that same order, not reversed, and the last check reads them.
    ASSERT_EQ(open(kDial), kDial);
    const Lines paths = {kSD + "@Jog Dial Sensitivity@Normal", kSD + "@Jog Dial Sensitivity@Push",
                         kSD + "@SHTL/VAR Dial Range"};
    Lines adds, removes;
    for (const std::string &p : paths) {
        adds.push_back("add " + p);
        removes.push_back("remove " + p);
    }
    EXPECT_TRUE(in_order(sent(), adds));
    // Each button carries one value of its group: 22 puts 6 for Normal, while in the Push group 33
    // puts 1 and 35 lights for 3, so the values run up with the button ids.
    touch_button(22);
    EXPECT_EQ(puts(), Lines{"put " + paths[0] + "#6"});
    touch_button(33);
    EXPECT_EQ(puts(), Lines{"put " + paths[1] + "#1"});
    touch_button(50);
    EXPECT_EQ(puts(), Lines{"put " + paths[2] + "#Wide"});
    EXPECT_EQ(BT_GetOnOff(22), 0); // lamps only from the notifications
    notify(paths[0] + "#6");
    notify(paths[1] + "#3");
    notify(paths[2] + "#Narrow");
    EXPECT_EQ(cell(0), "6");
    EXPECT_EQ(cell(1), "3");
    EXPECT_EQ(cell(2), "Narrow");
    EXPECT_EQ(BT_GetOnOff(22), 1);
    EXPECT_EQ(BT_GetOnOff(35), 1);
    EXPECT_EQ(BT_GetOnOff(49), 1);
    EXPECT_EQ(cell(1, 0), "Jog Sensitivity (While pressing [JOG] button)");
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_TRUE(in_order(sent(), removes));
}

TEST_F(OperationSubPages, MacroSubscriptionsPutsAndLamps)
{
    ASSERT_EQ(open(kMacro), kMacro);
    // Of the four Vorla Pad settings that the page writes, only P/P is expected among the
    // subscriptions. The order of the list is the order expected for the adds and for the removes.
    const Lines paths = {kMA + "@P/P@Vorla Pad Edit Mode", kMA + "@Attachment Setting Mode",
                         kMA + "@Macro 2nd Recall Mode", kMA + "@Macro Recall Override",
                         kMA + "@Attached Button Indication"};
    Lines adds, removes;
    for (const std::string &p : paths) {
        adds.push_back("add " + p);
        removes.push_back("remove " + p);
    }
    EXPECT_TRUE(in_order(sent(), adds));
    touch_button(20);
    // One touch writes the same value to P/P and to the three M/E settings, P/P first, which keeps
    // the four in step while the page reads back only P/P.
    EXPECT_EQ(puts(), (Lines{"put " + kMA + "@P/P@Vorla Pad Edit Mode#Full Editing",
                             "put " + kMA + "@M/E-1@Vorla Pad Edit Mode#Full Editing",
                             "put " + kMA + "@M/E-2@Vorla Pad Edit Mode#Full Editing",
                             "put " + kMA + "@M/E-3@Vorla Pad Edit Mode#Full Editing"}));
    touch_button(22);
    EXPECT_EQ(puts(), Lines{"put " + kMA + "@Attachment Setting Mode#W/o Button Function"});
    touch_button(34);
    EXPECT_EQ(puts(), Lines{"put " + kMA + "@Macro 2nd Recall Mode#Continue"});
    touch_button(35);
    EXPECT_EQ(puts(), Lines{"put " + kMA + "@Macro Recall Override#Disable"});
    touch_button(37);
    // With no notification yet this button puts true; after true has been notified the same button
    // puts false, so the value comes from the last state received and not from the last press.
    EXPECT_EQ(puts(), Lines{"put " + kMA + "@Attached Button Indication#true"});
    touch_button(18);
    EXPECT_EQ(puts(), Lines{"put " + kMA + "@Macro Execution Mode#Step"});

    // Only the P/P notification is shown.
    notify(kMA + "@M/E-1@Vorla Pad Edit Mode#Pause Only");
    EXPECT_EQ(cell(1), "");
    notify(kMA + "@P/P@Vorla Pad Edit Mode#Full Editing");
    EXPECT_EQ(cell(1), "Full Editing");
    EXPECT_EQ(BT_GetOnOff(20), 1);
    EXPECT_EQ(BT_GetOnOff(19), 0);
    notify(kMA + "@Attachment Setting Mode#With Button Function");
    EXPECT_EQ(cell(2), "With Button Function");
    EXPECT_EQ(BT_GetOnOff(21), 1);
    notify(kMA + "@Macro 2nd Recall Mode#Cancel");
    EXPECT_EQ(BT_GetOnOff(33), 1);
    notify(kMA + "@Macro Recall Override#Enable");
    EXPECT_EQ(cell(4), "Enable");
    EXPECT_EQ(BT_GetOnOff(36), 1);
    notify(kMA + "@Attached Button Indication#true");
    EXPECT_EQ(cell(5), "On");
    EXPECT_EQ(BT_GetOnOff(37), 1);
    touch_button(37);
    EXPECT_EQ(puts(), Lines{"put " + kMA + "@Attached Button Indication#false"});
    notify(kMA + "@Attached Button Indication#false");
    EXPECT_EQ(cell(5), "Off");
    notify(kMA + "@Macro Execution Mode#Normal and more");
    // Seven characters are kept, and the seventh is the blank after Normal, so the cell ends in a
    // blank.
    EXPECT_EQ(cell(0), "Normal ");
    EXPECT_EQ(cell(5, 0), "Attached Button Indication (M/E Xpt)");
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_TRUE(in_order(sent(), removes));
}

TEST_F(OperationSubPages, LockedSubPages)
{
    // State 1 is the disabled state of a button. Button 54 on the Custom Button and Sensitivity
    // pages is not listed because it leads to another page and stays usable, which the end of the
    // test checks.
    struct Case {
        uint32_t page;
        std::vector<int> disabled;
    } cases[] = {
        {kVorla, {33, 49, 50, 51, 52}},
        {kCustom, {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 53}},
        {kGxn6444, {17, 18, 19, 20, 21, 22}},
        {kGxn2444, {17, 18, 19, 20}},
        {kSens, {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51}},
        {kDial, {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50}},
        {kMacro, {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37}},
    };
    lock_file(root, {kVorla, kCustom, kSens, kMacro, kGxn6444, kGxn2444, kDial});
    for (const Case &c : cases) {
        // The GXN-2444 page opens only for its own panel family, so type 4 is set for that case
        // and 2 for the others; without it the assertion on open would fail.
        SYS_RefPnlType = c.page == kGxn2444 ? 4 : 2;
        ASSERT_EQ(open(c.page), c.page);
        for (int id : c.disabled)
            EXPECT_EQ(bt_state(id), 1) << std::hex << c.page << " " << std::dec << id;
    }
    ASSERT_EQ(open(kCustom), kCustom);
    EXPECT_EQ(bt_state(54), 0);
    ASSERT_EQ(open(kSens), kSens);
    EXPECT_EQ(bt_state(54), 0);
}

} // namespace
