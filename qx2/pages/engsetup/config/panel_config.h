// The Panel Config page (7321.0): the four bank rows of the panel assigned
// to the mix/effect banks, their operation, dual M/E pairs and the
// reference module; and its DSK Fader Assign page (7321.1): the banks and
// keys of the four DSK fader modules' buttons and what their faders
// operate.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

extern char PanelConfigStatus[4][4][64]; // bank name, assigned bank, Main/Sub, operation
extern char panelconfigmestatus[5][64], panelconfigmainsubstatus[4][64];
extern char PanConDskStatus[4][4][64], PanConDskfadStatus[4][64];
extern int PanConDskNowline, PanConDskNowcell;

extern const ListDef ls_engsetup_panel_config_mp2[], ls_engsetup_panel_config_dskfaderassign[];
extern const ButtonDef bt_engsetup_panel_config[], bt_engsetup_panel_config_dskfaderassign[];
extern const KnobDef nb_engsetup_panel_config[];
extern const PageProcDef pc_engsetup_panel_config, pc_engsetup_panel_config_dskfaderassign;

int pc_engsetup_panel_config_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_config_create(int on);
int pc_engsetup_panel_config_dskfaderassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_config_dskfaderassign_create(int on);

// Back to the start-up state (tests).
void PanelConfig_Reset();

// The 10 Key Region Assign page (7321.7): its state, kept while the
// program runs.
namespace tenkey {
extern int RegAllSelect, BtnNoSet, RegBtn_select, RegBtn_change, RegBtn_redraw, RegBtn_try_redraw, Allsel_pushed,
    Allsel_redraw, BtnRegionAssignSel, BtnAssignSelect, RegBtnMax;
} // namespace tenkey
extern const ListDef ls_engsetup_panel_config_10keybutton[];
extern const ButtonDef bt_engsetup_panel_config_10keybutton[];
extern const KnobDef nb_engsetup_panel_config_10keybutton[];
extern const PageProcDef pc_engsetup_panel_config_10keybutton;
int pc_engsetup_panel_config_10keybutton_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_config_10keybutton_create(int on);
void TenKeyAssign_Reset();

inline constexpr PageTable PageRow_PnlConfig = {
    0x73210000, {"Engineering Setup", "Panel", "Config"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1}, {OBJ_LS, ls_non, 0},
     {OBJ_BT, bt_engsetup_panel_config, 0}, {OBJ_NB, nb_engsetup_panel_config, 0},
     {OBJ_PC, &pc_engsetup_panel_config, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlDskFaderAssign = {
    0x73210001, {"Engineering Setup", "Panel", "Config", "DSK Fader Assign"},
    {{OBJ_BA, &base_sub, 0x73210000}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_LS, ls_engsetup_panel_config_dskfaderassign, 0}, {OBJ_BT, bt_engsetup_panel_config_dskfaderassign, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_panel_config_dskfaderassign, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlTenKeyRegionAssign = {
    0x73210007, {"Engineering Setup", "Panel", "Config", "10 Key Region Assign"},
    {{OBJ_BA, &base_sub, 0x73210000}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_LS, ls_engsetup_panel_config_10keybutton, 0}, {OBJ_BT, bt_engsetup_panel_config_10keybutton, 0},
     {OBJ_NB, nb_engsetup_panel_config_10keybutton, 0}, {OBJ_PC, &pc_engsetup_panel_config_10keybutton, 0}},
    0,
};

// What the MP2 Main/Sub Assign page (7321.11) shares with the Panel Config
// page: the subscriptions, initial texts and list of creation, the
// notification handling (1 when the notification was taken), the list with
// its Main/Sub greying, the lamps of the cursor row and the puts of the
// M/E Assign, M/E Operation and Dual M/E Assign buttons.
void panelconfig_init();
int panelconfig_tly(const char *path, const char *value);
void panelconfig_list();
void panelconfig_lamps();
void panelconfig_button(const char *path, const char *value);
