// Region and router-level panes: the tables, the queries and the choices
// the panes make.
#include "tests/qx2/support/menu_kit.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Tests set up devices with config(), open a pane, send it button messages with press() and read
// the result back with state() or the table queries. Panes, buttons, region tables and device
// tables are all global, so the order of set-up and reset matters in each test.
class Region : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        RegionTables_Reset();
    }
    void TearDown() override
    {
        // Panes go first because an open region pane points at the shared Button_Region array.
        // Tests such as CopyGroupsToggle end with their pane still open.
        Pane_Reset();
        DeviceTables_Reset();
        SYS_MySwrMax = SYS_MyVqeMax = 0;
        RegionTables_Reset();
    }
    // n switchers of model type `model` (and m effects processors) of mine.
    void config(int n, int model, int m = 0)
    {
        // Only the first n slots are written, and flags such as funclist are left as they are; a
        // test that needs a clean start calls DeviceTables_Reset before this. Rows read without
        // opening a pane also need PaneRegion_InitID afterwards.
        SYS_MySwrMax = n;
        for (int i = 0; i < n; i++) {
            DEV_MySwr[i] = &DEV_Swr[i];
            std::snprintf(DEV_Swr[i].name, sizeof DEV_Swr[i].name, "SWR%d", i + 1);
            DEV_Swr[i].model = model;
        }
        SYS_MyVqeMax = m;
        for (int i = 0; i < m; i++) {
            DEV_MyVqe[i] = &DEV_Vqe[i];
            std::snprintf(DEV_Vqe[i].name, sizeof DEV_Vqe[i].name, "VQE%d", i + 1);
        }
    }
    // Hands the button message straight to PaneProc, so a test needs no coordinates and no ticks
    // for the press itself.
    static void press(int id) { PaneProc(LMSG_PANEBTNSEL, id, 0, 0, 0); }
    static PaneButton *button(int id)
    {
        // The list ends at a negative id. An id of 0 is an empty place inside the list and must
        // not stop the search.
        for (PaneButton *b = Button_Region; b && b->id >= 0; b++)
            if (b->id == id)
                return b;
        return nullptr;
    }
    // 0 is off, 1 is selected and 2 is selected as the reference; -1 means the pane has no such
    // button.
    static int state(int id) { return button(id) ? button(id)->selected : -1; }
    menu_kit::Screen screen;
};

