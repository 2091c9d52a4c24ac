// Snapshot attribute page 6321 and the cross-point hold pages 6321.1 and
// 6321.101: the attributes of a block of snapshot registers, and the buses
// one register holds on recall switched on and off one by one.
#include "qx2/pages/registers/snapshot_attribute.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/pages/registers/snapshot.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Turns messages from the network, lists, knobs and buttons into changes of the shared selection
// (SnapshotRegion1, SnapshotListSel1, SnapshotListNum) and into put commands, then repaints from
// the state it holds. An edit sends a command and leaves the shown state alone; the screen follows
// when the register list is reported again. The first register of the block stands for the whole
// block in lamps, knob values and toggles. The hold pages need a fixed order of labels, decoded
// entries, list cells and lamps, because each step reads what the one before it filled in.
int SSAttri_Knob = -1, SSAttri_TempDur = -1;
// Id of the open router level pane, 0 while none is open; LMSG_PANEQUIT is matched against it.
int SnapshotRTRLvlID = 0;
// Raised when the register in the hold page's title changes; the next MSG_TICK draws the title and
// hold_title() clears it.
int XptHold_Reg_redraw = 0;

// A button of the bottom row, 84 wide and 65 high; only the left edge varies, so X1 = 112 gives x2
// = 196 and the next button starts at 210.
#define SA_BTN(ID, CAP, GROUP, TYPE, X1, CMD)                                                                          \
    {.id = ID, .caption = CAP, .group = GROUP, .type = TYPE, .x1 = X1, .y1 = 448, .x2 = X1 + 84, .y2 = 513,            \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {CMD}}
#define SA_END {}

// The column order is fixed by index elsewhere: enable_by_class() greys headers 4 to 7 (Diss, AT,
// GPI, Clip), and the create function blanks header 7 by its number.
const ListDef ls_snapshot_snapshot_attribute[] = {
    {.id = 1, .columns = 8, .rows = 10, .x = 100, .y = 150,
     .caption = {"No", "Name", "L/E", "Xpt Hold", "Diss", "AT", "GPI", "Clip"},
     .width = {35, 120, 45, 160, 45, 40, 40, 40}, .report_only = 1, .scroll_top = 150, .scroll_bottom = 391,
     .block = 1},
    {},
};
const ListDef ls_snapshot_snapshot_attribute_xpthold[] = {
    {.id = XPTHOLD_LIST, .columns = 3, .rows = 10, .x = 100, .y = 150, .caption = {"No", "Bus", "Xpt Hold"},
     .width = {50, 200, 100}, .scroll_top = 150, .scroll_bottom = 391},
    {},
};
// Columns 2 to 9 are router levels 1 to 8, so level bit l belongs to column 2 + l in
// attach_hold_list() and rtr_columns().
const ListDef ls_snapshot_snapshot_attribute_xpthold_router[] = {
    {.id = XPTHOLD_LIST, .columns = 10, .rows = 10, .x = 100, .y = 150,
     .caption = {"No", "Destination", "1", "2", "3", "4", "5", "6", "7", "8"},
     .width = {45, 110, 40, 40, 40, 40, 40, 40, 40, 40}, .scroll_top = 150, .scroll_bottom = 391},
    {},
};

