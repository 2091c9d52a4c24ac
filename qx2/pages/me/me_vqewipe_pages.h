// The VQE Wipe menu's pattern tabs (1ch, 2ch, 3ch) with the pattern
// modifiers of the two- and three-channel patterns, its Edge/Direction tab,
// and the Remove From Begin sub-pages of the bank Modify page and of a
// key's VQE Wipe Adjust page.
#pragma once

#include "qx2/objects/dw.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/me/me_key.h"
#include "qx2/pages/me/me_vqewipe.h"
#include "qx2/pages/me/me_vqewipe_chan.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// The channel state of the bank Modify page and of a key's VQE Wipe Adjust
// page, which their Remove From Begin sub-pages rewrite.
vqe_wipe::Channels me_vqewipe_modify_channels();
vqe_wipe::Channels me_key_vqewipead_channels();

// ---- pattern tabs: the modifiers of the current pattern (2ch, 3ch)
extern const PageProcDef pc_me_vqewipe_ptnmodifier;
int pc_me_vqewipe_ptnmodifier_create(int on);
int pc_me_vqewipe_ptnmodifier_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
// The modifier items of a pattern in ascending order, ended by -1.
const int *me_vqewipe_ptnmodifier_items(int pattern);
// The bank prefix and the current pattern text (tests, fuzz target).
const char *me_vqewipe_ptnmodifier_reg();
const char *me_vqewipe_ptnmodifier_pattern();
void me_vqewipe_ptnmodifier_reset();

// ---- Edge/Direction (1164; SUB layer 1564)
extern const ButtonDef bt_me_vqewipe_edgedirection[], bt_me_vqewipe_edgedirect_sub[];
extern const PageProcDef pc_me_vqewipe_edgedirection;
int pc_me_vqewipe_edgedirection_create(int on);
int pc_me_vqewipe_edgedirection_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
struct MeVqewipeEdgeDirView {
    const char *reg;
    int ptn, ch, chsel[4], active[8], border[2], type, assign[2], ptnlimit;
};
MeVqewipeEdgeDirView me_vqewipe_edgedirection_view();
void me_vqewipe_edgedirection_reset();

// ---- Remove From Begin (1165.1 under the bank Modify page, 1mk6.7 under
// a key's VQE Wipe Adjust page)
extern const ButtonDef bt_me_vqewipe_modify_removefrombigin[], bt_me_key_trans_vqewipeadj_removefrombigin[];
extern const PageProcDef pc_me_vqewipe_modify_removefrombigin, pc_me_key_trans_vqewipead_removefrombigin;
int pc_me_vqewipe_modify_removefrombigin_create(int on);
int pc_me_vqewipe_modify_removefrombigin_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_me_key_trans_vqewipead_removefrombigin_create(int on);
int pc_me_key_trans_vqewipead_removefrombigin_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// ---- page-table rows of one bank: main layer at top, SUB layer at top + 4
#define ME_VQEWIPE_FRAME(bank_vf, tab) {OBJ_BA, &base_main, 0}, {OBJ_VF, bank_vf, 6}, {OBJ_HF, hf_me_vqewipe, tab}
#define ME_VQEWIPE_1CH_ROW(id, bank, bank_vf, dw)                                                                 \
    {id, {bank, "VQE Wipe", "1ch"}, {ME_VQEWIPE_FRAME(bank_vf, 1), {OBJ_DW, &dw, 0}, {OBJ_NB, NB_Non, 0}}, 0}
#define ME_VQEWIPE_NCH_ROW(id, bank, bank_vf, tab, name, dw)                                                      \
    {id,                                                                                                          \
     {bank, "VQE Wipe", name},                                                                                    \
     {ME_VQEWIPE_FRAME(bank_vf, tab), {OBJ_DW, &dw, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_me_vqewipe_ptnmodifier, 0}}, \
     0}
#define ME_VQEWIPE_EDGEDIR_ROW(id, bank, bank_vf, buttons)                                                        \
    {id,                                                                                                          \
     {bank, "VQE Wipe", "Edge/Direction"},                                                                        \
     {ME_VQEWIPE_FRAME(bank_vf, 4), {OBJ_BT, buttons, 0}, {OBJ_NB, NB_Non, 0},                                     \
      {OBJ_PC, &pc_me_vqewipe_edgedirection, 0}},                                                                 \
     0}
#define ME_VQEWIPE_RFB_ROW(id, bank, bank_vf)                                                                     \
    {(id) + 1,                                                                                                    \
     {bank, "VQE Wipe", "Modify", "Remove From Begin"},                                                           \
     {{OBJ_BA, &base_sub, id}, {OBJ_VF, bank_vf, 6}, {OBJ_HF, hf_me_vqewipe, 5},                                    \
      {OBJ_BT, bt_me_vqewipe_modify_removefrombigin, 0}, {OBJ_NB, NB_Non, 0},                                      \
      {OBJ_PC, &pc_me_vqewipe_modify_removefrombigin, 0}},                                                        \
     0}
