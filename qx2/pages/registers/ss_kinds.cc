// The wipe, VQE and key snapshot register pages.
#include "qx2/pages/registers/ss_kinds.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/pages/registers/regpage_common.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// ---- tables ------------------------------------------------------------------

const SSRegionRow WipeSSRegion[WIPESS_REGION_COUNT + 1] = {
    {0x2, 257, "M/E-1", "M/E-1"},
    {0x4, 258, "M/E-2", "M/E-2"},
    {0x8, 259, "M/E-3", "M/E-3"},
    {0x1, 256, "P/P", "P/P"},
    {0x400000, 261, "M/E-1 Sub", "M/E-1 Sub"},
    {0x800000, 262, "M/E-2 Sub", "M/E-2 Sub"},
    {0x1000000, 263, "M/E-3 Sub", "M/E-3 Sub"},
    {0x200000, 260, "P/P Sub", "P/P Sub"},
    {-1, 0, nullptr, nullptr},
};

// The row number is the region index handed to the exist, lock and tally functions, so rows cannot
// be reordered on their own. The row with bit -1 ends the loops that test the bit; the other loops
// stop at the region count.
const SSRegionRow VqeSSRegion[VQESS_REGION_COUNT + 1] = {
    {0x2, 257, "M/E-1", "M/E-1"},
    {0x4, 258, "M/E-2", "M/E-2"},
    {0x8, 259, "M/E-3", "M/E-3"},
    {0x1, 256, "P/P", "P/P"},
    {0x400000, 261, "M/E-1 Sub", "M/E-1 Sub"},
    {0x800000, 262, "M/E-2 Sub", "M/E-2 Sub"},
    {0x1000000, 263, "M/E-3 Sub", "M/E-3 Sub"},
    {0x200000, 260, "P/P Sub", "P/P Sub"},
    {-1, 0, nullptr, nullptr},
};

// Bits are local to a kind: 0x1 is P/P Key1 here but P/P in the wipe and VQE tables. Rows must
// stay in banks of four, because ss_detail_draw() computes the row from bank and key. The "@" in
// the name makes it two levels of a path.
const SSRegionRow KeySSRegion[KEYSS_REGION_COUNT + 1] = {
    {0x10, 17, "M/E-1@Key1", "M/E1 Key1"},
    {0x20, 18, "M/E-1@Key2", "M/E1 Key2"},
    {0x40, 19, "M/E-1@Key3", "M/E1 Key3"},
    {0x80, 20, "M/E-1@Key4", "M/E1 Key4"},
    {0x100, 33, "M/E-2@Key1", "M/E2 Key1"},
    {0x200, 34, "M/E-2@Key2", "M/E2 Key2"},
    {0x400, 35, "M/E-2@Key3", "M/E2 Key3"},
    {0x800, 36, "M/E-2@Key4", "M/E2 Key4"},
    {0x1000, 49, "M/E-3@Key1", "M/E3 Key1"},
    {0x2000, 50, "M/E-3@Key2", "M/E3 Key2"},
    {0x4000, 51, "M/E-3@Key3", "M/E3 Key3"},
    {0x8000, 52, "M/E-3@Key4", "M/E3 Key4"},
    {0x1, 1, "P/P@Key1", "P/P Key1"},
    {0x2, 2, "P/P@Key2", "P/P Key2"},
    {0x4, 3, "P/P@Key3", "P/P Key3"},
    {0x8, 4, "P/P@Key4", "P/P Key4"},
    {-1, 0, nullptr, nullptr},
};

// Cells stand in column order, which differs from the region order: selector 261 is region 4 but
// cell 1. A main region must sit at an even place with its Sub right after it, since
// ss_detail_draw() pairs s with s + 1.
const SSCellRow MP2WipeSSInfoTbl[8] = {{"ME1", 257}, {"Sub", 261}, {"ME2", 258}, {"Sub", 262},
                                       {"ME3", 259}, {"Sub", 263}, {"P/P", 256}, {"Sub", 260}};
const SSCellRow MP2VqeSSInfoTbl[8] = {{"ME1", 257}, {"Sub", 261}, {"ME2", 258}, {"Sub", 262},
                                      {"ME3", 259}, {"Sub", 263}, {"P/P", 256}, {"Sub", 260}};
const char *const KeySSInfoTbl[4] = {"ME1", "ME2", "ME3", "P/P"};

// Static storage matters here: show_row() gives the lists pointers into these rows. The first
// array of a pair backs list 1, the second list 2.
SSListRow WipeSS1[WIPESS_ROWS], WipeSS2[WIPESS_ROWS];
SSListRow VqeSS1[VQESS_ROWS], VqeSS2[VQESS_ROWS];
SSListRow KeySS1[KEYSS_ROWS], KeySS2[KEYSS_ROWS];

// Selections are rows from 0, while knobs and commands use registers from 1. A block is ListNum
// rows starting at ListSel and must end inside the list. Single and dual pages share these values,
// so the reference region of a lock page is also the source region of a copy page.
int WipeSSRegion1, WipeSSRegion2, WipeSSListSel1, WipeSSListSel2, WipeSSListNum = 1, WipeSSPaneID1, WipeSSPaneID2,
    WipeSSWOName;
int VqeSSRegion1, VqeSSRegion2, VqeSSListSel1, VqeSSListSel2, VqeSSListNum = 1, VqeSSPaneID1, VqeSSPaneID2,
    VqeSSWOName;
int KeySSRegion1, KeySSRegion2, KeySSListSel1, KeySSListSel2, KeySSListNum = 1, KeySSPaneID1, KeySSPaneID2,
    KeySSWOName;

// The ss_ functions find here what differs between the kinds, by kind number. The key row has an
// extra Attribute level in its list root, and 7 cells of which the first four carry labels.
const SSKind SSKinds[3] = {
    {"Wipe Snapshot", "LOCAL@Wipe Snapshot@", "Snapshot@Wipe Snapshot@", "Wipe SS Delete", WipeSSRegion,
     WIPESS_REGION_COUNT, WIPESS_ROWS, SS_REGION_GRP_WIPESS_MP2, 8, WipeSS1, WipeSS2, &WipeSSRegion1, &WipeSSRegion2,
     &WipeSSListSel1, &WipeSSListSel2, &WipeSSListNum, &WipeSSPaneID1, &WipeSSPaneID2, &WipeSSWOName,
     Register_Exist_WipeSS, Register_Lock_WipeSS, Register_Tally_WipeSS, REGREPORT_WIPESS},
    {"VQE Snapshot", "LOCAL@VQE Snapshot@", "Snapshot@VQE Snapshot@", "Vqe SS Delete", VqeSSRegion,
     VQESS_REGION_COUNT, VQESS_ROWS, SS_REGION_GRP_VQESS_MP2, 8, VqeSS1, VqeSS2, &VqeSSRegion1, &VqeSSRegion2,
     &VqeSSListSel1, &VqeSSListSel2, &VqeSSListNum, &VqeSSPaneID1, &VqeSSPaneID2, &VqeSSWOName,
     Register_Exist_VQESS, Register_Lock_VQESS, Register_Tally_VQESS, REGREPORT_VQESS},
    {"Key Snapshot", "LOCAL@Key Snapshot@", "Snapshot@Key Snapshot@Attribute@", "Key SS Delete", KeySSRegion,
     KEYSS_REGION_COUNT, KEYSS_ROWS, SS_REGION_GRP_KEYSS, 7, KeySS1, KeySS2, &KeySSRegion1, &KeySSRegion2,
     &KeySSListSel1, &KeySSListSel2, &KeySSListNum, &KeySSPaneID1, &KeySSPaneID2, &KeySSWOName,
     Register_Exist_KeySS, Register_Lock_KeySS, Register_Tally_KeySS, REGREPORT_KEYSS},
};

