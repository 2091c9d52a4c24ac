// The utility command catalogue, the output commands and their sources,
// the link-B rule and the register recall texts of the Prefs/Utility
// assignment pages.
#include "qx2/pages/engsetup/prefs/util_catalogue.h"

#include "qx2/objects/objects.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Builds two tables of utility codes and names, one for commands and one for tallies, and names
// the 48 output rows in both after the source each output carries. PrefsCatalogue_Reset fills the
// tables at start-up; prefsassign_utility_cmdlist_init then marks the commands to show for the
// system type and current page. Output assignments and source names come in separate
// notifications, and whichever comes second renames the output rows. For a command that needs a
// GPI number, prefs_gpi_kind and prefs_gpi_start set the state from which prefs_set_code picks the
// code.
UtilityCmdRec UtilityCmd[kUtilityCmds + 1];
// Rows 0-56 repeat UtilityCmd in the same order, so one index serves both tables for the outputs.
// Further down the tables differ, since here each GPI test fire has its own row.
UtilityTallyRec UtilityTally[kUtilityTallies + 1];
// 8, 8 and 50 GPI rows, each table closed by a row of code 0 that ends the searches.
UtilityTallyRec UtilSwrGPICmd[9], UtilPnlGPICmd[9], UtilDcuGPICmd[51];
// The rows of outputs 1 and 48, codes 256 and 303: nine fixed rows come first, so 9 + 48 - 1 = 56.
// SToffset counts the shown rows ahead of them.
int UtlOutputStartIdx = 9, UtlOutputEndIdx = 56, SToffset = 0;
OutAssignRec OutAssignCmd[48];
// The first index is the second flag of an assignment: table 1 holds the sources notified with 9
// in their third field, table 0 the others. The same number may stand in both.
OutSourceRec OutSourceCmd[2][256];
int32_t OutSourceCmdMax[2];
// Selects which LinkB_PrefsTable rows count, by a bit test on their mask. At the start value 1 the
// rows with mask 2 do not match.
uint8_t LinkB_Mask = 1;
RegCmdRec MacroCmd[250];
RegCmdRec ShotboxCmd[99];
// UtlGpiMode is 1 SWR, 2 Panel, 3 DCU, or 0 when the code comes from the command list. UtlGpiNo
// counts from 0 and has to stay below UtlGpiMax.
int UtlGpiMode = 0, UtlGpiNo = 0, UtlGpiMax = 8;
int UtlActionMode = 0, Key2BusActionMode = 0, UtlMenuShortCutSelect = 0;

const LinkBPrefsRec LinkB_PrefsTable[26] = {
    {"114", 1}, {"115", 1}, {"116", 1}, {"117", 1}, {"118", 1}, {"119", 1}, {"120", 1}, {"121", 1}, {"123", 1},
    {"125", 1}, {"89", 2},  {"90", 2},  {"91", 2},  {"92", 2},  {"93", 2},  {"94", 2},  {"95", 2},  {"96", 2},
    {"97", 1},  {"98", 1},  {"99", 1},  {"100", 1}, {"101", 1}, {"102", 1}, {"103", 1}, {"104", 1},
};

