// Install/Unit Config (7316.0), Detail Information (7316.1), Install
// (7316.5), the Unit Config pages (7316.108, .208, .908) and New Install
// (7316.10) with its install run.
#pragma once

#include "qx2/pages/engsetup/system/sys_setup.h"

#include <cstdint>
#include <string>

// ---- Install/Unit Config, Detail Information, Install
extern const ListDef ls_engsetup_system_install[], ls_engsetup_system_install_detail[],
    ls_engsetup_system_install_install[];
extern const ButtonDef bt_engsetup_system_install[], bt_engsetup_system_install_detail[],
    bt_engsetup_system_install_install[];
extern const KnobDef nb_engsetup_system_install[];
extern const PageProcDef pc_engsetup_system_install, pc_engsetup_system_install_detail,
    pc_engsetup_system_install_install;

namespace sysinstall {
struct Row {
    char name[16];
    char text[256];
    char source[128];
    int32_t label;
};
static_assert(sizeof(Row) == 404);
struct DetailRow {
    char device[16], name[256], info[256];
};
static_assert(sizeof(DetailRow) == 528);
struct PackageRow {
    char target[8], version[80], title[80], path[256];
};
static_assert(sizeof(PackageRow) == 424);
extern Row Install[64];
extern int InstallMax, InstallSelect;
extern DetailRow DetailInfo[256];
extern int DetailInfoMax;
extern PackageRow Package[100];
extern int PackageMax;
extern const char *const WDQ6474ANormal[13];
extern const char *const WDQ6474ARecovery[13];
// A path found on the disk as the board names it (PANEL_ROOT taken off).
std::string board_path_of(const char *real);
// Reads the package file at the board path into the next package row and
// shows it: its row, or -1 (no room, does not open).
int add_package(const char *path);
// The target number of a package's TARGET text, without regard to case;
// -1 for a name that is none.
int package_target(const char *name);
// One line of a version file after the first: a detail row of device.
// -1 for a line with an empty item name (or no room).
int detail_parse_line(const char *line, const char *device);
void reset();
} // namespace sysinstall

// ---- Unit Config
extern const ListDef ls_engsetup_system_install_unitconfig_swr[], ls_engsetup_system_install_unitconfig_menu[];
extern const ButtonDef bt_engsetup_system_install_unitconfig_swr[], bt_engsetup_system_install_unitconfig_menu[];
extern const PageProcDef pc_engsetup_system_install_unitconfig_swr, pc_engsetup_system_install_unitconfig_menu;
// Unit settings switcher i (0 or 1) of this panel offers.
bool unitconfig_swr_ccr(int i);
bool unitconfig_swr_fmdata(int i);
bool unitconfig_swr_ancillary(int i);
namespace sysunitconfig {
extern int unitType;
extern int ccrAssign, ccrAssignNow, ancillaryAssign, ancillaryAssignNow, connectorAssign, connectorAssignNow;
extern int UnitConfig_PaneID;
void reset();
} // namespace sysunitconfig

inline constexpr PageTable PageRow_SysInstall = {
    0x73160000, {"Engineering Setup", "System", "Install/Unit Config"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 6},
     {OBJ_LS, ls_engsetup_system_install, 0}, {OBJ_BT, bt_engsetup_system_install, 0},
     {OBJ_NB, nb_engsetup_system_install, 0}, {OBJ_PC, &pc_engsetup_system_install, 0}},
    0,
};
inline constexpr PageTable PageRow_SysInstallDetail = {
    0x73160001, {"Engineering Setup", "System", "Install/Unit Config", "Detail Information"},
    {{OBJ_BA, &base_sub, 0x73160000}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 6},
     {OBJ_LS, ls_engsetup_system_install_detail, 0}, {OBJ_BT, bt_engsetup_system_install_detail, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_system_install_detail, 0}},
    0,
};
inline constexpr PageTable PageRow_SysInstallInstall = {
    0x73160005, {"Engineering Setup", "System", "Install/Unit Config", "Install"},
    {{OBJ_BA, &base_sub, 0x73160000}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 6},
     {OBJ_LS, ls_engsetup_system_install_install, 0}, {OBJ_BT, bt_engsetup_system_install_install, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_system_install_install, 0}},
    0,
};
inline constexpr PageTable PageRow_SysUnitConfigSwr = {
    0x73160108, {"Engineering Setup", "System", "Install/Unit Config", "Unit Config"},
    {{OBJ_BA, &base_sub, 0x73160000}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 6},
     {OBJ_LS, ls_engsetup_system_install_unitconfig_swr, 0}, {OBJ_BT, bt_engsetup_system_install_unitconfig_swr, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_system_install_unitconfig_swr, 0}},
    0,
};
inline constexpr PageTable PageRow_SysUnitConfigMenu = {
    0x73160208, {"Engineering Setup", "System", "Install/Unit Config", "Unit Config"},
    {{OBJ_BA, &base_sub, 0x73160000}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 6},
     {OBJ_LS, ls_engsetup_system_install_unitconfig_menu, 0},
     {OBJ_BT, bt_engsetup_system_install_unitconfig_menu, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_system_install_unitconfig_menu, 0}},
    0,
};
inline constexpr PageTable PageRow_SysUnitConfigEmpty = {
    0x73160908, {"Engineering Setup", "System", "Install/Unit Config", "Unit Config"},
    {{OBJ_BA, &base_sub, 0x73160000}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 6}, {OBJ_NB, NB_Non, 0}},
    0,
};