namespace {

// Indexed by SSOp, so the order must follow that enumeration. The words are path parts in
// button_word() and the W/o Name lamp, and command verbs for Copy, Move and Swap; a changed
// spelling no longer matches the button tables.
const char *const kOpName[6] = {"Lock", "Copy", "Move", "Swap", "Delete", "Rename"};

// Set when the detail strip is out of date and cleared by ss_detail_draw().
int Detail_Redraw[3];
char RegionCaption[3][16];
// The page shown for each kind (an SSOp, -1 none) and the rename target.
int ShownOp[3] = {-1, -1, -1};
// The name window hands rename_ok() nothing but the text, so operation() leaves the kind here; -1
// means no rename is pending. DeleteKind does the same for the delete question.
int RenameKind = -1;
int DeleteKind = -1;

// Range check for the public functions. Helpers such as lock_lamp() index SSKinds directly and
// count on a kind that was checked before.
const SSKind *K(int kind) { return (kind >= 0 && kind < 3) ? &SSKinds[kind] : nullptr; }

bool selected(const SSKind &k, int region) { return PaneRegion_IsSelected(k.group, k.regions[region].selector) != 0; }

// Cell of a region: wipe and VQE by the cell table, keys by their bank.
int cell_of(int kind, int region)
{
    const SSKind &k = SSKinds[kind];
    int id = k.regions[region].selector;
    // Four key regions share one cell: selectors 17 to 20 give cell 0. The caller therefore has to
    // combine the state of several regions into one cell.
    if (kind == SSKIND_KEY) {
        if (id >= 17 && id <= 20)
            return 0;
        if (id >= 33 && id <= 36)
            return 1;
        if (id >= 49 && id <= 52)
            return 2;
        if (id >= 1 && id <= 4)
            return 3;
        return -1;
    }
    const SSCellRow *t = kind == SSKIND_WIPE ? MP2WipeSSInfoTbl : MP2VqeSSInfoTbl;
    for (int c = 0; c < 8; c++)
        if (t[c].selector == id)
            return c;
    return -1;
}

const char *cell_label(int kind, int cell)
{
    if (kind == SSKIND_KEY)
        return (cell >= 0 && cell < 4) ? KeySSInfoTbl[cell] : "";
    const SSCellRow *t = kind == SSKIND_WIPE ? MP2WipeSSInfoTbl : MP2VqeSSInfoTbl;
    return (cell >= 0 && cell < 8) ? t[cell].label : "";
}

bool single_page(int op) { return op == SSOP_LOCK || op == SSOP_DELETE || op == SSOP_RENAME; }
bool dual_page(int op) { return op == SSOP_COPY || op == SSOP_MOVE || op == SSOP_SWAP; }

// Shows row r of a row set in a list (number, name, mark, cells).
void show_row(int kind, int list, const SSListRow *rows, int r, bool cells)
{
    // The list keeps the pointers it is given: the numbers live here.
    static const char *const kNumber[10] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // kNumber holds ten texts, so a longer list would need both this bound and the table extended.
    if (r < 0 || r >= 10)
        return;
    LS_SetData(list, 0, r, kNumber[r]);
    LS_SetData(list, 1, r, rows[r].name);
    LS_SetData(list, 2, r, rows[r].mark);
    if (cells)
        for (int c = 0; c < SSKinds[kind].cell_count; c++)
            LS_SetData(list, 3 + c, r, rows[r].cells[c]);
}

bool stored_anywhere(const SSKind &k, int index)
{
    for (int r = 0; r < k.region_count; r++)
        if (k.exist(r, index))
            return true;
    return false;
}

bool stored_in_selected(const SSKind &k, int index)
{
    for (int r = 0; r < k.region_count; r++)
        if (k.exist(r, index) && selected(k, r))
            return true;
    return false;
}

void lock_lamp(int kind)
{
    const SSKind &k = SSKinds[kind];
    char line[128];
    // The first row of the block decides, by the same test with which operation() chooses UnLock
    // or Lock. The line has the form of the button's own command, for example "LOCAL@Wipe
    // Snapshot@Lock@Lock#true".
    std::snprintf(line, sizeof line, "%sLock@Lock#%s", k.local,
                  std::strcmp(k.rows1[*k.sel1].mark, "L") == 0 ? "true" : "false");
    SendDummyTally(line);
}

void woname_lamp(int kind, int op)
{
    const SSKind &k = SSKinds[kind];
    char line[128];
    // The path names the page shown, as in "LOCAL@VQE Snapshot@Copy@W/o Name#true", but the flag
    // behind it is shared by Copy, Move and Swap of one kind.
    std::snprintf(line, sizeof line, "%s%s@W/o Name#%s", k.local, kOpName[op], *k.woname ? "true" : "false");
    SendDummyTally(line);
}

void block_cells(int kind)
{
    const SSKind &k = SSKinds[kind];
    for (int r = *k.sel1; r < *k.sel1 + *k.num && r < k.rows; r++)
        ss_region_Info_set(kind, r);
}

} // namespace

// ---- machinery ---------------------------------------------------------------

int ss_region_index(int kind, const char *name)
{
    const SSKind *k = K(kind);
    if (!k || !name)
        return -1;
    // The match is exact, so a key region needs its full "M/E-1@Key1"; its caption "M/E1 Key1" is
    // not found.
    for (int r = 0; r < k->region_count; r++)
        if (std::strcmp(k->regions[r].name, name) == 0)
            return r;
    return -1;
}

int ss_detail_redraw(int kind, int on)
{
    if (!K(kind))
        return 0;
    if (on >= 0)
        Detail_Redraw[kind] = on ? 1 : 0;
    return Detail_Redraw[kind];
}

const char *ss_region_caption(int kind) { return K(kind) ? RegionCaption[kind] : ""; }

int ss_setdata(int kind, SSListRow *rows, const char *value, int *number)
{
    const SSKind *k = K(kind);
    if (!k || !rows || !value)
        return -1;
    char work[128];
    std::snprintf(work, sizeof work, "%s", value);
    char *f[3];
    if (SplitVars(work, f, 3) < 3) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "%s list: value \"%.40s\" has fewer than 3 fields\n", k->menu, value);
        return -1;
    }
    char *end = nullptr;
    long n = std::strtol(f[0], &end, 10);
    // Registers count from 1 in the value and from 0 in rows: the fields 3, NEWS and E fill
    // rows[2] and set number to 3. A refused value leaves rows and number as they were.
    if (end == f[0] || n < 1 || n > k->rows) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "%s list: register \"%.16s\" outside 1-%d\n", k->menu, f[0], k->rows);
        return -1;
    }
    SSListRow &row = rows[n - 1];
    std::snprintf(row.name, sizeof row.name, "%.11s", f[1]);
    // The first letter of the third field decides. A value with neither L nor E leaves the mark
    // blank, so an earlier lock or empty mark does not linger.
    row.mark[0] = 0;
    if (f[2][0] == 'L')
        std::strcpy(row.mark, "L");
    else if (f[2][0] == 'E')
        std::strcpy(row.mark, "E");
    if (number)
        *number = static_cast<int>(n);
    return 0;
}

uint32_t ss_bitmap(int kind)
{
    const SSKind *k = K(kind);
    if (!k)
        return 0;
    uint32_t bits = 0;
    // The selected regions are joined into one mask: M/E-1 and P/P of the wipe table give 0x2 |
    // 0x1 = 0x3. With no region selected the mask is 0, which operation() tests before a delete.
    for (int r = 0; k->regions[r].bit >= 0; r++)
        if (selected(*k, r))
            bits |= static_cast<uint32_t>(k->regions[r].bit);
    return bits;
}

