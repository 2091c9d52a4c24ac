// Copy/Swap pages: copy or swap the settings of one switcher element onto
// another of the same kind (M/E bank, key, wipe, VQE wipe, matte, VQE
// channel, colour corrector), and the colour page, which copies the
// luminance, saturation and hue of two colours itself. Each page shows one
// row table twice, source A on the left and destination B on the right.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// One list row; a table ends with a row of kind 255.
struct CopySwapRow {
    uint8_t kind;   // 0 M/E, 2 key, 4 wipe, 6 VQE wipe, 8 matte, 12 CCR, 128 VQE channel, 240 colour
    uint8_t value1; // bank (1 P/P, 2-4 M/E-1 to M/E-3, 5-8 SUB parts), channel, or colour command index
    uint8_t value2; // element
    uint8_t value3; // matte part
    const char *caption;
    uint32_t flags; // availability bits
};

constexpr uint8_t kCopyKindVqe = 128;
constexpr uint8_t kCopyKindEnd = 255;
constexpr int kCopyRowsMax = 256;
constexpr int kCopyColorCmds = 154;

extern const CopySwapRow CopyME[], CopyKey[], CopyWipe[], CopyKeyWipe[], CopyWipe_MP2[], CopyVQEWipe[],
    CopyKeyVQEWipe[], CopyMatte[], CopyVQE1[], CopyVQE1_KTR6444E[], CopyVQE2[], CopyCcr[], CopyColor[];
// The colour command paths, indexed by value 1 of a colour row; the second
// table in dual-processor dual-link operation.
extern const char *const CopyColorCmd[kCopyColorCmds];
extern const char *const CopyColorCmd_DualProc[kCopyColorCmds];

extern ColumnDef vf_copy[];
extern TabDef hf_copy[];
extern const ButtonDef bt_copy_xxx[], bt_copy_wipe[], bt_copy_wipe_mp2[], bt_copy_vqewipe[], bt_copy_vqe[];
extern const ListDef ls_copy_xxx[], ls_copy_rcm_xxx[];
extern const KnobDef nb_copy_xxx[];

// Page state, kept across page changes (the format converter copy page
// shares CopyMax and Undo).
extern const CopySwapRow *Copy;
extern int CopyMax, SelectA, SelectB, Undo, WipeWhich, VQEWipeWhich, VQEWhich;
extern int ListDataGray[kCopyRowsMax];
extern char BaseName[kCopyRowsMax][11];
extern char RestName[kCopyRowsMax][51];

// Rows in a table (at most kCopyRowsMax).
int copy_table_rows(const CopySwapRow *table);
// True when a row with these flags cannot be copied or swapped in the
// system as it is now.
bool copy_row_unavailable(uint32_t flags);
// List builds, the availability rules and the group-word refresh the
// colour page shares.
int create_list(const CopySwapRow *table);
int create_list_with_basename(const CopySwapRow *table);
void copyswap_grayout();
void buttons_copyswap();
void copy_refresh_groups();
// A list or knob selection of side 1 (A) or 2 (B): row from 0 (a knob value
// minus 1); the other list or knob follows. -1 (nothing changed) outside the
// rows.
int copy_select(int side, int row, bool from_knob);

// The colour page's command path of a colour row (dual-processor table in
// dual-processor dual-link operation); "" for a row that is not a colour.
const char *copy_color_cmd(const CopySwapRow &row);

// Back to the state at program start (tests).
void pc_copy_Reset();
// Registers the tab bars with the tab rules (start-up).
int copy_pages_register_tables();

#define COPY_PAGE_PROC(name)                                                                                     \
    int name##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);                              \
    int name##_create(int flag);                                                                               \
    extern const PageProcDef name;
