// The Effect menu's pages: Master Timeline (6211-6217), Effect 1-99
// (6221-6227) and the three User VQE wipe banks (6231-6257), with their
// tab bars, lists, buttons and knob tables and the rows of the page table.
#pragma once

#include "qx2/objects/hfvf.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// One column table serves all the page groups; the number beside it in an OBJ_VF entry tells them
// apart. The rows pass 1 for Master Timeline, 2 for Effect 1-99, 3 to 5 for the wipe banks and 6
// for DEV/PBUS, so a column inserted in the middle means renumbering the rows behind it.
extern ColumnDef vf_effect[];
// Each page group has a tab table of its own, and its rows give the tab number beside the table.
// Numbers run from 1 to 7 and equal the fourth hex digit of the page id: Delete is tab 6 in
// 0x62160000 and in 0x62260000. Like vf_effect, and unlike the lists, buttons and knobs, these
// tables are not const.
extern TabDef hf_effect_mastertl[];

// Registers the tab tables with the tab rules (start-up).
int effect_pages_register_tables();

// Declares the three symbols of a page object: name_proc for messages, name_create for opening and
// closing, and the PageProcDef that joins them and whose address goes into the OBJ_PC entry of the
// page row. A definition must be written for each symbol a row or caller refers to, or the link
// fails. The last declaration brings its own semicolon, so uses are written without one.
#define EFFECT_PAGE_PROC(name)                                                                                   \
    int name##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);                              \
    int name##_create(int flag);                                                                               \
    extern const PageProcDef name;

// ---- Master Timeline Store and Edit ------------------------------------------------

extern const ListDef ls_effect_mastertl_store[];
// The extern matters on these const tables: a const array at namespace scope has internal linkage
// by default, so the file that defines one must see this declaration first, or other files can't
// link to it.
extern const ButtonDef bt_effect_mastertl_store[], bt_effect_mastertl_store_edit[];
// The Store row names the first table and the Edit row the second. The _assign table stands in no
// row, so changing a row does not bring it in.
extern const KnobDef nb_effect_mastertl_store[], nb_effect_mastertl_store_edit[],
    nb_effect_mastertl_store_edit_assign[];
// Store and Edit are separate page objects with their own message and create functions, although
// Edit is reached under the id of Store.
EFFECT_PAGE_PROC(pc_effect_mastertl_store)
EFFECT_PAGE_PROC(pc_effect_mastertl_store_edit)

// Slot of an edit-grid cell (-1 none) and its selection (tests).
int mastertl_edit_cell(int row, int column);
// Takes the same row and column as mastertl_edit_cell.
int mastertl_edit_selected(int row, int column);

// The upper half of the id spells the menu number in hex digits: 0x62110000 is page 6211, and the
// lower half, here 0, counts the pages beneath it. Each object entry holds a kind, a pointer and a
// number, such as the column for OBJ_VF and the tab for OBJ_HF. Being inline constexpr, the row
// can sit in a header that many files include and still be one object, and its pointers must be
// addresses known at compile time.
inline constexpr PageTable PageRow_EffectMasterTLStore = {
    0x62110000, {"Effect", "Master Timeline", "Store"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_effect, 1}, {OBJ_HF, hf_effect_mastertl, 1},
     {OBJ_LS, ls_effect_mastertl_store, 0}, {OBJ_BT, bt_effect_mastertl_store, 0},
     {OBJ_NB, nb_effect_mastertl_store, 0}, {OBJ_PC, &pc_effect_mastertl_store, 0}},
    0,
};
// A sub-page differs from a full page in three ways: it uses base_sub instead of base_main, it
// puts the id of its parent, 0x62110000, in the number slot of that entry, and its own id differs
// from the parent in the lower half. It keeps column 1 and tab 1 of Store and has no list entry.
// If the id of Store changes, the copy here must change with it.
inline constexpr PageTable PageRow_EffectMasterTLStoreEdit = {
    0x62110001, {"Effect", "Master Timeline", "Store", "Edit"},
    {{OBJ_BA, &base_sub, 0x62110000}, {OBJ_VF, vf_effect, 1}, {OBJ_HF, hf_effect_mastertl, 1},
     {OBJ_BT, bt_effect_mastertl_store_edit, 0}, {OBJ_NB, nb_effect_mastertl_store_edit, 0},
     {OBJ_PC, &pc_effect_mastertl_store_edit, 0}},
    0,
};

