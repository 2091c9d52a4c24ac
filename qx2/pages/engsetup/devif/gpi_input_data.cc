// The GPI input actions: the action tables, the table a stored action
// belongs to, its display name, the port notification, the system format
// of level actions and the put line of Action Set.
#include "qx2/pages/engsetup/devif/gpi_input.h"

#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Translates GPI input port settings between their wire form, four hexadecimal fields, and records
// that a page can show and edit. A notification is parsed into a copy of the port, its kind and
// target pick an action table and a row in it, the row gives the display name, and the copy is
// then stored. The put line goes the other way, from an edited record and its row. A table's
// address also tells which target it belongs to, so lookups compare pointers and not contents.
GpiInputPort PnlGpiIn[8], TmpPnlGpiIn;
// Entries are filled from the front and the first null row ends the list. The longest table shows
// 48 rows, so 49 entries leave one null behind them.
GpiActionEntry PnlGpiInAct[49];
GpiInputActionRow *TmpPnlGpiInActList = nullptr;
// PnlGpiInNowLine1 is an index from 0 to 7, while the port number in paths and on the knob is one
// higher. A source number of 0 means none.
int PnlGpiInNowLine1 = 0, PnlGpiSrcNowNum = 0, PnlGpiAuxNowNum = 0;
const KnobDef *PnlGpiInNowKnob = nullptr;
GpiInputSrc PnlGpiInputSrc[81], PnlGpiInputSrcdisp;
// The index is the trigger code of the first wire field, so the order is fixed: 2 is _RISING. The
// trigger buttons send these same strings, and the page finds the code by comparing them.
const char *const PnlGpiInTrigStr[5] = {"NOP", "_LEVEL", "_RISING", "_FALLING", "_ANY"};
// A single space in a frame buffer marks a unit whose format has not been reported since the page
// opened.
char SWRFrame[64], VQE1Frame[64], VQE2Frame[64], SWRLine[64], VQE1Line[64], VQE2Line[64];
const char *const KTR_6444X_Nothing_str[10] = {"Custom 1", "Custom 2", "Custom 3", "Custom 4", "Custom 5",
                                               "Custom 6", "Custom 7", "Custom 8", "Custom 9", "Custom 10"};

// numkind tells which number replaces the ? in the name: 0 none, 1 for 1-99, 2 for 1-4, 5 for
// 1-399, 9 for 1-16 and 10 for 1-250. The last two values are the flag for an aux bus plus source,
// and the shown flag.
#define GPI_ROW(kind, name, target, numkind) {kind, name, target, numkind, 0, 1}
// A hidden row is left out of the action list and skipped by get_actpoint, so a port holding such
// an action gets no row name.
#define GPI_HIDDEN(kind, name, target) {kind, name, target, 0, 0, 0}
// Loops over a table stop at kind -1 and not at a count, so each table has to end with this row.
// Kind 0 cannot mark the end because it is No Action.
#define GPI_END {-1, "", 0, 0, 0, 0}

// The bank tables of a mix/effect bank whose targets start at base.
#define GPI_ME_ROWS(base)                                                                                          \
    GPI_ROW(0x02, "Cut", base + 0x10, 0), GPI_ROW(0x02, "Sub Cut", base + 0x30, 0),                                \
        GPI_ROW(0x01, "Auto Trans", base + 0x10, 0), GPI_ROW(0x01, "Sub Auto Trans", base + 0x30, 0),              \
        GPI_ROW(0x02, "K1 CUT", base + 0x11, 0), GPI_ROW(0x02, "K2 CUT", base + 0x12, 0),                          \
        GPI_ROW(0x02, "K3 CUT", base + 0x13, 0), GPI_ROW(0x02, "K4 CUT", base + 0x14, 0),                          \
        GPI_ROW(0x01, "K1 Auto Trans", base + 0x11, 0), GPI_ROW(0x01, "K2 Auto Trans", base + 0x12, 0),            \
        GPI_ROW(0x01, "K3 Auto Trans", base + 0x13, 0), GPI_ROW(0x01, "K4 Auto Trans", base + 0x14, 0),            \
        GPI_ROW(0x11, "K1 SS ? Rcl", base + 0x11, 2), GPI_ROW(0x11, "K2 SS ? Rcl", base + 0x12, 2),                \
        GPI_ROW(0x11, "K3 SS ? Rcl", base + 0x13, 2), GPI_ROW(0x11, "K4 SS ? Rcl", base + 0x14, 2),                \
        GPI_ROW(0x00, "No Action", 0, 0), GPI_END

