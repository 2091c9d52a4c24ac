// The Aux Bus monitor page (2311.0). Every bus is read once when the page
// opens; only the current bus is followed ("add") while the page is open.
// The page keeps the texts the switcher reports per bus and shows them in
// the list; a bus whose video processing is not on is drawn grey and
// offers only the AUX Bus knob.
#include "qx2/pages/operation/pc_auxmon.h"

#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Keeps a text table of what the switcher reports for the aux buses and paints the list and knobs
// from it. pc_auxmon_auxbus_create sends the reads, blanks the table and subscribes the current
// bus. Reports then arrive through pc_auxmon_auxbus_proc and auxmon_auxbus_status_tallyset, which
// stores the text before it refreshes cells, and the knobs if the bus is current. Operator input
// goes out as "put" or "default" commands and leaves the table alone until the switcher reports
// back. AuxAuxNowline remembers which bus is subscribed while now_line() asks the list, so a row
// change must pass through move_current.
#define AUXAUX_PATH "Aux/Mon@Aux Bus"

const char AuxAuxPagepath[] = AUXAUX_PATH;
const char AuxAuxParameter[7][64] = {"@Video Gain", "@Y Gain",         "@C Gain", "@Hue Delay",
                                     "@Black Level", "@Video Process", "@Unity"};
char AuxAuxStatus[AuxAuxBuses][AuxAuxFields][AuxAuxFieldSize];
const int AuxAuxListID = 1;
// Zero-based row whose bus holds the subscriptions. It can lag behind the list's own row until
// move_current has run.
int AuxAuxNowline = 0;

ColumnDef vf_auxmon[] = {
    {1, "Aux Bus", 0x23110000, nullptr},
    {0, nullptr, 0, nullptr},
};

const ListDef ls_auxmon_auxbus[] = {
    {.id = 1, .columns = 8, .rows = 15, .x = 100, .y = 76,
     .caption = {"No", "Bus", "", "V Gain", "Y Gain", "C Gain", "Hue", "Black"},
     .width = {50, 110, 65, 65, 65, 65, 65, 65}, .single = 1, .scroll_top = 76, .scroll_bottom = 427},
    swrgrid::kListEnd,
};

const ButtonDef bt_auxmon_auxbus[] = {
    swrgrid::grid(50, "Video\nProcess", nullptr, BT_TOGGLE, "LOCAL@" AUXAUX_PATH "@Video Process"),
    swrgrid::grid(51, "Unity", nullptr, BT_EXECUTE, "LOCAL@" AUXAUX_PATH "@Unity"),
    swrgrid::kButtonEnd,
};

// Entry k belongs to AuxAuxParameter[k] and has knob number k + 1, so both tables must keep the
// same order. show_knob and value_knob take their limits from here.
const KnobDef nb_auxmon_auxbus[] = {
    {1, "Video Gain", 2, -200, 200, "Panel@Common@Knob0", 5},
    {2, "Y Gain", 2, -200, 200, "Panel@Common@Knob1", 5},
    {3, "C Gain", 2, -200, 200, "Panel@Common@Knob2", 5},
    {4, "Hue Delay", 2, -180, 180, "Panel@Common@Knob3", 5},
    {5, "Black Level", 2, -7.31, 109.59, "Panel@Common@Knob4", 5},
    {0x11, "AUX Bus", 16, 1, 48, "Panel@Common@Knob0", 10},
    swrgrid::kKnobEnd,
};

const KnobDef nb_auxmon_auxbus2[] = {
    {0x11, "AUX Bus", 16, 1, 48, "Panel@Common@Knob0", 7},
    swrgrid::kKnobEnd,
};

