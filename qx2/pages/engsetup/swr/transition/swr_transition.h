// Switcher Transition section: the Transition page, Preset Color Mix and
// Transition Curve.
#pragma once

#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

// Publishes the section's tables and ties them together as three page rows. A row gives the page
// code, the names of its path and the objects that make up the screen, ending with the handler
// pair from which the page is run. All three light folder entry 3 and tab 4, so the Switcher and
// Transition marks stay put while moving between them.
void SwrTransition_Reset();

extern const ListDef ls_engsetup_switcher_transition[];
extern const ButtonDef bt_engsetup_switcher_transition[];
// Not named in the page row; transition_create hands it to NB_Create.
extern const KnobDef nb_engsetup_switcher_transition_mp2[];
extern const PageProcDef pc_engsetup_switcher_transition;
extern const ListDef ls_engsetup_switcher_transition_presetcolormix[];
extern const ButtonDef bt_engsetup_switcher_transition_presetcolormix[];
extern const KnobDef nb_engsetup_switcher_transition_presetcolormix_mp2[];
extern const PageProcDef pc_engsetup_switcher_transition_presetcolormix;
extern const ListDef ls_engsetup_switcher_transition_transitioncurve[];
extern const ButtonDef bt_engsetup_switcher_transition_transitioncurve[];
extern const PageProcDef pc_engsetup_switcher_transition_transitioncurve;

// Rows 7334.0 / .1 / .2; the first two pages build their own knob column.
inline constexpr PageTable PageRow_SwrTransition = {
    0x73340000, {"Engineering Setup", "Switcher", "Transition"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 4},
     {OBJ_LS, ls_engsetup_switcher_transition, 0}, {OBJ_BT, bt_engsetup_switcher_transition, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_switcher_transition, 0}},
    0,
};
// The code 0x73340001 is what the "Preset\nColor Mix" button jumps to as "#73340001"; the two have
// to agree.
inline constexpr PageTable PageRow_SwrPresetColorMix = {
    0x73340001, {"Engineering Setup", "Switcher", "Transition", "Preset Color Mix"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 4},
     {OBJ_LS, ls_engsetup_switcher_transition_presetcolormix, 0},
     {OBJ_BT, bt_engsetup_switcher_transition_presetcolormix, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_switcher_transition_presetcolormix, 0}},
    0,
};
// Has no knob object, since the curve is not chosen per bank.
inline constexpr PageTable PageRow_SwrTransitionCurve = {
    0x73340002, {"Engineering Setup", "Switcher", "Transition", "Transition Curve"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 4},
     {OBJ_LS, ls_engsetup_switcher_transition_transitioncurve, 0},
     {OBJ_BT, bt_engsetup_switcher_transition_transitioncurve, 0},
     {OBJ_PC, &pc_engsetup_switcher_transition_transitioncurve, 0}},
    0,
};
