// The Transition tab of the M/E keys: how a key cuts, mixes, wipes or
// VQE-wipes on and off (the same transition both ways, 1mk6.100, or
// independent ON and OFF transitions, 1mk6.200; the page search shows the
// one of the bank's mode), its blink, the Wipe Adjust page with its pattern
// selector, the VQE Wipe Adjust page and its pattern selectors.
#pragma once

#include "qx2/objects/dw.h"
#include "qx2/objects/objects.h"
#include "qx2/objects/ps.h"
#include "qx2/objects/st_me_key.h"
#include "qx2/pages/me/me_key.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// The extern matters, since a const object at namespace scope is otherwise private to its source
// file. The arrays have no size here, so sizeof cannot be used on them; the transition tables end
// with an empty row instead.
extern const ButtonDef bt_me_key_trans_same[], bt_me_key_trans_independ[], bt_me_key_trans_wipeadj[];
// The two pages share their setup and differ in the blink button numbers and in whether OFF
// tallies are followed.
extern const PageProcDef pc_me_key_trans_same, pc_me_key_trans_independ;

// The last ON and OFF transition types seen on the page (tests).
const char *me_key_trans_type(int index);

// ---- VQE Wipe Adjust (1mk6.3)
extern const ButtonDef bt_me_key_trans_vqewipeadj[], bt_me_key_trans_vqewipeadj_new[];
// Attached to the row with offset 3 of each key in ME_KEY_TRANS_ROWS; the pattern selector rows
// below that page carry no page code.
extern const PageProcDef pc_me_key_trans_vqewipead;

// The page's channel state as tests and the fuzz target read it.
struct MeKeyVqewipeadView {
    // The strings in this struct, here and in vqe_asp, are pointers and hold no text of their own,
    // while the number arrays are part of the struct and are copied with it.
    const char *reg;
    int ptn, ch, pattern, type;
    int chsel[4], cropactive[4], edgeactive[8], border[2];
    int crop, edgeassign[2], crop_value[4], nextcrop[4];
    int vqe_me[8], vqe_func[8];
    const char *vqe_asp[8];
};
// Returned by value, so the numbers are a snapshot and do not follow later changes. Call it again
// after each step whose effect is to be read.
MeKeyVqewipeadView me_key_vqewipead_view();
// Program-start state of the Transition pages (tests); the transition
// types alone.
void me_key_trans_reset();
// Empties the two stored type names and touches no button, so a greyed VQE Wipe Adjust stays
// greyed until the next tally that sets it.
void me_key_trans_types_reset();

// ---- page-table rows of one key
#define ME_KEY_TRANS_FRAME(vf, column, base, arg) {OBJ_BA, &base, arg}, {OBJ_VF, vf, column}, {OBJ_HF, hf_me_key, 6}
// Nine rows for one key, with id as the base of their page numbers. For id 0x11160000 the
// same-transition page is 0x11160100, the independent one 0x11160200 and Wipe Adjust 0x11160001,
// the number its button jumps to. The argument of base_sub is the page one level up: id + 1 for
// Pattern Select, id + 3 for the channel selectors. The bare id has no row, as two pages answer to
// it. Offsets 4 and 0x104 carry the same names and differ in the selector object. The caller
// writes the comma after the last row.
#define ME_KEY_TRANS_ROWS(id, bank, key, column, vf)                                                              \
    {(id) + 0x100, {bank, key, "Transition"},                                                                     \
     {ME_KEY_TRANS_FRAME(vf, column, base_main, 0), {OBJ_ST, st_me_key, 0}, {OBJ_BT, bt_me_key_trans_same, 0},     \
      {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_me_key_trans_same, 0}},                                                    \
     0},                                                                                                           \
        {(id) + 0x200, {bank, key, "Transition"},                                                                  \
         {ME_KEY_TRANS_FRAME(vf, column, base_main, 0), {OBJ_ST, st_me_key, 0},                                     \
          {OBJ_BT, bt_me_key_trans_independ, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_me_key_trans_independ, 0}},     \
         0},                                                                                                       \
        {(id) + 1, {bank, key, "Transition", "Wipe Adjust"},                                                       \
         {ME_KEY_TRANS_FRAME(vf, column, base_sub, id), {OBJ_ST, st_me_key, 0}, {OBJ_BT, bt_me_key_trans_wipeadj, 0}, \
          {OBJ_NB, NB_Non, 0}},                                                                                    \
         0},                                                                                                       \
        {(id) + 2, {bank, key, "Transition", "Wipe Adjust", "Pattern Select"},                                     \
         {ME_KEY_TRANS_FRAME(vf, column, base_sub, (id) + 1), {OBJ_PS, &ps_me_key_trans_wipeadj_ptnsel, 0},         \
          {OBJ_NB, NB_Non, 0}},                                                                                    \
         0},                                                                                                       \
        {(id) + 3, {bank, key, "Transition", "VQE Wipe Adjust"},                                                   \
         {ME_KEY_TRANS_FRAME(vf, column, base_sub, id), {OBJ_ST, st_me_key, 0},                                     \
          {OBJ_BT, bt_me_key_trans_vqewipeadj, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_me_key_trans_vqewipead, 0}},   \
         0},                                                                                                       \
        {(id) + 4, {bank, key, "Transition", "VQE Wipe Adjust", "1ch Pattern Select"},                             \
         {ME_KEY_TRANS_FRAME(vf, column, base_sub, (id) + 3), {OBJ_DW, &dw_me_key_trans_vqewipeadj_1ch, 0},          \
          {OBJ_NB, NB_Non, 0}},                                                                                    \
         0},                                                                                                       \
        {(id) + 0x104, {bank, key, "Transition", "VQE Wipe Adjust", "1ch Pattern Select"},                         \
         {ME_KEY_TRANS_FRAME(vf, column, base_sub, (id) + 3), {OBJ_DW, &dw_me_key_trans_vqewipeadj_1ch_e, 0},        \
          {OBJ_NB, NB_Non, 0}},                                                                                    \
         0},                                                                                                       \
        {(id) + 5, {bank, key, "Transition", "VQE Wipe Adjust", "2ch Pattern Select"},                             \
         {ME_KEY_TRANS_FRAME(vf, column, base_sub, (id) + 3), {OBJ_DW, &dw_me_key_trans_vqewipeadj_2ch, 0},          \
          {OBJ_NB, NB_Non, 0}},                                                                                    \
         0},                                                                                                       \
        {(id) + 6, {bank, key, "Transition", "VQE Wipe Adjust", "3ch Pattern Select"},                             \
         {ME_KEY_TRANS_FRAME(vf, column, base_sub, (id) + 3), {OBJ_NB, NB_Non, 0}},                                 \
         0}
