// GPI Link (7336.4) and GPI Link Adjust (7336.5): the switcher's 8 GPI
// output ports, each with a delay and up to eight linked events (the video
// source of a main crosspoint or a transition button) and the buses on
// which the port is enabled.
#include "qx2/pages/engsetup/swr/link/swr_link.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace swrlink {

// Both pages here work on these port records. They subscribe to Link List and Delay items, and
// notifications for those items fill the records through gpilink_setdata and delay_of. Buttons
// never write a record: they send a "put", and the record changes when the matching notification
// comes in. In link[], 0 is an empty slot and other values are event numbers as gpilink_decode
// returns them. The port selection below is also shared, so a port picked on one page is the one
// the other page opens with.
GPILinkRec GPILink[kPorts];
int GPILinkSel = 0;
// Last known state from the notification. The button uses it to work out the opposite value to
// send, and does not change it itself.
int GPILink_ReEntry = 0;

namespace {

// The paths ending in "@" are prefixes: the port number, counted from 1, is appended when sending
// and read back by port_of when receiving.
constexpr const char *re_entry_cmd = "Engineering Setup@Switcher@Link@GPI Link@Re-Entry Enable";
constexpr const char *kLinkList = "Engineering Setup@Switcher@Link@GPI Link@Link List@";
constexpr const char *kDelay = "Engineering Setup@Switcher@Link@GPI Link@Delay@";
constexpr const char *kBusSelect = "Engineering Setup@Switcher@Link@GPI Link@Link Bus Select@";
constexpr const char *kAdjust = "LOCAL@Engineering Setup@Switcher@Link@GPI Link@GPI Link Adjust@";
constexpr int kMaxDelay = 300;

// The order is part of the event numbering: entry i is event 129 + i, so "P/P Auto Trans" is 129
// and "M/E-3 Sub Cut" is 144. Moving an entry would attach its name to a different event.
constexpr const char *kButtons[16] = {
    "P/P Auto Trans", "M/E-1 Auto Trans", "M/E-2 Auto Trans", "M/E-3 Auto Trans",
    "P/P Cut",        "M/E-1 Cut",        "M/E-2 Cut",        "M/E-3 Cut",
    "P/P Sub Auto Trans", "M/E-1 Sub Auto Trans", "M/E-2 Sub Auto Trans", "M/E-3 Sub Auto Trans",
    "P/P Sub Cut",    "M/E-1 Sub Cut",    "M/E-2 Sub Cut",    "M/E-3 Sub Cut",
};
// Indexed by event number: 0 is the "-" of an empty slot, 1-128 are main crosspoints, and 129
// onward are the transition buttons.
char GPILink_SourceList[kEvents + 1][64];

// The three selections are list rows counted from 0, while the knobs show them counted from 1. The
// knob delay is a pending value that goes out with "Delay Set".
int GPILinkAdj_LinkSel = 0, GPILinkAdj_SourceSel = 0, GPILinkAdj_BusSel = 0, GPILinkAdj_KnobDelay = 0;
// 1 enabled, 0 disabled, -1 not yet reported for the current port.
int GPILinkAdj_BusEnbl[kGpiBuses];
// Filled by fill_bus_list from the switcher type and read again whenever the bus buttons are
// refreshed.
int GPILinkAdj_Inactive[kGpiBuses];
char GpiBusShown[kGpiBuses][64]; // the bus list's texts (the list keeps the pointers)
// Set by whoever changes the port or the delay; the next tick draws the header and clears them, so
// several changes between two ticks cost one drawing.
int GPILinkAdj_RedrawPort = 0, GPILinkAdj_RedrawDelay = 0;
int AdjPort = 0; // the port the adjust page subscribed to

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }

