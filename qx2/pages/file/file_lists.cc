// The common machinery of the register-file pages: sides, rows, cells,
// store listings, directory lists, selection and pull-downs.
#include "qx2/pages/file/file_lists.h"

#include "qx2/draw/tdl.h"
#include "qx2/framemem/file.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <strings.h>

// Holds the state of three list sides in globals, A and B for a dual page and C for a single page,
// and reaches it through one table so the same helpers serve each side. list_init loads a side: it
// sizes the rows, then lets RegisterInitFunc fill them or starts a search in a store folder.
// Search results arrive later through file_find_status, which finds the side by its search ID, and
// pass through find_tly and cell_put to list_setdata, which redraws the row. dual_init and
// single_init use the limits and selections list_init leaves, so they belong after it.
int DevA = STORE_REGISTER, DevB = STORE_HDD, DevC = STORE_REGISTER;
const char *DevStrA = "Register", *DevStrB = "HDD", *DevStrC = "Register";
// A directory name takes at most 15 characters plus its end; copy15 is used to write these
// buffers.
char DirA[16] = "SYSTEM", DirB[16] = "SYSTEM", DirC[16] = "SYSTEM";
// The directory last chosen on each kind of store. dir_change saves it and dev_change brings it
// back, so going from disk to card and back to disk returns to the earlier disk directory.
char DirA_HDD[16] = "SYSTEM", DirA_MC[16] = "SYSTEM", DirA_Net[16] = "SYSTEM";
char DirB_HDD[16] = "SYSTEM", DirB_MC[16] = "SYSTEM", DirB_Net[16] = "SYSTEM";
char DirC_HDD[16] = "SYSTEM", DirC_MC[16] = "SYSTEM", DirC_Net[16] = "SYSTEM";
std::vector<RegisterFileRow> ListA, ListB, ListC;
// The number shown for row 0. A shown number is the row plus this value, so with 101 here row 4
// appears as 105.
int ListMinA = 1, ListMinB = 1, ListMinC = 1;
// A count of rows, not the last row: with 99 rows the valid rows are 0 to 98.
int ListMaxA = 0, ListMaxB = 0, ListMaxC = 0;
int ListSelA = 0, ListSelB = 0, ListSelC = 0;
// The ID of the search that feeds each side. -1 means no search was started, and file_find_status
// must not match that value.
int FileFindIDA = -1, FileFindIDB = -1, FileFindIDC = -1;
// Requests to repaint a side's block range, set when the selection changes and cleared by
// file_fromto_draw.
int FromToA_Redraw = 0, FromToB_Redraw = 0, FromToC_Redraw = 0;
// The block length is shared by both sides of a dual page, so its maximum there comes from the
// shorter list.
int ListNum = 1, ListNumMax = 1;
// Fills a side's rows when its source is the register. While it is null, list_init leaves such a
// side with empty rows.
void (*RegisterInitFunc)(int side) = nullptr;
int Detail_Redraw = 0;

FileDirEntry DirListHDD[DIRLIST_HDD_MAX], DirListMC[DIRLIST_MC_MAX], DirListNet[DIRLIST_NET_MAX];
int DirListHDDMax = 0, DirListMCMax = 0, DirListNetMax = 0;
// Busy flags: get_dirlist sets one after its request is accepted, and the null path that ends the
// listing clears it. A second request in between is refused, because it would reset the count
// while names are still arriving.
int GettingDirListHDD = 0, GettingDirListMC = 0, GettingDirListNet = 0;

char FileFolderList[FILE_FOLDERLIST_MAX][16];
int FileFolderListMax = 0, GettingFolderList = 0;
// The number of folders plus one, held to 12; it is worked out when the folder listing ends.
int AllLoadCount = 1;

int DevA_PaneID = 0, DevB_PaneID = 0, DevC_PaneID = 0, DirA_PaneID = 0, DirB_PaneID = 0, DirC_PaneID = 0;

