// The Menu Panel page (7321.19) and the Multi Function Module pages
// (7321.20 to 7321.23) under Link/Program Button: which menu each button of
// the menu panel module calls, and what the mode-select buttons and the
// sixteen keys of the multi-function module do while it edits effects or
// macros. Each draws its module's buttons; the operator touches one, picks a
// function in the list or on the knob and presses Set, Clear or Default; the
// notifications write the assigned function's caption onto the button.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

#include <cstdint>

struct MenuPanelFunction {
    char list_name[15];
    char value[15];
    char caption[18];
};
struct MultiFunction {
    char list_name[25];
    char value[25];
    char caption[25];
};
// Function tables, each ended by its "NO ASSIGN" row.
extern MenuPanelFunction RegName_MenuPanel_Tbl[42];
extern MultiFunction RegName_ModeSel_Tbl[10], RegName_EffEdit_Tbl[17], RegName_MacroEdit_Tbl[12];

struct MenuPanelButton {
    char number[4];
    char caption[20];
    int32_t flag;
};
extern MenuPanelButton Btn_MenuPanel_No[38];
extern int Btn_MenuPanel_GroupBtnSelect, RegBtn_MenuPanel_select, Btn_MenuPanel_NoSet, RegBtn_MenuPanel_change,
    RegBtn_MenuPanel_redraw, Btn_MenuPanel_AssignSelect;

// The screen place (0-21) of menu-panel button b at scroll step g, -1 when
// the step does not show it.
int menupanel_place(int b, int g);
// A Menu Panel notification: 0, or -1 when refused.
int menupanel_tally(const char *path, const char *value);

// The kept state of one Multi Function page (0 Mode Sel, 1 Eff Edit, 2
// Macro Edit); the Eff Edit page has a caption row per key page.
struct MultiState {
    char number[16][4];
    char caption[2][16][28];
    int noset, select, change, redraw, assign_select;
    int page;        // Eff Edit: key page shown, 0 "Effect P1", 1 "Effect P2"
    int page_sel[2]; // Eff Edit: selected key of each key page
};
enum MultiPageKind { MULTI_MODESEL, MULTI_EFFEDIT, MULTI_MACROEDIT };
extern MultiState MultiStates[3];
// 1 when key k of the page's shown key page keeps its own function.
int multi_fixed(int kind, int key);
// A Multi Function notification: 0, or -1 when refused.
int multi_tally(int kind, const char *path, const char *value);

// Back to the start-up state (tests).
void MenuMulti_Reset();

extern const ListDef ls_engsetup_panel_config_programbutton_menupanel[],
    ls_engsetup_panel_config_programbutton_multimodule_modeselassign[],
    ls_engsetup_panel_config_programbutton_multimodule_effeditassign[],
    ls_engsetup_panel_config_programbutton_multimodule_macroeditassign[];
extern const ButtonDef bt_engsetup_panel_config_programbutton_menupanel[], bt_engsetup_panel_config_multimodule[],
    bt_engsetup_panel_config_programbutton_multimodule_modeselassign[],
    bt_engsetup_panel_config_programbutton_multimodule_effeditassign[],
    bt_engsetup_panel_config_programbutton_multimodule_macroeditassign[];
extern const KnobDef nb_engsetup_panel_config_programbutton_menupanel[],
    nb_engsetup_panel_config_programbutton_multimodule_modeselassign[],
    nb_engsetup_panel_config_programbutton_multimodule_effeditassign[],
    nb_engsetup_panel_config_programbutton_multimodule_macroeditassign[];
extern const PageProcDef pc_engsetup_panel_config_programbutton_menupanel,
    pc_engsetup_panel_config_programbutton_multimodule_modeselassign,
    pc_engsetup_panel_config_programbutton_multimodule_effeditassign,
    pc_engsetup_panel_config_programbutton_multimodule_macroeditassign;

int pc_engsetup_panel_config_programbutton_menupanel_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx,
                                                          intptr_t dx);
int pc_engsetup_panel_config_programbutton_menupanel_create(int on);

inline constexpr PageTable PageRow_PnlMenuPanel = {
    0x73210019, {"Engineering Setup", "Panel", "Config", "Link/Program Button", "Menu Panel"},
    {{OBJ_BA, &base_sub, 0x73210008}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_LS, ls_engsetup_panel_config_programbutton_menupanel, 0},
     {OBJ_BT, bt_engsetup_panel_config_programbutton_menupanel, 0},
     {OBJ_NB, nb_engsetup_panel_config_programbutton_menupanel, 0},
     {OBJ_PC, &pc_engsetup_panel_config_programbutton_menupanel, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlMultiFunctionModule = {
    0x73210020, {"Engineering Setup", "Panel", "Config", "Link/Program Button", "Multi Function Module"},
    {{OBJ_BA, &base_sub, 0x73210008}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_BT, bt_engsetup_panel_config_multimodule, 0}},
    0,
};
#define MULTI_ROW(id, last, ls, bt, nb, pc)                                                                           \
    PageTable                                                                                                          \
    {                                                                                                                  \
        id, {"Engineering Setup", "Panel", "Config", "Link/Program Button", "Multi Function", last},                 \
            {{OBJ_BA, &base_sub, 0x73210020}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},                \
             {OBJ_LS, ls, 0}, {OBJ_BT, bt, 0}, {OBJ_NB, nb, 0}, {OBJ_PC, &pc, 0}},                                     \
            0,                                                                                                         \
    }
inline constexpr PageTable PageRow_PnlModeSelAssign =
    MULTI_ROW(0x73210021, "Mode Sel Assign", ls_engsetup_panel_config_programbutton_multimodule_modeselassign,
              bt_engsetup_panel_config_programbutton_multimodule_modeselassign,
              nb_engsetup_panel_config_programbutton_multimodule_modeselassign,
              pc_engsetup_panel_config_programbutton_multimodule_modeselassign);
inline constexpr PageTable PageRow_PnlEffEditAssign =
    MULTI_ROW(0x73210022, "Eff Edit Assign", ls_engsetup_panel_config_programbutton_multimodule_effeditassign,
              bt_engsetup_panel_config_programbutton_multimodule_effeditassign,
              nb_engsetup_panel_config_programbutton_multimodule_effeditassign,
              pc_engsetup_panel_config_programbutton_multimodule_effeditassign);
inline constexpr PageTable PageRow_PnlMacroEditAssign =
    MULTI_ROW(0x73210023, "Macro Edit Assign", ls_engsetup_panel_config_programbutton_multimodule_macroeditassign,
              bt_engsetup_panel_config_programbutton_multimodule_macroeditassign,
              nb_engsetup_panel_config_programbutton_multimodule_macroeditassign,
              pc_engsetup_panel_config_programbutton_multimodule_macroeditassign);
