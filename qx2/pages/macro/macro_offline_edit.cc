// The off-line macro editor page. List A holds the lines of the work file;
// a group button picks what of the current line is edited (contents,
// symbol or one parameter); list B offers the values of that group; Set
// writes the choice into the line. Typed values come from the number knob
// V4, the keyboard or the timecode window. Store writes the work file for
// the page that copies it into the register.
#include "qx2/pages/macro/macro_offline_edit.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/pages/macro/macro_file.h"
#include "qx2/pages/macro/macro_log.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

using namespace macro_values;

// Keeps a linked list of macro lines in step with two list boxes, a set of group buttons and the
// knobs. Messages enter through pc_macro_offline_edit_proc. An edit changes the line at
// pMacroEventEditList, then list A and the captions are rebuilt, list B is refilled for the group
// in GroupButtonIdx, and after_action brings knob V4 and the button states up to date. The
// captions come before the group is chosen, because next_group reads them. Group buttons are only
// flagged for drawing and painted on the next tick. Storing runs through a number window into
// macro_offline_store_sel.
const ListDef ls_macro_offline_edit[] = {
    {.id = 1, .columns = 4, .rows = 6, .x = 100, .y = 100, .caption = {"No", "Contents", "Symbol", "Data"},
     .width = {40, 70, 175, 265}, .single = 1, .scroll_top = 100, .scroll_bottom = 257},
    {.id = 2, .columns = 2, .rows = 4, .x = 100, .y = 314, .caption = {"No", "Contents"}, .width = {40, 173},
     .single = 1, .scroll_top = 314, .scroll_bottom = 427},
    {},
};

