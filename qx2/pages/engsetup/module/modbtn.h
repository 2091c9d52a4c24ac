// The module button assignment pages under Link/Program Button: Device
// Control Module (7321.16), Joystick/Trackball (7321.17), DSK/FTB Module
// (7321.14) and Fade To Black Module (7321.13). Each draws its module's
// buttons; the operator touches one, picks a function in the list or on
// the knob and presses Set, Clear or Default; the notifications write the
// assigned function's caption onto the drawn button.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

// A function of a module's table: list name, value sent, caption drawn,
// and the Fade To Black list's un-shift and shift names.
struct ModFunction {
    char list_name[20];
    char value[20];
    char caption[20];
    char unshift[20];
    char shift[20];
};
// The kept state of one page.
struct ModState {
    char number[16][4];
    char caption[16][18];
    int noset;         // selected module button (Set and Clear act on it)
    int select;        // module button touched last
    int change;        // module button changed by the last notification
    int redraw;        // a touch waits to be drawn
    int assign_select; // selected list row
};
enum ModPageKind { MOD_DEVCTRL, MOD_JOYTRACK, MOD_DSKFTB, MOD_FTB };
extern ModState ModStates[4];
// The function tables, ended by the "NO ASSIGN" record.
extern ModFunction RegName_DEVCTRL_Tbl[124], RegName_JoyTrack_Tbl[24], RegName_DSKFTB_Tbl[17],
    stFtbModLstStsTable_mp2[22];

// Caption written for value v on page kind k; nullptr when v matches no
// function (Device Control then blanks the caption).
const ModFunction *modbtn_lookup(int kind, const char *value);
// Back to the start-up state (tests).
void ModButtons_Reset();

extern const ListDef ls_engsetup_panel_config_programbutton_devicecontrol[],
    ls_engsetup_panel_config_programbutton_joytrack[], ls_engsetup_panel_config_programbutton_dskftbmodule[],
    ls_engsetup_panel_config_programbutton_ftbmodule_mp2[];
extern const ButtonDef bt_engsetup_panel_config_programbutton_devicecontrol[],
    bt_engsetup_panel_config_programbutton_joytrack[], bt_engsetup_panel_config_programbutton_dskftbmodule[],
    bt_engsetup_panel_config_programbutton_ftbmodule[];
extern const KnobDef nb_engsetup_panel_config_programbutton_devicecontrol[],
    nb_engsetup_panel_config_programbutton_joytrack[], nb_engsetup_panel_config_programbutton_dskftbmodule[],
    nb_engsetup_panel_config_programbutton_ftbmodule_mp2[];
extern const PageProcDef pc_engsetup_panel_config_programbutton_devicecontrol,
    pc_engsetup_panel_config_programbutton_joytrack, pc_engsetup_panel_config_programbutton_dskftbmodule,
    pc_engsetup_panel_config_programbutton_ftbmodule;

#define MODBTN_ROW(id, last, ls, bt, nb, pc)                                                                          \
    PageTable                                                                                                          \
    {                                                                                                                  \
        id, {"Engineering Setup", "Panel", "Config", "Link/Program Button", last},                                   \
            {{OBJ_BA, &base_sub, 0x73210008}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},                \
             {OBJ_LS, ls, 0}, {OBJ_BT, bt, 0}, {OBJ_NB, nb, 0}, {OBJ_PC, &pc, 0}},                                     \
            0,                                                                                                         \
    }
inline constexpr PageTable PageRow_PnlFtbModule =
    MODBTN_ROW(0x73210013, "Fade To Black Module", ls_non, bt_engsetup_panel_config_programbutton_ftbmodule, NB_Non,
               pc_engsetup_panel_config_programbutton_ftbmodule);
inline constexpr PageTable PageRow_PnlDskFtbModule =
    MODBTN_ROW(0x73210014, "DSK/FTB Module", ls_engsetup_panel_config_programbutton_dskftbmodule,
               bt_engsetup_panel_config_programbutton_dskftbmodule,
               nb_engsetup_panel_config_programbutton_dskftbmodule, pc_engsetup_panel_config_programbutton_dskftbmodule);
inline constexpr PageTable PageRow_PnlDeviceControlModule =
    MODBTN_ROW(0x73210016, "Device Control Module", ls_engsetup_panel_config_programbutton_devicecontrol,
               bt_engsetup_panel_config_programbutton_devicecontrol,
               nb_engsetup_panel_config_programbutton_devicecontrol, pc_engsetup_panel_config_programbutton_devicecontrol);
inline constexpr PageTable PageRow_PnlJoyTrackModule =
    MODBTN_ROW(0x73210017, "Joystick/Trackball", ls_engsetup_panel_config_programbutton_joytrack,
               bt_engsetup_panel_config_programbutton_joytrack, nb_engsetup_panel_config_programbutton_joytrack,
               pc_engsetup_panel_config_programbutton_joytrack);
