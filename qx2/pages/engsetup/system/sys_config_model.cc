// The edited and reported copies behind the System Config, Format and
// Aspect pages, and what the pages do to them.
#include "qx2/pages/engsetup/system/sys_config_model.h"

#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <cstdlib>
#include <cstring>

// Keeps tables in pairs: the plain array holds what the operator is editing, and its _tly twin
// holds what the units last reported. Report handlers write the twin and usually let an edited
// cell follow only if the two agreed before, so a pending edit outlives new reports. Selection
// handlers change the edited side and then run the matching diff, which rebuilds the Stat marks
// and change flags from nothing. The execute functions turn edited rows into network commands, and
// the clear functions copy the twins back. All of it is shared global state without locking, and
// the Format and Aspect rows must be created before a report for them can land.
SysConfPnlRow SysConfPnl[4], SysConfPnl_tly[4];
SysConfSwrRow SysConfSwr[2], SysConfSwr_tly[2];
// Counts of rows in use. pnl_row_or_new stops the first at 4 and sysconf_swrlist stops the second
// at 2, which are the array sizes, so loops may run up to them without a further check.
int SysConfPnlMax = 0, SysConfSwrMax = 0;
// Selected row, or -1 for none. Handlers check the index against the current row count before they
// use it, because the count can fall while the selection stays.
int SysConfPnlSelect = -1, SysConfSwrSelect = -1;
// 1 while the edited side has a second switcher row that no unit has reported yet.
// sysconf_swr_rows adds it to SysConfSwrMax, so the extra row can be shown, selected and sent.
int SysConfSwrNext = 0;
const char *const SysConfFmDataPortStr[2] = {"--", "Enable"};
// Set by sysconf_swr_diff when a reported switcher's data port is being turned to "Enable", or
// when a row not yet reported has it enabled. Turning a port off marks the cell but leaves this at
// 0.
int SysConf_FMDataPortChg = 0;
int SysConf6444X = 0;
int SysConfSYS_RefPnlActiveLineOld = 0, SysConfSYS_TargetSwrTypeOld = 0;
// Cell marks, 3 for a cell that differs from the report and 0 otherwise. Panel columns 1 to 5 are
// swr1, swr2, master, mode and remote; switcher columns 1 to 4 are the VQEs and 5 is the data
// port. Column 0, the name, is never marked.
int SysConfPnlStat[4][6], SysConfSwrStat[2][6];

FormatEntry Format[16], Format_tly[16];
// Format_Chg says what kind of change is pending: 0 none, 1 signal format, 2 only frame cells fc1
// or fc2, 3 only reference. format_diff yields 0, 1 or 3; 2 comes from format2_diff alone.
int FormatMax = 0, FormatSelect = -1, Format_Chg = 0;
char VideoFormatPNLCmd[64];
// Column 1 marks the signal, 3 the reference, 4 and 5 the fc1 and fc2 cells. A 3 means changed;
// the fc columns also use 1 for a cell that does not apply at present.
int FormatStat[16][6];

ALineEntry ALine[4], ALine_tly[4];
SwrAspectEntry SwrAspect[4], SwrAspect_tly[4];
VqeAspectEntry VqeAspect[8], VqeAspect_tly[8];
int ALineMax = 0, SwrAspectMax = 0, VqeAspectMax = 0;
int ALineSelect = -1, SwrAspectSelect = -1, VqeAspectSelect = -1;
int ALine_Chg = 0, SwrAspect_Chg = 0, VqeAspect_Chg = 0;
// Marks for the aspect tables. ALineStat uses column 5 only, for the overall aspect; the other two
// keep cell k in column k + 1, which is why five switcher aspects need six columns and four
// channels need five.
int ALineStat[4][6], SwrAspectStat[4][6], VqeAspectStat[8][5];

namespace {

constexpr int kMod = LOGMOD_SWR_SETUP;

// The array size is deduced from the argument, so this works on real arrays and not on a char
// pointer. A null source empties the destination.
template <size_t N> void set(char (&dst)[N], const char *src) { ktr_strncpy(dst, src ? src : "", N); }
bool eq(const char *a, const char *b) { return std::strcmp(a, b) == 0; }
bool begins(const char *s, const char *prefix) { return std::strncmp(s, prefix, std::strlen(prefix)) == 0; }

// When the operator has not changed the edited cell it follows the report;
// the reported cell always takes it. At most `n` characters are kept.
template <size_t N> void follow(char (&edit)[N], char (&tly)[N], const char *value, size_t n = N - 1)
{
    // The report is cut to its final length before anything is compared or stored, so both copies
    // end up with the same text. With n = 5 the length passed is 6, five characters and the
    // terminator.
    char v[N];
    ktr_strncpy(v, value, static_cast<unsigned>((n + 1 < N ? n + 1 : N)));
    // This test must come before the reported cell is overwritten. With edit "--" and report "--",
    // a new "SWR2" goes into both; with edit "SWR1" and old report "--", the edit keeps "SWR1" and
    // only the report becomes "SWR2".
    if (eq(edit, tly))
        set(edit, v);
    set(tly, v);
}

// A whole decimal number 0-255 (an index into the name tables), else -1.
int name_index(const char *s)
{
    // An empty string has to be refused here, since strtol would return 0 with nothing left over
    // and it would pass as index 0.
    if (!s || !*s)
        return -1;
    char *end = nullptr;
    long v = std::strtol(s, &end, 10);
    // "12" gives 12, while "12a" fails on the leftover character and "256" on the range. The limit
    // keeps the result inside the 256-entry name tables, so callers index them without another
    // check.
    if (*end || v < 0 || v > 255)
        return -1;
    return static_cast<int>(v);
}

// Splits a copy of value; the number of fields, at most max + 1 so that a
// surplus field shows.
struct Split {
    // The fields are cut out of buf, so use them only while the Split object lives, and do not
    // copy the object: the copied pointers would still refer to the first one. Input beyond the
    // buffer's 512 bytes is dropped.
    char buf[512];
    char *f[12];
    int n;
    Split(const char *value, int max)
    {
        ktr_strncpy(buf, value ? value : "", sizeof buf);
        // Asking for one field more than expected lets a caller detect a surplus: with max 6 a
        // seven-field value gives n = 7, which an exact test for 6 rejects. Callers that test only
        // for too few fields accept the longer value. The cap of 12 is the size of f.
        n = SplitVars(buf, f, max + 1 > 12 ? 12 : max + 1);
    }
};

const char *my_pnl_name()
{
    // The buffer is shared by all calls and rewritten each time from SYS_MyPnl, so use the result
    // at once and do not keep the pointer.
    static char name[16];
    std::snprintf(name, sizeof name, "PNL%d", SYS_MyPnl);
    return name;
}

// ----------------------------------------------------------------- SysConf

int pnl_tly_row(const char *name)
{
    for (int r = 0; r < SysConfPnlMax; r++)
        if (eq(SysConfPnl_tly[r].name, name))
            return r;
    return -1;
}

int swr_tly_row(const char *name)
{
    // Searches the reported names, not the edited ones. A switcher row that was added on the page
    // and has not been reported yet gives -1 here, and sysconf_swr_diff relies on that to
    // recognise it.
    for (int r = 0; r < SysConfSwrMax && r < 2; r++)
        if (eq(SysConfSwr_tly[r].name, name))
            return r;
    return -1;
}

// "Enable" when the menu's data-port setting of the named switcher is on.
const char *dataport_text(const char *swr)
{
    int n = GetSwrID_by_Name(swr);
    if (n < 1 || n > 2)
        return SysConfFmDataPortStr[0];
    // Only the low seven bits count as the setting: 0x01 gives "Enable", while 0x80 gives "--".
    // The ID is checked to be 1 or 2 first because it indexes the array as n - 1.
    return SysConfFmDataPortStr[(GL_FMDataPortDisable[n - 1] & 0x7F) != 0];
}

// The roles are always written in the order Network, Tally, GPI, so two panels' copies with the
// same roles give identical text and can be compared as strings. Network and GPI without Tally
// give "Network, GPI".
void master_text(char (&out)[32], bool network, bool tally, bool gpi)
{
    out[0] = 0;
    if (network)
        ktr_strncat(out, "Network", sizeof out);
    if (tally)
        ktr_strncat(out, out[0] ? ", Tally" : "Tally", sizeof out);
    if (gpi)
        ktr_strncat(out, out[0] ? ", GPI" : "GPI", sizeof out);
}

// Starts a row for a switcher without a usable report: no VQE assigned, and the data port taken
// from the menu setting rather than from a unit.
void new_swr_row(SysConfSwrRow &row, const char *name)
{
    std::memset(&row, 0, sizeof row);
    set(row.name, name);
    for (auto &v : row.vqe)
        set(v, "--");
    set(row.dataport, dataport_text(name));
}

bool pnl_selected() { return SysConfPnlSelect >= 0 && SysConfPnlSelect < SysConfPnlMax; }
// Bounded by sysconf_swr_rows instead of SysConfSwrMax, so that a second row still waiting for its
// first report can be selected and edited.
bool swr_selected() { return SysConfSwrSelect >= 0 && SysConfSwrSelect < sysconf_swr_rows(); }

// The panel row `found`, or when it is -1 the next row made known with
// both copies empty (`fresh`); -2 when four panels are known already.
int pnl_row_or_new(int found, bool &fresh)
{
    // `fresh` tells the caller that the row is empty and that it must fill in the name and the "?"
    // placeholders itself. The -2 result is passed on by the report handlers.
    fresh = found < 0;
    if (!fresh)
        return found;
    if (SysConfPnlMax >= 4)
        return -2;
    // The count rises before the caller has written anything, so a caller must not give up after
    // this point, or an unnamed row would remain in the list.
    const int r = SysConfPnlMax++;
    std::memset(&SysConfPnl[r], 0, sizeof SysConfPnl[r]);
    std::memset(&SysConfPnl_tly[r], 0, sizeof SysConfPnl_tly[r]);
    return r;
}

void select_first_pnl()
{
    // An existing selection is left alone; only the first panel to become known gets selected
    // automatically.
    if (SysConfPnlSelect < 0 && SysConfPnlMax > 0)
        SysConfPnlSelect = 0;
}

// ------------------------------------------------------------------ Format

int format_row(const char *name)
{
    // Searches the edited names. rebuild gives both copies of a row the same name and index, so
    // the result serves for Format_tly as well.
    for (int r = 0; r < FormatMax; r++)
        if (eq(Format[r].name, name))
            return r;
    return -1;
}

bool format_unit(const char *name)
{
    // Compares prefixes, since a row's name may go on after the four-character unit name. Panel
    // rows give false, which keeps them out of the per-unit commands.
    for (const char *u : {"SWR1", "SWR2", "VQE1", "VQE2", "VQE3", "VQE4"})
        if (begins(name, u))
            return true;
    return false;
}

// The unit's own four-character name of a row ("SWR1" from "SWR1...").
void unit_of(const FormatEntry &row, char (&out)[8]) { ktr_strncpy(out, row.name, 5); }

// ------------------------------------------------------------------ Aspect

int swraspect_row(const char *name)
{
    for (int r = 0; r < SwrAspectMax; r++)
        if (eq(SwrAspect[r].name, name))
            return r;
    return -1;
}

int vqeaspect_row(const char *name)
{
    for (int r = 0; r < VqeAspectMax; r++)
        if (eq(VqeAspect[r].name, name))
            return r;
    return -1;
}

bool selected(int sel, int max) { return sel >= 0 && sel < max; }

} // namespace

