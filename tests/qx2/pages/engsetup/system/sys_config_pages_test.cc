// The System Config, Format and Aspect pages: what they read and send,
// how notifications and touches reach their lists and buttons.
#include "qx2/pages/engsetup/system/sys_config_model.h"
#include "qx2/pages/engsetup/system/sys_config_pages.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/pages/engsetup/system/sys_fixture.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "tests/support/bytes.h"

namespace {

using Lines = std::vector<std::string>;
// Path prefix shared by the configuration items. Reports append "@" and an item name to it, and
// touches use the same path with "LOCAL@" in front.
constexpr const char *SC = "Engineering Setup@System@System Config";

class SysConfigPage : public sys_fixture::SysPage {
protected:
    void SetUp() override
    {
        // The base fixture runs first so that the assignments below have the last word on these
        // globals. They outlive a test, and the pages read and write them, so a value left by one
        // test could otherwise decide the result of the next.
        sys_fixture::SysPage::SetUp();
        SysConfigModel_Reset();
        Popup_PaneID = -1;
        SYS_ConfigChange = 0;
        SYS_SetupTarget = 1;
        SYS_3DMode = 0;
        GL_FMDataPortDisable[0] = GL_FMDataPortDisable[1] = 0;
        // Model 1 is the starting point. Tests that need another layout or page variant call
        // switcher() again with 64, 256 or 512 before they open the page.
        switcher(1);
    }
    void yes() { touch_yes(); }
    // Joins path and value with "#", giving notify() one line of the same form as the "put" lines
    // the tests expect, for example "...@Setup Target#3".
    static void n(const std::string &path, const std::string &value) { notify(path + "#" + value); }
    // The last k lines sent since the last call (what the page itself sent
    // after the page change's own lines).
    Lines last(size_t k)
    {
        // Calling sent() also empties the record, so the lines dropped from the front are gone for
        // later calls too. The size check keeps the iterator inside the vector when fewer than k
        // lines were sent; the shorter list then fails the caller's comparison instead of reading
        // out of bounds.
        Lines all = sent();
        return all.size() <= k ? all : Lines(all.end() - static_cast<long>(k), all.end());
    }
};

TEST_F(SysConfigPage, MainPageReadsItsItemsAndShowsTheReports)
{
    ASSERT_EQ(open(0x73120000), 0x73120000u);
    // The vectors are compared element by element, so the order of the reads is part of what is
    // fixed here, not just their presence. An added read in the page needs both a new line and a
    // larger count, or the window slides and the first expected line is lost.
    EXPECT_EQ(last(7), (Lines{
                          "read Engineering Setup@System@System Config@Panel Assign",
                          "read Engineering Setup@System@System Config@Switcher Assign",
                          "read Engineering Setup@System@System Config@System Operation Mode@PNL1",
                          "read Engineering Setup@System@System Config@Setup Target",
                          "read Engineering Setup@System@System Config@S-Bus Remote",
                          "read Info@System Setup Data@FM Data Port Disable@SWR1",
                          "read Info@System Setup Data@FM Data Port Disable@SWR2",
                      }));
    // The fields are the panel number, its two switchers and three master flags. The two true
    // flags give the text "Network, Tally" in column 3, and the false one leaves GPI out of it.
    n(std::string(SC) + "@Panel Assign", "1,1,2,true,true,false");
    n(std::string(SC) + "@System Operation Mode@PNL1", "Single Proc");
    // Switcher 1 with VQE1 and VQE2. The numbers in a report start at 1 and the rows and the vqe
    // array at 0, so the final 2 becomes vqe[1] holding "VQE2". One reported switcher makes
    // SysConfSwrMax 1.
    n(std::string(SC) + "@Switcher Assign", "1,1,2");
    EXPECT_EQ(input_kit::cell(0, 0), "PNL1");
    EXPECT_EQ(input_kit::cell(3, 0), "Network, Tally");
    EXPECT_EQ(input_kit::cell(4, 0), "Single Proc");
    EXPECT_EQ(BT_GetOnOff(33), 1);
    EXPECT_EQ(SysConfSwrMax, 1);
    EXPECT_STREQ(SysConfSwr[0].vqe[1], "VQE2");
}

TEST_F(SysConfigPage, SetupTargetButtonsToggleTheirBit)
{
    // System1 is bit 1 and System2 is bit 2 of the target. From 1, pressing System2 gives 1 + 2 =
    // 3; from 3, pressing System1 leaves 2. From 1, pressing System1 would leave 0, meaning no
    // target at all, so nothing is sent.
    struct Case {
        int target, button;
        Lines puts;
    } cases[] = {
        {1, 38, {"put Engineering Setup@System@System Config@Setup Target#3"}},
        {3, 37, {"put Engineering Setup@System@System Config@Setup Target#2"}},
        {1, 37, {}},
    };
    SYS_DualProc = 1;
    ASSERT_EQ(open(0x73120000), 0x73120000u);
    for (const Case &c : cases) {
        // The report gives the case its starting value, so a case does not depend on what the
        // press before it did.
        n(std::string(SC) + "@Setup Target", std::to_string(c.target));
        EXPECT_EQ(SYS_SetupTarget, c.target);
        // Empties the record so that puts() below sees just what the press sends. Without it,
        // lines from opening the page could be mixed in.
        sent();
        lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>(c.button == 37 ? "LOCAL@Engineering Setup@System@System "
                                                                      "Config@Setup Target@System1"
                                                                    : "LOCAL@Engineering Setup@System@System "
                                                                      "Config@Setup Target@System2"),
             reinterpret_cast<intptr_t>("*"));
        EXPECT_EQ(puts(), c.puts) << c.target << " " << c.button;
    }
    // With 2 reported just System2's bit is set: 37, the System1 button, goes dark and 38 lights.
    n(std::string(SC) + "@Setup Target", "2");
    EXPECT_EQ(BT_GetOnOff(37), 0);
    EXPECT_EQ(BT_GetOnOff(38), 1);
}