namespace {

// Indexed by the side constant, so the order must stay A, B, C. The table is constant but points
// at the variables above, which remain the single copy of the state. The last value is the list
// object: A and C both use list 1, since they belong to different kinds of page, and B uses list
// 2.
const FileSideRefs kSides[3] = {
    {&DevA, &DevStrA, DirA, DirA_HDD, DirA_MC, DirA_Net, &ListA, &ListMinA, &ListMaxA, &ListSelA, &FileFindIDA,
     &FromToA_Redraw, 1},
    {&DevB, &DevStrB, DirB, DirB_HDD, DirB_MC, DirB_Net, &ListB, &ListMinB, &ListMaxB, &ListSelB, &FileFindIDB,
     &FromToB_Redraw, 2},
    {&DevC, &DevStrC, DirC, DirC_HDD, DirC_MC, DirC_Net, &ListC, &ListMinC, &ListMaxC, &ListSelC, &FileFindIDC,
     &FromToC_Redraw, 1},
};

// The status for rows with no cell that counts and for group columns with nothing available.
constexpr int kGreyRow = 1;
constexpr uint32_t kFromToBack = 0x100E18;

// A store's directory list with its count, busy flag and capacity.
struct DirListRefs {
    FileDirEntry *list;
    int *count, *busy;
    // Once the count reaches this, dirlist_result inserts by dropping the last name instead of
    // growing.
    int capacity;
};

// Null for the register and for a value outside the stores, which callers take as the sign that
// there is no directory list.
const DirListRefs *dirlist_of(int store)
{
    static const DirListRefs kLists[3] = {{DirListHDD, &DirListHDDMax, &GettingDirListHDD, DIRLIST_HDD_MAX},
                                          {DirListMC, &DirListMCMax, &GettingDirListMC, DIRLIST_MC_MAX},
                                          {DirListNet, &DirListNetMax, &GettingDirListNet, DIRLIST_NET_MAX}};
    // The index is the store less one, so the three store constants have to stay consecutive and
    // in the order of the table.
    return store >= STORE_HDD && store <= STORE_NETWORK ? &kLists[store - 1] : nullptr;
}

// Null is taken as empty text. The size passed is that of the whole buffer, so the destination
// must have 16 bytes, or 20 for copy19.
void copy15(char *dst, const char *src) { ktr_strncpy(dst, src ? src : "", 16); }
void copy19(char *dst, const char *src) { ktr_strncpy(dst, src ? src : "", 20); }

// The upper half of the page value names the page: 0x71220001 gives 0x7122. The lower half is what
// detail_sel replaces.
uint32_t page_number() { return GL_NowPage >> 16; }

// Three pages number their rows from 101, 201 or 301; the others start at 1. list_init stores the
// result as the side's minimum.
int first_number_of_page()
{
    switch (page_number()) {
    case 0x7122: return 101;
    case 0x7123: return 201;
    case 0x7124: return 301;
    default: return 1;
    }
}

bool valid_side(int side) { return side >= SIDE_A && side <= SIDE_C; }

// The remembered directory of a side for a store.
char *remembered_dir(const FileSideRefs &s, int store)
{
    switch (store) {
    case STORE_HDD: return s.dir_hdd;
    case STORE_CARD: return s.dir_mc;
    case STORE_NETWORK: return s.dir_net;
    default: return nullptr;
    }
}

// Root of a store's directories without "MYHOST:".
void local_root(int store, char *out, size_t size)
{
    switch (store) {
    case STORE_HDD: std::snprintf(out, size, "%suser/root/", GL_RegistDataPath); break;
    case STORE_CARD: std::snprintf(out, size, "%s", GL_ImportDataPath); break;
    case STORE_NETWORK: std::snprintf(out, size, "/var/nfs/user/root/"); break;
    default: out[0] = 0; break;
    }
}

// Returns a pointer into the same text, not a copy, so it lives only as long as the path passed
// in.
const char *without_host(const char *path)
{
    return std::strncmp(path, "MYHOST:", 7) == 0 ? path + 7 : path;
}

// "." or "..": the folder itself or the one above it, never an entry.
bool dot_name(const char *name, size_t n)
{
    return (n == 1 && name[0] == '.') || (n == 2 && name[0] == '.' && name[1] == '.');
}

// One directory of a store's listing arrived (null path: the end).
int dirlist_result(int, intptr_t data, const char *path, const char *date)
{
    int store = static_cast<int>(data);
    const DirListRefs *d = dirlist_of(store);
    if (!d)
        return 0;
    // The end of the listing only frees the busy flag; the rows gathered so far are already in
    // place.
    if (!path) {
        *d->busy = 0;
        return 0;
    }
    char root[300];
    local_root(store, root, sizeof root);
    path = without_host(path);
    size_t rl = std::strlen(root), pl = std::strlen(path);
    // Accepts only a path below the root that ends in a slash, with at least one character between
    // the two. For root "/a/root/" (8) and path "/a/root/SHOW/" (13) the name length is 13 - 1 - 8
    // = 4, giving "SHOW".
    if (std::strncmp(path, root, rl) != 0 || pl == 0 || path[pl - 1] != '/' || pl - 1 <= rl)
        return 0;
    // Only the store's own directories: an entry below one of them is
    // no directory of the store.
    size_t n = pl - 1 - rl;
    if (std::memchr(path + rl, '/', n) || dot_name(path + rl, n)) {
        Log_Output(3, LOGMOD_PAGES, "directory list: %s is no directory of the store", path);
        return 0;
    }
    char name[16];
    // A longer name is cut to fit the entry, and the comparisons below see the cut name.
    if (n > FILE_DIR_LEN)
        n = FILE_DIR_LEN;
    std::memcpy(name, path + rl, n);
    name[n] = 0;
    // The number of rows at the top that sorting must not disturb. It has to agree with the rows
    // get_dirlist adds: two on the disk when the autoload directory is offered, otherwise one, and
    // none on a card.
    int fixed = 0;
    if (store == STORE_HDD) {
        // The autoload directory is never inserted from a listing; it appears only as the fixed
        // row of get_dirlist.
        if (!std::strcmp(name, FILE_DIR_AUTOLOAD))
            return 0;
        fixed = file_autoload_pages() ? 2 : 1;
    } else if (store == STORE_NETWORK) {
        fixed = 1;
    }
    // A fixed row is usually found again in the listing. It then only receives its date, which
    // keeps it from appearing twice. A card has no fixed rows, so the check is skipped there.
    if (store != STORE_CARD)
        for (int i = 0; i < *d->count; i++)
            if (!std::strcmp(d->list[i].name, name)) {
                copy19(d->list[i].date, date);
                return 0;
            }
    // Finds the place without regard to case, after equal names. With the rows SYSTEM, alpha,
    // Gamma and one fixed row, "Beta" passes alpha, stops at Gamma and goes in at 2.
    int pos = fixed;
    while (pos < *d->count && strcasecmp(d->list[pos].name, name) <= 0)
        pos++;
    // The list is full and the new name sorts behind all of it, so it is dropped.
    if (pos >= d->capacity)
        return 0;
    // Shifting starts at the free row, or at the last row when the list is full, in which case the
    // last name is overwritten. Going downwards keeps an entry from being overwritten before it
    // has moved.
    int last = *d->count < d->capacity ? *d->count : d->capacity - 1;
    for (int i = last; i > pos; i--)
        d->list[i] = d->list[i - 1];
    copy15(d->list[pos].name, name);
    copy19(d->list[pos].date, date);
    if (*d->count < d->capacity)
        (*d->count)++;
    return 0;
}

// One frame-memory folder arrived.
int folderlist_result(int, intptr_t data, const char *path, const char *)
{
    const char *base = reinterpret_cast<const char *>(data);
    if (!path) {
        GettingFolderList = 0;
        // 3 folders give 4, and 11 or more give 12.
        AllLoadCount = FileFolderListMax + 1 > 12 ? 12 : FileFolderListMax + 1;
        return 0;
    }
    path = without_host(path);
    size_t bl = std::strlen(base), pl = std::strlen(path);
    // The base already ends in a slash, so a path no longer than base plus one character has no
    // name in it.
    if (std::strncmp(path, base, bl) != 0 || pl <= bl + 1 || path[pl - 1] != '/')
        return 0;
    if (FileFolderListMax >= FILE_FOLDERLIST_MAX)
        return 0;
    size_t n = pl - 1 - bl;
    if (std::memchr(path + bl, '/', n) || dot_name(path + bl, n)) {
        Log_Output(3, LOGMOD_PAGES, "folder list: %s is no folder of the directory", path);
        return 0;
    }
    if (n > FILE_DIR_LEN)
        n = FILE_DIR_LEN;
    char *dst = FileFolderList[FileFolderListMax];
    std::memcpy(dst, path + bl, n);
    dst[n] = 0;
    FileFolderListMax++;
    return 0;
}

// Block start within the rows for a side.
int block_start(int row, int rows)
{
    if (row + ListNum > rows)
        row = rows - ListNum;
    return row < 0 ? 0 : row;
}

// Marks the current block in the list object and asks for a repaint of the range text. Side C also
// has a detail area that depends on the selected row.
void mark_block(int side, int mode)
{
    const FileSideRefs &s = kSides[side];
    LS_SetFromN(s.list_object, *s.sel, ListNum, mode);
    *s.fromto_redraw = 1;
    if (side == SIDE_C)
        Detail_Redraw = 1;
}

// Handles a touched row, counted from 0. The row may move up to fit the block, so the knob is set
// from the stored selection and not from the touched row.
int list_sel(int side, int row)
{
    const FileSideRefs &s = kSides[side];
    if (row < 0 || row >= *s.max)
        return -1;
    *s.sel = block_start(row, *s.max);
    mark_block(side, 0);
    NB_SetVar(side == SIDE_B ? 2 : 1, *s.sel + *s.min);
    if (side == SIDE_C)
        single_buttons();
    return 0;
}

// Handles a shown number: on a page starting at 101, number 105 is row 4. The knob is written back
// because block_start may have moved the row, leaving the typed number out of date.
int knob_list(int side, int number)
{
    const FileSideRefs &s = kSides[side];
    int row = number - *s.min;
    if (row < 0 || row >= *s.max)
        return -1;
    *s.sel = block_start(row, *s.max);
    NB_SetVar(side == SIDE_B ? 2 : 1, *s.sel + *s.min);
    mark_block(side, 1);
    if (side == SIDE_C)
        single_buttons();
    return 0;
}

// The sides of a dual page (A and B) or of a single page (C; -1 none).
std::array<int, 2> sides_of(bool dual)
{
    return dual ? std::array<int, 2>{SIDE_A, SIDE_B} : std::array<int, 2>{SIDE_C, -1};
}

// Changes the block length. ListNum is set first because block_start and mark_block read it; each
// selection is then moved up where the longer block would pass the end of its list.
int knob_num(int n, bool dual)
{
    if (n < 1 || n > ListNumMax)
        return -1;
    ListNum = n;
    for (int side : sides_of(dual)) {
        if (side < 0)
            continue;
        const FileSideRefs &s = kSides[side];
        *s.sel = block_start(*s.sel, *s.max);
        // A typed length takes back the all mark, even when it equals the maximum.
        LS_SetALL(s.list_object, 0);
        mark_block(side, 2);
        NB_SetVar(side == SIDE_B ? 2 : 1, *s.sel + *s.min);
    }
    NB_SetVar(3, ListNum);
    if (!dual)
        single_buttons();
    return 0;
}

// The touched list's all state is copied to both sides of a dual page. Switching on selects from
// row 0 over ListNumMax rows; switching off returns to a block of one and keeps the selected row.
int list_all(int list, bool dual)
{
    int on = LS_GetALL(list);
    ListNum = on ? ListNumMax : 1;
    for (int side : sides_of(dual)) {
        if (side < 0)
            continue;
        const FileSideRefs &s = kSides[side];
        if (on)
            *s.sel = 0;
        LS_SetALL(s.list_object, on);
        mark_block(side, 0);
        NB_SetVar(side == SIDE_B ? 2 : 1, *s.sel + *s.min);
    }
    NB_SetVar(3, ListNum);
    if (!dual)
        single_buttons();
    return 0;
}

// The store pull-down of a side.
int dev_sel(int side, int x, int *pane)
{
    static PaneChoice choices[3][5];
    PaneChoice *c = choices[side];
    int n = 0, other = side == SIDE_A ? DevB : DevA;
    // On a dual page the register is offered only if the other side is a store, so that both sides
    // cannot become the register.
    bool register_offered = side == SIDE_C || (RegionGrp != 24 && RegionGrp != 25 && other >= STORE_HDD &&
                                                 other <= STORE_NETWORK);
    if (register_offered)
        c[n++] = {FileStorePullDownId[STORE_REGISTER], FileStoreCaption[STORE_REGISTER], 0};
    c[n++] = {FileStorePullDownId[STORE_HDD], FileStoreCaption[STORE_HDD], 0};
    c[n++] = {FileStorePullDownId[STORE_CARD], FileStoreCaption[STORE_CARD], 0};
    if (GL_NFS_Mounted)
        c[n++] = {FileStorePullDownId[STORE_NETWORK], FileStoreCaption[STORE_NETWORK], 0};
    c[n] = {-1, nullptr, 0};
    *pane = PanePullDown_Create(c, x, 130);
    return 0;
}

// Turns a pull-down ID back into a store and changes the side's source and directory. Rows are not
// reloaded here; that is the work of list_init.
int dev_change(int side, int id)
{
    const FileSideRefs &s = kSides[side];
    int store = -1;
    for (int k = 0; k < 4; k++)
        if (FileStorePullDownId[k] == id)
            store = k;
    // Unit ID Copy and Group ID Copy work only between stores.
    if (store < 0 || (store == STORE_REGISTER && (RegionGrp == 24 || RegionGrp == 25)))
        return -1;
    *s.dev = store;
    *s.devstr = FileStoreCaption[store];
    if (char *remembered = remembered_dir(s, store))
        copy15(s.dir, remembered);
    // Choosing the card starts a scan for the medium before its contents are listed.
    if (store == STORE_CARD)
        Usb_Auto_Scan();
    return 0;
}

int dir_sel(int side, int x, int *pane)
{
    static PaneChoice choices[DIRLIST_HDD_MAX + 1];
    const FileSideRefs &s = kSides[side];
    int *count = nullptr;
    FileDirEntry *list = file_dirlist(*s.dev, &count);
    // An empty directory list opens no pane, as happens with a card before any name has arrived.
    if (!list || *count <= 0)
        return -1;
    // IDs run from 1, so dir_change subtracts one. The captions point into the directory list
    // itself and follow any change made to it.
    for (int i = 0; i < *count; i++)
        choices[i] = {i + 1, list[i].name, !std::strcmp(list[i].name, s.dir) ? 1 : 0};
    choices[*count] = {-1, nullptr, 0};
    *pane = PaneDirectory_Create(choices, x, 130, s.dir);
    return 0;
}

// The ID is a position in the list as it stands now, checked against the present count. The name
// is saved both as the current directory and as the one remembered for this store.
int dir_change(int side, int id)
{
    const FileSideRefs &s = kSides[side];
    int *count = nullptr;
    FileDirEntry *list = file_dirlist(*s.dev, &count);
    if (!list || id < 1 || id > *count)
        return -1;
    copy15(s.dir, list[id - 1].name);
    if (char *remembered = remembered_dir(s, *s.dev))
        copy15(remembered, s.dir);
    return 0;
}

// Hands the state of side A or B to side C and opens the page with 1 in its lower half, for
// example 0x71220001 from 0x71220000. The rows are not copied.
int detail_sel(int side)
{
    const FileSideRefs &s = kSides[side];
    DevC = *s.dev;
    DevStrC = *s.devstr;
    copy15(DirC, s.dir);
    ListSelC = *s.sel;
    ListMaxC = *s.max;
    ListMinC = *s.min;
    return CreatePage((GL_NowPage & 0xFFFF0000u) | 1);
}

} // namespace

