// The two bank pages of the Prefs/Utility tab: Utility Module Assign
// (7324.1), the 96 buttons of the utility module in 4 banks of 24, and
// Key2/4 Bus Button Assign (7324.2), the key 2/4 bus buttons in 5 banks of
// the panel's crosspoint button count. Both work as the Prefs/Utility page
// does, and each button also carries a name.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/prefs/util_catalogue.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

#include <cstddef>
#include <cstdint>

struct BankAssignRec {
    char number[8]; // "bank-button"
    int32_t kind;   // 0 none, 1 menu shortcut, 2 utility command, 3 macro, 4 shotbox
    int32_t value;
    char name[9];
    int32_t reg;
    char action[25];
    char source[4];
};
static_assert(sizeof(BankAssignRec) == 64);
static_assert(offsetof(BankAssignRec, kind) == 8 && offsetof(BankAssignRec, name) == 16 &&
              offsetof(BankAssignRec, reg) == 28 && offsetof(BankAssignRec, action) == 32 &&
              offsetof(BankAssignRec, source) == 57);

extern BankAssignRec UtlAssign[96];
extern BankAssignRec Key2BusAssign16[80], Key2BusAssign24[120], Key2BusAssign32[160];
extern BankAssignRec *Key2BusAssign;
// Buttons per bank of the key 2/4 buses, chosen at each create.
extern int KEY2BUSBUTTON;
extern int UtlAssignSelect, UtlCmdMax;
extern int Key2BusAssignSelect, Key2BusMenuShortCutSelect, Key2BusCmdMax;

// The notifications of one page (0 Utility Module Assign, 1 Key2/4 Bus):
// n is the index on the wire. 0, or -1 / -2 when refused.
int utlassign_list(int n, const char *value);
int key2busassign_list(int n, const char *value);
int utlassign_namelist(int n, const char *value);
int key2busassign_namelist(int n, const char *value);
// Each page's catalogue preparation (Prefs/Utility's, then 0).
int utlassign_utility_cmdlist_init();
int key2busassign_utility_cmdlist_init();
// The output notifications of each page with its own row refresh: 0
// handled, 1 "KILL", -1 wrong field count, -2 output or table row out of
// range.
int utlassign_output_outlist(const char *value);
int utlassign_output_srclist(const char *value);
int key2busassign_output_outlist(const char *value);
int key2busassign_output_srclist(const char *value);
// The register-name notifications of each page: 0 handled, -1 bad value.
int utlassign_macro_namelist(const char *value);
int utlassign_shotbox_namelist(const char *value);
int key2busassign_macro_namelist(const char *value);
int key2busassign_shotbox_namelist(const char *value);
// A step of the panel's knob 1 (the signed value of its notification).
void utlassign_knobsel(const char *value);
void key2busassign_knobsel(const char *value);
// Knob 1 "Bank" and knob 2 "Button No" (changed: the knob reports a new
// value).
void utlassign_knob_bank(int v);
void key2busassign_knob_bank(int v);
void utlassign_knob_button(int v, int changed);
void key2busassign_knob_button(int v, int changed);
// The Name window of the selected row.
void utlassign_name_sel();
void kwy2busassign_name_sel();
// The list row of wire index n on the Key2/4 Bus page with B buttons a
// bank, -1 outside the page's rows.
int key2busassign_row(int n, int buttons);

extern const ListDef ls_engsetup_panel_utilitymoduleassign[], ls_engsetup_panel_key2busbuttonassign[];
extern const ButtonDef bt_engsetup_panel_utilitymoduleassign[], bt_engsetup_panel_key2busbuttonassign[];
extern const KnobDef nb_engsetup_panel_utilitymoduleassign[], nb_engsetup_panel_utlcommand[],
    nb_engsetup_panel_utlcommand2[], nb_engsetup_panel_utlmacro[], nb_engsetup_panel_utlshotbox[];
extern const KnobDef nb_engsetup_panel_key2busbuttonassign16[], nb_engsetup_panel_key2busbuttonassign24[],
    nb_engsetup_panel_key2busbuttonassign32[], nb_engsetup_panel_key2buscommand16[],
    nb_engsetup_panel_key2buscommand24[], nb_engsetup_panel_key2buscommand32[],
    nb_engsetup_panel_key2buscommand216[], nb_engsetup_panel_key2buscommand224[],
    nb_engsetup_panel_key2buscommand232[], nb_engsetup_panel_key2busmacro16[], nb_engsetup_panel_key2busmacro24[],
    nb_engsetup_panel_key2busmacro32[], nb_engsetup_panel_key2busshotbox16[], nb_engsetup_panel_key2busshotbox24[],
    nb_engsetup_panel_key2busshotbox32[];
// The tables in use on the Key2/4 Bus page.
extern const KnobDef *nb_engsetup_panel_key2busbuttonassign, *nb_engsetup_panel_key2buscommand,
    *nb_engsetup_panel_key2buscommand2, *nb_engsetup_panel_key2busmacro, *nb_engsetup_panel_key2busshotbox;
extern const PageProcDef pc_engsetup_panel_utilitymoduleassign, pc_engsetup_panel_key2busbuttonassign;

int pc_engsetup_panel_utilitymoduleassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_utilitymoduleassign_create(int on);
int pc_engsetup_panel_key2busbuttonassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_key2busbuttonassign_create(int on);

// Back to the start-up state (tests).
void BankAssign_Reset();

inline constexpr PageTable PageRow_PnlUtilityModuleAssign = {
    0x73240001, {"Engineering Setup", "Panel", "Prefs/Utility", "Utility Module Assign"},
    {{OBJ_BA, &base_sub, 0x73240000}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 4},
     {OBJ_LS, ls_engsetup_panel_utilitymoduleassign, 0}, {OBJ_BT, bt_engsetup_panel_utilitymoduleassign, 0},
     {OBJ_NB, nb_engsetup_panel_utilitymoduleassign, 0}, {OBJ_PC, &pc_engsetup_panel_utilitymoduleassign, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlKey2BusButtonAssign = {
    0x73240002, {"Engineering Setup", "Panel", "Prefs/Utility", "Key2/4 Bus Button Assign"},
    {{OBJ_BA, &base_sub, 0x73240000}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 4},
     {OBJ_LS, ls_engsetup_panel_key2busbuttonassign, 0}, {OBJ_BT, bt_engsetup_panel_key2busbuttonassign, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_panel_key2busbuttonassign, 0}},
    0,
};
