// The router-mode pages of the Aux Assign tab, part two: Table Assign
// (7323.3), which maps the source buttons 1-128 of each of the five source
// tables to router sources and inhibits them, and Level Button Assign
// (7323.4), which chooses the router levels each of the four level buttons
// switches.
#include "qx2/pages/engsetup/aux/aux_assign.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>

// Holds the five source tables and the four level masks as the daemon last reported them, and
// draws the part currently selected. Table Assign receives router names and button assignments as
// separate streams in no assumed order, so records carry both an index and a text and are joined
// when the later one arrives. Notifications for a table that is not shown update its records
// silently, and the list is redrawn from them when the table is chosen. Presses on either page
// send puts computed from the stored state, and that state changes when the notification returns.
// AuxPages_Reset at the end covers the whole tab.
#define TA "Engineering Setup@Panel@Aux Assign@RTR Mode Set@Source Table Assign@Table Assign"
#define LB "Engineering Setup@Panel@Aux Assign@RTR Mode Set@Level Button Assign"

// Indexed by table, then by button, both from 0. Messages count tables from 0 but buttons from 1,
// so only the button number is shifted. A source_index of -1 means that no router source is known.
TblAssignRec TblAssign[5][128];
RtrNameRec RtrSource[1024];
int RtrSourceMax = 0, TblAssignListSel = 0, RtrSourceListSel = 0, RtrSrcTblSelect = 0;
RtrLvlBtnRec RtrLvlBtnAssign[4];
int LblBtnAssignListSel = 0;

namespace {

constexpr const char *kAListPath = TA "@A-List";
constexpr const char *kListPath = TA "@List";
constexpr const char *kAssignPath = TA "@Assign";
constexpr const char *kTableLocal = "LOCAL@" TA "@Table";
constexpr const char *kSetLocal = "LOCAL@" TA "@Set";
constexpr const char *kInhibitLocal = "LOCAL@" TA "@Inhibit";
constexpr const char *kLevelAssignPath = LB "@Level Assign";
constexpr const char *kLvlBtnLocal = "LOCAL@" LB "@LvlBtn";
constexpr const char *kLevelLocal = "LOCAL@" LB "@Level";
constexpr const char *kPage = "Table Assign";
constexpr const char *kLevelPage = "Level Button Assign";

// Depends on both the current table and the current button, so it has to be sent again after
// either one changes.
void inhibit_lamp()
{
    SendDummyTally(TblAssign[RtrSrcTblSelect][TblAssignListSel].inhibit ? "LOCAL@" TA "@Inhibit#true"
                                                                          : "LOCAL@" TA "@Inhibit#false");
}

// List 1 shows one table at a time. A row of another table is left undrawn here, since
// rtrassign_srctblsel_2 redraws the rows from the records when that table is selected.
void show_row(int t, int b)
{
    if (t != RtrSrcTblSelect)
        return;
    LS_SetHStatus(1, b, TblAssign[t][b].inhibit);
    LS_SetData(1, 1, b, TblAssign[t][b].source);
    if (b == TblAssignListSel)
        inhibit_lamp();
}

// The source index an assigned-list name carries: the number after its
// first three characters, minus 1; -1 without a number there or with one
// outside the router's 1024 sources.
int name_index(const char *name)
{
    // The length test comes first so that name[3] is a real character. "SRC12" gives 11 and so
    // does "SRC12A", as reading stops at the first non-digit; "SRC" and "SRC0" both give -1.
    if (std::strlen(name) < 4 || !std::isdigit(static_cast<unsigned char>(name[3])))
        return -1;
    int v = 0;
    for (const char *p = name + 3; std::isdigit(static_cast<unsigned char>(*p)); p++) {
        v = v * 10 + (*p - '0');
        // Testing inside the loop stops a long run of digits before v could overflow.
        if (v > 1024)
            return -1;
    }
    return v - 1;
}

// Table t (0-4), button (1-128) from the first two fields; false when out
// of range (logged).
bool table_button(char **f, int *t, int *b)
{
    // On success t counts from 0 and can be used as an index at once, while b counts from 1 and
    // the callers subtract 1.
    if (auxpage::field_num(f[0], 0, 4, t) && auxpage::field_num(f[1], 1, 128, b))
        return true;
    Log_Output(3, LOGMOD_PAGES, "%s: table %.16s button %.16s out of range", kPage, f[0], f[1]);
    return false;
}

// Works on the table being shown. Source and inhibit go out together, so the caller passes the
// current value of whichever it is not changing. With table index 2, row 4, source 12 and inhibit
// on, the put carries "2,5,12,true".
void put_assign(int b, int source, bool inhibit)
{
    Net_SendCommandFormat("put %s#%d,%d,%d,%s", kAssignPath, RtrSrcTblSelect, b + 1, source,
                          inhibit ? "true" : "false");
}

// The selection is stored first because the lamp is read from it.
void select_button(int r)
{
    TblAssignListSel = r;
    inhibit_lamp();
}

} // namespace

