// The Freeze and Composite pages (2121.0, 2122.0, 2122.1) of the first
// frame-memory generation: freeze a processor's input, plain or
// composited, adjust it, and store the frozen picture as a still pair of
// numbered registers. The buttons and knobs carry the newer pages'
// commands; there are no folders.
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm_local.h"
#include "qx2/framemem/pc_fm2_still.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace pcfm {

// Outside the unnamed namespace because the Animation Record page reads it and sets it too.
int FreezeMaskLink = 0;

namespace {

// Index 0 is PROC1. The Input Adjust page has no state of its own and works on Composite.
FreezeProcState Freeze[2];
CompositeProcState Composite[2];
// The page now open. The three pages share one message procedure, which tells them apart by this
// value alone.
int Kind = kFreezePage;

// The processor the page works on: PROC1 drives a pair.
int current_proc() { return FM_IsPair() ? 0 : Proc; }

int assign_buttons() { return pc_fmem_edit_assign_buttons(Kind, Proc, FM_IsPair(), FreezeMaskLink); }
int assign_knobs() { return pc_fmem_edit_assign_knobs(Kind, Proc, FM_IsPair(), FreezeMaskLink); }

// Field freeze does not exist on these active-line codes of the panel's
// first own switcher.
bool field_impossible()
{
    // Without an own switcher to ask, field freeze counts as possible.
    if (SYS_MySwrMax < 1 || !DEV_MySwr[0])
        return false;
    int a = DEV_MySwr[0]->active_line;
    return a == 3 || a == 5;
}

// Buttons 49 to 53; the store needs free registers except on Input Adjust.
void grey_freeze_row(int enable, int mode, int undo)
{
    // A pair takes two registers, so with one register free button 53 is grey for a pair but can
    // be used for a single still.
    int store = Kind == kInputAdjPage || SYS_StoreFree >= (FM_IsPair() ? 2 : 1);
    BT_SetDisable(49, !enable);
    BT_SetDisable(50, !enable || field_impossible());
    BT_SetDisable(51, !(enable && mode));
    BT_SetDisable(52, !(enable && undo));
    BT_SetDisable(53, !(enable && mode && store));
}

// Always shows the state of the processor the page works on, so it can be called after a tally for
// either one.
void page_buttons()
{
    if (Kind == kFreezePage) {
        const FreezeProcState &s = Freeze[current_proc()];
        grey_freeze_row(s.enable, s.mode, s.undo);
        return;
    }
    const CompositeProcState &s = Composite[current_proc()];
    BT_SetDisable(19, !s.enable);
    grey_freeze_row(s.enable, s.mode, s.undo);
    if (Kind == kCompositePage)
        BT_SetDisable(34, !FM_IsPair());
}

int edit_notify(const char *path, const char *value)
{
    EditTally t;
    // A path that the parser does not accept for the open page is ignored.
    if (pc_fmem_edit_tally_parse(Kind, path, &t) <= 0)
        return 0;
    int on = value[0] == 't';
    if (t.item == kEditMaskLink) {
        FreezeMaskLink = !std::strcmp(value, "true");
        assign_buttons();
        assign_knobs();
        return 0;
    }
    int n = t.proc - 1;
    // References, so that the branches below write straight into the state that belongs to the
    // open page.
    int &enable = Kind == kFreezePage ? Freeze[n].enable : Composite[n].enable;
    int &mode = Kind == kFreezePage ? Freeze[n].mode : Composite[n].mode;
    int &undo = Kind == kFreezePage ? Freeze[n].undo : Composite[n].undo;
    // An off tally clears the mode only if it names the current one. When mode 1 gives way to mode
    // 2, "2 on" may come before "1 off", and the late off must not wipe out mode 2.
    if (t.item == kEditEnable)
        enable = on;
    else if (t.item == kEditUndo)
        undo = on;
    else if (on)
        mode = t.mode;
    else if (mode == t.mode)
        mode = 0;
    page_buttons();
    return 0;
}

void store_keyboard_ok(const char *text) { freeze_store_exec(text); }

int freeze_store_sel()
{
    char name[16];
    // Number 7 gives "image007", whose eight characters are as many as freeze_store_exec keeps
    // after its prefix letter.
    std::snprintf(name, sizeof name, "image%03d", FMCtrl_GetDefaultImageNum());
    return CreateWindow(3, "File Name", name, store_keyboard_ok, 8, nullptr);
}

int edit_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            edit_notify(MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        // Input Adjust uses the Composite page's store path.
        const char *store = Kind == kFreezePage ? "LOCAL@Frame Memory@Edit@Freeze@Store"
                                                : "LOCAL@Frame Memory@Edit@Composite@Store";
        if (!std::strcmp(path, store))
            freeze_store_sel();
        break;
    }
    case LMSG_KNOBCREATE: assign_knobs(); break;
    case LMSG_FMPAIRCHANGE:
        assign_buttons();
        page_buttons();
        break;
    case LMSG_FMSELCHANGE:
        if (ax < 0 || ax > 7)
            break;
        take_select(static_cast<int>(ax));
        NB_CreateBlank();
        BT_SetKnobAssign(-1);
        assign_buttons();
        break;
    default: break;
    }
    return 0;
}

