// Self-diagnosis services: the units' link states, the maintenance tables
// and notice status their self-diagnosis notices fill, the status files
// fetched when a unit reports an error, the error mark, and the All Page
// Display stepping.
#include "qx2/pages/diag/diag.h"

#include "qx2/framemem/file.h"
#include "qx2/objects/kf.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

int GL_EDIT_CORSOR = 0, GL_EDIT_DISP = 0;
int SelfDiag_LineRedraws = 0;
int GL_VarnixMemCount = 0;
int GL_AllPageLoops = 0;

namespace {

MaintBoard Boards[SelfDiagUnitMax][MaintBoards];
MaintFan Fans[SelfDiagUnitMax][MaintFans];
MaintPsu Psus[SelfDiagUnitMax][MaintPsus];

// ---- values and units

// A notice value split at its commas: n fields (at most 15 kept; more
// count 16, which no notice has).
struct Fields {
    char buf[256];
    char *f[16];
    int n;
    explicit Fields(const char *value)
    {
        ktr_strncpy(buf, value ? value : "", sizeof buf);
        n = SplitVars(buf, f, 16);
        if (n == 16 && std::strchr(f[15], ','))
            n = 17;
    }
};

int hex(const char *t) { return static_cast<int>(std::strtol(t, nullptr, 16)); }
int dec(const char *t) { return static_cast<int>(std::strtol(t, nullptr, 10)); }
int ng(const char *t) { return std::strcmp(t, "OK") != 0; }

int unit_index(const char *name)
{
    for (int i = 0; i < SelfDiagUnitMax; i++)
        if (!std::strcmp(SelfDiagUnits[i], name))
            return i;
    return -1;
}

// The record of my switcher or effects processor of that name.
DevRecord *my_unit(DevRecord *const *list, int max, const char *name)
{
    for (int i = 0; i < max && i < 8; i++)
        if (list[i] && !std::strcmp(list[i]->name, name))
            return list[i];
    return nullptr;
}

enum Group { G_SWR, G_VQE, G_PNL };
constexpr const char *GroupName[3] = {"SWR", "VQE", "PNL"};

// The unit a notice of that group names: its place in SelfDiagUnits, or
// -1 when this system has no such unit.
int notice_unit(Group g, const char *first)
{
    if (g == G_PNL)
        return SYS_MyPnlMax > 0 ? 0 : -1;
    DevRecord *d = g == G_SWR ? my_unit(DEV_MySwr, SYS_MySwrMax, first) : my_unit(DEV_MyVqe, SYS_MyVqeMax, first);
    int u = d ? unit_index(first) : -1;
    if (u < 0)
        return -1;
    return (g == G_SWR ? u >= 1 && u <= 2 : u >= 3) ? u : -1;
}

// The panel's units take places of their own in the tables: base + step
// times the unit (SCU 0, DCU1 1, DCU2 2); -1 for another text.
int panel_unit(const char *t)
{
    static constexpr const char *Units[3] = {"SCU", "DCU1", "DCU2"};
    for (int i = 0; i < 3; i++)
        if (!std::strcmp(t, Units[i]))
            return i;
    return -1;
}

// ---- the maintenance records each notice fills

// The fields after the unit's own: a[0] the number (slot, fan, power
// supply), then the states and values. u is the unit, p the panel's unit
// (-1 off the panel). Each returns 0, or -1 when the number is out of
// the table.
struct Notice {
    int u, p;
    char **a;
    int n;
};

MaintBoard *board(const Notice &x)
{
    int slot = dec(x.a[0]) + (x.p > 0 ? 10 * x.p : 0);
    return slot >= 0 && slot < MaintBoards ? &Boards[x.u][slot] : nullptr;
}
MaintFan *fan(const Notice &x)
{
    int n = hex(x.a[0]) + (x.p > 0 ? 8 * x.p : 0);
    return n >= 0 && n < MaintFans ? &Fans[x.u][n] : nullptr;
}
// The switchers' and effects processors' power supplies by number, the
// panel's SCU's by number too (or its only one when the notice has none),
// each DCU's by its unit.
MaintPsu *psu(const Notice &x, bool numbered)
{
    int n = x.p > 0 ? 1 + x.p : (x.p == 0 && !numbered) ? 0 : dec(x.a[0]);
    return n >= 0 && n < MaintPsus ? &Psus[x.u][n] : nullptr;
}
void put_unit(char *dst, size_t size, const Notice &x)
{
    static constexpr const char *Units[3] = {"SCU", "DCU1", "DCU2"};
    if (x.p >= 0)
        ktr_strncpy(dst, Units[x.p], static_cast<unsigned>(size));
}

int st_board_id(const Notice &x)
{
    MaintBoard *r = board(x);
    if (!r)
        return -1;
    ktr_strncpy(r->status, x.a[1], sizeof r->status);
    r->id = hex(x.a[2]);
    return 0;
}
int st_board_temp(const Notice &x)
{
    MaintBoard *r = board(x);
    if (!r)
        return -1;
    ktr_strncpy(r->temp_status, x.a[1], sizeof r->temp_status);
    r->temperature = hex(x.a[2]);
    return 0;
}
int st_board_func(const Notice &x)
{
    MaintBoard *r = board(x);
    if (!r)
        return -1;
    r->func[0] = hex(x.a[1]);
    r->func[1] = 16;
    return 0;
}
// The effects processor's function tally: OK/NG texts without a number,
// kept as the bits of its first board.
int st_func_tally(const Notice &x)
{
    MaintBoard &r = Boards[x.u][0];
    r.func[0] = 0;
    for (int i = 0; i < x.n; i++)
        r.func[0] |= ng(x.a[i]) << i;
    r.func[1] = x.n;
    return 0;
}
int st_fan_speed(const Notice &x)
{
    MaintFan *r = fan(x);
    if (!r)
        return -1;
    ktr_strncpy(r->speed_status, x.a[1], sizeof r->speed_status);
    r->speed = hex(x.a[2]);
    put_unit(r->unit, sizeof r->unit, x);
    return 0;
}
int st_fan_hours(const Notice &x)
{
    MaintFan *r = fan(x);
    if (!r)
        return -1;
    ktr_strncpy(r->hours_status, x.a[1], sizeof r->hours_status);
    r->hours[0] = hex(x.a[2]);
    put_unit(r->unit, sizeof r->unit, x);
    return 0;
}
int st_psu_hours(const Notice &x)
{
    MaintPsu *r = psu(x, true);
    if (!r)
        return -1;
    static constexpr const char *States[4] = {"OK", "NG", "EMPTY(OK)", "EMPTY(NG)"};
    r->status = -1;
    for (int i = 0; i < 4; i++)
        if (!std::strcmp(x.a[1], States[i]))
            r->status = i;
    r->hours = hex(x.a[2]);
    put_unit(r->unit, sizeof r->unit, x);
    return 0;
}
// Power-supply states: the switcher's with its number first, the panel's
// by its unit alone.
int st_psu_status(const Notice &x)
{
    MaintPsu *r = psu(x, x.p < 0);
    if (!r)
        return -1;
    int first = x.p >= 0 ? 0 : 1;
    for (int i = first; i < x.n && i - first < 5; i++)
        ktr_strncpy(r->state[i - first], x.a[i], sizeof r->state[0]);
    put_unit(r->unit, sizeof r->unit, x);
    return 0;
}
int st_psu_temp(const Notice &x)
{
    MaintPsu *r = psu(x, true);
    if (!r)
        return -1;
    r->temp[0] = ng(x.a[1]);
    r->temp[1] = ng(x.a[2]);
    return 0;
}

// The notices of each group: item, fields of the value (the switchers'
// and effects processors' name included; 0 any count from 2) and the
// maintenance record it fills (none for a notice that fills no table).
struct NoticeRow {
    const char *item;
    int fields;
    int (*store)(const Notice &);
};
constexpr NoticeRow SwrNotices[] = {
    {"Circuit Board ID", 4, st_board_id},
    {"Fan Speed", 4, st_fan_speed},
    {"Circuit Board Temperature", 4, st_board_temp},
    {"PSU Operation Hours", 4, st_psu_hours},
    {"Fan Operation Hours", 4, st_fan_hours},
    {"Circuit Board Function", 3, st_board_func},
    {"PSU Status", 6, st_psu_status},
    {"PSU Temperature Status", 4, st_psu_temp},
    {"Reference Status", 4, nullptr},
    {"Board Status", 2, nullptr},
    {"Ethernet Status", 3, nullptr},
    {"CheckSum Status", 3, nullptr},
    {},
};
constexpr NoticeRow VqeNotices[] = {
    {"Utility Status", 0, nullptr},
    {"Board Temperature", 4, st_board_temp},
    {"PSU Operation Hours", 4, st_psu_hours},
    {"FAN Operation Hours", 4, st_fan_hours},
    {"Board Func Tally", 0, st_func_tally},
    {"Ethernet Status", 3, nullptr},
    {},
};
constexpr NoticeRow PnlNotices[] = {
    {"Fan Speed", 4, st_fan_speed},
    {"Board Temperature", 4, st_board_temp},
    {"PSU Operation Hours", 4, st_psu_hours},
    {"FAN Operation Hours", 4, st_fan_hours},
    {"Circuit Board Function", 3, st_board_func},
    {"PSU Status", 4, st_psu_status},
    {"Reference Status", 6, nullptr},
    {"Board Status", 2, nullptr},
    {"Ethernet Status", 2, nullptr},
    {},
};
constexpr const NoticeRow *Notices[3] = {SwrNotices, VqeNotices, PnlNotices};

const NoticeRow *notice_row(Group g, const char *item)
{
    for (const NoticeRow *r = Notices[g]; r->item; r++)
        if (!std::strcmp(r->item, item))
            return r;
    return nullptr;
}

// A notice checked against its row: the row and the notice's parts, or
// the reason it is refused (nullptr when it is sound).
const char *check_notice(Group g, const char *item, const Fields &v, const NoticeRow **row, Notice *x)
{
    *row = notice_row(g, item ? item : "");
    if (!*row)
        return "no such item";
    if ((*row)->fields ? v.n != (*row)->fields : v.n < 2)
        return "wrong number of fields";
    x->u = notice_unit(g, v.f[0]);
    if (x->u < 0)
        return "no such unit";
    x->p = g == G_PNL ? panel_unit(v.f[0]) : -1;
    if (g == G_PNL && x->p < 0 && (*row)->store && (*row)->store != st_func_tally)
        return "no such unit";
    x->a = const_cast<char **>(v.f) + 1;
    x->n = v.n - 1;
    return nullptr;
}

int maintenance_info(Group g, const char *item, const char *value)
{
    if (g == G_PNL && SYS_RefPnlType != 512)
        return 0;
    Fields v(value);
    const NoticeRow *row = nullptr;
    Notice x{};
    // A refused notice is logged once, by its tally.
    if (check_notice(g, item, v, &row, &x) || !row->store)
        return 0;
    row->store(x);
    return 0;
}

// ---- notice status

SelfDiagNotice Status[SelfDiagUnitMax][SelfDiagStatusMax];
int StatusCount[SelfDiagUnitMax];

void time_stamp(char *out, size_t size)
{
    static constexpr const char *Months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t now = std::time(nullptr);
    struct tm tm {};
    gmtime_r(&now, &tm);
    // The fields held to the calendar's ranges (as the clock gives them; a
    // year beyond 9999 keeps its last four digits): the stamp then takes at
    // most 20 characters ("Dec.31.9999 23:59:60") and always fits.
    unsigned mon = static_cast<unsigned>(tm.tm_mon) % 12u, mday = static_cast<unsigned>(tm.tm_mday) % 32u,
             year = static_cast<unsigned>(tm.tm_year + 1900) % 10000u, hour = static_cast<unsigned>(tm.tm_hour) % 24u,
             min = static_cast<unsigned>(tm.tm_min) % 60u, sec = static_cast<unsigned>(tm.tm_sec) % 61u;
    std::snprintf(out, size, "%3s.%u.%04u %02u:%02u:%02u", Months[mon], mday, year, hour, min, sec);
}

int tally(Group g, const char *item, const char *value)
{
    Fields v(value);
    const NoticeRow *row = nullptr;
    Notice x{};
    if (const char *why = check_notice(g, item, v, &row, &x)) {
        Log_Output(3, LOGMOD_DIAG, "SelfDiag_%s_Tally: %s, notice refused: %s#%s", GroupName[g], why,
                   item ? item : "", value ? value : "");
        return 0;
    }
    int u = x.u;
    if (StatusCount[u] == SelfDiagStatusMax) {
        std::memmove(&Status[u][0], &Status[u][1], sizeof Status[u][0] * (SelfDiagStatusMax - 1));
        StatusCount[u]--;
    }
    SelfDiagNotice &n = Status[u][StatusCount[u]++];
    time_stamp(n.stamp, sizeof n.stamp);
    ktr_strncpy(n.item, item, sizeof n.item);
    ktr_strncpy(n.value, value, sizeof n.value);
    SelfDiag_AddLog(SelfDiagUnits[u], " %s %s : %s", n.stamp, n.item, n.value);
    return 0;
}

// ---- link states

// Links of each unit: the switchers' to the effects processors, the
// effects processors' to the switchers, the panel's to its DCUs.
constexpr const char *SwrLinks[4] = {"VQE1", "VQE2", "VQE3", "VQE4"};
constexpr const char *VqeLinks[2] = {"KTR1", "KTR2"};
constexpr const char *PnlLinks[2] = {"DCU1", "DCU2"};
// The state of each link plus one: 0 never reported, 1 good, 2 bad.
int LinkState[SelfDiagUnitMax][4];

int link_index(int unit, const char *link)
{
    const char *const *names = unit == 0 ? PnlLinks : unit <= 2 ? SwrLinks : VqeLinks;
    int count = unit == 0 ? 2 : unit <= 2 ? 4 : 2;
    for (int i = 0; i < count; i++)
        if (!std::strcmp(names[i], link))
            return i;
    return -1;
}

int ethernet_status(Group g, const char *value)
{
    Fields v(value);
    if (v.n != (g == G_PNL ? 2 : 3))
        return -1;
    int u = notice_unit(g, v.f[0]);
    if (u < 0)
        return 0;
    const char *link = g == G_PNL ? v.f[0] : v.f[1], *code = g == G_PNL ? v.f[1] : v.f[2];
    int l = link_index(u, link);
    if (l < 0)
        return 0;
    LinkState[u][l] = std::strcmp(code, "0000") ? 2 : 1;
    // The line-status display is drawn from the states: pages showing it
    // redraw on the self-diagnosis message.
    SelfDiag_LineRedraws++;
    SendMessage(0x10000021, 0, 0, 0, 0);
    return 0;
}

// ---- status files

// Fetches running: the units as SelfDiagUnits, the panel's DCUs 7 and 8.
int Fetching[SelfDiagUnitMax + 2];

// The error a unit of mine reports raises the base frame's error mark
// while Error Popup is on, except on the error pages themselves.
void raise_error_mark()
{
    if (GL_ErrorPopup != 1 || GL_NowPage == PAGE_ERROR_STATUS || GL_NowPage == PAGE_ERROR_LOG)
        return;
    GL_ErrorPopup_On = 1;
    BA_RedrawTitle();
}

int status_fetched(int label, intptr_t slot, const char *status)
{
    if (slot < 0 || slot >= SelfDiagUnitMax + 2)
        return 0;
    Fetching[slot] = 0;
    if (!status || std::strncmp(status, "OK", 2))
        Log_Output(3, LOGMOD_DIAG, "Can't get status file: %s [%d] %s", slot < SelfDiagUnitMax ? SelfDiagUnits[slot] : "DCU",
                   label, status ? status : "");
    else
        Log_Output(3, LOGMOD_DIAG, "Status file fetched: %s",
                   slot < SelfDiagUnitMax ? SelfDiagUnits[slot] : slot == SelfDiagUnitMax ? "DCU1" : "DCU2");
    return 0;
}

// Starts the fetch of slot's status file: 0 started, 1 already running,
// -1 when the transfer is refused.
int fetch_status(int slot, const char *host, const char *file, const char *local)
{
    if (Fetching[slot])
        return 1;
    char dir[64], src[64], dst[96];
    std::snprintf(dir, sizeof dir, "/var/tmp/ErrorStatus/%s", host);
    MakeDir(dir);
    std::snprintf(src, sizeof src, "%s:%s", host, file);
    std::snprintf(dst, sizeof dst, "MYHOST:%s/%s", dir, local);
    if (File_ExecTransfer(src, dst, status_fetched, slot) < 0) {
        Log_Output(3, LOGMOD_DIAG, "Can't start the status file transfer: %s", src);
        return -1;
    }
    Fetching[slot] = 1;
    return 0;
}

// A switcher's or effects processor's status file. An error the unit
// reports (error set) raises the error mark; the start-up refresh asks
// without one.
int get_status_dat(Group g, const char *name, bool error)
{
    DevRecord *d = g == G_SWR ? my_unit(DEV_MySwr, SYS_MySwrMax, name ? name : "")
                              : my_unit(DEV_MyVqe, SYS_MyVqeMax, name ? name : "");
    int u = d ? notice_unit(g, name) : -1;
    if (u < 0) {
        Log_Output(3, LOGMOD_DIAG, "SelfDiag_GetStatusDat_%s: no such unit: %s", GroupName[g], name ? name : "");
        return -1;
    }
    if (error)
        raise_error_mark();
    return fetch_status(u, d->hostname, "STATUS.DAT", "STATUS.DAT");
}

// The panel's status files: n 0 its SCU's, 1 and 2 its DCUs'.
int get_status_pnl(int n, bool error)
{
    if (n < 0 || n > 2 || SYS_MyPnlMax < 1 || !DEV_MyPnl[0]) {
        Log_Output(3, LOGMOD_DIAG, "SelfDiag_GetStatusDat_PNL: no such unit: %d", n);
        return -1;
    }
    if (error)
        raise_error_mark();
    char file[24], local[24];
    if (n == 0) {
        ktr_strncpy(file, "SCU_0000.PES", sizeof file);
        ktr_strncpy(local, "STATUS.DAT", sizeof local);
    } else {
        std::snprintf(file, sizeof file, "DC%d_0000.PES", n);
        std::snprintf(local, sizeof local, "STATUS.DC%d", n);
    }
    return fetch_status(n == 0 ? 0 : SelfDiagUnitMax + n - 1, DEV_MyPnl[0]->hostname, file, local);
}

// Asks again for the status file of each of my switchers and effects
// processors and for the panel's, except those of a unit whose status
// file is not used; a fetch still running is left to end.
void refresh_status_files()
{
    auto used = [](const DevRecord *d) { return d && !d->statusfile_notused; };
    for (int i = 0; i < SYS_MySwrMax && i < 8; i++)
        if (used(DEV_MySwr[i]))
            get_status_dat(G_SWR, DEV_MySwr[i]->name, false);
    for (int i = 0; i < SYS_MyVqeMax && i < 8; i++)
        if (used(DEV_MyVqe[i]))
            get_status_dat(G_VQE, DEV_MyVqe[i]->name, false);
    if (SYS_MyPnlMax > 0 && used(DEV_MyPnl[0]))
        for (int n = 0; n < 3; n++)
            get_status_pnl(n, false);
}

// ---- All Page Display

int AllPagePasses = 0;

// The next (step 1) or previous (-1) page of the table that All Page
// Display can show, from the page shown; the loop count grows at the
// table's end.
uint32_t step_page(int step)
{
    int rows = 0;
    while (PageTableRows[rows].id != 0xFFFFFFFF)
        rows++;
    if (rows == 0)
        return 0;
    int now = -1;
    for (int i = 0; i < rows && now < 0; i++)
        if (PageTableRows[i].id == GL_NowPage)
            now = i;
    int i = now;
    for (int tries = 0; tries < rows; tries++) {
        i += step;
        if (i >= rows) {
            i = 0;
            GL_AllPageLoops++;
        } else if (i < 0) {
            i = rows - 1;
        }
        uint32_t id = PageTableRows[i].id;
        if (id != PAGE_ALL_PAGE_DISPLAY && SearchPageTable_Free_ALL(0, id))
            return id;
    }
    return 0;
}

} // namespace

