// The snapshot attribute page 6321 and the cross-point hold pages: knob
// layouts, lamps and commands of the attribute page, the temporary duration
// subscription, and the hold page's ON / OFF on every region class.
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/pages/registers/snapshot.h"
#include "qx2/pages/registers/snapshot_attribute.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kSnapshotGroup = 27;

// Sets the given states and clears those of all other buttons, so nothing carries over from an
// earlier call. The table ends at a negative id, and an id that is not in it has no effect. In
// these tests state 2 marks the reference region and state 1 a further selected one.
void select_regions(const std::vector<std::pair<int, int>> &states)
{
    PaneChoice *b = RegionBtn[kSnapshotGroup].buttons;
    for (int i = 0; b[i].id >= 0; i++) {
        b[i].state = 0;
        for (auto [id, st] : states)
            if (b[i].id == id)
                b[i].state = st;
    }
}

// The value starts with the register number and the name. The tests below also rely on the fourth
// field as hold text, the fifth as effect duration and the seventh as GPI port.
std::string list(const char *region, const std::string &value)
{
    return std::string("Snapshot@Snapshot@Attribute@") + region + "@List#" + value;
}

// An id without a button reads as not disabled.
bool disabled(int id)
{
    const ButtonEntry *b = BT_Find(id);
    return b && b->disable[7];
}

class SnapAttr : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        RegionTables_Reset();
        Register_ResetCache();
        Snapshot_ResetState();
        XptHold_ResetState();
        // Some tests pick another reference switcher type, so the former value is kept here and
        // put back in TearDown.
        saved_type = SYS_RefSwrType;
        SYS_RefSwrType = 0;
        // One switcher assigned, single link: no default selection.
        std::memset(&DEV_Swr[0], 0, sizeof DEV_Swr[0]);
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = 1;
        GL_VqeModel[0] = 0;
    }
    void TearDown() override
    {
        // The base class finishes first. The switcher pointer and the cached state are cleared
        // after it, so that the next test starts without them.
        pages_kit::PageTest::TearDown();
        SYS_RefSwrType = saved_type;
        SYS_MySwrMax = 0;
        DEV_MySwr[0] = nullptr;
        Register_ResetCache();
        Snapshot_ResetState();
        XptHold_ResetState();
        RegionTables_Reset();
    }
    void open_page(const PageTable &r)
    {
        // The page is opened from a copy in the fixture, which lives as long as the test does.
        row = r;
        open_row(row);
        tick();
    }
    // Filters one batch of sent lines. sent() empties its record, so lines with another prefix are
    // dropped too, and a second call sees only what was sent since.
    std::vector<std::string> lines(const char *prefix)
    {
        std::vector<std::string> out;
        for (const std::string &l : sent())
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        return out;
    }
    std::vector<std::string> puts() { return lines("put "); }
    // ON and OFF share one button path and differ in the value, so the message is sent directly
    // with the value as its second argument.
    static void hold_button(const char *value)
    {
        lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold"), MsgArg(value));
    }
    // The hold page with these rows selected (multi-select).
    static void select_rows(const std::vector<int> &rows)
    {
        LS_SetMS(XPTHOLD_LIST, 1);
        for (int r : rows)
            LS_SetSelected(XPTHOLD_LIST, r, 1);
    }
    PageTable row{};
    int saved_type = 0;
};

TEST_F(SnapAttr, DissolveRowShowsTheDurationKnobAndTurnsOff)
{
    select_regions({{257, 2}});
    // The list line comes before the page is opened, so the page finds the duration of 30 when it
    // first lays out its knobs.
    notify(list("M/E-1", "1,ONE,,A,30,,n"));
    open_page(PageRow_SnapshotAttribute);
    EXPECT_EQ(SSAttri_Knob, 1);
    EXPECT_EQ(NB_GetVar(3), 30);
    EXPECT_TRUE(BT_GetLamp(50));
    EXPECT_FALSE(BT_GetLamp(52));
    sent();
    // A lit attribute is switched off and an unlit one on: Dissolve has a duration and sends
    // "false", while GPI Output has no port and sends port 1. The leading fields are the region
    // mask, 2 for M/E-1, and the first and last register.
    press("LOCAL@Snapshot@Attribute@Effect Dissolve");
    press("LOCAL@Snapshot@Attribute@Auto Transition");
    press("LOCAL@Snapshot@Attribute@GPI Output");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Effect Dissolve#2,1,1,false",
                                               "put Snapshot@Snapshot@Attribute@Auto Transition#2,1,1,true",
                                               "put Snapshot@Snapshot@Attribute@GPI#2,1,1,1"}));
}

