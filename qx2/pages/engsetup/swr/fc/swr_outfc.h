// The format converters on the switcher's outputs: the output FC Adjust
// page (7333.6) on the converter model of fc_engine.h, and the FC Output
// Assign (7333.7) and Simple P/P Re-Entry Assign (7333.8) sub pages of
// Output Assign.
#pragma once

#include "qx2/pages/engsetup/swr/input/swr_input.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

extern const ListDef ls_engsetup_switcher_output_fcadjust[], ls_engsetup_switcher_output_fcadjust2[],
    ls_engsetup_switcher_output_fcadjust3[];
extern const ButtonDef bt_engsetup_switcher_output_fcadjust[], bt_engsetup_switcher_output_fcadjust2[];
extern const KnobDef nb_engsetup_switcher_output_fcadjust[], nb_engsetup_switcher_output_fcadjust2[],
    nb_engsetup_switcher_output_fcadjust3[], nb_engsetup_switcher_output_fcadjust4[],
    nb_engsetup_switcher_output_fcadjust5[];
extern const PageProcDef pc_engsetup_switcher_output_fcadjust;

namespace swrout_fca {
// Back to the start-up state.
void reset();
// What the page shows (tests and tools).
struct PageState {
    int mode, view, button_table, knob_set, entry, cursor, max;
    int sel_disable[2];
    int item;  // fceng::KnobItem active
    int board[2];
};
PageState state();
const ListDef *list_shown();
// The output name of FC output k, the stored text of item (0-13 in the
// order "Convert Mode" .. "H/V") of FC output k; null out of range.
const char *output_name(int k);
const char *status_text(int k, int item);
} // namespace swrout_fca

inline constexpr PageTable PageRow_SwrOutputFcAdjust = {
    0x73330006, {"Engineering Setup", "Switcher", "Output", "FC Adjust"},
    {{OBJ_BA, &base_sub, 0x73330000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 3},
     {OBJ_LS, ls_engsetup_switcher_output_fcadjust, 0}, {OBJ_BT, bt_engsetup_switcher_output_fcadjust, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_switcher_output_fcadjust, 0}},
    0,
};

extern const ListDef ls_engsetup_switcher_output_fcoutputassign[], ls_engsetup_switcher_output_reentryassign[];
extern const ButtonDef bt_engsetup_switcher_output_fcoutputassign[], bt_engsetup_switcher_output_reentryassign[];
extern const KnobDef nb_engsetup_switcher_output_fcoutputassign[], nb_engsetup_switcher_output_reentryassign[];
extern const PageProcDef pc_engsetup_switcher_output_fcoutputassign, pc_engsetup_switcher_output_reentryassign;

namespace swrout_fcoa {
// 0 when FC outputs 1 and 2 feed outputs 15 and 16, 1 when they feed
// outputs from 17-22.
int fc_out_assign();
// The Out# text and output name of FC output k (0-3); null out of range.
const char *out_number(int k);
const char *output_name(int k);
} // namespace swrout_fcoa

namespace swrout_reentry {
// 1 when output row r (0-23) carries a P/P bus output and can be re-entered.
int enabled(int r);
// 1 while output row r has a re-entry primary.
int has_primary(int r);
int selected();
} // namespace swrout_reentry

inline constexpr PageTable PageRow_SwrFcOutputAssign = {
    0x73330007, {"Engineering Setup", "Switcher", "Output", "Output Assign", "FC Output Assign"},
    {{OBJ_BA, &base_sub, 0x73330001}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 3},
     {OBJ_LS, ls_engsetup_switcher_output_fcoutputassign, 0}, {OBJ_BT, bt_engsetup_switcher_output_fcoutputassign, 0},
     {OBJ_NB, nb_engsetup_switcher_output_fcoutputassign, 0},
     {OBJ_PC, &pc_engsetup_switcher_output_fcoutputassign, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrReEntryAssign = {
    0x73330008, {"Engineering Setup", "Switcher", "Output", "Output Assign", "Simple P/P Re-Entry Assign"},
    {{OBJ_BA, &base_sub, 0x73330001}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 3},
     {OBJ_LS, ls_engsetup_switcher_output_reentryassign, 0}, {OBJ_BT, bt_engsetup_switcher_output_reentryassign, 0},
     {OBJ_NB, nb_engsetup_switcher_output_reentryassign, 0},
     {OBJ_PC, &pc_engsetup_switcher_output_reentryassign, 0}},
    0,
};
