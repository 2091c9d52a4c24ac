// The register cache: the arrays, the region tables, the routing of the
// list notifications in RegisterProc and the list parsers.
#include "qx2/pages/registers/regcache.h"
#include "qx2/pages/registers/regcache_hooks.h"

#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/text.h"

#include <cstring>

// The position of a name here is the row of that region in RegEffect and the region number sent in
// change reports, so the order may not change on its own. effect_tly also tests positions
// directly: 24 to 36 must remain Dev1 to Dev12 and P-Bus.
const char *const EffectCmd[REG_EFFECT_REGIONS] = {
    "M/E-1", "M/E-2", "M/E-3", "P/P", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub",
    "User1", "User2", "User3", "User4", "User5", "User6", "User7", "User8",
    "VQE1", "VQE2", "VQE3", "VQE4", "VQE5", "VQE6", "VQE7", "VQE8",
    "Dev1", "Dev2", "Dev3", "Dev4", "Dev5", "Dev6", "Dev7", "Dev8", "Dev9", "Dev10", "Dev11", "Dev12",
    "P-Bus", "GPI", "MACRO", "",
};

// Positions are rows of RegSnapshot. The first 24 names match EffectCmd, but the tables part after
// that: "RTR" is 24 here, while "Dev1" is 24 there, so an index from one table must not be used
// with the other.
const char *const SnapshotCmd[REG_SNAPSHOT_REGIONS] = {
    "M/E-1", "M/E-2", "M/E-3", "P/P", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub",
    "User1", "User2", "User3", "User4", "User5", "User6", "User7", "User8",
    "VQE1", "VQE2", "VQE3", "VQE4", "VQE5", "VQE6", "VQE7", "VQE8",
    "RTR", "",
};

const char *const WipeSSCmd[REG_WIPESS_REGIONS] = {
    "M/E-1", "M/E-2", "M/E-3", "P/P", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub",
};

const char *const VQESSCmd[REG_VQESS_REGIONS] = {
    "M/E-1", "M/E-2", "M/E-3", "P/P", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub",
};

// Four keys per bank in sequence, so "M/E-2@Key3" is at 1 * 4 + 2 = 6, its row in RegKeySS. The
// names contain an "@" themselves, which is why region_of cuts the path at "@List" and not at the
// next "@".
const char *const KeySSCmd[REG_KEYSS_KEYS] = {
    "M/E-1@Key1", "M/E-1@Key2", "M/E-1@Key3", "M/E-1@Key4",
    "M/E-2@Key1", "M/E-2@Key2", "M/E-2@Key3", "M/E-2@Key4",
    "M/E-3@Key1", "M/E-3@Key2", "M/E-3@Key3", "M/E-3@Key4",
    "P/P@Key1", "P/P@Key2", "P/P@Key3", "P/P@Key4",
};

const char *const ClipEventCmd[REG_CLIP_USERS] = {
    "User1", "User2", "User3", "User4", "User5", "User6", "User7", "User8",
};

// Positions are the second index of SSClipEvent. The name is matched against the first field of
// the value, whereas the user region comes from the path.
const char *const ClipEventSubREG[REG_CLIP_FMEMS] = {
    "FM1", "FM2", "FM3", "FM4", "FM5", "FM6", "FM7", "FM8",
};

// Rows are regions and columns are register numbers less one: register 5 is in column 4. An
// entry's data is a heap copy owned by the cache, released when the entry is replaced or the cache
// is reset.
RegisterCacheEntry RegEffect[REG_EFFECT_REGIONS][REG_EFFECT_COUNT];
// Registers 101 to 199, 201 to 299 and 301 to 399 are kept apart from RegEffect, with rows chosen
// by Register_Eff_Group instead of the EffectCmd position. The three arrays must keep the same
// shape, because effect_tly selects one through a common pointer type.
RegisterCacheEntry RegEff100[REG_EFFXXX_GROUPS][REG_EFFXXX_COUNT];
RegisterCacheEntry RegEff200[REG_EFFXXX_GROUPS][REG_EFFXXX_COUNT];
RegisterCacheEntry RegEff300[REG_EFFXXX_GROUPS][REG_EFFXXX_COUNT];
RegisterCacheEntry RegSnapshot[REG_SNAPSHOT_REGIONS][REG_SNAPSHOT_COUNT];
RegisterCacheEntry RegWipeSS[REG_WIPESS_REGIONS][REG_WIPESS_COUNT];
RegisterCacheEntry RegVQESS[REG_VQESS_REGIONS][REG_VQESS_COUNT];
RegisterCacheEntry RegKeySS[REG_KEYSS_KEYS][REG_KEYSS_COUNT];
RegisterCacheEntry RegShotbox[1][REG_SHOTBOX_COUNT];
RegisterCacheEntry RegMacro[1][REG_MACRO_COUNT];
ClipEventCacheEntry SSClipEvent[REG_CLIP_USERS][REG_CLIP_FMEMS][REG_CLIP_COUNT];

