// The DCU Serial Port Assign page: the ports of both device control units
// that this panel owns, built from the DCUs' own trees, with the panel's
// device number, shared file list and editor enable of each.
#include "qx2/pages/engsetup/devif/dcu_serial.h"

#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Keeps two views of the serial ports: DCUSerialPortInfo holds the 60 ports by unit and index, and
// DCUSerialPort lists those owned by this panel. A notification from a unit's tree updates the
// port and rebuilds the list, since it may change ownership; one from the panel's tree updates the
// port and patches its list entry in place. Both then redraw through panel_dcuserialport_disp.
// Buttons send puts for the entry under DcuSerial_NowListNo and leave the stored state to the
// answering notification. In panel paths unit and port are joined as dcu * 30 + port.
#define PSP "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign"

// Both indexes start at 0, while the units' own paths count ports from 1.
DcuPortInfo DCUSerialPortInfo[2][30];
DcuPortEntry DCUSerialPort[60];
// NowListNo is a row, valid below NowPortCount. NowFileList is a device index 0 to 11, changed by
// the File List knob and sent by the Same File List Set button.
int DcuSerial_NowPortCount = 0, DcuSerial_NowListNo = 0, DcuSerial_NowFileList = 0;
namespace {

// The page's own path tables and names (the device timelines keep their
// own lists of the same names).
constexpr char PnlSerialPortPagepath[] = PSP;
constexpr const char * DcuSerialPortPagepath[2] = {"Engineering Setup@DCU1@Serial Port Assign",
                                              "Engineering Setup@DCU2@Serial Port Assign"};
// type_of picks entries by index and compares them with the notified text, so neither order nor
// spelling may change alone: 3, 4, 5, 7 and 8 keep files, 0, 1 and 6 take no device number.
constexpr char DeviceTypelist[9][64] = {"No Assign",     "P-Bus",     "VTR",       "DDR RK7L",    "DDR VDCP",
                                    "Extended VTR", "Mixer ESAM-II", "AS ES-BUS", "Simple VDCP"};
// The index 0 to 11 is the number sent and notified, the text is what lists and buttons carry: 2
// in a put is DEV3.
constexpr char Devicenolist[12][6] = {"DEV1", "DEV2", "DEV3", "DEV4",  "DEV5",  "DEV6",
                                  "DEV7", "DEV8", "DEV9", "DEV10", "DEV11", "DEV12"};


constexpr const char *kDevTally = "LOCAL@" PSP "@Device Assign";
constexpr const char *kZekTally = "LOCAL@" PSP "@ZEK Editor";
constexpr const char *kFileListKnob = "Panel@Common@Knob1";
// Ids of the DEV buttons in the button table below; the two must agree for the lock to reach all
// twelve.
constexpr int kDevButtons[12] = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38};

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }
bool locked() { return SwrSetup_IsLocked() != 0; }
bool is(const char *a, const char *b) { return !std::strcmp(a, b); }

// The device types that keep files, and those that take no device number.
bool type_of(const char *t, std::initializer_list<int> types)
{
    for (int i : types)
        if (is(t, DeviceTypelist[i]))
            return true;
    return false;
}
bool filelist_type(const char *t) { return type_of(t, {3, 4, 5, 7, 8}); }
bool unassignable_type(const char *t) { return type_of(t, {0, 1, 6}); }
bool plain_bus_type(const char *t) { return type_of(t, {1, 6}); }

// Gives the page's own buttons a tally under a LOCAL path. The proc skips such paths, so it does
// not take them for notifications.
void inject(const char *path, const char *value)
{
    char line[200];
    std::snprintf(line, sizeof line, "%s#%s", path, value);
    SendDummyTally(line);
}

// A whole decimal number, false for anything else.
bool number(const char *s, long *out)
{
    if (!s || !*s)
        return false;
    char *end = nullptr;
    *out = std::strtol(s, &end, 10);
    return *end == '\0';
}

// Null when the list is empty or the row is unused: with no ports the range is 0 to -1 and nothing
// passes. The put functions test this before they build a path from dcu and port.
DcuPortEntry *cursor_entry()
{
    if (!in(DcuSerial_NowListNo, 0, DcuSerial_NowPortCount - 1))
        return nullptr;
    DcuPortEntry *e = &DCUSerialPort[DcuSerial_NowListNo];
    return e->dcu < 0 ? nullptr : e;
}

