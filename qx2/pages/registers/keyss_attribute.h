// Key snapshot Attribute page 6351: the recall mode of one key's snapshot
// registers (crosspoint, modifier, transition) with the key's list.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/registers/ss_kinds.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// The recall mode of the key shown as last reported (0 or 1).
extern int32_t KeySSXpt, KeySSModifier, KeySSTransition;

extern const ListDef ls_snapshot_keyss_attribute[];
extern const ButtonDef bt_snapshot_keyss_attribute[];
extern const KnobDef nb_snapshot_keyss_attribute[];
extern const PageProcDef pc_snapshot_keyss_attribute;

int pc_snapshot_keyss_attribute_create(int flag);
int pc_snapshot_keyss_attribute_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// A recall-mode notification value; 0 when it was taken, -1 when ignored.
int keyss_attribute_recall_mode(const char *value);

// Back to the state at program start (tests).
void KeySSAttribute_ResetState();

inline constexpr PageTable PageRow_keyss_attribute = {
    0x63510000u, {"Snapshot", "Key Snapshot", "Attribute"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_snapshot, 5}, {OBJ_HF, hf_snapshot_keyss, 1}, {OBJ_LS, ls_snapshot_keyss_attribute, 0},
     {OBJ_BT, bt_snapshot_keyss_attribute, 0}, {OBJ_NB, nb_snapshot_keyss_attribute, 0},
     {OBJ_PC, &pc_snapshot_keyss_attribute, 0}},
    0,
};
