// The Device Interface top page (7325.0) and the GPI Input page (7325.1):
// the port list, the action list of the chosen target and trigger, the
// source of an aux override, the knobs of the entered numbers and Action
// Set.
#include "qx2/pages/engsetup/devif/gpi_input.h"

#include "qx2/draw/window.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

// Runs the GPI input page, where the operator looks through eight ports, edits one and sends it as
// a put line. PnlGpiIn holds what notifications reported, and TmpPnlGpiIn is the working copy that
// list, button and knob events change. reload starts an edit by copying the stored port,
// rebuilding the action list and matching cursor, source and knobs to it. Action Set only sends
// the command; the stored port changes when its notification comes in. Handlers place the list
// cursor before they update source, knobs and button state, because these depend on the row under
// it.
#define DI "Engineering Setup@Panel@Device Interface"
#define GI DI "@GPI Input"

namespace {

constexpr const char *kTargetTally = "LOCAL@" GI "@Target";
constexpr const char *kTriggerTally = "LOCAL@" GI "@Trigger Type";
constexpr const char *kSourceList = "Engineering Setup@Panel@Xpt Assign@Source@List";
constexpr const char *kFormatList = "Engineering Setup@System@Format@List";

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }
bool locked() { return SwrSetup_IsLocked() != 0; }

void inject(const char *path, const char *value)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s#%s", path, value);
    SendDummyTally(line);
}

// The shown action row under the action-list cursor, null when none.
const GpiInputActionRow *row_at(int r) { return in(r, 0, 48) ? PnlGpiInAct[r].row : nullptr; }
int shown_rows()
{
    // Relies on build_actlist filling the entries from the front without gaps.
    int n = 0;
    while (n < 49 && PnlGpiInAct[n].row)
        n++;
    return n;
}

void show_source(int n)
{
    // A number outside 0-80 falls back to the blank entry 0, which keeps the array access in
    // range.
    PnlGpiSrcNowNum = in(n, 0, 80) ? n : 0;
    PnlGpiInputSrcdisp = PnlGpiInputSrc[PnlGpiSrcNowNum];
    LS_SetData(3, 0, 0, PnlGpiInputSrcdisp.number);
    LS_SetData(3, 1, 0, PnlGpiInputSrcdisp.name);
    // Reads the row under the action cursor, so the cursor must be placed before this call. Status
    // 0 goes to rows that take an aux bus and a source.
    const GpiInputActionRow *r = row_at(LS_GetNowLine(2));
    LS_SetHStatus(3, 0, r && r->two ? 0 : 1);
}

void show_port(int p)
{
    const GpiInputPort &r = PnlGpiIn[p];
    LS_SetData(1, 0, p, r.number);
    // Also guards PnlGpiInTrigStr, which has no string for codes above 4.
    if (r.trigger > 4) {
        LS_SetData(1, 1, p, "");
        LS_SetData(1, 2, p, "");
        return;
    }
    const GpiInputActionRow *table = panel_devinterface_gpiinput_get_actlist(r.trigger, r.kind, r.target);
    const GpiInputActionRow *row = panel_devinterface_gpiinput_get_actpoint(r.kind, r.target, table);
    // A missing table gives a null row and a failed search gives the closing row, so both have to
    // be tested.
    if (row && row->kind != -1) {
        LS_SetData(1, 1, p, r.name);
        LS_SetStatus(1, 1, p, r.trigger == 0 ? 1 : 0);
    }
    LS_SetData(1, 2, p, PnlGpiInTrigStr[r.trigger]);
}

// List 2 from table (cleared without one).
void build_actlist(GpiInputActionRow *table)
{
    // This pointer later tells which target is chosen, so it has to change together with the list.
    TmpPnlGpiInActList = table;
    LS_ClearData(2);
    // Old rows are cleared first, because the new table may be shorter and a leftover entry would
    // count as shown.
    for (int i = 0; i < 49; i++) {
        ktr_strncpy(PnlGpiInAct[i].number, NumStr(static_cast<unsigned>(i + 1)), sizeof PnlGpiInAct[i].number);
        PnlGpiInAct[i].row = nullptr;
    }
    int n = 0;
    // n counts shown rows only. In IN_SCU_CMN_Level, System Format is table row 3 but list row 0
    // with number 1, so a list position must not be used as an index into the table.
    for (const GpiInputActionRow *r = table; r && r->kind != -1 && n < 49; r++) {
        if (!r->shown)
            continue;
        PnlGpiInAct[n].row = r;
        LS_SetData(2, 0, n, PnlGpiInAct[n].number);
        LS_SetData(2, 1, n, r->name);
        n++;
    }
}

