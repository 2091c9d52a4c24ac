// Tables that a key's transition and the bank's "VQE Wipe" share (crop,
// second edge, remove-from-begin of the effects-processor wipe), the
// deeper tables the tests look at, and the row kind the transition, wipe
// and Misc tables add to tree_rows.h.
#pragma once

#include "varnix/core/cmdtree.h"
#include "varnix/menutree/tree_rows.h"

// Effects-processor wipe: Crop Mode, Edge2 / Edge, Remove From Begin.
extern const CmdString_t ME1V06H05C03_tbl[];
extern const CmdString_t ME1V06H04C01_tbl[];
extern const CmdString_t ME1V06H05C04_tbl[];

// Deeper wipe tables.
extern const CmdString_t ME1V05H01C11_tbl[]; // pattern modifiers of the main pattern
extern const CmdString_t ME1V05H03C11_tbl[]; // ... of the sub pattern
extern const CmdString_t ME1V06H02_tbl[];    // effects-processor wipe pattern modifier groups
extern const CmdString_t ME1V06H02C01_tbl[]; // ... their pattern numbers

// A 16-bit value, absolute mark on cmd1.
constexpr CmdString_t wipe_abs(const char *name, uint16_t cmd1, uint16_t cmd2, int16_t scv)
{
    return ktr_row_leaf(name, 0, cmd1, cmd2, ktr_enc_short_abscmd1, ktr_dec_short_std, scv);
}