TEST_F(SysConfigPage, ModeButtonEditsTheSelectedRowAndClearTakesItBack)
{
    ASSERT_EQ(open(0x73120000), 0x73120000u);
    n(std::string(SC) + "@Panel Assign", "1,1,0,true,true,false");
    n(std::string(SC) + "@System Operation Mode@PNL1", "Single Proc");
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Engineering Setup@System@System Config@System Operation Mode"),
         reinterpret_cast<intptr_t>("Dual Simul"));
    // The press edits the model's row and marks the cell. The second index of SysConfPnlStat is
    // the list column, 4 for the mode, and 3 is the mark of an edited cell.
    EXPECT_STREQ(SysConfPnl[0].mode, "Dual Simul");
    EXPECT_EQ(SysConfPnlStat[0][4], 3);
    EXPECT_EQ(BT_GetOnOff(36), 1);
    // A report that arrives after the edit must not overwrite it, or the operator's choice would
    // vanish whenever the system repeats its state. The cell therefore still reads "Dual Simul"
    // here.
    n(std::string(SC) + "@System Operation Mode@PNL1", "Single Proc");
    EXPECT_STREQ(SysConfPnl[0].mode, "Dual Simul");
    // Clear has to bring back "Single Proc" although the cell itself holds the edit, so the
    // reported value must be kept apart from the edited one.
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Engineering Setup@System@System Config@Clear"),
         reinterpret_cast<intptr_t>("*"));
    EXPECT_STREQ(SysConfPnl[0].mode, "Single Proc");
    EXPECT_EQ(BT_GetOnOff(33), 1);
}

TEST_F(SysConfigPage, ExecuteQuestionNamesTheDataPortOnlyWhenItIsEnabled)
{
    ASSERT_EQ(open(0x73120000), 0x73120000u);
    n(std::string(SC) + "@Switcher Assign", "1,1,2");
    EXPECT_EQ(std::string(sysconf_execute_question()),
              "This operation will cause the system to\nreboot.\n\nContinue?");
    // The row is selected directly and the function that edits the data port is called without a
    // touch. The port goes from not enabled to enabled on switcher row 0, which is what adds the
    // first paragraph to the question.
    SysConfSwrSelect = 0;
    sysconf_swr_fmdataport_sel();
    EXPECT_EQ(std::string(sysconf_execute_question()),
              "Please confirm no other client(PNL, System\nManager) is connecting to FM Data Port.\n"
              "Multiple access will cause a serious problem\non Frame Memory transfer.\n\n"
              "This operation will cause the system to\nreboot.\n\nContinue?");
    // Execute opens the question in window 5. It is closed unanswered, so the test ends without
    // confirming the reboot.
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Engineering Setup@System@System Config@Execute"),
         reinterpret_cast<intptr_t>("*"));
    EXPECT_EQ(GetWindow(), 5);
    CloseWindow();
}

TEST_F(SysConfigPage, ListTouchesOpenTheAssignPages)
{
    ASSERT_EQ(open(0x73120000), 0x73120000u);
    // The touch just requests a page; follow_page_request() then carries the change out. List 2
    // leads to 0x73120002, the switcher page, and list 1 to 0x73120001, the panel page.
    // SYS_ConfigChange starts at 0 in SetUp, so the 1 checked below comes from this path.
    lmsg(LMSG_LISTAREASEL, 2);
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(GL_NowPage, 0x73120002u);
    EXPECT_EQ(SYS_ConfigChange, 1);
    lmsg(LMSG_LISTAREASEL, 1);
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(GL_NowPage, 0x73120001u);
}

TEST_F(SysConfigPage, PanelAssignRefusesPnl4AsTallyMaster)
{
    ASSERT_EQ(open(0x73120001), 0x73120001u);
    sent();
    n(std::string(SC) + "@Panel Assign", "1,1,0,true,true,false");
    // PNL4 is the second panel reported and lands in row 1, so a row index is not a panel number.
    // Its three false flags make it a row that is not the tally master.
    n(std::string(SC) + "@Panel Assign", "4,1,0,false,false,false");
    lmsg(LMSG_LISTSEL, 1, 1);
    EXPECT_EQ(SysConfPnlSelect, 1);
    // button_state() gives 0 for an enabled button, 1 for a disabled one and 2 for a hidden one.
    // Row 1 is not the tally master, so 51 is disabled here and becomes enabled once row 0 is
    // chosen.
    EXPECT_EQ(input_kit::button_state(51), 1) << "S-Bus buttons only on the tally master's row";
    lmsg(LMSG_BTNSEL,
         reinterpret_cast<intptr_t>("LOCAL@Engineering Setup@System@System Config@Panel Assign@Tally Master"),
         reinterpret_cast<intptr_t>("*"));
    ASSERT_NE(PaneRoot, nullptr);
    // The refusal shows in two ways: a pane with this title opens, and PNL1 keeps the tally role
    // it had, so the role was not moved before the check was made.
    EXPECT_STREQ(PaneRoot->title, "Refused");
    EXPECT_STREQ(SysConfPnl[0].master, "Network, Tally");
    // Takes the refusal pane away before the next touches, which are meant for the page and not
    // for the pane.
    Pane_Reset();
    lmsg(LMSG_LISTSEL, 1, 0);
    EXPECT_EQ(input_kit::button_state(51), 0);
    EXPECT_EQ(BT_GetOnOff(36), 1);
    // Row 0 is selected when this is pressed, yet the check below looks at row 1. The S-Bus mode
    // is therefore not a cell of the selected row alone: the press reaches the other panel's row
    // as well.
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Engineering Setup@System@System Config@Panel Assign@SBusRemote"),
         reinterpret_cast<intptr_t>("Mode2"));
    EXPECT_STREQ(SysConfPnl[1].remote, "Mode2");
    EXPECT_EQ(puts(), Lines{}) << "the assign pages send no configuration";
}

TEST_F(SysConfigPage, SwitcherAssignButtonsFollowTheRow)
{
    ASSERT_EQ(open(0x73120002), 0x73120002u);
    n(std::string(SC) + "@Switcher Assign", "1,1,2");
    lmsg(LMSG_LISTSEL, 2, 0);
    EXPECT_EQ(BT_GetOnOff(33), 1);
    EXPECT_EQ(BT_GetOnOff(50), 1);
    // Lamp and state are separate: BT_GetOnOff() above tells which buttons are lit, and these
    // lines tell which can be pressed. A button can be enabled whether or not it is lit, so both
    // are checked.
    EXPECT_EQ(input_kit::button_state(33), 0);
    EXPECT_EQ(input_kit::button_state(34), 1);
    EXPECT_EQ(input_kit::button_state(50), 0);
    lmsg(LMSG_BTNSEL,
         reinterpret_cast<intptr_t>("LOCAL@Engineering Setup@System@System Config@Switcher Assign@FM Data Port Enable"),
         reinterpret_cast<intptr_t>("*"));
    EXPECT_STREQ(SysConfSwr[0].dataport, "Enable");
    EXPECT_EQ(BT_GetOnOff(53), 1);
}

