// The 10 Key Region Assign page (7321.7): the panel's numeric key block
// drawn as a grid of cells in the layout of the panel model, up to four
// regions assigned to each button, and All Select mode, in which touching a
// button selects or deselects on the panel every region assigned to it.
#include "qx2/pages/engsetup/config/panel_config.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/pages/keyframe/tenkey_region.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Draws the numeric key grid, lists the regions of the button being edited and turns touches into
// commands to the panel. Touches and Set notifications change shared state and raise redraw flags,
// and tick does the painting they ask for, while select_tly and allselect_tly paint cells at once.
// An edit goes out as a put, and the records in BtnNo take the new regions when set_tly receives a
// Set notification. The layout has to be settled by layout_of_panel before cells are drawn or
// numbered, because the region table, the cell rectangles and RegBtnMax follow from it.
#define TK_PATH "Engineering Setup@Panel@Config@10 Key Region Assign"

// The key-frame Region Select page keeps cells of its own under some of
// these names.
namespace tenkey {
// RegBtn_select follows touches and, in All Select mode, lamp updates, while BtnNoSet is the
// button whose slots Set and Clear edit. RegBtn_redraw asks tick to act on a touch;
// RegBtn_try_redraw asks it to repaint after new assignments.
int RegAllSelect = 0, BtnNoSet = 0, RegBtn_select = 0, RegBtn_change = 0, RegBtn_redraw = 0, RegBtn_try_redraw = 0;
// Allsel_pushed counts down after a touch in All Select mode and then raises Allsel_redraw for the
// following tick. RegBtnMax counts the region buttons only, so it is also the index of the All
// Select cell on layouts that have one.
int Allsel_pushed = 0, Allsel_redraw = 0, BtnRegionAssignSel = 0, BtnAssignSelect = 0, RegBtnMax = 22;
} // namespace tenkey
using namespace tenkey;

namespace {

constexpr const char *PanelConfig10KeyRegionAssignPath = TK_PATH;
// Indexed by TenKey_VorlaPadSel. vorlapadsel compares the selector's value with these texts
// exactly, so they must stay equal to the values after the # in buttons 53 and 54.
constexpr const char *VorlaPadSel_Text[2] = {"Region Sel", "Memory Recall"};

struct ListRow {
    char number[4];
    char name[16];
};
// BtnRegAssi holds the slot names as list1 last filled them, and set_or_clear builds its put from
// them. list1 therefore has to run after BtnNoSet changes, or the names of another button would be
// sent.
ListRow BtnRegAssi[4], BtnAssign[41];
int RegionRowOf[41]; // region table row of each Region list row
int RegionRows = 0;

enum Look { OFF, ON, ORG_OFF, ORG_ON };

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }
bool vorla() { return GL_GXN_Mode == 2; }
bool memrcl() { return vorla() && TenKey_VorlaPadSel == 1; }
bool locked() { return SwrSetup_IsLocked() != 0; }

const CellRect *cells()
{
    if (GL_GXN_Mode == 1)
        return RegBtnRect_2444;
    if (vorla())
        return memrcl() ? RegBtnRect_6444E_MemRcl : RegBtnRect_6444E_RegSel;
    return RegBtnRect;
}
// The All Select cell's index, -1 where the area has none.
int allsel_cell() { return memrcl() ? -1 : RegBtnMax; }
// Gives 23, 13 or 8 cells with All Select, and 15 in the Memory Recall area.
int cell_count() { return RegBtnMax + (memrcl() ? 0 : 1); }
const RegionNameRow *table() { return GL_GXN_Mode == 1 ? SL_RegName2444Tbl : SL_RegNameTbl; }
int assignable() { return GL_GXN_Mode == 1 ? SL_btnassign2444max : SL_btnassignmax; }
int lookup_rows() { return GL_GXN_Mode == 1 ? 41 : 42; }
// The highest region id that set_tly keeps and select_tly accepts. It stays below 255, which marks
// an empty slot.
int kept_max() { return vorla() ? 129 : 108; }
// The two pad areas share one numbering, with 1 to 7 in the Region Sel area. In the Memory Recall
// area cell 0 is button 8 and cell 14 is button 22; set_tly undoes the same shift.
int number_offset() { return memrcl() ? 7 : 0; }

