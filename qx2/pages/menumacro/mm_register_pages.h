// The menu-macro register pages: Recall & Run 5431 with its Setup 5431.99,
// Lock 5432, Copy 5433, Delete 5436 and Rename 5437.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// Ties six page numbers to the objects shown on them, so that a page table can be built from
// constants alone. Each row gives a title path and then typed object entries: the base, the column
// and tab bar shared by all six, a list where the page has one, its own buttons, its knobs and its
// procedure. The object tables are only declared here, and the rows hold their addresses. Code
// that needs the pages takes the rows together through MENU_MACRO_PAGE_ROWS.
extern ColumnDef vf_macro[];
extern TabDef hf_menu_macro_register[];
// Lock, Delete and Rename share ls_mm_register, so a change to that list shows on three pages.
extern const ListDef ls_mm_exec[], ls_mm_register[], ls_mm_register_dual[];
extern const ButtonDef bt_mm_exec[], bt_mm_setup[], bt_mm_lock[], bt_mm_copy[], bt_mm_delete[], bt_mm_rename[];
// nb_mm_range serves both Lock and Delete, so its knobs have to suit both procedures.
extern const KnobDef nb_mm_exec[], nb_mm_setup[], nb_mm_range[], nb_mm_copy[], nb_mm_rename[];
extern const PageProcDef pc_menu_macro_register_exec, pc_menu_macro_register_setup, pc_menu_macro_register_lock,
    pc_menu_macro_register_copy, pc_menu_macro_register_delete, pc_menu_macro_register_rename;

int pc_menu_macro_register_exec_create(int on);
int pc_menu_macro_register_exec_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_menu_macro_register_setup_create(int on);
int pc_menu_macro_register_setup_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_menu_macro_register_lock_create(int on);
int pc_menu_macro_register_lock_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_menu_macro_register_copy_create(int on);
int pc_menu_macro_register_copy_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_menu_macro_register_delete_create(int on);
int pc_menu_macro_register_delete_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_menu_macro_register_rename_create(int on);
int pc_menu_macro_register_rename_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// The tab number is taken from the page id, so ids and the order of the tab table must agree:
// 0x54360000 >> 16 is 0x5436, whose low four bits give 6. pc is named as an object and its address
// is taken here, while list, bt and nb are arrays that turn into pointers.
#define MENU_MACRO_ROW(id, tab, list, bt, nb, pc)                                                                    \
    PageTable{id,                                                                                                    \
              {"Macro", "Menu Macro Register", tab},                                                                 \
              {{OBJ_BA, &base_main, 0},                                                                              \
               {OBJ_VF, vf_macro, 3},                                                                                \
               {OBJ_HF, hf_menu_macro_register, (id >> 16) & 0xF},                                                   \
               {OBJ_LS, list, 0},                                                                                    \
               {OBJ_BT, bt, 0},                                                                                      \
               {OBJ_NB, nb, 0},                                                                                      \
               {OBJ_PC, &pc, 0}},                                                                                    \
              0}
inline constexpr PageTable PageRow_MenuMacroRecallRun = MENU_MACRO_ROW(
    0x54310000, "Recall & Run", ls_mm_exec, bt_mm_exec, nb_mm_exec, pc_menu_macro_register_exec);
// Written out in full because it has a fourth title and no list entry, which the macro cannot
// give. Its tab number is a plain 1, the same as 0x54310000 yields, so it shares the tab of Recall
// & Run.
inline constexpr PageTable PageRow_MenuMacroSetup = {
    0x54310099,
    {"Macro", "Menu Macro Register", "Recall & Run", "Setup"},
    {{OBJ_BA, &base_main, 0},
     {OBJ_VF, vf_macro, 3},
     {OBJ_HF, hf_menu_macro_register, 1},
     {OBJ_BT, bt_mm_setup, 0},
     {OBJ_NB, nb_mm_setup, 0},
     {OBJ_PC, &pc_menu_macro_register_setup, 0}},
    0};
inline constexpr PageTable PageRow_MenuMacroLock =
    MENU_MACRO_ROW(0x54320000, "Lock", ls_mm_register, bt_mm_lock, nb_mm_range, pc_menu_macro_register_lock);
inline constexpr PageTable PageRow_MenuMacroCopy =
    MENU_MACRO_ROW(0x54330000, "Copy", ls_mm_register_dual, bt_mm_copy, nb_mm_copy, pc_menu_macro_register_copy);
inline constexpr PageTable PageRow_MenuMacroDelete =
    MENU_MACRO_ROW(0x54360000, "Delete", ls_mm_register, bt_mm_delete, nb_mm_range, pc_menu_macro_register_delete);
inline constexpr PageTable PageRow_MenuMacroRename =
    MENU_MACRO_ROW(0x54370000, "Rename", ls_mm_register, bt_mm_rename, nb_mm_rename, pc_menu_macro_register_rename);
#undef MENU_MACRO_ROW
// Expands to the rows with commas between them and none at the end, ready to stand inside a brace
// initialiser. It outlives the #undef above because it names finished objects and not the macro
// that made them. A new row has to be added here as well.
#define MENU_MACRO_PAGE_ROWS                                                                                         \
    PageRow_MenuMacroRecallRun, PageRow_MenuMacroSetup, PageRow_MenuMacroLock, PageRow_MenuMacroCopy,                \
        PageRow_MenuMacroDelete, PageRow_MenuMacroRename
