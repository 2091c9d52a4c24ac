// Effect 1-99 pages (6221-6227): the tab bar, lists, buttons and knob
// tables, and the family of the switcher's effect regions.
#include "qx2/pages/effect/effect_family.h"
#include "qx2/pages/effect/effect_pages.h"
#include "qx2/pages/registers/regcache.h"

// These tables lay out the seven Effect 1-99 pages, and EffectFamily1_99 ties the register state
// to the functions that fill and draw the lists. EF_PAGE gives each page a create and a proc
// function that hand this family and an operation code to the shared effect_page_create and
// effect_page_proc. The knob tables for the attribute page come in pairs, without and with the
// duration knob, and the family carries both. The effx00 pair is here too, but serves the user
// wipe banks.
TabDef hf_effect_effect[] = {
    {1, "Attribute", 0x62210000, {}}, {2, "Lock", 0x62220000, {}}, {3, "Copy/\nMerge", 0x62230000, {}},
    {4, "Move", 0x62240000, {}},      {5, "Swap", 0x62250000, {}}, {6, "Delete", 0x62260000, {}},
    {7, "Rename", 0x62270000, {}},    {0, nullptr, 0, {}},
};

// The last seven columns have no caption in the table. The widths add up to 550, which puts the
// right edge at 650.
const ListDef ls_effect_effect_single[] = {
    {.id = 1, .columns = 11, .rows = 12, .x = 100, .y = 150,
     .caption = {"No", "Name", "L/E", "Eff Diss", "", "", "", "", "", "", ""},
     .width = {35, 110, 40, 60, 40, 40, 40, 40, 45, 50, 50}, .scroll_top = 150, .scroll_bottom = 435, .block = 1},
    {},
};
// Same columns and place as the single list, but with .single set in place of .block; the rename
// page also has no Num knob.
const ListDef ls_effect_effect_rename[] = {
    {.id = 1, .columns = 11, .rows = 12, .x = 100, .y = 150,
     .caption = {"No", "Name", "L/E", "Eff Diss", "", "", "", "", "", "", ""},
     .width = {35, 110, 40, 60, 40, 40, 40, 40, 45, 50, 50}, .single = 1, .scroll_top = 150, .scroll_bottom = 435},
    {},
};
// Two lists of 230 each, at 100 and 420, so the second also ends at 650. The scroll bar spans 24 a
// row less 3: 261 for 11 rows here, 285 for 12 rows above. Changing .rows therefore means changing
// .scroll_bottom.
const ListDef ls_effect_effect_dual[] = {
    {.id = 1, .columns = 4, .rows = 11, .x = 100, .y = 130, .caption = {"No", "Name", "L/E", "Eff Diss"},
     .width = {35, 110, 30, 55}, .scroll_top = 130, .scroll_bottom = 391, .block = 1},
    {.id = 2, .columns = 4, .rows = 11, .x = 420, .y = 130, .caption = {"No", "Name", "L/E", "Eff Diss"},
     .width = {35, 110, 30, 55}, .scroll_top = 130, .scroll_bottom = 391, .block = 1},
    {},
};

// All buttons share the same three callbacks, so a table entry differs only in its looks, place,
// type and command.
#define EF_BT(ID, CAP, GROUP, TYPE, X1, Y1, X2, Y2, CMD)                                                              \
    {.id = ID, .caption = CAP, .group = GROUP, .type = TYPE, .x1 = X1, .y1 = Y1, .x2 = X2, .y2 = Y2,                  \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {CMD}}
// The region tabs end one pixel above the list they stand on, so that the
// two do not share the list's top line.
#define EF_LOW(ID, CAP, GROUP, TYPE, X, CMD) EF_BT(ID, CAP, GROUP, TYPE, X, 448, X + 84, 513, CMD)
// Ends at 149 for the single list, which starts at 150. The caption is empty because the init
// functions set it from the chosen regions.
#define EF_REGION(CMD) EF_BT(1, "", nullptr, BT_TAB, 100, 105, 200, 149, CMD)
// Sits 20 higher than EF_REGION, since the dual lists start at 130.
#define EF_REGION1(CMD) EF_BT(1, "", nullptr, BT_TAB, 100, 85, 200, 129, CMD)
// Has id 2 and the x of list 2, so button and list numbers match on the dual pages.
#define EF_REGION2(CMD) EF_BT(2, "", nullptr, BT_TAB, 420, 85, 520, 129, CMD)