int ss_region_exist(int kind, int region, int index)
{
    const SSKind *k = K(kind);
    if (!k || region < 0 || region >= k->region_count)
        return 0;
    return k->exist(region, index);
}

int ss_conv_emptychar(int kind, SSListRow *row, int index)
{
    const SSKind *k = K(kind);
    if (!k || !row)
        return -1;
    // After this, E means that no region holds the register, and e that it is empty in the region
    // shown while some region holds it. The mark goes both ways as regions fill and empty; L and a
    // blank mark stay as they are.
    bool stored = stored_in_selected(*k, index) || stored_anywhere(*k, index);
    if (stored && std::strcmp(row->mark, "E") == 0)
        std::strcpy(row->mark, "e");
    else if (!stored && std::strcmp(row->mark, "e") == 0)
        std::strcpy(row->mark, "E");
    return 0;
}

int ss_region_Info_set(int kind, int row)
{
    const SSKind *k = K(kind);
    if (!k || row < 0 || row >= k->rows)
        return -1;
    SSListRow &r = k->rows1[row];
    bool on[8] = {};
    // Cleared first, so that a label disappears once the register is gone from its region.
    std::memset(r.cells, 0, sizeof r.cells);
    for (int g = 0; g < k->region_count; g++) {
        if (!k->exist(g, row))
            continue;
        int c = cell_of(kind, g);
        if (c < 0)
            continue;
        // For keys, up to four regions write the same label here, and one selected region among
        // them is enough to switch the cell on.
        std::snprintf(r.cells[c], sizeof r.cells[c], "%s", cell_label(kind, c));
        if (selected(*k, g))
            on[c] = true;
    }
    for (int c = 0; c < k->cell_count; c++) {
        // Number, name and mark take columns 0 to 2, hence 3 + c. Status 0 goes to cells that are
        // both stored and selected, 1 to the rest, blank ones included.
        LS_SetData(1, 3 + c, row, r.cells[c]);
        LS_SetStatus(1, 3 + c, row, on[c] ? 0 : 1);
    }
    return 0;
}

int ss_single_init(int kind)
{
    const SSKind *k = K(kind);
    if (!k)
        return -1;
    int count = 0, ref = -1;
    // An answer of 2 marks the reference region, whose names and marks the list shows. With no
    // selection region 0 takes that part; with a selection but no 2, the earlier region1 is kept.
    for (int r = 0; k->regions[r].bit >= 0; r++) {
        int s = PaneRegion_IsSelected(k->group, k->regions[r].selector);
        if (s)
            count++;
        if (s == 2)
            ref = r;
    }
    if (count == 0)
        *k->region1 = 0;
    else if (ref >= 0)
        *k->region1 = ref;
    char *cap = RegionCaption[kind];
    if (count == 0)
        std::snprintf(cap, 16, "Not\nSelected");
    else if (count == 1)
        std::snprintf(cap, 16, "%s", k->regions[*k->region1].caption);
    else
        std::snprintf(cap, 16, "%s\netc...", k->regions[*k->region1].caption);
    BT_SetCaption(1, cap);
    // This empties the rows, so a list read has to follow; open_single() and pane_quit() do that.
    return ss_single_rows(kind);
}

int ss_single_rows(int kind)
{
    const SSKind *k = K(kind);
    if (!k)
        return -1;
    // The key list has seven cell columns but four labels, so its columns 4 to 6 get an empty
    // heading.
    for (int c = 0; c < k->cell_count; c++)
        LS_SetHeadStr(1, 3 + c, c < (kind == SSKIND_KEY ? 4 : 8) ? cell_label(kind, c) : "");
    // With the rows blanked first, nothing of the former region stays on view while tallies for
    // the new one are still to come.
    std::memset(k->rows1, 0, sizeof(SSListRow) * static_cast<size_t>(k->rows));
    LS_SetNData(1, k->rows);
    for (int r = 0; r < k->rows; r++) {
        show_row(kind, 1, k->rows1, r, true);
        LS_SetHStatus(1, r, 0);
        if (kind == SSKIND_KEY)
            for (int c = 4; c < 7; c++)
                LS_SetStatus(1, 3 + c, r, 1);
    }
    Detail_Redraw[kind] = 1;
    return 0;
}

int ss_dual_init(int kind)
{
    const SSKind *k = K(kind);
    if (!k)
        return -1;
    // The regions come from the stored indexes and not from the pane selection, so pane_quit()
    // sets them before it calls this. Both row sets are cleared, which means both lists need a new
    // read even if one region changed.
    BT_SetCaption(1, k->regions[*k->region1].caption);
    BT_SetCaption(2, k->regions[*k->region2].caption);
    std::memset(k->rows1, 0, sizeof(SSListRow) * static_cast<size_t>(k->rows));
    std::memset(k->rows2, 0, sizeof(SSListRow) * static_cast<size_t>(k->rows));
    LS_SetNData(1, k->rows);
    LS_SetNData(2, k->rows);
    for (int r = 0; r < k->rows; r++) {
        show_row(kind, 1, k->rows1, r, false);
        show_row(kind, 2, k->rows2, r, false);
        LS_SetHStatus(1, r, 0);
        LS_SetHStatus(2, r, 0);
    }
    return 0;
}

int ss_list_region(int kind, const char *path, char *region, int size)
{
    const SSKind *k = K(kind);
    if (!k || !path || !region || size < 1)
        return -1;
    size_t rl = std::strlen(k->list_root);
    if (std::strncmp(path, k->list_root, rl) != 0)
        return -1;
    const char *rest = path + rl;
    // Key names contain an "@" themselves, so the cut is made at "@List" and not at the next
    // separator: "Snapshot@Key Snapshot@Attribute@M/E-1@Key1@List" yields "M/E-1@Key1", the form
    // ss_region_index() looks up.
    const char *at = std::strstr(rest, "@List");
    if (!at)
        return -1;
    size_t n = static_cast<size_t>(at - rest);
    // A name that does not fit is refused instead of cut, since a cut "M/E-1 Sub" could pass for
    // "M/E-1".
    if (n + 1 > static_cast<size_t>(size))
        return -1;
    std::memcpy(region, rest, n);
    region[n] = 0;
    return 0;
}

int ss_single_list_tly(int kind, const char *region, const char *value)
{
    const SSKind *k = K(kind);
    if (!k || !value)
        return 0;
    // The value is parsed into a scratch set, because a tally from another region must not
    // overwrite the name and mark of the reference region.
    SSListRow probe[KEYSS_ROWS > WIPESS_ROWS ? KEYSS_ROWS : WIPESS_ROWS] = {};
    int n = 0;
    if (ss_setdata(kind, probe, value, &n) != 0)
        return 0;
    int idx = n - 1, result = 0;
    int g = ss_region_index(kind, region);
    // Name and mark come from the reference region alone. The result is 1 if this was the first
    // row of the block, which tells ss_page_proc() to renew the lock lamp.
    if (g >= 0 && g == *k->region1) {
        k->rows1[idx] = probe[idx];
        result = idx == *k->sel1 ? 1 : 0;
    }
    // From here on the tallies of other regions count too: a register filled or deleted there can
    // turn E into e or back, and it changes the cells.
    ss_conv_emptychar(kind, &k->rows1[idx], idx);
    show_row(kind, 1, k->rows1, idx, false);
    LS_SetHStatus(1, idx, stored_in_selected(*k, idx) ? 0 : 1);
    ss_region_Info_set(kind, idx);
    if (kind == SSKIND_KEY)
        for (int c = 4; c < 7; c++)
            LS_SetStatus(1, 3 + c, idx, 1);
    Detail_Redraw[kind] = 1;
    return result;
}

