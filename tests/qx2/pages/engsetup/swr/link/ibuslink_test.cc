// Internal Bus Link, Link Bus Select and Link Table Select in process: the
// stored links and their texts, Clear, the bus choice rules, the link
// table lists, Init Link Table and the refused values.
#include "qx2/draw/window.h"
#include "tests/qx2/pages/engsetup/swr/link/link_fixture.h"

#include <chrono>

namespace {

using namespace link_fixture;

// Feeds messages to the internal bus link pages and reads the outcome back from list cells, button
// states and the lines the program sent. A test opens a page by its id, plays the switcher with
// notify() in the form path#values, then selects by list row or knob, presses a button and
// compares puts(). Reading the sent lines also empties them, so a bare sent() marks where the next
// check starts. Rows and stored selections count from 0, while knobs and wire values count from 1.
// A put does not alter the stored link; a notification does.
constexpr const char *kBus = "Engineering Setup@Switcher@Link@Internal Bus Link@Link Bus Assign";
constexpr const char *kTable = "Engineering Setup@Switcher@Link@Internal Bus Link@Link Table Assign";

class IBusLink : public LinkPage {};

TEST_F(IBusLink, SwitcherLinkPageJumpsToTheFourLinkPages)
{
    ASSERT_EQ(open(0x73360000), 0x73360000u);
    struct {
        int id;
        const char *caption, *command;
    } rows[] = {{49, "Internal\nBus Link", "#73360001"},
                {50, "GPI Link", "#73360004"},
                {51, "M/E Link", "#73360006"},
                {52, "Key Trans\nLink", "#73360007"}};
    for (const auto &r : rows) {
        const ButtonEntry *b = BT_Find(r.id);
        ASSERT_NE(b, nullptr) << r.id;
        EXPECT_EQ(caption(r.id), r.caption);
    }
    // The press only asks for a page change; follow_page_request() carries it out, so GL_NowPage
    // can be checked only after that call.
    press_id(50);
    EXPECT_TRUE(follow_page_request());
    EXPECT_EQ(GL_NowPage, 0x73360004u);
}

TEST_F(IBusLink, NotificationShowsTheLinkWithBusNamesAndTable)
{
    name(0, 12, "M/E-1 PGM");
    name(0, 40, "AUX 3");
    ASSERT_EQ(open(0x73360001), 0x73360001u);
    EXPECT_EQ(starting(sent(), "add Engineering Setup"), std::vector<std::string>{"add " + std::string(kBus)});
    EXPECT_EQ(cell(0, 63), "64");
    EXPECT_EQ(cell(1, 0), "--");
    EXPECT_EQ(cell(3, 0), "-");
    // The fields are link, bus, linked bus and table. Link 5 lands in row 4, 12 and 40 are looked
    // up as names in table 0, and 3 is shown as it is.
    notify(std::string(kBus) + "#5,12,40,3");
    EXPECT_EQ(cell(0, 4), "5");
    EXPECT_EQ(cell(1, 4), "M/E-1 PGM");
    EXPECT_EQ(cell(2, 4), "AUX 3");
    EXPECT_EQ(cell(3, 4), "3");
    // Zero stands for nothing chosen: the linked bus turns to "--" and the table to "-". This
    // cleared row is also the baseline for the refused values below.
    notify(std::string(kBus) + "#5,12,0,0");
    EXPECT_EQ(cell(2, 4), "--");
    EXPECT_EQ(cell(3, 4), "-");
    // The cases cover too few and too many fields, links outside 1-64, a bus above 202, a negative
    // bus, a table above the range and a non-number. Those for link 5 with a linked bus or table
    // would show in row 4 if they were taken.
    struct {
        const char *value;
    } bad[] = {{"5,12,40"}, {"5,12,40,3,1"}, {"0,12,40,3"}, {"65,12,40,3"}, {"5,203,40,3"}, {"5,12,-1,3"},
               {"5,12,40,9"}, {"5,x,40,3"}, {""}};
    for (const auto &b : bad) {
        notify(std::string(kBus) + "#" + b.value);
        EXPECT_EQ(cell(2, 4), "--") << b.value;
        EXPECT_EQ(cell(3, 4), "-") << b.value;
    }
    // Link 65 has no row to look at, so its refusal is checked through the log.
    EXPECT_NE(log().find("Link Bus Assign \"65,12,40,3\" refused"), std::string::npos);
    open(0x00110000);
    EXPECT_EQ(starting(sent(), "remove Engineering Setup"), std::vector<std::string>{"remove " + std::string(kBus)});
}

TEST_F(IBusLink, ClearSendsTheChosenLink)
{
    ASSERT_EQ(open(0x73360001), 0x73360001u);
    // A list selection carries the row, so row 9 sets the knob variable to 10, and 10 is also what
    // Clear sends.
    lmsg(LMSG_LISTSEL, 1, 9);
    EXPECT_EQ(NB_GetVar(1), 10);
    sent();
    press_id(52);
    EXPECT_EQ(puts(), std::vector<std::string>{"put Engineering Setup@Switcher@Link@Internal Bus Link@Clear#10"});
    knob(1, 64);
    EXPECT_EQ(LS_GetNowLine(1), 63);
    // Both values lie just outside 1-64 and must leave the selection on row 63, which the second
    // Clear proves by sending 64 again.
    knob(1, 65);
    knob(1, 0);
    press_id(52);
    EXPECT_EQ(puts(), std::vector<std::string>{"put Engineering Setup@Switcher@Link@Internal Bus Link@Clear#64"});
    EXPECT_EQ(swrlink::IBusLinkSel, 63);
}

TEST_F(IBusLink, LockedPagesDisableTheirChanges)
{
    lock_file(root, {0x73360001, 0x73360002, 0x73360003});
    ASSERT_EQ(open(0x73360001), 0x73360001u);
    EXPECT_EQ(button_state(52), 1);
    EXPECT_EQ(button_state(49), 0);
    ASSERT_EQ(open(0x73360002), 0x73360002u);
    for (int id : {49, 50, 51, 53})
        EXPECT_EQ(button_state(id), 1) << id;
    char path[64];
    double v = 0;
    // Greyed buttons are not enough on a locked page: the table number could still be changed by
    // knob, so the lookup by caption must find none.
    EXPECT_LT(NB_GetKnob_info("Link Table\nNo", path, &v, sizeof path), 1);
    ASSERT_EQ(open(0x73360003), 0x73360003u);
    for (int id : {49, 51, 54})
        EXPECT_EQ(button_state(id), 1) << id;
    EXPECT_LT(NB_GetKnob_info("Link Table\nNo", path, &v, sizeof path), 1);
}

class LinkBusSelect : public LinkPage {};

TEST_F(LinkBusSelect, BusSetWritesTheChosenSide)
{
    name(0, 3, "M/E-1 Key1 Source");
    name(0, 7, "AUX 1");
    ASSERT_EQ(open(0x73360002), 0x73360002u);
    EXPECT_EQ(cell_of(2, 0, 201), "202");
    EXPECT_EQ(cell_of(2, 1, 6), "AUX 1");
    // Link 1 gets bus 3, no linked bus and table 2; the puts below are this record with one field
    // replaced.
    notify(std::string(kBus) + "#1,3,0,2");
    EXPECT_EQ(cell_of(1, 1, 0), "M/E-1 Key1 Source");
    lmsg(LMSG_LISTSEL, 2, 6);
    EXPECT_EQ(NB_GetVar(2), 7);
    sent();
    press_id(50); // Linked Bus
    EXPECT_EQ(swrlink::bussel_state().target, 1);
    press_id(51);
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kBus) + "#1,3,7,2"});
    // The linked bus goes out as 0 again although 7 was just put, because the stored link waits
    // for a notification. Button 49 turns the choice back to the first bus field.
    press_id(49);
    press_id(51);
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kBus) + "#1,7,0,2"});
    knob(3, 5);
    press_id(53);
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kBus) + "#1,3,0,5"});
    // Table 9 is out of range, so the earlier 5 stays chosen.
    knob(3, 9);
    EXPECT_EQ(swrlink::bussel_state().table, 5);
}

