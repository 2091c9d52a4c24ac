// Scale conversion: the worked examples, the text rules, the rule scales,
// bad input and round trips over every code of every scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

#include "varnix/codecs/scale_conv.h"

namespace {

constexpr char kFill = 'x';

std::string Strip(const std::string &t)
{
    size_t i = t.find_first_not_of(' ');
    return i == std::string::npos ? "" : t.substr(i);
}

struct ReadCase {
    unsigned int type;
    uint16_t code;
    const char *text;  // exactly as written, leading blanks included
};

// Code to text, with the text exactly as the scale writes it.
const ReadCase kReadCases[] = {
    {3, 0x8000, "  50.00"},
    {3, 0x0000, "   0.00"},
    {3, 0xFFFF, " 100.00"},
    {56, 0x8000, " -100.00"},
    {56, 0x7FFF, " 100.00"},
    {56, 0x0000, "   0.00"},
    {19, 0xC000, " +50.00"},
    {19, 0x8000, "   0.00"},
    {13, 0x0000, "  -2.00"},
    {68, 0x4000, " 270.0"},
    {68, 0x8000, "-540.0"},
    {22, 0xC000, " 100.00"},
    // Hue angles.
    {81, 0x8000, "0.00"},
    {81, 0x4000, "90.00"},
    {81, 0x0000, "180.00"},
    {81, 0xC000, "270.00"},
    {81, 0xFFFF, "180.01"},
    // Clip levels in percent.
    {69, 0x4000, "100.01"},
    {80, 0x4000, "100.01"},
    {69, 0x0000, "0.00"},
    {69, 0x7FFF, "200.02"},
    {69, 0x8000, "-200.28"},
    // Buckets.
    {127, 0x0000, "1"},
    {127, 0x3FFF, "1"},
    {127, 0x4000, "2"},
    {127, 0x7FFF, "2"},
    {127, 0x8000, "3"},
    {127, 0xBFFF, "3"},
    {127, 0xC000, "4"},
    {127, 0xFFFF, "4"},
    {128, 0x0000, "1"},
    {128, 0x03FF, "1"},
    {128, 0x0400, "2"},
    {128, 0xF7FF, "62"},
    {128, 0xF800, "63"},
    {128, 0xFFFF, "63"},
    {129, 0x0000, "1"},
    {129, 0x01FF, "1"},
    {129, 0x0200, "2"},
    {129, 0xFFFF, "128"},
    {132, 0x0000, "2"},
    {132, 3854, "2"},
    {132, 3855, "3"},
    {132, 0xF0F0, "18"},
    {132, 0xFFFF, "18"},
    {133, 0x0000, "2"},
    {133, 1871, "2"},
    {133, 1872, "3"},
    {133, 63648, "36"},
    {133, 0xFFFF, "36"},
    // Whole steps from 1: code k reads k.
    {8, 1, "   1"},
    {8, 2, "   2"},
    {8, 3, "   3"},
    {8, 4, "   4"},
    {9, 1, "   1"},
    {9, 8, "   8"},
    {10, 1, "   1"},
    {10, 24, "  24"},
    // Unsigned kind 3 and a signed kind 2 table row.
    {135, 0xFFFF, " 359"},
    {135, 0x0000, "   0"},
    {79, 0x8000, " -12.00"},
    {79, 0x7FFF, "  12.00"},
    // Only the low 16 bits of the scale index count.
    {0x10003, 0x8000, "  50.00"},
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << "type " << c.type << " code 0x" << std::hex << c.code << std::dec << " -> \"" << c.text
        << '"';
}

class ScaleRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ScaleRead, CodeGivesText)
{
    const ReadCase &c = GetParam();
    char text[SCV_TEXT_SIZE];
    memset(text, kFill, sizeof text);
    EXPECT_EQ(scv_para2asc(&c.code, text, c.type, sizeof text), 1);
    EXPECT_STREQ(text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Examples, ScaleRead, ::testing::ValuesIn(kReadCases));

struct WriteCase {
    unsigned int type;
    const char *text;
    int result;
    uint16_t code;  // when result is 0: the code must stay at kUntouched
};

constexpr uint16_t kUntouched = 0x5A5A;

const WriteCase kWriteCases[] = {
    {3, "50", 1, 0x8000},
    {56, "50", 1, 0x3FFF},
    // One half is added before the code is truncated toward zero, so a
    // negative result lands one above the nearest code: -100 gives -32767
    // and -50 gives -16383, minus the codes of 100 and 50.
    {56, "-100", 1, 0x8001},
    {56, "-50", 1, 0xC001},
    {56, "-50.01", 1, 0xBFFD},
    {99, "-99.99", 1, 0xC003},
    {107, "-12.5", 1, 0xCE01},
    {107, "12.5", 1, 0x31FF},
    {107, "-6", 1, 0xE801},
    {107, "6", 1, 0x17FF},
    {109, "-6", 1, 0xE801},
    {109, "6", 1, 0x17FF},
    {56, "100", 1, 0x7FFF},
    // Type 22 puts -100, 0 and 100 on the quarter codes; other numbers go
    // through its table row.
    {22, "100", 1, 0xC000},
    {22, "0", 1, 0x8000},
    {22, "-100", 1, 0x4000},
    {22, "100.0", 1, 0xC000},
    {22, "-0", 1, 0x8000},
    {22, "99.99", 1, 0xBFFE},
    {81, "270", 1, 0xC000},
    {81, "90", 1, 0x4000},
    {81, "0", 1, 0x8000},
    {81, "180", 1, 0x0000},
    {81, "-90", 1, 0xC000},
    // An angle wraps round.
    {81, "-180", 1, 0x0000},
    {81, "600", 1, 0xD556},
    {69, "100", 1, 0x3FFE},
    {80, "100", 1, 0x3FFE},
    {69, "-5", 1, 0xFCCE},
    {69, "0", 1, 0x0000},
    {128, "63", 1, 0xF800},
    {128, "1", 1, 0x0000},
    {127, "1", 1, 0x0000},
    {127, "2", 1, 0x4000},
    {127, "3", 1, 0x8000},
    {127, "4", 1, 0xC000},
    {129, "128", 1, 0xFE00},
    {132, "18", 1, 0xF0F0},
    {132, "2", 1, 0x0000},
    {133, "36", 1, 0xF8A0},
    {133, "2", 1, 0x0000},
    // Buckets parse a decimal integer: the fraction is not read.
    {127, "2.9", 1, 0x4000},
    {8, "2", 1, 0x0002},
    {8, "4", 1, 0x0004},
    {10, "24", 1, 0x0018},
    {0x10003, "50", 1, 0x8000},
    // A text that is too long stands for 999.999999; on a scale that reaches
    // that far it gives the top code.
    {40, "1234", 1, 0xFFFF},
    // Too long for row 3: 999.999999 lies far beyond the 16-bit code, which
    // is held at its top instead of wrapping round to 0xFFF6.
    {3, "1234", 1, 0xFFFF},
    // 100.5 on row 3 would wrap round to 0x0147 (0.50).
    {3, "100.5", 1, 0xFFFF},
    {3, "-0.01", 1, 0x0000},
    {3, "-1234", 1, 0x0000},
    {50, "-0.01", 1, 0x0000},
    // Signed codes: beyond the row's own code range but inside 16 bits a
    // value still gets its code.
    {59, "-30", 1, 0x8801},
    {59, "-33", 1, 0x8000},
    {59, "33", 1, 0x7FFF},
    {26, "-7.31", 1, 0x0000},
    {69, "200.02", 1, 0x7FFF},
    {69, "200.03", 1, 0x7FFF},
    {69, "-201", 1, 0x8000},
    {69, "1e300", 1, 0x7FFF},
    {69, "-1e300", 1, 0x8000},
    // Outside the buckets: held at the first or last bucket instead of
    // wrapping round to another.
    {127, "5", 1, 0xC000},
    {127, "0", 1, 0x0000},
    {128, "64", 1, 0xF800},
    {129, "129", 1, 0xFE00},
    {132, "19", 1, 0xF0F0},
    {132, "1", 1, 0x0000},
    {133, "37", 1, 0xF8A0},
    {127, "99999999999999999999999", 1, 0xC000},
    {127, "-99999999999999999999999", 1, 0x0000},
    // No number at all.
    {3, "", 0, 0},
    {3, "abc", 0, 0},
    {3, "-", 0, 0},
    {3, ".", 0, 0},
    {3, "inf", 0, 0},
    {3, "nan", 0, 0},
    {22, "abc", 0, 0},
    {69, "x", 0, 0},
    {81, "", 0, 0},
    {128, "pi", 0, 0},
    {81, "1e300", 0, 0},
    // Scale indexes that do not exist.
    {136, "50", 0, 0},
    {0xFFFF, "50", 0, 0},
    {0x1FFFF, "50", 0, 0},
};

void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << "type " << c.type << " \"" << c.text << "\" -> " << c.result << ", 0x" << std::hex
        << c.code << std::dec;
}

class ScaleWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ScaleWrite, TextGivesCode)
{
    const WriteCase &c = GetParam();
    uint16_t w = kUntouched;
    EXPECT_EQ(scv_asc2para(&w, c.text, c.type), c.result) << '"' << c.text << '"';
    EXPECT_EQ(w, c.result ? c.code : kUntouched) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Examples, ScaleWrite, ::testing::ValuesIn(kWriteCases));

TEST(ScaleConversion, Type22TableLineAloneGivesOneBelow)
{
    // Through row 22's straight line "100" lands one below the rule's code.
    const scvLib_row &r = scvLib_db[22];
    uint16_t w = kUntouched;
    EXPECT_EQ(SCV_String2Word("100", &w, r.lowvalue, r.highvalue, r.lowcode, r.highcode, r.kind),
              1);
    EXPECT_EQ(w, 0xBFFF);
}

TEST(ScaleConversion, RoundTripsOfTheExamples)
{
    // 63 on type 128 reads back 63; 18 on type 132 reads back 18.
    struct {
        unsigned int type;
        const char *text;
    } cases[] = {{128, "63"}, {132, "18"}, {127, "3"}, {133, "36"}, {81, "270.00"}, {69, "100.01"}};
    for (const auto &c : cases) {
        uint16_t w = 0;
        ASSERT_EQ(scv_asc2para(&w, c.text, c.type), 1);
        char text[SCV_TEXT_SIZE];
        ASSERT_EQ(scv_para2asc(&w, text, c.type, sizeof text), 1);
        EXPECT_EQ(Strip(text), c.text);
    }
}