// While this is 0 the parsers still fill the cache but send no change messages.
// Register_ResetCache puts it back to 0.
int32_t StatusReport = 0;

namespace {

constexpr int kLogLevel = 3;

RegisterAllocFn Alloc = nullptr;

// Blocks from here end up in an entry's data and are released with GDL_Free, so an allocator set
// through Register_SetAllocator must return memory that GDL_Free accepts.
void *alloc_text(size_t n) { return Alloc ? Alloc(n) : GDL_Malloc(n); }

// Position of name in a table of n names, -1 when absent.
int find_region(const char *const *table, int n, const char *name)
{
    // The match is exact, including case and spaces: "M/E-1 Sub" and "M/E-1" are different
    // regions.
    for (int i = 0; i < n; i++)
        if (std::strcmp(table[i], name) == 0)
            return i;
    return -1;
}

// One register list: where its region comes from and how its fields set
// the entry.
enum MarkRule : int {
    MARK_FIELD,       // exist is 0 when the empty field begins "E"
    MARK_SHOTBOX,     // exist is 0 when fields 4 to 43 are all empty
};

// The field members are zero-based positions in the split value and must lie below fields, since
// set_entry reads them unchecked. highest must not exceed the column count of the target array, as
// number_in is the one bound check before the entry is indexed.
struct ListParser {
    const char *name;
    int work_size;     // bytes of the work copy
    int fields;        // fields required (and split into)
    int lowest, highest;
    int name_field;
    int empty_field;   // begins "E": exist 0
    int lock_field;    // begins "L": lock 1
    MarkRule rule;
};

constexpr ListParser kEffect = {"effect_tly", 128, 6, 1, 399, 2, 1, 3, MARK_FIELD};
constexpr ListParser kEffectMtr = {"effect_mtr_tly", 1024, 42, 1, 99, 1, 2, 3, MARK_FIELD};
// Mark and lock share field 2 here: "E..." gives exist 0 and lock 0, "L..." gives exist 1 and lock
// 1, and other text gives exist 1 and lock 0. The wipe, VQE and key lists work the same way; the
// effect, macro and two master lists have separate fields.
constexpr ListParser kSnapshot = {"snapshot_tly", 512, 7, 1, 99, 1, 2, 2, MARK_FIELD};
constexpr ListParser kSnapshotMtr = {"snapshot_mtr_tly", 1024, 29, 1, 99, 1, 2, 3, MARK_FIELD};
constexpr ListParser kWipeSS = {"wipess_tly", 128, 3, 1, 10, 1, 2, 2, MARK_FIELD};
constexpr ListParser kVqeSS = {"vqess_tly", 128, 3, 1, 10, 1, 2, 2, MARK_FIELD};
constexpr ListParser kKeySS = {"keyss_tly", 128, 3, 1, 4, 1, 2, 2, MARK_FIELD};
// There is no empty mark in this list, hence -1; whether the register exists is worked out from
// its contents by MARK_SHOTBOX.
constexpr ListParser kShotbox = {"shotbox_tly", 1024, 44, 1, 99, 1, -1, 2, MARK_SHOTBOX};
constexpr ListParser kMacro = {"macro_tly", 1024, 4, 1, 250, 2, 1, 3, MARK_FIELD};

// The split of one value.
struct Split {
    char work[1024];
    char *field[REGLIST_SHOTBOX_FIELDS];
    int count;
};

// Splits value as parser p says; -1 (logged) when it has too few fields.
int split_value(const ListParser &p, const char *where, const char *value, Split &s)
{
    size_t len = std::strlen(value);
    // An overlong value is logged but not refused. An effect value of 200 characters is split from
    // its first 127, and it is dropped only if that part yields fewer than 6 fields; set_entry
    // still stores all 200.
    if (len > static_cast<size_t>(p.work_size - 1))
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE,
                   "%s: %s: value of %zu characters read from its first %d\n", p.name, where, len,
                   p.work_size - 1);
    s.count = RegisterList_Split(value, s.work, static_cast<size_t>(p.work_size), s.field, p.fields);
    if (s.count < p.fields) {
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE,
                   "%s: %s: %d fields, %d needed: dropped\n", p.name, where, s.count, p.fields);
        return -1;
    }
    return 0;
}

