// The Link/Program Button page (7321.8): the hub of the Config tab from
// which the panel's program-button pages of each module and the two link
// pages are opened. Every module page returns to it.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern const ButtonDef bt_engsetup_panel_config_programbutton[];
extern const PageProcDef pc_engsetup_panel_config_programbutton;
int pc_engsetup_panel_config_programbutton_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
// Hides the module buttons the panel lacks: Xpt Module on reference panel
// types 4, 8, 16 and 32, Multi Function Module without the multi-function
// Vorla Pad module, Extension Panel unless the reference panel is type 512.
int pc_engsetup_panel_config_programbutton_create(int on);

inline constexpr PageTable PageRow_PnlLinkProgramButton = {
    0x73210008, {"Engineering Setup", "Panel", "Config", "Link/Program Button"},
    {{OBJ_BA, &base_sub, 0x73210000}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_BT, bt_engsetup_panel_config_programbutton, 0}, {OBJ_PC, &pc_engsetup_panel_config_programbutton, 0}},
    0,
};

// The Key Trans Link page (7321.2): for each keyer of each bank (keys 1-4
// of M/E-1 to M/E-3, DSK 1-4 of P/P) which keyers of the same bank follow
// its transition, as a 4-bit mask in hexadecimal on the wire.
// Cells of the 16 rows: bank, master, and the link columns of keyers 1-4
// ("Link", empty, or "--" in the master's own column).
extern char KeyTransLink[16][6][8];
extern int KeyTransLinkSelect; // chosen row 0-15, kept between visits

// Row n (1-16) reported with its mask in hexadecimal; 0, or -1 when the
// row or the value is refused (logged).
int keytranslink_list_tly(int n, const char *value);
// Lamps of the four key buttons for the chosen row, and (unless the page
// is locked) the chosen row's own master button disabled.
void keytranslink_buttons();

extern const ListDef ls_engsetup_panel_config_keytranslink[];
extern const ButtonDef bt_engsetup_panel_config_keytranslink[];
extern const KnobDef nb_engsetup_panel_config_keytranslink[];
extern const PageProcDef pc_engsetup_panel_config_keytranslink;
int pc_engsetup_panel_config_keytranslink_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_config_keytranslink_create(int on);

inline constexpr PageTable PageRow_PnlKeyTransLink = {
    0x73210002, {"Engineering Setup", "Panel", "Config", "Link/Program Button", "Key Trans Link"},
    {{OBJ_BA, &base_sub, 0x73210000}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_LS, ls_engsetup_panel_config_keytranslink, 0}, {OBJ_BT, bt_engsetup_panel_config_keytranslink, 0},
     {OBJ_NB, nb_engsetup_panel_config_keytranslink, 0}, {OBJ_PC, &pc_engsetup_panel_config_keytranslink, 0}},
    0,
};
