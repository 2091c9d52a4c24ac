// The Effect menu's shared model: the menu's copies of the master-timeline
// registers, the rows of the effect and wipe-bank register lists, the
// region table with its masks, the layer tables of the master-timeline
// lists, the parsers of the register texts, the register-list selection
// scheme and the detail box. Everything lives as long as the program.
//
// The names live in their own namespace: the master snapshot pages keep
// registers of the same names.
#pragma once

#include <cstddef>
#include <cstdint>

namespace effreg {

// ---- master-timeline registers ----------------------------------------------

constexpr int MASTERTL_COUNT = 99;
constexpr int MASTERTL_SLOTS = 39;
constexpr int MASTERTL_FIELDS = 4 + MASTERTL_SLOTS; // number, name, two statuses, slots

struct MasterTimelineRecord {
    char name[12];  // at most 11 characters
    char status[4]; // "L", "E" or empty
    int32_t effect[MASTERTL_SLOTS]; // effect register per slot; 0 or less none
};

extern MasterTimelineRecord Master[MASTERTL_COUNT];
extern MasterTimelineRecord MasterEdit, MasterUndo;

// Slot numbers of the effect array.
enum MasterSlot : int {
    SLOT_ME1 = 0, SLOT_ME2, SLOT_ME3, SLOT_PP,
    SLOT_USR1 = 4,
    SLOT_VQE1 = 12,
    SLOT_PBUS = 20, SLOT_GPI = 21,
    SLOT_DEV1 = 22,
    SLOT_ME1SUB = 34, SLOT_ME2SUB, SLOT_ME3SUB, SLOT_PPSUB,
    SLOT_MACRO = 38,
};

// Parses one list value (43 fields: number, name, first status, second
// status, 39 slot numbers): 0 with the register number in *number and the
// record in *out, or -1 (out untouched) for another field count or a
// number outside 1-99.
int master_list_parse(const char *value, int *number, MasterTimelineRecord *out);

// ---- effect register rows ----------------------------------------------------

using RegionGroupBitmap = uint8_t[8];

struct EffectListRow {
    char name[12];
    char status[4];   // "L", "E", "e" or empty
    char dissolve[4]; // duration text when effect dissolve is on
    char me[4], usr[4], vqe[4], dev[4];
    char pbus[5];
    char gpi[4];
    char mcro[5];
    int32_t duration;
    RegionGroupBitmap groups;
};

constexpr int EFFECT_ROWS = 250;
constexpr int EFFXXX_ROWS = 99;
extern EffectListRow EffectA[EFFECT_ROWS], EffectB[EFFECT_ROWS], EffectC[EFFECT_ROWS];
extern EffectListRow Eff100A[EFFXXX_ROWS], Eff100B[EFFXXX_ROWS], Eff100C[EFFXXX_ROWS];
extern EffectListRow Eff200A[EFFXXX_ROWS], Eff200B[EFFXXX_ROWS], Eff200C[EFFXXX_ROWS];
extern EffectListRow Eff300A[EFFXXX_ROWS], Eff300B[EFFXXX_ROWS], Eff300C[EFFXXX_ROWS];

// One effect register text split up (six fields: number, empty flag, name,
// lock flag, dissolve flag, duration).
struct EffectText {
    int number;
    bool empty, locked, dissolve;
    char name[12];
    int32_t duration;
};
// 0, or -1 for another field count or a number outside lowest-highest.
int effect_text_parse(const char *text, int lowest, int highest, EffectText *out);

// ---- region table ----------------------------------------------------------

struct EffectRegionRow {
    uint32_t mask_high, mask_low; // mask high 0xFFFFFFFF ends a table
    int32_t id;
    const char *name;    // the daemon's region name
    const char *caption; // the region button's caption
};

constexpr int EFFECT_REGION_COUNT = 39;
// 39 rows and the end row (mask high -1).
extern const EffectRegionRow EffectRegion[EFFECT_REGION_COUNT + 1];
// Row of a region name or of a region id; -1 when absent.
int effect_region_by_name(const char *name);
int effect_region_by_id(int id);

// Bitmap of the regions chosen in the region pane and their count.
extern RegionGroupBitmap selected;
extern int Region_Count;

// Region pane group of the effect pages.
int effect_region_grp();
// Mask text "%08X%08X" of the regions chosen in the pane group (buf at
// least 17 bytes; 32 used).
const char *effect_bitmap(char *buf, size_t size);
// Effect register n+1 held in a chosen region.
bool effect_exist(int n);
// The same two for the regions chosen in pane group grp.
const char *effect_bitmap_of(int grp, char *buf, size_t size);
bool effect_exist_in(int grp, int n);

// Region pairing of the two-list pages.
int effect_region1_check();
int effect_region2_check();
int eff_sub_region_check();
// Whether rows a and b may stand on the two sides of a two-list page.
bool effect_regions_compatible(int a, int b);

// ---- layer tables ------------------------------------------------------------

struct LayerColumn {
    int32_t slot; // master slot, -1 none
    const char *caption;
};
constexpr int MASTERTL_LAYERS = 6;
extern LayerColumn LayerTbl[MASTERTL_LAYERS][8], MP2LayerTbl[MASTERTL_LAYERS][8];
extern const LayerColumn LayerTblOrg[MASTERTL_LAYERS][8], MP2LayerTblOrg[MASTERTL_LAYERS][8];
extern const char *const LayerTab[MASTERTL_LAYERS];
// The smaller switcher model: no Sub regions, one layer table.
bool small_model();

// ---- page-family state -------------------------------------------------------

extern int MasterListSel, MasterListSel1, MasterListSel2, MasterListNum, MasterWOName;
extern int Layer, Layer_redraw;
extern int EffectListSelA, EffectListSelB, EffectListSelC, EffectListNum;
extern int EffectRegionA, EffectRegionB, EffectRegionC;
extern int EffectPaneIDA, EffectPaneIDB, EffectPaneIDC;
extern int EffectWOName, EffectMP2AutoCorrect;
extern int EffAttri_Knob, EffAttri_TempDur, Effect_Detail_Draw;

// ---- master-timeline lists ---------------------------------------------------

// Applies one list notification: 0, or -1 (logged, nothing changed).
int master_list_tly(const char *value);
int master_single_init();
int master_dual_init();
int master_set_exist(int index);
int master_layer_draw();
// A touch at (x, y): 1 when it chose a layer tab.
int master_layer_sel(int x, int y);
// The one-list page's effects-processor model rule: on when it opens, off
// when it closes.
void master_model_rule(int on);
// No list is shown any more (a page closed).
void master_list_close();

// ---- effect lists -----------------------------------------------------------

// Parses text into rows[n-1] (register n); the row index, or -1 (row
// untouched).
int effect_setdata(const char *text, EffectListRow *rows);
// The same for registers lowest-highest (rows[0] is register lowest), the
// row's groups from allregion.
int effect_setdata_in(const char *text, EffectListRow *rows, int lowest, int highest,
                      int (*allregion)(int index, uint8_t *bitmap));
int effect_single_init();
int effect_dual_init();
// Row i of the one-list page from the reference region's text again.
void effect_single_list_row(int i);
void effect_region_list_draw(int n, const EffectListRow *rows);
void effect_region_detail_draw(int n, const EffectListRow *rows);
void effect_detail_base_draw(int n, const EffectListRow *rows);

// ---- the register-list selection scheme --------------------------------------

// One family's selection: its register numbers are base+1 .. base+rows.
struct RegSelection {
    int base;
    int *sel;  // one-list first row
    int *selA; // two-list rows
    int *selB;
    int *num;
    int rows = 99;
};
extern const RegSelection MasterSel, EffectSel;

// Each returns 0 when the selection changed, -1 when the value was refused.
int regsel_single_list(const RegSelection &s, int row);
int regsel_single_knob(const RegSelection &s, int value);
int regsel_single_num(const RegSelection &s, int value);
int regsel_single_all(const RegSelection &s);
int regsel_single_open(const RegSelection &s);
int regsel_dual_list(const RegSelection &s, int list, int row);
int regsel_dual_knob(const RegSelection &s, int knob, int value);
int regsel_dual_num(const RegSelection &s, int value);
int regsel_dual_all(const RegSelection &s, int list);
int regsel_dual_open(const RegSelection &s);
// The cursor of a one-register page (Rename): row or knob value.
int regsel_one_row(const RegSelection &s, int row);
int regsel_one_knob(const RegSelection &s, int value);

// Back to the program's start (tests).
void EffectModel_Reset();

} // namespace effreg
