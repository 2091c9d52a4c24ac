// The frame-memory File pages of the folder-aware frame memory: the
// two-sided page 7151.200 (sides A and B, transfers between them) and its
// File Edit page 7151.201 (side C: rename, delete, bank conversion), both
// with the file-type selector (Still, Clip, Ext Clip, All) and the Find.
#pragma once

#include "qx2/framemem/a_fm2.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_menu.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern const ButtonDef bt_file2_dual[], bt_file2_single[];
extern const ListDef ls_file2_dual[], ls_file2_single[];
extern const PageProcDef pc_file2_fmem, pc_file2_fmem_detail;

int pc_file2_fmem_create(int enter);
int pc_file2_fmem_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_file2_fmem_detail_create(int enter);
int pc_file2_fmem_detail_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

namespace fmem {

// Captions of the four selectors, their redraw requests and the x of the
// first selector (265 with extended capacity, else 334).
extern const char FileTypeStr[4][9];
extern int FileType_Redraw[4];
extern int FileTypeX;

// Ext Clip and All exist: extended capacity outside single-processor
// dual-link operation.
bool extended_condition();
// Draws selector i at FileTypeX + 69 i, y 126.
void fmem_filetype_draw(int i);
// Selecting a file type on 7151.200 (sides A and B) and on 7151.201 (side
// C, with the convert button); -1 when nothing changes.
int fmem_filetype_sel(int i);
int fmem_edit_filetype_sel(int i);
// The "Ext" headers and the fall-back of Ext Clip and All to Still.
void fmem_extended_capacity();
void fmemdetail_extended_capacity();
// The File Edit page's header with the switchers of the cursor row.
void fmemdetail_detail_draw();
// The Register side's rows of a folder slot (installed as
// RegisterInitFunc by both pages).
void fmem_register_init(int side, int slot);
// The pages' procedures (pc_file2_fmem, pc_file2_fmem_detail).
int dual_page_create(int enter);
int dual_page_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int single_page_create(int enter);
int single_page_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

} // namespace fmem

// The page-table rows of 7151.200 and 7151.201.
#define PageRows_FileFmem2                                                                                         \
    {0x71510200u,                                                                                                  \
     {"File", "Frame Memory", "Frame Memory"},                                                                     \
     {{OBJ_BA, &base_file_main, 0}, {OBJ_VF, vf_file, 5}, {OBJ_HF, hf_file_fmem, 1}, {OBJ_LS, ls_file2_dual, 0},    \
      {OBJ_BT, bt_file2_dual, 0}, {OBJ_NB, nb_file_dual, 0}, {OBJ_FM2, fm_non, 0}, {OBJ_PC, &pc_file2_fmem, 0}},     \
     0},                                                                                                           \
    {                                                                                                              \
        0x71510201u, {"File", "Frame Memory", "Frame Memory", "File Edit"},                                        \
            {{OBJ_BA, &base_file_sub, 0x71510000u}, {OBJ_VF, vf_file, 5}, {OBJ_HF, hf_file_fmem, 1},                \
             {OBJ_LS, ls_file2_single, 0}, {OBJ_BT, bt_file2_single, 0}, {OBJ_NB, nb_file_single, 0},              \
             {OBJ_FM2, fm_non, 0}, {OBJ_PC, &pc_file2_fmem_detail, 0}},                                            \
            0                                                                                                      \
    }