TEST_F(Region, StartStatesAndQueries)
{
    EXPECT_EQ(PaneRegion_GetRef(4), 257);
    EXPECT_EQ(PaneRegion_IsSelected(4, 258), 1);
    EXPECT_EQ(PaneRegion_IsSelected(4, 9999), 0);
    // A row can have selected regions and no reference: row 24 answers 0 here although 1280 is
    // selected.
    EXPECT_EQ(PaneRegion_GetRef(24), 0);
    EXPECT_EQ(PaneRegion_IsSelected(24, 1280), 1);
    EXPECT_EQ(PaneRegion_GetRef(32), 0); // EXTHDD: no switcher slot filled yet
    EXPECT_EQ(PaneRegion_GetRef(41), 0);
    EXPECT_EQ(PaneRegion_GetRef(42), 0);
    EXPECT_EQ(PaneRegion_GetRef(-1), 0);
    EXPECT_STREQ(PaneRegion_GetGrpCategoryStr(24), "UNITIDCP");
    EXPECT_STREQ(PaneRegion_GetGrpCategoryStr(41), "ASSIGNED");
    EXPECT_EQ(PaneRegion_GetGrpID(4, 3, 11), 315);
    EXPECT_STREQ(PaneRegion_GetGrpFIRegion(4, 3, 9), "DVA");
    EXPECT_STREQ(PaneRegion_GetGrpFIExt(4, 7, 0), "PMT");
    EXPECT_EQ(PaneRegion_GetGrpPos(4, 7), 4);
    EXPECT_STREQ(PaneRegion_GetGrpName(4, 6), "MCRO");
    // A row has 8 groups of 12 columns, so 8, 12 and -1 are the first indexes outside. Ids and
    // positions then come back as 0, texts as null.
    EXPECT_EQ(PaneRegion_GetGrpID(4, 8, 0), 0);
    EXPECT_EQ(PaneRegion_GetGrpID(4, 0, 12), 0);
    EXPECT_EQ(PaneRegion_GetGrpID(4, -1, 0), 0);
    EXPECT_EQ(PaneRegion_GetGrpFIRegion(4, 8, 0), nullptr);
    EXPECT_EQ(PaneRegion_GetGrpFIExt(4, 0, 12), nullptr);
    EXPECT_EQ(PaneRegion_GetGrpName(4, 8), nullptr);
    EXPECT_EQ(PaneRegion_GetGrpPos(4, 8), 0);
    EXPECT_STREQ(PaneRegion_GetGrpFIRegion(4, 2, 6), "CH3");
    // The plain query names the second four cells CH1 to CH4, the DualProc one counts in pairs:
    // column 6 is CH3 in the first and CH1 in the second.
    EXPECT_STREQ(PaneRegion_GetGrpFIRegion_DualProc(4, 2, 6), "CH1");
    EXPECT_STREQ(PaneRegion_GetGrpFIRegion_DualProc(4, 2, 7), "CH2");
    EXPECT_STREQ(PaneRegion_GetGrpFIRegion(26, 0, 4), "ME1S");
    EXPECT_STREQ(PaneRegion_GetGrpFIRegion(19, 3, 2), "PP_3");
    // EXPECT_STREQ takes two null pointers as equal but null and "" as different, so this tells a
    // cell without an extension from the empty extension expected for row 25 below.
    EXPECT_STREQ(PaneRegion_GetGrpFIExt(18, 7, 0), nullptr);
    EXPECT_STREQ(PaneRegion_GetGrpFIExt(31, 7, 0), "SDS");
    EXPECT_EQ(PaneRegion_GetGrpPos(31, 7), 8);
    EXPECT_STREQ(PaneRegion_GetGrpFIRegion(25, 1, 3), "SNAPSHOT");
    EXPECT_STREQ(PaneRegion_GetGrpFIExt(25, 1, 3), "");
    EXPECT_EQ(PaneRegion_GetGrpID(25, 1, 3), 1557);
    // Starting at -1 proves that the call writes both outputs even for an unknown id. The zeros it
    // writes could also be a real place, so they alone do not reveal a miss.
    int col = -1, index = -1;
    EXPECT_EQ(PaneRegion_GetGrpMainSub(4, 9999, &col, &index), 0);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(index, 0);
    // 313 is 304 + 9, hence group 3, column 9, the cell named DVA above.
    PaneRegion_GetGrpMainSub(4, 313, &col, &index);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(index, 9);
}

TEST_F(Region, SetupGroupWithFrameConverters)
{
    config(2, 128);
    PaneRegion_InitID(0);
    std::vector<int> ids;
    for (int i = 0; i < 4; i++)
        ids.push_back(RegionBtn[0].buttons[i].id);
    // The buttons put each converter next to its switcher, while the group columns keep the ids in
    // sequence. With two switchers the converters start at 896 + 2.
    EXPECT_EQ(ids, (std::vector<int>{896, 898, 897, 899}));
    EXPECT_STREQ(RegionBtn[0].buttons[1].caption, "SWR1\n   FC");
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(PaneRegion_GetGrpID(0, 0, i), 896 + i);
    EXPECT_STREQ(PaneRegion_GetGrpFIExt(0, 0, 0), "SST");
    EXPECT_STREQ(PaneRegion_GetGrpFIExt(0, 0, 1), "SST");
    EXPECT_STREQ(PaneRegion_GetGrpFIExt(0, 0, 2), "SFS");
    EXPECT_STREQ(PaneRegion_GetGrpFIExt(0, 0, 3), "SFS");
    EXPECT_EQ(PaneRegion_GetGrpID(0, 0, 4), 0);
}