// The list-2 row of the first shown row of that kind and target, -1.
int row_of(int32_t kind, int32_t target)
{
    for (int i = 0; i < 49 && PnlGpiInAct[i].row; i++)
        if (PnlGpiInAct[i].row->kind == kind && PnlGpiInAct[i].row->target == target)
            return i;
    return -1;
}

void inject_target()
{
    // Without a target the value is "false", which none of the Target buttons carries.
    const int t = panel_devinterface_gpiinput_target_of(TmpPnlGpiInActList);
    inject(kTargetTally, t < 0 ? "false" : kGpiTargetNames[t]);
}

void inject_trigger()
{
    inject(kTriggerTally, TmpPnlGpiIn.trigger <= 4 ? PnlGpiInTrigStr[TmpPnlGpiIn.trigger] : "false");
    // Button 54 is H/L Set; high and low codes are used only with the level trigger.
    BT_SetDisable(54, TmpPnlGpiIn.trigger == 1 ? 0 : 1);
}

void knob_blank_or(int id, int v)
{
    if (v < 1)
        NB_InvalidVar(id);
    else
        NB_SetVar(id, v);
}

void panel_devinterface_gpiinput_knobassign(int b)
{
    const GpiInputActionRow *r = row_at(b);
    if (!r)
        return;
    // While locked the knob set stays as it is, but the port and action knobs still work, so the
    // settings can be looked through.
    if (!locked()) {
        const KnobDef *t = r->two             ? nb_engsetup_panel_devinterface_gpiinput_aux
                           : r->numkind == 0 ? nb_engsetup_panel_devinterface_gpiinput_noreg
                           : r->numkind == 9 ? nb_engsetup_panel_devinterface_gpiinput_prefs
                                             : nb_engsetup_panel_devinterface_gpiinput_reg;
        // Creates the set only when it differs from the current one. The remembered pointer also
        // tells the knob handler what knob 5 stands for.
        if (t != PnlGpiInNowKnob) {
            NB_Create(t, 0);
            PnlGpiInNowKnob = t;
        }
    }
    // The upper limit of 10 in the knob definitions is only a start value; the real one follows
    // the list, for example 48 for Common/Setup with a rising trigger.
    NB_SetMinMax(2, 1, shown_rows());
    if (!locked() && !r->two) {
        // numkind 9 needs no case, since its own knob set already has the range 1-16.
        switch (r->numkind) {
        case 1: NB_SetMinMax(5, 1, 99); break;
        case 2: NB_SetMinMax(5, 1, 4); break;
        case 5: NB_SetMinMax(5, 1, 399); break;
        case 10: NB_SetMinMax(5, 1, 250); break;
        default: break;
        }
    }
}

void panel_devinterface_gpiinput_knobset(int port, int action, int number, int aux, int source)
{
    knob_blank_or(1, port);
    knob_blank_or(2, action);
    if (locked())
        return;
    // action counts from 1. An action of 0 becomes row -1, for which row_at gives null, and knobs
    // 4 and 5 go blank.
    const GpiInputActionRow *r = row_at(action - 1);
    if (r && r->two) {
        knob_blank_or(4, aux);
        knob_blank_or(5, source);
    } else if (r && r->numkind != 0) {
        NB_InvalidVar(4);
        knob_blank_or(5, number);
    } else {
        NB_InvalidVar(4);
        NB_InvalidVar(5);
    }
}

void knobs_of_row(int b)
{
    // The knob set has to be in place before the values, because knob 5 means something else in
    // each kind of set.
    panel_devinterface_gpiinput_knobassign(b);
    panel_devinterface_gpiinput_knobset(PnlGpiInNowLine1 + 1, row_at(b) ? b + 1 : 0, TmpPnlGpiIn.value,
                                        TmpPnlGpiIn.aux, TmpPnlGpiIn.source);
}