// Depends on memrcl(), so GL_GXN_Mode and TenKey_VorlaPadSel must be up to date before send_gxn is
// called.
const char *gxn_value()
{
    if (GL_GXN_Mode == 1)
        return "true";
    if (vorla())
        return memrcl() ? "6444EMemRcl" : "6444ERegSel";
    return "false";
}

// The caption of a cell: its first assigned slot's.
const char *caption_of(int i)
{
    if (i == allsel_cell())
        return BtnNo[i].caption[0];
    // With slot ids 255, 12, 255, 30 the second slot's caption is shown.
    for (int s = 0; s < 4; s++)
        if (BtnNo[i].region[s] != 255)
            return BtnNo[i].caption[s];
    return "";
}

void draw_cell(int i, Look look, uint32_t text)
{
    // The test also stops the -1 that allsel_cell() gives where there is no such cell.
    if (!in(i, 0, cell_count() - 1))
        return;
    const CellRect &r = cells()[i];
    SDL_Surface *pic[4] = {G_PSELs_off, G_PSELs_on, G_PSELs_org_off, G_PSELs_org_on};
    if (memrcl()) {
        pic[0] = G_PSELs_vorla_off, pic[1] = G_PSELs_vorla_on, pic[2] = G_PSELs_vorla_org_off;
        pic[3] = G_PSELs_vorla_org_on;
    }
    TDL_PutS(r.left, r.top, pic[look]);
    TDL_SymbolCS(r.left, r.top, r.right, r.bottom, caption_of(i), 3, text);
    TDL_UpdateRect(r.left, r.top, r.right, r.bottom);
}
void draw_off(int i) { draw_cell(i, OFF, 0xFFFFFF); }
void draw_on(int i) { draw_cell(i, ON, 0x00DDD4); }
void draw_lamp(int i) { BtnNo[i].lamp ? draw_cell(i, ORG_OFF, 0x000000) : draw_off(i); }

void clear_cell(int i)
{
    const CellRect &r = cells()[i];
    TDL_FillRectS(r.left, r.top, r.right, r.bottom, 0x100E18);
}

void inject(const char *line) { SendDummyTally(line); }

void list1()
{
    // An index outside the region buttons shows button 0, so the record that carries the All
    // Select caption is not listed as a button.
    const int b = in(BtnNoSet, 0, RegBtnMax - 1) ? BtnNoSet : 0;
    for (int s = 0; s < 4; s++) {
        ktr_strncpy(BtnRegAssi[s].number, NumStr(static_cast<unsigned>(s + 1)), sizeof BtnRegAssi[s].number);
        ktr_strncpy(BtnRegAssi[s].name, BtnNo[b].name[s], sizeof BtnRegAssi[s].name);
        LS_SetData(1, 0, s, BtnRegAssi[s].number);
        LS_SetData(1, 1, s, BtnRegAssi[s].name);
    }
}

void list2()
{
    LS_ClearData(2);
    RegionRows = 0;
    const RegionNameRow *t = table();
    // Rows are numbered after the skip, so the list has no gaps: with one row left out before it,
    // table row 20 becomes list row 19 and is shown as 20. The limit of 41 is the size of
    // BtnAssign.
    for (int r = 0; r < assignable() && RegionRows < 41; r++) {
        if (SYS_TargetSwrType == 256 && (!std::strcmp(t[r].name, "VQE3") || !std::strcmp(t[r].name, "VQE4")))
            continue;
        ListRow &l = BtnAssign[RegionRows];
        ktr_strncpy(l.number, NumStr(static_cast<unsigned>(RegionRows + 1)), sizeof l.number);
        ktr_strncpy(l.name, t[r].name, sizeof l.name);
        RegionRowOf[RegionRows] = r;
        LS_SetData(2, 0, RegionRows, l.number);
        LS_SetData(2, 1, RegionRows, l.name);
        RegionRows++;
    }
}

// An empty result means that no valid row is chosen, and set_or_clear then sends nothing for a
// Set.
const char *chosen_region()
{
    return in(BtnAssignSelect, 0, RegionRows - 1) ? BtnAssign[BtnAssignSelect].name : "";
}