namespace {

struct Named {
    int code;
    const char *name;
};
// The fixed rows before and after the 48 output commands.
constexpr Named kCmdHead[9] = {
    {1, "SWR Remote1 Enbl"},      {2, "SWR Remote2 Enbl"},      {3, "SWR Remote3 Enbl"},
    {4, "SWR Remote4 Enbl"},      {5, "VQE1 Editor Port Enbl"}, {6, "VQE2 Editor Port Enbl"},
    {10, "VQE3 Editor Port Enbl"}, {11, "VQE4 Editor Port Enbl"}, {7, "2nd System Enbl"},
};
constexpr Named kCmdFm[6] = {{512, "FM Src1 Frame Freeze"}, {513, "FM Src1 Field Freeze"}, {514, "FM Src1 Freeze Off"},
                             {515, "FM Src2 Frame Freeze"}, {516, "FM Src2 Field Freeze"}, {517, "FM Src2 Freeze Off"}};
constexpr Named kCmdGpiEnbl[6] = {{768, "SWR GPI Enbl"},  {769, "VQE1 GPI Enbl"}, {770, "VQE2 GPI Enbl"},
                                  {772, "VQE3 GPI Enbl"}, {773, "VQE4 GPI Enbl"}, {771, "Panel GPI Enbl"}};
// The '?' is what prefs_gpi_kind looks for, and the first letter tells it the kind. Each code is
// the first of its block: 1024-1031, 1032-1039 and 1040-1089.
constexpr Named kCmdTestFire[3] = {{1024, "SWR GPI ? Test Fire"}, {1032, "Panel GPI ? Test Fire"},
                                   {1040, "DCU GPI ? Test Fire"}};
constexpr Named kCmdTail[17] = {
    {1536, "Macro Attachment Enbl"}, {1537, "Macro Only Set"},   {1538, "Macro AT with Rate"},
    {1539, "Macro AT with A/B Bus"}, {1540, "Macro TL with Region"}, {1541, "Pre Macro"},
    {1542, "Post Macro"},            {1543, "Macro Take"},       {1544, "Macro Auto Ins"},
    {1545, "Macro Cancel"},          {1792, "VQE Override"},     {1793, "VQE Graphic"},
    {1794, "VQE Mon Key"},           {8, "System Manager Enbl"}, {9, "ZEK Editor Enbl"},
    {2307, "Inhibit Set"},           {2308, "Inhibit All Clear"},
};

// The callers pass the code just below the block plus n, so n = 5 of the DCU gives 1039 + 5 =
// 1044, "DCU GPI5 Test Fire".
UtilityTallyRec gpi_row(int code, const char *kind, int n)
{
    UtilityTallyRec r{};
    r.code = code;
    char name[64];
    std::snprintf(name, sizeof name, "%s GPI%d Test Fire", kind, n);
    ktr_strncpy(r.name, name, sizeof r.name);
    return r;
}



// Clears the whole row first, so shown and listno start at 0, and moves i on to the next free row.
void put_cmd(int &i, int code, const char *name)
{
    UtilityCmd[i] = {};
    UtilityCmd[i].code = code;
    ktr_strncpy(UtilityCmd[i].name, name, sizeof UtilityCmd[i].name);
    i++;
}

void put_tally(int &i, int code, const char *name)
{
    UtilityTally[i] = {};
    UtilityTally[i].code = code;
    ktr_strncpy(UtilityTally[i].name, name, sizeof UtilityTally[i].name);
    i++;
}

// Runs the reset during static initialisation, as the tables are defined empty and lookups by code
// would find nothing.
struct Init {
    Init() { PrefsCatalogue_Reset(); }
} init;

bool type_is(int t) { return SYS_TargetSwrType == t; }

// Names output out (1-48) "%s ST" after a source, in both tables.
void name_output(int out, const char *source)
{
    // At most 24 characters of the source, " ST" and the end mark make 28, which fits in 32.
    char text[32];
    std::snprintf(text, sizeof text, "%.24s ST", source);
    ktr_strncpy(UtilityCmd[UtlOutputStartIdx + out - 1].name, text, sizeof UtilityCmd[0].name);
    ktr_strncpy(UtilityTally[UtlOutputStartIdx + out - 1].name, text, sizeof UtilityTally[0].name);
}

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }

} // namespace


int prefs_duallink()
{
    // && binds tighter than ||, so 3D mode 1 counts as dual link whatever the active line is.
    return (SYS_RefPnlActiveLine == 6 && isSingleProc_DualLink()) || SYS_3DMode == 1 ? 1 : 0;
}

int prefs_narrow() { return prefs_duallink() || type_is(256) ? 1 : 0; }

// out counts from 1. Nothing is hidden unless the system is narrow; then either the even outputs
// go (3D mode with the connector pair) or those above 24.
int prefs_output_hidden(int out)
{
    if (!prefs_narrow())
        return 0;
    // The Key2/4 Bus page leaves out the outputs above 24 in 3D mode too.
    if (SYS_3DMode == 1 && SYS_ConnectorPair == 1 && GL_NowPage != 0x73240002)
        return out % 2 == 0 ? 1 : 0;
    return out > 24 ? 1 : 0;
}

// Returns the row, or -1. The search stops at the row of code 0, so code 0 itself is never found.
int prefsassign_utility_get_cmdindex(int code)
{
    for (int i = 0; i < kUtilityCmds && UtilityCmd[i].code; i++)
        if (UtilityCmd[i].code == code)
            return i;
    return -1;
}