// A single space marks a text as not set, which the tests on assign look for; dcu -1 marks the
// entry as unused.
void blank_entry(DcuPortEntry &e)
{
    for (char *t : {e.number, e.portname, e.devtype, e.name, e.panel, e.assign, e.editor, e.filelist})
        ktr_strncpy(t, " ", 2);
    e.dcu = e.port = -1;
}

// Algorithms of the panel's list: the ports of this panel, active or
// unknown (255), numbered in DCU and port order.
void rebuild()
{
    int n = 0;
    for (int d = 0; d < 2; d++)
        for (int p = 0; p < 30; p++) {
            const DcuPortInfo &i = DCUSerialPortInfo[d][p];
            // atoi turns a blank panel into 0 and an unassigned port holds "255", so neither
            // matches a panel numbered 1 to 3.
            if (!(i.active == 1 || i.active == 255) || std::atoi(i.panel) != SYS_MyPnl)
                continue;
            // n stays inside the array: two units of 30 ports give 60 at most.
            DcuPortEntry &e = DCUSerialPort[n];
            ktr_strncpy(e.number, NumStr(static_cast<unsigned>(n + 1)), sizeof e.number);
            e.dcu = d;
            e.port = p;
            ktr_strncpy(e.portname, i.portname, sizeof e.portname);
            ktr_strncpy(e.devtype, i.devtype, sizeof e.devtype);
            ktr_strncpy(e.name, i.name, sizeof e.name);
            ktr_strncpy(e.panel, i.panel, sizeof e.panel);
            ktr_strncpy(e.assign, i.assign, sizeof e.assign);
            ktr_strncpy(e.editor, i.editor, sizeof e.editor);
            // The port record keeps the notified list whatever the type is, so it shows again if
            // the type changes back to one that keeps files.
            ktr_strncpy(e.filelist, filelist_type(i.devtype) ? i.filelist : " ", sizeof e.filelist);
            n++;
        }
    // Blanks the tail, or entries of an earlier, longer list would stay with a valid dcu.
    for (int k = n; k < 60; k++)
        blank_entry(DCUSerialPort[k]);
    DcuSerial_NowPortCount = n;
}

int devno_index(const char *t)
{
    for (int i = 0; i < 12; i++)
        if (is(t, Devicenolist[i]))
            return i;
    return -1;
}

// Redisplay after every notification, selection and knob step.
void panel_dcuserialport_disp()
{
    const bool kvb = IsKVB549() != 0;
    // The seven-column list has Editor in column 5, which moves File List from 5 to 6.
    const int filecol = kvb ? 6 : 5;
    LS_ClearData(1);
    for (int r = 0; r < DcuSerial_NowPortCount; r++) {
        DcuPortEntry &e = DCUSerialPort[r];
        LS_SetData(1, 0, r, e.number);
        LS_SetData(1, 1, r, e.portname);
        LS_SetData(1, 2, r, e.devtype);
        LS_SetData(1, 3, r, e.name);
        LS_SetData(1, 4, r, e.assign);
        if (kvb) {
            // A Mixer ESAM-II port shows Enbl whatever its editor field holds, with status 1 to
            // set it apart from the stored values.
            const bool esam = is(e.devtype, "Mixer ESAM-II");
            LS_SetData(1, 5, r, esam ? "Enbl" : e.editor);
            LS_SetStatus(1, 5, r, esam ? 1 : 0);
        }
        LS_SetData(1, filecol, r, e.filelist);
    }
    if (DcuSerial_NowPortCount > 0)
        LS_SetNowLine(1, DcuSerial_NowListNo);
    const DcuPortEntry *e = cursor_entry();
    // "null" equals none of the DEV button values, so a blank, empty or missing assignment matches
    // no button.
    inject(kDevTally, e && !is(e->assign, " ") && e->assign[0] ? e->assign : "null");
    NB_SetVar(1, e ? DcuSerial_NowListNo + 1 : 1);
    if (e && filelist_type(e->devtype)) {
        // A stored DEV3 gives index 2 and knob value 3; a blank list gives -1 and the lowest knob
        // value.
        const int i = devno_index(e->filelist);
        NB_SetVar(2, i < 0 ? 1 : i + 1);
    } else {
        NB_InvalidVar(2);
    }
    const char *type = e ? e->devtype : "";
    // On an unlocked page the buttons follow the type under the cursor, so they are set again at
    // each redraw. A locked page must not enable them here.
    if (!locked()) {
        BT_SetDisable(49, e && filelist_type(type) ? 0 : 1);
        BT_SetDisable(50, plain_bus_type(type) ? 1 : 0);
    } else if (kvb) {
        BT_SetDisable(50, 1);
    }
    inject(kZekTally, e && is(e->editor, "Enbl") ? "true" : "false");
}