int edit_create(int on, int kind)
{
    if (!on)
        return 1;
    // Set before the assign calls, which both read Kind.
    Kind = kind;
    take_select(FM_GetSelect());
    assign_buttons();
    assign_knobs();
    return 0;
}

int freeze_create(int on) { return edit_create(on, kFreezePage); }
int composite_create(int on) { return edit_create(on, kCompositePage); }
int inputadj_create(int on) { return edit_create(on, kInputAdjPage); }

// Empty registers for `needed` stills: each after the one before.
bool room_for(int needed)
{
    // Starting again at r + 1 keeps one register from being counted twice. With registers 3 and 7
    // empty, the search from 0 finds 3 and the one from 4 finds 7, so there is room for two.
    for (int k = 0, a = 0; k < needed; k++) {
        int r = FMCtrl_EmptyRegNo(a);
        if (r < 0)
            return false;
        a = r + 1;
    }
    return true;
}

} // namespace

// Returns 0 once the commands are sent, 1 when a window tells the user why the store was refused,
// and -1 when pc_fmem_reg_name rejects the text. The name and room checks come before the first
// command, so a refusal leaves the switcher unchanged.
int freeze_store_exec(const char *text)
{
    char name[32];
    if (pc_fmem_reg_name(text, 8, "Store", name) < 0)
        return -1;
    bool pair = FM_IsPair();
    char main[12], sub[12];
    std::snprintf(main, sizeof main, "M%.8s", name);
    std::snprintf(sub, sizeof sub, "S%.8s", name);
    // The S name matters only for a pair; a single still may be stored even if that name is taken.
    if (FMCtrl_ExistRegName(main) || (pair && FMCtrl_ExistRegName(sub))) {
        CreateWindow(4, "Invalid Name", 2, "The file exists already...", nullptr, nullptr);
        return 1;
    }
    if (!room_for(pair ? 2 : 1)) {
        CreateWindow(4, "Store", 2, "Cannot be executed.\nStore Register is full.", nullptr, nullptr);
        return 1;
    }
    Net_SendCommandFormat("put Frame Mem@File@Delete Thumbnail@Single#%s", main);
    Net_SendCommand("QX2WAIT#1");
    if (pair) {
        Net_SendCommandFormat("put Frame Mem@File@Delete Thumbnail@Single#%s", sub);
        Net_SendCommand("QX2WAIT#1");
    }
    // PROC2 on its own leaves the first field after the name empty. The name "cat" goes out as
    // "Mcat,,0" there, and as "Mcat,0,0" for PROC1 or a pair. A pair sends just the M name.
    if (!pair && Proc == 1)
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@StoreV3#%s,,0", main);
    else
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@StoreV3#%s,0,0", main);
    return 0;
}

void edit_Reset()
{
    for (int i = 0; i < 2; i++) {
        Freeze[i] = {};
        Composite[i] = {};
    }
    FreezeMaskLink = 0;
    Kind = kFreezePage;
}

} // namespace pcfm

const FreezeProcState *pc_fmem_freeze_state(int proc)
{
    // Points at the live state, which later tallies change; null for an index other than 0 or 1.
    return proc == 0 || proc == 1 ? &pcfm::Freeze[proc] : nullptr;
}
const CompositeProcState *pc_fmem_composite_state(int proc)
{
    return proc == 0 || proc == 1 ? &pcfm::Composite[proc] : nullptr;
}

// The three pages differ only in their create function, which sets Kind for the shared edit_proc.
const PageProcDef pc_fmem_edit_freeze = {pcfm::edit_proc, pcfm::freeze_create};
const PageProcDef pc_fmem_edit_composite = {pcfm::edit_proc, pcfm::composite_create};
const PageProcDef pc_fmem_edit_composite_inputadj = {pcfm::edit_proc, pcfm::inputadj_create};
