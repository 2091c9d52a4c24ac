// Scale conversion of parameter values between 16-bit processor codes and
// decimal display texts.
#include "varnix/codecs/scale_conv.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Reached only by a malformed table entry; being no constant expression, it
// stops the build there.
void scv_bad_table_value() {}

// Decimal text of a table value ("-7.31") in millionths.
consteval int32_t scv_millionths(const char *s)
{
    bool neg = false;
    if (*s == '-') {
        neg = true;
        s++;
    }
    int64_t whole = 0;
    int digits = 0;
    while (*s >= '0' && *s <= '9') {
        whole = whole * 10 + (*s++ - '0');
        digits++;
    }
    int64_t frac = 0;
    int fdigits = 0;
    if (*s == '.') {
        s++;
        while (*s >= '0' && *s <= '9') {
            frac = frac * 10 + (*s++ - '0');
            fdigits++;
        }
    }
    if (*s != '\0' || digits == 0 || digits > 3 || fdigits > 6)
        scv_bad_table_value();
    for (int i = fdigits; i < 6; i++)
        frac *= 10;
    int64_t v = whole * 1000000 + frac;
    return static_cast<int32_t>(neg ? -v : v);
}

consteval scvLib_row scv_row(const char *low, const char *high, int lowcode, int highcode,
                             int kind, int format)
{
    if (lowcode < -32768 || lowcode > 65535 || highcode < -32768 || highcode > 65535)
        scv_bad_table_value();
    return scvLib_row{scv_millionths(low), scv_millionths(high),
                      static_cast<uint16_t>(lowcode & 0xFFFF),
                      static_cast<uint16_t>(highcode & 0xFFFF), kind, format};
}

}  // namespace

