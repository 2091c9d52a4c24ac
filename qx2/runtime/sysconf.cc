// System configuration: my devices, the reference switcher and effects
// processor, the configuration queries, and the device fetches.
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/sysconf.h"

#include "common/panel_env.h"
#include "qx2/framemem/framemem.h"
#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/unitnames.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Works out which panels, switchers and effects processors belong to this panel, and answers the
// questions pages ask about them. DeviceStructure starts at SYS_MyPnl, follows the assignment
// tables to its switchers and on to their processors, and leaves pointers in the DEV_My lists
// together with the reference values. The short queries mostly read those results, so they
// describe the last rebuild: after a change to a record, a count or an assignment, DeviceStructure
// has to run again. The fetches near the end ask the devices for model, version and data port
// state, and the two result handlers write what they receive back into the shared tables.
DevRecord DEV_Pnl[8], DEV_Swr[8], DEV_Vqe[8], DEV_Dcu[2];
int SYS_PnlMax = 1, SYS_SwrMax = 1, SYS_VqeMax = 1;
// These point into the DEV_ tables rather than copy them, so a later change to a record shows here
// at once. DEV_MyAll joins the other three lists of at most 8 each, hence 24.
DevRecord *DEV_MyPnl[8], *DEV_MySwr[8], *DEV_MyVqe[8], *DEV_MyAll[24];
int SYS_MyPnlMax, SYS_MySwrMax, SYS_MyVqeMax, SYS_MyAllMax;
// Positions in DEV_MyVqe, or -1 while no processor fills that slot.
int SYS_MyVqe1 = -1, SYS_MyVqe2 = -1, SYS_MyVqe1S = -1, SYS_MyVqe2S = -1;
int SYS_MyPnl = 1;
// The row is a panel's unit number and its entries are switcher unit numbers. SYS_SwrAssign
// continues the chain from a switcher unit to as many as four processor units.
int SYS_PnlAssign[256][2];
int SYS_SwrAssign[256][4];
int SYS_DualProc, SYS_Simul;
char SYS_PnlName[256][16], SYS_SwrName[256][16], SYS_VqeName[256][16];
int SYS_SetupTarget;
int SYS_VQEChannel;
int multiprogram2_me[4], me_config_type[4];
int GL_MEAssign[4], GL_MainSubAssign[4];
int FCBoardExist[2], OutBoardExist[2];
int SYS_PnlMFVP;
// Entries 3 to 6 belong to the effects processors in VQE order, with 1 meaning up. They start at
// 1, so the first processor is taken until a status says otherwise.
int GL_ProcStatus[7] = {1, 1, 1, 1, 1, 1, 1};
int SYS_RefPnlType, SYS_RefPnlActiveLine;
int SYS_RefSwrType, SYS_RefSwrActiveLine, SYS_RefSwrSignalFormat, SYS_RefSwrScreenAspect[5];
int SYS_FmemV6;
int SYS_SignalFormat, SYS_ScreenAspect;
int SYS_RefVqeActiveLine[4];
int SYS_RefVqeType;
int SYS_TargetSwrType;
int SYS_ConfigChange;
int GL_FMDataPortStatus[8];
int GL_AllPageFreeMP;

namespace {

// How many switchers were mine at the last rebuild, -1 before the first one. It limits the SDI I/F
// reads to the moment switchers appear.
int prev_myswr = -1;
bool wipe_loaded = false;
// Nodes of the version fetch. While it is not null, Get_DeviceVersion starts no new one.
XferNode *VersionList = nullptr;

void set_lockable(int row, int on)
{
    // Menu row numbers may be negative, so a row outside the menu is ignored here and callers need
    // no test of their own.
    if (row >= 0 && row < SetupMenu_Max)
        SetupMenu[row].lockable = on;
}

// The unit number is what follows the first 'D' of the hostname: "SWR001D002" gives 2. A hostname
// without a 'D' gives 0.
int unit_of(const DevRecord &r)
{
    const char *d = std::strchr(r.hostname, 'D');
    return d ? std::atoi(d + 1) : 0;
}

// An unknown name gives 0, which is also the row of "--", so callers cannot tell the two apart.
int find_name(char names[256][16], const char *name)
{
    for (int i = 0; i < 256; i++)
        if (!std::strcmp(names[i], name))
            return i;
    return 0;
}

// The first of my effects processors that is up, by the VQE order.
DevRecord *first_up_vqe()
{
    if (SYS_MyVqeMax == 0)
        return nullptr;
    // The search ends at the first processor that is up. If that position lies beyond my list the
    // result is null; later positions are not tried.
    for (int n = 0; n < 4; n++)
        if (GL_ProcStatus[3 + n] == 1)
            return n < SYS_MyVqeMax ? DEV_MyVqe[n] : nullptr;
    return nullptr;
}

} // namespace