// A whole decimal number: true with *out, false for anything else.
bool read_long(const char *t, long *out)
{
    while (*t == ' ')
        t++;
    // Blank text must be caught here: strtol would return 0 with end at the terminator, and the
    // text would pass as the number 0.
    if (!*t)
        return false;
    char *end = nullptr;
    long v = std::strtol(t, &end, 10);
    // Anything left after the digits refuses the text, a trailing space included. The limits also
    // refuse overflow, since strtol then returns the largest or smallest long.
    if (*end || v < -1000000 || v > 1000000)
        return false;
    *out = v;
    return true;
}

// The port (0-7) named by the number after prefix at the end of path, -1.
int port_of(const char *path, const char *prefix)
{
    size_t n = std::strlen(prefix);
    long p = 0;
    // The number is read only once the prefix has matched, so path + n stays inside the string.
    // "...Link List@3" gives 2, while a tail such as "All Enable@3" is not a number and gives -1.
    if (std::strncmp(path, prefix, n) || !read_long(path + n, &p) || !in(p, 1, kPorts))
        return -1;
    return static_cast<int>(p - 1);
}

// Returns -1 for a refused delay, which callers must test before storing, because 0 is a valid
// delay.
int delay_of(const char *value)
{
    long d = 0;
    if (!read_long(value, &d) || !in(d, 0, kMaxDelay)) {
        Log_Output(3, LOGMOD_SWR_SETUP, "GPI Link: delay \"%.16s\" is not 0-300", value);
        return -1;
    }
    return static_cast<int>(d);
}

// Sorts the caller's array in place, so callers pass a copy of the record's slots. Sorting counts
// an empty slot as 1000: {130, 0, 5, 0, 0, 0, 0, 0} becomes 5, 130 and six zeros, and goes out as
// "5,8193,0,0,0,0,0,0".
void put_slots(int port, int slots[8])
{
    // Empty slots last, the events in ascending order.
    std::sort(slots, slots + 8, [](int a, int b) { return (a == 0 ? 1000 : a) < (b == 0 ? 1000 : b); });
    Net_SendCommandFormat("put %s%d#%d,%d,%d,%d,%d,%d,%d,%d", kLinkList, port + 1, gpilink_encode(slots[0]),
                          gpilink_encode(slots[1]), gpilink_encode(slots[2]), gpilink_encode(slots[3]),
                          gpilink_encode(slots[4]), gpilink_encode(slots[5]), gpilink_encode(slots[6]),
                          gpilink_encode(slots[7]));
}

// ---- GPI Link

void gpilink_row(int p)
{
    // The row number doubles as the port index. The third column points at the record's own text,
    // which outlives this call, as the list needs.
    LS_SetData(1, 0, p, NumStr(static_cast<unsigned>(p + 1)));
    LS_SetData(1, 1, p, NumStr(static_cast<unsigned>(GPILink[p].delay)));
    LS_SetData(1, 2, p, GPILink[p].text);
}

void reentry_tly(const char *value)
{
    // Only the exact word "Enable" counts as on. The state is then passed on under the LOCAL path
    // as "true" or "false", the form used for the page's own switch.
    GPILink_ReEntry = !std::strcmp(value, "Enable") ? 1 : 0;
    char line[120];
    std::snprintf(line, sizeof line, "LOCAL@%s#%s", re_entry_cmd, GPILink_ReEntry ? "true" : "false");
    SendDummyTally(line);
}

