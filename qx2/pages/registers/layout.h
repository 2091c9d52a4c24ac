// Texture tile layout: places tiles of 1, 2, 4 or 8 cells across and down
// on the 8 x 8 texture memory (or its 4 x 4 top-left square), greedily, and
// returns the placements in the order they were made.
#pragma once

#include <cstdint>

struct TileKind {
    int32_t height;    // cells down: 1, 2, 4 or 8
    int32_t width;     // cells across: 1, 2, 4 or 8
    int32_t requested; // tiles of this size to place (caller)
    int32_t remaining; // tiles of this size not placed (layout)
};

struct TilePlacement {
    int32_t x, y;          // top-left cell, 0-7
    int32_t height, width; // in cells
};

constexpr int LAYOUT_KINDS = 16;
constexpr int LAYOUT_MAX_PLACEMENTS = 64;

// out: at least 64 rows; kinds: the 16 sizes, each (height, width) once,
// returned in height-then-width order; small: non-zero for the 4 x 4
// square only. Returns the number of placements written.
int LayOut(TilePlacement *out, TileKind *kinds, int small);
