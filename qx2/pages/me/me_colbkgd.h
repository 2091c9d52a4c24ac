// The engineering page "HSL to RGB" (8888): the flat colour of Colour
// Background 1 converted for the HD and the SD colour space side by side,
// with its RGB codes and an illegal-colour warning, while the operator
// turns its knobs; leaving the page puts back the colour it found.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern const ButtonDef bt_colbkgd[];
extern const PageProcDef pc_colbkgd;

int pc_colbkgd_create(int on);
int pc_colbkgd_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// The page's state as tests and the fuzz target read it: luminance,
// saturation, hue as last received and as first received, which of them
// arrived, the two converted colours with their results, and whether a
// redraw is due.
struct ColBkgdView {
    double value[3], entry[3];
    int received[3];
    uint32_t col, col2;
    int ret_hd, ret_sd;
    int redraw;
};
ColBkgdView colbkgd_view();
// The texts the page draws under the two swatches (tests).
void colbkgd_texts(char *hd, char *sd, size_t size);
// Program-start state of the page (tests).
void colbkgd_reset();

inline constexpr PageTable PageRow_ColBkgd = {
    0x88880000, {"HSL to RGB"},
    {{OBJ_BA, &base_main, 0}, {OBJ_BT, bt_colbkgd, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_colbkgd, 0}},
    0,
};
