// Frame-memory model in its minimal form: only the extended-capacity report
// is kept; no registers, stills, clips, folders or thumbnails are known.
#include "qx2/framemem/fmctrl.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/text.h"

#include <cstdlib>
#include <cstring>

int SYS_FmemRegMax = 0;
int Extended_Capacity = 0;
FmemRegEntry *FmemReg = nullptr, *FmemReg2 = nullptr;
StillList Still_list = {};
ClipList Clip_list = {};
FolderList Folder_list = {};
int ThumbGetting = 0, ThumbGetting2 = 0;

int FMCtrlProc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg != MSG_COMMAND || !ax || !bx)
        return 0;
    if (!std::strcmp(MsgText(ax), "Frame Mem@Status@Extended Capacity"))
        Extended_Capacity = static_cast<int>(std::strtol(MsgText(bx), nullptr, 10));
    return 0;
}

int FMCtrl2_IsExtendedCapacity() { return Extended_Capacity ? 1 : 0; }
int FMCtrl_EmptyRegNo(int a) { return a >= 0 ? a : -1; }

int FMCtrl_InitClipStillList() { return 0; }
int FMCtrl_Quit() { return 0; }
int FMCtrl_DivClipName(const char *, char *, char *, int, int) { return 0; }
int FMCtrl_IsRegStore(int) { return 0; }
int FMCtrl2_IsRegStore(int) { return 0; }
int FMCtrl2_IsRegStoreMulti(int) { return 0; }
const char *FMCtrl_GetRegName(int) { return ""; }
const char *FMCtrl2_GetRegName(int) { return ""; }
const char *FMCtrl2_GetRegNameMulti(int) { return ""; }
int FMCtrl_GetRegIndex(const char *) { return -1; }
int FMCtrl2_GetRegIndex(const char *) { return -1; }
int FMCtrl_ExistRegName(const char *) { return 0; }
int FMCtrl2_ExistRegName(const char *) { return 0; }
int FMCtrl2_EmptyRegNo(int) { return -1; }
int FMCtrl_GetRegFolderId(int) { return -1; }
int FMCtrl_IsExtendedReg(int) { return 0; }
int FMCtrl_GetDefaultImageNum() { return 0; }
int FMCtrl_GetStillNum() { return 0; }
StillEntry *FMCtrl_GetStill(int) { return nullptr; }
const char *FMCtrl_GetStillName(int) { return ""; }
int FMCtrl_IsStillPair(int) { return 0; }
int FMCtrl_IsStillMain(int) { return 0; }
int FMCtrl_IsStillSub(int) { return 0; }
int FMCtrl_GetStillRegId(int, int) { return -1; }
int FMCtrl_GetStillIdx(const char *) { return -1; }
int FMCtrl_IsStillExtended(int) { return 0; }
const char *FMCtrl_GetStillFolderName(const char *) { return ""; }
int FMCtrl_GetStillAncillary(int) { return 0; }
int FMCtrl_GetClipNum() { return 0; }
int FMCtrl_GetClipNum2() { return 0; }
ClipEntry *FMCtrl_GetClip(int) { return nullptr; }
const char *FMCtrl_GetClipName(int) { return ""; }
int FMCtrl_IsExistClip(const char *) { return 0; }
int FMCtrl_IsClipPair(int) { return 0; }
int FMCtrl_IsClipMain(int) { return 0; }
int FMCtrl_GetClipRegId(int, int, int) { return -1; }
int FMCtrl_GetClipFirstRegId(const char *) { return -1; }
int FMCtrl_GetClipIdx(const char *) { return -1; }
int FMCtrl_MoveClipFrame(int, int, int) { return 0; }
int FMCtrl_GetClipFrameNum(int, int) { return 0; }
int FMCtrl_GetClipFrameIdx(int, int) { return -1; }
int FMCtrl_GetClipMidRegId(int, int) { return -1; }
int FMCtrl_GetClipMidRegId2(int, int) { return -1; }
int FMCtrl_IsClipExtended(int) { return 0; }
int FMCtrl_GetClipAncillary(int) { return 0; }
int FMCtrl_GetFolderNum() { return 0; }
int FMCtrl_GetFolderId(int) { return -1; }
int FMCtrl_GetIsFolderId(int) { return 0; }
int FMCtrl_GetFolderIdx(int) { return -1; }
int FMCtrl_GetIsFolderIdx(int) { return 0; }
const char *FMCtrl_GetFolderName(int) { return ""; }
const char *FMCtrl_GetFolderName2(int) { return ""; }
FolderEntry *FMCtrl_GetFolder(int) { return nullptr; }
int FMCtrl_GetFolderStillNum(int) { return 0; }
int FMCtrl_GetFolderClipNum(int) { return 0; }
int FMCtrl_GetFolderExtClipNum(int) { return 0; }
int FMCtrl_GetFolderAllStillNum(int) { return 0; }
int FMCtrl_ExistFolderName(const char *) { return 0; }
int thumbnail_get(int) { return 0; }
int thumbnail_get2(int) { return 0; }
int thumbnail_getted(int, intptr_t, const char *) { return 0; }
int thumbnail_getted2(int, intptr_t, const char *) { return 0; }
int thumbnail_checkwait() { return 0; }
int FMCtrl_GetWaitThumbnailAll() { return 0; }
SDL_Surface *FMCtrl_GetThumbnail(int, int) { return nullptr; }
SDL_Surface *FMCtrl2_GetThumbnail(int, int) { return nullptr; }
SDL_Surface *FMCtrl2_GetThumbnailMulti(int, int) { return nullptr; }
int FMCtrl_DeleteThumbnail(int) { return 0; }
int FMCtrl2_DeleteThumbnail(int) { return 0; }
int FMCtrl_RefreshThumbnailAll() { return 0; }
int set_thumbnailwait(const char *, int) { return 0; }

void FMCtrl_Reset()
{
    Extended_Capacity = 0;
    ThumbGetting = ThumbGetting2 = 0;
}
