// Master snapshot registers: the local mirror of the 99 registers, the
// register list with its layer tabs, the Store/Recall page 6311 and the
// Store Edit page 6311.1. The operation pages (6312-6317) use the mirror,
// the list layout and the parser declared here.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/registers/snapshot_ops.h"
#include "qx2/runtime/page.h"

#include <cstdint>

constexpr int MASTER_COUNT = 99;
constexpr int MASTER_REGIONS = 25;
constexpr int MASTER_GRID_ROWS = 4;

struct MasterRecord {
    char name[12];
    char mark[4]; // "L" locked, "E" empty, else empty text
    int32_t value[MASTER_REGIONS]; // 1-99 register, 0 unused, -n switched off remembering n
};

// One cell of a layer table: region index (-1 no cell) and caption.
struct LayerEntry {
    int32_t region;
    const char *caption;
};

extern MasterRecord Master[MASTER_COUNT];
extern MasterRecord MasterEdit, MasterUndo;
extern int MasterListSel, MasterListSel1, MasterListSel2, MasterListNum, MasterWOName;

// List ids of the pages.
constexpr int MASTER_LIST1 = 1, MASTER_LIST2 = 2;

// The List notification parser: 0, or -1 when the value was refused
// (too few fields, number outside 1-99; logged, mirror unchanged).
int master_list_tly(const char *value);
// Mirror from the register cache; sends one read when a register is
// missing there. Returns the number of registers taken.
int master_list_read();
// Row grey state of register index 0-98 in the shown lists.
int master_set_exist(int index);
int master_single_init();
int master_dual_init();
int master_layer_draw();
// A touch on the layer tabs: 1 when it chose a tab, else 0.
int master_layer_sel(int x, int y);
// The effects-processor model rule of the single-list pages: on (1) when
// a page opens, off (0) when it closes.
int master_model_rule(int on);
// Repaints the layer tabs when asked for (single-list pages, on a tick).
int master_layer_tick();
// Shown layer tab.
int master_layer();
// Region index of an edit-grid cell (-1 no cell).
int master_edit_cell(int row, int column);
// Back to the state at program start (tests).
void Master_ResetState();

extern TabDef hf_snapshot_masterss[];
extern const ListDef ls_snapshot_masterss_store[];
extern const ButtonDef bt_snapshot_masterss_store[], bt_snapshot_masterss_store_edit[];
extern const KnobDef nb_snapshot_masterss_store[], nb_snapshot_masterss_store_edit[],
    nb_snapshot_masterss_store_edit_assign[];
extern const PageProcDef pc_snapshot_masterss_store, pc_snapshot_masterss_store_edit;

int pc_snapshot_masterss_store_create(int flag);
int pc_snapshot_masterss_store_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_snapshot_masterss_store_edit_create(int flag);
int pc_snapshot_masterss_store_edit_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

inline constexpr PageTable PageRow_MasterSSStore = {
    0x63110000, {"Snapshot", "Master Snapshot", "Store"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_snapshot, 1}, {OBJ_HF, hf_snapshot_masterss, 1}, {OBJ_BT, bt_snapshot_masterss_store, 0}, {OBJ_LS, ls_snapshot_masterss_store, 0},
     {OBJ_NB, nb_snapshot_masterss_store, 0}, {OBJ_PC, &pc_snapshot_masterss_store, 0}},
    0,
};
inline constexpr PageTable PageRow_MasterSSStoreEdit = {
    0x63110001, {"Snapshot", "Master Snapshot", "Store", "Edit"},
    {{OBJ_BA, &base_sub, 0}, {OBJ_BT, bt_snapshot_masterss_store_edit, 0},
     {OBJ_NB, nb_snapshot_masterss_store_edit, 0}, {OBJ_PC, &pc_snapshot_masterss_store_edit, 0}},
    0,
};

// The shown list is gone (a page closed): later List notifications only
// update the mirror.
int master_list_close();
