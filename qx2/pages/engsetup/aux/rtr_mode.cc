// The router-mode pages of the Aux Assign tab, part one: RTR Mode Setting
// (7323.1), which gives each delegation button a router destination, a
// source table, inhibit and SS Enable, and Source Table Assign (7323.2),
// which sets the two shift modes of each of the five source tables.
// Delegation buttons 65-128 take only a destination and SS Enable.
#include "qx2/pages/engsetup/aux/aux_assign.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Keeps the screen state of two router pages in step with the daemon. Each page's create adds its
// notification paths when it opens and removes them when it closes; in between, notifications
// arrive as MSG_COMMAND, are split into fields, stored in the global records and drawn in the
// lists. Button presses send a put and leave the settings in the records alone, so a changed
// setting shows up when its notification comes back. Lists, knobs and lamps share one current row
// per page, and it has to be stored before a lamp is refreshed. Record indexes count from 0, while
// button and destination numbers in messages count from 1.
#define RM "Engineering Setup@Panel@Aux Assign@RTR Mode Set"
#define STA RM "@Source Table Assign"

// Indexed by button number minus 1. A dest_index of -1 means no destination is known yet, and the
// dest text may be blank while the index is already valid, because names and assignments arrive
// separately.
RtrAssignRec RtrAssign[128];
// The selections and RtrSrcTblValue count from 0, so a knob showing 1 means 0 here. RtrKnobNum is
// 3 while the Source Table knob is in place and 2 once its table has been popped.
int RtrDestMax = 0, RtrAssignListSel = 0, RtrDestListSel = 0, RtrSrcTblValue = 0, RtrKnobNum = 3;
RtrSrcTblRec RtrSrcTbl[5];
int RtrSrcTblSelNo = 0;

namespace {

// The router's destinations in the order they were notified.
RtrNameRec RtrDest[1024];

// The plain paths are the ones added at the daemon and used in puts. Those starting with LOCAL@
// name the page's own buttons: a press arrives under such a path and a dummy tally sent to it sets
// the lamp, so the text must match the button table exactly.
constexpr const char *kTableSetPath = RM "@TableSet";
constexpr const char *kListPath = RM "@List";
constexpr const char *kAssignPath = RM "@Assign";
constexpr const char *kSsPath = RM "@SS Enable";
constexpr const char *kSetLocal = "LOCAL@" RM "@Set";
constexpr const char *kTableSetLocal = "LOCAL@" RM "@TableSet";
constexpr const char *kInhibitLocal = "LOCAL@" RM "@Inhibit";
constexpr const char *kSsLocal = "LOCAL@" RM "@SS Enable";
constexpr const char *kXptShiftPath = STA "@Xpt Shift Mode";
constexpr const char *kExXptShiftPath = STA "@Ex Xpt Shift Mode";
constexpr const char *kTableLocal = "LOCAL@" STA "@Table";
constexpr const char *kXptShiftLocal = "LOCAL@" STA "@Xpt Shift Mode";
constexpr const char *kExXptShiftLocal = "LOCAL@" STA "@Ex Xpt Shift Mode";
constexpr const char *kPage = "RTR Mode Setting";
constexpr const char *kTablePage = "Source Table Assign";

// Reads the record of RtrAssignListSel, so it has to run after the selection moves and again when
// that row's inhibit changes.
void inhibit_lamp()
{
    SendDummyTally(RtrAssign[RtrAssignListSel].inhibit ? "LOCAL@" RM "@Inhibit#true" : "LOCAL@" RM "@Inhibit#false");
}

// The list text doubles as the state. Anything but "Enbl", including the empty text before the
// first notification, shows the lamp off.
void ss_lamp()
{
    SendDummyTally(!std::strcmp(RtrAssign[RtrAssignListSel].ss, "Enbl") ? "LOCAL@" RM "@SS Enable#true"
                                                                         : "LOCAL@" RM "@SS Enable#false");
}

// A delegation row's status after a change of its inhibit: rows 65-128
// keep theirs unless they are inhibited.
void deleg_status(int r)
{
    // Rows count from 0, so r < 64 covers buttons 1 to 64. An inhibit that goes back to 0 on row
    // 70 therefore leaves that row's status as it was.
    if (RtrAssign[r].inhibit)
        LS_SetHStatus(1, r, 1);
    else if (r < 64)
        LS_SetHStatus(1, r, 0);
}

// The first selected delegation row, or -1.
int deleg_row()
{
    const int r = LS_GetSelected(1);
    return r >= 0 && r <= 127 ? r : -1;
}

// Destination and inhibit travel in one put, so a caller that changes one must pass the current
// value of the other. The row is counted from 0 and the destination from 1: row 4 with destination
// 12 and inhibit on sends "5,12,true".
void put_assign(int r, int dest, bool inhibit)
{
    Net_SendCommandFormat("put %s#%d,%d,%s", kAssignPath, r + 1, dest, inhibit ? "true" : "false");
}

} // namespace