int gpilink_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        // A command lacking its path or its value is dropped before either is turned into text.
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        int p;
        // port_of gives -1 when the prefix does not match, so the chain simply moves on to the
        // next kind of item. p is assigned inside each condition and is valid only in the branch
        // that was entered.
        if ((p = port_of(path, kLinkList)) >= 0) {
            // A refused value leaves the record as it was, so its row needs no redraw.
            if (gpilink_setdata(p, value) == 0)
                gpilink_row(p);
        } else if ((p = port_of(path, kDelay)) >= 0) {
            int d = delay_of(value);
            if (d >= 0) {
                GPILink[p].delay = d;
                gpilink_row(p);
            }
        } else if (!std::strcmp(path, re_entry_cmd)) {
            reentry_tly(value);
        }
        break;
    }
    case LMSG_LISTSEL:
        // List and knob follow each other: a row picked in the list moves the knob, and the knob
        // case below moves the list line. Rows run from 0 and knob values from 1, hence the + 1
        // here and the - 1 there.
        if (ax == 1 && in(bx, 0, kPorts - 1)) {
            GPILinkSel = static_cast<int>(bx);
            NB_SetVar(1, GPILinkSel + 1);
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && in(bx, 1, kPorts)) {
            GPILinkSel = static_cast<int>(bx) - 1;
            LS_SetNowLine(1, GPILinkSel);
        }
        break;
    case LMSG_BTNSEL:
        // The button toggles: it sends the opposite of the last reported state, and the display
        // changes when the notification comes back.
        if (ax && !std::strcmp(MsgText(ax), "LOCAL@Engineering Setup@Switcher@Link@GPI Link@Re-Entry Enable"))
            Net_SendCommandFormat("put %s#%s", re_entry_cmd, GPILink_ReEntry ? "Disable" : "Enable");
        break;
    default: break;
    }
    return 0;
}

void gpilink_addorrm(const char *verb)
{
    // The same routine serves "add" and "remove", so the subscriptions made on opening are exactly
    // those dropped on closing: two for each port and one for the re-entry switch.
    for (int p = 1; p <= kPorts; p++) {
        Net_SendCommandFormat("%s %s%d", verb, kLinkList, p);
        Net_SendCommandFormat("%s %s%d", verb, kDelay, p);
    }
    Net_SendCommandFormat("%s %s", verb, re_entry_cmd);
}

int gpilink_create(int on)
{
    // Taking the page down only drops the subscriptions and returns 1; a finished build returns 0.
    // The records stay and are shown again at the next opening.
    if (!on) {
        gpilink_addorrm("remove");
        return 1;
    }
    gpilink_addorrm("add");
    gpilink_source_list();
    // The selection survives from earlier visits and indexes GPILink, so it is brought back into
    // range before use.
    if (GPILinkSel < 0 || GPILinkSel >= kPorts)
        GPILinkSel = 0;
    for (int p = 0; p < kPorts; p++)
        gpilink_row(p);
    LS_SetNowLine(1, GPILinkSel);
    NB_SetVar(1, GPILinkSel + 1);
    // The re-entry switch is followed but not offered here.
    BT_SetCutoff(50, 1);
    return 0;
}

// ---- GPI Link Adjust

int locked() { return SwrSetup_IsLocked(); }

void adj_slots()
{
    // Shows the eight slots of the selected port. An empty slot holds event 0, whose name is "-".
    const GPILinkRec &g = GPILink[GPILinkSel];
    for (int s = 0; s < 8; s++) {
        LS_SetData(1, 0, s, NumStr(static_cast<unsigned>(s + 1)));
        LS_SetData(1, 1, s, gpilink_source_name(g.link[s]));
    }
}

// Name of bus row a, counted from 0. Rows 0-113 come from BUS_ExtMaster, which is read from index
// 1, and the rows from 114 on are fixed: row 115 is "M/E-2 Utility 3". A missing name gives an
// empty string rather than null, so callers can search and copy the result directly.
const char *bus_name(int a)
{
    static constexpr const char *kUtility3[4] = {"M/E-1 Utility 3", "M/E-2 Utility 3", "M/E-3 Utility 3",
                                                 "P/P Utility 3"};
    if (a >= 114 && a < kGpiBuses)
        return kUtility3[a - 114];
    if (a < 0 || a >= 114 || !BUS_ExtMaster || !BUS_ExtMaster[a + 1])
        return "";
    return BUS_ExtMaster[a + 1];
}

