// The Animation Record page (2151.0) of the first frame-memory
// generation: records a run of frozen frames from a processor's input into
// still registers. The name shown comes from the switcher; the duration is
// a number of frames (0 records every free register).
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm_local.h"
#include "qx2/framemem/pc_fm2_still.h"

#include "qx2/draw/window.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pcfm {

namespace {

// What the switcher last reported for one processor; index 0 stands for PROC1. Both flags change
// only when a notification arrives or on a reset. A button press just sends a command, and the
// page follows when the tally comes back.
struct AnimationProc {
    int box_mask;
    int freeze_enable;
};
AnimationProc Animation[2];
// Recomputed when a Freeze Enable tally arrives for the processor being recorded. A Box Mask tally
// updates its stored flag but does not touch this.
int RecordEnable = 0;
int AnmFrameNum = 0;
char AnmFileName[12];

// The processor a record command addresses: PROC1 drives a pair.
int record_proc() { return FM_IsPair() ? 1 : Proc + 1; }
// The processor whose Box Mask counts: PROC1 while the masks are linked.
int mask_proc() { return FreezeMaskLink ? 1 : Proc + 1; }

// Free registers a recording may fill.
int record_max() { return FM_IsPair() ? SYS_StoreFree / 2 : SYS_StoreFree; }

// The first character of the stored name is not shown, so "Mabc" is drawn as "abc". The empty test
// is needed because AnmFileName + 1 would otherwise point past the terminator.
void draw_name() { pc_fmem_anim_draw_name(AnmFileName[0] ? AnmFileName + 1 : ""); }

void draw_duration()
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", AnmFrameNum);
    // A count of 0 is drawn as "Undefined", since it stands for no limit entered rather than for
    // no frames.
    pc_fmem_anim_draw_duration(AnmFrameNum ? text : "Undefined");
}

void rec_enable_tally(int on)
{
    SendDummyTally(on ? "LOCAL@Animation@RecEnable#true" : "LOCAL@Animation@RecEnable#false");
}

// The processor number after a notification's prefix: exactly 1 or 2.
int proc_after(const char *path, size_t len)
{
    const char *p = path + len;
    // The test of p[1] refuses longer numbers such as "12". Callers index Animation[n - 1] without
    // a check of their own, so nothing but 1, 2 or -1 may leave here.
    if ((p[0] == '1' || p[0] == '2') && !p[1])
        return p[0] - '0';
    Log_Output(3, LOGMOD_FMEM, "%.80s: processor \"%.16s\" is neither 1 nor 2", path, p);
    return -1;
}

void freeze_enable_tally(int n, const char *value)
{
    // The flag is kept for either processor, but only a tally of the processor that record
    // commands address goes on to the buttons. With a pair, a PROC2 tally ends at the next test.
    Animation[n - 1].freeze_enable = value[0] == 't';
    if (n != record_proc())
        return;
    // The mask tested may belong to the other processor: with the masks linked and PROC2 selected
    // alone, the freeze flag is PROC2's and the mask flag is PROC1's.
    if (value[0] == 't' && !Animation[mask_proc() - 1].box_mask) {
        rec_enable_tally(1);
        RecordEnable = 1;
        // With no free register, buttons 49 and 50 stay grey even though recording is enabled.
        BT_SetDisable(49, SYS_StoreFree == 0);
        BT_SetDisable(50, SYS_StoreFree == 0);
    } else {
        rec_enable_tally(0);
        RecordEnable = 0;
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
    }
}

int name_tally(int n, const char *value)
{
    if (n != record_proc())
        return 0;
    char buf[64];
    char *fields[3];
    ktr_strncpy(buf, value, sizeof buf);
    // Any result other than two fields leaves the old name in place. The second field is the name;
    // the first is not used.
    if (SplitVars(buf, fields, 3) != 2) {
        Log_Output(3, LOGMOD_FMEM, "Record Name: \"%.40s\" is not two fields", value);
        return -1;
    }
    ktr_strncpy(AnmFileName, fields[1], sizeof AnmFileName);
    draw_name();
    return 0;
}

int record_notify(const char *path, const char *value)
{
    size_t len;
    if (!std::strcmp(path, "Frame Mem@Edit@Freeze@Mask Link")) {
        FreezeMaskLink = value[0] == 't';
        return 0;
    }
    if (starts(path, "Frame Mem@Edit@Freeze@Freeze Enable@PROC", &len)) {
        int n = proc_after(path, len);
        if (n > 0)
            freeze_enable_tally(n, value);
        return n > 0 ? 0 : -1;
    }
    if (starts(path, "Frame Mem@Edit@Freeze@Box Mask@PROC", &len)) {
        int n = proc_after(path, len);
        if (n > 0)
            Animation[n - 1].box_mask = value[0] == 't';
        return n > 0 ? 0 : -1;
    }
    if (starts(path, "Frame Mem@Animation@Record@Name@PROC", &len)) {
        int n = proc_after(path, len);
        return n > 0 ? name_tally(n, value) : -1;
    }
    return 0;
}