// Takes one name of the streamed destination list. Each name is also matched against the
// delegation rows, because an assignment may have arrived before the name it refers to: if button
// 5 was assigned destination 12, its Destination column is filled when row 11 arrives.
void auxassign_rtrdestlist(const char *name)
{
    const int row = auxpage::namelist_put(RtrDest, &RtrDestMax, name, kPage);
    // An emptied list clears the destination list but leaves dest_index in the delegation records,
    // so the names attach again by row when the list is streamed anew.
    if (row == -1) {
        LS_ClearData(2);
        return;
    }
    if (row < 0)
        return;
    LS_SetData(2, 0, row, RtrDest[row].number);
    LS_SetData(2, 1, row, RtrDest[row].name);
    // The knob's upper limit follows the number of names received so far.
    NB_SetMinMax(2, 1, RtrDestMax);
    for (int r = 0; r < 128; r++) {
        RtrAssignRec &rec = RtrAssign[r];
        if (rec.dest_index != row)
            continue;
        ktr_strncpy(rec.dest, RtrDest[row].name, sizeof rec.dest);
        LS_SetData(1, 1, r, rec.dest);
        deleg_status(r);
    }
}

// Handles "button,destination,inhibit". For "5,12,true", record 4 gets dest_index 11 and inhibit
// 1. Nothing is stored until both numbers have passed their range checks, which keeps the record
// index within 0 to 127.
void auxassign_rtrdestassign(const char *value)
{
    char buf[512], *f[3];
    int d = 0, dest = 0;
    if (!auxpage::split_exact(kPage, value, buf, sizeof buf, f, 3))
        return;
    if (!auxpage::field_num(f[0], 1, 128, &d) || !auxpage::field_num(f[1], 1, 1024, &dest)) {
        Log_Output(3, LOGMOD_PAGES, "%s: assign %.16s,%.16s out of range", kPage, f[0], f[1]);
        return;
    }
    RtrAssignRec &rec = RtrAssign[d - 1];
    rec.dest_index = dest - 1;
    // A destination whose name has not been streamed yet shows blank; the index is kept so that
    // auxassign_rtrdestlist can fill in the name later. The check against RtrDestMax also keeps
    // names left over from an earlier list from showing.
    ktr_strncpy(rec.dest, dest - 1 < RtrDestMax ? RtrDest[dest - 1].name : "", sizeof rec.dest);
    rec.inhibit = !std::strcmp(f[2], "true") ? 1 : 0;
    deleg_status(d - 1);
    LS_SetData(1, 1, d - 1, rec.dest);
    if (d - 1 == RtrAssignListSel)
        inhibit_lamp();
}

// The table number is kept as the text the list shows and counts from 1, whereas RtrSrcTblValue,
// the choice waiting on the knob, counts from 0. The two are separate: a notification does not
// move the knob.
void auxassign_rtrtableset_tly(const char *value)
{
    char buf[512], *f[2];
    int d = 0, t = 0;
    if (!auxpage::split_exact(kPage, value, buf, sizeof buf, f, 2))
        return;
    if (!auxpage::field_num(f[0], 1, 128, &d) || !auxpage::field_num(f[1], 1, 5, &t)) {
        Log_Output(3, LOGMOD_PAGES, "%s: table set %.16s,%.16s out of range", kPage, f[0], f[1]);
        return;
    }
    RtrAssignRec &rec = RtrAssign[d - 1];
    ktr_strncpy(rec.table, NumStr(t), sizeof rec.table);
    LS_SetData(1, 2, d - 1, rec.table);
}

