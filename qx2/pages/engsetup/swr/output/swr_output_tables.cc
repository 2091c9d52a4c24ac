// The definition tables of the Output page and Output Assign. Buttons stand
// on the switcher pages' grid: six columns from x 112 every 98 pixels (84
// wide) and rows at y 272, 360 and 448 (65 high); ids 49-54 are the six
// places of the bottom row. The lists show 15 rows from y 80.
#include "qx2/pages/engsetup/swr/output/swr_output_local.h"

#include <cstdint>

namespace {

// A button at the grid place of its id (17-22, 33-38, 49-54).
constexpr ButtonDef grid(int id, const char *caption, const char *group, BtType type, const char *command)
{
    // Ids advance by 16 per grid row. Id 52 gives column 51 % 16 = 3 and row 35 / 16 = 2, so x
    // runs from 406 to 490 and y from 448 to 513.
    const int col = (id - 1) % 16, row = (id - 17) / 16;
    // Any row other than 0 and 1 falls to the bottom, so an id outside the three groups would land
    // there without an error.
    const int y = row == 0 ? 272 : row == 1 ? 360 : 448;
    return {.id = id, .caption = caption, .group = group, .type = type, .x1 = 112 + 98 * col, .y1 = y,
            .x2 = 112 + 98 * col + 84, .y2 = y + 65, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal,
            .tally_cb = bt_tly_normal, .command = {command}};
}

// End entries of the tables below: zeroed for buttons and lists, id -1 for knobs. A table needs
// its end entry last.
constexpr ButtonDef kButtonEnd = {};
constexpr ListDef kListEnd = {};
constexpr KnobDef kKnobEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};

// A string literal that joins with the one following it, so OA_CMD "Set#*" is one command text.
// The leading LOCAL marks it as the page's own command.
#define OA_CMD "LOCAL@Engineering Setup@Switcher@Output@"

} // namespace

// ---- Output page