// The scale table, indexed by scale index. Values are written in display
// units; rows marked "rule" are kept for completeness but both directions use
// the rule of their index instead (row 22 serves every text but the three
// exact values of its rule, and every code).
//
// Rows 8, 9 and 10 count whole steps from 1: their low value is 1, so that
// code k reads k. (Holding it as one millionth made code 1 read "0" and the
// text "2" come back as "3".)
constexpr scvLib_row scvLib_db[SCV_TYPE_COUNT] = {
    scv_row("0", "8", 0, 65535, 1, 0x82), // 0
    scv_row("0", "16", 0, 65535, 1, 0x82), // 1
    scv_row("0", "32", 0, 65535, 1, 0x82), // 2
    scv_row("0", "100", 0, 65535, 1, 0x82), // 3
    scv_row("0", "110", 0, 65535, 1, 0x82), // 4
    scv_row("0", "114", 0, 65535, 1, 0x82), // 5
    scv_row("0", "200", 0, 65535, 1, 0x82), // 6
    scv_row("0", "999", 0, 999, 1, 0x80), // 7
    scv_row("1", "4", 1, 4, 1, 0x80), // 8
    scv_row("1", "8", 1, 8, 1, 0x80), // 9
    scv_row("1", "24", 1, 24, 1, 0x80), // 10
    scv_row("0", "304", 0, 304, 1, 0x80), // 11
    scv_row("0", "63", 256, 16128, 1, 0x80), // 12
    scv_row("-2", "2", 0, 65535, 1, 0x82), // 13
    scv_row("-3", "3", 0, 65535, 1, 0x82), // 14
    scv_row("-4", "4", 0, 65535, 1, 0x82), // 15
    scv_row("-32", "96", 0, 65535, 1, 0x82), // 16
    scv_row("-50", "50", 0, 65535, 1, 0x82), // 17
    scv_row("-100", "100", 0, 65535, 1, 0x82), // 18
    scv_row("-100", "100", 0, 65535, 1, 0x02), // 19
    scv_row("-180", "180", 0, 65535, 1, 0x82), // 20
    scv_row("-180", "180", 0, 65535, 1, 0x02), // 21
    scv_row("-200", "200", 0, 65535, 1, 0x82), // 22 (rule for text)
    scv_row("-200", "200", 0, 65535, 1, 0x02), // 23
    scv_row("-7.3", "10", 0, 65535, 1, 0x82), // 24
    scv_row("-7.31", "109.59", 0, 65535, 1, 0x82), // 25
    scv_row("-6.85", "109", 256, 65216, 1, 0x82), // 26
    scv_row("0", "113.17", 0, 64896, 1, 0x82), // 27
    scv_row("-6.85", "10", 256, 9702, 1, 0x82), // 28
    scv_row("90", "109", 54554, 65216, 1, 0x82), // 29
    scv_row("90", "113.17", 51610, 64896, 1, 0x82), // 30
    scv_row("0", "100", 4096, 60160, 1, 0x82), // 31
    scv_row("-100", "100", 4096, 61440, 1, 0x82), // 32
    scv_row("-9", "9", 0, 65535, 1, 0x82), // 33
    scv_row("-12", "12", 0, 65535, 1, 0x82), // 34
    scv_row("-16", "16", 0, 65535, 1, 0x82), // 35
    scv_row("-18", "18", 0, 65535, 1, 0x82), // 36
    scv_row("-32", "32", 0, 65535, 1, 0x82), // 37
    scv_row("-50", "150", 0, 65535, 1, 0x82), // 38
    scv_row("-100", "0", 0, 65535, 1, 0x82), // 39
    scv_row("-999.99", "999.99", 0, 65535, 1, 0x82), // 40
    scv_row("0", "360", 0, 65535, 1, 0x82), // 41
    scv_row("0", "100", 0, 65535, 3, 0x82), // 42
    scv_row("-7.31", "109.59", 0, 65535, 3, 0x82), // 43
    scv_row("0", "180", 0, 65535, 3, 0x82), // 44
    scv_row("0", "359.99", 0, 65535, 3, 0x82), // 45
    scv_row("-116.9", "116.9", 0, 65535, 1, 0x82), // 46
    scv_row("20", "75", 13107, 49152, 1, 0x82), // 47
    scv_row("15", "42.5", 9831, 27852, 1, 0x82), // 48
    scv_row("15", "70", 9831, 45875, 1, 0x82), // 49
    scv_row("1", "100", 655, 65535, 1, 0x82), // 50
    scv_row("10", "120", 34406, 52429, 1, 0x82), // 51
    scv_row("50", "150", 40960, 57344, 1, 0x82), // 52
    scv_row("-20", "90", 29491, 47513, 1, 0x82), // 53
    scv_row("-50", "50", 24576, 40960, 1, 0x82), // 54
    scv_row("-50", "150", 24576, 57344, 1, 0x82), // 55
    scv_row("-100", "100", -32768, 32767, 0, 0x82), // 56
    scv_row("-64", "64", -32768, 32767, 0, 0x82), // 57
    scv_row("-32", "32", -32768, 32767, 0, 0x82), // 58
    scv_row("-18", "18", -18432, 18431, 0, 0x82), // 59
    scv_row("-16", "16", -32768, 32767, 0, 0x82), // 60
    scv_row("-12", "12", -32768, 32767, 0, 0x82), // 61
    scv_row("-9", "9", -18432, 18431, 0, 0x82), // 62
    scv_row("-8", "8", -32768, 32767, 0, 0x82), // 63
    scv_row("-6", "6", -18432, 18431, 0, 0x82), // 64
    scv_row("-4", "4", -32768, 32767, 0, 0x82), // 65
    scv_row("-3", "3", -18432, 18431, 0, 0x82), // 66
    scv_row("-1", "1", -32768, 32767, 0, 0x82), // 67
    scv_row("-540", "540", -32768, 32767, 0, 0x81), // 68
    scv_row("-7.3", "109.58", -1196, 17953, 0, 0x82), // 69 (rule)
    scv_row("-32", "96", -10486, 31458, 0, 0x82), // 70
    scv_row("0", "2", 0, 32767, 0, 0x82), // 71
    scv_row("0", "4", 0, 32767, 0, 0x82), // 72
    scv_row("0", "8", 0, 32767, 0, 0x82), // 73
    scv_row("0", "16", 0, 32767, 0, 0x82), // 74
    scv_row("0", "32", 0, 32767, 0, 0x82), // 75
    scv_row("0", "100", 0, 32767, 0, 0x82), // 76
    scv_row("0", "200", 0, 32767, 0, 0x82), // 77
    scv_row("0.5", "16", 1023, 32767, 0, 0x82), // 78
    scv_row("-12", "12", -32768, 32767, 2, 0x82), // 79
    scv_row("-10", "110", -1638, 18021, 2, 0x82), // 80 (rule)
    scv_row("0", "359.99", 32767, -32768, 2, 0x82), // 81 (rule)
    scv_row("1", "16", 2047, 32767, 0, 0x82), // 82
    scv_row("0", "40", 0, 20479, 0, 0x82), // 83
    scv_row("0", "10", 0, 20479, 0, 0x82), // 84
    scv_row("0", "2.25", 0, 9215, 0, 0x82), // 85
    scv_row("0", "3", 0, 9215, 0, 0x82), // 86
    scv_row("0", "3", 0, 24575, 0, 0x82), // 87
    scv_row("0", "4", 0, 12287, 0, 0x82), // 88
    scv_row("0", "4", 0, 16383, 0, 0x82), // 89
    scv_row("0", "4.5", 0, 18431, 0, 0x82), // 90
    scv_row("0", "6", 0, 18431, 0, 0x82), // 91
    scv_row("0", "8", 0, 24575, 0, 0x82), // 92
    scv_row("0", "9", 0, 9215, 0, 0x82), // 93
    scv_row("0", "12", 0, 12287, 0, 0x82), // 94
    scv_row("0", "12", 0, 24575, 0, 0x82), // 95
    scv_row("0", "16", 0, 16383, 0, 0x82), // 96
    scv_row("0", "18", 0, 18431, 0, 0x82), // 97
    scv_row("0", "24", 0, 24575, 0, 0x82), // 98
    scv_row("-100", "100", -16384, 16383, 0, 0x82), // 99
    scv_row("-100", "100", -9216, 9215, 0, 0x82), // 100
    scv_row("-24", "24", -24576, 24575, 0, 0x82), // 101
    scv_row("-20", "20", -20480, 20479, 0, 0x82), // 102
    scv_row("-18", "18", -18432, 18431, 0, 0x82), // 103
    scv_row("-16", "16", -16384, 16383, 0, 0x82), // 104
    scv_row("-12", "12", -24576, 24575, 0, 0x82), // 105
    scv_row("-12", "12", -16384, 16383, 0, 0x82), // 106
    scv_row("-12", "12", -12288, 12287, 0, 0x82), // 107
    scv_row("-9", "9", -16384, 16383, 0, 0x82), // 108
    scv_row("-9", "9", -9216, 9215, 0, 0x82), // 109
    scv_row("-8", "8", -24576, 24575, 0, 0x82), // 110
    scv_row("-6", "6", -18432, 18431, 0, 0x82), // 111
    scv_row("-6", "6", -24576, 24575, 0, 0x82), // 112
    scv_row("-5", "5", -20480, 20479, 0, 0x82), // 113
    scv_row("-4.5", "4.5", -18432, 18431, 0, 0x82), // 114
    scv_row("-4", "4", -12288, 12287, 0, 0x82), // 115
    scv_row("-4", "4", -16384, 16383, 0, 0x82), // 116
    scv_row("-4", "4", -4096, 4095, 0, 0x82), // 117
    scv_row("-3", "3", -9216, 9215, 0, 0x82), // 118
    scv_row("-3", "3", -24576, 24575, 0, 0x82), // 119
    scv_row("-3", "3", -3072, 3071, 0, 0x82), // 120
    scv_row("-2.25", "2.25", -9216, 9215, 0, 0x82), // 121
    scv_row("-2.25", "2.25", -2304, 2303, 0, 0x82), // 122
    scv_row("-0.25", "0.25", -1024, 1023, 0, 0x82), // 123
    scv_row("-0.5", "0", -2048, 0, 0, 0x82), // 124
    scv_row("-0.25", "0", -1024, 0, 0, 0x82), // 125
    scv_row("0", "300", 0, 300, 1, 0x80), // 126
    scv_row("1", "4", 0, 65535, 1, 0x80), // 127 (rule)
    scv_row("1", "63", 0, 65535, 1, 0x80), // 128 (rule)
    scv_row("1", "128", 0, 65535, 1, 0x80), // 129 (rule)
    scv_row("1", "255", 1, 255, 1, 0x80), // 130
    scv_row("1", "36", 0, 65535, 1, 0x80), // 131
    scv_row("2", "18", 0, 65535, 1, 0x80), // 132 (rule)
    scv_row("2", "36", 0, 65535, 1, 0x80), // 133 (rule)
    scv_row("3", "64", 0, 65535, 1, 0x80), // 134
    scv_row("0", "359", 0, 65535, 3, 0x80), // 135
};
static_assert(sizeof(scvLib_db) == SCV_TYPE_COUNT * 20, "136 rows of 20 bytes");

