// Shotbox registers: mirror, list and layer tabs, Store/Recall page 6411
// and Store Edit page 6411.1.
#include "qx2/pages/registers/shotbox.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/registers/regcache.h"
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
#include <initializer_list>

ShotboxRecord Shotbox[SHOTBOX_COUNT];
ShotboxRecord ShotboxEdit, ShotboxUndo;
int ShotboxListSel = -1, ShotboxListSel1 = 0, ShotboxListSel2 = 0, ShotboxListNum = 1, ShotboxWOName = 0;

const ListDef ls_shotbox_register_store[] = {
    {1, 12, 1, 109, 80, {"No", "Name", "L/E", "AR", "", "", "", "", "", "", "", ""},
     {30, 100, 30, 30, 45, 45, 45, 45, 45, 45, 45, 45}, {}, 0, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

const ButtonDef bt_shotbox_register_store[] = {
    {49, "Edit", nullptr, 6, 602, 448, 686, 513, bt_sel_normal, bt_drw_normal, bt_tly_normal, {"#64110001"}, 0, 0},
    {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0},
};

const ButtonDef bt_shotbox_register_store_edit[] = {
    {49, "Snapshot", "Assign", 3, 112, 448, 196, 513, bt_sel_normal, bt_drw_normal, bt_tly_normal,
     {"LOCAL@Shotbox@Register@Store/Recall@Edit@Assign#Snapshot"}, 0, 0},
    {50, "Effect", "Assign", 3, 210, 448, 294, 513, bt_sel_normal, bt_drw_normal, bt_tly_normal,
     {"LOCAL@Shotbox@Register@Store/Recall@Edit@Assign#Effect"}, 0, 0},
    {51, "Auto Run", nullptr, 1, 308, 448, 392, 513, bt_sel_normal, bt_drw_normal, bt_tly_normal,
     {"LOCAL@Shotbox@Register@Store/Recall@Edit@Auto Run#*"}, 0, 0},
    {52, "Store", "@Store", 4, 406, 448, 490, 513, bt_sel_normal, bt_drw_normal, bt_tly_normal,
     {"LOCAL@Shotbox@Register@Store/Recall@Edit@Store@Store#*"}, 0, 0},
    {53, "Undo", "@Store", 4, 504, 448, 588, 513, bt_sel_normal, bt_drw_normal, bt_tly_normal,
     {"LOCAL@Shotbox@Register@Store/Recall@Edit@Store@Undo#*"}, 0, 0},
    {54, "Recall", nullptr, 4, 602, 448, 686, 513, bt_sel_normal, bt_drw_normal, bt_tly_normal,
     {"LOCAL@Shotbox@Register@Store/Recall@Edit@Recall#*"}, 0, 0},
    {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0},
};

const KnobDef nb_shotbox_register_store[] = {
    {1, "Shotbox Reg", 16, 1, 99, "Panel@Common@Knob0", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_shotbox_register_store_edit[] = {
    {1, "Shotbox Reg", 16, 1, 99, "Panel@Common@Knob0", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};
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

constexpr int kLog = 20;
constexpr char kListPath[] = "Shotbox@Register@Store/Recall@List";
constexpr char kCurrentPath[] = "Shotbox@Register@Store/Recall@Current Register";

struct LayerEntry {
    int32_t region;
    const char *caption;
    int32_t snapshot, effect; // allowed
};

#define C(r, cap, s, e) {r, cap, s, e}
#define NO {-1, "", 0, 0}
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
int ListLayout = 0;

int EditData_Select[SHOTBOX_GRID_ROWS][8], EditData_Pushed[SHOTBOX_GRID_ROWS][8];
int EditData_SwrAllPushed, EditData_AllPushed;
int EditRef = -1, EditKnob = 0, EditUndoEnable = 0;
int EditRegister_Redraw = 1, EditData_Redraw = 1;

void tables_ready()
{
    if (Tables_Ready)
        return;
    std::memcpy(MP2LayerTbl, MP2LayerTblOrg, sizeof MP2LayerTbl);
    std::memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
    Tables_Ready = true;
}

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
        LS_SetData(SHOTBOX_LIST1, 4 + c, i, region >= 0 ? m.entry[region] : "");
    }
}

void header()
{
    for (int c = 0; c < 8; c++) {
        LS_SetHeadStr(SHOTBOX_LIST1, 4 + c, LayerTbl[Layer].cell[c].caption);
        bool off = ModelTrimmed && Layer == 2 && (c == 2 || c == 3);
        LS_HeaderDisable(SHOTBOX_LIST1, 4 + c, off ? 1 : 0);
    }
}

bool locked(const ShotboxRecord &m) { return m.mark[0] == 'L'; }

void current_register(const char *value)
{
    int n = RegisterList_Number(value);
    if (n >= 100 || n < 0) {
        Log_Output(4, kLog, "shotbox: current register %d ignored", n);
        return;
    }
    ShotboxListSel = n - 1;
    LS_SetNowLine(SHOTBOX_LIST1, ShotboxListSel);
    if (ShotboxListSel < 0)
        NB_InvalidVar(1);
    else
        NB_SetVar(1, n);
    BT_SetDisable(49, ShotboxListSel < 0);
}

int cell_region(int r, int c) { return MP2LayerTbl[r][c].region; }

void edit_trim()
{
    std::memcpy(MP2LayerTbl, MP2LayerTblOrg, sizeof MP2LayerTbl);
    if (isSingleProc_DualLink() || SYS_3DMode == 1) {
        MP2LayerTbl[0][2].region = MP2LayerTbl[1][2].region = -1;
        if (SYS_RefSwrType == 32 || SYS_RefSwrType == 128)
            for (int c = 0; c < 3; c++)
                MP2LayerTbl[0][c].region = MP2LayerTbl[1][c].region = -1;
    }
    if (isSingleProc_DualLink_VQE() || SYS_3DMode == 1)
        for (int c : {2, 3, 6, 7})
            MP2LayerTbl[3][c].region = -1;
}

void edit_init()
{
    int sel = ShotboxListSel < 0 ? 0 : ShotboxListSel;
    ShotboxEdit = Shotbox[sel];
    std::memset(EditData_Select, 0, sizeof EditData_Select);
    std::memset(EditData_Pushed, 0, sizeof EditData_Pushed);
    EditData_SwrAllPushed = EditData_AllPushed = 0;
    EditUndoEnable = 0;
    EditRegister_Redraw = EditData_Redraw = 1;
}

// First selected cell with a region (row by row); -1 none.
int reference()
{
    for (int r = 0; r < SHOTBOX_GRID_ROWS; r++)
        for (int c = 0; c < 8; c++)
            if (EditData_Select[r][c] && cell_region(r, c) >= 0)
                return cell_region(r, c);
    return -1;
}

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

void edit_buttons()
{
    bool snap = false, eff = false;
    for (int r = 0; r < SHOTBOX_GRID_ROWS; r++)
        for (int c = 0; c < 8; c++)
            if (EditData_Select[r][c] && cell_region(r, c) >= 0) {
                snap = snap || MP2LayerTbl[r][c].snapshot;
                eff = eff || MP2LayerTbl[r][c].effect;
            }
    BT_SetDisable(49, snap ? 0 : 1);
    BT_SetDisable(50, eff ? 0 : 1);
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
    if (EditKnob)
        NB_SetVar(3, std::atoi(e + 1));
    SendDummyTally(ShotboxEdit.autorun[0] == 'A' ? "LOCAL@Shotbox@Register@Store/Recall@Edit@Auto Run#true"
                                                 : "LOCAL@Shotbox@Register@Store/Recall@Edit@Auto Run#false");
    BT_SetDisable(53, EditUndoEnable ? 0 : 1);
}

void edit_paint()
{
    int sel = ShotboxListSel < 0 ? 0 : ShotboxListSel;
    if (EditRegister_Redraw) {
        TDL_FillRectS(120, 80, 680, 110, 0x00323C);
        char t[40];
        std::snprintf(t, sizeof t, "%d: %s", sel + 1, ShotboxEdit.name);
        TDL_SymbolS(125, 87, t, 8, 0xFFFFFF);
        TDL_SymbolS(550, 90, "Lock", 4, locked(ShotboxEdit) ? 0xFFFFFF : 0x000000);
        TDL_SymbolS(600, 90, "Auto Run", 4, ShotboxEdit.autorun[0] == 'A' ? 0xFFFFFF : 0x000000);
        TDL_UpdateRect(120, 80, 680, 110);
        EditRegister_Redraw = 0;
    }
    if (!EditData_Redraw)
        return;
    for (int r = 0; r < SHOTBOX_GRID_ROWS; r++)
        for (int c = 0; c < 8; c++) {
            int x = 120 + 70 * c, y = 120 + 50 * r;
            int region = cell_region(r, c);
            if (region < 0) {
                if (!(r == 5 && c >= 6))
                    TDL_FillRectS(x, y, x + 59, y + 39, 0x232328);
                continue;
            }
            bool s = EditData_Select[r][c], p = EditData_Pushed[r][c] > 0;
            SDL_Surface *pic = s ? (p ? G_PDs_p1o1 : G_PDs_p0o1) : (p ? G_PDs_p1o0 : G_PDs_p0o0);
            if (pic)
                TDL_PutS(x, y, pic);
            else
                TDL_FillRectS(x, y, x + 59, y + 39, s ? 0xE48B1B : 0x556571);
            int d = p ? 1 : 0;
            char cap[16];
            const char *capt = MP2LayerTbl[r][c].caption;
            std::snprintf(cap, sizeof cap, std::strstr(capt, "Sub") ? "%s" : "%s:", capt);
            TDL_SymbolS(x + 5 + d, y + 5 + d, cap, 3, s ? 0x000000 : 0xE48B1B);
            TDL_SymbolS(x + 12 + d, y + 20 + d, ShotboxEdit.entry[region], 4, s ? 0x000000 : 0xFFFFFF);
        }
    for (int k = 0; k < 2; k++) {
        int x = k ? 610 : 540, Y = 370;
        bool p = (k ? EditData_AllPushed : EditData_SwrAllPushed) > 0;
        SDL_Surface *pic = p ? G_PDs_enter_on : G_PDs_enter_off;
        if (pic)
            TDL_PutS(x, Y, pic);
        TDL_SymbolS(x + 8, Y + 6, k ? "ALL" : "SWR\nALL", 3, 0xFFFFFF);
    }
    TDL_UpdateRect(120, 120, 680, 370 + 39);
    EditData_Redraw = 0;
}

bool is_switcher_cell(int r, int c) { return (r == 0 && c < 5) || r == 1 || r == 2; }

void edit_touch(int x, int y)
{
    const int Y = 370;
    if (x >= 540 && x <= 599 && y >= Y && y <= Y + 38) {
        bool any = false;
        for (int r = 0; r < SHOTBOX_GRID_ROWS; r++)
            for (int c = 0; c < 8; c++)
                if (is_switcher_cell(r, c) && cell_region(r, c) >= 0 && EditData_Select[r][c])
                    any = true;
        for (int r = 0; r < SHOTBOX_GRID_ROWS; r++)
            for (int c = 0; c < 8; c++)
                if (is_switcher_cell(r, c) && cell_region(r, c) >= 0)
                    EditData_Select[r][c] = any ? 0 : 1;
        EditData_SwrAllPushed = 150;
    } else if (x >= 610 && x <= 669 && y >= Y && y <= Y + 38) {
        bool any = false;
        for (int r = 0; r < SHOTBOX_GRID_ROWS; r++)
            for (int c = 0; c < 8; c++)
                if (cell_region(r, c) >= 0 && EditData_Select[r][c])
                    any = true;
        for (int r = 0; r < SHOTBOX_GRID_ROWS; r++)
            for (int c = 0; c < 8; c++)
                if (cell_region(r, c) >= 0)
                    EditData_Select[r][c] = any ? 0 : 1;
        EditData_AllPushed = 150;
    } else {
        if (x < 120 || y < 120)
            return;
        int c = (x - 120) / 70, r = (y - 120) / 50;
        if (c >= 8 || r >= SHOTBOX_GRID_ROWS || x >= 180 + 70 * c || y >= 160 + 50 * r)
            return;
        if (cell_region(r, c) < 0)
            return;
        EditData_Select[r][c] = !EditData_Select[r][c];
        EditData_Pushed[r][c] = 150;
    }
    EditData_Redraw = 1;
    edit_buttons();
}

void send_store(int number, const ShotboxRecord &m)
{
    char line[1024];
    if (shotbox_store_line(line, sizeof line, number, m) == 0)
        Net_SendCommand(line);
}

void edit_assign(const char *value)
{
    if (locked(ShotboxEdit))
        PaneMessage_Create("Warning", 1,
                           "This operation will be cancelled, because the\nregister is locked.\n\nPlease change the "
                           "register status to be\nunlocked first.");
    int ref = reference();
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
    edit_buttons();
}

void edit_store()
{
    if (locked(ShotboxEdit)) {
        PaneMessage_Create("Error", 2,
                           "This operation is cancelled, because the\nregister is locked.\n\nPlease change the register "
                           "status to be\nunlocked first.");
        return;
    }
    int sel = ShotboxListSel < 0 ? 0 : ShotboxListSel;
    ShotboxUndo = Shotbox[sel];
    EditUndoEnable = 1;
    send_store(sel + 1, ShotboxEdit);
    edit_buttons();
}

void edit_undo()
{
    if (!EditUndoEnable)
        return;
    int sel = ShotboxListSel < 0 ? 0 : ShotboxListSel;
    send_store(sel + 1, ShotboxUndo);
    ShotboxEdit = ShotboxUndo;
    ShotboxUndo = Shotbox[sel];
    EditRegister_Redraw = EditData_Redraw = 1;
    edit_buttons();
}

void edit_knob(int knob, int v)
{
    if (knob == 1) {
        if (v < 1 || v > SHOTBOX_COUNT)
            return;
        ShotboxListSel = v - 1;
        edit_init();
        edit_buttons();
        return;
    }
    if (knob != 3 || !EditKnob)
        return;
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

const char *cut_path(const char *cmd, char *buf, size_t size)
{
    ktr_strncpy(buf, cmd ? cmd : "", static_cast<unsigned>(size));
    if (char *h = std::strchr(buf, '#'))
        *h = 0;
    return buf;
}

} // namespace

int shotbox_store_line(char *out, size_t size, int number, const ShotboxRecord &data)
{
    int n = std::snprintf(out, size, "put Shotbox@Register@Store/Recall@Edit@Store#%d,%s", number,
                          data.autorun[0] == 'A' ? "true" : "false");
    for (int i = 0; i < SHOTBOX_REGIONS; i++) {
        if (n < 0 || static_cast<size_t>(n) >= size)
            return -1;
        n += std::snprintf(out + n, size - n, ",%s", data.entry[i]);
    }
    return (n < 0 || static_cast<size_t>(n) >= size) ? -1 : 0;
}

int shotbox_layer() { return Layer; }
int shotbox_edit_cell(int row, int column)
{
    tables_ready();
    if (row < 0 || row >= SHOTBOX_GRID_ROWS || column < 0 || column >= 8)
        return -1;
    return MP2LayerTbl[row][column].region;
}

int shotbox_list_tly(const char *value)
{
    ShotboxListValue v;
    if (RegisterList_ParseShotbox(value, &v) < 0) {
        Log_Output(3, kLog, "shotbox: list [%.64s] refused", value ? value : "(null)");
        return -1;
    }
    tables_ready();
    ShotboxRecord &m = Shotbox[v.number - 1];
    ktr_strncpy(m.name, v.name, sizeof m.name);
    ktr_strncpy(m.mark, v.mark, sizeof m.mark);
    ktr_strncpy(m.autorun, v.autorun, sizeof m.autorun);
    for (int i = 0; i < SHOTBOX_REGIONS; i++)
        ktr_strncpy(m.entry[i], v.entry[i], sizeof m.entry[i]);
    shotbox_set_exist(v.number - 1);
    if (ListLayout) {
        fill_row(v.number - 1);
        LS_RedrawData(SHOTBOX_LIST1);
        if (ListLayout == 2)
            LS_RedrawData(SHOTBOX_LIST2);
    }
    return 0;
}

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

int shotbox_single_init()
{
    tables_ready();
    ListLayout = 1;
    header();
    LS_SetNData(SHOTBOX_LIST1, SHOTBOX_COUNT);
    for (int i = 0; i < SHOTBOX_COUNT; i++) {
        fill_row(i);
        shotbox_set_exist(i);
    }
    LS_RedrawData(SHOTBOX_LIST1);
    Layer_redraw = 1;
    return 0;
}

int shotbox_dual_init()
{
    tables_ready();
    ListLayout = 2;
    LS_SetNData(SHOTBOX_LIST1, SHOTBOX_COUNT);
    LS_SetNData(SHOTBOX_LIST2, SHOTBOX_COUNT);
    for (int i = 0; i < SHOTBOX_COUNT; i++) {
        fill_row(i);
        shotbox_set_exist(i);
    }
    LS_RedrawData(SHOTBOX_LIST1);
    LS_RedrawData(SHOTBOX_LIST2);
    return 0;
}

int shotbox_layer_draw()
{
    tables_ready();
    for (int i = 0; i < kLayers; i++) {
        bool on = i == Layer;
        SDL_Surface *pic = on ? G_PSELm_on : G_PSELm_off;
        if (pic)
            TDL_PutS(130 + 70 * i, 370, pic);
        if (on)
            TDL_SymbolS(138 + 70 * i, 381, LayerTbl[i].tab, 4, 0x000000);
        else
            TDL_SymbolS(137 + 70 * i, 380, LayerTbl[i].tab, 4, 0xFFFFFF);
    }
    TDL_UpdateRect(130, 370, 130 + 70 * kLayers, 415);
    Layer_redraw = 0;
    return 0;
}

int shotbox_layer_sel(int x, int y)
{
    if (y < 370 || y > 415)
        return 0;
    for (int i = 0; i < kLayers; i++)
        if (x >= 130 + 70 * i && x < 190 + 70 * i) {
            Layer = i;
            if (ListLayout == 1)
                shotbox_single_init();
            Layer_redraw = 1;
            return 1;
        }
    return 0;
}

int shotbox_layer_tick()
{
    if (Layer_redraw && ListLayout == 1)
        shotbox_layer_draw();
    return 0;
}

int shotbox_model_rule(int on)
{
    tables_ready();
    if (on) {
        if (GL_VqeModel[0] == 5) {
            LayerTbl[2].cell[2].region = -1;
            LayerTbl[2].cell[3].region = -1;
            ModelTrimmed = 1;
        }
    } else if (ModelTrimmed) {
        std::memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
        ModelTrimmed = 0;
    }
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
    Tables_Ready = false;
    tables_ready();
    EditRef = -1;
    EditKnob = 0;
    EditUndoEnable = 0;
}

// ---- Store/Recall page 6411

int pc_shotbox_register_store_create(int flag)
{
    if (!flag) {
        Net_SendCommand("remove Shotbox@Register@Store/Recall@Current Register");
        shotbox_model_rule(0);
        ListLayout = 0;
        return 1;
    }
    shotbox_model_rule(1);
    shotbox_single_init();
    Net_SendCommand("read Shotbox@Register@Store/Recall@List");
    Net_SendCommand("add Shotbox@Register@Store/Recall@Current Register");
    if (ShotboxListSel >= 0) {
        LS_SetNowLine(SHOTBOX_LIST1, ShotboxListSel);
        NB_SetVar(1, ShotboxListSel + 1);
    } else {
        NB_InvalidVar(1);
    }
    BT_SetDisable(49, ShotboxListSel < 0);
    shotbox_layer_draw();
    return 0;
}

int pc_shotbox_register_store_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (Layer_redraw)
            shotbox_layer_draw();
        break;
    case MSG_TOUCHDOWN: shotbox_layer_sel(static_cast<int>(ax), static_cast<int>(bx)); break;
    case MSG_COMMAND: {
        const char *path = reinterpret_cast<const char *>(ax);
        const char *value = reinterpret_cast<const char *>(bx);
        if (!path)
            break;
        if (!std::strcmp(path, kListPath))
            shotbox_list_tly(value);
        else if (!std::strcmp(path, kCurrentPath))
            current_register(value ? value : "");
        break;
    }
    case LMSG_LISTSEL:
        if (ax != SHOTBOX_LIST1 || bx < 0 || bx >= SHOTBOX_COUNT)
            break;
        ShotboxListSel = static_cast<int>(bx);
        NB_SetVar(1, bx + 1);
        BT_SetDisable(49, 0);
        break;
    case LMSG_KNOBVAR:
        if (ax != 1 || bx < 1 || bx > SHOTBOX_COUNT)
            break;
        ShotboxListSel = static_cast<int>(bx) - 1;
        LS_SetNowLine(SHOTBOX_LIST1, ShotboxListSel);
        BT_SetDisable(49, 0);
        break;
    default: break;
    }
    return 0;
}

// ---- Store Edit page 6411.1

int pc_shotbox_register_store_edit_create(int flag)
{
    tables_ready();
    if (!flag) {
        set_knob_mode(0);
        std::memcpy(MP2LayerTbl, MP2LayerTblOrg, sizeof MP2LayerTbl);
        std::memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
        return 1;
    }
    edit_trim();
    if (ShotboxListSel < 0)
        ShotboxListSel = 0;
    NB_SetVar(1, ShotboxListSel + 1);
    edit_init();
    EditKnob = 0;
    edit_buttons();
    edit_paint();
    return 0;
}

int pc_shotbox_register_store_edit_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK: {
        int ms = static_cast<int>(ax);
        int *all[] = {&EditData_SwrAllPushed, &EditData_AllPushed};
        for (int r = 0; r < SHOTBOX_GRID_ROWS; r++)
            for (int c = 0; c < 8; c++)
                if (EditData_Pushed[r][c] > 0 && (EditData_Pushed[r][c] -= ms) <= 0) {
                    EditData_Pushed[r][c] = 0;
                    EditData_Redraw = 1;
                }
        for (int *p : all)
            if (*p > 0 && (*p -= ms) <= 0) {
                *p = 0;
                EditData_Redraw = 1;
            }
        edit_paint();
        break;
    }
    case MSG_TOUCHDOWN: edit_touch(static_cast<int>(ax), static_cast<int>(bx)); break;
    case MSG_COMMAND: {
        const char *path = reinterpret_cast<const char *>(ax);
        if (path && !std::strcmp(path, kListPath))
            shotbox_list_tly(reinterpret_cast<const char *>(bx));
        break;
    }
    case LMSG_BTNSEL: {
        char buf[256];
        const char *p = cut_path(reinterpret_cast<const char *>(ax), buf, sizeof buf);
        const char *value = reinterpret_cast<const char *>(bx);
        if (!std::strcmp(p, "LOCAL@Shotbox@Register@Store/Recall@Edit@Assign")) {
            edit_assign(value);
        } else if (!std::strcmp(p, "LOCAL@Shotbox@Register@Store/Recall@Edit@Auto Run")) {
            if (ShotboxEdit.autorun[0])
                ShotboxEdit.autorun[0] = 0;
            else
                ktr_strncpy(ShotboxEdit.autorun, "AR", sizeof ShotboxEdit.autorun);
            EditRegister_Redraw = 1;
            edit_buttons();
        } else if (!std::strcmp(p, "LOCAL@Shotbox@Register@Store/Recall@Edit@Store@Store")) {
            edit_store();
        } else if (!std::strcmp(p, "LOCAL@Shotbox@Register@Store/Recall@Edit@Store@Undo")) {
            edit_undo();
        } else if (!std::strcmp(p, "LOCAL@Shotbox@Register@Store/Recall@Edit@Recall")) {
            int sel = ShotboxListSel < 0 ? 0 : ShotboxListSel;
            Net_SendCommandFormat("put Shotbox@Register@Store/Recall@Edit@Recall#%d", sel + 1);
        }
        break;
    }
    case LMSG_KNOBVAR: edit_knob(static_cast<int>(ax), static_cast<int>(bx)); break;
    default: break;
    }
    return 0;
}

int shotbox_list_close()
{
    ListLayout = 0;
    return 0;
}

TabDef hf_shotbox_register[] = {
    {1, "Store/Recall", 0x64110000, {}}, {2, "Lock", 0x64120000, {}},   {3, "Copy", 0x64130000, {}},
    {4, "Move", 0x64140000, {}},         {5, "Swap", 0x64150000, {}},   {6, "Delete", 0x64160000, {}},
    {7, "Rename", 0x64170000, {}},       {0, nullptr, 0, {}},
};
