// The Menu Macro File Edit page and the Register side of the Menu Macro
// File pages.
#include "qx2/pages/file/pc_file_menumacro.h"

#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/file_xfer.h"
#include "qx2/pages/file/pc_file_macro.h"
#include "qx2/pages/menumacro/menumacro.h"
#include "qx2/pages/menumacro/mm_pages.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/regionpane.h"

#include <cstdio>
#include <cstring>

// Fills the Register side with the menu macros and runs the page that renames, deletes and opens
// them for editing. Input messages change the selection or the store of list C and mostly just
// raise redraw flags; the next MSG_TICK draws the areas and sets the buttons. The flag here
// requests the button update, and menu_macro_set_button_grayout clears it. The selected row is
// also passed to the menu macro code as an edit line counted from 1. A change of store or
// directory rebuilds list C and renews the f_is_register shared with the macro page.
int List_Button_Detail_Redraw = 0;

#define MM_BT(bid, cap, x, cmd)                                                                                      \
    {.id = bid, .caption = cap, .type = BT_JMP, .x1 = x, .y1 = 448, .x2 = (x) + 84, .y2 = 513,                    \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
// Buttons 1 to 4 send LOCAL commands that the page procedure answers, while button 5 names a page
// to jump to. Ids 3 to 5 are the ones enabled and disabled by number.
const ButtonDef bt_file_menu_macro_detail[] = {
    {.id = 1, .caption = "Register", .type = BT_JMP, .x1 = 100, .y1 = 80, .x2 = 188, .y2 = 119,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@File@Single@Device C#*"}},
    {.id = 2, .caption = "SYSTEM", .type = BT_JMP, .x1 = 200, .y1 = 80, .x2 = 288, .y2 = 119,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@File@Single@Dir C#*"}},
    MM_BT(3, "Rename", 112, "LOCAL@File@Single@Rename#*"),
    MM_BT(4, "Delete", 210, "LOCAL@File@Single@Delete#*"),
    MM_BT(5, "Menu\nMacro\nEdit", 308, "#71440102"),
    {},
};
#undef MM_BT

const PageProcDef pc_file_menu_macro_detail = {pc_file_menu_macro_detail_proc, pc_file_menu_macro_detail_create};

namespace {

constexpr int kMenuMacroGroup = 33;

bool is(intptr_t text, const char *s) { return text && std::strcmp(MsgText(text), s) == 0; }

// Makes menu_macro_register_init the builder for Register lists. It has to run before list_init on
// entry, or list C could be filled by the category shown before.
void set_category()
{
    RegionGrp = kMenuMacroGroup;
    RegisterInitFunc = menu_macro_register_init;
    BA_SetRegionGrp(kMenuMacroGroup);
}

void rebuild_c()
{
    list_init(SIDE_C);
    f_is_register = DevC == STORE_REGISTER ? 1 : 0;
    single_init();
}

} // namespace

// The display table is brought up to date first, then each entry is copied into a cell. Names are
// cut to 8 characters. An empty entry removes its cell, so a repeated call also clears deleted
// macros.
void menu_macro_register_init(int side)
{
    mm_register_data_disp_tbl_set();
    for (int n = 0; n < MM_REGISTERS; n++) {
        RegisterFileInfo info{};
        info.number = n;
        info.lock = mm_regster_tbl[n].lock;
        std::snprintf(info.name, sizeof info.name, "%.8s", mm_regster_tbl[n].name);
        if (mm_regster_tbl[n].empty)
            cell_remove(side, &info);
        else
            cell_add(side, &info, "");
    }
}

void menu_macro_set_button_grayout()
{
    const int row = ListSelC;
    const bool have = row >= 0 && row < static_cast<int>(ListC.size());
    // A row without a name has nothing to rename or delete, so it is treated like a locked one.
    const bool named = have && ListC[row].name[0];
    // The register lock counts only on Register, and it is asked only for a row inside the
    // register range.
    const bool locked = !named || (DevC == STORE_REGISTER && row >= 0 && row < MM_REGISTERS &&
                                   MM_Register_Lock_Macro(row) != 0);
    BT_SetDisable(3, locked ? 1 : 0);
    BT_SetDisable(4, locked ? 1 : 0);
    bool edit = DevC == STORE_REGISTER;
    if (edit && GL_MenuMacro_Edit == 1)
        edit = MM_Register_Eidt_line2now_line(row + 1) != 0;
    BT_SetDisable(5, edit ? 0 : 1);
    // Cleared last, so one request costs one update and later ticks skip it.
    List_Button_Detail_Redraw = 0;
}

int pc_file_menu_macro_detail_create(int enter)
{
    // Leaving empties list C and returns 1, while entering returns 0.
    if (!enter) {
        cell_removeall(SIDE_C);
        return 1;
    }
    set_category();
    list_init(SIDE_C);
    single_init();
    f_is_register = DevC == STORE_REGISTER ? 1 : 0;
    MM_Register_Edit_line(ListSelC + 1);
    List_Button_Detail_Redraw = 1;
    // Nothing is drawn here; the first tick after entry finds these flags and does the drawing.
    Detail_Redraw = FromToC_Redraw = 1;
    return 0;
}

int pc_file_menu_macro_detail_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    switch (msg) {
    // Several changes between two ticks lead to a single redraw of each area.
    case MSG_TICK:
        if (FromToC_Redraw)
            file_fromto_draw(SIDE_C);
        if (Detail_Redraw)
            menumacrodetail_detail_draw();
        if (List_Button_Detail_Redraw)
            menu_macro_set_button_grayout();
        break;
    case LMSG_LISTSEL:
        if (ax == 1) {
            single_list_sel(static_cast<int>(bx));
            MM_Register_Edit_line(static_cast<int>(bx) + 1);
            List_Button_Detail_Redraw = 1;
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1) {
            single_knob_list(static_cast<int>(bx));
            // The knob's value already counts from 1 and goes in unchanged, unlike the row from
            // the list.
            MM_Register_Edit_line(static_cast<int>(bx));
            List_Button_Detail_Redraw = 1;
        } else if (ax == 3) {
            single_knob_num(static_cast<int>(bx));
            List_Button_Detail_Redraw = 1;
        }
        break;
    case LMSG_LISTFLASH:
        if (ax == 1) {
            single_list_all();
            MM_Register_Edit_line(1);
            List_Button_Detail_Redraw = 1;
        }
        break;
    // Rename and delete go to the menu macro code's own functions, while store and directory
    // selection use the common ones.
    case LMSG_BTNSEL:
        if (is(ax, "LOCAL@File@Single@Device C"))
            single_dev_sel();
        else if (is(ax, "LOCAL@File@Single@Dir C"))
            single_dir_sel();
        else if (is(ax, "LOCAL@File@Single@Rename"))
            mm_single_rename_sel();
        else if (is(ax, "LOCAL@File@Single@Delete"))
            mm_single_delete_sel();
        break;
    case LMSG_PANEQUIT:
        // Each id is tested for 0 first, so a pane that is not open cannot match. The id is
        // cleared before the choice in bx is carried out.
        if (DevC_PaneID && ax == DevC_PaneID) {
            DevC_PaneID = 0;
            single_dev_change(static_cast<int>(bx));
            rebuild_c();
            List_Button_Detail_Redraw = 1;
        } else if (DirC_PaneID && ax == DirC_PaneID) {
            DirC_PaneID = 0;
            single_dir_change(static_cast<int>(bx));
            rebuild_c();
        } else if (DetailDelete_PaneID && ax == DetailDelete_PaneID) {
            single_delete_exec(static_cast<int>(bx));
        }
        break;
    case LMSG_PANEREGION:
        list_setalldata(SIDE_C);
        List_Button_Detail_Redraw = 1;
        break;
    case LMSG_FILESTATUS:
        // Only answers carrying the current search id of list C are taken, so results of an
        // earlier search do not mix into the list. The text in cx is required; dx may be absent.
        if (ax == 64 && cx && bx == FileFindIDC) {
            find_tly(MsgText(cx), dx ? MsgText(dx) : "", SIDE_C);
            Detail_Redraw = 1;
            List_Button_Detail_Redraw = 1;
        }
        break;
    default: break;
    }
    return 0;
}