// Takes one router source name and copies it to the records that refer to its row, in all five
// tables, because one source may be used by many buttons. Rows of the hidden tables are only
// stored.
void auxassign_rtrsrclist(const char *name)
{
    const int row = auxpage::namelist_put(RtrSource, &RtrSourceMax, name, kPage);
    // The records keep their source_index when the list is emptied, so the names that follow find
    // their buttons again.
    if (row == -1) {
        LS_ClearData(2);
        return;
    }
    if (row < 0)
        return;
    LS_SetData(2, 0, row, RtrSource[row].number);
    LS_SetData(2, 1, row, RtrSource[row].name);
    NB_SetMinMax(2, 1, RtrSourceMax);
    for (int t = 0; t < 5; t++)
        for (int b = 0; b < 128; b++) {
            TblAssignRec &rec = TblAssign[t][b];
            if (rec.source_index != row)
                continue;
            ktr_strncpy(rec.source, RtrSource[row].name, sizeof rec.source);
            if (t == RtrSrcTblSelect) {
                LS_SetData(1, 1, b, rec.source);
                LS_SetHStatus(1, b, rec.inhibit);
            }
        }
}

// Handles "table,button,source,inhibit" with the source given as a number. It complements
// auxassign_rtrsrcassinlist, which receives the source as a name.
void auxassign_rtrsrcassign(const char *value)
{
    char buf[512], *f[4];
    int t = 0, b = 0, src = 0;
    if (!auxpage::split_exact(kPage, value, buf, sizeof buf, f, 4) || !table_button(f, &t, &b))
        return;
    if (!auxpage::field_num(f[2], 1, 1024, &src)) {
        Log_Output(3, LOGMOD_PAGES, "%s: router source %.16s outside 1-1024", kPage, f[2]);
        return;
    }
    TblAssignRec &rec = TblAssign[t][b - 1];
    // A text already present for the same source is kept, so a name from the assigned list
    // survives. With "SRC12" stored (index 11), source 12 changes only the inhibit, while source
    // 13 sets index 12 and takes that row's name, or blank if it is not listed yet.
    if (src != rec.source_index + 1 || !rec.source[0]) {
        rec.source_index = src - 1;
        ktr_strncpy(rec.source, src - 1 < RtrSourceMax ? RtrSource[src - 1].name : "", sizeof rec.source);
    }
    rec.inhibit = !std::strcmp(f[3], "true") ? 1 : 0;
    show_row(t, b - 1);
}

