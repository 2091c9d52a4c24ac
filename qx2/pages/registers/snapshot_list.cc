// The snapshot register pages' list machinery: the region table, the rows
// of list 1 and list 2, the page-family state, the single and dual list
// set-ups, the region fit of the dual pages, the region bitmap, filling the
// rows from the register cache and from notifications, the selection rules
// and the detail strip.
#include "qx2/pages/registers/snapshot.h"

#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"

#include <cstdio>
#include <cstring>

// Keeps the two snapshot register lists and their detail strip in step with the selected regions.
// Notifications and cached register values take the same path: the value is split into fields,
// written into a row of Snapshot1 or Snapshot2, and the row's cells are handed to the list. The
// init functions must run before rows are filled or drawn, because they choose the regions, empty
// the rows and set the column layout. Selection functions move a block of SnapshotListNum
// registers that both lists share. Detail changes only raise a flag, and snapshot_detail_draw
// paints once for however many requests came before it.
const SnapshotRegionRow SnapshotRegion[SNAPSHOT_REGION_COUNT + 1] = {
    {0x2, 257, "M/E-1", "M/E-1"},
    {0x4, 258, "M/E-2", "M/E-2"},
    {0x8, 259, "M/E-3", "M/E-3"},
    {0x1, 256, "P/P", "P/P"},
    {0x400000, 261, "M/E-1 Sub", "M/E-1 Sub"},
    {0x800000, 262, "M/E-2 Sub", "M/E-2 Sub"},
    {0x1000000, 263, "M/E-3 Sub", "M/E-3 Sub"},
    {0x200000, 260, "P/P Sub", "P/P Sub"},
    {0x10, 272, "User1", "User 1"},
    {0x20, 273, "User2", "User 2"},
    {0x40, 274, "User3", "User 3"},
    {0x80, 275, "User4", "User 4"},
    {0x100, 276, "User5", "User 5"},
    {0x200, 277, "User6", "User 6"},
    {0x400, 278, "User7", "User 7"},
    {0x800, 279, "User8", "User 8"},
    {0x1000, 288, "VQE1", "VQE 1ch"},
    {0x2000, 289, "VQE2", "VQE 2ch"},
    {0x4000, 290, "VQE3", "VQE 3ch"},
    {0x8000, 291, "VQE4", "VQE 4ch"},
    {0x10000, 292, "VQE5", "VQE 5ch"},
    {0x20000, 293, "VQE6", "VQE 6ch"},
    {0x40000, 294, "VQE7", "VQE 7ch"},
    {0x80000, 295, "VQE8", "VQE 8ch"},
    {0x100000, 352, "RTR", "RTR"},
    {-1, 0, nullptr, nullptr},
};

// The lists point straight into these rows, so the rows must stay at a fixed address and be
// changed in place. Row index i holds register i + 1.
SnapshotListRow Snapshot1[SNAPSHOT_ROWS];
SnapshotListRow Snapshot2[SNAPSHOT_ROWS];

// Both are indexes into SnapshotRegion, not selector ids or bits: 0-3 the main banks, 4-7 their
// Sub halves, 8-15 the user regions, 16-23 the VQE channels and 24 the router.
int SnapshotRegion1 = 0, SnapshotRegion2 = 0;
// Zero-based first row of the selected block, while the knobs show the same place as 1-99.
int SnapshotListSel1 = 0, SnapshotListSel2 = 0;
// Length of the block, 1-99. The dual page has one length for both lists, so a change must refit
// both starts.
int SnapshotListNum = 1;
int SnapshotPaneID1 = 0, SnapshotPaneID2 = 0;
int SnapshotSingleListType = 0;
int SnapshotWOName = 0;
int SnapshotMP2AutoCorrect = 1;