// The frame-converter entry of a single switcher becomes the second
// switcher's own setup entry when a second switcher joins: its extension
// goes back to the switcher setup's, and the converters move behind.
TEST_F(Region, SetupGroupFollowsAGrowingConfiguration)
{
    config(1, 128);
    PaneRegion_InitID(0);
    EXPECT_EQ(PaneRegion_GetGrpID(0, 0, 1), 897);
    EXPECT_STREQ(PaneRegion_GetGrpFIExt(0, 0, 1), "SFS");
    config(2, 128);
    // The region tables are deliberately not reset in between, so this second call must replace
    // the SFS that the first one wrote into column 1.
    PaneRegion_InitID(0);
    const struct {
        int id;
        const char *ext;
    } kWant[] = {{896, "SST"}, {897, "SST"}, {898, "SFS"}, {899, "SFS"}, {0, "SST"}};
    // Goes one past the used cells: column 4 has id 0 but keeps its texts, so callers must judge a
    // cell by its id.
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(PaneRegion_GetGrpID(0, 0, i), kWant[i].id) << i;
        EXPECT_STREQ(PaneRegion_GetGrpFIExt(0, 0, i), kWant[i].ext) << i;
        EXPECT_STREQ(PaneRegion_GetGrpFIRegion(0, 0, i), "DEV") << i;
    }
}

TEST_F(Region, EffectsProcessorsFillSetupRow)
{
    config(1, 512, 2);
    PaneRegion_InitID(1);
    EXPECT_EQ(RegionBtn[1].buttons[0].id, 896);
    EXPECT_EQ(RegionBtn[1].buttons[1].id, 0);
    // Processors start at button 4 however few switchers there are; buttons 1 to 3 are not closed
    // up. In the group query the same processors are group 1, counted from column 0.
    EXPECT_EQ(RegionBtn[1].buttons[4].id, 1152);
    EXPECT_STREQ(RegionBtn[1].buttons[5].caption, "VQE2");
    EXPECT_EQ(RegionBtn[1].buttons[6].id, 0);
    EXPECT_EQ(PaneRegion_GetGrpID(1, 1, 1), 1153);
    EXPECT_EQ(PaneRegion_GetGrpID(1, 1, 2), 0);
}

