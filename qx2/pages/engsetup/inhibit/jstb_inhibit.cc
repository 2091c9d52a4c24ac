// The JS/TB Module page (7321.27): per effects-processor channel VQE1-VQE8
// whether the joystick / trackball module is inhibited from controlling it;
// the selected channel's Inhibit toggle.
#include "qx2/pages/engsetup/inhibit/inhibit.h"

#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Head of the network paths: the add, remove and put commands append a name such as "VQE3" to it,
// and channel_of() expects a notification to begin with exactly this text, the trailing @
// included.
const char InhibitJoyTrackPath[] = "Engineering Setup@Panel@Config@VQE Ch Inhibit@";
// Row order is channel order: row r names channel r + 1, and the knob and the notifications turn a
// channel number into a row on that rule.
const char InhibitJoyTrackVqeCH[8][5] = {"VQE1", "VQE2", "VQE3", "VQE4", "VQE5", "VQE6", "VQE7", "VQE8"};
// Text of the Inhibit column and also the state select_row() reads back: "On" for inhibited, a
// blank for not, empty until a notification comes, "---" for a channel that does not exist. Four
// bytes just hold "---" and its terminator.
char InhibitJoyTrackTly[8][4];
// Selected row, 0-7. Page creation keeps a valid value, so the selection survives leaving the page
// and coming back.
int InhibitJoyTrackListSel = 0;

namespace {

// Must equal the path of the Inhibit button in the table below without its "#*", since the lamp is
// set by a local notification to that path.
constexpr const char *kLamp = "LOCAL@Engineering Setup@Panel@Config@Operation Inhibit@JoyTrack@Inhibit";
constexpr int kList = 1, kKnob = 1, kInhibit = 33;

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }
// Channels 3 and 4 (rows 2 and 3) do not exist on a reference switcher of
// type 256.
bool missing(int row) { return SYS_RefSwrType == 256 && (row == 2 || row == 3); }

void lamp(const char *value)
{
    char line[112];
    std::snprintf(line, sizeof line, "%s#%.16s", kLamp, value);
    SendDummyTally(line);
}

// List and knob selections both end here, which keeps list cursor, knob and lamp on the same
// channel. The caller guarantees r is 0-7; the knob counts from 1, so row 2 shows as 3.
void select_row(int r)
{
    InhibitJoyTrackListSel = r;
    LS_SetNowLine(kList, r);
    NB_SetVar(kKnob, r + 1);
    lamp(std::strcmp(InhibitJoyTrackTly[r], "On") ? False : True);
    // A locked page keeps Inhibit disabled on every row.
    if (SYS_RefSwrType == 256 && !SwrSetup_IsLocked())
        BT_SetDisable(kInhibit, missing(r));
}

// The channel number after "VQE" at the end of the path, -1 when there is
// none.
int channel_of(const char *path)
{
    const size_t len = std::strlen(InhibitJoyTrackPath);
    if (std::strncmp(path, InhibitJoyTrackPath, len) || std::strncmp(path + len, "VQE", 3))
        return -1;
    int n = 0, digits = 0;
    const char *p = path + len + 3;
    // At most three digits are read and the path must end right after them: "VQE8" gives 8, while
    // "VQE", "VQE8x" and "VQE1234" give -1.
    for (; *p >= '0' && *p <= '9' && digits < 3; p++, digits++)
        n = n * 10 + (*p - '0');
    return digits && !*p ? n : -1;
}

void tally(const char *path, const char *value)
{
    if (GL_ScreenSaver_Now || !std::strstr(path, "VQE Ch Inhibit"))
        return;
    const int ch = channel_of(path);
    if (!in(ch, 1, 8)) {
        Log_Output(3, LOGMOD_PAGES, "JS/TB Module: no channel 1-8 in %.96s", path);
        return;
    }
    // A notification for a channel that does not exist is dropped, so its cell keeps the "---" set
    // at page creation.
    const int r = ch - 1;
    if (missing(r))
        return;
    ktr_strncpy(InhibitJoyTrackTly[r], value[0] == 't' ? "On" : " ", sizeof InhibitJoyTrackTly[r]);
    LS_SetData(kList, 1, r, InhibitJoyTrackTly[r]);
    if (r == InhibitJoyTrackListSel)
        lamp(value);
}

} // namespace