// Sets entry e from the split value and keeps a copy of the whole value.
// -1 (logged, entry unchanged) when the copy cannot be made.
int set_entry(const ListParser &p, const char *where, RegisterCacheEntry &e, const Split &s, const char *value)
{
    size_t len = std::strlen(value);
    // The copy is made before the entry is touched, because it is the one step that can fail.
    // Moving it below the assignments would leave a new name and flags beside old data when memory
    // runs out.
    char *copy = static_cast<char *>(alloc_text(len + 1));
    if (!copy) {
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE,
                   "%s: %s: no memory for a copy of %zu characters: register kept as it was\n", p.name,
                   where, len + 1);
        return -1;
    }
    std::memcpy(copy, value, len + 1);

    // A negative empty_field must not index the field array; the shotbox rule does not look at
    // mark.
    const char *mark = p.empty_field >= 0 ? s.field[p.empty_field] : "";
    const char *lock = s.field[p.lock_field];
    int exist;
    if (p.rule == MARK_SHOTBOX) {
        exist = 0;
        // Starts at 4 so that the number, name, lock and the remaining leading field do not count
        // as contents. One non-empty field from there on is enough to make the register exist.
        for (int i = 4; i < REGLIST_SHOTBOX_FIELDS; i++)
            if (s.field[i][0])
                exist = 1;
    } else {
        exist = mark[0] == 'E' ? 0 : 1;
    }
    e.lock = lock[0] == 'L' ? 1 : 0;
    if (e.lock && p.lock_field == p.empty_field)
        exist = 1;
    e.exist = exist;

    const char *name = s.field[p.name_field];
    size_t nlen = std::strlen(name);
    // One byte is kept back for the terminator. Only the name member is shortened; the copy in
    // data keeps the full text.
    if (nlen > sizeof e.name - 1) {
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE,
                   "%s: %s: name \"%s\" cut to %zu characters\n", p.name, where, name, sizeof e.name - 1);
        nlen = sizeof e.name - 1;
    }
    std::memcpy(e.name, name, nlen);
    e.name[nlen] = 0;

    // The old copy is released only once its replacement is ready, and the pointer is overwritten
    // at once, so the entry does not keep a freed block.
    if (e.data)
        GDL_Free(e.data);
    e.data = copy;
    return 0;
}

// The parsers call this after the entry is written, so a receiver can read the new contents from
// the cache. Register indexes are sent zero-based: register 5 goes out as 4. dx is used only by
// clip events, the other lists send 0.
void report(int kind, int bx, int cx, int dx)
{
    if (StatusReport)
        SendMessage(LMSG_REGISTER, kind, bx, cx, dx);
}

// Register number of field 0 inside [p.lowest, highest]; -1 (logged)
// otherwise.
int number_in(const ListParser &p, const char *where, const Split &s, int highest)
{
    int n = RegisterList_Number(s.field[0]);
    // The lowest bound is 1 for all the lists, so zero and negative results are dropped here and
    // the callers can use n - 1 as an index.
    if (n < p.lowest || n > highest) {
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE,
                   "%s: %s: register number \"%.16s\" out of range: dropped\n", p.name, where, s.field[0]);
        return -1;
    }
    return n;
}