// Null for an invalid side; otherwise a pointer into the constant table, which the caller does not
// own.
const FileSideRefs *file_side(int side) { return valid_side(side) ? &kSides[side] : nullptr; }

int file_dir_pane(int side, int x)
{
    static int *const kPanes[3] = {&DirA_PaneID, &DirB_PaneID, &DirC_PaneID};
    if (!valid_side(side) || *kSides[side].dev == STORE_REGISTER)
        return -1;
    return dir_sel(side, x, kPanes[side]);
}

void file_store_root(int store, char *out, size_t size)
{
    char root[300];
    local_root(store, root, sizeof root);
    std::snprintf(out, size, "MYHOST:%s", root);
}

// Builds "MYHOST:", the store root, the directory and the category, ending in a slash. Searches
// are started with this text and listed_path_ok compares results with it, so both uses need the
// same form.
void file_category_folder(int store, const char *directory, int row, char *out, size_t size)
{
    char root[300];
    local_root(store, root, sizeof root);
    const char *category = PaneRegion_GetGrpCategoryStr(row);
    std::snprintf(out, size, "MYHOST:%s%.15s/%s/", root, directory ? directory : "", category ? category : "");
}

// Tells whether the current page offers the autoload directory: GL_AutoLoad must be 1 and the page
// must lie in 0x7120 to 0x715F, except 0x7144 and 0x7153. 0x7123 gives 1, 0x7163 gives 0.
int file_autoload_pages()
{
    uint32_t p = page_number();
    if (GL_AutoLoad != 1 || (p >> 8) != 0x71)
        return 0;
    uint32_t third = (p >> 4) & 0xF;
    if (third < 2 || third > 5)
        return 0;
    return p == 0x7144 || p == 0x7153 ? 0 : 1;
}