// The position in this list is the region number that BtnAssign stores and region_assign tests, so
// the order must not change: 12 to 19 are VQE1 to VQE8, their "G" forms follow 8 places later, and
// 42 is RTR.
const char *const RegionCmd[48] = {
    "M/E1", "M/E2", "M/E3", "P/P", "USER1", "USER2", "USER3", "USER4", "USER5", "USER6", "USER7", "USER8",
    "VQE1", "VQE2", "VQE3", "VQE4", "VQE5", "VQE6", "VQE7", "VQE8", "VQE1G", "VQE2G", "VQE3G", "VQE4G",
    "VQE5G", "VQE6G", "VQE7G", "VQE8G", "DEV1", "DEV2", "DEV3", "DEV4", "DEV5", "DEV6", "DEV7", "DEV8",
    "DEV9", "DEV10", "DEV11", "DEV12", "P-BUS", "GPI", "RTR", "M/E1 SUB", "M/E2 SUB", "M/E3 SUB", "P/P SUB", "MACRO",
};

// Leaves one panel, one switcher and one processor with default names and addresses. The
// assignment tables are zeroed, so a rebuild finds the default panel but not the switcher:
// "SWR001D001" is unit 1, while the assigned unit is 0.
void DeviceTables_Reset()
{
    std::memset(DEV_Pnl, 0, sizeof DEV_Pnl);
    std::memset(DEV_Swr, 0, sizeof DEV_Swr);
    std::memset(DEV_Vqe, 0, sizeof DEV_Vqe);
    std::memset(DEV_Dcu, 0, sizeof DEV_Dcu);
    ktr_strncpy(DEV_Pnl[0].name, "PNL1", 16);
    ktr_strncpy(DEV_Swr[0].name, "SWR1", 16);
    ktr_strncpy(DEV_Vqe[0].name, "VQE1", 16);
    ktr_strncpy(DEV_Dcu[0].name, "DCU1", 16);
    ktr_strncpy(DEV_Dcu[1].name, "DCU2", 16);
    ktr_strncpy(DEV_Pnl[0].hostname, "PNL001D001", 16);
    ktr_strncpy(DEV_Swr[0].hostname, "SWR001D001", 16);
    ktr_strncpy(DEV_Vqe[0].hostname, "VQE001D001", 16);
    ktr_strncpy(DEV_Pnl[0].address, "10.129.1.1", 24);
    ktr_strncpy(DEV_Swr[0].address, "10.129.2.1", 24);
    ktr_strncpy(DEV_Vqe[0].address, "10.129.3.1", 24);
    ktr_strncpy(DEV_Pnl[0].fm_address, "10.1.1.1", 24);
    ktr_strncpy(DEV_Swr[0].fm_address, "10.1.2.1", 24);
    ktr_strncpy(DEV_Vqe[0].fm_address, "10.1.3.1", 24);
    DEV_MyPnl[0] = &DEV_Pnl[0];
    SYS_PnlMax = SYS_SwrMax = SYS_VqeMax = SYS_MyPnl = 1;
    SYS_MyPnlMax = SYS_MySwrMax = SYS_MyVqeMax = SYS_MyAllMax = 0;
    std::memset(SYS_PnlAssign, 0, sizeof SYS_PnlAssign);
    std::memset(SYS_SwrAssign, 0, sizeof SYS_SwrAssign);
    for (int i = 0; i < 256; i++) {
        if (i == 0) {
            ktr_strncpy(SYS_PnlName[0], "--", 16);
            ktr_strncpy(SYS_SwrName[0], "--", 16);
            ktr_strncpy(SYS_VqeName[0], "--", 16);
        } else {
            std::snprintf(SYS_PnlName[i], 16, "PNL%d", i);
            std::snprintf(SYS_SwrName[i], 16, "SWR%d", i);
            std::snprintf(SYS_VqeName[i], 16, "VQE%d", i);
        }
    }
    // Counts as never rebuilt, so the SDI I/F reads are sent again once a switcher is found.
    prev_myswr = -1;
}

