// Initialize (7315.0): a reset or a full clearing chosen for each unit of
// this panel and executed together, beside each unit's start-up settings.
#include "qx2/pages/engsetup/system/sys_setup.h"

#include "qx2/draw/window.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/pages/menumacro/menumacro.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

using swrgrid::grid;

// Literals written straight after this prefix join it at compile time, so the buttons and the
// comparisons in proc follow a change here. The command text in send_choice repeats the path
// without LOCAL@ and has to be changed by hand.
#define IN "LOCAL@Engineering Setup@System@Initialize"

// Column numbers count from 0 in caption order: create fills columns 0 to 4, and set_choice sets
// the status of column 4. The widths add up to 550 (100 + 3 * 120 + 90).
const ListDef ls_engsetup_system_init[] = {
    {.id = 1, .columns = 5, .rows = 10, .x = 100, .y = 76,
     .caption = {"Device", "Start Up Mode", "Setup", "Initial Status", "Initialize"},
     .width = {100, 120, 120, 120, 90}, .scroll_top = 76, .scroll_bottom = 317},
    swrgrid::kListEnd,
};

// The ids matter outside this table: create disables 33, 34 and 54 by number when the setup is
// locked.
const ButtonDef bt_engsetup_system_init[] = {
    grid(33, "Reset", "Initialize", BT_SELECTOR, IN "@Initialize#Reset"),
    grid(34, "All Clear", "Initialize", BT_SELECTOR, IN "@Initialize#All Clear"),
    grid(54, "Execute", nullptr, BT_EXECUTE, IN "@Execute#*"),
    swrgrid::kButtonEnd,
};