// Id 49 is the page's main action in each of these tables. The bottom buttons are 84 wide and
// start 98 apart, at 112, 210, 308 and 406. An empty entry closes the table.
const ButtonDef bt_effect_effect_attribute[] = {
    EF_REGION("LOCAL@Effect@Attribute@Region#*"),
    EF_LOW(49, "Effect\nDissolve", nullptr, BT_TOGGLE, 112, "LOCAL@Effect@Attribute@Effect Dissolve#*"), {}};
const ButtonDef bt_effect_effect_lock[] = {EF_REGION("LOCAL@Effect@Lock@Region#*"),
                                           EF_LOW(49, "Lock", nullptr, BT_TOGGLE, 112, "LOCAL@Effect@Lock@Lock#*"), {}};
// Copy and W/o Name share the group "Copy", while Merge stands outside it.
const ButtonDef bt_effect_effect_copy[] = {
    EF_REGION1("LOCAL@Effect@Copy@Region 1#*"), EF_REGION2("LOCAL@Effect@Copy@Region 2#*"),
    EF_LOW(49, "Copy", "Copy", BT_EXECUTE, 112, "LOCAL@Effect@Copy@Copy#*"),
    EF_LOW(50, "W/o Name", "Copy", BT_TOGGLE, 210, "LOCAL@Effect@Copy@W/o Name#*"),
    EF_LOW(51, "Merge", nullptr, BT_EXECUTE, 308, "LOCAL@Effect@Copy@Merge#*"), {}};
// The tables ending in 1 are the plain ones plus the MP2 Auto Correct button, id 52; a change to a
// shared button has to be made in both.
const ButtonDef bt_effect_effect_copy1[] = {
    EF_REGION1("LOCAL@Effect@Copy@Region 1#*"), EF_REGION2("LOCAL@Effect@Copy@Region 2#*"),
    EF_LOW(49, "Copy", "Copy", BT_EXECUTE, 112, "LOCAL@Effect@Copy@Copy#*"),
    EF_LOW(50, "W/o Name", "Copy", BT_TOGGLE, 210, "LOCAL@Effect@Copy@W/o Name#*"),
    EF_LOW(51, "Merge", nullptr, BT_EXECUTE, 308, "LOCAL@Effect@Copy@Merge#*"),
    EF_LOW(52, "MP2 Auto\nCorrect", nullptr, BT_TOGGLE, 406, "LOCAL@Effect@Copy@MP2 Auto Correct#*"), {}};
const ButtonDef bt_effect_effect_move[] = {
    EF_REGION1("LOCAL@Effect@Move@Region 1#*"), EF_REGION2("LOCAL@Effect@Move@Region 2#*"),
    EF_LOW(49, "Move", nullptr, BT_EXECUTE, 112, "LOCAL@Effect@Move@Move#*"),
    EF_LOW(50, "W/o Name", nullptr, BT_TOGGLE, 210, "LOCAL@Effect@Move@W/o Name#*"), {}};
// Without a Merge button, id 51 and its place at 308 stay free, so id 52 keeps the number and
// position it has on the copy page.
const ButtonDef bt_effect_effect_move1[] = {
    EF_REGION1("LOCAL@Effect@Move@Region 1#*"), EF_REGION2("LOCAL@Effect@Move@Region 2#*"),
    EF_LOW(49, "Move", nullptr, BT_EXECUTE, 112, "LOCAL@Effect@Move@Move#*"),
    EF_LOW(50, "W/o Name", nullptr, BT_TOGGLE, 210, "LOCAL@Effect@Move@W/o Name#*"),
    EF_LOW(52, "MP2 Auto\nCorrect", nullptr, BT_TOGGLE, 406, "LOCAL@Effect@Move@MP2 Auto Correct#*"), {}};
