// The File Name Data File page 7153.0 and its File Edit page 7153.1: the
// File Name Data kind of the register-file family, whose Register side is
// the name of the last recorder backup that each switcher reports, one row
// whose entries are one per switcher of the panel. The names live while a
// page is shown: each entry empties them and subscribes anew.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"
#include "qx2/pages/file/file_menu.h"

#include <cstdint>

extern const ListDef ls_file_dual[];
extern const ButtonDef bt_file_dual[];
extern const KnobDef nb_file_dual[];
extern const PageProcDef pc_file_fnamedata;
int pc_file_fnamedata_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_file_fnamedata_create(int enter);

inline constexpr PageTable PageRow_FileFnameData = {
    0x71530000,
    {"File", "Frame Memory", "File Name Data"},
    {{OBJ_BA, &base_file_main, 0},
     {OBJ_VF, vf_file, 5},
     {OBJ_HF, hf_file_fmem, 3},
     {OBJ_LS, ls_file_dual, 0},
     {OBJ_BT, bt_file_dual, 0},
     {OBJ_NB, nb_file_dual, 0},
     {OBJ_PC, &pc_file_fnamedata, 0}},
    0,
};

// The region group (category row) of the File Name Data kind.
constexpr int FNAMEDATA_REGION_GRP = 40;

// The reported names, index 0 the first switcher processor, 1 the second.
extern char Fnamedata_name[2][9];

// One register entry of a side: register number, group and column of its
// region in the category's group table, host (index among the panel's
// switchers), name.
struct FnamedataEntry {
    int number, group, column, host;
    char name[9];
};

// The entries of the Register side: one per switcher of the panel (at most
// the two that report a name). Gives their count.
int fnamedata_entries(FnamedataEntry *out, int max);

// The Register-list builder of the kind: one entry per switcher of the
// panel with its reported name, always added.
void fnamedata_register_init(int side);

// A name reported by switcher 0 or 1: the value without its first
// character, cut to 8 characters; the sides A and B that hold Register are
// built again. 0, or -1 (logged) for a switcher or a value that is refused.
int fnamedata_fnamedata_tly(int switcher, const char *value);

// The same for the File Edit page 7153.1: list C is built again when it
// holds Register.
int fnamedatadetail_fnamedata_tly(int switcher, const char *value);
// The pages' subscriptions to both switchers' reports: on entry the names
// are emptied first; on leaving they are removed.
void fnamedata_subscribe(int enter);
// 0 or 1 for the exact path of a switcher's report, else -1.
int fnamedata_switcher(const char *path);

extern const ButtonDef bt_file_single[];
extern const KnobDef nb_file_single[];
extern const ListDef ls_file_single[];
extern const PageProcDef pc_file_fnamedata_detail;
int pc_file_fnamedata_detail_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_file_fnamedata_detail_create(int enter);

// The File Edit page of the File Name Data kind.
inline constexpr PageTable PageRow_FileFnameDataDetail = {
    0x71530001,
    {"File", "Frame Memory", "File Name Data", "File Edit"},
    {{OBJ_BA, &base_file_main, 0},
     {OBJ_VF, vf_file, 5},
     {OBJ_HF, hf_file_fmem, 3},
     {OBJ_LS, ls_file_single, 0},
     {OBJ_BT, bt_file_single, 0},
     {OBJ_NB, nb_file_single, 0},
     {OBJ_PC, &pc_file_fnamedata_detail, 0}},
    0,
};

// Back to the state at program start (tests).
void pc_file_fnamedata_Reset();