const KnobDef nb_engsetup_system_init[] = {
    {1, "Device", 16, 1, 1, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};

namespace sysinit {

// The first InitializeMax rows are in use, in the order of DEV_MyAll. After create has set the
// list cells from these fields, the handlers change the fields in place and just ask for a redraw.
Row Initialize[16];
int InitializeMax = 0, InitializeSelect = 0;

namespace {

// Field 0 is resume, 1 is setup, and every other number ends up as initstatus, so the caller must
// drop negative numbers first.
char *info_field(Row &r, int f) { return f == 0 ? r.resume : f == 1 ? r.setup : r.initstatus; }

void choice_tally(const char *choice)
{
    char line[96];
    std::snprintf(line, sizeof line, IN "@Initialize#%s", choice[0] ? choice : "null");
    SendDummyTally(line);
}

// The unit number a device record's host name carries after its 'D'.
int unit_number(const DevRecord *d)
{
    // Takes the digits after the first capital D, so "XD12" gives 12. A null record, a name
    // without a D, or no digits after it gives 0.
    const char *p = d ? std::strchr(d->hostname, 'D') : nullptr;
    return p ? std::atoi(p + 1) : 0;
}

int row_named(const char *name)
{
    for (int r = 0; r < InitializeMax; r++)
        if (!std::strcmp(Initialize[r].name, name))
            return r;
    return -1;
}

const DevRecord *my_swr(const char *name)
{
    for (int i = 0; i < SYS_MySwrMax && i < 8; i++)
        if (DEV_MySwr[i] && !std::strcmp(DEV_MySwr[i]->name, name))
            return DEV_MySwr[i];
    return nullptr;
}

// A panel number outside 0 to 255 becomes 0, so the result can be used as an index into
// SYS_PnlAssign.
int mypnl() { return SYS_MyPnl >= 0 && SYS_MyPnl < 256 ? SYS_MyPnl : 0; }

// The effects processor assigned to switcher unit swr (its unit number).
int vqe_of_swr(int swr) { return swr > 0 && swr < 256 ? SYS_SwrAssign[swr][0] : 0; }

} // namespace

// Finds the row that has to share the choice of row r, or -1 if there is none. Suppose this panel
// is assigned switchers 1 and 2 and SYS_SwrAssign[1][0] is 3: the SWR row with unit 1 leads to the
// VQE row with unit 3, and that row leads back to it. A switcher takes part only with model 256
// and an assignment to this panel.
int initialize_select(int r)
{
    if (r < 0 || r >= InitializeMax)
        return -1;
    const char *name = Initialize[r].name;
    if (!std::strncmp(name, "SWR", 3)) {
        const DevRecord *s = my_swr(name);
        if (!s || s->model != 256)
            return -1;
        const int unit = unit_number(s);
        if (unit != SYS_PnlAssign[mypnl()][0] && unit != SYS_PnlAssign[mypnl()][1])
            return -1;
        const int vqe = vqe_of_swr(unit);
        for (int i = 0; i < SYS_MyVqeMax && i < 8; i++)
            if (DEV_MyVqe[i] && unit_number(DEV_MyVqe[i]) == vqe)
                return row_named(DEV_MyVqe[i]->name);
        return -1;
    }
    if (!std::strncmp(name, "VQE", 3)) {
        const DevRecord *v = nullptr;
        for (int i = 0; i < SYS_MyVqeMax && i < 8; i++)
            if (DEV_MyVqe[i] && !std::strcmp(DEV_MyVqe[i]->name, name))
                v = DEV_MyVqe[i];
        if (!v)
            return -1;
        const int vqe = unit_number(v);
        // Tries the panel's two assigned switchers in order; the first that is linked to this
        // processor and has a record of model 256 wins.
        for (int k = 0; k < 2; k++) {
            const int swr = SYS_PnlAssign[mypnl()][k];
            if (swr <= 0 || vqe_of_swr(swr) != vqe)
                continue;
            for (int i = 0; i < SYS_MySwrMax && i < 8; i++)
                if (DEV_MySwr[i] && unit_number(DEV_MySwr[i]) == swr && DEV_MySwr[i]->model == 256)
                    return row_named(DEV_MySwr[i]->name);
        }
    }
    return -1;
}

// One marked row is enough to decide the text, and All Clear outranks Reset when both are present.
// Null means that no row is marked, which initialize_execute takes as nothing to do.
const char *initialize_confirm_text()
{
    bool all = false, reset = false;
    for (int r = 0; r < InitializeMax; r++) {
        all = all || !std::strcmp(Initialize[r].choice, "All Clear");
        reset = reset || !std::strcmp(Initialize[r].choice, "Reset");
    }
    if (all)
        return "This operation will cause all data to be\ninitialized.\n\nContinue?";
    if (reset)
        return "This operation will cause the system to\nreboot.\n\nContinue?";
    return nullptr;
}

namespace {

void set_choice(int r, const char *value, int status)
{
    ktr_strncpy(Initialize[r].choice, value, sizeof Initialize[r].choice);
    LS_SetStatus(1, 4, r, status);
}

// Works as a toggle on the current line. With "Reset" stored, pressing Reset again stores an empty
// choice with status 0, while pressing All Clear replaces it with status 3.
void initialize_initialize(const char *value)
{
    const int r = LS_GetNowLine(1);
    if (r < 0 || r >= InitializeMax)
        return;
    const bool same = !std::strcmp(Initialize[r].choice, value);
    const char *now = same ? "" : value;
    const int status = same ? 0 : 3;
    set_choice(r, now, status);
    // In this mode the SWR rows share one choice, so all of them are overwritten, whatever they
    // held. Otherwise just the partner found by initialize_select follows, if there is one.
    if (isDualProc_DualLink() && !std::strncmp(Initialize[r].name, "SWR", 3)) {
        for (int o = 0; o < InitializeMax; o++)
            if (o != r && !std::strncmp(Initialize[o].name, "SWR", 3))
                set_choice(o, now, status);
    } else {
        const int o = initialize_select(r);
        if (o >= 0 && o != r)
            set_choice(o, now, status);
    }
    LS_RedrawData(1);
    choice_tally(now);
}

// A row without a choice sends nothing, so the caller can pass every row. Reset on SWR1 ends the
// command with "#Reset,SWR1".
void send_choice(int r)
{
    const char *c = Initialize[r].choice;
    if (!std::strcmp(c, "Reset") || !std::strcmp(c, "All Clear"))
        Net_SendCommandFormat("put Engineering Setup@System@Initialize@Initialize#%s,%s", c, Initialize[r].name);
}

// Works in two passes: the other units get their commands first, then SysSetup_Flush runs, and the
// PNL rows come last. Each choice is cleared once sent, so a second Execute does not repeat it.
void initialize_execute_core(intptr_t)
{
    InitialProgress(0);
    for (int r = 0; r < InitializeMax; r++) {
        if (!std::strncmp(Initialize[r].name, "PNL", 3))
            continue;
        send_choice(r);
        set_choice(r, "", 0);
        LS_RedrawData(1);
    }
    SysSetup_Flush(100, 9);
    for (int r = 0; r < InitializeMax; r++) {
        if (std::strncmp(Initialize[r].name, "PNL", 3))
            continue;
        // Has to be read before set_choice empties the choice below; the menu macro data is
        // cleared for a PNL row with All Clear and not for a Reset.
        const bool all_clear = !std::strcmp(Initialize[r].choice, "All Clear");
        send_choice(r);
        if (all_clear)
            MM_Register_Data_All_Clear();
        set_choice(r, "", 0);
        LS_RedrawData(1);
    }
    SendDummyTally(IN "@Initialize#null");
}

void initialize_execute()
{
    if (const char *text = initialize_confirm_text())
        CreateWindow(5, "Initialize", 1, text, WinOkFn{initialize_execute_core}, 0);
}

void initialize_listsel(int r)
{
    if (r < 0 || r >= InitializeMax)
        return;
    InitializeSelect = r;
    // List rows count from 0 and the knob from 1, so row 4 shows as 5.
    NB_SetVar(1, r + 1);
    choice_tally(Initialize[r].choice);
}

int create(int on)
{
    if (!on) {
        SysSetup_StartupSubscribe("remove");
        return 1;
    }
    SysSetup_StartupSubscribe("add");
    // Caps the count at the 16 entries of Initialize; devices beyond that get no row.
    InitializeMax = SYS_MyAllMax < 16 ? SYS_MyAllMax : 16;
    for (int r = 0; r < InitializeMax; r++) {
        Initialize[r] = {};
        ktr_strncpy(Initialize[r].name, DEV_MyAll[r] ? DEV_MyAll[r]->name : "", sizeof Initialize[r].name);
        LS_SetData(1, 0, r, Initialize[r].name);
        LS_SetData(1, 1, r, Initialize[r].resume);
        LS_SetData(1, 2, r, Initialize[r].setup);
        LS_SetData(1, 3, r, Initialize[r].initstatus);
        LS_SetData(1, 4, r, Initialize[r].choice);
    }
    NB_SetMinMax(1, 1, InitializeMax);
    // The selection outlives a visit to the page, so it is checked against the new row count
    // before the knob and list use it.
    if (InitializeSelect < 0 || InitializeSelect >= InitializeMax)
        InitializeSelect = 0;
    NB_SetVar(1, InitializeSelect + 1);
    LS_SetNowLine(1, InitializeSelect);
    if (SwrSetup_IsLocked())
        for (int id : {33, 34, 54})
            BT_SetDisable(id, 1);
    return 0;
}

int proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax)
            break;
        char unit[16];
        const int f = SysSetup_StartupPath(MsgText(ax), unit);
        if (f < 0)
            break;
        const int r = row_named(unit);
        if (r < 0)
            return -2;
        // At most 12 bytes are passed for any of the three fields, and a message without a value
        // blanks the field.
        ktr_strncpy(info_field(Initialize[r], f), bx ? MsgText(bx) : "", 12);
        LS_RedrawData(1);
        break;
    }
    case LMSG_LISTSEL:
        if (ax == 1)
            initialize_listsel(static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        // The mirror of initialize_listsel: knob value 1 selects row 0, and values outside the
        // rows are ignored.
        if (ax == 1 && bx - 1 >= 0 && bx - 1 < InitializeMax) {
            InitializeSelect = static_cast<int>(bx - 1);
            LS_SetNowLine(1, InitializeSelect);
        }
        break;
    case LMSG_BTNSEL:
        if (!ax)
            break;
        if (!std::strcmp(MsgText(ax), IN "@Initialize"))
            initialize_initialize(bx ? MsgText(bx) : "");
        else if (!std::strcmp(MsgText(ax), IN "@Execute"))
            initialize_execute();
        break;
    default: break;
    }
    return 0;
}

} // namespace

void reset()
{
    std::memset(Initialize, 0, sizeof Initialize);
    InitializeMax = 0;
    InitializeSelect = 0;
}

} // namespace sysinit

const PageProcDef pc_engsetup_system_init = {sysinit::proc, sysinit::create};
