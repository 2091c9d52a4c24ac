// The register cache: qx2's copy of every register list the daemon reports
// (effect and effect wipe-bank, snapshot, wipe / VQE / key snapshot, shotbox,
// macro registers and the clip events of the snapshot registers), filled
// only from list notifications by RegisterProc, with the subscription sets
// of the start-up and shut-down sequences, the report LMSG_REGISTER to the
// page and the accessors the register pages read.
//
// RegisterProc and the four subscription sets are declared in
// registers.h (the runtime's view of this module).
#pragma once

#include "qx2/pages/registers/registers.h"

#include <cstddef>
#include <cstdint>

// ---- records -------------------------------------------------------------

// One register.
struct RegisterCacheEntry {
    int32_t exist; // 1 when the register holds data
    int32_t lock;  // 1 when the register is locked
    char name[12]; // at most 11 characters, always terminated
    char *data;    // the whole list value last received (owned), or null
};

// The clip event of one snapshot register for one user region and frame
// memory.
struct ClipEventCacheEntry {
    int32_t event;
    int32_t auto_play;
    int32_t loop;
    char name[32]; // at most 31 characters, always terminated
    int32_t start_tc;
    int32_t stop_tc;
};

// ---- sizes of the arrays ---------------------------------------------------

constexpr int REG_EFFECT_REGIONS = 40, REG_EFFECT_COUNT = 250;
constexpr int REG_EFFXXX_GROUPS = 4, REG_EFFXXX_COUNT = 99;
constexpr int REG_SNAPSHOT_REGIONS = 26, REG_SNAPSHOT_COUNT = 99;
constexpr int REG_WIPESS_REGIONS = 8, REG_WIPESS_COUNT = 10;
constexpr int REG_VQESS_REGIONS = 8, REG_VQESS_COUNT = 10;
constexpr int REG_KEYSS_KEYS = 16, REG_KEYSS_COUNT = 4;
constexpr int REG_SHOTBOX_COUNT = 99;
constexpr int REG_MACRO_COUNT = 250;
constexpr int REG_CLIP_USERS = 8, REG_CLIP_FMEMS = 8, REG_CLIP_COUNT = 99;

// Region index of the master timeline in the effect table and of the master
// snapshot in the snapshot table.
constexpr int REG_EFFECT_MASTER_TIMELINE = 39;
constexpr int REG_SNAPSHOT_MASTER = 25;

// ---- region tables (position = region index) -------------------------------

extern const char *const EffectCmd[REG_EFFECT_REGIONS];
extern const char *const SnapshotCmd[REG_SNAPSHOT_REGIONS];
extern const char *const WipeSSCmd[REG_WIPESS_REGIONS];
extern const char *const VQESSCmd[REG_VQESS_REGIONS];
extern const char *const KeySSCmd[REG_KEYSS_KEYS];
extern const char *const ClipEventCmd[REG_CLIP_USERS];
extern const char *const ClipEventSubREG[REG_CLIP_FMEMS];

// ---- the arrays ----------------------------------------------------------

extern RegisterCacheEntry RegEffect[REG_EFFECT_REGIONS][REG_EFFECT_COUNT];
extern RegisterCacheEntry RegEff100[REG_EFFXXX_GROUPS][REG_EFFXXX_COUNT];
extern RegisterCacheEntry RegEff200[REG_EFFXXX_GROUPS][REG_EFFXXX_COUNT];
extern RegisterCacheEntry RegEff300[REG_EFFXXX_GROUPS][REG_EFFXXX_COUNT];
extern RegisterCacheEntry RegSnapshot[REG_SNAPSHOT_REGIONS][REG_SNAPSHOT_COUNT];
extern RegisterCacheEntry RegWipeSS[REG_WIPESS_REGIONS][REG_WIPESS_COUNT];
extern RegisterCacheEntry RegVQESS[REG_VQESS_REGIONS][REG_VQESS_COUNT];
extern RegisterCacheEntry RegKeySS[REG_KEYSS_KEYS][REG_KEYSS_COUNT];
extern RegisterCacheEntry RegShotbox[1][REG_SHOTBOX_COUNT];
extern RegisterCacheEntry RegMacro[1][REG_MACRO_COUNT];
extern ClipEventCacheEntry SSClipEvent[REG_CLIP_USERS][REG_CLIP_FMEMS][REG_CLIP_COUNT];

// The report switch (0 off).
extern int32_t StatusReport;

// Report kinds (ax of LMSG_REGISTER).
enum RegisterReportKind : int {
    REGREPORT_EFFECT = 0,
    REGREPORT_EFF100 = 1,
    REGREPORT_EFF200 = 2,
    REGREPORT_EFF300 = 3,
    REGREPORT_SNAPSHOT = 4,
    REGREPORT_WIPESS = 5,
    REGREPORT_VQESS = 6,
    REGREPORT_KEYSS = 7,
    REGREPORT_SHOTBOX = 8,
    REGREPORT_MACRO = 9,
    REGREPORT_CLIPEVENT = 10,
};

// ---- called by the pages ---------------------------------------------------

int Register_StatusReport(int on);

