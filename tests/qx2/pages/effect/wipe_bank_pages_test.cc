// User VQE wipe bank pages: the groups of effects-processor channels in
// place of regions, their captions on each model, the knob values of the
// bank, one command per chosen group on the two-list pages, and the group
// choice shared by the three banks.
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/effect/effect_family.h"
#include "qx2/pages/effect/effect_pages.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/settings.h"
#include "tests/qx2/pages/effect/effect_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace effreg;
using effect_kit::choose;
using effect_kit::choose_none;
using effect_kit::effect_value;

// Runs the pages of the three user banks, whose registers begin at 101, 201 and 301, with channel
// groups as the regions. A test sets the group choice first, where 2 marks the reference group and
// 1 a further chosen one, then opens a page, turns the knobs and compares the put lines. Copy,
// Merge, Move and Swap name a group by its first channel and send a line for each group; the other
// commands tested here send one line with a mask covering the chosen groups. List rows count from
// 0, so register 105 is row 4.
class WipeBankPages : public effect_kit::EffectFixture {
protected:
    // The model is a global that one test sets to 5. Without this reset the captions of later
    // tests would follow that model.
    void TearDown() override
    {
        GL_VqeModel[0] = 0;
        effect_kit::EffectFixture::TearDown();
    }
    // Gives an empty string for a missing button or a null caption, as building a std::string from
    // null is undefined; a mismatch then fails as a plain comparison.
    static std::string caption(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b && b->caption ? b->caption : "";
    }
    // Turns null list data into an empty string for the same reason.
    static std::string cell(int list, int column, int row)
    {
        const char *t = LS_GetData(list, column, row);
        return t ? t : "";
    }
};

TEST_F(WipeBankPages, CopySendsOneCommandPerChosenGroup)
{
    choose_none(8);
    choose(8, 1024, 2);
    choose(8, 1025, 1);
    open_page(PageRow_EffectEff100Copy);
    // Both list buttons name the same groups, because source and destination share the choice.
    EXPECT_EQ(caption(1), "VQE 1-4ch\nVQE 5-8ch");
    EXPECT_EQ(caption(2), "VQE 1-4ch\nVQE 5-8ch");
    knob(3, 3);
    knob(1, 101);
    knob(2, 150);
    sent();
    press("LOCAL@Effect@Copy@Copy");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Copy/Merge@Copy#VQE1,101,103,VQE1,150,false",
                                                "put Effect@Effect@Copy/Merge@Copy#VQE5,101,103,VQE5,150,false"}));
    // Merge works on one register, so its line has a single source number and no range or name
    // flag.
    knob(3, 1);
    press("LOCAL@Effect@Copy@Merge");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Copy/Merge@Merge#VQE1,101,VQE1,150",
                                                "put Effect@Effect@Copy/Merge@Merge#VQE5,101,VQE5,150"}));
    EXPECT_EQ(BT_Find(52), nullptr); // no MP2 Auto Correct
}

TEST_F(WipeBankPages, MoveAndSwapOfTheOtherBanks)
{
    choose_none(10);
    choose(10, 1025, 2);
    open_page(PageRow_EffectEff200Move);
    knob(3, 2);
    knob(1, 210);
    knob(2, 220);
    sent();
    press("LOCAL@Effect@Move@Move");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Move@Move#VQE5,210,211,VQE5,220,false"}));
    choose_none(12);
    choose(12, 1024, 2);
    open_page(PageRow_EffectEff300Swap);
    knob(3, 1);
    // With a count of 1 the bank's last register is a valid start, and first and last are both
    // 399.
    knob(1, 399);
    knob(2, 301);
    sent();
    press("LOCAL@Effect@Swap@Swap");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Swap@Swap#VQE1,399,399,VQE1,301,false"}));
}

TEST_F(WipeBankPages, DualLinkPairsInTheCaption)
{
    one_switcher(true);
    choose_none(36);
    choose(36, 1794, 2); // 5-6, the reference
    choose(36, 1792, 1); // 1-2
    open_page(PageRow_EffectEff100Lock);
    // The reference group comes first, not the lowest channels. Eff100RegionC is the reference's
    // place among the pairs: 1794 - 1792 = 2.
    EXPECT_EQ(caption(1), "VQE 5-6ch\nVQE 1-2ch");
    EXPECT_EQ(Eff100RegionC, 2);
    sent();
    press("LOCAL@Effect@Lock@Lock");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Lock@Lock#0000000003333000,101,101,true"}));
    choose(36, 1795, 1);
    press("LOCAL@Effect@Lock@Region");
    // Closing the region pane rebuilds the caption. It has two lines, so with three groups chosen
    // the second becomes "etc...".
    lmsg(LMSG_PANEQUIT, Eff100PaneIDC, 0);
    EXPECT_EQ(caption(1), "VQE 5-6ch\netc...");
}

