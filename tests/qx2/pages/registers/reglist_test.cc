// The one splitter of master-snapshot and shotbox list values, read with
// the cache's field numbering (from 0: number, name, marks, contents) and
// with the pages' (from 1: field 1 the number, field 2 the name, field 3
// the empty flag or mark, field 4 the lock or autorun, then the values or
// entries): the same lines give the same results.
#include "tests/qx2/support/cache_kit.h"

#include <map>

namespace cache_kit {
namespace {

// A value of n fields; the map gives the non-empty fields by number, the
// first field being `first` (0 or 1).
std::string line(int n, int first, const std::map<int, std::string> &set)
{
    // The generator's index counts from 0, so adding `first` turns it into the numbering used by
    // the map's keys. With first = 1, position 4 looks up key 5. A key outside first to first + n
    // - 1 is never looked up and so drops out without an error.
    return fields(n, [&](int i) {
        auto it = set.find(i + first);
        return it == set.end() ? std::string() : it->second;
    });
}

// In rows with result -1, only `number` is still read; the other expectations are placeholders.
// `empty` and `cache_exist` run opposite ways: a non-empty mark means the cache reports 0.
struct MasterRow {
    const char *what;
    std::map<int, std::string> from0, from1; // the same line in both numberings
    int result;
    int number;
    const char *name, *empty, *lock;
    std::map<int, int> values; // value index 0-24 -> value (others 0)
    int cache_exist, cache_lock;
};

const std::vector<MasterRow> &master_rows()
{
    // Value index is the field number minus 4 counted from 0, or minus 5 counted from 1: field 10
    // or 11 is value 6. Names are cut to 11 characters and marks to 3. Numbers 0 and 100 pin both
    // ends of the accepted range, 1 to 99.
    static const std::vector<MasterRow> rows = {
        {"plain", {{0, "7"}, {1, "Master"}, {4, "12"}, {28, "3"}}, {{1, "7"}, {2, "Master"}, {5, "12"}, {29, "3"}}, 0, 7, "Master", "", "",
         {{0, 12}, {24, 3}}, 1, 0},
        {"empty and locked", {{0, "99"}, {1, "E"}, {2, "E"}, {3, "L"}}, {{1, "99"}, {2, "E"}, {3, "E"}, {4, "L"}}, 0, 99, "E", "E", "L",
         {}, 0, 1},
        {"long name and marks cut", {{0, "1"}, {1, "ABCDEFGHIJKLMNOP"}, {2, "EEEEE"}, {3, "LLLLL"}, {10, "-4"}},
         {{1, "1"}, {2, "ABCDEFGHIJKLMNOP"}, {3, "EEEEE"}, {4, "LLLLL"}, {11, "-4"}}, 0, 1, "ABCDEFGHIJK", "EEE", "LLL", {{6, -4}}, 0, 1},
        {"number 0", {{0, "0"}, {1, "N"}}, {{1, "0"}, {2, "N"}}, -1, 0, "", "", "", {}, -1, -1},
        {"number 100", {{0, "100"}, {1, "N"}}, {{1, "100"}, {2, "N"}}, -1, 0, "", "", "", {}, -1, -1},
    };
    return rows;
}

class RegListMaster : public CacheTest {};

TEST_F(RegListMaster, BothNumberings)
{
    for (const MasterRow &r : master_rows()) {
        SCOPED_TRACE(r.what);
        std::string a = line(REGLIST_MASTER_FIELDS, 0, r.from0), b = line(REGLIST_MASTER_FIELDS, 1, r.from1);
        // Guards the table itself: if the two maps of a row drift apart, the test stops here
        // instead of blaming the parser.
        ASSERT_EQ(a, b);
        MasterListValue v;
        // The non-zero fill shows what the parser writes: empty fields must come out as 0 or "",
        // and a rejected line must leave the pattern alone.
        std::memset(&v, 0x5A, sizeof v);
        MasterListValue untouched = v;
        ASSERT_EQ(RegisterList_ParseMaster(a.c_str(), &v), r.result);
        // Rows share cache places. The row with number 1 fills index 0, and the rejected rows
        // after it expect index 0 to have no tally, so each row must start from an empty cache.
        Register_ResetCache();
        notify("Snapshot@Master Snapshot@Store/Recall@List", a);
        if (r.result < 0) {
            EXPECT_EQ(std::memcmp(&v, &untouched, sizeof v), 0);
            // Cache indexes are the register number minus 1. Rejected rows carry number 0, so the
            // check falls back to index 0 rather than passing -1.
            EXPECT_EQ(Register_Tally_Snapshot(REG_SNAPSHOT_MASTER, r.number > 0 ? r.number - 1 : 0), nullptr);
            continue;
        }
        EXPECT_EQ(v.number, r.number);
        EXPECT_STREQ(v.name, r.name);
        EXPECT_STREQ(v.empty, r.empty);
        EXPECT_STREQ(v.lock, r.lock);
        // Values not named in the row must be exactly 0, which catches a value stored at the wrong
        // index as well as one left unwritten.
        for (int i = 0; i < REGLIST_MASTER_VALUES; i++) {
            auto it = r.values.find(i);
            EXPECT_EQ(v.value[i], it == r.values.end() ? 0 : it->second) << i;
        }
        // The cache reads the same fields.
        EXPECT_EQ(Register_Exist_Snapshot(REG_SNAPSHOT_MASTER, r.number - 1), r.cache_exist);
        EXPECT_EQ(Register_Lock_Snapshot(REG_SNAPSHOT_MASTER, r.number - 1), r.cache_lock);
        EXPECT_STREQ(Register_Name_Snapshot(REG_SNAPSHOT_MASTER, r.number - 1), r.name);
    }
}

TEST_F(RegListMaster, TooFewFields)
{
    MasterListValue v{};
    EXPECT_EQ(RegisterList_ParseMaster(line(28, 0, {{0, "1"}}).c_str(), &v), -1);
    EXPECT_EQ(RegisterList_ParseMaster(nullptr, &v), -1);
    EXPECT_EQ(RegisterList_ParseMaster("", &v), -1);
    EXPECT_NE(log().find("master snapshot list: 28 fields, 29 needed"), std::string::npos) << log();
    // Extra text stays in the last field.
    std::string extra = line(29, 0, {{0, "2"}, {28, "5"}}) + ",6,7";
    // The splitter stops at the field limit, so the 29th field is "5,6,7"; number conversion then
    // ends at the first comma and gives 5. Surplus fields are thus accepted, while missing ones
    // fail the whole line.
    ASSERT_EQ(RegisterList_ParseMaster(extra.c_str(), &v), 0);
    EXPECT_EQ(v.value[24], 5);
}

// `all_empty` and `cache_exist` are opposites in the accepted rows: a shotbox with a number and a
// name but no entries does not count as existing.
struct ShotboxRow {
    const char *what;
    std::map<int, std::string> from0, from1;
    int result;
    int number;
    const char *name, *mark, *autorun;
    std::map<int, std::string> entries; // entry index 0-39 -> text
    int all_empty;
    int cache_exist, cache_lock;
};

const std::vector<ShotboxRow> &shotbox_rows()
{
    // Entry index is the field number minus 4 counted from 0, so fields 4 and 43 are entries 0 and
    // 39. An entry keeps 4 characters: "S12345" becomes "S123".
    static const std::vector<ShotboxRow> rows = {
        {"entries empty", {{0, "4"}, {1, "Box"}, {3, "AR"}}, {{1, "4"}, {2, "Box"}, {4, "AR"}}, 0, 4, "Box", "", "AR", {}, 1, 0, 0},
        {"first and last entry", {{0, "5"}, {1, "Two"}, {2, "L"}, {4, "S001"}, {43, "E099"}},
         {{1, "5"}, {2, "Two"}, {3, "L"}, {5, "S001"}, {44, "E099"}}, 0, 5, "Two", "L", "", {{0, "S001"}, {39, "E099"}}, 0, 1, 1},
        {"long entry cut", {{0, "6"}, {1, "Cut"}, {10, "S12345"}}, {{1, "6"}, {2, "Cut"}, {11, "S12345"}}, 0, 6, "Cut", "", "",
         {{6, "S123"}}, 0, 1, 0},
        {"number 100", {{0, "100"}, {4, "S001"}}, {{1, "100"}, {5, "S001"}}, -1, 0, "", "", "", {}, 0, -1, -1},
    };
    return rows;
}

class RegListShotbox : public CacheTest {};

TEST_F(RegListShotbox, BothNumberings)
{
    for (const ShotboxRow &r : shotbox_rows()) {
        SCOPED_TRACE(r.what);
        std::string a = line(REGLIST_SHOTBOX_FIELDS, 0, r.from0), b = line(REGLIST_SHOTBOX_FIELDS, 1, r.from1);
        ASSERT_EQ(a, b);
        ShotboxListValue v;
        std::memset(&v, 0x5A, sizeof v);
        ShotboxListValue untouched = v;
        ASSERT_EQ(RegisterList_ParseShotbox(a.c_str(), &v), r.result);
        // Clears what the previous row stored, so the existence, lock and name checks below can
        // only see this row's notification.
        Register_ResetCache();
        notify("Shotbox@Register@Store/Recall@List", a);
        if (r.result < 0) {
            EXPECT_EQ(std::memcmp(&v, &untouched, sizeof v), 0);
            continue;
        }
        EXPECT_EQ(v.number, r.number);
        EXPECT_STREQ(v.name, r.name);
        EXPECT_STREQ(v.mark, r.mark);
        EXPECT_STREQ(v.autorun, r.autorun);
        // Every entry is compared, so those the row does not name must have been overwritten with
        // an empty string.
        for (int i = 0; i < REGLIST_SHOTBOX_ENTRIES; i++) {
            auto it = r.entries.find(i);
            EXPECT_STREQ(v.entry[i], it == r.entries.end() ? "" : it->second.c_str()) << i;
        }
        EXPECT_EQ(v.all_empty, r.all_empty);
        EXPECT_EQ(Register_Exist_Shotbox(0, r.number - 1), r.cache_exist);
        EXPECT_EQ(Register_Lock_Shotbox(0, r.number - 1), r.cache_lock);
        EXPECT_STREQ(Register_Name_Shotbox(0, r.number - 1), r.name);
    }
}

TEST_F(RegListShotbox, TooFewFields)
{
    ShotboxListValue v{};
    // 43 fields is one short of the 44 needed, the nearest case that must be refused; the log must
    // give both counts.
    EXPECT_EQ(RegisterList_ParseShotbox(line(43, 0, {{0, "1"}}).c_str(), &v), -1);
    EXPECT_NE(log().find("shotbox list: 43 fields, 44 needed"), std::string::npos) << log();
}

class RegListSplit : public CacheTest {};

TEST_F(RegListSplit, Splitter)
{
    // `work` is the buffer size passed to the splitter, including the terminator: size 5 keeps
    // "1234", and size 4 cuts "1,2,3,4" to "1,2", giving two fields. One space after a comma is
    // dropped, a second is kept. At `max` fields the rest, commas included, stays in the last one.
    struct Row {
        const char *value;
        size_t work;
        int max;
        std::vector<std::string> fields;
    } rows[] = {
        {"1,a,b", 64, 5, {"1", "a", "b"}},
        {"1, a, b", 64, 5, {"1", "a", "b"}},
        {"1,  a", 64, 5, {"1", " a"}},
        {"1,a,b,c,d", 64, 3, {"1", "a", "b,c,d"}},
        {"", 64, 3, {""}},
        {"12345678", 5, 3, {"1234"}},
        {"1,2,3,4", 4, 9, {"1", "2"}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        // These sizes bound the table: no row may ask for more than 64 bytes of work space or more
        // than 9 fields.
        char work[64];
        char *f[9];
        int n = RegisterList_Split(r.value, work, r.work, f, r.max);
        // Must be fatal, because the loop below reads n pointers and n expected strings.
        ASSERT_EQ(n, static_cast<int>(r.fields.size()));
        for (int i = 0; i < n; i++)
            EXPECT_EQ(f[i], r.fields[static_cast<size_t>(i)]);
    }
    char work[8];
    char *f[2];
    // A null value, no work space or no room for fields is an error, unlike an empty string, which
    // gives one empty field.
    EXPECT_EQ(RegisterList_Split(nullptr, work, sizeof work, f, 2), -1);
    EXPECT_EQ(RegisterList_Split("1", work, 0, f, 2), -1);
    EXPECT_EQ(RegisterList_Split("1", work, sizeof work, f, 0), -1);
}

TEST_F(RegListSplit, Number)
{
    // Leading spaces and a sign directly before the digits are accepted, and conversion ends at
    // the first other character. In " - 1" the space after the sign leaves no digits, hence 0.
    // Overflow is clamped to the same magnitude on both sides, so the lower limit is -2147483647,
    // one above the smallest 32-bit int.
    struct Row {
        const char *text;
        int value;
    } rows[] = {{"12", 12}, {"  7", 7}, {"+3", 3}, {"-5", -5}, {"42abc", 42}, {"abc", 0}, {"", 0}, {" - 1", 0},
                {"99999999999999999999", 2147483647}, {"-99999999999999999999", -2147483647}};
    for (const Row &r : rows)
        EXPECT_EQ(RegisterList_Number(r.text), r.value) << r.text;
    EXPECT_EQ(RegisterList_Number(nullptr), 0);
}

} // namespace
} // namespace cache_kit
