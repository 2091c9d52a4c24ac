// The GPI timeline pages of the Device menu: GPI Timeline (5311.0) connects
// each of the timeline's eight GPI outputs to a GPI port of the SCU or a
// DCU, or to none, and its Rewind Action sub-page (5311.1) does the same for
// the eight rewind actions. One scheme, two copies of its state.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/operation/pc_device_common.h"
#include "qx2/runtime/page.h"

#include <cstdint>

inline constexpr int GPITL_OUTPUTS = 8;
inline constexpr int GPITL_KINDS = 3; // 0 off, 1 SCU, 2 DCU

struct GpiTLOutRow {
    char no[4];
    char text[8]; // the assignment as shown: "SCU-3", "DCU-12", "OFF"
    char kind[4]; // the first three characters of the notified kind
    int32_t port;
};
struct GpiTLDevRow {
    char no[4];
    char caption[8]; // "OFF", "SCU-%d", "DCU-%d"
};

extern GpiTLOutRow GpiTL_Out[GPITL_OUTPUTS], GpiTL_Rwact_Out[GPITL_OUTPUTS];
extern GpiTLDevRow GpiTL_Dev[GPITL_KINDS], GpiTL_Rwact_Dev[GPITL_KINDS];
extern int32_t GpiTL_DevPort[GPITL_KINDS], GpiTL_Rwact_DevPort[GPITL_KINDS];
extern int GpiTL_OutSel, GpiTL_DevSel, GpiTL_Knob;
extern int GpiTL_Rwact_OutSel, GpiTL_Rwact_DevSel, GpiTL_Rwact_Knob;

extern TabDef hf_device_gpitl[];
extern const ListDef ls_device_gpitl_gpitl[], ls_device_gpitl_gpitl_rwact[];
extern const ButtonDef bt_device_gpitl_gpitl[], bt_device_gpitl_gpitl_rwact[];
extern const KnobDef nb_device_gpitl_gpitl[], nb_device_gpitl_gpitl_scu[], nb_device_gpitl_gpitl_dcu[];
extern const KnobDef nb_device_gpitl_gpitl_rwact[], nb_device_gpitl_rwact_scu[], nb_device_gpitl_rwact_dcu[];
extern const PageProcDef pc_device_gpitl_gpitl, pc_device_gpitl_gpitl_rwact;

int pc_device_gpitl_gpitl_create(int on);
int pc_device_gpitl_gpitl_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_device_gpitl_gpitl_rwact_create(int on);
int pc_device_gpitl_gpitl_rwact_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// An assignment notification of page 5311.0 or 5311.1 (path, value): 0 when
// it was taken, -1 when the path is not the page's, -2 when it was refused.
int gpitl_outlist_tly(const char *path, const char *value);
int gpitl_rwact_outlist_tly(const char *path, const char *value);

// Back to the state at program start (tests).
void GpiTimeline_Reset();

inline constexpr PageTable PageRow_DeviceGpiTimeline = {
    0x53110000,
    {"Device", "GPI Timeline", "GPI Timeline"},
    {{OBJ_BA, &base_main, 0},
     {OBJ_VF, vf_device, 1},
     {OBJ_HF, hf_device_gpitl, 1},
     {OBJ_LS, ls_device_gpitl_gpitl, 0},
     {OBJ_BT, bt_device_gpitl_gpitl, 0},
     {OBJ_NB, nb_device_gpitl_gpitl, 0},
     {OBJ_PC, &pc_device_gpitl_gpitl, 0}},
    0,
};
inline constexpr PageTable PageRow_DeviceGpiTimelineRwact = {
    0x53110001,
    {"Device", "GPI Timeline", "GPI Timeline", "Rewind Action"},
    {{OBJ_BA, &base_sub, 0x53110000},
     {OBJ_VF, vf_device, 1},
     {OBJ_HF, hf_device_gpitl, 1},
     {OBJ_LS, ls_device_gpitl_gpitl_rwact, 0},
     {OBJ_BT, bt_device_gpitl_gpitl_rwact, 0},
     {OBJ_NB, nb_device_gpitl_gpitl_rwact, 0},
     {OBJ_PC, &pc_device_gpitl_gpitl_rwact, 0}},
    0,
};