TEST_F(LinkBusSelect, BusSetFollowsTheBusNameRules)
{
    name(0, 1, "M/E-1 Trans PGM");
    name(0, 2, "M/E-1 Key1 as Key");
    name(0, 3, "M/E-1 Key1 as Key Source");
    ASSERT_EQ(open(0x73360002), 0x73360002u);
    // Row 0 (Trans PGM) is barred as the linked bus, and row 1 (as Key) as the first bus. Row 2 is
    // allowed on both sides, so a name ending in "as Key Source" must not be caught by the "as
    // Key" rule.
    struct Case {
        int target, row, disabled;
    } cases[] = {{1, 0, 1}, {0, 0, 0}, {0, 1, 1}, {1, 1, 0}, {0, 2, 0}, {1, 2, 0}};
    for (const Case &c : cases) {
        press_id(c.target ? 50 : 49);
        lmsg(LMSG_LISTSEL, 2, c.row);
        EXPECT_EQ(button_state(51), c.disabled) << c.target << " " << c.row;
    }
}

TEST_F(LinkBusSelect, MultiProgramTwoDecidesTheSubBuses)
{
    name(0, 21, "M/E-1 Sub Trans PGM");
    name(0, 22, "M/E-1 Utility 2");
    name(0, 23, "P/P Sub Program");
    switcher(64);
    // Only M/E index 0 is in Multi Program 2, which frees the M/E-1 Sub bus in row 20 but not the
    // P/P Sub bus in row 22.
    mp2(0, true);
    ASSERT_EQ(open(0x73360002), 0x73360002u);
    EXPECT_EQ(swrlink::bussel_gray(20), 0);
    EXPECT_EQ(swrlink::bussel_gray(21), 1);
    EXPECT_EQ(swrlink::bussel_gray(22), 1) << "P/P is not in Multi Program 2";
    // A grey row can still be selected; it is Bus Set that becomes disabled while the cursor is on
    // it.
    lmsg(LMSG_LISTSEL, 2, 21);
    EXPECT_EQ(button_state(51), 1);
    lmsg(LMSG_LISTSEL, 2, 20);
    EXPECT_EQ(button_state(51), 0);
}

