// The Input Video Process page (7332.1): the input video processing of
// each of the 80 switcher inputs.
#pragma once

#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

namespace swrvp {
constexpr int kInputs = 80;
// Row = input number - 1: number, source name, video gain, Y gain, C
// gain, hue, black level, processing state ("true" when on, "Off" after
// a reset).
extern char SwitcherInputVideoprocessStatus[kInputs][8][64];
extern const char *const SwitcherInputVideoprocessPagepath;
extern const char *const SwitcherInputVideoprocessParameter[7];
// One notification of the page (path, value): refused ones are logged.
void videoprocess_notify(const char *path, const char *value);
void swrvp_reset();
} // namespace swrvp

// 0 when pattern does not occur in text, 1 or 2 for one or two
// occurrences, -1 for three or more.
int numofstr(const char *text, const char *pattern);

extern const ListDef ls_engsetup_switcher_input_videoprocess[];
extern const ButtonDef bt_engsetup_switcher_input_videoprocess[];
extern const KnobDef nb_engsetup_switcher_input_videoprocess[], nb_engsetup_switcher_input_videoprocess2[];
extern const PageProcDef pc_engsetup_switcher_input_videoprocess;

inline constexpr PageTable PageRow_SwrInputVideoProcess = {
    0x73320001, {"Engineering Setup", "Switcher", "Input", "Video Process"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 2},
     {OBJ_LS, ls_engsetup_switcher_input_videoprocess, 0}, {OBJ_BT, bt_engsetup_switcher_input_videoprocess, 0},
     {OBJ_NB, nb_engsetup_switcher_input_videoprocess, 0}, {OBJ_PC, &pc_engsetup_switcher_input_videoprocess, 0}},
    0,
};