// --- cells ------------------------------------------------------------------

namespace {

// A cell of a row for info, with the listed store name (null: none).
int cell_put(int side, const RegisterFileInfo *info, const char *date, const char *listed)
{
    if (!valid_side(side) || !info)
        return -1;
    const FileSideRefs &s = kSides[side];
    std::vector<RegisterFileRow> &rows = *s.list;
    if (info->number < 0 || info->number >= static_cast<int>(rows.size()))
        return -1;
    if (PaneRegion_GetGrpID(RegionGrp, info->group, info->column) == 0)
        return -2;
    int hidden = 0;
    RegisterFileCell *cell = &file_row_cell(rows[info->number], *info, &hidden);
    copy15(cell->name, info->name);
    copy19(cell->date, date);
    // Starts as not excluded; list_setdata below works out the real value from the region
    // selection.
    cell->excluded = 0;
    cell->lock = info->lock;
    cell->hidden = hidden;
    // An empty path marks a cell that did not come from a store listing; cell_store_name then
    // builds the name instead.
    ktr_strncpy(cell->path, listed ? listed : "", sizeof cell->path);
    list_setdata(rows, info->number, side);
    return 0;
}

// Whether a listed path lies in the category folder the side searched,
// every element below it a real name, and its store name fits a transfer
// node whole.
bool listed_path_ok(int side, const char *path)
{
    const FileSideRefs &s = kSides[side];
    char folder[512];
    file_category_folder(*s.dev, s.dir, RegionGrp, folder, sizeof folder);
    const char *base = without_host(folder);
    size_t bl = std::strlen(base);
    if (std::strncmp(path, base, bl) != 0)
        return false;
    // The 7 is the length of "MYHOST:", which find_tly puts in front. Refusing here keeps the
    // stored name from being cut, since a cut name would point at another file.
    if (std::strlen(path) + 7 >= sizeof RegisterFileCell::path)
        return false;
    // Walks the elements below the folder one by one. An empty element, as in "a//b", or a dot
    // name ends the check with a refusal; a single slash at the end is accepted.
    for (const char *p = path + bl; *p;) {
        const char *end = std::strchr(p, '/');
        size_t n = end ? static_cast<size_t>(end - p) : std::strlen(p);
        if (n == 0 || (n == 1 && p[0] == '.') || (n == 2 && p[0] == '.' && p[1] == '.'))
            return false;
        p += n;
        if (*p == '/')
            p++;
    }
    return true;
}

} // namespace

int cell_add(int side, const RegisterFileInfo *info, const char *date) { return cell_put(side, info, date, nullptr); }

// Gives the name a cell has on a store. The path found by the search is preferred, because it is
// the file's real name there; otherwise name_of builds one. A path that does not fit is refused
// instead of being cut.
int cell_store_name(const RegisterFileCell &cell, const RegisterFileInfo *info,
                    int (*name_of)(const RegisterFileInfo *, char *, int, const char *, size_t), int store,
                    const char *directory, char *out, size_t size)
{
    if (!out || size == 0)
        return -1;
    out[0] = 0;
    if (cell.path[0] && store != STORE_REGISTER) {
        if (std::strlen(cell.path) >= size)
            return -1;
        ktr_strncpy(out, cell.path, size);
        return 0;
    }
    return name_of && name_of(info, out, store, directory, size) == 0 ? 0 : -1;
}

void file_cell_added_log(int number, int group, int column, int host)
{
    Log_Output(2, LOGMOD_PAGES, "cell add (no=%d main=%d sub=%d dev=%d)", number, group, column, host);
}

// Removes the first cell with the same group, column and host, then redraws the row. Returning at
// once matters, as erasing invalidates the iterator of the loop.
int cell_remove(int side, const RegisterFileInfo *info)
{
    if (!valid_side(side) || !info)
        return -1;
    std::vector<RegisterFileRow> &rows = *kSides[side].list;
    if (info->number < 0 || info->number >= static_cast<int>(rows.size()))
        return -1;
    std::vector<RegisterFileCell> &cells = rows[info->number].cells;
    for (auto it = cells.begin(); it != cells.end(); ++it)
        if (it->group == info->group && it->column == info->column && it->host == info->host) {
            cells.erase(it);
            Log_Output(2, LOGMOD_PAGES, "cell removed (no=%d main=%d sub=%d dev=%d)", info->number, info->group,
                       info->column, info->host);
            list_setdata(rows, info->number, side);
            return 0;
        }
    return -1;
}

