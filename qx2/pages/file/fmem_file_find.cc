// Frame-memory File module: the Find of a side over all its folders.
#include "qx2/pages/file/fmem_file_find.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <cstring>
#include <utility>

namespace fmem {

int Sort_Find_ABC = 0, Find_Mode = 0, Find_Direction = 1, Find_StartIdx = 0;
int Find_FolListIdx = 0, Find_FolListStartIdx = 0;
int Find_FileFindID = -1;
std::vector<FmemFoundEntry> FindListBase;
std::vector<FmemIndexEntry> FindListClip, FindListExtClip, FindListStill, FindListAll;
std::vector<FmemRow> FindList;
int FindListMax = 0, FindList_FindIdx = -1;

namespace {

// Folders still to search before the shown folder comes back; each folder
// of the list is searched once, also when the shown folder is not in it.
int FolLeft = 0;
// The store the running store find searches.
int FindStore = -1;

bool valid_side(int side) { return side >= 0 && side <= 2; }

bool name_matches(const char *name)
{
    if (!name || !name[0] || !GL_FM_Find_Str[0])
        return false;
    return Find_Mode == 0 ? StrICmp(name, GL_FM_Find_Str) == 0 : StrIStr(name, GL_FM_Find_Str) != nullptr;
}

int side_count(int side)
{
    int n = *file_side(side)->max, have = static_cast<int>(side_rows(side)->size());
    return n < have ? n : have;
}

// The first matching row of the shown list from `from` to `to` (both
// included) in the direction; -1 none.
int shown_search(int side, int from, int to, int direction)
{
    const std::vector<FmemRow> &rows = *side_rows(side);
    int n = side_count(side);
    if (direction) {
        for (int r = from < 0 ? 0 : from; r <= to && r < n; r++)
            if (name_matches(rows[r].name))
                return r;
    } else {
        for (int r = from >= n ? n - 1 : from; r >= to && r >= 0; r--)
            if (name_matches(rows[r].name))
                return r;
    }
    return -1;
}

void find_list_clear()
{
    FindListBase.clear();
    FindListClip.clear();
    FindListExtClip.clear();
    FindListStill.clear();
    FindListAll.clear();
    FindList.clear();
    FindListMax = 0;
}

// The find list's found entries and index lists swapped with a side's.
void swap_found(int side)
{
    std::swap(ListBase[side], FindListBase);
    std::swap(ListClip[side], FindListClip);
    std::swap(ListExtClip[side], FindListExtClip);
    std::swap(ListStill[side], FindListStill);
    std::swap(ListAll[side], FindListAll);
}

const std::vector<FmemIndexEntry> &find_index_list()
{
    switch (file_type()) {
    case TYPE_CLIP: return FindListClip;
    case TYPE_EXTCLIP: return FindListExtClip;
    case TYPE_ALL: return FindListAll;
    default: return FindListStill;
    }
}

// The pane closes and comes back on the next tick with its lamp off.
void find_quit()
{
    if (GL_FM_Find_PaneID && Pane_Exist(GL_FM_Find_PaneID))
        Pane_Quit(GL_FM_Find_PaneID);
    GL_FM_Find_PaneID = 0;
    GL_FM_Find_Window = 1;
    GL_FM_Find_Indicator = 0;
}

// The matching row of the find list that exists on a switcher: forward the
// first, backward the last.
int find_list_check()
{
    int n = static_cast<int>(FindList.size());
    for (int k = 0; k < n; k++) {
        int r = Find_Direction ? k : n - 1 - k;
        if (name_matches(FindList[r].name) && row_present(FindList[r]) > 0)
            return r;
    }
    return -1;
}

// The cursor of a side on a row; the block shrinks to what fits.
void find_list_knob_set(int side, int row)
{
    const FileSideRefs &s = *file_side(side);
    if (row < 0 || row >= *s.max)
        return;
    *s.sel = row;
    NB_SetVar(side == 1 ? 2 : 1, row + 1);
    if (row + ListNum > *s.max) {
        ListNum = *s.max - row;
        if (ListNum < 1)
            ListNum = 1;
        NB_SetVar(3, ListNum);
        if (side != 2) {
            const FileSideRefs &o = *file_side(1 - side);
            if (*o.sel + ListNum > *o.max)
                *o.sel = *o.max - ListNum > 0 ? *o.max - ListNum : 0;
            LS_SetFromN(o.list_object, *o.sel, ListNum < *o.max ? ListNum : *o.max, 0);
            LS_SetALL(o.list_object, ListNum >= ListNumMax);
            *o.fromto_redraw = 1;
        }
    }
    LS_SetFromN(s.list_object, row, ListNum, 1);
    LS_SetALL(s.list_object, ListNum >= ListNumMax);
    *s.fromto_redraw = 1;
    if (side == 2)
        Detail_Redraw = 1;
}

// A match in the shown list: the pane closes; the cursor moves unless it
// stands on the row already.
int take_shown(int side, int row)
{
    find_quit();
    if (row == *file_side(side)->sel)
        return -1;
    find_list_knob_set(side, row);
    return 0;
}

int folder_change(int side, int id)
{
    switch (side) {
    case 0: return dual_folA_change(id);
    case 1: return dual_folB_change(id);
    default: return single_fol_change(id);
    }
}

// The searched folder becomes the side's, with the find list's files and
// rows, and the cursor goes to the matching row.
int find_list_change(int side)
{
    find_quit();
    int row = FindList_FindIdx;
    if (*file_side(side)->dev == STORE_REGISTER)
        FolderID = Find_FolListIdx;
    folder_change(side, Find_FolListIdx + 1);
    cell_removeall(side);
    swap_found(side);
    find_list_clear();
    list_type_init(side);
    if (side == 2)
        single_init();
    else
        dual_init();
    find_list_knob_set(side, row);
    FindList_FindIdx = -1;
    return 0;
}

// The last part of the shown list: forward its rows before the start,
// backward those after it.
int shown_rest()
{
    int side = Sort_Find_ABC;
    int row = Find_Direction ? shown_search(side, 0, Find_StartIdx - 1, 1)
                             : shown_search(side, side_count(side) - 1, Find_StartIdx + 1, 0);
    if (row >= 0)
        return take_shown(side, row);
    if (Find_Mode == 0)
        return fmem_find(Find_StartIdx, Find_Direction, 1);
    Log_Output(3, LOGMOD_PAGES, "frame-memory find: nothing matches \"%s\"", GL_FM_Find_Str);
    find_quit();
    return -1;
}

const FileDirEntry *store_folders(int side, int *count)
{
    switch (*file_side(side)->dev) {
    case STORE_HDD: *count = FolListHDDMax[side]; return FolListHDD[side];
    case STORE_CARD: *count = FolListMCMax[side]; return FolListMC[side];
    case STORE_NETWORK: *count = FolListNetMax[side]; return FolListNet[side];
    default: *count = 0; return nullptr;
    }
}

int step(int idx, int count) { return Find_Direction ? (idx + 1 >= count ? 0 : idx + 1) : (idx - 1 < 0 ? count - 1 : idx - 1); }

// The next folder of a store side; 1 while its find runs.
int find_next_fol()
{
    int side = Sort_Find_ABC;
    const FileSideRefs &s = *file_side(side);
    int count = 0;
    const FileDirEntry *list = store_folders(side, &count);
    while (list && count > 0 && FolLeft > 0) {
        FolLeft--;
        Find_FolListIdx = step(Find_FolListIdx, count);
        char path[512], dir[16];
        ktr_strncpy(dir, s.dir, sizeof dir);
        folder_find_path(*s.dev, dir, list[Find_FolListIdx].name, path, sizeof path);
        find_list_clear();
        Find_FileFindID = File_ExecFind(path, "*.*.*", nullptr, 0);
        if (Find_FileFindID >= 0) {
            FindStore = *s.dev;
            return 1;
        }
        Log_Output(3, LOGMOD_PAGES, "frame-memory find: folder %s could not be searched", list[Find_FolListIdx].name);
    }
    Find_FileFindID = -1;
    return shown_rest();
}

// The Register side: the frame memory's other folders, at once.
int fmem_find_register()
{
    int side = Sort_Find_ABC;
    int slot = 0, rows = 0;
    register_num(side, &slot, &rows);
    get_follist_reg(side);
    int count = FolListREGMax;
    int idx = slot < count ? slot : count;
    Find_FolListStartIdx = Find_FolListIdx = idx;
    int left = count - (idx < count ? 1 : 0);
    for (; left > 0; left--) {
        idx = step(idx, count);
        find_list_clear();
        register_slot_rows(idx, FindList);
        FindListMax = static_cast<int>(FindList.size());
        FindList_FindIdx = find_list_check();
        if (FindList_FindIdx >= 0) {
            Find_FolListIdx = idx;
            find_list_change(side);
            return 0;
        }
    }
    find_list_clear();
    return shown_rest();
}

} // namespace

int fmem_find(int start, int direction, int mode)
{
    int side = Sort_Find_ABC;
    if (!valid_side(side))
        return -1;
    find_list_clear();
    Find_FileFindID = -1;
    FindList_FindIdx = -1;
    Find_Mode = mode;
    Find_Direction = direction ? 1 : 0;
    Find_StartIdx = start;
    const FileSideRefs &s = *file_side(side);
    int n = side_count(side);
    if (start >= 0 && start < n) {
        int row = Find_Direction ? shown_search(side, start, n - 1, 1) : shown_search(side, start, 0, 0);
        if (row >= 0)
            return take_shown(side, row);
    }
    if (*s.dev == STORE_REGISTER)
        return fmem_find_register();
    int count = 0;
    const FileDirEntry *list = store_folders(side, &count);
    int idx = 0;
    const char *shown = side_folder(side);
    while (list && idx < count && StrICmp(list[idx].name, shown) != 0)
        idx++;
    Find_FolListStartIdx = Find_FolListIdx = idx;
    FolLeft = count - (idx < count ? 1 : 0);
    return find_next_fol();
}

int fmem_find_exec(const char *text)
{
    ktr_strncpy(GL_FM_Find_Str, text ? text : "", sizeof GL_FM_Find_Str);
    if (!GL_FM_Find_Str[0]) {
        GL_FM_Find_Window = 1;
        return -1;
    }
    GL_FM_Find_Indicator = 1;
    return fmem_find(0, 1, 0);
}

int fmem_find_exec2(int direction)
{
    if (!GL_FM_Find_Str[0] || !valid_side(Sort_Find_ABC))
        return -1;
    GL_FM_Find_Indicator = 1;
    PaneFind_Indicator(1);
    int cursor = *file_side(Sort_Find_ABC)->sel;
    return fmem_find(direction ? cursor + 1 : cursor - 1, direction, 1);
}

int find_find_tly(const char *path, const char *date)
{
    if (Find_FileFindID < 0 || !path || !valid_side(Sort_Find_ABC))
        return 0;
    int side = Sort_Find_ABC;
    swap_found(side);
    find_tly(path, date ? date : "", side);
    swap_found(side);
    return 1;
}

int find_find_end_tly()
{
    if (Find_FileFindID < 0 || !valid_side(Sort_Find_ABC))
        return 0;
    Find_FileFindID = -1;
    int side = Sort_Find_ABC;
    if (*file_side(side)->dev != FindStore) {
        // The side left the store meanwhile: the search is void.
        find_list_clear();
        find_quit();
        return 1;
    }
    swap_found(side);
    index_build(side);
    swap_found(side);
    FindListMax = rows_from_index(FindListBase, find_index_list(), FindList);
    FindList_FindIdx = find_list_check();
    if (FindList_FindIdx >= 0)
        find_list_change(side);
    else
        find_next_fol();
    return 1;
}

namespace {
void find_keyboard(const char *text) { fmem_find_exec(text); }
} // namespace

int find_pane_quit(int pane, int value)
{
    if (!GL_FM_Find_PaneID || pane != GL_FM_Find_PaneID)
        return 0;
    GL_FM_Find_PaneID = 0;
    if (value == 16) {
        CreateWindow(3, "File Name", GL_FM_Find_Str, find_keyboard, 8, nullptr);
        GL_FM_Find_Window = 1;
        GL_FM_Find_Indicator = 0;
    }
    return 1;
}

int find_pane_button(int button)
{
    if (button == 17)
        return fmem_find_exec2(0);
    if (button == 18)
        return fmem_find_exec2(1);
    return -1;
}

void find_tick(int side)
{
    if (GL_FM_Find_Window && !GetWindow() && !Pane_GetActiveID()) {
        GL_FM_Find_Window = 0;
        sort_find_window(side);
    }
}

void find_cancel()
{
    Find_FileFindID = -1;
    FindList_FindIdx = -1;
    find_list_clear();
}

void find_Reset()
{
    find_cancel();
    Sort_Find_ABC = Find_Mode = Find_StartIdx = 0;
    Find_Direction = 1;
    Find_FolListIdx = Find_FolListStartIdx = 0;
    FolLeft = 0;
    FindStore = -1;
}

} // namespace fmem