// Every button of the Panel Assign and Switcher Assign pages: the cell it
// edits and the lamp it lights, starting from the same reported system
// each time (PNL1 with SWR1 only, PNL2 with SWR2; SWR1 with VQE1 and
// VQE2, SWR2 with VQE3 and VQE4).
TEST_F(SysConfigPage, AssignPageButtonsEditTheirCells)
{
    const std::string PA = std::string("LOCAL@") + SC + "@Panel Assign", SA = std::string("LOCAL@") + SC +
                                                                            "@Switcher Assign";
    // Joins the cells of the row into one string, so a single comparison also catches a press that
    // changes a neighbouring cell it should have left alone.
    auto pnl0 = [] {
        const SysConfPnlRow &p = SysConfPnl[0];
        return std::string(p.swr1) + "|" + p.swr2 + "|" + p.master + "|" + p.remote;
    };
    auto swr0 = [] {
        const SysConfSwrRow &w = SysConfSwr[0];
        return std::string(w.vqe[0]) + "|" + w.vqe[1] + "|" + w.dataport;
    };
    // A press can change more than the cell it names. From SWR1 and no second switcher, choosing
    // SWR1 as second makes SWR2 the first. Choosing VQE2 as first swaps it with VQE1, while
    // pressing VQE1 where it already stands clears the cell to "--". Master buttons toggle their
    // own word in the list, and an unknown item changes nothing.
    struct Case {
        uint32_t page;
        std::string cmd;
        const char *value;
        bool panel; // the cells of PNL1, else those of SWR1
        const char *cells;
        int lamp; // a button lit by the press (0 none)
    } cases[] = {
        {0x73120001, PA + "@1st Switcher", "SWR2", true, "SWR2|--|Network, Tally|Mode1", 34},
        {0x73120001, PA + "@2nd Switcher", "SWR2", true, "SWR1|SWR2|Network, Tally|Mode1", 50},
        {0x73120001, PA + "@2nd Switcher", "SWR1", true, "SWR2|SWR1|Network, Tally|Mode1", 49},
        {0x73120001, PA + "@Network Master", "*", true, "SWR1|--|Tally|Mode1", 0},
        {0x73120001, PA + "@Tally Master", "*", true, "SWR1|--|Network|Mode1", 0},
        {0x73120001, PA + "@GPI Master", "*", true, "SWR1|--|Network, Tally, GPI|Mode1", 0},
        {0x73120001, PA + "@SBusRemote", "Mode2", true, "SWR1|--|Network, Tally|Mode2", 52},
        {0x73120001, PA + "@Unknown", "SWR2", true, "SWR1|--|Network, Tally|Mode1", 0},
        {0x73120002, SA + "@1st VQE", "VQE2", false, "VQE2|VQE1|--", 0},
        {0x73120002, SA + "@1st VQE", "VQE1", false, "--|VQE2|--", 0},
        {0x73120002, SA + "@2nd VQE", "VQE2", false, "VQE1|--|--", 0},
        {0x73120002, SA + "@FM Data Port Enable", "*", false, "VQE1|VQE2|Enable", 53},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cmd + "#" + c.value);
        // Edits survive later reports, so without this reset the choice made in one case would
        // still stand in the next and its reports could not restore the starting cells.
        SysConfigModel_Reset();
        SYS_ConfigChange = 0;
        ASSERT_EQ(open(c.page), c.page);
        n(std::string(SC) + "@Panel Assign", "1,1,0,true,true,false");
        n(std::string(SC) + "@Panel Assign", "2,2,0,false,false,false");
        n(std::string(SC) + "@Switcher Assign", "1,1,2");
        n(std::string(SC) + "@Switcher Assign", "2,3,4");
        // The remote mode comes from this separate item, not from the panel report. It supplies
        // the "Mode1" that ends the expected panel strings.
        n(std::string(SC) + "@S-Bus Remote", "Mode1");
        // The helpers read row 0 and the buttons edit the selected row, so the cases mean
        // something only while both selections are 0.
        ASSERT_EQ(SysConfPnlSelect, 0);
        ASSERT_EQ(SysConfSwrSelect, 0);
        sent();
        lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>(c.cmd.c_str()), reinterpret_cast<intptr_t>(c.value));
        EXPECT_EQ(c.panel ? pnl0() : swr0(), c.cells);
        if (c.lamp) {
            EXPECT_EQ(BT_GetOnOff(c.lamp), 1);
        }
        EXPECT_EQ(puts(), Lines{}) << "the assign pages send no configuration";
    }
}

// The four-VQE layout's toggles on Switcher Assign: all four on SWR1's
// row, only VQE3 and VQE4 (into the first two columns) on SWR2's.
TEST_F(SysConfigPage, FourVqeTogglesOfSwitcherAssign)
{
    const std::string SA = std::string("LOCAL@") + SC + "@Switcher Assign";
    switcher(512);
    SYS_RefSwrType = 512;
    // the runtime's panel assignment first: no 2nd switcher for PNL1
    n(std::string(SC) + "@Panel Assign", "1,1,0,true,true,false");
    ASSERT_EQ(open(0x73120002), 0x73120002u);
    ASSERT_EQ(SysConf6444X, 1);
    n(std::string(SC) + "@Panel Assign", "1,1,0,true,true,false");
    // Four VQE fields follow the switcher number in this layout, and a 0 becomes "--", so row 0
    // starts as VQE1, VQE2 and two empty cells. The next report has just two such fields, and row
    // 1 starts as VQE3 and three empty cells.
    n(std::string(SC) + "@Switcher Assign", "1,1,2,0,0");
    n(std::string(SC) + "@Switcher Assign", "2,3,0");
    ASSERT_EQ(SysConfSwrMax, 2);
    // The cases build on each other, so their order matters. Row 0 gains VQE3, loses VQE1, then
    // gains VQE4, each in its own column. Row 1 ignores VQE1, drops its VQE3, then takes VQE4 into
    // the second column, not the fourth.
    struct Case {
        int row;
        const char *vqe;
        const char *cells; // the row's four VQE cells afterwards
    } cases[] = {
        {0, "VQE3", "VQE1|VQE2|VQE3|--"}, {0, "VQE1", "--|VQE2|VQE3|--"}, {0, "VQE4", "--|VQE2|VQE3|VQE4"},
        {1, "VQE1", "VQE3|--|--|--"},     {1, "VQE3", "--|--|--|--"},     {1, "VQE4", "--|VQE4|--|--"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.vqe);
        // The command names a VQE but no row, so the selection set here decides which switcher the
        // press edits.
        SysConfSwrSelect = c.row;
        // The command string is a temporary that lives until the end of this statement, so its
        // pointer is valid just for the duration of the call.
        lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>((SA + "@" + c.vqe).c_str()), reinterpret_cast<intptr_t>("*"));
        const SysConfSwrRow &w = SysConfSwr[c.row];
        EXPECT_EQ(std::string(w.vqe[0]) + "|" + w.vqe[1] + "|" + w.vqe[2] + "|" + w.vqe[3], c.cells);
    }
}

