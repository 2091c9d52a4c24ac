// Operation page (7326.0): subscriptions, the settings list from the
// notifications with its Button Tally row and widths, the locked page.
// Effect Mode (7326.2): subscriptions in order, rows, the Rewind & 1st KF
// flags and the local lamps, the toggled puts and the key-frame duration
// entry. Button Tally (7326.9): the selection with its pending marks and
// Execute's puts in order.
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/panelop/panelop.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/panelop_kit.h"

#include <cstdlib>
#include <string>

namespace {

using namespace config_kit;

constexpr uint32_t kOperation = 0x73260000, kEffect = 0x73260002, kTally = 0x73260009;
const std::string kPO = "Engineering Setup@Panel@Operation";
const std::string kEM = kPO + "@Effect Mode";
const std::string kBT = kPO + "@Button Tally";
const std::string kType = kBT + "@Tally Type";

class OperationPages : public panelop_kit::OperationPageTest {
protected:
    // Reads the undecided mark of a button on the open page. A button that is not there gives -1,
    // which fails a check for 0 as well as one for 1.
    static int pending(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b ? b->undecided : -1;
    }
};

// ---- Operation page

TEST_F(OperationPages, OperationSubscribesTheTallyAndNamesTheRows)
{
    ASSERT_EQ(open(kOperation), kOperation);
    const Lines lines = sent();
    EXPECT_TRUE(in_order(lines, {"add " + kBT, "add " + kType}));
    const char *items[5] = {"Button Tally", "Trans Rate Display", "Source/Dest Name", "Name Display Mode",
                            "Main Split Fader"};
    for (int r = 0; r < 5; r++)
        EXPECT_STREQ(LS_GetData(1, 0, r), items[r]) << r;
    // The buttons carry the page's own path.
    EXPECT_TRUE(has(lines, "add " + kPO + "@Trans Rate Display"));
    EXPECT_TRUE(has(lines, "add " + kPO + "@Main Split Fader"));
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_TRUE(in_order(sent(), {"remove " + kBT, "remove " + kType}));
}

TEST_F(OperationPages, ButtonTallyRowShowsModeAndType)
{
    open_page(kOperation);
    // Mode and type are stored apart and the row is composed again when either comes: System is
    // followed by the type, Independ stands alone. So R7, received under Independ, shows only when
    // the mode returns to System, as System R7.
    notify(kBT + "#System");
    notify(kType + "#R3");
    EXPECT_EQ(cell(0), "System R3");
    notify(kBT + "#Independ");
    EXPECT_EQ(cell(0), "Independ");
    notify(kType + "#R7"); // stored, the row keeps the mode alone
    EXPECT_EQ(cell(0), "Independ");
    notify(kBT + "#System");
    EXPECT_EQ(cell(0), "System R7");
    notify(kType + "#R12345"); // two characters kept
    EXPECT_EQ(cell(0), "System R1");
    EXPECT_STREQ(system_tallytype, "R1");
}

TEST_F(OperationPages, RowsCutTheirValuesToTheirWidths)
{
    open_page(kOperation);
    // Each row has its own limit: 16 letters become 11 for Trans Rate Display, 21 become 17 for
    // Source/Dest Name and 15 for Name Display Mode, and 10 become 7 for Main Split Fader. S-Bus
    // Type+No. is also reworded to end in Num. The empty value blanks its row, and it has to stay
    // last because the checks after the loop need row 4 empty.
    struct Case {
        const char *item, *value;
        int row;
        const char *shown;
    } cases[] = {
        {"@Trans Rate Display", "Timecode", 1, "Timecode"},
        {"@Trans Rate Display", "ABCDEFGHIJKLMNOP", 1, "ABCDEFGHIJK"},
        {"@Source/Dest Name", "S-Bus Type+No.", 2, "S-Bus Type+Num"},
        {"@Source/Dest Name", "Sw'er Local", 2, "Sw'er Local"},
        {"@Source/Dest Name", "ABCDEFGHIJKLMNOPQRSTU", 2, "ABCDEFGHIJKLMNOPQ"},
        {"@Name Display Mode", "2 Character", 3, "2 Character"},
        {"@Name Display Mode", "ABCDEFGHIJKLMNOPQRSTU", 3, "ABCDEFGHIJKLMNO"},
        {"@Main Split Fader", "Right", 4, "Right"},
        {"@Main Split Fader", "ABCDEFGHIJ", 4, "ABCDEFG"},
        {"@Main Split Fader", "", 4, ""},
    };
    for (const Case &c : cases) {
        notify(kPO + c.item + "#" + c.value);
        EXPECT_EQ(cell(c.row), c.shown) << c.item << " " << c.value;
    }
    // A longer path or a local line of the same item is not the row's.
    notify(kPO + "@Main Split Fader@X#Left");
    notify("LOCAL@" + kPO + "@Main Split Fader#Left");
    EXPECT_EQ(cell(4), "");
}

TEST_F(OperationPages, NameDisplayModeButtonsWaitForTypeAndNumberNaming)
{
    open_page(kOperation);
    // Before any Source/Dest Name has arrived the mode buttons are usable, so the press must come
    // ahead of the naming notification that disables them.
    touch_button(37);
    EXPECT_EQ(puts(), Lines{"put " + kPO + "@Name Display Mode#2 Character"});
    // The mode buttons stand aside while the names are S-Bus type and
    // number.
    notify(kPO + "@Source/Dest Name#S-Bus Type+No.");
    for (int id : {36, 37, 38})
        EXPECT_EQ(bt_state(id), 1) << id;
    notify(kPO + "@Source/Dest Name#Sw'er Local");
    for (int id : {36, 37, 38})
        EXPECT_EQ(bt_state(id), 0) << id;
}

TEST_F(OperationPages, LockedOperationPageKeepsItsJumps)
{
    lock_file(root, {kOperation});
    ASSERT_EQ(open(kOperation), kOperation);
    for (int id : {19, 20, 21, 33, 34, 35, 36, 37, 38, 52, 53})
        EXPECT_EQ(bt_state(id), 1) << id;
    for (int id : {17, 22, 49, 50, 51, 54})
        EXPECT_EQ(bt_state(id), 0) << id;
}

// ---- Effect Mode

TEST_F(OperationPages, EffectModeSubscriptionsInOrder)
{
    ASSERT_EQ(open(kEffect), kEffect);
    const char *regions[17] = {"KTR",  "VQE",  "DEV1", "DEV2",  "DEV3",  "DEV4",  "DEV5",  "DEV6", "DEV7",
                               "DEV8", "DEV9", "DEV10", "DEV11", "DEV12", "P-Bus", "GPI", "MACRO"};
    // The expected list holds 49 paths: 17 for auto save, 17 for duration, 12 DDR/VTR devices and
    // three single flags. P-Bus stands before GPI among the regions but after it among the rewind
    // flags, so the two orders cannot be shared. Closing the page removes the paths in the order
    // they were added.
    Lines want;
    for (const char *r : regions)
        want.push_back(kEM + "@Effect Auto Save@" + r);
    for (const char *r : regions)
        want.push_back(kEM + "@Default KF Duration@" + r);
    for (int d = 1; d <= 12; d++)
        want.push_back(kEM + "@Rewind&1st KF@DDR/VTR@DEV" + std::to_string(d));
    want.push_back(kEM + "@Rewind&1st KF@GPI@GPI");
    want.push_back(kEM + "@Rewind&1st KF@P-Bus@P-Bus");
    want.push_back(kEM + "@Rewind&1st KF@MACRO@MACRO");
    Lines adds, removes;
    for (const std::string &w : want) {
        adds.push_back("add " + w);
        removes.push_back("remove " + w);
    }
    EXPECT_TRUE(in_order(sent(), adds));
    const char *items[6] = {"Recall Mode",     "Edit Enable Auto Off", "1st KF Auto Insert",
                            "Rewind & 1st KF", "Effect Auto Save",     "Default KF Duration"};
    for (int r = 0; r < 6; r++)
        EXPECT_STREQ(LS_GetData(1, 0, r), items[r]) << r;
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_TRUE(in_order(sent(), removes));
}

TEST_F(OperationPages, EffectModeRowsAndLamps)
{
    open_page(kEffect);
    notify(kEM + "@Recall Mode#Recall&Rewind");
    notify(kEM + "@Edit Enable Auto Off#true");
    notify(kEM + "@1st KF Auto Insert#false");
    EXPECT_EQ(cell(0), "Recall&Rewind");
    EXPECT_EQ(cell(1), "Enable");
    EXPECT_EQ(cell(2), "Disable");
    // Only DEV1 feeds the auto save and duration rows.
    notify(kEM + "@Effect Auto Save@DEV2#true");
    notify(kEM + "@Default KF Duration@KTR#45");
    EXPECT_EQ(cell(4), "");
    EXPECT_EQ(cell(5), "");
    EXPECT_EQ(BT_GetOnOff(49), 0);
    notify(kEM + "@Effect Auto Save@DEV1#true");
    EXPECT_EQ(cell(4), "Enable");
    EXPECT_EQ(BT_GetOnOff(49), 1);
    notify(kEM + "@Default KF Duration@DEV1#45");
    // A second has 30 frames here: 45 frames are 1 second and 15 frames, shown as 01:15.
    EXPECT_EQ(cell(5), "01:15");
    EXPECT_EQ(kfduration, 45);
    // A value that is empty, negative or not a number to its last character is refused whole; 12x
    // does not count as 12. Both kfduration and the cell keep 45 frames.
    for (const char *bad : {"", "x", "-3", "12x"})
        notify(kEM + "@Default KF Duration@DEV1#" + bad);
    EXPECT_EQ(kfduration, 45);
    EXPECT_EQ(cell(5), "01:15");
}

TEST_F(OperationPages, RewindRowIsEnabledByAnyFlag)
{
    open_page(kEffect);
    // The status holds one bit per group: 1 for DDR/VTR, 2 for MACRO, 4 for P-Bus and 8 for GPI.
    // The row reads Enable while at least one bit is set.
    EXPECT_EQ(rewind1stkf_status, 0);
    notify(kEM + "@Rewind&1st KF@DDR/VTR@DEV1#true");
    EXPECT_EQ(cell(3), "Enable");
    EXPECT_EQ(rewind1stkf_status, 1);
    EXPECT_EQ(BT_GetOnOff(53), 1);
    notify(kEM + "@Rewind&1st KF@DDR/VTR@DEV5#false"); // not DEV1: not shown
    EXPECT_EQ(rewind1stkf_status, 1);
    struct Case {
        const char *item;
        int button;
        uint16_t bit;
    } cases[] = {{"GPI@GPI", 51, 8}, {"P-Bus@P-Bus", 52, 4}, {"MACRO@MACRO", 54, 2}};
    // The DDR/VTR bit stays set all through the loop, so clearing the other flags one by one must
    // leave the row at Enable. Only when DEV1 goes to false does the status reach 0 and the row
    // turn to Disable.
    for (const Case &c : cases) {
        notify(kEM + "@Rewind&1st KF@" + c.item + "#true");
        EXPECT_EQ(rewind1stkf_status & c.bit, c.bit) << c.item;
        EXPECT_EQ(BT_GetOnOff(c.button), 1) << c.item;
        notify(kEM + "@Rewind&1st KF@" + c.item + "#false");
        EXPECT_EQ(rewind1stkf_status & c.bit, 0) << c.item;
        EXPECT_EQ(BT_GetOnOff(c.button), 0) << c.item;
    }
    EXPECT_EQ(cell(3), "Enable");
    notify(kEM + "@Rewind&1st KF@DDR/VTR@DEV1#false");
    EXPECT_EQ(cell(3), "Disable");
    // A new visit starts with no flag.
    notify(kEM + "@Rewind&1st KF@GPI@GPI#true");
    open_page(kEffect);
    EXPECT_EQ(rewind1stkf_status, 0);
}

TEST_F(OperationPages, LocalTogglesPutTheOppositeOfTheLamp)
{
    open_page(kEffect);
    // The value put is the opposite of the lamp, and the put does not change the lamp. Only the
    // notification does, so GPI is put as true first and as false after true has been notified.
    touch_button(51);
    EXPECT_EQ(puts(), Lines{"put " + kEM + "@Rewind&1st KF@GPI@GPI#true"});
    notify(kEM + "@Rewind&1st KF@GPI@GPI#true");
    sent();
    tick(200);
    touch_button(51);
    EXPECT_EQ(puts(), Lines{"put " + kEM + "@Rewind&1st KF@GPI@GPI#false"});
    tick(200);
    touch_button(52);
    EXPECT_EQ(puts(), Lines{"put " + kEM + "@Rewind&1st KF@P-Bus@P-Bus#true"});
    tick(200);
    touch_button(54);
    EXPECT_EQ(puts(), Lines{"put " + kEM + "@Rewind&1st KF@MACRO@MACRO#true"});
    tick(200);
    touch_button(53);
    Lines want;
    for (int d = 1; d <= 12; d++)
        want.push_back("put " + kEM + "@Rewind&1st KF@DDR/VTR@DEV" + std::to_string(d) + "#true");
    EXPECT_EQ(puts(), want);
    tick(200);
    notify(kEM + "@Effect Auto Save@DEV1#true");
    sent();
    touch_button(49);
    const Lines saves = puts();
    // The size is asserted first because front and back must not be called on an empty list. Lamp
    // 49 is lit by DEV1, so the press sends false to the regions, from KTR to MACRO.
    ASSERT_EQ(saves.size(), 17u);
    EXPECT_EQ(saves.front(), "put " + kEM + "@Effect Auto Save@KTR#false");
    EXPECT_EQ(saves.back(), "put " + kEM + "@Effect Auto Save@MACRO#false");
    // The lamps follow the notifications only.
    EXPECT_EQ(BT_GetOnOff(49), 1);
}

TEST_F(OperationPages, KeyFrameDurationEntry)
{
    open_page(kEffect);
    notify(kEM + "@Default KF Duration@DEV1#100");
    // At 30 frames a second 02:00 is 60 and 59:29 is 59 x 30 + 29 = 1799, the highest duration. A
    // leading T counts from the current 100 frames: T01:00 gives 130, T-00:10 gives 90, T-10:00
    // would give -200 and is held at 0, T59:00 would give 1870 and is held at 1799. An hour field
    // or a frame count of 30 puts nothing.
    struct Case {
        const char *text;
        int frames; // -1: nothing put
    } cases[] = {
        {"02:00", 60},    {"0", 0},        {"59:29", 1799}, {"T01:00", 130}, {"T-10:00", 0},
        {"T59:00", 1799}, {"T-00:10", 90}, {"1:00:00", -1}, {"59:30", -1},
    };
    for (const Case &c : cases) {
        // No notification follows the puts, so the duration in force stays at 100 and each case is
        // computed from the same start.
        effectmode_kfduration_core(c.text);
        const Lines p = puts();
        if (c.frames < 0) {
            EXPECT_TRUE(p.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(p.size(), 17u) << c.text;
        EXPECT_EQ(p[0], "put " + kEM + "@Default KF Duration@KTR#" + std::to_string(c.frames)) << c.text;
        EXPECT_EQ(p[16], "put " + kEM + "@Default KF Duration@MACRO#" + std::to_string(c.frames)) << c.text;
    }
    // The button opens the entry window.
    touch_button(50);
    EXPECT_NE(GetWindow(), 0);
    CloseWindow();
}

TEST_F(OperationPages, LockedEffectModePage)
{
    lock_file(root, {kEffect});
    ASSERT_EQ(open(kEffect), kEffect);
    for (int id : {33, 34, 35, 36, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
}

// ---- Button Tally

TEST_F(OperationPages, TallyCreationLightsTheTypeInForce)
{
    open_page(kOperation);
    notify(kBT + "#System");
    notify(kType + "#R3");
    // No notification comes after the page opens, so the lit R3 button shows that creation uses
    // the mode and type kept from the Operation page. A value already in force carries no pending
    // mark.
    ASSERT_EQ(open(kTally), kTally);
    EXPECT_TRUE(in_order(sent(), {"add " + kBT, "add " + kType}));
    EXPECT_EQ(BT_GetOnOff(35), 1);
    EXPECT_EQ(pending(35), 0);
    EXPECT_EQ(BT_GetOnOff(37), 0);
}

TEST_F(OperationPages, PressingR5UnderSystemR3MarksItAndExecuteSendsTypeThenMode)
{
    setenv("PANEL_TIME_SCALE_PCT", "1", 1);
    open_page(kTally);
    notify(kBT + "#System");
    notify(kType + "#R3");
    EXPECT_EQ(BT_GetOnOff(35), 1);
    // The touch only changes the selection: sel_system_tallytype becomes R5, the lamp moves from
    // 35 to 49 and the mark is set because R5 differs from the R3 in force. Nothing is put before
    // Execute.
    touch_button(49);
    EXPECT_EQ(BT_GetOnOff(49), 1);
    EXPECT_EQ(pending(49), 1);
    EXPECT_EQ(BT_GetOnOff(35), 0);
    EXPECT_STREQ(sel_system_tallytype, "R5");
    EXPECT_STREQ(sel_Tly_ButtonTally, "System");
    EXPECT_TRUE(puts().empty());
    tick(200);
    touch_button(54);
    // The type goes out before the mode, and the mode is sent even though it is already System.
    EXPECT_EQ(puts(), (Lines{"put " + kType + "#R5", "put " + kBT + "#System"}));
    EXPECT_EQ(GetWindow(), 0); // the progress box closed
    // The echoes settle the lamps.
    notify(kType + "#R5");
    EXPECT_EQ(BT_GetOnOff(49), 1);
    EXPECT_EQ(pending(49), 0);
    unsetenv("PANEL_TIME_SCALE_PCT");
}

TEST_F(OperationPages, TallySelectionPendingMarks)
{
    open_page(kTally);
    notify(kBT + "#Independ");
    EXPECT_EQ(BT_GetOnOff(37), 1);
    // The mark is set when the selection differs from what is in force. Independ under Independ
    // has none; button 33, a type, gets one and has lost it after System and R1 have been
    // notified; Independ gets one under System.
    touch_button(37); // Independ while Independ is in force
    EXPECT_EQ(BT_GetOnOff(37), 1);
    EXPECT_EQ(pending(37), 0);
    tick(200);
    touch_button(33); // a type while Independ is in force
    EXPECT_EQ(BT_GetOnOff(33), 1);
    EXPECT_EQ(pending(33), 1);
    EXPECT_EQ(BT_GetOnOff(37), 0);
    notify(kBT + "#System"); // the mode comes: the selected type shown
    EXPECT_EQ(BT_GetOnOff(33), 1);
    notify(kType + "#R1");
    EXPECT_EQ(pending(33), 0);
    tick(200);
    touch_button(37); // Independ while System is in force
    EXPECT_EQ(pending(37), 1);
    // A Tally Type notification while Independ is selected keeps Independ.
    notify(kType + "#R2");
    EXPECT_EQ(BT_GetOnOff(37), 1);
    EXPECT_STREQ(sel_system_tallytype, "R2");
}

TEST_F(OperationPages, LockedButtonTallyPage)
{
    lock_file(root, {kTally});
    ASSERT_EQ(open(kTally), kTally);
    for (int id : {33, 34, 35, 36, 37, 49, 50, 51, 52, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
}

} // namespace