void panel_devinterface_gpiinput_action_set_button_grayout()
{
    if (locked())
        return;
    const GpiInputActionRow *r = row_at(LS_GetNowLine(2));
    // The tests below go by row name, so renaming a row in the tables changes when Action Set,
    // button 38, is disabled.
    const char *name = r ? r->name : "";
    if (SYS_TargetSwrType == 512 || SYS_TargetSwrType == 1024) {
        bool custom = false;
        for (const char *c : KTR_6444X_Nothing_str)
            custom = custom || !std::strcmp(name, c);
        BT_SetDisable(38, custom ? 1 : 0);
    } else if (isDualProc_DualLink()) {
        BT_SetDisable(38, !std::strcmp(name, "System Format") || !std::strcmp(name, "Simul") ? 1 : 0);
    }
}

// The row under the action cursor gives the editing copy its kind and
// target.
void take_row()
{
    const GpiInputActionRow *r = row_at(LS_GetNowLine(2));
    if (!r)
        return;
    // Numbers already entered are left alone; the callers decide whether they still fit the row.
    TmpPnlGpiIn.kind = r->kind;
    TmpPnlGpiIn.target = r->target;
}

void reload(int p)
{
    if (!in(p, 0, 7))
        return;
    // Replaces edits that have not been sent with the stored port.
    TmpPnlGpiIn = PnlGpiIn[p];
    build_actlist(panel_devinterface_gpiinput_get_actlist(TmpPnlGpiIn.trigger, TmpPnlGpiIn.kind, TmpPnlGpiIn.target));
    const int r = row_of(TmpPnlGpiIn.kind, TmpPnlGpiIn.target);
    // A hidden or unknown action has no list row, and the cursor then goes to the first one.
    LS_SetNowLine(2, r < 0 ? 0 : r);
    show_source(TmpPnlGpiIn.source);
    inject_target();
    inject_trigger();
    knobs_of_row(LS_GetNowLine(2));
    panel_devinterface_gpiinput_action_set_button_grayout();
}

void choose_action(int r)
{
    const GpiInputActionRow *row = row_at(r);
    if (!row)
        return;
    const GpiInputPort &stored = PnlGpiIn[PnlGpiInNowLine1];
    // Entered numbers belong to one action, so a new choice starts at 0 and putline asks for what
    // is missing.
    TmpPnlGpiIn.value = TmpPnlGpiIn.aux = TmpPnlGpiIn.source = 0;
    // With both at 0, putline builds the default pair for the new action.
    TmpPnlGpiIn.high = TmpPnlGpiIn.low = 0;
    TmpPnlGpiIn.kind = row->kind;
    TmpPnlGpiIn.target = row->target;
    // Back on the stored action, its bus and source or its number return, so they need not be
    // entered again.
    if (row->kind == stored.kind && row->target == stored.target) {
        if (row->two) {
            TmpPnlGpiIn.aux = stored.aux;
            TmpPnlGpiIn.source = stored.source;
            PnlGpiSrcNowNum = stored.source;
        } else if (row->numkind != 0) {
            TmpPnlGpiIn.value = stored.value;
            PnlGpiSrcNowNum = 0;
        }
    } else if (PnlGpiSrcNowNum != 0 && PnlGpiSrcNowNum != stored.source) {
        PnlGpiSrcNowNum = stored.source;
    }
    show_source(PnlGpiSrcNowNum);
    knobs_of_row(r);
    panel_devinterface_gpiinput_action_set_button_grayout();
}