// The source arrives as a name and the index is derived from it. "2,5,SRC12,true" fills
// TblAssign[2][4] with that text, index 11 and inhibit 1. This lets the page show sources before
// the router list has arrived. A name containing a comma changes the field count, and the whole
// message is refused.
void auxassign_rtrsrcassinlist(const char *value)
{
    char buf[512], *f[4];
    int t = 0, b = 0;
    if (!auxpage::split_exact(kPage, value, buf, sizeof buf, f, 4) || !table_button(f, &t, &b))
        return;
    TblAssignRec &rec = TblAssign[t][b - 1];
    ktr_strncpy(rec.source, f[2], sizeof rec.source);
    // Reads the stored copy, so the index always agrees with the text as it was cut to fit the
    // record.
    rec.source_index = name_index(rec.source);
    rec.inhibit = !std::strcmp(f[3], "true") ? 1 : 0;
    show_row(t, b - 1);
}

// Both choices are read from the lists at the moment of the press. A source row at or past
// RtrSourceMax has no name behind it and sends nothing; the button's present inhibit is passed on
// unchanged.
void rtrassign_srcassign_set()
{
    const int b = LS_GetSelected(1), src = LS_GetSelected(2);
    if (b < 0 || b > 127 || src < 0 || src >= RtrSourceMax)
        return;
    put_assign(b, src + 1, TblAssign[RtrSrcTblSelect][b].inhibit != 0);
}

void rtrassign_srcinhibit_set()
{
    const int b = LS_GetSelected(1);
    if (b < 0 || b > 127)
        return;
    const TblAssignRec &rec = TblAssign[RtrSrcTblSelect][b];
    put_assign(b, rec.source_index + 1, rec.inhibit == 0);
}

// n counts from 1, as on the buttons. Choosing the table already shown returns early, so the
// button selection is not thrown back to the first row.
void rtrassign_srctblsel_2(int n)
{
    if (n < 1 || n > 5 || n - 1 == RtrSrcTblSelect)
        return;
    // Must come before the redraw and the lamp, which read the records through RtrSrcTblSelect.
    RtrSrcTblSelect = n - 1;
    TblAssignListSel = 0;
    NB_SetVar(1, 1);
    LS_SetNowLine(1, 0);
    for (int b = 0; b < 128; b++) {
        const TblAssignRec &rec = TblAssign[RtrSrcTblSelect][b];
        LS_SetData(1, 0, b, rec.number);
        LS_SetData(1, 1, b, rec.source);
        LS_SetHStatus(1, b, rec.inhibit);
    }
    char line[200];
    std::snprintf(line, sizeof line, "%s#%d", kTableLocal, n);
    SendDummyTally(line);
    inhibit_lamp();
}

int pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign_proc(int msg, intptr_t ax, intptr_t bx,
                                                                              intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx) {
            const char *path = MsgText(ax), *value = MsgText(bx);
            if (!std::strcmp(path, kListPath))
                auxassign_rtrsrclist(value);
            else if (!std::strcmp(path, kAssignPath))
                auxassign_rtrsrcassign(value);
            else if (!std::strcmp(path, kAListPath))
                auxassign_rtrsrcassinlist(value);
        }
        break;
    case LMSG_LISTSEL:
        // A list selection moves the knob, and a knob turn further down moves the list line; each
        // case sets the other control and not its own.
        if (ax == 1 && bx >= 0 && bx <= 127) {
            NB_SetVar(1, static_cast<double>(bx + 1));
            select_button(static_cast<int>(bx));
        } else if (ax == 2 && bx >= 0 && bx <= 1023) {
            NB_SetVar(2, static_cast<double>(bx + 1));
            RtrSourceListSel = static_cast<int>(bx);
        }
        break;
    case LMSG_BTNSEL:
        if (ax) {
            const char *path = MsgText(ax);
            int n = 0;
            if (!std::strcmp(path, kTableLocal)) {
                if (bx && auxpage::field_num(MsgText(bx), 1, 5, &n))
                    rtrassign_srctblsel_2(n);
            } else if (!std::strcmp(path, kSetLocal)) {
                rtrassign_srcassign_set();
            } else if (!std::strcmp(path, kInhibitLocal)) {
                rtrassign_srcinhibit_set();
            }
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && bx >= 1 && bx <= 128) {
            select_button(static_cast<int>(bx - 1));
            LS_SetNowLine(1, TblAssignListSel);
        } else if (ax == 2 && bx >= 1 && bx <= 1024) {
            RtrSourceListSel = static_cast<int>(bx - 1);
            LS_SetNowLine(2, RtrSourceListSel);
        }
        break;
    default: break;
    }
    return 0;
}

