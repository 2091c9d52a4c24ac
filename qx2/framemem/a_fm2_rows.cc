// The definition rows of the pages that carry an FM2 object. Words: 0
// processor area, 1 lowered layout, 2 Pair button, 3 reserved, 4 clip time
// strip, 5 file areas, 6 animation view, 7 field view.
#include "qx2/framemem/a_fm2.h"

// Each row is a set of on/off words, read by position, that decides which parts of the FM2 object
// a page gets. This one turns on the processor area in the lowered layout, whose top is at 150
// instead of 80, and the file areas.
const Fmem2Def fm_fmem2_still_recall[] = {{{1, 1, 0, 1, 0, 1, 0, 0}}};
const Fmem2Def fm_fmem2_still_freeze[] = {{{1, 1, 0, 0, 0, 0, 0, 0}}};
const Fmem2Def fm_fmem2_still_composite[] = {{{1, 1, 0, 0, 0, 0, 0, 0}}};
const Fmem2Def fm_fmem2_still_composite_inputadj[] = {{{1, 1, 0, 0, 0, 0, 0, 0}}};
const Fmem2Def fm_fmem2_still_animationrecord[] = {{{1, 1, 1, 1, 0, 0, 0, 0}}};
const Fmem2Def fm_fmem2_still_createkeyframe[] = {{{1, 1, 0, 0, 0, 0, 1, 0}}};
const Fmem2Def fm_fmem2_still_fieldinvert[] = {{{0, 0, 0, 0, 0, 0, 0, 1}}};
const Fmem2Def fm_fmem2_clip_recall[] = {{{1, 1, 1, 1, 0, 1, 0, 0}}};
// The only row with the clip time strip; its layout is not lowered, so the processor area starts
// at 80.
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
// All words are zero, so a page with this row gets none of the parts.
const Fmem2Def fm_non[] = {{{0, 0, 0, 0, 0, 0, 0, 0}}};
