// Diagnostics, maintenance and service services: the units' link states,
// maintenance tables, self-diagnosis notices and status files, the error
// mark, the All Page Display stepping and the service pages' procedures.
#pragma once

#include "qx2/runtime/debugpage.h"
#include "qx2/runtime/version.h"

#include <cstdint>

extern int GL_EDIT_CORSOR, GL_EDIT_DISP;
int MaintenanceTables_Reset();
int GL_AllPageSet();
int ifd_memcnt_info(const char *value);
int MAC_Swr_ethernet_status(const char *value);
int MAC_Vqe_ethernet_status(const char *value);
int MAC_Pnl_ethernet_status(const char *value);
int SD_SWR_MaintenanceInfo(const char *item, const char *value);
int SD_VQE_MaintenanceInfo(const char *item, const char *value);
int SD_PNL_MaintenanceInfo(const char *item, const char *value);
int SelfDiag_SWR_Tally(const char *item, const char *value);
int SelfDiag_VQE_Tally(const char *item, const char *value);
int SelfDiag_PNL_Tally(const char *item, const char *value);
// The status file of a unit that reports an error: 0 the fetch started,
// 1 one runs already, -1 no such unit of mine. The error raises the error
// mark while Error Popup is on.
int SelfDiag_GetStatusDat_SWR(const char *name);
int SelfDiag_GetStatusDat_VQE(const char *name);
int SelfDiag_GetStatusDat_PNL(int n);
// The units whose self-diagnosis notices the menu takes, by their rows'
// names ("Info@Self Diagnosis Notice@<unit>"); a unit's place here is its
// place in the maintenance tables and the notice status.
inline constexpr const char *SelfDiagUnits[7] = {"PNL", "SWR1", "SWR2", "VQE1", "VQE2", "VQE3", "VQE4"};
// Asks every unit for its self-diagnosis notices again (the daemon then
// asks the processors for their data and tells the switchers' circuit
// boards) and my units for their status files (not those whose status
// file is not used, nor one still being fetched), then sends the local
// message 0x10000021. The refresh raises no error mark.
int SelfDiag_Refresh_All();
int ServicePage_IsHidden(uint32_t id);

// ---- what the services keep

// Maintenance records of a unit (place in SelfDiagUnits). A circuit board
// by slot: its id, the id's state ("OK", "NG", "EMPTY"), its temperature
// and the temperature's state, and its function bits (bit n set: function
// n is NG) with the count of functions reported. A fan by number: the
// operation hours' state, the speed's state ("OK", "NG(Min)", "NG(Max)"),
// the speed, the panel's unit ("SCU", "DCU1", "DCU2") and the operation
// hours. A power supply by number: its presence (0 OK, 1 NG, 2 EMPTY(OK),
// 3 EMPTY(NG), -1 not reported), the panel's unit, the operation hours,
// up to five state texts and two temperature states (0 OK, 1 NG). The
// panel's DCUs take the board slots from 10 and 20, the fans from 8 and
// 16 and the power supplies 2 and 3.
struct MaintBoard {
    int id;
    char status[6];
    int temperature;
    char temp_status[3];
    int func[4]; // bits, functions reported, unused, unused
};
struct MaintFan {
    char hours_status[3];
    char speed_status[8];
    int speed;
    char unit[6];
    int hours[4]; // hours, unused
};
struct MaintPsu {
    int status;
    char unit[6];
    int hours;
    char state[5][3];
    int temp[2];
};
inline constexpr int MaintBoards = 31, MaintFans = 25, MaintPsus = 4, SelfDiagUnitMax = 7;
const MaintBoard *Maint_Board(int unit, int slot);
const MaintFan *Maint_Fan(int unit, int fan);
const MaintPsu *Maint_Psu(int unit, int psu);

// The state of a unit's link as its last Ethernet notice gave it: 0 good,
// 1 bad, -1 never reported (or no such unit or link). Units by name
// ("SWR1", "VQE2", "PNL"), links by the notices' names (a switcher's
// "VQE1"-"VQE4", an effects processor's "KTR1", "KTR2", the panel's
// "DCU1", "DCU2").
int SelfDiag_LinkState(const char *unit, const char *link);
// Times the line-status display was redrawn.
extern int SelfDiag_LineRedraws;

// The self-diagnosis status: the newest notices of each unit, oldest
// first, each with its time stamp ("Dec.31.2026 23:59:59"), item and value.
struct SelfDiagNotice {
    char stamp[24];
    char item[48];
    char value[128];
};
inline constexpr int SelfDiagStatusMax = 64;
int SelfDiag_StatusCount(int unit);
const SelfDiagNotice *SelfDiag_Status(int unit, int i);

// 1 while a status-file fetch of that unit runs (units as SelfDiagUnits;
// the panel's DCUs 7 and 8).
int SelfDiag_Fetching(int unit);
// The memory in use that the daemon last reported.
extern int GL_VarnixMemCount;
// The All Page Display's loop count (pages passed through the table end).
extern int GL_AllPageLoops;
// Passes of the main loop a page stays up while All Page Display runs.
inline constexpr int AllPageRunPasses = 20;

// Forgets every kept state (tests and start-up).
void SelfDiag_Reset();

// The screen-saver setup page's procedure.
int pc_screen_saver_setup_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
// The engineering service page's procedure: the reboot pane on "Conf
// Reboot", every other button to the debug procedure.
int pc_service_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
// The Edit Menu service page's procedure: its Corsor and Disp modes.
int pc_edit_menu_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
