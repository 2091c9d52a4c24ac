// The 4:3 Crop page (7333.5): the 4:3 crop of each of the 48 outputs.
#pragma once

#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

namespace swrcrop {
extern char OutCrop[48][4]; // "ON" or empty
extern int OutCropSelect;   // selected output row 0-47
// One notification of the page (path, value); refused ones are logged.
void outcrop_notify(const char *path, const char *value);
void swrcrop_reset();
} // namespace swrcrop

extern const ListDef ls_engsetup_switcher_output_crop[];
extern const ButtonDef bt_engsetup_switcher_output_crop[];
extern const KnobDef nb_engsetup_switcher_output_crop[];
extern const PageProcDef pc_engsetup_switcher_output_crop;

inline constexpr PageTable PageRow_SwrOutputCrop = {
    0x73330005, {"Engineering Setup", "Switcher", "Output", "4:3 Crop"},
    {{OBJ_BA, &base_sub, 0x73330000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 3},
     {OBJ_LS, ls_engsetup_switcher_output_crop, 0}, {OBJ_BT, bt_engsetup_switcher_output_crop, 0},
     {OBJ_NB, nb_engsetup_switcher_output_crop, 0}, {OBJ_PC, &pc_engsetup_switcher_output_crop, 0}},
    0,
};