// Xpt Hold has a LOCAL command although it is a jump button, because attribute_button() has to
// choose between the router and the normal hold page. Clip Event has one target and names its page
// directly.
const ButtonDef bt_snapshot_snapshot_attribute[] = {
    {.id = 1, .caption = "", .type = BT_TAB, .x1 = 100, .y1 = 85, .x2 = 200, .y2 = 130, .select_cb = bt_sel_normal,
     .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {"LOCAL@Snapshot@Attribute@Region#*"}},
    SA_BTN(49, "Xpt Hold", "@Attribute", BT_JMP, 112, "LOCAL@Snapshot@Attribute@Xpt Hold#*"),
    SA_BTN(50, "Effect\nDissolve", "@Attribute", BT_TOGGLE, 210, "LOCAL@Snapshot@Attribute@Effect Dissolve#*"),
    SA_BTN(51, "Auto\nTransition", "@Attribute", BT_TOGGLE, 308, "LOCAL@Snapshot@Attribute@Auto Transition#*"),
    SA_BTN(52, "GPI\nOutput", "@Attribute", BT_TOGGLE, 406, "LOCAL@Snapshot@Attribute@GPI Output#*"),
    SA_BTN(53, "Clip Event", "@Attribute", BT_JMP, 504, "#63210002"),
    SA_END,
};
// ON and OFF share one path and differ in the value after '#'; hold_lamps() sends the same text
// back as a tally to show which of the two applies.
const ButtonDef bt_snapshot_snapshot_attribute_xpthold[] = {
    SA_BTN(50, "ON", "Xpt Hold", BT_SELECTOR, 112, "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold#ON"),
    SA_BTN(51, "OFF", "Xpt Hold", BT_SELECTOR, 210, "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold#OFF"),
    SA_BTN(52, "RTR Level\nSelect", nullptr, BT_EXECUTE, 308, "LOCAL@Snapshot@Attribute@Xpt Hold@RTR Level Select"),
    SA_END,
};
const ButtonDef bt_snapshot_snapshot_attribute_xpthold_router[] = {
    SA_BTN(50, "ON", "Xpt Hold", BT_SELECTOR, 112, "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold#ON"),
    SA_BTN(51, "OFF", "Xpt Hold", BT_SELECTOR, 210, "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold#OFF"),
    SA_BTN(52, "RTR Level\nSelect", nullptr, BT_EXECUTE, 308, "LOCAL@Snapshot@Attribute@Xpt Hold@RTR Level Select"),
    SA_END,
};
#undef SA_BTN
#undef SA_END

// The knob ids stay the same whichever attribute layout is shown, so attribute_knob() can switch
// on the id without knowing the layout.
#define SA_K1 {1, "Register", 16, 1, 99, "Panel@Common@Knob0", 1}
#define SA_K2 {2, "Num", 16, 1, 99, "Panel@Common@Knob1", 1}
#define SA_K3 {3, "Eff Diss\nDuration", 16, 0, 999, "Panel@Common@Knob2", 1}
#define SA_K4 {4, "GPI Out Port", 16, 1, 8, "Panel@Common@Knob3", 1}
#define SA_K5 {5, "Temp Dur", 16, 0, 999, "Panel@Common@Knob4", 1}
#define SA_KEND {-1, nullptr, 0, 0, 0, nullptr, 0}
const KnobDef nb_snapshot_snapshot_attribute_normal[] = {SA_K1, SA_K2, SA_K5, SA_KEND};
const KnobDef nb_snapshot_snapshot_attribute_dur[] = {SA_K1, SA_K2, SA_K3, SA_K5, SA_KEND};
const KnobDef nb_snapshot_snapshot_attribute_gpi[] = {SA_K1, SA_K2, SA_K4, SA_K5, SA_KEND};
const KnobDef nb_snapshot_snapshot_attribute_durgpi[] = {SA_K1, SA_K2, SA_K3, SA_K4, SA_K5, SA_KEND};
const KnobDef nb_snapshot_snapshot_attribute_router[] = {SA_K1, SA_K2, SA_KEND};
// Here id 3 is the bus and in the router table id 2 is the destination, hence the repeated
// "is_rtr() ? 2 : 3" in the hold page code. The upper limit of 9 is only a start value: the create
// function sets it to XptHold_Max.
const KnobDef nb_snapshot_snapshot_attribute_xpthold[] = {
    SA_K1, {3, "Bus", 16, 1, 9, "Panel@Common@Knob2", 1}, SA_KEND};
const KnobDef nb_snapshot_snapshot_attribute_xpthold_router[] = {
    SA_K1, {2, "Destination", 16, 1, 128, "Panel@Common@Knob1", 1}, SA_KEND};
#undef SA_K1
#undef SA_K2
#undef SA_K3
#undef SA_K4
#undef SA_K5
#undef SA_KEND

const PageProcDef pc_snapshot_snapshot_attribute = {pc_snapshot_snapshot_attribute_proc,
                                                    pc_snapshot_snapshot_attribute_create};
// Both hold pages use this one pair of functions; they tell the router page apart by is_rtr(), not
// by the page number.
const PageProcDef pc_snapshot_snapshot_attribute_xpthold = {pc_snapshot_snapshot_attribute_xpthold_proc,
                                                            pc_snapshot_snapshot_attribute_xpthold_create};

