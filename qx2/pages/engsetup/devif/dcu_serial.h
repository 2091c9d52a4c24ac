// The DCU Serial Port Assign page (7325.4): the serial ports of the two
// device control units that belong to this panel, their device number,
// shared file list and editor enable.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

#include <cstddef>
#include <cstdint>

// One serial port as the DCU reports it.
struct DcuPortInfo {
    char dcu[4];  // "0" or "1"
    char port[4]; // "0" to "29"
    char portname[6];
    char devtype[64];
    char name[17];
    char panel[4]; // "255" none, "1"-"3"
    char assign[6];
    char editor[8];
    char filelist[6];
    int32_t active;
};
static_assert(sizeof(DcuPortInfo) == 124);
static_assert(offsetof(DcuPortInfo, devtype) == 14 && offsetof(DcuPortInfo, active) == 120);

// One port of this panel's list.
struct DcuPortEntry {
    char number[4];
    int32_t dcu;  // -1 not in use
    int32_t port; // -1 not in use
    char portname[6];
    char devtype[64];
    char name[17];
    char panel[4];
    char assign[6];
    char editor[8];
    char filelist[6];
};
static_assert(sizeof(DcuPortEntry) == 124);

extern DcuPortInfo DCUSerialPortInfo[2][30];
extern DcuPortEntry DCUSerialPort[60];
extern int DcuSerial_NowPortCount, DcuSerial_NowListNo, DcuSerial_NowFileList;

// Clears the port information and the panel's list.
void panel_dcuserialport_init();
// Stores a DCU notification and rebuilds the panel's list; 0 when taken.
int panel_dcuserialport_tally_dcu(const char *path, const char *value);
// Stores a panel notification into the port and its entries; 0 when taken.
int panel_dcuserialport_tally_panel(const char *path, const char *value);
// The put line of a DEV button (0-11) for the cursor entry; -1 when none.
int panel_serialport_dev_line(int dev, char *out, size_t size);

extern const ButtonDef bt_engsetup_panel_dcuserialportassign[];
extern const ListDef ls_engsetup_panel_dcuserialportassign[], ls_engsetup_panel_dcuserialportassign_A[];
extern const KnobDef nb_engsetup_panel_dcuserialportassign[];
extern const PageProcDef pc_engsetup_panel_dcuserialportassign;

int pc_engsetup_panel_dcuserialportassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_dcuserialportassign_create(int on);

inline constexpr PageTable PageRow_PnlDcuSerialPortAssign = {
    0x73250004, {"Engineering Setup", "Panel", "Device Interface", "DCU Serial Port Assign"},
    {{OBJ_BA, &base_sub, 0x73250000}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 5},
     {OBJ_LS, ls_engsetup_panel_dcuserialportassign, 0}, {OBJ_BT, bt_engsetup_panel_dcuserialportassign, 0},
     {OBJ_NB, nb_engsetup_panel_dcuserialportassign, 0}, {OBJ_PC, &pc_engsetup_panel_dcuserialportassign, 0}},
    0,
};