COPY_PAGE_PROC(pc_copy_me)
COPY_PAGE_PROC(pc_copy_key)
COPY_PAGE_PROC(pc_copy_wipe)
COPY_PAGE_PROC(pc_copy_vqewipe)
COPY_PAGE_PROC(pc_copy_matte)
COPY_PAGE_PROC(pc_copy_vqe)
COPY_PAGE_PROC(pc_copy_ccr)
COPY_PAGE_PROC(pc_copy_ccr_6444x)
COPY_PAGE_PROC(pc_copy_color)
#undef COPY_PAGE_PROC

// Colour page state (tests read it).
struct CopyColorSide {
    char cmd[128];
    double lum, sat, hue;
    int invalid;
    char undo_cmd[128]; // empty: nothing to undo
    double undo_lum, undo_sat, undo_hue;
};
extern CopyColorSide ColorA, ColorB;

// ---- page rows
#define COPY_PAGE_ROW(var, id, name, tab, ls, bt, pc)                                                            \
    inline constexpr PageTable var = {                                                                         \
        id, {"Copy/Swap", "Copy/Swap", name},                                                                   \
        {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_copy, 1}, {OBJ_HF, hf_copy, tab}, {OBJ_LS, ls, 0},                \
         {OBJ_BT, bt, 0}, {OBJ_NB, nb_copy_xxx, 0}, {OBJ_PC, &pc, 0}},                                         \
        0,                                                                                                     \
    };
COPY_PAGE_ROW(PageRow_CopySwapME, 0x31110000, "M/E", 1, ls_copy_xxx, bt_copy_xxx, pc_copy_me)
COPY_PAGE_ROW(PageRow_CopySwapKey, 0x31120000, "Key", 2, ls_copy_rcm_xxx, bt_copy_xxx, pc_copy_key)
COPY_PAGE_ROW(PageRow_CopySwapWipe, 0x31130000, "Wipe", 3, ls_copy_rcm_xxx, bt_copy_wipe, pc_copy_wipe)
COPY_PAGE_ROW(PageRow_CopySwapWipeMP2, 0x31130100, "Wipe", 3, ls_copy_rcm_xxx, bt_copy_wipe_mp2, pc_copy_wipe)
COPY_PAGE_ROW(PageRow_CopySwapVQEWipe, 0x31140000, "VQE Wipe", 4, ls_copy_rcm_xxx, bt_copy_vqewipe, pc_copy_vqewipe)
COPY_PAGE_ROW(PageRow_CopySwapMatte, 0x31150000, "Matte", 5, ls_copy_rcm_xxx, bt_copy_xxx, pc_copy_matte)
COPY_PAGE_ROW(PageRow_CopySwapColor, 0x31160000, "Color", 6, ls_copy_rcm_xxx, bt_copy_xxx, pc_copy_color)
COPY_PAGE_ROW(PageRow_CopySwapVQE, 0x31170000, "VQE", 7, ls_copy_xxx, bt_copy_vqe, pc_copy_vqe)
#undef COPY_PAGE_ROW

// The colour corrector copy pages carry the CCR tab bar; which of the two
// "Copy/Swap" entries shows follows the reference switcher's type.
extern ColumnDef vf_ccr[];
#define COPY_CCR_PAGE_ROW(var, id, entry, pc)                                                                    \
    inline constexpr PageTable var = {                                                                         \
        id, {"CCR", "Copy/Swap"},                                                                                \
        {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_ccr, entry}, {OBJ_LS, ls_copy_xxx, 0}, {OBJ_BT, bt_copy_xxx, 0},   \
         {OBJ_NB, nb_copy_xxx, 0}, {OBJ_PC, &pc, 0}},                                                           \
        0,                                                                                                     \
    };
COPY_CCR_PAGE_ROW(PageRow_CopyCcr, 0x24310000, 3, pc_copy_ccr)
COPY_CCR_PAGE_ROW(PageRow_CopyCcr6444x, 0x24510000, 5, pc_copy_ccr_6444x)
#undef COPY_CCR_PAGE_ROW