// Rebuilds the DEV_My lists and the values derived from them. The order matters: panels give the
// switcher units, switchers give the processor units, and the reference values at the end need all
// three lists. It can be called again at will, since the lists are emptied first, but some
// commands go out only on a change or once.
int DeviceStructure()
{
    Log_Output(3, LOGMOD_SYSTEM, "DeviceStructure() called.");
    SYS_MyPnlMax = SYS_MySwrMax = SYS_MyVqeMax = SYS_MyAllMax = 0;
    SYS_MyVqe1 = SYS_MyVqe2 = SYS_MyVqe1S = SYS_MyVqe2S = -1;
    // Several panels may share my unit number. Each is listed, and the reference type and line
    // come from the last one.
    for (int i = 0; i < SYS_PnlMax && i < 8; i++) {
        DevRecord &r = DEV_Pnl[i];
        if (unit_of(r) != SYS_MyPnl || SYS_MyPnlMax >= 8)
            continue;
        DEV_MyPnl[SYS_MyPnlMax++] = &r;
        SYS_RefPnlType = r.model;
        SYS_RefPnlActiveLine = r.active_line;
        if (r.model == 512)
            set_lockable(SetupMenu_ExtensionPanelID, 1);
        Log_Output(3, LOGMOD_SYSTEM, "PNL Model Type = %d", r.model);
    }
    // A panel number outside the table falls back to row 0 rather than index past it.
    int mypnl = (SYS_MyPnl >= 0 && SYS_MyPnl < 256) ? SYS_MyPnl : 0;
    int swr1 = SYS_PnlAssign[mypnl][0], swr2 = SYS_PnlAssign[mypnl][1];
    for (int i = 0; i < SYS_SwrMax && i < 8; i++) {
        DevRecord &r = DEV_Swr[i];
        if (unit_of(r) != swr1 || SYS_MySwrMax >= 8)
            continue;
        DEV_MySwr[SYS_MySwrMax++] = &r;
        SYS_RefSwrType = r.model;
        SYS_RefSwrActiveLine = r.active_line;
        // Active lines are numbered from 1 in the order 480i, 576i, 720p, 1080i, 1080PsF, 1080p,
        // so anything above 2 is a high definition format.
        SYS_RefSwrSignalFormat = r.active_line > 2;
        std::memcpy(SYS_RefSwrScreenAspect, r.aspect, sizeof r.aspect);
        Log_Output(3, LOGMOD_SYSTEM, "SWR Model Type = %d", r.model);
        // Sent once, for the first switcher found. The flag is raised before the call, so later
        // rebuilds skip it.
        if (!InitialCommand_MP2_Sent) {
            InitialCommand_MP2_Sent = 1;
            InitialCommand_MP2();
        }
        // SYS_FmemV6 still holds the former mode here, so InitialCommand_FmemV6 runs only when the
        // mode goes from off to on, not on each rebuild.
        if (r.funclist[8]) {
            if (!SYS_FmemV6)
                InitialCommand_FmemV6();
            SYS_FmemV6 = 1;
            set_lockable(SetupMenu_EditIFID, 1);
        } else {
            SYS_FmemV6 = 0;
            set_lockable(SetupMenu_EditIFID, 0);
        }
        Log_Output(3, LOGMOD_SYSTEM, "New Frame Memory Mode = %d", SYS_FmemV6);
        if (r.model == 16 || r.model == 32 || r.model == 64 || r.model == 128 || r.model == 512 || r.model == 1024) {
            set_lockable(SetupMenu_SideFlagsBtnID, 1);
            set_lockable(SetupMenu_SideFlagsID, 1);
        }
    }
    set_lockable(SetupMenu_MP2MainSubAssignID, SYS_MySwrMax > 0);
    set_lockable(SetupMenu_MP2XptModuleID, SYS_MySwrMax > 0);
    // The second switcher is added after the first and leaves the SYS_RefSwr values alone, so the
    // reference stays with the first assigned unit.
    if (SYS_DualProc)
        for (int i = 0; i < SYS_SwrMax && i < 8; i++)
            if (unit_of(DEV_Swr[i]) == swr2 && SYS_MySwrMax < 8)
                DEV_MySwr[SYS_MySwrMax++] = &DEV_Swr[i];
    // Appends the processors of one unit and notes the position of the last in *pos. With no match
    // *pos keeps its value, -1 at the start. A unit assigned to two slots is listed twice.
    auto slot_pass = [&](int unit, int *pos) {
        for (int i = 0; i < SYS_VqeMax && i < 8; i++)
            if (unit_of(DEV_Vqe[i]) == unit && SYS_MyVqeMax < 8) {
                *pos = SYS_MyVqeMax;
                DEV_MyVqe[SYS_MyVqeMax++] = &DEV_Vqe[i];
            }
    };
    int s1 = (swr1 >= 0 && swr1 < 256) ? swr1 : 0, s2 = (swr2 >= 0 && swr2 < 256) ? swr2 : 0;
    slot_pass(SYS_SwrAssign[s1][0], &SYS_MyVqe1);
    slot_pass(SYS_SwrAssign[s1][1], &SYS_MyVqe2);
    slot_pass(SYS_SwrAssign[s1][2], &SYS_MyVqe1S);
    slot_pass(SYS_SwrAssign[s1][3], &SYS_MyVqe2S);
    // In dual processor operation the second switcher's first two slots become the S positions,
    // replacing what slots 2 and 3 of the first switcher gave if a processor is found.
    if (SYS_DualProc) {
        slot_pass(SYS_SwrAssign[s2][0], &SYS_MyVqe1S);
        slot_pass(SYS_SwrAssign[s2][1], &SYS_MyVqe2S);
    }
    // Panels, then switchers, then processors; the caps of 8 above keep the total within
    // DEV_MyAll.
    for (int i = 0; i < SYS_MyPnlMax; i++)
        DEV_MyAll[SYS_MyAllMax++] = DEV_MyPnl[i];
    for (int i = 0; i < SYS_MySwrMax; i++)
        DEV_MyAll[SYS_MyAllMax++] = DEV_MySwr[i];
    for (int i = 0; i < SYS_MyVqeMax; i++)
        DEV_MyAll[SYS_MyAllMax++] = DEV_MyVqe[i];
    for (int i = 0; i < SYS_MyAllMax; i++)
        Log_Output(3, LOGMOD_SYSTEM, "  [%s]", DEV_MyAll[i]->name);
    // The lowest set bit of SYS_VQEReference is the reference channel; 8 means none is chosen, and
    // the signal format and aspect then keep their former values.
    int c = 8;
    for (int b = 0; b < 8; b++)
        if (SYS_VQEReference & (1 << b)) {
            c = b;
            break;
        }
    if (c < 8) {
        if (isDualProc_DualLink_VQE()) {
            static const char *const kNames[4] = {"VQE1", "VQE2", "VQE3", "VQE4"};
            for (int i = 0; i < SYS_VqeMax && i < 8; i++)
                if (!std::strcmp(DEV_Vqe[i].name, kNames[c / 2]) && i < SYS_MyVqeMax) {
                    SYS_SignalFormat = DEV_MyVqe[i]->active_line > 2;
                    SYS_ScreenAspect = DEV_MyVqe[i]->aspect[c % 2];
                    break;
                }
        } else if (c < 4 && SYS_MyVqeMax >= 1) {
            // Without dual link each processor has four channels: channel 2 reads aspect[2] of the
            // first, and channel 6 reads aspect[2] of the second.
            SYS_SignalFormat = DEV_MyVqe[0]->active_line > 2;
            SYS_ScreenAspect = DEV_MyVqe[0]->aspect[c];
        } else if (c >= 4 && SYS_MyVqeMax >= 2) {
            SYS_SignalFormat = DEV_MyVqe[1]->active_line > 2;
            SYS_ScreenAspect = DEV_MyVqe[1]->aspect[c - 4];
        }
    }
    // Cleared first, so a slot whose processor is gone reads 0 rather than its old line.
    std::memset(SYS_RefVqeActiveLine, 0, sizeof SYS_RefVqeActiveLine);
    for (int i = 0; i < SYS_MyVqeMax; i++) {
        DevRecord *v = DEV_MyVqe[i];
        for (int k = 0; k < 4; k++)
            if (unit_of(*v) == SYS_SwrAssign[s1][k])
                SYS_RefVqeActiveLine[k] = v->active_line;
        // Picks one type when processors differ. Type 1 gives way to any other, 8 gives way to
        // anything but 1, and the rest stay once set; 0 is skipped. Models 1, 8 and 4 in that
        // order end at 4. The value is not cleared first, so the type from the previous rebuild
        // takes part.
        int t = v->model;
        if (t != 0 && (SYS_RefVqeType == 0 || (SYS_RefVqeType == 1 && t != 1) ||
                       (SYS_RefVqeType == 8 && t != 1 && t != 8)))
            SYS_RefVqeType = t;
    }
    Log_Output(3, LOGMOD_SYSTEM, "VQE Model Type = %d", SYS_RefVqeType);
    // With no switcher to report the interface, both entries are set to 1.
    if (SYS_MySwrMax == 0)
        GL_VqeSdiIF[0] = GL_VqeSdiIF[1] = 1;
    // Asks for the interfaces only when the count goes from none to some, because this method runs
    // after many notifications and would otherwise repeat the reads each time.
    if (prev_myswr <= 0 && SYS_MySwrMax != 0) {
        Net_SendCommand("read Engineering Setup@Switcher@SDI I/F@VQE1");
        Net_SendCommand("read Engineering Setup@Switcher@SDI I/F@VQE2");
    }
    prev_myswr = SYS_MySwrMax;
    // Bit 0 of the setup target is my first switcher and bit 1 my second, with bit 0 winning if
    // both are set. If neither applies the previous type stays.
    if ((SYS_SetupTarget & 1) && SYS_MySwrMax >= 1)
        SYS_TargetSwrType = DEV_MySwr[0]->model;
    else if ((SYS_SetupTarget & 2) && SYS_MySwrMax >= 2)
        SYS_TargetSwrType = DEV_MySwr[1]->model;
    Log_Output(3, LOGMOD_SYSTEM, "Setup Target SWR Model Type = %d", SYS_TargetSwrType);
    set_lockable(SetupMenu_ReEntryAssignID, SYS_TargetSwrType == 256);
    set_lockable(SetupMenu_VqeTypeSettingID, SYS_TargetSwrType != 256);
    // The six GPI rows follow one another in the menu. The start is tested because -1 + 1 would
    // pass the range check and change row 0.
    for (int i = 0; i < 6; i++)
        if (SetupMenu_VqeGpiID >= 0)
            set_lockable(SetupMenu_VqeGpiID + i, isDualProc_DualLink());
    for (int i = 0; i < SYS_SwrMax && i < 8; i++)
        DEV_Swr[i].statusfile_notused = DEV_Swr[i].funclist[16] ? 1 : 0;
    for (int i = 0; i < SYS_VqeMax && i < 8; i++)
        DEV_Vqe[i].statusfile_notused = DEV_Vqe[i].funclist[3] ? 1 : 0;
    for (int i = 0; i < SYS_PnlMax && i < 8; i++)
        DEV_Pnl[i].statusfile_notused = 1;
    auto log_unused = [](DevRecord *recs, int max) {
        for (int i = 0; i < max && i < 8; i++)
            if (recs[i].statusfile_notused)
                Log_Output(3, LOGMOD_SYSTEM, "%s: STATUS.DAT is NOT USED.", recs[i].name);
    };
    log_unused(DEV_Swr, SYS_SwrMax);
    log_unused(DEV_Vqe, SYS_VqeMax);
    log_unused(DEV_Pnl, SYS_PnlMax);
    // The wipe patterns are loaded once per run, the first time the reference switcher is model
    // 256.
    if (SYS_RefSwrType == 256 && !wipe_loaded) {
        wipe_loaded = true;
        LoadVqeWipePtn_KTR8444();
    }
    return 0;
}

