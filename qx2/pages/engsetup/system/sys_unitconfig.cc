// Unit Config pages: a switcher's settings kept in its non-volatile memory
// (CCR Config, FM Data, FM Ancillary, 3D Connector Pair; 7316.108), the
// menu program's File Auto Convert (7316.208), and the page of a unit
// without such settings (7316.908).
#include "qx2/pages/engsetup/system/sys_install.h"

#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

using swrgrid::grid;

// Edits three switcher settings that share one number, the CCR Config item, and switches FM Data
// and File Auto Convert through items of their own. On the switcher page swr_create finds the unit
// and asks for its values, and reports load both the reported variables and their working "Now"
// copies. Buttons change the working copies until Execute is confirmed in a pane, after which
// unitconfig_swr_exec combines them and sends the number. FM Data is sent at once. The menu page
// has no working copy: it shows GL_DataGokan and asks for the opposite value.
#define UC "LOCAL@Unit Config"
#define UC_ITEM "@Engineering Setup@System@Install@Unit Config@"

// The column numbers are used directly by the show functions: 1 CCR Config, 2 FM Data, 3 FM
// Ancillary, 4 3D Connector Pair.
const ListDef ls_engsetup_system_install_unitconfig_swr[] = {
    {.id = 1, .columns = 5, .rows = 1, .x = 100, .y = 76,
     .caption = {"Unit", "CCR Config", "FM Data", "FM Ancillary", "3D Connector Pair"},
     .width = {100, 120, 120, 120, 139}, .single = 1, .report_only = 1},
    swrgrid::kListEnd,
};
// FM Data uses 0 and 2 because the value is handled as bit 0x02. For the connector pair, 1 stands
// for "1-2 Mode", although that button comes first.
const ButtonDef bt_engsetup_system_install_unitconfig_swr[] = {
    grid(33, "Spot CCR", "CCR Config", BT_SELECTOR, UC "@CCR Config#0"),
    grid(34, "Secondary CCR", "CCR Config", BT_SELECTOR, UC "@CCR Config#1"),
    grid(35, "Normal", "FM Data", BT_SELECTOR, UC "@FM Data#0"),
    grid(36, "Reverse", "FM Data", BT_SELECTOR, UC "@FM Data#2"),
    grid(37, "FM\nAncillary", nullptr, BT_TOGGLE, UC "@FM Ancillary#*"),
    grid(49, "1-2 Mode", "3D Connector Pair", BT_SELECTOR, UC "@3D Connector Pair#1"),
    grid(50, "1-18 Mode", "3D Connector Pair", BT_SELECTOR, UC "@3D Connector Pair#0"),
    grid(53, "Clear", nullptr, BT_EXECUTE, UC "@Clear#*"),
    grid(54, "Execute", nullptr, BT_EXECUTE, UC "@Execute#*"),
    swrgrid::kButtonEnd,
};
const ListDef ls_engsetup_system_install_unitconfig_menu[] = {
    {.id = 1, .columns = 3, .rows = 1, .x = 100, .y = 76, .caption = {"Unit", "File Auto Convert", ""},
     .width = {100, 150, 349}, .single = 1, .report_only = 1},
    swrgrid::kListEnd,
};
const ButtonDef bt_engsetup_system_install_unitconfig_menu[] = {
    grid(33, "File Auto\nConvert", nullptr, BT_TOGGLE, UC "@File Conv#*"),
    swrgrid::kButtonEnd,
};

namespace {

// Null for an index outside the panel's own switchers, including the -1 of an unset unitType, so
// the tests below answer false for it.
const DevRecord *my_swr(int i) { return i >= 0 && i < SYS_MySwrMax && i < 2 ? DEV_MySwr[i] : nullptr; }

} // namespace

// Models 4 and 8 offer the setting only when the unit's flag is set, and models 64 to 1024 do not
// offer it. Any other model does.
bool unitconfig_swr_ccr(int i)
{
    const DevRecord *d = my_swr(i);
    if (!d)
        return false;
    switch (d->model) {
    case 4:
    case 8: return d->unitconfig_flag != 0;
    case 64:
    case 128:
    case 256:
    case 512:
    case 1024: return false;
    default: return true;
    }
}

