// Lists, buttons and knobs of the output FC Adjust page, and the tables of
// the FC Output Assign and Simple P/P Re-Entry Assign pages.
#include "qx2/pages/engsetup/swr/fc/swr_outfc.h"

namespace {
// Lays out the lists, buttons and knobs of three pages as constant tables. The page rows in
// swr_outfc.h name a starting list and button table for each page, and the numbered variants hold
// the other layouts of FC Adjust. Each table is closed by an end entry, so a new row belongs above
// it. A button's id also fixes its place on the screen, and page code addresses buttons, lists and
// knobs by these same ids, so an id cannot be changed here alone.
constexpr ListDef kListEnd = {};
constexpr ButtonDef kButtonEnd = {};
// A knob table ends on id -1, unlike lists and buttons, whose end entry is all zero.
constexpr KnobDef kKnobEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};

// A button at the switcher pages' grid place of its id (49-54: bottom row).
constexpr ButtonDef grid(int id, const char *caption, const char *group, BtType type, const char *command)
{
    // Id 51 gives column 50 % 16 = 2 and row 34 / 16 = 2, so the button starts at x 308, y 448.
    const int col = (id - 1) % 16, row = (id - 17) / 16;
    // Ids 17-32 form row 0 and 33-48 row 1; later ids fall to the bottom row.
    const int y = row == 0 ? 272 : row == 1 ? 360 : 448;
    // Each button is 84 wide and 65 high. The column step of 98 leaves a gap of 14 between
    // neighbours.
    return {.id = id, .caption = caption, .group = group, .type = type, .x1 = 112 + 98 * col, .y1 = y,
            .x2 = 112 + 98 * col + 84, .y2 = y + 65, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal,
            .tally_cb = bt_tly_normal, .command = {command}};
}

// Button grid: columns at x 112 + 98 * (c - 1), rows at y 272, 360, 448.
constexpr int col_x(int id) { return 112 + 98 * ((id & 15) - 1); }
// Ids below 33 all land on the top row: 21 gives y 272, 35 gives 360 and 50 gives 448.
constexpr int row_y(int id) { return id >= 49 ? 448 : id >= 33 ? 360 : 272; }

// Like grid, but with a knob argument. The tables pass -1 for Adaptive, both Position buttons and
// Enhancer, the buttons that bring their own knobs; the others keep 0. The column comes from the
// low four bits of the id, which must be 1-15 for a place on the grid.
constexpr ButtonDef button(int id, const char *caption, const char *group, BtType type, const char *command,
                           intptr_t knob = 0)
{
    // Id 37 has low bits 5, so x runs from 112 + 98 * 4 = 504 to 588, and y from 360 to 425.
    return {.id = id, .caption = caption, .group = group, .type = type, .x1 = col_x(id), .y1 = row_y(id),
            .x2 = col_x(id) + 84, .y2 = row_y(id) + 65, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal,
            .tally_cb = bt_tly_normal, .command = {command}, .knob = knob};
}
} // namespace

// Five rows of FC outputs below the view selectors (y 76-116).
const ListDef ls_engsetup_switcher_output_fcadjust[] = {
    {.id = 1, .columns = 7, .rows = 5, .x = 100, .y = 120,
     .caption = {"FC Output", "Output", "Conversion", "Motion", "Aspect", "EC Pos", "LB Pos"},
     .width = {80, 100, 90, 60, 90, 65, 65}, .single = 1, .scroll_top = 120, .scroll_bottom = 252},
    kListEnd,
};
// The enhancer view. Place, row count and scroll area equal those of the first list, and the
// widths again add up to 550, so changing the view replaces the same area of the screen.
const ListDef ls_engsetup_switcher_output_fcadjust2[] = {
    {.id = 1, .columns = 8, .rows = 5, .x = 100, .y = 120,
     .caption = {"FC Output", "Output", "Detail", "Limiter", "Crisp", "Level", "Freq", "H/V"},
     .width = {80, 100, 65, 65, 65, 65, 55, 55}, .single = 1, .scroll_top = 120, .scroll_bottom = 252},
    kListEnd,
};
// The two blank captions hold columns 2 and 3 open. Aspect and EC Pos thereby keep column numbers
// 4 and 5, as in the first list, and a cell can be written by the same column number in either.
const ListDef ls_engsetup_switcher_output_fcadjust3[] = {
    {.id = 1, .columns = 6, .rows = 5, .x = 100, .y = 120,
     .caption = {"FC Output", "Output", "", "", "Aspect", "EC Pos"}, .width = {80, 110, 90, 90, 90, 90},
     .single = 1, .scroll_top = 120, .scroll_bottom = 252},
    kListEnd,
};

