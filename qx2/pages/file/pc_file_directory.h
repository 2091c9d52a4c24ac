// The Directory page (7171): the user directories of the three disk stores
// (hard disk, memory card, network share), listed as the store listings
// fill them; New, Rename and Delete go to the file-access daemon as Mkdir,
// Move and Rmdir requests, after which the page lists the store again.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_menu.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// The page's state and operations keep their own namespace: the texture
// package page has a folder list of its own under the same names.
namespace file_directory {
// Page state.
extern int DirDev;            // 1 hard disk, 2 memory card, 3 network share
extern const char *DirDevStr; // its caption
extern int DirListMax, DirListSel, DirGetRequest;
extern int DirDev_PaneID, DirDelete_PaneID;
} // namespace file_directory

extern const ButtonDef bt_file_directory[];
extern const ListDef ls_file_directory[];
extern const KnobDef nb_file_directory[];
extern const PageProcDef pc_file_directory;

int pc_file_directory_create(int on);
int pc_file_directory_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

namespace file_directory {
// Restarts the store's listing and shows the list.
void dir_init();
void dir_listupdate();
void dir_buttons();
int dir_list_sel(int row);
int dir_knob_list(int number);
int dir_dev_sel();
int dir_dev_change(int id);
// The keyboard's OK of New and Rename: 0 when a request went out, -1 when
// the name was refused (with its message pane) or nothing was to be done.
int dir_new_sel();
int dir_new_core(const char *typed);
int dir_rename_sel();
int dir_rename_core(const char *typed);
int dir_delete_sel();
int dir_delete_exec(int answer);
// Flushes the disks ("/bin/sync" twice).
void dir_sync();
} // namespace file_directory

namespace file_directory {
// Back to the state at program start (tests).
void pc_file_directory_Reset();
} // namespace file_directory

inline constexpr PageTable PageRow_FileDirectory = {
    0x71710000u,
    {"File", "Configure", "Directory"},
    {{OBJ_BA, &base_main, 0},
     {OBJ_VF, vf_file, 7},
     {OBJ_HF, hf_file_config, 1},
     {OBJ_LS, ls_file_directory, 0},
     {OBJ_BT, bt_file_directory, 0},
     {OBJ_NB, nb_file_directory, 0},
     {OBJ_PC, &pc_file_directory, 0}},
    0,
};
