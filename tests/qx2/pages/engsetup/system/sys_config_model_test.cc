// The System Config, Format and Aspect models: reported values against
// edits, the operator's changes, the marks and the lines Execute sends.
#include "qx2/pages/engsetup/system/sys_config_model.h"

#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The models are global tables: the plain name is the edited copy, the _tly name the reported
// copy, and the Stat name holds one mark per cell, 3 for a changed cell and 0 for an unchanged
// one. In Stat the column after the name is 1, so a panel's master is column 3 and its mode column
// 4.
class SysModel : public swr_page_kit::PageTest {
protected:
    // Puts the globals the models read back to known values, since one test would otherwise see
    // what the one before it left. The final sent() throws away lines queued so far, so a test
    // compares its own lines alone.
    void SetUp() override
    {
        swr_page_kit::PageTest::SetUp();
        SysConfigModel_Reset();
        DeviceTables_Reset();
        SYS_ConfigChange = 0;
        SYS_RefSwrType = SYS_TargetSwrType = 1;
        SYS_3DMode = 0;
        GL_FMDataPortDisable[0] = GL_FMDataPortDisable[1] = 0;
        sent();
    }
    // This panel's units: its panel, its switchers and its VQEs, in the
    // order of DEV_MyAll.
    static void units(std::initializer_list<const char *> names)
    {
        // Setting the counts to zero drops the former units. Records are then handed out by
        // position within their kind, not by the number in the name: in {"PNL3", "VQE2", "VQE1"}
        // VQE2 gets DEV_Vqe[0]. A name that begins with neither PNL nor SWR is taken as a VQE.
        SYS_MyPnlMax = SYS_MySwrMax = SYS_MyVqeMax = SYS_MyAllMax = 0;
        for (const char *n : names) {
            DevRecord *rec = nullptr;
            if (!std::strncmp(n, "PNL", 3)) {
                rec = &DEV_Pnl[SYS_MyPnlMax];
                DEV_MyPnl[SYS_MyPnlMax++] = rec;
            } else if (!std::strncmp(n, "SWR", 3)) {
                rec = &DEV_Swr[SYS_MySwrMax];
                DEV_MySwr[SYS_MySwrMax++] = rec;
            } else {
                rec = &DEV_Vqe[SYS_MyVqeMax];
                DEV_MyVqe[SYS_MyVqeMax++] = rec;
            }
            // Clears the model and the function list too, so a test must set those after calling
            // units().
            std::memset(rec, 0, sizeof *rec);
            std::strncpy(rec->name, n, 15);
            DEV_MyAll[SYS_MyAllMax++] = rec;
        }
    }
    // Looks a unit up by name because its record number need not match its name. The result is
    // nullptr for a name not given to units(), and the callers here use it unchecked.
    static DevRecord *vqe(const char *name)
    {
        for (int i = 0; i < SYS_MyVqeMax; i++)
            if (!std::strcmp(DEV_MyVqe[i]->name, name))
                return DEV_MyVqe[i];
        return nullptr;
    }
    // Joins a row of the edited copy into one text, name, both switchers, master, mode and remote,
    // so a single comparison also catches a change in a cell the test did not aim at.
    static std::string pnl(int r)
    {
        const SysConfPnlRow &p = SysConfPnl[r];
        return std::string(p.name) + "|" + p.swr1 + "|" + p.swr2 + "|" + p.master + "|" + p.mode + "|" + p.remote;
    }
    // The same for a switcher row: name, four VQE cells, then the data port cell.
    static std::string swr(int r)
    {
        const SysConfSwrRow &s = SysConfSwr[r];
        return std::string(s.name) + "|" + s.vqe[0] + "|" + s.vqe[1] + "|" + s.vqe[2] + "|" + s.vqe[3] + "|" +
               s.dataport;
    }
    // Two panels and one or two switchers as the daemon reports them.
    static void system(std::initializer_list<const char *> panels, std::initializer_list<const char *> switchers)
    {
        // Panels are reported before switchers, in the order given, which fixes their row numbers.
        // An ASSERT in this helper leaves the helper alone; the calling test carries on after it.
        for (const char *p : panels)
            ASSERT_EQ(sysconf_pnllist(p), 0) << p;
        for (const char *s : switchers)
            ASSERT_EQ(sysconf_swrlist(s), 0) << s;
    }
};

// ------------------------------------------------------------ System Config

TEST_F(SysModel, PanelAssignReportFillsANewRowAndTheModeFollows)
{
    // The fields are panel, first switcher, second switcher and the Network, Tally and GPI master
    // flags. So 1,1,2,true,true,false gives PNL1, SWR1, SWR2 and "Network, Tally", while mode and
    // remote stay "?" until they are reported themselves.
    ASSERT_EQ(sysconf_pnllist("1,1,2,true,true,false"), 0);
    EXPECT_EQ(SysConfPnlMax, 1);
    EXPECT_EQ(pnl(0), "PNL1|SWR1|SWR2|Network, Tally|?|?");
    EXPECT_EQ(SysConfPnlSelect, 0);
    ASSERT_EQ(sysconf_sysopemode_tly("PNL1", "Dual Proc"), 0);
    EXPECT_EQ(pnl(0), "PNL1|SWR1|SWR2|Network, Tally|Dual Proc|?");
    EXPECT_EQ(sysconf_pnl_diff(), 0);
}

TEST_F(SysModel, MasterTextFromTheThreeFlags)
{
    struct Case {
        const char *value, *master;
    } cases[] = {
        {"1,1,0,false,false,false", ""},     {"1,1,0,true,false,false", "Network"},
        {"1,1,0,false,true,false", "Tally"}, {"1,1,0,false,false,true", "GPI"},
        {"1,1,0,true,true,true", "Network, Tally, GPI"},
        {"1,1,0,True,false,true", "GPI"}, // a flag is true only when it is "true"
    };
    // The reset makes every case the first report of a fresh row, so no text of the case before
    // can remain in it. Both copies are checked, because an unedited row has to follow the report.
    for (const Case &c : cases) {
        SysConfigModel_Reset();
        ASSERT_EQ(sysconf_pnllist(c.value), 0) << c.value;
        EXPECT_STREQ(SysConfPnl_tly[0].master, c.master) << c.value;
        EXPECT_STREQ(SysConfPnl[0].master, c.master) << c.value;
    }
}

TEST_F(SysModel, ReportsWithAWrongShapeAreIgnored)
{
    // One good row first, so that a refused report which still added or changed the count would
    // show at the SysConfPnlMax check.
    ASSERT_EQ(sysconf_pnllist("1,1,0,true,false,false"), 0);
    struct Case {
        const char *value;
        int result;
    } cases[] = {
        {"2,1,0,true,false", -1},          {"2,1,0,true,false,false,true", -1}, {"", -1},
        {"256,1,0,true,false,false", -1},  {"2,x,0,true,false,false", -1},      {"-1,1,0,true,false,false", -1},
        {"KILL", -1},
    };
    // -1 stands for a value of the wrong shape: too few or too many fields, a field that is no
    // number, or a number out of range such as 256 or -1.
    for (const Case &c : cases)
        EXPECT_EQ(sysconf_pnllist(c.value), c.result) << c.value;
    EXPECT_EQ(SysConfPnlMax, 1);
    // Flags of "f" are accepted and count as false. These three reports fill the table to its four
    // rows, so PNL5 is well formed but finds no room and gives -2.
    for (const char *v : {"2,1,0,f,f,f", "3,1,0,f,f,f", "4,1,0,f,f,f"})
        ASSERT_EQ(sysconf_pnllist(v), 0);
    EXPECT_EQ(sysconf_pnllist("5,1,0,false,false,false"), -2);
    EXPECT_EQ(SysConfPnlMax, 4);
    // A mode report may open a row of its own, so with the table full it fails with -2 as well.
    EXPECT_EQ(sysconf_sysopemode_tly("PNL5", "Single Proc"), -2);
    // A switcher is reported with two or four VQEs; one, three or five are refused. Both values
    // here name SWR1 and share one row, which leaves the second and last row for SWR2 below and
    // none for SWR3.
    for (const char *v : {"1,1,2", "1,1,2,3,4"})
        EXPECT_EQ(sysconf_swrlist(v), 0) << v;
    for (const char *v : {"1,1", "1,1,2,3", "1,1,2,3,4,5", "1,300,2"})
        EXPECT_EQ(sysconf_swrlist(v), -1) << v;
    ASSERT_EQ(sysconf_swrlist("2,3,4"), 0);
    EXPECT_EQ(sysconf_swrlist("3,1,2"), -2);
    EXPECT_EQ(SysConfSwrMax, 2);
}