void reset_records()
{
    // RegBtnMax must already be that of the new layout. Going from 7 buttons to 15, record 7 turns
    // from All Select into an ordinary button, and its old caption is wiped here.
    for (int i = 0; i < RegBtnMax; i++) {
        RegionButton &b = BtnNo[i];
        ktr_strncpy(b.label, NumStr(static_cast<unsigned>(i + 1)), sizeof b.label);
        for (int s = 0; s < 4; s++) {
            b.caption[s][0] = '\0';
            ktr_strncpy(b.name[s], "No Assign", sizeof b.name[s]);
        }
        b.lamp = 0;
    }
}

// All Select has no regions of its own, so its caption borrows slot 0 of the record just past the
// buttons, where caption_of looks for it.
void store_allselect_caption()
{
    if (RegBtnMax < REGBTN_RECORDS)
        ktr_strncpy(BtnNo[RegBtnMax].caption[0], "All\nSelect", sizeof BtnNo[RegBtnMax].caption[0]);
}

// Greys Set on layout 2 so that MASTER can only go into the first slot and a button already
// holding it takes nothing in the others. With MASTER chosen, slot row 0 leaves Set usable and
// slot row 1 disables it. It does nothing while locked, since it could otherwise enable Set again.
void regall_10keybutton_set_grayout(int cell)
{
    if (!vorla() || locked() || !in(cell, 0, RegBtnMax))
        return;
    bool off = false;
    if (RegAllSelect)
        off = true;
    else if (BtnRegionAssignSel != 0)
        off = !std::strcmp(chosen_region(), "MASTER") || !std::strcmp(BtnNo[cell].caption[0], "MSTR");
    BT_SetDisable(49, off ? 1 : 0);
}

void send_gxn() { Net_SendCommandFormat("put %s@Gxn#%s", PanelConfig10KeyRegionAssignPath, gxn_value()); }

void read_buttons()
{
    for (int i = 0; i < RegBtnMax; i++)
        Net_SendCommandFormat("read %s@Set@%d", PanelConfig10KeyRegionAssignPath, i + 1 + number_offset());
}

void draw_grid()
{
    for (int i = 0; i < RegBtnMax; i++) {
        clear_cell(i);
        draw_off(i);
    }
    for (int i = 0; i < RegBtnMax; i++)
        RegBtn_draw_label(cells()[i], BtnNo[i]);
    // draw_cell refreshes only the cell itself, so the strip 14 above it and 20 beyond its right
    // edge is refreshed separately once the labels are drawn.
    for (int i = 0; i < RegBtnMax; i++)
        TDL_UpdateRect(cells()[i].left, cells()[i].top - 14, cells()[i].right + 20, cells()[i].top);
    store_allselect_caption();
    if (allsel_cell() >= 0)
        draw_off(allsel_cell());
}

void select_sends(const char *verb)
{
    const RegionNameRow *t = table();
    for (int r = 0; r < assignable(); r++)
        Net_SendCommandFormat("%s %s@Select@%d", verb, PanelConfig10KeyRegionAssignPath, t[r].id);
}

void toggle_allselect()
{
    // The flag is raised before the subscriptions go out because select_tly drops notifications
    // while it is 0. For the same reason the lamps are cleared by hand on leaving: no later
    // notification would put them out.
    if (!RegAllSelect) {
        RegAllSelect = 1;
        inject("LOCAL@All Select#true");
        select_sends("add");
    } else {
        RegAllSelect = 0;
        inject("LOCAL@All Select#false");
        select_sends("remove");
        for (int i = 0; i < RegBtnMax; i++)
            BtnNo[i].lamp = 0;
    }
}

// The old button is painted off before BtnNoSet moves, while its index is still known. The slot
// choice then returns to the first row in the list, the knob and BtnRegionAssignSel together, and
// the greying comes last because it reads that choice.
void normal_touch()
{
    if (RegBtn_select == allsel_cell()) {
        draw_cell(RegBtn_select, ORG_ON, 0x000000);
        toggle_allselect();
    } else {
        draw_off(BtnNoSet);
        draw_on(RegBtn_select);
        BtnNoSet = RegBtn_select;
        LS_SetNowLine(1, 0);
        BtnRegionAssignSel = 0;
        NB_SetVar(1, 1);
        regall_10keybutton_set_grayout(BtnNoSet);
    }
    RegBtn_redraw = 0;
}

