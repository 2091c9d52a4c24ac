// The Freeze/Store page 2512.0 and the Composite pages 2513.0 and 2513.1:
// freeze a frame-memory processor's input (plain, or composited), adjust
// it, and store the frozen picture as a still. The store and freeze folder
// routines here serve the record pages as well.
#include "qx2/framemem/pc_fm2_still.h"
#include "qx2/framemem/pc_fm2_local.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace pcfm2 {

// Runs the Freeze, Composite and Input Adjust pages with one message handler, edit_proc, and one
// create function, edit_create. Kind says which page is open and selects its command tables and
// its state array. Tallies from the switcher update that state and regrey the buttons, while a
// change of channel, pair mode or mask link writes the processor numbers into the commands again.
// A store runs from the keyboard through the name checks and, if the name exists, an overwrite
// question to store_run, which sends the commands.
int FreezeMaskLink = 0;

namespace {

// Indexed by processor number less one. The Freeze page keeps its tallies here; Composite and
// Input Adjust share the array below.
FreezeProcState Freeze[2];
CompositeProcState Composite[2];
// Decided when the Composite page opens, from the reference switcher's type. While it is 0 that
// page ignores every message but folder changes.
int StillCompositSupport = 1;
int Kind = kFreezePage;

// How a command picks its processor number: the pair's (1 in pair mode,
// else the channel's), the channel's own, or the Box Mask's (PROC1 while
// the masks are linked, else the channel's own).
enum ProcRule { kPairProc, kOwnProc, kMaskProc };

// One button's command template; an id of 0 ends a table. subscribed chooses between BT_SetCommand
// and BT_SetCommand_NoAdd when the command is assigned.
struct CommandRow {
    int id;
    const char *tmpl; // one %d: the processor number
    ProcRule rule;
    int subscribed;
};

// Freezing follows the pair rule while video process stays with each channel. With channel
// processor 2 in a pair, button 49 addresses PROC1 and button 33 PROC2.
const CommandRow FreezeCommands[] = {
    {17, "Frame Mem@Edit@Freeze@Freeze Enable@PROC%d#*", kPairProc, 0},
    {33, "Frame Mem@Edit@Freeze@Video Process@PROC%d#*", kOwnProc, 1},
    {34, "Frame Mem@Edit@Freeze@Video Process@Unity@PROC%d#*", kOwnProc, 1},
    {35, "Frame Mem@Edit@Freeze@Box Mask@PROC%d#*", kMaskProc, 1},
    {49, "Frame Mem@Edit@Freeze@Freeze@Frame@PROC%d#true", kPairProc, 0},
    {50, "Frame Mem@Edit@Freeze@Freeze@Field@PROC%d#true", kPairProc, 0},
    {51, "Frame Mem@Edit@Freeze@Freeze@Off@PROC%d#*", kPairProc, 1},
    {52, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC%d#*", kPairProc, 1},
    {0, nullptr, kPairProc, 0},
};

// Buttons 33 to 36 share one Type path and differ in the value after the #, so they choose one
// type among four.
const CommandRow CompositeCommands[] = {
    {17, "Frame Mem@Edit@Composite@Edit Enable@PROC%d#*", kPairProc, 0},
    {19, "Frame Mem@Edit@Composite@Frgd Color@PROC%d#*", kOwnProc, 0},
    {20, "Frame Mem@Edit@Composite@Bkgd Black@PROC%d#*", kPairProc, 0},
    {33, "Frame Mem@Edit@Composite@Type@PROC%d#Ptrn Key", kPairProc, 1},
    {34, "Frame Mem@Edit@Composite@Type@PROC%d#Ext Key", kPairProc, 1},
    {35, "Frame Mem@Edit@Composite@Type@PROC%d#Mix", kPairProc, 1},
    {36, "Frame Mem@Edit@Composite@Type@PROC%d#NAM", kPairProc, 1},
    {49, "Frame Mem@Edit@Freeze@Freeze@Frame@PROC%d#true", kPairProc, 0},
    {50, "Frame Mem@Edit@Freeze@Freeze@Field@PROC%d#true", kPairProc, 0},
    {51, "Frame Mem@Edit@Freeze@Freeze@Off@PROC%d#*", kPairProc, 1},
    {52, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC%d#*", kPairProc, 1},
    {0, nullptr, kPairProc, 0},
};

// Input Adjust: the composite's enable and colours with the freeze page's
// video process and a Box Mask of the channel's own processor.
const CommandRow InputAdjCommands[] = {
    {17, "Frame Mem@Edit@Composite@Edit Enable@PROC%d#*", kPairProc, 0},
    {19, "Frame Mem@Edit@Composite@Frgd Color@PROC%d#*", kOwnProc, 0},
    {20, "Frame Mem@Edit@Composite@Bkgd Black@PROC%d#*", kPairProc, 0},
    {33, "Frame Mem@Edit@Freeze@Video Process@PROC%d#*", kOwnProc, 1},
    {34, "Frame Mem@Edit@Freeze@Video Process@Unity@PROC%d#*", kOwnProc, 1},
    {35, "Frame Mem@Edit@Freeze@Box Mask@PROC%d#*", kOwnProc, 1},
    {49, "Frame Mem@Edit@Freeze@Freeze@Frame@PROC%d#true", kPairProc, 0},
    {50, "Frame Mem@Edit@Freeze@Freeze@Field@PROC%d#true", kPairProc, 0},
    {51, "Frame Mem@Edit@Freeze@Freeze@Off@PROC%d#*", kPairProc, 1},
    {52, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC%d#*", kPairProc, 1},
    {0, nullptr, kPairProc, 0},
};

// The knob commands by the button that owns the column.
struct KnobRow {
    // Button whose knob column the row belongs to; 0 ends the table.
    int owner;
    int knob;
    const char *tmpl; // one %d: the processor number
    ProcRule rule;
};

#define VPROC "Frame Mem@Edit@Freeze@Video Process@"
#define BOXMASK "Frame Mem@Edit@Freeze@Box Mask@"
#define FRGD "Frame Mem@Edit@Composite@Frgd Color@"

// The Box Mask rows follow the same mask rule as button 35, so button and knobs address the same
// processor.
const KnobRow FreezeKnobs[] = {
    {33, 1, VPROC "Video Gain@PROC%d", kOwnProc},  {33, 2, VPROC "Y Gain@PROC%d", kOwnProc},
    {33, 3, VPROC "C Gain@PROC%d", kOwnProc},      {33, 4, VPROC "Hue Delay@PROC%d", kOwnProc},
    {33, 5, VPROC "Black Level@PROC%d", kOwnProc}, {35, 1, BOXMASK "Top@PROC%d", kMaskProc},
    {35, 2, BOXMASK "Left@PROC%d", kMaskProc},     {35, 3, BOXMASK "Right@PROC%d", kMaskProc},
    {35, 4, BOXMASK "Bottom@PROC%d", kMaskProc},   {0, 0, nullptr, kOwnProc},
};

// Buttons 33 and 36 have no rows, so assigning knobs while one of them owns the column sets
// nothing.
const KnobRow CompositeKnobs[] = {
    {34, 1, "Frame Mem@Edit@Composite@Type@Ext Key@Key Clip@PROC%d", kOwnProc},
    {34, 2, "Frame Mem@Edit@Composite@Type@Ext Key@Key Gain@PROC%d", kOwnProc},
    {35, 1, "Frame Mem@Edit@Composite@Type@Mix@Mix Rate@PROC%d", kOwnProc},
    {19, 1, FRGD "Lum@PROC%d", kOwnProc},
    {19, 2, FRGD "Sat@PROC%d", kOwnProc},
    {19, 3, FRGD "Hue@PROC%d", kOwnProc},
    {0, 0, nullptr, kOwnProc},
};

// Combines the video process, Box Mask and Frgd Color columns. The masks here use kOwnProc, so the
// mask link does not move them to PROC1.
const KnobRow InputAdjKnobs[] = {
    {33, 1, VPROC "Video Gain@PROC%d", kOwnProc},  {33, 2, VPROC "Y Gain@PROC%d", kOwnProc},
    {33, 3, VPROC "C Gain@PROC%d", kOwnProc},      {33, 4, VPROC "Hue Delay@PROC%d", kOwnProc},
    {33, 5, VPROC "Black Level@PROC%d", kOwnProc}, {35, 1, BOXMASK "Top@PROC%d", kOwnProc},
    {35, 2, BOXMASK "Left@PROC%d", kOwnProc},      {35, 3, BOXMASK "Right@PROC%d", kOwnProc},
    {35, 4, BOXMASK "Bottom@PROC%d", kOwnProc},    {19, 1, FRGD "Lum@PROC%d", kOwnProc},
    {19, 2, FRGD "Sat@PROC%d", kOwnProc},          {19, 3, FRGD "Hue@PROC%d", kOwnProc},
    {0, 0, nullptr, kOwnProc},
};

#undef VPROC
#undef BOXMASK
#undef FRGD

// Turns the index 0 or 1 into the number used in a path. For index 1 the own rule gives 2 at all
// times, the pair rule gives 1 in pair mode, and the mask rule gives 1 while the masks are linked.
int proc_number(ProcRule rule, int proc, int pair, int mask_link)
{
    switch (rule) {
    case kPairProc: return pair ? 1 : proc + 1;
    case kMaskProc: return mask_link ? 1 : proc + 1;
    case kOwnProc: break;
    }
    return proc + 1;
}

// Index of the processor the page works on: PROC1 drives a pair.
int current_proc() { return FM2_IsPair() ? 0 : Proc; }

bool dual_link() { return isDualProc_DualLink() || isSingleProc_DualLink(); }

int assign_buttons() { return pc_fmem_edit_assign_buttons(Kind, Proc, FM2_IsPair(), FreezeMaskLink); }
int assign_knobs() { return pc_fmem_edit_assign_knobs(Kind, Proc, FM2_IsPair(), FreezeMaskLink); }

// The state lives in GL_FreezeStore on the panel, so its tally is made here.
void freeze_store_tally(int on)
{
    char line[64];
    std::snprintf(line, sizeof line, "LOCAL@Freeze & Store#%s", on ? "true" : "false");
    SendDummyTally(line);
}

// Free store registers needed before a store may start.
int store_needed()
{
    // A pair doubles the need and so does dual link: 1 for a single channel, 2 for either one, 4
    // for both.
    int pair = FM2_IsPair() ? 1 : 0;
    if (dual_link())
        return pair ? 4 : 2;
    return pair ? 2 : 1;
}

int freeze_is_store() { return SYS_StoreFree >= store_needed(); }

// Field freeze does not exist on these active-line codes.
bool field_impossible()
{
    // Without a switcher entry there is no format to test, and field freeze stays allowed.
    if (SYS_MySwrMax < 1 || !DEV_MySwr[0])
        return false;
    int a = DEV_MySwr[0]->active_line;
    return a == 3 || a == 5 || a == 6;
}

// Buttons 49 to 53 from a processor's enable, freeze mode and undo flag.
void grey_freeze_row(int enable, int mode, int undo, int store)
{
    // Frame and Field need the enable, Off needs something frozen, Undo needs its flag, and Store
    // needs a frozen picture and free registers.
    BT_SetDisable(49, !enable);
    BT_SetDisable(50, !enable || field_impossible());
    BT_SetDisable(51, !(enable && mode));
    BT_SetDisable(52, !(enable && undo));
    BT_SetDisable(53, !(enable && mode && store));
    // Freeze & Store stores after the freeze on its own: no undo, no second
    // store meanwhile, whichever page sent the freeze.
    if (GL_FreezeStore) {
        // Comes after the general rule so that it overrides what was just set for these two
        // buttons.
        BT_SetDisable(52, 1);
        BT_SetDisable(53, 1);
    }
}

int freeze_buttons()
{
    if (SYS_MySwrMax < 1)
        return -1;
    const FreezeProcState &s = Freeze[current_proc()];
    int store = freeze_is_store();
    grey_freeze_row(s.enable, s.mode, s.undo, store);
    // When the registers run out, an armed Freeze & Store is dropped and its button shown as off.
    if (!store) {
        GL_FreezeStore = 0;
        freeze_store_tally(0);
    }
    // Freeze & Store can be armed only while nothing is frozen and there is room to store.
    BT_SetDisable(54, s.mode != 0 || !store);
    return 0;
}

int composite_buttons()
{
    if (SYS_MySwrMax < 1)
        return -1;
    // edit_create has greyed this page's buttons when composites are not supported; going on would
    // open some of them again.
    if (Kind == kCompositePage && !StillCompositSupport)
        return -1;
    const CompositeProcState &s = Composite[current_proc()];
    BT_SetDisable(19, !s.enable);
    grey_freeze_row(s.enable, s.mode, s.undo, freeze_is_store());
    // Ext Key is open only in pair mode.
    if (Kind == kCompositePage)
        BT_SetDisable(34, !FM2_IsPair());
    return 0;
}

int page_buttons() { return Kind == kFreezePage ? freeze_buttons() : composite_buttons(); }

// n is 1 or 2, as parse_proc has checked it, so n - 1 is a valid index.
int enable_tally(int n, const char *value)
{
    int on = value[0] == 't';
    if (Kind == kFreezePage)
        Freeze[n - 1].enable = on;
    else
        Composite[n - 1].enable = on;
    page_buttons();
    // Clears the folder mark when the processor being worked on is disabled. A change of the other
    // processor leaves it alone.
    if (n - 1 == current_proc() && !on)
        FM2_SetFolderAreaAmber(Folder_area, -1);
    return 0;
}

int mode_tally(int n, int b, const char *value)
{
    int &mode = Kind == kFreezePage ? Freeze[n - 1].mode : Composite[n - 1].mode;
    if (value[0] == 't')
        mode = b;
    else if (mode == b)
        mode = 0;
    page_buttons();
    return 0;
}

int undo_tally(int n, const char *value)
{
    int on = value[0] == 't';
    if (Kind == kFreezePage)
        Freeze[n - 1].undo = on;
    else
        Composite[n - 1].undo = on;
    page_buttons();
    return 0;
}

int folder_set_tally(const char *value)
{
    if (SYS_MySwrMax < 1)
        return -1;
    char *end = nullptr;
    long id = std::strtol(value, &end, 10);
    // The whole value must be a decimal number from -1 to 65535. Both "12x" and an empty value are
    // refused.
    if (end == value || *end || id < -1 || id > 0xffff) {
        Log_Output(3, LOGMOD_FMEM, "Freeze Folder Set: \"%.31s\" is not a folder id", value);
        return -1;
    }
    int n = current_proc();
    int enable = Kind == kFreezePage ? Freeze[n].enable : Composite[n].enable;
    // The mark is set only while the processor is enabled.
    if (enable)
        FM2_SetFolderAreaAmber(Folder_area, static_cast<int>(id));
    return 0;
}

// Passes a tally to the routine for its item. The folder tally is tested by itself because the
// parser does not know its path.
int freeze_notify(const char *path, const char *value)
{
    EditTally t;
    if (pc_fmem_edit_tally_parse(Kind, path, &t) <= 0) {
        if (!std::strcmp(path, "Frame Mem@Folder@Freeze Folder Set"))
            return folder_set_tally(value);
        return 0;
    }
    switch (t.item) {
    case kEditEnable: return enable_tally(t.proc, value);
    case kEditUndo: return undo_tally(t.proc, value);
    case kEditMode: return mode_tally(t.proc, t.mode, value);
    default: break;
    }
    // Only the mask link is left at this point. Commands under the mask rule contain a number that
    // depends on it, so buttons and knobs are assigned again: for processor 2, a link turns PROC2
    // into PROC1.
    FreezeMaskLink = !std::strcmp(value, "true");
    assign_buttons();
    assign_knobs();
    return 0;
}

void freeze_store_keyboard_ok(const char *text) { freeze_store_exec(text); }

// The question's answer carries no name, so nullptr makes the core use the one kept in
// PendingName.
void freeze_store_overwrite_ok(intptr_t) { freeze_store_core(nullptr); }

// The name a store asked about, kept for the overwrite question's answer.
char PendingName[32];

// Each press arms or disarms. The buttons are then refreshed because Undo and Store are greyed
// while it is armed.
void freeze_and_store_sel()
{
    GL_FreezeStore = GL_FreezeStore ? 0 : 1;
    freeze_store_tally(GL_FreezeStore);
    freeze_buttons();
}

int edit_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    // Folder changes still pass, as the folder strip is created on an unsupported page too.
    if (Kind == kCompositePage && !StillCompositSupport && msg != LMSG_FMFOLDERCHANGE)
        return 0;
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            freeze_notify(MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        if (!std::strcmp(path, "LOCAL@Frame Memory@Edit@Freeze@Store") ||
            !std::strcmp(path, "LOCAL@Frame Memory@Edit@Composite@Store"))
            freeze_store_sel();
        else if (Kind == kFreezePage && !std::strcmp(path, "LOCAL@Freeze & Store"))
            freeze_and_store_sel();
        break;
    }
    // Knob commands depend on which button owns the column, so they are assigned when the knobs
    // are created.
    case LMSG_KNOBCREATE: assign_knobs(); break;
    // Pair mode changes both the processor numbers in the commands and the state entry the buttons
    // are greyed from.
    case LMSG_FMPAIRCHANGE:
        assign_buttons();
        page_buttons();
        break;
    case LMSG_FMSELCHANGE:
        if (!take_channel(ax))
            break;
        // The knobs still address the former channel's processor, so they are blanked and their
        // owner dropped before the buttons get the new numbers.
        NB_CreateBlank();
        BT_SetKnobAssign(-1);
        assign_buttons();
        break;
    case LMSG_FMFOLDERCHANGE: take_folder(ax, bx); break;
    default: break;
    }
    return 0;
}

// False only for an unsupported Composite page. Opening and closing both ask it, so the
// subscription is removed exactly when it was added.
bool subscribes_folder() { return Kind != kCompositePage || StillCompositSupport; }

// Kind, Proc and the support flag are set before any assignment, since the tables and numbers
// depend on them. On closing, the strip pointer is cleared so that later folder messages find no
// strip.
int edit_create(int on, int kind)
{
    if (!on) {
        FM2_DestoryFolderAreaALL();
        Folder_area = nullptr;
        if (subscribes_folder())
            Net_SendCommand("remove Frame Mem@Folder@Freeze Folder Set");
        return 1;
    }
    Kind = kind;
    set_still_hf();
    Select = FM2_GetSelect();
    Proc = Select & 1;
    if (kind == kCompositePage)
        StillCompositSupport = (SYS_RefSwrType == 512 || SYS_RefSwrType == 1024) ? 0 : 1;
    if (subscribes_folder()) {
        assign_buttons();
        assign_knobs();
    }
    if (kind == kFreezePage) {
        freeze_buttons();
        freeze_store_tally(GL_FreezeStore);
    }
    Folder_id = init_folder_id(Folder_id);
    // The strip is made before the subscription, so a folder tally has something to mark.
    Folder_area = FM2_CreateFolderArea(80, Folder_id);
    if (subscribes_folder()) {
        Net_SendCommand("add Frame Mem@Folder@Freeze Folder Set");
    } else {
        // Everything is greyed on an unsupported page, then button 1 alone is opened again.
        BT_SetAllDisable(1);
        BT_SetDisable(1, 0);
    }
    return 0;
}

int freeze_create(int on) { return edit_create(on, kFreezePage); }
int composite_create(int on) { return edit_create(on, kCompositePage); }
int inputadj_create(int on) { return edit_create(on, kInputAdjPage); }

// The register names of a store and how many empty registers it needs.
struct StoreNames {
    char main[16], sub[16], command[16];
    int needed;
    int check_sub; // a pair store also asks before overwriting the sub name
};

// For CAT the registers are MCAT and SCAT, or MCATA and SCATA on dual link. The name sent in the
// command is MCAT in both cases, without the closing A.
void store_names(const char *name, StoreNames *n)
{
    bool dual = dual_link();
    int pair = FM2_IsPair() ? 1 : 0;
    std::snprintf(n->main, sizeof n->main, dual ? "M%.8sA" : "M%.8s", name);
    std::snprintf(n->sub, sizeof n->sub, dual ? "S%.8sA" : "S%.8s", name);
    std::snprintf(n->command, sizeof n->command, "M%.8s", name);
    n->needed = store_needed();
    n->check_sub = pair;
}

// Steps after the name checks: room for the registers, the old registers
// of the names deleted, the store.
int store_run(const char *name)
{
    StoreNames n;
    store_names(name, &n);
    // Counts empty registers, each search starting after the last one found so that none counts
    // twice. With 2 needed and 3 and 7 empty, it finds 3, then searches from 4 and finds 7. This
    // runs before any delete, so a full store loses no old picture.
    for (int k = 0, a = 0; k < n.needed; k++) {
        int r = FMCtrl_EmptyRegNo(a);
        if (r < 0) {
            CreateWindow(4, "Store", 2, "Cannot be executed.\nStore Register is full.", nullptr, nullptr);
            return 1;
        }
        a = r + 1;
    }
    for (const char *reg : {static_cast<const char *>(n.main), static_cast<const char *>(n.sub)}) {
        if (!FMCtrl2_ExistRegName(reg))
            continue;
        Net_SendCommandFormat("put Frame Mem@File@Delete Thumbnail@Single#%s", reg);
        // The wait separates each delete from the next command, so the store comes after the old
        // registers' deletes.
        Net_SendCommand("QX2WAIT#1");
    }
    // Processor 2 storing alone leaves the second value empty, as in MCAT,,0; a pair or processor
    // 1 sends MCAT,0,0.
    if (!FM2_IsPair() && Proc == 1)
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@StoreV3#%s,,0", n.command);
    else
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@StoreV3#%s,0,0", n.command);
    return 0;
}

// Dual link adds an A to the register name, so one character less may be typed: M, 7 characters
// and A make 9, as do M and 8.
int name_limit() { return dual_link() ? 7 : 8; }

} // namespace

} // namespace pcfm2

