// The list machinery of the frame-memory File module: a side's rows (one per
// still or clip of the current file type) with the cells behind them, filled
// from the frame-memory model (Register side) or from a store listing, the
// folder lists of the stores, and the knobs and marks after a rebuild. The
// store kind, directory, selection and block size of a side are those every
// File page shares (file_lists.h).
#pragma once

#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/fmem_file_names.h"

#include <vector>

namespace fmem {

// One file (or one switcher's still or clip on the Register side) of a row.
struct FmemCell {
    int32_t group = 0;
    int32_t column = 0;
    int32_t host = 0;
    int32_t model = 0;
    int32_t bank = 0;
    int16_t kind = 0;
    int16_t pair = 0;
    int32_t ancillary = 0;
    char name[16] = {}; // still name without channel letter, or clip name
    char date[20] = {};
    int excluded = 0; // the switcher's region button is off
    int32_t reserved = 0;
    int hidden = 0; // a generic file of the same group and column is in the row
};

struct FmemRow {
    int16_t kind = 0;
    int16_t pair = 0;
    int32_t ancillary = 0;
    int32_t bank = 0;
    char name[16] = {};
    char date[20] = {};
    char number[12] = {}; // the row number the list shows (it keeps pointers)
    std::vector<FmemCell> cells;
};

// File types; exactly one flag of FileType is set.
enum FmemFileType : int { TYPE_STILL = 0, TYPE_CLIP = 1, TYPE_EXTCLIP = 2, TYPE_ALL = 3 };
extern int FileType[4];
int file_type();
void set_file_type(int type);

// The rows of the sides A, B and C.
extern std::vector<FmemRow> ListA, ListB, ListC;
std::vector<FmemRow> *side_rows(int side);
// Store kind and directory whose folder list was built last.
extern int DevA_OLD, DevB_OLD, DevC_OLD;
extern char DirA_OLD[16], DirB_OLD[16], DirC_OLD[16];
// Folder lists (name and date) of each side per store, their counts and
// outstanding flags.
constexpr int FOLLIST_MAX = 40, FOLLIST_REG_MAX = 16;
extern FileDirEntry FolListHDD[3][FOLLIST_MAX], FolListMC[3][FOLLIST_MAX], FolListNet[3][FOLLIST_MAX];
extern int FolListHDDMax[3], FolListMCMax[3], FolListNetMax[3];
extern int GettingFolListHDD[3], GettingFolListMC[3], GettingFolListNet[3];
extern char FMFolPath[3][36];
// The frame memory's folders: "DEFAULT", then the model's from slot 1.
extern FileDirEntry FolListREG[FOLLIST_REG_MAX];
extern int FolListREGMax;
// Folder slot shown on the Register side.
extern int FolderID;
// Builds the Register side's rows for a folder slot (set by the page).
extern void (*RegisterInitFunc)(int side, int slot);

// The frame memory's rows of a folder slot for the current file type
// (Still: the normal bank's stills; Clip, Ext Clip: the clips of that bank;
// All: the normal bank's stills, then the extended bank's), a cell per
// switcher of mine; no list object is touched. Their count.
int register_slot_rows(int slot, std::vector<FmemRow> &rows);

// The index list of the current file type of a side.
std::vector<FmemIndexEntry> *index_list(int side);

int list_init(int side);
int list_type_init(int side);
int type_change(int side);
void type_init(int side);
int register_num(int side, int *slot, int *count);
int get_follist_reg(int side);
int get_follist_hdd(int side, const char *directory);
int get_follist_mc(int side, const char *directory);
int get_follist_net(int side, const char *directory);
// A folder-listing result of a side and store (the nine callbacks are this
// one with the side and store as user data); public for tests.
int follist_result(int side, int store, const char *path, const char *date);

// A store listing's result (LMSG_FILESTATUS kind 64) and its end
// (LMSG_FINDEND) handed to the side whose Find request it answers; 1 when
// a side took it. A rebuilt side has a new label: older results are
// ignored.
int find_status(int label, const char *path, const char *date);
int find_end(int label);

// Cells of a row. `info->number` is the row.
int cell_add(int side, const FmemFileInfo *info, const char *date);
// The cell of a file put into a row (no list object is touched); -2 when
// the switcher has no region button.
int row_cell_put(FmemRow &row, const FmemFileInfo &info, const char *date);
// A row's name, date and marks from its first cell on a selected
// switcher, and each cell's excluded flag.
void row_settle(FmemRow &row);
// The cells of a row on a switcher whose region button is on.
int row_present(const FmemRow &row);
// The rows (one per index entry, cells per switcher) of a found list;
// their count.
int rows_from_index(const std::vector<FmemFoundEntry> &base, const std::vector<FmemIndexEntry> &list,
                    std::vector<FmemRow> &rows);
// The listing path of a store folder: "MYHOST:", the store's root, the
// directory and the folder's path, ending in "/".
void folder_find_path(int store, const char *directory, const char *folder, char *out, size_t size);
void list_setdata(std::vector<FmemRow> &rows, int row, int side);
void cell_removeall(int side);
int existnum(int side, int row);
int exist(int side, int row, int group, int column);
// The first present cell of a row, or null.
const FmemCell *first_present(int side, int row);

// Captions of the dual page (sides A and B) and of the File Edit page.
void dual_init();
void single_init();

// The directory pane of a disk side (x 210 for A and C, 518 for B); the
// store pull-downs and the directory choices are those of every File page.
int dual_dirA_sel();
int dual_dirB_sel();
int single_dir_sel();
// The folder pull-down of a side (at x 310 for A and C, 570 for B) and the
// choice of entry id - 1 of its list; -1 for an empty list or a bad id.
// The folder pull-downs open (0 none), to match their pane-quit.
extern int FolA_PaneID, FolB_PaneID, FolC_PaneID;
int dual_folA_sel();
int dual_folB_sel();
int single_fol_sel();
int dual_folA_change(int id);
int dual_folB_change(int id);
int single_fol_change(int id);
// The from-to text of a side: "%d ... %d", "%d" or "1".
void dual_fromtoA_redraw();
void dual_fromtoB_redraw();
void single_fromto_redraw();
// The File Edit page's header: number and name, and date of its first row.
void single_detailbase_draw();
// Side C takes side A's (B's) store, directory, folder and block, and the
// File Edit page is requested.
int dual_detailA_sel();
int dual_detailB_sel();
// The find pane of a side (the indicator cleared first), and its reopening
// (a side outside 0 to 2: the side it was last opened for).
int sort_find_sel(int side);
int sort_find_window(int side);

// Switcher flags: whether switcher 1's (2's) region button is on.
void switcher_flags(int sw[2]);

// Back to the state at program start (tests).
void lists_Reset();

} // namespace fmem