// Empties the rows but keeps them and their numbers; list_init changes how many there are.
void cell_removeall(int side)
{
    if (!valid_side(side))
        return;
    const FileSideRefs &s = kSides[side];
    std::vector<RegisterFileRow> &rows = *s.list;
    for (size_t r = 0; r < rows.size(); r++) {
        for (const RegisterFileCell &c : rows[r].cells)
            Log_Output(2, LOGMOD_PAGES, "cell removed (no=%d main=%d sub=%d dev=%d)", static_cast<int>(r), c.group,
                       c.column, c.host);
        rows[r].cells.clear();
        rows[r].name[0] = rows[r].date[0] = 0;
    }
    LS_ClearData(s.list_object);
}

// Counts the cells that would take part in an operation: neither hidden nor excluded by the region
// selection. A row outside the list counts 0, so callers may pass one.
int existnum(int side, int row)
{
    if (!valid_side(side) || row < 0 || row >= static_cast<int>(kSides[side].list->size()))
        return 0;
    int n = 0;
    for (const RegisterFileCell &c : (*kSides[side].list)[row].cells)
        if (!c.hidden && !c.excluded)
            n++;
    return n;
}

// 1 when a usable cell exists, -1 when there are only excluded ones, 0 when there is none. The
// search goes on past an excluded cell because another cell of the same group and column may still
// count.
int exist(int side, int row, int group, int column)
{
    if (!valid_side(side) || row < 0 || row >= static_cast<int>(kSides[side].list->size()))
        return 0;
    int result = 0;
    for (const RegisterFileCell &c : (*kSides[side].list)[row].cells) {
        if (c.group != group || c.column != column || c.hidden)
            continue;
        if (!c.excluded)
            return 1;
        result = -1;
    }
    return result;
}

// The first visible cell of the group and column decides; an excluded cell reports no lock.
int register_lock(int side, int row, int group, int column)
{
    if (!valid_side(side) || row < 0 || row >= static_cast<int>(kSides[side].list->size()))
        return 0;
    for (const RegisterFileCell &c : (*kSides[side].list)[row].cells)
        if (c.group == group && c.column == column && !c.hidden)
            return c.excluded ? 0 : c.lock;
    return 0;
}

// Takes one search result into a side. The path is checked against the side's present folder
// before its name is read, so a result from elsewhere never becomes a cell. Failures are logged
// and returned as negative values.
int find_tly(const char *path, const char *date, int side)
{
    if (!path || !valid_side(side))
        return -1;
    const char *listed = without_host(path);
    if (!listed_path_ok(side, listed)) {
        Log_Output(3, LOGMOD_PAGES, "file list: %s is no file of the side's folder", path);
        return -1;
    }
    char buf[512];
    ktr_strncpy(buf, listed, sizeof buf);
    RegisterFileInfo info{};
    int r = name2info(buf, &info);
    if (r < 0) {
        Log_Output(3, LOGMOD_PAGES, "file list: %s not listed (%d)", path, r);
        return r;
    }
    // The name may carry a number that is valid in itself but larger than this list has rows.
    if (info.number >= *kSides[side].max) {
        Log_Output(3, LOGMOD_PAGES, "file list: %s lies beyond the list", path);
        return -1;
    }
    char store_name[sizeof RegisterFileCell::path];
    std::snprintf(store_name, sizeof store_name, "MYHOST:%s", listed);
    r = cell_put(side, &info, date, store_name);
    if (side == SIDE_C)
        Detail_Redraw = 1;
    return r;
}

// Returns 1 when the label belongs to a side, even if find_tly refused the file, and 0 when the
// result is for someone else. list_init replaces the ID, so late results of a replaced search no
// longer match.
int file_find_status(int label, const char *path, const char *date)
{
    // Sides without a search hold -1, so a negative label would match one of them by mistake.
    if (label < 0)
        return 0;
    for (int side = SIDE_A; side <= SIDE_C; side++)
        if (*kSides[side].find_id == label) {
            find_tly(path, date, side);
            return 1;
        }
    return 0;
}

// --- lists ------------------------------------------------------------------

int list_init(int side)
{
    if (!valid_side(side))
        return -1;
    const FileSideRefs &s = kSides[side];
    // With autoload switched off its directory is no longer offered, so a side still standing
    // there goes back to the default, as does the directory remembered for the disk.
    if (*s.dev == STORE_HDD && GL_AutoLoad == 0 && !std::strcmp(s.dir, FILE_DIR_AUTOLOAD)) {
        copy15(s.dir, FILE_DIR_DEFAULT);
        copy15(s.dir_hdd, FILE_DIR_DEFAULT);
    }
    *s.min = first_number_of_page();
    cell_removeall(side);
    *s.find_id = -1;
    int rows = file_list_rows(RegionGrp, *s.dev);
    *s.max = rows;
    s.list->assign(static_cast<size_t>(rows), RegisterFileRow{});
    if (*s.dev == STORE_REGISTER) {
        if (RegisterInitFunc)
            RegisterInitFunc(side);
    } else {
        char folder[512];
        file_category_folder(*s.dev, s.dir, RegionGrp, folder, sizeof folder);
        *s.find_id = File_ExecFind(folder, "*.*.*", nullptr, 0);
        get_dirlist(*s.dev);
    }
    // Brings the selection into the new list, which may be shorter than the last one; an empty
    // list gives 0.
    if (*s.sel > rows - 1)
        *s.sel = rows > 0 ? rows - 1 : 0;
    if (*s.sel < 0)
        *s.sel = 0;
    // Shortens the block instead of moving the selection: 99 rows, row 95 and a block of 10 leave
    // a block of 4. It does not go below 1.
    if (*s.sel + ListNum > rows)
        ListNum = rows - *s.sel > 0 ? rows - *s.sel : 1;
    for (int r = 0; r < rows; r++) {
        RegisterFileRow &row = (*s.list)[static_cast<size_t>(r)];
        std::snprintf(row.number, sizeof row.number, "%d", r + *s.min);
        LS_SetData(s.list_object, 0, r, row.number);
        // Store rows start grey because their files are still being searched for; list_setdata
        // lifts this when a cell arrives. Register rows were already given their status.
        if (*s.dev != STORE_REGISTER)
            LS_SetHStatus(s.list_object, r, kGreyRow);
    }
    LS_SetNData(s.list_object, rows);
    return 0;
}

