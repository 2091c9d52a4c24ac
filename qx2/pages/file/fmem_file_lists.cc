// Frame-memory File module: sides, rows, cells, folder lists and the
// display after a rebuild.
#include "qx2/pages/file/fmem_file_lists.h"

#include "qx2/draw/tdl.h"
#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

namespace fmem {

// One-hot flags indexed by file type. file_type returns the first one set and set_file_type keeps
// exactly one, so the flags are best changed through that setter.
int FileType[4] = {1, 0, 0, 0};
std::vector<FmemRow> ListA, ListB, ListC;
// The store and directory for which each side's folder list was last asked for. list_init compares
// them with the side's present choice to decide whether the folder name may stay.
int DevA_OLD = STORE_REGISTER, DevB_OLD = STORE_REGISTER, DevC_OLD = STORE_REGISTER;
char DirA_OLD[16] = "SYSTEM", DirB_OLD[16] = "SYSTEM", DirC_OLD[16] = "SYSTEM";
// In each store list entry 0 is DEFAULT and the rest is kept sorted without regard to case by
// follist_result, which never inserts before index 1.
FileDirEntry FolListHDD[3][FOLLIST_MAX], FolListMC[3][FOLLIST_MAX], FolListNet[3][FOLLIST_MAX];
int FolListHDDMax[3], FolListMCMax[3], FolListNetMax[3];
// One flag per side and store, set while a folder listing runs and cleared by the result without a
// path. While it is set, a second listing for the same pair is refused, so two listings cannot mix
// their names in one list.
int GettingFolListHDD[3], GettingFolListMC[3], GettingFolListNet[3];
// The directory part of each side's last folder request. follist_result rebuilds the expected
// prefix from it, so it has to stay unchanged until the listing has ended.
char FMFolPath[3][36];
FileDirEntry FolListREG[FOLLIST_REG_MAX];
int FolListREGMax = 0;
// The frame-memory folder slot shown on the Register side that was built last; register_rows sets
// it after the rows are filled.
int FolderID = 0;
// Hook that fills the blank rows of a Register side for a folder slot. It may be null, in which
// case the rows keep their count and numbers but hold no cells.
void (*RegisterInitFunc)(int side, int slot) = nullptr;

namespace {

constexpr int kGreyRow = 1;

bool valid_side(int side) { return side >= 0 && side <= 2; }

int *old_dev(int side)
{
    static int *const kOld[3] = {&DevA_OLD, &DevB_OLD, &DevC_OLD};
    return kOld[side];
}

char *old_dir(int side)
{
    static char *const kOld[3] = {DirA_OLD, DirB_OLD, DirC_OLD};
    return kOld[side];
}

// A side's folder list of a store with its count and outstanding flag.
struct FolListRefs {
    FileDirEntry *list;
    int *count, *busy;
};

// Only the three stores have such a list. For STORE_REGISTER or a bad side the result is false and
// out is untouched, which is how the callers turn those cases away.
bool follist_of(int side, int store, FolListRefs &out)
{
    if (!valid_side(side))
        return false;
    switch (store) {
    case STORE_HDD: out = {FolListHDD[side], &FolListHDDMax[side], &GettingFolListHDD[side]}; return true;
    case STORE_CARD: out = {FolListMC[side], &FolListMCMax[side], &GettingFolListMC[side]}; return true;
    case STORE_NETWORK: out = {FolListNet[side], &FolListNetMax[side], &GettingFolListNet[side]}; return true;
    default: return false;
    }
}

void set_entry(FileDirEntry &e, const char *name, const char *date)
{
    ktr_strncpy(e.name, name ? name : "", FMEM_NAME_LEN + 1);
    ktr_strncpy(e.date, date ? date : "", FMEM_DATE_LEN + 1);
}

int follist_callback(int, intptr_t data, const char *path, const char *date)
{
    // Undoes the packing of get_follist_store: the low four bits are the store, the rest is the
    // side. Side 2 travels as 32 plus the store, so store numbers must stay within 0 to 15.
    return follist_result(static_cast<int>(data >> 4), static_cast<int>(data & 15), path, date);
}

// The folder listing of a store for a side.
int get_follist_store(int side, int store, const char *directory)
{
    FolListRefs f;
    // Nothing is changed when a listing for this side and store is still running; its results go
    // on filling the present list.
    if (!follist_of(side, store, f) || *f.busy)
        return -1;
    // The list is cut back to DEFAULT at once, so it is usable while the names arrive one by one
    // through follist_result.
    set_entry(f.list[0], "DEFAULT", "");
    *f.count = 1;
    char dir[16];
    ktr_strncpy(dir, directory ? directory : "", sizeof dir);
    std::snprintf(FMFolPath[side], sizeof FMFolPath[side], "%s/FMEMFOL", dir);
    char request[512];
    store_root(store, request, sizeof request);
    path_append(request, sizeof request, FMFolPath[side]);
    path_append(request, sizeof request, "/");
    *old_dev(side) = store;
    // The directory is noted before the request is started, so it counts as the last one asked for
    // even when the start fails and -1 is returned.
    ktr_strncpy(old_dir(side), dir, 16);
    if (File_ExecListDir(request, follist_callback, (static_cast<intptr_t>(side) << 4) | store) < 0)
        return -1;
    *f.busy = 1;
    return 0;
}

bool on_detail_page(int side) { return side == 2; }

// Fills a row's number text and list column 0.
void row_number(int side, int row)
{
    std::vector<FmemRow> &rows = *side_rows(side);
    std::snprintf(rows[row].number, sizeof rows[row].number, "%d", row + 1);
    LS_SetData(file_side(side)->list_object, 0, row, rows[row].number);
}

// Empties the rows but keeps their number and the side's found entries. list_type_init depends on
// that, as it rebuilds the rows from those entries right afterwards; cell_removeall is the variant
// that drops the found entries too.
void clear_rows(int side)
{
    std::vector<FmemRow> &rows = *side_rows(side);
    for (FmemRow &r : rows) {
        r.cells.clear();
        r.name[0] = r.date[0] = 0;
    }
    LS_ClearData(file_side(side)->list_object);
}

// The row of a side without rows at all: block start 0 and a knob without
// value.
void knob_range(int knob, int rows)
{
    // The upper limit never falls below 1, so an empty side gives the range 1 to 1 instead of an
    // inverted one. type_init then marks such a knob as having no value.
    NB_SetMinMax(knob, 1, rows > 1 ? rows : 1);
}

} // namespace

int file_type()
{
    for (int t = 0; t < 4; t++)
        if (FileType[t])
            return t;
    return TYPE_STILL;
}

void set_file_type(int type)
{
    if (type < TYPE_STILL || type > TYPE_ALL)
        return;
    for (int t = 0; t < 4; t++)
        FileType[t] = t == type;
}

std::vector<FmemRow> *side_rows(int side)
{
    switch (side) {
    case 0: return &ListA;
    case 1: return &ListB;
    case 2: return &ListC;
    default: return nullptr;
    }
}

std::vector<FmemIndexEntry> *index_list(int side)
{
    if (!valid_side(side))
        return nullptr;
    switch (file_type()) {
    case TYPE_CLIP: return &ListClip[side];
    case TYPE_EXTCLIP: return &ListExtClip[side];
    case TYPE_ALL: return &ListAll[side];
    default: return &ListStill[side];
    }
}

// Fills one flag for each of the first two columns of group 0. A column without a region counts as
// not selected, and any nonzero selection state becomes 1.
void switcher_flags(int sw[2])
{
    for (int i = 0; i < 2; i++) {
        int id = PaneRegion_GetGrpID(FMEM_ROW, 0, i);
        sw[i] = id != 0 && PaneRegion_IsSelected(FMEM_ROW, id) != 0;
    }
}

// --- cells ---------------------------------------------------------------------

int row_cell_put(FmemRow &row, const FmemFileInfo &info, const char *date)
{
    // A group and column without a region on this panel get no cell. The check comes before
    // file_row_cell so that the row stays as it was when -2 is returned.
    if (PaneRegion_GetGrpID(FMEM_ROW, info.group, info.column) == 0)
        return -2;
    int hidden = 0;
    FmemCell *cell = &file_row_cell(row, info, &hidden);
    cell->model = info.model;
    cell->bank = info.bank;
    cell->kind = info.kind;
    cell->pair = info.pair;
    cell->ancillary = info.ancillary;
    cell->reserved = info.reserved;
    ktr_strncpy(cell->name, info.name, FMEM_NAME_LEN + 1);
    ktr_strncpy(cell->date, date ? date : "", FMEM_DATE_LEN + 1);
    // The flag is only provisional: row_settle has to run after the last cell of a row is put,
    // because it sets excluded from the region selection and picks the row's name.
    cell->excluded = 0;
    cell->hidden = hidden;
    return 0;
}

// Puts one file into the row given by info->number and redraws that row. The row must exist
// already, otherwise the result is -1; -2 comes from row_cell_put when the file has no region.
int cell_add(int side, const FmemFileInfo *info, const char *date)
{
    if (!valid_side(side) || !info)
        return -1;
    std::vector<FmemRow> &rows = *side_rows(side);
    if (info->number < 0 || info->number >= static_cast<int>(rows.size()))
        return -1;
    int r = row_cell_put(rows[info->number], *info, date);
    if (r < 0)
        return r;
    list_setdata(rows, info->number, side);
    return 0;
}

// Recomputes which cells count and which one speaks for the row. A cell in state 1 is present but
// gives no name; the first cell in state 2 does. With states 1 and 2 the row counts two cells and
// is named after the second; with 1 and 1 it still counts two but its name stays empty. Hidden
// cells are passed over.
void row_settle(FmemRow &r)
{
    r.name[0] = r.date[0] = 0;
    bool named = false;
    for (FmemCell &c : r.cells) {
        if (c.hidden)
            continue;
        int id = PaneRegion_GetGrpID(FMEM_ROW, c.group, c.column);
        int state = id ? PaneRegion_IsSelected(FMEM_ROW, id) : 0;
        c.excluded = id == 0 || state == 0;
        if (!c.excluded && state == 2 && !named) {
            named = true;
            ktr_strncpy(r.name, c.name, sizeof r.name);
            ktr_strncpy(r.date, c.date, sizeof r.date);
            // These fields change only together with a new name. When no cell names the row they
            // keep their earlier values, so readers should test the name first, as list_setdata
            // does.
            r.kind = c.kind;
            r.pair = c.pair;
            r.ancillary = c.ancillary;
            r.bank = c.bank;
        }
    }
}

int row_present(const FmemRow &r)
{
    int n = 0;
    for (const FmemCell &c : r.cells)
        if (!c.hidden && !c.excluded)
            n++;
    return n;
}

// Settles a row and writes it to the side's list. The vector passed must be the side's own,
// because the count that decides the grey state is read back through existnum from side_rows.
void list_setdata(std::vector<FmemRow> &rows, int row, int side)
{
    if (!valid_side(side) || row < 0 || row >= static_cast<int>(rows.size()))
        return;
    FmemRow &r = rows[row];
    row_settle(r);
    int list = file_side(side)->list_object;
    // Has to follow row_settle, since the count rests on the excluded flags set there.
    int present = existnum(side, row);
    if (!on_detail_page(side)) {
        LS_SetData(list, 1, row, r.name);
        LS_SetData(list, 2, row, r.name[0] && r.bank ? "Ext" : "");
    } else {
        if (r.name[0]) {
            LS_SetData(list, 1, row, r.name);
            LS_SetData(list, 2, row, r.pair ? "P" : "");
            LS_SetData(list, 3, row, r.bank ? "Ext" : "");
            LS_SetData(list, 4, row, r.ancillary ? "A" : "");
            LS_SetData(list, 5, row, r.date);
        }
        // Columns 6 to 9 stand for the groups 0 to 3. One cell that is not excluded is enough to
        // draw the group's name normally; if all its cells are excluded the name is grey, and
        // without cells the column is empty.
        for (int g = 0; g < 4; g++) {
            int shown = 0, excluded = 0;
            for (const FmemCell &c : r.cells) {
                if (c.group != g || c.hidden)
                    continue;
                if (c.excluded)
                    excluded = 1;
                else
                    shown = 1;
            }
            const char *text = PaneRegion_GetGrpName(FMEM_ROW, g);
            LS_SetData(list, 6 + g, row, (shown || excluded) && text ? text : "");
            LS_SetStatus(list, 6 + g, row, shown ? 0 : kGreyRow);
        }
    }
    LS_SetHStatus(list, row, present ? 0 : kGreyRow);
}

// The rows themselves and the side's row count stay; only their contents go. The Find relies on
// this to empty a side before it swaps in the entries of the folder it found.
void cell_removeall(int side)
{
    if (!valid_side(side))
        return;
    found_clear(side);
    std::vector<FmemRow> &rows = *side_rows(side);
    for (size_t row = 0; row < rows.size(); row++) {
        for (const FmemCell &c : rows[row].cells)
            Log_Output(2, LOGMOD_PAGES, "cell removed (no=%d main=%d sub=%d dev=%d)", static_cast<int>(row), c.group,
                       c.column, c.host);
        rows[row].cells.clear();
        rows[row].name[0] = rows[row].date[0] = 0;
    }
    LS_ClearData(file_side(side)->list_object);
}

int existnum(int side, int row)
{
    std::vector<FmemRow> *rows = side_rows(side);
    if (!rows || row < 0 || row >= static_cast<int>(rows->size()))
        return 0;
    return row_present((*rows)[row]);
}

// Three answers: 1 when a visible cell at this group and column is not excluded, -1 when there are
// only excluded ones, 0 when there is none. Callers that test for plain truth would take -1 as
// present.
int exist(int side, int row, int group, int column)
{
    std::vector<FmemRow> *rows = side_rows(side);
    if (!rows || row < 0 || row >= static_cast<int>(rows->size()))
        return 0;
    int found = 0;
    for (const FmemCell &c : (*rows)[row].cells) {
        if (c.group != group || c.column != column || c.hidden)
            continue;
        if (!c.excluded)
            return 1;
        found = -1;
    }
    return found;
}

const FmemCell *first_present(int side, int row)
{
    std::vector<FmemRow> *rows = side_rows(side);
    if (!rows || row < 0 || row >= static_cast<int>(rows->size()))
        return nullptr;
    for (const FmemCell &c : (*rows)[row].cells)
        if (!c.hidden && !c.excluded)
            return &c;
    return nullptr;
}

// --- lists -----------------------------------------------------------------------

int register_num(int side, int *slot, int *count)
{
    if (!valid_side(side) || !slot || !count)
        return -1;
    *slot = 0;
    *count = 0;
    int folders = FMCtrl_GetFolderNum();
    if (folders <= 0)
        return 0;
    char *folder = side_folder(side);
    int found = -1;
    for (int s = 0; s < folders && found < 0; s++) {
        const char *name = FMCtrl_GetFolderName(s);
        if (name && !strcasecmp(name, folder))
            found = s;
    }
    if (found < 0) {
        // This writes into the side itself: a folder name that no longer exists is replaced by
        // DEFAULT and slot 0, so the name shown and the rows counted agree.
        ktr_strncpy(folder, "DEFAULT", 16);
        found = 0;
    }
    *slot = found;
    switch (file_type()) {
    case TYPE_CLIP: *count = FMCtrl_GetFolderClipNum(found); break;
    case TYPE_EXTCLIP: *count = FMCtrl_GetFolderExtClipNum(found); break;
    case TYPE_ALL: *count = FMCtrl_GetFolderAllStillNum(found); break;
    default: *count = FMCtrl_GetFolderStillNum(found); break;
    }
    if (*count < 0)
        *count = 0;
    return 0;
}

int get_follist_reg(int side)
{
    if (!valid_side(side))
        return -1;
    set_entry(FolListREG[0], "DEFAULT", "");
    FolListREGMax = 1;
    int folders = FMCtrl_GetFolderNum();
    // List index and folder slot are the same number, with slot 0 entered as DEFAULT. The Find
    // passes list indexes straight on as slots, so entries must not be sorted or skipped here.
    for (int s = 1; s < folders && FolListREGMax < FOLLIST_REG_MAX; s++)
        set_entry(FolListREG[FolListREGMax++], FMCtrl_GetFolderName(s), "");
    *old_dev(side) = STORE_REGISTER;
    ktr_strncpy(old_dir(side), "SYSTEM", 16);
    return 0;
}

int get_follist_hdd(int side, const char *directory) { return get_follist_store(side, STORE_HDD, directory); }
int get_follist_mc(int side, const char *directory) { return get_follist_store(side, STORE_CARD, directory); }
int get_follist_net(int side, const char *directory) { return get_follist_store(side, STORE_NETWORK, directory); }

// Takes one result of a folder listing and inserts its name in order. A null path is the end of
// the listing and frees the side and store for the next one. The result is 0 in every case, also
// for entries left out.
int follist_result(int side, int store, const char *path, const char *date)
{
    FolListRefs f;
    if (!follist_of(side, store, f))
        return 0;
    if (!path) {
        *f.busy = 0;
        return 0;
    }
    char base[512];
    store_root(store, base, sizeof base);
    path_append(base, sizeof base, FMFolPath[side]);
    path_append(base, sizeof base, "/");
    // The comparison ignores the host prefix: seven characters, the length of MYHOST:, are skipped
    // in the expected path, and in the received one only if it begins with them.
    const char *want = base + 7, *p = std::strncmp(path, "MYHOST:", 7) ? path : path + 7;
    size_t wl = std::strlen(want), pl = std::strlen(p);
    // Only directories directly under the requested path pass: the path needs the prefix, at least
    // one character after it and a closing slash. The name is what lies between prefix and slash.
    if (std::strncmp(p, want, wl) != 0 || pl <= wl + 1 || p[pl - 1] != '/')
        return 0;
    std::string name(p + wl, pl - wl - 1);
    if (name.find('/') != std::string::npos || !listed_name_safe(name.c_str()) || file_dir_name_reserved(name.c_str())) {
        Log_Output(3, LOGMOD_PAGES, "frame-memory folder list: a folder name is left out");
        return 0;
    }
    // Starting at 1 keeps DEFAULT on top. With DEFAULT, A, C in the list, B gets position 2, C
    // moves from 2 to 3 and the count becomes 4.
    int pos = 1;
    while (pos < *f.count && strcasecmp(f.list[pos].name, name.c_str()) <= 0)
        pos++;
    if (pos >= FOLLIST_MAX)
        return 0;
    // In a full list the shift overwrites the last entry, so the names that sort first are kept; a
    // name that would come after all of them was dropped just before.
    int last = *f.count < FOLLIST_MAX ? *f.count : FOLLIST_MAX - 1;
    for (int i = last; i > pos; i--)
        f.list[i] = f.list[i - 1];
    set_entry(f.list[pos], name.c_str(), date);
    if (*f.count < FOLLIST_MAX)
        (*f.count)++;
    return 0;
}

namespace {

// The frame memory's stills or clips as the Register side reads them.
struct ModelKind {
    int kind;
    int (*count)();
    int (*folder)(int k);
    int (*extended)(int k);
    int (*pair)(int k);
    int (*ancillary)(int k);
    const char *(*name)(int k);
};

int still_folder(int k)
{
    const StillEntry *st = FMCtrl_GetStill(k);
    return st ? st->folder : -1;
}
int clip_folder(int k)
{
    const ClipEntry *c = FMCtrl_GetClip(k);
    return c ? c->folder : -1;
}

constexpr ModelKind kStills = {KIND_STILL,           FMCtrl_GetStillNum,       still_folder,       FMCtrl_IsStillExtended,
                               FMCtrl_IsStillPair,   FMCtrl_GetStillAncillary, FMCtrl_GetStillName};
constexpr ModelKind kClips = {KIND_CLIP,          FMCtrl_GetClipNum,       clip_folder,       FMCtrl_IsClipExtended,
                              FMCtrl_IsClipPair,  FMCtrl_GetClipAncillary, FMCtrl_GetClipName};

// The model's stills (clips) of a folder id in one bank, in model order.
void slot_files(const ModelKind &m, int id, int extended, std::vector<FmemFileInfo> &out)
{
    for (int k = 0; k < m.count(); k++) {
        if (m.folder(k) != id || (m.extended(k) != 0) != (extended != 0))
            continue;
        FmemFileInfo i{};
        i.model = k;
        i.bank = extended ? 1 : 0;
        i.kind = static_cast<int16_t>(m.kind);
        i.pair = static_cast<int16_t>(m.pair(k));
        i.ancillary = m.ancillary(k) == 1;
        ktr_strncpy(i.name, m.name(k), FMEM_NAME_LEN + 1);
        out.push_back(i);
    }
}

} // namespace

// Builds the rows of one folder slot into a vector of the caller, without touching a side, a list
// object or a knob. That lets the Find look through other folders while the shown one stays in
// place.
int register_slot_rows(int slot, std::vector<FmemRow> &rows)
{
    std::vector<FmemFileInfo> files;
    int id = FMCtrl_GetFolderId(slot);
    switch (file_type()) {
    case TYPE_CLIP: slot_files(kClips, id, 0, files); break;
    case TYPE_EXTCLIP: slot_files(kClips, id, 1, files); break;
    case TYPE_ALL:
        // Two passes put all stills of the normal bank before those of the extended bank; a single
        // pass would mix them in model order.
        slot_files(kStills, id, 0, files);
        slot_files(kStills, id, 1, files);
        break;
    default: slot_files(kStills, id, 0, files); break;
    }
    rows.assign(files.size(), FmemRow{});
    int switchers = SYS_MySwrMax < 0 ? 0 : SYS_MySwrMax;
    for (size_t r = 0; r < files.size(); r++) {
        FmemFileInfo &i = files[r];
        i.number = static_cast<int32_t>(r);
        // Each file is put once per switcher column. Where the panel has no region for a column,
        // row_cell_put refuses it and the row simply gets fewer cells.
        for (int sw = 0; sw < switchers; sw++) {
            i.column = i.host = sw;
            row_cell_put(rows[r], i, "");
        }
        row_settle(rows[r]);
    }
    return static_cast<int>(rows.size());
}

// The rows of the Register side: folder slot, count, builder.
static void register_rows(int side)
{
    int slot = 0, count = 0;
    register_num(side, &slot, &count);
    get_follist_reg(side);
    side_rows(side)->assign(static_cast<size_t>(count), FmemRow{});
    *file_side(side)->max = count;
    if (RegisterInitFunc)
        RegisterInitFunc(side, slot);
    FolderID = slot;
}

// Last step of each rebuild: the cursor returns to the first row, the rows get their numbers and
// type_init adjusts block and knobs. The row vector must hold at least as many rows as the side's
// count, since the loop runs by the count.
static void rows_done(int side)
{
    *file_side(side)->sel = 0;
    for (int r = 0; r < *file_side(side)->max; r++)
        row_number(side, r);
    type_init(side);
}

// Used both for showing a folder and for the Find over folders, so the two search the same place
// for the same folder name.
void folder_find_path(int store, const char *directory, const char *folder, char *out, size_t size)
{
    char part[64];
    store_root(store, out, size);
    path_append(out, size, directory);
    path_append(out, size, "/");
    folder_path(folder, part, sizeof part);
    path_append(out, size, part);
    path_append(out, size, "/");
}

// Starts a side afresh after a change of store, directory or folder. A Register side is complete
// on return. A store side is empty at first: its files come later through find_status and
// find_end, matched by the label kept in find_id.
int list_init(int side)
{
    if (!valid_side(side))
        return -1;
    const FileSideRefs &s = *file_side(side);
    // With autoload off its directory is not shown on this store; the side falls back to the
    // default directory, in the current and in the remembered name alike.
    if (*s.dev == STORE_HDD && GL_AutoLoad == 0 && !std::strcmp(s.dir, FILE_DIR_AUTOLOAD)) {
        ktr_strncpy(s.dir, FILE_DIR_DEFAULT, 16);
        ktr_strncpy(s.dir_hdd, FILE_DIR_DEFAULT, 16);
    }
    // The rows of a frame-memory side are numbered from 1, whatever the
    // register page shown before numbered its rows from.
    *s.min = 1;
    char *folder = side_folder(side);
    // The folder name survives only if store and directory equal those of the last folder list; on
    // the Register side the directory does not matter. This must run before the list is fetched
    // again, because that overwrites the remembered pair and the test would then pass for any
    // choice.
    if (!(*s.dev == *old_dev(side) && (*s.dev == STORE_REGISTER || !std::strcmp(s.dir, old_dir(side)))))
        ktr_strncpy(folder, "DEFAULT", 16);
    found_clear(side);
    clear_rows(side);
    *s.find_id = -1;
    if (*s.dev == STORE_REGISTER) {
        register_rows(side);
        rows_done(side);
        return 0;
    }
    side_rows(side)->clear();
    *s.max = 0;
    char path[512];
    char dir[16];
    ktr_strncpy(dir, s.dir, sizeof dir);
    folder_find_path(*s.dev, dir, folder, path, sizeof path);
    *s.find_id = File_ExecFind(path, "*.*.*", nullptr, 0);
    get_dirlist(*s.dev);
    get_follist_store(side, *s.dev, dir);
    return 0;
}

// The side whose listing carries this label, -1 none.
static int side_of_label(int label)
{
    if (label < 0)
        return -1;
    // A side that has gone over to the Register meanwhile is not matched, so late results of its
    // old store search do not reach it.
    for (int side = 0; side < 3; side++)
        if (*file_side(side)->find_id == label && *file_side(side)->dev != STORE_REGISTER)
            return side;
    return -1;
}

int find_status(int label, const char *path, const char *date)
{
    int side = side_of_label(label);
    if (side < 0 || !path)
        return 0;
    find_tly(path, date, side);
    return 1;
}

int find_end(int label)
{
    int side = side_of_label(label);
    if (side < 0)
        return 0;
    find_end_tly(side);
    return 1;
}

// Shows the side again for the current file type. A store side is rebuilt from the entries it has
// already found, without a new search; the Find uses this after swapping its own entries in. A
// Register side is read anew from the frame memory.
int list_type_init(int side)
{
    if (!valid_side(side))
        return -1;
    const FileSideRefs &s = *file_side(side);
    clear_rows(side);
    if (*s.dev != STORE_REGISTER) {
        *s.max = static_cast<int>(index_list(side)->size());
        // An empty index list ends in -1 with nothing drawn, so the side is brought to zero rows
        // here and its knobs are still updated through rows_done.
        if (type_change(side) < 0) {
            side_rows(side)->clear();
            *s.max = 0;
            rows_done(side);
        }
        return 0;
    }
    register_rows(side);
    rows_done(side);
    return 0;
}

// Turns index entries into rows, one row for each entry. An entry whose position lies outside base
// leaves a blank row, so row k always belongs to list[k].
int rows_from_index(const std::vector<FmemFoundEntry> &base, const std::vector<FmemIndexEntry> &list,
                    std::vector<FmemRow> &rows)
{
    rows.assign(list.size(), FmemRow{});
    for (size_t k = 0; k < list.size(); k++) {
        const FmemIndexEntry &x = list[k];
        if (x.first < 0 || x.first >= static_cast<int>(base.size()))
            continue;
        const FmemFoundEntry &e = base[x.first];
        char shown[16];
        // A still's stored name carries one leading character that is not shown: of five
        // characters the last four appear. Clip names are derived by clip_name_of instead.
        if (x.kind == KIND_STILL)
            ktr_strncpy(shown, e.name[0] ? e.name + 1 : "", sizeof shown);
        else
            clip_name_of(e.name, shown, sizeof shown);
        // One row can carry two sets of files. The first is skipped when neither of its parts was
        // found, the second when the pointer is empty.
        const FmemFoundFiles *files[2] = {(e.main != -1 || e.sub != -1) ? &e : nullptr, e.second.get()};
        for (const FmemFoundFiles *f : files) {
            if (!f)
                continue;
            FmemFileInfo info{};
            info.number = static_cast<int32_t>(k);
            info.kind = static_cast<int16_t>(x.kind);
            info.pair = f->pair;
            info.ancillary = f->ancillary;
            info.bank = f->bank;
            info.group = f->group;
            info.column = f->column;
            info.host = f->host;
            // The second file of a still shows its own name, while both files of a clip share the
            // name worked out above.
            if (x.kind == KIND_STILL && f != &e)
                ktr_strncpy(info.name, f->name[0] ? f->name + 1 : "", sizeof info.name);
            else
                ktr_strncpy(info.name, shown, sizeof info.name);
            row_cell_put(rows[k], info, f->date);
        }
        row_settle(rows[k]);
    }
    return static_cast<int>(rows.size());
}

int type_change(int side)
{
    std::vector<FmemIndexEntry> *list = index_list(side);
    if (!list || list->empty())
        return -1;
    std::vector<FmemRow> &rows = *side_rows(side);
    *file_side(side)->max = rows_from_index(ListBase[side], *list, rows);
    for (size_t k = 0; k < rows.size(); k++)
        list_setdata(rows, static_cast<int>(k), side);
    rows_done(side);
    return 0;
}

// Fits cursor, block size and knobs to the present row counts. On a single-list page one knob
// moves the cursor and one sets the size; otherwise both sides are adjusted together, because they
// share the block size.
void type_init(int side)
{
    if (!valid_side(side))
        return;
    const FileSideRefs &s = *file_side(side);
    bool single = side == 2 || (GL_NowPage >> 16) == 0x7162;
    if (single) {
        // With 5 rows, a block of 8 shrinks to 5 and a cursor at 7 goes to 4. With no rows the
        // block size still ends at 1, the cursor at 0, and the list gets a block of 0 rows.
        ListNumMax = *s.max;
        if (ListNum > ListNumMax)
            ListNum = ListNumMax;
        if (ListNum < 1)
            ListNum = 1;
        int size_knob = side == 2 ? 3 : 2;
        knob_range(1, *s.max);
        knob_range(size_knob, *s.max);
        if (*s.sel > *s.max - 1)
            *s.sel = *s.max > 0 ? *s.max - 1 : 0;
        LS_SetFromN(s.list_object, *s.sel, ListNum < *s.max ? ListNum : *s.max, 3);
        LS_SetALL(s.list_object, ListNum >= ListNumMax);
        if (*s.max > 0) {
            NB_SetVar(1, *s.sel + 1);
            NB_SetVar(size_knob, ListNum);
        } else {
            NB_InvalidVar(1);
            NB_InvalidVar(size_knob);
        }
        *s.fromto_redraw = 1;
        if (side == 2)
            Detail_Redraw = 1;
        return;
    }
    // The longer side sets the limit. With 10 rows in A, 4 in B and a block of 6, A marks 6 rows
    // and B only 4; neither is marked as ALL, since 6 is below 10.
    ListNumMax = ListMaxA > ListMaxB ? ListMaxA : ListMaxB;
    if (ListNum > ListNumMax)
        ListNum = ListNumMax;
    if (ListNum < 1)
        ListNum = 1;
    knob_range(1, ListMaxA);
    knob_range(2, ListMaxB);
    knob_range(3, ListNumMax);
    for (int sd = 0; sd < 2; sd++) {
        const FileSideRefs &x = *file_side(sd);
        if (*x.sel > *x.max - 1)
            *x.sel = *x.max > 0 ? *x.max - 1 : 0;
        LS_SetFromN(x.list_object, *x.sel, ListNum < *x.max ? ListNum : *x.max, 3);
        LS_SetALL(x.list_object, ListNum >= ListNumMax);
        if (*x.max > 0)
            NB_SetVar(sd + 1, *x.sel + 1);
        else
            NB_InvalidVar(sd + 1);
        *x.fromto_redraw = 1;
    }
    if (ListMaxA > 0 || ListMaxB > 0)
        NB_SetVar(3, ListNum);
    else
        NB_InvalidVar(3);
}

void dual_init()
{
    file_dual_captions();
    BT_SetCaption(9, FolA);
    BT_SetCaption(10, FolB);
    // The lines that join each side's store, directory and folder buttons,
    // drawn only while the page that carries them is shown (a transfer may
    // end under another page).
    if (GL_NowPage == 0x71510200u)
        for (int x : {189, 289, 497, 597})
            TDL_LineHS(x, 99, 11, 0xFFFFFF);
}

void single_init()
{
    BT_SetDisable(2, DevC == STORE_REGISTER);
    BT_SetCaption(1, DevStrC);
    BT_SetCaption(2, DirC);
    BT_SetCaption(5, FolC);
    int type = file_type();
    // Conversion is offered only for clips on a store and only when the extended capacity is
    // there. Otherwise the button is cut off and its old caption does not matter.
    bool convert = DevC != STORE_REGISTER && (type == TYPE_CLIP || type == TYPE_EXTCLIP) && FMCtrl2_IsExtendedCapacity();
    if (convert)
        BT_SetCaption(6, type == TYPE_CLIP ? "Clip ->\nExt Clip" : "Ext Clip ->\nClip");
    BT_SetCutoffEx(6, convert ? 0 : 1);
    if (DevC == STORE_REGISTER)
        FromToC_Redraw = 1;
    Detail_Redraw = 1;
    for (int g = 0; g < 4; g++) {
        const char *name = PaneRegion_GetGrpName(FMEM_ROW, g);
        LS_SetHeadStr(1, 6 + g, name ? name : "");
    }
}

// The row hook is dropped as well, so Register rows stay without cells until a new one is set.
void lists_Reset()
{
    set_file_type(TYPE_STILL);
    for (int side = 0; side < 3; side++) {
        side_rows(side)->clear();
        FolListHDDMax[side] = FolListMCMax[side] = FolListNetMax[side] = 0;
        GettingFolListHDD[side] = GettingFolListMC[side] = GettingFolListNet[side] = 0;
        FMFolPath[side][0] = 0;
        *old_dev(side) = STORE_REGISTER;
        ktr_strncpy(old_dir(side), "SYSTEM", 16);
    }
    FolListREGMax = 0;
    FolderID = 0;
    FolA_PaneID = FolB_PaneID = FolC_PaneID = 0;
    RegisterInitFunc = nullptr;
    names_Reset();
}

} // namespace fmem
