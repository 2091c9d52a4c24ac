// The Frame Memory pages that work on what a channel's processor takes in
// and puts out: Freeze/Store and Composite with its sub-pages (2512.0,
// 2513.0 to 2513.3), Field Invert (2517.0), Reposition and Lock (2531.0,
// 2532.0), Pair Recombination (2541.0), Animation Record and Create Key
// Frame (2514.0, 2515.0).
#pragma once

#include "qx2/framemem/pc_fm2.h"
#include "qx2/objects/ps.h"

#include <cstdint>

// ---- Freeze/Store and Composite

extern const ButtonDef bt_fmem2_still_freeze[], bt_fmem2_still_composite[], bt_fmem2_still_composite_inputadj[],
    bt_fmem2_still_composite_ptrnadj[];
extern const KnobDef nb_fmem_edit_freeze_vproc_vproc[], nb_fmem_edit_freeze_boxmask[],
    nb_fmem_edit_composite_type_frgdcolor[], nb_fmem_edit_composite_type_ptrnkey[],
    nb_fmem_edit_composite_type_extkey[], nb_fmem_edit_composite_type_mix[], nb_fmem_edit_composite_ptrnadj_multi[],
    nb_fmem_edit_composite_ptrnadj_position[], nb_fmem_edit_composite_ptrnadj_aspect[],
    nb_fmem_edit_composite_ptrnadj_angle[], nb_fmem_edit_composite_ptrnadj_ptrnsel[];
extern const PageProcDef pc_fmem2_still_freeze, pc_fmem2_still_composite, pc_fmem2_still_composite_inputadj;

// The store of the frozen picture and the freeze folder, shared with the
// record pages: the name keyboard, the checks and commands of a store, and
// the folder the switcher files frozen pictures in.
int freeze_store_sel();
int freeze_store_exec(const char *name);
int freeze_store_core(const char *name);
// A still name typed on a name keyboard, cleaned into out: 0; -1 when
// nothing is left ("Empty..." shown) or when it is longer than `limit`
// (logged with `what`). Both generations' store and rename.
int pc_fmem_reg_name(const char *text, int limit, const char *what, char out[32]);
int freeze_folder_set();
int bt_sel_freese_folder_set(ButtonEntry *b);

// The page kinds of the freeze family, in both generations.
enum EditPageKind { kFreezePage, kCompositePage, kInputAdjPage };
// The commands the freeze (kind kFreezePage), composite or input adjust
// page installs for processor `proc` (0 or 1) of a channel: on its buttons,
// or on the knobs of the button that owns the knob column (both
// generations' pages).
int pc_fmem_edit_assign_buttons(int kind, int proc, int pair, int mask_link);
int pc_fmem_edit_assign_knobs(int kind, int proc, int pair, int mask_link);
// What a notification of the freeze family tells: the enable of the page
// kind, the undo flag, a freeze mode (0 off, 1 frame, 2 field) or, on the
// freeze page, the Mask Link; proc 1 or 2.
enum EditItem { kEditNone, kEditEnable, kEditUndo, kEditMode, kEditMaskLink };
struct EditTally {
    int item;
    int proc;
    int mode;
};
// 1 and the tally, 0 for a path of no such item, -1 (logged) when the
// processor is neither 1 nor 2.
int pc_fmem_edit_tally_parse(int kind, const char *path, EditTally *t);

namespace pcfm2 {
// The Box Mask of both processors is linked to PROC1 (the pages that
// address a Box Mask follow it).
extern int FreezeMaskLink;
// A new channel 0-7 from LMSG_FMSELCHANGE into Select and Proc; false
// (logged) for any other number.
bool take_channel(intptr_t ch);
// The folder chosen in this page's folder strip (area, slot of
// LMSG_FMFOLDERCHANGE) becomes Folder_id and is returned; -1 (logged) when
// the choice is none of it; area 0 asks for the page again and gives -1.
int take_folder(intptr_t area, intptr_t slot);
} // namespace pcfm2

// What the freeze and composite pages know of each processor (index 0
// PROC1, 1 PROC2), for tests.
struct FreezeProcState {
    int mode;   // 0 none, 1 frame, 2 field
    int enable; // Freeze Enable
    int undo;   // undo possible
};
struct CompositeProcState {
    int enable; // Edit Enable
    int mode;
    int undo;
};
const FreezeProcState *pc_fmem2_freeze_state(int proc);
const CompositeProcState *pc_fmem2_composite_state(int proc);
int pc_fmem2_freeze_mask_link();

