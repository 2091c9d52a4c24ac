// Region and router-level selection panes and the region tables.
#include "qx2/runtime/regionpane.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

// Ids of the command buttons below the grid. They must stay clear of the region ids, the largest
// of which is 1795, and of the router level ids 1 to 8, because region_btnsel and rtr_btnsel tell
// commands from choices by id alone.
constexpr int kOK = 32769, kALL = 32770, kSwrAllCopy = 32771, kVqeAllCopy = 32772, kSwrAllEff = 32773;
// The largest grid is that of the MP2 effect tables, 8 columns by 6 rows, which uses all 48
// places.
constexpr int kMaxButtons = 48;

// One button table: up to 48 regions and the end row.
struct BtnTable {
    PaneChoice rows[kMaxButtons + 1];
};

// Besides ids and captions, these tables hold the current selection, which an OK in the pane
// writes back. Several groups point at the same table, so they share one selection as well.
BtnTable RegionBtn_SETUP, RegionBtn_INITSTAT, RegionBtn_SWR, RegionBtn_EXTHDD, RegionBtn_EXTHDD_DP_DL,
    RegionBtn_EFFECT, RegionBtn_EFFECT2, RegionBtn_EFFECT_e, RegionBtn_EFFECTF_e, RegionBtn_EFFECT_MP2,
    RegionBtn_EFFECTF_MP2, RegionBtn_SNAPSHOT, RegionBtn_SNAPSHOT2, RegionBtn_SNAPSHOT_e, RegionBtn_SNAPSHOTF_e,
    RegionBtn_SNAPSHOT_MP2, RegionBtn_SNAPSHOTF_MP2, RegionBtn_ME, RegionBtn_ME_MP2, RegionBtn_KEY, RegionBtn_PANEL,
    RegionBtn_GUI, RegionBtn_VQE, RegionBtn_VQE_e, RegionBtn_VQE_DP_DL, RegionBtn_UNITCP, RegionBtn_GROUPCP,
    RegionBtn_EFFECT2_EX, RegionBtn_EFFECT2_EXF, RegionBtn_ASSIGNED;

using Grp = RegionGroupColumn[9];
// Each group has nine columns, but the accessors take column numbers 0 to 7, so a ninth column
// could be filled and still not be reached.
Grp RegionGrp_SETUP, RegionGrp_INITSTAT, RegionGrp_KEYMEM, RegionGrp_VPROCMEM, RegionGrp_EFFECT,
    RegionGrp_EFFECT_MP2, RegionGrp_EFF100, RegionGrp_EFF200, RegionGrp_EFF300, RegionGrp_EFF_DP_DL,
    RegionGrp_EFFECT_EX, RegionGrp_SNAPSHOT, RegionGrp_SNAPSHOT_MP2, RegionGrp_WIPESS, RegionGrp_WIPESS_MP2,
    RegionGrp_VQESS, RegionGrp_VQESS_MP2, RegionGrp_KEYSS, RegionGrp_SHOTBOX, RegionGrp_MACRO, RegionGrp_MACROATC,
    RegionGrp_MENUMACRO, RegionGrp_FRAMEMEM, RegionGrp_FMNAME, RegionGrp_UNITCOPY, RegionGrp_GROUPCOPY,
    RegionGrp_ASSIGNED;

// One button before it goes into a PaneChoice. State 0 is off, 1 is selected and 2 is selected as
// the reference, the one region whose id PaneRegion_GetRef returns. Id 0 marks a place in the grid
// with no region.
struct B {
    int id;
    const char *caption;
    int state;
};
// An empty slot still carries state 1, so code that asks whether something is selected has to test
// for id > 0 too.
constexpr B E = {0, nullptr, 1};    // empty slot
constexpr B E0 = {0, nullptr, 0};   // empty slot of the copy tables
constexpr B S = {0, nullptr, 1};    // switcher slot
// The switcher slot that starts as the reference. Its id stays 0 until region_setid finds a device
// for it.
constexpr B S2 = {0, nullptr, 2};
constexpr B V = {0, nullptr, 1};    // effects-processor slot

// Entries past 48 are dropped, which leaves room for the end row in the 49th place. The number of
// entries should equal columns times rows of the group's RegionBtn row, since the pane lays the
// table out as a full grid.
void fill(BtnTable &t, std::initializer_list<B> rows)
{
    int i = 0;
    for (const B &b : rows)
        if (i < kMaxButtons)
            t.rows[i++] = {b.id, b.caption, b.state};
    t.rows[i] = {-1, nullptr, 0};
}

const char *const kUsr[8] = {"USR1", "USR2", "USR3", "USR4", "USR5", "USR6", "USR7", "USR8"};
const char *const kVqeCh[8] = {"VQE\n1ch", "VQE\n2ch", "VQE\n3ch", "VQE\n4ch", "VQE\n5ch", "VQE\n6ch", "VQE\n7ch", "VQE\n8ch"};
const char *const kDev[12] = {"DEV1", "DEV2", "DEV3", "DEV4", "DEV5", "DEV6", "DEV7", "DEV8", "DEV9", "DEV10", "DEV11", "DEV12"};

// Builds the rows of eight from the top down: 40 entries without the Sub row and 48 with it,
// matching the 8 by 5 and 8 by 6 grids in RegionBtn. A missing button is replaced by an empty
// slot, not left out, so that the buttons after it keep their column.
void build_effect(BtnTable &t, bool mtr, int mcro_slot, bool no_34ch, bool mp2)
{
    B rows[kMaxButtons];
    int n = 0;
    B row1[8] = {{257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1}, E, {320, "PBUS", 1}, {336, "GPI", 1},
                 mtr ? B{384, "MTR", 1} : E};
    for (B b : row1)
        rows[n++] = b;
    if (mp2) {
        B sub[8] = {{261, "ME1\nSub", 1}, {262, "ME2\nSub", 1}, {263, "ME3\nSub", 1}, {260, "PP\nSub", 1}, E, E, E, E};
        for (B b : sub)
            rows[n++] = b;
    }
    for (int i = 0; i < 8; i++)
        rows[n++] = {272 + i, kUsr[i], 1};
    // With no_34ch set, places 2 and 3 of this row (ids 290 and 291) turn empty, while channel 5
    // stays at place 4 with id 292.
    for (int i = 0; i < 8; i++)
        rows[n++] = (no_34ch && (i == 2 || i == 3)) ? E : B{288 + i, kVqeCh[i], 1};
    for (int i = 0; i < 8; i++)
        rows[n++] = {304 + i, kDev[i], 1};
    // The last row holds DEV9 to DEV12 in places 0 to 3, so mcro_slot has to be between 4 and 7
    // for the MCRO button to appear.
    for (int i = 0; i < 8; i++)
        rows[n++] = i < 4 ? B{312 + i, kDev[8 + i], 1} : (i == mcro_slot ? B{368, "MCRO", 1} : E);
    int i = 0;
    for (; i < n; i++)
        t.rows[i] = {rows[i].id, rows[i].caption, rows[i].state};
    t.rows[i] = {-1, nullptr, 0};
}

// Same layout idea as build_effect without the device rows: 24 entries, or 32 with the Sub row,
// for grids of 8 by 3 and 8 by 4.
void build_snapshot(BtnTable &t, bool mtr, bool no_34ch, bool mp2)
{
    B rows[kMaxButtons];
    int n = 0;
    B row1[8] = {{257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1}, E, E, {352, "RTR", 1},
                 mtr ? B{384, "MTR", 1} : E};
    for (B b : row1)
        rows[n++] = b;
    if (mp2) {
        B sub[8] = {{261, "ME1\nSub", 1}, {262, "ME2\nSub", 1}, {263, "ME3\nSub", 1}, {260, "PP\nSub", 1}, E, E, E, E};
        for (B b : sub)
            rows[n++] = b;
    }
    for (int i = 0; i < 8; i++)
        rows[n++] = {272 + i, kUsr[i], 1};
    for (int i = 0; i < 8; i++)
        rows[n++] = (no_34ch && (i == 2 || i == 3)) ? E : B{288 + i, kVqeCh[i], 1};
    int i = 0;
    for (; i < n; i++)
        t.rows[i] = {rows[i].id, rows[i].caption, rows[i].state};
    t.rows[i] = {-1, nullptr, 0};
}