namespace {

// Region selector groups of the snapshot pages.
constexpr int RegionBtn_SNAPSHOT_e = 15, RegionBtn_SNAPSHOT_MP2 = 27;
// The same numbers also name the button and the knob that belong to each list on the dual page.
constexpr int kList1 = 1, kList2 = 2;

// Set by whatever changes the strip's content and cleared by the next snapshot_detail_draw.
int Detail_Redraw = 0;

// Both ends belong to the class. The range 256-263 therefore takes in P/P and the Sub halves as
// well as the M/E banks, and 352-352 is the router alone.
struct RegionHeader {
    const char *label;
    int first, last; // selector ids
};
// The four region classes of the summary columns.
constexpr RegionHeader SSRegionheaderTbl[4] = {
    {"M/E", 256, 263},
    {"USR", 272, 279},
    {"VQE", 288, 295},
    {"RTR", 352, 352},
};

// The order of the slots matters: an even slot below 8 is a bank and the slot after it is that
// bank's Sub half, which snapshot_detail_draw relies on when it looks one slot ahead.
struct InfoSlot {
    const char *label;
    int selector;
};
// The labels of the detail strip's first line.
constexpr InfoSlot MP2SSInfoTbl[9] = {
    {"ME1", 257}, {"Sub", 261}, {"ME2", 258}, {"Sub", 262}, {"ME3", 259},
    {"Sub", 263}, {"P/P", 256}, {"Sub", 260}, {"RTR", 352},
};

// The selector group depends on the model, so every query of the selection has to go through here
// to read the group that snapshot_single_init gave its default.
int region_group() { return GL_VqeModel[0] == 5 ? RegionBtn_SNAPSHOT_e : RegionBtn_SNAPSHOT_MP2; }

// Zero means not selected. Any other value counts as selected, and 2 marks the reference region
// whose values fill list 1.
int button_state(int region) { return PaneRegion_IsSelected(region_group(), SnapshotRegion[region].selector); }

int region_of_selector(int selector)
{
    for (int i = 0; i < SNAPSHOT_REGION_COUNT; i++)
        if (SnapshotRegion[i].selector == selector)
            return i;
    return -1;
}

// Matches the name column exactly, not the caption: "User1" gives 8, while "User 1" gives -1. A
// null name also gives -1.
int region_of_name(const char *name)
{
    if (!name)
        return -1;
    for (int i = 0; i < SNAPSHOT_REGION_COUNT; i++)
        if (!std::strcmp(SnapshotRegion[i].name, name))
            return i;
    return -1;
}

bool valid_region(int r) { return r >= 0 && r < SNAPSHOT_REGION_COUNT; }

// Stored in a region whose selector button is selected.
bool stored_in_selected(int index)
{
    for (int i = 0; i < SNAPSHOT_REGION_COUNT; i++)
        if (button_state(i) && Register_Exist_Snapshot(i, index))
            return true;
    return false;
}

bool stored_anywhere(int index)
{
    for (int i = 0; i < SNAPSHOT_REGION_COUNT; i++)
        if (Register_Exist_Snapshot(i, index))
            return true;
    return false;
}

// Copies at most n bytes, and fewer when dst is smaller, and then ends the string. A null src
// leaves an empty string, and a size of 0 leaves dst untouched.
void copy_cut(char *dst, size_t size, const char *src, size_t n)
{
    if (!size)
        return;
    size_t len = src ? std::strlen(src) : 0;
    if (len > n)
        len = n;
    if (len > size - 1)
        len = size - 1;
    // A null src has length 0 here, and memcpy must not be given a null pointer even for zero
    // bytes.
    if (len)
        std::memcpy(dst, src, len);
    dst[len] = 0;
}

// Column layout of the rows on the page: 0 attribute, 1 lock / delete /
// rename, 2 dual.
int Layout1 = 0, Layout2 = 2;

// Hands the cells of one row to the list in the column order of the layout. Columns 0-2 are common
// to the three layouts; after them layout 0 fills 3-7, layout 1 fills 3-10 and layout 2 only 3.
// The headings set in the init functions must follow the same order.
void put_row(int list, const SnapshotListRow *rows, int row, int layout)
{
    // The list keeps the cell texts by reference: the numbers live here.
    static char numbers[SNAPSHOT_ROWS][12];
    // The number texts are written once, on the first call, and do not change afterwards, so rows
    // of both lists can share them.
    if (!numbers[0][0])
        for (int i = 0; i < SNAPSHOT_ROWS; i++)
            std::snprintf(numbers[i], sizeof numbers[i], "%d", i + 1);
    const SnapshotListRow &r = rows[row];
    LS_SetData(list, 0, row, numbers[row]);
    LS_SetData(list, 1, row, r.name);
    LS_SetData(list, 2, row, r.mark);
    if (layout == 0) {
        LS_SetData(list, 3, row, r.hold_summary);
        LS_SetData(list, 4, row, r.dissolve);
        LS_SetData(list, 5, row, r.auto_trans);
        LS_SetData(list, 6, row, r.gpi);
        LS_SetData(list, 7, row, r.clip);
    } else if (layout == 1) {
        LS_SetData(list, 3, row, r.dissolve);
        for (int c = 0; c < 7; c++)
            LS_SetData(list, 4 + c, row, r.region_summary[c]);
    } else {
        LS_SetData(list, 3, row, r.attribute);
    }
}

// Zero bytes make each text an empty string. The rows are emptied in place, so cell references
// already held by a list stay valid.
void clear_rows(SnapshotListRow *rows)
{
    std::memset(rows, 0, sizeof(SnapshotListRow) * SNAPSHOT_ROWS);
}

// Drops the list's old cells before the row count and the new references are set, so no column of
// the former layout is left behind.
void attach(int list, SnapshotListRow *rows, int layout)
{
    LS_ClearData(list);
    LS_SetNData(list, SNAPSHOT_ROWS);
    for (int i = 0; i < SNAPSHOT_ROWS; i++)
        put_row(list, rows, i, layout);
}

// The clip mark of a row of list 1.
void clip_mark(SnapshotListRow &r, int index)
{
    r.clip[0] = 0;
    if (snapshot_region_class(SnapshotRegion1) != SSHOLD_USER)
        return;
    // User regions begin at index 8, so region 10 asks for user 2. One frame memory with an event
    // is enough for the mark, and the search stops there.
    int user = SnapshotRegion1 - 8;
    for (int fm = 0; fm < 8; fm++)
        if (ClipEvent_Tally_Event(user, fm, index)) {
            std::snprintf(r.clip, sizeof r.clip, "On");
            return;
        }
}

// "E" becomes "e" when the register is stored somewhere; "e" becomes "E"
// when it is stored nowhere.
void snapshot_conv_emptychar(SnapshotListRow &r, int index)
{
    bool stored = stored_in_selected(index) || stored_anywhere(index);
    if (stored && !std::strcmp(r.mark, "E"))
        std::snprintf(r.mark, sizeof r.mark, "e");
    else if (!stored && !std::strcmp(r.mark, "e"))
        std::snprintf(r.mark, sizeof r.mark, "E");
}

// The class cells of a row (layout 1): the label when some region of the
// class stores the register, drawn normally when one of those is selected.
void snapshot_region_Info_set(int list, SnapshotListRow &r, int index)
{
    // Cells are emptied first because a class that no longer stores the register would otherwise
    // keep its old label.
    for (int c = 0; c < 7; c++)
        r.region_summary[c][0] = 0;
    for (int c = 0; c < 4; c++) {
        bool stored = false, selected = false;
        for (int i = 0; i < SNAPSHOT_REGION_COUNT; i++) {
            int sel = SnapshotRegion[i].selector;
            if (sel < SSRegionheaderTbl[c].first || sel > SSRegionheaderTbl[c].last)
                continue;
            // One region that is both stored and selected is enough to draw the class normally.
            // With User1 selected and the register stored in User1 and User2, the USR cell is
            // normal; with only User3 selected it is drawn as not selected.
            if (Register_Exist_Snapshot(i, index)) {
                stored = true;
                if (button_state(i))
                    selected = true;
            }
        }
        if (stored)
            std::snprintf(r.region_summary[c], sizeof r.region_summary[c], "%s", SSRegionheaderTbl[c].label);
        LS_SetData(list, 4 + c, index, r.region_summary[c]);
        LS_SetStatus(list, 4 + c, index, stored && selected ? 0 : 1);
    }
    // Layout 1 has seven class columns but there are four classes, so the last three are kept
    // blank.
    for (int c = 4; c < 7; c++) {
        LS_SetData(list, 4 + c, index, "");
        LS_SetStatus(list, 4 + c, index, 1);
    }
}

bool on_hold_page() { return GL_NowPage == PAGE_SNAPSHOT_XPT_HOLD || GL_NowPage == PAGE_SNAPSHOT_XPT_HOLD_ROUTER; }

// The number of a list value, or -1 when it has too few fields or a
// number outside 1-99.
int value_number(const char *value)
{
    char work[1024];
    char *f[7];
    if (RegisterList_Split(value, work, sizeof work, f, 7) < 7)
        return -1;
    int n = RegisterList_Number(f[0]);
    return n >= 1 && n <= SNAPSHOT_ROWS ? n : -1;
}

void block_region_info()
{
    if (SnapshotSingleListType != 1)
        return;
    // The upper bound is needed as well as the block length, since the start and the length are
    // set separately and the rows end at 99.
    for (int i = SnapshotListSel1; i < SnapshotListSel1 + SnapshotListNum && i < SNAPSHOT_ROWS; i++)
        snapshot_region_Info_set(kList1, Snapshot1[i], i);
}

// Moves a block up until its last register is 99 at the latest. With a length of 5, a start of 97
// becomes 94, covering rows 94-98. A result below 0 is raised to 0.
int fit_block(int sel)
{
    if (sel + SnapshotListNum > SNAPSHOT_ROWS)
        sel = SNAPSHOT_ROWS - SnapshotListNum;
    return sel < 0 ? 0 : sel;
}

// The block from *sel runs past the last register: moved up, the knob
// shows its new start.
void refit(int *sel, int knob)
{
    // The knob is written only when the start really moved. With a length of 10 and register 95
    // dialled, the start 94 becomes 89 and the knob goes back to 90.
    if (*sel + SnapshotListNum > SNAPSHOT_ROWS) {
        *sel = fit_block(*sel);
        NB_SetVar(knob, *sel + 1);
    }
}

// A row touched on list: the block starts there (or as near as fits).
int pick_row(const char *who, int row, int *sel, int list, int knob)
{
    if (row < 0 || row >= SNAPSHOT_ROWS) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "%s: row %d is outside 0-98", who, row);
        return -1;
    }
    *sel = fit_block(row);
    LS_SetFromN(list, *sel, SnapshotListNum, 0);
    NB_SetVar(knob, *sel + 1);
    return 0;
}