int GetPnlID_by_Name(const char *n) { return find_name(SYS_PnlName, n); }
int GetSwrID_by_Name(const char *n) { return find_name(SYS_SwrName, n); }
int GetVqeID_by_Name(const char *n) { return find_name(SYS_VqeName, n); }

// Looks among the switchers only; 0 means the name is not there.
int getModel(const char *name)
{
    for (int i = 0; i < SYS_SwrMax && i < 8; i++)
        if (!std::strcmp(DEV_Swr[i].name, name))
            return DEV_Swr[i].model;
    return 0;
}

// Turns one of the first switcher's four slots into a position in DEV_MyVqe, using the same chain
// as DeviceStructure. The result is -1 for a bad slot, no switcher or no processor, so test it
// before indexing.
int getDEV_MyVqeID(int slot)
{
    if (slot < 0 || slot > 3 || SYS_MySwrMax == 0)
        return -1;
    int swr1 = SYS_PnlAssign[(SYS_MyPnl >= 0 && SYS_MyPnl < 256) ? SYS_MyPnl : 0][0];
    int unit = SYS_SwrAssign[(swr1 >= 0 && swr1 < 256) ? swr1 : 0][slot];
    for (int i = 0; i < SYS_MyVqeMax; i++)
        if (unit_of(*DEV_MyVqe[i]) == unit)
            return i;
    return -1;
}

