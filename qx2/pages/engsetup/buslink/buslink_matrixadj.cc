// The Link Matrix Adjust page (7321.4): one router matrix at a time with
// its source start, destination start and level; the router's sources and
// destinations in two lists from which Source Set and Destination Set take
// the start, and the Level knob for Level Set.
#include "qx2/pages/engsetup/buslink/buslink_adjust.h"

#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstring>
#include <initializer_list>

// Shows and edits one matrix record, chosen by CurrentMatrix1, which counts from 0 and keeps its
// value between visits to the page. Knobs and list selections only move cursors or set the pending
// level; a set button sends the whole record with one field replaced. The stored record is not
// touched by sending: it changes when a matrix notification passes through
// buslink_matrixassign_tallyset, after which the top row is redrawn.
int CurrentMatrix1 = 0, TmpMatrixLevel1 = 1, PanConExtMatNowline2 = 0, PanConExtMatNowline3 = 0;

namespace {

#define LMA_LOCAL "LOCAL@Engineering Setup@Panel@Config@External Bus Link@Link Matrix Adjust@"
// The highest start whose 128 offsets still fit the router tables: 897 + 127 = 1024.
constexpr int kRouterRows = 897;

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }

// Falls back on the first matrix so that the index always stays within the eight records.
const LinkMatrixRecord &shown() { return Buslink_Matrix[in(CurrentMatrix1, 0, 7) ? CurrentMatrix1 : 0]; }

// Number and name cells of a start field: 0 " " and "Undefined", 1-1024
// the router's row, other numbers " " and " ". A field the daemon has not
// reported shows nothing (rather than the cells of another matrix).
void start_cells(int c, const char *field, const NameRow *names)
{
    long v;
    const char *no = "", *name = "";
    if (buslink_isnum(field, &v)) {
        no = Blank;
        name = v == 0 ? Undef : Blank;
        // Wider than the 1-897 that can be set here, so a reported start of 1000 still shows its
        // number and name.
        if (in(v, 1, 1024)) {
            no = names[v - 1].number;
            name = names[v - 1].name;
        }
    }
    LS_SetData(1, c, 0, no);
    LS_SetData(1, c + 1, 0, name);
}

// The number cell comes from CurrentMatrix1 rather than from the record, so it is right even
// before the matrix has been reported. The two start fields take two columns each, which puts the
// level in column 5.
void matrix_listdisp()
{
    const LinkMatrixRecord &r = shown();
    LS_SetData(1, 0, 0, NumStr(static_cast<unsigned>(CurrentMatrix1 + 1)));
    start_cells(1, r.src_start, Buslink_SrcName);
    start_cells(3, r.dst_start, Buslink_DstName);
    long v;
    const char *level = "";
    // Level 0 reads "-", 1-8 the reported text and higher numbers " "; a field that is no number
    // leaves the cell empty.
    if (buslink_isnum(r.level, &v))
        level = v == 0 ? Bar : in(v, 1, 8) ? r.level : Blank;
    LS_SetData(1, 5, 0, level);
}

// List `list` and knob `knob` on the start field when it is 1-897, else on
// row 0 and 1.
void start_cursor(int list, int knob, const char *field)
{
    long v;
    // List rows count from 0 and knob values from 1: field "17" puts the list on row 16 and the
    // knob on 17.
    const int row = buslink_isnum(field, &v) && in(v, 1, kRouterRows) ? static_cast<int>(v) - 1 : 0;
    LS_SetNowLine(list, row);
    NB_SetVar(knob, row + 1);
}

// Sets the pending level and the knob together, so that Level Set sends the value the knob shows.
// A missing level or one outside 1-8 becomes 1.
void level_knob(const char *field)
{
    long v;
    TmpMatrixLevel1 = buslink_isnum(field, &v) && in(v, 1, 8) ? static_cast<int>(v) : 1;
    NB_SetVar(4, TmpMatrixLevel1);
}

// v must be 1-8, which knob_turned checks before calling.
void choose_matrix(int v)
{
    CurrentMatrix1 = v - 1;
    matrix_listdisp();
    const LinkMatrixRecord &r = shown();
    long n;
    // For a matrix not yet reported only the top row changes; the lists and the level knob stay
    // where the previous matrix left them.
    if (!buslink_isnum(r.matrix, &n))
        return;
    start_cursor(2, 2, r.src_start);
    start_cursor(3, 3, r.dst_start);
    level_knob(r.level);
}

