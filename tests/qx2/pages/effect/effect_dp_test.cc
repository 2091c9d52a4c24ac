// Device and P-Bus effect register pages: registers 1-250 of DEV1-DEV12 and
// P-Bus, the region mask of region group 34, the run clamped to register
// 250, the L/E, DEV and PBUS columns, the pairing of the two-list pages,
// the Recall of the first row and the cleaning of a new register name.
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/effect/effect_dp.h"
#include "qx2/pages/effect/effect_pages.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/pages/effect/effect_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// The list object's cell state (0 normal, 1 grey); the runtime exports it
// for the tests only.
int LS_GetStatus(int list, int column, int row);

namespace {

using namespace effreg;
using effect_kit::choose;
using effect_kit::choose_none;
using effect_kit::effect_value;

// Opens the register pages, works their knobs, lists and buttons, and checks the shared run and
// region state, the list cells and the lines sent. List notifications supply the register contents
// that the cells show. List rows and EffectExListSelC count from 0, while knobs, notifications and
// sent lines count registers from 1. Reading sent() or puts() also empties what was collected, so
// a bare sent() discards earlier lines before a button is pressed.
constexpr int kGroup = 34;
// Ids of the region pane's buttons. DEV1 to DEV12 run from 304 to 315, but P-Bus is 320, so it
// cannot be reached by counting on from DEV12. The EffectExRegion variables number the same
// regions 24 to 35 and 36.
constexpr int kDev1 = 304, kPBus = 320;

// The chosen run and regions outlive a page change, so EffectEx_Reset clears them on both sides of
// a test.
class EffectDpPages : public effect_kit::EffectFixture {
protected:
    void SetUp() override
    {
        effect_kit::EffectFixture::SetUp();
        EffectEx_Reset();
        one_switcher();
    }
    void TearDown() override
    {
        EffectEx_Reset();
        effect_kit::EffectFixture::TearDown();
    }
    // Only these regions chosen; the first is the reference.
    static void regions(const std::vector<int> &ids)
    {
        // choose() changes one button and leaves the others alone, so the group has to be emptied
        // first. An empty list therefore means that no region is chosen.
        choose_none(kGroup);
        for (size_t i = 0; i < ids.size(); i++)
            choose(kGroup, ids[i], i == 0 ? 2 : 1);
    }
    // A missing button and a button without a caption both give an empty string, as std::string
    // must not be built from null.
    static std::string caption(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b && b->caption ? b->caption : "";
    }
    // The row is the register number less one: register 200 is row 199.
    static std::string cell(int list, int column, int row)
    {
        const char *t = LS_GetData(list, column, row);
        return t ? t : "";
    }
    static bool has(const std::vector<std::string> &lines, const std::string &line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Reports a pane as closed with the given button id, without touching the pane itself. The
    // pane id has to be read after the press that opens the pane.
    static void pane_closed(int pane, int chosen = 0) { lmsg(LMSG_PANEQUIT, pane, chosen); }
};

TEST_F(EffectDpPages, RunIsClampedToTheLastRegister)
{
    struct Case {
        const PageTable *page;
        bool by_list; // the first row from a list touch, else from knob 1
    } cases[] = {{&PageRow_EffectDpLock, false}, {&PageRow_EffectDpLock, true}, {&PageRow_EffectDpDelete, false},
                 {&PageRow_EffectDpDelete, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page->id);
        // Without this reset the run left by the case before, already at 240 with 10 registers,
        // would let the checks pass even if the input did nothing.
        EffectEx_Reset();
        open_page(*c.page);
        knob(3, 10);
        if (c.by_list)
            lmsg(LMSG_LISTSEL, 1, 245);
        else
            knob(1, 246);
        // Register 246 is row 245, and ten rows from there would end past row 249. The start falls
        // back to 250 - 10 = 240, which knob 1 shows as 241.
        EXPECT_EQ(EffectExListSelC, 240);
        EXPECT_EQ(NB_GetVar(1), 241);
        EXPECT_EQ(EffectExListNum, 10);
    }
}

TEST_F(EffectDpPages, CountClampsTheFirstRow)
{
    open_page(PageRow_EffectDpLock);
    knob(1, 250);
    EXPECT_EQ(EffectExListSelC, 249);
    // The other order: row 249 is fine for one register, but raising the count to 5 pulls the
    // start back to 250 - 5 = 245, shown as 246.
    knob(3, 5);
    EXPECT_EQ(EffectExListSelC, 245);
    EXPECT_EQ(NB_GetVar(1), 246);
    // The run survives to the next page of the family.
    open_page(PageRow_EffectDpDelete);
    EXPECT_EQ(NB_GetVar(1), 246);
    EXPECT_EQ(NB_GetVar(3), 5);
}

TEST_F(EffectDpPages, LockSendsTheMaskOfGroup34)
{
    regions({kDev1, kPBus});
    effect_list("Dev1", effect_value(241, false, "LAST"));
    open_page(PageRow_EffectDpLock);
    auto lines = sent();
    EXPECT_TRUE(has(lines, "read Effect@Effect@Attribute@List@Dev1"));
    EXPECT_EQ(caption(1), "DEV1\netc...");
    knob(3, 10);
    knob(1, 241);
    sent();
    press("LOCAL@Effect@Lock@Lock");
    // The mask is 16 hex digits with one bit per region. DEV1 is bit 28, DEV12 bit 39 and P-Bus
    // bit 40, so DEV1 with P-Bus gives 0000010010000000. The last register is 241 + 10 - 1 = 250.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Lock@Lock#0000010010000000,241,250,true"}));
    // A locked report for 241, just the first of the ten registers, is enough to light the lamp
    // and turn the next press into an unlock.
    effect_list("Dev1", effect_value(241, false, "LAST", true));
    EXPECT_EQ(BT_GetLamp(49), 1);
    press("LOCAL@Effect@Lock@Lock");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Lock@Lock#0000010010000000,241,250,false"}));
}

TEST_F(EffectDpPages, RegionsStartAllChosenWithDev1TheReference)
{
    open_page(PageRow_EffectDpLock);
    EXPECT_EQ(Region_Count, 13);
    EXPECT_EQ(EffectExRegionC, 24);
    EXPECT_EQ(caption(1), "DEV1\netc...");
    // Eight and four bits for DEV1 to DEV12 and one for P-Bus make the 13 regions. P-Bus sits 16
    // bits after DEV1 here, as its button id does, but only 12 bits after it in the mask of a put
    // line.
    EXPECT_EQ(selected[3], 0xFF);
    EXPECT_EQ(selected[4], 0x0F);
    EXPECT_EQ(selected[5], 0x01);
}

TEST_F(EffectDpPages, NoRegionChosen)
{
    regions({});
    // With nothing chosen the page falls back to region 0, whose list is M/E-1's, so this register
    // must appear although M/E-1 is not a region of these pages.
    effect_list("M/E-1", effect_value(4, false, "FOUR"));
    open_page(PageRow_EffectDpLock);
    EXPECT_EQ(caption(1), "Not\nSelected");
    EXPECT_EQ(EffectExRegionC, 0);
    EXPECT_EQ(cell(1, 1, 3), "FOUR"); // M/E-1's list, greyed
    EXPECT_EQ(LS_GetStatus(1, 0, 3), 1);
    EXPECT_EQ(LS_GetStatus(1, 7, 3), 1);
    EXPECT_EQ(LS_GetStatus(1, 8, 3), 1);
}

TEST_F(EffectDpPages, ColumnsShowWhereARegisterIsHeld)
{
    regions({kDev1 + 1, kDev1 + 4}); // DEV2 shown, DEV5 chosen too
    effect_list("Dev2", effect_value(200, true, ""));
    effect_list("Dev5", effect_value(200, false, "HELD"));
    // The dissolve flag is set on purpose, so that the blank column 3 below shows the column is
    // left out rather than merely lacking data.
    effect_list("Dev2", effect_value(250, false, "TOP", true, true, 45));
    effect_list("P-Bus", effect_value(250, false, "TOP"));
    open_page(PageRow_EffectDpLock);
    EXPECT_EQ(cell(1, 0, 199), "200");
    // Lower case means empty in the region shown but held by another chosen one, here DEV5. It
    // becomes "E" once DEV5 reports the register empty too.
    EXPECT_EQ(cell(1, 2, 199), "e");
    EXPECT_EQ(cell(1, 7, 199), "DEV");
    EXPECT_EQ(cell(1, 8, 199), "");
    EXPECT_EQ(LS_GetStatus(1, 0, 199), 0); // DEV5 is chosen and holds it
    EXPECT_EQ(cell(1, 0, 249), "250");
    EXPECT_EQ(cell(1, 1, 249), "TOP");
    EXPECT_EQ(cell(1, 2, 249), "L");
    EXPECT_EQ(cell(1, 3, 249), ""); // no dissolve column on these pages
    EXPECT_EQ(cell(1, 7, 249), "DEV");
    EXPECT_EQ(cell(1, 8, 249), "PBUS");
    EXPECT_EQ(LS_GetStatus(1, 7, 249), 0);
    EXPECT_EQ(LS_GetStatus(1, 8, 249), 1); // P-Bus not chosen
    // A register held nowhere is greyed and empty shows "E" once nobody holds it.
    effect_list("Dev5", effect_value(200, true, ""));
    EXPECT_EQ(cell(1, 2, 199), "E");
    EXPECT_EQ(LS_GetStatus(1, 0, 199), 1);
}

TEST_F(EffectDpPages, RecallSendsTheFirstRegisterAndFallsBackToOne)
{
    regions({kPBus});
    open_page(PageRow_EffectDpDelete);
    knob(3, 4);
    knob(1, 17);
    sent();
    press("LOCAL@Effect@Delete@Recall");
    // Of the run 17 to 20 only the first register is recalled, and the count then drops to 1. The
    // line has one blank before the number whatever its length, unlike the Lock and Delete lines.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Recall@Recall#0000010000000000, 17"}));
    EXPECT_EQ(EffectExListNum, 1);
    EXPECT_EQ(NB_GetVar(3), 1);
    // Everything chosen: the recall takes the run's first row, then row 0.
    lmsg(LMSG_LISTSEL, 1, 30);
    // Marks every row in the list object itself; the flash message after it has the page take this
    // up, and the count goes from 1 to 250.
    LS_SetALL(1, 1);
    lmsg(LMSG_LISTFLASH, 1, 0);
    EXPECT_EQ(EffectExListNum, 250);
    open_page(PageRow_EffectDpLock);
    sent();
    press("LOCAL@Effect@Lock@Recall");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Recall@Recall#0000010000000000, 1"}));
    EXPECT_EQ(LS_GetALL(1), 0);
    EXPECT_EQ(EffectExListNum, 1);
    open_page(PageRow_EffectDpRename);
    lmsg(LMSG_LISTSEL, 1, 99);
    sent();
    press("LOCAL@Effect@Rename@Recall");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Recall@Recall#0000010000000000, 100"}));
}

TEST_F(EffectDpPages, DeleteAsksFirst)
{
    regions({kDev1 + 11}); // DEV12
    open_page(PageRow_EffectDpDelete);
    knob(3, 3);
    knob(1, 248);
    press("LOCAL@Effect@Delete@Delete");
    ASSERT_EQ(GetWindow(), 5);
    window_key(0x20); // No
    EXPECT_TRUE(puts().empty());
    // No sends nothing and keeps the run, so the second press asks again and key 0x10 answers Yes.
    // Three registers from 248 end exactly at 250, so the start is not moved.
    press("LOCAL@Effect@Delete@Delete");
    window_key(0x10);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Delete@Delete#0000008000000000,248,250"}));
}

TEST_F(EffectDpPages, RenameTextCannotChangeTheLine)
{
    // The separators of a line turn into "_", a line break cuts the text off there, and a text
    // with nothing usable left sends no line at all.
    struct Case {
        const char *typed, *sent; // null: nothing sent
    } cases[] = {
        {"PLAIN", "PLAIN"}, {"A,B", "A_B"},   {"A#B", "A_B"},    {"A@B", "A_B"},
        {"A\nput", "A"},    {"A\rB", "A"},    {"\x01", nullptr}, {"", nullptr},
    };
    regions({kDev1});
    effect_list("Dev1", effect_value(120, false, "OLDNAME"));
    open_page(PageRow_EffectDpRename);
    knob(1, 120);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        sent();
        press("LOCAL@Effect@Rename@Rename");
        ASSERT_EQ(GetWindow(), 3);
        std::strcpy(Input, c.typed);
        window_key(0xE00);
        auto p = puts();
        if (!c.sent) {
            EXPECT_TRUE(p.empty());
            continue;
        }
        EXPECT_EQ(p, (std::vector<std::string>{std::string("put Effect@Effect@Rename@Rename#0000000010000000,120,") +
                                               c.sent}));
    }
}

// P-Bus pairs only with itself: choosing it on one side takes the other side along, and choosing a
// device against P-Bus does the same. Button 320 becomes region 36, 306 becomes 26 and 311 becomes
// 31.
TEST_F(EffectDpPages, PairingOfTheTwoListPages)
{
    open_page(PageRow_EffectDpCopy);
    EXPECT_EQ(EffectExRegionA, 24);
    EXPECT_EQ(EffectExRegionB, 24);
    press("LOCAL@Effect@Copy@Region 1");
    pane_closed(EffectExPaneIDA, kPBus);
    EXPECT_EQ(EffectExRegionA, 36);
    EXPECT_EQ(EffectExRegionB, 36);
    EXPECT_EQ(caption(2), "P-Bus");
    press("LOCAL@Effect@Copy@Region 2");
    pane_closed(EffectExPaneIDB, kDev1 + 2); // DEV3
    EXPECT_EQ(EffectExRegionA, 26);
    EXPECT_EQ(EffectExRegionB, 26);
    EXPECT_EQ(caption(1), "DEV3");
    press("LOCAL@Effect@Copy@Region 2");
    pane_closed(EffectExPaneIDB, 9999); // no region: unchanged
    EXPECT_EQ(EffectExRegionB, 26);
    // Two device regions may differ.
    press("LOCAL@Effect@Copy@Region 2");
    pane_closed(EffectExPaneIDB, kDev1 + 7);
    EXPECT_EQ(EffectExRegionA, 26);
    EXPECT_EQ(EffectExRegionB, 31);
}

TEST_F(EffectDpPages, TwoListPagesOpenOnDeviceRegionsOnly)
{
    // Region 3 is no device region, while 30 (DEV7) is; one unfit side is enough to set both back
    // to DEV1.
    EffectExRegionA = 3;
    EffectExRegionB = 30;
    open_page(PageRow_EffectDpMove);
    EXPECT_EQ(EffectExRegionA, 24);
    EXPECT_EQ(EffectExRegionB, 24);
}

TEST_F(EffectDpPages, CopyMergeMoveAndSwapLines)
{
    struct Row {
        const PageTable *page;
        const char *button, *line;
    } rows[] = {
        {&PageRow_EffectDpCopy, "LOCAL@Effect@Copy@Copy", "put Effect@Effect@Copy/Merge@Copy#Dev1,230,232,Dev2,248,false"},
        {&PageRow_EffectDpMove, "LOCAL@Effect@Move@Move", "put Effect@Effect@Move@Move#Dev1,230,232,Dev2,248,false"},
        {&PageRow_EffectDpSwap, "LOCAL@Effect@Swap@Swap", "put Effect@Effect@Swap@Swap#Dev1,230,232,Dev2,248,false"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        // Set before the page opens, because opening keeps valid device regions and reads their
        // lists. Two different regions make a mix-up of source and destination visible in the
        // line.
        EffectExRegionA = 24;
        EffectExRegionB = 25;
        open_page(*r.page);
        auto lines = sent();
        EXPECT_TRUE(has(lines, "read Effect@Effect@Attribute@List@Dev1"));
        EXPECT_TRUE(has(lines, "read Effect@Effect@Attribute@List@Dev2"));
        knob(3, 3);
        knob(1, 230);
        // The destination run has the same length as the source, so with three registers its start
        // can be no higher than 250 - 3 + 1 = 248.
        knob(2, 250); // clamped to 248
        EXPECT_EQ(NB_GetVar(2), 248);
        sent();
        press(r.button);
        EXPECT_EQ(puts(), (std::vector<std::string>{r.line}));
    }
}

// Button 51 follows the count alone: switching W/o Name on while it is greyed must not bring it
// back.
TEST_F(EffectDpPages, MergeGreyedWhileMoreThanOneRegister)
{
    open_page(PageRow_EffectDpCopy);
    EXPECT_EQ(disabled(51), 0);
    knob(3, 2);
    EXPECT_EQ(disabled(51), 1);
    press("LOCAL@Effect@Copy@W/o Name");
    EXPECT_EQ(BT_GetLamp(50), 1);
    EXPECT_EQ(disabled(51), 1);
    knob(3, 1);
    EXPECT_EQ(disabled(51), 0);
    knob(1, 7);
    knob(2, 9);
    sent();
    press("LOCAL@Effect@Copy@Merge");
    // Merge names one register on each side, so its line has no last register, and the lit W/o
    // Name adds nothing to it.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Copy/Merge@Merge#Dev1,7,Dev1,9"}));
}

TEST_F(EffectDpPages, ReportsFillTheRightList)
{
    // Regions 24 and 27 are DEV1 and DEV4. Each report must reach only the list that shows its
    // region, so list 1 stays blank until DEV1 reports.
    EffectExRegionA = 24;
    EffectExRegionB = 27;
    open_page(PageRow_EffectDpSwap);
    effect_list("Dev4", effect_value(249, false, "RIGHT"));
    EXPECT_EQ(cell(2, 1, 248), "RIGHT");
    EXPECT_EQ(cell(1, 1, 248), "");
    effect_list("Dev1", effect_value(249, false, "LEFT"));
    EXPECT_EQ(cell(1, 1, 248), "LEFT");
}

TEST_F(EffectDpPages, ValuesOutsideTheRangeAreRefused)
{
    open_page(PageRow_EffectDpLock);
    // A valid value first, giving row 19. The values after it lie just outside the limits and must
    // be refused, not clamped: 251 would otherwise move the start to row 249.
    knob(1, 20);
    knob(1, 251);
    knob(1, 0);
    lmsg(LMSG_LISTSEL, 1, 250);
    lmsg(LMSG_LISTSEL, 1, -1);
    knob(3, 0);
    knob(3, 251);
    lmsg(LMSG_REGISTER, 0, 24, 250);
    EXPECT_EQ(EffectExListSelC, 19);
    EXPECT_EQ(EffectExListNum, 1);
    EXPECT_NE(log().find("refused"), std::string::npos);
    // A list value of another shape leaves the row as it was.
    effect_list("Dev1", effect_value(20, false, "KEEP"));
    notify("Effect@Effect@Attribute@List@Dev1#20,,BROKEN");
    EXPECT_EQ(cell(1, 1, 19), "KEEP");
}

} // namespace
