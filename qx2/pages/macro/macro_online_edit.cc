// The on-line macro edit page: requests to the panel's macro work register
// and the lists of what it reports.
#include "qx2/pages/macro/macro_online_edit.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/pages/macro/macro_log.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Mirrors the panel's macro work register: opening the page subscribes to a set of items, and the
// page procedure hands the reports to one handler per item. Event texts are parsed into Events,
// show_lists turns Events into rows, the highlight functions mark rows, and button_states reads
// the result, so these steps must run in that order. The edit buttons send requests and leave
// Events alone; the lists follow when the panel reports the change. The state is shared through
// file-level variables, which closing the page resets.
int GL_Macro_Online_MacroRegNo = 0;
char GL_Macro_Online_MacroRegName[MACRO_REGISTERS][64];
int GL_Macro_Online_EditModeEnable = 0;

// List 1 shows events 1 and up, list 2 shows event 0. The 6 rows of list 1 are behind the 5 in
// set_knob's upper limit; change them together.
const ListDef ls_macro_online_edit[] = {
    {.id = 1, .columns = 4, .rows = 6, .x = 100, .y = 105, .caption = {"No", "Contents", "Symbol", "Data"},
     .width = {45, 70, 170, 265}, .report_only = 1, .scroll_top = 105, .scroll_bottom = 263, .block = 1},
    {.id = 2, .columns = 3, .rows = 4, .x = 100, .y = 315, .caption = {"Contents", "Symbol", "Data"},
     .width = {110, 175, 265}, .single = 1, .report_only = 1, .scroll_top = 315, .scroll_bottom = 428},
    {},
};

// Button i gets id 49 + i and an 84 wide box, 98 apart: i = 2 is id 51 from x 308 to 392. The text
// before "#*" must equal the matching OnlineEditCmd entry, because the page procedure picks the
// action by comparing that path.
#define ONLINE_BUTTON(i, cap, what)                                                                                 \
    {.id = 49 + (i), .caption = cap, .type = BT_EXECUTE, .x1 = 112 + 98 * (i), .y1 = 448, .x2 = 196 + 98 * (i),     \
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,                    \
     .command = {"LOCAL@Macro@Reg@On Line Edit@" what "#*"}}
// The order must follow the first six Cmd values, since set_button finds a button by adding the
// Cmd value to the first id.
const ButtonDef bt_macro_online_edit[] = {
    ONLINE_BUTTON(0, "Insert\nBefore", "Before"), ONLINE_BUTTON(1, "Insert\nAfter", "After"),
    ONLINE_BUTTON(2, "Delete", "Delete"),         ONLINE_BUTTON(3, "Modify", "Modify"),
    ONLINE_BUTTON(4, "<Prev", "Previous"),        ONLINE_BUTTON(5, ">Next", "Next"),
    {},
};
#undef ONLINE_BUTTON