bool contains(const char *t, const char *part) { return std::strstr(t, part) != nullptr; }
// The switcher-type rule that takes a bus out: 1 out, 0 usable, -1 no rule.
int bus_rule(const char *name)
{
    // The 256 rule is tested first and decides alone when it applies. Under it "Utility 2" buses
    // are out, and under the second rule the "MON" buses are.
    if (SwrSetup_ModelIn(256))
        return contains(name, "VQE Utility") || contains(name, "Utility 2") ? 1 : 0;
    if (SwrSetup_ModelIn(512 | 1024))
        return contains(name, "MON") ? 1 : 0;
    return -1;
}

void bus_reset_rows()
{
    for (int a = 0; a < kGpiBuses; a++) {
        // The rows may still hold the previous port's states. -1 and an empty text mark them as
        // unknown until notifications for the current port fill them.
        GPILinkAdj_BusEnbl[a] = -1;
        LS_SetData(3, 2, a, "");
        LS_SetStatus(3, 2, a, 0);
    }
}

void fill_bus_list()
{
    int t256 = SwrSetup_ModelIn(256), t512 = SwrSetup_ModelIn(512 | 1024);
    for (int a = 0; a < kGpiBuses; a++) {
        char *shown = GpiBusShown[a];
        // Only this copy is edited for display. bus_name keeps returning the full name, and the
        // rules in bus_tly and gpilinkadj_bus_buttons depend on that.
        ktr_strncpy(shown, bus_name(a), sizeof GpiBusShown[a]);
        int inactive = 0;
        if (t512 && contains(shown, "MON")) {
            ktr_strncpy(shown, "--", sizeof GpiBusShown[a]);
            inactive = 1;
        } else if (t256) {
            if (contains(shown, "VQE Utility") || contains(shown, "Utility 2"))
                inactive = 1;
            // Where "Utility 2" is out, the remaining one needs no number. u points at the "U" and
            // u[7] is the space before the "1", so "M/E-1 Utility 1" is shown as "M/E-1 Utility".
            // This applies to rows 1-52 only.
            char *u = std::strstr(shown, "Utility 1");
            if (u && a >= 1 && a <= 52)
                u[7] = '\0';
        }
        // Kept beside the list's own status because the button refresh needs it each time a bus is
        // selected.
        GPILinkAdj_Inactive[a] = inactive;
        LS_SetData(3, 0, a, NumStr(static_cast<unsigned>(a + 1)));
        LS_SetData(3, 1, a, shown);
        LS_SetHStatus(3, a, inactive);
    }
    bus_reset_rows();
}

// Brings the enable and disable buttons in line with the selected bus. An unreported state is
// passed on as "null", which matches neither button.
void gpilinkadj_bus_buttons()
{
    int e = GPILinkAdj_BusEnbl[GPILinkAdj_BusSel];
    char line[160];
    std::snprintf(line, sizeof line, "%sBus Enable#%s", kAdjust, e == 1 ? "Enable" : e == 0 ? "Disable" : "null");
    SendDummyTally(line);
    // On a locked setup adjust_create has disabled the buttons, and the calls below could enable
    // them again.
    if (locked())
        return;
    // Takes the full name, not the shown text: a "MON" bus may be shown as "--" and would no
    // longer match the rule.
    int rule = bus_rule(bus_name(GPILinkAdj_BusSel));
    if (rule >= 0) {
        BT_SetDisable(51, rule);
        BT_SetDisable(52, rule);
    }
    // Comes last so that an inactive bus ends up disabled whatever the rule above has set.
    if (GPILinkAdj_Inactive[GPILinkAdj_BusSel]) {
        BT_SetDisable(51, 1);
        BT_SetDisable(52, 1);
    }
}

