// Two pages reached from the Panel Config page: MP2 Main/Sub Assign
// (7321.11), the Panel Config rows with the Main/Sub side each module row
// works on in Multi Program 2 mode; and Compact Key Module Assign
// (7321.15), which pair of keys each compact key transition module of the
// main base rows and of the extension ports controls. The second page draws
// its module buttons itself and swaps between two sets of choice buttons.
#pragma once

#include "qx2/pages/engsetup/config/panel_config.h"

extern int PanelConfigNowline; // cursor row of the MP2 Main/Sub Assign page, 1-4

extern const ButtonDef bt_engsetup_panel_config_mainsubassign[];
extern const PageProcDef pc_engsetup_panel_config_mainsubassign;
int pc_engsetup_panel_config_mainsubassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_config_mainsubassign_create(int on);

// A pair of keys a compact key transition module can control.
struct CpKeyPair {
    char name[16];
    char first[16];
    char second[16];
    char caption[16];
};
extern const CpKeyPair cmd_change_tbl[6], cmd_ex_change_tbl[6];

namespace cpkey {
extern char CpTransBtnData[28][16]; // caption of module button 4u + m
extern int CpTransBtnAssign[4];     // bank of main-base row: 0-3, 4 none
extern int CpTranslineCnt[7];       // modules fitted in key unit u
extern int select_btn, change_btn, now_posi;
extern int Pnl_ReDraw_Disp, Btn_ReDraw_Disp, Btn_ReDraw_AllDisp;
} // namespace cpkey

// The choice a module's pair lights for unit u (0-6): the pair's row as
// the Module Assign notification names it, 5 or 6 when no pair matches
// (main base, extension); -1 when the value is not a pair.
int compact_key_pair_choice(int u, const char *value, const char **caption);

extern const ButtonDef bt_engsetup_panel_config_compact_key_module_assign[],
    bt_engsetup_panel_config_compact_key_module_assign_ex[];
extern const PageProcDef pc_engsetup_panel_config_compact_key_module_assign;
int pc_engsetup_panel_config_compact_key_module_assign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx,
                                                            intptr_t dx);
int pc_engsetup_panel_config_compact_key_module_assign_create(int on);

inline constexpr PageTable PageRow_PnlMp2MainSubAssign = {
    0x73210011, {"Engineering Setup", "Panel", "Config", "MP2 Main/Sub Assign"},
    {{OBJ_BA, &base_sub, 0x73210000}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_LS, ls_engsetup_panel_config_mp2, 0}, {OBJ_BT, bt_engsetup_panel_config_mainsubassign, 0},
     {OBJ_NB, nb_engsetup_panel_config, 0}, {OBJ_PC, &pc_engsetup_panel_config_mainsubassign, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlCompactKeyModuleAssign = {
    0x73210015, {"Engineering Setup", "Panel", "Config", "Compact Key Module Assign"},
    {{OBJ_BA, &base_sub, 0x73210008}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_LS, ls_non, 0}, {OBJ_BT, bt_engsetup_panel_config_compact_key_module_assign, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_panel_config_compact_key_module_assign, 0}},
    0,
};