// All regions of a button are sent the same way, opposite to its lamp. With regions 3 and 7
// assigned and only 3 selected the lamp is on, so both are put false; a touch once the lamp is off
// puts both true. The lamp itself changes only when select_tly hears back.
void allselect_touch()
{
    const int c = RegBtn_select;
    if (c != allsel_cell() && in(c, 0, RegBtnMax - 1) && BtnNo[c].lamp)
        draw_cell(c, ORG_ON, 0x000000);
    else
        draw_cell(c, c == allsel_cell() ? ORG_ON : ON, c == allsel_cell() ? 0x000000 : 0xFFFFFF);
    if (c != allsel_cell() && in(c, 0, RegBtnMax - 1))
        for (int s = 0; s < 4; s++)
            if (BtnNo[c].region[s] != 255)
                Net_SendCommandFormat("put %s@Select@%d#%s", PanelConfig10KeyRegionAssignPath, BtnNo[c].region[s],
                                      BtnNo[c].lamp ? "false" : "true");
    BtnNoSet = in(c, 0, RegBtnMax - 1) ? c : BtnNoSet;
    RegBtn_redraw = 0;
    // Keeps the pressed look for a while. The countdown at the end of tick already runs in this
    // same tick, so with 50 elapsed per tick the third one reaches 0 and raises Allsel_redraw, and
    // the fourth restores the cell.
    Allsel_pushed = 150;
}

void tick(int elapsed)
{
    if (RegBtn_redraw) {
        RegAllSelect ? allselect_touch() : normal_touch();
        RegBtnSel_assign_disp();
        list1();
    }
    if (RegBtn_try_redraw) {
        // In All Select mode the cells show lamps, which this repaint would replace with the plain
        // look, so they are left alone.
        if (!RegAllSelect) {
            for (int i = 0; i < RegBtnMax; i++) {
                clear_cell(i);
                i == BtnNoSet ? draw_on(i) : draw_off(i);
            }
            if (allsel_cell() >= 0)
                draw_off(allsel_cell());
            regall_10keybutton_set_grayout(BtnNoSet);
        }
        RegBtnSel_assign_disp();
        list1();
        RegBtn_try_redraw = 0;
    }
    if (Allsel_redraw) {
        Allsel_redraw = 0;
        // Leaving All Select happens here, after the pressed look has run out, whereas entering it
        // happens at once in normal_touch.
        if (RegBtn_select == allsel_cell()) {
            draw_off(RegBtn_select);
            toggle_allselect();
        } else if (in(RegBtn_select, 0, RegBtnMax - 1)) {
            draw_lamp(RegBtn_select);
        }
        list1();
    }
    if (Allsel_pushed) {
        Allsel_pushed -= elapsed;
        if (Allsel_pushed <= 0) {
            Allsel_redraw = 1;
            Allsel_pushed = 0;
        }
    }
}

void touch(int x, int y)
{
    if (locked())
        return;
    // A cell owns its left and top edges but not its right and bottom ones, so a touch on an edge
    // shared by two cells hits just one of them.
    const CellRect *r = cells();
    for (int i = 0; i < cell_count(); i++)
        if (r[i].left <= x && x < r[i].right && r[i].top <= y && y < r[i].bottom) {
            const int before = RegBtn_select;
            RegBtn_select = i;
            // On layout 2 a second touch on the same cell is ignored outside All Select mode, so
            // the slot row is not sent back to the first. In All Select mode it has to count,
            // since it flips the regions back.
            if (!vorla() || i != before || RegAllSelect)
                RegBtn_redraw = 1;
            return;
        }
}

// The injected All Select state.
void allselect_tly(const char *value)
{
    // Zeroed before the painting, because the draw_on below lights the button that RegBtn_change
    // names, here button 0.
    BtnNoSet = RegBtn_select = RegBtn_change = RegBtn_redraw = 0;
    const bool on = !std::strcmp(value, "true");
    if (on) {
        for (int i = 0; i < RegBtnMax; i++)
            draw_lamp(i);
        if (allsel_cell() >= 0)
            draw_cell(allsel_cell(), ORG_OFF, 0x000000);
    } else {
        for (int i = 0; i < RegBtnMax; i++)
            draw_off(i);
        if (allsel_cell() >= 0)
            draw_off(allsel_cell());
        draw_on(RegBtn_change);
    }
    // While locked, Set and Clear were disabled when the page opened, and a false state arriving
    // here would enable them again.
    if (!locked()) {
        BT_SetDisable(49, on ? 1 : 0);
        BT_SetDisable(50, on ? 1 : 0);
    }
    for (int s = 0; s < 4; s++)
        LS_SetHStatus(1, s, on ? 1 : 0);
    for (int r = 0; r < RegBtn_Knob_Max; r++)
        LS_SetHStatus(2, r, on ? 1 : 0);
    list1();
}

