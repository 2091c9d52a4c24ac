// The transition pages: the Misc Transition page 3231 with the transition
// rates of every bank, its keys and fade to black; each bank's Misc
// Transition page (the next transition type or a frame-memory clip
// transition), its Video Process page and its Clip Transition page (the
// background transition and the clip with their direction and timing) with
// its Clip page.
#pragma once

#include "qx2/framemem/pc_fm2.h"
#include "qx2/objects/objects.h"
#include "qx2/objects/st_me_misc.h"
#include "qx2/pages/me/me_key.h"
#include "qx2/pages/me/me_misc_keyassign.h"
#include "qx2/pages/me/st_me_cliptrans.h"
#include "qx2/pages/enable/enable_pages.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// ---- Misc Transition (3231)

struct MiscTransKeyRate {
    char on[12];
    char off[4];
};
struct MiscTransRate {
    char name[8];
    char main[4];
    char sub[4];
    MiscTransKeyRate key[4];
    char ftb[4]; // first row only
};
static_assert(sizeof(MiscTransRate) == 84);

extern MiscTransRate Misc_TransRateTbl[4]; // M/E-1, M/E-2, M/E-3, P/P
extern int SYS_KeyTransitionOLD[4];
extern int TransPgmNowPage; // 1 plain buttons, 2 with the Multi Program 2 Sub buttons

extern const ListDef ls_misc_transition[];
extern const ButtonDef bt_misc_transition[], bt_misc_transition_mp2[];
extern const KnobDef nb_misc_transition_rate[], nb_misc_transition_key[];
extern const PageProcDef pc_misc_transition;

int pc_misc_transition_create(int flag);
int pc_misc_transition_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
// Column headers and the buttons shown for the Multi Program 2 and
// independent key transition settings.
void pc_misc_transition_init_dsp();
// The bank (0-3) and column (1-11) of a rate notification; -1 when the path
// is none.
int trans_command_ck(const char *path, int *bank);
// Stores a rate into the table and writes the lists.
void trans_rate_dsp(int bank, int column, const char *value);
// The knob paths of the button that owns the knob column.
void misc_transition_knob_paths(int owner);

// ---- M/E Misc Transition (1171-1871), Video Process (1172-1472)

extern char TransTypeCmdHeader[1024];
extern int TransTypeBtn[6]; // Mix, Nam, Super Mix, Preset Color Mix, Wipe, VQE Wipe
extern const char *const TransTypeCmd[6];
extern int ClipTransTypeBtnId; // 33-36 lit, 0 none
extern const char *const ClipTransTypeCmdVal[4];

extern const ButtonDef bt_me_misc_trans[], bt_pp_misc_trans[], bt_me_misc_trans_ktr6444[], bt_pp_misc_trans_ktr6444[],
    bt_pp_misc_trans_sub[], bt_pp_misc_trans_sub_ktr6444[];
extern const KnobDef nb_pp_misc_trans_ftb[];
extern const PageProcDef pc_me_misc_trans;
extern const ButtonDef bt_me_misc_videoproc[];
extern const PageProcDef pc_me_misc_videoproc;

// A next-type item ("Transition Type@Mix" ...) after the bank's path: sets
// its flag from a value starting "t" or "f". -1 for another item, 0 for
// another value, 1 when the flag was set.
int trans_type_flag(const char *item, const char *value);

int pc_me_misc_trans_create(int flag);
int pc_me_misc_trans_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_me_misc_videoproc_create(int flag);
int pc_me_misc_videoproc_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// ---- Clip Transition (1176-1876)

extern char ClipTransCmdHeader[1024];
extern char CmdHeader[16];
extern char Clip_trans_type[10];
extern int Wipe_direction[3], VQEWipe_direction[3]; // Normal, Normal/Reverse, Reverse
extern const char *const Dir_str[3];
extern int Select_btn_id[8]; // 33 BKGD Transition, 34 clip; M/E-1..P/P, +4 on SUB pages
extern int Mainsub_status_check;

extern const ButtonDef bt_me_misc_cliptrans[];
extern const KnobDef nb_me_misc_cliptrans_bkgd[], nb_me_misc_cliptrans_clip[],
    nb_me_misc_cliptrans_transtype_presetcolormix[];
extern const PageProcDef pc_me_misc_cliptrans;

int pc_me_misc_cliptrans_create(int flag);
int pc_me_misc_cliptrans_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
void pc_me_misc_cliptrans_set_btn_grayout();
void pc_me_misc_cliptrans_set_start_stop_btn_grayout();