TEST(ScaleConversion, UnknownScaleIndexLeavesTextUntouched)
{
    for (unsigned int t : {136u, 137u, 0xFFFFu, 0x1FFFFu, 0xFFFFFFFFu}) {
        uint16_t w = 0x8000;
        char text[SCV_TEXT_SIZE];
        memset(text, kFill, sizeof text);
        EXPECT_EQ(scv_para2asc(&w, text, t, sizeof text), 0) << t;
        EXPECT_EQ(text[0], kFill);
        EXPECT_EQ(text[SCV_TEXT_SIZE - 1], kFill);
    }
}

TEST(ScaleConversion, ValueBeyondDisplayGivesEmptyTextAndFailure)
{
    // Row 7 (0 to 999 over codes 0 to 999): code 1000 stands for 1000, which
    // no text can show; the text is empty and the failure is reported.
    struct {
        unsigned int type;
        uint16_t code;
    } cases[] = {{7, 1000}, {7, 0xFFFF}, {11, 0xFFFF}, {126, 5000}, {130, 0xFFFF}};
    for (const auto &c : cases) {
        char text[SCV_TEXT_SIZE];
        memset(text, kFill, sizeof text);
        EXPECT_EQ(scv_para2asc(&c.code, text, c.type, sizeof text), 0);
        EXPECT_STREQ(text, "");
    }
    char text[SCV_TEXT_SIZE];
    uint16_t w = 999;
    EXPECT_EQ(scv_para2asc(&w, text, 7, sizeof text), 1);
    EXPECT_STREQ(text, " 999");
}