using namespace pcfm2;

// Takes everything it depends on as arguments instead of reading the page's state, so it can be
// called for any kind and processor.
int pc_fmem_edit_assign_buttons(int kind, int proc, int pair, int mask_link)
{
    const CommandRow *rows = kind == kFreezePage ? FreezeCommands
                             : kind == kCompositePage ? CompositeCommands
                                                      : InputAdjCommands;
    for (const CommandRow *r = rows; r->id; r++) {
        char cmd[160];
        std::snprintf(cmd, sizeof cmd, r->tmpl, proc_number(r->rule, proc, pair, mask_link));
        if (r->subscribed)
            BT_SetCommand(r->id, 0, cmd);
        else
            BT_SetCommand_NoAdd(r->id, 0, cmd);
    }
    return 0;
}

int pc_fmem_edit_assign_knobs(int kind, int proc, int pair, int mask_link)
{
    const KnobRow *rows = kind == kFreezePage ? FreezeKnobs : kind == kCompositePage ? CompositeKnobs : InputAdjKnobs;
    // Only rows of the present owner are assigned. After a channel change the owner is -1 and no
    // row matches.
    int owner = BT_GetKnobAssign();
    for (const KnobRow *r = rows; r->owner; r++) {
        if (r->owner != owner)
            continue;
        char cmd[160];
        std::snprintf(cmd, sizeof cmd, r->tmpl, proc_number(r->rule, proc, pair, mask_link));
        NB_SetCommand(r->knob, cmd);
    }
    return 0;
}

