// The Unit ID Copy and Group ID Copy pages.
#include "qx2/pages/file/pc_file_idcopy.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/file_xfer.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

// Copies the directories stored for one unit or group id onto another id, from the store directory
// on side A to the one on side B. Both pages run the same functions, told apart by an IdCopyKind.
// init_side sizes the rows, list_init queues directory listings and listdir_exec starts them; each
// reported path is then parsed and filed under its id's row by listdir_tly. A confirmed copy first
// collects removals in a gate and copy pairs in a list, and start_copies sends the pairs once the
// removals have ended. The chosen stores and directories are globals shared with other code of the
// File pages, so entering a page may correct them.
std::vector<IdCopyRow> UnitCpListA, UnitCpListB, GroupCpListA, GroupCpListB;
int UnitCpListMaxA = 4, UnitCpListMaxB = 4, UnitCpListSelA = 0, UnitCpListSelB = 0;
int GroupCpListMaxA = 17, GroupCpListMaxB = 17, GroupCpListSelA = 0, GroupCpListSelB = 0;
XferNode *FileXferUnitCpList = nullptr, *FileXferGroupCpList = nullptr;
// A pane id of 0 means that no such pane is open. The DirID values hold the label of the last
// started listing, which page_proc compares with the label of an arriving status.
int UnitCpListDirID = 0, UnitCopy_PaneID = 0, GroupCpListDirID = 0, GroupCopy_PaneID = 0;
// Set by mark_detail and cleared by detail_draw on the next MSG_TICK, so many changes between two
// ticks, such as a burst of listed directories, cost one drawing per side.
int DetailA_Redraw = 0, DetailB_Redraw = 0;