int isSingleProc_DualLink() { return SYS_MySwrMax > 0 && !DEV_MySwr[0]->funclist[26] && SYS_RefSwrActiveLine == 6; }
// A 3G switcher counts here even when it is the only one.
int isDualProc_DualLink() { return SYS_MySwrMax > 0 && (is1080P_3G() || (SYS_MySwrMax == 2 && DEV_MySwr[0]->funclist[26])); }
int is1080P_3G() { return SYS_MySwrMax > 0 && DEV_MySwr[0]->funclist[31] ? 1 : 0; }
int isClipSkip() { return SYS_RefSwrActiveLine == 3 || isDualProc_DualLink() || isSingleProc_DualLink(); }
int isSingleProc_DualLink_VQE() { return SYS_MyVqeMax > 0 && !DEV_MyVqe[0]->funclist[129] && SYS_RefVqeActiveLine[0] == 6; }
// The two queries from here on judge by the first processor that is up, whereas the single
// processor form looks at the first in the list.
int isDualProc_DualLink_VQE() { DevRecord *v = first_up_vqe(); return v && v->funclist[129] ? 1 : 0; }
int is1080P_3G_VQE() { DevRecord *v = first_up_vqe(); return v && v->funclist[130] ? 1 : 0; }

// The bank is 0 for P/P and 1 to 3 for M/E-1 to M/E-3. A bank outside this range gives -1, which
// counts as true in a plain test, so compare with 0 or 1.
int isMP2SettingME(int bank)
{
    // This comes before the range check, so in all-page mode the answer is the same whatever bank
    // is passed.
    if (GL_AllPageDisplayMode)
        return GL_AllPageFreeMP ? 1 : 0;
    if (bank < 0 || bank > 3)
        return -1;
    // The smaller model has no Multi Program 2 operation: a bank it reports
    // as such has no Sub tree to open.
    if (SYS_RefSwrType == 256)
        return 0;
    return multiprogram2_me[bank] ? 1 : 0;
}

