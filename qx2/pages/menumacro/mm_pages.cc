// Selections and register operations of the menu-macro register pages.
#include "qx2/pages/menumacro/mm_pages.h"
#include "qx2/pages/menumacro/menumacro.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Keeps the register selection that the menu-macro pages share, and locks, deletes, copies and
// renames the entries of reg_data. Register numbers are 1-based here, while reg_data and the file
// calls take the number minus 1. A lock or delete range is first lowered by mm_range_first, then
// worked through register by register. The run hooks and some operations raise redraw flags that a
// page's tick reads and clears, so the lists are not drawn from here. mm_edit_on_draw paints the
// edit status.
int register_list1 = 1;
int register_list_num = 1;
int register_from_list = 1, register_to_list = 1;
int mm_copy_name_frag = 0;
int mm_exec_lists_redraw = 0, mm_exec_buttons_redraw = 0, mm_exec_follow_redraw = 0;

namespace {

// Range noted when the delete window opens, so a selection that moves before the answer does not
// change what is deleted.
int delete_first = 1, delete_count = 1;

void delete_confirmed(intptr_t)
{
    mm_register_delete_exec(delete_first, delete_count);
    mm_exec_lists_redraw = 1;
}

void rename_entered(const char *text) { mm_rename_rename(text); }

bool valid(int n) { return n >= 1 && n <= MM_REGISTERS; }

} // namespace

void mm_exec_redraw_lists() { mm_exec_lists_redraw = 1; }
void mm_exec_redraw_buttons() { mm_exec_buttons_redraw = 1; }
void mm_exec_run_prepared() { mm_exec_lists_redraw = 1; }
void mm_exec_follow_run_line() { mm_exec_follow_redraw = 1; }
void mm_exec_run_ended() { mm_exec_lists_redraw = 1; }

// The count is brought into 1..MM_REGISTERS first, which keeps the lowered start at 1 or above.
// With 99 registers, first 95 and count 10 would end at 104, so the start becomes 90.
int mm_range_first(int first, int count)
{
    if (count < 1)
        count = 1;
    if (count > MM_REGISTERS)
        count = MM_REGISTERS;
    if (first < 1)
        first = 1;
    if (first + count - 1 > MM_REGISTERS)
        first = MM_REGISTERS + 1 - count;
    return first;
}

int mm_register_lock_exec(int first, int count)
{
    first = mm_range_first(first, count);
    int last = first + (count < 1 ? 1 : count > MM_REGISTERS ? MM_REGISTERS : count) - 1;
    // Taken once, before the loop changes the first register, so a mixed range ends up uniform.
    uint8_t lock = reg_data[first - 1].lock == 1 ? 0 : 1;
    for (int n = first; n <= last; n++)
        if (reg_data[n - 1].events)
            reg_data[n - 1].lock = lock;
    for (int n = first; n <= last; n++)
        mm_macro_file_save(n - 1);
    return 0;
}

int mm_register_delete_exec(int first, int count)
{
    first = mm_range_first(first, count);
    int last = first + (count < 1 ? 1 : count > MM_REGISTERS ? MM_REGISTERS : count) - 1;
    for (int n = first; n <= last; n++) {
        // Locked registers are passed over without an error; the return value is 0 either way.
        if (!reg_data[n - 1].events || reg_data[n - 1].lock == 1)
            continue;
        mm_register_clear(n - 1);
        mm_macro_file_del(n - 1);
    }
    if (GL_MenuMacro_Edit == 1)
        BA_RedrawMenuMacro();
    return 0;
}

int mm_register_copy_exec(int from, int to, int without_name)
{
    if (!valid(from) || !valid(to) || from == to)
        return -1;
    MenuMacroRegister &s = reg_data[from - 1], &d = reg_data[to - 1];
    if (!s.events || d.lock == 1)
        return -1;
    // Without the name, a filled and named destination keeps its own; an empty or nameless one
    // gets the default name.
    if (!without_name)
        std::memcpy(d.name, s.name, sizeof d.name);
    else if (!d.events || d.name[0] == 0)
        mm_default_name(to, d.name, sizeof d.name);
    d.count = s.count;
    d.lock = s.lock;
    // The from == to test above ensures that the chain freed here is not the one copied next.
    // Nothing is written to file; the Copy page saves the registers when it closes.
    mm_current_register_all_dele(d.events);
    d.events = mm_chain_copy(s.events);
    return 0;
}