int effect_tly(const char *region, const char *value)
{
    int r = find_region(EffectCmd, REG_EFFECT_REGIONS, region);
    if (r < 0) {
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE, "effect_tly: unknown region \"%.64s\": dropped\n", region);
        return -1;
    }
    Split s;
    if (split_value(kEffect, region, value, s) < 0)
        return -1;
    int n = number_in(kEffect, region, s, 399);
    if (n < 0)
        return -1;
    // Dev1 to Dev12 and P-Bus hold numbers up to 250 in RegEffect itself. Register 150 of "Dev1"
    // therefore goes to RegEffect[24][149] and is reported as REGREPORT_EFFECT, without reaching
    // the hundreds arrays.
    bool device = r >= 24 && r <= 36;
    int group = Register_Eff_Group(region);
    if (n <= 99 || (device && n <= 250)) {
        if (set_entry(kEffect, region, RegEffect[r][n - 1], s, value) < 0)
            return -1;
        report(REGREPORT_EFFECT, r, n - 1, 0);
        return 0;
    }
    // Registers 100, 200 and 300 have no column in the hundreds arrays: their index would come out
    // as -1. They are dropped unless the device branch above has already taken them.
    if (group >= 0 && n % 100 != 0) {
        int hundred = n / 100;
        RegisterCacheEntry(*arr)[REG_EFFXXX_COUNT] = hundred == 1 ? RegEff100 : hundred == 2 ? RegEff200 : RegEff300;
        // Register 215 gives hundred 2 and index 215 - 200 - 1 = 14, so it is stored in
        // RegEff200[group][14].
        int index = n - hundred * 100 - 1;
        if (set_entry(kEffect, region, arr[group][index], s, value) < 0)
            return -1;
        // The report kind is computed, so the kinds for the 100, 200 and 300 arrays must directly
        // follow REGREPORT_EFFECT in that order. Here bx is the group, not the EffectCmd position.
        report(REGREPORT_EFFECT + hundred, group, index, 0);
        return 0;
    }
    Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE,
               "effect_tly: %s: register number %d not taken for this region: dropped\n", region, n);
    return -1;
}

// A list of regions: table, parser, array and report kind.
int region_tly(const ListParser &p, const char *const *table, int regions, RegisterCacheEntry *arr, int count, int kind,
               const char *region, const char *value)
{
    int r = find_region(table, regions, region);
    if (r < 0) {
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE, "%s: unknown region \"%.64s\": dropped\n", p.name, region);
        return -1;
    }
    Split s;
    if (split_value(p, region, value, s) < 0)
        return -1;
    int n = number_in(p, region, s, p.highest);
    if (n < 0)
        return -1;
    // arr is the two-dimensional cache array seen as one run, with count as its row length.
    // Register 10 of "M/E-3" is at 2 * count + 9; a wrong count or a too large highest would write
    // into another region's row.
    if (set_entry(p, region, arr[r * count + n - 1], s, value) < 0)
        return -1;
    report(kind, r, n - 1, 0);
    return 0;
}

int snapshot_tly(const char *region, const char *value)
{
    return region_tly(kSnapshot, SnapshotCmd, REG_SNAPSHOT_REGIONS, &RegSnapshot[0][0], REG_SNAPSHOT_COUNT, REGREPORT_SNAPSHOT,
                      region, value);
}

int wipess_tly(const char *region, const char *value)
{
    return region_tly(kWipeSS, WipeSSCmd, REG_WIPESS_REGIONS, &RegWipeSS[0][0], REG_WIPESS_COUNT, REGREPORT_WIPESS, region,
                      value);
}

int vqess_tly(const char *region, const char *value)
{
    return region_tly(kVqeSS, VQESSCmd, REG_VQESS_REGIONS, &RegVQESS[0][0], REG_VQESS_COUNT, REGREPORT_VQESS, region, value);
}

int keyss_tly(const char *region, const char *value)
{
    return region_tly(kKeySS, KeySSCmd, REG_KEYSS_KEYS, &RegKeySS[0][0], REG_KEYSS_COUNT, REGREPORT_KEYSS, region, value);
}

