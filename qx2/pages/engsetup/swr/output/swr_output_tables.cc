// The definition tables of the Output page and Output Assign. Buttons stand
// on the switcher pages' grid: six columns from x 112 every 98 pixels (84
// wide) and rows at y 272, 360 and 448 (65 high); ids 49-54 are the six
// places of the bottom row. The lists show 15 rows from y 80.
#include "qx2/pages/engsetup/swr/output/swr_output_local.h"

#include <cstdint>

namespace {

// A button at the grid place of its id (17-22, 33-38, 49-54).
constexpr ButtonDef grid(int id, const char *caption, const char *group, int type, const char *command)
{
    const int col = (id - 1) % 16, row = (id - 17) / 16;
    const int y = row == 0 ? 272 : row == 1 ? 360 : 448;
    return {id,       caption,       group, type, 112 + 98 * col, y, 112 + 98 * col + 84, y + 65, bt_sel_normal,
            bt_drw_normal, bt_tly_normal, {command}, 0, 0};
}

constexpr ButtonDef kButtonEnd = {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0};
constexpr ListDef kListEnd = {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0};
constexpr KnobDef kKnobEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};

#define OA_CMD "LOCAL@Engineering Setup@Switcher@Output@"

} // namespace

// ---- Output page

const ListDef ls_engsetup_switcher_output[] = {
    {1, 2, 15, 100, 80, {"Out#", "Output"}, {60, 150}, {}, 0, 1, 0, 80, 431, 0},
    {2, 2, 2, 372, 80, {"Item", "Setting"}, {160, 160}, {}, 0, 1, 1, 0, 0, 0},
    kListEnd,
};

const ListDef ls_engsetup_switcher_output2[] = {
    {1, 2, 15, 100, 80, {"Out#", "Output"}, {120, 150}, {}, 0, 1, 0, 80, 431, 0},
    kListEnd,
};

const ListDef ls_engsetup_switcher_output3[] = {
    {1, 3, 15, 100, 80, {"Out#", "Output", "Re-Entry"}, {60, 135, 75}, {}, 0, 1, 0, 80, 431, 0},
    kListEnd,
};

#define OUTPUT_JUMPS                                                                                            \
    grid(49, "Output\nAssign", nullptr, 6, "#73330001"), grid(50, "Video Clip", nullptr, 6, "#73330002"),        \
        grid(51, "V Blank\n/Through", nullptr, 6, "#73330003"), grid(52, "Safe Title", nullptr, 6, "#73330004"), \
        grid(53, "4:3 Crop", nullptr, 6, "#73330005")

const ButtonDef bt_engsetup_switcher_output[] = {
    OUTPUT_JUMPS,
    kButtonEnd,
};

const ButtonDef bt_engsetup_switcher_output2[] = {
    OUTPUT_JUMPS,
    grid(54, "FC Adjust", nullptr, 6, "#73330006"),
    kButtonEnd,
};

const KnobDef nb_engsetup_switcher_output[] = {
    {1, "Output No", 16, 1, 48, "Panel@Common@Knob0", 10},
    {2, "Line", 16, -90, 90, "Panel@Common@Knob1", 10},
    {3, "Time", 2, -32, 96, "Panel@Common@Knob2", 10},
    kKnobEnd,
};

const KnobDef nb_engsetup_switcher_output2[] = {
    {1, "Output No", 16, 1, 48, "Panel@Common@Knob0", 10},
    kKnobEnd,
};

// ---- Output Assign

const ListDef ls_engsetup_switcher_output_assign[] = {
    {1, 2, 15, 130, 80, {"Out#", "Output"}, {60, 140}, {}, 0, 1, 0, 80, 431, 0},
    {2, 2, 15, 451, 80, {"Src#", "Source"}, {60, 140}, {}, 0, 1, 0, 80, 431, 0},
    kListEnd,
};

const ListDef ls_engsetup_switcher_output_assign2[] = {
    {1, 2, 15, 100, 80, {"Out#", "Output"}, {105, 130}, {}, 0, 1, 0, 80, 431, 0},
    {2, 2, 15, 418, 80, {"Src#", "Source"}, {105, 130}, {}, 0, 1, 0, 80, 431, 0},
    kListEnd,
};

const ListDef ls_engsetup_switcher_output_assign3[] = {
    {1, 3, 15, 100, 80, {"Out#", "Output", "Re-Entry"}, {60, 135, 75}, {}, 0, 1, 0, 80, 431, 0},
    {2, 2, 15, 455, 80, {"Src#", "Source"}, {60, 135}, {}, 0, 1, 0, 80, 431, 0},
    kListEnd,
};

#define OUTASSIGN_BUTTONS                                                                       \
    grid(49, "Re-Entry\nSource", "Output Assign", 2, OA_CMD "Output Assign#Re-Entry"),          \
        grid(50, "Aux Bus", "Output Assign", 2, OA_CMD "Output Assign#Aux"),                    \
        grid(51, "Set", nullptr, 4, OA_CMD "Set#*"), grid(52, "Inhibit", nullptr, 1, OA_CMD "Inhibit#*")

const ButtonDef bt_engsetup_switcher_output_assign[] = {
    OUTASSIGN_BUTTONS,
    kButtonEnd,
};

const ButtonDef bt_engsetup_switcher_output_assign2[] = {
    OUTASSIGN_BUTTONS,
    grid(53, "FC Output\nAssign", nullptr, 6, "#73330007"),
    kButtonEnd,
};

const ButtonDef bt_engsetup_switcher_output_assign3[] = {
    OUTASSIGN_BUTTONS,
    grid(53, "Simple P/P\nRe-Entry\nAssign", nullptr, 6, "#73330008"),
    kButtonEnd,
};

const KnobDef nb_engsetup_switcher_output_assign[] = {
    {1, "Output No", 16, 1, 48, "Panel@Common@Knob0", 10},
    {2, "Source No", 16, 1, 1, "Panel@Common@Knob1", 10},
    kKnobEnd,
};