int pc_engsetup_panel_config_operationinhibit_joysticktrackball_proc(int msg, intptr_t ax, intptr_t bx, intptr_t,
                                                                     intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            tally(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == kList && in(bx, 0, 7))
            select_row(static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        if (ax == kKnob && in(bx, 1, 8))
            select_row(static_cast<int>(bx) - 1);
        break;
    case LMSG_BTNSEL:
        // The put asks for the opposite of what the button shows. The stored state is not touched
        // here; it changes when a notification reaches tally().
        if (ax && std::strstr(MsgText(ax), "Operation Inhibit@JoyTrack@Inhibit") && in(InhibitJoyTrackListSel, 0, 7))
            Net_SendCommandFormat("put %s%s#%s", InhibitJoyTrackPath, InhibitJoyTrackVqeCH[InhibitJoyTrackListSel],
                                  BT_GetOnOff(kInhibit) ? False : True);
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_config_operationinhibit_joysticktrackball_create(int on)
{
    for (const char *ch : InhibitJoyTrackVqeCH)
        Net_SendCommandFormat("%s %s%s", on ? "add" : "remove", InhibitJoyTrackPath, ch);
    if (!on)
        return 1;
    // Clears the states of an earlier visit, which would otherwise show until new notifications
    // arrive.
    for (auto &t : InhibitJoyTrackTly)
        t[0] = '\0';
    for (int r = 0; r < 8; r++) {
        if (missing(r)) {
            ktr_strncpy(InhibitJoyTrackTly[r], "---", sizeof InhibitJoyTrackTly[r]);
            LS_SetHStatus(kList, r, 1);
        }
        LS_SetData(kList, 0, r, InhibitJoyTrackVqeCH[r]);
        LS_SetData(kList, 1, r, InhibitJoyTrackTly[r]);
    }
    if (!in(InhibitJoyTrackListSel, 0, 7))
        InhibitJoyTrackListSel = 0;
    // Has to follow the filling of the cells, as the lamp is taken from the selected row's text.
    // On a locked page select_row() leaves the button alone, so it is disabled separately below.
    select_row(InhibitJoyTrackListSel);
    if (SwrSetup_IsLocked())
        BT_SetDisable(kInhibit, 1);
    return 0;
}

const PageProcDef pc_engsetup_panel_config_operationinhibit_joysticktrackball = {
    pc_engsetup_panel_config_operationinhibit_joysticktrackball_proc,
    pc_engsetup_panel_config_operationinhibit_joysticktrackball_create};

const ListDef ls_engsetup_panel_config_operationinhibit_joysticktrackball[] = {
    {.id = 1, .columns = 2, .rows = 8, .x = 100, .y = 80, .caption = {"VQE Ch", "Inhibit"}, .width = {90, 90},
     .single = 1, .scroll_top = 80, .scroll_bottom = 277},
    swrgrid::kListEnd,
};

// The id must stay equal to kInhibit, by which the code reads and disables this button.
const ButtonDef bt_engsetup_panel_config_operationinhibit_joysticktrackball[] = {
    swrgrid::grid(33, "Inhibit", nullptr, BT_TOGGLE,
                  "LOCAL@Engineering Setup@Panel@Config@Operation Inhibit@JoyTrack@Inhibit#*"),
    swrgrid::kButtonEnd,
};

const KnobDef nb_engsetup_panel_config_operationinhibit_joysticktrackball[] = {
    {1, "VQE Ch", 0x10, 1, 8, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
