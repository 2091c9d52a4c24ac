// The menu-macro recorder: every line the menu sends passes here and the
// recordable ones of one touch gather into the current event. Also the
// edit copy of the register being edited and its operations.
#include "qx2/pages/menumacro/menumacro.h"

#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

// Turns the lines sent by the menu into events and edits a private copy of one register's event
// chain. mm_protcol_get classifies a line, then starts or extends current_event_data, depending on
// whether the touch count has changed. While auto-inserting, that event is also placed in the edit
// copy at the selected position. mm_edit_start must load the copy first; the insert, modify and
// delete operations then relink it and keep the selection, event count and first line in step.
// mm_register_store copies the result back into reg_data, and mm_register_exit drops it.
int current_TouchCount = -1;
int GL_MenuMacroUnrestrict = 0;
int SL_Reg_Recycle = 0, SL_Reg_Pause_Auto_Insert = 0, SL_Reg_Event = 0, SL_Reg_PauseTime = 0;
double event_pause_sec = 0.5;
int GL_MenuMacro_Current_No = 0;
// Head of the edit copy, a doubly linked chain separate from the one in reg_data. Edits reach the
// register when mm_register_store copies the chain back.
MenuMacroEvent *current_register_data = nullptr;
// Number of events in the edit copy, adjusted by hand wherever an event is linked or unlinked.
int register_event_max = 0;
// 1-based position of the selected event, 0 when the copy is empty. selected_event tolerates a
// value beyond the end.
int sel_event_no = 0;
// Selected line, counted from 1 through the lines of all events, not within one event.
int mm_sel_line = 1;
int mm_h_scroll = 1;
// 1 once mm_event_set_after has added an event; mm_current_register_exit then asks before dropping
// the copy.
int GL_MenuMacro_Store = 0;
// 1 when the last insert or modify was accepted. It decides whether further lines of the same
// touch may go into the edit copy.
int GL_MM_AT_Store_Enable = 0;
int GL_MenuMacro_SetAll = 0;
uint32_t mm_exit_page = 0;
int mm_edit_event_redraw = 0;
// Reason for a refused store: 1 the register is locked, 2 the memory limit would be passed. A
// number out of range leaves it unchanged.
int mm_store_error = 0;