int isMP2Setting()
{
    for (int b = 0; b < 4; b++)
        if (isMP2SettingME(b) == 1)
            return 1;
    return 0;
}

int isME_ConfigSelectType(int bank) { return (bank >= 0 && bank <= 3) ? me_config_type[bank] : 0; }

// Unit 1 or 2 asks about one switcher; any other number asks whether either has the board. Models
// 512 and 1024 answer 0 whatever the flags hold.
static int board_exist(const int *flags, int unit)
{
    if (SYS_RefSwrType == 512 || SYS_RefSwrType == 1024)
        return 0;
    if (unit == 1 || unit == 2)
        return flags[unit - 1];
    return (flags[0] || flags[1]) ? 1 : 0;
}

int isFCBoardExist(int unit) { return board_exist(FCBoardExist, unit); }
int isOutBoardExist(int unit) { return board_exist(OutBoardExist, unit); }
int isMultiFunctionVorlapad() { return SYS_PnlMFVP; }

// Looks at slots 0 and 1 of the first switcher only, so a processor in slot 2 or 3 does not count.
int isDevVqe(int type)
{
    for (int s = 0; s < 2; s++) {
        int i = getDEV_MyVqeID(s);
        if (i >= 0 && DEV_MyVqe[i]->model == type)
            return 1;
    }
    return 0;
}

// Differs from isDevVqe in that one processor of another type makes it 0, and so does having none
// at all.
int isDevVqeOnly(int type)
{
    int found = 0;
    for (int s = 0; s < 2; s++) {
        int i = getDEV_MyVqeID(s);
        if (i < 0)
            continue;
        if (DEV_MyVqe[i]->model != type)
            return 0;
        found = 1;
    }
    return found;
}

int getVqeReferenceModel()
{
    // Channels 0 to 3 belong to the first processor and 4 to 7 to the second; if both halves have
    // bits set, the first is used.
    int code;
    if (SYS_VQEReference & 0x0F)
        code = GL_VqeModel[0];
    else if (SYS_VQEReference & 0xF0)
        code = GL_VqeModel[1];
    else
        return -1;
    // The types are not simply 1 shifted by the code: code 3 is type 16 and code 4 is type 8.
    static constexpr int kTypes[6] = {1, 2, 4, 16, 8, 32};
    return (code >= 0 && code <= 5) ? kTypes[code] : -1;
}

// Gives 0 also when no channel is referenced, where getVqeReferenceModel gives -1.
int RefVqeIndex() { return ((SYS_VQEReference & 0x0F) == 0 && (SYS_VQEReference & 0xF0) != 0) ? 1 : 0; }

int isRefPnlGxn2444() { return SYS_RefPnlType == 4 || SYS_RefPnlType == 8 || SYS_RefPnlType == 16 || SYS_RefPnlType == 32; }
int IsKVB549() { return (SYS_RefPnlType == 1 || SYS_RefPnlType == 4 || SYS_RefPnlType == 8) ? 0 : 1; }

int Is_ancillary_enable(int type)
{
    return (type == 1 || type == 2 || type == 4 || type == 8 || type == 512 || type == 1024) ? 0 : 1;
}

int Is_clip_transition_enable() { return SYS_FmemV6; }