// Target button t (0-4).
void target_sel(int t)
{
    // The trigger may have been changed without being sent, so it is saved across the copy of the
    // stored port.
    const uint32_t trig = TmpPnlGpiIn.trigger;
    TmpPnlGpiIn = PnlGpiIn[PnlGpiInNowLine1];
    TmpPnlGpiIn.trigger = trig;
    GpiInputActionRow *table = panel_devinterface_gpiinput_trgtbtnsel(t);
    if (table != TmpPnlGpiInActList) {
        build_actlist(table);
        // A port stored as M/E-1 Cut has target 0x210, which the M/E-2 table lacks. The cursor
        // goes to row 0, and take_row then sets kind 0x02 with target 0x310, the Cut of M/E-2.
        const int r = TmpPnlGpiIn.kind == 0 ? -1 : row_of(TmpPnlGpiIn.kind, TmpPnlGpiIn.target);
        LS_SetNowLine(2, r < 0 ? 0 : r);
        show_source(TmpPnlGpiIn.source);
    }
    take_row();
    knobs_of_row(LS_GetNowLine(2));
    panel_devinterface_gpiinput_action_set_button_grayout();
}

void trigger_sel(const char *value)
{
    int trig = -1;
    for (int i = 0; i < 5; i++)
        if (!std::strcmp(value, PnlGpiInTrigStr[i]))
            trig = i;
    // An unknown string has to leave here, since trigbtnsel would answer null and the list would
    // be emptied.
    if (trig < 0)
        return;
    GpiInputActionRow *table = panel_devinterface_gpiinput_trigbtnsel(value);
    // Rising and falling share their tables, and so do the four non-level triggers of a bank, so a
    // change between them leaves list and cursor alone.
    if (table != TmpPnlGpiInActList) {
        // Has to be read before build_actlist clears PnlGpiInAct. The row itself lives in a static
        // table, so the pointer stays valid.
        const GpiInputActionRow *before = row_at(LS_GetNowLine(2));
        const int32_t value_kept = TmpPnlGpiIn.value, aux = TmpPnlGpiIn.aux, source = TmpPnlGpiIn.source;
        TmpPnlGpiIn = PnlGpiIn[PnlGpiInNowLine1];
        TmpPnlGpiIn.trigger = static_cast<uint32_t>(trig);
        build_actlist(table);
        // From _RISING to _ANY, KF Run is in both Common/Setup tables and is found again with its
        // numbers kept. From Cut to _LEVEL nothing matches, so the numbers go to 0 and the cursor
        // to the first row.
        const int r = before ? row_of(before->kind, before->target) : -1;
        if (r >= 0) {
            TmpPnlGpiIn.value = value_kept, TmpPnlGpiIn.aux = aux, TmpPnlGpiIn.source = source;
            LS_SetNowLine(2, r);
        } else {
            TmpPnlGpiIn.value = TmpPnlGpiIn.aux = TmpPnlGpiIn.source = 0;
            LS_SetNowLine(2, 0);
        }
    }
    take_row();
    panel_devinterface_gpiinput_knobassign(LS_GetNowLine(2));
    const GpiInputPort &stored = PnlGpiIn[PnlGpiInNowLine1];
    // When kind and target are those of the stored port, its numbers win over the ones kept above,
    // even if the trigger differs.
    if (row_at(LS_GetNowLine(2)) && TmpPnlGpiIn.kind == stored.kind && TmpPnlGpiIn.target == stored.target) {
        TmpPnlGpiIn.value = stored.value;
        TmpPnlGpiIn.aux = stored.aux;
        TmpPnlGpiIn.source = stored.source;
        show_source(stored.source);
    }
    const int b = LS_GetNowLine(2);
    panel_devinterface_gpiinput_knobset(PnlGpiInNowLine1 + 1, row_at(b) ? b + 1 : 0, TmpPnlGpiIn.value,
                                        TmpPnlGpiIn.aux, TmpPnlGpiIn.source);
    panel_devinterface_gpiinput_action_set_button_grayout();
}

void panel_devinterface_gpiinput_actbtnsel()
{
    const int r = LS_GetNowLine(2);
    if (r < 0)
        return;
    // Receives the command, 82 characters long, or the list of missing items for the message.
    char line[200];
    if (panel_devinterface_gpiinput_putline(PnlGpiInNowLine1, TmpPnlGpiIn, row_at(r), line, sizeof line) != 0) {
        // Static, so the text outlives this call in case the window keeps the pointer.
        static char text[256];
        std::snprintf(text, sizeof text, "Please Set %s.", line);
        CreateWindow(4, "GPI Input", 1, text, nullptr, 0);
        return;
    }
    Net_SendCommand(line);
}

