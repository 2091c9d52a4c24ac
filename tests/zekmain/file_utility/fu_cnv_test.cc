// Value converters of the XML settings files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zekmain/file_utility/fu_cnv.h"

namespace {

// Runs rows of sample text and values through the settings-file converters and checks both the
// return code and what the output holds afterwards. Outputs mostly start with a marker such as 7,
// 99, 200, 0xDEAD or "keep", so a converter that writes before it fails is caught. Many converters
// work in both directions, with a mode argument choosing the way, and some tests feed one
// direction's result back into the other. The helper here copies its text into a writable buffer
// first, since the number converter takes the text through a pointer it may also write to.
int num(const char *text, uint32_t *out, int mode)
{
    std::string buf = text;
    return fu_cnvStr2Num(buf.data(), static_cast<uint16_t>(buf.size()), out, mode);
}

// Pointer and length are both passed by address: trimming moves the pointer forward and lowers the
// length instead of copying. In the first row 8 bytes shrink to the 2 of "ON".
TEST(FuCnv, TrimDropsBlanksAtBothEnds)
{
    struct Row {
        const char *in;
        uint16_t len;
        const char *out;
    } rows[] = {
        {" \t\r\nON \n", 8, "ON"}, {"ON", 2, "ON"}, {"   ", 3, ""}, {"", 0, ""}, {"A B", 3, "A B"},
    };
    for (const Row &r : rows) {
        const char *p = r.in;
        uint16_t len = r.len;
        ASSERT_EQ(fu_trimStr(&p, &len), 0);
        // The length has to bound the comparison, because the trimmed tail still follows in
        // memory: after "ON" come a blank and a line feed before the 0 byte.
        EXPECT_EQ(std::string(p, len), r.out) << r.in;
    }
    // A 0 byte ends the trimming at once.
    const char zero[] = {' ', 0, ' ', 'x'};
    const char *p = zero;
    uint16_t len = 4;
    EXPECT_EQ(fu_trimStr(&p, &len), 0);
    EXPECT_EQ(p, zero + 1);
    EXPECT_EQ(len, 3);
    // The pointer still refers to the four-byte array, so a length of 1024 must be refused before
    // anything that far on is read.
    len = 1024;
    EXPECT_EQ(fu_trimStr(&p, &len), FU_ERR);
    EXPECT_EQ(fu_trimStr(nullptr, &len), FU_ERR);
}

TEST(FuCnv, KeywordLookUpTakesTheExactKeyword)
{
    // 99 marks "not written". A word without a match still returns 0, so a caller can tell a miss
    // from a hit only by the value being unchanged. A prefix ("Pla") and another case ("play") are
    // both misses.
    uint8_t v = 99;
    EXPECT_EQ(fu_srchStr("Rough", 5, syncGrade, 6, &v), 0);
    EXPECT_EQ(v, 2);
    EXPECT_EQ(fu_srchStr("Play", 4, syncGrade, 6, &v), 0);
    EXPECT_EQ(v, 4);
    v = 99;
    EXPECT_EQ(fu_srchStr("Pla", 3, syncGrade, 6, &v), 0);
    EXPECT_EQ(v, 99) << "no match leaves the value";
    EXPECT_EQ(fu_srchStr("play", 4, syncGrade, 6, &v), 0);
    EXPECT_EQ(v, 99);
    // "Undefined" is a real keyword whose value is 255, which is different from a miss that leaves
    // the value alone.
    EXPECT_EQ(fu_srchStr("Undefined", 9, timeCodeJump, 3, &v), 0);
    EXPECT_EQ(v, 255);
    EXPECT_EQ(fu_srchStr("AUX12", 5, usedPvwBus, 13, &v), 0);
    EXPECT_EQ(v, 12);
    EXPECT_EQ(fu_srchStr(nullptr, 4, syncGrade, 6, &v), FU_ERR_SRCH);
    EXPECT_EQ(fu_srchStr("Play", 4, nullptr, 6, &v), FU_ERR_SRCH);
    EXPECT_EQ(fu_srchStr("Play", 4, syncGrade, 6, nullptr), FU_ERR_SRCH);
}

TEST(FuCnv, NumbersFromText)
{
    // Values must fit 32 bits: 4294967295 is the largest, and 4294967300 would wrap to 4 if the
    // overflow went unnoticed. Nine hex digits are reported as a character error, not a range
    // error, and lower-case hex is refused. Empty text succeeds and writes 0.
    struct Row {
        const char *text;
        int mode;
        int rc;
        uint32_t value;
    } rows[] = {
        {"0042", FU_CNV_DEC2NUM, 0, 42},
        {"4294967295", FU_CNV_DEC2NUM, 0, 4294967295u},
        {"4294967296", FU_CNV_DEC2NUM, FU_ERR_RANGE, 7},
        {"4294967300", FU_CNV_DEC2NUM, FU_ERR_RANGE, 7},
        {"99999999999999999999999", FU_CNV_DEC2NUM, FU_ERR_RANGE, 7},
        {"12a", FU_CNV_DEC2NUM, FU_ERR_CHAR, 7},
        {"-1", FU_CNV_DEC2NUM, FU_ERR_CHAR, 7},
        {"", FU_CNV_DEC2NUM, 0, 0},
        {"FF", FU_CNV_HEX2NUM, 0, 255},
        {"ff", FU_CNV_HEX2NUM, FU_ERR_CHAR, 7},
        {"123456789", FU_CNV_HEX2NUM, FU_ERR_CHAR, 7},
        {"FFFFFFFF", FU_CNV_HEX2NUM, 0, 0xFFFFFFFFu},
        {"G", FU_CNV_HEX2NUM, FU_ERR_CHAR, 7},
    };
    for (const Row &r : rows) {
        // Set afresh for each row, so a refused text must leave exactly 7 behind.
        uint32_t v = 7;
        EXPECT_EQ(num(r.text, &v, r.mode), r.rc) << r.text;
        EXPECT_EQ(v, r.value) << r.text;
    }
    // The length bounds the text; a 0 byte ends it.
    uint32_t v = 0;
    char buf[] = "12345";
    EXPECT_EQ(fu_cnvStr2Num(buf, 2, &v, FU_CNV_DEC2NUM), 0);
    EXPECT_EQ(v, 12u);
    EXPECT_EQ(fu_cnvStr2Num(buf, 1024, &v, FU_CNV_DEC2NUM), FU_ERR);
    EXPECT_EQ(fu_cnvStr2Num(nullptr, 2, &v, FU_CNV_DEC2NUM), FU_ERR);
}

TEST(FuCnv, NumbersToText)
{
    // The same function runs backwards here: the mode makes it read the number and write the text,
    // and the length argument is passed as 0. Hex comes out in upper case without leading zeros.
    // The longest text has ten digits, so 16 bytes leave room for the end byte.
    struct Row {
        uint32_t value;
        int mode;
        const char *text;
    } rows[] = {
        {0, FU_CNV_NUM2DEC, "0"},          {42, FU_CNV_NUM2DEC, "42"},
        {4294967295u, FU_CNV_NUM2DEC, "4294967295"}, {0x1A2B, FU_CNV_NUM2HEX, "1A2B"},
        {0, FU_CNV_NUM2HEX, "0"},          {0xFFFFFFFFu, FU_CNV_NUM2HEX, "FFFFFFFF"},
    };
    for (const Row &r : rows) {
        char buf[16];
        uint32_t v = r.value;
        ASSERT_EQ(fu_cnvStr2Num(buf, 0, &v, r.mode), 0);
        EXPECT_STREQ(buf, r.text);
    }
}

TEST(FuCnv, DeviceLogicalAndFunctionKeyNames)
{
    // The rows take the ends of the id ranges. The DCU names fit 30 ids a unit and 6 a group:
    // DCU1-6.6 is (6-2)*6 + (6-1) = 29, and DCU2 starts at 30. Function keys run 9 to a page:
    // P3_F9 is 2*9 + 8 = 26. Names must match whole and in case, so "dm1" and "DCU1" fail.
    struct Row {
        int table;  // 0 device, 1 logical, 2 function key
        const char *name;
        int rc;
        uint8_t id;
    } rows[] = {
        {0, "DCU1-2.1", 0, 0},  {0, "DCU1-6.6", 0, 29}, {0, "DCU2-2.1", 0, 30}, {0, "DCU2-6.6", 0, 59},
        {0, "DM1", 0, 60},      {0, "FM8", 0, 75},      {0, "AX1", 0, 76},      {0, "CCR2", 0, 89},
        {0, "DCU1", FU_ERR_NAME, 200}, {0, "dm1", FU_ERR_NAME, 200},
        {1, "R", 0, 0},         {1, "P12", 0, 12},      {1, "UNMT21", 0, 41},   {1, "PP", 0, 42},
        {1, "BLACK", 0, 72},    {1, "R4", 0, 76},       {1, "UNDEFINE", 0, 78}, {1, "UNDEFINED", FU_ERR_NAME, 200},
        {2, "P1_F1", 0, 0},     {2, "P1_F9", 0, 8},     {2, "P2_F1", 0, 9},     {2, "P3_F9", 0, 26},
        {2, "P4_F1", FU_ERR_NAME, 200},
    };
    for (const Row &r : rows) {
        char buf[32];
        std::strcpy(buf, r.name);
        // 200 lies above the ids in the rows, so an id written on a failed look-up shows up.
        uint8_t id = 200;
        uint16_t len = static_cast<uint16_t>(std::strlen(r.name));
        int rc = r.table == 0   ? fu_cnvDevID2Str(&id, buf, len, 1)
                 : r.table == 1 ? fu_cnvLogID2Str(&id, buf, len, 1)
                                : fu_cnvFuncID2Str(&id, buf, len, 1);
        EXPECT_EQ(rc, r.rc) << r.name;
        EXPECT_EQ(id, r.id) << r.name;
        // A refused name left no id that could be turned back into text.
        if (rc != 0)
            continue;
        // Back again, from the 8-bit id.
        char out[32] = "x";
        rc = r.table == 0   ? fu_cnvDevID2Str(&id, out, 0, 2)
             : r.table == 1 ? fu_cnvLogID2Str(&id, out, 0, 2)
                            : fu_cnvFuncID2Str(&id, out, 0, 2);
        EXPECT_EQ(rc, 0);
        EXPECT_STREQ(out, r.name);
    }
}

TEST(FuCnv, NameModesWithDecimalText)
{
    // Modes 1 and 2 go from name to id and from id to name. Modes 3 and 0 also use the text buffer
    // for the decimal id: 3 replaces the name with its number, 0 replaces the number with its
    // name.
    uint8_t id = 0;
    char buf[16] = "DM1";
    // Name to id, then the id written into the text.
    ASSERT_EQ(fu_cnvDevID2Str(&id, buf, 3, 3), 0);
    EXPECT_EQ(id, 60);
    EXPECT_STREQ(buf, "60");
    // Id from the decimal text to its name.
    std::strcpy(buf, "86");
    ASSERT_EQ(fu_cnvDevID2Str(&id, buf, 2, 0), 0);
    EXPECT_STREQ(buf, "BLACK");
    // The last device id is 89 (CCR2), so 90 is the first without a name; the buffer must keep the
    // number. Below, 79 and 27 are likewise one past the last logical and function key ids.
    std::strcpy(buf, "90");
    EXPECT_EQ(fu_cnvDevID2Str(&id, buf, 2, 0), FU_ERR_NAME);
    EXPECT_STREQ(buf, "90");
    std::strcpy(buf, "9x");
    EXPECT_EQ(fu_cnvDevID2Str(&id, buf, 2, 0), FU_ERR_CHAR);
    id = 90;
    EXPECT_EQ(fu_cnvDevID2Str(&id, buf, 0, 2), FU_ERR_NAME);
    id = 79;
    EXPECT_EQ(fu_cnvLogID2Str(&id, buf, 0, 2), FU_ERR_NAME);
    id = 27;
    EXPECT_EQ(fu_cnvFuncID2Str(&id, buf, 0, 2), FU_ERR_NAME);
    EXPECT_EQ(fu_cnvDevID2Str(nullptr, buf, 0, 2), FU_ERR);
    EXPECT_EQ(fu_cnvDevID2Str(&id, buf, 1024, 1), FU_ERR);
}

TEST(FuCnv, EntitiesBothWays)
{
    // Mode 0 turns entities into characters, mode 1 characters into entities. The destination size
    // counts the end byte and is held against the converted text: six letters fit in 7, seven do
    // not, and "R&D" grows to the seven characters of "R&amp;D" and fails. A size of 1 gives empty
    // text; a size of 0 or an empty source succeeds without writing.
    struct Row {
        const char *src;
        int destlen;
        int mode;
        int rc;
        const char *dest;  // what the destination holds afterwards
    } rows[] = {
        {"R&amp;B", 7, 0, 0, "R&B"},
        {"&lt;&gt;&quot;&apos;", 7, 0, 0, "<>\"'"},
        {"A&B", 7, 0, FU_ERR, "keep"},
        {"A&am", 7, 0, FU_ERR, "keep"},
        {"ABCDEFG", 7, 0, FU_ERR_FIELD, "keep"},
        {"ABCDEF", 7, 0, 0, "ABCDEF"},
        {"R&D", 7, 1, FU_ERR_FIELD, "keep"},
        {"&", 7, 1, 0, "&amp;"},
        {"<\"'>", 48, 1, 0, "&lt;&quot;&apos;&gt;"},
        {"ABCDEFGH", 9, 1, 0, "ABCDEFGH"},
        {"ABCDEFGHI", 9, 1, FU_ERR_FIELD, "keep"},
        {"xyz", 1, 0, 0, ""},
        {"xyz", 0, 0, 0, "keep"},
        {"", 7, 0, 0, "keep"},
    };
    for (const Row &r : rows) {
        char dest[64] = "keep";
        EXPECT_EQ(fu_cnvEntity2ASCII(dest, r.src, static_cast<int>(std::strlen(r.src)), r.destlen, r.mode), r.rc)
            << r.src;
        EXPECT_STREQ(dest, r.dest) << r.src;
    }
    char dest[64] = "keep";
    std::string long_src(49, 'a');
    EXPECT_EQ(fu_cnvEntity2ASCII(dest, long_src.c_str(), 49, 7, 0), FU_ERR_FIELD);
    EXPECT_EQ(fu_cnvEntity2ASCII(dest, "a", 1, 49, 0), FU_ERR_FIELD);
    // Source and destination may not be the same buffer.
    EXPECT_EQ(fu_cnvEntity2ASCII(dest, dest, 1, 7, 0), FU_ERR);
    EXPECT_EQ(fu_cnvEntity2ASCII(nullptr, "a", 1, 7, 0), FU_ERR);
    EXPECT_STREQ(dest, "keep");
}

TEST(FuCnv, TimecodeTextFromBcd)
{
    // Each BCD byte holds two digits, in the order hours, minutes, seconds, frames. The type picks
    // the mark before the frames: a comma for 30D, a point for 30ND, a colon for 25. A duration
    // drops leading zeros but keeps one digit of seconds, so 0 reads "0:00".
    struct Row {
        uint32_t bcd;
        uint8_t type;
        int mode;
        int rc;
        const char *text;
    } rows[] = {
        {0x01000000, TC_TYPE_30D, FU_HMSF_POS2STR, 0, "01:00:00,00"},
        {0x01000000, TC_TYPE_30ND, FU_HMSF_POS2STR, 0, "01:00:00.00"},
        {0x01000000, TC_TYPE_25, FU_HMSF_POS2STR, 0, "01:00:00:00"},
        {0x01000000, TC_TYPE_25, FU_HMSF_DUR2STR, 0, "1:00:00:00"},
        {0x00000510, TC_TYPE_25, FU_HMSF_DUR2STR, 0, "5:10"},
        {0x00000000, TC_TYPE_25, FU_HMSF_DUR2STR, 0, "0:00"},
        {0x00010000, TC_TYPE_25, FU_HMSF_DUR2STR, 0, "1:00:00"},
        {0x0000000A, TC_TYPE_25, FU_HMSF_POS2STR, FU_ERR_BCD, "keep"},
        {0x01000000, TC_TYPE_UNDEF, FU_HMSF_POS2STR, FU_ERR, "keep"},
        {0x01000000, 5, FU_HMSF_POS2STR, FU_ERR, "keep"},
    };
    for (const Row &r : rows) {
        char text[16] = "keep";
        TCBASE tc{0, r.type, {}};
        uint32_t bcd = r.bcd;
        EXPECT_EQ(fu_getHMSFStr(text, &tc, &bcd, r.mode), r.rc) << r.text;
        EXPECT_STREQ(text, r.text);
    }
}

TEST(FuCnv, TimecodeTextToBcd)
{
    // A position needs its eleven characters once blanks are trimmed, while a duration may be
    // shorter. What stands between the digit pairs is not compared with a colon, yet something
    // must stand there: "5x10" passes and "510" does not.
    struct Row {
        const char *text;
        int mode;
        int rc;
        uint32_t bcd;
    } rows[] = {
        {"01:02:03:04", FU_HMSF_STR2POS, 0, 0x01020304},
        {" 01:02:03.04 ", FU_HMSF_STR2POS, 0, 0x01020304},
        {"01x02y03z04", FU_HMSF_STR2POS, 0, 0x01020304},
        {"1:02:03:04", FU_HMSF_STR2POS, FU_ERR_TC_TEXT, 7},
        {"5:10", FU_HMSF_STR2DUR, 0, 0x00000510},
        {"510", FU_HMSF_STR2DUR, FU_ERR_TC_TEXT, 7},
        {"01:02:03:0a", FU_HMSF_STR2POS, FU_ERR_TC_TEXT, 7},
        {"001:02:03:04", FU_HMSF_STR2DUR, FU_ERR_TC_TEXT, 7},
        {"5x10", FU_HMSF_STR2DUR, 0, 0x00000510},
        {"x5:10", FU_HMSF_STR2DUR, FU_ERR_TC_TEXT, 7},
    };
    for (const Row &r : rows) {
        char text[32];
        std::strcpy(text, r.text);
        TCBASE tc{0, TC_TYPE_30ND, {}};
        uint32_t bcd = 7;
        EXPECT_EQ(fu_getHMSFStr(text, &tc, &bcd, r.mode), r.rc) << r.text;
        EXPECT_EQ(bcd, r.bcd) << r.text;
    }
}

// Returns the text, or "rc" with the code on failure, so that one string comparison covers both
// outcomes.
std::string tc_text(int32_t field, uint8_t type, int mode)
{
    TCBASE tc{field, type, {}};
    char text[16] = "";
    int rc = fu_cnvTC2HMSF(&tc, text, 0, nullptr, mode);
    return rc == 0 ? std::string(text) : "rc" + std::to_string(rc);
}

TEST(FuCnv, TimecodesToText)
{
    EXPECT_EQ(tc_text(-1, TC_TYPE_30ND, 0), "Undefined");
    // tcfield counts fields, two to a frame. At 30 frames 216620 is 3610 seconds (216600) and 20
    // fields, or 10 frames. The same 320 reads 5.10 at 60 fields a second and 6:10 at 50.
    EXPECT_EQ(tc_text(216620, TC_TYPE_30ND, 0), "01:00:10.10");
    EXPECT_EQ(tc_text(320, TC_TYPE_30ND, 2), "5.10");
    EXPECT_EQ(tc_text(320, TC_TYPE_25, 2), "6:10");
    EXPECT_EQ(tc_text(0, TC_TYPE_25, 2), "0:00");
    EXPECT_EQ(tc_text(100, TC_TYPE_UNDEF, 0), "rc-1") << "type 0 has no text";
    EXPECT_EQ(tc_text(100, 7, 0), "rc-29");
    EXPECT_EQ(tc_text(100, 7, 2), "rc-1");
    TCBASE tc{0, TC_TYPE_25, {}};
    char text[16];
    // The optional speed pointer takes 24, 25 or 30; 29 is refused.
    int speeds[] = {24, 25, 30, 29};
    for (int s : speeds)
        EXPECT_EQ(fu_cnvTC2HMSF(&tc, text, 0, &s, 0), s == 29 ? FU_ERR : 0) << s;
    EXPECT_EQ(fu_cnvTC2HMSF(nullptr, text, 0, nullptr, 0), FU_ERR);
}

TEST(FuCnv, TimecodesFromText)
{
    // 23:59:59:29 is 86399 * 60 + 58 = 5183998 fields. Hours stop at 23, but 78 minutes are
    // accepted. An unusable type becomes 30ND when the text is good and stays as it was when the
    // text is refused.
    struct Row {
        const char *text;
        uint8_t type;
        int mode;
        int rc;
        int32_t field;
        uint8_t type_after;
    } rows[] = {
        {"Undefined", TC_TYPE_25, 1, 0, -1, TC_TYPE_25},
        {"00:59:59:29", TC_TYPE_30ND, 1, 0, 215998, TC_TYPE_30ND},
        {"23:59:59:29", TC_TYPE_30ND, 1, 0, 5183998, TC_TYPE_30ND},
        {"24:00:00:00", TC_TYPE_30ND, 1, FU_ERR_TC_TEXT, 5, TC_TYPE_30ND},
        {"00:78:00:00", TC_TYPE_30ND, 1, 0, 78 * 3600, TC_TYPE_30ND},
        {"00:00:01:00", TC_TYPE_UNDEF, 1, 0, 60, TC_TYPE_30ND},
        {"00:00:01:00", 9, 1, 0, 60, TC_TYPE_30ND},
        {"00:00:01:00", TC_TYPE_25, 1, 0, 50, TC_TYPE_25},
        {"5:10", TC_TYPE_30ND, 3, 0, 320, TC_TYPE_30ND},
        {"6:10", TC_TYPE_25, 3, 0, 320, TC_TYPE_25},
        {"5:10", TC_TYPE_30ND, 1, FU_ERR_TC_TEXT, 5, TC_TYPE_30ND},
        {"5:1", TC_TYPE_30ND, 3, FU_ERR_TC_TEXT, 5, TC_TYPE_30ND},
        {"01:00:00:0x", TC_TYPE_UNDEF, 1, FU_ERR_TC_TEXT, 5, TC_TYPE_UNDEF},
        {"", TC_TYPE_30ND, 3, FU_ERR_TC_TEXT, 5, TC_TYPE_30ND},
    };
    for (const Row &r : rows) {
        char text[32];
        std::strcpy(text, r.text);
        TCBASE tc{5, r.type, {}};
        EXPECT_EQ(fu_cnvTC2HMSF(&tc, text, static_cast<uint16_t>(std::strlen(r.text)), nullptr, r.mode), r.rc)
            << r.text;
        EXPECT_EQ(tc.tcfield, r.field) << r.text;
        EXPECT_EQ(tc.tctype, r.type_after) << r.text;
    }
}

TEST(FuCnv, TimecodesRoundTrip)
{
    uint8_t types[] = {TC_TYPE_30ND, TC_TYPE_30D, TC_TYPE_25, TC_TYPE_24};
    // The values are even because the text counts whole frames, so an odd field would be lost on
    // the way back. The largest stays below a day even at 48 fields a second (4147200), as text of
    // 24 hours is refused.
    int32_t fields[] = {0, 2, 320, 216620, 1000000, 4000000};
    for (uint8_t type : types)
        for (int32_t f : fields)
            for (int mode : {0, 2}) {
                std::string text = tc_text(f, type, mode);
                TCBASE tc{0, type, {}};
                char buf[16];
                std::strcpy(buf, text.c_str());
                // Setting bit 0 turns the writing mode into its reading partner: 0 becomes 1 and 2
                // becomes 3.
                ASSERT_EQ(fu_cnvTC2HMSF(&tc, buf, static_cast<uint16_t>(text.size()), nullptr, mode | 1), 0) << text;
                EXPECT_EQ(tc.tcfield, f) << text << " type " << int(type);
            }
}

TEST(FuCnv, AudioChannelSet)
{
    // Channels 1 to 9 and A to G sit on bits 3 to 18, so "19G" sets bits 3, 11 and 18. Leading
    // zeros are passed over, but a zero after a channel is an error, as is a seventeenth
    // character.
    struct Row {
        const char *text;
        int rc;
        uint32_t set;
    } rows[] = {
        {"0", 0, 0},
        {"000", 0, 0},
        {"", 0, 0},
        {"10", FU_ERR_CHAR, 0xDEAD},
        {"19G", 0, (1u << 3) | (1u << 11) | (1u << 18)},
        {"0019G", 0, (1u << 3) | (1u << 11) | (1u << 18)},
        {"123456789ABCDEFG", 0, 0x7FFF8},
        {"123456789ABCDEFG1", FU_ERR_CHAR, 0xDEAD},
        {"g", FU_ERR_CHAR, 0xDEAD},
    };
    for (const Row &r : rows) {
        char text[32];
        std::strcpy(text, r.text);
        uint32_t set = 0xDEAD;
        EXPECT_EQ(fu_cnvEMD2Str(text, static_cast<uint16_t>(std::strlen(r.text)), &set, 1), r.rc) << r.text;
        EXPECT_EQ(set, r.set) << r.text;
    }
    // Bits 0 to 2 have no channel character: 0x7 gives empty text, while an empty set gives "0".
    struct Out {
        uint32_t set;
        const char *text;
    } outs[] = {{0, "0"}, {(1u << 3) | (1u << 11) | (1u << 18), "19G"}, {0x7FFF8, "123456789ABCDEFG"}, {0x7, ""}};
    for (const Out &o : outs) {
        char text[32] = "x";
        uint32_t set = o.set;
        EXPECT_EQ(fu_cnvEMD2Str(text, 0, &set, 0), 0);
        EXPECT_STREQ(text, o.text);
    }
    uint32_t set = 0;
    char text[4] = "1";
    EXPECT_EQ(fu_cnvEMD2Str(text, 1024, &set, 1), FU_ERR);
}

TEST(FuCnv, RegionSet)
{
    char text[32];
    fu_cnvBmp2str(0, text);
    EXPECT_STREQ(text, "0");
    fu_cnvBmp2str(0xFFF, text);
    EXPECT_STREQ(text, "ABCP12345678");
    fu_cnvBmp2str((1u << 0) | (1u << 3), text);
    EXPECT_STREQ(text, "AP");
    // Bits 0 to 11 stand for A, B, C, P and 1 to 8, in any order on input: "ABP12" is 1 + 2 + 8 +
    // 16 + 32 = 0x3B. Unknown letters still store an empty set; text that ends at once leaves the
    // old one.
    struct Row {
        const char *text;
        uint16_t len;
        uint32_t set;
    } rows[] = {
        {"PA", 2, (1u << 0) | (1u << 3)},
        {"ABP12", 5, 0x3B},
        {"XYZ", 3, 0},
        {"0", 1, 0},
        {"", 1, 0x5555},
    };
    for (const Row &r : rows) {
        uint32_t set = 0x5555;
        fu_cnvStr2Bmp(r.text, &set, r.len);
        EXPECT_EQ(set, r.set) << r.text;
    }
}

}  // namespace
