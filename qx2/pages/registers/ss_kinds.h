// The wipe, VQE and key snapshot register pages: the three small kinds of
// snapshot register (10 per region for wipe and VQE, 4 per key), their
// region and cell tables, list rows and kept selections, and the Lock,
// Copy, Move, Swap, Delete and Rename pages of each kind. The three kinds
// share one machinery driven by a descriptor row per kind.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/registers/snapshot_ops.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// ---- tables ------------------------------------------------------------------

struct SSRegionRow {
    int32_t bit;         // bit in the region bitmap of the commands; -1 ends the table
    int32_t selector;    // id of the region's button in the region selector
    const char *name;    // path word (a key's holds an "@")
    const char *caption; // text of the region button
};

struct SSCellRow {
    const char *label;
    int32_t selector;
};

constexpr int WIPESS_REGION_COUNT = 8, VQESS_REGION_COUNT = 8, KEYSS_REGION_COUNT = 16;
constexpr int WIPESS_ROWS = 10, VQESS_ROWS = 10, KEYSS_ROWS = 4;

extern const SSRegionRow WipeSSRegion[WIPESS_REGION_COUNT + 1];
extern const SSRegionRow VqeSSRegion[VQESS_REGION_COUNT + 1];
extern const SSRegionRow KeySSRegion[KEYSS_REGION_COUNT + 1];
extern const SSCellRow MP2WipeSSInfoTbl[8];
extern const SSCellRow MP2VqeSSInfoTbl[8];
extern const char *const KeySSInfoTbl[4];

// Region selector groups of the kinds.
constexpr int SS_REGION_GRP_KEYSS = 19;
constexpr int SS_REGION_GRP_WIPESS_MP2 = 30;
constexpr int SS_REGION_GRP_VQESS_MP2 = 31;

// ---- rows ------------------------------------------------------------------------

struct SSListRow {
    char name[12];
    char mark[4];     // "L", "E", "e" or empty
    char cells[8][4]; // key kind: 7 used
};

extern SSListRow WipeSS1[WIPESS_ROWS], WipeSS2[WIPESS_ROWS];
extern SSListRow VqeSS1[VQESS_ROWS], VqeSS2[VQESS_ROWS];
extern SSListRow KeySS1[KEYSS_ROWS], KeySS2[KEYSS_ROWS];

// ---- kept state of each kind ---------------------------------------------------

extern int WipeSSRegion1, WipeSSRegion2, WipeSSListSel1, WipeSSListSel2, WipeSSListNum, WipeSSPaneID1,
    WipeSSPaneID2, WipeSSWOName;
extern int VqeSSRegion1, VqeSSRegion2, VqeSSListSel1, VqeSSListSel2, VqeSSListNum, VqeSSPaneID1, VqeSSPaneID2,
    VqeSSWOName;
extern int KeySSRegion1, KeySSRegion2, KeySSListSel1, KeySSListSel2, KeySSListNum, KeySSPaneID1, KeySSPaneID2,
    KeySSWOName;

// ---- the kind descriptor --------------------------------------------------------

enum SSKindId : int { SSKIND_WIPE = 0, SSKIND_VQE = 1, SSKIND_KEY = 2 };
enum SSOp : int { SSOP_LOCK = 0, SSOP_COPY, SSOP_MOVE, SSOP_SWAP, SSOP_DELETE, SSOP_RENAME };

struct SSKind {
    const char *menu;       // "Wipe Snapshot"
    const char *local;      // "LOCAL@Wipe Snapshot@"
    const char *list_root;  // "Snapshot@Wipe Snapshot@"
    const char *delete_title;
    const SSRegionRow *regions;
    int region_count;
    int rows; // registers per region
    int group;
    int cell_count; // region cell columns of the single lists
    SSListRow *rows1, *rows2;
    int *region1, *region2, *sel1, *sel2, *num, *pane1, *pane2, *woname;
    int (*exist)(int region, int index);
    int (*lock)(int region, int index);
    const char *(*tally)(int region, int index);
    int report_kind; // LMSG_REGISTER kind of the cache
};

extern const SSKind SSKinds[3];

// ---- machinery shared by the kinds (kind = SSKindId) -----------------------------

// Fill a row from a list value (number, name, marks); the number (1 to N)
// goes to *number. 0, or -1 when the value has too few fields or a number
// outside 1 to N (the row untouched).
int ss_setdata(int kind, SSListRow *rows, const char *value, int *number);
uint32_t ss_bitmap(int kind);
int ss_region_exist(int kind, int region, int index);
int ss_single_init(int kind);
// The single list's cell headers, its N rows emptied and attached, a
// detail redraw requested (the part of the set-up after the region walk).
int ss_single_rows(int kind);
// The block of the single list after a touched row (list 1) or a register
// knob value, as the Lock and Delete pages move it.
int ss_single_touch(int kind, int row);
int ss_single_knob(int kind, int value);
int ss_dual_init(int kind);
int ss_conv_emptychar(int kind, SSListRow *row, int index);
int ss_region_Info_set(int kind, int row);
int ss_single_list_tly(int kind, const char *region, const char *value);
int ss_dual_list_tly(int kind, const char *region, const char *value);
int ss_single_list_read(int kind);
int ss_dual_list_read(int kind);
int ss_detail_draw(int kind);
// The region name cut out of a list notification path of the kind (the
// first "@List" after the list root); 0, or -1 when the path is not one.
int ss_list_region(int kind, const char *path, char *region, int size);
// Index of a region name in the kind's table, -1 when none.
int ss_region_index(int kind, const char *name);
// Request (1) or clear (0) the detail redraw, or read it (-1).
int ss_detail_redraw(int kind, int on);
const char *ss_region_caption(int kind);