bool knob_in_range(const char *what, int value)
{
    if (value < 1 || value > SNAPSHOT_ROWS) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "%s %d is outside 1-99", what, value);
        return false;
    }
    return true;
}

// A register dialled on the knob of list.
int pick_knob(const char *what, int value, int *sel, int list, int knob)
{
    // The selection and the list stay as they were when the value is refused, so callers can
    // return without restoring anything.
    if (!knob_in_range(what, value))
        return -1;
    *sel = value - 1;
    refit(sel, knob);
    LS_SetFromN(list, *sel, SnapshotListNum, 1);
    return 0;
}

// Makes region *x fit region y on a dual page.
void region_fit(int *x, int y)
{
    // M/E, P/P and their Sub halves can be paired freely within 0-7. VQE channels fit only inside
    // the same group of 2 or 4, and any other class needs the same region on both sides. A region
    // that does not fit is replaced by y.
    int cls = snapshot_region_class(y);
    if (cls == SSHOLD_ME || cls == SSHOLD_SUB) {
        if (*x < 0 || *x > 7)
            *x = y;
    } else if (cls == SSHOLD_VQE) {
        int span = isDualProc_DualLink() ? 2 : 4;
        // Rounds down to the first region of y's group. For y = 21 and a span of 4 this is 16 + (5
        // / 4) * 4 = 20, so 20-23 are accepted; with a span of 2 only 20 and 21 are.
        int base = 16 + ((y - 16) / span) * span;
        if (*x < base || *x >= base + span)
            *x = y;
    } else {
        *x = y;
    }
}

