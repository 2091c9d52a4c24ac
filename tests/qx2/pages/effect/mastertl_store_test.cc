// Master Timeline Store and Edit pages: the Store page following the
// current register and the Edit grid with Assign, Store and Undo.
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/effect/effect_pages.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/pane.h"
#include "tests/qx2/pages/effect/effect_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace effreg;
using effreg::Master;
using effreg::MasterEdit;
using effreg::MasterListNum;
using effreg::MasterListSel;
using effreg::MasterWOName;
using effreg::master_list_tly;
using effect_kit::master_value;

// Checks how the Store page tracks the current register and how the Edit page changes one. Opening
// Edit loads the selected register into MasterEdit; touches choose grid cells, and Assign or knob
// 3 changes the slots of those cells in that copy. Nothing reaches the daemon until Store or Undo
// sends every slot of the register in one line. In a slot a positive number is on, a negative one
// is off but remembered, and 0 is empty. The selection, layer and model settings are globals, so
// tests set them before opening a page.
const std::string kStorePrefix = "put Effect@Master Timeline@Store/Recall@Edit@Store#";

// The store line of register n with these slot numbers.
std::string store_line(int n, const std::map<int, int> &slots)
{
    std::string v = kStorePrefix + std::to_string(n);
    // Each slot adds its comma even when it has no number, since a value is known by its position
    // alone. A map without entries gives the register number followed by MASTERTL_SLOTS bare
    // commas.
    for (int i = 0; i < MASTERTL_SLOTS; i++) {
        v += ",";
        auto it = slots.find(i);
        if (it != slots.end())
            v += std::to_string(it->second);
    }
    return v;
}

class MasterTimelinePages : public effect_kit::MasterTimelineFixture {
protected:
    // The message pane on top shows this title and text.
    static void expect_message_pane(const char *title, const char *text)
    {
        const PaneNode *pane = Pane_Find(Pane_GetActiveID());
        // A failed ASSERT leaves just this helper, not the calling test, but it does keep the
        // lines below from reading a null pane.
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->kind, PANE_MESSAGE);
        EXPECT_STREQ(pane->title, title);
        EXPECT_STREQ(pane->text, text);
    }
};

TEST_F(MasterTimelinePages, StorePageFollowsTheCurrentRegister)
{
    // Opening asks for the list and subscribes to the current register. Button 49 stays disabled
    // as long as no register is selected.
    open_page(PageRow_EffectMasterTLStore);
    auto lines = sent();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "read Effect@Master Timeline@Store/Recall@List"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "add Effect@Master Timeline@Store/Recall@Current Register"),
              lines.end());
    EXPECT_EQ(disabled(49), 1);
    notify("Effect@Master Timeline@Store/Recall@Current Register#5");
    EXPECT_EQ(MasterListSel, 4);
    EXPECT_EQ(NB_GetVar(1), 5);
    EXPECT_EQ(disabled(49), 0);
    // 100 is outside 1 to 99 and is ignored, so index 4 stays. 0 is different: it means no current
    // register and clears the selection to -1.
    notify("Effect@Master Timeline@Store/Recall@Current Register#100");
    EXPECT_EQ(MasterListSel, 4);
    notify("Effect@Master Timeline@Store/Recall@Current Register#0");
    EXPECT_EQ(MasterListSel, -1);
    EXPECT_EQ(disabled(49), 1);
    // The knob can select a register even when the panel has none current, which enables the
    // button again.
    knob(1, 12);
    EXPECT_EQ(MasterListSel, 11);
    EXPECT_EQ(disabled(49), 0);
    // Going to another page must end the subscription that opening the page began.
    CreatePage(0x00110000);
    lines = sent();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "remove Effect@Master Timeline@Store/Recall@Current Register"),
              lines.end());
}

