// Output Assign (7333.101 / .201 / .301): the 48 outputs on the left, the
// re-entry sources or aux buses of the chosen class on the right; Set
// assigns the source at the cursor to the selected output, Inhibit
// inhibits or releases it.
#include "qx2/pages/engsetup/swr/output/swr_output_local.h"

#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace {

using namespace swrout;

// Keeps an output list and a source list in step and sends assignments for the pair at their
// cursors. Tallies enter through outassign_proc, are stored in the shared OutAssign and OutSource
// tables, and then redraw the rows they touch. Selecting an output sends a class message back to
// the page, which refills the source list and puts its cursor on that output's source. Set and
// Inhibit just send commands; the tables follow when the tally returns. Opening sets up rows,
// counts and cursors before the buttons are judged from them.
constexpr int kOutList = 1, kSrcList = 2;
constexpr int kBtnSet = 51, kBtnInhibit = 52;

// The bare path is what a class button reports; the two texts below add the value for the tally
// that shows the class.
constexpr const char *kClassPath = "LOCAL@Engineering Setup@Switcher@Output@Output Assign";
constexpr const char *kClassAux = "LOCAL@Engineering Setup@Switcher@Output@Output Assign#Aux";
constexpr const char *kClassReEntry = "LOCAL@Engineering Setup@Switcher@Output@Output Assign#Re-Entry";
constexpr const char *kSetPath = "LOCAL@Engineering Setup@Switcher@Output@Set";
constexpr const char *kInhibitLocal = "LOCAL@Engineering Setup@Switcher@Output@Inhibit";

// The index texts of the source positions 1-256 (the same for both
// classes).
void init_source_index()
{
    for (int c = 0; c < 2; c++)
        for (int i = 0; i < 256; i++)
            ktr_strncpy(OutSource[c][i].index, NumStr(static_cast<unsigned>(i + 1)), sizeof OutSource[c][i].index);
}

// Grey rule of an output row.
int outassign_row_status(int row)
{
    if (OutAssign[row].inhibit || isLinkB_AssignList(row))
        return 1;
    // With SwrSetup_ModelIn(256), rows 24-47 (outputs 25-48) are grey whatever they hold; row 23
    // is the last that can be free.
    return SwrSetup_ModelIn(256) && row >= 24 ? 1 : 0;
}

// Grey rule of a source row of class cls.
int outassign_src_status(int cls, int index)
{
    // The aux buses (class 1) are not greyed; the tests below concern re-entry sources.
    if (cls != 0)
        return 0;
    // The tests take the source's number text, which need not equal its position in the list.
    const char *number = OutSource[0][index].number;
    return isLinkB_Source(number) || (SwrSetup_ModelIn(256) && isNoAssignSource256(number)) ? 1 : 0;
}

void show_source_row(int cls, int index)
{
    LS_SetData(kSrcList, 0, index, OutSource[cls][index].index);
    LS_SetData(kSrcList, 1, index, OutSource[cls][index].name);
    LS_SetHStatus(kSrcList, index, outassign_src_status(cls, index));
}

void show_source_on_outputs(int cls, const char *number, const char *name)
{
    // Several outputs can carry the same source, so all rows are tried. Class and number together
    // identify it.
    for (int r = 0; r < 48; r++)
        if (OutAssign[r].cls == cls && !std::strcmp(OutAssign[r].source, number))
            LS_SetData(kOutList, 1, r, isDualOr3D() && isLinkB_OutputRow(r) ? BarStr : name);
}

// The source at the cursor of list 2, null when there is none.
const OutSourceEntry *source_at_cursor()
{
    int row = LS_GetNowLine(kSrcList);
    // The cursor may stand in a list that is still empty or shorter than before, so the row is
    // checked against both the stored count and the rows shown.
    if (OutClass < 0 || OutClass > 1 || row < 0 || row >= OutSourceMax[OutClass] || row >= LS_GetNData(kSrcList))
        return nullptr;
    return &OutSource[OutClass][row];
}