// Colour of a region's label in the detail strip: white when selected,
// red when selected and locked there, grey when not selected.
uint32_t label_colour(int region, int index)
{
    if (!button_state(region))
        return 0x464646;
    return Register_Lock_Snapshot(region, index) ? 0xFF0000 : 0xFFFFFF;
}

} // namespace

int snapshot_detail_redraw(int on)
{
    Detail_Redraw = on ? 1 : 0;
    return Detail_Redraw;
}

// Takes the region of list 1 from the selector buttons, then rebuilds the list empty in the layout
// of the page type. The rows get their values later, from snapshot_single_list_read or
// notifications.
int snapshot_single_init()
{
    int group = region_group();
    // The default must be applied before the count below, which reads the state of each button.
    PaneRegion_SetDefaultSelected(group);
    int count = 0, ref = -1;
    for (int i = 0; i < SNAPSHOT_REGION_COUNT; i++) {
        int st = button_state(i);
        if (st)
            count++;
        if (st == 2)
            ref = i;
    }
    // With nothing selected the list falls back to region 0, although the caption says so. With a
    // selection but no button in state 2, the former region is kept.
    if (count == 0)
        SnapshotRegion1 = 0;
    else if (ref >= 0)
        SnapshotRegion1 = ref;
    // The button keeps its caption by reference.
    static char caption[16];
    // One selected region shows its own caption. For three with P/P as the reference the text is
    // "P/P" with "etc..." on a second line.
    if (count == 0)
        std::snprintf(caption, sizeof caption, "Not\nSelected");
    else if (count == 1)
        std::snprintf(caption, sizeof caption, "%s", SnapshotRegion[SnapshotRegion1].caption);
    else
        std::snprintf(caption, sizeof caption, "%s\netc...", SnapshotRegion[SnapshotRegion1].caption);
    BT_SetCaption(1, caption);
    clear_rows(Snapshot1);
    // Layout1 must be set before rows are attached or updated, because snapshot_single_list_tly
    // uses it to choose the columns.
    Layout1 = SnapshotSingleListType == 1 ? 1 : 0;
    if (Layout1 == 0) {
        static const char *const kHead[8] = {"No", "Name", "L/E", "Xpt Hold", "Diss", "AT", "GPI", "Clip"};
        attach(kList1, Snapshot1, 0);
        for (int c = 0; c < 8; c++)
            LS_SetHeadStr(kList1, c, kHead[c]);
    } else {
        attach(kList1, Snapshot1, 1);
        LS_SetHeadStr(kList1, 0, "No");
        LS_SetHeadStr(kList1, 1, "Name");
        LS_SetHeadStr(kList1, 2, "L/E");
        LS_SetHeadStr(kList1, 3, "Eff Diss");
        for (int c = 0; c < 4; c++)
            LS_SetHeadStr(kList1, 4 + c, SSRegionheaderTbl[c].label);
    }
    snapshot_detail_redraw(1);
    return 0;
}