// PGM/PST only: the smaller model's 1ch selector of the downstream keys.
#define ME_KEY_TRANS_PP_ROW(id, key, column)                                                                      \
    {(id) + 0x204, {"PGM/PST", key, "Transition", "VQE Wipe Adjust", "1ch Pattern Select"},                       \
     {ME_KEY_TRANS_FRAME(vf_pp, column, base_sub, (id) + 3), {OBJ_DW, &dw_me_key_trans_vqewipeadj_1ch_e_pp, 0},     \
      {OBJ_NB, NB_Non, 0}},                                                                                        \
     0}
// Expands to the rows of a bank's four keys. The top byte picks the bank, and the next one holds
// the key in its high digit and the Transition tab, 6, in its low digit. M/E-2 Key3 gives
// 0x12000000 | 0x00360000 = 0x12360000, so its VQE Wipe Adjust page is 0x12360003. The number 1 to
// 4 passed along is the column for the vf object. The parentheses around top keep an expression
// passed as argument in one piece before the OR. The extra PGM/PST rows are not included and have
// to be listed for each DSK.
#define ME_KEY_BANK_TRANS_ROWS(top, bank, vf, k1, k2, k3, k4)                                                    \
    ME_KEY_TRANS_ROWS((top) | 0x00160000, bank, k1, 1, vf), ME_KEY_TRANS_ROWS((top) | 0x00260000, bank, k2, 2, vf),  \
        ME_KEY_TRANS_ROWS((top) | 0x00360000, bank, k3, 3, vf),                                                      \
        ME_KEY_TRANS_ROWS((top) | 0x00460000, bank, k4, 4, vf)

// The Transition rows of the sixteen keys, for the page table.
#define PageRows_MeKeyTransition                                                                                 \
    ME_KEY_BANK_TRANS_ROWS(0x11000000u, "M/E-1", vf_me1, "Key1", "Key2", "Key3", "Key4"),                          \
        ME_KEY_BANK_TRANS_ROWS(0x12000000u, "M/E-2", vf_me2, "Key1", "Key2", "Key3", "Key4"),                      \
        ME_KEY_BANK_TRANS_ROWS(0x13000000u, "M/E-3", vf_me3, "Key1", "Key2", "Key3", "Key4"),                      \
        ME_KEY_BANK_TRANS_ROWS(0x14000000u, "PGM/PST", vf_pp, "DSK1", "DSK2", "DSK3", "DSK4"),                     \
        ME_KEY_TRANS_PP_ROW(0x14160000u, "DSK1", 1), ME_KEY_TRANS_PP_ROW(0x14260000u, "DSK2", 2),                   \
        ME_KEY_TRANS_PP_ROW(0x14360000u, "DSK3", 3), ME_KEY_TRANS_PP_ROW(0x14460000u, "DSK4", 4)