// Recomputes a row from its cells and the current region selection, then writes it to the list
// object. This is where the excluded flags are set, so existnum, exist and the buttons depend on
// it having run since the selection last changed.
void list_setdata(std::vector<RegisterFileRow> &rows, int row, int side)
{
    if (!valid_side(side) || row < 0 || row >= static_cast<int>(rows.size()))
        return;
    // Rows from 99 on are left alone except for three region groups.
    if (row >= 99 && RegionGrp != 21 && RegionGrp != 23 && RegionGrp != 35)
        return;
    const FileSideRefs &s = kSides[side];
    RegisterFileRow &r = rows[row];
    r.name[0] = r.date[0] = 0;
    for (RegisterFileCell &c : r.cells) {
        if (c.hidden)
            continue;
        int id = PaneRegion_GetGrpID(RegionGrp, c.group, c.column);
        int state = id ? PaneRegion_IsSelected(RegionGrp, id) : 0;
        // A cell is excluded when its region has no ID or is not selected, or, for group 40, when
        // it has no name.
        c.excluded = (id == 0 || state == 0 || (RegionGrp == 40 && !c.name[0])) ? 1 : 0;
        // State 2 lets a cell name the row; if several cells have it, the last one wins.
        if (!c.excluded && state == 2) {
            copy15(r.name, c.name);
            copy19(r.date, c.date);
        }
    }
    // With this reference setting a row can still be without a name. If exactly one cell counts
    // and its region ID is 516, the row takes that cell's name and date.
    if (RegionGrp == 0 && !r.name[0] && PaneRegion_GetRef(0) == 512) {
        const RegisterFileCell *only = nullptr;
        int present = 0;
        for (const RegisterFileCell &c : r.cells)
            if (!c.hidden && !c.excluded) {
                present++;
                only = &c;
            }
        if (present == 1 && PaneRegion_GetGrpID(0, only->group, only->column) == 516) {
            copy15(r.name, only->name);
            copy19(r.date, only->date);
        }
    }
    int count = existnum(side, row);
    int list = s.list_object;
    // A dual page shows only the name and the number of usable cells, with a blank in place of 0.
    if (side != SIDE_C) {
        std::snprintf(r.count, sizeof r.count, "%d", count);
        LS_SetData(list, 1, row, r.name);
        LS_SetData(list, 2, row, count ? r.count : "");
        LS_SetHStatus(list, row, count ? 0 : kGreyRow);
        return;
    }
    LS_SetData(list, 1, row, r.name);
    LS_SetData(list, 2, row, r.date);
    LS_SetHStatus(list, row, count ? 0 : kGreyRow);
    // The group columns are cleared first, because the loop below writes only the columns that
    // have a cell.
    for (int col = 3; col <= 10; col++) {
        LS_SetData(list, col, row, "");
        LS_SetStatus(list, col, row, kGreyRow);
    }
    for (int g = 0; g < 8; g++) {
        int col = 3 + g;
        const char *text = PaneRegion_GetGrpName(RegionGrp, g);
        if (RegionGrp == 30 || RegionGrp == 31) {
            // These two region groups place main and sub columns in pairs: groups 0 to 3 go to
            // columns 3, 5, 7, 9 and groups 4 to 7 to 4, 6, 8, 10. Group 5 gives 4 + 2 * 1 = 6,
            // next to group 1 in column 5. single_init sets its headings by the same rule.
            col = g < 4 ? 3 + 2 * g : 4 + 2 * (g - 4);
            if (g >= 4)
                text = "Sub";
        } else if (RegionGrp == 35) {
            if (g > 1)
                continue;
            col = 6 + g;
        }
        int present = 0, excluded = 0;
        for (const RegisterFileCell &c : r.cells) {
            if (c.group != g || c.hidden)
                continue;
            if (c.excluded)
                excluded = 1;
            else
                present = 1;
        }
        // One usable cell is enough to show the group normally; it is grey only when the cells
        // found are all excluded.
        if (present || excluded) {
            LS_SetData(list, col, row, text ? text : "");
            LS_SetStatus(list, col, row, present ? 0 : kGreyRow);
        }
    }
    // The changed row may lie in the selected block, so the buttons are worked out again.
    single_buttons();
}

// To be used when the region selection changes, since each row's excluded flags, name and count
// depend on it.
void list_setalldata(int side)
{
    if (!valid_side(side))
        return;
    std::vector<RegisterFileRow> &rows = *kSides[side].list;
    for (int r = 0; r < static_cast<int>(rows.size()); r++)
        list_setdata(rows, r, side);
    if (side == SIDE_C)
        Detail_Redraw = 1;
}

// --- directory listings -------------------------------------------------------

FileDirEntry *file_dirlist(int store, int **count)
{
    const DirListRefs *d = dirlist_of(store);
    if (!d)
        return nullptr;
    if (count)
        *count = d->count;
    return d->list;
}

// Starts a fresh listing and returns before it is complete. The fixed rows are usable at once, and
// they stay if the request fails; the rest is added by dirlist_result.
int get_dirlist(int store)
{
    const DirListRefs *d = dirlist_of(store);
    if (!d || *d->busy)
        return -1;
    *d->count = 0;
    auto fixed = [&](const char *name) {
        copy15(d->list[*d->count].name, name);
        d->list[*d->count].date[0] = 0;
        (*d->count)++;
    };
    // The order is part of the contract with dirlist_result, which sorts names in behind these
    // rows: autoload first, then the default directory.
    if (store == STORE_HDD && file_autoload_pages())
        fixed(FILE_DIR_AUTOLOAD);
    if (store != STORE_CARD)
        fixed(FILE_DIR_DEFAULT);
    char root[320];
    file_store_root(store, root, sizeof root);
    if (File_ExecListDir(root, dirlist_result, store) < 0)
        return -1;
    *d->busy = 1;
    return 0;
}

int get_dirlist_hdd() { return get_dirlist(STORE_HDD); }
int get_dirlist_mc() { return get_dirlist(STORE_CARD); }
int get_dirlist_net() { return get_dirlist(STORE_NETWORK); }

