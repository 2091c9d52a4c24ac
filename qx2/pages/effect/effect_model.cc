// The Effect menu's shared model: records, region and layer tables, the
// register text parsers, the region mask and pairing, and the selection
// scheme of the register lists.
#include "qx2/pages/effect/effect_model.h"

#include "qx2/objects/objects.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace effreg {

// Indexed by timeline number minus 1 and filled from the parsed list values.
MasterTimelineRecord Master[MASTERTL_COUNT];
MasterTimelineRecord MasterEdit, MasterUndo;

// Used by the Effect 1-99 pages and by the device and P-Bus pages alike. A page therefore cannot
// rely on what these rows held before and refills them when it sets up its lists. A and B belong
// to the two-list pages, C to the one-list pages.
EffectListRow EffectA[EFFECT_ROWS], EffectB[EFFECT_ROWS], EffectC[EFFECT_ROWS];
EffectListRow Eff100A[EFFXXX_ROWS], Eff100B[EFFXXX_ROWS], Eff100C[EFFXXX_ROWS];
EffectListRow Eff200A[EFFXXX_ROWS], Eff200B[EFFXXX_ROWS], Eff200C[EFFXXX_ROWS];
EffectListRow Eff300A[EFFXXX_ROWS], Eff300B[EFFXXX_ROWS], Eff300C[EFFXXX_ROWS];

// One byte for each region group and one bit for each region in it, rebuilt by the one-list setup
// from the region pane.
RegionGroupBitmap selected;
int Region_Count = 0;

// The -1 means that no timeline has been picked yet; opening a page through the selection scheme
// raises it to 0.
int MasterListSel = -1, MasterListSel1 = 0, MasterListSel2 = 0, MasterListNum = 1, MasterWOName = 0;
int Layer = 0, Layer_redraw = 1;
int EffectListSelA = 0, EffectListSelB = 0, EffectListSelC = 0, EffectListNum = 1;
int EffectRegionA = 0, EffectRegionB = 0, EffectRegionC = 0;
int EffectPaneIDA = 0, EffectPaneIDB = 0, EffectPaneIDC = 0;
int EffectWOName = 0, EffectMP2AutoCorrect = 1;
// The knob variables start at -1 and the detail flag at 0. Code that changes the shown register or
// regions sets the flag to 1 to ask for the box again.
int EffAttri_Knob = -1, EffAttri_TempDur = -1, Effect_Detail_Draw = 0;

// Masks are 32-bit words; the end row has mask high 0xFFFFFFFF.
const EffectRegionRow EffectRegion[EFFECT_REGION_COUNT + 1] = {
    {0x00000000, 0x00000002, 257, "M/E-1", "M/E-1"},
    {0x00000000, 0x00000004, 258, "M/E-2", "M/E-2"},
    {0x00000000, 0x00000008, 259, "M/E-3", "M/E-3"},
    {0x00000000, 0x00000001, 256, "P/P", "P/P"},
    {0x00004000, 0x00000000, 261, "M/E-1 Sub", "M/E-1 Sub"},
    {0x00008000, 0x00000000, 262, "M/E-2 Sub", "M/E-2 Sub"},
    {0x00010000, 0x00000000, 263, "M/E-3 Sub", "M/E-3 Sub"},
    {0x00002000, 0x00000000, 260, "P/P Sub", "P/P Sub"},
    {0x00000000, 0x00000010, 272, "User1", "User 1"},
    {0x00000000, 0x00000020, 273, "User2", "User 2"},
    {0x00000000, 0x00000040, 274, "User3", "User 3"},
    {0x00000000, 0x00000080, 275, "User4", "User 4"},
    {0x00000000, 0x00000100, 276, "User5", "User 5"},
    {0x00000000, 0x00000200, 277, "User6", "User 6"},
    {0x00000000, 0x00000400, 278, "User7", "User 7"},
    {0x00000000, 0x00000800, 279, "User8", "User 8"},
    {0x00000000, 0x00101000, 288, "VQE1", "VQE 1ch"},
    {0x00000000, 0x00202000, 289, "VQE2", "VQE 2ch"},
    {0x00000000, 0x00404000, 290, "VQE3", "VQE 3ch"},
    {0x00000000, 0x00808000, 291, "VQE4", "VQE 4ch"},
    {0x00000000, 0x01010000, 292, "VQE5", "VQE 5ch"},
    {0x00000000, 0x02020000, 293, "VQE6", "VQE 6ch"},
    {0x00000000, 0x04040000, 294, "VQE7", "VQE 7ch"},
    {0x00000000, 0x08080000, 295, "VQE8", "VQE 8ch"},
    {0x00000000, 0x10000000, 304, "Dev1", "DEV1"},
    {0x00000000, 0x20000000, 305, "Dev2", "DEV2"},
    {0x00000000, 0x40000000, 306, "Dev3", "DEV3"},
    {0x00000000, 0x80000000, 307, "Dev4", "DEV4"},
    {0x00000001, 0x00000000, 308, "Dev5", "DEV5"},
    {0x00000002, 0x00000000, 309, "Dev6", "DEV6"},
    {0x00000004, 0x00000000, 310, "Dev7", "DEV7"},
    {0x00000008, 0x00000000, 311, "Dev8", "DEV8"},
    {0x00000010, 0x00000000, 312, "Dev9", "DEV9"},
    {0x00000020, 0x00000000, 313, "Dev10", "DEV10"},
    {0x00000040, 0x00000000, 314, "Dev11", "DEV11"},
    {0x00000080, 0x00000000, 315, "Dev12", "DEV12"},
    {0x00000100, 0x00000000, 320, "P-Bus", "P-Bus"},
    {0x00000200, 0x00000000, 336, "GPI", "GPI"},
    {0x00020000, 0x00000000, 368, "MACRO", "MCRO"},
    {0xFFFFFFFF, 0x00000000, 0, nullptr, nullptr},
};