// In 3D mode the setting is offered whatever the model. Otherwise it takes one of the four models
// and a suitable line: an active_line of 5 passes, while 3 and 6 do not.
bool unitconfig_swr_fmdata(int i)
{
    const DevRecord *d = my_swr(i);
    if (!d)
        return false;
    if (SYS_3DMode == 1)
        return true;
    const int m = d->model;
    return (m == 16 || m == 32 || m == 64 || m == 128) && d->active_line > 3 && d->active_line != 6;
}

// An active_line of 6 rules the setting out unless funclist[26] is set.
bool unitconfig_swr_ancillary(int i)
{
    const DevRecord *d = my_swr(i);
    return d && Is_ancillary_enable(d->model) && (d->active_line != 6 || d->funclist[26]);
}

namespace sysunitconfig {

// Index into DEV_MySwr and UnitConfigType of the switcher being shown, or -1 when the selected
// unit is not one of the panel's own.
int unitType = -1;
// The plain names hold the reported values and the "Now" names the operator's choices. Each is
// kept as its bit in the shared number: 0 or 1 for CCR, 0 or 4 for ancillary, 0 or 16 for the
// connector. The choices can therefore simply be ORed together.
int ccrAssign = 0, ccrAssignNow = 0, ancillaryAssign = 0, ancillaryAssignNow = 0, connectorAssign = 0,
    connectorAssignNow = 0;
// ID of the open reboot question, or -1. It tells the answer to that pane apart from those of
// other panes.
int UnitConfig_PaneID = -1;

namespace {

// Leading number of the item paths, indexed by unitType: index 1 gives "32@Engineering Setup@...".
// It is not compared with a switcher's model.
constexpr int UnitConfigType[2] = {16, 32};
constexpr const char *CcrConfigTable[2] = {"Spot CCR", "Secondary CCR"};
constexpr const char *FMDataTable[3] = {"Normal", "Reverse", ""};
constexpr const char *AncillaryConfigTable[2] = {"Off", "On"};
constexpr const char *ConnectorConfigTable[2] = {"1-18 Mode", "1-2 Mode"};
char UnitConfig[16], CcrConfig[16], AncillaryConfig[16], ConnectorConfig[16];
constexpr const char *kNote = "This change is stored in the non-volatile\nmemory, and it is not saved in the setup file.";

// Besides the range, this guards the direct indexing of the two-element arrays.
bool valid_unit() { return unitType >= 0 && unitType < SYS_MySwrMax && unitType < 2; }
// CCR Config applies: offered, or no valid switcher behind the page.
bool ccr_applies() { return !valid_unit() || unitconfig_swr_ccr(unitType); }

void tally(const char *fmt, const char *value, int undecided)
{
    char line[96];
    std::snprintf(line, sizeof line, fmt, value);
    BT_UndecidedRequest(line, undecided);
}

// Status 3 marks a pending choice and 0 a reported one. The callers derive the button's undecided
// flag from the same status, so cell and button agree.
void show(int col, char *cell, const char *text, int status)
{
    ktr_strncpy(cell, text, 16);
    LS_SetData(1, col, 0, cell);
    LS_SetStatus(1, col, 0, status);
    LS_RedrawData(1);
}

// Clear and Execute are enabled only while a choice differs from its report. Ancillary and CCR
// count only where they are offered; the connector pair counts in every case.
void unitconfig_glayout_clear_execute_btn()
{
    const bool pending = (unitconfig_swr_ancillary(unitType) && ancillaryAssignNow != ancillaryAssign) ||
                         (ccr_applies() && ccrAssignNow != ccrAssign) || connectorAssignNow != connectorAssign;
    for (int id : {53, 54})
        BT_SetDisable(id, pending ? 0 : 1);
}

void show_ancillary(int status)
{
    show(3, AncillaryConfig, AncillaryConfigTable[ancillaryAssignNow ? 1 : 0], status);
    tally(UC "@FM Ancillary#%s", ancillaryAssignNow ? "true" : "false", status == 3);
}

void show_connector(int status)
{
    show(4, ConnectorConfig, ConnectorConfigTable[connectorAssignNow ? 1 : 0], status);
    tally(UC "@3D Connector Pair#%s", connectorAssignNow ? "1" : "0", status == 3);
}

void show_ccr(int status)
{
    show(1, CcrConfig, CcrConfigTable[ccrAssignNow ? 1 : 0], status);
    tally(UC "@CCR Config#%s", ccrAssignNow ? "1" : "0", status == 3);
}

// Splits a reported number into the three settings. 21, for example, is 16 + 4 + 1: "1-2 Mode",
// ancillary on and "Secondary CCR". The working copies are overwritten as well, so a report
// discards choices not yet executed.
void unitconfig_swr_ccr_tly(int k, int v)
{
    if (k != unitType)
        return;
    // Loaded even if ancillary is not offered, as is the CCR bit below. Execute then sends a
    // hidden setting back as it was reported and not as 0.
    ancillaryAssign = ancillaryAssignNow = v & 0x04;
    if (unitconfig_swr_ancillary(unitType)) {
        show_ancillary(0);
        for (int id : {53, 54})
            BT_SetDisable(id, 1);
        // While ancillary is on, the two FM Data buttons are disabled.
        if (BT_GetVisible(35) != 2)
            for (int id : {35, 36})
                BT_SetDisable(id, ancillaryAssign ? 1 : 0);
    }
    connectorAssign = connectorAssignNow = v & 0x10;
    show_connector(0);
    for (int id : {53, 54})
        BT_SetDisable(id, 1);
    ccrAssign = ccrAssignNow = v & 0x01;
    if (ccr_applies()) {
        show_ccr(0);
        for (int id : {53, 54})
            BT_SetDisable(id, 1);
    }
}

// Takes bit 0x02 in two forms: shifted down to 0 or 1 as the table index, and unshifted as 0 or 2
// to match the button paths. A value of 2 shows "Reverse" and lights the "#2" button.
void unitconfig_swr_fmdata_tly(int k, int v)
{
    if (k != unitType || BT_GetVisible(36) == 2)
        return;
    LS_SetData(1, 2, 0, FMDataTable[(v >> 1) & 1]);
    LS_RedrawData(1);
    char line[64];
    std::snprintf(line, sizeof line, UC "@FM Data#%d", v & 0x02);
    SendDummyTally(line);
}

// Puts the reported values back into the working copies. Settings that are not offered are
// skipped, which keeps their blanked columns blank.
void unitconfig_swr_clear_sel()
{
    if (unitconfig_swr_ancillary(unitType)) {
        ancillaryAssignNow = ancillaryAssign;
        show_ancillary(0);
    }
    connectorAssignNow = connectorAssign;
    show_connector(0);
    if (ccr_applies()) {
        ccrAssignNow = ccrAssign;
        show_ccr(0);
    }
    for (int id : {53, 54})
        BT_SetDisable(id, 1);
}

// Sends the three settings as one number, so those left unchanged go along: secondary CCR with
// ancillary on and the connector at "1-18 Mode" is 1 + 4 + 0 = 5. With funclist[26] set, the same
// number goes to each of the panel's own switchers and not just to the one shown.
void unitconfig_swr_exec()
{
    InitialProgress(0);
    const int v = ccrAssignNow | ancillaryAssignNow | connectorAssignNow;
    const DevRecord *d = my_swr(unitType);
    if (d && d->funclist[26]) {
        for (int i = 0; i < SYS_MySwrMax && i < 2; i++)
            Net_SendCommandFormat("put %d" UC_ITEM "CCR Config#%d", UnitConfigType[i], v);
    } else if (valid_unit()) {
        Net_SendCommandFormat("put %d" UC_ITEM "CCR Config#%d", UnitConfigType[unitType], v);
    }
    SysSetup_Flush(100, 9);
}

// A value that is not a number counts as 0. The three pending settings fall through to the last
// line, which updates Clear and Execute; the other branches return early because they create no
// pending choice.
void swr_button(const char *path, const char *value)
{
    int n = 0;
    std::sscanf(value, "%d", &n);
    if (!std::strcmp(path, UC "@CCR Config")) {
        if (valid_unit() && !unitconfig_swr_ccr(unitType))
            return;
        ccrAssignNow = n ? 1 : 0;
        show_ccr(ccrAssignNow != ccrAssign ? 3 : 0);
    } else if (!std::strcmp(path, UC "@FM Ancillary")) {
        // Works from the state the button shows, not from the value in the message, and stores the
        // setting as its bit, 4.
        ancillaryAssignNow = BT_GetOnOff(37) == 1 ? 0 : 4;
        show_ancillary(ancillaryAssignNow != ancillaryAssign ? 3 : 0);
    } else if (!std::strcmp(path, UC "@3D Connector Pair")) {
        connectorAssignNow = n == 1 ? 16 : 0;
        show_connector(connectorAssignNow != connectorAssign ? 3 : 0);
    } else if (!std::strcmp(path, UC "@FM Data")) {
        // Does not wait for Execute: the command goes out at once, and the column changes when
        // unitconfig_swr_fmdata_tly gets a report.
        PaneMessage_Create("FM Data", 0, kNote);
        if (valid_unit())
            Net_SendCommandFormat("put %d" UC_ITEM "FM Data#%d", UnitConfigType[unitType], n);
        return;
    } else if (!std::strcmp(path, UC "@Clear")) {
        unitconfig_swr_clear_sel();
        return;
    } else if (!std::strcmp(path, UC "@Execute")) {
        // Nothing is sent yet; swr_proc starts the write when this pane is answered with yes.
        UnitConfig_PaneID = PaneYesNo_Create("Unit Config", 1, "This operation will cause the system to\nreboot.\n\nContinue?");
        return;
    } else {
        return;
    }
    unitconfig_glayout_clear_execute_btn();
}

void blank_column(int col, std::initializer_list<int> cut)
{
    LS_SetHeadStr(1, col, " ");
    LS_SetData(1, col, 0, "");
    for (int id : cut)
        BT_SetCutoff(id, 1);
}

int swr_create(int on)
{
    if (!on)
        return 1;
    // Cleared before the early return below, so that reports for an earlier unit are not applied
    // to this one.
    unitType = -1;
    const char *sel = Install_SelectedName();
    UnitConfig[0] = CcrConfig[0] = AncillaryConfig[0] = ConnectorConfig[0] = 0;
    if (!std::strcmp(sel, "SWR1") || !std::strcmp(sel, "SWR2")) {
        ktr_strncpy(UnitConfig, sel, sizeof UnitConfig);
        LS_SetData(1, 0, 0, UnitConfig);
        // Searches all switchers, not just the panel's own. A model 4 or 8 without the flag has
        // nothing to set here, so another page is requested and the rest of the setup is skipped.
        for (int i = 0; i < SYS_SwrMax && i < 8; i++) {
            const DevRecord &d = DEV_Swr[i];
            if (!std::strcmp(d.name, sel) && (d.model == 4 || d.model == 8) && !d.unitconfig_flag) {
                GL_CreatePage = 0x73160908;
                return 0;
            }
        }
    }
    for (int i = 0; i < SYS_MySwrMax && i < 2; i++)
        if (DEV_MySwr[i] && !std::strcmp(DEV_MySwr[i]->name, sel))
            unitType = i;
    if (valid_unit()) {
        const int prefix = UnitConfigType[unitType];
        // Requested whatever the unit offers, because the connector pair and ancillary values
        // arrive in this item too. FM Data is asked for only where it applies.
        Net_SendCommandFormat("add %d" UC_ITEM "CCR Config", prefix);
        const bool ccr = unitconfig_swr_ccr(unitType), anc = unitconfig_swr_ancillary(unitType);
        if (!ccr)
            blank_column(1, {33, 34});
        if (unitconfig_swr_fmdata(unitType))
            Net_SendCommandFormat("read %d" UC_ITEM "FM Data", prefix);
        else
            blank_column(2, {35, 36});
        if (!anc)
            blank_column(3, {37});
        if (!ccr && !anc)
            for (int id : {53, 54})
                BT_SetCutoff(id, 1);
        const int model = DEV_MySwr[unitType]->model;
        // The connector pair can be chosen only in 3D mode, and models 32 and 128 cannot choose
        // "1-18 Mode" even then.
        if (SYS_3DMode == 1) {
            if (model == 32 || model == 128)
                BT_SetDisable(50, 1);
        } else {
            for (int id : {49, 50})
                BT_SetDisable(id, 1);
        }
    }
    unitconfig_glayout_clear_execute_btn();
    // Must follow the call above, which may enable Clear and Execute when a choice is pending.
    if (SwrSetup_IsLocked())
        for (int id : {33, 34, 35, 36, 37, 49, 50, 53, 54})
            BT_SetDisable(id, 1);
    return 0;
}

int swr_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        int v = 0;
        std::sscanf(bx ? MsgText(bx) : "", "%d", &v);
        // Both prefixes are tried, and the index that matched is passed on; the two handlers drop
        // reports for a switcher other than the one shown.
        for (int k = 0; k < 2; k++) {
            char item[96];
            std::snprintf(item, sizeof item, "%d" UC_ITEM "CCR Config", UnitConfigType[k]);
            if (!std::strcmp(path, item))
                unitconfig_swr_ccr_tly(k, v);
            std::snprintf(item, sizeof item, "%d" UC_ITEM "FM Data", UnitConfigType[k]);
            if (!std::strcmp(path, item))
                unitconfig_swr_fmdata_tly(k, v);
        }
        break;
    }
    case LMSG_BTNSEL:
        if (ax)
            swr_button(MsgText(ax), bx ? MsgText(bx) : "");
        break;
    case LMSG_PANEQUIT:
        // The ID is cleared before acting, so one answer cannot start the write twice. Closing the
        // pane with an answer other than 1 just forgets it.
        if (UnitConfig_PaneID >= 0 && ax == UnitConfig_PaneID) {
            UnitConfig_PaneID = -1;
            if (bx == 1)
                unitconfig_swr_exec();
        }
        break;
    default: break;
    }
    return 0;
}

