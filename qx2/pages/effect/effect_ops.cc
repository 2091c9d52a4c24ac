// The effect register pages of a family: Attribute, Lock, Delete and
// Rename on one list of the chosen regions, Copy/Merge, Move and Swap from
// one list onto the other. One command per operation (one per chosen
// group on the bank pages); the register cache reports the results back.
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/pages/effect/effect_dp.h"
#include "qx2/pages/effect/effect_family.h"
#include "qx2/pages/effect/effect_pages.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/pages/registers/regpage_common.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace effreg {

namespace {

// The page's word in its local button paths and in the daemon's paths.
struct OpWords {
    const char *local; // "LOCAL@Effect@<local>@..."
    const char *put;   // "put Effect@Effect@<put>@<button>"
    // Used twice: to recognise the operate button in a local path, and as the last path word of
    // the Copy, Move and Swap puts.
    const char *button;
};
// Indexed directly by Op, so the order of the rows has to follow the values of EffectOp. Copy is
// the row whose local word and put word differ.
constexpr OpWords kWords[] = {
    {"Attribute", "Attribute", "Effect Dissolve"}, {"Lock", "Lock", "Lock"},       {"Copy", "Copy/Merge", "Copy"},
    {"Move", "Move", "Move"},                      {"Swap", "Swap", "Swap"},       {"Delete", "Delete", "Delete"},
    {"Rename", "Rename", "Rename"},
};

bool dual(EffectOp op) { return op == EOP_COPY || op == EOP_MOVE || op == EOP_SWAP; }

// The open page's family, null when none is open. The helpers below read it without a check;
// effect_page_proc keeps messages away from them unless family and operation both match.
const EffectFamily *Fam = nullptr;
EffectOp Op = EOP_ATTRIBUTE;

// Zero-based row of the run's first register; the register number is Fam->base + sel() + 1.
int sel() { return *Fam->sel->sel; }
int num() { return *Fam->sel->num; }
// A selection outside the table falls back to row 0, so the lamps and the detail values can be
// read even while nothing is selected.
const EffectListRow &first_row() { return Fam->rowsC[sel() < 0 || sel() >= Fam->rows ? 0 : sel()]; }
// Only the exact status "L" counts as locked; "E", "e" and empty text do not.
bool first_locked() { return !std::strcmp(first_row().status, "L"); }
bool first_dissolve() { return first_row().dissolve[0] != 0; }

// Matches the whole button path, either ending there or followed by "#value". The check of the
// next character keeps "Region" from matching "Region 1".
bool is_button(const char *cmd, const char *name)
{
    char want[96];
    std::snprintf(want, sizeof want, "LOCAL@Effect@%s@%s", kWords[Op].local, name);
    size_t n = std::strlen(want);
    return cmd && !std::strncmp(cmd, want, n) && (cmd[n] == 0 || cmd[n] == '#');
}

// Builds a line such as "LOCAL@Effect@Lock@Lock#true" and hands it in as a local tally.
void lamp(const char *name, bool on)
{
    char line[128];
    std::snprintf(line, sizeof line, "LOCAL@Effect@%s@%s#%s", kWords[Op].local, name, on ? "true" : "false");
    SendDummyTally(line);
}

const char *ref_name() { return EffectRegion[*Fam->regionC].name; }

// Only the effect and ex families read a region's list. The bound also keeps out the table's end
// row, index 39.
void read_list(int row)
{
    if ((Fam->effect || Fam->ex) && row >= 0 && row < EFFECT_REGION_COUNT)
        Net_SendCommandFormat("read Effect@Effect@Attribute@List@%s", EffectRegion[row].name);
}

// The path names the reference region of the moment, so "remove" has to run before regionC
// changes, or it would not match the earlier "add".
void temp_duration(const char *verb)
{
    if (Fam->effect && Op == EOP_ATTRIBUTE)
        Net_SendCommandFormat("%s Effect@Effect@Attribute@Temporary Duration@%s", verb, ref_name());
}

// ---- Attribute

void effattri_init()
{
    if (!Fam->effect)
        return;
    // Reference rows 0 to 23 leave button 49 and header 3 of list 1 enabled; from row 24 on both
    // are disabled.
    int off = *Fam->regionC > 23 ? 1 : 0;
    BT_SetDisable(49, off);
    LS_HeaderDisable(1, 3, off);
}

// Sets the lamp on each call but rebuilds the knob set only when dissolve goes on or off.
// attri_knob remembers which set is shown, and -1 there forces a rebuild.
void effattri_buttons()
{
    bool on = first_dissolve();
    lamp("Effect Dissolve", on);
    int state = on ? 1 : 0;
    if (state == *Fam->attri_knob)
        return;
    // The knob set is created anew here, so limits and values are set again after it. Knob 4, the
    // dissolve duration, is filled only in the "on" set.
    NB_Create(state ? Fam->attr_on : Fam->attr_off, 0);
    if (Fam->base) {
        NB_SetMinMax(1, Fam->base + 1, Fam->base + Fam->rows);
    }
    NB_SetVar(1, Fam->base + sel() + 1);
    NB_SetVar(3, num());
    if (state)
        NB_SetVar(4, first_row().duration);
    // -1 means that no temporary duration has arrived yet; knob 5 is then left for
    // temp_duration_tly to fill.
    if (Fam->effect && EffAttri_TempDur != -1)
        NB_SetVar(5, EffAttri_TempDur);
    *Fam->attri_knob = state;
}

// The range is sent as first and last register, both included: base 0, row 4 and a count of 3 give
// 5 and 7.
void dissolve_put(bool on, int duration)
{
    char mask[32];
    Net_SendCommandFormat("put Effect@Effect@Attribute@Effect Dissolve#%s,%d,%d,%s,%d", Fam->mask(mask, sizeof mask),
                          Fam->base + sel() + 1, Fam->base + sel() + num(), on ? "true" : "false", duration);
}

void temp_duration_put(int v)
{
    // The value goes to each region chosen in the pane group, one command per region, while the
    // knob shows that of the reference region alone.
    int grp = Fam->group();
    for (int i = 0; i < EFFECT_REGION_COUNT; i++)
        if (PaneRegion_IsSelected(grp, EffectRegion[i].id))
            Net_SendCommandFormat("put Effect@Effect@Attribute@Temporary Duration@%s#%d", EffectRegion[i].name, v);
}

void temp_duration_tly(const char *path, const char *value)
{
    static const char kPrefix[] = "Effect@Effect@Attribute@Temporary Duration@";
    if (!path || std::strncmp(path, kPrefix, sizeof kPrefix - 1))
        return;
    int row = effect_region_by_name(path + sizeof kPrefix - 1);
    // An unknown region name gives -1. A tally of a region other than the reference one, such as a
    // late one after a region change, must not reach the knob.
    if (row < 0 || row != *Fam->regionC) {
        Log_Output(4, LOGMOD_REGISTER_PAGES, "effect attribute: temporary duration of %s ignored",
                   path + sizeof kPrefix - 1);
        return;
    }
    int v = RegisterList_Number(value ? value : "");
    // The first value after opening or a region change sets the knob. Later ones are only stored,
    // and reach the knob when effattri_buttons next rebuilds the set.
    if (EffAttri_TempDur == -1) {
        EffAttri_TempDur = v;
        NB_SetVar(5, v);
        return;
    }
    EffAttri_TempDur = v;
}

// ---- one list

void single_buttons()
{
    if (Op == EOP_ATTRIBUTE)
        effattri_buttons();
    else if (Op == EOP_LOCK)
        lamp("Lock", first_locked());
}

// Kept apart from Fam, which becomes null when the page closes, so that the window's answer does
// not depend on the page.
const EffectFamily *DeleteFamily = nullptr;

// Yes takes the mask and range as they are then: the panel's knobs may
// move the range while the window is open.
void delete_yes(intptr_t)
{
    if (!DeleteFamily)
        return;
    const EffectFamily &f = *DeleteFamily;
    int first = *f.sel->sel, num = *f.sel->num;
    // The run must still fit the table: with 99 rows, first 96 and count 3 pass (99), first 97 and
    // count 3 are refused (100).
    if (first < 0 || num < 1 || first + num > f.rows)
        return;
    char mask[32];
    Net_SendCommandFormat("put Effect@Effect@Delete@Delete#%s,%d,%d", f.mask(mask, sizeof mask), f.base + first + 1,
                          f.base + first + num);
}

// Register number taken when the name window opens. Unlike Delete's range it stays fixed, so
// moving the cursor meanwhile does not change which register is renamed; the mask is still taken
// at OK.
int RenameTarget = 0;
const EffectFamily *RenameFamily = nullptr;
// Eight characters and the terminator, matching the limit of 8 given to the name window.
char RenameInitial[9];

void rename_ok(const char *text)
{
    char name[32];
    // The ex family has its own name conversion; a negative result from either one ends the rename
    // without a command.
    if (!RenameFamily || (RenameFamily->ex ? effect_ex_rename_text(text, name, sizeof name)
                                           : regpage_rename_text(text, name, sizeof name)) < 0) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "effect rename: nothing left of the name, nothing sent");
        return;
    }
    char mask[32];
    Net_SendCommandFormat("put Effect@Effect@Rename@Rename#%s,%d,%s", RenameFamily->mask(mask, sizeof mask),
                          RenameTarget, name);
}