TEST_F(Region, MultiSelectMovesTheReference)
{
    config(1, 512);
    int id = PaneRegion_Create(4, 0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(state(257), 2);
    press(258);
    // A newly pressed region takes over as reference (2) and the old one stays selected (1).
    // Pressing the reference again turns it off and hands the role back to 257.
    EXPECT_EQ(state(258), 2);
    EXPECT_EQ(state(257), 1);
    press(258);
    EXPECT_EQ(state(258), 0);
    EXPECT_EQ(state(257), 2);
    press(32769);
    EXPECT_EQ(PaneRegion_GetRef(4), 257);
    EXPECT_EQ(PaneRegion_IsSelected(4, 258), 0);
}

TEST_F(Region, NoSwitcherChannelsOnly)
{
    config(0, 0);
    PaneRegion_Create(4, 0);
    press(32770); // everything selected: clear all
    EXPECT_EQ(state(257), 0);
    // Selecting everything passes over the switcher regions, since no switcher is configured, so
    // the reference lands on 288 instead of 257.
    press(32770);
    EXPECT_EQ(state(257), 0);
    EXPECT_EQ(state(272), 0);
    EXPECT_EQ(state(288), 2);
    EXPECT_EQ(state(289), 1);
    EXPECT_EQ(state(320), 1); // not a switcher region
    press(257);               // invalid: ignored
    EXPECT_EQ(state(257), 0);
    Pane_Reset();
    // Brings back the start state with 257 as reference, so that SetDefaultSelected is seen to
    // move it to 288 by itself, without a pane.
    RegionTables_Reset();
    PaneRegion_SetDefaultSelected(4);
    EXPECT_EQ(PaneRegion_IsSelected(4, 257), 0);
    EXPECT_EQ(PaneRegion_IsSelected(4, 279), 0);
    EXPECT_EQ(PaneRegion_GetRef(4), 288);
    EXPECT_EQ(PaneRegion_IsSelected(4, 320), 1);
}

TEST_F(Region, DefaultSelectionKeptWithSwitchers)
{
    config(1, 512);
    PaneRegion_SetDefaultSelected(4);
    // The counterpart of the test above: with one switcher 257 is valid and stays the reference.
    EXPECT_EQ(PaneRegion_GetRef(4), 257);
}

TEST_F(Region, DualLinkSwitchersGoTogether)
{
    // Dual-link operation: two switchers of mine, the first with its
    // dual-link flag (function 26). Lowering the reference lowers both
    // switchers then; otherwise the other switcher becomes the reference.
    struct Row {
        bool dual_link;
        int other_after_lowering;
    };
    for (const Row &r : {Row{true, 0}, Row{false, 2}}) {
        SCOPED_TRACE(r.dual_link ? "dual link" : "single link");
        // Both cases run inside one test, so the fixture's clean-up is repeated by hand. The
        // device reset must come before config() and the flag below, or it would wipe them.
        Pane_Reset();
        DeviceTables_Reset();
        RegionTables_Reset();
        config(2, 512);
        DEV_Swr[0].funclist[26] = r.dual_link;
        ASSERT_EQ(isDualProc_DualLink(), r.dual_link ? 1 : 0);
        PaneRegion_Create(2, 0);
        press(897);
        EXPECT_EQ(state(897), 2);
        EXPECT_EQ(state(896), 1);
        // 897 is the reference now, so this press lowers it. With dual link 896 drops from 1 to 0
        // as well; without it 896 rises from 1 to 2.
        press(897);
        EXPECT_EQ(state(897), 0);
        EXPECT_EQ(state(896), r.other_after_lowering);
    }
}

TEST_F(Region, RadioGroupAndFixedReference)
{
    config(2, 512);
    PaneRegion_Create(32, 0);
    // Row 32 holds one choice at a time: the region pressed becomes 2 and the other falls to 0,
    // not to 1 as in row 4.
    press(897);
    EXPECT_EQ(state(897), 2);
    EXPECT_EQ(state(896), 0);
    press(896);
    EXPECT_EQ(state(896), 2);
    EXPECT_EQ(state(897), 0);
    Pane_Reset();
    PaneRegion_Create(39, 0);
    // Row 39 leaves 896 at 2 after this press, whereas in row 4 pressing the reference turns it
    // off.
    press(896);
    EXPECT_EQ(state(896), 2);
}

TEST_F(Region, SingleSelectOutcome)
{
    config(1, 512);
    std::vector<std::pair<intptr_t, intptr_t>> quits;
    int id = PaneRegion_Create(4, 1);
    // With 1 as second argument the pane takes a single choice and starts with nothing lit,
    // although the table still has 257 as its reference.
    EXPECT_EQ(state(257), 0);
    press(259);
    // The pane is expected to be gone once this tick has been handled, so the check for an active
    // pane comes after it.
    PaneProc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    EXPECT_EQ(PaneRegion_GetRef(4), 257); // a single choice changes no table
    (void)id;
    PaneRegion_Create(4, 1);
    PaneProc(MSG_TOUCHDOWN, 5, 5, 0, 0); // beside the buttons
    PaneProc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
}

// A page that asks for a second region pane while the first is up (Region 1
// then Region 2 of a copy page): the first pane goes, and what is left
// draws and closes on buttons that are still there.
TEST_F(Region, SecondPaneTakesThePlaceOfTheOpenOne)
{
    config(1, 512);
    int first = PaneRegion_Create(4, 1);
    ASSERT_TRUE(Pane_Exist(first));
    int second = PaneRegion_Create(4, 1);
    EXPECT_FALSE(Pane_Exist(first));
    ASSERT_TRUE(Pane_Exist(second));
    // Both panes would use this one global array, so a first pane left open would draw and react
    // with the second one's buttons.
    EXPECT_EQ(Pane_Find(second)->buttons, Button_Region);
    Pane_RedrawAll();
    press(259);
    PaneProc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    // Router-level panes follow the same rule with an array of their own, Button_RTRLvl.
    int level = PaneRTRLvl_Create(0);
    int level2 = PaneRTRLvl_Create(1);
    EXPECT_FALSE(Pane_Exist(level));
    EXPECT_EQ(Pane_Find(level2)->buttons, Button_RTRLvl);
    Pane_RedrawAll();
}

TEST_F(Region, CopyGroupsToggle)
{
    config(1, 512);
    PaneRegion_Create(24, 0);
    // Copy groups have no reference, so a press switches a region between 0 and 1 and no state 2
    // appears.
    press(1284);
    EXPECT_EQ(state(1284), 0);
    press(1284);
    EXPECT_EQ(state(1284), 1);
    // Clears the group of 1280 and leaves that of 1296 alone; 32772 does the same for the other
    // group. A second press selects the group again, up to 1301.
    press(32771);
    EXPECT_EQ(state(1280), 0);
    EXPECT_EQ(state(1296), 1);
    press(32772);
    EXPECT_EQ(state(1296), 0);
    press(32772);
    EXPECT_EQ(state(1301), 1);
}

TEST_F(Region, SwitcherAllOfEffects)
{
    config(1, 512);
    PaneRegion_Create(4, 0);
    press(32773); // some selected: all switcher regions cleared, the
                  // reference passes to the first selected region left
    EXPECT_EQ(state(257), 0);
    EXPECT_EQ(state(279), 0);
    // The reference goes to 320 while 288 stays at 1, so "first" does not mean the lowest id. The
    // next press gives the role back to 257 and 320 falls to 1.
    EXPECT_EQ(state(320), 2);
    EXPECT_EQ(state(288), 1);
    press(32773);
    EXPECT_EQ(state(257), 2);
    EXPECT_EQ(state(272), 1);
    EXPECT_EQ(state(320), 1);
}

TEST_F(Region, Geometry)
{
    config(1, 512);
    PaneRegion_Create(24, 0);
    PaneNode *p = Pane_Find(Pane_GetActiveID());
    ASSERT_NE(p, nullptr);
    // Five columns of 64 and four rows of 44 plus margins give 496 by 252, centred on x 400, so
    // the left edge is 152. Button positions are relative to the pane: 32771 lies at 496 - 205 =
    // 291.
    EXPECT_EQ(p->w, 64 * 5 + 176);
    EXPECT_EQ(p->h, 44 * 4 + 76);
    EXPECT_EQ(p->x, 400 - p->w / 2);
    EXPECT_EQ(button(1280)->x, 115);
    EXPECT_EQ(button(32771)->x, p->w - 205);
    Pane_Reset();
    PaneRegion_Create(17, 1);
    p = Pane_Find(Pane_GetActiveID());
    // A single-choice pane has no 32769 button and takes only 26 pixels of margin: 282 by 70,
    // centred on y 220, so its top is 185.
    EXPECT_EQ(p->w, 64 * 4 + 26);
    EXPECT_EQ(p->h, 44 + 26);
    EXPECT_EQ(p->y, 220 - p->h / 2);
    EXPECT_EQ(button(32769), nullptr);
}

TEST_F(Region, RouterLevels)
{
    // The selection is a bit mask in which level n is bit n - 1: 5 stands for levels 1 and 3.
    // Levels run from 1 to 8, and 9 is ignored rather than wrapped.
    EXPECT_EQ(PaneRTRLvl_SetSelect(5), 0);
    EXPECT_EQ(PaneRTRLvl_Selected(), 5);
    EXPECT_EQ(PaneRTRLvl_IsSelected(1), 1);
    EXPECT_EQ(PaneRTRLvl_IsSelected(2), 0);
    EXPECT_EQ(PaneRTRLvl_IsSelected(9), 0);
    PaneRTRLvl_LvlSetSelect(9, 1);
    EXPECT_EQ(PaneRTRLvl_Selected(), 5);
    PaneRTRLvl_LvlSetSelect(8, 1);
    // Level 8 is bit 7, so 0x05 becomes 0x85.
    EXPECT_EQ(PaneRTRLvl_Selected(), 0x85);
    int id = PaneRTRLvl_Create(0);
    PaneNode *p = Pane_Find(id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->w, 538);
    EXPECT_EQ(p->x, 131);
    EXPECT_EQ(p->y, 390);
    PaneProc(LMSG_PANEBTNSEL, 2, 0, 0, 0);
    // Closes the choice made in the pane: level 2 adds 0x02 to 0x85, and the stored mask reads
    // 0x87.
    PaneProc(LMSG_PANEBTNSEL, 32769, 0, 0, 0);
    EXPECT_EQ(PaneRTRLvl_Selected(), 0x87);
    Pane_Reset();
    id = PaneRTRLvl_Create(1);
    EXPECT_EQ(Pane_Find(id)->y, 335);
}

} // namespace
