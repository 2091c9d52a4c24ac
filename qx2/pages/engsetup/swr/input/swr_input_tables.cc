// Lists, buttons and knobs of the Switcher Input page (three variants) and
// of the input FC Adjust page.
#include "qx2/pages/engsetup/swr/input/swr_input.h"

namespace {

// Holds the constant tables that describe the lists, buttons and knobs of the Switcher Input page
// and the input FC Adjust page; the only calculation is the compile-time layout of a button from
// its id. The variants of a table differ in columns, buttons or knobs, while shared items keep
// their ids. Those ids and the command paths tie the tables to the page code, which addresses
// columns, buttons and knobs by number and tells pressed buttons apart by path. Each table closes
// with an end entry.
constexpr ListDef kListEnd = {};
constexpr ButtonDef kButtonEnd = {};
constexpr KnobDef kKnobEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};

// Button grid: columns at x 112 + 98 * (c - 1), rows at y 272, 360, 448.
constexpr int col_x(int id) { return 112 + 98 * ((id & 15) - 1); }
// The highest ids are tested first: 49 and up give the bottom row, 33-48 the middle one and the
// rest the top one. Together with col_x, id 35 gives column 35 & 15 = 3, so x = 112 + 98 * 2 = 308
// and y = 360.
constexpr int row_y(int id) { return id >= 49 ? 448 : id >= 33 ? 360 : 272; }

constexpr ButtonDef button(int id, const char *caption, const char *group, BtType type, const char *command,
                           intptr_t knob = 0)
{
    // Every button is 84 wide and 65 high, which leaves gaps of 14 between columns and 23 between
    // rows. Id 54 in column 6 runs from x 602 to 686.
    return {.id = id, .caption = caption, .group = group, .type = type, .x1 = col_x(id), .y1 = row_y(id),
            .x2 = col_x(id) + 84, .y2 = row_y(id) + 65, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal,
            .tally_cb = bt_tly_normal, .command = {command}, .knob = knob};
}

} // namespace

// Switcher Input: fifteen rows of the 80 inputs above the button row.
const ListDef ls_engsetup_switcher_input[] = {
    {.id = 1, .columns = 4, .rows = 15, .x = 100, .y = 80, .caption = {"Src No", "Source Name", "Phase", "Through"},
     .width = {60, 140, 80, 120}, .single = 1, .scroll_top = 80, .scroll_bottom = 432},
    kListEnd,
};
// Column 4 is where fc_column writes the converter state, so the caption order must follow the
// column numbers used in fill_row. The widths add up to 550.
const ListDef ls_engsetup_switcher_input2[] = {
    {.id = 1, .columns = 5, .rows = 15, .x = 100, .y = 80,
     .caption = {"Src No", "Source Name", "Phase", "Through", "Format Converter"}, .width = {60, 140, 80, 120, 150},
     .single = 1, .scroll_top = 80, .scroll_bottom = 432},
    kListEnd,
};
// Phase, Through and Format Converter are narrower than in the five-column list (60, 75 and 125
// instead of 80, 120 and 150), which makes room for the 90 of Frame Delay within the same total of
// 550. Column 5 takes the delay text from fill_row and fcmode_tly.
const ListDef ls_engsetup_switcher_input3[] = {
    {.id = 1, .columns = 6, .rows = 15, .x = 100, .y = 80,
     .caption = {"Src No", "Source Name", "Phase", "Through", "Format Converter", "Frame Delay"},
     .width = {60, 140, 60, 75, 125, 90}, .single = 1, .scroll_top = 80, .scroll_bottom = 432},
    kListEnd,
};

// Button 49 takes the knob column; the page builds the phase knobs itself.
const ButtonDef bt_engsetup_switcher_input[] = {
    button(49, "Input\nPhase Adj", nullptr, BT_KNOB_ASSIGN, "LOCAL@Input@Input Phase Adjust#*", -1),
    button(50, "Through\nMode", nullptr, BT_TOGGLE, "LOCAL@Engineering Setup@Switcher@Input@Through Mode#*"),
    button(51, "Video\nProcess", nullptr, BT_JMP, "#73320001"),
    button(52, "Matte Illeg\nCol Limit", nullptr, BT_TOGGLE, "~@Matte Illeg Color Limit#*"),
    kButtonEnd,
};
// Repeats the four buttons of the shorter table and adds the converter buttons 53 and 54. The path
// in button 53's command is the one fc_tally sends. The page changes this button's caption to
// "Frame Delay" on rows 8-15 in frame delay mode, so the caption here is only the first one.
const ButtonDef bt_engsetup_switcher_input2[] = {
    button(49, "Input\nPhase Adj", nullptr, BT_KNOB_ASSIGN, "LOCAL@Input@Input Phase Adjust#*", -1),
    button(50, "Through\nMode", nullptr, BT_TOGGLE, "LOCAL@Engineering Setup@Switcher@Input@Through Mode#*"),
    button(51, "Video\nProcess", nullptr, BT_JMP, "#73320001"),
    button(52, "Matte Illeg\nCol Limit", nullptr, BT_TOGGLE, "~@Matte Illeg Color Limit#*"),
    button(53, "Format\nConverter", nullptr, BT_TOGGLE, "LOCAL@Input@FC Mode#*"),
    button(54, "FC Adjust", nullptr, BT_JMP, "#73320002"),
    kButtonEnd,
};

