// FC Output Assign (7333.7): which switcher outputs FC outputs 1 and 2
// feed, outputs 15 and 16 or any of outputs 17-22. FC outputs 3 and 4
// always feed outputs 39 and 40 and are shown greyed.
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

namespace swrout_fcoa {

namespace {

// Shows the four FC outputs beside the switcher outputs 17-22 and turns knob, list and button
// input into put commands. create fills both tables, draws them and subscribes; from then on
// notifications reach command, which changes the tables and redraws the cells concerned. A button
// press changes no row text itself: it sends a put, and the row follows when the assignment comes
// back through fcout_tly. The two cursor rows and FCOutAssign are shared by the knob, list and
// button handlers, so a Set acts on the rows chosen last.
constexpr const char *G = swroutfc::kFCAdjustPath;
constexpr const char *who = "FC Output Assign";
constexpr int FCOutputListID = 1, FCOutAssignListID = 2;

struct FCOutputRow {
    char number[8];
    char out[8];
    char name[24];
};
struct FCOutAssignRow {
    char out[8];
    char name[24];
};
FCOutputRow FCOutputStatus[4];
FCOutAssignRow FCOutAssignStatus[6];
// 1 stands for a free choice among outputs 17-22, 0 for the fixed pair 15 and 16. Both buttondisp
// and the Set button go by it.
int FCOutAssign = 1;
int FCOutputNowline = 0, FCOutAssignNowline = 0;

int locked_or_3d() { return SwrSetup_IsLocked() || SwrSetup_3D(); }

void show_output(int k)
{
    LS_SetData(FCOutputListID, 0, k, FCOutputStatus[k].number);
    LS_SetData(FCOutputListID, 1, k, FCOutputStatus[k].out);
    LS_SetData(FCOutputListID, 2, k, FCOutputStatus[k].name);
}

void show_assign(int r)
{
    LS_SetData(FCOutAssignListID, 0, r, FCOutAssignStatus[r].out);
    LS_SetData(FCOutAssignListID, 1, r, FCOutAssignStatus[r].name);
}

// Output n (17-22) of list 2 named after its source when that is known.
void name_assign_row(int n)
{
    // Without a name the row keeps the one it had. The index n - 17 is not checked here, so
    // callers must pass 17 to 22.
    const char *name = swroutfc::output_source_name(n);
    if (!name)
        return;
    ktr_strncpy(FCOutAssignStatus[n - 17].name, name, sizeof FCOutAssignStatus[n - 17].name);
    show_assign(n - 17);
}

void buttondisp()
{
    char line[80];
    // The tally goes out before the lock test, so the choice lamp is refreshed on a locked page
    // too, while button 51 and the greying of list 2 stay untouched.
    std::snprintf(line, sizeof line, "LOCAL@FC Output Assign@OutAssign#%d", FCOutAssign);
    SendDummyTally(line);
    if (locked_or_3d())
        return;
    if (FCOutAssign == 1) {
        // Button 51 is on for cursor rows 0 and 1 and off for the fixed rows 2 and 3. With choice
        // 0 there is nothing to pick in list 2, so the other branch greys its six rows.
        BT_SetDisable(51, FCOutputNowline <= 1 ? 0 : 1);
        for (int r = 0; r < 6; r++)
            LS_SetHStatus(FCOutAssignListID, r, 0);
    } else {
        BT_SetDisable(51, 1);
        for (int r = 0; r < 6; r++)
            LS_SetHStatus(FCOutAssignListID, r, 1);
    }
}

void fcout_tly(const char *path, const char *value)
{
    int i = 0, b = 0;
    // i is the FC output's index and b counts from switcher output 15: b 0 is output 15, b 2 is 17
    // and b 7 is 22. A negative result leaves both tables unchanged.
    if (swroutfc::fcout_offset(path, value, 4, &i, &b, who) < 0)
        return;
    const char *name = swroutfc::output_source_name(b + 15);
    if (name) {
        ktr_strncpy(FCOutputStatus[i].out, NumStr(static_cast<unsigned>(b + 15)), sizeof FCOutputStatus[i].out);
        ktr_strncpy(FCOutputStatus[i].name, name, sizeof FCOutputStatus[i].name);
        LS_SetData(FCOutputListID, 1, i, FCOutputStatus[i].out);
        LS_SetData(FCOutputListID, 2, i, FCOutputStatus[i].name);
    }
    // Index 0 updates its row alone; the choice is judged when a later index comes in, from both
    // rows as they then stand. The second digit is enough to tell them apart: "15" and "16" give
    // 0, "17" and "18" give 1. A row still blank from create has the terminator there and gives 1.
    if (i != 0) {
        FCOutAssign = FCOutputStatus[0].out[1] == '5' && FCOutputStatus[1].out[1] == '6' ? 0 : 1;
        buttondisp();
    }
}

void command(const char *path, const char *value)
{
    if (!std::strcmp(path, swrout::kPathAssign)) {
        int row = 0;
        // row counts from 0, so 16 to 21 are outputs 17 to 22 and row + 1 is the output number.
        if (swroutfc::assign_store(value, 1, 48, &row, who) == 0 && row >= 16 && row <= 21)
            name_assign_row(row + 1);
    } else if (!std::strcmp(path, swrout::kPathSource)) {
        swrout::SourceStored s{};
        if (swrout::source_store(value, &s) < 0 || s.kill)
            return;
        // Several outputs may carry the same source, so the loop goes on after a match. Both the
        // class and the source number must agree.
        for (int n = 17; n <= 22; n++) {
            const swrout::OutAssignRow &a = swrout::OutAssign[n - 1];
            if (a.cls == s.cls && !std::strcmp(a.source, swrout::OutSource[s.cls][s.index].number))
                name_assign_row(n);
        }
    } else if (std::strstr(path, "FC Adjust@Output Assign")) {
        fcout_tly(path, value);
    }
}

void button_sel(const char *path, const char *value)
{
    if (!std::strcmp(path, "LOCAL@FC Output Assign@Set")) {
        // Only FC outputs 1 and 2 can be moved, and only among 17-22.
        if (FCOutAssign != 1 || FCOutputNowline > 1) {
            Log_Output(3, LOGMOD_SWR_SETUP, "%s: Set refused for FC output %d", who, FCOutputNowline + 1);
            return;
        }
        // The offset counts from output 15 while list 2 starts at 17, hence the 2: list row 3 is
        // output 20 and is sent as 5, which fcout_tly turns back into 5 + 15.
        Net_SendCommandFormat("put %s@Output Assign@%d#%d", G, FCOutputNowline, FCOutAssignNowline + 2);
    } else if (!std::strcmp(path, "LOCAL@FC Output Assign@OutAssign")) {
        int v = 0;
        if (swrin_local::read_int(value, &v) < 0 || v < 0 || v > 1) {
            Log_Output(3, LOGMOD_SWR_SETUP, "%s: choice \"%.16s\" is not 0 or 1", who, value);
            return;
        }
        FCOutAssign = v;
        // Choice 0 sends offsets 0 and 1, outputs 15 and 16; choice 1 sends 2 and 3, outputs 17
        // and 18, as a starting pair that Set can change.
        for (int i = 0; i < 2; i++)
            Net_SendCommandFormat("put %s@Output Assign@%d#%d", G, i, 2 * v + i);
        FCOutputNowline = 0;
        LS_SetNowLine(FCOutputListID, 0);
        NB_SetVar(1, 1);
    }
}

void knob_moved(intptr_t id, intptr_t v)
{
    // Knob 1 counts from 1 and knob 2 carries real output numbers, so 20 on knob 2 is row 3.
    // Values outside the ranges are dropped, which keeps both cursors valid as table indexes.
    if (id == 1 && v >= 1 && v <= 4) {
        FCOutputNowline = static_cast<int>(v) - 1;
        LS_SetNowLine(FCOutputListID, FCOutputNowline);
    } else if (id == 2 && v >= 17 && v <= 22) {
        FCOutAssignNowline = static_cast<int>(v) - 17;
        LS_SetNowLine(FCOutAssignListID, FCOutAssignNowline);
    }
}

void list_selected(intptr_t list, intptr_t row)
{
    if (list == FCOutputListID && row >= 0 && row <= 3) {
        FCOutputNowline = static_cast<int>(row);
        NB_SetVar(1, FCOutputNowline + 1);
        buttondisp();
    } else if (list == FCOutAssignListID && row >= 0 && row <= 5) {
        FCOutAssignNowline = static_cast<int>(row);
        NB_SetVar(2, FCOutAssignNowline + 17);
    }
}

int proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: swroutfc::on_notification(ax, bx, command); break;
    case LMSG_BTNSEL: swroutfc::on_button(ax, bx, button_sel); break;
    case LMSG_KNOBVAR: knob_moved(ax, bx); break;
    case LMSG_LISTSEL: list_selected(ax, bx); break;
    default: break;
    }
    return 0;
}

