// The Frame Memory Folder page (7152): the frame-memory folders of one store
// directory (hard disk, memory card or network share), listed from the
// folder listing of the frame-memory File module's third slot; New, Rename
// and Delete go to the file-access daemon as Mkdir, Move and Rmdir requests
// on the folder's directory under "FMEMFOL", after which the list is
// fetched again. "DEFAULT" (the directory "FRAMEMEM") is always the first
// row and can be neither renamed nor deleted.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_menu.h"
#include "qx2/runtime/page.h"

#include <cstdint>

namespace fmem_folder {
// Page state; it survives page changes.
extern int FolderDev;            // 1 hard disk, 2 memory card, 3 network share
extern const char *FolderDevStr; // its caption
extern char FolderDir[16];
extern char FolderDir_HDD[16], FolderDir_MC[16], FolderDir_Net[16];
extern int FolderListSel, FolderListMax, FolderGetRequest;
extern int FolderDev_PaneID, FolderDir_PaneID, FolderDelete_PaneID, FolderDelete_PaneID2;
// The names no folder may take (null-terminated).
extern const char *const InvalidFolderName[];

// The folder-list slot the page lists into (side C's).
constexpr int FOLDER_SLOT = 2;
// Rows a store directory holds at most: "DEFAULT" and 11 folders.
constexpr int FOLDER_ROWS_MAX = 12;

// Restarts the directory and folder listings and empties the list.
void folder_init();
// The same without the directory list and the device caption.
void folder_dir_init();
// Fills the list once the folder listing of the kind has ended.
void folder_listupdate();
void folder_buttons();
int folder_list_sel(int row);
int folder_knob_list(int number);
int folder_dev_sel();
int folder_dev_change(int id);
int folder_dir_sel();
int folder_dir_change(int id);
// The keyboard's OK of New and Rename: 0 when a request went out, -1 when
// the name was refused (with its message pane) or nothing was to be done.
int folder_new_sel();
int folder_new_core(const char *typed);
int folder_rename_sel();
int folder_rename_core(const char *typed);
int folder_delete_sel();
int folder_delete_exec(int answer);
// 1 for a name of InvalidFolderName, any case.
int folder_name_invalid(const char *name);
// "MYHOST:" + the store's directory + "/FMEMFOL/" + name.
void folder_path(const char *name, char *out, size_t size);
// Flushes the disks ("/bin/sync" twice); the Mkdir and Move callback.
int folder_sync(int label, intptr_t data, const char *text);

// Back to the state at program start (tests).
void pc_file_fmfolder_Reset();
} // namespace fmem_folder

extern const ButtonDef bt_file2_folder[];
extern const ListDef ls_file2_folder[];
extern const KnobDef nb_file2_folder[];
extern const PageProcDef pc_file2_folder;

int pc_file2_folder_create(int on);
int pc_file2_folder_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

inline constexpr PageTable PageRow_FileFmemFolder = {
    0x71520000u,
    {"File", "Frame Memory", "Frame Memory Folder"},
    {{OBJ_BA, &base_main, 0},
     {OBJ_VF, vf_file, 5},
     {OBJ_HF, hf_file_fmem, 2},
     {OBJ_LS, ls_file2_folder, 0},
     {OBJ_BT, bt_file2_folder, 0},
     {OBJ_NB, nb_file2_folder, 0},
     {OBJ_PC, &pc_file2_folder, 0}},
    0,
};
