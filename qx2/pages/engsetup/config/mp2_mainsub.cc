// The MP2 Main/Sub Assign page (7321.11): the Panel Config rows with
// their lamps and puts, the Main/Sub lamp of the cursor row and the put of
// a row's Main/Sub side.
#include "qx2/pages/engsetup/config/mp2_compact_key.h"

#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Runs the Main/Sub side of the module rows on top of the Panel Config code, sharing its
// PanelConfigStatus table. Notifications go to panelconfig_tly, and when it reports a change the
// list and the cursor row's lamps and buttons are redrawn. Presses are matched by path: Main/Sub
// puts are sent from here, the others are handed to panelconfig_button. List rows count from 0,
// while PanelConfigNowline and the knob count from 1.
int PanelConfigNowline = 1;

#define MS_PATH "Engineering Setup@Panel@Config"

namespace {

constexpr const char *PanelConfigPagepath = MS_PATH;
constexpr const char *Bankvalue[4] = {"1st Row", "2nd Row", "3rd Row", "4th Row"};
constexpr const char *Assignvalue[4] = {"M/E1", "M/E2", "M/E3", "P/P"};
constexpr const char *MainSubvalue[3] = {"Main", "Sub", "Main&Sub"};
// The order matters: mainsubassign_button treats index 3 as the Main/Sub column and forwards the
// rest.
constexpr const char *LocalColumn[4] = {"M/E Assign", "M/E Operation", "Dual M/E Assign", "Main/Sub Assign"};
constexpr int PanelConfigListID = 1;
// These index PanelConfigStatus and must keep the values of the column enum in panel_config.cc.
enum { ASSIGN = 1, MAINSUB = 2 };

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }

int index_of(const char *const *texts, int n, const char *value)
{
    for (int i = 0; i < n; i++)
        if (!std::strcmp(texts[i], value))
            return i;
    return -1;
}

void panel_config_mainsubassign_buttondisp_disable(int r)
{
    PanelConfigNowline = r + 1;
    // The cursor row is recorded even under the lock, but the buttons are left alone, or moving
    // the cursor would enable what the create function disabled.
    if (SwrSetup_IsLocked())
        return;
    BT_SetDisable(21, r == 3 || !std::strcmp(PanelConfigStatus[r][ASSIGN], " ") ? 1 : 0);
    // Enabled first, then disabled again if the row's bank is not in two-program mode. A row with
    // no bank keeps them enabled, and panel_config_status_put drops the press.
    for (int id : {33, 34, 35})
        BT_SetDisable(id, 0);
    const int b = index_of(Assignvalue, 4, PanelConfigStatus[r][ASSIGN]);
    // The argument counts M/E1 to M/E3 as 1 to 3 and P/P as 0: for P/P b is 3, and (3 + 1) % 4 is
    // 0.
    if (b >= 0 && isMP2SettingME((b + 1) % 4) <= 0)
        for (int id : {33, 34, 35})
            BT_SetDisable(id, 1);
}

void panel_config_mainsubassign_buttondisp()
{
    const int r = LS_GetNowLine(PanelConfigListID);
    if (!in(r, 0, 3))
        return;
    panel_config_mainsubassign_buttondisp_disable(r);
    // The M/E Assign and Operation lamps are the Panel Config page's.
    panelconfig_lamps();
    const char *v = PanelConfigStatus[r][MAINSUB];
    char line[160];
    // A blank or unknown side is sent as "null", which is none of the three button values.
    std::snprintf(line, sizeof line, "LOCAL@%s@%s#%s", PanelConfigPagepath, "Main/Sub Assign",
                  index_of(MainSubvalue, 3, v) >= 0 ? v : "null");
    SendDummyTally(line);
}

// Sends nothing for a row without a bank, an unknown side or the side the row already has. The
// stored side is not touched here; it changes when the notification arrives. Choosing Sub on row 1
// ends the command with "@Main/Sub Assign@2nd Row#Sub".
void panel_config_status_put(int r, const char *value)
{
    if (index_of(Assignvalue, 4, PanelConfigStatus[r][ASSIGN]) < 0 || index_of(MainSubvalue, 3, value) < 0 ||
        !std::strcmp(PanelConfigStatus[r][MAINSUB], value))
        return;
    Net_SendCommandFormat("put %s@MP2 Main/Sub Assign@%s@%s#%s", PanelConfigPagepath, "Main/Sub Assign",
                          Bankvalue[r], value);
}