namespace {

constexpr const char *P = AuxAuxPagepath;
constexpr int kVideoProcess = 5, kUnity = 6;
// Follows the five values in fields 3 to 7.
constexpr int kStateField = 8;
constexpr int kAuxBusKnob = 0x11;
const char kEmptyCell[] = "";

// The list's current row, or -1 when the list has none in 0..47.
int now_line()
{
    int r = LS_GetNowLine(AuxAuxListID);
    return r >= 0 && r < AuxAuxBuses ? r : -1;
}

// Only the exact text "true" counts as on; "Off", "false" and an empty field are all off.
int is_on(int r) { return !std::strcmp(AuxAuxStatus[r][kStateField], "true"); }

// "verb P@bus<name>" for the seven names.
void seven(const char *verb, int bus)
{
    // For bus 3 and "add" the first command is "add Aux/Mon@Aux Bus@3@Video Gain".
    for (const char *name : AuxAuxParameter)
        Net_SendCommandFormat("%s %s@%d%s", verb, P, bus, name);
}

// The cells of row r by the column rule; a bus not on is greyed here, never
// ungreyed (only its Video Process notification does that).
void show_row(int r)
{
    LS_SetData(AuxAuxListID, 0, r, AuxAuxStatus[r][0]);
    LS_SetData(AuxAuxListID, 1, r, AuxAuxStatus[r][2]);
    LS_SetData(AuxAuxListID, 2, r, kEmptyCell);
    // From column 3 on, column and field numbers agree, which value_tly relies on too.
    for (int c = 3; c <= 7; c++)
        LS_SetData(AuxAuxListID, c, r, AuxAuxStatus[r][c]);
    if (!is_on(r))
        LS_SetHStatus(AuxAuxListID, r, 1);
}

void send_dummy()
{
    // Without a current row the tally says "false". Its LOCAL prefix makes
    // auxmon_auxbus_status_tallyset ignore the line should it come back.
    const int r = now_line();
    char line[128];
    std::snprintf(line, sizeof line, "LOCAL@%s@Video Process#%s", P, r >= 0 && is_on(r) ? "true" : "false");
    SendDummyTally(line);
}

// A value text as a number: false for a text that is not one (" ", "--").
bool read_number(const char *text, double *v)
{
    if (!text)
        return false;
    // strtod sets errno on a range error but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    char *end = nullptr;
    double d = std::strtod(text, &end);
    // strtod also accepts "inf" and "nan", hence the finite test.
    if (end == text || errno == ERANGE || !std::isfinite(d))
        return false;
    // Trailing blanks are allowed, other trailing text is not: "12.5 " gives 12.5, "12.5x" is
    // refused.
    while (*end == ' ')
        end++;
    if (*end)
        return false;
    *v = d;
    return true;
}

// Shows field 3 + k of row r on knob k + 1. A blank field leaves the knob
// as it is; a text that is no number or lies outside the knob's range
// shows the knob blank.
void show_knob(int r, int k)
{
    // A single blank is what the create step stores, so a knob stays untouched until a value has
    // been reported. A Video Gain of "250" exceeds 200 and blanks knob 1.
    const char *t = AuxAuxStatus[r][3 + k];
    if (!std::strcmp(t, " "))
        return;
    double v = 0;
    const KnobDef &d = nb_auxmon_auxbus[k];
    if (!read_number(t, &v) || v < d.first || v > d.second) {
        Log_Output(3, LOGMOD_PAGES, "Aux Bus: bus %d%s value [%.32s] not shown on its knob", r + 1, AuxAuxParameter[k],
                   t);
        NB_InvalidVar(k + 1);
        return;
    }
    NB_SetVar(k + 1, v);
}

void auxmon_auxbus_status_knobgraydisp()
{
    const int r = now_line();
    if (r < 0)
        return;
    // The knob table is chosen before any value is set, because knobs 1 to 5 exist only in the
    // full table. The AUX Bus knob is in both, so its number is set last for either case.
    if (!is_on(r)) {
        LS_SetHStatus(AuxAuxListID, r, 1);
        NB_Create(nb_auxmon_auxbus2, 0);
    } else {
        LS_SetHStatus(AuxAuxListID, r, 0);
        NB_Create(nb_auxmon_auxbus, 0);
        for (int k = 0; k < 5; k++)
            show_knob(r, k);
    }
    NB_SetVar(kAuxBusKnob, r + 1);
}

// The subscriptions follow the list's current row.
void move_current()
{
    const int r = now_line();
    if (r < 0)
        return;
    // The old bus is dropped before AuxAuxNowline is overwritten, otherwise its number would be
    // lost and its subscriptions would stay. Going from row 0 to row 4 removes bus 1 and adds bus
    // 5.
    if (AuxAuxNowline >= 0 && AuxAuxNowline < AuxAuxBuses)
        seven("remove", AuxAuxNowline + 1);
    AuxAuxNowline = r;
    seven("add", r + 1);
}

// The bus number of the path element before `at`: 1-48, or -1.
int bus_before(const char *path, const char *at)
{
    // Walks back to the preceding '@'. In "Aux/Mon@Aux Bus@12@Y Gain", with `at` on "@Y Gain", the
    // element is "12".
    const char *start = at;
    while (start > path && start[-1] != '@')
        start--;
    // An empty element is refused, and the limit of two characters keeps n at 99 or less.
    if (start == at || at - start > 2)
        return -1;
    int n = 0;
    for (const char *p = start; p < at; p++) {
        if (*p < '0' || *p > '9')
            return -1;
        n = n * 10 + (*p - '0');
    }
    return n >= 1 && n <= AuxAuxBuses ? n : -1;
}

// Where name stands in path: its only place, the second of exactly two;
// null when it is not there or stands there more often.
const char *name_at(const char *path, const char *name)
{
    const char *first = std::strstr(path, name);
    if (!first)
        return nullptr;
    const char *second = std::strstr(first + 1, name);
    if (!second)
        return first;
    return std::strstr(second + 1, name) ? nullptr : second;
}

int list_tly(const char *value)
{
    // Splitting works on a local copy because value is const.
    char buf[1024];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[8];
    const int n = SplitVars(buf, f, 8);
    if (n < 8) {
        Log_Output(3, LOGMOD_PAGES, "Aux Bus: list line of %d values refused: [%.64s]", n, value);
        return -1;
    }
    char *end = nullptr;
    errno = 0;
    const long bus = std::strtol(f[0], &end, 10);
    // The whole field must be a number: "5" is row 4, while "5x", "0" and "49" are refused before
    // they can index the table.
    if (end == f[0] || *end || errno == ERANGE || bus < 1 || bus > AuxAuxBuses) {
        Log_Output(3, LOGMOD_PAGES, "Aux Bus: list line for bus [%.16s] refused", f[0]);
        return -1;
    }
    const int r = static_cast<int>(bus) - 1;
    // Fields 0 and 8 are left alone: the row number is fixed and the state comes only from its own
    // notification.
    for (int i = 1; i < 8; i++)
        ktr_strncpy(AuxAuxStatus[r][i], f[i], AuxAuxFieldSize);
    show_row(r);
    LS_RedrawData(AuxAuxListID);
    return 0;
}

void value_tly(int k, int bus, const char *value)
{
    const int r = bus - 1;
    // Parameter k goes to field and column 3 + k: "@C Gain" (k = 2) for bus 7 lands in row 6,
    // field 5.
    ktr_strncpy(AuxAuxStatus[r][3 + k], value, AuxAuxFieldSize);
    LS_SetData(AuxAuxListID, 3 + k, r, AuxAuxStatus[r][3 + k]);
    if (r == now_line())
        show_knob(r, k);
}

void state_tly(int bus, const char *value)
{
    const int r = bus - 1;
    // An unchanged state ends here, so a repeated report does not rebuild the knobs. The "Off"
    // stored on opening differs from both "true" and "false", so the first such report gets
    // through.
    if (!std::strncmp(AuxAuxStatus[r][kStateField], value, AuxAuxFieldSize - 1))
        return;
    ktr_strncpy(AuxAuxStatus[r][kStateField], value, AuxAuxFieldSize);
    LS_SetHStatus(AuxAuxListID, r, is_on(r) ? 0 : 1);
    if (r == now_line()) {
        auxmon_auxbus_status_knobgraydisp();
        send_dummy();
    }
}

void button_sel(const char *path)
{
    const int r = now_line();
    if (r < 0)
        return;
    // Asks for the opposite of the stored state. With bus 3 on it sends "put Aux/Mon@Aux
    // Bus@3@Video Process#false"; the row changes only when the switcher reports the new state.
    if (std::strstr(path, "@Video Process"))
        Net_SendCommandFormat("put %s@%d@Video Process#%s", P, r + 1, is_on(r) ? "false" : "true");
    else if (std::strstr(path, "@Unity"))
        Net_SendCommandFormat("put %s@%d@Unity#true", P, r + 1);
}

// k is the knob number 1 to 5, checked by the caller, so k - 1 indexes both tables. NaN needs the
// finite test since it would pass both range comparisons. The value is sent with two decimals,
// 7.126 as "7.13".
void value_knob(int k, double x)
{
    const int r = now_line();
    const KnobDef &d = nb_auxmon_auxbus[k - 1];
    if (r < 0 || !std::isfinite(x) || x < d.first || x > d.second) {
        Log_Output(3, LOGMOD_PAGES, "Aux Bus: knob %d value %.3f refused", k, x);
        return;
    }
    Net_SendCommandFormat("put %s@%d%s#%.2f", P, r + 1, AuxAuxParameter[k - 1], x);
}

void default_knob(int k)
{
    const int r = now_line();
    if (r >= 0)
        Net_SendCommandFormat("default %s@%d%s", P, r + 1, AuxAuxParameter[k - 1]);
}

} // namespace