namespace {

constexpr char kAttr[] = "Snapshot@Snapshot@Attribute@";
constexpr int RegionBtn_SNAPSHOT_e = 15, RegionBtn_SNAPSHOT_MP2 = 27;

// The region pane comes in two button groups, chosen by the model; PaneRegion_Create() and
// PaneRegion_IsSelected() must be given the same group.
int region_group() { return GL_VqeModel[0] == 5 ? RegionBtn_SNAPSHOT_e : RegionBtn_SNAPSHOT_MP2; }
bool is_rtr() { return SnapshotRegion1 == SNAPSHOT_RTR; }
const char *region_name(int r) { return (r >= 0 && r < SNAPSHOT_REGION_COUNT) ? SnapshotRegion[r].name : ""; }
const SnapshotListRow &first_row() { return Snapshot1[SnapshotListSel1]; }
// SnapshotListSel1 counts from 0 while commands and titles count registers from 1. With
// SnapshotListSel1 = 4 and SnapshotListNum = 3 the block is registers 5 to 7.
int first_register() { return SnapshotListSel1 + 1; }
int last_register() { return SnapshotListSel1 + SnapshotListNum; }

// The region name of a path kAttr + name + suffix, exact; false otherwise.
bool path_region(const char *path, const char *suffix, char *name, size_t size)
{
    size_t a = sizeof kAttr - 1, s = std::strlen(suffix), n = std::strlen(path);
    // The "<=" also refuses an empty region name. For the name "Sub" with "@List" the path has 28
    // + 3 + 5 = 36 characters, which leaves len = 3.
    if (n <= a + s || std::strncmp(path, kAttr, a) != 0 || std::strcmp(path + n - s, suffix) != 0)
        return false;
    size_t len = n - a - s;
    if (len + 1 > size)
        return false;
    std::memcpy(name, path + a, len);
    name[len] = 0;
    // A further '@' means a deeper path that merely ends in the same suffix, so it is not taken as
    // a region name.
    return std::strchr(name, '@') == nullptr;
}

// Accepts text only if strtol() uses all of it and the value lies in lo to hi: "12x" is refused by
// the end pointer, and a number too large for long is clamped by strtol() and then fails the range
// test. out is left untouched on failure.
bool decimal(const char *text, long lo, long hi, long *out)
{
    if (!text || !*text)
        return false;
    char *end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (*end || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

// Sends verb ("add" or "remove") for the region now in SnapshotRegion1, so a remove has to go out
// before that variable changes. The router region has no temporary duration and sends nothing.
void temp_dur_sub(const char *verb)
{
    if (!is_rtr())
        Net_SendCommandFormat("%s %s%s@Temporary Duration", verb, kAttr, region_name(SnapshotRegion1));
}

void attribute_lamp(const char *which, bool on)
{
    char line[128];
    std::snprintf(line, sizeof line, "LOCAL@Snapshot@Attribute@%s#%s", which, on ? "true" : "false");
    SendDummyTally(line);
}

// Sets the three lamps from the first register on each call, but rebuilds the knobs only when the
// layout differs from SSAttri_Knob. A caller that needs them rebuilt regardless sets SSAttri_Knob
// to -1 first.
void refresh()
{
    const SnapshotListRow &r = first_row();
    bool diss = r.dissolve[0] != 0, gpi = r.gpi[0] != 0;
    attribute_lamp("Effect Dissolve", diss);
    attribute_lamp("Auto Transition", r.auto_trans[0] != 0);
    attribute_lamp("GPI Output", gpi);
    // The router test comes first, so its dissolve and GPI texts cannot add knobs. A first
    // register with a dissolve text "30" and an empty GPI text gives layout 1.
    int layout = is_rtr() ? 4 : (diss && gpi) ? 3 : diss ? 1 : gpi ? 2 : 0;
    if (layout == SSAttri_Knob)
        return;
    static const KnobDef *const kTables[5] = {nb_snapshot_snapshot_attribute_normal, nb_snapshot_snapshot_attribute_dur,
                                              nb_snapshot_snapshot_attribute_gpi, nb_snapshot_snapshot_attribute_durgpi,
                                              nb_snapshot_snapshot_attribute_router};
    NB_Create(kTables[layout], 0);
    SSAttri_Knob = layout;
    // The new table brings no current values, so each knob it holds is filled again; knobs 3 and 4
    // only in the layouts that contain them.
    NB_SetVar(1, first_register());
    NB_SetVar(2, SnapshotListNum);
    if (layout == 1 || layout == 3)
        NB_SetVar(3, std::atoi(r.dissolve));
    if (layout == 2 || layout == 3)
        NB_SetVar(4, std::atoi(r.gpi));
    // Nothing is written while no duration has been received, since -1 lies outside the knob's
    // range.
    if (layout != 4 && SSAttri_TempDur != -1)
        NB_SetVar(5, SSAttri_TempDur);
}

// Regions above 7 lose auto transition and GPI, and the router also loses effect dissolve. Each
// button and its list header have to be switched together.
void enable_by_class()
{
    int r = SnapshotRegion1;
    bool user = r >= 8 && r <= 15;
    BT_SetDisable(50, is_rtr() ? 1 : 0);
    BT_SetDisable(51, r > 7 ? 1 : 0);
    BT_SetDisable(52, r > 7 ? 1 : 0);
    LS_HeaderDisable(1, 4, is_rtr() ? 1 : 0);
    LS_HeaderDisable(1, 5, r > 7 ? 1 : 0);
    LS_HeaderDisable(1, 6, r > 7 ? 1 : 0);
    // The Clip column needs both SYS_FmemV6 and a user region, 8 to 15.
    LS_HeaderDisable(1, 7, (SYS_FmemV6 && user) ? 0 : 1);
}

// The whole block takes the opposite of the first register's state, so a mixed block becomes
// uniform. With registers 5 to 7 selected and 5 switched on, the command ends in ",5,7,false".
void toggle_command(const char *what, const char *state)
{
    Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@%s#%X,%d,%d,%s", what, snapshot_bitmap(), first_register(),
                          last_register(), state[0] ? "false" : "true");
}

// Knobs 1 and 2 move or resize the block and refresh the page at once. Knobs 3 to 5 only send a
// command, and a value outside the knob's range is logged and dropped instead of clamped.
void attribute_knob(intptr_t id, intptr_t v)
{
    switch (id) {
    case 1:
        snapshot_single_knob_list(static_cast<int>(v));
        refresh();
        break;
    case 2:
        snapshot_single_knob_num(static_cast<int>(v));
        refresh();
        break;
    case 3:
        if (v < 0 || v > 999) {
            Log_Output(3, LOGMOD_REGISTER_PAGES,
                       "Snapshot Attribute: dissolve duration %ld outside 0-999\n", static_cast<long>(v));
            break;
        }
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@Duration#%X,%d,%d,%d", snapshot_bitmap(),
                              first_register(), last_register(), static_cast<int>(v));
        break;
    case 4:
        if (v < 1 || v > 8) {
            Log_Output(3, LOGMOD_REGISTER_PAGES,
                       "Snapshot Attribute: GPI port %ld outside 1-8\n", static_cast<long>(v));
            break;
        }
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@GPI#%X,%d,%d,%d", snapshot_bitmap(), first_register(),
                              last_register(), static_cast<int>(v));
        break;
    case 5:
        if (v < 0 || v > 999) {
            Log_Output(3, LOGMOD_REGISTER_PAGES,
                       "Snapshot Attribute: temporary duration %ld outside 0-999\n", static_cast<long>(v));
            break;
        }
        // The temporary duration belongs to a region and not to registers, so one command goes to
        // each region selected in the pane rather than one command with a bitmap.
        for (int r = 0; r < SNAPSHOT_REGION_COUNT; r++)
            if (r != SNAPSHOT_RTR && PaneRegion_IsSelected(region_group(), SnapshotRegion[r].selector))
                Net_SendCommandFormat("put %s%s@Temporary Duration#%d", kAttr, SnapshotRegion[r].name, static_cast<int>(v));
        break;
    default:
        break;
    }
}