void set_tly(int n, const char *value)
{
    int b = -1;
    // Numbers belonging to the other pad area are dropped. In the Memory Recall area 10 becomes
    // cell 2 and 3 is ignored; in the Region Sel area 3 becomes cell 2 and 10 is ignored.
    if (memrcl())
        b = in(n, 8, 22) ? n - 8 : -1;
    else if (vorla())
        b = in(n, 1, 7) ? n - 1 : -1;
    else
        b = in(n, 1, RegBtnMax) ? n - 1 : -1;
    if (b < 0)
        return;
    char buf[128];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[5];
    // A value that does not split into exactly four names leaves the record untouched.
    if (SplitVars(buf, f, 5) != 4)
        return;
    RegionButton &btn = BtnNo[b];
    const RegionNameRow *t = table();
    bool matched[4] = {false, false, false, false};
    int nmatched = 0, assigned = 0;
    // The inner loop goes on after a match, so one name given for two slots fills both. A row
    // whose id is 255 counts as matched but not as assigned.
    for (int r = 0; r < lookup_rows() && nmatched < 4; r++)
        for (int s = 0; s < 4; s++) {
            if (matched[s] || std::strcmp(f[s], t[r].name) != 0)
                continue;
            ktr_strncpy(btn.caption[s], t[r].caption, sizeof btn.caption[s]);
            ktr_strncpy(btn.name[s], t[r].name, sizeof btn.name[s]);
            btn.region[s] = t[r].id;
            matched[s] = true;
            nmatched++;
            if (t[r].id != 255)
                assigned++;
        }
    if (nmatched == 4) {
        // Assignments that change during All Select mode are subscribed here, so that select_tly
        // also hears about regions new to the button.
        if (RegAllSelect)
            for (int s = 0; s < 4; s++)
                if (btn.region[s] != 255)
                    Net_SendCommandFormat("add %s@Select@%d", PanelConfig10KeyRegionAssignPath, btn.region[s]);
    } else {
        for (int s = 0; s < 4; s++) {
            if (matched[s])
                continue;
            // A name missing from the table does not empty the slot if it already holds a valid
            // region: an id of 12 stays and is counted, while 255 becomes No Assign.
            if (!in(btn.region[s], 0, kept_max())) {
                btn.caption[s][0] = '\0';
                ktr_strncpy(btn.name[s], "No Assign", sizeof btn.name[s]);
                btn.region[s] = 255;
            } else {
                assigned++;
            }
        }
    }
    btn.count = assigned;
    RegBtn_change = b;
    RegBtn_try_redraw = 1;
}

void select_tly(int region, const char *value)
{
    if (!RegAllSelect || !in(region, 0, kept_max()))
        return;
    const bool on = !std::strcmp(value, "true");
    for (int i = 0; i < RegBtnMax; i++) {
        RegionButton &b = BtnNo[i];
        // The lamp is on while at least one assigned region is selected. With regions 3 and 7 both
        // selected, a false for 3 leaves it on and a false for 7 then puts it out. Buttons that do
        // not hold the region are not repainted, apart from those with no region at all, whose
        // lamp is forced off.
        bool none = true, holds = false, any = false;
        for (int s = 0; s < 4; s++) {
            if (b.region[s] != 255)
                none = false;
            if (b.region[s] == region) {
                b.selected[s] = on;
                holds = true;
            } else if (b.region[s] == 255) {
                b.selected[s] = 0;
            }
            any = any || (b.region[s] != 255 && b.selected[s]);
        }
        if (none) {
            b.lamp = 0;
            draw_lamp(i);
        } else if (holds) {
            b.lamp = any ? 1 : 0;
            RegBtn_select = i;
            draw_lamp(i);
        }
    }
}