const KnobDef nb_macro_online_edit[] = {
    {1, "V1", 16, 1, 1, "Panel@Common@Knob0", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcDef pc_macro_online_edit = {pc_macro_online_edit_proc, pc_macro_online_edit_create};

namespace macro_online {
OnlineEvent Events[ONLINE_EVENTS];
int ListASel, ListAMax;
int f_event_range_begin, f_event_range_end, f_event_no, f_event_count, f_remain_cell;
// One '0' or '1' per event plus the terminator. It is a work buffer, filled and cleared again
// within modify_flag_item.
char f_macro_modifyflag[ONLINE_MODIFY_FLAGS + 1];
int f_macro_insert_mode, f_macro_insert_flag, f_selline_count, f_listb;
// Indexed by Cmd, so both must keep the same order. The first six are the page's own button paths;
// the rest are the items exchanged with the panel.
const char OnlineEditCmd[19][64] = {
    "LOCAL@Macro@Reg@On Line Edit@Before",
    "LOCAL@Macro@Reg@On Line Edit@After",
    "LOCAL@Macro@Reg@On Line Edit@Delete",
    "LOCAL@Macro@Reg@On Line Edit@Modify",
    "LOCAL@Macro@Reg@On Line Edit@Previous",
    "LOCAL@Macro@Reg@On Line Edit@Next",
    "Macro@Reg@On Line Edit@Recall",
    "Macro@Reg@On Line Edit@Macro Edit Mode",
    "Macro@Reg@On Line Edit@Remain Macro Event Cell",
    "Macro@Reg@On Line Edit@Current Macro Register Info",
    "Macro@Reg@On Line Edit@Insert",
    "Macro@Reg@On Line Edit@Modify",
    "Macro@Reg@On Line Edit@Delete",
    "Macro@Reg@On Line Edit@Macro Event Edit Range",
    "Macro@Reg@On Line Edit@Run",
    "Macro@Reg@On Line Edit@Macro Insert Mode",
    "Macro@Reg@On Line Edit@Insert Enable Flag",
    "Macro@Reg@On Line Edit@Current Work Register Event Data",
    "Macro@Reg@On Line Edit@Current Work Register Modify Flag",
};
} // namespace macro_online

using namespace macro_online;

namespace {

// The values index OnlineEditCmd, and the first six are also offsets from kButtonFirst. Inserting
// a value in the middle shifts both.
enum Cmd {
    kBefore, kAfter, kDelete, kModify, kPrevious, kNext,
    kRecall, kEditMode, kRemainCell, kRegInfo, kInsert, kModifyItem, kDeleteItem, kRange, kRun, kInsertMode,
    kInsertFlag, kEventData, kModifyFlag,
};
constexpr int kButtonFirst = 49;

// Items subscribed when the page opens, in order, and removed when it closes.
constexpr Cmd kOpenItems[] = {kEditMode, kRemainCell, kRegInfo, kRange, kInsertMode, kInsertFlag, kEventData,
                              kModifyFlag};
// Holds kRecall in addition to the opening items, because that subscription is added separately,
// once edit mode is on.
constexpr Cmd kCloseItems[] = {kRecall,     kEditMode,   kRemainCell, kRegInfo,   kRange,
                               kInsertMode, kInsertFlag, kEventData,  kModifyFlag};

// List A: the event and line of each row, and the texts it shows.
struct RowRef {
    // line is the index within the event's stored lines, so 0 marks an event's first row and a
    // larger value a continuation row.
    int event, line;
};
RowRef ARow[ONLINE_EVENTS * ONLINE_LINES];
char ANumber[ONLINE_EVENTS * ONLINE_LINES][12];
// 1 for rows that highlight has marked, so that the next call can unmark just those.
int AState[ONLINE_EVENTS * ONLINE_LINES];

bool is(const char *a, const char *b) { return std::strcmp(a, b) == 0; }
bool edit_mode() { return GL_Macro_Online_EditModeEnable != 0; }
// Also true before the first reports, when all three numbers are 0; button_states therefore tests
// for the range 0,0 separately.
bool range_is_current() { return f_event_range_begin == f_event_no && f_event_range_end == f_event_no; }

// Clearing event 0 as well makes creat_event_node refuse other events until event 0 has been
// reported again.
void clear_events() { std::memset(Events, 0, sizeof Events); }

// Rebuilds both lists from Events and renews ARow and ListAMax, which the highlight functions rely
// on. It marks no rows itself.
void show_lists()
{
    LS_ClearData(1);
    LS_ClearData(2);
    int n = 0;
    // Event 0 is left out here because it belongs to list B.
    for (int e = 1; e < ONLINE_EVENTS; e++) {
        const OnlineEvent &ev = Events[e];
        if (!ev.used)
            continue;
        for (int k = 0; k < ev.lines; k++) {
            const OnlineLine &l = ev.line[k];
            ARow[n] = {e, k};
            // Numbers count rows, not events: if event 1 has two lines and event 2 has one, the
            // rows are 1, 2 and 3, and event 2 is on row 3.
            std::snprintf(ANumber[n], sizeof ANumber[n], "%d", n + 1);
            LS_SetData(1, 0, n, ANumber[n]);
            LS_SetData(1, 1, n, l.contents);
            LS_SetData(1, 2, n, l.symbol);
            LS_SetData(1, 3, n, l.data);
            n++;
        }
    }
    ListAMax = n;
    LS_SetNData(1, n);
    // Stays 0 unless event 0 has lines; button_states then keeps Insert and Modify disabled.
    f_listb = 0;
    if (Events[0].used) {
        for (int k = 0; k < Events[0].lines; k++) {
            LS_SetData(2, 0, k, Events[0].line[k].contents);
            LS_SetData(2, 1, k, Events[0].line[k].symbol);
            LS_SetData(2, 2, k, Events[0].line[k].data);
        }
        LS_SetNData(2, Events[0].lines);
        f_listb = Events[0].lines > 0;
    }
    LS_SetTopLine(2, 0);
}

// The first list A row of event e, or -1.
int first_row(int e)
{
    for (int r = 0; r < ListAMax; r++)
        if (ARow[r].event == e)
            return r;
    // Reached when the event is 0 or has not been stored yet; highlight_events then clears the
    // highlight.
    return -1;
}

void set_knob()
{
    // The knob holds the top row counted from 1. With 20 rows the limit is 15, which puts rows 15
    // to 20 in view; with 6 rows or fewer it stays at 1.
    NB_SetMinMax(1, 1, ListAMax > 5 ? ListAMax - 5 : 1);
    NB_SetVar(1, ListASel + 1);
}

// Highlights n rows from row l (from 1), with the continuation lines that
// follow a highlighted row.
void highlight(int l, int n)
{
    // Unmark the old rows first, so a call with l or n below 1 serves as "clear". Such a call
    // leaves ListASel as it was.
    for (int r = 0; r < ListAMax; r++)
        if (AState[r]) {
            LS_SetHStatus(1, r, 0);
            AState[r] = 0;
        }
    f_selline_count = 0;
    if (l < 1 || n < 1)
        return;
    ListASel = l - 1;
    const int state = edit_mode() ? 3 : 1;
    // After the n requested rows the loop goes on while the row above is marked and this one is a
    // continuation. If event 1 has three lines, highlight(1, 1) marks rows 1 to 3 and stops at
    // event 2's first row, giving f_selline_count 3.
    for (int r = ListASel; r < ListAMax && (r < ListASel + n || (r > 0 && AState[r - 1] &&
                                                                     ARow[r].line > 0)); r++) {
        LS_SetHStatus(1, r, state);
        AState[r] = 1;
        f_selline_count++;
    }
    LS_SetTopLine(1, ListASel);
    // ALL is shown when the range covers every event and there is more than one.
    LS_SetALL(1, f_event_range_begin == 1 && f_event_range_end == f_event_count && f_event_count > 1);
    LS_SetTopLine(2, 0);
}

// Highlights the lines of events first (0 counts as 1) to last.
void highlight_events(int first, int last)
{
    if (first == 0)
        first = 1;
    // The page itself asks for the range 1 to 99 when ALL is chosen, so the end is cut to the real
    // count: with 7 events, 99 becomes 7.
    last = std::min(last, f_event_count);
    const int from = first_row(first);
    // An empty range ends here too: 0,0 becomes first 1 and last 0.
    if (from < 0 || first > last) {
        highlight(0, 0);
        return;
    }
    // Rows are in event order, so the block ends just before the first row of a later event. With
    // 2, 1 and 2 lines in events 1 to 3, the range 1 to 2 gives from 0 and to 2, hence
    // highlight(1, 3).
    int to = ListAMax - 1;
    for (int r = from; r < ListAMax; r++)
        if (ARow[r].event > last) {
            to = r - 1;
            break;
        }
    highlight(from + 1, to - from + 1);
}

// In edit mode a range that differs from the current event wins; otherwise the current event is
// marked. The knob is set afterwards because highlight may have moved ListASel.
void current_selection()
{
    if (edit_mode() && !range_is_current()) {
        if (f_event_range_begin == 0 && f_event_range_end == 0)
            highlight(0, 0);
        else
            highlight_events(f_event_range_begin, f_event_range_end);
    } else {
        highlight_events(f_event_no, f_event_no);
    }
    set_knob();
}

void set_button(int cmd, bool on)
{
    const int id = kButtonFirst + cmd;
    const ButtonEntry *b = BT_Find(id);
    // Passes on real changes only, so button_states can be called after every report. An id that
    // is not found is skipped.
    if (b && b->disable[7] != (on ? 0 : 1))
        BT_SetDisable(id, on ? 0 : 1);
}

// Works out each button on its own, then switches groups off by the range. It reads
// f_selline_count and f_listb, so call it after the lists and the highlight are up to date.
void button_states()
{
    const bool em = edit_mode();
    const bool edit_insert = f_macro_insert_mode == 1;
    // At most 98 events may exist, so that one more still gets a number up to 99, the last that
    // Events can hold.
    bool before = em && edit_insert && f_macro_insert_flag && f_event_count <= 98 && f_remain_cell > 0 && f_listb;
    bool del = em && f_selline_count > 0;
    bool modify = em && edit_insert && f_selline_count > 0 && f_listb;
    bool prev = em && f_event_no > 1;
    bool next = em && f_event_no < f_event_count;
    bool after = before;
    // With a range such as 2 to 5, Delete is the one button that can stay enabled, as it is sent
    // with both ends of the range.
    if (!range_is_current())
        before = after = modify = prev = next = false;
    // Nothing is selected, or the range starts past the last event. Prev is spared: with 5 events
    // and both range and current event at 6, it still leads back.
    if ((f_event_range_begin == 0 && f_event_range_end == 0) || f_event_range_begin > f_event_count)
        before = after = del = modify = false;
    set_button(kBefore, before);
    set_button(kAfter, after);
    set_button(kDelete, del);
    set_button(kModify, modify);
    set_button(kPrevious, prev);
    set_button(kNext, next);
}

void draw_header()
{
    // The header is drawn straight to the screen, so it is skipped while a pane or window is open.
    if (Pane_GetActiveID() > 0 || GetWindow() > 0)
        return;
    // Wipe the strip first; a shorter text would otherwise leave the end of the previous one
    // visible.
    TDL_FillRectS(100, 86, 700, 102, 0x100E18);
    char t[160];
    std::snprintf(t, sizeof t, "%-3d   Name: %s", GL_Macro_Online_MacroRegNo, register_name(GL_Macro_Online_MacroRegNo));
    TDL_SymbolS(100, 88, t, 3, 0xFFFFFF);
    if (range_is_current() || !edit_mode())
        std::snprintf(t, sizeof t, "Current Event No: %d", f_event_no);
    else
        std::snprintf(t, sizeof t, "From: %3d   To: %3d", f_event_range_begin, f_event_range_end);
    TDL_SymbolS(310, 88, t, 3, 0xFFFFFF);
    // 5000 cells count as 100%, so 1250 remaining cells show as 25.0%.
    std::snprintf(t, sizeof t, "Remaining Memory: %4.1f%%", f_remain_cell * 100.0 / 5000);
    TDL_SymbolS(520, 88, t, 3, 0xFFFFFF);
    TDL_FillRectS(100, 298, 400, 314, 0x100E18);
    TDL_SymbolS(100, 300, "Event", 3, 0xFFFFFF);
}

void send(const char *verb, Cmd c) { Net_SendCommandFormat("%s %s", verb, OnlineEditCmd[c]); }

// Two numbers "a,b"; false when the value is not that.
bool two_numbers(const char *value, int *a, int *b)
{
    char *end = nullptr;
    long x = std::strtol(value, &end, 10);
    // The comma must follow the first number directly: "3, 5" is accepted, "3 ,5" is not.
    if (end == value || *end != ',')
        return false;
    const char *p = end + 1;
    while (*p == ' ')
        p++;
    long y = std::strtol(p, &end, 10);
    // The limits are checked on the long values, before the casts to int. Text after the second
    // number is ignored. The outputs are written on success only, so a refused report leaves the
    // caller's state alone.
    if (end == p || x < 0 || y < 0 || x > 100000 || y > 100000)
        return false;
    *a = static_cast<int>(x);
    *b = static_cast<int>(y);
    return true;
}

void edit_mode_item(const char *value)
{
    const bool on = std::strstr(value, "true") != nullptr;
    // Only the change from off to on empties the lists and subscribes to the recall item. A
    // repeated "true" adds nothing, which keeps this handler and recall_item, which asks for the
    // edit mode again, from triggering each other without end.
    if (on && !edit_mode()) {
        clear_events();
        show_lists();
        send("add", kRecall);
    }
    // A value with neither word changes nothing.
    if (!on && !std::strstr(value, "false"))
        return;
    // Set after the test above, which needs the old mode, and before the calls below, which read
    // the new one.
    GL_Macro_Online_EditModeEnable = on;
    current_selection();
    button_states();
    draw_header();
}

void recall_item(const char *value)
{
    char *end = nullptr;
    const long n = std::strtol(value, &end, 10);
    // The number later indexes the name table through register_name, so anything outside 1 to
    // MACRO_REGISTERS is refused here.
    if (end == value || n < 1 || n > MACRO_REGISTERS) {
        Log_Output(3, LOGMOD_MACRO_PAGES, "on-line macro edit: register \"%s\" refused", value);
        return;
    }
    // The register already shown keeps its events; clearing them would empty the lists for
    // nothing.
    if (n == GL_Macro_Online_MacroRegNo)
        return;
    clear_events();
    show_lists();
    send("add", kEditMode);
    GL_Macro_Online_MacroRegNo = static_cast<int>(n);
    draw_header();
}

void modify_flag_item(const char *value)
{
    // The exact length is needed because the loops index the value up to ONLINE_MODIFY_FLAGS and
    // memcpy copies that many characters.
    if (std::strlen(value) != ONLINE_MODIFY_FLAGS || std::strspn(value, "01") != ONLINE_MODIFY_FLAGS) {
        Log_Output(3, LOGMOD_MACRO_PAGES, "on-line macro edit: modify flags of %zu characters refused",
                   std::strlen(value));
        return;
    }
    // Event 0 is requested ahead of the others, since creat_event_node drops them until event 0 is
    // stored.
    if (value[0] == '1')
        Net_SendCommandFormat("put %s#%d", OnlineEditCmd[kEventData], 0);
    // Count and range are asked for again even when no event flag is set, before the early return
    // below.
    send("add", kRegInfo);
    send("add", kRange);
    bool any = false;
    for (int i = 1; i < ONLINE_MODIFY_FLAGS; i++)
        if (value[i] == '1')
            any = true;
    if (!any)
        return;
    std::memcpy(f_macro_modifyflag, value, ONLINE_MODIFY_FLAGS);
    f_macro_modifyflag[ONLINE_MODIFY_FLAGS] = '\0';
    if (f_macro_modifyflag[0] == '1')
        Net_SendCommandFormat("put %s#%d", OnlineEditCmd[kEventData], 0);
    // Ascending order matters: creat_event_node refuses an event whose predecessor is not stored.
    // If flags 1 and 2 are set, event 1 is requested first.
    for (int i = 1; i < ONLINE_EVENTS; i++)
        if (f_macro_modifyflag[i] == '1')
            Net_SendCommandFormat("put %s#%d", OnlineEditCmd[kEventData], i);
    // Events has no room for these, so their flags are logged and no data is requested.
    for (int i = ONLINE_EVENTS; i < ONLINE_MODIFY_FLAGS; i++)
        if (f_macro_modifyflag[i] == '1')
            Log_Output(3, LOGMOD_MACRO_PAGES, "on-line macro edit: modify flag %d past event 99 not read", i);
    std::memset(f_macro_modifyflag, 0, sizeof f_macro_modifyflag);
}

void reg_info_item(const char *value)
{
    int no = 0, count = 0;
    if (!two_numbers(value, &no, &count)) {
        Log_Output(3, LOGMOD_MACRO_PAGES, "on-line macro edit: register info \"%s\" refused", value);
        return;
    }
    // Compare before f_event_count is overwritten below.
    const bool changed = count != f_event_count;
    f_event_no = no;
    f_event_count = count;
    // Drops events past the new end: when the count goes from 7 to 5, events 6 and up are cleared.
    // Event 0 is kept even for a count of 0.
    for (int e = count + 1; e < ONLINE_EVENTS; e++)
        Events[e] = OnlineEvent{};
    if (changed)
        show_lists();
    button_states();
    // A wider range keeps its own highlight, which range_item sets.
    if (range_is_current())
        highlight_events(f_event_no, f_event_no);
    set_knob();
}

void range_item(const char *value)
{
    int a = 0, b = 0;
    if (!two_numbers(value, &a, &b)) {
        Log_Output(3, LOGMOD_MACRO_PAGES, "on-line macro edit: range \"%s\" refused", value);
        return;
    }
    f_event_range_begin = a;
    f_event_range_end = b;
    draw_header();
    // Outside edit mode the range is stored, but the highlight stays on the current event.
    if (edit_mode()) {
        if ((a == 0 && b == 0) || a > f_event_count)
            highlight(0, 0);
        else
            highlight_events(a, b);
    }
    // These come last because highlighting changes ListASel, which the knob shows, and
    // f_selline_count, which the buttons depend on.
    set_knob();
    button_states();
}

} // namespace

namespace macro_online {

const char *register_name(int n)
{
    // Registers count from 1 and the table from 0. A bad number yields an empty text, never null,
    // so the result can go straight into a format.
    if (n < 1 || n > MACRO_REGISTERS) {
        Log_Output(3, LOGMOD_MACRO_PAGES, "on-line macro edit: no name for register %d", n);
        return "";
    }
    return GL_Macro_Online_MacroRegName[n - 1];
}

// Parses one comma-separated line: event number, line number, word, symbol, then pairs of which
// the second part is shown. Returns 0 when the line was stored and -1 when it was dropped, in
// which case Events is unchanged.
int creat_event_node(const char *value)
{
    char work[1024];
    // The splitting below overwrites commas with terminators, so it works on a copy.
    ktr_strncpy(work, value, sizeof work);
    char *f[4 + 2 * 8 + 1] = {};
    int n = 0;
    for (char *p = work; *p && n < static_cast<int>(sizeof f / sizeof f[0]);) {
        // A run of commas counts as one separator, so empty fields vanish and later ones move up.
        // Fields past the 21 slots are ignored.
        while (*p == ',')
            p++;
        if (!*p)
            break;
        f[n++] = p;
        while (*p && *p != ',')
            p++;
        if (*p)
            *p++ = '\0';
    }
    if (n < 4) {
        std::printf("Split words error!\n");
        return -1;
    }
    char *end = nullptr;
    const long number = std::strtol(f[0], &end, 10);
    const long sub = std::strtol(f[1], &end, 10);
    if (number < 0 || number >= ONLINE_EVENTS || sub < 0) {
        Log_Output(3, LOGMOD_MACRO_PAGES, "on-line macro edit: event %ld line %ld dropped", number, sub);
        return -1;
    }
    OnlineLine line{};
    line.number = static_cast<int>(number);
    line.sub = static_cast<int>(sub);
    const size_t wlen = std::strlen(f[2]);
    char word[10] = {};
    // Leaves off the word's last character and keeps at most 9: "ABCDE" becomes "ABCD".
    std::snprintf(word, sizeof word, "%.*s", static_cast<int>(wlen ? wlen - 1 : 0), f[2]);
    char contents[32];
    // Only the first line of events 1 and up carries the number, such as "ABCD 12"; continuation
    // lines and event 0 show the bare word.
    if (sub == 0 && number >= 1)
        std::snprintf(contents, sizeof contents, "%s %d", word, line.number);
    else
        std::snprintf(contents, sizeof contents, "%s", word);
    ktr_strncpy(line.contents, contents, sizeof line.contents);
    std::snprintf(line.symbol, sizeof line.symbol, "%s", f[3]);
    size_t used = 0;
    // Takes fields 5, 7, 9 and so on, at most eight values; fields 4, 6 and 8 are passed over. k
    // counts the values taken.
    for (int i = 5, k = 0; i < n; i += 2, k++) {
        char v[130];
        std::snprintf(v, sizeof v, "%s", f[i]);
        // The second value, field 7, is shown as the change to come: "On" reads "ToOff" and "Off"
        // reads "ToOn".
        if (is(line.symbol, "PatternLimit") && k == 1) {
            if (is(v, "On"))
                std::snprintf(v, sizeof v, "ToOff");
            else if (is(v, "Off"))
                std::snprintf(v, sizeof v, "ToOn");
        }
        const int w = std::snprintf(line.data + used, sizeof line.data - used, "%s%s", used ? " " : "", v);
        // snprintf returns the length it wanted, so a result that reaches the free space means the
        // text was cut. The part that fitted stays, terminated, and later values are left out.
        if (w < 0 || static_cast<size_t>(w) >= sizeof line.data - used)
            break;
        used += static_cast<size_t>(w);
    }
    // Event 0 must be the first one stored after a clear.
    if (!Events[0].used && !(number == 0 && sub == 0)) {
        Log_Output(3, LOGMOD_MACRO_PAGES, "on-line macro edit: event %ld before event 0 dropped", number);
        return -1;
    }
    if (sub == 0) {
        // Refusing an event without its predecessor keeps the stored numbers free of gaps.
        if (number > 0 && !Events[number - 1].used) {
            Log_Output(3, LOGMOD_MACRO_PAGES, "on-line macro edit: event %ld without event %ld dropped", number,
                       number - 1);
            return -1;
        }
        OnlineEvent &ev = Events[number];
        ev = OnlineEvent{};
        ev.used = 1;
        ev.lines = 1;
        ev.line[0] = line;
        return 0;
    }
    OnlineEvent &ev = Events[number];
    if (!ev.used || ev.lines >= ONLINE_LINES) {
        Log_Output(3, LOGMOD_MACRO_PAGES, "on-line macro edit: line %ld of event %ld dropped", sub, number);
        return -1;
    }
    // Continuation lines are kept in order of arrival; sub is stored with the line but does not
    // choose its place.
    ev.line[ev.lines++] = line;
    return 0;
}

} // namespace macro_online

// Opens the page when on is not 0, otherwise closes it. Returns -1 when opening is refused and 0
// in the other cases.
int pc_macro_online_edit_create(int on)
{
    if (!on) {
        GL_Macro_Online_TrueOrFalse = 0;
        LS_ClearData(1);
        LS_ClearData(2);
        clear_events();
        ListASel = ListAMax = 0;
        f_event_range_begin = f_event_range_end = f_event_no = f_event_count = f_remain_cell = 0;
        f_macro_insert_mode = f_macro_insert_flag = f_selline_count = f_listb = 0;
        std::memset(f_macro_modifyflag, 0, sizeof f_macro_modifyflag);
        std::memset(AState, 0, sizeof AState);
        GL_Macro_Online_MacroRegNo = 0;
        GL_Macro_Online_EditModeEnable = 0;
        std::memset(GL_Macro_Online_MacroRegName, 0, sizeof GL_Macro_Online_MacroRegName);
        // The panel is told to leave edit mode before the subscriptions are removed.
        Net_SendCommandFormat("put %s#%s", OnlineEditCmd[kEditMode], "false");
        for (Cmd c : kCloseItems)
            send("remove", c);
        return 0;
    }
    // The page opens only when this flag was set to 1 beforehand; otherwise the file edit page is
    // requested instead.
    if (GL_Macro_Online_TrueOrFalse != 1) {
        GL_Macro_Online_TrueOrFalse = 0;
        GL_CreatePage = PAGE_MACRO_FILE_EDIT;
        return -1;
    }
    LS_ClearData(1);
    LS_ClearData(2);
    std::memset(AState, 0, sizeof AState);
    // The permission is used up, so the next opening needs the flag set again.
    GL_Macro_Online_TrueOrFalse = 0;
    for (Cmd c : kOpenItems)
        send("add", c);
    // In edit mode the panel is asked which register it holds; otherwise the page tells it which
    // one to recall.
    if (edit_mode())
        send("add", kRecall);
    else
        Net_SendCommandFormat("put %s#%d", OnlineEditCmd[kRecall], GL_Macro_Online_MacroRegNo);
    NB_SetCaption(1, "No");
    set_knob();
    button_states();
    draw_header();
    return 0;
}

int pc_macro_online_edit_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        // Reports are passed over while the screen saver is on; several handlers draw directly to
        // the screen.
        if (!ax || GL_ScreenSaver_Now)
            break;
        // A missing value is treated as an empty text, so the handlers never get null.
        const char *path = MsgText(ax), *value = bx ? MsgText(bx) : "";
        if (is(path, OnlineEditCmd[kEditMode]))
            edit_mode_item(value);
        else if (is(path, OnlineEditCmd[kRecall]))
            recall_item(value);
        else if (is(path, OnlineEditCmd[kModifyFlag]))
            modify_flag_item(value);
        else if (is(path, OnlineEditCmd[kRegInfo]))
            reg_info_item(value);
        else if (is(path, OnlineEditCmd[kRemainCell])) {
            // Negative values and text that is not a number count as 0 remaining cells, which
            // rules out Insert.
            f_remain_cell = std::max(0, std::atoi(value));
            draw_header();
        } else if (is(path, OnlineEditCmd[kRange]))
            range_item(value);
        else if (is(path, OnlineEditCmd[kInsertMode])) {
            // Any other text leaves the insert mode as it was.
            if (is(value, "Edit Insert"))
                f_macro_insert_mode = 1;
            else if (is(value, "Auto Insert"))
                f_macro_insert_mode = 0;
            button_states();
        } else if (is(path, OnlineEditCmd[kInsertFlag])) {
            f_macro_insert_flag = is(value, "true");
            button_states();
        } else if (is(path, OnlineEditCmd[kEventData])) {
            // A dropped line changed nothing, so the redraw is skipped. The three calls depend on
            // each other: rows first, then the highlight, then the buttons.
            if (creat_event_node(value) == 0) {
                show_lists();
                current_selection();
                button_states();
            }
        }
        break;
    }
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        // The local button path is translated into a request on the matching panel item.
        const char *path = MsgText(ax);
        if (is(path, OnlineEditCmd[kBefore]))
            Net_SendCommandFormat("put %s#%s", OnlineEditCmd[kInsert], "Before");
        else if (is(path, OnlineEditCmd[kAfter]))
            Net_SendCommandFormat("put %s#%s", OnlineEditCmd[kInsert], "After");
        else if (is(path, OnlineEditCmd[kDelete]))
            Net_SendCommandFormat("put %s#%d,%d", OnlineEditCmd[kDeleteItem], f_event_range_begin,
                                  f_event_range_end);
        else if (is(path, OnlineEditCmd[kModify]) && ListASel >= 0 && ListASel < ListAMax) {
            // Sends the event that owns the selected row, not the row number: if event 1 fills
            // rows 1 and 2, selecting row 3 sends "2,2".
            const int e = ARow[ListASel].event;
            Net_SendCommandFormat("put %s#%d,%d", OnlineEditCmd[kModifyItem], e, e);
        } else if (is(path, OnlineEditCmd[kPrevious]))
            Net_SendCommandFormat("put %s#%s", OnlineEditCmd[kRun], "Previous");
        else if (is(path, OnlineEditCmd[kNext]))
            Net_SendCommandFormat("put %s#%s", OnlineEditCmd[kRun], "Next");
        break;
    }
    case LMSG_LISTFLASH:
        if (ax != 1)
            break;
        if (LS_GetALL(1)) {
            if (edit_mode()) {
                // Marks the rows at once, without waiting for the panel's answer. The request uses
                // 99 whatever the count; highlight_events cuts the reported range.
                highlight(1, ListAMax);
                Net_SendCommandFormat("put %s#%d,%d", OnlineEditCmd[kRange], 1, 99);
            } else {
                // ALL has no meaning outside edit mode, so the choice is taken back.
                LS_SetALL(1, 0);
            }
        } else if (edit_mode()) {
            // Switching ALL off goes back to the first event and asks the panel for the empty
            // range 0,0.
            highlight(1, 1);
            Net_SendCommandFormat("put %s#%d,%d", OnlineEditCmd[kRange], 0, 0);
        }
        button_states();
        break;
    case LMSG_KNOBVAR:
        // The knob scrolls without changing the selection. Its value counts from 1, so 4 puts row
        // index 3 on top; while ALL is on it does nothing.
        if (ax == 1 && !LS_GetALL(1) && bx >= 1)
            LS_SetTopLine(1, static_cast<int>(bx) - 1);
        break;
    case LMSG_SBSEL:
        // Keeps the knob in step when the list is scrolled by its bar instead.
        if (bx == 0) // list A's scroll bar
            NB_SetVar(1, LS_GetTopLine(1) + 1);
        break;
    default: break;
    }
    return 0;
}
