// Lock, Copy, Move, Swap, Delete and Rename pages of the master snapshot
// registers (6312-6317) and of the shotbox registers (6412-6417). A master
// operation is one switcher command; a shotbox copy, move, swap or delete
// is a series of store and rename commands built from the mirror.
#pragma once

#include "qx2/pages/registers/masterss.h"
#include "qx2/pages/registers/shotbox.h"

#include <cstdint>

extern const ListDef ls_snapshot_masterss_single[], ls_snapshot_masterss_dual[], ls_snapshot_masterss_rename[];
extern const ListDef ls_shotbox_register_single[], ls_shotbox_register_dual[], ls_shotbox_register_rename[];
extern const ButtonDef bt_snapshot_masterss_lock[], bt_snapshot_masterss_copy[], bt_snapshot_masterss_move[],
    bt_snapshot_masterss_swap[], bt_snapshot_masterss_delete[], bt_snapshot_masterss_rename[];
extern const ButtonDef bt_shotbox_register_lock[], bt_shotbox_register_copy[], bt_shotbox_register_move[],
    bt_shotbox_register_swap[], bt_shotbox_register_delete[], bt_shotbox_register_rename[];
extern const KnobDef nb_snapshot_masterss_single[], nb_snapshot_masterss_dual[], nb_snapshot_masterss_swap[],
    nb_snapshot_masterss_rename[];
extern const KnobDef nb_shotbox_register_single[], nb_shotbox_register_dual[], nb_shotbox_register_swap[],
    nb_shotbox_register_rename[];

#define REGOPS_PAGE(name)                                                                                      \
    int name##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);                              \
    int name##_create(int flag);                                                                               \
    extern const PageProcDef name;
REGOPS_PAGE(pc_snapshot_masterss_lock)
REGOPS_PAGE(pc_snapshot_masterss_copy)
REGOPS_PAGE(pc_snapshot_masterss_move)
REGOPS_PAGE(pc_snapshot_masterss_swap)
REGOPS_PAGE(pc_snapshot_masterss_delete)
REGOPS_PAGE(pc_snapshot_masterss_rename)
REGOPS_PAGE(pc_shotbox_register_lock)
REGOPS_PAGE(pc_shotbox_register_copy)
REGOPS_PAGE(pc_shotbox_register_move)
REGOPS_PAGE(pc_shotbox_register_swap)
REGOPS_PAGE(pc_shotbox_register_delete)
REGOPS_PAGE(pc_shotbox_register_rename)
#undef REGOPS_PAGE

// Master pages carry the snapshot tab column (Master Snapshot lit);
// shotbox pages only their tab row.
#define REGOPS_ROW(var, id, p1, p2, p3, hfdef, tab, ls, bt, nb, pc)                                               \
    inline constexpr PageTable var = {                                                                         \
        id, {p1, p2, p3},                                                                                      \
        {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_snapshot, 1}, {OBJ_HF, hfdef, tab}, {OBJ_BT, bt, 0},             \
         {OBJ_LS, ls, 0}, {OBJ_NB, nb, 0}, {OBJ_PC, &pc, 0}},                                                   \
        0,                                                                                                     \
    };
#define REGOPS_ROW_SHOTBOX(var, id, p1, p2, p3, hfdef, tab, ls, bt, nb, pc)                                       \
    inline constexpr PageTable var = {                                                                         \
        id, {p1, p2, p3},                                                                                      \
        {{OBJ_BA, &base_main, 0}, {OBJ_HF, hfdef, tab}, {OBJ_BT, bt, 0}, {OBJ_LS, ls, 0}, {OBJ_NB, nb, 0},         \
         {OBJ_PC, &pc, 0}},                                                                                    \
        0,                                                                                                     \
    };
REGOPS_ROW(PageRow_MasterSSLock, 0x63120000, "Snapshot", "Master Snapshot", "Lock", hf_snapshot_masterss, 2,
           ls_snapshot_masterss_single, bt_snapshot_masterss_lock, nb_snapshot_masterss_single, pc_snapshot_masterss_lock)
REGOPS_ROW(PageRow_MasterSSCopy, 0x63130000, "Snapshot", "Master Snapshot", "Copy", hf_snapshot_masterss, 3,
           ls_snapshot_masterss_dual, bt_snapshot_masterss_copy, nb_snapshot_masterss_dual, pc_snapshot_masterss_copy)
REGOPS_ROW(PageRow_MasterSSMove, 0x63140000, "Snapshot", "Master Snapshot", "Move", hf_snapshot_masterss, 4,
           ls_snapshot_masterss_dual, bt_snapshot_masterss_move, nb_snapshot_masterss_dual, pc_snapshot_masterss_move)
REGOPS_ROW(PageRow_MasterSSSwap, 0x63150000, "Snapshot", "Master Snapshot", "Swap", hf_snapshot_masterss, 5,
           ls_snapshot_masterss_dual, bt_snapshot_masterss_swap, nb_snapshot_masterss_swap, pc_snapshot_masterss_swap)
REGOPS_ROW(PageRow_MasterSSDelete, 0x63160000, "Snapshot", "Master Snapshot", "Delete", hf_snapshot_masterss, 6,
           ls_snapshot_masterss_single, bt_snapshot_masterss_delete, nb_snapshot_masterss_single,
           pc_snapshot_masterss_delete)
REGOPS_ROW(PageRow_MasterSSRename, 0x63170000, "Snapshot", "Master Snapshot", "Rename", hf_snapshot_masterss, 7,
           ls_snapshot_masterss_rename, bt_snapshot_masterss_rename, nb_snapshot_masterss_rename,
           pc_snapshot_masterss_rename)
REGOPS_ROW_SHOTBOX(PageRow_ShotboxLock, 0x64120000, "Shotbox", "Register", "Lock", hf_shotbox_register, 2,
           ls_shotbox_register_single, bt_shotbox_register_lock, nb_shotbox_register_single, pc_shotbox_register_lock)
REGOPS_ROW_SHOTBOX(PageRow_ShotboxCopy, 0x64130000, "Shotbox", "Register", "Copy", hf_shotbox_register, 3,
           ls_shotbox_register_dual, bt_shotbox_register_copy, nb_shotbox_register_dual, pc_shotbox_register_copy)
REGOPS_ROW_SHOTBOX(PageRow_ShotboxMove, 0x64140000, "Shotbox", "Register", "Move", hf_shotbox_register, 4,
           ls_shotbox_register_dual, bt_shotbox_register_move, nb_shotbox_register_dual, pc_shotbox_register_move)
REGOPS_ROW_SHOTBOX(PageRow_ShotboxSwap, 0x64150000, "Shotbox", "Register", "Swap", hf_shotbox_register, 5,
           ls_shotbox_register_dual, bt_shotbox_register_swap, nb_shotbox_register_swap, pc_shotbox_register_swap)
REGOPS_ROW_SHOTBOX(PageRow_ShotboxDelete, 0x64160000, "Shotbox", "Register", "Delete", hf_shotbox_register, 6,
           ls_shotbox_register_single, bt_shotbox_register_delete, nb_shotbox_register_single,
           pc_shotbox_register_delete)
REGOPS_ROW_SHOTBOX(PageRow_ShotboxRename, 0x64170000, "Shotbox", "Register", "Rename", hf_shotbox_register, 7,
           ls_shotbox_register_rename, bt_shotbox_register_rename, nb_shotbox_register_rename,
           pc_shotbox_register_rename)
#undef REGOPS_ROW
#undef REGOPS_ROW_SHOTBOX
