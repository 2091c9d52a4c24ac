// Switcher Input section: the Input page (three variants) and the input
// FC Adjust page. The format-converter engine is in fc_engine.h.
#pragma once

#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

#include <cstdint>

namespace swrin {
struct SwitcherInputRow {
    char number[64];  // "%d" of the input number
    char name[64];
    char phase[64];   // as received, "Auto" on a re-entry input, ten blanks on 512/1024
    char through[64]; // "Enable" or "Disable"
    char fc[12];      // "Enable", "Disable" or "--"
    char delay[12];   // frame-delay text, same values
    int32_t phase_value; // model 256
    int32_t reentry;     // model 256: 1 while a re-entry output feeds this input
};
static_assert(sizeof(SwitcherInputRow) == 288);
extern SwitcherInputRow SwitcherInputStatus[80];
extern int32_t OutPortStatus[23]; // input number 1-80 fed by re-entry row r, 0 none
extern int SwitcherInputNowline;  // cursor row 0-79, shared by the input pages
extern int FcInputMax;
// Model 256: the re-entry flag of row 0-79; otherwise, or out of range, 0.
int isReentry_e(int row);
} // namespace swrin

void SwrInput_Reset();

extern const ListDef ls_engsetup_switcher_input[], ls_engsetup_switcher_input2[], ls_engsetup_switcher_input3[];
extern const ButtonDef bt_engsetup_switcher_input[], bt_engsetup_switcher_input2[];
extern const KnobDef nb_engsetup_switcher_input1[], nb_engsetup_switcher_input2[];
extern const PageProcDef pc_engsetup_switcher_input;

extern const ListDef ls_engsetup_switcher_input_fcadjust[], ls_engsetup_switcher_input_fcadjust2[],
    ls_engsetup_switcher_input_fcadjust3[];
extern const ButtonDef bt_engsetup_switcher_input_fcadjust[], bt_engsetup_switcher_input_fcadjust2[];
extern const KnobDef nb_engsetup_switcher_input_fcadjust[], nb_engsetup_switcher_input_fcadjust2[],
    nb_engsetup_switcher_input_fcadjust3[], nb_engsetup_switcher_input_fcadjust4[],
    nb_engsetup_switcher_input_fcadjust5[];
extern const PageProcDef pc_engsetup_switcher_input_fcadjust;

// Rows 7332.100 / .200 / .300 (same path, base_main, tab 2, knobs nb_..._input1).
inline constexpr PageTable PageRow_SwrInput1 = {
    0x73320100, {"Engineering Setup", "Switcher", "Input"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 2},
     {OBJ_LS, ls_engsetup_switcher_input, 0}, {OBJ_BT, bt_engsetup_switcher_input, 0},
     {OBJ_NB, nb_engsetup_switcher_input1, 0}, {OBJ_PC, &pc_engsetup_switcher_input, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrInput2 = {
    0x73320200, {"Engineering Setup", "Switcher", "Input"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 2},
     {OBJ_LS, ls_engsetup_switcher_input2, 0}, {OBJ_BT, bt_engsetup_switcher_input2, 0},
     {OBJ_NB, nb_engsetup_switcher_input1, 0}, {OBJ_PC, &pc_engsetup_switcher_input, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrInput3 = {
    0x73320300, {"Engineering Setup", "Switcher", "Input"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 2},
     {OBJ_LS, ls_engsetup_switcher_input3, 0}, {OBJ_BT, bt_engsetup_switcher_input2, 0},
     {OBJ_NB, nb_engsetup_switcher_input1, 0}, {OBJ_PC, &pc_engsetup_switcher_input, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrInputFcAdjust = {
    0x73320002, {"Engineering Setup", "Switcher", "Input", "FC Adjust"},
    {{OBJ_BA, &base_sub, 0x73320000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 2},
     {OBJ_LS, ls_engsetup_switcher_input_fcadjust, 0}, {OBJ_BT, bt_engsetup_switcher_input_fcadjust, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_switcher_input_fcadjust, 0}},
    0,
};

// The Input Video Process page.
#include "qx2/pages/engsetup/swr/input/swr_videoproc.h"
