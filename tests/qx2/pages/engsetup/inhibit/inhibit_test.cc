// Operation Inhibit: the hub's jumps. M/E Operation Inhibit: the subscribed
// banks and buses, the cells and lamps from notifications, the puts of the
// bus buttons, the sub banks without a utility bus, switcher type 256 and
// the lock. JS/TB Module: the channels, their puts and lamps, the missing
// channels of a type 256 switcher, the kept row and the lock (which row
// selection never lifts).
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/inhibit/inhibit.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kHub = 0x73210026, kMe = 0x73210018, kJsTb = 0x73210027;
const std::string kMePath = "Engineering Setup@Panel@Config@M/E Operation Inhibit@";
// The JS/TB page reads and puts its channels under this path, though its button below is addressed
// under Operation Inhibit.
const std::string kVqe = "Engineering Setup@Panel@Config@VQE Ch Inhibit@";
const char *kJsTbButton = "LOCAL@Engineering Setup@Panel@Config@Operation Inhibit@JoyTrack@Inhibit";

class InhibitPages : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The page keeps this row when it is left, so it would carry over into the next test as
        // well.
        InhibitJoyTrackListSel = 0;
        saved_ref_ = SYS_RefSwrType;
    }
    void TearDown() override
    {
        SYS_RefSwrType = saved_ref_;
        // A flag left set would make the JS/TB page ignore notifications in later tests.
        GL_ScreenSaver_Now = 0;
        PageTest::TearDown();
    }
    void open_page(uint32_t id, int model = 64)
    {
        // The switcher type comes before the opening, because the bus names and the channels shown
        // depend on it.
        switcher(model);
        ASSERT_EQ(open(id), id);
        sent();
    }
    // A null cell reads as "(null)", so a missing text cannot pass for an empty one.
    static std::string cell(int c, int r)
    {
        const char *t = LS_GetData(1, c, r);
        return t ? t : "(null)";
    }
    // Rows count from 0 here, while knob() counts from 1: choose(1) and knob(2) reach the same
    // row.
    static void choose(int row)
    {
        LS_SetNowLine(1, row);
        SendMessage(LMSG_LISTSEL, 1, row, 0, 0);
    }
    static void knob(int v) { SendMessage(LMSG_KNOBVAR, 1, v, 0, 0); }
    int saved_ref_ = 0;
};

TEST_F(InhibitPages, HubJumpsToBothPages)
{
    open_page(kHub);
    const ButtonDef *b = bt_engsetup_panel_config_operationinhibit;
    EXPECT_EQ(b[0].id, 17);
    EXPECT_STREQ(b[0].caption, "M/E\nOperation\nInhibit");
    EXPECT_STREQ(b[0].command[0], "#73210018");
    EXPECT_EQ(b[1].id, 18);
    EXPECT_STREQ(b[1].caption, "Joystick/\nTrackball\nModule");
    EXPECT_STREQ(b[1].command[0], "#73210027");
    // An id of 0 or less ends a button table, so this proves the hub has just the two buttons.
    EXPECT_LE(b[2].id, 0);
    const ButtonEntry *me = BT_Find(17);
    ASSERT_NE(me, nullptr);
    // The touch point is the middle of the button's own rectangle, so the test does not depend on
    // where the grid puts it.
    touch((me->x1 + me->x2) / 2, (me->y1 + me->y2) / 2);
    tick(200);
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(Page->id, kMe);
}

TEST_F(InhibitPages, MeInhibitSubscribesEveryBankAndBus)
{
    switcher(64);
    ASSERT_EQ(open(kMe), kMe);
    Lines lines = sent();
    const char *banks[] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub"};
    const char *buses[] = {"Util2 Bus", "Key1", "Key2", "Key3", "Key4"};
    // Bank by bank with the buses inside, 8 times 5 lines; the sub banks' utility bus is
    // subscribed too, although its cell shows only dashes.
    Lines want;
    for (const char *bank : banks)
        for (const char *bus : buses)
            want.push_back("add " + kMePath + bank + "@" + bus);
    EXPECT_TRUE(in_order(lines, want));
    EXPECT_EQ(LS_GetNData(1), 8);
    const char *list[] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "M/E-1(Sub)", "M/E-2(Sub)", "M/E-3(Sub)", "P/P(Sub)"};
    for (int r = 0; r < 8; r++) {
        EXPECT_EQ(cell(0, r), list[r]);
        EXPECT_EQ(cell(1, r), r >= 4 ? "---" : "");
    }
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_EQ(InhibitNowline, 1);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    // Swaps the leading "add" for "remove", so leaving must drop the same 40 items in the same
    // order.
    for (std::string &l : want)
        l.replace(0, 3, "remove");
    EXPECT_TRUE(in_order(lines, want));
}

