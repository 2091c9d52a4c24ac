// The Xpt Assign page (7322.0): which crosspoint button table each bank or
// bus uses, the bank that has Audio Follow, and the jumps to the Xpt Assign
// sub pages.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/pages/engsetup/xpt/xpt_data.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/page.h"

extern const ListDef ls_engsetup_panel_xptassign[];
extern const ButtonDef bt_engsetup_panel_xptassign[];
extern const KnobDef nb_engsetup_panel_xptassign[];
extern const PageProcDef pc_engsetup_panel_xptassign;

// The page's steps, by what starts them.
void xptassign_bank_updatelist(const char *value); // Table Assign notification
void xptassign_audiofollow_tly(const char *value);
void xptassign_bank_listsel(int row);
void xptassign_assgin_listsel(int row);
void xptassign_bank_knobvar(int v);
void xptassign_bank_knobnum(int v);
void xptassign_assign_knobvar(int v);
void xptassign_bank_listall();
void xptassign_bank_tblsel();
void xptassign_buttons();
// Table Assign Set with the chosen table's name ("Main", "Table1"...).
void xptassign_table_btnsel(const char *name);
void xptassign_audiofollow_btnsel(const char *bank);

int pc_engsetup_panel_xptassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_xptassign_create(int on);

inline constexpr PageTable PageRow_PnlXptAssign = {
    0x73220000, {"Engineering Setup", "Panel", "Xpt Assign"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 2},
     {OBJ_LS, ls_engsetup_panel_xptassign, 0}, {OBJ_BT, bt_engsetup_panel_xptassign, 0},
     {OBJ_NB, nb_engsetup_panel_xptassign, 0}, {OBJ_PC, &pc_engsetup_panel_xptassign, 0}},
    0,
};