const char *const LayerTab[MASTERTL_LAYERS] = {"M/E,\nP/P", "User", "VQE", "DEV\n  1-8", "DEV\n  9-12", "Misc"};

namespace {

// A column without a slot. The list code tests for a negative slot and shows an empty cell.
constexpr LayerColumn N = {-1, ""};
#define USR_ROW                                                                                                        \
    {{4, "USR1"}, {5, "USR2"}, {6, "USR3"}, {7, "USR4"}, {8, "USR5"}, {9, "USR6"}, {10, "USR7"}, {11, "USR8"}}
#define VQE_ROW                                                                                                        \
    {{12, "VQE1"}, {13, "VQE2"}, {14, "VQE3"}, {15, "VQE4"}, {16, "VQE5"}, {17, "VQE6"}, {18, "VQE7"}, {19, "VQE8"}}
#define DEV8_ROW                                                                                                       \
    {{22, "DEV1"}, {23, "DEV2"}, {24, "DEV3"}, {25, "DEV4"}, {26, "DEV5"}, {27, "DEV6"}, {28, "DEV7"}, {29, "DEV8"}}
#define ME_ROW {{0, "ME1"}, {1, "ME2"}, {2, "ME3"}, {3, "P/P"}, N, {20, "PBUS"}, {21, "GPI"}, N}

} // namespace

// The initial layout, kept constant so that the working table can be put back after a model rule
// has changed it. The number in each pair is an index into a timeline record's slots.
const LayerColumn LayerTblOrg[MASTERTL_LAYERS][8] = {
    ME_ROW,
    USR_ROW,
    VQE_ROW,
    DEV8_ROW,
    {{30, "DEV9"}, {31, "DEV10"}, {32, "DEV11"}, {33, "DEV12"}, N, N, N, N},
    {N, N, N, N, N, {38, "MCRO"}, N, N},
};
// Here the Subs have a layer of their own, which moves User, VQE and the devices one layer down,
// and MCRO shares the layer of DEV9 to DEV12.
const LayerColumn MP2LayerTblOrg[MASTERTL_LAYERS][8] = {
    ME_ROW,
    {{34, "ME1 Sub"}, {35, "ME2 Sub"}, {36, "ME3 Sub"}, {37, "P/P Sub"}, N, N, N, N},
    USR_ROW,
    VQE_ROW,
    DEV8_ROW,
    {{30, "DEV9"}, {31, "DEV10"}, {32, "DEV11"}, {33, "DEV12"}, N, {38, "MCRO"}, N, N},
};
#undef USR_ROW
#undef VQE_ROW
#undef DEV8_ROW
#undef ME_ROW