void addorrm(const char *verb)
{
    // create passes "add" on opening and "remove" on closing; sharing one routine keeps the two
    // sets of paths equal.
    Net_SendCommandFormat("%s %s", verb, swrout::kPathSource);
    Net_SendCommandFormat("%s %s", verb, swrout::kPathAssign);
    for (int i = 0; i < 2; i++)
        Net_SendCommandFormat("%s %s@%s@%d", verb, G, "Output Assign", i);
}

int create(int on)
{
    if (!on) {
        addorrm("remove");
        return 1;
    }
    for (int k = 0; k < 4; k++) {
        FCOutputRow &r = FCOutputStatus[k];
        ktr_strncpy(r.number, NumStr(static_cast<unsigned>(k + 1)), sizeof r.number);
        // Rows 0 and 1 stay blank until their assignment is notified. For the fixed rows 37 + k
        // gives 39 and 40.
        ktr_strncpy(r.out, k < 2 ? " " : k == 2 ? "39" : "40", sizeof r.out);
        const char *name = k < 2 ? nullptr : swroutfc::output_source_name(37 + k);
        ktr_strncpy(r.name, name ? name : "Undefined", sizeof r.name);
    }
    for (int r = 0; r < 6; r++) {
        ktr_strncpy(FCOutAssignStatus[r].out, NumStr(static_cast<unsigned>(r + 17)), sizeof FCOutAssignStatus[r].out);
        const char *name = swroutfc::output_source_name(r + 17);
        ktr_strncpy(FCOutAssignStatus[r].name, name ? name : " ", sizeof FCOutAssignStatus[r].name);
    }
    FCOutAssign = 1;
    FCOutputNowline = FCOutAssignNowline = 0;
    for (int k = 0; k < 4; k++)
        show_output(k);
    for (int r = 0; r < 6; r++)
        show_assign(r);
    // The tables are filled before subscribing; filling them afterwards could overwrite what a
    // notification had stored.
    addorrm("add");
    TDL_Put(414, 129, G_hidariya);
    NB_SetVar(1, LS_GetNowLine(FCOutputListID) + 1);
    NB_SetVar(2, LS_GetNowLine(FCOutAssignListID) + 17);
    LS_SetHStatus(FCOutputListID, 2, 1);
    LS_SetHStatus(FCOutputListID, 3, 1);
    if (SwrSetup_3D())
        BT_SetDisable(51, 1);
    if (SwrSetup_IsLocked()) {
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
        BT_SetDisable(51, 1);
    }
    return 0;
}

} // namespace

int fc_out_assign() { return FCOutAssign; }
// Null for k outside 0 to 3. The pointer leads into the page's own table, so the text behind it
// changes with later notifications.
const char *out_number(int k) { return k >= 0 && k < 4 ? FCOutputStatus[k].out : nullptr; }
const char *output_name(int k) { return k >= 0 && k < 4 ? FCOutputStatus[k].name : nullptr; }

} // namespace swrout_fcoa

const PageProcDef pc_engsetup_switcher_output_fcoutputassign = {swrout_fcoa::proc, swrout_fcoa::create};