namespace {
constexpr const char *kTablePaths[] = {kAListPath, kListPath, kAssignPath};
} // namespace

int pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign_create(int on)
{
    if (!on) {
        for (const char *p : kTablePaths)
            Net_SendCommandFormat("remove %s", p);
        return 0;
    }
    for (const char *p : kTablePaths)
        Net_SendCommandFormat("add %s", p);
    // Until the daemon reports it a record carries no source; zeroed storage
    // would tie every record to the first router source.
    static bool indexed = false;
    // The number and the blanked name are written for all five tables, not just the visible one,
    // because switching tables draws straight from these records. The indexes are set to -1 on the
    // first opening only, so later ones keep what is known and wait for the names.
    for (auto &table : TblAssign)
        for (int b = 0; b < 128; b++) {
            if (!indexed)
                table[b].source_index = -1;
            ktr_strncpy(table[b].number, NumStr(b + 1), sizeof table[b].number);
            table[b].source[0] = '\0';
        }
    indexed = true;
    // Table 0 is drawn because the selection is set back to 0 just below.
    for (int b = 0; b < 128; b++) {
        LS_SetData(1, 0, b, TblAssign[0][b].number);
        LS_SetData(1, 1, b, TblAssign[0][b].source);
    }
    TblAssignListSel = RtrSourceListSel = RtrSrcTblSelect = RtrSourceMax = 0;
    TDL_Put(384, 190, G_hidariya);
    NB_SetVar(1, 1);
    NB_SetVar(2, 1);
    char line[200];
    // Sent directly, since rtrassign_srctblsel_2(1) returns early when table 0 is already
    // selected.
    std::snprintf(line, sizeof line, "%s#%d", kTableLocal, 1);
    SendDummyTally(line);
    LS_SetNowLine(1, 0);
    // Locking covers the table selectors as well as Set and Inhibit; the lists and knobs are not
    // touched.
    if (SwrSetup_IsLocked())
        for (int id : {33, 34, 35, 36, 37, 49, 50})
            BT_SetDisable(id, 1);
    return 0;
}

const PageProcDef pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign = {
    pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign_proc,
    pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign_create};

// The rows of list 1 are the buttons of the selected table, and those of list 2 the router's
// sources. The ids are used by the LS_ calls and as ax in LMSG_LISTSEL.
const ListDef ls_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign[] = {
    {.id = 1, .columns = 2, .rows = 11, .x = 140, .y = 80, .caption = {"Source No", "Source"}, .width = {75, 135},
     .single = 1, .scroll_top = 80, .scroll_bottom = 343},
    {.id = 2, .columns = 2, .rows = 11, .x = 440, .y = 80, .caption = {"No", "Source"}, .width = {75, 135},
     .single = 1, .scroll_top = 80, .scroll_bottom = 343},
    swrgrid::kListEnd,
};