void single_operate()
{
    char mask[32];
    int first = Fam->base + sel() + 1, last = Fam->base + sel() + num();
    switch (Op) {
    // The first row decides for the whole run: all its registers get the opposite of that row's
    // dissolve state, together with that row's duration.
    case EOP_ATTRIBUTE: dissolve_put(!first_dissolve(), first_row().duration); break;
    case EOP_LOCK:
        // Lock toggles the same way: if the first register is locked the whole run is unlocked,
        // otherwise the whole run is locked.
        Net_SendCommandFormat("put Effect@Effect@Lock@Lock#%s,%d,%d,%s", Fam->mask(mask, sizeof mask), first, last,
                              first_locked() ? "false" : "true");
        break;
    case EOP_DELETE:
        // No command is sent here; delete_yes builds it once the window is confirmed.
        DeleteFamily = Fam;
        CreateWindow(5, Fam->delete_title, 1, "This operation will cause the data to be\ndeleted.\n\nContinue?",
                     WinOkFn{delete_yes}, 0);
        break;
    case EOP_RENAME:
        RenameFamily = Fam;
        RenameTarget = first;
        ktr_strncpy(RenameInitial, first_row().name, sizeof RenameInitial);
        CreateWindow(3, "Name", static_cast<const void *>(RenameInitial), WinTextFn{rename_ok}, 8, 0);
        break;
    default: break;
    }
}

