// User1-8 Config: the region rows by model, the user notifications, the
// working copy with its yellow marks and pending lamps, Clear, Execute,
// the lock, and refused id lists.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>
#include "tests/support/bytes.h"

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

// Exercises the page that assigns switcher regions to eight users. A daemon notification sets what
// the switcher holds, the user buttons change a working copy for the selected row, Clear returns
// the copy to the switcher's state, and Execute sends the whole copy as eight puts. The tests find
// rows by region name and read the list, the button lamps and the sent lines to see which of the
// two states is shown.
constexpr uint32_t kUser = 0x73310004;
const std::string kPath = "Engineering Setup@Switcher@Config@User1-8 Config@";
const char *const kLocal = "LOCAL@Engineering Setup@Switcher@Config@User1-8 Config";

std::string cell(int column, int row)
{
    const char *t = LS_GetData(1, column, row);
    return t ? t : "(null)";
}

// Row positions shift with the model, so tests look regions up by name. A region that the model
// lacks gives -1.
int row_of(const char *region)
{
    for (int r = 0; r < LS_GetNData(1); r++)
        if (cell(1, r) == region)
            return r;
    return -1;
}

// Moves the list's own line before sending the message, so that the list and the page agree on the
// row the next user button acts on.
void select_row(int row)
{
    LS_SetNowLine(1, row);
    SendMessage(LMSG_LISTSEL, 1, row, 0, 0);
}

class UserConfig : public PageTest {
protected:
    Lines open_user()
    {
        // EXPECT_EQ is needed here because the fatal ASSERT macros do not compile in a function
        // that returns a value.
        EXPECT_EQ(open(kUser), kUser);
        return sent();
    }
    // Puts of Execute, one per user.
    Lines execute()
    {
        // Discards what was sent before, so the returned puts come from this press alone.
        sent();
        press(testsupport::concat({kLocal, "@Execute"}).c_str());
        return with_verbs(sent(), {"put"});
    }
};

TEST_F(UserConfig, SubscribesTheEightUsersAndRemovesThemOnLeaving)
{
    Lines lines = open_user();
    for (int n = 1; n <= 8; n++)
        EXPECT_TRUE(has(lines, "add " + kPath + "User" + std::to_string(n))) << n;
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    Lines gone = with_verbs(sent(), {"remove"});
    for (int n = 1; n <= 8; n++)
        EXPECT_TRUE(has(gone, "remove " + kPath + "User" + std::to_string(n))) << n;
}

