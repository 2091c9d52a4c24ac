// Output sub pages of the switcher: Video Clip, V Blank / Through and
// Safe Title.
#pragma once

#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

// Declares the tables and page procedures of three sub pages and binds them to the page numbers
// 0x73330002 to 0x73330004. Each PageTable row names the list, buttons, knob column and procedure
// of one page and carries 0x73330000 in its base entry as the page to return to.
void SwrOutsub_Reset();

// The arrays carry no size, so a reader has to stop at the end entry that closes them. The extern
// here also gives the const definitions external linkage, which they would not have by themselves.
extern const ListDef ls_engsetup_switcher_output_videoclip[];
extern const ButtonDef bt_engsetup_switcher_output_videoclip[];
extern const KnobDef nb_engsetup_switcher_output_videoclip[], nb_engsetup_switcher_output_videoclip2[];
extern const PageProcDef pc_engsetup_switcher_output_videoclip;
extern const ListDef ls_engsetup_switcher_output_vblank[];
extern const ButtonDef bt_engsetup_switcher_output_vblank[];
extern const KnobDef nb_engsetup_switcher_output_vblank_no[], nb_engsetup_switcher_output_vblank[];
extern const PageProcDef pc_engsetup_switcher_output_vblank;
extern const ListDef ls_engsetup_switcher_output_safetitle[], ls_engsetup_switcher_output_safetitle2[];
extern const ButtonDef bt_engsetup_switcher_output_safetitle[], bt_engsetup_switcher_output_safetitle2[];
extern const KnobDef nb_engsetup_switcher_output_safetitle[], nb_engsetup_switcher_output_safetitle_box1[],
    nb_engsetup_switcher_output_safetitle_box2[];
extern const PageProcDef pc_engsetup_switcher_output_safetitle;

// Rows 7333.2 / .3 / .4 (sub pages returning to 7333.0); Safe Title builds
// its list and buttons by model.
inline constexpr PageTable PageRow_SwrVideoClip = {
    0x73330002, {"Engineering Setup", "Switcher", "Output", "Video Clip"},
    {{OBJ_BA, &base_sub, 0x73330000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 3},
     {OBJ_LS, ls_engsetup_switcher_output_videoclip, 0}, {OBJ_BT, bt_engsetup_switcher_output_videoclip, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_switcher_output_videoclip, 0}},
    0,
};
// The page opens with the column that has Output No alone; the one with Mask End hangs on the V
// Blank Mask button.
inline constexpr PageTable PageRow_SwrVBlank = {
    0x73330003, {"Engineering Setup", "Switcher", "Output", "V Blank / Through"},
    {{OBJ_BA, &base_sub, 0x73330000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 3},
     {OBJ_LS, ls_engsetup_switcher_output_vblank, 0}, {OBJ_BT, bt_engsetup_switcher_output_vblank, 0},
     {OBJ_NB, nb_engsetup_switcher_output_vblank_no, 0}, {OBJ_PC, &pc_engsetup_switcher_output_vblank, 0}},
    0,
};
// ls_non and bt_non hold the places until safetitle_create has asked for the model and created the
// 8 or 10 column list with its buttons.
inline constexpr PageTable PageRow_SwrSafeTitle = {
    0x73330004, {"Engineering Setup", "Switcher", "Output", "Safe Title"},
    {{OBJ_BA, &base_sub, 0x73330000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 3},
     {OBJ_LS, ls_non, 0}, {OBJ_BT, bt_non, 0}, {OBJ_NB, nb_engsetup_switcher_output_safetitle, 0},
     {OBJ_PC, &pc_engsetup_switcher_output_safetitle, 0}},
    0,
};
