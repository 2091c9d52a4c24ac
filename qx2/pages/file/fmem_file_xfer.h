// What the frame-memory File pages do with a selected block of rows: the
// transfers between the sides A and B (save from the frame memory, load
// into it, copy between stores), the report when a list ended, and on the
// File Edit side C the rename, delete and bank conversion of stills and
// clips.
#pragma once

#include "qx2/framemem/file.h"
#include "qx2/pages/file/fmem_file_lists.h"

#include <cstdint>

namespace fmem {

// The module's transfer list; built here, run by the file-transfer client.
extern XferNode *FileXferList;
// The default name of the last rename window.
extern char FMDefaultName[16];
// The yes/no pane of a delete (0 none), to route its answer.
extern int DetailDelete_PaneID;

// Appends a pair to the module's list; -1 (logged, nothing appended) for a
// name with a comma or a control character.
int xfer_add(const char *source, const char *destination);

// L to R and R to L: 0 when a list was started or nothing was to do, -1
// when refused.
int dual_a2b_sel();
int dual_b2a_sel();
int dual_a2b_result(int label, intptr_t data);
int dual_b2a_result(int label, intptr_t data);
// 1 when the error page was requested, else 0.
int xferlist_result_display(int label, intptr_t data, int into_device);
// ".SFM" and ".SFA" by the frame memory's ancillary mode (in place).
void change_framemem_ext(char *name);

// Rename, delete and conversion of side C's block.
int single_rename_sel();
int single_rename_exec(const char *name);
int single_delete_sel();
int single_delete_exec(int answer);
int single_convert_sel();
int single_rename_result(int label, intptr_t data);
int single_delete_result(int label, intptr_t data);
int single_convert_result(int label, intptr_t data);

// Back to the state at program start (tests).
void xfer_Reset();

} // namespace fmem
