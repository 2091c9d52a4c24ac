// The Frame Memory pages of the first frame-memory generation: the menu
// skeleton every page shows, the buttons most pages share, and the recall
// pages.
#pragma once

#include "qx2/framemem/a_fm.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

extern ColumnDef vf_fmem[];
extern TabDef hf_fmem_recall[], hf_fmem_edit[], hf_fmem_reposlock[], hf_fmem_file[], hf_fmem_animation[],
    hf_fmem_externalhdd[];
extern const ButtonDef bt_fmem_recall_thumbnail[], bt_fmem_recall_list[], bt_fmem_recall_fieldinvert[],
    bt_fmem_reposlock_repos[], bt_fmem_reposlock_lock[];
extern const ListDef ls_fmem_recall_list[];
extern const KnobDef nb_fmem_regsel[], nb_fmem_listsel[];
extern const PageProcDef pc_fmem_recall_thumbnail, pc_fmem_recall_list, pc_fmem_recall_fieldinvert,
    pc_fmem_reposlock_repos, pc_fmem_reposlock_lock;

// The Field Invert tab and page exist only on a reference switcher of the
// eight-bit family whose first switcher (if any) runs a high line format.
bool pc_fmem_fieldinvert_available();
// Hides tab 7 of the recall tab bar where Field Invert is not available.
void pc_fmem_fieldinvert_tab();

// Back to the start-up state (tests).
void pc_fmem_Reset();

inline constexpr PageTable PageRow_FmemRecallThumbnail = {
    0x21110000, {"Frame Memory", "Recall", "Recall Thumbnail"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 1}, {OBJ_HF, hf_fmem_recall, 1},
     {OBJ_BT, bt_fmem_recall_thumbnail, 0}, {OBJ_NB, nb_fmem_regsel, 0}, {OBJ_FM, fm_fmem_recall_thumbnail, 0},
     {OBJ_PC, &pc_fmem_recall_thumbnail, 0}},
    0,
};
inline constexpr PageTable PageRow_FmemRecallList = {
    0x21120000, {"Frame Memory", "Recall", "Recall List"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 1}, {OBJ_HF, hf_fmem_recall, 2}, {OBJ_BT, bt_fmem_recall_list, 0},
     {OBJ_LS, ls_fmem_recall_list, 0}, {OBJ_FM, fm_fmem_recall_list, 0}, {OBJ_NB, nb_fmem_listsel, 0},
     {OBJ_PC, &pc_fmem_recall_list, 0}},
    0,
};
inline constexpr PageTable PageRow_FmemRecallFieldInvert = {
    0x21170000, {"Frame Memory", "Recall", "Field Invert"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 1}, {OBJ_HF, hf_fmem_recall, 7},
     {OBJ_BT, bt_fmem_recall_fieldinvert, 0}, {OBJ_NB, nb_fmem_regsel, 0}, {OBJ_FM, fm_fmem_recall_fieldinvert, 0},
     {OBJ_PC, &pc_fmem_recall_fieldinvert, 0}},
    0,
};
inline constexpr PageTable PageRow_FmemReposLockRepos = {
    0x21310000, {"Frame Memory", "Reposition / Lock", "Reposition"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 3}, {OBJ_HF, hf_fmem_reposlock, 1},
     {OBJ_BT, bt_fmem_reposlock_repos, 0}, {OBJ_FM, fm_fmem_reposlock_repos, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_fmem_reposlock_repos, 0}},
    0,
};
inline constexpr PageTable PageRow_FmemReposLockLock = {
    0x21320000, {"Frame Memory", "Reposition / Lock", "Lock"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem, 3}, {OBJ_HF, hf_fmem_reposlock, 2},
     {OBJ_BT, bt_fmem_reposlock_lock, 0}, {OBJ_FM, fm_fmem_reposlock_lock, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_fmem_reposlock_lock, 0}},
    0,
};
