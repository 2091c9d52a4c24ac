// The common machinery of the register-file pages: the side state of the
// sides A and B (dual pages) and C (File Edit pages), one row per register
// number with the files (cells) found for it, the filling of a side from
// the register cache or from a store listing, the directory lists of the
// three disk stores, the frame-memory folder list, the selection of a
// block of rows and the store and directory pull-downs.
#pragma once

#include "qx2/pages/file/file_names.h"

#include <cstdint>
#include <vector>

// One file (or one processor region) of a row.
struct RegisterFileCell {
    int group, column;
    int host;
    char name[16];
    char date[20];
    int excluded; // region not selected (row 40: no name)
    int lock;     // locked on the processor; 0 for store files
    int hidden;   // a generic file of the same region exists in the row
    // The store name of a listed file ("MYHOST:" and the path the listing
    // gave, whole); empty for a processor region. An operation on the file
    // itself (delete, rename, the replacement of a transfer) addresses it
    // by this name, never by one formed again from the cut register name.
    char path[128];
};

// One register number of a side.
struct RegisterFileRow {
    char name[16];
    char date[20];
    char number[12], count[12]; // the texts the list shows (it keeps pointers)
    std::vector<RegisterFileCell> cells; // in order of arrival
};

enum FileSide : int { SIDE_A = 0, SIDE_B = 1, SIDE_C = 2 };

// Side state, shared by every File page.
extern int DevA, DevB, DevC;
extern const char *DevStrA, *DevStrB, *DevStrC;
extern char DirA[16], DirB[16], DirC[16];
extern char DirA_HDD[16], DirA_MC[16], DirA_Net[16];
extern char DirB_HDD[16], DirB_MC[16], DirB_Net[16];
extern char DirC_HDD[16], DirC_MC[16], DirC_Net[16];
extern std::vector<RegisterFileRow> ListA, ListB, ListC;
extern int ListMinA, ListMinB, ListMinC;
extern int ListMaxA, ListMaxB, ListMaxC;
extern int ListSelA, ListSelB, ListSelC;
extern int FileFindIDA, FileFindIDB, FileFindIDC;
extern int FromToA_Redraw, FromToB_Redraw, FromToC_Redraw;
extern int ListNum, ListNumMax;
// Fills one side holding Register from the register cache (cell_add per
// region that holds the register); set by the per-kind page.
extern void (*RegisterInitFunc)(int side);
extern int Detail_Redraw;

// Directory lists of the disk stores.
struct FileDirEntry {
    char name[16];
    char date[20];
};
extern FileDirEntry DirListHDD[DIRLIST_HDD_MAX], DirListMC[DIRLIST_MC_MAX], DirListNet[DIRLIST_NET_MAX];
extern int DirListHDDMax, DirListMCMax, DirListNetMax;
extern int GettingDirListHDD, GettingDirListMC, GettingDirListNet;

// The frame-memory folders of a directory.
constexpr int FILE_FOLDERLIST_MAX = 40;
extern char FileFolderList[FILE_FOLDERLIST_MAX][16];
extern int FileFolderListMax, GettingFolderList;
// Steps of the All page's all-load: the folder count + 1, at most 12.
extern int AllLoadCount;

// The pull-down panes open on a page (0 none), to match its pane-quit.
extern int DevA_PaneID, DevB_PaneID, DevC_PaneID, DirA_PaneID, DirB_PaneID, DirC_PaneID;

// Access to a side's state by side number (0 A, 1 B, 2 C).
struct FileSideRefs {
    int *dev;
    const char **devstr;
    char *dir, *dir_hdd, *dir_mc, *dir_net;
    std::vector<RegisterFileRow> *list;
    int *min, *max, *sel, *find_id, *fromto_redraw;
    int list_object; // list object id on its page
};
const FileSideRefs *file_side(int side);

// Page set-up and drawing.
// The dual page's store, directory and direction captions (Save, Load or
// Copy by the sides' stores); dual_init adds the block limit to them.
void file_dual_captions();
void dual_init();
void single_init();
void single_buttons();
// Draws the from-to text of a side (and clears its flag).
void file_fromto_draw(int side);
// The single page's detail base; the page's own detail drawing follows.
void file_detail_base();
// The tick work of the pages: at most one of the from-to texts of A and B
// (A first), or that of C.
void file_lists_tick();