TEST_F(SysModel, EditedModeSurvivesReportsOfTheOldModeAndOfOtherPanels)
{
    system({"1,1,0,true,true,false", "2,1,0,false,false,false"}, {});
    sysconf_sysopemode_tly("PNL1", "Single Proc");
    sysconf_sysopemode_tly("PNL2", "Single Proc");
    SysConfPnlSelect = 0;
    sysconf_sysopemode_sel("Dual Simul");
    // The daemon repeats the old mode for the edited panel and sends a new one for the other. PNL1
    // must keep "Dual Simul" with its mark, PNL2 must follow without one.
    sysconf_sysopemode_tly("PNL1", "Single Proc");
    sysconf_sysopemode_tly("PNL2", "Single Simul");
    EXPECT_STREQ(SysConfPnl[0].mode, "Dual Simul");
    EXPECT_EQ(SysConfPnlStat[0][4], 3);
    EXPECT_STREQ(SysConfPnl[1].mode, "Single Simul");
    EXPECT_EQ(SysConfPnlStat[1][4], 0);
    // "Single Proc 3G" shows as "Single Proc"
    sysconf_sysopemode_tly("PNL2", "Single Proc 3G");
    EXPECT_STREQ(SysConfPnl_tly[1].mode, "Single Proc");
    EXPECT_STREQ(SysConfPnl[1].mode, "Single Proc");
}

TEST_F(SysModel, ModeReportBeforeThePanelAssignLeavesQuestionMarks)
{
    // Reports may come in any order: the mode opens the row, and the later panel assignment fills
    // the same row, found by its name. The second switcher 0 then shows as "--", which differs
    // from the "?" of a cell not reported.
    sysconf_sysopemode_tly("PNL3", "Dual Proc");
    EXPECT_EQ(pnl(0), "PNL3|?|?|?|Dual Proc|?");
    sysconf_pnllist("3,2,0,false,true,false");
    EXPECT_EQ(pnl(0), "PNL3|SWR2|--|Tally|Dual Proc|?");
    // Text after "Mode2" is dropped from the value.
    sysconf_remote_tly("Mode2xyz");
    EXPECT_EQ(pnl(0), "PNL3|SWR2|--|Tally|Dual Proc|Mode2");
}

TEST_F(SysModel, SwitcherAssignInTheFourVqeLayout)
{
    SysConf6444X = 1;
    ASSERT_EQ(sysconf_swrlist("1,1,2"), 0);
    EXPECT_EQ(swr(0), "SWR1|VQE1|VQE2|--|--|--");
    // In this layout SWR2 shows its first two VQEs, though four were reported, while SWR1 below
    // shows all four.
    ASSERT_EQ(sysconf_swrlist("2,3,4,5,6"), 0);
    EXPECT_EQ(swr(1), "SWR2|VQE3|VQE4|--|--|--");
    ASSERT_EQ(sysconf_swrlist("1,1,2,3,4"), 0);
    EXPECT_EQ(swr(0), "SWR1|VQE1|VQE2|VQE3|VQE4|--");
    SysConf6444X = 0;
    // Emptying the tables makes the next report open a new row, so the four cells can't be left
    // over from the layout above.
    SysConfigModel_Reset();
    sysconf_swrlist("1,1,2,3,4");
    EXPECT_EQ(swr(0), "SWR1|VQE1|VQE2|VQE3|VQE4|--");
}

TEST_F(SysModel, ReportedSwitchersNoLongerOverwriteEditsOnceAnAssignPageWasOpen)
{
    // A set data port word, 3 here, shows as "Enable" although the variable is named Disable; 0
    // shows as "--", as the row of SWR2 at the end has it.
    GL_FMDataPortDisable[0] = 3;
    system({}, {"1,1,2"});
    EXPECT_EQ(swr(0), "SWR1|VQE1|VQE2|--|--|Enable");
    // With SYS_ConfigChange at 1 a report of a known switcher leaves its edited row alone, so VQE3
    // and its mark outlive the repeated "1,1,2".
    SYS_ConfigChange = 1;
    SysConfSwrSelect = 0;
    sysconf_swr_vqe1_sel("VQE3");
    sysconf_swrlist("1,1,2");
    EXPECT_EQ(swr(0), "SWR1|VQE3|VQE2|--|--|Enable");
    EXPECT_EQ(SysConfSwrStat[0][1], 3);
    // a switcher that was not known yet still shows
    sysconf_swrlist("2,3,4");
    EXPECT_EQ(swr(1), "SWR2|VQE3|VQE4|--|--|--");
}

TEST_F(SysModel, DataPortReportAndTheChangeFlag)
{
    system({}, {"1,1,2", "2,3,4"});
    // The unit comes from the end of the path, so the whole path is passed. The value needs two
    // numbers: "1" alone gives -1, and SWR3, which has no row, gives -2.
    EXPECT_EQ(sysconf_fmdataport_tly("Info@System Setup Data@FM Data Port Disable@SWR2", "1,1"), 0);
    EXPECT_STREQ(SysConfSwr_tly[1].dataport, "Enable");
    EXPECT_EQ(SysConfSwrStat[1][5], 3);
    EXPECT_EQ(SysConf_FMDataPortChg, 0); // the edited cell reads "--"
    EXPECT_EQ(sysconf_fmdataport_tly("Info@System Setup Data@FM Data Port Disable@SWR2", "1"), -1);
    EXPECT_EQ(sysconf_fmdataport_tly("Info@System Setup Data@FM Data Port Disable@SWR3", "1,1"), -2);
    // Clear copies the reported row to the edited one, which is how "Enable" finally reaches the
    // edited cell.
    sysconf_clear_sel();
    EXPECT_EQ(swr(1), "SWR2|VQE3|VQE4|--|--|Enable");
    SysConfSwrSelect = 0;
    // Each call flips the data port cell of the selected row. The first makes it differ from the
    // report and the second brings it back, so the change flag falls to 0 again.
    sysconf_swr_fmdataport_sel();
    EXPECT_EQ(SysConf_FMDataPortChg, 1);
    sysconf_swr_fmdataport_sel();
    EXPECT_EQ(SysConf_FMDataPortChg, 0);
    EXPECT_EQ(sysconf_swr_diff(), 0);
}

TEST_F(SysModel, SecondSwitcherOfAPanelWithOneSwitcher)
{
    system({"1,1,0,true,true,false"}, {"1,1,2"});
    SysConfPnlSelect = 0;
    // 2nd SWR1 on a panel whose 1st is SWR1 and 2nd is "--": SWR2 becomes
    // the 1st, SWR1 the 2nd; SWR1 again clears the 2nd
    sysconf_pnl_swr2_sel("SWR1");
    EXPECT_EQ(pnl(0), "PNL1|SWR2|SWR1|Network, Tally|?|?");
    // SWR2 was not reported, so the model adds a provisional row for it: one reported row and one
    // in SysConfSwrNext make two. Its VQE cells are empty yet marked, as no report stands behind
    // them.
    EXPECT_EQ(SysConfSwrNext, 1);
    EXPECT_EQ(sysconf_swr_rows(), 2);
    EXPECT_EQ(swr(1), "SWR2|--|--|--|--|--");
    EXPECT_EQ(SysConfSwrStat[1][1], 3);
    sysconf_pnl_swr2_sel("SWR1");
    EXPECT_EQ(pnl(0), "PNL1|SWR2|--|Network, Tally|?|?");
    // With the second switcher gone from the panel, the provisional row goes too.
    EXPECT_EQ(SysConfSwrNext, 0);
    EXPECT_EQ(sysconf_swr_rows(), 1);
}