void panel_devinterface_gpiinput_HL_set_page_jamp()
{
    // Goes by the stored port and not the working copy, so an action that was chosen but not sent
    // does not affect the page opened.
    const GpiInputPort &p = PnlGpiIn[PnlGpiInNowLine1];
    uint32_t page = 0x73250002;
    const int t = SYS_TargetSwrType;
    // Compares the display name built by set_actname, so it depends on the spelling of the System
    // Format row.
    if ((t == 64 || t == 128 || t == 256) && !std::strcmp(p.name, "System Format") && SYS_3DMode != 1)
        page = t == 256 ? 0x73250202 : 0x73250102;
    GL_CreatePage = page;
}

void port_sel(int p)
{
    // The port knob passes v - 1, so a knob value of 0 arrives as -1 and is dropped.
    if (!in(p, 0, 7))
        return;
    PnlGpiInNowLine1 = p;
    LS_SetNowLine(1, p);
    reload(p);
}

void subscriptions(const char *verb)
{
    // Both verbs go through the same paths, so leaving the page removes exactly what opening it
    // added. The source list is not among them; it is read once on opening.
    for (int n = 1; n <= 8; n++)
        Net_SendCommandFormat("%s %s@%d", verb, GI, n);
    Net_SendCommandFormat("%s %s", verb, kFormatList);
}

void notification(const char *path, const char *value)
{
    // Drops the page's own injected tallies, whose paths start with LOCAL, and paths like those of
    // the knobs under Panel@Common.
    if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common"))
        return;
    if (!std::strcmp(path, kSourceList)) {
        // srctly stores the name in either case; the display is redrawn only when its source is
        // the one on show.
        if (panel_devinterface_gpiinput_srctly(value) == PnlGpiSrcNowNum && PnlGpiSrcNowNum > 0)
            show_source(PnlGpiSrcNowNum);
        return;
    }
    const int cur = LS_GetNowLine(1);
    // Takes over the list's cursor first, since the comparison with p below decides whether unsent
    // edits are replaced.
    if (in(cur, 0, 7))
        PnlGpiInNowLine1 = cur;
    // Other results go on to the port parser, which checks the path again for itself.
    if (panel_devinterface_gpiinput_format_tlyset(path, value) == 0)
        return;
    const int p = panel_devinterface_gpiinput_tlyset(path, value, PnlGpiIn);
    if (p < 0)
        return;
    show_port(p);
    // A report for another port updates its line in the port list but leaves the working copy
    // alone.
    if (p == PnlGpiInNowLine1)
        reload(p);
    else
        panel_devinterface_gpiinput_action_set_button_grayout();
}

} // namespace

GpiInputActionRow *panel_devinterface_gpiinput_trgtbtnsel(int t)
{
    if (!in(t, 0, 4))
        return nullptr;
    // Has to come before the caller builds the list, which reads the shown flag of the Simul row.
    panel_devinterface_gpiinput_simul_shown();
    inject(kTargetTally, kGpiTargetNames[t]);
    // While the trigger code is above 4 this gives null, and the action list stays or becomes
    // empty.
    return panel_devinterface_gpiinput_table_of(t, TmpPnlGpiIn.trigger);
}

GpiInputActionRow *panel_devinterface_gpiinput_trigbtnsel(const char *value)
{
    int trig = -1;
    for (int i = 0; i < 5 && value; i++)
        if (!std::strcmp(value, PnlGpiInTrigStr[i]))
            trig = i;
    if (trig < 0)
        return nullptr;
    // Set first, because inject_trigger and the table lookup below both read it.
    TmpPnlGpiIn.trigger = static_cast<uint32_t>(trig);
    inject_trigger();
    panel_devinterface_gpiinput_simul_shown();
    // TmpPnlGpiInActList is still the old table here and supplies the target; the caller replaces
    // it afterwards.
    return panel_devinterface_gpiinput_group_table(TmpPnlGpiInActList, TmpPnlGpiIn.trigger);
}

int pc_engsetup_panel_devinterface_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