// ---- menu program

// A software version from "5.42" to "5.49" or from "5.5" to "5.9".
bool fileconv_version(const char *v)
{
    if (std::strncmp(v, "5.", 2))
        return false;
    return (v[2] == '4' && v[3] >= '2' && v[3] <= '9') || (v[2] >= '5' && v[2] <= '9');
}

// One suitable switcher among the panel's own is enough to offer the setting. If there is none,
// the button is disabled and the cell shows "--", whatever GL_DataGokan holds.
void unitconfig_menu_buttons()
{
    bool offered = false;
    for (int i = 0; i < SYS_MySwrMax && i < 8; i++)
        if (DEV_MySwr[i] && DEV_MySwr[i]->model <= 2 && fileconv_version(DEV_MySwr[i]->version))
            offered = true;
    if (offered) {
        if (!SwrSetup_IsLocked())
            BT_SetDisable(33, 0);
        SendDummyTally(GL_DataGokan ? UC "@File Conv#true" : UC "@File Conv#false");
        LS_SetData(1, 1, 0, GL_DataGokan ? "On" : "Off");
    } else {
        BT_SetDisable(33, 1);
        SendDummyTally(UC "@File Conv#false");
        LS_SetData(1, 1, 0, "--");
    }
    LS_RedrawData(1);
}