// ========================================================== System Config

int sysconf_is_6444x()
{
    // True when the reference switcher is of type 512 or 1024 and the second entry of this panel's
    // assignment is 0. The range check on SYS_MyPnl must come before that table is indexed.
    if (SYS_RefSwrType != 512 && SYS_RefSwrType != 1024)
        return 0;
    if (SYS_MyPnl < 0 || SYS_MyPnl > 255)
        return 0;
    return SYS_PnlAssign[SYS_MyPnl][1] == 0 ? 1 : 0;
}

int sysconf_swr_rows()
{
    // One reported row plus one pending row gives 2. The cap matters when the second report has
    // arrived and the pending flag is still set, where the plain sum would be 3 for a two-row
    // array.
    int n = SysConfSwrMax + SysConfSwrNext;
    return n > 2 ? 2 : n;
}

int sysconf_pnllist(const char *value)
{
    // Expects a panel index, two switcher indexes and three flags. In "1,1,2,true,false,true" the
    // first three numbers are looked up in the name tables and the flags give the master text
    // "Network, GPI". A flag counts only if it is exactly "true".
    Split s(value, 6);
    if (s.n != 6)
        return -1;
    const int p = name_index(s.f[0]), s1 = name_index(s.f[1]), s2 = name_index(s.f[2]);
    // All three indexes are checked before a row is created, so a malformed report cannot leave a
    // half-filled panel behind.
    if (p < 0 || s1 < 0 || s2 < 0) {
        Log_Output(3, kMod, "sysconf_pnllist: bad value %s", value);
        return -1;
    }
    bool fresh = false;
    const int r = pnl_row_or_new(pnl_tly_row(SYS_PnlName[p]), fresh);
    if (r < 0)
        return r;
    SysConfPnlRow &e = SysConfPnl[r], &t = SysConfPnl_tly[r];
    set(t.name, SYS_PnlName[p]);
    follow(e.swr1, t.swr1, SYS_SwrName[s1]);
    follow(e.swr2, t.swr2, SYS_SwrName[s2]);
    // The edit-follows-report rule done by hand, because master_text builds its result directly in
    // the reported cell. The comparison has to be taken before that overwrite.
    const bool same = eq(e.master, t.master);
    master_text(t.master, eq(s.f[3], "true"), eq(s.f[4], "true"), eq(s.f[5], "true"));
    if (same)
        set(e.master, t.master);
    // A panel first seen here has no mode or remote value yet, so both copies get "?". They must
    // match, or the diff would mark a change the operator never made.
    if (fresh) {
        set(e.name, t.name);
        set(e.swr1, t.swr1);
        set(e.swr2, t.swr2);
        set(e.master, t.master);
        set(e.mode, "?");
        set(t.mode, "?");
        set(e.remote, "?");
        set(t.remote, "?");
    }
    // "?" stands for a value not known yet, never for a choice by the operator, so the report
    // replaces it even where the follow rule would have kept the edited cell.
    if (e.swr1[0] == '?')
        set(e.swr1, t.swr1);
    if (e.swr2[0] == '?')
        set(e.swr2, t.swr2);
    if (e.master[0] == '?')
        set(e.master, t.master);
    select_first_pnl();
    sysconf_pnl_diff();
    return 0;
}

int sysconf_sysopemode_tly(const char *panel, const char *mode)
{
    if (!panel || !mode)
        return -1;
    // Looks the panel up by its edited name. A report for an unknown panel creates the row, so
    // mode reports and panel lists may arrive in either order.
    int found = -1;
    for (int i = 0; i < SysConfPnlMax; i++)
        if (eq(SysConfPnl[i].name, panel))
            found = i;
    bool fresh = false;
    const int r = pnl_row_or_new(found, fresh);
    if (r < 0)
        return r;
    SysConfPnlRow &e = SysConfPnl[r], &t = SysConfPnl_tly[r];
    // The 3G variant is shown and compared as plain "Single Proc". sysconf_execute_send_modes puts
    // the suffix back when the mode is sent.
    const char *m = eq(mode, "Single Proc 3G") ? "Single Proc" : mode;
    set(t.name, panel);
    follow(e.mode, t.mode, m);
    if (fresh) {
        set(e.name, panel);
        // The assignment cells wait for the panel list. Both copies get the same "?" so that the
        // row shows no difference until then.
        for (SysConfPnlRow *row : {&e, &t}) {
            set(row->swr1, "?");
            set(row->swr2, "?");
            set(row->master, "?");
            set(row->remote, "?");
        }
        set(e.mode, t.mode);
    }
    if (e.mode[0] == '?')
        set(e.mode, t.mode);
    select_first_pnl();
    sysconf_pnl_diff();
    return 0;
}

int sysconf_remote_tly(const char *value)
{
    if (!value)
        return -1;
    // One report serves all panels. Only the first five characters are kept, the same length that
    // sysconf_clear_sel enforces; if the two lengths differed, a reset row could compare as
    // changed.
    for (int r = 0; r < SysConfPnlMax; r++)
        follow(SysConfPnl[r].remote, SysConfPnl_tly[r].remote, value, 5);
    select_first_pnl();
    sysconf_pnl_diff();
    return 0;
}

int sysconf_swrlist(const char *value)
{
    // Three fields are a switcher with two VQEs, five a switcher with four. Any other number is
    // rejected, including a surplus, which Split reports as 6.
    Split s(value, 5);
    if (s.n != 3 && s.n != 5)
        return -1;
    // Starts at zero because a three-field report fills only the first three. The last two are
    // then never used as VQEs, since `vqes` below is 2.
    int num[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < s.n; i++)
        if ((num[i] = name_index(s.f[i])) < 0) {
            Log_Output(3, kMod, "sysconf_swrlist: bad value %s", value);
            return -1;
        }
    int r = swr_tly_row(SYS_SwrName[num[0]]);
    const bool fresh = r < 0;
    if (fresh) {
        // -2 reports that both rows already belong to other switchers. Nothing has been changed at
        // this point.
        if (SysConfSwrMax >= 2)
            return -2;
        r = SysConfSwrMax++;
    }
    SysConfSwrRow &t = SysConfSwr_tly[r];
    std::memset(&t, 0, sizeof t);
    set(t.name, SYS_SwrName[num[0]]);
    // With SysConf6444X set, SWR1 keeps all four VQEs of a five-field report, while any other
    // switcher keeps the first two and shows "--" for the rest. Without it, a five-field report
    // always fills four.
    const int vqes = (s.n == 5 && !(SysConf6444X && !eq(t.name, "SWR1"))) ? 4 : 2;
    for (int k = 0; k < 4; k++)
        set(t.vqe[k], k < vqes ? SYS_VqeName[num[k + 1]] : "--");
    const int n = num[0];
    set(t.dataport, SysConfFmDataPortStr[n >= 1 && n <= 2 && (GL_FMDataPortDisable[n - 1] & 0x7F) != 0]);
    // Here the follow rule works on the whole row: while SYS_ConfigChange is 0 the edited row is
    // replaced, otherwise pending edits stay. A newly reported switcher is copied in either case,
    // as its edited row holds nothing for it.
    if (SYS_ConfigChange == 0 || fresh)
        SysConfSwr[r] = t;
    // With two reported rows SysConfSwrMax already covers the second one, so it must no longer be
    // counted as pending.
    if (SysConfSwrMax >= 2)
        SysConfSwrNext = 0;
    if (SysConfSwrSelect < 0)
        SysConfSwrSelect = 0;
    sysconf_swr_diff();
    return 0;
}

int sysconf_fmdataport_tly(const char *path, const char *value)
{
    Split s(value, 2);
    if (s.n != 2)
        return -1;
    // the switcher is the part after "FM Data Port Disable@"
    const char *info = path ? std::strstr(path, "Info@System Setup Data@FM Data Port Disable@") : nullptr;
    // The path must contain the data-port key; what follows it is taken as the switcher name and
    // must match a reported row exactly. A switcher not listed yet gives -2. Only the reported
    // copy takes the value, so an edited port that disagrees is marked by the diff afterwards.
    if (!info)
        return -1;
    const char *name = info + std::strlen("Info@System Setup Data@FM Data Port Disable@");
    const int r = swr_tly_row(name);
    if (r < 0)
        return -2;
    set(SysConfSwr_tly[r].dataport, SysConfFmDataPortStr[std::atoi(s.f[0]) != 0]);
    sysconf_swr_diff();
    return 0;
}

int sysconf_pnl_diff()
{
    int any = 0;
    // Marks are cleared first and set again from the comparison, so a cell that was edited back to
    // its reported value loses its mark.
    std::memset(SysConfPnlStat, 0, sizeof SysConfPnlStat);
    for (int r = 0; r < SysConfPnlMax; r++) {
        const SysConfPnlRow &e = SysConfPnl[r], &t = SysConfPnl_tly[r];
        // The array positions are the column numbers of SysConfPnlStat; keep the two in step.
        // Entry 0 stands for the name, which is not compared.
        const bool d[6] = {false, !eq(e.swr1, t.swr1), !eq(e.swr2, t.swr2), !eq(e.master, t.master),
                           !eq(e.mode, t.mode), !eq(e.remote, t.remote)};
        for (int c = 1; c < 6; c++) {
            SysConfPnlStat[r][c] = d[c] ? 3 : 0;
            any |= d[c];
        }
    }
    return any;
}

int sysconf_swr_diff()
{
    int any = 0;
    SysConf_FMDataPortChg = 0;
    std::memset(SysConfSwrStat, 0, sizeof SysConfSwrStat);
    for (int r = 0; r < sysconf_swr_rows(); r++) {
        const SysConfSwrRow &e = SysConfSwr[r];
        // Only SWR1 under SysConf6444X uses four VQE columns. Elsewhere columns 3 and 4 are
        // neither compared nor marked.
        const int vqes = (SysConf6444X && eq(e.name, "SWR1")) ? 4 : 2;
        // Rows are matched by name, not by index, because choosing another first switcher on the
        // panel page can put SWR2 in edited row 0 while SWR1 is in reported row 0.
        const int t = swr_tly_row(e.name);
        if (t >= 0) {
            for (int k = 0; k < vqes; k++)
                if (!eq(e.vqe[k], SysConfSwr_tly[t].vqe[k])) {
                    SysConfSwrStat[r][1 + k] = 3;
                    any = 1;
                }
            if (!eq(e.dataport, SysConfSwr_tly[t].dataport)) {
                SysConfSwrStat[r][5] = 3;
                any = 1;
                if (eq(e.dataport, "Enable"))
                    SysConf_FMDataPortChg = 1;
            }
        } else {
            // A switcher with no report has nothing to compare with, so its VQE cells all count as
            // changed. Its data port is compared with the menu setting that new_swr_row started
            // from.
            for (int k = 0; k < vqes; k++)
                SysConfSwrStat[r][1 + k] = 3;
            if (!eq(e.dataport, dataport_text(e.name)))
                SysConfSwrStat[r][5] = 3;
            any = 1;
            if (eq(e.dataport, "Enable"))
                SysConf_FMDataPortChg = 1;
        }
    }
    return any;
}