TEST_F(SnapAttr, KnobLayoutFollowsTheFirstRow)
{
    // A duration counts 1 and a GPI port 2, so a register with both gives layout 3. "null" and "n"
    // count as not set, just like empty fields.
    struct Row {
        const char *value;
        int layout;
    } rows[] = {
        {"1,A,,,,,", 0}, {"1,A,,,30,,", 1}, {"1,A,,,,,4", 2}, {"1,A,,,12,,7", 3}, {"1,A,,,null,,n", 0},
    };
    select_regions({{257, 2}});
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        notify(list("M/E-1", r.value));
        open_page(PageRow_SnapshotAttribute);
        EXPECT_EQ(SSAttri_Knob, r.layout);
    }
    // The router has a layout of its own, whatever its register holds, and its Dissolve button is
    // disabled.
    select_regions({{352, 2}});
    open_page(PageRow_SnapshotAttribute);
    EXPECT_EQ(SSAttri_Knob, 4);
    EXPECT_TRUE(disabled(50));
}

TEST_F(SnapAttr, UserRegionDisablesTransitionAndGpi)
{
    select_regions({{272, 2}});
    open_page(PageRow_SnapshotAttribute);
    EXPECT_FALSE(disabled(50));
    EXPECT_TRUE(disabled(51));
    EXPECT_TRUE(disabled(52));
    EXPECT_FALSE(disabled(53)); // the new frame memory is on in the fixture
    SYS_FmemV6 = 0;
    // The page is opened again so that its buttons are set up with the changed SYS_FmemV6.
    open_page(PageRow_SnapshotAttribute);
    EXPECT_TRUE(disabled(53));
    select_regions({{258, 2}});
    open_page(PageRow_SnapshotAttribute);
    EXPECT_FALSE(disabled(51));
    EXPECT_FALSE(disabled(52));
}

TEST_F(SnapAttr, TemporaryDurationGoesToEverySelectedRegionButTheRouter)
{
    select_regions({{257, 2}, {352, 1}, {273, 1}});
    open_page(PageRow_SnapshotAttribute);
    // Three regions are selected, yet just the reference region, the one with state 2, is
    // subscribed.
    EXPECT_EQ(lines("add Snapshot@"), (std::vector<std::string>{"add Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration"}));
    // The knob writes to M/E-1 and User2 and skips the router, 352. The value 1000 adds no line,
    // so the batch below holds the two lines for 120.
    lmsg(LMSG_KNOBVAR, 5, 120);
    lmsg(LMSG_KNOBVAR, 5, 1000); // outside 0-999
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration#120",
                                               "put Snapshot@Snapshot@Attribute@User2@Temporary Duration#120"}));
    notify("Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration#25");
    EXPECT_EQ(SSAttri_TempDur, 25);
    EXPECT_EQ(NB_GetVar(5), 25);
    // Neither line may change the 25: the first belongs to a region that is selected but not the
    // reference, and the second is no number and is logged.
    notify("Snapshot@Snapshot@Attribute@User2@Temporary Duration#40"); // not the reference
    notify("Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration#x9");
    EXPECT_EQ(SSAttri_TempDur, 25);
    EXPECT_NE(log().find("temporary duration \"x9\" of M/E-1 refused"), std::string::npos);
    // Leaving the page ends the subscription it began on opening.
    CreatePage(0x00110000);
    EXPECT_EQ(lines("remove Snapshot@"),
              (std::vector<std::string>{"remove Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration"}));
}

TEST_F(SnapAttr, RouterIsNeverSubscribed)
{
    select_regions({{352, 2}});
    open_page(PageRow_SnapshotAttribute);
    CreatePage(0x00110000);
    EXPECT_TRUE(lines("add Snapshot@Snapshot@Attribute@RTR").empty());
    EXPECT_TRUE(lines("remove Snapshot@Snapshot@Attribute@RTR").empty());
}

