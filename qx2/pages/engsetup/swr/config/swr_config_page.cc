// The Switcher Config page (7331.0): the M/E configuration of the four
// banks, the signals each bank sends to its six outputs, the system phase,
// the switching timing, VQE wipe recall in the Sub region, MP2 free
// re-entry, and the jumps to the Config sub pages.
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/pages/engsetup/swr/config/swr_config_local.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

constexpr const char *kOutList = "Engineering Setup@Switcher@Config@M/E Output Assign@List";
// Serves as a prefix both ways: a put appends the bank name, and a notification's bank name is
// what follows it in the path.
constexpr const char *kMEConfig = "Engineering Setup@Switcher@Config@M/E Config@";
constexpr const char *kPhase = "Engineering Setup@Switcher@Config@System Phase@Phase";
constexpr const char *kVqe = "Engineering Setup@Switcher@Config@VQE Wipe Sub Enable";
constexpr const char *kReEntry = "Engineering Setup@Switcher@Config@MP2 Re-Entry";
constexpr const char *kTiming = "Engineering Setup@Switcher@Config@Switching Timing";
constexpr const char *kLocalMEConfig = "LOCAL@Engineering Setup@Switcher@Config@M/E Config";
constexpr const char *kLocalVqe = "LOCAL@Engineering Setup@Switcher@Config@VQE Wipe Sub Enable";
constexpr const char *kLocalReEntry = "LOCAL@Engineering Setup@Switcher@Config@MP2 Re-Entry";

constexpr const char *kVqePaneText =
    "<This note is applied only for Sub region>\n\n\t\t\t\t\t\tThis operation enables a function of recalling\n"
    "\t\t\t\t\t\tVQE wipe in a Snapshot/Effect in the Sub\n\t\t\t\t\t\tregion.\n"
    "\t\t\t\t\t\tPlease note it will cause a picture flash in\n"
    "\t\t\t\t\t\t1 frame on recalling the Snapshot/Effect.\n\n"
    "\t\t\t\t\t\tAre you sure you want to continue this\n\t\t\t\t\t\toperation?";
constexpr const char *kReEntryPaneText =
    "When this mode is enabled, the limitation of\nre-entry selection is removed. Be aware in\n"
    "this condition the following could happen:\n- The picture may shift downwards\n"
    "- Memory recalls resulting in cyclic re-entry\n   may not be executed as expected\n"
    "- There may be picture disturbance due to\n   the condition of crosspoint selection\n\n"
    "Are you sure you want to continue this\noperation?";

// Last values the switcher reported. The handlers of button presses send requests and leave these
// alone; the _tly functions update them.
char Swcnf_SystemPhase[16];
char Swcnf_SwitchingTiming[16];
char Swcnf_VqeWipeSubEnable[10];
int Swcnf_MP2_ReEntry = 0;
// Id of the open confirmation pane, -1 when there is none. Each question has its own id so that
// LMSG_PANEQUIT can tell which one was answered.
int Swcnf_PaneID = -1;
int Swcnf_PaneID2 = -1;

int is_small_model() { return SwrSetup_ModelIn(1 | 2 | 4 | 8); }

// A refused value returns -1 and leaves the list as it is drawn.
void swcnf_list(const char *value)
{
    if (swrcnf::swcnf_list_fill(value, 1) >= 0)
        LS_RedrawData(1);
}

// Stores the mode of whichever bank is reported, but tallies the buttons only when that bank is
// the cursor row. The other modes wait in MEConfig until swcnf_listsel shows them.
void swcnf_meconfig_tly(const char *bank_name, const char *mode)
{
    int bank = swrcnf::swcnf_bank_index(bank_name);
    if (bank < 0) {
        Log_Output(3, LOGMOD_SWR_SETUP, "swcnf_meconfig: unknown bank: %.32s#%.32s", bank_name, mode);
        return;
    }
    ktr_strncpy(swrcnf::MEConfig[bank], mode, sizeof swrcnf::MEConfig[bank]);
    if (LS_GetNowLine(1) == bank) {
        char line[128];
        std::snprintf(line, sizeof line, "%s#%s", kLocalMEConfig, swrcnf::MEConfig[bank]);
        SendDummyTally(line);
    }
}

void swcnf_systemphase_tly(const char *value)
{
    ktr_strncpy(Swcnf_SystemPhase, value, sizeof Swcnf_SystemPhase);
    // Column 0 of this row is the caption set on create; the value goes beside it.
    LS_SetData(2, 1, 0, Swcnf_SystemPhase);
}

void swcnf_switchingtiming_tly(const char *value)
{
    ktr_strncpy(Swcnf_SwitchingTiming, value, sizeof Swcnf_SwitchingTiming);
    LS_SetData(3, 0, 0, Swcnf_SwitchingTiming);
    if (SwrSetup_DualLink())
        LS_SetStatus(3, 0, 0, 1);
}

