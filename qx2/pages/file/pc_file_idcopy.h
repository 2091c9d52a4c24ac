// The Unit ID Copy page (7172.0) and the Group ID Copy page (7173.0): the
// register files of one processor, kept in a store as one subdirectory per
// category named after its host ("SWR%03dD%03d", "VQE%03dD%03d"), copied
// between two stores or directories to the names of another unit (or
// another group, keeping the unit). The two pages are twins: a table row
// says where they differ. The sides are filled from directory listings of
// the category directories; a copy first removes the target directories
// and starts the directory copies once every removal has ended.
#pragma once

#include "qx2/framemem/file.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_menu.h"
#include "qx2/runtime/page.h"

#include <cstdint>
#include <vector>

// One processor directory found on a side: group 0 switcher, 1 effects
// processor; column the category's place in its group; `chosen` 1 when
// the category is selected in the region pane.
struct IdCopyEntry {
    int group, column, host;
    char name[16];
    int chosen;
};

// One row of a side: its texts (the list keeps pointers) and entries.
struct IdCopyRow {
    char number[12];
    char name[24];
    std::vector<IdCopyEntry> entries;
};

// The Unit ID Copy page's state.
extern std::vector<IdCopyRow> UnitCpListA, UnitCpListB;
extern int UnitCpListMaxA, UnitCpListMaxB, UnitCpListSelA, UnitCpListSelB;
extern XferNode *FileXferUnitCpList;
extern int UnitCpListDirID, UnitCopy_PaneID;
// The Group ID Copy page's state.
extern std::vector<IdCopyRow> GroupCpListA, GroupCpListB;
extern int GroupCpListMaxA, GroupCpListMaxB, GroupCpListSelA, GroupCpListSelB;
extern XferNode *FileXferGroupCpList;
extern int GroupCpListDirID, GroupCopy_PaneID;
// Both pages: a detail area to draw at the next tick.
extern int DetailA_Redraw, DetailB_Redraw;

extern const ButtonDef bt_file_unitcpdual[], bt_file_groupcpdual[];
extern const ListDef ls_file_unitcpdual[], ls_file_groupcpdual[];
extern const KnobDef nb_file_unitcpdual[], nb_file_groupcpdual[];
extern const PageProcDef pc_file_unitcp, pc_file_groupcp;

#define IDCOPY_DECLARE(p)                                                                                          \
    int pc_file_##p##_create(int enter);                                                                           \
    int pc_file_##p##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);                          \
    void p##_init(int side);                                                                                       \
    void p##_list_init(int side);                                                                                  \
    int p##_listdir_exec();                                                                                        \
    int p##_listdir_tly(const char *path);                                                                         \
    int p##_name2info(const char *path, IdCopyEntry *entry);                                                       \
    int p##_listdir_set(const char *path, int side, const IdCopyEntry *entry);                                     \
    int p##_cell_add(int side, const IdCopyEntry *entry);                                                          \
    void p##_list_setdata(std::vector<IdCopyRow> &list, int row);                                                  \
    void p##_list_setalldata(int side);                                                                            \
    void p##_list_setstatus(int side);                                                                             \
    void p##_detailA_draw();                                                                                       \
    void p##_detailB_draw();                                                                                       \
    int p##_copy_sel();                                                                                            \
    int p##_copy_exec(int answer);                                                                                 \
    int p##_copy_setsrccmd(const char *category, char *out, size_t size);                                          \
    int p##_copy_setdstcmd(const char *category, char *out, size_t size);                                          \
    int p##_copy_setrmdircmd(const char *category, char *out, size_t size);                                        \
    int p##_copy_setsrcfoldercmd(const char *folder, char *out, size_t size);                                      \
    int p##_copy_setdstfoldercmd(const char *folder, char *out, size_t size);                                      \
    int p##_copy_setrmfoldercmd(const char *folder, char *out, size_t size);
IDCOPY_DECLARE(unitcp)
IDCOPY_DECLARE(groupcp)
#undef IDCOPY_DECLARE

// The row a subdirectory name gives on each page, -1 when it gives none.
int unitcp_name2row(const char *name);
int groupcp_name2row(const char *name);
// The target directory name of a source subdirectory for target row `row`
// (without a slash); -1 when the source name is too short to carry one.
int unitcp_target_name(const char *name, int row, char *out, size_t size);
int groupcp_target_name(const char *name, int row, char *out, size_t size);

// The directory removals of the last copy that have not reported their end.
int idcopy_removals_pending();

// Back to the state at program start (tests).
void pc_file_idcopy_Reset();

inline constexpr PageTable PageRow_FileUnitCopy = {
    0x71720000u,
    {"File", "Configure", "Unit ID Copy"},
    {{OBJ_BA, &base_file_main, 0},
     {OBJ_VF, vf_file, 7},
     {OBJ_HF, hf_file_config, 2},
     {OBJ_LS, ls_file_unitcpdual, 0},
     {OBJ_BT, bt_file_unitcpdual, 0},
     {OBJ_NB, nb_file_unitcpdual, 0},
     {OBJ_PC, &pc_file_unitcp, 0}},
    0,
};
inline constexpr PageTable PageRow_FileGroupCopy = {
    0x71730000u,
    {"File", "Configure", "Group ID Copy"},
    {{OBJ_BA, &base_file_main, 0},
     {OBJ_VF, vf_file, 7},
     {OBJ_HF, hf_file_config, 3},
     {OBJ_LS, ls_file_groupcpdual, 0},
     {OBJ_BT, bt_file_groupcpdual, 0},
     {OBJ_NB, nb_file_groupcpdual, 0},
     {OBJ_PC, &pc_file_groupcp, 0}},
    0,
};