// Starts the listing of a store directory's frame-memory folders. The count is already 0 when the
// request is made, so a failed request leaves an empty list.
int get_folderlist(int store, const char *directory)
{
    // Static because the callback receives its address and reads it for each result. The busy
    // check keeps a second call from rewriting it during a listing.
    static char base[400];
    if (store < STORE_HDD || store > STORE_NETWORK || GettingFolderList)
        return -1;
    FileFolderListMax = 0;
    const char *dir = directory ? directory : "";
    switch (store) {
    case STORE_HDD: std::snprintf(base, sizeof base, "%suser/root/%.15s/FMEMFOL/", GL_RegistDataPath, dir); break;
    case STORE_CARD: std::snprintf(base, sizeof base, "%s/%.15s/FMEMFOL/", GL_ImportDataPath, dir); break;
    default: std::snprintf(base, sizeof base, "/var/nfs/user/root/%.15s/FMEMFOL/", dir); break;
    }
    char request[420];
    std::snprintf(request, sizeof request, "MYHOST:%s", base);
    if (File_ExecListDir(request, folderlist_result, reinterpret_cast<intptr_t>(base)) < 0)
        return -1;
    GettingFolderList = 1;
    return 0;
}

// --- page set-up and drawing --------------------------------------------------

void file_fromto_draw(int side)
{
    if (!valid_side(side))
        return;
    const FileSideRefs &s = kSides[side];
    *s.fromto_redraw = 0;
    int x = side == SIDE_B ? 470 : 120, y = 130;
    char text[32];
    int first = *s.sel + *s.min;
    if (ListNum > 1)
        std::snprintf(text, sizeof text, "%d ... %d", first, first + ListNum - 1);
    else
        std::snprintf(text, sizeof text, "%d", first);
    TDL_FillRectS(x, y, x + 99, y + 18, kFromToBack);
    TDL_Symbol(x, y, text, 7, 0xFFFFFF);
}

void file_detail_base()
{
    TDL_FillRectS(310, 80, 697, 96, 0x003241);
    TDL_FillRectS(310, 97, 697, 146, 0x081928);
    // The bars are already painted, so a selection without a row leaves them blank and no old text
    // remains.
    if (ListSelC < 0 || ListSelC >= static_cast<int>(ListC.size()))
        return;
    char text[40];
    std::snprintf(text, sizeof text, "%d:  %s", ListSelC + ListMinC, ListC[ListSelC].name);
    TDL_SymbolS(320, 84, text, 3, 0xB4FFC8);
    TDL_SymbolS(450, 84, ListC[ListSelC].date, 3, 0xB4FFC8);
}

// Draws at most one of A and B per call; B keeps its flag and is drawn on a later call. C is
// checked on its own.
void file_lists_tick()
{
    if (FromToA_Redraw)
        file_fromto_draw(SIDE_A);
    else if (FromToB_Redraw)
        file_fromto_draw(SIDE_B);
    if (FromToC_Redraw)
        file_fromto_draw(SIDE_C);
}

void file_dual_captions()
{
    // The register has no directories, so its directory button is disabled.
    BT_SetDisable(2, DevA == STORE_REGISTER);
    BT_SetDisable(4, DevB == STORE_REGISTER);
    BT_SetCaption(1, DevStrA);
    BT_SetCaption(2, DirA);
    BT_SetCaption(3, DevStrB);
    BT_SetCaption(4, DirB);
    // Button 5 works from A to B and button 6 from B to A. Towards a store from the register is
    // Save and the other way is Load; between two stores both are Copy.
    const char *l2r = "Copy", *r2l = "Copy";
    if (DevA == STORE_REGISTER) {
        l2r = "Save";
        r2l = "Load";
    } else if (DevB == STORE_REGISTER) {
        l2r = "Load";
        r2l = "Save";
    }
    BT_SetCaption(5, l2r);
    BT_SetCaption(6, r2l);
}

void dual_init()
{
    file_dual_captions();
    // A block is applied to both lists, so it may be no longer than the shorter one: 99 and 50
    // rows give 50. The lower limit of 1 keeps the knob range valid for an empty list.
    ListNumMax = ListMaxA < ListMaxB ? ListMaxA : ListMaxB;
    if (ListNumMax < 1)
        ListNumMax = 1;
    if (ListNum > ListNumMax)
        ListNum = ListNumMax;
    // The knobs work in shown numbers: a minimum of 101 with 99 rows gives 101 to 199.
    NB_SetMinMax(1, ListMinA, ListMinA + ListMaxA - 1);
    NB_SetMinMax(2, ListMinB, ListMinB + ListMaxB - 1);
    NB_SetMinMax(3, 1, ListNumMax);
    NB_SetVar(1, ListSelA + ListMinA);
    NB_SetVar(2, ListSelB + ListMinB);
    NB_SetVar(3, ListNum);
    for (int side : {SIDE_A, SIDE_B}) {
        const FileSideRefs &s = kSides[side];
        LS_SetFromN(s.list_object, *s.sel, ListNum, 3);
        LS_SetALL(s.list_object, ListNum >= ListNumMax ? 1 : 0);
        *s.fromto_redraw = 1;
    }
}

// The same preparation for side C, with headings as well. They must follow the column rules of
// list_setdata, or a group's text would stand under another group's heading.
void single_init()
{
    BT_SetDisable(2, DevC == STORE_REGISTER);
    BT_SetCaption(1, DevStrC);
    BT_SetCaption(2, DirC);
    ListNumMax = ListMaxC < 1 ? 1 : ListMaxC;
    if (ListNum > ListNumMax)
        ListNum = ListNumMax;
    NB_SetMinMax(1, ListMinC, ListMinC + ListMaxC - 1);
    NB_SetMinMax(3, 1, ListNumMax);
    NB_SetVar(1, ListSelC + ListMinC);
    NB_SetVar(3, ListNum);
    LS_SetFromN(1, ListSelC, ListNum, 3);
    LS_SetALL(1, ListNum >= ListNumMax ? 1 : 0);
    FromToC_Redraw = 1;
    Detail_Redraw = 1;
    static const char *const kBlank = "";
    // Clears headings left by another region group, since some groups name fewer than eight
    // columns.
    for (int col = 3; col <= 10; col++)
        LS_SetHeadStr(1, col, kBlank);
    for (int g = 0; g < 8; g++) {
        const char *name = PaneRegion_GetGrpName(RegionGrp, g);
        if (RegionGrp == 30 || RegionGrp == 31)
            LS_SetHeadStr(1, g < 4 ? 3 + 2 * g : 4 + 2 * (g - 4), g < 4 ? name : "Sub");
        else if (RegionGrp == 35) {
            if (g < 2)
                LS_SetHeadStr(1, 6 + g, name);
        } else
            LS_SetHeadStr(1, 3 + g, name);
    }
    single_buttons();
}

