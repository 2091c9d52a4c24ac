// Snapshot status page 6300: the 99 snapshot registers as a 10 x 10 grid
// coloured by state, a detail row of the regions that hold the selected
// register, and Lock, Copy From / To, Delete and Rename on every region
// that holds it. Everything is read from the register cache.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/registers/snapshot_ops.h"
#include "qx2/runtime/page.h"

#include <cstdint>

struct SnapshotStatusEntry {
    int32_t number;       // 1-99
    int32_t locked;       // 1 when a region that holds it has it locked
    int32_t empty;        // 1 when no region holds it
    char name[12];        // name, or the number as text when empty
    int32_t first_region; // first region (snapshot region table) that holds it
};

constexpr int SNAPSHOT_STATUS_COUNT = 99;

extern SnapshotStatusEntry Snapshot_Status[SNAPSHOT_STATUS_COUNT];
extern int SnapshotStatusSel;  // 0-98
extern int SnapshotStatusProc; // busy: a command went out, no list notification yet
extern int SnapshotFromBuf, SnapshotToBuf; // 1-99, 0 none
extern char SnapshotFromStr[128], SnapshotToStr[128];
extern int Status_Lock_Bt, Status_From_Bt, Status_To_Bt, Status_Delete_Bt, Status_Rename_Bt;

extern const ButtonDef bt_snapshot_status[];
extern const KnobDef nb_snapshot_status[];
extern const PageProcDef pc_snapshot_status;

int pc_snapshot_status_create(int flag);
int pc_snapshot_status_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// Rebuilds the table from the register cache.
int snapshot_status_rebuild();
// Register (1-99) whose cell holds the point, 0 for none.
int snapshot_status_cell_at(int x, int y);
// Cell rectangle of register 1-99; -1 for register 0 or out of range.
int snapshot_status_cell_rect(int n, int *x1, int *y1, int *x2, int *y2);
// Region bitmap of register n (1-99): the bits of every region holding it.
uint32_t snapshot_status_bitmap(int n);
// The page with the snapshot tab column, no tab lit.
inline constexpr PageTable PageRow_SnapshotStatus = {
    0x63000000, {"Snapshot", "Status"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_snapshot, 0}, {OBJ_BT, bt_snapshot_status, 0}, {OBJ_NB, nb_snapshot_status, 0},
     {OBJ_PC, &pc_snapshot_status, 0}},
    0,
};