TEST_F(SnapAttr, DurationAndPortKnobsSendInRangeOnly)
{
    // The region field adds up the selected regions: 2 for M/E-1 and 4 for M/E-2 give 6. Three
    // registers from the first one give the range "1,3".
    select_regions({{257, 2}, {258, 1}});
    SnapshotListNum = 3;
    notify(list("M/E-1", "1,ONE,,,30,,5"));
    open_page(PageRow_SnapshotAttribute);
    sent();
    // A null line means that nothing may be sent. The rows test both ends: a duration may be 0 to
    // 999, a port 1 to 8, so zero is valid for one and refused for the other.
    struct Row {
        int knob, value;
        const char *line;
    } rows[] = {
        {3, 45, "put Snapshot@Snapshot@Attribute@Duration#6,1,3,45"},
        {3, 0, "put Snapshot@Snapshot@Attribute@Duration#6,1,3,0"},
        {3, 1000, nullptr},
        {3, -1, nullptr},
        {4, 8, "put Snapshot@Snapshot@Attribute@GPI#6,1,3,8"},
        {4, 0, nullptr},
        {4, 9, nullptr},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        lmsg(LMSG_KNOBVAR, r.knob, r.value);
        std::vector<std::string> want;
        if (r.line)
            want.push_back(r.line);
        EXPECT_EQ(puts(), want);
    }
    // The list line gave register 1 port 5, so the button switches the output off and sends "null"
    // in place of a port.
    press("LOCAL@Snapshot@Attribute@GPI Output");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Attribute@GPI#6,1,3,null"}));
}

TEST_F(SnapAttr, XptHoldOpensThePageOfTheRegionClass)
{
    select_regions({{257, 2}});
    open_page(PageRow_SnapshotAttribute);
    // Cleared before each press, so that the page number found afterwards can only come from that
    // press.
    GL_CreatePage = 0;
    press("LOCAL@Snapshot@Attribute@Xpt Hold");
    EXPECT_EQ(GL_CreatePage, 0x63210001u);
    select_regions({{352, 2}});
    open_page(PageRow_SnapshotAttribute);
    GL_CreatePage = 0;
    press("LOCAL@Snapshot@Attribute@Xpt Hold");
    EXPECT_EQ(GL_CreatePage, 0x63210101u);
    GL_CreatePage = 0;
}

// ---- hold pages

TEST_F(SnapAttr, HoldOnMeRegionAddsTokensInOrder)
{
    select_regions({{257, 2}});
    notify(list("M/E-1", "12,OPEN,,A,30,,n"));
    // The selection counts from zero, so 11 is register 12, the one the list line describes.
    SnapshotListSel1 = 11;
    open_page(PageRow_SnapshotXptHold);
    EXPECT_EQ(XptHold_Max, 9);
    EXPECT_STREQ(XptHold[0].state, "ON");
    // The arguments after the list are column and row: row 3 is "Key 2", and row 0 has "ON" in the
    // state column.
    EXPECT_STREQ(LS_GetData(XPTHOLD_LIST, 1, 3), "Key 2");
    EXPECT_STREQ(LS_GetData(XPTHOLD_LIST, 2, 0), "ON");
    EXPECT_EQ(NB_GetVar(1), 12);
    sent();
    select_rows({3, 6});
    hold_button("ON");
    // "A" was on before and stays, row 3 adds "2" and row 6 adds "U1". The tokens follow the order
    // of the entries, which gives "A2U1".
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Xpt Hold#2,12,12,A2U1"}));
}

TEST_F(SnapAttr, HoldOnUserRegionWithoutMonitors)
{
    SYS_RefSwrType = 512;
    select_regions({{272, 2}});
    notify(list("User1", "1,ONE,,,,,"));
    // This test never opens the attribute page, so it sets the index itself. It must name the
    // region selected above: 8 is User1.
    SnapshotRegion1 = 8; // set by the attribute page
    open_page(PageRow_SnapshotXptHold);
    EXPECT_EQ(XptHold_Max, 52);
    sent();
    select_rows({0, 2});
    hold_button("ON");
    // A user region's text is a row of hex digits with a fixed length, not a list of tokens. The
    // two selected rows each set one bit in it.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Xpt Hold#10,1,1,0100000000000000000100"}));
}

