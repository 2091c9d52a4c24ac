// The off-line macro editor page (7142.3): edits the macro work file as a
// list of macro lines (list A), the value tables of the selected group
// (list B) and the group buttons of the line's contents, symbol and
// parameters; stores the result into a macro register 1 to 250.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_menu.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern const ListDef ls_macro_offline_edit[];
extern const ButtonDef bt_macro_offline_edit[];
extern const KnobDef nb_macro_offline_edit[];
extern const KnobDef nb_macro_offline_edit_V4[];
extern const PageProcDef pc_macro_offline_edit;

int pc_macro_offline_edit_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_macro_offline_edit_create(int on);
// The store window's answer: the register 1 to 250.
void macro_offline_store_sel(int value);

// The page-change request the runtime sends instead of switching pages
// while the macro is edited and not stored (ax the page asked for).
inline constexpr int LMSG_MACRO_OFFLINE_PAGECHANGE = 0x1000001D;

namespace macro_offline {
// Page state; the tests look at it.
extern int ListASel, ListAMax, ListBSel, ListBMax, ListSelCnt;
extern int GroupButtonIdx, IsDrawGroupButton;
extern char Caption[10][129];
extern char ListBCaption[129], V3Caption[129], KnobV4Caption[129];
extern int InputNo, InputNoMax, V4_Enable;
extern int MacroOffLine_PaneQuit, MacroOffLine_StoreModel, IsStored, Flag_Timecode, Create_PaneID;
// The incomplete-line check of a store asked for on leaving: 0 when the
// rest can be stored.
int store_check();
// Group button i's box (touch area).
void group_button_box(int i, int *x1, int *y1, int *x2, int *y2);
} // namespace macro_offline

inline constexpr PageTable PageRow_MacroOfflineEdit = {
    0x71420003,
    {"File", "Shotbox, Macro", "Macro", "File Edit", "Off Line Edit"},
    {{OBJ_BA, &base_file_sub, 0x71420000},
     {OBJ_VF, vf_file, 4},
     {OBJ_HF, hf_file_shotbox, 2},
     {OBJ_LS, ls_macro_offline_edit, 0},
     {OBJ_BT, bt_macro_offline_edit, 0},
     {OBJ_NB, nb_macro_offline_edit, 0},
     {OBJ_PC, &pc_macro_offline_edit, 0}},
    0,
};