// ---- Master Timeline Lock, Copy, Move, Swap, Delete, Rename ----------------------------

extern const ListDef ls_effect_mastertl_single[], ls_effect_mastertl_dual[], ls_effect_mastertl_rename[];
// One button table per command, though the lists are shared: Lock and Delete use the single list,
// Copy, Move and Swap the dual one, and Rename has its own.
extern const ButtonDef bt_effect_mastertl_lock[], bt_effect_mastertl_copy[], bt_effect_mastertl_move[],
    bt_effect_mastertl_swap[], bt_effect_mastertl_delete[], bt_effect_mastertl_rename[];
// Knob tables are also kept per command, so a knob can change on one of these pages without
// touching the other five.
extern const KnobDef nb_effect_mastertl_lock[], nb_effect_mastertl_copy[], nb_effect_mastertl_move[],
    nb_effect_mastertl_swap[], nb_effect_mastertl_delete[], nb_effect_mastertl_rename[];
// These must be declared ahead of the rows below, which take the address of each object in a
// constant expression.
EFFECT_PAGE_PROC(pc_effect_mastertl_lock)
EFFECT_PAGE_PROC(pc_effect_mastertl_copy)
EFFECT_PAGE_PROC(pc_effect_mastertl_move)
EFFECT_PAGE_PROC(pc_effect_mastertl_swap)
EFFECT_PAGE_PROC(pc_effect_mastertl_delete)
EFFECT_PAGE_PROC(pc_effect_mastertl_rename)

#define EFFECT_PAGE_ROW(var, id, p1, p2, p3, vfentry, hf, tab, ls, bt, nb, pc)                                     \
    inline constexpr PageTable var = {                                                                         \
        id, {p1, p2, p3},                                                                                      \
        {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_effect, vfentry}, {OBJ_HF, hf, tab}, {OBJ_LS, ls, 0},            \
         {OBJ_BT, bt, 0}, {OBJ_NB, nb, 0}, {OBJ_PC, &pc, 0}},                                                   \
        0,                                                                                                     \
    };
EFFECT_PAGE_ROW(PageRow_EffectMasterTLLock, 0x62120000, "Effect", "Master Timeline", "Lock", 1, hf_effect_mastertl, 2,
                ls_effect_mastertl_single, bt_effect_mastertl_lock, nb_effect_mastertl_lock, pc_effect_mastertl_lock)
EFFECT_PAGE_ROW(PageRow_EffectMasterTLCopy, 0x62130000, "Effect", "Master Timeline", "Copy", 1, hf_effect_mastertl, 3,
                ls_effect_mastertl_dual, bt_effect_mastertl_copy, nb_effect_mastertl_copy, pc_effect_mastertl_copy)
EFFECT_PAGE_ROW(PageRow_EffectMasterTLMove, 0x62140000, "Effect", "Master Timeline", "Move", 1, hf_effect_mastertl, 4,
                ls_effect_mastertl_dual, bt_effect_mastertl_move, nb_effect_mastertl_move, pc_effect_mastertl_move)
EFFECT_PAGE_ROW(PageRow_EffectMasterTLSwap, 0x62150000, "Effect", "Master Timeline", "Swap", 1, hf_effect_mastertl, 5,
                ls_effect_mastertl_dual, bt_effect_mastertl_swap, nb_effect_mastertl_swap, pc_effect_mastertl_swap)
