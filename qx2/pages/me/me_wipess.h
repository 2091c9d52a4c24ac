// The banks' Wipe Snapshot and VQE Wipe Snapshot pages: ten registers on
// a keypad block of picture buttons, the current pattern box and the
// Pattern No key; recall by touch, Store and Delete armed by a button and
// applied by the next register touch. One scheme serves both pages on the
// main and the SUB layer of every bank; the page's tree path and id name
// the bank and layer.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/me/me_key.h"
#include "qx2/pages/me/me_vqewipe.h"
#include "qx2/pages/me/me_wipe.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// ---- region table (mask -1 ends it)
struct WipeSSRegionRow {
    int32_t mask;
    int32_t id;
    const char *name;
    const char *caption;
};
extern const WipeSSRegionRow VQEWipeSSRegion[];
// The mask of the row whose caption is name; 0 when there is none.
int wipess_region_bitmap(const char *name);

// ---- touch rectangles {top, left, right, bottom}: 0-9 registers, 10 the
// Pattern No key, 11 nothing
struct WipeSSRect {
    int top, left, right, bottom;
};
extern const WipeSSRect WipeVQERegPos[12];
extern const WipeSSRect (&VQESS_RegBtn_Rect)[12];
extern const WipeSSRect WipeCurPos, VQEWipe_CurPos;
// The register each button shows (and, the map being its own inverse,
// one more than the button that shows register n at [n-1]).
extern const int WIPEVQE_BTN_TO_REG[10];

// ---- register button record
struct WipeSSRegInfo {
    int number;
    char name[16];
    int pattern;
    int flash;
    char status[4];
};
extern WipeSSRegInfo WipeRegInfo[10], VQEWIPESS_RegInfo[10];

// Shared by both pages.
extern char WipeVQE_RegName[16];
extern int WipeVQE_ReadDelay;
extern int WipeVQE_Name_Display;
extern int WipeRecallBtn_Select, VQEWipe_RecallBtn_Select;

// ---- Wipe Snapshot
extern const PageProcDef pc_me_wipe_wipess;
int pc_me_wipe_wipess_create(int on);
int pc_me_wipe_wipess_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int wipess_recallbtn_select(int button);
int wipess_ptnno_select();
void wipess_ptnno_select_core(const void *value);
int wipess_button_store_sel();
int wipess_button_delete_sel();
int wipess_button_update();
int wipess_ptnno_select_tally(const char *value);
int wipess_name_display_tally(const char *value);
int wipess_patten_attribute_tally(const char *value);
int wipess_register_status_tally(const char *value);
int wipess_background_draw();
int wipess_currentbtn_draw();
int wipess_recallbtn_draw();
int wipess_ptnpic_draw(int pattern, int x, int y);

// ---- VQE Wipe Snapshot
extern const PageProcDef pc_me_vqewipe_vqewipesnapshot;
int pc_me_vqewipe_vqewipesnapshot_create(int on);
int pc_me_vqewipe_vqewipesnapshot_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int vqewipe_vqewipesnapshot_recallbtn_sel(int button);
int vqewipe_vqewipesnapshot_ptnno_sel();
void vqewipe_vqewipesnapshot_ptnno_sel_core(const void *value);
int vqewipe_vqewipesnapshot_store();
int vqewipe_vqewipesnapshot_delete();
int vqewipe_vqewipesnapshot_button_update();
int vqewipe_vqewipesnapshot_ptnno_select_tally(const char *value);
int vqewipe_vqewipesnapshot_name_display_tally(const char *value);
int vqewipe_vqewipesnapshot_patten_attribute_tally(const char *value);
int vqewipe_vqewipesnapshot_register_status_tally(const char *value);
int vqewipe_vqewipesnapshot_drawbackground();
int vqewipe_vqewipesnapshot_currentbtn_draw();
int vqewipe_vqewipesnapshot_recallbtn_draw();
int vqewipe_vqewipesnapshot_draw_regname(const char *name, int x1, int y1, int x2, int y2);

// The state of either page as tests and the fuzz target read it.
struct WipeSSView {
    const char *pattern_path, *attr_path, *list_path, *current_path;
    int store, del, selected, redraw, current;
    const WipeSSRegInfo *reg;
};
WipeSSView wipess_view(bool vqe);
// Program-start state of both pages (tests).
void wipess_reset();

