// Router Control: the router tables as the notifications give them, and
// page 5111.
#include "qx2/pages/router/router.h"

#include "qx2/pages/topmenu/favorites.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Keeps the router assignments, names, levels and protect bits that notifications report, and
// shows them on page 5111. Opening the page subscribes to the notification paths; router_tally
// then decodes each path and value into the shared tables below, and the page procedure marks the
// list for redrawing. The next tick rebuilds the list from those tables. The list and the knob
// share one selected destination, while a level button sends a request whose effect arrives back
// as a notification. Destination, source and button numbers count from 1 in messages and from 0 as
// array indexes.
RtrDest RtrAssignDest[RTR_DESTS];
RtrSrc RtrAssignSrc[RTR_TABLES][RTR_SOURCES];
RtrNames RtrAssignList_Def[RTR_IO];
// Names as notified per destination button: first is the destination name, second the source name.
// An empty first makes router_dest_name fall back to the default list.
RtrNames RtrAssignList_tally[RTR_BUTTONS];
char RtrBtnTallySrc[RTR_TABLES][RTR_SOURCES][18];
RtrListRow RtrDest2Src_NameList[RTR_BUTTONS];
// Selections hold 1-based numbers, so code that indexes a table or a list line with them subtracts
// 1.
int st_dest_select = 1, st_src_select[RTR_BUTTONS], st_dest_sel_class = 0, st_src_select_class[RTR_BUTTONS];
// Each entry of L_aux_assign_level is a bit mask in which bit 0 stands for level 1;
// LblBtnAssignLevel is the index, 0 to 3, of the lit level button.
int L_aux_assign_level[4], LblBtnAssignLevel = 0;
int RouterTblAddFlag[RTR_TABLES];
int btn_name_draw_type = 0;

namespace {
// Every destination starts with source 1 routed.
struct FirstSources {
    // Runs during static initialisation, because an initialiser list on the array would set just
    // its leading elements and leave the rest 0, which is no valid source number.
    FirstSources()
    {
        for (int &s : st_src_select)
            s = 1;
    }
} first_sources;
} // namespace

ColumnDef vf_router[] = {
    {1, "Router\nControl", 0x51110000, nullptr},
    {0, nullptr, 0, nullptr},
};

// The ids are the first argument of the LS_ calls, and the caption order must match the column
// numbers used in router_list_rebuild and level_list. The empty entry ends the table.
const ListDef ls_router_routercontrol[] = {
    {.id = 1, .columns = 4, .rows = 7, .x = 100, .y = 95, .caption = {"Dest Btn #", " Protect", "Dest Name", "Src Name"},
     .width = {70, 60, 120, 120}, .report_only = 1, .scroll_top = 95, .scroll_bottom = 270},
    {.id = 2, .columns = 2, .rows = 4, .x = 520, .y = 95, .caption = {"Lvl Btn #", "Level Assign"}, .width = {70, 90},
     .single = 1, .report_only = 1},
    {},
};

// N is pasted onto the command by literal concatenation, so it must be a quoted string. It is one
// less than the number in the caption: "Level 3" carries "2". The command text must stay the same
// as the one level_lamp builds, or the lamp no longer matches its button.
#define RTR_LEVEL(ID, CAP, X, N)                                                                                     \
    {.id = ID, .caption = CAP, .group = "Level Button No", .type = BT_SELECTOR, .x1 = X, .y1 = 448, .x2 = X + 84,    \
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,                   \
     .command = {"LOCAL@Router@Router Control@Aux Bus RTR Crtl@Level#" N}}

const ButtonDef bt_router_routercontrol[] = {
    {.id = 49, .caption = "Change\nXpt", .type = BT_JMP, .x1 = 602, .y1 = 358, .x2 = 686, .y2 = 423,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {"#51110001"}},
    RTR_LEVEL(51, "Level 1", 210, "0"),
    RTR_LEVEL(52, "Level 2", 308, "1"),
    RTR_LEVEL(53, "Level 3", 406, "2"),
    RTR_LEVEL(54, "Level 4", 504, "3"),
    {},
};