namespace {

constexpr int64_t SCV_MILLION = 1000000;

int64_t scv_pow10(int n)
{
    int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

bool scv_kind_ok(int kind)
{
    return kind >= 0 && kind <= 3;
}

bool scv_kind_unsigned(int kind)
{
    return kind == 1 || kind == 3;
}

// A 16-bit code (or code bound) as the kind reads it.
int scv_code_by_kind(int code, int kind)
{
    if (scv_kind_unsigned(kind))
        return code & 0xFFFF;
    return static_cast<int16_t>(static_cast<uint16_t>(code & 0xFFFF));
}

// A code held at the ends of the kind's 16-bit range.
uint16_t scv_code_clamp(int64_t code, int kind)
{
    const int64_t lo = scv_kind_unsigned(kind) ? 0 : -32768;
    const int64_t hi = scv_kind_unsigned(kind) ? 65535 : 32767;
    if (code < lo)
        code = lo;
    if (code > hi)
        code = hi;
    return static_cast<uint16_t>(code & 0xFFFF);
}

// Truncates toward zero; false for a value that is no number or too large to
// hold in 64 bits.
bool scv_trunc(long double x, int64_t *out)
{
    if (!(x > -4.0e18L && x < 4.0e18L))
        return false;
    *out = static_cast<int64_t>(x);
    return true;
}

// The decimal number at the start of a text (after white space), as the C
// library reads it. False when the text does not start with one: no digit
// before or just after the point, or a hexadecimal, infinity or NaN spelling.
bool scv_parse_number(const char *text, double *out)
{
    const char *p = text;
    while (isspace(static_cast<unsigned char>(*p)))
        p++;
    bool neg = false;
    if (*p == '+' || *p == '-') {
        neg = *p == '-';
        p++;
    }
    bool digit = isdigit(static_cast<unsigned char>(p[0])) ||
                 (p[0] == '.' && isdigit(static_cast<unsigned char>(p[1])));
    if (!digit)
        return false;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        // Only the "0" is a decimal number here; the library would read hex.
        *out = neg ? -0.0 : 0.0;
        return true;
    }
    *out = strtod(text, nullptr);
    return true;
}

// The decimal integer at the start of a text (after white space), read as the
// C library's integer parse does; magnitudes beyond a billion are held at a
// billion and one, far beyond every bucket.
bool scv_parse_integer(const char *text, int64_t *out)
{
    const char *p = text;
    while (isspace(static_cast<unsigned char>(*p)))
        p++;
    bool neg = false;
    if (*p == '+' || *p == '-') {
        neg = *p == '-';
        p++;
    }
    if (!isdigit(static_cast<unsigned char>(*p)))
        return false;
    int64_t k = 0;
    for (; isdigit(static_cast<unsigned char>(*p)); p++) {
        if (k <= 1000000000)
            k = k * 10 + (*p - '0');
    }
    if (k > 1000000001)
        k = 1000000001;
    *out = neg ? -k : k;
    return true;
}

// Clip levels in percent (scale indexes 69 and 80).
constexpr double SCV_CLIP_POS = 400.0496;
constexpr double SCV_CLIP_NEG = 400.5587;

int scv_clip2asc(uint16_t w, char *text, int size)
{
    int16_t s = static_cast<int16_t>(w);
    double a = s >= 0 ? s / 65536.0 * SCV_CLIP_POS : s / 65536.0 * SCV_CLIP_NEG;
    snprintf(text, static_cast<size_t>(size), "%.2f", a);
    return 1;
}

int scv_asc2clip(uint16_t *code, const char *text)
{
    double n;
    if (!scv_parse_number(text, &n))
        return 0;
    double x = n >= 0 ? n / SCV_CLIP_POS * 65536 + 0.5 : n / SCV_CLIP_NEG * 65536 - 0.5;
    // Levels beyond the code are held at its ends.
    if (x > 65536)
        x = 65536;
    if (x < -65536)
        x = -65536;
    *code = scv_code_clamp(static_cast<int64_t>(x), 2);
    return 1;
}

// Hue angles (scale index 81): 0x8000 is 0 degrees, the scale runs backwards
// and wraps round at 180 degrees.
int scv_hue2asc(uint16_t w, char *text, int size)
{
    double a = (32768.0 - w) / 65536.0 * 360.0;
    if (a < 0)
        a += 360.0;
    snprintf(text, static_cast<size_t>(size), "%.2f", a);
    return 1;
}

int scv_asc2hue(uint16_t *code, const char *text)
{
    double n;
    if (!scv_parse_number(text, &n))
        return 0;
    if (n > 180)
        n -= 360;
    int64_t c;
    if (!scv_trunc(32768.5 - n / 360 * 65536, &c))
        return 0;
    // An angle wraps round: the low 16 bits are the code.
    *code = static_cast<uint16_t>(c & 0xFFFF);
    return 1;
}

// Bucket numbers: the code range cut into equal steps, the first numbered
// `first`, the last `last` (codes beyond the last full step read `last`).
struct ScvBucket {
    unsigned int type;
    int step;
    int first;
    int last;
};

constexpr ScvBucket scv_buckets[] = {
    {127, 16384, 1, 4},
    {128, 1024, 1, 63},
    {129, 512, 1, 128},
    {132, 3855, 2, 18},
    {133, 1872, 2, 36},
};

const ScvBucket *scv_bucket(unsigned int t)
{
    for (const ScvBucket &b : scv_buckets)
        if (b.type == t)
            return &b;
    return nullptr;
}

int scv_bucket2asc(const ScvBucket &b, uint16_t w, char *text, int size)
{
    int k = w / b.step + b.first;
    if (k > b.last)
        k = b.last;
    snprintf(text, static_cast<size_t>(size), "%d", k);
    return 1;
}

int scv_asc2bucket(const ScvBucket &b, uint16_t *code, const char *text)
{
    int64_t k;
    if (!scv_parse_integer(text, &k))
        return 0;
    // A number outside the buckets is held at the first or last one rather
    // than wrapped round to another bucket.
    if (k < b.first)
        k = b.first;
    if (k > b.last)
        k = b.last;
    *code = static_cast<uint16_t>((k - b.first) * b.step);
    return 1;
}

// Blanks before the sign and integer part, by the class of the value and by
// bit 7 of the format code, so that sign and integer part fill four places.
struct ScvBlanks {
    int32_t low;
    int32_t high;
    int unsigned_blanks;  // format bit 7 set
    int signed_blanks;    // format bit 7 clear
};

constexpr ScvBlanks scv_blanks[] = {
    {1, 9999999, 3, 2},
    {10000000, 99999999, 2, 1},
    {100000000, 999999999, 1, 0},
    {-9999999, -1, 2, 2},
    {-99999999, -10000000, 1, 1},
    {-999999999, -100000000, 0, 0},
};

}  // namespace

