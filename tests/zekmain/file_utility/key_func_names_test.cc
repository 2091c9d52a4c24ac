// Function-name and physical-key-name look-ups of the settings files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zekmain/file_utility/key_InitKeyFunc.h"

namespace {

// Checks the look-ups between ids and names in both directions. One pair of functions covers
// function ids and text codes together, a second pair serves key assignments and answers a miss
// differently, and a third covers the physical keys of two keyboards. The first test pins the
// layout of the tables, on which later ones rest when they walk the rows and expect each name to
// lead back to its id. A null name becomes "<null>" here, so that expected results can stand in
// plain tables.
std::string str(const char *s) { return s == nullptr ? std::string("<null>") : std::string(s); }

TEST(KeyFuncNames, TablesHoldTheirIdsInRowOrder)
{
    // The last row is left out because it holds 0xFFFF instead of the next id in sequence; row
    // 0x18, for example, must hold 0x1018.
    for (int r = 0; r < FU_FUNC_ROWS - 1; r++)
        ASSERT_EQ(mFunc[r].funcid, 0x1000 + r) << r;
    EXPECT_EQ(mFunc[FU_FUNC_ROWS - 1].funcid, 0xFFFF);
    EXPECT_STREQ(mFunc[FU_FUNC_ROWS - 1].str, "UNDEFINED");
    int unnamed = 0;
    for (const LOGICAL_FUNCTION &row : mFunc)
        unnamed += std::strcmp(row.str, "(UNDEFINED)") == 0;
    EXPECT_EQ(unnamed, 389);
    EXPECT_STREQ(mFunc[0].str, "(UNDEFINED)");
    for (int c = 0; c < FU_TEXT_CODE_ROWS; c++) {
        ASSERT_EQ(textCode[c].funcid, c);
        ASSERT_EQ(std::strncmp(textCode[c].str, "TXT_", 4), 0) << c;
    }
    for (int r = 0; r < FU_KEY_NAME_ROWS; r++) {
        ASSERT_EQ(WDQ6434[r].id, r);
        ASSERT_EQ(WDQ9434[r].id, r);
    }
}

TEST(KeyFuncNames, SampleRowsOfEveryTable)
{
    struct Row {
        uint16_t id;
        const char *name;
    } rows[] = {
        {0x1001, "AUX"},       {0x102A, "ENTER"},      {0x102C, "REW"},     {0x1077, "MONITOR_A8"},
        {0x1081, "INIT"},      {0x10F8, "HALF_SCROLL"}, {0x1116, "1ST_ED"}, {0x1161, "SUNC_JOG"},
        {0x11F6, "QD_TOP"},    {0x1236, "DISP_PF"},    {0x125C, "PF10"},    {0x0, "TXT_NUL"},
        {0x20, "TXT_SPACE"},   {0x30, "TXT_0"},        {0x39, "TXT_9"},     {0x40, "TXT_AT"},
        {0x5A, "TXT_Z"},       {0x5B, "TXT_L_BKT"},    {0x61, "TXT_A_SL"},  {0x7A, "TXT_Z_SL"},
        {0x7F, "TXT_DEL"},     {0x80, "TXT_0X80"},     {0xAB, "TXT_0XAB"},  {0xFF, "TXT_0XFF"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(str(fu_getNameFromFuncID(r.id)), r.name) << std::hex << r.id;
        EXPECT_EQ(fu_getFuncIDFromName(r.name), r.id) << r.name;
    }
}

TEST(KeyFuncNames, EveryNamedRowRoundTrips)
{
    for (const LOGICAL_FUNCTION &row : mFunc) {
        // The placeholder name stands in 389 rows, so it cannot lead back to one id; the 0xFFFF
        // row is covered by the tests below.
        if (std::strcmp(row.str, "(UNDEFINED)") == 0 || row.funcid == 0xFFFF)
            continue;
        EXPECT_EQ(fu_getFuncIDFromName(row.str), row.funcid) << row.str;
        EXPECT_EQ(fu_getFuncIDFromKeyAssignName(row.str), row.funcid) << row.str;
        EXPECT_STREQ(fu_getKeyAssignNameFromFuncID(row.funcid), row.str);
    }
    for (const LOGICAL_FUNCTION &row : textCode)
        EXPECT_EQ(fu_getFuncIDFromName(row.str), row.funcid) << row.str;
}

TEST(KeyFuncNames, FunctionAndKeyAssignForms)
{
    // A miss gives 4096, which is 0x1000 and so also the id of row 0, while the key-assign form
    // gives 0. Names match whole and in their case: "CU" and "cut" both miss.
    struct Row {
        const char *name;
        uint16_t func_id;
        uint16_t key_assign_id;
    } rows[] = {
        {"CUT", 0x1018, 0x1018},   {"TXT_A", 65, 0},         {"UNDEFINED", 0xFFFF, 0xFFFF},
        {"(UNDEFINED)", 0x1000, 0xFFFF}, {"NO_SUCH", 4096, 0}, {"", 4096, 0},
        {"cut", 4096, 0},          {"TXT_", 4096, 0},        {"CU", 4096, 0},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(fu_getFuncIDFromName(r.name), r.func_id) << r.name;
        EXPECT_EQ(fu_getFuncIDFromKeyAssignName(r.name), r.key_assign_id) << r.name;
    }
    EXPECT_EQ(fu_getFuncIDFromName(nullptr), 4096);
    EXPECT_EQ(fu_getFuncIDFromKeyAssignName(nullptr), 0);
}

TEST(KeyFuncNames, NamesOfIds)
{
    // For an id without a name the first look-up returns null but the key-assign form an empty
    // string; 0xFFFF has a name in the second form only.
    struct Row {
        uint16_t id;
        const char *func_name;
        const char *key_assign_name;
    } rows[] = {
        {65, "TXT_A", ""},          {0x102B, "<null>", ""},    {0xFFFF, "<null>", "UNDEFINED"},
        {0x1000, "<null>", ""},     {0x1018, "CUT", "CUT"},    {0x1300, "<null>", ""},
        {0x12FF, "<null>", ""},     {0x0FFF, "<null>", ""},    {0x100, "<null>", ""},
        {0xFFFE, "<null>", ""},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(str(fu_getNameFromFuncID(r.id)), r.func_name) << std::hex << r.id;
        EXPECT_EQ(str(fu_getKeyAssignNameFromFuncID(r.id)), r.key_assign_name) << std::hex << r.id;
    }
}

TEST(KeyFuncNames, SetFunctionIdKeepsTheOldEntryForZero)
{
    uint16_t table[98];
    for (uint16_t &v : table)
        v = 0x1234;
    EXPECT_EQ(fu_setFunctionID(table, 5, 0x1018), 5);
    EXPECT_EQ(table[5], 0x1018);
    EXPECT_EQ(fu_setFunctionID(table, 6, 0), 6);
    EXPECT_EQ(table[6], 0x1234);
    EXPECT_EQ(fu_setFunctionID(nullptr, 7, 0x1018), 7);
    // The 0 of an unknown key-assign name goes straight in and leaves the entry as it was.
    EXPECT_EQ(fu_setFunctionID(table, 97, fu_getFuncIDFromKeyAssignName("NO_SUCH")), 97);
    EXPECT_EQ(table[97], 0x1234);
}

TEST(KeyFuncNames, PhysicalKeyNames)
{
    // The row is the key id plus 1, modulo 128: key 0 reads row 1, key 128 wraps to row 1 and key
    // 511 to row 0. Keyboard 1 reads WDQ6434; 2 and also 0 read WDQ9434.
    EXPECT_STREQ(fu_getNameFromKeyID(0, 1), "K6_N_C01");
    EXPECT_STREQ(fu_getNameFromKeyID(0, 2), "K9_N_A01");
    EXPECT_STREQ(fu_getNameFromKeyID(97, 1), "K6_N_A17");
    EXPECT_STREQ(fu_getNameFromKeyID(97, 0), "K9_N_C03");
    EXPECT_STREQ(fu_getNameFromKeyID(42, 1), "");  // row 43 has no name
    EXPECT_STREQ(fu_getNameFromKeyID(510, 1), WDQ6434[511 % 128].name);
    EXPECT_STREQ(fu_getNameFromKeyID(511, 1), "");
    EXPECT_STREQ(fu_getNameFromKeyID(0xFFFF, 1), "");  // row 0, which has no name
    EXPECT_STREQ(fu_getNameFromKeyID(128, 1), "K6_N_C01");

    EXPECT_EQ(fu_getKeyIDFromName("K6_N_C01"), 0);
    EXPECT_EQ(fu_getKeyIDFromName("K9_N_A01"), 0);
    EXPECT_EQ(fu_getKeyIDFromName("K6_N_C02"), 1);
    EXPECT_EQ(fu_getKeyIDFromName("K6_N_A17"), 97);
    EXPECT_EQ(fu_getKeyIDFromName("K9_N_C03"), 97);
    // A miss gives 0, the same value as the first key, so the result alone does not tell them
    // apart.
    EXPECT_EQ(fu_getKeyIDFromName("K6_N_C0"), 0);
    EXPECT_EQ(fu_getKeyIDFromName(nullptr), 0);
    EXPECT_EQ(fu_getKeyIDFromName("K6_N_Z99"), 0);
    EXPECT_EQ(fu_getKeyIDFromName("K9_N_F01"), 19);
}

TEST(KeyFuncNames, KeyLookUpsAreInverse)
{
    for (int kb = 1; kb <= 2; kb++) {
        const FU_KEY_PHYSICAL_NAME *table = kb == 1 ? WDQ6434 : WDQ9434;
        // Row 0 has no name and would make r - 1 wrap to 0xFFFF, so the walk starts at 1.
        for (int r = 1; r < FU_KEY_NAME_ROWS; r++) {
            if (table[r].name[0] == 0)
                continue;
            uint16_t key = static_cast<uint16_t>(r - 1);
            EXPECT_EQ(fu_getKeyIDFromName(fu_getNameFromKeyID(key, kb)), key) << table[r].name;
        }
    }
}

}  // namespace
