// Two pages under Link/Program Button: Vorla Pad Module (7321.10), what the
// pad module's UNDO button does; and Xpt Module (7321.12), the function of
// the crosspoint module's PRE MCRO / POST MCRO buttons for each bank.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

// Declares the row store, the cursor index and the page objects that the two pages share with the
// page tables below. A row holds ready display texts, so the list cells take them without
// conversion. The tables tie a page's lists, buttons, knobs and procedure pair together under its
// page code.
struct XptModRow {
    // One digit, "1" to "4", and the terminator.
    char number[3];
    // "M/E-1" fills this with its terminator; a longer bank name needs a larger field.
    char bank[6];
    // Function text as notified, empty until the first notification after the page opens.
    char value[24];
};
extern XptModRow XptMod[4]; // by list row: M/E-1, M/E-2, M/E-3, P/P
// List row 0 to 3, not the bank number in paths; back to 0 when the page closes.
extern int XptModSelect;

extern const ListDef ls_engsetup_panel_config_programbutton_vorlapadmodule[],
    ls_engsetup_panel_config_programbutton_xptmodule[];
extern const ButtonDef bt_engsetup_panel_config_programbutton_vorlapadmodule[],
    bt_engsetup_panel_config_programbutton_xptmodule[];
extern const KnobDef nb_engsetup_panel_config_programbutton_xptmodule[];
extern const PageProcDef pc_engsetup_panel_config_programbutton_vorlapadmodule,
    pc_engsetup_panel_config_programbutton_xptmodule;
int pc_engsetup_panel_config_programbutton_vorlapadmodule_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx,
                                                               intptr_t dx);
int pc_engsetup_panel_config_programbutton_vorlapadmodule_create(int on);
int pc_engsetup_panel_config_programbutton_xptmodule_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_config_programbutton_xptmodule_create(int on);

inline constexpr PageTable PageRow_PnlVorlaPadModule = {
    0x73210010, {"Engineering Setup", "Panel", "Config", "Link/Program Button", "Vorla Pad Module"},
    {{OBJ_BA, &base_sub, 0x73210008}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_LS, ls_engsetup_panel_config_programbutton_vorlapadmodule, 0},
     {OBJ_BT, bt_engsetup_panel_config_programbutton_vorlapadmodule, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_panel_config_programbutton_vorlapadmodule, 0}},
    0,
};
// The button slot holds bt_non because the page's create function makes the buttons itself, before
// it disables some of them.
inline constexpr PageTable PageRow_PnlXptModule = {
    0x73210012, {"Engineering Setup", "Panel", "Config", "Link/Program Button", "Xpt Module"},
    {{OBJ_BA, &base_sub, 0x73210008}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_LS, ls_engsetup_panel_config_programbutton_xptmodule, 0}, {OBJ_BT, bt_non, 0},
     {OBJ_NB, nb_engsetup_panel_config_programbutton_xptmodule, 0},
     {OBJ_PC, &pc_engsetup_panel_config_programbutton_xptmodule, 0}},
    0,
};