const ButtonDef bt_effect_effect_swap[] = {
    EF_REGION1("LOCAL@Effect@Swap@Region 1#*"), EF_REGION2("LOCAL@Effect@Swap@Region 2#*"),
    EF_LOW(49, "Swap", nullptr, BT_EXECUTE, 112, "LOCAL@Effect@Swap@Swap#*"),
    EF_LOW(50, "W/o Name", nullptr, BT_TOGGLE, 210, "LOCAL@Effect@Swap@W/o Name#*"), {}};
const ButtonDef bt_effect_effect_swap1[] = {
    EF_REGION1("LOCAL@Effect@Swap@Region 1#*"), EF_REGION2("LOCAL@Effect@Swap@Region 2#*"),
    EF_LOW(49, "Swap", nullptr, BT_EXECUTE, 112, "LOCAL@Effect@Swap@Swap#*"),
    EF_LOW(50, "W/o Name", nullptr, BT_TOGGLE, 210, "LOCAL@Effect@Swap@W/o Name#*"),
    EF_LOW(52, "MP2 Auto\nCorrect", nullptr, BT_TOGGLE, 406, "LOCAL@Effect@Swap@MP2 Auto Correct#*"), {}};
const ButtonDef bt_effect_effect_delete[] = {
    EF_REGION("LOCAL@Effect@Delete@Region#*"),
    EF_LOW(49, "Delete", nullptr, BT_EXECUTE, 112, "LOCAL@Effect@Delete@Delete#*"), {}};
// The only button here of type BT_JMP_Key; the other main actions are execute or toggle buttons.
const ButtonDef bt_effect_effect_rename[] = {
    EF_REGION("LOCAL@Effect@Rename@Region#*"),
    EF_LOW(49, "Rename", nullptr, BT_JMP_Key, 112, "LOCAL@Effect@Rename@Rename#*"), {}};
#undef EF_BT
#undef EF_LOW
#undef EF_REGION
#undef EF_REGION1
#undef EF_REGION2

// The id is tied to the knob, not to the place in a table: id 3 is Knob2 even where it is the
// second entry.
#define EF_NB(ID, CAP, LO, HI, CMD, DIV) {ID, CAP, 16, LO, HI, CMD, DIV}
// The effx00 tables use this too, so the limits are 1 to 99 even for registers 101 and up.
#define EF_REG(CAP) EF_NB(1, CAP, 1, 99, "Panel@Common@Knob0", 7)
#define EF_REG2(CAP) EF_NB(2, CAP, 1, 99, "Panel@Common@Knob1", 7)
#define EF_NUM EF_NB(3, "Num", 1, 99, "Panel@Common@Knob2", 7)
#define EF_DUR EF_NB(4, "Eff Diss\nDuration", 1, 999, "Panel@Common@Knob3", 7)
// Can go down to 0, unlike Eff Diss Duration, which stops at 1.
#define EF_TEMP EF_NB(5, "Temp Dur", 0, 999, "Panel@Common@Knob4", 2)
// Knob tables close with id -1, not with the zero entry that ends the tabs, lists and buttons.
#define EF_END {-1, nullptr, 0, 0, 0, nullptr, 0}
// The family's attr_off table; attr_on below adds the duration knob between Num and Temp Dur.
const KnobDef nb_effect_effect_attribute[] = {EF_REG("Register"), EF_NUM, EF_TEMP, EF_END};
const KnobDef nb_effect_effect_attribute_dur[] = {EF_REG("Register"), EF_NUM, EF_DUR, EF_TEMP, EF_END};
// The banks' pair leaves out Temp Dur, and is otherwise the same.
const KnobDef nb_effect_effx00_attribute[] = {EF_REG("Register"), EF_NUM, EF_END};
const KnobDef nb_effect_effx00_attribute_dur[] = {EF_REG("Register"), EF_NUM, EF_DUR, EF_END};
const KnobDef nb_effect_effect_lock[] = {EF_REG("Register"), EF_NUM, EF_END};
const KnobDef nb_effect_effect_delete[] = {EF_REG("Register"), EF_NUM, EF_END};
// Two register knobs, one for each list, and one Num for both.
const KnobDef nb_effect_effect_copy[] = {EF_REG("From Reg"), EF_REG2("To Reg"), EF_NUM, EF_END};
const KnobDef nb_effect_effect_move[] = {EF_REG("From Reg"), EF_REG2("To Reg"), EF_NUM, EF_END};
// Captioned by side, since a swap has no source and target.
const KnobDef nb_effect_effect_swap[] = {EF_REG("Left Reg"), EF_REG2("Right Reg"), EF_NUM, EF_END};
const KnobDef nb_effect_effect_rename[] = {EF_REG("Register"), EF_END};
#undef EF_NB
#undef EF_REG
#undef EF_REG2
#undef EF_NUM
#undef EF_DUR
#undef EF_TEMP
#undef EF_END