void attribute_button(const char *path)
{
    const SnapshotListRow &r = first_row();
    if (!std::strcmp(path, "LOCAL@Snapshot@Attribute@Region")) {
        SnapshotPaneID1 = PaneRegion_Create(region_group(), 0);
    } else if (!std::strcmp(path, "LOCAL@Snapshot@Attribute@Effect Dissolve")) {
        toggle_command("Effect Dissolve", r.dissolve);
    } else if (!std::strcmp(path, "LOCAL@Snapshot@Attribute@Auto Transition")) {
        toggle_command("Auto Transition", r.auto_trans);
    } else if (!std::strcmp(path, "LOCAL@Snapshot@Attribute@GPI Output")) {
        // GPI has no plain on and off: "null" clears the port, and switching on starts with port
        // 1, which knob 4 can then change.
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@GPI#%X,%d,%d,%s", snapshot_bitmap(), first_register(),
                              last_register(), r.gpi[0] ? "null" : "1");
    } else if (!std::strcmp(path, "LOCAL@Snapshot@Attribute@Xpt Hold")) {
        // Only the request is stored here; nothing in this function builds the page.
        GL_CreatePage = is_rtr() ? PAGE_SNAPSHOT_XPT_HOLD_ROUTER : PAGE_SNAPSHOT_XPT_HOLD;
    }
}

