// The Menu Macro Edit page (7144.2): the edit copy line by line, the
// current event, and the buttons that insert, replace, delete, pause,
// store and leave.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_menu.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern const ListDef ls_mm_edit[];
extern const ButtonDef bt_mm_edit[];
extern const KnobDef nb_mm_edit[];
extern const PageProcDef pc_file_menu_macro_edit;
extern double pause_sec;

int pc_file_menu_macro_edit_create(int flag);
int pc_file_menu_macro_edit_proc(int message, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
// First line (0-based) whose text list 1 holds, for a selected line and a
// command total: 256 lines around the selection.
int mm_edit_window_start(int selected, int total);
// The button states of the page.
int mm_register_edit_button_draw();

inline constexpr PageTable PageRow_MenuMacroEdit = {
    0x71440002,
    {"File", "Shotbox, Macro", "Menu Macro", "File Edit", "Menu Macro Edit"},
    {{OBJ_BA, &base_file_sub, 0x71440000},
     {OBJ_VF, vf_file, 4},
     {OBJ_HF, hf_file_shotbox, 4},
     {OBJ_LS, ls_mm_edit, 0},
     {OBJ_BT, bt_mm_edit, 0},
     {OBJ_NB, nb_mm_edit, 0},
     {OBJ_PC, &pc_file_menu_macro_edit, 0}},
    0,
};
