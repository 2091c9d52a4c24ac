// The System pages of Engineering Setup that set up the units: Network
// Config (7311.0), Start Up (7314.0), Initialize (7315.0), Install/Unit
// Config with Detail Information and Install (7316.0, .1, .5), the Unit
// Config pages (7316.108, .208, .908) and New Install (7316.10) with its
// install run.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/pages/engsetup/system/sys_pages.h"
#include "qx2/runtime/page.h"

#include <cstddef>
#include <cstdint>

// ---- what the pages share
// A progress box (window kind 7) titled title with text that runs steps
// steps: each sends the queued lines, waits ms (scaled by the test time
// scale) and shows step * per_step percent; then the box closes.
void SysSetup_Progress(const char *title, const char *text, int steps, int ms, int per_step);
// Sends the queued lines times times with a pause of ms between.
void SysSetup_Flush(int times, int ms);
// The 21 start-up subscriptions of this panel and SWR1, SWR2, VQE1-VQE4
// with verb ("add" or "remove").
void SysSetup_StartupSubscribe(const char *verb);
// A start-up notification path: the field (0 Resume, 1 Setup, 2 Init
// Status) and the unit name at its end (the panel only as this panel's
// "PNL%d"); -1 for any other path.
int SysSetup_StartupPath(const char *path, char unit[16]);

// ---- Network Config (7311.0)
extern const ListDef ls_engsetup_system_netconf[];
extern const ButtonDef bt_engsetup_system_netconf[];
extern const PageProcDef pc_engsetup_system_netconf;
namespace sysnetconf {
struct Row {
    char devid[16], name[17], ctrl[16], data[16], periph[16];
};
static_assert(sizeof(Row) == 81);
extern Row NetConf[64];
extern int NetConfAutoConf_PaneID, NetConfDefine_PaneID, NetConfChanged;
// One list value of the daemon; 1 for "KILL", 0 when a row was filled,
// -1 when the line was left aside.
int netconf_updatelist(const char *value);
// A server address as typed: an address or host name of letters, digits,
// '.', '-', ':' and '_', not beginning with '-', at most 31 characters.
bool server_ok(const char *text);
void reset();
} // namespace sysnetconf

// ---- Start Up (7314.0)
extern const ListDef ls_engsetup_system_startup[];
extern const ButtonDef bt_engsetup_system_startup[];
extern const KnobDef nb_engsetup_system_startup[];
extern const PageProcDef pc_engsetup_system_startup;
namespace sysstartup {
struct Row {
    char name[16], resume[10], setup[10], initstatus[10];
};
static_assert(sizeof(Row) == 46);
extern Row Startup[16], Startup_tly[16];
extern int StartupMax, StartupSelect;
void reset();
} // namespace sysstartup

// ---- Initialize (7315.0)
extern const ListDef ls_engsetup_system_init[];
extern const ButtonDef bt_engsetup_system_init[];
extern const KnobDef nb_engsetup_system_init[];
extern const PageProcDef pc_engsetup_system_init;
namespace sysinit {
struct Row {
    char name[17], resume[12], setup[12], initstatus[12], choice[12];
};
static_assert(sizeof(Row) == 65);
extern Row Initialize[16];
extern int InitializeMax, InitializeSelect;
// The row initialised together with row r (a model-256 switcher and its
// assigned effects processor), -1 for none.
int initialize_select(int r);
// The confirmation text Execute shows for the present choices; null when
// no row has a choice.
const char *initialize_confirm_text();
void reset();
} // namespace sysinit

// Back to the start-up state of these pages (tests).
void SysSetupPages_Reset();

inline constexpr PageTable PageRow_SysNetConf = {
    0x73110000, {"Engineering Setup", "System", "Network Config"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 1},
     {OBJ_LS, ls_engsetup_system_netconf, 0}, {OBJ_BT, bt_engsetup_system_netconf, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_system_netconf, 0}},
    0,
};
inline constexpr PageTable PageRow_SysStartup = {
    0x73140000, {"Engineering Setup", "System", "Start Up"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 4},
     {OBJ_LS, ls_engsetup_system_startup, 0}, {OBJ_BT, bt_engsetup_system_startup, 0},
     {OBJ_NB, nb_engsetup_system_startup, 0}, {OBJ_PC, &pc_engsetup_system_startup, 0}},
    0,
};
inline constexpr PageTable PageRow_SysInitialize = {
    0x73150000, {"Engineering Setup", "System", "Initialize"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 5},
     {OBJ_LS, ls_engsetup_system_init, 0}, {OBJ_BT, bt_engsetup_system_init, 0},
     {OBJ_NB, nb_engsetup_system_init, 0}, {OBJ_PC, &pc_engsetup_system_init, 0}},
    0,
};
