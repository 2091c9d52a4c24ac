// Frame memory backup to a disk recorder or tape recorder and restore from
// it (pages 2564.0 and 2565.0): the first switcher prepares the material,
// plays it out while the recorder records and reports the File Name Data of
// what it saved; on restore the recorder plays back while the switcher
// captures. The pages send the commands, draw the two steps, time the
// preparation from the elapsed time the panes report and follow the
// progress reports.
#pragma once

#include "qx2/framemem/a_fm2.h"
#include "qx2/framemem/pc_fm2.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <cstddef>

extern const ButtonDef bt_fmem2_externaldev_backupddr[], bt_fmem2_externaldev_restoreddr[];
extern const ListDef ls_fmem2_externaldev_backupddr[], ls_fmem2_externaldev_restoreddr[];
extern const PageProcDef pc_fmem2_externaldev_backupddr, pc_fmem2_externaldev_restoreddr;

inline constexpr PageTable PageRow_Fmem2ExtDevBackupDDR = {
    0x25640000, {"Frame Memory", "Backup to DDR/VTR"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 6}, {OBJ_HF, hf_fmem2_externalhdd, 4},
     {OBJ_BT, bt_fmem2_externaldev_backupddr, 0}, {OBJ_LS, ls_fmem2_externaldev_backupddr, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_FM2, fm_fmem2_externaldev_ddr, 0}, {OBJ_PC, &pc_fmem2_externaldev_backupddr, 0}},
    0,
};
inline constexpr PageTable PageRow_Fmem2ExtDevRestoreDDR = {
    0x25650000, {"Frame Memory", "Restore from DDR/VTR"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 6}, {OBJ_HF, hf_fmem2_externalhdd, 5},
     {OBJ_BT, bt_fmem2_externaldev_restoreddr, 0}, {OBJ_LS, ls_fmem2_externaldev_restoreddr, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_FM2, fm_fmem2_externaldev_ddr, 0}, {OBJ_PC, &pc_fmem2_externaldev_restoreddr, 0}},
    0,
};

namespace fmrecorder {

// Lamp states the buttons keep (the button status values).
constexpr int kOn = 1;
constexpr int kOff = 2;

// The text and icon of a result code of the switcher: the error texts
// (icon 2), the warnings -50 to -52 (icon 1), any other code "ERROR (%d).".
// Writes at most `size` bytes into buf and gives buf.
const char *backupddr_get_error_message(int code, int *icon, char *buf, size_t size);

// What the tests look at: the module state of both pages.
struct State {
    char file_name_data[9];
    int backup_clipstill, backup_extclip;
    int restore_clipstill, restore_extclip, restore_append, restore_replace;
    int select;
    int preparing_pane, yesno_pane, executing_pane, postprocess_pane;
    int preparing_wait;
    int backup_cancel, restore_cancel;
    int backup_remain, restore_remain;
    int restore_yesno_pane, restore_executing_pane, restore_postprocess_pane;
};
State state();

// The wait (ms) between the prepare command and the question to start the
// recorder: 10 s when the reference switcher's signal format is not 0,
// else 20 s.
int preparing_limit();

// Back to the state at program start (tests).
void reset();

} // namespace fmrecorder
