// The scale table: every row as it is laid down for the scales, its 20-byte
// record, and what each row's end codes read and come back as.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "varnix/codecs/scale_conv.h"

namespace {

struct TableRow {
    unsigned int type;
    const char *low;   // value in display units
    const char *high;
    int lowcode;       // as the kind reads it
    int highcode;
    int kind;
    int format;
    bool rule;         // the row is marked as a rule
};

// The scale table as laid down, row by row.
const TableRow kRows[] = {
    {0, "0", "8", 0, 65535, 1, 0x82, false},
    {1, "0", "16", 0, 65535, 1, 0x82, false},
    {2, "0", "32", 0, 65535, 1, 0x82, false},
    {3, "0", "100", 0, 65535, 1, 0x82, false},
    {4, "0", "110", 0, 65535, 1, 0x82, false},
    {5, "0", "114", 0, 65535, 1, 0x82, false},
    {6, "0", "200", 0, 65535, 1, 0x82, false},
    {7, "0", "999", 0, 999, 1, 0x80, false},
    {8, "0.000001", "4", 1, 4, 1, 0x80, false},
    {9, "0.000001", "8", 1, 8, 1, 0x80, false},
    {10, "0.000001", "24", 1, 24, 1, 0x80, false},
    {11, "0", "304", 0, 304, 1, 0x80, false},
    {12, "0", "63", 256, 16128, 1, 0x80, false},
    {13, "-2", "2", 0, 65535, 1, 0x82, false},
    {14, "-3", "3", 0, 65535, 1, 0x82, false},
    {15, "-4", "4", 0, 65535, 1, 0x82, false},
    {16, "-32", "96", 0, 65535, 1, 0x82, false},
    {17, "-50", "50", 0, 65535, 1, 0x82, false},
    {18, "-100", "100", 0, 65535, 1, 0x82, false},
    {19, "-100", "100", 0, 65535, 1, 0x02, false},
    {20, "-180", "180", 0, 65535, 1, 0x82, false},
    {21, "-180", "180", 0, 65535, 1, 0x02, false},
    {22, "-200", "200", 0, 65535, 1, 0x82, true},
    {23, "-200", "200", 0, 65535, 1, 0x02, false},
    {24, "-7.3", "10", 0, 65535, 1, 0x82, false},
    {25, "-7.31", "109.59", 0, 65535, 1, 0x82, false},
    {26, "-6.85", "109", 256, 65216, 1, 0x82, false},
    {27, "0", "113.17", 0, 64896, 1, 0x82, false},
    {28, "-6.85", "10", 256, 9702, 1, 0x82, false},
    {29, "90", "109", 54554, 65216, 1, 0x82, false},
    {30, "90", "113.17", 51610, 64896, 1, 0x82, false},
    {31, "0", "100", 4096, 60160, 1, 0x82, false},
    {32, "-100", "100", 4096, 61440, 1, 0x82, false},
    {33, "-9", "9", 0, 65535, 1, 0x82, false},
    {34, "-12", "12", 0, 65535, 1, 0x82, false},
    {35, "-16", "16", 0, 65535, 1, 0x82, false},
    {36, "-18", "18", 0, 65535, 1, 0x82, false},
    {37, "-32", "32", 0, 65535, 1, 0x82, false},
    {38, "-50", "150", 0, 65535, 1, 0x82, false},
    {39, "-100", "0", 0, 65535, 1, 0x82, false},
    {40, "-999.99", "999.99", 0, 65535, 1, 0x82, false},
    {41, "0", "360", 0, 65535, 1, 0x82, false},
    {42, "0", "100", 0, 65535, 3, 0x82, false},
    {43, "-7.31", "109.59", 0, 65535, 3, 0x82, false},
    {44, "0", "180", 0, 65535, 3, 0x82, false},
    {45, "0", "359.99", 0, 65535, 3, 0x82, false},
    {46, "-116.9", "116.9", 0, 65535, 1, 0x82, false},
    {47, "20", "75", 13107, 49152, 1, 0x82, false},
    {48, "15", "42.5", 9831, 27852, 1, 0x82, false},
    {49, "15", "70", 9831, 45875, 1, 0x82, false},
    {50, "1", "100", 655, 65535, 1, 0x82, false},
    {51, "10", "120", 34406, 52429, 1, 0x82, false},
    {52, "50", "150", 40960, 57344, 1, 0x82, false},
    {53, "-20", "90", 29491, 47513, 1, 0x82, false},
    {54, "-50", "50", 24576, 40960, 1, 0x82, false},
    {55, "-50", "150", 24576, 57344, 1, 0x82, false},
    {56, "-100", "100", -32768, 32767, 0, 0x82, false},
    {57, "-64", "64", -32768, 32767, 0, 0x82, false},
    {58, "-32", "32", -32768, 32767, 0, 0x82, false},
    {59, "-18", "18", -18432, 18431, 0, 0x82, false},
    {60, "-16", "16", -32768, 32767, 0, 0x82, false},
    {61, "-12", "12", -32768, 32767, 0, 0x82, false},
    {62, "-9", "9", -18432, 18431, 0, 0x82, false},
    {63, "-8", "8", -32768, 32767, 0, 0x82, false},
    {64, "-6", "6", -18432, 18431, 0, 0x82, false},
    {65, "-4", "4", -32768, 32767, 0, 0x82, false},
    {66, "-3", "3", -18432, 18431, 0, 0x82, false},
    {67, "-1", "1", -32768, 32767, 0, 0x82, false},
    {68, "-540", "540", -32768, 32767, 0, 0x81, false},
    {69, "-7.3", "109.58", -1196, 17953, 0, 0x82, true},
    {70, "-32", "96", -10486, 31458, 0, 0x82, false},
    {71, "0", "2", 0, 32767, 0, 0x82, false},
    {72, "0", "4", 0, 32767, 0, 0x82, false},
    {73, "0", "8", 0, 32767, 0, 0x82, false},
    {74, "0", "16", 0, 32767, 0, 0x82, false},
    {75, "0", "32", 0, 32767, 0, 0x82, false},
    {76, "0", "100", 0, 32767, 0, 0x82, false},
    {77, "0", "200", 0, 32767, 0, 0x82, false},
    {78, "0.5", "16", 1023, 32767, 0, 0x82, false},
    {79, "-12", "12", -32768, 32767, 2, 0x82, false},
    {80, "-10", "110", -1638, 18021, 2, 0x82, true},
    {81, "0", "359.99", 32767, -32768, 2, 0x82, true},
    {82, "1", "16", 2047, 32767, 0, 0x82, false},
    {83, "0", "40", 0, 20479, 0, 0x82, false},
    {84, "0", "10", 0, 20479, 0, 0x82, false},
    {85, "0", "2.25", 0, 9215, 0, 0x82, false},
    {86, "0", "3", 0, 9215, 0, 0x82, false},
    {87, "0", "3", 0, 24575, 0, 0x82, false},
    {88, "0", "4", 0, 12287, 0, 0x82, false},
    {89, "0", "4", 0, 16383, 0, 0x82, false},
    {90, "0", "4.5", 0, 18431, 0, 0x82, false},
    {91, "0", "6", 0, 18431, 0, 0x82, false},
    {92, "0", "8", 0, 24575, 0, 0x82, false},
    {93, "0", "9", 0, 9215, 0, 0x82, false},
    {94, "0", "12", 0, 12287, 0, 0x82, false},
    {95, "0", "12", 0, 24575, 0, 0x82, false},
    {96, "0", "16", 0, 16383, 0, 0x82, false},
    {97, "0", "18", 0, 18431, 0, 0x82, false},
    {98, "0", "24", 0, 24575, 0, 0x82, false},
    {99, "-100", "100", -16384, 16383, 0, 0x82, false},
    {100, "-100", "100", -9216, 9215, 0, 0x82, false},
    {101, "-24", "24", -24576, 24575, 0, 0x82, false},
    {102, "-20", "20", -20480, 20479, 0, 0x82, false},
    {103, "-18", "18", -18432, 18431, 0, 0x82, false},
    {104, "-16", "16", -16384, 16383, 0, 0x82, false},
    {105, "-12", "12", -24576, 24575, 0, 0x82, false},
    {106, "-12", "12", -16384, 16383, 0, 0x82, false},
    {107, "-12", "12", -12288, 12287, 0, 0x82, false},
    {108, "-9", "9", -16384, 16383, 0, 0x82, false},
    {109, "-9", "9", -9216, 9215, 0, 0x82, false},
    {110, "-8", "8", -24576, 24575, 0, 0x82, false},
    {111, "-6", "6", -18432, 18431, 0, 0x82, false},
    {112, "-6", "6", -24576, 24575, 0, 0x82, false},
    {113, "-5", "5", -20480, 20479, 0, 0x82, false},
    {114, "-4.5", "4.5", -18432, 18431, 0, 0x82, false},
    {115, "-4", "4", -12288, 12287, 0, 0x82, false},
    {116, "-4", "4", -16384, 16383, 0, 0x82, false},
    {117, "-4", "4", -4096, 4095, 0, 0x82, false},
    {118, "-3", "3", -9216, 9215, 0, 0x82, false},
    {119, "-3", "3", -24576, 24575, 0, 0x82, false},
    {120, "-3", "3", -3072, 3071, 0, 0x82, false},
    {121, "-2.25", "2.25", -9216, 9215, 0, 0x82, false},
    {122, "-2.25", "2.25", -2304, 2303, 0, 0x82, false},
    {123, "-0.25", "0.25", -1024, 1023, 0, 0x82, false},
    {124, "-0.5", "0", -2048, 0, 0, 0x82, false},
    {125, "-0.25", "0", -1024, 0, 0, 0x82, false},
    {126, "0", "300", 0, 300, 1, 0x80, false},
    {127, "1", "4", 0, 65535, 1, 0x80, true},
    {128, "1", "63", 0, 65535, 1, 0x80, true},
    {129, "1", "128", 0, 65535, 1, 0x80, true},
    {130, "1", "255", 1, 255, 1, 0x80, false},
    {131, "1", "36", 0, 65535, 1, 0x80, false},
    {132, "2", "18", 0, 65535, 1, 0x80, true},
    {133, "2", "36", 0, 65535, 1, 0x80, true},
    {134, "3", "64", 0, 65535, 1, 0x80, false},
    {135, "0", "359", 0, 65535, 3, 0x80, false},
};

void PrintTo(const TableRow &r, std::ostream *os)
{
    *os << "type " << r.type << " (" << r.low << " .. " << r.high << " over " << r.lowcode
        << " .. " << r.highcode << ", kind " << r.kind << ", format 0x" << std::hex << r.format
        << std::dec << ")";
}

// Millionths of a decimal text such as "-7.31".
int64_t Millionths(const std::string &s)
{
    bool neg = !s.empty() && s[0] == '-';
    std::string body = neg ? s.substr(1) : s;
    size_t dot = body.find('.');
    std::string whole = body.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : body.substr(dot + 1);
    frac.resize(6, '0');
    int64_t v = std::stoll(whole) * 1000000 + std::stoll(frac);
    return neg ? -v : v;
}

// Display text (without leading blanks) of a table value with d decimals and
// the format's sign convention; the table's values never need rounding here.
std::string Shown(const std::string &s, int format)
{
    int d = format & 0x0F;
    bool neg = s[0] == '-';
    std::string body = neg ? s.substr(1) : s;
    size_t dot = body.find('.');
    std::string whole = body.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : body.substr(dot + 1);
    frac.resize(static_cast<size_t>(d), '0');
    std::string out = whole;
    if (d > 0)
        out += "." + frac;
    if (Millionths(s) == 0)
        return out;
    if (neg)
        return "-" + out;
    return (format & 0x80) ? out : "+" + out;
}

std::string Strip(const char *t)
{
    while (*t == ' ')
        t++;
    return t;
}

std::string Read(unsigned int type, int code)
{
    uint16_t w = static_cast<uint16_t>(code & 0xFFFF);
    char text[SCV_TEXT_SIZE];
    memset(text, 'x', sizeof text);
    EXPECT_EQ(scv_para2asc(&w, text, type, sizeof text), 1) << "type " << type << " code " << code;
    return Strip(text);
}

// Rows whose codes read through their own rule instead of the table.
bool ReadsByRule(unsigned int t)
{
    return t == 69 || t == 80 || t == 81 || t == 127 || t == 128 || t == 129 || t == 132 ||
           t == 133;
}

std::vector<TableRow> RowsWhere(bool (*keep)(const TableRow &))
{
    std::vector<TableRow> rows;
    for (const TableRow &r : kRows)
        if (keep(r))
            rows.push_back(r);
    return rows;
}

std::string RowName(const ::testing::TestParamInfo<TableRow> &i)
{
    return "Type" + std::to_string(i.param.type);
}

class ScaleTableRow : public ::testing::TestWithParam<TableRow> {};
class ScaleTableRead : public ::testing::TestWithParam<TableRow> {};
class ScaleTableWrite : public ::testing::TestWithParam<TableRow> {};

TEST(ScaleTable, HasAllRowsInOrder)
{
    ASSERT_EQ(std::size(kRows), 136u);
    ASSERT_EQ(SCV_TYPE_COUNT, 136u);
    for (unsigned int i = 0; i < std::size(kRows); i++)
        EXPECT_EQ(kRows[i].type, i);
    EXPECT_EQ(sizeof(scvLib_db), 136u * 20u);
}

TEST_P(ScaleTableRow, StoredFields)
{
    const TableRow &r = GetParam();
    const scvLib_row &db = scvLib_db[r.type];
    if (r.type >= 8 && r.type <= 10) {
        // These rows count whole steps from 1: the low value is held as one
        // whole unit so that code k reads k.
        EXPECT_EQ(std::string(r.low), "0.000001");
        EXPECT_EQ(db.lowvalue, 1000000);
    } else {
        EXPECT_EQ(db.lowvalue, Millionths(r.low));
    }
    EXPECT_EQ(db.highvalue, Millionths(r.high));
    EXPECT_EQ(db.lowcode, static_cast<uint16_t>(r.lowcode & 0xFFFF));
    EXPECT_EQ(db.highcode, static_cast<uint16_t>(r.highcode & 0xFFFF));
    EXPECT_EQ(db.kind, r.kind);
    EXPECT_EQ(db.format, r.format);
}

TEST_P(ScaleTableRead, EndCodesReadTheEndValues)
{
    const TableRow &r = GetParam();
    std::string low = r.type >= 8 && r.type <= 10 ? "1" : r.low;
    EXPECT_EQ(Read(r.type, r.lowcode), Shown(low, r.format));
    EXPECT_EQ(Read(r.type, r.highcode), Shown(r.high, r.format));
}

TEST_P(ScaleTableWrite, EndValuesComeBackAsTheEndCodes)
{
    const TableRow &r = GetParam();
    auto expect = [](int c) { return static_cast<uint16_t>(c & 0xFFFF); };
    std::string low = r.type >= 8 && r.type <= 10 ? "1" : r.low;
    uint16_t w = 0x5A5A;
    EXPECT_EQ(scv_asc2para(&w, low.c_str(), r.type), 1);
    // One half is added before truncating toward zero: a negative low code
    // comes back one above (row 56: -100 gives -32767).
    EXPECT_EQ(w, expect(r.lowcode < 0 ? r.lowcode + 1 : r.lowcode)) << low;
    w = 0x5A5A;
    EXPECT_EQ(scv_asc2para(&w, r.high, r.type), 1);
    EXPECT_EQ(w, expect(r.highcode)) << r.high;
}

INSTANTIATE_TEST_SUITE_P(AllRows, ScaleTableRow, ::testing::ValuesIn(kRows), RowName);
// Every row but those whose codes read through a rule (row 22 reads by the
// table).
INSTANTIATE_TEST_SUITE_P(TableRows, ScaleTableRead,
                         ::testing::ValuesIn(RowsWhere([](const TableRow &r) {
                             return !ReadsByRule(r.type);
                         })),
                         RowName);
// Every row not marked as a rule.
INSTANTIATE_TEST_SUITE_P(TableRows, ScaleTableWrite,
                         ::testing::ValuesIn(RowsWhere([](const TableRow &r) { return !r.rule; })),
                         RowName);

TEST(ScaleTable, RecordBytesAreLittleEndianInFieldOrder)
{
    // Row 56: -100 to 100 over the signed codes -32768 to 32767, format 0x82.
    const uint8_t want56[20] = {0x00, 0x1F, 0x0A, 0xFA, 0x00, 0xE1, 0xF5, 0x05, 0x00, 0x80,
                                0xFF, 0x7F, 0x00, 0x00, 0x00, 0x00, 0x82, 0x00, 0x00, 0x00};
    EXPECT_EQ(memcmp(&scvLib_db[56], want56, 20), 0);
    // Row 135: 0 to 359 over 0 to 65535, kind 3, format 0x80.
    const uint8_t want135[20] = {0x00, 0x00, 0x00, 0x00, 0xC0, 0xE7, 0x65, 0x15, 0x00, 0x00,
                                 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00};
    EXPECT_EQ(memcmp(&scvLib_db[135], want135, 20), 0);
    // The rows follow each other without gaps.
    EXPECT_EQ(reinterpret_cast<const uint8_t *>(&scvLib_db[1]) -
                  reinterpret_cast<const uint8_t *>(&scvLib_db[0]),
              20);
}

}  // namespace