namespace {

// A "put " line containing one of these is not recorded.
constexpr std::array<const char *, 44> invalid_put_protcol = {
    "Engineering Setup@System",
    "Frame Mem@External HDD",
    "put Device@DDR/VTR@File List",
    "put Engineering Setup@System",
    "put Engineering Setup@Panel@Maintenance",
    "put File@",
    "put Frame Mem@File",
    "put Frame Mem@Folder",
    "put Info@Active Indicator@",
    "put Info@Operation Setup Data@SRAM Map KeyCode",
    "put Info@Operation Setup Data@Group Name",
    "put Info@Operation Setup Data@Shortcut Name",
    "put Info@Status Report",
    "put Info@System Setup Data",
    "put Info@Initial Read Status",
    "put Info@Menu Macro@Report",
    "put Info@Self Diagnosis Notice@",
    "put Info@Menu Macro@Run",
    "put Info@Auto Load@",
    "put Info@Operation Setup Data@Screen Saver",
    "put Info@Operation Setup Data@Touch Buzz",
    "put Info@Operation Setup Data@Initial Menu Set",
    "put Info@Operation Setup Data@Import Path",
    "put Macro@",
    "put Option@Debug",
    "put Register@All Delete@Effect",
    "put TopMenu@SubMenuSite",
    "put 16@Frame Mem@Status",
    "put 32@Frame Mem@Status",
    "put Device@GPI Timeline@Tally Back",
    "put Device@P-BUS Timeline@Tally Back",
    "put Device@DDR/VTR@Cueup&Play@Tally Back",
    "Device@DDR/VTR@Timeline@Tally Back",
    "Engineering Setup@VQE@Device Interface@VQE2 GPI Input@GPI Enable",
    "Info@Operation Setup Data@Timeline Region Display",
    "Info@Operation Setup Data@Timeline Region Priority",
    "Engineering Setup@Panel@Config@10 Key Region Assign@Gxn",
    "Engineering Setup@Panel@Xpt Assign@Button Enable",
    "Frame Mem@Clip@Delete",
    "Frame Mem@Clip@Rename",
    "Info@Operation Setup Data@Auto Load",
    "Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format",
    "Engineering Setup@Switcher@Output@FC Adjust@FC Signal Format",
    "Frame Mem@Clip@Auto Extract",
};

// The only refusal while the menu macro is unrestricted.
constexpr std::array<const char *, 1> mmu_invalid_put_protcol = {"put TopMenu@SubMenuSite"};

// Recordable on the freeze pages even though a refusal text matches.
constexpr const char *enable_put_protcol = "Frame Mem@File@Delete Thumbnail";
constexpr uint32_t kFreezePages[] = {0x21210000, 0x25120000};

constexpr const char *kPauseSet = "Event@Pause Set";

template <size_t N> bool contains_any(const char *line, const std::array<const char *, N> &texts)
{
    for (const char *t : texts)
        if (std::strstr(line, t))
            return true;
    return false;
}

bool auto_inserting() { return GL_MenuMacro_Edit == 1 && GL_MenuMacro_AT_Store == 1; }

// The current event becomes this line alone, with the present VQE values.
void current_event_start(const char *line)
{
    MenuMacroCurrentEvent &c = current_event_data;
    // The VQE values are taken over only when the text was set, so they belong to the line stored
    // with them.
    if (!mm_text_set(c.text, c.count, c.length, line))
        return;
    c.vqe_reference = SYS_VQEReference;
    c.vqe_channel = SYS_VQEChannel;
}

// Appends a line to the current event; continues it into the edit copy
// while auto-inserting and the last insertion succeeded.
void current_event_append(const char *line)
{
    MenuMacroCurrentEvent &c = current_event_data;
    if (!mm_text_append(c.text, c.count, c.length, line))
        return;
    // After a refused insertion the selected event is an older one, and continuing would overwrite
    // its text.
    if (auto_inserting() && GL_MM_AT_Store_Enable == 1)
        mm_event_set_contnue();
}

MenuMacroEvent *event_of_current()
{
    const MenuMacroCurrentEvent &c = current_event_data;
    // A temporary node that borrows the current text. mm_chain_copy makes the node that the caller
    // links in, so later recording does not alter it.
    MenuMacroEvent one{nullptr, nullptr, c.vqe_reference, c.vqe_channel, c.count, c.length, c.text};
    if (!c.text)
        one.count = one.length = 0;
    return mm_chain_copy(&one);
}

// The selected event (the last when sel_event_no passes the count) and its
// 1-based position.
MenuMacroEvent *selected_event(int *position)
{
    // Positions 0 and 1 both give the first event. With three events and sel_event_no 5 the walk
    // stops at the third and reports position 3. An empty copy gives null.
    MenuMacroEvent *e = current_register_data;
    int k = 1;
    while (e && e->next && k < sel_event_no) {
        e = e->next;
        k++;
    }
    if (position)
        *position = k;
    return e;
}

// First line of an event: the lines of every event before it, plus 1.
int first_line_of(const MenuMacroEvent *target)
{
    int line = 1;
    for (const MenuMacroEvent *e = current_register_data; e && e != target; e = e->next)
        line += e->count;
    return line;
}

// True when an insertion must be refused: the memory total, the lines or the events of the copy
// have reached their limits, or a text is required and nothing has been recorded.
bool copy_full(bool need_text)
{
    return mm_real_time_store_event_cnt(GL_MenuMacro_Current_No) > MM_MEMORY_MAX - 1
           || mm_chain_lines(current_register_data) > MM_EDIT_LINES_MAX || register_event_max >= MM_EDIT_EVENTS_MAX
           || (need_text && !current_event_data.text);
}

void exit_confirmed(intptr_t) { mm_register_exit(); }

} // namespace