int sysconf_sysopemode_sel(const char *mode)
{
    // Edits only the selected panel, and the text is stored as given. Without a valid selection
    // nothing changes.
    if (!pnl_selected())
        return -1;
    set(SysConfPnl[SysConfPnlSelect].mode, mode);
    sysconf_pnl_diff();
    return 0;
}

int sysconf_clear_sel()
{
    for (int r = 0; r < SysConfPnlMax; r++) {
        // Copies the whole row, which drops every pending edit at once. The cut after five
        // characters matches the length that sysconf_remote_tly stores.
        SysConfPnl[r] = SysConfPnl_tly[r];
        SysConfPnl[r].remote[5] = 0;
    }
    sysconf_pnl_diff();
    // Goes through both rows whatever the count is, so that a pending second switcher is
    // overwritten too. Clearing SysConfSwrNext then removes it from the row count, before the diff
    // runs over the remaining rows.
    for (int r = 0; r < 2; r++) {
        SysConfSwr[r] = SysConfSwr_tly[r];
        if (!SysConfSwr[r].name[0])
            SysConfSwr[r].dataport[0] = 0;
    }
    SysConf_FMDataPortChg = 0;
    SysConfSwrNext = 0;
    sysconf_swr_diff();
    return 0;
}

int sysconf_pnl_swr1_sel(const char *name)
{
    if (!pnl_selected())
        return -1;
    SysConfPnlRow &p = SysConfPnl[SysConfPnlSelect];
    if (eq(name, p.swr1))
        return 0;
    // Choosing the present second switcher swaps the two: SWR1/SWR2 with SWR2 chosen becomes
    // SWR2/SWR1. The switcher rows stay as they are, because the same two switchers remain in use.
    if (eq(name, p.swr2)) {
        set(p.swr2, p.swr1);
    } else if (SysConfSwrMax == 1) {
        // With one reported switcher, row 0 has to become the chosen one: from its report if it is
        // that switcher, otherwise as an empty row that the diff marks as new.
        if (eq(SysConfSwr_tly[0].name, name))
            SysConfSwr[0] = SysConfSwr_tly[0];
        else
            new_swr_row(SysConfSwr[0], name);
    } else if (SysConfSwrMax == 2) {
        // With two reported switchers, row 0 takes the report of the chosen one. A name in neither
        // report leaves the row untouched, though the panel cell still changes.
        const int t = swr_tly_row(name);
        if (t >= 0)
            SysConfSwr[0] = SysConfSwr_tly[t];
    }
    set(p.swr1, name);
    sysconf_pnl_diff();
    sysconf_swr_diff();
    return 0;
}

int sysconf_pnl_swr2_sel(const char *name)
{
    if (!pnl_selected())
        return -1;
    SysConfPnlRow &p = SysConfPnl[SysConfPnlSelect];
    // Choosing the present second switcher again turns it off. The comparison has to come first,
    // as every later branch assumes that a second switcher is being set.
    if (eq(name, p.swr2)) {
        set(p.swr2, "--");
        // The remaining switcher must sit in row 0. If row 1 is not the one being removed, it is
        // the one to keep and moves up before row 1 is erased.
        if (!eq(SysConfSwr[1].name, name))
            SysConfSwr[0] = SysConfSwr[1];
        std::memset(&SysConfSwr[1], 0, sizeof SysConfSwr[1]);
        SysConfSwrNext = 0;
        sysconf_pnl_diff();
        sysconf_swr_diff();
        return 0;
    }
    // Remembered before the panel's cell is overwritten, because the choice of branch below
    // depends on whether a second switcher was set before this call.
    const bool had_second = !eq(p.swr2, "--");
    // The first switcher cannot be the second as well. With SWR1/SWR2 the names swap; with SWR1
    // alone, choosing SWR1 as second makes the pair SWR2/SWR1.
    if (eq(name, p.swr1)) {
        if (had_second)
            set(p.swr1, p.swr2);
        else
            set(p.swr1, eq(name, "SWR1") ? "SWR2" : "SWR1");
    }
    set(p.swr2, name);
    if (SysConfSwrMax == 2 && !had_second) {
        const int t = swr_tly_row(name);
        if (t >= 0) {
            SysConfSwr[1] = SysConfSwr_tly[t];
            // If row 0 already shows the switcher just placed in row 1, it takes the other report
            // instead. With two reported rows, 1 - t is that other one: 0 for 1 and 1 for 0.
            if (eq(SysConfSwr[0].name, SysConfSwr[1].name))
                SysConfSwr[0] = SysConfSwr_tly[1 - t];
        }
        // A VQE may not appear under both switchers, and row 0 has precedence. If row 0 holds VQE1
        // and VQE2 and row 1 holds VQE2 and VQE3, row 1 ends up with "--" and VQE3. Cells that are
        // already "--" are skipped, since they are no real assignment.
        for (auto &v : SysConfSwr[1].vqe) {
            if (eq(v, "--"))
                continue;
            for (const auto &u : SysConfSwr[0].vqe)
                if (eq(v, u)) {
                    set(v, "--");
                    break;
                }
        }
    } else if (SysConfSwrMax == 1) {
        // Only one switcher is reported, so the second row is made up here: the counterpart of row
        // 0, from its report if there is one, else empty. The flag then makes the row count as
        // existing, and a repeated call does not build it twice and lose edits.
        if (!SysConfSwrNext) {
            const char *other = eq(SysConfSwr[0].name, "SWR1") ? "SWR2" : "SWR1";
            if (eq(SysConfSwr_tly[0].name, other))
                SysConfSwr[1] = SysConfSwr_tly[0];
            else
                new_swr_row(SysConfSwr[1], other);
            SysConfSwrNext = 1;
        }
    } else if (SysConfSwr[1].name[0]) {
        SysConfSwrNext = 0;
    } else if (!eq(SysConfSwr[0].name, name)) {
        // Reached when row 1 is empty. If row 0 is not the chosen switcher, row 1 takes that
        // switcher's report; otherwise the loop below picks the first reported switcher with
        // another name.
        const int t = swr_tly_row(name);
        if (t >= 0)
            SysConfSwr[1] = SysConfSwr_tly[t];
    } else {
        for (int t = 0; t < SysConfSwrMax; t++)
            if (!eq(SysConfSwr_tly[t].name, name)) {
                SysConfSwr[1] = SysConfSwr_tly[t];
                break;
            }
    }
    sysconf_pnl_diff();
    sysconf_swr_diff();
    return 0;
}

int sysconf_pnl_master_sel(const char *role)
{
    static const char *const kRoles[3] = {"Network", "Tally", "GPI"};
    if (!pnl_selected())
        return -1;
    int which = -1;
    for (int i = 0; i < 3; i++)
        if (eq(role, kRoles[i]))
            which = i;
    if (which < 0)
        return -1;
    int holder[3] = {-1, -1, -1};
    // Finds which panel holds each role by searching the edited texts. Should several panels show
    // the same role, the last one counts, and rewriting the texts below leaves it with that panel
    // alone.
    for (int r = 0; r < SysConfPnlMax; r++)
        for (int i = 0; i < 3; i++)
            if (std::strstr(SysConfPnl[r].master, kRoles[i]))
                holder[i] = r;
    const int p = SysConfPnlSelect;
    // Choosing a role the panel already has gives it up, leaving it with no panel. Otherwise it
    // moves here: with PNL1 "Network, Tally" and PNL2 "GPI", giving Tally to PNL2 leaves "Network"
    // and "Tally, GPI".
    if (holder[which] == p) {
        holder[which] = -1;
    } else {
        // PNL4 may not take Tally. The result 1 tells this refusal apart from -1, and nothing has
        // been changed yet.
        if (which == 1 && eq(SysConfPnl[p].name, "PNL4"))
            return 1;
        holder[which] = p;
    }
    // All panels are rewritten, not just the selected one, because the previous holder has to lose
    // the role at the same time.
    for (int r = 0; r < SysConfPnlMax; r++)
        master_text(SysConfPnl[r].master, holder[0] == r, holder[1] == r, holder[2] == r);
    sysconf_pnl_diff();
    return 0;
}

int sysconf_pnl_remote_sel(const char *value)
{
    // The remote setting is common to the system, so a choice is written to every panel row and
    // needs no selection.
    for (int r = 0; r < SysConfPnlMax; r++)
        set(SysConfPnl[r].remote, value);
    sysconf_pnl_diff();
    return 0;
}

static int swr_vqe_pick(int col, const char *name)
{
    if (!swr_selected())
        return -1;
    SysConfSwrRow &row = SysConfSwr[SysConfSwrSelect];
    if (eq(row.vqe[col], name)) {
        set(row.vqe[col], "--");
    } else {
        char old[16];
        set(old, row.vqe[col]);
        // Whoever holds the chosen VQE gets this cell's former one in exchange, so no VQE is
        // listed twice. With row 0 at VQE1, VQE2 and row 1 at VQE3, VQE4, picking VQE3 for the
        // first cell of row 0 gives row 1 VQE1, VQE4. Picking the VQE already in the cell clears
        // it instead.
        for (int r = 0; r < sysconf_swr_rows(); r++)
            for (int k = 0; k < 2; k++)
                if (eq(SysConfSwr[r].vqe[k], name))
                    set(SysConfSwr[r].vqe[k], old);
        set(row.vqe[col], name);
    }
    sysconf_swr_diff();
    return 0;
}

int sysconf_swr_vqe1_sel(const char *name) { return swr_vqe_pick(0, name); }
int sysconf_swr_vqe2_sel(const char *name) { return swr_vqe_pick(1, name); }

int sysconf_swr_vqe_sel(int n, int lit)
{
    if (!swr_selected() || n < 1 || n > 4)
        return -1;
    SysConfSwrRow &row = SysConfSwr[SysConfSwrSelect];
    int col = n - 1;
    // On SWR1, VQE n sits in column n - 1. Any other switcher can only take VQE3 and VQE4, in
    // columns 0 and 1; choosing 1 or 2 there is ignored and still returns 0.
    if (!eq(row.name, "SWR1")) {
        if (n < 3)
            return 0;
        col = n - 3;
    }
    char vqe[16];
    std::snprintf(vqe, sizeof vqe, "VQE%d", n);
    set(row.vqe[col], lit ? "--" : vqe);
    sysconf_swr_diff();
    return 0;
}

int sysconf_swr_fmdataport_sel()
{
    if (!swr_selected())
        return -1;
    SysConfSwrRow &row = SysConfSwr[SysConfSwrSelect];
    set(row.dataport, eq(row.dataport, "Enable") ? "--" : "Enable");
    // On a dual-link system both switchers must have the same data-port setting, so the other row
    // is set too. The index 1 - SysConfSwrSelect is valid because two rows exist and the selection
    // was checked to be one of them.
    if (isDualProc_DualLink() && SysConfSwrMax == 2)
        set(SysConfSwr[1 - SysConfSwrSelect].dataport, row.dataport);
    sysconf_swr_diff();
    return 0;
}

int sysconf_swr_locked_to_first()
{
    // True when two switchers are reported but the selected panel uses only its first one.
    return SysConfSwrMax == 2 && pnl_selected() && eq(SysConfPnl[SysConfPnlSelect].swr2, "--");
}