TEST_F(LinkBusSelect, ModelRulesForUtilityAndMonitorBuses)
{
    name(0, 2, "M/E-1 Utility 1");
    name(0, 3, "VQE Utility 1");
    name(0, 4, "PGM MON");
    switcher(256);
    ASSERT_EQ(open(0x73360002), 0x73360002u);
    // Model 256 drops the number from "Utility 1", while 512 keeps it. The monitor bus goes the
    // other way: usable on 256, but "--" and grey on 512.
    EXPECT_EQ(cell_of(2, 1, 1), "M/E-1 Utility");
    EXPECT_EQ(swrlink::bussel_gray(2), 1);
    EXPECT_EQ(swrlink::bussel_gray(3), 0);
    open(0x00110000);
    switcher(512);
    ASSERT_EQ(open(0x73360002), 0x73360002u);
    EXPECT_EQ(cell_of(2, 1, 3), "--");
    EXPECT_EQ(swrlink::bussel_gray(3), 1);
    EXPECT_EQ(cell_of(2, 1, 1), "M/E-1 Utility 1");
}

class LinkTableSelect : public LinkPage {};

TEST_F(LinkTableSelect, TablesShowTheLinkedSources)
{
    name(0, 3, "M/E-1 Key1 Source");
    name(0, 4, "M/E-2 A");
    name(2, 0, "CAM 1");
    name(2, 1, "CAM 2");
    name(2, 9, "KEY 10");
    // Makes the key assignment of crosspoint 1 differ from the video one, so the first column
    // reveals which table was used: KEY 10 through the key table, CAM 1 through the video table.
    SYS_XptAssignK[0] = 9;
    notify(std::string(kBus) + "#1,3,4,2"); // no page yet
    // Stores the link directly before the page exists; opening must then start on table 2, taken
    // from link 1.
    swrlink::ibuslink_setdata_bus("1,3,4,2");
    ASSERT_EQ(open(0x73360003), 0x73360003u);
    std::vector<std::string> adds = starting(sent(), "add Engineering Setup");
    EXPECT_EQ(adds, (std::vector<std::string>{"add " + std::string(kBus), "add " + std::string(kTable)}));
    EXPECT_EQ(swrlink::tablesel_state().table, 2);
    EXPECT_EQ(NB_GetVar(3), 2);
    EXPECT_EQ(cell_of(2, 0, 127), "128");
    EXPECT_EQ(cell_of(3, 0, 127), "128");
    EXPECT_EQ(cell_of(2, 1, 0), "KEY 10") << "a key source master shows the key assignment";
    EXPECT_EQ(cell_of(2, 2, 0), "1");
    EXPECT_EQ(cell_of(2, 3, 0), "CAM 1");
    EXPECT_EQ(swrlink::tablesel_state().vk_mode, 0);
    notify(std::string(kTable) + "#2,1,2");
    EXPECT_EQ(cell_of(2, 2, 0), "2");
    EXPECT_EQ(cell_of(2, 3, 0), "CAM 2");
    notify(std::string(kTable) + "#3,1,10");
    EXPECT_EQ(cell_of(2, 2, 0), "2") << "another table";
    // Wrong field counts, main and linked sources outside 1-128 and tables 0 and 9 must all leave
    // the entry as it was. The store counts from 0 in both indexes and in its value, so table 2,
    // main 1, source 2 is LinkTable[1][0] == 1.
    for (const char *bad : {"2,1", "2,0,3", "2,129,3", "2,1,0", "2,1,129", "9,1,1", "0,1,1", "2,1,3,4"})
        notify(std::string(kTable) + "#" + bad);
    EXPECT_EQ(cell_of(2, 2, 0), "2");
    EXPECT_EQ(swrlink::LinkTable[1][0], 1);
    // Link Src Set and Link Table Set.
    knob(4, 3);
    knob(5, 7);
    EXPECT_EQ(LS_GetNowLine(2), 2);
    EXPECT_EQ(LS_GetNowLine(3), 6);
    sent();
    press_id(51);
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kTable) + "#2,3,7"});
    // Choosing table 6 is local until button 49 puts it, together with the unchanged buses 3 and 4
    // of link 1.
    knob(3, 6);
    press_id(49);
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kBus) + "#1,3,4,6"});
}