// Touches in the other list open the other page, the knob of Switcher
// Assign moves its row, and a notification after the layout changed
// builds the page again (a local lamp line does not).
TEST_F(SysConfigPage, ListAreasKnobAndLayoutChangeOfTheThreePages)
{
    n(std::string(SC) + "@Panel Assign", "1,1,2,true,true,false");
    n(std::string(SC) + "@Switcher Assign", "1,1,2");
    n(std::string(SC) + "@Switcher Assign", "2,3,4");
    struct Area {
        uint32_t page;
        int list;
        uint32_t opens; // 0: stays
    } areas[] = {
        {0x73120000, 1, 0x73120001}, {0x73120000, 2, 0x73120002}, {0x73120001, 1, 0},
        {0x73120001, 2, 0x73120002}, {0x73120002, 1, 0x73120001}, {0x73120002, 2, 0},
    };
    for (const Area &a : areas) {
        SCOPED_TRACE(std::to_string(a.page) + " list " + std::to_string(a.list));
        ASSERT_EQ(open(a.page), a.page);
        lmsg(LMSG_LISTAREASEL, a.list);
        // The request itself is checked and not followed, so the page stays where it is. A touch
        // in the list that the page already edits must leave the request at 0.
        EXPECT_EQ(GL_CreatePage, a.opens);
        // Withdraws the request so that a following case which expects no page change cannot see
        // this one.
        GL_CreatePage = 0;
    }
    ASSERT_EQ(open(0x73120002), 0x73120002u);
    n(std::string(SC) + "@Panel Assign", "1,1,2,true,true,false");
    n(std::string(SC) + "@Switcher Assign", "1,1,2");
    n(std::string(SC) + "@Switcher Assign", "2,3,4");
    // The second argument gives the direction: 2 moves the selection down a row and 1 moves it up.
    // Two switchers are reported above so that there is a row to move to.
    knob(1, 2);
    EXPECT_EQ(SysConfSwrSelect, 1);
    knob(1, 1);
    EXPECT_EQ(SysConfSwrSelect, 0);
    for (uint32_t page : {0x73120000u, 0x73120001u, 0x73120002u}) {
        SCOPED_TRACE(page);
        // The end of the loop leaves SYS_RefSwrType at 512, so the ordinary layout has to be set
        // again before the next page opens.
        switcher(1);
        SYS_RefSwrType = 1;
        ASSERT_EQ(open(page), page);
        GL_CreatePage = 0;
        // A report while the layout is unchanged must not request the page. This shows that the
        // request further down comes from the changed layout and not from the report alone.
        n(std::string(SC) + "@S-Bus Remote", "Mode1");
        EXPECT_EQ(GL_CreatePage, 0u);
        // Type 512 together with no second switcher for this panel is what the four-VQE layout
        // needs. Nothing reacts to the assignments themselves; the next report that is not local
        // finds the difference and requests the same page again.
        SYS_RefSwrType = 512;
        SYS_PnlAssign[SYS_MyPnl][1] = 0;
        notify("LOCAL@Engineering Setup@System@System Config@Setup Target@System1#true");
        EXPECT_EQ(GL_CreatePage, 0u) << "a local line builds nothing";
        n(std::string(SC) + "@S-Bus Remote", "Mode1");
        EXPECT_EQ(GL_CreatePage, page);
        GL_CreatePage = 0;
        // Puts back SWR2 as the second switcher, as reported at the top of the test, so that the
        // next page starts with the two-switcher assignment.
        SYS_PnlAssign[SYS_MyPnl][1] = 2;
    }
}

// ------------------------------------------------------------------ Format

class FormatPage : public SysConfigPage {
protected:
    void SetUp() override
    {
        SysConfigPage::SetUp();
        // this panel PNL1 drives SWR1
        n(std::string(SC) + "@Panel Assign", "1,1,0,true,false,false");
        std::strcpy(DEV_Pnl[0].name, "PNL1");
        std::strcpy(DEV_Swr[0].name, "SWR1");
        // The two units are PNL1 and SWR1. The tests below rely on SWR1 being row 1, so a
        // different count stops the set-up here.
        ASSERT_EQ(SYS_MyAllMax, 2);
        // The assignment report above also filled the configuration pages' model. This clears that
        // model while the runtime's own unit list remains, which is why FormatMax is still 2 after
        // the page opens.
        SysConfigModel_Reset();
    }
};