int SignalFormat_SD_HD_Get()
{
    // 1 means standard definition. A line of 0, not yet reported, counts as that too.
    if (SYS_MySwrMax > 0)
        return DEV_MySwr[0]->active_line <= 2 ? 1 : 0;
    return SYS_SignalFormat == 0 ? 1 : 0;
}

int isNowPageME(uint32_t page_id)
{
    // A page of 0 means the current one. The top byte tells the side: 0x11 to 0x14 give 1 and 0x15
    // to 0x18 give 2.
    auto top = static_cast<int8_t>((page_id ? page_id : GL_NowPage) >> 24);
    if (top >= 0x11 && top <= 0x14)
        return 1;
    if (top >= 0x15 && top <= 0x18)
        return 2;
    return 0;
}

int MainSubBtn_EnableCheck()
{
    // The bank pages that have a sub-side twin.
    static constexpr uint32_t kPages[] = {
        PAGE_ANY_BANK_WIPE_MAIN_PATTERN,     PAGE_ANY_BANK_WIPE_EDGE_DIRECTION,
        PAGE_ANY_BANK_WIPE_MAIN_MODIFY,      PAGE_ANY_BANK_WIPE_SNAPSHOT,
        PAGE_ANY_BANK_VQE_WIPE_1CH,          PAGE_ANY_BANK_VQE_WIPE_2CH,
        PAGE_ANY_BANK_VQE_WIPE_3CH,          PAGE_ANY_BANK_VQE_WIPE_EDGE_DIRECTION,
        PAGE_ANY_BANK_VQE_WIPE_MODIFY,       PAGE_ANY_BANK_VQE_WIPE_MODIFY_SUB1,
        PAGE_ANY_BANK_VQE_WIPE_SNAPSHOT,     PAGE_ANY_BANK_MISC_TRANSITION,
        PAGE_ANY_BANK_MISC_CLIP_TRANSITION,  PAGE_ANY_BANK_MISC_CLIP_TRANSITION_CLIP,
        PAGE_ANY_BANK_MISC_SNAPSHOT,
    };
    if (GL_NowPage <= PAGE_BANKS_FIRST || GL_NowPage > PAGE_BANKS_LAST)
        return 0;
    // The bank digit is masked out before comparing, so one entry in the list covers the same page
    // on each bank.
    for (uint32_t page : kPages)
        if ((GL_NowPage & PAGE_BANK_DIGIT_CLEAR) == page)
            return 1;
    return 0;
}

// Gives 0 if the panel rows showing this bank are all main, 1 if all are sub, and 2 if they are
// mixed or hold another value. With GL_MEAssign {1, 1, 2, 0} and GL_MainSubAssign {0, 1, 0, 0},
// bank 1 gives 2 and bank 2 gives 0. The result is -1 when the bank has no Multi Program 2 or no
// row shows it.
static int mainsub_for_bank(int bank)
{
    if (isMP2SettingME(bank) == 0)
        return -1;
    bool m = false, s = false, other = false;
    for (int r = 0; r < 4; r++) {
        if (GL_MEAssign[r] != bank)
            continue;
        if (GL_MainSubAssign[r] == 0)
            m = true;
        else if (GL_MainSubAssign[r] == 1)
            s = true;
        else
            other = true;
    }
    if (!m && !s && !other)
        return -1;
    if (m && !s && !other)
        return 0;
    if (s && !m && !other)
        return 1;
    return 2;
}

int MainSubAssign_StatusCheck()
{
    // The first name of the current tree decides the bank; a tree outside the banks gives -1.
    const char *c0 = GL_NowTree ? GL_NowTree[0] : nullptr;
    if (!c0)
        return -1;
    int bank = !std::strcmp(c0, "M/E-1") ? 1 : !std::strcmp(c0, "M/E-2") ? 2 : !std::strcmp(c0, "M/E-3") ? 3
               : !std::strcmp(c0, "PGM/PST") ? 0 : -1;
    if (bank < 0)
        return -1;
    return mainsub_for_bank(bank);
}

int MainSubAssign_StatusCheck_for_id(uint32_t id)
{
    if (id < PAGE_BANKS_FIRST || id > PAGE_BANKS_LAST)
        return -1;
    uint32_t top = id >> 24;
    // Both sides of a bank share its number, so 0x12 and 0x16 are bank 2. P/P is bank 0 although
    // its pages come last.
    int bank = (top == 0x12 || top == 0x16) ? 2 : (top == 0x13 || top == 0x17) ? 3 : (top == 0x14 || top == 0x18) ? 0 : 1;
    return mainsub_for_bank(bank);
}

