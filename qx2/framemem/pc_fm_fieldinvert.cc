// The Field Invert page 2117.0 of the first frame-memory generation: the
// operator marks stills in the FM object's field-invert grid and presses
// Field Invert; the page sends the marked registers to the switcher as
// bitmaps, one bank of 128 at a time, with a progress pane and a time-out
// on the switcher's reports.
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm_local.h"
#include "qx2/framemem/fieldinvert_run.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <cstring>

namespace pcfm {

namespace {

constexpr char kFieldInvert[] = "Frame Mem@Recall@Field Invert";
constexpr char kPair[] = "Frame Mem@Recall@Recall Thumbnail@Pair";

// The page's own counters, pane and time-out of the run.
FieldInvertRun Run = {};
// The entry the selected channel was last seen showing (-1 none). A touch
// makes the FM object frame the touched entry; the mark and the frame go
// back to this one, the still on air when the touch arrives.
int OnAirID = -1;

bool has_register(int e) { return FM_GetRegID(e) >= 0; }

// Greys Field Invert without marks and lights Select All when every entry
// with a register is marked.
void recall_fieldinvert_buttons()
{
    int n = FM_GetRegMax(), marked = 0;
    bool all = n > 0;
    for (int e = 0; e < n; e++) {
        if (!has_register(e))
            continue;
        if (FM_GetRegSelect(e))
            marked++;
        else
            all = false;
    }
    SendDummyTally(all ? "LOCAL@Frame Mem@Recall@Field Invert@Select All#true"
                       : "LOCAL@Frame Mem@Recall@Field Invert@Select All#false");
    BT_SetDisable(49, marked ? 0 : 1);
}

// Outside pair mode the grid frames the entry the selected channel shows.
void recall_fieldinvert_setrecall()
{
    if (!FM_IsPair()) {
        const FMOutEntry *o = FM_GetOutFilename(Select);
        for (int e = 0; o && o->name[0] && e < FM_GetRegMax(); e++) {
            const char *name = FM_GetRegFilename(e);
            if (name && !std::strcmp(name, o->name)) {
                FISelID = OnAirID = e;
                ktr_strncpy(FIRegName, name, sizeof FIRegName);
                FM_SetRegFIRedraw();
            }
        }
    }
    recall_fieldinvert_buttons();
}

void mark(const char *name)
{
    recall_touched(name);
    if (FM_IsPair())
        return;
    if (FISelID != OnAirID) {
        FISelID = OnAirID;
        FM_SetRegFIRedraw();
    }
    if (FISelID < 0 || FISelID >= FM_GetRegMax())
        return;
    const char *chosen = FM_GetRegFilename(FISelID);
    ktr_strncpy(FIRegName, chosen ? chosen : "", sizeof FIRegName);
    FM_SetRegSelect(FISelID, FM_GetRegSelect(FISelID) ? 0 : 1);
    recall_fieldinvert_buttons();
}

void select_all()
{
    int n = FM_GetRegMax();
    bool all = true;
    for (int e = 0; e < n; e++)
        if (has_register(e) && !FM_GetRegSelect(e))
            all = false;
    FM_SetRegSelect(-1, all ? 0 : 1);
    recall_fieldinvert_buttons();
}

int field_invert()
{
    if (FieldInvert_Begin(Run) < 0)
        return -1;
    for (int e = 0; e < FM_GetRegMax(); e++)
        if (FM_GetRegSelect(e))
            FieldInvert_Mark(Run, FM_GetRegID(e));
    return FieldInvert_Start(Run);
}

void elapsed(intptr_t ms)
{
    if (!FieldInvert_Elapsed(Run, ms))
        return;
    recall_fieldinvert_buttons();
    Pane_Quit(Run.pane);
    Run.pane = 0;
    PaneMessage_Create("Field Invert", 2, "Time out.");
}

int fieldinvert_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_PANEDONE: elapsed(ax); break;
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        if (!std::strcmp(path, kPair)) {
            if (value[0] == 't')
                Net_SendCommandFormat("put %s#false", kPair);
        } else if (!std::strcmp(path, kFieldInvert)) {
            FieldInvert_Report(Run, value, recall_fieldinvert_buttons);
        }
        break;
    }
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        if (!std::strcmp(path, "LOCAL@Frame Mem@Recall@Field Invert@Field Invert"))
            field_invert();
        else if (!std::strcmp(path, "LOCAL@Frame Mem@Recall@Field Invert@Select All"))
            select_all();
        break;
    }
    case LMSG_FMREGSEL:
        if (cx)
            mark(MsgText(cx));
        break;
    case LMSG_FMSELCHANGE:
        take_select(static_cast<int>(ax));
        recall_fieldinvert_setrecall();
        break;
    case LMSG_FMPAIRCHANGE:
        FISelID = OnAirID = -1;
        FIRegName[0] = 0;
        recall_fieldinvert_setrecall();
        break;
    case LMSG_FMOUTCHANGE:
    case LMSG_FMCTRLCHANGE: recall_fieldinvert_setrecall(); break;
    default: break;
    }
    return 0;
}

int fieldinvert_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kFieldInvert);
        return 1;
    }
    take_select(FM_GetSelect());
    Net_SendCommandFormat("read %s", kPair);
    Net_SendCommandFormat("add %s", kFieldInvert);
    FISelID = OnAirID = -1;
    FIRegName[0] = 0;
    return 0;
}

} // namespace

void fieldinvert_Reset()
{
    Run = {};
    OnAirID = -1;
}

} // namespace pcfm

const PageProcDef pc_fmem_recall_fieldinvert = {pcfm::fieldinvert_proc, pcfm::fieldinvert_create};