TEST_F(FormatPage, OpensTheVariantWithoutConvertersAndReadsItsItems)
{
    // The general page number is requested and a variant is reached: 0x73130100 here, and
    // 0x73130200 when the switcher model is 64.
    ASSERT_EQ(open(0x73130000), 0x73130100u);
    // The list has just two rows, but the reads below cover both switchers and all four VQEs. What
    // is asked for does not depend on which units have a row.
    ASSERT_EQ(FormatMax, 2);
    EXPECT_EQ(last(15), (Lines{
                          "read Engineering Setup@System@Format@Video Format@PNL1",
                          "read Engineering Setup@System@Format@Video Format@SWR1",
                          "read Engineering Setup@System@Format@Video Format@SWR2",
                          "read Engineering Setup@System@Format@Video Format@VQE1",
                          "read Engineering Setup@System@Format@Video Format@VQE2",
                          "read Engineering Setup@System@Format@Video Format@VQE3",
                          "read Engineering Setup@System@Format@Video Format@VQE4",
                          "read Engineering Setup@System@Format@Reference@SWR1",
                          "read Engineering Setup@System@Format@Reference@SWR2",
                          "read Engineering Setup@System@Format@Reference@VQE1",
                          "read Engineering Setup@System@Format@Reference@VQE2",
                          "read Engineering Setup@System@Format@Reference@VQE3",
                          "read Engineering Setup@System@Format@Reference@VQE4",
                          "read Engineering Setup@System@Format@Switcher Aspect",
                          "read Engineering Setup@System@Format@VQE Aspect",
                      }));
    // A report carries the rate pair first and the signal after the comma, and the list turns this
    // round, using the second rate for an interlaced or 720p signal: "29.97/59.94,1080i" is shown
    // as "1080i/59.94". The small p of "720p" is shown as a capital.
    n("Engineering Setup@System@Format@Video Format@PNL1", "29.97/59.94,1080i");
    n("Engineering Setup@System@Format@Video Format@SWR1", "25/50,720p");
    n("Engineering Setup@System@Format@Reference@SWR1", "BB");
    EXPECT_EQ(input_kit::cell(1, 0), "1080i/59.94");
    EXPECT_EQ(input_kit::cell(1, 1), "720P/50");
    EXPECT_EQ(input_kit::cell(3, 1), "BB");
    // the panel row: both reference buttons disabled
    EXPECT_EQ(input_kit::button_state(49), 1);
    EXPECT_EQ(input_kit::button_state(50), 1);
    EXPECT_EQ(input_kit::button_state(54), 1);
    // Moves from the panel's row to SWR1's. The reference buttons are set again from the new row:
    // its 720P/50 rules out Tri Sync, and the reported BB lights 50.
    knob(1, 2);
    EXPECT_EQ(FormatSelect, 1);
    EXPECT_EQ(input_kit::button_state(49), 1) << "no Tri Sync for 720P/50";
    EXPECT_EQ(input_kit::button_state(50), 0);
    EXPECT_EQ(BT_GetOnOff(50), 1);
}

TEST_F(FormatPage, SignalChoiceAndExecuteSendTheNewFormat)
{
    ASSERT_EQ(open(0x73130000), 0x73130100u);
    n("Engineering Setup@System@Format@Video Format@SWR1", "29.97/59.94,1080i");
    n("Engineering Setup@System@Format@Reference@SWR1", "BB");
    sent();
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Format@Signal Format"), reinterpret_cast<intptr_t>("*"));
    ASSERT_GE(Popup_PaneID, 0);
    Pane_Reset();
    // Answers the popup with choice 7, which puts "1080i/60" in the selected row. The popup's own
    // number has to accompany the choice.
    lmsg(LMSG_PANEQUIT, Popup_PaneID, 7);
    EXPECT_STREQ(Format[1].signal, "1080i/60");
    // The reported BB has become Tri Sync without a touch on a reference button, so a new signal
    // also sets the references. The panel's row has no reference and must stay empty.
    EXPECT_STREQ(Format[1].reference, "Tri Sync");
    EXPECT_STREQ(Format[0].reference, "");
    EXPECT_EQ(Format_Chg, 1);
    EXPECT_EQ(input_kit::button_state(54), 0);
    // Execute does not send at once. The format goes out after yes() answers the question.
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Format@Execute"), reinterpret_cast<intptr_t>("*"));
    yes();
    Lines p = puts();
    // The display text is turned back into the form used by reports, "1080i/60" into
    // "30/60,1080i". The panel receives the format too, although SWR1's row was the one edited.
    // These checks look for single lines, so they fix neither the order nor the absence of others.
    EXPECT_TRUE(input_kit::has(p, "put Engineering Setup@System@Format@Video Format@PNL1#30/60,1080i")) << ::testing::PrintToString(p);
    EXPECT_TRUE(input_kit::has(p, "put Engineering Setup@System@Format@Reference@SWR1#Tri Sync"));
    EXPECT_TRUE(input_kit::has(p, "put Engineering Setup@System@Format@Video Format@SWR1#30/60,1080i"));
}

// ------------------------------------------------------------------ Aspect

TEST_F(FormatPage, AspectPagesShareTheirListsAndSendOnExecute)
{
    // SWR1 has VQE1, a two-channel model
    n(std::string(SC) + "@Switcher Assign", "1,1,0");
    ASSERT_EQ(SYS_MySwrMax, 1);
    ASSERT_EQ(SYS_MyVqeMax, 1);
    std::strcpy(DEV_MySwr[0]->name, "SWR1");
    std::strcpy(DEV_MyVqe[0]->name, "VQE1");
    // Set before the page opens, because the model decides how many channels the pages show and
    // compare.
    DEV_MyVqe[0]->model = 32;
    ASSERT_EQ(open(0x73130001), 0x73130001u);
    EXPECT_EQ(last(2), (Lines{"read Engineering Setup@System@Format@Switcher Aspect",
                              "read Engineering Setup@System@Format@VQE Aspect"}));
    n("Engineering Setup@System@Format@Switcher Aspect", "SWR1,16:9,16:9,16:9,16:9,16:9");
    // CH3 and CH4 differ from CH1 on purpose. On this two-channel model they are shown as "--" and
    // left out of the comparison, so the overall aspect is still 16:9 and not Independ.
    n("Engineering Setup@System@Format@VQE Aspect", "VQE1,16:9,16:9,4:3,4:3");
    ASSERT_NE(LS_GetData(2, 3, 0), nullptr);
    EXPECT_STREQ(LS_GetData(2, 3, 0), "16:9") << "a model 32 VQE's CH3 and CH4 count for nothing";
    EXPECT_STREQ(LS_GetData(4, 3, 0), "--");
    EXPECT_EQ(BT_GetOnOff(33), 1);
    EXPECT_EQ(input_kit::button_state(54), 1);
    lmsg(LMSG_LISTAREASEL, 4);
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(GL_NowPage, 0x73130003u);
    EXPECT_EQ(input_kit::button_state(37), 2) << "CH3 hidden on a two-channel VQE";
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Engineering Setup@System@Format@VQE Aspect@CH2"),
         reinterpret_cast<intptr_t>("4:3"));
    // The channel edit also updates the overall line at once: CH1 is 16:9 and CH2 now 4:3, so the
    // switcher becomes Independ. Both live in shared state, which lets the edit survive the change
    // back to the first page and enable Execute there.
    EXPECT_STREQ(VqeAspect[0].ch[1], "4:3");
    EXPECT_STREQ(ALine[0].aspect, "Independ");
    EXPECT_EQ(BT_GetOnOff(36), 1);
    lmsg(LMSG_LISTAREASEL, 2);
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(GL_NowPage, 0x73130001u);
    EXPECT_EQ(input_kit::button_state(54), 0);
    sent();
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Aspect@Execute"), reinterpret_cast<intptr_t>("*"));
    yes();
    // Both items are sent although just the VQE was edited. CH3 and CH4 go out as they were
    // reported, 4:3, although the page hides them.
    EXPECT_EQ(puts(), (Lines{"put Engineering Setup@System@Format@Switcher Aspect#SWR1,16:9,16:9,16:9,16:9,16:9",
                             "put Engineering Setup@System@Format@VQE Aspect#VQE1,16:9,4:3,4:3,4:3"}));
}