// Works on UtilityTally and on the three GPI tables alike. There is no length limit, so the table
// passed in must end with a row of code 0.
int prefsassign_utility_get_tallyindex(int code, const UtilityTallyRec *table)
{
    if (!table)
        return -1;
    for (int i = 0; table[i].code; i++)
        if (table[i].code == code)
            return i;
    return -1;
}

// 1 when the command must not be offered. The answer depends on GL_NowPage as well as the system
// type, so it can change from page to page.
int prefsassign_utility_is_forbiddance(int code)
{
    const bool big = type_is(512) || type_is(1024);
    switch (code) {
    case 1:
    case 2:
    case 1794:
        if (type_is(256))
            return 1;
        break;
    case 7:
        if (big)
            return 1;
        break;
    case 10:
    case 11:
    case 772:
    case 773:
        if (!big)
            return 1;
        break;
    case 8:
    case 2307:
    case 2308:
        if (GL_NowPage == 0x73240001 || GL_NowPage == 0x73240002)
            return 1;
        break;
    default: break;
    }
    // Codes 280-303 are outputs 25-48, as the code is 255 + out.
    return in(code, 280, 303) && prefs_narrow() ? 1 : 0;
}

int prefsassign_utility_is_tly_forbiddance(int code)
{
    // A code without a tally row is refused before the system rules are asked.
    if (prefsassign_utility_get_tallyindex(code, UtilityTally) < 0)
        return 1;
    return prefsassign_utility_is_forbiddance(code);
}

// Sets the shown flags, which a reset leaves at 0, so it has to run after PrefsCatalogue_Reset and
// again when the system type or page changes. Codes 3, 4, 256 and 303 must stay in the table,
// since their indexes are used without a test.
int prefsassign_utility_cmdlist_init()
{
    UtlOutputStartIdx = prefsassign_utility_get_cmdindex(256);
    UtlOutputEndIdx = prefsassign_utility_get_cmdindex(303);
    for (int i = 0; i < kUtilityCmds; i++)
        UtilityCmd[i].shown = prefsassign_utility_is_forbiddance(UtilityCmd[i].code) ? 0 : 1;
    const int r3 = prefsassign_utility_get_cmdindex(3), r4 = prefsassign_utility_get_cmdindex(4);
    // Type 256 hides codes 1 and 2, so codes 3 and 4 take over the names of Remote1 and Remote2.
    // Those are read from the tally table, which keeps its fixed texts.
    ktr_strncpy(UtilityCmd[r3].name, type_is(256) ? UtilityTally[0].name : "SWR Remote3 Enbl", sizeof UtilityCmd[r3].name);
    ktr_strncpy(UtilityCmd[r4].name, type_is(256) ? UtilityTally[1].name : "SWR Remote4 Enbl", sizeof UtilityCmd[r4].name);
    SToffset = 0;
    // Type 512, for example, hides only code 7 of the nine head rows, which gives 8; type 256
    // hides 1, 2, 10 and 11, which gives 5.
    for (int i = 0; i < UtlOutputStartIdx; i++)
        SToffset += UtilityCmd[i].shown;
    return UtilityCmd[UtlOutputStartIdx].shown ? 0 : -1;
}

// index counts outputs from 0, so an odd index is an even output. In dual link, 1 means the
// output's source is in LinkB_PrefsTable with a bit of LinkB_Mask set: source "114" gives 1 at
// mask 1, "89" gives 0.
int isLinkB_PrefsList(int index)
{
    if (!prefs_duallink() || !in(index, 0, 47))
        return 0;
    if (SYS_3DMode == 1 && SYS_ConnectorPair == 1) {
        if (index % 2 == 1)
            return 0;
    } else if (index > 23) {
        return 0;
    }
    // Table numbers refer to source table 0 only, so an assignment from table 1 is never link B.
    if (OutAssignCmd[index].second)
        return 0;
    for (const LinkBPrefsRec &r : LinkB_PrefsTable)
        if (!std::strcmp(r.source, OutAssignCmd[index].source))
            return (r.mask & LinkB_Mask) ? 1 : 0;
    return 0;
}