void draw_headers()
{
    if (GPILinkAdj_RedrawPort) {
        GPILinkAdj_RedrawPort = 0;
        // The field is filled before the text is drawn, so that going from a delay of 300 to 5
        // leaves no old digits behind.
        TDL_FillRectS(100, 76, 330, 97, 0x003241);
        TDL_SymbolS(105, 82, "GPI Output Port:", 3, 0x00FFFF);
        TDL_SymbolS(220, 80, NumStr(static_cast<unsigned>(GPILinkSel + 1)), 7, 0x00FFFF);
        TDL_UpdateRect(100, 76, 330, 97);
    }
    if (GPILinkAdj_RedrawDelay) {
        GPILinkAdj_RedrawDelay = 0;
        TDL_FillRectS(420, 76, 650, 97, 0x003241);
        TDL_SymbolS(425, 82, "Delay:", 3, 0xFFFFFF);
        TDL_SymbolS(480, 80, NumStr(static_cast<unsigned>(GPILink[GPILinkSel].delay)), 7, 0xFFFFFF);
        TDL_UpdateRect(420, 76, 650, 97);
    }
}

// The three items of one port. Add and remove must name the same port, which is why the caller
// passes AdjPort.
void adj_items(const char *verb, int port)
{
    Net_SendCommandFormat("%s %s%d", verb, kLinkList, port + 1);
    Net_SendCommandFormat("%s %s%d", verb, kDelay, port + 1);
    Net_SendCommandFormat("%s %s%d", verb, kBusSelect, port + 1);
}

void bus_tly(const char *value)
{
    char buf[64];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[3];
    long b = 0;
    // The value is a bus number and a state, such as "12,Enable" for row 11. With room for three
    // fields, a surplus one shows up as a wrong count and is refused.
    if (SplitVars(buf, f, 3) != 2 || !read_long(f[0], &b) || !in(b, 1, kGpiBuses)) {
        Log_Output(3, LOGMOD_SWR_SETUP, "GPI Link Adjust: Link Bus Select \"%.32s\" refused", value);
        return;
    }
    int a = static_cast<int>(b - 1);
    // Only the first letter is looked at, so a text not starting with a capital "E" counts as
    // disabled.
    int on = f[1][0] == 'E' ? 1 : 0;
    // Stored before the display rules apply, so the state is known even for a bus whose row shows
    // "--".
    GPILinkAdj_BusEnbl[a] = on;
    const char *name = bus_name(a);
    if (SwrSetup_ModelIn(256) && (contains(name, "VQE Utility") || contains(name, "Utility 2"))) {
        LS_SetData(3, 2, a, on ? "Enable" : "Disable");
    } else if (SwrSetup_ModelIn(512 | 1024) && contains(name, "MON")) {
        LS_SetData(3, 2, a, "--");
    } else {
        LS_SetData(3, 2, a, on ? "Enable" : "Disable");
        LS_SetStatus(3, 2, a, on ? 0 : 1);
    }
    // The bus just reported may be the selected one, whose buttons show this state.
    gpilinkadj_bus_buttons();
}

void adj_select()
{
    int slots[8];
    // Works on a copy: the record itself changes only when the switcher reports the new list.
    std::memcpy(slots, GPILink[GPILinkSel].link, sizeof slots);
    // Events count from 1 because 0 marks an empty slot, so source row 6 is event 7.
    int c = GPILinkAdj_SourceSel + 1;
    for (int s : slots)
        if (s == c)
            return; // already linked
    // The first empty slot is used; the selected slot is overwritten only when all eight are
    // taken. With 5 and 130 linked, adding event 7 fills the third slot, and after sorting the
    // list goes out as 5, 7, 8193 and five zeros.
    int *free_slot = std::find(slots, slots + 8, 0);
    if (free_slot != slots + 8)
        *free_slot = c;
    else
        slots[GPILinkAdj_LinkSel] = c;
    put_slots(GPILinkSel, slots);
}