TEST(ScaleConversion, NullPointersAndSmallBuffers)
{
    uint16_t w = 0x8000;
    char text[8];
    EXPECT_EQ(scv_para2asc(nullptr, text, 3, sizeof text), 0);
    EXPECT_EQ(scv_para2asc(&w, nullptr, 3, 256), 0);
    EXPECT_EQ(scv_asc2para(nullptr, "50", 3), 0);
    EXPECT_EQ(scv_asc2para(&w, nullptr, 3), 0);
    EXPECT_EQ(w, 0x8000);
    memset(text, kFill, sizeof text);
    EXPECT_EQ(scv_para2asc(&w, text, 3, 0), 0);
    EXPECT_EQ(scv_para2asc(&w, text, 3, -5), 0);
    EXPECT_EQ(text[0], kFill);
    // The text is cut to the buffer, the rest of it left alone.
    memset(text, kFill, sizeof text);
    EXPECT_EQ(scv_para2asc(&w, text, 3, 4), 1);
    EXPECT_STREQ(text, "  5");
    EXPECT_EQ(text[4], kFill);
    memset(text, kFill, sizeof text);
    EXPECT_EQ(scv_para2asc(&w, text, 3, 1), 1);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(text[1], kFill);
    for (unsigned int t : {69u, 81u, 127u}) {
        memset(text, kFill, sizeof text);
        EXPECT_EQ(scv_para2asc(&w, text, t, 2), 1);
        EXPECT_EQ(strlen(text), 1u);
        EXPECT_EQ(text[2], kFill);
    }
}

// Text to value ----------------------------------------------------------

struct LongCase {
    const char *text;
    int result;
    int32_t value;
};

constexpr int32_t kKeep = 0x12345678;

const LongCase kLongCases[] = {
    {"0.3", 1, 299999},
    {"50", 1, 50000000},
    {"999", 1, 999000000},
    {"+999", 1, 999000000},
    {"-123", 1, -123000000},
    {" 50", 1, 50000000},
    {".5", 1, 500000},
    {"-.5", 1, -500000},
    {"100.5", 1, 100500000},
    {"1.5.3", 1, 1500000},
    {"1ab", 1, 1000000},
    {"0x1", 1, 0},
    // Without a point: three characters, four with a sign.
    {"1234", 1, 999999999},
    {"1000", 1, 999999999},
    {"-1234", 1, -999999999},
    {"+1000", 1, 999999999},
    {"12ab", 1, 999999999},
    // A point at position 5 only after a sign (or an earlier point).
    {"1234.5", 1, 1234500000},
    {"-1234.5", 1, -1234500000},
    {"+1234.5", 1, 1234500000},
    {"12345.6", 1, 999999999},
    {"-12345.6", 1, -999999999},
    {"1.125.5", 1, 1125000},
    {"1.2345.6", 1, 999999999},
    {"-1.234.5", 1, 999999999},
    {"1.23456789", 1, 1234567},
    // Numbers that 32 bits cannot hold take the too-long value.
    {"9e9", 1, 999999999},
    {"-9e9", 1, -999999999},
    {"1.e99", 1, 999999999},
    // No number.
    {"", 0, kKeep},
    {"abc", 0, kKeep},
    {"-", 0, kKeep},
    {"+.", 0, kKeep},
    {"inf", 0, kKeep},
    {"-nan", 0, kKeep},
};

void PrintTo(const LongCase &c, std::ostream *os)
{
    *os << '"' << c.text << "\" -> " << c.result << ", " << c.value;
}

class ScaleTextToValue : public ::testing::TestWithParam<LongCase> {};