int sysconf_execute_send_config()
{
    // Taken before anything is sent, because SysConfSwrMax and SysConfSwrNext are both set to 0
    // further down and the last loop still needs the number of edited rows.
    const int rows = sysconf_swr_rows();
    if (!SysConf6444X) {
        SysConfSwr_tly[0].dataport[0] = 0;
        SysConfSwr_tly[1].dataport[0] = 0;
        for (int r = 0; r < rows; r++)
            Net_SendCommandFormat("put Info@System Setup Data@FM Data Port Disable@SWR%d#%d,1",
                                  GetSwrID_by_Name(SysConfSwr[r].name), eq(SysConfSwr[r].dataport, "Enable") ? 1 : 0);
    }
    // The network definition is sent and the queue flushed ahead of the panel and switcher
    // assignments; keep this order.
    Net_SendCommand("put Engineering Setup@System@Network Config@Define#true");
    Net_SendCommandQueue();
    for (int r = 0; r < SysConfPnlMax; r++) {
        const SysConfPnlRow &p = SysConfPnl[r];
        Net_SendCommandFormat("put Engineering Setup@System@System Config@Panel Assign#%d,%d,%d,%s,%s,%s",
                              GetPnlID_by_Name(p.name), GetSwrID_by_Name(p.swr1), GetSwrID_by_Name(p.swr2),
                              Bool(std::strstr(p.master, "Network") != nullptr),
                              Bool(std::strstr(p.master, "Tally") != nullptr),
                              Bool(std::strstr(p.master, "GPI") != nullptr));
    }
    // The remote setting is sent only if a panel is selected and its text contains "Mode", so
    // placeholders such as "?" never go out as a setting.
    if (pnl_selected() && std::strstr(SysConfPnl[SysConfPnlSelect].remote, "Mode"))
        Net_SendCommandFormat("put Engineering Setup@System@System Config@S-Bus Remote#%s",
                              SysConfPnl[SysConfPnlSelect].remote);
    // The reported switchers are forgotten so that the next switcher lists count as new and fill
    // both copies again. Only the reported side is erased; the loop below still reads the edited
    // rows.
    std::memset(SysConfSwr_tly, 0, sizeof SysConfSwr_tly);
    SysConfSwrMax = 0;
    SYS_ConfigChange = 0;
    for (int r = 0; r < rows; r++) {
        const SysConfSwrRow &s = SysConfSwr[r];
        const int n = GetSwrID_by_Name(s.name);
        int v[4];
        for (int k = 0; k < 4; k++)
            v[k] = GetVqeID_by_Name(s.vqe[k]);
        // The command takes a switcher and two VQEs normally, but five numbers under SysConf6444X.
        // There, switchers other than SWR1 send 0,0 for the VQEs they cannot have.
        if (!SysConf6444X)
            Net_SendCommandFormat("put Engineering Setup@System@System Config@Switcher Assign#%d,%d,%d", n, v[0], v[1]);
        else if (eq(s.name, "SWR1"))
            Net_SendCommandFormat("put Engineering Setup@System@System Config@Switcher Assign#%d,%d,%d,%d,%d", n, v[0],
                                  v[1], v[2], v[3]);
        else
            Net_SendCommandFormat("put Engineering Setup@System@System Config@Switcher Assign#%d,%d,%d,0,0", n, v[0],
                                  v[1]);
    }
    SysConfSwrNext = 0;
    // Goes last: it makes the assignments sent above take effect.
    Net_SendCommand("put Engineering Setup@System@System Config@Execute#true");
    return 0;
}

int sysconf_execute_send_modes()
{
    for (int r = 0; r < SysConfPnlMax; r++) {
        const SysConfPnlRow &p = SysConfPnl[r];
        const char *mode = p.mode;
        // Restores the 3G suffix that sysconf_sysopemode_tly removed, for a panel on SWR1 in
        // "Single Proc" when SYS_RefSwrActiveLine is 6.
        if (SysConf6444X && eq(p.swr1, "SWR1") && eq(mode, "Single Proc") && SYS_RefSwrActiveLine == 6)
            mode = "Single Proc 3G";
        Net_SendCommandFormat("put Engineering Setup@System@System Config@System Operation Mode@%s#%s", p.name, mode);
        // The setup target goes out only while handling this panel's own row: 3 for either mode
        // with "Dual" in its name, 1 for others.
        if (eq(SysConfPnl_tly[r].name, my_pnl_name()))
            Net_SendCommandFormat("put Engineering Setup@System@System Config@Setup Target#%d",
                                  std::strstr(p.mode, "Dual") ? 3 : 1);
    }
    return 0;
}

int sysconf_execute_send_reads()
{
    // Asks again for the settings that execute changed. The operation mode is read for this panel
    // only, although sysconf_execute_send_modes writes it for every known panel.
    Net_SendCommand("read Info@System Setup Data@FM Data Port Disable@SWR1");
    Net_SendCommand("read Info@System Setup Data@FM Data Port Disable@SWR2");
    Net_SendCommand("read Engineering Setup@System@System Config@Panel Assign");
    Net_SendCommand("read Engineering Setup@System@System Config@Switcher Assign");
    Net_SendCommandFormat("read Engineering Setup@System@System Config@System Operation Mode@%s", my_pnl_name());
    Net_SendCommand("remove Engineering Setup@System@System Config@S-Bus Remote");
    return 0;
}

// ================================================================= Format

const char RateInfo[5][16] = {"30/60", "29.97/59.94", "25/50", "24", "23.976"};
const char AlineInfo[6][16] = {"1080PsF", "1080i", "720p", "576i", "480i", "1080p"};
// The position of a name is what format_get_formatid returns and what the popups receive, so
// unused places must stay to keep the later entries where they are.
const char SignalInfo[16][16] = {"576i/50",        "480i/59.94",     "720P/50",      "720P/59.94",
                                 "1080i/50",       "1080i/59.94",    "1080i/60",     "",
                                 "1080PsF/23.976", "1080PsF/24",     "1080PsF/25",   "1080PsF/29.97",
                                 "1080PsF/30",     "1080P/50",       "1080P/59.94",  ""};
// Positions differ from those in SignalInfo: 1080PsF/25 is 10 there and 9 here, and 1080P/50 is 13
// there and 12 here. A position from one table must not be used with the other.
const char SignalInfo_6444X[16][16] = {"576i/50",        "480i/59.94", "720P/50",       "720P/59.94",
                                       "1080i/50",       "1080i/59.94", "",             "",
                                       "1080PsF/23.976", "1080PsF/25", "1080PsF/29.97", "",
                                       "1080P/50",       "1080P/59.94", "",             ""};

// The entry for id is at id - 1. An id is not always a SignalInfo position: 1080i/60 is id 7 at
// position 6, while 1080PsF/23.976 is 8 in both. A non-null reference is forced along with the
// format; null leaves the present reference alone.
const FormatChoice FormatChoices[14] = {
    {1, "25/50", "576i", "576i/50", nullptr},
    {2, "29.97/59.94", "480i", "480i/59.94", nullptr},
    {3, "25/50", "720p", "720P/50", "BB"},
    {4, "29.97/59.94", "720p", "720P/59.94", nullptr},
    {5, "25/50", "1080i", "1080i/50", nullptr},
    {6, "29.97/59.94", "1080i", "1080i/59.94", nullptr},
    {7, "30/60", "1080i", "1080i/60", "Tri Sync"},
    {8, "23.976", "1080PsF", "1080PsF/23.976", nullptr},
    {9, "24", "1080PsF", "1080PsF/24", "Tri Sync"},
    {10, "25/50", "1080PsF", "1080PsF/25", nullptr},
    {11, "29.97/59.94", "1080PsF", "1080PsF/29.97", nullptr},
    {12, "30/60", "1080PsF", "1080PsF/30", "Tri Sync"},
    {13, "25/50", "1080p", "1080P/50", nullptr},
    {14, "29.97/59.94", "1080p", "1080P/59.94", nullptr},
};

int format_get_formatid(const char *name)
{
    for (int i = 0; i < 16; i++)
        if (eq(SignalInfo[i], name))
            return i;
    return -1;
}

int format_get_formatid_6444x(const char *name)
{
    for (int i = 0; i < 16; i++)
        if (eq(SignalInfo_6444X[i], name))
            return i;
    return -1;
}

const char *format_signal_name(const char *rate, const char *line)
{
    // rows: rate index of RateInfo; columns: line index of AlineInfo
    static const char *const kSignal[5][6] = {
        {"1080PsF/30", "1080i/60", "", "", "", ""},
        {"1080PsF/29.97", "1080i/59.94", "720P/59.94", "", "480i/59.94", "1080P/59.94"},
        {"1080PsF/25", "1080i/50", "720P/50", "576i/50", "", "1080P/50"},
        {"1080PsF/24", "", "", "", "", ""},
        {"1080PsF/23.976", "", "", "", "", ""},
    };
    // Turns a reported rate and line into one signal name: "25/50" with "1080i" is row 2, column
    // 1, hence "1080i/50". Rows and columns must stay in the order of RateInfo and AlineInfo.
    for (int r = 0; r < 5; r++)
        for (int l = 0; l < 6; l++)
            if (eq(RateInfo[r], rate) && eq(AlineInfo[l], line))
                return kSignal[r][l];
    return "";
}

// Rows of the units given, in their order: a unit that had a row keeps
// both copies of it, a new one gets its name and empty cells (then
// `fresh`). The number of rows.
template <typename Entry, size_t N>
static int rebuild(Entry (&edit)[N], Entry (&tly)[N], int max, DevRecord *const *units, int count,
                   void (*fresh)(Entry &) = nullptr)
{
    // The rows are written in place and may change position, so the old ones are copied first;
    // otherwise a row moving from index 2 to 0 could overwrite one still to be looked up. The
    // copies are static and shared between calls, so calls for the same table type must not
    // overlap.
    static Entry old[N], old_t[N];
    std::memcpy(old, edit, sizeof old);
    std::memcpy(old_t, tly, sizeof old_t);
    // Units beyond the table size are left out, and a negative count is treated as zero.
    int n = count < static_cast<int>(N) ? count : static_cast<int>(N);
    if (n < 0)
        n = 0;
    for (int a = 0; a < n; a++) {
        const char *name = units[a] ? units[a]->name : "";
        int found = -1;
        for (int i = 0; i < max; i++)
            if (eq(old[i].name, name))
                found = i;
        if (found >= 0) {
            edit[a] = old[found];
            tly[a] = old_t[found];
        } else {
            // Both copies start out identical, so a new unit shows no change, and the first report
            // flows into the edited cells through the follow rule.
            std::memset(&edit[a], 0, sizeof edit[a]);
            std::memset(&tly[a], 0, sizeof tly[a]);
            set(edit[a].name, name);
            set(tly[a].name, name);
            if (fresh) {
                fresh(edit[a]);
                fresh(tly[a]);
            }
        }
    }
    return n;
}

// Uses the same single space that format2_get_fcformat returns for unknown codes, so a blank row
// matches a report of no known format.
static void fc_blank_row(FormatEntry &row)
{
    set(row.fc1, " ");
    set(row.fc2, " ");
}

