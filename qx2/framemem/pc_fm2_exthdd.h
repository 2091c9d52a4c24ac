// The external disk attached to a switcher (pages 2560.0, 2561.0 and
// 2562.0): the disk's state that both pages share (model name, partition
// table, the switchers an operation goes to, the error texts), the
// handlers of the switcher's answers, the format page and the backup and
// restore page.
#pragma once

#include "qx2/framemem/pc_fm2.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern const ButtonDef bt_fmem_externalhdd_format[], bt_fmem_externalhdd_backuprestore[];
extern const ListDef ls_fmem_externalhdd_backuprestore[];
extern const KnobDef nb_fmem_externalhdd_backuprestore[];
extern const PageProcDef pc_fmem2_externalhdd, pc_fmem2_externalhdd_format, pc_fmem2_externalhdd_backuprestore;

inline constexpr PageTable PageRow_Fmem2ExtDevice = {
    0x25600000, {"Frame Memory", "External Device"},
    {{OBJ_BA, &base_file_main, 0}, {OBJ_VF, vf_fmem2, 6}, {OBJ_PC, &pc_fmem2_externalhdd, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2ExtHddFormat = {
    0x25610000, {"Frame Memory", "Ext HDD Format"},
    {{OBJ_BA, &base_file_main, 0}, {OBJ_VF, vf_fmem2, 6}, {OBJ_HF, hf_fmem2_externalhdd, 1},
     {OBJ_BT, bt_fmem_externalhdd_format, 0}, {OBJ_PC, &pc_fmem2_externalhdd_format, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2ExtHddBackupRestore = {
    0x25620000, {"Frame Memory", "Ext HDD Backup/Restore"},
    {{OBJ_BA, &base_file_main, 0}, {OBJ_VF, vf_fmem2, 6}, {OBJ_HF, hf_fmem2_externalhdd, 2},
     {OBJ_BT, bt_fmem_externalhdd_backuprestore, 0}, {OBJ_LS, ls_fmem_externalhdd_backuprestore, 0},
     {OBJ_NB, nb_fmem_externalhdd_backuprestore, 0}, {OBJ_PC, &pc_fmem2_externalhdd_backuprestore, 0}},
    0,
};

// Caption index (0 "Restore", 1 "Backup") of a background run that ended
// while the backup and restore page was not shown.
extern int Progressbar_Restore_Caption;

namespace exthdd {

constexpr int kPartitions = 15;

// One partition of the disk as last reported.
struct HddPartition {
    char name[12];
    char directory[12];
    char filenum[16];
    int32_t files_main;     // -1 until reported
    int32_t files_extended; // -1 until reported
};

extern HddPartition HDDPartition[kPartitions];
// 0, 1: region state of the first and second switcher (0 not chosen, 1
// chosen, 2 chosen and the reference); 2, 3: their unit prefixes; 4: the
// unit prefix of the reference switcher.
extern int HDDdev[5];
extern char HDDModelName[84];
extern int HDDMenuID, HDDRefreshStatus, HDDPartitionMax, HDDPartitionExist, HDDPartitionListSel, HDDSwrMax;
extern int HDDRemain[2], HDDExecType, HDDMsgType[2], HDDRegionGrp;
extern char HDDErrMsg[512];
extern int Is_draw_modelname, IsNotBackupRestore;
extern int PushOKRefresh_PaneID, Progress_PaneID, Format_PaneID, PartitionFormat_PaneID;
extern int Backup_PaneID, Restore_PaneID, Restoreappend_filenum_PaneID, Backup_Append_PaneID;

// ---- shared state and routines (both pages)
void externalhdd_init_partition();
int externalhdd_dev();
int backuprestore_buttons();
int externalhdd_refreshstatus_sel();
int externalhdd_draw_list();
int externalhdd_draw_modelname();
// The model-name box with its left edge at x0 (both generations' pages).
int externalhdd_draw_list_at(int x0);
int externalhdd_draw_modelname_at(int x0);
// The messages both pages take alike: the model name drawn on the tick,
// a notification handed to the page's `notify`, the region change. Returns
// 1 when `msg` was one of them.
int externalhdd_common_msg(int msg, intptr_t ax, intptr_t bx, void (*notify)(const char *path, const char *value));
// The text of an answer's code for switcher n (1 or 2) and its icon.
const char *externalhdd_get_error_message(int code, int n, int *icon);
int externalhdd_error_pane_message(const char *title, int code, int n);
int externalhdd_error_append(int code, int n);
int externalhdd_error_append_message(const char *title);
// Region group and served switchers of a page being built.
void set_swr_max_and_region();

// ---- the switcher's answers
int externalhdd_status_tly(const char *path, const char *value);
int externalhdd_modelname_tly(const char *path, const char *value);
int externalhdd_partitioninfo_tly(const char *path, const char *value);
int externalhdd_partitionname_tly(const char *path, const char *value);
int externalhdd_directoryname_tly(const char *path, const char *value);
int externalhdd_progress_tly(const char *path, const char *value, const char *title);
int externalhdd_exec_tly(const char *path, const char *value, const char *title);
int externalhdd_filenum_tly(const char *path, const char *value);
int externalhdd_filenum_show(int i);

// ---- backup and restore page
// The result subscriptions of the chosen switchers ("add" or "remove").
void GL_fmem2_externalhdd_backuprestore_init(const char *verb);
int externalhdd_rename_core(const char *text);
int externalhdd_check_filenumbeyond(int kind);
int externalhdd_listsel(int row);
int externalhdd_knob(int value);
int externalhdd_backuprestore_set(int msg, const char *path, const char *value);

// Back to the start-up state (tests).
void reset();

} // namespace exthdd