TEST_P(ScaleTextToValue, Millionths)
{
    const LongCase &c = GetParam();
    int32_t v = kKeep;
    EXPECT_EQ(SCV_String2Long(c.text, &v), c.result) << '"' << c.text << '"';
    EXPECT_EQ(v, c.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Rows, ScaleTextToValue, ::testing::ValuesIn(kLongCases));

// Value to text ----------------------------------------------------------

struct TextCase {
    int32_t value;
    int format;
    int result;
    const char *text;
    int32_t rounded;  // the value written back
};

const TextCase kTextCases[] = {
    {0, 0x82, 1, "   0.00", 0},
    {0, 0x80, 1, "   0", 0},
    {0, 0x02, 1, "   0.00", 0},
    {0, 0x81, 1, "   0.0", 0},
    // The blanks by class, bit 7 set and clear.
    {1500000, 0x82, 1, "   1.50", 1505000},
    {1500000, 0x02, 1, "  +1.50", 1505000},
    {15000000, 0x82, 1, "  15.00", 15005000},
    {15000000, 0x02, 1, " +15.00", 15005000},
    {150000000, 0x82, 1, " 150.00", 150005000},
    {150000000, 0x02, 1, "+150.00", 150005000},
    {-1500000, 0x82, 1, "  -1.50", -1505000},
    {-1500000, 0x02, 1, "  -1.50", -1505000},
    {-15000000, 0x82, 1, " -15.00", -15005000},
    {-15000000, 0x02, 1, " -15.00", -15005000},
    {-150000000, 0x82, 1, "-150.00", -150005000},
    {-150000000, 0x02, 1, "-150.00", -150005000},
    // Class edges.
    {1, 0x82, 1, "   0.00", 5001},
    {9999999, 0x82, 1, "   10.00", 10004999},
    {10000000, 0x82, 1, "  10.00", 10005000},
    {99999999, 0x82, 1, "  100.00", 100004999},
    {100000000, 0x82, 1, " 100.00", 100005000},
    {999999999, 0x82, 1, " 1000.00", 1000004999},
    {-1, 0x82, 1, "   0.00", -5001},
    {-9999999, 0x82, 1, "  -10.00", -10004999},
    {-10000000, 0x82, 1, " -10.00", -10005000},
    {-99999999, 0x82, 1, " -100.00", -100004999},
    {-999999999, 0x82, 1, "-1000.00", -1000004999},
    // The blanks follow the value before rounding.
    {9996000, 0x82, 1, "   10.00", 10001000},
    // An integer part of 0 below zero is written "-0".
    {-500000, 0x82, 1, "  -0.50", -505000},
    {-500000, 0x02, 1, "  -0.50", -505000},
    {-5000, 0x82, 1, "  -0.01", -10000},
    {-4999, 0x82, 1, "   0.00", -9999},
    {500000, 0x02, 1, "  +0.50", 505000},
    {5000, 0x82, 1, "   0.01", 10000},
    // Fractions keep their leading zeros.
    {1050000, 0x82, 1, "   1.05", 1055000},
    {-7310000, 0x82, 1, "  -7.31", -7315000},
    // Whole numbers and one decimal.
    {1499999, 0x80, 1, "   1", 1999999},
    {1500000, 0x80, 1, "   2", 2000000},
    {-1500000, 0x80, 1, "  -2", -2000000},
    {-499999, 0x80, 1, "   0", -999999},
    {-500000, 0x80, 1, "  -1", -1000000},
    {270012360, 0x81, 1, " 270.0", 270062360},
    {-539999999, 0x81, 1, "-540.0", -540049999},
    // Out of range: empty text.
    {1000000000, 0x82, 0, "", 1000000000},
    {-1000000000, 0x82, 0, "", -1000000000},
    {INT32_MAX, 0x80, 0, "", INT32_MAX},
    {INT32_MIN, 0x80, 0, "", INT32_MIN},
    // Five decimals.
    {1234567, 0x85, 1, "   1.23457", 1234572},
};

void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.value << " format 0x" << std::hex << c.format << std::dec << " -> \"" << c.text << '"';
}

class ScaleValueToText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ScaleValueToText, Text)
{
    const TextCase &c = GetParam();
    int32_t v = c.value;
    char text[SCV_TEXT_SIZE];
    memset(text, kFill, sizeof text);
    EXPECT_EQ(SCV_Long2String(&v, text, c.format, sizeof text), c.result);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(v, c.rounded);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScaleValueToText, ::testing::ValuesIn(kTextCases));

