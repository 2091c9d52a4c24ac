// The Prefs/Utility page (7324.0): the 16 preference buttons of the panel,
// each assigned a menu shortcut, a utility command, a macro recall or a
// shotbox recall. The assignments live in the daemon; the page shows them
// from the notifications and changes them with puts.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/prefs/util_catalogue.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

struct PrefsAssignRec {
    char number[4];
    int32_t kind; // 0 none, 1 menu shortcut, 2 utility command, 3 macro, 4 shotbox
    int32_t value;
    int32_t reg;
    char action[25];
    char source[4];
};
extern PrefsAssignRec PrefsAssign[16];
extern int PrefsAssignSelect, ActionMode, MenuShortCutSelect, PrefsCmdMax;

// A Set notification of row n (0-15): 0, or -1 / -2 when ignored.
int prefsassign_list(int n, const char *value);
int prefsassign_action(const char *value);
int prefsassign_output_outlist(const char *value);
int prefsassign_output_srclist(const char *value);
int prefsassign_macro_namelist(const char *value);
int prefsassign_shotbox_namelist(const char *value);

extern const ListDef ls_engsetup_panel_prefsutility[];
extern const ButtonDef bt_engsetup_panel_prefsutility[], bt_engsetup_panel_prefsutility2[];
extern const KnobDef nb_engsetup_panel_prefsutility[], nb_engsetup_panel_utility[], nb_engsetup_panel_utility2[],
    nb_engsetup_panel_macro[], nb_engsetup_panel_shotbox[];
extern const PageProcDef pc_engsetup_panel_prefsutility;

int pc_engsetup_panel_prefsutility_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_prefsutility_create(int on);

// Back to the start-up state (tests): the rows and page state.
void PrefsUtility_Reset();

inline constexpr PageTable PageRow_PnlPrefsUtility = {
    0x73240000, {"Engineering Setup", "Panel", "Prefs/Utility"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 4},
     {OBJ_LS, ls_engsetup_panel_prefsutility, 0}, {OBJ_BT, bt_non, 0},
     {OBJ_NB, nb_engsetup_panel_prefsutility, 0}, {OBJ_PC, &pc_engsetup_panel_prefsutility, 0}},
    0,
};