// Recall of the first row: Lock and Delete recall the run's first register
// and fall back to one register; Rename recalls its cursor row.
void single_recall()
{
    if (Op == EOP_RENAME) {
        effect_ex_single_recall_sel(Fam->base, sel());
        return;
    }
    if (effect_ex_single_recall_all(Fam->base, num(), sel()) == 0) {
        *Fam->sel->num = 1;
        single_buttons();
    }
}

void single_range()
{
    // Rename has a cursor and no run, so it only brings the row into range and shows it in list
    // and knob. The other pages restore their run through the selection scheme.
    if (Op == EOP_RENAME) {
        if (*Fam->sel->sel < 0 || *Fam->sel->sel >= Fam->rows)
            *Fam->sel->sel = 0;
        LS_SetNowLine(1, sel());
        NB_SetVar(1, Fam->base + sel() + 1);
    } else {
        regsel_single_open(*Fam->sel);
    }
}

void single_create()
{
    Effect_Detail_Draw = 0;
    Fam->single_init();
    effattri_init();
    Register_StatusReport(1);
    read_list(*Fam->regionC);
    temp_duration("add");
    if (Fam->base)
        NB_SetMinMax(1, Fam->base + 1, Fam->base + Fam->rows);
    single_range();
    // Without the -1, a state left from an earlier visit could equal the current one and
    // effattri_buttons would skip building the knobs.
    if (Op == EOP_ATTRIBUTE) {
        *Fam->attri_knob = -1;
        if (Fam->effect)
            EffAttri_TempDur = -1;
    }
    single_buttons();
}

void single_pane_quit()
{
    // Drops the subscription of the old reference region before single_init runs; the list read
    // and the "add" below then use whatever regionC holds afterwards.
    temp_duration("remove");
    Fam->single_init();
    effattri_init();
    read_list(*Fam->regionC);
    temp_duration("add");
    if (Op == EOP_ATTRIBUTE && Fam->effect) {
        // The shown value belonged to the previous region. Blanking the knob and storing -1 lets
        // the next tally fill it again.
        NB_InvalidVar(5);
        EffAttri_TempDur = -1;
    }
    single_buttons();
}

