// Key Frame, Region Select (6117.0): the panel's 10-key region-select
// buttons in the layout of the panel model, the regions of the current
// button in the "Ref Region Select" and "Region Select" groups, and the
// touches that make a region the reference or enable it for key frames.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/keyframe/keyframe.h"
#include "qx2/pages/keyframe/tenkey_region.h"
#include "qx2/runtime/page.h"

extern const ButtonDef bt_keyframe_RegionSelect[];
extern const PageProcDef pc_keyfram_RegionSelect;
int pc_keyframe_region_select_create(int flag);
int pc_keyframe_region_select_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// Page state, kept between visits.
extern int BtnNoSet, BtnNoSet_RegSel, BtnNoSet_MemRcl, RegBtn_select, RegBtn_redraw, RegBtn_Allredraw, RegBtnMax,
    VorlaPadSel, RefRegion_bk;
extern char VorlaPadSel_Text[2][15];

// Cells of the current-button display (row 0), "Ref Region Select"
// (rows 1-4) and "Region Select" (rows 5-8).
extern const CellRect KF_RegBtnRect[9];
extern const CellRect KF_RegBtnRect_6444E_MemRcl[9];

// 10-key id of a key-frame region code (-1 when none).
int kf_reg2tk_id_change(int code);
// An assignment notification (path, value) of layout modes 0 and 2, and
// of mode 1. 0 taken, -1 left aside.
int pc_keyframe_region_select_tly(const char *path, const char *value);
int pc_keyframe_region_select_2444_tly(const char *path, const char *value);
// Selection flags of every button's compacted entries from the key-frame
// regions.
int select_info_set();
// Caption colour of button i: green holding the reference region, orange
// with a selected region, else white.
uint32_t pc_button_draw_color_get(int i);
// 1 when some but not all of button i's regions are selected.
int Button_Discord_check(int i);
// 1 when a region name or caption cannot be used in the present mode.
int is_grayout_region(const char *text);
// Area switch of the multi-function pad ("Region Sel..." or another value).
int pc_keyframe_region_select_vorlapadsel(const char *value);

inline constexpr PageTable PageRow_KeyFrameRegionSelect = {
    0x61170000, {"Key Frame", "Region Select"},
    {{OBJ_BA, &base_main, 0}, {OBJ_HF, hf_kf, 7}, {OBJ_BT, bt_keyframe_RegionSelect, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_keyfram_RegionSelect, 0}},
    0,
};

// Back to the state at program start (tests).
void pc_keyframe_region_select_Reset();