// Gives 1 for a pause, 0 for a recordable line and -1 for a refused one. Lines beginning with
// "default " are accepted without a look at the refusal tables; anything that is neither that, a
// pause nor "put " is refused.
int mm_protcol_invalid_check(const char *line)
{
    if (!line)
        return -1;
    if (starts(line, kPauseSet))
        return 1;
    if (starts(line, "put ")) {
        bool refused = GL_MenuMacroUnrestrict ? contains_any(line, mmu_invalid_put_protcol)
                                              : contains_any(line, invalid_put_protcol);
        if (!refused)
            return 0;
        // "put Frame Mem@File@Delete Thumbnail" matches the refusal text "put Frame Mem@File", yet
        // is accepted when GL_NowPage is one of the freeze pages.
        if (std::strstr(line, enable_put_protcol))
            for (uint32_t page : kFreezePages)
                if (GL_NowPage == page)
                    return 0;
        return -1;
    }
    if (starts(line, "default "))
        return 0;
    return -1;
}

int mm_protcol_get(const char *line)
{
    // A running macro's lines are not recorded again unless recycling is on. Being ignored here
    // returns 0, whereas a refused line returns -1.
    if ((GL_MenuMacro_Run == 1 && SL_Reg_Recycle != 1) || GL_MM_Knob_Protcol == 1)
        return 0;
    int kind = mm_protcol_invalid_check(line);
    if (kind < 0)
        return -1;
    if (kind == 1) {
        current_event_start(line);
        // A pause stands as an event of its own. Making the stored count differ from the present
        // one forces the next line to start a new event.
        current_TouchCount = MenuMacro_TouchCount - 1;
        if (auto_inserting())
            mm_event_set_after();
    } else {
        MenuMacroCurrentEvent &c = current_event_data;
        // A full event is closed in the same way, so one touch may span several events. At length
        // 65530 a line of 10 characters would need 65541, above 65535, and therefore begins the
        // next event.
        if (c.count > MM_EVENT_LINES_MAX - 1 || c.length + std::strlen(line) + 1 > UINT16_MAX)
            current_TouchCount = MenuMacro_TouchCount - 1;
        Log_Output(0, LOGMOD_MENU_MACRO, "* Macro Event * Page[%8X], TouchCount[%d], Cmd [%s] ", GL_NowPage,
                   MenuMacro_TouchCount, line);
        Log_Output(0, LOGMOD_MENU_MACRO, "* VQE   EVENT * SYS_VQEChannel[%d] / SYS_VQEReference[%d] ",
                   SYS_VQEChannel, SYS_VQEReference);
        // Lines with an unchanged touch count belong to one event; the first line after a change
        // opens a new one.
        if (current_TouchCount != MenuMacro_TouchCount) {
            current_event_start(line);
            current_TouchCount = MenuMacro_TouchCount;
            if (auto_inserting())
                mm_event_set_after();
        } else {
            current_event_append(line);
        }
        // A position line gets a fixed 0.5 pause whatever the auto-insert setting, and the else
        // keeps it from getting a second one. Either pause joins the event of its line.
        if (std::strstr(line, "@Position")) {
            current_event_append("Event@Pause Set#0.5\n");
        } else if (SL_Reg_Pause_Auto_Insert == 1 && starts(line, "put ")) {
            char pause[40];
            std::snprintf(pause, sizeof pause, "Event@Pause Set#%.1f\n", event_pause_sec);
            current_event_append(pause);
        }
    }
    if (GL_MenuMacro_Edit == 1)
        BA_RedrawMenuMacro();
    mm_edit_event_redraw = 1;
    return 0;
}

int mm_current_register_store(int n)
{
    // The previous copy is freed before the number is tested, so an invalid number leaves an empty
    // copy.
    mm_current_register_all_dele(current_register_data);
    current_register_data = nullptr;
    register_event_max = 0;
    if (n < 1 || n > MM_REGISTERS)
        return -1;
    current_register_data = mm_chain_copy(reg_data[n - 1].events);
    register_event_max = mm_chain_events(current_register_data);
    return 0;
}

