// The Link Table Adjust page (7321.5): for the matrix of the link chosen on
// the External Bus Link page, the router source (an offset into the
// matrix's source range) that follows each of the 128 main crosspoints;
// Link Source Set ties the chosen main to the chosen offset, Init Link
// Table initialises the matrix's table after a question.
#include "qx2/pages/engsetup/buslink/buslink_adjust.h"

#include "qx2/draw/window.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Joins three things for one link: the signal on each main crosspoint, the source offset assigned
// to it, and the router row which that offset reaches through the matrix's source start. The link
// is taken from PanConExtNowline on opening, and its matrix field sets CurrentMatrix2, counted
// from 0 with -1 for none. Notifications update the shared records first and then redraw just the
// lists that depend on them. Buttons send commands without changing the table, which follows when
// its entries are reported.
int CurrentLink1 = 0, CurrentMatrix2 = -1, PanConExtMatTabNowline2 = 0, PanConExtMatTabNowline3 = 0;

namespace {

#define LTA_LOCAL "LOCAL@Engineering Setup@Panel@Config@External Bus Link@Link Matrix Adjust@Link Table Adjust@"
constexpr const char *LinkSourceSet = LTA_LOCAL "Link Source Set";
// The star belongs to the compared text, as it does in the path of the Init button.
constexpr const char *InitLinkTable = LTA_LOCAL "Init Link Table*";
// Offsets 1-128 as text, the form the router lookups take; four bytes hold three digits and the
// terminator.
char SrcNo[128][4];

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }

// The matrix number text of CurrentMatrix2 for the router lookups.
const char *matrix_text() { return NumStr(static_cast<unsigned>(CurrentMatrix2 + 1)); }
// Must hold before Buslink_Matrix is indexed with CurrentMatrix2, which may be -1.
bool have_matrix() { return in(CurrentMatrix2, 0, 7); }

// CurrentMatrix2 from the shown link's matrix field when it is 0-8; a link
// without a reported matrix shows none, never the table of the matrix a
// link shown before had.
void take_matrix(bool reset)
{
    // Matrix "3" gives 2 and "0" gives -1. Other text clears the matrix only when reset is set, as
    // on opening the page; without it the current matrix is kept.
    long m;
    if (buslink_isnum(Buslink_LinkSt[CurrentLink1].matrix, &m) && in(m, 0, 8))
        CurrentMatrix2 = static_cast<int>(m) - 1;
    else if (reset)
        CurrentMatrix2 = -1;
}

// Without a matrix or a valid offset the cells read " " and "Undefined". With a valid offset whose
// router row cannot be found, the number cell is empty instead.
void source_cells(int row)
{
    const char *no = "", *name = Undef;
    if (!have_matrix()) {
        no = Blank;
    } else {
        long o;
        const char *off = Buslink_Xptassign[row].source;
        if (buslink_isnum(off, &o) && in(o, 1, 128)) {
            // The offset counts within the matrix's source range: offset 5 with source start 17
            // reaches the router row numbered 21.
            const char *n = buslink_get_srcno(off, matrix_text()), *nm = buslink_get_srcname(off, matrix_text());
            no = n ? n : "";
            name = nm ? nm : Undef;
        } else {
            no = Blank;
        }
    }
    LS_SetData(2, 2, row, no);
    LS_SetData(2, 3, row, name);
}

// With signal false only the source columns are redrawn, which is enough when just the matrix
// record has changed, as signal names do not depend on it.
void main_list(bool signal)
{
    // The header follows the mains that have a source: a main without one
    // reads "Undefined" whichever signal the column shows.
    int head = -1;
    for (int n = 0; n < 128; n++) {
        if (signal) {
            int key = -1;
            LS_SetData(2, 0, n, Buslink_Xptassign[n].number);
            LS_SetData(2, 1, n, panel_config_extbuslink_linkmatrixadj_linktableadj_get_signalname(n, &key));
            // The value depends on the link's master bus and not on the main, so all mains that
            // have one agree and keeping the last is enough.
            if (key >= 0)
                head = key;
        }
        source_cells(n);
    }
    // If no main has an assignment, the header keeps its present text.
    if (head >= 0)
        LS_SetHeadStr(2, 1, head ? "Key" : "Video");
}

void offset_list()
{
    const LinkMatrixRecord *r = have_matrix() ? &Buslink_Matrix[CurrentMatrix2] : nullptr;
    long n, s;
    // The order matters: r is null without a matrix, and s is read only after it has been parsed.
    // 897 is the highest start that leaves room for all 128 offsets.
    const bool known = r && buslink_isnum(r->matrix, &n) && buslink_isnum(r->src_start, &s) && in(s, 1, 897);
    for (int k = 0; k < 128; k++) {
        LS_SetData(3, 0, k, SrcNo[k]);
        const char *no = Blank, *name = Undef;
        if (known) {
            no = buslink_get_srcno(SrcNo[k], matrix_text());
            name = buslink_get_srcname(SrcNo[k], matrix_text());
            no = no ? no : "";
            name = name ? name : "";
        }
        LS_SetData(3, 1, k, no);
        LS_SetData(3, 2, k, name);
    }
}