// The input page's button tables without the converter on/off: an output
// converter is always on. Table 1: up-conversion, HD mode and the
// unavailable page.
const ButtonDef bt_engsetup_switcher_output_fcadjust[] = {
    button(18, "Default", nullptr, BT_EXECUTE, "LOCAL@FC Adjust@Default#*"),
    button(19, "Frame", "Conversion", BT_SELECTOR, "LOCAL@FC Adjust@Convert Mode#Frame"),
    button(20, "Field", "Conversion", BT_SELECTOR, "LOCAL@FC Adjust@Convert Mode#Field"),
    button(21, "Adaptive", "Conversion", BT_SELECTOR, "LOCAL@FC Adjust@Convert Mode#Adaptive", -1),
    button(33, "Edge Crop", "Aspect", BT_SELECTOR, "LOCAL@FC Adjust@Aspect Type#Edge Crop"),
    button(34, "Letter Box", "Aspect", BT_SELECTOR, "LOCAL@FC Adjust@Aspect Type#LB 16:9"),
    button(35, "Squeeze", "Aspect", BT_SELECTOR, "LOCAL@FC Adjust@Aspect Type#Squeeze"),
    button(49, "Position", "Edge Crop Position", BT_TOGGLE, "LOCAL@FC Adjust@EC Pos Mode#*", -1),
    button(50, "Center", "Edge Crop Position", BT_EXECUTE, "LOCAL@FC Adjust@EC Pos Center#*"),
    button(51, "Position", "Letter Box Position", BT_TOGGLE, "LOCAL@FC Adjust@LB Pos Mode#*", -1),
    button(52, "Center", "Letter Box Position", BT_EXECUTE, "LOCAL@FC Adjust@LB Pos Center#*"),
    button(53, "Enhancer", nullptr, BT_TOGGLE, "LOCAL@FC Adjust@Enhancer Mode#*", -1),
    button(54, "Copy", nullptr, BT_JMP, "#31210000"),
    kButtonEnd,
};
// Table 2: down-conversion, three letter boxes.
const ButtonDef bt_engsetup_switcher_output_fcadjust2[] = {
    button(18, "Default", nullptr, BT_EXECUTE, "LOCAL@FC Adjust@Default#*"),
    button(33, "Edge Crop", "Aspect", BT_SELECTOR, "LOCAL@FC Adjust@Aspect Type#Edge Crop"),
    button(34, "Letter Box\n13:9", "Aspect", BT_SELECTOR, "LOCAL@FC Adjust@Aspect Type#LB 13:9"),
    button(35, "Letter Box\n14:9", "Aspect", BT_SELECTOR, "LOCAL@FC Adjust@Aspect Type#LB 14:9"),
    button(36, "Letter Box\n16:9", "Aspect", BT_SELECTOR, "LOCAL@FC Adjust@Aspect Type#LB 16:9"),
    button(37, "Squeeze", "Aspect", BT_SELECTOR, "LOCAL@FC Adjust@Aspect Type#Squeeze"),
    button(49, "Position", "Edge Crop Position", BT_TOGGLE, "LOCAL@FC Adjust@EC Pos Mode#*", -1),
    button(50, "Center", "Edge Crop Position", BT_EXECUTE, "LOCAL@FC Adjust@EC Pos Center#*"),
    button(53, "Enhancer", nullptr, BT_TOGGLE, "LOCAL@FC Adjust@Enhancer Mode#*", -1),
    button(54, "Copy", nullptr, BT_JMP, "#31210000"),
    kButtonEnd,
};

