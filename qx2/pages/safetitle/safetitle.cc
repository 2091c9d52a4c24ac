// Misc Safe Title page.
#include "qx2/pages/safetitle/safetitle.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Holds nine text fields for each of 48 outputs and shows them as a list with one switch button.
// Opening the page blanks the fields, reads all outputs once and subscribes only to the chosen
// one. Notifications are sorted by path into a field, after which the summary, the row and the
// button are refreshed as needed. A selection from the list or the knob moves MisSafNowline, the
// 0-based chosen row, and the subscription with it. Pressing the button only sends a request; the
// stored state changes when the notification arrives.
char MisSafStatus[SAFETITLE_OUTPUTS][9][64];
int MisSafNowline = 0;

// Names compared with an output's name in misc_safetitle_linkb. Only entries whose flag shares a
// bit with LinkBMisc_Mask count; with the mask at 1 these are the first 18. The first eight are
// skipped in 3D mode, so the order matters.
const LinkBMiscEntry LinkBMisc_Table[26] = {
    {"Frame Memory 1", 1},   {"Frame Memory 2", 1},   {"Frame Memory 3", 1},   {"Frame Memory 4", 1},
    {"Frame Memory 5", 1},   {"Frame Memory 6", 1},   {"Frame Memory 7", 1},   {"Frame Memory 8", 1},
    {"Color Corrector 2", 1}, {"VQE Monitor Key", 1}, {"M/E-3 Proc Video", 1}, {"M/E-3 Proc Key", 1},
    {"M/E-3 Out 1", 1},      {"M/E-3 Out 2", 1},      {"M/E-3 Out 3", 1},      {"M/E-3 Out 4", 1},
    {"M/E-3 Out 5", 1},      {"M/E-3 Out 6", 1},      {"M/E-2 Proc Video", 2}, {"M/E-2 Proc Key", 2},
    {"M/E-2 Out 1", 2},      {"M/E-2 Out 2", 2},      {"M/E-2 Out 3", 2},      {"M/E-2 Out 4", 2},
    {"M/E-2 Out 5", 2},      {"M/E-2 Out 6", 2},
};
const int LinkBMisc_Mask = 1;

const ListDef ls_misc_safetitle[] = {
    {.id = 1, .columns = 3, .rows = 8, .x = 100, .y = 95, .caption = {"No", "Output Name", "Safe Title"},
     .width = {60, 150, 300}, .report_only = 1, .scroll_top = 95, .scroll_bottom = 292},
    {},
};

