// The clip-event page of the snapshot registers (6321.2): the clip event a
// snapshot register of a user region stores for each frame memory the user
// region owns, beside the clip now on that frame memory's output.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/registers/snapshot_ops.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern const ButtonDef bt_snapshot_snapshot_attribute_clip_evrnt[];
extern const ListDef ls_snapshot_snapshot_attribute_clip_evrnt[];
extern const KnobDef nb_snapshot_snapshot_attribute_clip_evrnt[];
extern const PageProcDef pc_snapshot_snapshot_attribute_clip_evrnt;

int pc_snapshot_snapshot_attribute_clip_evrnt_create(int on);
int pc_snapshot_snapshot_attribute_clip_evrnt_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// What the page keeps of a frame memory's output.
struct CEOutput {
    char name[12]; // register name, first letter "M" main or "S" sub channel
    char type[4];  // "Blk", "Com", "Frz", "Thr", "Clp", "Fil"
};

// The clip on a frame memory's output.
struct CEClipStatus {
    int32_t index;    // in the frame-memory clip list, -1 none
    int32_t reserved; // 0
    int32_t frames;   // frame count of the clip
    int32_t start;    // frames, -1 none
    int32_t stop;     // frames, -1 none
};

// Page state, kept while the program runs.
extern int CE_FMUserReg[8];        // owning user region 1-8 of FM1-FM8, 0 none
extern CEOutput CE_Out[8];
extern CEClipStatus CE_ClipStatus[8];
extern int CE_LoopEnable[8];
extern int CE_ClipPair[4];         // "FM1&2", "FM3&4", "FM5&6", "FM7&8"
extern int CE_Fm_Sel;              // 1-8, 0 none
extern int CE_SubRegin_sel;        // 0-7, -1 none
extern int CE_SnapshotRegion;      // snapshot region of the owning user region
extern int CE_Regin_sel;           // user region 0-7, -1 none
extern int CE_ReginNo_sel;         // register 0-98, -1 none

// Back to the start-up state (tests).
void ClipEvent_ResetState();

inline constexpr PageTable PageRow_SnapshotClipEvent = {
    0x63210002, {"Snapshot", "Snapshot", "Attribute", "Clip Event"},
    {{OBJ_BA, &base_sub, 0x63210000}, {OBJ_VF, vf_snapshot, 2}, {OBJ_HF, hf_snapshot_snapshot, 1},
     {OBJ_BT, bt_snapshot_snapshot_attribute_clip_evrnt, 0}, {OBJ_LS, ls_snapshot_snapshot_attribute_clip_evrnt, 0},
     {OBJ_NB, nb_snapshot_snapshot_attribute_clip_evrnt, 0}, {OBJ_PC, &pc_snapshot_snapshot_attribute_clip_evrnt, 0}},
    0,
};
