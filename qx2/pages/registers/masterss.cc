// Master snapshot registers: mirror, list and layer tabs, Store/Recall
// page 6311 and Store Edit page 6311.1.
#include "qx2/pages/registers/masterss.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/pages/registers/regpage_common.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Mirrors the master snapshot registers in memory and drives their lists, the Store/Recall page
// and the Store Edit page. List values from the register cache or the network are parsed by
// master_list_tly into Master, which then refreshes whichever lists are open. The edit page works
// on MasterEdit, a copy of one record, and Store sends that copy out without writing to Master
// here. Much of the page behaviour lives in shared regpage functions, which reach this file's
// state and callbacks through the Lists, Grid, EditPage and StorePage tables. The layer tables
// must be set up by tables_ready before they are read.
MasterRecord Master[MASTER_COUNT];
// In MasterEdit a value of 1 or more is an assigned register and 0 is none. A negative value is an
// assignment switched off with its number remembered: 5 becomes -5 and later 5 again.
MasterRecord MasterEdit, MasterUndo;
// MasterListSel is -1 until a register is chosen; the edit page then works on index 0.
int MasterListSel = -1, MasterListSel1 = 0, MasterListSel2 = 0, MasterListNum = 1, MasterWOName = 0;

const ListDef ls_snapshot_masterss_store[] = {
    {.id = 1, .columns = 11, .rows = 10, .x = 100, .y = 80,
     .caption = {"No", "Name", "L/E", "", "", "", "", "", "", "", ""},
     .width = {30, 110, 50, 45, 45, 45, 45, 45, 45, 45, 45}, .single = 1, .scroll_top = 80, .scroll_bottom = 321},
    {},
};

const ButtonDef bt_snapshot_masterss_store[] = {
    {.id = 49, .caption = "Edit", .type = BT_JMP, .x1 = 602, .y1 = 448, .x2 = 686, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {"#63110001"}},
    {},
};

