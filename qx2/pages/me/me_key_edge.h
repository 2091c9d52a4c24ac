// The Edge, Main Mask, Sub Mask and Video Process tabs of the M/E key
// pages: the key's edge type, soft edge, fine key, edge fill, key drop and
// zabton with their adjust pages (1mk2, 1mk2.1-1mk2.4), the box or pattern
// mask (1mk3, 1mk3.1), the second mask from the wipe generator or the
// Utility1 bus (1mk4) and the fill's video process (1mk7). One set of
// tables serves the sixteen keys; the page's tree path names the bank and
// key.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/objects/ps.h"
#include "qx2/objects/st_me_key.h"
#include "qx2/pages/me/me_key.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// ---- Edge (1112) and its sub-pages
extern const ButtonDef bt_me_key_edge[], bt_me_key_edge2[], bt_me_key_edge_matteadj[], bt_me_key_edge_zabtonadj[],
    bt_me_key_edge_keydelaymode[];
extern const PageProcDef pc_me_key_edge, pc_me_key_edge_matteadj, pc_me_key_edge_zabtonadj;

int pc_me_key_edge_create(int on);
int pc_me_key_edge_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_me_key_edge_matteadj_create(int on);
int pc_me_key_edge_matteadj_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_me_key_edge_zabtonadj_create(int on);
int pc_me_key_edge_zabtonadj_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

extern const char *const ZabtonAdj_ZabtonPtnStr[3];

// The Edge pages' state as tests and the fuzz target read it.
struct MeKeyEdgeView {
    int fine_key_active, emboss_active;
    int zabton_ptn; // index into ZabtonAdj_ZabtonPtnStr
    const char *edge_cmd, *fine_key_cmd, *zabton_ptn_cmd;
};
MeKeyEdgeView me_key_edge_view();
// Program-start state of the Edge pages (tests).
void me_key_edge_reset();

// ---- Main Mask (1113, 1113.1), Sub Mask (1114), Video Process (1117)
extern const ButtonDef bt_me_key_mainmask[], bt_me_key_submask[], bt_me_key_videoproc[];

// ---- page-table rows of one key
#define ME_KEY_EDGE_FRAME(vf, column, tab, base, arg) {OBJ_BA, &base, arg}, {OBJ_VF, vf, column}, {OBJ_HF, hf_me_key, tab}
#define ME_KEY_EDGE_ROWS(id, bank, key, column, vf)                                                                \
    {id, {bank, key, "Edge"},                                                                                      \
     {ME_KEY_EDGE_FRAME(vf, column, 2, base_main, 0), {OBJ_ST, st_me_key, 0}, {OBJ_BT, bt_me_key_edge, 0},         \
      {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_me_key_edge, 0}},                                                          \
     0},                                                                                                           \
        {(id) + 1, {bank, key, "Edge", "Matte Adjust"},                                                            \
         {ME_KEY_EDGE_FRAME(vf, column, 2, base_sub, id), {OBJ_ST, st_me_key, 0},                                  \
          {OBJ_BT, bt_me_key_edge_matteadj, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_me_key_edge_matteadj, 0}},       \
         0},                                                                                                       \
        {(id) + 2, {bank, key, "Edge", "Matte Adjust", "Mix Ptn Select"},                                          \
         {ME_KEY_EDGE_FRAME(vf, column, 2, base_sub, (id) + 1), {OBJ_PS, &ps_me_key_edge_matteadj_mixptnsel, 0},    \
          {OBJ_NB, NB_Non, 0}},                                                                                    \
         0},                                                                                                       \
        {(id) + 3, {bank, key, "Edge", "Zabton Adjust"},                                                           \
         {ME_KEY_EDGE_FRAME(vf, column, 2, base_sub, id), {OBJ_ST, st_me_key, 0},                                  \
          {OBJ_BT, bt_me_key_edge_zabtonadj, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_me_key_edge_zabtonadj, 0}},     \
         0},                                                                                                       \
        {(id) + 4, {bank, key, "Edge", "Key Delay Mode"},                                                          \
         {ME_KEY_EDGE_FRAME(vf, column, 2, base_sub, id), {OBJ_ST, st_me_key, 0},                                  \
          {OBJ_BT, bt_me_key_edge_keydelaymode, 0}, {OBJ_NB, NB_Non, 0}},                                          \
         0},                                                                                                       \
        {(id) + 0x10000, {bank, key, "Main Mask"},                                                                 \
         {ME_KEY_EDGE_FRAME(vf, column, 3, base_main, 0), {OBJ_ST, st_me_key, 0}, {OBJ_BT, bt_me_key_mainmask, 0},  \
          {OBJ_NB, NB_Non, 0}},                                                                                    \
         0},                                                                                                       \
        {(id) + 0x10001, {bank, key, "Main Mask", "Mask Ptn Select"},                                              \
         {ME_KEY_EDGE_FRAME(vf, column, 3, base_sub, (id) + 0x10000), {OBJ_PS, &ps_me_key_mainmask_maskptnsel, 0}, \
          {OBJ_NB, NB_Non, 0}},                                                                                    \
         0},                                                                                                       \
        {(id) + 0x20000, {bank, key, "Sub Mask"},                                                                  \
         {ME_KEY_EDGE_FRAME(vf, column, 4, base_main, 0), {OBJ_ST, st_me_key, 0}, {OBJ_BT, bt_me_key_submask, 0},   \
          {OBJ_NB, NB_Non, 0}},                                                                                    \
         0},                                                                                                       \
        {(id) + 0x50000, {bank, key, "Video Process"},                                                             \
         {ME_KEY_EDGE_FRAME(vf, column, 7, base_main, 0), {OBJ_ST, st_me_key, 0}, {OBJ_BT, bt_me_key_videoproc, 0}, \
          {OBJ_NB, NB_Non, 0}},                                                                                    \
         0}
#define ME_KEY_BANK_EDGE_ROWS(top, bank, vf, k1, k2, k3, k4)                                                     \
    ME_KEY_EDGE_ROWS((top) | 0x00120000, bank, k1, 1, vf), ME_KEY_EDGE_ROWS((top) | 0x00220000, bank, k2, 2, vf),   \
        ME_KEY_EDGE_ROWS((top) | 0x00320000, bank, k3, 3, vf), ME_KEY_EDGE_ROWS((top) | 0x00420000, bank, k4, 4, vf)

// The Edge, Main Mask, Sub Mask and Video Process rows of the sixteen keys,
// for the page table.
#define PageRows_MeKeyEdgeMask                                                                                   \
    ME_KEY_BANK_EDGE_ROWS(0x11000000u, "M/E-1", vf_me1, "Key1", "Key2", "Key3", "Key4"),                           \
        ME_KEY_BANK_EDGE_ROWS(0x12000000u, "M/E-2", vf_me2, "Key1", "Key2", "Key3", "Key4"),                       \
        ME_KEY_BANK_EDGE_ROWS(0x13000000u, "M/E-3", vf_me3, "Key1", "Key2", "Key3", "Key4"),                       \
        ME_KEY_BANK_EDGE_ROWS(0x14000000u, "PGM/PST", vf_pp, "DSK1", "DSK2", "DSK3", "DSK4")