void single_report(int kind, int region, int index)
{
    if (kind != Fam->report_kind || index < 0 || index >= Fam->rows)
        return;
    // The row is refreshed whatever region reported; the region matters only for the buttons
    // below, which follow the first row of the reference region.
    Fam->single_row(index);
    LS_RedrawData(1);
    // The detail box is only marked here and drawn at the next tick, so a burst of reports costs
    // one drawing.
    Effect_Detail_Draw = 1;
    if (region == *Fam->regionC && index == sel())
        single_buttons();
}

// For list and knob messages a is the list or knob number and b the row or value; for register
// reports a, b and cx are kind, region and index.
int single_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx)
{
    int a = static_cast<int>(ax), b = static_cast<int>(bx);
    switch (msg) {
    case MSG_TICK:
        if (Effect_Detail_Draw) {
            Effect_Detail_Draw = 0;
            Fam->detail(sel());
        }
        break;
    case MSG_COMMAND:
        if (Fam->effect && Op == EOP_ATTRIBUTE)
            temp_duration_tly(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (a != 1)
            break;
        if ((Op == EOP_RENAME ? regsel_one_row(*Fam->sel, b) : regsel_single_list(*Fam->sel, b)) == 0) {
            single_buttons();
            Effect_Detail_Draw = 1;
        }
        break;
    case LMSG_KNOBVAR:
        if (a == 1) {
            if ((Op == EOP_RENAME ? regsel_one_knob(*Fam->sel, b) : regsel_single_knob(*Fam->sel, b)) == 0) {
                single_buttons();
                Effect_Detail_Draw = 1;
            }
        } else if (a == 3 && Op != EOP_RENAME) {
            // A new count leaves the first row where it is, so the detail box needs no redraw.
            if (regsel_single_num(*Fam->sel, b) == 0)
                single_buttons();
        } else if (a == 4 && Op == EOP_ATTRIBUTE) {
            // Turning the duration knob sends the new duration with the dissolve state unchanged.
            // Accepted values are 1 to 999; zero is refused here, though knob 5 takes it.
            if (b >= 1 && b < 1000)
                dissolve_put(first_dissolve(), b);
            else
                Log_Output(4, LOGMOD_REGISTER_PAGES, "effect attribute: dissolve duration %d refused", b);
        } else if (a == 5 && Op == EOP_ATTRIBUTE && Fam->effect) {
            if (b >= 0 && b <= 999)
                temp_duration_put(b);
        }
        break;
    case LMSG_LISTFLASH:
        if (a == 1 && Op != EOP_RENAME && regsel_single_all(*Fam->sel) == 0) {
            single_buttons();
            Effect_Detail_Draw = 1;
        }
        break;
    case LMSG_BTNSEL:
        if (is_button(MsgText(ax), "Region"))
            *Fam->paneC = PaneRegion_Create(Fam->group(), 0);
        else if (is_button(MsgText(ax), kWords[Op].button))
            single_operate();
        else if (Fam->ex && is_button(MsgText(ax), "Recall"))
            single_recall();
        break;
    case LMSG_PANEQUIT:
        // A pane id of 0 means that no pane is open, so a quit message carrying 0 must not match.
        if (*Fam->paneC && a == *Fam->paneC) {
            *Fam->paneC = 0;
            single_pane_quit();
        }
        break;
    case LMSG_REGISTER: single_report(a, b, static_cast<int>(cx)); break;
    default: break;
    }
    return 0;
}

// ---- two lists

const ButtonDef *dual_table()
{
    // Null means that the page has no MP2 Auto Correct button. Opening and closing both ask this
    // function, which keeps the "add" and "remove" of its path paired.
    if (!Fam->effect || small_model())
        return nullptr;
    return Op == EOP_COPY ? bt_effect_effect_copy1 : Op == EOP_MOVE ? bt_effect_effect_move1 : bt_effect_effect_swap1;
}

// With "add " on the Copy page this gives "add Effect@Effect@Copy/Merge@MP2 Auto Correct"; an
// empty verb gives the bare path that dual_proc compares with tallies.
void mp2_path(char *buf, size_t size, const char *verb)
{
    std::snprintf(buf, size, "%sEffect@Effect@%s@MP2 Auto Correct", verb, kWords[Op].put);
}

void dual_buttons()
{
    lamp("W/o Name", EffectWOName);
    // Button 51 is enabled only for a run of one register, so it has to be refreshed after each
    // change of the count.
    if (Op == EOP_COPY)
        BT_SetDisable(51, num() > 1 ? 1 : 0);
}

void read_both()
{
    read_list(*Fam->regionA);
    read_list(*Fam->regionB);
}

void dual_create()
{
    if (const ButtonDef *t = dual_table()) {
        BT_Create(t, 0);
        char line[96];
        mp2_path(line, sizeof line, "add ");
        Net_SendCommand(line);
    }
    // The region pairing is checked before the lists are set up and read, so that both work on the
    // regions as they stand after the check.
    if (Fam->effect)
        effect_region2_check();
    else if (Fam->ex)
        effect_ex_region2_check();
    Fam->dual_init();
    Register_StatusReport(1);
    read_both();
    if (Fam->base) {
        NB_SetMinMax(1, Fam->base + 1, Fam->base + Fam->rows);
        NB_SetMinMax(2, Fam->base + 1, Fam->base + Fam->rows);
    }
    regsel_dual_open(*Fam->sel);
    dual_buttons();
    SDL_Surface *arrow = Op == EOP_SWAP ? G_ryouya : G_migiya;
    if (arrow)
        TDL_Put(385, 250, arrow);
    if (Fam->effect)
        eff_sub_region_check();
}

void dual_pane_quit(int pane, int chosen)
{
    // Side 1 or 2 by the pane that closed, 0 for a pane that is not this page's. The test for a
    // nonzero id keeps an unopened pane from matching.
    int side = *Fam->paneA && pane == *Fam->paneA ? 1 : *Fam->paneB && pane == *Fam->paneB ? 2 : 0;
    if (!side)
        return;
    (side == 1 ? *Fam->paneA : *Fam->paneB) = 0;
    if (Fam->effect || Fam->ex) {
        int row = effect_region_by_id(chosen);
        if (row >= 0) {
            (side == 1 ? *Fam->regionA : *Fam->regionB) = row;
            // The check is run for the opposite side: a new region 1 calls the region 2 check and
            // the other way round, so the side just chosen is not the one checked.
            if (side == 1)
                Fam->ex ? effect_ex_region2_check() : effect_region2_check();
            else
                Fam->ex ? effect_ex_region1_check() : effect_region1_check();
        } else {
            Log_Output(4, LOGMOD_REGISTER_PAGES, "effect %s: region id %d ignored", kWords[Op].local, chosen);
        }
    }
    Fam->dual_init();
    read_both();
    if (Fam->effect)
        eff_sub_region_check();
}

void copy_group(const char *name);
void merge_group(const char *name);

void dual_operate(bool merge)
{
    int a = *Fam->sel->selA, b = *Fam->sel->selB;
    // Families with each_group send one command per chosen group, with the same group name on both
    // sides; the others send one command from region A to region B.
    if (Fam->each_group) {
        Fam->each_group(merge ? merge_group : copy_group);
        return;
    }
    const char *A = EffectRegion[*Fam->regionA].name, *B = EffectRegion[*Fam->regionB].name;
    // Merge takes a single register on each side and no name flag. The other operations send a
    // range for the source and only the first register for the target.
    if (merge)
        Net_SendCommandFormat("put Effect@Effect@Copy/Merge@Merge#%s,%d,%s,%d", A, a + 1, B, b + 1);
    else
        Net_SendCommandFormat("put Effect@Effect@%s@%s#%s,%d,%d,%s,%d,%s", kWords[Op].put, kWords[Op].button, A,
                              a + 1, a + num(), B, b + 1, EffectWOName ? "true" : "false");
}

void copy_group(const char *name)
{
    int a = *Fam->sel->selA, b = *Fam->sel->selB, base = Fam->base;
    // With base 100, row 4, count 2 and target row 9 this sends registers 105 to 106 onto 110.
    Net_SendCommandFormat("put Effect@Effect@%s@%s#%s,%d,%d,%s,%d,%s", kWords[Op].put, kWords[Op].button, name,
                          base + a + 1, base + a + num(), name, base + b + 1, EffectWOName ? "true" : "false");
}

void merge_group(const char *name)
{
    int a = *Fam->sel->selA, b = *Fam->sel->selB, base = Fam->base;
    Net_SendCommandFormat("put Effect@Effect@Copy/Merge@Merge#%s,%d,%s,%d", name, base + a + 1, name, base + b + 1);
}

void dual_report(int kind, int region, int index)
{
    if (kind != Fam->report_kind || index < 0 || index >= Fam->rows)
        return;
    // Two separate tests, since both lists may show the same region and then both rows need
    // refreshing.
    if (region == *Fam->regionA)
        Fam->dual_row(1, index);
    if (region == *Fam->regionB)
        Fam->dual_row(2, index);
}

void dual_button(const char *cmd)
{
    if (is_button(cmd, "Region 1")) {
        *Fam->paneA = PaneRegion_Create(Fam->group(), Fam->effect || Fam->ex ? 1 : 0);
    } else if (is_button(cmd, "Region 2")) {
        *Fam->paneB = PaneRegion_Create(Fam->group(), Fam->effect || Fam->ex ? 1 : 0);
    } else if (is_button(cmd, "W/o Name")) {
        EffectWOName = !EffectWOName;
        dual_buttons();
    } else if (is_button(cmd, "MP2 Auto Correct")) {
        if (!Fam->effect || small_model())
            return;
        // Only the flag and the command change here; the lamp follows when the tally comes back
        // through dual_proc.
        EffectMP2AutoCorrect = !EffectMP2AutoCorrect;
        char line[96];
        mp2_path(line, sizeof line, "put ");
        Net_SendCommandFormat("%s#%s", line, EffectMP2AutoCorrect ? "true" : "false");
    } else if (is_button(cmd, "Merge")) {
        if (Op == EOP_COPY)
            dual_operate(true);
    } else if (is_button(cmd, kWords[Op].button)) {
        dual_operate(false);
    }
}

int dual_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx)
{
    int a = static_cast<int>(ax), b = static_cast<int>(bx);
    switch (msg) {
    case MSG_COMMAND: {
        char path[96];
        mp2_path(path, sizeof path, "");
        if (Fam->effect && ax && !std::strcmp(MsgText(ax), path)) {
            const char *v = MsgText(bx);
            // Any value beginning with "t" is on; a null or empty value is off.
            EffectMP2AutoCorrect = v && v[0] == 't' ? 1 : 0;
            lamp("MP2 Auto Correct", EffectMP2AutoCorrect);
        }
        break;
    }
    case LMSG_LISTSEL:
        if (regsel_dual_list(*Fam->sel, a, b) == 0) {
            dual_buttons();
            if (Fam->effect)
                eff_sub_region_check();
        }
        break;
    case LMSG_KNOBVAR:
        // Knob 3 holds the count; the other knobs go to the scheme with their own number, which
        // tells it the side.
        if ((a == 3 ? regsel_dual_num(*Fam->sel, b) : regsel_dual_knob(*Fam->sel, a, b)) == 0) {
            dual_buttons();
            if (Fam->effect)
                eff_sub_region_check();
        }
        break;
    case LMSG_LISTFLASH:
        if (regsel_dual_all(*Fam->sel, a) == 0)
            dual_buttons();
        break;
    case LMSG_BTNSEL: dual_button(MsgText(ax)); break;
    case LMSG_PANEQUIT: dual_pane_quit(a, b); break;
    case LMSG_REGISTER: dual_report(a, b, static_cast<int>(cx)); break;
    default: break;
    }
    return 0;
}

} // namespace

// Returns 0 after opening the page (flag nonzero) and 1 after closing it.
int effect_page_create(const EffectFamily &f, EffectOp op, int flag)
{
    if (!flag) {
        // A close for a page that is no longer the current one must not clear the state of the
        // page that replaced it.
        if (Fam == &f && Op == op) {
            if (dual(op) && dual_table()) {
                char line[96];
                mp2_path(line, sizeof line, "remove ");
                Net_SendCommand(line);
            }
            // Both removals have to come before Fam is cleared, because the paths are built from
            // the family and operation still in force.
            temp_duration("remove");
            Fam = nullptr;
        }
        Register_StatusReport(0);
        return 1;
    }
    // Set before either create function runs, since they and their helpers take the page from
    // these two.
    Fam = &f;
    Op = op;
    if (dual(op))
        dual_create();
    else
        single_create();
    return 0;
}

int effect_page_proc(const EffectFamily &f, EffectOp op, int msg, intptr_t ax, intptr_t bx, intptr_t cx)
{
    if (Fam != &f || Op != op)
        return 0;
    return dual(op) ? dual_proc(msg, ax, bx, cx) : single_proc(msg, ax, bx, cx);
}

} // namespace effreg
