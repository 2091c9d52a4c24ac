/*
 * Checks how reel names turn into fixed-width column text and numbers, and how they are read back.
 * Local helpers fill a column with a known filler, make one call and return what it left, so a row
 * table can compare whole columns. Aliases live in the globals gAliasEnable and gXjlReel, which
 * must be cleared after use because a leftover alias would change the results of later tests. The
 * CMX rows share one reel table and its count, so their expected codes depend on the order of the
 * rows.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/lm_a_kit.h"
#include "zekmain/lm/lm_extraEdl.h"

// Reel columns of the extended family, effects-source aliases, CMX reel numbers.

namespace {

// Alias mode with the given alias fields for VQ1..VQ8, CB1, CB2; restores on exit.
struct AliasMode {
    // Each pair is a table index and its alias text: 0 belongs to VQ1, 8 to CB1 and 9 to CB2. The
    // null list and the count of 0 mean that no reel in use can empty an alias here.
    explicit AliasMode(std::vector<std::pair<int, std::string>> fields, int enable = 1) {
        char table[10][7] = {};
        // A field is 7 bytes and has no terminator when the alias fills it. The cap keeps a longer
        // text out of the next field, and shorter ones stay padded with zeros.
        for (const auto &[i, a] : fields) std::memcpy(table[i], a.data(), a.size() < 7 ? a.size() : 7);
        lm_initAliasTable(nullptr, 0, 0, &table[0][0]);
        gAliasEnable = enable;
    }
    ~AliasMode() {
        gAliasEnable = 0;
        std::memset(gXjlReel, 0, sizeof gXjlReel);
    }
};

// The 6-character column the writer leaves: dots where nothing was written.
std::string dump(const char *name) {
    char col[7] = "......";
    lm_reelNameDump(name, col);
    return std::string(col, 6);
}

std::string load(const char *column6, bool dialect2744 = false) {
    char col[6];
    std::memset(col, ' ', 6);
    std::memcpy(col, column6, strnlen(column6, 6));
    char name[8];
    std::memset(name, '#', 8);
    if (dialect2744) lm_reelNameLoad2744(col, name);
    else lm_reelNameLoad(col, name);
    EXPECT_EQ(name[7], '#');  // the 8th byte of the block's field is not touched
    // The length is capped at 7 because a name may fill its field without a terminator, and the
    // byte after it holds the filler.
    return std::string(name, strnlen(name, 7));
}

}  // namespace

TEST(ReelName, ColumnWritten) {
    struct Row {
        const char *name;
        std::string want;
    };
    // Names under four characters are padded with underscores to four, so "A" becomes "A___" and
    // the empty name "____". BLK is the exception, and SEVEN77 is cut to the six columns.
    const Row rows[] = {
        {"A", "A___.."},      {"BLK", "BLK..."},    {"", "____.."},       {"FM3", "FM3_.."},  {"PP", "PP__.."},
        {"US1", "US1_.."},    {"TAPE5", "TAPE5."},  {"SIXSIX", "SIXSIX"}, {"SEVEN77", "SEVEN7"}, {"BL", "BL__.."},
        {"ABCD", "ABCD.."},
    };
    for (const Row &r : rows) EXPECT_EQ(dump(r.name), r.want) << r.name;
}

TEST(ReelName, ColumnRead) {
    struct Row {
        const char *column;
        std::string want;
        std::string want2744;
    };
    // The extended reader drops the padding from internal source names, so "FM3_" gives FM3, but
    // "FX1_" keeps it since FX1 is not one of them. The 2744 reader keeps the underscores in both
    // cases.
    const Row rows[] = {
        {"FM3_", "FM3", "FM3_"},   {"US1_", "US1", "US1_"}, {"PP__", "PP", "PP__"},   {"VQ8_", "VQ8", "VQ8_"},
        {"A___", "A___", "A___"},  {"BLK", "BLK", "BLK"},   {"A", "A___", "A___"},    {"TAPE5", "TAPE5", "TAPE5"},
        {"SIXSIX", "SIXSIX", "SIXSIX"}, {"FX1", "FX1_", "FX1_"}, {"____", "____", "____"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(load(r.column), r.want) << r.column;
        EXPECT_EQ(load(r.column, true), r.want2744) << r.column;
    }
}

TEST(ReelName, InternalSourcesRoundTrip) {
    for (const char *name : {"FM1", "FM3", "FM8", "CB1", "CB2", "PP", "ME1", "ME3", "US1", "US8", "VQ1", "VQ8"}) {
        char col[6];
        std::memset(col, ' ', 6);
        lm_reelNameDump(name, col);
        char back[8] = {};
        lm_reelNameLoad(col, back);
        EXPECT_STREQ(back, name);
    }
}

TEST(ReelName, Aliases) {
    {
        AliasMode on({{0, "FX1"}, {8, "BACK1"}});
        EXPECT_EQ(dump("VQ1"), "FX1...");
        EXPECT_EQ(dump("CB1"), "BACK1.");
        EXPECT_EQ(dump("VQ2"), "VQ2_..");  // empty field: the name stays
        EXPECT_EQ(load("FX1", true), "VQ1");
        EXPECT_EQ(load("BACK1", true), "CB1");
        EXPECT_EQ(load("FX1"), "FX1_");  // the extended reader takes no aliases
    }
    {
        // The table is filled but the flag is 0, which shows that the flag alone turns aliases off
        // in both directions.
        AliasMode off({{0, "FX1"}}, 0);
        EXPECT_EQ(dump("VQ1"), "VQ1_..");
        EXPECT_EQ(load("FX1", true), "FX1_");
    }
}

TEST(ReelName, AliasTableEmptiesReelsInUse) {
    lm_kit::List list(16);
    const uint32_t e1 = lm_a_kit::cut(list, lm_a_kit::Basis{1, "REC"}, lm_a_kit::Roll{"FX1"});
    lm_a_kit::cut(list, lm_a_kit::Basis{2, "REC"}, lm_a_kit::Roll{"P2"});
    const uint32_t e3 = lm_a_kit::cut(list, lm_a_kit::Basis{3, "REC"}, lm_a_kit::Roll{"CB9"});
    lm_a_kit::src(list, e3, LM_BLK_CROLL + 2, lm_a_kit::Roll{"FX3"});
    char table[10][7] = {};
    std::memcpy(table[0], "FX1", 3);
    std::memcpy(table[1], "FX2", 3);
    std::memcpy(table[2], "FX3", 3);
    std::memcpy(table[8], "REC", 3);
    EXPECT_EQ(lm_initAliasTable(list, e1, 3, &table[0][0]), 0);
    EXPECT_EQ(gXjlReel[0][0], '\0');          // FX1 is the A roll of edit 1
    EXPECT_STREQ(std::string(gXjlReel[1], 3).c_str(), "FX2");
    EXPECT_EQ(gXjlReel[2][0], '\0');          // FX3 is a C roll of edit 3
    EXPECT_EQ(gXjlReel[8][0], '\0');          // REC is the recorder reel
    // Only the edits of the range count.
    EXPECT_EQ(lm_initAliasTable(list, e3, 1, &table[0][0]), 0);
    EXPECT_EQ(std::string(gXjlReel[0], 3), "FX1");
    std::memset(gXjlReel, 0, sizeof gXjlReel);
}

TEST(ReelName, CmxNumbers) {
    struct Row {
        const char *name;
        int want;
    };
    // Blanks around the digits and leading zeros are accepted, so "00012" gives 12. A result of 0
    // means that the name has no CMX number, which covers 1000 as well as text.
    const Row rows[] = {{"0001", 1}, {"12 ", 12}, {"  7", 7},   {"999", 999}, {"1000", 0},
                        {"0", 0},    {"TAPE", 0}, {"12A", 0},   {"", 0},      {"00012", 12}};
    for (const Row &r : rows) EXPECT_EQ(lm_reelNameCnvNum(r.name), r.want) << r.name;
    EXPECT_EQ(lm_reelNameCnvNum(nullptr), 0);
}

TEST(ReelName, CmxTable) {
    lm_kit::List list(16);
    const uint32_t e1 = lm_a_kit::cut(list, lm_a_kit::Basis{1}, lm_a_kit::Roll{"0002"});
    const uint32_t e2 = lm_a_kit::cut(list, lm_a_kit::Basis{2}, lm_a_kit::Roll{"TAPE"});
    lm_a_kit::roll(list, e2, LM_BLK_BROLL, lm_a_kit::Roll{"0005"});
    std::vector<const char *> table(LM_CMX_REEL_MAX, nullptr);
    int count = -1;
    EXPECT_EQ(lm_setReelNameTable(list, table.data(), e1, 2, &count), 0);
    // TAPE has no number and is not counted. Number n goes to slot n - 1, so "0002" is found in
    // table[1] and "0005" in table[4].
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(table[1], "0002");
    EXPECT_STREQ(table[4], "0005");
    EXPECT_EQ(lm_setReelNameTable(nullptr, table.data(), e1, 2, &count), -1);

    LM_INFO_CMX info{table.data(), (uint16_t)count};
    struct Row {
        const char *name;
        std::string code;
        uint16_t countAfter;
    };
    // TAPE takes the first free slot and gets 001, and the same name later finds that slot without
    // raising the count. Slot 1 already holds "0002", so OTHER moves on to slot 2 and gets 003.
    const Row rows[] = {
        {"TAPE", "001", 3}, {"TAPE", "001", 3}, {"BLK", "BL.", 3}, {"0002", "002", 3}, {"OTHER", "003", 4},
    };
    for (const Row &r : rows) {
        char col[4] = "...";
        EXPECT_EQ(lm_reelNameCnvDump(col, r.name, &info), 0) << r.name;
        EXPECT_EQ(std::string(col, 3), r.code) << r.name;
        EXPECT_EQ(info.iNumOfReelNum, r.countAfter) << r.name;
    }
    {
        AliasMode on({{0, "FXLONG"}});
        char col[7] = "......";
        EXPECT_EQ(lm_reelNameCnvDump(col, "VQ1", &info), 0);
        EXPECT_EQ(std::string(col, 6), "FXLO..");
    }
}

TEST(ReelName, CmxTableFullGivesNoCode) {
    // All 999 entries taken: a further name has no three-digit code.
    std::vector<std::string> names;
    // The strings must all be in place before their c_str() pointers are taken below, since a
    // growing vector moves its elements and would leave the pointers dangling.
    for (int i = 0; i < LM_CMX_REEL_MAX; i++) names.push_back("R" + std::to_string(i));
    std::vector<const char *> table(LM_CMX_REEL_MAX);
    for (int i = 0; i < LM_CMX_REEL_MAX; i++) table[i] = names[i].c_str();
    LM_INFO_CMX info{table.data(), LM_CMX_REEL_MAX};
    char col[4] = "...";
    EXPECT_EQ(lm_reelNameCnvDump(col, "R998", &info), 0);
    EXPECT_EQ(std::string(col, 3), "999");
    // The dots are restored so that the failing call can be seen to leave the column untouched.
    std::memcpy(col, "...", 3);
    EXPECT_EQ(lm_reelNameCnvDump(col, "NEWREEL", &info), -1);
    EXPECT_EQ(std::string(col, 3), "...");
    EXPECT_EQ(info.iNumOfReelNum, LM_CMX_REEL_MAX);
    // Numbers and black still have their codes.
    EXPECT_EQ(lm_reelNameCnvDump(col, "0042", &info), 0);
    EXPECT_EQ(std::string(col, 3), "042");
    EXPECT_EQ(lm_reelNameCnvDump(col, "BLK", &info), 0);
    EXPECT_EQ(std::string(col, 2), "BL");
}

TEST(ReelName, CmxColumnRead) {
    struct Row {
        const char *column;
        std::string want;
    };
    // One to three leading digits are padded to four, which also turns "123B" into "0123B". Short
    // text gets underscores up to four characters, and "BL" is read as BLK.
    const Row rows[] = {
        {"001", "0001"}, {"12", "0012"}, {"BL", "BLK"},   {"7", "0007"},  {"X", "X___"},   {"AB", "AB__"},
        {"ABC", "ABC_"}, {"123B", "0123B"}, {"TAPE", "TAPE"}, {"TAPE5", "TAPE5"}, {"SIXSIX", "SIXSIX"},
    };
    for (const Row &r : rows) {
        char col[6];
        std::memset(col, ' ', 6);
        std::memcpy(col, r.column, std::strlen(r.column));
        char name[8];
        std::memset(name, '#', 8);
        EXPECT_EQ(lm_reelNameCnvLoad(name, col), 0);
        EXPECT_EQ(std::string(name, strnlen(name, 7)), r.want) << r.column;
    }
    AliasMode on({{9, "BG2"}});
    char name[8] = {};
    EXPECT_EQ(lm_reelNameCnvLoad(name, "BG2   "), 0);
    EXPECT_STREQ(name, "CB2");
}