// Writes, for example, "Macro 12 Recall", or the register's name in place of the number when
// GL_RegNameDisplay is set. A number out of range gives -1; any other kind gives 0. In both cases
// dst is left as it was.
int prefsassign_regname_setdata(char *dst, int size, int number, int kind)
{
    char text[32];
    if (kind == 3) {
        if (!in(number, 1, 250))
            return -1;
        if (GL_RegNameDisplay)
            std::snprintf(text, sizeof text, "Macro %s Rcl", MacroCmd[number - 1].name);
        else
            std::snprintf(text, sizeof text, "Macro %d Recall", number);
    } else if (kind == 4) {
        if (!in(number, 1, 99))
            return -1;
        if (GL_RegNameDisplay)
            std::snprintf(text, sizeof text, "Shtbx %s Rcl", ShotboxCmd[number - 1].name);
        else
            std::snprintf(text, sizeof text, "Shotbox %d Recall", number);
    } else {
        return 0;
    }
    ktr_strncpy(dst, text, static_cast<unsigned>(size));
    return 0;
}

// Register numbers count from 1, the cache lookups and table rows from 0. A register without a
// name gets an empty text.
void prefs_regname_fill()
{
    for (int n = 1; n <= 250; n++) {
        ktr_strncpy(MacroCmd[n - 1].number, NumStr(static_cast<unsigned>(n)), sizeof MacroCmd[0].number);
        const char *name = Register_Name_Macro(0, n - 1);
        ktr_strncpy(MacroCmd[n - 1].name, name ? name : "", sizeof MacroCmd[0].name);
    }
    for (int n = 1; n <= 99; n++) {
        ktr_strncpy(ShotboxCmd[n - 1].number, NumStr(static_cast<unsigned>(n)), sizeof ShotboxCmd[0].number);
        const char *name = Register_Name_Shotbox(0, n - 1);
        ktr_strncpy(ShotboxCmd[n - 1].name, name ? name : "", sizeof ShotboxCmd[0].name);
    }
}

// The fields are output, source and a table mark, where 9 means table 1. Returns -1 on a wrong
// field count, -2 on an output outside 1-48, else 0, also when no name could be set.
int prefs_output_outlist(const char *value, void (*refresh)(const char *source, const char *text))
{
    char buf[128];
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *f[4];
    if (SplitVars(buf, f, 4) != 3)
        return -1;
    const int out = std::atoi(f[0]);
    if (!in(out, 1, 48))
        return -2;
    OutAssignRec &a = OutAssignCmd[out - 1];
    ktr_strncpy(a.source, f[1], sizeof a.source);
    a.second = std::atoi(f[2]) == 9 ? 1 : 0;
    // The assignment is stored by now even for a hidden output; only its name and the refresh are
    // left out.
    if (prefs_output_hidden(out))
        return 0;
    const int t = a.second;
    // If the source is not listed yet, the old name stays until prefs_output_srclist brings the
    // source and finds this assignment.
    for (int r = 0; r < OutSourceCmdMax[t]; r++)
        if (!std::strcmp(OutSourceCmd[t][r].number, a.source)) {
            name_output(out, OutSourceCmd[t][r].name);
            if (refresh && a.source[0])
                refresh(a.source, UtilityTally[UtlOutputStartIdx + out - 1].name);
            break;
        }
    return 0;
}