int ss_dual_list_tly(int kind, const char *region, const char *value)
{
    const SSKind *k = K(kind);
    if (!k || !value)
        return 0;
    SSListRow probe[WIPESS_ROWS] = {};
    int n = 0;
    if (ss_setdata(kind, probe, value, &n) != 0)
        return 0;
    int idx = n - 1;
    int g = ss_region_index(kind, region);
    if (g < 0)
        return 0;
    // The loop does not stop at the first match, since both lists may show the same region and
    // then need the same row.
    for (int list = 1; list <= 2; list++) {
        if (g != (list == 1 ? *k->region1 : *k->region2))
            continue;
        SSListRow *rows = list == 1 ? k->rows1 : k->rows2;
        rows[idx] = probe[idx];
        ss_conv_emptychar(kind, &rows[idx], idx);
        show_row(kind, list, rows, idx, false);
        // Here e counts as empty just like E, because a dual list speaks for one region. The
        // single list asks instead whether a selected region holds the register.
        bool empty = rows[idx].mark[0] == 'E' || rows[idx].mark[0] == 'e';
        LS_SetHStatus(list, idx, empty ? 1 : 0);
    }
    return 0;
}

namespace {

int read_region(int kind, int region, bool single)
{
    const SSKind &k = SSKinds[kind];
    bool missing = false;
    // Tallies already known are replayed through the same functions as live ones. Gaps are not
    // requested one by one: a single read for the region's whole list goes out after the loop, and
    // ss_page_proc() takes what arrives later.
    for (int i = 0; i < k.rows; i++) {
        const char *t = k.tally(region, i);
        if (!t) {
            missing = true;
            continue;
        }
        if (single)
            ss_single_list_tly(kind, k.regions[region].name, t);
        else
            ss_dual_list_tly(kind, k.regions[region].name, t);
    }
    if (missing) {
        // The menu name of the key kind lacks the Attribute level found in its list path, so the
        // path is spelled out here.
        if (kind == SSKIND_KEY)
            Net_SendCommandFormat("read Snapshot@Key Snapshot@Attribute@%s@List", k.regions[region].name);
        else
            Net_SendCommandFormat("read Snapshot@%s@%s@List", k.menu, k.regions[region].name);
    }
    return 0;
}

} // namespace

int ss_single_list_read(int kind)
{
    const SSKind *k = K(kind);
    if (!k)
        return -1;
    return read_region(kind, *k->region1, true);
}

int ss_dual_list_read(int kind)
{
    const SSKind *k = K(kind);
    if (!k)
        return -1;
    read_region(kind, *k->region1, false);
    read_region(kind, *k->region2, false);
    return 0;
}

int ss_detail_draw(int kind)
{
    const SSKind *k = K(kind);
    if (!k)
        return -1;
    // The strip describes the first register of the block, however many rows the block covers.
    int idx = *k->sel1, n = idx + 1;
    TDL_FillRectS(310, 80, 697, 96, 0x003241);
    TDL_FillRectS(310, 97, 697, 146, 0x081928);
    char text[64];
    std::snprintf(text, sizeof text, "%d:  %s", n, k->rows1[idx].name);
    TDL_SymbolS(320, 84, text, 3, 0xB4FFC8);
    // Selection is looked at before the lock, so a lock in an unselected region does not show.
    auto colour = [&](int g) -> uint32_t {
        if (!selected(*k, g))
            return 0x464646;
        return k->lock(g, idx) ? 0xFF0000 : 0xFFFFFF;
    };
    if (kind != SSKIND_KEY) {
        const SSCellRow *t = kind == SSKIND_WIPE ? MP2WipeSSInfoTbl : MP2VqeSSInfoTbl;
        auto region_of = [&](int id) {
            for (int g = 0; g < k->region_count; g++)
                if (k->regions[g].selector == id)
                    return g;
            return -1;
        };
        for (int s = 0; s < 8; s++) {
            int g = region_of(t[s].selector);
            if (g < 0)
                continue;
            if (s % 2 == 0) {
                int sub = region_of(t[s + 1].selector);
                // A register held by the Sub but not by its main region is drawn as one label such
                // as "ME1S". Its x of 380 + 40 * s is the place of slot s + 1: for s = 0 it stands
                // at 380, where "Sub" would otherwise be.
                if (!k->exist(g, idx) && sub >= 0 && k->exist(sub, idx)) {
                    char lab[8];
                    std::snprintf(lab, sizeof lab, "%sS", t[s].label);
                    TDL_SymbolS(380 + 40 * s, 103, lab, 2, colour(sub));
                    s++; // the Sub slot is not drawn again
                    continue;
                }
            }
            if (k->exist(g, idx))
                TDL_SymbolS(340 + 40 * s, 103, t[s].label, 2, colour(g));
        }
    } else {
        static const char *const kLabel[4] = {"ME1 Key", "ME2 Key", "ME3 Key", "P/P Key"};
        static const int kY[4] = {103, 103, 118, 118}, kNumX[4] = {400, 570, 400, 570}, kLabX[4] = {330, 500, 330, 500};
        for (int b = 0; b < 4; b++) {
            bool any = false;
            for (int key = 1; key <= 4; key++) {
                int g = b * 4 + key - 1;
                // A key keeps its place whether or not its neighbours are stored: key 3 of the
                // first bank stands at 400 + 15 * 2 = 430. The bank's name appears once at least
                // one of its keys was found.
                if (!k->exist(g, idx))
                    continue;
                char d[16];
                std::snprintf(d, sizeof d, "%d", key);
                TDL_SymbolS(kNumX[b] + 15 * (key - 1), kY[b], d, 2, colour(g));
                any = true;
            }
            if (any)
                TDL_SymbolS(kLabX[b], kY[b], kLabel[b], 2, 0xE48B1B);
        }
    }
    // One update covers both filled areas. With the flag cleared, the tick draws nothing more
    // until the next change.
    TDL_UpdateRect(310, 80, 697, 146);
    Detail_Redraw[kind] = 0;
    return 0;
}

// ---- per-kind names --------------------------------------------------------------

#define SS_KIND_DEFS(P, KIND)                                                                              \
    int P##_single_init() { return ss_single_init(KIND); }                                                 \
    int P##_dual_init() { return ss_dual_init(KIND); }                                                     \
    uint32_t P##_bitmap() { return ss_bitmap(KIND); }                                                      \
    int P##_region_exist(int region, int index) { return ss_region_exist(KIND, region, index); }           \
    int P##_setdata(SSListRow *rows, const char *value, int *number) { return ss_setdata(KIND, rows, value, number); } \
    int P##_conv_emptychar(SSListRow *row, int index) { return ss_conv_emptychar(KIND, row, index); }      \
    int P##_region_Info_set(int row) { return ss_region_Info_set(KIND, row); }                             \
    int P##_single_list_tly(const char *region, const char *value) { return ss_single_list_tly(KIND, region, value); } \
    int P##_dual_list_tly(const char *region, const char *value) { return ss_dual_list_tly(KIND, region, value); } \
    int P##_single_list_read() { return ss_single_list_read(KIND); }                                       \
    int P##_dual_list_read() { return ss_dual_list_read(KIND); }                                           \
    int P##_detail_draw() { return ss_detail_draw(KIND); }
// Gives the three kinds the same functions under their own prefix, with the kind filled in:
// wipess_bitmap() is ss_bitmap(SSKIND_WIPE).
SS_KIND_DEFS(wipess, SSKIND_WIPE)
SS_KIND_DEFS(vqess, SSKIND_VQE)
SS_KIND_DEFS(keyss, SSKIND_KEY)
#undef SS_KIND_DEFS

// ---- selection -----------------------------------------------------------------------