// ---- New Install and its install run
extern const ListDef ls_engsetup_system_install_newinstall[];
extern const ButtonDef bt_engsetup_system_install_newinstall[];
extern const KnobDef nb_engsetup_system_install_newinstall[];
extern const PageProcDef pc_engsetup_system_install_newinstall;
namespace sysnewinstall {
struct Row {
    char version_source[128], status_source[128];
    int32_t version_label, status_label;
    char host[16];
    int32_t target, model_mask, package;
    char result[128];
    int32_t active, done_files, all_files;
    char name[16], model[16], current[32], blank_version[32], flag[8], blank_title[128];
};
static_assert(sizeof(Row) == 664);
struct Package {
    char path[256];
    int64_t rank; // install_version_rank of VERSION and TITLE
    int32_t target, model_mask;
    char number[4], target_text[8], version[32], title[128];
};
extern Row NewInstall[10];
extern int NewInstallMax;
extern Package NewInstallPackage[256];
extern int NewInstallPackageMax;
extern int NewInstall_SortedList2All[256], NewInstall_SortedList2Disp[256], NewInstallList2Max;
extern int NewInstall_DispAll, InstFindID, Inst_PaneID, InstFindTimmer;
extern int NewInstall_InstallCount_All, NewInstall_InstallCount_Done;
extern char NewInstall_FILEXFER_Progress[128];
extern int ContInstall, ContInstallRequest, ContInstallCount;

// A found install.cfg (board path): stored as the next package; -1 when
// 256 are stored or the file does not open.
int newinstall_find_tly(const char *path);
// The model text of a status file line beginning "Mainframe:Model:"
// (at most 15 characters); false for another line.
bool newinstall_model_text(const char *line, char out[16]);
// The current version of a version file's first line: 'V' and the line
// from its first digit up to a NUL, tab, line feed, blank or '('.
void newinstall_version_text(const char *line, char out[32]);
// The progress text of the run into buf (size n).
void newinstall_execute_progressbar_msg(char *buf, int n);
// The file result of the run for one transfer.
void newinstall_execute_result(int label, int row, const char *status);
// A "FILEXFER@Progress" value: the text after the last '/' before its
// last ',' kept as the progress line.
void newinstall_filexfer_progress(const char *value);
// The run itself (Execute answered yes, or a continuous-load repeat).
void newinstall_execute_core_parallel();
// Seconds the run waits for the next transferred file before it gives
// the units still waiting up as failed.
int newinstall_wait_limit_s();
void reset();
} // namespace sysnewinstall

inline constexpr PageTable PageRow_SysNewInstall = {
    0x73160010, {"Engineering Setup", "System", "Install/Unit Config", "Install"},
    {{OBJ_BA, &base_sub, 0x73160000}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 6},
     {OBJ_LS, ls_engsetup_system_install_newinstall, 0}, {OBJ_BT, bt_engsetup_system_install_newinstall, 0},
     {OBJ_NB, nb_engsetup_system_install_newinstall, 0}, {OBJ_PC, &pc_engsetup_system_install_newinstall, 0}},
    0,
};
