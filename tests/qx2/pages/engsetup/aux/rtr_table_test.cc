// Table Assign and Level Button Assign pages: the router source list, the
// assigned sources of the five tables from the Assign and A-List
// notifications, Source Set and Inhibit puts, the table switch, and the
// level masks of the four level buttons.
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

// Ids of the two pages under test, passed to open() and to lock_file().
constexpr uint32_t kTable = 0x73230003, kLevel = 0x73230004;
const std::string kTa = "Engineering Setup@Panel@Aux Assign@RTR Mode Set@Source Table Assign@Table Assign";
const std::string kList = kTa + "@List", kAssign = kTa + "@Assign", kAList = kTa + "@A-List";
const std::string kLb = "Engineering Setup@Panel@Aux Assign@RTR Mode Set@Level Button Assign";
const std::string kLevelAssign = kLb + "@Level Assign";

// The tests drive the pages from both ends: notify() plays the incoming notification, while
// knob(), list() and table() play the operator. Results are read back from the lists, the lamps,
// the shared records such as TblAssign, and the lines the page sends. SetUp resets the page state
// because those records are globals that would otherwise carry over between tests.
class RtrTablePages : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        AuxPages_Reset();
    }
    // Reading sent() here discards the subscription lines, so a later check sees just what the
    // test itself caused.
    void open_page(uint32_t id)
    {
        switcher(64);
        ASSERT_EQ(open(id), id);
        sent();
    }
    static void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    // A touch on row `row` of list l: the list moves its cursor, then tells
    // the page.
    static void list(int l, int row)
    {
        LS_SetNowLine(l, row);
        SendMessage(LMSG_LISTSEL, l, row, 0, 0);
    }
    static void table(const char *n) { press_value(("LOCAL@" + kTa + "@Table").c_str(), n); }
    // Reading also empties the log: each call returns the puts since the last read and drops lines
    // with other verbs.
    Lines puts() { return with_verbs(sent(), {"put"}); }
};

TEST_F(RtrTablePages, TableAssignCreationSubscribesAndStartsOnTableOne)
{
    switcher(64);
    ASSERT_EQ(open(kTable), kTable);
    Lines lines = sent();
    EXPECT_TRUE(in_order(lines, {"add " + kAList, "add " + kList, "add " + kAssign}));
    EXPECT_EQ(LS_GetNData(1), 128);
    // Column 0 holds the button number and rows count from 0, so row 127 reads "128".
    EXPECT_STREQ(LS_GetData(1, 0, 127), "128");
    EXPECT_EQ(BT_GetOnOff(33), 1);
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_EQ(NB_GetVar(2), 1);
    // A source list before any assignment names no record.
    notify(kList + "#CAM1");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "");
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    EXPECT_TRUE(in_order(lines, {"remove " + kAList, "remove " + kList, "remove " + kAssign}));
}

// An A-List value is table (from 0), button (from 1), name, inhibit. The index is the number that
// follows a three-letter prefix, less one: SRC12 gives 11, and "VTR7 B" gives 6 because the digits
// end at the space. A name without such a number, or with one too large, gives -1 but is still
// shown, cut to 16 characters.
TEST_F(RtrTablePages, AssignedListTakesTheIndexFromTheName)
{
    open_page(kTable);
    struct Row {
        const char *value;
        int button, index;
        const char *shown;
    };
    const Row rows[] = {
        {"0,1,SRC12,false", 1, 11, "SRC12"},    {"0,2,CAMERA,false", 2, -1, "CAMERA"},
        {"0,3,AB,true", 3, -1, "AB"},           {"0,4,VTR7 B,false", 4, 6, "VTR7 B"},
        {"0,5,SRC99999999,false", 5, -1, "SRC99999999"},
        {"0,6,SRC1234567890123456,false", 6, -1, "SRC1234567890123"},
    };
    for (const Row &r : rows) {
        notify(kAList + "#" + r.value);
        EXPECT_EQ(TblAssign[0][r.button - 1].source_index, r.index) << r.value;
        EXPECT_STREQ(LS_GetData(1, 1, r.button - 1), r.shown) << r.value;
    }
    EXPECT_EQ(LS_GetStatus(1, 0, 2), 1);
    // Tables 5 and -1, buttons 0 and 129, a missing field and an extra field are refused, so
    // button 1 keeps SRC12.
    for (const char *bad : {"5,1,SRC1,false", "-1,1,SRC1,false", "0,0,SRC1,false", "0,129,SRC1,false",
                            "0,1,SRC1", "0,1,SRC1,false,x"})
        notify(kAList + "#" + bad);
    EXPECT_EQ(TblAssign[0][0].source_index, 11);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "SRC12");
}

