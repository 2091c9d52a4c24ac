// The Misc Enable pages: Port Enable (3211, and 3211.100 in dual-processor
// dual-link operation), ZEK Editor (3212) and Side Flags (3213).
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// Declares the port records and display tables of the Misc Enable pages, and ties them together in
// page rows. Each row joins a page number and its titles with the tabs, lists, buttons and handler
// pair that serve it. The two Port Enable rows share one handler pair and one set of records, so a
// change to either affects both layouts.
struct MisPortRecord {
    // For a switcher remote "R", its number and the assigned value, as in "R2, ..."; fixed as
    // "GPI" for record 0.
    char name[64];
    // Status text as notified and compared by exact spelling, "Enable" or "Disable"; longer values
    // are cut to fit.
    char status[64];
};

extern MisPortRecord MisPortSwrStatus[5];
extern MisPortRecord MisPortVqeStatus[4][2];
extern int MisPortVqeInfo[4];
extern char ZEKEnable[4][16];

extern const char *const MisRomoteSwiParameter[5];
extern const char *const MisRomoteVqeParameter[2];
extern const char *const SwiDevRomoteParameter[4];
extern const char MisPortSwiPagepath[];
extern const char *const MisPortVqePagepath[4];
extern const char SwiDevRemotePagepath[];

extern ColumnDef vf_misc[];
extern TabDef hf_misc_enable[];
extern const ListDef ls_misc_enable_portenable[], ls_misc_enable_zek[];
extern const ButtonDef bt_misc_enable_portenable[], bt_misc_enable_portenable_dp[], bt_misc_enable_zek[],
    bt_misc_enable_sideflags[];
extern const PageProcDef pc_misc_enable_portenable, pc_misc_enable_zek, pc_misc_enable_sideflags;

// Nonzero flag enters the page and returns 0; zero leaves it and returns 1. The other two create
// functions do the same.
int pc_misc_enable_portenable_create(int flag);
int pc_misc_enable_portenable_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_misc_enable_zek_create(int flag);
int pc_misc_enable_zek_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_misc_enable_sideflags_create(int flag);
int pc_misc_enable_sideflags_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// The subscriptions of the Port Enable page with the verb ("add" or
// "remove").
void misc_portenable_addorrm(const char *verb);
// A Port Enable notification; 0 taken, -1 ignored.
int misc_portenable_tally(const char *path, const char *value);
// A Port Enable button's command path; 0 when a put went out, -1 ignored.
int misc_portenable_button(const char *path);
// Not purely a display update: it also sets the status of absent VQE processors to "Disable".
void misc_portenable_buttondisp();
// Needs MisPortVqeInfo filled beforehand, or both VQE lists come out blank.
void misc_portenable_lists();

// Back to the state at program start (tests).
void MiscEnable_Reset();

// The number after hf_misc_enable is the id of this page's own tab: 1 here, 2 for ZEK Editor, 3
// for Side Flags.
inline constexpr PageTable PageRow_MiscPortEnable = {
    0x32110000u, {"Misc", "Enable", "Port Enable"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_misc, 1}, {OBJ_HF, hf_misc_enable, 1}, {OBJ_LS, ls_misc_enable_portenable, 0},
     {OBJ_BT, bt_misc_enable_portenable, 0}, {OBJ_PC, &pc_misc_enable_portenable, 0}},
    0,
};
// Has no list entry; the room goes to the buttons of VQE3 and VQE4.
inline constexpr PageTable PageRow_MiscPortEnableDP = {
    0x32110100u, {"Misc", "Enable", "Port Enable"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_misc, 1}, {OBJ_HF, hf_misc_enable, 1},
     {OBJ_BT, bt_misc_enable_portenable_dp, 0}, {OBJ_PC, &pc_misc_enable_portenable, 0}},
    0,
};
inline constexpr PageTable PageRow_MiscZekEnable = {
    0x32120000u, {"Misc", "Enable", "ZEK Editor"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_misc, 1}, {OBJ_HF, hf_misc_enable, 2}, {OBJ_LS, ls_misc_enable_zek, 0},
     {OBJ_BT, bt_misc_enable_zek, 0}, {OBJ_PC, &pc_misc_enable_zek, 0}},
    0,
};
inline constexpr PageTable PageRow_MiscSideFlags = {
    0x32130000u, {"Misc", "Enable", "Side Flags"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_misc, 1}, {OBJ_HF, hf_misc_enable, 3},
     {OBJ_BT, bt_misc_enable_sideflags, 0}, {OBJ_PC, &pc_misc_enable_sideflags, 0}},
    0,
};
