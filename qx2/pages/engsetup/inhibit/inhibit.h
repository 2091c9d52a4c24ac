// The Operation Inhibit pages: the hub (7321.26) with two page jumps; M/E
// Operation Inhibit (7321.18), per bank and sub bank whether the utility
// bus and the four key buses of its panel module are inhibited; JS/TB
// Module (7321.27), per effects-processor channel whether the joystick /
// trackball module may not control it.
#pragma once

#include "qx2/pages/engsetup/config/panel_config.h"
#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern const ButtonDef bt_engsetup_panel_config_operationinhibit[];

extern char InhibitBank[8][12], InhibitBankList[8][12], InhibitBus[5][12], InhibitMode[2][8];
extern char InhibitStatus[8][5][8];
extern int InhibitBankMax, InhibitNowline;

// A notification of "M/E Operation Inhibit@<bank>@<bus>": the cell and,
// for the selected bank, the bus button's lamp. 0, or -1 when refused.
int panel_config_inhibit_status_tallyset(const char *path, const char *value);
// Lamps of the five bus buttons for the selected bank; the utility bus
// button disabled on the sub banks (unless the page is locked).
void panel_config_inhibit_status_buttondisp();
// A bus button's path: the put asking for the opposite of the shown state.
void panel_config_inhibit_buttonsel(const char *path);

extern const ListDef ls_engsetup_panel_config_meoperationinhibit[], ls_engsetup_panel_config_meoperationinhibit2[];
extern const ButtonDef bt_engsetup_panel_config_meoperationinhibit[];
extern const PageProcDef pc_engsetup_panel_config_meoperationinhibit;
int pc_engsetup_panel_config_meoperationinhibit_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_config_meoperationinhibit_create(int on);

extern const char InhibitJoyTrackPath[];
extern const char InhibitJoyTrackVqeCH[8][5];
extern char InhibitJoyTrackTly[8][4];
extern int InhibitJoyTrackListSel;

extern const ListDef ls_engsetup_panel_config_operationinhibit_joysticktrackball[];
extern const ButtonDef bt_engsetup_panel_config_operationinhibit_joysticktrackball[];
extern const KnobDef nb_engsetup_panel_config_operationinhibit_joysticktrackball[];
extern const PageProcDef pc_engsetup_panel_config_operationinhibit_joysticktrackball;
int pc_engsetup_panel_config_operationinhibit_joysticktrackball_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx,
                                                                     intptr_t dx);
int pc_engsetup_panel_config_operationinhibit_joysticktrackball_create(int on);

inline constexpr PageTable PageRow_PnlOperationInhibit = {
    0x73210026, {"Engineering Setup", "Panel", "Config", "Operation Inhibit"},
    {{OBJ_BA, &base_sub, 0x73210000}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_BT, bt_engsetup_panel_config_operationinhibit, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlMeOperationInhibit = {
    0x73210018, {"Engineering Setup", "Panel", "Config", "Operation Inhibit", "M/E Operation Inhibit"},
    {{OBJ_BA, &base_sub, 0x73210026}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_LS, ls_engsetup_panel_config_meoperationinhibit, 0},
     {OBJ_BT, bt_engsetup_panel_config_meoperationinhibit, 0}, {OBJ_NB, nb_engsetup_panel_config, 0},
     {OBJ_PC, &pc_engsetup_panel_config_meoperationinhibit, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlJsTbInhibit = {
    0x73210027, {"Engineering Setup", "Panel", "Config", "Operation Inhibit", "JS/TB Module"},
    {{OBJ_BA, &base_sub, 0x73210026}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_LS, ls_engsetup_panel_config_operationinhibit_joysticktrackball, 0},
     {OBJ_BT, bt_engsetup_panel_config_operationinhibit_joysticktrackball, 0},
     {OBJ_NB, nb_engsetup_panel_config_operationinhibit_joysticktrackball, 0},
     {OBJ_PC, &pc_engsetup_panel_config_operationinhibit_joysticktrackball, 0}},
    0,
};
