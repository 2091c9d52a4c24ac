// The "Snapshot" tab of each mix/effect bank's Misc menu: ten recall
// buttons laid out as a keypad for the ten registers of the bank's current
// snapshot bank, store / delete / rename modes, the bank selector, the
// current register's attributes and its cross-point hold buttons.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/me/me_key.h"
#include "qx2/pages/me/me_misc_keyassign.h"
#include "qx2/runtime/page.h"

extern const ButtonDef bt_me_misc_snapshot[];
extern const ListDef ls_me_misc_snapshot[];
extern const KnobDef nb_me_misc_snapshot_effect_dur[], nb_me_misc_snapshot_gpi[], nb_me_misc_snapshot_effect_durgpi[];
extern const PageProcDef pc_me_misc_snapshot;

// What tests read of the pane.
struct MeMiscSnapshotView {
    int region;          // 0-7
    const char *name;    // region name
    int bank;
    int current;         // current register, 0 none
    const char *current_name;
    int effdiss, autotrans, gpi;
    int store, del, rename;
    int grayout;
    int knob;            // knob layout shown, -1 none built
    int reg[10], locked[10], stored[10];
    const char *reg_name[10];
    int held[10], disabled[10];
};
MeMiscSnapshotView MeMiscSnapshot_View();
// Label lines of a recall button as drawn: first and second line. Returns
// 1 for a label drawn on one line in the large font, 2 for two lines in
// the small one.
int MeMiscSnapshot_Label(const char *label, char *line1, char *line2, size_t size);

// The pages carry the bank's side column on its Misc entry and tab 7 of
// the Misc tabs of the bank's side.
#define ME_MISC_SNAPSHOT_ROW(pageid, first, vf, hf)                                                              \
    {pageid, {first, "Misc", "Snapshot"},                                                                          \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf, 7}, {OBJ_HF, hf, 7}, {OBJ_BT, bt_me_misc_snapshot, 0},                \
      {OBJ_LS, ls_me_misc_snapshot, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_me_misc_snapshot, 0}},                  \
     0}

inline constexpr PageTable PageRow_MeMiscSnapshotME1 = ME_MISC_SNAPSHOT_ROW(0x11770000, "M/E-1", vf_me1, hf_me_misc);
inline constexpr PageTable PageRow_MeMiscSnapshotME2 = ME_MISC_SNAPSHOT_ROW(0x12770000, "M/E-2", vf_me2, hf_me_misc);
inline constexpr PageTable PageRow_MeMiscSnapshotME3 = ME_MISC_SNAPSHOT_ROW(0x13770000, "M/E-3", vf_me3, hf_me_misc);
inline constexpr PageTable PageRow_MeMiscSnapshotPP = ME_MISC_SNAPSHOT_ROW(0x14770000, "PGM/PST", vf_pp, hf_me_misc);
inline constexpr PageTable PageRow_MeMiscSnapshotME1Sub =
    ME_MISC_SNAPSHOT_ROW(0x15770000, "M/E-1", vf_me1, hf_me_misc_sub);
inline constexpr PageTable PageRow_MeMiscSnapshotME2Sub =
    ME_MISC_SNAPSHOT_ROW(0x16770000, "M/E-2", vf_me2, hf_me_misc_sub);
inline constexpr PageTable PageRow_MeMiscSnapshotME3Sub =
    ME_MISC_SNAPSHOT_ROW(0x17770000, "M/E-3", vf_me3, hf_me_misc_sub);
inline constexpr PageTable PageRow_MeMiscSnapshotPPSub =
    ME_MISC_SNAPSHOT_ROW(0x18770000, "PGM/PST", vf_pp, hf_me_misc_sub);
#undef ME_MISC_SNAPSHOT_ROW
