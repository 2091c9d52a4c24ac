// FM2, the frame-memory browser object (page object kind 16), with its
// clip time strip, file areas, file lists, folder strip and the animation
// and field views.
#pragma once

#include <cstdint>

struct Fmem2Def {
    int32_t word[8];
};
// The arrays are declared without bounds, so sizeof cannot give their lengths to code that has
// only this declaration.
extern const Fmem2Def fm_fmem2_still_recall[], fm_fmem2_still_freeze[], fm_fmem2_still_composite[],
    fm_fmem2_still_composite_inputadj[], fm_fmem2_still_animationrecord[], fm_fmem2_still_createkeyframe[],
    fm_fmem2_still_fieldinvert[], fm_fmem2_clip_recall[], fm_fmem2_clip_play[], fm_fmem2_clip_record[],
    fm_fmem2_clip_ancillaryenable[], fm_fmem2_repositionlock_reposition[], fm_fmem2_repositionlock_lock[],
    fm_fmem2_file_pairrecombination[], fm_fmem2_file_move[], fm_fmem2_file_delete[], fm_fmem2_file_rename[],
    fm_fmem2_externaldev_ddr[], fm_non[];

struct FMOutEntry {
    char name[12];
    // Three letters and the terminator fill the four bytes exactly, so a longer tag would not fit.
    char kind[4];   // "Blk" "Thr" "Frz" "Com" "Clp" "Fil" "Rec"
    int reposition;
    int lock;
};
struct FMOutInfo {
    // Three words of name and ten int32_t fields make the 13 words (52 bytes) asserted below; a
    // new field or a longer name changes the layout and stops the build.
    char name[12];
    int32_t pair, clip, frames, unused, start, stop, extended, ancillary, play, lock;
};
static_assert(sizeof(FMOutInfo) == 13 * 4, "FMOutInfo is 13 words");

struct FileListItem {
    // Has to be read together with clip: 3 with clip 0 is entry 3 of Still_list, 3 with clip 1 is
    // entry 3 of Clip_list.
    int32_t index;     // into Still_list or Clip_list
    uint8_t clip;      // 1 clip, 0 still
    uint8_t selected;
    // Time left for the pressed look. In the field view a touch starts it and the tick subtracts
    // the elapsed time; on reaching 0 it raises redraw so that the card is painted up again.
    int32_t countdown; // ms, 0-150
    uint8_t redraw;
    uint8_t show_sub;  // the card shows the sub half in front
};
struct FileList {
    // An array of pointers, valid for indexes 0 to shown - 1. The field view tests it for null as
    // well as testing the range.
    FileListItem **items;
    int shown;
    // The current item. Other items can have their own selected flag set too: the field view
    // frames this one cyan and those amber, and draws no frame if the item's own flag is clear.
    int selected;      // -1 none
    // A one-shot request: the field view's tick passes it on to the items' redraw flags, clears
    // it, and also blanks the cells that have no item.
    int redraw_all;
    int allocated;
};
struct FileArea {
    FileList *list;
    int sb_index, sb_x, sb_y, sb_height;
    int columns, rows;
    int left, top;
    int card_w, card_h;
    int pitch_x, pitch_y;
    int pic_w, pic_h, pic_x, pic_y;
    int name_x, name_y;
    int pair_x, pair_y;
    // Border around a card, used for the selection frame. Erasing a card has to cover it as well,
    // or an old frame would stay on the screen.
    int frame_w;
    int cells;   // columns x rows (FM2_DispFileArea)
    // Cell k shows item first + k. With 4 columns and first at 8, cell 3 shows item 11.
    int first;   // first shown item, a multiple of columns
};
struct FolderArea {
    int x, y;
    int selected;        // position in the folder table
    int first;           // 0 or 7
    int more_countdown;
    uint8_t redraw;
    int width, height, pitch, more_x;
    int amber;           // position, -1 none
};