TEST(ScaleConversion, MoreThanFiveDecimalsStayInsideTheBuffer)
{
    for (int f = 0x06; f <= 0x0F; f++) {
        int32_t v = -1234567;
        char text[16];
        memset(text, kFill, sizeof text);
        EXPECT_EQ(SCV_Long2String(&v, text, f | 0x80, sizeof text), 1);
        EXPECT_STREQ(text, "  -1.234567");
        EXPECT_EQ(text[15], kFill);
    }
}

// Straight lines -----------------------------------------------------------

TEST(ScaleConversion, StraightLineBadBoundsAndKinds)
{
    int32_t v = kKeep;
    EXPECT_EQ(SCV_Word2Long(&v, 5, 7, 7, 0, 1000000, 1), 0);
    EXPECT_EQ(SCV_Word2Long(&v, 5, 0, 10, 0, 1000000, 4), 0);
    EXPECT_EQ(SCV_Word2Long(&v, 5, 0, 10, 0, 1000000, -1), 0);
    EXPECT_EQ(SCV_Word2Long(nullptr, 5, 0, 10, 0, 1000000, 1), 0);
    // A line so steep that the value leaves 32 bits.
    EXPECT_EQ(SCV_Word2Long(&v, 65535, 0, 1, 0, 1000000000, 1), 0);
    EXPECT_EQ(v, kKeep);
    uint16_t w = kUntouched;
    EXPECT_EQ(SCV_Long2Word(&w, 5, 0, 10, 3, 3, 1), 0);
    EXPECT_EQ(SCV_Long2Word(&w, 5, 0, 10, 0, 10, 7), 0);
    EXPECT_EQ(w, kUntouched);
    // A line so steep that the code leaves 16 bits: held at the end.
    EXPECT_EQ(SCV_Long2Word(&w, INT32_MAX, 0, 65535, INT32_MIN, INT32_MIN + 1, 1), 1);
    EXPECT_EQ(w, 0xFFFF);
    EXPECT_EQ(SCV_Long2Word(&w, INT32_MIN, -32768, 32767, INT32_MAX - 1, INT32_MAX, 0), 1);
    EXPECT_EQ(w, 0x8000);
    char text[SCV_TEXT_SIZE];
    memset(text, kFill, sizeof text);
    w = 3;
    EXPECT_EQ(SCV_Word2String(text, &w, 0, 1000000, 4, 4, 1, 0x82, sizeof text), 0);
    EXPECT_STREQ(text, "");
}

TEST(ScaleConversion, KindsReadCodesSignedOrUnsigned)
{
    // Kinds 0 and 2 read 0x8000 as -32768, kinds 1 and 3 as 32768.
    int32_t v;
    ASSERT_EQ(SCV_Word2Long(&v, 0x8000, -32768, 32767, -100000000, 100000000, 0), 1);
    EXPECT_EQ(v, -99999999);
    ASSERT_EQ(SCV_Word2Long(&v, 0x8000, 0x8000, 0x7FFF, -100000000, 100000000, 2), 1);
    EXPECT_EQ(v, -99999999);
    ASSERT_EQ(SCV_Word2Long(&v, 0x8000, 0, 65535, 0, 100000000, 1), 1);
    EXPECT_EQ(v, 50000763);
    ASSERT_EQ(SCV_Word2Long(&v, 0x8000, 0, 65535, 0, 100000000, 3), 1);
    EXPECT_EQ(v, 50000763);
    uint16_t w;
    ASSERT_EQ(SCV_Long2Word(&w, 50000000, 0, 65535, 0, 100000000, 3), 1);
    EXPECT_EQ(w, 0x8000);
    // The low end: -32768 plus one half, truncated toward zero.
    ASSERT_EQ(SCV_Long2Word(&w, -100000000, -32768, 32767, -100000000, 100000000, 2), 1);
    EXPECT_EQ(w, 0x8001);
    ASSERT_EQ(SCV_Long2Word(&w, -100000000, 0x8000, 0x7FFF, -100000000, 100000000, 0), 1);
    EXPECT_EQ(w, 0x8001);
    ASSERT_EQ(SCV_Long2Word(&w, 100000000, 0, 65535, -100000000, 100000000, 1), 1);
    EXPECT_EQ(w, 0xFFFF);
}

// Round trips over every code ------------------------------------------------