// Runs after ownership, activity, type or name may have changed. Knob limits and cursor are
// corrected before the redraw, which uses both: with the cursor on row 4 and three ports left, it
// goes back to row 0.
void after_dcu_change()
{
    rebuild();
    // An empty list still gets the range 1 to 1, so the maximum does not fall below the minimum.
    NB_SetMinMax(1, 1, DcuSerial_NowPortCount < 1 ? 1 : DcuSerial_NowPortCount);
    if (DcuSerial_NowPortCount == 0)
        LS_ClearData(1);
    if (DcuSerial_NowListNo >= DcuSerial_NowPortCount)
        DcuSerial_NowListNo = 0;
    panel_dcuserialport_disp();
}

void panel_serialport_dev_sel(int dev)
{
    char line[200];
    if (panel_serialport_dev_line(dev, line, sizeof line) == 0)
        Net_SendCommand(line);
}

void panel_dcuserialportassign_filelist_set()
{
    // Needs a file-keeping type with a device assigned, the same condition under which
    // panel_dcuserialport_tally_panel accepts a file list.
    const DcuPortEntry *e = cursor_entry();
    if (!e || !in(DcuSerial_NowFileList, 0, 11) || is(e->assign, " ") || !e->assign[0] ||
        !filelist_type(e->devtype))
        return;
    // Port index 4 of DCU2 is sent as 1 * 30 + 4 = 34.
    Net_SendCommandFormat("put %s@%d@Same File List Set#%d", PnlSerialPortPagepath, e->dcu * 30 + e->port,
                          DcuSerial_NowFileList);
}

void panel_dcuserialportassign_zekeditor()
{
    const DcuPortEntry *e = cursor_entry();
    if (!e)
        return;
    // A toggle judged by the stored text: "Enbl" sends false, while "" and the blank " " send
    // true.
    Net_SendCommandFormat("put %s@%d@ZEK Editor Enbl#%s", PnlSerialPortPagepath, e->dcu * 30 + e->port,
                          e->editor[0] == 'E' ? "false" : "true");
}

// Creation passes "add" and closing "remove", so both cover the same paths: 2 units by 3 items by
// 30 ports, then 60 ports by 3 items. Unit ports run from 1 to 30, panel ports from 0 to 59.
void subscriptions(const char *verb)
{
    for (const char *dcu : DcuSerialPortPagepath)
        for (const char *item : {"SCU Select", "Device Type Set", "Name Set"})
            for (int n = 1; n <= 30; n++)
                Net_SendCommandFormat("%s %s@%s@%d", verb, dcu, item, n);
    for (int n = 0; n < 60; n++) {
        Net_SendCommandFormat("%s %s@%d@Device Assign", verb, PnlSerialPortPagepath, n);
        Net_SendCommandFormat("%s %s@%d@Same File List Set", verb, PnlSerialPortPagepath, n);
        Net_SendCommandFormat("%s %s@%d@ZEK Editor Enbl", verb, PnlSerialPortPagepath, n);
    }
}

void button(const char *path, const char *value)
{
    if (is(path, kDevTally)) {
        const int i = devno_index(value);
        if (i >= 0)
            panel_serialport_dev_sel(i);
    } else if (is(path, "LOCAL@" PSP "@Same File List Set")) {
        panel_dcuserialportassign_filelist_set();
    } else if (is(path, kZekTally)) {
        panel_dcuserialportassign_zekeditor();
    }
}

void knob(int id, int v)
{
    if (id == 1) {
        if (in(v, 1, DcuSerial_NowPortCount))
            DcuSerial_NowListNo = v - 1;
    } else if (id == 2) {
        // The choice is kept for a later Same File List Set. This branch returns before the
        // redraw, which would set the knob back to the stored list.
        const DcuPortEntry *e = cursor_entry();
        if (e && filelist_type(e->devtype)) {
            if (in(v, 1, 12))
                DcuSerial_NowFileList = v - 1;
        } else {
            NB_InvalidVar(2);
        }
        return;
    }
    panel_dcuserialport_disp();
}

} // namespace