int auxmon_auxbus_status_tallyset(const char *path, const char *value)
{
    // LOCAL paths are the page's own buttons and tallies, not reports from the switcher.
    if (!path || !value || std::strstr(path, "LOCAL") || !std::strstr(path, P))
        return -1;
    if (std::strstr(path, "@List"))
        return list_tly(value);
    int k = -1;
    for (int i = 0; i < 5 && k < 0; i++)
        if (std::strstr(path, AuxAuxParameter[i]))
            k = i;
    // Video Process wins over a value name found in the same path. Unity has no stored field, so a
    // path with only that name is ignored.
    if (std::strstr(path, AuxAuxParameter[kVideoProcess]))
        k = kVideoProcess;
    if (k < 0)
        return -1;
    const char *at = name_at(path, AuxAuxParameter[k]);
    const int bus = at ? bus_before(path, at) : -1;
    if (bus < 0) {
        Log_Output(3, LOGMOD_PAGES, "Aux Bus: no bus 1-48 in [%.96s]", path);
        return -1;
    }
    if (k == kVideoProcess)
        state_tly(bus, value);
    else
        value_tly(k, bus, value);
    return 0;
}

int pc_auxmon_auxbus_create(int flag)
{
    // A zero flag closes the page: the subscriptions are removed and 1 is returned.
    if (!flag) {
        Net_SendCommandFormat("remove %s@List", P);
        if (AuxAuxNowline >= 0 && AuxAuxNowline < AuxAuxBuses)
            seven("remove", AuxAuxNowline + 1);
        return 1;
    }
    Net_SendCommandFormat("read %s@List", P);
    // Sends 48 * 7 = 336 reads. Their answers must be handled after this function has returned,
    // since the loop below overwrites the whole table.
    for (int bus = 1; bus <= AuxAuxBuses; bus++)
        seven("read", bus);
    for (int r = 0; r < AuxAuxBuses; r++) {
        std::snprintf(AuxAuxStatus[r][0], AuxAuxFieldSize, "%d", r + 1);
        for (int i = 1; i < kStateField; i++)
            ktr_strncpy(AuxAuxStatus[r][i], " ", AuxAuxFieldSize);
        ktr_strncpy(AuxAuxStatus[r][kStateField], "Off", AuxAuxFieldSize);
        LS_SetHStatus(AuxAuxListID, r, 0);
    }
    // If the list has no current row, bus 1 is subscribed instead.
    AuxAuxNowline = now_line();
    if (AuxAuxNowline < 0)
        AuxAuxNowline = 0;
    seven("add", AuxAuxNowline + 1);
    // With every state still "Off", this greys all rows until their states arrive.
    for (int r = 0; r < AuxAuxBuses; r++)
        show_row(r);
    send_dummy();
    auxmon_auxbus_status_knobgraydisp();
    return 0;
}