// Every code of every scale that has a text comes back, through that text,
// as a code with the same text; a negative value, whose code lands one
// above the nearest (one half added, then truncated toward zero), may come
// back one code above, read with the text's own rounding.
TEST(ScaleRoundTrip, EveryCodeTextIsStable)
{
    for (unsigned int t = 0; t < SCV_TYPE_COUNT; t++) {
        const scvLib_row &row = scvLib_db[t];
        const bool unsigned_codes = row.kind == 1 || row.kind == 3;
        const int lo = unsigned_codes ? (row.lowcode & 0xFFFF) : static_cast<int16_t>(row.lowcode);
        const int hi = unsigned_codes ? (row.highcode & 0xFFFF) : static_cast<int16_t>(row.highcode);
        const double per_code =
            std::fabs(static_cast<double>(row.highvalue) - row.lowvalue) / 1e6 / std::max(1, std::abs(hi - lo));
        int failures = 0;
        for (int c = 0; c <= 0xFFFF && failures < 5; c++) {
            uint16_t w = static_cast<uint16_t>(c);
            char text[SCV_TEXT_SIZE];
            if (scv_para2asc(&w, text, t, sizeof text) == 0)
                continue;
            std::string first = Strip(text);
            uint16_t back = 0;
            if (scv_asc2para(&back, first.c_str(), t) != 1) {
                ADD_FAILURE() << "type " << t << " code " << c << " text \"" << first << "\"";
                failures++;
                continue;
            }
            ASSERT_EQ(scv_para2asc(&back, text, t, sizeof text), 1);
            const double was = strtod(first.c_str(), nullptr), is = strtod(Strip(text).c_str(), nullptr);
            const size_t dot = first.find('.');
            const double step = dot == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<double>(first.size() - dot - 1));
            const double above = is - was;
            if (was < 0 && above > 0 && above <= (step + per_code) * 1.001)
                continue;
            if (Strip(text) != first) {
                ADD_FAILURE() << "type " << t << " code " << c << " reads \"" << first
                              << "\", its text comes back as " << back << " reading \""
                              << Strip(text) << '"';
                failures++;
            }
        }
    }
}

// On scales with one code per shown step every code comes back as itself.
TEST(ScaleRoundTrip, WholeStepScalesGiveTheSameCode)
{
    struct {
        unsigned int type;
        int first;
        int last;
    } scales[] = {{7, 0, 999}, {8, 1, 4}, {9, 1, 8}, {10, 1, 24}, {11, 0, 304}, {126, 0, 300}, {130, 1, 255}};
    for (const auto &s : scales) {
        for (int c = s.first; c <= s.last; c++) {
            uint16_t w = static_cast<uint16_t>(c);
            char text[SCV_TEXT_SIZE];
            ASSERT_EQ(scv_para2asc(&w, text, s.type, sizeof text), 1);
            EXPECT_EQ(Strip(text), std::to_string(c)) << "type " << s.type;
            uint16_t back = 0;
            ASSERT_EQ(scv_asc2para(&back, Strip(text).c_str(), s.type), 1);
            EXPECT_EQ(back, w) << "type " << s.type;
        }
    }
}

// Every bucket number gives the first code of its bucket, which reads back as
// the number.
TEST(ScaleRoundTrip, BucketsGiveTheirFirstCode)
{
    struct {
        unsigned int type;
        int first;
        int last;
        int step;
    } buckets[] = {{127, 1, 4, 16384}, {128, 1, 63, 1024}, {129, 1, 128, 512}, {132, 2, 18, 3855}, {133, 2, 36, 1872}};
    for (const auto &b : buckets) {
        for (int k = b.first; k <= b.last; k++) {
            std::string s = std::to_string(k);
            uint16_t w = 0;
            ASSERT_EQ(scv_asc2para(&w, s.c_str(), b.type), 1);
            EXPECT_EQ(w, (k - b.first) * b.step) << "type " << b.type;
            char text[SCV_TEXT_SIZE];
            ASSERT_EQ(scv_para2asc(&w, text, b.type, sizeof text), 1);
            EXPECT_EQ(std::string(text), s);
        }
    }
}

}  // namespace