const KnobDef nb_engsetup_switcher_input1[] = {
    {1, "Src No", 16, 1, 80, "Panel@Common@Knob0", 0},
    kKnobEnd,
};
// Adds the phase as knob 2, the id that phase_knob and knob_moved use. knob_moved checks the range
// -16 to 16 again before it sends a value, so both places must change together.
const KnobDef nb_engsetup_switcher_input2[] = {
    {1, "Src No", 16, 1, 80, "Panel@Common@Knob0", 0},
    {2, "Phase", 16, -16, 16, "Panel@Common@Knob1", 0},
    kKnobEnd,
};

// FC Adjust: five rows of FC inputs below the view selectors (y 76-116).
const ListDef ls_engsetup_switcher_input_fcadjust[] = {
    {.id = 1, .columns = 7, .rows = 5, .x = 100, .y = 120,
     .caption = {"Src No", "Source Name", "Conversion", "Motion Sel", "Aspect", "EC Pos", "LB Pos"},
     .width = {60, 98, 86, 76, 90, 70, 70}, .single = 1, .scroll_top = 120, .scroll_bottom = 252},
    kListEnd,
};
// Has the place and the total width of 550 of the first FC Adjust list, with the enhancer values
// in columns 2-7. The scroll area ends at 252, above the top button row at 272.
const ListDef ls_engsetup_switcher_input_fcadjust2[] = {
    {.id = 1, .columns = 8, .rows = 5, .x = 100, .y = 120,
     .caption = {"Src No", "Source Name", "Detail", "Limiter", "Crisp", "Level", "Freq", "H/V"},
     .width = {60, 100, 65, 65, 65, 65, 65, 65}, .single = 1, .scroll_top = 120, .scroll_bottom = 252},
    kListEnd,
};
// Columns 2 and 3 have empty captions but stay in place, so Aspect and EC Pos keep the column
// numbers 4 and 5 they have in the first FC Adjust list.
const ListDef ls_engsetup_switcher_input_fcadjust3[] = {
    {.id = 1, .columns = 6, .rows = 5, .x = 100, .y = 120,
     .caption = {"Src No", "Source Name", "", "", "Aspect", "EC Pos"}, .width = {60, 110, 100, 100, 90, 90},
     .single = 1, .scroll_top = 120, .scroll_bottom = 252},
    kListEnd,
};

// Table 1: up-conversion, HD mode and the unavailable page.
const ButtonDef bt_engsetup_switcher_input_fcadjust[] = {
    button(17, "Format\nConverter", nullptr, BT_TOGGLE, "LOCAL@FC Adjust@FC Mode#*"),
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
const ButtonDef bt_engsetup_switcher_input_fcadjust2[] = {
    button(17, "Format\nConverter", nullptr, BT_TOGGLE, "LOCAL@FC Adjust@FC Mode#*"),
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

// Knob sets 1-5; the source knob's range and the positions' ranges are set
// by the page from the converter model.
const KnobDef nb_engsetup_switcher_input_fcadjust[] = {
    {1, "Source No", 16, 1, 8, "Panel@Common@Knob0", 0},
    kKnobEnd,
};
// This set and the next two keep the source as knob 1 and add one value as knob 2, so the id alone
// does not tell which value moved; that depends on the set shown.
const KnobDef nb_engsetup_switcher_input_fcadjust2[] = {
    {1, "Source No", 16, 1, 8, "Panel@Common@Knob0", 0},
    {2, "Motion\nSelect", 16, 1, 3, "Panel@Common@Knob1", 0},
    kKnobEnd,
};
const KnobDef nb_engsetup_switcher_input_fcadjust3[] = {
    {1, "Source No", 16, 1, 8, "Panel@Common@Knob0", 0},
    {2, "EC Position", 16, -240, 240, "Panel@Common@Knob1", 0},
    kKnobEnd,
};
const KnobDef nb_engsetup_switcher_input_fcadjust4[] = {
    {1, "Source No", 16, 1, 8, "Panel@Common@Knob0", 0},
    {2, "LB Position", 16, -36, 36, "Panel@Common@Knob1", 0},
    kKnobEnd,
};
// Eight entries share five panel knobs: ids 1-5 sit on Knob0 to Knob4, and ids 17-19 sit on Knob0
// to Knob2 again. The source number is in both groups, as 1 and as 17, so both ids stand for the
// source.
const KnobDef nb_engsetup_switcher_input_fcadjust5[] = {
    {1, "Source No", 16, 1, 8, "Panel@Common@Knob0", 0},
    {2, "Detail Gain", 16, 0, 127, "Panel@Common@Knob1", 0},
    {3, "Limiter", 16, 0, 63, "Panel@Common@Knob2", 0},
    {4, "Crisp", 16, 0, 15, "Panel@Common@Knob3", 0},
    {5, "Level\nDepend", 16, 0, 15, "Panel@Common@Knob4", 0},
    {17, "Source No", 16, 1, 8, "Panel@Common@Knob0", 0},
    {18, "Frequency", 16, 0, 3, "Panel@Common@Knob1", 0},
    {19, "H/V Ratio", 16, 0, 7, "Panel@Common@Knob2", 0},
    kKnobEnd,
};