// The item takes all four fields at once, so the ones not being set are sent back as last
// reported. With matrix 2, starts 1 and 129, level 1 and the source list on row 16, Source Set
// sends "2,17,129,1".
void set_button(const char *item)
{
    const LinkMatrixRecord &r = shown();
    long n;
    // A numeric matrix field shows that a notification has filled the record; before that the
    // untouched fields would go out empty.
    if (!buslink_isnum(r.matrix, &n))
        return;
    PanConExtMatNowline2 = LS_GetNowLine(2);
    PanConExtMatNowline3 = LS_GetNowLine(3);
    if (!std::strcmp(item, "Source Set"))
        Net_SendCommandFormat("put %s@Ext Link Matrix Assign#%s,%d,%s,%s", PanConExtPagepath, r.matrix,
                              PanConExtMatNowline2 + 1, r.dst_start, r.level);
    else if (!std::strcmp(item, "Destination Set"))
        Net_SendCommandFormat("put %s@Ext Link Matrix Assign#%s,%s,%d,%s", PanConExtPagepath, r.matrix, r.src_start,
                              PanConExtMatNowline3 + 1, r.level);
    else if (!std::strcmp(item, "Level Set"))
        Net_SendCommandFormat("put %s@Ext Link Matrix Assign#%s,%s,%s,%d", PanConExtPagepath, r.matrix, r.src_start,
                              r.dst_start, TmpMatrixLevel1);
}

// Knobs 2 and 3 carry the same numbers as the lists they move, so the knob number is passed on as
// the list id. Knob 4 only stores the level until Level Set. Values out of range are ignored.
void knob_turned(int knob, int v)
{
    if (knob == 1 && in(v, 1, 8))
        choose_matrix(v);
    else if ((knob == 2 || knob == 3) && in(v, 1, kRouterRows))
        LS_SetNowLine(knob, v - 1);
    else if (knob == 4 && in(v, 1, 8))
        TmpMatrixLevel1 = v;
}

} // namespace

int pc_engsetup_panel_config_extbuslink_linkmatrixadj_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        // Matrix 1 comes back as index 0, hence the test for >= 0. The redraw reads the chosen
        // matrix, so a report for another one leaves the row's content as it was.
        if (ax && bx && !buslink_foreign(MsgText(ax)) && buslink_matrixassign_tallyset(MsgText(ax), MsgText(bx)) >= 0)
            matrix_listdisp();
        break;
    case LMSG_LISTSEL:
        // The opposite direction of knob_turned: selecting row 0 sets the knob of the same number
        // to 1.
        if ((ax == 2 || ax == 3) && in(bx, 0, kRouterRows - 1))
            NB_SetVar(static_cast<int>(ax), static_cast<double>(bx + 1));
        break;
    case LMSG_KNOBVAR: knob_turned(static_cast<int>(ax), static_cast<int>(bx)); break;
    case LMSG_BTNSEL: {
        // Only what follows the prefix reaches set_button, which compares it exactly. Paths of the
        // Link Table Adjust page share this prefix but match no item there.
        const size_t n = std::strlen(LMA_LOCAL);
        if (ax && !std::strncmp(MsgText(ax), LMA_LOCAL, n))
            set_button(MsgText(ax) + n);
        break;
    }
    default: break;
    }
    return 0;
}