void auxassign_rtrssenable_tly(const char *value)
{
    char buf[512], *f[2];
    int d = 0;
    if (!auxpage::split_exact(kPage, value, buf, sizeof buf, f, 2))
        return;
    if (!auxpage::field_num(f[0], 1, 128, &d)) {
        Log_Output(3, LOGMOD_PAGES, "%s: SS Enable of button %.16s outside 1-128", kPage, f[0]);
        return;
    }
    RtrAssignRec &rec = RtrAssign[d - 1];
    // Any value other than "true" counts as disabled. The two texts matter beyond display, since
    // the lamp and the next toggle both compare against "Enbl".
    ktr_strncpy(rec.ss, !std::strcmp(f[1], "true") ? "Enbl" : "Dsbl", sizeof rec.ss);
    LS_SetData(1, 3, d - 1, rec.ss);
    if (d - 1 == RtrAssignListSel)
        ss_lamp();
}

// Sends the chosen destination together with the row's present inhibit, so setting a destination
// does not lift an inhibit. Rows at or beyond RtrDestMax hold no listed name and are ignored,
// which also covers an empty list.
void rtrassign_destassign_set()
{
    const int r = deleg_row(), dest = LS_GetSelected(2);
    if (r < 0 || dest < 0 || dest >= RtrDestMax)
        return;
    RtrAssignListSel = r;
    RtrDestListSel = dest;
    put_assign(r, dest + 1, RtrAssign[r].inhibit != 0);
}

void rtrassign_destinhibit_set()
{
    const int r = deleg_row();
    // A row whose destination the switcher has not told yet has nothing
    // to inhibit: destination 0 is no destination and would be refused.
    if (r < 0 || RtrAssign[r].dest_index < 0)
        return;
    // The destination is resent unchanged and only the inhibit is inverted. The record itself
    // changes when the assignment notification arrives, so the lamp follows the daemon and not the
    // press.
    put_assign(r, RtrAssign[r].dest_index + 1, RtrAssign[r].inhibit == 0);
}

// Sends the table last chosen on knob 3, converted from 0-4 to 1-5. With the knob at 3,
// RtrSrcTblValue is 2, and a press for button 5 sends "5,3".
void rtrassign_srctable_set()
{
    const int r = deleg_row();
    if (r < 0 || RtrSrcTblValue < 0 || RtrSrcTblValue > 4)
        return;
    Net_SendCommandFormat("put %s#%d,%d", kTableSetPath, r + 1, RtrSrcTblValue + 1);
}

void rtrassign_rtrssenable_set()
{
    const int r = deleg_row();
    if (r < 0)
        return;
    // An empty state is not "Enbl", so the first press before any notification asks for true.
    Net_SendCommandFormat("put %s#%d,%s", kSsPath, r + 1, !std::strcmp(RtrAssign[r].ss, "Enbl") ? "false" : "true");
}

// Makes a row current and adapts the controls to it. Rows 64 to 127 lose the Source Table Set and
// Inhibit buttons and the Source Table knob; lower rows get them back unless the setup is locked.
void rtrassign_destassignlistsel(int row)
{
    if (row < 0 || row > 127)
        return;
    RtrAssignListSel = row;
    if (row >= 64) {
        BT_SetDisable(34, 1);
        BT_SetDisable(35, 1);
        // RtrKnobNum makes sure the knob table is popped once: going from row 64 to row 65 finds
        // it at 2 and does nothing. Without the test a second pop would go out with no push to
        // match it.
        if (RtrKnobNum == 3) {
            NB_PopTable();
            RtrKnobNum = 2;
        }
    } else if (!SwrSetup_IsLocked()) {
        BT_SetDisable(34, 0);
        BT_SetDisable(35, 0);
        if (RtrKnobNum == 2) {
            NB_PushTable(nb_engsetup_panel_auxassign_rtrmodeset_sourcetable);
            // RtrSrcTblValue outlives the knob, so the returning knob takes up the value it had
            // before it was removed.
            NB_SetVar(3, RtrSrcTblValue + 1);
            RtrKnobNum = 3;
        }
    }
    inhibit_lamp();
    ss_lamp();
}

