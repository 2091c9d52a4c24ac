// The Link Bus Adjust page (7321.6): for one external bus link the master
// bus it follows (Internal Bus list, Master Bus Set) and its linked
// destination in the link's router matrix (Destination list, Linked Dest
// Set).
#include "qx2/pages/engsetup/buslink/buslink_adjust.h"

#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstring>

// Runs the page that edits one external bus link. The link index, its matrix index and the
// greyed-row flags are shared state: choosing a link reloads both lists and cursors, and a button
// press reads the selected row and sends the whole assignment as one put command. The sender
// leaves the display alone; the page is redrawn when the daemon's notification comes back through
// the command message. List rows and indexes count from 0, while knobs and the daemon's numbers
// count from 1, so most steps convert by one.
int CurrentLink2 = 0, CurrentMatrix3 = 0, PanConExtLinNowline2 = 0, PanConExtLinNowline3 = 0, LinkedDestSet = 0;
// 1 for each Internal Bus row that may not be chosen. The list fill rebuilds it, and both the
// Master Bus Set button state and the send itself test it.
int InternalBusGrayoutInf[128];

namespace {

// Shared by the button table and the comparison in the page procedure, so the two texts cannot
// drift apart.
#define LBA_LOCAL "LOCAL@Engineering Setup@Panel@Config@External Bus Link@Link Bus Adjust@"
// Row labels "1" to "128" of the Destination list; four characters hold three digits and the
// terminator.
char MatrixNo[128][4];

// The buses that only one mode of a bank offers: the sub buses without
// Multi Program 2, the second utility bus with it. Bank as isMP2SettingME
// numbers it.
struct ModeBus {
    const char *name;
    int bank;
    bool mp2; // inactive when the bank's mode is this
};
// The entry is greyed when the bank's mode equals its flag: "M/E-1 Sub Program" (false) while
// isMP2SettingME(1) is 0, "M/E-1 Utility 2" (true) while it is nonzero.
constexpr ModeBus ModeBuses[12] = {
    {"M/E-1 Sub Program", 1, false}, {"M/E-2 Sub Program", 2, false}, {"M/E-3 Sub Program", 3, false},
    {"P/P Sub Program", 0, false},   {"M/E-1 Sub Preset", 1, false},  {"M/E-2 Sub Preset", 2, false},
    {"M/E-3 Sub Preset", 3, false},  {"P/P Sub Preset", 0, false},    {"M/E-1 Utility 2", 1, true},
    {"M/E-2 Utility 2", 2, true},    {"M/E-3 Utility 2", 3, true},    {"P/P Utility 2", 0, true},
};

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }

// An index outside 0-63 falls back to the first record, so callers can use the reference without a
// range check.
BusLinkRecord &link() { return Buslink_LinkSt[in(CurrentLink2, 0, 63) ? CurrentLink2 : 0]; }

void grey(int row)
{
    InternalBusGrayoutInf[row] = 1;
    LS_SetHStatus(2, row, 1);
}

void undefined_destinations()
{
    for (int k = 0; k < 128; k++) {
        LS_SetData(3, 1, k, Blank);
        LS_SetData(3, 2, k, Undef);
    }
}

// The list line is set first because the button update reads it back to look up the grey flag.
void master_cursor(int row)
{
    LS_SetNowLine(2, row);
    NB_SetVar(2, row + 1);
    panel_config_extbuslink_linkbusadj_buttondisp();
}

void dest_cursor(int row)
{
    LS_SetNowLine(3, row);
    NB_SetVar(3, row + 1);
}