namespace effreg {

namespace {

// Refreshes one row after its register changed. Whether it is held is asked of this list's own
// region alone, whereas the banks look at all chosen groups.
void dual_row(int list, int i)
{
    EffectListRow *rows = list == 1 ? EffectA : EffectB;
    int region = list == 1 ? EffectRegionA : EffectRegionB;
    effect_setdata(Register_Tally_Effect(region, i), rows);
    LS_SetHStatus(list, i, Register_Exist_Effect(region, i) ? 0 : 1);
    LS_RedrawData(list);
}

} // namespace

// With base 0 the register numbers are the knob's own 1 to 99. each_group is null here but set in
// the bank families, so shared code has to test it before calling. The detail lambda captures
// nothing, so it converts to a plain function pointer, and it supplies the single list's rows.
const EffectFamily EffectFamily1_99 = {
    .base = 0, .sel = &EffectSel, .rowsA = EffectA, .rowsB = EffectB, .rowsC = EffectC,
    .regionA = &EffectRegionA, .regionB = &EffectRegionB, .regionC = &EffectRegionC,
    .paneA = &EffectPaneIDA, .paneB = &EffectPaneIDB, .paneC = &EffectPaneIDC, .attri_knob = &EffAttri_Knob,
    .report_kind = REGREPORT_EFFECT, .effect = true, .delete_title = "Effect 1-99 Delete",
    .attr_off = nb_effect_effect_attribute, .attr_on = nb_effect_effect_attribute_dur,
    .group = effect_region_grp, .single_init = effect_single_init, .dual_init = effect_dual_init,
    .single_row = effect_single_list_row, .dual_row = dual_row,
    .detail = [](int n) { effect_region_detail_draw(n, EffectC); }, .mask = effect_bitmap, .each_group = nullptr,
};

} // namespace effreg

using effreg::EffectFamily1_99;

// The pasted names have to match those the page tables refer to, so renaming a page means changing
// its EF_PAGE line as well.
#define EF_PAGE(name, op)                                                                                          \
    int name##_create(int flag) { return effreg::effect_page_create(EffectFamily1_99, effreg::op, flag); }          \
    int name##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)                                       \
    {                                                                                                              \
        return effreg::effect_page_proc(EffectFamily1_99, effreg::op, msg, ax, bx, cx);                            \
    }                                                                                                              \
    const PageProcDef name = {name##_proc, name##_create};
// One line for each tab of hf_effect_effect, in the same order.
EF_PAGE(pc_effect_effect_attribute, EOP_ATTRIBUTE)
EF_PAGE(pc_effect_effect_lock, EOP_LOCK)
EF_PAGE(pc_effect_effect_copy, EOP_COPY)
EF_PAGE(pc_effect_effect_move, EOP_MOVE)
EF_PAGE(pc_effect_effect_swap, EOP_SWAP)
EF_PAGE(pc_effect_effect_delete, EOP_DELETE)
EF_PAGE(pc_effect_effect_rename, EOP_RENAME)
#undef EF_PAGE