void outassign_buttons()
{
    // On a locked setup outassign_create has disabled the buttons, and nothing here may enable
    // them again.
    if (SwrSetup_IsLocked())
        return;
    const int sel = OutAssignSelect;
    const OutSourceEntry *src = source_at_cursor();
    if (SwrSetup_ModelIn(256)) {
        // These outputs cannot be assigned or inhibited, so the source at the cursor does not
        // matter.
        if (sel >= 24) {
            BT_SetDisable(kBtnSet, 1);
            BT_SetDisable(kBtnInhibit, 1);
            return;
        }
        // Enables the button again after a visit to a row from 24 up.
        BT_SetDisable(kBtnInhibit, 0);
        if (OutClass == 1)
            BT_SetDisable(kBtnSet, 0);
        else
            BT_SetDisable(kBtnSet, src && isNoAssignSource256(src->number) ? 1 : 0);
        return;
    }
    // Without dual link or 3D there is no link B to protect, so the buttons keep their state.
    if (!isDualOr3D())
        return;
    // f: the selected output is on link B. g: the source at the cursor is a link B source, which
    // the aux class cannot be.
    const bool f = isLinkB_AssignList(sel) != 0;
    const bool g = OutClass == 0 && src && isLinkB_Source(src->number);
    int set_off = 0, inhibit_off = 0;
    // A link B source blocks Set on any output, and Inhibit too if the output is on link B. With
    // another source, a link B output loses Inhibit but keeps Set below row 24: row 10 can be set,
    // row 30 cannot.
    if (g) {
        set_off = 1;
        inhibit_off = f ? 1 : 0;
    } else if (f) {
        set_off = sel >= 24 ? 1 : 0;
        inhibit_off = 1;
    }
    BT_SetDisable(kBtnSet, set_off);
    BT_SetDisable(kBtnInhibit, inhibit_off);
}

void inject_inhibit_lamp(int row)
{
    char line[128];
    std::snprintf(line, sizeof line, "%s#%s", kInhibitLocal, OutAssign[row].inhibit ? "true" : "false");
    SendDummyTally(line);
}

void outassign_srclist(const char *value)
{
    SourceStored s;
    if (source_store(value, &s) != 0)
        return;
    // A kill value empties the list on screen and leaves no entry to show.
    if (s.kill) {
        LS_ClearData(kSrcList);
        return;
    }
    const OutSourceEntry &e = OutSource[s.cls][s.index];
    // The list shows one class at a time; a source of the other class goes straight to the output
    // names below.
    if (s.cls == OutClass) {
        show_source_row(s.cls, s.index);
        // Sources arrive one by one after opening, so the knob range is set again with each of
        // them.
        NB_SetMinMax(2, 1, OutSourceMax[s.cls]);
        // The list starts empty, so the cursor can reach the selected output's source only once an
        // entry with its number has come in.
        if (!std::strcmp(e.number, OutAssign[OutAssignSelect].source)) {
            LS_SetNowLine(kSrcList, s.index);
            NB_SetVar(2, s.index + 1);
            outassign_buttons();
        }
    }
    // Done for both classes, since outputs of either class are on screen together.
    show_source_on_outputs(s.cls, e.number, e.name);
}

void outassign_outlist(const char *value)
{
    int row = 0;
    int rc = assign_store(value, &row);
    if (rc < 0)
        return;
    // The row is barred and grey, and no source name is looked up.
    if (rc == 1) {
        LS_SetData(kOutList, 1, row, BarStr);
        LS_SetHStatus(kOutList, row, 1);
        return;
    }
    // Judged after assign_store, so that the grey rule sees the new assignment.
    LS_SetHStatus(kOutList, row, outassign_row_status(row));
    // With no name found the column is left alone; show_source_on_outputs fills it when the source
    // arrives.
    if (const char *name = source_name(OutAssign[row].cls, OutAssign[row].source))
        LS_SetData(kOutList, 1, row, name);
}

void outassign_inhibit_tly(const char *value)
{
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[3];
    int n = SplitVars(buf, f, 3);
    int out = 0;
    if (n != 2) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s: %d fields, 2 needed: [%.64s]", kPathInhibit, n, value);
        return;
    }
    if (!read_int(f[0], &out) || out < 1 || out > 48) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s: output [%.32s] outside 1-48", kPathInhibit, f[0]);
        return;
    }
    const int row = out - 1;
    // "5,true" inhibits row 4; any second field other than "true" releases the output.
    OutAssign[row].inhibit = !std::strcmp(f[1], "true") ? 1 : 0;
    // The flag has to be stored first, because the grey rule reads it.
    LS_SetHStatus(kOutList, row, outassign_row_status(row));
    if (LS_IsSelected(kOutList, row))
        inject_inhibit_lamp(row);
}

void outassign_fcoutputassign_tly(const char *path, const char *value)
{
    if (fcoutput_store(path, value) != 0)
        return;
    // Once the value is stored, rows 14-21 (outputs 15-22) are judged again; the other rows keep
    // their status.
    for (int r = 14; r <= 21; r++)
        LS_SetHStatus(kOutList, r, outassign_row_status(r));
    LS_RedrawData(kOutList);
}

void output_reentry_tly(const char *path, const char *value)
{
    int n = reentry_store(path, value);
    // The third column is filled with SwrSetup_ModelIn(256) alone; n is the row, or negative for a
    // refused value.
    if (n >= 0 && SwrSetup_ModelIn(256))
        LS_SetData(kOutList, 2, n, OutAssign[n].reentry);
}