namespace {

// The block of a list (1 or 2): first row and knob.
int &sel_of(const SSKind &k, int list) { return list == 1 ? *k.sel1 : *k.sel2; }

void list_touch(int kind, int op, int list, int row)
{
    const SSKind &k = SSKinds[kind];
    if (row < 0 || row >= k.rows) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "%s: touched row %d outside the list\n", k.menu, row);
        return;
    }
    // Rename works on one register and ignores Num, so the block may no longer fit behind the new
    // sel1. open_single() and open_dual() bring it back into range.
    if (op == SSOP_RENAME) {
        *k.sel1 = row;
        NB_SetVar(1, row + 1);
        LS_SetNowLine(1, row);
        Detail_Redraw[kind] = 1;
        return;
    }
    int &s = sel_of(k, list);
    s = row;
    // The block is pulled back to fit: with 10 rows and Num 3, a touch on row 9 starts it at row 7
    // and the knob shows 8.
    if (s + *k.num > k.rows)
        s = k.rows - *k.num;
    LS_SetFromN(list, s, *k.num, 0);
    NB_SetVar(list, s + 1);
    if (single_page(op)) {
        block_cells(kind);
        Detail_Redraw[kind] = 1;
    }
}

void knob_register(int kind, int op, int list, int v)
{
    const SSKind &k = SSKinds[kind];
    if (v < 1 || v > k.rows) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "%s: register knob %d outside 1-%d\n", k.menu, v, k.rows);
        return;
    }
    if (op == SSOP_RENAME) {
        *k.sel1 = v - 1;
        LS_SetNowLine(1, v - 1);
        Detail_Redraw[kind] = 1;
        return;
    }
    int &s = sel_of(k, list);
    s = v - 1;
    // The knob is written back only if the block had to move; otherwise it already shows v. With
    // 10 rows and Num 3, v = 10 gives s = 7 and sets the knob to 10 + 1 - 3 = 8.
    if (s + *k.num > k.rows) {
        s = k.rows - *k.num;
        NB_SetVar(list, k.rows + 1 - *k.num);
    }
    LS_SetFromN(list, s, *k.num, 1);
    if (single_page(op)) {
        block_cells(kind);
        Detail_Redraw[kind] = 1;
    }
}

void knob_num(int kind, int op, int v)
{
    const SSKind &k = SSKinds[kind];
    if (v < 1 || v > k.rows) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "%s: Num %d outside 1-%d\n", k.menu, v, k.rows);
        return;
    }
    *k.num = v;
    bool moved = false;
    // Both lists of a dual page share Num, so each start is checked by itself. In 10 rows, a start
    // at row 8 with v = 4 moves to row 6 and its knob to 7.
    int lists = dual_page(op) ? 2 : 1;
    for (int l = 1; l <= lists; l++) {
        int &s = sel_of(k, l);
        if (s + v > k.rows) {
            s = k.rows - v;
            NB_SetVar(l, s + 1);
            moved = true;
        }
        LS_SetFromN(l, s, v, 2);
        // Setting Num by knob ends the list's select-all state, even when v equals the row count.
        LS_SetALL(l, 0);
    }
    if (single_page(op)) {
        block_cells(kind);
        // The detail strip shows the start register alone, so a new Num with the same start needs
        // no redraw.
        if (moved)
            Detail_Redraw[kind] = 1;
    }
}

void select_all(int kind, int op, int on)
{
    const SSKind &k = SSKinds[kind];
    int lists = dual_page(op) ? 2 : 1;
    // Switching on spans the list from row 0. Switching off shrinks the block to one register but
    // leaves its start in place, so the register knobs are written in the first case only.
    if (on) {
        *k.num = k.rows;
        *k.sel1 = 0;
        if (lists == 2)
            *k.sel2 = 0;
    } else {
        *k.num = 1;
    }
    // On a dual page the state set from one list goes to both, because they share one Num.
    for (int l = 1; l <= lists; l++) {
        if (on)
            NB_SetVar(l, 1);
        LS_SetALL(l, on ? 1 : 0);
        LS_SetFromN(l, sel_of(k, l), *k.num, 3);
    }
    NB_SetVar(3, *k.num);
    if (single_page(op)) {
        block_cells(kind);
        Detail_Redraw[kind] = 1;
    }
}

// ---- operations ------------------------------------------------------------------------

void delete_yes(intptr_t)
{
    if (DeleteKind < 0)
        return;
    const SSKind &k = SSKinds[DeleteKind];
    // Mask and range are formed when the question is answered, not when it is asked. A start row
    // of 2 with Num 3 is sent as "3,5". Clearing DeleteKind afterwards makes a second call do
    // nothing.
    Net_SendCommandFormat("put Snapshot@%s@Delete#%X,%d,%d", k.menu, ss_bitmap(DeleteKind), *k.sel1 + 1,
                          *k.sel1 + *k.num);
    DeleteKind = -1;
}

// Kept outside operation() because CreateWindow() gets its address, which must stay valid after
// operation() has returned.
char RenameInitial[32];

void rename_ok(const char *text)
{
    if (RenameKind < 0 || !text)
        return;
    const SSKind &k = SSKinds[RenameKind];
    char name[32];
    // A text that regpage_rename_text() turns down sends nothing, yet the pending rename ends as
    // well. The command names one register, not the block, in the regions of the mask.
    if (regpage_rename_text(text, name, sizeof name) == 0)
        Net_SendCommandFormat("put Snapshot@%s@Rename#%X,%d,%s", k.menu, ss_bitmap(RenameKind), *k.sel1 + 1, name);
    RenameKind = -1;
}

void operation(int kind, int op)
{
    const SSKind &k = SSKinds[kind];
    // Start row 2 with Num 3 gives f = 3 and l = 5, and start row 6 in list 2 gives t = 7. The
    // target is sent without a last register.
    int f = *k.sel1 + 1, l = *k.sel1 + *k.num, t = *k.sel2 + 1;
    uint32_t b = ss_bitmap(kind);
    const char *w = *k.woname ? "true" : "false";
    switch (op) {
    case SSOP_LOCK:
        // The first row decides for the whole block, so a block with mixed locks is asked to take
        // one common state.
        if (std::strcmp(k.rows1[*k.sel1].mark, "L") == 0)
            Net_SendCommandFormat("put Snapshot@%s@UnLock#%X,%d,%d", k.menu, b, f, l);
        else
            Net_SendCommandFormat("put Snapshot@%s@Lock#%X,%d,%d", k.menu, b, f, l);
        break;
    case SSOP_COPY:
    case SSOP_MOVE:
    case SSOP_SWAP:
        // These use the regions of the two lists and not the mask: wipe registers 3 to 5 of M/E-1
        // to P/P from register 7 become "#2,3,5,1,7,false".
        Net_SendCommandFormat("put Snapshot@%s@%s#%X,%d,%d,%X,%d,%s", k.menu, kOpName[op],
                              static_cast<unsigned>(k.regions[*k.region1].bit), f, l,
                              static_cast<unsigned>(k.regions[*k.region2].bit), t, w);
        break;
    case SSOP_DELETE:
        // With no region selected there is no question. Otherwise nothing is sent yet;
        // delete_yes() does that after the answer.
        if (b == 0)
            return;
        DeleteKind = kind;
        CreateWindow(5, k.delete_title, 1, "This operation will cause the data to be\ndeleted.\n\nContinue?",
                     WinOkFn{delete_yes}, 0);
        break;
    case SSOP_RENAME:
        RenameKind = kind;
        std::snprintf(RenameInitial, sizeof RenameInitial, "%s", k.rows1[*k.sel1].name);
        CreateWindow(3, "Name", static_cast<const void *>(RenameInitial), WinTextFn{rename_ok}, 8, 0);
        break;
    default:
        break;
    }
}

