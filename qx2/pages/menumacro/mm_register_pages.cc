// The menu-macro register pages: recall and run, the recorder's options,
// lock, copy, delete and rename of the 99 menu-macro registers.
#include "qx2/pages/menumacro/mm_register_pages.h"
#include "qx2/pages/menumacro/menumacro.h"
#include "qx2/pages/menumacro/mm_pages.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Describes the menu-macro register pages in tables and runs them through create and message
// procedures. Lists, knobs and buttons change shared selections such as register_list1, and most
// of the redrawing waits for the next tick. Recall & Run makes the selected register the current
// one and starts a run from its tick. Lock, Copy, Delete and Rename share range_create, range_proc
// and range_draw, with PageKind telling them apart; it must be set before anything is drawn. Setup
// changes the recorder's options directly.
TabDef hf_menu_macro_register[] = {
    {1, "Recall &\nRun", 0x54310000, {}}, {2, "Lock", 0x54320000, {}},   {3, "Copy", 0x54330000, {}},
    {6, "Delete", 0x54360000, {}},        {7, "Rename", 0x54370000, {}}, {0, nullptr, 0, {}},
};

// Four captions and widths are given in every case, but cols decides how many apply: Recall & Run
// passes 4, the other pages 3 and so have no Interval column.
#define MM_REG_LIST(lid, lx, cols, blk, sgl)                                                                         \
    {.id = lid, .columns = cols, .rows = 12, .x = lx, .y = 96, .caption = {"No", "Name", "L/E", "Interval"},         \
     .width = {30, 90, 30, 60}, .single = sgl, .scroll_top = 96, .scroll_bottom = 383, .block = blk}
// The ids are used throughout the Recall & Run code: 1 the registers, 2 the state of the current
// register, 3 its recorded lines.
const ListDef ls_mm_exec[] = {
    MM_REG_LIST(1, 100, 4, 0, 1),
    {.id = 2, .columns = 2, .rows = 3, .x = 365, .y = 96, .caption = {"Item", "Value"}, .width = {190, 90},
     .single = 1, .report_only = 1},
    {.id = 3, .columns = 3, .rows = 7, .x = 365, .y = 192, .caption = {"No", "Event#", "Data"}, .width = {40, 50, 190},
     .single = 1, .scroll_top = 192, .scroll_bottom = 368},
    {},
};
const ListDef ls_mm_register[] = {MM_REG_LIST(1, 100, 3, 1, 0), {}};
// List 1 holds the sources and list 2 the destinations; range_proc tells them apart by this id.
const ListDef ls_mm_register_dual[] = {MM_REG_LIST(1, 100, 3, 1, 0), MM_REG_LIST(2, 480, 3, 1, 0), {}};
#undef MM_REG_LIST

