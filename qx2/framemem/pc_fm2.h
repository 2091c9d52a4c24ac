// The Frame Memory pages of the second frame-memory generation: the menu
// skeleton, the status page and the still and clip recall pages.
#pragma once

#include "qx2/framemem/a_fm2.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

extern ColumnDef vf_fmem2[];
extern TabDef hf_fmem2_still[], hf_fmem2_clip[], hf_fmem2_repositionlock[], hf_fmem2_file[];
extern TabDef hf_fmem2_externalhdd[];
extern const ButtonDef bt_fmem2_status[], bt_fmem2_still_recall[], bt_fmem2_clip_recall[];
extern const ListDef ls_fmem2_clip_recall[];
extern const KnobDef nb_fmem2_still_recall[], nb_fmem2_clip_recall[];
extern const PageProcDef pc_fmem2_status, pc_fmem2_still_recall, pc_fmem2_clip_recall;

// Start-up: names the tab and column tables for their display rules.
int pc_fmem2_register_tables();
// Back to the start-up state (tests).
void pc_fmem2_Reset();

inline constexpr PageTable PageRow_Fmem2Status = {
    0x25000000, {"Frame Memory", "Status"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 0}, {OBJ_BT, bt_fmem2_status, 0}, {OBJ_PC, &pc_fmem2_status, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2StillRecall = {
    0x25110000, {"Frame Memory", "Still", "Recall"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 1}, {OBJ_HF, hf_fmem2_still, 1},
     {OBJ_BT, bt_fmem2_still_recall, 0}, {OBJ_LS, ls_fmem2_clip_recall, 0}, {OBJ_NB, nb_fmem2_still_recall, 0},
     {OBJ_FM2, fm_fmem2_still_recall, 0}, {OBJ_PC, &pc_fmem2_still_recall, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2ClipRecall = {
    0x25210000, {"Frame Memory", "Clip", "Recall"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 2}, {OBJ_HF, hf_fmem2_clip, 1},
     {OBJ_BT, bt_fmem2_clip_recall, 0}, {OBJ_LS, ls_fmem2_clip_recall, 0}, {OBJ_NB, nb_fmem2_clip_recall, 0},
     {OBJ_FM2, fm_fmem2_clip_recall, 0}, {OBJ_PC, &pc_fmem2_clip_recall, 0}},
    0,
};