int snapshot_dual_init()
{
    // Without a switcher the regions below 16 are not offered, so both sides start at the first
    // VQE channel. This comes before the validity checks, which would send a bad region to 0.
    if (SYS_MySwrMax < 1 && SnapshotRegion1 < 16) {
        SnapshotRegion1 = 16;
        SnapshotRegion2 = 16;
    }
    if (!valid_region(SnapshotRegion1))
        SnapshotRegion1 = 0;
    if (!valid_region(SnapshotRegion2))
        SnapshotRegion2 = SnapshotRegion1;
    BT_SetCaption(1, SnapshotRegion[SnapshotRegion1].caption);
    BT_SetCaption(2, SnapshotRegion[SnapshotRegion2].caption);
    clear_rows(Snapshot1);
    clear_rows(Snapshot2);
    Layout1 = Layout2 = 2;
    static const char *const kHead[4] = {"No", "Name", "L/E", "Attribute"};
    attach(kList1, Snapshot1, 2);
    attach(kList2, Snapshot2, 2);
    for (int c = 0; c < 4; c++) {
        LS_SetHeadStr(kList1, c, kHead[c]);
        LS_SetHeadStr(kList2, c, kHead[c]);
    }
    snapshot_detail_redraw(1);
    return 0;
}

// Called for a change on the other side: list 2's region stands and list 1's gives way.
// snapshot_region2_check does the reverse, so the caller picks which side wins.
int snapshot_region1_check()
{
    region_fit(&SnapshotRegion1, SnapshotRegion2);
    return 0;
}

int snapshot_region2_check()
{
    region_fit(&SnapshotRegion2, SnapshotRegion1);
    return 0;
}

// Joins the bit column of the selected regions. M/E-1 and User1 together give 0x2 | 0x10 = 0x12.
// The loop ends at the -1 row of the table.
uint32_t snapshot_bitmap()
{
    uint32_t bits = 0;
    for (int i = 0; SnapshotRegion[i].bit != -1; i++)
        if (button_state(i))
            bits |= static_cast<uint32_t>(SnapshotRegion[i].bit);
    return bits;
}

// Splits one list value into its seven fields and stores them in the row its own number names.
// Nothing is written when it returns -1. The list is not told, so the caller must follow with
// put_row.
int snapshot_fill_row(SnapshotListRow *rows, int region, const char *value, int *number)
{
    char work[1024];
    char *f[7];
    if (!rows || !valid_region(region))
        return -1;
    if (RegisterList_Split(value, work, sizeof work, f, 7) < 7) {
        Log_Output(3, LOGMOD_REGISTER_PAGES,
                   "snapshot list: value [%.64s] has fewer than 7 fields", value ? value : "");
        return -1;
    }
    int n = RegisterList_Number(f[0]);
    if (n < 1 || n > SNAPSHOT_ROWS) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "snapshot list: register %d is outside 1-99", n);
        return -1;
    }
    if (number)
        *number = n;
    SnapshotListRow &r = rows[n - 1];
    copy_cut(r.name, sizeof r.name, f[1], 11);
    // Only the first letter of the field counts, and anything other than L or E leaves the mark
    // empty. The lower-case "e" is never set here but by snapshot_conv_emptychar afterwards.
    std::snprintf(r.mark, sizeof r.mark, "%s", f[2][0] == 'L' ? "L" : f[2][0] == 'E' ? "E" : "");
    copy_cut(r.hold_text, sizeof r.hold_text, f[3], 256);
    // Scratch space for the decoder, shared by all calls and valid only until the next one.
    static uint8_t flags[XPTHOLD_MAX_FLAGS];
    char holdmark[4] = "";
    int count = snapshot_xpthold_decode(region, r.hold_text, flags);
    if (count > 0)
        snapshot_xpthold_summary(region, flags, count, r.hold_summary, sizeof r.hold_summary, holdmark,
                                 sizeof holdmark);
    else
        r.hold_summary[0] = 0;
    // The attribute text starts with the hold mark, and the loop below appends a letter for each
    // setting present, so this line must come first.
    std::snprintf(r.attribute, sizeof r.attribute, "%s", holdmark);
    char *cells[3] = {r.dissolve, r.auto_trans, r.gpi};
    static const char *const kAttr[3] = {" D", " T", " G"};
    for (int k = 0; k < 3; k++) {
        const char *v = f[4 + k];
        // An empty field or one starting with "n" means the setting is absent. Fields "30", "n"
        // and "2" give dissolve "30", an empty auto transition, GPI "2" and the attribute ending "
        // D G".
        if (v[0] && v[0] != 'n') {
            copy_cut(cells[k], 4, v, 3);
            std::strncat(r.attribute, kAttr[k], sizeof r.attribute - std::strlen(r.attribute) - 1);
        } else {
            cells[k][0] = 0;
        }
    }
    r.clip[0] = 0;
    // clip_mark works from SnapshotRegion1, so its answer is right only for a row of list 1 filled
    // from that region.
    if (rows == Snapshot1 && region == SnapshotRegion1)
        clip_mark(r, n - 1);
    return 0;
}