TEST_F(FormatPage, DualLinkVqeHidesItsThirdAndFourthChannelsButCountsThem)
{
    // SWR1 has VQE1, four-channel, two-channel on the pages through its own
    // dual-link flag
    n(std::string(SC) + "@Switcher Assign", "1,1,0");
    ASSERT_EQ(SYS_MyVqeMax, 1);
    std::strcpy(DEV_MySwr[0]->name, "SWR1");
    std::strcpy(DEV_MyVqe[0]->name, "VQE1");
    DEV_MyVqe[0]->model = 1;
    // This flag makes a VQE of model 1 look two-channel on the pages. Unlike model 32 it still has
    // four channels behind them, so the hidden two take part in the comparison and in what is
    // sent.
    DEV_MyVqe[0]->funclist[129] = 1;
    ASSERT_EQ(open(0x73130001), 0x73130001u);
    n("Engineering Setup@System@Format@Switcher Aspect", "SWR1,16:9,16:9,16:9,16:9,16:9");
    n("Engineering Setup@System@Format@VQE Aspect", "VQE1,16:9,16:9,4:3,16:9");
    // CH1, CH2 and CH4 are all 16:9, so the hidden CH3 at 4:3 is the sole reason for Independ.
    EXPECT_STREQ(LS_GetData(2, 3, 0), "Independ") << "CH3 unlike CH1 counts";
    EXPECT_STREQ(LS_GetData(4, 3, 0), "--");
    EXPECT_STREQ(LS_GetData(4, 4, 0), "--");
    EXPECT_EQ(BT_GetOnOff(35), 1);
    EXPECT_EQ(input_kit::button_state(54), 1) << "nothing edited yet";
    lmsg(LMSG_LISTAREASEL, 4);
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(GL_NowPage, 0x73130003u);
    EXPECT_EQ(input_kit::button_state(37), 2) << "CH3 hidden on a dual-link VQE";
    EXPECT_EQ(input_kit::button_state(50), 2) << "CH4 hidden on a dual-link VQE";
    // The overall 16:9 sets every channel, CH3 and CH4 included: the
    // hidden CH3 is marked, and Clear and Execute follow.
    lmsg(LMSG_LISTAREASEL, 2);
    ASSERT_TRUE(follow_page_request());
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Aspect@Screen Aspect"), reinterpret_cast<intptr_t>("16:9"));
    EXPECT_STREQ(VqeAspect[0].ch[2], "16:9");
    // The marks are indexed by channel number and the values from 0, so index 3 here and ch[2]
    // above are both CH3. It went from 4:3 to 16:9 and is marked; CH4 was 16:9 already and index 4
    // stays 0.
    EXPECT_EQ(VqeAspectStat[0][3], 3);
    EXPECT_EQ(VqeAspectStat[0][4], 0);
    // 53 is Clear and 54 is Execute. Both must be enabled although the one changed channel is
    // hidden, or the operator could neither undo the edit nor send it.
    EXPECT_EQ(input_kit::button_state(53), 0);
    EXPECT_EQ(input_kit::button_state(54), 0);
    sent();
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Aspect@Execute"), reinterpret_cast<intptr_t>("*"));
    yes();
    EXPECT_EQ(puts(), (Lines{"put Engineering Setup@System@Format@Switcher Aspect#SWR1,16:9,16:9,16:9,16:9,16:9",
                             "put Engineering Setup@System@Format@VQE Aspect#VQE1,16:9,16:9,16:9,16:9"}));
    // The processor's answer clears the marks: 16:9 throughout.
    n("Engineering Setup@System@Format@VQE Aspect", "VQE1,16:9,16:9,16:9,16:9");
    EXPECT_STREQ(LS_GetData(2, 3, 0), "16:9");
    EXPECT_EQ(VqeAspect_Chg + ALine_Chg, 0);
    // With the reported values equal to the edited ones nothing is left to send, so Execute is
    // disabled again.
    EXPECT_EQ(input_kit::button_state(54), 1);
    // A CH4 reported unlike CH1 makes the switcher Independ as well.
    n("Engineering Setup@System@Format@VQE Aspect", "VQE1,16:9,16:9,16:9,4:3");
    EXPECT_STREQ(LS_GetData(2, 3, 0), "Independ") << "CH4 unlike CH1 counts";
}

} // namespace

