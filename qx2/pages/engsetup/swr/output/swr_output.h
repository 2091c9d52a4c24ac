// Switcher Output section: the Output page (three variants) and Output
// Assign (three variants), with the output and source tables.
#pragma once

#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

#include <cstdint>

namespace swrout {
// One output of the switcher. Filled from separate notifications (assignment, converter output,
// re-entry), which may each change their own part of the row.
struct OutAssignRow {
    // The longest label written, such as "15 (FC Output1)", needs 16 bytes.
    char label[20];   // "Out#" text: number or format-converter label
    // Kept as text because the link-B and source lookups compare strings; there is room for three
    // digits.
    char source[4];   // assigned source number, "0" for none
    char reentry[12]; // "Primary %d" or "No Assign" (model 256)
    // Also the first index into OutSource, so it must stay 0 or 1.
    int32_t cls;      // 0 re-entry source, 1 aux bus
    int32_t inhibit;  // 1 inhibited
};
// 20 + 4 + 12 bytes of text put cls at offset 36 without padding; the two integers bring the size
// to 44.
static_assert(sizeof(OutAssignRow) == 44);
// One selectable source of a class, found by its number and not by its position.
struct OutSourceEntry {
    // source_store does not write this field.
    char index[8];  // 1-based position text
    char number[4]; // switcher's source number
    char name[20];
};
// 8 + 4 + 20 bytes, characters throughout, so no padding arises.
static_assert(sizeof(OutSourceEntry) == 32);
extern OutAssignRow OutAssign[48];
// First index is the class (0 re-entry, 1 aux bus), second the order in which the sources were
// first notified.
extern OutSourceEntry OutSource[2][256];
extern int OutSourceMax[2];
// OutClass follows the class of the cursor row on the Output page.
extern int OutClass, OutAssignSelect;
extern int FCOutSelect[4]; // -1 while not notified
} // namespace swrout

// Empties the tables above and also resets the 4:3 Crop page.
void SwrOutput_Reset();

extern const ListDef ls_engsetup_switcher_output[], ls_engsetup_switcher_output2[], ls_engsetup_switcher_output3[];
extern const ButtonDef bt_engsetup_switcher_output[], bt_engsetup_switcher_output2[];
extern const KnobDef nb_engsetup_switcher_output[], nb_engsetup_switcher_output2[];
// One procedure serves the three Output variants and branches on the model itself, so a change to
// it affects each of them.
extern const PageProcDef pc_engsetup_switcher_output;
extern const ListDef ls_engsetup_switcher_output_assign[], ls_engsetup_switcher_output_assign2[],
    ls_engsetup_switcher_output_assign3[];
extern const ButtonDef bt_engsetup_switcher_output_assign[], bt_engsetup_switcher_output_assign2[],
    bt_engsetup_switcher_output_assign3[];
extern const KnobDef nb_engsetup_switcher_output_assign[];
extern const PageProcDef pc_engsetup_switcher_output_assign;

// Rows 7333.100 / .200 / .300 (the page request picks one by model).
inline constexpr PageTable PageRow_SwrOutput1 = {
    0x73330100, {"Engineering Setup", "Switcher", "Output"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 3},
     {OBJ_LS, ls_engsetup_switcher_output, 0}, {OBJ_BT, bt_engsetup_switcher_output, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_switcher_output, 0}},
    0,
};
// Unlike the first variant, whose knobs output_create makes according to the lock state, this row
// names its knob table directly.
inline constexpr PageTable PageRow_SwrOutput2 = {
    0x73330200, {"Engineering Setup", "Switcher", "Output"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 3},
     {OBJ_LS, ls_engsetup_switcher_output2, 0}, {OBJ_BT, bt_engsetup_switcher_output2, 0},
     {OBJ_NB, nb_engsetup_switcher_output2, 0}, {OBJ_PC, &pc_engsetup_switcher_output, 0}},
    0,
};
// Differs from the second variant by its list alone, which adds the re-entry column; buttons and
// knobs are shared.
inline constexpr PageTable PageRow_SwrOutput3 = {
    0x73330300, {"Engineering Setup", "Switcher", "Output"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 3},
     {OBJ_LS, ls_engsetup_switcher_output3, 0}, {OBJ_BT, bt_engsetup_switcher_output2, 0},
     {OBJ_NB, nb_engsetup_switcher_output2, 0}, {OBJ_PC, &pc_engsetup_switcher_output, 0}},
    0,
};
// Rows 7333.101 / .201 / .301 (sub pages returning to 7333.0).
inline constexpr PageTable PageRow_SwrOutputAssign1 = {
    0x73330101, {"Engineering Setup", "Switcher", "Output", "Output Assign"},
    {{OBJ_BA, &base_sub, 0x73330000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 3},
     {OBJ_LS, ls_engsetup_switcher_output_assign, 0}, {OBJ_BT, bt_engsetup_switcher_output_assign, 0},
     {OBJ_NB, nb_engsetup_switcher_output_assign, 0}, {OBJ_PC, &pc_engsetup_switcher_output_assign, 0}},
    0,
};
// The base entry carries 0x73330000, the page to return to, from which the Output variant is
// picked again by model.
inline constexpr PageTable PageRow_SwrOutputAssign2 = {
    0x73330201, {"Engineering Setup", "Switcher", "Output", "Output Assign"},
    {{OBJ_BA, &base_sub, 0x73330000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 3},
     {OBJ_LS, ls_engsetup_switcher_output_assign2, 0}, {OBJ_BT, bt_engsetup_switcher_output_assign2, 0},
     {OBJ_NB, nb_engsetup_switcher_output_assign, 0}, {OBJ_PC, &pc_engsetup_switcher_output_assign, 0}},
    0,
};
// Shares knobs and procedure with the other two assign variants, while list and buttons are its
// own.
inline constexpr PageTable PageRow_SwrOutputAssign3 = {
    0x73330301, {"Engineering Setup", "Switcher", "Output", "Output Assign"},
    {{OBJ_BA, &base_sub, 0x73330000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 3},
     {OBJ_LS, ls_engsetup_switcher_output_assign3, 0}, {OBJ_BT, bt_engsetup_switcher_output_assign3, 0},
     {OBJ_NB, nb_engsetup_switcher_output_assign, 0}, {OBJ_PC, &pc_engsetup_switcher_output_assign, 0}},
    0,
};

// The 4:3 Crop page.
#include "qx2/pages/engsetup/swr/output/swr_crop.h"