TEST_F(MasterTimelinePages, ListShowsTheLayersSlots)
{
    open_page(PageRow_EffectMasterTLStore);
    list(master_value(2, "TWO", "", "", {{SLOT_ME1, 11}, {SLOT_ME1SUB, 12}, {SLOT_PP, 13}, {SLOT_PPSUB, 14},
                                          {SLOT_PBUS, 21}, {SLOT_GPI, 22}, {SLOT_MACRO, 23}, {SLOT_USR1 + 7, 8},
                                          {SLOT_DEV1 + 11, 250}, {SLOT_ME2, -4}}));
    // Row 1 is register 2, as rows count from 0. The slot columns begin at column 3.
    EXPECT_EQ(cell_text(0, 1), "2");
    EXPECT_EQ(cell_text(1, 1), "TWO");
    // Layer 0: each M/E with its Sub column; a number of 0 or less is blank.
    const char *layer0[8] = {"11", "12", "", "", "", "", "13", "14"};
    for (int c = 0; c < 8; c++)
        EXPECT_EQ(cell_text(3 + c, 1), layer0[c]) << c;
    // Columns here count from the first slot column. With eight slots to a layer, SLOT_USR1 + 7 is
    // the last column of layer 1, and SLOT_DEV1 + 11 falls in column 11 - 8 = 3 of layer 4.
    struct Tab {
        int layer;
        int column;
        const char *text;
    } tabs[] = {{1, 7, "8"}, {4, 3, "250"}, {5, 0, "21"}, {5, 1, "22"}, {5, 2, "23"}, {5, 3, ""}};
    for (const Tab &t : tabs) {
        SCOPED_TRACE(t.layer);
        // The tabs are 70 apart, from x = 135 for layer 0 to x = 485 for layer 5.
        touch(135 + 70 * t.layer, 380);
        EXPECT_EQ(Layer, t.layer);
        EXPECT_EQ(cell_text(3 + t.column, 1), t.text);
    }
    touch(135 + 70 * 6, 380); // right of the last tab
    EXPECT_EQ(Layer, 5);
}

TEST_F(MasterTimelinePages, SmallerModelShowsNoSubColumns)
{
    // With this type the Sub slots get no column. M/E-2's 3 therefore stands in column 4, right
    // after M/E-1, and the Sub number 2 is not shown there.
    SYS_RefSwrType = 256;
    seed(master_value(1, "ONE", "", "", {{SLOT_ME1, 1}, {SLOT_ME1SUB, 2}, {SLOT_ME2, 3}}));
    open_page(PageRow_EffectMasterTLStore);
    EXPECT_EQ(cell_text(3, 0), "1");
    EXPECT_EQ(cell_text(4, 0), "3");
    EXPECT_EQ(cell_text(7, 0), "");
}

TEST_F(MasterTimelinePages, EditWithoutCurrentRegisterEditsRegisterOne)
{
    // With no register selected the page falls back to register 1, index 0, and loads its name and
    // slots into the edit copy.
    seed(master_value(1, "FIRST", "", "", {{SLOT_ME1, 5}}));
    open_page(PageRow_EffectMasterTLStoreEdit);
    EXPECT_EQ(MasterListSel, 0);
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_STREQ(MasterEdit.name, "FIRST");
    EXPECT_EQ(disabled(49), 1); // no cell chosen
    EXPECT_EQ(disabled(53), 1); // nothing to undo
}

TEST_F(MasterTimelinePages, AssignSwitchesOffAndOnKeepingTheNumber)
{
    seed(master_value(1, "FIRST", "", "", {{SLOT_ME1, 5}}));
    open_page(PageRow_EffectMasterTLStoreEdit);
    // Choosing the cell enables Assign, lights its lamp because the slot is on, and puts the
    // slot's number on knob 3.
    cell(0, 0);
    EXPECT_EQ(disabled(49), 0);
    EXPECT_EQ(BT_GetLamp(49), 1);
    EXPECT_EQ(NB_GetVar(3), 5);
    press("LOCAL@Effect@Master Timeline@Store/Recall@Edit@Assign");
    // Switching off flips the sign, so the next Assign can bring back 5.
    EXPECT_EQ(MasterEdit.effect[SLOT_ME1], -5);
    EXPECT_EQ(BT_GetLamp(49), 0);
    sent();
    press("LOCAL@Effect@Master Timeline@Store/Recall@Edit@Store@Store");
    // The slot holding -5 goes out as an empty field: the remembered number lives in the edit copy
    // and is not stored.
    EXPECT_EQ(puts(), (std::vector<std::string>{store_line(1, {})}));
    press("LOCAL@Effect@Master Timeline@Store/Recall@Edit@Assign");
    EXPECT_EQ(MasterEdit.effect[SLOT_ME1], 5);
}

