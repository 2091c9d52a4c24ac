// P-Bus Timeline (5321.0) and its Rewind Action sub-page (5321.1): list 1
// shows the 24 IDs with their names and actions as the panel reports them,
// list 2 the four action kinds with the number chosen for each, list 3 the
// panel's P-Bus control mode. Set sends the chosen action for the chosen
// ID, All OFF clears every ID, Direct Store stores a register on the chosen
// ID at once, Test Fire fires the timeline. In the mode "Trigger" the lists
// grey and the buttons neither work nor send.
#include "qx2/pages/operation/pc_device_pbustl.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Serves both P-Bus pages with one set of functions, each working on a constant record that points
// to its page's state and command texts. Opening a page sends "add" for the control mode and for
// each ID's name and action, and the incoming messages are offered to three readers in turn until
// one claims the path. Operator choices stay local until a button sends them, and a row's action
// text changes when the panel reports it. IDs run from 0 to 23 in the lists, the knob and the name
// paths, but from 1 to 24 in the action paths. The reported control mode gates each sending
// button.
PbusTLDevRow PbusTL_Dev[PBUSTL_IDS], RwAct_Dev[PBUSTL_IDS];
PbusTLActRow PbusTL_Act[PBUSTL_KINDS], RwAct_Act[PBUSTL_KINDS];
// Indexed by kind, so Store, Recall and Trigger each remember their own number while another kind
// is chosen.
int32_t PbusTL_ActPort[PBUSTL_KINDS], RwAct_ActPort[PBUSTL_KINDS];
char PbusCTL_name[10], RwActCTL_name[10];
// 1 while the panel reports "Trigger", 0 for "Timeline" and before the first report. Each page
// keeps its own copy and learns it from its own messages.
int32_t PbusCTL_mode = 0, RwActCTL_mode = 0;
// DevSel is the row and at the same time the ID, 0 to 23. ActSel is the kind from 0, and Knob the
// kind whose number knob is pushed, 0 for none.
int PbusTL_DevSel, PbusTL_ActSel, PbusTL_Knob;
int RwAct_DevSel, RwAct_ActSel, RwAct_Knob;

TabDef hf_device_pbustl[] = {{1, "P-Bus\nTimeline", 0x53210000, {}}, {0, nullptr, 0, {}}};

// List 1 is given 15 rows here while create fills 24. List 3 just reports the mode, and proc has
// no case for a selection in it.
#define PBUSTL_LISTS(head)                                                                                        \
    {.id = 1, .columns = 3, .rows = 15, .x = 100, .y = 76, .caption = {"ID", "Name", head},                       \
     .width = {50, 120, 120}, .single = 1, .scroll_top = 76, .scroll_bottom = 429},                                  \
        {.id = 2, .columns = 2, .rows = 4, .x = 480, .y = 100, .caption = {"No", "Action"}, .width = {50, 120},      \
         .single = 1, .scroll_top = 100, .scroll_bottom = 211},                                                      \
        {.id = 3, .columns = 1, .rows = 1, .x = 480, .y = 250, .caption = {"P-Bus Control Mode"}, .width = {170},    \
         .single = 1, .report_only = 1},                                                                             \
    {}
const ListDef ls_device_pbustl_pbustl[] = {PBUSTL_LISTS("Action")};
const ListDef ls_device_pbustl_pbustl_rwact[] = {PBUSTL_LISTS("Rewind Action")};
#undef PBUSTL_LISTS