// Accessors: (region, index). An index outside its array reads as an empty
// register (0, "" and null), so that a caller's slip never reads outside
// the tables.
int Register_Exist_Effect(int region, int index);
int Register_Lock_Effect(int region, int index);
const char *Register_Name_Effect(int region, int index);
const char *Register_Tally_Effect(int region, int index);
int Register_Exist_Eff100(int group, int index);
int Register_Lock_Eff100(int group, int index);
const char *Register_Name_Eff100(int group, int index);
const char *Register_Tally_Eff100(int group, int index);
int Register_Exist_Eff200(int group, int index);
int Register_Lock_Eff200(int group, int index);
const char *Register_Name_Eff200(int group, int index);
const char *Register_Tally_Eff200(int group, int index);
int Register_Exist_Eff300(int group, int index);
int Register_Lock_Eff300(int group, int index);
const char *Register_Name_Eff300(int group, int index);
const char *Register_Tally_Eff300(int group, int index);
int Register_Exist_Snapshot(int region, int index);
int Register_Lock_Snapshot(int region, int index);
const char *Register_Name_Snapshot(int region, int index);
const char *Register_Tally_Snapshot(int region, int index);
int Register_Exist_WipeSS(int region, int index);
int Register_Lock_WipeSS(int region, int index);
const char *Register_Name_WipeSS(int region, int index);
const char *Register_Tally_WipeSS(int region, int index);
int Register_Exist_VQESS(int region, int index);
int Register_Lock_VQESS(int region, int index);
const char *Register_Name_VQESS(int region, int index);
const char *Register_Tally_VQESS(int region, int index);
int Register_Exist_KeySS(int key, int index);
int Register_Lock_KeySS(int key, int index);
const char *Register_Name_KeySS(int key, int index);
const char *Register_Tally_KeySS(int key, int index);
int Register_Exist_Shotbox(int region, int index);
int Register_Lock_Shotbox(int region, int index);
const char *Register_Name_Shotbox(int region, int index);
const char *Register_Tally_Shotbox(int region, int index);
int Register_Exist_Macro(int region, int index);
int Register_Lock_Macro(int region, int index);
const char *Register_Name_Macro(int region, int index);
const char *Register_Tally_Macro(int region, int index);

// Region bitmaps of one register: 1 when some looked-at region holds it.
int Register_Exist_Effect_AllRegion(int index, uint8_t *bitmap /* 8 bytes */);
int Register_Exist_Effect_EX_AllRegion(int index, uint8_t *bitmap /* 8 bytes */);
int Register_Exist_Eff100_AllRegion(int index, uint8_t *bitmap /* 7 bytes */);
int Register_Exist_Eff200_AllRegion(int index, uint8_t *bitmap /* 7 bytes */);
int Register_Exist_Eff300_AllRegion(int index, uint8_t *bitmap /* 7 bytes */);

// Clip events: (user region 0-7, frame memory 0-7, index 0-98).
int ClipEvent_Tally_Event(int user, int fmem, int index);
int ClipEvent_Tally_AutoPlay(int user, int fmem, int index);
int ClipEvent_Tally_Loop(int user, int fmem, int index);
const char *ClipEvent_Tally_Name(int user, int fmem, int index);
int ClipEvent_Tally_Start_TC(int user, int fmem, int index);
int ClipEvent_Tally_Stop_TC(int user, int fmem, int index);

// Wipe-bank group (0-3) of a VQE region name "VQE1".."VQE8" under the
// present operation, -1 for any other name.
int Register_Eff_Group(const char *region);

// Back to the state at program start: every entry empty (texts freed),
// report off (tests).
void Register_ResetCache();

// ---- master-snapshot and shotbox list values -------------------------------
// One splitter for both kinds, shared by the cache and the Store/Recall and
// operation pages. Fields are numbered here from 0 (the number); the pages
// number the same fields from 1.

constexpr int REGLIST_MASTER_FIELDS = 29;   // number, name, empty, lock, 25 values
constexpr int REGLIST_SHOTBOX_FIELDS = 44;  // number, name, mark, autorun, 40 entries
constexpr int REGLIST_MASTER_VALUES = 25;
constexpr int REGLIST_SHOTBOX_ENTRIES = 40;

struct MasterListValue {
    int32_t number;      // 1-99
    char name[12];       // field 1, at most 11 characters
    char empty[4];       // field 2, at most 3 characters ("E" or empty)
    char lock[4];        // field 3, at most 3 characters ("L" or empty)
    int32_t value[REGLIST_MASTER_VALUES]; // fields 4-28 as decimal numbers
};

struct ShotboxListValue {
    int32_t number;      // 1-99
    char name[12];       // field 1, at most 11 characters
    char mark[4];        // field 2, at most 3 characters ("L" or empty)
    char autorun[4];     // field 3, at most 3 characters ("AR" or empty)
    char entry[REGLIST_SHOTBOX_ENTRIES][5]; // fields 4-43, 4 characters each
    int32_t all_empty;   // 1 when all 40 entries are empty
};

// Decimal number of a list field: leading blanks and a sign allowed,
// reading stops at the first non-digit; 0 when there is no digit.
int RegisterList_Number(const char *field);
// Split a copy of value (cut to 1023 characters) at commas, a blank right
// after a comma belonging to the separator, into at most max fields (the
// last keeps the rest). Returns the number of fields, or -1 for a null
// value. fields point into work.
int RegisterList_Split(const char *value, char *work, size_t work_size, char **fields, int max);
// Parse a whole value: 0, or -1 when it has too few fields or its number
// is outside 1-99 (out is then untouched).
int RegisterList_ParseMaster(const char *value, MasterListValue *out);
int RegisterList_ParseShotbox(const char *value, ShotboxListValue *out);