// Leaves every port inactive, so rebuild lists nothing until a unit reports its active status.
void panel_dcuserialport_init()
{
    DcuSerial_NowPortCount = 0;
    DcuSerial_NowFileList = 0;
    DcuSerial_NowListNo = 0;
    for (int d = 0; d < 2; d++)
        for (int p = 0; p < 30; p++) {
            DcuPortInfo &i = DCUSerialPortInfo[d][p];
            i = {};
            ktr_strncpy(i.dcu, NumStr(static_cast<unsigned>(d)), sizeof i.dcu);
            ktr_strncpy(i.port, NumStr(static_cast<unsigned>(p)), sizeof i.port);
            char name[40];
            // Six ports share a middle number that starts at 2. Index 13 of DCU2 gives 13 / 6 + 2
            // = 4 and 13 % 6 + 1 = 2, so "2-4.2". Index 29 ends at 6.6; the five characters and
            // the terminator fill portname.
            std::snprintf(name, sizeof name, "%d-%d.%d", d + 1, p / 6 + 2, p % 6 + 1);
            ktr_strncpy(i.portname, name, sizeof i.portname);
            ktr_strncpy(i.devtype, "No Assign", sizeof i.devtype);
            for (char *t : {i.name, i.panel, i.assign, i.editor, i.filelist})
                ktr_strncpy(t, " ", 2);
            i.active = 0;
        }
    for (DcuPortEntry &e : DCUSerialPort)
        blank_entry(e);
}

int panel_dcuserialport_tally_dcu(const char *path, const char *value)
{
    if (!path || !value)
        return -1;
    const int d = std::strstr(path, "DCU1") ? 0 : std::strstr(path, "DCU2") ? 1 : -1;
    if (d < 0)
        return -1;
    char vbuf[256];
    // A cut value could still read as a valid one, so a long value is refused whole.
    if (std::strlen(value) >= sizeof vbuf) {
        Log_Output(3, LOGMOD_PAGES, "DCU Serial Port Assign: DCU%d value too long", d + 1);
        return -1;
    }
    ktr_strncpy(vbuf, value, sizeof vbuf);
    if (std::strstr(path, "@Active Status")) {
        char *f[31];
        long a[30];
        // The 31st slot keeps a surplus value from passing as 30. The numbers go into a[] first,
        // so one bad field leaves the stored status of all ports as it was.
        bool ok = SplitVars(vbuf, f, 31) == 30;
        for (int i = 0; ok && i < 30; i++)
            ok = number(f[i], &a[i]);
        if (!ok) {
            Log_Output(3, LOGMOD_PAGES, "DCU Serial Port Assign: DCU%d active status is not 30 numbers", d + 1);
            return -1;
        }
        for (int i = 0; i < 30; i++)
            DCUSerialPortInfo[d][i].active = static_cast<int32_t>(a[i]);
        return 0;
    }
    char pbuf[256];
    if (std::strlen(path) >= sizeof pbuf)
        return -1;
    ktr_strncpy(pbuf, path, sizeof pbuf);
    char *parts[6];
    long n = 0;
    // The five parts are Engineering Setup, the unit, Serial Port Assign, the item and the port. A
    // path ending in @Name Set@5 sets index 4.
    if (SplitCmds(pbuf, parts, 6) != 5 || !number(parts[4], &n) || !in(n, 1, 30)) {
        Log_Output(3, LOGMOD_PAGES, "DCU Serial Port Assign: %.96s is no DCU port", path);
        return -1;
    }
    DcuPortInfo &i = DCUSerialPortInfo[d][n - 1];
    const char *item = parts[3];
    if (is(item, "SCU Select")) {
        // The owner is kept as number text for the atoi in rebuild: SCU2 becomes "2". A name
        // outside this table leaves the owner unchanged.
        static constexpr const char *kScu[4][2] = {{"No Assign", "255"}, {"SCU1", "1"}, {"SCU2", "2"}, {"SCU3", "3"}};
        for (const auto &s : kScu)
            if (is(value, s[0]))
                ktr_strncpy(i.panel, s[1], sizeof i.panel);
    } else if (is(item, "Device Type Set")) {
        ktr_strncpy(i.devtype, value, sizeof i.devtype);
    } else if (is(item, "Name Set")) {
        ktr_strncpy(i.name, value, sizeof i.name);
    } else {
        return -1;
    }
    return 0;
}

