// The Menu Macro Edit page.
#include "qx2/pages/menumacro/mm_edit_page.h"
#include "qx2/pages/menumacro/menumacro.h"
#include "qx2/pages/menumacro/mm_pages.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Shows the edit copy of a menu macro register line by line above the current event, and turns
// button, knob and list input into calls of the editing functions. The input handlers change
// shared state such as mm_sel_line, mm_h_scroll and GL_MenuMacro_SetAll and mostly just raise
// flags; tick() picks the flags up and redraws. Lines and events count from 1 in that state, while
// list rows count from 0. The create callback starts an edit if none is running and draws
// everything once. The pause time below is in seconds and is put back on its knob when the page
// opens again.
double pause_sec = 1.0;

// List 1 holds the edit copy, list 2 the current event; these ids are the first argument of the
// LS_ calls. The empty entry ends the table.
const ListDef ls_mm_edit[] = {
    {.id = 1, .columns = 3, .rows = 9, .x = 100, .y = 100, .caption = {"No", "Event #", "Data"},
     .width = {40, 60, 355}, .single = 1, .scroll_top = 100, .scroll_bottom = 320},
    {.id = 2, .columns = 1, .rows = 4, .x = 100, .y = 328, .caption = {"Data"}, .width = {455}, .single = 1,
     .scroll_top = 328, .scroll_bottom = 438},
    {},
};