const MaintBoard *Maint_Board(int unit, int slot)
{
    return unit >= 0 && unit < SelfDiagUnitMax && slot >= 0 && slot < MaintBoards ? &Boards[unit][slot] : nullptr;
}
const MaintFan *Maint_Fan(int unit, int n)
{
    return unit >= 0 && unit < SelfDiagUnitMax && n >= 0 && n < MaintFans ? &Fans[unit][n] : nullptr;
}
const MaintPsu *Maint_Psu(int unit, int n)
{
    return unit >= 0 && unit < SelfDiagUnitMax && n >= 0 && n < MaintPsus ? &Psus[unit][n] : nullptr;
}

int MaintenanceTables_Reset()
{
    for (auto &dev : Boards)
        for (MaintBoard &r : dev) {
            r = {};
            ktr_strncpy(r.status, "NG", sizeof r.status);
            ktr_strncpy(r.temp_status, "NG", sizeof r.temp_status);
        }
    for (auto &dev : Fans)
        for (MaintFan &r : dev) {
            r = {};
            ktr_strncpy(r.speed_status, "NG", sizeof r.speed_status);
            ktr_strncpy(r.unit, "NG", sizeof r.unit);
        }
    for (auto &dev : Psus)
        for (MaintPsu &r : dev) {
            r = {};
            r.status = -1;
            ktr_strncpy(r.unit, "NG", sizeof r.unit);
            for (auto &t : r.state)
                ktr_strncpy(t, "NG", sizeof t);
        }
    return 0;
}