// Takes the knob's 1-based link number. A pending Linked Dest Set mark is dropped, since it
// belonged to the link shown before.
void choose_link(int v)
{
    CurrentLink2 = v - 1;
    LinkedDestSet = 0;
    buslink_link_listdisp(1, CurrentLink2, 0);
    const BusLinkRecord &l = link();
    long master, dest, mat;
    // Master "17" puts the cursor on row 16; an empty, zero or out-of-range master goes to row 0.
    master_cursor(buslink_isnum(l.master, &master) && in(master, 1, 128) ? static_cast<int>(master) - 1 : 0);
    const bool dest_ok = buslink_isnum(l.linked, &dest) && in(dest, 0, 128);
    const bool mat_ok = buslink_isnum(l.matrix, &mat) && in(mat, 0, 8);
    if (mat_ok) {
        // Matrix 0 means no matrix and gives -1 here, which no matrix notification can match.
        CurrentMatrix3 = static_cast<int>(mat) - 1;
        panel_config_extbuslink_linkbusadj_dst_listdisp();
    } else {
        undefined_destinations();
    }
    if (dest_ok && dest > 0)
        dest_cursor(static_cast<int>(dest) - 1);
    else
        dest_cursor(0);
}

// The put commands copy the link and matrix texts straight from the record, so nothing is sent
// until both start with a digit.
bool link_reported()
{
    long n, m;
    const BusLinkRecord &l = link();
    return buslink_isnum(l.link, &n) && buslink_isnum(l.matrix, &m);
}

void master_bus_set()
{
    LinkedDestSet = 0;
    if (!link_reported())
        return;
    const BusLinkRecord &l = link();
    const int row = LS_GetSelected(2);
    // With no row selected, master 0 is sent, which clears the master bus and keeps the linked
    // destination.
    if (row < 0) {
        Net_SendCommandFormat("put %s@Ext Link Bus Assign#%s,%s,0,%s,%s", PanConExtPagepath, l.link, l.matrix, l.linked,
                              l.matrix);
        return;
    }
    if (row > 127 || !Buslink_MasterBusName[row].name[0] || InternalBusGrayoutInf[row])
        return;
    // The fields are link, matrix, master, linked and matrix again. Link 3 on matrix 2 with master
    // 17 and destination 5 sends "#3,2,17,5,2".
    Net_SendCommandFormat("put %s@Ext Link Bus Assign#%s,%s,%s,%s,%s", PanConExtPagepath, l.link, l.matrix,
                          Buslink_MasterBusName[row].number, l.linked, l.matrix);
}

void linked_dest_set()
{
    if (!link_reported())
        return;
    // Marks the next notification for this link as the echo of a destination change, so that it
    // leaves the Internal Bus cursor where the operator put it.
    LinkedDestSet = 1;
    const BusLinkRecord &l = link();
    // The destination is sent as its position within the matrix, row + 1, not as the router number
    // shown in the list; no selected row sends 0.
    const int row = LS_GetSelected(3);
    if (row < 0)
        Net_SendCommandFormat("put %s@Ext Link Bus Assign#%s,%s,%s,0,%s", PanConExtPagepath, l.link, l.matrix, l.master,
                              l.matrix);
    else
        Net_SendCommandFormat("put %s@Ext Link Bus Assign#%s,%s,%s,%d,%s", PanConExtPagepath, l.link, l.matrix,
                              l.master, row + 1, l.matrix);
}

void notified(const char *path, const char *value)
{
    if (buslink_foreign(path))
        return;
    const int n = buslink_busassign_tallyset(path, value);
    if (n >= 0) {
        // The handler returns a 1-based link number; reports for other links need no redraw here.
        if (n != CurrentLink2 + 1)
            return;
        buslink_link_listdisp(1, CurrentLink2, 0);
        long master;
        if (buslink_isnum(link().master, &master) && in(master, 1, 128) && !LinkedDestSet)
            master_cursor(static_cast<int>(master) - 1);
        // The mark holds for one report only; later ones move the master cursor again.
        LinkedDestSet = 0;
        return;
    }
    const int m = buslink_matrixassign_tallyset(path, value);
    // The m >= 0 test matters because CurrentMatrix3 is itself -1 for a link without a matrix, and
    // would otherwise equal the "not this item" result.
    if (m >= 0 && m == CurrentMatrix3) {
        buslink_link_listdisp(1, CurrentLink2, 0);
        panel_config_extbuslink_linkbusadj_dst_listdisp();
    }
}

} // namespace

