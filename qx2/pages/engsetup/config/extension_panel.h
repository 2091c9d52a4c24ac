// The Extension Panel page (7321.24), on the panel with extension ports:
// the bank (M/E1, M/E2, M/E3) each of the two extension ports controls,
// and Default.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

extern const ButtonDef bt_engsetup_panel_config_programbutton_extensionpanel[];
extern const PageProcDef pc_engsetup_panel_config_programbutton_extensionpanel;
int pc_engsetup_panel_config_programbutton_extensionpanel_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx,
                                                               intptr_t dx);
int pc_engsetup_panel_config_programbutton_extensionpanel_create(int on);

inline constexpr PageTable PageRow_PnlExtensionPanel = {
    0x73210024, {"Engineering Setup", "Panel", "Config", "Link/Program Button", "Extension Panel"},
    {{OBJ_BA, &base_sub, 0x73210008}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1}, {OBJ_LS, ls_non, 0},
     {OBJ_BT, bt_engsetup_panel_config_programbutton_extensionpanel, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_panel_config_programbutton_extensionpanel, 0}},
    0,
};