TEST_F(SnapAttr, HoldOnRouterChangesTheSelectedLevelsOfTheDestination)
{
    select_regions({{352, 2}});
    notify(list("RTR", "1,ONE,,,,,"));
    // Bits 0 and 1 select two levels, and ON must set just these for the destination.
    SnapshotRTRLvl = 0x3;
    SnapshotRegion1 = SNAPSHOT_RTR;
    open_page(PageRow_SnapshotXptHoldRouter);
    EXPECT_EQ(XptHold_Max, 1024);
    sent();
    // No row is selected, so the button acts on the row under the cursor.
    hold_button("ON"); // cursor on destination 1
    std::vector<std::string> p = puts();
    ASSERT_EQ(p.size(), 1u);
    std::string head = "put Snapshot@Snapshot@Attribute@Xpt Hold#100000,1,1,";
    ASSERT_EQ(p[0].rfind(head, 0), 0u);
    std::string text = p[0].substr(head.size());
    ASSERT_EQ(text.size(), 256u);
    // Destination 1 stands at the right end of the text, so its level mask 0x3 appears as the last
    // two digits and the other 254 stay zero.
    EXPECT_EQ(text.substr(254), "03");
    EXPECT_EQ(text.substr(0, 254), std::string(254, '0'));
    // Without a selected level nothing is sent.
    SnapshotRTRLvl = 0;
    hold_button("ON");
    EXPECT_TRUE(puts().empty());
    EXPECT_NE(log().find("no selected destination with a selected level"), std::string::npos);
}

TEST_F(SnapAttr, BadHoldTextShowsEveryBusOffAndBuildsFromTheEntries)
{
    // Each row breaks one rule of the text: its length for a user region, its digits, and its
    // length for the router. A refused text is dropped as a whole, so even its readable part may
    // switch no entry on.
    struct Row {
        const char *region;
        int selector, index;
        const char *text;
    } rows[] = {
        {"User1", 272, 8, "01000000000000000001"},   // 20 characters
        {"User1", 272, 8, "01000000ZZZZ0000000100"}, // non-hex digits
        {"RTR", 352, 24, "0102"},                     // not 256 digits
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        select_regions({{r.selector, 2}});
        SnapshotRegion1 = r.index;
        notify(list(r.region, std::string("1,ONE,,") + r.text + ",,,"));
        open_page(std::string(r.region) == "RTR" ? PageRow_SnapshotXptHoldRouter : PageRow_SnapshotXptHold);
        for (int i = 0; i < XptHold_Max; i++)
            ASSERT_STREQ(XptHold[i].state, "") << i;
        EXPECT_NE(log().find("hold text of register 1 in " + std::string(r.region) + " refused"), std::string::npos);
    }
    // ON then builds a sound text from the page's own entries.
    SnapshotRTRLvl = 0x1;
    sent();
    hold_button("ON");
    std::vector<std::string> p = puts();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].substr(p[0].size() - 2), "01");
}

TEST_F(SnapAttr, HoldRowsAndKnobsOutsideTheEntriesAreIgnored)
{
    select_regions({{261, 2}}); // M/E-1 Sub: 7 entries
    notify(list("M/E-1 Sub", "1,ONE,,2,,,"));
    SnapshotRegion1 = 4;
    open_page(PageRow_SnapshotXptHold);
    EXPECT_EQ(XptHold_Max, 7);
    // Seven entries are rows 0 to 6. Row 7 and knob value 8, which counts from one, both point
    // just past the end, and the cursor stays on row 0.
    lmsg(LMSG_LISTSEL, XPTHOLD_LIST, 7);
    lmsg(LMSG_KNOBVAR, 3, 8);
    EXPECT_EQ(LS_GetNowLine(XPTHOLD_LIST), 0);
    EXPECT_NE(log().find("row 7 beyond the 7 entries"), std::string::npos);
    lmsg(LMSG_LISTSEL, XPTHOLD_LIST, 6);
    EXPECT_EQ(NB_GetVar(3), 7);
    sent();
    hold_button("ON");
    // Row 6 adds "D2" behind the "2" that the list line had switched on.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Xpt Hold#400000,1,1,2D2"}));
    // No list line arrives between the presses, so each one works from the entries the page has
    // changed itself: "2D2" loses "D2" with row 6, then "2" with row 0, and ends empty.
    hold_button("OFF");
    lmsg(LMSG_LISTSEL, XPTHOLD_LIST, 0);
    hold_button("OFF");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Xpt Hold#400000,1,1,2",
                                               "put Snapshot@Snapshot@Attribute@Xpt Hold#400000,1,1,"}));
}

} // namespace

