// The macro register pages (Lock 5412, Copy 5413, Delete 5416, Rename 5417)
// and the macro timeline action pages (5441.0, 5441.1): the list of the
// panel's 250 macro registers from the register cache, the requests that
// lock, copy, delete and rename them, the entries to the on-line and
// off-line editors and the copy of an off-line edit back into its register.
#pragma once

#include "qx2/framemem/file.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// Supplies the constant page-table rows of these six pages and declares the tables and state that
// the rows and the page code share. A row ties a page id and its tree names to a base, a side
// column, a tab row, a list, buttons, knobs and a page procedure, so whoever opens a page starts
// at the row and follows its pointers. The four register rows come from one macro, while the two
// timeline rows are written out. The register lists, selections and action texts are plain
// globals, so a value left there by one page is what the next reader finds.
inline constexpr int MACRO_REG_ROWS = 250;

// Both texts lie inside the row, so copying a row copies them too. With the closing zero counted,
// name holds at most 11 characters and flag at most 3.
struct MacroRegRow {
    char name[12];
    char flag[4]; // "" stored, "L" locked, "E" empty (greyed), "e" empty and selectable
};
// Valid indices run from 0 to 249 in each of the three lists.
extern MacroRegRow MacroA[MACRO_REG_ROWS], MacroB[MACRO_REG_ROWS], MacroC[MACRO_REG_ROWS];
extern int MacroListSelA, MacroListSelB, MacroListSelC, MacroListNum;
extern int MacroRegionA, MacroRegionB, MacroRegionC, MacroWOName, Region_Count;
extern XferNode *FileXferList;
extern int StoreError_PaneID;

// Unlike the rows above, this one holds pointers to its texts, so the strings must live as long as
// the row does. The two mask words give 64 bits in all.
struct MacroRegionRow {
    uint32_t mask[2];
    int32_t id;
    const char *name, *caption;
};
extern const MacroRegionRow MacroRegion[];

struct MacroTimelineAct {
    int32_t type;
    char text[12];
    char format[12];
    int32_t number;
    char caption[12];
};
// Declared without a bound, so sizeof cannot give the number of rows here.
extern MacroTimelineAct MACRO_TIMELINE_Act[], MACRO_TIMELINE_REWIND_Act[];
extern const int Action_Type2Cmd[4], Rewind_Type2Cmd[4];
extern char MacroAction[12], MacroRewindAction[12];
extern int MacroTimeline_sel, RewindSel_list;

// The column and tab tables are not const, and the page rows hold only their addresses, so a
// change made to a table at run time is seen through every row that points at it.
extern ColumnDef vf_macro[];
extern TabDef hf_macro_register[], hf_macro_attach[], hf_macro_timeline[];
extern const ListDef ls_macro_register_single[], ls_macro_register_rename[], ls_macro_register_dual[];
extern const ListDef ls_macro_timeline[], ls_macro_timeline_rewind[];
extern const ButtonDef bt_macro_register_lock[], bt_macro_register_copy[], bt_macro_register_delete[],
    bt_macro_register_rename[], bt_macro_timeline[], bt_macro_tl_rewind_action[];
extern const KnobDef nb_macro_register_lock[], nb_macro_register_copy[], nb_macro_register_delete[],
    nb_macro_register_rename[], nb_macro_timeline[], nb_macro_timeline2[], nb_macro_tl_rewind_action[],
    nb_macro_tl_rewind_action2[];
// A const object at namespace scope has internal linkage unless it was declared extern first. The
// defining source must therefore include this header, or the addresses taken in the page rows
// below find no definition at link time.
extern const PageProcDef pc_macro_register_lock, pc_macro_register_copy, pc_macro_register_delete,
    pc_macro_register_rename, pc_macro_timeline, pc_macro_tl_rewind_action;

