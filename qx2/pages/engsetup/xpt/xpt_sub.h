// The Table Button Assign page (7322.1): the buttons of one of the fourteen
// sub crosspoint tables with the V/K pair each selects and its inhibit, the
// table's Xpt Shift Mode and Display Shift Mode, and the pair list to
// choose from.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/pages/engsetup/xpt/xpt_data.h"
#include "qx2/runtime/page.h"

extern const ListDef ls_engsetup_panel_xptassign_sub[];
extern const ButtonDef bt_engsetup_panel_xptassign_sub[];
extern const KnobDef nb_engsetup_panel_xptassign_sub[];
extern const PageProcDef pc_engsetup_panel_xptassign_sub;

// The table paths, rebuilt for SubXptTableNo.
extern char TableName[16];
extern char SubAssignCmd[1024], SubInhibitCmd[1024], SubAssignInhibitCmd[1024], SubAssignInsertCmd[1024],
    SubAssignDeleteCmd[1024];
extern int Sub_Default_PaneID;

// Notifications, each refused (-1, nothing changed, logged) for a wrong
// field count or a number out of range.
int subxptassign_main_updatelist(const char *value); // pair row
int subxptassign_src_updatelist(const char *value);  // source record
int subxptassign_updatelist(const char *value);      // button row of the current table
int subxptassign_xptshiftmode_tly(const char *value);
int subxptassign_shiftmode_tly(const char *value);
int xptassign_sub_sideflags_tly(int v);
// Selection of button b (1-128) and the table change by knob 1.
void subxptassign_button_select(int b);
void subxptassign_knob_table(int t);

int pc_engsetup_panel_xptassign_sub_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_xptassign_sub_create(int on);

inline constexpr PageTable PageRow_PnlXptTableButtonAssign = {
    0x73220001, {"Engineering Setup", "Panel", "Xpt Assign", "Table Button Assign"},
    {{OBJ_BA, &base_sub, 0x73220000}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 2},
     {OBJ_LS, ls_engsetup_panel_xptassign_sub, 0}, {OBJ_BT, bt_engsetup_panel_xptassign_sub, 0},
     {OBJ_NB, nb_engsetup_panel_xptassign_sub, 0}, {OBJ_PC, &pc_engsetup_panel_xptassign_sub, 0}},
    0,
};