// Stricter than have_matrix: the link may name a matrix whose own record has not arrived yet.
bool matrix_reported()
{
    long n;
    return have_matrix() && buslink_isnum(Buslink_Matrix[CurrentMatrix2].matrix, &n) && in(n, 1, 8);
}

// Called when the question is confirmed. CurrentMatrix2 is tested again because a report of matrix
// 0 for the link can have set it to -1 since the button was pressed.
void init_table_ok(intptr_t)
{
    if (CurrentMatrix2 >= 0)
        Net_SendCommandFormat("put %s@Ext Link Xpt Table Assign Clear#%d", PanConExtPagepath, CurrentMatrix2 + 1);
}

// Both buttons need a reported matrix. Link Source Set turns list rows into numbers from 1: matrix
// 2 with main row 4 and offset row 9 sends "2,5,10".
void button(const char *path)
{
    if (!matrix_reported())
        return;
    PanConExtMatTabNowline2 = LS_GetNowLine(2);
    PanConExtMatTabNowline3 = LS_GetNowLine(3);
    if (!std::strcmp(path, LinkSourceSet))
        Net_SendCommandFormat("put %s@Ext Link Xpt Table Assign#%d,%d,%d", PanConExtPagepath, CurrentMatrix2 + 1,
                              PanConExtMatTabNowline2 + 1, PanConExtMatTabNowline3 + 1);
    else if (!std::strcmp(path, InitLinkTable))
        CreateWindow(5, "Init Link Table", 1, "This operation will cause Link Table to be\ninitialized.\n\nContinue?",
                     WinOkFn{init_table_ok}, 0);
}

// An entry of the table: matrix, main number, source offset.
void xpt_table_tly(const char *path, const char *value)
{
    char item[160];
    std::snprintf(item, sizeof item, "%s@Ext Link Xpt Table Assign", PanConExtPagepath);
    if (std::strcmp(path, item))
        return;
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[4];
    long m, main;
    // The field count is tested first, since the pointers in f may be used only after a split into
    // exactly three. The source field is not checked here; source_cells shows anything outside
    // 1-128 as "Undefined".
    if (SplitVars(buf, f, 4) != 3 || !buslink_isnum(f[0], &m) || !buslink_isnum(f[1], &main) || !in(main, 1, 128)) {
        Log_Output(3, LOGMOD_PAGES, "Link Table Adjust: entry \"%.64s\" refused", value);
        return;
    }
    // Buslink_Xptassign has room for a single matrix, so entries of another one must be dropped or
    // they would overwrite the shown table. CurrentMatrix2 counts from 0 and m from 1.
    if (!have_matrix() || m != CurrentMatrix2 + 1)
        return;
    LinkTableEntry &e = Buslink_Xptassign[main - 1];
    ktr_strncpy(e.number, f[1], sizeof e.number);
    ktr_strncpy(e.source, f[2], sizeof e.source);
    source_cells(static_cast<int>(main) - 1);
}

// Tries the three items in turn; any result of 0 or more ends the search, even for a link number
// that was refused. Records of other links and matrices are stored but cause no redraw.
void notified(const char *path, const char *value)
{
    if (buslink_foreign(path))
        return;
    const int n = buslink_busassign_tallyset(path, value);
    if (n >= 0) {
        // Link numbers count from 1 and CurrentLink1 from 0. The link row goes to row 0, as this
        // page shows one link only.
        if (n == CurrentLink1 + 1) {
            buslink_link_listdisp(1, CurrentLink1, 0);
            long m;
            if (buslink_isnum(Buslink_LinkSt[CurrentLink1].matrix, &m) && in(m, 0, 8)) {
                take_matrix(false);
                // Signal names are redrawn as well, because a new master bus can switch the column
                // between video and key sources.
                main_list(true);
                offset_list();
            }
        }
        return;
    }
    const int m = buslink_matrixassign_tallyset(path, value);
    if (m >= 0) {
        // Here m is already an index from 0, so it is compared without the + 1 used for links. A
        // new source start moves every router row reached through this matrix, hence both lists.
        if (m == CurrentMatrix2) {
            buslink_link_listdisp(1, CurrentLink1, 0);
            main_list(false);
            offset_list();
        }
        return;
    }
    xpt_table_tly(path, value);
}

} // namespace

// *key tells the caller which assignment was used: -1 for none, 0 for video, 1 for key. The name
// returned points into the crosspoint source table or is the fixed "Undefined".
const char *panel_config_extbuslink_linkmatrixadj_linktableadj_get_signalname(int n, int *key)
{
    *key = -1;
    if (!in(n, 0, 127))
        return Undef;
    const LinkTableEntry &e = Buslink_Xptassign[n];
    // Both indexes must be present, even though only one of them is used below.
    if (e.video < 0 || e.key < 0)
        return Undef;
    *key = 0;
    long b;
    const BusLinkRecord &l = Buslink_LinkSt[in(CurrentLink1, 0, 63) ? CurrentLink1 : 0];
    // The master bus name decides: it must contain "Key" and "Source" and also "M/E" or "P/P" for
    // the key assignment to be used. A missing or unknown bus leaves the video assignment.
    if (buslink_isnum(l.master, &b) && in(b, 1, 128)) {
        const char *bus = Buslink_MasterBusName[b - 1].name;
        *key = std::strstr(bus, "Key") && std::strstr(bus, "Source") &&
               (std::strstr(bus, "M/E") || std::strstr(bus, "P/P"));
    }
    const int index = *key ? e.key : e.video;
    // The table has 128 rows; a higher index is treated like an empty name and gives "Undefined".
    const char *name = index < 128 ? Buslink_Xptsrc[index].name : "";
    return name[0] ? name : Undef;
}

