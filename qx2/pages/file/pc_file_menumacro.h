// The Menu Macro File page (7144.0) and its File Edit page (7144.1): the
// menu's own menu macros between their registers (the work files of the
// menu-macro register table) and the stores. The File page is the
// two-sided page of the register-file family with the menu-macro name rule
// for its transfers; the File Edit page renames and deletes on either side
// and is the door into the menu-macro editor.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_menu.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern const ButtonDef bt_file_menu_macro_detail[];
extern const PageProcDef pc_file_menu_macro, pc_file_menu_macro_detail;

int pc_file_menu_macro_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_file_menu_macro_create(int enter);
int pc_file_menu_macro_detail_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_file_menu_macro_detail_create(int enter);

// Register-list builder of the Menu Macro kind: one entry per menu-macro
// register that holds events, from the register table's display copy.
void menu_macro_register_init(int side);
// The editing buttons of the File Edit page: "Rename" (3), "Delete" (4)
// and "Menu Macro Edit" (5).
void menu_macro_set_button_grayout();
// The File Edit page's detail area: "GUI" for a row that holds the menu
// macro, red while its register is locked.
void menumacrodetail_detail_draw();

// The editing buttons are to be evaluated again at the next tick.
extern int List_Button_Detail_Redraw;

inline constexpr PageTable PageRow_FileMenuMacro = {
    0x71440000u,
    {"File", "Shotbox, Macro", "Menu Macro"},
    {{OBJ_BA, &base_file_main, 0},
     {OBJ_VF, vf_file, 4},
     {OBJ_HF, hf_file_shotbox, 4},
     {OBJ_LS, ls_file_dual, 0},
     {OBJ_BT, bt_file_dual, 0},
     {OBJ_NB, nb_file_dual, 0},
     {OBJ_PC, &pc_file_menu_macro, 0}},
    0,
};
inline constexpr PageTable PageRow_FileMenuMacroDetail = {
    0x71440001u,
    {"File", "Shotbox, Macro", "Menu Macro", "File Edit"},
    {{OBJ_BA, &base_file_sub, 0x71440000u},
     {OBJ_VF, vf_file, 4},
     {OBJ_HF, hf_file_shotbox, 4},
     {OBJ_LS, ls_file_single, 0},
     {OBJ_BT, bt_file_menu_macro_detail, 0},
     {OBJ_NB, nb_file_single, 0},
     {OBJ_PC, &pc_file_menu_macro_detail, 0}},
    0,
};