int pc_engsetup_panel_devinterface_create(int on)
{
    if (!on)
        return 0;
    // Buttons 35 and 36 are the Editor Port Assign choices. Where they are cut off, the locked
    // branch below does not touch them either.
    if (!IsKVB549()) {
        BT_SetCutoff(35, 1);
        BT_SetCutoff(36, 1);
    }
    if (locked()) {
        // The jump buttons 17-19 are not in this list, so locking leaves the way to the pages
        // behind them unchanged.
        for (int id : {33, 34, 37, 38})
            BT_SetDisable(id, 1);
        if (IsKVB549()) {
            BT_SetDisable(35, 1);
            BT_SetDisable(36, 1);
        }
    }
    return 0;
}

int pc_engsetup_panel_devinterface_gpiinput_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            notification(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == 1)
            port_sel(static_cast<int>(bx));
        else if (ax == 2)
            choose_action(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax), *value = bx ? MsgText(bx) : "";
        if (!std::strcmp(path, kTargetTally)) {
            for (int t = 0; t < 5; t++)
                if (!std::strcmp(value, kGpiTargetNames[t]))
                    target_sel(t);
        } else if (!std::strcmp(path, kTriggerTally)) {
            trigger_sel(value);
        } else if (!std::strcmp(path, "LOCAL@" GI "@Action Set")) {
            panel_devinterface_gpiinput_actbtnsel();
        } else if (!std::strcmp(path, "LOCAL@" GI "@H/L Set")) {
            panel_devinterface_gpiinput_HL_set_page_jamp();
        }
        break;
    }
    case LMSG_KNOBVAR: {
        const int v = static_cast<int>(bx);
        if (ax == 1) {
            port_sel(v - 1);
        } else if (ax == 2) {
            // choose_action zeroes the entered numbers, so a report of the row already under the
            // cursor must not reach it.
            if (in(v, 1, shown_rows()) && LS_GetNowLine(2) != v - 1) {
                LS_SetNowLine(2, v - 1);
                choose_action(v - 1);
            }
        } else if (ax == 4) {
            if (PnlGpiInNowKnob == nb_engsetup_panel_devinterface_gpiinput_aux && in(v, 1, 48)) {
                TmpPnlGpiIn.aux = v;
                PnlGpiAuxNowNum = v;
            }
            panel_devinterface_gpiinput_action_set_button_grayout();
        } else if (ax == 5) {
            // Knob 5 is the source in the aux set and a register or prefs number in the others, so
            // the set in use decides which field takes the value.
            if (PnlGpiInNowKnob == nb_engsetup_panel_devinterface_gpiinput_aux) {
                if (in(v, 1, 80)) {
                    TmpPnlGpiIn.source = v;
                    show_source(v);
                }
            } else if (v >= 1) {
                TmpPnlGpiIn.value = v;
            }
            panel_devinterface_gpiinput_action_set_button_grayout();
        }
        break;
    }
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_devinterface_gpiinput_create(int on)
{
    if (!on) {
        subscriptions("remove");
        return 0;
    }
    panel_devinterface_gpiinput_simul_shown();
    for (int p = 0; p < 8; p++) {
        GpiInputPort &r = PnlGpiIn[p];
        r = {};
        ktr_strncpy(r.number, NumStr(static_cast<unsigned>(p + 1)), sizeof r.number);
        // Marks the port as not yet reported; its notification supplies the real trigger.
        r.trigger = GPI_TRIG_NONE;
        ktr_strncpy(r.name, " ", sizeof r.name);
        LS_SetData(1, 0, p, r.number);
    }
    build_actlist(nullptr);
    // The blank tells get_format that a unit's format is unknown, so one left from an earlier
    // visit is not used.
    for (char *t : {SWRFrame, VQE1Frame, VQE2Frame, SWRLine, VQE1Line, VQE2Line})
        ktr_strncpy(t, " ", 64);
    PnlGpiSrcNowNum = PnlGpiAuxNowNum = 0;
    NB_Create(nb_engsetup_panel_devinterface_gpiinput_noreg, 0);
    // Must name the set just created, or knobassign would compare with an old pointer and could
    // skip a change it needs.
    PnlGpiInNowKnob = nb_engsetup_panel_devinterface_gpiinput_noreg;
    BT_SetDisable(54, 1);
    // The port index is not reset when the page closes, so the page opens again on the port last
    // used.
    if (!in(PnlGpiInNowLine1, 0, 7))
        PnlGpiInNowLine1 = 0;
    LS_SetNowLine(1, PnlGpiInNowLine1);
    TmpPnlGpiIn = PnlGpiIn[PnlGpiInNowLine1];
    ktr_strncpy(PnlGpiInputSrc[0].number, " ", sizeof PnlGpiInputSrc[0].number);
    ktr_strncpy(PnlGpiInputSrc[0].name, " ", sizeof PnlGpiInputSrc[0].name);
    for (int n = 1; n <= 80; n++) {
        ktr_strncpy(PnlGpiInputSrc[n].number, NumStr(static_cast<unsigned>(n)), sizeof PnlGpiInputSrc[n].number);
        ktr_strncpy(PnlGpiInputSrc[n].name, " ", sizeof PnlGpiInputSrc[n].name);
    }
    show_source(0);
    // The requests come after the resets above, which would otherwise wipe what the answers bring.
    Net_SendCommandFormat("read %s", kSourceList);
    subscriptions("add");
    if (locked())
        for (int id : {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53})
            BT_SetDisable(id, 1);
    panel_devinterface_gpiinput_action_set_button_grayout();
    return 0;
}