// These copies may be altered at run time, and readers of the layout use them instead of the
// constant tables.
LayerColumn LayerTbl[MASTERTL_LAYERS][8], MP2LayerTbl[MASTERTL_LAYERS][8];

// The working tables start as their initial copies.
namespace {
// The constructor of the one static object below fills both tables before main runs, so pages need
// no separate setup call.
struct LayerTablesInit {
    LayerTablesInit()
    {
        std::memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
        std::memcpy(MP2LayerTbl, MP2LayerTblOrg, sizeof MP2LayerTbl);
    }
} const TablesInit;

// Copies at most `most` characters, and never more than fit with the terminator. A null source
// gives an empty string. size must be at least 1, since size - 1 would wrap round for 0.
void cut_copy(char *dst, size_t size, const char *src, size_t most)
{
    size_t n = src ? std::strlen(src) : 0;
    if (n > most)
        n = most;
    if (n > size - 1)
        n = size - 1;
    if (n)
        std::memcpy(dst, src, n);
    dst[n] = 0;
}

} // namespace

bool small_model() { return SYS_RefSwrType == 256; }

// ---- parsers -----------------------------------------------------------------

int master_list_parse(const char *value, int *number, MasterTimelineRecord *out)
{
    if (!value || !number || !out)
        return -1;
    char work[1024];
    // One pointer more than a valid line has fields.
    char *f[MASTERTL_FIELDS + 1];
    int count = RegisterList_Split(value, work, sizeof work, f, MASTERTL_FIELDS + 1);
    // A line with any other number of fields is refused as a whole, so the fixed indexes below are
    // always filled.
    if (count != MASTERTL_FIELDS)
        return -1;
    int n = RegisterList_Number(f[0]);
    if (n < 1 || n > MASTERTL_COUNT)
        return -1;
    // Built in a local record and copied out at the end; on every failure the caller's number and
    // record stay as they were.
    MasterTimelineRecord r{};
    cut_copy(r.name, sizeof r.name, f[1], 11);
    // The fourth field wins if it has text, otherwise the third is the status. At most three
    // characters are kept.
    cut_copy(r.status, sizeof r.status, f[3][0] ? f[3] : f[2], 3);
    for (int i = 0; i < MASTERTL_SLOTS; i++)
        r.effect[i] = RegisterList_Number(f[4 + i]);
    *number = n;
    *out = r;
    return 0;
}

// Takes the six fields in order: number, E for empty, name, L for locked, D for dissolve,
// duration. The flags look only at the first character. The range is inclusive, so with 1 and 99
// both register 1 and register 99 pass.
int effect_text_parse(const char *text, int lowest, int highest, EffectText *out)
{
    if (!text || !out)
        return -1;
    char work[256];
    char *f[7];
    if (RegisterList_Split(text, work, sizeof work, f, 7) != 6)
        return -1;
    int n = RegisterList_Number(f[0]);
    if (n < lowest || n > highest)
        return -1;
    EffectText t{};
    t.number = n;
    t.empty = f[1][0] == 'E';
    // Names are cut to 11 characters.
    cut_copy(t.name, sizeof t.name, f[2], 11);
    t.locked = f[3][0] == 'L';
    t.dissolve = f[4][0] == 'D';
    t.duration = RegisterList_Number(f[5]);
    *out = t;
    return 0;
}

// ---- regions -----------------------------------------------------------------

int effect_region_by_name(const char *name)
{
    if (!name)
        return -1;
    // Compares with the name column, exactly and with case: Dev1 is found, the caption DEV1 is
    // not.
    for (int i = 0; i < EFFECT_REGION_COUNT; i++)
        if (!std::strcmp(EffectRegion[i].name, name))
            return i;
    return -1;
}

int effect_region_by_id(int id)
{
    // The loop stops before the end row, so its id 0 is never matched.
    for (int i = 0; i < EFFECT_REGION_COUNT; i++)
        if (EffectRegion[i].id == id)
            return i;
    return -1;
}

int effect_region_grp()
{
    // The VQE model is tested first and wins over the small model. The mask and the existence test
    // both take their group from here, so they agree on the regions.
    if (GL_VqeModel[0] == 5)
        return 6;
    return small_model() ? 5 : 26;
}

const char *effect_bitmap(char *buf, size_t size) { return effect_bitmap_of(effect_region_grp(), buf, size); }

