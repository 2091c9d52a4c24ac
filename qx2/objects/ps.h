// The pattern selector object (kind 6): a grid of wipe-pattern pictures in
// seven layers chosen by tabs; a touch puts the page's pattern item, its
// notification marks the pattern and opens the pattern's knobs.
#pragma once

#include "qx2/objects/objects.h"

#include <cstdint>

struct PatternSelectDef {
    int32_t id;           // 1 shows the layer tabs, 0 the first layer only
    const char *command;  // template of the pattern item
    const KnobDef *knobs; // knob column of a pattern without its own, or null
    const char *caption;  // title of that knob column
    // Name of the knob column table, looked up in the knob registry when
    // knobs is null (the page areas register their tables by name).
    const char *knobs_name;
};

extern const PatternSelectDef ps_me_wipe_mainptn, ps_me_wipe_subptn, ps_me_key_mainmask_maskptnsel,
    ps_me_key_trans_wipeadj_ptnsel, ps_me_key_edge_matteadj_mixptnsel, ps_me_wipe_edgedir_mattadj_mixptnsel,
    ps_colbkgd_colbkgd_mixptnsel, ps_fmem_edit_composite_ptrnadj_ptrnsel, ps_ccr_primccr_maskptnadj_ptnsel,
    ps_vqe_edge_wipecrop_ptnsel, ps_vqe_edge_colormix_ptnsel;

// Page slot argument that makes the grid 25 patterns long.
constexpr intptr_t PS_ARG_25 = 0x1014;

constexpr int PS_LAYERS = 7, PS_CELLS = 25;
// Pattern number of layer l, cell i (0 for an empty cell or out of range).
int PS_PatternAt(int layer, int cell);
// The own knob table of pattern n in layer l, null when it has none.
const KnobDef *PS_OwnKnobs(int layer, int n);
extern const KnobDef nb_me_wipe_mainptn_49[], nb_me_wipe_mainptn_mosaic1[], nb_me_wipe_mainptn_mosaic3[],
    nb_me_wipe_mainptn_273[], nb_me_wipe_mainptn_274[];
extern const char *const LayerName[PS_LAYERS];

// A pattern number: decimal digits with an optional sign, nothing else;
// 0 with *out set, -1 for anything else (the wipe group reads its
// notifications the same way).
int PS_ReadPatternNumber(const char *value, int *out);
// Counts the pressed marks of count cells down by elapsed; 1 when one of
// them ran out (the grid is drawn again), else 0.
int PS_CountDownPushed(int32_t *pushed, int count, intptr_t elapsed);

// What the selector shows (tests and pages).
struct PatternSelectInfo {
    int32_t id; // -1 when no selector exists
    const char *command;
    int32_t max_pattern, layer, select;
    int32_t layer_redraw, select_redraw;
    const int32_t *pushed; // PS_CELLS entries
};
PatternSelectInfo PS_GetInfo();
// Back to the state at program start, pictures freed (tests).
void PS_ResetState();