TEST_F(MasterTimelinePages, AssignOnEmptyReferenceSetsOne)
{
    seed(master_value(3, "C", "", "", {{SLOT_ME2, 7}}));
    notify("Effect@Master Timeline@Store/Recall@Current Register#3");
    MasterListSel = 2;
    open_page(PageRow_EffectMasterTLStoreEdit);
    cell(0, 0); // ME1 empty: the reference
    cell(0, 1); // ME2 holds 7
    cell(2, 0); // USR1 empty
    // The first chosen cell decides the direction for all of them. It is empty, so Assign switches
    // on: empty slots get 1, and M/E-2 keeps its 7.
    press("LOCAL@Effect@Master Timeline@Store/Recall@Edit@Assign");
    EXPECT_EQ(MasterEdit.effect[SLOT_ME1], 1);
    EXPECT_EQ(MasterEdit.effect[SLOT_ME2], 7);
    EXPECT_EQ(MasterEdit.effect[SLOT_USR1], 1);
    // The assign knob sets every chosen cell.
    knob(3, 321);
    EXPECT_EQ(MasterEdit.effect[SLOT_ME1], 321);
    EXPECT_EQ(MasterEdit.effect[SLOT_ME2], 321);
    EXPECT_EQ(MasterEdit.effect[SLOT_USR1], 321);
    // A number out of range changes no cell, so 321 stays.
    knob(3, 400);
    EXPECT_EQ(MasterEdit.effect[SLOT_ME1], 321);
}

TEST_F(MasterTimelinePages, DualLinkCellsAreNeverAssigned)
{
    // Set before the page opens. Cells that dual link takes away give -1 in place of a slot.
    SYS_3DMode = 1;
    seed(master_value(1, "A", "", "", {{SLOT_ME3, 9}}));
    open_page(PageRow_EffectMasterTLStoreEdit);
    EXPECT_EQ(mastertl_edit_cell(0, 2), -1);
    EXPECT_EQ(mastertl_edit_cell(1, 2), -1);
    EXPECT_EQ(mastertl_edit_cell(3, 2), -1); // VQE3
    EXPECT_EQ(mastertl_edit_cell(3, 7), -1); // VQE8
    EXPECT_EQ(mastertl_edit_cell(3, 4), 16); // VQE5
    cell(0, 2);
    EXPECT_EQ(mastertl_edit_selected(0, 2), 0);
    // Tries the group buttons as a way round the blocked cells: after them M/E-3 must still hold
    // its 9 and its Sub 0, while M/E-1 takes 77.
    touch(545, 375); // SWR ALL
    touch(615, 375); // ALL: one chosen, so all off
    touch(615, 375); // ALL on
    // One touch takes the cell out and the second puts it back, so it is chosen when Assign and
    // the knob act.
    cell(0, 0);
    cell(0, 0);
    press("LOCAL@Effect@Master Timeline@Store/Recall@Edit@Assign");
    knob(3, 77);
    EXPECT_EQ(MasterEdit.effect[SLOT_ME3], 9);
    EXPECT_EQ(MasterEdit.effect[SLOT_ME3SUB], 0);
    EXPECT_EQ(MasterEdit.effect[SLOT_ME1], 77);
    SYS_3DMode = 0;
    // The layout table is global, so the cells taken out for dual link must return when the page
    // goes, or later pages would lack them.
    CreatePage(0x00110000);
    EXPECT_EQ(MP2LayerTbl[0][2].slot, SLOT_ME3); // restored on leaving
}

