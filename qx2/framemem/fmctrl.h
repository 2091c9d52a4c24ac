// Frame-memory model: register tables of both banks, still, clip and folder
// lists, and the thumbnails of the registers.
#pragma once

#include <cstdint>

struct SDL_Surface;

constexpr int FMEM_EXT_BASE = 0x4000;  // combined index of extended register 0
constexpr int FMEM_REG_LIMIT = 5760;   // largest bank a Max Register may announce

struct FmemRegEntry {
    int stored;
    char name[12];          // at most 9 characters
    SDL_Surface *thumbnail; // null when none
    int pending;            // label of the thumbnail fetch in flight, 0 none
    int waiting;
    int retry;
    int folder;
    int queued;
};
struct StillEntry {
    int main;   // combined index, -1 none
    int sub;    // combined index, -1 none
    int folder;
};
struct StillList {
    StillEntry **items;
    int count;
};
struct ClipEntry {
    int *main;      // combined indexes, ascending by frame text
    int main_count;
    int main_cur;
    int *sub;
    int sub_count;
    int sub_cur;
    int folder;
    int ancillary;  // 255 until reported
};
struct ClipList {
    ClipEntry **items;
    int count;
};
struct FolderEntry {
    char name[12]; // at most 8 characters
    int id;
    uint8_t user;
};
struct FolderList {
    FolderEntry *slot; // 12 slots
    int count;
};

extern int SYS_FmemRegMax;
extern int Extended_Capacity;
extern FmemRegEntry *FmemReg, *FmemReg2;
extern StillList Still_list;
extern ClipList Clip_list;
extern FolderList Folder_list;
extern int ThumbGetting, ThumbGetting2;

// LMSG_FMCTRLCHANGE (index, what 0 table / 1 thumbnail / 2 clip ancillary, bank, 0);
// LMSG_FMFOLDERCHANGE (0, 0, 0, 0) after the folder table was re-read.
int FMCtrlProc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int FMCtrl_InitClipStillList();
int FMCtrl_Quit();
int FMCtrl_DivClipName(const char *name, char *clip, char *frame, int clip_size, int frame_size);

int FMCtrl_IsRegStore(int i);
int FMCtrl2_IsRegStore(int i);
int FMCtrl2_IsRegStoreMulti(int r);
const char *FMCtrl_GetRegName(int i);
const char *FMCtrl2_GetRegName(int i);
const char *FMCtrl2_GetRegNameMulti(int r);
int FMCtrl_GetRegIndex(const char *name);
int FMCtrl2_GetRegIndex(const char *name);
int FMCtrl_ExistRegName(const char *name);
int FMCtrl2_ExistRegName(const char *name);
int FMCtrl_EmptyRegNo(int a);
int FMCtrl2_EmptyRegNo(int a);
int FMCtrl_GetRegFolderId(int r);
int FMCtrl_IsExtendedReg(int r);
int FMCtrl2_IsExtendedCapacity();
int FMCtrl_GetDefaultImageNum();

int FMCtrl_GetStillNum();
StillEntry *FMCtrl_GetStill(int k);
const char *FMCtrl_GetStillName(int k);
int FMCtrl_IsStillPair(int k);
int FMCtrl_IsStillMain(int k);
int FMCtrl_IsStillSub(int k);
int FMCtrl_GetStillRegId(int k, int sub);
int FMCtrl_GetStillIdx(const char *name);
int FMCtrl_IsStillExtended(int k);
const char *FMCtrl_GetStillFolderName(const char *still);
int FMCtrl_GetStillAncillary(int k);

int FMCtrl_GetClipNum();
int FMCtrl_GetClipNum2();
ClipEntry *FMCtrl_GetClip(int k);
const char *FMCtrl_GetClipName(int k);
int FMCtrl_IsExistClip(const char *clip);
int FMCtrl_IsClipPair(int k);
int FMCtrl_IsClipMain(int k);
int FMCtrl_GetClipRegId(int k, int sub, int f);
int FMCtrl_GetClipFirstRegId(const char *name);
int FMCtrl_GetClipIdx(const char *regname);
int FMCtrl_MoveClipFrame(int k, int sub, int f);
int FMCtrl_GetClipFrameNum(int k, int sub);
int FMCtrl_GetClipFrameIdx(int k, int sub);
int FMCtrl_GetClipMidRegId(int k, int sub);
int FMCtrl_GetClipMidRegId2(int k, int sub);
int FMCtrl_IsClipExtended(int k);
int FMCtrl_GetClipAncillary(int k);

int FMCtrl_GetFolderNum();
int FMCtrl_GetFolderId(int slot);
int FMCtrl_GetIsFolderId(int slot);
int FMCtrl_GetFolderIdx(int id);
int FMCtrl_GetIsFolderIdx(int id);
const char *FMCtrl_GetFolderName(int slot);
const char *FMCtrl_GetFolderName2(int id);
FolderEntry *FMCtrl_GetFolder(int slot);
int FMCtrl_GetFolderStillNum(int slot);
int FMCtrl_GetFolderClipNum(int slot);
int FMCtrl_GetFolderExtClipNum(int slot);
int FMCtrl_GetFolderAllStillNum(int slot);
int FMCtrl_ExistFolderName(const char *name);

// Thumbnails.
int thumbnail_get(int i);
int thumbnail_get2(int i);
int thumbnail_getted(int label, intptr_t i, const char *text);   // FileSingleFn
int thumbnail_getted2(int label, intptr_t i, const char *text);
int thumbnail_checkwait();
int FMCtrl_GetWaitThumbnailAll();
SDL_Surface *FMCtrl_GetThumbnail(int i, int size);
SDL_Surface *FMCtrl2_GetThumbnail(int i, int size);
SDL_Surface *FMCtrl2_GetThumbnailMulti(int r, int size);
int FMCtrl_DeleteThumbnail(int i);
int FMCtrl2_DeleteThumbnail(int i);
int FMCtrl_RefreshThumbnailAll();
int set_thumbnailwait(const char *path, int pane);

// Back to the start-up state (tests): tables, lists, folders, images freed.
void FMCtrl_Reset();
