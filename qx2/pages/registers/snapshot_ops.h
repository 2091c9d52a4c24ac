// The snapshot register operation pages: lock, copy, move, swap, delete and
// rename a block of snapshot registers (pages 6322 to 6327), and the side
// and top tabs every snapshot register page shows.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

// Side tabs of the snapshot register pages and top tabs of the
// "Snapshot@Snapshot" pages.
extern ColumnDef vf_snapshot[];
// The last number of an OBJ_HF entry in the page rows picks the lit tab: Lock 2, Copy 3, Move 4,
// Swap 5, Delete 6, Rename 7. Reordering this table means renumbering those rows.
extern TabDef hf_snapshot_snapshot[];

// Lock and Delete share the single list, and Copy, Move and Swap share the dual one, so an edit to
// either table shows on several pages.
extern const ListDef ls_snapshot_snapshot_single[], ls_snapshot_snapshot_dual[], ls_snapshot_snapshot_rename[];
extern const ButtonDef bt_snapshot_snapshot_lock[], bt_snapshot_snapshot_copy1[], bt_snapshot_snapshot_move1[],
    bt_snapshot_snapshot_swap1[], bt_snapshot_snapshot_delete[], bt_snapshot_snapshot_rename[];
// Unlike the lists, the knob tables are not shared: each of the six pages names its own.
extern const KnobDef nb_snapshot_snapshot_lock[], nb_snapshot_snapshot_copy[], nb_snapshot_snapshot_move[],
    nb_snapshot_snapshot_swap[], nb_snapshot_snapshot_delete[], nb_snapshot_snapshot_rename[];
extern const PageProcDef pc_snapshot_snapshot_lock, pc_snapshot_snapshot_copy, pc_snapshot_snapshot_move,
    pc_snapshot_snapshot_swap, pc_snapshot_snapshot_delete, pc_snapshot_snapshot_rename;

// Names the tab and column tables for their display rules (start-up).
int snapshot_ops_register_tables();

// The high half of the first value spells the page number in hex digits, so 0x63220000 is page
// 6322. The row holds only addresses and small numbers, which is why it can be a constexpr object
// in a header. OBJ_VF 2 lights the same side tab on all six pages.
inline constexpr PageTable PageRow_SnapshotLock = {
    0x63220000, {"Snapshot", "Snapshot", "Lock"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_snapshot, 2}, {OBJ_HF, hf_snapshot_snapshot, 2},
     {OBJ_BT, bt_snapshot_snapshot_lock, 0}, {OBJ_LS, ls_snapshot_snapshot_single, 0},
     {OBJ_NB, nb_snapshot_snapshot_lock, 0}, {OBJ_PC, &pc_snapshot_snapshot_lock, 0}},
    0,
};
// Differs from the Move and Swap rows only in page number, name, tab number, buttons, knobs and
// page procedure.
inline constexpr PageTable PageRow_SnapshotCopy = {
    0x63230000, {"Snapshot", "Snapshot", "Copy"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_snapshot, 2}, {OBJ_HF, hf_snapshot_snapshot, 3},
     {OBJ_BT, bt_snapshot_snapshot_copy1, 0}, {OBJ_LS, ls_snapshot_snapshot_dual, 0},
     {OBJ_NB, nb_snapshot_snapshot_copy, 0}, {OBJ_PC, &pc_snapshot_snapshot_copy, 0}},
    0,
};
inline constexpr PageTable PageRow_SnapshotMove = {
    0x63240000, {"Snapshot", "Snapshot", "Move"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_snapshot, 2}, {OBJ_HF, hf_snapshot_snapshot, 4},
     {OBJ_BT, bt_snapshot_snapshot_move1, 0}, {OBJ_LS, ls_snapshot_snapshot_dual, 0},
     {OBJ_NB, nb_snapshot_snapshot_move, 0}, {OBJ_PC, &pc_snapshot_snapshot_move, 0}},
    0,
};
inline constexpr PageTable PageRow_SnapshotSwap = {
    0x63250000, {"Snapshot", "Snapshot", "Swap"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_snapshot, 2}, {OBJ_HF, hf_snapshot_snapshot, 5},
     {OBJ_BT, bt_snapshot_snapshot_swap1, 0}, {OBJ_LS, ls_snapshot_snapshot_dual, 0},
     {OBJ_NB, nb_snapshot_snapshot_swap, 0}, {OBJ_PC, &pc_snapshot_snapshot_swap, 0}},
    0,
};
inline constexpr PageTable PageRow_SnapshotDelete = {
    0x63260000, {"Snapshot", "Snapshot", "Delete"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_snapshot, 2}, {OBJ_HF, hf_snapshot_snapshot, 6},
     {OBJ_BT, bt_snapshot_snapshot_delete, 0}, {OBJ_LS, ls_snapshot_snapshot_single, 0},
     {OBJ_NB, nb_snapshot_snapshot_delete, 0}, {OBJ_PC, &pc_snapshot_snapshot_delete, 0}},
    0,
};
// In these rows the tab number equals the last digit of the page number, 2 for page 6322 up to 7
// here.
inline constexpr PageTable PageRow_SnapshotRename = {
    0x63270000, {"Snapshot", "Snapshot", "Rename"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_snapshot, 2}, {OBJ_HF, hf_snapshot_snapshot, 7},
     {OBJ_BT, bt_snapshot_snapshot_rename, 0}, {OBJ_LS, ls_snapshot_snapshot_rename, 0},
     {OBJ_NB, nb_snapshot_snapshot_rename, 0}, {OBJ_PC, &pc_snapshot_snapshot_rename, 0}},
    0,
};