void panel_config_extbuslink_linkbusadj_internalbus_listdisp()
{
    const bool t256 = SYS_TargetSwrType == 256;
    for (int i = 0; i < 128; i++) {
        InternalBusGrayoutInf[i] = 0;
        NameRow &r = Buslink_MasterBusName[i];
        LS_SetData(2, 0, i, r.number);
        const char *shown = r.name;
        if (t256) {
            char *u = std::strstr(r.name, "Utility 1");
            // Cuts the shared name table in place, so "M/E-1 Utility 1" becomes "M/E-1 Utility"
            // there as well as in the list. A repeated pass finds nothing more to cut.
            if (u && i <= 51)
                u[std::strlen("Utility")] = '\0';
            if ((std::strstr(r.name, "Utility 2") && i <= 52) || std::strstr(r.name, "VQE Utility"))
                grey(i);
            else if (std::strstr(r.name, "Sub Program") || std::strstr(r.name, "Sub Preset"))
                shown = "";
        } else {
            for (const ModeBus &b : ModeBuses)
                if (!std::strcmp(r.name, b.name) && (isMP2SettingME(b.bank) != 0) == b.mp2)
                    grey(i);
        }
        LS_SetData(2, 1, i, shown);
    }
}

void panel_config_extbuslink_linkbusadj_buttondisp()
{
    // Leaves the button as it is under lock, so moving the cursor cannot enable it again.
    if (SwrSetup_IsLocked())
        return;
    const int row = LS_GetNowLine(2);
    BT_SetDisable(49, in(row, 0, 127) && InternalBusGrayoutInf[row]);
}

void panel_config_extbuslink_linkbusadj_dst_listdisp()
{
    long mat, start;
    if (!buslink_isnum(link().matrix, &mat) || !in(mat, 0, 8))
        return;
    CurrentMatrix3 = static_cast<int>(mat) - 1;
    if (mat == 0) {
        undefined_destinations();
        return;
    }
    const LinkMatrixRecord &r = Buslink_Matrix[mat - 1];
    // The upper limit 897 keeps the 128 rows inside the 1024 names: 897 - 1 + 127 is 1023, the
    // last index.
    if (!buslink_isnum(r.dst_start, &start) || !in(start, 1, 897)) {
        undefined_destinations();
        return;
    }
    for (int k = 0; k < 128; k++) {
        // With destination start 129, row 0 shows entry 128 and row 127 shows entry 255.
        const NameRow &d = Buslink_DstName[start - 1 + k];
        LS_SetData(3, 1, k, d.number);
        LS_SetData(3, 2, k, d.name);
    }
}

int pc_engsetup_panel_config_extbuslink_linkbusadj_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            notified(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == 2 && in(bx, 0, 127)) {
            // A line picked in a list is copied to its knob, and the knob case below does the
            // reverse, so both show the same row.
            NB_SetVar(2, static_cast<double>(bx + 1));
            panel_config_extbuslink_linkbusadj_buttondisp();
        } else if (ax == 3 && in(bx, 0, 127)) {
            NB_SetVar(3, static_cast<double>(bx + 1));
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && in(bx, 1, 64)) {
            choose_link(static_cast<int>(bx));
        } else if (ax == 2 && in(bx, 1, 128)) {
            LS_SetNowLine(2, static_cast<int>(bx) - 1);
            panel_config_extbuslink_linkbusadj_buttondisp();
        } else if (ax == 3 && in(bx, 1, 128)) {
            LS_SetNowLine(3, static_cast<int>(bx) - 1);
        }
        break;
    case LMSG_BTNSEL:
        if (!ax)
            break;
        // The text compared stops before the "#*" that the button table carries.
        if (!std::strcmp(MsgText(ax), LBA_LOCAL "Master Bus Set"))
            master_bus_set();
        else if (!std::strcmp(MsgText(ax), LBA_LOCAL "Linked Dest Set"))
            linked_dest_set();
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_config_extbuslink_linkbusadj_create(int on)
{
    if (!on) {
        buslink_items("remove", true, true, false);
        return 1;
    }
    // Must precede the list fill and the numeric test of the link text below, as it supplies the
    // bus names and link numbers.
    buslink_tables_fill();
    buslink_items("add", true, true, false);
    CurrentLink2 = in(PanConExtNowline, 0, 63) ? PanConExtNowline : 0;
    const BusLinkRecord &l = link();
    long v;
    if (buslink_isnum(l.link, &v) || l.master[0])
        buslink_link_listdisp(1, CurrentLink2, 0);
    // Sets the grey flags before the first cursor move, which uses them for the button state.
    panel_config_extbuslink_linkbusadj_internalbus_listdisp();
    for (int k = 0; k < 128; k++) {
        ktr_strncpy(MatrixNo[k], NumStr(static_cast<unsigned>(k + 1)), sizeof MatrixNo[k]);
        LS_SetData(3, 0, k, MatrixNo[k]);
    }
    panel_config_extbuslink_linkbusadj_dst_listdisp();
    master_cursor(0);
    dest_cursor(0);
    if (buslink_isnum(l.link, &v))
        NB_SetVar(1, static_cast<double>(v));
    if (buslink_isnum(l.master, &v) && in(v, 1, 128))
        master_cursor(static_cast<int>(v) - 1);
    long mat, dest;
    // The destination cursor leaves row 0 only when the link has a matrix from 1 to 8 and a
    // destination from 1 to 128.
    if (buslink_isnum(l.matrix, &mat) && in(mat, 1, 8)) {
        CurrentMatrix3 = static_cast<int>(mat) - 1;
        if (buslink_isnum(l.linked, &dest) && in(dest, 1, 128))
            dest_cursor(static_cast<int>(dest) - 1);
    }
    // Under lock both set buttons are disabled here, once for the life of the page, because the
    // cursor code then no longer touches them.
    if (SwrSetup_IsLocked()) {
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
    }
    LinkedDestSet = 0;
    return 0;
}