void adj_button(const char *path, const char *value)
{
    size_t n = std::strlen(kAdjust);
    if (std::strncmp(path, kAdjust, n))
        return;
    const char *item = path + n;
    if (!std::strcmp(item, "Set")) {
        adj_select();
    } else if (!std::strcmp(item, "Clear")) {
        int slots[8];
        std::memcpy(slots, GPILink[GPILinkSel].link, sizeof slots);
        // put_slots closes the gap: clearing the second of 5, 7, 130 leaves 5, 130 and empty
        // slots.
        slots[GPILinkAdj_LinkSel] = 0;
        put_slots(GPILinkSel, slots);
    } else if (!std::strcmp(item, "Bus Enable")) {
        // The button's value is copied into the command as it stands, so only these two words are
        // let through.
        if (!std::strcmp(value, "Enable") || !std::strcmp(value, "Disable"))
            Net_SendCommandFormat("put %s%d#%d,%s", kBusSelect, GPILinkSel + 1, GPILinkAdj_BusSel + 1, value);
    } else if (!std::strcmp(item, "All Enable")) {
        // Here the port number follows an extra "All Enable@" instead of the prefix itself.
        Net_SendCommandFormat("put %sAll Enable@%d#true", kBusSelect, GPILinkSel + 1);
    } else if (!std::strcmp(item, "Delay Set")) {
        Net_SendCommandFormat("put %s%d#%d", kDelay, GPILinkSel + 1, GPILinkAdj_KnobDelay);
    }
}

void adj_port(int p)
{
    // The old port's items are removed while AdjPort still names it. Overwriting AdjPort first
    // would leave that subscription in place for good.
    adj_items("remove", AdjPort);
    GPILinkSel = p;
    AdjPort = p;
    adj_items("add", AdjPort);
    adj_slots();
    // The enable states are held for one port only, unlike the slots and delay, which are kept per
    // port and can be shown at once.
    bus_reset_rows();
    gpilinkadj_bus_buttons();
    GPILinkAdj_RedrawPort = GPILinkAdj_RedrawDelay = 1;
}

int adjust_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK: draw_headers(); break;
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        // Only the selected port's notifications count. port_of returns -1 for a foreign path,
        // which never equals a port in 0-7, and a late report for a port already left is ignored.
        if (port_of(path, kLinkList) == GPILinkSel) {
            if (gpilink_setdata(GPILinkSel, value) == 0)
                adj_slots();
        } else if (port_of(path, kDelay) == GPILinkSel) {
            int d = delay_of(value);
            if (d >= 0) {
                GPILink[GPILinkSel].delay = d;
                // The header is not drawn here but at the next tick, by draw_headers.
                GPILinkAdj_RedrawDelay = 1;
            }
        } else if (port_of(path, kBusSelect) == GPILinkSel) {
            bus_tly(value);
        }
        break;
    }
    case LMSG_LISTSEL:
        // Lists 1, 2 and 3 hold slots, events and buses and pair with knobs 2, 3 and 4, because
        // knob 1 chooses the port.
        if (ax == 1 && in(bx, 0, 7)) {
            GPILinkAdj_LinkSel = static_cast<int>(bx);
            NB_SetVar(2, GPILinkAdj_LinkSel + 1);
        } else if (ax == 2 && in(bx, 0, kEvents - 1)) {
            GPILinkAdj_SourceSel = static_cast<int>(bx);
            NB_SetVar(3, GPILinkAdj_SourceSel + 1);
        } else if (ax == 3 && in(bx, 0, kGpiBuses - 1)) {
            GPILinkAdj_BusSel = static_cast<int>(bx);
            NB_SetVar(4, GPILinkAdj_BusSel + 1);
            gpilinkadj_bus_buttons();
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && in(bx, 1, kPorts)) {
            adj_port(static_cast<int>(bx) - 1);
        } else if (ax == 2 && in(bx, 1, 8)) {
            GPILinkAdj_LinkSel = static_cast<int>(bx) - 1;
            LS_SetNowLine(1, GPILinkAdj_LinkSel);
        } else if (ax == 3 && in(bx, 1, kEvents)) {
            GPILinkAdj_SourceSel = static_cast<int>(bx) - 1;
            LS_SetNowLine(2, GPILinkAdj_SourceSel);
        } else if (ax == 4 && in(bx, 1, kGpiBuses)) {
            GPILinkAdj_BusSel = static_cast<int>(bx) - 1;
            LS_SetNowLine(3, GPILinkAdj_BusSel);
            gpilinkadj_bus_buttons();
        } else if (ax == 5 && in(bx, 0, kMaxDelay) && !locked()) {
            // Turning the knob sends nothing; the value waits here for "Delay Set". A locked setup
            // ignores the knob.
            GPILinkAdj_KnobDelay = static_cast<int>(bx);
        }
        break;
    case LMSG_BTNSEL:
        if (ax) {
            char value[32];
            // A button without a value gets an empty text, so adj_button can compare it like any
            // other.
            ktr_strncpy(value, bx ? MsgText(bx) : "", sizeof value);
            adj_button(MsgText(ax), value);
        }
        break;
    default: break;
    }
    return 0;
}