void format_init(int fc_blank)
{
    // Can be called again when the list of units changes: units that stay keep their reports and
    // pending edits, while rows of units that are gone disappear.
    FormatMax = rebuild(Format, Format_tly, FormatMax, DEV_MyAll, SYS_MyAllMax, fc_blank ? fc_blank_row : nullptr);
}

namespace {

// The cells of a Format row that the units' reports fill, by their place
// in the row.
enum FormatCell { CELL_RATE, CELL_LINE, CELL_ASPECT, CELL_REFERENCE, CELL_SIGNAL, CELL_FC1, CELL_FC2 };
struct FormatCellPlace {
    size_t offset, size;
};
// Indexed by FormatCell, so the entries must follow the order of that enum; a mismatch would write
// a report into the wrong cell.
constexpr FormatCellPlace kFormatCells[] = {
    {offsetof(FormatEntry, rate), sizeof FormatEntry::rate},
    {offsetof(FormatEntry, line), sizeof FormatEntry::line},
    {offsetof(FormatEntry, aspect), sizeof FormatEntry::aspect},
    {offsetof(FormatEntry, reference), sizeof FormatEntry::reference},
    {offsetof(FormatEntry, signal), sizeof FormatEntry::signal},
    {offsetof(FormatEntry, fc1), sizeof FormatEntry::fc1},
    {offsetof(FormatEntry, fc2), sizeof FormatEntry::fc2},
};

struct FormatCellValue {
    FormatCell cell;
    const char *value;
};

// A unit's report for its Format row: the reported name becomes the unit
// and each cell takes its value, by the edit-follows-tally rule or, with
// `both`, into both copies. -1 when the unit has no row.
int format_row_tly(const char *unit, std::initializer_list<FormatCellValue> cells, bool both)
{
    const int r = unit ? format_row(unit) : -1;
    if (r < 0)
        return -1;
    set(Format_tly[r].name, unit);
    for (const FormatCellValue &c : cells) {
        const FormatCellPlace &place = kFormatCells[c.cell];
        // The same offset reaches the matching cell in both copies because they share one row
        // type. This lets one loop handle cells of different sizes, with the size passed along to
        // bound the copy.
        char *edit = reinterpret_cast<char *>(&Format[r]) + place.offset;
        char *tly = reinterpret_cast<char *>(&Format_tly[r]) + place.offset;
        const unsigned n = static_cast<unsigned>(place.size);
        // Each cell is decided on its own, before the reported one changes. A pending signal edit
        // therefore stays while an unedited cell in the same report is updated.
        if (both || eq(edit, tly))
            ktr_strncpy(edit, c.value ? c.value : "", n);
        ktr_strncpy(tly, c.value ? c.value : "", n);
    }
    return 0;
}

// An aspect report of a switcher or VQE: the unit's name and its aspects.
// The row's aspect is the first one when the aspects up to the field that
// `compared` gives for the unit all equal it, else "Independ".
struct FormatAspectTally {
    // Number of fields including the unit's name, so 6 means five aspects. Since the name is field
    // 0, the value from `compared` is both a field index and a count of aspects.
    int fields;
    int (*compared)(const char *unit);
    bool both; // both copies take it; otherwise the edit follows the report
};

int format_aspect_tly(const FormatAspectTally &t, const char *value)
{
    Split s(value, t.fields);
    if (s.n < t.fields)
        return -1;
    const int last = t.compared(s.f[0]);
    bool same = true;
    // For "VQE1,16:9,16:9,4:3,4:3" a limit of 2 compares only the first two aspects and gives
    // "16:9"; a limit of 4 finds the difference and gives "Independ".
    for (int i = 2; i <= last; i++)
        same = same && eq(s.f[i], s.f[1]);
    return format_row_tly(s.f[0], {{CELL_ASPECT, same ? s.f[1] : "Independ"}}, t.both) < 0 ? -1 : 0;
}

int swr_all_aspects(const char *) { return 5; }
int vqe_3g_aspects(const char *) { return is1080P_3G() ? 2 : 4; }
// A VQE of model 32 among this panel's VQEs shows two channels.
int vqe_model_aspects(const char *unit)
{
    for (int i = 0; i < SYS_MyVqeMax && i < 8; i++)
        if (DEV_MyVqe[i] && eq(DEV_MyVqe[i]->name, unit) && DEV_MyVqe[i]->model == 32)
            return 2;
    return 4;
}

constexpr FormatAspectTally kSwrAspect = {6, swr_all_aspects, true};
constexpr FormatAspectTally kVqeAspect = {5, vqe_3g_aspects, true};
// The switcher aspect follows the edit rule here, while kSwrAspect overwrites both copies. The VQE
// variant below still overwrites both, but picks its channel count by the unit's model.
constexpr FormatAspectTally kSwrAspectFc = {6, swr_all_aspects, false};
constexpr FormatAspectTally kVqeAspectFc = {5, vqe_model_aspects, true};

} // namespace

int format_videoformat_tly(const char *unit, const char *value)
{
    const char *comma = value ? std::strchr(value, ',') : nullptr;
    if (!comma)
        return -1;
    char rate[16] = {}, line[16] = {};
    const size_t rl = static_cast<size_t>(comma - value);
    // At most 15 characters are copied, and the zero-filled array supplies the terminator. "25/50,
    // 1080i" is split into "25/50" and "1080i", with one space after the comma skipped, and gives
    // the signal "1080i/50".
    std::memcpy(rate, value, rl < 15 ? rl : 15);
    const char *l = comma + 1;
    if (*l == ' ')
        l++;
    set(line, l);
    if (format_row_tly(unit, {{CELL_RATE, rate}, {CELL_LINE, line}, {CELL_SIGNAL, format_signal_name(rate, line)}},
                       false) < 0)
        return -1;
    format_diff();
    return 0;
}

int format_reference_tly(const char *unit, const char *value)
{
    if (!value || format_row_tly(unit, {{CELL_REFERENCE, value}}, false) < 0)
        return -1;
    format_diff();
    return 0;
}

int format_swraspect_tly(const char *value) { return format_aspect_tly(kSwrAspect, value); }
int format_vqeaspect_tly(const char *value) { return format_aspect_tly(kVqeAspect, value); }

int format_diff()
{
    bool signal = false, reference = false;
    std::memset(FormatStat, 0, sizeof FormatStat);
    for (int r = 0; r < FormatMax; r++) {
        if (!eq(Format[r].signal, Format_tly[r].signal)) {
            FormatStat[r][1] = 3;
            signal = true;
        }
        if (!eq(Format[r].reference, Format_tly[r].reference)) {
            FormatStat[r][3] = 3;
            reference = true;
        }
    }
    // A signal change takes precedence: if the reference changed as well the result is still 1,
    // and 3 means that the reference alone changed.
    Format_Chg = signal ? 1 : reference ? 3 : 0;
    return Format_Chg;
}

int format_signalformat_change(int id)
{
    if (id < 1 || id > 14)
        return -1;
    const FormatChoice &c = FormatChoices[id - 1];
    // The format is common to the system, so every row takes it. Id 7 sets "30/60", "1080i",
    // "1080i/60" and reference "Tri Sync", but panel rows keep their reference; id 5 changes no
    // reference at all.
    for (int r = 0; r < FormatMax; r++) {
        set(Format[r].rate, c.rate);
        set(Format[r].line, c.line);
        set(Format[r].signal, c.signal);
        if (c.reference && !begins(Format[r].name, "PNL"))
            set(Format[r].reference, c.reference);
    }
    format_diff();
    return 0;
}

// The 6444X table is offered for a target of model 512 only; a target of
// model 1024 gets the full table like every other model.
int format_popup(int *position, int disabled[16])
{
    // `disabled` is indexed by format id, with 0 unused, while `position` is a place in the table
    // named by the return value: 3 for the 6444X table, 0 for the full one.
    for (int i = 0; i < 16; i++)
        disabled[i] = 0;
    const char *signal = selected(FormatSelect, FormatMax) ? Format[FormatSelect].signal : nullptr;
    if (SYS_TargetSwrType == 512) {
        *position = signal ? format_get_formatid_6444x(signal) : -1;
        // These four formats, 1080i-free ids 1 and 2 among them with 1080PsF/25 and 1080PsF/29.97,
        // are barred for type 512. Both 1080P formats also need the first entry of this panel's
        // assignment to be 1.
        for (int id : {1, 2, 10, 11})
            disabled[id] = 1;
        if (!(SYS_MyPnl >= 0 && SYS_MyPnl < 256 && SYS_PnlAssign[SYS_MyPnl][0] == 1))
            disabled[13] = disabled[14] = 1;
        return 3;
    }
    *position = signal ? format_get_formatid(signal) : -1;
    if ((SYS_TargetSwrType == 1 || SYS_TargetSwrType == 2) && SYS_RefVqeType == 1)
        disabled[3] = 1;
    else if (SYS_TargetSwrType == 4 && SYS_RefVqeType == 2)
        for (int id = 3; id <= 12; id++)
            disabled[id] = 1;
    // Outside type 512 the two 1080P formats are always barred here. Together with the loop above,
    // type 4 with VQE type 2 is left with ids 1 and 2 only.
    disabled[13] = disabled[14] = 1;
    return 0;
}

int format_reffmt_sel(const char *value)
{
    if (!selected(FormatSelect, FormatMax))
        return -1;
    set(Format[FormatSelect].reference, value);
    format_diff();
    return 0;
}

int format_clear_sel()
{
    // Restores the cells the operator can change on the Format page. The fc cells are not touched
    // here; format2_clear_sel restores those.
    for (int r = 0; r < FormatMax; r++) {
        set(Format[r].rate, Format_tly[r].rate);
        set(Format[r].line, Format_tly[r].line);
        set(Format[r].signal, Format_tly[r].signal);
        set(Format[r].reference, Format_tly[r].reference);
    }
    format_diff();
    return 0;
}

// The panel's video format, taken from the row of its first switcher or,
// without switchers, from the first VQE row.
static void send_panel_format()
{
    int src = -1;
    if (SYS_MySwrMax > 0 && DEV_MySwr[0]) {
        src = format_row(DEV_MySwr[0]->name);
    } else {
        for (int i = 0; i < FormatMax && src < 0; i++)
            if (begins(Format[i].name, "VQE"))
                src = i;
    }
    // Nothing is sent when no source row was found, so the panel never receives an empty format.
    if (src >= 0)
        Net_SendCommandFormat("put Engineering Setup@System@Format@Video Format@PNL%d#%s,%s", SYS_MyPnl,
                              Format[src].rate, Format[src].line);
}

static void send_unit_format(const FormatEntry &row, const char *unit, bool video)
{
    // The reference goes out ahead of the video format. Callers that deliver the format in another
    // way pass video = false and send the reference only.
    Net_SendCommandFormat("put Engineering Setup@System@Format@Reference@%s#%s", unit, row.reference);
    if (video)
        Net_SendCommandFormat("put Engineering Setup@System@Format@Video Format@%s#%s,%s", unit, row.rate, row.line);
}