// The per-kind names of the same functions.
#define SS_KIND_FUNCS(P)                                                                  \
    int P##_single_init();                                                                \
    int P##_dual_init();                                                                  \
    uint32_t P##_bitmap();                                                                \
    int P##_region_exist(int region, int index);                                          \
    int P##_setdata(SSListRow *rows, const char *value, int *number);                    \
    int P##_conv_emptychar(SSListRow *row, int index);                                    \
    int P##_region_Info_set(int row);                                                     \
    int P##_single_list_tly(const char *region, const char *value);                      \
    int P##_dual_list_tly(const char *region, const char *value);                        \
    int P##_single_list_read();                                                           \
    int P##_dual_list_read();                                                             \
    int P##_detail_draw();
SS_KIND_FUNCS(wipess)
SS_KIND_FUNCS(vqess)
SS_KIND_FUNCS(keyss)
#undef SS_KIND_FUNCS

// Page opening and messages of a kind's operation page.
int ss_page_create(int kind, int op, int on);
int ss_page_proc(int kind, int op, int msg, intptr_t ax, intptr_t bx);

// ---- page objects ----------------------------------------------------------------

extern const ListDef ls_snapshot_wipess_single[], ls_snapshot_wipess_dual[], ls_snapshot_wipess_rename[];
extern const ListDef ls_snapshot_vqess_single[], ls_snapshot_vqess_dual[], ls_snapshot_vqess_rename[];
extern const ListDef ls_snapshot_keyss_single[], ls_snapshot_keyss_dual[], ls_snapshot_keyss_rename[];
extern TabDef hf_snapshot_wipess[], hf_snapshot_vqess[], hf_snapshot_keyss[];

#define SS_PAGE_DECL(P, OP)                                                               \
    extern const ButtonDef bt_snapshot_##P##_##OP[];                                      \
    extern const KnobDef nb_snapshot_##P##_##OP[];                                        \
    int pc_snapshot_##P##_##OP##_create(int on);                                          \
    int pc_snapshot_##P##_##OP##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx); \
    extern const PageProcDef pc_snapshot_##P##_##OP;
#define SS_PAGES_DECL(P)                                                                  \
    SS_PAGE_DECL(P, lock) SS_PAGE_DECL(P, copy) SS_PAGE_DECL(P, move) SS_PAGE_DECL(P, swap) \
    SS_PAGE_DECL(P, delete) SS_PAGE_DECL(P, rename)
SS_PAGES_DECL(wipess)
SS_PAGES_DECL(vqess)
SS_PAGES_DECL(keyss)
#undef SS_PAGES_DECL
#undef SS_PAGE_DECL

// Back to the state at program start (tests).
void SSKinds_ResetState();

// Page-table rows.
#define SS_ROW(ID, KIND, OPNAME, P, OP, VF, TAB, LS)                                      \
    inline constexpr PageTable PageRow_##P##_##OP = {                                     \
        ID, {"Snapshot", KIND, OPNAME},                                                   \
        {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_snapshot, VF}, {OBJ_HF, hf_snapshot_##P, TAB}, \
         {OBJ_LS, LS, 0},                                                                 \
         {OBJ_BT, bt_snapshot_##P##_##OP, 0}, {OBJ_NB, nb_snapshot_##P##_##OP, 0},        \
         {OBJ_PC, &pc_snapshot_##P##_##OP, 0}},                                           \
        0,                                                                                \
    };
#define SS_ROWS(BASE, KIND, P, VF)                                                          \
    SS_ROW(BASE + 0x00020000, KIND, "Lock", P, lock, VF, 2, ls_snapshot_##P##_single)      \
    SS_ROW(BASE + 0x00030000, KIND, "Copy", P, copy, VF, 3, ls_snapshot_##P##_dual)        \
    SS_ROW(BASE + 0x00040000, KIND, "Move", P, move, VF, 4, ls_snapshot_##P##_dual)        \
    SS_ROW(BASE + 0x00050000, KIND, "Swap", P, swap, VF, 5, ls_snapshot_##P##_dual)        \
    SS_ROW(BASE + 0x00060000, KIND, "Delete", P, delete, VF, 6, ls_snapshot_##P##_single)  \
    SS_ROW(BASE + 0x00070000, KIND, "Rename", P, rename, VF, 7, ls_snapshot_##P##_rename)
SS_ROWS(0x63300000u, "Wipe Snapshot", wipess, 3)
SS_ROWS(0x63400000u, "VQE Snapshot", vqess, 4)
SS_ROWS(0x63500000u, "Key Snapshot", keyss, 5)
#undef SS_ROWS
#undef SS_ROW
