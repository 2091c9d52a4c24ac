// Start Up (7314.0): the three start-up settings of every unit of this
// panel, edited in a copy beside the reported one and sent on Execute; the
// user versions of a unit's setup and status stored on the unit; the
// power-on file load of the panel.
#include "qx2/pages/engsetup/system/sys_setup.h"

#include "qx2/draw/window.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

using swrgrid::grid;

// Keeps two parallel arrays, Startup with the operator's edits and Startup_tly with what the units
// reported, and treats a cell that differs between them as a pending change. create must run
// first, as it fills the rows and sets StartupMax. Afterwards proc routes reports to startup_tly
// and list, knob and button input to the selection, the edits or a confirmation window. A change
// to either array is followed by startup_diff for the cell marks and startup_buttons for the
// buttons. Sending leaves both arrays alone, so a mark goes away when the matching report arrives
// or when Clear is pressed.
#define SU "LOCAL@Engineering Setup@System@Start Up"
#define AUTOLOAD "Info@Operation Setup Data@Auto Load"

// Column 0 holds the unit name, so field i of a row sits in column i + 1; the list calls below
// rely on that shift.
const ListDef ls_engsetup_system_startup[] = {
    {.id = 1, .columns = 4, .rows = 10, .x = 100, .y = 76,
     .caption = {"Device", "Start Up Mode", "Setup", "Initial Status"}, .width = {100, 150, 150, 150},
     .scroll_top = 76, .scroll_bottom = 317},
    swrgrid::kListEnd,
};

// For the selector buttons the word after '#' goes into the row as it stands and is compared with
// the reports by strcmp, so its spelling must match the reported one exactly.
const ButtonDef bt_engsetup_system_startup[] = {
    grid(33, "Resume", "Start Up Mode", BT_SELECTOR, SU "@Start Up Mode#Resume"),
    grid(34, "Custom", "Start Up Mode", BT_SELECTOR, SU "@Start Up Mode#Custom"),
    grid(35, "Power On\nFile Load", nullptr, BT_TOGGLE, "LOCAL@" AUTOLOAD "#*"),
    grid(49, "User", "Setup", BT_SELECTOR, SU "@Setup#User"),
    grid(50, "Factory", "Setup", BT_SELECTOR, SU "@Setup#Factory"),
    grid(51, "User", "Initial Status", BT_SELECTOR, SU "@Initial Status#User"),
    grid(52, "Factory", "Initial Status", BT_SELECTOR, SU "@Initial Status#Factory"),
    grid(37, "Setup\nDefine", nullptr, BT_EXECUTE, SU "@Setup Define#*"),
    grid(38, "Init Status\nDefine", nullptr, BT_EXECUTE, SU "@Initial Status Define#*"),
    grid(53, "Clear", nullptr, BT_EXECUTE, SU "@Clear#*"),
    grid(54, "Execute", nullptr, BT_EXECUTE, SU "@Execute#*"),
    swrgrid::kButtonEnd,
};

