// The one splitter of register list values and the parsers of the master
// snapshot and shotbox values, shared by the cache and the register pages.
#include "qx2/pages/registers/regcache.h"

#include "qx2/runtime/log.h"
#include "qx2/runtime/text.h"

#include <cstring>

namespace {

// Turns the comma-separated text of a register list value into fields and then into records. Both
// parsers take the same path: split into a local buffer, check the field count, check the register
// number, build a local record and copy it to out as the last step. A value that fails a check is
// logged and leaves out untouched.
constexpr int kLogLevel = 3;

// Copies at most size - 1 characters of from into to, always terminated.
void copy_cut(char *to, size_t size, const char *from)
{
    size_t n = strnlen(from, size - 1);
    std::memcpy(to, from, n);
    to[n] = 0;
}

} // namespace

int RegisterList_Number(const char *field)
{
    if (!field)
        return 0;
    const char *p = field;
    while (*p == ' ' || *p == '\t')
        p++;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        p++;
    }
    long long v = 0;
    // Digits past the limit are still consumed but no longer added, so v stays below 10^12 and
    // cannot overflow. The clamp below then brings it into int range: "99999999999999" gives
    // 2147483647, with a minus sign -2147483647.
    for (; *p >= '0' && *p <= '9'; p++)
        if (v < 100000000000LL)
            v = v * 10 + (*p - '0');
    if (v > 0x7FFFFFFFLL)
        v = 0x7FFFFFFFLL;
    return static_cast<int>(negative ? -v : v);
}

int RegisterList_Split(const char *value, char *work, size_t work_size, char **fields, int max)
{
    if (!value || !work || work_size < 1 || !fields || max < 1)
        return -1;
    // The smaller of the two limits wins: a 1024-byte buffer takes 1023 characters, a 256-byte one
    // 255.
    size_t limit = work_size - 1 < 1023 ? work_size - 1 : 1023;
    copy_cut(work, limit + 1, value);
    return SplitVars(work, fields, max);
}

int RegisterList_ParseMaster(const char *value, MasterListValue *out)
{
    char work[1024];
    char *f[REGLIST_MASTER_FIELDS];
    int n = RegisterList_Split(value, work, sizeof work, f, REGLIST_MASTER_FIELDS);
    // A null value ends here too, since the splitter's -1 is below the needed count. Surplus
    // fields pass: they stay in the last one, where the number reading stops at the comma.
    if (n < REGLIST_MASTER_FIELDS) {
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE,
                   "master snapshot list: %d fields, %d needed: dropped\n", n, REGLIST_MASTER_FIELDS);
        return -1;
    }
    int number = RegisterList_Number(f[0]);
    if (number < 1 || number > 99) {
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE,
                   "master snapshot list: register number \"%.16s\" out of range: dropped\n", f[0]);
        return -1;
    }
    if (!out)
        return -1;
    MasterListValue v{};
    v.number = number;
    copy_cut(v.name, sizeof v.name, f[1]);
    copy_cut(v.empty, sizeof v.empty, f[2]);
    copy_cut(v.lock, sizeof v.lock, f[3]);
    for (int i = 0; i < REGLIST_MASTER_VALUES; i++)
        v.value[i] = RegisterList_Number(f[4 + i]);
    *out = v;
    return 0;
}

int RegisterList_ParseShotbox(const char *value, ShotboxListValue *out)
{
    char work[1024];
    char *f[REGLIST_SHOTBOX_FIELDS];
    int n = RegisterList_Split(value, work, sizeof work, f, REGLIST_SHOTBOX_FIELDS);
    if (n < REGLIST_SHOTBOX_FIELDS) {
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE,
                   "shotbox list: %d fields, %d needed: dropped\n", n, REGLIST_SHOTBOX_FIELDS);
        return -1;
    }
    int number = RegisterList_Number(f[0]);
    if (number < 1 || number > 99) {
        Log_Output(kLogLevel, LOGMOD_REGISTER_CACHE,
                   "shotbox list: register number \"%.16s\" out of range: dropped\n", f[0]);
        return -1;
    }
    // Tested after the value itself, so a malformed value is logged even when there is no out.
    if (!out)
        return -1;
    ShotboxListValue v{};
    v.number = number;
    copy_cut(v.name, sizeof v.name, f[1]);
    copy_cut(v.mark, sizeof v.mark, f[2]);
    copy_cut(v.autorun, sizeof v.autorun, f[3]);
    v.all_empty = 1;
    for (int i = 0; i < REGLIST_SHOTBOX_ENTRIES; i++) {
        // An entry is cut to 4 characters, but emptiness is judged on the uncut field: one
        // non-empty field among the 40 clears all_empty.
        copy_cut(v.entry[i], sizeof v.entry[i], f[4 + i]);
        if (f[4 + i][0])
            v.all_empty = 0;
    }
    *out = v;
    return 0;
}
