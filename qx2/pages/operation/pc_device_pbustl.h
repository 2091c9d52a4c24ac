// The P-Bus timeline pages of the Device menu: P-Bus Timeline (5321.0)
// gives each of the 24 P-Bus device IDs an action (off, Store or Recall of
// a register 1-250, Trigger 0-15) and offers a direct store and a test
// fire; its Rewind Action sub-page (5321.1) gives each ID its rewind
// action. Both show each ID's name from the DCU's P-Bus settings and the
// panel's P-Bus control mode; in the mode "Trigger" they refuse every
// change. One scheme, two copies of its state.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/operation/pc_device_common.h"
#include "qx2/pages/operation/pc_device_gpitl.h"
#include "qx2/runtime/page.h"

#include <cstdint>

inline constexpr int PBUSTL_IDS = 24;
inline constexpr int PBUSTL_KINDS = 4; // 0 off, 1 Store, 2 Recall, 3 Trigger

struct PbusTLDevRow {
    char id[4];
    char name[20];
    char text[12]; // the action as shown: "Store-5", "Trigger-0", "OFF"
    char kind[8];  // the notified kind, at most 7 characters
    int32_t number;
};
struct PbusTLActRow {
    char no[4];
    char caption[12]; // "OFF", "Store-%d", "Recall-%d", "Trigger-%d"
};

extern PbusTLDevRow PbusTL_Dev[PBUSTL_IDS], RwAct_Dev[PBUSTL_IDS];
extern PbusTLActRow PbusTL_Act[PBUSTL_KINDS], RwAct_Act[PBUSTL_KINDS];
extern int32_t PbusTL_ActPort[PBUSTL_KINDS], RwAct_ActPort[PBUSTL_KINDS];
extern char PbusCTL_name[10], RwActCTL_name[10];
extern int32_t PbusCTL_mode, RwActCTL_mode; // 0 "Timeline", 1 "Trigger"
extern int PbusTL_DevSel, PbusTL_ActSel, PbusTL_Knob;
extern int RwAct_DevSel, RwAct_ActSel, RwAct_Knob;

extern TabDef hf_device_pbustl[];
extern const ListDef ls_device_pbustl_pbustl[], ls_device_pbustl_pbustl_rwact[];
extern const ButtonDef bt_device_pbustl_pbustl[], bt_device_pbustl_pbustl_rwact[];
extern const KnobDef nb_device_pbustl_pbustl[], nb_device_pbustl_pbustl_store[], nb_device_pbustl_pbustl_recall[],
    nb_device_pbustl_pbustl_trigger[];
extern const KnobDef nb_device_pbustl_pbustl_rwact[], nb_device_pbustl_pbustl_rwact_store[],
    nb_device_pbustl_pbustl_rwact_recall[], nb_device_pbustl_pbustl_rwact_trigger[];
extern const PageProcDef pc_device_pbustl_pbustl, pc_device_pbustl_pbustl_rwact;

int pc_device_pbustl_pbustl_create(int on);
int pc_device_pbustl_pbustl_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_device_pbustl_pbustl_rwact_create(int on);
int pc_device_pbustl_pbustl_rwact_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// The notification readers of page 5321.0 (path, value): 0 when taken, -1
// when the path is not theirs, -2 when refused. The sub-page's are the
// rwact_ ones.
int pbustl_devlist_tly(const char *path, const char *value);
int pbustl_name_tly(const char *path, const char *value);
int pbustl_ctlmode_tly(const char *path, const char *value);
int rwact_devlist_tly(const char *path, const char *value);

// Back to the state at program start (tests).
void PbusTimeline_Reset();

inline constexpr PageTable PageRow_DevicePbusTimeline = {
    0x53210000,
    {"Device", "P-Bus Timeline", "P-Bus Timeline"},
    {{OBJ_BA, &base_main, 0},
     {OBJ_VF, vf_device, 2},
     {OBJ_HF, hf_device_pbustl, 1},
     {OBJ_LS, ls_device_pbustl_pbustl, 0},
     {OBJ_BT, bt_device_pbustl_pbustl, 0},
     {OBJ_NB, nb_device_pbustl_pbustl, 0},
     {OBJ_PC, &pc_device_pbustl_pbustl, 0}},
    0,
};
inline constexpr PageTable PageRow_DevicePbusTimelineRwact = {
    0x53210001,
    {"Device", "P-Bus Timeline", "P-Bus Timeline", "Rewind Action"},
    {{OBJ_BA, &base_sub, 0x53210000},
     {OBJ_VF, vf_device, 2},
     {OBJ_HF, hf_device_pbustl, 1},
     {OBJ_LS, ls_device_pbustl_pbustl_rwact, 0},
     {OBJ_BT, bt_device_pbustl_pbustl_rwact, 0},
     {OBJ_NB, nb_device_pbustl_pbustl_rwact, 0},
     {OBJ_PC, &pc_device_pbustl_pbustl_rwact, 0}},
    0,
};

// The GPI and P-Bus timeline pages in the page table.
#define DEVICE_GPI_PBUS_PAGE_ROWS                                                                                    \
    PageRow_DeviceGpiTimeline, PageRow_DeviceGpiTimelineRwact, PageRow_DevicePbusTimeline,                           \
        PageRow_DevicePbusTimelineRwact,
