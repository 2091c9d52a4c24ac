// The Main,V/K Pair Assign page (7322.5): the V/K pair table (each pair's
// video and key source, its inhibit and mixer crosspoint), the Main table's
// shift modes, the V/K Pair Assign mode that Set, Insert and Delete follow,
// the 3D L/R input exchange of the selected source and the sources that
// cannot be assigned in dual-link and 3D operation. Its pair handlers serve
// the Mixer Xpt Assign page too.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/pages/engsetup/xpt/xpt_data.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern const ListDef ls_engsetup_panel_xptassign_main[];
extern const ButtonDef bt_engsetup_panel_xptassign_main[];
extern const KnobDef nb_engsetup_panel_xptassign_main[];
extern const PageProcDef pc_engsetup_panel_xptassign_main;

extern int VideoAssign, KeyAssign, XptAssignSet, Main_Default_PaneID;
// The sources this page greys (the switcher output and utility pages keep
// tables of the same names of their own).
namespace xptmain {
extern uint8_t LinkB_Mask;
extern uint8_t LinkB_Table[kXptPairs + 1]; // by source number 1-128
} // namespace xptmain
extern const char *const TriDMode_InputLink_Cmd;

// The L/R exchange partner of input a, 0 when it has none.
int xptassign_3dexchange_getvalue(int a);

// Notifications, each refused (-1, nothing changed) for a wrong field
// count or a number out of range.
int xptassign_vkmode_tly(const char *value);
int xptassign_updatelist(const char *value); // pair row
int xptassign_updatesrc(const char *value);  // source row
int xptassign_inhibit_tly(const char *value);
int xptassign_main_xptshiftmode_tly(const char *value);
int xptassign_3dinput_tly(const char *path, const char *value);
// The Mixer Xpt Assign notification "pair,crosspoint": list 1 column 5.
int mixerxptassign_tly(const char *value);

// The six cells of pair row p of list 1 (7322.5 and 7322.11).
void xptassign_show_pair(int p);
// Pair p chosen (cursor: move the list 1 cursor too); source s chosen.
void xptassign_main_pair_select(int p, bool cursor);
void xptassign_main_source_select(int s, bool cursor);
void xptassign_main_buttons();
void xptassign_3dinputlink_display(int source);
// The V/K Pair Assign mode put for a press of Video or Key.
void xptassign_vkmode_btnsel(bool video);
// Set (0), Insert (1) or Delete (2) by the V/K Pair Assign mode.
void xptassign_main_edit(int op);

int pc_engsetup_panel_xptassign_main_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_xptassign_main_create(int on);

inline constexpr PageTable PageRow_PnlXptMainPairAssign = {
    0x73220005, {"Engineering Setup", "Panel", "Xpt Assign", "Main,V/K Pair Assign"},
    {{OBJ_BA, &base_sub, 0x73220000}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 2},
     {OBJ_LS, ls_engsetup_panel_xptassign_main, 0}, {OBJ_BT, bt_engsetup_panel_xptassign_main, 0},
     {OBJ_NB, nb_engsetup_panel_xptassign_main, 0}, {OBJ_PC, &pc_engsetup_panel_xptassign_main, 0}},
    0,
};
