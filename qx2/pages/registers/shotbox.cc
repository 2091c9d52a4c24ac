// Shotbox registers: mirror, list and layer tabs, Store/Recall page 6411
// and Store Edit page 6411.1.
#include "qx2/pages/registers/shotbox.h"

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

// Keeps a local copy of the shotbox registers and runs the Store/Recall and Store Edit pages from
// it. List notifications enter through shotbox_list_tly, are written to Shotbox and, while a list
// is open, go on to its rows. The edit page works on the copy ShotboxEdit, so grid changes reach
// the device only when shotbox_store_line turns that copy into a command. The shared regpage
// functions get at this file's state and callbacks through the tables Lists, Grid, StorePage and
// EditPage. The working layer tables are blank until tables_ready has run, so it must come before
// their first use.
ShotboxRecord Shotbox[SHOTBOX_COUNT];
ShotboxRecord ShotboxEdit, ShotboxUndo;
// ShotboxListSel is a zero-based index with -1 for no selection. The edit page falls back to index
// 0 then, and commands and titles use the index plus 1.
int ShotboxListSel = -1, ShotboxListSel1 = 0, ShotboxListSel2 = 0, ShotboxListNum = 1, ShotboxWOName = 0;

// Four fixed columns are followed by eight region columns, which fill_row writes from column 4 on.
// Their captions are empty here because header() sets them for the chosen layer.
const ListDef ls_shotbox_register_store[] = {
    {.id = 1, .columns = 12, .rows = 10, .x = 100, .y = 80,
     .caption = {"No", "Name", "L/E", "AR", "", "", "", "", "", "", "", ""},
     .width = {30, 100, 30, 30, 45, 45, 45, 45, 45, 45, 45, 45}, .single = 1, .scroll_top = 80, .scroll_bottom = 321},
    {},
};

// The jump target must equal the page id in PageRow_ShotboxStoreEdit, 0x64110001.
const ButtonDef bt_shotbox_register_store[] = {
    {.id = 49, .caption = "Edit", .type = BT_JMP, .x1 = 602, .y1 = 448, .x2 = 686, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {"#64110001"}},
    {},
};

