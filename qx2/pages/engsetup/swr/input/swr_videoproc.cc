// The Input Video Process page (7332.1): video gain, Y gain, C gain, hue
// delay and black level of each input, and whether processing is on. It
// starts on and hands back the Input pages' cursor input. On a locked page
// only the source knob is shown and the value knobs send nothing.
#include "qx2/pages/engsetup/swr/input/swr_input.h"

#include "qx2/pages/engsetup/swr/config/swr_grid.h"

#include "qx2/pages/engsetup/swr/output/swr_output_local.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using swrgrid::grid;

// Shows and adjusts the video processing values of the 80 inputs. Opening the page fills the text
// table with placeholders and asks for the values; tallies come in through videoprocess_notify,
// which picks a handler by path, and the handlers update the table, the list and, for the cursor
// input, the knobs and the button. Value knobs and buttons only send commands and leave the table
// to the tallies; a state tally in turn reads the input's values again. The cursor is the Input
// page's SwitcherInputNowline, checked before it indexes the table.
#define VP_PATH "Engineering Setup@Switcher@Input@Video Process"

const ListDef ls_engsetup_switcher_input_videoprocess[] = {
    {.id = 1, .columns = 7, .rows = 15, .x = 100, .y = 80,
     .caption = {"Src No", "Source Name", "V Gain", "Y Gain", "C Gain", "Hue", "Black"},
     .width = {60, 140, 70, 70, 70, 70, 70}, .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    swrgrid::kListEnd,
};

const ButtonDef bt_engsetup_switcher_input_videoprocess[] = {
    grid(49, "Video\nProcess", nullptr, BT_TOGGLE, "LOCAL@" VP_PATH "@Video Process"),
    grid(50, "Unity", nullptr, BT_EXECUTE, "LOCAL@" VP_PATH "@Unity"),
    swrgrid::kButtonEnd,
};

// The entry order matters: knob_in_range takes the limits of knob k from entry k - 1, so ids 1-5
// must stay first and in this order.
const KnobDef nb_engsetup_switcher_input_videoprocess[] = {
    {1, "Video Gain", 2, -200, 200, "Panel@Common@Knob0", 0},
    {2, "Y Gain", 2, -200, 200, "Panel@Common@Knob1", 0},
    {3, "C Gain", 2, -200, 200, "Panel@Common@Knob2", 0},
    {4, "Hue Delay", 2, -180, 180, "Panel@Common@Knob3", 0},
    {5, "Black Level", 2, -7.31, 109.59, "Panel@Common@Knob4", 0},
    {17, "Src No", 16, 1, 80, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};

const KnobDef nb_engsetup_switcher_input_videoprocess2[] = {
    {17, "Src No", 16, 1, 80, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};

int numofstr(const char *text, const char *pattern)
{
    if (!text || !pattern || !*pattern)
        return 0;
    int n = 0;
    // Gives up with -1 at the third match, so a caller can tell one or two from too many. An empty
    // pattern is turned away above, since strstr would find it at every position.
    for (const char *p = std::strstr(text, pattern); p; p = std::strstr(p + 1, pattern))
        if (++n >= 3)
            return -1;
    return n;
}

namespace swrvp {

// One row per input, all held as text: field 0 is the number, 1 the name, 2-6 the five values in
// knob order and 7 the on/off state. Fields 0-6 are the list columns; the state shows through the
// row's status instead.
char SwitcherInputVideoprocessStatus[kInputs][8][64];
const char *const SwitcherInputVideoprocessPagepath = VP_PATH;
// The index ties the tables together: item i from 0 to 4 is knob i + 1 and status field i + 2, so
// C Gain is item 2, knob 3 and field 4. Index 5 is the state and 6 is Unity.
const char *const SwitcherInputVideoprocessParameter[7] = {"@Video Gain", "@Y Gain",         "@C Gain", "@Hue Delay",
                                                           "@Black Level", "@Video Process", "@Unity"};
namespace {

constexpr int SwitcherInputVideoprocessListID = 1;
constexpr int kState = 7;
constexpr const char *V = VP_PATH;

int &cursor() { return swrin::SwitcherInputNowline; }
int cursor_ok() { return cursor() >= 0 && cursor() < kInputs; }

int is_on(int n) { return !std::strcmp(SwitcherInputVideoprocessStatus[n][kState], "true"); }

// "verb V@n<item>" for the six items but "@Video Process".
void six_items(const char *verb, int n)
{
    for (int i = 0; i < 7; i++)
        if (i != 5)
            Net_SendCommandFormat("%s %s@%d%s", verb, V, n, SwitcherInputVideoprocessParameter[i]);
}

void show_row(int r)
{
    for (int c = 0; c < 7; c++)
        LS_SetData(SwitcherInputVideoprocessListID, c, r, SwitcherInputVideoprocessStatus[r][c]);
    LS_SetHStatus(SwitcherInputVideoprocessListID, r, is_on(r) ? 0 : 1);
}

int knob_in_range(int k, double v)
{
    const KnobDef &d = nb_engsetup_switcher_input_videoprocess[k - 1];
    return v >= d.first && v <= d.second;
}

void button_tally()
{
    char line[128];
    std::snprintf(line, sizeof line, "LOCAL@%s@Video Process#%s", V, cursor_ok() && is_on(cursor()) ? "true" : "false");
    SendDummyTally(line);
}

// The value knobs only while the cursor input's processing is on and the
// page is not locked; otherwise the source knob alone.
void knob_set()
{
    if (!cursor_ok())
        return;
    const int r = cursor();
    if (!is_on(r) || SwrSetup_IsLocked()) {
        if (!is_on(r))
            LS_SetHStatus(SwitcherInputVideoprocessListID, r, 1);
        NB_Create(nb_engsetup_switcher_input_videoprocess2, 0);
    } else {
        LS_SetHStatus(SwitcherInputVideoprocessListID, r, 0);
        NB_Create(nb_engsetup_switcher_input_videoprocess, 0);
        for (int k = 1; k <= 5; k++) {
            double v = 0;
            const char *t = SwitcherInputVideoprocessStatus[r][k + 1];
            // A text that is not a number, or a value outside the knob's limits, leaves the knob
            // as NB_Create made it.
            if (swrout::read_decimal(t, &v) && knob_in_range(k, v))
                NB_SetDispVar(k, v);
        }
    }
    NB_SetVar(17, r + 1);
}

void move_cursor(int row)
{
    // The old input is removed before cursor() changes, as its number comes from there. With a
    // cursor out of range there is no input to remove.
    if (cursor_ok())
        six_items("remove", cursor() + 1);
    cursor() = row;
    six_items("add", row + 1);
}

// Input number n from the path component right before `at`: 1-80, or -1.
int number_before(const char *path, const char *at)
{
    const char *end = at;
    const char *start = end;
    while (start > path && start[-1] != '@')
        start--;
    // At most three characters are taken, so n cannot overflow. "@12@Hue Delay" gives 12; an empty
    // component or "081" gives -1.
    if (start == end || end - start > 3)
        return -1;
    int n = 0;
    for (const char *p = start; p < end; p++) {
        if (*p < '0' || *p > '9')
            return -1;
        n = n * 10 + (*p - '0');
    }
    return n >= 1 && n <= kInputs ? n : -1;
}

void list_tly(const char *value)
{
    char buf[512];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[8];
    int n = SplitVars(buf, f, 8);
    char *end = nullptr;
    long in = n == 7 ? std::strtol(f[0], &end, 10) : 0;
    // The field count is tested first, because end is still null when the count is wrong and must
    // not be read then. The test of *end refuses trailing characters, as in "12x".
    if (n != 7 || !*f[0] || *end || in < 1 || in > kInputs) {
        Log_Output(3, LOGMOD_SWR_SETUP, "videoprocess: list value refused: [%.64s]", value);
        return;
    }
    const int r = static_cast<int>(in) - 1;
    for (int c = 1; c < 7; c++)
        ktr_strncpy(SwitcherInputVideoprocessStatus[r][c], f[c], 64);
    show_row(r);
    LS_RedrawData(SwitcherInputVideoprocessListID);
}

void value_tly(int item, int n, const char *value)
{
    double v = 0;
    if (!swrout::read_decimal(value, &v)) {
        Log_Output(3, LOGMOD_SWR_SETUP, "videoprocess: input %d%s not a number: [%.32s]", n,
                   SwitcherInputVideoprocessParameter[item], value);
        return;
    }
    const int r = n - 1;
    // The text is stored and listed before the cursor and range checks, so a value the knob cannot
    // show still appears in the list.
    ktr_strncpy(SwitcherInputVideoprocessStatus[r][item + 2], value, 64);
    LS_SetData(SwitcherInputVideoprocessListID, item + 2, r, SwitcherInputVideoprocessStatus[r][item + 2]);
    if (r != cursor())
        return;
    if (!knob_in_range(item + 1, v)) {
        Log_Output(3, LOGMOD_SWR_SETUP, "videoprocess: input %d%s %.32s outside the knob's range", n,
                   SwitcherInputVideoprocessParameter[item], value);
        return;
    }
    NB_SetDispVar(item + 1, v);
}

void state_tly(int n, const char *value)
{
    const int r = n - 1;
    // Reads the six items before the comparison, because an unchanged state is also what answers
    // the read sent after a knob or Unity change, when it is the values that may have moved.
    six_items("read", n);
    if (!std::strcmp(SwitcherInputVideoprocessStatus[r][kState], value))
        return;
    ktr_strncpy(SwitcherInputVideoprocessStatus[r][kState], value, 64);
    LS_SetHStatus(SwitcherInputVideoprocessListID, r, is_on(r) ? 0 : 1);
    if (r == cursor()) {
        knob_set();
        button_tally();
    }
}

int pc_engsetup_switcher_input_videoprocess_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s@List", V);
        if (cursor_ok())
            six_items("remove", cursor() + 1);
        for (int n = 1; n <= kInputs; n++)
            Net_SendCommandFormat("remove %s@%d@Video Process", V, n);
        return 1;
    }
    if (!cursor_ok())
        cursor() = 0;
    Net_SendCommandFormat("read %s@List", V);
    // The state of all 80 inputs is followed while the page is open; the other six items are only
    // read here and added for the cursor input below.
    for (int n = 1; n <= kInputs; n++) {
        six_items("read", n);
        Net_SendCommandFormat("add %s@%d@Video Process", V, n);
    }
    for (int r = 0; r < kInputs; r++) {
        std::snprintf(SwitcherInputVideoprocessStatus[r][0], 64, "%d", r + 1);
        for (int c = 1; c < 7; c++)
            ktr_strncpy(SwitcherInputVideoprocessStatus[r][c], " ", 64);
        // "Off" equals neither "true" nor "false", so a first tally with either of them differs
        // and gets past the comparison in state_tly.
        ktr_strncpy(SwitcherInputVideoprocessStatus[r][kState], "Off", 64);
    }
    six_items("add", cursor() + 1);
    for (int r = 0; r < kInputs; r++)
        show_row(r);
    LS_SetNowLine(SwitcherInputVideoprocessListID, cursor());
    NB_SetVar(17, cursor() + 1);
    button_tally();
    // With every state still "Off" this shows the source knob alone; the value knobs come when
    // state_tly learns that the cursor input is on.
    knob_set();
    if (SwrSetup_IsLocked()) {
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
    }
    return 0;
}

void value_knob(int k, double v)
{
    if (SwrSetup_IsLocked()) {
        Log_Output(2, LOGMOD_SWR_SETUP, "videoprocess: page locked, knob %d not sent", k);
        return;
    }
    // The value knobs act only on an input whose processing is on, and a value outside the knob's
    // limits is refused rather than clipped.
    if (!cursor_ok() || !is_on(cursor()) || !knob_in_range(k, v)) {
        Log_Output(3, LOGMOD_SWR_SETUP, "videoprocess: knob %d value %.3f refused", k, v);
        return;
    }
    Net_SendCommandFormat("put %s@%d%s#%.2f", V, cursor() + 1, SwitcherInputVideoprocessParameter[k - 1], v);
    Net_SendCommandFormat("read %s@%d@Video Process", V, cursor() + 1);
}

int pc_engsetup_switcher_input_videoprocess_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            videoprocess_notify(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL: {
        const int row = static_cast<int>(bx);
        if (ax != SwitcherInputVideoprocessListID || row < 0 || row >= kInputs)
            break;
        move_cursor(row);
        button_tally();
        knob_set();
        break;
    }
    case LMSG_BTNSEL: {
        const char *path = ax ? MsgText(ax) : "";
        if (SwrSetup_IsLocked() || !cursor_ok())
            break;
        if (!std::strcmp(path, "LOCAL@" VP_PATH "@Video Process")) {
            Net_SendCommandFormat("put %s@%d@Video Process#%s", V, cursor() + 1, is_on(cursor()) ? "false" : "true");
        } else if (!std::strcmp(path, "LOCAL@" VP_PATH "@Unity")) {
            Net_SendCommandFormat("put %s@%d@Unity#true", V, cursor() + 1);
            Net_SendCommandFormat("read %s@%d@Video Process", V, cursor() + 1);
        }
        break;
    }
    case LMSG_KNOBVAR:
        if (ax == 17) {
            const int v = static_cast<int>(bx);
            if (v < 1 || v > kInputs) {
                Log_Output(3, LOGMOD_SWR_SETUP, "videoprocess: source %d outside 1-80", v);
                break;
            }
            LS_SetNowLine(SwitcherInputVideoprocessListID, v - 1);
            move_cursor(v - 1);
            button_tally();
        }
        break;
    case LMSG_KNOBFVAR:
        // For this message bx carries the address of a double rather than a number, so null is
        // ruled out before it is read.
        if (ax >= 1 && ax <= 5 && bx)
            value_knob(static_cast<int>(ax), *reinterpret_cast<const double *>(bx));
        break;
    default: break;
    }
    return 0;
}

} // namespace

void videoprocess_notify(const char *path, const char *value)
{
    if (!path || !value || std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common") || !std::strstr(path, V))
        return;
    if (std::strstr(path, "@List")) {
        list_tly(value);
        return;
    }
    // Covers the five values only. Their names do not occur in the base path, so the match is the
    // item itself and the input number stands right before it.
    for (int i = 0; i < 5; i++) {
        const char *at = std::strstr(path, SwitcherInputVideoprocessParameter[i]);
        if (!at)
            continue;
        const int n = number_before(path, at);
        if (n < 0) {
            Log_Output(3, LOGMOD_SWR_SETUP, "videoprocess: no input 1-80 in %.96s", path);
            return;
        }
        value_tly(i, n, value);
        return;
    }
    // The base path already contains "@Video Process" once, so the state item makes it two, as in
    // "...@Video Process@3@Video Process". The search from first + 1 finds the item, and the
    // number is read in front of it. A Unity tally counts one and is ignored.
    if (numofstr(path, "@Video Process") == 2) {
        const char *first = std::strstr(path, "@Video Process");
        const char *second = std::strstr(first + 1, "@Video Process");
        const int n = number_before(path, second);
        if (n < 0) {
            Log_Output(3, LOGMOD_SWR_SETUP, "videoprocess: no input 1-80 in %.96s", path);
            return;
        }
        state_tly(n, value);
    }
}

// Zeroed fields are empty strings, so every input counts as off until a state is stored again.
void swrvp_reset() { std::memset(SwitcherInputVideoprocessStatus, 0, sizeof SwitcherInputVideoprocessStatus); }

} // namespace swrvp

#undef VP_PATH

const PageProcDef pc_engsetup_switcher_input_videoprocess = {swrvp::pc_engsetup_switcher_input_videoprocess_proc,
                                                             swrvp::pc_engsetup_switcher_input_videoprocess_create};