// The ids are repeated in kInsertBefore to kExit, and button() compares the word after the last @,
// so a change here has to be made in those places too.
const ButtonDef bt_macro_offline_edit[] = {
    {.id = 49, .caption = "Insert\nBefore", .group = "Edit", .type = BT_EXECUTE, .x1 = 112, .y1 = 448, .x2 = 196,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@File@Macro@Off Line Edit@InsertBefore#*"}},
    {.id = 50, .caption = "Append", .group = "Edit", .type = BT_EXECUTE, .x1 = 210, .y1 = 448, .x2 = 294, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@File@Macro@Off Line Edit@Append#*"}},
    {.id = 51, .caption = "Delete", .group = "Edit", .type = BT_EXECUTE, .x1 = 308, .y1 = 448, .x2 = 392, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@File@Macro@Off Line Edit@Delete#*"}},
    {.id = 52, .caption = "Set", .type = BT_EXECUTE, .x1 = 406, .y1 = 448, .x2 = 490, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@File@Macro@Off Line Edit@Set#*"}},
    {.id = 53, .caption = "Store", .type = BT_JMP_10, .x1 = 504, .y1 = 448, .x2 = 588, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@File@Macro@Off Line Edit@Store#*"}},
    {.id = 54, .caption = "Exit", .type = BT_EXECUTE, .x1 = 602, .y1 = 448, .x2 = 686, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@File@Macro@Off Line Edit@Exit#*"}},
    {},
};

// V1 walks the lines of list A and V3 the rows of list B; knob() tells them apart by the first
// number. V4 has a table of its own because it exists only while a number is being asked for.
const KnobDef nb_macro_offline_edit[] = {
    {1, "V1", 16, 1, 1, "Panel@Common@Knob0", 10},
    {3, "V3", 16, 1, 1, "Panel@Common@Knob2", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

// V4_Enable is 1 exactly while this table is pushed. Every place that pops it tests and then
// clears that flag, which keeps pushes and pops paired.
const KnobDef nb_macro_offline_edit_V4[] = {
    {4, "V4", 16, 1, 1, "Panel@Common@Knob3", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcDef pc_macro_offline_edit = {pc_macro_offline_edit_proc, pc_macro_offline_edit_create};

namespace macro_offline {
// Selections count from 0, while the knobs and the numbers on screen count from 1, hence the +1
// and -1 wherever the two meet.
int ListASel, ListAMax, ListBSel, ListBMax, ListSelCnt = 1;
// Group 0 edits the contents and group 1 the symbol; group i from 2 up edits values[i - 2], so
// group 4 edits values[2].
int GroupButtonIdx, IsDrawGroupButton;
// An empty caption means the group does not exist for the current line: its button is not drawn,
// not touchable and skipped by next_group.
char Caption[10][129];
char ListBCaption[129], V3Caption[129], KnobV4Caption[129];
int InputNo = 1, InputNoMax, V4_Enable;
// MacroOffLine_StoreModel carries a failed store to tick(): 1 for a locked register, 2 for a file
// that could not be made. IsStored keeps the work file from being deleted on leaving the page.
// Create_PaneID is the page-change question still waiting for an answer, or 0.
int MacroOffLine_PaneQuit, MacroOffLine_StoreModel, IsStored, Flag_Timecode, Create_PaneID;
} // namespace macro_offline

using namespace macro_offline;

namespace {

constexpr int kInsertBefore = 49, kAppend = 50, kDelete = 51, kSet = 52, kStore = 53, kExit = 54;
constexpr char kLocal[] = "LOCAL@File@Macro@Off Line Edit@";

// The texts the lists show (lists keep the addresses of their texts).
char ANumber[MACRO_LINE_MAX][12];
char BNumber[MACRO_LINE_MAX][12];
// List B: the value table shown and the table row of each list row.
ParamValueRow *ShownTable = nullptr;
// Needed because rows that are not offered are left out of the list. If table row 2 is not
// offered, list rows 0 and 1 map to table rows 1 and 3.
int BRow[MACRO_LINE_MAX];
char BHeader[129];

MacroEditLine *current() { return pMacroEventEditList; }

bool is(const char *a, const char *b) { return std::strcmp(a, b) == 0; }

// Counts "Event" lines only; continuations and comments do not use up MACRO_EVENT_MAX.
int event_lines()
{
    int n = 0;
    for (MacroEditLine *l = pHead; l; l = l->next)
        if (is(l->contents, "Event"))
            n++;
    return n;
}

bool text_blank(const char *s)
{
    // The blanks are removed from a copy, so the caller's text keeps its own.
    char t[MACRO_TEXT];
    std::snprintf(t, sizeof t, "%s", s);
    delete_blank(t, sizeof t);
    return !t[0];
}

bool gray_symbol(const char *symbol)
{
    for (const auto &g : Continue_Gray)
        if (is(g, symbol))
            return true;
    return false;
}

// Whether a continuation line may stand on line l (the line above decides).
bool continue_allowed(const MacroEditLine *l)
{
    // The first line has nothing above it, and a comment cannot be continued, so both are refused.
    const MacroEditLine *above = l ? l->previous : nullptr;
    if (!above || is(above->contents, "#"))
        return false;
    return !gray_symbol(above->symbol) && is_symbol_support(above->symbol);
}

// A line ready to be left: for_store also refuses a comment "-".
bool complete(const MacroEditLine *l, bool for_store)
{
    if (!l->contents[0])
        return false;
    if (is(l->contents, "#"))
        return !text_blank(l->values[0]) && !(for_store && l->values[0][0] == '-');
    // A negative count marks a symbol without a parameter description; such a line never counts as
    // complete. A count of 0 is complete at once.
    const int n = get_param_count(l->symbol);
    if (n < 0)
        return false;
    // "-" is the placeholder reset_values puts into each parameter that still has to be chosen.
    for (int i = 0; i < n; i++)
        if (is(l->values[i], "-"))
            return false;
    return true;
}

bool all_complete(bool for_store)
{
    for (MacroEditLine *l = pHead; l; l = l->next)
        if (!complete(l, for_store))
            return false;
    return true;
}

const ContentsRow *contents_row(const char *word)
{
    for (const ContentsRow &r : Contents)
        if (is(r.word, word))
            return &r;
    return nullptr;
}

// ---- list A ----

void show_list_a()
{
    // Has to run before the loop, which shows these prepared texts in the Data column.
    macro_make_value_data();
    LS_ClearData(1);
    int i = 0;
    for (MacroEditLine *l = pHead; l && i < MACRO_LINE_MAX; l = l->next, i++) {
        std::snprintf(ANumber[i], sizeof ANumber[i], "%d", i + 1);
        LS_SetData(1, 0, i, ANumber[i]);
        // A line with a label shows it in place of its contents word; the contents themselves stay
        // unchanged.
        LS_SetData(1, 1, i, l->label[0] ? l->label : l->contents);
        LS_SetData(1, 2, i, l->symbol);
        LS_SetData(1, 3, i, macro_value_data(i));
    }
    ListAMax = i;
    LS_SetNData(1, i);
    // After a deletion the old selection may lie past the end: index 4 with four lines left
    // becomes 3.
    if (ListASel >= ListAMax)
        ListASel = ListAMax > 0 ? ListAMax - 1 : 0;
    LS_SetFromN(1, ListASel, ListSelCnt, 3);
    // With no lines the knob still gets the valid range 1 to 1.
    NB_SetMinMax(1, 1, ListAMax > 0 ? ListAMax : 1);
    NB_SetVar(1, ListASel + 1);
}

// ---- captions and list B ----

void make_captions()
{
    // Captions of the line shown before must go first, or their buttons would stay touchable for
    // parameters this line does not have.
    for (auto &c : Caption)
        c[0] = '\0';
    std::snprintf(Caption[0], sizeof Caption[0], "Cont\nents");
    MacroEditLine *l = current();
    if (!l)
        return;
    if (const ContentsRow *r = contents_row(l->contents))
        std::snprintf(Caption[1], sizeof Caption[1], "%s", r->group);
    // Each parameter keeps its own button position even when one before it is not offered, so the
    // button number still gives the value slot. The ten captions leave room for eight parameters.
    if (const SymbolParamEntry *row = macro_symbol_row(l->symbol))
        for (int i = 0; i < MACRO_PARAMS && row[i].param[0]; i++)
            if (row[i].offered == 1)
                std::snprintf(Caption[2 + i], sizeof Caption[2 + i], "%s", row[i].group);
}

// The table group button i offers for the current line, or null.
ParamValueRow *group_table(int i)
{
    // Applies the same tests as make_captions, so a parameter without a caption has no table
    // either. Group 0 needs no current line.
    MacroEditLine *l = current();
    if (i == 0)
        return CONT;
    if (!l)
        return nullptr;
    if (i == 1) {
        const ContentsRow *r = contents_row(l->contents);
        return r ? r->list : nullptr;
    }
    SymbolParamEntry *row = macro_symbol_row(l->symbol);
    if (!row || i - 2 >= MACRO_PARAMS || !row[i - 2].param[0] || row[i - 2].offered != 1)
        return nullptr;
    return row[i - 2].table;
}

// The text of the current line that group i edits.
const char *group_value(int i)
{
    MacroEditLine *l = current();
    if (!l)
        return "";
    if (i == 0)
        return l->contents;
    if (i == 1)
        return l->symbol;
    return l->values[i - 2];
}

const char *v3_caption(const char *header)
{
    // Holds the headers whose knob caption is not simply the header with " No" added, mostly to
    // break long words over two lines.
    static const struct {
        const char *header, *caption;
    } kRows[] = {
        {"Timecode", "Timecode\nNo"},         {"TransitionType", "Transition\nType No"},
        {"KeyPriority", "KeyPriority\nNo"},   {"UtilityModule", "Utility\nModule No"},
        {"KeyTransitionType", "KeyTransi\ntionType No"}, {"UtilityStatus", "UtilityStatus\nNo"},
        {"DestinationButton", "Dest Button\nNo"},        {"FMLoopMode", "FMLoop\nMode No"},
        {"KeyBusButton", "Button No"},
    };
    for (const auto &r : kRows)
        if (is(r.header, header))
            return r.caption;
    // The buffer is overwritten by the next call, so the result has to be copied at once, as
    // show_table does.
    static char buf[160];
    std::snprintf(buf, sizeof buf, "%s No", header);
    return buf;
}

// An out-of-range row gives an empty text rather than null, so callers can compare the result
// without a test.
const char *list_b_text(int row)
{
    if (!ShownTable || row < 0 || row >= ListBMax)
        return "";
    return ShownTable[BRow[row]].text;
}

// Greys the rows of the contents table that may not be chosen here.
void gray_contents_rows()
{
    // Other tables have no rows that depend on the neighbouring lines. Greying marks the row only;
    // set_refused applies the same conditions to the Set button.
    if (ShownTable != CONT)
        return;
    for (int r = 0; r < ListBMax; r++) {
        const char *t = list_b_text(r);
        bool gray = false;
        if (is(t, "Continue"))
            gray = !continue_allowed(current());
        else if (is(t, "Event"))
            gray = event_lines() >= MACRO_EVENT_MAX;
        LS_SetHStatus(2, r, gray ? 1 : 0);
    }
}

// Refills list B from one value table, or empties it when the table is null, then selects the row
// that matches the line's present value.
void show_table(ParamValueRow *table)
{
    LS_ClearData(2);
    ShownTable = table;
    ListBMax = 0;
    BHeader[0] = '\0';
    if (table) {
        // Row 0 of a table is its header, so the values start at row 1 and end at number -1 or at
        // the first offered row without text.
        std::snprintf(BHeader, sizeof BHeader, "%s", table[0].text);
        for (int r = 1; table[r].number != -1 && ListBMax < MACRO_LINE_MAX; r++) {
            if (table[r].offered != 1)
                continue;
            if (!table[r].text || !table[r].text[0])
                break;
            BRow[ListBMax] = r;
            std::snprintf(BNumber[ListBMax], sizeof BNumber[ListBMax], "%d", ListBMax + 1);
            LS_SetData(2, 0, ListBMax, BNumber[ListBMax]);
            LS_SetData(2, 1, ListBMax, table[r].text);
            ListBMax++;
        }
    }
    std::snprintf(ListBCaption, sizeof ListBCaption, "%s", BHeader);
    LS_SetHeadStr(2, 1, ListBCaption);
    LS_SetNData(2, ListBMax);
    ktr_strncpy(V3Caption, v3_caption(BHeader), sizeof V3Caption);
    NB_SetCaption(3, V3Caption);
    // A value that is no row of the table, such as a typed number, leaves the first row selected.
    const char *now = group_value(GroupButtonIdx);
    ListBSel = 0;
    for (int r = 0; r < ListBMax; r++)
        if (is(list_b_text(r), now)) {
            ListBSel = r;
            break;
        }
    LS_SetFromN(2, ListBSel, 1, 3);
    NB_SetMinMax(3, 1, ListBMax > 0 ? ListBMax : 1);
    NB_SetVar(3, ListBSel + 1);
    // Comes last because it reads the table and the row count set above.
    gray_contents_rows();
}

void select_group_button(int i)
{
    GroupButtonIdx = i;
    show_table(group_table(i));
    IsDrawGroupButton = 1;
}

// ---- number knob ----

struct NumberRow {
    // header restricts a row to one value table, and null accepts every table. high is the usual
    // limit, which number_row may replace for certain symbols.
    const char *text, *header;
    const char *caption;
    int low, high;
};

// "Input Button No" stands here twice and is told apart by the header of list B: up to 8 under
// "Button", up to 32 under "KeyBusButton".
const NumberRow kNumbers[] = {
    {"Input Xpt No", nullptr, "Xpt No", 1, 128},
    {"Input Frame", nullptr, "Frame", 0, 999},
    {"Input Register No", nullptr, "Register No", 1, 99},
    {"Input Button No", "Button", "Button No", 1, 8},
    {"Input Button No", "KeyBusButton", "Button No", 1, 32},
    {"Input Dest Button No", nullptr, "Dest Button\nNo", 1, 128},
    {"Input Source No", nullptr, "Source No", 1, 1024},
};

// The number the selected list B row asks for, or null.
const NumberRow *number_row(int *high)
{
    // Contents and symbols are always chosen from the list, never typed as numbers.
    if (GroupButtonIdx < 2)
        return nullptr;
    const char *t = list_b_text(ListBSel);
    for (const NumberRow &r : kNumbers) {
        if (!is(r.text, t) || (r.header && !is(r.header, BHeader)))
            continue;
        *high = r.high;
        MacroEditLine *l = current();
        // The highest register depends on the symbol: 4 for KeySnapshot, 10 for the two wipe
        // snapshots, 399 for TimelineRecall and 99 for the others.
        if (is(r.text, "Input Register No") && l) {
            if (is(l->symbol, "KeySnapshot"))
                *high = 4;
            else if (is(l->symbol, "WipeSnapshot") || is(l->symbol, "VQEWipeSnapshot"))
                *high = 10;
            else if (is(l->symbol, "TimelineRecall"))
                *high = 399;
        }
        // With a UtilityBox in the first parameter the button limit rises from 8 to 96.
        if (is(r.header ? r.header : "", "Button") && l && std::strstr(l->values[0], "UtilityBox"))
            *high = 96;
        return &r;
    }
    return nullptr;
}

// Matches knob V4 to the selected row of list B: pushes it when the row asks for a number, pops it
// when it does not, and otherwise only refreshes its range and caption.
void update_number_knob()
{
    int high = 0;
    const NumberRow *r = number_row(&high);
    if (!r) {
        if (V4_Enable)
            NB_PopTable2(nb_macro_offline_edit_V4);
        V4_Enable = 0;
        InputNo = 1;
        InputNoMax = 0;
        return;
    }
    // The line's value is read only when the knob appears. While it stays, InputNo holds what the
    // operator has dialled, and rereading the line after each action would lose it.
    const bool fresh = !V4_Enable;
    if (fresh) {
        NB_PushTable2(nb_macro_offline_edit_V4);
        V4_Enable = 1;
        const char *v = group_value(GroupButtonIdx);
        // An unset value starts at 1, or at 0 where 0 is allowed, as for "Input Frame".
        if (is(v, "-") || is(v, "Current") || !v[0])
            InputNo = r->low == 0 ? 0 : 1;
        else
            InputNo = std::atoi(v);
    }
    // A number outside the range is pulled to the nearest limit: 120 for a register limited to 99
    // becomes 99, and 0 becomes 1.
    InputNoMax = high;
    if (InputNo > high)
        InputNo = high;
    if (InputNo < r->low)
        InputNo = r->low;
    std::snprintf(KnobV4Caption, sizeof KnobV4Caption, "%s", r->caption);
    NB_SetCaption(4, KnobV4Caption);
    NB_SetMinMax(4, r->low, high);
    NB_SetVar(4, InputNo);
}

// ---- button states ----

void set_button(int id, bool enabled)
{
    // Calls BT_SetDisable only when the state changes; an id that is not found is ignored.
    const ButtonEntry *b = BT_Find(id);
    if (b && b->disable[7] != (enabled ? 0 : 1))
        BT_SetDisable(id, enabled ? 0 : 1);
}

// Refuses a Set that would exceed MACRO_EVENT_MAX or break the rule that a continuation follows a
// line it can continue. The count has to allow for write_choice turning a following "Continue"
// into an "Event".
bool set_refused()
{
    MacroEditLine *l = current();
    const int events = event_lines();
    const char *row = list_b_text(ListBSel);
    if (!l)
        return true;
    const bool next_continue = l->next && is(l->next->contents, "Continue");
    // Making this line an event would add one to a full count; a line that is an event already
    // adds none.
    if (events >= MACRO_EVENT_MAX && ShownTable == CONT && is(row, "Event") && !is(l->contents, "Event"))
        return true;
    // A new symbol here turns the continuation below into an event, which is one too many when the
    // count is full.
    if (events >= MACRO_EVENT_MAX && GroupButtonIdx == 1 && next_continue)
        return true;
    // Two lines become events here, this one and the continuation below, so one free place is not
    // enough: max - 1 + 2 is max + 1.
    if (events == MACRO_EVENT_MAX - 1 && GroupButtonIdx == 0 && is(row, "Event") && is(l->contents, "Continue") &&
        next_continue)
        return true;
    // A continuation takes its symbol from the line above, so it has none of its own to choose.
    if (GroupButtonIdx == 1 && is(l->contents, "Continue"))
        return true;
    if (GroupButtonIdx == 0 && is(row, "Continue") && !continue_allowed(l))
        return true;
    if (std::strlen(l->symbol) > 1 && !is_symbol_support(l->symbol))
        return true;
    return false;
}

// A new line has no contents and so is incomplete, which means no second one can be added before
// the first is filled in.
bool insert_allowed() { return current() && all_complete(false) && macro_line_count() < MACRO_LINE_MAX; }
// A single empty line stays, so the editor keeps a current line to work on.
bool delete_allowed() { return current() && !(pHead == pTail && !pHead->contents[0]); }
bool set_allowed() { return ListBMax > 0 && !set_refused(); }

void button_states()
{
    set_button(kInsertBefore, insert_allowed());
    set_button(kAppend, insert_allowed());
    set_button(kDelete, delete_allowed());
    set_button(kSet, set_allowed());
    // A macro of comments alone has nothing to run, so Store needs at least one "Event" or
    // "Continue" as well as complete lines.
    bool event = false;
    for (MacroEditLine *x = pHead; x; x = x->next)
        if (is(x->contents, "Event") || is(x->contents, "Continue"))
            event = true;
    set_button(kStore, event && all_complete(true));
    set_button(kExit, true);
}

// ---- drawing ----

void draw_header()
{
    TDL_FillRectS(100, 76, 400, 100, 0x100E18);
    char t[160];
    std::snprintf(t, sizeof t, "%-84s", GL_MacroEditNoName);
    TDL_SymbolS(100, 80, t, 3, 0xFFFFFF);
}

void draw_group_buttons()
{
    for (int i = 0; i < 10; i++) {
        int x1, y1, x2, y2;
        group_button_box(i, &x1, &y1, &x2, &y2);
        if (!Caption[i][0]) {
            // The picture of a button shown before is larger than the box.
            if (G_PSELm_off)
                TDL_FillRectS(x1, y1, std::min(x1 + G_PSELm_off->w - 1, 699), y1 + G_PSELm_off->h - 1, 0x100E18);
            TDL_FillRectS(x1, y1, x2, y2, 0x232328);
            continue;
        }
        const bool on = GroupButtonIdx == i;
        TDL_PutS(x1, y1, on ? G_PSELm_on : G_PSELm_off);
        const int dx = i < 9 ? (on ? 6 : 5) : (on ? 8 : 7);
        const int dy = i < 9 ? (on ? 11 : 10) : 10;
        TDL_SymbolS(x1 + dx, y1 + dy, Caption[i], 4, on ? 0x000000 : 0xFFFFFF);
    }
}

// The common last step of handling a message: the knob and the buttons depend on the line, the
// group and the list B row, any of which may have changed.
void after_action()
{
    update_number_knob();
    button_states();
    IsDrawGroupButton = 1;
}

// ---- editing ----

void mark_edited() { GL_Macro_Offline_Store = 1; }

// A following continuation line becomes an event line.
void next_becomes_event(MacroEditLine *l)
{
    // A continuation repeats the symbol above it, so it cannot stay one when that line changes or
    // goes. As an event it keeps the symbol and values it has.
    if (l && l->next && is(l->next->contents, "Continue"))
        std::strcpy(l->next->contents, "Event");
}

void reset_values(MacroEditLine *l)
{
    // Clears every slot first, so unused ones are empty and those to be filled hold "-". An
    // unknown symbol has a negative count and leaves them all empty.
    std::memset(l->values, 0, sizeof l->values);
    const int n = get_param_count(l->symbol);
    for (int i = 0; i < n; i++)
        std::strcpy(l->values[i], "-");
}

void comment_entered(const char *text);
void filename_entered(const char *text);
void clipname_entered(const char *text);
void timecode_entered(const void *value);

void open_keyboard(const char *title, const char *initial, WinTextFn done, int max)
{
    // Static so that the text whose address is handed to the window is still there after this
    // function returns.
    static char init[MACRO_TEXT];
    std::snprintf(init, sizeof init, "%s", initial);
    CreateWindow(3, title, static_cast<const void *>(init), done, max, 0);
}

// Writes the chosen row, or the number from V4, into the current line. Comments, file names, clip
// names and timecodes only open a window here; their text arrives later through a callback.
void write_choice()
{
    MacroEditLine *l = current();
    if (!l || ListBMax <= 0)
        return;
    const char *choice = list_b_text(ListBSel);
    if (GroupButtonIdx == 0) {
        // Choosing the same contents again changes nothing, so the symbol and the parameters
        // survive.
        if (is(l->contents, choice))
            return;
        if (is(choice, "#")) {
            // A comment has no symbol and keeps its text in values[0], starting as "-" until one
            // is typed.
            l->symbol[0] = '\0';
            std::memset(l->values, 0, sizeof l->values);
            std::strcpy(l->values[0], "-");
        } else if (is(choice, "Continue") && l->previous) {
            // A continuation takes over the symbol above but not its parameters, which all have to
            // be chosen again.
            if (!is(l->symbol, l->previous->symbol))
                std::snprintf(l->symbol, sizeof l->symbol, "%s", l->previous->symbol);
            reset_values(l);
        } else if (is(l->contents, "#")) {
            // The old comment text would otherwise be taken for the first parameter.
            std::memset(l->values, 0, sizeof l->values);
        }
        std::snprintf(l->contents, sizeof l->contents, "%s", choice);
        next_becomes_event(l);
        return;
    }
    if (GroupButtonIdx == 1) {
        if (is(l->contents, "#")) {
            open_keyboard("Input Comment String", is(l->values[0], "-") ? "" : l->values[0], comment_entered,
                          MACRO_COMMENT);
            return;
        }
        // Parameters belong to the symbol, so only a different symbol resets them.
        if (!is(l->symbol, choice)) {
            std::snprintf(l->symbol, sizeof l->symbol, "%s", choice);
            reset_values(l);
            next_becomes_event(l);
        }
        return;
    }
    const int slot = GroupButtonIdx - 2;
    // With the knob shown, the row is just a prompt such as "Input Frame"; the line gets the
    // number, for example "25".
    if (V4_Enable) {
        std::snprintf(l->values[slot], MACRO_TEXT, "%d", InputNo);
        return;
    }
    if (is(choice, "Input Filename")) {
        // File names belong in slot 1 and clip names in slot 2, the same fixed slots their
        // callbacks write to, whatever group is selected when the answer comes.
        open_keyboard("Input Filename", is(l->values[1], "Current") || is(l->values[1], "-") ? "" : l->values[1],
                      filename_entered, 16);
        return;
    }
    if (is(choice, "Input Clipname")) {
        open_keyboard("Input Clipname", is(l->values[2], "-") ? "" : l->values[2], clipname_entered, 4);
        return;
    }
    if (is(choice, "Input Timecode")) {
        // After a parameter starting with "FrameMemory" the window gets the smaller limit 107970,
        // and timecode_entered adjusts the text it returns.
        Flag_Timecode = slot > 0 && std::strncmp(l->values[slot - 1], "FrameMemory", 11) == 0;
        std::strcpy(l->values[slot], "Current");
        CreateWindow(2, "Timecode", "0", Flag_Timecode ? "107970" : "2591999", 1, WinValueFn{timecode_entered});
        return;
    }
    std::snprintf(l->values[slot], MACRO_TEXT, "%s", choice);
    // The second parameter of a Cue depends on the device, and the one after a utility module on
    // that module, so a new choice makes the old value void.
    if (is(l->symbol, "Cue") && is(BHeader, "Device"))
        std::strcpy(l->values[1], "-");
    // An empty next slot is one this symbol does not use, so it must not be given a "-".
    if (is(BHeader, "UtilityModule") && slot + 1 < MACRO_PARAMS && l->values[slot + 1][0])
        std::strcpy(l->values[slot + 1], "-");
}

void next_group()
{
    // Moves on to the next button with a caption, so repeated Sets walk through the line: with
    // captions at 2 and 4, a Set in group 2 goes to 4. The symbol of a continuation is skipped
    // because it cannot be set.
    for (int i = GroupButtonIdx + 1; i < 10; i++) {
        if (!Caption[i][0] || (i == 1 && is(Caption[1], "Cont\ninue")))
            continue;
        select_group_button(i);
        return;
    }
    // With no further group the same one is chosen again, which refills list B to match the value
    // just written.
    select_group_button(GroupButtonIdx);
}

void refresh_after_edit()
{
    show_list_a();
    make_captions();
}

void event_set_listA_process()
{
    // The line is written first because the new captions depend on its contents and symbol, and
    // next_group searches those captions.
    write_choice();
    refresh_after_edit();
    next_group();
}

void keyboard_done_value(int slot, const char *text, bool empty_dash)
{
    MacroEditLine *l = current();
    if (!l)
        return;
    while (*text == ' ')
        text++;
    // An empty answer puts the placeholder back, so the line counts as incomplete again.
    if (!*text && empty_dash)
        std::strcpy(l->values[slot], "-");
    else
        std::snprintf(l->values[slot], MACRO_TEXT, "%s", text);
    refresh_after_edit();
    select_group_button(GroupButtonIdx);
    after_action();
}

void comment_entered(const char *text)
{
    MacroEditLine *l = current();
    if (!l || !text)
        return;
    while (*text == ' ')
        text++;
    char t[MACRO_TEXT];
    // Blanks are removed from a copy only to see whether anything is left; the comment stored
    // keeps its inner blanks.
    std::snprintf(t, sizeof t, "%s", text);
    delete_blank(t, sizeof t);
    if (!t[0])
        std::strcpy(l->values[0], "-");
    else
        std::snprintf(l->values[0], MACRO_COMMENT + 1, "%s", text);
    refresh_after_edit();
    select_group_button(GroupButtonIdx);
    after_action();
}

void filename_entered(const char *text) { keyboard_done_value(1, text ? text : "", true); }
void clipname_entered(const char *text) { keyboard_done_value(2, text ? text : "", true); }

void timecode_entered(const void *value)
{
    MacroEditLine *l = current();
    const char *text = static_cast<const char *>(value);
    const int slot = GroupButtonIdx - 2;
    if (!l || !text || !text[0] || slot < 0) {
        after_action();
        return;
    }
    std::snprintf(l->values[slot], MACRO_TEXT, "%s", text);
    // The first two characters become "01" after frame memory: a text starting with "00" is stored
    // starting with "01".
    if (Flag_Timecode && std::strlen(l->values[slot]) >= 2) {
        l->values[slot][0] = '0';
        l->values[slot][1] = '1';
    }
    refresh_after_edit();
    select_group_button(GroupButtonIdx);
    after_action();
}

void insert_before()
{
    // Any result but 0 means no line was inserted, and the lists are left as they are.
    if (insert_node() != 0)
        return;
    refresh_after_edit();
    select_group_button(0);
}

void append_line()
{
    if (add_node() != 0)
        return;
    // The new line is the last one, so its index is the new count less one.
    ListASel = macro_line_count() - 1;
    refresh_after_edit();
    select_group_button(0);
}

void delete_line()
{
    MacroEditLine *l = current();
    if (!l)
        return;
    // Has to happen before del_node, while l and its successor are still linked. Otherwise the
    // continuation would be left without the event it belongs to.
    if (is(l->contents, "Event"))
        next_becomes_event(l);
    del_node();
    // The selection follows whichever line is current after the removal, or goes to 0 when there
    // is none.
    ListASel = macro_line_index(current());
    if (ListASel < 0)
        ListASel = 0;
    refresh_after_edit();
    select_group_button(0);
}

// Removes every line still without contents.
void drop_empty_lines()
{
    // del_node works on the current line, so the pointer is moved to each empty line in turn and
    // put back afterwards. If the current line was itself removed, the last one takes its place.
    MacroEditLine *keep = current();
    for (MacroEditLine *l = pHead; l;) {
        // Read before the deletion, after which l can no longer be followed.
        MacroEditLine *next = l->next;
        // The last remaining line is kept even when empty.
        if (!l->contents[0] && macro_line_count() > 1) {
            pMacroEventEditList = l;
            if (keep == l)
                keep = nullptr;
            del_node();
        }
        l = next;
    }
    pMacroEventEditList = keep ? keep : pTail;
}

void select_line(int n)
{
    // Leaving a line that was never filled in removes it, so the index is checked against the
    // count after this. With four lines left, 4 becomes 3.
    drop_empty_lines();
    const int count = macro_line_count();
    if (n < 0 || n >= count)
        n = count - 1;
    search_node(n);
    ListASel = n;
    refresh_after_edit();
    select_group_button(0);
}

void select_list_b(int n)
{
    // An empty list turns any index into -1, which the next test catches.
    if (n < 0 || n >= ListBMax)
        n = ListBMax - 1;
    if (n < 0)
        return;
    ListBSel = n;
    LS_SetFromN(2, ListBSel, 1, 3);
    NB_SetVar(3, ListBSel + 1);
}

int read_register_no()
{
    // The first three characters of the name hold the register number as shown, counted from 1:
    // "012" gives 11. The fourth byte ends the string for atoi.
    char t[4] = {};
    std::memcpy(t, GL_MacroEditNoName, 3);
    return std::atoi(t) - 1;
}

uint32_t return_page()
{
    if (GL_PrevPage == 0x54120000 || GL_PrevPage == 0x54160000 || GL_PrevPage == 0x54170000)
        return GL_PrevPage;
    return PAGE_MACRO_FILE_EDIT;
}

void store_value(const void *value)
{
    // The number window passes the address of a double, not of an int.
    const double v = *static_cast<const double *>(value);
    macro_offline_store_sel(static_cast<int>(v));
}

void open_store_window()
{
    // The window opens on the present register, counted from 1; its limits 1 and 250 match the
    // check in macro_offline_store_sel.
    std::snprintf(GL_KnobSetVar, sizeof GL_KnobSetVar, "%d", MacroOffLine_RegisterNo + 1);
    CreateWindow(2, "Store", "1", "250", 0, WinValueFn{store_value});
}

// Leaves without storing: the edits and the work file are dropped. The lists hold addresses of
// texts inside the freed lines, so they are emptied before the next page is made.
void exit_page()
{
    GL_Macro_Offline_Store = 0;
    free_link();
    LS_ClearData(1);
    LS_ClearData(2);
    unlink(macro_work_file());
    CreatePage(GL_PrevPage);
}

void button(const char *path)
{
    if (std::strncmp(path, kLocal, sizeof kLocal - 1) != 0)
        return;
    const char *what = path + sizeof kLocal - 1;
    if (is(what, "Store")) {
        // A store of the operator's own: not the one a page change asked
        // for, even when that question's store window was closed unanswered.
        MacroOffLine_PaneQuit = 0;
        open_store_window();
        return;
    }
    if (is(what, "Exit")) {
        exit_page();
        return;
    }
    // A button the state rules have switched off does nothing.
    const bool refused = (is(what, "InsertBefore") || is(what, "Append")) ? !insert_allowed()
                         : is(what, "Delete")                            ? !delete_allowed()
                         : is(what, "Set")                               ? !set_allowed()
                                                                         : false;
    if (refused) {
        Log_Output(3, LOGMOD_MACRO_PAGES, "off-line macro editor: %s refused here", what);
        return;
    }
    // Set only once the action is accepted, so a refused button does not mark the macro as
    // changed. Storing or leaving clears the mark.
    mark_edited();
    if (is(what, "InsertBefore"))
        insert_before();
    else if (is(what, "Append"))
        append_line();
    else if (is(what, "Delete"))
        delete_line();
    else if (is(what, "Set"))
        event_set_listA_process();
}

void touch(int x, int y)
{
    if (IsStored)
        return;
    // Takes V4 away before the group may change, so update_number_knob starts again from the value
    // of the group then selected.
    if (V4_Enable)
        NB_PopTable2(nb_macro_offline_edit_V4);
    V4_Enable = 0;
    for (int i = 0; i < 10; i++) {
        int x1, y1, x2, y2;
        group_button_box(i, &x1, &y1, &x2, &y2);
        if (Caption[i][0] && x >= x1 && x <= x2 && y >= y1 && y <= y2) {
            select_group_button(i);
            break;
        }
    }
    after_action();
}

void knob(intptr_t id, intptr_t v)
{
    if (id == 1)
        select_line(static_cast<int>(v) - 1);
    else if (id == 3)
        select_list_b(static_cast<int>(v) - 1);
    else if (id == 4 && V4_Enable) {
        // A value out of range is not taken; the knob shows the last valid number again.
        if (v < 0 || v > InputNoMax) {
            NB_SetVar(4, InputNo);
            return;
        }
        InputNo = static_cast<int>(v);
        NB_SetVar(4, InputNo);
        // Dialling a number changes neither the line nor the selection, so knob and button states
        // need no update.
        return;
    }
    after_action();
}

void tick()
{
    // However many changes asked for it since the last tick, the buttons are drawn once.
    if (IsDrawGroupButton) {
        IsDrawGroupButton = 0;
        draw_group_buttons();
    }
    if (!MacroOffLine_StoreModel)
        return;
    if (MacroOffLine_StoreModel == 1)
        CreateWindow(4, "Macro", 1, "[Store]\ncannot be executed.\nMacro register is locked.", nullptr, 0);
    else
        CreateWindow(4, "Store", 2, "It was not possible to make a file.", nullptr, 0);
    // The failed store had already set its target register, so the number goes back to that of the
    // macro on screen. Clearing the flag afterwards shows the message once only.
    MacroOffLine_RegisterNo = read_register_no();
    MacroOffLine_StoreModel = 0;
}

void open_failure()
{
    free_link();
    LS_ClearData(1);
    LS_ClearData(2);
    // The lines are gone, so no button may act while the error page is on its way.
    for (int id = kInsertBefore; id <= kExit; id++)
        BT_SetDisable(id, 1);
    Err_Clear();
    Err_Add("%s", "Macro file open failure!");
    Log_Output(3, LOGMOD_MACRO_PAGES, "off-line macro editor: the work file cannot be read");
    GL_CreatePage = PAGE_ERROR;
}

bool known_line(const MacroEditLine *l)
{
    // An empty line is one the operator has yet to fill in. Otherwise the contents word must be
    // known, and the symbol too unless the line is a comment.
    if (!l->contents[0])
        return true;
    if (!contents_row(l->contents))
        return false;
    return is(l->contents, "#") || get_param_count(l->symbol) >= 0;
}

} // namespace

namespace macro_offline {

void group_button_box(int i, int *x1, int *y1, int *x2, int *y2)
{
    // Nine boxes stand in a row, 60 pixels wide and 67 apart, so box 8 spans 636 to 695; the tenth
    // stands alone below. Both edges belong to the box, as touch() assumes.
    if (i < 9) {
        *x1 = 100 + 67 * i;
        *x2 = 159 + 67 * i;
        *y1 = 260;
        *y2 = 305;
    } else {
        *x1 = 368;
        *x2 = 427;
        *y1 = 312;
        *y2 = 357;
    }
}

// Prepares the macro for a store made on a page change, where the Store button's rules were not
// applied. Returns 0 when an event or continuation is left to store and -1 when there is nothing
// worth storing.
int store_check()
{
    for (MacroEditLine *l = pHead; l; l = l->next) {
        bool bad;
        if (is(l->contents, "#"))
            bad = text_blank(l->values[0]) || l->values[0][0] == '-';
        else if (!l->contents[0] || !l->symbol[0] || get_param_count(l->symbol) < 0)
            bad = true;
        else {
            bad = false;
            for (int i = 0; i < get_param_count(l->symbol); i++)
                if (l->values[i][0] == '-')
                    bad = true;
        }
        if (!bad)
            continue;
        Log_Output(3, LOGMOD_MACRO_PAGES, "off-line macro editor: incomplete line %d not stored",
                   macro_line_index(l) + 1);
        // As in delete_line, done while the line is still linked.
        if (is(l->contents, "Event"))
            next_becomes_event(l);
        pMacroEventEditList = l;
        const bool single = macro_line_count() == 1;
        del_node();
        // If the only line was bad, nothing is left. If one remains, it must be complete and more
        // than a comment.
        if (single || macro_line_count() == 1) {
            macro_make_value_data();
            if (single || !complete(pHead, true) || is(pHead->contents, "#"))
                return -1;
        }
        break;
    }
    // The data texts are kept by line index, which the removal has shifted.
    macro_make_value_data();
    for (MacroEditLine *l = pHead; l; l = l->next)
        if (is(l->contents, "Event") || is(l->contents, "Continue"))
            return 0;
    return -1;
}

} // namespace macro_offline

void macro_offline_store_sel(int value)
{
    const uint32_t back = return_page();
    if (value < 1 || value > 250) {
        Log_Output(3, LOGMOD_MACRO_PAGES, "off-line macro editor: store into register %d refused", value);
        return;
    }
    // Taken and cleared before the lock and file checks, so a store that fails there does not make
    // the next one act as part of a page change.
    const int pane_quit = MacroOffLine_PaneQuit;
    MacroOffLine_PaneQuit = 0;
    MacroOffLine_RegisterNo = value - 1;
    // The message is left to tick(), and the editor stays open with its lines intact, so another
    // register can be tried.
    if (Register_Lock_Macro(0, value - 1)) {
        MacroOffLine_StoreModel = 1;
        return;
    }
    // The operator has already agreed to leave, so incomplete lines do not stop the store. If
    // nothing can be stored, the requested page is opened without one.
    if (pane_quit) {
        GL_Macro_Offline_Store = 0;
        if (store_check() != 0) {
            CreatePage(GL_Macro_Offline_ChangePageID);
            return;
        }
    }
    if (event_store_listA_process() != 0) {
        MacroOffLine_StoreModel = 2;
        return;
    }
    // Another register gets a default name, for example "MCRO12" for 12; storing back into the
    // same one keeps the original name.
    if (value - 1 != GL_Macro_Offline_MacroRegNo)
        std::snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "MCRO%d", value);
    GL_Macro_Offline_MacroRegNo = value - 1;
    // Written by this run's editor for this register: the File Edit page
    // stores it on its next entry.
    MacroOffline_WorkFileHandedOver = 1;
    // Set before the page changes, because the closing call would otherwise delete the work file
    // just written.
    IsStored = 1;
    GL_Macro_Offline_Store = 0;
    if (!pane_quit) {
        GL_Macro_Offline_StoreSel = 0;
        CreatePage(back);
        return;
    }
    GL_Macro_Offline_StoreSel = 1;
    CreatePage(OmoteChange ? GL_Macro_Offline_ChangePageID : back);
}

int pc_macro_offline_edit_create(int on)
{
    // Closing: the lists are emptied before free_link because they point into the lines, and V4 is
    // popped so that it does not stay on the next page.
    if (!on) {
        LS_ClearData(1);
        LS_ClearData(2);
        if (V4_Enable)
            NB_PopTable2(nb_macro_offline_edit_V4);
        V4_Enable = 0;
        free_link();
        // After a store the file is left for the page that reads it; otherwise it is deleted with
        // the edits.
        if (IsStored)
            IsStored = 0;
        else
            unlink(macro_work_file());
        MacroOffline_isHDDorMC = 0;
        ShownTable = nullptr;
        return 0;
    }
    // The value tables and parameter descriptions are set up before the file is read, since list
    // B, the captions and the line checks all rely on them.
    macro_comment_row(MacroOffline_isHDDorMC);
    event_list_init();
    param_tbl_init();
    set_MP2_symbolparamtable();
    GL_Macro_Offline_Store = GL_Macro_Offline_StoreSel = 0;
    GroupButtonIdx = V4_Enable = 0;
    IsStored = MacroOffLine_StoreModel = MacroOffLine_PaneQuit = 0;
    InputNo = 1;
    InputNoMax = 0;
    ListASel = 0;
    ListSelCnt = 1;
    free_link();
    OsType = -1;
    MacroOffLine_RegisterNo = read_register_no();
    int n = -1;
    const int fd = open(macro_work_file(), O_RDONLY);
    if (fd < 0) {
        std::printf("File:%s--Func:%s--Line:%d--Open macro file failure!\n", __FILE__, __func__, __LINE__);
    } else {
        n = read_macro_file(fd);
        close(fd);
    }
    if (n < 0) {
        open_failure();
        return -1;
    }
    // An empty file still gets one blank line, so there is a current line to edit.
    if (n == 0)
        add_node();
    // The first line that is not a comment (the last when all are).
    int sel = 0;
    MacroEditLine *l = pHead;
    while (l && is(l->contents, "#") && l->next) {
        l = l->next;
        sel++;
    }
    search_node(sel);
    ListASel = sel;
    NB_SetCaption(1, "No");
    // Lines first, then captions, then list B for group 0; after_action comes last because it
    // reads the result of all three.
    show_list_a();
    make_captions();
    select_group_button(0);
    after_action();
    draw_header();
    // Checks the selected line, which is the first that is not a comment. Contents or a symbol
    // unknown here count as a file that cannot be read.
    if (!known_line(current())) {
        open_failure();
        return -1;
    }
    return 0;
}

int pc_macro_offline_edit_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK: tick(); break;
    case MSG_TOUCHDOWN: touch(static_cast<int>(ax), static_cast<int>(bx)); break;
    case LMSG_LISTSEL:
        // Without lines, as after Exit or a failed opening, there is nothing to select or edit,
        // and the message is turned away.
        if (!pHead)
            return -1;
        if (ax == 1)
            select_line(static_cast<int>(bx));
        else if (ax == 2)
            select_list_b(static_cast<int>(bx));
        after_action();
        break;
    case LMSG_BTNSEL:
        if (!pHead)
            return -1;
        if (ax)
            button(MsgText(ax));
        // Tested again because Exit frees the lines inside button().
        if (pHead)
            after_action();
        break;
    case LMSG_KNOBVAR:
        if (!pHead)
            return -1;
        knob(ax, bx);
        break;
    case LMSG_PANEQUIT:
        // Only the answer to this page's own question counts, and clearing the id makes it count
        // once.
        if (Create_PaneID && ax == Create_PaneID) {
            Create_PaneID = 0;
            if (bx == 1) {
                // Set before the store window opens, so macro_offline_store_sel knows that a page
                // change is waiting for this store.
                MacroOffLine_PaneQuit = 1;
                open_store_window();
            } else if (OmoteChange) {
                // Any answer but 1 takes back a pending flip of OmoteFlag, so the flag matches the
                // page that stays.
                OmoteFlag = !OmoteFlag;
                OmoteChange = 0;
            }
        }
        break;
    case LMSG_MACRO_OFFLINE_PAGECHANGE:
        // Remembered now because the answer, and after it the register number, arrive in later
        // messages.
        GL_Macro_Offline_ChangePageID = static_cast<uint32_t>(ax);
        Create_PaneID =
            PaneYesNo_Create("Off Line Edit", 1, "Do you want to store the current macro and\nto change the menu?");
        break;
    default: break;
    }
    return 0;
}
