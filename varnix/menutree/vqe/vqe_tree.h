// The effects-processor menu tree (below the top-menu row "VQE") and the
// Global Effect tree (below "Global Effect"): the root tables, the branch
// tables the root files share, and the row builders every table file of
// the two trees uses.
//
// A row's flags word is kept split in the row: its low 16 bits are the
// scale type of a 16-bit value (scvindex, -1 none), its high 16 bits the
// initial-read targets of a leaf (readflags). The initial-read mask of a
// row (descflags) says for which processors the initial read descends into
// the row's child table. The usual words: 8-bit rows 0x78FFFF, 16-bit rows
// their scale type, 32-bit rows 0, rows without codec 0xFFFF.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"
#include "varnix/menutree/vqe/vqe_feat.h"
#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/vqe/vqe_std.h"

// ---- roots -----------------------------------------------------------------

// "VQE": the channel rows "0" to "15" and the branches Status, Edge, Video
// Modify, Freeze, Non Linear, Light/Trail, Input/Output and Enhanced
// Video Modify.
extern const CmdString_t Vqe_tbl[];
// "Global Effect": the channel rows, Status and the channel-group rows.
extern const CmdString_t GlobalEffect_tbl[];

// ---- branches kept in their own files -------------------------------------

extern const CmdString_t VqeNonLinear_tbl[];          // vqe_tree_nonlinear.cc
extern const CmdString_t VqeLightTrail_tbl[];         // vqe_tree_light.cc
extern const CmdString_t VqeInputOutput_tbl[];        // vqe_tree_light.cc
extern const CmdString_t VqeEnhancedVideoModify_tbl[]; // vqe_tree_light.cc

namespace vqetree {

// Initial-read masks.
inline constexpr uint16_t M_PANEL = IR_PANEL;
inline constexpr uint16_t M_ALL = IR_VQEALL;

// Common-data flag bytes, already in bits 24-31.
inline constexpr uint32_t F41 = 0x41000000u;
inline constexpr uint32_t F42 = 0x42000000u;
inline constexpr uint32_t F46 = 0x46000000u;
inline constexpr uint32_t F4A = 0x4A000000u;
inline constexpr uint32_t F61 = 0x61000000u;

// Common data: num_arg1, num_arg2, ea, aid, vqe_chinfo, and the channel
// mask with the split flag.
constexpr uint32_t a1(uint32_t v, uint32_t flags = 0) { return commondata(CD_NUMARG1, v, flags); }
constexpr uint32_t a2(uint32_t v, uint32_t flags = 0) { return commondata(CD_NUMARG2, v, flags); }
constexpr uint32_t ea(uint32_t v) { return commondata(CD_EA, v); }
constexpr uint32_t aid(uint32_t v) { return commondata(CD_AID, v); }
constexpr uint32_t ci(uint32_t v) { return commondata(CD_VQECHINFO, v); }
constexpr uint32_t ch(uint32_t v) { return commondata(CD_VQESENDCM, v); }
// A flag byte alone (no field).
constexpr uint32_t f(uint32_t flags) { return commondata(CD_NONE, 0, flags); }

// The row kinds of the effects processors' tables, built on tree_rows.h:
// byte rows are read at the initial read of every effects processor
// (M_ALL), 16-bit and 32-bit rows are not; sc is the scale type.

// 8-bit standard row.
constexpr CmdString_t B(const char *name, uint16_t cmd1, uint16_t cmd2, const CmdString_t *child = nullptr,
                        uint16_t m = 0, uint32_t cd = 0)
{
    return ktr_row(name, cd, cmd1, cmd2, child, vqe_enc_byte_std, vqe_dec_byte_std, -1, M_ALL, m);
}

// 8-bit row with an encoder of its own and the standard decoder.
constexpr CmdString_t Bx(const char *name, uint16_t cmd1, uint16_t cmd2, EncFunc enc,
                         const CmdString_t *child = nullptr, uint16_t m = 0)
{
    return ktr_row(name, 0, cmd1, cmd2, child, enc, vqe_dec_byte_std, -1, M_ALL, m);
}

// 16-bit standard row with its scale type.
constexpr CmdString_t S(const char *name, uint16_t cmd1, uint16_t cmd2, uint16_t sc,
                        const CmdString_t *child = nullptr)
{
    return ktr_row(name, 0, cmd1, cmd2, child, vqe_enc_short_std, vqe_dec_short_std, static_cast<int16_t>(sc), 0, 0);
}

// 16-bit row with an encoder of its own and the standard decoder.
constexpr CmdString_t Sx(const char *name, uint16_t cmd1, uint16_t cmd2, EncFunc enc, uint16_t sc)
{
    return ktr_row_leaf(name, 0, cmd1, cmd2, enc, vqe_dec_short_std, static_cast<int16_t>(sc));
}

// 32-bit standard row.
constexpr CmdString_t L(const char *name, uint16_t cmd1, uint16_t cmd2)
{
    return ktr_row_leaf(name, 0, cmd1, cmd2, vqe_enc_long_std, vqe_dec_long_std, 0);
}

// Knob row: an 8-bit item whose value the knob conversion takes with the
// row's scale type; read at the initial read like the other byte rows.
constexpr CmdString_t K(const char *name, uint16_t cmd1, uint16_t cmd2, uint16_t sc)
{
    return ktr_row_leaf(name, 0, cmd1, cmd2, vqe_enc_byte_knob, vqe_dec_byte_knob, static_cast<int16_t>(sc), M_ALL);
}

// Global Effect forms of the 8- and 16-bit rows.
constexpr CmdString_t Bg(const char *name, uint32_t cd, uint16_t cmd1, uint16_t cmd2,
                         const CmdString_t *child = nullptr, uint16_t m = 0)
{
    return ktr_row(name, cd, cmd1, cmd2, child, vqe_enc_byte_std_geffect, vqe_dec_byte_std_geffect, -1, M_ALL, m);
}
constexpr CmdString_t Sg(const char *name, uint32_t cd, uint16_t cmd1, uint16_t cmd2, uint16_t sc)
{
    return ktr_row_leaf(name, cd, cmd1, cmd2, vqe_enc_short_std_geffect, vqe_dec_short_std_geffect,
                        static_cast<int16_t>(sc));
}

// Row i (0 to 15) of a root: "0" back to root, "1" to "15" the channel
// mask i, back to root.
inline constexpr const char *ChannelRowNames[16] = {"0", "1",  "2",  "3",  "4",  "5",  "6",  "7",
                                                    "8", "9",  "10", "11", "12", "13", "14", "15"};
constexpr CmdString_t channel_row(const CmdString_t *root, int i)
{
    return ktr_row_node(ChannelRowNames[i], i == 0 ? 0 : ch(static_cast<uint32_t>(i)), root);
}


} // namespace vqetree