// Links the current event behind the selected one and selects it. With events A, B, C and B
// selected, the new event becomes number 3 and C number 4. The selection has to move along,
// because mm_event_set_contnue writes to the selected event.
int mm_event_set_after()
{
    if (copy_full(true)) {
        GL_MM_AT_Store_Enable = 0;
        return -1;
    }
    GL_MM_AT_Store_Enable = 1;
    MenuMacroEvent *e = event_of_current();
    if (!current_register_data) {
        current_register_data = e;
        mm_sel_line = 1;
    } else {
        MenuMacroEvent *at = selected_event(nullptr);
        e->previous = at;
        e->next = at->next;
        if (at->next)
            at->next->previous = e;
        at->next = e;
        mm_sel_line = first_line_of(e);
    }
    sel_event_no++;
    register_event_max++;
    GL_MenuMacro_Store = 1;
    return 0;
}

int mm_event_insert() { return mm_event_set_after(); }

// The new event takes over the position of the selected one, which moves back by one. Unlike
// mm_event_set_after it accepts a current event without text, giving an event of zero lines.
int mm_event_set_before()
{
    if (copy_full(false)) {
        GL_MM_AT_Store_Enable = 0;
        return -1;
    }
    GL_MM_AT_Store_Enable = 1;
    MenuMacroEvent *e = event_of_current();
    if (!current_register_data) {
        current_register_data = e;
        sel_event_no++;
        mm_sel_line = 1;
    } else {
        int position = 0;
        MenuMacroEvent *at = selected_event(&position);
        e->next = at;
        e->previous = at->previous;
        if (at->previous)
            at->previous->next = e;
        else
            current_register_data = e;
        at->previous = e;
        sel_event_no = position;
        mm_sel_line = first_line_of(e);
    }
    register_event_max++;
    return 0;
}

// Replaces the selected event's text with the whole current event, which already includes the
// earlier lines. The links and VQE values stay.
int mm_event_set_contnue()
{
    if (!current_register_data)
        return 0;
    MenuMacroEvent *at = selected_event(nullptr);
    const MenuMacroCurrentEvent &c = current_event_data;
    char *t = nullptr;
    if (c.text && c.length) {
        t = static_cast<char *>(std::malloc(c.length));
        // The new block is obtained before the old text is freed, so a failed allocation leaves
        // the event as it was.
        if (!t)
            return 0;
        std::memcpy(t, c.text, c.length);
    }
    std::free(at->text);
    at->text = t;
    at->count = t ? c.count : 0;
    at->length = t ? c.length : 0;
    return 0;
}

int mm_event_set_modify()
{
    if (!current_register_data) {
        GL_MM_AT_Store_Enable = 0;
        return -1;
    }
    GL_MM_AT_Store_Enable = 1;
    MenuMacroEvent *at = selected_event(nullptr);
    MenuMacroEvent *e = event_of_current();
    e->previous = at->previous;
    e->next = at->next;
    if (at->previous)
        at->previous->next = e;
    else
        current_register_data = e;
    if (at->next)
        at->next->previous = e;
    // Cut off first, because the delete call frees everything that follows as well, and those
    // events are still in the copy.
    at->next = nullptr;
    mm_current_register_all_dele(at);
    mm_sel_line = first_line_of(e);
    return 0;
}

// Selects the event that moves into the gap, or the previous one if the last was deleted. Of three
// events, deleting number 2 keeps the selection at 2, the former third; deleting number 3 moves it
// to 2.
int mm_event_del()
{
    mm_h_scroll = 1;
    if (!current_register_data) {
        sel_event_no = register_event_max = mm_sel_line = 0;
        return 0;
    }
    int position = 0;
    MenuMacroEvent *at = selected_event(&position);
    MenuMacroEvent *before = at->previous, *after = at->next;
    if (before)
        before->next = after;
    else
        current_register_data = after;
    if (after)
        after->previous = before;
    at->next = nullptr;
    mm_current_register_all_dele(at);
    if (!before && !after) {
        sel_event_no = register_event_max = mm_sel_line = 0;
        return 0;
    }
    register_event_max--;
    if (after) {
        sel_event_no = position;
        mm_sel_line = first_line_of(after);
    } else {
        sel_event_no = position - 1;
        mm_sel_line = first_line_of(before);
    }
    return 0;
}