// Keeps the text as reported, because swcnf_vqewipesubenable_sel compares it with "true". The
// buttons get "true" or "false", with every other text shown as "false".
void swcnf_vqewipesubenable_tly(const char *value)
{
    ktr_strncpy(Swcnf_VqeWipeSubEnable, value, sizeof Swcnf_VqeWipeSubEnable);
    char line[128];
    std::snprintf(line, sizeof line, "%s#%s", kLocalVqe, !std::strcmp(value, "true") ? "true" : "false");
    SendDummyTally(line);
}

void swcnf_mp2reentry_tly(const char *value)
{
    // Anything but "true" counts as off, while the tally below carries the reported text itself.
    Swcnf_MP2_ReEntry = !std::strcmp(value, "true") ? 1 : 0;
    char line[128];
    std::snprintf(line, sizeof line, "%s#%.32s", kLocalReEntry, value);
    SendDummyTally(line);
}

// Shows the row's mode, then sets buttons 35 and 36 for the bank: P/P enables 35, and the other
// banks disable 35 and enable 36.
void swcnf_listsel(int row)
{
    if (row < 0 || row > 3)
        return;
    char line[128];
    std::snprintf(line, sizeof line, "%s#%s", kLocalMEConfig, swrcnf::MEConfig[row]);
    SendDummyTally(line);
    // Comes after the tally so that the mode is shown in these cases too. Returning here keeps 35
    // and 36 as the create function left them, disabled or cut off.
    if (SYS_TargetSwrType == 256 || SwrSetup_DualLink() || SwrSetup_IsLocked())
        return;
    if (!std::strcmp(swrcnf::SwcnfOutTable[row], "P/P")) {
        BT_SetDisable(35, 0);
    } else {
        BT_SetDisable(35, 1);
        BT_SetDisable(36, 0);
    }
}

// Only asks the switcher for the mode. MEConfig and the buttons change when swcnf_meconfig_tly
// receives the new value.
void swcnf_meconfig_sel(const char *mode)
{
    int row = LS_GetSelected(1);
    if (row < 0 || row > 3) {
        Log_Output(2, LOGMOD_SWR_SETUP, "swcnf_meconfig_sel: no bank selected");
        return;
    }
    Net_SendCommandFormat("put %s%s#%.32s", kMEConfig, swrcnf::SwcnfOutTable[row], mode);
}

// Works as a toggle on the last reported value. Switching off is sent at once; switching on first
// asks through a pane. An empty text, as after a reset, counts as off and so opens the pane.
void swcnf_vqewipesubenable_sel()
{
    if (!std::strcmp(Swcnf_VqeWipeSubEnable, "true")) {
        Net_SendCommandFormat("put %s#false", kVqe);
        return;
    }
    Swcnf_PaneID = PaneYesNo_Create("VQE Wipe Sub Enable", 1, kVqePaneText);
}

// Forgets the pane before looking at the answer, since it has closed either way. An answer other
// than 1 sends nothing, so the setting stays as it was.
void swcnf_vqewipesubenable_exe(int answer)
{
    Swcnf_PaneID = -1;
    if (answer == 1)
        Net_SendCommandFormat("put %s#true", kVqe);
}

// The same toggle as for VQE wipe, but decided on the 0/1 flag and with its own pane id.
void swcnf_mp2reentry_sel()
{
    if (Swcnf_MP2_ReEntry == 1) {
        Net_SendCommandFormat("put %s#false", kReEntry);
        return;
    }
    Swcnf_PaneID2 = PaneYesNo_Create("MP2 Free Re-Entry", 1, kReEntryPaneText);
}

void swcnf_mp2reentry_exe(int answer)
{
    Swcnf_PaneID2 = -1;
    if (answer == 1)
        Net_SendCommandFormat("put %s#true", kReEntry);
}

