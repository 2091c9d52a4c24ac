// What the M/E key page files share: button rows placed on the key pages'
// grid and the ends of their knob tables.
#pragma once

#include "qx2/objects/objects.h"

#include <cstdint>

namespace me_key {

// The commands of a button row: the first its own, the others grey-out
// conditions or subscriptions.
struct Cmds {
    const char *c[8];
};

// A button row at grid place (col 1-6, row 1-3): columns from x 112 in steps
// of 98, rows at y 272, 360 and 448, 84 by 65 pixels; the standard draw and
// tally functions. knob: a KnobDef table, or a numbered knob set (1-255).
ButtonDef bt_at(int id, int col, int row, const char *caption, const char *group, int type, Cmds cmds,
                intptr_t knob = 0, BtSelFn select = nullptr);
// The same at the place its id names (17-22 row 1, 33-38 row 2, 49-54 row 3).
ButtonDef bt(int id, const char *caption, const char *group, int type, Cmds cmds, intptr_t knob = 0,
             BtSelFn select = nullptr);
inline intptr_t knobs(const KnobDef *table) { return reinterpret_cast<intptr_t>(table); }

inline constexpr KnobDef kKnobEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};
// Knob formats: two decimals, four decimals, whole numbers.
inline constexpr int kTwo = 2, kFour = 4, kWhole = 16;
// SYS_RefSwrType of the smaller switcher model.
inline constexpr int kSmallerModel = 256;

} // namespace me_key