// Back to the state at program start (tests).
void Transition_Reset();

// ---- page rows

inline constexpr PageTable PageRow_MiscTransition = {
    0x32310000u, {"Misc", "Transition"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_misc, 3}, {OBJ_LS, ls_misc_transition, 0}, {OBJ_BT, bt_misc_transition, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_misc_transition, 0}},
    0,
};

// The bank pages carry the bank's side column on its Misc entry, the Misc
// tabs and the Misc status boxes; the Sub pages the transition box alone.
#define ME_MISC_TRANS_ROW(pageid, first, vf, table)                                                             \
    {pageid, {first, "Misc", "Transition"},                                                                     \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf, 7}, {OBJ_HF, hf_me_misc, 1}, {OBJ_BT, table, 0}, {OBJ_NB, NB_Non, 0}, \
      {OBJ_ST, st_me_misc, 0}, {OBJ_PC, &pc_me_misc_trans, 0}},                                                  \
     0}
#define ME_MISC_TRANS_SUB_ROW(pageid, first, table)                                                             \
    {pageid, {first, "Misc", "Transition"},                                                                     \
     {{OBJ_BA, &base_main, 0}, {OBJ_BT, table, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_ST, st_me_misc_sub, 0},            \
      {OBJ_PC, &pc_me_misc_trans, 0}},                                                                           \
     0}
#define ME_MISC_VIDEOPROC_ROW(pageid, first, vf)                                                                \
    {pageid, {first, "Misc", "Video Process"},                                                                  \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf, 7}, {OBJ_HF, hf_me_misc, 2}, {OBJ_BT, bt_me_misc_videoproc, 0},      \
      {OBJ_ST, st_me_misc, 0}, {OBJ_PC, &pc_me_misc_videoproc, 0}},                                              \
     0}
#define ME_MISC_CLIPTRANS_ROW(pageid, first)                                                                    \
    {pageid, {first, "Misc", "Clip Transition"},                                                                \
     {{OBJ_BA, &base_main, 0}, {OBJ_BT, bt_me_misc_cliptrans, 0}, {OBJ_NB, NB_Non, 0},                          \
      {OBJ_PC, &pc_me_misc_cliptrans, 0}},                                                                       \
     0}
// The bank pages also carry the bank's side column on its Misc entry, tab
// 6 of the Misc tabs and the clip transition's three status boxes.
#define ME_MISC_CLIPTRANS_BANK_ROW(pageid, first, vf)                                                           \
    {pageid, {first, "Misc", "Clip Transition"},                                                                \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf, 7}, {OBJ_HF, hf_me_misc, 6}, {OBJ_BT, bt_me_misc_cliptrans, 0},     \
      {OBJ_NB, NB_Non, 0}, {OBJ_ST, st_me_misc_cliptrans, 0}, {OBJ_PC, &pc_me_misc_cliptrans, 0}},              \
     0}
// The Clip page under a bank's Clip Transition (its Clip key): the clip
// recall page of the frame memory inside the bank's Misc menu, with the
// bank's side column and the Misc tabs of the bank's side.
#define ME_MISC_CLIP_ROW(pageid, first, vf, hf)                                                                 \
    {pageid, {first, "Misc", "Clip Transition", "Clip"},                                                        \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf, 7}, {OBJ_HF, hf, 6}, {OBJ_BT, bt_fmem2_clip_recall, 0},             \
      {OBJ_LS, ls_fmem2_clip_recall, 0}, {OBJ_NB, nb_fmem2_clip_recall, 0}, {OBJ_FM2, fm_fmem2_clip_recall, 0}, \
      {OBJ_PC, &pc_fmem2_clip_recall, 0}},                                                                       \
     0}

