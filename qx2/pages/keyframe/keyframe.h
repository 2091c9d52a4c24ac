// Key-frame menu pages: the tab bar every key-frame page carries, Time Line
// (6111.0), VQE User PGM (6114.0), Timeline Assign (6115.0) and Region Select (6117.0).
#pragma once

#include "qx2/objects/kf.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

extern const TabDef hf_kf[];

// A whole decimal number of at most 9 digits, or -1 (notification values
// and path numbers of the key-frame pages).
int kf_decimal(const char *s);

// ---- Time Line: the timeline object draws the ten region rows and scrolls
// them by knob 1; the tabs are the small ones of this page.
inline constexpr PageTable PageRow_KeyFrameTimeLine = {
    0x61110000, {"Key Frame", "Time Line"},
    {{OBJ_BA, &base_kf_tl, 0}, {OBJ_HF, hf_kf, 1}, {OBJ_NB, nb_kf_tl, 0}, {OBJ_KF, &kf_tl, 0}},
    0,
};

// ---- VQE User PGM
extern const ButtonDef bt_keyframe_vqeuserpgm[];
extern const PageProcDef pc_keyframe_vqeuserpgm;
int pc_keyframe_vqeuserpgm_create(int flag);
int pc_keyframe_vqeuserpgm_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
// Pattern number of the user program shown (0 none), 1 single- or 2
// dual-channel program, and whether a selected channel runs one of each.
extern int kf_ptn, kf_ch, RegSingle, RegDual;
// A transition-mode notification (path with the pattern number, value).
int kf_transmode_tly(const char *path, const char *value);
// A touch on a transition-mode button with its value.
int kf_transmode_sel(const char *value);

inline constexpr PageTable PageRow_KeyFrameVqeUserPgm = {
    0x61140000, {"Key Frame", "VQE User PGM"},
    {{OBJ_BA, &base_main, 0}, {OBJ_HF, hf_kf, 4}, {OBJ_NB, NB_Non, 0}, {OBJ_BT, bt_keyframe_vqeuserpgm, 0},
     {OBJ_PC, &pc_keyframe_vqeuserpgm, 0}},
    0,
};

// ---- Timeline Assign
extern const ButtonDef bt_keyframe_tlassign[];
extern const ListDef ls_keyframe_tlassign[];
extern const KnobDef nb_keyframe_tlassign[];
extern const PageProcDef pc_keyframe_tlassign;
int pc_keyframe_tlassign_create(int flag);
int pc_keyframe_tlassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
// Rows of the region list (the assigned regions).
extern int TlAssign_RegionMax;
int tlassign_prilist_init();
int tlassign_reglist_init();
int tlassign_buttons();
int tlassign_activeregion_sel();
int tlassign_display_sel();
int tlassign_insert_sel();
int tlassign_delete_sel();
int tlassign_default_sel();
int tlassign_prilist_sel(int row);
int tlassign_reglist_sel(int row);
int tlassign_knob_pri(int value);
int tlassign_knob_reg(int value);
// The 128 Timeline Region Display and Priority puts of the operation setup data.
int tlassign_savedata();

inline constexpr PageTable PageRow_KeyFrameTimelineAssign = {
    0x61150000, {"Key Frame", "Timeline Assign"},
    {{OBJ_BA, &base_main, 0}, {OBJ_HF, hf_kf, 5}, {OBJ_NB, NB_Non, 0}, {OBJ_LS, ls_keyframe_tlassign, 0},
     {OBJ_BT, bt_keyframe_tlassign, 0}, {OBJ_NB, nb_keyframe_tlassign, 0}, {OBJ_PC, &pc_keyframe_tlassign, 0}},
    0,
};

// Back to the state at program start (tests).
void pc_keyframe_Reset();