int SCV_String2Long(const char *text, int32_t *value)
{
    if (text == nullptr || value == nullptr)
        return 0;
    double n;
    if (!scv_parse_number(text, &n))
        return 0;
    bool neg = text[0] == '-';
    bool sign = neg || text[0] == '+';
    bool point = false;
    bool too_long = false;
    bool point_before = false;
    size_t len = 0;
    for (; text[len] != '\0'; len++) {
        if (text[len] != '.')
            continue;
        if (len <= 4 || (len == 5 && (sign || point))) {
            point = true;
            continue;
        }
        too_long = true;
        point_before = point;
        break;
    }
    if (!too_long && !point && len > (sign ? 4u : 3u))
        too_long = true;
    if (too_long) {
        *value = neg && !point_before ? -SCV_VALUE_LIMIT : SCV_VALUE_LIMIT;
        return 1;
    }
    // Millionths, multiplied in extended precision and truncated toward zero
    // ("0.3", whose nearest double lies just below 0.3, gives 299999). A
    // number beyond what 32 bits hold (an exponent, "9e9") takes the
    // too-long value.
    long double x = static_cast<long double>(n) * 1000000.0L;
    if (!(x > -2147483648.0L && x < 2147483648.0L)) {
        *value = n < 0 ? -SCV_VALUE_LIMIT : SCV_VALUE_LIMIT;
        return 1;
    }
    *value = static_cast<int32_t>(x);
    return 1;
}