// Returns 1 only when the first register of the selected block was refilled from the displayed
// region. Every other case, including a refused value, returns 0.
int snapshot_single_list_tly(const char *region, const char *value)
{
    int n = value_number(value);
    if (n < 0) {
        Log_Output(3, LOGMOD_REGISTER_PAGES,
                   "snapshot list: [%.64s] of region %s ignored", value ? value : "", region ? region : "");
        return 0;
    }
    int idx = n - 1, changed = 0;
    if (region_of_name(region) < 0)
        Log_Output(3, LOGMOD_REGISTER_PAGES, "snapshot list: region %s is not a snapshot region", region ? region : "");
    else if (region_of_name(region) == SnapshotRegion1) {
        if (snapshot_fill_row(Snapshot1, SnapshotRegion1, value, nullptr) == 0 && idx == SnapshotListSel1)
            changed = 1;
    }
    // This part runs for notifications of other regions too, since storing a register there can
    // change the mark, the greying and the class cells of the row on show.
    SnapshotListRow &r = Snapshot1[idx];
    // On the two crosspoint hold pages the row keeps the mark and clip text that snapshot_fill_row
    // gave it, and its drawing state is left alone.
    if (!on_hold_page()) {
        snapshot_conv_emptychar(r, idx);
        if (stored_in_selected(idx)) {
            LS_SetHStatus(kList1, idx, 0);
            clip_mark(r, idx);
        } else {
            LS_SetHStatus(kList1, idx, 1);
            r.clip[0] = 0;
        }
    }
    put_row(kList1, Snapshot1, idx, Layout1);
    // Comes after put_row, which sets the cell texts but not their state.
    if (!on_hold_page() && Layout1 == 1)
        snapshot_region_Info_set(kList1, r, idx);
    LS_RedrawData(kList1);
    snapshot_detail_redraw(1);
    return changed;
}

int snapshot_dual_list_tly(const char *region, const char *value)
{
    int n = value_number(value);
    if (n < 0) {
        Log_Output(3, LOGMOD_REGISTER_PAGES,
                   "snapshot list: [%.64s] of region %s ignored", value ? value : "", region ? region : "");
        return 0;
    }
    int reg = region_of_name(region);
    if (reg < 0) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "snapshot list: region %s is not a snapshot region", region ? region : "");
        return 0;
    }
    int idx = n - 1;
    struct Side {
        int list, region;
        SnapshotListRow *rows;
    } sides[2] = {{kList1, SnapshotRegion1, Snapshot1}, {kList2, SnapshotRegion2, Snapshot2}};
    // Both sides are tested, not just the first match, because the two lists may show the same
    // region and one value must then fill both.
    for (Side &s : sides) {
        if (reg != s.region)
            continue;
        if (snapshot_fill_row(s.rows, s.region, value, nullptr) < 0)
            continue;
        SnapshotListRow &r = s.rows[idx];
        // The mark has to be converted before the row state is set and the cells are handed over.
        // Either form of E greys the row.
        snapshot_conv_emptychar(r, idx);
        LS_SetHStatus(s.list, idx, (!std::strcmp(r.mark, "E") || !std::strcmp(r.mark, "e")) ? 1 : 0);
        put_row(s.list, s.rows, idx, 2);
        LS_RedrawData(s.list);
    }
    snapshot_detail_redraw(1);
    return 0;
}

// Replays what the cache holds through snapshot_single_list_tly, so cached and newly arrived
// values are treated alike. Missing registers lead to one read of the region's whole list, not one
// per register.
int snapshot_single_list_read()
{
    if (!valid_region(SnapshotRegion1))
        return -1;
    const char *name = SnapshotRegion[SnapshotRegion1].name;
    bool missing = false;
    for (int i = 0; i < SNAPSHOT_ROWS; i++) {
        const char *t = Register_Tally_Snapshot(SnapshotRegion1, i);
        if (t)
            snapshot_single_list_tly(name, t);
        else
            missing = true;
    }
    if (missing)
        Net_SendCommandFormat("read Snapshot@Snapshot@Attribute@%s@List", name);
    return 0;
}

