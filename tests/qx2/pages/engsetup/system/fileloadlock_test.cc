// File Load Lock in process: the edit copy of the thirteen flags, the
// block selection, the packed value sent behind the password, the changed
// marks and the locked page.
#include "tests/qx2/pages/engsetup/system/sys_fixture.h"

#include "qx2/runtime/info.h"

#include <cstdint>
#include "tests/support/bytes.h"

namespace {

using namespace sys_fixture;
using sysfilelock::FileLoadLock;
using sysfilelock::Sel;

constexpr uint32_t kPage = 0x73170002;
constexpr const char *kItem = "Info@System Setup Data@File Load Lock";

// Row r is bit 31 - r of a 32-bit value written as eight hex digits. Rows 2 and 10 give 20000000
// and 00200000, together 20200000; the last row, 12, is bit 19, 00080000. The low 19 bits stay
// zero, so all thirteen rows make FFF80000.
TEST(FileLoadLockValue, PacksRowsMostSignificantBitFirst)
{
    struct Case {
        std::vector<int> rows;
        const char *value;
    } cases[] = {
        {{}, "00000000"},
        {{2, 10}, "20200000"}, // Key Memory and Macro
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "FFF80000"},
        {{0}, "80000000"},
        {{7}, "01000000"},
        {{8}, "00800000"},
        {{12}, "00080000"},
    };
    for (const Case &c : cases) {
        int32_t flags[13] = {};
        for (int r : c.rows)
            flags[r] = 1;
        // Eight hex digits and the terminating null.
        char out[9];
        sysfilelock::pack(flags, out);
        EXPECT_STREQ(out, c.value);
    }
}

class FileLoadLockPage : public SysPage {
protected:
    void locks(const char *value) { notify(testsupport::concat({kItem, "#", value})); }
};

TEST_F(FileLoadLockPage, ListShowsTheCategoriesAndTheReportedFlags)
{
    // Reported before the page opens, so the list has to take up flags that are already there.
    locks("20200000");
    ASSERT_EQ(open(kPage), kPage);
    constexpr const char *kNames[13] = {"Setup",         "Initial Status", "Key Memory",   "Video Proc Memory",
                                        "Effect",        "Snapshot",       "Wipe Snapshot", "VQE Snapshot",
                                        "Key Snapshot",  "Shotbox",        "Macro",         "Macro Attachment",
                                        "Menu Macro"};
    ASSERT_EQ(LS_GetNData(1), 13);
    for (int i = 0; i < 13; i++) {
        EXPECT_EQ(cell(0, i), std::to_string(i + 1));
        EXPECT_EQ(cell(1, i), kNames[i]);
        EXPECT_EQ(cell(2, i), i == 2 || i == 10 ? "Lock" : "") << i;
    }
    EXPECT_EQ(LS_IsSelected(1, 0), 1);
    // Knob 1 holds the first selected row counted from 1 and knob 3 the number of rows; a new page
    // starts with one row, the first.
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_EQ(NB_GetVar(3), 1);
    EXPECT_EQ(BT_GetOnOff(50), 0);
    lmsg(LMSG_LISTSEL, 1, 2);
    EXPECT_EQ(BT_GetOnOff(50), 1) << "the lamp follows the first selected row";
}

TEST_F(FileLoadLockPage, SelectionRunningPastTheLastRowIsPulledBack)
{
    ASSERT_EQ(open(kPage), kPage);
    knob(1, 11);
    knob(3, 3);
    EXPECT_EQ(Sel.sel, 10);
    // Three rows from row 13 would end past the list, so the start goes back to 13 - 3 = 10
    // counted from 0, and the knob is set back to 11 to match.
    knob(1, 13);
    EXPECT_EQ(Sel.sel, 10);
    EXPECT_EQ(NB_GetVar(1), 11);
    for (int i = 0; i < 13; i++)
        EXPECT_EQ(LS_IsSelected(1, i), i >= 10 ? 1 : 0) << i;
    // 14 and 0 are outside 1-13 for either knob and are ignored rather than clamped.
    knob(1, 14);
    knob(1, 0);
    knob(3, 14);
    EXPECT_EQ(Sel.sel, 10);
    EXPECT_EQ(Sel.num, 3);
    // Selecting all in the list widget reaches the page only with the LISTFLASH message, which
    // makes the block start at 0 with 13 rows.
    LS_SetALL(1, 1);
    lmsg(LMSG_LISTFLASH, 1);
    EXPECT_EQ(Sel.sel, 0);
    EXPECT_EQ(Sel.num, 13);
    EXPECT_EQ(NB_GetVar(3), 13);
    // Giving a count ends the select-all state: the block is rows 0 and 1, so row 2 is no longer
    // selected.
    knob(3, 2);
    EXPECT_EQ(LS_GetALL(1), 0);
    EXPECT_EQ(LS_IsSelected(1, 2), 0);
}