const ButtonDef bt_snapshot_masterss_store_edit[] = {
    {.id = 49, .caption = "Assign", .type = BT_TOGGLE, .x1 = 112, .y1 = 448, .x2 = 196, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Assign#*"}},
    {.id = 52, .caption = "Store", .group = "@Store", .type = BT_EXECUTE, .x1 = 406, .y1 = 448, .x2 = 490, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Store@Store#*"}},
    {.id = 53, .caption = "Undo", .group = "@Store", .type = BT_EXECUTE, .x1 = 504, .y1 = 448, .x2 = 588, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Store@Undo#*"}},
    {},
};

const KnobDef nb_snapshot_masterss_store[] = {
    {1, "Master Reg", 16, 1, 99, "Panel@Common@Knob0", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_snapshot_masterss_store_edit[] = {
    {1, "Master Reg", 16, 1, 99, "Panel@Common@Knob0", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};
// Pushed over the page's own knob table only while the reference cell has an assigned register.
// Its id 3 is the one edit_knob accepts.
const KnobDef nb_snapshot_masterss_store_edit_assign[] = {
    {3, "SS Reg", 16, 1, 99, "Panel@Common@Knob2", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcDef pc_snapshot_masterss_store = {pc_snapshot_masterss_store_proc, pc_snapshot_masterss_store_create};
const PageProcDef pc_snapshot_masterss_store_edit = {pc_snapshot_masterss_store_edit_proc,
                                                     pc_snapshot_masterss_store_edit_create};

namespace {

constexpr char kListPath[] = "Snapshot@Master Snapshot@Store/Recall@List";
constexpr char kCurrentPath[] = "Snapshot@Master Snapshot@Store/Recall@Current Register";

// Edit grid; "-" cells have region -1.
const LayerEntry MP2LayerTblOrg[MASTER_GRID_ROWS][8] = {
    {{0, "ME1"}, {1, "ME2"}, {2, "ME3"}, {3, "P/P"}, {-1, ""}, {-1, ""}, {20, "RTR"}, {-1, ""}},
    {{21, "ME1 Sub"}, {22, "ME2 Sub"}, {23, "ME3 Sub"}, {24, "P/P Sub"}, {-1, ""}, {-1, ""}, {-1, ""}, {-1, ""}},
    {{4, "USR1"}, {5, "USR2"}, {6, "USR3"}, {7, "USR4"}, {8, "USR5"}, {9, "USR6"}, {10, "USR7"}, {11, "USR8"}},
    {{12, "VQE1"}, {13, "VQE2"}, {14, "VQE3"}, {15, "VQE4"}, {16, "VQE5"}, {17, "VQE6"}, {18, "VQE7"}, {19, "VQE8"}},
};
// Working copy of the grid, because edit_trim lets regions be changed for the current system.
LayerEntry MP2LayerTbl[MASTER_GRID_ROWS][8];

// List layers: tab caption and the eight region columns.
struct ListLayer {
    const char *tab;
    // The region of a cell is an index into MasterRecord.value; -1 leaves the column empty.
    LayerEntry cell[8];
};
constexpr int kLayers = 4;
const ListLayer LayerTblOrg[kLayers] = {
    {"M/E,\nP/P",
     {{0, "ME1"}, {21, "Sub"}, {1, "ME2"}, {22, "Sub"}, {2, "ME3"}, {23, "Sub"}, {3, "P/P"}, {24, "Sub"}}},
    {"User",
     {{4, "USR1"}, {5, "USR2"}, {6, "USR3"}, {7, "USR4"}, {8, "USR5"}, {9, "USR6"}, {10, "USR7"}, {11, "USR8"}}},
    {"VQE",
     {{12, "VQE1"}, {13, "VQE2"}, {14, "VQE3"}, {15, "VQE4"}, {16, "VQE5"}, {17, "VQE6"}, {18, "VQE7"},
      {19, "VQE8"}}},
    {"Misc", {{20, "RTR"}, {-1, ""}, {-1, ""}, {-1, ""}, {-1, ""}, {-1, ""}, {-1, ""}, {-1, ""}}},
};
// Working copy of the list layers; master_model_rule hands out pointers to two of its cells.
ListLayer LayerTbl[kLayers];
bool Tables_Ready = false;
int ModelTrimmed = 0;

int Layer = 0, Layer_redraw = 1;
// This file only puts it back to 0. The other values are set by the shared list code through
// Lists.layout.
int ListLayout = 0; // 0 no list, 1 single list with layers, 2 two lists

int EditData_Select[MASTER_GRID_ROWS][8], EditData_Pushed[MASTER_GRID_ROWS][8];
int EditData_SwrAllPushed, EditData_AllPushed;
// EditRef is the region that decides the Assign lamp and the knob value, or -1 when there is none.
// EditKnob is 1 while the assign knob table is pushed.
int EditRef = -1, EditKnob = 0, EditUndoEnable = 0;
int EditRegister_Redraw = 1, EditData_Redraw = 1;
int EditOpen = 0;

void restore_tables()
{
    std::memcpy(MP2LayerTbl, MP2LayerTblOrg, sizeof MP2LayerTbl);
    std::memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
}

// Copies the tables once only, so that later changes to the list layers are not undone by each
// caller.
void tables_ready()
{
    if (Tables_Ready)
        return;
    restore_tables();
    Tables_Ready = true;
}

void fill_row(int i)
{
    const MasterRecord &m = Master[i];
    const char *num = NumStr(static_cast<unsigned>(i + 1));
    // With two lists each row has just number, name and mark, and both lists get the same data.
    if (ListLayout == 2) {
        for (int list = MASTER_LIST1; list <= MASTER_LIST2; list++) {
            LS_SetData(list, 0, i, num);
            LS_SetData(list, 1, i, m.name);
            LS_SetData(list, 2, i, m.mark);
        }
        return;
    }
    LS_SetData(MASTER_LIST1, 0, i, num);
    LS_SetData(MASTER_LIST1, 1, i, m.name);
    LS_SetData(MASTER_LIST1, 2, i, m.mark);
    for (int c = 0; c < 8; c++) {
        int region = LayerTbl[Layer].cell[c].region;
        // The region is tested first so that -1 never indexes value. Unassigned, switched-off and
        // five-digit values are shown as blanks. On layer 0, cell 1 is region 21 and fills column
        // 4.
        bool shown = region >= 0 && m.value[region] >= 1 && m.value[region] < 10000;
        LS_SetData(MASTER_LIST1, 3 + c, i, shown ? NumStr(static_cast<unsigned>(m.value[region])) : "");
    }
}

void header()
{
    // The second argument can be true only on layer 2, the VQE layer, whose cells
    // master_model_rule may trim.
    regpage_list_header(3, ModelTrimmed && Layer == 2, [](int c) { return LayerTbl[Layer].cell[c].caption; });
}

// Layer, redraw flag and layout are passed by address, so the shared code changes the variables
// that fill_row and the list updates read.
const RegLists Lists = {
    .count = MASTER_COUNT, .layers = kLayers, .layer = &Layer, .layer_redraw = &Layer_redraw, .layout = &ListLayout,
    .tables_ready = tables_ready, .tab = [](int i) { return LayerTbl[i].tab; }, .header = header,
    .fill = fill_row, .exist = master_set_exist,
};

bool locked(const MasterRecord &m) { return m.mark[0] == 'L'; }

// ---- Edit page

int cell_region(int r, int c) { return MP2LayerTbl[r][c].region; }

void edit_trim()
{
    // Starts again from the full grid, so repeated calls do not add up.
    std::memcpy(MP2LayerTbl, MP2LayerTblOrg, sizeof MP2LayerTbl);
    regpage_edit_trim([](int r, int c) { return &MP2LayerTbl[r][c].region; });
}

// Leaves out RTR in row 0 and the whole VQE row.
bool is_switcher_cell(int r, int c) { return (r == 0 && c < 4) || r == 1 || r == 2; }

const RegEditGrid Grid = {
    .rows = MASTER_GRID_ROWS, .all_y = 320, .select = EditData_Select, .pushed = EditData_Pushed,
    .swr_all_pushed = &EditData_SwrAllPushed, .all_pushed = &EditData_AllPushed, .redraw = &EditData_Redraw,
    .region = cell_region, .switcher = is_switcher_cell,
};

void mtredit_init()
{
    int sel = MasterListSel < 0 ? 0 : MasterListSel;
    // Edits go to a copy, so changes that are never stored leave the mirror as it was.
    MasterEdit = Master[sel];
    regpage_grid_clear(Grid);
    // A freshly loaded register has nothing to undo. The flag is raised through
    // EditPage.undo_enable.
    EditUndoEnable = 0;
    EditRegister_Redraw = EditData_Redraw = 1;
}

int reference() { return regpage_grid_reference(Grid); }

// Keeps pushes and pops of the knob table paired: without the early return, a second call with
// mode 1 would push the table twice and leave one behind after the pop.
void set_knob_mode(int mode)
{
    if (mode == EditKnob)
        return;
    if (EditKnob)
        NB_PopTable();
    if (mode)
        NB_PushTable(nb_snapshot_masterss_store_edit_assign);
    EditKnob = mode;
}

// Brings the Assign button, its lamp, the knob table and Undo into line with the selection. Call
// it after the selection or an assignment changes.
void mtredit_buttons()
{
    EditRef = reference();
    if (EditRef < 0) {
        BT_SetDisable(49, 1);
        SendDummyTally("LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Assign#false");
        set_knob_mode(0);
    } else {
        BT_SetDisable(49, 0);
        int v = MasterEdit.value[EditRef];
        SendDummyTally(v >= 1 ? "LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Assign#true"
                              : "LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Assign#false");
        set_knob_mode(v >= 1 ? 1 : 0);
        // Must follow set_knob_mode, since knob 3 belongs to the assign table.
        if (EditKnob == 1)
            NB_SetVar(3, v);
    }
    BT_SetDisable(53, EditUndoEnable ? 0 : 1);
}

// The title and the grid have separate redraw flags, so turning the knob repaints the grid alone.
void edit_paint()
{
    int sel = MasterListSel < 0 ? 0 : MasterListSel;
    if (EditRegister_Redraw) {
        regpage_edit_title(sel + 1, MasterEdit.name, locked(MasterEdit));
        TDL_UpdateRect(120, 80, 680, 110);
        EditRegister_Redraw = 0;
    }
    if (!EditData_Redraw)
        return;
    for (int r = 0; r < MASTER_GRID_ROWS; r++)
        for (int c = 0; c < 8; c++) {
            // Cells lie 70 by 50 pixels apart and measure 60 by 40. Row 1, column 2 starts at
            // (260, 170) and ends at (319, 209).
            int x = 120 + 70 * c, y = 120 + 50 * r;
            int region = cell_region(r, c);
            if (region < 0) {
                TDL_FillRectS(x, y, x + 59, y + 39, 0x232328);
                continue;
            }
            bool s = EditData_Select[r][c], p = EditData_Pushed[r][c] > 0;
            regpage_grid_cell_face(x, y, s, p);
            // A pushed cell has its texts moved one pixel right and down.
            int d = p ? 1 : 0;
            char cap[16];
            std::snprintf(cap, sizeof cap, r == 1 ? "%s" : "%s:", MP2LayerTbl[r][c].caption);
            TDL_SymbolS(x + 5 + d, y + 5 + d, cap, 3, s ? 0x000000 : 0xE48B1B);
            int v = MasterEdit.value[region];
            // A switched-off or missing assignment shows the caption without a number.
            if (v >= 1) {
                char t[16];
                std::snprintf(t, sizeof t, "%d", v);
                TDL_SymbolS(x + 12 + d, y + 20 + d, t, 5, s ? 0x000000 : 0xFFFFFF);
            }
        }
    regpage_grid_all_buttons(Grid);
    EditData_Redraw = 0;
}

void edit_touch(int x, int y)
{
    if (regpage_grid_touch(Grid, x, y))
        mtredit_buttons();
}

// Each region gets a field, empty when nothing is assigned, because the position tells which
// region a number belongs to. For register 7 with values 5, -3, 0, 12 the text begins "#7,5,,,12".
void send_store(int number, const MasterRecord &m)
{
    char line[512];
    int n = std::snprintf(line, sizeof line, "put Snapshot@Master Snapshot@Store/Recall@Edit@Store#%d", number);
    // snprintf returns the length it wanted to write, so n can pass the end of the buffer.
    // Stopping there keeps sizeof line - n from wrapping round to a huge size.
    for (int i = 0; i < MASTER_REGIONS && n > 0 && n < static_cast<int>(sizeof line); i++) {
        if (m.value[i] >= 1)
            n += std::snprintf(line + n, sizeof line - n, ",%d", m.value[i]);
        else
            n += std::snprintf(line + n, sizeof line - n, ",");
    }
    Net_SendCommand(line);
}

void edit_assign()
{
    if (locked(MasterEdit))
        regpage_locked_warning();
    int ref = reference();
    if (ref < 0)
        return;
    // The reference cell decides the direction for the whole selection. If it is on, cells holding
    // 5 and 0 become -5 and 0. If it is off, cells holding 0, -7 and 3 become 1, 7 and 3.
    bool off = MasterEdit.value[ref] >= 1;
    for (int r = 0; r < MASTER_GRID_ROWS; r++)
        for (int c = 0; c < 8; c++) {
            int region = cell_region(r, c);
            if (region < 0 || !EditData_Select[r][c])
                continue;
            int32_t &v = MasterEdit.value[region];
            if (off && v >= 1)
                v = -v;
            else if (!off && v <= 0)
                v = v == 0 ? 1 : -v;
        }
    EditData_Redraw = 1;
    // The reference value may have changed sign, so the lamp and the knob table have to follow.
    mtredit_buttons();
}

bool edit_locked() { return locked(MasterEdit); }
// Takes the mirrored record, not the edited copy, so Undo returns to what was last reported.
void keep_undo(int index) { MasterUndo = Master[index]; }
void send_kept(int number, int undo) { send_store(number, undo ? MasterUndo : MasterEdit); }
void undo_to_edit() { MasterEdit = MasterUndo; }

void edit_knob(int knob, int v)
{
    if (knob != 3 || EditKnob != 1 || v < 1 || v > MASTER_COUNT)
        return; // 100, 200 and 300 are no registers
    // Writes v to each selected cell that has a region, including those that were empty or
    // switched off.
    for (int r = 0; r < MASTER_GRID_ROWS; r++)
        for (int c = 0; c < 8; c++)
            if (EditData_Select[r][c] && cell_region(r, c) >= 0)
                MasterEdit.value[cell_region(r, c)] = v;
    EditData_Redraw = 1;
}

// Callbacks and state the shared edit page works with. Its open flag, knob mode and undo flag are
// variables of this file, passed by address.
const RegEditPage EditPage = {
    .grid = &Grid, .list_path = kListPath, .count = MASTER_COUNT, .sel = &MasterListSel,
    .knob_mode = &EditKnob, .open = &EditOpen, .list_tly = master_list_tly,
    .tables_ready = tables_ready, .restore_tables = restore_tables, .trim = edit_trim,
    .init = mtredit_init, .buttons = mtredit_buttons, .set_knob_mode = set_knob_mode,
    .paint = edit_paint, .touch = edit_touch, .knob = edit_knob,
    .undo_enable = &EditUndoEnable, .register_redraw = &EditRegister_Redraw, .edit_locked = edit_locked,
    .keep_undo = keep_undo, .send_store = send_kept, .undo_to_edit = undo_to_edit,
};

// The store page uses the single list with layer tabs, hence master_single_init and MASTER_LIST1.
const RegStorePage StorePage = {
    .who = "master snapshot", .list_path = kListPath, .current_path = kCurrentPath,
    .list = MASTER_LIST1, .count = MASTER_COUNT, .sel = &MasterListSel, .layer_redraw = &Layer_redraw,
    .list_tly = master_list_tly, .list_read = master_list_read, .list_close = master_list_close,
    .model_rule = master_model_rule, .single_init = master_single_init,
    .layer_draw = master_layer_draw, .layer_sel = master_layer_sel,
};

} // namespace

int master_layer() { return Layer; }
// Gives -1 both for a position outside the grid and for a cell without a region.
int master_edit_cell(int row, int column)
{
    tables_ready();
    if (row < 0 || row >= MASTER_GRID_ROWS || column < 0 || column >= 8)
        return -1;
    return MP2LayerTbl[row][column].region;
}

int master_list_tly(const char *value)
{
    MasterListValue v;
    // Parsing goes into a local value first, so a refused text leaves the mirror untouched.
    if (RegisterList_ParseMaster(value, &v) < 0) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "master snapshot: list [%.64s] refused", value ? value : "(null)");
        return -1;
    }
    tables_ready();
    // Numbers count from 1. The index relies on the parser accepting only 1 to MASTER_COUNT.
    MasterRecord &m = Master[v.number - 1];
    ktr_strncpy(m.name, v.name, sizeof m.name);
    ktr_strncpy(m.mark, v.empty, sizeof m.mark);
    // Lock and empty marks share one column, and the lock text wins when both are present.
    if (v.lock[0])
        ktr_strncpy(m.mark, v.lock, sizeof m.mark);
    for (int i = 0; i < MASTER_REGIONS; i++)
        m.value[i] = v.value[i];
    // With no list open only the mirror is updated; a list filled later takes its rows from there.
    if (ListLayout) {
        fill_row(v.number - 1);
        master_set_exist(v.number - 1);
        LS_RedrawData(MASTER_LIST1);
        if (ListLayout == 2)
            LS_RedrawData(MASTER_LIST2);
    }
    return 0;
}

// Fills the mirror from the tallies already cached and returns how many were taken.
int master_list_read()
{
    int taken = 0;
    bool missing = false;
    for (int i = 0; i < MASTER_COUNT; i++) {
        const char *t = Register_Tally_Snapshot(REG_SNAPSHOT_MASTER, i);
        if (t && *t && master_list_tly(t) == 0)
            taken++;
        else
            missing = true;
    }
    // One request covers the whole list, so it is sent once after the loop, however many entries
    // were absent or refused.
    if (missing)
        Net_SendCommand("read Snapshot@Master Snapshot@Store/Recall@List");
    return taken;
}

int master_set_exist(int index)
{
    if (index < 0 || index >= MASTER_COUNT)
        return -1;
    // Greys a row whose mark starts with "E". The mark must be up to date first, so
    // master_list_tly calls this after storing it.
    int grey = Master[index].mark[0] == 'E' ? 1 : 0;
    LS_SetHStatus(MASTER_LIST1, index, grey);
    if (ListLayout == 2)
        LS_SetHStatus(MASTER_LIST2, index, grey);
    return 0;
}

int master_single_init() { return regpage_single_init(Lists); }

int master_dual_init() { return regpage_dual_init(Lists); }

int master_layer_draw() { return regpage_layer_draw(Lists); }

int master_layer_sel(int x, int y) { return regpage_layer_sel(Lists, x, y); }

int master_model_rule(int on)
{
    tables_ready();
    // The two cells are VQE3 and VQE4. A non-zero result asks for the full list layers to be put
    // back.
    if (regpage_model_rule(on, &ModelTrimmed, &LayerTbl[2].cell[2].region, &LayerTbl[2].cell[3].region))
        std::memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
    return 0;
}

// Called by the operation pages for their layer tabs on a tick.
int master_layer_tick() { return regpage_layer_tick(Lists); }

void Master_ResetState()
{
    std::memset(Master, 0, sizeof Master);
    std::memset(&MasterEdit, 0, sizeof MasterEdit);
    std::memset(&MasterUndo, 0, sizeof MasterUndo);
    MasterListSel = -1;
    MasterListSel1 = MasterListSel2 = 0;
    MasterListNum = 1;
    MasterWOName = 0;
    Layer = 0;
    Layer_redraw = 1;
    ListLayout = 0;
    ModelTrimmed = 0;
    // Cleared before the call below, which would otherwise return without copying the tables.
    Tables_Ready = false;
    tables_ready();
    EditRef = -1;
    EditKnob = 0;
    EditUndoEnable = 0;
    EditOpen = 0;
}

// ---- Store/Recall page 6311

int pc_snapshot_masterss_store_create(int flag) { return regpage_store_create(StorePage, flag); }

int pc_snapshot_masterss_store_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return regpage_store_proc(StorePage, msg, ax, bx);
}

// ---- Store Edit page 6311.1

int pc_snapshot_masterss_store_edit_create(int flag) { return regpage_edit_create(EditPage, flag); }

int pc_snapshot_masterss_store_edit_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    // The shared procedure sees each message first; only button messages it did not take go on to
    // the compares below.
    if (regpage_edit_proc(EditPage, msg, ax, bx) || msg != LMSG_BTNSEL)
        return 0;
    char buf[256];
    // The compares are made on the bare path, without the "#" part that the button commands carry.
    const char *p = regpage_cut_path(reinterpret_cast<const char *>(ax), buf, sizeof buf);
    if (!std::strcmp(p, "LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Assign"))
        edit_assign();
    else if (!std::strcmp(p, "LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Store@Store"))
        regpage_edit_store(EditPage);
    else if (!std::strcmp(p, "LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Store@Undo"))
        regpage_edit_undo(EditPage);
    return 0;
}

// From here on incoming list values update the mirror but draw nothing, until a list is set up
// again.
int master_list_close()
{
    ListLayout = 0;
    return 0;
}

TabDef hf_snapshot_masterss[] = {
    {1, "Store", 0x63110000, {}}, {2, "Lock", 0x63120000, {}},   {3, "Copy", 0x63130000, {}},
    {4, "Move", 0x63140000, {}},  {5, "Swap", 0x63150000, {}},   {6, "Delete", 0x63160000, {}},
    {7, "Rename", 0x63170000, {}}, {0, nullptr, 0, {}},
};
