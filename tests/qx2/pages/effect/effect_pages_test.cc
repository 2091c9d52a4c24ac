// Effect 1-99 pages: the region choice and the list from the register
// cache, the Attribute page's dissolve and temporary duration, the Lock,
// Delete and Rename commands with their region mask, and the Copy/Merge,
// Move and Swap pages with their region pairing.
#include "qx2/draw/window.h"
#include "qx2/draw/window_kinds.h"
#include "qx2/objects/objects.h"
#include "qx2/objects/places.h"
#include "qx2/pages/effect/effect_pages.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/pane.h"
#include "tests/qx2/pages/effect/effect_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace effreg;
using effect_kit::choose;
using effect_kit::choose_none;
using effect_kit::effect_value;

// Works the Effect 1-99 pages the way an operator does and checks the text lines they send. A test
// chooses regions and feeds register values through effect_list, opens a page, turns knobs and
// presses buttons, then compares puts() with the expected commands. Reading sent() or puts() also
// empties what was collected, so a test reads once before an action to drop the lines sent by
// opening the page. Reports come in through effect_list and notify, and lamps, captions and knobs
// are checked against them.
constexpr int kGroup = 26; // the effect pages' region pane group on this model

class EffectPages : public effect_kit::EffectFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the switcher settings made by one_switcher() are the ones
        // the page opens with.
        effect_kit::EffectFixture::SetUp();
        one_switcher();
    }
    // Only these regions chosen; the first is the reference.
    static void regions(const std::vector<int> &ids)
    {
        // Everything is cleared first, so an empty list really leaves no region chosen. The order
        // of the ids matters: {258, 257} makes M/E-2 the reference.
        choose_none(kGroup);
        for (size_t i = 0; i < ids.size(); i++)
            choose(kGroup, ids[i], i == 0 ? 2 : 1);
    }
    static std::string caption(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        // A missing button and a button without a caption both read as an empty string. A test
        // that needs to know whether the button exists asks BT_Find itself.
        return b && b->caption ? b->caption : "";
    }
    static std::string knob_caption(int slot)
    {
        const char *c = nullptr;
        int valid = 0;
        return NB_GetSlot(slot, &c, &valid) < 0 || !c ? "" : c;
    }
    static int knob_valid(int slot)
    {
        const char *c = nullptr;
        int valid = 0;
        // -1 means there is no such knob, so that 0 can stand for a knob that is there but shows
        // no value.
        return NB_GetSlot(slot, &c, &valid) < 0 ? -1 : valid;
    }
    static std::string cell(int list, int column, int row)
    {
        const char *t = LS_GetData(list, column, row);
        // A cell without text reads as an empty string, which keeps a null pointer out of
        // std::string.
        return t ? t : "";
    }
    // The region pane closes after the operator chose on it.
    static void pane_closed(int pane, int chosen = 0) { lmsg(LMSG_PANEQUIT, pane, chosen); }
};

TEST_F(EffectPages, LockSendsTheMaskOfTheChosenRegions)
{
    regions({257, 256}); // M/E-1 and P/P
    for (int n = 1; n <= 3; n++) {
        effect_list("M/E-1", effect_value(n, false, "R" + std::to_string(n)));
        effect_list("P/P", effect_value(n, false, "R" + std::to_string(n)));
    }
    open_page(PageRow_EffectLock);
    // Knob 1 is the first register and knob 3 the number of registers, so 1 and 3 give the range
    // 1,3 in the command.
    knob(1, 1);
    knob(3, 3);
    EXPECT_EQ(BT_GetLamp(49), 0);
    sent();
    press("LOCAL@Effect@Lock@Lock");
    // The mask is 0x2 for M/E-1 plus 0x1 for P/P. The closing true asks for locking because the
    // lamp of the first register is off.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Lock@Lock#0000000000000003,1,3,true"}));
    // Register 1 reported locked: the lamp lights and Lock unlocks.
    effect_list("M/E-1", effect_value(1, false, "R1", true));
    // The lamp follows the report for the first register in the reference region, and the next
    // press sends the opposite state, false.
    EXPECT_EQ(BT_GetLamp(49), 1);
    press("LOCAL@Effect@Lock@Lock");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Lock@Lock#0000000000000003,1,3,false"}));
}