int panel_dcuserialport_tally_panel(const char *path, const char *value)
{
    if (!path || !value || !std::strstr(path, "@DCU Serial Port Assign@"))
        return -1;
    char pbuf[256];
    if (std::strlen(path) >= sizeof pbuf)
        return -1;
    ktr_strncpy(pbuf, path, sizeof pbuf);
    char *parts[7];
    long n = 0;
    // Here the port is the fifth of six parts and counts from 0. 34 splits into unit 34 / 30 = 1
    // and port 34 % 30 = 4, the reverse of the puts.
    if (SplitCmds(pbuf, parts, 7) != 6 || !number(parts[4], &n) || !in(n, 0, 59)) {
        Log_Output(3, LOGMOD_PAGES, "DCU Serial Port Assign: %.96s is no panel port", path);
        return -1;
    }
    const int d = static_cast<int>(n / 30), p = static_cast<int>(n % 30);
    DcuPortInfo &i = DCUSerialPortInfo[d][p];
    const char *item = parts[5];
    long v = -1;
    // dev is true just when v is a usable index. For No Assign v stays -1, so the lookups below
    // test none first.
    const bool none = is(value, "No Assign");
    const bool dev = !none && number(value, &v) && in(v, 0, 11);
    if (is(item, "Device Assign")) {
        if (!none && !dev) {
            Log_Output(3, LOGMOD_PAGES, "DCU Serial Port Assign: port %ld device %.16s outside 0-11", n, value);
            return -1;
        }
        ktr_strncpy(i.assign, none ? " " : Devicenolist[v], sizeof i.assign);
    } else if (is(item, "Same File List Set")) {
        // A file list needs an assigned device, so the assignment has to arrive first; No Assign
        // is taken in either case.
        const bool assigned = !is(i.assign, " ") && i.assign[0];
        if (!none && !(assigned && dev)) {
            Log_Output(3, LOGMOD_PAGES, "DCU Serial Port Assign: port %ld file list %.16s refused", n, value);
            return -1;
        }
        ktr_strncpy(i.filelist, none ? " " : Devicenolist[v], sizeof i.filelist);
    } else if (is(item, "ZEK Editor Enbl")) {
        ktr_strncpy(i.editor, is(value, "true") ? "Enbl" : "", sizeof i.editor);
    } else {
        return -1;
    }
    // Ownership, type and order do not change here, so the matching entry is patched without a
    // rebuild and the cursor row stays the same.
    for (int k = 0; k < DcuSerial_NowPortCount; k++) {
        DcuPortEntry &e = DCUSerialPort[k];
        if (e.dcu != d || e.port != p)
            continue;
        ktr_strncpy(e.assign, unassignable_type(e.devtype) ? " " : i.assign, sizeof e.assign);
        ktr_strncpy(e.editor, i.editor, sizeof e.editor);
        if (filelist_type(e.devtype))
            ktr_strncpy(e.filelist, i.filelist, sizeof e.filelist);
    }
    return 0;
}

int panel_serialport_dev_line(int dev, char *out, size_t size)
{
    // Makes the DEV buttons toggles. For a port shown as DEV3, dev 2 gives the value No Assign and
    // dev 5 gives 5. On -1 nothing is written to out, so callers must test the result.
    const DcuPortEntry *e = cursor_entry();
    if (!in(dev, 0, 11) || !e || unassignable_type(e->devtype))
        return -1;
    const int n = e->dcu * 30 + e->port;
    if (is(e->assign, Devicenolist[dev]))
        std::snprintf(out, size, "put %s@%d@Device Assign#%s", PnlSerialPortPagepath, n, "No Assign");
    else
        std::snprintf(out, size, "put %s@%d@Device Assign#%d", PnlSerialPortPagepath, n, dev);
    return 0;
}