TEST_F(RtrTablePages, RenamedSourceFollowsInAllFiveTables)
{
    open_page(kTable);
    for (const char *n : {"CAM1", "CAM2"})
        notify(kList + "#" + n);
    // The Assign item carries a source number from 1 instead of a name: 2 is stored as index 1 and
    // shows the second list entry, CAM2.
    notify(kAssign + "#0,1,2,false");
    notify(kAssign + "#4,7,2,true");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "CAM2");
    EXPECT_STREQ(TblAssign[4][6].source, "CAM2");
    EXPECT_EQ(TblAssign[4][6].inhibit, 1);
    // KILL starts the source list afresh. The second name to arrive is then VTR9, and every record
    // holding index 1 takes it, including the one in table 5, which is not on display.
    notify(kList + "#KILL");
    for (const char *n : {"CAM1", "VTR9"})
        notify(kList + "#" + n);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "VTR9");
    EXPECT_STREQ(TblAssign[4][6].source, "VTR9");
    EXPECT_EQ(RtrSourceMax, 2);
    knob(2, 3); // past the list: the cursor stays on its last row
    EXPECT_EQ(LS_GetNowLine(2), 1);
    for (const char *bad : {"0,1,0,false", "0,1,1025,false", "5,1,1,false", "0,0,1,false", "0,1,1", "0,1,x,false"})
        notify(kAssign + "#" + bad);
    EXPECT_EQ(TblAssign[0][0].source_index, 1);
}

TEST_F(RtrTablePages, TableThreeChosenTwiceRebuildsOnceAndSourceSetPutsTwo)
{
    open_page(kTable);
    for (const char *n : {"CAM1", "CAM2", "CAM3"})
        notify(kList + "#" + n);
    notify(kAssign + "#2,5,3,true");
    // Moves the selection off row 0, so that the return to 0 after the table switch can be seen.
    knob(1, 9);
    table("3");
    // Table names count from 1 and the selection from 0: "3" selects index 2, whose lamp is 33 + 2
    // = 35.
    EXPECT_EQ(RtrSrcTblSelect, 2);
    EXPECT_EQ(TblAssignListSel, 0);
    EXPECT_EQ(LS_GetNowLine(1), 0);
    EXPECT_EQ(BT_GetOnOff(35), 1);
    EXPECT_STREQ(LS_GetData(1, 1, 4), "CAM3");
    EXPECT_EQ(LS_GetStatus(1, 0, 4), 1);
    list(1, 4);
    EXPECT_EQ(BT_GetOnOff(50), 1);
    table("3"); // the same table: the list and the selection stay
    EXPECT_EQ(TblAssignListSel, 4);
    list(2, 1);
    EXPECT_EQ(NB_GetVar(2), 2);
    SendMessage(LMSG_BTNSEL, MsgArg(("LOCAL@" + kTa + "@Set").c_str()), MsgArg("*"), 0, 0);
    // Row 4 is button 5 and source row 1 is source 2. The stored inhibit flag goes along
    // unchanged.
    EXPECT_EQ(puts(), (Lines{"put " + kAssign + "#2,5,2,true"}));
    SendMessage(LMSG_BTNSEL, MsgArg(("LOCAL@" + kTa + "@Inhibit").c_str()), MsgArg("*"), 0, 0);
    // The source is still 3 because a put does not alter the record; no notification has brought
    // source 2 back. Inhibit sends the stored source with the flag inverted.
    EXPECT_EQ(puts(), (Lines{"put " + kAssign + "#2,5,3,false"}));
    for (const char *bad : {"0", "6", "x"})
        table(bad);
    EXPECT_EQ(RtrSrcTblSelect, 2);
    // Back to table 1: its rows are shown again.
    table("1");
    EXPECT_STREQ(LS_GetData(1, 1, 4), "");
    EXPECT_EQ(LS_GetStatus(1, 0, 4), 0);
}

TEST_F(RtrTablePages, SourceSetNeedsARouterSourceRow)
{
    open_page(kTable);
    // With no source list received there is no row to assign, so Set sends nothing.
    SendMessage(LMSG_BTNSEL, MsgArg(("LOCAL@" + kTa + "@Set").c_str()), MsgArg("*"), 0, 0);
    EXPECT_TRUE(puts().empty());
    notify(kList + "#CAM1");
    knob(2, 1);
    knob(1, 128);
    SendMessage(LMSG_BTNSEL, MsgArg(("LOCAL@" + kTa + "@Set").c_str()), MsgArg("*"), 0, 0);
    EXPECT_EQ(puts(), (Lines{"put " + kAssign + "#0,128,1,false"}));
}

