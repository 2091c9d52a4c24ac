// The Switcher Output page (7333.100 / .200 / .300): the 48 outputs with
// their sources, the reference output phase on the models without format
// converters, the converter output labels and, on model 256, the re-entry
// primaries; jumps to the Output sub pages.
#include "qx2/pages/engsetup/swr/output/swr_output_local.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace {

using namespace swrout;

// These must match the list ids in the definition tables.
constexpr int kOutList = 1, kPhaseList = 2;

// Grey status of an output row on this page.
int output_row_status(int row)
{
    if (isDualOr3D() && isLinkB_AssignList(row))
        return 1;
    // Re-entry primaries exist for rows 0-23, so on model 256 outputs 25-48 are greyed.
    return SwrSetup_ModelIn(256) && row >= 24 ? 1 : 0;
}

// Every output of class cls carrying source `number` shows the name, or
// "--" on a link-B output.
void show_source_on_outputs(int cls, const char *number, const char *name)
{
    // One source can feed several outputs, so the loop does not stop at the first match. The class
    // is compared too, because a number identifies a source just within its class.
    for (int r = 0; r < 48; r++)
        if (OutAssign[r].cls == cls && !std::strcmp(OutAssign[r].source, number))
            LS_SetData(kOutList, 1, r, isDualOr3D() && isLinkB_OutputRow(r) ? BarStr : name);
}

void output_srclist(const char *value)
{
    SourceStored s;
    // After KILL the names on screen stay until new sources or assignments arrive.
    if (source_store(value, &s) != 0 || s.kill)
        return;
    // The name is taken from the table and not from the value, since source_store may have added a
    // "1" or shortened it.
    const OutSourceEntry &e = OutSource[s.cls][s.index];
    show_source_on_outputs(s.cls, e.number, e.name);
}

void output_outlist(const char *value)
{
    int row = 0;
    int rc = assign_store(value, &row);
    if (rc < 0)
        return;
    // The cursor row may have changed class, and OutClass has to follow it.
    if (row == SwitcherOutputNowline)
        OutClass = OutAssign[row].cls;
    if (rc == 1) {
        LS_SetData(kOutList, 1, row, BarStr);
        LS_SetHStatus(kOutList, row, 1);
        return;
    }
    // Worked out again on each assignment, because in dual link or 3D the new source may itself be
    // on link B.
    LS_SetHStatus(kOutList, row, output_row_status(row));
    // The assignment can arrive before its source is known. The cell is then left alone, and
    // output_srclist fills in the name when the source comes.
    if (const char *name = source_name(OutAssign[row].cls, OutAssign[row].source))
        LS_SetData(kOutList, 1, row, name);
}

void output_fcoutputassign_tally(const char *path, const char *value)
{
    if (fcoutput_store(path, value) != 0)
        return;
    // The store has just rewritten the labels of these rows, outputs 15-22.
    for (int r = 14; r <= 21; r++)
        LS_SetHStatus(kOutList, r, 0);
    // The texts are not handed over again: output_create gave the list the label buffers that
    // fcoutput_store rewrites, so a redraw is requested instead.
    LS_RedrawData(kOutList);
}

void output_reentry_tly(const char *path, const char *value)
{
    int n = reentry_store(path, value);
    // The row text is stored on any model, but column 2 exists just in the list used for model
    // 256.
    if (n >= 0 && SwrSetup_ModelIn(256))
        LS_SetData(kOutList, 2, n, OutAssign[n].reentry);
}

void output_phase_tly(int line, const char *value)
{
    double v = 0;
    bool ok = false;
    // Line takes whole numbers and Time takes a fraction, so "3.25" is refused for Line and
    // accepted for Time.
    if (line) {
        int iv = 0;
        ok = read_int(value, &iv);
        v = iv;
    } else {
        ok = read_decimal(value, &v);
    }
    if (!ok) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s: not a number: [%.32s]", line ? kPathLine : kPathTime, value);
        return;
    }
    char *text = line ? SwitcherOutputSettingLine : SwitcherOutputSettingTime;
    // The precisions keep each text within 16 bytes: 12 + " H" or 11 + " us", plus the end. The
    // list shows the digits as notified, while the knob gets the parsed number.
    std::snprintf(text, 16, line ? "%.12s H" : "%.11s us", value);
    NB_SetDispVar(line ? 2 : 3, v);
    LS_SetData(kPhaseList, 1, line ? 0 : 1, text);
}

// The output at row (0-47) becomes the cursor row.
void select_output(int row)
{
    SwitcherOutputNowline = row;
    OutClass = OutAssign[row].cls;
}

