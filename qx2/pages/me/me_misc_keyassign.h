// The Key Assign page of a bank's Misc branch (1175, 1275, 1375, 1475): per
// programme output PGM1-PGM4 its output connector, its background mode and
// which of its four keys are enabled, from the switcher configuration
// lists of Engineering Setup; a Key button flips the key's enable state.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/objects/st_me_misc.h"
#include "qx2/pages/me/me_key.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern const TabDef hf_me_misc[], hf_me_misc_sub[];
extern const ButtonDef bt_me_misc_keyassign[];
extern const PageProcDef pc_me_misc_keyassign;

int pc_me_misc_keyassign_create(int flag);
int pc_me_misc_keyassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

namespace keyassign {

// The page's PGM configuration table, kept in key order.
struct PgmEntry {
    char name[16];
    char mode[16];
    char key[4][8];
    int32_t sort_key; // -1: cleared
};
constexpr int PGM_ENTRIES = 24;
extern PgmEntry SwcnfPgm[PGM_ENTRIES];
extern int SwcnfPgmMax;

// The page's work area: per bank index whether it is not in Multi Program 2,
// per programme its output text and background text.
struct KeyAssignWork {
    int8_t not_mp2[4];
    char out[4][10];
    char bkgd[4][16];
};
static_assert(sizeof(KeyAssignWork) == 108);
extern KeyAssignWork key_assign_list_wk;
extern int List_redraw, Recall_ME_Conf;

// Bank index of the page's tree: PGM/PST 3, M/E-1 0, M/E-2 1, M/E-3 2, 0
// for anything else.
int Now_disp_draw();
// One "PGM Config@List" value into the table: 0, -1 wrong field count, -2
// a name of another shape, -3 a digit outside 1-9, -4 no room.
int swcnfpgm_set(const char *value);
// Back to the state at program start (tests).
void KeyAssign_Reset();

} // namespace keyassign

#define ME_MISC_KEYASSIGN_ROW(id, bank, vf)                                                                        \
    {id, {bank, "Misc", "Key Assign"},                                                                              \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf, 7}, {OBJ_HF, hf_me_misc, 5}, {OBJ_BT, bt_me_misc_keyassign, 0},        \
      {OBJ_NB, NB_Non, 0}, {OBJ_ST, st_me_misc, 0}, {OBJ_PC, &pc_me_misc_keyassign, 0}},                           \
     0}

#define PageRows_MeMiscKeyAssign                                                                                   \
    ME_MISC_KEYASSIGN_ROW(0x11750000u, "M/E-1", vf_me1), ME_MISC_KEYASSIGN_ROW(0x12750000u, "M/E-2", vf_me2),      \
        ME_MISC_KEYASSIGN_ROW(0x13750000u, "M/E-3", vf_me3), ME_MISC_KEYASSIGN_ROW(0x14750000u, "PGM/PST", vf_pp)