TEST_F(EffectPages, PageReadsTheReferenceRegionsList)
{
    regions({258, 257});
    open_page(PageRow_EffectLock);
    auto lines = sent();
    // M/E-2 was listed first and is the reference, so its list is the one read, although M/E-1 is
    // chosen too.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "read Effect@Effect@Attribute@List@M/E-2"), lines.end());
    // The second caption line appears when more than one region is chosen. With User 1 alone it is
    // gone.
    EXPECT_EQ(caption(1), "M/E-2\netc...");
    regions({272});
    press("LOCAL@Effect@Lock@Region");
    // The new choice is taken up when the pane reports that it has closed, and the caption and the
    // list read follow from that.
    pane_closed(EffectPaneIDC);
    EXPECT_EQ(caption(1), "User 1");
    lines = sent();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "read Effect@Effect@Attribute@List@User1"), lines.end());
}

TEST_F(EffectPages, NoRegionChosen)
{
    regions({});
    effect_list("M/E-1", effect_value(4, false, "FOUR"));
    open_page(PageRow_EffectDelete);
    EXPECT_EQ(caption(1), "Not\nSelected");
    // Without a reference the region index falls back to row 0, M/E-1, while Region_Count stays 0
    // to show that nothing is chosen.
    EXPECT_EQ(EffectRegionC, 0);
    EXPECT_EQ(Region_Count, 0);
    EXPECT_EQ(cell(1, 4, 3), "M/E"); // held, shown grey
    knob(1, 4);
    press("LOCAL@Effect@Delete@Delete");
    ASSERT_EQ(GetWindow(), 5);
    window_key(0x10);
    // No region gives a mask of zeros, and a count of 1 makes the first and last register both 4.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Delete@Delete#0000000000000000,4,4"}));
}

TEST_F(EffectPages, DeleteAsksAndTakesTheRangeOfThatMoment)
{
    regions({320}); // P-Bus
    open_page(PageRow_EffectDelete);
    knob(1, 10);
    knob(3, 5);
    press("LOCAL@Effect@Delete@Delete");
    ASSERT_EQ(GetWindow(), 5);
    EXPECT_STREQ(popup::Caption, "Effect 1-99 Delete");
    window_key(0x20); // No
    // Answering No closes the question without a command, so the button has to be pressed again
    // before Yes can be given.
    EXPECT_TRUE(puts().empty());
    press("LOCAL@Effect@Delete@Delete");
    window_key(0x10);
    // P-Bus is 0x100 in the high word, which gives 00000100 followed by eight zeros. The range
    // ends at 10 + 5 - 1 = 14.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Delete@Delete#0000010000000000,10,14"}));
}

TEST_F(EffectPages, RenameSendsTheCleanedName)
{
    regions({257});
    effect_list("M/E-1", effect_value(7, false, "SEVENSEVEN"));
    open_page(PageRow_EffectRename);
    lmsg(LMSG_LISTSEL, 1, 6);
    // List rows count from 0 and the knob shows the register number, so row 6 sets it to 7.
    EXPECT_EQ(NB_GetVar(1), 7);
    press("LOCAL@Effect@Rename@Rename");
    ASSERT_EQ(GetWindow(), 3);
    // The input field is filled with the first eight characters of the stored name.
    EXPECT_STREQ(Input, "SEVENSEV");
    std::strcpy(Input, "A:B");
    window_key(0xE00);
    auto p = puts();
    ASSERT_EQ(p.size(), 1u);
    // Only the start of the line is compared, up to the comma before the name. The exact cleaning
    // is not pinned down here.
    EXPECT_EQ(p[0].rfind("put Effect@Effect@Rename@Rename#0000000000000002,7,", 0), 0u);
    press("LOCAL@Effect@Rename@Rename");
    std::strcpy(Input, "\x03");
    window_key(0xE00);
    // A name made only of a control character has nothing left after cleaning, so no command goes
    // out.
    EXPECT_TRUE(puts().empty());
}