void SelfDiag_Reset()
{
    MaintenanceTables_Reset();
    std::memset(Status, 0, sizeof Status);
    std::memset(StatusCount, 0, sizeof StatusCount);
    std::memset(LinkState, 0, sizeof LinkState);
    std::memset(Fetching, 0, sizeof Fetching);
    SelfDiag_LineRedraws = 0;
    GL_VarnixMemCount = 0;
    GL_AllPageLoops = 0;
    AllPagePasses = 0;
}

int SelfDiag_LinkState(const char *unit, const char *link)
{
    int u = unit_index(unit ? unit : "");
    int l = u >= 0 ? link_index(u, link ? link : "") : -1;
    return l >= 0 ? LinkState[u][l] - 1 : -1;
}
int SelfDiag_StatusCount(int unit) { return unit >= 0 && unit < SelfDiagUnitMax ? StatusCount[unit] : 0; }
const SelfDiagNotice *SelfDiag_Status(int unit, int i)
{
    return i >= 0 && i < SelfDiag_StatusCount(unit) ? &Status[unit][i] : nullptr;
}
int SelfDiag_Fetching(int unit) { return unit >= 0 && unit < SelfDiagUnitMax + 2 ? Fetching[unit] : 0; }

// One pass of All Page Display: a one-shot request (1 the previous page,
// 2 the next, 4 the page shown again) acts at once and is cleared;
// running, the next page comes after AllPageRunPasses passes; stepping or
// stopped, nothing moves.
int GL_AllPageSet()
{
    int &b = GL_AllPageDisplayBtn;
    uint32_t id = 0;
    if (b & 1)
        id = step_page(-1);
    else if (b & 2)
        id = step_page(1);
    else if (b & 4)
        id = GL_NowPage;
    if (b & 7) {
        b &= ~7;
        AllPagePasses = 0;
    } else if (b & 0x10) {
        if (++AllPagePasses >= AllPageRunPasses && !GL_CreatePage) {
            AllPagePasses = 0;
            id = step_page(1);
        }
    } else {
        AllPagePasses = 0;
    }
    if (id) {
        GL_CreatePage = id;
        AllPageSet_disp(GL_AllPageLoops);
    }
    return 0;
}

