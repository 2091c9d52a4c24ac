// Row builders for every table of the menu tree, in the words the table
// listings use: a byte leaf named by a value table, a 16-bit leaf with its
// scale type, a leaf with its own encoder and decoder, a branch that answers
// a command of its own, a plain branch, a row with every word, a value
// name, the end row. "init" rows are read at the initial read of the units
// their flags name (both switchers for KTR_INIT, switchers with command set
// V6.00 for KTR_INIT_V6, the panel for IR_PANEL...); "descend" branches are
// walked into by the initial read of the units their flags name.
#pragma once

#include "varnix/core/cmdtree.h"
#include "varnix/menutree/swr_std.h"

inline constexpr uint16_t KTR_NOINIT = 0;
inline constexpr uint16_t KTR_INIT = IR_SWR1 | IR_SWR2;
inline constexpr uint16_t KTR_INIT_V6 = IR_SWR1 | IR_SWR2 | IR_SWRV600;
inline constexpr uint16_t KTR_NODESCEND = 0;
inline constexpr uint16_t KTR_DESCEND = IR_SWR1 | IR_SWR2;

// Row words: name, commondata, cmd1, cmd2, child, encoder, decoder, scale
// type, initial-read flags, descend flags, reserved.

// A row with every word given: a leaf that opens a table as well, or a
// branch with a scale type.
constexpr CmdString_t ktr_row(const char *name, uint32_t cd, uint16_t cmd1, uint16_t cmd2, const CmdString_t *child,
                              EncFunc enc, DecFunc dec, int16_t scv, uint16_t init, uint16_t descend)
{
    return {name, cd, cmd1, cmd2, child, enc, dec, scv, init, descend, 0};
}

// One byte named by the value table that ktr_convert_byte_std chooses.
constexpr CmdString_t ktr_row_byte(const char *name, uint32_t cd, uint16_t cmd1, uint16_t cmd2,
                                   uint16_t init = KTR_NOINIT)
{
    return {name, cd, cmd1, cmd2, nullptr, ktr_enc_byte_std, ktr_dec_byte_std, -1, init, 0, 0};
}

// A 16-bit value through scale type scv.
constexpr CmdString_t ktr_row_short(const char *name, uint32_t cd, uint16_t cmd1, uint16_t cmd2, int16_t scv,
                                    uint16_t init = KTR_NOINIT)
{
    return {name, cd, cmd1, cmd2, nullptr, ktr_enc_short_std, ktr_dec_short_std, scv, init, 0, 0};
}

// A leaf with its own encoder and decoder (scv -1 when it has no scale).
constexpr CmdString_t ktr_row_leaf(const char *name, uint32_t cd, uint16_t cmd1, uint16_t cmd2, EncFunc enc,
                                   DecFunc dec, int16_t scv = -1, uint16_t init = KTR_NOINIT)
{
    return {name, cd, cmd1, cmd2, nullptr, enc, dec, scv, init, 0, 0};
}

// A row with a child table (and an encoder where the branch answers a verb).
constexpr CmdString_t ktr_row_branch(const char *name, uint32_t cd, uint16_t cmd1, uint16_t cmd2,
                                     const CmdString_t *child, EncFunc enc = nullptr,
                                     uint16_t descend = KTR_NODESCEND)
{
    return {name, cd, cmd1, cmd2, child, enc, nullptr, -1, 0, descend, 0};
}

// A plain branch: its commondata and child table, no command of its own.
constexpr CmdString_t ktr_row_node(const char *name, uint32_t cd, const CmdString_t *child,
                                   uint16_t descend = KTR_NODESCEND)
{
    return {name, cd, 0, 0, child, nullptr, nullptr, -1, 0, descend, 0};
}

// A value-name row (a value the parent leaf accepts, or a placeholder).
constexpr CmdString_t ktr_row_value(const char *name) { return {name, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0}; }

inline constexpr CmdString_t KTR_ROW_END = {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};