int mm_register_store(double value)
{
    int n = static_cast<int>(value);
    if (n < 1 || n > MM_REGISTERS)
        return 1;
    if (reg_data[n - 1].lock == 1) {
        mm_store_error = 1;
        return 1;
    }
    if (mm_real_time_store_event_cnt(n) > MM_MEMORY_MAX) {
        mm_store_error = 2;
        return 1;
    }
    MenuMacroRegister &r = reg_data[n - 1];
    // The old chain is kept aside and freed after the register has its new chain and has been
    // saved. The edit copy itself remains allocated until the next mm_current_register_store or
    // mm_register_exit.
    MenuMacroEvent *old = r.events;
    r.events = mm_chain_copy(current_register_data);
    r.count = mm_chain_lines(r.events);
    RegDataWaitList[n - 1] = CurrentDataWait;
    mm_macro_file_save(n - 1);
    mm_current_register_all_dele(old);
    GL_MenuMacro_Current_No = n;
    GL_MenuMacro_Edit = 0;
    GL_CreatePage = mm_exit_page;
    return 0;
}

int mm_current_register_exit()
{
    if (GL_MenuMacro_Store == 1)
        CreateWindow(5, "Menu Macro", 1,
                     "This operation will cause the data not to be\n stored in the Register.\n\nContinue?",
                     WinOkFn{exit_confirmed}, 0);
    else
        mm_register_exit();
    return 0;
}

int mm_register_exit()
{
    mm_current_register_all_dele(current_register_data);
    current_register_data = nullptr;
    register_event_max = 0;
    GL_MenuMacro_Edit = 0;
    GL_CreatePage = mm_exit_page;
    return 0;
}

int mm_current_register_event_no_get()
{
    if (!current_register_data || mm_sel_line < 1)
        return 0;
    int line = 1, k = 1;
    for (const MenuMacroEvent *e = current_register_data; e; e = e->next, k++) {
        if (mm_sel_line < line + e->count)
            return k;
        line += e->count;
    }
    return 0;
}

int mm_edit_start(int n)
{
    GL_MenuMacro_Current_No = n;
    mm_current_register_store(n);
    // Makes the first recorded line open a new event instead of extending one from before the
    // edit.
    current_TouchCount = MenuMacro_TouchCount - 1;
    GL_MenuMacro_Edit = 1;
    // Selecting the last event makes new recordings go to the end of the register.
    sel_event_no = register_event_max;
    mm_sel_line = mm_chain_lines(current_register_data);
    GL_MenuMacro_Store = 0;
    GL_MenuMacro_AT_Store = 1;
    mm_exit_page = GL_PrevPage;
    GL_MenuMacro_SetAll = 0;
    return 0;
}

void MenuMacro_Reset()
{
    for (int i = 0; i < MM_REGISTERS; i++) {
        // Each chain is freed before its register is cleared, since the register holds the pointer
        // to it.
        mm_current_register_all_dele(reg_data[i].events);
        reg_data[i] = {};
        RegDataWaitList[i] = 0;
        mm_regster_tbl[i] = {};
    }
    std::free(current_event_data.text);
    current_event_data = {};
    mm_current_register_all_dele(current_register_data);
    current_register_data = nullptr;
    mm_current_register_all_dele(run_register_data);
    run_register_data = nullptr;
    current_TouchCount = -1;
    GL_MenuMacroUnrestrict = 0;
    SL_Reg_Recycle = SL_Reg_Pause_Auto_Insert = SL_Reg_Event = SL_Reg_PauseTime = 0;
    event_pause_sec = 0.5;
    GL_MenuMacro_Current_No = 0;
    register_event_max = sel_event_no = 0;
    mm_sel_line = mm_h_scroll = 1;
    GL_MenuMacro_Store = GL_MM_AT_Store_Enable = GL_MenuMacro_SetAll = 0;
    mm_exit_page = 0;
    mm_edit_event_redraw = mm_store_error = 0;
    GL_MenuMacro_Edit = 0;
    GL_MenuMacro_Run = GL_MenuMacro_Stop = 0;
    register_list3 = 1;
    GL_MenuMacro_Pause = mm_wait_counter = 0;
    CurrentDataWait = MM_DEFAULT_INTERVAL;
    mm_run_request = 0;
}