// Moves the list line to match the knob before making the row current; knob value 65 selects row
// 64 and so removes the source table controls. The list handler does the opposite and sets the
// knob from the list.
void rtrassign_knob_destassign(int v)
{
    if (v < 1 || v > 128)
        return;
    LS_SetNowLine(1, v - 1);
    rtrassign_destassignlistsel(v - 1);
}

namespace {

int rtrmodeset_proc(int msg, intptr_t ax, intptr_t bx)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx) {
            const char *path = MsgText(ax), *value = MsgText(bx);
            if (!std::strcmp(path, kListPath))
                auxassign_rtrdestlist(value);
            else if (!std::strcmp(path, kAssignPath))
                auxassign_rtrdestassign(value);
            else if (!std::strcmp(path, kTableSetPath))
                auxassign_rtrtableset_tly(value);
            else if (!std::strcmp(path, kSsPath))
                auxassign_rtrssenable_tly(value);
        }
        break;
    case LMSG_LISTSEL:
        if (ax == 1 && bx >= 0 && bx <= 127) {
            NB_SetVar(1, static_cast<double>(bx + 1));
            rtrassign_destassignlistsel(static_cast<int>(bx));
        } else if (ax == 2 && bx >= 0 && bx <= 1023) {
            NB_SetVar(2, static_cast<double>(bx + 1));
            RtrDestListSel = static_cast<int>(bx);
        }
        break;
    // The buttons handled here act on the current selection and stored state, so the value part of
    // the press is not read and only the path has to be present.
    case LMSG_BTNSEL:
        if (ax) {
            const char *path = MsgText(ax);
            if (!std::strcmp(path, kSetLocal))
                rtrassign_destassign_set();
            else if (!std::strcmp(path, kTableSetLocal))
                rtrassign_srctable_set();
            else if (!std::strcmp(path, kInhibitLocal))
                rtrassign_destinhibit_set();
            else if (!std::strcmp(path, kSsLocal))
                rtrassign_rtrssenable_set();
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1) {
            rtrassign_knob_destassign(static_cast<int>(bx));
        } else if (ax == 2 && bx >= 1 && bx <= RtrDestMax) {
            RtrDestListSel = static_cast<int>(bx - 1);
            LS_SetNowLine(2, RtrDestListSel);
        } else if (ax == 3 && bx >= 1 && bx <= 5) {
            RtrSrcTblValue = static_cast<int>(bx - 1);
        }
        break;
    default: break;
    }
    return 0;
}

constexpr const char *kModeSetPaths[] = {kTableSetPath, kListPath, kAssignPath, kSsPath};

} // namespace

int pc_engsetup_panel_auxassign_rtrmodeset_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return rtrmodeset_proc(msg, ax, bx);
}

