// Simple P/P Re-Entry Assign (7333.8, switcher type 256): the primary
// input on which each of outputs 1-24 re-enters the switcher. Only outputs
// that carry a P/P bus output can be re-entered.
#include "qx2/pages/engsetup/swr/fc/swr_outfc_local.h"
#include "qx2/pages/engsetup/swr/input/swr_input_local.h"
#include "qx2/pages/engsetup/swr/output/swr_output_local.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace swrout_reentry {

namespace {

// Keeps a table of 24 outputs in step with three things: the source assigned to each output, the
// name of that source, and the primary on which the output re-enters. The source name decides
// whether a row is usable, and the selected row's usability decides whether Set and Clear are
// enabled. Set and Clear merely send a put command; the list changes when the matching
// notification reaches reentry_tly. The rows of swrout::OutAssign are shared with other output
// code, and create resets the first 24 of them.
constexpr const char *who = "Re-Entry Assign";
constexpr int kOutList = 1, kPortList = 2;
constexpr int kRows = 24, kPorts = 50;

// Display text per primary, filled by create. The longest, "Primary 49", needs 11 bytes with its
// end, so 12 are enough.
char OutPortAssign[kPorts][12];
// Compared in full and with case, so a source under any other name leaves its output greyed.
constexpr const char *OutSourceStr[8] = {
    "P/P PGM1", "P/P PGM2", "P/P PGM3", "P/P PGM4", "P/P PVW", "P/P CLEAN", "P/P K-PVW1", "P/P K-PVW2",
};
int OutAssignEnable[kRows];
// 1 while the row has a primary, which means there is something to clear.
int ReEntryAssignClear[kRows];
int ReEntryAssignSelect = 0;

bool is_pp_name(const char *name)
{
    for (const char *s : OutSourceStr)
        if (!std::strcmp(s, name))
            return true;
    return false;
}

// Output row r after a change of its source: its name in column 1 and,
// as the name is a P/P bus output or not, the row usable or greyed.
void show_source(int r)
{
    // Rows count from 0 but the lookup takes an output number from 1. An unknown name leaves the
    // row as it was.
    const char *name = swroutfc::output_source_name(r + 1);
    if (!name)
        return;
    LS_SetData(kOutList, 1, r, name);
    OutAssignEnable[r] = is_pp_name(name) ? 1 : 0;
    LS_SetHStatus(kOutList, r, OutAssignEnable[r] ? 0 : 1);
}

void buttondisp()
{
    // Under the setup lock the buttons keep their present state; create has disabled both.
    if (SwrSetup_IsLocked())
        return;
    int on = OutAssignEnable[ReEntryAssignSelect];
    BT_SetDisable(51, on ? 0 : 1);
    BT_SetDisable(52, on ? 0 : 1);
}

void reentry_tly(const char *path, const char *value)
{
    int r = 0, v = 0;
    if (swrin_local::number_after(path, swrout::kPathReEntry, &r) < 0 || r < 0 || r >= kRows) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s: %.96s is not an output row 0-23", who, path);
        return;
    }
    if (swrin_local::read_int(value, &v) < 0 || v < 0 || v >= kPorts) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s: row %d primary \"%.16s\" is not 0-49", who, r, value);
        return;
    }
    // Value 5 for row 3 shows "Primary 5" beside output 4. Value 0 shows "No Assign" and drops the
    // flag, so Clear has nothing to send.
    LS_SetData(kOutList, 2, r, OutPortAssign[v]);
    ReEntryAssignClear[r] = v != 0;
    if (r == ReEntryAssignSelect)
        buttondisp();
}