int adjust_create(int on)
{
    if (!on) {
        // AdjPort is the port last subscribed to, either on building or by adj_port.
        adj_items("remove", AdjPort);
        return 1;
    }
    if (GPILinkSel < 0 || GPILinkSel >= kPorts)
        GPILinkSel = 0;
    AdjPort = GPILinkSel;
    adj_items("add", AdjPort);
    // The names must be filled before the slots and the event list are shown, since both read them
    // from this list.
    gpilink_source_list();
    adj_slots();
    for (int c = 1; c <= kEvents; c++) {
        LS_SetData(2, 0, c - 1, NumStr(static_cast<unsigned>(c)));
        LS_SetData(2, 1, c - 1, gpilink_source_name(c));
    }
    fill_bus_list();
    // A locked setup gets another knob set. Knob 5, the delay, is then not set below either.
    NB_Create(locked() ? nb_engsetup_switcher_link_gpilink_adjust2 : nb_engsetup_switcher_link_gpilink_adjust_mp2,
              MsgArg(""));
    if (!in(GPILinkAdj_LinkSel, 0, 7))
        GPILinkAdj_LinkSel = 0;
    if (!in(GPILinkAdj_SourceSel, 0, kEvents - 1))
        GPILinkAdj_SourceSel = 0;
    if (!in(GPILinkAdj_BusSel, 0, kGpiBuses - 1))
        GPILinkAdj_BusSel = 0;
    LS_SetNowLine(1, GPILinkAdj_LinkSel);
    LS_SetNowLine(2, GPILinkAdj_SourceSel);
    LS_SetNowLine(3, GPILinkAdj_BusSel);
    NB_SetVar(1, GPILinkSel + 1);
    NB_SetVar(2, GPILinkAdj_LinkSel + 1);
    NB_SetVar(3, GPILinkAdj_SourceSel + 1);
    NB_SetVar(4, GPILinkAdj_BusSel + 1);
    // The knob starts from the port's stored delay, so "Delay Set" without turning it sends that
    // same value.
    GPILinkAdj_KnobDelay = GPILink[GPILinkSel].delay;
    if (!locked())
        NB_SetVar(5, GPILinkAdj_KnobDelay);
    gpilinkadj_bus_buttons();
    GPILinkAdj_RedrawPort = GPILinkAdj_RedrawDelay = 1;
    TDL_Put(385, 179, G_hidariya);
    if (locked())
        for (int id = 49; id <= 54; id++)
            BT_SetDisable(id, 1);
    return 0;
}

} // namespace

// Turns a code from the switcher into an event number. Codes above 8191 are moved down by 8063, so
// 8192 becomes 129 and 8207 becomes 144. A result outside the event range becomes 0, the empty
// slot.
int gpilink_decode(long v)
{
    if (v > 8191)
        v -= 8063;
    return in(v, 0, kEvents) ? static_cast<int>(v) : 0;
}

// The way back: 0-128 are sent unchanged, 129 goes out as 8192, and an event number out of range
// as 0.
int gpilink_encode(int c) { return c > 128 && c <= kEvents ? c + 8063 : in(c, 0, 128) ? c : 0; }