// ---- cross-point hold page state

uint8_t Entries[XPTHOLD_ENTRY_MAX];
// The list keeps the addresses of its texts, so the row numbers need storage that outlives
// attach_hold_list().
char HoldNumber[XPTHOLD_ENTRY_MAX][12];

// Writes "ON" or an empty text into the buffers the list cells already point to. XptHold_Max must
// have been set by xpthold_set_labels() before.
void set_states()
{
    for (int i = 0; i < XptHold_Max; i++)
        std::snprintf(XptHold[i].state, sizeof XptHold[i].state, "%s", Entries[i] ? "ON" : "");
}

// The first selected register's hold text into the entries.
void decode_first()
{
    std::memset(Entries, 0, sizeof Entries);
    uint8_t flags[XPTHOLD_MAX_FLAGS] = {};
    // The flags come in the decoder's order, which is not the list's; xpthold_entries_from_flags()
    // maps them to one state per entry. A refused text is treated as no flags, so states of the
    // register shown before cannot remain.
    int n = snapshot_xpthold_decode(SnapshotRegion1, first_row().hold_text, flags);
    if (n < 0) {
        Log_Output(3, LOGMOD_REGISTER_PAGES,
                   "Xpt Hold: hold text of register %d in %s refused: every bus shown off\n", first_register(),
                   region_name(SnapshotRegion1));
        std::memset(flags, 0, sizeof flags);
        n = 0;
    }
    xpthold_entries_from_flags(SnapshotRegion1, flags, n, Entries);
    set_states();
}

int hold_rows() { return is_rtr() ? XPTHOLD_RTR_DESTINATIONS : XptHold_Max; }

// On the router page one row covers eight entries: destination 3 at level 2 is row 2, l = 1, so
// entry 8 * 2 + 1 = 17 in column 3. The label is taken from the first entry of each group. On the
// other page row and entry are the same number.
void attach_hold_list()
{
    int rows = hold_rows();
    LS_SetNData(XPTHOLD_LIST, rows);
    for (int r = 0; r < rows; r++) {
        LS_SetData(XPTHOLD_LIST, 0, r, HoldNumber[r]);
        if (is_rtr()) {
            LS_SetData(XPTHOLD_LIST, 1, r, XptHold[8 * r].label);
            for (int l = 0; l < 8; l++)
                LS_SetData(XPTHOLD_LIST, 2 + l, r, XptHold[8 * r + l].state);
        } else {
            LS_SetData(XPTHOLD_LIST, 1, r, XptHold[r].label);
            LS_SetData(XPTHOLD_LIST, 2, r, XptHold[r].state);
        }
    }
    LS_RedrawData(XPTHOLD_LIST);
}

// True when row 7, the eighth entry, may not be edited. The row is held back in three places that
// must agree: its list status, the ON and OFF buttons, and the selection in hold_set().
bool util2_locked() { return SYS_RefSwrType == 256 && snapshot_region_class(SnapshotRegion1) == SSHOLD_ME; }