const PageProcDef pc_engsetup_panel_config_extbuslink_linkbusadj = {
    pc_engsetup_panel_config_extbuslink_linkbusadj_proc, pc_engsetup_panel_config_extbuslink_linkbusadj_create};

const ListDef ls_engsetup_panel_config_extbuslink_linkbusadj[] = {
    BuslinkLinkRowList,
    {.id = 2, .columns = 2, .rows = 12, .x = 100, .y = 150, .caption = {"No", "Internal Bus"}, .width = {40, 180},
     .single = 1, .scroll_top = 150, .scroll_bottom = 435},
    {.id = 3, .columns = 3, .rows = 12, .x = 370, .y = 150, .caption = {"No", "Destination", ""},
     .width = {40, 90, 140}, .single = 1, .scroll_top = 150, .scroll_bottom = 435},
    swrgrid::kListEnd,
};

const ButtonDef bt_engsetup_panel_config_extbuslink_linkbusadj[] = {
    swrgrid::grid(49, "Master\nBus Set", nullptr, BT_EXECUTE, LBA_LOCAL "Master Bus Set#*"),
    swrgrid::grid(50, "Linked\nDest Set", nullptr, BT_EXECUTE, LBA_LOCAL "Linked Dest Set#*"),
    swrgrid::kButtonEnd,
};

// Knobs 2 and 3 have the same ids as the lists they move; knob 1 chooses the link.
const KnobDef nb_engsetup_panel_config_extbuslink_linkbusadj[] = {
    {1, "Link No", 16, 1, 64, "Panel@Common@Knob0", 0},
    {2, "Internal Bus", 16, 1, 128, "Panel@Common@Knob1", 0},
    {3, "Destination", 16, 1, 128, "Panel@Common@Knob2", 0},
    swrgrid::kKnobEnd,
};

// Also restores the state of the other two adjust pages; TmpMatrixLevel1 starts at 1 and
// CurrentMatrix2 at -1, the rest at 0.
void BuslinkAdjust_Reset()
{
    CurrentMatrix1 = 0, TmpMatrixLevel1 = 1, PanConExtMatNowline2 = PanConExtMatNowline3 = 0;
    CurrentLink1 = 0, CurrentMatrix2 = -1, PanConExtMatTabNowline2 = PanConExtMatTabNowline3 = 0;
    CurrentLink2 = CurrentMatrix3 = PanConExtLinNowline2 = PanConExtLinNowline3 = LinkedDestSet = 0;
    for (int &f : InternalBusGrayoutInf)
        f = 0;
}