TEST_F(FileLoadLockPage, LockFollowsTheFirstSelectedRowAndMarksChanges)
{
    locks("20000000"); // Key Memory
    ASSERT_EQ(open(kPage), kPage);
    knob(1, 3);
    knob(3, 3);
    // The new state is the opposite of the first row's and goes to the whole block. Row 2 is
    // locked, so rows 2 to 4 all become 0, even though 3 and 4 were 0 already; the second press
    // locks all three.
    press_id(50);
    for (int i = 2; i <= 4; i++)
        EXPECT_EQ(FileLoadLock[i].lock, 0) << "the locked first row unlocks the block";
    press_id(50);
    for (int i = 2; i <= 4; i++)
        EXPECT_EQ(FileLoadLock[i].lock, 1);
    EXPECT_EQ(BT_GetOnOff(50), 1);
    knob(1, 1);
    knob(3, 1);
    tick();
    EXPECT_GT(yellow(ls_engsetup_system_maintenance_fileloadlock[0], 1, 3), 0);
    EXPECT_GT(yellow(ls_engsetup_system_maintenance_fileloadlock[0], 2, 3), 0);
    // A mark means the edit copy differs from the reported flag, not that the row was touched: row
    // 2 went off and on again and matches the report.
    EXPECT_EQ(yellow(ls_engsetup_system_maintenance_fileloadlock[0], 1, 2), 0) << "row 2 was locked already";
    sent();
    // Clear copies the reported flags back over the edits and sends nothing.
    press_id(52); // Clear
    for (int i = 0; i < 13; i++)
        EXPECT_EQ(FileLoadLock[i].lock, i == 2 ? 1 : 0);
    tick();
    EXPECT_EQ(yellow(ls_engsetup_system_maintenance_fileloadlock[0], 1, 3), 0);
    EXPECT_TRUE(puts().empty());
}

TEST_F(FileLoadLockPage, ExecuteSendsThePackedCopyAfterThePassword)
{
    lock_file(root, {}, 1, "pw");
    ASSERT_EQ(open(kPage), kPage);
    lmsg(LMSG_LISTSEL, 1, 2);
    press_id(50);
    lmsg(LMSG_LISTSEL, 1, 10);
    press_id(50);
    sent();
    press_id(53);
    // A wrong password leaves window 4 open and puts nothing; it is closed before the next try.
    type("nope");
    EXPECT_EQ(GetWindow(), 4);
    CloseWindow();
    EXPECT_TRUE(puts().empty());
    press_id(53);
    type("pw");
    // The value goes first and the Define put follows it.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Info@System Setup Data@File Load Lock#20200000",
                                                "put Engineering Setup@System@Network Config@Define#true"}));
    tick();
    // Sending does not clear the marks, since the reported flags are still the old ones until the
    // report arrives.
    EXPECT_GT(yellow(ls_engsetup_system_maintenance_fileloadlock[0], 2, 2), 0);
    locks("20200000");
    tick();
    EXPECT_EQ(yellow(ls_engsetup_system_maintenance_fileloadlock[0], 2, 2), 0) << "the report clears the marks";
    EXPECT_EQ(cell(2, 10), "Lock");
}

TEST_F(FileLoadLockPage, LockedPageDisablesEveryButton)
{
    lock_file(root, {kPage}, 1);
    ASSERT_EQ(open(kPage), kPage);
    for (int id : {50, 52, 53, 54})
        EXPECT_EQ(button_state(id), 1) << id;
    // The page is still listed, but with 0 as the last argument the lock is not in force and the
    // buttons come back when the page is opened again.
    lock_file(root, {kPage}, 0);
    ASSERT_EQ(open(kPage), kPage);
    for (int id : {50, 52, 53, 54})
        EXPECT_EQ(button_state(id), 0) << id;
}

TEST_F(FileLoadLockPage, ChangePasswordRunsTheSetupLockChange)
{
    ASSERT_EQ(open(kPage), kPage);
    press_id(54);
    // The pane must exist before it is answered; a negative id would mean there is none.
    ASSERT_GE(Password_PaneID, 0);
    answer(Password_PaneID, 1);
    type("");
    type("abc");
    type("abc");
    CloseWindow();
    EXPECT_STREQ(SetupLock.password, "abc");
}

} // namespace