void outassign_class(const char *value)
{
    // Set before anything else, since the rows and the buttons below depend on it. Any value but
    // "Aux" means Re-Entry.
    OutClass = !std::strcmp(value, "Aux") ? 1 : 0;
    SendDummyTally(OutClass ? kClassAux : kClassReEntry);
    // Cleared first, or rows of a longer previous class would remain below the new ones.
    LS_ClearData(kSrcList);
    const int count = OutSourceMax[OutClass];
    for (int i = 0; i < count && i < 256; i++)
        show_source_row(OutClass, i);
    // With no sources yet the range is 1-1, so the maximum does not fall below the minimum.
    NB_SetMinMax(2, 1, count > 0 ? count : 1);
    int cursor = 0;
    const OutAssignRow &sel = OutAssign[OutAssignSelect];
    // The output's source is looked for in its own class; viewing the other class puts the cursor
    // on row 0.
    if (sel.cls == OutClass)
        for (int i = 0; i < count && i < 256; i++)
            if (!std::strcmp(OutSource[OutClass][i].number, sel.source)) {
                cursor = i;
                break;
            }
    LS_SetNowLine(kSrcList, cursor);
    NB_SetVar(2, cursor + 1);
    // Comes last because it reads the source cursor just set.
    outassign_buttons();
}

void outassign_outlistsel(int row)
{
    if (row < 0 || row > 47) {
        Log_Output(3, LOGMOD_SWR_SETUP, "Output Assign: output row %d outside 0-47", row);
        return;
    }
    // Stored before the message goes out, as outassign_class looks up the selected output.
    OutAssignSelect = row;
    // Static, so the texts the message points to outlive this call.
    static const char kAux[] = "Aux", kReEntry[] = "Re-Entry";
    // Takes the same route as a press of the class button, so outassign_class does the refill in
    // both cases.
    SendMessage(LMSG_BTNSEL, MsgArg(kClassPath), MsgArg(OutAssign[row].cls == 1 ? kAux : kReEntry), 0, 0);
    inject_inhibit_lamp(row);
    NB_SetVar(1, row + 1);
    outassign_buttons();
}

void outassign_set()
{
    int row = LS_GetSelected(kSrcList);
    if (row < 0 || OutClass < 0 || OutClass > 1 || row >= OutSourceMax[OutClass]) {
        Log_Output(3, LOGMOD_SWR_SETUP, "Output Assign: Set without a source row (%d)", row);
        return;
    }
    // The last field is 1 for a re-entry source and 9 for an aux bus. Row 4 with aux number "12"
    // sends "5,12,9".
    Net_SendCommandFormat("put %s#%d,%s,%d", kPathAssign, OutAssignSelect + 1, OutSource[OutClass][row].number,
                          OutClass == 0 ? 1 : 9);
}

int outassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax);
        // Drops local tallies, such as the page's own lamp and class texts, and the panel knobs;
        // neither holds switcher data.
        if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common"))
            break;
        char value[1024];
        ktr_strncpy(value, MsgText(bx), sizeof value);
        if (!std::strcmp(path, kPathAssign))
            outassign_outlist(value);
        else if (!std::strcmp(path, kPathSource))
            outassign_srclist(value);
        else if (!std::strcmp(path, kPathInhibit))
            outassign_inhibit_tly(value);
        else if (std::strstr(path, "FC Adjust@Output Assign"))
            outassign_fcoutputassign_tly(path, value);
        else if (!std::strncmp(path, kPathReEntry, std::strlen(kPathReEntry)))
            output_reentry_tly(path, value);
        break;
    }
    case LMSG_LISTSEL: {
        int row = static_cast<int>(bx);
        if (ax == kOutList) {
            outassign_outlistsel(row);
        } else if (ax == kSrcList) {
            // Limits the row to the table size; source_at_cursor later checks it against the
            // sources really present.
            if (row < 0 || row > 255) {
                Log_Output(3, LOGMOD_SWR_SETUP, "Output Assign: source row %d outside 0-255", row);
                break;
            }
            NB_SetVar(2, row + 1);
            outassign_buttons();
        }
        break;
    }
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        char value[64];
        ktr_strncpy(value, bx ? MsgText(bx) : "", sizeof value);
        if (!std::strcmp(path, kClassPath)) {
            outassign_class(value);
        } else if (!std::strcmp(path, kInhibitLocal)) {
            // Sends the opposite of the stored state; the flag itself changes in
            // outassign_inhibit_tly.
            Net_SendCommandFormat("put %s#%d,%s", kPathInhibit, OutAssignSelect + 1,
                                  OutAssign[OutAssignSelect].inhibit ? "false" : "true");
        } else if (!std::strcmp(path, kSetPath)) {
            outassign_set();
        }
        break;
    }
    case LMSG_KNOBVAR: {
        int v = static_cast<int>(bx);
        if (ax == 1) {
            if (v < 1 || v > 48) {
                Log_Output(3, LOGMOD_SWR_SETUP, "Output Assign: Output No %d outside 1-48", v);
                break;
            }
            // The knob moves the list first and then follows the path of a list selection.
            LS_SetNowLine(kOutList, v - 1);
            outassign_outlistsel(v - 1);
        } else if (ax == 2) {
            // The limit is the source count of the class on show, so with no sources even 1 is
            // refused.
            if (v < 1 || v > OutSourceMax[OutClass == 1 ? 1 : 0]) {
                Log_Output(3, LOGMOD_SWR_SETUP,
                           "Output Assign: Source No %d outside 1-%d", v, OutSourceMax[OutClass == 1 ? 1 : 0]);
                break;
            }
            LS_SetNowLine(kSrcList, v - 1);
            outassign_buttons();
        }
        break;
    }
    default: break;
    }
    return 0;
}