TEST_F(InhibitPages, MeInhibitCellsLampsAndPuts)
{
    open_page(kMe);
    notify(kMePath + "M/E-2@Key3#true");
    notify(kMePath + "M/E-1@Key1#true");
    notify(kMePath + "M/E-1@Util2 Bus#true");
    // The column is the bus's place plus one: Key3 is the fourth bus, so column 4, and M/E-2 is
    // row 1.
    EXPECT_EQ(cell(4, 1), "Inhibit");
    EXPECT_EQ(cell(2, 0), "Inhibit");
    // Buttons 17 to 21 follow the order of the buses, so 18 is Key1 and 20 is Key3. Their lamps
    // show the selected bank only, here M/E-1.
    EXPECT_EQ(BT_GetOnOff(18), 1);
    EXPECT_EQ(BT_GetOnOff(17), 1);
    EXPECT_EQ(BT_GetOnOff(20), 0); // M/E-2's Key3 is not the selected bank
    notify(kMePath + "M/E-1@Key1#false");
    EXPECT_EQ(cell(2, 0), "");
    EXPECT_EQ(BT_GetOnOff(18), 0);
    // The sub bank: no utility bus, its notification ignored.
    choose(5);
    // InhibitNowline counts from 1, like the knob, so row 5 gives 6.
    EXPECT_EQ(InhibitNowline, 6);
    EXPECT_EQ(NB_GetVar(1), 6);
    EXPECT_EQ(bt_state(17), 1);
    EXPECT_EQ(cell(1, 5), "---");
    notify(kMePath + "M/E-2 Sub@Util2 Bus#true");
    EXPECT_EQ(cell(1, 5), "---");
    sent();
    press("LOCAL@M/E Operation Inhibit@Key3");
    // A button puts the opposite of the bank's current state. This one has received nothing for
    // Key3 and sends true; M/E-2 further down has Key3 inhibited and sends false.
    EXPECT_EQ(sent(), (Lines{"put " + kMePath + "M/E-2 Sub@Key3#true"}));
    // The knob chooses a bank; the lamps follow.
    knob(2);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    // Moving from a sub bank back to a main bank enables the utility bus button again.
    EXPECT_EQ(bt_state(17), 0);
    EXPECT_EQ(BT_GetOnOff(20), 1);
    press("LOCAL@M/E Operation Inhibit@Key3");
    press("LOCAL@M/E Operation Inhibit@Util2 Bus");
    EXPECT_EQ(sent(), (Lines{"put " + kMePath + "M/E-2@Key3#false", "put " + kMePath + "M/E-2@Util2 Bus#true"}));
    // Unknown names and buttons change and send nothing.
    for (const char *bad : {"M/E-4@Key1#true", "M/E-2@Key5#true", "M/E-2 Key3#true", "M/E-2@@Key3#true",
                            "Key3#true", "M/E-2@Util1 Bus#true"}) {
        SCOPED_TRACE(bad);
        notify(kMePath + bad);
        // The cell is still empty although the page has just put true for this bus: only a
        // notification fills it.
        EXPECT_EQ(cell(1, 1), "");
    }
    EXPECT_NE(log().find("M/E Operation Inhibit: no bank and bus in"), std::string::npos);
    press("LOCAL@M/E Operation Inhibit@Key9");
    knob(9);
    // There are eight banks, so knob value 9 is refused and the selection stays on the second.
    EXPECT_EQ(InhibitNowline, 2);
    EXPECT_TRUE(sent().empty());
}

TEST_F(InhibitPages, MeInhibitOnSwitcherType256AddressesTheFirstUtilityBus)
{
    open_page(kMe, 256);
    EXPECT_STREQ(InhibitBus[0], "Util1 Bus");
    const ButtonEntry *b = BT_Find(17);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->caption, "Util Bus");
    notify(kMePath + "M/E-1@Util1 Bus#true");
    EXPECT_EQ(cell(1, 0), "Inhibit");
    EXPECT_EQ(BT_GetOnOff(17), 1); // lit through the button's own path
    // The button's command still names Util2 Bus; the page exchanges the name, so the put goes to
    // Util1 Bus. The bus was inhibited, hence false.
    press("LOCAL@M/E Operation Inhibit@Util2 Bus");
    EXPECT_EQ(sent(), (Lines{"put " + kMePath + "M/E-1@Util1 Bus#false"}));
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_TRUE(has(sent(), "remove " + kMePath + "P/P Sub@Util1 Bus"));
    // Leaving puts the shared name back; otherwise a later opening on another switcher type would
    // address the wrong bus.
    EXPECT_STREQ(InhibitBus[0], "Util2 Bus");
}

TEST_F(InhibitPages, LockedMeInhibitKeepsTheBusButtonsDisabled)
{
    lock_file(root, {kMe});
    open_page(kMe);
    for (int id = 17; id <= 21; id++)
        EXPECT_EQ(bt_state(id), 1) << id;
    // Goes to another main bank and back, since choosing a bank is what enables button 17 on an
    // unlocked page.
    choose(2);
    knob(1);
    EXPECT_EQ(bt_state(17), 1);
    EXPECT_EQ(InhibitNowline, 1);
}