#define IDCP_BT(bid, cap, x, y, w, h, cmd)                                                                           \
    {.id = bid, .caption = cap, .type = BT_JMP, .x1 = x, .y1 = y, .x2 = (x) + (w), .y2 = (y) + (h),               \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
// The ids are used by init_side: 1 and 2 carry the store and directory captions of side A, 3 and 4
// those of side B. Changing an id here means changing it there.
#define IDCP_BUTTONS                                                                                               \
    {IDCP_BT(1, "HDD", 100, 80, 88, 39, "LOCAL@File@Single@Device A#*"),                                        \
     IDCP_BT(2, "SYSTEM", 200, 80, 88, 39, "LOCAL@File@Single@Dir A#*"),                                        \
     IDCP_BT(3, "HDD", 450, 80, 88, 39, "LOCAL@File@Single@Device B#*"),                                        \
     IDCP_BT(4, "SYSTEM", 550, 80, 88, 39, "LOCAL@File@Single@Dir B#*"),                                        \
     IDCP_BT(5, "Copy", 357, 210, 84, 65, "LOCAL@File@Single@L to R#*"),                                        \
     {}}
const ButtonDef bt_file_unitcpdual[] = IDCP_BUTTONS;
const ButtonDef bt_file_groupcpdual[] = IDCP_BUTTONS;
#undef IDCP_BUTTONS
#undef IDCP_BT

// A list's id is its side plus 1, which the LS_ calls of this code rely on. Four rows are shown at
// a time, so the 17 rows of the group page have to be scrolled.
#define IDCP_LISTS                                                                                                 \
    {{.id = 1, .columns = 2, .rows = 4, .x = 120, .y = 190, .caption = {"No", "Name"}, .width = {40, 140},       \
      .single = 1, .scroll_top = 190, .scroll_bottom = 286},                                                      \
     {.id = 2, .columns = 2, .rows = 4, .x = 470, .y = 190, .caption = {"No", "Name"}, .width = {40, 140},       \
      .single = 1, .scroll_top = 190, .scroll_bottom = 286},                                                      \
     {}}
const ListDef ls_file_unitcpdual[] = IDCP_LISTS;
const ListDef ls_file_groupcpdual[] = IDCP_LISTS;
#undef IDCP_LISTS

// Knob ids also equal the side plus 1. init_side sets the range again to 1 up to the kind's row
// count, which lets the same table serve 4 units and 17 groups.
#define IDCP_KNOBS                                                                                                 \
    {{1, "List L", 16, 1, 4, "Panel@Common@Knob0", 7},                                                            \
     {2, "List R", 16, 1, 4, "Panel@Common@Knob1", 7},                                                            \
     {-1, nullptr, 0, 0, 0, nullptr, 0}}
const KnobDef nb_file_unitcpdual[] = IDCP_KNOBS;
const KnobDef nb_file_groupcpdual[] = IDCP_KNOBS;
#undef IDCP_KNOBS

const PageProcDef pc_file_unitcp = {pc_file_unitcp_proc, pc_file_unitcp_create};
const PageProcDef pc_file_groupcp = {pc_file_groupcp_proc, pc_file_groupcp_create};

namespace {

// Switcher categories: columns 0-11 of group 0 (those with an id); effects
// processor categories: columns 0-3 of group 1.
constexpr int kSwrColumns = 12, kVqeColumns = 4;
// The switcher category whose data can also lie in folders below "FMEMFOL/"; copy_category repeats
// the removal and the copy in each folder for it.
constexpr int kFrameMemColumn = 9;

// Where the twins differ.
struct IdCopyKind {
    const char *title;       // the confirmation pane's title
    const char *row_format;  // a row's name
    int rows;                // rows of a side
    int first_id;            // the id the first row's name shows
    int region_grp;          // category row of the region pane
    bool unit_restricted;    // switcher parts copied only between units 1 and 2
    const char *removed_log; // the log line of a freed entry
    std::vector<IdCopyRow> *list[2];
    int *max[2], *sel[2];
    XferNode **listing;
    int *listing_id, *pane_id;
    int (*name2row)(const char *name);
    int (*target)(const char *name, int row, char *out, size_t size);
};

// Unit ids count from 1, so row 0 is "Unit ID 1" and row 3 is "Unit ID 4".
const IdCopyKind kUnit = {
    "Unit ID Copy", "Unit ID %d", 4, 1, 24, true, "unit id copy cell removed (no=%d main=%d sub=%d dev=%d)",
    {&UnitCpListA, &UnitCpListB}, {&UnitCpListMaxA, &UnitCpListMaxB}, {&UnitCpListSelA, &UnitCpListSelB},
    &FileXferUnitCpList, &UnitCpListDirID, &UnitCopy_PaneID, unitcp_name2row, unitcp_target_name,
};
// Group ids count from 0, so row 0 is "Group ID 0" and row 16 is "Group ID 16", while the number
// column beside them still runs from 1 to 17.
const IdCopyKind kGroup = {
    "Group ID Copy", "Group ID %d", 17, 0, 25, false, "group id copy cell removed (no=%d main=%d sub=%d dev=%d)",
    {&GroupCpListA, &GroupCpListB}, {&GroupCpListMaxA, &GroupCpListMaxB}, {&GroupCpListSelA, &GroupCpListSelB},
    &FileXferGroupCpList, &GroupCpListDirID, &GroupCopy_PaneID, groupcp_name2row, groupcp_target_name,
};

bool is(intptr_t text, const char *s) { return text && std::strcmp(MsgText(text), s) == 0; }

// A request of the file-transfer client still works on `list`.
bool list_busy(XferNode **list)
{
    // The address of the list's head pointer is compared, not its nodes, so each list must stay
    // one fixed variable for a request to be recognised as working on it.
    for (const FileRequest *r = QueueRoot; r; r = r->next)
        if (r->list == list)
            return true;
    return false;
}


// The decimal value of `count` digits at `text` (count 0: every leading
// digit, at least one); -1 when they are not all digits.
int digits(const char *text, size_t count)
{
    int value = 0;
    size_t n = 0;
    for (; text[n] >= '0' && text[n] <= '9' && (count == 0 || n < count); n++) {
        // Tested before the multiplication, this bounds the result to 999999 and keeps the int
        // from overflowing: 99999 may still take a digit, 100000 may not. Leading zeros do not
        // count towards the bound.
        if (value > 99999)
            return -1;
        value = value * 10 + (text[n] - '0');
    }
    // A fixed count must be met in full: with count 3, "016" gives 16 but "16_" gives -1. With
    // count 0, whatever follows the leading digits is ignored.
    if (n == 0 || (count && n != count))
        return -1;
    return value;
}

const FileSideRefs &side_refs(int side) { return *file_side(side == 0 ? SIDE_A : SIDE_B); }

// The region id of a category column of a group, 0 when it has none.
int category_id(const IdCopyKind &k, int group, int column)
{
    return PaneRegion_GetGrpID(k.region_grp, group, column);
}
const char *category_key(const IdCopyKind &k, int group, int column)
{
    // A missing key becomes an empty string, so callers can compare it or build a path from it
    // without a null test.
    const char *key = PaneRegion_GetGrpFIRegion(k.region_grp, group, column);
    return key ? key : "";
}
bool chosen(const IdCopyKind &k, int group, int column)
{
    // A column without a region id is never chosen, so gaps in the group table drop out of the
    // listing, the lighting and the copy alike.
    const int id = category_id(k, group, column);
    return id != 0 && PaneRegion_IsSelected(k.region_grp, id) != 0;
}
bool valid_column(int group, int column)
{
    return column >= 0 && column < (group == 0 ? kSwrColumns : kVqeColumns);
}

// The store-relative part of a side's paths: the store root and its
// directory, as the listings name them ("" for a store without one).
void side_prefix(int side, char *out, size_t size)
{
    // The prefix ends in a slash, which on_side needs to find the category right behind it. An
    // empty result is the sign for a store without directories and has to be tested before the
    // prefix is used.
    const FileSideRefs &s = side_refs(side);
    switch (*s.dev) {
    case STORE_HDD: std::snprintf(out, size, "%suser/root/%.15s/", GL_RegistDataPath, s.dir); break;
    case STORE_CARD: std::snprintf(out, size, "%s%.15s/", GL_ImportDataPath, s.dir); break;
    case STORE_NETWORK: std::snprintf(out, size, "/var/nfs/user/root/%.15s/", s.dir); break;
    default: out[0] = 0; break;
    }
}

// "MYHOST:" + the side's prefix + `what` + "/", empty for another store.
int side_path(int side, const char *what, char *out, size_t size)
{
    char prefix[400];
    side_prefix(side, prefix, sizeof prefix);
    if (!prefix[0]) {
        out[0] = 0;
        return -1;
    }
    // snprintf returns the length the full text would have had, so a path that does not fit is
    // reported as -1. Callers drop it then, because a shortened path would name another directory
    // in a removal or a copy.
    const int n = std::snprintf(out, size, "MYHOST:%s%s/", prefix, what);
    return n < 0 || static_cast<size_t>(n) >= size ? -1 : 0;
}
int side_folder_path(int side, const char *folder, char *out, size_t size)
{
    std::string what = std::string("FMEMFOL/") + folder;
    return side_path(side, what.c_str(), out, size);
}

// Empties the entries but keeps the rows themselves, so ids, names and list size stay valid. The
// log is wanted when the page is left and not when a side is merely listed again.
void free_side(const IdCopyKind &k, int side, bool log)
{
    std::vector<IdCopyRow> &rows = *k.list[side];
    for (size_t r = 0; r < rows.size(); r++) {
        if (log)
            for (const IdCopyEntry &e : rows[r].entries)
                Log_Output(1, LOGMOD_PAGES, k.removed_log, static_cast<int>(r), e.group, e.column,
                           *side_refs(side).dev);
        rows[r].entries.clear();
    }
}

bool row_dimmed(const IdCopyKind &k, const IdCopyRow &row)
{
    // An entry lights its row when it was marked chosen at the last update and its category is
    // chosen now. A row without entries is therefore dimmed, and a newly chosen category lights
    // nothing until list_setalldata has refreshed the marks.
    for (const IdCopyEntry &e : row.entries)
        if (e.chosen && chosen(k, e.group, e.column))
            return false;
    return true;
}

void detail_draw(const IdCopyKind &k, int side)
{
    // The left edge equals that of the side's list. Both areas are filled before the selection is
    // tested, so an invalid selection leaves an empty detail box and not the text of the previous
    // row.
    const int x = side == 0 ? 120 : 470;
    TDL_FillRectS(x, 124, x + 180, 140, 0x003241);
    TDL_FillRectS(x, 140, x + 180, 180, 0x081928);
    const std::vector<IdCopyRow> &rows = *k.list[side];
    const int sel = *k.sel[side];
    if (sel >= 0 && sel < static_cast<int>(rows.size())) {
        char text[40];
        std::snprintf(text, sizeof text, "%d:  %s", sel + 1, rows[sel].name);
        TDL_SymbolS(x + 10, 128, text, 3, 0xB4FFC8);
        for (int g = 0; g < 2; g++) {
            bool any = false, lit = false;
            // One lit category is enough to light the whole "SWR" or "VQE" label; a group without
            // entries in this row gets no label at all. The live region selection is asked here,
            // not the stored mark.
            for (const IdCopyEntry &e : rows[sel].entries)
                if (e.group == g) {
                    any = true;
                    lit = lit || chosen(k, e.group, e.column);
                }
            if (any)
                TDL_SymbolS(x + (g == 0 ? 20 : 60), 144, g == 0 ? "SWR" : "VQE", 2, lit ? 0xFFFFFF : 0x464646);
        }
    }
    TDL_UpdateRect(x, 124, x + 180, 180);
    (side == 0 ? DetailA_Redraw : DetailB_Redraw) = 0;
}

void mark_detail(int side) { (side == 0 ? DetailA_Redraw : DetailB_Redraw) = 1; }

void list_setstatus(const IdCopyKind &k, int side)
{
    std::vector<IdCopyRow> &rows = *k.list[side];
    // Only the dimming is updated. After a change of the region selection list_setalldata has to
    // run first, as row_dimmed also reads the stored marks.
    for (size_t r = 0; r < rows.size(); r++)
        LS_SetHStatus(side + 1, static_cast<int>(r), row_dimmed(k, rows[r]) ? 1 : 0);
    LS_RedrawData(side + 1);
}

void list_setalldata(const IdCopyKind &k, int side)
{
    for (IdCopyRow &row : *k.list[side])
        for (IdCopyEntry &e : row.entries)
            e.chosen = chosen(k, e.group, e.column) ? 1 : 0;
    mark_detail(side);
}

// Prepares a side without touching the stores: captions, row names, list, knob and selection. It
// has to run before listings arrive, since cell_add refuses a row that does not exist yet. Entries
// already held survive the resize to the same count; list_init is what drops them.
void init_side(const IdCopyKind &k, int side)
{
    const FileSideRefs &s = side_refs(side);
    BT_SetCaption(side == 0 ? 1 : 3, *s.devstr);
    BT_SetCaption(side == 0 ? 2 : 4, s.dir);
    BT_SetCaption(5, "Copy");
    std::vector<IdCopyRow> &rows = *k.list[side];
    rows.resize(static_cast<size_t>(k.rows));
    LS_ClearData(side + 1);
    for (int r = 0; r < k.rows; r++) {
        std::snprintf(rows[r].number, sizeof rows[r].number, "%d", r + 1);
        // The name uses the kind's first id, the number does not: row 5 of the group page is
        // number 6 with the name "Group ID 5".
        std::snprintf(rows[r].name, sizeof rows[r].name, k.row_format, r + k.first_id);
        LS_SetData(side + 1, 0, r, rows[r].number);
        LS_SetData(side + 1, 1, r, rows[r].name);
        // Every row starts dimmed and is lit by cell_add once a directory for a chosen category
        // has been filed in it.
        LS_SetHStatus(side + 1, r, 1);
    }
    LS_SetNData(side + 1, k.rows);
    *k.max[side] = k.rows;
    *k.sel[side] = 0;
    // The knob counts from 1 while rows count from 0, hence the value 1 for the first row here and
    // the shift by one in select_row and page_proc.
    NB_SetMinMax(side + 1, 1, k.rows);
    NB_SetVar(side + 1, 1);
    LS_SetNowLine(side + 1, 0);
    LS_RedrawData(side + 1);
    mark_detail(side);
}

// The listings of the page's request list that have ended, dropped while
// no request works on the list; those queued and not yet run stay.
void forget_ended_listings(const IdCopyKind &k)
{
    if (list_busy(k.listing))
        return;
    for (XferNode *n = *k.listing; n;) {
        // The successor is read first, because the node may no longer exist after the removal.
        XferNode *next = n->next;
        if (n->state != XFER_NEW)
            File_XferList_Remove(k.listing, n->source, n->destination);
        n = next;
    }
}

// A listing of `path` queued or under way: its directories are filed on
// every side that shows that store and directory when they arrive, so a
// second listing of it would only bring them twice.
bool listing_pending(const IdCopyKind &k, const char *path)
{
    for (const XferNode *n = *k.listing; n; n = n->next)
        if (n->state < XFER_DONE && std::strcmp(n->source, path) == 0)
            return true;
    return false;
}

void list_init(const IdCopyKind &k, int side)
{
    // The old entries go before new listings are queued, so directories that have vanished from
    // the store do not remain in the rows. The listings are only queued here; listdir_exec has to
    // follow to start them.
    free_side(k, side, false);
    forget_ended_listings(k);
    const FileSideRefs &s = side_refs(side);
    // Categories are walked through the switcher group. The entries of both groups can come from
    // one listing, since name2info tells them apart by the start of the subdirectory's name.
    for (int c = 0; c < kSwrColumns; c++) {
        if (!category_id(k, 0, c))
            continue;
        char path[512];
        if (side_path(side, category_key(k, 0, c), path, sizeof path) == 0 && !listing_pending(k, path))
            File_XferList_Add(k.listing, path, "");
    }
    switch (*s.dev) {
    case STORE_HDD: get_dirlist_hdd(); break;
    case STORE_CARD: get_dirlist_mc(); break;
    case STORE_NETWORK: get_dirlist_net(); break;
    default: break;
    }
    // Folders are fetched for side A alone, because copy_category walks the folders of the source.
    if (side == 0 && SYS_FmemV6)
        get_folderlist(*s.dev, s.dir);
    int &sel = *k.sel[side];
    // The upper limit is applied before the lower one, so that a limit of 0 ends at row 0: the
    // selection first becomes -1 and is then raised to 0.
    if (sel >= *k.max[side])
        sel = *k.max[side] - 1;
    if (sel < 0)
        sel = 0;
    list_setstatus(k, side);
}

int listdir_exec(const IdCopyKind &k)
{
    // An empty list is normal when the wanted listings are already under way; the -1 then only
    // says that nothing was started, and the page ignores it.
    if (!*k.listing)
        return -1;
    const int label = File_ExecListDirList(k.listing, nullptr, 0);
    if (label < 0) {
        Log_Output(3, LOGMOD_PAGES, "%s: the directory listings could not be started", k.title);
        // The queued nodes are dropped on failure, since forget_ended_listings keeps nodes in the
        // state XFER_NEW and they would go on counting as pending.
        File_XferList_RemoveAll(k.listing);
        return -1;
    }
    *k.listing_id = label;
    return 0;
}

// The last two components of a listed directory path ending in a slash:
// the category and the subdirectory. 0, or -1 when there are not two.
int split_path(const char *path, std::string *category, std::string *sub)
{
    // Worked from the end: "/root/CAT/SUB/" loses its last slash, the last remaining slash gives
    // "SUB" and the one before it gives "CAT". A path such as "CAT/SUB/" is refused, as a slash in
    // front of the category is required.
    std::string p = path ? path : "";
    if (p.empty() || p.back() != '/')
        return -1;
    p.pop_back();
    const size_t last = p.rfind('/');
    if (last == std::string::npos || last + 1 >= p.size())
        return -1;
    *sub = p.substr(last + 1);
    // With the slash at position 0 the expression last - 1 would wrap round to the largest value
    // and rfind would search the whole string, so this case is settled beforehand.
    const size_t before = last == 0 ? std::string::npos : p.rfind('/', last - 1);
    if (before == std::string::npos || before + 1 >= last)
        return -1;
    *category = p.substr(before + 1, last - before - 1);
    return 0;
}

int name2info(const IdCopyKind &k, const char *path, IdCopyEntry *entry)
{
    std::string category, sub;
    if (!entry || split_path(path, &category, &sub) < 0)
        return -1;
    // A long name is dropped and not cut, because copy_category builds the source path from the
    // stored name and a cut one would point to a different directory.
    if (sub.size() > 15) {
        Log_Output(3, LOGMOD_PAGES, "%s: %s dropped, its name is longer than 15 characters", k.title, path);
        return -1;
    }
    int group;
    if (!strncasecmp(sub.c_str(), "SWR", 3))
        group = 0;
    else if (!strncasecmp(sub.c_str(), "VQE", 3))
        group = 1;
    else
        return -1;
    const int columns = group == 0 ? kSwrColumns : kVqeColumns;
    for (int c = 0; c < columns; c++) {
        // The first column with an id and a matching key wins, compared without regard to case. A
        // subdirectory whose category is not in the table yields -1 and appears in no row.
        if (!category_id(k, group, c) || strcasecmp(category.c_str(), category_key(k, group, c)))
            continue;
        *entry = IdCopyEntry{};
        entry->group = group;
        entry->column = c;
        std::snprintf(entry->name, sizeof entry->name, "%s", sub.c_str());
        entry->chosen = chosen(k, group, c) ? 1 : 0;
        return 0;
    }
    return -1;
}

int cell_add(const IdCopyKind &k, int side, const IdCopyEntry *entry)
{
    if (side < 0 || side > 1 || !entry || !valid_column(entry->group, entry->column))
        return -1;
    // The row comes from the id inside the directory's name, so the caller cannot choose it. Names
    // without a usable id are refused here.
    const int row = k.name2row(entry->name);
    std::vector<IdCopyRow> &rows = *k.list[side];
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return -1;
    IdCopyEntry e = *entry;
    e.chosen = chosen(k, e.group, e.column) ? 1 : 0;
    std::vector<IdCopyEntry> &entries = rows[row].entries;
    bool replaced = false;
    // A directory reported again replaces its old entry. Appending it would make copy_category
    // queue the same removal and the same copy twice.
    for (IdCopyEntry &old : entries)
        if (old.group == e.group && old.column == e.column && !std::strcmp(old.name, e.name)) {
            old = e;
            replaced = true;
        }
    if (!replaced)
        entries.push_back(e);
    list_setstatus(k, side);
    mark_detail(side);
    return 0;
}

// The path lies in the side's store and directory, directly below one of
// its category directories.
bool on_side(int side, const char *path)
{
    char prefix[400];
    side_prefix(side, prefix, sizeof prefix);
    if (!prefix[0] || !path)
        return false;
    // The prefix is looked for anywhere in the path, so a host part in front of it does not
    // matter.
    const char *at = std::strstr(path, prefix);
    if (!at)
        return false;
    const char *rest = at + std::strlen(prefix);
    const char *slash = std::strchr(rest, '/');
    if (!slash || slash == rest)
        return false;
    const char *end = std::strchr(slash + 1, '/');
    // Exactly two components may follow the prefix: "CAT/SUB/" passes, while "CAT/" and
    // "FMEMFOL/NAME/SUB/" fail. Directories lying inside a frame-memory folder thus never become
    // entries of their own.
    return end && end != slash + 1 && end[1] == 0;
}

int listdir_set(const IdCopyKind &k, const char *path, int side, const IdCopyEntry *entry)
{
    if (side < 0 || side > 1 || !on_side(side, path))
        return -1;
    return cell_add(k, side, entry);
}

int listdir_tly(const IdCopyKind &k, const char *path)
{
    IdCopyEntry entry;
    if (name2info(k, path, &entry) < 0)
        return -1;
    // Both sides are tried without stopping at the first success, because two sides showing the
    // same directory share a single listing. One side that takes the entry is enough for a result
    // of 0.
    const int a = listdir_set(k, path, 0, &entry);
    const int b = listdir_set(k, path, 1, &entry);
    return a == 0 || b == 0 ? 0 : -1;
}

// Path builders: the category paths of side A (source) and B (target).
int setsrccmd(const char *category, char *out, size_t size) { return side_path(0, category, out, size); }
int setdstcmd(const char *category, char *out, size_t size) { return side_path(1, category, out, size); }
int setsrcfoldercmd(const char *folder, char *out, size_t size) { return side_folder_path(0, folder, out, size); }
int setdstfoldercmd(const char *folder, char *out, size_t size) { return side_folder_path(1, folder, out, size); }

bool same_place()
{
    return DevA == DevB && !std::strcmp(DirA, DirB);
}

int copy_sel(const IdCopyKind &k)
{
    const std::vector<IdCopyRow> &a = *k.list[0];
    const int sa = *k.sel[0], sb = *k.sel[1];
    // A dimmed source row has nothing chosen to copy, so no question is asked. The target row may
    // be empty or dimmed, as its contents do not matter.
    if (sa < 0 || sa >= static_cast<int>(a.size()) || row_dimmed(k, a[sa]))
        return -1;
    // The target is removed before copying, so copying a row onto itself would destroy its source.
    // Within one directory different rows are allowed, for example from unit 1 to unit 2.
    if (same_place() && sa == sb) {
        PaneMessage_Create("Error", 2,
                           "The Source and the target are the same\ndirectory.\n\nPlease change the source or the "
                           "target\ndirectory.");
        return -1;
    }
    *k.pane_id = PaneYesNo_Create(k.title, 1,
                                  "This operation will cause the contents of \ntarget directory will be cleared "
                                  "before copying\nfiles.\n\n\nContinue?");
    return 0;
}

// ---- the copy: removals first, the directory copies once all have ended ----

// The removals of the running copy: the directory copies leave once every
// one has ended.
RemovalGate IdCopyGate = {"id copy", nullptr, {}, 0};
// The directory copies: collected with the removals, sent once every
// removal has ended. A list of their own, as other File pages may use the
// common transfer list while the removals run.
XferNode *IdCopyXferList = nullptr;

// The end of the directory copies: failed copies go to the error list and
// the error page opens.
int copies_done(int, intptr_t)
{
    // Cleared first, so the error page shows the failures of this copy and none of an earlier
    // operation.
    Err_Clear();
    int errors = 0;
    for (const XferNode *n = IdCopyXferList; n; n = n->next)
        if (n->state == XFER_ERROR) {
            Err_Add("%s", n->message);
            errors++;
        }
    if (errors)
        GL_CreatePage = PAGE_ERROR;
    return errors ? 1 : 0;
}

void start_copies()
{
    // The list stays empty when no source entry belonged to a chosen category or none gave a
    // target name.
    if (!IdCopyXferList) {
        Log_Output(1, LOGMOD_PAGES, "id copy: nothing to copy");
        return;
    }
    if (File_ExecCopydirList(&IdCopyXferList, copies_done, 0) < 0) {
        Log_Output(3, LOGMOD_PAGES, "id copy: the directory copies could not be started");
        Err_Clear();
        // The removals have already ended at this point, so each source is reported as not
        // started. The names are read from the nodes and must be collected before the list is
        // emptied.
        for (const XferNode *n = IdCopyXferList; n; n = n->next)
            Err_Add("%s: NG(not started)", n->source);
        File_XferList_RemoveAll(&IdCopyXferList);
        GL_CreatePage = PAGE_ERROR;
    }
}

void remove_dir(const char *path) { removal_gate_rmdir(&IdCopyGate, path); }

// One category of the walk: the removals and the copy pairs of every
// source entry of group `g`, column `c`.
void copy_category(const IdCopyKind &k, int g, int c)
{
    const std::vector<IdCopyRow> &a = *k.list[0];
    const int sa = *k.sel[0], sb = *k.sel[1];
    const char *key = category_key(k, g, c);
    char src[512], dst[512];
    // Both paths have to be complete before anything is queued, so that no target is removed for
    // which there is no source path.
    if (setsrccmd(key, src, sizeof src) < 0 || setdstcmd(key, dst, sizeof dst) < 0)
        return;
    for (const IdCopyEntry &e : a[sa].entries) {
        if (e.group != g || e.column != c)
            continue;
        char target[32];
        // The target keeps the source's name apart from the id: a unit entry "SWRabcd001" copied
        // to row 1 becomes "SWRabcd002", a group entry "SWR003abcd" copied to row 5 becomes
        // "SWR005abcd".
        if (k.target(e.name, sb, target, sizeof target) < 0) {
            Log_Output(3, LOGMOD_PAGES, "%s: %s gives no target name", k.title, e.name);
            continue;
        }
        const std::string rm = std::string(dst) + target + "/";
        // The removal takes the whole target directory, so files that exist only there do not
        // survive among the copied ones. It goes to the gate while the copy waits in
        // IdCopyXferList.
        remove_dir(rm.c_str());
        File_XferList_Add(&IdCopyXferList, (std::string(src) + e.name + "/").c_str(), (std::string(dst) + target).c_str());
        if (g == 0 && c == kFrameMemColumn && SYS_FmemV6)
            for (int f = 0; f < FileFolderListMax && f < FILE_FOLDERLIST_MAX; f++) {
                char fsrc[512], fdst[512];
                if (setsrcfoldercmd(FileFolderList[f], fsrc, sizeof fsrc) < 0 ||
                    setdstfoldercmd(FileFolderList[f], fdst, sizeof fdst) < 0)
                    continue;
                remove_dir((std::string(fdst) + target + "/").c_str());
                File_XferList_Add(&IdCopyXferList, (std::string(fsrc) + e.name + "/").c_str(),
                                  (std::string(fdst) + target).c_str());
            }
    }
}

int copy_exec(const IdCopyKind &k, int answer)
{
    *k.pane_id = 0;
    if (answer != 1)
        return -1;
    // The gate and the copy list exist once for both pages, so a copy started on the unit page
    // also blocks one on the group page. Starting anyway would empty a list that is still being
    // worked on.
    if (removal_gate_pending(&IdCopyGate) > 0 || list_busy(&IdCopyXferList)) {
        Log_Output(3, LOGMOD_PAGES, "%s refused: the last copy has not ended", k.title);
        return -1;
    }
    const std::vector<IdCopyRow> &a = *k.list[0];
    const int sa = *k.sel[0], sb = *k.sel[1];
    // The rows are read again instead of being carried over from copy_sel, as the selection is
    // shared state that may have changed while the pane was open.
    if (sa < 0 || sa >= static_cast<int>(a.size()) || sb < 0 || sb >= *k.max[1])
        return -1;
    RefreshScreen();
    // Nodes of the previous, finished copy stay in the list after it ends, so they are dropped
    // before new pairs are added; otherwise they would be sent again.
    File_XferList_RemoveAll(&IdCopyXferList);
    if (removal_gate_begin(&IdCopyGate, start_copies) < 0)
        return -1;
    // Rows 0 and 1 are units 1 and 2. When either side is unit 3 or 4, the switcher part is left
    // out and only the effects processors' part is copied.
    const bool units_ok = !k.unit_restricted || (sa <= 1 && sb <= 1);
    for (int c = 0; c < kSwrColumns; c++) {
        const int id = category_id(k, 0, c);
        if (!id)
            continue;
        if (units_ok && chosen(k, 0, c))
            copy_category(k, 0, c);
        // The effects processors' part of the same category: its id is the
        // switcher's plus 16.
        for (int v = 0; v < kVqeColumns; v++)
            if (category_id(k, 1, v) == id + 16 && chosen(k, 1, v))
                copy_category(k, 1, v);
    }
    // Closed after the last removal and the last copy pair have been collected, so that
    // start_copies finds a complete list.
    removal_gate_close(&IdCopyGate);
    return 0;
}

// ---- the page procedure ----

void pwon_to_system(int side)
{
    const FileSideRefs &s = side_refs(side);
    // The autoload directory is replaced by the default one on these pages. The remembered
    // hard-disk directory is changed along with the current one, so that both name the same place.
    if (*s.dev == STORE_HDD && !std::strcmp(s.dir, FILE_DIR_AUTOLOAD)) {
        std::snprintf(s.dir, 16, "%s", FILE_DIR_DEFAULT);
        std::snprintf(s.dir_hdd, 16, "%s", FILE_DIR_DEFAULT);
    }
}

void rebuild_side(const IdCopyKind &k, int side)
{
    // The order matters: the rows must exist and the selection be reset before list_init limits
    // it, and the listings must be queued before they can be started.
    init_side(k, side);
    list_init(k, side);
    listdir_exec(k);
}

int page_create(const IdCopyKind &k, int enter)
{
    if (!enter) {
        free_side(k, 0, true);
        free_side(k, 1, true);
        // Listings still running have no page to fill: cancelled as from
        // their progress pane, which would otherwise outlive the page.
        for (FileRequest *r = QueueRoot; r; r = r->next)
            if (r->list == k.listing && r->pane) {
                // The pane id is copied before the pane is closed, and the loop ends after the
                // call, because handling the quit message may change the request queue that is
                // being walked.
                const int pane = r->pane;
                Pane_Quit(pane);
                FileProc(LMSG_PANEQUIT, pane, 1, 0, 0);
                break;
            }
        // A request still running holds on to the list, so the list is left alone then;
        // forget_ended_listings removes the ended nodes on a later visit.
        if (!list_busy(k.listing))
            File_XferList_RemoveAll(k.listing);
        return 1;
    }
    // Done before init_side, which writes the directory names on the buttons.
    pwon_to_system(0);
    pwon_to_system(1);
    RegionGrp = k.region_grp;
    // Register has no directory path, so side_prefix would give an empty text and nothing could be
    // listed or copied. The hard disk takes its place.
    if (DevA == STORE_REGISTER)
        dual_devA_change(FileStorePullDownId[STORE_HDD]);
    if (DevB == STORE_REGISTER)
        dual_devB_change(FileStorePullDownId[STORE_HDD]);
    init_side(k, 0);
    init_side(k, 1);
    RefreshScreen();
    list_init(k, 0);
    list_init(k, 1);
    listdir_exec(k);
    list_setalldata(k, 0);
    list_setalldata(k, 1);
    list_setstatus(k, 0);
    list_setstatus(k, 1);
    BA_SetRegionGrp(RegionGrp);
    return 0;
}

void select_row(const IdCopyKind &k, int side, int row, bool move_cursor)
{
    // Values outside the rows are ignored and leave the old selection in force.
    if (row < 0 || row >= *k.max[side])
        return;
    *k.sel[side] = row;
    NB_SetVar(side + 1, row + 1);
    // The list's cursor is moved when the knob made the selection; a selection reported by the
    // list itself needs no move.
    if (move_cursor) {
        LS_SetNowLine(side + 1, row);
        LS_RedrawData(side + 1);
    }
    mark_detail(side);
}

int page_proc(const IdCopyKind &k, int msg, intptr_t ax, intptr_t bx, intptr_t cx)
{
    switch (msg) {
    case MSG_TICK:
        if (DetailA_Redraw)
            detail_draw(k, 0);
        if (DetailB_Redraw)
            detail_draw(k, 1);
        break;
    case LMSG_LISTSEL:
        if (ax == 1 || ax == 2)
            select_row(k, static_cast<int>(ax) - 1, static_cast<int>(bx), false);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 || ax == 2)
            select_row(k, static_cast<int>(ax) - 1, static_cast<int>(bx) - 1, true);
        break;
    case LMSG_BTNSEL:
        if (is(ax, "LOCAL@File@Single@Device A"))
            dual_devA_sel();
        else if (is(ax, "LOCAL@File@Single@Device B"))
            dual_devB_sel();
        else if (is(ax, "LOCAL@File@Single@Dir A"))
            dual_dirA_sel();
        else if (is(ax, "LOCAL@File@Single@Dir B"))
            dual_dirB_sel();
        else if (is(ax, "LOCAL@File@Single@L to R"))
            copy_sel(k);
        break;
    case LMSG_PANEQUIT: {
        const int id = static_cast<int>(bx);
        // An id of 0 must not match, since it means that no pane is open. The id is cleared before
        // the answer is handled, so it does not outlast its pane.
        if (DevA_PaneID && ax == DevA_PaneID) {
            DevA_PaneID = 0;
            if (dual_devA_change(id) == 0)
                rebuild_side(k, 0);
        } else if (DevB_PaneID && ax == DevB_PaneID) {
            DevB_PaneID = 0;
            if (dual_devB_change(id) == 0)
                rebuild_side(k, 1);
        } else if (DirA_PaneID && ax == DirA_PaneID) {
            DirA_PaneID = 0;
            // The old name is kept for comparison, because choosing the directory already shown
            // would otherwise empty the side, reset its selection and list it again for nothing.
            char before[16];
            std::snprintf(before, sizeof before, "%s", DirA);
            if (dual_dirA_change(id) == 0 && std::strcmp(before, DirA))
                rebuild_side(k, 0);
        } else if (DirB_PaneID && ax == DirB_PaneID) {
            DirB_PaneID = 0;
            char before[16];
            std::snprintf(before, sizeof before, "%s", DirB);
            if (dual_dirB_change(id) == 0 && std::strcmp(before, DirB))
                rebuild_side(k, 1);
        } else if (*k.pane_id && ax == *k.pane_id) {
            copy_exec(k, id);
        }
        break;
    }
    case LMSG_PANEREGION:
        // The marks are refreshed before the dimming is worked out. Nothing is listed again, as
        // entries of categories that are not chosen are kept as well.
        for (int side = 0; side < 2; side++) {
            list_setalldata(k, side);
            list_setstatus(k, side);
        }
        break;
    case LMSG_FILESTATUS:
        // Only reports carrying the label of the page's own last listing are taken; other listings
        // use the same message.
        if (ax == FREQ_LISTDIRLIST && bx == *k.listing_id && cx)
            listdir_tly(k, MsgText(cx));
        else if (ax == FREQ_COPYDIRLIST) {
            // Both sides are rebuilt after a copy, as they may show the same directory. This also
            // puts both selections back to the first row.
            init_side(k, 0);
            init_side(k, 1);
            list_init(k, 0);
            list_init(k, 1);
            listdir_exec(k);
            list_setalldata(k, 0);
            list_setalldata(k, 1);
        }
        break;
    default: break;
    }
    return 0;
}

} // namespace