// ---- button tables, bank by bank
#define WIPESS_BT_DECL(s) extern const ButtonDef bt_me_wipe_wipess_##s[], bt_me_vqewipe_vqewipesnapshot_##s[];
WIPESS_BT_DECL(me1)
WIPESS_BT_DECL(me2)
WIPESS_BT_DECL(me3)
WIPESS_BT_DECL(pp)
WIPESS_BT_DECL(sub_me1)
WIPESS_BT_DECL(sub_me2)
WIPESS_BT_DECL(sub_me3)
WIPESS_BT_DECL(sub_pp)
#undef WIPESS_BT_DECL

// ---- page-table rows: one per bank and layer and page
#define ME_WIPESS_ROW(id, bank, vf, hf, bt)                                                                      \
    {id, {bank, "Wipe", "Wipe Snapshot"},                                                                          \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf, 5}, {OBJ_HF, hf, 7}, {OBJ_BT, bt, 0}, {OBJ_NB, NB_Non, 0},              \
      {OBJ_PC, &pc_me_wipe_wipess, 0}},                                                                            \
     0}
#define ME_VQEWIPESS_ROW(id, bank, vf, bt)                                                                       \
    {id, {bank, "VQE Wipe", "VQE Wipe Snapshot"},                                                                  \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf, 6}, {OBJ_HF, hf_me_vqewipe, 7}, {OBJ_BT, bt, 0},                        \
      {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_me_vqewipe_vqewipesnapshot, 0}},                                           \
     0}

#define PageRows_MeWipeSnapshot                                                                                  \
    ME_WIPESS_ROW(0x11570000u, "M/E-1", vf_me1, hf_me_wipe, bt_me_wipe_wipess_me1),                                \
        ME_WIPESS_ROW(0x12570000u, "M/E-2", vf_me2, hf_me_wipe, bt_me_wipe_wipess_me2),                            \
        ME_WIPESS_ROW(0x13570000u, "M/E-3", vf_me3, hf_me_wipe, bt_me_wipe_wipess_me3),                            \
        ME_WIPESS_ROW(0x14570000u, "PGM/PST", vf_pp, hf_me_wipe, bt_me_wipe_wipess_pp),                            \
        ME_WIPESS_ROW(0x15570000u, "M/E-1", vf_me1, hf_me_wipe_sub, bt_me_wipe_wipess_sub_me1),                    \
        ME_WIPESS_ROW(0x16570000u, "M/E-2", vf_me2, hf_me_wipe_sub, bt_me_wipe_wipess_sub_me2),                    \
        ME_WIPESS_ROW(0x17570000u, "M/E-3", vf_me3, hf_me_wipe_sub, bt_me_wipe_wipess_sub_me3),                    \
        ME_WIPESS_ROW(0x18570000u, "PGM/PST", vf_pp, hf_me_wipe_sub, bt_me_wipe_wipess_sub_pp),                    \
        ME_VQEWIPESS_ROW(0x11670000u, "M/E-1", vf_me1, bt_me_vqewipe_vqewipesnapshot_me1),                          \
        ME_VQEWIPESS_ROW(0x12670000u, "M/E-2", vf_me2, bt_me_vqewipe_vqewipesnapshot_me2),                          \
        ME_VQEWIPESS_ROW(0x13670000u, "M/E-3", vf_me3, bt_me_vqewipe_vqewipesnapshot_me3),                          \
        ME_VQEWIPESS_ROW(0x14670000u, "PGM/PST", vf_pp, bt_me_vqewipe_vqewipesnapshot_pp),                          \
        ME_VQEWIPESS_ROW(0x15670000u, "M/E-1", vf_me1, bt_me_vqewipe_vqewipesnapshot_sub_me1),                      \
        ME_VQEWIPESS_ROW(0x16670000u, "M/E-2", vf_me2, bt_me_vqewipe_vqewipesnapshot_sub_me2),                      \
        ME_VQEWIPESS_ROW(0x17670000u, "M/E-3", vf_me3, bt_me_vqewipe_vqewipesnapshot_sub_me3),                      \
        ME_VQEWIPESS_ROW(0x18670000u, "PGM/PST", vf_pp, bt_me_vqewipe_vqewipesnapshot_sub_pp)