int pc_auxmon_auxbus_proc(int message, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (message) {
    case MSG_COMMAND:
        if (ax && bx)
            auxmon_auxbus_status_tallyset(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax != AuxAuxListID)
            break;
        move_current();
        send_dummy();
        auxmon_auxbus_status_knobgraydisp();
        break;
    case LMSG_BTNSEL:
        if (ax)
            button_sel(MsgText(ax));
        break;
    case LMSG_KNOBVAR:
        if (ax != kAuxBusKnob)
            break;
        if (bx < 1 || bx > AuxAuxBuses) {
            Log_Output(3, LOGMOD_PAGES, "Aux Bus: bus %ld outside 1-48", static_cast<long>(bx));
            break;
        }
        // The list row must be set first, because move_current and send_dummy read it back through
        // now_line.
        LS_SetNowLine(AuxAuxListID, static_cast<int>(bx) - 1);
        move_current();
        send_dummy();
        break;
    case LMSG_KNOBFVAR:
        // bx carries the address of a double here, not the value itself.
        if (ax >= 1 && ax <= 5 && bx)
            value_knob(static_cast<int>(ax), *reinterpret_cast<const double *>(bx));
        break;
    case LMSG_KNOBDEFAULT:
        if (ax >= 1 && ax <= 5)
            default_knob(static_cast<int>(ax));
        break;
    default: break;
    }
    return 0;
}

void pc_auxmon_Reset()
{
    // Leaves empty texts rather than the single blanks of an opened page, and sends no "remove"
    // commands.
    std::memset(AuxAuxStatus, 0, sizeof AuxAuxStatus);
    AuxAuxNowline = 0;
}

#undef AUXAUX_PATH

const PageProcDef pc_auxmon_auxbus = {pc_auxmon_auxbus_proc, pc_auxmon_auxbus_create};