const char *effect_bitmap_of(int grp, char *buf, size_t size)
{
    uint32_t high = 0, low = 0;
    // The end row must stay out of this loop: its high word would set every upper bit of the mask.
    for (int i = 0; i < EFFECT_REGION_COUNT; i++)
        if (PaneRegion_IsSelected(grp, EffectRegion[i].id)) {
            // Each region adds its bits to two separate 32-bit words. DEV1 and DEV5 together give
            // high 00000001 and low 10000000, printed as 0000000110000000.
            high |= EffectRegion[i].mask_high;
            low |= EffectRegion[i].mask_low;
        }
    std::snprintf(buf, size, "%08X%08X", high, low);
    return buf;
}

bool effect_exist(int n) { return effect_exist_in(effect_region_grp(), n); }

bool effect_exist_in(int grp, int n)
{
    // The region row index i is also the index the register cache uses. With no region chosen the
    // result is false, which greys the whole list.
    for (int i = 0; i < EFFECT_REGION_COUNT; i++)
        if (PaneRegion_IsSelected(grp, EffectRegion[i].id) && Register_Exist_Effect(i, n))
            return true;
    return false;
}

namespace {

// The pairing class of a region row: rows of one class may face each
// other on a two-list page.
int pair_class(int row)
{
    // The four main M/E rows and their Subs may face each other freely.
    if (row >= 0 && row <= 7)
        return 1000;
    if (row >= 16 && row <= 23) {
        // With dual link the VQE channels are paired in twos, otherwise in fours. Channels 2 and
        // 3, rows 17 and 18, get 2000 and 2001 in the first case and cannot be paired, but both
        // get 3000 in the second.
        if (isDualProc_DualLink())
            return 2000 + (row - 16) / 2;
        return 3000 + (row - 16) / 4;
    }
    if (row >= 24 && row <= 35)
        return 4000;
    // User, P-Bus, GPI and MACRO rows are each a class of their own, so they match only
    // themselves. Row numbers end at 38 and cannot meet the class numbers from 1000 up.
    return row;
}

bool sub_region(int row) { return row >= 4 && row <= 7; }

} // namespace

bool effect_regions_compatible(int a, int b) { return pair_class(a) == pair_class(b); }

int effect_region2_check()
{
    // Region A stays and B follows it, so this fits after a change of A; effect_region1_check is
    // its counterpart for a change of B.
    if (!effect_regions_compatible(EffectRegionA, EffectRegionB))
        EffectRegionB = EffectRegionA;
    return 0;
}

int effect_region1_check()
{
    if (!effect_regions_compatible(EffectRegionA, EffectRegionB))
        EffectRegionA = EffectRegionB;
    return 0;
}

int eff_sub_region_check()
{
    if (small_model())
        return 0;
    // Button 52 is available only if exactly one side is a Sub; with two mains or two Subs it is
    // disabled. The small model leaves the button alone.
    BT_SetDisable(52, sub_region(EffectRegionA) != sub_region(EffectRegionB) ? 0 : 1);
    return 0;
}

// ---- selection scheme ----------------------------------------------------------

const RegSelection MasterSel = {0, &MasterListSel, &MasterListSel1, &MasterListSel2, &MasterListNum};
// The pointers are, in order, the one-list selection, the two selections of the two-list pages and
// the shared number. Base 0 makes register 1 row 0.
const RegSelection EffectSel = {0, &EffectListSelC, &EffectListSelA, &EffectListSelB, &EffectListNum};

namespace {

void log_refused(const char *what, int v)
{
    Log_Output(4, LOGMOD_REGISTER_PAGES, "effect registers: %s %d refused", what, v);
}

// Keeps a range inside the family's rows; 1 when it had to move.
int fit(const RegSelection &s, int *first, int num)
{
    // Raising a negative start to 0 is not reported as a move; only the cut at the end of the list
    // is.
    if (*first < 0)
        *first = 0;
    // With 99 rows, a start of 95 and a number of 10, the run would reach row 104, so the start
    // goes back to 89. The callers keep num between 1 and the row count, which keeps the result
    // from going negative.
    if (*first + num >= s.rows + 1) {
        *first = s.rows - num;
        return 1;
    }
    return 0;
}

// Knobs show register numbers, not rows: with base 0 and 99 rows, 1 to 99 pass.
bool knob_ok(const RegSelection &s, int v) { return v >= s.base + 1 && v <= s.base + s.rows; }

int *list_first(const RegSelection &s, int list) { return list == 1 ? s.selA : s.selB; }

} // namespace