// The position follows from the id, in steps of 98 with a width of 84. Button 51 lies at 112 + 98
// * 2 = 308 to 392.
#define MM_BT(bid, cap, kind, cmd)                                                                                  \
    {.id = bid, .caption = cap, .type = kind, .x1 = 112 + 98 * ((bid) - 49), .y1 = 448, .x2 = 196 + 98 * ((bid) - 49), \
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
// The recall buttons in the places of 52 to 54 of the bottom row.
#define MM_RECALL_BT(bid, cap, kind, cmd)                                                                             \
    {.id = bid, .caption = cap, .type = kind, .x1 = 406 + 98 * ((bid) - 1), .y1 = 448, .x2 = 490 + 98 * ((bid) - 1), \
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
#define MM_EDIT_BT MM_BT(54, "Menu\nMacro\nEdit", BT_JMP, "#71440102")
// The paths before "#*" are compared literally in exec_button, so a path changed here must be
// changed there too. The captions of buttons 1 and 2 are starting texts that exec_buttons replaces
// with the selected register number.
const ButtonDef bt_mm_exec[] = {
    MM_RECALL_BT(1, "Recall &\nRun 1", BT_EXECUTE, "LOCAL@Menu Macro@Register@Exec@Recall_Run#*"),
    MM_RECALL_BT(2, "Recall\n 1", BT_EXECUTE, "LOCAL@Menu Macro@Register@Exec@Recall#*"),
    MM_RECALL_BT(3, "Menu\nMacro\nEdit", BT_JMP, "#71440102"),
    MM_BT(49, "Rewind", BT_EXECUTE, "LOCAL@Menu Macro@Register@Exec@Rewind#*"),
    MM_BT(50, "Run", BT_EXECUTE, "LOCAL@Menu Macro@Register@Exec@Run#*"),
    MM_BT(51, "Stop", BT_EXECUTE, "LOCAL@Menu Macro@Register@Exec@Stop#*"),
    {},
};
// Buttons 52 and 53 are written out because they need a group, which MM_BT does not set. Their
// commands differ in the value after the "#", 0 or 1, which becomes SL_Reg_Event.
const ButtonDef bt_mm_setup[] = {
    MM_BT(49, "Pause\nAutoIns", BT_TOGGLE, "LOCAL@Menu Macro@Reg@Pause Auto Insert#*"),
    MM_BT(50, "Run\nRecycle", BT_TOGGLE, "LOCAL@Menu Macro@Reg@Recycle#*"),
    {.id = 52, .caption = "Current\nEvent", .group = "Event Counter Status", .type = BT_SELECTOR, .x1 = 406,
     .y1 = 448, .x2 = 490, .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal,
     .tally_cb = bt_tly_normal, .command = {"LOCAL@Menu Macro@Reg@Event#0"}},
    {.id = 53, .caption = "ALL Event", .group = "Event Counter Status", .type = BT_SELECTOR, .x1 = 504, .y1 = 448,
     .x2 = 588, .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Menu Macro@Reg@Event#1"}},
    MM_BT(54, "Event Wait\nPause Time", BT_TOGGLE, "LOCAL@Menu Macro@Reg@Pause Time#*"),
    {},
};
const ButtonDef bt_mm_lock[] = {MM_BT(49, "Lock", BT_TOGGLE, "LOCAL@Menu Macro@Register@Lock@Lock#*"), MM_EDIT_BT, {}};
const ButtonDef bt_mm_copy[] = {
    MM_BT(49, "Copy", BT_EXECUTE, "LOCAL@Menu Macro@Register@Copy@Copy#*"),
    MM_BT(50, "W/o Name", BT_TOGGLE, "LOCAL@Menu Macro@Register@Copy@W/o Name#*"),
    {},
};
const ButtonDef bt_mm_delete[] = {MM_BT(49, "Delete", BT_EXECUTE, "LOCAL@Menu Macro@Register@Delete@Delete#*"),
                                  MM_EDIT_BT, {}};
const ButtonDef bt_mm_rename[] = {MM_BT(49, "Rename", BT_JMP_Key, "LOCAL@Menu Macro@Register@Rename@Rename#*"),
                                  MM_EDIT_BT, {}};
#undef MM_EDIT_BT
#undef MM_RECALL_BT
#undef MM_BT

#define KNOB_END {-1, nullptr, 0, 0, 0, nullptr, 0}
// The range of knob 3 is a placeholder; command_list sets its maximum to the number of lines in
// the current register. Knob 4 works in seconds, while CurrentDataWait is kept in thousandths.
const KnobDef nb_mm_exec[] = {{1, "Menu Macro\nRegister", 16, 1, 99, "Panel@Common@Knob0", 7},
                              {3, "No", 16, 1, 1, "Panel@Common@Knob2", 7},
                              {4, "Current\nInterval(Sec)", 1, 0, 0.5, "Panel@Common@Knob3", 7},
                              KNOB_END};
const KnobDef nb_mm_setup[] = {{4, "Pause Time\n(Sec)", 1, 0, 99.9, "Panel@Common@Knob3", 7}, KNOB_END};
const KnobDef nb_mm_range[] = {{1, "Menu Macro\nRegister", 16, 1, 99, "Panel@Common@Knob0", 7},
                               {3, "Num", 16, 1, 99, "Panel@Common@Knob2", 7},
                               KNOB_END};
// Knob 2 exists here for the destination; knobs 1 and 3 keep the places they have on the other
// range pages.
const KnobDef nb_mm_copy[] = {{1, "From Reg", 16, 1, 99, "Panel@Common@Knob0", 7},
                              {2, "To Reg", 16, 1, 99, "Panel@Common@Knob1", 7},
                              {3, "Num", 16, 1, 99, "Panel@Common@Knob2", 7},
                              KNOB_END};
const KnobDef nb_mm_rename[] = {{1, "Menu Macro\nRegister", 16, 1, 99, "Panel@Common@Knob0", 7}, KNOB_END};
#undef KNOB_END

const PageProcDef pc_menu_macro_register_exec = {pc_menu_macro_register_exec_proc, pc_menu_macro_register_exec_create};
const PageProcDef pc_menu_macro_register_setup = {pc_menu_macro_register_setup_proc,
                                                  pc_menu_macro_register_setup_create};
const PageProcDef pc_menu_macro_register_lock = {pc_menu_macro_register_lock_proc, pc_menu_macro_register_lock_create};
const PageProcDef pc_menu_macro_register_copy = {pc_menu_macro_register_copy_proc, pc_menu_macro_register_copy_create};
const PageProcDef pc_menu_macro_register_delete = {pc_menu_macro_register_delete_proc,
                                                   pc_menu_macro_register_delete_create};
const PageProcDef pc_menu_macro_register_rename = {pc_menu_macro_register_rename_proc,
                                                   pc_menu_macro_register_rename_create};

namespace {

enum Kind { kExec, kLock, kCopy, kDelete, kRename };
// Set when a page opens. The four range pages share one message procedure that is not told its
// page, so it depends on this value.
Kind PageKind = kExec;

// Texts the lists point at.
struct RowText {
    char no[12], name[12], flag[4], interval[16];
};
// One set of rows for each of the two lists of the Copy page; the other pages use the first. The
// rows are static because the lists refer to them after the drawing functions return.
RowText Rows[2][MM_REGISTERS];
char InfoText[3][24];
struct LineText {
    char no[12], event[12], data[MM_LINE_MAX + 1];
};
// Row texts of list 3. The block is replaced when a register needs more lines than LinesMax, and
// is otherwise reused without shrinking.
LineText *Lines = nullptr;
int LinesMax = 0;
char Caption1[32], Caption2[32];
int RunPending = 0; // the page starts a run on its next tick: 1 quiet, 2 announced
// Asks range_draw to run on the next tick, so several inputs between two ticks cost one redraw.
int RangeRedraw = 0;

bool is(const char *a, const char *b) { return std::strcmp(a, b) == 0; }

bool transfer_running() { return BkgdFileTransfer_Check(0) || BkgdHDDTransfer_Check(0); }

// Fills one row for register n. Empty takes precedence over locked in the flag column: "E" without
// events, "L" when locked, otherwise a blank. An interval of 1500 is shown as "1.5 ".
void register_row(int list, int n)
{
    RowText &t = Rows[list - 1][n - 1];
    const MenuMacroRegister &r = reg_data[n - 1];
    std::snprintf(t.no, sizeof t.no, "%d", n);
    MM_macro_data_name(n, t.name, sizeof t.name);
    std::snprintf(t.flag, sizeof t.flag, "%s", !r.events ? "E" : r.lock == 1 ? "L" : " ");
    LS_SetData(list, 0, n - 1, t.no);
    LS_SetData(list, 1, n - 1, t.name);
    LS_SetData(list, 2, n - 1, t.flag);
    if (PageKind == kExec) {
        std::snprintf(t.interval, sizeof t.interval, "%.1f ", RegDataWaitList[n - 1] / 1000.0);
        LS_SetData(list, 3, n - 1, t.interval);
    }
    LS_SetHStatus(list, n - 1, r.events ? 0 : 1);
}

void register_list(int list)
{
    for (int n = 1; n <= MM_REGISTERS; n++) {
        // Empty registers are given the default interval, so what is shown, and what recall takes
        // over, does not come from earlier contents.
        if ((PageKind == kExec || PageKind == kLock) && !reg_data[n - 1].events)
            RegDataWaitList[n - 1] = MM_DEFAULT_INTERVAL;
        register_row(list, n);
    }
    LS_SetNData(list, MM_REGISTERS);
}

void edit_button(int id)
{
    // While a register is being edited, the edit button works for that register alone; selecting
    // another one disables it.
    BT_SetDisable(id, GL_MenuMacro_Edit == 1 && register_list1 != GL_MenuMacro_Current_No ? 1 : 0);
}

void lamp(const char *path, bool on)
{
    char line[128];
    std::snprintf(line, sizeof line, "%s#%s", path, on ? "true" : "false");
    SendDummyTally(line);
}

// ---- Recall & Run ----

int current_no() { return GL_MenuMacro_Current_No >= 1 && GL_MenuMacro_Current_No <= MM_REGISTERS ? GL_MenuMacro_Current_No : 0; }

void info_list()
{
    int n = current_no();
    // Cleared first, so that the value column is blank when no register is current.
    for (auto &t : InfoText)
        t[0] = 0;
    if (n) {
        std::snprintf(InfoText[0], sizeof InfoText[0], "%d", n);
        int total = reg_data[n - 1].events ? reg_data[n - 1].count : 0;
        // A register without events shows 0/0 and not a line number that does not exist.
        std::snprintf(InfoText[1], sizeof InfoText[1], "%d/%d", total ? register_list3 : 0, total);
        std::snprintf(InfoText[2], sizeof InfoText[2], "%.1f Sec", CurrentDataWait / 1000.0);
    }
    static const char *const items[] = {"Current Menu Macro Register", "Current Event", "Current Interval Time"};
    for (int i = 0; i < 3; i++) {
        LS_SetData(2, 0, i, items[i]);
        LS_SetData(2, 1, i, InfoText[i]);
    }
    // Marks the interval when it differs from the one kept for the register, as happens after knob
    // 4 is turned.
    LS_SetStatus(2, 1, 2, n && CurrentDataWait != RegDataWaitList[n - 1] ? 3 : 0);
    LS_SetNData(2, 3);
    LS_RedrawData(2);
}

// Lists the lines of the current register, numbered through all its events, with the event number
// on the first line of each. Events of 2 and 1 lines give rows 1, 2 and 3 with event texts 1,
// blank and 2.
void command_list()
{
    int n = current_no();
    int total = n ? mm_chain_lines(reg_data[n - 1].events) : 0;
    // Growing frees the block that the rows of list 3 point at, so each row has to be set again
    // before the list is redrawn.
    if (total > LinesMax) {
        delete[] Lines;
        Lines = new LineText[total];
        LinesMax = total;
    }
    int k = 0, ev = 0;
    for (const MenuMacroEvent *e = n ? reg_data[n - 1].events : nullptr; e; e = e->next) {
        ev++;
        for (int i = 1; i <= e->count && k < total; i++, k++) {
            LineText &t = Lines[k];
            std::snprintf(t.no, sizeof t.no, "%3d", k + 1);
            if (i == 1)
                std::snprintf(t.event, sizeof t.event, "%3d", ev);
            else
                std::snprintf(t.event, sizeof t.event, "   ");
            mm_event_get(1, i, e->text, t.data, 0, sizeof t.data);
            LS_SetData(3, 0, k, t.no);
            LS_SetData(3, 1, k, t.event);
            LS_SetData(3, 2, k, t.data);
        }
    }
    LS_SetNData(3, k);
    // An empty register would otherwise give the knob a range of 1 to 0.
    NB_SetMinMax(3, 1, total > 0 ? total : 1);
    LS_RedrawData(3);
}

void exec_buttons()
{
    std::snprintf(Caption1, sizeof Caption1, "Recall &\nRun %d", register_list1);
    std::snprintf(Caption2, sizeof Caption2, "Recall\n %d", register_list1);
    BT_SetCaption(1, Caption1);
    BT_SetCaption(2, Caption2);
    int n = current_no();
    // Rewind and Run depend on the current register, which may differ from the selected one until
    // a recall.
    bool holds = n && reg_data[n - 1].events;
    // Tested before the run state, so Stop is disabled as well during an edit or a transfer.
    if (GL_MenuMacro_Edit == 1 || transfer_running()) {
        BT_SetDisable(1, 1);
        BT_SetDisable(2, 1);
        BT_SetDisable(3, register_list1 == GL_MenuMacro_Current_No ? 0 : 1);
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
        BT_SetDisable(51, 1);
    } else if (GL_MenuMacro_Run == 1) {
        for (int id : {1, 2, 3, 49, 50})
            BT_SetDisable(id, 1);
        BT_SetDisable(51, 0);
    } else {
        for (int id : {1, 2, 3})
            BT_SetDisable(id, 0);
        BT_SetDisable(49, holds ? 0 : 1);
        BT_SetDisable(50, holds ? 0 : 1);
        BT_SetDisable(51, 1);
    }
}

// command_list comes before the knob is set, because it gives knob 3 the line range that
// register_list3 has to fit.
void exec_redraw_all()
{
    register_list(1);
    LS_SetFromN(1, register_list1 - 1, 1, 3);
    info_list();
    command_list();
    LS_SetNowLine(3, register_list3 - 1);
    NB_SetVar(3, register_list3);
    exec_buttons();
}

void recall()
{
    CurrentDataWait = RegDataWaitList[register_list1 - 1];
    NB_SetVar(4, CurrentDataWait / 1000.0);
    GL_MenuMacro_Current_No = register_list1;
    register_list3 = 1;
    exec_redraw_all();
}

// Moves the selection in list, knob and captions together. The current register and its lines stay
// until recall is called.
void exec_select(int n)
{
    if (n < 1 || n > MM_REGISTERS)
        return;
    register_list1 = n;
    NB_SetVar(1, n);
    LS_SetFromN(1, n - 1, 1, 3);
    exec_buttons();
}

void set_run_line(int line)
{
    // During a run register_list3 follows the run, so a selection must not move it.
    if (GL_MenuMacro_Run == 1 || line < 1)
        return;
    register_list3 = line;
    NB_SetVar(3, line);
    LS_SetNowLine(3, line - 1);
    info_list();
}

void exec_button(const char *path)
{
    if (is(path, "LOCAL@Menu Macro@Register@Exec@Recall_Run")) {
        recall();
        // The run is left to the next tick; exec_tick takes the start line from register_list3,
        // which recall has just set to 1.
        RunPending = 2;
    } else if (is(path, "LOCAL@Menu Macro@Register@Exec@Recall")) {
        recall();
    } else if (is(path, "LOCAL@Menu Macro@Register@Exec@Rewind")) {
        register_list3 = 1;
        LS_SetNowLine(3, 0);
        NB_SetVar(3, 1);
        info_list();
    } else if (is(path, "LOCAL@Menu Macro@Register@Exec@Run")) {
        RunPending = 2;
    } else if (is(path, "LOCAL@Menu Macro@Register@Exec@Stop")) {
        mm_current_macro_stop();
    }
}

// The order matters: a run started here raises the buttons flag, and because the buttons come last
// they show the new state in the same tick. Each flag is cleared before its redraw, so a request
// raised meanwhile is kept for later.
void exec_tick()
{
    if (mm_run_request) {
        mm_run_request = 0;
        RunPending = 1;
        LS_SetNowLine(3, 0);
        NB_SetVar(3, 1);
        NB_SetVar(4, CurrentDataWait / 1000.0);
    }
    if (RunPending) {
        // A run asked for through mm_run_request is quiet; one started with a button is not.
        int quiet = RunPending == 1 ? 1 : 0;
        RunPending = 0;
        mm_current_macro_run(quiet, register_list3);
        mm_exec_buttons_redraw = 1;
    }
    if (mm_exec_lists_redraw) {
        mm_exec_lists_redraw = 0;
        exec_redraw_all();
    }
    if (mm_exec_follow_redraw) {
        mm_exec_follow_redraw = 0;
        // Below 1 there is no line to mark, and the row index would be negative.
        if (register_list3 >= 1) {
            LS_SetNowLine(3, register_list3 - 1);
            NB_SetVar(3, register_list3);
        }
        info_list();
    }
    if (mm_exec_buttons_redraw) {
        mm_exec_buttons_redraw = 0;
        exec_buttons();
    }
}

// ---- range pages ----

void range_draw()
{
    // mm_range_first limits the count for its own use but returns just the start, so the shared
    // count has to be limited here before the lists use it.
    register_list_num = register_list_num < 1 ? 1 : register_list_num > MM_REGISTERS ? MM_REGISTERS : register_list_num;
    if (PageKind == kCopy) {
        // Both starts are lowered separately: with 10 registers, source 95 becomes 90 while
        // destination 20 stays.
        register_from_list = mm_range_first(register_from_list, register_list_num);
        register_to_list = mm_range_first(register_to_list, register_list_num);
        register_list(1);
        register_list(2);
        LS_SetFromN(1, register_from_list - 1, register_list_num, 3);
        LS_SetFromN(2, register_to_list - 1, register_list_num, 3);
        LS_SetALL(1, register_list_num == MM_REGISTERS);
        LS_SetALL(2, register_list_num == MM_REGISTERS);
        NB_SetVar(1, register_from_list);
        NB_SetVar(2, register_to_list);
        // Copy is disabled when the total after the copy would reach MM_MEMORY_MAX.
        BT_SetDisable(49, mm_register_copy_total(register_from_list, register_to_list, register_list_num) >
                                  MM_MEMORY_MAX - 1
                              ? 1
                              : 0);
    } else {
        // Rename works on a single register, so a count left over from another page must not move
        // its selection or widen the marked rows.
        if (PageKind != kRename)
            register_list1 = mm_range_first(register_list1, register_list_num);
        register_list(1);
        LS_SetFromN(1, register_list1 - 1, PageKind == kRename ? 1 : register_list_num, 3);
        if (PageKind != kRename)
            LS_SetALL(1, register_list_num == MM_REGISTERS);
        NB_SetVar(1, register_list1);
        edit_button(54);
    }
    if (PageKind != kRename)
        NB_SetVar(3, register_list_num);
    if (PageKind == kLock) {
        // The lamp shows the first register of the range, the one whose state
        // mm_register_lock_exec reverses for the rest.
        const MenuMacroRegister &r = reg_data[register_list1 - 1];
        lamp("LOCAL@Menu Macro@Register@Lock@Lock", r.events && r.lock == 1);
    }
}

// Runs from the confirmation window, or directly from range_button when no destination register
// holds events.
void copy_confirmed(intptr_t)
{
    mm_register_copy_range(register_from_list, register_to_list, register_list_num, mm_copy_name_frag);
    RangeRedraw = 1;
}

void delete_range_confirmed(intptr_t)
{
    mm_register_delete_exec(register_list1, register_list_num);
    RangeRedraw = 1;
}

void rename_entered(const char *text)
{
    mm_rename_rename(text);
    RangeRedraw = 1;
}

void range_button(const char *path)
{
    if (is(path, "LOCAL@Menu Macro@Register@Lock@Lock")) {
        mm_register_lock_exec(register_list1, register_list_num);
    } else if (is(path, "LOCAL@Menu Macro@Register@Delete@Delete")) {
        CreateWindow(5, "Menu Macro Delete", 1,
                     "This operation will cause the data to be\ndeleted in the register.\n\nContinue?",
                     WinOkFn{delete_range_confirmed}, 0);
    } else if (is(path, "LOCAL@Menu Macro@Register@Copy@Copy")) {
        bool any = false;
        for (int i = 0; i < register_list_num; i++)
            any = any || reg_data[register_to_list - 1 + i].events;
        if (any)
            CreateWindow(5, "Menu Macro Copy", 1,
                         "This operation will cause the data to be\noverwritten in the register.\n\nContinue?",
                         WinOkFn{copy_confirmed}, 0);
        else
            copy_confirmed(0);
    } else if (is(path, "LOCAL@Menu Macro@Register@Copy@W/o Name")) {
        mm_copy_name_frag = !mm_copy_name_frag;
        lamp("LOCAL@Menu Macro@Register@Copy@W/o Name", mm_copy_name_frag);
    } else if (is(path, "LOCAL@Menu Macro@Register@Rename@Rename")) {
        // The window also opens for an empty or locked register; mm_rename_rename then leaves the
        // name unchanged.
        const MenuMacroRegister &r = reg_data[register_list1 - 1];
        CreateWindow(3, "Name", static_cast<const void *>(r.name), WinTextFn{rename_entered}, 8, 0);
    }
    RangeRedraw = 1;
}

int range_proc(int msg, intptr_t ax, intptr_t bx)
{
    switch (msg) {
    case MSG_TICK:
        // mm_exec_lists_redraw is shared with Recall & Run and is raised by a successful rename,
        // among others, so both flags are cleared together.
        if (mm_exec_lists_redraw || RangeRedraw) {
            mm_exec_lists_redraw = RangeRedraw = 0;
            range_draw();
        }
        break;
    case LMSG_LISTSEL:
        // List rows count from 0 and registers from 1, hence the + 1 below; knob values are
        // register numbers already.
        if (bx >= 0 && bx < MM_REGISTERS) {
            if (PageKind == kCopy && ax == 2)
                register_to_list = static_cast<int>(bx) + 1;
            else if (PageKind == kCopy)
                register_from_list = static_cast<int>(bx) + 1;
            else
                register_list1 = static_cast<int>(bx) + 1;
            RangeRedraw = 1;
        }
        break;
    case LMSG_KNOBVAR:
        // Every knob of these pages has the range 1 to 99, so one test covers them. range_draw
        // corrects a start and count that do not fit together.
        if (bx >= 1 && bx <= MM_REGISTERS) {
            if (ax == 1 && PageKind == kCopy)
                register_from_list = static_cast<int>(bx);
            else if (ax == 1)
                register_list1 = static_cast<int>(bx);
            else if (ax == 2)
                register_to_list = static_cast<int>(bx);
            else if (ax == 3)
                register_list_num = static_cast<int>(bx);
            RangeRedraw = 1;
        }
        break;
    case LMSG_LISTFLASH:
        // Switches between all registers and one: a count of 5 becomes 99, and 99 becomes 1.
        register_list_num = register_list_num < MM_REGISTERS ? MM_REGISTERS : 1;
        RangeRedraw = 1;
        break;
    case LMSG_BTNSEL:
        if (ax)
            range_button(MsgText(ax));
        break;
    default: break;
    }
    return 0;
}

int range_create(int on, Kind kind)
{
    if (!on) {
        // Copying changes reg_data without writing files, so leaving the Copy page saves every
        // register, including those that were not touched.
        if (kind == kCopy)
            for (int i = 0; i < MM_REGISTERS; i++)
                mm_macro_file_save(i);
        return 1;
    }
    // Must come before range_draw, which chooses its lists and buttons by it.
    PageKind = kind;
    mm_register_data_default_check();
    mm_register_data_disp_tbl_set();
    if (kind == kCopy) {
        TDL_PutS(385, 250, G_migiya);
        lamp("LOCAL@Menu Macro@Register@Copy@W/o Name", mm_copy_name_frag);
    }
    range_draw();
    return 0;
}

// ---- Setup ----

void setup_lamps()
{
    // The switches count as on only at 1; both 0, the starting value, and 2 show as off.
    lamp("LOCAL@Menu Macro@Reg@Pause Auto Insert", SL_Reg_Pause_Auto_Insert == 1);
    lamp("LOCAL@Menu Macro@Reg@Recycle", SL_Reg_Recycle == 1);
    lamp("LOCAL@Menu Macro@Reg@Pause Time", SL_Reg_PauseTime == 1);
    char line[64];
    std::snprintf(line, sizeof line, "%s#%d", "LOCAL@Menu Macro@Reg@Event", SL_Reg_Event);
    SendDummyTally(line);
}

// Off goes to 1, on to 2 (off), and 2 to 1 again.
void flip(int &setting) { setting = setting == 1 ? 2 : 1; }

} // namespace

// ---- page procedures ----

int pc_menu_macro_register_exec_create(int on)
{
    if (!on)
        return 1;
    PageKind = kExec;
    register_list_num = 1;
    mm_register_data_default_check();
    mm_register_data_disp_tbl_set();
    // Opening the page selects the register recalled last, or register 1 when there is none.
    if (current_no()) {
        register_list1 = GL_MenuMacro_Current_No;
    } else {
        register_list1 = 1;
        register_list3 = 1;
    }
    // A run in progress keeps its line, so the page can be left and reopened without losing the
    // place.
    if (GL_MenuMacro_Run != 1)
        register_list3 = 1;
    NB_SetVar(1, register_list1);
    NB_SetVar(4, CurrentDataWait / 1000.0);
    exec_redraw_all();
    return 0;
}

int pc_menu_macro_register_exec_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK: exec_tick(); break;
    case LMSG_LISTSEL:
        if (ax == 1)
            exec_select(static_cast<int>(bx) + 1);
        else if (ax == 3)
            set_run_line(static_cast<int>(bx) + 1);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            exec_select(static_cast<int>(bx));
        else if (ax == 3)
            set_run_line(static_cast<int>(bx));
        break;
    case LMSG_KNOBFVAR:
        if (ax == 4 && bx) {
            // The knob delivers a pointer to seconds as a double; 0.5 becomes 500. The cast drops
            // any remaining fraction.
            CurrentDataWait = static_cast<int>(*reinterpret_cast<const double *>(bx) * 1000);
            info_list();
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            exec_button(MsgText(ax));
        break;
    default: break;
    }
    return 0;
}

int pc_menu_macro_register_setup_create(int on)
{
    if (!on)
        return 1;
    setup_lamps();
    // The recorder writes this value into the pauses it inserts, with one decimal.
    NB_SetVar(4, event_pause_sec);
    return 0;
}

int pc_menu_macro_register_setup_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == LMSG_KNOBFVAR && ax == 4 && bx) {
        event_pause_sec = *reinterpret_cast<const double *>(bx);
    } else if (msg == LMSG_BTNSEL && ax) {
        const char *path = MsgText(ax);
        // The three switches ignore the delivered value and flip their own state; the event
        // selector does use it, and anything other than "1" means 0.
        if (is(path, "LOCAL@Menu Macro@Reg@Pause Auto Insert"))
            flip(SL_Reg_Pause_Auto_Insert);
        else if (is(path, "LOCAL@Menu Macro@Reg@Recycle"))
            flip(SL_Reg_Recycle);
        else if (is(path, "LOCAL@Menu Macro@Reg@Pause Time"))
            flip(SL_Reg_PauseTime);
        else if (is(path, "LOCAL@Menu Macro@Reg@Event"))
            SL_Reg_Event = bx && is(MsgText(bx), "1") ? 1 : 0;
        // Sent after every button, so the lamps follow the stored settings and not the press
        // itself.
        setup_lamps();
    }
    return 0;
}

// The four range pages differ in the Kind passed here. Their message procedures pass none and work
// for whichever page was opened last.
int pc_menu_macro_register_lock_create(int on) { return range_create(on, kLock); }
int pc_menu_macro_register_lock_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return range_proc(msg, ax, bx);
}
int pc_menu_macro_register_copy_create(int on) { return range_create(on, kCopy); }
int pc_menu_macro_register_copy_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return range_proc(msg, ax, bx);
}
int pc_menu_macro_register_delete_create(int on) { return range_create(on, kDelete); }
int pc_menu_macro_register_delete_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return range_proc(msg, ax, bx);
}
int pc_menu_macro_register_rename_create(int on) { return range_create(on, kRename); }
int pc_menu_macro_register_rename_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return range_proc(msg, ax, bx);
}