int snapshot_dual_list_read()
{
    if (!valid_region(SnapshotRegion1) || !valid_region(SnapshotRegion2))
        return -1;
    int regions[2] = {SnapshotRegion1, SnapshotRegion2};
    for (int k = 0; k < 2; k++) {
        // The first pass has already filled both lists when they show the same region, so a second
        // one would repeat the work and the read command.
        if (k == 1 && regions[1] == regions[0])
            break;
        const char *name = SnapshotRegion[regions[k]].name;
        bool missing = false;
        for (int i = 0; i < SNAPSHOT_ROWS; i++) {
            const char *t = Register_Tally_Snapshot(regions[k], i);
            if (t)
                snapshot_dual_list_tly(name, t);
            else
                missing = true;
        }
        if (missing)
            Net_SendCommandFormat("read Snapshot@Snapshot@Attribute@%s@List", name);
    }
    return 0;
}

// ---- selection ----------------------------------------------------------------

int snapshot_single_list_sel(int row)
{
    if (pick_row("snapshot list", row, &SnapshotListSel1, kList1, 1) < 0)
        return -1;
    block_region_info();
    snapshot_detail_redraw(1);
    return 0;
}

int snapshot_single_knob_list(int value)
{
    if (pick_knob("snapshot list: register knob", value, &SnapshotListSel1, kList1, 1) < 0)
        return -1;
    block_region_info();
    snapshot_detail_redraw(1);
    return 0;
}

int snapshot_single_knob_num(int value)
{
    if (!knob_in_range("snapshot list: count knob", value))
        return -1;
    // The length must be stored before refit, which uses it to decide whether the block still ends
    // inside the list.
    SnapshotListNum = value;
    refit(&SnapshotListSel1, 1);
    LS_SetFromN(kList1, SnapshotListSel1, SnapshotListNum, 2);
    LS_SetALL(kList1, 0);
    block_region_info();
    snapshot_detail_redraw(1);
    return 0;
}

int snapshot_single_list_all(int on)
{
    if (on) {
        SnapshotListSel1 = 0;
        SnapshotListNum = SNAPSHOT_ROWS;
        NB_SetVar(1, 1);
    } else {
        // Switching off shrinks the block to one register and leaves its start where it is, which
        // is the first register if "all" had just been on.
        SnapshotListNum = 1;
    }
    NB_SetVar(2, SnapshotListNum);
    LS_SetFromN(kList1, SnapshotListSel1, SnapshotListNum, 0);
    block_region_info();
    snapshot_detail_redraw(1);
    return 0;
}

int snapshot_dual_list1_sel(int row)
{
    if (pick_row("snapshot list 1", row, &SnapshotListSel1, kList1, 1) < 0)
        return -1;
    snapshot_detail_redraw(1);
    return 0;
}

// No redraw of the detail strip is asked for, as the strip describes the selection of list 1.
int snapshot_dual_list2_sel(int row) { return pick_row("snapshot list 2", row, &SnapshotListSel2, kList2, 2); }

int snapshot_dual_knob_list1(int value)
{
    if (pick_knob("snapshot list 1: knob", value, &SnapshotListSel1, kList1, 1) < 0)
        return -1;
    snapshot_detail_redraw(1);
    return 0;
}

int snapshot_dual_knob_list2(int value)
{
    return pick_knob("snapshot list 2: knob", value, &SnapshotListSel2, kList2, 2);
}

int snapshot_dual_knob_num(int value)
{
    if (!knob_in_range("snapshot lists: count knob", value))
        return -1;
    SnapshotListNum = value;
    refit(&SnapshotListSel1, 1);
    refit(&SnapshotListSel2, 2);
    LS_SetFromN(kList1, SnapshotListSel1, SnapshotListNum, 2);
    LS_SetFromN(kList2, SnapshotListSel2, SnapshotListNum, 2);
    LS_SetALL(kList1, 0);
    LS_SetALL(kList2, 0);
    snapshot_detail_redraw(1);
    return 0;
}

int snapshot_dual_list_all(int on)
{
    if (on) {
        SnapshotListSel1 = SnapshotListSel2 = 0;
        SnapshotListNum = SNAPSHOT_ROWS;
        NB_SetVar(1, 1);
        NB_SetVar(2, 1);
    } else {
        SnapshotListNum = 1;
    }
    // The count is on knob 3 here, because knob 2 belongs to list 2; the single page has it on
    // knob 2.
    NB_SetVar(3, SnapshotListNum);
    LS_SetALL(kList1, on ? 1 : 0);
    LS_SetALL(kList2, on ? 1 : 0);
    LS_SetFromN(kList1, SnapshotListSel1, SnapshotListNum, 0);
    LS_SetFromN(kList2, SnapshotListSel2, SnapshotListNum, 0);
    snapshot_detail_redraw(1);
    return 0;
}