// Execute's lines row by row in the list's order: `send` for each row of a
// switcher or VQE and, with `panel`, the panel's video format for this
// panel's own row.
static void format_each_unit(bool panel, void (*send)(const FormatEntry &row, const char *unit))
{
    for (int r = 0; r < FormatMax; r++) {
        const FormatEntry &row = Format[r];
        char unit[8];
        unit_of(row, unit);
        // The panel's own row is recognised by the first four characters of its name. Rows of
        // other panels pass neither test and send nothing.
        if (panel && !std::strncmp(row.name, my_pnl_name(), 4))
            send_panel_format();
        else if (format_unit(row.name))
            send(row, unit);
    }
}

int format_execute_send_signal()
{
    format_each_unit(true, [](const FormatEntry &row, const char *unit) {
        send_unit_format(row, unit, true);
        // Only SWR1 on a 6444X system adds the operation mode. The slash in "1080P/" matters:
        // "1080P/50" asks for "Single Proc 3G", while "1080PsF/25" does not match and gets "Single
        // Proc".
        if (eq(unit, "SWR1") && sysconf_is_6444x())
            Net_SendCommandFormat("put Engineering Setup@System@System Config@System Operation Mode@PNL%d#%s",
                                  SYS_MyPnl, std::strstr(row.signal, "1080P/") ? "Single Proc 3G" : "Single Proc");
    });
    return 0;
}

int format_execute_send_reference()
{
    format_each_unit(false, [](const FormatEntry &row, const char *unit) {
        Net_SendCommandFormat("put Engineering Setup@System@Format@Reference@%s#%s", unit, row.reference);
    });
    return 0;
}

int format_execute_send_reference_reads()
{
    format_each_unit(false, [](const FormatEntry &, const char *unit) {
        Net_SendCommandFormat("read Engineering Setup@System@Format@Reference@%s", unit);
    });
    return 0;
}

int format_3dmode_send()
{
    format_each_unit(false, [](const FormatEntry &, const char *unit) {
        // Sends the opposite of the present state: "2D" while SYS_3DMode is set, "3D" otherwise.
        // The flag itself is not changed here.
        Net_SendCommandFormat("put Engineering Setup@System@Format@3D Mode@%s#%s", unit, SYS_3DMode ? "2D" : "3D");
    });
    return 0;
}

// ======================================================= Format with FC

const int SwrDevType[2] = {16, 32};
const char DisableStr[] = "Disable";

namespace {

struct FcCode {
    const char *name;
    int line, rate, scan;
};
// Used in both directions, so each name and each code triple must appear once. 1080i/59.94 and
// 1080P/59.94 differ only in the last code, 0 against 1.
constexpr FcCode kFcCodes[] = {
    {"1080i/60", 0, 0, 0},       {"1080i/59.94", 0, 1, 0},   {"1080i/50", 0, 2, 0},    {"1080PsF/30", 0, 3, 2},
    {"1080PsF/29.97", 0, 4, 2},  {"1080PsF/25", 0, 5, 2},    {"1080PsF/24", 0, 6, 2},  {"1080PsF/23.976", 0, 7, 2},
    {"1080P/59.94", 0, 1, 1},    {"1080P/50", 0, 2, 1},      {"720P/59.94", 2, 1, 1},  {"720P/50", 2, 2, 1},
    {"576i/50", 3, 2, 0},        {"480i/59.94", 4, 1, 0},
};

struct FcAllowed {
    const char *signal;
    const char *allowed[3];
    const char *fallback;
};
// What fc1 and fc2 may be set to for each signal format. The fallback has to be one of the allowed
// values, or fc_keep_or_default would put in a value the popup bars.
constexpr FcAllowed kFcAllowed[] = {
    {"576i/50", {"720P/50", "1080i/50", "1080PsF/25"}, "1080i/50"},
    {"480i/59.94", {"720P/59.94", "1080i/59.94", "1080PsF/29.97"}, "1080i/59.94"},
    {"720P/50", {"576i/50", "1080i/50", nullptr}, "576i/50"},
    {"720P/59.94", {"480i/59.94", "1080i/59.94", nullptr}, "480i/59.94"},
    {"1080i/50", {"576i/50", "720P/50", nullptr}, "576i/50"},
    {"1080i/59.94", {"480i/59.94", "720P/59.94", nullptr}, "480i/59.94"},
    {"1080PsF/25", {"576i/50", nullptr, nullptr}, "576i/50"},
    {"1080PsF/29.97", {"480i/59.94", nullptr, nullptr}, "480i/59.94"},
};

const FcAllowed *fc_row(const char *signal)
{
    for (const FcAllowed &a : kFcAllowed)
        if (eq(a.signal, signal))
            return &a;
    return nullptr;
}

// After a signal-format change 1080P/50 and 1080P/59.94 take the set and
// the default of the 1080i format of their rate.
const FcAllowed *fc_row_after_change(const char *signal)
{
    // Used only when the signal changes. The popup asks fc_row directly, which has no entry for
    // the 1080P formats, so it offers nothing there although the cells still hold a value.
    if (eq(signal, "1080P/50"))
        return fc_row("1080i/50");
    if (eq(signal, "1080P/59.94"))
        return fc_row("1080i/59.94");
    return fc_row(signal);
}

bool fc_in(const FcAllowed *a, const char *fc)
{
    if (!a)
        return false;
    for (const char *x : a->allowed)
        if (x && eq(x, fc))
            return true;
    return false;
}

template <size_t N> void fc_keep_or_default(char (&fc)[N], const char *signal)
{
    // A value still allowed for the new signal stays: for 720P/50, "1080i/50" is kept while
    // "1080PsF/25" becomes "576i/50". A signal without an entry leaves the cell as it is.
    const FcAllowed *a = fc_row_after_change(signal);
    if (a && !fc_in(a, fc))
        set(fc, a->fallback);
}

bool fc2_target_model() { return SYS_TargetSwrType == 64 || SYS_TargetSwrType == 128 || SYS_TargetSwrType == 512 || SYS_TargetSwrType == 1024; }

bool fc_not_applied_signal(const char *signal)
{
    for (const char *x : {"1080i/60", "1080PsF/23.976", "1080PsF/24", "1080PsF/30", "1080P/50", "1080P/59.94"})
        if (eq(signal, x))
            return true;
    return false;
}

} // namespace

int format2_set_param(const char *name, int codes[3])
{
    for (const FcCode &c : kFcCodes)
        if (eq(c.name, name)) {
            codes[0] = c.line;
            codes[1] = c.rate;
            codes[2] = c.scan;
            return 0;
        }
    // 255 three times stands for no known format, as for a blank cell. format2_get_fcformat finds
    // no such triple and returns the blank again.
    codes[0] = codes[1] = codes[2] = 255;
    return -1;
}

const char *format2_get_fcformat(int line, int rate, int scan)
{
    for (const FcCode &c : kFcCodes)
        if (c.line == line && c.rate == rate && c.scan == scan)
            return c.name;
    return " ";
}

int format2_fc_allowed(const char *signal, const char *fc) { return fc_in(fc_row(signal), fc) ? 1 : 0; }

int format2_fc_model(const char *name)
{
    for (int i = 0; i < SYS_MySwrMax && i < 8; i++) {
        const DevRecord *d = DEV_MySwr[i];
        if (d && eq(d->name, name)) {
            const int m = d->model;
            // Returns the model number itself, so callers can both test for support and tell the
            // models apart. 0 means that the unit is not one of this panel's switchers or has
            // another model.
            return (m == 64 || m == 128 || m == 256 || m == 512 || m == 1024) ? m : 0;
        }
    }
    return 0;
}

int isFDSelect(int row)
{
    if (row < 0 || row >= FormatMax)
        return 0;
    const int m = format2_fc_model(Format[row].name);
    // Needs the second board, a model other than 256 and a 1080i signal at 50 or 59.94. Only then
    // may fc2 equal the signal format itself.
    return (m == 64 || m == 128 || m == 512 || m == 1024) && isFCBoardExist(2) &&
           (eq(Format[row].signal, "1080i/50") || eq(Format[row].signal, "1080i/59.94"));
}

int format2_fcformat_tly(const char *unit, const char *value)
{
    Split s(value, 6);
    if (s.n < 6)
        return -1;
    int v[6];
    // Two triples, one for each fc cell: "0,2,0,3,2,0" gives fc1 "1080i/50" and fc2 "576i/50".
    // Text that is not a number counts as 0.
    for (int i = 0; i < 6; i++)
        v[i] = std::atoi(s.f[i]);
    if (format_row_tly(unit, {{CELL_FC1, format2_get_fcformat(v[0], v[1], v[2])},
                              {CELL_FC2, format2_get_fcformat(v[3], v[4], v[5])}},
                       false) < 0)
        return -1;
    if (isFCBoardExist(2) && fc2_target_model())
        Net_SendCommand("read Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format");
    format2_diff();
    return 0;
}

int format2_swraspect_tly(const char *value) { return format_aspect_tly(kSwrAspectFc, value); }
int format2_vqeaspect_tly(const char *value) { return format_aspect_tly(kVqeAspectFc, value); }

int format2_signalformat_change(int id)
{
    if (id < 1 || id > 14)
        return -1;
    const FormatChoice &c = FormatChoices[id - 1];
    for (int r = 0; r < FormatMax; r++) {
        FormatEntry &e = Format[r];
        // The old signal is saved before it is overwritten; the fc2 rule below needs to know which
        // 1080i rate was in use.
        char before[16];
        set(before, e.signal);
        set(e.rate, c.rate);
        set(e.line, c.line);
        set(e.signal, c.signal);
        if (c.reference && !begins(e.name, "PNL"))
            set(e.reference, c.reference);
        if (!begins(e.name, "SWR"))
            continue;
        // These ids are 1080i/60 and 1080PsF at 23.976, 24 and 30, for which kFcAllowed has no
        // entry. The reported fc values are put back, so no change of them stays pending.
        if (id == 7 || id == 8 || id == 9 || id == 12) {
            set(e.fc1, Format_tly[r].fc1);
            set(e.fc2, Format_tly[r].fc2);
            continue;
        }
        fc_keep_or_default(e.fc1, c.signal);
        if ((id == 5 || id == 6) && isFCBoardExist(2) && fc2_target_model()) {
            const char *other = id == 5 ? "1080i/59.94" : "1080i/50";
            // If fc2 was equal to the signal, it stays equal across a change of rate: from
            // 1080i/59.94 with fc2 "1080i/59.94", id 5 makes both "1080i/50". The default rule
            // would replace it, since no signal lists itself as allowed.
            if (eq(before, other) && eq(e.fc2, other)) {
                set(e.fc2, c.signal);
                continue;
            }
            // Choosing the present 1080i format again keeps an fc2 equal to it, for the same
            // reason.
            if (eq(before, c.signal) && eq(e.fc2, c.signal))
                continue;
        }
        fc_keep_or_default(e.fc2, c.signal);
    }
    format2_diff();
    return 0;
}