TEST_F(MasterTimelinePages, SwitcherAllChoosesTheSwitcherCells)
{
    open_page(PageRow_EffectMasterTLStoreEdit);
    touch(545, 375);
    // Covers four M/E columns in rows 0 and 1 and all eight cells of row 2. PBUS and the VQE cells
    // stay out, and a second touch clears the choice.
    for (int c = 0; c < 4; c++) {
        EXPECT_EQ(mastertl_edit_selected(0, c), 1) << c;
        EXPECT_EQ(mastertl_edit_selected(1, c), 1) << c;
    }
    for (int c = 0; c < 8; c++)
        EXPECT_EQ(mastertl_edit_selected(2, c), 1) << c;
    EXPECT_EQ(mastertl_edit_selected(0, 5), 0); // PBUS
    EXPECT_EQ(mastertl_edit_selected(3, 0), 0); // VQE1
    touch(545, 375);
    EXPECT_EQ(mastertl_edit_selected(2, 3), 0);
}

TEST_F(MasterTimelinePages, StoreOnALockedRegisterSendsNothing)
{
    seed(master_value(1, "LOCKED", "", "L", {{SLOT_ME1, 5}}));
    open_page(PageRow_EffectMasterTLStoreEdit);
    cell(0, 0);
    // Assign warns and goes on.
    press("LOCAL@Effect@Master Timeline@Store/Recall@Edit@Assign");
    EXPECT_EQ(MasterEdit.effect[SLOT_ME1], -5);
    expect_message_pane("Warning", "This operation will be cancelled, because the\nregister is locked.\n\nPlease "
                                   "change the register status to be\nunlocked first.");
    // Removes the warning, so that the next check can be met only by the pane Store opens.
    Pane_Reset();
    // Store refuses with the error pane.
    sent();
    press("LOCAL@Effect@Master Timeline@Store/Recall@Edit@Store@Store");
    EXPECT_TRUE(puts().empty());
    // A refused Store leaves no former state, so Undo stays disabled.
    EXPECT_EQ(disabled(53), 1);
    expect_message_pane("Error", "This operation is cancelled, because the\nregister is locked.\n\nPlease change the "
                                 "register status to be\nunlocked first.");
}

TEST_F(MasterTimelinePages, UndoStoresTheFormerStateAndASecondUndoTheStoredOne)
{
    seed(master_value(4, "FOUR", "", "", {{SLOT_PP, 3}}));
    MasterListSel = 3;
    open_page(PageRow_EffectMasterTLStoreEdit);
    cell(0, 3);
    knob(3, 8);
    sent();
    press("LOCAL@Effect@Master Timeline@Store/Recall@Edit@Store@Store");
    EXPECT_EQ(puts(), (std::vector<std::string>{store_line(4, {{SLOT_PP, 8}})}));
    EXPECT_EQ(disabled(53), 0);
    // The daemon reports the stored state.
    list(master_value(4, "FOUR", "", "", {{SLOT_PP, 8}}));
    // Undo sends the state from before the Store, 3, and keeps the one it replaces. The second
    // Undo therefore sends 8 again, working as a redo.
    press("LOCAL@Effect@Master Timeline@Store/Recall@Edit@Store@Undo");
    EXPECT_EQ(puts(), (std::vector<std::string>{store_line(4, {{SLOT_PP, 3}})}));
    EXPECT_EQ(MasterEdit.effect[SLOT_PP], 3);
    list(master_value(4, "FOUR", "", "", {{SLOT_PP, 3}}));
    press("LOCAL@Effect@Master Timeline@Store/Recall@Edit@Store@Undo");
    EXPECT_EQ(puts(), (std::vector<std::string>{store_line(4, {{SLOT_PP, 8}})}));
}

TEST_F(MasterTimelinePages, RegisterKnobStartsTheEditAnew)
{
    seed(master_value(9, "NINE", "", "", {{SLOT_GPI, 2}}));
    open_page(PageRow_EffectMasterTLStoreEdit);
    cell(0, 0);
    // Turning to another register loads that one and drops the chosen cells. The later 100 is
    // refused, so index 8, register 9, stays.
    knob(1, 9);
    EXPECT_STREQ(MasterEdit.name, "NINE");
    EXPECT_EQ(mastertl_edit_selected(0, 0), 0);
    knob(1, 100);
    EXPECT_EQ(MasterListSel, 8);
}

} // namespace
