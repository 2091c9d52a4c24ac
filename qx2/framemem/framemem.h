// Frame-memory model and file-transfer client in the minimal form the
// runtime calls.
#pragma once

#include <cstdint>

struct FileXferNode {
    FileXferNode *next;
    char src[64];
    char dst[64];
    int state; // 0 not sent, 128 done, 129 error, 130 skipped
};

extern int GL_FreezeStore;
extern int GL_FM_Find_Window, GL_FM_Find_PaneID;
extern int GL_FMThumbnailGetAfter;
extern int GL_ExternalHDD_Info;
extern int AutoLoadFindID;

int FM_Create(const void *def, intptr_t arg);
int FM_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int FM2_Create(const void *def, intptr_t arg);
int FM2_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int FileProc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int FMCtrlProc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int FMCtrl_InitClipStillList();
int FM2_Init();
int FMCtrl_Quit();
int FM_ConvPosForWheel(int16_t *x, int16_t *y, int button);
int FM2_ConvPosForWheel(int16_t *x, int16_t *y, int button);
int BkgdFileTransfer_Check(uint32_t page);
int BkgdHDDTransfer_Check(uint32_t page);
int BkgdHDDTransfer_Set(uint32_t page, int on);
int BkgdFileTransfer_PaneQuit();
int BkgdHDDTransfer_PaneQuit();
int pc_fmem2_externalhdd_is_disp_menu();
// Pair mode of the older and the new frame memory and the new frame
// memory's extended store, as last reported (settable until the
// frame-memory model keeps them).
extern int FM_PairMode, FM2_PairMode, FM2_ExtendedStore;
int FM_IsPair();
int FM2_IsPair();
int FMCtrl2_IsExtendedCapacity();
int AutoLoad_DataExist(const char *device);
int AutoLoad_Start(const char *device);
int AutoLoadFind_Tally(const char *name);
int AutoLoadFindEnd_Tally();
int FMCtrl_EmptyRegNo(int start);
const char *FM2_GetDefaultFname();
int GL_ExternalHDD_Progress_Tly_Check(int kind, const char *path, const char *value);
int GL_ExternalHDD_Error_Tly_Check(const char *path, const char *value);
int bkgdexternalhdd_protcol_restore(uint32_t page);
int File_XferList_Add(FileXferNode **list, const char *src, const char *dst);
int File_ExecTransferList_BG(FileXferNode **list, int (*callback)(void *), void *arg);
int File_StatusFMDataPort(const char *device, int (*callback)(const char *, const char *, intptr_t), intptr_t arg);