void mainsubassign_button(const char *path, const char *value)
{
    const int r = LS_GetNowLine(PanelConfigListID);
    if (!in(r, 0, 3))
        return;
    for (int c = 0; c < 4; c++) {
        char key[128];
        std::snprintf(key, sizeof key, "LOCAL@%s@%s", PanelConfigPagepath, LocalColumn[c]);
        if (std::strcmp(path, key) != 0)
            continue;
        if (c == 3)
            panel_config_status_put(r, value);
        else
            panelconfig_button(path, value);
        return;
    }
}

} // namespace

int pc_engsetup_panel_config_mainsubassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        // panelconfig_tly returns 0 for paths or values it does not take, so the list is redrawn
        // only after a stored change.
        if (ax && bx && !std::strstr(MsgText(ax), "LOCAL") && panelconfig_tly(MsgText(ax), MsgText(bx))) {
            panelconfig_list();
            panel_config_mainsubassign_buttondisp();
        }
        break;
    case LMSG_LISTSEL:
        if (ax == PanelConfigListID && in(bx, 0, 3)) {
            panel_config_mainsubassign_buttondisp();
            NB_SetVar(1, static_cast<double>(LS_GetNowLine(PanelConfigListID) + 1));
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1) {
            // Knob values 1-4 become rows 0-3. Another value leaves the cursor where it is, and
            // the lamps are still refreshed.
            if (in(bx, 1, 4))
                LS_SetNowLine(PanelConfigListID, static_cast<int>(bx - 1));
            panel_config_mainsubassign_buttondisp();
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            mainsubassign_button(MsgText(ax), bx ? MsgText(bx) : "");
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_config_mainsubassign_create(int on)
{
    if (!on)
        return 1;
    // Blanks the shared table and requests the current values, so the cursor and knob are set to
    // the first row afterwards.
    panelconfig_init();
    LS_SetNowLine(PanelConfigListID, 0);
    PanelConfigNowline = 1;
    NB_SetVar(1, 1);
    // All ten buttons of this page's table are named here.
    if (SwrSetup_IsLocked())
        for (int id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 38})
            BT_SetDisable(id, 1);
    return 0;
}

const PageProcDef pc_engsetup_panel_config_mainsubassign = {pc_engsetup_panel_config_mainsubassign_proc,
                                                            pc_engsetup_panel_config_mainsubassign_create};

#define MS_LOCAL "LOCAL@" MS_PATH

// Entries with MS_LOCAL are handled by mainsubassign_button. Buttons 22 and 38 carry a path
// without LOCAL, which matches none of its keys.
const ButtonDef bt_engsetup_panel_config_mainsubassign[] = {
    swrgrid::grid(17, "M/E1", "M/E Assign", BT_SELECTOR, MS_LOCAL "@M/E Assign#M/E-1"),
    swrgrid::grid(18, "M/E2", "M/E Assign", BT_SELECTOR, MS_LOCAL "@M/E Assign#M/E-2"),
    swrgrid::grid(19, "M/E3", "M/E Assign", BT_SELECTOR, MS_LOCAL "@M/E Assign#M/E-3"),
    swrgrid::grid(20, "P/P", "M/E Assign", BT_SELECTOR, MS_LOCAL "@M/E Assign#P/P"),
    swrgrid::grid(21, "Dual M/E\nAssign", nullptr, BT_EXECUTE, MS_LOCAL "@Dual M/E Assign#*"),
    swrgrid::grid(22, "Dual M/E\nXpt Swap", nullptr, BT_TOGGLE, MS_PATH "@Dual M/E Xpt Swap#*"),
    swrgrid::grid(33, "Main", "Main/Sub Assign", BT_SELECTOR, MS_LOCAL "@Main/Sub Assign#Main"),
    swrgrid::grid(34, "Sub", "Main/Sub Assign", BT_SELECTOR, MS_LOCAL "@Main/Sub Assign#Sub"),
    swrgrid::grid(35, "Main&Sub", "Main/Sub Assign", BT_SELECTOR, MS_LOCAL "@Main/Sub Assign#Main&Sub"),
    swrgrid::grid(38, "Util 2\nInhibit", nullptr, BT_TOGGLE, MS_PATH "@MP2 Main/Sub Assign@Util 2 Inhibit#*"),
    swrgrid::kButtonEnd,
};
