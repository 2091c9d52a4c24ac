// What the buttons of the register-file pages do with the selected block of
// rows: the transfers between the sides (save, load, copy), rename and
// delete on a store or on the processors' registers, their menu-macro
// forms, and the common result display after every file operation.
#pragma once

#include "qx2/framemem/file.h"

#include <cstdint>
#include <string>
#include <vector>

// The page's transfer list; built here, run by the file-transfer client.
extern XferNode *FileXferList;
// The frame-memory name under rename on a store (without its prefix) and
// that prefix letter.
extern char FMDefaultName[16];
extern char MSBackup[2];
// The message of frame-memory loads left out for a duplicate register name.
extern const char FileSkippedText[];
// The switcher of mine whose short name is "SWR" and the last character of
// a store's host folder; -1 none.
int file_switcher_of_folder(const std::string &host);
// The yes/no pane of the store delete.
extern int DetailDelete_PaneID;
// Continuous all-load and all-save of the All page, its frame-memory
// all-load, and their next-step requests.
extern int AutoLoad, AutoSave, FMEMAllLoad, AutoLoadRequest, AutoSaveRequest;

// Transfers of the selected block: 0 when a list was handed over, else -1.
int dual_a2b_sel();
int dual_b2a_sel();
int mm_dual_a2b_sel();
int mm_dual_b2a_sel();
int dual_a2b_result(int label, intptr_t data);
int dual_b2a_result(int label, intptr_t data);
// 1 when errors were listed (the error page opens), else 0.
int xferlist_result_display();

// Rename and delete of the File Edit pages.
int single_rename_sel();
int single_rename_exec(const char *name);
int single_rename_reg();
// The register rename with the typed name (the keyboard's OK): the
// commands of the current row's kind; -1 when nothing was sent.
int single_rename_reg_exec(const char *name);
int mm_single_rename_sel();
int mm_single_rename_exec(const char *name);
int single_delete_sel();
int single_delete_exec(int answer);
int single_delete_reg();
// The register delete of the block once confirmed; -1 when nothing was sent.
int single_delete_reg_exec();
int mm_single_delete_sel();

// Region bitmaps of the selected regions. The effect forms write 16
// hexadecimal digits (high word first) and return non-zero when any bit is
// set, negative when the master timeline is selected.
int reg_effect_bitmap(char *text);
int reg_eff100_bitmap(char *text);
int reg_eff200_bitmap(char *text);
int reg_eff300_bitmap(char *text);
int reg_effect_ex_bitmap(char *text);
uint32_t reg_ss_bitmap();
uint32_t reg_wipess_bitmap();
uint32_t reg_vqess_bitmap();
uint32_t reg_keyss_bitmap();

// The version files that ride along with the transfer of a setup file
// (device file `source` to store file `destination`): their pairs join
// FileXferList, the menu's own version is copied at once.
void file_version_files(const char *source, const char *destination);

// Removals that must all have ended before the next step of an operation
// starts: every removal sent through the gate counts until its end reports
// (a failed one too: the target may not have existed), and once the last
// has ended and the gate is closed its step runs, from the loop, never
// blocking it. Answers to the removals of an earlier use count for nothing.
struct RemovalGate {
    const char *what;         // the operation, for the log
    void (*then)();           // the next step
    std::vector<int> labels;  // the removals that have not reported their end
    int open;                 // removals are still being sent
};
// Starts a use of the gate; -1 (logged) while its last use has not ended.
int removal_gate_begin(RemovalGate *gate, void (*then)());
// Sends the removal of a directory through the gate; -1 when it could not
// be sent (it then counts for nothing).
int removal_gate_rmdir(RemovalGate *gate, const char *dir);
// No further removals: the step runs now when none is outstanding.
void removal_gate_close(RemovalGate *gate);
// The removals still outstanding.
int removal_gate_pending(const RemovalGate *gate);
// Forgets every outstanding removal (tests, the program's reset).
void removal_gate_reset(RemovalGate *gate);

// Back to the state at program start (tests).
void file_xfer_Reset();