// Changes one slot but sends all four, as a put carries the whole button. Nothing is stored in
// BtnNo here.
void set_or_clear(bool set)
{
    if (RegAllSelect || !in(BtnNoSet, 0, RegBtnMax - 1))
        return;
    char names[4][16];
    for (int s = 0; s < 4; s++)
        ktr_strncpy(names[s], BtnRegAssi[s].name, sizeof names[s]);
    const int slot = in(BtnRegionAssignSel, 0, 3) ? BtnRegionAssignSel : 0;
    // MASTER in the first slot stands alone, so the other three are emptied both on screen and in
    // the command. For cell 0 the put ends in MASTER,No Assign,No Assign,No Assign.
    if (set && !std::strcmp(chosen_region(), "MASTER") && slot == 0)
        for (int s = 1; s < 4; s++) {
            ktr_strncpy(names[s], "No Assign", sizeof names[s]);
            LS_SetData(1, 1, s, "No Assign");
        }
    if (set && !chosen_region()[0])
        return;
    ktr_strncpy(names[slot], set ? chosen_region() : "No Assign", sizeof names[slot]);
    // The number is the panel's, not the cell's: cell 2 is sent as 3, or as 10 in the Memory
    // Recall area.
    Net_SendCommandFormat("put %s@Set@%d#%s,%s,%s,%s", PanelConfig10KeyRegionAssignPath,
                          BtnNoSet + 1 + number_offset(), names[0], names[1], names[2], names[3]);
}

void default_recall()
{
    Net_SendCommandFormat("put %s@Default#true", PanelConfig10KeyRegionAssignPath);
    Net_SendCommandFormat("put %s@Default Recall#true", PanelConfig10KeyRegionAssignPath);
    // The lamps cleared after Default, by layout.
    int lamps[2] = {-1, -1};
    if (GL_GXN_Mode == 1)
        lamps[0] = 10, lamps[1] = 11;
    else if (memrcl())
        lamps[0] = 0, lamps[1] = 1;
    else if (!vorla())
        lamps[0] = 4;
    // In the Region Sel pad area both entries are still -1 and no lamp is cleared.
    for (int i : lamps)
        if (i >= 0)
            BtnNo[i].lamp = 0;
}

void vorlapadsel(const char *value)
{
    const int want = !std::strcmp(value, VorlaPadSel_Text[1]) ? 1 : !std::strcmp(value, VorlaPadSel_Text[0]) ? 0 : -1;
    // Returning when nothing changes keeps a repeated choice from discarding the records and
    // reading the buttons again.
    if (want < 0 || want == TenKey_VorlaPadSel)
        return;
    // The area and the button count change first, because send_gxn, reset_records, read_buttons
    // and draw_grid all depend on them.
    TenKey_VorlaPadSel = want;
    RegBtnMax = want ? 15 : 7;
    send_gxn();
    BtnNoSet = RegBtn_select = RegBtn_change = 0;
    reset_records();
    for (int s = 0; s < 4; s++)
        LS_SetHStatus(1, s, 0);
    for (int r = 0; r < RegionRows; r++)
        LS_SetHStatus(2, r, 0);
    read_buttons();
    draw_grid();
    RegBtn_try_redraw = 1;
    char line[128];
    std::snprintf(line, sizeof line, "LOCAL@%s@VorlaPadSel#%s", PanelConfig10KeyRegionAssignPath, value);
    inject(line);
    // Blanks the area after draw_grid has painted it. The pending RegBtn_try_redraw makes tick
    // paint the cells again, which it does only with RegAllSelect at 0, hence the reset below.
    TDL_FillRectS(110, 80, 390, 432, 0x100E18);
    TDL_UpdateRect(110, 80, 390, 432);
    RegBtn_redraw = 0;
    RegAllSelect = 0;
    inject("LOCAL@All Select#false");
}

void layout_of_panel()
{
    GL_GXN_Mode = system_type_cheak_10key();
    // Called between setting the mode and the first use of the region table.
    Def_Tbl_seting();
    RegBtnMax = GL_GXN_Mode == 1 ? 12 : vorla() ? (TenKey_VorlaPadSel ? 15 : 7) : 22;
}

} // namespace