namespace {

// The processor number after a notification's prefix: exactly 1 or 2.
int parse_proc(const char *path, size_t prefix_len)
{
    const char *p = path + prefix_len;
    // The text must end after the digit, so "12" is refused and not read as 1.
    if ((p[0] == '1' || p[0] == '2') && !p[1])
        return p[0] - '0';
    Log_Output(3, LOGMOD_FMEM, "%.64s: processor \"%.16s\" is neither 1 nor 2", path, p);
    return -1;
}

} // namespace

// Returns 1 for a path of this page, 0 for any other path, and -1 when the path fits but its
// processor number does not.
int pc_fmem_edit_tally_parse(int kind, const char *path, EditTally *t)
{
    // The index is the mode number that goes to t->mode and is kept as the state: 0 off, 1 frame,
    // 2 field. The order must stay as it is.
    static const char *const kModes[3] = {"Frame Mem@Edit@Freeze@Freeze@Off@PROC",
                                          "Frame Mem@Edit@Freeze@Freeze@Frame@PROC",
                                          "Frame Mem@Edit@Freeze@Freeze@Field@PROC"};
    size_t len;
    // Each page listens only to its own enable; the freeze and undo paths are common to all three.
    const char *enable_prefix = kind == kFreezePage ? "Frame Mem@Edit@Freeze@Freeze Enable@PROC"
                                                    : "Frame Mem@Edit@Composite@Edit Enable@PROC";
    *t = {};
    if (starts(path, enable_prefix, &len))
        t->item = kEditEnable;
    else if (starts(path, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC", &len))
        t->item = kEditUndo;
    for (int b = 0; b < 3 && !t->item; b++)
        if (starts(path, kModes[b], &len)) {
            t->item = kEditMode;
            t->mode = b;
        }
    if (!t->item) {
        // The mask link concerns only the Freeze page. Its path has no processor number, so it
        // returns before parse_proc and proc stays 0.
        if (kind == kFreezePage && !std::strcmp(path, "Frame Mem@Edit@Freeze@Mask Link")) {
            t->item = kEditMaskLink;
            return 1;
        }
        return 0;
    }
    t->proc = parse_proc(path, len);
    return t->proc < 0 ? -1 : 1;
}

// Cleans the name in out itself, so out may already have changed when -1 comes back and must then
// not be used.
int pc_fmem_reg_name(const char *text, int limit, const char *what, char out[32])
{
    ktr_strncpy(out, text ? text : "", 32);
    StrRegName(out);
    if (!out[0]) {
        CreateWindow(4, "Invalid Name", 2, "Empty...", nullptr, nullptr);
        return -1;
    }
    // The keyboard holds the name to its length; a longer one would make
    // register names the switcher does not take.
    if (static_cast<int>(std::strlen(out)) > limit) {
        Log_Output(3, LOGMOD_FMEM, "%s: the name \"%.31s\" is longer than %d characters", what, out, limit);
        return -1;
    }
    return 0;
}

// Offers the default name for editing. The keyboard gets the same limit that freeze_store_exec
// tests again on the answer.
int freeze_store_sel()
{
    char name[12];
    ktr_strncpy(name, FM2_GetDefaultFname(), sizeof name);
    return CreateWindow(3, "File Name", name, freeze_store_keyboard_ok, name_limit(), nullptr);
}

// Gives -1 for a refused name, 0 once the store is sent, and 1 when the overwrite question was
// opened or the registers are full.
int freeze_store_exec(const char *text)
{
    char name[32];
    if (pc_fmem_reg_name(text, name_limit(), "Store", name) < 0)
        return -1;
    StoreNames n;
    store_names(name, &n);
    if (FMCtrl2_ExistRegName(n.main) || (n.check_sub && FMCtrl2_ExistRegName(n.sub))) {
        // Saved before the window opens, because the answer comes later when the local name is
        // gone.
        ktr_strncpy(PendingName, name, sizeof PendingName);
        CreateWindow(5, "Store", 1, "This operation will overwrite the file.\n\nContinue?", freeze_store_overwrite_ok,
                     nullptr);
        return 1;
    }
    return store_run(name);
}

// A given name replaces the pending one; nullptr stores under the name kept earlier, and an empty
// one is refused.
int freeze_store_core(const char *name)
{
    if (name)
        ktr_strncpy(PendingName, name, sizeof PendingName);
    if (!PendingName[0]) {
        Log_Output(3, LOGMOD_FMEM, "Store: no name to store under");
        return -1;
    }
    return store_run(PendingName);
}

// A channel outside 0 to 7 changes nothing and gives false. Otherwise the lowest bit is the
// processor index: channel 5 gives 1, channel 4 gives 0.
bool pcfm2::take_channel(intptr_t ch)
{
    if (ch < 0 || ch > 7) {
        Log_Output(3, LOGMOD_FMEM, "Channel change: channel %ld is not 0-7", static_cast<long>(ch));
        return false;
    }
    Select = static_cast<int>(ch);
    Proc = Select & 1;
    return true;
}

int pcfm2::take_folder(intptr_t area, intptr_t slot)
{
    // With no strip named, the current page is put into GL_CreatePage and Folder_id stays as it
    // was.
    if (!area) {
        GL_CreatePage = GL_NowPage;
        return -1;
    }
    // Accepts only this page's own strip and a slot the model has now; messages from another strip
    // are refused.
    if (!Folder_area || area != MsgArg(Folder_area) || slot < 0 || slot >= FMCtrl_GetFolderNum()) {
        Log_Output(3, LOGMOD_FMEM, "Folder change: slot %ld of this page's strip is no folder of %d",
                   static_cast<long>(slot), FMCtrl_GetFolderNum());
        return -1;
    }
    Folder_id = FMCtrl_GetFolderId(static_cast<int>(slot));
    return Folder_id;
}

// Sends the folder now selected in the strip, or gives -1 when there is no strip or the slot has
// no id.
int freeze_folder_set()
{
    int id = Folder_area ? FMCtrl_GetFolderId(Folder_area->selected) : -1;
    if (id < 0)
        return -1;
    Net_SendCommandFormat("put Frame Mem@Folder@Freeze Folder Set#%d", id);
    return 0;
}

// Sends the opposite of the button's shown state. It gives 1 without sending anything for a
// missing button, an empty command or a LOCAL path.
int bt_sel_freese_folder_set(ButtonEntry *b)
{
    if (!b || !b->command[0][0] || !std::strncmp(b->command[0], "LOCAL", 5))
        return 1;
    int on = b->status == 1;
    Net_SendCommandFormat("put %s#%s", b->command[0], on ? "false" : "true");
    // Turning the enable on is followed by the strip's folder; turning it off sends no folder.
    if (!on)
        freeze_folder_set();
    return 0;
}

const FreezeProcState *pc_fmem2_freeze_state(int proc) { return proc == 0 || proc == 1 ? &Freeze[proc] : nullptr; }
const CompositeProcState *pc_fmem2_composite_state(int proc)
{
    return proc == 0 || proc == 1 ? &Composite[proc] : nullptr;
}
int pc_fmem2_freeze_mask_link() { return FreezeMaskLink; }

// Also resets the field invert, position lock and animation pages through their own functions.
// Proc, Select and the folder variables are not touched here; edit_create sets them on the next
// opening.
void pc_fmem2_still_Reset()
{
    for (int i = 0; i < 2; i++) {
        Freeze[i] = {};
        Composite[i] = {};
    }
    FreezeMaskLink = 0;
    StillCompositSupport = 1;
    Kind = kFreezePage;
    PendingName[0] = 0;
    GL_FreezeStore = 0;
    pc_fmem2_fieldinvert_Reset();
    pc_fmem2_reposlock_Reset();
    pc_fmem2_animation_Reset();
}

// The three pages share edit_proc. Their create functions differ only in the Kind they pass on,
// and that decides how the handler behaves.
const PageProcDef pc_fmem2_still_freeze = {edit_proc, freeze_create};
const PageProcDef pc_fmem2_still_composite = {edit_proc, composite_create};
const PageProcDef pc_fmem2_still_composite_inputadj = {edit_proc, inputadj_create};