#define MM_EDIT_BT(bid, cap, cmd, bx, by)                                                                           \
    {.id = bid, .caption = cap, .type = BT_EXECUTE, .x1 = bx, .y1 = by, .x2 = (bx) + 84, .y2 = (by) + 65,             \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
// The bottom row: ids from 49 step 98 pixels to the right, so id 51 starts at x = 112 + 98 * 2 =
// 308. An id outside 49 to 54 would land off the row.
#define MM_EDIT_LOW(bid, cap, cmd) MM_EDIT_BT(bid, cap, cmd, 112 + 98 * ((bid) - 49), 448)
// The ids are the ones mm_register_edit_button_draw enables and disables. The command texts,
// without their "#*" ending, must stay equal to the paths compared in button(), or a press does
// nothing.
const ButtonDef bt_mm_edit[] = {
    {.id = 33, .caption = "Auto\nInsert", .type = BT_TOGGLE, .x1 = 606, .y1 = 100, .x2 = 690, .y2 = 165,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Menu Macro@Reg@Auto Insert#*"}},
    MM_EDIT_BT(34, "Pause\nSet", "LOCAL@Menu Macro@Reg@Pause Set#*", 606, 175),
    {.id = 37, .caption = "All Event\nSelect", .type = BT_TOGGLE, .x1 = 606, .y1 = 250, .x2 = 690, .y2 = 315,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Menu Macro@Reg@All Event Select#*"}},
    MM_EDIT_LOW(49, "Insert\nBefore", "LOCAL@Menu Macro@Reg@Before#*"),
    MM_EDIT_LOW(50, "Insert\nAfter", "LOCAL@Menu Macro@Reg@After#*"),
    MM_EDIT_LOW(51, "Delete", "LOCAL@Menu Macro@Reg@Delete#*"),
    MM_EDIT_LOW(52, "Modify", "LOCAL@Menu Macro@Reg@Modify#*"),
    MM_EDIT_LOW(53, "Store", "LOCAL@Menu Macro@Reg@Store#*"),
    MM_EDIT_LOW(54, "Exit", "LOCAL@Menu Macro@Reg@Exit#*"),
    {},
};
#undef MM_EDIT_LOW
#undef MM_EDIT_BT

// Knobs 1 and 2 get their real ranges from draw_list1, which knows the line total and the length
// of the selected line. Knob 5 is in seconds, while CurrentDataWait is in milliseconds: 0.5 is
// 500.
const KnobDef nb_mm_edit[] = {
    {1, "No", 16, 1, 1, "Panel@Common@Knob0", 7},
    {2, "H Scroll", 16, 1, 1, "Panel@Common@Knob1", 7},
    {4, "Pause Time\n(Sec)", 1, 0.1, 99.9, "Panel@Common@Knob3", 7},
    {5, "Interval Time\n(Sec)", 1, 0, 0.5, "Panel@Common@Knob4", 7},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcDef pc_file_menu_macro_edit = {pc_file_menu_macro_edit_proc, pc_file_menu_macro_edit_create};

namespace {

// Rows of list 1 that carry text at one time, and also the most lines of the current event that
// list 2 can show.
constexpr int kWindow = 256;
constexpr uint32_t kBg = 0x45425B;

struct Row {
    char no[12], event[12], data[MM_LINE_MAX + 1];
};
Row Rows[kWindow];
char Current[kWindow][MM_LINE_MAX + 1];
// The 0-based rows of list 1 that were last given text; clear_window blanks exactly these. A count
// of 0 makes it do nothing.
int WindowStart = -1, WindowCount = 0;
// Redraw requests raised by the input handlers and lowered by tick().
int SelFlag = 0, ScrollFlag = 0, AllFlag = 0;

bool is(const char *a, const char *b) { return std::strcmp(a, b) == 0; }

// Sets a toggle's state by sending its path with "#true" or "#false" as a tally.
void lamp(const char *path, bool on)
{
    char line[128];
    std::snprintf(line, sizeof line, "%s#%s", path, on ? "true" : "false");
    SendDummyTally(line);
}

// The event number (1-based) holding a line of the copy; 0 when none.
int event_of_line(int line)
{
    int first = 1, k = 1;
    for (const MenuMacroEvent *e = current_register_data; e; e = e->next, k++) {
        if (line >= first && line < first + e->count)
            return k;
        first += e->count;
    }
    return 0;
}

// The display text of a line of the copy from a character on; its length.
int line_text(int line, char *out, int offset, int size)
{
    int first = 1;
    for (const MenuMacroEvent *e = current_register_data; e; e = e->next) {
        if (line < first + e->count)
            return mm_event_get(1, line - first + 1, e->text, out, offset, size);
        first += e->count;
    }
    if (out && size > 0)
        out[0] = 0;
    return 0;
}

void clear_window()
{
    for (int r = 0; r < WindowCount; r++)
        for (int c = 0; c < 3; c++)
            LS_SetData(1, c, WindowStart + r, "");
    WindowStart = -1;
    WindowCount = 0;
}

// Redraws list 1 and brings both scroll knobs in step with it. With clear set the whole list is
// emptied first; otherwise only the rows filled last time are blanked.
void draw_list1(bool clear)
{
    if (clear) {
        LS_ClearData(1);
        WindowStart = -1;
        WindowCount = 0;
    }
    // Without an edit copy there is no line to select, so the selection, the scroll position and
    // the knobs go back to 1 and the selected event to 0.
    if (!current_register_data) {
        LS_ClearData(1);
        WindowStart = -1;
        WindowCount = 0;
        NB_SetMinMax(1, 1, 1);
        sel_event_no = 0;
        mm_sel_line = 1;
        NB_SetVar(1, 1);
        mm_h_scroll = 1;
        NB_SetVar(2, 1);
        return;
    }
    int total = mm_chain_lines(current_register_data);
    // The copy may have shrunk since the last draw, for instance after a delete, so the selection
    // is pulled back into 1..total before the window is worked out from it.
    if (mm_sel_line < 1)
        mm_sel_line = 1;
    if (mm_sel_line > total)
        mm_sel_line = total;
    int start = mm_edit_window_start(mm_sel_line, total);
    // Must run before WindowStart and WindowCount are replaced, or rows that drop out of the
    // window would keep their old text.
    clear_window();
    int line = 0, ev = 0;
    for (const MenuMacroEvent *e = current_register_data; e && line < start + kWindow; e = e->next) {
        ev++;
        for (int i = 1; i <= e->count; i++, line++) {
            // Rows outside the window are skipped but still counted, so line stays the true
            // 0-based row and matches both the list and the printed number.
            if (line < start || line >= start + kWindow)
                continue;
            Row &t = Rows[line - start];
            std::snprintf(t.no, sizeof t.no, "%4d", line + 1);
            if (i == 1)
                std::snprintf(t.event, sizeof t.event, "%3d", ev);
            else
                std::snprintf(t.event, sizeof t.event, "   ");
            // Only the selected line scrolls sideways. mm_h_scroll is 1-based, so 5 skips the
            // first 4 characters; other lines start at 0.
            int offset = line + 1 == mm_sel_line ? mm_h_scroll - 1 : 0;
            mm_event_get(1, i, e->text, t.data, offset, sizeof t.data);
            LS_SetData(1, 0, line, t.no);
            LS_SetData(1, 1, line, t.event);
            LS_SetData(1, 2, line, t.data);
        }
    }
    WindowStart = start;
    WindowCount = (line < start + kWindow ? line : start + kWindow) - start;
    // The list gets the full total, not the window size, so it can scroll over lines that hold no
    // text yet.
    LS_SetNData(1, total);
    NB_SetMinMax(1, 1, total);
    // A null buffer asks for the length alone; it limits the sideways knob, with 1 as the least
    // maximum for an empty line.
    int len = line_text(mm_sel_line, nullptr, 0, 0);
    NB_SetMinMax(2, 1, len > 0 ? len : 1);
    NB_SetVar(1, mm_sel_line);
    NB_SetVar(2, mm_h_scroll);
    if (GL_MenuMacro_SetAll)
        LS_SetFromN(1, 0, total, 3);
    else
        LS_SetFromN(1, mm_sel_line - 1, 1, 3);
    LS_RedrawData(1);
}

// Fills list 2 from the current event. An event with no text, no lines or more lines than Current
// has rows is freed and reset instead, which also makes mm_register_edit_button_draw treat it as
// absent.
void draw_list2()
{
    MenuMacroCurrentEvent &c = current_event_data;
    if (c.count < 1 || c.count > kWindow || !c.text) {
        std::free(c.text);
        c.text = nullptr;
        c.count = c.length = 0;
        return;
    }
    LS_ClearData(2);
    for (int i = 1; i <= c.count; i++) {
        mm_current_event_get(i, Current[i - 1], sizeof Current[i - 1]);
        LS_SetData(2, 0, i - 1, Current[i - 1]);
    }
    LS_SetNData(2, c.count);
    LS_RedrawData(2);
}

void draw_header_info()
{
    TDL_FillRectS(100, 81, 797, 97, kBg);
    int n = GL_MenuMacro_Current_No;
    char t[96];
    // The name comes from mm_regster_tbl, so mm_register_data_disp_tbl_set has to run before this
    // for a fresh name. A number outside 1..99 prints an empty name rather than indexing the
    // table.
    std::snprintf(t, sizeof t, "%-3d   Name: %s", n, n >= 1 && n <= MM_REGISTERS ? mm_regster_tbl[n - 1].name : "");
    TDL_SymbolS(100, 81, t, 3, 0xFFFFFF);
    std::snprintf(t, sizeof t, "Current Event No: %d", mm_current_register_event_no_get());
    TDL_SymbolS(310, 81, t, 3, 0xFFFFFF);
    std::snprintf(t, sizeof t, "Remaining Memory: %4.2f%%", mm_remaining_memory(mm_real_time_event_cnt()));
    TDL_SymbolS(520, 81, t, 3, 0xFFFFFF);
}

void title_status()
{
    mm_edit_on_draw();
    BA_RedrawMenuMacro();
}

void mark_changed()
{
    mm_edit_event_redraw = 1;
    GL_MenuMacro_Store = 1;
}

// Called by the Store window with the entered register number, passed as a pointer to double; null
// stores nothing.
void store_entered(const void *value)
{
    if (value)
        mm_register_store(*static_cast<const double *>(value));
}

// Moves the selection to a 1-based line, scrolls it back to its first character and ends an
// all-event selection. The drawing waits for the next tick.
void select_line(int line)
{
    mm_sel_line = line;
    NB_SetVar(1, line);
    mm_h_scroll = 1;
    sel_event_no = event_of_line(line);
    if (GL_MenuMacro_SetAll) {
        GL_MenuMacro_SetAll = 0;
        lamp("LOCAL@Menu Macro@Reg@All Event Select", false);
    }
    SelFlag = 1;
}

void button(const char *path)
{
    if (is(path, "LOCAL@Menu Macro@Reg@Auto Insert")) {
        GL_MenuMacro_AT_Store = GL_MenuMacro_AT_Store == 1 ? 0 : 1;
        lamp("LOCAL@Menu Macro@Reg@Auto Insert", GL_MenuMacro_AT_Store == 1);
        mm_register_edit_button_draw();
    } else if (is(path, "LOCAL@Menu Macro@Reg@Pause Set")) {
        char line[40];
        // The pause goes in as a command line with its line feed, like a sent one: 1.0 gives
        // "Event@Pause Set#1.0".
        std::snprintf(line, sizeof line, "Event@Pause Set#%.1f\n", pause_sec);
        mm_protcol_get(line);
        mark_changed();
    } else if (is(path, "LOCAL@Menu Macro@Reg@All Event Select")) {
        GL_MenuMacro_SetAll = !GL_MenuMacro_SetAll;
        lamp("LOCAL@Menu Macro@Reg@All Event Select", GL_MenuMacro_SetAll);
        AllFlag = 1;
    } else if (is(path, "LOCAL@Menu Macro@Reg@Before")) {
        mm_event_set_before();
        mark_changed();
    } else if (is(path, "LOCAL@Menu Macro@Reg@After")) {
        mm_event_set_after();
        mm_edit_event_redraw = 1;
    } else if (is(path, "LOCAL@Menu Macro@Reg@Delete")) {
        if (GL_MenuMacro_SetAll) {
            mm_current_register_all_dele(current_register_data);
            // The chain was just handed over for deletion, so the pointer and the event count are
            // reset before anything can walk it again.
            current_register_data = nullptr;
            register_event_max = 0;
            GL_MenuMacro_SetAll = 0;
            lamp("LOCAL@Menu Macro@Reg@All Event Select", false);
        } else {
            mm_event_del();
        }
        mark_changed();
    } else if (is(path, "LOCAL@Menu Macro@Reg@Modify")) {
        mm_event_set_modify();
        mark_changed();
    } else if (is(path, "LOCAL@Menu Macro@Reg@Store")) {
        // Puts the register being edited into the Store window's value text, so that number is
        // offered first.
        std::snprintf(GL_KnobSetVar, sizeof GL_KnobSetVar, "%d", GL_MenuMacro_Current_No);
        CreateWindow(2, "Store", "1", "99", 0, WinValueFn{store_entered});
    } else if (is(path, "LOCAL@Menu Macro@Reg@Exit")) {
        mm_current_register_exit();
    }
}

// Each flag is lowered before its drawing starts, so a request raised meanwhile is kept for the
// next tick.
void tick()
{
    if (SelFlag) {
        SelFlag = 0;
        draw_header_info();
        draw_list1(false);
        title_status();
    }
    if (ScrollFlag) {
        ScrollFlag = 0;
        // Scrolling refills the whole list, so the current row has to be set again afterwards.
        draw_list1(true);
        LS_SetNowLine(1, mm_sel_line - 1);
    }
    if (AllFlag) {
        AllFlag = 0;
        draw_header_info();
        draw_list1(false);
        title_status();
    }
    if (mm_edit_event_redraw) {
        mm_edit_event_redraw = 0;
        // List 2 comes before the buttons because it may drop the current event, and Insert and
        // Modify depend on whether that event has text.
        draw_list2();
        mm_register_edit_button_draw();
        draw_header_info();
        draw_list1(false);
        title_status();
    }
    if (mm_store_error) {
        if (mm_store_error == 1)
            CreateWindow(4, "Menu Macro", 1, "[Store]\ncannot be executed.\nMenu macro register is locked.", nullptr, 0);
        else
            CreateWindow(4, "Menu Macro", 1, "It was not possible to make a file.", nullptr, 0);
        mm_store_error = 0;
    }
}

} // namespace

// Keeps 128 lines ahead of the selection where possible. Of 1000 lines, selecting 300 gives 172,
// while 950 gives 744 so that the window ends at the last line. With fewer than 256 lines the
// difference turns negative and is raised to 0.
int mm_edit_window_start(int selected, int total)
{
    int start;
    if (selected <= 128)
        start = 0;
    else if (selected - 128 < total - kWindow)
        start = selected - 128;
    else
        start = total - kWindow;
    return start < 0 ? 0 : start;
}

int mm_register_edit_button_draw()
{
    int total = mm_real_time_store_event_cnt(GL_MenuMacro_Current_No);
    int lines = mm_chain_lines(current_register_data);
    // Full means no room for one more line or event: 10000 lines in total, more than 7900 in the
    // copy, or 99 events.
    bool full = total > MM_MEMORY_MAX - 1 || lines > MM_EDIT_LINES_MAX || register_event_max >= MM_EDIT_EVENTS_MAX;
    bool auto_insert = GL_MenuMacro_AT_Store == 1;
    bool present = current_event_data.text != nullptr;
    BT_SetDisable(34, auto_insert && full ? 1 : 0);
    BT_SetDisable(54, 0);
    if (!current_register_data) {
        BT_SetDisable(37, 1);
        BT_SetDisable(51, 1);
        BT_SetDisable(49, auto_insert || full ? 1 : 0);
        BT_SetDisable(50, auto_insert || full ? 1 : 0);
        BT_SetDisable(52, 1);
        BT_SetDisable(53, 1);
        return 0;
    }
    BT_SetDisable(37, 0);
    BT_SetDisable(51, 0);
    // Inserting by hand needs auto insert off, a current event and room; Modify below skips the
    // room test.
    bool inserts = !auto_insert && present && !full;
    BT_SetDisable(49, inserts ? 0 : 1);
    BT_SetDisable(50, inserts ? 0 : 1);
    BT_SetDisable(52, !auto_insert && present ? 0 : 1);
    // Store still works at exactly 10000 lines, where inserting is already blocked; 10001 disables
    // it.
    BT_SetDisable(53, total > MM_MEMORY_MAX || lines > MM_EDIT_LINES_MAX ? 1 : 0);
    return 0;
}

int pc_file_menu_macro_edit_create(int flag)
{
    if (!flag)
        return 1;
    register_list_num = 1;
    // An edit already in progress is kept, so coming back to the page does not start over from the
    // stored register.
    if (GL_MenuMacro_Edit != 1)
        mm_edit_start(register_list1);
    lamp("LOCAL@Menu Macro@Reg@Auto Insert", GL_MenuMacro_AT_Store == 1);
    LS_ClearData(1);
    LS_ClearData(2);
    WindowStart = -1;
    WindowCount = 0;
    mm_h_scroll = 1;
    NB_SetVar(2, 1);
    NB_SetVar(4, pause_sec);
    if (register_list1 >= 1 && register_list1 <= MM_REGISTERS)
        CurrentDataWait = RegDataWaitList[register_list1 - 1];
    NB_SetVar(5, CurrentDataWait / 1000.0);
    mm_register_data_disp_tbl_set();
    draw_list1(false);
    LS_SetNowLine(1, mm_sel_line - 1);
    draw_list2();
    lamp("LOCAL@Menu Macro@Reg@All Event Select", GL_MenuMacro_SetAll);
    mm_register_edit_button_draw();
    BA_RedrawMenuMacro();
    draw_header_info();
    return 0;
}

int pc_file_menu_macro_edit_proc(int message, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (message) {
    case MSG_TICK: tick(); break;
    case LMSG_LISTSEL:
        if (ax == 1 && bx >= 0)
            select_line(static_cast<int>(bx) + 1);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && bx >= 1) {
            // A knob turn does not move the list by itself, so its current row is set here; a list
            // touch needs no such step.
            LS_SetNowLine(1, static_cast<int>(bx) - 1);
            select_line(static_cast<int>(bx));
        } else if (ax == 2 && bx >= 1) {
            mm_h_scroll = static_cast<int>(bx);
            ScrollFlag = 1;
        }
        break;
    case LMSG_KNOBFVAR:
        if (!bx)
            break;
        if (ax == 4) {
            // For this message bx is the address of a double, not a number; the null test above
            // guards the read.
            pause_sec = *reinterpret_cast<const double *>(bx);
        } else if (ax == 5) {
            // Seconds to whole milliseconds, fraction cut off: 0.2 becomes 200.
            CurrentDataWait = static_cast<int>(*reinterpret_cast<const double *>(bx) * 1000);
            GL_MenuMacro_Store = 1;
        }
        break;
    case LMSG_SBSEL:
        // Touching a row while all events are selected ends that selection and makes the touched
        // row, 0-based in cx, the single selected line.
        if (ax == 0 && bx == 0 && GL_MenuMacro_SetAll) {
            mm_sel_line = static_cast<int>(cx) + 1;
            sel_event_no = event_of_line(mm_sel_line);
            GL_MenuMacro_SetAll = 0;
            lamp("LOCAL@Menu Macro@Reg@All Event Select", false);
            AllFlag = 1;
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            button(MsgText(ax));
        break;
    default: break;
    }
    return 0;
}