int pc_engsetup_panel_auxassign_rtrmodeset_create(int on)
{
    if (!on) {
        for (const char *p : kModeSetPaths)
            Net_SendCommandFormat("remove %s", p);
        return 0;
    }
    // Must cover the same paths as the remove loop above, hence the shared array.
    for (const char *p : kModeSetPaths)
        Net_SendCommandFormat("add %s", p);
    // Until the daemon reports it a delegation button has no destination;
    // zeroed storage would tie every button to the first one.
    static bool indexed = false;
    // dest_index is set to -1 on the first opening only. Later openings keep the known indexes and
    // blank just the names, which are filled again as the router list streams in.
    for (int r = 0; r < 128; r++) {
        RtrAssignRec &rec = RtrAssign[r];
        if (!indexed)
            rec.dest_index = -1;
        ktr_strncpy(rec.number, NumStr(r + 1), sizeof rec.number);
        rec.dest[0] = '\0';
        LS_SetData(1, 0, r, rec.number);
        LS_SetData(1, 1, r, rec.dest);
        LS_SetData(1, 2, r, rec.table);
        LS_SetData(1, 3, r, rec.ss);
    }
    indexed = true;
    // With RtrDestMax back at 0 the streamed list is rebuilt from row 0, so positions stay equal
    // to the router's numbering minus 1.
    RtrAssignListSel = RtrDestListSel = RtrSrcTblValue = RtrDestMax = 0;
    RtrKnobNum = 3;
    TDL_Put(444, 190, G_hidariya);
    // RtrKnobNum must go to 2 together with the pop, or the first selection of a row from 64 up
    // would pop again. While locked, destassignlistsel does not push the knob back. The jump
    // buttons 52 and 53 are left out, so the pages behind can still be opened for viewing.
    if (SwrSetup_IsLocked()) {
        for (int id : {33, 34, 35, 36, 49, 50, 51})
            BT_SetDisable(id, 1);
        NB_PopTable();
        RtrKnobNum = 2;
    }
    for (int k = 1; k <= 3; k++)
        NB_SetVar(k, 1);
    LS_SetNowLine(1, 0);
    // Marks the Table column of buttons 65 to 128, which take no source table.
    for (int r = 64; r < 128; r++)
        LS_SetStatus(1, 2, r, 1);
    return 0;
}

const PageProcDef pc_engsetup_panel_auxassign_rtrmodeset = {pc_engsetup_panel_auxassign_rtrmodeset_proc,
                                                            pc_engsetup_panel_auxassign_rtrmodeset_create};

// List 1 holds the 128 delegation buttons and list 2 the router's destinations. The ids are the
// first argument of the LS_ calls and arrive as ax in LMSG_LISTSEL, so they have to change
// together.
const ListDef ls_engsetup_panel_auxassign_rtrmodeset[] = {
    {.id = 1, .columns = 4, .rows = 11, .x = 100, .y = 80,
     .caption = {"Dest No", "Destination", "Table", "SS Enable"}, .width = {60, 100, 40, 80}, .single = 1,
     .scroll_top = 80, .scroll_bottom = 343},
    {.id = 2, .columns = 2, .rows = 11, .x = 480, .y = 80, .caption = {"No", "Destination"}, .width = {60, 100},
     .single = 1, .scroll_top = 80, .scroll_bottom = 343},
    swrgrid::kListEnd,
};

// The text before the # is compared with the LOCAL paths in the proc, and ids 34 and 35 are the
// ones switched by rtrassign_destassignlistsel.
const ButtonDef bt_engsetup_panel_auxassign_rtrmodeset[] = {
    swrgrid::grid(33, "Dest\nSet", nullptr, BT_EXECUTE, "LOCAL@" RM "@Set#*"),
    swrgrid::grid(34, "Source\nTable Set", nullptr, BT_EXECUTE, "LOCAL@" RM "@TableSet#*"),
    swrgrid::grid(35, "Inhibit", nullptr, BT_TOGGLE, "LOCAL@" RM "@Inhibit#*"),
    swrgrid::grid(36, "SS Enable", nullptr, BT_TOGGLE, "LOCAL@" RM "@SS Enable#*"),
    swrgrid::grid(49, "Hold", "Dest Shift Mode", BT_SELECTOR, "~@Dest Shift Mode#Hold"),
    swrgrid::grid(50, "Lock", "Dest Shift Mode", BT_SELECTOR, "~@Dest Shift Mode#Lock"),
    swrgrid::grid(51, "Off", "Dest Shift Mode", BT_SELECTOR, "~@Dest Shift Mode#Off"),
    swrgrid::grid(52, "Source\nTable\nAssign", nullptr, BT_JMP, "#73230002"),
    swrgrid::grid(53, "Level\nButton\nAssign", nullptr, BT_JMP, "#73230004"),
    swrgrid::kButtonEnd,
};