int unitcp_name2row(const char *name)
{
    if (!name || std::strlen(name) < 8)
        return -1;
    // The id starts at the eighth character and may have any number of digits: "SWRabcd002" gives
    // 2 and therefore row 1. Ids outside 1 to 4 give -1.
    const int unit = digits(name + 7, 0);
    return unit >= 1 && unit <= 4 ? unit - 1 : -1;
}

int groupcp_name2row(const char *name)
{
    if (!name || std::strlen(name) < 6)
        return -1;
    // The id is exactly the three digits after the prefix: "SWR016abcd" gives row 16. The -1 of a
    // failed conversion falls out through the lower bound.
    const int group = digits(name + 3, 3);
    return group >= 0 && group <= 16 ? group : -1;
}

int unitcp_target_name(const char *name, int row, char *out, size_t size)
{
    // The largest row is 998, because the id written is row + 1 and has to fit three digits. Seven
    // characters are needed for the part that is kept.
    if (!name || std::strlen(name) < 7 || row < 0 || row > 998)
        return -1;
    std::snprintf(out, size, "%.7s%03d", name, row + 1);
    return 0;
}

int groupcp_target_name(const char *name, int row, char *out, size_t size)
{
    // Ten characters are required, since the four behind the id are carried over. The row is the
    // id itself here, so 999 still fits three digits.
    if (!name || std::strlen(name) < 10 || row < 0 || row > 999)
        return -1;
    std::snprintf(out, size, "%.3s%03d%.4s", name, row, name + 6);
    return 0;
}