int menu_create(int on)
{
    if (!on)
        return 1;
    LS_SetData(1, 0, 0, "Menu");
    unitconfig_menu_buttons();
    // unitconfig_menu_buttons only refrains from enabling the button under the lock, so a locked
    // page has to disable it here.
    if (SwrSetup_IsLocked())
        BT_SetDisable(33, 1);
    return 0;
}

int menu_proc(int msg, intptr_t ax, intptr_t, intptr_t, intptr_t)
{
    // The value in the message is not read; the display is refreshed from GL_DataGokan.
    if (msg == MSG_COMMAND && ax && !std::strcmp(MsgText(ax), "Info@System Setup Data@File Auto Convert"))
        unitconfig_menu_buttons();
    else if (msg == LMSG_BTNSEL && ax && !std::strcmp(MsgText(ax), UC "@File Conv")) {
        // Requests the opposite of the current state without changing GL_DataGokan here. The
        // Define command follows the new value, so the order of the two matters.
        Net_SendCommandFormat("put Info@System Setup Data@File Auto Convert#%d", GL_DataGokan ? 0 : 1);
        Net_SendCommand("put Engineering Setup@System@Network Config@Define#true");
        RefreshScreen();
        PaneMessage_Create("File Auto Convert", 0, kNote);
    }
    return 0;
}

} // namespace

// Working and reported values are cleared together, so no choice is left pending.
void reset()
{
    unitType = -1;
    ccrAssign = ccrAssignNow = ancillaryAssign = ancillaryAssignNow = connectorAssign = connectorAssignNow = 0;
    UnitConfig_PaneID = -1;
}

} // namespace sysunitconfig

const PageProcDef pc_engsetup_system_install_unitconfig_swr = {sysunitconfig::swr_proc, sysunitconfig::swr_create};
const PageProcDef pc_engsetup_system_install_unitconfig_menu = {sysunitconfig::menu_proc,
                                                                 sysunitconfig::menu_create};