inline constexpr PageTable PageRow_MeMiscTransME1 = ME_MISC_TRANS_ROW(0x11710000, "M/E-1", vf_me1, bt_me_misc_trans);
inline constexpr PageTable PageRow_MeMiscTransME2 = ME_MISC_TRANS_ROW(0x12710000, "M/E-2", vf_me2, bt_me_misc_trans);
inline constexpr PageTable PageRow_MeMiscTransME3 = ME_MISC_TRANS_ROW(0x13710000, "M/E-3", vf_me3, bt_me_misc_trans);
inline constexpr PageTable PageRow_MeMiscTransPP = ME_MISC_TRANS_ROW(0x14710000, "PGM/PST", vf_pp, bt_pp_misc_trans);
inline constexpr PageTable PageRow_MeMiscTransME1Sub = ME_MISC_TRANS_SUB_ROW(0x15710000, "M/E-1", bt_pp_misc_trans_sub);
inline constexpr PageTable PageRow_MeMiscTransME2Sub = ME_MISC_TRANS_SUB_ROW(0x16710000, "M/E-2", bt_pp_misc_trans_sub);
inline constexpr PageTable PageRow_MeMiscTransME3Sub = ME_MISC_TRANS_SUB_ROW(0x17710000, "M/E-3", bt_pp_misc_trans_sub);
inline constexpr PageTable PageRow_MeMiscTransPPSub = ME_MISC_TRANS_SUB_ROW(0x18710000, "PGM/PST", bt_pp_misc_trans_sub);
inline constexpr PageTable PageRow_MeMiscVideoProcME1 = ME_MISC_VIDEOPROC_ROW(0x11720000, "M/E-1", vf_me1);
inline constexpr PageTable PageRow_MeMiscVideoProcME2 = ME_MISC_VIDEOPROC_ROW(0x12720000, "M/E-2", vf_me2);
inline constexpr PageTable PageRow_MeMiscVideoProcME3 = ME_MISC_VIDEOPROC_ROW(0x13720000, "M/E-3", vf_me3);
inline constexpr PageTable PageRow_MeMiscVideoProcPP = ME_MISC_VIDEOPROC_ROW(0x14720000, "PGM/PST", vf_pp);
inline constexpr PageTable PageRow_MeMiscClipTransME1 = ME_MISC_CLIPTRANS_BANK_ROW(0x11760000, "M/E-1", vf_me1);
inline constexpr PageTable PageRow_MeMiscClipTransME2 = ME_MISC_CLIPTRANS_BANK_ROW(0x12760000, "M/E-2", vf_me2);
inline constexpr PageTable PageRow_MeMiscClipTransME3 = ME_MISC_CLIPTRANS_BANK_ROW(0x13760000, "M/E-3", vf_me3);
inline constexpr PageTable PageRow_MeMiscClipTransPP = ME_MISC_CLIPTRANS_BANK_ROW(0x14760000, "PGM/PST", vf_pp);
inline constexpr PageTable PageRow_MeMiscClipTransME1Sub = ME_MISC_CLIPTRANS_ROW(0x15760000, "M/E-1");
inline constexpr PageTable PageRow_MeMiscClipTransME2Sub = ME_MISC_CLIPTRANS_ROW(0x16760000, "M/E-2");
inline constexpr PageTable PageRow_MeMiscClipTransME3Sub = ME_MISC_CLIPTRANS_ROW(0x17760000, "M/E-3");
inline constexpr PageTable PageRow_MeMiscClipTransPPSub = ME_MISC_CLIPTRANS_ROW(0x18760000, "PGM/PST");
inline constexpr PageTable PageRow_MeMiscClipME1 = ME_MISC_CLIP_ROW(0x11760001, "M/E-1", vf_me1, hf_me_misc);
inline constexpr PageTable PageRow_MeMiscClipME2 = ME_MISC_CLIP_ROW(0x12760001, "M/E-2", vf_me2, hf_me_misc);
inline constexpr PageTable PageRow_MeMiscClipME3 = ME_MISC_CLIP_ROW(0x13760001, "M/E-3", vf_me3, hf_me_misc);
inline constexpr PageTable PageRow_MeMiscClipPP = ME_MISC_CLIP_ROW(0x14760001, "PGM/PST", vf_pp, hf_me_misc);
inline constexpr PageTable PageRow_MeMiscClipME1Sub =
    ME_MISC_CLIP_ROW(0x15760001, "M/E-1", vf_me1, hf_me_misc_sub);
inline constexpr PageTable PageRow_MeMiscClipME2Sub =
    ME_MISC_CLIP_ROW(0x16760001, "M/E-2", vf_me2, hf_me_misc_sub);
inline constexpr PageTable PageRow_MeMiscClipME3Sub =
    ME_MISC_CLIP_ROW(0x17760001, "M/E-3", vf_me3, hf_me_misc_sub);
inline constexpr PageTable PageRow_MeMiscClipPPSub =
    ME_MISC_CLIP_ROW(0x18760001, "PGM/PST", vf_pp, hf_me_misc_sub);
#undef ME_MISC_TRANS_ROW
#undef ME_MISC_TRANS_SUB_ROW
#undef ME_MISC_VIDEOPROC_ROW
#undef ME_MISC_CLIPTRANS_ROW
#undef ME_MISC_CLIPTRANS_BANK_ROW
#undef ME_MISC_CLIP_ROW
