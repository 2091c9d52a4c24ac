// The All page (7161.0): whole categories of register files saved from the
// device (the processors and the panel) into a store, loaded back from a
// store, or copied from one store directory to another in one operation;
// the frame memory with its folders as a category of its own. The page
// builds the lists of pairs, the finds and the clearing commands and hands
// them to the file-transfer client; a save or copy first removes the target
// category directories and starts its transfers once every removal has
// ended.
#pragma once

#include "qx2/framemem/file.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_menu.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/fmem_file_names.h"
#include "qx2/runtime/page.h"

#include <cstdint>
#include <vector>

// One category of the page: its store directory, its selection and its
// three operations.
struct AllCategory {
    const char *category;
    int selected;
    int (*save)();
    int (*load)();
    int (*copy)();
};
constexpr int ALL_CATEGORIES = 13;
// The categories in table order, ended by a row without category.
extern AllCategory AllTbl[ALL_CATEGORIES + 1];
// The button of each row of AllTbl.
extern const int AllTblButton[ALL_CATEGORIES];

// Page state.
extern int AllDev, AllDevA, AllDevB;
extern char AllDir[16], AllDirA[16], AllDirB[16];
extern int All_ClearBeforeLoad, ALLSelectOnOff, FMEM_SelectOnOff;
extern int AllSave_PaneID, AllLoad_PaneID, AllCopy_PaneID, AllLoadCount_PaneID;
extern int AllLoad_DelTimeout, AllLoad_Deleting;
extern int AllFileFindID;

// The frame-memory load's folder list (entry 0 "DEFAULT"; the names are
// FileFolderList's, which the result display reads), the folder being
// searched, the outstanding folder listing and the found list.
extern int FindFolder, AllGettingFolderList;
extern std::vector<fmem::FmemFoundEntry> AllListBase;

// Operations: 0 on success, negative when refused.
int all_save_sel();
int all_load_sel();
int all_copy_sel();
int all_save_exec(int answer);
int all_load_exec(int answer);
int all_copy_exec(int answer);
int all_dual_a2b_sel();
int all_dual_b2a_sel();
// 1 when a selected category is locked against loading (the locked ones
// are then deselected and the message window opens), else 0.
int all_file_load_lock();
int all_save_addxfer(const RegisterFileInfo *info);
int mm_all_save_addxfer(const RegisterFileInfo *info);
int all_load_addxfer(const RegisterFileInfo *info, const char *path);
int mm_all_load_addxfer(const RegisterFileInfo *info, const char *path);
void all_load_countdown();
// "MYHOST:", the root of a store, the directory, "/" and `rest`, without
// doubled separators; -1 (empty) for a kind that is no store.
int all_store_path(int store, const char *directory, const char *rest, char *out, size_t size);
// One removal of the running save's or copy's target (its transfers wait
// for its end).
int all_target_rmdir(const char *dir);
// The selection tallies of the page.
void all_buttons();
// The removals of a save or copy that have not reported their end.
int all_removals_pending();

#define ALL_CATEGORY_DECLARE(name)                                                                                 \
    int all_##name##_save();                                                                                       \
    int all_##name##_load();                                                                                       \
    int all_##name##_copy();
ALL_CATEGORY_DECLARE(setup)
ALL_CATEGORY_DECLARE(initstat)
ALL_CATEGORY_DECLARE(keymem)
ALL_CATEGORY_DECLARE(vprocmem)
ALL_CATEGORY_DECLARE(effect)
ALL_CATEGORY_DECLARE(snapshot)
ALL_CATEGORY_DECLARE(wipess)
ALL_CATEGORY_DECLARE(vqess)
ALL_CATEGORY_DECLARE(keyss)
ALL_CATEGORY_DECLARE(shotbox)
ALL_CATEGORY_DECLARE(macro)
ALL_CATEGORY_DECLARE(macroatc)
ALL_CATEGORY_DECLARE(m_macro)
#undef ALL_CATEGORY_DECLARE

// The frame-memory category.
int all_framemem_save();
int all_framemem_load();
int all_framemem_copy();
// The removals of the frame-memory store directories of a store side;
// -1 (nothing removed) for a store kind other than hard disk, memory card
// and network.
int all_framemem_rmdir(int store, const char *directory);
int all_fmem_find_tly(const char *path);
int all_fmem_find_end_tly();
int all_get_folderlist_result(const char *path);
// Names of the All page's frame-memory files: the record's folder index
// chooses the folder (0 the default folder). -1 as fmem::info2name.
int all_fmem_info2name(const fmem::FmemFileInfo *info, char *buffer, int store, const char *directory, size_t size);
int all_fmem_name2info(char *path, fmem::FmemFileInfo *info);
// Frees the frame-memory found list.
void all_fmem_found_free();

extern TabDef hf_file_all[];
extern const ButtonDef bt_file_all[];
extern const KnobDef nb_file_all[];
extern const PageProcDef pc_file_all;
int pc_file_all_create(int enter);
int pc_file_all_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// Back to the state at program start (tests).
void pc_file_all_Reset();

inline constexpr PageTable PageRow_FileAll = {
    0x71610000u,
    {"File", "All, External File", "All"},
    {{OBJ_BA, &base_main, 0},
     {OBJ_VF, vf_file, 6},
     {OBJ_HF, hf_file_all, 1},
     {OBJ_BT, bt_file_all, 0},
     {OBJ_NB, nb_file_all, 0},
     {OBJ_PC, &pc_file_all, 0}},
    0,
};