void open_single(int kind, int op)
{
    const SSKind &k = SSKinds[kind];
    // The order counts: ss_single_init() settles the reference region and empties the rows, the
    // read fills them, and lock_lamp() at the end needs the mark of the first row.
    ss_single_init(kind);
    ss_single_list_read(kind);
    if (op == SSOP_RENAME) {
        NB_SetVar(1, *k.sel1 + 1);
        LS_SetNowLine(1, *k.sel1);
        return;
    }
    // A rename page may have put sel1 near the end without regard to Num: row 9 with Num 3 goes
    // back to row 7 in a list of 10.
    if (*k.sel1 + *k.num > k.rows)
        *k.sel1 = k.rows - *k.num;
    NB_SetVar(1, *k.sel1 + 1);
    NB_SetVar(3, *k.num);
    LS_SetFromN(1, *k.sel1, *k.num, 3);
    LS_SetALL(1, *k.num == k.rows ? 1 : 0);
    block_cells(kind);
    if (op == SSOP_LOCK)
        lock_lamp(kind);
}

void open_dual(int kind, int op)
{
    const SSKind &k = SSKinds[kind];
    ss_dual_init(kind);
    ss_dual_list_read(kind);
    woname_lamp(kind, op);
    if (*k.sel1 + *k.num > k.rows)
        *k.sel1 = k.rows - *k.num;
    // A single page that raised Num adjusted sel1 alone, so sel2 can be out of range here: row 8
    // with Num 5 becomes row 5 in a list of 10.
    if (*k.sel2 + *k.num > k.rows)
        *k.sel2 = k.rows - *k.num;
    NB_SetVar(1, *k.sel1 + 1);
    NB_SetVar(2, *k.sel2 + 1);
    NB_SetVar(3, *k.num);
    LS_SetFromN(1, *k.sel1, *k.num, 3);
    LS_SetFromN(2, *k.sel2, *k.num, 3);
    LS_SetALL(1, *k.num == k.rows ? 1 : 0);
    LS_SetALL(2, *k.num == k.rows ? 1 : 0);
    TDL_PutS(385, 250, op == SSOP_SWAP ? G_ryouya : G_migiya);
}

// The button's path without the local root and operation: "Region",
// "Region 1", "Region 2", the operation name or "W/o Name".
const char *button_word(const SSKind &k, int op, const char *path)
{
    // "LOCAL@Wipe Snapshot@Copy@Region 1" gives "Region 1" on the Copy page. A path of another
    // kind or operation gives nullptr, and button() then ignores it.
    size_t n = std::strlen(k.local);
    if (std::strncmp(path, k.local, n) != 0)
        return nullptr;
    path += n;
    size_t o = std::strlen(kOpName[op]);
    if (std::strncmp(path, kOpName[op], o) != 0 || path[o] != '@')
        return nullptr;
    return path + o + 1;
}

void button(int kind, int op, const char *path)
{
    const SSKind &k = SSKinds[kind];
    const char *w = button_word(k, op, path);
    if (!w)
        return;
    if (std::strcmp(w, kOpName[op]) == 0) {
        operation(kind, op);
        return;
    }
    // The pane's number is kept so that pane_quit() can tell which pane has closed. Single pages
    // create it with 0 as second argument, dual pages with 1.
    if (single_page(op) && std::strcmp(w, "Region") == 0) {
        *k.pane1 = PaneRegion_Create(k.group, 0);
        return;
    }
    if (dual_page(op) && std::strcmp(w, "Region 1") == 0) {
        *k.pane1 = PaneRegion_Create(k.group, 1);
        return;
    }
    if (dual_page(op) && std::strcmp(w, "Region 2") == 0) {
        *k.pane2 = PaneRegion_Create(k.group, 1);
        return;
    }
    if (dual_page(op) && std::strcmp(w, "W/o Name") == 0) {
        *k.woname = !*k.woname;
        woname_lamp(kind, op);
    }
}

void pane_quit(int kind, int op, intptr_t ax, intptr_t bx)
{
    const SSKind &k = SSKinds[kind];
    if (single_page(op)) {
        // A pane that does not belong to this page is ignored. bx is not used for a single page;
        // ss_single_init() asks the pane group for the selection.
        if (ax != *k.pane1)
            return;
        *k.pane1 = 0;
        ss_single_init(kind);
        ss_single_list_read(kind);
        if (op != SSOP_RENAME) {
            LS_SetFromN(1, *k.sel1, *k.num, 3);
            block_cells(kind);
        }
        if (op == SSOP_LOCK)
            lock_lamp(kind);
        return;
    }
    int list = ax == *k.pane1 ? 1 : ax == *k.pane2 ? 2 : 0;
    // A pane number of 0 means that none is open. Without the second test, ax = 0 would match an
    // unused pane1.
    if (!list || ax == 0)
        return;
    (list == 1 ? *k.pane1 : *k.pane2) = 0;
    // On a dual page bx is the selector, translated here into a region index. An unknown selector
    // leaves the region as it was.
    for (int g = 0; g < k.region_count; g++)
        if (k.regions[g].selector == bx) {
            (list == 1 ? *k.region1 : *k.region2) = g;
            break;
        }
    // Both lists are emptied and filled again, even though one region changed. The blocks keep
    // their rows and are marked anew.
    ss_dual_init(kind);
    ss_dual_list_read(kind);
    LS_SetFromN(1, *k.sel1, *k.num, 3);
    LS_SetFromN(2, *k.sel2, *k.num, 3);
}

} // namespace

int ss_page_create(int kind, int op, int on)
{
    // A refused call answers like a valid one: 0 for opening, 1 for closing.
    if (!K(kind) || op < 0 || op > SSOP_RENAME)
        return on ? 0 : 1;
    if (!on) {
        ShownOp[kind] = -1;
        return 1;
    }
    // Block and regions are not reset here, so a page opens with what the previous page of the
    // same kind left, adjusted where it no longer fits.
    ShownOp[kind] = op;
    if (dual_page(op))
        open_dual(kind, op);
    else
        open_single(kind, op);
    return 0;
}

int ss_page_proc(int kind, int op, int msg, intptr_t ax, intptr_t bx)
{
    const SSKind *k = K(kind);
    if (!k || op < 0 || op > SSOP_RENAME)
        return 0;
    switch (msg) {
    case MSG_TICK:
        // Drawing waits for the tick, so a burst of tallies leads to one redraw. Dual pages have
        // no detail strip.
        if (single_page(op) && Detail_Redraw[kind])
            ss_detail_draw(kind);
        break;
    case MSG_COMMAND: {
        if (!ax)
            break;
        char region[64];
        // Paths outside this kind's lists end here. A missing value becomes an empty string, which
        // ss_setdata() refuses.
        if (ss_list_region(kind, MsgText(ax), region, sizeof region) != 0)
            break;
        const char *value = bx ? MsgText(bx) : "";
        if (dual_page(op)) {
            ss_dual_list_tly(kind, region, value);
        } else if (ss_single_list_tly(kind, region, value) == 1 && op == SSOP_LOCK) {
            lock_lamp(kind);
        }
        break;
    }
    case LMSG_LISTSEL:
        // bx is a row counted from 0 here, but a register counted from 1 in the knob message
        // below.
        if (ax == 1 || (ax == 2 && dual_page(op)))
            list_touch(kind, op, static_cast<int>(ax), static_cast<int>(bx));
        // The block may now start at another row, whose mark decides what the lamp shows.
        if (op == SSOP_LOCK)
            lock_lamp(kind);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 || (ax == 2 && dual_page(op)))
            knob_register(kind, op, static_cast<int>(ax), static_cast<int>(bx));
        else if (ax == 3 && op != SSOP_RENAME)
            knob_num(kind, op, static_cast<int>(bx));
        if (op == SSOP_LOCK)
            lock_lamp(kind);
        break;
    case LMSG_LISTFLASH:
        // The state is read back from the list that sent the message. Rename takes no part, as it
        // has no block.
        if (op != SSOP_RENAME && (ax == 1 || (ax == 2 && dual_page(op))))
            select_all(kind, op, LS_GetALL(static_cast<int>(ax)));
        if (op == SSOP_LOCK)
            lock_lamp(kind);
        break;
    case LMSG_BTNSEL:
        if (ax)
            button(kind, op, MsgText(ax));
        break;
    case LMSG_PANEQUIT:
        pane_quit(kind, op, ax, bx);
        break;
    default:
        break;
    }
    return 0;
}