TEST_F(EffectPages, RowsShowWhereARegisterIsHeld)
{
    regions({257});
    effect_list("M/E-1", effect_value(2, false, "TWO", true, true, 45));
    effect_list("User3", effect_value(2, false, "TWO"));
    effect_list("Dev10", effect_value(2, false, "TWO"));
    effect_list("MACRO", effect_value(2, false, "TWO"));
    effect_list("M/E-1", effect_value(3, true, ""));
    effect_list("VQE2", effect_value(3, false, "THREE"));
    open_page(PageRow_EffectAttribute);
    EXPECT_EQ(cell(1, 0, 1), "2");
    EXPECT_EQ(cell(1, 1, 1), "TWO");
    EXPECT_EQ(cell(1, 2, 1), "L");
    EXPECT_EQ(cell(1, 3, 1), "45");
    // Columns 4 to 10 each stand for a group of regions, and a group that does not hold the
    // register stays blank. Register 2 is in M/E-1, User 3, Dev10 and MACRO, so four of the seven
    // have text.
    const char *cols[7] = {"M/E", "USR", "", "DEV", "", "", "MCRO"};
    for (int c = 0; c < 7; c++)
        EXPECT_EQ(cell(1, 4 + c, 1), cols[c]) << c;
    EXPECT_EQ(cell(1, 2, 2), "e"); // empty in M/E-1, held in VQE 2ch
    EXPECT_EQ(cell(1, 6, 2), "VQE");
}

TEST_F(EffectPages, DeviceReferenceDisablesEffectDissolve)
{
    regions({304});
    open_page(PageRow_EffectAttribute);
    // With DEV1 as the reference the Effect Dissolve button is greyed. Choosing M/E-1 and closing
    // the pane must bring it back without reopening the page.
    EXPECT_EQ(disabled(49), 1);
    regions({257});
    press("LOCAL@Effect@Attribute@Region");
    pane_closed(EffectPaneIDC);
    EXPECT_EQ(disabled(49), 0);
}

TEST_F(EffectPages, EffectDissolveTakesTheFirstRegister)
{
    regions({257});
    effect_list("M/E-1", effect_value(5, false, "FIVE", false, false, 30));
    open_page(PageRow_EffectAttribute);
    knob(1, 5);
    knob(3, 3);
    EXPECT_EQ(BT_GetLamp(49), 0);
    EXPECT_EQ(knob_caption(4), "");
    sent();
    press("LOCAL@Effect@Attribute@Effect Dissolve");
    // The range is 5 to 7, but the 30 is the duration of register 5 alone. True is sent because
    // that register has dissolve switched off.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Attribute@Effect Dissolve#0000000000000002,5,7,true,30"}));
    // Switched on and reported back: the duration knob comes.
    effect_list("M/E-1", effect_value(5, false, "FIVE", false, true, 30));
    EXPECT_EQ(BT_GetLamp(49), 1);
    // Knob 4 has a caption only while the first register has dissolve on, so it comes with the
    // report and goes again when knob 1 moves to register 6.
    EXPECT_EQ(knob_caption(4), "Eff Diss\nDuration");
    EXPECT_EQ(NB_GetVar(4), 30);
    knob(4, 60);
    // Turning the duration knob sends the whole command for the range at once, with no button
    // press. The value 1000 is refused and sends nothing.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Attribute@Effect Dissolve#0000000000000002,5,7,true,60"}));
    knob(4, 1000);
    EXPECT_TRUE(puts().empty());
    knob(1, 6); // register 6 has no dissolve
    EXPECT_EQ(knob_caption(4), "");
}

