// The Aux Assign page (7323.0): the 128 delegation buttons with their buses
// on the left, the buses the switcher offers on the right, Set and Inhibit
// for the chosen button, and the aux Shift Mode. Also the helpers the
// router-mode pages of the tab share.
#include "qx2/pages/engsetup/aux/aux_assign.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Keeps the Aux Assign page in step with the switcher. Notifications for assignments, offered
// buses and inhibits are split, checked and stored in two tables that mirror the lists on screen.
// Lists and knobs move the same selection, and the Set and Inhibit buttons send a put for the
// selected row without touching the tables, which follow when the switcher reports back. The
// auxpage helpers do the strict parsing and keep a numbered name list for other pages.
#define AA "Engineering Setup@Panel@Aux Assign"

// Row r is delegation button r + 1; the wire and the knob count from 1, the table and the list
// from 0.
AuxAssignRec AuxAssign[128];
// Rows below AuxSourceMax are valid; what lies beyond is left over from earlier lists.
AuxSourceRec AuxSource[256];
int AuxSourceMax = 0, AuxAssignSelect = 0;

namespace auxpage {

// The whole text must be one decimal number within lo to hi. "12x", an empty field and a number
// too large for int all fail, and then *out is not written.
bool field_num(const char *text, int lo, int hi, int *out)
{
    if (!text || !text[0])
        return false;
    const char *end = text + std::strlen(text);
    int v = 0;
    auto [p, ec] = std::from_chars(text, end, v);
    if (ec != std::errc() || p != end || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

// The fields in f refer to buf, so the caller's buffer must outlive their use. n may be at most 8,
// the size of the local array.
bool split_exact(const char *page, const char *value, char *buf, size_t size, char **f, int n)
{
    // Refused rather than cut, because a shortened value could still split into the right number
    // of fields and pass as a different name.
    if (std::strlen(value) >= size) {
        Log_Output(3, LOGMOD_PAGES, "%s: notification value too long", page);
        return false;
    }
    ktr_strncpy(buf, value, static_cast<unsigned>(size));
    char *fields[8];
    const int got = SplitVars(buf, fields, 8);
    if (got != n) {
        Log_Output(3, LOGMOD_PAGES, "%s: %d fields where %d belong", page, got, n);
        return false;
    }
    for (int i = 0; i < n; i++)
        f[i] = fields[i];
    return true;
}

// Returns the row used, -1 after "KILL" has emptied the list, or -2 when the list is full.
int namelist_put(RtrNameRec *rows, int *max, const char *name, const char *page)
{
    if (!std::strcmp(name, "KILL")) {
        *max = 0;
        return -1;
    }
    // Names are compared and stored by their first 16 characters, so two that differ later share
    // one row.
    char cut[17];
    ktr_strncpy(cut, name, sizeof cut);
    int row = 0;
    while (row < *max && std::strcmp(rows[row].name, cut))
        row++;
    // Tested after the search, so a name already listed is still accepted when all 1024 rows are
    // taken.
    if (row > 1023) {
        Log_Output(3, LOGMOD_PAGES, "%s: list full, %.16s refused", page, cut);
        return -2;
    }
    if (row >= *max)
        *max = row + 1;
    ktr_strncpy(rows[row].number, NumStr(row + 1), sizeof rows[row].number);
    ktr_strncpy(rows[row].name, cut, sizeof rows[row].name);
    return row;
}

} // namespace auxpage

namespace {

constexpr const char *kAssignPath = AA "@Assign";
constexpr const char *kBusPath = AA "@Bus";
constexpr const char *kInhibitPath = AA "@Inhibit";
// The two LOCAL paths must equal the commands of buttons 52 and 53 up to the "#", or the presses
// are not recognised.
constexpr const char *kSetLocal = "LOCAL@" AA "@Set";
constexpr const char *kInhibitLocal = "LOCAL@" AA "@Inhibit";
constexpr const char *kPage = "Aux Assign";

bool type_is(int t) { return SYS_TargetSwrType == t; }

// On switcher type 256 the first utility bus of a bank goes without its
// number: "ME1 UTIL 1" becomes "ME1 UTIL".
void cut_util1(char *name)
{
    if (!type_is(256))
        return;
    // Ends the text in place right after "UTIL". auxassign_set puts the number back before
    // sending.
    if (char *p = std::strstr(name, "UTIL 1"))
        p[4] = '\0';
}

bool aux_above_48(const char *name)
{
    // A digit must follow "AUX" at once, so "AUX48" and plain "AUX" give false and "AUX49" gives
    // true. The cast keeps isdigit defined for negative chars.
    if (std::strncmp(name, "AUX", 3) || !std::isdigit(static_cast<unsigned char>(name[3])))
        return false;
    return std::atoi(name + 3) > 48;
}

void inhibit_lamp()
{
    SendDummyTally(AuxAssign[AuxAssignSelect].inhibit ? "LOCAL@" AA "@Inhibit#true" : "LOCAL@" AA "@Inhibit#false");
}

void select_deleg(int r, bool cursor)
{
    // Stored before the lamp is sent, because inhibit_lamp looks up the selected row. The cursor
    // is moved for a knob turn; for a list selection the list already stands there.
    AuxAssignSelect = r;
    if (cursor)
        LS_SetNowLine(1, r);
    inhibit_lamp();
}

} // namespace

void auxassign_list(const char *value)
{
    char buf[512], *f[2];
    int d = 0;
    if (!auxpage::split_exact(kPage, value, buf, sizeof buf, f, 2))
        return;
    // The value is button number and bus: "5,ME1 UTIL 1" lands in row 4, and on type 256 is shown
    // as "ME1 UTIL".
    if (!auxpage::field_num(f[0], 1, 128, &d)) {
        Log_Output(3, LOGMOD_PAGES, "%s: delegation button %.16s outside 1-128", kPage, f[0]);
        return;
    }
    AuxAssignRec &rec = AuxAssign[d - 1];
    ktr_strncpy(rec.bus, f[1], sizeof rec.bus);
    cut_util1(rec.bus);
    LS_SetData(1, 1, d - 1, rec.bus);
}

void auxassign_buslist(const char *name)
{
    // "KILL" empties the list before the switcher sends a new one; the names then arrive one per
    // notification.
    if (!std::strcmp(name, "KILL")) {
        LS_ClearData(2);
        AuxSourceMax = 0;
        return;
    }
    if (!name[0] || aux_above_48(name))
        return;
    char cut[17];
    ktr_strncpy(cut, name, sizeof cut);
    cut_util1(cut);
    int row = 0;
    // A name already listed reuses its row, so a repeated notification refreshes it instead of
    // adding a second one. The search uses the shortened form, as that is what the rows hold.
    while (row < AuxSourceMax && std::strcmp(AuxSource[row].bus, cut))
        row++;
    if (row > 255) {
        Log_Output(3, LOGMOD_PAGES, "%s: bus list full, %.16s refused", kPage, cut);
        return;
    }
    // Noted before the count grows, so that the cursor is placed just once, on the first bus of a
    // fresh list.
    const bool first = AuxSourceMax == 0;
    if (row >= AuxSourceMax)
        AuxSourceMax = row + 1;
    AuxSourceRec &rec = AuxSource[row];
    ktr_strncpy(rec.number, NumStr(row + 1), sizeof rec.number);
    ktr_strncpy(rec.bus, cut, sizeof rec.bus);
    rec.unavailable = 0;
    LS_SetData(2, 0, row, rec.number);
    LS_SetData(2, 1, row, rec.bus);
    LS_SetHStatus(2, row, 0);
    if (type_is(256)) {
        // Type 256 cannot use the second utility buses or these VQE buses; they stay visible but
        // marked, and the flag later disables Set.
        bool out = std::strstr(cut, "UTIL 2") != nullptr;
        for (const char *n : {"VQE3V", "VQE3K", "VQE4V", "VQE4K", "VQE UTIL1", "VQE UTIL2"})
            out = out || !std::strcmp(cut, n);
        if (out) {
            LS_SetHStatus(2, row, 1);
            rec.unavailable = 1;
        }
    }
    if (first)
        LS_SetNowLine(2, row);
    // The knob counts from 1, so its upper end is the row count.
    NB_SetMinMax(2, 1, AuxSourceMax);
    if ((type_is(512) || type_is(1024)) && std::strstr(cut, "MON")) {
        // Just the displayed text becomes "--". The record keeps the real name, so the same bus
        // arriving again still finds its row.
        LS_SetData(2, 1, row, "--");
        LS_SetHStatus(2, row, 1);
        rec.unavailable = 1;
    }
}

void auxassign_inhibit_tly(const char *value)
{
    char buf[512], *f[2];
    int d = 0;
    if (!auxpage::split_exact(kPage, value, buf, sizeof buf, f, 2))
        return;
    if (!auxpage::field_num(f[0], 1, 128, &d)) {
        Log_Output(3, LOGMOD_PAGES, "%s: inhibit of button %.16s outside 1-128", kPage, f[0]);
        return;
    }
    // Anything but the exact text "true" clears the inhibit.
    AuxAssign[d - 1].inhibit = !std::strcmp(f[1], "true") ? 1 : 0;
    LS_SetHStatus(1, d - 1, AuxAssign[d - 1].inhibit);
    // The button has one lamp and shows the selected row, so other rows change the list alone.
    if (d - 1 == AuxAssignSelect)
        inhibit_lamp();
}

void auxassign_set()
{
    const int row = LS_GetSelected(2);
    // Also covers a cursor left on a row the current bus list no longer fills.
    if (row < 0 || row >= AuxSourceMax)
        return;
    char bus[24];
    ktr_strncpy(bus, AuxSource[row].bus, sizeof bus);
    if (type_is(256))
        for (const char *util : {"PP UTIL", "ME1 UTIL", "ME2 UTIL", "ME3 UTIL"})
            if (!std::strcmp(bus, util)) {
                // Undoes cut_util1 for the wire: "ME1 UTIL" goes out as "ME1 UTIL 1". The buffer
                // has room, since the longest of these names is 8 characters.
                std::strcat(bus, " 1");
                break;
            }
    Net_SendCommandFormat("put %s#%s,%s", kAssignPath, AuxAssign[AuxAssignSelect].number, bus);
}

void auxassign_inhibit_sel()
{
    const AuxAssignRec &rec = AuxAssign[AuxAssignSelect];
    // Sends the opposite of the stored flag; the flag itself turns when auxassign_inhibit_tly gets
    // the notification.
    Net_SendCommandFormat("put %s#%s,%s", kInhibitPath, rec.number, rec.inhibit ? "false" : "true");
}

void auxassign_bus_buttons(int row)
{
    // Leaving early while locked matters, because the call below would otherwise enable the Set
    // button that the create function disabled.
    if (row < 0 || row >= AuxSourceMax || SwrSetup_IsLocked())
        return;
    BT_SetDisable(52, AuxSource[row].unavailable ? 1 : 0);
}

int pc_engsetup_panel_auxassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx) {
            const char *path = MsgText(ax), *value = MsgText(bx);
            if (!std::strcmp(path, kAssignPath))
                auxassign_list(value);
            else if (!std::strcmp(path, kBusPath))
                auxassign_buslist(value);
            else if (!std::strcmp(path, kInhibitPath))
                auxassign_inhibit_tly(value);
        }
        break;
    case LMSG_LISTSEL:
        // The list reports rows 0 to 127; the knob is then set to the row plus 1 so that both show
        // the same button.
        if (ax == 1 && bx >= 0 && bx <= 127) {
            select_deleg(static_cast<int>(bx), false);
            NB_SetVar(1, static_cast<double>(bx + 1));
        } else if (ax == 2 && bx >= 0 && bx < AuxSourceMax) {
            NB_SetVar(2, static_cast<double>(bx + 1));
            auxassign_bus_buttons(static_cast<int>(bx));
        }
        break;
    case LMSG_BTNSEL:
        if (ax) {
            const char *path = MsgText(ax);
            if (!std::strcmp(path, kSetLocal))
                auxassign_set();
            else if (!std::strcmp(path, kInhibitLocal))
                auxassign_inhibit_sel();
        }
        break;
    case LMSG_KNOBVAR:
        // The reverse path: knob value 1 is row 0, and here the list cursor has to be moved to
        // match.
        if (ax == 1 && bx >= 1 && bx <= 128) {
            select_deleg(static_cast<int>(bx - 1), true);
        } else if (ax == 2 && bx >= 1 && bx <= AuxSourceMax) {
            LS_SetNowLine(2, static_cast<int>(bx - 1));
            auxassign_bus_buttons(static_cast<int>(bx - 1));
        }
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_auxassign_create(int on)
{
    // Leaving drops the three subscriptions that entering added. Unlike the Misc pages, both ways
    // return 0.
    if (!on) {
        for (const char *p : {kAssignPath, kBusPath, kInhibitPath})
            Net_SendCommandFormat("remove %s", p);
        return 0;
    }
    for (const char *p : {kAssignPath, kBusPath, kInhibitPath})
        Net_SendCommandFormat("add %s", p);
    for (int r = 0; r < 128; r++) {
        AuxAssignRec &rec = AuxAssign[r];
        ktr_strncpy(rec.number, NumStr(r + 1), sizeof rec.number);
        rec.bus[0] = '\0';
        LS_SetData(1, 0, r, rec.number);
        LS_SetData(1, 1, r, rec.bus);
    }
    AuxAssignSelect = 0;
    AuxSourceMax = 0;
    TDL_Put(384, 240, G_hidariya);
    NB_SetVar(1, 1);
    NB_SetVar(2, 1);
    LS_SetNowLine(1, 0);
    // A locked setup disables Shift Mode, Set and Inhibit, ids 49 to 53; the jump button 54 still
    // works.
    if (SwrSetup_IsLocked())
        for (int id = 49; id <= 53; id++)
            BT_SetDisable(id, 1);
    return 0;
}

const PageProcDef pc_engsetup_panel_auxassign = {pc_engsetup_panel_auxassign_proc,
                                                 pc_engsetup_panel_auxassign_create};

// The delegation buttons left of the arrow, the offered buses right of it.
const ListDef ls_engsetup_panel_auxassign[] = {
    {.id = 1, .columns = 2, .rows = 15, .x = 140, .y = 80, .caption = {"Deleg#", "Bus"}, .width = {60, 150},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    {.id = 2, .columns = 2, .rows = 15, .x = 440, .y = 80, .caption = {"No", "Bus"}, .width = {60, 150},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    swrgrid::kListEnd,
};

const ButtonDef bt_engsetup_panel_auxassign[] = {
    swrgrid::grid(49, "Hold", "Shift Mode", BT_SELECTOR, "~@Shift Mode#Hold"),
    swrgrid::grid(50, "Lock", "Shift Mode", BT_SELECTOR, "~@Shift Mode#Lock"),
    swrgrid::grid(51, "Off", "Shift Mode", BT_SELECTOR, "~@Shift Mode#Off"),
    swrgrid::grid(52, "Set", nullptr, BT_EXECUTE, "LOCAL@" AA "@Set#*"),
    swrgrid::grid(53, "Inhibit", nullptr, BT_TOGGLE, "LOCAL@" AA "@Inhibit#*"),
    swrgrid::grid(54, "RTR Mode\nSetting", nullptr, BT_JMP, "#73230001"),
    swrgrid::kButtonEnd,
};

// The 256 of "Bus No" is the table size; auxassign_buslist narrows it to the buses offered as they
// arrive.
const KnobDef nb_engsetup_panel_auxassign[] = {
    {1, "Deleg No", 16, 1, 128, "Panel@Common@Knob0", 0},
    {2, "Bus No", 16, 1, 256, "Panel@Common@Knob1", 0},
    swrgrid::kKnobEnd,
};