namespace {

TEST_F(SnapAttr, MeVariantsOfTheHoldList)
{
    // Reference switcher type 256: "Util" and a dimmed "Util 2" that the
    // ON and OFF buttons never change.
    SYS_RefSwrType = 256;
    select_regions({{257, 2}});
    notify(list("M/E-1", "1,ONE,,AU1D2,,,"));
    SnapshotRegion1 = 0;
    open_page(PageRow_SnapshotXptHold);
    EXPECT_EQ(XptHold_Max, 9);
    EXPECT_STREQ(XptHold[6].label, "Util");
    EXPECT_STREQ(XptHold[6].state, "ON");
    EXPECT_STREQ(XptHold[8].state, "ON");
    // With the cursor on the dimmed row both ON and OFF are disabled. Moving to row 1 enables ON
    // again.
    lmsg(LMSG_LISTSEL, XPTHOLD_LIST, 7);
    EXPECT_TRUE(disabled(50));
    EXPECT_TRUE(disabled(51));
    lmsg(LMSG_LISTSEL, XPTHOLD_LIST, 1);
    EXPECT_FALSE(disabled(50));
    sent();
    hold_button("ON");
    // Row 1 adds "B", which goes between "A" and "U1" because the text follows the entry order and
    // not the order of the presses.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Xpt Hold#2,1,1,ABU1D2"}));
    // Configuration select type 3 on M/E-2 (bank 2): eight buses, "D2"
    // from the eighth.
    SYS_RefSwrType = 0;
    me_config_type[2] = 3;
    select_regions({{258, 2}});
    notify(list("M/E-2", "1,ONE,,BD2,,,"));
    SnapshotRegion1 = 1;
    open_page(PageRow_SnapshotXptHold);
    // Put back as soon as the page has built its entries, since TearDown does not restore this
    // table. The checks below read the finished entries.
    me_config_type[2] = 0;
    EXPECT_EQ(XptHold_Max, 8);
    EXPECT_STREQ(XptHold[6].label, "Util 1");
    EXPECT_STREQ(XptHold[7].label, "VQE 2nd Video");
    EXPECT_STREQ(XptHold[7].state, "ON");
}

} // namespace

namespace {

TEST_F(SnapAttr, RegionChangeMovesTheDurationSubscription)
{
    select_regions({{257, 2}});
    open_page(PageRow_SnapshotAttribute);
    notify("Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration#25");
    ASSERT_EQ(SSAttri_TempDur, 25);
    sent();
    select_regions({{273, 2}});
    // The assignment gives the page a pane id and passes the same id in the message, so the page
    // takes it as the closing of its own region pane.
    lmsg(LMSG_PANEQUIT, SnapshotPaneID1 = 907, 0);
    // Both kinds of line are gathered in one pass, because their order matters: the old region is
    // left before the new one is subscribed.
    std::vector<std::string> subs;
    for (const std::string &l : sent())
        if (l.find("Temporary Duration") != std::string::npos)
            subs.push_back(l);
    EXPECT_EQ(subs, (std::vector<std::string>{"remove Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration",
                                              "add Snapshot@Snapshot@Attribute@User2@Temporary Duration"}));
    // The 25 of M/E-1 is not kept for User2: the value stays at -1 until the new region reports
    // one.
    EXPECT_EQ(SSAttri_TempDur, -1);
    EXPECT_EQ(SnapshotRegion1, 9);
    EXPECT_TRUE(disabled(51));
    // The old region's duration no longer reaches the knob.
    notify("Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration#30");
    EXPECT_EQ(SSAttri_TempDur, -1);
}


TEST_F(SnapAttr, HoldRegisterKnobEditsTheDialledRegisterWhateverTheBlock)
{
    select_regions({{257, 2}});
    notify(list("M/E-1", "89,LOW,,A,,,"));
    notify(list("M/E-1", "95,HIGH,,B,,,"));
    // A block of 10 would limit the first register to 90. The hold page edits a single register,
    // so dialling 95 must give index 94 and the range "95,95".
    SnapshotListNum = 10;
    SnapshotListSel1 = 0;
    open_page(PageRow_SnapshotXptHold);
    lmsg(LMSG_KNOBVAR, 1, 95);
    EXPECT_EQ(SnapshotListSel1, 94);
    EXPECT_STREQ(XptHold[1].state, "ON"); // BKGD B of register 95
    EXPECT_STREQ(XptHold[0].state, "");
    sent();
    // Row 2 stands for the token "1", which joins the "B" of register 95.
    lmsg(LMSG_LISTSEL, XPTHOLD_LIST, 2);
    hold_button("ON");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Xpt Hold#2,95,95,B1"}));
    // Back on the attribute page the block fits the list again.
    open_page(PageRow_SnapshotAttribute);
    // The attribute page works on the whole block again: 99 - 10 + 1 = 90, which is index 89.
    EXPECT_EQ(SnapshotListSel1, 89);
}

} // namespace