int FM2_Create(const void *def, intptr_t arg);
// The arguments are intptr_t so that a message can carry either a number or a pointer.
int FM2_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int FM2_Init();
int FM2_ConvPosForWheel(int16_t *x, int16_t *y, int button);
int FM2_GetSelect();
int FM2_IsPair();
int FM2_IsFMPair(int channel);
int FM2_IsProcDual(int channel);
const FMOutEntry *FM2_GetOutFilename(int channel);
const FMOutInfo *FM2_GetOutInfo(int channel);
int FM2_ClearOutSelect();
int FM2_PairBtDisable(int flag);
int FM2_IsPlay();
int FM2_ClipStartSet(int row, int frame);
int FM2_ClipStopSet(int row, int frame);
int FM2_ClipCurrentSet(int row, int frame);
const char *FM2_GetDefaultFname();

// File areas and folder strips.
FileArea *FM2_CreateFileArea();
int FM2_DispFileArea(FileArea *area);
int FM2_DestoryFileAreaALL();
int FM2_GetFileAreaThumbLeft(const FileArea *area, int k);
int FM2_GetFileAreaThumbTop(const FileArea *area, int k);
int FM2_MoveFileArea(FileArea *area, int i);
int FM2_MoveFileAreaLast(FileArea *area, int i);
int FM2_MoveFileAreaPage(FileArea *area, int row);
int FM2_MoveFileAreaName(FileArea *area, const char *name, int clip, int keep);
int FM2_MoveFileAreaProc(FileArea *area);
int FM2_SetFileAreaProc(FileArea *area);
int FM2_DispFileAreaRegId(FileArea *area, int reg);
int FM2_DispFileAreaClip(FileArea *area, int clip);
FolderArea *FM2_CreateFolderArea(int y, int folder);
int FM2_SetFolderAreaSelect(FolderArea *area, int folder);
int FM2_SetFolderAreaAmber(FolderArea *area, int folder);
int FM2_DestoryFolderAreaALL();

// File lists: the stills and clips an area shows, over the frame-memory model.
FileList *FM2_CreateFileList();
int FM2_DestoryFileList(FileList *list);
int FM2_InitFileListFolder(FileList *list, int type, int spare, int folder);
int FM2_InitFileList(FileList *list, int type);
int FM2_ChangeFileListPairMode(FileList *list, int pair);
int FM2_SetFileListSelect(FileList *list, int i, int value, int pick);
int FM2_SetFileListSelect2(FileList *list, int i, int value, int current);
int FM2_SetFileListSelectAll(FileList *list, int value, int first);
int FM2_SetFileListSelectPul(FileList *list, int start, int n);
int FM2_IsFileListPair(const FileList *list, int i);
int FM2_IsFileListMain(const FileList *list, int i);
int FM2_ChangeFileListPair(FileList *list, int i);
int FM2_SetFileListPair(FileList *list, int i, int value);
int FM2_SetFileListPairAll(FileList *list, int value);
int FM2_MoveFileListFrame(FileList *list, int i, int frame);
int FM2_MoveSelectedFileListFrame(FileList *list, int frame);
int FM2_GetFileListFrameNum(const FileList *list, int i);
int FM2_GetFileListFrameNo(const FileList *list, int i);
const char *FM2_GetFileListName(const FileList *list, int i);
const char *FM2_GetFileListName2(const FileList *list, int i);
int FM2_GetFileListRegId(const FileList *list, int i, int half);
int FM2_GetFileListRegName(const FileList *list, int i, const char **main, const char **sub);
const char *FM2_GetFileListSelectedRegName(const FileList *list);
const char *FM2_GetFileListSelectedRegNameMain(const FileList *list);
int FM2_IsFileListPlay(const FileList *list, int i);
int FM2_FildFileList(FileArea *area, int from, int type, int folder, int pair, const char *text, int forward,
                     int exact);
int FM2_FieldInitFileList(FileList *list);

// Animation view.
int FM2_AnimationSetData(int folder);
int FM2_AnimationDestoryData();
// Only the sign of the number in text counts: "5" and "0" step one frame forward, "-3" steps one
// back.
int FM2_AnimationViewSel(const char *text);
int FM2_AnimationViewInput(int frame);
// Returns the number of frames in the given line, not the number of lines.
int FM2_GetAniMax(int line);
int FM2_GetAniSelect();
// A value of 0 deselects both halves whatever side says. Otherwise side 0 is main, 1 is sub, and
// anything else means both.
int FM2_SetAniSelect(int line, int side, int value);

// Back to the start-up state (tests); the file lists hold no state of their own.
void FM2_Reset();
