// FM, the frame-memory browser object of the first frame-memory generation
// (page object kind 12): processor boxes of the selected output pair, a
// thumbnail grid of the stored stills as main/sub pairs, and animation
// lines built from the register table.
#pragma once

#include "qx2/framemem/a_fm2.h"

#include <cstdint>

struct FmemDef {
    int32_t word[6];
};
extern const FmemDef fm_fmem_recall_thumbnail[], fm_fmem_recall_list[], fm_fmem_recall_fieldinvert[],
    fm_fmem_edit_freeze[], fm_fmem_edit_composite[], fm_fmem_edit_composite_inputadj[], fm_fmem_reposlock_repos[],
    fm_fmem_reposlock_lock[], fm_fmem_file_delthumb[], fm_fmem_file_dellist[], fm_fmem_file_renamethumb[],
    fm_fmem_file_renamelist[], fm_fmem_animation_record[], fm_fmem_animation_createkeyframe[], fm_file[];

struct FmRegEntry {
    int32_t reg;    // register index, -1 for a missing half
    char name[12];  // "M" or "S" and the still name
    int32_t selected;
    int32_t countdown; // ms
    int32_t redraw;
};
struct FmAniFrame {
    int32_t number;
    int32_t main, sub; // registers, -1 none
    char main_name[12], sub_name[12];
};
struct FmAniLine {
    int32_t count, current;
    int32_t main_sel, sub_sel;
    int32_t main_count, sub_count;
    int32_t redraw;
    char name[12];
    FmAniFrame *frames;
};

// The entry chosen on the field-invert grid (-1 none) and its name; the
// page keeps them, the grid frames that entry.
extern int FISelID;
extern char FIRegName[12];

int FM_Create(const void *def, intptr_t arg);
int FM_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int FM_ConvPosForWheel(int16_t *x, int16_t *y, int button);
int FM_GetSelect();
int FM_IsPair();
const FMOutEntry *FM_GetOutFilename(int channel);
int FM_ClearOutSelect();

int FM_GetRegMax();
int FM_GetRegNum();
int FM_GetRegID(int e);
int FM_GetRegID_ByIndex(int n);
const char *FM_GetRegFilename(int e);
int FM_GetRegSelect(int e);
int FM_SetRegSelect(int e, int value);
int FM_SetRegFIRedraw();

int FM_GetAniMax(int line);
int FM_GetAniSelect();
int FM_SetAniSelect(int line, int side, int value);
int FM_AnimationViewSel(const char *text);
int FM_AnimationViewInput(int frame);

// Back to the start-up state (tests).
void FM_Reset();