int pc_macro_register_lock_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_macro_register_lock_create(int on);
int pc_macro_register_copy_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_macro_register_copy_create(int on);
int pc_macro_register_delete_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_macro_register_delete_create(int on);
int pc_macro_register_rename_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_macro_register_rename_create(int on);
int pc_macro_timeline_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_macro_timeline_create(int on);
int pc_macro_tl_rewind_action_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_macro_tl_rewind_action_create(int on);

// One register row from the register cache's report (index from 0).
void macro_register_row(MacroRegRow *rows, int index);
// Back to the state at program start (tests).
void MacroRegister_Reset();

// The tab number is taken from the id, the lowest hex digit of its upper half: 0x54120000 >> 16 is
// 0x5412, and & 0xF leaves 2. Copy gives 3, Delete 6 and Rename 7, so a new id must end in the
// digit of its tab. Pass id as a plain literal, since the macro uses it without brackets.
#define MACRO_REGISTER_ROW(id, tab, list, bt, nb, pc)                                                                 \
    PageTable{id,                                                                                                    \
              {"Macro", "Register", tab},                                                                            \
              {{OBJ_BA, &base_main, 0},                                                                              \
               {OBJ_VF, vf_macro, 1},                                                                                \
               {OBJ_HF, hf_macro_register, (id >> 16) & 0xF},                                                        \
               {OBJ_LS, list, 0},                                                                                    \
               {OBJ_BT, bt, 0},                                                                                      \
               {OBJ_NB, nb, 0},                                                                                      \
               {OBJ_PC, &pc, 0}},                                                                                    \
              0}
inline constexpr PageTable PageRow_MacroRegisterLock = MACRO_REGISTER_ROW(
    0x54120000, "Lock", ls_macro_register_single, bt_macro_register_lock, nb_macro_register_lock, pc_macro_register_lock);
inline constexpr PageTable PageRow_MacroRegisterCopy = MACRO_REGISTER_ROW(
    0x54130000, "Copy", ls_macro_register_dual, bt_macro_register_copy, nb_macro_register_copy, pc_macro_register_copy);
inline constexpr PageTable PageRow_MacroRegisterDelete =
    MACRO_REGISTER_ROW(0x54160000, "Delete", ls_macro_register_single, bt_macro_register_delete,
                       nb_macro_register_delete, pc_macro_register_delete);
inline constexpr PageTable PageRow_MacroRegisterRename =
    MACRO_REGISTER_ROW(0x54170000, "Rename", ls_macro_register_rename, bt_macro_register_rename,
                       nb_macro_register_rename, pc_macro_register_rename);
inline constexpr PageTable PageRow_MacroTimeline = {
    0x54410000,
    {"Macro", "Timeline", "Timeline"},
    {{OBJ_BA, &base_main, 0},
     {OBJ_VF, vf_macro, 4},
     {OBJ_HF, hf_macro_timeline, 1},
     {OBJ_LS, ls_macro_timeline, 0},
     {OBJ_BT, bt_macro_timeline, 0},
     {OBJ_NB, nb_macro_timeline, 0},
     {OBJ_PC, &pc_macro_timeline, 0}},
    0,
};
// The lower half of the id is the sub-page number, so 0x54410001 is 5441.1, and the fourth name is
// its own level in the tree. Base, side column 4 and tab 1 match the parent row, which keeps the
// frame the same; the list, buttons, knobs and procedure differ.
inline constexpr PageTable PageRow_MacroTimelineRewind = {
    0x54410001,
    {"Macro", "Timeline", "Timeline", "Rewind Action"},
    {{OBJ_BA, &base_main, 0},
     {OBJ_VF, vf_macro, 4},
     {OBJ_HF, hf_macro_timeline, 1},
     {OBJ_LS, ls_macro_timeline_rewind, 0},
     {OBJ_BT, bt_macro_tl_rewind_action, 0},
     {OBJ_NB, nb_macro_tl_rewind_action, 0},
     {OBJ_PC, &pc_macro_tl_rewind_action, 0}},
    0,
};