#define TBL_BTN(id, n)                                                                                            \
    swrgrid::grid(id, "Source\nTable " #n, "Source Table Select", BT_SELECTOR, "LOCAL@" TA "@Table#" #n)

const ButtonDef bt_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign[] = {
    TBL_BTN(33, 1),
    TBL_BTN(34, 2),
    TBL_BTN(35, 3),
    TBL_BTN(36, 4),
    TBL_BTN(37, 5),
    swrgrid::grid(49, "Source\nSet", nullptr, BT_EXECUTE, "LOCAL@" TA "@Set#*"),
    swrgrid::grid(50, "Inhibit", nullptr, BT_TOGGLE, "LOCAL@" TA "@Inhibit#*"),
    swrgrid::kButtonEnd,
};
#undef TBL_BTN

// The range of knob 2 is a starting value: auxassign_rtrsrclist narrows it to the number of
// sources received.
const KnobDef nb_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign[] = {
    {1, "Source No", 16, 1, 128, "Panel@Common@Knob0", 0},
    {2, "No", 16, 1, 1024, "Panel@Common@Knob1", 0},
    swrgrid::kKnobEnd,
};

// ---- Level Button Assign (7323.4)

void auxassign_levelbuttonassign_list()
{
    for (int k = 0; k < 4; k++)
        for (int n = 1; n <= 8; n++)
            LS_SetStatus(1, n, k, (RtrLvlBtnAssign[k].mask >> (n - 1)) & 1 ? 0 : 1);
    const int mask = RtrLvlBtnAssign[LblBtnAssignListSel].mask;
    for (int n = 1; n <= 8; n++) {
        char line[160];
        std::snprintf(line, sizeof line, "%s%d#%s", kLevelLocal, n, (mask >> (n - 1)) & 1 ? "true" : "false");
        SendDummyTally(line);
    }
}

// Takes a bit value, not a level number, and sends the whole mask with that bit flipped. From mask
// 5, bit 4 gives 1 (level 3 off) and bit 2 gives 7 (level 2 on). The stored mask is left alone
// until level_assign_tly receives the new one.
void auxassign_rtrlevel_set(int bit)
{
    const int r = LS_GetSelected(1);
    if (r < 0 || r > 3)
        return;
    Net_SendCommandFormat("put %s#%d,%d", kLevelAssignPath, r + 1, RtrLvlBtnAssign[r].mask ^ bit);
}

namespace {

void lvlbtn_select(int r)
{
    // Set before the redraw at the end, which takes the level lamps from this row.
    LblBtnAssignListSel = r;
    LS_SetNowLine(1, r);
    char line[160];
    std::snprintf(line, sizeof line, "%s#%d", kLvlBtnLocal, r + 1);
    SendDummyTally(line);
    auxassign_levelbuttonassign_list();
}

void level_assign_tly(const char *value)
{
    char buf[512], *f[2];
    int k = 0, mask = 0;
    if (!auxpage::split_exact(kLevelPage, value, buf, sizeof buf, f, 2))
        return;
    // Eight levels fit in 0 to 255, and 0 is valid: the button then switches no level. A value
    // outside the range leaves the old mask in place.
    if (!auxpage::field_num(f[0], 1, 4, &k) || !auxpage::field_num(f[1], 0, 255, &mask)) {
        Log_Output(3, LOGMOD_PAGES, "%s: button %.16s mask %.16s out of range", kLevelPage, f[0], f[1]);
        return;
    }
    RtrLvlBtnAssign[k - 1].mask = mask;
    auxassign_levelbuttonassign_list();
}

} // namespace

int pc_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx && !std::strcmp(MsgText(ax), kLevelAssignPath))
            level_assign_tly(MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == 1 && bx >= 0 && bx <= 3)
            lvlbtn_select(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (ax) {
            const char *path = MsgText(ax);
            int n = 0;
            if (!std::strcmp(path, kLvlBtnLocal)) {
                // Pressing the selector of the current button does nothing, so its list line and
                // lamps are not sent again.
                if (bx && auxpage::field_num(MsgText(bx), 1, 4, &n) && n - 1 != LblBtnAssignListSel)
                    lvlbtn_select(n - 1);
            } else if (!std::strncmp(path, kLevelLocal, std::strlen(kLevelLocal)) &&
                       auxpage::field_num(path + std::strlen(kLevelLocal), 1, 8, &n)) {
                auxassign_rtrlevel_set(1 << (n - 1));
            }
        }
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kLevelAssignPath);
        return 0;
    }
    Net_SendCommandFormat("add %s", kLevelAssignPath);
    for (int k = 0; k < 4; k++) {
        RtrLvlBtnRec &rec = RtrLvlBtnAssign[k];
        ktr_strncpy(rec.number, NumStr(k + 1), sizeof rec.number);
        // Masks start empty at each opening, so the levels are drawn as unassigned until the
        // daemon reports them.
        rec.mask = 0;
        LS_SetData(1, 0, k, rec.number);
        for (int n = 0; n < 8; n++) {
            ktr_strncpy(rec.level[n], NumStr(n + 1), sizeof rec.level[n]);
            LS_SetData(1, n + 1, k, rec.level[n]);
            LS_SetStatus(1, n + 1, k, 1);
        }
    }
    // Called directly and not through a button message, because the proc would ignore a selector
    // that is already current. This sets the line, the selector lamp and the level lamps together.
    lvlbtn_select(0);
    if (SwrSetup_IsLocked())
        for (int id : {17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52})
            BT_SetDisable(id, 1);
    return 0;
}