// Opening returns 0 and closing returns 1. Closing only withdraws the matrix item; the records
// stay filled for the other pages.
int pc_engsetup_panel_config_extbuslink_linkmatrixadj_create(int on)
{
    if (!on) {
        buslink_items("remove", false, true, false);
        return 1;
    }
    // Comes before any drawing, since the top row and both lists copy their cells from the name
    // tables.
    buslink_tables_fill();
    buslink_items("add", false, true, false);
    if (!in(CurrentMatrix1, 0, 7))
        CurrentMatrix1 = 0;
    matrix_listdisp();
    // Rows above 897 are left out because they cannot be chosen as a start.
    for (int k = 0; k < kRouterRows; k++) {
        LS_SetData(2, 0, k, Buslink_SrcName[k].number);
        LS_SetData(2, 1, k, Buslink_SrcName[k].name);
        LS_SetData(3, 0, k, Buslink_DstName[k].number);
        LS_SetData(3, 1, k, Buslink_DstName[k].name);
    }
    // Defaults for a matrix not yet reported; the fields of a reported one override them below.
    LS_SetNowLine(2, 0);
    LS_SetNowLine(3, 0);
    NB_SetVar(2, 1);
    NB_SetVar(3, 1);
    NB_SetVar(4, 1);
    TmpMatrixLevel1 = 1;
    NB_SetVar(1, CurrentMatrix1 + 1);
    const LinkMatrixRecord &r = shown();
    long v;
    if (buslink_isnum(r.matrix, &v)) {
        NB_SetVar(1, static_cast<double>(v));
        // A start of 0 or above 897 has no list row, so the cursor keeps the default set above.
        if (buslink_isnum(r.src_start, &v) && in(v, 1, kRouterRows))
            start_cursor(2, 2, r.src_start);
        if (buslink_isnum(r.dst_start, &v) && in(v, 1, kRouterRows))
            start_cursor(3, 3, r.dst_start);
        if (buslink_isnum(r.level, &v))
            level_knob(r.level);
    }
    // The lock disables the three buttons that send changes; button 53, which only jumps to
    // another page, stays usable.
    if (SwrSetup_IsLocked()) {
        for (int id : {49, 50, 51})
            BT_SetDisable(id, 1);
        NB_PopTable();
    }
    return 0;
}

const PageProcDef pc_engsetup_panel_config_extbuslink_linkmatrixadj = {
    pc_engsetup_panel_config_extbuslink_linkmatrixadj_proc, pc_engsetup_panel_config_extbuslink_linkmatrixadj_create};

// List 1 is the single display row, its six columns matching cells 0-5 of matrix_listdisp. Ids 2
// and 3 must stay equal to the numbers of the Source and Destination knobs, because the handlers
// pass one for the other.
const ListDef ls_engsetup_panel_config_extbuslink_linkmatrixadj[] = {
    {.id = 1, .columns = 6, .rows = 1, .x = 100, .y = 80,
     .caption = {"Matrix", "Source", "", "Destination", "", "Level"}, .width = {56, 56, 150, 80, 150, 50},
     .single = 1, .report_only = 1},
    {.id = 2, .columns = 2, .rows = 12, .x = 100, .y = 150, .caption = {"Source", ""}, .width = {56, 170},
     .single = 1, .scroll_top = 150, .scroll_bottom = 435},
    {.id = 3, .columns = 2, .rows = 12, .x = 380, .y = 150, .caption = {"Destination", ""}, .width = {80, 160},
     .single = 1, .scroll_top = 150, .scroll_bottom = 435},
    swrgrid::kListEnd,
};

// The text between the prefix and "#" has to agree with the names compared in set_button, and ids
// 49-51 with those disabled under the lock.
const ButtonDef bt_engsetup_panel_config_extbuslink_linkmatrixadj[] = {
    swrgrid::grid(49, "Source\nSet", nullptr, BT_EXECUTE, LMA_LOCAL "Source Set#*"),
    swrgrid::grid(50, "Destination\nSet", nullptr, BT_EXECUTE, LMA_LOCAL "Destination Set#*"),
    swrgrid::grid(51, "Level Set", nullptr, BT_EXECUTE, LMA_LOCAL "Level Set#*"),
    swrgrid::grid(53, "Link Table\nAdjust", nullptr, BT_JMP, "#73210005"),
    swrgrid::kButtonEnd,
};

// The upper limit 897 repeats kRouterRows and has to change with it, since knob_turned drops
// higher values.
const KnobDef nb_engsetup_panel_config_extbuslink_linkmatrixadj[] = {
    {1, "Link Matrix", 16, 1, 8, "Panel@Common@Knob0", 0},
    {2, "Source", 16, 1, 897, "Panel@Common@Knob1", 0},
    {3, "Destination", 16, 1, 897, "Panel@Common@Knob2", 0},
    {4, "Level", 16, 1, 8, "Panel@Common@Knob3", 0},
    swrgrid::kKnobEnd,
};