int format2_diff()
{
    // Must run first: it clears FormatStat and sets columns 1 and 3, which are counted below. The
    // fc columns and the final Format_Chg are then added here.
    format_diff();
    int S = 0, R = 0, F = 0;
    for (int r = 0; r < FormatMax; r++) {
        S += FormatStat[r][1] == 3;
        R += FormatStat[r][3] == 3;
        const int m = format2_fc_model(Format[r].name);
        if (!m)
            continue;
        const FormatEntry &e = Format[r], &t = Format_tly[r];
        for (int board = 1; board <= 2; board++) {
            // Model 256 has no second fc cell in use, so its column 5 stays 0.
            if (board == 2 && m == 256)
                continue;
            const int col = 3 + board;
            const bool changed = !eq(board == 1 ? e.fc1 : e.fc2, board == 1 ? t.fc1 : t.fc2);
            // Without the board, or in 3D mode, the cell is marked 1 and a difference in it does
            // not count as a change.
            if (!isFCBoardExist(board) || SYS_3DMode) {
                FormatStat[r][col] = 1;
                continue;
            }
            // The cell applies only with a reference starting with "B", such as "BB", and a signal
            // outside the list in fc_not_applied_signal. A difference still adds to F when it does
            // not apply, though its mark is then 1.
            const bool applies = e.reference[0] == 'B' && !fc_not_applied_signal(e.signal);
            if (changed) {
                FormatStat[r][col] = applies ? 3 : 1;
                F++;
            } else {
                FormatStat[r][col] = applies ? 0 : 1;
            }
        }
    }
    // With fc changes alone the result is 2. A signal change gives 1, and so does a reference
    // change together with an fc change; a reference change alone gives 3.
    if (S == 0 && R == 0 && F > 0)
        Format_Chg = 2;
    else
        Format_Chg = (S > 0 || (R > 0 && F > 0)) ? 1 : R > 0 ? 3 : 0;
    return Format_Chg;
}

int format2_reffmt_sel(const char *value)
{
    if (!selected(FormatSelect, FormatMax))
        return -1;
    // On a dual-link system the units share one reference, so it is written to every row except
    // the panels'. Otherwise only the selected row changes.
    if (isDualProc_DualLink()) {
        for (int r = 0; r < FormatMax; r++)
            if (!begins(Format[r].name, "PNL"))
                set(Format[r].reference, value);
    } else {
        set(Format[FormatSelect].reference, value);
    }
    format2_diff();
    return 0;
}

int format2_clear_sel()
{
    for (int r = 0; r < FormatMax; r++) {
        set(Format[r].fc1, Format_tly[r].fc1);
        set(Format[r].fc2, Format_tly[r].fc2);
    }
    // format_clear_sel runs only the plain diff, so format2_diff has to follow it to fill the fc
    // columns and settle Format_Chg.
    format_clear_sel();
    format2_diff();
    return 0;
}

int format2_fc_popup(int which, int *position, int disabled[16])
{
    for (int i = 0; i < 16; i++)
        disabled[i] = 0;
    *position = -1;
    if (!selected(FormatSelect, FormatMax))
        return which == 2 ? 2 : (SYS_TargetSwrType == 256 ? 1 : 0);
    const FormatEntry &e = Format[FormatSelect];
    // The table number is 2 for fc2, and for fc1 it is 1 with target type 256 and 0 otherwise.
    const int table = which == 2 ? 2 : (SYS_TargetSwrType == 256 ? 1 : 0);
    const char *fc = which == 2 ? e.fc2 : e.fc1;
    int pos = format_get_formatid(fc);
    // Table 1 has no entry from position 6 on, so such a format is shown as not selected.
    if (!fc[0] || (table == 1 && pos >= 6))
        pos = -1;
    // When fc2 equals the 1080i signal, the popup points to the extra entry at position 7 instead
    // of the ordinary 1080i line. That entry is id 15, which is barred below unless isFDSelect
    // agrees.
    if (which == 2 && isFDSelect(FormatSelect) && eq(fc, e.signal) &&
        (eq(fc, "1080i/50") || eq(fc, "1080i/59.94")))
        pos = 7;
    *position = pos;
    for (int id = 1; id <= 14; id++)
        if (!format2_fc_allowed(e.signal, FormatChoices[id - 1].signal))
            disabled[id] = 1;
    if (which == 2 && !isFDSelect(FormatSelect))
        disabled[15] = 1;
    return table;
}

int format2_fc_change(int which, int id)
{
    if (!selected(FormatSelect, FormatMax) || id < 1 || id > (which == 2 ? 15 : 14))
        return -1;
    FormatEntry &e = Format[FormatSelect];
    // Id 15 means that fc2 equals the signal, so it is taken from the row and not from
    // FormatChoices, which ends at 14. The range check above lets it through for fc2 only.
    if (id == 15)
        set(e.fc2, eq(e.signal, "1080i/50") ? "1080i/50" : "1080i/59.94");
    else
        set(which == 2 ? e.fc2 : e.fc1, FormatChoices[id - 1].signal);
    format2_diff();
    return 0;
}

int format2_signal_popup(int *position, int disabled[16])
{
    for (int i = 0; i < 16; i++)
        disabled[i] = 0;
    int count[16] = {};
    bool all256 = SYS_MySwrMax > 0;
    for (int i = 0; i < SYS_MySwrMax && i < 8; i++) {
        const int m = DEV_MySwr[i] ? DEV_MySwr[i]->model : 0;
        all256 = all256 && m == 256;
        int vqe1 = 0, vqe2 = 0;
        for (int k = 0; k < SYS_MyVqeMax && k < 8; k++) {
            vqe1 += DEV_MyVqe[k] && DEV_MyVqe[k]->model == 1;
            vqe2 += DEV_MyVqe[k] && DEV_MyVqe[k]->model == 2;
        }
        // Counts, per format id, how many switchers speak against it; a format is barred when the
        // count equals the number of switchers. With two switchers of model 128, ids 13 and 14
        // reach 2 and are barred; with only one of them they stay open.
        if (m == 128)
            count[13]++, count[14]++;
        else if (m == 1 || m == 2)
            count[3] += vqe1;
        else if (m == 4)
            for (int id = 3; id <= 12; id++)
                count[id] += vqe2;
    }
    for (int id = 3; id <= 14; id++)
        if (count[id] == SYS_MySwrMax && SYS_MySwrMax > 0)
            disabled[id] = 1;
    const int table = all256 ? 1 : 0;
    int pos = selected(FormatSelect, FormatMax) ? format_get_formatid(Format[FormatSelect].signal) : -1;
    if (table == 1 && pos >= 6)
        pos = -1;
    *position = pos;
    return table;
}

