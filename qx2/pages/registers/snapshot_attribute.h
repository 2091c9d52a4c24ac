// The snapshot attribute page's cross-point hold side: the bus entries of
// the hold page by region class, the mapping between the decoded hold flags
// and those entries, and the building of a new hold text when the operator
// switches entries on or off.
#pragma once

#include <cstddef>
#include <cstdint>

// One bus of the cross-point hold list.
struct XptHoldEntry {
    char label[16];
    char state[4]; // "ON" or empty
};

constexpr int XPTHOLD_ENTRY_MAX = 1024;
constexpr int XPTHOLD_RTR_DESTINATIONS = 128;

extern XptHoldEntry XptHold[XPTHOLD_ENTRY_MAX];
extern int XptHold_Max;
// Bit n set when router level n + 1 is selected (all eight at start).
extern int SnapshotRTRLvl;

// Fill the bus labels of region 0-24 into XptHold and set XptHold_Max;
// returns the entry count, -1 for a region outside the table.
int xpthold_set_labels(int region);

// The entry count of a region's hold list (M/E 9 or 8, Sub 7, user 60 or
// 52 without monitor buses, VQE 1, router 1024), -1 outside the table.
int xpthold_entry_count(int region);

// Decoded hold flags (the decoder's order, nflags of them) to one state per
// entry (entries, xpthold_entry_count(region) of them). Returns the entry
// count, -1 for an unknown region.
int xpthold_entries_from_flags(int region, const uint8_t *flags, int nflags, uint8_t *entries);

// Build the new hold text after "ON" (on 1) or "OFF" (on 0): every selected
// row takes the pressed value, every other row keeps its state; for the
// router a selected destination row (row r = destination r + 1) changes
// only its levels selected in rtr_levels. entries: the current state of
// every entry; selected: one 0/1 per list row (count entries, or 128 rows
// for the router). Returns 0 with the text in out, 1 when nothing is to
// be sent (router without a selected row and level), -1 on bad arguments.
int xpthold_xpthold_sel(int region, const uint8_t *entries, int count, const uint8_t *selected, int rows, int on,
                        int rtr_levels, char *out, size_t out_size);

// The command line that stores a hold text for one register (number from
// 1) of region 0-24; 0, or -1 when the region is unknown or out is short.
int xpthold_command(int region, int number, const char *text, char *out, size_t out_size);

// Back to the start-up state (tests).
void XptHold_ResetState();

// ---- the attribute page 6321 and the cross-point hold pages 6321.1 / 6321.101

#include "qx2/objects/objects.h"
#include "qx2/pages/registers/snapshot_ops.h"
#include "qx2/runtime/page.h"

// Knob layout shown (0 normal, 1 dissolve duration, 2 GPI port, 3 both,
// 4 router; -1 rebuild) and the temporary duration last received (-1 none).
extern int SSAttri_Knob, SSAttri_TempDur;
extern int SnapshotRTRLvlID;
extern int XptHold_Reg_redraw;

extern const ListDef ls_snapshot_snapshot_attribute[];
extern const ListDef ls_snapshot_snapshot_attribute_xpthold[], ls_snapshot_snapshot_attribute_xpthold_router[];
extern const ButtonDef bt_snapshot_snapshot_attribute[];
extern const ButtonDef bt_snapshot_snapshot_attribute_xpthold[], bt_snapshot_snapshot_attribute_xpthold_router[];
extern const KnobDef nb_snapshot_snapshot_attribute_normal[], nb_snapshot_snapshot_attribute_dur[],
    nb_snapshot_snapshot_attribute_gpi[], nb_snapshot_snapshot_attribute_durgpi[],
    nb_snapshot_snapshot_attribute_router[];
extern const KnobDef nb_snapshot_snapshot_attribute_xpthold[], nb_snapshot_snapshot_attribute_xpthold_router[];
extern const PageProcDef pc_snapshot_snapshot_attribute, pc_snapshot_snapshot_attribute_xpthold;

int pc_snapshot_snapshot_attribute_create(int on);
int pc_snapshot_snapshot_attribute_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_snapshot_snapshot_attribute_xpthold_create(int on);
int pc_snapshot_snapshot_attribute_xpthold_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// The hold list's object id (apart from list 1, which the snapshot list
// machinery writes).
constexpr int XPTHOLD_LIST = 3;

inline constexpr PageTable PageRow_SnapshotAttribute = {
    0x63210000u, {"Snapshot", "Snapshot", "Attribute"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_snapshot, 2}, {OBJ_HF, hf_snapshot_snapshot, 1},
     {OBJ_LS, ls_snapshot_snapshot_attribute, 0}, {OBJ_BT, bt_snapshot_snapshot_attribute, 0},
     {OBJ_NB, nb_snapshot_snapshot_attribute_normal, 0}, {OBJ_PC, &pc_snapshot_snapshot_attribute, 0}},
    0,
};
inline constexpr PageTable PageRow_SnapshotXptHold = {
    0x63210001u, {"Snapshot", "Snapshot", "Attribute", "Xpt Hold"},
    {{OBJ_BA, &base_sub, 0x63210000}, {OBJ_LS, ls_snapshot_snapshot_attribute_xpthold, 0},
     {OBJ_BT, bt_snapshot_snapshot_attribute_xpthold, 0}, {OBJ_NB, nb_snapshot_snapshot_attribute_xpthold, 0},
     {OBJ_PC, &pc_snapshot_snapshot_attribute_xpthold, 0}},
    0,
};
inline constexpr PageTable PageRow_SnapshotXptHoldRouter = {
    0x63210101u, {"Snapshot", "Snapshot", "Attribute", "Xpt Hold"},
    {{OBJ_BA, &base_sub, 0x63210000}, {OBJ_LS, ls_snapshot_snapshot_attribute_xpthold_router, 0},
     {OBJ_BT, bt_snapshot_snapshot_attribute_xpthold_router, 0},
     {OBJ_NB, nb_snapshot_snapshot_attribute_xpthold_router, 0}, {OBJ_PC, &pc_snapshot_snapshot_attribute_xpthold, 0}},
    0,
};
