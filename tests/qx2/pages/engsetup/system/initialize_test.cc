// Initialize page in process: choosing and cancelling a choice, the linked
// rows, the confirmation texts and the order of the lines Execute sends.
#include "tests/qx2/pages/engsetup/system/sys_setup_fixture.h"

#include "qx2/draw/window.h"
#include "qx2/draw/window_kinds.h"
#include "qx2/runtime/sysconf.h"
#include "tests/support/bytes.h"

namespace {

using namespace sys_fixture;
using namespace sys_setup_fixture;
using sysinit::Initialize;

constexpr uint32_t kPage = 0x73150000;
// A line sent by Execute is this prefix followed by "choice,unit", for example "Reset,PNL1".
constexpr const char *kPut = "put Engineering Setup@System@Initialize@Initialize#";

class InitializePage : public SetupPage {
protected:
    // Posts the selection message to the page and also moves the list's own cursor, so that the
    // button press after it acts on this row. Rows count from 0: PNL1, then the switchers, then
    // any VQE.
    void select(int row)
    {
        lmsg(LMSG_LISTSEL, 1, row);
        LS_SetNowLine(1, row);
    }
};

TEST_F(InitializePage, PressingTheLitChoiceAgainCancelsIt)
{
    units({1}, 1);
    ASSERT_EQ(open(kPage), kPage);
    select(1);
    press_id(33);
    EXPECT_STREQ(Initialize[1].choice, "Reset");
    EXPECT_EQ(BT_GetOnOff(33), 1);
    press_id(33);
    EXPECT_STREQ(Initialize[1].choice, "");
    EXPECT_EQ(BT_GetOnOff(33), 0);
    EXPECT_EQ(BT_GetOnOff(34), 0);
}

TEST_F(InitializePage, StartUpReportsFillTheInformationColumns)
{
    units({1}, 1);
    ASSERT_EQ(open(kPage), kPage);
    notify("Engineering Setup@System@Start Up@Init Status@VQE1#Factory");
    notify("Engineering Setup@System@Start Up@Resume@PNL1#Custom");
    // The unit name in a report picks the row and the item picks the column: VQE1 is row 2 and
    // Init Status column 3, PNL1 is row 0 and Resume column 1.
    EXPECT_EQ(cell(3, 2), "Factory");
    EXPECT_EQ(cell(1, 0), "Custom");
}

TEST_F(InitializePage, ConfirmationTextFollowsTheStrongestChoice)
{
    // The rows listed in reset get button 33, those in all get button 34. In the last case row 1
    // has Reset and row 2 All Clear, and the text speaks of initializing, not of the reboot.
    struct Case {
        std::vector<int> reset, all;
        const char *text; // null: no box
    } cases[] = {
        {{}, {}, nullptr},
        {{1}, {}, "This operation will cause the system to\nreboot.\n\nContinue?"},
        {{1}, {2}, "This operation will cause all data to be\ninitialized.\n\nContinue?"},
    };
    for (const Case &c : cases) {
        units({1}, 1);
        ASSERT_EQ(open(kPage), kPage);
        for (int r : c.reset) {
            select(r);
            press_id(33);
        }
        for (int r : c.all) {
            select(r);
            press_id(34);
        }
        press_id(54);
        if (!c.text) {
            EXPECT_EQ(sysinit::initialize_confirm_text(), nullptr);
            EXPECT_EQ(GetWindow(), 0);
            continue;
        }
        EXPECT_STREQ(sysinit::initialize_confirm_text(), c.text);
        ASSERT_EQ(GetWindow(), 5);
        EXPECT_STREQ(popup::Caption, "Initialize");
        // Takes the box away unanswered, so that it is not still up when the next case opens the
        // page.
        CloseWindow();
    }
}

TEST_F(InitializePage, ModelTwoFiftySixSwitcherAndItsEffectsProcessorAreChosenTogether)
{
    units({256}, 1);
    ASSERT_EQ(open(kPage), kPage);
    // initialize_select gives the row tied to the one passed in, here 1 to 2 and 2 to 1, or -1 for
    // a row that stands alone.
    ASSERT_EQ(sysinit::initialize_select(1), 2);
    ASSERT_EQ(sysinit::initialize_select(2), 1);
    select(1);
    press_id(34);
    EXPECT_STREQ(Initialize[2].choice, "All Clear");
    // The second press goes to the partner row, which already holds the copied choice, so it
    // counts as a cancel and empties row 1 too.
    select(2);
    press_id(34);
    EXPECT_STREQ(Initialize[1].choice, "") << "cancelled on both";
    units({1}, 1);
    ASSERT_EQ(open(kPage), kPage);
    EXPECT_EQ(sysinit::initialize_select(1), -1);
    EXPECT_EQ(sysinit::initialize_select(2), -1);
}

TEST_F(InitializePage, DualLinkCopiesAChoiceToTheOtherSwitcher)
{
    units({1, 1}, 0);
    // This flag on the first switcher makes the two a dual-link pair. Without a VQE in the set-up,
    // rows 1 and 2 are the switchers, and the choice made on the second must reach the first.
    DEV_Swr[0].funclist[26] = 1;
    ASSERT_EQ(open(kPage), kPage);
    select(2);
    press_id(33);
    EXPECT_STREQ(Initialize[1].choice, "Reset");
}

TEST_F(InitializePage, ExecuteSendsUnitsBeforeThePanelAndClearsTheChoices)
{
    units({1}, 0);
    ASSERT_EQ(open(kPage), kPage);
    select(0);
    press_id(33);
    select(1);
    press_id(34);
    // Throws away the lines sent so far, so that the check below sees what Execute sends.
    sent();
    press_id(54);
    answer_window();
    // Row 0, the panel, was chosen first, yet the line for SWR1 must come out ahead of it.
    EXPECT_EQ(starting(sent(), kPut), (std::vector<std::string>{testsupport::concat({kPut, "All Clear,SWR1"}),
                                                                 testsupport::concat({kPut, "Reset,PNL1"})}));
    EXPECT_STREQ(Initialize[0].choice, "");
    EXPECT_STREQ(Initialize[1].choice, "");
}

TEST_F(InitializePage, ChoicesAreClearedWhenThePageOpensAgain)
{
    units({1}, 0);
    ASSERT_EQ(open(kPage), kPage);
    select(1);
    press_id(33);
    // Goes to another page in between, so that the choice has to be gone after a real leave and
    // return.
    ASSERT_EQ(open(0x73140000), 0x73140000u);
    ASSERT_EQ(open(kPage), kPage);
    EXPECT_STREQ(Initialize[1].choice, "");
}

} // namespace