// Lays out a 5 by 4 grid: three rows of switcher items with ids base to base + 10, then one row of
// VQE items with the ids in last. region_copy_subset splits the two parts by id, and
// RegionPane_DrawLabels puts its VQE label beside the fourth row, so the order of the rows matters
// to both.
void build_copy(BtnTable &t, int base, const int last[4])
{
    fill(t, {{base, "Setup", 1}, {base + 1, "InitStat", 1}, {base + 2, "Key\nMem", 1}, {base + 3, "VProc\nMem", 1}, E0,
             {base + 4, "EFF", 1}, {base + 5, "SS", 1}, {base + 6, "WipeSS", 1}, {base + 7, "VqeSS", 1}, {base + 8, "KeySS", 1},
             {base + 9, "Frame\nMem", 1}, {base + 10, "FM\nName", 1}, E0, E0, E0,
             {last[0], "Setup", 1}, {last[1], "InitStat", 1}, {last[2], "EFF", 1}, {last[3], "SS", 1}, E0});
}

// The first place of this 8 by 3 grid is empty, so the reference starts on DEV1 at index 8.
// region_all has a special case for groups 34 and 35 that relies on that index.
void build_ex(BtnTable &t)
{
    B rows[24];
    int n = 0;
    for (int i = 0; i < 8; i++)
        rows[n++] = i == 5 ? B{320, "PBUS", 1} : E;
    for (int i = 0; i < 8; i++)
        rows[n++] = {304 + i, kDev[i], i == 0 ? 2 : 1};
    for (int i = 0; i < 8; i++)
        rows[n++] = i < 4 ? B{312 + i, kDev[8 + i], 1} : E;
    for (int i = 0; i < n; i++)
        t.rows[i] = {rows[i].id, rows[i].caption, rows[i].state};
    t.rows[n] = {-1, nullptr, 0};
}

// Group table columns.
void col(Grp &g, int c, const char *name, int pos, std::initializer_list<int> ids,
         std::initializer_list<const char *> regions, std::initializer_list<const char *> exts)
{
    // The column is emptied first, so entries beyond the given lists end up with id 0 and null
    // names. Each list is cut at twelve entries.
    RegionGroupColumn &k = g[c];
    k = {};
    k.name = name;
    k.pos = pos;
    int i = 0;
    for (int id : ids)
        if (i < 12)
            k.ids[i++] = id;
    i = 0;
    for (const char *r : regions)
        if (i < 12)
            k.regions[i++] = r;
    i = 0;
    for (const char *e : exts)
        if (i < 12)
            k.extensions[i++] = e;
}

// A device column: twelve entries of one region and extension, ids 0
// until region_setid fills them.
void devcol(Grp &g, int c, const char *name, int pos, const char *region, const char *ext)
{
    col(g, c, name, pos, {}, {}, {});
    for (int j = 0; j < 12; j++) {
        g[c].regions[j] = region;
        g[c].extensions[j] = ext;
    }
}

void clear(Grp &g)
{
    for (RegionGroupColumn &c : g)
        c = {};
}

// Gives each M/E its own column with a single entry. The position is separate from the column
// index: the Sub columns have indexes 4 to 7 but positions 5 to 8. The caller clears the group
// beforehand, since without mp2 columns 4 to 8 are not written here.
void me_cols(Grp &g, const char *ext, bool mp2)
{
    col(g, 0, "ME1", 0, {257}, {"ME1"}, {ext});
    col(g, 1, "ME2", 1, {258}, {"ME2"}, {ext});
    col(g, 2, "ME3", 2, {259}, {"ME3"}, {ext});
    col(g, 3, "P/P", 3, {256}, {"PP"}, {ext});
    if (mp2) {
        col(g, 4, "ME1 Sub", 5, {261}, {"ME1S"}, {ext});
        col(g, 5, "ME2 Sub", 6, {262}, {"ME2S"}, {ext});
        col(g, 6, "ME3 Sub", 7, {263}, {"ME3S"}, {ext});
        col(g, 7, "P/P Sub", 8, {260}, {"PPS"}, {ext});
    }
    // One entry per column: the rest stay empty.
    for (RegionGroupColumn &c : g)
        for (int j = 1; j < 12; j++) {
            c.regions[j] = nullptr;
            c.extensions[j] = nullptr;
        }
}

// The ids repeat those of the build_effect buttons, which is how PaneRegion_GetGrpMainSub can turn
// a button id into a column and an entry. A new button there needs its id here as well.
void effect_grp(Grp &g, bool mp2)
{
    clear(g);
    if (mp2)
        col(g, 0, "M/E", 0, {257, 258, 259, 256, 261, 262, 263, 260},
            {"ME1", "ME2", "ME3", "PP", "ME1S", "ME2S", "ME3S", "PPS"}, {"SKF", "SKF", "SKF", "SKF", "SKF", "SKF", "SKF", "SKF"});
    else
        col(g, 0, "M/E", 0, {257, 258, 259, 256}, {"ME1", "ME2", "ME3", "PP"}, {"SKF", "SKF", "SKF", "SKF"});
    col(g, 1, "USR", 1, {272, 273, 274, 275, 276, 277, 278, 279},
        {"USR1", "USR2", "USR3", "USR4", "USR5", "USR6", "USR7", "USR8"}, {"SKF", "SKF", "SKF", "SKF", "SKF", "SKF", "SKF", "SKF"});
    // Channels 5 to 8 reuse the names CH1 to CH4: id 292 at index 4 gives CH1, just like id 288 at
    // index 0. The region name alone does not tell the two halves apart.
    col(g, 2, "VQE", 2, {288, 289, 290, 291, 292, 293, 294, 295},
        {"CH1", "CH2", "CH3", "CH4", "CH1", "CH2", "CH3", "CH4"}, {"DKF", "DKF", "DKF", "DKF", "DKF", "DKF", "DKF", "DKF"});
    col(g, 3, "DEV", 5, {304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315},
        {"DV1", "DV2", "DV3", "DV4", "DV5", "DV6", "DV7", "DV8", "DV9", "DVA", "DVB", "DVC"},
        {"PTL", "PTL", "PTL", "PTL", "PTL", "PTL", "PTL", "PTL", "PTL", "PTL", "PTL", "PTL"});
    col(g, 4, "PBUS", 6, {320}, {"PBS"}, {"PTL"});
    col(g, 5, "GPI", 7, {336}, {"GPI"}, {"PTL"});
    col(g, 6, "MCRO", 8, {368}, {"MTL"}, {"PTL"});
    col(g, 7, "MTR", 4, {384}, {"PNL"}, {"PMT"});
    for (int c = 4; c < 8; c++)
        for (int j = 1; j < 12; j++)
            g[c].regions[j] = g[c].extensions[j] = nullptr;
}

// Counterpart of effect_grp for the build_snapshot buttons. The two number their columns
// differently: RTR is column 3 here, where effect_grp has DEV, so a column index means something
// only together with its group.
void snapshot_grp(Grp &g, bool mp2)
{
    clear(g);
    if (mp2)
        col(g, 0, "M/E", 0, {257, 258, 259, 256, 261, 262, 263, 260},
            {"ME1", "ME2", "ME3", "PP", "ME1S", "ME2S", "ME3S", "PPS"}, {"SSS", "SSS", "SSS", "SSS", "SSS", "SSS", "SSS", "SSS"});
    else
        col(g, 0, "M/E", 0, {257, 258, 259, 256}, {"ME1", "ME2", "ME3", "PP"}, {"SSS", "SSS", "SSS", "SSS"});
    col(g, 1, "USR", 1, {272, 273, 274, 275, 276, 277, 278, 279},
        {"USR1", "USR2", "USR3", "USR4", "USR5", "USR6", "USR7", "USR8"}, {"SSS", "SSS", "SSS", "SSS", "SSS", "SSS", "SSS", "SSS"});
    col(g, 2, "VQE", 2, {288, 289, 290, 291, 292, 293, 294, 295},
        {"CH1", "CH2", "CH3", "CH4", "CH1", "CH2", "CH3", "CH4"}, {"DSS", "DSS", "DSS", "DSS", "DSS", "DSS", "DSS", "DSS"});
    col(g, 3, "RTR", 5, {352}, {"PNL"}, {"PRS"});
    col(g, 4, "MTR", 4, {384}, {"PNL"}, {"PMS"});
    for (int c = 3; c < 5; c++)
        for (int j = 1; j < 12; j++)
            g[c].regions[j] = g[c].extensions[j] = nullptr;
}

