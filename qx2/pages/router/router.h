// Router Control pages: 5111 lists the 64 destination buttons with their
// protect state, names and routed sources and chooses the router level;
// 5111.1 routes a source to the chosen destination with one touch. The
// router assignment comes from Engineering Setup's notifications.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <cstdint>

constexpr int RTR_DESTS = 128;
constexpr int RTR_TABLES = 5;
constexpr int RTR_SOURCES = 128;
constexpr int RTR_BUTTONS = 64;   // destination buttons of the panel
constexpr int RTR_IO = 1024;      // router outputs and inputs
constexpr int RTR_LOCK_SIZE = 18; // the protect lock's square above a destination button

struct RtrDest {
    int32_t table, out, inhibit, protect, spare[5];
};
struct RtrSrc {
    int32_t in, inhibit, spare[5];
};
struct RtrNames {
    char first[18], second[18];
};
struct RtrListRow {
    char number[4];
    char dest[18];
    char src[18];
    int32_t protect;
};
struct RtrRect {
    int top, left, right, bottom;
};

extern RtrDest RtrAssignDest[RTR_DESTS];
extern RtrSrc RtrAssignSrc[RTR_TABLES][RTR_SOURCES];
extern RtrNames RtrAssignList_Def[RTR_IO];
extern RtrNames RtrAssignList_tally[RTR_BUTTONS];
extern char RtrBtnTallySrc[RTR_TABLES][RTR_SOURCES][18];
extern RtrListRow RtrDest2Src_NameList[RTR_BUTTONS];
extern int st_dest_select, st_src_select[RTR_BUTTONS], st_dest_sel_class, st_src_select_class[RTR_BUTTONS];
extern int L_aux_assign_level[4], LblBtnAssignLevel;
extern int RouterTblAddFlag[RTR_TABLES];
extern int btn_name_draw_type;
extern const RtrRect RTR_BtnRect[40];

extern const ListDef ls_router_routercontrol[];
extern const ButtonDef bt_router_routercontrol[];
extern const KnobDef nb_router_routercontrol[];
extern const PageProcDef pc_router_routercontrol, pc_router_routercontrol_edit;
extern ColumnDef vf_router[];

int pc_router_routercontrol_create(int flag);
int pc_router_routercontrol_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_router_routercontrol_edit_create(int flag);
int pc_router_routercontrol_edit_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// One notification of either page; 0 taken, -1 ignored.
int router_tally(const char *path, const char *value);
// The name of destination button n (1-64) and of source s (1-128) of table t
// (0-4), "|" kept.
const char *router_dest_name(int n);
const char *router_src_name(int t, int s);
// The Level Assign text of level button i (0-3).
void router_level_text(int i, char out[9]);
// Source-name subscription switch for the chosen destination's table.
void router_src_tbl_assign();
// The button lines of a name for drawing by the display type: up to two
// lines; the font in *font.
int router_name_lines(const char *name, char line1[20], char line2[20], int *font);
// The picture and name colour of Change Xpt's button i (0-15 the shown
// destinations, 16-39 the shown sources of the chosen destination) by its
// state; no picture for a source position past 128.
struct RtrLook {
    const char *picture;
    uint32_t colour;
};
RtrLook router_button_look(int i);
// List 1 of page 5111 rebuilt.
void router_list_rebuild();
// The default names "OUT|%04d" and "IN|%04d" of router outputs and inputs.
void router_default_names();

// Back to the state at program start (tests).
void Router_Reset();

inline constexpr PageTable PageRow_RouterControl = {
    0x51110000u, {"Router", "Router Control", "Router Control"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_router, 1}, {OBJ_LS, ls_router_routercontrol, 0},
     {OBJ_BT, bt_router_routercontrol, 0}, {OBJ_NB, nb_router_routercontrol, 0},
     {OBJ_PC, &pc_router_routercontrol, 0}},
    0,
};
inline constexpr PageTable PageRow_RouterChangeXpt = {
    0x51110001u, {"Router", "Router Control", "Router Control", "Change Xpt"},
    {{OBJ_BA, &base_sub, 0x51110000}, {OBJ_PC, &pc_router_routercontrol_edit, 0}},
    0,
};