// Returns 1 for "KILL", 0 when a source was stored, -1 on a wrong field count and -2 when the
// table is full. A known number is renamed in place, a new one is appended.
int prefs_output_srclist(const char *value, void (*refresh)(const char *source, const char *text),
                         bool *stopped_even)
{
    if (stopped_even)
        *stopped_even = false;
    if (value && !std::strcmp(value, "KILL")) {
        // Only the counts are cleared; searches stop at the count, so the old rows are no longer
        // seen.
        OutSourceCmdMax[0] = OutSourceCmdMax[1] = 0;
        return 1;
    }
    char buf[128];
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *f[4];
    if (SplitVars(buf, f, 4) != 3)
        return -1;
    const int t = std::atoi(f[2]) == 9 ? 1 : 0;
    char number[4];
    ktr_strncpy(number, f[0], sizeof number);
    int r = 0;
    while (r < OutSourceCmdMax[t] && std::strcmp(OutSourceCmd[t][r].number, number))
        r++;
    // Reaching 256 means all rows are in use and none matches. The test has to come before the
    // count grows and the row is written.
    if (r == 256)
        return -2;
    if (r == OutSourceCmdMax[t])
        OutSourceCmdMax[t]++;
    OutSourceRec &s = OutSourceCmd[t][r];
    ktr_strncpy(s.number, number, sizeof s.number);
    ktr_strncpy(s.name, f[1], sizeof s.name);
    struct Pvw {
        int lo, hi, me;
        const char *from, *to;
    };
    static constexpr Pvw kPvw[4] = {{83, 88, 1, "M/E-1 PVW", "M/E-1 PVW1"},
                                    {91, 96, 2, "M/E-2 PVW", "M/E-2 PVW1"},
                                    {99, 104, 3, "M/E-3 PVW", "M/E-3 PVW1"},
                                    {108, 113, 0, "P/P PVW", "P/P PVW1"}};
    const int n = std::atoi(number);
    // Renames only on an exact match of the text, and only for a number in the range belonging to
    // that M/E or P/P. Source 85 named "M/E-1 PVW" becomes "M/E-1 PVW1" if isMP2SettingME(1) is 1.
    for (const Pvw &p : kPvw)
        if (in(n, p.lo, p.hi) && isMP2SettingME(p.me) == 1 && !std::strcmp(s.name, p.from))
            ktr_strncpy(s.name, p.to, sizeof s.name);
    if (prefs_duallink() && t == 0 && !std::strcmp(s.name, "VQE Monitor Video"))
        ktr_strncpy(s.name, "VQE Monitor", sizeof s.name);
    // Covers the case where the assignment came first, and later changes of a source's name. One
    // source may feed several outputs, so the scan goes on after a match.
    for (int out = 1; out <= 48; out++) {
        const OutAssignRec &a = OutAssignCmd[out - 1];
        if (a.second != t || std::strcmp(a.source, s.number))
            continue;
        // When the outputs above 24 are hidden, all later ones are too, so stopping loses nothing.
        // With the 3D connector pair the stop is also reported through stopped_even, which holds
        // back the refresh below.
        if (prefs_output_hidden(out)) {
            if (stopped_even && SYS_3DMode == 1 && SYS_ConnectorPair == 1)
                *stopped_even = true;
            break;
        }
        name_output(out, s.name);
    }
    if (refresh && !(stopped_even && *stopped_even)) {
        char text[32];
        std::snprintf(text, sizeof text, "%.24s ST", s.name);
        refresh(s.number, text);
    }
    return 0;
}

// Expects four fields, with the register number first and the name third. Returns the number,
// 1-250, so the caller knows which register changed, or -1.
int prefs_macro_name(const char *value)
{
    char buf[256];
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *f[5];
    if (SplitVars(buf, f, 5) != 4)
        return -1;
    const int n = std::atoi(f[0]);
    if (!in(n, 1, 250))
        return -1;
    ktr_strncpy(MacroCmd[n - 1].name, f[2], sizeof MacroCmd[0].name);
    return n;
}

// Like prefs_macro_name, but with 43 fields, the name second and numbers 1-99; the larger buffer
// is for the longer message.
int prefs_shotbox_name(const char *value)
{
    char buf[2048];
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *f[44];
    if (SplitVars(buf, f, 44) != 43)
        return -1;
    const int n = std::atoi(f[0]);
    if (!in(n, 1, 99))
        return -1;
    ktr_strncpy(ShotboxCmd[n - 1].name, f[1], sizeof ShotboxCmd[0].name);
    return n;
}