// Gives columns of selected levels status 0 and the others status 1. With SnapshotRTRLvl = 5, bits
// 0 and 2 are set, so columns 2 and 4 get status 0.
void rtr_columns()
{
    for (int l = 0; l < 8; l++)
        LS_SetVStatus(XPTHOLD_LIST, 2 + l, (SnapshotRTRLvl >> l) & 1 ? 0 : 1);
    if (is_rtr())
        LS_SetVStatus(XPTHOLD_LIST, 0, 0);
}

// Lights ON or OFF for the current row. A router row counts as on only if the entries at all
// selected levels are on: for row 2 with levels 1 and 2 selected, entries 16 and 17 must both be
// set. With no level selected, or a row out of range, OFF is lit.
void hold_lamps()
{
    int row = LS_GetNowLine(XPTHOLD_LIST);
    bool on = false;
    if (is_rtr()) {
        if (row >= 0 && row < XPTHOLD_RTR_DESTINATIONS) {
            on = true;
            bool any = false;
            for (int l = 0; l < 8; l++)
                if ((SnapshotRTRLvl >> l) & 1) {
                    any = true;
                    on = on && Entries[8 * row + l];
                }
            on = on && any;
        }
        rtr_columns();
    } else if (row >= 0 && row < XptHold_Max) {
        on = Entries[row] != 0;
    }
    bool locked = util2_locked() && row == 7;
    BT_SetDisable(50, locked ? 1 : 0);
    BT_SetDisable(51, locked ? 1 : 0);
    SendDummyTally(on ? "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold#ON" : "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold#OFF");
}

// Builds a complete new hold text from Entries plus the change and sends it for the first selected
// register. Entries itself is not touched; decode_first() fills it again when the register's list
// row is reported.
void hold_set(bool on)
{
    int rows = hold_rows();
    uint8_t sel[XPTHOLD_ENTRY_MAX] = {};
    int now = LS_GetNowLine(XPTHOLD_LIST);
    bool ms = LS_GetMS(XPTHOLD_LIST) != 0;
    // Without LS_GetMS() the current row counts too, so ON works on the row the knob points to
    // even if it was never touched.
    for (int r = 0; r < rows; r++)
        sel[r] = (LS_IsSelected(XPTHOLD_LIST, r) || (!ms && r == now)) ? 1 : 0;
    // Takes the locked row out even when it was selected together with others; it then keeps its
    // state in the new text.
    if (util2_locked())
        sel[7] = 0;
    char text[300];
    int rc = xpthold_xpthold_sel(SnapshotRegion1, Entries, XptHold_Max, sel, rows, on ? 1 : 0, SnapshotRTRLvl, text,
                                 sizeof text);
    if (rc == 1) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "Xpt Hold: no selected destination with a selected level: nothing sent\n");
        return;
    }
    if (rc != 0)
        return;
    char line[512];
    if (xpthold_command(SnapshotRegion1, first_register(), text, line, sizeof line) == 0)
        Net_SendCommand(line);
}

// Follows a touch in the list: the current row moves first because hold_lamps() reads it back
// through LS_GetNowLine().
void hold_row(int row)
{
    if (row < 0 || row >= hold_rows()) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "Xpt Hold: row %d beyond the %d entries\n", row, hold_rows());
        return;
    }
    LS_SetNowLine(XPTHOLD_LIST, row);
    // The knob counts from 1, so row 0 is shown as 1; while LS_GetMS() is set the knob stays where
    // it is.
    if (!LS_GetMS(XPTHOLD_LIST))
        NB_SetVar(is_rtr() ? 2 : 3, row + 1);
    hold_lamps();
}

// The old text is overpainted first, since a shorter register name would leave the end of a longer
// one visible.
void hold_title()
{
    TDL_FillRectS(200, 80, 585, 110, 0x003241);
    char text[96];
    std::snprintf(text, sizeof text, "%s   #%d   %s", SnapshotRegion[SnapshotRegion1].caption, first_register(),
                  first_row().name);
    TDL_SymbolS(205, 87, text, 8, 0xFFFFFF);
    TDL_UpdateRect(200, 80, 585, 110);
    XptHold_Reg_redraw = 0;
}

} // namespace