TEST_F(EffectPages, TemporaryDurationOfTheReferenceRegion)
{
    regions({257, 273}); // M/E-1 reference, User 2
    open_page(PageRow_EffectAttribute);
    auto lines = sent();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "add Effect@Effect@Attribute@Temporary Duration@M/E-1"),
              lines.end());
    notify("Effect@Effect@Attribute@Temporary Duration@User2#40"); // not the reference
    // The stored duration is still -1, its value before any report of the reference region has
    // come. User 2 is chosen but is not the reference.
    EXPECT_EQ(EffAttri_TempDur, -1);
    notify("Effect@Effect@Attribute@Temporary Duration@M/E-1#25");
    EXPECT_EQ(NB_GetVar(5), 25);
    notify("Effect@Effect@Attribute@Temporary Duration@M/E-1#26");
    // A later report updates the stored duration but must not move the knob, which took its value
    // from the first one.
    EXPECT_EQ(EffAttri_TempDur, 26);
    EXPECT_EQ(NB_GetVar(5), 25); // the knob keeps what it shows
    notify("Effect@Effect@Attribute@Temporary Duration@Nowhere#26");
    sent();
    knob(5, 90);
    // Reports are taken from the reference only, but a change by the operator goes to every chosen
    // region, one line for each.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Attribute@Temporary Duration@M/E-1#90",
                                                "put Effect@Effect@Attribute@Temporary Duration@User2#90"}));
    // Another reference: the knob is blank until its duration comes.
    regions({273});
    // The page must drop its subscription for the old reference and add one for the new, or the
    // knob would go on listening to M/E-1.
    press("LOCAL@Effect@Attribute@Region");
    pane_closed(EffectPaneIDC);
    lines = sent();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "remove Effect@Effect@Attribute@Temporary Duration@M/E-1"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "add Effect@Effect@Attribute@Temporary Duration@User2"),
              lines.end());
    EXPECT_EQ(knob_valid(5), 0);
    notify("Effect@Effect@Attribute@Temporary Duration@User2#12");
    EXPECT_EQ(knob_valid(5), 1);
    EXPECT_EQ(NB_GetVar(5), 12);
}

// ---- two lists

TEST_F(EffectPages, CopyAndMergeCommands)
{
    // A is the left list and B the right one. Both are set before the page opens, because opening
    // it reads their lists.
    EffectRegionA = 0;
    EffectRegionB = 4; // M/E-1 Sub
    open_page(PageRow_EffectCopy);
    EXPECT_EQ(caption(1), "M/E-1");
    EXPECT_EQ(caption(2), "M/E-1 Sub");
    EXPECT_EQ(disabled(52), 0); // one Sub region
    auto lines = sent();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "add Effect@Effect@Copy/Merge@MP2 Auto Correct"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "read Effect@Effect@Attribute@List@M/E-1 Sub"), lines.end());
    knob(3, 2);
    // Merge takes a single source register, so its button is greyed as soon as the count is above
    // 1. Its command accordingly has no last register.
    EXPECT_EQ(disabled(51), 1);
    knob(1, 3);
    knob(2, 20);
    press("LOCAL@Effect@Copy@Copy");
    // Two registers from 3 on give 3,4, and only the first target, 20, is sent. The final false is
    // the W/o Name setting.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Copy/Merge@Copy#M/E-1,3,4,M/E-1 Sub,20,false"}));
    knob(3, 1);
    EXPECT_EQ(disabled(51), 0);
    press("LOCAL@Effect@Copy@Merge");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Copy/Merge@Merge#M/E-1,3,M/E-1 Sub,20"}));
    press("LOCAL@Effect@Copy@W/o Name");
    EXPECT_EQ(BT_GetLamp(50), 1);
    press("LOCAL@Effect@Copy@MP2 Auto Correct");
    // This exact comparison also shows that the W/o Name press before it sent nothing: that
    // setting is local and lights its lamp directly.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Copy/Merge@MP2 Auto Correct#false"}));
    notify("Effect@Effect@Copy/Merge@MP2 Auto Correct#false");
    // The Auto Correct lamp is set from the reports, off for false and on for true.
    EXPECT_EQ(BT_GetLamp(52), 0);
    notify("Effect@Effect@Copy/Merge@MP2 Auto Correct#true");
    EXPECT_EQ(BT_GetLamp(52), 1);
    CreatePage(0x00110000);
    lines = sent();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "remove Effect@Effect@Copy/Merge@MP2 Auto Correct"),
              lines.end());
}

TEST_F(EffectPages, MoveAndSwapCommands)
{
    struct Row {
        const PageTable *page;
        const char *button, *line;
    } rows[] = {
        {&PageRow_EffectMove, "LOCAL@Effect@Move@Move", "put Effect@Effect@Move@Move#VQE1,5,7,VQE2,50,true"},
        {&PageRow_EffectSwap, "LOCAL@Effect@Swap@Swap", "put Effect@Effect@Swap@Swap#VQE1,5,7,VQE2,50,true"},
    };
    EffectWOName = 1;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        // The pair is set again for each page. VQE1 and VQE2 may stand together with one switcher,
        // so opening the page leaves them as they are.
        EffectRegionA = 16;
        EffectRegionB = 17;
        open_page(*r.page);
        knob(3, 3);
        knob(1, 5);
        knob(2, 50);
        sent();
        press(r.button);
        EXPECT_EQ(puts(), (std::vector<std::string>{r.line}));
    }
}