// Cells.
int cell_add(int side, const RegisterFileInfo *info, const char *date);
void file_cell_added_log(int number, int group, int column, int host);
// The cell of a row for a file's region (group and column) and host, added
// when the row has none; the register and the frame-memory File pages share
// it. The generic file of a region is the one used: a specific file beside
// a generic one sets *hidden, and a generic one hides every specific cell of
// its region.
template <class Row, class Info> auto &file_row_cell(Row &row, const Info &info, int *hidden)
{
    const bool specific = info.host >= FILE_HOST_SPECIFIC;
    *hidden = 0;
    for (auto &c : row.cells) {
        if (c.group != info.group || c.column != info.column)
            continue;
        if (specific && c.host < FILE_HOST_SPECIFIC)
            *hidden = 1;
        if (!specific && c.host >= FILE_HOST_SPECIFIC)
            c.hidden = 1;
    }
    for (auto &c : row.cells)
        if (c.group == info.group && c.column == info.column && c.host == info.host)
            return c;
    auto &cell = row.cells.emplace_back();
    cell.group = info.group;
    cell.column = info.column;
    cell.host = info.host;
    file_cell_added_log(info.number, info.group, info.column, info.host);
    return cell;
}
int cell_remove(int side, const RegisterFileInfo *info);
void cell_removeall(int side);
int existnum(int side, int row);
int exist(int side, int row, int group, int column);
int register_lock(int side, int row, int group, int column);
// A file of a store listing for a side: its cell, with the path kept whole.
// A path outside the side's category folder, with an empty, "." or ".."
// element, or too long for a transfer node is not listed (logged).
int find_tly(const char *path, const char *date, int side);
// The store name of a cell: the listed path when it has one, else the name
// the rule `name_of` forms from info for the store and directory; 0, or -1
// when no name could be formed.
int cell_store_name(const RegisterFileCell &cell, const RegisterFileInfo *info,
                    int (*name_of)(const RegisterFileInfo *, char *, int, const char *, size_t), int store,
                    const char *directory, char *out, size_t size);
// A Find result (LMSG_FILESTATUS kind 64) handed on to the side whose
// request it answers; 1 when a side took it.
int file_find_status(int label, const char *path, const char *date);

// Lists.
int list_init(int side);
void list_setdata(std::vector<RegisterFileRow> &rows, int row, int side);
void list_setalldata(int side);

// Directory listings of the disk stores and the frame-memory folders.
int get_dirlist_hdd();
int get_dirlist_mc();
int get_dirlist_net();
// Starts the listing of store 1 to 3; -1 while one runs or for another kind.
int get_dirlist(int store);
// The directory list of store 1 to 3 and its count (null for another kind).
FileDirEntry *file_dirlist(int store, int **count);
int get_folderlist(int store, const char *directory);
// The store roots: "MYHOST:" + the root of the directories, and of a
// directory's category folder.
void file_store_root(int store, char *out, size_t size);
void file_category_folder(int store, const char *directory, int row, char *out, size_t size);
// Whether the hard disk lists "PWON_LD" on the current page.
int file_autoload_pages();

// Selection.
int dual_listA_sel(int row);
int dual_listB_sel(int row);
int single_list_sel(int row);
int dual_knob_listA(int number);
int dual_knob_listB(int number);
int single_knob_list(int number);
int dual_knob_num(int n);
int single_knob_num(int n);
int dual_list_all(int list);
int single_list_all();

// Pull-downs.
int dual_devA_sel();
int dual_devB_sel();
int single_dev_sel();
int dual_devA_change(int id);
int dual_devB_change(int id);
int single_dev_change(int id);
int dual_dirA_sel();
int dual_dirB_sel();
int single_dir_sel();
int dual_dirA_change(int id);
int dual_dirB_change(int id);
int single_dir_change(int id);
int dual_detailA_sel();
int dual_detailB_sel();
// The directory pane of a side at x (its pane id kept as DirA_PaneID ...);
// -1 on Register or with no directory listed.
int file_dir_pane(int side, int x);
// The directory pane of a list of directories (choices numbered from 1,
// the current one marked) at x, y; its pane id, -1 for an empty list.
int file_dir_list_pane(const FileDirEntry *list, int count, const char *current, int x, int y);
// The store pull-down of the pages that choose a disk store: the hard disk
// when `hdd`, the memory card, and the network share while it is mounted.
int file_store_pulldown(bool hdd, int x, int y);

// Back to the state at program start (tests).
void file_lists_Reset();