int ifd_memcnt_info(const char *value)
{
    GL_VarnixMemCount = static_cast<int>(std::strtol(value ? value : "", nullptr, 10));
    return 0;
}
int MAC_Swr_ethernet_status(const char *v) { return ethernet_status(G_SWR, v); }
int MAC_Vqe_ethernet_status(const char *v) { return ethernet_status(G_VQE, v); }
int MAC_Pnl_ethernet_status(const char *v) { return ethernet_status(G_PNL, v); }
int SD_SWR_MaintenanceInfo(const char *item, const char *value) { return maintenance_info(G_SWR, item, value); }
int SD_VQE_MaintenanceInfo(const char *item, const char *value) { return maintenance_info(G_VQE, item, value); }
int SD_PNL_MaintenanceInfo(const char *item, const char *value) { return maintenance_info(G_PNL, item, value); }
int SelfDiag_SWR_Tally(const char *item, const char *value) { return tally(G_SWR, item, value); }
int SelfDiag_VQE_Tally(const char *item, const char *value) { return tally(G_VQE, item, value); }
int SelfDiag_PNL_Tally(const char *item, const char *value) { return tally(G_PNL, item, value); }
int SelfDiag_GetStatusDat_SWR(const char *name) { return get_status_dat(G_SWR, name, true); }
int SelfDiag_GetStatusDat_VQE(const char *name) { return get_status_dat(G_VQE, name, true); }
int SelfDiag_GetStatusDat_PNL(int n) { return get_status_pnl(n, true); }

int SelfDiag_Refresh_All()
{
    for (const char *unit : SelfDiagUnits)
        Net_SendCommandFormat("put Info@Self Diagnosis Notice@%s#true", unit);
    refresh_status_files();
    SendMessage(0x10000021, 0, 0, 0, 0);
    return 0;
}
// The service pages behind the page jump window's knock: All Page Display
// and its sub-page 1. Kept out of the histories, the top-menu memory and
// the favourites, so that only the knock opens them. (The first knock
// number, 4172, is the effects processor's Metal page, an operator's page.)
int ServicePage_IsHidden(uint32_t id)
{
    return id == PAGE_ALL_PAGE_DISPLAY || id == (PAGE_ALL_PAGE_DISPLAY | 1) ? 1 : 0;
}