// Knob sets 1-5; the FC Output knob's range (1 to the number of FC
// outputs) and the positions' ranges are set by the page.
const KnobDef nb_engsetup_switcher_output_fcadjust[] = {
    {1, "FC Output", 16, 1, 4, "Panel@Common@Knob0", 0},
    kKnobEnd,
};
// The FC Output knob stays first in each set, so another FC output can be chosen whichever item
// holds the remaining knobs.
const KnobDef nb_engsetup_switcher_output_fcadjust2[] = {
    {1, "FC Output", 16, 1, 4, "Panel@Common@Knob0", 0},
    {2, "Motion\nSelect", 16, 1, 3, "Panel@Common@Knob1", 0},
    kKnobEnd,
};
// The limits of -240 to 240 are starting values that the page replaces.
const KnobDef nb_engsetup_switcher_output_fcadjust3[] = {
    {1, "FC Output", 16, 1, 4, "Panel@Common@Knob0", 0},
    {2, "EC Position", 16, -240, 240, "Panel@Common@Knob1", 0},
    kKnobEnd,
};
// Same shape as the edge crop set, with the narrower starting range of -36 to 36.
const KnobDef nb_engsetup_switcher_output_fcadjust4[] = {
    {1, "FC Output", 16, 1, 4, "Panel@Common@Knob0", 0},
    {2, "LB Position", 16, -36, 36, "Panel@Common@Knob1", 0},
    kKnobEnd,
};
// Seven values do not fit on one layer of knobs, so ids 17-19 are the first three places of the
// next layer (layer * 16 + place). FC Output appears as both 1 and 17 on the same physical knob,
// which keeps the selection within reach on either layer.
const KnobDef nb_engsetup_switcher_output_fcadjust5[] = {
    {1, "FC Output", 16, 1, 4, "Panel@Common@Knob0", 0},
    {2, "Detail Gain", 16, 0, 127, "Panel@Common@Knob1", 0},
    {3, "Limiter", 16, 0, 63, "Panel@Common@Knob2", 0},
    {4, "Crisp", 16, 0, 15, "Panel@Common@Knob3", 0},
    {5, "Level\nDepend", 16, 0, 15, "Panel@Common@Knob4", 0},
    {17, "FC Output", 16, 1, 4, "Panel@Common@Knob0", 0},
    {18, "Frequency", 16, 0, 3, "Panel@Common@Knob1", 0},
    {19, "H/V Ratio", 16, 0, 7, "Panel@Common@Knob2", 0},
    kKnobEnd,
};

// FC Output Assign: the four FC outputs left, outputs 17-22 right of the
// arrow at (414, 129).
const ListDef ls_engsetup_switcher_output_fcoutputassign[] = {
    {.id = 1, .columns = 3, .rows = 5, .x = 100, .y = 80, .caption = {"FC Output", "Out#", "Output"},
     .width = {80, 50, 130}, .single = 1, .scroll_top = 80, .scroll_bottom = 212},
    {.id = 2, .columns = 2, .rows = 6, .x = 450, .y = 80, .caption = {"Out#", "Output"}, .width = {50, 150},
     .single = 1, .scroll_top = 80, .scroll_bottom = 234},
    kListEnd,
};
// The first two buttons share a group and so act as one selector. Their values 0 and 1 are the two
// states that fc_out_assign() reports: outputs 15 and 16, or outputs from 17-22.
const ButtonDef bt_engsetup_switcher_output_fcoutputassign[] = {
    grid(49, "Out# 15-16", "FC Output1-2 Assign", BT_SELECTOR, "LOCAL@FC Output Assign@OutAssign#0"),
    grid(50, "Out# 17-22", "FC Output1-2 Assign", BT_SELECTOR, "LOCAL@FC Output Assign@OutAssign#1"),
    grid(51, "Set", nullptr, BT_EXECUTE, "LOCAL@FC Output Assign@Set#*"),
    kButtonEnd,
};
// Only FC outputs 1 and 2 can be picked here, although the left list has room for more. The range
// 17-22 has six values, one for each row of the right list.
const KnobDef nb_engsetup_switcher_output_fcoutputassign[] = {
    {1, "FC Output", 16, 1, 2, "Panel@Common@Knob0", 0},
    {2, "Output No", 16, 17, 22, "Panel@Common@Knob1", 0},
    kKnobEnd,
};

// Simple P/P Re-Entry Assign: outputs 1-24 left, the primaries right of
// the arrow at (423, 240).
const ListDef ls_engsetup_switcher_output_reentryassign[] = {
    {.id = 1, .columns = 3, .rows = 15, .x = 100, .y = 80, .caption = {"Out#", "Output", "Re-Entry"},
     .width = {60, 135, 75}, .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    {.id = 2, .columns = 2, .rows = 15, .x = 455, .y = 80, .caption = {"Src#", "Source"}, .width = {60, 135},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    kListEnd,
};
// swr_reentry.cc enables and greys these buttons by the numbers 51 and 52, so both places must
// change together.
const ButtonDef bt_engsetup_switcher_output_reentryassign[] = {
    grid(51, "Set", nullptr, BT_EXECUTE, "LOCAL@ReEntry Assign@Set#*"),
    grid(52, "Clear", nullptr, BT_EXECUTE, "LOCAL@ReEntry Assign@Clear#*"),
    kButtonEnd,
};
// The two ranges start differently. Output No counts from 1, so value 1 is list row 0, while
// Source No equals its list row: 0 is the "No Assign" entry and 49 the last primary.
const KnobDef nb_engsetup_switcher_output_reentryassign[] = {
    {1, "Output No", 16, 1, 24, "Panel@Common@Knob0", 0},
    {2, "Source No", 16, 0, 49, "Panel@Common@Knob1", 0},
    kKnobEnd,
};