// The upper limit of 1 is only a starting value; create sets the range to the number of rows.
const KnobDef nb_engsetup_system_startup[] = {
    {1, "Device", 16, 1, 1, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};

namespace sysstartup {

// Row r is the same unit in both arrays. They hold 16 units at most, and create cuts the unit
// count to that. StartupSelect is -1 while there is no row to act on.
Row Startup[16], Startup_tly[16];
int StartupMax = 0, StartupSelect = -1;

namespace {

constexpr const char *kDefine =
    "This operation will cause the data to be\noverwritten in the flash memory.\n\nContinue?";
// Field i of a row: 0 Start Up Mode, 1 Setup, 2 Initial Status.
char *field(Row &r, int i) { return i == 0 ? r.resume : i == 1 ? r.setup : r.initstatus; }
// Indexed by the same field number as field() and filled with unit name, then value. The command
// names differ from the button paths in kLocal: field 0 is "Resume" here but "Start Up Mode"
// there, and field 2 is "Init Status" against "Initial Status".
constexpr const char *kPut[3] = {"put Engineering Setup@System@Start Up@Resume@%s#%s",
                                 "put Engineering Setup@System@Start Up@Setup@%s#%s",
                                 "put Engineering Setup@System@Start Up@Init Status@%s#%s"};
constexpr const char *kLocal[3] = {SU "@Start Up Mode#%s", SU "@Setup#%s", SU "@Initial Status#%s"};

bool locked() { return SwrSetup_IsLocked() != 0; }

// The bound of 10 serves all three settings, so a longer word would be cut and would then no
// longer compare equal to its full spelling.
void set_field(char *dst, const char *v) { ktr_strncpy(dst, v, 10); }

// Recomputes every mark from the two arrays rather than tracking single changes, so callers need
// not say which cell they touched.
void startup_diff()
{
    for (int r = 0; r < StartupMax; r++) {
        for (int i = 0; i < 3; i++)
            LS_SetStatus(1, i + 1, r, std::strcmp(field(Startup[r], i), field(Startup_tly[r], i)) ? 3 : 0);
        // Runs after the marking loop on purpose: in a row set to "Resume", columns 2 and 3 get
        // status 1 even if they hold a pending change, which then shows only on the buttons.
        if (!std::strcmp(Startup[r].resume, "Resume"))
            for (int c : {2, 3})
                LS_SetStatus(1, c, r, 1);
    }
    LS_RedrawData(1);
}

// Brings the buttons in line with the selected row. A value that differs from the report is passed
// as undecided.
void startup_buttons()
{
    const int r = StartupSelect;
    if (r < 0 || r >= StartupMax)
        return;
    for (int i = 0; i < 3; i++) {
        char line[128];
        std::snprintf(line, sizeof line, kLocal[i], field(Startup[r], i));
        BT_UndecidedRequest(line, std::strcmp(field(Startup[r], i), field(Startup_tly[r], i)) ? 1 : 0);
    }
    // create disables every button when the setup is locked; going on from here would enable some
    // of them again.
    if (locked())
        return;
    // Setup and Initial Status can be chosen only while the edited mode is not "Resume". The edit
    // copy decides, so the four buttons react before Execute.
    const int resume = !std::strcmp(Startup[r].resume, "Resume");
    for (int id : {49, 50, 51, 52})
        BT_SetDisable(id, resume);
    const char *name = Startup[r].name;
    // getModel is asked only for names beginning with "SWR"; other units count as model 0.
    // "Resume" is then barred for names containing "VQE" and for models 512 and 1024.
    const int model = !std::strncmp(name, "SWR", 3) ? getModel(name) : 0;
    BT_SetDisable(33, std::strstr(name, "VQE") || model == 512 || model == 1024 ? 1 : 0);
}

void select_row(int r)
{
    StartupSelect = r;
    startup_buttons();
}

int row_of(const char *unit)
{
    for (int r = 0; r < StartupMax; r++)
        if (!std::strcmp(Startup_tly[r].name, unit))
            return r;
    return -1;
}

// Stores a report without losing pending edits. With edit and report both "Resume", a report of
// "Custom" changes both. With the edit at "Custom" and the report at "Resume", a new "Resume"
// leaves the edit alone and still marked. A unit that is not in the list gives -2.
int startup_tly(int f, const char *unit, const char *value)
{
    const int r = row_of(unit);
    if (r < 0)
        return -2;
    char *edit = field(Startup[r], f);
    char *tly = field(Startup_tly[r], f);
    // Has to come before the reported value is overwritten, because equality with the old report
    // is what shows that the operator has not edited this field.
    if (!std::strcmp(edit, tly))
        set_field(edit, value);
    set_field(tly, value);
    // A leading '-' is the "--" that create puts in for a value not yet known, not a choice, so
    // the report replaces it.
    if (edit[0] == '-')
        set_field(edit, tly);
    startup_diff();
    startup_buttons();
    return 0;
}

// An edit of field f of the selected row; in dual-processor dual-link
// operation a switcher's edit goes to every switcher row.
void startup_edit(int f, const char *value)
{
    const int r = StartupSelect;
    if (r < 0 || r >= StartupMax)
        return;
    set_field(field(Startup[r], f), value);
    // The copies are plain edits too: each changed switcher row is marked, and Execute sends a
    // command for each of them.
    if (isDualProc_DualLink() && !std::strncmp(Startup[r].name, "SWR", 3))
        for (int o = 0; o < StartupMax; o++)
            if (o != r && !std::strncmp(Startup[o].name, "SWR", 3))
                set_field(field(Startup[o], f), value);
    startup_diff();
    startup_buttons();
}

// Drops the pending edits of every unit, not just those of the selected one.
void startup_clear_sel()
{
    for (int r = 0; r < StartupMax; r++)
        Startup[r] = Startup_tly[r];
    startup_diff();
    startup_buttons();
}

// Compares at the moment it is called, so a report that arrived while the confirmation was open is
// taken into account, and fields that already agree are not sent.
void startup_execute_core(intptr_t)
{
    for (int r = 0; r < StartupMax; r++)
        for (int i = 0; i < 3; i++)
            if (std::strcmp(field(Startup[r], i), field(Startup_tly[r], i)))
                Net_SendCommandFormat(kPut[i], Startup[r].name, field(Startup[r], i));
}

// fmt takes one unit name. In dual-processor dual-link operation a switcher's define goes to every
// switcher row; that loop needs no separate send for the selected row because it passes over it
// too. Other units get a single command.
void send_define(const char *fmt)
{
    const int r = StartupSelect;
    if (r < 0 || r >= StartupMax)
        return;
    if (isDualProc_DualLink() && !std::strncmp(Startup[r].name, "SWR", 3)) {
        for (int o = 0; o < StartupMax; o++)
            if (!std::strncmp(Startup[o].name, "SWR", 3))
                Net_SendCommandFormat(fmt, Startup[o].name);
    } else {
        Net_SendCommandFormat(fmt, Startup[r].name);
    }
}

void startup_setupdefine_core(intptr_t)
{
    send_define("put Engineering Setup@System@Start Up@Setup Define#%s");
    SysSetup_Progress("Setup Define", "Wait a moment, please.", 100, 98, 1);
}

void startup_initstatdefine_core(intptr_t)
{
    send_define("put Engineering Setup@System@Start Up@Initial Status Define#%s");
    SysSetup_Progress("Initial Status Define", "Wait a moment, please.", 50, 98, 2);
}

// Setting buttons change the edit copy at once. Execute and the two defines only open a window
// here, and their commands go out from the function handed to it.
void button(const char *path, const char *value)
{
    if (!std::strcmp(path, SU "@Start Up Mode"))
        startup_edit(0, value);
    else if (!std::strcmp(path, SU "@Setup"))
        startup_edit(1, value);
    else if (!std::strcmp(path, SU "@Initial Status"))
        startup_edit(2, value);
    else if (!std::strcmp(path, SU "@Clear"))
        startup_clear_sel();
    else if (!std::strcmp(path, SU "@Execute"))
        CreateWindow(5, "Execute", 1, kDefine, WinOkFn{startup_execute_core}, 0);
    else if (!std::strcmp(path, SU "@Setup Define"))
        CreateWindow(5, "Setup Define", 1, kDefine, WinOkFn{startup_setupdefine_core}, 0);
    else if (!std::strcmp(path, SU "@Initial Status Define"))
        CreateWindow(5, "Initial Status Define", 1, kDefine, WinOkFn{startup_initstatdefine_core}, 0);
    else if (!std::strcmp(path, "LOCAL@" AUTOLOAD))
        Net_SendCommandFormat("put " AUTOLOAD "#%s", BT_GetOnOff(35) == 1 ? "false" : "true");
}

// Rebuilds the rows from the current unit list on each opening, carrying over the reports and
// pending edits of units that were listed before.
int create(int on)
{
    if (!on) {
        SysSetup_StartupSubscribe("remove");
        return 1;
    }
    SysSetup_StartupSubscribe("add");
    Net_SendCommand("read " AUTOLOAD);
    // Copies are needed because the rows are rewritten in place: a unit that moved from row 3 to
    // row 1 would otherwise be read after its old row may have been overwritten.
    Row old[16], old_tly[16];
    std::memcpy(old, Startup, sizeof old);
    std::memcpy(old_tly, Startup_tly, sizeof old_tly);
    const int old_max = StartupMax;
    const int n = SYS_MyAllMax < 16 ? SYS_MyAllMax : 16;
    for (int c = 0; c < n; c++) {
        const char *name = DEV_MyAll[c] ? DEV_MyAll[c]->name : "";
        int i = 0;
        // Matching is by name, so a unit keeps its values when its position changes. The search
        // ends at old_max, the count from before the rebuild.
        while (i < old_max && std::strcmp(old_tly[i].name, name))
            i++;
        if (i < old_max) {
            Startup[c] = old[i];
            Startup_tly[c] = old_tly[i];
        } else {
            // A unit not seen before starts with "--" in both arrays, so it shows no pending
            // change and its first report fills both.
            Row fresh = {};
            ktr_strncpy(fresh.name, name, sizeof fresh.name);
            for (int f = 0; f < 3; f++)
                set_field(field(fresh, f), "--");
            Startup[c] = Startup_tly[c] = fresh;
        }
    }
    StartupMax = n;
    for (int r = 0; r < StartupMax; r++) {
        LS_SetData(1, 0, r, Startup[r].name);
        for (int i = 0; i < 3; i++)
            LS_SetData(1, i + 1, r, field(Startup[r], i));
    }
    startup_diff();
    // The selection is kept as a row number, not as a unit; it falls back to row 0 when it lies
    // outside the new count.
    if (StartupMax == 0)
        StartupSelect = -1;
    else if (StartupSelect < 0 || StartupSelect >= StartupMax)
        StartupSelect = 0;
    if (StartupSelect >= 0)
        LS_SetNowLine(1, StartupSelect);
    startup_buttons();
    NB_SetMinMax(1, 1, StartupMax);
    NB_SetVar(1, StartupSelect + 1);
    // Comes last so that nothing earlier in the opening can leave a button enabled on a locked
    // page.
    if (locked())
        for (int id : {33, 34, 35, 37, 38, 49, 50, 51, 52, 53, 54})
            BT_SetDisable(id, 1);
    return 0;
}

int proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax)
            break;
        const char *path = MsgText(ax), *value = bx ? MsgText(bx) : "";
        if (!std::strcmp(path, AUTOLOAD)) {
            // The report carries the path without "LOCAL@", while button 35 is defined with it, so
            // the value is repeated under the button's path.
            char line[96];
            std::snprintf(line, sizeof line, "LOCAL@" AUTOLOAD "#%s", value);
            SendDummyTally(line);
            break;
        }
        char unit[16];
        const int f = SysSetup_StartupPath(path, unit);
        if (f >= 0)
            return startup_tly(f, unit, value);
        break;
    }
    case LMSG_LISTSEL:
        if (ax == 1 && bx >= 0 && bx < StartupMax) {
            select_row(static_cast<int>(bx));
            NB_SetVar(1, static_cast<double>(bx + 1));
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && bx - 1 >= 0 && bx - 1 < StartupMax) {
            select_row(static_cast<int>(bx - 1));
            LS_SetNowLine(1, StartupSelect);
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            button(MsgText(ax), bx ? MsgText(bx) : "");
        break;
    default: break;
    }
    return 0;
}

} // namespace

// With StartupMax at 0 the next create finds no earlier rows, so every unit starts again from
// "--".
void reset()
{
    std::memset(Startup, 0, sizeof Startup);
    std::memset(Startup_tly, 0, sizeof Startup_tly);
    StartupMax = 0;
    StartupSelect = -1;
}

} // namespace sysstartup

const PageProcDef pc_engsetup_system_startup = {sysstartup::proc, sysstartup::create};