int mm_register_copy_range(int from, int to, int count, int without_name)
{
    if (count < 1 || from == to)
        return 0;
    if (from + count - 1 > MM_REGISTERS || to + count - 1 > MM_REGISTERS)
        return -1;
    // The order stops a source from being overwritten before it is read: 1..3 to 2..4 runs 3 to 4,
    // 2 to 3, 1 to 2.
    if (from > to)
        for (int i = 0; i < count; i++)
            mm_register_copy_exec(from + i, to + i, without_name);
    else
        for (int i = count - 1; i >= 0; i--)
            mm_register_copy_exec(from + i, to + i, without_name);
    if (GL_MenuMacro_Edit == 1)
        BA_RedrawMenuMacro();
    return 0;
}

// With counts 10, 20, 30 in registers 1 to 3, copying 1..2 to 2..3 gives 10 outside the
// destination plus 10 + 20 from the source, 40 in all.
int mm_register_copy_total(int from, int to, int count)
{
    int total = 0;
    for (int n = 1; n <= MM_REGISTERS; n++)
        if (n < to || n >= to + count)
            total += reg_data[n - 1].count;
    for (int n = from; n < from + count && n <= MM_REGISTERS; n++)
        total += reg_data[n - 1].count;
    return total;
}

int mm_rename_rename(const char *text)
{
    if (!text || !valid(register_list1))
        return -1;
    char clean[32];
    std::snprintf(clean, sizeof clean, "%.31s", text);
    StrRegName(clean);
    MenuMacroRegister &r = reg_data[register_list1 - 1];
    // Tested after StrRegName, because a text it leaves empty must not become a name.
    if (!r.events || r.lock == 1 || clean[0] == 0)
        return -1;
    std::snprintf(r.name, sizeof r.name, "%.8s", clean);
    mm_macro_file_save(register_list1 - 1);
    mm_exec_lists_redraw = 1;
    return 0;
}

int MM_Register_Edit_line(int n)
{
    register_list1 = valid(n) ? n : 1;
    return 0;
}

int MM_set_rename_button(int row)
{
    register_list1 = row + 1;
    if (!valid(register_list1))
        return -1;
    const MenuMacroRegister &r = reg_data[register_list1 - 1];
    if (r.events && r.lock != 1)
        CreateWindow(3, "Name", static_cast<const void *>(r.name), WinTextFn{rename_entered}, 8, 0);
    return 0;
}

int MM_set_del_button(int row, int count)
{
    register_list1 = row + 1;
    register_list_num = count;
    delete_first = register_list1;
    delete_count = count;
    CreateWindow(5, "Menu Macro Delete", 1,
                 "This operation will cause the data to be\ndeleted in the register.\n\nContinue?",
                 WinOkFn{delete_confirmed}, 0);
    return 0;
}

int mm_edit_on_draw()
{
    TDL_FillRectS(572, 6, 797, 63, 0x45425B);
    TDL_PutS(572, 6, GFX_Get("KF_off_short_r"));
    int n = GL_MenuMacro_Current_No;
    const char *name = valid(n) ? mm_regster_tbl[n - 1].name : "";
    int total = mm_real_time_event_cnt();
    char t[96];
    std::snprintf(t, sizeof t, "Menu Macro#:%d ( %s )", n, name);
    TDL_SymbolS(580, 18, t, 3, 0xFFFFFF);
    double remain;
    if (SL_Reg_Event == 1) {
        std::snprintf(t, sizeof t, "Evt: %3d/%3d", mm_current_protcol_sum(0), total);
        // A total of a quarter of MM_MEMORY_MAX shows 75.00%.
        remain = 100.0 - total * 100.0 / MM_MEMORY_MAX;
    } else {
        std::snprintf(t, sizeof t, "Evt: %3d/%3d", mm_current_register_event_no_get(), register_event_max);
        remain = mm_remaining_memory(total);
    }
    TDL_SymbolS(580, 35, t, 3, 0xFFFFFF);
    std::snprintf(t, sizeof t, "Remain: %4.2f%%", remain);
    TDL_SymbolS(690, 35, t, 3, 0xFFFFFF);
    return 0;
}
