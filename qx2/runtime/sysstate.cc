// System-state notifications: formats, network configuration, assignments,
// operation modes, device function lists, combines, bank operation, names
// and region buttons.
#include "qx2/objects/objects.h"
#include "qx2/pages/operation/operation.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/unitnames.h"

#include <cstdlib>
#include <cstdio>
#include <cstring>

// Applies system-state notifications, each a path and a value, to the program-wide settings and
// device tables. SystemState_Notify picks a group; group 1 searches a table of paths and handlers,
// while groups 2 and 3 compare paths one after another. A handler mostly splits the value, drops
// it if the parts do not fit, and stores the rest. Those that change devices or assignments then
// call DeviceStructure so the derived lists follow, and those that change what is on screen set
// GL_CreatePage or redraw an area. SystemState_Reset puts part of this state back to its start
// values.
int SYS_FrameRate = 30;
// SYS_CombineCh holds the flags as received, and SYS_Combine is worked out from them by
// combine_ch. SYS_CombineDP holds the pairs of dual-processor operation, with both channels of a
// pair equal.
int SYS_CombineCh[8], SYS_Combine[8], SYS_CombineDP[8];
int SYS_MEOperation[4];
// Arrays of name pointers, each name allocated and owned by its entry. Until an array exists,
// names for it are dropped by set_name.
char **BUS_ExtMaster, **BUS_IntMaster, **BUS_SBusSrc, **BUS_SBusDst, **BUS_XptSrc;
int SYS_XptAssignV[128], SYS_XptAssignK[128];
int SYS_AutoStore, SYS_StoreFree, SYS_StoreFree2;
int SYS_KeyTransitionME1, SYS_KeyTransitionME2, SYS_KeyTransitionME3, SYS_KeyTransitionPP;
int SYS_DWSubEnable, SYS_MP2ReEntry, SYS_CCRReEntry;
int GL_VqeSdiIFDP[4], GL_VqeModelDP[4];
int SYS_FrameDelayMode;
int GL_DataGokan;
// One row per button with four region numbers, the positions in RegionCmd, and -1 for none.
int BtnAssign[22][4];
int SYS_FmemAncillary, SYS_ConnectorPair;
int GL_FMDataPortDisable[2];
int GL_DeviceNo = -1; // no device row handed in by a page jump
int GL_SelectButtonID, GL_UtlAsgnSelectButtonID, GL_XptAsgnSelectButtonID;
uint32_t GL_ShortCutMenu, GL_UtlAsgnShortCutMenu, GL_XptAsgnShortCutMenu;