int pc_engsetup_panel_dcuserialportassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        // The knob object marks a turned panel knob valid after the page
        // has blanked it: the File List knob of a port without files is
        // blanked again here, after the knob object has seen the turn.
        if (is(path, kFileListKnob)) {
            const DcuPortEntry *e = cursor_entry();
            if (!e || !filelist_type(e->devtype))
                NB_InvalidVar(2);
            break;
        }
        // Must come after the File List test, whose path also contains Panel@Common. Without it
        // the page's own Device Assign tally would reach the panel handler and be logged as a bad
        // port.
        if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common"))
            break;
        if (std::strstr(path, "DCU1") || std::strstr(path, "DCU2")) {
            if (panel_dcuserialport_tally_dcu(path, value) == 0)
                after_dcu_change();
        } else if (panel_dcuserialport_tally_panel(path, value) == 0) {
            panel_dcuserialport_disp();
        }
        break;
    }
    case LMSG_LISTSEL:
        if (ax == 1) {
            // A row beyond the ports leaves the cursor alone; the redraw then sets the list back
            // to it.
            if (in(bx, 0, DcuSerial_NowPortCount - 1))
                DcuSerial_NowListNo = static_cast<int>(bx);
            panel_dcuserialport_disp();
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            button(MsgText(ax), bx ? MsgText(bx) : "");
        break;
    case LMSG_KNOBVAR: knob(static_cast<int>(ax), static_cast<int>(bx)); break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_dcuserialportassign_create(int on)
{
    if (!on) {
        subscriptions("remove");
        return 0;
    }
    for (const char *dcu : DcuSerialPortPagepath)
        Net_SendCommandFormat("read %s@Active Status", dcu);
    // The Editor column and button 50 go together: either the seven-column list is created or the
    // button is cut off.
    if (IsKVB549())
        LS_Create(ls_engsetup_panel_dcuserialportassign_A, 0);
    else
        BT_SetCutoff(50, 1);
    subscriptions("add");
    panel_dcuserialport_init();
    NB_SetMinMax(1, 1, 1);
    NB_SetVar(1, 1);
    panel_dcuserialport_disp();
    // The redraw does not touch the DEV buttons, so disabling them once is enough.
    if (locked()) {
        for (int id : kDevButtons)
            BT_SetDisable(id, 1);
        BT_SetDisable(49, 1);
        if (IsKVB549())
            BT_SetDisable(50, 1);
        NB_PopTable();
    }
    return 0;
}

const PageProcDef pc_engsetup_panel_dcuserialportassign = {pc_engsetup_panel_dcuserialportassign_proc,
                                                           pc_engsetup_panel_dcuserialportassign_create};

// The text after # comes back as the value of LMSG_BTNSEL and is looked up in Devicenolist, so
// both must be spelled alike.
#define DEV_BTN(id, n) swrgrid::grid(id, "DEV" #n, "Assign", BT_SELECTOR, "LOCAL@" PSP "@Device Assign#DEV" #n)
const ButtonDef bt_engsetup_panel_dcuserialportassign[] = {
    DEV_BTN(17, 1),  DEV_BTN(18, 2),  DEV_BTN(19, 3),  DEV_BTN(20, 4), DEV_BTN(21, 5), DEV_BTN(22, 6),
    DEV_BTN(33, 7),  DEV_BTN(34, 8),  DEV_BTN(35, 9),  DEV_BTN(36, 10), DEV_BTN(37, 11), DEV_BTN(38, 12),
    swrgrid::grid(49, "Same File\nList Set", nullptr, BT_EXECUTE, "LOCAL@" PSP "@Same File List Set#*"),
    swrgrid::grid(50, "ZEK\nEditor Enbl", nullptr, BT_TOGGLE, "LOCAL@" PSP "@ZEK Editor#*"),
    swrgrid::kButtonEnd,
};
#undef DEV_BTN

// The ports above the button grid.
const ListDef ls_engsetup_panel_dcuserialportassign[] = {
    {.id = 1, .columns = 6, .rows = 7, .x = 100, .y = 76,
     .caption = {"No", "DCU Port", "Device Type", "Name", "Assign", "File List"},
     .width = {30, 64, 130, 150, 60, 70}, .single = 1, .scroll_top = 76, .scroll_bottom = 251},
    swrgrid::kListEnd,
};
// Editor is column 5 here; the column numbers in panel_dcuserialport_disp depend on this order.
const ListDef ls_engsetup_panel_dcuserialportassign_A[] = {
    {.id = 1, .columns = 7, .rows = 7, .x = 100, .y = 76,
     .caption = {"No", "DCU Port", "Device Type", "Name", "Assign", "Editor", "File List"},
     .width = {30, 64, 120, 136, 54, 46, 64}, .single = 1, .scroll_top = 76, .scroll_bottom = 251},
    swrgrid::kListEnd,
};

// The first knob's maximum is the array size; creation sets it to 1 and after_dcu_change to the
// number of listed ports.
const KnobDef nb_engsetup_panel_dcuserialportassign[] = {
    {1, "No", 16, 1, 60, "Panel@Common@Knob0", 0},
    {2, "File List", 16, 1, 12, kFileListKnob, 0},
    swrgrid::kKnobEnd,
};