int pc_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj_proc(int msg, intptr_t ax, intptr_t bx, intptr_t,
                                                                       intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            notified(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        // List 1 is the link row, so lists 2 and 3 belong to knobs 1 and 2: the knob number is one
        // less than the list id, and the reverse holds for knob messages.
        if ((ax == 2 || ax == 3) && in(bx, 0, 127))
            NB_SetVar(static_cast<int>(ax) - 1, static_cast<double>(bx + 1));
        break;
    case LMSG_KNOBVAR:
        if ((ax == 1 || ax == 2) && in(bx, 1, 128))
            LS_SetNowLine(static_cast<int>(ax) + 1, static_cast<int>(bx) - 1);
        break;
    case LMSG_BTNSEL:
        if (ax)
            button(MsgText(ax));
        break;
    default: break;
    }
    return 0;
}

// Returns 0 on opening and 1 on closing, where the same three items are withdrawn that opening
// adds.
int pc_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj_create(int on)
{
    if (!on) {
        buslink_items("remove", true, true, true);
        return 1;
    }
    buslink_tables_fill();
    // Rebuilds the whole table, so sources left from another matrix are gone. This comes before
    // the items are added, so that reported entries fill a blank table and are not wiped by it.
    for (int i = 0; i < 128; i++) {
        LinkTableEntry &e = Buslink_Xptassign[i];
        ktr_strncpy(e.number, NumStr(static_cast<unsigned>(i + 1)), sizeof e.number);
        // The assignments are copied here only; a later change of the system tables shows when the
        // page is opened again.
        e.video = SYS_XptAssignV[i];
        e.key = SYS_XptAssignK[i];
        ktr_strncpy(e.source, Blank, sizeof e.source);
        ktr_strncpy(SrcNo[i], NumStr(static_cast<unsigned>(i + 1)), sizeof SrcNo[i]);
    }
    buslink_items("add", true, true, true);
    // Has to precede the calls below, which read the link's matrix and master bus through
    // CurrentLink1.
    CurrentLink1 = in(PanConExtNowline, 0, 63) ? PanConExtNowline : 0;
    buslink_link_listdisp(1, CurrentLink1, 0);
    // Clears a matrix left from an earlier visit if this link has none reported. Both lists need
    // the result, so it is settled before they are drawn.
    take_matrix(true);
    main_list(true);
    offset_list();
    LS_SetNowLine(2, 0);
    LS_SetNowLine(3, 0);
    NB_SetVar(1, 1);
    NB_SetVar(2, 1);
    // Only the buttons that send changes are disabled; knobs and lists can still be used to look
    // through the table.
    if (SwrSetup_IsLocked()) {
        BT_SetDisable(49, 1);
        BT_SetDisable(54, 1);
    }
    return 0;
}

const PageProcDef pc_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj = {
    pc_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj_proc,
    pc_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj_create};

// The "Video" caption is just the start value, which main_list replaces with "Key" or "Video".
// Lists 2 and 3 are filled with 128 rows each, a row being the main number or offset less one.
const ListDef ls_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj[] = {
    BuslinkLinkRowList,
    {.id = 2, .columns = 4, .rows = 12, .x = 100, .y = 150, .caption = {"Main", "Video", "Source", ""},
     .width = {40, 100, 50, 100}, .single = 1, .scroll_top = 150, .scroll_bottom = 435},
    {.id = 3, .columns = 3, .rows = 12, .x = 442, .y = 150, .caption = {"No", "Source", ""},
     .width = {34, 50, 100}, .single = 1, .scroll_top = 150, .scroll_bottom = 435},
    swrgrid::kListEnd,
};

// Ids 49 and 54 are the ones disabled under the lock.
const ButtonDef bt_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj[] = {
    swrgrid::grid(49, "Link\nSource Set", nullptr, BT_EXECUTE, LTA_LOCAL "Link Source Set#*"),
    swrgrid::grid(54, "Init\nLink Table", nullptr, BT_EXECUTE, LTA_LOCAL "Init Link Table*"),
    swrgrid::kButtonEnd,
};

// The limit of 128 matches the rows of both lists; the handler ignores values beyond it.
const KnobDef nb_engsetup_panel_config_extbuslink_linkmatrixadj_linktableadj[] = {
    {1, "Main No", 16, 1, 128, "Panel@Common@Knob0", 0},
    {2, "Source No", 16, 1, 128, "Panel@Common@Knob1", 0},
    swrgrid::kKnobEnd,
};