TEST_F(LinkTableSelect, InitLinkTableSendsTheIdentityTableAfterYes)
{
    ASSERT_EQ(open(0x73360003), 0x73360003u);
    knob(3, 4);
    sent();
    press_id(54);
    ASSERT_EQ(GetWindow(), 5);
    EXPECT_TRUE(puts().empty()) << "nothing before the answer";
    const WindowKeyRow *yes = nullptr;
    // The key table ends at a row whose code is not positive; code 0x10 marks Yes. Its position is
    // relative to the window, hence WinX and WinY in the touch.
    for (const WindowKeyRow *r = Window_Keys(); r && r->code > 0; r++)
        if (r->code == 0x10)
            yes = r;
    ASSERT_NE(yes, nullptr);
    touch(WinX + yes->x + 2, WinY + yes->y + 2);
    // The window stays open while the lines go out over many ticks, so its closing is the sign
    // that the work is done. The deadline keeps a stuck window from hanging the test.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (GetWindow() != 0 && std::chrono::steady_clock::now() < deadline)
        tick(10);
    ASSERT_EQ(GetWindow(), 0);
    std::vector<std::string> lines = puts();
    ASSERT_EQ(lines.size(), 128u);
    for (int m = 1; m <= 128; m++)
        EXPECT_EQ(lines[static_cast<size_t>(m - 1)],
                  "put " + std::string(kTable) + "#4," + std::to_string(m) + "," + std::to_string(m));
}

TEST_F(LinkTableSelect, NoAnswersNothing)
{
    ASSERT_EQ(open(0x73360003), 0x73360003u);
    sent();
    press_id(54);
    ASSERT_EQ(GetWindow(), 5);
    // Closes the window without touching a key; with no Yes, no table line may go out.
    CloseWindow();
    EXPECT_TRUE(puts().empty());
}

} // namespace