const ListDef ls_engsetup_switcher_output[] = {
    {.id = 1, .columns = 2, .rows = 15, .x = 100, .y = 80, .caption = {"Out#", "Output"}, .width = {60, 150},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    {.id = 2, .columns = 2, .rows = 2, .x = 372, .y = 80, .caption = {"Item", "Setting"}, .width = {160, 160},
     .single = 1, .report_only = 1},
    kListEnd,
};

// No phase list here. Out# is twice as wide as in the first variant, leaving room for labels such
// as "15 (FC Output1)".
const ListDef ls_engsetup_switcher_output2[] = {
    {.id = 1, .columns = 2, .rows = 15, .x = 100, .y = 80, .caption = {"Out#", "Output"}, .width = {120, 150},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    kListEnd,
};

// The third column is column 2 in the LS_SetData calls, which fill it with the re-entry texts.
// Out# can be narrow, as the converter labels are short here: "15 (FC1)".
const ListDef ls_engsetup_switcher_output3[] = {
    {.id = 1, .columns = 3, .rows = 15, .x = 100, .y = 80, .caption = {"Out#", "Output", "Re-Entry"},
     .width = {60, 135, 75}, .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    kListEnd,
};

// Shared by the button tables of the Output page. It takes ids 49-53 and leaves place 54 free for
// the table that uses it.
#define OUTPUT_JUMPS                                                                                                   \
    grid(49, "Output\nAssign", nullptr, BT_JMP, "#73330001"), grid(50, "Video Clip", nullptr, BT_JMP, "#73330002"),    \
        grid(51, "V Blank\n/Through", nullptr, BT_JMP, "#73330003"),                                                   \
        grid(52, "Safe Title", nullptr, BT_JMP, "#73330004"),                                                          \
        grid(53, "4:3 Crop", nullptr, BT_JMP, "#73330005")

const ButtonDef bt_engsetup_switcher_output[] = {
    OUTPUT_JUMPS,
    kButtonEnd,
};

// output_create disables or cuts off the FC Adjust button by its id, so 54 must stay in step with
// that code.
const ButtonDef bt_engsetup_switcher_output2[] = {
    OUTPUT_JUMPS,
    grid(54, "FC Adjust", nullptr, BT_JMP, "#73330006"),
    kButtonEnd,
};

// The ids are the knob numbers output_proc tests, and the ranges repeat its checks: -90 to 90 for
// Line, -32 to 96 for Time. Change both together.
const KnobDef nb_engsetup_switcher_output[] = {
    {1, "Output No", 16, 1, 48, "Panel@Common@Knob0", 10},
    {2, "Line", 16, -90, 90, "Panel@Common@Knob1", 10},
    {3, "Time", 2, -32, 96, "Panel@Common@Knob2", 10},
    kKnobEnd,
};

// Serves the converter models and also the locked state of the first variant. Output No just moves
// the cursor, so it stays available when locked.
const KnobDef nb_engsetup_switcher_output2[] = {
    {1, "Output No", 16, 1, 48, "Panel@Common@Knob0", 10},
    kKnobEnd,
};

// ---- Output Assign

const ListDef ls_engsetup_switcher_output_assign[] = {
    {.id = 1, .columns = 2, .rows = 15, .x = 130, .y = 80, .caption = {"Out#", "Output"}, .width = {60, 140},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    {.id = 2, .columns = 2, .rows = 15, .x = 451, .y = 80, .caption = {"Src#", "Source"}, .width = {60, 140},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    kListEnd,
};

// Both number columns are widened to 105 for the converter labels, and the second list moves left
// to x 418 to make room.
const ListDef ls_engsetup_switcher_output_assign2[] = {
    {.id = 1, .columns = 2, .rows = 15, .x = 100, .y = 80, .caption = {"Out#", "Output"}, .width = {105, 130},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    {.id = 2, .columns = 2, .rows = 15, .x = 418, .y = 80, .caption = {"Src#", "Source"}, .width = {105, 130},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    kListEnd,
};

// The re-entry column belongs to the output list alone; the source list keeps two columns and
// starts further right, at x 455.
const ListDef ls_engsetup_switcher_output_assign3[] = {
    {.id = 1, .columns = 3, .rows = 15, .x = 100, .y = 80, .caption = {"Out#", "Output", "Re-Entry"},
     .width = {60, 135, 75}, .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    {.id = 2, .columns = 2, .rows = 15, .x = 455, .y = 80, .caption = {"Src#", "Source"}, .width = {60, 135},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    kListEnd,
};

// The two selectors share the group "Output Assign" and send the same path with a different value,
// so they act as one choice of source class. Set and Inhibit have no group.
#define OUTASSIGN_BUTTONS                                                                                              \
    grid(49, "Re-Entry\nSource", "Output Assign", BT_SELECTOR, OA_CMD "Output Assign#Re-Entry"),                       \
        grid(50, "Aux Bus", "Output Assign", BT_SELECTOR, OA_CMD "Output Assign#Aux"),                                 \
        grid(51, "Set", nullptr, BT_EXECUTE, OA_CMD "Set#*"),                                                          \
        grid(52, "Inhibit", nullptr, BT_TOGGLE, OA_CMD "Inhibit#*")

const ButtonDef bt_engsetup_switcher_output_assign[] = {
    OUTASSIGN_BUTTONS,
    kButtonEnd,
};

// Place 53 is the one that differs between the assign variants: here it leads to the converter
// output page.
const ButtonDef bt_engsetup_switcher_output_assign2[] = {
    OUTASSIGN_BUTTONS,
    grid(53, "FC Output\nAssign", nullptr, BT_JMP, "#73330007"),
    kButtonEnd,
};

// Same place 53, but leading to the P/P re-entry page, so code that addresses button 53 must
// consider the variant.
const ButtonDef bt_engsetup_switcher_output_assign3[] = {
    OUTASSIGN_BUTTONS,
    grid(53, "Simple P/P\nRe-Entry\nAssign", nullptr, BT_JMP, "#73330008"),
    kButtonEnd,
};

// Source No starts with the range 1 to 1, since the number of sources is not fixed in the tables
// but grows with the notifications, per class.
const KnobDef nb_engsetup_switcher_output_assign[] = {
    {1, "Output No", 16, 1, 48, "Panel@Common@Knob0", 10},
    {2, "Source No", 16, 1, 1, "Panel@Common@Knob1", 10},
    kKnobEnd,
};