// The ids are those of RegionBtn_KEY, for example 34 for the second key of ME2. PP has the lowest
// ids, 1 to 4, though it comes last in both tables.
void keyss_grp(Grp &g)
{
    clear(g);
    col(g, 0, "ME1", 0, {17, 18, 19, 20}, {"ME1_1", "ME1_2", "ME1_3", "ME1_4"}, {"SKS", "SKS", "SKS", "SKS"});
    col(g, 1, "ME2", 1, {33, 34, 35, 36}, {"ME2_1", "ME2_2", "ME2_3", "ME2_4"}, {"SKS", "SKS", "SKS", "SKS"});
    col(g, 2, "ME3", 2, {49, 50, 51, 52}, {"ME3_1", "ME3_2", "ME3_3", "ME3_4"}, {"SKS", "SKS", "SKS", "SKS"});
    col(g, 3, "P/P", 3, {1, 2, 3, 4}, {"PP_1", "PP_2", "PP_3", "PP_4"}, {"SKS", "SKS", "SKS", "SKS"});
}

void single_grp(Grp &g, const char *name, int id, const char *region, const char *ext)
{
    clear(g);
    col(g, 0, name, 0, {id}, {region}, {ext});
    for (int j = 1; j < 12; j++)
        g[0].regions[j] = g[0].extensions[j] = nullptr;
}

// Column 0 lists the eleven switcher items and column 1 the four VQE items. The order of last must
// be the one build_copy uses: Setup, InitStat, EFF, SS.
void copy_grp(Grp &g, int base, const int last[4])
{
    clear(g);
    col(g, 0, "SWR", 0, {base, base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, base + 7, base + 8, base + 9, base + 10},
        {"SETUP", "INITSTAT", "KEYMEM", "VPROCMEM", "EFFECT", "SNAPSHOT", "WSNAP", "DSNAP", "KSNAP", "FRAMEMEM", "FMNAME"},
        {"", "", "", "", "", "", "", "", "", "", ""});
    col(g, 1, "VQE", 1, {last[0], last[1], last[2], last[3]}, {"SETUP", "INITSTAT", "EFFECT", "SNAPSHOT"}, {"", "", "", ""});
}

bool tables_ready = false;

// Builds the tables on first use, so the functions that go through here or through row_of need no
// set-up call beforehand.
void ensure() { if (!tables_ready) RegionTables_Reset(); }

// Gives null for a group outside the table, and each caller turns that into its own failure value.
RegionBtnRow *row_of(int group)
{
    ensure();
    if (group < 0 || group >= REGION_GROUP_MAX)
        return nullptr;
    return &RegionBtn[group];
}

int count_of(const RegionBtnRow *r) { return r->columns * r->rows; }

// Compares only the start of the caption, so "ME1\nSub" counts as a switcher button through "ME1",
// and "PP\nSub" through "PP".
bool is_switcher_caption(const char *c)
{
    static const char *const kPrefix[] = {"ME1", "ME2", "ME3", "PP", "USR1", "USR2", "USR3", "USR4",
                                          "USR5", "USR6", "USR7", "USR8"};
    if (!c)
        return false;
    for (const char *p : kPrefix)
        if (std::strncmp(c, p, std::strlen(p)) == 0)
            return true;
    return false;
}

// Finds where the VQE part of an effect or snapshot grid begins: index 16 in the plain tables and
// 24 in those with a Sub row. The match is exact, so tables with captions such as "VQE\n1-4ch"
// give -1.
int vqe1ch_index(const PaneChoice *t, int n)
{
    for (int i = 0; i < n && t[i].id >= 0; i++)
        if (t[i].caption && std::strcmp(t[i].caption, "VQE\n1ch") == 0)
            return i;
    return -1;
}

bool caption_is(const char *c, const char *prefix) { return c && std::strncmp(c, prefix, std::strlen(prefix)) == 0; }

// The two copy groups have no reference: their buttons are just on or off, and several functions
// branch on that.
bool is_copy_group(int g) { return g == 24 || g == 25; }

} // namespace

RegionBtnRow RegionBtn[REGION_GROUP_MAX];
// Buttons keep only a pointer to their caption, so the joined "name, FC" captions need storage
// that outlives region_setid. There is one entry per switcher.
char FC_SwrName[8][16];
PaneChoice RTRLVLBtn_RTRLEVEL[9];
// State of the one region pane that can be open at a time. Region_BtnNum counts the grid buttons
// only, so loops up to it leave out OK, ALL and the other commands.
int Region_Grp = 0, Region_Single = 0, Region_BtnNum = 0;
PaneButton *Button_Region = nullptr;
// The table behind the open pane. Touches change Button_Region, and OK copies the result into this
// table.
PaneChoice *Region_BtnSel = nullptr;
int RTRLvl_Single = 0, RTRLvl_BtnNum = 0;
PaneButton *Button_RTRLvl = nullptr;
PaneChoice *RTRLvl_BtnSel = nullptr;