int pc_engsetup_panel_config_10keybutton_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK: tick(static_cast<int>(ax)); break;
    case MSG_TOUCHDOWN: touch(static_cast<int>(ax), static_cast<int>(bx)); break;
    case MSG_COMMAND: {
        if (!ax || !bx || GL_ScreenSaver_Now)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        const char *set = TK_PATH "@Set@", *sel = TK_PATH "@Select@";
        char *end = nullptr;
        if (!std::strncmp(path, set, std::strlen(set))) {
            const long n = std::strtol(path + std::strlen(set), &end, 10);
            // Button numbers run 1-22 on every layout; the range is checked
            // before the number is narrowed.
            if (end != path + std::strlen(set) && !*end && in(n, 1, 22))
                set_tly(static_cast<int>(n), value);
            else
                Log_Output(3, LOGMOD_PAGES, "10 Key Region Assign: %.120s refused", path);
        } else if (!std::strncmp(path, sel, std::strlen(sel))) {
            const long n = std::strtol(path + std::strlen(sel), &end, 10);
            // There must be at least one digit and nothing after it, so 12x is ignored. The wide
            // bound only keeps the narrowing to int exact; select_tly applies the layout's own
            // limit.
            if (end != path + std::strlen(sel) && !*end && in(n, 0, 1000))
                select_tly(static_cast<int>(n), value);
        } else if (!std::strcmp(path, "LOCAL@All Select")) {
            // The same path has two meanings: as a command it carries a state to be shown, while
            // as a button message below it flips the mode whatever its value.
            allselect_tly(value);
        }
        break;
    }
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax), *value = bx ? MsgText(bx) : "";
        if (!std::strcmp(path, "LOCAL@" TK_PATH "@Set"))
            set_or_clear(true);
        else if (!std::strcmp(path, "LOCAL@" TK_PATH "@Clear"))
            set_or_clear(false);
        else if (!std::strcmp(path, "LOCAL@" TK_PATH "@Default"))
            default_recall();
        else if (!std::strcmp(path, "LOCAL@All Select")) {
            toggle_allselect();
            regall_10keybutton_set_grayout(BtnNoSet);
        } else if (!std::strcmp(path, "LOCAL@" TK_PATH "@VorlaPadSel"))
            vorlapadsel(value);
        break;
    }
    case LMSG_LISTSEL:
        // List rows count from 0 and knob values from 1, so row 2 sets the knob to 3 and knob
        // value 3 selects row 2. Each control moves the other, and the greying follows because it
        // depends on both choices.
        if (ax == 1 && in(bx, 0, 3)) {
            BtnRegionAssignSel = static_cast<int>(bx);
            NB_SetVar(1, static_cast<double>(bx + 1));
        } else if (ax == 2 && in(bx, 0, RegionRows - 1)) {
            BtnAssignSelect = static_cast<int>(bx);
            NB_SetVar(2, static_cast<double>(bx + 1));
        }
        regall_10keybutton_set_grayout(BtnNoSet);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && in(bx, 1, 4)) {
            LS_SetNowLine(1, static_cast<int>(bx - 1));
            BtnRegionAssignSel = static_cast<int>(bx - 1);
        } else if (ax == 2 && in(bx, 1, RegionRows)) {
            LS_SetNowLine(2, static_cast<int>(bx - 1));
            BtnAssignSelect = static_cast<int>(bx - 1);
        }
        regall_10keybutton_set_grayout(BtnNoSet);
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_config_10keybutton_create(int on)
{
    layout_of_panel();
    // The area is announced on closing as well as on opening; everything after the return is for
    // opening only.
    send_gxn();
    if (!on)
        return 0;
    read_buttons();
    BtnNoSet = RegBtn_select = RegBtn_change = RegBtn_redraw = RegBtn_try_redraw = 0;
    Allsel_pushed = Allsel_redraw = 0;
    reset_records();
    list1();
    list2();
    // Replaces the upper limit of 35 declared in the knob table.
    NB_SetMinMax(2, 1, RegBtn_Knob_Max);
    draw_grid();
    draw_on(BtnNoSet);
    TDL_Put(500, 188, G_ueya);
    if (vorla()) {
        char line[128];
        std::snprintf(line, sizeof line, "LOCAL@%s@VorlaPadSel#%s", PanelConfig10KeyRegionAssignPath,
                      VorlaPadSel_Text[TenKey_VorlaPadSel ? 1 : 0]);
        inject(line);
    }
    RegAllSelect = 0;
    inject("LOCAL@All Select#false");
    // The region choice outlives the page, but list2 may have built a shorter list this time. The
    // slot choice needs no such test, as it is only ever set within 0 to 3.
    if (!in(BtnAssignSelect, 0, RegionRows - 1))
        BtnAssignSelect = 0;
    LS_SetNowLine(2, BtnAssignSelect);
    NB_SetVar(2, BtnAssignSelect + 1);
    LS_SetNowLine(1, BtnRegionAssignSel);
    NB_SetVar(1, BtnRegionAssignSel + 1);
    regall_10keybutton_set_grayout(BtnNoSet);
    if (!vorla()) {
        BT_SetCutoff(53, 1);
        BT_SetCutoff(54, 1);
    }
    // Comes after the greying and the cutoffs so that the lock has the last word on the buttons.
    if (locked()) {
        for (int id : {49, 50, 51, 52})
            BT_SetDisable(id, 1);
        if (vorla()) {
            BT_SetDisable(53, 1);
            BT_SetDisable(54, 1);
        }
    }
    return 0;
}