int regsel_single_list(const RegSelection &s, int row)
{
    if (row < 0 || row >= s.rows) {
        log_refused("row", row);
        return -1;
    }
    *s.sel = row;
    // A click near the end of the list can move the start up so that the whole run fits. The knob
    // is therefore set from the corrected selection, not from the clicked row.
    fit(s, s.sel, *s.num);
    LS_SetFromN(1, *s.sel, *s.num, 0);
    NB_SetVar(1, s.base + *s.sel + 1);
    return 0;
}

int regsel_single_knob(const RegSelection &s, int value)
{
    if (!knob_ok(s, value)) {
        log_refused("register knob", value);
        return -1;
    }
    *s.sel = value - s.base - 1;
    // The knob already shows the entered value and is rewritten only if the start had to move.
    // Base + rows + 1 - number is the register of the corrected start: with 99 rows and a number
    // of 10 it is 90, which is row 89.
    if (fit(s, s.sel, *s.num))
        NB_SetVar(1, s.base + s.rows + 1 - *s.num);
    LS_SetFromN(1, *s.sel, *s.num, 1);
    return 0;
}

int regsel_single_num(const RegSelection &s, int value)
{
    if (value < 1 || value > s.rows) {
        log_refused("number knob", value);
        return -1;
    }
    *s.num = value;
    // A larger number can push the start back, and the register knob then has to follow.
    if (fit(s, s.sel, *s.num))
        NB_SetVar(1, s.base + s.rows + 1 - *s.num);
    // Entering a number by hand ends the ALL state.
    LS_SetALL(1, 0);
    LS_SetFromN(1, *s.sel, *s.num, 2);
    return 0;
}

int regsel_single_all(const RegSelection &s)
{
    // The button has already changed when this runs, and its new state is read here. Switching on
    // selects every row from the first; switching off leaves the start where it is and shrinks the
    // run to one register.
    if (LS_GetALL(1)) {
        *s.num = s.rows;
        *s.sel = 0;
        NB_SetVar(1, s.base + 1);
    } else {
        *s.num = 1;
    }
    LS_SetFromN(1, *s.sel, *s.num, 0);
    NB_SetVar(3, *s.num);
    return 0;
}

int regsel_single_open(const RegSelection &s)
{
    // The selection outlives the page, so a number outside the list is brought back to 1 before
    // fit uses it.
    if (*s.num < 1 || *s.num > s.rows)
        *s.num = 1;
    fit(s, s.sel, *s.num);
    NB_SetVar(1, s.base + *s.sel + 1);
    NB_SetVar(3, *s.num);
    LS_SetFromN(1, *s.sel, *s.num, 3);
    // ALL is derived from the number, so a run over all rows left from before shows the button lit
    // again.
    LS_SetALL(1, *s.num == s.rows ? 1 : 0);
    return 0;
}

int regsel_dual_list(const RegSelection &s, int list, int row)
{
    if ((list != 1 && list != 2) || row < 0 || row >= s.rows) {
        log_refused("row", row);
        return -1;
    }
    // Both lists have their own start but share one number, so only this list's start is moved.
    int *f = list_first(s, list);
    *f = row;
    fit(s, f, *s.num);
    LS_SetFromN(list, *f, *s.num, 0);
    NB_SetVar(list, s.base + *f + 1);
    return 0;
}

int regsel_dual_knob(const RegSelection &s, int knob, int value)
{
    if ((knob != 1 && knob != 2) || !knob_ok(s, value)) {
        log_refused("register knob", value);
        return -1;
    }
    int *f = list_first(s, knob);
    *f = value - s.base - 1;
    // Knob ids 1 and 2 equal the list numbers, which lets one value address both the knob and the
    // list.
    if (fit(s, f, *s.num))
        NB_SetVar(knob, s.base + s.rows + 1 - *s.num);
    LS_SetFromN(knob, *f, *s.num, 1);
    return 0;
}

int regsel_dual_num(const RegSelection &s, int value)
{
    if (value < 1 || value > s.rows) {
        log_refused("number knob", value);
        return -1;
    }
    *s.num = value;
    // The number counts for both lists, so each start is fitted separately; one may move while the
    // other stays.
    for (int list = 1; list <= 2; list++) {
        int *f = list_first(s, list);
        if (fit(s, f, *s.num))
            NB_SetVar(list, s.base + s.rows + 1 - *s.num);
        LS_SetALL(list, 0);
        LS_SetFromN(list, *f, *s.num, 2);
    }
    return 0;
}