// With base 0x200, Cut is kind 0x02 on target 0x210 and K3 Auto Trans is kind 0x01 on 0x213.
// bank_table undoes this by splitting a target into base and low byte.
GpiInputActionRow IN_SCU_ME1_notLevel_MP2[] = {GPI_ME_ROWS(0x200)};
GpiInputActionRow IN_SCU_ME2_notLevel_MP2[] = {GPI_ME_ROWS(0x300)};
GpiInputActionRow IN_SCU_ME3_notLevel_MP2[] = {GPI_ME_ROWS(0x400)};

// The two FTB rows have target 0, so their target cannot lead back to this table; get_actlist
// recognises them by the kinds 0x03 and 0x04.
GpiInputActionRow IN_SCU_PP_notLevel_MP2[] = {
    GPI_ROW(0x02, "Cut", 0x110, 0),
    GPI_ROW(0x02, "Sub Cut", 0x130, 0),
    GPI_ROW(0x01, "Auto Trans", 0x110, 0),
    GPI_ROW(0x01, "Sub Auto Trans", 0x130, 0),
    GPI_ROW(0x02, "DSK1 CUT", 0x111, 0),
    GPI_ROW(0x02, "DSK2 CUT", 0x112, 0),
    GPI_ROW(0x02, "DSK3 CUT", 0x113, 0),
    GPI_ROW(0x02, "DSK4 CUT", 0x114, 0),
    GPI_ROW(0x01, "DSK1 Auto Trans", 0x111, 0),
    GPI_ROW(0x01, "DSK2 Auto Trans", 0x112, 0),
    GPI_ROW(0x01, "DSK3 Auto Trans", 0x113, 0),
    GPI_ROW(0x01, "DSK4 Auto Trans", 0x114, 0),
    GPI_ROW(0x11, "DSK1 SS ? Rcl", 0x111, 2),
    GPI_ROW(0x11, "DSK2 SS ? Rcl", 0x112, 2),
    GPI_ROW(0x11, "DSK3 SS ? Rcl", 0x113, 2),
    GPI_ROW(0x11, "DSK4 SS ? Rcl", 0x114, 2),
    GPI_ROW(0x03, "FTB Auto Trans", 0, 0),
    GPI_ROW(0x04, "FTB Cut", 0, 0),
    GPI_ROW(0x00, "No Action", 0, 0),
    GPI_END,
};

// The Common/Setup rows up to the frame memories' clips.
#define GPI_CMN_HEAD                                                                                               \
    GPI_ROW(0x1A, "Master SS ? Rcl", 0, 1), GPI_ROW(0x10, "SS ? Rcl", 0, 1),                                       \
        GPI_ROW(0x1B, "Master Effect ? Rcl", 0, 1), GPI_ROW(0x0C, "Effect ? Rcl", 0, 5),                           \
        GPI_ROW(0x0D, "Effect ? Rcl & Run", 0, 5), GPI_ROW(0x09, "KF Run", 0, 0), GPI_ROW(0x0A, "KF Stop", 0, 0),  \
        GPI_ROW(0x0B, "KF Rewind", 0, 0), GPI_HIDDEN(0x1001, "Simul ON", 0), GPI_HIDDEN(0x1002, "Simul OFF", 0),   \
        GPI_HIDDEN(0x100, "Custom 1", 0), GPI_HIDDEN(0x101, "Custom 2", 0), GPI_HIDDEN(0x102, "Custom 3", 0),      \
        GPI_HIDDEN(0x103, "Custom 4", 0), GPI_HIDDEN(0x104, "Custom 5", 0), GPI_HIDDEN(0x105, "Custom 6", 0),      \
        GPI_HIDDEN(0x106, "Custom 7", 0), GPI_HIDDEN(0x107, "Custom 8", 0), GPI_HIDDEN(0x108, "Custom 9", 0),      \
        GPI_HIDDEN(0x109, "Custom 10", 0), GPI_ROW(0x20, "FM Src1 Field Freeze", 0x711, 0),                         \
        GPI_ROW(0x20, "FM Src2 Field Freeze", 0x712, 0), GPI_ROW(0x21, "FM Src1 Frame Freeze", 0x711, 0),          \
        GPI_ROW(0x21, "FM Src2 Frame Freeze", 0x712, 0), GPI_ROW(0x22, "FM Src1 Freeze Off", 0x711, 0),            \
        GPI_ROW(0x22, "FM Src2 Freeze Off", 0x712, 0), GPI_ROW(0x26, "FM Src1 Clip Record", 0x711, 0),             \
        GPI_ROW(0x27, "FM Src1 Clip Stop", 0x711, 0), GPI_ROW(0x26, "FM Src2 Clip Record", 0x712, 0),              \
        GPI_ROW(0x27, "FM Src2 Clip Stop", 0x712, 0)