namespace {

// BtnAssign starts as zeros, and 0 is a real region (M/E1), so the first assignment must fill it
// with -1. This tells whether that has been done.
bool btnassign_used = false;

// A copy of the value of at most 255 characters split at ",". One field
// more than the handler takes is split off, so that a value with too many
// parts counts more than max and is refused rather than read with the
// surplus folded into its last part.
struct Fields {
    // The pointers in f lead into buf, so they last only as long as this object, and a copy of it
    // would still point at the first one's text.
    char buf[256];
    // Eleven entries allow for a max of 10 plus the extra field, so no caller may pass more than
    // 10.
    char *f[11];
    int n;
    Fields(const char *value, int max)
    {
        ktr_strncpy(buf, value, sizeof buf);
        n = SplitVars(buf, f, max + 1);
    }
};

// A decimal number that must be the whole text; false otherwise.
bool decimal(const char *s, long *out)
{
    // Null and empty text are refused here. On failure *out is left untouched, so callers test the
    // result before reading it.
    if (!s || !*s)
        return false;
    char *end = nullptr;
    // A leading blank or sign is accepted, so negative numbers come through and each caller checks
    // its own range.
    long v = std::strtol(s, &end, 10);
    if (*end != 0)
        return false;
    *out = v;
    return true;
}

// Counts from 1, so "1080i" is 4, and 0 means unknown. Other code relies on these numbers: above 2
// is high definition, 3 is 720p and 6 is 1080p.
int active_line_of(const char *format)
{
    static const char *const kFormats[6] = {"480i", "576i", "720p", "1080i", "1080PsF", "1080p"};
    for (int i = 0; i < 6; i++)
        if (!std::strcmp(format, kFormats[i]))
            return i + 1;
    return 0;
}

DevRecord *record_by_name(DevRecord *recs, int max, const char *name)
{
    for (int i = 0; i < max && i < 8; i++)
        if (!std::strcmp(recs[i].name, name))
            return &recs[i];
    return nullptr;
}

void video_format(const char *unit, const char *value)
{
    Fields p(value, 2);
    if (p.n != 2)
        return;
    const char *rate = p.f[0];
    bool panel = starts(unit, "PNL");
    // These stay in force when the rate is none of those listed.
    double fr = 30.0;
    int sysrate = 60;
    if (!std::strcmp(rate, "30/60")) { fr = 30.0; sysrate = 30; }
    else if (!std::strcmp(rate, "29.97/59.94")) { fr = 29.97; sysrate = 30; }
    else if (!std::strcmp(rate, "25/50")) { fr = 25.0; sysrate = 25; }
    else if (!std::strcmp(rate, "24")) { fr = 24.0; sysrate = 24; }
    else if (!std::strcmp(rate, "23.976")) { fr = 23.976; sysrate = 24; }
    int line = active_line_of(p.f[1]);
    if (panel) {
        // An unknown format puts the system rate at 30 whatever rate came with it. The panel's
        // line is then kept, though its frame rate is still stored.
        SYS_FrameRate = line ? sysrate : 30;
        if (DevRecord *r = record_by_name(DEV_Pnl, SYS_PnlMax, unit)) {
            r->frame_rate = fr;
            if (line)
                r->active_line = line;
        }
    } else {
        DevRecord *r = starts(unit, "SWR") ? record_by_name(DEV_Swr, SYS_SwrMax, unit) : record_by_name(DEV_Vqe, SYS_VqeMax, unit);
        // For the other devices rate and line are stored together or not at all.
        if (r && line) {
            r->frame_rate = fr;
            r->active_line = line;
        }
    }
    // The reference lines and signal format are copies made by a rebuild, so they would stay old
    // without this.
    DeviceStructure();
}

// Adds or updates one device from five fields: hostname, name, frame memory address, address and
// third address. The hostname is the key, so a repeated row updates its record rather than adding
// another.
void network_list(const char *value)
{
    // Drops the counts only. Records and my lists stay as they are until the next row brings a
    // rebuild.
    if (!std::strcmp(value, "KILL")) {
        SYS_PnlMax = SYS_SwrMax = SYS_VqeMax = 0;
        return;
    }
    Fields p(value, 5);
    if (p.n != 5)
        return;
    DevRecord *recs;
    int *max;
    if (starts(p.f[0], "PNL")) { recs = DEV_Pnl; max = &SYS_PnlMax; }
    else if (starts(p.f[0], "SWR")) { recs = DEV_Swr; max = &SYS_SwrMax; }
    else if (starts(p.f[0], "VQE")) { recs = DEV_Vqe; max = &SYS_VqeMax; }
    else return;
    DevRecord *r = nullptr;
    for (int i = 0; i < *max && i < 8; i++)
        if (!std::strcmp(recs[i].hostname, p.f[0]))
            r = &recs[i];
    // A new host takes the next free record. With all 8 in use it takes over the last one, so the
    // index never leaves the table.
    if (!r) {
        if (*max < 8)
            r = &recs[(*max)++];
        else
            r = &recs[7];
    }
    ktr_strncpy(r->hostname, p.f[0], 16);
    ktr_strncpy(r->name, p.f[1], 16);
    ktr_strncpy(r->fm_address, p.f[2], 24);
    ktr_strncpy(r->address, p.f[3], 24);
    ktr_strncpy(r->third_address, p.f[4], 24);
    DeviceStructure();
}

// Takes a channel from 1 to 8; the caller has checked the range, and n - 1 is used as an index
// without another test.
void combine_ch(int n, const char *value)
{
    int on = !std::strcmp(value, "true");
    // A repeated value stops here, so the page is not built again for nothing.
    if (SYS_CombineCh[n - 1] == on)
        return;
    SYS_CombineCh[n - 1] = on;
    // The channels form two groups of four. A flag ties its channel to the one before it, so a
    // channel is combined if its own flag or the next one's is set. With only Ch3 on, c[2] is 1
    // and channels 2 and 3 are marked. The first flag of a group, c[0], has no channel before it
    // and is not read.
    for (int g = 0; g < 8; g += 4) {
        const int *c = SYS_CombineCh + g;
        SYS_Combine[g + 0] = c[1];
        SYS_Combine[g + 1] = c[1] || c[2];
        SYS_Combine[g + 2] = c[2] || c[3];
        SYS_Combine[g + 3] = c[3];
    }
    // Only pages that show the changed group are built again: channels 1 to 4 and 5 to 8 have
    // separate pages, while the status page shows both.
    if ((n <= 4 && (GL_NowPage == PAGE_GLBEFF_STATUS || GL_NowPage == PAGE_GLBEFF_COMBINER_CH14 ||
                    GL_NowPage == PAGE_GLBEFF_BRICK_CH14 || GL_NowPage == PAGE_GLBEFF_SHADOW_CH14 ||
                    GL_NowPage == PAGE_GLBEFF_COMBINE_GP_CH14)) ||
        (n >= 5 && (GL_NowPage == PAGE_GLBEFF_STATUS || GL_NowPage == PAGE_GLBEFF_COMBINER_CH58 ||
                    GL_NowPage == PAGE_GLBEFF_BRICK_CH58 || GL_NowPage == PAGE_GLBEFF_SHADOW_CH58 ||
                    GL_NowPage == PAGE_GLBEFF_COMBINE_GP_CH58)))
        GL_CreatePage = GL_NowPage;
}

// Stores 1 for "Disable", 2 for "Inhibit" and 0 for anything else. The index runs from M/E-1 to
// P/P, unlike the bank numbers of isMP2SettingME, where P/P is 0.
void me_operation(const char *bank, const char *value)
{
    static const char *const kBanks[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
    for (int i = 0; i < 4; i++)
        if (!std::strcmp(bank, kBanks[i]))
            SYS_MEOperation[i] = !std::strcmp(value, "Disable") ? 1 : !std::strcmp(value, "Inhibit") ? 2 : 0;
    // A bank that is out of use must not stay on screen. GL_NowPage itself is changed, so the
    // tests below see the new page and can move on again if that bank is out of use too.
    if ((GL_NowPage >> 24) == 0x11 && SYS_MEOperation[0]) {
        GL_NowPage = PAGE_ME2;
        GL_CreatePage = GL_NowPage;
    }
    if ((GL_NowPage >> 24) == 0x12 && SYS_MEOperation[1]) {
        GL_NowPage = PAGE_ME3;
        GL_CreatePage = GL_NowPage;
    }
    if ((GL_NowPage >> 24) == 0x13 && SYS_MEOperation[2]) {
        GL_NowPage = PAGE_PGMPST;
        GL_CreatePage = GL_NowPage;
    }
    if ((GL_NowPage >> 24) == 0x14 && SYS_MEOperation[3])
        GL_CreatePage = PAGE_ME1;
}

// Replaces one name in an owned table. A missing table or an index outside it is ignored.
void set_name(char **table, int size, long index, const char *name)
{
    if (!table || index < 0 || index >= size)
        return;
    size_t n = std::strlen(name) + 1;
    // The new text is allocated before the old is released, so when memory runs out the old name
    // stays in place.
    auto *c = static_cast<char *>(GDL_Malloc(n));
    if (!c)
        return;
    std::memcpy(c, name, n);
    GDL_Free(table[index]);
    table[index] = c;
}

// The row becomes lockable when either processor has model code 2, or code 4 with an SDI
// interface. It is only ever switched on here. Both inputs arrive separately, so the handlers of
// each call this after storing theirs.
void monitor_out_lockable()
{
    auto cond = [](int i) { return GL_VqeModel[i] == 2 || (GL_VqeModel[i] == 4 && GL_VqeSdiIF[i]); };
    if ((cond(0) || cond(1)) && SetupMenu_MonitorOutID >= 0 && SetupMenu_MonitorOutID < SetupMenu_Max)
        SetupMenu[SetupMenu_MonitorOutID].lockable = 1;
}

// Gives button n, 1 to 22, its four regions and then works out again which regions are on a button
// at all.
void region_assign(long n, const char *value)
{
    if (!btnassign_used) {
        for (auto &row : BtnAssign)
            for (int &v : row)
                v = -1;
        btnassign_used = true;
    }
    Fields p(value, 4);
    if (p.n != 4 || n < 1 || n > 22)
        return;
    for (int k = 0; k < 4; k++) {
        int r = -1;
        for (int i = 0; i < 48; i++)
            if (!std::strcmp(p.f[k], RegionCmd[i])) {
                r = i;
                break;
            }
        // RTR, number 42, is stored as unassigned, just like a name that is not in the list.
        BtnAssign[n - 1][k] = (r == 42) ? -1 : r;
    }
    // All marks are cleared and set again from the whole table, because a region taken off this
    // button may still be on another.
    for (int r = 0; r < 48; r++)
        KF_SetRegionAssigned(r, 0);
    for (auto &row : BtnAssign)
        for (int r : row)
            if (r >= 0) {
                KF_SetRegionAssigned(r, 1);
                // VQE1 to VQE8 also bring in their "G" regions 8 places on: 12 marks 20 as well.
                if (r >= 12 && r <= 19)
                    KF_SetRegionAssigned(r + 8, 1);
            }
}

// Function list of a device: 64 hexadecimal digits, byte k (digits 2k and
// 2k + 1) holding flags 8k to 8k + 7, bit 0 the lowest.
void function_list(const char *device, const char *value)
{
    DevRecord *r = nullptr;
    if (starts(device, "PNL"))
        r = record_by_name(DEV_Pnl, SYS_PnlMax, device);
    else if (starts(device, "SWR"))
        r = record_by_name(DEV_Swr, SYS_SwrMax, device);
    else if (starts(device, "VQE"))
        r = record_by_name(DEV_Vqe, SYS_VqeMax, device);
    if (!r)
        return;
    // Decoded into a local array first, so a refused list leaves the record's flags unchanged.
    uint8_t bytes[32];
    for (int k = 0; k < 64; k++) {
        char c = value[k];
        // The closing zero of a short value is no digit either, so such a value is refused before
        // anything behind it is read. Characters after the 64th are ignored.
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0) {
            Log_Output(3, LOGMOD_SYSTEM, "%s: Function List [%s] refused.", device, value);
            return;
        }
        // The even digit comes first and becomes the high half, so "1a" gives 0x1a.
        bytes[k / 2] = static_cast<uint8_t>(k % 2 ? (bytes[k / 2] << 4) | d : d);
    }
    // A second byte of "01" sets flag 8, the one DeviceStructure reads for the frame memory mode.
    for (int k = 0; k < 32; k++)
        for (int j = 0; j < 8; j++)
            r->funclist[8 * k + j] = (bytes[k] >> j) & 1;
    DeviceStructure();
    // The rebuild has to come first. switcher_assign keeps the third and fourth processors only if
    // the switcher's flags say 3G, so an assignment that came before the flags has lost them and
    // is read again.
    if (r == &DEV_Swr[0]) {
        Net_SendCommand("read Engineering Setup@System@System Config@Switcher Assign");
        InitialCommand_DualProcDualLink();
    }
}

void video_format_of(const char *unit, const char *value)
{
    // Only units in the known list go further; video_format would look up any other name among the
    // processors.
    for (const char *u : kUnitNames)
        if (!std::strcmp(unit, u))
            video_format(unit, value);
}

// Screen aspects of a processor: its name and then count aspects, each "4:3"
// or the wide one.
void aspect(DevRecord *recs, int max, int count, const char *value)
{
    // The name counts as one field, hence count + 1. Aspects are stored as 0 for "4:3" and 1 for
    // any other text.
    Fields p(value, count + 1);
    if (p.n != count + 1)
        return;
    if (DevRecord *r = record_by_name(recs, max, p.f[0]))
        for (int i = 0; i < count; i++)
            r->aspect[i] = std::strcmp(p.f[i + 1], "4:3") ? 1 : 0;
    DeviceStructure();
}

void external_hdd_busy(const char *swr, const char *value)
{
    int ref = PaneRegion_GetRef(23);
    int pos = ref & 1;
    // The busy state is passed on only when a reference is set and its low bit leads to the
    // switcher that sent the line. Reports from the other switcher are ignored.
    if (ref != 0 && pos < SYS_MySwrMax && !std::strcmp(DEV_MySwr[pos]->name, swr))
        BA_SetHDDAccess(!std::strcmp(value, "true"));
}

// The last digit of the address is the panel number: one ending in ".3" makes this panel 3. If the
// last character is no digit the number stays.
void menu_cpu_address(const char *value)
{
    // The name comes from SYS_MyPnl, so the remove must go out before the number changes and the
    // add after it. Otherwise the old panel's operation mode would stay registered.
    Net_SendCommandFormat("remove Engineering Setup@System@System Config@System Operation Mode@%s", my_panel_name());
    size_t len = std::strlen(value);
    if (len > 0 && value[len - 1] >= '0' && value[len - 1] <= '9')
        SYS_MyPnl = value[len - 1] - '0';
    Net_SendCommandFormat("add Engineering Setup@System@System Config@System Operation Mode@%s", my_panel_name());
    DeviceStructure();
}

// Six fields are required, of which the panel and its two switcher units are used. "KILL" empties
// the table without a rebuild, leaving my lists until a later one.
void panel_assign(const char *value)
{
    if (!std::strcmp(value, "KILL")) {
        std::memset(SYS_PnlAssign, 0, sizeof SYS_PnlAssign);
        return;
    }
    Fields p(value, 6);
    if (p.n == 6) {
        // The mask keeps the row within the table's 256 rows.
        int row = std::atoi(p.f[0]) & 0xFF;
        SYS_PnlAssign[row][0] = std::atoi(p.f[1]) & 0xFF;
        SYS_PnlAssign[row][1] = std::atoi(p.f[2]) & 0xFF;
        DeviceStructure();
    }
}

void switcher_assign(const char *value)
{
    if (!std::strcmp(value, "KILL")) {
        std::memset(SYS_SwrAssign, 0, sizeof SYS_SwrAssign);
        return;
    }
    Fields p(value, 5);
    // Three fields carry two processors and five carry four.
    if (p.n == 3 || p.n == 5) {
        // The row indexes the 256-row table: a row outside it is refused,
        // never folded onto another row.
        long r = std::strtol(p.f[0], nullptr, 10);
        if (r < 0 || r > 255) {
            Log_Output(3, LOGMOD_SYSTEM, "Switcher Assign: row [%.20s] refused.", p.f[0]);
            return;
        }
        SYS_SwrAssign[r][0] = std::atoi(p.f[1]);
        SYS_SwrAssign[r][1] = std::atoi(p.f[2]);
        // Slots 3 and 4 count only for switcher unit 1 with a 3G switcher, and are zeroed
        // otherwise. This asks about my current switcher, so its function list must already be
        // known.
        bool both = p.n == 5 && r == 1 && is1080P_3G();
        SYS_SwrAssign[r][2] = both ? std::atoi(p.f[3]) : 0;
        SYS_SwrAssign[r][3] = both ? std::atoi(p.f[4]) : 0;
        // Needed at once, since the processor lists are built from this table.
        DeviceStructure();
    }
}

// The end of the path names a panel, and only this panel's own mode is applied.
void operation_mode(const char *panel, const char *value)
{
    if (std::strcmp(panel, my_panel_name()) != 0)
        return;
    // These two modes use up to four processors and combine channels in pairs, so the extra
    // interfaces, models and pair flags are asked for. The other modes ask for the eight single
    // channel flags instead.
    if (!std::strcmp(value, "Single Proc 3G") || !std::strcmp(value, "Dual Proc")) {
        static const char *const kSet[] = {"add Engineering Setup@Switcher@SDI I/F@VQE3", "add Engineering Setup@Switcher@SDI I/F@VQE4",
                                           "add Engineering Setup@VQE@Model@VQE3", "add Engineering Setup@VQE@Model@VQE4",
                                           "add Global Effect@Ch1-Ch2@Combine@Ch2", "add Global Effect@Ch3-Ch4@Combine@Ch2",
                                           "add Global Effect@Ch5-Ch6@Combine@Ch2", "add Global Effect@Ch7-Ch8@Combine@Ch2"};
        for (const char *l : kSet)
            Net_SendCommandFormat("%s", l);
    } else {
        // The format fills in the group as well: for n = 6 the line is "add Global
        // Effect@Ch5-Ch8@Combine@Ch6".
        for (int n = 1; n <= 8; n++)
            Net_SendCommandFormat("add Global Effect@Ch%s@Combine@Ch%d", n <= 4 ? "1-Ch4" : "5-Ch8", n);
    }
    SYS_DualProc = std::strstr(value, "Dual") != nullptr;
    SYS_Simul = std::strstr(value, "Single Simul") != nullptr;
    // SYS_DualProc decides whether the second switcher and its processors are listed, so the
    // rebuild follows the new mode.
    DeviceStructure();
    // In this mode a page of the first two banks gives way to PAGE_ME3.
    if (SYS_Simul && ((GL_NowPage >> 24) == 0x11 || (GL_NowPage >> 24) == 0x12))
        GL_CreatePage = PAGE_ME3;
}

// The channel number after "...@Combine@Ch", 1 to 8.
void combine_of(const char *channel, const char *value)
{
    long n;
    // The range check protects combine_ch, which indexes with the number directly.
    if (decimal(channel, &n) && n >= 1 && n <= 8)
        combine_ch(static_cast<int>(n), value);
}

// Pair pr (Ch1-Ch2 to Ch7-Ch8) combined for dual-processor operation.
void combine_pair(int pr, const char *value)
{
    int on = !std::strcmp(value, "true");
    // The two channels of a pair are only ever set together, so testing the first is enough.
    if (SYS_CombineDP[2 * pr] == on)
        return;
    SYS_CombineDP[2 * pr] = SYS_CombineDP[2 * pr + 1] = on;
    bool first = pr < 2;
    if (GL_NowPage == PAGE_GLBEFF_STATUS ||
        (first && (GL_NowPage == PAGE_GLBEFF_COMBINER_CH14 || GL_NowPage == PAGE_GLBEFF_SHADOW_CH14 ||
                   GL_NowPage == PAGE_GLBEFF_COMBINE_GP_CH14)) ||
        (!first && (GL_NowPage == PAGE_GLBEFF_COMBINER_CH58 || GL_NowPage == PAGE_GLBEFF_SHADOW_CH58 ||
                    GL_NowPage == PAGE_GLBEFF_COMBINE_GP_CH58)))
        GL_CreatePage = GL_NowPage;
    // A main-side bank page is not built again; only its status area is redrawn.
    if ((GL_NowPage >> 24) >= 0x11 && (GL_NowPage >> 24) <= 0x14)
        GL_ST_area_update_draw(0);
}

// A row of a bus name list: its number (from base) and its name.
void bus_name(char **table, int size, int base, const char *value)
{
    Fields p(value, 2);
    long idx;
    // The first number of a list is base, so with base 1 row 1 goes to entry 0. A name with a
    // comma in it makes three fields and is not stored.
    if (p.n == 2 && decimal(p.f[0], &idx))
        set_name(table, size, idx - base, p.f[1]);
}

void xpt_source_name(const char *value)
{
    Fields p(value, 4);
    long b;
    // Sources count from 1, so number 128 is the last entry, 127. The name is the third field.
    if (p.n == 4 && decimal(p.f[0], &b) && b >= 1 && b <= 128)
        set_name(BUS_XptSrc, 128, b - 1, p.f[2]);
}

void xpt_assign(const char *value)
{
    Fields p(value, 3);
    long b, v, k;
    // All three numbers must be good before either table is written, so a button never gets half
    // an assignment.
    if (p.n == 3 && decimal(p.f[0], &b) && decimal(p.f[1], &v) && decimal(p.f[2], &k) && b >= 1 && b <= 128 &&
        v >= 0 && v <= 127 && k >= 0 && k <= 127) {
        SYS_XptAssignV[b - 1] = static_cast<int>(v);
        SYS_XptAssignK[b - 1] = static_cast<int>(k);
    }
}

// A value starting with 'S' gives 0 and anything else 1.
void key_transition(const char *bank, const char *value)
{
    static const char *const kBanks[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
    int *vars[4] = {&SYS_KeyTransitionME1, &SYS_KeyTransitionME2, &SYS_KeyTransitionME3, &SYS_KeyTransitionPP};
    for (int i = 0; i < 4; i++)
        if (!std::strcmp(bank, kBanks[i])) {
            *vars[i] = value[0] == 'S' ? 0 : 1;
            // The banks are listed in the order of their main pages, so i = 3, P/P, matches 0x14.
            // The page is built again only if it shows this bank, or is the status page.
            if ((GL_NowPage >> 24) == static_cast<uint32_t>(0x11 + i))
                GL_CreatePage = GL_NowPage;
            if (GL_NowPage == PAGE_STATUS)
                GL_CreatePage = GL_NowPage;
        }
}

// A notification of group 1 is handled by the row whose path it equals or,
// for a prefix row, begins with; the handler gets the rest of the path
// after the row's path (empty for an exact row) and the value.
struct Group1Row {
    const char *path;
    bool prefix;
    void (*handle)(const char *rest, const char *value);
};

// Searched from the top, and the first match ends the search, so a prefix row placed above a
// longer path with the same start would take its lines. The small functions fit handlers with
// other arguments to the common form. The sizes given to bus_name are the bounds set_name checks,
// so each name array must have at least that many entries.
const Group1Row kGroup1[] = {
    {"Engineering Setup@System@Format@Video Format@", true, video_format_of},
    {"Engineering Setup@System@Format@Switcher Aspect", false,
     [](const char *, const char *v) { aspect(DEV_Swr, SYS_SwrMax, 5, v); }},
    {"Engineering Setup@System@Format@VQE Aspect", false,
     [](const char *, const char *v) { aspect(DEV_Vqe, SYS_VqeMax, 4, v); }},
    {"16@Frame Mem@External HDD@Busy", false, [](const char *, const char *v) { external_hdd_busy("SWR1", v); }},
    {"32@Frame Mem@External HDD@Busy", false, [](const char *, const char *v) { external_hdd_busy("SWR2", v); }},
    {"Engineering Setup@System@Network Config@List", false, [](const char *, const char *v) { network_list(v); }},
    {"Engineering Setup@System@Install@License@Function List@", true, function_list},
    {"Info@IP Address@Menu CPU", false, [](const char *, const char *v) { menu_cpu_address(v); }},
    {"Engineering Setup@System@System Config@Panel Assign", false, [](const char *, const char *v) { panel_assign(v); }},
    {"Engineering Setup@System@System Config@Switcher Assign", false,
     [](const char *, const char *v) { switcher_assign(v); }},
    {"Engineering Setup@System@System Config@System Operation Mode@", true, operation_mode},
    {"Global Effect@Ch1-Ch4@Combine@Ch", true, combine_of},
    {"Global Effect@Ch5-Ch8@Combine@Ch", true, combine_of},
    {"Global Effect@Ch1-Ch2@Combine@Ch2", false, [](const char *, const char *v) { combine_pair(0, v); }},
    {"Global Effect@Ch3-Ch4@Combine@Ch2", false, [](const char *, const char *v) { combine_pair(1, v); }},
    {"Global Effect@Ch5-Ch6@Combine@Ch2", false, [](const char *, const char *v) { combine_pair(2, v); }},
    {"Global Effect@Ch7-Ch8@Combine@Ch2", false, [](const char *, const char *v) { combine_pair(3, v); }},
    {"Engineering Setup@Panel@Config@M/E Operation@", true, me_operation},
    {"Engineering Setup@Panel@Config@External Bus Link@Master Bus List", false,
     [](const char *, const char *v) { bus_name(BUS_ExtMaster, 129, 0, v); }},
    {"Engineering Setup@Switcher@Link@Internal Bus Link@Master Bus List", false,
     [](const char *, const char *v) { bus_name(BUS_IntMaster, 203, 0, v); }},
    {"Engineering Setup@Panel@Config@External Bus Link@S-BUS Src Name List", false,
     [](const char *, const char *v) { bus_name(BUS_SBusSrc, 1024, 1, v); }},
    {"Engineering Setup@Panel@Config@External Bus Link@S-BUS Dst Name List", false,
     [](const char *, const char *v) { bus_name(BUS_SBusDst, 1024, 1, v); }},
    {"Engineering Setup@Panel@Xpt Assign@Source@List", false, [](const char *, const char *v) { xpt_source_name(v); }},
    {"Engineering Setup@Panel@Xpt Assign@Assign", false, [](const char *, const char *v) { xpt_assign(v); }},
    {"Engineering Setup@Switcher@Key/Wipe@FM Auto Store", false,
     [](const char *, const char *v) {
         SYS_AutoStore = !std::strcmp(v, "true");
         // The title is redrawn because it would otherwise keep showing the earlier setting.
         BA_RedrawTitle();
     }},
    {"Frame Mem@Status@Store Number Sense", false,
     [](const char *, const char *v) {
         SYS_StoreFree = std::atoi(v);
         BA_RedrawTitle();
     }},
    {"Frame Mem@Status@Store Number2 Sense", false,
     [](const char *, const char *v) {
         SYS_StoreFree2 = std::atoi(v);
         BA_RedrawTitle();
     }},
    {"Engineering Setup@Switcher@Transition@Key Transition@", true, key_transition},
    {"Engineering Setup@Switcher@Config@VQE Wipe Sub Enable", false,
     [](const char *, const char *v) { SYS_DWSubEnable = !std::strcmp(v, "true"); }},
    {"Engineering Setup@Switcher@Config@MP2 Re-Entry", false,
     [](const char *, const char *v) { SYS_MP2ReEntry = !std::strcmp(v, "true"); }},
    {"Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl", false,
     [](const char *, const char *v) { SYS_CCRReEntry = !std::strcmp(v, "true"); }},
};

void group1(const char *path, const char *value)
{
    for (const Group1Row &row : kGroup1) {
        // Stays empty for an exact row; starts fills it in for a prefix row. A path without a row
        // is ignored.
        const char *rest = "";
        if (row.prefix ? starts(path, row.path, &rest) : !std::strcmp(path, row.path)) {
            row.handle(rest, value);
            return;
        }
    }
}

void group2(const char *path, const char *value)
{
    for (int i = 0; i < 2; i++) {
        const char *const kSdi[2] = {"Engineering Setup@Switcher@SDI I/F@VQE1", "Engineering Setup@Switcher@SDI I/F@VQE2"};
        if (!std::strcmp(path, kSdi[i])) {
            // Stored before the call below, which reads it to decide on the monitor output row.
            GL_VqeSdiIF[i] = GL_VqeSdiIFDP[i] = !std::strcmp(value, "SDI");
            monitor_out_lockable();
        }
    }
    for (int i = 0; i < 4; i++) {
        char p[64];
        std::snprintf(p, sizeof p, "Engineering Setup@VQE@Model@VQE%d", i + 1);
        if (!std::strcmp(path, p)) {
            // Model codes 0-5 are the only ones the pages know; anything
            // else leaves the model as it was.
            char *end = nullptr;
            long code_l = std::strtol(value, &end, 10);
            // The first test catches a value without digits, which strtol would turn into 0, a
            // valid model code.
            if (end == value || *end != 0 || code_l < 0 || code_l > 5) {
                Log_Output(3, LOGMOD_SYSTEM, "%s: model code [%s] refused.", p, value);
                continue;
            }
            int code = static_cast<int>(code_l);
            GL_VqeModelDP[i] = code;
            // Four processors are kept in the DP table, but GL_VqeModel has room for two, and it
            // is the one getVqeReferenceModel reads.
            if (i < 2) {
                GL_VqeModel[i] = code;
                monitor_out_lockable();
            }
        }
    }
    if (!std::strcmp(path, "Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format")) {
        // Cleared before any check, so a value of another shape or a missing board turns the mode
        // off.
        SYS_FrameDelayMode = 0;
        Fields p(value, 10);
        if (p.n == 9 && isFCBoardExist(2) && (SYS_RefSwrType == 0x40 || SYS_RefSwrType == 0x80 ||
                                               SYS_RefSwrType == 0x200 || SYS_RefSwrType == 0x400)) {
            int v[10];
            // The index counts fields from 1, so v[4] is the fourth. "0,0,0,0,1,0,0,1,0" has v[5]
            // and v[8] at 1 and the others at 0, which passes; 2 in both places passes too.
            for (int i = 4; i <= 9; i++)
                v[i] = std::atoi(p.f[i - 1]);
            if (v[4] == 0 && v[9] == 0 && ((v[5] == 1 && v[6] == 0 && v[7] == 0 && v[8] == 1) ||
                                           (v[5] == 2 && v[6] == 0 && v[7] == 0 && v[8] == 2)))
                SYS_FrameDelayMode = 1;
        }
    }
    if (!std::strcmp(path, "Info@System Setup Data@File Auto Convert"))
        GL_DataGokan = std::atoi(value);
    static constexpr const char *kRA = "Engineering Setup@Panel@Config@10 Key Region Assign@Set@";
    long n;
    // The rest of the path must be a number and nothing else; region_assign checks that it is 1 to
    // 22.
    if (starts(path, kRA) && decimal(path + std::strlen(kRA), &n))
        region_assign(n, value);
}

void group3(const char *path, const char *value)
{
    if (!std::strcmp(path, "16@Engineering Setup@System@Install@Unit Config@CCR Config")) {
        // Two separate bits of one number: a value of 20 is 0x14 and sets both flags, while 4 sets
        // only the first.
        int v = std::atoi(value);
        SYS_FmemAncillary = (v & 4) != 0;
        SYS_ConnectorPair = (v & 0x10) != 0;
    }
    if (starts(path, "Info@System Setup Data@FM Data Port Disable@SWR")) {
        char p[256];
        // SplitCmds takes writable text, so it gets a copy of the path.
        ktr_strncpy(p, path, sizeof p);
        char *parts[5];
        Fields v(value, 2);
        if (SplitCmds(p, parts, 5) == 4 && v.n == 2) {
            int a = std::atoi(v.f[0]), b = std::atoi(v.f[1]);
            int idx = !std::strcmp(parts[3], "SWR1") ? 0 : !std::strcmp(parts[3], "SWR2") ? 1 : -1;
            // Packs both fields into one number, the first in the low 7 bits and the second above
            // them: 5 and 1 give 128 + 5 = 133. A name other than SWR1 or SWR2 changes nothing.
            if (idx >= 0)
                GL_FMDataPortDisable[idx] = (b << 7) | (a & 0x7F);
        }
    }
}

} // namespace

// A panel number outside the table gives row 0, "--" after a table reset. The result points into
// SYS_PnlName and follows later changes there.
const char *my_panel_name() { return SYS_PnlName[(SYS_MyPnl >= 0 && SYS_MyPnl < 256) ? SYS_MyPnl : 0]; }

// The result is 0 whether or not the line was known, so it does not tell if anything was applied.
int SystemState_Notify(int group, const char *path, const char *value)
{
    if (group == 1)
        group1(path, value);
    else if (group == 2)
        group2(path, value);
    else if (group == 3)
        group3(path, value);
    return 0;
}

int SystemState_Reset()
{
    // BtnAssign itself is left as it is; the next region_assign refills it with -1 before using
    // it.
    btnassign_used = false;
    std::memset(SYS_CombineCh, 0, sizeof SYS_CombineCh);
    std::memset(SYS_Combine, 0, sizeof SYS_Combine);
    std::memset(SYS_CombineDP, 0, sizeof SYS_CombineDP);
    std::memset(SYS_MEOperation, 0, sizeof SYS_MEOperation);
    SYS_FrameRate = 30;
    // -1 means no row was handed in, whereas 0 would be a real one.
    GL_DeviceNo = -1;
    return 0;
}