// A switcher row of an FC-capable switcher of this panel sends its
// converters' and signal's codes to that switcher instead of the video
// format, and the operation mode its processors need for the format.
static void format2_signal_row(const FormatEntry &row, const char *unit)
{
    int pos = -1;
    for (int i = 0; i < SYS_MySwrMax && i < 2; i++)
        if (DEV_MySwr[i] && eq(DEV_MySwr[i]->name, unit))
            pos = i;
    // Units other than this panel's first two switchers, or without fc support, get the reference
    // and video format like on the plain page.
    if (!begins(unit, "SWR") || pos < 0 || !format2_fc_model(unit)) {
        send_unit_format(row, unit, true);
        return;
    }
    // Only the reference goes out here; the signal format travels in the nine codes below, three
    // each for fc1, fc2 and the signal.
    send_unit_format(row, unit, false);
    int c[9];
    format2_set_param(row.fc1, c);
    format2_set_param(row.fc2, c + 3);
    format2_set_param(row.signal, c + 6);
    // The command is addressed by the switcher's place on this panel, 16 for the first and 32 for
    // the second, which is why the search above stops after two.
    Net_SendCommandFormat("put %d@Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format#"
                          "%d,%d,%d,%d,%d,%d,%d,%d,%d",
                          SwrDevType[pos], c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
    // Both modes follow the switcher's dual-processor dual-link flag
    // (function word 26); word 31 is the 1080P 3G flag, which asks for
    // neither.
    const DevRecord *d = DEV_MySwr[pos];
    const bool p1080 = std::strstr(row.signal, "1080P/") != nullptr;
    if (p1080 && d->funclist[26])
        Net_SendCommandFormat("put Engineering Setup@System@System Config@System Operation Mode@PNL%d#Dual Proc",
                              SYS_MyPnl);
    else if (!p1080 && d->funclist[26])
        Net_SendCommandFormat("put Engineering Setup@System@System Config@System Operation Mode@PNL%d#Dual Simul",
                              SYS_MyPnl);
}

int format2_execute_send_signal()
{
    format_each_unit(true, format2_signal_row);
    return 0;
}

int format2_execute_send_fc()
{
    format_each_unit(false, [](const FormatEntry &row, const char *unit) {
        if (!eq(unit, "SWR1") && !eq(unit, "SWR2"))
            return;
        // Sends only the six fc codes, without the signal. A blank cell goes out as 255,255,255.
        int c[6];
        format2_set_param(row.fc1, c);
        format2_set_param(row.fc2, c + 3);
        Net_SendCommandFormat("put Engineering Setup@System@Format@FC Format@%s#%d,%d,%d,%d,%d,%d", unit, c[0], c[1],
                              c[2], c[3], c[4], c[5]);
    });
    return 0;
}

// ================================================================= Aspect

// This panel's VQE of that name, or null.
static const DevRecord *aspect_my_vqe(const char *name)
{
    for (int i = 0; i < SYS_MyVqeMax && i < 8; i++)
        if (DEV_MyVqe[i] && eq(DEV_MyVqe[i]->name, name))
            return DEV_MyVqe[i];
    return nullptr;
}

// CH3 and CH4 count for nothing in the overall aspect and the marks only on
// the 1080P 3G system and on a VQE of model 32.
int aspect_vqe_two_channel_counted(const char *name)
{
    if (is1080P_3G())
        return 1;
    const DevRecord *v = aspect_my_vqe(name);
    return v && v->model == 32 ? 1 : 0;
}

// The pages show and edit only CH1 and CH2 also on a VQE whose own
// dual-link flag is set.
int aspect_vqe_two_channel(const char *name)
{
    if (aspect_vqe_two_channel_counted(name))
        return 1;
    const DevRecord *v = aspect_my_vqe(name);
    return v && v->funclist[129] ? 1 : 0;
}

void aline_create()
{
    int n = SYS_MySwrMax < 4 ? SYS_MySwrMax : 4;
    if (n < 0)
        n = 0;
    for (int i = 0; i < n; i++) {
        ALineEntry &t = ALine_tly[i];
        // Unlike the two functions below, this builds the rows anew and drops their old contents.
        // The aspect stays empty until aline_aspect_complete works it out from the other two
        // tables.
        std::memset(&t, 0, sizeof t);
        set(t.name, DEV_MySwr[i] ? DEV_MySwr[i]->name : "");
        const int s = GetSwrID_by_Name(t.name);
        for (int k = 0; k < 4; k++) {
            // Indexes outside 0 to 255 fall back to entry 0, both for the switcher and for the
            // VQE, so neither table is read past its end.
            const int v = s >= 0 && s < 256 ? SYS_SwrAssign[s][k] : 0;
            set(t.vqe[k], SYS_VqeName[v >= 0 && v < 256 ? v : 0]);
        }
        ALine[i] = t;
    }
    ALineMax = n;
}

void swraspect_create() { SwrAspectMax = rebuild(SwrAspect, SwrAspect_tly, SwrAspectMax, DEV_MySwr, SYS_MySwrMax); }
void vqeaspect_create() { VqeAspectMax = rebuild(VqeAspect, VqeAspect_tly, VqeAspectMax, DEV_MyVqe, SYS_MyVqeMax); }

// Works out the overall aspect of each line, separately for the edited and the reported copy. It
// must run after any change to the switcher or VQE aspects and before aline_diff, which compares
// only its results.
void aline_aspect_complete()
{
    for (int r = 0; r < ALineMax; r++) {
        const int s = swraspect_row(ALine[r].name);
        for (int copy = 0; copy < 2; copy++) {
            const SwrAspectEntry *sw = copy ? SwrAspect_tly : SwrAspect;
            const VqeAspectEntry *vq = copy ? VqeAspect_tly : VqeAspect;
            ALineEntry &out = copy ? ALine_tly[r] : ALine[r];
            if (s < 0) {
                out.aspect[0] = 0;
                continue;
            }
            bool independ = false;
            for (int k = 1; k < 5; k++)
                independ = independ || !eq(sw[s].me[k], sw[s].me[0]);
            // VQEs without a row, such as "--", are skipped. With CH1 and CH2 at 16:9 and CH3 and
            // CH4 at 4:3, a VQE makes the line "Independ" when four channels count, and has no
            // effect when only two do.
            for (const auto &name : ALine[r].vqe) {
                const int v = vqeaspect_row(name);
                if (v < 0)
                    continue;
                const int last = aspect_vqe_two_channel_counted(name) ? 1 : 3;
                for (int c = 1; c <= last; c++)
                    independ = independ || !eq(vq[v].ch[c], vq[v].ch[0]);
            }
            set(out.aspect, independ ? "Independ" : sw[s].me[0]);
        }
    }
}

// A tally of one aspect row: the unit's name and its F aspects; fewer
// fields or an unknown unit are ignored. An edited aspect "--" takes the
// reported one.
template <typename Entry, size_t N, size_t F>
static int aspect_row_tly(Entry (&edit)[N], Entry (&tly)[N], int max, char (Entry::*cells)[F][8], const char *value)
{
    Split s(value, static_cast<int>(F) + 1);
    if (s.n < static_cast<int>(F) + 1)
        return -1;
    int r = -1;
    for (int i = 0; i < max && r < 0; i++)
        if (eq(edit[i].name, s.f[0]))
            r = i;
    if (r < 0)
        return -1;
    set(tly[r].name, s.f[0]);
    // Each aspect follows the report on its own, so one edited cell does not hold back its
    // neighbours.
    for (size_t k = 0; k < F; k++)
        follow((edit[r].*cells)[k], (tly[r].*cells)[k], s.f[k + 1]);
    for (size_t k = 0; k < F; k++)
        if ((edit[r].*cells)[k][0] == '-')
            set((edit[r].*cells)[k], (tly[r].*cells)[k]);
    // Both copies of the overall aspect are brought up to date, but no diff runs here; the marks
    // change when a diff function is next called.
    aline_aspect_complete();
    return 0;
}

int swraspect_list_tly(const char *value)
{
    return aspect_row_tly(SwrAspect, SwrAspect_tly, SwrAspectMax, &SwrAspectEntry::me, value);
}

int vqeaspect_list_tly(const char *value)
{
    return aspect_row_tly(VqeAspect, VqeAspect_tly, VqeAspectMax, &VqeAspectEntry::ch, value);
}

int aline_diff()
{
    ALine_Chg = 0;
    std::memset(ALineStat, 0, sizeof ALineStat);
    // Only the overall aspect is compared; the switcher and VQE names of a line are not editable
    // here.
    for (int r = 0; r < ALineMax && r < static_cast<int>(std::size(ALine)); r++)
        if (!eq(ALine[r].aspect, ALine_tly[r].aspect)) {
            ALineStat[r][5] = 3;
            ALine_Chg = 1;
        }
    return ALine_Chg;
}

int swraspect_diff()
{
    SwrAspect_Chg = 0;
    std::memset(SwrAspectStat, 0, sizeof SwrAspectStat);
    for (int r = 0; r < SwrAspectMax; r++)
        for (int k = 0; k < 5; k++)
            if (!eq(SwrAspect[r].me[k], SwrAspect_tly[r].me[k])) {
                SwrAspectStat[r][k + 1] = 3;
                SwrAspect_Chg = 1;
            }
    return SwrAspect_Chg;
}

int vqeaspect_diff()
{
    VqeAspect_Chg = 0;
    std::memset(VqeAspectStat, 0, sizeof VqeAspectStat);
    for (int r = 0; r < VqeAspectMax; r++) {
        // CH3 and CH4 are left out where they do not count, so a difference there neither marks a
        // cell nor raises VqeAspect_Chg.
        const int n = aspect_vqe_two_channel_counted(VqeAspect[r].name) ? 2 : 4;
        for (int k = 0; k < n; k++)
            if (!eq(VqeAspect[r].ch[k], VqeAspect_tly[r].ch[k])) {
                VqeAspectStat[r][k + 1] = 3;
                VqeAspect_Chg = 1;
            }
    }
    return VqeAspect_Chg;
}

static void aline_apply(int r, const char *value, int vqes)
{
    set(ALine[r].aspect, value);
    // "Independ" is a result, not an aspect that can be given to a unit, so only the overall cell
    // takes it. Any other value is written to all five switcher aspects and to all four channels
    // of the first `vqes` VQEs.
    if (eq(value, "Independ"))
        return;
    const int s = swraspect_row(ALine[r].name);
    if (s >= 0)
        for (auto &me : SwrAspect[s].me)
            set(me, value);
    for (int k = 0; k < vqes; k++) {
        const int v = vqeaspect_row(ALine[r].vqe[k]);
        if (v >= 0)
            for (auto &ch : VqeAspect[v].ch)
                set(ch, value);
    }
}

int aline_aspect_sel(const char *value)
{
    if (!selected(ALineSelect, ALineMax))
        return -1;
    // On a dual-link system outside 6444X the lines must agree, so all of them take the value.
    // Otherwise only the selected one does, reaching four VQEs instead of two on a 6444X system
    // with 1080P 3G.
    if (isDualProc_DualLink() && !SysConf6444X) {
        for (int r = 0; r < ALineMax; r++)
            aline_apply(r, value, 2);
    } else {
        aline_apply(ALineSelect, value, SysConf6444X && is1080P_3G() ? 4 : 2);
    }
    // All three diffs are needed, because one overall choice can change cells in all three tables.
    // The overall aspect is not worked out again here, so a chosen "Independ" stays.
    aline_diff();
    swraspect_diff();
    vqeaspect_diff();
    return 0;
}

int swraspect_field_sel(int field, const char *value)
{
    if (!selected(SwrAspectSelect, SwrAspectMax) || field < 0 || field > 4)
        return -1;
    // A dual-link system gets the same aspect in this field on every switcher. vqeaspect_ch_sel
    // has no such rule and changes the selected VQE alone.
    if (isDualProc_DualLink()) {
        for (int r = 0; r < SwrAspectMax; r++)
            set(SwrAspect[r].me[field], value);
    } else {
        set(SwrAspect[SwrAspectSelect].me[field], value);
    }
    aline_aspect_complete();
    aline_diff();
    swraspect_diff();
    return 0;
}

int vqeaspect_ch_sel(int ch, const char *value)
{
    if (!selected(VqeAspectSelect, VqeAspectMax) || ch < 0 || ch > 3)
        return -1;
    set(VqeAspect[VqeAspectSelect].ch[ch], value);
    aline_aspect_complete();
    aline_diff();
    vqeaspect_diff();
    return 0;
}

int aline_clear_sel()
{
    for (int r = 0; r < ALineMax; r++)
        set(ALine[r].aspect, ALine_tly[r].aspect);
    for (int r = 0; r < SwrAspectMax; r++)
        for (int k = 0; k < 5; k++)
            set(SwrAspect[r].me[k], SwrAspect_tly[r].me[k]);
    for (int r = 0; r < VqeAspectMax; r++)
        for (int k = 0; k < 4; k++)
            set(VqeAspect[r].ch[k], VqeAspect_tly[r].ch[k]);
    // Comes after the single aspects are restored, since it derives the overall aspect from them,
    // and before the diffs, which then find both copies in agreement.
    aline_aspect_complete();
    aline_diff();
    swraspect_diff();
    vqeaspect_diff();
    return 0;
}

int aline_execute_send()
{
    // Sends every row, changed or not, and all four channels of a VQE even where only two count.
    // The field order is the one the report handlers read: name first, then the aspects.
    for (int r = 0; r < SwrAspectMax; r++) {
        const SwrAspectEntry &s = SwrAspect[r];
        Net_SendCommandFormat("put Engineering Setup@System@Format@Switcher Aspect#%s,%s,%s,%s,%s,%s", s.name, s.me[0],
                              s.me[1], s.me[2], s.me[3], s.me[4]);
    }
    for (int r = 0; r < VqeAspectMax; r++) {
        const VqeAspectEntry &v = VqeAspect[r];
        Net_SendCommandFormat("put Engineering Setup@System@Format@VQE Aspect#%s,%s,%s,%s,%s", v.name, v.ch[0], v.ch[1],
                              v.ch[2], v.ch[3]);
    }
    return 0;
}

void SysConfigModel_Reset()
{
    // Puts every table, count, selection and flag back to its starting value, with selections at
    // -1 because 0 would be a valid row. State added to this model has to be reset here as well,
    // or it would carry over.
    std::memset(SysConfPnl, 0, sizeof SysConfPnl);
    std::memset(SysConfPnl_tly, 0, sizeof SysConfPnl_tly);
    std::memset(SysConfSwr, 0, sizeof SysConfSwr);
    std::memset(SysConfSwr_tly, 0, sizeof SysConfSwr_tly);
    SysConfPnlMax = SysConfSwrMax = 0;
    SysConfPnlSelect = SysConfSwrSelect = -1;
    SysConfSwrNext = SysConf_FMDataPortChg = SysConf6444X = 0;
    SysConfSYS_RefPnlActiveLineOld = SysConfSYS_TargetSwrTypeOld = 0;
    std::memset(SysConfPnlStat, 0, sizeof SysConfPnlStat);
    std::memset(SysConfSwrStat, 0, sizeof SysConfSwrStat);
    std::memset(Format, 0, sizeof Format);
    std::memset(Format_tly, 0, sizeof Format_tly);
    FormatMax = Format_Chg = 0;
    FormatSelect = -1;
    std::memset(VideoFormatPNLCmd, 0, sizeof VideoFormatPNLCmd);
    std::memset(FormatStat, 0, sizeof FormatStat);
    std::memset(ALine, 0, sizeof ALine);
    std::memset(ALine_tly, 0, sizeof ALine_tly);
    std::memset(SwrAspect, 0, sizeof SwrAspect);
    std::memset(SwrAspect_tly, 0, sizeof SwrAspect_tly);
    std::memset(VqeAspect, 0, sizeof VqeAspect);
    std::memset(VqeAspect_tly, 0, sizeof VqeAspect_tly);
    ALineMax = SwrAspectMax = VqeAspectMax = 0;
    ALineSelect = SwrAspectSelect = VqeAspectSelect = -1;
    ALine_Chg = SwrAspect_Chg = VqeAspect_Chg = 0;
    std::memset(ALineStat, 0, sizeof ALineStat);
    std::memset(SwrAspectStat, 0, sizeof SwrAspectStat);
    std::memset(VqeAspectStat, 0, sizeof VqeAspectStat);
}