// ---- attribute page ------------------------------------------------------------

int pc_snapshot_snapshot_attribute_create(int on)
{
    // Undoes what opening did, the duration subscription and the status report; SnapshotRegion1
    // must still hold the region that was added.
    if (!on) {
        temp_dur_sub("remove");
        Register_StatusReport(0);
        return 1;
    }
    Register_StatusReport(1);
    SnapshotSingleListType = 0;
    snapshot_single_init();
    enable_by_class();
    // The rows are read after the region setup and before refresh(), which takes lamps and knob
    // values from them.
    snapshot_single_list_read();
    temp_dur_sub("add");
    // The hold page can move the start without regard to the block size. With 99 rows, a start of
    // 97 and a size of 5, the start becomes 94 and the block is registers 95 to 99.
    if (SnapshotListSel1 + SnapshotListNum > SNAPSHOT_ROWS)
        SnapshotListSel1 = SNAPSHOT_ROWS - SnapshotListNum;
    LS_SetFromN(1, SnapshotListSel1, SnapshotListNum, 3);
    LS_SetALL(1, SnapshotListNum == SNAPSHOT_ROWS ? 1 : 0);
    // Forces refresh() to build the knobs, as a layout remembered from an earlier visit would make
    // it return early; the old duration is dropped with it.
    SSAttri_Knob = -1;
    SSAttri_TempDur = -1;
    refresh();
    if (!SYS_FmemV6) {
        BT_SetDisable(53, 1);
        LS_SetHeadStr(1, 7, "");
    }
    return 0;
}

// Handles list rows and durations from the network, the operator's input and the closing of the
// region pane.
int pc_snapshot_snapshot_attribute_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        snapshot_detail_draw();
        break;
    case MSG_COMMAND: {
        if (!ax)
            break;
        const char *path = MsgText(ax), *value = bx ? MsgText(bx) : "";
        char name[32];
        if (path_region(path, "@List", name, sizeof name)) {
            if (snapshot_single_list_tly(name, value) == 1)
                refresh();
        } else if (path_region(path, "@Temporary Duration", name, sizeof name)) {
            // A duration for a region other than the shown one must not reach knob 5.
            if (std::strcmp(name, region_name(SnapshotRegion1)) != 0)
                break;
            long v;
            if (!decimal(value, 0, 999, &v)) {
                Log_Output(3, LOGMOD_REGISTER_PAGES,
                           "Snapshot Attribute: temporary duration \"%.16s\" of %s refused\n", value, name);
                break;
            }
            SSAttri_TempDur = static_cast<int>(v);
            // Layout 4 has no knob 5; the value is still kept in SSAttri_TempDur.
            if (SSAttri_Knob != 4)
                NB_SetVar(5, SSAttri_TempDur);
        }
        break;
    }
    case LMSG_LISTSEL:
        if (ax == 1) {
            snapshot_single_list_sel(static_cast<int>(bx));
            refresh();
        }
        break;
    case LMSG_KNOBVAR:
        attribute_knob(ax, bx);
        break;
    case LMSG_LISTFLASH:
        if (ax == 1) {
            snapshot_single_list_all(LS_GetALL(1));
            refresh();
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            attribute_button(MsgText(ax));
        break;
    case LMSG_PANEQUIT:
        if (SnapshotPaneID1 && ax == SnapshotPaneID1) {
            SnapshotPaneID1 = 0;
            // The remove goes out under the region name held before snapshot_single_init() and the
            // add under the one held after the setup, so a changed region does not leave its old
            // subscription behind.
            temp_dur_sub("remove");
            snapshot_single_init();
            enable_by_class();
            snapshot_single_list_read();
            temp_dur_sub("add");
            SSAttri_TempDur = -1;
            refresh();
            // refresh() leaves the knobs alone when the layout is unchanged, so the old region's
            // duration is blanked here until a new one arrives.
            if (SSAttri_Knob != 4)
                NB_SetStrVar(5, "");
        }
        break;
    case LMSG_REGISTER:
        if (ax == REGREPORT_CLIPEVENT)
            snapshot_single_list_read();
        break;
    default:
        break;
    }
    return 0;
}

// ---- cross-point hold pages ---------------------------------------------------------