TEST_F(SysModel, FirstSwitcherSwapsWithTheSecond)
{
    system({"1,1,2,false,false,false"}, {"1,1,2", "2,3,4"});
    SysConfPnlSelect = 0;
    // SWR2 is already the second switcher, so choosing it as the first exchanges the two and
    // leaves no duplicate. Choosing it again changes nothing: unlike the second switcher, the
    // first can't be switched off by a repeat.
    sysconf_pnl_swr1_sel("SWR2");
    EXPECT_EQ(pnl(0), "PNL1|SWR2|SWR1||?|?");
    sysconf_pnl_swr1_sel("SWR2");
    EXPECT_EQ(pnl(0), "PNL1|SWR2|SWR1||?|?");
}

TEST_F(SysModel, SecondSwitcherWithTwoKnownSwitchersDropsSharedVqes)
{
    system({"1,1,0,false,false,false"}, {"1,1,2", "2,2,4"});
    SysConfPnlSelect = 0;
    // Empties the edited row of SWR2 while its report, VQE2 and VQE4, stays. The choice below
    // fills the row from the report, but VQE2 already belongs to SWR1, so that cell becomes "--"
    // and VQE4 is kept.
    SysConfSwr[1] = {};
    sysconf_pnl_swr2_sel("SWR2");
    EXPECT_EQ(pnl(0), "PNL1|SWR1|SWR2||?|?");
    EXPECT_EQ(swr(0), "SWR1|VQE1|VQE2|--|--|--");
    EXPECT_EQ(swr(1), "SWR2|--|VQE4|--|--|--");
}

TEST_F(SysModel, MasterRolesMoveAndPnl4IsNoTallyMaster)
{
    // The rows are PNL1, PNL2 and PNL4, so selection 2 means PNL4 and not PNL3.
    system({"1,1,0,true,true,false", "2,1,0,false,false,false", "4,1,0,false,false,false"}, {});
    SysConfPnlSelect = 2;
    // A result of 1 is a refusal and must leave both the old holder and the selected panel as they
    // were.
    EXPECT_EQ(sysconf_pnl_master_sel("Tally"), 1);
    EXPECT_STREQ(SysConfPnl[0].master, "Network, Tally");
    EXPECT_STREQ(SysConfPnl[2].master, "");
    SysConfPnlSelect = 1;
    // A role has one holder: giving Tally to PNL2 takes it from PNL1, which keeps Network and gets
    // a mark although it is not the selected row.
    EXPECT_EQ(sysconf_pnl_master_sel("Tally"), 0);
    EXPECT_STREQ(SysConfPnl[0].master, "Network");
    EXPECT_STREQ(SysConfPnl[1].master, "Tally");
    EXPECT_EQ(SysConfPnlStat[0][3], 3);
    sysconf_pnl_master_sel("GPI");
    EXPECT_STREQ(SysConfPnl[1].master, "Tally, GPI");
    // Choosing a role the panel already holds takes it away; GPI, added before, must remain.
    sysconf_pnl_master_sel("Tally");
    EXPECT_STREQ(SysConfPnl[1].master, "GPI");
    // The remote mode belongs to the system and not to a panel, so a choice made with PNL2
    // selected shows in all three rows.
    sysconf_pnl_remote_sel("Mode2");
    for (int r = 0; r < 3; r++)
        EXPECT_STREQ(SysConfPnl[r].remote, "Mode2") << r;
}

TEST_F(SysModel, VqeChoicesSwapBetweenCells)
{
    system({}, {"1,1,2", "2,3,4"});
    SysConfSwrSelect = 0;
    // VQE2 sits in the second cell, so the two cells trade and no VQE appears twice.
    sysconf_swr_vqe1_sel("VQE2");
    EXPECT_EQ(swr(0), "SWR1|VQE2|VQE1|--|--|--");
    // The cell already holds VQE2, so the repeated choice empties it.
    sysconf_swr_vqe1_sel("VQE2");
    EXPECT_EQ(swr(0), "SWR1|--|VQE1|--|--|--");
    // VQE4 belongs to SWR2. It moves to the second cell of SWR1, and the VQE1 that was there goes
    // to the cell VQE4 left, so the exchange reaches across rows.
    sysconf_swr_vqe2_sel("VQE4");
    EXPECT_EQ(swr(0), "SWR1|--|VQE4|--|--|--");
    EXPECT_EQ(swr(1), "SWR2|VQE3|VQE1|--|--|--");
}

TEST_F(SysModel, FourVqeTogglesOfTheSecondSwitcherFillItsFirstColumns)
{
    SysConf6444X = 1;
    // The zeros in "2,0,0" mean no VQE, so SWR2 begins with empty cells.
    system({}, {"1,1,2,3,4", "2,0,0"});
    SysConfSwrSelect = 1;
    // The second argument is the state before the touch: 0 puts the VQE in, 1 takes it out. VQE1
    // is not offered to the second switcher, so this call has no effect.
    sysconf_swr_vqe_sel(1, 0);
    EXPECT_EQ(swr(1), "SWR2|--|--|--|--|--");
    // On SWR2 the column is two less than on SWR1: VQE3 goes to the first cell and VQE4 to the
    // second. Taking VQE3 out later leaves its cell empty and does not move VQE4 up.
    sysconf_swr_vqe_sel(3, 0);
    sysconf_swr_vqe_sel(4, 0);
    EXPECT_EQ(swr(1), "SWR2|VQE3|VQE4|--|--|--");
    sysconf_swr_vqe_sel(3, 1);
    EXPECT_EQ(swr(1), "SWR2|--|VQE4|--|--|--");
    // SWR1 uses one column per VQE number, so VQE4 leaves the fourth cell. VQE3 is still there: in
    // this layout adding it to SWR2 did not take it from SWR1.
    SysConfSwrSelect = 0;
    sysconf_swr_vqe_sel(4, 1);
    EXPECT_EQ(swr(0), "SWR1|VQE1|VQE2|VQE3|--|--");
    EXPECT_EQ(SysConfSwrStat[0][4], 3);
}

TEST_F(SysModel, SwitcherSelectionStaysOnTheFirstRowWithoutASecondSwitcher)
{
    system({"1,1,0,false,false,false"}, {"1,1,2", "2,3,4"});
    // The answer depends on the selected panel row. PNL1 has no second switcher at first, then the
    // new report gives it SWR2 and the lock ends.
    SysConfPnlSelect = 0;
    EXPECT_EQ(sysconf_swr_locked_to_first(), 1);
    sysconf_pnllist("1,1,2,false,false,false");
    EXPECT_EQ(sysconf_swr_locked_to_first(), 0);
}

TEST_F(SysModel, FourVqeLayoutOnlyForTheTargetModelsWithoutASecondSwitcher)
{
    struct Case {
        int ref, second, expect;
    } cases[] = {{512, 0, 1}, {1024, 0, 1}, {512, 2, 0}, {256, 0, 0}, {1, 0, 0}, {64, 0, 0}};
    SYS_MyPnl = 1;
    for (const Case &c : cases) {
        SYS_RefSwrType = c.ref;
        // SYS_PnlAssign is indexed by the panel number, here SYS_MyPnl at 1, with the second
        // switcher in column 1. Model 512 gives the layout when that is 0 and loses it when it is
        // 2.
        SYS_PnlAssign[1][1] = c.second;
        EXPECT_EQ(sysconf_is_6444x(), c.expect) << c.ref << " " << c.second;
    }
}