// Two things here are repeated in the PbusPage records: the command text before "#", by which a
// press is recognised, and the button id, by which the button is greyed.
#define PBUSTL_BT(bid, cap, kind, x, cmd)                                                                           \
    {.id = bid, .caption = cap, .type = kind, .x1 = x, .y1 = 448, .x2 = (x) + 84, .y2 = 513,                        \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
const ButtonDef bt_device_pbustl_pbustl[] = {
    PBUSTL_BT(49, "Set", BT_EXECUTE, 112, "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Set#*"),
    PBUSTL_BT(50, "All OFF", BT_EXECUTE, 210, "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@All OFF#*"),
    PBUSTL_BT(52, "Rewind\nAction", BT_JMP, 406, "#53210001"),
    PBUSTL_BT(53, "Direct\nStore", BT_JMP_10, 504, "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Direct Store#*"),
    PBUSTL_BT(54, "Test Fire", BT_EXECUTE, 602, "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Test Fire#*"),
    {},
};
const ButtonDef bt_device_pbustl_pbustl_rwact[] = {
    PBUSTL_BT(49, "Rewind\nAction Set", BT_EXECUTE, 112,
              "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@Set#*"),
    PBUSTL_BT(50, "All OFF", BT_EXECUTE, 210, "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@All OFF#*"),
    PBUSTL_BT(54, "Test Fire", BT_EXECUTE, 602,
              "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@Test Fire#*"),
    {},
};
#undef PBUSTL_BT

#define KNOB_END {-1, nullptr, 0, 0, 0, nullptr, 0}
// Knob 1 starts at 0 and equals the ID and its row; knob 2 starts at 1 and is one more than the
// row. The handlers below differ for this reason.
#define PBUSTL_KNOBS                                                                                                 \
    {1, "ID", 16, 0, 23, "Panel@Common@Knob0", 10}, {2, "Action", 16, 1, 4, "Panel@Common@Knob1", 20}, KNOB_END
// The limits of the three number knobs stand again in kNumberMin and kNumberMax and must be kept
// equal to them. Trigger is the kind that allows 0.
#define PBUSTL_STORE {3, "Store No", 16, 1, 250, "Panel@Common@Knob2", 7}
#define PBUSTL_RECALL {3, "Recall No", 16, 1, 250, "Panel@Common@Knob2", 7}
#define PBUSTL_TRIGGER {3, "Trigger No", 16, 0, 15, "Panel@Common@Knob2", 10}
const KnobDef nb_device_pbustl_pbustl[] = {PBUSTL_KNOBS};
const KnobDef nb_device_pbustl_pbustl_rwact[] = {PBUSTL_KNOBS};
const KnobDef nb_device_pbustl_pbustl_store[] = {PBUSTL_STORE, KNOB_END};
const KnobDef nb_device_pbustl_pbustl_recall[] = {PBUSTL_RECALL, KNOB_END};
const KnobDef nb_device_pbustl_pbustl_trigger[] = {PBUSTL_TRIGGER, KNOB_END};
const KnobDef nb_device_pbustl_pbustl_rwact_store[] = {PBUSTL_STORE, KNOB_END};
const KnobDef nb_device_pbustl_pbustl_rwact_recall[] = {PBUSTL_RECALL, KNOB_END};
const KnobDef nb_device_pbustl_pbustl_rwact_trigger[] = {PBUSTL_TRIGGER, KNOB_END};
#undef PBUSTL_KNOBS
#undef PBUSTL_STORE
#undef PBUSTL_RECALL
#undef PBUSTL_TRIGGER
#undef KNOB_END

namespace {

// One page of the scheme: its state and what it sends. The functions below
// serve both pages, each given its page's record (pbustl_set_sel with the
// sub-page's record is that page's rwact_set_sel).
struct PbusPage {
    const char *who; // for the log
    PbusTLDevRow *dev;
    PbusTLActRow *act;
    // Points to one number for each kind, with the element for off unused in what is sent.
    int32_t *number; // per kind
    char *ctl_name;
    // Holds 0 or 1, and is passed on unchanged as the grey state of rows and buttons.
    int32_t *ctl_mode;
    int *dev_sel, *act_sel, *knob;
    // Indexed by kind, in the same order as kKindWord and the rows of list 2.
    const KnobDef *number_knob[PBUSTL_KINDS]; // pushed as knob 3, none for off
    bool tally_back;
    // Ends in "@" and takes a number from 1 to 24, one more than the ID shown.
    const char *item;      // the assignment path without the protocol ID
    const char *test_fire; // the test-fire line
    // directstore_path is null on the page that has no such button, so it must be tested before it
    // is compared.
    const char *set_path, *alloff_path, *testfire_path, *directstore_path;
    // Unused places hold 0, which grey_lists skips.
    int buttons[5]; // greyed in the mode "Trigger" (0 ends)
};

constexpr const char *kCtlMode = "Engineering Setup@Panel@Device Interface@P-Bus Control";
// Just the front part of a name path; the panel number, the ID and "Name Set" follow it. The
// mode's path above is complete and is compared whole.
constexpr const char *kNamePart = "Engineering Setup@DCU@Serial Port Assign@P-Bus@";
constexpr const char *kKindWord[PBUSTL_KINDS] = {"OFF", "Store", "Recall", "Trigger"};
// Indexed by kind. The pair for off is not used as a range, because kind 0 is turned away before
// the comparison.
constexpr int kNumberMin[PBUSTL_KINDS] = {0, 1, 1, 0}, kNumberMax[PBUSTL_KINDS] = {0, 250, 250, 15};

const PbusPage Main = {"P-Bus Timeline",
                       PbusTL_Dev,
                       PbusTL_Act,
                       PbusTL_ActPort,
                       PbusCTL_name,
                       &PbusCTL_mode,
                       &PbusTL_DevSel,
                       &PbusTL_ActSel,
                       &PbusTL_Knob,
                       {nullptr, nb_device_pbustl_pbustl_store, nb_device_pbustl_pbustl_recall,
                        nb_device_pbustl_pbustl_trigger},
                       true,
                       "Device@P-BUS Timeline@Action Assign@0@",
                       "put Device@P-BUS Timeline@Test Fire@P-BUS@0#true",
                       "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Set",
                       "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@All OFF",
                       "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Test Fire",
                       "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Direct Store",
                       {49, 50, 52, 53, 54}};
// Has the same control-mode and name sources as Main but its own buffers for them, so a message
// taken by one page does not fill in the other.
const PbusPage Rwact = {"P-Bus Rewind Action",
                        RwAct_Dev,
                        RwAct_Act,
                        RwAct_ActPort,
                        RwActCTL_name,
                        &RwActCTL_mode,
                        &RwAct_DevSel,
                        &RwAct_ActSel,
                        &RwAct_Knob,
                        {nullptr, nb_device_pbustl_pbustl_rwact_store, nb_device_pbustl_pbustl_rwact_recall,
                         nb_device_pbustl_pbustl_rwact_trigger},
                        false,
                        "Device@P-BUS Timeline@Rewind Action@Set@0@0@",
                        // The daemon's rewind-action test fire takes a number, as
                        // the GPI Rewind Action page sends it.
                        "put Device@P-BUS Timeline@Rewind Action@Test Fire@P-BUS@0#0",
                        "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@Set",
                        "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@All OFF",
                        "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@Test Fire",
                        nullptr,
                        {49, 50, 54, 0, 0}};

// The mode "Trigger" refuses every change: a button pressed then sends
// nothing.
bool refused(const PbusPage &p) { return *p.ctl_mode == 1; }

// Rebuilds the captions of list 2 from the stored numbers, then fits knob 3 to the chosen kind. It
// must run after each change of kind or number, and *p.act_sel must already be in range, as it
// indexes the knob table and the number.
void pbustl_actcomplete(const PbusPage &p)
{
    devpage_text(p.act[0].caption, sizeof p.act[0].caption, "OFF");
    for (int k = 1; k < PBUSTL_KINDS; k++)
        devpage_text(p.act[k].caption, sizeof p.act[k].caption, "%s-%d", kKindWord[k], p.number[k]);
    LS_RedrawData(2);
    // A new number for the same kind leaves the knob in place; a new kind swaps it and starts it
    // at that kind's remembered number.
    devpage_kind_knob(p.knob, *p.act_sel, p.number_knob[*p.act_sel], p.number[*p.act_sel]);
}

// Takes a report of one ID's action. On the main page a path ending in "Action Assign@0@4" with
// the value "Recall,120" goes to row 3, which is ID 3, and the row then reads "Recall-120".
int pbustl_tly(const PbusPage &p, const char *path, const char *value)
{
    char buf[64];
    char *kind = nullptr, *number = nullptr;
    int32_t v = 0;
    int n = devpage_assignment(path, value, p.item, PBUSTL_IDS, buf, sizeof buf, &kind, &number, &v, p.who);
    if (n < 0)
        return n;
    PbusTLDevRow &r = p.dev[n - 1];
    devpage_text(r.kind, sizeof r.kind, "%.7s", kind);
    r.number = v;
    // The first letters of Recall, Store and Trigger mark the kinds that carry a number; "OFF,0"
    // is shown as "OFF".
    if (kind[0] == 'R' || kind[0] == 'S' || kind[0] == 'T')
        devpage_text(r.text, sizeof r.text, "%.11s-%.11s", kind, number);
    else
        devpage_text(r.text, sizeof r.text, "%.11s", kind);
    LS_RedrawData(1);
    return 0;
}

// Takes the name of one ID. It answers -1 for paths that are not names for this panel, so that the
// next reader can try them, and -2 for a name path it has to refuse.
int pbustl_name(const PbusPage &p, const char *path, const char *value)
{
    // The text is looked for anywhere in the path, so the field checks below still have to settle
    // whether this is a name.
    if (!path || !std::strstr(path, kNamePart))
        return -1;
    char buf[256];
    // The path is split in a copy. One that had to be cut would lose its last fields, and those
    // are the ones that matter here.
    if (std::strlen(path) >= sizeof buf) {
        Log_Output(3, LOGMOD_DEVICE_PAGES, "%s: name path \"%.60s...\" too long, refused", p.who, path);
        return -2;
    }
    ktr_strncpy(buf, path, sizeof buf);
    char *names[7] = {};
    long panel = 0, id = 0;
    // In a path ending in "P-Bus@2@5@Name Set" the fields 0 to 3 are the fixed part, 4 is panel 2,
    // 5 is ID 5 and 6 is the closing word.
    if (SplitCmds(buf, names, 7) < 7 || std::strcmp(names[6], "Name Set") ||
        !devpage_decimal(names[4], 0, 0x7FFFFFFF, &panel))
        return -1; // another item of the DCU's P-Bus settings
    // The panel is compared before the ID is checked, so a bad ID under another panel's number is
    // passed over without a log line.
    if (panel != SYS_MyPnl)
        return -1; // another panel's name
    // Name paths count IDs from 0, so the number is the row itself, without the minus one of
    // pbustl_tly.
    if (!devpage_decimal(names[5], 0, PBUSTL_IDS - 1, &id)) {
        Log_Output(3, LOGMOD_DEVICE_PAGES, "%s: name of ID \"%.20s\" is not 0 to 23, refused", p.who, names[5]);
        return -2;
    }
    // Keeps the first eight characters at most; a missing value empties the name.
    devpage_text(p.dev[id].name, sizeof p.dev[id].name, "%.8s", value ? value : "");
    return 0;
}

// Serves both directions: mode 1 greys and mode 0 brings everything back, since the same number is
// handed to each row and button. List 3 stays as it is, so the mode remains readable.
void grey_lists(const PbusPage &p)
{
    int mode = *p.ctl_mode;
    for (int r = 0; r < PBUSTL_IDS; r++)
        LS_SetHStatus(1, r, mode);
    for (int k = 0; k < PBUSTL_KINDS; k++)
        LS_SetHStatus(2, k, mode);
    LS_RedrawData(1);
    LS_RedrawData(2);
    for (int id : p.buttons)
        if (id)
            BT_SetDisable(id, mode);
}

// Accepts the two mode words exactly as written. Any other word is logged and leaves the mode, its
// caption and the grey state unchanged.
int pbustl_ctlmode(const PbusPage &p, const char *path, const char *value)
{
    if (!path || std::strcmp(path, kCtlMode))
        return -1;
    const char *v = value ? value : "";
    int mode;
    if (!std::strcmp(v, "Trigger"))
        mode = 1;
    else if (!std::strcmp(v, "Timeline"))
        mode = 0;
    else {
        Log_Output(3, LOGMOD_DEVICE_PAGES, "%s: control mode \"%.20s\" refused", p.who, v);
        return -2;
    }
    *p.ctl_mode = mode;
    // 10 is the size of both name arrays; sizeof would give the size of the pointer here.
    // "Timeline" needs 9 bytes with its end mark.
    ktr_strncpy(p.ctl_name, v, 10);
    LS_RedrawData(3);
    // Reads the mode back through p, so it has to come after the mode is stored.
    grey_lists(p);
    return 0;
}

void pbustl_devlist_sel(const PbusPage &p, int row)
{
    if (row < 0 || row >= PBUSTL_IDS)
        return;
    *p.dev_sel = row;
    // The row goes to the knob as it is, because knob 1 counts IDs from 0.
    NB_SetVar(1, row);
}

void pbustl_actlist_sel(const PbusPage &p, int row)
{
    if (row < 0 || row >= PBUSTL_KINDS)
        return;
    *p.act_sel = row;
    // Row 2, Recall, is knob value 3.
    NB_SetVar(2, row + 1);
    pbustl_actcomplete(p);
}

void pbustl_knob_dev(const PbusPage &p, int v)
{
    // 0 is a valid ID here, unlike on the GPI page's knob 1.
    if (v < 0 || v >= PBUSTL_IDS)
        return;
    *p.dev_sel = v;
    LS_SetNowLine(1, v);
}

void pbustl_knob_act(const PbusPage &p, int v)
{
    if (v < 1 || v > PBUSTL_KINDS)
        return;
    *p.act_sel = v - 1;
    // The list is moved because the knob caused the change; a list selection moves the knob
    // instead. Neither handler repeats the operator's own control.
    LS_SetNowLine(2, v - 1);
    pbustl_actcomplete(p);
}

void pbustl_knob_actno(const PbusPage &p, int v)
{
    int kind = *p.act_sel;
    // The range depends on the chosen kind: 0 is refused for Store and Recall but taken for
    // Trigger, and 16 is refused for Trigger but taken for the other two.
    if (kind < 1 || kind >= PBUSTL_KINDS || v < kNumberMin[kind] || v > kNumberMax[kind])
        return;
    p.number[kind] = v;
    pbustl_actcomplete(p);
}

// With ID 4, Recall and number 120 chosen, the main page sends its item path followed by
// "5#Recall,120". There is no search for the same action elsewhere, so several IDs may carry it.
void pbustl_set_sel(const PbusPage &p)
{
    if (refused(p))
        return;
    int kind = *p.act_sel, n = *p.dev_sel + 1;
    if (kind == 0)
        Net_SendCommandFormat("put %s%d#OFF,0", p.item, n);
    else
        Net_SendCommandFormat("put %s%d#%s,%d", p.item, n, kKindWord[kind], p.number[kind]);
}

void pbustl_alloff_sel(const PbusPage &p)
{
    if (refused(p))
        return;
    // Sends 24 lines, one for each ID; the rows change as the reports come in.
    for (int n = 1; n <= PBUSTL_IDS; n++)
        Net_SendCommandFormat("put %s%d#OFF,0", p.item, n);
}

void pbustl_testfire_sel(const PbusPage &p)
{
    if (refused(p))
        return;
    Net_SendCommand(p.test_fire);
}

// The ten-key window's value: the register to store on the chosen ID.
void pbustl_directstore_sel_core(const void *value)
{
    // The mode is tested again because a report can change it after the window was opened. Main is
    // used directly, as the sub-page has no Direct Store.
    if (!value || refused(Main))
        return;
    double v = *static_cast<const double *>(value);
    // Written as a negation so that a value that is not a number is refused too, as both
    // comparisons are false for it. The cast below drops a fraction: 12.7 stores register 12.
    if (!(v >= 1 && v <= 250)) {
        Log_Output(3, LOGMOD_DEVICE_PAGES, "P-Bus Timeline: Direct Store of %g refused", v);
        return;
    }
    // The ID is read when the value arrives, not when the window opened. ID 0 is sent as 1.
    Net_SendCommandFormat("put Device@P-BUS Timeline@Direct Store@0@%d#%d", *Main.dev_sel + 1, static_cast<int>(v));
}

void pbustl_directstore_sel()
{
    if (refused(Main))
        return;
    RefreshScreen();
    // The limits are passed as text for the window; the core function checks the number once more
    // before sending.
    CreateWindow(2, "Direct Store", "1", "250", 0, WinValueFn{pbustl_directstore_sel_core});
}

// Sends 1 + 2 * 24 = 49 lines. The remove has to name the same paths as the add, so SYS_MyPnl must
// have the same value at both calls.
void addorrm(const PbusPage &p, const char *verb)
{
    Net_SendCommandFormat("%s %s", verb, kCtlMode);
    for (int r = 0; r < PBUSTL_IDS; r++) {
        // The two paths of one ID differ in their count: ID 23 has its name under 23 and its
        // action under 24.
        Net_SendCommandFormat("%s Engineering Setup@DCU@Serial Port Assign@P-Bus@%d@%d@Name Set", verb, SYS_MyPnl, r);
        Net_SendCommandFormat("%s %s%d", verb, p.item, r + 1);
    }
}

// Opens the page for on other than 0, with result 0, and closes it for 0, with result 1. Names,
// actions and the mode start blank at each opening, while the selections and the number for each
// kind carry over.
int create(const PbusPage &p, int on)
{
    if (!on) {
        if (p.tally_back)
            Net_SendCommand("put Device@P-BUS Timeline@Tally Back#false");
        addorrm(p, "remove");
        return 1;
    }
    if (p.tally_back)
        Net_SendCommand("put Device@P-BUS Timeline@Tally Back#true");
    addorrm(p, "add");
    for (int r = 0; r < PBUSTL_IDS; r++) {
        PbusTLDevRow &d = p.dev[r];
        devpage_text(d.id, sizeof d.id, "%d", r);
        d.name[0] = d.text[0] = d.kind[0] = '\0';
        d.number = 0;
        // The lists are given these row buffers once; reports later rewrite the buffers in place.
        LS_SetData(1, 0, r, d.id);
        LS_SetData(1, 1, r, d.name);
        LS_SetData(1, 2, r, d.text);
    }
    for (int k = 0; k < PBUSTL_KINDS; k++) {
        devpage_text(p.act[k].no, sizeof p.act[k].no, "%d", k + 1);
        p.act[k].caption[0] = '\0';
        LS_SetData(2, 0, k, p.act[k].no);
        LS_SetData(2, 1, k, p.act[k].caption);
    }
    // At program start the numbers are 0, so Store and Recall are raised to 1 and Trigger may stay
    // at 0. Off has no number, hence the start at 1.
    for (int k = 1; k < PBUSTL_KINDS; k++)
        if (p.number[k] < kNumberMin[k])
            p.number[k] = kNumberMin[k];
    *p.ctl_mode = 0;
    // Until the panel reports its mode the page counts as "Timeline", so the buttons send, and
    // list 3 is blank.
    p.ctl_name[0] = '\0';
    LS_SetData(3, 0, 0, p.ctl_name);
    if (*p.dev_sel < 0 || *p.dev_sel >= PBUSTL_IDS)
        *p.dev_sel = 0;
    LS_SetNowLine(1, *p.dev_sel);
    NB_SetVar(1, *p.dev_sel);
    // Both selections are used as array indexes later, so an out-of-range one falls back to the
    // first row.
    if (*p.act_sel < 0 || *p.act_sel >= PBUSTL_KINDS)
        *p.act_sel = 0;
    LS_SetNowLine(2, *p.act_sel);
    NB_SetVar(2, *p.act_sel + 1);
    *p.knob = 0;
    // *p.knob was set to 0 just before, so a remembered kind gets its number knob pushed again
    // instead of being taken for one already shown.
    pbustl_actcomplete(p);
    // x 445 falls in the gap between list 1, whose columns end at 100 + 50 + 120 + 120 = 390, and
    // list 2 at 480.
    TDL_Put(445, 150, G_hidariya);
    return 0;
}

// The whole path is compared, so a press that belongs to neither of the page's texts does nothing.
// The mode is tested inside each action, not here.
void buttons(const PbusPage &p, const char *path)
{
    if (!std::strcmp(path, p.set_path))
        pbustl_set_sel(p);
    else if (!std::strcmp(path, p.alloff_path))
        pbustl_alloff_sel(p);
    else if (!std::strcmp(path, p.testfire_path))
        pbustl_testfire_sel(p);
    else if (p.directstore_path && !std::strcmp(path, p.directstore_path))
        pbustl_directstore_sel();
}

int proc(const PbusPage &p, int msg, intptr_t ax, intptr_t bx)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax)
            break;
        const char *path = MsgText(ax), *value = bx ? MsgText(bx) : "";
        // Only -1 passes the message on to the next reader. A refused one, -2, ends the chain, so
        // it is logged once and not tried as something else.
        if (pbustl_tly(p, path, value) == -1 && pbustl_name(p, path, value) == -1)
            pbustl_ctlmode(p, path, value);
        break;
    }
    case LMSG_LISTSEL:
        if (ax == 1)
            pbustl_devlist_sel(p, static_cast<int>(bx));
        else if (ax == 2)
            pbustl_actlist_sel(p, static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        // Knob 1 sends 0 to 23 and knob 2 sends 1 to 4; knob 3 sends a number whose meaning
        // depends on the kind chosen at that moment.
        if (ax == 1)
            pbustl_knob_dev(p, static_cast<int>(bx));
        else if (ax == 2)
            pbustl_knob_act(p, static_cast<int>(bx));
        else if (ax == 3)
            pbustl_knob_actno(p, static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (ax)
            buttons(p, MsgText(ax));
        break;
    default: break;
    }
    return 0;
}

} // namespace