// n is both turned into label text and added to 0x720, so it must be a plain digit: 3 gives the
// FM3 rows on target 0x723.
#define GPI_FM_CLIP(n)                                                                                             \
    GPI_ROW(0x23, "FM" #n " Clip Cueup", 0x720 + n, 0), GPI_ROW(0x24, "FM" #n " Clip Play", 0x720 + n, 0),         \
        GPI_ROW(0x25, "FM" #n " Clip Stop ", 0x720 + n, 0)
#define GPI_CMN_CLIPS                                                                                              \
    GPI_FM_CLIP(1), GPI_FM_CLIP(2), GPI_FM_CLIP(3), GPI_FM_CLIP(4), GPI_FM_CLIP(5), GPI_FM_CLIP(6), GPI_FM_CLIP(7), \
        GPI_FM_CLIP(8), GPI_ROW(0x14, "Shotbox ? Rcl", 0, 1), GPI_ROW(0x1C, "Macro Take", 0, 0),                    \
        GPI_ROW(0x17, "Macro ? Rcl", 0, 10)

// The aux row carries target 0x601 whichever bus is chosen. The bus is kept in the port's aux
// field and goes into the target only in the put line.
GpiInputActionRow IN_SCU_CMN_notLevel_rising_falling[] = {
    GPI_CMN_HEAD,
    GPI_CMN_CLIPS,
    {0x1D, "Aux ? O'ride Src ?", 0x601, 0, 1, 1},
    GPI_ROW(0x1F, "Prefs Button ?", 0, 9),
    GPI_ROW(0x00, "No Action", 0, 0),
    GPI_END,
};
// 30 head rows, 27 clip, shotbox and macro rows, 3 more and the end row make 61. Twelve are
// hidden, which leaves 48 to show; a longer table must still fit PnlGpiInAct with a null entry
// after it.
static_assert(sizeof IN_SCU_CMN_notLevel_rising_falling / sizeof IN_SCU_CMN_notLevel_rising_falling[0] == 61);

GpiInputActionRow IN_SCU_CMN_notLevel_any_nop[] = {
    GPI_CMN_HEAD,
    GPI_CMN_CLIPS,
    GPI_ROW(0x1F, "Prefs Button ?", 0, 9),
    GPI_ROW(0x00, "No Action", 0, 0),
    GPI_END,
};

// For level actions the kind is a class and not the code sent: 0x10FF covers the format codes,
// 0x100F the aspect codes and 0x1FFF the enable codes. 0x100F also occurs as a target, so the two
// columns must not be confused.
GpiInputActionRow IN_SCU_CMN_Level[] = {
    GPI_HIDDEN(0x10FF, "SWR Format", 0xF000),    GPI_HIDDEN(0x10FF, "VQE1 Format", 0x100F),
    GPI_HIDDEN(0x10FF, "VQE2 Format", 0x10F0),   GPI_ROW(0x10FF, "System Format", 0xF001, 0),
    GPI_HIDDEN(0x100F, "SWR Aspect", 0xF000),    GPI_HIDDEN(0x100F, "VQE1 Aspect", 0x100F),
    GPI_HIDDEN(0x100F, "VQE2 Aspect", 0x10F0),   GPI_ROW(0x100F, "System Aspect", 0xF001, 0),
    GPI_ROW(0x1002, "Simul", 0, 0),              GPI_ROW(0x1FFF, "Level Enable", 0xF001, 0),
    GPI_ROW(0x00, "No Action", 0, 0),            GPI_END,
};
// Index of the Simul row in IN_SCU_CMN_Level, counted from 0 with the hidden rows included. A row
// inserted above it must raise this number, or another row would be switched on and off.
constexpr int kSimulRow = 8;

// The bank level tables hold the same rows but must stay separate arrays. group_of knows the bank
// by address, so one shared array would lose the chosen target when the trigger changes to level.
GpiInputActionRow IN_SCU_ME1_Level[] = {GPI_ROW(0x00, "No Action", 0, 0), GPI_END};
GpiInputActionRow IN_SCU_ME2_Level[] = {GPI_ROW(0x00, "No Action", 0, 0), GPI_END};
GpiInputActionRow IN_SCU_ME3_Level[] = {GPI_ROW(0x00, "No Action", 0, 0), GPI_END};
GpiInputActionRow IN_SCU_PP_Level[] = {GPI_ROW(0x00, "No Action", 0, 0), GPI_END};
GpiInputActionRow IN_SCU_NoAct[] = {GPI_ROW(0x00, "No Action", 0, 0), GPI_END};

#undef GPI_CMN_CLIPS
#undef GPI_FM_CLIP
#undef GPI_CMN_HEAD
#undef GPI_ME_ROWS
#undef GPI_END
#undef GPI_HIDDEN
#undef GPI_ROW

namespace {

// Serves as the filter for incoming paths and as the start of the put line, so a change affects
// both directions.
constexpr const char *kPortPath = "Engineering Setup@Panel@Device Interface@GPI Input";

// The editing lookup: the IN_SCU_NoAct group, then M/E-1, M/E-2, M/E-3,
// P/P and Common/Setup; one table per trigger code 0-4.
GpiInputActionRow *const EditTables[6][5] = {
    {IN_SCU_NoAct, IN_SCU_NoAct, IN_SCU_NoAct, IN_SCU_NoAct, IN_SCU_NoAct},
    {IN_SCU_ME1_notLevel_MP2, IN_SCU_ME1_Level, IN_SCU_ME1_notLevel_MP2, IN_SCU_ME1_notLevel_MP2,
     IN_SCU_ME1_notLevel_MP2},
    {IN_SCU_ME2_notLevel_MP2, IN_SCU_ME2_Level, IN_SCU_ME2_notLevel_MP2, IN_SCU_ME2_notLevel_MP2,
     IN_SCU_ME2_notLevel_MP2},
    {IN_SCU_ME3_notLevel_MP2, IN_SCU_ME3_Level, IN_SCU_ME3_notLevel_MP2, IN_SCU_ME3_notLevel_MP2,
     IN_SCU_ME3_notLevel_MP2},
    {IN_SCU_PP_notLevel_MP2, IN_SCU_PP_Level, IN_SCU_PP_notLevel_MP2, IN_SCU_PP_notLevel_MP2, IN_SCU_PP_notLevel_MP2},
    {IN_SCU_CMN_notLevel_any_nop, IN_SCU_CMN_Level, IN_SCU_CMN_notLevel_rising_falling,
     IN_SCU_CMN_notLevel_rising_falling, IN_SCU_CMN_notLevel_any_nop},
};

// The group (0-5) holding table, -1 for none.
int group_of(const GpiInputActionRow *table)
{
    if (!table)
        return -1;
    // The first group that holds the address wins, so a table must not be listed under two groups.
    for (int g = 0; g < 6; g++)
        for (GpiInputActionRow *t : EditTables[g])
            if (t == table)
                return g;
    return -1;
}

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }

// The kinds of Common/Setup edge actions.
bool common_kind(int32_t k)
{
    // 0x1D passes for trigger 0 and 4 as well, though their table has no row for it. The lookup
    // then ends at the closing row, and the port is stored without a row name.
    return in(k, 0x09, 0x0D) || k == 0x10 || k == 0x14 || k == 0x17 || in(k, 0x1A, 0x1D) || in(k, 0x1F, 0x27) ||
           in(k, 0x100, 0x109) || k == 0x1002;
}

// The bank table of a cut, auto-transition or key snapshot target.
GpiInputActionRow *bank_table(int32_t target)
{
    // Splits 0x213 into bank 0x200 and low byte 0x13, which gives the M/E-1 table. A low byte such
    // as 0x15 is refused, so 0x215 belongs to no table.
    const int32_t base = target & ~0xFF, low = target & 0xFF;
    if (!(low == 0 || in(low, 0x10, 0x14) || low == 0x30))
        return nullptr;
    switch (base) {
    case 0x100: return IN_SCU_PP_notLevel_MP2;
    case 0x200: return IN_SCU_ME1_notLevel_MP2;
    case 0x300: return IN_SCU_ME2_notLevel_MP2;
    case 0x400: return IN_SCU_ME3_notLevel_MP2;
    default: return nullptr;
    }
}

const char *table_prefix(const GpiInputActionRow *table)
{
    // Common/Setup has an empty prefix, so its port names equal the row names; the choice of the
    // H/L page relies on that for System Format.
    static constexpr const char *kPrefix[6] = {"", "M/E-1 ", "M/E-2 ", "M/E-3 ", "P/P ", ""};
    const int g = group_of(table);
    return g < 0 ? "" : kPrefix[g];
}

} // namespace

bool gpi_hex_field(const char *s, uint32_t *out)
{
    if (!s || !*s)
        return false;
    const char *p = s;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;
    // Eight digits are the most that fit 32 bits, so the cast below loses nothing. A bare 0x is
    // refused here too, and out stays untouched on each refusal.
    if (!*p || std::strlen(p) > 8)
        return false;
    // strtoul alone would accept leading blanks and signs and would stop quietly at a bad
    // character. The cast is needed because isxdigit is undefined for negative char values.
    for (const char *q = p; *q; q++)
        if (!std::isxdigit(static_cast<unsigned char>(*q)))
            return false;
    *out = static_cast<uint32_t>(std::strtoul(p, nullptr, 16));
    return true;
}

void panel_devinterface_gpiinput_simul_shown()
{
    // Changes the shared table in place. A list that is already built keeps its rows, so this has
    // to run before build_actlist reads the shown flags.
    IN_SCU_CMN_Level[kSimulRow].shown = (SYS_TargetSwrType == 512 || SYS_TargetSwrType == 1024) ? 0 : 1;
}

GpiInputActionRow *panel_devinterface_gpiinput_table_of(int t, uint32_t trig)
{
    if (!in(t, 0, 4) || trig > 4)
        return nullptr;
    // Targets count from 0 for M/E-1, but row 0 of EditTables is the No Action group, hence the +
    // 1: target 3 with trigger 1 gives EditTables[4][1], the P/P level table.
    return EditTables[t + 1][trig];
}

GpiInputActionRow *panel_devinterface_gpiinput_group_table(const GpiInputActionRow *table, uint32_t trig)
{
    // Keeps the target and swaps the trigger: the rising Common/Setup table with trigger 1 gives
    // IN_SCU_CMN_Level. IN_SCU_NoAct gives itself for each valid trigger.
    const int g = group_of(table);
    if (g < 0 || trig > 4)
        return nullptr;
    return EditTables[g][trig];
}

int panel_devinterface_gpiinput_target_of(const GpiInputActionRow *table)
{
    const int g = group_of(table);
    return g > 0 ? g - 1 : -1;
}

GpiInputActionRow *panel_devinterface_gpiinput_get_actlist(uint32_t trigger, int32_t kind, int32_t target)
{
    // Outside level triggers the kind decides, and the target is looked at only for cuts, auto
    // transitions and key snapshots, which exist once per bank.
    if (trigger == 0 || in(trigger, 2, 4)) {
        if (kind == 0)
            return IN_SCU_NoAct;
        if (kind == 1 || kind == 2 || kind == 0x11)
            return bank_table(target);
        if (kind == 3 || kind == 4)
            return IN_SCU_PP_notLevel_MP2;
        if (common_kind(kind))
            return (trigger == 2 || trigger == 3) ? IN_SCU_CMN_notLevel_rising_falling : IN_SCU_CMN_notLevel_any_nop;
        return nullptr;
    }
    if (trigger == 1) {
        // For level ports the target decides. The kind is needed only for target 0, to tell Simul
        // from No Action.
        switch (target) {
        case 0: return (kind == 0x1001 || kind == 0x1002) ? IN_SCU_CMN_Level : IN_SCU_NoAct;
        case 0x100F: case 0x10F0: case 0xF000: case 0xF001: return IN_SCU_CMN_Level;
        case 0x100: return IN_SCU_PP_Level;
        case 0x200: return IN_SCU_ME1_Level;
        case 0x300: return IN_SCU_ME2_Level;
        case 0x400: return IN_SCU_ME3_Level;
        default: return nullptr;
        }
    }
    return nullptr;
}

const GpiInputActionRow *panel_devinterface_gpiinput_get_actpoint(int32_t kind, int32_t target,
                                                                  const GpiInputActionRow *table)
{
    if (!table)
        return nullptr;
    const GpiInputActionRow *r = table;
    // A miss returns the closing row and not null, so callers have to test for kind -1 as well.
    for (; r->kind != -1; r++)
        if (r->shown && r->kind == kind && r->target == target)
            return r;
    return r;
}

void panel_devinterface_gpiinput_set_actname(GpiInputPort &port, const GpiInputActionRow *row,
                                             const GpiInputActionRow *table)
{
    // The blank stays when neither a prefix nor a row name results. A bank table without a
    // matching row leaves just the prefix.
    ktr_strncpy(port.name, " ", sizeof port.name);
    std::string out = table_prefix(table);
    if (row && row->kind != -1 && row->shown) {
        const std::string name = row->name;
        if (row->two) {
            // The first ? takes the aux bus and the second the source: aux 5 and source 12 give
            // "Aux 5 O'ride Src 12".
            const size_t a = name.find('?');
            const size_t b = a == std::string::npos ? a : name.find('?', a + 1);
            if (b != std::string::npos)
                out += name.substr(0, a) + std::to_string(port.aux) + name.substr(a + 1, b - a - 1) +
                       std::to_string(port.source) + name.substr(b + 1);
            else
                out += name;
        } else if (row->numkind != 0) {
            // "K1 SS ? Rcl" with value 3 in the M/E-1 table becomes "M/E-1 K1 SS 3 Rcl".
            const size_t a = name.find('?');
            out += a == std::string::npos ? name : name.substr(0, a) + std::to_string(port.value) + name.substr(a + 1);
        } else {
            out += name;
        }
    }
    if (!out.empty())
        ktr_strncpy(port.name, out.c_str(), sizeof port.name);
}

int32_t panel_devinterface_gpiinput_get_formatid_or_aspid(uint32_t code)
{
    // Reduces a level code to the kind of its table row: 0x1089 lies in 0x1080-0x1093 and gives
    // 0x10FF, the kind of System Format. Other codes pass unchanged, so 0x1002 finds Simul
    // directly.
    if (code == 0x1003 || code == 0x1004)
        return 0x100F;
    if (code == 0x1005 || code == 0x1006)
        return 0x1FFF;
    if (in(code, 0x1080, 0x1093))
        return 0x10FF;
    return static_cast<int32_t>(code);
}

int panel_devinterface_gpiinput_tlyset(const char *path, const char *value, GpiInputPort *ports)
{
    if (!path || !value || !std::strstr(path, kPortPath))
        return -1;
    char pbuf[256], vbuf[128];
    // Refused rather than copied short, since a value cut off at the end could still split into
    // four fields that read as other numbers.
    if (std::strlen(path) >= sizeof pbuf || std::strlen(value) >= sizeof vbuf) {
        Log_Output(3, LOGMOD_PAGES, "GPI Input: notification too long");
        return -1;
    }
    ktr_strncpy(pbuf, path, sizeof pbuf);
    ktr_strncpy(vbuf, value, sizeof vbuf);
    char *parts[6];
    if (SplitCmds(pbuf, parts, 6) != 5) {
        Log_Output(3, LOGMOD_PAGES, "GPI Input: path %s is no port path", path);
        return -1;
    }
    const char *num = parts[4];
    if (!(num[0] >= '1' && num[0] <= '8' && num[1] == '\0')) {
        Log_Output(3, LOGMOD_PAGES, "GPI Input: port %.16s outside 1-8", num);
        return -1;
    }
    const int port = num[0] - '1';
    char *f[5];
    uint32_t v[4];
    if (SplitVars(vbuf, f, 5) != 4 || !gpi_hex_field(f[0], &v[0]) || !gpi_hex_field(f[1], &v[1]) ||
        !gpi_hex_field(f[2], &v[2]) || !gpi_hex_field(f[3], &v[3])) {
        Log_Output(3, LOGMOD_PAGES, "GPI Input: port %d value %.64s is not four hexadecimal fields", port + 1, value);
        return -1;
    }
    // Works on a copy, so a notification refused further down leaves the stored port as it was.
    GpiInputPort r = ports[port];
    if (!std::strcmp(f[0], "0x00") || in(v[0], 1, 4))
        r.trigger = v[0];
    r.target = static_cast<int32_t>(v[3]);
    if (v[0] == 0 || in(v[0], 2, 4)) {
        r.kind = static_cast<int32_t>(v[1]);
        // An aux override packs the bus into the target: 0x605 is bus 5, and the third field is
        // the source.
        if (r.kind == 0x1D && (v[0] == 2 || v[0] == 3)) {
            const int32_t aux = r.target - 0x600;
            if (!in(aux, 1, 48) || !in(v[2], 1, 80)) {
                Log_Output(3, LOGMOD_PAGES, "GPI Input: port %d aux bus %d or source %u out of range", port + 1, aux,
                           v[2]);
                return -1;
            }
            r.source = static_cast<int32_t>(v[2]);
            r.aux = aux;
            // Back to the target of the table row, or get_actpoint would match bus 1 only.
            r.target = 0x601;
        } else {
            r.aux = r.source = 0;
            r.value = static_cast<int32_t>(v[2]);
        }
    } else if (v[0] == 1) {
        // The second field is the code for the high state and the third the one for the low state.
        // The kind is taken from the high code alone.
        r.high = v[1];
        r.low = v[2];
        r.kind = panel_devinterface_gpiinput_get_formatid_or_aspid(v[1]);
        r.value = r.aux = r.source = 0;
    }
    const GpiInputActionRow *table = nullptr;
    if (r.trigger <= 4) {
        table = panel_devinterface_gpiinput_get_actlist(r.trigger, r.kind, r.target);
        if (!table) {
            Log_Output(3, LOGMOD_PAGES, "GPI Input: port %d action 0x%X of target 0x%X fits no table", port + 1,
                       static_cast<unsigned>(r.kind), static_cast<unsigned>(r.target));
            return -1;
        }
    }
    if (table)
        panel_devinterface_gpiinput_set_actname(r, panel_devinterface_gpiinput_get_actpoint(r.kind, r.target, table),
                                                table);
    ports[port] = r;
    return port;
}

int panel_devinterface_gpiinput_format_tlyset(const char *path, const char *value)
{
    if (!path || !value || !std::strstr(path, "Engineering Setup@System@Format") || !std::strstr(path, "@List"))
        return -1;
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[6];
    if (SplitVars(buf, f, 6) != 5)
        return -1;
    const int swr = SYS_PnlAssign[1][0];
    const char *names[3] = {nullptr, nullptr, nullptr};
    // The numbers index the name tables, so each is checked first. A unit without a valid number
    // keeps a null name and is passed over below.
    if (in(swr, 1, 255)) {
        names[0] = SYS_SwrName[swr];
        for (int k = 0; k < 2; k++)
            if (in(SYS_SwrAssign[swr][k], 1, 255))
                names[k + 1] = SYS_VqeName[SYS_SwrAssign[swr][k]];
    }
    char *frames[3] = {SWRFrame, VQE1Frame, VQE2Frame}, *lines[3] = {SWRLine, VQE1Line, VQE2Line};
    for (int u = 0; u < 3; u++)
        if (names[u] && names[u][0] && !std::strcmp(f[0], names[u])) {
            // The size is written out because frames[u] is a pointer, whose sizeof is not that of
            // the buffer.
            ktr_strncpy(frames[u], f[1], 64);
            ktr_strncpy(lines[u], f[2], 64);
            return 0;
        }
    return -1;
}

uint32_t panel_devinterface_gpiinput_get_format_core(const char *line, const char *frame)
{
    // The codes returned here lie between 0x1080 and 0x1093, so a port set with one of them is
    // reported back as kind 0x10FF. For example, 1080i at 30/60 gives 0x1089, and an unknown line
    // format gives 0x1088.
    const auto is = [](const char *a, const char *b) { return !std::strcmp(a, b); };
    if (is(line, "480i"))
        return 0x1080;
    if (is(line, "576i"))
        return 0x1081;
    if (is(line, "720p"))
        return 0x1083;
    if (is(line, "1080i"))
        return is(frame, "30/60") ? 0x1089 : is(frame, "25/50") ? 0x1087 : 0x1088;
    if (is(line, "1080PsF"))
        return is(frame, "30/60")    ? 0x1091
               : is(frame, "25/50")  ? 0x108F
               : is(frame, "24")     ? 0x108B
               : is(frame, "23.976") ? 0x108A
                                     : 0x1090;
    if (is(line, "1080p"))
        return is(frame, "25/50") ? 0x1092 : is(frame, "29.97/59.94") ? 0x1093 : 0x1088;
    return 0x1088;
}

uint32_t panel_devinterface_gpiinput_get_format(const GpiInputPort &port)
{
    if (port.target != 0xF001)
        return 0x1088;
    // The order sets the priority: a VQE's format is used only while the units before it are still
    // blank.
    const char *frames[3] = {SWRFrame, VQE1Frame, VQE2Frame}, *lines[3] = {SWRLine, VQE1Line, VQE2Line};
    for (int u = 0; u < 3; u++)
        if (std::strcmp(frames[u], " ") != 0)
            return panel_devinterface_gpiinput_get_format_core(lines[u], frames[u]);
    return 0x1088;
}

int panel_devinterface_gpiinput_srctly(const char *value)
{
    if (!value)
        return -1;
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[5];
    if (SplitVars(buf, f, 5) != 4)
        return -1;
    char *end = nullptr;
    const long n = std::strtol(f[0], &end, 10);
    // The end check refuses text such as 12a. The range keeps n inside PnlGpiInputSrc and protects
    // entry 0, the blank shown when no source is chosen.
    if (end == f[0] || *end || !in(n, 1, 80)) {
        Log_Output(3, LOGMOD_PAGES, "GPI Input: source %.16s outside 1-80", f[0]);
        return -1;
    }
    ktr_strncpy(PnlGpiInputSrc[n].name, f[2], sizeof PnlGpiInputSrc[n].name);
    return static_cast<int>(n);
}

int panel_devinterface_gpiinput_putline(int port, const GpiInputPort &tmp, const GpiInputActionRow *row, char *out,
                                        size_t size)
{
    const bool no_row = !row || row->kind == -1;
    std::string missing;
    const auto miss = [&missing](const char *item) {
        if (!missing.empty())
            missing += ", ";
        missing += item;
    };
    if (no_row)
        miss("Target");
    if (tmp.trigger > 4)
        miss("Trigger Type");
    // Numbers start at 1, so 0 means that none has been entered.
    if (!no_row && row->numkind != 0 && tmp.value == 0)
        miss(row->numkind == 9 ? "No" : "Reg No");
    if (!no_row && row->two) {
        if (tmp.aux == 0)
            miss("Aux Bus No");
        if (tmp.source == 0)
            miss("Src No");
    }
    // On -1, out holds the list of missing items and not a command, so the result must be tested
    // before out is sent.
    if (!missing.empty()) {
        ktr_strncpy(out, missing.c_str(), static_cast<unsigned>(size));
        return -1;
    }
    const int n = port + 1;
    const unsigned trig = tmp.trigger, kind = static_cast<unsigned>(row->kind) & 0xFFFF;
    // A row without a number sends 0, even if tmp.value still holds one from an earlier action.
    const unsigned number = row->numkind ? static_cast<unsigned>(tmp.value) & 0xFFFF : 0;
    const unsigned target = static_cast<unsigned>(tmp.target) & 0xFFFF;
    // Port index 2 with a rising trigger and M/E-1 Cut ends in @3#0x02,0x0002,0x0000,0x0210.
    if (trig == 2 || trig == 3) {
        // Undoes the parsing: aux 5 with target 0x601 gives 5 + 0x601 - 1 = 0x605.
        if (row->two)
            std::snprintf(out, size, "put %s%s%d#0x%02X,0x%04X,0x%04X,0x%04X", kPortPath, "@", n, trig, kind,
                          static_cast<unsigned>(tmp.source) & 0xFFFF,
                          static_cast<unsigned>(tmp.aux + tmp.target - 1) & 0xFFFF);
        else
            std::snprintf(out, size, "put %s%s%d#0x%02X,0x%04X,0x%04X,0x%04X", kPortPath, "@", n, trig, kind, number,
                          target);
    } else if (trig == 0 || trig == 4) {
        std::snprintf(out, size, "put %s%s%d#0x%02X,0x%04X,0x%04X,0x%04X", kPortPath, "@", n, trig, kind, number,
                      target);
    } else {
        // Formats, aspects and level enable send the stored pair only when both codes are set;
        // otherwise they use the defaults below.
        const bool both = tmp.high != 0 && tmp.low != 0;
        const unsigned high = tmp.high & 0xFFFF, low = tmp.low & 0xFFFF;
        if (kind == 0x10FF) {
            // The default gives both states the format now in use, so 1080i at 30/60 sends 0x1089
            // twice.
            const unsigned f = panel_devinterface_gpiinput_get_format(tmp) & 0xFFFF;
            std::snprintf(out, size, "put %s%s%d#0x%02X,0x%04X,0x%04X,0x%04X", kPortPath, "@", n, trig,
                          both ? high : f, both ? low : f, target);
        } else if (kind == 0x100F || kind == 0x1FFF) {
            if (both)
                std::snprintf(out, size, "put %s%s%d#0x%02X,0x%04X,0x%04X,0x%04X", kPortPath, "@", n, trig, high, low,
                              target);
            else
                std::snprintf(out, size, "put %s%s%d#0x%02X,%s,%s,0x%04X", kPortPath, "@", n, trig,
                              kind == 0x100F ? "0x1004" : "0x1006", kind == 0x100F ? "0x1003" : "0x1005", target);
        } else if (kind == 0x1001 || kind == 0x1002) {
            // Simul has one fixed pair, so high and low play no part. Reported back, 0x1002 with
            // target 0 finds the Simul row again.
            std::snprintf(out, size, "put %s%s%d#0x%02X,0x%04X,0x%04X,0x%04X", kPortPath, "@", n, trig, 0x1002u,
                          0x1001u, 0u);
        } else {
            std::snprintf(out, size, "put %s%s%d#0x%02X,0x%04X,0x%04X,0x%04X", kPortPath, "@", n, trig, kind, 0u, 0u);
        }
    }
    return 0;
}