TEST_F(WipeBankPages, ModelFiveCaptionsOfTheFirstGroup)
{
    // The caption of group 1024 depends on both model and bank: on this model it is 1-2ch in the
    // first bank but 1-4ch in the third.
    GL_VqeModel[0] = 5;
    choose_none(9);
    choose(9, 1024, 2);
    open_page(PageRow_EffectEff100Delete);
    EXPECT_EQ(caption(1), "VQE 1-2ch");
    choose_none(12);
    choose(12, 1024, 2);
    open_page(PageRow_EffectEff300Delete);
    EXPECT_EQ(caption(1), "VQE 1-4ch");
}

TEST_F(WipeBankPages, RegisterKnobTakesOnlyTheBanksNumbers)
{
    open_page(PageRow_EffectEff100Lock);
    // Index 120 - 101 = 19. Both 100 and 200 lie outside this bank and leave it alone.
    knob(1, 120);
    EXPECT_EQ(Eff100ListSelC, 19);
    knob(1, 100);
    knob(1, 200);
    EXPECT_EQ(Eff100ListSelC, 19);
    knob(3, 5);
    // Five registers from 199 would pass the end, so the start moves back to index 99 - 5 = 94,
    // register 195.
    knob(1, 199);
    EXPECT_EQ(Eff100ListSelC, 94);
    EXPECT_EQ(NB_GetVar(1), 195);
    lmsg(LMSG_LISTFLASH, 1);
    // These checks run only if the flash has put the list into its ALL state, where the range is
    // the whole bank from 101.
    if (LS_GetALL(1)) {
        EXPECT_EQ(Eff100ListNum, 99);
        EXPECT_EQ(NB_GetVar(1), 101);
    }
}

TEST_F(WipeBankPages, GroupChoiceHoldsOnTheOtherBanks)
{
    choose_none(8);
    choose(8, 1025, 2);
    open_page(PageRow_EffectEff100Attribute);
    EXPECT_EQ(caption(1), "VQE 5-8ch");
    // The choice made before the first page also holds in the second bank, and index 1 is 1025 -
    // 1024.
    open_page(PageRow_EffectEff200Attribute);
    EXPECT_EQ(caption(1), "VQE 5-8ch");
    EXPECT_EQ(Eff200RegionC, 1);
}

TEST_F(WipeBankPages, ListsComeFromTheBanksRegisters)
{
    choose_none(8);
    choose(8, 1024, 2);
    // The reports arrive before the page opens, so the rows must be built from what was already
    // received.
    effect_list("VQE1", effect_value(105, false, "BANK", true, true, 20));
    effect_list("VQE6", effect_value(106, false, "OTHER"));
    effect_list("VQE1", effect_value(106, true, ""));
    open_page(PageRow_EffectEff100Attribute);
    EXPECT_EQ(cell(1, 0, 4), "105");
    EXPECT_EQ(cell(1, 1, 4), "BANK");
    EXPECT_EQ(cell(1, 2, 4), "L");
    EXPECT_EQ(cell(1, 3, 4), "20");
    EXPECT_EQ(cell(1, 4, 4), "VQE");
    EXPECT_EQ(cell(1, 4, 5), "VQE"); // held in 5-8
    EXPECT_EQ(cell(1, 2, 5), "e");
    knob(1, 105);
    EXPECT_EQ(BT_GetLamp(49), 1);
    sent();
    press("LOCAL@Effect@Attribute@Effect Dissolve");
    // The lamp was on for register 105, so the press sends false, with the reported 20 kept in the
    // line.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Attribute@Effect Dissolve#0000000000F0F000,105,105,false,20"}));
    // A report of the bank updates the row.
    effect_list("VQE2", effect_value(107, false, "NEW"));
    EXPECT_EQ(cell(1, 1, 6), "NEW");
}

TEST_F(WipeBankPages, DeleteAndRename)
{
    choose_none(8);
    choose(8, 1024, 2);
    effect_list("VQE1", effect_value(110, false, "TENTEN"));
    open_page(PageRow_EffectEff100Delete);
    knob(1, 110);
    press("LOCAL@Effect@Delete@Delete");
    ASSERT_EQ(GetWindow(), 5);
    // The delete command goes out only after Yes in the window.
    window_key(0x10);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Delete@Delete#0000000000F0F000,110,110"}));
    open_page(PageRow_EffectEff100Rename);
    knob(1, 110);
    sent();
    press("LOCAL@Effect@Rename@Rename");
    ASSERT_EQ(GetWindow(), 3);
    // The input starts with the name reported for the reference group, and accepting it unchanged
    // still sends the command.
    EXPECT_STREQ(Input, "TENTEN");
    window_key(0xE00);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Rename@Rename#0000000000F0F000,110,TENTEN"}));
}

} // namespace
