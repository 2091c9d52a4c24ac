// The Macro File page (7142.0) and its File Edit page (7142.1): the panel's
// 250 macro registers as a kind of the register-file family, between the
// registers, the hard disk, the memory card and the network share. The File
// Edit page adds the two doors into the macro editors with the hand-over
// they expect: the on-line editor gets a register of the panel, the
// off-line editor a work file copied from the selected register or store
// file, which the File Edit page stores back under the same number and name
// in list C's store when the editor returns to it.
#pragma once

#include "qx2/framemem/file.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_menu.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// 1 when list C held Register when the File Edit page last looked.
extern int f_is_register;

extern const ButtonDef bt_file_dual[], bt_file_macro_detail[];
extern const KnobDef nb_file_dual[], nb_file_single[];
extern const ListDef ls_file_dual[], ls_file_single[];
extern const PageProcDef pc_file_macro, pc_file_macro_detail;

int pc_file_macro_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_file_macro_create(int enter);
int pc_file_macro_detail_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_file_macro_detail_create(int enter);

// Register-list builder of the Macro kind: registers 0-249 of the cache's
// macro list, group 0, column 0, host 0, added when present and removed
// when not.
void macro_register_init(int side);
// One reported register (index from 0) rebuilt on the sides A and B that
// hold Register: 0; -1 for an index outside the list.
int macro_register_tly(int index);
// The same for list C: -1 when list C holds a store.
int macrodetail_register_tly(int index);
// The File Edit page's detail area ("PNL", red while the register is
// locked on Register) and the enabling of "Off Line Edit" from that label.
void macrodetail_detail_draw();

// True when list C holds Register.
bool macro_is_register_button();
// The "Off Line Edit" button: the work file from the selected row (or a
// header-only one for an empty row), then the off-line editor.
void macrodetail_offedit_sel();
// On every entry to the File Edit page: a work file handed to the off-line
// editor is stored into list C's store and removed.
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
     {OBJ_BT, bt_file_dual, 0},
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