int output_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax);
        // Commands of the page's own LOCAL buttons and the knob paths are not switcher
        // notifications.
        if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common"))
            break;
        char value[1024];
        ktr_strncpy(value, MsgText(bx), sizeof value);
        // Fixed paths are compared whole. Converter and re-entry paths end in an index, so they
        // are matched by part and their store checks the rest.
        if (!std::strcmp(path, kPathAssign))
            output_outlist(value);
        else if (!std::strcmp(path, kPathSource))
            output_srclist(value);
        else if (!std::strcmp(path, kPathLine))
            output_phase_tly(1, value);
        else if (!std::strcmp(path, kPathTime))
            output_phase_tly(0, value);
        else if (std::strstr(path, "FC Adjust@Output Assign"))
            output_fcoutputassign_tally(path, value);
        else if (!std::strncmp(path, kPathReEntry, std::strlen(kPathReEntry)))
            output_reentry_tly(path, value);
        break;
    }
    case LMSG_LISTSEL: {
        int row = static_cast<int>(bx);
        if (ax != kOutList)
            break;
        if (row < 0 || row > 47) {
            Log_Output(3, LOGMOD_SWR_SETUP, "Output: list row %d outside 0-47", row);
            break;
        }
        select_output(row);
        // List and Output No knob show the same output; whichever is moved sets the other. Rows
        // count from 0 and the knob from 1.
        NB_SetVar(1, row + 1);
        break;
    }
    case LMSG_KNOBVAR: {
        int v = static_cast<int>(bx);
        if (ax == 1) {
            if (v < 1 || v > 48) {
                Log_Output(3, LOGMOD_SWR_SETUP, "Output: Output No %d outside 1-48", v);
                break;
            }
            LS_SetNowLine(kOutList, v - 1);
            select_output(v - 1);
        } else if (ax == 2) {
            // The knob limits are checked again here, together with the lock, before anything is
            // sent. Converter models have no phase setting.
            if (isFcModel() || SwrSetup_IsLocked() || v < -90 || v > 90) {
                Log_Output(3, LOGMOD_SWR_SETUP, "Output: Line %d refused", v);
                break;
            }
            // Nothing is stored at this point; the list text changes when output_phase_tly
            // receives the notified value.
            Net_SendCommandFormat("put %s#%d", kPathLine, v);
        }
        break;
    }
    case LMSG_KNOBFVAR: {
        if (ax != 3 || !bx)
            break;
        // For this message bx is the address of a double, hence the null test above.
        double v = *reinterpret_cast<const double *>(bx);
        // Written as a negated range so that a NaN, which fails both comparisons, is refused as
        // well.
        if (isFcModel() || SwrSetup_IsLocked() || !(v >= -32 && v <= 96)) {
            Log_Output(3, LOGMOD_SWR_SETUP, "Output: Time %.2f refused", v);
            break;
        }
        Net_SendCommandFormat("put %s#%.2f", kPathTime, v);
        break;
    }
    default: break;
    }
    return 0;
}

int output_create(int on)
{
    const int fc = isFcModel(), m256 = SwrSetup_ModelIn(256);
    // Each path added below must be removed here under the same model condition, or its
    // notifications would go on after the page closes.
    if (!on) {
        Net_SendCommandFormat("remove %s", kPathSource);
        Net_SendCommandFormat("remove %s", kPathAssign);
        if (fc) {
            // Converters 0 and 1 are the ones whose output can be chosen on this page. The path
            // built here equals kPathFcOut plus the index.
            for (int k = 0; k < 2; k++)
                Net_SendCommandFormat("remove %s@%s@%d", kPathFcAdjust, "Output Assign", k);
        } else {
            Net_SendCommandFormat("remove %s", kPathLine);
            Net_SendCommandFormat("remove %s", kPathTime);
        }
        if (m256)
            for (int n = 0; n < 24; n++)
                Net_SendCommandFormat("remove %s%d", kPathReEntry, n);
        return 0;
    }
    Net_SendCommandFormat("add %s", kPathSource);
    Net_SendCommandFormat("add %s", kPathAssign);
    if (fc) {
        for (int k = 0; k < 2; k++)
            Net_SendCommandFormat("add %s@%s@%d", kPathFcAdjust, "Output Assign", k);
    } else {
        Net_SendCommandFormat("add %s", kPathLine);
        Net_SendCommandFormat("add %s", kPathTime);
    }
    // Must come before the loop that hands the labels to the list, so that no old converter label
    // is shown.
    outassign_init_rows();
    for (int r = 0; r < 48; r++)
        LS_SetData(kOutList, 0, r, OutAssign[r].label);
    OutAssignSelect = 0;
    // Sources of an earlier visit are forgotten; names come from the notifications that follow the
    // add.
    OutSourceMax[0] = OutSourceMax[1] = 0;
    // Shared with the link-B tests, so it is set on each creation: flag bit 0 then counts and bit
    // 1 does not.
    LinkB_Mask = 1;
    if (m256) {
        for (int n = 0; n < 24; n++)
            Net_SendCommandFormat("add %s%d", kPathReEntry, n);
        // Indexes 24 and up get no re-entry notification, so their text and grey status are set
        // once here.
        for (int r = 24; r < 48; r++) {
            ktr_strncpy(OutAssign[r].reentry, NAStr, sizeof OutAssign[r].reentry);
            LS_SetData(kOutList, 2, r, OutAssign[r].reentry);
            LS_SetHStatus(kOutList, r, 1);
        }
    }
    if (SwrSetup_ModelIn(64 | 128 | 256)) {
        // On these models the FC Adjust button stays in place but cannot be used without the first
        // converter board, in 3D mode or at active line code 6.
        if (SYS_RefSwrActiveLine == 6 || !isFCBoardExist(1) || SwrSetup_3D())
            BT_SetDisable(54, 1);
    } else if (SwrSetup_ModelIn(512 | 1024)) {
        BT_SetCutoff(54, 1);
    } else {
        BT_SetCutoff(54, 1);
        // The page row brings no knobs for this variant. When locked, the table with Output No
        // alone is used, which leaves out Line and Time.
        NB_Create(SwrSetup_IsLocked() ? nb_engsetup_switcher_output2 : nb_engsetup_switcher_output,
                  reinterpret_cast<intptr_t>(""));
        LS_SetData(kPhaseList, 0, 0, "Ref Output Phase");
        LS_SetData(kPhaseList, 0, 1, "");
    }
    // The cursor row is kept between visits, so it is brought into range before it is used as a
    // list row.
    if (SwitcherOutputNowline > 47 || SwitcherOutputNowline < 0)
        SwitcherOutputNowline = 0;
    NB_SetMinMax(1, 1, 48);
    LS_SetNowLine(kOutList, SwitcherOutputNowline);
    NB_SetVar(1, SwitcherOutputNowline + 1);
    return 0;
}

} // namespace

const PageProcDef pc_engsetup_switcher_output = {output_proc, output_create};