// Both layers of a bank (top byte of the main layer).
#define ME_VQEWIPE_BANK_ROWS(top, bank, bank_vf)                                                                   \
    ME_VQEWIPE_1CH_ROW((top) | 0x00610000u, bank, bank_vf, dw_me_vqewipe_1ch),                                     \
        ME_VQEWIPE_1CH_ROW(((top) + 0x04000000u) | 0x00610000u, bank, bank_vf, dw_me_vqewipe_1ch),                 \
        ME_VQEWIPE_NCH_ROW((top) | 0x00620000u, bank, bank_vf, 2, "2ch", dw_me_vqewipe_2ch),                       \
        ME_VQEWIPE_NCH_ROW(((top) + 0x04000000u) | 0x00620000u, bank, bank_vf, 2, "2ch", dw_me_vqewipe_2ch),       \
        ME_VQEWIPE_NCH_ROW((top) | 0x00630000u, bank, bank_vf, 3, "3ch", dw_me_vqewipe_3ch),                       \
        ME_VQEWIPE_NCH_ROW(((top) + 0x04000000u) | 0x00630000u, bank, bank_vf, 3, "3ch", dw_me_vqewipe_3ch),       \
        ME_VQEWIPE_EDGEDIR_ROW((top) | 0x00640000u, bank, bank_vf, bt_me_vqewipe_edgedirection),                    \
        ME_VQEWIPE_EDGEDIR_ROW(((top) + 0x04000000u) | 0x00640000u, bank, bank_vf, bt_me_vqewipe_edgedirect_sub),   \
        ME_VQEWIPE_RFB_ROW((top) | 0x00650000u, bank, bank_vf),                                                    \
        ME_VQEWIPE_RFB_ROW(((top) + 0x04000000u) | 0x00650000u, bank, bank_vf)
// The smaller model's variants: the M/E 1ch and 2ch pages and the
// PGM/PST 2ch page (.100), the PGM/PST 1ch page (.200).
#define ME_VQEWIPE_VARIANT_ROWS                                                                                  \
    ME_VQEWIPE_1CH_ROW(0x11610100u, "M/E-1", vf_me1, dw_me_vqewipe_1ch_e),                                         \
        ME_VQEWIPE_1CH_ROW(0x12610100u, "M/E-2", vf_me2, dw_me_vqewipe_1ch_e),                                     \
        ME_VQEWIPE_1CH_ROW(0x13610100u, "M/E-3", vf_me3, dw_me_vqewipe_1ch_e),                                     \
        ME_VQEWIPE_1CH_ROW(0x14610100u, "PGM/PST", vf_pp, dw_me_vqewipe_1ch_e),                                    \
        ME_VQEWIPE_1CH_ROW(0x14610200u, "PGM/PST", vf_pp, dw_me_vqewipe_1ch_e_pp),                                 \
        ME_VQEWIPE_NCH_ROW(0x11620100u, "M/E-1", vf_me1, 2, "2ch", dw_me_vqewipe_2ch_e),                           \
        ME_VQEWIPE_NCH_ROW(0x12620100u, "M/E-2", vf_me2, 2, "2ch", dw_me_vqewipe_2ch_e),                           \
        ME_VQEWIPE_NCH_ROW(0x13620100u, "M/E-3", vf_me3, 2, "2ch", dw_me_vqewipe_2ch_e),                           \
        ME_VQEWIPE_NCH_ROW(0x14620100u, "PGM/PST", vf_pp, 2, "2ch", dw_me_vqewipe_2ch_e)
// The Remove From Begin page of one key (1mk6.7), back to its VQE Wipe
// Adjust page (1mk6.3).
#define ME_KEY_RFB_ROW(id, bank, key, column, bank_vf)                                                             \
    {(id) + 7,                                                                                                    \
     {bank, key, "Transition", "VQE Wipe Adj", "Remove From Begin"},                                              \
     {{OBJ_BA, &base_sub, (id) + 3}, {OBJ_VF, bank_vf, column}, {OBJ_HF, hf_me_key, 6},                             \
      {OBJ_BT, bt_me_key_trans_vqewipeadj_removefrombigin, 0}, {OBJ_NB, NB_Non, 0},                                \
      {OBJ_PC, &pc_me_key_trans_vqewipead_removefrombigin, 0}},                                                   \
     0}
#define ME_KEY_BANK_RFB_ROWS(top, bank, bank_vf, k1, k2, k3, k4)                                                  \
    ME_KEY_RFB_ROW((top) | 0x00160000u, bank, k1, 1, bank_vf), ME_KEY_RFB_ROW((top) | 0x00260000u, bank, k2, 2, bank_vf), \
        ME_KEY_RFB_ROW((top) | 0x00360000u, bank, k3, 3, bank_vf),                                                  \
        ME_KEY_RFB_ROW((top) | 0x00460000u, bank, k4, 4, bank_vf)

// Every row of these pages, for the page table.
#define PageRows_MeVqeWipePatternEdgeRemove                                                                      \
    ME_VQEWIPE_BANK_ROWS(0x11000000u, "M/E-1", vf_me1), ME_VQEWIPE_BANK_ROWS(0x12000000u, "M/E-2", vf_me2),        \
        ME_VQEWIPE_BANK_ROWS(0x13000000u, "M/E-3", vf_me3), ME_VQEWIPE_BANK_ROWS(0x14000000u, "PGM/PST", vf_pp),   \
        ME_VQEWIPE_VARIANT_ROWS,                                                                                 \
        ME_KEY_BANK_RFB_ROWS(0x11000000u, "M/E-1", vf_me1, "Key1", "Key2", "Key3", "Key4"),                        \
        ME_KEY_BANK_RFB_ROWS(0x12000000u, "M/E-2", vf_me2, "Key1", "Key2", "Key3", "Key4"),                        \
        ME_KEY_BANK_RFB_ROWS(0x13000000u, "M/E-3", vf_me3, "Key1", "Key2", "Key3", "Key4"),                        \
        ME_KEY_BANK_RFB_ROWS(0x14000000u, "PGM/PST", vf_pp, "DSK1", "DSK2", "DSK3", "DSK4")
