// Device and P-Bus effect registers 1-250 (pages 6262-6267): the region
// pairing of the two-list pages, the region mask of the one-list pages, the
// recall of the first row and the cleaning of a new register name.
#pragma once

#include "qx2/pages/effect/effect_model.h"

#include <cstddef>

namespace effreg {

constexpr int EFFECT_EX_ROWS = 250;
// Rows of EffectRegion the pages work on: Dev1-Dev12 and P-Bus.
constexpr int EFFECT_EX_FIRST = 24, EFFECT_EX_PBUS = 36;

extern int EffectExListSelA, EffectExListSelB, EffectExListSelC, EffectExListNum;
extern int EffectExRegionA, EffectExRegionB, EffectExRegionC;
extern int EffectExPaneIDA, EffectExPaneIDB, EffectExPaneIDC;
extern const RegSelection EffectExSel;

// Region pane group of the pages (P-Bus and DEV1-DEV12).
int effect_ex_region_grp();
// "%08X%08X" of the regions chosen in the group (buf at least 17 bytes).
const char *effect_bitmap_ex(char *buf, size_t size);
// Some chosen region holds register n+1.
bool effect_ex_exist(int n);
// Entry of register n from a cached list value: n-1, or -1 (entry untouched).
int effect_ex_setdata(const char *text, EffectListRow *rows);
void effect_ex_region_list_draw(int n, const EffectListRow *rows);
int effect_ex_single_init();
int effect_ex_dual_init();
void effect_ex_region_detail_draw(int n);
// The pairing of the two-list pages: two device regions, or P-Bus on both.
int effect_ex_region2_check();
int effect_ex_region1_check();
// Recall of register offset+row+1; -1 and nothing sent for a negative row
// (or a count below 1).
int effect_ex_single_recall_sel(int offset, int row);
int effect_ex_single_recall_all(int offset, int count, int row);
// The operator's new name made safe for the rename line: cut at the first
// control character, every separator of the line's fields and paths
// replaced; -1 when nothing is left.
int effect_ex_rename_text(const char *text, char *name, size_t size);

// Back to the program's start (tests).
void EffectEx_Reset();

} // namespace effreg