TEST_F(SysModel, ExecuteSendsTheWholeConfiguration)
{
    // This panel is PNL2, which is why the mode read near the end of the list names PNL2 alone,
    // while the modes are sent for both panels.
    SYS_MyPnl = 2;
    GL_FMDataPortDisable[1] = 1;
    system({"1,1,0,true,false,false", "2,2,0,false,true,false"}, {"1,1,2", "2,3,4"});
    sysconf_sysopemode_tly("PNL1", "Single Proc");
    sysconf_sysopemode_tly("PNL2", "Dual Simul");
    sysconf_remote_tly("Mode1");
    // The selected row must not limit what is sent: the lines below cover both panels and both
    // switchers.
    SysConfPnlSelect = 1;
    // The three parts are called in the order the run needs them: the configuration ending with
    // Execute, then the modes, then the reads. In the data port lines the first number is the
    // stored word, 0 for SWR1 and 1 for SWR2.
    sysconf_execute_send_config();
    sysconf_execute_send_modes();
    sysconf_execute_send_reads();
    EXPECT_EQ(sent(), (Lines{
                          "put Info@System Setup Data@FM Data Port Disable@SWR1#0,1",
                          "put Info@System Setup Data@FM Data Port Disable@SWR2#1,1",
                          "put Engineering Setup@System@Network Config@Define#true",
                          "put Engineering Setup@System@System Config@Panel Assign#1,1,0,true,false,false",
                          "put Engineering Setup@System@System Config@Panel Assign#2,2,0,false,true,false",
                          "put Engineering Setup@System@System Config@S-Bus Remote#Mode1",
                          "put Engineering Setup@System@System Config@Switcher Assign#1,1,2",
                          "put Engineering Setup@System@System Config@Switcher Assign#2,3,4",
                          "put Engineering Setup@System@System Config@Execute#true",
                          "put Engineering Setup@System@System Config@System Operation Mode@PNL1#Single Proc",
                          "put Engineering Setup@System@System Config@System Operation Mode@PNL2#Dual Simul",
                          "put Engineering Setup@System@System Config@Setup Target#3",
                          "read Info@System Setup Data@FM Data Port Disable@SWR1",
                          "read Info@System Setup Data@FM Data Port Disable@SWR2",
                          "read Engineering Setup@System@System Config@Panel Assign",
                          "read Engineering Setup@System@System Config@Switcher Assign",
                          "read Engineering Setup@System@System Config@System Operation Mode@PNL2",
                          "remove Engineering Setup@System@System Config@S-Bus Remote",
                      }));
    // The switcher rows are empty afterwards and wait for the report the reads ask for. With
    // SYS_ConfigChange back at 0 that report is free to fill the edited copy.
    EXPECT_EQ(SysConfSwrMax, 0);
    EXPECT_EQ(SYS_ConfigChange, 0);
}

TEST_F(SysModel, ExecuteInTheFourVqeLayoutSendsFourVqesForSwr1Only)
{
    SysConf6444X = 1;
    // With the active line at 6 the shown mode "Single Proc" goes out as "Single Proc 3G", the
    // reverse of the shortening done when that mode is reported.
    SYS_RefSwrActiveLine = 6;
    system({"1,1,0,false,false,false"}, {"1,1,2,3,4", "2,3,4"});
    sysconf_sysopemode_tly("PNL1", "Single Proc");
    sysconf_execute_send_config();
    sysconf_execute_send_modes();
    // In this layout no data port lines are sent and both Switcher Assign lines have four VQE
    // places. SWR2 holds VQE3 and VQE4, so its last two places are 0.
    EXPECT_EQ(sent(), (Lines{
                          "put Engineering Setup@System@Network Config@Define#true",
                          "put Engineering Setup@System@System Config@Panel Assign#1,1,0,false,false,false",
                          "put Engineering Setup@System@System Config@Switcher Assign#1,1,2,3,4",
                          "put Engineering Setup@System@System Config@Switcher Assign#2,3,4,0,0",
                          "put Engineering Setup@System@System Config@Execute#true",
                          "put Engineering Setup@System@System Config@System Operation Mode@PNL1#Single Proc 3G",
                          "put Engineering Setup@System@System Config@Setup Target#1",
                      }));
}

// ------------------------------------------------------------------ Format

TEST_F(SysModel, SignalNameFromRateAndLine)
{
    struct Case {
        const char *rate, *line, *signal;
    } cases[] = {
        {"30/60", "1080PsF", "1080PsF/30"},        {"30/60", "1080i", "1080i/60"},
        {"30/60", "720p", ""},                     {"29.97/59.94", "1080PsF", "1080PsF/29.97"},
        {"29.97/59.94", "1080i", "1080i/59.94"},   {"29.97/59.94", "720p", "720P/59.94"},
        {"29.97/59.94", "576i", ""},               {"29.97/59.94", "480i", "480i/59.94"},
        {"29.97/59.94", "1080p", "1080P/59.94"},   {"25/50", "1080PsF", "1080PsF/25"},
        {"25/50", "1080i", "1080i/50"},            {"25/50", "720p", "720P/50"},
        {"25/50", "576i", "576i/50"},              {"25/50", "480i", ""},
        {"25/50", "1080p", "1080P/50"},            {"24", "1080PsF", "1080PsF/24"},
        {"24", "1080i", ""},                       {"23.976", "1080PsF", "1080PsF/23.976"},
        {"25/50", "720P", ""},                     {"50", "1080i", ""},
    };
    // Rate and line must match a known pair exactly. "720p" at "25/50" gives "720P/50", but "720P"
    // or a rate of "50" gives an empty name, and so does a pair that does not exist, such as 576i
    // at 29.97/59.94.
    for (const Case &c : cases)
        EXPECT_STREQ(format_signal_name(c.rate, c.line), c.signal) << c.rate << "," << c.line;
    EXPECT_EQ(format_get_formatid("1080P/59.94"), 14);
    EXPECT_EQ(format_get_formatid("1080i/60"), 6);
    // The 6444X list has an order of its own and lacks some signals, so its numbers can't be
    // exchanged with those of format_get_formatid.
    EXPECT_EQ(format_get_formatid_6444x("1080i/60"), -1);
    EXPECT_EQ(format_get_formatid_6444x("1080PsF/25"), 9);
    // An empty name is not refused but gives 7, while an unknown one such as "720P" gives -1.
    EXPECT_EQ(format_get_formatid(""), 7);
    EXPECT_EQ(format_get_formatid("720P"), -1);
}

TEST_F(SysModel, VideoFormatReportShowsTheSignalName)
{
    // units() decides the rows: PNL1 is 0, SWR1 is 1 and VQE1 is 2, an order the Format tests with
    // these units rely on.
    units({"PNL1", "SWR1", "VQE1"});
    format_init(0);
    ASSERT_EQ(FormatMax, 3);
    EXPECT_EQ(format_videoformat_tly("SWR1", "25/50,720p"), 0);
    EXPECT_STREQ(Format[1].signal, "720P/50");
    // The blank after the comma is skipped but the capital P is kept, so the line is stored, no
    // signal name fits, and the report still counts as taken. A value without a line, or a unit
    // without a row, gives -1.
    EXPECT_EQ(format_videoformat_tly("SWR1", "25/50, 720P"), 0);
    EXPECT_STREQ(Format[1].line, "720P");
    EXPECT_STREQ(Format[1].signal, "");
    EXPECT_EQ(format_videoformat_tly("SWR1", "25/50"), -1);
    EXPECT_EQ(format_videoformat_tly("SWR2", "25/50,720p"), -1);
}