int regsel_dual_all(const RegSelection &s, int list)
{
    if (list != 1 && list != 2)
        return -1;
    int on = LS_GetALL(list);
    // The other list takes over the state, because a shared number cannot mean all rows in one
    // list and one row in the other.
    LS_SetALL(list == 1 ? 2 : 1, on);
    if (on) {
        *s.num = s.rows;
        *s.selA = *s.selB = 0;
        NB_SetVar(1, s.base + 1);
        NB_SetVar(2, s.base + 1);
    } else {
        *s.num = 1;
    }
    LS_SetFromN(1, *s.selA, *s.num, 0);
    LS_SetFromN(2, *s.selB, *s.num, 0);
    NB_SetVar(3, *s.num);
    return 0;
}

int regsel_dual_open(const RegSelection &s)
{
    if (*s.num < 1 || *s.num > s.rows)
        *s.num = 1;
    // Both starts are fitted before any knob is written, so the knobs show the corrected
    // registers.
    fit(s, s.selA, *s.num);
    fit(s, s.selB, *s.num);
    NB_SetVar(1, s.base + *s.selA + 1);
    NB_SetVar(2, s.base + *s.selB + 1);
    NB_SetVar(3, *s.num);
    for (int list = 1; list <= 2; list++) {
        LS_SetFromN(list, *list_first(s, list), *s.num, 3);
        LS_SetALL(list, *s.num == s.rows ? 1 : 0);
    }
    return 0;
}

// For pages that work on a single register: the row becomes the current line and the number is
// neither read nor changed.
int regsel_one_row(const RegSelection &s, int row)
{
    if (row < 0 || row >= s.rows) {
        log_refused("row", row);
        return -1;
    }
    *s.sel = row;
    LS_SetNowLine(1, row);
    NB_SetVar(1, s.base + row + 1);
    return 0;
}

int regsel_one_knob(const RegSelection &s, int value)
{
    if (!knob_ok(s, value)) {
        log_refused("register knob", value);
        return -1;
    }
    *s.sel = value - s.base - 1;
    LS_SetNowLine(1, *s.sel);
    return 0;
}

void EffectModel_Reset()
{
    std::memset(Master, 0, sizeof Master);
    std::memset(&MasterEdit, 0, sizeof MasterEdit);
    std::memset(&MasterUndo, 0, sizeof MasterUndo);
    // The loop variable is a pointer, so the size is spelled out from the row count. These three
    // arrays and the bank arrays below have separate row constants and need separate loops.
    for (EffectListRow *rows : {EffectA, EffectB, EffectC})
        std::memset(rows, 0, sizeof(EffectListRow) * EFFECT_ROWS);
    for (EffectListRow *rows : {Eff100A, Eff100B, Eff100C, Eff200A, Eff200B, Eff200C, Eff300A, Eff300B, Eff300C})
        std::memset(rows, 0, sizeof(EffectListRow) * EFFXXX_ROWS);
    std::memset(selected, 0, sizeof selected);
    Region_Count = 0;
    // The values from here on repeat the initializers at the top; a changed start value has to be
    // changed in both places.
    MasterListSel = -1;
    MasterListSel1 = MasterListSel2 = 0;
    MasterListNum = 1;
    MasterWOName = 0;
    Layer = 0;
    Layer_redraw = 1;
    EffectListSelA = EffectListSelB = EffectListSelC = 0;
    EffectListNum = 1;
    EffectRegionA = EffectRegionB = EffectRegionC = 0;
    EffectPaneIDA = EffectPaneIDB = EffectPaneIDC = 0;
    EffectWOName = 0;
    EffectMP2AutoCorrect = 1;
    EffAttri_Knob = EffAttri_TempDur = -1;
    Effect_Detail_Draw = 0;
    // Undoes any change a model rule made to the working tables.
    std::memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
    std::memcpy(MP2LayerTbl, MP2LayerTblOrg, sizeof MP2LayerTbl);
    // Also clears the list code's own layout state, which is not reachable from here in any other
    // way.
    master_list_close();
}

} // namespace effreg
