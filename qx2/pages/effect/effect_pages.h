// The Effect menu's pages: Master Timeline (6211-6217), Effect 1-99
// (6221-6227) and the three User VQE wipe banks (6231-6257), with their
// tab bars, lists, buttons and knob tables and the rows of the page table.
#pragma once

#include "qx2/objects/hfvf.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern ColumnDef vf_effect[];
extern TabDef hf_effect_mastertl[];

// Registers the tab tables with the tab rules (start-up).
int effect_pages_register_tables();

#define EFFECT_PAGE_PROC(name)                                                                                   \
    int name##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);                              \
    int name##_create(int flag);                                                                               \
    extern const PageProcDef name;

// ---- Master Timeline Store and Edit ------------------------------------------------

extern const ListDef ls_effect_mastertl_store[];
extern const ButtonDef bt_effect_mastertl_store[], bt_effect_mastertl_store_edit[];
extern const KnobDef nb_effect_mastertl_store[], nb_effect_mastertl_store_edit[],
    nb_effect_mastertl_store_edit_assign[];
EFFECT_PAGE_PROC(pc_effect_mastertl_store)
EFFECT_PAGE_PROC(pc_effect_mastertl_store_edit)

// Slot of an edit-grid cell (-1 none) and its selection (tests).
int mastertl_edit_cell(int row, int column);
int mastertl_edit_selected(int row, int column);

inline constexpr PageTable PageRow_EffectMasterTLStore = {
    0x62110000, {"Effect", "Master Timeline", "Store"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_effect, 1}, {OBJ_HF, hf_effect_mastertl, 1},
     {OBJ_LS, ls_effect_mastertl_store, 0}, {OBJ_BT, bt_effect_mastertl_store, 0},
     {OBJ_NB, nb_effect_mastertl_store, 0}, {OBJ_PC, &pc_effect_mastertl_store, 0}},
    0,
};
inline constexpr PageTable PageRow_EffectMasterTLStoreEdit = {
    0x62110001, {"Effect", "Master Timeline", "Store", "Edit"},
    {{OBJ_BA, &base_sub, 0x62110000}, {OBJ_VF, vf_effect, 1}, {OBJ_HF, hf_effect_mastertl, 1},
     {OBJ_BT, bt_effect_mastertl_store_edit, 0}, {OBJ_NB, nb_effect_mastertl_store_edit, 0},
     {OBJ_PC, &pc_effect_mastertl_store_edit, 0}},
    0,
};