TEST_F(SysModel, ReportWhileEditedKeepsTheEditMarked)
{
    units({"PNL1", "SWR1", "VQE1"});
    format_init(0);
    format_videoformat_tly("SWR1", "29.97/59.94,1080i");
    format_reference_tly("SWR1", "BB");
    FormatSelect = 1;
    format_reffmt_sel("Tri Sync");
    // Format_Chg tells what kind of change is pending: 0 none, 3 the reference alone, 1 a signal
    // format. The signal outranks the reference, so the value goes from 3 to 1 below while both
    // are edited.
    EXPECT_EQ(Format_Chg, 3);
    format_reference_tly("SWR1", "BB");
    EXPECT_STREQ(Format[1].reference, "Tri Sync");
    EXPECT_EQ(FormatStat[1][3], 3);
    format_signalformat_change(5);
    EXPECT_EQ(Format_Chg, 1);
    // The old signal reported again must not undo the edit, just as with the reference above.
    format_videoformat_tly("SWR1", "29.97/59.94,1080i");
    EXPECT_STREQ(Format[1].signal, "1080i/50");
    EXPECT_EQ(FormatStat[1][1], 3);
    format_clear_sel();
    EXPECT_EQ(Format_Chg, 0);
    EXPECT_STREQ(Format[1].signal, "1080i/59.94");
    EXPECT_STREQ(Format[1].reference, "BB");
}

TEST_F(SysModel, SignalChoiceForcesReferencesOutsideThePanelRow)
{
    struct Case {
        int id;
        const char *reference;
    } cases[] = {{7, "Tri Sync"}, {9, "Tri Sync"}, {12, "Tri Sync"}, {3, "BB"}, {5, "x"}};
    for (const Case &c : cases) {
        SysConfigModel_Reset();
        units({"PNL1", "SWR1", "VQE1"});
        format_init(0);
        // The "x" is no real reference; it shows which cells a choice leaves alone. Choice 5 keeps
        // it in all rows, while 7 and 3 replace it in the switcher and VQE rows but not in the
        // panel's.
        for (int r = 0; r < 3; r++)
            std::strcpy(Format[r].reference, "x");
        format_signalformat_change(c.id);
        EXPECT_STREQ(Format[0].reference, "x") << c.id;
        EXPECT_STREQ(Format[1].reference, c.reference) << c.id;
        EXPECT_STREQ(Format[2].reference, c.reference) << c.id;
        // The choice number counts from 1, the table from 0. The signal goes to all rows, the
        // panel included, unlike the reference.
        EXPECT_STREQ(Format[0].signal, FormatChoices[c.id - 1].signal);
    }
    // Numbers on either side of the list are refused with -1.
    EXPECT_EQ(format_signalformat_change(0), -1);
    EXPECT_EQ(format_signalformat_change(15), -1);
}

TEST_F(SysModel, RowsKeepTheirValuesWhenTheUnitsChange)
{
    units({"PNL1", "SWR1", "VQE1"});
    format_init(0);
    format_videoformat_tly("VQE1", "25/50,576i");
    // A second switcher pushes VQE1 from row 2 to row 3. The values are carried over by unit name,
    // in both copies, and the new SWR2 starts with blank cells.
    units({"PNL1", "SWR1", "SWR2", "VQE1"});
    format_init(1);
    ASSERT_EQ(FormatMax, 4);
    EXPECT_STREQ(Format[3].name, "VQE1");
    EXPECT_STREQ(Format[3].signal, "576i/50");
    EXPECT_STREQ(Format_tly[3].signal, "576i/50");
    EXPECT_STREQ(Format[2].name, "SWR2");
    EXPECT_STREQ(Format[2].fc1, " ");
    // With no units there are no rows: a valid choice is still accepted with 0 but has nothing to
    // change, so no change is pending.
    units({});
    format_init(0);
    EXPECT_EQ(FormatMax, 0);
    EXPECT_EQ(format_signalformat_change(3), 0);
    EXPECT_EQ(Format_Chg, 0);
}

TEST_F(SysModel, SignalExecuteLines)
{
    SYS_MyPnl = 1;
    units({"PNL1", "SWR1", "VQE1"});
    format_init(0);
    // Choice 13 is 1080P/50, sent as rate and line, "25/50,1080p". The panel gets a format line
    // alone; the other units get the reference first, empty here since none was reported.
    format_signalformat_change(13);
    format_execute_send_signal();
    EXPECT_EQ(sent(), (Lines{
                          "put Engineering Setup@System@Format@Video Format@PNL1#25/50,1080p",
                          "put Engineering Setup@System@Format@Reference@SWR1#",
                          "put Engineering Setup@System@Format@Video Format@SWR1#25/50,1080p",
                          "put Engineering Setup@System@Format@Reference@VQE1#",
                          "put Engineering Setup@System@Format@Video Format@VQE1#25/50,1080p",
                      }));
    // a 6444X system also sets the panel's operation mode
    SYS_RefSwrType = 512;
    // Model 512 without a second switcher on PNL1 makes the 6444X system. Its mode line comes
    // after the two lines of SWR1, at index 3: "Single Proc 3G" for 1080P/50 and "Single Proc" for
    // 1080i/50.
    SYS_PnlAssign[1][1] = 0;
    format_execute_send_signal();
    Lines lines = sent();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "put Engineering Setup@System@System Config@System Operation Mode@PNL1#Single Proc 3G");
    format_signalformat_change(5);
    format_execute_send_signal();
    lines = sent();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "put Engineering Setup@System@System Config@System Operation Mode@PNL1#Single Proc");
}

TEST_F(SysModel, PanelWithoutSwitcherTakesItsFormatFromTheFirstVqe)
{
    SYS_MyPnl = 3;
    // VQE2 is listed before VQE1 on purpose: the panel takes the format of the first VQE in the
    // list, not of the lowest number. VQE1 has no report, so a wrong pick would show.
    units({"PNL3", "VQE2", "VQE1"});
    format_init(0);
    format_videoformat_tly("VQE2", "23.976,1080PsF");
    format_execute_send_signal();
    Lines lines = sent();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "put Engineering Setup@System@Format@Video Format@PNL3#23.976,1080PsF");
}

TEST_F(SysModel, ReferenceExecuteAnd3DModeLines)
{
    units({"PNL1", "SWR1", "VQE2"});
    format_init(0);
    // Written straight into the edited copy, since the lines are built from there. The panel row
    // gets neither a reference nor a 3D Mode line.
    std::strcpy(Format[1].reference, "BB");
    std::strcpy(Format[2].reference, "Tri Sync");
    format_execute_send_reference();
    format_execute_send_reference_reads();
    // With the mode at 1 the call asks for 2D.
    SYS_3DMode = 1;
    format_3dmode_send();
    EXPECT_EQ(sent(), (Lines{
                          "put Engineering Setup@System@Format@Reference@SWR1#BB",
                          "put Engineering Setup@System@Format@Reference@VQE2#Tri Sync",
                          "read Engineering Setup@System@Format@Reference@SWR1",
                          "read Engineering Setup@System@Format@Reference@VQE2",
                          "put Engineering Setup@System@Format@3D Mode@SWR1#2D",
                          "put Engineering Setup@System@Format@3D Mode@VQE2#2D",
                      }));
}