void SSKinds_ResetState()
{
    // Num goes to 1 and not 0, since the last register is computed as start + Num and would fall
    // before the first one.
    for (const SSKind &k : SSKinds) {
        *k.region1 = *k.region2 = *k.sel1 = *k.sel2 = 0;
        *k.num = 1;
        *k.pane1 = *k.pane2 = 0;
        *k.woname = 0;
        std::memset(k.rows1, 0, sizeof(SSListRow) * static_cast<size_t>(k.rows));
        std::memset(k.rows2, 0, sizeof(SSListRow) * static_cast<size_t>(k.rows));
    }
    for (int i = 0; i < 3; i++) {
        Detail_Redraw[i] = 0;
        RegionCaption[i][0] = 0;
        ShownOp[i] = -1;
    }
    // A window still open at this point finds no kind in its callback and sends nothing.
    RenameKind = DeleteKind = -1;
}

// ---- page objects ------------------------------------------------------------------------

const ListDef ls_snapshot_wipess_single[] = {
    {.id = 1, .columns = 11, .rows = 10, .x = 99, .y = 150,
     .caption = {"No", "Name", "L/E", "ME1", "Sub", "ME2", "Sub", "ME3", "Sub", "P/P", "Sub"},
     .width = {35, 120, 80, 40, 40, 40, 40, 40, 40, 40, 40}, .report_only = 1, .scroll_top = 150, .scroll_bottom = 391,
     .block = 1},
    {},
};
// Has the columns of the single list but sets .single in place of .block, to go with the one line
// chosen through LS_SetNowLine().
const ListDef ls_snapshot_wipess_rename[] = {
    {.id = 1, .columns = 11, .rows = 10, .x = 100, .y = 150,
     .caption = {"No", "Name", "L/E", "ME1", "Sub", "ME2", "Sub", "ME3", "Sub", "P/P", "Sub"},
     .width = {35, 120, 80, 40, 40, 40, 40, 40, 40, 40, 40}, .single = 1, .report_only = 1},
    {},
};
// Three columns are enough, because show_row() is called without cells for dual pages. The ids 1
// and 2 are the list numbers that the code and the messages use.
const ListDef ls_snapshot_wipess_dual[] = {
    {.id = 1, .columns = 3, .rows = 10, .x = 100, .y = 150, .caption = {"No", "Name", "L/E"}, .width = {35, 120, 75},
     .report_only = 1, .scroll_top = 150, .scroll_bottom = 391, .block = 1},
    {.id = 2, .columns = 3, .rows = 10, .x = 420, .y = 150, .caption = {"No", "Name", "L/E"}, .width = {35, 120, 75},
     .report_only = 1, .scroll_top = 150, .scroll_bottom = 391, .block = 1},
    {},
};
const ListDef ls_snapshot_vqess_single[] = {
    {.id = 1, .columns = 11, .rows = 10, .x = 99, .y = 150,
     .caption = {"No", "Name", "L/E", "ME1", "Sub", "ME2", "Sub", "ME3", "Sub", "P/P", "Sub"},
     .width = {35, 120, 80, 40, 40, 40, 40, 40, 40, 40, 40}, .report_only = 1, .scroll_top = 150, .scroll_bottom = 391,
     .block = 1},
    {},
};
const ListDef ls_snapshot_vqess_rename[] = {
    {.id = 1, .columns = 11, .rows = 10, .x = 100, .y = 150,
     .caption = {"No", "Name", "L/E", "ME1", "Sub", "ME2", "Sub", "ME3", "Sub", "P/P", "Sub"},
     .width = {35, 120, 80, 40, 40, 40, 40, 40, 40, 40, 40}, .single = 1, .report_only = 1},
    {},
};
const ListDef ls_snapshot_vqess_dual[] = {
    {.id = 1, .columns = 3, .rows = 10, .x = 100, .y = 150, .caption = {"No", "Name", "L/E"}, .width = {35, 120, 75},
     .report_only = 1, .scroll_top = 150, .scroll_bottom = 391, .block = 1},
    {.id = 2, .columns = 3, .rows = 10, .x = 420, .y = 150, .caption = {"No", "Name", "L/E"}, .width = {35, 120, 75},
     .report_only = 1, .scroll_top = 150, .scroll_bottom = 391, .block = 1},
    {},
};
// Ten columns are the three fixed ones plus the key kind's cell_count of 7; a change to one needs
// the other changed as well.
const ListDef ls_snapshot_keyss_single[] = {
    {.id = 1, .columns = 10, .rows = 4, .x = 100, .y = 150,
     .caption = {"No", "Name", "L/E", "ME1", "ME2", "ME3", "P/P", "", "", ""},
     .width = {35, 120, 80, 45, 45, 45, 45, 45, 45, 45}, .report_only = 1, .scroll_top = 150, .scroll_bottom = 259,
     .block = 1},
    {},
};
const ListDef ls_snapshot_keyss_rename[] = {
    {.id = 1, .columns = 10, .rows = 4, .x = 100, .y = 150,
     .caption = {"No", "Name", "L/E", "ME1", "ME2", "ME3", "P/P", "", "", ""},
     .width = {35, 120, 80, 45, 45, 45, 45, 45, 45, 45}, .single = 1, .report_only = 1},
    {},
};
const ListDef ls_snapshot_keyss_dual[] = {
    {.id = 1, .columns = 3, .rows = 4, .x = 100, .y = 150, .caption = {"No", "Name", "L/E"}, .width = {35, 120, 75},
     .report_only = 1, .scroll_top = 150, .scroll_bottom = 259, .block = 1},
    {.id = 2, .columns = 3, .rows = 4, .x = 420, .y = 150, .caption = {"No", "Name", "L/E"}, .width = {35, 120, 75},
     .report_only = 1, .scroll_top = 150, .scroll_bottom = 259, .block = 1},
    {},
};

// Tab n adds n * 0x10000 to the base, so Lock of the wipe pages is 0x63320000. The key table
// follows the same scheme but has an Attribute tab as number 1, and is therefore written out.
#define SS_TABS(NAME, MENU, BASE)                                                   \
    TabDef NAME[] = {                                                               \
        {2, "Lock", BASE + 0x00020000u, {}},                                        \
        {3, "Copy", BASE + 0x00030000u, {}},                                        \
        {4, "Move", BASE + 0x00040000u, {}},                                        \
        {5, "Swap", BASE + 0x00050000u, {}},                                        \
        {6, "Delete", BASE + 0x00060000u, {}},                                      \
        {7, "Rename", BASE + 0x00070000u, {}},                                      \
        {0, nullptr, 0, {}},                                                        \
    };
