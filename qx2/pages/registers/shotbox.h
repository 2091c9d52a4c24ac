// Shotbox registers: the local mirror of the 99 registers, the register
// list with its layer tabs, the Store/Recall page 6411 and the Store Edit
// page 6411.1. The operation pages (6412-6417) use the mirror, the list
// layout and the parser declared here.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <cstddef>
#include <cstdint>

constexpr int SHOTBOX_COUNT = 99;
constexpr int SHOTBOX_REGIONS = 40;
constexpr int SHOTBOX_GRID_ROWS = 6;

struct ShotboxRecord {
    char name[12];
    char mark[4];    // "L" locked, "E" empty
    char autorun[4]; // "AR" or empty
    char entry[SHOTBOX_REGIONS][5]; // "S%03d", "E%03d" or empty
};

extern ShotboxRecord Shotbox[SHOTBOX_COUNT];
extern ShotboxRecord ShotboxEdit, ShotboxUndo;
extern int ShotboxListSel, ShotboxListSel1, ShotboxListSel2, ShotboxListNum, ShotboxWOName;

constexpr int SHOTBOX_LIST1 = 1, SHOTBOX_LIST2 = 2;

int shotbox_list_tly(const char *value);
int shotbox_set_exist(int index);
int shotbox_single_init();
int shotbox_dual_init();
int shotbox_layer_draw();
int shotbox_layer_sel(int x, int y);
int shotbox_model_rule(int on);
int shotbox_layer();
int shotbox_layer_tick();
// Region index of an edit-grid cell (-1 no cell).
int shotbox_edit_cell(int row, int column);
void Shotbox_ResetState();

// The store command of register number (1-99) with a record's data:
// "put Shotbox@Register@Store/Recall@Edit@Store#%d,%s" and 40 entries.
int shotbox_store_line(char *out, size_t size, int number, const ShotboxRecord &data);

extern TabDef hf_shotbox_register[];
extern const ListDef ls_shotbox_register_store[];
extern const ButtonDef bt_shotbox_register_store[], bt_shotbox_register_store_edit[];
extern const KnobDef nb_shotbox_register_store[], nb_shotbox_register_store_edit[],
    nb_shotbox_register_store_edit_snapshot[], nb_shotbox_register_store_edit_effect[];
extern const PageProcDef pc_shotbox_register_store, pc_shotbox_register_store_edit;

int pc_shotbox_register_store_create(int flag);
int pc_shotbox_register_store_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_shotbox_register_store_edit_create(int flag);
int pc_shotbox_register_store_edit_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

inline constexpr PageTable PageRow_ShotboxStore = {
    0x64110000, {"Shotbox", "Register", "Store/Recall"},
    {{OBJ_BA, &base_main, 0}, {OBJ_HF, hf_shotbox_register, 1}, {OBJ_BT, bt_shotbox_register_store, 0}, {OBJ_LS, ls_shotbox_register_store, 0},
     {OBJ_NB, nb_shotbox_register_store, 0}, {OBJ_PC, &pc_shotbox_register_store, 0}},
    0,
};
inline constexpr PageTable PageRow_ShotboxStoreEdit = {
    0x64110001, {"Shotbox", "Register", "Store/Recall", "Edit"},
    {{OBJ_BA, &base_sub, 0}, {OBJ_BT, bt_shotbox_register_store_edit, 0},
     {OBJ_NB, nb_shotbox_register_store_edit, 0}, {OBJ_PC, &pc_shotbox_register_store_edit, 0}},
    0,
};

int shotbox_list_close();