TEST_F(EffectPages, RegionPaneMakesTheOtherSideCompatible)
{
    EffectRegionA = 0;
    EffectRegionB = 0;
    open_page(PageRow_EffectCopy);
    EXPECT_EQ(disabled(52), 1); // both main M/E regions
    press("LOCAL@Effect@Copy@Region 1");
    pane_closed(EffectPaneIDA, 274); // User 3
    EXPECT_EQ(EffectRegionA, 10);
    // Id 274 is table row 10. User 3 cannot stand beside M/E-1, so the side that was not chosen is
    // moved to the same region.
    EXPECT_EQ(EffectRegionB, 10);
    EXPECT_EQ(caption(2), "User 3");
    press("LOCAL@Effect@Copy@Region 2");
    pane_closed(EffectPaneIDB, 9999); // not a region
    // An id without a row in the region table leaves both sides as they were.
    EXPECT_EQ(EffectRegionB, 10);
    press("LOCAL@Effect@Copy@Region 2");
    pane_closed(EffectPaneIDB, 292); // VQE5: the left follows
    EXPECT_EQ(EffectRegionA, 20);
    EXPECT_EQ(EffectRegionB, 20);
}

TEST_F(EffectPages, WithoutSwitcherTwoListsOpenOnVqeOne)
{
    SYS_MySwrMax = 0;
    EffectRegionA = 0;
    EffectRegionB = 0;
    open_page(PageRow_EffectSwap);
    // Without a switcher M/E-1 cannot stay, so both sides move to row 16, VQE1.
    EXPECT_EQ(EffectRegionA, 16);
    EXPECT_EQ(EffectRegionB, 16);
    EXPECT_EQ(caption(1), "VQE 1ch");
}

TEST_F(EffectPages, ReportOfTheRightRegionUpdatesOnlyTheRightList)
{
    one_switcher();
    EffectRegionA = 8;  // User1
    EffectRegionB = 11; // User4: made User1 by the pairing
    open_page(PageRow_EffectMove);
    // Opening the page applies the pairing with the left side kept, so User 4 on the right gives
    // way to User 1.
    EXPECT_EQ(EffectRegionB, 8);
    EffectRegionA = 16;
    EffectRegionB = 17;
    open_page(PageRow_EffectMove);
    effect_list("VQE2", effect_value(9, false, "RIGHT"));
    EXPECT_EQ(cell(2, 1, 8), "RIGHT");
    // The two lists show different regions here, so a report for VQE2 must leave the same row of
    // the left list blank.
    EXPECT_EQ(cell(1, 1, 8), "");
    effect_list("VQE1", effect_value(9, false, "LEFT"));
    EXPECT_EQ(cell(1, 1, 8), "LEFT");
    EXPECT_EQ(cell(2, 1, 8), "RIGHT");
}

TEST_F(EffectPages, SmallerModelHasNoAutoCorrect)
{
    SYS_RefSwrType = 256;
    one_switcher();
    EffectRegionA = 0;
    EffectRegionB = 1;
    open_page(PageRow_EffectCopy);
    // On this model the button is not created at all, rather than greyed, and the page must not
    // subscribe to its state either.
    EXPECT_EQ(BT_Find(52), nullptr);
    auto lines = sent();
    for (const std::string &l : lines)
        EXPECT_EQ(l.find("MP2 Auto Correct"), std::string::npos) << l;
}

TEST_F(EffectPages, RowsAndKnobsOutsideTheRangeAreRefused)
{
    open_page(PageRow_EffectLock);
    knob(1, 20);
    knob(1, 100);
    knob(1, 0);
    // Rows run from 0 to 98, so 99 and -1 are the nearest wrong values on either side.
    lmsg(LMSG_LISTSEL, 1, 99);
    lmsg(LMSG_LISTSEL, 1, -1);
    knob(3, 0);
    // Refused values are dropped and not pulled into range: the selection stays on register 20,
    // which is index 19, and the count stays 1.
    EXPECT_EQ(EffectListSelC, 19);
    EXPECT_EQ(EffectListNum, 1);
    EXPECT_NE(log().find("refused"), std::string::npos);
}

} // namespace