// A list without regions: one row of the array at a fixed region index.
int single_tly(const ListParser &p, RegisterCacheEntry *row, int kind, int bx, const char *value)
{
    Split s;
    if (split_value(p, "list", value, s) < 0)
        return -1;
    int n = number_in(p, "list", s, p.highest);
    if (n < 0)
        return -1;
    if (set_entry(p, "list", row[n - 1], s, value) < 0)
        return -1;
    report(kind, bx, n - 1, 0);
    return 0;
}

int effect_mtr_tly(const char *value)
{
    return single_tly(kEffectMtr, RegEffect[REG_EFFECT_MASTER_TIMELINE], REGREPORT_EFFECT, REG_EFFECT_MASTER_TIMELINE, value);
}

int snapshot_mtr_tly(const char *value)
{
    return single_tly(kSnapshotMtr, RegSnapshot[REG_SNAPSHOT_MASTER], REGREPORT_SNAPSHOT, REG_SNAPSHOT_MASTER, value);
}

int shotbox_tly(const char *value) { return single_tly(kShotbox, RegShotbox[0], REGREPORT_SHOTBOX, 0, value); }

int macro_tly(const char *value) { return single_tly(kMacro, RegMacro[0], REGREPORT_MACRO, 0, value); }

int clipevnt_tly(const char *region, const char *value)
{
    int u = find_region(ClipEventCmd, REG_CLIP_USERS, region);
    if (u < 0) {
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE, "clipevnt_tly: unknown user region \"%.64s\": dropped\n", region);
        return -1;
    }
    char work[128];
    char *f[8];
    size_t len = std::strlen(value);
    if (len > sizeof work - 1)
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE,
                   "clipevnt_tly: %s: value of %zu characters read from its first %zu\n", region, len,
                   sizeof work - 1);
    int count = RegisterList_Split(value, work, sizeof work, f, 8);
    if (count < 8) {
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE, "clipevnt_tly: %s: %d fields, 8 needed: dropped\n", region, count);
        return -1;
    }
    int fm = find_region(ClipEventSubREG, REG_CLIP_FMEMS, f[0]);
    if (fm < 0) {
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE,
                   "clipevnt_tly: %s: unknown frame memory \"%.16s\": dropped\n", region, f[0]);
        return -1;
    }
    int n = RegisterList_Number(f[1]);
    if (n < 1 || n > REG_CLIP_COUNT) {
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE,
                   "clipevnt_tly: %s: register number \"%.16s\" out of range: dropped\n", region, f[1]);
        return -1;
    }
    // All checks that can drop the value are done by now and nothing below can fail, so the entry
    // is either replaced whole or left alone. With fields "FM2" and "5" from "User3" it is
    // SSClipEvent[2][1][4].
    ClipEventCacheEntry &e = SSClipEvent[u][fm][n - 1];
    // Only the exact text "ON" sets a flag; other spellings such as "on" clear it.
    e.event = std::strcmp(f[2], "ON") == 0 ? 1 : 0;
    e.auto_play = std::strcmp(f[3], "ON") == 0 ? 1 : 0;
    e.loop = std::strcmp(f[4], "ON") == 0 ? 1 : 0;
    size_t nlen = std::strlen(f[5]);
    if (nlen > sizeof e.name - 1) {
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE,
                   "clipevnt_tly: %s: clip name \"%s\" cut to %zu characters\n", region, f[5],
                   sizeof e.name - 1);
        nlen = sizeof e.name - 1;
    }
    std::memcpy(e.name, f[5], nlen);
    e.name[nlen] = 0;
    e.start_tc = RegisterList_Number(f[6]);
    e.stop_tc = RegisterList_Number(f[7]);
    report(REGREPORT_CLIPEVENT, u, fm, n - 1);
    return 0;
}