int SCV_Long2String(int32_t *value, char *text, int format, int size)
{
    if (value == nullptr || text == nullptr || size <= 0)
        return 0;
    const size_t sz = static_cast<size_t>(size);
    const int32_t v = *value;
    const ScvBlanks *cls = nullptr;
    for (const ScvBlanks &b : scv_blanks)
        if (v >= b.low && v <= b.high)
            cls = &b;
    if (v != 0 && cls == nullptr) {
        text[0] = '\0';
        return 0;
    }
    int d = format & 0x0F;
    if (d > 6)
        d = 6;  // millionths are all there is to show
    int64_t r = v;
    if (d <= 5 && v != 0) {
        int64_t half = 5 * scv_pow10(5 - d);
        r = v < 0 ? r - half : r + half;
        *value = static_cast<int32_t>(r);
    }
    int64_t ip = r / SCV_MILLION;
    int64_t fp = (r < 0 ? -r : r) % SCV_MILLION / scv_pow10(6 - d);
    if (v == 0 || (ip == 0 && fp == 0)) {
        if (d == 0)
            snprintf(text, sz, "   0");
        else
            snprintf(text, sz, "   0.%.*s", d, "000000");
        return 1;
    }
    const bool no_plus = (format & 0x80) != 0;
    const int blanks = no_plus ? cls->unsigned_blanks : cls->signed_blanks;
    char whole[24];
    if (v < 0 && ip == 0)
        snprintf(whole, sizeof whole, "-0");
    else if (v > 0 && !no_plus)
        snprintf(whole, sizeof whole, "+%lld", static_cast<long long>(ip));
    else
        snprintf(whole, sizeof whole, "%lld", static_cast<long long>(ip));
    if (d == 0)
        snprintf(text, sz, "%*s%s", blanks, "", whole);
    else
        snprintf(text, sz, "%*s%s.%0*lld", blanks, "", whole, d, static_cast<long long>(fp));
    return 1;
}

