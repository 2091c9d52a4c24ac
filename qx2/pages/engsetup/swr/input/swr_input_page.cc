// The Switcher Input page (7332.100 / .200 / .300): the 80 inputs with
// their phase, through mode and format-converter state, the phase knobs,
// and the re-entry rule of the model with simple P/P re-entry.
#include "qx2/pages/engsetup/swr/input/swr_input.h"
#include "qx2/pages/engsetup/swr/input/swr_input_local.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

using namespace swrin;
using namespace swrin_local;

namespace swrin_page {

namespace {

// Shows the 80 switcher inputs as a list and keeps buttons, knobs and re-entry marks in step with
// the cursor input. Opening the page fills SwitcherInputStatus with placeholders, asks for the
// values and adds the paths the page follows; the answers arrive through proc, which sorts them by
// path and writes them to the table and the list. Operator changes go out as put commands, and the
// table changes when the tally comes back. The cursor, SwitcherInputNowline, is shared with the
// Video Process page, so cursor() checks its range before it is used as an index.
constexpr int kList = 1;
constexpr const char *kItemPhase = "@Input Phase Adjust";
constexpr const char *kItemThrough = "@Through Mode";
constexpr const char *kBlankPhase = "          "; // ten blanks: no phase on these models

int InputPhaseAdj = 0;

bool fc_models() { return SwrSetup_ModelIn(64 | 128 | 256) != 0; }
bool fc_button_models() { return SwrSetup_ModelIn(64 | 128 | 256 | 512 | 1024) != 0; }
bool no_phase_models() { return SwrSetup_ModelIn(512 | 1024) != 0; }
bool model256() { return SYS_TargetSwrType == 256; }
// Board 2 serves rows 8-15, the same rows that delay_row can turn into frame delay rows, so
// without that board column 5 is not written.
bool delay_column() { return SwrSetup_ModelIn(64 | 128) && isFCBoardExist(2); }
// In this mode the FC Mode tally and button 53 act on the delay field of rows 8-15 instead of the
// converter field. Rows 7 and 16 stay outside.
bool delay_row(int row) { return SYS_FrameDelayMode == 1 && row >= 8 && row <= 15; }

int cursor() { return SwitcherInputNowline >= 0 && SwitcherInputNowline < kInputs ? SwitcherInputNowline : 0; }

// The converter of a row can be used: not in dual-link operation, its
// board present, not in 3D mode.
bool fc_usable(int row)
{
    // Each board serves eight rows: rows 0-7 ask for board 1 and rows 8-15 for board 2, so row 11
    // gives 11 / 8 + 1 = 2. Callers compare the row with FcInputMax themselves.
    return SYS_RefSwrActiveLine != 6 && isFCBoardExist(row / 8 + 1) && SYS_3DMode != 1;
}

void send_items(const char *verb, int n)
{
    Net_SendCommandFormat("%s %s@%d%s", verb, kInputPath, n, kItemPhase);
    Net_SendCommandFormat("%s %s@%d%s", verb, kInputPath, n, kItemThrough);
}

void fc_column(int i)
{
    if (!fc_models())
        return;
    // Rows from FcInputMax on have no converter and keep their stored "--"; rows below it show the
    // stored state only while the converter is usable. In 3D mode every row reads "Disable", but
    // the stored text is left alone.
    if ((i >= FcInputMax || fc_usable(i)) && SYS_3DMode != 1) {
        LS_SetData(kList, 4, i, SwitcherInputStatus[i].fc);
        LS_SetStatus(kList, 4, i, 0);
    } else {
        LS_SetData(kList, 4, i, "Disable");
        LS_SetStatus(kList, 4, i, 1);
    }
}

void fill_row(int i)
{
    SwitcherInputRow &r = SwitcherInputStatus[i];
    LS_SetData(kList, 0, i, r.number);
    LS_SetData(kList, 1, i, r.name);
    LS_SetData(kList, 2, i, r.phase);
    LS_SetData(kList, 3, i, r.through);
    fc_column(i);
    if (delay_column())
        LS_SetData(kList, 5, i, r.delay);
}

void phase_knob()
{
    const SwitcherInputRow &r = SwitcherInputStatus[cursor()];
    int v = 0;
    // A numeric phase text goes straight to the knob. "Auto" fails read_int, and on model 256 the
    // number kept in phase_value stands in for it, so the knob still has a value for a re-entry
    // input. On the other models a blank text leaves the knob invalid.
    if (read_int(r.phase, &v) == 0)
        NB_SetVar(2, v);
    else if (model256())
        NB_SetVar(2, r.phase_value);
    else
        NB_InvalidVar(2);
}

void through_tally()
{
    char line[128];
    std::snprintf(line, sizeof line, "LOCAL@%s@Through Mode#%s", kInputPath,
                  !std::strcmp(SwitcherInputStatus[cursor()].through, "Enable") ? "true" : "false");
    SendDummyTally(line);
}

void fc_tally(const char *text)
{
    SendDummyTally(text && text[0] == 'E' ? "LOCAL@Input@FC Mode#true" : "LOCAL@Input@FC Mode#false");
}

// Button 53 / 54 by the cursor input.
void fc_buttondisp()
{
    if (!fc_button_models())
        return;
    int r = cursor();
    int locked = SwrSetup_IsLocked();
    // Frame delay rows come first because they reuse button 53 for the delay and have no converter
    // to adjust, so button 54 goes off even on a locked page.
    if (delay_row(r)) {
        BT_SetCaption(53, "Frame\nDelay");
        fc_tally(SwitcherInputStatus[r].delay);
        BT_SetDisable(54, 1);
        if (!locked)
            BT_SetDisable(53, 0);
        return;
    }
    BT_SetCaption(53, "Format\nConverter");
    fc_tally(SwitcherInputStatus[r].fc);
    if (locked)
        return;
    if (r >= FcInputMax) {
        BT_SetDisable(53, 1);
        BT_SetDisable(54, 1);
    } else if (fc_usable(r)) {
        BT_SetDisable(54, 0);
        BT_SetDisable(53, isReentry_e(r) ? 1 : 0);
    } else {
        BT_SetDisable(53, 1);
        BT_SetDisable(54, 1);
    }
}

void knob_column()
{
    if (InputPhaseAdj) {
        BT_SetKnobAssign(49);
        NB_Create(nb_engsetup_switcher_input2, MsgArg(""));
        NB_SetVar(1, cursor() + 1);
        phase_knob();
    } else {
        BT_SetKnobAssign(-1);
        NB_Create(nb_engsetup_switcher_input1, MsgArg(""));
        NB_SetVar(1, cursor() + 1);
    }
}

// The cursor input became a re-entry input: no phase knobs, no phase,
// through or converter change.
void drop_reentry_controls()
{
    if (InputPhaseAdj && BT_GetKnobAssign() == 49) {
        InputPhaseAdj = 0;
        BT_SetKnobAssign(-1);
        NB_Create(nb_engsetup_switcher_input1, MsgArg(""));
        NB_SetVar(1, cursor() + 1);
    }
    BT_SetDisable(49, 1);
    BT_SetDisable(50, 1);
    BT_SetDisable(53, 1);
}

void enable_plain_controls(int r)
{
    // Undoes drop_reentry_controls for buttons 49, 50 and 53. Button 53 needs a usable converter
    // as well: with FcInputMax at 8, row 8 leaves it disabled whatever boards are present. The
    // callers make sure first that the page is not locked.
    BT_SetDisable(49, 0);
    BT_SetDisable(50, 0);
    BT_SetDisable(53, (SYS_RefSwrActiveLine != 6 && r < FcInputMax && isFCBoardExist(r / 8 + 1) &&
                       SYS_3DMode != 1)
                          ? 0
                          : 1);
}

void move_cursor(int row)
{
    // The remove must come before the assignment, because it takes the old input number from
    // cursor(). The new row is not checked here; both callers refuse values outside the 80 inputs
    // first.
    send_items("remove", cursor() + 1);
    SwitcherInputNowline = row;
    send_items("add", row + 1);
}

void list_selected(int row)
{
    if (row < 0 || row >= kInputs) {
        Log_Output(3, LOGMOD_SWR_SETUP, "Switcher Input: list row %d is not an input", row);
        return;
    }
    move_cursor(row);
    // Comes after move_cursor, since the helpers read the new cursor row, and before
    // fc_buttondisp, which then has the last word on button 53. A locked page skips it so that no
    // button is enabled again.
    if (model256() && !SwrSetup_IsLocked()) {
        if (isReentry_e(row))
            drop_reentry_controls();
        else
            enable_plain_controls(row);
    }
    through_tally();
    fc_buttondisp();
    NB_SetVar(1, row + 1);
    phase_knob();
}

// "n,name,phase,through" of the Input list.
void list_tly(const char *value)
{
    ListValue v;
    if (parse_list_value(value, &v, "Switcher Input") < 0)
        return;
    int i = v.n - 1;
    int phase = 0;
    // phase stays 0 when the text is not a number, which the models without phase accept. On the
    // others such a value is refused whole, before any field of the row has changed.
    bool numeric = read_int(v.phase, &phase) == 0;
    if (!no_phase_models() && !numeric) {
        Log_Output(3, LOGMOD_SWR_SETUP, "Switcher Input: phase \"%.16s\" of input %d is not a number", v.phase, v.n);
        return;
    }
    SwitcherInputRow &r = SwitcherInputStatus[i];
    ktr_strncpy(r.name, v.name, sizeof r.name);
    ktr_strncpy(r.through, v.through ? "Enable" : "Disable", sizeof r.through);
    if (model256()) {
        // The number is kept even while the input is a re-entry input and shows "Auto", so that
        // releasing it can put the latest phase back.
        r.phase_value = phase;
        if (!r.reentry)
            ktr_strncpy(r.phase, v.phase, sizeof r.phase);
    } else if (no_phase_models()) {
        ktr_strncpy(r.phase, kBlankPhase, sizeof r.phase);
    } else {
        ktr_strncpy(r.phase, v.phase, sizeof r.phase);
    }
    LS_SetData(kList, 1, i, r.name);
    LS_SetData(kList, 2, i, r.phase);
    LS_SetData(kList, 3, i, r.through);
    if (i == cursor()) {
        through_tally();
        phase_knob();
    }
}

// P@n@Input Phase Adjust and P@n@Through Mode.
void item_tly(const char *path, const char *value)
{
    const char *item = nullptr;
    bool is_phase = false;
    // The item must end the path, so a longer item that merely begins the same way is not taken. A
    // path with neither item, such as one of the Video Process page below the same input path, is
    // dropped silently.
    if (const char *p = std::strstr(path, kItemPhase); p && !p[std::strlen(kItemPhase)]) {
        item = p;
        is_phase = true;
    } else if (const char *q = std::strstr(path, kItemThrough); q && !q[std::strlen(kItemThrough)]) {
        item = q;
    }
    if (!item)
        return;
    // The input number is the component right before the item.
    const char *start = item;
    // item points at the "@" in front of the item name. In "...@Input@12@Input Phase Adjust" the
    // walk back stops at the "1", and item - start gives a length of 2.
    while (start > path && start[-1] != '@')
        start--;
    char num[16];
    int len = static_cast<int>(item - start);
    int n = 0;
    if (len <= 0 || len >= static_cast<int>(sizeof num)) {
        Log_Output(3, LOGMOD_SWR_SETUP, "Switcher Input: no input number in %.96s", path);
        return;
    }
    std::memcpy(num, start, static_cast<size_t>(len));
    num[len] = 0;
    if (read_int(num, &n) < 0 || n < 1 || n > kInputs) {
        Log_Output(3, LOGMOD_SWR_SETUP, "Switcher Input: input \"%.16s\" of %.96s is not an input 1-80", num, path);
        return;
    }
    SwitcherInputRow &r = SwitcherInputStatus[n - 1];
    if (is_phase) {
        int phase = 0;
        bool numeric = read_int(value, &phase) == 0;
        if (!no_phase_models() && !numeric) {
            Log_Output(3, LOGMOD_SWR_SETUP, "Switcher Input: phase \"%.16s\" of input %d is not a number", value, n);
            return;
        }
        if (model256()) {
            r.phase_value = phase;
            // For a re-entry input only the number is stored; the list text stays "Auto" and the
            // knob is not refreshed.
            if (r.reentry)
                return;
            ktr_strncpy(r.phase, value, sizeof r.phase);
        } else if (no_phase_models()) {
            ktr_strncpy(r.phase, kBlankPhase, sizeof r.phase);
        } else {
            ktr_strncpy(r.phase, value, sizeof r.phase);
        }
        LS_SetData(kList, 2, n - 1, r.phase);
    } else {
        if (std::strcmp(value, "true") && std::strcmp(value, "false")) {
            Log_Output(3, LOGMOD_SWR_SETUP,
                       "Switcher Input: through value \"%.16s\" of input %d is neither true nor false",
                       value, n);
            return;
        }
        ktr_strncpy(r.through, !std::strcmp(value, "true") ? "Enable" : "Disable", sizeof r.through);
        LS_SetData(kList, 3, n - 1, r.through);
    }
    through_tally();
    phase_knob();
}

// F@FC Mode@i.
void fcmode_tly(const char *path, const char *value)
{
    int i = 0;
    if (number_after(path, "FC Mode@", &i) < 0) {
        Log_Output(3, LOGMOD_SWR_SETUP, "Switcher Input: no FC index in %.96s", path);
        return;
    }
    SwitcherInputRow *r = nullptr;
    // The index counts from 0, unlike the input number in the list and item paths. In frame delay
    // mode a tally for index 8 lands in the delay field and leaves fc untouched.
    if (delay_row(i)) {
        r = &SwitcherInputStatus[i];
        ktr_strncpy(r->delay, value[0] == 't' ? "Enable" : "Disable", sizeof r->delay);
        if (delay_column())
            LS_SetData(kList, 5, i, r->delay);
    } else if (i >= 0 && i < FcInputMax) {
        r = &SwitcherInputStatus[i];
        ktr_strncpy(r->fc, value[0] == 't' ? "Enable" : "Disable", sizeof r->fc);
        fc_column(i);
    } else {
        Log_Output(3, LOGMOD_SWR_SETUP, "Switcher Input: FC index %d is outside 0-%d", i, FcInputMax - 1);
        return;
    }
    if (i == cursor()) {
        char line[128];
        std::snprintf(line, sizeof line, "LOCAL@Input@FC Mode#%.32s", value);
        SendDummyTally(line);
    }
}

void reentry_tly(const char *path, const char *value)
{
    if (!model256())
        return;
    int row = 0, a = 0;
    if (number_after(path, kReEntryPrefix, &row) < 0 || row < 0 || row >= kReEntryRows) {
        Log_Output(3, LOGMOD_SWR_SETUP, "Switcher Input: re-entry row of %.96s is not a row 0-22", path);
        return;
    }
    if (read_int(value, &a) < 0 || a < 0 || a > kInputs) {
        Log_Output(3, LOGMOD_SWR_SETUP,
                   "Switcher Input: re-entry row %d value \"%.16s\" is not an input 0-80", row, value);
        return;
    }
    int now = cursor();
    if (a > 0) {
        SwitcherInputRow &r = SwitcherInputStatus[a - 1];
        r.reentry = 1;
        ktr_strncpy(r.phase, "Auto", sizeof r.phase);
        LS_SetData(kList, 2, a - 1, r.phase);
        if (a - 1 == now)
            drop_reentry_controls();
    } else {
        // A value of 0 only says that the row is now free, so the input it held has to come from
        // OutPortStatus. If row 3 held input 12, table entry 11 gets its phase text back from
        // phase_value. A row that was already free gives b = 0 and changes no input.
        int b = OutPortStatus[row];
        if (b >= 1 && b <= kInputs) {
            SwitcherInputRow &r = SwitcherInputStatus[b - 1];
            r.reentry = 0;
            std::snprintf(r.phase, sizeof r.phase, "%d", r.phase_value);
            LS_SetData(kList, 2, b - 1, r.phase);
            if (b - 1 == now && !SwrSetup_IsLocked())
                enable_plain_controls(b - 1);
        } else if (b) {
            Log_Output(3, LOGMOD_SWR_SETUP, "Switcher Input: re-entry row %d held input %d, skipped", row, b);
        }
    }
    // Stored last, because the release branch above needs the row's previous value.
    OutPortStatus[row] = a;
}

void button_sel(const char *path)
{
    int r = cursor();
    if (std::strstr(path, "FC Mode")) {
        // Asks for the opposite of the stored state; the table is not changed here but by the
        // tally in fcmode_tly. Rows from FcInputMax on send nothing.
        if (delay_row(r)) {
            Net_SendCommandFormat("put %s@FC Mode@%d#%s", kFCAdjustPath, r,
                                  SwitcherInputStatus[r].delay[0] == 'E' ? "false" : "true");
        } else if (r < FcInputMax) {
            Net_SendCommandFormat("put %s@FC Mode@%d#%s", kFCAdjustPath, r,
                                  SwitcherInputStatus[r].fc[0] == 'E' ? "false" : "true");
        }
    } else if (std::strstr(path, kItemThrough)) {
        bool on = !std::strcmp(SwitcherInputStatus[r].through, "Enable");
        Net_SendCommandFormat("put %s@%d@Through Mode#%s", kInputPath, r + 1, on ? "false" : "true");
    } else if (std::strstr(path, kItemPhase)) {
        InputPhaseAdj = InputPhaseAdj ? 0 : 1;
    }
    knob_column();
}

void knob_moved(intptr_t id, intptr_t value)
{
    if (id == 1) {
        if (value < 1 || value > kInputs) {
            Log_Output(3, LOGMOD_SWR_SETUP,
                       "Switcher Input: source knob value %ld is outside 1-80", static_cast<long>(value));
            return;
        }
        move_cursor(static_cast<int>(value) - 1);
        LS_SetNowLine(kList, cursor());
        fc_buttondisp();
    } else if (id == 2) {
        if (value < -16 || value > 16) {
            Log_Output(3, LOGMOD_SWR_SETUP,
                       "Switcher Input: phase knob value %ld is outside -16..16", static_cast<long>(value));
            return;
        }
        Net_SendCommandFormat("put %s@%d%s#%d", kInputPath, cursor() + 1, kItemPhase, static_cast<int>(value));
    }
}

int proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax);
        // The page's own dummy tallies start with LOCAL, so this check keeps them and the panel's
        // knob paths from being read as switcher values.
        if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common"))
            break;
        char value[512];
        copy_value(value, sizeof value, MsgText(bx));
        // FC Mode has to be tested before the input path: the FC Adjust path contains kInputPath,
        // so the last branch would take it and find no item in it.
        if (std::strstr(path, "FC Mode"))
            fcmode_tly(path, value);
        else if (!std::strncmp(path, kReEntryPrefix, std::strlen(kReEntryPrefix)))
            reentry_tly(path, value);
        else if (std::strstr(path, kInputPath)) {
            char list_path[96];
            std::snprintf(list_path, sizeof list_path, "%s@List", kInputPath);
            if (!std::strcmp(path, list_path))
                list_tly(value);
            else
                item_tly(path, value);
        }
        break;
    }
    case LMSG_LISTSEL:
        if (ax == kList)
            list_selected(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (ax)
            button_sel(MsgText(ax));
        break;
    case LMSG_KNOBVAR: knob_moved(ax, bx); break;
    default: break;
    }
    return 0;
}