namespace {

TEST_F(FormatPage, ConverterVariantShowsAndSendsTheFcFormats)
{
    switcher(64);
    FCBoardExist[0] = FCBoardExist[1] = 1;
    ASSERT_EQ(open(0x73130000), 0x73130200u);
    // The converter formats are requested with "add" where the other items use "read", and both
    // switchers are asked for although one has a row.
    EXPECT_EQ(last(2), (Lines{"add Engineering Setup@System@Format@FC Format@SWR1",
                              "add Engineering Setup@System@Format@FC Format@SWR2"}));
    n("Engineering Setup@System@Format@Video Format@SWR1", "25/50,576i");
    n("Engineering Setup@System@Format@Reference@SWR1", "BB");
    // The first three numbers belong to the first converter and the last three to the second:
    // 2,2,1 is shown as 720P/50 in column 4 and 0,2,0 as 1080i/50 in column 5.
    n("Engineering Setup@System@Format@FC Format@SWR1", "2,2,1,0,2,0");
    EXPECT_EQ(input_kit::cell(4, 1), "720P/50");
    EXPECT_EQ(input_kit::cell(5, 1), "1080i/50");
    knob(1, 2);
    EXPECT_EQ(input_kit::button_state(34), 0);
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Format@FC Format1"), reinterpret_cast<intptr_t>("*"));
    // The converter popup keeps its number in a variable of its own, apart from the signal popup's
    // Popup_PaneID, and the answer below must carry this one.
    ASSERT_GE(Popup_PaneID2, 0);
    Pane_Reset();
    lmsg(LMSG_PANEQUIT, Popup_PaneID2, 5);
    EXPECT_EQ(input_kit::cell(4, 1), "1080i/50");
    // A converter edit sets 2 where a signal edit sets 1, and the caption of Execute changes to
    // say which kind would be sent.
    EXPECT_EQ(Format_Chg, 2);
    EXPECT_EQ(input_kit::caption(54), "FC Format\nExecute");
    sent();
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Format@Execute"), reinterpret_cast<intptr_t>("*"));
    yes();
    // The edited first converter now reads 1080i/50, so its three numbers become 0,2,0, the same
    // as those of the second converter, which keeps what was reported.
    EXPECT_TRUE(input_kit::has(puts(), "put Engineering Setup@System@Format@FC Format@SWR1#0,2,0,0,2,0"));
    // These flags are globals that SetUp of the two page fixtures here does not touch, so the test
    // puts them back itself.
    FCBoardExist[0] = FCBoardExist[1] = 0;
}

TEST_F(FormatPage, FcInputButtonsFollowTheRowsSwitcher)
{
    // state of 35 before the row is chosen, the row's switcher model, the
    // target type, 3D mode, the row's format: 34 and 35 after the choice
    struct Case {
        int model, target, mode3d;
        const char *format;
        int before35, want34, want35;
    } cases[] = {
        {64, 64, 0, "25/50,576i", 1, 0, 0},
        {64, 64, 0, "25/50,1080p", 0, 1, 1},
        {64, 64, 1, "25/50,576i", 0, 1, 1},
        {256, 256, 0, "25/50,576i", 0, 0, 0},  // 35 left as it was
        {256, 256, 0, "25/50,576i", 1, 0, 1},
        {256, 64, 0, "25/50,576i", 0, 0, 0},   // the row's model decides
        {256, 64, 0, "25/50,1080p", 0, 1, 0},
        {256, 256, 1, "25/50,576i", 0, 1, 1},  // 3D mode disables both
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + " " + std::to_string(c.target) + " " + c.format);
        switcher(c.model);
        // Set apart from the model because the two differ in some cases. With model 256 and target
        // 64 the results are those of a 256 switcher, which shows that the row's own model
        // decides.
        SYS_TargetSwrType = c.target;
        SYS_3DMode = c.mode3d;
        FCBoardExist[0] = FCBoardExist[1] = 1;
        ASSERT_EQ(open(0x73130000), 0x73130200u);
        n("Engineering Setup@System@Format@Video Format@SWR1", c.format);
        n("Engineering Setup@System@Format@Reference@SWR1", "BB");
        // Gives 35 a known state before the row is chosen. For model 256 with 3D mode off the
        // state must come through unchanged, 0 staying 0 and 1 staying 1; a single starting value
        // could not tell this from the page setting it.
        BT_SetDisable(35, c.before35);
        knob(1, 2);
        ASSERT_EQ(FormatSelect, 1);
        EXPECT_EQ(input_kit::button_state(34), c.want34);
        EXPECT_EQ(input_kit::button_state(35), c.want35);
        SYS_3DMode = 0;
        FCBoardExist[0] = FCBoardExist[1] = 0;
        // Returns to row 0 so that the next case's knob step again goes from row 0 to row 1.
        knob(1, 1);
    }
}

} // namespace