TEST_F(UserConfig, RegionRowsFollowTheModel)
{
    // Model 256 lacks Color Bkgd2 and has 68 rows; models 512 and 1024 have eight rows fewer than
    // the full 69, Monitor1 among the missing.
    struct Case {
        int model, rows;
        bool bkgd2, monitors;
    } cases[] = {{0, 69, true, true}, {64, 69, true, true}, {256, 68, false, true}, {512, 61, true, false},
                 {1024, 61, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        switcher(c.model);
        open_user();
        EXPECT_EQ(swrusr::SwiUserConfRegionMax, c.rows);
        EXPECT_EQ(LS_GetNData(1), c.rows);
        EXPECT_EQ(row_of("Color Bkgd2") >= 0, c.bkgd2);
        EXPECT_EQ(row_of("Monitor1") >= 0, c.monitors);
        EXPECT_GE(row_of("Frame Memory 8"), 0);
        // The last row is CCR 2 for all five models, so regions drop out from inside the list and
        // the row numbers close up.
        EXPECT_EQ(cell(0, c.rows - 1), std::to_string(c.rows));
        EXPECT_EQ(cell(1, c.rows - 1), "CCR 2");
        EXPECT_EQ(cell(2, 0), "No Assign");
    }
}

TEST_F(UserConfig, NotificationAssignsRegionsAndFrameMemoryProcTakesBothIds)
{
    open_user();
    // Ids 46, 47 and 48 are AUX1 to AUX3. Id 103 alone is enough to mark Frame Memory Proc, and
    // the 0 ends the list, so 48 after it is not read.
    notify(kPath + "User2#46,47,103,0,48");
    EXPECT_EQ(cell(2, row_of("AUX1")), "User2");
    EXPECT_EQ(cell(2, row_of("AUX2")), "User2");
    EXPECT_EQ(cell(2, row_of("Frame Memory Proc")), "User2");
    EXPECT_EQ(cell(2, row_of("AUX3")), "No Assign"); // after the 0
    // A new notification for User2 drops what it no longer names.
    notify(kPath + "User2#47");
    EXPECT_EQ(cell(2, row_of("AUX1")), "No Assign");
    EXPECT_EQ(cell(2, row_of("AUX2")), "User2");
    // A lone 0 is the form for a user without regions.
    notify(kPath + "User2#0");
    EXPECT_EQ(cell(2, row_of("AUX2")), "No Assign");
}

TEST_F(UserConfig, ExecuteSendsOneLinePerUserWithFrameMemoryProcAsTwoIds)
{
    open_user();
    // User1 is not touched afterwards, yet its region must come back in the puts, as Execute sends
    // the unchanged users too.
    notify(kPath + "User1#106");
    select_row(row_of("Frame Memory Proc"));
    press_value(kLocal, "USER3");
    select_row(row_of("AUX5"));
    press_value(kLocal, "USER3");
    Lines puts = execute();
    ASSERT_EQ(puts.size(), 8u);
    EXPECT_EQ(puts[0], "put " + kPath + "User1#106");
    EXPECT_EQ(puts[1], "put " + kPath + "User2#0");
    // AUX5 was assigned last but its id 50 comes first, so the ids do not follow the order of the
    // presses. Frame Memory Proc expands to 102 and 103.
    EXPECT_EQ(puts[2], "put " + kPath + "User3#50,102,103");
    EXPECT_EQ(puts[7], "put " + kPath + "User8#0");
}

TEST_F(UserConfig, ReassignmentIsYellowAndPendingUntilClear)
{
    open_user();
    notify(kPath + "User4#46");
    const int aux1 = row_of("AUX1"), aux2 = row_of("AUX2");
    select_row(aux1);
    EXPECT_EQ(BT_GetOnOff(36), 1);
    // The undecided flag is 0 while the working copy equals the switcher's assignment, and 1 after
    // a button has changed it.
    EXPECT_EQ(BT_Find(36)->undecided, 0);
    press_value(kLocal, "USER7");
    EXPECT_EQ(cell(2, aux1), "User7");
    EXPECT_EQ(BT_GetOnOff(51), 1);
    EXPECT_EQ(BT_Find(51)->undecided, 1);
    select_row(aux2);
    press_value(kLocal, "No Assign"); // same as the switcher: no mark
    press_value(kLocal, "USER1");
    EXPECT_EQ(cell(2, aux2), "User1");
    // Changes stay on the page until Execute.
    EXPECT_TRUE(with_verbs(sent(), {"put"}).empty());
    press(testsupport::concat({kLocal, "@Clear"}).c_str());
    EXPECT_EQ(cell(2, aux1), "User4");
    EXPECT_EQ(cell(2, aux2), "No Assign");
    // AUX2 is still the selected row, so after Clear the No Assign button is lit and no longer
    // pending.
    EXPECT_EQ(BT_GetOnOff(53), 1);
    EXPECT_EQ(BT_Find(53)->undecided, 0);
    EXPECT_TRUE(with_verbs(execute(), {"put"})[3] == "put " + kPath + "User4#46");
}

TEST_F(UserConfig, KnobBrowsesRowsAndLockedPageDisablesTheButtonsOnly)
{
    lock_file(root, {kUser});
    open_user();
    for (int id : {33, 34, 35, 36, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
    // The knob counts from 1 and the row from 0, so 10 selects row 9, even on a locked page.
    SendMessage(LMSG_KNOBVAR, 1, 10, 0, 0);
    EXPECT_EQ(swrusr::SwiUserConfNowline, 9);
    EXPECT_EQ(LS_GetNowLine(1), 9);
    SendMessage(LMSG_KNOBVAR, 1, 70, 0, 0); // past the rows: nothing moves
    EXPECT_EQ(swrusr::SwiUserConfNowline, 9);
    select_row(3);
    EXPECT_EQ(NB_GetVar(1), 4);
}

// Refused lists: an id that matches no region ends the handling there,
// a list longer than the regions is handled up to its 69th id, a value
// without ids and a field that is no number are refused; all logged.
TEST_F(UserConfig, BadIdListsAreRefusedAndLogged)
{
    open_user();
    // Ids are handled from left to right: 46 before the unknown 999 takes effect and 47 after it
    // does not.
    notify(kPath + "User1#46,999,47");
    EXPECT_EQ(cell(2, row_of("AUX1")), "User1");
    EXPECT_EQ(cell(2, row_of("AUX2")), "No Assign");
    EXPECT_NE(log().find("swiusrconf_tallyset: User1: unknown region id 999"), std::string::npos);
    notify(kPath + "User1#46,x7,47");
    EXPECT_NE(log().find("swiusrconf_tallyset: User1: not a region id: [x7]"), std::string::npos);
    notify(kPath + "User5#");
    EXPECT_NE(log().find("swiusrconf_tallyset: User5: no region ids"), std::string::npos);
    std::string longlist;
    // The 80 ids run from 46 to 93 and then repeat. The 48th is 93, AUX48, which lies before the
    // cut at 69 and so must be assigned.
    for (int i = 0; i < 80; i++)
        longlist += (i ? "," : "") + std::to_string(46 + (i % 48));
    notify(kPath + "User6#" + longlist);
    EXPECT_NE(log().find("swiusrconf_tallyset: User6: more than 69 region ids, the rest ignored"), std::string::npos);
    EXPECT_EQ(cell(2, row_of("AUX48")), "User6");
    EXPECT_EQ(swrusr::SwiUserConfRegionMax, 69);
    // A path of no user region or a local one changes nothing.
    EXPECT_EQ(swrusr::swiusrconf_tallyset("Engineering Setup@Switcher@Config@Other#1", "46"), 1);
    // The return value 1 marks a path that was not handled.
    EXPECT_EQ(swrusr::swiusrconf_tallyset(("LOCAL@" + kPath + "User1").c_str(), "46"), 1);
}

} // namespace