int SCV_Word2Long(int32_t *value, int code, int lowcode, int highcode, int32_t lowvalue,
                  int32_t highvalue, int kind)
{
    if (value == nullptr || !scv_kind_ok(kind))
        return 0;
    const int c = scv_code_by_kind(code, kind);
    const int lc = scv_code_by_kind(lowcode, kind);
    const int hc = scv_code_by_kind(highcode, kind);
    if (hc == lc)
        return 0;
    long double x = static_cast<long double>(c - lc) / static_cast<long double>(hc - lc);
    x = lowvalue + x * static_cast<long double>(static_cast<int64_t>(highvalue) - lowvalue);
    int64_t t;
    if (!scv_trunc(x + 0.5L, &t) || t < INT32_MIN || t > INT32_MAX)
        return 0;
    *value = static_cast<int32_t>(t);
    return 1;
}

int SCV_Long2Word(uint16_t *code, int32_t value, int lowcode, int highcode, int32_t lowvalue,
                  int32_t highvalue, int kind)
{
    if (code == nullptr || !scv_kind_ok(kind) || highvalue == lowvalue)
        return 0;
    const int lc = scv_code_by_kind(lowcode, kind);
    const int hc = scv_code_by_kind(highcode, kind);
    long double x = static_cast<long double>(static_cast<int64_t>(value) - lowvalue) /
                    static_cast<long double>(static_cast<int64_t>(highvalue) - lowvalue);
    x = lc + x * (hc - lc);
    // One half added, then truncated toward zero: a negative code lands one
    // above the nearest, so that -v on a line symmetric about zero gets the
    // negative of the code of v (a symmetric crop or corner pin keeps its
    // shape).
    int64_t t;
    if (!scv_trunc(x + 0.5L, &t))
        return 0;
    // A value beyond what the 16-bit code can hold is held at its end rather
    // than wrapped round to the far end of the scale.
    *code = scv_code_clamp(t, kind);
    return 1;
}