namespace {

// Every tally of the two Format pages, each on the page it reaches: the
// value reported, the cell the list shows for it, and whether an edit the
// operator made before the next report of that cell stays.
TEST_F(FormatPage, EveryTallyShowsItsCellAndKeepsOrTakesTheEdit)
{
    constexpr uint32_t PLAIN = 0x73130100, FC = 0x73130200;
    constexpr const char *F = "Engineering Setup@System@Format";
    struct Case {
        uint32_t page;
        const char *item; // below "Engineering Setup@System@Format@"
        // Small variations matter: a space after the comma is accepted, as in "25/50, 1080p", but
        // "720P" with a capital is not recognised and gives an empty cell, although the capital is
        // how the list shows it.
        const char *value;
        const char *unit; // the row the tally reaches
        int col;          // 1 signal, 2 aspect, 3 reference, 4 fc1, 5 fc2
        const char *shown;
        // Signal, reference and converter edits are kept on both pages. Aspects differ: the plain
        // page takes the new report for both kinds of unit, while the converter page keeps the
        // edit of a switcher and takes the report for a VQE.
        bool kept; // an edited cell stays when the unit reports again
    } cases[] = {
        {PLAIN, "Video Format@PNL1", "29.97/59.94,1080i", "PNL1", 1, "1080i/59.94", true},
        {PLAIN, "Video Format@SWR1", "25/50,720p", "SWR1", 1, "720P/50", true},
        {PLAIN, "Video Format@SWR1", "25/50, 1080p", "SWR1", 1, "1080P/50", true},
        {PLAIN, "Video Format@SWR1", "25/50,720P", "SWR1", 1, "", true},
        {PLAIN, "Video Format@VQE2", "23.976,1080PsF", "VQE2", 1, "1080PsF/23.976", true},
        {PLAIN, "Reference@SWR1", "Tri Sync", "SWR1", 3, "Tri Sync", true},
        {PLAIN, "Reference@VQE1", "BB", "VQE1", 3, "BB", true},
        {PLAIN, "Switcher Aspect", "SWR1,16:9,16:9,16:9,16:9,16:9", "SWR1", 2, "16:9", false},
        {PLAIN, "Switcher Aspect", "SWR1,4:3,4:3,4:3,4:3,16:9", "SWR1", 2, "Independ", false},
        {PLAIN, "VQE Aspect", "VQE1,4:3,4:3,4:3,4:3", "VQE1", 2, "4:3", false},
        {PLAIN, "VQE Aspect", "VQE2,4:3,4:3,16:9,4:3", "VQE2", 2, "Independ", false},
        {FC, "Video Format@PNL1", "25/50,576i", "PNL1", 1, "576i/50", true},
        {FC, "Video Format@SWR1", "30/60,1080PsF", "SWR1", 1, "1080PsF/30", true},
        {FC, "Reference@SWR1", "BB", "SWR1", 3, "BB", true},
        {FC, "Reference@VQE2", "Tri Sync", "VQE2", 3, "Tri Sync", true},
        {FC, "Switcher Aspect", "SWR1,4:3,4:3,4:3,4:3,4:3", "SWR1", 2, "4:3", true},
        {FC, "Switcher Aspect", "SWR1,4:3,16:9,4:3,4:3,4:3", "SWR1", 2, "Independ", true},
        {FC, "VQE Aspect", "VQE1,16:9,16:9,16:9,16:9", "VQE1", 2, "16:9", false},
        {FC, "VQE Aspect", "VQE1,16:9,16:9,4:3,16:9", "VQE1", 2, "Independ", false},
        // VQE2 is of model 32: only CH2 is compared with CH1
        {FC, "VQE Aspect", "VQE2,16:9,16:9,4:3,4:3", "VQE2", 2, "16:9", false},
        {FC, "FC Format@SWR1", "3,2,0,0,2,0", "SWR1", 4, "576i/50", true},
        {FC, "FC Format@SWR1", "3,2,0,0,2,0", "SWR1", 5, "1080i/50", true},
        {FC, "FC Format@SWR1", "9,9,9,2,1,1", "SWR1", 4, " ", true},
        {FC, "FC Format@SWR1", "9,9,9,2,1,1", "SWR1", 5, "720P/59.94", true},
    };
    // this panel's units: PNL1, SWR1 and its VQE1 and VQE2 (of model 32),
    // as the runtime's device lists give them
    auto units = [] {
        for (int k = 0; k < 2; k++) {
            DevRecord &v = DEV_Vqe[k];
            std::snprintf(v.name, sizeof v.name, "VQE%d", k + 1);
            std::snprintf(v.hostname, sizeof v.hostname, "VQE%03dD%03d", k + 1, k + 1);
            v.model = k == 1 ? 32 : 1;
        }
        SYS_VqeMax = SYS_VqeMax < 2 ? 2 : SYS_VqeMax;
        // SYS_SwrAssign is indexed by switcher number from 1 and holds VQE numbers from 1, while
        // DEV_Vqe above starts at 0. These lines give SWR1 the two VQEs just named.
        SYS_SwrAssign[1][0] = 1;
        SYS_SwrAssign[1][1] = 2;
        // Comes last because it builds this panel's unit list from the tables filled above. The
        // two VQEs then bring the Format list from two rows to the four asserted in the loop.
        DeviceStructure();
    };
    // Returns a pointer into the entry and not a copy, so the same helper serves to read both
    // Format and Format_tly and to write the edit.
    auto cell_of = [](FormatEntry &e, int col) -> char * {
        switch (col) {
        case 1: return e.signal;
        case 2: return e.aspect;
        case 3: return e.reference;
        case 4: return e.fc1;
        default: return e.fc2;
        }
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + "#" + c.value + " column " + std::to_string(c.col));
        SysConfigModel_Reset();
        switcher(c.page == FC ? 64 : 1);
        units();
        FCBoardExist[0] = FCBoardExist[1] = c.page == FC;
        ASSERT_EQ(open(0x73130000), c.page);
        ASSERT_EQ(FormatMax, 4);
        int row = -1;
        // Looks the row up by unit name, so the table does not depend on the order in which units
        // are listed. If the name is missing, row stays -1 and the assertion stops the test before
        // the arrays are indexed.
        for (int r = 0; r < FormatMax; r++)
            if (!std::strcmp(Format[r].name, c.unit))
                row = r;
        ASSERT_GE(row, 0);
        const std::string path = std::string(F) + "@" + c.item;
        // first report: both copies take it and the list shows it
        n(path, c.value);
        EXPECT_EQ(input_kit::cell(c.col, row), c.shown);
        EXPECT_STREQ(cell_of(Format_tly[row], c.col), c.shown);
        EXPECT_STREQ(cell_of(Format[row], c.col), c.shown);
        // an edit, then the same report again
        std::strcpy(cell_of(Format[row], c.col), "edited");
        // The same value is reported again, so the reported copy cannot change. What is tested is
        // whether the page sees that the working copy differs from it and leaves "edited" in
        // place.
        n(path, c.value);
        EXPECT_STREQ(cell_of(Format_tly[row], c.col), c.shown);
        EXPECT_STREQ(cell_of(Format[row], c.col), c.kept ? "edited" : c.shown);
        EXPECT_EQ(input_kit::cell(c.col, row), c.col == 2 ? c.shown : c.kept ? "edited" : c.shown)
            << "the aspect column shows the reported copy";
        // Marks are checked just for signal and reference. A kept edit has to carry the mark 3, so
        // that the page still treats the cell as changed after the report.
        if (c.col == 1 || c.col == 3) {
            EXPECT_EQ(FormatStat[row][c.col], c.kept ? 3 : 0);
        }
    }
    FCBoardExist[0] = FCBoardExist[1] = 0;
}

// A report that names no row or has too few fields changes no cell of
// either page.
TEST_F(FormatPage, MalformedTalliesTouchNoRow)
{
    constexpr const char *F = "Engineering Setup@System@Format";
    for (uint32_t page : {0x73130100u, 0x73130200u}) {
        SCOPED_TRACE(page);
        SysConfigModel_Reset();
        // The model alone is changed here, with no converter board flag set, and the assertion
        // below still expects the converter page for model 64.
        switcher(page == 0x73130200u ? 64 : 1);
        ASSERT_EQ(open(0x73130000), page);
        // Whole entries are copied, so the byte comparison below also notices a write to a field
        // that the report has nothing to do with, or past the end of a text.
        const FormatEntry before[2] = {Format[0], Format[1]};
        const FormatEntry before_tly[2] = {Format_tly[0], Format_tly[1]};
        // Two kinds of report are mixed. Some lack fields: no signal after the rates, four aspects
        // for a switcher instead of five, three for a VQE instead of four, five converter numbers
        // instead of six. The others are complete but name SWR2 or VQE3, which have no row here.
        // Both working and reported copies must stay as they were.
        for (const auto &[item, value] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"Video Format@SWR1", "25/50"},
                 {"Video Format@SWR2", "25/50,576i"},
                 {"Reference@VQE3", "BB"},
                 {"Switcher Aspect", "SWR1,16:9,16:9,16:9,16:9"},
                 {"Switcher Aspect", "SWR2,16:9,16:9,16:9,16:9,16:9"},
                 {"VQE Aspect", "VQE1,16:9,16:9,16:9"},
                 {"FC Format@SWR1", "0,2,0,0,2"},
                 {"FC Format@SWR2", "0,2,0,0,2,0"},
             }) {
            n(testsupport::concat({F, "@", item}), value);
            for (int r = 0; r < 2; r++) {
                EXPECT_EQ(std::memcmp(&Format[r], &before[r], sizeof before[r]), 0) << item << "#" << value;
                EXPECT_EQ(std::memcmp(&Format_tly[r], &before_tly[r], sizeof before_tly[r]), 0)
                    << item << "#" << value;
            }
        }
    }
}

} // namespace