// Leaves the shown flags of the tables, the source names and the format strings as they are.
void GpiInput_Reset()
{
    for (GpiInputPort &p : PnlGpiIn)
        p = {};
    TmpPnlGpiIn = {};
    for (GpiActionEntry &e : PnlGpiInAct)
        e = {};
    TmpPnlGpiInActList = nullptr;
    PnlGpiInNowLine1 = PnlGpiSrcNowNum = PnlGpiAuxNowNum = 0;
    // Null makes the next knobassign create its knob set again.
    PnlGpiInNowKnob = nullptr;
}

const PageProcDef pc_engsetup_panel_devinterface = {pc_engsetup_panel_devinterface_proc,
                                                    pc_engsetup_panel_devinterface_create};
const PageProcDef pc_engsetup_panel_devinterface_gpiinput = {pc_engsetup_panel_devinterface_gpiinput_proc,
                                                             pc_engsetup_panel_devinterface_gpiinput_create};

const ButtonDef bt_engsetup_panel_devinterface[] = {
    swrgrid::grid(17, "GPI Input", nullptr, BT_JMP, "#73250001"),
    swrgrid::grid(18, "GPI Output", nullptr, BT_JMP, "#73250003"),
    swrgrid::grid(19, "DCU Serial\nPort Assign", nullptr, BT_JMP, "#73250004"),
    swrgrid::grid(33, "Trigger", "P-Bus Control", BT_SELECTOR, "~@P-Bus Control#Trigger"),
    swrgrid::grid(34, "Timeline", "P-Bus Control", BT_SELECTOR, "~@P-Bus Control#Timeline"),
    swrgrid::grid(35, "Serial\nTally", "Editor Port Assign", BT_SELECTOR, "~@Editor Port Assign#Serial Tally"),
    swrgrid::grid(36, "Editor\nKeyboard", "Editor Port Assign", BT_SELECTOR, "~@Editor Port Assign#Editor Keyboard"),
    swrgrid::grid(37, "Momentary", "Aux Bus Override Mode", BT_SELECTOR, "~@Aux Bus Override Mode#Momentary"),
    swrgrid::grid(38, "Latch", "Aux Bus Override Mode", BT_SELECTOR, "~@Aux Bus Override Mode#Latch"),
    swrgrid::kButtonEnd,
};

