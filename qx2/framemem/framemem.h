// Frame memory and file transfer as the runtime sees them: the file-transfer
// client, the frame-memory model, the browser objects of both generations,
// auto load and the external disk in the minimal form the runtime calls,
// and the program-wide frame-memory state.
#pragma once

#include "qx2/framemem/a_fm.h"
#include "qx2/framemem/a_fm2.h"
#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"

#include <cstdint>

// Freeze & Store mode, the find pane and keyboard of the Frame Memory pages,
// thumbnails fetched after a transfer list, the external disk's information
// pane.
extern int GL_FreezeStore;
extern char GL_FM_Find_Str[9];
extern int GL_FM_Find_Window, GL_FM_Find_Indicator, GL_FM_Find_PaneID;
extern int GL_FMThumbnailGetAfter;
extern int GL_ExternalHDD_Info;
extern int AutoLoadFindID;

// Pair mode of the first generation's browser object, as last reported.
extern int FM_PairMode;

int pc_fmem2_externalhdd_is_disp_menu();
int AutoLoad_DataExist(const char *device);
int AutoLoad_Start(const char *device);
int AutoLoadFind_Tally(const char *name);
int AutoLoadFindEnd_Tally();
int GL_ExternalHDD_Progress_Tly_Check(int kind, const char *path, const char *value);
int GL_ExternalHDD_Error_Tly_Check(const char *path, const char *value);
int bkgdexternalhdd_protcol_restore(uint32_t page);
