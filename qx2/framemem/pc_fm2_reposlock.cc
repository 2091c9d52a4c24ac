// The Reposition and Lock pages (2531.0, 2532.0), which move or lock what a
// frame-memory channel outputs, and the Pair Recombination page (2541.0),
// which couples two single files into a pair file or separates a pair file.
#include "qx2/framemem/pc_fm2_still.h"
#include "qx2/framemem/pc_fm2_local.h"

#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/timecode.h"

#include <cstdio>
#include <cstring>

namespace pcfm2 {

namespace {

// Cleared by reposition_create on the switcher types without reposition. While it is 0,
// reposition_proc ignores each message, so no command is installed on the disabled buttons.
int RepositionSupport = 1;

// One channel of the pair as the list shows it.
struct Recombi {
    char number[4];
    char name[24];
    char pair[4];
    char ext[4];
    char anc[4];
    char duration[16];
    RecombiRow row;
};
// Row 0 holds the pair's even channel and row 1 the odd one, counted from 0. Channels 4 and 5
// appear as FM5 and FM6.
Recombi Rows[2];
// The id of the open confirmation pane, 0 when none is open. The quit message is matched against
// these.
int Couple_PaneID = 0, Separate_PaneID = 0;

bool dual_link() { return isDualProc_DualLink() || isSingleProc_DualLink(); }

// ---- Reposition

int reposition_buttons() { return pc_fmem_reposition_buttons(Select, Proc, FM2_IsPair()); }
int reposition_knobs() { return pc_fmem_reposition_knobs(Select); }

// A new channel: an empty knob column without owner, the buttons'
// commands for it.
int channel_changed(intptr_t ax, int (*install)())
{
    // take_channel must come first because it sets Select and Proc, which the install function
    // reads. A refused number leaves buttons and knobs as they were.
    if (!take_channel(ax))
        return -1;
    // The shown knobs still carry the previous channel's commands, so the column is emptied and
    // its owner dropped before the new button commands go in.
    NB_CreateBlank();
    BT_SetKnobAssign(-1);
    return install();
}

int reposition_proc(int msg, intptr_t ax, intptr_t, intptr_t, intptr_t)
{
    if (!RepositionSupport)
        return 0;
    switch (msg) {
    // The knob tables of this page hold only "LOCAL", so the real commands are installed each time
    // a column is created.
    case LMSG_KNOBCREATE: reposition_knobs(); break;
    case LMSG_FMSELCHANGE: channel_changed(ax, reposition_buttons); break;
    // Pair mode changes the channel the buttons address but not the one the knobs address, so only
    // the buttons are installed again.
    case LMSG_FMPAIRCHANGE: reposition_buttons(); break;
    default: break;
    }
    return 0;
}

int reposition_create(int on)
{
    if (!on)
        return 1;
    // On these two types the page is still built, but with its buttons disabled and without
    // reading the selected channel.
    if (SYS_RefSwrType == 512 || SYS_RefSwrType == 1024) {
        RepositionSupport = 0;
        BT_SetAllDisable(1);
        BT_SetDisable(1, 0);
        return 0;
    }
    RepositionSupport = 1;
    // Both install functions read Select, and the buttons also read Proc, so these are set first.
    // Channel 5 gives Proc 1.
    Select = FM2_GetSelect();
    Proc = Select & 1;
    reposition_buttons();
    reposition_knobs();
    return 0;
}

// ---- Lock

int lock_buttons() { return pc_fmem_lock_button(Select, FM2_IsPair()); }

int lock_proc(int msg, intptr_t ax, intptr_t, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_FMSELCHANGE: channel_changed(ax, lock_buttons); break;
    case LMSG_FMPAIRCHANGE: lock_buttons(); break;
    default: break;
    }
    return 0;
}

int lock_create(int on)
{
    if (!on)
        return 1;
    // On dual link, with either processor arrangement, the Lock button is disabled. Its command is
    // installed below all the same.
    if (dual_link())
        BT_SetDisable(33, 1);
    Select = FM2_GetSelect();
    Proc = Select & 1;
    lock_buttons();
    return 0;
}

// ---- Pair Recombination

void clear_row(Recombi &r)
{
    // Zeroing also sets row.kind to 0, so a channel that no longer shows a file cannot keep the
    // kind of its last one and enable a button in recombi_set.
    r = {};
    ktr_strncpy(r.name, " ", sizeof r.name);
    ktr_strncpy(r.pair, " ", sizeof r.pair);
    ktr_strncpy(r.ext, " ", sizeof r.ext);
    ktr_strncpy(r.anc, " ", sizeof r.anc);
    ktr_strncpy(r.duration, " ", sizeof r.duration);
}

// Fills row i from channel ch: name (with " (S)" for a sub half), pair,
// extended and ancillary marks, duration.
void fill_row(int i, int ch)
{
    Recombi &r = Rows[i];
    clear_row(r);
    ktr_strncpy(r.number, NumStr(static_cast<unsigned>(ch + 1)), sizeof r.number);
    LS_SetData(1, 0, i, r.number);
    const FMOutInfo *info = FM2_GetOutInfo(ch);
    // A file's name starts with its channel letter, M or S. Other text, such as a name without a
    // file, leaves the row blank with kind 0 and is logged below.
    if (info && info->name[0] && (info->name[0] == 'M' || info->name[0] == 'S')) {
        // The name is kept with its letter because recombi_set compares both the whole name and
        // the part after the letter.
        ktr_strncpy(r.row.own, info->name, sizeof r.row.own);
        bool sub = info->name[0] == 'S';
        char base[16];
        if (info->clip) {
            r.row.kind = 2;
            // If the clip name cannot be divided, the whole name after the channel letter is shown
            // instead.
            if (FMCtrl_DivClipName(info->name, base, nullptr, sizeof base, 0) < 0)
                ktr_strncpy(base, info->name + 1, sizeof base);
            ktr_strncpy(r.duration, Frame2TC(info->frames, 3), sizeof r.duration);
            ktr_strncpy(r.ext, info->extended ? "E" : " ", sizeof r.ext);
            ktr_strncpy(r.anc, info->ancillary == 1 ? "A" : " ", sizeof r.anc);
        } else {
            r.row.kind = 1;
            ktr_strncpy(base, info->name + 1, sizeof base);
            ktr_strncpy(r.duration, "Still", sizeof r.duration);
        }
        // base holds at most 15 characters. With the 4 of " (S)" that makes 19, which fits the 24
        // of r.name.
        std::snprintf(r.name, sizeof r.name, sub ? "%s (S)" : "%s", base);
        ktr_strncpy(r.pair, info->pair ? "P" : " ", sizeof r.pair);
    } else if (info) {
        Log_Output(3, LOGMOD_FMEM, "Pair Recombination: FM%d shows \"%.11s\", no file", ch + 1, info->name);
    }
    // The cells are written for an empty channel too, so its blanks replace what the list showed
    // before. Column 5 has no caption and is not written.
    LS_SetData(1, 1, i, r.name);
    LS_SetData(1, 2, i, r.pair);
    LS_SetData(1, 3, i, r.ext);
    LS_SetData(1, 4, i, r.anc);
    LS_SetData(1, 6, i, r.duration);
}

int recombi_set(int channel)
{
    // Clearing the lowest bit gives the pair's even channel, so 4 and 5 both fill the rows from 4
    // and 5.
    int e = channel & 0xfe;
    fill_row(0, e);
    fill_row(1, e + 1);
    // Couple (49) and Separate (50) both start disabled, and at most one is enabled below.
    BT_SetDisable(49, 1);
    BT_SetDisable(50, 1);
    const RecombiRow &a = Rows[0].row, &b = Rows[1].row;
    // Both channels must show a file of the same kind, and not the very same file. A still beside
    // a clip enables neither button.
    if (a.kind && a.kind == b.kind && std::strcmp(a.own, b.own)) {
        // Names that differ only in the channel letter are the two halves of one pair: "M0012" and
        // "S0012" enable Separate. "M0012" and "M0013" enable Couple, provided the displayed names
        // differ as well.
        if (!std::strcmp(a.own + 1, b.own + 1))
            BT_SetDisable(50, 0);
        else if (std::strcmp(Rows[0].name, Rows[1].name))
            BT_SetDisable(49, 0);
    }
    return 0;
}

void refill()
{
    LS_ClearData(1);
    recombi_set(Select);
}

int pairrecombination_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_BTNSEL: {
        // A zero ax carries no path, so it is dropped before MsgText is called.
        if (!ax)
            break;
        const char *path = MsgText(ax);
        // The path is compared without the "#*" that ends the button's command in its table. The
        // two texts must be changed together.
        if (!std::strcmp(path, "LOCAL@Pair Recombination@Couple"))
            Couple_PaneID = PaneYesNo_Create("Couple", 1, "Are you sure you want to create a pair file?");
        else if (!std::strcmp(path, "LOCAL@Pair Recombination@Separate"))
            Separate_PaneID = PaneYesNo_Create("Separate", 1, "Are you sure you want to separate the pair\nfile?");
        break;
    }
    case LMSG_PANEQUIT:
        // The test for a nonzero id keeps a quit message with ax 0 from matching when no pane is
        // open.
        if (Couple_PaneID && ax == Couple_PaneID) {
            Couple_PaneID = 0;
            // Only answer 1 sends the command. It names the pair by its even channel counted from
            // 0, so Select 5 sends "Couple#4".
            if (bx == 1)
                Net_SendCommandFormat("put Frame Mem@Clip@Couple#%d", Select & 0xfe);
        } else if (Separate_PaneID && ax == Separate_PaneID) {
            Separate_PaneID = 0;
            if (bx == 1)
                Net_SendCommandFormat("put Frame Mem@Clip@Separate#%d", Select & 0xfe);
        }
        break;
    case LMSG_FMSELCHANGE:
        if (take_channel(ax))
            refill();
        break;
    case LMSG_FMOUTCHANGE:
        // A change on either half concerns both rows, since the buttons depend on comparing them.
        if ((ax & 0xfe) == (Select & 0xfe))
            refill();
        break;
    case LMSG_FMCTRLCHANGE:
        if (bx == 2)
            refill();
        break;
    default: break;
    }
    return 0;
}

