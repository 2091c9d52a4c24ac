// The M/E key pages: the frame every key page shares (the banks' side
// columns, the key tab row, how page code finds its bank and key) and the
// Type tab with its Chroma Adjust and Matte Adjust sub-pages. One set of
// tables serves the sixteen keys (Key1-Key4 of M/E-1 to M/E-3, DSK1-DSK4
// of PGM/PST); the page's tree path names the bank and key.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/objects/st_me_key.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// ---- frame
// The banks' side columns: "Key1" to "Key4" (PGM/PST "DSK1" to "DSK4"),
// "Wipe", "VQE Wipe", "Misc". An entry remembers the page last shown under
// it, so the tables are not constant.
extern ColumnDef vf_me1[], vf_me2[], vf_me3[], vf_pp[];
// The key tab row: "Type" 1111 to "Video\nProcess" 1117 (M/E-1 Key1 ids;
// the row adds the offset of the shown tree).
extern const TabDef hf_me_key[];

// Bank index of the page's tree for state tables: M/E-1 0, M/E-2 1, M/E-3
// 2, PGM/PST 3; -1 for any other bank name or no tree.
int me_key_bank_index();
// Bank digit of the effects processors' status texts: PGM/PST 0, M/E-1 1,
// M/E-2 2, M/E-3 3; -1 otherwise.
int me_key_bank_digit();
// Key index of the page's tree: Key1/DSK1 0 to Key4/DSK4 3; -1 otherwise.
int me_key_index();
// The page id of M/E-1 plus the bank's offset only (no key offset); 0 when
// the tree names no bank.
uint32_t me_key_bank_page(uint32_t me1_page);
// A page jump: the M/E-1 Key1 id plus the offset of the shown tree.
void me_key_jump(uint32_t key1_page);

// ---- Type (1111), Chroma Adjust (1111.1), Matte Adjust (1111.2)
extern const ButtonDef bt_me_key_type[];
extern const ButtonDef bt_me_key_type_crkadj[];
extern const ButtonDef bt_me_key_type_matteadj[];
extern const PageProcDef pc_me_key_type, pc_me_key_type_crkadj, pc_me_key_type_matteadj;

int pc_me_key_type_create(int on);
int pc_me_key_type_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_me_key_type_crkadj_create(int on);
int pc_me_key_type_crkadj_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_me_key_type_matteadj_create(int on);
int pc_me_key_type_matteadj_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// The Type page's state as tests read it.
struct MeKeyTypeView {
    int type;            // index into the six key types
    int clean_mode[6];   // per key type
    int position[6];     // per key type
    int entry;           // 1 until the first Key Position tally of the current type
    int fill;            // 0 Key Bus, 1 Matte
    int mix_pattern;     // Matte Adjust: 0 Key Wipe, 1 Edge Pattern
    const char *type_cmd, *clean_mode_cmd, *position_cmd, *fill_cmd, *mix_pattern_cmd;
};
MeKeyTypeView me_key_type_view();
extern const char *const KeyType_TypeStr[6];
extern const char *const MatteAdj_MixPtnStr[2];
// Program-start state of the Type pages (tests).
void me_key_type_reset();

// ---- page-table rows of one key: Type and its two sub-pages
#define ME_KEY_TYPE_ROWS(id, bank, key, column, vf)                                                              \
    {id, {bank, key, "Type"},                                                                                      \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf, column}, {OBJ_HF, hf_me_key, 1}, {OBJ_ST, st_me_key, 0},               \
      {OBJ_BT, bt_me_key_type, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_me_key_type, 0}},                             \
     0},                                                                                                           \
        {(id) + 1, {bank, key, "Type", "Chroma Adjust"},                                                             \
         {{OBJ_BA, &base_sub, id}, {OBJ_VF, vf, column}, {OBJ_HF, hf_me_key, 1}, {OBJ_ST, st_me_key, 0},           \
          {OBJ_BT, bt_me_key_type_crkadj, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_me_key_type_crkadj, 0}},           \
         0},                                                                                                       \
        {(id) + 2, {bank, key, "Type", "Matte Adjust"},                                                              \
         {{OBJ_BA, &base_sub, id}, {OBJ_VF, vf, column}, {OBJ_HF, hf_me_key, 1}, {OBJ_ST, st_me_key, 0},           \
          {OBJ_BT, bt_me_key_type_matteadj, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_me_key_type_matteadj, 0}},       \
         0}

#define ME_KEY_BANK_TYPE_ROWS(top, bank, vf, k1, k2, k3, k4)                                                     \
    ME_KEY_TYPE_ROWS((top) | 0x00110000, bank, k1, 1, vf), ME_KEY_TYPE_ROWS((top) | 0x00210000, bank, k2, 2, vf),      \
        ME_KEY_TYPE_ROWS((top) | 0x00310000, bank, k3, 3, vf), ME_KEY_TYPE_ROWS((top) | 0x00410000, bank, k4, 4, vf)

// The Type rows of the sixteen keys, for the page table.
#define PageRows_MeKeyType                                                                                       \
    ME_KEY_BANK_TYPE_ROWS(0x11000000u, "M/E-1", vf_me1, "Key1", "Key2", "Key3", "Key4"),                           \
        ME_KEY_BANK_TYPE_ROWS(0x12000000u, "M/E-2", vf_me2, "Key1", "Key2", "Key3", "Key4"),                       \
        ME_KEY_BANK_TYPE_ROWS(0x13000000u, "M/E-3", vf_me3, "Key1", "Key2", "Key3", "Key4"),                       \
        ME_KEY_BANK_TYPE_ROWS(0x14000000u, "PGM/PST", vf_pp, "DSK1", "DSK2", "DSK3", "DSK4")