// ---- detail strip ----------------------------------------------------------------

int snapshot_detail_draw()
{
    if (!Detail_Redraw)
        return 0;
    // The request is used up before the index check, so a selection out of range returns -1 once
    // and is not tried again on every draw.
    Detail_Redraw = 0;
    int idx = SnapshotListSel1;
    if (idx < 0 || idx >= SNAPSHOT_ROWS)
        return -1;
    TDL_FillRect(310, 80, 697, 96, 0x003241);
    TDL_FillRect(310, 97, 697, 146, 0x081928);
    char head[40];
    std::snprintf(head, sizeof head, "%d:  %s", idx + 1, Snapshot1[idx].name);
    TDL_Symbol(320, 84, head, 3, 0xB4FFC8);
    // Line 1: the banks, their Sub halves and the router.
    for (int k = 0; k < 9; k++) {
        int reg = region_of_selector(MP2SSInfoTbl[k].selector);
        if (reg < 0)
            continue;
        bool main_slot = k < 8 && (k % 2) == 0;
        // A bank that does not store the register gives its place to its Sub half. If only M/E-1
        // Sub stores it, "ME1S" is drawn at x 356 and slot 1 is skipped, so the Sub is not shown
        // twice.
        if (main_slot && !Register_Exist_Snapshot(reg, idx)) {
            int sub = region_of_selector(MP2SSInfoTbl[k + 1].selector);
            if (sub >= 0 && Register_Exist_Snapshot(sub, idx)) {
                char label[8];
                std::snprintf(label, sizeof label, "%sS", MP2SSInfoTbl[k].label);
                TDL_Symbol(356 + 36 * k, 103, label, 2, label_colour(sub, idx));
                k++; // the Sub slot is shown by the bank's place
            }
            continue;
        }
        if (!Register_Exist_Snapshot(reg, idx))
            continue;
        // Slots are 36 pixels apart, so slot 2 is at 330 + 72 = 402. The router stands apart at
        // 638.
        TDL_Symbol(k == 8 ? 638 : 330 + 36 * k, 103, MP2SSInfoTbl[k].label, 2, label_colour(reg, idx));
    }
    // Line 2: the user regions and the effects-processor channels.
    bool usr = false, vqe = false;
    // Finds out first whether each class has any register stored, so that a heading is not drawn
    // over an empty row. Adding 7 or 15 turns channel 1 into region 8 or 16.
    for (int n = 1; n <= 8; n++) {
        usr = usr || Register_Exist_Snapshot(7 + n, idx);
        vqe = vqe || Register_Exist_Snapshot(15 + n, idx);
    }
    char num[12];
    if (usr) {
        TDL_Symbol(330, 118, "USR", 2, 0xE48B1B);
        for (int n = 1; n <= 8; n++)
            if (Register_Exist_Snapshot(7 + n, idx)) {
                std::snprintf(num, sizeof num, "%d", n);
                // Each digit has a fixed place, so gaps stay visible: user region 3 is at 360 + 30
                // = 390 whether or not 1 and 2 are shown.
                TDL_Symbol(360 + 15 * (n - 1), 118, num, 2, label_colour(7 + n, idx));
            }
    }
    if (vqe) {
        TDL_Symbol(500, 118, "VQE", 2, 0xE48B1B);
        TDL_Symbol(645, 118, "ch", 2, 0xE48B1B);
        for (int n = 1; n <= 8; n++)
            if (Register_Exist_Snapshot(15 + n, idx)) {
                std::snprintf(num, sizeof num, "%d", n);
                TDL_Symbol(530 + 15 * (n - 1), 118, num, 2, label_colour(15 + n, idx));
            }
    }
    // The rectangle spans both filled boxes, so the heading and the two lines appear together
    // after all drawing is done.
    TDL_UpdateRect(310, 80, 697, 146);
    return 0;
}

// Restores the variables only. Lists, captions and knobs on the page are not touched, so an init
// function has to run before the page is used again.
void Snapshot_ResetState()
{
    clear_rows(Snapshot1);
    clear_rows(Snapshot2);
    SnapshotRegion1 = SnapshotRegion2 = 0;
    SnapshotListSel1 = SnapshotListSel2 = 0;
    SnapshotListNum = 1;
    SnapshotPaneID1 = SnapshotPaneID2 = 0;
    SnapshotSingleListType = 0;
    SnapshotWOName = 0;
    SnapshotMP2AutoCorrect = 1;
    Detail_Redraw = 0;
    Layout1 = 0;
    Layout2 = 2;
}