int IsSetupLock(uint32_t page_id)
{
    for (int i = 0; i < SetupMenu_Max; i++)
        if (SetupMenu[i].id == page_id) {
            // SetupLock_id is written only when the answer is 1, and then names the row that is
            // locked.
            if (SetupMenu[i].locked && SetupLockRecord_On()) {
                SetupLock_id = i;
                return 1;
            }
            return 0;
        }
    return 0;
}

// Only sends the reads; the answers arrive later as notifications.
int Get_DeviceType()
{
    for (const char *d : kUnitNames)
        Net_SendCommandFormat("read Engineering Setup@System@Install@License@Model Code ID@%s", d);
    Net_SendCommand("read Engineering Setup@VQE@Model@VQE1");
    Net_SendCommand("read Engineering Setup@VQE@Model@VQE2");
    return 0;
}

int Get_DeviceVersion()
{
    // The result handler walks this list, so a second fetch must not add to it while nodes remain.
    if (VersionList)
        return -1;
    char src[64], dst[64];
    auto add = [&](DevRecord *recs, int max, const char *file) {
        for (int i = 0; i < max && i < 8; i++) {
            std::snprintf(src, sizeof src, "%s:%s", recs[i].hostname, file);
            std::snprintf(dst, sizeof dst, "MYHOST:/var/tmp/version2/%s", recs[i].name);
            // Adding 7 skips "MYHOST:" to get the local path. The old copy is removed first, so it
            // cannot be taken for a new result.
            std::remove(panel_path(dst + 7).c_str());
            File_XferList_Add(&VersionList, src, dst);
        }
    };
    add(DEV_Pnl, SYS_PnlMax, "VERSION.SCU");
    add(DEV_Swr, SYS_SwrMax, "VERSION.DAT");
    add(DEV_Vqe, SYS_VqeMax, "VERSION.DAT");
    if (VersionList)
        File_ExecTransferList_BG(&VersionList, get_deviceversion_result, 0);
    return 0;
}

int get_deviceversion_result(int, intptr_t)
{
    for (XferNode *n = VersionList; n; n = n->next) {
        // A device whose transfer did not finish keeps the version it had.
        if (n->state != XFER_DONE)
            continue;
        FILE *f = std::fopen(panel_path(n->destination + 7).c_str(), "r");
        if (!f)
            continue;
        char line[256], ver[16] = "";
        bool found = false;
        while (std::fgets(line, sizeof line, f))
            if (!std::strncmp(line, "Version ", 8)) {
                int k = 0;
                // Copies up to the first blank, control or non-ASCII character, at most 15,
                // leaving room for the closing zero: "Version 2.10 a" gives "2.10". The end of the
                // line stops it as well.
                for (const char *p = line + 8; k < 15; p++, k++) {
                    auto c = static_cast<unsigned char>(*p);
                    if (c <= ' ' || c >= 0x80)
                        break;
                    ver[k] = *p;
                }
                ver[k] = 0;
                found = true;
                break;
            }
        std::fclose(f);
        if (!found)
            continue;
        // The source starts with the hostname, and 10 characters cover one such as "SWR001D001"
        // without the file name behind it. Empty records are passed over.
        for (DevRecord *recs : {DEV_Pnl, DEV_Swr, DEV_Vqe})
            for (int i = 0; i < 8; i++)
                if (recs[i].hostname[0] && !std::strncmp(recs[i].hostname, n->source, 10)) {
                    ktr_strncpy(recs[i].version, ver, 16);
                    Log_Output(3, LOGMOD_SYSTEM, "Version Info: %s: [%s]", recs[i].name, ver);
                }
    }
    DeviceStructure();
    return 0;
}

int Get_FMDataPortStatus()
{
    // The number handed along is not used by the handler, which finds the switcher by the name in
    // the path.
    for (int i = 0; i < SYS_SwrMax && i < 8; i++)
        File_StatusFMDataPort(DEV_Swr[i].name, get_fmdataportstatus_result, i + 1);
    return 0;
}

int get_fmdataportstatus_result(const char *path, const char *value, intptr_t)
{
    // The text is split in copies because path and value are const. The fourth part of the path
    // names the switcher and the second field is its status.
    char p[256], v[256];
    ktr_strncpy(p, path, sizeof p);
    ktr_strncpy(v, value, sizeof v);
    char *parts[5], *fields[3];
    if (SplitCmds(p, parts, 5) < 4 || SplitVars(v, fields, 3) < 2)
        return 0;
    for (int i = 0; i < SYS_SwrMax && i < 8; i++)
        if (!std::strcmp(DEV_Swr[i].name, parts[3]))
            GL_FMDataPortStatus[i] = std::atoi(fields[1]);
    return 0;
}