int pairrecombination_create(int on)
{
    if (!on) {
        // Leaving the page gives back the Pair button that entering it disabled.
        FM2_PairBtDisable(0);
        return 1;
    }
    FM2_PairBtDisable(1);
    Select = FM2_GetSelect();
    Proc = Select & 1;
    // Forgetting the old ids keeps a pane from an earlier visit from being taken for one of this
    // visit.
    Couple_PaneID = Separate_PaneID = 0;
    recombi_set(Select);
    // Column 3 is headed "Ext" and column 4 "Anc". A heading is emptied where the switcher's mode
    // does not use that column.
    if (!FMCtrl2_IsExtendedCapacity())
        LS_SetHeadStr(1, 3, "");
    if (isSingleProc_DualLink()) {
        LS_SetHeadStr(1, 3, "");
        LS_SetHeadStr(1, 4, "");
    }
    return 0;
}

} // namespace

} // namespace pcfm2

// Channels are counted from 1 in the commands. Select 5 addresses FM6 and PROC2 alone, but FM5 and
// PROC1 in pair mode.
int pc_fmem_reposition_buttons(int select, int proc, int pair)
{
    // Reposition and center address the pair's odd channel in pair mode.
    int p = pair ? 1 : proc + 1, k = pair ? ((select & 0xfe) | 1) : select + 1;
    char cmd[160];
    static const char *const kModes[2] = {"Normal", "Black & White"};
    // Each mode button carries two commands: slot 0 chooses the mode and slot 1 turns on Edit
    // Enable for the processor concerned.
    for (int i = 0; i < 2; i++) {
        std::snprintf(cmd, sizeof cmd, "Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d#%s", k, kModes[i]);
        BT_SetCommand_NoAdd(33 + i, 0, cmd);
        std::snprintf(cmd, sizeof cmd, "Frame Mem@Edit@Composite@Edit Enable@PROC%d#true", p);
        BT_SetCommand_NoAdd(33 + i, 1, cmd);
    }
    std::snprintf(cmd, sizeof cmd, "Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM%d#*", k);
    BT_SetCommand(35, 0, cmd);
    return 0;
}