// Outputs fed by FC outputs 1 and 2 are labelled with the converter.
void fcout_tly(const char *path, const char *value)
{
    int i = 0, b = 0;
    if (swroutfc::fcout_offset(path, value, 4, &i, &b, who) < 0)
        return;
    // The offset counts from output 15: offset 2 for FC output 1 means row 16, labelled "17
    // (FC1)".
    swrout::FCOutSelect[i] = b;
    // All eight labels go back to plain numbers first; otherwise the output a converter has just
    // left would keep its FC mark.
    for (int r = 14; r <= 21; r++)
        ktr_strncpy(swrout::OutAssign[r].label, NumStr(static_cast<unsigned>(r + 1)), sizeof swrout::OutAssign[r].label);
    if (isFCBoardExist(1) && isOutBoardExist(1))
        for (int k = 0; k < 2; k++) {
            // Both converters are marked again from the store, because the reset above also wiped
            // the one this message is not about. If both hold the same offset, FC2 is written last
            // and stays.
            int o = swrout::FCOutSelect[k];
            if (o >= 0 && o <= 7)
                std::snprintf(swrout::OutAssign[14 + o].label, sizeof swrout::OutAssign[14 + o].label, "%d (FC%d)",
                              15 + o, k + 1);
        }
    for (int r = 14; r <= 21; r++)
        LS_SetData(kOutList, 0, r, swrout::OutAssign[r].label);
}

void command(const char *path, const char *value)
{
    if (!std::strcmp(path, swrout::kPathAssign)) {
        int row = 0;
        if (swroutfc::assign_store(value, 1, kRows, &row, who) == 0) {
            show_source(row);
            if (row == ReEntryAssignSelect)
                buttondisp();
        }
    } else if (!std::strcmp(path, swrout::kPathSource)) {
        swrout::SourceStored s{};
        // A refused value or a kill result gives no name to show.
        if (swrout::source_store(value, &s) < 0 || s.kill)
            return;
        for (int r = 0; r < kRows; r++) {
            const swrout::OutAssignRow &a = swrout::OutAssign[r];
            // One source may feed several outputs, so every row with the same class and number is
            // refreshed.
            if (a.cls == s.cls && !std::strcmp(a.source, swrout::OutSource[s.cls][s.index].number))
                show_source(r);
        }
        buttondisp();
    } else if (!std::strncmp(path, swrout::kPathReEntry, std::strlen(swrout::kPathReEntry))) {
        reentry_tly(path, value);
    } else if (std::strstr(path, "FC Adjust@Output Assign")) {
        fcout_tly(path, value);
    }
}

void select_output(int r)
{
    ReEntryAssignSelect = r;
    buttondisp();
}

void button_sel(const char *path)
{
    int r = ReEntryAssignSelect;
    if (!std::strcmp(path, "LOCAL@ReEntry Assign@Set")) {
        // Row 0, "No Assign", is a valid choice and sends the same command as Clear.
        int p = LS_GetSelected(kPortList);
        if (p < 0 || p >= kPorts) {
            // No primary chosen: nothing to assign.
            Log_Output(3, LOGMOD_SWR_SETUP, "%s: Set on output %d with no primary chosen", who, r + 1);
            return;
        }
        // Checked here as well as by the greyed button, so a Set message for an output without a
        // P/P bus source sends nothing.
        if (!OutAssignEnable[r])
            return;
        Net_SendCommandFormat("put %s%d#%d", swrout::kPathReEntry, r, p);
    } else if (!std::strcmp(path, "LOCAL@ReEntry Assign@Clear")) {
        if (OutAssignEnable[r] && ReEntryAssignClear[r])
            Net_SendCommandFormat("put %s%d#0", swrout::kPathReEntry, r);
    }
}

int proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: swroutfc::on_notification(ax, bx, command); break;
    case LMSG_BTNSEL:
        if (ax)
            button_sel(MsgText(ax));
        break;
    case LMSG_KNOBVAR:
        // Knob 1 counts outputs from 1, so value 5 selects row 4. Knob 2 below needs no shift.
        if (ax == 1 && bx >= 1 && bx <= kRows) {
            LS_SetNowLine(kOutList, static_cast<int>(bx) - 1);
            select_output(static_cast<int>(bx) - 1);
        } else if (ax == 2 && bx >= 0 && bx < kPorts) {
            LS_SetNowLine(kPortList, static_cast<int>(bx));
        }
        break;
    case LMSG_LISTSEL:
        if (ax == kOutList && bx >= 0 && bx < kRows) {
            // The reverse of the knob case: a touched row moves the knob, so both show the same
            // output.
            NB_SetVar(1, static_cast<double>(bx + 1));
            select_output(static_cast<int>(bx));
        } else if (ax == kPortList && bx >= 0 && bx < kPorts) {
            NB_SetVar(2, static_cast<double>(bx));
        }
        break;
    default: break;
    }
    return 0;
}

void addorrm(const char *verb)
{
    // Add and remove run through this one list, so whatever is subscribed on opening is also
    // dropped on closing.
    Net_SendCommandFormat("%s %s", verb, swrout::kPathSource);
    Net_SendCommandFormat("%s %s", verb, swrout::kPathAssign);
    for (int i = 0; i < 2; i++)
        Net_SendCommandFormat("%s %s@%s@%d", verb, swroutfc::kFCAdjustPath, "Output Assign", i);
    for (int r = 0; r < kRows; r++)
        Net_SendCommandFormat("%s %s%d", verb, swrout::kPathReEntry, r);
}

int create(int on)
{
    // Closing returns 1 and opening 0.
    if (!on) {
        addorrm("remove");
        return 1;
    }
    addorrm("add");
    for (int r = 0; r < kRows; r++) {
        swrout::OutAssignRow &a = swrout::OutAssign[r];
        ktr_strncpy(a.label, NumStr(static_cast<unsigned>(r + 1)), sizeof a.label);
        // Old source numbers are reset so that a source notification cannot match a row by an
        // assignment left from earlier.
        ktr_strncpy(a.source, "0", sizeof a.source);
        LS_SetData(kOutList, 0, r, a.label);
        LS_SetData(kOutList, 1, r, " ");
        LS_SetData(kOutList, 2, r, " ");
        // Every row starts greyed and is released by show_source once a P/P name is known.
        LS_SetHStatus(kOutList, r, 1);
        OutAssignEnable[r] = ReEntryAssignClear[r] = 0;
    }
    for (int p = 0; p < kPorts; p++) {
        if (p == 0)
            ktr_strncpy(OutPortAssign[p], "No Assign", sizeof OutPortAssign[p]);
        else
            std::snprintf(OutPortAssign[p], sizeof OutPortAssign[p], "Primary %d", p);
        LS_SetData(kPortList, 0, p, NumStr(static_cast<unsigned>(p)));
        LS_SetData(kPortList, 1, p, OutPortAssign[p]);
    }
    TDL_Put(423, 240, G_hidariya);
    // Opens on the output last selected in Output Assign; a selection beyond this page, such as
    // row 30, falls back to row 0.
    int sel = swrout::OutAssignSelect;
    ReEntryAssignSelect = sel >= 0 && sel < kRows ? sel : 0;
    LS_SetNowLine(kOutList, ReEntryAssignSelect);
    NB_SetVar(1, ReEntryAssignSelect + 1);
    NB_SetVar(2, 0);
    BT_SetDisable(51, 1);
    BT_SetDisable(52, 1);
    return 0;
}

} // namespace

// Rows outside 0-23 read as 0 rather than reaching past the table.
int enabled(int r) { return r >= 0 && r < kRows ? OutAssignEnable[r] : 0; }
int has_primary(int r) { return r >= 0 && r < kRows ? ReEntryAssignClear[r] : 0; }
int selected() { return ReEntryAssignSelect; }

} // namespace swrout_reentry

const PageProcDef pc_engsetup_switcher_output_reentryassign = {swrout_reentry::proc, swrout_reentry::create};