SS_TABS(hf_snapshot_wipess, "Wipe Snapshot", 0x63300000u)
SS_TABS(hf_snapshot_vqess, "VQE Snapshot", 0x63400000u)
#undef SS_TABS
TabDef hf_snapshot_keyss[] = {
    {1, "Attribute", 0x63510000u, {}}, {2, "Lock", 0x63520000u, {}},   {3, "Copy", 0x63530000u, {}},
    {4, "Move", 0x63540000u, {}},      {5, "Swap", 0x63550000u, {}},   {6, "Delete", 0x63560000u, {}},
    {7, "Rename", 0x63570000u, {}},    {0, nullptr, 0, {}},
};

#define SS_BTN(ID, CAP, TYPE, X1, Y1, X2, Y2, CMD)                                                                     \
    {.id = ID, .caption = CAP, .type = TYPE, .x1 = X1, .y1 = Y1, .x2 = X2, .y2 = Y2, .select_cb = bt_sel_normal,       \
     .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {CMD}}
#define SS_BTN_END {}
// The region button has no caption of its own; ss_single_init() fills it in. Adjacent literals
// join to "LOCAL@Wipe Snapshot@Lock@Region#*", and the part before "#" has to agree with SSKinds
// and kOpName, or button_word() does not recognise it.
#define SS_SINGLE_BT(NAME, K, OP, TYPE)                                                                                \
    const ButtonDef NAME[] = {SS_BTN(1, "", BT_TAB, 100, 85, 200, 130, K OP "@Region#*"),                              \
                              SS_BTN(49, OP, TYPE, 112, 448, 196, 513, K OP "@" OP "#*"), SS_BTN_END};
// Buttons 1 and 2 stand for the regions of lists 1 and 2, and ss_dual_init() writes their
// captions.
#define SS_DUAL_BT(NAME, K, OP)                                                                                        \
    const ButtonDef NAME[] = {SS_BTN(1, "", BT_TAB, 100, 85, 200, 130, K OP "@Region 1#*"),                            \
                              SS_BTN(2, "", BT_TAB, 420, 85, 520, 130, K OP "@Region 2#*"),                            \
                              SS_BTN(49, OP, BT_EXECUTE, 112, 448, 196, 513, K OP "@" OP "#*"),                        \
                              SS_BTN(50, "W/o Name", BT_TOGGLE, 210, 448, 294, 513, K OP "@W/o Name#*"), SS_BTN_END};
// K must be a string literal, as it is joined to the operation name at compile time. Lock is a
// toggle, whose state lock_lamp() reports through a tally.
#define SS_KIND_BT(P, K)                                                                                               \
    SS_SINGLE_BT(bt_snapshot_##P##_lock, K, "Lock", BT_TOGGLE)                                                         \
    SS_DUAL_BT(bt_snapshot_##P##_copy, K, "Copy")                                                                      \
    SS_DUAL_BT(bt_snapshot_##P##_move, K, "Move")                                                                      \
    SS_DUAL_BT(bt_snapshot_##P##_swap, K, "Swap")                                                                      \
    SS_SINGLE_BT(bt_snapshot_##P##_delete, K, "Delete", BT_EXECUTE)                                                    \
    SS_SINGLE_BT(bt_snapshot_##P##_rename, K, "Rename", BT_EXECUTE)
// These roots repeat the local field of SSKinds and have to be changed together with it.
SS_KIND_BT(wipess, "LOCAL@Wipe Snapshot@")
SS_KIND_BT(vqess, "LOCAL@VQE Snapshot@")
SS_KIND_BT(keyss, "LOCAL@Key Snapshot@")
#undef SS_KIND_BT
#undef SS_DUAL_BT
#undef SS_SINGLE_BT
#undef SS_BTN_END
#undef SS_BTN

#define SS_KNOB_END {-1, nullptr, 0, 0, 0, nullptr, 0}
#define SS_KIND_NB(P, N)                                                                                 \
    const KnobDef nb_snapshot_##P##_lock[] = {{1, "Register", 16, 1, N, "Panel@Common@Knob0", 1},          \
                                              {3, "Num", 16, 1, N, "Panel@Common@Knob2", 1}, SS_KNOB_END}; \
    const KnobDef nb_snapshot_##P##_delete[] = {{1, "Register", 16, 1, N, "Panel@Common@Knob0", 1},        \
                                                {3, "Num", 16, 1, N, "Panel@Common@Knob2", 1}, SS_KNOB_END}; \
    const KnobDef nb_snapshot_##P##_copy[] = {{1, "From Reg", 16, 1, N, "Panel@Common@Knob0", 1},          \
                                              {2, "To Reg", 16, 1, N, "Panel@Common@Knob1", 1},            \
                                              {3, "Num", 16, 1, N, "Panel@Common@Knob2", 1}, SS_KNOB_END}; \
    const KnobDef nb_snapshot_##P##_move[] = {{1, "From Reg", 16, 1, N, "Panel@Common@Knob0", 1},          \
                                              {2, "To Reg", 16, 1, N, "Panel@Common@Knob1", 1},            \
                                              {3, "Num", 16, 1, N, "Panel@Common@Knob2", 1}, SS_KNOB_END}; \
    const KnobDef nb_snapshot_##P##_swap[] = {{1, "Left Reg", 16, 1, N, "Panel@Common@Knob0", 1},          \
                                              {2, "Right Reg", 16, 1, N, "Panel@Common@Knob1", 1},         \
                                              {3, "Num", 16, 1, N, "Panel@Common@Knob2", 1}, SS_KNOB_END}; \
    const KnobDef nb_snapshot_##P##_rename[] = {{1, "Register", 16, 1, N, "Panel@Common@Knob0", 1}, SS_KNOB_END};
SS_KIND_NB(wipess, 10)
SS_KIND_NB(vqess, 10)
SS_KIND_NB(keyss, 4)
#undef SS_KIND_NB
#undef SS_KNOB_END

#define SS_PAGE_DEF(P, OP, KIND, SSOP)                                                                   \
    int pc_snapshot_##P##_##OP##_create(int on) { return ss_page_create(KIND, SSOP, on); }               \
    int pc_snapshot_##P##_##OP##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)             \
    {                                                                                                    \
        return ss_page_proc(KIND, SSOP, msg, ax, bx);                                                    \
    }                                                                                                    \
    const PageProcDef pc_snapshot_##P##_##OP = {pc_snapshot_##P##_##OP##_proc, pc_snapshot_##P##_##OP##_create};
#define SS_PAGES_DEF(P, KIND)                                                                            \
    SS_PAGE_DEF(P, lock, KIND, SSOP_LOCK) SS_PAGE_DEF(P, copy, KIND, SSOP_COPY)                          \
    SS_PAGE_DEF(P, move, KIND, SSOP_MOVE) SS_PAGE_DEF(P, swap, KIND, SSOP_SWAP)                          \
    SS_PAGE_DEF(P, delete, KIND, SSOP_DELETE) SS_PAGE_DEF(P, rename, KIND, SSOP_RENAME)
SS_PAGES_DEF(wipess, SSKIND_WIPE)
SS_PAGES_DEF(vqess, SSKIND_VQE)
SS_PAGES_DEF(keyss, SSKIND_KEY)
#undef SS_PAGES_DEF
#undef SS_PAGE_DEF

int ss_single_touch(int kind, int row)
{
    if (!K(kind))
        return -1;
    // SSOP_LOCK selects the block behaviour, so Num applies and the cells are renewed; the lock
    // lamp is left to ss_page_proc(). A row outside the list is logged and the result is still 0.
    list_touch(kind, SSOP_LOCK, 1, row);
    return 0;
}

int ss_single_knob(int kind, int value)
{
    if (!K(kind))
        return -1;
    // value counts registers from 1, unlike the row of ss_single_touch(): value 1 selects row 0.
    // If the block would pass the end, it is pulled back and knob 1 is rewritten.
    knob_register(kind, SSOP_LOCK, 1, value);
    return 0;
}
