// Text makers of the editor screen: padded copies, timecode texts, the
// four-digit counter, logical-id labels and key names.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_str.h"

namespace {

// Field count of h:m:s:f in a 30-frame type (two fields a frame).
int32_t fields30(int h, int m, int s, int f) { return (((h * 60 + m) * 60 + s) * 30 + f) * 2; }

// Takes the field count and type unchecked, so the tests can also build values the makers must
// refuse, such as type 200 or a count of -1. The result serves as both TCPOS and TCDUR below.
TCBASE tc(int32_t fields, uint8_t type)
{
    TCBASE t{};
    t.tcfield = fields;
    t.tctype = type;
    return t;
}

// A buffer with guard bytes after the text so a write past the field shows.
struct Buf {
    // Starts with no zero byte in it, so str() is valid only after a maker has written its
    // terminator. Cases where a maker must write nothing use a plain array holding "KEEP ME" or
    // "KEEP" instead.
    char b[32];
    Buf() { std::memset(b, '#', sizeof b); }
    std::string str() const { return std::string(b); }
    // n is the number of bytes a maker may touch, terminator included, so b[n] is the first byte
    // that must still be '#'.
    bool guard_from(size_t n) const
    {
        for (size_t i = n; i < sizeof b; i++)
            if (b[i] != '#')
                return false;
        return true;
    }
};

// A duration text maker's output for each row, and nothing written past
// its field of `size` bytes.
struct DurRow {
    // Counted in fields, two to a frame in the types used here: -2 is minus one frame, and 12
    // seconds 5 frames is (12 * 30 + 5) * 2 = 730.
    int32_t fields;
    uint8_t type;
    const char *want;
};

// Only for rows that must succeed: a return other than 0 fails the row. Refused values need their
// own checks, because str() can't read a buffer that was left unwritten.
void expect_dur_texts(int (*make)(char *, const TCDUR *), size_t size, std::initializer_list<DurRow> rows)
{
    for (const DurRow &r : rows) {
        // A fresh buffer for each row keeps text from the row before from hiding a missing write.
        Buf d;
        TCDUR t = tc(r.fields, r.type);
        EXPECT_EQ(make(d.b, &t), 0);
        EXPECT_EQ(d.str(), r.want) << r.fields;
        EXPECT_TRUE(d.guard_from(size));
    }
}

TEST(Strings, MakeStrPadsOrCutsToTheField)
{
    struct Row {
        const char *src;
        int len;
        const char *want;
    } rows[] = {
        {"AB", 5, "AB   "},
        {"ABCDEFG", 5, "ABCDE"},
        {"", 3, "   "},
        {nullptr, 4, "    "},
        {"ABC", 0, ""},
        {"ABC", -2, ""},
        {"ABCDEFGH", 8, "ABCDEFGH"},
    };
    for (const Row &r : rows) {
        Buf d;
        disp_common_make_str(d.b, r.src, r.len);
        EXPECT_EQ(d.str(), r.want) << (r.src ? r.src : "(null)") << " " << r.len;
        // A zero or negative length still costs one byte, the terminator. Length 5 may touch 6
        // bytes, while length -2 may touch only b[0].
        const size_t used = (r.len > 0 ? static_cast<size_t>(r.len) : 0) + 1;
        EXPECT_TRUE(d.guard_from(used)) << "written past the field of " << r.len;
    }
}

TEST(Strings, PositionSeparatorFollowsTheType)
{
    struct Row {
        uint8_t type;
        const char *want;
    } rows[] = {{1, "01:02:03.04"}, {2, "01:02:03,04"}, {0, "01:02:03:04"}, {3, "01:02:03:04"},
                {4, "01:02:03:04"}};
    for (const Row &r : rows) {
        Buf d;
        // The word holds one byte each for hours, minutes, seconds and frames, hours highest, so
        // 0x01020304 reads 01, 02, 03, 04. The type changes only the last separator: '.' for 1,
        // ',' for 2, ':' for the others tried.
        EXPECT_EQ(disp_common_make_hmsf(d.b, 0x01020304u, r.type), 0);
        EXPECT_EQ(d.str(), r.want) << int(r.type);
        EXPECT_TRUE(d.guard_from(DISP_TCPOS_STR_SIZE));
    }
    EXPECT_EQ(disp_common_get_tc_sep(1), '.');
    EXPECT_EQ(disp_common_get_tc_sep(2), ',');
    EXPECT_EQ(disp_common_get_tc_sep(0), ':');
}

TEST(Strings, UndefinedHmsfWordGivesTheEmptyText)
{
    // A word is undefined when the low 6, 7, 7 and 6 bits of its four bytes are all ones. The bits
    // above those groups don't count, which is why 0xBF7F7F3F and 0xFFFFFFFF give the same result
    // as 0x3F7F7F3F. This is a success with an empty text, not an error.
    for (uint32_t w : {0x3F7F7F3Fu, 0xFFFFFFFFu, 0xBF7F7F3Fu}) {
        Buf d;
        EXPECT_EQ(disp_common_make_hmsf(d.b, w, 1), 0);
        EXPECT_EQ(d.str(), "") << std::hex << w;
    }
    // One digit group not all ones: a defined word.
    Buf d;
    disp_common_make_hmsf(d.b, 0x3F7F7F3Eu, 0);
    // Only the length is checked, since these groups are not decimal digits; 11 is the length of a
    // full hh:mm:ss:ff text.
    EXPECT_EQ(std::strlen(d.b), 11u);
}

TEST(Strings, PositionTextOfATimecodeValue)
{
    Buf d;
    TCPOS p = tc(fields30(1, 2, 3, 4), 1);
    disp_common_make_tcpos(d.b, &p);
    EXPECT_EQ(d.str(), "01:02:03.04");
    EXPECT_TRUE(d.guard_from(DISP_TCPOS_STR_SIZE));

    p = tc(fields30(23, 59, 59, 29), 0);
    disp_common_make_tcpos(d.b, &p);
    EXPECT_EQ(d.str(), "23:59:59:29");
}

TEST(Strings, UnsetOrUnconvertiblePositionLeavesTheBuffer)
{
    // The first value has a good type but a count of -1; the other two have a good count but a
    // type that can't be converted. Either one alone must stop the write.
    for (TCPOS p : {tc(-1, 1), tc(100, 5), tc(100, 200)}) {
        char d[16] = "KEEP ME";
        disp_common_make_tcpos(d, &p);
        EXPECT_STREQ(d, "KEEP ME") << p.tcfield << " type " << int(p.tctype);
    }
}

TEST(Strings, DurationTextSuppressesLeadingZeroFields)
{
    // The text is right-aligned in 11 characters. Zero hours and minutes vanish, but seconds stay,
    // so zero reads 0:00. The first field shown loses its leading zero and later ones keep two
    // digits: 62 seconds 3 frames gives 1:02:03.
    expect_dur_texts(disp_common_make_tcdur, DISP_TCDUR_STR_SIZE,
                     {
                         {fields30(0, 0, 12, 5), 0, "      12:05"},
                         {fields30(0, 1, 2, 3), 0, "    1:02:03"},
                         {fields30(0, 1, 2, 3), 1, "    1:02.03"},
                         {fields30(0, 0, 12, 5), 2, "      12,05"},
                         {fields30(0, 0, 0, 0), 0, "       0:00"},
                         {fields30(0, 0, 5, 0), 0, "       5:00"},
                         {fields30(0, 10, 0, 0), 0, "   10:00:00"},
                         {fields30(2, 0, 0, 1), 0, " 2:00:00:01"},
                         {fields30(10, 0, 0, 0), 0, "10:00:00:00"},
                     });
}

TEST(Strings, DurationOfMinusOneFrameFailsUnsigned)
{
    char d[16] = "KEEP ME";
    TCDUR t = tc(-2, 0);
    EXPECT_EQ(disp_common_make_tcdur(d, &t), -1);
    EXPECT_STREQ(d, "KEEP ME");
    // The count is valid here, so the type alone causes the refusal.
    t = tc(100, 7);
    EXPECT_EQ(disp_common_make_tcdur(d, &t), -1);
    EXPECT_STREQ(d, "KEEP ME");
}

TEST(Strings, SignedDurationPutsTheSignBeforeTheFirstDigit)
{
    // One character wider than the unsigned text, and the sign comes after the blanks, not in a
    // fixed column. Zero counts as positive, and +10:00:00.00 fills the whole field.
    expect_dur_texts(disp_common_make_sign_tcdur, DISP_SIGN_TCDUR_STR_SIZE,
                     {
                         {-2, 0, "       -0:01"},
                         {-2, 1, "       -0.01"},
                         {fields30(0, 0, 12, 5), 0, "      +12:05"},
                         {-fields30(0, 1, 2, 3), 0, "    -1:02:03"},
                         {0, 0, "       +0:00"},
                         {fields30(10, 0, 0, 0), 1, "+10:00:00.00"},
                         {fields30(0, 0, 3, 1), 2, "       +3,01"},
                         {-fields30(2, 3, 4, 5), 0, " -2:03:04:05"},
                     });
    char d[16] = "KEEP ME";
    TCDUR bad = tc(-2, 9);
    EXPECT_EQ(disp_common_make_sign_tcdur(d, &bad), -1);
    EXPECT_STREQ(d, "KEEP ME");
    // The type is valid, but the magnitude of INT32_MIN doesn't fit in 32 bits, so the value must
    // be refused rather than negated.
    bad = tc(INT32_MIN, 0);
    EXPECT_EQ(disp_common_make_sign_tcdur(d, &bad), -1);
    EXPECT_STREQ(d, "KEEP ME");
}

TEST(Strings, ShortDurationShowsSecondsAndFramesOfTheMagnitude)
{
    // Hours, minutes and sign are dropped: 1:02:12:00 shows as 12:00, and minus 1:02 as 1:02. The
    // separator stays ':' even for types 1 and 2.
    expect_dur_texts(disp_common_make_ssff, DISP_SSFF_STR_SIZE,
                     {
                         {fields30(0, 0, 5, 3), 1, " 5:03"},
                         {fields30(0, 0, 12, 0), 2, "12:00"},
                         {-fields30(0, 0, 1, 2), 0, " 1:02"},
                         {fields30(1, 2, 12, 0), 0, "12:00"},
                         {0, 0, " 0:00"},
                     });
    char d[8] = "KEEP";
    TCDUR bad = tc(10, 6);
    EXPECT_EQ(disp_common_make_ssff(d, &bad), -1);
    EXPECT_STREQ(d, "KEEP");
}

TEST(Strings, FourDigitCounter)
{
    struct Row {
        int value;
        char pad;
        // Four bare characters with no terminator, hence the memcmp below. A blank or '0' pad
        // fills from the left, while pad 0 puts the digits first and zero bytes after them. Value
        // 0 shows no digit unless the pad is '0', 12345 keeps its last four digits, and -42 shows
        // its magnitude.
        const char want[4];
    } rows[] = {
        {42, ' ', {' ', ' ', '4', '2'}},  {5, '0', {'0', '0', '0', '5'}},  {0, ' ', {' ', ' ', ' ', ' '}},
        {0, '0', {'0', '0', '0', '0'}},   {1005, ' ', {'1', '0', '0', '5'}}, {12345, ' ', {'2', '3', '4', '5'}},
        {9999, ' ', {'9', '9', '9', '9'}}, {42, 0, {'4', '2', 0, 0}},        {0, 0, {0, 0, 0, 0}},
        {1005, 0, {'1', '0', '0', '5'}},  {-42, ' ', {' ', ' ', '4', '2'}},
    };
    for (const Row &r : rows) {
        Buf d;
        disp_common_make_num4(d.b, r.value, r.pad);
        EXPECT_EQ(std::memcmp(d.b, r.want, 4), 0) << r.value << " pad " << int(r.pad) << " got \""
                                                   << std::string(d.b, 4) << "\"";
        // Guarding from byte 4 also proves that no terminator is added.
        EXPECT_TRUE(d.guard_from(4)) << "counter wrote past its four bytes";
    }
}

TEST(Strings, LogicalIdLabels)
{
    // The tests run in rising order, and each range subtracts the last id before it, so numbering
    // restarts at 1: 13 is AX1, 21 is #1 and 73 is R1. Reordering them would break the labels.
    auto want = [](int id) -> std::string {
        if (id == 0)
            return "R";
        if (id <= 12)
            return "P" + std::to_string(id);
        if (id <= 20)
            return "AX" + std::to_string(id - 12);
        if (id <= 41)
            return "#" + std::to_string(id - 20);
        if (id == 42)
            return "PP";
        if (id <= 45)
            return "ME" + std::to_string(id - 42);
        if (id <= 53)
            return "US" + std::to_string(id - 45);
        if (id <= 61)
            return "VQ" + std::to_string(id - 53);
        if (id <= 69)
            return "FM" + std::to_string(id - 61);
        if (id <= 71)
            return "CB" + std::to_string(id - 69);
        if (id == 72)
            return "BLK";
        if (id <= 76)
            return "R" + std::to_string(id - 72);
        if (id == 77)
            return "PGM";
        // Ids inside the table but above 77 get a single blank, unlike ids outside the table,
        // which get an empty text.
        return " ";
    };
    for (int id = 0; id < DISP_LGID_STR_NUM; id++)
        EXPECT_EQ(disp_common_get_str_lgid(id), want(id)) << id;
}

TEST(Strings, LogicalIdOutsideTheTableHasNoLabel)
{
    // Ids read from EDL and settings files may be damaged.
    for (int id : {79, 96, 255, 1000, -1, INT32_MIN, INT32_MAX})
        EXPECT_STREQ(disp_common_get_str_lgid(id), "") << id;
}

TEST(DispKeyNames, UnnamedEntryAndMissingGroupAreUndefined)
{
    // 0x1235 is a gap right before the named 0x1236, so a nameless entry between named ones must
    // give the same text as a code beyond them.
    EXPECT_STREQ(disp_get_key_str(0x1235), "UNDEFINED");
    EXPECT_STREQ(disp_get_key_str(0x1200), "UNDEFINED");
    EXPECT_STREQ(disp_get_key_str(0x1236), "DISP PF");
    for (uint16_t c : {0x0000, 0x0100, 0x0FFF, 0x1260, 0x2000, 0xF020, 0xFF04, 0xFF10, 0xFFFF})
        EXPECT_STREQ(disp_get_key_str(c), "UNDEFINED") << std::hex << c;
}

TEST(DispKeyNames, NamesOfTheEditingKeyboard)
{
    struct Row {
        uint16_t code;
        const char *name;
    } rows[] = {
        {0x0008, "Bs"},          {0x000A, "ENTER(TXT)"}, {0x000D, "RET(TXT)"},   {0x0020, "SP"},
        {0x0030, "0(TXT)"},      {0x0039, "9(TXT)"},     {0x007F, "Del"},        {0x008F, "Caps Lock"},
        {0x009F, "Del After"},   {0x00A0, "TOP(TXT)"},   {0x00A6, "PG UP(TXT)"}, {0x00AD, "L END(TXT)"},
        {0x00AF, "END(TXT)"},    {0x00B0, "F1(TXT)"},    {0x00B9, "F10(TXT)"},   {0x1001, "AUX"},
        {0x100F, "RET"},         {0x102A, "ENTER"},      {0x104E, "00"},         {0x104F, "- MINUS"},
        {0x1050, "+ PLUS"},      {0x105C, "F10"},        {0x1081, "INIT"},       {0x10CF, "/ DIVIDE"},
        {0x10D0, "* MULTIPLY"},  {0x10DC, "SHIFT+F10"},  {0x10F8, "RCL HALF-S"}, {0x1101, "SETUP"},
        {0x1145, "OPEND"},       {0x1157, "A16"},        {0x1179, "P/P"},        {0x11BF, "PLUS USER8"},
        {0x11EF, "PLUS FM8"},    {0x1242, "PF17"},       {0x1249, "PF20"},       {0x125C, "PF10"},
        {0xF001, "I AUTO REC"},  {0xF01A, "I INI SCAN"}, {0xFF00, "E PFK DIS"},  {0xFF03, "E PFK CONT"},
    };
    for (const Row &r : rows)
        EXPECT_STREQ(disp_get_key_str(r.code), r.name) << std::hex << r.code;
    // Printable characters name themselves, except the digits and the blank.
    for (uint16_t c = 0x21; c <= 0x7E; c++) {
        // Digits carry a suffix, as in "0(TXT)" for 0x30, so they can't equal their own character.
        // The blank, named "SP", is left out by starting at 0x21.
        if (c >= 0x30 && c <= 0x39)
            continue;
        EXPECT_EQ(std::string(disp_get_key_str(c)), std::string(1, static_cast<char>(c))) << std::hex << c;
    }
}

TEST(DispKeyNames, FiveHundredThirtyOneNamedCodes)
{
    int named = 0;
    // The counter is wider than a key code because a 16-bit one would wrap from 0xFFFF to 0 and
    // never end the loop.
    for (uint32_t c = 0; c <= 0xFFFF; c++)
        if (std::strcmp(disp_get_key_str(static_cast<uint16_t>(c)), "UNDEFINED") != 0)
            named++;
    // The total catches a name gained or lost at a code that the rows above don't list.
    EXPECT_EQ(named, 531);
}

} // namespace