void single_buttons()
{
    // The folder-aware frame-memory File Edit page keeps its rows apart from
    // these and offers Rename and Delete for any block of a side with rows.
    if (GL_NowPage == 0x71510201u)
        return;
    // For these region groups, and for more of them when the source is the register, buttons 3 and
    // 4 stay disabled whatever the rows hold.
    bool none = RegionGrp == 24 || RegionGrp == 25;
    if (DevC == STORE_REGISTER)
        none = none || RegionGrp <= 3 || (RegionGrp >= 20 && RegionGrp <= 23) || RegionGrp == 40;
    if (none) {
        BT_SetDisable(3, 1);
        BT_SetDisable(4, 1);
        return;
    }
    // Button 3 depends on the first row of the block alone, while button 4 needs a usable cell in
    // any of its rows. existnum returns 0 past the end of the list, so the loop needs no limit of
    // its own.
    BT_SetDisable(3, existnum(SIDE_C, ListSelC) ? 0 : 1);
    int any = 0;
    for (int r = ListSelC; r < ListSelC + ListNum && !any; r++)
        any = existnum(SIDE_C, r);
    BT_SetDisable(4, any ? 0 : 1);
}

// --- selection and pull-downs ---------------------------------------------------

int dual_listA_sel(int row) { return list_sel(SIDE_A, row); }
int dual_listB_sel(int row) { return list_sel(SIDE_B, row); }
int single_list_sel(int row) { return list_sel(SIDE_C, row); }
int dual_knob_listA(int number) { return knob_list(SIDE_A, number); }
int dual_knob_listB(int number) { return knob_list(SIDE_B, number); }
int single_knob_list(int number) { return knob_list(SIDE_C, number); }
int dual_knob_num(int n) { return knob_num(n, true); }
int single_knob_num(int n) { return knob_num(n, false); }
// Takes the number of the touched list, because either list's all mark can set both sides.
int dual_list_all(int list) { return list_all(list, true); }
int single_list_all() { return list_all(1, false); }

int dual_devA_sel() { return dev_sel(SIDE_A, 110, &DevA_PaneID); }
int dual_devB_sel() { return dev_sel(SIDE_B, 460, &DevB_PaneID); }
int single_dev_sel() { return dev_sel(SIDE_C, 110, &DevC_PaneID); }
int dual_devA_change(int id) { return dev_change(SIDE_A, id); }
int dual_devB_change(int id) { return dev_change(SIDE_B, id); }
int single_dev_change(int id) { return dev_change(SIDE_C, id); }
// The directory pull-down is refused for the register, which has no directory list.
int dual_dirA_sel() { return DevA == STORE_REGISTER ? -1 : dir_sel(SIDE_A, 210, &DirA_PaneID); }
int dual_dirB_sel() { return DevB == STORE_REGISTER ? -1 : dir_sel(SIDE_B, 560, &DirB_PaneID); }
int single_dir_sel() { return DevC == STORE_REGISTER ? -1 : dir_sel(SIDE_C, 210, &DirC_PaneID); }
int dual_dirA_change(int id) { return dir_change(SIDE_A, id); }
int dual_dirB_change(int id) { return dir_change(SIDE_B, id); }
int single_dir_change(int id) { return dir_change(SIDE_C, id); }
int dual_detailA_sel() { return detail_sel(SIDE_A); }
int dual_detailB_sel() { return detail_sel(SIDE_B); }

// Returns the state to its starting values: B on the disk, A and C on the register. Directory
// entries are only made unreachable by zero counts, and clearing the busy flags lets new listings
// start.
void file_lists_Reset()
{
    for (int side = SIDE_A; side <= SIDE_C; side++) {
        const FileSideRefs &s = kSides[side];
        s.list->clear();
        *s.dev = side == SIDE_B ? STORE_HDD : STORE_REGISTER;
        *s.devstr = FileStoreCaption[*s.dev];
        for (char *d : {s.dir, s.dir_hdd, s.dir_mc, s.dir_net})
            copy15(d, FILE_DIR_DEFAULT);
        *s.min = 1;
        *s.max = *s.sel = 0;
        *s.find_id = -1;
        *s.fromto_redraw = 0;
    }
    ListNum = ListNumMax = 1;
    RegisterInitFunc = nullptr;
    Detail_Redraw = 0;
    DirListHDDMax = DirListMCMax = DirListNetMax = 0;
    GettingDirListHDD = GettingDirListMC = GettingDirListNet = 0;
    FileFolderListMax = GettingFolderList = 0;
    AllLoadCount = 1;
    DevA_PaneID = DevB_PaneID = DevC_PaneID = DirA_PaneID = DirB_PaneID = DirC_PaneID = 0;
}

// The directory pane for pages that keep their own list. Answers are row + 1, at most
// DIRLIST_HDD_MAX rows are offered so the closing entry fits, and a null current name marks none
// of them.
int file_dir_list_pane(const FileDirEntry *list, int count, const char *current, int x, int y)
{
    static PaneChoice choices[DIRLIST_HDD_MAX + 1];
    if (!list || count <= 0)
        return -1;
    const int n = count < DIRLIST_HDD_MAX ? count : DIRLIST_HDD_MAX;
    for (int i = 0; i < n; i++)
        choices[i] = {i + 1, list[i].name, current && !std::strcmp(list[i].name, current) ? 1 : 0};
    choices[n] = {-1, nullptr, 0};
    return PaneDirectory_Create(choices, x, y, current);
}

// A store pull-down without the register; the disk is optional and the network needs to be
// mounted. The array holds exactly three stores and the closing entry, so another store needs a
// larger one.
int file_store_pulldown(bool hdd, int x, int y)
{
    static PaneChoice choices[4];
    int n = 0;
    if (hdd)
        choices[n++] = {FileStorePullDownId[STORE_HDD], FileStoreCaption[STORE_HDD], 0};
    choices[n++] = {FileStorePullDownId[STORE_CARD], FileStoreCaption[STORE_CARD], 0};
    if (GL_NFS_Mounted)
        choices[n++] = {FileStorePullDownId[STORE_NETWORK], FileStoreCaption[STORE_NETWORK], 0};
    choices[n] = {-1, nullptr, 0};
    return PanePullDown_Create(choices, x, y);
}