EFFECT_PAGE_ROW(PageRow_EffectMasterTLDelete, 0x62160000, "Effect", "Master Timeline", "Delete", 1, hf_effect_mastertl,
                6, ls_effect_mastertl_single, bt_effect_mastertl_delete, nb_effect_mastertl_delete,
                pc_effect_mastertl_delete)
EFFECT_PAGE_ROW(PageRow_EffectMasterTLRename, 0x62170000, "Effect", "Master Timeline", "Rename", 1, hf_effect_mastertl,
                7, ls_effect_mastertl_rename, bt_effect_mastertl_rename, nb_effect_mastertl_rename,
                pc_effect_mastertl_rename)

// ---- Effect 1-99 ----------------------------------------------------------------------

extern TabDef hf_effect_effect[];
// Shared by every group from here on: Effect 1-99, the three wipe banks and DEV/PBUS. A change to
// one of these lists shows on all the pages that name it; the single list, for example, serves
// Attribute, Lock and Delete.
extern const ListDef ls_effect_effect_single[], ls_effect_effect_dual[], ls_effect_effect_rename[];
// Shared like the lists, so a button command here has to suit each group that uses it. The rows
// name the plain tables; copy1, move1 and swap1 stand in no row.
extern const ButtonDef bt_effect_effect_attribute[], bt_effect_effect_lock[], bt_effect_effect_copy[],
    bt_effect_effect_copy1[], bt_effect_effect_move[], bt_effect_effect_move1[], bt_effect_effect_swap[],
    bt_effect_effect_swap1[], bt_effect_effect_delete[], bt_effect_effect_rename[];
// Attribute is where the groups part: Effect 1-99 takes nb_effect_effect_attribute, while the wipe
// banks take nb_effect_effx00_attribute. The two _dur tables stand in no row. The other tables
// here serve Effect 1-99 and the wipe banks alike, and DEV/PBUS has its own set further down.
extern const KnobDef nb_effect_effect_attribute[], nb_effect_effect_attribute_dur[], nb_effect_effx00_attribute[],
    nb_effect_effx00_attribute_dur[], nb_effect_effect_lock[], nb_effect_effect_delete[], nb_effect_effect_copy[],
    nb_effect_effect_move[], nb_effect_effect_swap[], nb_effect_effect_rename[];
// Seven pages here against six for Master Timeline after Store; Attribute takes tab 1, the place
// Store has there, so Lock to Rename keep tabs 2 to 7 in both groups.
EFFECT_PAGE_PROC(pc_effect_effect_attribute)
EFFECT_PAGE_PROC(pc_effect_effect_lock)
EFFECT_PAGE_PROC(pc_effect_effect_copy)
EFFECT_PAGE_PROC(pc_effect_effect_move)
EFFECT_PAGE_PROC(pc_effect_effect_swap)
EFFECT_PAGE_PROC(pc_effect_effect_delete)
EFFECT_PAGE_PROC(pc_effect_effect_rename)

EFFECT_PAGE_ROW(PageRow_EffectAttribute, 0x62210000, "Effect", "Effect 1-99", "Attribute", 2, hf_effect_effect, 1,
                ls_effect_effect_single, bt_effect_effect_attribute, nb_effect_effect_attribute,
                pc_effect_effect_attribute)
EFFECT_PAGE_ROW(PageRow_EffectLock, 0x62220000, "Effect", "Effect 1-99", "Lock", 2, hf_effect_effect, 2,
                ls_effect_effect_single, bt_effect_effect_lock, nb_effect_effect_lock, pc_effect_effect_lock)
EFFECT_PAGE_ROW(PageRow_EffectCopy, 0x62230000, "Effect", "Effect 1-99", "Copy/Merge", 2, hf_effect_effect, 3,
                ls_effect_effect_dual, bt_effect_effect_copy, nb_effect_effect_copy, pc_effect_effect_copy)
EFFECT_PAGE_ROW(PageRow_EffectMove, 0x62240000, "Effect", "Effect 1-99", "Move", 2, hf_effect_effect, 4,
                ls_effect_effect_dual, bt_effect_effect_move, nb_effect_effect_move, pc_effect_effect_move)
