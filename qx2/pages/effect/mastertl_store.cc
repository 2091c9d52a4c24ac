// Master Timeline Store page 6211 and its Edit page 6211.1: the list of
// the 99 master-timeline registers by layer, following the panel's current
// register, and the grid that assigns effect registers to regions and
// stores them, with one level of undo.
#include "qx2/pages/effect/effect_pages.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/effect/effect_model.h"
#include "qx2/pages/registers/regpage_common.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Supplies the Effect menu tables and the two pages that list and edit master-timeline registers.
// Both pages are mostly tables of pointers and callbacks, StorePage and EditPage, passed to the
// shared regpage functions, which call back into this code. The Edit page works on MasterEdit, a
// copy of the selected Master record: touches select grid cells, Assign and the knob change their
// effect numbers, and Store sends the copy as one put line. MasterUndo holds the record for undo,
// and redraw flags defer drawing to edit_paint.
ColumnDef vf_effect[] = {
    {1, "Master\nTimeline", 0x62110000, nullptr},
    {2, "Effect\n1-99", 0x62210000, nullptr},
    {3, "User VQE\nWipe Effect\n101-199", 0x62310000, nullptr},
    {4, "User VQE\nWipe Effect\n201-299", 0x62410000, nullptr},
    {5, "User VQE\nWipe Effect\n301-399", 0x62510000, nullptr},
    {6, "DEV/PBUS\nEffect 1-250", 0x62620000, nullptr},
    {0, nullptr, 0, nullptr},
};

TabDef hf_effect_mastertl[] = {
    {1, "Store", 0x62110000, {}}, {2, "Lock", 0x62120000, {}},   {3, "Copy", 0x62130000, {}},
    {4, "Move", 0x62140000, {}},  {5, "Swap", 0x62150000, {}},   {6, "Delete", 0x62160000, {}},
    {7, "Rename", 0x62170000, {}}, {0, nullptr, 0, {}},
};

const ListDef ls_effect_mastertl_store[] = {
    {.id = 1, .columns = 11, .rows = 12, .x = 100, .y = 76,
     .caption = {"No", "Name", "L/E", "", "", "", "", "", "", "", ""},
     .width = {30, 110, 50, 45, 45, 45, 45, 45, 45, 45, 45}, .single = 1, .scroll_top = 76, .scroll_bottom = 361},
    {},
};

// The jump target is page 6211.1: the upper 16 bits hold 6211 and the lower ones the sub-page
// number 1.
const ButtonDef bt_effect_mastertl_store[] = {
    {.id = 49, .caption = "Edit", .type = BT_JMP, .x1 = 112, .y1 = 448, .x2 = 196, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {"#62110001"}},
    {},
};