TEST_F(RtrTablePages, LockedTableAssignPageDisablesTableAndSettingButtons)
{
    lock_file(root, {kTable});
    open_page(kTable);
    // State 1 means disabled. Buttons 33 to 37 choose the table and 50 is Inhibit.
    for (int id : {33, 34, 35, 36, 37, 49, 50})
        EXPECT_EQ(bt_state(id), 1) << id;
}

TEST_F(RtrTablePages, LevelButtonMasksShowAndToggle)
{
    switcher(64);
    ASSERT_EQ(open(kLevel), kLevel);
    EXPECT_TRUE(has(sent(), "add " + kLevelAssign));
    EXPECT_EQ(LS_GetNData(1), 4);
    EXPECT_STREQ(LS_GetData(1, 0, 3), "4");
    EXPECT_STREQ(LS_GetData(1, 8, 0), "8");
    // Status 1 marks a level that is not in the mask; with mask 0 that includes level 1.
    EXPECT_EQ(LS_GetStatus(1, 1, 0), 1);
    EXPECT_EQ(BT_GetOnOff(17), 1);
    notify(kLevelAssign + "#2,5");
    // Mask 5 is binary 101, so levels 1 and 3 are set and have status 0.
    const int want[8] = {0, 1, 0, 1, 1, 1, 1, 1};
    for (int n = 1; n <= 8; n++)
        EXPECT_EQ(LS_GetStatus(1, n, 1), want[n - 1]) << n;
    EXPECT_EQ(BT_GetOnOff(33), 0); // button 1 is selected: mask 0
    list(1, 1);
    EXPECT_EQ(BT_GetOnOff(18), 1);
    EXPECT_EQ(BT_GetOnOff(33), 1);
    EXPECT_EQ(BT_GetOnOff(34), 0);
    EXPECT_EQ(BT_GetOnOff(35), 1);
    SendMessage(LMSG_BTNSEL, MsgArg(("LOCAL@" + kLb + "@Level3").c_str()), MsgArg("*"), 0, 0);
    // Level 3 is bit value 4, and toggling it in the stored mask 5 leaves 1.
    EXPECT_EQ(with_verbs(sent(), {"put"}), (Lines{"put " + kLevelAssign + "#2,1"}));
    SendMessage(LMSG_BTNSEL, MsgArg(("LOCAL@" + kLb + "@Level8").c_str()), MsgArg("*"), 0, 0);
    // Level 8 is bit value 128. The result is 5 + 128 = 133, not 129, because the earlier put was
    // never notified back and the stored mask is still 5.
    EXPECT_EQ(with_verbs(sent(), {"put"}), (Lines{"put " + kLevelAssign + "#2,133"}));
    // The level-button selectors move the selection.
    press_value(("LOCAL@" + kLb + "@LvlBtn").c_str(), "4");
    EXPECT_EQ(LblBtnAssignListSel, 3);
    EXPECT_EQ(LS_GetNowLine(1), 3);
    for (const char *bad : {"0", "5"})
        press_value(("LOCAL@" + kLb + "@LvlBtn").c_str(), bad);
    EXPECT_EQ(LblBtnAssignListSel, 3);
    // Buttons run from 1 to 4 and masks from 0 to 255; a wrong field count or a non-number is
    // refused as well.
    for (const char *bad : {"0,1", "5,1", "2,256", "2,-1", "2", "2,1,1", "2,x"})
        notify(kLevelAssign + "#" + bad);
    EXPECT_EQ(RtrLvlBtnAssign[1].mask, 5);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_TRUE(has(sent(), "remove " + kLevelAssign));
}

TEST_F(RtrTablePages, LockedLevelPageKeepsButtonsOffButSelectionsMoveTheLamps)
{
    lock_file(root, {kLevel});
    open_page(kLevel);
    for (int id : {17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52})
        EXPECT_EQ(bt_state(id), 1) << id;
    // Mask 2 is level 2, so choosing row 2 lights selector 17 + 2 = 19 and level lamp 34, even
    // though both buttons are disabled.
    notify(kLevelAssign + "#3,2");
    list(1, 2);
    EXPECT_EQ(BT_GetOnOff(19), 1);
    EXPECT_EQ(BT_GetOnOff(34), 1);
}

} // namespace