EFFECT_PAGE_ROW(PageRow_EffectSwap, 0x62250000, "Effect", "Effect 1-99", "Swap", 2, hf_effect_effect, 5,
                ls_effect_effect_dual, bt_effect_effect_swap, nb_effect_effect_swap, pc_effect_effect_swap)
EFFECT_PAGE_ROW(PageRow_EffectDelete, 0x62260000, "Effect", "Effect 1-99", "Delete", 2, hf_effect_effect, 6,
                ls_effect_effect_single, bt_effect_effect_delete, nb_effect_effect_delete, pc_effect_effect_delete)
EFFECT_PAGE_ROW(PageRow_EffectRename, 0x62270000, "Effect", "Effect 1-99", "Rename", 2, hf_effect_effect, 7,
                ls_effect_effect_rename, bt_effect_effect_rename, nb_effect_effect_rename, pc_effect_effect_rename)

// ---- User VQE wipe banks 101-199, 201-299, 301-399 ------------------------------------

extern TabDef hf_effect_eff100[], hf_effect_eff200[], hf_effect_eff300[];
// Expands to seven page objects, 21 declarations in all. With P as eff100 the first becomes
// pc_effect_eff100_attribute, which EFFECT_PAGE_PROC extends to pc_effect_eff100_attribute_proc
// and pc_effect_eff100_attribute_create. The pasted names must stay in step with those
// EFFECT_BANK_ROWS builds.
#define EFFECT_BANK_PROCS(P)                                                                                      \
    EFFECT_PAGE_PROC(pc_effect_##P##_attribute)                                                                \
    EFFECT_PAGE_PROC(pc_effect_##P##_lock)                                                                     \
    EFFECT_PAGE_PROC(pc_effect_##P##_copy)                                                                     \
    EFFECT_PAGE_PROC(pc_effect_##P##_move)                                                                     \
    EFFECT_PAGE_PROC(pc_effect_##P##_swap)                                                                     \
    EFFECT_PAGE_PROC(pc_effect_##P##_delete)                                                                   \
    EFFECT_PAGE_PROC(pc_effect_##P##_rename)
// Each bank gets its own page objects even though lists, buttons and knobs are shared, so the page
// object is what can tell a handler which bank it works for. The rows form their ids by OR:
// 0x62300000 | 0x00020000 gives 0x62320000, the Lock page of the first bank. That works because
// the tab digit of the bank base is 0.
EFFECT_BANK_PROCS(eff100)
EFFECT_BANK_PROCS(eff200)
EFFECT_BANK_PROCS(eff300)
#undef EFFECT_BANK_PROCS

#define EFFECT_BANK_ROWS(V, P, ID, NAME, ENTRY)                                                                   \
    EFFECT_PAGE_ROW(PageRow_Effect##V##Attribute, ID | 0x00010000, "Effect", NAME, "Attribute", ENTRY,            \
                    hf_effect_##P, 1, ls_effect_effect_single, bt_effect_effect_attribute,                      \
                    nb_effect_effx00_attribute, pc_effect_##P##_attribute)                                       \
    EFFECT_PAGE_ROW(PageRow_Effect##V##Lock, ID | 0x00020000, "Effect", NAME, "Lock", ENTRY, hf_effect_##P, 2,    \
                    ls_effect_effect_single, bt_effect_effect_lock, nb_effect_effect_lock, pc_effect_##P##_lock) \
    EFFECT_PAGE_ROW(PageRow_Effect##V##Copy, ID | 0x00030000, "Effect", NAME, "Copy/Merge", ENTRY, hf_effect_##P, \
                    3, ls_effect_effect_dual, bt_effect_effect_copy, nb_effect_effect_copy, pc_effect_##P##_copy) \
    EFFECT_PAGE_ROW(PageRow_Effect##V##Move, ID | 0x00040000, "Effect", NAME, "Move", ENTRY, hf_effect_##P, 4,    \
                    ls_effect_effect_dual, bt_effect_effect_move, nb_effect_effect_move, pc_effect_##P##_move)   \
    EFFECT_PAGE_ROW(PageRow_Effect##V##Swap, ID | 0x00050000, "Effect", NAME, "Swap", ENTRY, hf_effect_##P, 5,    \
                    ls_effect_effect_dual, bt_effect_effect_swap, nb_effect_effect_swap, pc_effect_##P##_swap)   \
    EFFECT_PAGE_ROW(PageRow_Effect##V##Delete, ID | 0x00060000, "Effect", NAME, "Delete", ENTRY, hf_effect_##P,   \
                    6, ls_effect_effect_single, bt_effect_effect_delete, nb_effect_effect_delete,               \
                    pc_effect_##P##_delete)                                                                      \
    EFFECT_PAGE_ROW(PageRow_Effect##V##Rename, ID | 0x00070000, "Effect", NAME, "Rename", ENTRY, hf_effect_##P,   \
                    7, ls_effect_effect_rename, bt_effect_effect_rename, nb_effect_effect_rename,               \
                    pc_effect_##P##_rename)
EFFECT_BANK_ROWS(Eff100, eff100, 0x62300000, "User VQE Wipe 101-199", 3)
EFFECT_BANK_ROWS(Eff200, eff200, 0x62400000, "User VQE Wipe 201-299", 4)
EFFECT_BANK_ROWS(Eff300, eff300, 0x62500000, "User VQE Wipe 301-399", 5)
#undef EFFECT_BANK_ROWS

// ---- DEV/PBUS Effect 1-250 --------------------------------------------------------------

extern TabDef hf_effect_dp_effect[];
// Knobs are the one kind of control table this group does not share. EFFECT_DP_ROW pastes the same
// suffix onto the button, knob and page object names, so all three must end alike; delete is
// allowed as a suffix because pasting makes it part of a longer identifier.
extern const KnobDef nb_effect_dp_effect_lock[], nb_effect_dp_effect_copy[], nb_effect_dp_effect_move[],
    nb_effect_dp_effect_swap[], nb_effect_dp_effect_delete[], nb_effect_dp_effect_rename[];
// This group has no Attribute page. Its tabs start at 2 and its ids at 0x62620000, which keeps
// Lock to Rename on the same numbers as in the other groups.
EFFECT_PAGE_PROC(pc_effect_dp_effect_lock)
EFFECT_PAGE_PROC(pc_effect_dp_effect_copy)
EFFECT_PAGE_PROC(pc_effect_dp_effect_move)
EFFECT_PAGE_PROC(pc_effect_dp_effect_swap)
EFFECT_PAGE_PROC(pc_effect_dp_effect_delete)
EFFECT_PAGE_PROC(pc_effect_dp_effect_rename)

#define EFFECT_DP_ROW(V, ID, NAME, TAB, LS, P)                                                                    \
    EFFECT_PAGE_ROW(PageRow_EffectDp##V, ID, "Effect", "DEV/PBUS Effect 1-250", NAME, 6, hf_effect_dp_effect, TAB, \
                    LS, bt_effect_effect_##P, nb_effect_dp_effect_##P, pc_effect_dp_effect_##P)
EFFECT_DP_ROW(Lock, 0x62620000, "Lock", 2, ls_effect_effect_single, lock)
EFFECT_DP_ROW(Copy, 0x62630000, "Copy/Merge", 3, ls_effect_effect_dual, copy)
EFFECT_DP_ROW(Move, 0x62640000, "Move", 4, ls_effect_effect_dual, move)
EFFECT_DP_ROW(Swap, 0x62650000, "Swap", 5, ls_effect_effect_dual, swap)
EFFECT_DP_ROW(Delete, 0x62660000, "Delete", 6, ls_effect_effect_single, delete)
EFFECT_DP_ROW(Rename, 0x62670000, "Rename", 7, ls_effect_effect_rename, rename)
#undef EFFECT_DP_ROW
