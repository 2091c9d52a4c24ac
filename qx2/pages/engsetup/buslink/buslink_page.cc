// The External Bus Link page (7321.3): the 64 links with their master bus,
// matrix and router destination; the matrix of the chosen link changed on
// knob 2 and sent with Link Matrix Set; Clear.
#include "qx2/pages/engsetup/buslink/buslink.h"

#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace {

// Prefix of this page's button paths. It contains "LOCAL", so buslink_foreign keeps such paths out
// of the notification handling.
#define EBL_LOCAL "LOCAL@Engineering Setup@Panel@Config@External Bus Link@"

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }

// The row's link number is its own (the record has been numbered).
bool own_link(int row)
{
    long n;
    // Row 4 must hold link "5". row is not checked here, so callers must pass 0-63.
    return buslink_isnum(Buslink_LinkSt[row].link, &n) && n == row + 1;
}

// A link with no matrix from 1 to 8 has nothing the knob could show, so the knob is marked invalid
// instead of keeping the previous link's value.
void matrix_knob(int row)
{
    long m;
    if (own_link(row) && buslink_isnum(Buslink_LinkSt[row].matrix, &m) && in(m, 1, 8))
        NB_SetVar(2, static_cast<double>(m));
    else
        NB_InvalidVar(2);
}

// Covers the matrix cell and the two router cells, whose content follows from the matrix.
void set_changed(int row, int status)
{
    for (int c = 2; c <= 4; c++)
        LS_SetStatus(1, c, row, status);
}

void choose(int row)
{
    PanConExtNowline = row;
    NB_SetVar(1, row + 1);
    matrix_knob(row);
}

// Changes only the local record; nothing is sent until Link Matrix Set. The caller redraws the row
// afterwards.
void matrix_knob_turned(int v)
{
    const int row = PanConExtNowline;
    if (!in(v, 1, 8) || !own_link(row))
        return;
    BusLinkRecord &r = Buslink_LinkSt[row];
    std::snprintf(r.matrix, sizeof r.matrix, "%d", v);
    // Compares with the last reported text: with "2" reported, turning to 5 gives status 3 and
    // turning back to 2 gives 0 again.
    set_changed(row, std::strcmp(r.matrix, Dmatrix[row]) ? 3 : 0);
}

// Text that is no number becomes 0, so the command always carries five numbers.
long field(const char *text)
{
    long v;
    return buslink_isnum(text, &v) && v > 0 ? v : 0;
}

// Takes the line from the list itself and sends the whole record in the order
// buslink_busassign_tallyset reads it. The matrix goes out second and fifth: link 5 with matrix 3,
// master 12 and no linked number sends "5,3,12,0,3".
void matrix_set()
{
    const int row = LS_GetNowLine(1);
    if (!in(row, 0, 63) || !own_link(row))
        return;
    const BusLinkRecord &r = Buslink_LinkSt[row];
    Net_SendCommandFormat("put %s@Ext Link Bus Assign#%ld,%ld,%ld,%ld,%ld", PanConExtPagepath, field(r.link),
                          field(r.matrix), field(r.master), field(r.linked), field(r.matrix));
}

// Sends just the link number and leaves the record alone; the row changes when a new assignment is
// reported.
void clear()
{
    const int row = LS_GetNowLine(1);
    if (!in(row, 0, 63) || !own_link(row))
        return;
    Net_SendCommandFormat("put %s@Clear#%s", PanConExtPagepath, Buslink_LinkSt[row].link);
}

// Tries the value as a link assignment first and as a matrix assignment only if that yields no
// positive link number. A link above 64 ends here without being drawn, since nothing was stored
// for it.
void notified(const char *path, const char *value)
{
    if (buslink_foreign(path))
        return;
    const int n = buslink_busassign_tallyset(path, value);
    if (n > 0) {
        if (n <= 64) {
            buslink_link_listdisp(1, n - 1, n - 1);
            set_changed(PanConExtNowline, 0);
            // The reported matrix becomes the new reference for matrix_knob_turned, so this copy
            // has to follow the update of the record.
            ktr_strncpy(Dmatrix[n - 1], Buslink_LinkSt[n - 1].matrix, sizeof Dmatrix[0]);
            // The knob follows reports for the chosen link only. Matrix 0 invalidates it, while
            // text that is no number or a value above 8 leaves it as it is.
            if (n - 1 == PanConExtNowline) {
                long m;
                if (buslink_isnum(Buslink_LinkSt[n - 1].matrix, &m) && in(m, 1, 8))
                    NB_SetVar(2, static_cast<double>(m));
                else if (buslink_isnum(Buslink_LinkSt[n - 1].matrix, &m) && m == 0)
                    NB_InvalidVar(2);
            }
        }
        return;
    }
    const int m = buslink_matrixassign_tallyset(path, value);
    if (m < 0)
        return;
    // A new destination start changes the router cells of every link that uses this matrix. m
    // counts from 0 and the field from 1, so m = 2 redraws the links whose matrix is 3.
    for (int k = 0; k < 64; k++) {
        long lm;
        if (buslink_isnum(Buslink_LinkSt[k].matrix, &lm) && lm == m + 1)
            buslink_link_listdisp(1, k, k);
    }
}

} // namespace

