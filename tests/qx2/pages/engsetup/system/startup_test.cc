// Start Up page in process: the subscriptions, the edited and reported
// copies with their marks, the buttons a unit allows, the lines Execute,
// the two Define operations and Power On File Load send.
#include "tests/qx2/pages/engsetup/system/sys_setup_fixture.h"

#include "qx2/draw/window.h"
#include "qx2/runtime/sysconf.h"
#include "tests/support/bytes.h"

namespace {

using namespace sys_fixture;
using namespace sys_setup_fixture;
using sysstartup::Startup;
using sysstartup::Startup_tly;

// The daemon addresses each field as this prefix, the item, "@" and the unit, for example
// "Engineering Setup@System@Start Up@Resume@SWR1"; kSU already ends in "@".
constexpr uint32_t kPage = 0x73140000;
constexpr const char *kSU = "Engineering Setup@System@Start Up@";

// Drives the page from both sides: report() plays a value arriving from the daemon, select() picks
// a list row counted from 0. Rows run panel, switchers, VQEs.
class StartupPage : public SetupPage {
protected:
    void report(const char *item, const char *unit, const char *value)
    {
        notify(std::string(kSU) + item + "@" + unit + "#" + value);
    }
    void select(int row) { lmsg(LMSG_LISTSEL, 1, row); }
};

TEST_F(StartupPage, CreationSubscribesTheUnitsAndReadsAutoLoadAndDestructionRemovesThem)
{
    // Two switchers with two VQEs each and the panel make seven units; at three items per unit
    // that is 21 subscriptions.
    units({1, 1}, 2);
    ASSERT_EQ(open(kPage), kPage);
    std::vector<std::string> want;
    for (const char *u : {"PNL1", "SWR1", "SWR2", "VQE1", "VQE2", "VQE3", "VQE4"})
        for (const char *i : {"Resume", "Setup", "Init Status"})
            want.push_back(testsupport::concat({"add ", kSU, i, "@", u}));
    auto adds = starting(sent(), "add Engineering Setup@System@Start Up@");
    EXPECT_EQ(adds, want);
    // Opening another page leaves this one, which must then remove what it subscribed.
    ASSERT_EQ(open(0x73150000), 0x73150000u);
    auto removes = starting(sent(), "remove Engineering Setup@System@Start Up@");
    ASSERT_EQ(removes.size(), 21u);
    EXPECT_EQ(removes[0], std::string("remove ") + kSU + "Resume@PNL1");
}

TEST_F(StartupPage, RowsStartUnknownAndFollowReportsUntilEdited)
{
    units({1}, 2);
    ASSERT_EQ(open(kPage), kPage);
    ASSERT_EQ(sysstartup::StartupMax, 4);
    EXPECT_EQ(cell(0, 1), "SWR1");
    EXPECT_EQ(cell(1, 1), "--");
    report("Resume", "SWR1", "Custom");
    report("Setup", "SWR1", "Factory");
    EXPECT_EQ(cell(1, 1), "Custom") << "SWR1 is row 1 after PNL1";
    EXPECT_EQ(cell(2, 1), "Factory");
    // Startup holds the edited copy and Startup_tly the reported one. Until a report equals the
    // edit, reports reach the reported copy alone.
    select(1);
    press_id(49); // Setup: User
    EXPECT_STREQ(Startup[1].setup, "User");
    EXPECT_STREQ(Startup_tly[1].setup, "Factory");
    report("Setup", "SWR1", "Factory");
    EXPECT_STREQ(Startup[1].setup, "User") << "an edited field keeps the edit";
    // Reporting "User" makes both copies equal and so ends the edit; the "Factory" that follows is
    // taken into both.
    report("Setup", "SWR1", "User");
    report("Setup", "SWR1", "Factory");
    EXPECT_STREQ(Startup[1].setup, "Factory") << "once reported equal it follows again";
}

TEST_F(StartupPage, ReportForAUnitWithoutRowChangesNothing)
{
    units({1}, 2);
    ASSERT_EQ(open(kPage), kPage);
    // The units here are PNL1, SWR1, VQE1 and VQE2, so neither report below finds a row. The byte
    // comparison also catches a write into a row past the last one in use.
    sysstartup::Row before[16];
    std::memcpy(before, Startup_tly, sizeof before);
    report("Resume", "VQE4", "Custom");
    report("Resume", "PNL2", "Custom");
    EXPECT_EQ(std::memcmp(before, Startup_tly, sizeof before), 0);
}

TEST_F(StartupPage, ResumeGreysTheOtherGroupsAndIsRefusedToEffectsProcessorsAndXModels)
{
    // Rows are PNL1, SWR1, SWR2 (model 512) and VQE1. A button state of 1 means disabled, 0
    // usable.
    units({1, 512}, 1);
    ASSERT_EQ(open(kPage), kPage);
    select(1);
    EXPECT_EQ(button_state(33), 0);
    press_id(33); // Resume
    for (int id : {49, 50, 51, 52})
        EXPECT_EQ(button_state(id), 1) << id;
    press_id(34); // Custom
    for (int id : {49, 50, 51, 52})
        EXPECT_EQ(button_state(id), 0) << id;
    select(2); // SWR2, model 512
    EXPECT_EQ(button_state(33), 1);
    select(3); // VQE1
    EXPECT_EQ(button_state(33), 1);
    select(0);
    EXPECT_EQ(button_state(33), 0);
}

TEST_F(StartupPage, ExecuteSendsOnlyEditedFieldsInRowAndFieldOrder)
{
    units({1}, 1);
    ASSERT_EQ(open(kPage), kPage);
    // Nine reports make both copies equal in all fields, so the three edits below are the sole
    // differences Execute can find.
    for (const char *u : {"PNL1", "SWR1", "VQE1"})
        for (const char *i : {"Resume", "Setup", "Init Status"})
            report(i, u, "Custom");
    sent();
    press_id(54);
    ASSERT_EQ(GetWindow(), 5) << "the box stands even with nothing edited";
    answer_window();
    EXPECT_TRUE(starting(sent(), "put ").empty());
    // The edits are made against the expected order, VQE1 before SWR1 and Initial Status before
    // Setup, to show that the lines follow the table and not the order of the touches.
    select(2);
    press_id(52); // Initial Status: Factory
    press_id(50); // Setup: Factory
    select(1);
    press_id(33); // Resume
    press("LOCAL@Engineering Setup@System@Start Up@Execute");
    ASSERT_EQ(GetWindow(), 5);
    answer_window();
    EXPECT_EQ(starting(sent(), "put "),
              (std::vector<std::string>{std::string("put ") + kSU + "Resume@SWR1#Resume",
                                        std::string("put ") + kSU + "Setup@VQE1#Factory",
                                        std::string("put ") + kSU + "Init Status@VQE1#Factory"}));
    EXPECT_STREQ(Startup_tly[1].resume, "Custom") << "the reported copy waits for the report";
}

TEST_F(StartupPage, ClearPutsTheReportedValuesBack)
{
    units({1}, 0);
    ASSERT_EQ(open(kPage), kPage);
    report("Resume", "SWR1", "Custom");
    select(1);
    press_id(33);
    EXPECT_STREQ(Startup[1].resume, "Resume");
    // 53 is Clear, which takes the edited field back from the reported copy.
    press_id(53);
    EXPECT_STREQ(Startup[1].resume, "Custom");
}

TEST_F(StartupPage, DualLinkCopiesSwitcherEditsAndDefinesBothSwitchers)
{
    units({1, 1}, 0);
    // Word 26 of the first switcher's function list is the flag isDualProc_DualLink() answers
    // from; the assertion makes sure the rest runs in that mode.
    DEV_Swr[0].funclist[26] = 1;
    ASSERT_EQ(isDualProc_DualLink(), 1);
    ASSERT_EQ(open(kPage), kPage);
    select(1);
    press_id(49); // Setup: User on SWR1
    EXPECT_STREQ(Startup[2].setup, "User");
    sent();
    // 37 is Setup Define. With SWR1 alone selected it still sends one line per switcher, in
    // switcher order.
    press_id(37);
    answer_window();
    EXPECT_EQ(starting(sent(), "put "),
              (std::vector<std::string>{std::string("put ") + kSU + "Setup Define#SWR1",
                                        std::string("put ") + kSU + "Setup Define#SWR2"}));
    EXPECT_EQ(GetWindow(), 0) << "the progress box has closed";
}

TEST_F(StartupPage, DefineWithoutDualLinkNamesTheSelectedUnitOnly)
{
    units({1, 1}, 0);
    ASSERT_EQ(open(kPage), kPage);
    select(2);
    sent();
    // 38 is Initial Status Define; its line spells out "Initial Status" where the field's item is
    // "Init Status".
    press_id(38);
    answer_window();
    EXPECT_EQ(starting(sent(), "put "),
              (std::vector<std::string>{testsupport::concat({"put ", kSU, "Initial Status Define#SWR2"})}));
}

TEST_F(StartupPage, PowerOnFileLoadSendsTheOppositeOfItsLamp)
{
    units({1}, 0);
    ASSERT_EQ(open(kPage), kPage);
    EXPECT_TRUE(has(sent(), "read Info@Operation Setup Data@Auto Load"));
    // The press sends the wanted value; the lamp is checked after the daemon's report, and the
    // next press then asks for false.
    press_id(35);
    EXPECT_TRUE(has(sent(), "put Info@Operation Setup Data@Auto Load#true"));
    notify("Info@Operation Setup Data@Auto Load#true");
    EXPECT_EQ(BT_GetOnOff(35), 1);
    press_id(35);
    EXPECT_TRUE(has(sent(), "put Info@Operation Setup Data@Auto Load#false"));
}

TEST_F(StartupPage, EditsSurviveLeavingThePageByUnitName)
{
    units({1}, 1);
    ASSERT_EQ(open(kPage), kPage);
    // Row 2 is VQE1, after PNL1 and SWR1.
    select(2);
    press_id(50);
    ASSERT_EQ(open(0x73150000), 0x73150000u);
    units({}, 1); // the switcher has gone: VQE1 moves to row 1
    ASSERT_EQ(open(kPage), kPage);
    ASSERT_EQ(sysstartup::StartupMax, 2);
    EXPECT_STREQ(Startup[1].name, "VQE1");
    // Had the edit been kept by row number, it would still sit at row 2, which no longer exists.
    EXPECT_STREQ(Startup[1].setup, "Factory");
}

TEST_F(StartupPage, LockedPageDisablesEveryButton)
{
    units({1}, 0);
    // The lock has to be in place before the page opens, as the button states are read straight
    // after opening.
    lock_file(root, {kPage});
    ASSERT_EQ(open(kPage), kPage);
    for (int id : {33, 34, 35, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(button_state(id), 1) << id;
}

} // namespace
