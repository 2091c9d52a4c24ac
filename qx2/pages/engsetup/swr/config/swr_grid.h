// The button grid of the switcher setup pages: six columns from x 112 every
// 98 pixels (84 wide) and three rows at y 272, 360 and 448 (65 high); ids
// 17-22, 33-38 and 49-54 are the six places of each row.
#pragma once

#include "qx2/objects/objects.h"

#include <cstdint>

namespace swrgrid {

inline constexpr int kRowY[3] = {272, 360, 448};

// A button at column col (0-5) of grid row row (0-2).
constexpr ButtonDef grid_at(int id, int col, int row, const char *caption, const char *group, BtType type,
                            const char *command, intptr_t knob = 0)
{
    return {.id = id, .caption = caption, .group = group, .type = type, .x1 = 112 + 98 * col, .y1 = kRowY[row],
            .x2 = 112 + 98 * col + 84, .y2 = kRowY[row] + 65, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal,
            .tally_cb = bt_tly_normal, .command = {command}, .knob = knob};
}

// A button at the grid place its id names (17-22, 33-38, 49-54).
constexpr ButtonDef grid(int id, const char *caption, const char *group, BtType type, const char *command,
                         intptr_t knob = 0)
{
    return grid_at(id, (id - 1) % 16, (id - 17) / 16, caption, group, type, command, knob);
}

inline constexpr ButtonDef kButtonEnd = {};
inline constexpr ListDef kListEnd = {};
inline constexpr KnobDef kKnobEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};

} // namespace swrgrid