// These four bind a reader to one page's record and pass its result through; proc does not use
// them, it calls the readers with its own record.
int pbustl_devlist_tly(const char *path, const char *value) { return pbustl_tly(Main, path, value); }
int pbustl_name_tly(const char *path, const char *value) { return pbustl_name(Main, path, value); }
int pbustl_ctlmode_tly(const char *path, const char *value) { return pbustl_ctlmode(Main, path, value); }
int rwact_devlist_tly(const char *path, const char *value) { return pbustl_tly(Rwact, path, value); }

int pc_device_pbustl_pbustl_create(int on) { return create(Main, on); }
int pc_device_pbustl_pbustl_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return proc(Main, msg, ax, bx);
}
int pc_device_pbustl_pbustl_rwact_create(int on) { return create(Rwact, on); }
int pc_device_pbustl_pbustl_rwact_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return proc(Rwact, msg, ax, bx);
}

const PageProcDef pc_device_pbustl_pbustl = {pc_device_pbustl_pbustl_proc, pc_device_pbustl_pbustl_create};
const PageProcDef pc_device_pbustl_pbustl_rwact = {pc_device_pbustl_pbustl_rwact_proc,
                                                   pc_device_pbustl_pbustl_rwact_create};

// Resets memory alone. The numbers go to 0, which create lifts to each kind's minimum at the next
// opening, and nothing is sent to the panel.
void PbusTimeline_Reset()
{
    std::memset(PbusTL_Dev, 0, sizeof PbusTL_Dev);
    std::memset(RwAct_Dev, 0, sizeof RwAct_Dev);
    std::memset(PbusTL_Act, 0, sizeof PbusTL_Act);
    std::memset(RwAct_Act, 0, sizeof RwAct_Act);
    std::memset(PbusTL_ActPort, 0, sizeof PbusTL_ActPort);
    std::memset(RwAct_ActPort, 0, sizeof RwAct_ActPort);
    // Ending the text at its first character is enough, because the names are read as strings.
    PbusCTL_name[0] = RwActCTL_name[0] = '\0';
    PbusCTL_mode = RwActCTL_mode = 0;
    PbusTL_DevSel = PbusTL_ActSel = PbusTL_Knob = 0;
    RwAct_DevSel = RwAct_ActSel = RwAct_Knob = 0;
}