TEST_F(InhibitPages, JsTbChannelsLampsAndPuts)
{
    switcher(64);
    ASSERT_EQ(open(kJsTb), kJsTb);
    Lines lines = sent();
    for (int ch = 1; ch <= 8; ch++)
        EXPECT_TRUE(has(lines, "add " + kVqe + "VQE" + std::to_string(ch))) << ch;
    EXPECT_EQ(cell(0, 7), "VQE8");
    // Empty means nothing received yet; a received false shows as a single space, as the second
    // channel does below.
    EXPECT_EQ(cell(1, 7), "");
    notify(kVqe + "VQE1#true");
    notify(kVqe + "VQE2#false");
    EXPECT_EQ(cell(1, 0), "On");
    EXPECT_EQ(cell(1, 1), " ");
    EXPECT_EQ(BT_GetOnOff(33), 1);
    press(kJsTbButton);
    EXPECT_EQ(sent(), (Lines{"put " + kVqe + "VQE1#false"}));
    knob(2);
    // This selection counts from 0, unlike InhibitNowline on the M/E page, so knob value 2 gives
    // 1.
    EXPECT_EQ(InhibitJoyTrackListSel, 1);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    EXPECT_EQ(BT_GetOnOff(33), 0);
    press(kJsTbButton);
    EXPECT_EQ(sent(), (Lines{"put " + kVqe + "VQE2#true"}));
    // Channels outside 1-8 and other paths change nothing.
    for (const char *bad : {"VQE0#true", "VQE9#true", "VQE#true", "VQE2x#true", "VQE-1#true", "VQE12345#true"})
        notify(kVqe + bad);
    // VQE2 is the cell to watch, because "VQE2x" would land there if the text after the number
    // were ignored.
    EXPECT_EQ(cell(1, 1), " ");
    EXPECT_NE(log().find("JS/TB Module: no channel 1-8 in"), std::string::npos);
    // Nothing is taken while the screen saver shows.
    GL_ScreenSaver_Now = 1;
    notify(kVqe + "VQE2#true");
    GL_ScreenSaver_Now = 0;
    // The notification was dropped and not held back: the cell stays blank after the flag is
    // cleared.
    EXPECT_EQ(cell(1, 1), " ");
    // The selected channel survives leaving and re-entering the page.
    choose(6);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_TRUE(has(sent(), "remove " + kVqe + "VQE8"));
    ASSERT_EQ(open(kJsTb), kJsTb);
    EXPECT_EQ(InhibitJoyTrackListSel, 6);
    EXPECT_EQ(LS_GetNowLine(1), 6);
    EXPECT_EQ(NB_GetVar(1), 7);
}

TEST_F(InhibitPages, JsTbOnReferenceSwitcherType256)
{
    switcher(256);
    // The reference type is set along with the switcher's own type; the fixture restores it
    // afterwards.
    SYS_RefSwrType = 256;
    ASSERT_EQ(open(kJsTb), kJsTb);
    // Rows 2 and 3 are VQE3 and VQE4, the channels this type lacks. A notification for one of them
    // must not replace the dashes.
    EXPECT_EQ(cell(1, 2), "---");
    EXPECT_EQ(cell(1, 3), "---");
    notify(kVqe + "VQE3#true");
    EXPECT_EQ(cell(1, 2), "---");
    // Knob value 4 chooses the missing VQE4 and disables the button; 5 chooses a channel that
    // exists and enables it.
    knob(4);
    EXPECT_EQ(bt_state(33), 1);
    knob(5);
    EXPECT_EQ(bt_state(33), 0);
}

TEST_F(InhibitPages, LockedJsTbStaysLockedOnEveryRow)
{
    // A locked page on a type 256 switcher: choosing a row whose channel
    // exists must not enable Inhibit again.
    lock_file(root, {kJsTb});
    switcher(256);
    SYS_RefSwrType = 256;
    ASSERT_EQ(open(kJsTb), kJsTb);
    EXPECT_EQ(bt_state(33), 1);
    // Value 3 is a missing channel and the others exist, so the selection crosses between both
    // kinds.
    for (int v : {1, 3, 5, 8}) {
        knob(v);
        EXPECT_EQ(bt_state(33), 1) << v;
    }
    choose(0);
    EXPECT_EQ(bt_state(33), 1);
    open(0x00110000);
    // Again with type 64, where every channel exists and only the lock can keep the button
    // disabled.
    switcher(64);
    SYS_RefSwrType = 64;
    ASSERT_EQ(open(kJsTb), kJsTb);
    choose(1);
    EXPECT_EQ(bt_state(33), 1);
}

} // namespace