// Works as a toggle on RecordEnable, but changes no state itself: the commands go out, and
// freeze_enable_tally sets RecordEnable from the answer.
int animation_recenable_sel()
{
    int p = record_proc();
    if (RecordEnable) {
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@Freeze Enable@PROC%d#false", p);
        return 0;
    }
    // The mask is cleared ahead of the freeze command because freeze_enable_tally looks at the
    // mask flag stored at the moment the freeze tally arrives. In the reverse order it could still
    // see the mask on and leave recording disabled.
    int mask = mask_proc();
    if (Animation[mask - 1].box_mask)
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@Box Mask@PROC%d#false", mask);
    Net_SendCommandFormat("put Frame Mem@Edit@Freeze@Freeze Enable@PROC%d#true", p);
    return 0;
}

void duration_entered(const void *value)
{
    if (!value)
        return;
    double v = *static_cast<const double *>(value);
    // Written as a negated range test so that a NaN, for which both comparisons are false, is
    // refused too.
    if (!(v >= 0 && v <= record_max())) {
        Log_Output(3, LOGMOD_FMEM, "Duration: %g frames refused", v);
        return;
    }
    // Fractions are cut off: 12.7 becomes 12, and 0.5 becomes 0, which means every free register.
    AnmFrameNum = static_cast<int>(std::floor(v));
    draw_duration();
}

int animation_duration_sel()
{
    RefreshScreen();
    char max[16];
    std::snprintf(max, sizeof max, "%d", record_max());
    return CreateWindow(2, "Duration", "0", max, 0, WinValueFn{duration_entered});
}

int animation_record_sel(const char *what)
{
    // A duration of 0 is replaced by the current maximum. With 9 free registers that is 9 frames
    // for a single still but 4 for a pair, as record_max halves with integer division.
    int frames = AnmFrameNum ? AnmFrameNum : record_max();
    // A pair is always sent to PROC1, with the lowest bit of the selection cleared: selection 5
    // goes out as 4. Record and Stop send the same fields and differ only in the word put into the
    // path.
    if (FM_IsPair())
        Net_SendCommandFormat("put Frame Mem@Animation@Record@%s@PROC%d#0,%d,%d", what, 1, frames, Select & 0xfe);
    else
        Net_SendCommandFormat("put Frame Mem@Animation@Record@%s@PROC%d#0,%d,%d", what, Proc + 1, frames, Select);
    return 0;
}

int record_proc_msg(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            record_notify(MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        if (!std::strcmp(path, "LOCAL@Animation@RecEnable"))
            animation_recenable_sel();
        else if (!std::strcmp(path, "LOCAL@Animation@Duration"))
            animation_duration_sel();
        else if (!std::strcmp(path, "LOCAL@Animation@Record"))
            animation_record_sel("Record");
        else if (!std::strcmp(path, "LOCAL@Animation@Stop"))
            animation_record_sel("Stop");
        break;
    }
    case LMSG_FMSELCHANGE:
        if (ax < 0 || ax > 7)
            break;
        take_select(static_cast<int>(ax));
        // Box Mask goes ahead of Freeze Enable, since freeze_enable_tally judges the mask flag it
        // finds already stored.
        Net_SendCommandFormat("add Frame Mem@Edit@Freeze@Box Mask@PROC%d", Proc + 1);
        Net_SendCommandFormat("add Frame Mem@Edit@Freeze@Freeze Enable@PROC%d", Proc + 1);
        break;
    default: break;
    }
    return 0;
}

int record_create(int on)
{
    if (!on) {
        Net_SendCommand("remove Frame Mem@Animation@Record@Name@PROC1");
        Net_SendCommand("remove Frame Mem@Animation@Record@Name@PROC2");
        return 1;
    }
    take_select(FM_GetSelect());
    Net_SendCommand("add Frame Mem@Animation@Record@Name@PROC1");
    Net_SendCommand("add Frame Mem@Animation@Record@Name@PROC2");
    pc_fmem_anim_draw_table();
    draw_name();
    draw_duration();
    // This only greys the buttons. Enabling them is left to freeze_enable_tally, which also weighs
    // the freeze and mask flags.
    if (SYS_StoreFree == 0) {
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
    }
    return 0;
}

} // namespace

// Clears the stored state without drawing or sending anything. FreezeMaskLink is shared with the
// Freeze and Composite pages and is cleared by edit_Reset instead.
void animation_Reset()
{
    Animation[0] = Animation[1] = {};
    RecordEnable = 0;
    AnmFrameNum = 0;
    AnmFileName[0] = 0;
}

} // namespace pcfm

FmRecordState pc_fmem_record_state()
{
    using namespace pcfm;
    return {{Animation[0].box_mask, Animation[1].box_mask},
            {Animation[0].freeze_enable, Animation[1].freeze_enable},
            RecordEnable,
            AnmFrameNum,
            AnmFileName};
}

const PageProcDef pc_fmem_animation_record = {pcfm::record_proc_msg, pcfm::record_create};
