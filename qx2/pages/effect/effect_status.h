// The Effect status page (6200), the first page of the Effect menu: the
// effect registers 1 to 99 of every region at once in a 10 by 10 grid
// coloured by state, a detail panel naming the regions that hold the
// selected register, and Lock, copy From/To, Delete and Rename on the
// selected register in all the regions that hold it.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/effect/effect_pages.h"
#include "qx2/runtime/page.h"

#include <cstdint>

constexpr int EFFECT_STATUS_COUNT = 99;

struct EffectStatusEntry {
    int number;
    int locked;
    int empty;
    char name[12];
    uint8_t region_map[12]; // bytes 0-7 used
    int first_index;
    uint32_t first_mask_high, first_mask_low;
    int first_id;
    char first_name[24];
};

// The page's state lives in its own namespace: the snapshot status page
// keeps flags of the same names.
namespace effstatus {
extern EffectStatusEntry EffectStatus[EFFECT_STATUS_COUNT];
extern int EffectStatusSel;             // 0..98
extern int EffectFromBuf, EffectToBuf;  // register numbers, 0 none
extern char EffectFromStr[128], EffectToStr[128];
extern int Status_Detail_Redraw, Status_Select_Redraw, Status_Bt_Redraw;
extern int Status_Lock_Bt, Status_From_Bt, Status_To_Bt, Status_Delete_Bt, Status_Rename_Bt;
} // namespace effstatus

extern const ButtonDef bt_effect_status[];
extern const KnobDef nb_effect_status[];
extern const PageProcDef pc_effect_status;
int pc_effect_status_create(int on);
int pc_effect_status_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

int effect_status_data_init();
int effect_status_first_region(int n);
int effect_status_is_lock(int n);
int effect_status_region_exist(int row, int n);
int effect_status_region_lock(int row, int n);
int effect_status_data_tly(int kind, int index);
const char *effect_status_bitmap(char *buf, int size);
int effect_status_select_sel(int n);
int effect_status_knob_sel(int value);
int effect_status_lock_sel();
int effect_status_copy_sel(const char *path);
int effect_status_delete_sel();
void effect_status_delete_sel_core(intptr_t arg);
int effect_status_rename_sel();
void effect_status_rename_exec(const char *text);
int effect_status_sslock_buttons();
int effect_status_detailbase_draw();
int effect_status_detail_draw();
int effect_status_selbase_draw();
int effect_status_sel_draw();
int effect_status_bt_draw();

// The name an operator typed made safe for a put line: StrRegName's rules
// (cut at the first control character, "," and the other reserved signs
// replaced by "_"), DEL cut as well, and "#" and "@" (which would end the
// value or split the path) replaced by "_". 0, or -1 when nothing is left.
int effect_status_clean_name(const char *text, char *name, int size);

// Program-start state (tests).
void effect_status_reset();

inline constexpr PageTable PageRow_EffectStatus = {
    0x62000000, {"Effect", "Status"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_effect, 0}, {OBJ_BT, bt_effect_status, 0},
     {OBJ_NB, nb_effect_status, 0}, {OBJ_PC, &pc_effect_status, 0}},
    0,
};