int gpilink_setdata(int port, const char *value)
{
    if (!in(port, 0, kPorts - 1))
        return -1;
    char buf[160];
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *f[9];
    long v[8];
    int n = SplitVars(buf, f, 9);
    // All eight fields are read into v before the record is touched, so a malformed value cannot
    // leave it half updated.
    bool ok = n == 8;
    for (int i = 0; ok && i < 8; i++)
        ok = read_long(f[i], &v[i]);
    if (!ok) {
        Log_Output(3, LOGMOD_SWR_SETUP, "GPI Link: Link List of port %d \"%.64s\" is not eight numbers", port + 1,
                   value ? value : "");
        return -1;
    }
    GPILinkRec &g = GPILink[port];
    g.text[0] = '\0';
    for (int i = 0; i < 8; i++) {
        int c = gpilink_decode(v[i]);
        // A number that names no event is logged but does not refuse the list; the other slots are
        // still taken over.
        if (c == 0 && v[i] != 0)
            Log_Output(3, LOGMOD_SWR_SETUP, "GPI Link: port %d slot %d code %ld names no event, left empty", port + 1,
                       i + 1, v[i]);
        g.link[i] = c;
        if (c == 0)
            continue;
        // The separator is added only once there is text, so empty slots between events leave no
        // stray commas.
        if (g.text[0])
            ktr_strncat(g.text, ", ", sizeof g.text);
        ktr_strncat(g.text, gpilink_source_name(c), sizeof g.text);
    }
    return 0;
}

const char *gpilink_source_name(int c) { return in(c, 0, kEvents) ? GPILink_SourceList[c] : ""; }

void gpilink_source_list()
{
    ktr_strncpy(GPILink_SourceList[0], "-", sizeof GPILink_SourceList[0]);
    for (int c = 1; c <= 128; c++) {
        // Crosspoint c goes through two tables: entry c - 1 gives the source number, and that
        // number gives the name. A source outside 0-127 or without a name is left blank.
        int src = SYS_XptAssignV[c - 1];
        const char *name = BUS_XptSrc && in(src, 0, 127) && BUS_XptSrc[src] ? BUS_XptSrc[src] : "";
        ktr_strncpy(GPILink_SourceList[c], name, sizeof GPILink_SourceList[c]);
    }
    for (int i = 0; i < 16; i++)
        ktr_strncpy(GPILink_SourceList[129 + i], kButtons[i], sizeof GPILink_SourceList[129 + i]);
}

GpiAdjState gpiadj_state()
{
    return {GPILinkAdj_LinkSel, GPILinkAdj_SourceSel, GPILinkAdj_BusSel, GPILinkAdj_KnobDelay};
}
// -1 means either a row out of range or a state not reported yet.
int gpiadj_bus_enable(int row) { return in(row, 0, kGpiBuses - 1) ? GPILinkAdj_BusEnbl[row] : -1; }

void gpilink_reset()
{
    std::memset(GPILink, 0, sizeof GPILink);
    GPILinkSel = 0;
    GPILink_ReEntry = 0;
    GPILinkAdj_LinkSel = GPILinkAdj_SourceSel = GPILinkAdj_BusSel = GPILinkAdj_KnobDelay = 0;
    // These cannot be cleared to zero with the rest, because 0 would mean "Disable" and not
    // "unknown".
    for (int &e : GPILinkAdj_BusEnbl)
        e = -1;
    std::memset(GPILinkAdj_Inactive, 0, sizeof GPILinkAdj_Inactive);
    GPILinkAdj_RedrawPort = GPILinkAdj_RedrawDelay = 0;
    AdjPort = 0;
    // Refills the names so that slot texts can be built before either page has been opened.
    gpilink_source_list();
}

} // namespace swrlink

const PageProcDef pc_engsetup_switcher_link_gpilink = {swrlink::gpilink_proc, swrlink::gpilink_create};
const PageProcDef pc_engsetup_switcher_link_gpilink_adjust = {swrlink::adjust_proc, swrlink::adjust_create};