void TenKeyAssign_Reset()
{
    RegAllSelect = BtnNoSet = RegBtn_select = RegBtn_change = RegBtn_redraw = RegBtn_try_redraw = 0;
    Allsel_pushed = Allsel_redraw = BtnRegionAssignSel = BtnAssignSelect = 0;
    RegBtnMax = 22;
    TenKey_VorlaPadSel = 0;
    for (RegionButton &b : BtnNo) {
        b = {};
        // Clearing a record leaves its ids at 0, which select_tly accepts as a region, so each
        // slot is marked empty explicitly.
        for (int32_t &r : b.region)
            r = 255;
    }
}

const PageProcDef pc_engsetup_panel_config_10keybutton = {pc_engsetup_panel_config_10keybutton_proc,
                                                          pc_engsetup_panel_config_10keybutton_create};

// The cell grid left, the two lists right of it.
const ListDef ls_engsetup_panel_config_10keybutton[] = {
    {.id = 1, .columns = 2, .rows = 4, .x = 420, .y = 80, .caption = {"No", "Button Assign"}, .width = {36, 150},
     .single = 1, .scroll_top = 80, .scroll_bottom = 189},
    {.id = 2, .columns = 2, .rows = 8, .x = 420, .y = 232, .caption = {"No", "Region"}, .width = {36, 150},
     .single = 1, .scroll_top = 232, .scroll_bottom = 427},
    swrgrid::kListEnd,
};

#define TK_LOCAL "LOCAL@" TK_PATH

// The ids are used as plain numbers by the disabling and cutoff calls above, so renumbering has to
// be done in both places. Buttons 53 and 54 share one path and differ in the value sent.
const ButtonDef bt_engsetup_panel_config_10keybutton[] = {
    swrgrid::grid(49, "Set", nullptr, BT_EXECUTE, TK_LOCAL "@Set#*"),
    swrgrid::grid(50, "Clear", nullptr, BT_EXECUTE, TK_LOCAL "@Clear#*"),
    swrgrid::grid(51, "Default", nullptr, BT_EXECUTE, TK_LOCAL "@Default#*"),
    swrgrid::grid(52, "All\nSelect", nullptr, BT_TOGGLE, "LOCAL@All Select#*"),
    swrgrid::grid(53, "Region Sel\nBtn Area", "Vorla Pad Area Sel", BT_SELECTOR, TK_LOCAL "@VorlaPadSel#Region Sel"),
    swrgrid::grid(54, "Mem Rcl\nBtn Area", "Vorla Pad Area Sel", BT_SELECTOR, TK_LOCAL "@VorlaPadSel#Memory Recall"),
    swrgrid::kButtonEnd,
};

// Knob ids match the list ids, 1 for the slot and 2 for the region, which the list and knob
// messages rely on.
const KnobDef nb_engsetup_panel_config_10keybutton[] = {
    {1, "Button\nAssign", 16, 1, 4, "Panel@Common@Knob0", 0},
    {2, "Region", 16, 1, 35, "Panel@Common@Knob1", 0},
    swrgrid::kKnobEnd,
};