const ButtonDef bt_effect_mastertl_store_edit[] = {
    {.id = 49, .caption = "Assign", .type = BT_TOGGLE, .x1 = 112, .y1 = 448, .x2 = 196, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Effect@Master Timeline@Store/Recall@Edit@Assign#*"}},
    {.id = 52, .caption = "Store", .group = "@Store", .type = BT_EXECUTE, .x1 = 406, .y1 = 448, .x2 = 490, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Effect@Master Timeline@Store/Recall@Edit@Store@Store#*"}},
    {.id = 53, .caption = "Undo", .group = "@Store", .type = BT_EXECUTE, .x1 = 504, .y1 = 448, .x2 = 588, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Effect@Master Timeline@Store/Recall@Edit@Store@Undo#*"}},
    {},
};

const KnobDef nb_effect_mastertl_store[] = {
    {1, "Master Reg", 16, 1, 99, "Panel@Common@Knob0", 7},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_effect_mastertl_store_edit[] = {
    {1, "Master Reg", 16, 1, 99, "Panel@Common@Knob0", 7},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};
// Pushed over the normal knobs while Assign is on; edit_knob tests for id 3 and the same 1 to 399
// range, so change them together.
const KnobDef nb_effect_mastertl_store_edit_assign[] = {
    {3, "Effect Reg", 16, 1, 399, "Panel@Common@Knob2", 7},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcDef pc_effect_mastertl_store = {pc_effect_mastertl_store_proc, pc_effect_mastertl_store_create};
const PageProcDef pc_effect_mastertl_store_edit = {pc_effect_mastertl_store_edit_proc,
                                                   pc_effect_mastertl_store_edit_create};

using namespace effreg;

namespace {

constexpr char kListPath[] = "Effect@Master Timeline@Store/Recall@List";
constexpr char kCurrentPath[] = "Effect@Master Timeline@Store/Recall@Current Register";
constexpr char kAssign[] = "LOCAL@Effect@Master Timeline@Store/Recall@Edit@Assign";
constexpr int kGridRows = MASTERTL_LAYERS;

int list_read()
{
    Net_SendCommandFormat("read %s", kListPath);
    return 0;
}

// The lambdas adapt return types, as these callbacks must return int. sel points at the
// MasterListSel that the one-list operation pages use too, so the selected register is shared with
// them.
const RegStorePage StorePage = {
    .who = "master timeline", .list_path = kListPath, .current_path = kCurrentPath, .list = 1,
    .count = MASTERTL_COUNT, .sel = &MasterListSel, .layer_redraw = &Layer_redraw, .list_tly = master_list_tly,
    .list_read = list_read, .list_close = [] { master_list_close(); return 0; },
    .model_rule = [](int on) { master_model_rule(on); return 0; }, .single_init = master_single_init,
    .layer_draw = master_layer_draw, .layer_sel = master_layer_sel,
};

// ---- Edit page

int EditData_Select[kGridRows][8], EditData_Pushed[kGridRows][8];
int EditData_SwrAllPushed = 0, EditData_AllPushed = 0;
int EditRef = -1, EditKnob = 0, EditUndoEnable = 0;
int EditRegister_Redraw = 1, EditData_Redraw = 1;

// The grid's layer table: the second table where the switcher has Sub
// regions.
LayerColumn (*grid_table())[8] { return small_model() ? LayerTbl : MP2LayerTbl; }

// Maps a grid cell to its index in MasterEdit.effect, or -1 for a cell outside the grid or without
// a region, which callers must skip.
int cell_slot(int r, int c)
{
    if (r < 0 || r >= kGridRows || c < 0 || c >= 8)
        return -1;
    return grid_table()[r][c].slot;
}

// On a small model the switcher cells are the left half of row 0 and the whole of row 1; otherwise
// they are the left halves of rows 0 and 1 and the whole of row 2. Cell (1, 5) is thus a switcher
// cell just on the small model.
bool switcher_cell(int r, int c)
{
    if (small_model())
        return (r == 0 && c < 4) || r == 1;
    return (r <= 1 && c < 4) || r == 2;
}

void restore_tables()
{
    std::memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
    std::memcpy(MP2LayerTbl, MP2LayerTblOrg, sizeof MP2LayerTbl);
}

void edit_trim()
{
    // Trimming overwrites slots with -1, so it has to start from the untouched tables, or cells
    // removed under an earlier configuration would stay gone.
    restore_tables();
    if (!small_model()) {
        regpage_edit_trim([](int r, int c) { return &MP2LayerTbl[r][c].slot; });
        return;
    }
    if (GL_VqeModel[0] == 5) {
        LayerTbl[2][2].slot = LayerTbl[2][3].slot = -1;
        return;
    }
    if (isSingleProc_DualLink() || SYS_3DMode == 1) {
        LayerTbl[0][2].slot = -1;
        if (SYS_RefSwrType == 32 || SYS_RefSwrType == 128)
            LayerTbl[0][0].slot = LayerTbl[0][1].slot = -1;
    }
    // Separate from the test above, and both can apply: with SYS_3DMode 1 and SYS_RefSwrType 32,
    // row 0 loses columns 0 to 2 and row 2 loses columns 2, 3, 6 and 7.
    if (isSingleProc_DualLink_VQE() || SYS_3DMode == 1)
        for (int c : {2, 3, 6, 7})
            LayerTbl[2][c].slot = -1;
}

const RegEditGrid Grid = {
    .rows = kGridRows, .all_y = 370, .select = EditData_Select, .pushed = EditData_Pushed,
    .swr_all_pushed = &EditData_SwrAllPushed, .all_pushed = &EditData_AllPushed, .redraw = &EditData_Redraw,
    .region = cell_slot, .switcher = switcher_cell,
};

int edited() { return MasterListSel < 0 || MasterListSel >= MASTERTL_COUNT ? 0 : MasterListSel; }

bool locked(const MasterTimelineRecord &m) { return m.status[0] == 'L'; }

void mtredit_init()
{
    // Edits touch this copy, so the next init discards whatever was not stored. Undo starts
    // disabled because MasterUndo may hold another register's record.
    MasterEdit = Master[edited()];
    regpage_grid_clear(Grid);
    EditUndoEnable = 0;
    EditRegister_Redraw = EditData_Redraw = 1;
}

void set_knob_mode(int on)
{
    // mtredit_buttons calls this on each refresh, so an unchanged mode must do nothing; otherwise
    // the assign table would be pushed again and one pop would no longer bring the normal knobs
    // back.
    if (on == EditKnob)
        return;
    if (EditKnob)
        NB_PopTable();
    if (on)
        NB_PushTable(nb_effect_mastertl_store_edit_assign);
    EditKnob = on;
}

void mtredit_buttons()
{
    EditRef = regpage_grid_reference(Grid);
    bool lamp = false;
    if (EditRef < 0) {
        BT_SetDisable(49, 1);
    } else {
        BT_SetDisable(49, 0);
        // The sign carries the state: above 0 is assigned, below 0 is a number kept while switched
        // off, 0 is none. Without a reference cell the lamp goes off and the knob table is
        // removed.
        lamp = MasterEdit.effect[EditRef] > 0;
    }
    char line[96];
    std::snprintf(line, sizeof line, "%s#%s", kAssign, lamp ? "true" : "false");
    SendDummyTally(line);
    set_knob_mode(lamp ? 1 : 0);
    if (EditKnob)
        NB_SetVar(3, MasterEdit.effect[EditRef]);
    BT_SetDisable(53, EditUndoEnable ? 0 : 1);
}

void all_buttons()
{
    struct Btn {
        int x, tx, ty;
        const char *text;
        int *pushed;
    } btns[2] = {{540, 554, 378, "SWR\nALL", &EditData_SwrAllPushed}, {610, 627, 385, "ALL", &EditData_AllPushed}};
    for (const Btn &b : btns) {
        bool p = *b.pushed > 0;
        SDL_Surface *pic = p ? G_PDs_enter_on : G_PDs_enter_off;
        if (pic)
            TDL_PutS(b.x, 370, pic);
        else
            TDL_FillRectS(b.x, 370, b.x + 59, 408, p ? 0xE48B1B : 0x556571);
        int d = p ? 1 : 0;
        TDL_SymbolS(b.tx + d, b.ty + d, b.text, 3, 0xFFFFFF);
        TDL_UpdateRect(b.x, 370, b.x + 59, 408);
    }
}

void mtredit_data_draw()
{
    LayerColumn(*t)[8] = grid_table();
    for (int r = 0; r < kGridRows; r++)
        for (int c = 0; c < 8; c++) {
            // Cells are 60 by 40 pixels on a 70 by 50 pitch: row 1, column 2 covers x 260 to 319
            // and y 170 to 209.
            int x = 120 + 70 * c, y = 120 + 50 * r;
            int slot = t[r][c].slot;
            if (slot < 0) {
                TDL_FillRectS(x, y, x + 59, y + 39, 0x232328);
                TDL_UpdateRect(x, y, x + 59, y + 39);
                continue;
            }
            bool s = EditData_Select[r][c], p = EditData_Pushed[r][c] > 0;
            regpage_grid_cell_face(x, y, s, p);
            int d = p ? 1 : 0;
            char cap[16];
            bool sub_row = !small_model() && r == 1;
            std::snprintf(cap, sizeof cap, sub_row ? "%s" : "%s:", t[r][c].caption);
            TDL_SymbolS(x + 5 + d, y + 5 + d, cap, 3, s ? 0x000000 : 0xE48B1B);
            int v = MasterEdit.effect[slot];
            if (v > 0)
                TDL_SymbolS(x + 12 + d, y + 20 + d, NumStr(static_cast<unsigned>(v < 11335 ? v : 11335)), 5,
                            s ? 0x000000 : 0xFFFFFF);
            TDL_UpdateRect(x, y, x + 59, y + 39);
        }
    all_buttons();
}

void edit_paint()
{
    // Title and grid have separate flags, so a change in the grid does not repaint the title; each
    // flag is cleared once its part is drawn.
    if (EditRegister_Redraw) {
        regpage_edit_title(edited() + 1, MasterEdit.name, locked(MasterEdit));
        TDL_UpdateRect(120, 80, 680, 110);
        EditRegister_Redraw = 0;
    }
    if (EditData_Redraw) {
        mtredit_data_draw();
        EditData_Redraw = 0;
    }
}

void edit_touch(int x, int y)
{
    if (regpage_grid_touch(Grid, x, y))
        mtredit_buttons();
}

void send_store(int number, const MasterTimelineRecord &m)
{
    char line[512];
    int n = std::snprintf(line, sizeof line, "put Effect@Master Timeline@Store/Recall@Edit@Store#%d", number);
    // Writes one field per slot, left blank when the value is 0 or negative, so later slots keep
    // their position. For number 7 and slots 12, 0, -5, 30 the line's value begins #7,12,,,30.
    for (int i = 0; i < MASTERTL_SLOTS; i++) {
        int left = static_cast<int>(sizeof line) - n;
        n += m.effect[i] > 0 ? std::snprintf(line + n, static_cast<size_t>(left), ",%d", m.effect[i])
                             : std::snprintf(line + n, static_cast<size_t>(left), ",");
    }
    Net_SendCommand(line);
}

void mtredit_assign_sel()
{
    if (locked(MasterEdit))
        regpage_locked_warning();
    if (EditRef < 0)
        return;
    // The reference cell decides for the whole selection, so mixed cells end up in one state.
    bool off = MasterEdit.effect[EditRef] > 0;
    for (int r = 0; r < kGridRows; r++)
        for (int c = 0; c < 8; c++) {
            int slot = cell_slot(r, c);
            if (slot < 0 || !EditData_Select[r][c])
                continue;
            int32_t &v = MasterEdit.effect[slot];
            // Negating keeps the number: 12 becomes -12 and later 12 again. A cell that has no
            // number yet starts at 1, and cells already in the wanted state are left alone.
            if (off && v > 0)
                v = -v;
            else if (!off && v <= 0)
                v = v == 0 ? 1 : -v;
        }
    EditData_Redraw = 1;
    mtredit_buttons();
}

void edit_knob(int knob, int v)
{
    if (knob != 3 || !EditKnob)
        return;
    if (v < 1 || v > 399) {
        Log_Output(4, LOGMOD_REGISTER_PAGES, "master timeline edit: effect register %d refused", v);
        return;
    }
    // Writes the same number into each selected cell with a region. As v is at least 1, a cell
    // that was switched off becomes assigned and its kept number is lost.
    for (int r = 0; r < kGridRows; r++)
        for (int c = 0; c < 8; c++)
            if (EditData_Select[r][c] && cell_slot(r, c) >= 0)
                MasterEdit.effect[cell_slot(r, c)] = v;
    EditData_Redraw = 1;
}

// keep_undo copies from Master, the list's record, not from the edited MasterEdit. Store and undo
// share one send function; its undo argument picks which of the two records goes out.
const RegEditPage EditPage = {
    .grid = &Grid, .list_path = kListPath, .count = MASTERTL_COUNT, .sel = &MasterListSel,
    .knob_mode = &EditKnob, .open = nullptr, .list_tly = master_list_tly, .tables_ready = [] {},
    .restore_tables = restore_tables, .trim = edit_trim, .init = mtredit_init, .buttons = mtredit_buttons,
    .set_knob_mode = set_knob_mode, .paint = edit_paint, .touch = edit_touch, .knob = edit_knob,
    .undo_enable = &EditUndoEnable, .register_redraw = &EditRegister_Redraw,
    .edit_locked = [] { return locked(MasterEdit); },
    .keep_undo = [](int index) { MasterUndo = Master[index]; },
    .send_store = [](int number, int undo) { send_store(number, undo ? MasterUndo : MasterEdit); },
    .undo_to_edit = [] { MasterEdit = MasterUndo; },
};

} // namespace

int mastertl_edit_cell(int row, int column) { return cell_slot(row, column); }
int mastertl_edit_selected(int row, int column)
{
    return row >= 0 && row < kGridRows && column >= 0 && column < 8 ? EditData_Select[row][column] : 0;
}

int pc_effect_mastertl_store_create(int flag) { return regpage_store_create(StorePage, flag); }

int pc_effect_mastertl_store_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return regpage_store_proc(StorePage, msg, ax, bx);
}

int pc_effect_mastertl_store_edit_create(int flag)
{
    if (flag) {
        // Cleared before the shared create runs, so that set_knob_mode does not pop a table this
        // visit has not pushed.
        EditKnob = 0;
        return regpage_edit_create(EditPage, flag);
    }
    regpage_edit_create(EditPage, flag);
    return 1;
}

int pc_effect_mastertl_store_edit_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    // The shared proc sees the message first, and a nonzero result ends the handling. What remains
    // here is the button presses for Assign, Store and Undo.
    if (regpage_edit_proc(EditPage, msg, ax, bx) || msg != LMSG_BTNSEL)
        return 0;
    char buf[256];
    const char *p = regpage_cut_path(MsgText(ax), buf, sizeof buf);
    if (!std::strcmp(p, kAssign))
        mtredit_assign_sel();
    else if (!std::strcmp(p, "LOCAL@Effect@Master Timeline@Store/Recall@Edit@Store@Store"))
        regpage_edit_store(EditPage);
    else if (!std::strcmp(p, "LOCAL@Effect@Master Timeline@Store/Recall@Edit@Store@Undo"))
        regpage_edit_undo(EditPage);
    return 0;
}

// Makes the Effect menu available under the name vf_effect, so it has to run before anything looks
// the table up by that name.
int effect_pages_register_tables()
{
    VF_RegisterTable("vf_effect", vf_effect);
    return 0;
}