int pc_snapshot_snapshot_attribute_xpthold_create(int on)
{
    if (!on)
        return 1;
    for (int i = 0; i < XPTHOLD_ENTRY_MAX; i++)
        std::snprintf(HoldNumber[i], sizeof HoldNumber[i], "%d", i + 1);
    snapshot_single_list_read();
    // Sets the labels and XptHold_Max, which everything below uses as its loop limit; for an
    // unknown region the page stays without list data.
    if (xpthold_set_labels(SnapshotRegion1) < 0)
        return 0;
    decode_first();
    attach_hold_list();
    if (is_rtr()) {
        // The router page counts destinations, 1 to 128, and has the level button; the other page
        // counts entries, up to XptHold_Max, and has it disabled.
        NB_SetMinMax(2, 1, XPTHOLD_RTR_DESTINATIONS);
        BT_SetDisable(52, 0);
        NB_SetVar(2, 1);
    } else {
        NB_SetMinMax(3, 1, XptHold_Max);
        BT_SetDisable(52, 1);
        NB_SetVar(3, 1);
        if (util2_locked())
            LS_SetHStatus(XPTHOLD_LIST, 7, 1);
    }
    NB_SetVar(1, first_register());
    LS_SetNowLine(XPTHOLD_LIST, 0);
    PaneRTRLvl_SetSelect(SnapshotRTRLvl);
    hold_lamps();
    XptHold_Reg_redraw = 1;
    return 0;
}

// Each change of register or stored text runs decode_first(), attach_hold_list() and hold_lamps()
// in that order; moving between rows needs only the lamps.
int pc_snapshot_snapshot_attribute_xpthold_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (XptHold_Reg_redraw)
            hold_title();
        break;
    case MSG_COMMAND: {
        if (!ax)
            break;
        char name[32];
        // The && order matters: the row is stored only for a valid list path, and the page is
        // rebuilt only when the call returns 1.
        if (path_region(MsgText(ax), "@List", name, sizeof name) &&
            snapshot_single_list_tly(name, bx ? MsgText(bx) : "") == 1) {
            decode_first();
            attach_hold_list();
            hold_lamps();
        }
        break;
    }
    case LMSG_LISTSEL:
        if (ax == XPTHOLD_LIST)
            hold_row(static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        if (ax == 1) {
            if (bx < 1 || bx > SNAPSHOT_ROWS) {
                Log_Output(3, LOGMOD_REGISTER_PAGES, "Xpt Hold: register %ld outside 1-99\n", static_cast<long>(bx));
                break;
            }
            // The hold page edits the dialled register itself; the pages
            // of the family fit the block again when they open.
            SnapshotListSel1 = static_cast<int>(bx) - 1;
            decode_first();
            attach_hold_list();
            hold_lamps();
            XptHold_Reg_redraw = 1;
        } else if (ax == (is_rtr() ? 2 : 3)) {
            if (bx < 1 || bx > hold_rows()) {
                Log_Output(3, LOGMOD_REGISTER_PAGES,
                           "Xpt Hold: entry %ld outside 1-%d\n", static_cast<long>(bx), hold_rows());
                break;
            }
            LS_SetNowLine(XPTHOLD_LIST, static_cast<int>(bx) - 1);
            hold_lamps();
        }
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax), *value = bx ? MsgText(bx) : "";
        if (!std::strcmp(path, "LOCAL@Snapshot@Attribute@Xpt Hold@RTR Level Select")) {
            SnapshotRTRLvlID = PaneRTRLvl_Create(0);
        } else if (!std::strcmp(path, "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold")) {
            if (!std::strcmp(value, "ON"))
                hold_set(true);
            else if (!std::strcmp(value, "OFF"))
                hold_set(false);
        }
        break;
    }
    case LMSG_PANEQUIT:
        if (SnapshotRTRLvlID && ax == SnapshotRTRLvlID) {
            // The id is cleared first so that a later quit message cannot match a closed pane;
            // then the chosen levels are taken over.
            SnapshotRTRLvlID = 0;
            SnapshotRTRLvl = PaneRTRLvl_Selected();
            rtr_columns();
        }
        break;
    default:
        break;
    }
    return 0;
}
