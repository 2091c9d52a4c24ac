// The Macro File page (7142.0) and its File Edit page (7142.1): the panel's
// 250 macro registers, and the two doors into the macro editors with the
// hand-over they expect: the on-line editor gets a register of the panel,
// the off-line editor a work file copied from the register, which the File
// Edit page copies back into the register when the editor returns to it.
// Only the Register store is offered: side A of the Macro File page and
// side C of its File Edit page hold the panel's registers.
#pragma once

#include "qx2/framemem/file.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_menu.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// The side state of the File pages: the selected row of side A and side C
// and the store of side C (0 Register).
extern int ListSelA, ListSelC, DevC;
// 1 when list C held Register when the File Edit page last looked.
extern int f_is_register;

extern const ButtonDef bt_file_macro[], bt_file_macro_detail[];
extern const KnobDef nb_file_dual[], nb_file_single[];
extern const ListDef ls_file_dual[], ls_file_single[];
extern const PageProcDef pc_file_macro, pc_file_macro_detail;

int pc_file_macro_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_file_macro_create(int enter);
int pc_file_macro_detail_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_file_macro_detail_create(int enter);

// The "Off Line Edit" button: the work file from the selected register (or
// a header-only one for an empty register), then the off-line editor.
void macrodetail_offedit_sel();
// On every entry to the File Edit page: a work file left by the off-line
// editor is copied into the register it came from and removed.
void macrodetail_offedit_storecheck();
// End callbacks of the copy into the work file and of the store back: the
// first pair of the page's transfer list decides.
int macrodetail_offedit_sel_result(int label, intptr_t data);
int macrodetail_offedit_store_result(int label, intptr_t data);
// The "On Line Edit" button and its enabling.
void macro_online_edit_sel();
void macro_set_onlineeditbutton_grayout();
// The on-line edit mode and recall notifications.
void macro_proc_tally(const char *path, const char *value);

// Back to the state at program start (tests).
void pc_file_macro_Reset();

inline constexpr PageTable PageRow_FileMacro = {
    0x71420000,
    {"File", "Shotbox, Macro", "Macro"},
    {{OBJ_BA, &base_file_main, 0},
     {OBJ_VF, vf_file, 4},
     {OBJ_HF, hf_file_shotbox, 2},
     {OBJ_LS, ls_file_dual, 0},
     {OBJ_BT, bt_file_macro, 0},
     {OBJ_NB, nb_file_dual, 0},
     {OBJ_PC, &pc_file_macro, 0}},
    0,
};
inline constexpr PageTable PageRow_FileMacroDetail = {
    0x71420001,
    {"File", "Shotbox, Macro", "Macro", "File Edit"},
    {{OBJ_BA, &base_file_sub, 0x71420000},
     {OBJ_VF, vf_file, 4},
     {OBJ_HF, hf_file_shotbox, 2},
     {OBJ_LS, ls_file_single, 0},
     {OBJ_BT, bt_file_macro_detail, 0},
     {OBJ_NB, nb_file_single, 0},
     {OBJ_PC, &pc_file_macro_detail, 0}},
    0,
};