TEST_F(SysModel, AspectColumnOfTheFormatRows)
{
    units({"PNL1", "SWR1", "VQE1"});
    format_init(0);
    struct Case {
        bool swr;
        const char *value, *aspect;
        int p3g = 0; // the 1080P 3G system: a VQE's CH1 and CH2 only
    } cases[] = {
        {true, "SWR1,16:9,16:9,16:9,16:9,16:9", "16:9"}, {true, "SWR1,16:9,4:3,16:9,16:9,16:9", "Independ"},
        {true, "SWR1,4:3,4:3,4:3,4:3,4:3", "4:3"},       {false, "VQE1,4:3,4:3,4:3,4:3", "4:3"},
        {false, "VQE1,4:3,4:3,16:9,4:3", "Independ"},    {false, "VQE1,4:3,4:3,16:9,16:9", "4:3", 1},
        {false, "VQE1,4:3,16:9,4:3,4:3", "Independ", 1},
    };
    // A switcher reports five aspects, a VQE four. Equal values show as that aspect, mixed ones as
    // "Independ". With the 3G flag, VQE1 at 4:3,4:3,16:9,16:9 still shows "4:3", because CH3 and
    // CH4 are left out.
    for (const Case &c : cases) {
        // The flag is word 31 of the first switcher, even when the row under test is a VQE. It is
        // written for every case, so a 1 does not carry over.
        DEV_MySwr[0]->funclist[31] = c.p3g;
        const int r = c.swr ? 1 : 2;
        EXPECT_EQ(c.swr ? format_swraspect_tly(c.value) : format_vqeaspect_tly(c.value), 0) << c.value;
        EXPECT_STREQ(Format[r].aspect, c.aspect) << c.value;
        EXPECT_STREQ(Format_tly[r].aspect, c.aspect) << c.value;
    }
    // Four values are right for a VQE but one short for a switcher, and VQE9 has no row; both give
    // -1.
    EXPECT_EQ(format_swraspect_tly("SWR1,4:3,4:3,4:3,4:3"), -1);
    EXPECT_EQ(format_vqeaspect_tly("VQE9,4:3,4:3,4:3,4:3"), -1);
}

TEST_F(SysModel, SignalPopupByTargetModel)
{
    SYS_MyPnl = 1;
    units({"PNL1", "SWR1"});
    format_init(0);
    FormatSelect = 1;
    // The current signal decides the position: 1080PsF/25 is entry 9 in table 3 and entry 10 in
    // table 0.
    format_videoformat_tly("SWR1", "25/50,1080PsF");
    struct Case {
        int model, vqe, first_swr, table, position;
        std::vector<int> disabled;
    } cases[] = {
        {512, 0, 1, 3, 9, {1, 2, 10, 11}},
        {512, 0, 2, 3, 9, {1, 2, 10, 11, 13, 14}},
        // the 6444X pop-up is for model 512 only: model 1024 gets the full table
        {1024, 0, 1, 0, 10, {13, 14}},
        {1, 1, 1, 0, 10, {3, 13, 14}},
        {2, 1, 1, 0, 10, {3, 13, 14}},
        {2, 2, 1, 0, 10, {13, 14}},
        {4, 2, 1, 0, 10, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {64, 1, 1, 0, 10, {13, 14}},
    };
    for (const Case &c : cases) {
        SYS_TargetSwrType = c.model;
        SYS_RefVqeType = c.vqe;
        SYS_PnlAssign[1][0] = c.first_swr;
        // disabled has no starting values and all 16 entries are read below, so format_popup must
        // write each of them, the unused 0 included. The -2 shows whether position was set.
        int position = -2, disabled[16];
        EXPECT_EQ(format_popup(&position, disabled), c.table) << c.model;
        EXPECT_EQ(position, c.position) << c.model;
        std::vector<int> off;
        for (int id = 0; id < 16; id++)
            if (disabled[id])
                off.push_back(id);
        EXPECT_EQ(off, c.disabled) << c.model;
    }
}

// ------------------------------------------------------------------ Aspect

class AspectModel : public SysModel {
protected:
    // The switcher assignment counts switchers from 1 and cells from 0, so SWR1 gets VQE1 and
    // VQE2, and SWR2 gets VQE3. Units and assignments must be set before build(), and the rows
    // must exist before the aspects are reported. Every test then starts at 16:9 throughout.
    void SetUp() override
    {
        SysModel::SetUp();
        units({"PNL1", "SWR1", "SWR2", "VQE1", "VQE2", "VQE3"});
        SYS_SwrAssign[1][0] = 1;
        SYS_SwrAssign[1][1] = 2;
        SYS_SwrAssign[2][0] = 3;
        build();
        ASSERT_EQ(swraspect_list_tly("SWR1,16:9,16:9,16:9,16:9,16:9"), 0);
        ASSERT_EQ(swraspect_list_tly("SWR2,16:9,16:9,16:9,16:9,16:9"), 0);
        for (const char *v : {"VQE1,16:9,16:9,16:9,16:9", "VQE2,16:9,16:9,16:9,16:9", "VQE3,16:9,16:9,16:9,16:9"})
            ASSERT_EQ(vqeaspect_list_tly(v), 0);
        ALineSelect = SwrAspectSelect = VqeAspectSelect = 0;
        diffs();
    }
    // The overall aspect of a switcher sums up its me values and the channels of its VQEs, so it
    // is completed last, when both lists exist.
    static void build()
    {
        aline_create();
        swraspect_create();
        vqeaspect_create();
        aline_aspect_complete();
    }
    static void diffs()
    {
        aline_diff();
        swraspect_diff();
        vqeaspect_diff();
    }
};

TEST_F(AspectModel, RowsOfTheSwitchersWithTheirVqes)
{
    ASSERT_EQ(ALineMax, 2);
    EXPECT_STREQ(ALine[0].vqe[0], "VQE1");
    EXPECT_STREQ(ALine[0].vqe[1], "VQE2");
    EXPECT_STREQ(ALine[1].vqe[0], "VQE3");
    // SWR2 was given one VQE, so its second cell shows "--".
    EXPECT_STREQ(ALine[1].vqe[1], "--");
    EXPECT_STREQ(ALine[0].aspect, "16:9");
    EXPECT_STREQ(ALine_tly[1].aspect, "16:9");
    EXPECT_EQ(SwrAspectMax, 2);
    EXPECT_EQ(VqeAspectMax, 3);
}

TEST_F(AspectModel, OneMeOffMakesTheSwitcherIndependent)
{
    // Field 1 is the second me. One value of 4:3 among those at 16:9 turns the switcher's overall
    // aspect to "Independ"; the marks sit one column further because column 0 is the name.
    swraspect_field_sel(1, "4:3");
    EXPECT_STREQ(ALine[0].aspect, "Independ");
    EXPECT_EQ(ALineStat[0][5], 3);
    EXPECT_EQ(SwrAspectStat[0][2], 3);
    swraspect_field_sel(1, "16:9");
    EXPECT_STREQ(ALine[0].aspect, "16:9");
    // Going back to the reported value by hand ends the change as Clear would, with none pending
    // in any of the three tables.
    EXPECT_EQ(ALine_Chg + SwrAspect_Chg + VqeAspect_Chg, 0);
}

// CH3 and CH4 count for nothing only on a VQE of model 32; a VQE that is
// two-channel through its own dual-link flag hides them but counts them.
TEST_F(AspectModel, HiddenChannelsCountForNothingOnlyOnModel32)
{
    struct Case {
        const char *what;
        int model, dual_link, p3g, shown_two, counts;
    } cases[] = {
        {"four-channel", 1, 0, 0, 0, 1},
        {"model 32", 32, 0, 0, 1, 0},
        {"dual link", 1, 1, 0, 1, 1},
        {"model 32 with dual link", 32, 1, 0, 1, 0},
        {"1080P 3G", 1, 0, 1, 1, 0},
        {"four-channel again", 1, 0, 0, 0, 1},
    };
    for (const Case &c : cases) {
        DevRecord *v = vqe("VQE1");
        v->model = c.model;
        // Word 129 belongs to the VQE, word 31 below to the first switcher. Both and the model are
        // written for each case; the last case repeats the first to show that nothing stays
        // behind.
        v->funclist[129] = c.dual_link;
        DEV_MySwr[0]->funclist[31] = c.p3g;
        for (int ch : {2, 3}) {
            // Without this clear the CH3 edit would still be there when CH4 is tried, and the
            // result could not be put down to one channel.
            aline_clear_sel();
            VqeAspectSelect = 0;
            vqeaspect_ch_sel(ch, "4:3");
            // One channel is set to 4:3 with all else at 16:9. If it counts, the switcher turns
            // "Independ" and the cell is marked; if not, the overall aspect stays 16:9 and no
            // change is pending.
            EXPECT_STREQ(ALine[0].aspect, c.counts ? "Independ" : "16:9") << c.what << " CH" << ch + 1;
            EXPECT_EQ(VqeAspectStat[0][ch + 1], c.counts ? 3 : 0) << c.what << " CH" << ch + 1;
            EXPECT_EQ(VqeAspect_Chg, c.counts) << c.what << " CH" << ch + 1;
            EXPECT_EQ(ALine_Chg, c.counts) << c.what << " CH" << ch + 1;
        }
        EXPECT_EQ(aspect_vqe_two_channel("VQE1"), c.shown_two) << c.what;
        // The counted answer has to be the opposite of counts, while the shown one may differ: the
        // dual link case shows two channels but counts four.
        EXPECT_EQ(aspect_vqe_two_channel_counted("VQE1"), !c.counts) << c.what;
    }
    // channel 2 always counts
    vqe("VQE1")->model = 32;
    aline_clear_sel();
    vqeaspect_ch_sel(1, "4:3");
    EXPECT_STREQ(ALine[0].aspect, "Independ");
    EXPECT_EQ(VqeAspectStat[0][2], 3);
}

TEST_F(AspectModel, IndependChangesNoMeAndExecuteResendsTheValues)
{
    // "Independ" is a state of the overall cell and no value an me can take, so the two detail
    // tables stay unchanged. Execute nevertheless sends complete lines for all switchers and VQEs,
    // not just for SWR1.
    aline_aspect_sel("Independ");
    EXPECT_STREQ(ALine[0].aspect, "Independ");
    EXPECT_EQ(ALine_Chg, 1);
    EXPECT_EQ(SwrAspect_Chg + VqeAspect_Chg, 0);
    aline_execute_send();
    EXPECT_EQ(sent(), (Lines{
                          "put Engineering Setup@System@Format@Switcher Aspect#SWR1,16:9,16:9,16:9,16:9,16:9",
                          "put Engineering Setup@System@Format@Switcher Aspect#SWR2,16:9,16:9,16:9,16:9,16:9",
                          "put Engineering Setup@System@Format@VQE Aspect#VQE1,16:9,16:9,16:9,16:9",
                          "put Engineering Setup@System@Format@VQE Aspect#VQE2,16:9,16:9,16:9,16:9",
                          "put Engineering Setup@System@Format@VQE Aspect#VQE3,16:9,16:9,16:9,16:9",
                      }));
}

TEST_F(AspectModel, OverallAspectSetsTheSwitcherAndItsVqes)
{
    // Reaches every part of SWR1, here checked at its last me and at the last channel of its
    // second VQE, and must leave SWR2 and its VQE3 alone.
    aline_aspect_sel("4:3");
    EXPECT_STREQ(SwrAspect[0].me[4], "4:3");
    EXPECT_STREQ(VqeAspect[1].ch[3], "4:3");
    EXPECT_STREQ(SwrAspect[1].me[0], "16:9");
    EXPECT_STREQ(VqeAspect[2].ch[0], "16:9");
    aline_clear_sel();
    EXPECT_EQ(ALine_Chg + SwrAspect_Chg + VqeAspect_Chg, 0);
    EXPECT_STREQ(SwrAspect[0].me[4], "16:9");
}

TEST_F(AspectModel, DualProcessorDualLinkChangesBothSwitchers)
{
    // The flag is read from the first switcher and ties the two together: an me edit is repeated
    // on SWR2, and an overall choice also reaches VQE3, which belongs to SWR2.
    DEV_MySwr[0]->funclist[26] = 1;
    swraspect_field_sel(0, "4:3");
    EXPECT_STREQ(SwrAspect[0].me[0], "4:3");
    EXPECT_STREQ(SwrAspect[1].me[0], "4:3");
    aline_aspect_sel("4:3");
    EXPECT_STREQ(ALine[1].aspect, "4:3");
    EXPECT_STREQ(VqeAspect[2].ch[2], "4:3");
}

TEST_F(AspectModel, DashEditTakesTheNextReport)
{
    // The two copies differ, which would normally mean an edit to keep. But "--" stands for no
    // value, so the next report is taken into the edited cell.
    std::strcpy(SwrAspect_tly[0].me[0], "4:3");
    std::strcpy(SwrAspect[0].me[0], "--");
    swraspect_list_tly("SWR1,16:9,16:9,16:9,16:9,16:9");
    EXPECT_STREQ(SwrAspect[0].me[0], "16:9");
    EXPECT_EQ(swraspect_list_tly("SWR1,16:9,16:9"), -1);
    EXPECT_EQ(swraspect_list_tly("SWR7,16:9,16:9,16:9,16:9,16:9"), -1);
    EXPECT_EQ(vqeaspect_list_tly("VQE1,16:9"), -1);
}

} // namespace

