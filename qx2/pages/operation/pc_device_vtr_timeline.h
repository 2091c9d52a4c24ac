// The DDR/VTR timeline pages: the action each external device's key-frame
// timeline event performs (5332.0) and the action of the timeline's rewind
// (5332.1), with the serial port each device hangs on.
#pragma once

#include "qx2/pages/operation/pc_device_vtr_cueup.h"

#include <cstdint>

inline constexpr int VTR_SERIAL_PORTS = DEVPAGE_SERIAL_PORTS;
inline constexpr int VTR_NO_PORT = 255;

struct VtrTimelineRow {
    char device[8];
    char reg[8];
    char keyframe[8];
    char action[16];
    char detail[4][16];
    char mode[16];
    char port_name[18];
    char current[16];
    char status[16];
    char file_name[32];
    char start[16];
    char stop[16];
    char speed[16];
    char current_file[32];
    char device_type[18];
    int32_t region;
    int32_t port;
};

struct SerialPortRecord {
    char device_type[18];
    char port_name[18];
    int32_t scu;    // 0 "No Assign", 1-3 "SCU1"-"SCU3"
    int32_t device; // 1-12, 255 none
};

extern VtrTimelineRow VtrTimeline[VTR_DEVICES], VtrTimelineRwact[VTR_DEVICES];
extern SerialPortRecord SerialPortInfo[VTR_SERIAL_PORTS], SerialPortInfoRwact[VTR_SERIAL_PORTS];
extern int VtrTimelineSelect, VtrTimelineRwactSelect;
extern int32_t VtrTimelineVariable, VtrTimelineRwactVariable;

extern const char ActionList[4][16], RwActionList[4][16];
extern const char ListItem1[4][20];
extern const char ListItem2[4][16];
extern const char DDRnoValue[];
extern const char DeviceTypelist[5][18];
extern const char DcuSerialPortPagepath[2][42];
extern const char PnlSerialPortPagepath[];

extern const ListDef ls_device_ddrvtr_timeline[], ls_device_ddrvtr_timeline_rwact[];
extern const ButtonDef bt_device_ddrvtr_timeline[], bt_device_ddrvtr_timeline_rwact[];
extern const KnobDef nb_device_ddrvtr_timeline[], nb_device_ddrvtr_timeline_rwact[];
extern const PageProcDef pc_device_ddrvtr_timeline, pc_device_ddrvtr_timeline_rwact;

int pc_device_ddrvtr_timeline_create(int flag);
int pc_device_ddrvtr_timeline_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_device_ddrvtr_timeline_rwact_create(int flag);
int pc_device_ddrvtr_timeline_rwact_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// The two pages' own notification readers (the page procedures call them;
// 0 taken, -1 dropped).
int ddrvtr_timeline_serialport_tally_dcu(const char *path, const char *value);
int ddrvtr_timeline_serialport_tally_panel(const char *path, const char *value);
int ddrvtr_timeline_rwact_serialport_tally_dcu(const char *path, const char *value);
int ddrvtr_timeline_rwact_serialport_tally_panel(const char *path, const char *value);

// The ten-key window's results: the timecode to put for the selected
// device (a text starting "T" is added to the shown timecode).
void ddrvtr_timeline_starttc_sel_core(const void *text);
void ddrvtr_timeline_stoptc_sel_core(const void *text);
void ddrvtr_timeline_rwact_starttc_sel_core(const void *text);
void ddrvtr_timeline_rwact_stoptc_sel_core(const void *text);

inline constexpr PageTable PageRow_DeviceVtrTimeline = {
    0x53320000,
    {"Device", "DDR/VTR", "Timeline"},
    {{OBJ_BA, &base_main, 0},
     {OBJ_VF, vf_device, 3},
     {OBJ_HF, hf_device_vtr, 2},
     {OBJ_LS, ls_device_ddrvtr_timeline, 0},
     {OBJ_BT, bt_device_ddrvtr_timeline, 0},
     {OBJ_NB, nb_device_ddrvtr_timeline, 0},
     {OBJ_PC, &pc_device_ddrvtr_timeline, 0}},
    0,
};
// The ten-key window's results: the timecode to put for the selected
// device (a text starting "T" is added to the shown timecode).
void ddrvtr_timeline_starttc_sel_core(const void *text);
void ddrvtr_timeline_stoptc_sel_core(const void *text);
void ddrvtr_timeline_rwact_starttc_sel_core(const void *text);
void ddrvtr_timeline_rwact_stoptc_sel_core(const void *text);

inline constexpr PageTable PageRow_DeviceVtrTimelineRwact = {
    0x53320001,
    {"Device", "DDR/VTR", "Timeline", "Rewind Action"},
    {{OBJ_BA, &base_sub, 0x53320000},
     {OBJ_VF, vf_device, 3},
     {OBJ_HF, hf_device_vtr, 2},
     {OBJ_LS, ls_device_ddrvtr_timeline_rwact, 0},
     {OBJ_BT, bt_device_ddrvtr_timeline_rwact, 0},
     {OBJ_NB, nb_device_ddrvtr_timeline_rwact, 0},
     {OBJ_PC, &pc_device_ddrvtr_timeline_rwact, 0}},
    0,
};

// The DDR/VTR pages' rows of the page table.
#define DEVICE_VTR_PAGE_ROWS PageRow_DeviceVtrCueup, PageRow_DeviceVtrTimeline, PageRow_DeviceVtrTimelineRwact,
