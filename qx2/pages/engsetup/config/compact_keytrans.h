// The Compact Key Transition Module page (7321.25): what the eight buttons
// of each of the 28 compact key transition modules do. A module is chosen
// by its bank row (the four module rows of the main base, the three
// extension ports) and its place in the row; the page draws the row,
// place and key buttons itself.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

#include <cstddef>

struct CompactBankBtn {
    char number[4];
    char caption[20];
    char bank[20]; // "M/E1", "M/E2", "M/E3", "P/P" or empty
    char side[20]; // " M", " S" or empty
};
struct CompactBtn {
    char number[4];
    char caption[16];
};
struct CompactKeyFunction {
    char list_name[15];
    char value[15];
    char caption[15];
};
extern CompactBankBtn Compact_BankSelect_BtnNo[7];
extern CompactBtn Compact_ModuleSelect_BtnNo[4];
extern CompactBtn Compact_KeyTrans_BtnNo[28][8];
extern const CompactKeyFunction Compact_KeyTrans_RegName[6];
extern int Compact_BankSelect_BtnSel, Compact_BankSelect_BtnOldSel, Compact_ModuleSelect_BtnSel,
    Compact_ModuleSelect_BtnOldSel, Compact_KeyTrans_BtnSel, Compact_KeyTrans_BtnOldSel, Compact_KeyTrans_ListSel;

// The text a bank-row button shows (cut at 89 characters).
void compact_bank_label(int row, char *out, size_t size);

extern const ListDef ls_engsetup_panel_config_programbutton_compactkeytrans[];
extern const ButtonDef bt_engsetup_panel_config_programbutton_compactkeytrans[];
extern const KnobDef nb_engsetup_panel_config_programbutton_compactkeytrans[];
extern const PageProcDef pc_engsetup_panel_config_programbutton_compactkeytrans;
int pc_engsetup_panel_config_programbutton_compactkeytrans_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx,
                                                                intptr_t dx);
int pc_engsetup_panel_config_programbutton_compactkeytrans_create(int on);

inline constexpr PageTable PageRow_PnlCompactKeyTransModule = {
    0x73210025, {"Engineering Setup", "Panel", "Config", "Link/Program Button", "Compact Key Transition Module"},
    {{OBJ_BA, &base_sub, 0x73210008}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 1},
     {OBJ_LS, ls_engsetup_panel_config_programbutton_compactkeytrans, 0},
     {OBJ_BT, bt_engsetup_panel_config_programbutton_compactkeytrans, 0},
     {OBJ_NB, nb_engsetup_panel_config_programbutton_compactkeytrans, 0},
     {OBJ_PC, &pc_engsetup_panel_config_programbutton_compactkeytrans, 0}},
    0,
};
