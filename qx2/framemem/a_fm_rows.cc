// The definition rows of the pages that carry an FM object. Words: 0
// processor area, 1 recall grid, 2 file grid, 3 pairs only, 4 animation
// view, 5 field-invert grid.
#include "qx2/framemem/a_fm.h"

const FmemDef fm_fmem_recall_thumbnail[] = {{{1, 1, 0, 1, 0, 0}}};
const FmemDef fm_fmem_recall_list[] = {{{1, 0, 0, 1, 0, 0}}};
const FmemDef fm_fmem_recall_fieldinvert[] = {{{0, 0, 0, 0, 0, 1}}};
const FmemDef fm_fmem_edit_freeze[] = {{{1, 0, 0, 0, 0, 0}}};
const FmemDef fm_fmem_edit_composite[] = {{{1, 0, 0, 0, 0, 0}}};
const FmemDef fm_fmem_edit_composite_inputadj[] = {{{1, 0, 0, 0, 0, 0}}};
const FmemDef fm_fmem_reposlock_repos[] = {{{1, 0, 0, 0, 0, 0}}};
const FmemDef fm_fmem_reposlock_lock[] = {{{1, 0, 0, 0, 0, 0}}};
const FmemDef fm_fmem_file_delthumb[] = {{{0, 0, 1, 0, 0, 0}}};
const FmemDef fm_fmem_file_dellist[] = {{{0, 0, 0, 0, 0, 0}}};
const FmemDef fm_fmem_file_renamethumb[] = {{{0, 0, 1, 0, 0, 0}}};
const FmemDef fm_fmem_file_renamelist[] = {{{0, 0, 0, 0, 0, 0}}};
const FmemDef fm_fmem_animation_record[] = {{{1, 0, 0, 0, 0, 0}}};
const FmemDef fm_fmem_animation_createkeyframe[] = {{{1, 0, 0, 1, 1, 0}}};
const FmemDef fm_file[] = {{{0, 0, 0, 0, 0, 0}}};
