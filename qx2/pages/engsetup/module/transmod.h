// The Transition Module page (7321.9): what the programmable buttons of
// each bank's transition module do (six transition-type buttons, the
// direction group and the limit group). Which buttons a bank has follows
// the kind of module fitted for it (standard, compact or simple), derived
// from the bank assignment of the panel's module rows and the module types
// of the key units. The page draws its bank and assignment buttons itself.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

#include <cstdint>

struct TransModRec {
    uint8_t type[6]; // index into the type table, 11 no assignment
    uint8_t limit;   // index of the limit-group function 0-3
    uint8_t norm;    // index of the direction-group function 0-3
};
extern TransModRec TransMod[4];      // by page index: M/E-1, M/E-2, M/E-3, P/P
extern int TransModAssign[4];        // bank of module row 1-4: 0-3, 4 none
extern int TransKeyUnitConfig[7];    // 0 none, 1 standard, 2 compact, 3 simple
extern int region_select, mode_type_select, mode_btn_select, NowList_sel_point;
extern int Trans_NormRedraw, Trans_BtnRedraw;
extern char tr_bt_name[12][24];

// A group frame around a row of buttons, the first button's left and top
// edge to the last one's right and the first one's bottom edge: a band
// above them, side and bottom lines and the title box.
void pnl_group_frame(int left, int top, int right, int bottom, const char *title);
// Kind of module of a key unit from its run of eight two-character ids.
int transmod_key_unit_kind(const char *value);
// Kind of module of bank r (page index), 0 none.
int transmod_is_region(int r);
int transmod_is_region_empty();
int transmod_is_simple_trans();
int transmod_is_norm_disp();
int transmod_is_limit_disp();
void transmod_adjust_param();
void transmod_tly_data_nameset();
void trans_listsel(int r);
// Chooses assignment button i (0-11); 1 when the choice was taken.
int nb_selct_dataset(int i);

extern const ListDef ls_engsetup_panel_config_programbutton_transitionmodule[];
extern const ButtonDef bt_engsetup_panel_config_programbutton_transitionmodule[];
extern const KnobDef nb_engsetup_panel_config_programbutton_transitionmodule[];
extern const PageProcDef pc_engsetup_panel_config_programbutton_transitionmodule;
int pc_engsetup_panel_config_programbutton_transitionmodule_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx,
                                                                 intptr_t dx);
int pc_engsetup_panel_config_programbutton_transitionmodule_create(int on);

inline constexpr PageTable PageRow_PnlTransitionModule = {
    0x73210009, {"Engineering Setup", "Panel", "Config", "Link/Program Button", "Transition Module"},
    {{OBJ_BA, &base_sub, 0x73210008}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_LS, ls_engsetup_panel_config_programbutton_transitionmodule, 0},
     {OBJ_BT, bt_engsetup_panel_config_programbutton_transitionmodule, 0},
     {OBJ_NB, nb_engsetup_panel_config_programbutton_transitionmodule, 0},
     {OBJ_PC, &pc_engsetup_panel_config_programbutton_transitionmodule, 0}},
    0,
};