// Puts every table back to its defaults. Called again later, it also discards the user's
// selections and the device ids in the switcher and VQE slots, which region_setid must then fill
// in anew.
void RegionTables_Reset()
{
    tables_ready = true;
    // The first four places are for switchers and their frame converters and the next four for VQE
    // devices. region_setid writes to them by index, so the fixed buttons have to start at index
    // 8.
    fill(RegionBtn_SETUP, {S2, S, S, S, V, V, V, V, {512, "PNL", 1}, {516, "GUI", 1}, E, E,
                           {513, "TLY", 1}, {514, "RTR", 1}, {515, "XLN", 1}, E});
    fill(RegionBtn_INITSTAT, {S2, S, S, S, V, V, V, V, {512, "PNL", 1}, E, E, E});
    fill(RegionBtn_SWR, {S2, S});
    // The second slot starts at state 0 because group 32 works as a one-of-many choice, where
    // region_touch clears all other buttons.
    fill(RegionBtn_EXTHDD, {S2, {0, nullptr, 0}});
    fill(RegionBtn_EXTHDD_DP_DL, {S2, S});
    build_effect(RegionBtn_EFFECT, true, 6, false, false);
    build_effect(RegionBtn_EFFECT2, false, 5, false, false);
    build_effect(RegionBtn_EFFECT_e, false, 5, true, false);
    build_effect(RegionBtn_EFFECTF_e, true, 6, true, false);
    build_effect(RegionBtn_EFFECT_MP2, false, 5, false, true);
    build_effect(RegionBtn_EFFECTF_MP2, true, 5, false, true);
    build_snapshot(RegionBtn_SNAPSHOT, true, false, false);
    build_snapshot(RegionBtn_SNAPSHOT2, false, false, false);
    build_snapshot(RegionBtn_SNAPSHOT_e, false, true, false);
    build_snapshot(RegionBtn_SNAPSHOTF_e, true, true, false);
    build_snapshot(RegionBtn_SNAPSHOT_MP2, false, false, true);
    build_snapshot(RegionBtn_SNAPSHOTF_MP2, true, false, true);
    fill(RegionBtn_ME, {{257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1}});
    fill(RegionBtn_ME_MP2, {{257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1},
                            {261, "ME1\nSub", 1}, {262, "ME2\nSub", 1}, {263, "ME3\nSub", 1}, {260, "PP\nSub", 1}});
    // The leading line break in "\nKey2" leaves the first line of the caption blank, so that the
    // key name stands on the second line, level with that of the first button in the row.
    fill(RegionBtn_KEY, {{17, "ME1\nKey1", 2}, {18, "\nKey2", 1}, {19, "\nKey3", 1}, {20, "\nKey4", 1},
                         {33, "ME2\nKey1", 1}, {34, "\nKey2", 1}, {35, "\nKey3", 1}, {36, "\nKey4", 1},
                         {49, "ME3\nKey1", 1}, {50, "\nKey2", 1}, {51, "\nKey3", 1}, {52, "\nKey4", 1},
                         {1, "PP\nKey1", 1}, {2, "\nKey2", 1}, {3, "\nKey3", 1}, {4, "\nKey4", 1}});
    fill(RegionBtn_PANEL, {{512, "PNL", 2}});
    fill(RegionBtn_GUI, {{517, "GUI", 2}});
    fill(RegionBtn_VQE, {{1024, "VQE\n1-4ch", 2}, {1025, "VQE\n5-8ch", 1}});
    fill(RegionBtn_VQE_e, {{1024, "VQE\n1-2ch", 2}, {1025, "VQE\n5-8ch", 1}});
    fill(RegionBtn_VQE_DP_DL, {{1792, "VQE\n1-2ch", 2}, {1793, "VQE\n3-4ch", 1}, {1794, "VQE\n5-6ch", 1}, {1795, "VQE\n7-8ch", 1}});
    // The same arrays go to build_copy and copy_grp, which keeps button ids and column ids equal.
    // They lie above base + 10 and on the far side of the limits in region_copy_subset: 1290 is
    // the last switcher id of the unit copy and 1296 its first VQE id.
    static const int kUnitLast[4] = {1296, 1297, 1300, 1301}, kGroupLast[4] = {1552, 1553, 1556, 1557};
    build_copy(RegionBtn_UNITCP, 1280, kUnitLast);
    build_copy(RegionBtn_GROUPCP, 1536, kGroupLast);
    build_ex(RegionBtn_EFFECT2_EX);
    build_ex(RegionBtn_EFFECT2_EXF);
    // Leaves just the end row. The group still has a 1 by 1 grid, so PaneRegion_Create meets this
    // end row as a button and turns its id into 0.
    fill(RegionBtn_ASSIGNED, {});

    clear(RegionGrp_SETUP);
    devcol(RegionGrp_SETUP, 0, "SWR", 0, "DEV", "SST");
    devcol(RegionGrp_SETUP, 1, "VQE", 1, "DEV", "DST");
    col(RegionGrp_SETUP, 2, "PNL", 5, {512, 516}, {"PNL", "GUI"}, {"PST", "PST"});
    col(RegionGrp_SETUP, 3, "SYS", 6, {513, 514, 515}, {"TLY", "RTR", "XLN"}, {"PST", "PST", "PST"});
    clear(RegionGrp_INITSTAT);
    devcol(RegionGrp_INITSTAT, 0, "SWR", 0, "DEV", "SIS");
    devcol(RegionGrp_INITSTAT, 1, "VQE", 1, "CHF", "DIS");
    col(RegionGrp_INITSTAT, 2, "PNL", 5, {512}, {"PNL"}, {"PIS"});
    clear(RegionGrp_KEYMEM);
    devcol(RegionGrp_KEYMEM, 0, "SWR", 0, "DEV", "SKM");
    clear(RegionGrp_VPROCMEM);
    devcol(RegionGrp_VPROCMEM, 0, "SWR", 0, "DEV", "SVM");
    clear(RegionGrp_FRAMEMEM);
    devcol(RegionGrp_FRAMEMEM, 0, "SWR", 0, "FMEM", "SFM");
    clear(RegionGrp_FMNAME);
    devcol(RegionGrp_FMNAME, 0, "SWR", 0, "DEV", "SFR");
    effect_grp(RegionGrp_EFFECT, false);
    effect_grp(RegionGrp_EFFECT_MP2, true);
    for (Grp *g : {&RegionGrp_EFF100, &RegionGrp_EFF200, &RegionGrp_EFF300}) {
        clear(*g);
        col(*g, 0, "VQE", 0, {1024, 1025}, {"CHF", "CHF"}, {"DKF", "DKF"});
    }
    clear(RegionGrp_EFF_DP_DL);
    col(RegionGrp_EFF_DP_DL, 0, "VQE", 0, {1792, 1793, 1794, 1795}, {"CHF", "CHF", "CHF", "CHF"}, {"DKF", "DKF", "DKF", "DKF"});
    clear(RegionGrp_EFFECT_EX);
    // Copies the DEV and PBUS columns out of RegionGrp_EFFECT, so effect_grp has to have run for
    // that group before this point.
    RegionGrp_EFFECT_EX[0] = RegionGrp_EFFECT[3];
    RegionGrp_EFFECT_EX[0].pos = 0;
    RegionGrp_EFFECT_EX[1] = RegionGrp_EFFECT[4];
    RegionGrp_EFFECT_EX[1].pos = 1;
    snapshot_grp(RegionGrp_SNAPSHOT, false);
    snapshot_grp(RegionGrp_SNAPSHOT_MP2, true);
    clear(RegionGrp_WIPESS);
    me_cols(RegionGrp_WIPESS, "SWS", false);
    clear(RegionGrp_WIPESS_MP2);
    me_cols(RegionGrp_WIPESS_MP2, "SWS", true);
    clear(RegionGrp_VQESS);
    me_cols(RegionGrp_VQESS, "SDS", false);
    clear(RegionGrp_VQESS_MP2);
    me_cols(RegionGrp_VQESS_MP2, "SDS", true);
    keyss_grp(RegionGrp_KEYSS);
    single_grp(RegionGrp_SHOTBOX, "PNL", 512, "PNL", "PSB");
    single_grp(RegionGrp_MACRO, "PNL", 512, "PNL", "PMR");
    single_grp(RegionGrp_MACROATC, "PNL", 512, "PNL", "PMA");
    single_grp(RegionGrp_MENUMACRO, "GUI", 517, "GUI", "MMR");
    copy_grp(RegionGrp_UNITCOPY, 1280, kUnitLast);
    copy_grp(RegionGrp_GROUPCOPY, 1536, kGroupLast);
    clear(RegionGrp_ASSIGNED);

    // The place of a row is its group number, and the code tests such numbers directly: 0 and 1
    // for setup and initial status, 24 and 25 for copies, 26 to 29 for the effect and snapshot
    // grids with a Sub row, 32 and 39 for special touch rules. Inserting a row in the middle would
    // shift them all. The last two numbers of a row are columns and rows, and their product is the
    // length of the button table.
    RegionBtnRow rows[REGION_GROUP_MAX] = {
        {RegionBtn_SETUP.rows, RegionGrp_SETUP, "SETUP", 4, 4},
        {RegionBtn_INITSTAT.rows, RegionGrp_INITSTAT, "INITSTAT", 4, 3},
        {RegionBtn_SWR.rows, RegionGrp_KEYMEM, "KEYMEM", 2, 1},
        {RegionBtn_SWR.rows, RegionGrp_VPROCMEM, "VPROCMEM", 2, 1},
        {RegionBtn_EFFECT.rows, RegionGrp_EFFECT, "EFFECT", 8, 5},
        {RegionBtn_EFFECT2.rows, RegionGrp_EFFECT, "EFFECT", 8, 5},
        {RegionBtn_EFFECT_e.rows, RegionGrp_EFFECT, "EFFECT", 8, 5},
        {RegionBtn_EFFECTF_e.rows, RegionGrp_EFFECT, "EFFECT", 8, 5},
        {RegionBtn_VQE.rows, RegionGrp_EFF100, "EFFECT", 2, 1},
        {RegionBtn_VQE_e.rows, RegionGrp_EFF100, "EFFECT", 2, 1},
        {RegionBtn_VQE.rows, RegionGrp_EFF200, "EFFECT", 2, 1},
        {RegionBtn_VQE_e.rows, RegionGrp_EFF200, "EFFECT", 2, 1},
        {RegionBtn_VQE.rows, RegionGrp_EFF300, "EFFECT", 2, 1},
        {RegionBtn_SNAPSHOT.rows, RegionGrp_SNAPSHOT, "SNAPSHOT", 8, 3},
        {RegionBtn_SNAPSHOT2.rows, RegionGrp_SNAPSHOT, "SNAPSHOT", 8, 3},
        {RegionBtn_SNAPSHOT_e.rows, RegionGrp_SNAPSHOT, "SNAPSHOT", 8, 3},
        {RegionBtn_SNAPSHOTF_e.rows, RegionGrp_SNAPSHOT, "SNAPSHOT", 8, 3},
        {RegionBtn_ME.rows, RegionGrp_WIPESS, "WSNAP", 4, 1},
        {RegionBtn_ME.rows, RegionGrp_VQESS, "DSNAP", 4, 1},
        {RegionBtn_KEY.rows, RegionGrp_KEYSS, "KSNAP", 4, 4},
        {RegionBtn_PANEL.rows, RegionGrp_SHOTBOX, "SHOTBOX", 1, 1},
        {RegionBtn_PANEL.rows, RegionGrp_MACRO, "MACRO", 1, 1},
        {RegionBtn_PANEL.rows, RegionGrp_MACROATC, "MACROATC", 1, 1},
        {RegionBtn_SWR.rows, RegionGrp_FRAMEMEM, "FRAMEMEM", 2, 1},
        {RegionBtn_UNITCP.rows, RegionGrp_UNITCOPY, "UNITIDCP", 5, 4},
        {RegionBtn_GROUPCP.rows, RegionGrp_GROUPCOPY, "GROUPIDCP", 5, 4},
        {RegionBtn_EFFECT_MP2.rows, RegionGrp_EFFECT_MP2, "EFFECT", 8, 6},
        {RegionBtn_SNAPSHOT_MP2.rows, RegionGrp_SNAPSHOT_MP2, "SNAPSHOT", 8, 4},
        {RegionBtn_EFFECTF_MP2.rows, RegionGrp_EFFECT_MP2, "EFFECT", 8, 6},
        {RegionBtn_SNAPSHOTF_MP2.rows, RegionGrp_SNAPSHOT_MP2, "SNAPSHOT", 8, 4},
        {RegionBtn_ME_MP2.rows, RegionGrp_WIPESS_MP2, "WSNAP", 4, 2},
        {RegionBtn_ME_MP2.rows, RegionGrp_VQESS_MP2, "DSNAP", 4, 2},
        {RegionBtn_EXTHDD.rows, RegionGrp_FRAMEMEM, "FRAMEMEM", 2, 1},
        {RegionBtn_GUI.rows, RegionGrp_MENUMACRO, "MENUMACRO", 1, 1},
        {RegionBtn_EFFECT2_EX.rows, RegionGrp_EFFECT_EX, "EFFECT", 8, 3},
        {RegionBtn_EFFECT2_EXF.rows, RegionGrp_EFFECT_EX, "EFFECT", 8, 3},
        {RegionBtn_VQE_DP_DL.rows, RegionGrp_EFF_DP_DL, "EFFECT", 4, 1},
        {RegionBtn_VQE_DP_DL.rows, RegionGrp_EFF_DP_DL, "EFFECT", 4, 1},
        {RegionBtn_VQE_DP_DL.rows, RegionGrp_EFF_DP_DL, "EFFECT", 4, 1},
        {RegionBtn_EXTHDD_DP_DL.rows, RegionGrp_FRAMEMEM, "FRAMEMEM", 2, 1},
        {RegionBtn_SWR.rows, RegionGrp_FMNAME, "FMNAME", 2, 1},
        {RegionBtn_ASSIGNED.rows, RegionGrp_ASSIGNED, "ASSIGNED", 1, 1},
    };
    for (int i = 0; i < REGION_GROUP_MAX; i++)
        RegionBtn[i] = rows[i];
    static const char *const kLevels[8] = {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6", "Level 7", "Level 8"};
    // All eight levels start selected, so PaneRTRLvl_Selected gives 255 until something changes
    // them.
    for (int i = 0; i < 8; i++)
        RTRLVLBtn_RTRLEVEL[i] = {i + 1, kLevels[i], 1};
    RTRLVLBtn_RTRLEVEL[8] = {-1, nullptr, 0};
    std::memset(FC_SwrName, 0, sizeof FC_SwrName);
}

// Fills the device slots of a group from the devices present: ids and captions in the button
// table, and ids in column 0 and, for groups 0 and 1, column 1. The states are left alone, so a
// selection survives. Groups without device slots return 0 untouched, and an unknown group returns
// -1.
int region_setid(int group)
{
    RegionBtnRow *r = row_of(group);
    if (!r)
        return -1;
    bool setup = group == 0, with_vqe = group == 0 || group == 1;
    if (!(group <= 3 || group == 23 || group == 32 || group == 39 || group == 40))
        return 0;
    PaneChoice *t = r->buttons;
    int slots = with_vqe ? 4 : 2;
    // Forces the count into 0 to 8, the number of entries in FC_SwrName, which is indexed by
    // switcher below.
    int slot = 0, nswr = SYS_MySwrMax < 0 ? 0 : (SYS_MySwrMax > 8 ? 8 : SYS_MySwrMax);
    auto fc_type = [](int n) {
        int m = DEV_MySwr[n] ? DEV_MySwr[n]->model : 0;
        return m == 64 || m == 128 || m == 256;
    };
    // In the setup group a switcher's frame converter follows it directly. With two switchers that
    // both have one, the slots get 896, 898, 897, 899: 896 + n for the switcher and 896 + count +
    // n for its converter. A converter's id therefore depends on how many switchers there are. The
    // loop ends when the slots are full, so it does not run into the VQE slots behind them.
    for (int n = 0; n < nswr && slot < slots; n++) {
        t[slot].id = 896 + n;
        t[slot].caption = DEV_MySwr[n] ? DEV_MySwr[n]->name : "";
        slot++;
        if (setup && fc_type(n) && !isDualProc_DualLink() && slot < slots) {
            std::string cap = std::string(DEV_MySwr[n] ? DEV_MySwr[n]->name : "") + "\n   FC";
            ktr_strncpy(FC_SwrName[n], cap.c_str(), sizeof FC_SwrName[n]);
            t[slot].id = 896 + nswr + n;
            t[slot].caption = FC_SwrName[n];
            slot++;
        }
    }
    // Slots left over may still hold a device from an earlier call with more switchers, so they
    // are emptied.
    for (; slot < slots; slot++) {
        t[slot].id = 0;
        t[slot].caption = nullptr;
    }
    // The column orders its entries differently from the buttons: first all switchers, then all
    // converters, so that entry n has id 896 + n. With the two switchers above it holds 896, 897,
    // 898, 899.
    RegionGroupColumn &c0 = r->group[0];
    int filled = 0;
    for (int n = 0; n < nswr && n < 12; n++, filled++) {
        c0.ids[n] = 896 + n;
        // An entry that held a frame converter under a smaller set of
        // switchers is a switcher's own setup again.
        if (setup) {
            c0.regions[n] = "DEV";
            c0.extensions[n] = "SST";
        }
    }
    if (setup) {
        // The converter entries stop at index 11, the end of the column. With eight switchers
        // there is room for the first four of them.
        for (int n = nswr; n < 2 * nswr && n < 12; n++) {
            if (fc_type(n - nswr)) {
                c0.ids[n] = 896 + n;
                c0.extensions[n] = "SFS";
                c0.regions[n] = "DEV";
                filled++;
            } else {
                c0.ids[n] = 0;
                c0.extensions[n] = "SST";
            }
        }
    }
    // The frame-converter cells of the setup row stand in their own
    // columns (switcher count + i): only the columns past them are empty.
    for (int n = setup ? 2 * nswr : filled; n < 12; n++)
        c0.ids[n] = 0;
    // VQE devices go to buttons 4 to 7 and to column 1, with ids from 1152. At most four are
    // shown, and the rest of both is emptied on each call.
    if (with_vqe) {
        int nvqe = SYS_MyVqeMax < 0 ? 0 : (SYS_MyVqeMax > 4 ? 4 : SYS_MyVqeMax);
        for (int n = 0; n < 4; n++) {
            PaneChoice &b = t[4 + n];
            if (n < nvqe) {
                b.id = 1152 + n;
                b.caption = DEV_MyVqe[n] ? DEV_MyVqe[n]->name : "";
            } else {
                b.id = 0;
                b.caption = nullptr;
            }
        }
        RegionGroupColumn &c1 = r->group[1];
        for (int n = 0; n < 12; n++)
            c1.ids[n] = n < nvqe ? 1152 + n : 0;
    }
    return 0;
}

int PaneRegion_InitID(int group)
{
    region_setid(group);
    return 0;
}

// Gives the state itself, so the reference yields 2 and not 1. An id that is not in the table
// gives 0, the same as one that is switched off.
int PaneRegion_IsSelected(int group, int id)
{
    RegionBtnRow *r = row_of(group);
    if (!r)
        return 0;
    for (int i = 0; i < count_of(r) && r->buttons[i].id >= 0; i++)
        if (r->buttons[i].id == id)
            return r->buttons[i].state;
    return 0;
}

// The test for id > 0 matters because an unfilled switcher slot can hold state 2 while it stands
// for no device. The result 0 means there is no reference.
int PaneRegion_GetRef(int group)
{
    RegionBtnRow *r = row_of(group);
    if (!r)
        return 0;
    for (int i = 0; i < count_of(r) && r->buttons[i].id >= 0; i++)
        if (r->buttons[i].id > 0 && r->buttons[i].state == 2)
            return r->buttons[i].id;
    return 0;
}

// Acts only when there is no switcher and the group has a "VQE\n1ch" button. In group 4 it
// switches off indexes 0 to 3 and 8 to 15, leaves PBUS and GPI as they are, and hands the
// reference to index 16 if one of the switched-off buttons had it.
void PaneRegion_SetDefaultSelected(int group)
{
    RegionBtnRow *r = row_of(group);
    if (!r || SYS_MySwrMax >= 1)
        return;
    int n = count_of(r), v = vqe1ch_index(r->buttons, n);
    if (v < 0)
        return;
    bool had_ref = false;
    for (int i = 0; i < v; i++)
        if (is_switcher_caption(r->buttons[i].caption)) {
            had_ref = had_ref || r->buttons[i].state == 2;
            r->buttons[i].state = 0;
        }
    if (had_ref)
        r->buttons[v].state = 2;
}

int PaneRegion_GetGrpID(int group, int col, int index)
{
    RegionBtnRow *r = row_of(group);
    // The cast to unsigned turns a negative number into a very large one, so one comparison
    // rejects both ends of the range.
    if (!r || static_cast<unsigned>(col) > 7 || static_cast<unsigned>(index) > 11)
        return 0;
    return r->group[col].ids[index];
}

const char *PaneRegion_GetGrpFIRegion(int group, int col, int index)
{
    RegionBtnRow *r = row_of(group);
    if (!r || static_cast<unsigned>(col) > 7 || static_cast<unsigned>(index) > 11)
        return nullptr;
    return r->group[col].regions[index];
}

const char *PaneRegion_GetGrpFIExt(int group, int col, int index)
{
    RegionBtnRow *r = row_of(group);
    if (!r || static_cast<unsigned>(col) > 7 || static_cast<unsigned>(index) > 11)
        return nullptr;
    return r->group[col].extensions[index];
}

// For a VQE column the names repeat after two entries instead of four: index 2 gives the name of
// index 0, and index 5 that of index 1. Other columns behave as in PaneRegion_GetGrpFIRegion.
const char *PaneRegion_GetGrpFIRegion_DualProc(int group, int col, int index)
{
    RegionBtnRow *r = row_of(group);
    if (!r || static_cast<unsigned>(col) > 7 || static_cast<unsigned>(index) > 11)
        return nullptr;
    const char *name = r->group[col].name;
    if (name && std::strcmp(name, "VQE") == 0)
        return r->group[col].regions[index % 2];
    return r->group[col].regions[index];
}

// Looks an id up in the columns and reports its place. The search does not stop at a hit, so with
// a repeated id the last place counts. An unknown id gives column 0, index 0, which looks the same
// as a hit there, and the return value is 0 either way. Both output pointers may be null.
int PaneRegion_GetGrpMainSub(int group, int id, int *col, int *index)
{
    int c = 0, x = 0;
    RegionBtnRow *r = row_of(group);
    if (r)
        for (int i = 0; i < 8; i++)
            for (int j = 0; j < 12; j++)
                if (r->group[i].ids[j] == id) {
                    c = i;
                    x = j;
                }
    if (col)
        *col = c;
    if (index)
        *index = x;
    return 0;
}

const char *PaneRegion_GetGrpName(int group, int col)
{
    RegionBtnRow *r = row_of(group);
    if (!r || static_cast<unsigned>(col) > 7)
        return nullptr;
    return r->group[col].name;
}

// A bad group or column gives 0, which is also a valid position.
int PaneRegion_GetGrpPos(int group, int col)
{
    RegionBtnRow *r = row_of(group);
    if (!r || static_cast<unsigned>(col) > 7)
        return 0;
    return r->group[col].pos;
}

const char *PaneRegion_GetGrpCategoryStr(int group)
{
    RegionBtnRow *r = row_of(group);
    return r ? r->category : nullptr;
}

// --- the panes ----------------------------------------------------------------

namespace {

// A region or router-level pane opened while one of its kind is still up
// takes its place: the open one shows the buttons about to be freed, so it
// goes first (a page can ask for Region 2 while Region 1's pane is open).
void drop_panes_showing(const PaneButton *buttons)
{
    // Without this test a null array would match any pane whose own button pointer is null, and
    // such panes would be closed.
    if (!buttons)
        return;
    for (PaneNode *p = PaneRoot; p;) {
        if (p->buttons == buttons) {
            pane_delete(p->id);
            // The deleted node can no longer be followed to its successor, so the walk starts
            // again at the root.
            p = PaneRoot;
        } else {
            p = p->next;
        }
    }
}

// Allocates one button more than asked for and marks it with id -1 as the end of the list. The
// caller gets null if there is no memory.
PaneButton *build(int count)
{
    auto *a = static_cast<PaneButton *>(GDL_Calloc(static_cast<size_t>(count) + 1, sizeof(PaneButton)));
    if (a)
        a[count].id = -1;
    return a;
}

// Returns the id of the new pane, or 0 if none could be created. The button array is not copied
// here, so it has to stay allocated as long as the pane is up.
int open_pane(int kind, const char *title, int x, int y, int w, int h, PaneButton *buttons)
{
    PaneNode *p = pane_create();
    if (!p)
        return 0;
    p->id = PaneID;
    p->kind = kind;
    p->title = title;
    p->x = x;
    p->y = y;
    p->w = w;
    p->h = h;
    button_create(p, buttons);
    return p->id;
}

// With no switcher present, the switcher buttons ahead of "VQE\n1ch" take no touches. This is the
// same set of buttons that PaneRegion_SetDefaultSelected turns off.
bool region_invalid(int i)
{
    if (SYS_MySwrMax >= 1 || !Region_BtnSel)
        return false;
    int v = vqe1ch_index(Region_BtnSel, Region_BtnNum);
    return v >= 0 && i < v && is_switcher_caption(Button_Region[i].caption);
}

// Marks a button for redrawing only if its state really changes.
void set_state(PaneButton &b, int s)
{
    if (b.selected != s) {
        b.selected = s;
        b.redraw = 1;
    }
}

// Works as a toggle: if any region is selected, everything is cleared, otherwise everything is
// selected and one button becomes the reference. With no switcher the switcher buttons stay off,
// and the reference goes to "VQE\n1ch" where the group has it.
void region_all()
{
    int n = Region_BtnNum, g = Region_Grp;
    PaneButton *b = Button_Region;
    bool any = false;
    // Empty slots carry state 1, so counting them would make a grid look selected when no region
    // in it is.
    for (int i = 0; i < n; i++)
        any = any || (b[i].id > 0 && b[i].selected != 0);
    if (any) {
        for (int i = 0; i < n; i++)
            set_state(b[i], 0);
        return;
    }
    if (SYS_MySwrMax >= 1) {
        for (int i = 0; i < n; i++)
            set_state(b[i], 1);
        if (!is_copy_group(g) && n > 0)
            set_state(b[0], 2);
    } else {
        int v = vqe1ch_index(Region_BtnSel, n), start = v >= 0 ? v : 0;
        for (int i = 0; i < n; i++)
            if (i >= start || !is_switcher_caption(b[i].caption))
                set_state(b[i], 1);
        if (!is_copy_group(g) && start < n)
            set_state(b[start], 2);
    }
    // In these two groups index 0 is an empty slot, so the reference just set there is moved to
    // DEV1 at index 8.
    if ((g == 34 || g == 35) && n > 8) {
        for (int i = 0; i < n; i++)
            if (b[i].selected == 2)
                set_state(b[i], 1);
        set_state(b[8], 2);
    }
}

// Toggles one half of a copy grid and leaves the other half alone. Ids up to the limit belong to
// the switcher rows and higher ones to the VQE row. If any button of the half is on, the whole
// half goes off, otherwise it all goes on.
void region_copy_subset(bool swr)
{
    int limit = Region_Grp == 24 ? 1295 : 1551;
    PaneButton *b = Button_Region;
    auto in = [&](const PaneButton &x) { return x.id > 0 && (swr ? x.id <= limit : x.id > limit); };
    bool any = false;
    for (int i = 0; i < Region_BtnNum; i++)
        any = any || (in(b[i]) && b[i].selected);
    for (int i = 0; i < Region_BtnNum; i++)
        if (in(b[i]))
            set_state(b[i], any ? 0 : 1);
}

// Toggles the M/E, Sub and USR buttons of an effect or snapshot grid as one set, while keeping the
// reference on a selected button.
void region_swr_all()
{
    if (SYS_MySwrMax < 1)
        return;
    int g = Region_Grp, n = Region_BtnNum;
    bool mp2 = g >= 26 && g <= 29;
    bool subset[kMaxButtons] = {};
    auto mark = [&](int a, int z) {
        for (int i = a; i <= z && i < n; i++)
            subset[i] = true;
    };
    // The set is given by index, following the rows of build_effect and build_snapshot: M/E at 0
    // to 3 and USR at 8 to 15. With a Sub row, that row takes 8 to 11 and USR moves to 16 to 23.
    mark(0, 3);
    if (mp2) {
        mark(8, 11);
        mark(16, 23);
    } else {
        mark(8, 15);
    }
    PaneButton *b = Button_Region;
    bool any = false, had_ref = false;
    for (int i = 0; i < n; i++)
        if (subset[i] && b[i].id > 0 && b[i].selected) {
            any = true;
            had_ref = had_ref || b[i].selected == 2;
        }
    if (!any) {
        for (int i = 0; i < n; i++)
            if (subset[i])
                set_state(b[i], 1);
        // Button 0 is about to become the reference, so a reference outside the set drops to plain
        // selected first. There is at most one, hence the break.
        for (int i = 0; i < n; i++)
            if (!subset[i] && b[i].selected == 2) {
                set_state(b[i], 1);
                break;
            }
        if (n > 0)
            set_state(b[0], 2);
    } else {
        for (int i = 0; i < n; i++)
            if (subset[i])
                set_state(b[i], 0);
        // If the reference was cleared with the set, the first region still selected takes over.
        // With ME1 as reference and only "VQE\n1ch" selected besides the set, index 16 of a plain
        // grid becomes the reference.
        if (had_ref)
            for (int i = 0; i < n; i++)
                if (b[i].id > 0 && b[i].selected) {
                    set_state(b[i], 2);
                    break;
                }
    }
}

// Applies a touch on a grid button. In a single-choice pane it ends the pane with the button's id.
// Otherwise an off or plainly selected button becomes the reference and the old one stays
// selected, so switching off a plainly selected button takes two touches.
void region_touch(PaneNode *p, int index)
{
    PaneButton *b = Button_Region, &t = b[index];
    int n = Region_BtnNum, g = Region_Grp;
    if (region_invalid(index))
        return;
    if (Region_Single) {
        p->quit = t.id;
        return;
    }
    // In dual-link operation the buttons whose captions start with "SWR" are switched on and off
    // together.
    bool dual_swr = isDualProc_DualLink() && caption_is(t.caption, "SWR");
    if (g == 32) {
        for (int i = 0; i < n; i++)
            if (i != index && b[i].selected)
                set_state(b[i], 0);
        set_state(t, 2);
        return;
    }
    // Touching the reference switches it off and passes the role to the first button still
    // selected. Group 39 ignores this touch, so its reference cannot be switched off here.
    if (t.selected == 2) {
        if (g == 39)
            return;
        set_state(t, 0);
        // The partners go off before the search for a new reference. Otherwise the first of them
        // could be picked as the reference.
        if (dual_swr)
            for (int i = 0; i < n; i++)
                if (caption_is(b[i].caption, "SWR"))
                    set_state(b[i], 0);
        for (int i = 0; i < n; i++)
            if (b[i].id > 0 && b[i].selected == 1) {
                set_state(b[i], 2);
                break;
            }
        return;
    }
    for (int i = 0; i < n; i++)
        if (b[i].selected == 2)
            set_state(b[i], 1);
    if (dual_swr)
        for (int i = 0; i < n; i++)
            if (caption_is(b[i].caption, "SWR"))
                set_state(b[i], 1);
    // Copy groups toggle between 0 and 1, because they have no reference to move.
    if (is_copy_group(g))
        set_state(t, t.selected ? 0 : 1);
    else
        set_state(t, 2);
}

// Gives -1 for an id not in the grid, which is what a command id yields. Id 0 would find the first
// empty slot, so the caller checks for id > 0.
int region_index_of(int id)
{
    for (int i = 0; i < Region_BtnNum; i++)
        if (Button_Region[i].id == id)
            return i;
    return -1;
}

// In a single-choice pane a touch that hits no button closes it without a choice. A running timer
// on a button shows that the touch did hit one, and the pane then stays open for the button
// message.
void region_routine(PaneNode *p, int msg)
{
    int n = Region_BtnNum;
    if (msg == MSG_TOUCHDOWN) {
        if (!Region_Single)
            return;
        for (int i = 0; i < n; i++)
            if (Button_Region[i].id != 0 && Button_Region[i].timer > 0)
                return;
        p->quit = PANE_QUIT_NOCHOICE;
    }
}

// The command ids count only in a multiple-choice pane. In a single-choice pane they fall through
// to the lookup, which does not find them.
void region_btnsel(PaneNode *p, int id)
{
    if (id == kOK && !Region_Single) {
        // Only here do the edits reach the table. A pane closed in any other way leaves the
        // earlier selection in place.
        for (int i = 0; i < Region_BtnNum; i++)
            Region_BtnSel[i].state = Button_Region[i].selected;
        p->quit = 1;
    } else if (id == kALL && !Region_Single) {
        region_all();
    } else if (id == kSwrAllCopy && !Region_Single) {
        region_copy_subset(true);
    } else if (id == kVqeAllCopy && !Region_Single) {
        region_copy_subset(false);
    } else if (id == kSwrAllEff && !Region_Single) {
        region_swr_all();
    } else {
        int i = region_index_of(id);
        if (i >= 0 && id > 0)
            region_touch(p, i);
    }
}

// Router levels have no reference, so the states are 0 and 1 and a touch simply toggles. As in the
// region pane, the table changes on OK, and a single-choice pane ends with the touched level's id.
void rtr_btnsel(PaneNode *p, int id)
{
    PaneButton *b = Button_RTRLvl;
    int n = RTRLvl_BtnNum;
    if (id == kOK && !RTRLvl_Single) {
        for (int i = 0; i < n; i++)
            RTRLvl_BtnSel[i].state = b[i].selected;
        p->quit = 1;
    } else if (id == kALL && !RTRLvl_Single) {
        bool any = false;
        for (int i = 0; i < n; i++)
            any = any || b[i].selected;
        for (int i = 0; i < n; i++)
            set_state(b[i], any ? 0 : 1);
    } else {
        for (int i = 0; i < n; i++)
            if (b[i].id == id && id > 0) {
                if (RTRLvl_Single)
                    p->quit = id;
                else
                    set_state(b[i], b[i].selected ? 0 : 1);
            }
    }
}

} // namespace

// Opens the pane for a group and returns its id, or 0 on failure. It records the group and mode in
// the globals that the touch code reads, so those describe the pane opened last.
int PaneRegion_Create(int group, int single)
{
    RegionBtnRow *r = row_of(group);
    if (!r)
        return 0;
    Region_Grp = group;
    Region_Single = single ? 1 : 0;
    int c = r->columns, rows = r->rows;
    Region_BtnSel = r->buttons;
    Region_BtnNum = c * rows;
    // Has to run before the buttons are built below, since they take their ids and captions from
    // the table it fills.
    region_setid(group);
    bool copy = is_copy_group(group);
    // Each button takes 64 by 44. A copy pane is 150 wider for the labels at the left and the
    // wider layout, and the command row adds 50 to the height. Group 4 with 8 columns and 5 rows
    // gives 538 by 296 at x 131, y 152.
    int w = 64 * c + (copy ? 176 : 26);
    int h = Region_Single ? 44 * rows + 26 : 44 * rows + 76;
    int x = 400 - w / 2, y = Region_Single ? 220 - h / 2 : 300 - h / 2;
    int extra = 0;
    // Counts the command buttons for the allocation: OK, then ALL from four columns up, plus one
    // or two SWR and VQE buttons. The conditions must match those around the add calls below, or
    // the buttons would run over the end mark or past the array.
    if (!Region_Single) {
        extra = 1;
        if (c >= 4)
            extra += copy ? 3 : ((group >= 4 && group <= 7) || (group >= 13 && group <= 16) || (group >= 26 && group <= 29)) ? 2 : 1;
    }
    // The order matters: first the panes that show the old array go, then the array is freed, and
    // then the new one is built.
    drop_panes_showing(Button_Region);
    GDL_Free(Button_Region);
    Button_Region = build(Region_BtnNum + extra);
    if (!Button_Region)
        return 0;
    for (int i = 0; i < Region_BtnNum; i++) {
        PaneButton &b = Button_Region[i];
        const PaneChoice &ch = r->buttons[i];
        // An id of -1 would end the button list early, so the end row of a group with an empty
        // table becomes an empty slot.
        b.id = ch.id < 0 ? 0 : ch.id;
        b.caption = ch.caption;
        b.style = 4;
        b.x = (copy ? 115 : 15) + 64 * (i % c);
        b.y = 15 + 44 * (i / c);
    }
    int k = Region_BtnNum;
    auto add = [&](int id, const char *cap, int bx) { Button_Region[k++] = {id, cap, 5, bx, h - 50, 0, 0, {}, 0, 0, 0, 0}; };
    if (!Region_Single) {
        add(kOK, "OK", w / 2 - 30);
        if (c >= 4) {
            if (copy) {
                add(kSwrAllCopy, "SWR\nALL", w - 205);
                add(kVqeAllCopy, "VQE\nALL", w - 140);
            } else if ((group >= 4 && group <= 7) || (group >= 13 && group <= 16) || (group >= 26 && group <= 29)) {
                add(kSwrAllEff, "SWR\nALL", w - 140);
            }
            add(kALL, "ALL", w - 75);
        }
    }
    int id = open_pane(PANE_REGION, "Region", x, y, w, h, Button_Region);
    // Set once open_pane has passed the array to button_create. A single-choice pane starts with
    // nothing highlighted, whatever the table holds.
    for (int i = 0; i < Region_BtnNum; i++)
        Button_Region[i].selected = Region_Single ? 0 : r->buttons[i].state;
    return id;
}

// Opens one row of eight levels, 538 wide, and 70 high for a single choice or 120 high with OK and
// ALL. It is built in the same order as a region pane, but has its own globals, so the two kinds
// can be open side by side.
int PaneRTRLvl_Create(int single)
{
    ensure();
    RTRLvl_Single = single ? 1 : 0;
    RTRLvl_BtnSel = RTRLVLBtn_RTRLEVEL;
    RTRLvl_BtnNum = 8;
    int w = 64 * 8 + 26, h = RTRLvl_Single ? 44 + 26 : 44 + 76;
    int x = 400 - w / 2, y = RTRLvl_Single ? 370 - h / 2 : 450 - h / 2;
    drop_panes_showing(Button_RTRLvl);
    GDL_Free(Button_RTRLvl);
    Button_RTRLvl = build(8 + (RTRLvl_Single ? 0 : 2));
    if (!Button_RTRLvl)
        return 0;
    for (int i = 0; i < 8; i++)
        Button_RTRLvl[i] = {RTRLVLBtn_RTRLEVEL[i].id, RTRLVLBtn_RTRLEVEL[i].caption, 4, 15 + 64 * i, 15, 0, 0, {}, 0, 0, 0, 0};
    if (!RTRLvl_Single) {
        Button_RTRLvl[8] = {kOK, "OK", 5, w / 2 - 30, h - 50, 0, 0, {}, 0, 0, 0, 0};
        Button_RTRLvl[9] = {kALL, "ALL", 5, w - 75, h - 50, 0, 0, {}, 0, 0, 0, 0};
    }
    int id = open_pane(PANE_RTRLVL, "Router Level", x, y, w, h, Button_RTRLvl);
    // PaneRTRLvl_LvlSetSelect stores any number it is given, so a nonzero state is reduced to 1
    // here.
    for (int i = 0; i < 8; i++)
        Button_RTRLvl[i].selected = RTRLvl_Single ? 0 : (RTRLVLBtn_RTRLEVEL[i].state != 0 ? 1 : 0);
    return id;
}

// Bit i stands for level i + 1, so levels 1 and 3 give 5. It reads the table and so does not see
// touches in an open pane until OK.
int PaneRTRLvl_Selected()
{
    ensure();
    int mask = 0;
    for (int i = 0; i < 8; i++)
        if (RTRLVLBtn_RTRLEVEL[i].state)
            mask |= 1 << i;
    return mask;
}

// Reverse of PaneRTRLvl_Selected. Bits above the eighth are ignored.
int PaneRTRLvl_SetSelect(int mask)
{
    ensure();
    for (int i = 0; i < 8; i++)
        RTRLVLBtn_RTRLEVEL[i].state = (mask >> i) & 1;
    return 0;
}

int PaneRTRLvl_IsSelected(int id)
{
    ensure();
    for (int i = 0; i < 8; i++)
        if (RTRLVLBtn_RTRLEVEL[i].id == id)
            return RTRLVLBtn_RTRLEVEL[i].state;
    return 0;
}

int PaneRTRLvl_LvlSetSelect(int id, int state)
{
    ensure();
    for (int i = 0; i < 8; i++)
        if (RTRLVLBtn_RTRLEVEL[i].id == id)
            RTRLVLBtn_RTRLEVEL[i].state = state;
    return 0;
}

// Passes a message to the code for the pane's kind. For LMSG_PANEBTNSEL, ax carries the id of the
// button. Panes of other kinds are ignored, and the result is 0 in every case.
int RegionPane_Routine(PaneNode *p, int msg, intptr_t ax, intptr_t)
{
    if (!p)
        return 0;
    if (p->kind == PANE_REGION) {
        if (msg == LMSG_PANEBTNSEL)
            region_btnsel(p, static_cast<int>(ax));
        else
            region_routine(p, msg);
    } else if (p->kind == PANE_RTRLVL) {
        if (msg == LMSG_PANEBTNSEL) {
            rtr_btnsel(p, static_cast<int>(ax));
        } else if (msg == MSG_TOUCHDOWN && RTRLvl_Single) {
            // Same rule as in region_routine: without a running button timer the touch missed the
            // levels, and the pane closes with no choice.
            bool started = false;
            for (int i = 0; i < RTRLvl_BtnNum; i++)
                started = started || Button_RTRLvl[i].timer > 0;
            if (!started)
                p->quit = PANE_QUIT_NOCHOICE;
        }
    }
    return 0;
}

// The two values differ by 50, the height that the command row adds to a multiple-choice pane.
int RegionPane_FrameMargin(const PaneNode *p)
{
    bool single = p->kind == PANE_REGION ? Region_Single : RTRLvl_Single;
    return single ? 11 : 61;
}

void RegionPane_DrawLabels(const PaneNode *p)
{
    if (p->kind == PANE_REGION && is_copy_group(Region_Grp)) {
        TDL_SymbolS(p->x + 15, p->y + 15, "SWR", 7, 0xFFFFFF);
        // The fourth row of the grid starts at 15 + 3 * 44 = 147, and that is the VQE row laid out
        // by build_copy.
        TDL_SymbolS(p->x + 15, p->y + 147, "VQE", 7, 0xFFFFFF);
    }
}

// Frees the array only if this pane still shows the current one, so closing an older pane cannot
// take the buttons from a newer one. Setting the global to null keeps the next Create call from
// freeing the same array twice.
void RegionPane_Free(PaneNode *p)
{
    if (p->kind == PANE_REGION && p->buttons == Button_Region) {
        GDL_Free(Button_Region);
        Button_Region = nullptr;
    } else if (p->kind == PANE_RTRLVL && p->buttons == Button_RTRLvl) {
        GDL_Free(Button_RTRLvl);
        Button_RTRLvl = nullptr;
    }
}