// edit_buttons enables and disables by the ids 49, 50 and 53, and the edit page's proc compares
// the command text before the "#". A changed id or path has to be changed there too.
const ButtonDef bt_shotbox_register_store_edit[] = {
    {.id = 49, .caption = "Snapshot", .group = "Assign", .type = BT_SELECTOR_RELEASE, .x1 = 112, .y1 = 448, .x2 = 196,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Shotbox@Register@Store/Recall@Edit@Assign#Snapshot"}},
    {.id = 50, .caption = "Effect", .group = "Assign", .type = BT_SELECTOR_RELEASE, .x1 = 210, .y1 = 448, .x2 = 294,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Shotbox@Register@Store/Recall@Edit@Assign#Effect"}},
    {.id = 51, .caption = "Auto Run", .type = BT_TOGGLE, .x1 = 308, .y1 = 448, .x2 = 392, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Shotbox@Register@Store/Recall@Edit@Auto Run#*"}},
    {.id = 52, .caption = "Store", .group = "@Store", .type = BT_EXECUTE, .x1 = 406, .y1 = 448, .x2 = 490, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Shotbox@Register@Store/Recall@Edit@Store@Store#*"}},
    {.id = 53, .caption = "Undo", .group = "@Store", .type = BT_EXECUTE, .x1 = 504, .y1 = 448, .x2 = 588, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Shotbox@Register@Store/Recall@Edit@Store@Undo#*"}},
    {.id = 54, .caption = "Recall", .type = BT_EXECUTE, .x1 = 602, .y1 = 448, .x2 = 686, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Shotbox@Register@Store/Recall@Edit@Recall#*"}},
    {},
};

const KnobDef nb_shotbox_register_store[] = {
    {1, "Shotbox Reg", 16, 1, 99, "Panel@Common@Knob0", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_shotbox_register_store_edit[] = {
    {1, "Shotbox Reg", 16, 1, 99, "Panel@Common@Knob0", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};
// Knob 3 comes from this table or the effect one, which set_knob_mode lays over the edit page's
// own table. The ranges 1-99 and 1-399 are checked again in edit_knob, so keep them equal.
const KnobDef nb_shotbox_register_store_edit_snapshot[] = {
    {3, "Snapshot", 16, 1, 99, "Panel@Common@Knob2", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_shotbox_register_store_edit_effect[] = {
    {3, "Effect", 16, 1, 399, "Panel@Common@Knob2", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcDef pc_shotbox_register_store = {pc_shotbox_register_store_proc, pc_shotbox_register_store_create};
const PageProcDef pc_shotbox_register_store_edit = {pc_shotbox_register_store_edit_proc,
                                                    pc_shotbox_register_store_edit_create};

namespace {

constexpr char kListPath[] = "Shotbox@Register@Store/Recall@List";
constexpr char kCurrentPath[] = "Shotbox@Register@Store/Recall@Current Register";

// region is the index into ShotboxRecord::entry, -1 where the grid has no cell. The two flags tell
// which kinds of assignment the region accepts.
struct LayerEntry {
    int32_t region;
    const char *caption;
    int32_t snapshot, effect; // allowed
};

#define C(r, cap, s, e) {r, cap, s, e}
#define NO {-1, "", 0, 0}
// The unchanged master of the edit grid, in which each region 0-39 stands exactly once. Region
// numbers do not follow the grid order: row 1, column 0 is region 35, so that cell shows
// entry[35].
const LayerEntry MP2LayerTblOrg[SHOTBOX_GRID_ROWS][8] = {
    {C(0, "ME1", 1, 1), C(1, "ME2", 1, 1), C(2, "ME3", 1, 1), C(3, "P/P", 1, 1), NO, C(20, "PBUS", 0, 1),
     C(21, "GPI", 0, 1), C(22, "RTR", 1, 0)},
    {C(35, "ME1 Sub", 1, 1), C(36, "ME2 Sub", 1, 1), C(37, "ME3 Sub", 1, 1), C(38, "P/P Sub", 1, 1), NO, NO, NO, NO},
    {C(4, "USR1", 1, 1), C(5, "USR2", 1, 1), C(6, "USR3", 1, 1), C(7, "USR4", 1, 1), C(8, "USR5", 1, 1),
     C(9, "USR6", 1, 1), C(10, "USR7", 1, 1), C(11, "USR8", 1, 1)},
    {C(12, "VQE1", 1, 1), C(13, "VQE2", 1, 1), C(14, "VQE3", 1, 1), C(15, "VQE4", 1, 1), C(16, "VQE5", 1, 1),
     C(17, "VQE6", 1, 1), C(18, "VQE7", 1, 1), C(19, "VQE8", 1, 1)},
    {C(23, "DEV1", 0, 1), C(24, "DEV2", 0, 1), C(25, "DEV3", 0, 1), C(26, "DEV4", 0, 1), C(27, "DEV5", 0, 1),
     C(28, "DEV6", 0, 1), C(29, "DEV7", 0, 1), C(30, "DEV8", 0, 1)},
    {C(31, "DEV9", 0, 1), C(32, "DEV10", 0, 1), C(33, "DEV11", 0, 1), C(34, "DEV12", 0, 1), NO, C(39, "MCRO", 0, 1),
     NO, NO},
};
#undef C
#undef NO
// Working copy that edit_trim cuts down to the system's regions; code that reads cells uses this
// one, not the master.
LayerEntry MP2LayerTbl[SHOTBOX_GRID_ROWS][8];

struct ListCell {
    int32_t region;
    const char *caption;
};
struct ListLayer {
    const char *tab;
    ListCell cell[8];
};
constexpr int kLayers = 6;
// The same 40 regions grouped by list tab, with each M/E next to its Sub. The VQE layer must stay
// at index 2, since header() and shotbox_model_rule address it by that number.
const ListLayer LayerTblOrg[kLayers] = {
    {"M/E,\nP/P",
     {{0, "ME1"}, {35, "Sub"}, {1, "ME2"}, {36, "Sub"}, {2, "ME3"}, {37, "Sub"}, {3, "P/P"}, {38, "Sub"}}},
    {"User",
     {{4, "USR1"}, {5, "USR2"}, {6, "USR3"}, {7, "USR4"}, {8, "USR5"}, {9, "USR6"}, {10, "USR7"}, {11, "USR8"}}},
    {"VQE",
     {{12, "VQE1"}, {13, "VQE2"}, {14, "VQE3"}, {15, "VQE4"}, {16, "VQE5"}, {17, "VQE6"}, {18, "VQE7"},
      {19, "VQE8"}}},
    {"DEV\n  1-8",
     {{23, "DEV1"}, {24, "DEV2"}, {25, "DEV3"}, {26, "DEV4"}, {27, "DEV5"}, {28, "DEV6"}, {29, "DEV7"},
      {30, "DEV8"}}},
    {"DEV\n  9-12", {{31, "DEV9"}, {32, "DEV10"}, {33, "DEV11"}, {34, "DEV12"}, {-1, ""}, {-1, ""}, {-1, ""}, {-1, ""}}},
    {"Misc", {{20, "PBUS"}, {21, "GPI"}, {22, "RTR"}, {39, "MCRO"}, {-1, ""}, {-1, ""}, {-1, ""}, {-1, ""}}},
};
ListLayer LayerTbl[kLayers];
bool Tables_Ready = false;
int ModelTrimmed = 0;

int Layer = 0, Layer_redraw = 1;
// While this is 0, notifications change the mirror alone and the LS_ calls are skipped.
int ListLayout = 0;

// A select flag marks a chosen cell; a pushed value above 0 makes the cell draw as pressed.
int EditData_Select[SHOTBOX_GRID_ROWS][8], EditData_Pushed[SHOTBOX_GRID_ROWS][8];
int EditData_SwrAllPushed, EditData_AllPushed;
// EditRef is the region of the first selected cell. EditKnob is 0 for no assign knob, 1 for
// snapshot and 2 for effect; a value other than 0 also means that one extra knob table is on the
// stack.
int EditRef = -1, EditKnob = 0, EditUndoEnable = 0;
int EditRegister_Redraw = 1, EditData_Redraw = 1;

void restore_tables()
{
    std::memcpy(MP2LayerTbl, MP2LayerTblOrg, sizeof MP2LayerTbl);
    std::memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
}

// Copies the masters once. Later calls must not copy again, because that would undo trimming
// already done on the working tables.
void tables_ready()
{
    if (Tables_Ready)
        return;
    restore_tables();
    Tables_Ready = true;
}

// Writes one register to the open list. Two-list layout gets the four fixed columns in both lists,
// while the single list also gets the eight regions of the current layer. With Layer 0, column 5
// is cell 1, region 35, and so shows entry[35].
void fill_row(int i)
{
    const ShotboxRecord &m = Shotbox[i];
    const char *num = NumStr(static_cast<unsigned>(i + 1));
    int lists = ListLayout == 2 ? 2 : 1;
    for (int list = 1; list <= lists; list++) {
        LS_SetData(list, 0, i, num);
        LS_SetData(list, 1, i, m.name);
        LS_SetData(list, 2, i, m.mark);
        LS_SetData(list, 3, i, m.autorun);
    }
    if (ListLayout == 2)
        return;
    for (int c = 0; c < 8; c++) {
        int region = LayerTbl[Layer].cell[c].region;
        // A place without a region is written as empty text, so that nothing from the layer shown
        // before stays in the column.
        LS_SetData(SHOTBOX_LIST1, 4 + c, i, region >= 0 ? m.entry[region] : "");
    }
}

void header()
{
    // The trimmed look applies to the VQE layer only. The lambda captures nothing because the
    // callee takes a plain function pointer; it reads Layer when called.
    regpage_list_header(4, ModelTrimmed && Layer == 2, [](int c) { return LayerTbl[Layer].cell[c].caption; });
}

// Layer, its redraw flag and the layout are handed over as pointers, so the shared list code works
// on this file's own variables.
const RegLists Lists = {
    .count = SHOTBOX_COUNT, .layers = kLayers, .layer = &Layer, .layer_redraw = &Layer_redraw, .layout = &ListLayout,
    .tables_ready = tables_ready, .tab = [](int i) { return LayerTbl[i].tab; }, .header = header,
    .fill = fill_row, .exist = shotbox_set_exist,
};

bool locked(const ShotboxRecord &m) { return m.mark[0] == 'L'; }

int cell_region(int r, int c) { return MP2LayerTbl[r][c].region; }

void edit_trim()
{
    // Starting from the master each time makes the result depend on the present system alone;
    // cells taken out earlier come back if they now exist.
    std::memcpy(MP2LayerTbl, MP2LayerTblOrg, sizeof MP2LayerTbl);
    regpage_edit_trim([](int r, int c) { return &MP2LayerTbl[r][c].region; });
}

// Covers the M/E, P/P, Sub and user cells. Column 4 of row 0 falls inside the test but has no
// region.
bool is_switcher_cell(int r, int c) { return (r == 0 && c < 5) || r == 1 || r == 2; }

// The ALL buttons start at y 370, which is also the top of grid row 5 (120 + 50 * 5), so they
// share that row with its cells.
const RegEditGrid Grid = {
    .rows = SHOTBOX_GRID_ROWS, .all_y = 370, .select = EditData_Select, .pushed = EditData_Pushed,
    .swr_all_pushed = &EditData_SwrAllPushed, .all_pushed = &EditData_AllPushed, .redraw = &EditData_Redraw,
    .region = cell_region, .switcher = is_switcher_cell,
};

// Loads the edit record afresh from the mirror. Edits not yet stored are lost, the selection is
// cleared and Undo is off until something has been kept.
void edit_init()
{
    int sel = ShotboxListSel < 0 ? 0 : ShotboxListSel;
    ShotboxEdit = Shotbox[sel];
    regpage_grid_clear(Grid);
    EditUndoEnable = 0;
    EditRegister_Redraw = EditData_Redraw = 1;
}

int reference() { return regpage_grid_reference(Grid); }

// Keeps at most one assign table on the knob stack: going from snapshot to effect pops the first
// before pushing the second, and mode 0 only pops. The early return stops a repeated call from
// pushing the same table twice.
void set_knob_mode(int mode)
{
    if (mode == EditKnob)
        return;
    if (EditKnob)
        NB_PopTable();
    if (mode == 1)
        NB_PushTable(nb_shotbox_register_store_edit_snapshot);
    else if (mode == 2)
        NB_PushTable(nb_shotbox_register_store_edit_effect);
    EditKnob = mode;
}

// Brings buttons and knob in line with the selection and the edit record, so it has to run after a
// change to either.
void edit_buttons()
{
    bool snap = false, eff = false;
    for (int r = 0; r < SHOTBOX_GRID_ROWS; r++)
        for (int c = 0; c < 8; c++)
            if (EditData_Select[r][c] && cell_region(r, c) >= 0) {
                // One selected cell that accepts a kind is enough to enable its button. PBUS
                // (effect only) together with RTR (snapshot only) enables both.
                snap = snap || MP2LayerTbl[r][c].snapshot;
                eff = eff || MP2LayerTbl[r][c].effect;
            }
    BT_SetDisable(49, snap ? 0 : 1);
    BT_SetDisable(50, eff ? 0 : 1);
    // With a mixed selection the first selected cell decides the knob mode and the lit Assign
    // button. No selection gives an empty entry and thus mode 0.
    EditRef = reference();
    const char *e = EditRef >= 0 ? ShotboxEdit.entry[EditRef] : "";
    if (e[0] == 'S') {
        set_knob_mode(1);
        SendDummyTally("LOCAL@Shotbox@Register@Store/Recall@Edit@Assign#Snapshot");
    } else if (e[0] == 'E') {
        set_knob_mode(2);
        SendDummyTally("LOCAL@Shotbox@Register@Store/Recall@Edit@Assign#Effect");
    } else {
        set_knob_mode(0);
        SendDummyTally("LOCAL@Shotbox@Register@Store/Recall@Edit@Assign#null");
    }
    // Must follow set_knob_mode, which puts knob 3 in place. The letter is skipped, so "S012" sets
    // the knob to 12.
    if (EditKnob)
        NB_SetVar(3, std::atoi(e + 1));
    SendDummyTally(ShotboxEdit.autorun[0] == 'A' ? "LOCAL@Shotbox@Register@Store/Recall@Edit@Auto Run#true"
                                                 : "LOCAL@Shotbox@Register@Store/Recall@Edit@Auto Run#false");
    BT_SetDisable(53, EditUndoEnable ? 0 : 1);
}

// Redraws the register line and the grid separately, each only when its flag is set, and clears
// the flag afterwards.
void edit_paint()
{
    int sel = ShotboxListSel < 0 ? 0 : ShotboxListSel;
    if (EditRegister_Redraw) {
        regpage_edit_title(sel + 1, ShotboxEdit.name, locked(ShotboxEdit));
        TDL_SymbolS(600, 90, "Auto Run", 4, ShotboxEdit.autorun[0] == 'A' ? 0xFFFFFF : 0x000000);
        TDL_UpdateRect(120, 80, 680, 110);
        EditRegister_Redraw = 0;
    }
    if (!EditData_Redraw)
        return;
    for (int r = 0; r < SHOTBOX_GRID_ROWS; r++)
        for (int c = 0; c < 8; c++) {
            // Cells are 60 by 40 pixels at a pitch of 70 by 50: row 2, column 3 covers 330,220 to
            // 389,259.
            int x = 120 + 70 * c, y = 120 + 50 * r;
            int region = cell_region(r, c);
            if (region < 0) {
                // The last two places of row 5 are left unpainted because the SWR ALL and ALL
                // buttons lie there.
                if (!(r == 5 && c >= 6))
                    TDL_FillRectS(x, y, x + 59, y + 39, 0x232328);
                continue;
            }
            bool s = EditData_Select[r][c], p = EditData_Pushed[r][c] > 0;
            regpage_grid_cell_face(x, y, s, p);
            // A pressed cell has its text moved one pixel right and down.
            int d = p ? 1 : 0;
            char cap[16];
            const char *capt = MP2LayerTbl[r][c].caption;
            // "ME1" is drawn as "ME1:", while captions with "Sub" get no colon.
            std::snprintf(cap, sizeof cap, std::strstr(capt, "Sub") ? "%s" : "%s:", capt);
            TDL_SymbolS(x + 5 + d, y + 5 + d, cap, 3, s ? 0x000000 : 0xE48B1B);
            TDL_SymbolS(x + 12 + d, y + 20 + d, ShotboxEdit.entry[region], 4, s ? 0x000000 : 0xFFFFFF);
        }
    // Comes last because this call also brings the finished grid area to the screen.
    regpage_grid_all_buttons(Grid);
    EditData_Redraw = 0;
}

void edit_touch(int x, int y)
{
    if (regpage_grid_touch(Grid, x, y))
        edit_buttons();
}

// Sends nothing when the line does not fit. With entries of four characters the longest line is
// 253 characters, well inside the buffer.
void send_store(int number, const ShotboxRecord &m)
{
    char line[1024];
    if (shotbox_store_line(line, sizeof line, number, m) == 0)
        Net_SendCommand(line);
}

// Acts as a toggle led by the first selected cell. If that cell already holds the pressed kind,
// all selected cells are cleared, whatever they hold. Otherwise each selected cell that accepts
// the kind gets number 001, and cells already of that kind keep their number. With an empty first
// cell, Snapshot turns "E020" into "S001" but leaves "S045".
void edit_assign(const char *value)
{
    // The warning does not stop the assignment in the edit record.
    if (locked(ShotboxEdit))
        regpage_locked_warning();
    int ref = reference();
    // Read before the loop, since the loop changes the reference cell itself and later cells would
    // otherwise be judged by the new letter.
    char L = ref >= 0 ? ShotboxEdit.entry[ref][0] : 0;
    char V = value ? value[0] : 0;
    for (int r = 0; r < SHOTBOX_GRID_ROWS; r++)
        for (int c = 0; c < 8; c++) {
            int region = cell_region(r, c);
            if (region < 0 || !EditData_Select[r][c])
                continue;
            char *e = ShotboxEdit.entry[region];
            if (L != 'S' && V == 'S') {
                if (MP2LayerTbl[r][c].snapshot && e[0] != 'S')
                    ktr_strncpy(e, "S001", 5);
            } else if (L == 'E' || V != 'E') {
                e[0] = 0;
            } else if (MP2LayerTbl[r][c].effect && e[0] != 'E') {
                ktr_strncpy(e, "E001", 5);
            }
        }
    EditData_Redraw = 1;
    // The reference entry may have changed kind, so the knob table and buttons must be chosen
    // again.
    edit_buttons();
}

bool edit_locked() { return locked(ShotboxEdit); }
// Takes the mirror's record, not the edited one, so Undo holds the register as last reported. It
// has to run before a notification brings the newly stored data.
void keep_undo(int index) { ShotboxUndo = Shotbox[index]; }
void send_kept(int number, int undo) { send_store(number, undo ? ShotboxUndo : ShotboxEdit); }
void undo_to_edit() { ShotboxEdit = ShotboxUndo; }

// Gives the turned number to the selected cells that already hold the knob's kind. In snapshot
// mode, value 7 turns "S001" into "S007" and leaves "E020" and empty cells as they are.
void edit_knob(int knob, int v)
{
    if (knob != 3 || !EditKnob)
        return;
    // The limits also keep the number to three digits, so letter, digits and end mark fill the
    // five bytes of an entry exactly.
    if ((EditKnob == 1 && (v < 1 || v > 99)) || (EditKnob == 2 && (v < 1 || v > 399)))
        return;
    char letter = EditKnob == 1 ? 'S' : 'E';
    for (int r = 0; r < SHOTBOX_GRID_ROWS; r++)
        for (int c = 0; c < 8; c++) {
            int region = cell_region(r, c);
            if (region < 0 || !EditData_Select[r][c])
                continue;
            bool allowed = EditKnob == 1 ? MP2LayerTbl[r][c].snapshot : MP2LayerTbl[r][c].effect;
            char *e = ShotboxEdit.entry[region];
            if (allowed && e[0] == letter)
                std::snprintf(e, 5, "%c%03d", letter, v);
        }
    EditData_Redraw = 1;
}

int list_read() { return Net_SendCommand("read Shotbox@Register@Store/Recall@List"); }

// The selected index is the one StorePage uses, so the register picked in the list is the one
// opened for editing.
const RegEditPage EditPage = {
    .grid = &Grid, .list_path = kListPath, .count = SHOTBOX_COUNT, .sel = &ShotboxListSel,
    .knob_mode = &EditKnob, .open = nullptr, .list_tly = shotbox_list_tly,
    .tables_ready = tables_ready, .restore_tables = restore_tables, .trim = edit_trim,
    .init = edit_init, .buttons = edit_buttons, .set_knob_mode = set_knob_mode,
    .paint = edit_paint, .touch = edit_touch, .knob = edit_knob,
    .undo_enable = &EditUndoEnable, .register_redraw = &EditRegister_Redraw, .edit_locked = edit_locked,
    .keep_undo = keep_undo, .send_store = send_kept, .undo_to_edit = undo_to_edit,
};

const RegStorePage StorePage = {
    .who = "shotbox", .list_path = kListPath, .current_path = kCurrentPath,
    .list = SHOTBOX_LIST1, .count = SHOTBOX_COUNT, .sel = &ShotboxListSel, .layer_redraw = &Layer_redraw,
    .list_tly = shotbox_list_tly, .list_read = list_read, .list_close = shotbox_list_close,
    .model_rule = shotbox_model_rule, .single_init = shotbox_single_init,
    .layer_draw = shotbox_layer_draw, .layer_sel = shotbox_layer_sel,
};

} // namespace

// Builds the command by position: an empty entry still gets its comma, as in "#5,true,S001,,E010",
// because the place in the line tells the region. Returns -1 when out is too small, and its
// contents are then incomplete.
int shotbox_store_line(char *out, size_t size, int number, const ShotboxRecord &data)
{
    int n = std::snprintf(out, size, "put Shotbox@Register@Store/Recall@Edit@Store#%d,%s", number,
                          data.autorun[0] == 'A' ? "true" : "false");
    for (int i = 0; i < SHOTBOX_REGIONS; i++) {
        // snprintf returns the length it wanted, which may exceed the buffer. Without this test
        // before each append, out + n would point past the end and size - n would wrap round.
        if (n < 0 || static_cast<size_t>(n) >= size)
            return -1;
        n += std::snprintf(out + n, size - n, ",%s", data.entry[i]);
    }
    return (n < 0 || static_cast<size_t>(n) >= size) ? -1 : 0;
}

int shotbox_layer() { return Layer; }
// Answers from the working table, so a cell that was trimmed away gives -1 just like an empty
// place.
int shotbox_edit_cell(int row, int column)
{
    tables_ready();
    if (row < 0 || row >= SHOTBOX_GRID_ROWS || column < 0 || column >= 8)
        return -1;
    return MP2LayerTbl[row][column].region;
}

// Takes one register from a list notification into the mirror and refreshes its row. A value the
// parser refuses is logged and leaves the mirror unchanged.
int shotbox_list_tly(const char *value)
{
    ShotboxListValue v;
    if (RegisterList_ParseShotbox(value, &v) < 0) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "shotbox: list [%.64s] refused", value ? value : "(null)");
        return -1;
    }
    tables_ready();
    // The parser's number is 1-based and must lie within 1-99 here, as it is used as an index
    // directly.
    ShotboxRecord &m = Shotbox[v.number - 1];
    ktr_strncpy(m.name, v.name, sizeof m.name);
    ktr_strncpy(m.mark, v.mark, sizeof m.mark);
    ktr_strncpy(m.autorun, v.autorun, sizeof m.autorun);
    for (int i = 0; i < SHOTBOX_REGIONS; i++)
        ktr_strncpy(m.entry[i], v.entry[i], sizeof m.entry[i]);
    // Has to come before fill_row, because it may change the mark to "E", which the row then
    // shows.
    shotbox_set_exist(v.number - 1);
    if (ListLayout) {
        fill_row(v.number - 1);
        LS_RedrawData(SHOTBOX_LIST1);
        if (ListLayout == 2)
            LS_RedrawData(SHOTBOX_LIST2);
    }
    return 0;
}

// A register counts as empty when none of its 40 entries has text; its name and auto run do not
// matter. An empty one gets mark "E" in place of the mark it had, a filled one keeps its mark, and
// the open lists get the matching row status.
int shotbox_set_exist(int index)
{
    if (index < 0 || index >= SHOTBOX_COUNT)
        return -1;
    ShotboxRecord &m = Shotbox[index];
    bool empty = true;
    for (int i = 0; i < SHOTBOX_REGIONS; i++)
        if (m.entry[i][0])
            empty = false;
    if (empty)
        ktr_strncpy(m.mark, "E", sizeof m.mark);
    if (ListLayout) {
        LS_SetHStatus(SHOTBOX_LIST1, index, empty ? 1 : 0);
        if (ListLayout == 2)
            LS_SetHStatus(SHOTBOX_LIST2, index, empty ? 1 : 0);
    }
    return 0;
}

int shotbox_single_init() { return regpage_single_init(Lists); }

int shotbox_dual_init() { return regpage_dual_init(Lists); }

int shotbox_layer_draw() { return regpage_layer_draw(Lists); }

int shotbox_layer_sel(int x, int y) { return regpage_layer_sel(Lists, x, y); }

int shotbox_layer_tick() { return regpage_layer_tick(Lists); }

// Cells 2 and 3 of layer 2 are VQE3 and VQE4, the two regions the rule switches off. When the rule
// is lifted the whole list table is copied back; the edit grid has its own trimming and is not
// touched.
int shotbox_model_rule(int on)
{
    tables_ready();
    if (regpage_model_rule(on, &ModelTrimmed, &LayerTbl[2].cell[2].region, &LayerTbl[2].cell[3].region))
        std::memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
    return 0;
}

void Shotbox_ResetState()
{
    std::memset(Shotbox, 0, sizeof Shotbox);
    std::memset(&ShotboxEdit, 0, sizeof ShotboxEdit);
    std::memset(&ShotboxUndo, 0, sizeof ShotboxUndo);
    ShotboxListSel = -1;
    ShotboxListSel1 = ShotboxListSel2 = 0;
    ShotboxListNum = 1;
    ShotboxWOName = 0;
    Layer = 0;
    Layer_redraw = 1;
    ListLayout = 0;
    ModelTrimmed = 0;
    // Cleared first so that the following call really copies the masters again and drops earlier
    // trimming.
    Tables_Ready = false;
    tables_ready();
    EditRef = -1;
    EditKnob = 0;
    EditUndoEnable = 0;
}

// ---- Store/Recall page 6411

int pc_shotbox_register_store_create(int flag) { return regpage_store_create(StorePage, flag); }

int pc_shotbox_register_store_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return regpage_store_proc(StorePage, msg, ax, bx);
}

// ---- Store Edit page 6411.1

int pc_shotbox_register_store_edit_create(int flag) { return regpage_edit_create(EditPage, flag); }

int pc_shotbox_register_store_edit_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    // The shared part sees every message first. The message type must be known before ax and bx
    // are read as text, because only the button message is treated as carrying strings here.
    if (regpage_edit_proc(EditPage, msg, ax, bx) || msg != LMSG_BTNSEL)
        return 0;
    char buf[256];
    // The text after "#" is cut off for the comparison; the chosen value arrives separately in bx.
    const char *p = regpage_cut_path(reinterpret_cast<const char *>(ax), buf, sizeof buf);
    const char *value = reinterpret_cast<const char *>(bx);
    if (!std::strcmp(p, "LOCAL@Shotbox@Register@Store/Recall@Edit@Assign")) {
        edit_assign(value);
    } else if (!std::strcmp(p, "LOCAL@Shotbox@Register@Store/Recall@Edit@Auto Run")) {
        // Flips the state in the edit record and ignores the button's value. The register line is
        // redrawn because it shows Auto Run, and edit_buttons sets the button to match.
        if (ShotboxEdit.autorun[0])
            ShotboxEdit.autorun[0] = 0;
        else
            ktr_strncpy(ShotboxEdit.autorun, "AR", sizeof ShotboxEdit.autorun);
        EditRegister_Redraw = 1;
        edit_buttons();
    } else if (!std::strcmp(p, "LOCAL@Shotbox@Register@Store/Recall@Edit@Store@Store")) {
        regpage_edit_store(EditPage);
    } else if (!std::strcmp(p, "LOCAL@Shotbox@Register@Store/Recall@Edit@Store@Undo")) {
        regpage_edit_undo(EditPage);
    } else if (!std::strcmp(p, "LOCAL@Shotbox@Register@Store/Recall@Edit@Recall")) {
        // Only the register number is sent, so edits that have not been stored play no part in the
        // recall.
        int sel = ShotboxListSel < 0 ? 0 : ShotboxListSel;
        Net_SendCommandFormat("put Shotbox@Register@Store/Recall@Edit@Recall#%d", sel + 1);
    }
    return 0;
}

// From here on notifications update the mirror without touching the list.
int shotbox_list_close()
{
    ListLayout = 0;
    return 0;
}

// The first tab's page id must match PageRow_ShotboxStore; the entry with id 0 and no caption
// closes the table.
TabDef hf_shotbox_register[] = {
    {1, "Store/Recall", 0x64110000, {}}, {2, "Lock", 0x64120000, {}},   {3, "Copy", 0x64130000, {}},
    {4, "Move", 0x64140000, {}},         {5, "Swap", 0x64150000, {}},   {6, "Delete", 0x64160000, {}},
    {7, "Rename", 0x64170000, {}},       {0, nullptr, 0, {}},
};