int idcopy_removals_pending() { return removal_gate_pending(&IdCopyGate); }

// Generates the public functions of one page by binding its kind to the shared ones. The rmdir and
// rmfolder path builders use the target's path on purpose: what is removed is the directory about
// to be written.
#define IDCOPY_DEFINE(p, kind)                                                                                     \
    int pc_file_##p##_create(int enter) { return page_create(kind, enter); }                                      \
    int pc_file_##p##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)                              \
    {                                                                                                              \
        return page_proc(kind, msg, ax, bx, cx);                                                                   \
    }                                                                                                              \
    void p##_init(int side) { init_side(kind, side); }                                                            \
    void p##_list_init(int side) { list_init(kind, side); }                                                       \
    int p##_listdir_exec() { return listdir_exec(kind); }                                                         \
    int p##_listdir_tly(const char *path) { return listdir_tly(kind, path); }                                     \
    int p##_name2info(const char *path, IdCopyEntry *entry) { return name2info(kind, path, entry); }              \
    int p##_listdir_set(const char *path, int side, const IdCopyEntry *entry)                                     \
    {                                                                                                              \
        return listdir_set(kind, path, side, entry);                                                               \
    }                                                                                                              \
    int p##_cell_add(int side, const IdCopyEntry *entry) { return cell_add(kind, side, entry); }                  \
    void p##_list_setdata(std::vector<IdCopyRow> &list, int row)                                                  \
    {                                                                                                              \
        if (row >= 0 && row < static_cast<int>(list.size()))                                                      \
            for (IdCopyEntry &e : list[row].entries)                                                               \
                e.chosen = chosen(kind, e.group, e.column) ? 1 : 0;                                                \
    }                                                                                                              \
    void p##_list_setalldata(int side) { list_setalldata(kind, side); }                                           \
    void p##_list_setstatus(int side) { list_setstatus(kind, side); }                                             \
    void p##_detailA_draw() { detail_draw(kind, 0); }                                                             \
    void p##_detailB_draw() { detail_draw(kind, 1); }                                                             \
    int p##_copy_sel() { return copy_sel(kind); }                                                                 \
    int p##_copy_exec(int answer) { return copy_exec(kind, answer); }                                             \
    int p##_copy_setsrccmd(const char *c, char *out, size_t size) { return setsrccmd(c, out, size); }             \
    int p##_copy_setdstcmd(const char *c, char *out, size_t size) { return setdstcmd(c, out, size); }             \
    int p##_copy_setrmdircmd(const char *c, char *out, size_t size) { return setdstcmd(c, out, size); }           \
    int p##_copy_setsrcfoldercmd(const char *f, char *out, size_t size) { return setsrcfoldercmd(f, out, size); }  \
    int p##_copy_setdstfoldercmd(const char *f, char *out, size_t size) { return setdstfoldercmd(f, out, size); }  \
    int p##_copy_setrmfoldercmd(const char *f, char *out, size_t size) { return setdstfoldercmd(f, out, size); }
IDCOPY_DEFINE(unitcp, kUnit)
IDCOPY_DEFINE(groupcp, kGroup)
#undef IDCOPY_DEFINE

void pc_file_idcopy_Reset()
{
    for (const IdCopyKind *k : {&kUnit, &kGroup}) {
        for (int side = 0; side < 2; side++) {
            // The rows are cleared while the maximum returns to the kind's count, so init_side has
            // to run again before cell_add accepts an entry.
            k->list[side]->clear();
            *k->max[side] = k->rows;
            *k->sel[side] = 0;
        }
        File_XferList_RemoveAll(k->listing);
        *k->listing_id = 0;
        *k->pane_id = 0;
    }
    DetailA_Redraw = DetailB_Redraw = 0;
    // The gate and the copy list belong to both kinds and are therefore reset once, outside the
    // loop.
    removal_gate_reset(&IdCopyGate);
    File_XferList_RemoveAll(&IdCopyXferList);
}