// Back to the state at program start (tests): every page of this header.
void pc_fmem2_still_Reset();

inline constexpr PageTable PageRow_Fmem2StillFreeze = {
    0x25120000, {"Frame Memory", "Still", "Freeze/Store"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 1}, {OBJ_HF, hf_fmem2_still, 2},
     {OBJ_BT, bt_fmem2_still_freeze, 0}, {OBJ_FM2, fm_fmem2_still_freeze, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_fmem2_still_freeze, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2StillComposite = {
    0x25130000, {"Frame Memory", "Still", "Composite"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 1}, {OBJ_HF, hf_fmem2_still, 3},
     {OBJ_BT, bt_fmem2_still_composite, 0}, {OBJ_FM2, fm_fmem2_still_composite, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_fmem2_still_composite, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2StillCompositeInputAdj = {
    0x25130001, {"Frame Memory", "Still", "Composite", "Input Adjust"},
    {{OBJ_BA, &base_sub, 0x25130000}, {OBJ_VF, vf_fmem2, 1}, {OBJ_HF, hf_fmem2_still, 3},
     {OBJ_BT, bt_fmem2_still_composite_inputadj, 0}, {OBJ_FM2, fm_fmem2_still_composite_inputadj, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_fmem2_still_composite_inputadj, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2StillCompositePtrnAdj = {
    0x25130002, {"Frame Memory", "Still", "Composite", "Pattern Adjust"},
    {{OBJ_BA, &base_sub, 0x25130000}, {OBJ_VF, vf_fmem2, 1}, {OBJ_HF, hf_fmem2_still, 3}, {OBJ_NB, NB_Non, 0},
     {OBJ_BT, bt_fmem2_still_composite_ptrnadj, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2StillCompositePtrnSel = {
    0x25130003, {"Frame Memory", "Still", "Composite", "Pattern Adjust", "Pattern Select"},
    {{OBJ_BA, &base_sub, 0x25130002}, {OBJ_VF, vf_fmem2, 1}, {OBJ_HF, hf_fmem2_still, 3}, {OBJ_NB, NB_Non, 0},
     {OBJ_PS, &ps_fmem_edit_composite_ptrnadj_ptrnsel, 0}},
    0,
};

// ---- Field Invert

extern const ButtonDef bt_fmem2_still_fieldinvert[];
extern const ListDef ls_fmem2_still_fieldinvert[];
extern const KnobDef nb_fmem2_still_fieldinvert[];
extern const PageProcDef pc_fmem2_still_fieldinvert;

// A field invert run, program-wide (a run outlives its page): bit (r & 7)
// of byte ((r & 127) >> 3) of bank (r >> 7) marks register r (0 to 511);
// bit b of GL_RegBankSel stays set while bank b is still to be done.
extern uint8_t GL_InvertReg[4][16];
extern uint32_t GL_RegBankSel;

// The field invert page's run, for tests: milliseconds left before the
// run is given up (0 none), progress steps done and expected, marked
// registers per bank, the progress pane.
struct FieldInvertRun {
    int timeout;
    int progress, progress_max;
    int bank_count[4];
    int pane;
};
FieldInvertRun pc_fmem2_fieldinvert_run();
// Back to the state at program start (tests).
void pc_fmem2_fieldinvert_Reset();

inline constexpr PageTable PageRow_Fmem2StillFieldInvert = {
    0x25170000, {"Frame Memory", "Still", "Field Invert"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 1}, {OBJ_HF, hf_fmem2_still, 7},
     {OBJ_BT, bt_fmem2_still_fieldinvert, 0}, {OBJ_LS, ls_fmem2_still_fieldinvert, 0},
     {OBJ_NB, nb_fmem2_still_fieldinvert, 0}, {OBJ_FM2, fm_fmem2_still_fieldinvert, 0},
     {OBJ_PC, &pc_fmem2_still_fieldinvert, 0}},
    0,
};

// ---- Reposition, Lock and Pair Recombination

extern const ButtonDef bt_fmem2_repositionlock_reposition[], bt_fmem2_repositionlock_lock[],
    bt_fmem2_file_pairrecombination[];
extern const KnobDef nb_fmem_reposlock_repos_repos_normal[], nb_fmem_reposlock_repos_repos_blackwhite[];
extern const ListDef ls_fmem2_file_pairrecombination[];
extern const PageProcDef pc_fmem2_repositionlock_reposition, pc_fmem2_repositionlock_lock,
    pc_fmem2_file_pairrecombination;

// What the pair recombination page shows of a channel of the pair: kind
// 0 nothing, 1 still, 2 clip; the output's own name with its channel
// letter.
struct RecombiRow {
    int kind;
    char own[16];
};
const RecombiRow *pc_fmem2_recombi_row(int row);
// The Reposition page's button commands (Normal, Black & White, Center)
// and position knobs, and the Lock page's button, for channel `select` of
// processor `proc` (both generations' pages).
int pc_fmem_reposition_buttons(int select, int proc, int pair);
int pc_fmem_reposition_knobs(int select);
int pc_fmem_lock_button(int select, int pair);
// Reposition exists on this switcher (set when the page is built).
int pc_fmem2_reposition_support();
// Back to the state at program start (tests).
void pc_fmem2_reposlock_Reset();

inline constexpr PageTable PageRow_Fmem2RepositionLockReposition = {
    0x25310000, {"Frame Memory", "Repos/Lock", "Reposition"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 3}, {OBJ_HF, hf_fmem2_repositionlock, 1},
     {OBJ_BT, bt_fmem2_repositionlock_reposition, 0}, {OBJ_FM2, fm_fmem2_repositionlock_reposition, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_fmem2_repositionlock_reposition, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2RepositionLockLock = {
    0x25320000, {"Frame Memory", "Reposition/Lock", "Lock"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 3}, {OBJ_HF, hf_fmem2_repositionlock, 2},
     {OBJ_BT, bt_fmem2_repositionlock_lock, 0}, {OBJ_FM2, fm_fmem2_repositionlock_lock, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_fmem2_repositionlock_lock, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2FilePairRecombination = {
    0x25410000, {"Frame Memory", "File", "Pair Recombination"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 4}, {OBJ_HF, hf_fmem2_file, 1},
     {OBJ_BT, bt_fmem2_file_pairrecombination, 0}, {OBJ_LS, ls_fmem2_file_pairrecombination, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_FM2, fm_fmem2_file_pairrecombination, 0},
     {OBJ_PC, &pc_fmem2_file_pairrecombination, 0}},
    0,
};

// ---- Animation Record and Create Key Frame

extern const ButtonDef bt_fmem2_still_animationrecord[], bt_fmem2_still_createkeyframe[];
extern const KnobDef nb_fmem2_still_createkeyframe[];
extern const PageProcDef pc_fmem2_still_animationrecord, pc_fmem2_still_createkeyframe;

// What the animation record and key-frame pages hold, for tests.
struct AnimationState {
    int box_mask[2], freeze_enable[2];
    int record_enable;
    int frames;                  // chosen duration, 0 undefined
    const char *name;            // the recording name without its channel letter
    const uint32_t *user_region; // 8 channels: user region 1-8, 0 none
    int kf_register;             // 0-based
    const char *kf_name;         // chosen still sequence with its channel letter
    int kf_total, kf_count;
    int progress_pane;
};
AnimationState pc_fmem2_animation_state();
// The record pages' two-row table of name and duration (both generations):
// the frame with its labels, and each cell drawn at once.
void pc_fmem_anim_draw_table();
void pc_fmem_anim_draw_name(const char *name);
void pc_fmem_anim_draw_duration(const char *text);
// Back to the state at program start (tests).
void pc_fmem2_animation_Reset();

inline constexpr PageTable PageRow_Fmem2StillAnimationRecord = {
    0x25140000, {"Frame Memory", "Still", "Animation Record"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 1}, {OBJ_HF, hf_fmem2_still, 4},
     {OBJ_BT, bt_fmem2_still_animationrecord, 0}, {OBJ_FM2, fm_fmem2_still_animationrecord, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_fmem2_still_animationrecord, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2StillCreateKeyFrame = {
    0x25150000, {"Frame Memory", "Still", "Create Key Frame"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 1}, {OBJ_HF, hf_fmem2_still, 5},
     {OBJ_BT, bt_fmem2_still_createkeyframe, 0}, {OBJ_NB, nb_fmem2_still_createkeyframe, 0},
     {OBJ_FM2, fm_fmem2_still_createkeyframe, 0}, {OBJ_PC, &pc_fmem2_still_createkeyframe, 0}},
    0,
};
