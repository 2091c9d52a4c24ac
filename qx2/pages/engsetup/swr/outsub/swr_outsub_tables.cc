// The lists, buttons and knob columns of the Output sub pages: Video Clip,
// V Blank / Through and the two tables of Safe Title.
#include "qx2/pages/engsetup/swr/outsub/swr_outsub_local.h"

#include <cstdint>

namespace {

// Lays out the lists, buttons and knobs of the three sub pages as constant data. The pages tie to
// it by number and text: button ids fix the place on screen and are addressed again by the page
// code, list columns follow the order in which a page writes its cells, and the text after a LOCAL
// prefix is what a page compares when a button is touched. An id, column or command changed here
// therefore has to be changed in the page code as well.
constexpr ListDef kListEnd = {};
constexpr ButtonDef kButtonEnd = {};
// The id of -1 ends a knob table; knob_value_ok of the Safe Title page, for example, walks on
// while the id is above 0.
constexpr KnobDef kKnobEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};

// A button of the three rows of six: ids 17-22, 33-38, 49-54, columns at
// x 112, 210, 308, 406, 504, 602, 84 pixels wide, 65 high.
constexpr ButtonDef grid_button(int32_t id, const char *caption, const char *group, BtType type,
                                const char *command, intptr_t knob = 0)
{
    // Id 35 gives column 3, so x runs from 112 + 2 * 98 = 308 to 392 and y from 360 to 425. The id
    // is not checked: 23 would count as column 7, to the right of the grid.
    const int32_t col = id >= 49 ? id - 48 : id >= 33 ? id - 32 : id - 16;
    const int32_t y1 = id >= 49 ? 448 : id >= 33 ? 360 : 272;
    const int32_t x1 = 112 + (col - 1) * 98;
    return {.id = id, .caption = caption, .group = group, .type = type, .x1 = x1, .y1 = y1, .x2 = x1 + 84,
            .y2 = y1 + 65, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
            .command = {command}, .knob = knob};
}

// These prefixes join with the literal that follows them into one command string, in which '#'
// separates the item from its value. They must stay macros for that, since a constant would not
// concatenate.
#define VC_LOCAL "LOCAL@Engineering Setup@Switcher@Output@Video Clip@"
#define VB_LOCAL "LOCAL@Engineering Setup@Switcher@Output@V Blank/Through@"
// Must equal "LOCAL@", SwiOutSafPagepath and "@" in a row: buttonsel compares a touched button
// with that text, and inject builds the lamp messages from the same parts.
#define ST_LOCAL "LOCAL@Engineering Setup@Switcher@Output@Safe Title@"

} // namespace