int pc_engsetup_switcher_config_create(int on)
{
    // Just the phase and the timing were requested with "add", so these two are removed; the rest
    // was read once.
    if (!on) {
        Net_SendCommandFormat("remove %s", kPhase);
        Net_SendCommandFormat("remove %s", kTiming);
        return 0;
    }
    Net_SendCommandFormat("add %s", kTiming);
    // One read per bank. The replies come back under the kMEConfig prefix and fill MEConfig
    // through swcnf_meconfig_tly.
    for (int i = 0; i < 4; i++)
        Net_SendCommandFormat("read %s%s", kMEConfig, swrcnf::SwcnfOutTable[i]);
    BT_Create(bt_engsetup_switcher_config_mp2, 0);
    Net_SendCommandFormat("read %s", kOutList);
    Net_SendCommandFormat("add %s", kPhase);
    Net_SendCommandFormat("read %s", kVqe);
    Net_SendCommandFormat("read %s", kReEntry);

    // Has to come before the loop, which hands the bank names and output cells to the list.
    swrcnf::swcnf_out_init();
    for (int r = 0; r < 4; r++) {
        LS_SetData(1, 0, r, swrcnf::SwcnfOut[r].name);
        for (int k = 0; k < 6; k++)
            LS_SetData(1, k + 1, r, swrcnf::SwcnfOut[r].out[k]);
    }
    LS_SetData(2, 0, 0, "System Phase");

    if (is_small_model())
        BT_SetCutoff(53, 1);
    // Buttons 35 and 36 stay disabled while the page is open, because swcnf_listsel returns early
    // on dual link.
    if (SwrSetup_DualLink())
        for (int id : {18, 19, 34, 35, 36, 38, 52, 54})
            BT_SetDisable(id, 1);
    // One of the two is always disabled: 52 when SwrSetup_3D() is set, otherwise 20.
    BT_SetDisable(SwrSetup_3D() ? 52 : 20, 1);
    if (is1080P_3G())
        BT_SetDisable(18, 1);
    // When locked, the buttons are disabled and the page's knob table is not created.
    if (SwrSetup_IsLocked()) {
        for (int id : {20, 33, 34, 35, 19, 36, 38, 54})
            BT_SetDisable(id, 1);
    } else {
        NB_Create(nb_engsetup_switcher_config, 0);
        // Disabled until swcnf_listsel sees the P/P row selected.
        BT_SetDisable(35, 1);
        if (SYS_TargetSwrType == 256)
            for (int id : {19, 35, 36, 38, 54})
                BT_SetCutoff(id, 1);
    }
    return 0;
}

int pc_engsetup_switcher_config_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        const char *path = MsgText(ax);
        if (!path || !bx)
            break;
        char value[256];
        // The handlers work on this copy, cut to 255 characters and the terminator.
        ktr_strncpy(value, MsgText(bx), sizeof value);
        const size_t me_len = std::strlen(kMEConfig);
        // The M/E Config test compares a prefix, since the bank name follows it: a path ending in
        // "M/E Config@P/P" passes "P/P" on. The other paths must match in full.
        if (!std::strcmp(path, kOutList))
            swcnf_list(value);
        else if (!std::strncmp(path, kMEConfig, me_len))
            swcnf_meconfig_tly(path + me_len, value);
        else if (!std::strcmp(path, kPhase))
            swcnf_systemphase_tly(value);
        else if (!std::strcmp(path, kVqe))
            swcnf_vqewipesubenable_tly(value);
        else if (!std::strcmp(path, kReEntry))
            swcnf_mp2reentry_tly(value);
        else if (!std::strcmp(path, kTiming))
            swcnf_switchingtiming_tly(value);
        break;
    }
    case LMSG_LISTSEL:
        // Selections in lists 2 and 3, which show the phase and the timing, are ignored.
        if (ax == 1)
            swcnf_listsel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL: {
        const char *path = MsgText(ax);
        if (!path)
            break;
        char value[64];
        // The value matters for the M/E mode alone; the two toggles decide from the stored state.
        ktr_strncpy(value, bx ? MsgText(bx) : "", sizeof value);
        if (!std::strcmp(path, kLocalMEConfig))
            swcnf_meconfig_sel(value);
        else if (!std::strcmp(path, kLocalVqe))
            swcnf_vqewipesubenable_sel();
        else if (!std::strcmp(path, kLocalReEntry))
            swcnf_mp2reentry_sel();
        break;
    }
    case LMSG_PANEQUIT:
        // The test for >= 0 keeps an unset id of -1 from matching the message. A pane that is
        // neither of these two is ignored.
        if (Swcnf_PaneID >= 0 && ax == Swcnf_PaneID)
            swcnf_vqewipesubenable_exe(static_cast<int>(bx));
        else if (Swcnf_PaneID2 >= 0 && ax == Swcnf_PaneID2)
            swcnf_mp2reentry_exe(static_cast<int>(bx));
        break;
    default: break;
    }
    return 0;
}

} // namespace

const PageProcDef pc_engsetup_switcher_config = {pc_engsetup_switcher_config_proc,
                                                 pc_engsetup_switcher_config_create};

namespace swrcnf {

// Clears what this file keeps. SwcnfOut and MEConfig are not touched here. With the pane ids at
// -1, a late answer to an earlier pane no longer sends a put.
void swcnf_page_reset()
{
    Swcnf_SystemPhase[0] = Swcnf_SwitchingTiming[0] = Swcnf_VqeWipeSubEnable[0] = 0;
    Swcnf_MP2_ReEntry = 0;
    Swcnf_PaneID = Swcnf_PaneID2 = -1;
}

} // namespace swrcnf
