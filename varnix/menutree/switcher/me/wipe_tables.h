// Tables that a key's transition and the bank's "VQE Wipe" share (crop,
// second edge, remove-from-begin of the effects-processor wipe), the
// deeper tables the tests look at, and the row builders of the
// transition, wipe and Misc tables.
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

// Row words: name, commondata, cmd1, cmd2, child, encoder, decoder, scale,
// initial-read flags, descend flags.
constexpr CmdString_t wipe_row(const char *name, uint32_t cd, uint16_t cmd1, uint16_t cmd2,
                               const CmdString_t *child, EncFunc enc, DecFunc dec, int16_t scv = -1,
                               uint16_t init = KTR_NOINIT, uint16_t descend = KTR_NODESCEND)
{
    return {name, cd, cmd1, cmd2, child, enc, dec, scv, init, descend, 0};
}

// A byte named by the value table that ktr_convert_byte_std chooses.
constexpr CmdString_t wipe_byte(const char *name, uint16_t cmd1, uint16_t cmd2, uint16_t init = KTR_NOINIT,
                                const CmdString_t *child = nullptr, uint16_t descend = KTR_NODESCEND)
{
    return wipe_row(name, 0, cmd1, cmd2, child, ktr_enc_byte_std, ktr_dec_byte_std, -1, init, descend);
}

// A 16-bit value, absolute mark on cmd2.
constexpr CmdString_t wipe_short(const char *name, uint16_t cmd1, uint16_t cmd2, int16_t scv)
{
    return wipe_row(name, 0, cmd1, cmd2, nullptr, ktr_enc_short_std, ktr_dec_short_std, scv);
}

// A 16-bit value, absolute mark on cmd1.
constexpr CmdString_t wipe_abs(const char *name, uint16_t cmd1, uint16_t cmd2, int16_t scv)
{
    return wipe_row(name, 0, cmd1, cmd2, nullptr, ktr_enc_short_abscmd1, ktr_dec_short_std, scv);
}

// A plain node with a child table.
constexpr CmdString_t wipe_node(const char *name, const CmdString_t *child, uint32_t cd = 0,
                                uint16_t descend = KTR_NODESCEND)
{
    return wipe_row(name, cd, 0, 0, child, nullptr, nullptr, -1, KTR_NOINIT, descend);
}