// The range 1 to 64 is the destination number itself, not a list line; the page procedure converts
// between the two.
const KnobDef nb_router_routercontrol[] = {
    {1, "Dest Btn No", 16, 1, 64, nullptr, 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcDef pc_router_routercontrol = {pc_router_routercontrol_proc, pc_router_routercontrol_create};

namespace {

constexpr char kRtr[] = "Engineering Setup@Panel@Aux Assign@RTR Mode Set@";
constexpr char kCtl[] = "Router@Router Control@";
int RedrawList = 0;

// A whole decimal number in [lo, hi]; 0 and the value, -1 otherwise.
int number(const char *s, int lo, int hi, int *out)
{
    // A null or empty field is refused here, so callers can pass split fields straight in. On
    // failure *out keeps its old value.
    if (!s || !*s)
        return -1;
    char *end = nullptr;
    long v = std::strtol(s, &end, 10);
    // The check on *end refuses trailing text: "12x" stops at the x and fails, though 12 alone
    // might be in range.
    if (*end || v < lo || v > hi)
        return -1;
    *out = static_cast<int>(v);
    return 0;
}

// Splitting works on the caller's buffer because value is const; the pieces in f must not be used
// after work goes out of scope.
int fields(const char *value, char work[256], char **f, int max)
{
    ktr_strncpy(work, value, 256);
    return SplitVars(work, f, max);
}

// Lights a level button by feeding its own command back as a local tally. With LblBtnAssignLevel
// at 2 the line ends in "Level#2", which is the command of the "Level 3" button.
void level_lamp()
{
    char line[96];
    std::snprintf(line, sizeof line, "LOCAL@Router@Router Control@Aux Bus RTR Crtl@Level#%d", LblBtnAssignLevel);
    SendDummyTally(line);
}

char LevelText[4][9]; // the list keeps pointers to its texts

// Texts are rewritten in place in LevelText, so the pointers already handed to the list stay
// valid. A local buffer here would leave the list pointing at dead memory.
void level_list()
{
    for (int i = 0; i < 4; i++) {
        router_level_text(i, LevelText[i]);
        LS_SetData(2, 0, i, NumStr(static_cast<unsigned>(i + 1)));
        LS_SetData(2, 1, i, LevelText[i]);
    }
    LS_SetNData(2, 4);
    LS_RedrawData(2);
}

// Both branches name the same set of paths in a different order. A path added to one must be added
// to the other, or it stays subscribed after the page closes.
void subscribe_5111(const char *verb, bool closing)
{
    if (!closing) {
        Net_SendCommandFormat("%s %sSource Table Assign@Table Assign@Assign", verb, kRtr);
        Net_SendCommandFormat("%s %sTableSet", verb, kRtr);
        Net_SendCommandFormat("%s %sLevel Button Assign@Level Assign", verb, kRtr);
        Net_SendCommandFormat("%s %sAssign", verb, kRtr);
        for (int n = 1; n <= RTR_BUTTONS; n++) {
            Net_SendCommandFormat("%s %sXpt Select@%d", verb, kCtl, n);
            Net_SendCommandFormat("%s %sDest Name@%d", verb, kCtl, n);
            Net_SendCommandFormat("%s %sSrc Name@%d", verb, kCtl, n);
        }
    } else {
        Net_SendCommandFormat("%s %sTableSet", verb, kRtr);
        Net_SendCommandFormat("%s %sLevel Button Assign@Level Assign", verb, kRtr);
        Net_SendCommandFormat("%s %sAssign", verb, kRtr);
        Net_SendCommandFormat("%s %sSource Table Assign@Table Assign@Assign", verb, kRtr);
        for (int n = 1; n <= RTR_BUTTONS; n++) {
            Net_SendCommandFormat("%s %sDest Name@%d", verb, kCtl, n);
            Net_SendCommandFormat("%s %sSrc Name@%d", verb, kCtl, n);
            Net_SendCommandFormat("%s %sXpt Select@%d", verb, kCtl, n);
        }
    }
    Net_SendCommandFormat("%s %sLevel", verb, kCtl);
    Net_SendCommandFormat("%s %sProtect Status", verb, kCtl);
}

} // namespace

void router_default_names()
{
    for (int i = 0; i < RTR_IO; i++) {
        std::snprintf(RtrAssignList_Def[i].first, sizeof RtrAssignList_Def[i].first, "OUT|%04d", i + 1);
        std::snprintf(RtrAssignList_Def[i].second, sizeof RtrAssignList_Def[i].second, "IN|%04d", i + 1);
    }
}

// A notified name wins; otherwise the name comes from the output assigned to the destination.
// Destination 3 with output 12 and no notified name gives "OUT|0012". An output still at 0 or a
// number out of range gives an empty string, never null.
const char *router_dest_name(int n)
{
    if (n < 1 || n > RTR_BUTTONS)
        return "";
    if (RtrAssignList_tally[n - 1].first[0])
        return RtrAssignList_tally[n - 1].first;
    int out = RtrAssignDest[n - 1].out;
    return out >= 1 && out <= RTR_IO ? RtrAssignList_Def[out - 1].first : "";
}

// Here t counts from 0 while s counts from 1. The lookup order is the same as for destinations:
// notified button name, then the default name of the assigned input, then an empty string.
const char *router_src_name(int t, int s)
{
    if (t < 0 || t >= RTR_TABLES || s < 1 || s > RTR_SOURCES)
        return "";
    if (RtrBtnTallySrc[t][s - 1][0])
        return RtrBtnTallySrc[t][s - 1];
    int in = RtrAssignSrc[t][s - 1].in;
    return in >= 1 && in <= RTR_IO ? RtrAssignList_Def[in - 1].second : "";
}

void router_level_text(int i, char out[9])
{
    // Bit j puts the digit j + 1 at position j, and a clear bit puts a dash. A mask of 5 has bits
    // 0 and 2 set and gives "1-3-----"; an index outside 0 to 3 gives eight dashes.
    for (int j = 0; j < 8; j++)
        out[j] = (i >= 0 && i < 4 && (L_aux_assign_level[i] >> j) & 1) ? static_cast<char>('1' + j) : '-';
    out[8] = 0;
}

// Copies the texts into RtrDest2Src_NameList first, since the list keeps pointers and needs
// storage that outlives this call. The source column takes the notified name as it is, without a
// default.
void router_list_rebuild()
{
    for (int n = 1; n <= RTR_BUTTONS; n++) {
        RtrListRow &r = RtrDest2Src_NameList[n - 1];
        ktr_strncpy(r.number, NumStr(static_cast<unsigned>(n)), sizeof r.number);
        ktr_strncpy(r.dest, router_dest_name(n), sizeof r.dest);
        ktr_strncpy(r.src, RtrAssignList_tally[n - 1].second, sizeof r.src);
        r.protect = RtrAssignDest[n - 1].protect;
        LS_SetData(1, 0, n - 1, r.number);
        LS_SetData(1, 1, n - 1, r.protect == 1 ? "_CL_Lock" : "");
        LS_SetData(1, 2, n - 1, r.dest);
        LS_SetData(1, 3, n - 1, r.src);
        LS_SetHStatus(1, n - 1, RtrAssignDest[n - 1].inhibit == 1 ? 1 : 0);
    }
    LS_SetNData(1, RTR_BUTTONS);
    NB_SetVar(1, st_dest_select);
    LS_SetNowLine(1, st_dest_select - 1);
    LS_RedrawData(1);
}

// Returns 0 when the path is known and its value was accepted, -1 otherwise. Each branch checks
// its numbers before it stores anything, so a refused message leaves the tables as they were.
// Because number returns 0 on success, the checks chain with || and stop at the first failure.
int router_tally(const char *path, const char *value)
{
    if (!path || !value)
        return -1;
    const char *rest = nullptr;
    char work[256];
    char *f[6];
    int n = 0, t = 0, s = 0, v = 0;
    if (!std::strcmp(path, "Engineering Setup@Panel@Aux Assign@RTR Mode Set@Assign")) {
        if (fields(value, work, f, 4) != 3 || number(f[0], 1, RTR_DESTS, &n) || number(f[1], 1, RTR_IO, &v))
            return -1;
        RtrAssignDest[n - 1].out = v;
        RtrAssignDest[n - 1].inhibit = !std::strcmp(f[2], "true");
    } else if (!std::strcmp(path, "Engineering Setup@Panel@Aux Assign@RTR Mode Set@Source Table Assign@Table "
                                  "Assign@Assign")) {
        // The table number counts from 0 in this message, but from 1 in TableSet and in the "TBL "
        // paths, which is why those two subtract 1 and this one does not.
        if (fields(value, work, f, 5) != 4 || number(f[0], 0, 4, &t) || number(f[1], 1, RTR_SOURCES, &s) ||
            number(f[2], 1, RTR_IO, &v))
            return -1;
        RtrAssignSrc[t][s - 1].in = v;
        RtrAssignSrc[t][s - 1].inhibit = !std::strcmp(f[3], "true");
    } else if (!std::strcmp(path, "Engineering Setup@Panel@Aux Assign@RTR Mode Set@TableSet")) {
        if (fields(value, work, f, 3) != 2 || number(f[0], 1, RTR_DESTS, &n) || number(f[1], 1, 5, &t))
            return -1;
        RtrAssignDest[n - 1].table = t - 1;
    } else if (!std::strcmp(path, "Engineering Setup@Panel@Aux Assign@RTR Mode Set@Level Button Assign@Level "
                                  "Assign")) {
        if (fields(value, work, f, 3) != 2 || number(f[0], 1, 4, &n) || number(f[1], 0, 0x7FFFFFFF, &v))
            return -1;
        L_aux_assign_level[n - 1] = v;
        // The level list is refreshed at once, as the rebuild on the tick covers just the
        // destination list.
        level_list();
    } else if (starts(path, "Router@Router Control@Dest Name@", &rest)) {
        if (number(rest, 1, RTR_BUTTONS, &n))
            return -1;
        ktr_strncpy(RtrAssignList_tally[n - 1].first, value, sizeof RtrAssignList_tally[0].first);
    } else if (starts(path, "Router@Router Control@Src Name@", &rest)) {
        if (number(rest, 1, RTR_BUTTONS, &n))
            return -1;
        ktr_strncpy(RtrAssignList_tally[n - 1].second, value, sizeof RtrAssignList_tally[0].second);
    } else if (starts(path, "Router@Router Control@Src Btn Name@TBL ", &rest)) {
        const char *at = std::strchr(rest, '@');
        if (!at)
            return -1;
        // The table number sits between "TBL " and the next @, so it is cut out before parsing;
        // number would refuse it with the rest of the path attached.
        std::string tt(rest, at);
        if (number(tt.c_str(), 1, 5, &t) || number(at + 1, 1, RTR_SOURCES, &s))
            return -1;
        ktr_strncpy(RtrBtnTallySrc[t - 1][s - 1], value, sizeof RtrBtnTallySrc[0][0]);
    } else if (starts(path, "Router@Router Control@Xpt Select@", &rest)) {
        if (number(rest, 1, RTR_BUTTONS, &n) || number(value, 1, RTR_SOURCES, &s))
            return -1;
        st_src_select[n - 1] = s;
    } else if (!std::strcmp(path, "Router@Router Control@Level")) {
        if (number(value, 0, 3, &v))
            return -1;
        LblBtnAssignLevel = v;
        level_lamp();
    } else if (!std::strcmp(path, "Router@Router Control@Protect Status")) {
        // Exactly 16 hex digits are required, since the loop below copies from fixed offsets up to
        // 12 and strtoul would otherwise accept signs, blanks or short groups.
        if (std::strlen(value) != 16 || std::strspn(value, "0123456789abcdefABCDEF") != 16) {
            Log_Output(3, LOGMOD_REGISTER_PAGES, "Protect Status \"%.40s\" is not 16 hex digits, refused", value);
            return -1;
        }
        for (int g = 0; g < 4; g++) {
            char group[5];
            // Groups are read from the right: the last four digits cover destinations 1 to 16, the
            // four before them 17 to 32. For "0000000000010002", group 0 is 0002 and sets
            // destination 2, and group 1 is 0001 and sets destination 17.
            std::memcpy(group, value + 12 - 4 * g, 4);
            group[4] = 0;
            unsigned mask = static_cast<unsigned>(std::strtoul(group, nullptr, 16));
            for (int j = 0; j < 16; j++)
                RtrAssignDest[16 * g + j].protect = (mask >> j) & 1;
        }
    } else if (!std::strcmp(path, "Engineering Setup@Panel@Operation@Name Display Mode")) {
        // Looks at the first character alone; a value starting with neither 4 nor 2, the empty one
        // included, selects type 0.
        btn_name_draw_type = value[0] == '4' ? 2 : value[0] == '2' ? 1 : 0;
    } else {
        return -1;
    }
    return 0;
}

// A flag of 0 closes the page: it drops the subscriptions and returns 1. Any other flag opens it
// and returns 0.
int pc_router_routercontrol_create(int flag)
{
    if (!flag) {
        subscribe_5111("remove", true);
        return 1;
    }
    subscribe_5111("add", false);
    router_default_names();
    level_lamp();
    level_list();
    // Leaves the destination list to the next tick instead of filling it here.
    RedrawList = 1;
    return 0;
}

int pc_router_routercontrol_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (RedrawList) {
            // Cleared before the rebuild. Since commands just set the flag, a burst of
            // notifications, such as the per-button ones after opening, costs one rebuild per
            // tick.
            RedrawList = 0;
            router_list_rebuild();
        }
        break;
    case MSG_COMMAND:
        if (ax && bx && router_tally(MsgText(ax), MsgText(bx)) == 0)
            RedrawList = 1;
        break;
    case LMSG_LISTSEL:
        // List and knob each update the shared selection and then move the other control. Neither
        // sends a command, so choosing a destination stays local to the page.
        if (ax == 1 && bx >= 0 && bx < RTR_BUTTONS) {
            st_dest_select = static_cast<int>(bx) + 1;
            NB_SetVar(1, st_dest_select);
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && bx >= 1 && bx <= RTR_BUTTONS) {
            st_dest_select = static_cast<int>(bx);
            LS_SetNowLine(1, st_dest_select - 1);
            LS_RedrawData(1);
        }
        break;
    case LMSG_BTNSEL:
        if (ax && bx && !std::strcmp(MsgText(ax), "LOCAL@Router@Router Control@Aux Bus RTR Crtl@Level")) {
            int k = 0;
            // LblBtnAssignLevel is not touched here. The lamp moves when the Level notification
            // reaches router_tally, so it shows the reported level, not the pressed one.
            if (number(MsgText(bx), 0, 3, &k) == 0)
                Net_SendCommandFormat("put Router@Router Control@Level#%d", k);
        }
        break;
    default:
        break;
    }
    return 0;
}