// Acts only when Normal (33) or Black & White (34) owns the knob column, so another button's knobs
// are not overwritten. Both owners get the same two commands, addressed to the selected channel
// itself.
int pc_fmem_reposition_knobs(int select)
{
    int owner = BT_GetKnobAssign();
    if (owner != 33 && owner != 34)
        return 0;
    char cmd[160];
    std::snprintf(cmd, sizeof cmd, "Frame Mem@Reposition/Lock@Reposition@Reposition@Position H@FM%d", select + 1);
    NB_SetCommand(1, cmd);
    std::snprintf(cmd, sizeof cmd, "Frame Mem@Reposition/Lock@Reposition@Reposition@Position V@FM%d", select + 1);
    NB_SetCommand(2, cmd);
    return 0;
}

// In pair mode either half addresses the pair's first channel: select 4 and 5 both give FM5.
// Without pair, select 5 gives FM6.
int pc_fmem_lock_button(int select, int pair)
{
    char cmd[160];
    int ch = pair ? (select & 0xfe) + 1 : select + 1;
    std::snprintf(cmd, sizeof cmd, "Frame Mem@Reposition/Lock@Lock@Lock@FM%d#Normal", ch);
    return BT_SetCommand_NoAdd(33, 0, cmd);
}

// The pointer refers to the page's own row, so its contents change with the next fill. Any row but
// 0 and 1 gives null.
const RecombiRow *pc_fmem2_recombi_row(int row) { return row == 0 || row == 1 ? &pcfm2::Rows[row].row : nullptr; }
int pc_fmem2_reposition_support() { return pcfm2::RepositionSupport; }

void pc_fmem2_reposlock_Reset()
{
    pcfm2::RepositionSupport = 1;
    pcfm2::Rows[0] = pcfm2::Rows[1] = {};
    pcfm2::Couple_PaneID = pcfm2::Separate_PaneID = 0;
}

const PageProcDef pc_fmem2_repositionlock_reposition = {pcfm2::reposition_proc, pcfm2::reposition_create};
const PageProcDef pc_fmem2_repositionlock_lock = {pcfm2::lock_proc, pcfm2::lock_create};
const PageProcDef pc_fmem2_file_pairrecombination = {pcfm2::pairrecombination_proc,
                                                     pcfm2::pairrecombination_create};