const PageProcDef pc_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign = {
    pc_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign_proc,
    pc_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign_create};

// Column 0 is the button number and columns 1 to 8 are the levels; the drawing code relies on this
// order when it uses the level number as the column.
const ListDef ls_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign[] = {
    {.id = 1, .columns = 9, .rows = 4, .x = 100, .y = 80,
     .caption = {"Level Button No", "Level", "Assign", " ", " ", " ", " ", " ", " "},
     .width = {175, 53, 53, 53, 53, 53, 53, 53, 53}, .single = 1, .report_only = 1},
    swrgrid::kListEnd,
};

#define LVL_BTN(id, n)                                                                                            \
    swrgrid::grid(id, "Level " #n, "Level Button Select", BT_SELECTOR, "LOCAL@" LB "@LvlBtn#" #n)
// A toggle sends "*" as its value, so the level has to be carried by the path: ASSIGN_BTN(35, 3)
// sends to "Level3", which the proc takes apart again.
#define ASSIGN_BTN(id, n) swrgrid::grid(id, #n, "Level Assign", BT_TOGGLE, "LOCAL@" LB "@Level" #n "#*")

// These twelve ids are repeated in the lock list of the create function, so an id changed here
// must be changed there too.
const ButtonDef bt_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign[] = {
    LVL_BTN(17, 1),    LVL_BTN(18, 2),    LVL_BTN(19, 3),    LVL_BTN(20, 4),
    ASSIGN_BTN(33, 1), ASSIGN_BTN(34, 2), ASSIGN_BTN(35, 3), ASSIGN_BTN(36, 4),
    ASSIGN_BTN(49, 5), ASSIGN_BTN(50, 6), ASSIGN_BTN(51, 7), ASSIGN_BTN(52, 8),
    swrgrid::kButtonEnd,
};

// Clears the shared state of the tab's pages, including the records declared for the Aux Assign
// page. The destination names private to the other router file stay in memory, but with RtrDestMax
// at 0 none of them counts as listed.
void AuxPages_Reset()
{
    for (auto &r : AuxAssign)
        r = {};
    for (auto &r : AuxSource)
        r = {};
    AuxSourceMax = AuxAssignSelect = 0;
    // The -1 has to be written here, since the create functions set it on their first run only and
    // would otherwise leave index 0, tying each button to the first destination.
    for (auto &r : RtrAssign)
        r = {.dest_index = -1};
    for (auto &r : RtrSrcTbl)
        r = {};
    RtrDestMax = RtrAssignListSel = RtrDestListSel = RtrSrcTblValue = RtrSrcTblSelNo = 0;
    RtrKnobNum = 3;
    for (auto &t : TblAssign)
        for (auto &r : t)
            r = {.source_index = -1};
    for (auto &r : RtrSource)
        r = {};
    for (auto &r : RtrLvlBtnAssign)
        r = {};
    RtrSourceMax = TblAssignListSel = RtrSourceListSel = RtrSrcTblSelect = LblBtnAssignListSel = 0;
}