const ButtonDef bt_misc_safetitle[] = {
    {.id = 49, .caption = "Safe Title", .type = BT_TOGGLE, .x1 = 112, .y1 = 448, .x2 = 196, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Misc@Safe Title@Safe Title#*"}},
    {},
};

const KnobDef nb_misc_safetitle[] = {
    {1, "Output", 16, 1, 48, nullptr, 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcDef pc_misc_safetitle = {pc_misc_safetitle_proc, pc_misc_safetitle_create};

namespace {

constexpr char kMisc[] = "Misc@Safe Title";
constexpr char kSetup[] = "Engineering Setup@Switcher@Output@Safe Title";
// Set at program start and by MiscSafeTitle_Reset, not each time the page opens.
int FirstMessage = 1;

bool grid_model()
{
    int t = SYS_RefSwrType;
    return t == 64 || t == 128 || t == 256 || t == 512 || t == 1024;
}
bool dual_or_3d() { return isSingleProc_DualLink() || SYS_3DMode == 1; }
bool is_true(const char *s) { return !std::strcmp(s, "true"); }
// Outputs are numbered from 1 here, while list rows and MisSafNowline count from 0.
bool ok(int n) { return n >= 1 && n <= SAFETITLE_OUTPUTS; }
// Fields: 0 number, 1 name, 2 summary, 3 Box1, 4 Box2, 5 Cross, 6 Grid, 7 the operator's switch, 8
// the enable from setup. Fields 3 to 8 hold the text as received. n must have passed ok(), as
// there is no check here.
char *field(int n, int f) { return MisSafStatus[n - 1][f]; }

// Occurrences of "@Safe Title" in a path.
int safe_title_count(const char *path)
{
    int c = 0;
    for (const char *p = path; (p = std::strstr(p, "@Safe Title")); p++)
        c++;
    return c;
}

// The output number of the path component right before `at` (a pointer
// into path at an "@"); 0 when it is no number.
int number_before(const char *path, const char *at)
{
    // Walks back to the "@" before the component: with `at` on "@Box1" in "...@Safe Title@12@Box1"
    // the text is "12". Up to three digits pass, so 999 can come back and callers still need ok().
    const char *s = at;
    while (s > path && s[-1] != '@')
        s--;
    std::string t(s, at);
    if (t.empty() || t.size() > 3 || t.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::atoi(t.c_str());
}

void row_display(int n)
{
    int r = n - 1;
    LS_SetData(1, 0, r, field(n, 0));
    LS_SetData(1, 1, r, field(n, 1));
    LS_SetData(1, 2, r, field(n, 2));
    // A link B or missing output has its whole row greyed. Otherwise only the summary column gets
    // a status, which depends on the operator's switch.
    if (misc_safetitle_linkb(n) || misc_safetitle_missing(n)) {
        LS_SetHStatus(1, r, 1);
    } else {
        LS_SetHStatus(1, r, 0);
        LS_SetStatus(1, 2, r, is_true(field(n, 7)) ? 0 : 1);
    }
    LS_RedrawData(1);
}

void all_rows()
{
    for (int n = 1; n <= SAFETITLE_OUTPUTS; n++)
        row_display(n);
    LS_SetNData(1, SAFETITLE_OUTPUTS);
}

// Greys a row by the setup enable, which row_display does not look at; it therefore has to run
// after row_display. Link B and missing rows are left alone, because an enable of "true" would
// otherwise take away their grey.
void line_gray(int n)
{
    if ((dual_or_3d() || SYS_RefSwrType == 256) && (misc_safetitle_linkb(n) || misc_safetitle_missing(n)))
        return;
    int r = n - 1;
    if (!is_true(field(n, 8))) {
        LS_SetHStatus(1, r, 1);
    } else {
        LS_SetHStatus(1, r, 0);
        LS_SetStatus(1, 2, r, is_true(field(n, 7)) ? 0 : 1);
    }
    LS_RedrawData(1);
}

// Lights the button through a local notification whose path matches the button's own command,
// "LOCAL@Misc@Safe Title@Safe Title". misc_safetitle_tally refuses LOCAL paths, so the message
// cannot be taken for an output's state.
void lamp(bool on)
{
    char line[96];
    std::snprintf(line, sizeof line, "LOCAL@%s%s#%s", kMisc, "@Safe Title", on ? "true" : "false");
    SendDummyTally(line);
}

void choose(int row)
{
    // The old output must be unsubscribed before MisSafNowline moves, since the line is the only
    // record of which output is subscribed.
    misc_safetitle_sendmsg("remove", MisSafNowline + 1);
    MisSafNowline = row;
    misc_safetitle_sendmsg("add", MisSafNowline + 1);
    misc_safetitle_buttondisp();
}

// The List line of one output: the number, the name, and the slots of its
// markers, the sixth of which (the eighth field) is the cross. The daemon
// sends ten fields; a line of fewer than eight is refused.
int list_line(const char *value)
{
    char work[512];
    ktr_strncpy(work, value, sizeof work);
    char *f[16];
    if (SplitVars(work, f, 16) < 8)
        return -1;
    // The whole first field must be a number from 1 to 48: an empty one or "12x" is refused before
    // anything is stored.
    char *end = nullptr;
    long n = std::strtol(f[0], &end, 10);
    if (end == f[0] || *end || !ok(static_cast<int>(n)))
        return -1;
    if (misc_safetitle_linkb(static_cast<int>(n))) {
        ktr_strncpy(field(n, 1), "--", 64);
    } else {
        ktr_strncpy(field(n, 1), f[1], 64);
        // Cuts the name after 11 characters, leaving "VQE Monitor".
        if (dual_or_3d() && !std::strcmp(f[1], "VQE Monitor Video"))
            field(n, 1)[11] = 0;
    }
    ktr_strncpy(field(n, 5), f[7], 64);
    row_display(static_cast<int>(n));
    return 0;
}

} // namespace

bool misc_safetitle_missing(int n) { return SYS_RefSwrType == 256 && n >= 25; }

// Applies only with dual link or 3D. In 3D with connector pair 1 the even outputs are link B; in
// the other cases outputs 25 to 48 are. An output that passes this test can still be link B by its
// name in field 1, so the answer may change when the name arrives.
bool misc_safetitle_linkb(int n)
{
    if (!dual_or_3d() || !ok(n))
        return false;
    if (SYS_3DMode == 1 && SYS_ConnectorPair == 1) {
        if (n % 2 == 0)
            return true;
    } else if (n >= 25) {
        return true;
    }
    for (int i = SYS_3DMode == 1 ? 8 : 0; i < 26; i++)
        if ((LinkBMisc_Table[i].flag & LinkBMisc_Mask) && !std::strcmp(field(n, 1), LinkBMisc_Table[i].name))
            return true;
    return false;
}

// Sends the verb for five items, or six on models with a grid. Add and remove go through the same
// list, so a subscription is taken back item by item.
void misc_safetitle_sendmsg(const char *verb, int n)
{
    if (!ok(n))
        return;
    Net_SendCommandFormat("%s %s@%d%s", verb, kMisc, n, "@Safe Title");
    for (const char *e : {"@Box1", "@Box2", "@Cross"})
        Net_SendCommandFormat("%s %s@%d%s", verb, kSetup, n, e);
    if (grid_model())
        Net_SendCommandFormat("%s %s@%d%s", verb, kSetup, n, "@Grid");
    Net_SendCommandFormat("%s %s@%d%s", verb, kSetup, n, "@Safe Title");
}

void misc_safetitle_summary(int n)
{
    if (!ok(n))
        return;
    char *out = field(n, 2);
    // Only an explicit "false" shows as Disable. The blank stored at opening is neither "true" nor
    // "false", so the markers are summarised until the enable is known.
    if (!std::strcmp(field(n, 8), "false")) {
        ktr_strncpy(out, "Disable", 64);
        return;
    }
    std::string s;
    // Joins the names with commas: Box1 and Cross set gives "Box1, Cross". With no marker set the
    // text is "All Off".
    auto add = [&](const char *name) { s += s.empty() ? name : std::string(", ") + name; };
    if (is_true(field(n, 3)))
        add("Box1");
    if (is_true(field(n, 4)))
        add("Box2");
    if (is_true(field(n, 5)))
        add("Cross");
    if (is_true(field(n, 6)) && grid_model())
        add("Grid");
    ktr_strncpy(out, s.empty() ? "All Off" : s.c_str(), 64);
}

void misc_safetitle_buttondisp()
{
    int n = MisSafNowline + 1;
    if (!ok(n))
        return;
    // Here the enable must be "true", so the button stays disabled until it has been received. The
    // lamp is dark for a disabled output even if its switch is on.
    bool enabled = is_true(field(n, 8));
    lamp(enabled && is_true(field(n, 7)));
    bool off = !enabled || misc_safetitle_missing(n) || (dual_or_3d() && misc_safetitle_linkb(n));
    BT_SetDisable(49, off ? 1 : 0);
}

// Paths with "@Safe Title" twice carry a switch: the setup enable under kSetup, the operator's
// switch under kMisc. Setup paths with it once carry a marker. The output number is the component
// before the item name.
int misc_safetitle_tally(const char *path, const char *value)
{
    if (!path || !value || std::strstr(path, "LOCAL"))
        return -1;
    int twice = safe_title_count(path) >= 2;
    int taken = -1;
    if (std::strstr(path, kSetup)) {
        if (std::strstr(path, "@List"))
            return list_line(value);
        int n = 0, f = 0;
        if (twice) {
            const char *second = std::strstr(std::strstr(path, "@Safe Title") + 1, "@Safe Title");
            n = number_before(path, second);
            if (ok(n)) {
                ktr_strncpy(field(n, 8), value, 64);
                taken = 0;
            }
        } else {
            const char *at = nullptr;
            // A path that goes on below Box1 or Box2, such as "@Box1@...", is not the on/off item
            // and is passed over, as are Grid Adjust and Grid Size.
            if ((at = std::strstr(path, "@Box1")) && std::strncmp(at, "@Box1@", 6))
                f = 3;
            else if ((at = std::strstr(path, "@Box2")) && std::strncmp(at, "@Box2@", 6))
                f = 4;
            else if ((at = std::strstr(path, "@Cross")))
                f = 5;
            else if ((at = std::strstr(path, "@Grid")) && std::strncmp(at, "@Grid Adjust", 12) &&
                     std::strncmp(at, "@Grid Size", 10))
                f = 6;
            // With no marker found n stays 0, so ok() fails and field 0, the row number, is never
            // overwritten.
            if (f)
                n = number_before(path, at);
            if (ok(n)) {
                ktr_strncpy(field(n, f), value, 64);
                taken = 0;
            }
        }
        if (taken == 0) {
            misc_safetitle_summary(n);
            row_display(n);
            // The redrawn row keeps the grey state of the setup enable.
            if (twice)
                line_gray(n);
        }
    } else if (std::strstr(path, kMisc) && twice) {
        const char *second = std::strstr(std::strstr(path, "@Safe Title") + 1, "@Safe Title");
        int n = number_before(path, second);
        if (ok(n)) {
            ktr_strncpy(field(n, 7), value, 64);
            line_gray(n);
            taken = 0;
        }
    }
    // The button depends on fields 7 and 8, which arrive only on paths with the name twice, so
    // marker changes need no button update.
    if (taken == 0 && twice)
        misc_safetitle_buttondisp();
    return taken;
}

int pc_misc_safetitle_create(int flag)
{
    if (!flag) {
        misc_safetitle_sendmsg("remove", MisSafNowline + 1);
        return 1;
    }
    for (int n = 1; n <= SAFETITLE_OUTPUTS; n++) {
        std::snprintf(field(n, 0), 64, "%d", n);
        // A single space marks a value not yet received and clears what an earlier opening left
        // behind.
        for (int f = 1; f < 9; f++)
            ktr_strncpy(field(n, f), " ", 64);
    }
    Net_SendCommandFormat("read %s@List", kSetup);
    for (int n = 1; n <= SAFETITLE_OUTPUTS; n++)
        misc_safetitle_sendmsg("read", n);
    // The list's own line is taken over so that list, knob and subscription agree; a line outside
    // 0 to 47 becomes 0.
    MisSafNowline = LS_GetNowLine(1);
    if (MisSafNowline < 0 || MisSafNowline >= SAFETITLE_OUTPUTS)
        MisSafNowline = 0;
    misc_safetitle_sendmsg("add", MisSafNowline + 1);
    NB_SetVar(1, MisSafNowline + 1);
    all_rows();
    misc_safetitle_buttondisp();
    return 0;
}

int pc_misc_safetitle_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (FirstMessage) {
        FirstMessage = 0;
        all_rows();
    }
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            misc_safetitle_tally(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        // bx is the 0-based row, and the knob shows the 1-based output: row 4 sets the knob to 5.
        if (ax == 1 && bx >= 0 && bx < SAFETITLE_OUTPUTS) {
            choose(static_cast<int>(bx));
            NB_SetVar(1, static_cast<double>(bx + 1));
        }
        break;
    case LMSG_KNOBVAR: {
        int v = static_cast<int>(bx);
        // The knob can choose only an output enabled in setup; for others the chosen line stays.
        // The list has no such limit.
        if (ax != 1 || !ok(v) || !is_true(field(v, 8)))
            break;
        LS_SetNowLine(1, v - 1);
        choose(v - 1);
        break;
    }
    case LMSG_BTNSEL:
        if (ax && !std::strcmp(MsgText(ax), "LOCAL@Misc@Safe Title@Safe Title")) {
            int n = MisSafNowline + 1;
            // Asks for the opposite of field 7 and does not change it here. A value not yet
            // received counts as off, so "true" is sent.
            Net_SendCommandFormat("put %s@%d%s#%s", kMisc, n, "@Safe Title", is_true(field(n, 7)) ? "false" : "true");
        }
        break;
    default:
        break;
    }
    return 0;
}

// Zeroing leaves every field an empty string; the row numbers and blanks come back when the page
// is created.
void MiscSafeTitle_Reset()
{
    std::memset(MisSafStatus, 0, sizeof MisSafStatus);
    MisSafNowline = 0;
    FirstMessage = 1;
}