// The region name of a path of the form prefix + region + "@List...":
// copied into region (128 bytes, the path cut to 127 characters); -1 when
// the path has no "@List" after the prefix.
int region_of(const char *path, const char *prefix, char *region)
{
    char buf[128];
    size_t len = strnlen(path, sizeof buf - 1);
    std::memcpy(buf, path, len);
    buf[len] = 0;
    size_t plen = std::strlen(prefix);
    if (len < plen)
        return -1;
    // The search starts behind the prefix, so an "@List" inside the prefix itself cannot match.
    // The length test above keeps that start within the copied text.
    char *list = std::strstr(buf + plen, "@List");
    if (!list)
        return -1;
    *list = 0;
    // The + 1 takes along the terminator just written over the "@". "Snapshot@Key
    // Snapshot@Attribute@P/P@Key1@List" gives "P/P@Key1".
    std::memcpy(region, buf + plen, static_cast<size_t>(list - (buf + plen)) + 1);
    return 0;
}

} // namespace

void Register_SetAllocator(RegisterAllocFn fn) { Alloc = fn; }

// Entry point for list notifications: ax is the path and bx the value, both as string pointers.
// The path selects a parser, which checks the value, replaces one cache entry and reports it. The
// result is 0 whether the message was used, dropped or not meant for the cache.
int RegisterProc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg != MSG_COMMAND || !ax)
        return 0;
    const char *path = reinterpret_cast<const char *>(ax);
    // The parsers call strlen on the value straight away, so a null pointer is turned into an
    // empty string first.
    const char *value = bx ? reinterpret_cast<const char *>(bx) : "";
    char region[128];

    if (starts(path, "Effect@Effect@Attribute@List@")) {
        // Effect paths carry the region after "@List@", so the rest of the path is the name and
        // region_of is not needed. None of the prefixes tested in this chain begins another, so
        // the order of the branches does not matter.
        effect_tly(path + std::strlen("Effect@Effect@Attribute@List@"), value);
    } else if (starts(path, "Snapshot@Snapshot@Attribute@")) {
        if (region_of(path, "Snapshot@Snapshot@Attribute@", region) == 0)
            snapshot_tly(region, value);
    } else if (starts(path, "Snapshot@Wipe Snapshot@")) {
        if (region_of(path, "Snapshot@Wipe Snapshot@", region) == 0)
            wipess_tly(region, value);
    } else if (starts(path, "Snapshot@VQE Snapshot@")) {
        if (region_of(path, "Snapshot@VQE Snapshot@", region) == 0)
            vqess_tly(region, value);
    } else if (starts(path, "Snapshot@Key Snapshot@Attribute@")) {
        if (region_of(path, "Snapshot@Key Snapshot@Attribute@", region) == 0)
            keyss_tly(region, value);
    } else if (std::strcmp(path, "Effect@Master Timeline@Store/Recall@List") == 0) {
        effect_mtr_tly(value);
    } else if (std::strcmp(path, "Snapshot@Master Snapshot@Store/Recall@List") == 0) {
        snapshot_mtr_tly(value);
    } else if (std::strcmp(path, "Shotbox@Register@Store/Recall@List") == 0) {
        shotbox_tly(value);
    } else if (std::strcmp(path, "Macro@Register@List") == 0) {
        macro_tly(value);
    } else if (starts(path, "Snapshot@Snapshot@Clip Event@")) {
        if (region_of(path, "Snapshot@Snapshot@Clip Event@", region) == 0)
            clipevnt_tly(region, value);
    }
    return 0;
}

namespace {

template <size_t R, size_t N> void clear(RegisterCacheEntry (&arr)[R][N])
{
    for (auto &row : arr)
        for (auto &e : row) {
            if (e.data)
                GDL_Free(e.data);
            // Clears the data pointer along with the rest; otherwise the next set_entry on this
            // register would free the same block again.
            e = {};
        }
}

} // namespace

// Empties the cache without sending reports, so panes showing registers are not told by this call.
// The allocator set by Register_SetAllocator stays in place.
void Register_ResetCache()
{
    clear(RegEffect);
    clear(RegEff100);
    clear(RegEff200);
    clear(RegEff300);
    clear(RegSnapshot);
    clear(RegWipeSS);
    clear(RegVQESS);
    clear(RegKeySS);
    clear(RegShotbox);
    clear(RegMacro);
    // clipevnt_tly stores no allocated memory in these entries, so zeroing them is enough and
    // there is nothing to free.
    std::memset(SSClipEvent, 0, sizeof SSClipEvent);
    StatusReport = 0;
}