// -------------------------------------------------- Format with FC formats

namespace {

// A system of model 64, whose switcher rows also carry two FC formats. The model is set after
// units(), which clears the record, and row 1, SWR1, is selected for the tests.
class FcModel : public SysModel {
protected:
    void SetUp() override
    {
        SysModel::SetUp();
        units({"PNL1", "SWR1", "VQE1"});
        DEV_MySwr[0]->model = 64;
        SYS_RefSwrType = SYS_TargetSwrType = 64;
        FCBoardExist[0] = FCBoardExist[1] = 1;
        format_init(1);
        FormatSelect = 1;
    }
    // SysModel's SetUp does not touch FCBoardExist, so the flags are cleared here or the tests
    // that follow would see the boards.
    void TearDown() override
    {
        FCBoardExist[0] = FCBoardExist[1] = 0;
        SysModel::TearDown();
    }
    // SWR1 reported with the signal, the reference and both FC formats
    // (the FC report asks for the FC Signal Format again: that line is
    // dropped).
    void reported(const char *rate_line, const char *ref, const char *fc)
    {
        // The FC report holds line, rate and scan codes for FC1 and then FC2: "4,1,0,0,1,0" is
        // 480i/59.94 and 1080i/59.94. Checking the one read line also empties the queue for the
        // test.
        format_videoformat_tly("SWR1", rate_line);
        format_reference_tly("SWR1", ref);
        format2_fcformat_tly("SWR1", fc);
        EXPECT_EQ(sent(), (Lines{"read Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format"}));
    }
};

TEST_F(FcModel, CodesOfTheFcFormats)
{
    struct Case {
        const char *name;
        int line, rate, scan;
    } cases[] = {
        {"1080i/60", 0, 0, 0},      {"1080i/59.94", 0, 1, 0},    {"1080i/50", 0, 2, 0},    {"1080PsF/30", 0, 3, 2},
        {"1080PsF/29.97", 0, 4, 2}, {"1080PsF/25", 0, 5, 2},     {"1080PsF/24", 0, 6, 2},  {"1080PsF/23.976", 0, 7, 2},
        {"1080P/59.94", 0, 1, 1},   {"1080P/50", 0, 2, 1},       {"720P/59.94", 2, 1, 1},  {"720P/50", 2, 2, 1},
        {"576i/50", 3, 2, 0},       {"480i/59.94", 4, 1, 0},
    };
    for (const Case &c : cases) {
        int codes[3];
        EXPECT_EQ(format2_set_param(c.name, codes), 0) << c.name;
        EXPECT_EQ(codes[0], c.line) << c.name;
        EXPECT_EQ(codes[1], c.rate) << c.name;
        EXPECT_EQ(codes[2], c.scan) << c.name;
        // The same table is run backwards, so names and codes must match one to one.
        EXPECT_STREQ(format2_get_fcformat(c.line, c.rate, c.scan), c.name);
    }
    int codes[3];
    // An unknown name, the blank of an empty cell included, sets all three codes to 255 and gives
    // -1. The other way round, codes without a format give the blank name.
    EXPECT_EQ(format2_set_param(" ", codes), -1);
    EXPECT_EQ(codes[0] + codes[1] + codes[2], 3 * 255);
    EXPECT_STREQ(format2_get_fcformat(1, 0, 0), " ");
}

TEST_F(FcModel, FrameDelayKeptAcrossThe1080iRates)
{
    reported("29.97/59.94,1080i", "BB", "4,1,0,0,1,0"); // fc1 480i/59.94, fc2 Frame Delay
    // FC2 reports the signal's own 1080i/59.94, and that is what counts as Frame Delay. After the
    // change to 1080i/50 it follows the new signal, while FC1 falls to 576i/50.
    EXPECT_EQ(isFDSelect(1), 1);
    format2_signalformat_change(5);
    EXPECT_STREQ(Format[1].fc2, "1080i/50");
    EXPECT_STREQ(Format[1].fc1, "576i/50");
    // Without this board the same change gives FC2 the plain 576i/50. The clear comes first so
    // that the change starts from the reported formats again.
    FCBoardExist[1] = 0;
    format2_clear_sel();
    format2_signalformat_change(5);
    EXPECT_STREQ(Format[1].fc2, "576i/50");
}

TEST_F(FcModel, SignalChangesSetOrRestoreTheFcFormats)
{
    reported("25/50,576i", "BB", "2,2,1,0,2,0"); // 720P/50, 1080i/50
    format2_signalformat_change(10);           // 1080PsF/25
    EXPECT_STREQ(Format[1].fc1, "576i/50");
    EXPECT_STREQ(Format[1].fc2, "576i/50");
    // The restored values come from the reported copy, as the edited cells were overwritten with
    // 576i/50 a step earlier.
    format2_signalformat_change(7); // 1080i/60: back to the reported ones
    EXPECT_STREQ(Format[1].fc1, "720P/50");
    EXPECT_STREQ(Format[1].fc2, "1080i/50");
    EXPECT_STREQ(Format[2].fc1, " ") << "only switcher rows carry FC formats";
}

TEST_F(FcModel, WhatExecuteWillSend)
{
    reported("25/50,576i", "BB", "2,2,1,0,2,0");
    EXPECT_EQ(Format_Chg, 0);
    // The first argument picks FC1, the second is the pop-up entry. An FC change by itself makes
    // Format_Chg 2.
    ASSERT_EQ(format2_fc_change(1, 5), 0); // fc1 1080i/50
    EXPECT_EQ(Format_Chg, 2);
    EXPECT_EQ(FormatStat[1][4], 3);
    format2_execute_send_fc();
    // Both FC formats are sent although FC1 alone changed: 0,2,0 for the new 1080i/50 and 0,2,0
    // for the FC2 that already had it.
    EXPECT_EQ(sent(), (Lines{"put Engineering Setup@System@Format@FC Format@SWR1#0,2,0,0,2,0"}));
    format2_reffmt_sel("Tri Sync");
    EXPECT_EQ(Format_Chg, 1) << "a reference with an FC change asks for the reboot";
    EXPECT_EQ(FormatStat[1][4], 1) << "with Tri Sync the FC cells are grey even when changed";
    // The 3D mode takes the FC cells out of the comparison, leaving the reference change alone, so
    // the result drops from 1 to 3. The flag is set directly, so format2_diff() has to be called
    // to work the marks out again.
    SYS_3DMode = 1;
    format2_diff();
    EXPECT_EQ(Format_Chg, 3);
    EXPECT_EQ(FormatStat[1][5], 1);
}

TEST_F(FcModel, SignalExecuteSendsTheFcSignalFormat)
{
    SYS_MyPnl = 1;
    reported("25/50,576i", "BB", "2,2,1,0,2,0");
    // Choice 1 is 576i/50, the signal already reported: Execute sends the full set even when
    // nothing differs.
    format2_signalformat_change(1);
    format2_execute_send_signal();
    // SWR1 gets the FC Signal Format line where the other units get a Video Format line. Its nine
    // codes are FC1 2,2,1 (720P/50), FC2 0,2,0 (1080i/50) and the signal 3,2,0 (576i/50).
    EXPECT_EQ(sent(), (Lines{
                          "put Engineering Setup@System@Format@Video Format@PNL1#25/50,576i",
                          "put Engineering Setup@System@Format@Reference@SWR1#BB",
                          "put 16@Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format#2,2,1,0,2,0,3,2,0",
                          "put Engineering Setup@System@Format@Reference@VQE1#",
                          "put Engineering Setup@System@Format@Video Format@VQE1#25/50,576i",
                      }));
}

TEST_F(FcModel, SignalExecuteAsksForTheModeOfTheDualLinkFlag)
{
    // Word 26 is the switcher's dual-processor dual-link flag, word 31 its
    // 1080P 3G flag: only the first asks for a system operation mode.
    const char *mode = "put Engineering Setup@System@System Config@System Operation Mode@PNL1#";
    struct Case {
        int word;
        int signal; // pop-up entry of the signal format
        const char *want; // the mode asked for, nullptr for none
    } cases[] = {
        {26, 1, "Dual Simul"}, // 576i/50
        {31, 1, nullptr},
        {0, 1, nullptr},
        {26, 13, "Dual Proc"}, // 1080P/50
        {31, 13, nullptr},
        {0, 13, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.word) + " " + std::to_string(c.signal));
        SYS_MyPnl = 1;
        reported("25/50,576i", "BB", "2,2,1,0,2,0");
        DevRecord *d = DEV_MySwr[0];
        d->funclist[26] = d->funclist[31] = 0;
        // Word 0 in the table means that neither flag is set, so function list entry 0 is not
        // written.
        if (c.word)
            d->funclist[c.word] = 1;
        format2_signalformat_change(c.signal);
        // Drops whatever the change queued, so the lines taken below are Execute's own.
        sent();
        format2_execute_send_signal();
        const Lines lines = sent();
        std::vector<std::string> modes;
        // Keeps the mode text behind the fixed part of each matching line. Comparing the whole
        // list also catches a mode that is sent twice.
        for (const std::string &l : lines)
            if (l.rfind(mode, 0) == 0)
                modes.push_back(l.substr(std::strlen(mode)));
        if (c.want)
            EXPECT_EQ(modes, std::vector<std::string>{c.want});
        else
            EXPECT_EQ(modes, std::vector<std::string>{});
        // Clears the flags so that the next case's reported() runs without them.
        d->funclist[26] = d->funclist[31] = 0;
    }
}