int pc_engsetup_panel_config_extbuslink_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            notified(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == 1 && in(bx, 0, 63))
            choose(static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        // Moves the list cursor as well as the chosen row, because Link Matrix Set and Clear read
        // the list's own line.
        if (ax == 1 && in(bx, 1, 64)) {
            LS_SetNowLine(1, static_cast<int>(bx) - 1);
            choose(static_cast<int>(bx) - 1);
        } else if (ax == 2) {
            matrix_knob_turned(static_cast<int>(bx));
        }
        // Runs after either knob, so a matrix just turned appears in the row together with its new
        // destination.
        buslink_link_listdisp(1, PanConExtNowline, PanConExtNowline);
        break;
    case LMSG_BTNSEL:
        if (ax) {
            const char *path = MsgText(ax);
            if (!std::strcmp(path, EBL_LOCAL "Link Matrix Set"))
                matrix_set();
            else if (!std::strcmp(path, EBL_LOCAL "Clear"))
                clear();
        }
        break;
    default: break;
    }
    return 0;
}

// Returns 0 on opening and 1 on closing. The chosen row is kept in PanConExtNowline, from which
// the Link Table Adjust page takes its link.
int pc_engsetup_panel_config_extbuslink_create(int on)
{
    if (!on) {
        buslink_items("remove", true, true, false);
        return 1;
    }
    // Numbers the records; without it own_link would fail for links not yet reported and the
    // matrix knob would do nothing for them.
    buslink_tables_fill();
    buslink_items("add", true, true, false);
    for (int k = 0; k < 64; k++)
        buslink_link_listdisp(1, k, k);
    LS_SetNowLine(1, PanConExtNowline);
    // The line is read back from the list and checked, because it indexes the 64 records from here
    // on.
    const int row = LS_GetNowLine(1);
    PanConExtNowline = in(row, 0, 63) ? row : 0;
    const bool locked = SwrSetup_IsLocked();
    // The locked table has no matrix knob, so a locked setup offers only the choice of a link. The
    // table has to exist before the knob values are set below.
    NB_Create(locked ? nb_engsetup_panel_config_extbuslink2 : nb_engsetup_panel_config_extbuslink, 0);
    if (locked) {
        // These two buttons send changes; the jumps 50 and 52 stay enabled.
        BT_SetDisable(49, 1);
        BT_SetDisable(54, 1);
    }
    NB_SetVar(1, PanConExtNowline + 1);
    long m;
    if (buslink_isnum(Buslink_LinkSt[PanConExtNowline].matrix, &m) && in(m, 1, 8))
        NB_SetVar(2, static_cast<double>(m));
    return 0;
}

const PageProcDef pc_engsetup_panel_config_extbuslink = {pc_engsetup_panel_config_extbuslink_proc,
                                                         pc_engsetup_panel_config_extbuslink_create};

// The five columns match cells 0-4 written by buslink_link_listdisp. Rows 0-63 are filled, more
// than the 15 given here, and the list row equals the link's record index.
const ListDef ls_engsetup_panel_config_extbuslink[] = {
    {.id = 1, .columns = 5, .rows = 15, .x = 100, .y = 80,
     .caption = {"Link", "Master Bus", "Matrix", "Linked", "Destination"}, .width = {50, 160, 60, 60, 160},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    swrgrid::kListEnd,
};

// Ids 49 and 54 are named again where the page is locked, and the names after the prefix are those
// compared in the page's handler.
const ButtonDef bt_engsetup_panel_config_extbuslink[] = {
    swrgrid::grid(49, "Link\nMatrix Set", nullptr, BT_EXECUTE, EBL_LOCAL "Link Matrix Set#*"),
    swrgrid::grid(50, "Link Matrix\nAdjust", nullptr, BT_JMP, "#73210004"),
    swrgrid::grid(52, "Link Bus\nAdjust", nullptr, BT_JMP, "#73210006"),
    swrgrid::grid(54, "Clear", nullptr, BT_EXECUTE, EBL_LOCAL "Clear#*"),
    swrgrid::kButtonEnd,
};

// Knob 1 counts links from 1, one above the list row it selects.
const KnobDef nb_engsetup_panel_config_extbuslink[] = {
    {1, "Link No", 16, 1, 64, "Panel@Common@Knob0", 0},
    {2, "Link Matrix", 16, 1, 8, "Panel@Common@Knob1", 0},
    swrgrid::kKnobEnd,
};
const KnobDef nb_engsetup_panel_config_extbuslink2[] = {
    {1, "Link No", 16, 1, 64, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