int outassign_create(int on)
{
    const int fc = isFcModel(), m256 = SwrSetup_ModelIn(256);
    // Closing removes what opening added, under the same fc and m256 conditions; an item added
    // below needs its remove here.
    if (!on) {
        Net_SendCommandFormat("remove %s", kPathSource);
        Net_SendCommandFormat("remove %s", kPathAssign);
        Net_SendCommandFormat("remove %s", kPathInhibit);
        if (fc)
            for (int k = 0; k < 2; k++)
                Net_SendCommandFormat("remove %s@%s@%d", kPathFcAdjust, "Output Assign", k);
        if (m256)
            for (int n = 0; n < 24; n++)
                Net_SendCommandFormat("remove %s%d", kPathReEntry, n);
        return 0;
    }
    Net_SendCommandFormat("add %s", kPathSource);
    Net_SendCommandFormat("add %s", kPathAssign);
    Net_SendCommandFormat("add %s", kPathInhibit);
    if (fc)
        for (int k = 0; k < 2; k++)
            Net_SendCommandFormat("add %s@%s@%d", kPathFcAdjust, "Output Assign", k);
    // Keeps Aux from the last visit and turns any other value into Re-Entry.
    if (OutClass != 1)
        OutClass = 0;
    SendDummyTally(OutClass == 1 ? kClassAux : kClassReEntry);
    outassign_init_rows();
    for (int r = 0; r < 48; r++)
        LS_SetData(kOutList, 0, r, OutAssign[r].label);
    init_source_index();
    OutAssignSelect = SwitcherOutputNowline >= 0 && SwitcherOutputNowline <= 47 ? SwitcherOutputNowline : 0;
    // Counts start at zero, so entries of an earlier visit are not offered before their tallies
    // return.
    OutSourceMax[0] = OutSourceMax[1] = 0;
    LinkB_Mask = 1;
    if (m256) {
        for (int n = 0; n < 24; n++)
            Net_SendCommandFormat("add %s%d", kPathReEntry, n);
        // The 24 re-entry items cover rows 0-23; the remaining rows show NAStr.
        for (int r = 24; r < 48; r++) {
            ktr_strncpy(OutAssign[r].reentry, NAStr, sizeof OutAssign[r].reentry);
            LS_SetData(kOutList, 2, r, OutAssign[r].reentry);
        }
    }
    // Needs the rows set up by outassign_init_rows, whose inhibit flags the grey rule reads.
    for (int r = 0; r < 48; r++)
        LS_SetHStatus(kOutList, r, outassign_row_status(r));
    TDL_Put(m256 ? 423 : 387, 240, G_hidariya);
    NB_SetMinMax(1, 1, 48);
    LS_SetNowLine(kOutList, OutAssignSelect);
    NB_SetVar(1, OutAssignSelect + 1);
    NB_SetVar(2, 1);
    // In these models button 53 stays enabled if the active line is not 6, isFCBoardExist(1) holds
    // and 3D is off. Models outside 64, 128 and 256 have it cut off.
    if (SwrSetup_ModelIn(64 | 128)) {
        if (SYS_RefSwrActiveLine == 6 || !isFCBoardExist(1) || SwrSetup_3D())
            BT_SetDisable(53, 1);
    } else if (!m256) {
        BT_SetCutoff(53, 1);
    }
    outassign_buttons();
    // outassign_buttons does nothing on a locked setup, so buttons 49-52 are disabled here.
    if (SwrSetup_IsLocked())
        for (int id = 49; id <= 52; id++)
            BT_SetDisable(id, 1);
    return 0;
}

} // namespace

const PageProcDef pc_engsetup_switcher_output_assign = {outassign_proc, outassign_create};