// The text after # is what the handler compares, not the label: the No Operation button sends NOP.
// Ids 38 and 54 also appear as plain numbers in the code above, so renumbering a button means
// changing both places.
const ButtonDef bt_engsetup_panel_devinterface_gpiinput[] = {
    swrgrid::grid(33, "M/E-1", "Target", BT_SELECTOR, "LOCAL@" GI "@Target#M/E-1"),
    swrgrid::grid(34, "M/E-2", "Target", BT_SELECTOR, "LOCAL@" GI "@Target#M/E-2"),
    swrgrid::grid(35, "M/E-3", "Target", BT_SELECTOR, "LOCAL@" GI "@Target#M/E-3"),
    swrgrid::grid(36, "P/P", "Target", BT_SELECTOR, "LOCAL@" GI "@Target#P/P"),
    swrgrid::grid(37, "Common\n/Setup", "Target", BT_SELECTOR, "LOCAL@" GI "@Target#Common/Setup"),
    swrgrid::grid(38, "Action Set", nullptr, BT_EXECUTE, "LOCAL@" GI "@Action Set#*"),
    swrgrid::grid(49, "_RISING", "Trigger Type", BT_SELECTOR, "LOCAL@" GI "@Trigger Type#_RISING"),
    swrgrid::grid(50, "_FALLING", "Trigger Type", BT_SELECTOR, "LOCAL@" GI "@Trigger Type#_FALLING"),
    swrgrid::grid(51, "_ANY", "Trigger Type", BT_SELECTOR, "LOCAL@" GI "@Trigger Type#_ANY"),
    swrgrid::grid(52, "_LEVEL", "Trigger Type", BT_SELECTOR, "LOCAL@" GI "@Trigger Type#_LEVEL"),
    swrgrid::grid(53, "No\nOperation", "Trigger Type", BT_SELECTOR, "LOCAL@" GI "@Trigger Type#NOP"),
    swrgrid::grid(54, "H/L Set", nullptr, BT_JMP_Key, "LOCAL@" GI "@H/L Set#*"),
    swrgrid::kButtonEnd,
};

// The port list left, the action list right, the source of an aux
// override below the port list.
const ListDef ls_engsetup_panel_devinterface_gpiinput[] = {
    {.id = 1, .columns = 3, .rows = 8, .x = 100, .y = 76, .caption = {"Port", "Action", "Trigger"},
     .width = {40, 176, 76}, .single = 1, .scroll_top = 76, .scroll_bottom = 273},
    {.id = 2, .columns = 2, .rows = 11, .x = 446, .y = 76, .caption = {"No", "Action"}, .width = {36, 170},
     .single = 1, .scroll_top = 76, .scroll_bottom = 339},
    {.id = 3, .columns = 2, .rows = 1, .x = 100, .y = 290, .caption = {"Src No", "Source Name"}, .width = {60, 150},
     .single = 1, .report_only = 1},
    swrgrid::kListEnd,
};

const KnobDef nb_engsetup_panel_devinterface_gpiinput_noreg[] = {
    {1, "Port", 16, 1, 8, "Panel@Common@Knob0", 0},
    {2, "Action", 16, 1, 10, "Panel@Common@Knob1", 0},
    swrgrid::kKnobEnd,
};
// knobassign replaces the 1-4 of Reg No according to numkind, for example with 1-399 for effects.
const KnobDef nb_engsetup_panel_devinterface_gpiinput_reg[] = {
    {1, "Port", 16, 1, 8, "Panel@Common@Knob0", 0},
    {2, "Action", 16, 1, 10, "Panel@Common@Knob1", 0},
    {5, "Reg No", 16, 1, 4, "Panel@Common@Knob4", 0},
    swrgrid::kKnobEnd,
};
// knobassign leaves knob 5 of this set alone, so 16 is the limit in force.
const KnobDef nb_engsetup_panel_devinterface_gpiinput_prefs[] = {
    {1, "Port", 16, 1, 8, "Panel@Common@Knob0", 0},
    {2, "Action", 16, 1, 10, "Panel@Common@Knob1", 0},
    {5, "No", 16, 1, 16, "Panel@Common@Knob4", 0},
    swrgrid::kKnobEnd,
};
// The ranges 1-48 and 1-80 are also checked by tlyset and by the knob handler, and 80 is the last
// entry of PnlGpiInputSrc, so they have to change together.
const KnobDef nb_engsetup_panel_devinterface_gpiinput_aux[] = {
    {1, "Port", 16, 1, 8, "Panel@Common@Knob0", 0},
    {2, "Action", 16, 1, 10, "Panel@Common@Knob1", 0},
    {4, "Aux Bus No", 16, 1, 48, "Panel@Common@Knob3", 0},
    {5, "Src No", 16, 1, 80, "Panel@Common@Knob4", 0},
    swrgrid::kKnobEnd,
};