TEST_F(FcModel, FcPopupsOfferTheAllowedFormats)
{
    reported("29.97/59.94,1080i", "BB", "4,1,0,0,1,0");
    int pos = -2, disabled[16];
    EXPECT_EQ(format2_fc_popup(1, &pos, disabled), 0);
    EXPECT_EQ(pos, 1);
    // Collects the entries that can be chosen, from 1 to 15. With the signal at 59.94 these
    // include 4, which is 720P/59.94, and 15, which is Frame Delay.
    std::vector<int> on;
    for (int id = 1; id < 16; id++)
        if (!disabled[id])
            on.push_back(id);
    EXPECT_EQ(on, (std::vector<int>{2, 4, 15}));
    EXPECT_EQ(format2_fc_popup(2, &pos, disabled), 2);
    EXPECT_EQ(pos, 7) << "Frame Delay shown selected";
    EXPECT_EQ(disabled[15], 0);
    format2_fc_change(2, 4);
    EXPECT_STREQ(Format[1].fc2, "720P/59.94");
    // Frame Delay is not stored under a name of its own: choosing it writes the signal's format,
    // 1080i/59.94, into FC2.
    format2_fc_change(2, 15);
    EXPECT_STREQ(Format[1].fc2, "1080i/59.94");
}

} // namespace
