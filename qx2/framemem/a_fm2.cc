// The FM2 frame-memory browser object in its minimal form: the definition
// rows of the Frame Memory pages, the still pair mode as reported and the
// default name for a new still; nothing is drawn.
#include "qx2/framemem/a_fm2.h"

#include "qx2/runtime/dispatch.h"

#include <cstring>

// Words: 0 processor area, 1 lowered layout, 2 Pair button, 3 reserved,
// 4 clip time strip, 5 file areas, 6 animation view, 7 field view.
const Fmem2Def fm_fmem2_still_recall[] = {{{1, 1, 0, 1, 0, 1, 0, 0}}};
const Fmem2Def fm_fmem2_still_freeze[] = {{{1, 1, 0, 0, 0, 0, 0, 0}}};
const Fmem2Def fm_fmem2_still_composite[] = {{{1, 1, 0, 0, 0, 0, 0, 0}}};
const Fmem2Def fm_fmem2_still_composite_inputadj[] = {{{1, 1, 0, 0, 0, 0, 0, 0}}};
const Fmem2Def fm_fmem2_still_animationrecord[] = {{{1, 1, 1, 1, 0, 0, 0, 0}}};
const Fmem2Def fm_fmem2_still_createkeyframe[] = {{{1, 1, 0, 0, 0, 0, 1, 0}}};
const Fmem2Def fm_fmem2_still_fieldinvert[] = {{{0, 0, 0, 0, 0, 0, 0, 1}}};
const Fmem2Def fm_fmem2_clip_recall[] = {{{1, 1, 1, 1, 0, 1, 0, 0}}};
const Fmem2Def fm_fmem2_clip_play[] = {{{1, 0, 1, 0, 1, 0, 0, 0}}};
const Fmem2Def fm_fmem2_clip_record[] = {{{1, 1, 1, 1, 0, 0, 0, 0}}};
const Fmem2Def fm_fmem2_clip_ancillaryenable[] = {{{0, 1, 0, 0, 0, 1, 0, 0}}};
const Fmem2Def fm_fmem2_repositionlock_reposition[] = {{{1, 0, 0, 0, 0, 0, 0, 0}}};
const Fmem2Def fm_fmem2_repositionlock_lock[] = {{{1, 0, 0, 0, 0, 0, 0, 0}}};
const Fmem2Def fm_fmem2_file_pairrecombination[] = {{{1, 0, 1, 0, 0, 0, 0, 0}}};
const Fmem2Def fm_fmem2_file_move[] = {{{0, 0, 0, 0, 0, 1, 0, 0}}};
const Fmem2Def fm_fmem2_file_delete[] = {{{0, 1, 1, 0, 0, 1, 0, 0}}};
const Fmem2Def fm_fmem2_file_rename[] = {{{0, 1, 1, 0, 0, 1, 0, 0}}};
const Fmem2Def fm_fmem2_externaldev_ddr[] = {{{1, 0, 1, 0, 0, 0, 0, 0}}};
const Fmem2Def fm_non[] = {{{0, 0, 0, 0, 0, 0, 0, 0}}};

namespace {
int Pair = 0;
} // namespace

// Still pair mode, as last reported.
int FM2_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg != MSG_COMMAND || !ax || !bx)
        return 0;
    if (!std::strcmp(MsgText(ax), "Frame Mem@Recall@Recall Thumbnail@Pair"))
        Pair = MsgText(bx)[0] == 't' ? 1 : 0;
    return 0;
}

int FM2_GetSelect() { return 0; }
int FM2_IsPair() { return Pair; }
const char *FM2_GetDefaultFname() { return "image000"; }

int FM2_Create(const void *, intptr_t) { return 0; }
int FM2_Init() { return 0; }
int FM2_ConvPosForWheel(int16_t *, int16_t *, int) { return 0; }
int FM2_IsFMPair(int) { return 0; }
int FM2_IsProcDual(int) { return 0; }
const FMOutEntry *FM2_GetOutFilename(int) { return nullptr; }
const FMOutInfo *FM2_GetOutInfo(int) { return nullptr; }
int FM2_ClearOutSelect() { return 0; }
int FM2_PairBtDisable(int) { return 0; }
int FM2_IsPlay() { return 0; }
int FM2_ClipStartSet(int, int) { return 0; }
int FM2_ClipStopSet(int, int) { return 0; }
int FM2_ClipCurrentSet(int, int) { return 0; }
FileArea *FM2_CreateFileArea() { return nullptr; }
int FM2_DispFileArea(FileArea *) { return 0; }
int FM2_DestoryFileAreaALL() { return 0; }
int FM2_GetFileAreaThumbLeft(const FileArea *, int) { return 0; }
int FM2_GetFileAreaThumbTop(const FileArea *, int) { return 0; }
int FM2_MoveFileArea(FileArea *, int) { return 0; }
int FM2_MoveFileAreaLast(FileArea *, int) { return 0; }
int FM2_MoveFileAreaPage(FileArea *, int) { return 0; }
int FM2_MoveFileAreaName(FileArea *, const char *, int, int) { return 0; }
int FM2_MoveFileAreaProc(FileArea *) { return 0; }
int FM2_SetFileAreaProc(FileArea *) { return 0; }
int FM2_DispFileAreaRegId(FileArea *, int) { return -1; }
int FM2_DispFileAreaClip(FileArea *, int) { return 0; }
FolderArea *FM2_CreateFolderArea(int, int) { return nullptr; }
int FM2_SetFolderAreaSelect(FolderArea *, int) { return 0; }
int FM2_SetFolderAreaAmber(FolderArea *, int) { return 0; }
int FM2_DestoryFolderAreaALL() { return 0; }
int FM2_AnimationSetData(int) { return 0; }
int FM2_AnimationDestoryData() { return 0; }
int FM2_AnimationViewSel(const char *) { return 0; }
int FM2_AnimationViewInput(int) { return 0; }
int FM2_GetAniMax(int) { return 0; }
int FM2_GetAniSelect() { return -1; }
int FM2_SetAniSelect(int, int, int) { return 0; }

void FM2_Reset() { Pair = 0; }