// The order of the blocks fixes the row numbers: the head rows and the 48 outputs must come first,
// or UtlOutputStartIdx and the index shared with UtilityTally no longer hold.
void PrefsCatalogue_Reset()
{
    int i = 0;
    for (const Named &n : kCmdHead)
        put_cmd(i, n.code, n.name);
    for (int out = 1; out <= 48; out++)
        put_cmd(i, 255 + out, "");
    for (const Named &n : kCmdFm)
        put_cmd(i, n.code, n.name);
    for (const Named &n : kCmdGpiEnbl)
        put_cmd(i, n.code, n.name);
    for (const Named &n : kCmdTestFire)
        put_cmd(i, n.code, n.name);
    for (const Named &n : kCmdTail)
        put_cmd(i, n.code, n.name);
    UtilityCmd[i] = {};
    int t = 0;
    // 9 head rows and 48 outputs make 57.
    for (int r = 0; r < 57; r++)
        put_tally(t, UtilityCmd[r].code, UtilityCmd[r].name);
    for (const Named &n : kCmdFm)
        put_tally(t, n.code, n.name);
    put_tally(t, 518, "FM Store");
    for (const Named &n : kCmdGpiEnbl)
        put_tally(t, n.code, n.name);
    for (int n = 1; n <= 8; n++) {
        UtilSwrGPICmd[n - 1] = gpi_row(1023 + n, "SWR", n);
        UtilPnlGPICmd[n - 1] = gpi_row(1031 + n, "Panel", n);
    }
    for (int n = 1; n <= 50; n++)
        UtilDcuGPICmd[n - 1] = gpi_row(1039 + n, "DCU", n);
    // The end rows must be in place before the loop below, which copies until it meets code 0.
    UtilSwrGPICmd[8] = UtilPnlGPICmd[8] = UtilDcuGPICmd[50] = {};
    for (const auto *table : {UtilSwrGPICmd, UtilPnlGPICmd, UtilDcuGPICmd})
        for (int r = 0; table[r].code; r++)
            put_tally(t, table[r].code, table[r].name);
    put_tally(t, 1090, "P-Bus TL Test Fire");
    put_tally(t, 1091, "GPI TL Test Fire");
    put_tally(t, 1092, "DDR/VTR TL Test Fire");
    for (int k = 0; k < 16; k++) {
        char name[40];
        std::snprintf(name, sizeof name, "P-Bus Trigger %d", k);
        put_tally(t, 1280 + k, name);
    }
    for (const Named &n : kCmdTail)
        put_tally(t, n.code, n.name);
    UtilityTally[t] = {};
    UtlOutputStartIdx = 9;
    UtlOutputEndIdx = 56;
    SToffset = 0;
    for (auto &a : OutAssignCmd)
        a = {};
    for (auto &table : OutSourceCmd)
        for (auto &s : table)
            s = {};
    OutSourceCmdMax[0] = OutSourceCmdMax[1] = 0;
    LinkB_Mask = 1;
    for (auto &m : MacroCmd)
        m = {};
    for (auto &s : ShotboxCmd)
        s = {};
    UtlGpiMode = UtlGpiNo = 0;
    UtlGpiMax = 8;
    UtlActionMode = Key2BusActionMode = UtlMenuShortCutSelect = 0;
}

// Returns 0 for a text without '?', which needs no GPI number, and -1 for an unknown first letter;
// count is written only for kinds 1-3.
int prefs_gpi_kind(const char *text, int *count)
{
    if (!text || !std::strchr(text, '?'))
        return 0;
    switch (text[0]) {
    case 'S': *count = 8; return 1;
    case 'P': *count = 8; return 2;
    case 'D': *count = 50; return 3;
    default: return -1;
    }
}

// mode and count must belong together, as prefs_gpi_kind gives them, because prefs_set_code checks
// UtlGpiNo against this count alone. The knob starts at 1 and UtlGpiNo at 0, both meaning the
// first GPI.
void prefs_gpi_start(int mode, int count)
{
    UtlGpiMode = mode;
    UtlGpiMax = count;
    NB_SetMinMax(4, 1, count);
    NB_SetVar(4, 1);
    UtlGpiNo = 0;
}

// In a GPI mode s is ignored: mode 3 with UtlGpiNo 4 gives 1044. Otherwise s is a list position
// from 0, matched against listno, which counts from 1. 0 means no command.
int prefs_set_code(int s)
{
    const UtilityTallyRec *gpi[4] = {nullptr, UtilSwrGPICmd, UtilPnlGPICmd, UtilDcuGPICmd};
    if (in(UtlGpiMode, 1, 3))
        return in(UtlGpiNo, 0, UtlGpiMax - 1) ? gpi[UtlGpiMode][UtlGpiNo].code : 0;
    for (int i = 0; i < kUtilityCmds; i++)
        if (UtilityCmd[i].listno == s + 1)
            return UtilityCmd[i].code;
    return 0;
}