int create(int on)
{
    int type256 = model256();
    // Closing returns 1 and opening returns 0. Closing removes what opening added: the cursor
    // input's two items, the FC modes below FcInputMax and, on model 256, the re-entry rows.
    if (!on) {
        Net_SendCommandFormat("remove %s@List", kInputPath);
        send_items("remove", cursor() + 1);
        if (fc_models())
            for (int i = 0; i < FcInputMax; i++)
                Net_SendCommandFormat("remove %s@%s@%d", kFCAdjustPath, "FC Mode", i);
        if (type256)
            for (int r = 0; r < kReEntryRows; r++)
                Net_SendCommandFormat("remove %s%d", kReEntryPrefix, r);
        return 1;
    }
    Net_SendCommandFormat("read %s@List", kInputPath);
    for (int n = 1; n <= kInputs; n++)
        send_items("read", n);
    // Set before the loops below, fill_row and fc_buttondisp, which all depend on it: 8 converter
    // inputs on model 256, 16 on the others.
    FcInputMax = type256 ? 8 : 16;
    if (fc_models())
        for (int i = 0; i < FcInputMax; i++)
            Net_SendCommandFormat("add %s@%s@%d", kFCAdjustPath, "FC Mode", i);
    for (int i = 0; i < kInputs; i++) {
        SwitcherInputRow &r = SwitcherInputStatus[i];
        std::snprintf(r.number, sizeof r.number, "%d", i + 1);
        ktr_strncpy(r.name, " ", sizeof r.name);
        ktr_strncpy(r.phase, " ", sizeof r.phase);
        ktr_strncpy(r.through, " ", sizeof r.through);
        ktr_strncpy(r.fc, "--", sizeof r.fc);
        ktr_strncpy(r.delay, "--", sizeof r.delay);
        r.phase_value = 0;
        r.reentry = 0;
    }
    if (type256)
        std::memset(OutPortStatus, 0, sizeof OutPortStatus);
    InputPhaseAdj = 0;
    if (SwitcherInputNowline < 0 || SwitcherInputNowline >= kInputs)
        SwitcherInputNowline = 0;
    for (int i = 0; i < kInputs; i++)
        fill_row(i);
    LS_SetNowLine(kList, cursor());
    NB_SetVar(1, cursor() + 1);
    send_items("add", cursor() + 1);
    if (type256)
        for (int r = 0; r < kReEntryRows; r++)
            Net_SendCommandFormat("add %s%d", kReEntryPrefix, r);
    fc_buttondisp();
    // Runs after fc_buttondisp so that the lock has the last word on buttons 49, 50, 52 and, where
    // the model has it, 53.
    if (SwrSetup_IsLocked()) {
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
        BT_SetDisable(52, 1);
        if (fc_button_models())
            BT_SetDisable(53, 1);
    }
    if (no_phase_models())
        BT_SetCutoff(49, 1);
    return 0;
}

} // namespace

void reset() { InputPhaseAdj = 0; }
int phase_adjust_shown() { return InputPhaseAdj; }

} // namespace swrin_page

const PageProcDef pc_engsetup_switcher_input = {swrin_page::proc, swrin_page::create};