// ---- Video Clip
const ListDef ls_engsetup_switcher_output_videoclip[] = {
    {.id = 1, .columns = 5, .rows = 15, .x = 100, .y = 80,
     .caption = {"Out#", "Output", "White Clip", "Dark Clip", "Chroma Clip"}, .width = {60, 150, 110, 110, 120},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    kListEnd,
};

const ButtonDef bt_engsetup_switcher_output_videoclip[] = {
    grid_button(50, "Default", nullptr, BT_EXECUTE, VC_LOCAL "Default#*"),
    kButtonEnd,
};

// The fourth and fifth values are the limits of a knob, so Dark Clip runs from -6.85 to 10 and is
// the one level here that can go negative.
const KnobDef nb_engsetup_switcher_output_videoclip[] = {
    {1, "Output No", 16, 1, 48, "Panel@Common@Knob0", 10},
    {2, "White Clip", 2, 90, 109.02, "Panel@Common@Knob1", 20},
    {3, "Dark Clip", 2, -6.85, 10, "Panel@Common@Knob2", 20},
    {4, "Chroma Clip", 2, 90, 113.17, "Panel@Common@Knob3", 20},
    kKnobEnd,
};

const KnobDef nb_engsetup_switcher_output_videoclip2[] = {
    {1, "Output No", 16, 1, 48, "Panel@Common@Knob0", 10},
    kKnobEnd,
};

// ---- V Blank / Through
const ListDef ls_engsetup_switcher_output_vblank[] = {
    {.id = 1, .columns = 5, .rows = 15, .x = 100, .y = 80,
     .caption = {"Out#", "Output", "V Blank Mask", "(F2)", "Through"}, .width = {60, 150, 110, 110, 120}, .single = 1,
     .scroll_top = 80, .scroll_bottom = 431},
    kListEnd,
};

const KnobDef nb_engsetup_switcher_output_vblank_no[] = {
    {1, "Output No", 16, 1, 48, "Panel@Common@Knob0", 10},
    kKnobEnd,
};

// The limits of Mask End are fixed at 6 and 25 here, while MaskEndRange works them out from the
// switchers present and can reach 41.
const KnobDef nb_engsetup_switcher_output_vblank[] = {
    {1, "Output No", 16, 1, 48, "Panel@Common@Knob0", 10},
    {2, "Mask End", 16, 6, 25, "Panel@Common@Knob1", 10},
    kKnobEnd,
};

// The mask button carries the address of its knob table as an integer in the knob field; the other
// two leave the field at 0.
const ButtonDef bt_engsetup_switcher_output_vblank[] = {
    grid_button(49, "V Blank\nMask", nullptr, BT_KNOB_ASSIGN, VB_LOCAL "V Blank Mask#*",
                reinterpret_cast<intptr_t>(nb_engsetup_switcher_output_vblank)),
    grid_button(50, "Default", nullptr, BT_EXECUTE, VB_LOCAL "Default#*"),
    grid_button(51, "Through\nMode", nullptr, BT_TOGGLE, VB_LOCAL "Through Mode#*"),
    kButtonEnd,
};

// ---- Safe Title
const ListDef ls_engsetup_switcher_output_safetitle[] = {
    {.id = 1, .columns = 8, .rows = 11, .x = 100, .y = 80,
     .caption = {"Out No", "Output", "Box1", "(Size)", "Box2", "(Size)", "(Lum)", "Cross"},
     .width = {60, 140, 60, 50, 60, 50, 70, 50}, .single = 1, .scroll_top = 80, .scroll_bottom = 343},
    kListEnd,
};

// Seven rows instead of eleven make room for a third row of buttons: the list ends at y 255 and
// ids 17 to 22 start at 272. The other Safe Title list ends at 343, above buttons that start at
// 360. The ten columns must match the cells that show_row writes and the ten fields that
// listtallyset wants.
const ListDef ls_engsetup_switcher_output_safetitle2[] = {
    {.id = 1, .columns = 10, .rows = 7, .x = 100, .y = 80,
     .caption = {"Out No", "Output", "Box1", "(Size)", "Box2", "(Size)", "(Lum)", "Cross", "Grid", "(Size)"},
     .width = {55, 95, 50, 50, 50, 50, 50, 55, 50, 50}, .single = 1, .scroll_top = 80, .scroll_bottom = 255},
    kListEnd,
};

// Box1 and Box2 take the knob column without a table of their own (-1):
// the page sets the column itself.
const ButtonDef bt_engsetup_switcher_output_safetitle[] = {
    grid_button(33, "Safe Title", nullptr, BT_TOGGLE, ST_LOCAL "Safe Title#*"),
    grid_button(34, "Box1", nullptr, BT_TOGGLE, ST_LOCAL "Box1#*", -1),
    grid_button(35, "Box2", nullptr, BT_TOGGLE, ST_LOCAL "Box2#*", -1),
    grid_button(36, "Cross", nullptr, BT_TOGGLE, ST_LOCAL "Cross#*"),
    grid_button(49, "16:9", "Box1 Adjust", BT_SELECTOR, ST_LOCAL "Box1 Adjust#16:9"),
    grid_button(50, "14:9", "Box1 Adjust", BT_SELECTOR, ST_LOCAL "Box1 Adjust#14:9"),
    grid_button(51, "4:3", "Box1 Adjust", BT_SELECTOR, ST_LOCAL "Box1 Adjust#4:3"),
    grid_button(52, "16:9", "Box2 Adjust", BT_SELECTOR, ST_LOCAL "Box2 Adjust#16:9"),
    grid_button(53, "14:9", "Box2 Adjust", BT_SELECTOR, ST_LOCAL "Box2 Adjust#14:9"),
    grid_button(54, "4:3", "Box2 Adjust", BT_SELECTOR, ST_LOCAL "Box2 Adjust#4:3"),
    kButtonEnd,
};

// With the grid added, the on/off buttons move up to 17 to 21 and the box adjust groups to 33 to
// 38, so ids 33 to 36 and 49 to 54 mean something else than in the first table. The btn_ functions
// of the page translate between the two. The size captions show a percent sign, but the command
// value goes without it, as in "85.00", because it has to match kGridSizes letter for letter.
const ButtonDef bt_engsetup_switcher_output_safetitle2[] = {
    grid_button(17, "Safe Title", nullptr, BT_TOGGLE, ST_LOCAL "Safe Title#*"),
    grid_button(18, "Box1", nullptr, BT_TOGGLE, ST_LOCAL "Box1#*", -1),
    grid_button(19, "Box2", nullptr, BT_TOGGLE, ST_LOCAL "Box2#*", -1),
    grid_button(20, "Cross", nullptr, BT_TOGGLE, ST_LOCAL "Cross#*"),
    grid_button(21, "Grid", nullptr, BT_TOGGLE, ST_LOCAL "Grid#*"),
    grid_button(33, "16:9", "Box1 Adjust", BT_SELECTOR, ST_LOCAL "Box1 Adjust#16:9"),
    grid_button(34, "14:9", "Box1 Adjust", BT_SELECTOR, ST_LOCAL "Box1 Adjust#14:9"),
    grid_button(35, "4:3", "Box1 Adjust", BT_SELECTOR, ST_LOCAL "Box1 Adjust#4:3"),
    grid_button(36, "16:9", "Box2 Adjust", BT_SELECTOR, ST_LOCAL "Box2 Adjust#16:9"),
    grid_button(37, "14:9", "Box2 Adjust", BT_SELECTOR, ST_LOCAL "Box2 Adjust#14:9"),
    grid_button(38, "4:3", "Box2 Adjust", BT_SELECTOR, ST_LOCAL "Box2 Adjust#4:3"),
    grid_button(49, "16:9", "Grid Adjust", BT_SELECTOR, ST_LOCAL "Grid Adjust#16:9"),
    grid_button(50, "4:3", "Grid Adjust", BT_SELECTOR, ST_LOCAL "Grid Adjust#4:3"),
    grid_button(51, "80.00%", "Grid Size", BT_SELECTOR, ST_LOCAL "Grid Size#80.00"),
    grid_button(52, "85.00%", "Grid Size", BT_SELECTOR, ST_LOCAL "Grid Size#85.00"),
    grid_button(53, "90.00%", "Grid Size", BT_SELECTOR, ST_LOCAL "Grid Size#90.00"),
    grid_button(54, "100.00%", "Grid Size", BT_SELECTOR, ST_LOCAL "Grid Size#100.00"),
    kButtonEnd,
};

const KnobDef nb_engsetup_switcher_output_safetitle[] = {
    {1, "Output No", 16, 1, 48, "Panel@Common@Knob0", 10},
    kKnobEnd,
};

// Box Size is knob 2 here and in the Box2 table, so the row's boxsel decides which box a turn of
// that knob belongs to.
const KnobDef nb_engsetup_switcher_output_safetitle_box1[] = {
    {1, "Output No", 16, 1, 48, "Panel@Common@Knob0", 10},
    {2, "Box Size", 2, 50, 100, "Panel@Common@Knob1", 20},
    kKnobEnd,
};

// Also serves as the source of limits for knob_value_ok, including the size knob of Box1; the Box
// Size limits of both tables must therefore stay equal.
const KnobDef nb_engsetup_switcher_output_safetitle_box2[] = {
    {1, "Output No", 16, 1, 48, "Panel@Common@Knob0", 10},
    {2, "Box Size", 2, 50, 100, "Panel@Common@Knob1", 20},
    {3, "Luminance", 2, 0, 100, "Panel@Common@Knob2", 20},
    kKnobEnd,
};