const KnobDef nb_engsetup_panel_auxassign_rtrmodeset[] = {
    {1, "Dest No", 16, 1, 128, "Panel@Common@Knob0", 0},
    {2, "No", 16, 1, 1024, "Panel@Common@Knob1", 0},
    {3, "Source\nTable", 16, 1, 5, "Panel@Common@Knob2", 0},
    swrgrid::kKnobEnd,
};
// Repeats the third knob of the table above so that it can be pushed back alone after a pop. Its
// id, range and address have to stay the same as there.
const KnobDef nb_engsetup_panel_auxassign_rtrmodeset_sourcetable[] = {
    {3, "Source\nTable", 16, 1, 5, "Panel@Common@Knob2", 0},
    swrgrid::kKnobEnd,
};

// ---- Source Table Assign (7323.2)

namespace {

// Maps the stored texts of the current table to one lamp in each selector group. An unknown or
// empty text falls back to "Hold" and "No Assign", while the list goes on showing the text as
// received.
void shift_lamps()
{
    const RtrSrcTblRec &t = RtrSrcTbl[RtrSrcTblSelNo];
    const char *mode = !std::strcmp(t.xpt_shift, "Off") ? "Off" : !std::strcmp(t.xpt_shift, "Lock") ? "Lock" : "Hold";
    char line[160];
    std::snprintf(line, sizeof line, "%s#%s", kXptShiftLocal, mode);
    SendDummyTally(line);
    std::snprintf(line, sizeof line, "%s#%s", kExXptShiftLocal,
                  !std::strcmp(t.ex_xpt_shift, "Key Button") ? "Key Button" : "No Assign");
    SendDummyTally(line);
}

// A mode notification "table,text" of table 0-4: the Xpt Shift Mode text
// (list column 1) or the Expand Xpt Shift Assign text (column 2).
void mode_tly(const char *value, int column)
{
    char buf[512], *f[2];
    int t = 0;
    if (!auxpage::split_exact(kTablePage, value, buf, sizeof buf, f, 2))
        return;
    if (!auxpage::field_num(f[0], 0, 4, &t)) {
        Log_Output(3, LOGMOD_PAGES, "%s: table %.16s outside 0-4", kTablePage, f[0]);
        return;
    }
    char *dst = column == 1 ? RtrSrcTbl[t].xpt_shift : RtrSrcTbl[t].ex_xpt_shift;
    // 17 is the size of both mode fields. sizeof dst would give the size of the pointer instead.
    ktr_strncpy(dst, f[1], 17);
    LS_SetData(1, column, t, dst);
    if (t == RtrSrcTblSelNo)
        shift_lamps();
}

// The table number goes out counted from 0, as it comes in through mode_tly, unlike the button
// numbers on the previous page. Choosing Lock with the third table selected sends "2,Lock".
void mode_put(const char *path, const char *mode)
{
    const int r = LS_GetSelected(1);
    if (r < 0 || r > 4)
        return;
    Net_SendCommandFormat("put %s#%d,%s", path, r, mode);
}

constexpr const char *kTablePaths[] = {kExXptShiftPath, kXptShiftPath};

} // namespace

// Common end of list and button selection. Choosing the current table again sends no tallies, but
// the list line is still set, so list and selector stay together.
void rtrassign_srctblsel(int table)
{
    if (table < 0 || table > 4)
        return;
    if (table != RtrSrcTblSelNo) {
        RtrSrcTblSelNo = table;
        char line[160];
        std::snprintf(line, sizeof line, "%s#%d", kTableLocal, table + 1);
        SendDummyTally(line);
        shift_lamps();
    }
    LS_SetNowLine(1, RtrSrcTblSelNo);
}

void rtrassign_srctbllistsel(int row)
{
    rtrassign_srctblsel(row);
}

int pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t,
                                                                  intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx) {
            const char *path = MsgText(ax), *value = MsgText(bx);
            if (!std::strcmp(path, kXptShiftPath))
                mode_tly(value, 1);
            else if (!std::strcmp(path, kExXptShiftPath))
                mode_tly(value, 2);
        }
        break;
    case LMSG_LISTSEL:
        if (ax == 1)
            rtrassign_srctbllistsel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (ax && bx) {
            const char *path = MsgText(ax), *value = MsgText(bx);
            int n = 0;
            if (!std::strcmp(path, kTableLocal)) {
                // The button value counts from 1: "3" selects table index 2.
                if (auxpage::field_num(value, 1, 5, &n))
                    rtrassign_srctblsel(n - 1);
            } else if (!std::strcmp(path, kXptShiftLocal)) {
                mode_put(kXptShiftPath, value);
            } else if (!std::strcmp(path, kExXptShiftLocal)) {
                mode_put(kExXptShiftPath, value);
            }
        }
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_create(int on)
{
    if (!on) {
        for (const char *p : kTablePaths)
            Net_SendCommandFormat("remove %s", p);
        return 0;
    }
    for (const char *p : kTablePaths)
        Net_SendCommandFormat("add %s", p);
    for (int t = 0; t < 5; t++) {
        RtrSrcTblRec &rec = RtrSrcTbl[t];
        ktr_strncpy(rec.number, NumStr(t + 1), sizeof rec.number);
        rec.xpt_shift[0] = rec.ex_xpt_shift[0] = '\0';
        LS_SetData(1, 0, t, rec.number);
        LS_SetData(1, 1, t, rec.xpt_shift);
        LS_SetData(1, 2, t, rec.ex_xpt_shift);
    }
    RtrSrcTblSelNo = 0;
    char line[160];
    // The lamp of table 1 is sent directly because rtrassign_srctblsel(0) would find table 0
    // already current and send nothing.
    std::snprintf(line, sizeof line, "%s#%d", kTableLocal, 1);
    SendDummyTally(line);
    LS_SetNowLine(1, 0);
    // Button 38, the jump to Table Assign, is not in the list and keeps working while the setup is
    // locked.
    if (SwrSetup_IsLocked())
        for (int id : {33, 34, 35, 36, 37, 49, 50, 51, 52, 53})
            BT_SetDisable(id, 1);
    return 0;
}

const PageProcDef pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign = {
    pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_proc,
    pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_create};

const ListDef ls_engsetup_panel_auxassign_rtrmodeset_sourcetableassign[] = {
    {.id = 1, .columns = 3, .rows = 5, .x = 100, .y = 80,
     .caption = {"Source Table No", "Xpt Shift Mode", "Expand Xpt Shift Assign"}, .width = {180, 180, 239},
     .single = 1, .report_only = 1},
    swrgrid::kListEnd,
};

// The number is turned into text for both the caption and the value, so TBL_BTN(35, 3) is labelled
// "Source Table 3" and sends 3 to the Table path.
#define TBL_BTN(id, n)                                                                                            \
    swrgrid::grid(id, "Source\nTable " #n, "Source Table Select", BT_SELECTOR, "LOCAL@" STA "@Table#" #n)

const ButtonDef bt_engsetup_panel_auxassign_rtrmodeset_sourcetableassign[] = {
    TBL_BTN(33, 1),
    TBL_BTN(34, 2),
    TBL_BTN(35, 3),
    TBL_BTN(36, 4),
    TBL_BTN(37, 5),
    swrgrid::grid(38, "Table\nAssign", nullptr, BT_JMP, "#73230003"),
    swrgrid::grid(49, "Hold", "Xpt Shift Mode", BT_SELECTOR, "LOCAL@" STA "@Xpt Shift Mode#Hold"),
    swrgrid::grid(50, "Lock", "Xpt Shift Mode", BT_SELECTOR, "LOCAL@" STA "@Xpt Shift Mode#Lock"),
    swrgrid::grid(51, "Off", "Xpt Shift Mode", BT_SELECTOR, "LOCAL@" STA "@Xpt Shift Mode#Off"),
    swrgrid::grid(52, "No Assign", "Expand Xpt Shift Assign", BT_SELECTOR,
                  "LOCAL@" STA "@Ex Xpt Shift Mode#No Assign"),
    swrgrid::grid(53, "Key\nButton", "Expand Xpt Shift Assign", BT_SELECTOR,
                  "LOCAL@" STA "@Ex Xpt Shift Mode#Key Button"),
    swrgrid::kButtonEnd,
};