int SCV_Word2String(char *text, const uint16_t *code, int32_t lowvalue, int32_t highvalue,
                    int lowcode, int highcode, int kind, int format, int size)
{
    if (text == nullptr || code == nullptr || size <= 0)
        return 0;
    int32_t v;
    if (!SCV_Word2Long(&v, *code, lowcode, highcode, lowvalue, highvalue, kind)) {
        text[0] = '\0';
        return 0;
    }
    return SCV_Long2String(&v, text, format, size);
}

int SCV_String2Word(const char *text, uint16_t *code, int32_t lowvalue, int32_t highvalue,
                    int lowcode, int highcode, int kind)
{
    if (code == nullptr)
        return 0;
    int32_t v;
    if (!SCV_String2Long(text, &v))
        return 0;
    return SCV_Long2Word(code, v, lowcode, highcode, lowvalue, highvalue, kind);
}

int scv_para2asc(const uint16_t *code, char *text, unsigned int scvindex, int size)
{
    const unsigned int t = scvindex & 0xFFFF;
    if (t >= SCV_TYPE_COUNT || code == nullptr || text == nullptr || size <= 0)
        return 0;
    const uint16_t w = *code;
    if (t == 69 || t == 80)
        return scv_clip2asc(w, text, size);
    if (t == 81)
        return scv_hue2asc(w, text, size);
    if (const ScvBucket *b = scv_bucket(t))
        return scv_bucket2asc(*b, w, text, size);
    const scvLib_row &r = scvLib_db[t];
    return SCV_Word2String(text, code, r.lowvalue, r.highvalue, r.lowcode, r.highcode, r.kind,
                           r.format, size);
}

int scv_asc2para(uint16_t *code, const char *text, unsigned int scvindex)
{
    const unsigned int t = scvindex & 0xFFFF;
    if (t >= SCV_TYPE_COUNT || code == nullptr || text == nullptr)
        return 0;
    if (t == 22) {
        // -100, 0 and 100 land exactly on the quarter codes.
        double n;
        if (!scv_parse_number(text, &n))
            return 0;
        if (n == -100.0) {
            *code = 0x4000;
            return 1;
        }
        if (n == 0.0) {
            *code = 0x8000;
            return 1;
        }
        if (n == 100.0) {
            *code = 0xC000;
            return 1;
        }
    }
    if (t == 69 || t == 80)
        return scv_asc2clip(code, text);
    if (t == 81)
        return scv_asc2hue(code, text);
    if (const ScvBucket *b = scv_bucket(t))
        return scv_asc2bucket(*b, code, text);
    const scvLib_row &r = scvLib_db[t];
    return SCV_String2Word(text, code, r.lowvalue, r.highvalue, r.lowcode, r.highcode, r.kind);
}
